// The weekly-planning view on a small fixture year, offscreen: the layout by weekday with
// the headcount line, the bar, night and headcount items, and the rules behind them in
// tables (normalisation, free spans, lengths, hints).
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/ReglesPlanningHebdomadaire.h"
#include "src/planner/base/SourisPlanner.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"

#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/forms/Ecran24PageParametres.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"

#include "zk/src/gui/Couleurs.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using widgets::PlannerItem;
using zk::TJours;

namespace {

// Reads one end of an item as minutes counted from day 0, the same scale as the model's minutes of
// the day, so the tests can compare the two directly: a bar starting at 7:30 reads 450.
int minute(PlannerItem &aItem, bool aFin)
{
    return static_cast<int>((aFin ? aItem.end() : aItem.start()).minutesSinceDay(0));
}

// A small year with an empty start-of-year planning: each test puts the bars it needs.
class PlanningHebdomadaire : public ::testing::Test, protected testsupport::TPlanningVide
{
protected:
    // The settings are fixed here, before any view exists, because the expected row numbers depend
    // on them: the headcount line adds one position to each day, and the nights add cells to that
    // line. A test that needs another setting changes it and then refreshes or creates its view.
    PlanningHebdomadaire()
    {
        TConfigurationCommunePlanningHebdomadaireSemainier &c = env.planning().configuration();
        c.setAffichageHorizontal(true);
        c.setAfficherLigneEffectifs(true);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
    }

    TOrganisationSemaine &organisation() { return env.annee->organisationHebdomadaire(); }
    // Call this once the test's bars and hours are in place: opening the view already works on the
    // model, and can move or shorten bars that lie outside the opening hours. The fixed size and
    // the processed events settle the layout before a test reads rectangles from it.
    std::unique_ptr<TPlannerPlanningHebdomadaire> cree()
    {
        auto v = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), env.planning().id(), false);
        v->resize(1400, 800);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    // Puts a bar straight into the model's list, with no post and a coefficient of 1; an AED
    // without a current contract gets contract 0. aIndiceAED must be a valid index into aed. If
    // the view is already open, call miseAJourAffichage afterwards. Keep the id rather than the
    // pointer when the test goes on to undo, since undoing puts new objects in the list.
    TBarrette *barre(TJours aJour, int aIndiceAED, int aDebut, int aFin)
    {
        const TSurveillant *s = env.annee->equipe().objetParId(aed[aIndiceAED]);
        return env.planning().listeDesBarrettes().ajouteBarrette(
            aJour, s->id(), s->contratActuel() ? s->contratActuel()->id() : 0,
            env.annee->listeDesPostes().renvoieIDAucunPoste(), aDebut, aFin, 1.0f, QString(), false);
    }
    // The headcount cells of a day: (start, end, text).
    std::vector<std::tuple<int, int, QString>> effectifs(TPlannerPlanningHebdomadaire &aVue, TJours aJour)
    {
        std::vector<std::tuple<int, int, QString>> cellules;
        const int p = aVue.positionEffectifs(aJour);
        for (int i = 0; i < aVue.itemCount(); ++i) {
            PlannerItem &it = *aVue.item(i);
            if (it.tag() == TPlannerRacine::TAG_EFFECTIF && it.position() == p)
                cellules.emplace_back(minute(it, false), minute(it, true), it.text());
        }
        // Tuples compare by start, then end, then text, so the expected lists can be written in
        // order of time whatever the order of the items in the view.
        std::sort(cellules.begin(), cellules.end());
        return cellules;
    }
};

TEST_F(PlanningHebdomadaire, UnGroupeParJourActifUnePositionParAEDEtLaLigneDesEffectifs)
{
    auto vue = cree();
    const int jours = organisation().renvoieNombreDeJoursActifs();
    // One row per AED plus the headcount line. With four AEDs a day takes five positions, so the
    // group of day 2 runs from 10 to 14 and position 14 is its headcount line.
    const int lignes = aed.size() + 1;
    ASSERT_EQ(vue->groupCount(), jours);
    ASSERT_EQ(vue->positionCount(), jours * lignes);
    for (int j = 0; j < jours; ++j) {
        const TJours jour = organisation().renvoieJourActif(j);
        EXPECT_EQ(vue->group(j).first, j * lignes);
        EXPECT_EQ(vue->group(j).last, j * lignes + lignes - 1);
        for (int r = 0; r < aed.size(); ++r) {
            // The row order is compared with the view's own list of shown AEDs, not with the
            // fixture's aed, so this checks that the days repeat one order and not which order it
            // is.
            EXPECT_EQ(vue->renvoieIdentifiantPosition(j * lignes + r), vue->renvoieIdentifiantsAEDAffiches()[r]);
            EXPECT_EQ(vue->virtual_renvoieJourPosition(j * lignes + r), ordinal(jour));
        }
        EXPECT_EQ(vue->renvoieIdentifiantPosition(j * lignes + aed.size()),
                  TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS);
        EXPECT_EQ(vue->positionEffectifs(jour), j * lignes + aed.size());
    }
    // The posts view: one position per shown post, no headcount line.
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    const int postes = vue->aedPostesAffiches().listePostes().effectif();
    EXPECT_EQ(vue->positionCount(), jours * postes);
    // -1 is the answer for a day without a headcount line, so a caller has to test for it before
    // using the result as a position.
    EXPECT_EQ(vue->positionEffectifs(TJours::tjourLundi), -1);
}

TEST_F(PlanningHebdomadaire, LaBarretteDuJeudiDansLeTroisiemeGroupeSansMercredi)
{
    // Wednesday loses its work, its night and its hours before the active days are computed again,
    // and all of this comes before the view is created, since its groups are built from the active
    // days. Four days are then left: Monday, Tuesday, Thursday and Friday.
    TOrganisationSemaine &o = organisation();
    o.setTravaille(TJours::tjourMercredi, false);
    o.setNuitInternat(TJours::tjourMercredi, false);
    o.fixePlageHoraire(TJours::tjourMercredi, nullptr);
    o.calculeJoursActifs();
    const TBarrette *jeudi = barre(TJours::tjourJeudi, 1, 9 * 60, 11 * 60);
    const TBarrette *mercredi = barre(TJours::tjourMercredi, 1, 9 * 60, 11 * 60);
    auto vue = cree();
    ASSERT_EQ(vue->groupCount(), 4);
    // Thursday is the fourth weekday but the third group. A view that took the weekday's rank in
    // the full week as its group number would put this bar under Friday.
    EXPECT_EQ(vue->group(2).text, QStringLiteral("Jeudi"));
    PlannerItem *item = vue->itemByTag(jeudi->id());
    ASSERT_NE(item, nullptr);
    EXPECT_GE(item->position(), vue->group(2).first);
    EXPECT_LE(item->position(), vue->group(2).last);
    EXPECT_EQ(vue->renvoieIdentifiantPosition(item->position()), aed[1]);
    // The bar of a weekday no longer active stays in the model, undrawn (not in the first group).
    EXPECT_EQ(vue->itemByTag(mercredi->id()), nullptr);
    EXPECT_NE(env.planning().listeDesBarrettes().objetParId(mercredi->id()), nullptr);
}

