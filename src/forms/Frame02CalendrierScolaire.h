#pragma once
// The school-calendar frame: one school calendar as a year grid (a column per month, a
// row per day) with its holiday periods, special days, start days and last days. It works
// on its own copy of the calendar: a built-in or downloaded calendar is frozen; one made by
// hand is edited through the context menus (rename, add, delete, stretch a period). When
// the year and zone have no calendar yet, one of the companion frames sits over it: the
// download offer, or the five key dates that start a calendar by hand.
//
// The rules (colours, what a menu offers, what a stretch may do, which fixed public
// holidays are added) are plain functions below, tested in tables.
#include "src/classes/RoutinesWeb.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/forms/Frame01TelechargerCalendrierScolaire.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "src/forms/Frame07RecuperationEffectueeCalendrierScolaire.h"
#include "src/widgets/yeargrid/YearGrid.h"

#include "zk/src/classes/TErreur.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFontMetricsF>
#include <QMenu>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QToolButton;

namespace thrx {

class TActionsCollector;
class TCalendrierScolaire;
class TIdentiteEtablissement;
class TOrganisationSemaine;
class TTheme;
struct TCommandLine;

// Item tags: 0 and above, the index of a holiday period.
inline constexpr int TAG_RENTREE_VIE_SCOLAIRE = -10;
inline constexpr int TAG_RENTREE_ENSEIGNANTS = -20;
inline constexpr int TAG_RENTREE_ELEVES = -30;
inline constexpr int TAG_DERNIER_JOUR_VIE_SCOLAIRE = -40;
inline constexpr int TAG_DERNIER_JOUR_CLASSE = -50;
inline constexpr int TAG_JOUR_FERIE = -60;

// Names and titles typed by the user.
inline constexpr int LONGUEUR_MAX_NOM_CALENDRIER = 30;

struct TAffichageCalendrier
{
    bool FAfficherVacances = true;
    bool FAfficherJoursFeries = true;
    bool FAfficherNomsJours = true;
    bool FAfficherNumerosSemaines = true;
    bool FAfficherAujourdhui = false;
    bool FBarrerJoursPasses = true;
    bool FAfficherRentrees = true;
    bool FAfficherSorties = true;
    bool FAfficherNumerosJours = true;
    bool FAfficherAnneeComplete = true;
    bool FAfficherPremierSemestre = true;
};

struct TCouleursCalendrier
{
    QColor FCouleurFondVacances;
    QColor FCouleurFondJourFerie;
    QColor FCouleurFondRentrees;
    QColor FCouleurFondSorties;
    QColor FCouleurFondJourHorsAnnneScolaire;
    QColor FCouleurFondJoursInactifs;
    QColor FCouleurFondAujourdhui;
    QColor FCouleurPoliceJours;
    QColor FCouleurPoliceNumerosJours;
    QColor FCouleurPoliceNumerosSemaines;
    QColor FCouleurLignesJoursBarres;

