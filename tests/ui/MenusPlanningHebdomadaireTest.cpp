// The context menus of the weekly planning and the actions behind them, offscreen on a
// small fixture year (boarding nights Monday to Thursday, Wednesday until 13:00): the
// menus are built as a right click builds them, walked by their captions and triggered.
// Each action is one undo step and one journal entry; one that changes nothing is none.
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/planning/ActionsPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/FormatFrancais.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using widgets::PlannerItem;
using zk::TJours;

namespace {

using testsupport::chemin;

// Captions of the real entries in menu order. Separators are skipped, so an index into this list
// can differ from an index into actions() when the menu has separators. Tests that compare the
// whole list therefore also check the order and that nothing was added.
QStringList textes(const QMenu *aMenu)
{
    QStringList l;
    for (QAction *a : aMenu->actions())
        if (!a->isSeparator())
            l.append(a->text());
    return l;
}

// A bar as the view draws it, for comparisons: AED, day, times, post.
using Cle = std::tuple<qint64, int, int, int, qint64>;
// Sorted snapshot of the day bars, used to show that an undo or a refused action left the planning
// as it was. Sorting makes the comparison independent of the order in the list, which an undo may
// change. Night bars are filtered out by barretteJour(), and the coefficient is not part of the
// key, so a test about either must check it separately.
std::vector<Cle> barres(const TPlanningHebdomadaire &aPlanning)
{
    std::vector<Cle> l;
    for (const TBarrette *b : aPlanning.listeDesBarrettes().elements())
        if (b->barretteJour())
            l.emplace_back(b->AEDid(), ordinal(b->jour()), b->heureDebutEnMinutes(), b->heureFinEnMinutes(),
                           b->posteId());
    std::sort(l.begin(), l.end());
    return l;
}

// Fixture of the menu tests. The planning, the year, the settings, the journal collector (env) and
// the AED ids (aed) come from the inherited support class; this class adds shortcuts to fill the
// planning, open a view and read the counters. A typical test places bars, calls cree(), takes
// etapes() and journal() as a baseline, triggers an entry and compares the differences.
class MenusPlanning : public ::testing::Test, protected testsupport::TPlanningVide
{
protected:
    MenusPlanning()
    {
        // The orientation is fixed because some captions depend on it: the same display setting is
        // said to be at the bottom or on the right. AfficherAussiSuitLOrientation is the test that
        // changes it.
        env.planning().configuration().setAffichageHorizontal(true);
        // The default part (choosers, display settings) is left out of these menus.
        page().setAfficherSousMenuQuelJour(false);
        page().setAfficherSousMenuQuelAEDAfficher(false);
        page().setAfficherSousMenuQuelPosteAfficher(false);
    }

    // Reference to the live settings, not a copy. A setter called here shows in the next menu that
    // is built, while a menu already built keeps its old entries; this is why tests rebuild the
    // menu after changing a setting.
    TParametresApplicationPlanningHebdomadaire &page() { return *env.parametres.planningHebdomadaire(); }
    TListeBarrettesPlanningHebdomadaire &liste() { return env.planning().listeDesBarrettes(); }
    // Opens a view on the fixture planning and hands it to the caller, who owns it. It is sized,
    // shown and given one round of events so that its items and positions exist before a test
    // looks for them. Tests normally place their bars first, so that the view draws them from the
    // start. aVisionneuse asks for the read-only context.
    std::unique_ptr<TPlannerPlanningHebdomadaire> cree(bool aVisionneuse = false)
    {
        auto v = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(aVisionneuse),
                                                                env.planning().id(), false);
        v->resize(1400, 800);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    // Puts a bar straight into the list, without going through a menu: no post, coefficient 1,
    // empty text, times in minutes from midnight (8 * 60 is 8h00). The contract id is 0 when the
    // AED has no current contract. It returns the id rather than the bar, so that tests can look
    // the bar up again after an action or an undo.
    qint64 barre(TJours aJour, int aIndiceAED, int aDebut, int aFin)
    {
        const TSurveillant *s = env.annee->equipe().objetParId(aed[aIndiceAED]);
        return liste()
            .ajouteBarrette(aJour, s->id(), s->contratActuel() ? s->contratActuel()->id() : 0,
                            env.annee->listeDesPostes().renvoieIDAucunPoste(), aDebut, aFin, 1.0f, QString(), false)
            ->id();
    }
    // Finds the drawn item of a bar through its tag, which holds the bar id. ADD_FAILURE marks the
    // test as failed but does not stop it, so a reference still has to be returned: the first item
    // stands in for the one not found.
    PlannerItem &item(TPlannerPlanningHebdomadaire &aVue, qint64 aId)
    {
        for (int i = 0; i < aVue.itemCount(); ++i)
            if (aVue.item(i)->tag() == aId)
                return *aVue.item(i);
        ADD_FAILURE() << "pas d'item pour la barrette " << aId;
        return *aVue.item(0);
    }
    // Builds the menu that a right click on the bar would open. The builder is a temporary that is
    // gone before the menu is used, so the actions must work without it. Captions, checks and
    // greying are fixed at this moment; call it again to see the effect of an action.
    QMenu *menuBarrette(TPlannerPlanningHebdomadaire &aVue, qint64 aId)
    {
        return TMenusPlanningHebdomadaire(aVue).construireMenuBarrette(item(aVue, aId));
    }
    // Name of the AED as this view writes it, short form or full name according to its settings.
    // Expected captions built from it hold under both settings.
    QString nom(int aIndice, TPlannerPlanningHebdomadaire &aVue)
    {
        return env.annee->equipe()
            .objetParId(aed[aIndice])
            ->renvoieNomAAfficher(aVue.renvoieParametres().afficherDiminutifs());
    }
    // Number of bars of one AED, aIndiceAED being an index into aed and not an id.
    int nombre(int aIndiceAED)
    {
        return liste().renvoieNombreBarrettes(
            TFiltreBarrette::aedOuPoste(aed[aIndiceAED], TCibleCritere::aed, TSensCritere::egal));
    }
    // Depth of the undo history of the bars. Compare it only with an earlier reading, since
    // filling the planning may already have added steps.
    int etapes() { return liste().nombreEtapesUndo(); }
    int journal() { return env.collector.effectif(); }
};

} // namespace

// ---------------------------------------------------------------- rules in tables

TEST(ReglesMenusPlanner, PasDAgrandissementParGraduation)
{
    // Expected steps for a given graduation: each minute from 1 to 9, then 10, 15, 20, 25 and 30,
    // and only those below the graduation. So 10 stops at 9, 30 stops at 25, and 45 and 60 share
    // the same list because nothing is offered beyond 30.
    const std::vector<int> fins9 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> trente = fins9;
    trente.insert(trente.end(), {10, 15, 20, 25});
    std::vector<int> soixante = trente;
    soixante.push_back(30);
    const std::vector<std::pair<int, std::vector<int>>> cas = {
        {1, {}}, {2, {1}}, {5, {1, 2, 3, 4}}, {10, fins9}, {30, trente}, {45, soixante}, {60, soixante}};
    for (const auto &[g, attendu] : cas)
        EXPECT_EQ(pasAgrandirReduire(g), attendu) << g;
    // 15 and 20 do not follow the five-minute jumps. With them, 15 would give ten steps (1 to 10);
    // the 14 expected here are each minute from 1 to 14, and 20 likewise goes up to 19.
    EXPECT_EQ(pasAgrandirReduire(15).size(), 14u);
    EXPECT_EQ(pasAgrandirReduire(20).back(), 19);
}

