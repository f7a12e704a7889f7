/*
 * Sums the working time of AED on the working-week board by handing a week's bars and the board's
 * exceptional events to the audit kernel. The functions for one AED build criteria and audit one
 * week; the cumulative ones repeat this Monday by Monday. The team class resolves contracts,
 * identifiers and event order in its constructor, then reads a week's bars once and spreads the
 * minutes over one accumulator per AED. Those accumulators are members, so two calls of
 * auditeSemaine on one object must not overlap. Both paths must count the same categories, so a
 * change to one has to be carried to the other.
 */
#include "src/classes/calculs/RoutinesZX81Semainier.h"

#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <cmath>

namespace thrx {

namespace {

constexpr int JOURS_D_UNE_SEMAINE = 7;

// The criteria shared by every board sum: the AED on its current contract, counted times.
TCriteresAuditTempsDeTravail criteresSemainier(const TSurveillant &aAED, const QDate &aDate)
{
    // The AED must have a current contract, since its identifier is read here without a test.
    // Flags not set below keep the defaults of the criteria, and callers that want more categories
    // add them afterwards.
    TCriteresAuditTempsDeTravail c;
    c.aedID = aAED.id();
    c.contratID = aAED.contratActuel()->id();
    c.filtrerSurContrat = true;
    c.utiliserTempsDecompte = true;
    c.dateSemaine = aDate;
    c.compterAbsencesNonRattrapables = true;
    c.compterOuverturesExceptionnelles = true;
    c.compterEvenementsExceptionnels = true;
    return c;
}

// Completes criteria already filled by criteresSemainier. With boarding, the board is asked twice
// for the week's nights, once in contract and once out of contract, and the kernel receives counts
// and a lump rather than night bars.
void ajouteNuits(TCriteresAuditTempsDeTravail &aCriteres, const TSemainier &aSemainier, const TSurveillant &aAED,
                 bool aInternat, const TParametresMetier &aParametresMetier, const QDate &aDate)
{
    aCriteres.internat = aInternat;
    aCriteres.compterNuits = aInternat;
    // Without boarding, neither the parameters nor the board's nights are consulted.
    if (!aInternat)
        return;
    aCriteres.forfaitNuitEnMinutes = aParametresMetier.tempsEnMinutesForfaitNuit();
    aCriteres.nombreNuitsContrat =
        aSemainier.renvoieNombreNuitsCetAEDCetteSemaine(aDate, aAED, TTypeDecompte::ttdContrat);
    aCriteres.nombreNuitsHorsContrat =
        aSemainier.renvoieNombreNuitsCetAEDCetteSemaine(aDate, aAED, TTypeDecompte::ttdHorsContrat);
}

// The Mondays of the board from the first one while before aLundiLimite.
template <typename F>
void pourChaqueLundiAvant(const TSemainier &aSemainier, const QDate &aLundiLimite, F aTraitement)
{
    // The limit is excluded: from Monday the 1st with the 15th as limit, the 1st and the 8th are
    // visited. An invalid first Monday gives no visit, which also keeps the loop from running on
    // an unusable date.
    for (QDate lundi = aSemainier.premierLundi(); lundi.isValid() && lundi < aLundiLimite;
         lundi = lundi.addDays(JOURS_D_UNE_SEMAINE))
        aTraitement(lundi);
}

} // namespace

const TListeBarrettes &listeBarrettesSemaine(const TSemainier &aSemainier, const QDate &aDate)
{
    return aSemainier.listeBarrettes().listeSemaineOuVide(aDate);
}

int tempsTravailHebdomadaireSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, const QDate &aDate)
{
    ZK_TRACE_ROUTINE("ZX_81_tempsTravailHebdomadaireSemainier");
    ZK_TRACE(u"dateSemaine", aDate.toString(QStringLiteral("dd/MM/yyyy")));
    // Out of contract time and recoverable absences stay at the criteria's defaults here, unlike
    // in renvoieAuditHebdomadaireSemainier.
    const TCriteresAuditTempsDeTravail criteres = criteresSemainier(aAED, aDate);
    TResultatAuditTempsDeTravail resultat;
    auditTempsDeTravail(listeBarrettesSemaine(aSemainier, aDate), &aSemainier.listeBarrettesExceptionnelles(), criteres,
                        resultat);
    return resultat.tempsTotal;
}

