/*
 * Audits the working weeks of one AED or of a team and sums them into four totals: over the year
 * and up to the current week, each in and out of contract. The public constructor audits one AED
 * week after week; creePourEquipe audits a week for the whole team, then deals the results out to
 * one object per AED. Both fill FListeInfos first and end with etablitTotaux, to be run once per
 * object since it adds to the totals without resetting them.
 */
#include "src/classes/calculs/AuditSemaininer.h"

#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "zk/src/Exception.h"

namespace thrx {

namespace {

constexpr int JOURS_PAR_SEMAINE = 7;

} // namespace

// Leaves the list empty and the totals at their start; the caller must fill the list, then call
// etablitTotaux.
TAuditSemaininer::TAuditSemaininer(bool aInternat, int aTempsForfaitNuit)
    : FInternat(aInternat), FTempsForfaitNuit(aTempsForfaitNuit)
{
}

TAuditSemaininer::TAuditSemaininer(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                   const TParametresMetier &aParametresMetier, const QDate &aPremierLundi,
                                   const QDate &aDernierLundi, const QDate &aLundiCourant,
                                   TSemainesAuditees aSemaineTravailleeUniquement)
    : TAuditSemaininer(aInternat, aParametresMetier.tempsEnMinutesForfaitNuit())
{
    // An invalid first date, or a last date before it, gives no week at all. Steps of seven days
    // keep the weekday of aPremierLundi, which is not checked to be a Monday.
    for (QDate lundi = aPremierLundi; lundi.isValid() && lundi <= aDernierLundi;
         lundi = lundi.addDays(JOURS_PAR_SEMAINE)) {
        // The new element is filled in place through the reference that emplace_back returns.
        renvoieAuditHebdomadaireSemainier(aSemainier, aAED, aInternat, lundi, aParametresMetier,
                                          FListeInfos.emplace_back());
    }
    etablitTotaux(aLundiCourant, aSemaineTravailleeUniquement == TSemainesAuditees::travailleesUniquement);
}

std::vector<std::unique_ptr<TAuditSemaininer>>
TAuditSemaininer::creePourEquipe(const TSemainier &aSemainier, const std::vector<const TSurveillant *> &aListeAED,
                                 bool aInternat, const TParametresMetier &aParametresMetier, const QDate &aPremierLundi,
                                 const QDate &aDernierLundi, const QDate &aLundiCourant,
                                 TSemainesAuditees aSemaineTravailleeUniquement)
{
    // Used only to reserve memory. From 1 to 22 September 2025, 21 days / 7 + 1 gives 4 weeks.
    const qint64 nombreSemaines = aPremierLundi.isValid() && aDernierLundi >= aPremierLundi
                                      ? aPremierLundi.daysTo(aDernierLundi) / JOURS_PAR_SEMAINE + 1
                                      : 0;
    std::vector<std::unique_ptr<TAuditSemaininer>> audits;
    audits.reserve(aListeAED.size());
    for (std::size_t i = 0; i < aListeAED.size(); ++i) {
        // std::make_unique cannot reach the private constructor, hence the explicit new.
        audits.push_back(std::unique_ptr<TAuditSemaininer>(
            new TAuditSemaininer(aInternat, aParametresMetier.tempsEnMinutesForfaitNuit())));
        audits.back()->FListeInfos.reserve(static_cast<std::size_t>(nombreSemaines));
    }

    TAuditHebdomadaireEquipeSemainier equipe(aSemainier, aListeAED, aInternat, aParametresMetier);
    TListeInfosHebdomadairesAuditSemainier semaine;
    for (QDate lundi = aPremierLundi; lundi.isValid() && lundi <= aDernierLundi;
         lundi = lundi.addDays(JOURS_PAR_SEMAINE)) {
        equipe.auditeSemaine(lundi, semaine);
        // Index i means the same AED in semaine, audits and aListeAED. The entry is copied because
        // semaine serves again for the next week.
        for (std::size_t i = 0; i < audits.size(); ++i)
            audits[i]->FListeInfos.push_back(semaine[i]);
    }
    // The totals AED by AED: each one's weeks lie together.
    const bool travailleesUniquement = aSemaineTravailleeUniquement == TSemainesAuditees::travailleesUniquement;
    for (const auto &audit : audits)
        audit->etablitTotaux(aLundiCourant, travailleesUniquement);
    return audits;
}

void TAuditSemaininer::etablitTotaux(const QDate &aLundiCourant, bool aSemaineTravailleeUniquement)
{
    // Weeks are removed before any sum, so the list and the totals cover the same weeks.
    if (aSemaineTravailleeUniquement)
        std::erase_if(FListeInfos, [](const TInfosHebdomadaireAuditSemainier &aInfos) {
            return aInfos.resultatAudit.tempsTotal == 0;
        });
    for (const TInfosHebdomadaireAuditSemainier &infos : FListeInfos) {
        const TResultatAuditTempsDeTravail &r = infos.resultatAudit;
        FTotauxAnnuels.ajoute(r, FInternat, FTempsForfaitNuit);
        FTotauxHorsContratAnnuels.ajoute(r, FInternat, FTempsForfaitNuit);
        // Weeks after the current Monday count in the yearly totals alone.
        if (infos.dateSemaine <= aLundiCourant) {
            FTotauxCourants.ajoute(r, FInternat, FTempsForfaitNuit);
            FTotauxHorsContratCourants.ajoute(r, FInternat, FTempsForfaitNuit);
        }
    }
}

const TInfosHebdomadaireAuditSemainier &TAuditSemaininer::renvoieAuditSemaine(int aIndice) const
{
    // Checked before the cast, which would turn -1 into a huge index.
    zk::AssertIndice(aIndice >= 0 && aIndice < renvoieNombreSemaines(), aIndice);
    return FListeInfos[static_cast<std::size_t>(aIndice)];
}

} // namespace thrx
