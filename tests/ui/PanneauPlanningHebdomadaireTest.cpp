// The weekly-planning tab: its button bar's rules (one planning, viewer mode, a tool on,
// detached window and source tab, the lock buttons following the planning), and the tab
// driven offscreen: a bar dragged to another AED's row changes both AED's summary rows at
// once; the summary hidden and shown again.
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include "zk/src/gui/BarreOutils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using testsupport::TPlannerFactice;
using B = TBoutonPanneau;

namespace {

// The tab over the test view.
std::unique_ptr<TPanneauPlanningHebdomadaire> panneau(TEnvironnementPlanner &aEnv, bool aDetache = false,
                                                      bool aVisionneuse = false)
{
    // The factory puts a TPlannerFactice in the panel in place of the planning's own view and
    // ignores the callbacks. It holds aEnv by reference, so the environment must outlive the
    // panel.
    auto p = std::make_unique<TPanneauPlanningHebdomadaire>(
        nullptr, aEnv.contexte(aVisionneuse), 32, aEnv.planning().id(), aDetache,
        [&aEnv, aVisionneuse](QWidget *aParent, TCallbacksPlanner) {
            auto *v = new TPlannerFactice(aEnv, aParent, aVisionneuse);
            v->miseAJourAffichage();
            return v;
        });
    // Wide enough for the summary to show beside the planner, which MasquerEtAfficherLeResume
    // relies on from its first check.
    p->resize(1600, 800);
    p->affiche(true);
    return p;
}

// A button that is not in the bar counts as inactive, so a false answer does not tell a disabled
// button from an absent one. Use indiceBouton for that.
bool actif(const TPanneauPlanningHebdomadaire &aPanneau, B aBouton)
{
    const QWidget *w = aPanneau.bouton(aBouton);
    return w != nullptr && w->isEnabled();
}

// Reads isHidden and not isVisible, so the answer depends on the button's own state and not on
// whether its parents are on screen. An absent button counts as not visible.
bool visible(const TPanneauPlanningHebdomadaire &aPanneau, B aBouton)
{
    const QWidget *w = aPanneau.bouton(aBouton);
    return w != nullptr && !w->isHidden();
}

// The buttons that an active tool must disable, checked first on the bare rules and then on a real
// panel. The button that switches the tool off is left out, since it has to stay usable.
const std::vector<B> TABLE_PLANNING{B::RepartitionHorizontale, B::RepartitionVerticale,   B::QuelsAEDAfficher,
                                    B::QuelsPostesAfficher,    B::TouteLaSemaine,         B::QuelJourAfficher,
                                    B::AjouterBarrette,        B::AjouterPlanning,        B::ModifierPlanning,
                                    B::VerrouillerPlanning,    B::DeverrouillerPlanning,  B::QuelPlanningAfficher,
                                    B::SupprimerPlanning,      B::AfficherPlanningDetache};

} // namespace

class PanneauPlanningHebdomadaire : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }
    // Built anew for each test, so a lock or a setting changed in one does not reach the next. Two
    // plannings are the least that allows deleting and choosing.
    TEnvironnementPlanner env{{.nombreAED = 10, .nombrePlannings = 2, .avecSemainier = false}};
};