TEST(ReglesMenusPlanner, LibellesAgrandirReduireEtCoefficients)
{
    // The time given is the one the bar end will have after the change, already worked out by the
    // caller: 7 * 60 + 50 = 470 minutes is written 7h50 as it stands. The last argument decides
    // whether the parenthesis is written at all.
    EXPECT_EQ(libelleAgrandirReduire(10, TBoutBarrette::debut, 7 * 60 + 50, true),
              QStringLiteral("De 10 mn (début à 7h50)"));
    EXPECT_EQ(libelleAgrandirReduire(14, TBoutBarrette::fin, 9 * 60 + 46, true),
              QStringLiteral("De 14 mn (fin à 9h46)"));
    EXPECT_EQ(libelleAgrandirReduire(14, TBoutBarrette::fin, 9 * 60 + 46, false), QStringLiteral("De 14 mn"));
    // The rank of the enumerator gives the coefficient 1 + rank / 2, so rank 3 is 2,5. The decimal
    // sign is a comma, and whole values have no decimals. The cast relies on the enumerators being
    // numbered from 0 to 4 in this order.
    const QStringList coefficients = {"1", "1,5", "2", "2,5", "3"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(libelleCoefficient(static_cast<TTypesCoefficients>(i)), coefficients[i]);
}

TEST(ReglesMenusPlanner, QuestionsDesServicesEtDesNuits)
{
    // « de » elided before a name that starts with a vowel.
    EXPECT_EQ(
        questionPermuterServicesSemaine("ANDRÉ", "MARTIN"),
        QStringLiteral("Voulez-vous vraiment permuter le planning de la semaine d'ANDRÉ avec celui de MARTIN\u00A0?"));
    EXPECT_EQ(questionPermuterServicesJour("MARTIN", "lundi", "Émile"),
              QStringLiteral("Voulez-vous vraiment permuter le planning de MARTIN du lundi avec celui d'Émile du même "
                             "jour\u00A0?"));
    // The order of the arguments matters: the first AED is the one whose planning is lost, and the
    // second sentence says so again. Swapping them would ask the user about the wrong planning.
    EXPECT_EQ(
        questionRemplacerServicesSemaine("ANDRÉ", "MARTIN"),
        QStringLiteral("Voulez-vous vraiment remplacer le planning d'ANDRÉ par celui de MARTIN\u00A0? Le planning "
                       "d'ANDRÉ sera effacé."));
    EXPECT_EQ(questionRemplacerServicesJour("MARTIN", "mardi", "Odile"),
              QStringLiteral("Voulez-vous vraiment remplacer le planning de MARTIN du mardi par celui d'Odile du même "
                             "jour\u00A0? Le planning de MARTIN du mardi sera effacé."));
    // A single night has its own wording, « la seule nuit », with no figure; with several nights
    // the count is written.
    EXPECT_EQ(questionSupprimerNuitsAED(1, "Zoé"),
              QStringLiteral("Voulez-vous vraiment supprimer la seule nuit de la semaine de l'AED Zoé\u00A0?"));
    EXPECT_EQ(questionSupprimerNuitsAED(3, "Zoé"),
              QStringLiteral("Voulez-vous vraiment supprimer les 3 nuits de la semaine de l'AED Zoé\u00A0?"));
}

TEST(ReglesMenusPlanner, IntitulesDeNouveauPoste)
{
    TListePostes postes;
    postes.ajoutePoste(QStringLiteral("Accueil"));
    // A title is judged after its outer spaces are removed. It is refused when nothing is left,
    // when it matches an existing title whatever the case (« ACCUEIL » against « Accueil »), when
    // it is the caption of the empty post, or when it is longer than 20 characters: 20 pass, 21 do
    // not.
    const std::vector<std::pair<QString, bool>> cas = {{"  Cour  ", true},       {"", false},
                                                       {"   ", false},           {"accueil", false},
                                                       {" ACCUEIL ", false},     {"<aucun poste>", false},
                                                       {QString(20, 'x'), true}, {QString(21, 'x'), false}};
    // The function returns the reason for the refusal, so an empty text means that the title is
    // accepted.
    for (const auto &[titre, accepte] : cas)
        EXPECT_EQ(refusIntitulePoste(titre, postes).isEmpty(), accepte) << titre.toStdString();
}

// ---------------------------------------------------------------- the menus

TEST_F(MenusPlanning, CoefficientsDeZeroAQuatreEtUnChoixQuiNeChangeRien)
{
    page().setUtiliserBarrettesCoefficientees(true);
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    QMenu *coef = chemin(menuBarrette(*vue, id), {"Modifier le coefficient de cette barrette"})->menu();
    ASSERT_NE(coef, nullptr);
    EXPECT_EQ(textes(coef), QStringList({"1", "1,5", "2", "2,5", "3"}));
    // Each entry carries the rank of its coefficient as its tag, the same rank that
    // libelleCoefficient takes. The raw actions() index is used here, so a separator added to this
    // submenu would shift the check.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TTagMenu::depuis(*coef->actions()[i]).tag, i);
    EXPECT_FALSE(coef->actions()[0]->isEnabled()); // the bar's own coefficient
    const int e = etapes(), j = journal();
    // The third entry has rank 2, which is coefficient 1 + 2 / 2 = 2.
    coef->actions()[2]->trigger();
    EXPECT_FLOAT_EQ(liste().objetParId(id)->coefficient(), 2.0f);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
    // Same coefficient a second time, by a direct call because the menu greys the current value.
    // The action itself must see that nothing changes and leave both the undo history and the
    // journal alone.
    vue->menus().changerCoefficient(id, TTypesCoefficients::ttcDeux);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, UneSeuleBarretteNiDontNiSaufNiTout)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    QMenu *suppression = chemin(menuBarrette(*vue, id), {"Toutes les commandes de suppression"})->menu();
    ASSERT_NE(suppression, nullptr);
    // With one bar in the planning, a « dont » entry would delete the same bar as the plain
    // command and a « sauf » entry would delete it or nothing. Such entries, and the one for the
    // whole planning, are therefore left out.
    for (const QString &t : textes(suppression)) {
        EXPECT_FALSE(t.contains(QStringLiteral(" dont "))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral(" sauf "))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("de ce planning hebdomadaire"))) << t.toStdString();
    }
}

