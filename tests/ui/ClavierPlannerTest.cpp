// The keyboard, zoom and display commands of the planner base: the rules in tables, then
// real key events sent to a concrete view over the large fixture year, checking the view's
// state and the action journal for each key.
#include "src/planner/base/ClavierPlanner.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/planner/base/AffichagePlanner.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using testsupport::TPlannerFactice;

// The expected values pin the range 20 to 100. A step that would cross a limit stops on it, and a
// size already past the limit in the direction of the step is brought back: 110 +1 gives 100 and
// 18 -1 gives 20.
TEST(ReglesClavierPlanner, PasDeTaille)
{
    struct TCas
    {
        double taille;
        bool plus;
        double attendue;
    };
    // The row 100.5 -1 giving 99.5 shows two rules: fractions are kept, and the limit applies to
    // the result, not to the starting size. Limiting first would give 100 - 1 = 99.
    const TCas cas[] = {{99, true, 100}, {110, true, 100}, {100, true, 100}, {50, true, 51},      {21, false, 20},
                        {20, false, 20}, {18, false, 20},  {50, false, 49},  {100.5, false, 99.5}};
    // The size and direction are added to the message because the rows share one assertion, whose
    // text alone would not tell which row failed.
    for (const TCas &c : cas)
        EXPECT_DOUBLE_EQ(tailleApresPas(c.taille, c.plus), c.attendue) << c.taille << (c.plus ? " +1" : " -1");
}

// The test for a further zoom looks at the size before the zoom, not at its result. So 100 may
// still grow and ends at 110, past the limit of the single steps, and only then is the next zoom
// refused. Downwards, 20 still shrinks to 18.
TEST(ReglesClavierPlanner, ZoomSelonLaTailleDesCellules)
{
    EXPECT_TRUE(zoomPossible(100, true));
    EXPECT_FALSE(zoomPossible(110, true));
    EXPECT_TRUE(zoomPossible(20, false));
    EXPECT_FALSE(zoomPossible(18, false));
    // The factors are 1.1 and 0.9, which do not cancel out: zooming 100 in and then out gives 110,
    // then 99.
    EXPECT_DOUBLE_EQ(100 * facteurZoom(true), 110);
    EXPECT_DOUBLE_EQ(20 * facteurZoom(false), 18);
}

// Both cycles are closed: the last mode leads back to the first, so repeating the key passes
// through each value without a dead end.
TEST(ReglesClavierPlanner, CyclesEtTouchesDuJournal)
{
    using M = TModeColorationBarrettes;
    EXPECT_EQ(modeColorationSuivant(M::tmcNormal), M::tmcAEDouPostes);
    EXPECT_EQ(modeColorationSuivant(M::tmcAEDouPostes), M::tmcMontrerIncomplet);
    EXPECT_EQ(modeColorationSuivant(M::tmcMontrerIncomplet), M::tmcNoirEtBlanc);
    EXPECT_EQ(modeColorationSuivant(M::tmcNoirEtBlanc), M::tmcNormal);
    using N = TAffichageNuits;
    EXPECT_EQ(affichageNuitsSuivant(N::tanMasquerNuits), N::tanMontrerNuits);
    EXPECT_EQ(affichageNuitsSuivant(N::tanMontrerNuits), N::tanMontrerNuitsSaufMatinees);
    EXPECT_EQ(affichageNuitsSuivant(N::tanMontrerNuitsSaufMatinees), N::tanMasquerNuits);
    // A letter gives both of its cases, and ":" gives "/" as well, while "+" stands alone. The
    // order inside the set plays no part in the comparison.
    EXPECT_EQ(touchesJournal(u'h'), (QSet<QChar>{u'H', u'h'}));
    EXPECT_EQ(touchesJournal(u':'), (QSet<QChar>{u'/', u':'}));
    EXPECT_EQ(touchesJournal(u'+'), (QSet<QChar>{u'+'}));
}

