#pragma once
// The edits of the working-week board that the view's clicks and menus lead to, apart from
// the widget: bar creation over the free time of a cell, absences (from a day bar, a night
// or a whole service) and their cancelling, nights, remarks, the import of a weekly
// planning, and the rules of where exceptional events may stand.
//
// Every edit takes exactly one undo snapshot of the week it changes first and records
// exactly one data action (through the dispatcher when it has an event for it, else in
// the journal); an edit that changes nothing records nothing and takes no snapshot.
// The view refreshes itself afterwards.
#include "src/classes/modele/Enumerations.h"
#include "src/interface/DonneesEditionSemainier.h"
#include "src/planner/base/EnregistrementEdition.h"
#include "src/planner/base/ReglesPlanningHebdomadaire.h"

#include "zk/src/Interfaces.h"
#include "zk/src/Types.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace thrx {

class TActionsCollector;
enum class TCadeau : bool;
class TAnneeScolaire;
class TBarrette;
class TEvenementsDispatcher;
class TOrganisationSemaine;
class TSemainier;
class TSurveillant;

// The free span of a cell [aDebut, aFin) for an AED: the cell itself when free, else the
// free part at one end or between the bars that hold both ends; nothing when none (a
// reversed or empty span is never given).
std::optional<TSpan> rechercheIntervalleLibre(int aDebut, int aFin, const TTestLibre &aLibre);

// An event may stand on that side of a weekday: the day is worked; before opening when it
// opens after 00:00; after closing when it closes before 24:00 and, with a boarding
// school, the weekday has no boarding night.
bool evenementPossible(const TOrganisationSemaine &aOrganisation, zk::TJours aJour, bool aFinDeJournee);
// The tag of an event command: weekday + 1 after closing, -(weekday + 1) before opening;
// and back (nothing for 0 or a value out of the week).
qint64 tagEvenement(zk::TJours aJour, bool aFinDeJournee);
std::optional<std::pair<zk::TJours, bool>> decodeTagEvenement(qint64 aTag);

class TActionsSemainier
{
public:
    // aDispatcher and aCollector may be null (nothing is then recorded).
    TActionsSemainier(TAnneeScolaire &aAnnee, TSemainier &aSemainier, TEvenementsDispatcher *aDispatcher,
                      TActionsCollector *aCollector);

    // The free span of a cell of aAED's column on aDate.
    std::optional<TSpan> intervalleLibre(const TSurveillant &aAED, const QDate &aDate, int aDebutCellule,
                                         int aFinCellule) const;
    // The start and length a new bar gets at a cell: the free span's start, and the default
    // length aDureeParDefaut (-1: none) when shorter than the span or when it fits before
    // the next bar and the closing.
    std::optional<TSpan> tempsLibreCellule(const TSurveillant &aAED, const QDate &aDate, int aDebutCellule,
                                           int aFinCellule, int aDureeParDefaut) const;
    // There is aDuree minutes of free time for aAED after aHoraire, before the closing.
    bool tempsSuffisantApres(const TSurveillant &aAED, const QDate &aDate, int aHoraire, int aDuree) const;
    // The lengths of "Autres durées" at aHoraire.
    std::vector<int> dureesPossibles(const TSurveillant &aAED, const QDate &aDate, int aHoraire) const;
    // A public holiday or a non-working day outside the holidays (the flag of a Shift+click).
    bool cadeauHorsVacances(const QDate &aDate) const;
    bool cadeau(const QDate &aDate) const;
    // The default post when it exists, else the no-post entry.
    qint64 posteParDefaut(qint64 aIdPosteParDefaut) const;

    // The one creation path of a day bar: clipped to the day's opening hours, refused when
    // start >= end after clipping or when the AED or the hours are missing. Answers the
    // bar's id, or nothing.
    std::optional<qint64> ajouterBarretteJour(const QDate &aDate, qint64 aIdAED, qint64 aIdContrat, qint64 aIdPoste,
                                              int aDebut, int aFin, float aCoefficient, TCadeau aCadeau,
                                              const QString &aRemarque, THorsContrat aHorsContrat,
                                              TEnregistrementEdition aEnregistrement);

