/*
 * Lays out a planner tab as a button bar, a planner, a drag handle and a service summary, and
 * arbitrates between them. Every command ends in one table of routines, which buttons, menus and
 * the planner's callbacks reach through the same entry point. The owner hands over the planner
 * first, then creates the summary and adds buttons; each refresh takes one snapshot of the
 * planner's state and applies it to the buttons the bar holds. The summary's chosen width is kept
 * apart from the width shown, which is worked out again whenever the panel, the planner's needs or
 * the choice changes.
 */
#include "src/planner/base/PanneauRacine.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/CommandesRacine.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

using B = TBoutonPanneau;

TPanneauRacine::TPanneauRacine(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils,
                               bool aInternat, bool aModePlanningHebdomadaire)
    : QWidget(aParent), FContexte(aContexte), FTailleGlyphsBarreOutils(aTailleGlyphsBarreOutils), FInternat(aInternat),
      FModePlanningHebdomadaire(aModePlanningHebdomadaire)
{
    ZK_TRACE_ROUTINE("TPanneauRacine.Create");
    // Hidden explicitly, so that showing the parent does not show the panel with it: it appears
    // when affiche(true) is called.
    setVisible(false);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    // Planner, handle and summary share an inner widget, so the outer layout can hold the bar
    // above or below all three.
    auto *centre = new QWidget(this);
    auto *ligne = new QHBoxLayout(centre);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
    FPanneauPlanner = new QWidget(centre);
    FPanneauPlanner->setObjectName(QStringLiteral("FPanneauPlanner"));
    auto *dispositionPlanner = new QVBoxLayout(FPanneauPlanner);
    dispositionPlanner->setContentsMargins(0, 0, 0, 0);
    FPanneauResume = new QWidget(centre);
    FPanneauResume->setObjectName(QStringLiteral("FPanneauResume"));
    auto *dispositionResume = new QVBoxLayout(FPanneauResume);
    dispositionResume->setContentsMargins(0, 0, 0, 0);
    FSplitter = new TPoigneeResume(*this, centre);
    // The planner alone has a stretch factor. The handle and the summary have fixed widths, so
    // whatever they leave goes to the planner.
    ligne->addWidget(FPanneauPlanner, 1);
    ligne->addWidget(FSplitter);
    ligne->addWidget(FPanneauResume);
    disposition->addWidget(centre, 1);

    // The bar puts itself at the top or the bottom of the panel's layout.
    FImagesBarre = imagesListe(TListeImages::tliBarreOutils);
    FBarreOutils = std::make_unique<zk::TBarreOutils>(FTailleGlyphsBarreOutils, FImagesBarre, this);
    FBarreOutils->affiche(false);
    // The registration is remembered in FEnregistre, so the destructor undoes exactly what was
    // done here. A context without a dispatcher gets no parameter changes through it.
    if (FContexte.dispatcher) {
        FContexte.dispatcher->referenceObject(this);
        FEnregistre = true;
    }
}

TPanneauRacine::~TPanneauRacine()
{
    // Leaves the dispatcher before anything is torn down, so it cannot call back a panel that is
    // half destroyed.
    if (FEnregistre && FContexte.dispatcher)
        FContexte.dispatcher->dereferenceObject(this);
    // The bar goes explicitly first, while the actions and images it was built from still exist;
    // left to member order, the icon list and the action table would go before it.
    FBarreOutils.reset();
}

QWidget *TPanneauRacine::splitter() const
{
    return FSplitter;
}

// Must come before creerResumeServices, which asserts that a planner is there. Null is accepted
// and forgets the current planner; the commands already installed then do nothing.
void TPanneauRacine::fixePlanner(TPlannerRacine *aPlanner)
{
    FPlanner = aPlanner;
    if (aPlanner == nullptr)
        return;
    if (aPlanner->parentWidget() != FPanneauPlanner)
        aPlanner->setParent(FPanneauPlanner);
    FPanneauPlanner->layout()->addWidget(aPlanner);
    aPlanner->fixeCallbackMiseAJourBarreOutils([this] { miseAJourBarreOutils(); });
    installeCommandesRacine();
}