TEST_F(PlanningHebdomadaire, LesEffectifsEnSegmentsDeNombresEgaux)
{
    // Monday's hours are set by hand so that its boundaries are known numbers: 450 for the opening
    // and 1080 for the closing. The bars then give two AEDs from 8:00, three from 10:00 when the
    // third arrives, one from 12:00 when the first two leave, and none from 14:00.
    TPlageHoraireQuotidienne *lundi = organisation().renvoiePlageHoraire(TJours::tjourLundi);
    lundi->setHeureDebutEnMinutes(7 * 60 + 30);
    lundi->setHeureFinEnMinutes(18 * 60);
    barre(TJours::tjourLundi, 0, 8 * 60, 12 * 60);
    barre(TJours::tjourLundi, 1, 8 * 60, 12 * 60);
    barre(TJours::tjourLundi, 2, 10 * 60, 14 * 60);
    // Touching bars of one AED on Tuesday: never two at 10:00.
    barre(TJours::tjourMardi, 0, 8 * 60, 10 * 60);
    barre(TJours::tjourMardi, 0, 10 * 60, 12 * 60);
    auto vue = cree();
    using C = std::tuple<int, int, QString>;
    // Monday's night evening counts its AED (none); no night ends on Monday morning.
    const std::vector<C> lundiAttendu = {{450, 480, "0"}, {480, 600, "2"},  {600, 720, "3"},
                                         {720, 840, "1"}, {840, 1080, "0"}, {1080, 1439, "0"}};
    // Neighbouring cells with the same number stay apart at the closing time: 840-1080 and
    // 1080-1439 both show 0, because the evening of the night is a cell of its own. The last cell
    // ends at 1439, the last minute of the day.
    EXPECT_EQ(effectifs(*vue, TJours::tjourLundi), lundiAttendu);
    // The two Tuesday bars meet at 10:00 with the same count on both sides, so they give a single
    // cell, 480-720, instead of two.
    const std::vector<C> mardi = effectifs(*vue, TJours::tjourMardi);
    // Tuesday keeps the fixture's hours, which are read back here. The expected list holds as long
    // as the opening is before 8:00 and the closing after 12:00. Its first cell, from 0 to the
    // opening, is the morning of Monday's night, which Monday itself does not have.
    const int ouverture = organisation().renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes();
    const int fermeture = organisation().renvoiePlageHoraire(TJours::tjourMardi)->heureFinEnMinutes();
    const std::vector<C> mardiAttendu = {
        {0, ouverture, "0"}, {ouverture, 480, "0"}, {480, 720, "1"}, {720, fermeture, "0"}, {fermeture, 1439, "0"}};
    EXPECT_EQ(mardi, mardiAttendu);
    // Off with the flag, and in the posts view.
    env.planning().configuration().setAfficherLigneEffectifs(false);
    // The changed setting is taken into account by this refresh; the test does not expect the open
    // view to notice the setter alone.
    vue->miseAJourAffichage();
    EXPECT_EQ(vue->positionEffectifs(TJours::tjourLundi), -1);
    for (int i = 0; i < vue->itemCount(); ++i)
        EXPECT_NE(vue->item(i)->tag(), TPlannerRacine::TAG_EFFECTIF);
}

TEST_F(PlanningHebdomadaire, LesBarrettesHorsDesHorairesDecaleesSansChevaucherLaVoisine)
{
    // Monday opens at 7:30.
    TBarrette *tot = barre(TJours::tjourLundi, 0, 7 * 60, 8 * 60);
    // Moved to the opening this bar would run from 7:30 to 8:30 and cover the next one, which
    // starts at 8:00. It keeps its end instead and loses its first half hour. The bar of the first
    // AED has no neighbour, so it moves whole and keeps its 60 minutes.
    TBarrette *coincee = barre(TJours::tjourLundi, 1, 7 * 60, 8 * 60);
    barre(TJours::tjourLundi, 1, 8 * 60, 9 * 60);
    // Moved to the opening this bar would fall exactly on its neighbour of 7:30-8:30, and clipping
    // it would leave nothing, since it ends at 6:00. Neither rule gives a place.
    TBarrette *dehors = barre(TJours::tjourLundi, 2, 5 * 60, 6 * 60);
    barre(TJours::tjourLundi, 2, 7 * 60 + 30, 8 * 60 + 30);
    // The ids are taken before the view is opened, and the bars are looked up again in the list
    // afterwards, so the checks read what the model holds once the view has adjusted it.
    const qint64 idTot = tot->id(), idCoincee = coincee->id(), idDehors = dehors->id();
    auto vue = cree();
    const TListeBarrettesPlanningHebdomadaire &l = env.planning().listeDesBarrettes();
    EXPECT_EQ(l.objetParId(idTot)->heureDebutEnMinutes(), 7 * 60 + 30);
    EXPECT_EQ(l.objetParId(idTot)->heureFinEnMinutes(), 8 * 60 + 30);
    EXPECT_EQ(minute(*vue->itemByTag(idTot), false), 7 * 60 + 30);
    // Shifted it would overlap its neighbour: clipped to the hours.
    EXPECT_EQ(l.objetParId(idCoincee)->heureDebutEnMinutes(), 7 * 60 + 30);
    EXPECT_EQ(l.objetParId(idCoincee)->heureFinEnMinutes(), 8 * 60);
    // Nothing of it inside the hours, and no room: kept as it is, reported, not drawn.
    EXPECT_EQ(vue->itemByTag(idDehors), nullptr);
    EXPECT_EQ(l.objetParId(idDehors)->heureDebutEnMinutes(), 5 * 60);
    EXPECT_EQ(vue->barrettesNonPlacees(), (QList<qint64>{idDehors}));
}

TEST_F(PlanningHebdomadaire, DesBarrettesIllisiblesNeDeviennentPasDesItems)
{
    // Made as a damaged file would give them: the setters refuse such minutes.
    TListeBarrettesPlanningHebdomadaire &l = env.planning().listeDesBarrettes();
    // Four bars are unreadable in four different ways: an end at 1500, past the 1440 minutes of a
    // day; an end before the start; an AED that is not in the team; a post that is not in the
    // list. The fifth is sound and shows that the others do not stop the view from drawing the
    // rest.
    const qint64 aucun = env.annee->listeDesPostes().renvoieIDAucunPoste();
    const TBarrette *dehors =
        l.ajouteBarrette(TJours::tjourLundi, aed[0], 0, aucun, 9 * 60, 1500, 1.0f, QString(), false);
    const TBarrette *envers =
        l.ajouteBarrette(TJours::tjourLundi, aed[1], 0, aucun, 11 * 60, 10 * 60, 1.0f, QString(), false);
    const TBarrette *inconnu =
        l.ajouteBarrette(TJours::tjourLundi, 987654, 0, env.annee->listeDesPostes().renvoieIDAucunPoste(), 9 * 60,
                         10 * 60, 1.0f, QString(), false);
    const TBarrette *sansPoste =
        l.ajouteBarrette(TJours::tjourLundi, aed[2], 0, 987654, 9 * 60, 10 * 60, 1.0f, QString(), false);
    const TBarrette *bonne = barre(TJours::tjourLundi, 3, 9 * 60, 10 * 60);
    auto vue = cree();
    for (const TBarrette *x :
         {static_cast<const TBarrette *>(dehors), static_cast<const TBarrette *>(envers), inconnu, sansPoste})
        EXPECT_EQ(vue->itemByTag(x->id()), nullptr) << x->id();
    EXPECT_NE(vue->itemByTag(bonne->id()), nullptr);
    // The headcount counts the AED of the team on readable bars: the good one and the one
    // whose post is unknown.
    const auto cellules = effectifs(*vue, TJours::tjourLundi);
    // The expected 2 tells the cases apart: the bar ending at 1500 also covers 9:00-10:00, and so
    // does the one of the unknown AED, so counting either of them would give 3.
    EXPECT_NE(std::find(cellules.begin(), cellules.end(), std::tuple<int, int, QString>{9 * 60, 10 * 60, "2"}),
              cellules.end());
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    // The bar with the unknown post has no row to go to in the posts view, so it must stay without
    // an item there too.
    EXPECT_EQ(vue->itemByTag(sansPoste->id()), nullptr);
}

