/*
 * Adds up the minutes of one AED by category. auditTempsDeTravail clears the result, sorts the
 * bars into day and absence times, adds the exceptional events of one week if a list is given,
 * then lets termineAuditTempsDeTravail derive nights and totals from those sums. The week counters
 * work on results already finished this way, since they read tempsTotal. tempsBarrettesJourPoste
 * is a separate sum for one post that skips the audit but measures a bar in the same way.
 */
#include "src/classes/calculs/RoutinesZX81Noyau.h"

#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "zk/src/classes/TJoursAssistant.h"

namespace thrx {

namespace {

int tempsBarrette(const TBarrette &aBarrette, bool aUtiliserTempsDecompte)
{
    return aUtiliserTempsDecompte ? aBarrette.tempsDecompteEnMinutes() : aBarrette.amplitudeEnMinutes();
}

} // namespace

int tempsEvenementExceptionnel(const TBarretteExceptionnelle &aBarretteExceptionnelle,
                               const TInformationAEDBarretteExceptionnelle &aInformations)
{
    // The flag decides, not the value: a participant whose own presence time is 0 counts for 0 and
    // does not fall back to the lump or the amplitude.
    if (aInformations.tempsPresenceParticulier)
        return aInformations.tempsPresence;
    if (aBarretteExceptionnelle.forfaitaire())
        return aBarretteExceptionnelle.valeurForfait();
    return aBarretteExceptionnelle.amplitude();
}

void auditTempsDeTravail(const TListeBarrettes &aBarrettes,
                         const TListeBarrettesExceptionnelles *aBarrettesExceptionnelles,
                         const TCriteresAuditTempsDeTravail &aCriteres, TResultatAuditTempsDeTravail &aResultat)
{
    // The loops below only add, so a result reused from an earlier call would otherwise carry its
    // old minutes over.
    aResultat = TResultatAuditTempsDeTravail{};
    const TCriteresAuditTempsDeTravail &c = aCriteres;

    for (const TBarrette *barrette : aBarrettes.elements()) {
        const bool jour = barrette->barretteJour();
        // Past this test a bar that is not a day bar is an absence, which the else branches below
        // rely on.
        if (!jour && !barrette->barretteAbsence())
            continue;
        if (c.filtrerSurJour && barrette->jour() != c.jour)
            continue;
        if (barrette->AEDid() != c.aedID)
            continue;
        // Applies to absences as well as day bars.
        if (c.filtrerSurContrat && barrette->contratAEDId() != c.contratID)
            continue;
        const int t = tempsBarrette(*barrette, c.utiliserTempsDecompte);
        const bool horsContrat = barrette->horsContrat();
        if (jour) {
            // Out-of-contract minutes go to a field of their own, or are dropped when
            // compterHorsContrat is false; they never reach the in-contract sum.
            if (!horsContrat)
                aResultat.tempsBarrettesJour += t;
            else if (c.compterHorsContrat)
                aResultat.tempsBarrettesJourHorsContrat += t;
        } else if (!barrette->rattrapable()) {
            if (c.compterAbsencesNonRattrapables) {
                if (!horsContrat)
                    aResultat.tempsBarrettesAbsencesNonRattrapables += t;
                else if (c.compterHorsContrat)
                    aResultat.tempsBarrettesAbsencesNonRattrapablesHorsContrat += t;
            }
        } else if (c.compterAbsencesRattrapables) {
            // horsContrat is not looked at here, so compterHorsContrat has no effect on this sum.
            aResultat.tempsBarrettesAbsencesRattrapables += t;
        }
    }

    if (aBarrettesExceptionnelles != nullptr &&
        (c.compterOuverturesExceptionnelles || c.compterEvenementsExceptionnels)) {
        // Any day of the week will do as dateSemaine, and both ends are included: Wednesday the
        // 4th covers Monday the 2nd to Sunday the 8th.
        const QDate lundi = zk::TJoursAssistant::renvoieLundiCetteSemaine(c.dateSemaine);
        const QDate dimanche = lundi.addDays(6);
        for (const TBarretteExceptionnelle *evenement : aBarrettesExceptionnelles->elements()) {
            const QDate &date = evenement->date();
            if (date < lundi || date > dimanche || !evenement->participe(c.aedID))
                continue;
            // Asked only once participe() has confirmed the AED. filtrerSurContrat plays no part
            // for events; contratID is simply handed over.
            const TInformationAEDBarretteExceptionnelle informations =
                evenement->renvoieInformations(c.aedID, c.contratID);
            const int t = tempsEvenementExceptionnel(*evenement, informations);
            // An event is either an opening or an ordinary event, each with its own switch, so its
            // time is never added twice.
            if (evenement->ouverture()) {
                if (!c.compterOuverturesExceptionnelles)
                    continue;
                if (!informations.horsContrat)
                    aResultat.tempsOuverturesExceptionnelles += t;
                else if (c.compterHorsContrat)
                    aResultat.tempsOuverturesExceptionnellesHorsContrat += t;
            } else {
                if (!c.compterEvenementsExceptionnels)
                    continue;
                if (!informations.horsContrat)
                    aResultat.tempsEvenementsExceptionnels += t;
                else if (c.compterHorsContrat)
                    aResultat.tempsEvenementsExceptionnelsHorsContrat += t;
            }
        }
    }

    // Must come last, as the totals are computed from the finished sums: 2400 of day bars, 120 of
    // non-recoverable absences and 180 of events give a tempsTotal of 2700 without nights.
    termineAuditTempsDeTravail(aCriteres, aResultat);
}

bool estUneSemaineTravaillee(const TInfosHebdomadaireAuditSemainier &aInfos)
{
    // tempsTotal is in contract only, so a week holding nothing but out-of-contract time or
    // recoverable absences is not a worked one.
    return aInfos.resultatAudit.tempsTotal > 0;
}

int renvoieNombreSemainesTravaillees(const TListeInfosHebdomadairesAuditSemainier &aListe)
{
    int nombre = 0;
    for (const TInfosHebdomadaireAuditSemainier &infos : aListe)
        if (estUneSemaineTravaillee(infos))
            ++nombre;
    return nombre;
}

int renvoieNombreSemainesTravailleesJusquA(const TListeInfosHebdomadairesAuditSemainier &aListe, const QDate &aDate)
{
    int nombre = 0;
    // The whole list is scanned, so the weeks need not be sorted.
    for (const TInfosHebdomadaireAuditSemainier &infos : aListe)
        if (infos.dateSemaine <= aDate && estUneSemaineTravaillee(infos))
            ++nombre;
    return nombre;
}

int tempsBarrettesJourPoste(const TListeBarrettes &aBarrettes, zk::TJours aJour,
                            TInclureHorsContrat aInclureHorsContrat, qint64 aPosteId, qint64 aAEDId,
                            TTempsUtilise aUtiliserTempsDecompte, TFiltrerSurJour aFiltrerSurJour)
{
    const bool tempsDecompte = aUtiliserTempsDecompte == TTempsUtilise::tempsDecompte;
    int temps = 0;
    for (const TBarrette *barrette : aBarrettes.elements()) {
        if (!barrette->barretteJour() || barrette->posteId() != aPosteId)
            continue;
        // -1 stands for every AED. aPosteId has no such value and is always compared as given.
        if (aAEDId != -1 && barrette->AEDid() != aAEDId)
            continue;
        if (aInclureHorsContrat == TInclureHorsContrat::non && barrette->horsContrat())
            continue;
        // aJour is ignored unless the filter is on.
        if (aFiltrerSurJour == TFiltrerSurJour::oui && barrette->jour() != aJour)
            continue;
        temps += tempsBarrette(*barrette, tempsDecompte);
    }
    return temps;
}

} // namespace thrx
