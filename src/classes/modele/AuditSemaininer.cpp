/*
 * Gathers weekly working-time audits into a list of weeks and into running totals, for one person
 * or for a whole team. Both ways walk from the first Monday to the last, inclusive, in steps of
 * seven days and hand each week to ajouteSemaine(), which alone decides whether the week counts
 * and which totals it feeds. For a team, each week is audited in one call and the results are
 * shared out by position in the list of people.
 */
#include "src/classes/modele/AuditSemaininer.h"

#include "src/classes/modele/RoutinesZX81Semainier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "zk/src/Exception.h"

namespace thrx {

namespace {

constexpr int JOURS_PAR_SEMAINE = 7;

} // namespace

// Starts with no weeks; the two stored settings are passed on to each total as weeks are added.
TAuditSemaininer::TAuditSemaininer(bool aInternat, int aTempsForfaitNuit)
    : FInternat(aInternat), FTempsForfaitNuit(aTempsForfaitNuit)
{
}

// Delegates first, so that the settings ajouteSemaine() reads are in place before the loop adds a
// week.
TAuditSemaininer::TAuditSemaininer(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                   const TParametresMetier &aParametresMetier, const QDate &aPremierLundi,
                                   const QDate &aDernierLundi, const QDate &aLundiCourant,
                                   bool aSemaineTravailleeUniquement)
    : TAuditSemaininer(aInternat, aParametresMetier.tempsEnMinutesForfaitNuit())
{
    // The validity test also ends the loop: addDays() on an invalid date stays invalid, so the
    // date would never move past the last Monday.
    for (QDate lundi = aPremierLundi; lundi.isValid() && lundi <= aDernierLundi;
         lundi = lundi.addDays(JOURS_PAR_SEMAINE)) {
        TInfosHebdomadaireAuditSemainier infos;
        renvoieAuditHebdomadaireSemainier(aSemainier, aAED, aInternat, lundi, aParametresMetier, infos);
        ajouteSemaine(infos, aLundiCourant, aSemaineTravailleeUniquement);
    }
}

std::vector<std::unique_ptr<TAuditSemaininer>>
TAuditSemaininer::creePourEquipe(const TSemainier &aSemainier, const std::vector<const TSurveillant *> &aListeAED,
                                 bool aInternat, const TParametresMetier &aParametresMetier,
                                 const QDate &aPremierLundi, const QDate &aDernierLundi, const QDate &aLundiCourant,
                                 bool aSemaineTravailleeUniquement)
{
    // Both ends count: Mondays 28 days apart give 28 / 7 + 1 = 5 weeks. The number only sizes the
    // reservation, and fewer weeks may be kept when those without work are skipped.
    const qint64 nombreSemaines = aPremierLundi.isValid() && aDernierLundi >= aPremierLundi
                                      ? aPremierLundi.daysTo(aDernierLundi) / JOURS_PAR_SEMAINE + 1
                                      : 0;
    std::vector<std::unique_ptr<TAuditSemaininer>> audits;
    audits.reserve(aListeAED.size());
    for (std::size_t i = 0; i < aListeAED.size(); ++i) {
        audits.push_back(std::unique_ptr<TAuditSemaininer>(
            new TAuditSemaininer(aInternat, aParametresMetier.tempsEnMinutesForfaitNuit())));
        audits.back()->FListeInfos.reserve(static_cast<std::size_t>(nombreSemaines));
    }

    // One team object and one result list serve all the weeks, instead of one audit per person and
    // week.
    TAuditHebdomadaireEquipeSemainier equipe(aSemainier, aListeAED, aInternat, aParametresMetier);
    TListeInfosHebdomadairesAuditSemainier semaine;
    for (QDate lundi = aPremierLundi; lundi.isValid() && lundi <= aDernierLundi;
         lundi = lundi.addDays(JOURS_PAR_SEMAINE)) {
        // semaine[i] must describe aListeAED[i], because audits was filled in that same order.
        equipe.auditeSemaine(lundi, semaine);
        for (std::size_t i = 0; i < audits.size(); ++i)
            audits[i]->ajouteSemaine(semaine[i], aLundiCourant, aSemaineTravailleeUniquement);
    }
    return audits;
}

void TAuditSemaininer::ajouteSemaine(const TInfosHebdomadaireAuditSemainier &aInfos, const QDate &aLundiCourant,
                                     bool aSemaineTravailleeUniquement)
{
    const TResultatAuditTempsDeTravail &r = aInfos.resultatAudit;
    // Leaves before any change, so a skipped week is missing from the list as well as from the
    // totals.
    if (aSemaineTravailleeUniquement && r.tempsTotal == 0)
        return;
    FTotauxAnnuels.ajoute(r, FInternat, FTempsForfaitNuit);
    FTotauxHorsContratAnnuels.ajoute(r, FInternat, FTempsForfaitNuit);
    // The current week itself is included; later weeks count in the annual totals only.
    if (aInfos.dateSemaine <= aLundiCourant) {
        FTotauxCourants.ajoute(r, FInternat, FTempsForfaitNuit);
        FTotauxHorsContratCourants.ajoute(r, FInternat, FTempsForfaitNuit);
    }
    FListeInfos.push_back(aInfos);
}

const TInfosHebdomadaireAuditSemainier &TAuditSemaininer::renvoieAuditSemaine(int aIndice) const
{
    // Tested while the index is still signed: cast to std::size_t, -1 would become a huge
    // position.
    zk::Assert(aIndice >= 0 && aIndice < renvoieNombreSemaines(),
               QStringLiteral("Index de liste hors limites (%1)").arg(aIndice));
    return FListeInfos[static_cast<std::size_t>(aIndice)];
}

} // namespace thrx
