/*
 * Shows a table of AED with computed columns above a strip of width buttons, either for one weekly
 * planning or for the semainier, as the context's mode says. Everything displayed passes through
 * reconstruit: the model rebuilds its columns if asked, then fills its rows from the identifiers
 * the context supplies. Menu commands write a setting, log it and tell the dispatcher; the I_
 * listeners do the refresh, after checking that the event concerns this mode. FEtatPanneau
 * remembers whether the panel sits at a bound, so that ajusteLargeur can follow when the columns
 * change that bound.
 */
#include "src/planner/base/FrameResumeServicesAED.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/forms/Ecran15DetailActiviteSurveillant.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/PeintureSurPlace.h"
#include "src/widgets/ProgressBarMaison.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace thrx {

namespace {

using TP = TTypeColonneResumeServicesPlanning;
using TS = TTypeColonneResumeServicesSemainier;

// The column settings of either page, by kind ordinal.
struct TPageColonnes
{
    // One of the two must be set: avec tests planning first and otherwise dereferences semainier
    // unchecked.
    TParametresApplicationPlanningHebdomadaire *planning = nullptr;
    TParametresApplicationSemainier *semainier = nullptr;

    // Calls aF with the settings of the page and a value of the matching column enum. That second
    // argument only carries its type, which the lambdas read with decltype to cast an ordinal, so
    // each accessor is written once for both pages. Both calls must give results with a common
    // type.
    template <typename F>
    auto avec(F aF) const
    {
        return planning ? aF(*planning, TP{}) : aF(*semainier, TS{});
    }
    // k is an ordinal of this page's own enum; the same number may mean another column on the
    // other page.
    bool afficher(int k) const
    {
        return avec([k](auto &p, auto t) { return p.afficherColonne(static_cast<decltype(t)>(k)); });
    }
    void fixeAfficher(int k, bool v) const
    {
        avec([k, v](auto &p, auto t) {
            p.fixeAfficherColonne(static_cast<decltype(t)>(k), v);
            return 0;
        });
    }
    bool calculee(int k) const
    {
        return avec([k](auto &p, auto t) { return p.estColonneCalculee(static_cast<decltype(t)>(k)); });
    }
    // The menus loop from 1 to this number, so the computed kinds must keep the ordinals 1 to 3
    // for a planning and 1 to 6 for the semainier. Kind 0 is the AED column.
    int nombreCalculees() const { return planning ? 3 : 6; }
    int premiereVisible() const
    {
        return avec([](auto &p, auto) { return p.renvoieIndicePremiereColonneCalculeeVisible(); });
    }
    int nombreVisibles() const
    {
        return avec([](auto &p, auto) { return p.renvoieNombreColonnesCalculeesVisibles(); });
    }
    // Positions count from 1 here: mettreEnPremier asks for position 1 to learn which kind comes
    // first.
    int typeA(int aPosition) const
    {
        return avec([aPosition](auto &p, auto) { return ordinal(p.renvoieTypeColonne(aPosition)); });
    }
    int indice(int k) const
    {
        return avec([k](auto &p, auto t) { return p.renvoieIndice(static_cast<decltype(t)>(k)); });
    }
    void permute(int k1, int k2) const
    {
        avec([k1, k2](auto &p, auto t) {
            p.permuteIndices(static_cast<decltype(t)>(k1), static_cast<decltype(t)>(k2));
            return 0;
        });
    }
    QString titre(int k) const
    {
        return planning ? TTypeColonneResumeServicesPlanningAssistant::renvoieChaine(static_cast<TP>(k))
                        : TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(static_cast<TS>(k));
    }
};

// The rounding setting of a percentage column kind; nullptr for the other kinds.
TTypeArrondiPourcentage arrondiDe(const TParametresApplication &aParametres, bool aPlanning, int aType)
{
    // A planning has a single rounding setting, so the kind is not looked at. For the semainier
    // the annual percentage has its own, and any other kind gets the weekly one.
    if (aPlanning)
        return aParametres.planningHebdomadaire()->progressBarPlanningPourcentageOccupationTypeArrondiPourcentage();
    if (aType == ordinal(TS::tcrssPourcentageOccupationAnnuellePrevue))
        return aParametres.semainier()->progressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage();
    return aParametres.semainier()->progressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage();
}

// Must branch exactly as arrondiDe does, or the menu would tick a value other than the one last
// chosen.
void fixeArrondi(TParametresApplication &aParametres, bool aPlanning, int aType, TTypeArrondiPourcentage aArrondi)
{
    if (aPlanning)
        aParametres.planningHebdomadaire()->setProgressBarPlanningPourcentageOccupationTypeArrondiPourcentage(aArrondi);
    else if (aType == ordinal(TS::tcrssPourcentageOccupationAnnuellePrevue))
        aParametres.semainier()->setProgressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage(aArrondi);
    else
        aParametres.semainier()->setProgressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage(
            aArrondi);
}

// The detail image centred in its cell.
class TDelegueDetail : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *aOption, const QModelIndex &aIndex) const override
    {
        // The base class fills the whole option from the index and the model, so it has to run
        // before the alignments are replaced.
        QStyledItemDelegate::initStyleOption(aOption, aIndex);
        aOption->decorationPosition = QStyleOptionViewItem::Top;
        aOption->decorationAlignment = Qt::AlignCenter;
        aOption->displayAlignment = Qt::AlignCenter;
    }
};