// What counts is whether the user can type in the widget, not its class: a QTextEdit set read-only
// and a QComboBox left non-editable are refused, while their editable forms are accepted.
TEST(ReglesClavierPlanner, ChampsDeTexte)
{
    // Declared before its children so that it is destroyed last. The children live on the stack
    // and detach themselves from it first; in the reverse order the parent would delete objects it
    // does not own on the heap.
    QWidget w;
    QLineEdit ligne(&w);
    QSpinBox nombre(&w);
    QTextEdit texte(&w);
    QTextEdit lecture(&w);
    lecture.setReadOnly(true);
    QComboBox liste(&w);
    QComboBox saisie(&w);
    saisie.setEditable(true);
    EXPECT_TRUE(estChampTexte(&ligne));
    EXPECT_TRUE(estChampTexte(&nombre));
    EXPECT_TRUE(estChampTexte(&texte));
    EXPECT_TRUE(estChampTexte(&saisie));
    EXPECT_FALSE(estChampTexte(&lecture));
    EXPECT_FALSE(estChampTexte(&liste));
    EXPECT_FALSE(estChampTexte(&w));
    // Null must be answered with false, since QApplication::focusWidget() returns null when no
    // widget has the focus.
    EXPECT_FALSE(estChampTexte(nullptr));
}

namespace {

// The codes of the journal entries added since aDepuis, in order.
std::vector<int> codesDepuis(const TActionsCollector &aJournal, int aDepuis)
{
    std::vector<int> codes;
    // The index starts at a count taken earlier, which is also the index of the first entry added
    // since. When nothing was added the loop does not run and the result is empty.
    for (int i = aDepuis; i < aJournal.effectif(); ++i)
        codes.push_back(aJournal.renvoieObjet(i)->action().numeroUnique());
    return codes;
}

// Codes named CODE_TOUCHE_ are the entry of the key itself, those named CODE_ZOOM_ the entry of
// the command it runs. A key that zooms writes both in that order, for example -153 then -160.
constexpr int CODE_TOUCHE_C = -123;
constexpr int CODE_TOUCHE_H = -128;
constexpr int CODE_TOUCHE_A = -121;
constexpr int CODE_TOUCHE_PLUS = -148;
constexpr int CODE_TOUCHE_CTRL_PLUS = -153;
constexpr int CODE_TOUCHE_CTRL_MOINS = -154;
constexpr int CODE_TOUCHE_CTRL_L = -151;
constexpr int CODE_ZOOM_PLUS = -160;
constexpr int CODE_ZOOM_MOINS = -161;
constexpr int CODE_ZOOM_LARGEUR = -162;

class ClavierPlanner : public ::testing::Test
{
protected:
    // The environment is built once and shared by the tests of the suite, so whatever one test
    // changes in the planning, the year or the journal is still there for the next one. SetUp puts
    // back the settings these tests depend on.
    static void SetUpTestSuite() { env = new TEnvironnementPlanner(); }
    static void TearDownTestSuite()
    {
        delete env;
        // Back to null so that no dangling pointer remains if the suite is set up again in the
        // same process.
        env = nullptr;
    }

    void SetUp() override
    {
        // Needed because the test of the cut tool ends with the planning locked; without this line
        // the tests after it would start on a locked planning.
        env->planning().setVerrouille(false);
        TConfigurationCommunePlanningHebdomadaireSemainier &c = env->planning().configuration();
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageHorizontal(true);
        c.setGranularite(TGranularites::ttg15Minutes);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
        c.setModeColorationBarrettesAED(TModeColorationBarrettes::tmcNormal);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.fixeTailleCellules(40);
        c.fixeTailleGraduation(30);
        // The test of the nights ends with the boarding setting off, and the N key does nothing in
        // that state.
        env->annee->organisationHebdomadaire().setInternat(true);
        vue = std::make_unique<TPlannerFactice>(*env);
        vue->resize(900, 600);
        vue->miseAJourAffichage();
        // The order of these last steps matters: the first refresh comes from the set-up, so the
        // list is emptied after it, and the journal is measured last. Tests then see only what
        // their own keys cause.
        vue->rafraichissements.clear();
        debut = env->collector.effectif();
    }

    TConfigurationCommunePlanningHebdomadaireSemainier &config() { return env->planning().configuration(); }
    // Reads from debut, so a test that wants to look at a later key alone moves debut to the
    // current end of the journal first.
    std::vector<int> codes() const { return codesDepuis(env->collector, debut); }
    void clic(int aTouche, Qt::KeyboardModifiers aMod = Qt::NoModifier)
    {
        // The event goes straight to the view, whichever widget has the focus. The test with a
        // text field relies on this.
        QTest::keyClick(vue.get(), Qt::Key(aTouche), aMod);
    }
    void tape(char aCaractere, Qt::KeyboardModifiers aMod = Qt::NoModifier)
    {
        // This overload of QTest takes a character and derives the key from it, so 'h' and 'H'
        // reach the view as different texts.
        QTest::keyClick(vue.get(), aCaractere, aMod);
    }