TEST_F(MenusPlanning, TousLesJoursSaufMercrediPorteMoinsTrois)
{
    barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourMardi, 1, 8 * 60, 9 * 60);
    const qint64 id = barre(TJours::tjourMercredi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    // The steps of a path need not be whole captions: « Mercredi » finds the entry although its
    // text goes on with a count. This is why the full text is checked separately below.
    QAction *mercredi = chemin(menuBarrette(*vue, id),
                               {"Toutes les commandes de suppression", "Toutes les barrettes d'externat sauf ...",
                                "... celles dont le jour est", "Mercredi"});
    ASSERT_NE(mercredi, nullptr);
    // The sign of the tag tells the two kinds of deletion apart: 3 is « the bars of Wednesday »,
    // -3 is « all but those of Wednesday ». The same pair of values goes to questionSuppression
    // below and gives two different questions.
    EXPECT_EQ(TTagMenu::depuis(*mercredi).tag, -3);
    // Wednesday's one bar is kept, the two others go.
    EXPECT_EQ(mercredi->text(), QStringLiteral("Mercredi (1 barrette à conserver sur 3)"));
    const TMenusPlannerRacine &m = vue->menus();
    EXPECT_EQ(m.questionSuppression(TSuppressionMasse::tsmJour, {3, 0}),
              QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes d'externat du mercredi\u00A0?"));
    EXPECT_EQ(m.questionSuppression(TSuppressionMasse::tsmJour, {-3, 0}),
              QStringLiteral(
                  "Voulez-vous vraiment supprimer toutes les barrettes d'externat sauf celles du mercredi\u00A0?"));
}

// Every « sauf » entry of the deletion menus says how many bars it keeps over how many
// there are, and choosing it keeps exactly those.
TEST_F(MenusPlanning, LesEntreesSaufMontrentCeQuEllesGardent)
{
    // Without the confirmation, each trigger deletes at once and no message box has to be answered
    // in the table below.
    page().setConfirmationAvantSuppressionBarrette(false);
    const TListePostes &postes = env.annee->listeDesPostes();
    // Posts in sorted order without the empty post, so that p1 and p2 are two real posts and the
    // bars with no post form a third group of their own.
    QList<qint64> ids;
    for (qint64 p : postes.renvoieListeTriee(postes.renvoieListeIdentifiants()))
        if (!postes.aucunPoste(p))
            ids << p;
    ASSERT_GE(ids.size(), 2);
    const qint64 aucun = postes.renvoieIDAucunPoste(), p1 = ids[0], p2 = ids[1];
    // Creates a one-hour bar and then gives it its post, since barre() always creates bars without
    // one. The hours passed below keep the bars of one AED from overlapping on the same day.
    const auto avecPoste = [&](TJours j, int a, int debut, qint64 poste) {
        const qint64 id = barre(j, a, debut, debut + 60);
        liste().objetParId(id)->setPosteId(poste);
        return id;
    };
    // AED 0: Monday 3 (P1, P1, none), Tuesday 1 (P2). AED 1: Monday 1 (P2), Wednesday 2 (none, P1).
    const qint64 ancre = avecPoste(TJours::tjourLundi, 0, 8 * 60, p1);
    avecPoste(TJours::tjourLundi, 0, 9 * 60, p1);
    avecPoste(TJours::tjourLundi, 0, 10 * 60, aucun);
    avecPoste(TJours::tjourMardi, 0, 8 * 60, p2);
    avecPoste(TJours::tjourLundi, 1, 8 * 60, p2);
    avecPoste(TJours::tjourMercredi, 1, 8 * 60, aucun);
    avecPoste(TJours::tjourMercredi, 1, 9 * 60, p1);
    // Day bars only, nights not counted. The figure is the starting point that each row must find
    // again after its undo.
    const int total = liste().renvoieNombreBarrettesJour();
    ASSERT_EQ(total, 7);

    auto vue = cree();
    const QString n0 = nom(0, *vue), n1 = nom(1, *vue);
    const auto intitule = [&](qint64 p) { return postes.objetParId(p)->intitule(); };
    const QString t1 = intitule(p1), t2 = intitule(p2), t0 = intitule(aucun);
    const QString S = QStringLiteral("Toutes les commandes de suppression");
    const QString tout = QStringLiteral("Toutes les barrettes d'externat sauf ...");
    const QString partie0 = QStringLiteral("Les barrettes d'externat qui concernent %1 ...").arg(n0);
    const QString de0 = QStringLiteral("Toutes les barrettes d'externat %1").arg(zk::complementDe(n0));
    const QString lundi = QStringLiteral("Les barrettes d'externat qui concernent le lundi ...");
    const QString lundiSauf = QStringLiteral("Supprimer toutes les barrettes du lundi sauf ...");
    const QString jours = QStringLiteral("... celles dont le jour est");
    const QString poste = QStringLiteral("... celles dont le poste");
    const QString aedEst = QStringLiteral("... celles dont l'AED est");
    // Count part of a « sauf » caption: k bars kept among the n that the entry deals with, in the
    // singular for one bar.
    const auto c = [](int k, int n) {
        return k == 1 ? QStringLiteral("1 barrette à conserver sur %1").arg(n)
                      : QStringLiteral("%1 barrettes à conserver sur %2").arg(k).arg(n);
    };
    // One row per entry: the submenus to open, the exact caption, and the bars left in the whole
    // list. The caption counts only the bars in the scope of its submenu, while garde counts all
    // seven. For AED 0 « sauf celles du Lundi », the caption says 3 kept out of 4, the Tuesday bar
    // goes, and the 3 bars of AED 1 are untouched: 3 + 3 = 6 remain.
    const struct
    {
        QStringList chemin;
        QString entree;
        int garde; // bars left in the list
    } cas[] = {
        // Every bar but those of a day, a post or an AED.
        {{S, tout, jours}, QStringLiteral("Lundi (%1)").arg(c(4, 7)), 4},
        {{S, tout, jours}, QStringLiteral("Mardi (%1)").arg(c(1, 7)), 1},
        {{S, tout, jours}, QStringLiteral("Mercredi (%1)").arg(c(2, 7)), 2},
        {{S, tout, poste}, QStringLiteral("%1 (%2)").arg(t0, c(2, 7)), 2},
        {{S, tout, poste}, QStringLiteral("%1 (%2)").arg(t1, c(3, 7)), 3},
        {{S, tout, poste}, QStringLiteral("%1 (%2)").arg(t2, c(2, 7)), 2},
        {{S, tout, aedEst}, QStringLiteral("%1 (%2)").arg(n0, c(4, 7)), 4},
        {{S, tout, aedEst}, QStringLiteral("%1 (%2)").arg(n1, c(3, 7)), 3},
        // AED 0's bars but those of a day or a post: AED 1's three stay too.
        {{S, partie0, de0 + QStringLiteral(" sauf celles du")}, QStringLiteral("Lundi (%1)").arg(c(3, 4)), 3 + 3},
        {{S, partie0, de0 + QStringLiteral(" sauf celles du")}, QStringLiteral("Mardi (%1)").arg(c(1, 4)), 1 + 3},
        {{S, partie0, de0 + QStringLiteral(" sauf celles dont le poste")},
         QStringLiteral("%1 (%2)").arg(t0, c(1, 4)),
         1 + 3},
        {{S, partie0, de0 + QStringLiteral(" sauf celles dont le poste")},
         QStringLiteral("%1 (%2)").arg(t1, c(2, 4)),
         2 + 3},
        {{S, partie0, de0 + QStringLiteral(" sauf celles dont le poste")},
         QStringLiteral("%1 (%2)").arg(t2, c(1, 4)),
         1 + 3},
        // Monday's bars but those of a post or an AED: Tuesday's and Wednesday's three stay too.
        {{S, lundi, lundiSauf, poste}, QStringLiteral("%1 (%2)").arg(t0, c(1, 4)), 1 + 3},
        {{S, lundi, lundiSauf, poste}, QStringLiteral("%1 (%2)").arg(t1, c(2, 4)), 2 + 3},
        {{S, lundi, lundiSauf, poste}, QStringLiteral("%1 (%2)").arg(t2, c(1, 4)), 1 + 3},
        {{S, lundi, lundiSauf, aedEst}, QStringLiteral("%1 (%2)").arg(n0, c(3, 4)), 3 + 3},
        {{S, lundi, lundiSauf, aedEst}, QStringLiteral("%1 (%2)").arg(n1, c(1, 4)), 1 + 3},
    };
    // Each row runs in its own function under a readable name. A failed ASSERT leaves only that
    // function, so the following rows are still tried.
    for (const auto &x : cas)
        testsupport::essaieLigne((x.chemin + QStringList{x.entree}).join(QStringLiteral(" > ")), [&] {
            const QString ou = (x.chemin + QStringList{x.entree}).join(QStringLiteral(" > "));
            // The menu is built afresh for each row, on the same anchor bar: its entries and
            // counts describe the list at the time of building.
            QMenu *menu = chemin(menuBarrette(*vue, ancre), x.chemin)->menu();
            ASSERT_NE(menu, nullptr);
            QAction *entree = nullptr;
            // The caption is compared in full here, because a search by partial caption would
            // accept a wrong count.
            for (QAction *a : menu->actions())
                if (a->text() == x.entree)
                    entree = a;
            ASSERT_NE(entree, nullptr) << textes(menu).join(QStringLiteral(" | ")).toStdString();
            entree->trigger();
            EXPECT_EQ(liste().renvoieNombreBarrettesJour(), x.garde);
            // One undo must bring back the bars deleted by one entry, however many they are. The
            // total is asserted because a row that started from an incomplete list would make the
            // following ones meaningless.
            ASSERT_TRUE(liste().undo());
            ASSERT_EQ(liste().renvoieNombreBarrettesJour(), total);
            // The undo was made on the list, not through the view. The view must be refreshed
            // before the next row, since several rows delete the anchor bar itself (« sauf Mardi »
            // does) and its item is needed to build the next menu.
            vue->miseAJourAffichage();
        });
}

TEST_F(MenusPlanning, LeNombreDeLEntreeEstCeluiQuiPart)
{
    page().setConfirmationAvantSuppressionBarrette(true);
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourLundi, 0, 10 * 60, 11 * 60);
    barre(TJours::tjourMardi, 0, 10 * 60, 11 * 60);
    barre(TJours::tjourMardi, 1, 10 * 60, 11 * 60);
    auto vue = cree();
    const QString n0 = nom(0, *vue);
    // The opening parenthesis at the end of the last step picks the plain « all bars of this AED »
    // entry, whose caption goes on with a count, and not its neighbours that go on with « du », «
    // dont » or « sauf ».
    QAction *tout = chemin(menuBarrette(*vue, id),
                           {"Toutes les commandes de suppression", "Les barrettes d'externat qui concernent " + n0,
                            "Toutes les barrettes d'externat " + zk::complementDe(n0) + " ("});
    ASSERT_NE(tout, nullptr);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("il y en a (\\d+)")).match(tout->text());
    ASSERT_TRUE(m.hasMatch()) << tout->text().toStdString();
    const int n = m.captured(1).toInt();
    // Three of the four bars belong to AED 0, one on Monday and two hours later another, plus one
    // on Tuesday; the bar of AED 1 must not be counted.
    EXPECT_EQ(n, 3);
    const int avant = liste().renvoieNombreBarrettesJour(), e = etapes(), j = journal();
    // The answer must be in place before the trigger, because the question box waits for a reply
    // inside the call. The object also keeps the text that was shown, read just after.
    testsupport::ReponseMessage oui(QMessageBox::Yes);
    tout->trigger();
    EXPECT_EQ(oui.texte(),
              QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes d'externat de %1\u00A0?").arg(n0));
    EXPECT_EQ(liste().renvoieNombreBarrettesJour(), avant - n);
    EXPECT_EQ(nombre(0), 0);
    EXPECT_EQ(etapes(), e + 1);
    ASSERT_EQ(journal(), j + 1);
    // The journal says the same count.
    const TActionUtilisateur *entree = nullptr;
    // Walks to the end of the journal to keep its last entry, the one just written. The entry
    // still belongs to the collector.
    for (const TActionUtilisateur *x : env.collector.elements())
        entree = x;
    ASSERT_NE(entree, nullptr);
    EXPECT_TRUE(entree->action().remarque().endsWith(QStringLiteral("(%1 barrettes)").arg(n)))
        << entree->action().remarque().toStdString();
}