// Checks the rules as plain functions of a state, without building a panel. BarreDuPanneauSurLaVue
// then checks that the widgets obey them.
TEST_F(PanneauPlanningHebdomadaire, ReglesDeLaTableEnTableau)
{
    // Starts from a state with three plannings and applies a single change, so each case differs
    // from the default only by what it is about.
    const auto etat = [](auto aModifie) {
        TEtatBarreOutilsPlanning e;
        e.nombrePlannings = 3;
        aModifie(e);
        return e;
    };
    // One planning: no delete, no choice.
    const TEtatBarreOutilsPlanning seul = etat([](TEtatBarreOutilsPlanning &e) { e.nombrePlannings = 1; });
    EXPECT_FALSE(etatBoutonPlanning(B::SupprimerPlanning, seul, true)->enabled);
    EXPECT_FALSE(etatBoutonPlanning(B::QuelPlanningAfficher, seul, true)->enabled);
    // Two is the threshold: with one planning both buttons are disabled, with two both are
    // enabled.
    const TEtatBarreOutilsPlanning deux = etat([](TEtatBarreOutilsPlanning &e) { e.nombrePlannings = 2; });
    EXPECT_TRUE(etatBoutonPlanning(B::SupprimerPlanning, deux, true)->enabled);
    EXPECT_TRUE(etatBoutonPlanning(B::QuelPlanningAfficher, deux, true)->enabled);
    // Viewer mode: every editing button of the planning.
    const TEtatBarreOutilsPlanning lecteur = etat([](TEtatBarreOutilsPlanning &e) { e.racine.lecteur = true; });
    // The viewer rule is a second step: etatSelonMode takes the state given by the table and
    // restricts it.
    const auto enVisionneuse = [&lecteur](B b) { return etatSelonMode(b, *etatBoutonPlanning(b, lecteur, true), true); };
    for (B b : {B::AjouterBarrette, B::BaguetteMagique, B::AjouterPlanning, B::ModifierPlanning, B::VerrouillerPlanning,
                B::DeverrouillerPlanning, B::SupprimerPlanning})
        EXPECT_FALSE(enVisionneuse(b).enabled) << int(b);
    // Choosing which planning to look at edits nothing, so it remains possible in viewer mode.
    EXPECT_TRUE(enVisionneuse(B::QuelPlanningAfficher).enabled);
    // Nothing changed in the settings could be saved.
    EXPECT_FALSE(enVisionneuse(B::Configuration).enabled);
    EXPECT_FALSE(etatSelonMode(B::Configuration, *etatBoutonRacine(B::Configuration, lecteur.racine), true).enabled);
    // A tool on: every button of the table.
    for (const bool decoupe : {true, false}) {
        // Exactly one of the two tools is on in each pass. The fenetre flag is set because the
        // arrangement buttons show with it, so they are tested as shown buttons.
        const TEtatBarreOutilsPlanning outil = etat([decoupe](TEtatBarreOutilsPlanning &e) {
            e.racine.outilDecoupe = decoupe;
            e.racine.outilTampon = !decoupe;
            e.fenetre = true;
        });
        for (B b : TABLE_PLANNING)
            EXPECT_FALSE(etatBoutonPlanning(b, outil, true)->enabled) << int(b);
    }
    // Detached: the arrangement buttons show, help, settings and shortcuts do not.
    const TEtatBarreOutilsPlanning detache = etat([](TEtatBarreOutilsPlanning &e) { e.detache = e.fenetre = true; });
    EXPECT_TRUE(etatBoutonPlanning(B::RepartitionHorizontale, detache, false)->visible);
    EXPECT_TRUE(etatBoutonPlanning(B::RepartitionVerticale, detache, false)->enabled);
    for (B b : {B::Aide, B::Configuration, B::RaccourcisClavier})
        EXPECT_FALSE(etatBoutonPlanning(b, detache, true)->visible) << int(b);
    // Source tab: arrangement shown, detach disabled.
    const TEtatBarreOutilsPlanning source = etat([](TEtatBarreOutilsPlanning &e) { e.fenetre = true; });
    // The source tab has fenetre without detache. The arrangement buttons show as in a detached
    // window, but help stays visible, which tells the two states apart.
    EXPECT_TRUE(etatBoutonPlanning(B::RepartitionHorizontale, source, false)->visible);
    EXPECT_FALSE(etatBoutonPlanning(B::AfficherPlanningDetache, source, true)->enabled);
    EXPECT_TRUE(etatBoutonPlanning(B::Aide, source, true)->visible);
    // Locks.
    const TEtatBarreOutilsPlanning verrou = etat([](TEtatBarreOutilsPlanning &e) { e.planningVerrouille = true; });
    // The last argument is the opposite of the answer expected on both lines, so a rule that
    // merely handed it back would fail.
    EXPECT_FALSE(etatBoutonPlanning(B::VerrouillerPlanning, verrou, true)->visible);
    EXPECT_TRUE(etatBoutonPlanning(B::DeverrouillerPlanning, verrou, false)->visible);
}

