#pragma once
// The working time of an AED on the working-week board, week by week, from the kernel.
// Each AED is audited on its current contract, with counted times (length x coefficient)
// and no weekday filter. A week the board holds no list for has no bar, a missing night
// bar has no AED; asking creates neither.
#include "src/classes/calculs/RoutinesZX81Noyau.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace thrx {

class TListeBarrettes;
class TParametresMetier;
class TSemainier;
class TSurveillant;

// The week of aDate: day service, non-recoverable absences, openings and events in
// contract; no night, nothing out of contract.
int tempsTravailHebdomadaireSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, const QDate &aDate);
// The same for the board's current Monday.
int tempsTravailSemaineCouranteSemainier(const TSemainier &aSemainier, const TSurveillant &aAED);
// The same plus, with boarding, the AED's nights of the week at the parameters' lump.
int tempsTravailHebdomadaireAvecNuitsSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                               const TParametresMetier &aParametresMetier, const QDate &aDate);
// The previous summed from the board's first Monday up to the week of aDate included.
int tempsTravailCumuleSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                const TParametresMetier &aParametresMetier, const QDate &aDate);
// The previous up to the board's last Monday.
int tempsTravailTotalSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                               const TParametresMetier &aParametresMetier);
// The full result of the week of aDate, every category counted, nights with boarding;
// aInfos.dateSemaine is aDate as given.
void renvoieAuditHebdomadaireSemainier(const TSemainier &aSemainier, const TSurveillant &aAED, bool aInternat,
                                       const QDate &aDate, const TParametresMetier &aParametresMetier,
                                       TInfosHebdomadaireAuditSemainier &aInfos);

// renvoieAuditHebdomadaireSemainier for many AED at once: one pass over each week's bars
// and events for all of them, so auditing the whole team costs about as much as reading
// the board once. The results equal those of the AED one by one.
class TAuditHebdomadaireEquipeSemainier
{
public:
    // The AED (not owned, each listed once) must outlive the object and keep their
    // current contracts.
    TAuditHebdomadaireEquipeSemainier(const TSemainier &aSemainier, std::vector<const TSurveillant *> aListeAED,
                                      bool aInternat, const TParametresMetier &aParametresMetier);

    const std::vector<const TSurveillant *> &listeAED() const { return FListeAED; }
    // aInfos[i] is the week of aDate of listeAED()[i].
    void auditeSemaine(const QDate &aDate, TListeInfosHebdomadairesAuditSemainier &aInfos);

private:
    // Where an audited AED stands, with its current contract: what each bar asks, in one read.
    struct TPlaceAED
    {
        qint64 contrat = -1;
        int indice = -1;
    };
    // The place of the AED in FListeAED; indice -1 when not audited. Once per bar: inline.
    TPlaceAED place(qint64 aAEDId) const
    {
        if (!FDirects)
            return placeTriee(aAEDId);
        if (aAEDId < 0 || aAEDId >= static_cast<qint64>(FPlacesDirectes.size()))
            return {};
        return FPlacesDirectes[static_cast<std::size_t>(aAEDId)];
    }
    int indice(qint64 aAEDId) const { return place(aAEDId).indice; }
    TPlaceAED placeTriee(qint64 aAEDId) const;

    const TSemainier &FSemainier;
    std::vector<const TSurveillant *> FListeAED;
    std::vector<qint64> FContrats;
    bool FInternat;
    int FForfaitNuit;
    // By identifier when the identifiers are small (the usual case), else sorted pairs.
    bool FDirects = true;
    std::vector<TPlaceAED> FPlacesDirectes;
    std::vector<std::pair<qint64, int>> FIndicesTries;
    // Per AED, the week's criteria but for the date and the nights: built once.
    std::vector<TCriteresAuditTempsDeTravail> FCriteres;
    // The exceptional events by date, so that a week reads only its own.
    std::vector<std::pair<QDate, const TBarretteExceptionnelle *>> FEvenements;
    // Scratch per AED, reused from week to week.
    std::vector<TResultatAuditTempsDeTravail> FResultats;
    std::vector<int> FNuitsContrat;
    std::vector<int> FNuitsHorsContrat;
};

// The bars of the week of aDate, or an empty list when the board holds none for it.
const TListeBarrettes &listeBarrettesSemaine(const TSemainier &aSemainier, const QDate &aDate);

} // namespace thrx
