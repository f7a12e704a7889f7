/*
 * Saves and restores the board's display settings and redirects the generic size accessors to the
 * all-days sizes. The layout decides which stored dimension a size means. Write and Read extend
 * the base class record with the weekdays shown and three Mondays, and must go through the same
 * fields in the same order.
 */
#include "src/classes/readWrite/ConfigurationSemainier.h"

#include "src/classes/modele/LectureValidee.h"

namespace thrx {

TConfigurationSemainier::TConfigurationSemainier() : TConfigurationCommunePlanningHebdomadaireSemainier(false) {}

TConfigurationSemainier::TConfigurationSemainier(zk::IReadFlow &aFlux) : TConfigurationSemainier()
{
    Read(aFlux);
}

TConfigurationSemainier::~TConfigurationSemainier() = default;

double TConfigurationSemainier::V_renvoieTailleAED() const
{
    return affichageHorizontal() ? hauteurAEDTousLesJours() : largeurAEDTousLesJours();
}

void TConfigurationSemainier::V_fixeTailleAED(double aValeur)
{
    // Uses the same test as V_renvoieTailleAED, so a size set in one layout is read back in that
    // layout and the other layout's dimension stays untouched.
    if (affichageHorizontal())
        setHauteurAEDTousLesJours(aValeur);
    else
        setLargeurAEDTousLesJours(aValeur);
}

double TConfigurationSemainier::V_renvoieTaillePostes() const
{
    return affichageHorizontal() ? hauteurPostesTousLesJours() : largeurPostesTousLesJours();
}

void TConfigurationSemainier::V_fixeTaillePostes(double aValeur)
{
    if (affichageHorizontal())
        setHauteurPostesTousLesJours(aValeur);
    else
        setLargeurPostesTousLesJours(aValeur);
}

void TConfigurationSemainier::V_reinitialiseTailles()
{
    reinitialiseTaillesModeCourant();
}

void TConfigurationSemainier::Write(zk::IWriteFlow &aFlux) const
{
    TConfigurationCommunePlanningHebdomadaireSemainier::Write(aFlux);
    // The count goes first because it tells Read how many weekdays to take before the Mondays.
    aFlux.WriteInteger(FJoursAffichesEnSortant.size());
    for (zk::TJours jour : FJoursAffichesEnSortant)
        ecrireEnumeration(aFlux, jour);
    aFlux.WriteDateTime(FLundiCourant);
    aFlux.WriteDateTime(FPremierLundi);
    aFlux.WriteDateTime(FDernierLundi);
}

void TConfigurationSemainier::Read(zk::IReadFlow &aFlux)
{
    TConfigurationCommunePlanningHebdomadaireSemainier::Read(aFlux);
    const qint64 nombre = aFlux.ReadEffectif("ReadInteger");
    QList<zk::TJours> jours;
    for (qint64 i = 0; i < nombre; ++i)
        jours.append(lireEnumeration<zk::TJours>(aFlux, "ReadInteger"));
    // Replaced after the loop, so a weekday that fails to read leaves the previous list in place.
    FJoursAffichesEnSortant = std::move(jours);
    FLundiCourant = aFlux.ReadDateTime();
    FPremierLundi = aFlux.ReadDateTime();
    FDernierLundi = aFlux.ReadDateTime();
}

} // namespace thrx