    static TCouleursCalendrier parDefaut();
};

// The school year shown: its first day, included, to its end, excluded.
struct TAnneeAffichee
{
    QDate FPremierJour;
    QDate FFinExclue;
    bool contient(const QDate &aDate) const { return aDate >= FPremierJour && aDate < FFinExclue; }
};

// Months shown in full-year view: 13 when the first month is not after the last, else 12.
int nombreDeMoisAnneeScolaire(int aPremierMois, int aDernierMois);
// "Septembre 2025".
QString texteEnTeteMois(const QDate &aMois);
// "L", "M", "Me", "J", "V", "S", "D".
QString renvoieJourTresCourt(const QDate &aDate);
// With a calendar: from its "Vie Scolaire" start to its last day of the school year;
// without: twelve months from the first day of the first month.
TAnneeAffichee anneeAffichee(const TCalendrierScolaire *aCalendrier, int aAnnee, int aPremierMois);
// The background of a day cell, by priority: today (when shown), out of the year, holiday,
// public holiday, start day, last day; nothing for the grid's own background.
std::optional<QColor> couleurFondJour(const TCalendrierScolaire *aCalendrier, const QDate &aDate,
                                      const TAffichageCalendrier &aAffichage, const TCouleursCalendrier &aCouleurs,
                                      const TAnneeAffichee &aAnnee, const QDate &aAujourdhui);

// Where a day's cell writes its texts on one line: from the left the day's short name (aNom) and
// its number (aNumero) in the days' font, at the right a Monday's week number (aSemaine) in the
// weeks' font. Each rectangle is as wide as its text, inside the cell, and none overlaps another:
// where the cell is too narrow the name gives way first, then the week number; an empty
// rectangle is a text left out (an empty text is always left out).
struct TTextesJour
{
    QRectF FNom;
    QRectF FNumero;
    QRectF FSemaine;
};
TTextesJour disposeTextesJour(const QRectF &aCellule, const QFontMetricsF &aJours, const QFontMetricsF &aSemaines,
                              const QString &aNom, const QString &aNumero, const QString &aSemaine);

// What the menu of an empty cell offers on aDate.
struct TOffreCellule
{
    bool FMenu = false;      // a menu opens at all
    bool FJourFerie = false; // "Ajouter un jour férié le ..."
    bool FVacances = false;  // "Ajouter une période de vacances à partir du ..."
};
TOffreCellule offreCellule(const TCalendrierScolaire &aCalendrier, const QDate &aDate);

// Whether holiday period aIndice may take the days aPremierJour..aDernierJour: each end
// that changes must be modifiable, something must change, and the new range meets no
// other period, keeps after the pupils' start and before the last class day.
bool retaillageVacancesPermis(const TCalendrierScolaire &aCalendrier, int aIndice, const QDate &aPremierJour,
                              const QDate &aDernierJour);

// The fixed-date public holidays of the months shown (first day of each) that the
// calendar lacks: inside the school year, on a day with no special day of any kind.
std::vector<TJourFerieNational> joursFeriesFixesAAjouter(const TCalendrierScolaire &aCalendrier,
                                                         const std::vector<QDate> &aMois);
// France's public holidays, fixed or following Easter, that fall in the calendar's school weeks and
// that it lacks, in date order: from the supervision start to the last day of the school year, in
// no holiday period, on a day with no special day of any kind; one per day.
std::vector<TJourFerieNational> joursFeriesAAjouter(const TCalendrierScolaire &aCalendrier);

// Builds a calendar of kind tcsManuel from five key dates and a zone, with the one locked
// summer period "Vacances" from the last class day through the last day of the school year.
std::unique_ptr<TCalendrierScolaire>
creeCalendrierCinqDates(const QDate &aRentreeVieScolaire, const QDate &aRentreeEnseignants, const QDate &aRentreeEleves,
                        const QDate &aDernierJourClasse, const QDate &aDernierJourVieScolaire, int aCodeZone);

// A calendar made from its five dates that holds no holidays but its locked summer: the other
// school holidays are still to be added.
bool seulesLesGrandesVacances(const TCalendrierScolaire &aCalendrier);

// A downloaded calendar is kept only when it is the one asked and its key dates are in
// order.
bool calendrierTelechargeAcceptable(const TCalendrierScolaire &aCalendrier, int aAnnee, int aCodeZone);

// What the frame needs beside the calendar.
struct TContexteCalendrier
{
    const TTheme *FTheme = nullptr;
    const TOrganisationSemaine *FOrganisationSemaine = nullptr; // may be null
    bool FAfficherBarreOptionsAffichage = true;
    // The download's request.
    const TIdentiteEtablissement *FIdentiteEtablissement = nullptr;
    bool FConfigurerExplicitementPileSSL = true;
    const TCommandLine *FCommandLine = nullptr;
};

class TFrameCalendrierScolaire : public QWidget
{
    Q_OBJECT
public:
    // On an existing calendar (a copy is made); frozen when built in or downloaded.
    TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte,
                             const TCalendrierScolaire &aCalendrierScolaire);
    // For a school year and a zone title: the built-in calendar when there is one, else the
    // download offer, or the five dates for a school abroad.
    TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte, int aAnneeScolaire,
                             const QString &aGrandeZone, int aPremierMois);
    // Without a calendar at all: the empty grid of the year's months, frozen.
    TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte, int aAnneeScolaire,
                             int aPremierMois);
    ~TFrameCalendrierScolaire() override;

    // Never smaller than the panel shown over the grid (the download, the five dates, the
    // download's result): a dialog too small for it scrolls it into view, it is never cut.
    QSize minimumSizeHint() const override;

    // The working calendar; nullptr while none exists.
    const TCalendrierScolaire *calendrier() const { return FCalendrier.get(); }
    bool gele() const { return FCalendrierGele; }
    // Whether closing now would lose what she entered: dates typed in the five dates, or a calendar
    // made by hand that differs from the one the frame opened with.
    bool saisieAPerdre() const;
    // Freezes the frame whatever the calendar's origin (read-only views).
    void gele(bool aGele);
    const TAffichageCalendrier &affichage() const { return FAffichage; }
    const TCouleursCalendrier &couleurs() const { return FCouleurs; }
    const TAnneeAffichee &annee() const { return FAnneeAffichee; }
    bool aujourdhuiOffert() const { return FAfficherAfficherAujourdhuiEnCouleur; }
    bool retaillageEnCours() const { return FRetaillageItemVacancesEnCours; }

    widgets::YearGrid *grille() const { return calendrierAnnuel; }
    QWidget *barreOptions() const { return pnlBarreOptionsAffichage; }
    QMenu *menuPopup() const { return FPopupMenu; }
    TFrameTelechargerCalendrierScolaire *frameTelechargement() const { return FFrameTelechargerCalendrierScolaire; }
    TFrameInitialiserCalendrierScolaire *frameCinqDates() const { return FFrameInitialiserCalendrierScolaire; }
    TFrameRecuperationEffectueeCalendrierScolaire *frameRecuperation() const
    {
        return FFrameRecuperationEffectueeCalendrierScolaire;
    }

    // Raised when a calendar has just been created (download or five dates).
    std::function<void()> FOnCalendrierCree;
    // Raised each time the grid is filled again from the calendar: after each of its changes.
    std::function<void()> FOnCalendrierRempli;

    // Reads the check boxes into the flags and redraws.
    void rafraichir();
    void remplirPlanning();
    void recentrer();
    void btnPremierSemestreClick();
    void btnDeuxiemeSemestreClick();

    // The companion frames' callbacks.
    void callbackInitialisationCalendrierScolaire();
    void callbackFinTelechargementCalendrierScolaire(bool aReussi, const QString &aNomFichierCalendrier,
                                                     const zk::TErreur &aErreur);
    // Adds joursFeriesAAjouter to a calendar made by hand, each a public holiday she may rename
    // or remove as one she adds herself; again, it adds nothing.
    void ajouteJoursFeriesManquants();

    // The months shown, first day of each.
    std::vector<QDate> moisAffiches() const;