// A menu item's command, run under the guard: nothing escapes to the event loop.
void relie(QAction *aAction, std::function<void()> aCommande)
{
    // The action is also the connection's context, so the command is released with the action when
    // its menu is deleted.
    QObject::connect(aAction, &QAction::triggered, aAction,
                     [commande = std::move(aCommande)] { executeAvecGarde("TFrameResumeServicesAED.menu", commande); });
}

} // namespace

// The mode is read from FContexte because aContexte has been moved from by then. Members are
// initialised in declaration order, so the class must declare FContexte before FModele.
TFrameResumeServicesAED::TFrameResumeServicesAED(QWidget *aParent, TContexteResumeServices aContexte)
    : QWidget(aParent), FContexte(std::move(aContexte)), FModele(FContexte.modePlanningHebdomadaire)
{
    ZK_TRACE_ROUTINE("TFrameResumeServicesAED.Create");
    // The theme and the application settings must be set in the context, as must the school year
    // in planning mode: they are dereferenced without a test. The dispatcher, the configuration,
    // the collector and the callbacks may be left out; each use in this class tests them.
    FModele.fixeSources(FContexte.anneeScolaire, FContexte.parametresApplication, FContexte.theme);
    if (FContexte.modePlanningHebdomadaire)
        FModele.fixePlanning(FContexte.anneeScolaire->renvoiePlanningHebdomadaireActif());

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    FTable = new QTableView(this);
    FTable->setObjectName(QStringLiteral("tableAED"));
    FTable->setModel(&FModele);
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicking in the table does not take the keyboard focus away from the widget that has it.
    FTable->setFocusPolicy(Qt::NoFocus);
    // No frame: the columns' widths are the panel's widths.
    FTable->setFrameShape(QFrame::NoFrame);
    // One line per AED: a name longer than its column ends in « … », whole in the hint.
    FTable->setWordWrap(false);
    FTable->setTextElideMode(Qt::ElideRight);
    FTable->verticalHeader()->hide();
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->verticalHeader()->setDefaultSectionSize(FContexte.hauteurLigne);
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->horizontalHeader()->setHighlightSections(false);
    widgets::peintSurPlace(*FTable);
    FTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FTable, &QWidget::customContextMenuRequested, this, &TFrameResumeServicesAED::menuContextuel);
    // With more rows than room, the AED column gives the scroll bar its width, so that the
    // last column stays in sight at the panel's widths.
    connect(FTable->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ajusteColonneAED(); });
    // A single click opens the sheet only from the detail column, whose ordinal depends on the
    // mode; in the AED column, kind 0, it takes a double click.
    connect(FTable, &QAbstractItemView::clicked, this, [this](const QModelIndex &aIndex) {
        if (FModele.typeColonne(aIndex.column()) ==
            (FContexte.modePlanningHebdomadaire ? ordinal(TP::tcrspDetail) : ordinal(TS::tcrssDetail)))
            ouvreFiche(aIndex.row());
    });
    connect(FTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &aIndex) {
        if (FModele.typeColonne(aIndex.column()) == 0)
            ouvreFiche(aIndex.row());
    });
    disposition->addWidget(FTable, 1);

    FPanneauBas = new QWidget(this);
    FPanneauBas->setObjectName(QStringLiteral("pnlBas"));
    FPanneauBas->setFixedHeight(HAUTEUR_PANNEAU_BAS);
    // Without automatic filling a plain child widget would not paint the Window colour set in the
    // palette just below.
    FPanneauBas->setAutoFillBackground(true);
    QPalette palette = FPanneauBas->palette();
    palette.setColor(QPalette::Window, zk::versQColor(FContexte.theme->couleurFondPanneauDuBasBoiteDeDialogue()));
    FPanneauBas->setPalette(palette);
    auto *boutons = new QHBoxLayout(FPanneauBas);
    boutons->setContentsMargins(6, 3, 6, 3);
    boutons->setSpacing(6);
    // Makes one button of the strip, adds it to the layout and returns it for its member. The
    // click command is copied into the connection, since it runs long after this constructor has
    // ended, and it runs under the guard.
    const auto bouton = [this, boutons](const char *aNomImage, const QString &aHint, auto aClic) {
        auto *b = new QToolButton(FPanneauBas);
        b->setAutoRaise(true);
        b->setFixedSize(TAILLE_BOUTON, TAILLE_BOUTON);
        b->setIconSize(QSize(36, 36));
        b->setIcon(iconeProgramme(QLatin1String(aNomImage)));
        b->setToolTip(aHint);
        connect(b, &QToolButton::clicked, this, [aClic] { executeAvecGarde("TFrameResumeServicesAED.bouton", aClic); });
        boutons->addWidget(b);
        return b;
    };
    FBtnLargeurMax = bouton("39_LARGEUR_MAXIMALE", QStringLiteral("Agrandir la largeur du panneau pour tout voir [<]"),
                            [this] { clicLargeur(true); });
    FBtnLargeurMin = bouton("38_LARGEUR_MINIMALE",
                            QStringLiteral("Réduire la largeur du panneau pour voir le minimum nécessaire [<]"),
                            [this] { clicLargeur(false); });
    // The panel does not hide itself: it only asks its host. afficherMasquer is where the
    // visibility gets stored and logged.
    FBtnMasquer = bouton("37_MASQUER_RESUME", QStringLiteral("Masquer totalement le panneau [R]"), [this] {
        if (FContexte.callbackAfficherMasquer)
            FContexte.callbackAfficherMasquer();
    });
    boutons->addStretch(1);
    disposition->addWidget(FPanneauBas);

    // Paired with dereferenceObject in the destructor.
    if (FContexte.dispatcher)
        FContexte.dispatcher->referenceObject(this);
    // Comes before the width is settled, because both bounds used below are asked of the model.
    reconstruit(true);

    // The stored width, clamped; a negative or zero one is the minimum.
    const int stockee = FContexte.configuration ? FContexte.configuration->largeurPanneauResumeServices() : -1;
    // With bounds of 200 and 500, a stored 0 gives 200, 350 stays as it is and 900 gives 500.
    const int largeur = stockee <= 0 ? largeurMinimale() : std::clamp(stockee, largeurMinimale(), largeurMaximale());
    if (FContexte.callbackModifierTaille)
        FContexte.callbackModifierTaille(largeur);
    // The maximum is tested first, so when the two bounds are equal the panel starts as maximised.
    FEtatPanneau = largeur == largeurMaximale()   ? TEtatPanneauResumeServices::eprsMaximum
                   : largeur == largeurMinimale() ? TEtatPanneauResumeServices::eprsMinimum
                                                  : TEtatPanneauResumeServices::eprsAutre;
    replacerBoutons();
}