// One panel goes through several states in turn. Each change is undone before the next case, so
// the order of the blocks matters.
TEST_F(PanneauPlanningHebdomadaire, BarreDuPanneauSurLaVue)
{
    auto p = panneau(env);
    // Two plannings: delete and choice are there.
    EXPECT_TRUE(actif(*p, B::SupprimerPlanning));
    EXPECT_TRUE(actif(*p, B::QuelPlanningAfficher));
    // This panel is neither detached nor the source of a detached window, so the arrangement
    // buttons stay hidden until fixePlanningSource below.
    EXPECT_FALSE(visible(*p, B::RepartitionHorizontale));
    EXPECT_TRUE(visible(*p, B::AfficherPlanningDetache));
    EXPECT_TRUE(actif(*p, B::AfficherPlanningDetache));
    // An index of -1 means the bar has no such button at all, which is stronger than hidden; zero
    // or more means it was created.
    EXPECT_EQ(p->indiceBouton(B::BaguetteMagique), -1);
    EXPECT_GE(p->indiceBouton(B::BilanInternatPDF), 0);
    EXPECT_EQ(p->bouton(B::AjouterBarrette)->toolTip(), "Ajouter des barrettes d'externat");
    // The lock buttons follow the planning.
    EXPECT_TRUE(visible(*p, B::VerrouillerPlanning));
    EXPECT_FALSE(visible(*p, B::DeverrouillerPlanning));
    env.planning().setVerrouille(true);
    // The lock was set directly on the planning, so the test asks for the refresh itself.
    p->miseAJourBarreOutils();
    EXPECT_FALSE(visible(*p, B::VerrouillerPlanning));
    EXPECT_TRUE(visible(*p, B::DeverrouillerPlanning));
    env.planning().setVerrouille(false);
    // Another planning chosen: the lock buttons follow it.
    TPlanningHebdomadaire *autre = env.annee->renvoiePlanningHebdomadaire(0);
    // The environment's planning may be at either index; this takes the one that is not in use.
    if (autre == &env.planning())
        autre = env.annee->renvoiePlanningHebdomadaire(1);
    autre->setVerrouille(true);
    p->I_apresSelectionNouveauPlanningHebdomadaire(autre->id());
    EXPECT_EQ(p->planning(), autre);
    EXPECT_TRUE(visible(*p, B::DeverrouillerPlanning));
    autre->setVerrouille(false);
    // Back on the first planning, with both unlocked, so that only the tool can explain the
    // disabled buttons that follow.
    p->I_apresSelectionNouveauPlanningHebdomadaire(env.planning().id());
    // A tool on: every button of the table disabled.
    auto *vue = static_cast<TPlannerFactice *>(p->planner());
    vue->outils().actionActiverDesactiverOutilDecoupe();
    p->miseAJourBarreOutils();
    for (B b : TABLE_PLANNING)
        EXPECT_FALSE(actif(*p, b)) << int(b);
    // The switch-off button is the way out of the tool, so it must be both shown and enabled while
    // the rest is blocked.
    EXPECT_TRUE(visible(*p, B::DesactiverOutilDecoupe));
    EXPECT_TRUE(actif(*p, B::DesactiverOutilDecoupe));
    // The tool goes off first because it would disable the detach button by itself, and the last
    // check would then prove nothing about the source tab.
    vue->outils().desactiverOutilDecoupe();
    // The main tab as the source of a detached window.
    p->fixePlanningSource(true);
    EXPECT_TRUE(visible(*p, B::RepartitionHorizontale));
    EXPECT_FALSE(actif(*p, B::AfficherPlanningDetache));
}

// Two panels on the same environment, one after the other: the inner block destroys the detached
// one before the viewer one is built.
TEST_F(PanneauPlanningHebdomadaire, FenetreDetacheeEtVisionneuse)
{
    {
        auto p = panneau(env, true);
        EXPECT_TRUE(p->resumeServices()->verrouillerPlanning());
        EXPECT_EQ(p->resumeServices()->planningUtilise(), &env.planning());
        EXPECT_TRUE(visible(*p, B::RepartitionHorizontale));
        EXPECT_TRUE(visible(*p, B::RepartitionVerticale));
        for (B b : {B::AfficherPlanningDetache, B::Aide, B::Configuration, B::RaccourcisClavier})
            EXPECT_FALSE(visible(*p, b)) << int(b);
    }
    // In viewer mode the flag goes to both the context and the test view, so the two agree.
    auto p = panneau(env, false, true);
    for (B b : {B::AjouterBarrette, B::AjouterPlanning, B::ModifierPlanning, B::VerrouillerPlanning,
                B::SupprimerPlanning, B::SupprimerBarrette})
        EXPECT_FALSE(actif(*p, b)) << int(b);
}

