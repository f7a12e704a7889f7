#pragma once
// The working-time kernel: one routine turns a set of bars and the exceptional events of
// a week into the minutes of one AED, by category (day service, absences, events,
// openings, nights; in and out of contract), according to a criteria record; and small
// counters over the weekly results. All times are minutes.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/Types.h"

#include <QDate>

#include <vector>

namespace thrx {

class TBarretteExceptionnelle;
class TListeBarrettes;
class TListeBarrettesExceptionnelles;
struct TInformationAEDBarretteExceptionnelle;

// What to count, built on the stack by each caller; every field left out is zero or false.
struct TCriteresAuditTempsDeTravail
{
    qint64 aedID = 0;
    // -1: no contract in particular.
    qint64 contratID = 0;
    // A day bar counts only under contratID; otherwise aedID alone decides.
    bool filtrerSurContrat = false;
    // Counted time (length x coefficient, truncated) rather than the amplitude.
    bool utiliserTempsDecompte = false;
    zk::TJours jour = zk::TJours::tjourLundi;
    bool filtrerSurJour = false;
    bool internat = false;
    int forfaitNuitEnMinutes = 0;
    int nombreNuitsContrat = 0;
    int nombreNuitsHorsContrat = 0;
    // A day of the week whose exceptional events are looked at.
    QDate dateSemaine{};
    bool compterHorsContrat = false;
    bool compterAbsencesNonRattrapables = false;
    bool compterAbsencesRattrapables = false;
    bool compterOuverturesExceptionnelles = false;
    bool compterEvenementsExceptionnels = false;
    // Only together with internat.
    bool compterNuits = false;
};

// Every field not computed is 0.
struct TResultatAuditTempsDeTravail
{
    // In and out of contract together; never part of a total.
    int tempsBarrettesAbsencesRattrapables = 0;
    int tempsBarrettesJour = 0;
    int tempsBarrettesAbsencesNonRattrapables = 0;
    int tempsTotalEnJournee = 0;
    int tempsBarrettesJourHorsContrat = 0;
    int tempsBarrettesAbsencesNonRattrapablesHorsContrat = 0;
    int tempsTotalEnJourneeHorsContrat = 0;
    int tempsEvenementsExceptionnels = 0;
    int tempsEvenementsExceptionnelsHorsContrat = 0;
    int tempsOuverturesExceptionnelles = 0;
    int tempsOuverturesExceptionnellesHorsContrat = 0;
    int tempsNuits = 0;
    int tempsNuitsHorsContrat = 0;
    int tempsTotal = 0;
    int tempsTotalHorsContrat = 0;
    int nombreNuitsContrat = 0;
    int nombreNuitsHorsContrat = 0;
    int nombreNuitsTotal = 0;
    int forfaitNuitEnMinutes = 0;

    bool operator==(const TResultatAuditTempsDeTravail &) const = default;
};

// One week of an AED on the board.
struct TInfosHebdomadaireAuditSemainier
{
    // The week's Monday.
    QDate dateSemaine{};
    TResultatAuditTempsDeTravail resultatAudit{};

    bool operator==(const TInfosHebdomadaireAuditSemainier &) const = default;
};

using TListeInfosHebdomadairesAuditSemainier = std::vector<TInfosHebdomadaireAuditSemainier>;

// Running totals of the weeks, in contract.
struct TAuditTotaux
{
    int tempsTotalBarrettesAbsencesRattrapables = 0;
    int tempsTotalBarrettesAbsencesNonRattrapables = 0;
    int tempsTotalEvenementsExceptionnels = 0;
    int tempsTotalOuverturesExceptionnelles = 0;
    int nombreTotalNuits = 0;
    int tempsTotalNuits = 0;
    int tempsTotal = 0;

    // Adds the week; with boarding, its nights too (the nights' time is recomputed from
    // the total number of nights).
    void ajoute(const TResultatAuditTempsDeTravail &aResultatAudit, bool aInternat, int aTempsForfaitNuit);
    bool operator==(const TAuditTotaux &) const = default;
};

// Running totals of the weeks, out of contract.
struct TAuditTotauxHorsContrat
{
    int tempsTotalBarrettesJourHorsContrat = 0;
    int tempsTotalBarrettesAbsencesNonRattrapablesHorsContrat = 0;
    int tempsTotalEvenementsExceptionnelsHorsContrat = 0;
    int tempsTotalOuverturesExceptionnellesHorsContrat = 0;
    int nombreTotalNuitsHorsContrat = 0;
    int tempsTotalNuitsHorsContrat = 0;
    int tempsTotal = 0;