TEST_F(PlanningHebdomadaire, HintsDuCoefficientEtDesNuitsDesJours)
{
    // The use of coefficients is switched on before the view is created, so that the hints are
    // built with the suffix. The bar's coefficient is set beforehand for the same reason.
    env.parametres.planningHebdomadaire()->setUtiliserBarrettesCoefficientees(true);
    TBarrette *double_ = barre(TJours::tjourMardi, 0, 9 * 60, 10 * 60);
    double_->setCoefficient(2.0f);
    env.planning().positionneAEDSurNuit(TJours::tjourMardi, aed[1], false);
    auto vue = cree();
    EXPECT_TRUE(vue->itemByTag(double_->id())->hint().endsWith(QStringLiteral(" (coefficient 2)")))
        << vue->itemByTag(double_->id())->hint().toStdString();
    // One group for each case of the hint: Monday has a night with nobody on it, Tuesday has one
    // AED, and Friday has no night at all.
    EXPECT_EQ(vue->group(0).hint, QStringLiteral("Aucun AED sur cette nuit"));
    EXPECT_EQ(vue->group(1).hint, QStringLiteral("1 AED sur cette nuit"));
    EXPECT_EQ(vue->group(4).hint, QStringLiteral("Pas de nuit le vendredi"));
    // The evening of Monday's night in the posts view: one item across every post of the day.
    env.planning().positionneAEDSurNuit(TJours::tjourLundi, aed[1], false);
    // Switching to the posts view rebuilds the items, which also brings in the night put on Monday
    // after the view was opened.
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    const PlannerItem *soir = nullptr;
    for (int i = 0; i < vue->itemCount(); ++i)
        if (vue->item(i)->tag() == TPlannerRacine::TAG_DEBUT_NUIT && vue->item(i)->position() == 0)
            soir = vue->item(i);
    ASSERT_NE(soir, nullptr);
    EXPECT_EQ(soir->text(), QStringLiteral("1 AED lundi"));
    const int postes = vue->aedPostesAffiches().listePostes().effectif();
    // The item spans one row per post, less one pixel at the top and one at the bottom. The
    // tolerance grows with the number of rows, one pixel for each, because the drawn rectangle may
    // be rounded.
    EXPECT_NEAR(vue->itemDrawnRect(*soir).height(), postes * vue->plannerGeometry().positionSize() - 2, postes);
}

TEST_F(PlanningHebdomadaire, LaSourceEtLaFenetreDetacheeSeTiennentAJour)
{
    auto source = cree();
    // The last argument makes this the detached window. Both views are opened on the same
    // planning, so a bar added through one can be looked up by its id in the other.
    auto detachee = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), env.planning().id(), true);
    // The first view is declared the source before the bar is added, since the test expects the
    // addition made through it to reach the detached window at once, with no refresh asked here.
    source->fixeSource(true);
    const TSurveillant *s = env.annee->equipe().objetParId(aed[0]);
    const TBarrette *b = source->ajouterBarrette(TJours::tjourMardi, s->id(), s->contratActuel()->id(),
                                                 env.annee->listeDesPostes().renvoieIDAucunPoste(), 9 * 60, 10 * 60,
                                                 1.0f);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(detachee->itemByTag(b->id()), nullptr);
    // Creation refuses what does not fit: before the opening, on another bar, after the closing.
    const int fermeture = organisation().renvoiePlageHoraire(TJours::tjourMardi)->heureFinEnMinutes();
    // Creating a bar is stricter than opening a planning: a start before the opening is refused,
    // not moved. The two other refusals are 9:30-11:00, which overlaps the bar of 9:00-10:00, and
    // a bar starting at the closing time, of which nothing would lie inside the hours.
    EXPECT_EQ(source->ajouterBarrette(TJours::tjourMardi, s->id(), 0, 0, 6 * 60, 8 * 60, 1.0f),
              nullptr);
    EXPECT_EQ(source->ajouterBarrette(TJours::tjourMardi, s->id(), 0, 0, 9 * 60 + 30, 11 * 60, 1.0f),
              nullptr);
    EXPECT_EQ(
        source->ajouterBarrette(TJours::tjourMardi, s->id(), 0, 0, fermeture, fermeture + 30, 1.0f),
        nullptr);
    // A bar that starts inside the hours and runs past the closing is accepted and cut: asked for
    // half an hour on either side of the closing, it keeps the first half.
    const TBarrette *fin = source->ajouterBarrette(TJours::tjourMardi, s->id(), 0, 0, fermeture - 30, fermeture + 30,
                                                   1.0f);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->heureFinEnMinutes(), fermeture);
}

TEST_F(PlanningHebdomadaire, LaConfigurationSOuvreSurLaPageDuPlanningHebdomadaire)
{
    // Switched off so that no message comes up ahead of the dialog the test is waiting for.
    env.parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    auto vue = cree();
    QString page;
    // The expectation is set up before the click, because opening a modal dialog holds the caller
    // until it is closed. The first function recognises the dialog; the second notes the page
    // shown and rejects the dialog, which lets the click return. If no page is shown, the noted
    // name stays empty and the comparison fails.
    testsupport::ModaleAttendue dialogue([](QWidget *w) { return qobject_cast<TFormParametresApplication *>(w); },
                                         [&](QWidget *w) {
                                             auto *f = qobject_cast<TFormParametresApplication *>(w);
                                             if (TPageParametres *p = f->pageAffichee())
                                                 page = p->objectName();
                                             f->reject();
                                         });
    vue->OnClickVirtualConfiguration();
    EXPECT_TRUE(dialogue.vue());
    EXPECT_EQ(page, QStringLiteral("page%1").arg(rpPlanningHebdomadaire));
}