// The panel is built by hand because panneau() can only open the environment's current planning,
// and this test needs the other one.
TEST_F(PanneauPlanningHebdomadaire, UneFenetreDetacheeResumeSonPlanningMemeInactif)
{
    TPlanningHebdomadaire *autre = env.annee->renvoiePlanningHebdomadaire(0);
    if (autre == &env.planning())
        autre = env.annee->renvoiePlanningHebdomadaire(1);
    // With the same planning on both sides the checks below would pass without proving anything.
    ASSERT_NE(autre, &env.planning());
    auto p = std::make_unique<TPanneauPlanningHebdomadaire>(
        nullptr, env.contexte(), 32, autre->id(), true,
        [this](QWidget *aParent, TCallbacksPlanner) { return new TPlannerFactice(env, aParent); });
    EXPECT_EQ(p->planning(), autre);
    EXPECT_EQ(p->resumeServices()->planningUtilise(), autre);
    // Another planning chosen in the main window: the detached panel and summary keep their own.
    env.dispatcher.choisirPlanningHebdomadaire(env.planning());
    // The fifth constructor argument, true here, makes the panel detached. A tab in the main
    // window moves to the chosen planning instead, as BarreDuPanneauSurLaVue checks.
    EXPECT_EQ(p->planning(), autre);
    EXPECT_EQ(p->resumeServices()->planningUtilise(), autre);
}

TEST_F(PanneauPlanningHebdomadaire, UnSeulPlanning)
{
    // A separate environment, since the fixture's has two plannings. It is declared before the
    // panel so that it is destroyed after it.
    TEnvironnementPlanner seul{{.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = false}};
    auto p = panneau(seul);
    EXPECT_FALSE(actif(*p, B::SupprimerPlanning));
    EXPECT_FALSE(actif(*p, B::QuelPlanningAfficher));
    // Adding must stay possible with a single planning, as it is what makes deleting and choosing
    // available again.
    EXPECT_TRUE(actif(*p, B::AjouterPlanning));
}

// Finds a bar and a free row, notes the figures, drags the bar with synthetic mouse events, then
// reads the summary without refreshing it.
TEST_F(PanneauPlanningHebdomadaire, GlisserUneBarretteChangeLeResumeAussitot)
{
    // In this layout the AED are rows and time runs across, so a vertical drag changes the AED and
    // keeps the hours. It is set before the panel is built.
    env.planning().configuration().setAffichageHorizontal(true);
    auto p = panneau(env);
    // The cast holds because panneau() always builds a TPlannerFactice.
    auto *vue = static_cast<TPlannerFactice *>(p->planner());
    QApplication::processEvents();
    const TModeleResumeServicesAED &m = p->resumeServices()->modele();
    ASSERT_GT(m.rowCount(), 1);
    // A bar of a shown AED, and another shown AED's row that is free at that time of the day.
    const TListeBarrettes &barres = env.planning().listeDesBarrettes();
    // Two bars clash when each starts before the other ends, on the same day and for the same AED.
    // Bars that only touch do not: with 480 to 600 against 600 to 660, 600 < 600 is false and the
    // row counts as free.
    const auto libre = [&barres](qint64 aAED, const TBarrette &aBarre) {
        for (const TBarrette *b : barres.elements())
            if (b->barretteJour() && b->AEDid() == aAED && b->jour() == aBarre.jour() &&
                b->heureDebutEnMinutes() < aBarre.heureFinEnMinutes() &&
                aBarre.heureDebutEnMinutes() < b->heureFinEnMinutes())
                return false;
        return true;
    };
    widgets::PlannerItem *item = nullptr;
    // Doubles as the "not found" mark: the outer loop stops as soon as a target position replaces
    // -1.
    int cible = -1;
    for (int i = 0; i < vue->itemCount() && cible < 0; ++i) {
        widgets::PlannerItem *it = vue->item(i);
        // The tag is the identifier used to fetch the bar, and only positive ones are looked up.
        // Very narrow bars are skipped because the drag has to take hold of the middle, away from
        // the ends.
        if (it->tag() <= 0 || vue->itemDrawnRect(*it).width() < 20)
            continue;
        const TBarrette &b = *vue->virtual_renvoieBarrette(it->tag());
        for (int r = 0; r < m.rowCount(); ++r) {
            // Negative when that day and AED have no row in the view, in which case there is
            // nowhere to drop the bar.
            const int pos = vue->positionDe(b.jour(), m.idAED(r));
            if (m.idAED(r) != b.AEDid() && pos >= 0 && libre(m.idAED(r), b)) {
                item = it;
                cible = pos;
                break;
            }
        }
    }
    ASSERT_NE(item, nullptr);
    // A reference and not a copy, so that the check after the drop reads the bar's new AED.
    TBarrette &barre = *vue->virtual_renvoieBarrette(item->tag());
    // Noted before the drag, since barre.AEDid() gives the other AED afterwards.
    const qint64 source = barre.AEDid();
    const qint64 destination = vue->renvoieIdentifiantPosition(cible);
    // Copied as plain numbers because the drag changes the model that m refers to.
    const int avantSource = m.chiffres(m.ligneAED(source))->attribue;
    const int avantDestination = m.chiffres(m.ligneAED(destination))->attribue;
    const int colonne = m.colonneDeType(ordinal(TTypeColonneResumeServicesPlanning::tcrspHoraireAttribue));
    const QString texteAvant = m.texte(m.ligneAED(source), colonne);

    // Drag it down or up to the other row, by the middle, with the mouse.
    const widgets::PlannerGeometry &g = vue->plannerGeometry();
    const QPointF a = vue->itemDrawnRect(*item).center();
    const QRectF source0 = g.cellRect({item->position(), 0});
    const QRectF cible0 = g.cellRect({cible, 0});
    // Shifts the grab point by the distance between the two rows' centres. Both cells are in
    // column 0, so x does not move: with centres at y 50 and 170, a point at (300, 50) goes to
    // (300, 170) and the hours stay the same.
    const QPointF b = a + (cible0.center() - source0.center());
    // Sends the event straight to the viewport, which handles it before the call returns, so the
    // result can be read right after the release.
    const auto souris = [vue](QEvent::Type aType, QPointF aPoint, Qt::MouseButtons aBoutons) {
        QMouseEvent e(aType, aPoint, vue->viewport()->mapToGlobal(aPoint), Qt::LeftButton, aBoutons, Qt::NoModifier);
        QCoreApplication::sendEvent(vue->viewport(), &e);
    };
    souris(QEvent::MouseButtonPress, a, Qt::LeftButton);
    // A stop halfway, so that the view sees the bar being moved before it reaches the target row.
    souris(QEvent::MouseMove, (a + b) / 2, Qt::LeftButton);
    souris(QEvent::MouseMove, b, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, b, Qt::NoButton);
    // Without a successful drop, the comparisons below would say nothing about the summary.
    ASSERT_EQ(barre.AEDid(), destination);
    // At once, without any other refresh: both rows follow.
    EXPECT_LT(m.chiffres(m.ligneAED(source))->attribue, avantSource);
    EXPECT_GT(m.chiffres(m.ligneAED(destination))->attribue, avantDestination);
    EXPECT_NE(m.texte(m.ligneAED(source), colonne), texteAvant);
    // Checks what the table really displays. The index is made by m, so this needs the table to
    // use m itself as its model, with no proxy in between.
    EXPECT_EQ(p->resumeServices()->table()->model()->data(m.index(m.ligneAED(source), colonne)).toString(),
              m.texte(m.ligneAED(source), colonne));
}

