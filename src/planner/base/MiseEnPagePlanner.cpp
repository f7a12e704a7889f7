/*
 * Works out the planner's layout values from settings passed in as arguments, and keeps no state
 * between calls. The hours shown come from the week's organisation, and unitesAffichage then turns
 * those minutes into grid units. The other functions choose the axes to stretch, the sides that
 * carry headers, the label forms and the header sizes. The caller applies the results and stores
 * the constraint that etatZoom hands back for the next rebuild.
 */
#include "src/planner/base/MiseEnPagePlanner.h"

#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/planner/base/DessinPlanner.h"

#include "zk/src/classes/TJoursAssistant.h"

#include <algorithm>
#include <cmath>

namespace thrx {

using widgets::PlannerSides;

THeuresAffichage heuresAffichage(const TOrganisationSemaine &aOrganisation, TAffichageNuits aAffichageNuits)
{
    const bool nuits = aOrganisation.internat() && aAffichageNuits != TAffichageNuits::tanMasquerNuits;
    if (nuits)
        return {aAffichageNuits == TAffichageNuits::tanMontrerNuits ? 0 : aOrganisation.renvoiePlusPetiteHeureDebut(),
                1439};
    // A closing at 1440 is brought back to 1439, the last minute of the day.
    return {aOrganisation.renvoiePlusPetiteHeureDebut(), std::min(aOrganisation.renvoiePlusGrandeHeureFin(), 1439)};
}

TUnitesAffichage unitesAffichage(const THeuresAffichage &aHeures, int aMinutesGranularite)
{
    // A granularity of zero or less counts as one minute, which keeps the divisions defined. With
    // 480 to 1439 in steps of 15, the units run from 32 to 95.
    const int g = std::max(1, aMinutesGranularite);
    return {aHeures.debut / g, aHeures.fin / g};
}

TEtatZoom etatZoom(TContrainteAffichage aContrainte, bool aOccuperLargeur, bool aOccuperHauteur,
                   bool aAffichageHorizontal)
{
    // A fill request counts even when the constraint is free. The width is tested first, so it
    // wins when both are asked for.
    const bool demande = aOccuperLargeur || aOccuperHauteur;
    if (aContrainte == TContrainteAffichage::tcaTaillesLibres && !demande)
        return {false, false, TContrainteAffichage::tcaTaillesLibres, false};
    if (aOccuperLargeur) // across the width: time in rows, positions in columns
        return {!aAffichageHorizontal, aAffichageHorizontal, TContrainteAffichage::tcaTaillesLibres, true};
    if (aOccuperHauteur)
        return {aAffichageHorizontal, !aAffichageHorizontal, TContrainteAffichage::tcaTaillesLibres, true};
    // Reached with a constraint that is not free and no fill request: both axes stretch, and the
    // automatic constraint is handed back so that the next rebuild stretches them again.
    return {true, true, TContrainteAffichage::tcaTaillesAutomatiques, true};
}

PlannerSides cotesPositions(bool aModeAED, bool aNomsAEDAussiADroite, bool aNomsPostesAussiADroite)
{
    return (aModeAED ? aNomsAEDAussiADroite : aNomsPostesAussiADroite) ? PlannerSides::NearAndFar : PlannerSides::Near;
}

PlannerSides cotesGroupes(bool aJoursAussiADroite)
{
    return aJoursAussiADroite ? PlannerSides::NearAndFar : PlannerSides::Near;
}

PlannerSides cotesTimeline(bool aMasquerTimeline, bool aGraduationAussiEnBas)
{
    if (aMasquerTimeline)
        return PlannerSides::None;
    return aGraduationAussiEnBas ? PlannerSides::NearAndFar : PlannerSides::Near;
}

bool indicateurHeureVisible(bool aModePlanningHebdomadaire, bool aAfficherIndicateurHeure,
                            bool aSeulementSemaineCourante, const QDate &aLundiAffiche, const QDate &aAujourdhui)
{
    if (aModePlanningHebdomadaire || !aAfficherIndicateurHeure)
        return false;
    return !aSeulementSemaineCourante || aLundiAffiche == zk::TJoursAssistant::renvoieLundiCetteSemaine(aAujourdhui);
}

QStringList formesLibelleJour(zk::TJours aJour, bool aJourCourt, const QString &aDate)
{
    QStringList jours;
    if (!aJourCourt)
        jours << zk::TJoursAssistant::renvoieJour(aJour, true);
    jours << zk::TJoursAssistant::renvoieJourCourt(aJour) << zk::TJoursAssistant::renvoieJourTresCourt(aJour);
    if (aDate.isEmpty())
        return jours;
    // Three names give nine forms, and the two names of a short day give six.
    QStringList formes;
    for (const QString &j : jours)
        formes << j + QLatin1Char(' ') + aDate << j + QLatin1Char('\n') + aDate;
    formes << jours;
    return formes;
}

double margeEntetePosition(bool aNomAED, bool aInternat)
{
    return aNomAED && aInternat ? TAILLE_GLYPHE + 6 : 4;
}

// A text 50.3 wide with margins of 4 gives 51 + 8 + 2 = 61.
double tailleEntetePositions(double aLargeurTexte, bool aNomAED, bool aInternat)
{
    // Two pixels over the text, so that a rounded width never cuts it.
    return std::ceil(std::max(0.0, aLargeurTexte)) + 2 * margeEntetePosition(aNomAED, aInternat) + 2;
}

double tailleEnteteGroupes(bool aAffichageHorizontal, double aLargeurTexte)
{
    return aAffichageHorizontal ? std::ceil(aLargeurTexte) + 20 : 35;
}

} // namespace thrx