TFrameResumeServicesAED::~TFrameResumeServicesAED()
{
    // Done first, so that the dispatcher no longer holds an object whose members are about to go.
    if (FContexte.dispatcher)
        FContexte.dispatcher->dereferenceObject(this);
    // The menu is a child of this widget. Deleting it here takes it off the list of children, so
    // QWidget does not delete it a second time; deleting null does nothing.
    delete FPopupMenu.data();
}

int TFrameResumeServicesAED::largeurMinimale() const
{
    return FModele.largeurMinimale();
}

int TFrameResumeServicesAED::largeurMaximale() const
{
    return FModele.largeurMaximale();
}

int TFrameResumeServicesAED::largeurCourante() const
{
    // The host panel holds the width it was given as its fixed width.
    const QWidget *w = parentWidget() ? parentWidget() : this;
    // A fixed width makes minimum and maximum equal, and both hold the new value before any layout
    // has resized the widget. When they differ, the real width is the answer.
    return w->minimumWidth() == w->maximumWidth() ? w->minimumWidth() : w->width();
}

int TFrameResumeServicesAED::largeurChoisie() const
{
    // The host's own idea of the chosen width wins; the width currently held is only the fallback.
    return FContexte.largeurChoisie ? FContexte.largeurChoisie() : largeurCourante();
}

TEtatPanneauResumeServices TFrameResumeServicesAED::etatPlanning() const
{
    // Judged from the width held now, not from FEtatPanneau: one pixel away from a bound already
    // gives eprsAutre. With equal bounds the answer is the minimum.
    const int l = largeurCourante();
    if (l == largeurMinimale())
        return TEtatPanneauResumeServices::eprsMinimum;
    if (l == largeurMaximale())
        return TEtatPanneauResumeServices::eprsMaximum;
    return TEtatPanneauResumeServices::eprsAutre;
}

void TFrameResumeServicesAED::fixeEtatPlanning(TEtatPanneauResumeServices aEtat)
{
    // eprsAutre only changes the remembered state: the width stays, and ajusteLargeur will from
    // then on clamp it instead of following a bound. The two other states act like a click, with
    // resizing, storing and logging.
    if (aEtat == TEtatPanneauResumeServices::eprsAutre)
        FEtatPanneau = aEtat;
    else
        clicLargeur(aEtat == TEtatPanneauResumeServices::eprsMaximum);
}

void TFrameResumeServicesAED::clicLargeur(bool aMaximum)
{
    const int l = aMaximum ? largeurMaximale() : largeurMinimale();
    // Just one callback runs: the one for a choice made by the user if the host gave it, else the
    // plain resize that the constructor and ajusteLargeur use.
    if (FContexte.callbackChoisirTaille)
        FContexte.callbackChoisirTaille(l);
    else if (FContexte.callbackModifierTaille)
        FContexte.callbackModifierTaille(l);
    if (FContexte.configuration)
        FContexte.configuration->setLargeurPanneauResumeServices(l);
    replacerBoutons();
    // Set after the callbacks, so that a state changed during them does not outlast the click.
    FEtatPanneau = aMaximum ? TEtatPanneauResumeServices::eprsMaximum : TEtatPanneauResumeServices::eprsMinimum;
    if (FContexte.collector) {
        if (aMaximum)
            FContexte.collector->actionMaximiserPanneauResumeServices();
        else
            FContexte.collector->actionMinimiserPanneauResumeServices();
    }
}