// The noun agrees with the count, in the menu's caption and in the journal: one bar is « Toutes les
// barrettes … (il n'y en a qu'une) » and « (1 barrette) », two are « (2 barrettes) ».
TEST_F(MenusPlanning, LeNomSAccordeAvecLeNombre)
{
    page().setConfirmationAvantSuppressionBarrette(false);
    // The two rows share this planning without any undo between them: the first deletes only the
    // bar of AED 0, the second only the two bars of AED 1, so neither changes the count that the
    // other expects.
    const qint64 seule = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    const qint64 deux = barre(TJours::tjourLundi, 1, 8 * 60, 9 * 60);
    barre(TJours::tjourMardi, 1, 8 * 60, 9 * 60);
    const struct
    {
        const char *nom;
        qint64 barrette;
        int aed;
        QString combien, journal;
    } cas[] = {
        {"une barrette", seule, 0, QStringLiteral("(il n'y en a qu'une)"), QStringLiteral("(1 barrette)")},
        {"deux barrettes", deux, 1, QStringLiteral("(il y en a 2)"), QStringLiteral("(2 barrettes)")},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // A new view per row, so that it draws what the previous row left.
            auto vue = cree();
            const QString n = nom(c.aed, *vue);
            const QString debut = QStringLiteral("Toutes les barrettes d'externat ") + zk::complementDe(n) + " (";
            QAction *tout =
                chemin(menuBarrette(*vue, c.barrette),
                       {"Toutes les commandes de suppression", "Les barrettes d'externat qui concernent " + n, debut});
            ASSERT_NE(tout, nullptr);
            // debut ends with the parenthesis needed to find the entry, and combien begins with
            // its own. chopped(1) removes the first so that it is not written twice.
            EXPECT_EQ(tout->text(), debut.chopped(1) + c.combien);
            const int j = journal();
            tout->trigger();
            ASSERT_EQ(journal(), j + 1);
            const TActionUtilisateur *entree = nullptr;
            for (const TActionUtilisateur *x : env.collector.elements())
                entree = x;
            ASSERT_NE(entree, nullptr);
            EXPECT_TRUE(entree->action().remarque().endsWith(c.journal)) << entree->action().remarque().toStdString();
        });
}

TEST_F(MenusPlanning, UnRefusNeSupprimeRien)
{
    page().setConfirmationAvantSuppressionBarrette(true);
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourMardi, 1, 8 * 60, 9 * 60);
    auto vue = cree();
    QAction *tout = chemin(menuBarrette(*vue, id), {"Toutes les commandes de suppression",
                                                    "Toutes les barrettes d'externat de ce planning hebdomadaire"});
    ASSERT_NE(tout, nullptr);
    // Both counters are read before the answer « No » so that the test also catches an undo step
    // or a journal entry opened before the user has replied.
    const int e = etapes(), j = journal();
    testsupport::ReponseMessage non(QMessageBox::No);
    tout->trigger();
    EXPECT_EQ(liste().renvoieNombreBarrettesJour(), 2);
    EXPECT_EQ(etapes(), e);
    EXPECT_EQ(journal(), j);
}

TEST_F(MenusPlanning, CopierLesTroisBarrettesDuLundiSansInternat)
{
    env.annee->organisationHebdomadaire().setInternat(false);
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourLundi, 0, 10 * 60, 11 * 60);
    barre(TJours::tjourLundi, 1, 8 * 60, 9 * 60);
    auto vue = cree();
    QAction *copier =
        chemin(menuBarrette(*vue, id), {"Actions qui concernent les barrettes du lundi", "Copier, si c'est possible"});
    ASSERT_NE(copier, nullptr);
    // The count covers the whole day and not only the AED of the clicked bar: two bars of AED 0
    // and one of AED 1.
    EXPECT_EQ(copier->text(), QStringLiteral("Copier, si c'est possible, les 3 barrettes du lundi vers"));
    // Lundi is the source: disabled; the others copy.
    EXPECT_FALSE(chemin(copier->menu(), {"Lundi"})->isEnabled());
    const int e = etapes(), j = journal();
    chemin(copier->menu(), {"Tous les jours travaillés sauf lundi"})->trigger();
    // Each working day ends up with the three bars, Monday keeping its own. They all end by 11h00,
    // before Wednesday closes at 13h00, so no copy is dropped and the product is exact.
    EXPECT_EQ(liste().renvoieNombreBarrettesJour(),
              3 * env.annee->organisationHebdomadaire().renvoieNombreDeJoursActifs());
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, EnVisionneuseLeTitreEtLaFicheDePoste)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    auto vue = cree(true);
    // The whole list is compared, so that an editing command that slipped into the read-only menu
    // would be noticed.
    const QStringList l = textes(menuBarrette(*vue, id));
    EXPECT_EQ(l, QStringList({QStringLiteral("<<< Actions spécifiques à cette barrette >>>"),
                              QStringLiteral("Afficher la fiche de poste de l'AED \"%1\"").arg(nom(0, *vue))}));
    // The item opens the job sheets on that AED.
    qint64 ouvert = 0;
    // The view does not open the sheets itself: it calls the function given here with the id of
    // the AED. The test stores that id instead of opening anything.
    vue->fixeOuvreFichePosteAED([&ouvert](qint64 aIdAED) { ouvert = aIdAED; });
    QMenu *menu = menuBarrette(*vue, id);
    QAction *fiche = chemin(menu, {"Afficher la fiche de poste de l'AED"});
    ASSERT_NE(fiche, nullptr);
    fiche->trigger();
    EXPECT_EQ(ouvert, aed[0]);
    // The empty cell offers neither creation nor paste.
    vue->pressePapiers().ajoute(*liste().objetParId(id));
    const int p = vue->positionDe(TJours::tjourMardi, aed[0]);
    QMenu *cellule = vue->construireMenuCelluleVide({p, 4});
    for (const QString &t : textes(cellule)) {
        EXPECT_FALSE(t.startsWith(QStringLiteral("Ajouter ici"))) << t.toStdString();
        EXPECT_FALSE(t.startsWith(QStringLiteral("Coller"))) << t.toStdString();
    }
}

// ---------------------------------------------------------------- bar actions

TEST_F(MenusPlanning, CopierUneBarretteSurTousLesJoursUneEtapeUneEntree)
{
    // The bar ends at 9h00, inside the hours of the short Wednesday too, and the AED has nothing
    // else that week, so a copy fits on each working day.
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    QAction *tous = chemin(menuBarrette(*vue, id), {"Actions complémentaires qui concernent cette barrette",
                                                    "Copier cette barrette vers ...", "Tous les jours ci-dessus"});
    ASSERT_NE(tous, nullptr);
    ASSERT_TRUE(tous->isEnabled());
    const int e = etapes(), j = journal();
    tous->trigger();
    const int jours = env.annee->organisationHebdomadaire().renvoieNombreDeJoursActifs();
    // The source bar counts among the days: one bar per working day, including Monday where it
    // was. A single undo then takes away the copies together and leaves the source.
    EXPECT_EQ(nombre(0), jours);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
    ASSERT_TRUE(liste().undo());
    EXPECT_EQ(nombre(0), 1);
}