// The lambdas hold the panel by bare pointer and look things up when called, so commands added
// after the planner was made are still found. They must not be called once the panel is gone.
TCallbacksPlanner TPanneauRacine::callbacksPlanner()
{
    TCallbacksPlanner c;
    c.afficherMasquerBarreOutils = [this](bool aVisible) { afficherBarreOutils(aVisible); };
    c.afficherMasquerResume = [this] { basculerResume(); };
    c.minimumMaximumPanneauResume = [this] { basculerEtatResume(); };
    c.miseAJourPanneauResumeServices = [this] { miseAJourResumeAEDAffiches(); };
    c.changementAffichage = [this] { miseAJourBarreOutils(); };
    // The room the planner needs changed (names, days, zoom): the summary shares it again.
    c.tailleModifiee = [this] { appliqueLargeurResume(); };
    c.commande = [this](TBoutonPanneau aBouton) { return action(aBouton); };
    c.executeCommande = [this](TBoutonPanneau aBouton) { executeCommande(aBouton); };
    // True when the table holds a routine that can be called: a missing entry and an empty
    // function both give false.
    c.porteCommande = [this](TBoutonPanneau aBouton) { return static_cast<bool>(FCommandes.value(aBouton)); };
    return c;
}

// Fills the gaps only. A routine given by fixeCommande before fixePlanner is kept, and one given
// afterwards replaces the base's, so the views win in either order.
void TPanneauRacine::installeCommandesRacine()
{
    // What the planner base offers; the views' commands come through fixeCommande. The
    // summary is the panel's own, whatever callbacks its planner was given.
    if (!FCommandes.contains(B::AfficherPanneauResumeServices))
        FCommandes.insert(B::AfficherPanneauResumeServices, [this] { basculerResume(); });
    // Walks the enumeration by number, which needs the commands to be numbered without gaps from 0
    // to NOMBRE_COMMANDES - 1.
    for (int i = 0; i < NOMBRE_COMMANDES; ++i) {
        const auto bouton = static_cast<B>(i);
        if (FCommandes.contains(bouton))
            continue;
        // An empty routine means the planner base offers nothing for this command; no entry is
        // made, so porteCommande answers false until a view supplies one.
        if (auto routine = routineCommandeRacine(bouton))
            FCommandes.insert(bouton, [this, routine = std::move(routine)] {
                // FPlanner is read when the command runs, not captured now: the routine follows a
                // planner handed over later and does nothing once the planner is destroyed.
                if (FPlanner)
                    routine(*FPlanner);
            });
    }
}

void TPanneauRacine::fixeCommande(TBoutonPanneau aBouton, std::function<void()> aCommande)
{
    FCommandes.insert(aBouton, std::move(aCommande));
}

// Common end of buttons, menus and planner callbacks. A command with no routine is traced and
// ignored rather than calling an empty function, which would throw.
void TPanneauRacine::executeCommande(TBoutonPanneau aBouton)
{
    executeAvecGarde("TPanneauRacine.executeCommande", [this, aBouton] {
        const auto it = FCommandes.constFind(aBouton);
        if (it == FCommandes.constEnd() || !*it) {
            ZK_TRACE(u"Bouton sans commande", static_cast<int>(aBouton));
            return;
        }
        (*it)();
    });
}

QWidget *TPanneauRacine::bouton(TBoutonPanneau aBouton) const
{
    const int i = indiceBouton(aBouton);
    return i < 0 ? nullptr : FBarreOutils->renvoieControl(i);
}

