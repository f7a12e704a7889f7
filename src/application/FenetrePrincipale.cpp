/*
 * Builds the main window and decides what fills it: a start-up failure panel, a set-up wizard or
 * the four tabs. miseAJourGUI makes that choice, and miseAJourAffichageOnglets then builds and
 * shows the current tab's panel. FContexte holds the state shared with the helpers for start-up,
 * menus and closing. Panel callbacks change the data, save where needed and go back through
 * miseAJourGUI; since a panel may be running the callback that removes it, such panels are hidden
 * at once and deleted later. The destructor stops the threads, saves, then frees panels before
 * data.
 */
#include "src/application/FenetrePrincipale.h"

#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/MenusFenetrePrincipale.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/PlacementFenetre.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/FichierIllisible.h"
#include "src/classes/copies/OffreDonneesIllisibles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/ClavierPlanner.h"
#include "src/widgets/InfobulleTexte.h"
#include "src/widgets/LibelleCoupe.h"
#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TailleMinimaleALEcran.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace thrx {

namespace {

const QColor COULEUR_FOND(0xF0, 0xF8, 0xFF); // $FFF8F0
const QColor COULEUR_ERREUR(0xE7, 0x4C, 0x3C);

// One minute between two calls of redessineSemainier.
constexpr int PERIODE_INDICATEUR_HORAIRE_MS = 60 * 1000;

// The tabs' captions and images, in the tabs' order.
constexpr std::array<const char *, NOMBRE_ONGLETS> CAPTIONS_ONGLETS = {
    "Planning hebdomadaire [1]", "Semainier de travail [2]", "Tableau de bord des AED [3]",
    "Tableau de bord des postes Vie Scolaire [4]"};
// Image names for iconeProgramme. These arrays, FPages and the values of TOnglet share one index,
// so a tab inserted in one of them must be inserted at the same place in the others.
constexpr std::array<const char *, NOMBRE_ONGLETS> IMAGES_ONGLETS = {
    "01_PLANNING_HEBDOMADAIRE", "02_SEMAINIER_DE_TRAVAIL", "03_TABLEAU_DE_BORD_AED", "04_TABLEAU_DE_BORD_POSTES"};
// The builders of the tabs' panels, in the tabs' order.
constexpr std::array<TPanneauOnglet (*)(QWidget *, const TContextePanneauxOnglets &), NOMBRE_ONGLETS>
    CONSTRUCTEURS_ONGLETS = {&creePanneauPlanningHebdomadaire, &creePanneauSemainier, &creeTableauDeBordAED,
                             &creeTableauDeBordPostes};

// A panel that may be running the routine that got here goes once that has returned.
void libereDiffere(QWidget *aPanneau)
{
    // Null is accepted. The panel disappears from view now and is deleted when control is back in
    // the event loop. Until then a pointer to it is still set, so a caller that may build a
    // replacement at once must clear its own pointer.
    if (aPanneau) {
        aPanneau->hide();
        aPanneau->deleteLater();
    }
}

// Deletes immediately, so it must not be reached from code that the panel itself is running.
// Resetting the whole record also drops the panel's hooks (FAffiche, FRetaille, FTouche and the
// others), which would otherwise outlive the widget.
void libere(TPanneauOnglet &aPanneau)
{
    if (aPanneau.FWidget)
        delete aPanneau.FWidget.data();
    aPanneau = TPanneauOnglet();
}

} // namespace

// --- Creation --------------------------------------------------------------------------

TFormPrincipale::TFormPrincipale(std::unique_ptr<TDemarrage> aDemarrage, QWidget *aParent)
    : QMainWindow(aParent)
{
    // The order of the steps counts: FContexte takes the start-up object first, FFermeture exists
    // before the exception switch can call it, and the tab bar, status labels and FMenus exist
    // before miseAJourGUI, which uses them all.
    ZK_TRACE_ROUTINE("TFormPrincipale.FormCreate");
    zk::Assert(aDemarrage != nullptr, QStringLiteral("TFormPrincipale sans démarrage"));
    FContexte.FDemarrage = std::move(aDemarrage);
    FContexte.FConfirmation = [](const QString &aTexte) { return zk::demandeConfirmation(aTexte); };
    FFermeture = std::make_unique<TFermetureFenetrePrincipale>(*this, FContexte);
    // The crash switch: a failure that reaches a guard stops the run, its work kept.
    if (FContexte.commandLine().NoEurekaLog)
        fixeArretSurException([this](const QString &aMessage, const QString &aClasse) {
            // The handler captures this window, so the destructor removes it under the same
            // condition.
            FFermeture->arretSurException(aMessage, aClasse);
        });
    FContexte.FPenseBete.FDateHeureDemarrage = zk::enTDateTime(zk::THorloge::maintenant());
    ZK_TRACE(u"Date et heure de démarrage", zk::THorloge::maintenant().toString(Qt::ISODate));
    FDemarrageFenetre = std::make_unique<TDemarrageFenetrePrincipale>(*this, FContexte);

    creeInterface();
    FMenus = std::make_unique<TMenusFenetrePrincipale>(*this, FContexte, *menuBar());
    // Down to 600 x 400, within a smaller screen's work area with the window manager's frame.
    zk::borneTailleMinimaleALEcran(*this, QSize(600, 400));
    setWindowTitle(
        visionneuse()
            ? QStringLiteral("%1 [Mode consultation des données]").arg(QString::fromLatin1(zk::buildinfo::nomProgramme))
            : QString::fromLatin1(zk::buildinfo::nomProgramme));

    // FormShow: the data, then what shows them.
    if (!FDemarrageFenetre->ouvreDonnees())
        return;
    // Reached only when ouvreDonnees accepted the start; a refused one leaves the window without
    // panels or placement. The tab setting is clamped to the tabs that exist: a stored 7 gives
    // index 3, a stored -1 gives 0.
    std::optional<TOnglet> ongletDemarrage = TOnglet::planningHebdomadaire;
    if (const TDonneesProgramme *d = donnees())
        ongletDemarrage = static_cast<TOnglet>(
            std::clamp(d->parametresApplication().demarrage()->indiceOngletsAuDemarrage(), 0, NOMBRE_ONGLETS - 1));
    // No progress panel here, as the window itself is not shown until the constructor has
    // returned.
    miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Lancement en cours ..."), ongletDemarrage);
    FMenus->miseAJourSousMenuAnneesScolaires();
    lectureFichierIni();
    FMenus->configure();
    // Installed on the application, so eventFilter sees the events of other windows too and has to
    // sort them out.
    qApp->installEventFilter(this);
}

// The centre holds the tab bar and a stack of pages. The stack's first page, FPnlAffichage,
// receives the wizards, failure panels, progress panel and board-creation panel; after it comes
// one empty page per tab, filled by construitPanneauOnglet when needed.
void TFormPrincipale::creeInterface()
{
    setObjectName(QStringLiteral("FormPrincipale"));
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("pnlCentre"));
    QPalette palette = centre->palette();
    palette.setColor(QPalette::Window, COULEUR_FOND);
    centre->setPalette(palette);
    centre->setAutoFillBackground(true);
    // The tab set on one side of the pages: the layout's direction follows the setting.
    FDispositionCentre = new QBoxLayout(QBoxLayout::TopToBottom, centre);
    FDispositionCentre->setContentsMargins(0, 0, 0, 0);
    FDispositionCentre->setSpacing(0);

    FOnglets = new widgets::TBarreOnglets(centre);
    FOnglets->setObjectName(QStringLiteral("Onglets"));
    // Clicking a tab leaves the keyboard focus where it was. The tabs are reached from the
    // keyboard through toucheFenetre.
    FOnglets->setFocusPolicy(Qt::NoFocus);
    FOnglets->setExpanding(false);
    FOnglets->setDocumentMode(true);
    for (std::size_t i = 0; i < CAPTIONS_ONGLETS.size(); ++i)
        FOnglets->addTab(iconeProgramme(QString::fromLatin1(IMAGES_ONGLETS[i])),
                         QString::fromUtf8(CAPTIONS_ONGLETS[i]));
    FOnglets->setIconSize(QSize(24, 24));
    // Hidden until miseAJourAffichageOnglets finds that the data allow the tabs.
    FOnglets->setVisible(false);
    // Connected after the tabs are added: QTabBar makes the first tab added current and signals
    // it, which would run changementOnglet before the pages and status labels exist.
    connect(FOnglets, &QTabBar::currentChanged, this, [this](int aIndex) {
        executeAvecGarde("TFormPrincipale.OngletsChangeTab", [&] { changementOnglet(aIndex); });
    });
    FDispositionCentre->addWidget(FOnglets);

    FPile = new QStackedWidget(centre);
    FPile->setObjectName(QStringLiteral("pileOnglets"));
    FPnlAffichage = new QWidget(FPile);
    FPnlAffichage->setObjectName(QStringLiteral("pnlAffichage"));
    FPile->addWidget(FPnlAffichage);
    for (int i = 0; i < NOMBRE_ONGLETS; ++i) {
        auto *page = new QWidget(FPile);
        page->setObjectName(QStringLiteral("pageOnglet%1").arg(i));
        auto *disposition = new QVBoxLayout(page);
        disposition->setContentsMargins(0, 0, 0, 0);
        FPile->addWidget(page);
        // Kept by tab index, which spares the callers the offset of one that FPnlAffichage causes
        // in the stack.
        FPages[static_cast<std::size_t>(i)] = page;
    }
    FDispositionCentre->addWidget(FPile, 1);
    setCentralWidget(centre);
    creeBarreStatut();

    FMinuterieSemainier = new QTimer(this);
    FMinuterieSemainier->setInterval(PERIODE_INDICATEUR_HORAIRE_MS);
    connect(FMinuterieSemainier, &QTimer::timeout, this,
            [this] { executeAvecGarde("TFormPrincipale.ApplicationEventsIdle", [this] { redessineSemainier(); }); });
    // Runs for the window's whole life. redessineSemainier does nothing while the board is not on
    // screen, so the timer need not be stopped and started with the tabs.
    FMinuterieSemainier->start();
}

