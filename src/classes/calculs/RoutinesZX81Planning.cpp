/*
 * Computes working time in a weekly planning by filling a criteria record and running the kernel
 * on the planning's bars. The variants differ only in what they add to the common criteria: a
 * weekday, or the nights. The team total repeats the calculation with nights for each active
 * member.
 */
#include "src/classes/calculs/RoutinesZX81Planning.h"

#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"

namespace thrx {

namespace {

// The compter... switches stay false, so tempsTotal holds the in-contract day bars alone, plus
// nights if a caller turns them on.
TCriteresAuditTempsDeTravail criteresPlanning(TTempsUtilise aUtiliserTempsDecompte, qint64 aAEDId)
{
    TCriteresAuditTempsDeTravail c;
    c.aedID = aAEDId;
    c.contratID = -1;
    c.filtrerSurContrat = false;
    c.utiliserTempsDecompte = aUtiliserTempsDecompte == TTempsUtilise::tempsDecompte;
    return c;
}

int tempsTotal(const TPlanningHebdomadaire &aPlanning, const TCriteresAuditTempsDeTravail &aCriteres)
{
    TResultatAuditTempsDeTravail resultat;
    // With no event list the kernel never reads dateSemaine, which can therefore stay unset.
    auditTempsDeTravail(aPlanning.listeDesBarrettes(), nullptr, aCriteres, resultat);
    return resultat.tempsTotal;
}

} // namespace

int tempsTravailHebdomadairePlanning(const TPlanningHebdomadaire &aPlanning, TTempsUtilise aUtiliserTempsDecompte,
                                     qint64 aAEDId)
{
    return tempsTotal(aPlanning, criteresPlanning(aUtiliserTempsDecompte, aAEDId));
}

int tempsTravailJournalierPlanning(const TPlanningHebdomadaire &aPlanning, zk::TJours aJour,
                                   TTempsUtilise aUtiliserTempsDecompte, qint64 aAEDId)
{
    TCriteresAuditTempsDeTravail criteres = criteresPlanning(aUtiliserTempsDecompte, aAEDId);
    criteres.jour = aJour;
    // Needed along with the day: without it the kernel ignores jour and sums the whole week.
    criteres.filtrerSurJour = true;
    return tempsTotal(aPlanning, criteres);
}

int tempsTravailHebdomadaireAvecNuitsPlanning(const TPlanningHebdomadaire &aPlanning,
                                              TTempsUtilise aUtiliserTempsDecompte, bool aInternat, qint64 aAEDId,
                                              const TParametresMetier &aParametresMetier)
{
    TCriteresAuditTempsDeTravail criteres = criteresPlanning(aUtiliserTempsDecompte, aAEDId);
    // Both switches are required for nights to count. They come from the number of nights times
    // the lump, as the kernel skips night bars: 2 nights at 180 minutes add 360.
    if (aInternat) {
        criteres.internat = true;
        criteres.compterNuits = true;
        criteres.forfaitNuitEnMinutes = aParametresMetier.tempsEnMinutesForfaitNuit();
        criteres.nombreNuitsContrat = aPlanning.renvoieNombreNuits(aAEDId);
    }
    return tempsTotal(aPlanning, criteres);
}

int tempsTravailHebdomadaireEquipePlanning(const TPlanningHebdomadaire &aPlanning, const TEquipe &aEquipe,
                                           TTempsUtilise aUtiliserTempsDecompte, bool aInternat,
                                           const TParametresMetier &aParametresMetier)
{
    int total = 0;
    for (const TSurveillant *aed : aEquipe.elements())
        if (aed->actif())
            total += tempsTravailHebdomadaireAvecNuitsPlanning(aPlanning, aUtiliserTempsDecompte, aInternat, aed->id(),
                                                               aParametresMetier);
    return total;
}

} // namespace thrx