// Unlike the other tests, no factory is given, so the panel creates its real view, and the drag,
// the figures and the tool buttons are tested together on it.
TEST_F(PanneauPlanningHebdomadaire, SurLaVueDuPlanningRetaillerUneBarretteChangeSaLigneDuResume)
{
    env.planning().configuration().setAffichageHorizontal(true);
    // Fixes one step at 15 minutes, which the 30 minutes expected after a drag of two steps depend
    // on.
    env.planning().configuration().setGranularite(TGranularites::ttg15Minutes);
    TPanneauPlanningHebdomadaire p(nullptr, env.contexte(), 32, env.planning().id(), false);
    p.resize(1600, 900);
    p.affiche(true);
    QApplication::processEvents();
    auto *vue = qobject_cast<TPlannerPlanningHebdomadaire *>(p.planner());
    ASSERT_NE(vue, nullptr);
    const TModeleResumeServicesAED &m = p.resumeServices()->modele();
    ASSERT_GT(m.rowCount(), 0);
    // A bar of at least an hour, drawn wide enough to grab its end.
    widgets::PlannerItem *item = nullptr;
    for (int i = 0; i < vue->itemCount() && item == nullptr; ++i) {
        widgets::PlannerItem *it = vue->item(i);
        const TBarrette *b = it->tag() > 0 ? vue->virtual_renvoieBarrette(it->tag()) : nullptr;
        // An hour at least leaves 30 minutes after the cut. The bar must have a row in the
        // summary, be wide enough for its end to differ from its middle, and lie wholly in the
        // viewport, where the events are sent.
        if (b && b->barretteJour() && b->amplitudeEnMinutes() >= 60 && m.ligneAED(b->AEDid()) >= 0 &&
            vue->itemDrawnRect(*it).width() > 40 && vue->viewport()->rect().contains(vue->itemDrawnRect(*it).toRect()))
            item = it;
    }
    ASSERT_NE(item, nullptr);
    const TBarrette &barre = *vue->virtual_renvoieBarrette(item->tag());
    // Stays valid through the drag, because resizing does not change the bar's AED.
    const int ligne = m.ligneAED(barre.AEDid());
    const int avant = m.chiffres(ligne)->attribue;
    const int fin = barre.heureFinEnMinutes();
    const int colonne = m.colonneDeType(ordinal(TTypeColonneResumeServicesPlanning::tcrspHoraireAttribue));
    const QString texteAvant = m.texte(ligne, colonne);

    // Its end dragged two steps earlier with the mouse.
    const QRectF r = vue->itemDrawnRect(*item);
    // One pixel inside the right edge, so that the press falls on the bar and at its end, which
    // resizes it instead of moving it.
    const QPointF depart(r.right() - 1, r.center().y());
    // One unit to the left, that is one step of 15 minutes; the drag ends at twice this distance.
    const QPointF pas(-vue->plannerGeometry().unitSize(), 0);
    // Here the button that caused the event is separate from those held down: a move has no cause
    // but still carries the left button.
    const auto souris = [vue](QEvent::Type aType, QPointF aPoint, Qt::MouseButton aBouton, Qt::MouseButtons aBoutons) {
        QMouseEvent e(aType, aPoint, vue->viewport()->mapToGlobal(aPoint), aBouton, aBoutons, Qt::NoModifier);
        QCoreApplication::sendEvent(vue->viewport(), &e);
    };
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + pas, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + pas * 2, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, depart + pas * 2, Qt::LeftButton, Qt::NoButton);
    // Two steps of 15 minutes: a bar ending at 1020 (17:00) now ends at 990 (16:30).
    ASSERT_EQ(barre.heureFinEnMinutes(), fin - 30);
    // At once: the row's figures and texts follow.
    EXPECT_EQ(m.chiffres(ligne)->attribue, avant - 30);
    EXPECT_NE(m.texte(ligne, colonne), texteAvant);

    // The cut tool's buttons switch it on and off, and the bar follows.
    qobject_cast<QToolButton *>(p.bouton(B::ActiverOutilDecoupe))->click();
    // No miseAJourBarreOutils here: the click alone must switch the tool on and update the bar.
    EXPECT_TRUE(vue->outilDecoupeActif());
    EXPECT_TRUE(visible(p, B::DesactiverOutilDecoupe));
    EXPECT_FALSE(visible(p, B::ActiverOutilDecoupe));
    EXPECT_FALSE(actif(p, B::ZoomIn));
    // Locked while the tool is on, to check that the switch-off button still works on a locked
    // planning.
    env.planning().setVerrouille(true);
    qobject_cast<QToolButton *>(p.bouton(B::DesactiverOutilDecoupe))->click();
    EXPECT_FALSE(vue->outilDecoupeActif());
    EXPECT_TRUE(visible(p, B::ActiverOutilDecoupe));
    env.planning().setVerrouille(false);
}

