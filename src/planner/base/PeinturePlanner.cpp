/*
 * Works out how a planner cell is painted from the hours of its day, and words the hints and
 * labels that go with it. TJourCellules::depuis reads the week's organisation for one day and
 * condenses it into a small struct; fondCellule then needs just that struct and the minutes of the
 * cell. The other functions are independent of each other and hold no state: the result follows
 * from the arguments and, for the night bars, from the theme.
 */
#include "src/planner/base/PeinturePlanner.h"

#include "src/classes/TTheme.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/OrganisationSemaine.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"

namespace thrx {

TJourCellules TJourCellules::depuis(const TOrganisationSemaine &aOrganisation, zk::TJours aJour, bool aInternat)
{
    TJourCellules j;
    j.travaille = aOrganisation.jourTravaille(aJour);
    // A day without an opening range leaves both optionals empty, which fondCellule reads as "no
    // day-time cells".
    if (const TPlageHoraireQuotidienne *plage = aOrganisation.renvoiePlageHoraire(aJour)) {
        j.ouverture = plage->heureDebutEnMinutes();
        j.fermeture = plage->heureFinEnMinutes();
    }
    // Both the caller and the organisation must say that there is a boarding school; otherwise the
    // night fields keep their defaults and no cell takes the night colour.
    if (aInternat && aOrganisation.internat()) {
        // A night belongs to the day on which it starts. For a Tuesday, the morning part comes
        // from Monday's night and the evening part from Tuesday's own.
        const zk::TJours veille = zk::TJoursAssistant::renvoieJourPrecedent(aJour);
        j.nuitPrecedente = aOrganisation.nuitInternat(veille);
        j.nuit = aOrganisation.nuitInternat(aJour);
        if (const auto horaires = aOrganisation.horairesNuit(veille); j.nuitPrecedente && horaires)
            j.finNuitPrecedente = horaires->heureFinEnMinutes;
        if (const auto horaires = aOrganisation.horairesNuit(aJour); j.nuit && horaires)
            j.debutNuit = horaires->heureDebutEnMinutes;
    }
    return j;
}

TFondCellule fondCellule(const TJourCellules &aJour, int aDebut, int aFin)
{
    using enum TCouleurCellule;
    if (!aJour.travaille)
        return {0.0, 1.0, tccFermee};
    // A day without opening hours has no day-time cells: between its nights it is closed.
    const bool plage = aJour.ouverture && aJour.fermeture;
    // Without an opening range, o and f become the limits of the nights. With a night ending at
    // 420 and another starting at 1290, the cells from 420 to 1290 are closed; with no night at
    // all the range is 0 to 1440.
    const int o = plage ? *aJour.ouverture : aJour.finNuitPrecedente.value_or(0);
    const int f = plage ? *aJour.fermeture : aJour.debutNuit.value_or(1440);
    const TCouleurCellule journee = !plage ? tccFermee : (aJour.contratActif ? tccVide : tccAucunContrat);
    const TCouleurCellule matin = aJour.nuitPrecedente ? tccInternat : tccFermee;
    const TCouleurCellule soir = aJour.nuit ? tccInternat : tccFermee;
    const double duree = aFin - aDebut;
    // An empty or reversed cell would make the fractions below divide by zero or turn negative.
    if (duree <= 0)
        return {0.0, 1.0, journee};
    // The cell straddles the opening time. From 450 to 480 with an opening at 465, (465 - 450) /
    // 30 gives 0.5: the first half takes the morning colour.
    if (aDebut < o && o < aFin)
        return {0.0, (o - aDebut) / duree, matin};
    // The mirror case at closing time. From 1080 to 1110 with a closing at 1095, the part from 0.5
    // to 1.0 takes the evening colour.
    if (aDebut < f && f < aFin)
        return {(f - aDebut) / duree, 1.0, soir};
    // Straddling cells have returned already, so a cell that ends after o also starts at or after
    // it. What is left to tell apart is the day from the evening.
    if (aFin > o)
        return {0.0, 1.0, aDebut < f ? journee : soir};
    return {0.0, 1.0, matin};
}

bool changementDeJour(const QList<QDate> &aDatesPositions, int aPosition, bool aAfficherLigneEpaisse)
{
    // From the second position: a first day of one position puts the next day there.
    if (!aAfficherLigneEpaisse || aPosition < 1 || aPosition >= aDatesPositions.size())
        return false;
    return aDatesPositions[aPosition] != aDatesPositions[aPosition - 1];
}

zk::TColor couleurBarretteNuit(TModeColorationBarrettes aMode, zk::TColor aCouleur, int aNombreAED, bool aModeAED,
                               const TTheme &aTheme)
{
    switch (aMode) {
    case TModeColorationBarrettes::tmcNormal:
        // In the AED view the bar keeps the colour passed in; the other view uses the theme's
        // single night colour.
        return aModeAED ? aCouleur : aTheme.couleurBarretteNuit();
    case TModeColorationBarrettes::tmcAEDouPostes:
        return aNombreAED > 0 ? aTheme.couleurBarretteNuit() : aTheme.couleurBarretteNonPostee();
    case TModeColorationBarrettes::tmcMontrerIncomplet:
        return aTheme.couleurBarretteCompleteIncomplete(aNombreAED > 0);
    case TModeColorationBarrettes::tmcNoirEtBlanc:
        break;
    }
    return aTheme.couleurBarretteModeNoirEtBlanc();
}

QString renvoieHintEffectif(int aNombreAED, int aDebut, int aFin)
{
    const QString plage =
        QStringLiteral("de %1 à %2").arg(zk::formateMinutes(aDebut, true), zk::formateMinutes(aFin, true));
    if (aNombreAED <= 0)
        return QStringLiteral("Aucun AED %1").arg(plage);
    if (aNombreAED == 1)
        return QStringLiteral("1 seul AED %1").arg(plage);
    return QStringLiteral("%1 AED %2").arg(aNombreAED).arg(plage);
}

QString texteServiceHebdomadaire(const QString &aNom, int aTravail, int aTheorique, bool aInternat, int aNombreNuits,
                                 int aForfaitNuit)
{
    const QString theorique = zk::formateMinutes(aTheorique, false);
    // Without a boarding school the nights are ignored even if the count is positive, so the text
    // speaks of day work alone.
    if (!aInternat || aNombreNuits < 1) {
        if (aTravail > 0)
            return QStringLiteral("%1 (%2 sur %3)").arg(aNom, zk::formateMinutes(aTravail, false), theorique);
        return QStringLiteral("%1 (aucun service sur %2)").arg(aNom, theorique);
    }
    const QString journee = aTravail > 0 ? QStringLiteral("%1 d'externat").arg(zk::formateMinutes(aTravail, false))
                                         : QStringLiteral("aucun service en journée");
    const QString nuits =
        QStringLiteral("+ ") + zk::nombreEtNom(aNombreNuits, QStringLiteral("nuit"), QStringLiteral("nuits"));
    // The total adds the flat rate of the nights to the day work: 600 minutes and 2 nights of 180
    // give 600 + 2 * 180 = 960, compared with the due time.
    return QStringLiteral("%1 %2 %3 (soit %4 sur %5)")
        .arg(aNom, journee, nuits, zk::formateMinutes(aTravail + aNombreNuits * aForfaitNuit, false), theorique);
}

QString renvoieLibelleBarrette(bool aInternat, int aNombre)
{
    return renvoieLibelleBarrettes(aInternat, aNombre);
}

QString renvoieLibelleBarrettesPlanner(bool aInternat)
{
    return renvoieTitreBarrettes(TExternat{aInternat}, TCasse::minuscule);
}

QString renvoieLibellePlanning(bool aInternat)
{
    return aInternat ? QStringLiteral("planning d'externat") : QStringLiteral("planning");
}

} // namespace thrx