TEST_F(MenusPlanning, UneCopieQuiNePlaceRienNeLaisseRien)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    // On each of the four other days the same AED already has a bar from 8h30 to 9h30, which
    // overlaps the 8h00 to 9h00 of the source. No copy can be placed anywhere.
    for (TJours j : {TJours::tjourMardi, TJours::tjourMercredi, TJours::tjourJeudi, TJours::tjourVendredi})
        barre(j, 0, 8 * 60 + 30, 9 * 60 + 30);
    auto vue = cree();
    QAction *copier = chemin(menuBarrette(*vue, id), {"Actions complémentaires qui concernent cette barrette",
                                                      "Copier cette barrette vers ..."});
    ASSERT_NE(copier, nullptr);
    EXPECT_FALSE(copier->isEnabled());
    const auto avant = barres(env.planning());
    const int e = etapes(), j = journal();
    // The entry is greyed, so the actions are called directly. They must find out by themselves
    // that nothing fits, return false and leave no empty step in the undo history and no entry in
    // the journal.
    EXPECT_FALSE(TActionsPlanningHebdomadaire(*vue).copierBarretteVersAutresJours(id));
    EXPECT_FALSE(TActionsPlanningHebdomadaire(*vue).copierBarrettesJourVersAutresJours(TJours::tjourLundi));
    EXPECT_EQ(barres(env.planning()), avant);
    EXPECT_EQ(etapes(), e);
    EXPECT_EQ(journal(), j);
}

TEST_F(MenusPlanning, PermuterLesSemainesDeDeuxAEDPuisAnnuler)
{
    // Two bars against one: the unequal numbers make the exchange visible in the counts, which go
    // from 2 and 1 to 1 and 2.
    barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourMardi, 0, 14 * 60, 16 * 60);
    barre(TJours::tjourJeudi, 1, 10 * 60, 12 * 60);
    auto vue = cree();
    const QString a = nom(0, *vue), b = nom(1, *vue);
    const auto avant = barres(env.planning());
    // This menu opens from the position of an AED on a day, not from a bar, so its commands are
    // about the AED's planning.
    QMenu *menu =
        TMenusPlanningHebdomadaire(*vue).construireMenuPositionAED(vue->positionDe(TJours::tjourLundi, aed[0]));
    QAction *avec = chemin(menu, {"Actions qui concernent le planning d'externat " + zk::complementDe(a),
                                  "Permuter le planning d'externat " + zk::complementDe(a),
                                  "De la semaine avec celui de", b + " ("});
    ASSERT_NE(avec, nullptr);
    const int e = etapes(), j = journal();
    testsupport::ReponseMessage oui(QMessageBox::Yes);
    avec->trigger();
    EXPECT_EQ(oui.texte(),
              QStringLiteral("Voulez-vous vraiment permuter le planning de la semaine %1 avec celui %2\u00A0?")
                  .arg(zk::complementDe(a), zk::complementDe(b)));
    EXPECT_EQ(nombre(0), 1);
    EXPECT_EQ(nombre(1), 2);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
    // Both halves of the exchange belong to the same step. If they were two, one undo would leave
    // the planning half exchanged and differ from the snapshot.
    ASSERT_TRUE(liste().undo());
    EXPECT_EQ(barres(env.planning()), avant);
}

// ---------------------------------------------------------------- nights

TEST_F(MenusPlanning, LaNuitCocheeSeRetireEtSeRemetEnDeuxEtapes)
{
    env.planning().positionneAEDSurNuit(TJours::tjourLundi, aed[0], false);
    auto vue = cree();
    const QString a = nom(0, *vue);
    // Rebuilds the night menu at each call, because the check mark is set when the menu is built
    // and an old menu would still show the former state.
    auto item = [&] {
        return chemin(TMenusPlanningHebdomadaire(*vue).construireMenuNuit(aed[0], TJours::tjourLundi),
                      {QStringLiteral("Positionner %1 sur la nuit du lundi").arg(a)});
    };
    QAction *nuit = item();
    ASSERT_NE(nuit, nullptr);
    EXPECT_TRUE(nuit->isChecked());
    const int e = etapes(), j = journal();
    // The same entry works both ways: checked, it takes the AED off the night; unchecked, it puts
    // the AED back. Each trigger is a step of its own, hence the + 2 at the end.
    nuit->trigger();
    EXPECT_FALSE(env.planning().estPositionneSurNuit(TJours::tjourLundi, aed[0]));
    nuit = item();
    EXPECT_FALSE(nuit->isChecked());
    nuit->trigger();
    EXPECT_TRUE(env.planning().estPositionneSurNuit(TJours::tjourLundi, aed[0]));
    EXPECT_EQ(etapes(), e + 2);
    EXPECT_EQ(journal(), j + 2);
}

TEST_F(MenusPlanning, QuestionsDUneEtDeTroisNuits)
{
    page().setConfirmationAvantSuppressionBarrette(true);
    env.planning().positionneAEDSurNuit(TJours::tjourMardi, aed[0], false);
    for (TJours j : {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourJeudi})
        env.planning().positionneAEDSurNuit(j, aed[1], false);
    auto vue = cree();
    for (int i : {0, 1}) {
        testsupport::ReponseMessage oui(QMessageBox::Yes);
        const int j = journal();
        EXPECT_TRUE(TActionsPlanningHebdomadaire(*vue).supprimerNuitsAED(aed[i]));
        // The first AED has one night and gets the singular question, the second has three and
        // gets the count. The expected text comes from the function whose wording is checked in
        // the table tests above.
        EXPECT_EQ(oui.texte(), questionSupprimerNuitsAED(i == 0 ? 1 : 3, nom(i, *vue)));
        EXPECT_EQ(env.planning().renvoieNombreNuits(aed[i]), 0);
        EXPECT_EQ(journal(), j + 1);
    }
    // Keeping one night when no AED is on another one does nothing.
    env.planning().positionneAEDSurNuit(TJours::tjourLundi, aed[2], false);
    // The confirmation is off so that no box could wait for an answer here. The loop has already
    // removed the nights of the two other AED, so the Monday night of this one is the only night
    // left, and it is the one to keep.
    page().setConfirmationAvantSuppressionBarrette(false);
    const int e = etapes(), j = journal();
    EXPECT_FALSE(TActionsPlanningHebdomadaire(*vue).supprimerNuitsSaufJour(TJours::tjourLundi));
    EXPECT_EQ(etapes(), e);
    EXPECT_EQ(journal(), j);
}

// ---------------------------------------------------------------- more bar actions