void TFrameResumeServicesAED::afficherMasquer(bool aVisible)
{
    if (FContexte.configuration) {
        FContexte.configuration->setAfficherPanneauResumeServices(aVisible);
        // The width is stored only when the panel is shown; hiding it keeps the width last stored.
        if (aVisible)
            FContexte.configuration->setLargeurPanneauResumeServices(largeurChoisie());
    }
    if (FContexte.collector)
        FContexte.collector->actionAfficherMasquerPanneauResumeServices(aVisible);
}

void TFrameResumeServicesAED::replacerBoutons()
{
    // The layout keeps them at 6 pixels from the left and from each other.
    FPanneauBas->update();
}

void TFrameResumeServicesAED::appliqueColonnes()
{
    // These bars are still installed in the table until the loop replaces them, hence a deferred
    // deletion. The view does not own its column delegates, so this class has to delete them.
    for (TProgressBarMaison *d : FDelegues)
        d->deleteLater();
    FDelegues.clear();
    for (int c = 0; c < FModele.nombreColonnes(); ++c) {
        const TColonneResume &col = FModele.colonnes()[static_cast<std::size_t>(c)];
        FTable->setColumnWidth(c, col.largeur);
        FTable->setColumnHidden(c, !col.visible);
        // Read before the replacement: once the new delegate is set, the table no longer knows the
        // old one.
        QAbstractItemDelegate *ancien = FTable->itemDelegateForColumn(c);
        QAbstractItemDelegate *delegue = nullptr;
        if (col.calculee) {
            auto *d = new TProgressBarMaison(FTable);
            d->couleurs = FModele.couleursProgressBar(col.type);
            FDelegues.push_back(d);
            delegue = d;
        } else if (col.type ==
                   (FContexte.modePlanningHebdomadaire ? ordinal(TP::tcrspDetail) : ordinal(TS::tcrssDetail)))
            delegue = new TDelegueDetail(FTable);
        // A null delegate puts the column back on the table's default one, as needed when a column
        // that held a bar now holds plain text.
        FTable->setItemDelegateForColumn(c, delegue);
        // The bars were already scheduled for deletion at the top, so the cast leaves only the
        // detail delegate to delete here.
        if (ancien && !qobject_cast<TProgressBarMaison *>(ancien))
            ancien->deleteLater();
    }
    // The loop has just given the AED column its full width again, so the scroll bar's share must
    // be taken off once more.
    ajusteColonneAED();
    // Columns the mode no longer has lose their delegate.
    for (int c = FModele.nombreColonnes(); c < 8; ++c)
        FTable->setItemDelegateForColumn(c, nullptr);
}

void TFrameResumeServicesAED::ajusteColonneAED()
{
    // A negative answer means that the model has no AED column, and there is nothing to adjust.
    const int colonne = FModele.colonneDeType(0);
    if (colonne < 0)
        return;
    const QScrollBar *defilement = FTable->verticalScrollBar();
    const int largeur = FModele.colonnes()[static_cast<std::size_t>(colonne)].largeur;
    // A maximum above 0 means there are rows to scroll to. The subtraction starts from the model's
    // width, not the table's, so repeated calls do not shrink the column further: 150 with a bar
    // of 17 gives 133 each time.
    const int place = defilement->maximum() > 0 ? defilement->sizeHint().width() : 0;
    FTable->setColumnWidth(colonne, largeur - place);
}

void TFrameResumeServicesAED::reconstruit(bool aColonnes)
{
    if (aColonnes) {
        // appliqueColonnes reads the model's columns, so they are rebuilt first. With aColonnes
        // false the columns and the figures already computed are kept, and only the rows are
        // filled again.
        FModele.reconstruitColonnes();
        FModele.oublieCalculs();
        appliqueColonnes();
    }
    // Without a supplier the list stays empty, and the model is filled with no AED.
    zk::TListeIdentifiants ids;
    if (FContexte.fournisseurListeAED)
        FContexte.fournisseurListeAED(ids);
    FModele.remplit(ids);
}

void TFrameResumeServicesAED::fixePlanningUtilise(TPlanningHebdomadaire *aPlanning)
{
    // Ignored for the semainier, which has no planning to display, and when the planning is
    // already the one shown, which spares a refill.
    if (!FContexte.modePlanningHebdomadaire || aPlanning == FModele.planning())
        return;
    FModele.fixePlanning(aPlanning);
    reconstruit(false);
}

void TFrameResumeServicesAED::miseAJourListeAEDAffichee()
{
    if (!FContexte.modePlanningHebdomadaire) {
        // The board may have changed in ways no bar event tells (absences, openings, contracts).
        reconstruit(true);
        return;
    }
    reconstruit(false);
}

void TFrameResumeServicesAED::ajusteLargeur()
{
    QWidget *parent = parentWidget();
    if (parent == nullptr)
        return;
    int l = largeurChoisie();
    // A panel at a bound follows it; any other width is only clamped. If the bounds go from
    // 200-500 to 200-420, a maximised panel becomes 420, a chosen 450 also becomes 420, and a
    // chosen 300 stays.
    if (FEtatPanneau == TEtatPanneauResumeServices::eprsMaximum)
        l = largeurMaximale();
    else if (FEtatPanneau == TEtatPanneauResumeServices::eprsMinimum)
        l = largeurMinimale();
    // The minimum is applied last, so it wins should the bounds ever cross, a case std::clamp does
    // not allow.
    l = std::max(std::min(l, largeurMaximale()), largeurMinimale());
    if (FContexte.callbackModifierTaille)
        FContexte.callbackModifierTaille(l);
    if (FContexte.configuration)
        FContexte.configuration->setLargeurPanneauResumeServices(l);
}