TEST_F(PlanningHebdomadaire, SupprimerUnAEDRetireSesBarrettesDeTousLesPlannings)
{
    // This test needs an environment of its own: the fixture's planning starts empty, while here
    // two plannings must already hold bars.
    TEnvironnementPlanner deux(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 2, .avecSemainier = false, .avecEvenements = false});
    const qint64 id = deux.annee->equipe().renvoieObjet(0)->id();
    // Counts the day bars of the AED in one planning by adding up the truth of the condition.
    // Entries that are not day bars are left out of the count.
    auto barresDe = [&](const TPlanningHebdomadaire &p) {
        int n = 0;
        for (const TBarrette *x : p.listeDesBarrettes().elements())
            n += x->barretteJour() && x->AEDid() == id;
        return n;
    };
    TPlanningHebdomadaire *autre = nullptr;
    for (int i = 0; i < deux.annee->renvoieNombrePlanningsHebdomadaires(); ++i)
        if (deux.annee->renvoiePlanningHebdomadaire(i) != &deux.planning())
            autre = deux.annee->renvoiePlanningHebdomadaire(i);
    ASSERT_NE(autre, nullptr);
    // Without a bar to remove, the zero counts at the end would hold whatever the deletion did.
    ASSERT_GT(barresDe(deux.planning()) + barresDe(*autre), 0);
    TPlannerPlanningHebdomadaire vue(nullptr, deux.contexte(), deux.planning().id(), false);
    // The view is open on one planning, yet the AED's bars must go from the other one as well, so
    // the removal has to walk through the plannings of the year and not just the one shown.
    vue.I_apresSuppressionAED(id);
    EXPECT_EQ(barresDe(deux.planning()), 0);
    EXPECT_EQ(barresDe(*autre), 0);
    EXPECT_FALSE(vue.renvoieIdentifiantsAEDAffiches().contains(id));
}

// ---------------------------------------------------------------- the mouse, in both layouts

class PlanningHebdomadaireSouris : public PlanningHebdomadaire, public ::testing::WithParamInterface<bool>
{
protected:
    // Runs after the fixture's constructor, so the parameter replaces the horizontal layout chosen
    // there. With 15-minute units, one step of the mouse helpers is a quarter of an hour. The
    // first AED gets bars at 9:00-10:00 and 11:00-12:00, with a free hour between them, and the
    // view is opened last to find them.
    void SetUp() override
    {
        env.planning().configuration().setAffichageHorizontal(GetParam());
        env.planning().configuration().setGranularite(TGranularites::ttg15Minutes);
        neuf = barre(TJours::tjourLundi, 0, 9 * 60, 10 * 60)->id();
        onze = barre(TJours::tjourLundi, 0, 11 * 60, 12 * 60)->id();
        vue = cree();
    }

    TListeBarrettesPlanningHebdomadaire &liste() { return env.planning().listeDesBarrettes(); }
    // Looks the bar up again at each call, so the tests can go on using it after an undo has
    // replaced the objects of the list. The bar must exist, as the result is dereferenced without
    // a check.
    const TBarrette &b(qint64 aId) { return *liste().objetParId(aId); }
    // The point of a minute on a position, across the middle of the position.
    QPointF point(int aPosition, double aMinute) const
    {
        // Works along the time and position axes and lets toView turn the result for the layout.
        // The rectangle passed has no size, so its top left corner is the point itself.
        const widgets::PlannerGeometry &g = vue->plannerGeometry();
        const double t = g.minuteToT(aMinute);
        const double p = g.positionToP(aPosition) + g.positionSize() / 2;
        return g.toView(t, t, p, p).topLeft();
    }
    // One unit of time (15 minutes) and one position, in pixels along the view's axes.
    QPointF pasTemps(double aUnites) const
    {
        // The layout decides the axis: time runs along x when horizontal and along y when
        // vertical. pasPosition uses the other axis, so a drag built from one of them stays pure
        // in time or in position.
        const double d = aUnites * vue->plannerGeometry().unitSize();
        return GetParam() ? QPointF(d, 0) : QPointF(0, d);
    }
    QPointF pasPosition(double aPositions) const
    {
        const double d = aPositions * vue->plannerGeometry().positionSize();
        return GetParam() ? QPointF(0, d) : QPointF(d, 0);
    }
    // The event is delivered directly to the viewport and handled before the call returns, so a
    // test can read the model on the next line without running the event loop.
    void souris(QEvent::Type aType, QPointF aPoint, Qt::MouseButton aBouton, Qt::MouseButtons aBoutons,
                Qt::KeyboardModifiers aModifs = Qt::NoModifier)
    {
        QMouseEvent e(aType, aPoint, vue->viewport()->mapToGlobal(aPoint), aBouton, aBoutons, aModifs);
        QCoreApplication::sendEvent(vue->viewport(), &e);
    }
    void clic(QPointF aPoint, Qt::MouseButton aBouton = Qt::LeftButton, Qt::KeyboardModifiers aModifs = {})
    {
        souris(QEvent::MouseButtonPress, aPoint, aBouton, aBouton, aModifs);
        // Qt describes the buttons still held after the event, so a release carries the released
        // button but an empty button state.
        souris(QEvent::MouseButtonRelease, aPoint, aBouton, Qt::NoButton, aModifs);
    }
    // Presses at aDepart, moves by aPas in aNombre steps, releases unless asked not to.
    void glisse(QPointF aDepart, QPointF aPas, int aNombre, bool aRelacher = true)
    {
        souris(QEvent::MouseButtonPress, aDepart, Qt::LeftButton, Qt::LeftButton);
        // Each move is computed from the starting point and not from the previous one, so rounding
        // does not add up over a long drag. The moves carry no button of their own, just the left
        // one as held.
        for (int i = 1; i <= aNombre; ++i)
            souris(QEvent::MouseMove, aDepart + aPas * i, Qt::NoButton, Qt::LeftButton);
        if (aRelacher)
            souris(QEvent::MouseButtonRelease, aDepart + aPas * aNombre, Qt::LeftButton, Qt::NoButton);
    }
    int lundi(int aIndiceAED) { return vue->positionDe(TJours::tjourLundi, aed[aIndiceAED]); }
    int nombreBarres()
    {
        int n = 0;
        for (const TBarrette *x : liste().elements())
            n += x->barretteJour();
        return n;
    }

    // As a member of the derived fixture the view is destroyed before the base parts, so the
    // environment it refers to outlives it.
    std::unique_ptr<TPlannerPlanningHebdomadaire> vue;
    qint64 neuf = 0, onze = 0;
};

TEST_P(PlanningHebdomadaireSouris, UnGlisserDePlusieursPasUnSeulInstantaneEtUneSeuleAction)
{
    const int etapes = liste().nombreEtapesUndo();
    const int actions = env.collector.effectif();
    // Three moves of a quarter of an hour take the bar from 9:00 to 9:45. Held in the middle, it
    // moves without changing length. Three moves must still leave one undo step and one recorded
    // action.
    glisse(point(lundi(0), 9 * 60 + 30), pasTemps(1), 3);
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60 + 45);
    EXPECT_EQ(b(neuf).heureFinEnMinutes(), 10 * 60 + 45);
    EXPECT_EQ(liste().nombreEtapesUndo(), etapes + 1);
    EXPECT_EQ(env.collector.effectif(), actions + 1);
    // The headcount followed the bar.
    const auto cellules = effectifs(*vue, TJours::tjourLundi);
    // The cell is looked for at the new times, 9:45-10:45, which shows that the headcount items
    // were rebuilt and not just the bar.
    EXPECT_NE(
        std::find(cellules.begin(), cellules.end(), std::tuple<int, int, QString>{9 * 60 + 45, 10 * 60 + 45, "1"}),
        cellules.end());
    vue->virtual_undo();
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(b(neuf).heureFinEnMinutes(), 10 * 60);
}