    void ajoute(const TResultatAuditTempsDeTravail &aResultatAudit, bool aInternat, int aTempsForfaitNuit);
    bool operator==(const TAuditTotauxHorsContrat &) const = default;
};

// Inline, as the kernel's ending below: the yearly audits of the whole team run these once
// per AED and week.
inline void TAuditTotaux::ajoute(const TResultatAuditTempsDeTravail &aResultatAudit, bool aInternat,
                                 int aTempsForfaitNuit)
{
    tempsTotalBarrettesAbsencesRattrapables += aResultatAudit.tempsBarrettesAbsencesRattrapables;
    tempsTotalBarrettesAbsencesNonRattrapables += aResultatAudit.tempsBarrettesAbsencesNonRattrapables;
    tempsTotalEvenementsExceptionnels += aResultatAudit.tempsEvenementsExceptionnels;
    tempsTotalOuverturesExceptionnelles += aResultatAudit.tempsOuverturesExceptionnelles;
    tempsTotal += aResultatAudit.tempsTotal;
    if (aInternat) {
        nombreTotalNuits += aResultatAudit.nombreNuitsContrat;
        tempsTotalNuits = aTempsForfaitNuit * nombreTotalNuits;
    }
}

inline void TAuditTotauxHorsContrat::ajoute(const TResultatAuditTempsDeTravail &aResultatAudit, bool aInternat,
                                            int aTempsForfaitNuit)
{
    tempsTotalBarrettesJourHorsContrat += aResultatAudit.tempsBarrettesJourHorsContrat;
    tempsTotalBarrettesAbsencesNonRattrapablesHorsContrat +=
        aResultatAudit.tempsBarrettesAbsencesNonRattrapablesHorsContrat;
    tempsTotalEvenementsExceptionnelsHorsContrat += aResultatAudit.tempsEvenementsExceptionnelsHorsContrat;
    tempsTotalOuverturesExceptionnellesHorsContrat += aResultatAudit.tempsOuverturesExceptionnellesHorsContrat;
    tempsTotal += aResultatAudit.tempsTotalHorsContrat;
    if (aInternat) {
        nombreTotalNuitsHorsContrat += aResultatAudit.nombreNuitsHorsContrat;
        tempsTotalNuitsHorsContrat = aTempsForfaitNuit * nombreTotalNuitsHorsContrat;
    }
}

// The day totals, the nights and the totals of a result from its category times: what
// the kernel does once the bars and events are summed. aResultat holds the day, absence,
// event and opening times on entry.
inline void termineAuditTempsDeTravail(const TCriteresAuditTempsDeTravail &aCriteres,
                                       TResultatAuditTempsDeTravail &aResultat)
{
    const TCriteresAuditTempsDeTravail &c = aCriteres;
    TResultatAuditTempsDeTravail &r = aResultat;
    if (c.internat && c.compterNuits) {
        r.tempsNuits = c.forfaitNuitEnMinutes * c.nombreNuitsContrat;
        r.tempsNuitsHorsContrat = c.compterHorsContrat ? c.forfaitNuitEnMinutes * c.nombreNuitsHorsContrat : 0;
    } else {
        r.tempsNuits = 0;
        r.tempsNuitsHorsContrat = 0;
    }
    r.nombreNuitsContrat = c.nombreNuitsContrat;
    r.nombreNuitsHorsContrat = c.nombreNuitsHorsContrat;
    r.nombreNuitsTotal = c.nombreNuitsContrat + c.nombreNuitsHorsContrat;
    r.forfaitNuitEnMinutes = c.forfaitNuitEnMinutes;

    r.tempsTotalEnJournee = r.tempsBarrettesJour + r.tempsBarrettesAbsencesNonRattrapables;
    r.tempsTotal =
        r.tempsTotalEnJournee + r.tempsEvenementsExceptionnels + r.tempsOuverturesExceptionnelles + r.tempsNuits;
    if (c.compterHorsContrat) {
        r.tempsTotalEnJourneeHorsContrat =
            r.tempsBarrettesJourHorsContrat + r.tempsBarrettesAbsencesNonRattrapablesHorsContrat;
        r.tempsTotalHorsContrat = r.tempsTotalEnJourneeHorsContrat + r.tempsEvenementsExceptionnelsHorsContrat +
                                  r.tempsOuverturesExceptionnellesHorsContrat + r.tempsNuitsHorsContrat;
    } else {
        r.tempsTotalEnJourneeHorsContrat = 0;
        r.tempsTotalHorsContrat = 0;
    }
}

// The minutes of aCriteres.aedID in aBarrettes (day and absence bars; nights and event
// bars are ignored here) and, when given, in the exceptional events of the week of
// aCriteres.dateSemaine. One pass over each list, no allocation.
void auditTempsDeTravail(const TListeBarrettes &aBarrettes,
                         const TListeBarrettesExceptionnelles *aBarrettesExceptionnelles,
                         const TCriteresAuditTempsDeTravail &aCriteres, TResultatAuditTempsDeTravail &aResultat);

// The time of one exceptional event for one participant: its own presence time, else the
// lump, else the amplitude.
int tempsEvenementExceptionnel(const TBarretteExceptionnelle &aBarretteExceptionnelle,
                               const TInformationAEDBarretteExceptionnelle &aInformations);

// Some time was worked that week.
bool estUneSemaineTravaillee(const TInfosHebdomadaireAuditSemainier &aInfos);
int renvoieNombreSemainesTravaillees(const TListeInfosHebdomadairesAuditSemainier &aListe);
// The worked weeks whose Monday is on or before aDate.
int renvoieNombreSemainesTravailleesJusquA(const TListeInfosHebdomadairesAuditSemainier &aListe, const QDate &aDate);

// "false" value first (zk/src/Types.h).
enum class TInclureHorsContrat : bool { non, oui };
enum class TFiltrerSurJour : bool { non, oui };
// The day bars of post aPosteId (and of AED aAEDId unless it is -1), in contract only or
// of every status, on weekday aJour when aFiltrerSurJour: counted time or amplitude.
int tempsBarrettesJourPoste(const TListeBarrettes &aBarrettes, zk::TJours aJour,
                            TInclureHorsContrat aInclureHorsContrat, qint64 aPosteId, qint64 aAEDId,
                            TTempsUtilise aUtiliserTempsDecompte, TFiltrerSurJour aFiltrerSurJour);

} // namespace thrx
