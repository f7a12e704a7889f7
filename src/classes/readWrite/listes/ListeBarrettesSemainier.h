#pragma once
// The bars of the working-week board: one bar list with its own undo per week, keyed by
// the week's Monday. One week is active (the one the view shows): for it the store keeps
// the identifiers of its bars by kind, in list order, and undo and redo act on its list.
//
// A week's list is created empty the first time an edit names a date of that week, and
// then stays (and is saved). Questions never create it: for them a week without a list
// is a week without bars. Identifiers are unique within one week's list only: a bar is
// named by its identifier and its date.
//
// After changing a week's list directly (renvoieListeBarrettes and the bar list's own
// operations), call rafraichirListeBarrettesSemaineCourante.
//
// Stream: the number of weeks, then for each week in Monday order its Monday and its list
// (multi-undo list format), then the active Monday. No object header. A key that is not a
// Monday, a Monday given twice, a bar that is not a board bar or is dated outside its week,
// or an active Monday that is not a Monday fails the read, which then changes nothing.
#include "src/classes/readWrite/listes/ListeBarrettes.h"

#include "zk/src/Interfaces.h"

#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <utility>

namespace thrx {

// The flags of a board bar and of the look-ups by day; "false" value first (zk/src/Types.h).
enum class TCadeau : bool { non, oui };
enum class THabituelle : bool { non, oui };
enum class TRattrapable : bool { non, oui };
// What an absence replaces: a day bar or a night.
enum class TOrigineAbsence : bool { jour, nuit };
enum class TNuitsAussi : bool { non, oui };
enum class TMatineesNuitVeille : bool { sans, avec };

class TPlageHoraireQuotidienne;
class TSurveillantInfosMinimum;

class TListeBarrettesSemainier
{
public:
    // The undo depth of each week's list.
    static constexpr int TAILLE_MAXI_PILE_UNDO = 10;
    // The active Monday of a new store.
    static QDate lundiParDefaut() { return QDate(1900, 1, 1); }
    // The Monday of aDate's week.
    static QDate lundiDe(const QDate &aDate);

    using TSemaines = std::map<QDate, std::unique_ptr<TListeBarrettes>>;

    TListeBarrettesSemainier();
    explicit TListeBarrettesSemainier(zk::IReadFlow &aFlux);
    ~TListeBarrettesSemainier();
    TListeBarrettesSemainier(const TListeBarrettesSemainier &) = delete;
    TListeBarrettesSemainier &operator=(const TListeBarrettesSemainier &) = delete;

    void Read(zk::IReadFlow &aFlux);
    void Write(zk::IWriteFlow &aFlux) const;

    // The weeks held, by Monday (the lists stay owned by the store).
    const TSemaines &semaines() const { return FBarrettes; }
    int nombreSemaines() const { return static_cast<int>(FBarrettes.size()); }
    // The week's list when it exists, nullptr otherwise: never creates it.
    const TListeBarrettes *trouveListeSemaine(const QDate &aDate) const;
    TListeBarrettes *trouveListeSemaine(const QDate &aDate);
    // The week's list, or an empty list when it has none: for questions over its bars.
    const TListeBarrettes &listeSemaineOuVide(const QDate &aDate) const;

    // The list of aDate's week, created when missing: for edits.
    TListeBarrettes &renvoieListeBarrettes(const QDate &aDate);
    TListeBarrettes &renvoieListeBarrettesSemaineActive();

    QDate lundiActif() const { return FLundiActif; }
    // aDate's Monday becomes active; the identifier lists are rebuilt when it changes.
    void setLundiActif(const QDate &aDate);