private:
    void initialiseFrame(const TContexteCalendrier &aContexte);
    void renseigneParametresFondamentaux(int aAnnee, int aPremierMois);
    void configurePlanner();
    void creeBarreOptions();
    void synchroniseCasesACocher();
    void ajouteItemVacances(std::vector<widgets::YearGridItem> &aItems, int aIndice) const;
    void ajouteItemJour(std::vector<widgets::YearGridItem> &aItems, const QDate &aDate, const QString &aNom, int aTag,
                        const QColor &aCouleur) const;
    void afficheCinqDates();
    void calendrierCree();

    // Menus.
    void creerMenuPopup(const widgets::YearGridHit &aHit, const QPoint &aPositionGlobale);
    void creerMenuPopupCellule(const QDate &aDate);
    void creerMenuPopupItem(int aItem);
    void creerMenuPopupItemJourFerie(const QDate &aDate);
    void creerMenuPopupItemVacances(int aIndice);
    void ajouteMenuCommun();
    void ajouteMenuOptionsAffichage();
    void ajouteTitreMenu(const QString &aTitre);
    QAction *ajouteAction(QMenu *aMenu, const QString &aTexte, const QString &aIcone, std::function<void()> aCommande);
    void clickModifierOptionAffichage(int aTag);

    // Commands.
    void clickAjouterJourferie();
    void clickAjouterPeriodeVacances();
    void clickRenommerJourferie();
    void clickRenommerPeriodeVacances(int aIndice);
    void clickSupprimerJourFerie(int aIndice);
    void clickSupprimerJoursFeries();
    void clickSupprimerPeriodeVacances(int aIndice);
    void clickSupprimerToutesLesVacances();
    void clickAjouterJoursFeriesClassiques();
    bool saisitNom(QString &aValeur, const QString &aCaption, const QString &aLibelle, const QString &aInitiale);

    // Resize.
    bool calendrierAnnuelBeforeSizeItem(int aItem, const QDate &aPremierJour, const QDate &aDernierJour);
    void calendrierAnnuelAfterSizeItem(int aItem);
    void finRetaillage();

    friend class TDelegueCalendrierScolaire;

    widgets::YearGrid *calendrierAnnuel = nullptr;
    QWidget *pnlBarreOptionsAffichage = nullptr;
    QCheckBox *cbAfficherVacances = nullptr;
    QCheckBox *cbAfficherJoursFeries = nullptr;
    QCheckBox *cbAfficherNomsJours = nullptr;
    QCheckBox *cbAfficherNumerosSemaines = nullptr;
    QCheckBox *cbAfficherAujourdhui = nullptr;
    QCheckBox *cbBarrerJoursPasses = nullptr;
    QCheckBox *cbAfficherRentrees = nullptr;
    QCheckBox *cbAfficherSorties = nullptr;
    QCheckBox *cbAfficherNumerosJours = nullptr;
    QCheckBox *cbAfficherAnneeComplete = nullptr;
    QToolButton *btnPremierSemestre = nullptr;
    QToolButton *btnDeuxiemeSemestre = nullptr;

    const TTheme *FTheme = nullptr;
    std::unique_ptr<TCalendrierScolaire> FCalendrier;
    // The bytes of the calendar the frame opened on; empty when it opened without one.
    QByteArray FOctetsAOuverture;
    const TOrganisationSemaine *FOrganisationSemaine = nullptr;
    bool FRetaillageItemVacancesEnCours = false;
    QPointer<QMenu> FPopupMenu;
    QDate FDateSelectionnee;
    QPointer<TFrameInitialiserCalendrierScolaire> FFrameInitialiserCalendrierScolaire;
    QPointer<TFrameTelechargerCalendrierScolaire> FFrameTelechargerCalendrierScolaire;
    QPointer<TFrameRecuperationEffectueeCalendrierScolaire> FFrameRecuperationEffectueeCalendrierScolaire;
    bool FCalendrierGele = false;
    int FCodeZoneVacancesScolaires = 0;
    const TIdentiteEtablissement *FIdentiteEtablissement = nullptr;
    bool FAfficherAfficherAujourdhuiEnCouleur = false;
    const TCommandLine *FCommandLine = nullptr;
    TCouleursCalendrier FCouleurs;
    TAffichageCalendrier FAffichage;
    int FNombreDeMois = 12;
    int FAnneeScolaire = 0;
    int FPremierMois = 9;
    int FDernierMois = 8;
    TAnneeAffichee FAnneeAffichee;
    bool FAfficherBarreOptionsAffichage = true;
    bool FConfigurerExplicitementPileSSL = true;
    std::unique_ptr<widgets::YearGridDelegate> FDelegue;
};

} // namespace thrx