void TFrameResumeServicesAED::showEvent(QShowEvent *aEvenement)
{
    QWidget::showEvent(aEvenement);
    replacerBoutons();
}

void TFrameResumeServicesAED::ouvreFiche(int aLigne)
{
    executeAvecGarde("TFrameResumeServicesAED.ouvreFiche", [this, aLigne] {
        // Checked here as well as in the menu, because clicks in the table come straight to this
        // method.
        if (!FModele.detailActif(aLigne))
            return;
        // The row's identifier is resolved again at each opening, since the AED may have left the
        // team after the rows were filled.
        const TSurveillant *aed = FContexte.anneeScolaire->equipe().objetParId(FModele.idAED(aLigne));
        if (aed == nullptr)
            return;
        QWidget *parent = FContexte.formParent ? FContexte.formParent : this;
        TParametresApplication &parametres = *FContexte.parametresApplication;
        if (FContexte.modePlanningHebdomadaire) {
            TContexteEcran45 contexte;
            contexte.rapport.anneeScolaire = FContexte.anneeScolaire;
            contexte.rapport.collector = FContexte.collector;
            contexte.rapport.theme = FContexte.theme;
            contexte.rapport.commandLine = FContexte.commandLine;
            if (FContexte.nomEtablissement)
                contexte.rapport.nomEtablissement = FContexte.nomEtablissement();
            // Where the settings have no autres() section, the test stops there and the message is
            // off.
            contexte.rapport.afficherMessageMiseEchelle =
                parametres.autres() && parametres.autres()->afficherMessageAvantOuvrirEcranMisAEchelle();
            contexte.parametres = parametres.fichePoste();
            contexte.utiliserBarrettesCoefficientees =
                parametres.planningHebdomadaire()->utiliserBarrettesCoefficientees();
            // The dialog is told which AED to start on by full name, not by identifier.
            contexte.aedDemarrage = aed->nomPrenom();
            afficheEcran45CreerFichesDePostesAED(parent, contexte);
            return;
        }
        // The dialog needs the current Monday of the semainier, so without a semainier nothing
        // opens.
        if (FContexte.anneeScolaire->semainier() == nullptr)
            return;
        TContexteEcran15 contexte;
        contexte.anneeScolaire = FContexte.anneeScolaire;
        contexte.collector = FContexte.collector;
        contexte.commandLine = FContexte.commandLine;
        contexte.parametres = parametres.detailActiviteAED();
        contexte.aed = aed;
        contexte.lundiCourant = FContexte.anneeScolaire->semainier()->lundiCourant();
        contexte.options.theme = FContexte.theme;
        contexte.options.afficherSemaine = FContexte.callbackAfficherSemaine;
        contexte.options.hauteurLigne = 30;
        contexte.afficherMessageMiseEchelle =
            parametres.autres() && parametres.autres()->afficherMessageAvantOuvrirEcranMisAEchelle();
        afficheEcran15DetailActiviteSurveillant(parent, contexte);
    });
}

void TFrameResumeServicesAED::menuContextuel(const QPoint &aPoint)
{
    executeAvecGarde("TFrameResumeServicesAED.menuContextuel", [this, aPoint] {
        const QModelIndex index = FTable->indexAt(aPoint);
        // Below the last row there is no valid index, but the column under the pointer is still
        // found, so its items are offered there too. Past the last column it is -1.
        const int colonne = index.isValid() ? index.column() : FTable->columnAt(aPoint.x());
        // Row 0 is the header row; data rows follow.
        const int ligne = index.isValid() ? index.row() + 1 : 0;
        // popup returns at once, while the menu is still open. That is why the menu is kept in a
        // member and not on the stack.
        if (QMenu *menu = creerMenuPopup(colonne, ligne))
            menu->popup(FTable->viewport()->mapToGlobal(aPoint));
    });
}