    // Additions: snapshot of the date's list when asked; the identifier joins its kind's
    // list when the date lies in the active week. Answer the new bar (owned by the list).
    TBarrette *ajouteBarretteDeJour(qint64 aAEDId, qint64 aContratId, const QDate &aDate, int aHeureDebutEnMinutes,
                                    int aHeureFinEnMinutes, qint64 aPosteId, float aCoefficient, TCadeau aCadeau,
                                    THabituelle aHabituelle, const QString &aRemarque, THorsContrat aHorsContrat,
                                    bool aMiseAJourListeUndo);
    TBarrette *ajouteBarretteDeJour(qint64 aAEDId, qint64 aContratId, int aJour, int aMois, int aAnnee,
                                    int aHeureDebutEnMinutes, int aHeureFinEnMinutes, qint64 aPosteId,
                                    float aCoefficient, TCadeau aCadeau, THabituelle aHabituelle,
                                    const QString &aRemarque, THorsContrat aHorsContrat, bool aMiseAJourListeUndo);
    // A night from aHeureDebutNuitEnMinutes (evening) to aHeureFinNuitLendemainEnMinutes
    // (next morning), no participant.
    TBarrette *ajouteBarretteDeNuit(const QDate &aDate, int aHeureDebutNuitEnMinutes,
                                    int aHeureFinNuitLendemainEnMinutes, float aCoefficient, TCadeau aCadeau,
                                    THabituelle aHabituelle, const QString &aRemarque, bool aMiseAJourListeUndo);
    TBarrette *ajouteBarretteDeNuit(int aJour, int aMois, int aAnnee, int aHeureDebutNuitEnMinutes,
                                    int aHeureFinNuitLendemainEnMinutes, float aCoefficient, TCadeau aCadeau,
                                    THabituelle aHabituelle, const QString &aRemarque, bool aMiseAJourListeUndo);
    TBarrette *ajouteBarretteAbsence(const QDate &aDate, qint64 aAEDId, qint64 aContratId, int aHeureDebutEnMinutes,
                                     int aHeureFinEnMinutes, TMotifAbsences aMotifAbsence, TRattrapable aRattrapable,
                                     TOrigineAbsence aOrigineNuit, qint64 aOriginePosteId,
                                     THorsContrat aOrigineHorsContrat, const QString &aRemarque,
                                     bool aMiseAJourListeUndo);
    TBarrette *ajouteBarretteAbsence(int aJour, int aMois, int aAnnee, qint64 aAEDId, qint64 aContratId,
                                     int aHeureDebutEnMinutes, int aHeureFinEnMinutes, TMotifAbsences aMotifAbsence,
                                     TRattrapable aRattrapable, TOrigineAbsence aOrigineNuit, qint64 aOriginePosteId,
                                     THorsContrat aOrigineHorsContrat, const QString &aRemarque,
                                     bool aMiseAJourListeUndo);

    // Deletes the bar with that identifier from the date's list (snapshot when asked and the
    // bar exists); false when there is none, and then nothing changes.
    bool supprimeBarrette(qint64 aBarretteId, const QDate &aDate, bool aMiseAJourListeUndo);
    // In every week: the AED's day and absence bars go, the AED leaves every night and
    // event, and those left without participant go; one snapshot per week changed (when
    // asked). Answers the number of bars deleted.
    int supprimeToutesLesBarrettes(qint64 aAEDId, bool aMiseAJourListeUndo);

    // The active week.
    TBarrette *renvoieBarretteParId(qint64 aBarretteId) const;
    // By index in the kind's identifier list (index error out of range).
    TBarrette *renvoieBarretteJour(int aIndex) const;
    TBarrette *renvoieBarretteNuit(int aIndex) const;
    TBarrette *renvoieBarretteAbsence(int aIndex) const;
    TBarrette *renvoieBarretteEvenementExceptionnel(int aIndex) const;
    int renvoieNombreBarrettesJour() const { return static_cast<int>(FListeIdentifiantsBarrettesJour.size()); }
    int renvoieNombreBarrettesNuit() const { return static_cast<int>(FListeIdentifiantsBarrettesNuit.size()); }
    int renvoieNombreBarrettesAbsences() const { return static_cast<int>(FListeIdentifiantsBarrettesAbsence.size()); }
    int renvoieNombreBarrettesEvenementsExceptionnels() const
    {
        return static_cast<int>(FListeIdentifiantsBarrettesEvenementExceptionnel.size());
    }
    const zk::TListeIdentifiants &listeIdentifiantsBarrettesJour() const { return FListeIdentifiantsBarrettesJour; }
    const zk::TListeIdentifiants &listeIdentifiantsBarrettesNuit() const { return FListeIdentifiantsBarrettesNuit; }
    const zk::TListeIdentifiants &listeIdentifiantsBarrettesAbsence() const
    {
        return FListeIdentifiantsBarrettesAbsence;
    }
    const zk::TListeIdentifiants &listeIdentifiantsBarrettesEvenementExceptionnel() const
    {
        return FListeIdentifiantsBarrettesEvenementExceptionnel;
    }