// Made at the first request, then shared by the bar and the menus. Since the signal is connected
// once, at creation, one trigger runs the command once.
QAction *TPanneauRacine::action(TBoutonPanneau aBouton)
{
    if (QAction *a = FActions.value(aBouton))
        return a;
    const TDescriptionBouton d = descriptionBouton(aBouton, renvoieLibelleBarrettesPanneau());
    auto *a = new QAction(d.hint, this);
    a->setToolTip(d.hint);
    // A row with a negative image number, or one beyond the loaded list, gives an action with its
    // text and no icon.
    if (d.image >= 0 && static_cast<std::size_t>(d.image) < FImagesBarre.size())
        a->setIcon(FImagesBarre[static_cast<std::size_t>(d.image)]);
    if (const std::optional<TRaccourciCommande> r = raccourciCommande(aBouton)) {
        // The planner's key handler runs the key, with the key's own guard and journal
        // entry; the action carries it for whatever shows shortcuts. The menus keep their
        // own texts, which already name the key.
        a->setShortcuts(r->touches);
        // Qt's default context would let the key fire the action anywhere in the window, alongside
        // the planner's key handler. This context limits it to a focused widget that carries the
        // action.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(false);
    }
    connect(a, &QAction::triggered, this, [this, aBouton] { executeCommande(aBouton); });
    FActions.insert(aBouton, a);
    return a;
}

// The bar knows its entries by index. The index is kept here because appliqueEtat and bouton look
// it up later; adding the same command twice would leave only the last index known.
int TPanneauRacine::ajouteBouton(TBoutonPanneau aBouton, zk::TVisibilite aVisible)
{
    const int i = FBarreOutils->ajouteAction(action(aBouton), prioriteBouton(aBouton), aVisible);
    FIndicesBoutons.insert(aBouton, i);
    return i;
}

int TPanneauRacine::ajouteBoutonAuBout(TBoutonPanneau aBouton)
{
    const int i = FBarreOutils->ajouteActionAuBout(action(aBouton), prioriteBouton(aBouton));
    FIndicesBoutons.insert(aBouton, i);
    return i;
}

int TPanneauRacine::ajouteSeparation()
{
    return FBarreOutils->ajouteSeparation();
}

// Separators are filed under a fixed number rather than their position, so the building steps can
// be called in a different order and still be found by the refresh.
void TPanneauRacine::ajouteSeparationNumero(int aNumero)
{
    FSeparations.insert(aNumero, ajouteSeparation());
}

int TPanneauRacine::largeurResume() const
{
    return FLargeurResume;
}

// The planner is left 480 pixels, or half the room on a narrow panel. With a summary minimum of
// 250, a panel of 1000 leaves 994 beside the handle and allows max(514, 497) = 514; a panel of 700
// leaves 694 and allows max(214, 347) = 347. The minimum wins over both when it is larger.
int TPanneauRacine::largeurResumeMaximaleMontrable() const
{
    const int minimum = FResumeServicesAED ? FResumeServicesAED->largeurMinimale() : 0;
    const int disponible = width() - TPoigneeResume::LARGEUR;
    return std::max({minimum, disponible - LARGEUR_MINIMALE_PLANNER, disponible / 2});
}

// May be negative on a narrow panel; the callers compare it or raise it to a minimum. With a panel
// of 1000 and a planner needing 600, 1000 - 6 - 600 leaves 394.
int TPanneauRacine::placeDuResume() const
{
    const int besoin = std::max(LARGEUR_MINIMALE_PLANNER, FPlanner ? FPlanner->largeurSansCeder() : 0);
    return width() - TPoigneeResume::LARGEUR - besoin;
}

int TPanneauRacine::largeurResumeMontree() const
{
    // A panel not shown yet has no width to share: the resize that shows it shares it.
    if (!isVisible())
        return FLargeurResume;
    // The minimum is capped by the chosen width, so a choice below the summary's minimum is not
    // widened here.
    const int minimum = FResumeServicesAED ? std::min(FResumeServicesAED->largeurMinimale(), FLargeurResume) : 0;
    // True while the user's last act on the width still holds, that is, until the panel's width
    // changes. A choice of 450 on a panel of 1000 then shows as 450, under the limit of 514;
    // without that act, a planner needing 600 cuts it to 394.
    if (FLargeurPanneauAuChoix == width())
        return std::max(minimum, std::min(FLargeurResume, largeurResumeMaximaleMontrable()));
    // The summary gives way before the planner's names and days do.
    return std::max(minimum, std::min(FLargeurResume, placeDuResume()));
}