QMenu *TFrameResumeServicesAED::creerMenuPopup(int aColonne, int aLigne)
{
    ZK_TRACE_ROUTINE("TFrameResumeServicesAED.creerMenuPopup");
    ZK_TRACE(u"indiceColonne", aColonne);
    ZK_TRACE(u"indiceLigne", aLigne);
    if (aLigne < 0)
        return nullptr;
    // Only one menu exists at a time: the previous one goes with its actions and the commands they
    // hold. FPopupMenu must therefore not be used after a new call.
    delete FPopupMenu.data();
    FPopupMenu = new QMenu(this);
    QMenu *menu = FPopupMenu;
    const bool planning = FContexte.modePlanningHebdomadaire;
    TParametresApplication &parametres = *FContexte.parametresApplication;
    // Copied by value into the commands below. It holds only pointers, so the settings have to
    // outlive the menu.
    const TPageColonnes page{planning ? parametres.planningHebdomadaire() : nullptr,
                             planning ? nullptr : parametres.semainier()};
    // Runs a logging call only if there is a collector, tested when the command runs and not when
    // the menu is built.
    const auto journalise = [this](auto aAction) {
        if (FContexte.collector)
            aAction(*FContexte.collector);
    };
    // Negative when the point is on no column; the blocks that depend on a column test for it.
    const int k = FModele.typeColonne(aColonne);

    // 1. Rounding of a percentage column.
    if (k >= 0 && FModele.colonnes()[static_cast<std::size_t>(aColonne)].pourcentage) {
        const TTypeArrondiPourcentage arrondi = arrondiDe(parametres, planning, k);
        const auto item = [&](const QString &aTexte, TTypeArrondiPourcentage aValeur) {
            QAction *a = menu->addAction(libelleMenu(aTexte));
            a->setCheckable(true);
            a->setChecked(arrondi == aValeur);
            // The current choice is ticked and disabled, so a click cannot untick it and leave
            // neither rounding marked.
            a->setEnabled(arrondi != aValeur);
            // item captures by reference, which is fine while the menu is being built, but the
            // command runs after this method has returned and must hold copies.
            relie(a, [this, k, aValeur, planning, page, journalise] {
                fixeArrondi(*FContexte.parametresApplication, planning, k, aValeur);
                journalise(
                    [&](TActionsCollector &c) { c.actionChangementArrondiColonne(planning, page.titre(k), aValeur); });
                // Comes after the setting is written, because the listeners refill the table from
                // the settings.
                if (FContexte.dispatcher)
                    FContexte.dispatcher->arrondiColonneModifie(!planning);
            });
        };
        item(QStringLiteral("Arrondir ces pourcentages à l'unité"), TTypeArrondiPourcentage::tapUnite);
        item(QStringLiteral("Arrondir ces pourcentages au dixième"), TTypeArrondiPourcentage::tapDixieme);
        menu->addSeparator();
    }

    // 2. A computed column brought to the first place.
    const auto mettreEnPremier = [this, page, planning, journalise](int aType) {
        const int premier = page.typeA(1);
        if (premier == aType)
            return;
        // The two kinds exchange places and the others keep theirs: from 1, 2, 3, asking for 3
        // gives 3, 2, 1. This is why just two changes are logged.
        page.permute(aType, premier);
        journalise([&](TActionsCollector &c) {
            // The indices are read after the exchange, so the log tells the new places.
            c.actionChangementOrdreColonne(planning, page.titre(aType), page.indice(aType));
            c.actionChangementOrdreColonne(planning, page.titre(premier), page.indice(premier));
        });
        if (FContexte.dispatcher)
            FContexte.dispatcher->ordreAffichageColonnesModifie(!planning);
    };
    {
        ZK_TRACE_ROUTINE("TFrameResumeServicesAED.creerRubriqueMettreEnPremier");
        const int premier = page.premiereVisible();
        const int n = page.nombreVisibles();
        // A computed column to the right of the first visible one gets a direct item; the first
        // one itself gets a submenu to pick its replacement, provided another is visible.
        // Requiring k > 0 leaves out the AED column and a point on no column.
        if (k > 0 && page.calculee(k) && aColonne > premier) {
            QAction *a = menu->addAction(iconeProgramme(QStringLiteral("63_EN_PREMIER")),
                                         QStringLiteral("Voir \"%1\" en premier").arg(page.titre(k)));
            relie(a, [mettreEnPremier, k] { mettreEnPremier(k); });
            menu->addSeparator();
        } else if (n > 1 && aColonne == premier) {
            QMenu *sous = menu->addMenu(iconeProgramme(QStringLiteral("63_EN_PREMIER")),
                                        QStringLiteral("Quelle colonne calculée voir en premier\u00A0?"));
            // t is a column kind, not a place: the submenu keeps the order of the enum whatever
            // order is displayed.
            for (int t = 1; t <= page.nombreCalculees(); ++t) {
                QAction *a = sous->addAction(page.titre(t));
                a->setCheckable(true);
                a->setChecked(t == k);
                // A hidden column cannot be chosen as the first, and the one already there is only
                // ticked.
                a->setEnabled(t != k && page.afficher(t));
                relie(a, [mettreEnPremier, t] { mettreEnPremier(t); });
            }
        }
    }

    const auto basculeVisibilite = [this, page, planning, journalise](int aType) {
        // The state is read from the settings when the command runs and then inverted; the tick
        // that Qt toggles on the action is not consulted.
        const bool visible = !page.afficher(aType);
        page.fixeAfficher(aType, visible);
        journalise([&](TActionsCollector &c) {
            c.actionChangementVisibiliteColonnes(planning, page.titre(aType), zk::TVisibilite{visible});
        });
        if (FContexte.dispatcher)
            FContexte.dispatcher->visibiliteColonneModifiee(!planning);
    };
    // 3. The computed columns shown; the last one shown cannot go.
    {
        QMenu *sous = menu->addMenu(iconeProgramme(QStringLiteral("64_COLONNES_CALCULEES")),
                                    QStringLiteral("Affichage des colonnes calculées"));
        const int n = page.nombreVisibles();
        bool uneMasquee = false;
        for (int t = 1; t <= page.nombreCalculees(); ++t) {
            QAction *a = sous->addAction(page.titre(t));
            a->setCheckable(true);
            a->setChecked(page.afficher(t));
            // With a single computed column shown, that one is ticked but disabled, while the
            // hidden ones can still be ticked.
            a->setEnabled(!(page.afficher(t) && n <= 1));
            uneMasquee = uneMasquee || !page.afficher(t);
            relie(a, [basculeVisibilite, t] { basculeVisibilite(t); });
        }
        QAction *tout = sous->addAction(iconeProgramme(QStringLiteral("33_TOUTES_COLONNES")),
                                        QStringLiteral("Afficher toutes les colonnes calculées"));
        tout->setEnabled(uneMasquee);
        relie(tout, [this, page, planning, journalise] {
            // All the kinds are written before a single log entry and a single notification, so
            // the listeners refresh once and not once per column.
            for (int t = 1; t <= page.nombreCalculees(); ++t)
                page.fixeAfficher(t, true);
            journalise([&](TActionsCollector &c) {
                c.actionChangementVisibiliteColonnes(planning, QStringLiteral("Toutes les colonnes calculées"),
                                                     zk::TVisibilite::visible);
            });
            if (FContexte.dispatcher)
                FContexte.dispatcher->visibiliteColonneModifiee(!planning);
        });
        menu->addSeparator();
    }

    // 4. The other columns.
    std::vector<int> autres;
    if (planning) {
        // The nights column is offered only when the model says there is an internat.
        if (FModele.internat())
            autres.push_back(ordinal(TP::tcrspNuits));
        autres.push_back(ordinal(TP::tcrspQuotite));
        autres.push_back(ordinal(TP::tcrspDetail));
    } else
        autres.push_back(ordinal(TS::tcrssDetail));
    // Unlike the computed columns, these have no minimum: all of them can be hidden. The AED
    // column appears in no list, so this menu cannot hide it.
    for (int t : autres) {
        QAction *a = menu->addAction(QStringLiteral("Afficher la colonne \"%1\"").arg(page.titre(t)));
        a->setCheckable(true);
        a->setChecked(page.afficher(t));
        relie(a, [basculeVisibilite, t] { basculeVisibilite(t); });
    }
    menu->addSeparator();

    // 5. The sheet of the row's AED.
    if (aLigne > 0) {
        // Back from the menu's numbering, where 0 is the header, to the table's: menu row 1 is
        // model row 0.
        const int ligneAED = aLigne - 1;
        const TSurveillant *aed = FContexte.anneeScolaire->equipe().objetParId(FModele.idAED(ligneAED));
        if (aed != nullptr) {
            // The two settings classes differ, so a conditional needs one branch cast to their
            // common base for both to yield the same reference type.
            const QString nom = aed->renvoieNomAAfficher(
                (planning ? static_cast<const TParametresApplicationCommunPlanningHebdomadaireSemainier &>(
                                *parametres.planningHebdomadaire())
                          : *parametres.semainier())
                    .afficherDiminutifs());
            QAction *a =
                menu->addAction(iconeProgramme(QStringLiteral("62_FICHE_AED")),
                                (planning ? QStringLiteral("Afficher la fiche de poste de l'AED \"%1\"")
                                          : QStringLiteral("Afficher la synthèse de l'activité de l'AED \"%1\""))
                                    .arg(nom));
            a->setEnabled(FModele.detailActif(ligneAED));
            // The command holds the row, not the AED: ouvreFiche looks up the identifier when the
            // item is chosen.
            relie(a, [this, ligneAED] { ouvreFiche(ligneAED); });
        }
    }
    if (menu->actions().isEmpty())
        return nullptr;
    return menu;
}