int tempsTravailSemaineCouranteSemainier(const TSemainier &aSemainier, const TSurveillant &aAED)
{
    return tempsTravailHebdomadaireSemainier(aSemainier, aAED, aSemainier.lundiCourant());
}

int tempsTravailHebdomadaireAvecNuitsSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                               const TParametresMetier &aParametresMetier, const QDate &aDate)
{
    TCriteresAuditTempsDeTravail criteres = criteresSemainier(aAED, aDate);
    // The nights enter through the criteria only; the list of bars given to the kernel is the same
    // as without them.
    ajouteNuits(criteres, aSemainier, aAED, aInternat, aParametresMetier, aDate);
    TResultatAuditTempsDeTravail resultat;
    auditTempsDeTravail(listeBarrettesSemaine(aSemainier, aDate), &aSemainier.listeBarrettesExceptionnelles(), criteres,
                        resultat);
    return resultat.tempsTotal;
}

int tempsTravailCumuleSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                const TParametresMetier &aParametresMetier, const QDate &aDate)
{
    // The walk excludes its limit, so the limit is the Monday after the week of aDate. For
    // Wednesday the 10th, lundiDe gives the 8th and the limit is the 15th: the week of the 8th is
    // counted, the next is not.
    const QDate limite = TListeBarrettesSemainier::lundiDe(aDate).addDays(JOURS_D_UNE_SEMAINE);
    int total = 0;
    pourChaqueLundiAvant(aSemainier, limite, [&](const QDate &aLundi) {
        // One complete audit runs per week, night lookups included, so the cost grows with the
        // number of weeks walked.
        total += tempsTravailHebdomadaireAvecNuitsSemainier(aSemainier, aAED, aInternat, aParametresMetier, aLundi);
    });
    return total;
}

int tempsTravailTotalSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                               const TParametresMetier &aParametresMetier)
{
    return tempsTravailCumuleSemainier(aSemainier, aAED, aInternat, aParametresMetier, aSemainier.dernierLundi());
}

void renvoieAuditHebdomadaireSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                       const QDate &aDate, const TParametresMetier &aParametresMetier,
                                       TInfosHebdomadaireAuditSemainier &aInfos)
{
    TCriteresAuditTempsDeTravail criteres = criteresSemainier(aAED, aDate);
    // The team constructor sets these same two flags. They must stay alike, or the team's results
    // would differ from those of the AED audited alone.
    criteres.compterHorsContrat = true;
    criteres.compterAbsencesRattrapables = true;
    ajouteNuits(criteres, aSemainier, aAED, aInternat, aParametresMetier, aDate);
    aInfos.dateSemaine = aDate;
    auditTempsDeTravail(listeBarrettesSemaine(aSemainier, aDate), &aSemainier.listeBarrettesExceptionnelles(), criteres,
                        aInfos.resultatAudit);
}

// ---------------------------------------------------------------------------------------
// The whole team at once

namespace {

// Identifiers below this bound are looked up in a table indexed by identifier.
constexpr qint64 BORNE_INDICES_DIRECTS = 1 << 16;
// How many bars ahead the team audit fetches: from 4 to 32 measure alike.
constexpr int DISTANCE_PRECHARGEMENT = 8;

} // namespace