TEST_P(PlanningHebdomadaireSouris, EchapRemetLaBarretteSansEtapeDAnnulation)
{
    const int etapes = liste().nombreEtapesUndo();
    glisse(point(lundi(0), 9 * 60 + 30), pasTemps(1), 2, false);
    // The two steps are already in the model while the button is still down, so Escape has
    // something to put back and cannot merely forget the drag.
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60 + 30);
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(vue.get(), &echap);
    // The button comes up after Escape, as it would for a user. This release belongs to a drag
    // already given up, so it must neither move the bar again nor record an undo step.
    souris(QEvent::MouseButtonRelease, point(lundi(0), 10 * 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(liste().nombreEtapesUndo(), etapes);
    EXPECT_FALSE(vue->penseBete().FDeplacementEnCours);
}

TEST_P(PlanningHebdomadaireSouris, UnRetaillageSArreteALaBarretteVoisineDuMemeAED)
{
    const QRectF r = vue->itemDrawnRect(*vue->itemByTag(neuf));
    // One pixel inside the far end of the bar, where a press resizes instead of moving. The far
    // end is the right side when horizontal and the bottom when vertical.
    const QPointF fin = GetParam() ? QPointF(r.right() - 1, r.center().y()) : QPointF(r.center().x(), r.bottom() - 1);
    // Eight steps ask for two more hours, an end at 12:00, but the same AED has a bar at 11:00 and
    // the end must stop there.
    glisse(fin, pasTemps(1), 8);
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(b(neuf).heureFinEnMinutes(), 11 * 60);
    // Nor past the closing time.
    const int fermeture = organisation().renvoiePlageHoraire(TJours::tjourLundi)->heureFinEnMinutes();
    const QRectF r2 = vue->itemDrawnRect(*vue->itemByTag(onze));
    // Forty steps ask for ten hours past 12:00, an end at 22:00, so the closing time is what stops
    // the bar.
    glisse(GetParam() ? QPointF(r2.right() - 1, r2.center().y()) : QPointF(r2.center().x(), r2.bottom() - 1),
           pasTemps(1), 40);
    EXPECT_EQ(b(onze).heureFinEnMinutes(), fermeture);
}

TEST_P(PlanningHebdomadaireSouris, DeplacementsRefusesVersUnAutreAEDUnAutreJourOuHorsDesHoraires)
{
    const int etapes = liste().nombreEtapesUndo();
    const QPointF depart = point(lundi(0), 9 * 60 + 30);
    glisse(depart, pasPosition(1), 1); // the next AED's row
    EXPECT_EQ(b(neuf).AEDid(), aed[0]);
    // One full day further down is the AED rows plus the headcount line, hence the + 1. Without it
    // the drag would end on Monday's headcount line, which is the next case.
    glisse(depart, pasPosition(aed.size() + 1), 1); // Tuesday, same AED
    EXPECT_EQ(b(neuf).jour(), TJours::tjourLundi);
    EXPECT_EQ(vue->itemByTag(neuf)->position(), lundi(0));
    glisse(depart, pasPosition(aed.size()), 1); // the headcount line
    EXPECT_EQ(vue->itemByTag(neuf)->position(), lundi(0));
    const int ouverture = organisation().renvoiePlageHoraire(TJours::tjourLundi)->heureDebutEnMinutes();
    // Twelve steps back ask for a start at 6:00. The test accepts any start from the opening on,
    // but the length must stay 60 minutes: the bar is stopped, not shortened.
    glisse(depart, pasTemps(-1), 12); // before the opening
    EXPECT_GE(b(neuf).heureDebutEnMinutes(), ouverture);
    EXPECT_EQ(b(neuf).heureFinEnMinutes() - b(neuf).heureDebutEnMinutes(), 60);
    // The refused drags must leave no undo step; the last one may have moved the bar within the
    // hours, which allows for one.
    EXPECT_LE(liste().nombreEtapesUndo(), etapes + 1);
}

TEST_P(PlanningHebdomadaireSouris, UnPlanningVerrouilleDonneDesBarrettesImmobiles)
{
    env.planning().setVerrouille(true);
    // The lock is applied to the items by this refresh. They stay visible but lose the flags that
    // let them be moved, resized or selected.
    vue->miseAJourAffichage();
    const PlannerItem *item = vue->itemByTag(neuf);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasFlag(PlannerItem::Movable));
    EXPECT_FALSE(item->hasFlag(PlannerItem::Sizeable));
    EXPECT_FALSE(item->hasFlag(PlannerItem::Selectable));
    const int etapes = liste().nombreEtapesUndo();
    glisse(point(lundi(0), 9 * 60 + 30), pasTemps(1), 3);
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(liste().nombreEtapesUndo(), etapes);
    // Nor a Shift + click.
    clic(point(lundi(1), 14 * 60 + 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(nombreBarres(), 2);
}

TEST_P(PlanningHebdomadaireSouris, SupprSurUneNuitNeFaitRienSurUneBarretteLaSupprime)
{
    env.planning().positionneAEDSurNuit(TJours::tjourLundi, aed[0], false);
    vue->miseAJourAffichage();
    PlannerItem *nuit = nullptr;
    // The tag alone is not enough to find the evening item, so the position picks the row of the
    // AED who was put on the night.
    for (int i = 0; i < vue->itemCount(); ++i)
        if (vue->item(i)->tag() == TPlannerRacine::TAG_DEBUT_NUIT && vue->item(i)->position() == lundi(0))
            nuit = vue->item(i);
    ASSERT_NE(nuit, nullptr);
    EXPECT_EQ(nuit->text(), QStringLiteral("Début de nuit"));
    // Its morning on Tuesday, on the same AED's row.
    const int mardi = vue->positionDe(TJours::tjourMardi, aed[0]);
    const PlannerItem *matin = nullptr;
    for (int i = 0; i < vue->itemCount(); ++i)
        if (vue->item(i)->tag() == TPlannerRacine::TAG_FIN_NUIT)
            matin = vue->item(i);
    ASSERT_NE(matin, nullptr);
    EXPECT_EQ(matin->position(), mardi);
    EXPECT_EQ(matin->text(), QStringLiteral("Fin de la nuit du lundi"));
    // The morning part starts at minute 0 of Tuesday's row: the night is drawn as two items, one
    // on each day. The cast is there because minute takes a non-const item.
    EXPECT_EQ(minute(*const_cast<PlannerItem *>(matin), false), 0);
    const int actions = env.collector.effectif();
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key acts on the active item, so making the night active and then the bar compares
    // the two with the same key. On the night nothing may change: bars, night and recorded actions
    // are checked.
    vue->setActiveItem(nuit);
    QCoreApplication::sendEvent(vue.get(), &suppr);
    EXPECT_EQ(nombreBarres(), 2);
    EXPECT_TRUE(env.planning().estPositionneSurNuit(TJours::tjourLundi, aed[0]));
    EXPECT_EQ(env.collector.effectif(), actions);
    vue->setActiveItem(vue->itemByTag(neuf));
    QCoreApplication::sendEvent(vue.get(), &suppr);
    EXPECT_EQ(nombreBarres(), 1);
    EXPECT_EQ(liste().objetParId(neuf), nullptr);
    EXPECT_EQ(env.collector.effectif(), actions + 1);
}

TEST_P(PlanningHebdomadaireSouris, UneCoupePuisAnnulerRendUneSeuleBarrette)
{
    const int actions = env.collector.effectif();
    vue->outils().actionActiverDesactiverOutilDecoupe();
    ASSERT_TRUE(vue->outilDecoupeActif());
    // The half minute aims at the middle of 9:20 and not at its edge, which leaves the rounding to
    // pixels some room on both sides.
    clic(point(lundi(0), 9 * 60 + 20.5));
    ASSERT_EQ(nombreBarres(), 3);
    // The minute under the mouse, read on the drawn (inset, whole-pixel) item: within a
    // minute and the minutes of a pixel and a half of it.
    const int coupe = b(neuf).heureDebutEnMinutes();
    // A unit is 15 minutes, so this is the time covered by one pixel. With units of 30 pixels it
    // is half a minute, and the cut may then be off by 1 + 0.75 minutes.
    const double minutesParPixel = 15 / vue->plannerGeometry().unitSize();
    EXPECT_NEAR(coupe, 9 * 60 + 20, 1 + 1.5 * minutesParPixel) << minutesParPixel;
    // The bar that was cut keeps its id for the later part, from the cut to 10:00. The earlier
    // part, from 9:00 to the cut, is a new bar, found below as the day bar that is neither of the
    // two first ones.
    EXPECT_EQ(b(neuf).heureFinEnMinutes(), 10 * 60);
    const TBarrette *avant = nullptr;
    for (const TBarrette *x : liste().elements())
        if (x->barretteJour() && x->id() != neuf && x->id() != onze)
            avant = x;
    ASSERT_NE(avant, nullptr);
    EXPECT_EQ(avant->heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(avant->heureFinEnMinutes(), coupe);
    const qint64 idAvant = avant->id();
    EXPECT_EQ(vue->virtual_renvoieBarrette(idAvant), avant);
    EXPECT_EQ(env.collector.effectif(), actions + 1);
    // At the very start of a bar nothing is cut (no bar of 0 minutes).
    clic(point(lundi(0), 11 * 60 + 0.2));
    EXPECT_EQ(nombreBarres(), 3);
    vue->virtual_undo();
    EXPECT_EQ(nombreBarres(), 2);
    // The view's lookups follow the list's new objects.
    EXPECT_EQ(vue->virtual_renvoieBarrette(neuf), liste().objetParId(neuf));
    EXPECT_EQ(vue->virtual_renvoieBarrette(idAvant), nullptr);
    EXPECT_EQ(b(neuf).heureDebutEnMinutes(), 9 * 60);
    EXPECT_EQ(b(neuf).heureFinEnMinutes(), 10 * 60);
    vue->outils().desactiverOutilDecoupe();
    EXPECT_FALSE(vue->outilDecoupeActif());
}

TEST_P(PlanningHebdomadaireSouris, LeTamponFixeLePosteDUneBarretteCliquee)
{
    const TListePostes &postes = env.annee->listeDesPostes();
    const TPosteVieScolaire *poste = nullptr;
    // Skips the entry that stands for no post, because stamping it on a bar that has none already
    // would change nothing to check.
    for (const TPosteVieScolaire *p : postes.elements())
        if (!postes.aucunPoste(p->id()))
            poste = p;
    ASSERT_NE(poste, nullptr);
    // A name that matches no post must leave the tool off, so that the next click on a bar does
    // not stamp it.
    vue->outils().callbackPosteTamponChoisi(QStringLiteral("pas un poste"));
    EXPECT_FALSE(vue->outilTamponActif());
    vue->outils().callbackPosteTamponChoisi(poste->intitule());
    ASSERT_TRUE(vue->outilTamponActif());
    const int actions = env.collector.effectif();
    clic(point(lundi(0), 9 * 60 + 30));
    EXPECT_EQ(b(neuf).posteId(), poste->id());
    EXPECT_EQ(env.collector.effectif(), actions + 1);
    // Changing tab puts the tool away.
    vue->changementOnglet();
    EXPECT_FALSE(vue->outilTamponActif());
}

TEST_P(PlanningHebdomadaireSouris, MajClicCreeUneBarretteSurLEspaceLibreDeLaCellule)
{
    const int actions = env.collector.effectif();
    // The cell 10:45-11:00 of the AED is free up to the bar of 11:00.
    clic(point(lundi(0), 10 * 60 + 50), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(nombreBarres(), 3);
    const TBarrette *nouvelle = liste().objetParId(vue->penseBete().FIdDerniereBarretteAjoutee);
    ASSERT_NE(nouvelle, nullptr);
    // The click was at 10:50, but the bar starts with the cell, at 10:45, and ends at 11:00, where
    // both the cell ends and the next bar begins.
    EXPECT_EQ(nouvelle->heureDebutEnMinutes(), 10 * 60 + 45);
    EXPECT_EQ(nouvelle->heureFinEnMinutes(), 11 * 60);
    EXPECT_EQ(nouvelle->AEDid(), aed[0]);
    EXPECT_EQ(env.collector.effectif(), actions + 1);
    // The next item the mouse passes over after a creation becomes the active one.
    EXPECT_TRUE(vue->penseBete().FBarretteJusteAjoutee);
    // A move with no button held is enough to make the bar active. The flag is then cleared, so
    // this works once per creation.
    souris(QEvent::MouseMove, point(lundi(0), 9 * 60 + 30), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(vue->activeItem(), vue->itemByTag(neuf));
    EXPECT_FALSE(vue->penseBete().FBarretteJusteAjoutee);
    // In the evening of a boarding night nothing is made.
    const int fermeture = organisation().renvoiePlageHoraire(TJours::tjourLundi)->heureFinEnMinutes();
    clic(point(lundi(1), fermeture + 20), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(nombreBarres(), 3);
}

TEST_P(PlanningHebdomadaireSouris, AjouterIciEtAutresDureesSeulementCeQuiTient)
{
    const widgets::PlannerGeometry &g = vue->plannerGeometry();
    // The half minute puts the time inside the unit and not on the line between two units, where
    // rounding could pick the one before.
    auto cellule = [&](int aMinute) { return widgets::PlannerCell{lundi(0), g.tToUnit(g.minuteToT(aMinute + 0.5))}; };
    auto titres = [](QMenu *aMenu) {
        QStringList t;
        if (aMenu)
            for (QAction *a : aMenu->actions())
                if (!a->isSeparator())
                    t << a->text();
        return t;
    };
    // 10:45-11:00, right before the bar of 11:00: 5, 10 and 15 minutes only.
    QMenu *menu = vue->construireMenuCelluleVide(cellule(10 * 60 + 45));
    // "Ajouter ici" first; the paste and the AED and day sections follow it.
    ASSERT_FALSE(menu->actions().isEmpty());
    QMenu *ici = menu->actions()[0]->menu();
    EXPECT_TRUE(ici->title().startsWith(QStringLiteral("Ajouter ici, à 10h45, une barrette le lundi pour ")));
    ASSERT_TRUE(titres(ici).contains(QStringLiteral("Autres durées")));
    QMenu *autres = nullptr;
    for (QAction *a : ici->actions())
        if (a->text() == QStringLiteral("Autres durées"))
            autres = a->menu();
    // The free space is 15 minutes long, from 10:45 to the bar of 11:00, so 20 minutes and more
    // are not offered.
    EXPECT_EQ(titres(autres), (QStringList{"De 5 mn", "De 10 mn", "De 15 mn"}));
    // Choosing one makes the bar.
    QAction *sansPoste = autres->actions()[1]->menu()->actions()[0];
    EXPECT_EQ(sansPoste->text(), QStringLiteral("De 10 mn avec %1").arg(TListePostes::INTITULE_AUCUN_POSTE));
    // Entry 1 is the 10-minute one, so the new bar must end at 10:55 and leave the last five
    // minutes of the cell free.
    sansPoste->trigger();
    ASSERT_EQ(nombreBarres(), 3);
    const TBarrette *nouvelle = liste().objetParId(vue->penseBete().FIdDerniereBarretteAjoutee);
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_EQ(nouvelle->heureDebutEnMinutes(), 10 * 60 + 45);
    EXPECT_EQ(nouvelle->heureFinEnMinutes(), 10 * 60 + 55);
}

// The cell's "Ajouter ici" offers the bar without post, on each post and on a new post,
// as the board does; the new post is asked, made, and the bar put on it.
TEST_P(PlanningHebdomadaireSouris, AjouterIciSurChaquePosteOuSurUnNouveauPoste)
{
    const widgets::PlannerGeometry &g = vue->plannerGeometry();
    const widgets::PlannerCell cellule{lundi(0), g.tToUnit(g.minuteToT(10 * 60 + 45 + 0.5))};
    if (GetParam())
        enregistreMenu(vue->construireMenuCelluleVide(cellule),
                       {QStringLiteral("Ajouter ici"), QStringLiteral("De 15 mn sur le poste")},
                       QStringLiteral("menu_planning_ajouter_ici.png"));
    // The menu is built anew for the checks and not taken over from the picture above, which is
    // made in the horizontal layout alone.
    QMenu *ici = vue->construireMenuCelluleVide(cellule)->actions().value(0)->menu();
    ASSERT_NE(ici, nullptr);
    QStringList textes;
    for (QAction *a : ici->actions())
        if (!a->isSeparator())
            textes << a->text();
    const QString nouveau = QStringLiteral("De 15 mn sur un nouveau poste \"Vie Scolaire\"");
    EXPECT_EQ(textes, (QStringList{QStringLiteral("De 15 mn avec %1").arg(TListePostes::INTITULE_AUCUN_POSTE),
                                   QStringLiteral("De 15 mn sur le poste \"Vie Scolaire\" ..."), nouveau,
                                   QStringLiteral("Autres durées")}));
    // Every post of the year in the posts' submenu, in the list's order.
    const TListePostes &postes = env.annee->listeDesPostes();
    QStringList titres;
    // The entry for no post is left out of the expected list because the menu offers it on a line
    // of its own, before the submenu.
    for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants()))
        if (!postes.aucunPoste(id))
            titres << postes.objetParId(id)->intitule();
    ASSERT_FALSE(titres.isEmpty());
    QStringList offerts;
    for (QAction *a : testsupport::chemin(ici, {QStringLiteral("De 15 mn sur le poste")})->menu()->actions())
        offerts << a->text();
    EXPECT_EQ(offerts, titres);
    QAction *surNouveau = testsupport::chemin(ici, {nouveau});
    ASSERT_NE(surNouveau, nullptr);
    // Icons have no equality operator in Qt; equal cache keys show that both were made from the
    // same image.
    EXPECT_EQ(surNouveau->icon().cacheKey(), imageMenu(108).cacheKey());

    const int nombrePostes = postes.effectif();
    QString question;
    // Set up before the entry is triggered, since the question holds the caller until it is
    // answered. The answer types a name and accepts, and the question's text is kept to be checked
    // once the call has returned.
    testsupport::ModaleAttendue saisie([](QWidget *w) { return qobject_cast<QInputDialog *>(w) != nullptr; },
                                       [&question](QWidget *w) {
                                           auto *d = qobject_cast<QInputDialog *>(w);
                                           question = d->labelText();
                                           d->setTextValue(QStringLiteral("Cour"));
                                           d->accept();
                                       });
    surNouveau->trigger();
    EXPECT_TRUE(saisie.vue());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Intitulé du nouveau poste"))) << question.toStdString();
    // postes refers to the year's own list, so the new post shows in it without fetching the list
    // again.
    ASSERT_EQ(postes.effectif(), nombrePostes + 1);
    ASSERT_EQ(nombreBarres(), 3);
    const TBarrette *nouvelle = liste().objetParId(vue->penseBete().FIdDerniereBarretteAjoutee);
    ASSERT_NE(nouvelle, nullptr);
    ASSERT_NE(postes.objetParId(nouvelle->posteId()), nullptr);
    EXPECT_EQ(postes.objetParId(nouvelle->posteId())->intitule(), QStringLiteral("Cour"));
    EXPECT_EQ(nouvelle->AEDid(), aed[0]);
    EXPECT_EQ(nouvelle->jour(), TJours::tjourLundi);
    EXPECT_EQ(nouvelle->heureDebutEnMinutes(), 10 * 60 + 45);
    EXPECT_EQ(nouvelle->heureFinEnMinutes(), 11 * 60);
}

TEST_P(PlanningHebdomadaireSouris, SurvolAvecLOutilDeCoupe)
{
    vue->outils().actionActiverDesactiverOutilDecoupe();
    souris(QEvent::MouseMove, point(lundi(0), 9 * 60 + 30.5), Qt::NoButton, Qt::NoButton);
    const QString hint = vue->itemByTag(neuf)->hint();
    // The minute is left out of the comparison because it depends on the pixel the mouse falls on;
    // the hour and the name at the end do not.
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Couper à 9h"))) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(vue->renvoieSurveillant(lundi(0))->nomPrenom())) << hint.toStdString();
    // With the cutting tool on, passing over a bar changes its hint but must not make it active.
    EXPECT_EQ(vue->activeItem(), nullptr);
}

TEST_P(PlanningHebdomadaireSouris, AutresDureesAbsentQuandRienNeTient)
{
    // The new bar leaves just 10:58-11:00 free in the cell. The menu still offers to add there,
    // from 10:58, but two minutes are less than the shortest of the other durations, 5, so that
    // submenu is missing.
    barre(TJours::tjourLundi, 0, 10 * 60 + 15, 10 * 60 + 58);
    vue->miseAJourAffichage();
    const widgets::PlannerGeometry &g = vue->plannerGeometry();
    QMenu *menu = vue->construireMenuCelluleVide({lundi(0), g.tToUnit(g.minuteToT(10 * 60 + 45 + 0.5))});
    // "Ajouter ici" first; the paste and the AED and day sections follow it.
    ASSERT_FALSE(menu->actions().isEmpty());
    QMenu *ici = menu->actions()[0]->menu();
    EXPECT_TRUE(ici->title().startsWith(QStringLiteral("Ajouter ici, à 10h58,")));
    for (QAction *a : ici->actions())
        EXPECT_NE(a->text(), QStringLiteral("Autres durées"));
}

TEST_P(PlanningHebdomadaireSouris, LaZoneDeRetaillageDansLaCouleurDuTheme)
{
    PlannerItem *item = vue->itemByTag(neuf);
    // The bar is made active before the picture is taken, so that its resize zones are drawn.
    vue->setActiveItem(item);
    const QRectF r = vue->itemDrawnRect(*item);
    const QImage image = vue->viewport()->grab().toImage();
    // One pixel inside the near end of the bar lies in the resize zone. The centre must have
    // another colour, or a bar filled entirely with the zone's colour would pass.
    const QPointF bout = GetParam() ? QPointF(r.left() + 1, r.center().y()) : QPointF(r.center().x(), r.top() + 1);
    EXPECT_EQ(image.pixelColor(bout.toPoint()), zk::versQColor(env.theme.couleurZoneRetaillerBarrette()));
    EXPECT_NE(image.pixelColor(r.center().toPoint()), zk::versQColor(env.theme.couleurZoneRetaillerBarrette()));
}

INSTANTIATE_TEST_SUITE_P(LesDeuxSens, PlanningHebdomadaireSouris, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &aInfo) {
                             return aInfo.param ? std::string("Horizontal") : std::string("Vertical");
                         });

// ---------------------------------------------------------------- rules

TEST(ReglesPlanningHebdomadaire, NormalisationDansLesHorairesDOuverture)
{
    // Accepts any span, as if the AED had no other bar, so the table shows the effect of the
    // opening hours alone.
    const auto libre = [](int, int) { return true; };
    struct Cas
    {
        int debut, fin;
        std::optional<TSpan> attendu;
    };
    // The day is open from 8:00 to 18:00. A bar that sticks out is moved and keeps its length:
    // 7:30-9:00 becomes 8:00-9:30, and 17:00-19:00 becomes 16:00-18:00. One of 14 hours cannot fit
    // in the 10 and takes the whole day. A bar wholly outside moves too, 5:00-7:00 to 8:00-10:00.
    // An end before the start gives nothing.
    const Cas cas[] = {
        {7 * 60 + 30, 9 * 60, TSpan{8 * 60, 9 * 60 + 30}}, {17 * 60, 19 * 60, TSpan{16 * 60, 18 * 60}},
        {6 * 60, 20 * 60, TSpan{8 * 60, 18 * 60}},         {9 * 60, 10 * 60, TSpan{9 * 60, 10 * 60}},
        {5 * 60, 7 * 60, TSpan{8 * 60, 10 * 60}},          {10 * 60, 9 * 60, std::nullopt},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(normaliseHoraires(c.debut, c.fin, 8 * 60, 18 * 60, libre), c.attendu) << c.debut << "-" << c.fin;
    // A neighbour of the same AED on 09:00-10:00: the shift would land on it, only the
    // part inside the hours is kept; nothing when nothing is left of the bar.
    const auto voisine = [](int a, int b) { return !(a < 10 * 60 && 9 * 60 < b); };
    // The move would give 8:00-9:30, which meets the neighbour at 9:00, so the result is the part
    // already inside the hours, 8:00-9:00.
    EXPECT_EQ(normaliseHoraires(7 * 60 + 30, 9 * 60, 8 * 60, 18 * 60, voisine), (TSpan{8 * 60, 9 * 60}));
    // Here the move gives 8:00-9:00, which the condition refuses as it starts before 9:00, and
    // 6:00-7:00 has no part inside the hours to fall back on.
    EXPECT_EQ(normaliseHoraires(6 * 60, 7 * 60, 8 * 60, 18 * 60, [](int a, int) { return a >= 9 * 60; }), std::nullopt);
}

TEST(ReglesPlanningHebdomadaire, BornesLibresDUneCellule)
{
    // One bar of the AED, as the model answers for it.
    auto avecBarre = [](int d, int f) { return [d, f](int a, int b) { return !(a < f && d < b); }; };
    // The cell runs from 10:00 to 10:30, in minutes of the day. The overlap test above is strict
    // on both sides, so a bar that merely touches a span leaves it free.
    const int dix = 600, dixMoinsLe = 630;
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(500, 550)), (TSpan{dix, dixMoinsLe}));
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(540, 610)), (TSpan{610, 630})); // first 10 minutes
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(620, 700)), (TSpan{600, 620})); // last 10 minutes
    // Bars on both ends with a gap between them.
    auto deux = [](int a, int b) { return !(a < 605 && 590 < b) && !(a < 660 && 625 < b); };
    // One bar covers the start up to 605 and the other begins at 625, so both ends of the cell are
    // pulled in and the 20 minutes between them are left.
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, deux), (TSpan{605, 625}));
    // Two bars that touch inside the cell, and a bar strictly inside it: no span.
    auto touchent = [](int a, int b) { return !(a < 615 && 590 < b) && !(a < 660 && 615 < b); };
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, touchent), std::nullopt);
    // A bar strictly inside gives no span although 600-610 and 620-630 are free: both ends of the
    // cell are free, so neither can be pulled in to make the whole span fit.
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(610, 620)), std::nullopt);
}