TEST_F(PanneauPlanningHebdomadaire, MasquerEtAfficherLeResume)
{
    auto p = panneau(env);
    ASSERT_TRUE(p->panneauResume()->isVisible());
    // The summary's own hide button, while the bar's button brings it back below; both must write
    // the same setting.
    p->resumeServices()->boutonMasquer()->click();
    EXPECT_FALSE(p->panneauResume()->isVisible());
    // The choice is kept in the planning's configuration and not just in the panel, so it outlives
    // the panel.
    EXPECT_FALSE(env.planning().configuration().afficherPanneauResumeServices());
    auto *bouton = qobject_cast<QToolButton *>(p->bouton(B::AfficherPanneauResumeServices));
    bouton->click();
    EXPECT_TRUE(p->panneauResume()->isVisible());
    EXPECT_TRUE(env.planning().configuration().afficherPanneauResumeServices());
    // Reopened: a panel made again shows it at the stored width.
    p->fixeLargeurResume(500);
    // Called by hand, as at the end of a splitter drag, so that the new width is stored.
    p->splitterDeplace();
    // The first panel is destroyed before the second is made, so the 500 read below can only come
    // from what was stored.
    p.reset();
    auto q = panneau(env);
    EXPECT_EQ(q->largeurResume(), 500);
}