TEST_F(MenusPlanning, AjouterUneBarretteACoteSansLongueurParDefautEtJusquALaFermeture)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 16 * 60, 17 * 60);
    auto vue = cree();
    const QStringList chemin0 = {"Actions complémentaires qui concernent cette barrette", "Ajouter une barrette",
                                 "Juste après celle sélectionnée"};
    // The default length -1 means nothing next to a bar: no "De %d mn".
    QMenu *apres = chemin(menuBarrette(*vue, id), chemin0)->menu();
    EXPECT_EQ(textes(apres), QStringList({"En occupant tout le temps disponible"}));
    // With a real default length the menu offers it first, before the entry that fills the free
    // time. The menu has to be built again to show it.
    page().setDureeNouvelleBarrette(30);
    apres = chemin(menuBarrette(*vue, id), chemin0)->menu();
    EXPECT_EQ(textes(apres), QStringList({"De 30 mn", "En occupant tout le temps disponible"}));
    const int e = etapes(), j = journal();
    chemin(apres, {"En occupant tout le temps disponible"})->trigger();
    // The view remembers the id of the last bar it added; this is how the test finds a bar whose
    // id it could not know beforehand.
    const TBarrette *nouvelle = liste().objetParId(vue->penseBete().FIdDerniereBarretteAjoutee);
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_EQ(nouvelle->heureDebutEnMinutes(), 17 * 60);
    EXPECT_EQ(nouvelle->heureFinEnMinutes(), 18 * 60 + 30); // the day's closing time
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, AgrandirALaFinEtReduireAuPlusLAmplitudeMoinsUne)
{
    // A 15-minute graduation offers steps up to 14 minutes, more than the 10 minutes this bar
    // lasts. That is what brings the limit on shrinking into play.
    env.planning().configuration().setGranularite(TGranularites::ttg15Minutes);
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 8 * 60 + 10);
    auto vue = cree();
    QMenu *menu = menuBarrette(*vue, id);
    QAction *cinq = chemin(menu, {"Agrandir ou réduire un peu cette barrette", "Agrandir", "À la fin", "De 5 mn"});
    ASSERT_NE(cinq, nullptr);
    EXPECT_EQ(cinq->text(), QStringLiteral("De 5 mn (fin à 8h15)"));
    // The tag holds the number of minutes with a minus sign for this enlargement at the end, so
    // the handler must read the sign as well as the size.
    EXPECT_EQ(TTagMenu::depuis(*cinq).tag, -5);
    QMenu *reduire = chemin(menu, {"Agrandir ou réduire un peu cette barrette", "Réduire", "Au début"})->menu();
    // A bar of 10 minutes can lose 9 and keep 1. Losing 10 would leave it with no duration, so
    // that entry is listed but greyed.
    EXPECT_TRUE(chemin(reduire, {"De 9 mn"})->isEnabled());
    EXPECT_FALSE(chemin(reduire, {"De 10 mn"})->isEnabled());
    const int e = etapes(), j = journal();
    cinq->trigger();
    EXPECT_EQ(liste().objetParId(id)->heureFinEnMinutes(), 8 * 60 + 15);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
    // Shrinking by the whole amplitude is refused by the action too.
    vue->menus().agrandirReduireBarrette(id, 15, TSensRedimensionnement::reduire);
    EXPECT_EQ(liste().objetParId(id)->heureDebutEnMinutes(), 8 * 60);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, ToutAvecLesNuitsUneEtapeUneEntreeEtUnUndoRendTout)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourMardi, 1, 8 * 60, 9 * 60);
    env.planning().positionneAEDSurNuit(TJours::tjourLundi, aed[0], false);
    env.planning().positionneAEDSurNuit(TJours::tjourMardi, aed[2], false);
    auto vue = cree();
    QAction *tout = chemin(menuBarrette(*vue, id), {"Toutes les commandes de suppression",
                                                    "Toutes les barrettes de ce planning hebdomadaire, y compris"});
    ASSERT_NE(tout, nullptr);
    // Two day bars and two nights make the 4 of the caption, nights being included in this
    // command.
    EXPECT_TRUE(tout->text().endsWith(QStringLiteral("(il y en a 4 en tout)"))) << tout->text().toStdString();
    const auto avant = barres(env.planning());
    const int e = etapes(), j = journal();
    tout->trigger();
    EXPECT_EQ(liste().renvoieNombreBarrettesJour(), 0);
    EXPECT_EQ(env.planning().renvoieNombreAEDPositionnesSurNuits(), 0);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
    ASSERT_TRUE(liste().undo());
    // The snapshot holds day bars only, so the nights are counted separately on the next line.
    // Together they show that a single undo restores both kinds.
    EXPECT_EQ(barres(env.planning()), avant);
    EXPECT_EQ(env.planning().renvoieNombreAEDPositionnesSurNuits(), 2);
}

TEST_F(MenusPlanning, NouveauPosteDepuisUnMenu)
{
    auto vue = cree();
    const TMenusPlannerRacine &m = vue->menus();
    const int postes = env.annee->listeDesPostes().effectif(), j = journal();
    // The title is asked through a function passed in, which lets the test answer without a
    // dialog. The id of the new post comes back, or nothing when none was created; the title is
    // stored without its outer spaces.
    const std::optional<qint64> id = m.creerPoste([](const QString &) { return QStringLiteral("  Étude  "); });
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(env.annee->listeDesPostes().objetParId(*id)->intitule(), QStringLiteral("Étude"));
    EXPECT_EQ(journal(), j + 1);
    testsupport::ReponseMessage ok(QMessageBox::Ok);
    // « ÉTUDE » is the same title as « Étude », the accented letter included. The refusal shows a
    // message, hence the answer prepared just before; the next call returns no title, as when the
    // user gives up, and creates nothing either.
    EXPECT_FALSE(m.creerPoste([](const QString &) { return QStringLiteral("ÉTUDE"); }).has_value());
    EXPECT_FALSE(ok.texte().isEmpty());
    EXPECT_FALSE(m.creerPoste([](const QString &) { return std::nullopt; }).has_value());
    EXPECT_EQ(env.annee->listeDesPostes().effectif(), postes + 1);
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, UnRedoEstJournaliseUneFois)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    TActionsPlanningHebdomadaire(*vue).copierBarretteVersJour(id, TJours::tjourMardi);
    ASSERT_TRUE(liste().undo());
    // The baseline is read after the undo, so that only what the redo writes is counted.
    const int j = journal();
    // The redo goes through the view and not the list, because the journal entry under test is the
    // one that this action writes.
    vue->actionRedoBarrettes();
    EXPECT_EQ(nombre(0), 2);
    EXPECT_EQ(journal(), j + 1);
    vue->actionRedoBarrettes(); // nothing left to redo
    EXPECT_EQ(journal(), j + 1);
}

TEST_F(MenusPlanning, CollerDansUneJourneeQuiCommenceAMinuit)
{
    TOrganisationSemaine &o = env.annee->organisationHebdomadaire();
    o.fixePlageHoraire(TJours::tjourLundi, std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, 0, 12 * 60));
    // The working days are computed again after the opening hours are replaced, so that the rest
    // of the year's settings agrees with the new Monday, open from 0h00 to 12h00.
    o.calculeJoursActifs();
    const qint64 id = barre(TJours::tjourMardi, 0, 8 * 60, 9 * 60);
    auto vue = cree();
    vue->pressePapiers().ajoute(*liste().objetParId(id));
    const widgets::PlannerGeometry &g = vue->plannerGeometry();
    // The cell is worked out from half a minute past midnight, a point inside the first unit and
    // not on its edge. The assertion below makes sure that this cell does start at minute 0.
    const widgets::PlannerCell cellule{vue->positionDe(TJours::tjourLundi, aed[0]), g.tToUnit(g.minuteToT(0.5))};
    ASSERT_EQ(vue->cellStartMinute(cellule.unit), 0);
    QAction *coller = chemin(vue->construireMenuCelluleVide(cellule), {"Coller une barrette depuis le Presse-Papiers"});
    ASSERT_NE(coller, nullptr);
    ASSERT_TRUE(coller->isEnabled());
    const int e = etapes(), j = journal();
    coller->trigger();
    const TBarrette *b = liste().objetParId(vue->penseBete().FIdDerniereBarretteAjoutee);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->jour(), TJours::tjourLundi);
    // Zero is a real start time here and must not be taken for a missing one. The pasted bar keeps
    // the length of its source: 8h00 to 9h00 becomes 0h00 to 1h00.
    EXPECT_EQ(b->heureDebutEnMinutes(), 0);
    EXPECT_EQ(b->heureFinEnMinutes(), 60);
    EXPECT_EQ(etapes(), e + 1);
    EXPECT_EQ(journal(), j + 1);
}

// The base's texts serve the working week too: the date follows the day, no planning prefix.
TEST(MenusPlannerSemaine, QuestionsAvecLaDateDuJour)
{
    TEnvironnementPlanner env({.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecEvenements = false});
    testsupport::TPlannerFactice vue(env, nullptr, false, testsupport::TPlannerFactice::TVue::Semainier);
    // The expected date is taken from the view itself, so the test does not depend on which week
    // is shown.
    const QString mercredi = vue.virtual_renvoieDateJour(TJours::tjourMercredi).toString(QStringLiteral("dd/MM/yy"));
    const TMenusPlannerRacine &m = vue.menus();
    EXPECT_EQ(m.questionSuppression(TSuppressionMasse::tsmJour, {3, 0}),
              QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes d'externat du mercredi %1\u00A0?")
                  .arg(mercredi));
    EXPECT_EQ(
        m.questionSuppression(TSuppressionMasse::tsmToutes, {0, 0}),
        QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes d'externat de la semaine courante\u00A0?"));
    // For a deletion of everything the first number is not a day: 0 means the day bars alone, 1
    // means the nights as well.
    EXPECT_EQ(m.questionSuppression(TSuppressionMasse::tsmToutes, {1, 0}),
              QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes de la semaine courante, y compris "
                             "celles des nuits d'internat\u00A0?"));
}