// Creates the numbered labels, whose positions must match the entries that contenuBarreStatut
// returns, then the failure marks. The marks are permanent widgets: they stand at the right and a
// temporary status message does not cover them.
void TFormPrincipale::creeBarreStatut()
{
    statusBar()->setObjectName(QStringLiteral("statusbar"));
    for (int i = 0; i < NOMBRE_PANNEAUX_BARRE_STATUT; ++i) {
        // The long texts (school, académie, planning, view, week) shorten with « … » on a narrow
        // window rather than be cut at its edge; the year and the counts stay whole.
        const bool texteLong = i == 1 || i == 2 || i == 4 || i == 7 || i == 8;
        QLabel *label = texteLong ? new widgets::TLibelleCoupe(statusBar()) : new QLabel(statusBar());
        label->setObjectName(QStringLiteral("panneauStatut%1").arg(i));
        label->setTextFormat(Qt::PlainText); // the school's name, a planning's title: shown as written
        if (i == 0)
            label->setFixedWidth(30);
        if (i == 0 || i == 1 || i == 2 || i == 3 || i == 5)
            label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(6, 0, 6, 0);
        // Panel 8 alone has a stretch factor, so it takes the width that the others leave.
        if (i == 8)
            statusBar()->addWidget(label, 1);
        else
            statusBar()->addWidget(label);
        FPanneauxStatut[static_cast<std::size_t>(i)] = label;
    }
    // The failures that the run keeps telling until they end.
    const auto panneauEchec = [this](QLabel *aPanneau, const QString &aNom) {
        aPanneau->setObjectName(aNom);
        aPanneau->setTextFormat(Qt::PlainText);
        aPanneau->setContentsMargins(6, 0, 6, 0);
        // White bold on the error colour, from the palette: a style sheet would give the label a
        // style of its own to build at every start, for a panel seldom shown.
        QPalette couleurs = aPanneau->palette();
        couleurs.setColor(QPalette::Window, COULEUR_ERREUR);
        couleurs.setColor(QPalette::WindowText, Qt::white);
        aPanneau->setPalette(couleurs);
        aPanneau->setAutoFillBackground(true);
        QFont gras = aPanneau->font();
        gras.setBold(true);
        aPanneau->setFont(gras);
        statusBar()->addPermanentWidget(aPanneau);
        aPanneau->setVisible(false);
        return aPanneau;
    };
    // For marks whose text is fixed: the label gets it here, and showing the mark later is enough.
    // FPanneauSauvegardeEnEchec is made apart because its text depends on the failure and has a
    // short form.
    const auto marque = [this, &panneauEchec](const QString &aTexte, const QString &aNom) {
        return panneauEchec(new QLabel(aTexte, statusBar()), aNom);
    };
    FPanneauSauvegardeAutomatique =
        marque(QStringLiteral("Sauvegarde automatique en échec"), QStringLiteral("panneauSauvegardeAutomatique"));
    FPanneauSauvegardeDemarrage =
        marque(QStringLiteral("Sauvegarde de démarrage en échec"), QStringLiteral("panneauSauvegardeDemarrage"));
    // What she can do after a failed save: a long text, its first words where it does not fit.
    FPanneauSauvegardeEnEchec = new widgets::TLibelleCoupe(statusBar());
    panneauEchec(FPanneauSauvegardeEnEchec, QStringLiteral("panneauSauvegardeEnEchec"));
    FPanneauSuiviSession = marque(QStringLiteral("Modifications non suivies"), QStringLiteral("panneauSuiviSession"));
    FPanneauJournalActions =
        marque(QStringLiteral("Journal des actions non écrit"), QStringLiteral("panneauJournalActions"));
    FPanneauNotesPersonnelles =
        marque(QStringLiteral("Notes personnelles non écrites"), QStringLiteral("panneauNotesPersonnelles"));
    // Shown by miseAJourStatusBar once there is something to put in it.
    statusBar()->setVisible(false);
}

// Asks the menus first, then looks among the window's descendants for an action of that object
// name. Null when neither has one, and FMenus may still be null when this is called.
QAction *TFormPrincipale::action(const QString &aNom) const
{
    if (QAction *a = FMenus ? FMenus->action(aNom) : nullptr)
        return a;
    return findChild<QAction *>(aNom);
}

QString TFormPrincipale::nomFichierIni() const
{
    return renvoieNomFichierIni(emplacements());
}

// QTabBar answers -1 when it has no current tab, hence the range test before the cast.
std::optional<TOnglet> TFormPrincipale::ongletCourant() const
{
    const int indice = FOnglets->currentIndex();
    if (indice < 0 || indice >= NOMBRE_ONGLETS)
        return std::nullopt;
    return static_cast<TOnglet>(indice);
}

// Redirects the questions of the window, of the closing and of the data to one function. The last
// two go through FContexte.confirme rather than hold a copy, so they follow a later replacement as
// well.
void TFormPrincipale::setConfirmation(TContexteFenetrePrincipale::TConfirmation aConfirmation)
{
    FContexte.FConfirmation = std::move(aConfirmation);
    FFermeture->setConfirmationAvecCase([this](const QString &aTexte, const QString &, bool &aCochee) {
        // The closing's question comes with a check box, which the replacement function cannot
        // show: it is answered as unticked.
        aCochee = false;
        return FContexte.confirme(aTexte);
    });
    if (TDonneesProgramme *d = donnees())
        d->fixeConfirmation([this](const QString &aTexte) { return FContexte.confirme(aTexte); });
}

// --- What fills the window --------------------------------------------------------------

void TFormPrincipale::montrePnlAffichage()
{
    // Brings up the page shared by the panels that are not tabs. Several may be its children at
    // once, so a caller also shows or hides the panel concerned.
    FPile->setCurrentWidget(FPnlAffichage);
}

void TFormPrincipale::affichePage(QWidget *aPage)
{
    FPile->setCurrentWidget(aPage);
}

// To be called after any change that may alter what the window shows. It tries in turn the failure
// panels, the new-year wizard and the first set-up, and falls back on the tabs when none of them
// claims the window. An empty aOnglet keeps the current tab; otherwise that tab is selected,
// without a journal entry, if the tabs can be shown.
void TFormPrincipale::miseAJourGUI(TAffichageProgression aProgression, const QString &aMessageAttente,
                                   std::optional<TOnglet> aOnglet)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.miseAJourGUI");
    if (!miseAJourPanneauErreurDemarrage()) {
        const bool progression = aProgression == TAffichageProgression::avec;
        // Behind a progress panel, the panels are made hidden.
        const TVisibilite visibilite = progression ? TVisibilite::masque : TVisibilite::visible;
        // Five steps for the five calls of I_avancementProgression below. Those calls do nothing
        // when there is no progress panel, so they need no test of their own. A step added or
        // removed must change this number too.
        if (progression)
            I_initialiseProgression(5, aMessageAttente);
        const bool nouvelleAnnee = miseAJourPanneauNouvelleAnneeScolaire();
        I_avancementProgression();
        // Not even evaluated while a new year is being created, so the first set-up cannot show a
        // panel over that wizard.
        const bool assistant = !nouvelleAnnee && miseAJourPanneauAssistantDemarrage(visibilite);
        const bool onglets = !nouvelleAnnee && !assistant;
        I_avancementProgression();
        if (onglets)
            miseAJourEtatPlanningHebdomadaire(visibilite);
        I_avancementProgression();
        // The board and the dashboards are built when their tab first shows (the first frame
        // comes sooner); the board-creation panel is cheap and answers the planning events.
        const TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
        if (onglets && annee && !annee->semainierCree())
            miseAJourEtatPanneauCreerSemainier(visibilite);
        I_avancementProgression();
        I_avancementProgression();
        // The progress panel goes, and the tabs and menus are enabled again, before the steps that
        // follow the interface.
        if (progression)
            I_termineProgression();
        FDemarrageFenetre->etapesApresInterface();
    }
    // Done in the failure case too, where it hides the tabs. In the normal case it also shows the
    // current tab's panel, which may have been built hidden behind the progress.
    miseAJourAffichageOnglets(aOnglet);
    miseAJourStatusBar();
    // The menu bar shows « Année scolaire » as soon as a year is there, not at the next menu opened.
    FMenus->mettreAJour();
}

// The planning and board panels need a school year, a completed set-up, and the message that
// follows the set-up dismissed.
bool TFormPrincipale::preconditionsPanneaux() const
{
    const TDonneesProgramme *d = FContexte.FDonnees.get();
    if (!d || !d->anneeScolaire())
        return false;
    const TAssistantDemarrage *assistant = d->assistantDemarrage();
    return assistant && assistant->valide() && !FContexte.messageApresAssistantAffiche();
}