    static inline TEnvironnementPlanner *env = nullptr;
    std::unique_ptr<TPlannerFactice> vue;
    int debut = 0;
};

} // namespace

// At either end of the scale the key leaves no trace at all: no new value, no refresh, and not
// even the entry of the key itself.
TEST_F(ClavierPlanner, GranulariteAuxBornesSansJournal)
{
    config().setGranularite(TGranularites::ttg60Minutes);
    tape('+');
    EXPECT_EQ(config().granularite(), TGranularites::ttg60Minutes);
    config().setGranularite(TGranularites::ttg1Minute);
    tape('-');
    EXPECT_EQ(config().granularite(), TGranularites::ttg1Minute);
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(vue->rafraichissements.empty());

    config().setGranularite(TGranularites::ttg15Minutes);
    tape('+');
    EXPECT_EQ(config().granularite(), TGranularites::ttg20Minutes);
    // The key's entry comes before the change it causes; the vector comparison checks this order
    // as well as the number of entries.
    EXPECT_EQ(codes(), (std::vector<int>{CODE_TOUCHE_PLUS, int(TActionDisponible::taChangementGranularite)}));
    EXPECT_EQ(vue->rafraichissements.back(), TMiseAJourPlanner::parametresAffichage());
}

TEST_F(ClavierPlanner, CParcourtLesQuatreModesDeCouleur)
{
    const TModeColorationBarrettes attendus[] = {
        TModeColorationBarrettes::tmcAEDouPostes, TModeColorationBarrettes::tmcMontrerIncomplet,
        TModeColorationBarrettes::tmcNoirEtBlanc, TModeColorationBarrettes::tmcNormal};
    for (TModeColorationBarrettes m : attendus) {
        tape('c');
        EXPECT_EQ(config().modeColorationBarrettesAED(), m);
        EXPECT_EQ(vue->rafraichissements.back(), TMiseAJourPlanner::modeParTouche());
    }
    const std::vector<int> c = codes();
    // Four presses with two entries each, the key's and the command's. This is an ASSERT because
    // the next lines index into the vector.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], CODE_TOUCHE_C);
    EXPECT_EQ(c[1], int(TActionDisponible::taModeColorationBarrettes));
    // The entry at debut is the key's, so debut + 1 is the command's, the one whose remark names
    // the planning.
    EXPECT_EQ(env->collector.renvoieObjet(debut + 1)->action().remarque(), QStringLiteral("Planning hebdomadaire"));
    // The posts view keeps its own mode.
    EXPECT_EQ(config().modeColorationBarrettesPostes(), TModeColorationBarrettes::tmcNormal);
}

TEST_F(ClavierPlanner, ZoomAuPaveNumeriqueBorneSurLaTailleDesCellules)
{
    // 100 is the last whole size that may still grow: the first zoom gives 110 and 33, and the
    // second is refused.
    config().fixeTailleCellules(100);
    config().fixeTailleGraduation(30);
    // Starts from automatic sizes so that the test can see the zoom switch the view back to free
    // sizes.
    config().setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
    clic(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 110);
    EXPECT_DOUBLE_EQ(config().renvoieTailleGraduation(), 33);
    EXPECT_EQ(config().contrainteAffichage(), TContrainteAffichage::tcaTaillesLibres);
    EXPECT_EQ(vue->rafraichissements.back(), TMiseAJourPlanner::zoom());
    // Remembered because a refused zoom must not redraw. The journal still receives the key's and
    // the zoom's entries for it, hence four codes for two presses.
    const std::size_t refresh = vue->rafraichissements.size();
    clic(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 110);
    EXPECT_EQ(vue->rafraichissements.size(), refresh);
    EXPECT_EQ(codes(),
              (std::vector<int>{CODE_TOUCHE_CTRL_PLUS, CODE_ZOOM_PLUS, CODE_TOUCHE_CTRL_PLUS, CODE_ZOOM_PLUS}));

    debut = env->collector.effectif();
    // The same rule at the lower end: 20 may still shrink, to 18, and from 18 the key changes
    // nothing but is still journalled.
    config().fixeTailleCellules(20);
    clic(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 18);
    clic(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 18);
    EXPECT_EQ(codes(),
              (std::vector<int>{CODE_TOUCHE_CTRL_MOINS, CODE_ZOOM_MOINS, CODE_TOUCHE_CTRL_MOINS, CODE_ZOOM_MOINS}));

    // The plus key of the main keyboard with Ctrl is no zoom.
    debut = env->collector.effectif();
    clic(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 18);
}