TEST_F(MenusPlanning, LesAEDAffichesDepuisLaPartieParDefaut)
{
    page().setAfficherSousMenuQuelAEDAfficher(true);
    auto vue = cree();
    // Opens the menu from the Monday position of the given AED. That AED must be displayed at that
    // time, which is why the test goes on with menu(1) once AED 0 is hidden.
    auto menu = [&](int aIndice) {
        return TMenusPlanningHebdomadaire(*vue).construireMenuPositionAED(
            vue->positionDe(TJours::tjourLundi, aed[aIndice]));
    };
    QAction *seul = chemin(menu(0), {"Quel(s) AED afficher\u00A0?", "Uniquement l'AED", nom(1, *vue)});
    ASSERT_NE(seul, nullptr);
    seul->trigger();
    EXPECT_EQ(vue->aedPostesAffiches().listeAED().listeIdentifiants(), QList<qint64>({aed[1]}));
    // The last AED shown cannot be taken away; another one comes back in team order.
    QAction *dernier = chemin(menu(1), {"Quel(s) AED afficher\u00A0?", "Seulement certains AED", nom(1, *vue)});
    ASSERT_NE(dernier, nullptr);
    EXPECT_TRUE(dernier->isChecked());
    // Greying the last checked AED keeps the view from ending up with no AED to show. As soon as a
    // second one is added there are two again.
    EXPECT_FALSE(dernier->isEnabled());
    chemin(menu(1), {"Quel(s) AED afficher\u00A0?", "Seulement certains AED", nom(0, *vue)})->trigger();
    EXPECT_EQ(vue->aedPostesAffiches().listeAED().effectif(), 2);
    EXPECT_TRUE(vue->aedPostesAffiches().listeAED().idExiste(aed[0]));
}

// ---------------------------------------------------------------- display settings and zoom

namespace {

// Last entry of the journal, or null when it is empty. Callers first assert that the journal has
// grown by one, so the entry they read is the one just written.
const TActionUtilisateur *derniereEntree(const TEnvironnementPlanner &aEnv)
{
    const TActionUtilisateur *entree = nullptr;
    for (const TActionUtilisateur *x : aEnv.collector.elements())
        entree = x;
    return entree;
}

} // namespace

// Same fixture with the display settings and the zoom added to the menus. The base constructor
// runs first and leaves the choosers out; this one only turns its two parts on.
class MenusParametresAffichage : public MenusPlanning
{
protected:
    MenusParametresAffichage()
    {
        page().setAfficherSousMenuQuelsParametresAffichage(true);
        page().setAfficherSousMenuQuelZoom(true);
    }
    QMenu *menu(TPlannerPlanningHebdomadaire &aVue)
    {
        return TMenusPlanningHebdomadaire(aVue).construireMenuPositionAED(aVue.positionDe(TJours::tjourLundi, aed[0]));
    }
    static inline const QString PARAMETRES = QStringLiteral("Quels paramètres d'affichage\u00A0?");
};

TEST_F(MenusParametresAffichage, LaGraduationCouranteCocheeEtUneAutreChoisie)
{
    env.planning().configuration().setGranularite(TGranularites::ttg5Minutes);
    auto vue = cree();
    const QString titre = QStringLiteral("Quelle graduation utiliser pour les horaires\u00A0? [+/-]");
    QAction *sous = chemin(menu(*vue), {PARAMETRES, titre});
    ASSERT_NE(sous, nullptr);
    // The path search is satisfied with part of a caption, so the complete text, key hint
    // included, is compared here.
    ASSERT_EQ(sous->text(), titre);
    EXPECT_EQ(textes(sous->menu()), TGranulariteAssistant::renvoieLibelles());
    for (QAction *a : sous->menu()->actions()) {
        // Exactly one entry is the current graduation. It is checked and greyed at the same time,
        // so it can be seen but not chosen again.
        const bool courante = a->text() == QStringLiteral("Toutes les 5 minutes");
        EXPECT_EQ(a->isChecked(), courante) << a->text().toStdString();
        EXPECT_EQ(a->isEnabled(), !courante) << a->text().toStdString();
    }
    const int j = journal();
    chemin(menu(*vue), {PARAMETRES, titre, QStringLiteral("Toutes les 15 minutes")})->trigger();
    EXPECT_EQ(vue->configuration().granularite(), TGranularites::ttg15Minutes);
    // What the + and - keys record.
    ASSERT_EQ(journal(), j + 1);
    EXPECT_EQ(derniereEntree(env)->action().remarque(), QStringLiteral("15 minutes"));
}

TEST_F(MenusParametresAffichage, AfficherAussiSuitLOrientation)
{
    using Page = TParametresApplicationCommunPlanningHebdomadaireSemainier;
    struct Cas
    {
        bool horizontal;
        QStringList textes;
    };
    // The four captions are in the same order as the four settings in reglages below: index i ties
    // a caption to its getter. Keep both lists in step when adding one.
    const std::vector<Cas> cas = {
        {true,
         {"Les graduations de temps en bas de la fenêtre",
          "Les intitulés des postes à droite de la fenêtre dans la vue par postes",
          "Les noms des AED à droite de la fenêtre dans la vue par AED", "Les jours à droite de la fenêtre"}},
        {false,
         {"Les graduations de temps à droite de la fenêtre",
          "Les intitulés des postes en bas de la fenêtre dans la vue par postes",
          "Les noms des AED en bas de la fenêtre dans la vue par AED", "Les jours en bas de la fenêtre"}},
    };
    // The same four settings serve both orientations, although their names speak of the bottom or
    // the right as in the horizontal display. Only the captions change with the orientation.
    const std::array<bool (Page::*)() const, 4> reglages = {
        &Page::afficherGraduationTempsAussiEnBas, &Page::afficherNomsPostesAussiADroite,
        &Page::afficherNomsAEDAussiADroite, &Page::afficherJoursAussiADroite};
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.horizontal ? "horizontal" : "vertical", [&] {
            env.planning().configuration().setAffichageHorizontal(c.horizontal);
            auto vue = cree();
            QAction *aussi = chemin(menu(*vue), {PARAMETRES, QStringLiteral("Afficher aussi ...")});
            ASSERT_NE(aussi, nullptr);
            EXPECT_EQ(aussi->text(), QStringLiteral("Afficher aussi ..."));
            EXPECT_EQ(textes(aussi->menu()), c.textes);
            for (int i = 0; i < 4; ++i) {
                // The state is read before each trigger instead of being assumed. The first
                // orientation leaves the four settings inverted, and the second starts from there
                // without any reset.
                const bool avant = (page().*reglages[i])();
                QAction *a = chemin(menu(*vue), {PARAMETRES, QStringLiteral("Afficher aussi ..."), c.textes[i]});
                ASSERT_NE(a, nullptr);
                EXPECT_TRUE(a->isCheckable());
                EXPECT_EQ(a->isChecked(), avant) << c.textes[i].toStdString();
                const int j = journal();
                a->trigger();
                EXPECT_EQ((page().*reglages[i])(), !avant) << c.textes[i].toStdString();
                // No key records these.
                EXPECT_EQ(journal(), j);
            }
        });
}

TEST_F(MenusParametresAffichage, DiminutifsJoursCourtsEtBarreDesBoutons)
{
    using Page = TParametresApplicationCommunPlanningHebdomadaireSemainier;
    struct Cas
    {
        QString texte;
        bool (Page::*lire)() const;
        bool coche; // checked while the setting is on
    };
    const std::vector<Cas> cas = {
        {"Utiliser plutôt les diminutifs des AED au lieu des noms et prénoms complets", &Page::afficherDiminutifs,
         true},
        {"Afficher les jours courts", &Page::afficherJoursCourts, true},
        {"Afficher la barre des boutons de ce planning hebdomadaire en bas de la fenêtre",
         &Page::afficherBarreOutilsEnHaut, false},
    };
    auto vue = cree();
    const QStringList params = textes(chemin(menu(*vue), {PARAMETRES})->menu());
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.texte, [&] {
            // Exact captions, after the granularity and the "also" lists.
            EXPECT_TRUE(params.contains(c.texte)) << c.texte.toStdString();
            // Two rounds try the entry in both directions and put the setting back to its starting
            // value.
            for (int fois = 0; fois < 2; ++fois) {
                const bool avant = (page().*c.lire)();
                QAction *a = chemin(menu(*vue), {PARAMETRES, c.texte});
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->isChecked(), avant == c.coche) << c.texte.toStdString();
                a->trigger();
                EXPECT_EQ((page().*c.lire)(), !avant) << c.texte.toStdString();
            }
        });
    // The short-name entry comes directly after the « Afficher aussi ... » submenu.
    EXPECT_EQ(params.indexOf("Afficher aussi ..."), params.indexOf(cas[0].texte) - 1);
}

