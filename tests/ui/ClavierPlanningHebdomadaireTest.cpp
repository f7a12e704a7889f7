// Real key events sent to the weekly-planning view: for a table of keys, what the view
// shows afterwards and what the action journal holds.
#include "src/classes/ActionsCollector.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// One row of the key table: the key to send, a check on the resulting state and the exact journal
// entries. The anonymous namespace keeps this type apart from the different struct of the same
// name in CommandesPlannerTest.cpp.
struct TTouche
{
    // Only a label for failure messages; the key really sent is given by the next two fields.
    const char *nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    std::function<bool(const TConfigurationPlanningHebdomadaire &, const TPlannerPlanningHebdomadaire &)> verifie;
    std::vector<int> codes; // the journal entries the key adds, in order
};

} // namespace

// All rows act on one view in sequence, each starting from the state the previous one left.
// Adding, removing or moving a row therefore changes what later rows must expect.
TEST(ClavierPlanningHebdomadaire, TableDeTouchesSurLaVueReelle)
{
    testsupport::TEnvironnementPlanner env(
        {.nombreAED = 6, .nombrePostes = 4, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    TConfigurationPlanningHebdomadaire &c = env.planning().configuration();
    c.setModeAffichage(TModeAffichage::tmaAED);
    c.setAffichageHorizontal(true);
    c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    c.setGranularite(TGranularites::ttg15Minutes);
    // The starting point of the size arithmetic in the table: cells 40 and graduation 30.
    c.fixeTailleCellules(40);
    c.fixeTailleGraduation(30);
    TPlannerPlanningHebdomadaire vue(nullptr, env.contexte(), env.planning().id(), false);
    vue.resize(1200, 700);
    vue.show();
    QCoreApplication::processEvents();
    const int jours = env.annee->organisationHebdomadaire().renvoieNombreDeJoursActifs();
    // Measured while all the active days are shown, which the rows J and T use as their yardstick:
    // 30 positions over 5 days, for example, would give 6 for the single day and 30 again after T.
    const int parJour = vue.positionCount() / jours;
    // With a single active day, showing one day and showing them all would give the same count,
    // and the rows J and T would prove nothing.
    ASSERT_GT(jours, 1);
    const int granularite = int(TActionDisponible::taChangementGranularite);

    using K = Qt::KeyboardModifiers;
    const K aucun = Qt::NoModifier;
    const std::vector<TTouche> touches = {
        {"h", Qt::Key_H, aucun, [](auto &k, auto &) { return !k.affichageHorizontal(); }, {-128}},
        {"H", Qt::Key_H, Qt::ShiftModifier, [](auto &k, auto &) { return k.affichageHorizontal(); }, {-128}},
        {"J",
         Qt::Key_J,
         aucun,
         [parJour](auto &k, auto &v) {
             // Both sides are checked: the configuration holds the single day, and the grid has
             // really shrunk to the positions of one day.
             return k.afficherUnSeulJour() && k.seulJourAffiche() == zk::TJours::tjourJeudi &&
                    v.positionCount() == parJour;
         },
         {-130}},
        {"T",
         Qt::Key_T,
         aucun,
         [parJour, jours](auto &k, auto &v) { return !k.afficherUnSeulJour() && v.positionCount() == parJour * jours; },
         {-140}},
        // Every day already shown: T changes nothing and records nothing.
        {"T again",
         Qt::Key_T,
         aucun,
         [parJour, jours](auto &k, auto &v) { return !k.afficherUnSeulJour() && v.positionCount() == parJour * jours; },
         {}},
        {"+",
         Qt::Key_Plus,
         aucun,
         [](auto &k, auto &v) {
             // Reading the layout options as well proves that the new step has reached the drawing
             // and not just the configuration.
             return k.granularite() == TGranularites::ttg20Minutes && v.layoutOptions().unitMinutes == 20;
         },
         {-148, granularite}},
        {"-",
         Qt::Key_Minus,
         aucun,
         [](auto &k, auto &) { return k.granularite() == TGranularites::ttg15Minutes; },
         {-149, granularite}},
        {"c",
         Qt::Key_C,
         aucun,
         [](auto &k, auto &) { return k.modeColorationBarrettesAED() == TModeColorationBarrettes::tmcAEDouPostes; },
         {-123, int(TActionDisponible::taModeColorationBarrettes)}},
        {"g", Qt::Key_G, aucun, [](auto &, auto &v) { return v.affichage().timelineMasquee(); }, {-127}},
        {"g again", Qt::Key_G, aucun, [](auto &, auto &v) { return !v.affichage().timelineMasquee(); }, {-127}},
        {"Ctrl+numpad +",
         Qt::Key_Plus,
         Qt::ControlModifier | Qt::KeypadModifier,
         [](auto &k, auto &) {
             // 40 * 1.1 = 44 and 30 * 1.1 = 33. The comparison is a fuzzy one because such
             // products are not exact in floating point.
             return qFuzzyCompare(k.renvoieTailleCellules(), 44.0) && qFuzzyCompare(k.renvoieTailleGraduation(), 33.0);
         },
         {-153, -160}},
        {"Ctrl+numpad -",
         Qt::Key_Minus,
         Qt::ControlModifier | Qt::KeypadModifier,
         [](auto &k, auto &) { return qFuzzyCompare(k.renvoieTailleCellules(), 39.6); },
         {-154, -161}},
        {"Shift+Right",
         Qt::Key_Right,
         Qt::ShiftModifier,
         [](auto &k, auto &v) {
             // The graduation carries on from the two zooms: 33 * 0.9 = 29.7, plus one step gives
             // 30.7. The cells follow the same path in the next row, 44 * 0.9 = 39.6 less one step
             // giving 38.6.
             return qFuzzyCompare(k.renvoieTailleGraduation(), 30.7) && qFuzzyCompare(v.layoutOptions().unitSize, 30.7);
         },
         {-156}},
        {"Shift+Down",
         Qt::Key_Down,
         Qt::ShiftModifier,
         [](auto &k, auto &) { return qFuzzyCompare(k.renvoieTailleCellules(), 38.6); },
         {-158}},
        {"space",
         Qt::Key_Space,
         aucun,
         [](auto &k, auto &) { return k.modeAffichage() == TModeAffichage::tmaPostes; },
         {-146}},
        {"a", Qt::Key_A, aucun, [](auto &k, auto &) { return k.modeAffichage() == TModeAffichage::tmaAED; }, {-121}},
        {"f",
         Qt::Key_F,
         aucun,
         [](auto &k, auto &) { return k.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques; },
         {-126, -168}},
        {"Escape", Qt::Key_Escape, aucun, [](auto &, auto &v) { return !v.uneBarretteSelectionnee(); }, {}},
    };
    for (const TTouche &t : touches) {
        // Counted again for each row, so a row answers only for its own entries.
        const int avant = env.collector.effectif();
        QTest::keyClick(&vue, t.touche, t.modificateurs);
        // Not fatal, so the table runs to its end; but as the rows build on each other, one
        // failure can bring others after it, and the first one reported is the one to look at.
        EXPECT_TRUE(t.verifie(c, vue)) << t.nom;
        std::vector<int> codes;
        for (int i = avant; i < env.collector.effectif(); ++i)
            codes.push_back(env.collector.renvoieObjet(i)->action().numeroUnique());
        // Compares the whole list, so an extra entry fails too. An empty list in the table means
        // that the key must record nothing.
        EXPECT_EQ(codes, t.codes) << t.nom;
    }
}
