#pragma once
// The working-week board: the real school year week by week, generated once from a
// weekly planning over a period, then edited day by day. It holds its display
// configuration, its bars (one list with undo per week) and the exceptional events and
// openings; the week organisation and the calendar are the school year's, lent.
//
// A boarding night runs from the end of its day's range to the start of the next day's.
// When the next day has no range it ends at its own day's opening time; when its own day
// has none it starts at the next day's closing time; with neither, no night is made.
//
// Questions (look-ups, counts, audits) never make a night nor a week's list: a missing
// night bar is a night without AED. Only an edit makes a missing night, and without an
// undo snapshot of its own: the edit takes its snapshot, so one user step is one undo step.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/ConfigurationSemainier.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace thrx {

class IEvenementsProgression;
class TCalendrierScolaire;
class TEquipe;
class TPlanningHebdomadaire;
class TSurveillant;

class TSemainier : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TSemainier)

    // The message of the progress panel during the generation.
    static QString messageGeneration();

    // Empty board: new configuration, no bar, no exceptional bar, nothing attached.
    TSemainier();
    // Generates the board of the school year starting in aAnneeCourante from the planning,
    // for the days aDateDebut..aDateFin (both included). aInterfaceProgression may be null.
    // The team, the calendar, the organisation and the planning must outlive the call only;
    // the calendar and the organisation are attached and must outlive the board.
    TSemainier(IEvenementsProgression *aInterfaceProgression, int aAnneeCourante, const TEquipe &aEquipe,
               const TCalendrierScolaire &aCalendrierScolaire, const TOrganisationSemaine &aOrganisationHebdomadaire,
               const TPlanningHebdomadaire &aPlanningHebdomadaire, const QDate &aDateDebut, const QDate &aDateFin);
    // Reads a board, then attaches the calendar and the organisation.
    TSemainier(zk::IReadFlow &aFlux, const TCalendrierScolaire *aCalendrierScolaire,
               const TOrganisationSemaine *aOrganisationHebdomadaire);
    ~TSemainier() override;
    TSemainier(const TSemainier &) = delete;
    TSemainier &operator=(const TSemainier &) = delete;

    // Header, bar store, exceptional bars, configuration. A read that fails leaves the
    // board as it was. An active Monday outside the board's weeks fails the read.
    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    TConfigurationSemainier &configuration() { return *FConfiguration; }
    const TConfigurationSemainier &configuration() const { return *FConfiguration; }
    TListeBarrettesSemainier &listeBarrettes() { return *FListeBarrettes; }
    const TListeBarrettesSemainier &listeBarrettes() const { return *FListeBarrettes; }
    TListeBarrettesExceptionnelles &listeBarrettesExceptionnelles() { return *FListeBarrettesExceptionnelles; }
    const TListeBarrettesExceptionnelles &listeBarrettesExceptionnelles() const
    {
        return *FListeBarrettesExceptionnelles;
    }
    const TOrganisationSemaine *organisationHebdomadaire() const { return FOrganisationHebdomadaire; }
    const TCalendrierScolaire *calendrierScolaire() const { return FCalendrierScolaire; }
    void attache(const TCalendrierScolaire *aCalendrierScolaire, const TOrganisationSemaine *aOrganisationHebdomadaire);

    // First Monday <= aDate <= last Monday, by whole days.
    bool semaineAffichable(const QDate &aDate) const;
    QDate premierLundi() const;
    QDate dernierLundi() const;
    QDate lundiCourant() const;
    // The configuration's current Monday and the store's active Monday become aDate's.
    void setLundiCourant(const QDate &aDate);
    // Whole weeks from the first to the last Monday.
    int nombreSemainesEffectives() const;

    // The minutes of the night starting on that weekday from the organisation's ranges;
    // nothing when neither that day nor the next has a range (or nothing is attached).
    std::optional<THorairesNuit> horairesNuit(zk::TJours aJour) const;

    // The date's night bar when it has one, nullptr otherwise: never makes it.
    const TBarrette *renvoieBarretteNuitSiExiste(const QDate &aDate) const;
    // For edits: the date's night bar, made (no undo snapshot) when the organisation has a
    // boarding night that weekday and the date has none yet. nullptr when none is to make.
    TBarrette *renvoieBarretteDeNuit(const QDate &aDate);
    // Participants of the current week's boarding nights.
    int renvoieNombreAEDPositionnesSurNuitsSemaine() const;
    int renvoieNombreNuitsCetAEDCetteSemaine(const TSurveillant &aAED, TTypeDecompte aTypeDecompte) const;
    int renvoieNombreNuitsCetAEDCetteSemaine(const QDate &aDate, const TSurveillant &aAED,
                                             TTypeDecompte aTypeDecompte) const;
    bool estUneNuitAvecRemarque(const QDate &aDate, const TSurveillant *aAED, QString &aRemarque) const;
    bool estUneNuitHorsContrat(const QDate &aDate, const TSurveillant &aAED) const;
    // The first absence of that AED that day coming from a night (in its week's list order),
    // nullptr without one.
    const TBarrette *renvoieAbsenceDeNuit(const QDate &aDate, qint64 aIdAED) const;
    bool uneAbsenceDeNuit(const QDate &aDate, const TSurveillant &aAED, bool &aRattrapable, TMotifAbsences &aMotif,
                          QString &aRemarque) const;
    // The same for every AED and day of the active week, read in one pass: the absence by
    // cleAbsenceDeNuit of its day and AED.
    QHash<QPair<qint64, qint64>, const TBarrette *> absencesDeNuitSemaineActive() const;
    static QPair<qint64, qint64> cleAbsenceDeNuit(const QDate &aDate, qint64 aIdAED);
    // False only when the next day opens with an exceptional event the AED takes part in.
    bool disponibleDemainMatin(const QDate &aDate, const TSurveillant &aAED) const;

private:
    void initialiseBarrettes(IEvenementsProgression *aInterfaceProgression, int aAnneeCourante, const TEquipe &aEquipe,
                             const TPlanningHebdomadaire &aPlanningHebdomadaire, const QDate &aDateDebut,
                             const QDate &aDateFin);
    // The organisation has boarding and a night starts on that weekday.
    bool nuitInternat(zk::TJours aJour) const;

    std::unique_ptr<TConfigurationSemainier> FConfiguration;
    const TOrganisationSemaine *FOrganisationHebdomadaire = nullptr;
    const TCalendrierScolaire *FCalendrierScolaire = nullptr;
    std::unique_ptr<TListeBarrettesSemainier> FListeBarrettes;
    std::unique_ptr<TListeBarrettesExceptionnelles> FListeBarrettesExceptionnelles;
};

} // namespace thrx