// Folded when even the summary's minimum does not fit: a planner needing 800 on a panel of 1000
// leaves 194, less than a minimum of 250. A hidden panel, a missing summary or a user's act still
// in force prevents folding.
bool TPanneauRacine::resumeReplie() const
{
    return isVisible() && FResumeServicesAED && FLargeurPanneauAuChoix != width() &&
           placeDuResume() < FResumeServicesAED->largeurMinimale();
}

void TPanneauRacine::appliqueLargeurResume()
{
    // The width is set before the visibility, so a summary that reappears does so at its new size.
    FPanneauResume->setFixedWidth(std::max(largeurResumeMontree(), 0));
    // Folding does not touch FResumeVoulu: the user's wish survives it, and the summary comes back
    // by itself when the room returns.
    const bool montre = FResumeVoulu && !resumeReplie();
    FPanneauResume->setVisible(montre);
    placerSplitter(montre);
}

void TPanneauRacine::resizeEvent(QResizeEvent *aEvenement)
{
    QWidget::resizeEvent(aEvenement);
    // A new width ends the user's act, and -1 matches no real width. A change of height alone
    // keeps it. This must precede the sharing below, which reads the mark.
    if (aEvenement->size().width() != aEvenement->oldSize().width())
        FLargeurPanneauAuChoix = -1;
    appliqueLargeurResume();
}

void TPanneauRacine::showEvent(QShowEvent *aEvenement)
{
    QWidget::showEvent(aEvenement);
    // While the panel was hidden, largeurResumeMontree returned the chosen width unshared. The
    // panel now counts as visible, so the real sharing can be done even if no change of width
    // follows.
    appliqueLargeurResume();
}

// Needs fixePlanner first: the summary reads the planner's configuration and asks it for its list.
// The frame belongs to FPanneauResume through Qt's parenthood, and the member is only a guarded
// pointer to it.
void TPanneauRacine::creerResumeServices(bool aVisible, bool aVerrouillerPlanning)
{
    ZK_TRACE_ROUTINE("TPanneauRacine.creerResumeServices");
    zk::Assert(FPlanner != nullptr, QStringLiteral("TPanneauRacine\u00A0: le planner doit exister avant le résumé"));
    FResumeVoulu = aVisible;
    FPanneauResume->setVisible(aVisible);
    TContexteResumeServices c;
    c.formParent = FContexte.formParent;
    c.dispatcher = FContexte.dispatcher;
    c.collector = FContexte.collector;
    c.anneeScolaire = FContexte.anneeScolaire;
    c.theme = FContexte.theme;
    c.configuration = &FPlanner->configuration();
    c.parametresApplication = FContexte.parametresApplication;
    // Captures a guarded copy of the planner pointer, so the call does nothing once that planner
    // is destroyed. It stays bound to this planner, even if fixePlanner later hands over another.
    c.fournisseurListeAED = [p = FPlanner](zk::TListeIdentifiants &aListe) {
        if (p)
            p->virtual_fournisseurListeAED(aListe);
    };
    c.hauteurLigne = 30;
    c.modePlanningHebdomadaire = FModePlanningHebdomadaire;
    c.commandLine = FContexte.commandLine;
    c.nomEtablissement = FContexte.nomEtablissement;
    c.callbackAfficherSemaine = [p = FPlanner](const QDate &aDate) {
        if (p)
            p->virtual_callbackAfficherSemaine(aDate);
    };
    // Two ways to set the width: this one still yields to the planner's needs, while the next one
    // counts as the user's act and holds until the panel's width changes.
    c.callbackModifierTaille = [this](int aLargeur) { fixeLargeurResume(aLargeur); };
    c.callbackChoisirTaille = [this](int aLargeur) { choisitLargeurResume(aLargeur); };
    c.largeurChoisie = [this] { return FLargeurResume; };
    c.callbackAfficherMasquer = [this] { basculerResume(); };
    FResumeServicesAED = new TFrameResumeServicesAED(FPanneauResume, std::move(c));
    FPanneauResume->layout()->addWidget(FResumeServicesAED);
    FResumeServicesAED->fixeVerrouillerPlanning(aVerrouillerPlanning);
    placerSplitter(aVisible);
}