TEST(ReglesPlanningHebdomadaire, DureesEtTextes)
{
    // Stands for the free space: a duration fits when it is at most n minutes.
    const auto jusqua = [](int n) { return [n](int d) { return d <= n; }; };
    // The arguments are the cell's length, the preferred duration and the test of what fits. -1
    // means no preference and gives the cell's length. A shorter preference, 20, is taken even
    // when the test refuses everything. A longer one, 45, is taken if it fits; with 40 minutes
    // free it falls back to 30.
    EXPECT_EQ(dureeNouvelleBarrette(30, -1, jusqua(100)), 30);
    EXPECT_EQ(dureeNouvelleBarrette(30, 20, jusqua(0)), 20);
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, jusqua(60)), 45);
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, jusqua(40)), 30);
    // The durations go up in steps of five minutes, so 17 free minutes stop at 15, and 4 give an
    // empty list.
    EXPECT_EQ(dureesAutres(jusqua(17)), (std::vector<int>{5, 10, 15}));
    EXPECT_TRUE(dureesAutres(jusqua(4)).empty());
    EXPECT_EQ(suffixeCoefficient(2.0f), QStringLiteral(" (coefficient 2)"));
    // The decimal is written with a comma, as in French, and a whole coefficient has no decimals.
    // A coefficient of 1 adds nothing to the hint.
    EXPECT_EQ(suffixeCoefficient(1.5f), QStringLiteral(" (coefficient 1,5)"));
    EXPECT_EQ(suffixeCoefficient(1.0f), QString());
    EXPECT_EQ(hintGroupeNuit(true, 0, "lundi"), QStringLiteral("Aucun AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(true, 1, "lundi"), QStringLiteral("1 AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(true, 3, "lundi"), QStringLiteral("3 AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(false, 0, "vendredi"), QStringLiteral("Pas de nuit le vendredi"));
    // The bar starts at 480 and lasts 120 minutes over 240 pixels from pixel 100, half a minute
    // per pixel. The mouse at 160 is 60 pixels in, so 30 minutes later: 510. A mouse outside the
    // bar is held to its ends, 480 and 600.
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 160), 510);
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 99), 480);
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 400), 600);
    // The cut must fall strictly between the two ends, since cutting at either of them would make
    // a bar of 0 minutes.
    EXPECT_TRUE(coupePossible(480, 600, 510));
    EXPECT_FALSE(coupePossible(480, 600, 480));
    EXPECT_FALSE(coupePossible(480, 600, 600));
}

} // namespace