TEST_F(ClavierPlanner, FlechesAvecShiftSelonLOrientation)
{
    struct TCas
    {
        bool horizontal;
        int touche;
        double cellules, graduation;
    };
    // From cells 40 and graduation 30.
    const TCas cas[] = {
        {true, Qt::Key_Right, 40, 31}, {true, Qt::Key_Left, 40, 29},   {true, Qt::Key_Up, 41, 30},
        {true, Qt::Key_Down, 39, 30},  {false, Qt::Key_Right, 41, 30}, {false, Qt::Key_Left, 39, 30},
        {false, Qt::Key_Up, 40, 31},   {false, Qt::Key_Down, 40, 29},
    };
    for (const TCas &c : cas) {
        // Each row sets its complete starting state, since the key of the row before has changed
        // one of the two sizes.
        config().setAffichageHorizontal(c.horizontal);
        config().fixeTailleCellules(40);
        config().fixeTailleGraduation(30);
        const int avant = env->collector.effectif();
        clic(c.touche, Qt::ShiftModifier);
        EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), c.cellules) << c.horizontal << " " << c.touche;
        EXPECT_DOUBLE_EQ(config().renvoieTailleGraduation(), c.graduation) << c.horizontal << " " << c.touche;
        EXPECT_EQ(env->collector.effectif(), avant + 1) << "one entry, the arrow key's";
    }
    // Never beyond 100.
    config().setAffichageHorizontal(false);
    config().fixeTailleCellules(100);
    clic(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 100);
    // A zoom can leave the cells at 110, so a step up from there has to come back to 100 instead
    // of going on to 111.
    config().fixeTailleCellules(110);
    clic(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(config().renvoieTailleCellules(), 100);
}

TEST_F(ClavierPlanner, CtrlLDemandeDOccuperLaLargeur)
{
    clic(Qt::Key_L, Qt::ControlModifier);
    // The refresh expected after this pair is the one for display parameters, not the one used by
    // the keypad zoom.
    EXPECT_EQ(codes(), (std::vector<int>{CODE_TOUCHE_CTRL_L, CODE_ZOOM_LARGEUR}));
    EXPECT_EQ(vue->rafraichissements.back(), TMiseAJourPlanner::parametresAffichage());
}

TEST_F(ClavierPlanner, TouchesDeVueEtOutilDecoupe)
{
    // Both cases of the letter toggle the same setting and write the same code, so two presses
    // restore the orientation.
    tape('h');
    EXPECT_FALSE(config().affichageHorizontal());
    tape('H');
    EXPECT_TRUE(config().affichageHorizontal());
    EXPECT_EQ(codes(), (std::vector<int>{CODE_TOUCHE_H, CODE_TOUCHE_H}));
    tape(' ');
    EXPECT_TRUE(vue->modePostes());

    // With the cut tool on, X, P and space do nothing; A still switches.
    vue->outils().actionActiverDesactiverOutilDecoupe();
    // Taken after the tool is switched on, so anything recorded by that call is not mistaken for
    // an effect of the keys below.
    debut = env->collector.effectif();
    tape(' ');
    tape('p');
    tape('x');
    EXPECT_TRUE(vue->modePostes());
    EXPECT_TRUE(codes().empty());
    tape('a');
    EXPECT_TRUE(vue->modeAED());
    EXPECT_EQ(codes(), (std::vector<int>{CODE_TOUCHE_A}));

    // ":" with the stamp tool on does nothing.
    vue->outils().desactiverOutilDecoupe();
    vue->outils().callbackPosteTamponChoisi(vue->anneeCourante().listeDesPostes().renvoieObjet(0)->intitule());
    ASSERT_TRUE(vue->outilTamponActif());
    // The stamp is already active here, so an empty list of codes concerns the ":" key alone.
    debut = env->collector.effectif();
    tape(':');
    EXPECT_FALSE(vue->outilDecoupeActif());
    EXPECT_TRUE(codes().empty());
    vue->outils().desactiverOutilTampon();

    // "/" switches the cut tool on, Esc off even on a planning locked meanwhile.
    tape('/');
    EXPECT_TRUE(vue->outilDecoupeActif());
    env->planning().setVerrouille(true);
    clic(Qt::Key_Escape);
    EXPECT_FALSE(vue->outilDecoupeActif());
}