void TPanneauRacine::ajouterBoutonsAffichage()
{
    ajouteBouton(B::ModeAED);
    ajouteBouton(B::ModePostes);
    ajouteSeparationNumero(1);
    ajouteBouton(B::AffichageHorizontalVertical);
    ajouteBouton(B::Graduation);
    ajouteSeparationNumero(2);
    ajouteBoutonAuBout(B::Aide);
    ajouteBoutonAuBout(B::RaccourcisClavier);
    ajouteBoutonAuBout(B::Configuration);
}

void TPanneauRacine::ajouterBoutonsBarrettes()
{
    ajouteBouton(B::SupprimerBarrette);
    ajouteBouton(B::UndoBarrette);
    ajouteBouton(B::RedoBarrette);
    ajouteSeparationNumero(7);
    ajouteBouton(B::ActiverOutilDecoupe);
    // Starts hidden next to its activating twin. Both are in the bar from the start, so a refresh
    // can swap them without rebuilding it.
    ajouteBouton(B::DesactiverOutilDecoupe, zk::TVisibilite::invisible);
    ajouteBouton(B::ActiverOutilTampon);
    ajouteBouton(B::DesactiverOutilTampon, zk::TVisibilite::invisible);
    ajouteSeparationNumero(8);
}

void TPanneauRacine::ajouterBoutonsZoom()
{
    ajouteBouton(B::QuelsAEDAfficher);
    ajouteBouton(B::QuelsPostesAfficher);
    ajouteSeparationNumero(3);
    ajouteBouton(B::LigneEffectifs);
    ajouteSeparationNumero(4);
    // Without the boarding option these buttons and separator 5 are never added. Their index then
    // stays -1 and the refresh, which walks only what was added, does not meet them.
    if (FInternat) {
        ajouteBouton(B::MontrerLesNuits);
        ajouteBouton(B::MontrerUniquementLesSoirees);
        ajouteBouton(B::MasquerLesNuits);
        ajouteSeparationNumero(5);
    }
    for (B b : {B::ZoomIn, B::ZoomOut, B::ZoomOccuperLargeur, B::ZoomOccuperHauteur, B::ZoomAgrandirColonnes,
                B::ZoomReduireColonnes, B::ZoomAgrandirLignes, B::ZoomReduireLignes, B::ZoomReinitialiser,
                B::ZoomVerrouiller})
        ajouteBouton(b);
    ajouteSeparationNumero(6);
    ajouteBouton(B::ModeColorationBarrettes);
    ajouteBouton(B::ModeAffichageInfosBarrettes);
}

void TPanneauRacine::ajouterBoutonResume()
{
    ajouteBouton(B::AfficherPanneauResumeServices);
}