    // Absences. Each answers whether something changed.
    bool transformerBarretteEnAbsence(TMotifAbsences aMotif, qint64 aIdBarrette,
                                      TEnregistrementEdition aEnregistrement = {});
    bool transformerNuitEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate,
                                  TEnregistrementEdition aEnregistrement = {});
    // Every day bar and the night of the AED that date: one snapshot, one action.
    bool transformerServiceEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate);
    // Back to the bar or night it replaced; false with aMessage when it cannot be done.
    bool annulerAbsence(qint64 aIdAbsence, QString &aMessage);
    bool modifierMotifAbsence(qint64 aIdAbsence, TMotifAbsences aMotif);
    bool basculerRattrapable(qint64 aIdAbsence);

    // The day bars and the night of aIdSource on aDate copied for aIdCible (who does not
    // work that day): one snapshot, one action.
    bool clonerService(const QDate &aDate, qint64 aIdSource, qint64 aIdCible);
    // The AED under contract on aDate, except aIdSauf, who have neither a bar nor a night that day.
    zk::TListeIdentifiants aedQuiNeTravaillentPas(qint64 aIdSauf, const QDate &aDate) const;

    // Nights.
    bool positionnerAEDSurNuit(const QDate &aDate, TPlacementNuit aPlacement, qint64 aIdAED,
                               TEnregistrementEdition aEnregistrement);
    bool basculerNuitHorsContrat(qint64 aIdAED, const QDate &aDate);
    bool modifierRemarqueNuit(const QDate &aDate, qint64 aIdAED, const QString &aRemarque);
    // The item that places aAED on the night of aDate, or takes it off: its caption (short:
    // the weekday and date), marked "(vacances)" on a day that cannot be worked and "(pas de
    // contrat)" outside the AED's contract, checked when placed, enabled when the date is in
    // the contract and the AED is free the next morning.
    struct TItemNuit
    {
        QString texte;
        bool coche = false;
        bool actif = false;
    };
    TItemNuit itemNuit(const TSurveillant &aAED, const QString &aNomAED, const QDate &aDate, bool aCourt) const;
    // The dates of the shown week (from aLundi) whose weekday has a boarding night.
    QList<QDate> datesNuits(const QDate &aLundi) const;
    // The night deletions of the shown week: every AED off one night, off every night but
    // one, one AED off every night, every AED but one off every night. Each: one snapshot
    // and one dispatcher event; false (nothing recorded) when nobody was to remove.
    bool supprimerAEDNuit(const QDate &aDate);
    bool conserverUneNuit(const QDate &aDate);
    bool supprimerNuitsAED(qint64 aIdAED);
    bool conserverNuitsAED(qint64 aIdAED);
    // The placements of the week's nights other than that of aDate.
    int nombreAEDAutresNuits(const QDate &aDate) const;

    // A day bar may go to [aDebut, aFin) of aDate in aIdAED's column: its own AED and date,
    // inside the day's opening hours, at least one minute long, over no other day bar of
    // its AED. A resize is a move that keeps one end.
    bool deplacementPossible(qint64 aIdBarrette, qint64 aIdAED, const QDate &aDate, int aDebut, int aFin) const;

    // Remarks of a day or absence bar (cut to LONGUEUR_MAXI_REMARQUE).
    bool modifierRemarqueBarrette(qint64 aIdBarrette, const QString &aRemarque);
    // Deletes a day or absence bar of the active week; false when the id is no such bar.
    bool supprimerBarrette(qint64 aIdBarrette);

    // The AED of the team with a contract active on aDate (the event dialog's offer).
    zk::TListeIdentifiants aedActifs(const QDate &aDate) const;
    // Before opening: the AED of the previous night when it is a boarding night that
    // exists; nothing otherwise (every active AED then).
    std::optional<zk::TListeIdentifiants> renvoieAEDNuitPrecedente(const QDate &aDate) const;

    // Replaces the board's bars of the chosen dates by the planning's; one snapshot of the
    // active week. True when something changed (deletions count).
    bool importationBarrettes(const TParametresImportation &aParametres);
    // The import's period clamped to the board's weeks.
    std::pair<QDate, QDate> periodeImportation(const QDate &aDebut, const QDate &aFin) const;

private:
    // Removes from the nights of the shown week the placements aRetirer (date, AED id)
    // selects, under one snapshot; the number removed.
    int depositionnerNuits(const std::function<bool(const QDate &, qint64)> &aRetirer);
    bool aedTravailleCeJour(const TSurveillant &aAED, const QDate &aDate) const;
    void collecte(int aCode, const QString &aTexte) const;

    TAnneeScolaire &FAnnee;
    TSemainier &FSemainier;
    TEvenementsDispatcher *FDispatcher;
    TActionsCollector *FCollector;
};

} // namespace thrx
