#pragma once
// The yearly tally of one AED on the working-week board, week by week: each week's full
// audit (every category, nights with boarding), with running totals over the year and up
// to the current week, in and out of contract.
#include "src/classes/calculs/RoutinesZX81Noyau.h"

#include <QDate>

#include <memory>
#include <vector>

namespace thrx {

class TParametresMetier;
class TSemainier;
class TSurveillant;

// Every week of the span, or only those with some working time; "false" value first.
enum class TSemainesAuditees : bool { toutes, travailleesUniquement };

class TAuditSemaininer
{
public:
    // Audits each Monday from aPremierLundi to aDernierLundi (both included, by weeks).
    // With aSemaineTravailleeUniquement, the weeks without any working time are left out,
    // of the list and of every total. A kept week adds to the yearly totals and, when its
    // Monday is on or before aLundiCourant, to the current totals.
    TAuditSemaininer(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                     const TParametresMetier &aParametresMetier, const QDate &aPremierLundi, const QDate &aDernierLundi,
                     const QDate &aLundiCourant, TSemainesAuditees aSemaineTravailleeUniquement);
    // The same for each AED of aListeAED, in that order; the board is read once per week
    // for all of them (TAuditHebdomadaireEquipeSemainier).
    static std::vector<std::unique_ptr<TAuditSemaininer>>
    creePourEquipe(const TSemainier &aSemainier, const std::vector<const TSurveillant *> &aListeAED, bool aInternat,
                   const TParametresMetier &aParametresMetier, const QDate &aPremierLundi, const QDate &aDernierLundi,
                   const QDate &aLundiCourant, TSemainesAuditees aSemaineTravailleeUniquement);

    int renvoieNombreSemaines() const { return static_cast<int>(FListeInfos.size()); }
    // The kept week at that index; an index outside the kept weeks fails the assertion
    // "Index de liste hors limites (%d)".
    const TInfosHebdomadaireAuditSemainier &renvoieAuditSemaine(int aIndice) const;
    const TListeInfosHebdomadairesAuditSemainier &listeInfos() const { return FListeInfos; }

    const TAuditTotaux &totauxAnnuels() const { return FTotauxAnnuels; }
    const TAuditTotaux &totauxCourants() const { return FTotauxCourants; }
    const TAuditTotauxHorsContrat &totauxHorsContratAnnuels() const { return FTotauxHorsContratAnnuels; }
    const TAuditTotauxHorsContrat &totauxHorsContratCourants() const { return FTotauxHorsContratCourants; }

private:
    TAuditSemaininer(bool aInternat, int aTempsForfaitNuit);
    // The totals of the weeks of FListeInfos, once they are all there.
    void etablitTotaux(const QDate &aLundiCourant, bool aSemaineTravailleeUniquement);

    bool FInternat;
    int FTempsForfaitNuit;
    TListeInfosHebdomadairesAuditSemainier FListeInfos;
    TAuditTotaux FTotauxAnnuels;
    TAuditTotaux FTotauxCourants;
    TAuditTotauxHorsContrat FTotauxHorsContratAnnuels;
    TAuditTotauxHorsContrat FTotauxHorsContratCourants;
};

} // namespace thrx