TEST_F(ClavierPlanner, NuitsSeulementAvecUnInternat)
{
    tape('n');
    EXPECT_EQ(config().affichageNuits(), TAffichageNuits::tanMontrerNuitsSaufMatinees);
    tape('n');
    EXPECT_EQ(config().affichageNuits(), TAffichageNuits::tanMasquerNuits);
    tape('n');
    EXPECT_EQ(config().affichageNuits(), TAffichageNuits::tanMontrerNuits);
    // One entry per press: the change of nights adds none besides the key's.
    EXPECT_EQ(codes().size(), 3u);

    env->annee->organisationHebdomadaire().setInternat(false);
    debut = env->collector.effectif();
    tape('n');
    EXPECT_EQ(config().affichageNuits(), TAffichageNuits::tanMontrerNuits);
    EXPECT_TRUE(codes().empty());
}

TEST_F(ClavierPlanner, CtrlZSansRienAAnnulerConsommeSansJournal)
{
    ASSERT_FALSE(env->planning().listeDesBarrettes().undoDisponible());
    // Built by hand because the test has to read isAccepted() afterwards, which QTest::keyClick
    // does not give back.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(vue.get(), &e);
    // Accepted although there was nothing to undo: the key stops at the view and is not passed on
    // to its parent.
    EXPECT_TRUE(e.isAccepted());
    EXPECT_TRUE(codes().empty());
}

TEST_F(ClavierPlanner, ToucheDUneCommandeQueLOngletNAPasLaisseeALaVue)
{
    // A tab without the settings command: X is left to the view, Z still runs its command.
    std::vector<TBoutonPanneau> executees;
    // Filled in before the view is created from it. porteCommande tells which commands the tab
    // has, and executeCommande receives those a key asks for.
    TCallbacksPlanner c;
    c.executeCommande = [&executees](TBoutonPanneau aCommande) { executees.push_back(aCommande); };
    c.porteCommande = [](TBoutonPanneau aCommande) { return aCommande != TBoutonPanneau::Configuration; };
    // A second view on the shared environment: its keys write to the same journal, which is why
    // codes() can be used here.
    TPlannerFactice onglet(*env, nullptr, false, TPlannerFactice::TVue::PlanningHebdomadaire, c);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&onglet, &x);
    EXPECT_FALSE(x.isAccepted());
    EXPECT_TRUE(executees.empty());
    EXPECT_TRUE(codes().empty());
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&onglet, &z);
    EXPECT_TRUE(z.isAccepted());
    EXPECT_EQ(executees, std::vector<TBoutonPanneau>{TBoutonPanneau::ZoomReinitialiser});
    EXPECT_EQ(codes().size(), 1u); // the key's own entry
}

TEST_F(ClavierPlanner, RienQuandUnChampDeTexteALeFocus)
{
    QWidget fenetre;
    auto *disposition = new QVBoxLayout(&fenetre);
    auto *titre = new QLineEdit(&fenetre);
    disposition->addWidget(titre);
    // The window now counts the view among its children while the fixture's unique_ptr still owns
    // it.
    vue->setParent(&fenetre);
    disposition->addWidget(vue.get());
    fenetre.show();
    // A widget receives the focus only in the active window, and the change is complete only once
    // the events have been processed.
    QApplication::setActiveWindow(&fenetre);
    titre->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), titre);
    // Sent to the view although the field has the focus, so it is the view's own look at the focus
    // that must stop the key.
    tape('h');
    clic(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(config().affichageHorizontal());
    EXPECT_DOUBLE_EQ(config().renvoieTailleGraduation(), 30);
    EXPECT_TRUE(codes().empty());
    // Takes the view back before the window is destroyed at the end of the test; otherwise the
    // window would delete it and the unique_ptr would delete it a second time.
    vue->setParent(nullptr);
}

TEST(ReglesClavierPlanner, PageDAideDeChaqueVue)
{
    EXPECT_EQ(TAffichagePlanner::pageAide(true), QStringLiteral("08_01_presentation_planning_hebdomadaire.php"));
    EXPECT_EQ(TAffichagePlanner::pageAide(false), QStringLiteral("09_01_presentation_semainier.php"));
}