TEST_F(MenusParametresAffichage, ToutAfficherDansLaFenetreCommeLaToucheF)
{
    auto vue = cree();
    const TContrainteAffichage avant = vue->configuration().contrainteAffichage();
    QAction *f = chemin(menu(*vue), {QStringLiteral("Quel zoom\u00A0?"), QStringLiteral("Tout afficher")});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(), QStringLiteral("Tout afficher dans la fenêtre [F]"));
    const int j = journal();
    f->trigger();
    EXPECT_NE(vue->configuration().contrainteAffichage(), avant);
    ASSERT_EQ(journal(), j + 1);
    // The zoom lock's own entry, as the F key writes it after the key.
    EXPECT_EQ(derniereEntree(env)->action().numeroUnique(), -168);
    // The command is a toggle: a second choice, from a menu built again, gives back the constraint
    // that was there at the start.
    chemin(menu(*vue), {QStringLiteral("Quel zoom\u00A0?"), QStringLiteral("Tout afficher")})->trigger();
    EXPECT_EQ(vue->configuration().contrainteAffichage(), avant);
}

TEST_F(MenusPlanning, LeMenuDuTamponChangeLePosteTamponOuArreteLOutil)
{
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 10 * 60);
    auto vue = cree();
    const TListePostes &postes = env.annee->listeDesPostes();
    // Sorted as the menu is expected to list the posts, the empty post included, so that both can
    // be compared index by index.
    const zk::TListeIdentifiants tries = postes.renvoieListeTriee(postes.renvoieListeIdentifiants());
    ASSERT_GE(tries.size(), 2);
    const auto intitule = [&](qint64 aId) { return postes.objetParId(aId)->intitule(); };
    // The tool is turned on by giving it the caption of a post, the first in sorted order.
    vue->outils().callbackPosteTamponChoisi(intitule(tries[0]));
    ASSERT_TRUE(vue->outilTamponActif());
    // A right click on the bar with the tool on opens the posts, the stamp post checked.
    vue->virtual_clicItem(QPointF(), &item(*vue, id), TModeAffichage::tmaAED, TBoutonClic::droit);
    QMenu *menu = vue->popupMenu();
    // The menu is closed at once so that no popup stays open during the test. Its actions can
    // still be read and triggered afterwards.
    menu->close();
    const QStringList l = textes(menu);
    // At least a title, one entry per post and the command that stops the tool. The title takes
    // index 0, hence the offset of 1 in the loop and tries.size() + 1 for the last one.
    ASSERT_GE(l.size(), tries.size() + 2);
    EXPECT_EQ(l[0], QStringLiteral("Liste des postes \"Vie Scolaire\""));
    for (int i = 0; i < tries.size(); ++i)
        EXPECT_EQ(l[i + 1], intitule(tries[i]));
    EXPECT_EQ(l[tries.size() + 1], QStringLiteral("Désactiver le mode \"Tamponner les barrettes\""));
    EXPECT_TRUE(chemin(menu, {intitule(tries[0])})->isChecked());
    EXPECT_FALSE(chemin(menu, {intitule(tries[1])})->isChecked());
    // Choosing a post changes the stamp, not the bar.
    const int e = etapes();
    chemin(menu, {intitule(tries[1])})->trigger();
    EXPECT_EQ(vue->outils().idTampon(), tries[1]);
    EXPECT_EQ(etapes(), e);
    EXPECT_TRUE(vue->outilTamponActif());
    // Returns true when the menu was filled for an existing bar. It is called again here on the
    // view's own popup before choosing the command that stops the tool.
    ASSERT_TRUE(vue->menus().ajouterMenuOutilTampon(*vue->popupMenu(), id));
    chemin(vue->popupMenu(), {QStringLiteral("Désactiver le mode")})->trigger();
    EXPECT_FALSE(vue->outilTamponActif());
    // No bar, no menu.
    EXPECT_FALSE(vue->menus().ajouterMenuOutilTampon(*vue->popupMenu(), id + 1000));
}

// Each level of the mass-deletion submenu carries its image from the icon table.
TEST_F(MenusPlanning, ImagesDesCommandesDeSuppression)
{
    // Three bars over two days and two AED, with two AED on Monday and two days for AED 0. With
    // less variety, as in the test with a single bar, the « dont » and « sauf » submenus would not
    // be offered and their paths would not be found.
    const qint64 id = barre(TJours::tjourLundi, 0, 8 * 60, 9 * 60);
    barre(TJours::tjourLundi, 1, 10 * 60, 11 * 60);
    barre(TJours::tjourMardi, 0, 10 * 60, 11 * 60);
    auto vue = cree();
    const QString n0 = nom(0, *vue);
    const QString B = QStringLiteral("barrettes d'externat");
    const QString S = QStringLiteral("Toutes les commandes de suppression");
    const struct
    {
        QStringList chemin;
        // Number of the expected image in the icon table, as taken by imageMenu.
        int image;
    } cas[] = {
        {{S}, 18},
        {{S, QStringLiteral("Les %1 qui concernent %2 ...").arg(B, n0)}, 39},
        {{S, QStringLiteral("Les %1 qui concernent %2 ...").arg(B, n0),
          QStringLiteral("Toutes les %1 %2 du").arg(B, zk::complementDe(n0))},
         27},
        {{S, QStringLiteral("Les %1 qui concernent %2 ...").arg(B, n0),
          QStringLiteral("Toutes les %1 %2 sauf celles du").arg(B, zk::complementDe(n0))},
         118},
        {{S, QStringLiteral("Les %1 qui concernent %2 ...").arg(B, n0),
          QStringLiteral("Toutes les %1 %2 dont le poste").arg(B, zk::complementDe(n0))},
         7},
        {{S, QStringLiteral("Les %1 qui concernent %2 ...").arg(B, n0),
          QStringLiteral("Toutes les %1 %2 (il y en a").arg(B, zk::complementDe(n0))},
         39},
        {{S, QStringLiteral("Les %1 qui concernent le lundi ...").arg(B)}, 27},
        {{S, QStringLiteral("Les %1 qui concernent le lundi ...").arg(B),
          QStringLiteral("Supprimer toutes les %1 du lundi (").arg(B)},
         27},
        {{S, QStringLiteral("Les %1 qui concernent le lundi ...").arg(B),
          QStringLiteral("Supprimer toutes les barrettes du lundi dont"), QStringLiteral("... le poste")},
         7},
        {{S, QStringLiteral("Les %1 qui concernent le lundi ...").arg(B),
          QStringLiteral("Supprimer toutes les barrettes du lundi dont"), QStringLiteral("... l'AED est")},
         11},
        {{S, QStringLiteral("Les %1 qui concernent l'AED ...").arg(B)}, 11},
        {{S, QStringLiteral("Toutes les barrettes d'externat dont ..."), QStringLiteral("... le jour est")}, 27},
        {{S, QStringLiteral("Toutes les barrettes d'externat dont ..."), QStringLiteral("... le poste")}, 7},
        {{S, QStringLiteral("Toutes les barrettes d'externat dont ..."), QStringLiteral("... l'AED est")}, 11},
        {{S, QStringLiteral("Toutes les barrettes d'externat de ce planning hebdomadaire")}, 40},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.chemin.join(QStringLiteral(" > ")), [&] {
            QAction *a = chemin(menuBarrette(*vue, id), c.chemin);
            ASSERT_NE(a, nullptr) << c.chemin.join(QStringLiteral(" > ")).toStdString();
            EXPECT_FALSE(a->icon().isNull()) << c.chemin.join(QStringLiteral(" > ")).toStdString();
            // Icons cannot be compared directly, so their cache keys are. Two icons share a key
            // only when they refer to the same contents; an icon loaded separately from the same
            // picture would not match.
            EXPECT_EQ(a->icon().cacheKey(), imageMenu(c.image).cacheKey())
                << c.chemin.join(QStringLiteral(" > ")).toStdString() << " : image " << c.image;
        });
}