// Listeners -----------------------------------------------------------------------------

void TFrameResumeServicesAED::apresEvenementBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId)
{
    if (!concerne(aSemainier))
        return;
    if (FContexte.modePlanningHebdomadaire) {
        // In a planning the rows are filled again as a whole, whichever bar changed; the columns
        // stay.
        reconstruit(false);
        return;
    }
    // Board: only the AED the bar belongs to (and belonged to) are computed again.
    FModele.rafraichitBarrette(aIdBarrette, aAEDId);
}

void TFrameResumeServicesAED::rafraichitAED(qint64 aAEDId)
{
    // When the model answers that it could not refresh this one AED, the whole display is
    // refreshed instead.
    if (!FModele.rafraichitAED(aAEDId))
        miseAJourListeAEDAffichee();
}

void TFrameResumeServicesAED::I_arrondiColonneModifie(bool aSemainier)
{
    if (!concerne(aSemainier))
        return;
    // Texts only: the figures stand.
    reconstruit(false);
}

void TFrameResumeServicesAED::I_visibiliteColonneModifiee(bool aSemainier)
{
    if (!concerne(aSemainier))
        return;
    // The columns come first, since showing or hiding one moves the bounds that ajusteLargeur
    // applies.
    reconstruit(true);
    ajusteLargeur();
    replacerBoutons();
}

void TFrameResumeServicesAED::I_ordreAffichageColonnesModifie(bool aSemainier)
{
    // A new order is treated like a change of visibility: the columns, with their delegates and
    // widths, are all rebuilt, and the check of the mode is made there.
    I_visibiliteColonneModifiee(aSemainier);
}