// Without a planner the default state is returned as it stands. With one, the context must hold
// application parameters, since they are dereferenced below without a test.
TEtatBarreOutils TPanneauRacine::etatBarreOutils() const
{
    TEtatBarreOutils e;
    if (!FPlanner)
        return e;
    const TPlannerRacine &p = *FPlanner;
    e.modeAED = p.modeAED();
    e.outilDecoupe = p.outilDecoupeActif();
    e.outilTampon = p.outilTamponActif();
    e.lecteur = p.visionneuse();
    e.masquer = p.masquerBoutonsAvecRaccourcis();
    e.barretteSelectionnee = p.uneBarretteSelectionnee();
    e.affichageNuits = p.configuration().affichageNuits();
    // A view may have no bar list yet; undo, redo and the day's bar then keep their default
    // values.
    if (const TListeBarrettes *liste = p.virtual_renvoieListeBarrettes()) {
        e.undo = liste->undoDisponible();
        e.redo = liste->redoDisponible();
        e.uneBarretteJour = liste->uneBarretteJour();
    }
    if (const TParametresApplicationAutres *autres = FContexte.parametresApplication->autres()) {
        e.afficherAide = autres->afficherBoutonAide();
        e.afficherConfiguration = autres->afficherBoutonConfiguration();
        e.afficherRaccourcis = autres->afficherBoutonRaccourcisClavier();
    }
    return e;
}

// Base and subclass rules both pass through here, so the viewer mode has the last word on every
// state given. A button the bar does not hold is ignored, which lets callers apply a rule without
// testing for it.
void TPanneauRacine::appliqueEtat(TBoutonPanneau aBouton, const TEtatBouton &aEtat)
{
    const int i = indiceBouton(aBouton);
    if (i < 0)
        return;
    const TEtatBouton etat = etatSelonMode(aBouton, aEtat, FPlanner && FPlanner->visionneuse());
    FBarreOutils->setVisible(i, etat.visible);
    FBarreOutils->setEnabled(i, etat.enabled);
}

void TPanneauRacine::miseAJourBarreOutilsRacine()
{
    if (!FPlanner)
        return;
    // Read once, so all buttons and separators of this refresh are judged on the same state.
    const TEtatBarreOutils e = etatBarreOutils();
    FBarreOutils->placeBarreOutilsEnHaut(FPlanner->barreOutilsEnHaut());
    // Separators 1 to 7; the eighth stays.
    for (auto it = FSeparations.constBegin(); it != FSeparations.constEnd(); ++it)
        if (it.key() <= 7)
            FBarreOutils->setVisible(it.value(), separationRacineVisible(e));
    // A rule that returns nothing leaves the button untouched: its state is then left to the
    // subclasses' own rules.
    for (auto it = FIndicesBoutons.constBegin(); it != FIndicesBoutons.constEnd(); ++it)
        if (const std::optional<TEtatBouton> etat = etatBoutonRacine(it.key(), e))
            appliqueEtat(it.key(), *etat);
    // Comes after all the visibility changes, so the bar is arranged once on the final set of
    // buttons.
    FBarreOutils->replace();
}

// Virtual: the callbacks installed by fixePlanner and callbacksPlanner call it on the panel, and
// so reach a subclass's override.
void TPanneauRacine::miseAJourBarreOutils()
{
    miseAJourBarreOutilsRacine();
}

void TPanneauRacine::afficherBarreOutils(bool aVisible)
{
    // Remembered so that affiche, when the tab is shown again, does not bring back a bar that was
    // hidden.
    FMasquerBarreOutils = !aVisible;
    FBarreOutils->affiche(aVisible);
}

void TPanneauRacine::affiche(bool aVisible)
{
    ZK_TRACE_ROUTINE("TPanneauRacine.affiche");
    // The panel is shown before the stored width is applied, because a panel that is not visible
    // does not share its width.
    setVisible(aVisible);
    FBarreOutils->affiche(aVisible && !FMasquerBarreOutils);
    if (aVisible && FPlanner && FResumeServicesAED &&
        FPlanner->renvoieConfiguration().afficherPanneauResumeServices()) {
        // A stored width of zero or less means no usable width, and the summary's minimum takes
        // its place. It goes through fixeLargeurResume, not choisitLargeurResume, so a restored
        // width still gives way to the planner.
        const int stockee = FPlanner->renvoieConfiguration().largeurPanneauResumeServices();
        fixeLargeurResume(stockee > 0 ? stockee : FResumeServicesAED->largeurMinimale());
    }
    if (aVisible)
        miseAJourBarreOutils();
    // isVisibleTo asks whether the summary would show if the panel did, so the answer does not
    // depend on the panel's own ancestors being visible.
    placerSplitter(aVisible && FPanneauResume->isVisibleTo(this));
}