// Gathers what a tab's builder needs. It is made afresh for each panel, so the data and dispatcher
// pointers are those of the moment. They are raw pointers: the panels must be freed before the
// data, as the destructor does. FMenus must exist, since two openers are taken from it right here.
TContextePanneauxOnglets TFormPrincipale::contextePanneaux()
{
    TContextePanneauxOnglets c;
    c.FFenetre = this;
    c.FDonnees = donnees();
    c.FDispatcher = dispatcher();
    c.FCommandLine = &FContexte.commandLine();
    c.FVisionneuse = visionneuse();
    c.FCallbackChangementAffichage = [this] { miseAJourStatusBar(); };
    c.FCallbackSuppressionSemainier = [this] { callbackSuppressionSemainier(); };
    c.FCallbackRepartition = [this](bool aHorizontale) { callbackRepartition(aHorizontale); };
    c.FCallbackConfiguration = [this](int aTag) { FMenus->ouvreConfiguration(aTag); };
    c.FCallbackRaccourcisClavier = [this](int aEcran) { FMenus->ouvreRaccourcisClavier(aEcran); };
    c.FOuvreMotDePasse = FMenus->ouvreurMotDePasse();
    c.FOuvreConseils = FMenus->ouvreurConseils();
    return c;
}

// Returns the member itself, so the caller can fill or reset it. The dashboard of posts is
// answered after the switch, which gives the function a result on every path.
TPanneauOnglet &TFormPrincipale::panneauOnglet(TOnglet aOnglet)
{
    switch (aOnglet) {
    case TOnglet::planningHebdomadaire:
        return FPanneauPlanningHebdomadaire;
    case TOnglet::semainier:
        return FPanneauSemainier;
    case TOnglet::tableauDeBordAED:
        return FTableauDeBordAED;
    case TOnglet::tableauDeBordPostes:
        break;
    }
    return FTableauDeBordPostes;
}

// Builds a tab's panel once: a second call finds it and leaves it untouched, its visibility
// included. This lets miseAJourAffichageOnglets call it at each change of tab.
void TFormPrincipale::construitPanneauOnglet(TOnglet aOnglet, TVisibilite aVisibilite)
{
    TPanneauOnglet &panneau = panneauOnglet(aOnglet);
    if (panneau.existe())
        return;
    const auto indice = static_cast<std::size_t>(indiceOnglet(aOnglet));
    QWidget *page = FPages[indice];
    panneau = CONSTRUCTEURS_ONGLETS[indice](page, contextePanneaux());
    // A builder may give no panel. The tab's page then stays empty, and the next call tries again.
    if (!panneau.existe())
        return;
    page->layout()->addWidget(panneau.FWidget);
    const bool visible = aVisibilite == TVisibilite::visible;
    // A panel with its own way of being shown goes through FAffiche; for the others the widget's
    // visibility is enough.
    if (panneau.FAffiche)
        panneau.FAffiche(visible);
    else
        panneau.FWidget->setVisible(visible);
}

void TFormPrincipale::miseAJourEtatPlanningHebdomadaire(TVisibilite aVisibilite)
{
    if (preconditionsPanneaux())
        construitPanneauOnglet(TOnglet::planningHebdomadaire, aVisibilite);
}

// Prepares what the second tab shows in either state of the year. Without a board it builds the
// creation panel; with one it discards that panel and builds the board's. Nothing is done before
// the planning panel exists.
void TFormPrincipale::miseAJourEtatPanneauCreerSemainier(TVisibilite aVisibilite)
{
    if (!preconditionsPanneaux() || !FPanneauPlanningHebdomadaire.existe())
        return;
    TAnneeScolaire *annee = donnees()->anneeScolaire();
    if (!annee->semainierCree()) {
        if (!FPanneauCreerSemainier)
            FPanneauCreerSemainier = new TFrameCreerSemainier(
                FPnlAffichage, *annee,
                [this](qint64 aId, QDate aDebut, QDate aFin) { callbackCreationSemainier(aId, aDebut, aFin); },
                aVisibilite == TVisibilite::visible);
        // Renewed at each call, not just at creation, so that an existing panel also follows the
        // current mode. Someone who only consults the data sees it disabled.
        FPanneauCreerSemainier->setConfirmation([this](const QString &aTexte) { return FContexte.confirme(aTexte); });
        FPanneauCreerSemainier->setEnabled(!visionneuse());
        return;
    }
    libereDiffere(FPanneauCreerSemainier);
    construitPanneauOnglet(TOnglet::semainier, aVisibilite);
}

// The dashboards ask for less than the planning and the board: data and a school year suffice
// here, the state of the set-up being checked by miseAJourAffichageOnglets.
void TFormPrincipale::miseAJourEtatTableauDeBord(TOnglet aOnglet, TVisibilite aVisibilite)
{
    if (donnees() && donnees()->anneeScolaire())
        construitPanneauOnglet(aOnglet, aVisibilite);
}

// Empties the window before another year is shown, and at the end. Wizards, failure panels and the
// board-creation panel may be running the callback that leads here, so their deletion waits; their
// pointers are cleared at once so that fresh ones can be built. The four tab panels, which hold
// pointers to the data, are deleted immediately.
void TFormPrincipale::libereMemoireGUI()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.libereMemoireGUI");
    for (QPointer<TPanelAssistantDemarrage> *p : {&FPanneauCreationAnneeScolaire, &FPanneauAssistantDemarrage}) {
        libereDiffere(*p);
        *p = nullptr;
    }
    libereDiffere(FPanneauErreurDemarrage);
    FPanneauErreurDemarrage = nullptr;
    libereDiffere(FPanneauFichierIntrouvable);
    FPanneauFichierIntrouvable = nullptr;
    libereDiffere(FPanneauLienAutreCompte);
    FPanneauLienAutreCompte = nullptr;
    libereDiffere(FPanneauIdentite);
    FPanneauIdentite = nullptr;
    libereDiffere(FPanneauApresAssistantDemarrage);
    FPanneauApresAssistantDemarrage = nullptr;
    libereDiffere(FPanneauConsultationSansAnnee);
    FPanneauConsultationSansAnnee = nullptr;
    libere(FPanneauPlanningHebdomadaire);
    libere(FPanneauSemainier);
    libereDiffere(FPanneauCreerSemainier);
    FPanneauCreerSemainier = nullptr;
    libere(FTableauDeBordPostes);
    libere(FTableauDeBordAED);
}

// Returns true when a failure panel fills the window, in which case miseAJourGUI builds nothing
// else. The causes are tried in order: a link that leads to another account's file, a link whose
// target is absent, then an unreadable file. In normal mode it hides what an earlier failure left
// and returns false.
bool TFormPrincipale::miseAJourPanneauErreurDemarrage()
{
    if (FContexte.modeNormal()) {
        for (QWidget *panneau : {static_cast<QWidget *>(FPanneauErreurDemarrage.data()),
                                 static_cast<QWidget *>(FPanneauFichierIntrouvable.data()),
                                 static_cast<QWidget *>(FPanneauLienAutreCompte.data())})
            if (panneau)
                panneau->hide();
        return false;
    }
    const TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    if (p.FLienAutreCompte) {
        if (!FPanneauLienAutreCompte) {
            TPanelLienDonneesAutreCompte::TActions actions;
            // Retrying restarts the program instead of reading the file again in this run.
            actions.reessayer = [this] { FFermeture->redemarreApresRemplacement(); };
            actions.quitter = [this] { close(); };
            // Restoring and starting a new year both write, so they are not offered in
            // consultation mode; their functions stay empty.
            if (!visionneuse()) {
                actions.restaurer = [this] { FMenus->ouvreRestaurationFichierDonnees(); };
                actions.nouvelleAnnee = [this] { callbackNouvelleAnneeALaPlaceDuLien(); };
            }
            FPanneauLienAutreCompte = new TPanelLienDonneesAutreCompte(FPnlAffichage, FContexte.nomFichierDonnees(),
                                                                       *p.FLienAutreCompte, std::move(actions));
        }
        FPanneauLienAutreCompte->show();
        montrePnlAffichage();
        // Neither link case has loaded data, so closing has nothing to ask about.
        FContexte.FPenseBete.FForcerFermetureProgramme = true;
        return true;
    }
    if (!p.FLienSansCible.isEmpty()) {
        if (!FPanneauFichierIntrouvable) {
            TPanelFichierDonneesIntrouvable::TActions actions;
            actions.reessayer = [this] { FFermeture->redemarreApresRemplacement(); };
            actions.quitter = [this] { close(); };
            // Same rule as for the other link: starting a year would create a file, so the action
            // stays empty in consultation mode.
            if (!visionneuse())
                actions.nouvelleAnnee = [this] { callbackNouvelleAnneeALEmplacementDuLien(); };
            FPanneauFichierIntrouvable =
                new TPanelFichierDonneesIntrouvable(FPnlAffichage, p.FLienSansCible, std::move(actions));
        }
        FPanneauFichierIntrouvable->show();
        montrePnlAffichage();
        FContexte.FPenseBete.FForcerFermetureProgramme = true;
        return true;
    }
    if (!FPanneauErreurDemarrage) {
        // A file of hers that only lacks her read permission is intact: the way back is offered.
        std::function<void()> retablir;
        // Offered only if three things hold: the run may write, the recorded cause is a refused
        // read, and the permission can be given back. Otherwise the function stays empty.
        if (!visionneuse() && p.FCauseIllisible == TCauseIllisible::lectureRefusee &&
            lectureRetablissable(FContexte.nomFichierDonnees()))
            retablir = [this] { callbackRetablirLectureFichierDonnees(); };
        // The newest whole years, whoever wrote them: each named, with its writer and the way to
        // restore it.
        std::vector<TCopieEntierePanneau> copies;
        for (std::size_t i = 0; i < p.FCopiesEntieres.size(); ++i) {
            const TSauvegardePlusRecente &copie = p.FCopiesEntieres[i];
            std::function<void()> restaurer;
            if (!visionneuse())
                restaurer = [this, i] { callbackRestaurerCopieEntiere(i); };
            copies.push_back({texteCopieEntiere(copie), ecrivainCopie(copie.FAuteur), std::move(restaurer)});
        }
        // Built once from the causes found at the start; later calls show the same panel again.
        // The callback's boolean is ignored.
        FPanneauErreurDemarrage = new TPanelErreurDemarrage(
            FPnlAffichage, [this] { FMenus->ouvreRestaurationFichierDonnees(); },
            [this](bool) { callbackEffacementFichierDonnees(); }, p.FFormatNonPrisEnCharge,
            p.FCauseIllisible ? texteCauseIllisible(*p.FCauseIllisible) : QString(), std::move(retablir),
            std::move(copies));
    }
    FPanneauErreurDemarrage->show();
    montrePnlAffichage();
    // Nothing to save, nothing to ask when closing.
    FContexte.FPenseBete.FForcerFermetureProgramme = true;
    return true;
}

