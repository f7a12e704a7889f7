#pragma once
// The actions of the weekly-planning view's menus that change day bars or nights: copies
// and moves to other days, bars added next to a bar, the paste, the exchange and the
// replacement of two AED's services, and the night placements and deletions. Each passes
// the modification guard, takes one undo snapshot only once it knows something changes,
// then refreshes and records one journal entry; an action that would change nothing
// records nothing.
#include "src/classes/modele/Enumerations.h"

#include <QString>

#include <optional>

namespace thrx {

class TListeBarrettesPlanningHebdomadaire;
class TMenuInfos;
class TPlageHoraireQuotidienne;
class IVuePlanningHebdomadaire;
class TPlannerPlanningHebdomadaire;

// The questions asked before the exchanges and replacements.
QString questionPermuterServicesSemaine(const QString &aA, const QString &aB);
QString questionPermuterServicesJour(const QString &aB, const QString &aJour, const QString &aA);
QString questionRemplacerServicesSemaine(const QString &aA, const QString &aB);
QString questionRemplacerServicesJour(const QString &aA, const QString &aJour, const QString &aB);

class TActionsPlanningHebdomadaire
{
public:
    explicit TActionsPlanningHebdomadaire(TPlannerPlanningHebdomadaire &aVue);

    // Copies and move; true when something changed.
    bool copierBarrettesJourVersJour(zk::TJours aSource, zk::TJours aCible) const;
    bool copierBarrettesJourVersAutresJours(zk::TJours aSource) const;
    bool copierBarretteVersJour(qint64 aIdBarrette, zk::TJours aCible) const;
    bool copierBarretteVersAutresJours(qint64 aIdBarrette) const;
    bool copierServiceAEDVersJour(qint64 aIdAED, zk::TJours aSource, zk::TJours aCible) const;
    bool copierServiceAEDVersAutresJours(qint64 aIdAED, zk::TJours aSource) const;
    bool deplacerBarretteVersJour(qint64 aIdBarrette, zk::TJours aCible) const;
    // A new bar right after (before) a bar: of the default length, or over all the free time.
    bool ajouterBarretteACote(qint64 aIdBarrette, bool aApres, bool aToutLeTemps) const;
    bool collerBarrette(const TMenuInfos &aInfos) const;
    // aA: the AED whose menu was opened, aB the other one.
    bool permuterServicesSemaine(qint64 aA, qint64 aB) const;
    bool permuterServicesJour(qint64 aA, qint64 aB, zk::TJours aJour) const;
    bool remplacerServicesSemaine(qint64 aA, qint64 aB) const;
    bool remplacerServicesJour(qint64 aA, qint64 aB, zk::TJours aJour) const;
    // The four above: one question, one list operation, one event (aJour: one weekday).
    bool echangerServices(qint64 aA, qint64 aB, std::optional<zk::TJours> aJour, bool aRemplacer) const;

    // Nights.
    // aAEDSigne > 0 places that AED on the night, < 0 takes it off.
    bool positionnerSurNuit(zk::TJours aJour, qint64 aAEDSigne) const;
    bool positionnerSurToutesLesNuits(qint64 aIdAED) const;
    bool permuterNuits(qint64 aA, qint64 aB) const;
    bool supprimerNuitsAED(qint64 aIdAED) const;
    bool supprimerAEDNuit(zk::TJours aJour) const;
    bool supprimerNuitsSaufJour(zk::TJours aJour) const;
    bool supprimerNuitsSaufAED(qint64 aIdAED) const;

    // The free time after and before a bar in its day's range (0 without a range).
    int tempsApres(qint64 aIdBarrette) const;
    int tempsAvant(qint64 aIdBarrette) const;
    // The length of a bar added next to another one: the default length, or nothing when
    // it is not a positive count of minutes.
    int dureeNouvelleBarrette() const;
    // Free minutes from aDebut to the AED's next day bar or the range's end; 0 inside a
    // bar. A start at 0:00 is a start like any other.
    static int tempsLibreDepuis(const TListeBarrettesPlanningHebdomadaire &aListe,
                                const TPlageHoraireQuotidienne &aPlage, qint64 aAED, int aDebut);

private:
    void rafraichir() const;
    void rafraichirNuits() const;
    bool copierVers(zk::TJours aSource, std::optional<qint64> aIdAED, bool aAutresJours, zk::TJours aCible) const;

    TPlannerPlanningHebdomadaire &FVue;
    // The same view, through what it keeps for its menus and actions.
    IVuePlanningHebdomadaire &FInterne;
};

} // namespace thrx
