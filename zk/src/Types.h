#pragma once
// Small value types shared across the foundation library.
#include <QString>
#include <cstdint>

namespace zk {

// Weekdays, Monday first as the planning counts them.
enum class TJours : std::uint8_t {
    tjourLundi = 0,
    tjourMardi,
    tjourMercredi,
    tjourJeudi,
    tjourVendredi,
    tjourSamedi,
    tjourDimanche
};
inline constexpr int NOMBRE_JOURS = 7;

// Four switches that make the network routines fail at a chosen step, for testing.
// A value: routines receive a copy.
struct TSimulateurErreurs
{
    bool simulerErreurFichiersSSL = false;
    bool simulerErreurTelechargementFichier = false;
    bool simulerErreurRequeteReseau = false;
    bool simulerErreurEcritureFichierTelecharge = false;

    TSimulateurErreurs() = default;
    TSimulateurErreurs(bool aSimulerErreurFichiersSSL, bool aSimulerErreurTelechargementFichier,
                       bool aSimulerErreurRequeteReseau, bool aSimulerErreurEcritureFichierTelecharge)
        : simulerErreurFichiersSSL(aSimulerErreurFichiersSSL),
          simulerErreurTelechargementFichier(aSimulerErreurTelechargementFichier),
          simulerErreurRequeteReseau(aSimulerErreurRequeteReseau),
          simulerErreurEcritureFichierTelecharge(aSimulerErreurEcritureFichierTelecharge)
    {
    }
    bool operator==(const TSimulateurErreurs &) const = default;
};

// A published version of the program, as the web service's descriptor gives it.
struct TVersionINF
{
    int majeure = 0;
    int mineure = 0;
    int patch = 0;
    QString fichier;
    QString url;
    QString releaseNotes;
};

} // namespace zk