// The array index is the step number minus one: 4 opens the posts, 5 the team. The openers fetch
// the data when they run, so they need donnees() to be set at that moment, not when the wizard
// panel is built.
TPanelAssistantDemarrage::TOuvreursEtapes TFormPrincipale::ouvreursEtapes(TAssistant aAssistant)
{
    const bool nouvelleAnnee = aAssistant == TAssistant::nouvelleAnnee;
    // Steps 1 to 4 open the panel's own screens; 5 (posts) and 6 (team) are given here.
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreurs;
    ouvreurs[4] = [this, nouvelleAnnee](TAssistantDemarrage &a) {
        TDonneesProgramme &d = *donnees();
        // For a new year, the posts of the active year are handed to the screen as well. For a
        // first year there are none, and null is passed; an empty list of known titles is passed
        // as null in the same way.
        const TAnneeScolaire *active = nouvelleAnnee ? std::as_const(d).anneeScolaire() : nullptr;
        const QStringList tous = d.renvoieTousLesIntitulesPostes();
        return afficheEcran09CreerPostesVieScolaire(
            this, &d.theme(), *dispatcher(), d.actionsCollector(), a, active ? &active->listeDesPostes() : nullptr,
            tous.isEmpty() ? nullptr : &tous, &FContexte.commandLine(),
            d.parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
    };
    ouvreurs[5] = [this, nouvelleAnnee](TAssistantDemarrage &a) {
        TDonneesProgramme &d = *donnees();
        return afficheEcran10CreerEquipe(this, &d.theme(), *dispatcher(), d.actionsCollector(), a, nouvelleAnnee,
                                         &d.informationsReserve(), &FContexte.commandLine());
    };
    return ouvreurs;
}

// Returns true while the wizard of a new year holds the window. The panel is kept from one call to
// the next, so a refresh of the interface does not restart what is being filled in. Once the
// wizard is no longer wanted the panel is hidden, and libereMemoireGUI frees it.
bool TFormPrincipale::miseAJourPanneauNouvelleAnneeScolaire()
{
    TDonneesProgramme *d = donnees();
    if (FContexte.creationAnneeScolaireAffichee() && d->assistantNouvelleAnneeScolaire()) {
        if (!FPanneauCreationAnneeScolaire) {
            FPanneauCreationAnneeScolaire = new TPanelAssistantDemarrage(
                FPnlAffichage, this, *dispatcher(), d->actionsCollector(), *d, &FContexte.commandLine(),
                ouvreursEtapes(TAssistant::nouvelleAnnee), [this] { callbackValidationCreationNouvelleAnneeScolaire(); },
                [this] { callbackAbandonCreationNouvelleAnneeScolaire(); });
        }
        FPanneauCreationAnneeScolaire->show();
        montrePnlAffichage();
        return true;
    }
    if (FPanneauCreationAnneeScolaire)
        FPanneauCreationAnneeScolaire->hide();
    return false;
}

// Walks through the stages of a first set-up and returns true while one of them holds the window:
// identity of the school, wizard, then the message after it. A stage discards or hides the panel
// of the one before. False means that the tabs may be shown, or that there are no data at all.
bool TFormPrincipale::miseAJourPanneauAssistantDemarrage(TVisibilite aVisibilite)
{
    TDonneesProgramme *d = donnees();
    if (!d)
        return false;
    TAssistantDemarrage *assistant = d->assistantDemarrage();
    if (visionneuse() && (!assistant || !assistant->valide())) {
        // A viewer can neither fill in the set-up nor save it: it says there is no year yet.
        if (!FPanneauConsultationSansAnnee)
            FPanneauConsultationSansAnnee = new TPanelConsultationSansAnneeScolaire(
                FPnlAffichage, tenantDonnees(*FContexte.FDemarrage), [this] { FDemarrageFenetre->rechargeDonnees(); });
        FPanneauConsultationSansAnnee->show();
        montrePnlAffichage();
        return true;
    }
    // The data may have been reloaded since and now hold a year, so the notice for an absent year
    // goes.
    libereDiffere(FPanneauConsultationSansAnnee);
    if (!assistant) {
        // A new data file: the school's identity comes first, then the wizard.
        if (!FPanneauIdentite)
            FPanneauIdentite =
                new TPanelIdentiteEtablissement(FPnlAffichage, [this](const TIdentiteEtablissement &aIdentite) {
                    callbackValidationIdentite(aIdentite);
                });
        FPanneauIdentite->show();
        montrePnlAffichage();
        return true;
    }
    libereDiffere(FPanneauIdentite);
    if (!assistant->valide()) {
        // Kept while the wizard is not valid, so refreshes in between find the same panel.
        // callbackValidationAssistantDemarrage is what removes it.
        if (!FPanneauAssistantDemarrage)
            FPanneauAssistantDemarrage = new TPanelAssistantDemarrage(
                FPnlAffichage, this, *dispatcher(), d->actionsCollector(), *d, &FContexte.commandLine(),
                ouvreursEtapes(TAssistant::premiereAnnee), [this] { callbackValidationAssistantDemarrage(); });
        FPanneauAssistantDemarrage->show();
        montrePnlAffichage();
        return true;
    }
    if (FPanneauAssistantDemarrage)
        FPanneauAssistantDemarrage->hide();
    if (!FContexte.messageApresAssistantAffiche()) {
        if (FPanneauApresAssistantDemarrage)
            FPanneauApresAssistantDemarrage->hide();
        return false;
    }
    const bool visible = aVisibilite == TVisibilite::visible;
    if (!FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage = new TPanelApresAssistantDemarrage(
            FPnlAffichage, this, [this] { callbackPanneauInformationsApresAssistantDemarrage(); }, visible);
    FPanneauApresAssistantDemarrage->setVisible(visible);
    montrePnlAffichage();
    return true;
}

// --- The tabs ---------------------------------------------------------------------------

void TFormPrincipale::miseAJourPositionOnglets()
{
    const TDonneesProgramme *d = donnees();
    if (!d)
        return;
    // The caption is either on the tab or in its tooltip. With the texts turned off, a tab shows
    // its image alone and the tooltip still tells which one it is.
    const bool textes = d->parametresApplication().autres()->afficherTexteOnglets();
    for (std::size_t i = 0; i < CAPTIONS_ONGLETS.size(); ++i) {
        const QString caption = QString::fromUtf8(CAPTIONS_ONGLETS[i]);
        FOnglets->setTabText(static_cast<int>(i), textes ? caption : QString());
        FOnglets->setTabToolTip(static_cast<int>(i), textes ? QString() : caption);
    }
    // The tab set comes first in the layout: the direction puts it on its side of the pages.
    switch (d->parametresApplication().autres()->positionOnglets()) {
    case TAlign::alBottom:
        FOnglets->fixeForme(QTabBar::RoundedSouth);
        FDispositionCentre->setDirection(QBoxLayout::BottomToTop);
        break;
    case TAlign::alLeft:
        FOnglets->fixeForme(QTabBar::RoundedWest);
        FDispositionCentre->setDirection(QBoxLayout::LeftToRight);
        break;
    case TAlign::alRight:
        FOnglets->fixeForme(QTabBar::RoundedEast);
        FDispositionCentre->setDirection(QBoxLayout::RightToLeft);
        break;
    // Any other setting, not just the top, places the tabs above the pages, so an unexpected
    // stored value still gives a usable window.
    default:
        FOnglets->fixeForme(QTabBar::RoundedNorth);
        FDispositionCentre->setDirection(QBoxLayout::TopToBottom);
        break;
    }
}

// Decides whether the tabs may appear, selects aOnglet if given, then builds and shows the panel
// of the current tab. Since panels are built here on first need, a tab never opened costs nothing.
void TFormPrincipale::miseAJourAffichageOnglets(std::optional<TOnglet> aOnglet)
{
    TDonneesProgramme *d = donnees();
    TPenseBeteFenetrePrincipale &penseBete = FContexte.FPenseBete;
    const TAssistantDemarrage *assistant = d ? d->assistantDemarrage() : nullptr;
    // Keys 1 to 4 and the dashboards' keys rely on this flag as well, so it is refreshed at each
    // call, even when the tabs stay hidden.
    penseBete.FOngletsAffichables = FContexte.modeNormal() && assistant && assistant->valide() &&
                                    !FContexte.messageApresAssistantAffiche() &&
                                    !FContexte.creationAnneeScolaireAffichee() && d->anneeScolaire();
    const bool affichables = penseBete.FOngletsAffichables;
    // FMasquerOnglets hides the bar alone: the pages stay, and the number keys still change tab.
    FOnglets->setVisible(affichables && !penseBete.FMasquerOnglets);
    miseAJourPositionOnglets();
    if (affichables && aOnglet) {
        // Without the blocker, setCurrentIndex would call changementOnglet, which records a user's
        // change of tab in the journal and comes back into this method.
        const QSignalBlocker bloqueur(FOnglets);
        FOnglets->setCurrentIndex(indiceOnglet(*aOnglet));
        // Silent: the next change is recorded from this tab.
        FOnglets->setProperty("ancienIndex", indiceOnglet(*aOnglet));
    }
    const std::optional<TOnglet> onglet = ongletCourant();
    if (!affichables || !onglet)
        return;
    if (*onglet == TOnglet::semainier)
        miseAJourEtatPanneauCreerSemainier(TVisibilite::visible);
    else if (*onglet == TOnglet::planningHebdomadaire)
        miseAJourEtatPlanningHebdomadaire(TVisibilite::visible);
    else
        miseAJourEtatTableauDeBord(*onglet, TVisibilite::visible);
    // The data and the year are known to exist here, as both are conditions of the flag tested
    // above.
    const bool semainierCree = d->anneeScolaire()->semainierCree();
    if (FPanneauCreerSemainier) {
        const bool visible = *onglet == TOnglet::semainier && !semainierCree;
        FPanneauCreerSemainier->setVisible(visible);
        if (visible)
            montrePnlAffichage();
    }
    // The board-creation panel stands in for the board until the board exists.
    if (*onglet != TOnglet::semainier || !FPanneauCreerSemainier || semainierCree) {
        TPanneauOnglet &panneau = panneauOnglet(*onglet);
        if (panneau.existe()) {
            if (panneau.FAffiche)
                panneau.FAffiche(true);
            else
                panneau.FWidget->show();
            affichePage(FPages[static_cast<std::size_t>(indiceOnglet(*onglet))]);
            // After the page is in front, so that the panel adapts to the size it really has.
            if (panneau.FRetaille)
                panneau.FRetaille();
        }
    }
    // Both panels are told of the change even when neither is the current tab, provided they are
    // built and listen to it.
    for (TPanneauOnglet *p : {&FPanneauSemainier, &FPanneauPlanningHebdomadaire})
        if (p->existe() && p->FChangementOnglet)
            p->FChangementOnglet();
}

// The "ancienIndex" property carries the tab being left, which the signal does not give. Going
// from the first tab to the third records (0, 2) and then stores 2 for the next change. A property
// not yet set reads as 0.
void TFormPrincipale::changementOnglet(int aNouveauIndex)
{
    if (TActionsCollector *journal = FContexte.journal())
        journal->actionPriveeChangementOnglet(FOnglets->property("ancienIndex").toInt(), aNouveauIndex);
    FOnglets->setProperty("ancienIndex", aNouveauIndex);
    // No tab is passed because the bar already stands on the new one.
    miseAJourAffichageOnglets(std::nullopt);
    miseAJourStatusBar();
    centrerTout();
}

// Lets the panels already built recompute their layout; those without FRetaille are left to Qt's
// layouts.
void TFormPrincipale::centrerTout()
{
    for (TPanneauOnglet *p :
         {&FTableauDeBordPostes, &FTableauDeBordAED, &FPanneauSemainier, &FPanneauPlanningHebdomadaire})
        if (p->existe() && p->FRetaille)
            p->FRetaille();
}

// The page is compared as well as the tab, because the board's tab may be showing the creation
// panel, which stands on FPnlAffichage. A panel without its own redraw gets a plain update.
void TFormPrincipale::redessineSemainier()
{
    const QWidget *page = FPages[static_cast<std::size_t>(indiceOnglet(TOnglet::semainier))];
    if (FPanneauSemainier.existe() && ongletCourant() == TOnglet::semainier && FPile->currentWidget() == page) {
        if (FPanneauSemainier.FRedessine)
            FPanneauSemainier.FRedessine();
        else
            FPanneauSemainier.FWidget->update();
    }
}

// Collects what the built panels know, lets contenuBarreStatut turn it into texts, and fills the
// labels. Without content the bar is hidden and the labels keep their old texts.
void TFormPrincipale::miseAJourStatusBar(const QString &aAutreInformation)
{
    TInfosVuesBarreStatut vues;
    if (FPanneauPlanningHebdomadaire.existe()) {
        vues.FPanneauPlanningHebdomadaire = true;
        if (FPanneauPlanningHebdomadaire.FInfosBarreStatut)
            FPanneauPlanningHebdomadaire.FInfosBarreStatut(vues);
    }
    // The planning panel contributes as soon as it exists, the board only while its page is in
    // front: the creation panel on the same tab has no week to describe.
    if (FPanneauSemainier.existe() &&
        FPile->currentWidget() == FPages[static_cast<std::size_t>(indiceOnglet(TOnglet::semainier))]) {
        vues.FSemainierVisible = true;
        if (FPanneauSemainier.FInfosBarreStatut)
            FPanneauSemainier.FInfosBarreStatut(vues);
    }
    const auto contenu =
        contenuBarreStatut(donnees(), visionneuse(), FOnglets->currentIndex(), vues, aAutreInformation);
    statusBar()->setVisible(contenu.has_value());
    if (!contenu)
        return;
    for (int i = 0; i < NOMBRE_PANNEAUX_BARRE_STATUT; ++i) {
        QLabel *label = FPanneauxStatut[static_cast<std::size_t>(i)];
        const TPanneauBarreStatut &p = (*contenu)[static_cast<std::size_t>(i)];
        label->setVisible(p.FVisible);
        label->setText(p.FTexte);
        // Hints quote names typed by the user, and Qt would display a tooltip that looks like
        // markup as rich text, so they go through infobulleTexteBrut.
        label->setToolTip(widgets::infobulleTexteBrut(p.FHint));
    }
    // A change made since a failed save leaves something to save again.
    miseAJourMarquesEchecEcriture();
}

// --- Callbacks of the panels -----------------------------------------------------------

void TFormPrincipale::callbackValidationIdentite(const TIdentiteEtablissement &aIdentite)
{
    if (!donnees())
        return;
    // The wizard now exists, so the refresh below discards the identity panel and moves on to the
    // wizard. The save in between keeps the identity even if the run stops during the steps that
    // follow.
    donnees()->initialiseAssistantDemarrage(aIdentite);
    FFermeture->sauveFinAssistant();
    miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
}

// When the data refuse the wizard's answers, nothing is saved and the panel stays open as it is.
void TFormPrincipale::callbackValidationAssistantDemarrage()
{
    TDonneesProgramme *d = donnees();
    // The validation records its own journal entry.
    if (!d || !d->appliqueAssistantDemarrage())
        return;
    FFermeture->sauveFinAssistant();
    // The panel runs this routine: it goes once the routine has returned.
    libereDiffere(FPanneauAssistantDemarrage);
    // Cleared by hand because the panel lives until the event loop runs: a refresh before that
    // would otherwise take the dying panel for a usable one.
    FPanneauAssistantDemarrage = nullptr;
    miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
    FMenus->miseAJourSousMenuAnneesScolaires();
}

// The flag is changed before miseAJourGUI, whose choice between the message and the tabs is made
// again from the current state.
void TFormPrincipale::callbackPanneauInformationsApresAssistantDemarrage()
{
    TDonneesProgramme *d = donnees();
    if (!d || !d->assistantDemarrage())
        return;
    if (FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage->hide();
    d->assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
    d->actionsCollector().actionMasquerMessageInformationsApresAssistant();
    miseAJourGUI(TAffichageProgression::sans,
                 QStringLiteral("Création de l'année scolaire %1 ... merci de patienter")
                     .arg(TAnneeScolaire::chaine(d->assistantDemarrage()->anneeDebutAnneeScolaire())),
                 std::nullopt);
}

// Applies the new year first; if that fails, the wizard and the old year's panels stay untouched.
// The tab panels then all have to go, because they were built on the previous year's data.
void TFormPrincipale::callbackValidationCreationNouvelleAnneeScolaire()
{
    TDonneesProgramme *d = donnees();
    if (!d || !d->appliqueNouvelleAnneeScolaire())
        return;
    TAnneeScolaire *annee = d->anneeScolaire();
    const QString texte = annee ? annee->chaine() : QString();
    d->actionsCollector().actionAjouterAnneeScolaire(texte);
    d->actionsCollector().actionActiverAnneeScolaire(texte);
    // Saved before the interface is rebuilt, so that the year is on disk whatever happens while
    // the panels are made.
    FFermeture->sauveFinAssistant();
    FOnglets->setVisible(false);
    libereMemoireGUI();
    miseAJourGUI(TAffichageProgression::avec,
                 QStringLiteral("Création de la nouvelle année scolaire %1 ... merci de patienter").arg(texte),
                 std::nullopt);
    FMenus->miseAJourSousMenuAnneesScolaires();
}

// Returns to the year that was active before. It needs the list of years, does not save, and
// rebuilds the panels with a progress display, since libereMemoireGUI has freed them.
void TFormPrincipale::callbackAbandonCreationNouvelleAnneeScolaire()
{
    TDonneesProgramme *d = donnees();
    if (!d || !d->listeAnneesScolaires())
        return;
    d->actionsCollector().actionAssistantNouvelleAnneeScolaireAbandonne();
    d->annuleCreationNouvelleAnneeScolaire();
    libereMemoireGUI();
    const TAnneeScolaire *annee = d->anneeScolaire();
    miseAJourGUI(TAffichageProgression::avec,
                 QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter")
                     .arg(annee ? annee->chaine() : QString()),
                 std::nullopt);
}

// Called by the creation panel itself. Nothing is created in consultation mode, without a year, or
// when the chosen planning is no longer found.
void TFormPrincipale::callbackCreationSemainier(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.callbackCreationSemainier");
    TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
    if (!annee || visionneuse())
        return;
    const TPlanningHebdomadaire *planning = annee->renvoiePlanningHebdomadaireParId(aPlanningId);
    if (!planning)
        return;
    ZK_TRACE(u"On masque le panneau de création du semainier");
    // Hidden, not freed, since its own routine is still running.
    if (FPanneauCreerSemainier)
        FPanneauCreerSemainier->hide();
    ZK_TRACE(u"On crée le semainier");
    annee->initialiseSemainier(this, annee->equipe(), aPlanningId, aDateDebut, aDateFin);
    ZK_TRACE(u"On crée le panel du semainier");
    // Built before the announcement, so that the board's panel is in place when the listeners are
    // told of the new board.
    construitPanneauOnglet(TOnglet::semainier, TVisibilite::visible);
    ZK_TRACE(u"On appelle le dispatcher");
    dispatcher()->apresCreationSemainier(*planning, zk::enTDateTime(aDateDebut), zk::enTDateTime(aDateFin));
    // The year now has a board, so if its tab is current this brings up the board's page instead
    // of the shared one.
    miseAJourAffichageOnglets(std::nullopt);
    ZK_TRACE(u"On met à jour la barre de status");
    miseAJourStatusBar();
    // The panel that called is freed once its routine has returned.
    ZK_TRACE(u"On poste le message __WM_SUPPRIMER_PANNEAU_CREER_SEMAINIER__");
    // The refresh above may already have scheduled this deletion; Qt accepts a repeated
    // deleteLater and deletes the object once.
    libereDiffere(FPanneauCreerSemainier);
    FPanneauCreerSemainier = nullptr;
}

// The second question is asked only after a yes to the first, and a no to either leaves the board
// untouched.
void TFormPrincipale::callbackSuppressionSemainier()
{
    TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
    if (!annee || !annee->semainierCree() || visionneuse())
        return;
    if (!FContexte.confirme(QStringLiteral("Voulez-vous supprimer votre semainier de travail (Une deuxième "
                                           "confirmation sera demandée)\u00A0?")) ||
        !FContexte.confirme(QStringLiteral("Voulez-vous VRAIMENT supprimer votre semainier de travail\u00A0?")))
        return;
    // Hidden before its data are removed, so that it is not repainted from a board that no longer
    // exists.
    if (FPanneauSemainier.existe())
        FPanneauSemainier.FWidget->hide();
    annee->supprimeSemainier();
    dispatcher()->apresSuppressionSemainier();
    // The board panel that asked goes once its routine has returned.
    libereDiffere(FPanneauSemainier.FWidget);
    // Cleared at once: the widget survives until the event loop runs, and the refresh below would
    // otherwise still find a panel with working hooks. With the record empty, the creation panel
    // can take its place.
    FPanneauSemainier = TPanneauOnglet();
    miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
}

// Places the main window in its half of the screen, while the detached planning places itself. The
// argument is the setting negated: a main window wanted at the top, or at the left, passes false.
void TFormPrincipale::callbackRepartition(bool aHorizontale)
{
    if (!donnees())
        return;
    const TParametresApplicationPlanningHebdomadaire *p = donnees()->parametresApplication().planningHebdomadaire();
    if (aHorizontale)
        zk::placeDansMoitieHauteOuBasse(this, !p->repartitionHorizontaleFenetrePrincipaleEnHaut());
    else
        zk::placeDansMoitieGaucheOuDroite(this, !p->repartitionVerticaleFenetrePrincipaleAGauche());
}

// Two confirmations, the second asked only after a yes to the first. The program then restarts, so
// no panel is updated here.
void TFormPrincipale::callbackEffacementFichierDonnees()
{
    if (visionneuse() || FContexte.fichierIntouchable())
        return;
    if (!FContexte.confirme(QStringLiteral("Effacer le fichier de données illisible et redémarrer le programme\u00A0? "
                                           "(deuxième confirmation à suivre)")) ||
        !FContexte.confirme(QStringLiteral("Vraiment effacer le fichier de données illisible et redémarrer\u00A0? "
                                           "Le programme redémarrera avec des données vides\u00A0; le fichier "
                                           "illisible sera gardé tel quel sous un autre nom.")))
        return;
    FFermeture->effacerFichierDeDonneesEtRedemarrer();
}

// Returns true when a file now exists, whatever the user answers about restarting. The callers
// take that as a reason to give up on a new year, which must not be started where a file stands.
bool TFormPrincipale::proposeFichierApparuAuLien()
{
    bool present = false;
    try {
        present = zk::identiteFichier(FContexte.nomFichierDonnees()).FExiste;
    } catch (const zk::Exception &e) {
        // A path that cannot be examined counts as having no file: the flag stays false and the
        // caller goes on to its own question.
        ZK_TRACE(e.message());
    }
    if (!present)
        return false;
    ZK_TRACE(u"Un fichier est apparu où mène le lien", FContexte.FPenseBete.FLienSansCible);
    if (FContexte.confirme(
            QStringLiteral("Un fichier se trouve maintenant à l'emplacement «\u00A0%1\u00A0», où mène votre fichier de "
                           "données\u00A0: son dossier est sans doute devenu accessible.\n\nVoulez-vous redémarrer "
                           "le programme pour l'ouvrir\u00A0?")
                .arg(QDir::toNativeSeparators(FContexte.FPenseBete.FLienSansCible))))
        FFermeture->redemarreApresRemplacement();
    return true;
}

// Starts an empty year where the broken link leads. In the condition below, any true term ends the
// attempt: a file found before the question, a refusal, or a file that appeared while the question
// was open.
void TFormPrincipale::callbackNouvelleAnneeALEmplacementDuLien()
{
    const QString cible = QDir::toNativeSeparators(FContexte.FPenseBete.FLienSansCible);
    if (visionneuse() || cible.isEmpty())
        return;
    // Looked at again, before the question and after it: the share may be mounted by now.
    if (proposeFichierApparuAuLien() ||
        !FContexte.confirme(
            QStringLiteral(
                "Aucun fichier n'existe à l'emplacement «\u00A0%1\u00A0», où mène votre fichier de données.\n\n"
                "Voulez-vous vraiment commencer une nouvelle année scolaire, avec des données vides, à cet "
                "emplacement\u00A0? Si votre fichier de données s'y trouve mais que son dossier n'est pas "
                "encore accessible, répondez Non et réessayez une fois le dossier accessible.")
                .arg(cible)) ||
        proposeFichierApparuAuLien())
        return;
    // Her year's file is made there only while nothing stands there: the new data come from no file.
    FDemarrageFenetre->commenceALEmplacementDuLien();
    // Called from the panel's own link: hidden now, freed later.
    libereDiffere(FPanneauFichierIntrouvable);
    FPanneauFichierIntrouvable = nullptr;
    // This way out continues in the same run, without a restart, so the last steps of the
    // constructor are repeated: the interface, the years' submenu and the menus' configuration.
    miseAJourGUI(TAffichageProgression::avec, QStringLiteral("Lancement en cours ..."), ongletCourant());
    FMenus->miseAJourSousMenuAnneesScolaires();
    FMenus->configure();
}

// Uses the same routine as the erasure of an unreadable file: as the questions put it, what stands
// at the data file's place is set aside under another name, and the program restarts with empty
// data.
void TFormPrincipale::callbackNouvelleAnneeALaPlaceDuLien()
{
    const std::optional<zk::TLiensASoi> &lien = FContexte.FPenseBete.FLienAutreCompte;
    if (visionneuse() || !lien)
        return;
    if (!FContexte.confirme(
            QStringLiteral("Commencer une nouvelle année scolaire, avec des données vides, à l'emplacement de votre "
                           "fichier de données\u00A0? Le lien qui s'y trouve sera mis de côté, tel quel, sous un autre "
                           "nom\u00A0; le fichier où il mène ne sera ni lu ni modifié.")))
        return;
    FFermeture->effacerFichierDeDonneesEtRedemarrer();
}

void TFormPrincipale::callbackRestaurerCopieEntiere(std::size_t aIndice)
{
    // The index comes from a button made earlier, so it is checked against the list as it is now.
    const std::vector<TSauvegardePlusRecente> &copies = FContexte.FPenseBete.FCopiesEntieres;
    if (visionneuse() || aIndice >= copies.size())
        return;
    const TSauvegardePlusRecente &copie = copies[aIndice];
    if (!FContexte.confirme(
            QStringLiteral("Remplacer le fichier de données illisible par la copie entière «\u00A0%1\u00A0», "
                           "écrite par %2\u00A0? Le fichier illisible sera gardé tel quel dans vos "
                           "sauvegardes, puis le programme redémarrera.")
                .arg(QDir::toNativeSeparators(copie.FChemin), ecrivainCopie(copie.FAuteur))))
        return;
    QString conserve;
    try {
        // The bytes read when the copy was checked at the start: a file changed since is refused.
        conserve = restaureFichierDonnees(copie.FChemin, FContexte.emplacements(),
                                          FContexte.FPenseBete.FModeFonctionnement, copie.FOctets);
    } catch (const zk::Exception &e) {
        // On failure the message is shown and the run goes on with the same panel, so another copy
        // can be tried.
        ZK_TRACE(u"Restauration impossible", e.message());
        zk::afficheErreur(e.message());
        return;
    }
    ZK_TRACE(u"Copie entière restaurée à la place du fichier de données illisible", copie.FChemin);
    if (const QString ou = messageCopieHorsSauvegardes(conserve, FContexte.emplacements()); !ou.isEmpty()) {
        // This box appears only when there is something to say about where the replaced file was
        // kept. The program restarts in either case.
        const std::unique_ptr<QMessageBox> boite = zk::creeMessage(
            zk::TTypeMessage::tmInformation, QStringLiteral("Vos données ont été restaurées.\n\n") + ou, this);
        boite->setObjectName(QStringLiteral("boiteRestaurationFaite"));
        boite->exec();
    }
    FFermeture->redemarreApresRemplacement();
}

// retablisLecture answers the reason of a failure, or an empty text on success. After a success
// the program restarts and reads the file from the beginning.
void TFormPrincipale::callbackRetablirLectureFichierDonnees()
{
    if (visionneuse())
        return;
    const QString fichier = FContexte.nomFichierDonnees();
    if (const QString raison = retablisLecture(fichier); !raison.isEmpty()) {
        zk::afficheErreur(
            QStringLiteral("L'autorisation de lire le fichier de données \"%1\" n'a pas pu être rétablie\u00A0: %2")
                .arg(QDir::toNativeSeparators(fichier), raison));
        return;
    }
    ZK_TRACE(u"Autorisation de lecture rétablie", fichier);
    FFermeture->redemarreApresRemplacement();
}

// --- Listeners -------------------------------------------------------------------------

void TFormPrincipale::onMessageDonneesModifiees(bool aDonnees)
{
    // Noted at once: a run killed from here on has changes that its next start must account for.
    // A change of view only (the zoom, a tab, the layout) loses no work.
    if (TSuiviSession *suivi = FContexte.suiviSession(); suivi && aDonnees)
        suivi->noteModification();
    // Any thread (the autosave's too): the status bar is refreshed on the main thread.
    QMetaObject::invokeMethod(
        this, [this] { executeAvecGarde("TFormPrincipale.WMDonneesModifiees", [this] { miseAJourStatusBar(); }); },
        Qt::QueuedConnection);
}

// The reason is stored, not just displayed, because each refresh of the status bar computes the
// marks again from it.
void TFormPrincipale::signaleSuiviSession(const QString &aRaison)
{
    FRaisonSuiviSession = aRaison;
    miseAJourMarquesEchecEcriture();
}

// Stored for the same reason, and also combined with whether a save is still due, which can change
// without a new call here.
void TFormPrincipale::signaleEchecSauvegarde(const QString &aRaison)
{
    FRaisonEchecSauvegarde = aRaison;
    miseAJourMarquesEchecEcriture();
}

// Works out the marks of a failed save and of an untracked session together. It can run before
// FFermeture exists, in which case no save is considered due.
void TFormPrincipale::miseAJourMarquesEchecEcriture()
{
    const TMarquesEchecEcriture marques = marquesEchecEcriture(FRaisonEchecSauvegarde, FRaisonSuiviSession,
                                                               FFermeture && FFermeture->sauvegardeAttendue());
    // Given before the full text and the width computation, which needs both forms.
    FPanneauSauvegardeEnEchec->setTexteCourt(marques.FSauvegarde.FTexteCourt);
    for (const auto &[label, marque] :
         {std::pair<QLabel *, const TPanneauBarreStatut *>{FPanneauSauvegardeEnEchec, &marques.FSauvegarde},
          std::pair<QLabel *, const TPanneauBarreStatut *>{FPanneauSuiviSession, &marques.FSuiviSession}}) {
        label->setText(marque->FTexte);
        // The reasons may quote a folder.
        label->setToolTip(marque->FHint.isEmpty() ? QString() : widgets::infobulleTexteBrut(marque->FHint));
        label->setVisible(marque->FVisible);
    }
    // Last, since the room to reserve depends on the text and on which panels are visible.
    reserveMarqueSauvegardeEnEchec();
}

// An empty reason hides the mark and clears its tooltip, so the same call reports both the failure
// and its end.
void TFormPrincipale::signaleJournalActions(const QString &aRaison)
{
    FPanneauJournalActions->setVisible(!aRaison.isEmpty());
    // The reason quotes the journal's path.
    FPanneauJournalActions->setToolTip(
        aRaison.isEmpty() ? QString()
                          : widgets::infobulleTexteBrut(
                                QStringLiteral("Vos données sont enregistrées, mais pas le journal des actions que "
                                               "demande l'option -ta\u00A0:\n\n%1")
                                    .arg(aRaison)));
}

// Unlike the journal's mark, this one is not taken down by an empty reason: the copies written
// meanwhile remain without their note.
void TFormPrincipale::signaleNotesPersonnelles(const QString &aRaison)
{
    if (aRaison.isEmpty())
        return;
    FPanneauNotesPersonnelles->setVisible(true);
    // The reason quotes the notes' path.
    FPanneauNotesPersonnelles->setToolTip(widgets::infobulleTexteBrut(
        QStringLiteral(
            "Vos notes personnelles, qui disent quelles copies de vos données vous avez écrites, n'ont "
            "pas pu être écrites\u00A0:\n\n%1\n\nVos données sont enregistrées. Mais sur un partage qui "
            "montre un seul propriétaire pour tous les fichiers, une copie faite pendant cette séance "
            "pourrait être dite «\u00A0écrite par un compte inconnu\u00A0»\u00A0: elle reste listée par l'écran "
            "«\u00A0Restaurer un fichier de données sauvegardé automatiquement\u00A0» (menu Fichier, Outils).")
            .arg(aRaison)));
}

void TFormPrincipale::creerThreadSauvegardeAutomatique()
{
    FFermeture->creerThreadSauvegardeAutomatique();
}

void TFormPrincipale::tuerThreadSauvegardeAutomatique()
{
    FFermeture->tuerThreadSauvegardeAutomatique();
}

void TFormPrincipale::sauvegardeFichierDeDonneesExistant()
{
    FFermeture->sauvegardeFichierDeDonneesExistant();
}

// Tabs and menus are disabled until I_termineProgression, so the two calls must be paired. If a
// progress panel already exists it is kept, with its own step count and message.
void TFormPrincipale::I_initialiseProgression(int aNombreEtapes, const QString &aMessageInformations)
{
    if (!FPanneauProgression) {
        montrePnlAffichage();
        FPanneauProgression = new TFrameProgression(FPnlAffichage, aNombreEtapes, aMessageInformations);
    }
    FOnglets->setEnabled(false);
    FMenus->suspend();
}

void TFormPrincipale::I_avancementProgression()
{
    if (FPanneauProgression)
        FPanneauProgression->avance();
}

// Also works when no panel was made: deleting null does nothing, and the tabs and menus are
// enabled again.
void TFormPrincipale::I_termineProgression()
{
    delete FPanneauProgression.data();
    FOnglets->setEnabled(true);
    FMenus->reprend();
}

// Reacts to the general settings alone; changes in other categories return at once.
void TFormPrincipale::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                            TSetDetailChangementParametresApplication aDetailChangementParametres)
{
    Q_UNUSED(aDetailChangementParametres);
    TDonneesProgramme *d = donnees();
    if (!aSetParametres.contient(TCategoriesParametresApplication::tcpAutres) || !d)
        return;
    const TParametresApplicationAutres &autres = *d->parametresApplication().autres();
    d->actionsCollector().miseAJourParametresCollecte(autres.collecterActions(),
                                                      autres.nombreMaximumActionsCollectees());
    miseAJourPositionOnglets();
    if (autres.activerSauvegardeAutomatique()) {
        const TSauvegardeAutomatique *thread = FFermeture->threadSauvegardeAutomatique();
        // A running autosave is replaced only if its period changed: a thread at 10 minutes with
        // the setting still at 10 is left alone, while a setting of 5 creates it anew.
        if (!thread || thread->frequenceEnMinutes() != autres.frequenceSauvegardeAutomatiqueEnMinutes())
            FFermeture->creerThreadSauvegardeAutomatique();
    } else {
        FFermeture->tuerThreadSauvegardeAutomatique();
    }
}

void TFormPrincipale::I_miseAJourStatusBar(const QString &aAutreInformation)
{
    miseAJourStatusBar(aAutreInformation);
}

// While there is no board, the creation panel offers the plannings, so it is refreshed with the
// new one's title. An identifier the year does not know is ignored.
void TFormPrincipale::I_apresAjoutPlanningHebdomadaire(qint64 aId)
{
    const TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
    const TPlanningHebdomadaire *planning = annee ? annee->renvoiePlanningHebdomadaireParId(aId) : nullptr;
    if (!planning)
        return;
    miseAJourStatusBar();
    if (FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(planning->intitule());
}

// The deleted planning can no longer be looked up, so the creation panel receives the title of the
// active one. With no active planning left, the panel is not touched and the status bar alone is
// updated.
void TFormPrincipale::I_apresSuppressionPlanningHebdomadaire(qint64 aId)
{
    Q_UNUSED(aId);
    const TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
    const TPlanningHebdomadaire *actif = annee ? annee->renvoiePlanningHebdomadaireActif() : nullptr;
    if (actif && FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(actif->intitule());
    miseAJourStatusBar();
}

// The planning is already renamed when this arrives; the creation panel is given the new title.
void TFormPrincipale::I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                                           const QString &aNouvelIntitule)
{
    Q_UNUSED(aAncienIntitule);
    const TAnneeScolaire *annee = donnees() ? donnees()->anneeScolaire() : nullptr;
    if (!annee || !annee->renvoiePlanningHebdomadaireParId(aId))
        return;
    miseAJourStatusBar();
    if (FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(aNouvelIntitule);
}

void TFormPrincipale::I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId)
{
    Q_UNUSED(aId);
    miseAJourStatusBar();
}

void TFormPrincipale::I_miseAJourPlanningHebdomadaireSource(qint64 aId)
{
    // The weekly-planning panel refreshes its own planner when its view exists.
    Q_UNUSED(aId);
}

void TFormPrincipale::I_miseAJourPlanningHebdomadaireDetache(qint64 aId)
{
    Q_UNUSED(aId);
}

// --- Keys, size, placement, showing, closing -------------------------------------------

bool TFormPrincipale::eventFilter(QObject *aObjet, QEvent *aEvent)
{
    // The filter sees each event of the application, so the common case leaves first. A key press
    // also passes through Qt's QWindow object, which is not a QWidget and is let through below.
    if (aEvent->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(aObjet, aEvent);
    auto *widget = qobject_cast<QWidget *>(aObjet);
    // Only the keys typed in this window (not in a dialog it opened), once per key.
    if (!widget || widget->window() != this || (widget != QApplication::focusWidget() && widget != this))
        return QMainWindow::eventFilter(aObjet, aEvent);
    bool gardee = false;
    executeAvecGarde("TFormPrincipale.FormKeyPress", [&] { gardee = toucheFenetre(static_cast<QKeyEvent *>(aEvent)); });
    // True stops the key here, before the focused widget gets it.
    return gardee || QMainWindow::eventFilter(aObjet, aEvent);
}

// Handles the single-letter commands of the window and returns whether the key was used.
// Combinations with Ctrl, Alt or Meta are left to the menus and widgets; Shift is allowed, so
// capitals work. In a text field, letters must remain text.
bool TFormPrincipale::toucheFenetre(QKeyEvent *aEvent)
{
    if (aEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (estChampTexte(QApplication::focusWidget()))
        return false;
    const QString texte = aEvent->text();
    // Arrows, function keys and dead keys give no single character and are not commands here.
    if (texte.size() != 1)
        return false;
    const QChar c = texte.at(0);
    TPenseBeteFenetrePrincipale &penseBete = FContexte.FPenseBete;
    const bool affichables = penseBete.FOngletsAffichables;
    TActionsCollector *journal = FContexte.journal();
    bool gardee = false;
    if (c == QLatin1Char('k') || c == QLatin1Char('K')) {
        // The letter is taken even when the tabs cannot be shown, in which case it does nothing.
        gardee = true;
        if (affichables) {
            if (journal)
                journal->actionToucheRaccourci({QLatin1Char('K'), QLatin1Char('k')}, false);
            FMenus->ouvreRaccourcisClavier(FOnglets->currentIndex());
        }
    } else if (c == QLatin1Char('o') || c == QLatin1Char('O')) {
        // The tab keys are the window's: the focused widget never gets them too.
        gardee = true;
        penseBete.FMasquerOnglets = !penseBete.FMasquerOnglets;
        miseAJourAffichageOnglets(std::nullopt);
        if (journal)
            journal->actionToucheMasquerOnglets();
    } else if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) {
        if (affichables) {
            gardee = true;
            // The key 3 gives index 2. The signal then leads to changementOnglet, as a click on
            // the tab does; a key for the current tab sends no signal.
            FOnglets->setCurrentIndex(c.digitValue() - 1);
        }
    }
    const std::optional<TOnglet> onglet = ongletCourant();
    // A dashboard's keys are its tab's, as the planners' commands are, wherever the focus is in the
    // window: a list or a filter of the dashboard would take the letter for a search.
    if (affichables && onglet && !gardee) {
        // FTouche tells whether the panel used the key. If it did not, the key goes on to the
        // focused widget.
        TPanneauOnglet &panneau = panneauOnglet(*onglet);
        if (panneau.existe() && panneau.FTouche)
            gardee = panneau.FTouche(aEvent);
    }
    return gardee;
}

void TFormPrincipale::resizeEvent(QResizeEvent *aEvent)
{
    QMainWindow::resizeEvent(aEvent);
    reserveMarqueSauvegardeEnEchec();
    centrerTout();
}

// Example with 8 pixels of spacing, a whole text of 400, first words of 150, and other panels
// needing 700 naturally and 500 at least. At a width of 1200, 492 remain and the whole text fits.
// At 900, 192 remain, so the mark takes 150. At 600, its minimum drops to 600 - 8 - 500 = 92.
void TFormPrincipale::reserveMarqueSauvegardeEnEchec()
{
    // The other panels keep their whole texts while the window leaves them room: the mark after a
    // failed save says what she can do where that fits beside them, else its first words (the rest
    // on hover). On a narrower window the others give way first (each whole on hover), down to
    // their least widths, before those words do.
    constexpr int ESPACEMENT = 8;
    int naturelles = 0;
    int minimales = 0;
    for (const QWidget *w : statusBar()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != FPanneauSauvegardeEnEchec && w->isVisibleTo(statusBar())) {
            // Visibility is asked relative to the bar, so the count is right even while the bar
            // itself is hidden. The greater of the minimum width and the hint is taken because the
            // first panel has a fixed width its text does not tell.
            naturelles += std::max(w->minimumWidth(), w->sizeHint().width()) + ESPACEMENT;
            minimales += std::max(w->minimumWidth(), w->minimumSizeHint().width()) + ESPACEMENT;
        }
    widgets::TLibelleCoupe &marque = *FPanneauSauvegardeEnEchec;
    const int entiere = marque.sizeHint().width();
    const int place = width() - ESPACEMENT - naturelles;
    if (place >= entiere) {
        // The cap left by a narrower window is lifted before the minimum is raised. In the other
        // case the minimum is lowered first, so the minimum does not exceed the maximum in
        // between.
        marque.setMaximumWidth(QWIDGETSIZE_MAX);
        marque.setMinimumWidth(entiere);
        return;
    }
    // As wide as its first words: the room left goes to the stretching panel.
    const int courte = std::max(marque.largeurTexteCourt(), marque.minimumSizeHint().width());
    marque.setMinimumWidth(std::clamp(width() - ESPACEMENT - minimales, 0, courte));
    marque.setMaximumWidth(courte);
}

// Qt also sends this event when a minimised window is restored, so fenetreAffichee can be called
// several times in a run.
void TFormPrincipale::showEvent(QShowEvent *aEvent)
{
    QMainWindow::showEvent(aEvent);
    FDemarrageFenetre->fenetreAffichee();
}

// The closing helper asks and saves as needed; a refusal keeps the window open and the run going.
void TFormPrincipale::closeEvent(QCloseEvent *aEvent)
{
    if (FFermeture->fermetureAutorisee())
        aEvent->accept();
    else
        aEvent->ignore();
}

// Places the window before it is first shown: from the stored placement, brought back onto the
// current desktop, or else from a default. A fixed area of 1366 x 768 is assumed when no screen is
// known.
void TFormPrincipale::lectureFichierIni()
{
    QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect bureau = ecran ? ecran->availableGeometry() : QRect(0, 0, 1366, 768);
    // Her placement kept before her settings were her own file there: what shows the window only.
    const auto placement = lisPlacementFenetre(nomFichierIni(), renvoieNomFichierIniAnterieur(emplacements()));
    if (placement) {
        // The geometry is set before the maximised state, so that leaving that state returns to
        // the stored size.
        setGeometry(rameneSurBureau(*placement, bureau));
        if (placement->FMax)
            setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // The first run opens maximised: the first screens need the room. Its normal geometry
        // covers most of the desktop too, for a desktop that does not maximise windows.
        const TPlacementFenetre defaut;
        // Nine tenths of the work area, or the default size where that is larger: a work area of
        // 1920 x 1040 gives at least 1728 x 936.
        const QSize taille = QSize(defaut.FWidth, defaut.FHeight).expandedTo(bureau.size() * 9 / 10);
        setGeometry(centreSurEcran(taille, bureau));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TFormPrincipale::ecritureFichierIni()
{
    // A run that only shows the data writes nothing in their folder, its placement included.
    if (visionneuse())
        return;
    // For a maximised window the size it would return to is stored, with the state beside it.
    // Storing the full-screen size instead would make leaving the maximised state have no visible
    // effect at the next run.
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    TPlacementFenetre p{r.left(), r.top(), r.width(), r.height(), isMaximized()};
    // A failed write is traced and does not hinder the closing, as only the placement is lost.
    if (!ecrisPlacementFenetre(nomFichierIni(), p))
        ZK_TRACE(u"Impossible d'écrire le fichier de placement", nomFichierIni());
}

// Takes the window down in an order that must be kept: handlers that capture it, threads that use
// the data, the last save, the panels, and finally the data and the dispatcher.
TFormPrincipale::~TFormPrincipale()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.FormDestroy");
    qApp->removeEventFilter(this);
    if (FContexte.commandLine().NoEurekaLog)
        fixeArretSurException({});
    // The threads are always stopped before the data go, whatever happens next.
    FFermeture->attendSauvegardeDemarrage();
    FFermeture->tuerThreadSauvegardeAutomatique();
    executeAvecGarde("TFormPrincipale.FormDestroy", [this] {
        // A window never closed (the application ended another way): a last try, traced.
        FFermeture->derniereSauvegarde();
        // Noted after the last save, so that the end of the session is recorded once the attempt
        // to keep the work has been made.
        FFermeture->noteFinDeSession();
        // A refused start did not read the stored placement, so writing now would replace it with
        // a geometry nobody chose.
        if (!FContexte.FPenseBete.FDemarrageRefuse)
            ecritureFichierIni();
    });
    libereMemoireGUI();
    if (FContexte.FDispatcher)
        FContexte.FDispatcher->dereferenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    // The collector belongs to the data, which live a little longer than the panels: it must not
    // keep a pointer to a window being destroyed.
    if (FContexte.FDonnees)
        FContexte.FDonnees->actionsCollector().fixeServicesFenetrePrincipale(nullptr);
    // The panels and the update check that hold the data go before them.
    delete centralWidget();
    FDemarrageFenetre->libereMiseAJourProgramme();
    // The data go while the dispatcher still exists, in case their destruction has listeners to
    // deregister.
    FContexte.FDonnees.reset();
    FContexte.FDispatcher.reset();
    // The lock goes last (FContexte.FDemarrage): another run may then take the data.
}

} // namespace thrx