void TPanneauRacine::placerSplitter(bool aVisible)
{
    FSplitter->setVisible(aVisible);
}

void TPanneauRacine::retaille()
{
    FBarreOutils->update();
}

void TPanneauRacine::basculerResume()
{
    ZK_TRACE_ROUTINE("TPanneauRacine.basculerResume");
    // From what shows: a summary folded for room shows, as she asked, until the panel's
    // width changes.
    const bool visible = !FPanneauResume->isVisibleTo(this);
    FResumeVoulu = visible;
    // The mark must be set before the width is applied; otherwise resumeReplie would fold the
    // summary again at once on a panel short of room.
    if (visible)
        FLargeurPanneauAuChoix = width();
    appliqueLargeurResume();
    if (FResumeServicesAED)
        FResumeServicesAED->afficherMasquer(visible);
}

// Ignored while the summary is hidden or folded. On a panel of 1000 with a summary maximum of 600,
// no more than 514 can show, so a summary at 514 already counts as widest and goes to its minimum;
// compared with 600, it would be asked to widen in vain.
void TPanneauRacine::basculerEtatResume()
{
    if (!FResumeServicesAED || !FPanneauResume->isVisibleTo(this))
        return;
    // Read from what shows: as wide as the panel lets it show counts as its widest.
    const bool auPlusLarge = largeurResumeMontree() >= std::min(FResumeServicesAED->largeurMaximale(),
                                                                 largeurResumeMaximaleMontrable());
    FResumeServicesAED->fixeEtatPlanning(auPlusLarge ? TEtatPanneauResumeServices::eprsMinimum
                                                     : TEtatPanneauResumeServices::eprsMaximum);
    if (FContexte.collector)
        FContexte.collector->actionToucheRaccourci({QChar(u'<')}, false);
}

// Changes the choice without marking it as the user's act, so the planner's needs can still narrow
// or fold the summary. A negative width becomes 0.
void TPanneauRacine::fixeLargeurResume(int aLargeur)
{
    FLargeurResume = std::max(aLargeur, 0);
    appliqueLargeurResume();
}

void TPanneauRacine::choisitLargeurResume(int aLargeur)
{
    FLargeurResume = std::max(aLargeur, 0);
    // Marks the act with the current panel width, before the sharing reads it: as long as the two
    // are equal, the summary is limited by largeurResumeMaximaleMontrable and not by the planner's
    // full need.
    FLargeurPanneauAuChoix = width();
    appliqueLargeurResume();
}

bool TPanneauRacine::splitterPeutRetailler(int aNouvelleLargeur) const
{
    return FResumeServicesAED && aNouvelleLargeur >= FResumeServicesAED->largeurMinimale() &&
           aNouvelleLargeur <= FResumeServicesAED->largeurMaximale();
}

// Called once at the end of a drag rather than at each move, so a drag gives a single stored width
// and a single journal entry.
void TPanneauRacine::splitterDeplace()
{
    if (!FResumeServicesAED || !FPlanner)
        return;
    FResumeServicesAED->replacerBoutons();
    // The chosen width is stored, not the one shown, so a temporary shortage of room is not saved
    // as a preference.
    const int largeur = largeurResume();
    // Always the first configuration, even while the second is in use.
    FPlanner->renvoieConfiguration().setLargeurPanneauResumeServices(largeur);
    if (FContexte.collector)
        FContexte.collector->actionRetaillerPanneauResumeServices(FModePlanningHebdomadaire, largeur);
}

