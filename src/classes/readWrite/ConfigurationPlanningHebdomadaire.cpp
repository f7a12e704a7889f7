/*
 * Adds to the common configuration the choice of showing a single day, with cell sizes of its own.
 * The base class calls the V_ methods once it has picked AED or posts; they then choose by
 * orientation and by day scope. One-day sizes live here, while all-days sizes are reached through
 * the base accessors. The stored form is the common part followed by the fields of this class.
 */
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"

#include "src/classes/modele/LectureValidee.h"

namespace thrx {

TConfigurationPlanningHebdomadaire::TConfigurationPlanningHebdomadaire()
    : TConfigurationCommunePlanningHebdomadaireSemainier(true)
{
}

// The delegated constructor has set every default before Read runs. Called from a constructor,
// Read resolves to this class's version, even if a further derived class overrides it.
TConfigurationPlanningHebdomadaire::TConfigurationPlanningHebdomadaire(zk::IReadFlow &aFlux)
    : TConfigurationPlanningHebdomadaire()
{
    Read(aFlux);
}

TConfigurationPlanningHebdomadaire::~TConfigurationPlanningHebdomadaire() = default;

std::unique_ptr<TConfigurationPlanningHebdomadaire>
TConfigurationPlanningHebdomadaire::copie(const TConfigurationPlanningHebdomadaire &aParametres)
{
    // Fields are copied one by one, the copy constructor being deleted, so a new one-day field has
    // to be added here to follow a copied planning.
    auto c = std::make_unique<TConfigurationPlanningHebdomadaire>();
    c->FAfficherUnSeulJour = aParametres.FAfficherUnSeulJour;
    c->FSeulJourAffiche = aParametres.FSeulJourAffiche;
    c->FHauteurAEDUnSeulJour = aParametres.FHauteurAEDUnSeulJour;
    c->FLargeurAEDUnSeulJour = aParametres.FLargeurAEDUnSeulJour;
    c->FHauteurPostesUnSeulJour = aParametres.FHauteurPostesUnSeulJour;
    c->FLargeurPostesUnSeulJour = aParametres.FLargeurPostesUnSeulJour;
    return c;
}

double TConfigurationPlanningHebdomadaire::V_renvoieTailleAED() const
{
    // For example, a horizontal one-day view gives FHauteurAEDUnSeulJour, and a vertical
    // whole-week view gives largeurAEDTousLesJours.
    if (affichageHorizontal())
        return FAfficherUnSeulJour ? FHauteurAEDUnSeulJour : hauteurAEDTousLesJours();
    return FAfficherUnSeulJour ? FLargeurAEDUnSeulJour : largeurAEDTousLesJours();
}

void TConfigurationPlanningHebdomadaire::V_fixeTailleAED(double aValeur)
{
    // Must branch exactly as the getter does, or a size just set would not be the one returned.
    if (affichageHorizontal()) {
        if (FAfficherUnSeulJour)
            FHauteurAEDUnSeulJour = aValeur;
        else
            setHauteurAEDTousLesJours(aValeur);
    } else {
        if (FAfficherUnSeulJour)
            FLargeurAEDUnSeulJour = aValeur;
        else
            setLargeurAEDTousLesJours(aValeur);
    }
}

double TConfigurationPlanningHebdomadaire::V_renvoieTaillePostes() const
{
    if (affichageHorizontal())
        return FAfficherUnSeulJour ? FHauteurPostesUnSeulJour : hauteurPostesTousLesJours();
    return FAfficherUnSeulJour ? FLargeurPostesUnSeulJour : largeurPostesTousLesJours();
}

void TConfigurationPlanningHebdomadaire::V_fixeTaillePostes(double aValeur)
{
    if (affichageHorizontal()) {
        if (FAfficherUnSeulJour)
            FHauteurPostesUnSeulJour = aValeur;
        else
            setHauteurPostesTousLesJours(aValeur);
    } else {
        if (FAfficherUnSeulJour)
            FLargeurPostesUnSeulJour = aValeur;
        else
            setLargeurPostesTousLesJours(aValeur);
    }
}

void TConfigurationPlanningHebdomadaire::V_reinitialiseTailles()
{
    // The base calls back V_fixeTailleAED or V_fixeTaillePostes, so only the cell size depends on
    // the day scope. The graduation has no one-day version: resetting it here also changes it for
    // the whole week.
    reinitialiseTaillesModeCourant();
}

void TConfigurationPlanningHebdomadaire::Write(zk::IWriteFlow &aFlux) const
{
    // Comes first because it writes the header and the part that Read expects before the one-day
    // fields.
    TConfigurationCommunePlanningHebdomadaireSemainier::Write(aFlux);
    aFlux.WriteBoolean(FAfficherUnSeulJour);
    ecrireEnumeration(aFlux, FSeulJourAffiche);
    aFlux.WriteFloat(static_cast<float>(FHauteurAEDUnSeulJour));
    aFlux.WriteFloat(static_cast<float>(FLargeurAEDUnSeulJour));
    aFlux.WriteFloat(static_cast<float>(FHauteurPostesUnSeulJour));
    aFlux.WriteFloat(static_cast<float>(FLargeurPostesUnSeulJour));
}

void TConfigurationPlanningHebdomadaire::Read(zk::IReadFlow &aFlux)
{
    TConfigurationCommunePlanningHebdomadaireSemainier::Read(aFlux);
    FAfficherUnSeulJour = zk::litBooleenOuDefaut(aFlux, false);
    // An unreadable day becomes Monday, but an ordinal out of range throws.
    FSeulJourAffiche = lireEnumerationOuDefaut(aFlux, zk::TJours::tjourLundi);
    // The one-day sizes fall back on the unscaled defaults.
    FHauteurAEDUnSeulJour = lireTailleOuDefaut(aFlux, TAILLE_DEFAUT);
    FLargeurAEDUnSeulJour = lireTailleOuDefaut(aFlux, LARGEUR_DEFAUT);
    FHauteurPostesUnSeulJour = lireTailleOuDefaut(aFlux, TAILLE_DEFAUT);
    FLargeurPostesUnSeulJour = lireTailleOuDefaut(aFlux, LARGEUR_DEFAUT);
}

} // namespace thrx
