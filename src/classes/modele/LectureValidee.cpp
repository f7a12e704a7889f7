#include "src/classes/modele/LectureValidee.h"

#include <limits>

namespace thrx {

std::int64_t lireEntierDansIntervalle(zk::IReadFlow &aFlux, std::int64_t aMinimum, std::int64_t aMaximum,
                                      const char *aMethode)
{
    const std::int64_t valeur = aFlux.ReadInteger();
    if (valeur < aMinimum || valeur > aMaximum)
        throw zk::EErreurLectureFlux(aMethode);
    return valeur;
}

int lireEntier32(zk::IReadFlow &aFlux, const char *aMethode)
{
    return static_cast<int>(
        lireEntierDansIntervalle(aFlux, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), aMethode));
}

int lireMinutesJournee(zk::IReadFlow &aFlux, const char *aMethode)
{
    return static_cast<int>(lireEntierDansIntervalle(aFlux, 0, 1440, aMethode));
}

} // namespace thrx
