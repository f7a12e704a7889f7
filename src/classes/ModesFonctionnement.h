#pragma once
// The operating mode of the run, computed from the data once they are read or created.
#include <cstdint>

namespace thrx {

// 0: the data file could not be read. Any other value is normal operation; nothing
// distinguishes among them so far.
enum class TModesFonctionnement : std::uint8_t { tmfErreurFichierDeDonneesIncorrect = 0, tmfNormal = 1 };

// The mode once the data are read or created: an error when the data file could not be read.
inline TModesFonctionnement renvoieModeFonctionnement(bool aFichierDeDonneesLu)
{
    return aFichierDeDonneesLu ? TModesFonctionnement::tmfNormal
                               : TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
}

inline bool estModeNormal(TModesFonctionnement aMode)
{
    return aMode != TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
}

} // namespace thrx