// Prepares once what stays the same from week to week. The board is kept by reference and its
// events by pointer, with their dates copied, so an event added, removed or moved after
// construction is not taken into account properly: build a new object then.
TAuditHebdomadaireEquipeSemainier::TAuditHebdomadaireEquipeSemainier(const TSemainier &aSemainier,
                                                                     std::vector<const TSurveillant *> aListeAED,
                                                                     bool aInternat,
                                                                     const TParametresMetier &aParametresMetier)
    : FSemainier(aSemainier), FListeAED(std::move(aListeAED)), FInternat(aInternat),
      FForfaitNuit(aInternat ? aParametresMetier.tempsEnMinutesForfaitNuit() : 0)
{
    qint64 plusGrandId = -1;
    bool directs = true;
    // FContrats is filled in the order of FListeAED, so one index serves both. A single identifier
    // outside 0 to 65535 sends the whole team to the sorted table.
    for (const TSurveillant *aed : FListeAED) {
        FContrats.push_back(aed->contratActuel()->id());
        directs = directs && aed->id() >= 0 && aed->id() < BORNE_INDICES_DIRECTS;
        plusGrandId = std::max(plusGrandId, aed->id());
    }
    const int n = static_cast<int>(FListeAED.size());
    FDirects = directs;
    if (directs) {
        // The table runs from 0 to the largest identifier: for 3 and 10 it has 11 places, and the
        // nine unclaimed ones keep indice -1. An empty team leaves plusGrandId at -1, hence a
        // table of size 0 in which place() finds nobody.
        FPlacesDirectes.assign(static_cast<std::size_t>(plusGrandId + 1), TPlaceAED{});
        // The first AED of a repeated identifier wins, as in the sorted table.
        for (int i = n - 1; i >= 0; --i)
            FPlacesDirectes[static_cast<std::size_t>(FListeAED[static_cast<std::size_t>(i)]->id())] =
                TPlaceAED{FContrats[static_cast<std::size_t>(i)], i};
    } else {
        for (int i = 0; i < n; ++i)
            FIndicesTries.emplace_back(FListeAED[static_cast<std::size_t>(i)]->id(), i);
        // Stability keeps the smallest index first among equal identifiers, and that is the one
        // lower_bound meets in placeTriee.
        std::stable_sort(FIndicesTries.begin(), FIndicesTries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    }
    FCriteres.reserve(FListeAED.size());
    for (const TSurveillant *aed : FListeAED) {
        // The date is left null because auditeSemaine puts the week's date, and the night counts,
        // into a copy.
        TCriteresAuditTempsDeTravail criteres = criteresSemainier(*aed, QDate());
        criteres.compterHorsContrat = true;
        criteres.compterAbsencesRattrapables = true;
        criteres.internat = FInternat;
        criteres.compterNuits = FInternat;
        if (FInternat)
            criteres.forfaitNuitEnMinutes = FForfaitNuit;
        FCriteres.push_back(criteres);
    }
    for (const TBarretteExceptionnelle *evenement : FSemainier.listeBarrettesExceptionnelles().elements())
        FEvenements.emplace_back(evenement->date(), evenement);
    // Stable: events of one date keep the list's order, as the AED alone sees them.
    std::stable_sort(FEvenements.begin(), FEvenements.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // The scratch vectors are sized once and share the indices of FListeAED.
    FResultats.resize(FListeAED.size());
    FNuitsContrat.resize(FListeAED.size());
    FNuitsHorsContrat.resize(FListeAED.size());
}

// The search stops at the first identifier not below the one asked, which may be another one: with
// 5 and 9 in the table, 7 stops at 9. The equality test then turns this into a default place,
// whose indice is -1.
TAuditHebdomadaireEquipeSemainier::TPlaceAED TAuditHebdomadaireEquipeSemainier::placeTriee(qint64 aAEDId) const
{
    const auto it = std::lower_bound(FIndicesTries.begin(), FIndicesTries.end(), aAEDId,
                                     [](const auto &a, qint64 aId) { return a.first < aId; });
    if (it == FIndicesTries.end() || it->first != aAEDId)
        return {};
    return TPlaceAED{FContrats[static_cast<std::size_t>(it->second)], it->second};
}

namespace {
using TChampResultat = int TResultatAuditTempsDeTravail::*;
// Day bar in contract, out of contract; absence not recoverable in contract, out of
// contract; recoverable absence (in and out of contract together).
constexpr TChampResultat TOTAUX_BARRETTES[] = {
    &TResultatAuditTempsDeTravail::tempsBarrettesJour,
    &TResultatAuditTempsDeTravail::tempsBarrettesJourHorsContrat,
    &TResultatAuditTempsDeTravail::tempsBarrettesAbsencesNonRattrapables,
    &TResultatAuditTempsDeTravail::tempsBarrettesAbsencesNonRattrapablesHorsContrat,
    &TResultatAuditTempsDeTravail::tempsBarrettesAbsencesRattrapables,
};
} // namespace

// Works in three steps: the bars of the week, the exceptional events from Monday to Sunday, then
// one closing call per AED. The first two only add to the scratch vectors; aInfos is written in
// the last.
void TAuditHebdomadaireEquipeSemainier::auditeSemaine(const QDate &aDate,
                                                      TListeInfosHebdomadairesAuditSemainier &aInfos)
{
    const std::size_t n = FListeAED.size();
    // The scratch still holds the sums of the previous call and the loops below only add, so it
    // must be cleared first.
    std::fill(FResultats.begin(), FResultats.end(), TResultatAuditTempsDeTravail{});
    std::fill(FNuitsContrat.begin(), FNuitsContrat.end(), 0);
    std::fill(FNuitsHorsContrat.begin(), FNuitsHorsContrat.end(), 0);

    const QDate lundi = zk::TJoursAssistant::renvoieLundiCetteSemaine(aDate);
    const TOrganisationSemaine *organisation = FSemainier.organisationHebdomadaire();
    // Nights need boarding both in the request and in the board's organisation. This test also
    // covers a null organisation, which lets the night branch use the pointer directly.
    const bool nuitsAConsulter = FInternat && organisation != nullptr && organisation->internat();
    // Dates of bars are numbers of days with the time as fraction, so subtracting this value from
    // a floored date gives the offset from Monday.
    const double jourLundi = zk::enTDateTime(lundi);
    // The nights already met, by weekday: only the first night of a date counts.
    unsigned joursNuitVus = 0;

    // Day service and absences, as the kernel with every category counted; the nights of
    // the board's own count (the first night bar of each date with a boarding night).
    // The sums go through a local pointer: written through a member, they would make the
    // compiler read the tables again at every bar.
    TResultatAuditTempsDeTravail *const resultats = FResultats.data();
    // The bars lie apart in memory and each one's read would stall the loop: the bar
    // some places ahead is fetched while this one is summed.
    const auto barrettes = listeBarrettesSemaine(FSemainier, aDate).elements();
    auto devant = barrettes.begin();
    // With 10 bars the iterator starts on index 8, fetches bars 8 and 9 during the first two
    // turns, then rests at the end. With 8 bars or fewer it is at the end from the start and
    // nothing is fetched.
    for (int k = 0; k < DISTANCE_PRECHARGEMENT && devant != barrettes.end(); ++k)
        ++devant;
    for (const TBarrette *barrette : barrettes) {
        if (devant != barrettes.end()) {
            (*devant)->prechargePourAudit();
            ++devant;
        }
        // Night bars are dealt with entirely in this branch. They raise a count of nights and add
        // no minutes to the bar totals.
        if (barrette->barretteNuit()) {
            if (!nuitsAConsulter)
                continue;
            // A night bar on Wednesday at 21:30 is floored to Wednesday, which gives offset 2 and
            // the mask 1 << 2, that is 4.
            const double decalage = std::floor(barrette->date()) - jourLundi;
            // Only offsets from 0 up to 7 excluded may reach the cast and the shift below. Written
            // as a negation, the test also rejects a value that is not a number.
            if (!(decalage >= 0.0 && decalage < JOURS_D_UNE_SEMAINE))
                continue;
            const int jour = static_cast<int>(decalage);
            if ((joursNuitVus & (1u << jour)) != 0)
                continue;
            // The date is marked before the boarding night and the AED are looked at, so a first
            // bar without any audited AED still uses up its date.
            joursNuitVus |= 1u << jour;
            // The offset from Monday serves directly as the weekday value, which relies on the
            // enumeration starting with Monday at 0.
            if (!organisation->nuitInternat(static_cast<zk::TJours>(jour)))
                continue;
            const int nombre = barrette->renvoieNombreAEDSurBarrette();
            for (int p = 0; p < nombre; ++p) {
                const qint64 aedId = barrette->getIdSurveillant(p);
                const int i = indice(aedId);
                if (i < 0)
                    continue;
                const auto k = static_cast<std::size_t>(i);
                // A place held under a contract other than the current one does not count, even
                // for an audited AED.
                if (barrette->getContratIdSurveillant(p) != FContrats[k])
                    continue;
                // The AED's first place on the night decides, as for the AED alone.
                bool dejaVu = false;
                // Identifier and contract are compared together. If an AED holds place 0 under
                // another contract and places 1 and 2 under the current one, place 1 counts and
                // place 2 is dropped.
                for (int q = 0; q < p && !dejaVu; ++q)
                    dejaVu =
                        barrette->getIdSurveillant(q) == aedId && barrette->getContratIdSurveillant(q) == FContrats[k];
                if (dejaVu)
                    continue;
                ++(barrette->getHorsContratSurveillant(p) ? FNuitsHorsContrat : FNuitsContrat)[k];
            }
            continue;
        }
        // A bar that is neither day service nor absence is ignored. Should both tests hold, the
        // day service takes precedence in the choice of the total.
        const bool jour = barrette->barretteJour();
        if (!jour && !barrette->barretteAbsence())
            continue;
        const TPlaceAED place = this->place(barrette->AEDid());
        // The index must be tested before it is used on resultats, as -1 marks an AED that is not
        // audited.
        if (place.indice < 0 || barrette->contratAEDId() != place.contrat)
            continue;
        TResultatAuditTempsDeTravail &r = resultats[place.indice];
        const int t = barrette->tempsDecompteEnMinutes();
        // The total is chosen by arithmetic rather than branches: day bars and absences
        // alternate without pattern, and mispredicted branches cost more than the sums.
        const int horsContrat = barrette->horsContrat() ? 1 : 0;
        const int rattrapable = !jour && barrette->rattrapable() ? 1 : 0;
        // The index follows the order of TOTAUX_BARRETTES. Day bars give 0 or 1. Absences that
        // can't be recovered give 2 in contract and 3 out of contract. Recoverable ones give 2 + 0
        // + 2 or 2 + 1 + 1, so 4 either way. Reordering the table would put minutes in the wrong
        // totals.
        const int total = jour ? horsContrat : 2 + horsContrat + rattrapable * (2 - horsContrat);
        r.*TOTAUX_BARRETTES[total] += t;
    }

    // Exceptional events: each AED counted once per event, with its first participation
    // under its current contract (or the event's own time when it takes part otherwise).
    const QDate dimanche = lundi.addDays(JOURS_D_UNE_SEMAINE - 1);
    // The binary search relies on the date order set up by the constructor. It lands on the first
    // event from Monday on, and the loop stops at the first one after Sunday.
    const auto premier = std::lower_bound(FEvenements.begin(), FEvenements.end(), lundi,
                                          [](const auto &e, const QDate &d) { return e.first < d; });
    for (auto it = premier; it != FEvenements.end() && it->first <= dimanche; ++it) {
        const TBarretteExceptionnelle *evenement = it->second;
        const TListeInformationsAEDBarretteExceptionnelle &participants = evenement->listeInformations();
        for (qsizetype p = 0; p < participants.size(); ++p) {
            const qint64 aedId = participants[p].aedID;
            const int i = indice(aedId);
            if (i < 0)
                continue;
            // Only the AED's first appearance in the event counts.
            bool dejaVu = false;
            // Here the identifier alone is compared, unlike for the nights, because the contract
            // is left to renvoieInformations, which is asked once per AED and event.
            for (qsizetype q = 0; q < p && !dejaVu; ++q)
                dejaVu = participants[q].aedID == aedId;
            if (dejaVu)
                continue;
            const TInformationAEDBarretteExceptionnelle informations =
                evenement->renvoieInformations(aedId, FContrats[static_cast<std::size_t>(i)]);
            const int t = tempsEvenementExceptionnel(*evenement, informations);
            TResultatAuditTempsDeTravail &r = FResultats[static_cast<std::size_t>(i)];
            const bool horsContrat = informations.horsContrat;
            if (evenement->ouverture())
                (horsContrat ? r.tempsOuverturesExceptionnellesHorsContrat : r.tempsOuverturesExceptionnelles) += t;
            else
                (horsContrat ? r.tempsEvenementsExceptionnelsHorsContrat : r.tempsEvenementsExceptionnels) += t;
        }
    }

    // The caller's list is resized to the team, so entries left by an earlier call are overwritten
    // or dropped.
    aInfos.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Working on a copy keeps the prepared criteria free of any week's date and night counts.
        TCriteresAuditTempsDeTravail criteres = FCriteres[i];
        criteres.dateSemaine = aDate;
        if (FInternat) {
            criteres.nombreNuitsContrat = FNuitsContrat[i];
            criteres.nombreNuitsHorsContrat = FNuitsHorsContrat[i];
        }
        aInfos[i].dateSemaine = aDate;
        aInfos[i].resultatAudit = FResultats[i];
        // The closing routine works on the result in place, so the sums must be copied into aInfos
        // before it runs.
        termineAuditTempsDeTravail(criteres, aInfos[i].resultatAudit);
    }
}

} // namespace thrx