void TFrameResumeServicesAED::I_apresSuppressionBarrettes(bool aSemainier, qint64)
{
    if (!concerne(aSemainier))
        return;
    // For the semainier true also drops the kept figures, as this event does not say whose bars
    // were removed; for a planning only the rows are refilled.
    reconstruit(!FContexte.modePlanningHebdomadaire);
}

void TFrameResumeServicesAED::I_apresSuppressionBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                                         TTypeBarrette, qint64)
{
    apresEvenementBarrette(aSemainier, aBarretteId, aAEDID);
}

void TFrameResumeServicesAED::I_apresAjoutBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette,
                                                   qint64)
{
    apresEvenementBarrette(aSemainier, aBarretteId, aAEDID);
}

void TFrameResumeServicesAED::I_apresModificationBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                                          TTypeModificationBarrette, TTypeBarrette, qint64)
{
    apresEvenementBarrette(aSemainier, aBarretteId, aAEDID);
}

void TFrameResumeServicesAED::I_apresAjoutBarrettesPlanningHebdomadaire(qint64)
{
    // The planning's identifier is not compared with the one displayed, so a change in any
    // planning refills the rows.
    if (FContexte.modePlanningHebdomadaire)
        reconstruit(false);
}

void TFrameResumeServicesAED::I_apresChangementBarrettesPlanningHebdomadaire(qint64 aIdPlanning)
{
    I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning);
}

void TFrameResumeServicesAED::I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aIdPlanning)
{
    I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning);
}

void TFrameResumeServicesAED::I_apresAjoutPlanningHebdomadaire(qint64)
{
    // While FVerrouillerPlanning is set, the panel keeps its planning whichever one becomes
    // active.
    if (!FContexte.modePlanningHebdomadaire || FVerrouillerPlanning)
        return;
    // The active planning is asked for again and the identifier received is not used, so adding,
    // deleting and selecting share this code. It is replaced before the refill because, after a
    // deletion, the one held so far may be the one removed.
    FModele.fixePlanning(FContexte.anneeScolaire->renvoiePlanningHebdomadaireActif());
    reconstruit(false);
}

void TFrameResumeServicesAED::I_apresSuppressionPlanningHebdomadaire(qint64 aId)
{
    I_apresAjoutPlanningHebdomadaire(aId);
}

void TFrameResumeServicesAED::I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId)
{
    I_apresAjoutPlanningHebdomadaire(aId);
}

void TFrameResumeServicesAED::I_apresChangementPositionnementNuit(qint64 aAEDId, const TJDate &, bool, bool aSemainier,
                                                                  qint64)
{
    if (concerne(aSemainier))
        rafraichitAED(aAEDId);
}

void TFrameResumeServicesAED::I_apresChangementPositionnementNuits(qint64 aAEDId, bool, bool aSemainier, qint64)
{
    if (concerne(aSemainier))
        rafraichitAED(aAEDId);
}

void TFrameResumeServicesAED::I_apresPermutationNuits(qint64 aAEDId1, qint64 aAEDId2, bool aSemainier, qint64)
{
    if (!concerne(aSemainier))
        return;
    // A swap changes the nights of both AED, so each needs its own refresh.
    rafraichitAED(aAEDId1);
    rafraichitAED(aAEDId2);
}

void TFrameResumeServicesAED::I_apresSuppressionTousLesAEDSurUneNuit(const TJDate &, bool aSemainier, qint64, qint64)
{
    if (!concerne(aSemainier))
        return;
    // The event does not name the AED taken off the night, so every kept figure is dropped; the
    // columns themselves do not change.
    FModele.oublieCalculs();
    reconstruit(false);
}

void TFrameResumeServicesAED::I_apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier, qint64 aPlanningId,
                                                                          qint64 aAEDIdSauf)
{
    // The empty date is harmless: the method called looks only at the mode, as it does for the
    // other two forwarders below.
    I_apresSuppressionTousLesAEDSurUneNuit({}, aSemainier, aPlanningId, aAEDIdSauf);
}

void TFrameResumeServicesAED::I_apresSuppressionToutesLesNuits(bool aSemainier, qint64 aPlanningId)
{
    I_apresSuppressionTousLesAEDSurUneNuit({}, aSemainier, aPlanningId, -1);
}

void TFrameResumeServicesAED::I_apresSuppressionToutesLesNuitsSaufUne(const TJDate &aJDate, bool aSemainier,
                                                                      qint64 aPlanningId)
{
    I_apresSuppressionTousLesAEDSurUneNuit(aJDate, aSemainier, aPlanningId, -1);
}

void TFrameResumeServicesAED::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                                    TSetDetailChangementParametresApplication)
{
    // Only the category of the page displayed counts; the details of the change are not used, so
    // any setting of that category leads to a full rebuild.
    const bool concerneMode = FContexte.modePlanningHebdomadaire
                                  ? aSetParametres.contient(TCategoriesParametresApplication::tcpPlanningHebdomadaire)
                                  : aSetParametres.contient(TCategoriesParametresApplication::tcpSemainier);
    if (!concerneMode)
        return;
    // Same sequence as for a change of visibility: new columns, then the width within their new
    // bounds.
    reconstruit(true);
    ajusteLargeur();
    replacerBoutons();
}

} // namespace thrx