void TPanneauRacine::miseAJourResumeAEDAffiches()
{
    if (FResumeServicesAED)
        FResumeServicesAED->miseAJourListeAEDAffichee();
}

void TPanneauRacine::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                           TSetDetailChangementParametresApplication)
{
    // Only the category holding the bar's button size matters here; other parameter changes return
    // without touching the bar.
    if (!aSetParametres.contient(TCategoriesParametresApplication::tcpAutres))
        return;
    const TParametresApplicationAutres *autres = FContexte.parametresApplication->autres();
    if (autres == nullptr)
        return;
    FTailleGlyphsBarreOutils =
        TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(autres->tailleBoutonsBarresOutils());
    FBarreOutils->setGlyphHeight(FTailleGlyphsBarreOutils);
    FBarreOutils->update();
}

// The handle ----------------------------------------------------------------------------

TPoigneeResume::TPoigneeResume(TPanneauRacine &aPanneau, QWidget *aParent) : QWidget(aParent), FPanneau(aPanneau)
{
    setObjectName(QStringLiteral("FSplitter"));
    // The same constant is subtracted when the panel shares its width, so the handle must keep
    // exactly this size for the sums to match.
    setFixedWidth(LARGEUR);
    setCursor(Qt::SplitHCursor);
}

void TPoigneeResume::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(LARGEUR / 2, 0, LARGEUR / 2, height());
}

void TPoigneeResume::mousePressEvent(QMouseEvent *aEvenement)
{
    if (aEvenement->button() != Qt::LeftButton)
        return;
    // Global coordinates, because the handle itself moves as the summary is resized: a position
    // relative to the handle would shift under the mouse during the drag.
    FXDepart = aEvenement->globalPosition().toPoint().x();
    FLargeurDepart = FPanneau.largeurResumeMontree();
    // The choice is kept beside the width shown, since the two differ when the summary is
    // narrowed; the release compares against this one to know whether anything is to be saved.
    FChoisieDepart = FPanneau.largeurResume();
    FDeplacee = false;
}

void TPoigneeResume::mouseMoveEvent(QMouseEvent *aEvenement)
{
    if (FXDepart < 0 || FPanneau.resumeServices() == nullptr)
        return;
    const int x = aEvenement->globalPosition().toPoint().x();
    // A click on the handle keeps the width she chose, even while the summary shows narrower.
    if (!FDeplacee && x == FXDepart)
        return;
    // Once the mouse has moved, returning to the starting point is a real position too and is
    // applied, not skipped as a plain click.
    FDeplacee = true;
    // The summary is on the right: moving left widens it.
    const int voulue = FLargeurDepart - (x - FXDepart);
    const TFrameResumeServicesAED &resume = *FPanneau.resumeServices();
    const int maximum = std::min(resume.largeurMaximale(), FPanneau.largeurResumeMaximaleMontrable());
    // Pressed at 700 with 300 shown, then moved to 650, gives 300 - (650 - 700) = 350 before the
    // limits. The inner max keeps the upper bound from falling below the lower one, a case
    // std::clamp does not allow.
    const int largeur = std::clamp(voulue, resume.largeurMinimale(), std::max(resume.largeurMinimale(), maximum));
    if (FPanneau.splitterPeutRetailler(largeur))
        FPanneau.choisitLargeurResume(largeur);
}

void TPoigneeResume::mouseReleaseEvent(QMouseEvent *aEvenement)
{
    if (FXDepart < 0 || aEvenement->button() != Qt::LeftButton)
        return;
    // The release point is handled as a last move, so the final width matches where the button was
    // let go.
    mouseMoveEvent(aEvenement);
    FXDepart = -1;
    // Nothing is stored or journaled for a plain click, nor for a drag that ends on the width
    // chosen before it.
    if (FDeplacee && FPanneau.largeurResume() != FChoisieDepart)
        executeAvecGarde("TPanneauRacine.splitterDeplace", [this] { FPanneau.splitterDeplace(); });
}

} // namespace thrx