    // Any date; none of these creates the date's week.
    // Day bars of that date for that AED and contract.
    int renvoieNombreBarrettesJour(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo) const;
    // The first night bar of that date, nullptr when none.
    const TBarrette *renvoieBarretteDeNuitParDate(const QDate &aDate) const;
    TBarrette *renvoieBarretteDeNuitParDate(const QDate &aDate)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteDeNuitParDate(aDate));
    }
    bool estPositionneSurNuit(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo) const;
    // The AED with a bar that day (nights only when aNuitAussi), then, when
    // aMatineesNuitVeille, those of the night before; no repeats, first appearance first.
    zk::TListeIdentifiants renvoieIdentifiantsAEDBarrettes(const QDate &aDate, TNuitsAussi aNuitAussi,
                                                           TMatineesNuitVeille aMatineesNuitVeille) const;
    bool barretteAujourdhui(qint64 aAEDId, const QDate &aDate, TNuitsAussi aNuitAussi) const;
    // The distinct posts of that date's day bars (of all day bars of all weeks), list order.
    zk::TListeIdentifiants renvoieIdentifiantsPosteBarrettes(const QDate &aDate) const;
    zk::TListeIdentifiants renvoieListeIdentifiantsPostesUtilises() const;
    // The nearest day bar of that AED and contract that day starting strictly after
    // aHoraire (the first of equal distances), nullptr when none.
    const TBarrette *barretteDerriere(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo,
                                      int aHoraire) const;
    TBarrette *barretteDerriere(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo, int aHoraire)
    {
        return const_cast<TBarrette *>(std::as_const(*this).barretteDerriere(aDate, aSurveillantInfo, aHoraire));
    }
    // (start of barretteDerriere, or the range's end when none) - aHoraire.
    int tempsApres(const QDate &aDate, const TPlageHoraireQuotidienne &aPlageHoraire,
                   const TSurveillantInfosMinimum &aSurveillantInfo, int aHoraire) const;
    bool tempsSuffisantApres(const QDate &aDate, const TPlageHoraireQuotidienne &aPlageHoraire,
                             const TSurveillantInfosMinimum &aSurveillantInfo, int aHoraire, int aTempsDemande) const;
    // A day bar of that AED and contract that day, other than the ignored one, starts
    // (ends) strictly between the two minutes.
    bool intersecteBarretteHeureDeDebut(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo,
                                        int aHoraireMin, int aHoraireMax, qint64 aBarretteIdAIgnorer) const;
    bool intersecteBarretteHeureDeFin(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo,
                                      int aHoraireMin, int aHoraireMax, qint64 aBarretteIdAIgnorer) const;
    // No day bar of that AED and contract that day overlaps the span.
    bool plageHoraireDisponible(const QDate &aDate, const TSurveillantInfosMinimum &aSurveillantInfo,
                                int aHeureDebutEnMinutes, int aHeureFinEnMinutes) const;

    // Undo and redo on the active week's list; false when unavailable.
    bool undo();
    bool redo();
    bool undoDisponible() const;
    bool redoDisponible() const;
    // A snapshot of the active week's list now.
    void miseAjourListeUndo();
    // Forgets the undo and redo histories of every week.
    void videHistoriques();
    void rafraichirListeBarrettesSemaineCourante();

private:
    void miseAJourListesAuxiliaires();
    TBarrette *ajoute(const QDate &aDate, std::unique_ptr<TBarrette> aBarrette, bool aMiseAJourListeUndo);
    zk::TListeIdentifiants &listeIdentifiants(const TBarrette &aBarrette);
    TBarrette *barretteParIndice(const zk::TListeIdentifiants &aListe, int aIndex) const;
    bool dansSemaineActive(const QDate &aDate) const;

    TSemaines FBarrettes;
    QDate FLundiActif;
    zk::TListeIdentifiants FListeIdentifiantsBarrettesJour;
    zk::TListeIdentifiants FListeIdentifiantsBarrettesAbsence;
    zk::TListeIdentifiants FListeIdentifiantsBarrettesNuit;
    zk::TListeIdentifiants FListeIdentifiantsBarrettesEvenementExceptionnel;
};

} // namespace thrx
