// The planner base through a concrete view over the large fixture year, offscreen: its
// layout steps and refresh, the painting of bars and cells, the guard and the view switch
// with their messages word for word, the listener parts, the move and resize guards, and
// the rule that looking never changes anything (no model change, no undo snapshot, no
// journal entry, no night made, while painting and asking hints).
#include "src/classes/readWrite/AnneeScolaire.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include "zk/src/classes/TWriteFlowImpl.h"
#include "zk/src/gui/Couleurs.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using testsupport::TPlannerFactice;
using widgets::PlannerItem;
using zk::TJours;

namespace {

// The text of the message box the action shows (answered at once), empty when none.
QString messagePendant(const std::function<void()> &aAction)
{
    // The reply object must exist before the action runs, because a modal box opened inside
    // aAction() would otherwise wait for a click. Its text is read only once the action has
    // returned.
    const testsupport::ReponseMessage reponse(QMessageBox::Ok);
    aAction();
    return reponse.texte();
}

// Writes the whole year into memory, so that equal results before and after an action show that no
// serialised value moved, even one that left no undo step or journal entry.
QByteArray octets(const TAnneeScolaire &aAnnee)
{
    QByteArray b;
    {
        // The inner block ends the life of the flow before b is returned, so the writer is no
        // longer attached to the buffer when the caller gets it.
        zk::TWriteFlowImpl flux(b, 0);
        aAnnee.Write(flux);
    }
    return b;
}

// The large fixture year shown for three AED, sizes stretched into the window.
class PlannerRacine : public ::testing::Test
{
protected:
    // One environment serves every test of the suite, so a changed planning, configuration or page
    // outlives the test that changed it. SetUp resets part of this state, and a test that touches
    // anything else has to put it back itself.
    static void SetUpTestSuite() { env = new TEnvironnementPlanner(); }
    static void TearDownTestSuite()
    {
        delete env;
        env = nullptr;
    }

    void SetUp() override
    {
        // A test that ends while the planning is locked, normally or through a failed ASSERT,
        // would otherwise make the next one refuse its changes.
        env->planning().setVerrouille(false);
        TConfigurationCommunePlanningHebdomadaireSemainier &c = env->planning().configuration();
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageHorizontal(true);
        // A new view for each test starts its counters afresh, which is why tests can compare
        // snapshots with 0 or 1 instead of with an earlier reading.
        vue = std::make_unique<TPlannerFactice>(*env);
        vue->resize(1400, 700);
        vue->show();
        QCoreApplication::processEvents();
        // trois[0] has at least Monday's night, which the night and hint tests rely on. The loop
        // adds the first other team members: if the night belongs to index 0, it takes 1 and 2. It
        // has no bound on k, so the fixture team must hold at least three people.
        trois = {aedAvecNuit()};
        for (int k = 0; trois.size() < 3; ++k)
            if (!trois.contains(equipe().renvoieObjet(k)->id()))
                trois.append(equipe().renvoieObjet(k)->id());
        // The list has to be replaced before the refresh, since the refresh builds the positions
        // from it.
        vue->aedPostesAffiches().listeAED().videEtAjoute(trois);
        vue->miseAJourAffichage();
        QCoreApplication::processEvents();
    }
    // The view goes after each test, thus before TearDownTestSuite deletes the environment it was
    // built on.
    void TearDown() override { vue.reset(); }

    const TEquipe &equipe() const { return env->annee->equipe(); }
    // An AED of the active planning placed on Monday's night.
    qint64 aedAvecNuit() const { return env->planning().renvoieIdSurveillantPositionne(TJours::tjourLundi, 0); }
    // The middle of the cell that holds that minute.
    QPointF point(int aPosition, int aMinute) const
    {
        // The half minute keeps the point off a boundary between two cells: minute 1215 is looked
        // up as 1215.5, which falls inside the cell starting at 1215.
        const widgets::PlannerGeometry &g = vue->plannerGeometry();
        return g.cellRect({aPosition, g.tToUnit(g.minuteToT(aMinute + 0.5))}).center();
    }
    QColor pixel(QPointF aPoint) { return vue->viewport()->grab().toImage().pixelColor(aPoint.toPoint()); }

    // sendEvent delivers synchronously, so the view has handled the event when this returns.
    // aBoutons is the set of buttons still held: left for a press or a move, none for a release.
    void souris(QEvent::Type aType, QPointF aPoint, Qt::MouseButtons aBoutons)
    {
        QMouseEvent e(aType, aPoint, vue->viewport()->mapToGlobal(aPoint), Qt::LeftButton, aBoutons, Qt::NoModifier);
        QCoreApplication::sendEvent(vue->viewport(), &e);
    }
    // Drags the bar's item by whole units along time, in aPas steps.
    void glisse(PlannerItem &aItem, int aPas, double aMinutesParPas)
    {
        // The start point is read once, before the press. Later points are offsets from it and not
        // from the bar, which may move during the drag.
        const QRectF r = vue->itemDrawnRect(aItem);
        const QPointF depart(r.center().x(), r.center().y());
        souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
        // Pixels per minute. With units of 30 pixels for 15 minutes this gives 2, so a step of 15
        // minutes moves the mouse by 30 pixels.
        const double parMinute = vue->plannerGeometry().unitSize() / vue->unitMinutes();
        for (int i = 1; i <= aPas; ++i)
            souris(QEvent::MouseMove, depart + QPointF(i * aMinutesParPas * parMinute, 0), Qt::LeftButton);
        // Released where the last move ended, so the release itself asks for no further shift.
        souris(QEvent::MouseButtonRelease, depart + QPointF(aPas * aMinutesParPas * parMinute, 0), Qt::NoButton);
    }

    static TEnvironnementPlanner *env;
    std::unique_ptr<TPlannerFactice> vue;
    zk::TListeIdentifiants trois;
};

TEnvironnementPlanner *PlannerRacine::env = nullptr;

TEST_F(PlannerRacine, MiseEnPageParJourActifEtAED)
{
    const TOrganisationSemaine &o = env->annee->organisationHebdomadaire();
    // One position per active day and displayed AED, so five active days would give 15. This is an
    // ASSERT because the lines below index positions directly.
    ASSERT_EQ(vue->positionCount(), o.renvoieNombreDeJoursActifs() * 3);
    EXPECT_EQ(vue->groupCount(), o.renvoieNombreDeJoursActifs());
    // Positions run day by day, with the AED in list order inside each day. With three AED,
    // position 3 is the first one on the second day and position 4 the second one.
    EXPECT_EQ(vue->renvoieIdentifiantPosition(3), trois[0]);
    EXPECT_EQ(vue->renvoieSurveillant(4)->id(), trois[1]);
    EXPECT_EQ(vue->position(0).text, vue->renvoieSurveillant(0)->nomPrenom());
    // The index just past the last position must throw and not yield some identifier.
    EXPECT_THROW(vue->renvoieIdentifiantPosition(vue->positionCount()), zk::EAssertionFailed);
    // Boarding school, nights shown but mornings: from the earliest opening to 1439.
    EXPECT_EQ(vue->layoutOptions().firstMinute, 450);
    // The window end is exclusive: the last visible minute is 1439, so the end is 1440.
    EXPECT_EQ(vue->plannerGeometry().windowEndMinute(), 1440);
    // Automatic sizes: both stretched and read back into the configuration.
    const TConfigurationCommunePlanningHebdomadaireSemainier &c = vue->configuration();
    EXPECT_DOUBLE_EQ(c.renvoieTailleGraduation(), vue->plannerGeometry().unitSize());
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), vue->plannerGeometry().positionSize());
    // The day bars of the three AED, and their evenings on boarding nights.
    int barres = 0;
    // The conditional applies to the whole && expression, so a bar counts only if it is a day bar
    // and belongs to one of the three.
    for (const TBarrette *b : env->planning().listeDesBarrettes().elements())
        barres += b->barretteJour() && trois.contains(b->AEDid()) ? 1 : 0;
    int nuits = 0;
    // Evening items share one fixed tag instead of carrying a bar's identifier, so they are
    // counted apart and subtracted before the comparison with the day bars.
    for (int i = 0; i < vue->itemCount(); ++i)
        nuits += vue->item(i)->tag() == TPlannerRacine::TAG_DEBUT_NUIT ? 1 : 0;
    EXPECT_EQ(vue->itemCount() - nuits, barres);
    EXPECT_EQ(nuits, env->planning().renvoieNombreNuits(trois[0]) + env->planning().renvoieNombreNuits(trois[1]) +
                         env->planning().renvoieNombreNuits(trois[2]));
}

TEST_F(PlannerRacine, UneMiseAJourEnUneSeuleMiseEnPageDansLOrdre)
{
    // SetUp has already laid the view out, so the recorded steps are emptied to keep only those of
    // the next call.
    vue->etapes.clear();
    const quint64 avant = vue->layoutGeneration();
    const int barres = vue->barresOutils;
    vue->virtual_miseAJourTMSPlanner(TMiseAJourPlanner::diminutifs());
    // Several steps run, yet the generation may rise by only one: a layout per step would make
    // this difference larger.
    EXPECT_EQ(vue->layoutGeneration() - avant, 1u);
    // The vector comparison checks the order as well as the set of steps, and shows that the steps
    // between 2 and 6 are skipped for this kind of refresh.
    EXPECT_EQ(vue->etapes, (std::vector<int>{1, 2, 6, 7}));
    EXPECT_EQ(vue->barresOutils, barres + 1);
    vue->etapes.clear();
    vue->virtual_miseAJourTMSPlanner(TMiseAJourPlanner::zoom());
    EXPECT_EQ(vue->etapes, (std::vector<int>{1}));
}

TEST_F(PlannerRacine, BarresEtCellulesPeintes)
{
    // A single grab serves all the pixel checks, so bars and cells are judged on the same
    // painting.
    const QImage image = vue->viewport()->grab().toImage();
    int verifiees = 0;
    for (int i = 0; i < vue->itemCount(); ++i) {
        const PlannerItem &item = *vue->item(i);
        const TBarrette *b = vue->virtual_renvoieBarrette(item.tag());
        // Only a positive tag stands for a bar with its own colour to compare. The lookup above
        // runs before this test, so it must also accept the other tags.
        if (item.tag() <= 0 || b == nullptr)
            continue;
        const QRectF r = vue->itemDrawnRect(item);
        // Just inside the frame, before any text.
        EXPECT_EQ(image.pixelColor(QPointF(r.left() + 1.5, r.center().y()).toPoint()),
                  zk::versQColor(vue->couleurBarrette(*b)))
            << b->amplitudeFormatee().toStdString();
        ++verifiees;
    }
    // Without this the test would pass even if the loop had skipped every item.
    EXPECT_GT(verifiees, 10);
    const int vendredi = vue->positionDe(TJours::tjourVendredi, trois[1]);
    const int mercredi = vue->positionDe(TJours::tjourMercredi, trois[1]);
    // Stops here if the AED has no position on Friday, before a negative index reaches the
    // geometry.
    ASSERT_GE(vendredi, 0);
    // Friday evening has no boarding night: closed; Wednesday afternoon is a boarding night.
    EXPECT_EQ(image.pixelColor(point(vendredi, 20 * 60 + 15).toPoint()),
              zk::versQColor(env->theme.couleurCelluleEtablissementFerme()));
    // 15 * 60 + 15 is minute 915, or 15:15, and point() aims at 915.5.
    EXPECT_EQ(image.pixelColor(point(mercredi, 15 * 60 + 15).toPoint()),
              zk::versQColor(env->theme.couleurCelluleInternat()));
}

// Painting and hints only read: the year's bytes, the undo steps, the journal stay.
TEST_F(PlannerRacine, PeindreEtDemanderLesBullesNeChangeRien)
{
    vue->aedPostesAffiches().remplirListeAED(false);
    vue->miseAJourAffichage();
    // The reference values are taken after the list has been refilled and laid out, so that only
    // painting and hints lie between the two readings.
    const QByteArray avant = octets(*env->annee);
    const int etapes = env->planning().listeDesBarrettes().nombreEtapesUndo();
    const int actions = env->collector.effectif();
    // repaint() paints at once and grab() renders the widget again into a pixmap, so each turn
    // goes through the painting code without waiting for the event loop.
    for (int i = 0; i < 3; ++i) {
        vue->viewport()->repaint();
        (void)vue->viewport()->grab();
    }
    for (int p = 0; p < vue->positionCount(); ++p)
        (void)vue->virtual_renvoieHintPosition(p, vue->renvoieIdentifiantPosition(p));
    // The three comparisons complete each other: the bytes show a changed model, the undo count a
    // stored step, and the collector a journal entry.
    EXPECT_EQ(octets(*env->annee), avant);
    EXPECT_EQ(env->planning().listeDesBarrettes().nombreEtapesUndo(), etapes);
    EXPECT_EQ(env->collector.effectif(), actions);
    EXPECT_EQ(vue->snapshots, 0);
}

TEST_F(PlannerRacine, BulleDUnAEDSelonLaPage)
{
    // This page belongs to the shared environment, so the settings changed below are put back at
    // the end of the test.
    TParametresApplicationPlanningHebdomadaire &page = *env->parametres.planningHebdomadaire();
    const TSurveillant &aed = *equipe().objetParId(trois[0]);
    const int nuits = env->planning().renvoieNombreNuits(trois[0]);
    // With no night, the "+ n nuits" part of the hint could not be checked.
    ASSERT_GT(nuits, 0);
    const QString hint = vue->renvoieHintAED(trois[0]);
    EXPECT_TRUE(hint.startsWith(aed.nomPrenom() + QLatin1Char(' '))) << hint.toStdString();
    // The singular has its own wording: one night gives "+ 1 nuit", three give "+ 3 nuits".
    EXPECT_TRUE(hint.contains(nuits == 1 ? QStringLiteral("+ 1 nuit") : QStringLiteral("+ %1 nuits").arg(nuits)))
        << hint.toStdString();
    page.setInformationHintAED(TInformationHintAED::tihQuotite);
    EXPECT_EQ(vue->renvoieHintAED(trois[0]), QStringLiteral("%1%").arg(aed.contratActuel()->quotite()));
    page.setInformationHintAED(TInformationHintAED::tihDatesContratActuel);
    EXPECT_EQ(vue->renvoieHintAED(trois[0]), aed.contratActuel()->dates());
    // Switching hints off wins over the kind of information chosen, which is still the contract
    // dates here.
    page.setAfficherHintAED(false);
    EXPECT_EQ(vue->renvoieHintAED(trois[0]), QString());
    // Puts back hints and weekly service for the tests that follow, since SetUp does not reset the
    // page.
    page.setAfficherHintAED(true);
    page.setInformationHintAED(TInformationHintAED::tihServiceHebdomadaire);
}

TEST_F(PlannerRacine, PlanningVerrouilleMessageEtRefus)
{
    // Accepted while unlocked, so the refusals below can only come from the lock.
    EXPECT_TRUE(vue->modificationPossible(TMessageGarde::afficher));
    env->planning().setVerrouille(true);
    EXPECT_EQ(messagePendant([&] { EXPECT_FALSE(vue->modificationPossible(TMessageGarde::afficher)); }),
              QStringLiteral("Ce planning hebdomadaire est actuellement verrouillé et ne peut donc pas être modifié. "
                             "Vous pouvez le déverrouiller ou créer un nouveau planning hebdomadaire à partir de "
                             "celui-là pour travailler dessus."));
    // The silent guard refuses just the same but opens no box, so the captured text is empty.
    EXPECT_EQ(messagePendant([&] { EXPECT_FALSE(vue->modificationPossible(TMessageGarde::silencieux)); }), QString());
    // Display changes still work on a locked planning.
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    EXPECT_TRUE(vue->modePostes());
    vue->fixeModeAffichage(TModeAffichage::tmaAED);
}

TEST_F(PlannerRacine, UnGesteDeDeplacementUneSeulePhotoUneSeuleAction)
{
    // Takes the first real bar wider than 40 pixels, so that a press at its centre is well away
    // from both edges.
    PlannerItem *item = nullptr;
    for (int i = 0; i < vue->itemCount() && !item; ++i)
        if (vue->item(i)->tag() > 0 && vue->itemDrawnRect(*vue->item(i)).width() > 40)
            item = vue->item(i);
    ASSERT_NE(item, nullptr);
    const qint64 id = item->tag();
    TBarrette &b = *env->planning().listeDesBarrettes().objetParId(id);
    const int debut = b.heureDebutEnMinutes();
    const int etapes = env->planning().listeDesBarrettes().nombreEtapesUndo();
    const int actions = env->collector.effectif();
    // Back by one unit, then forward by two: three steps, one gesture.
    const int g = vue->unitMinutes();
    const QRectF r = vue->itemDrawnRect(*item);
    const QPointF depart = r.center();
    const double parMinute = vue->plannerGeometry().unitSize() / g;
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
    // With units of 15 minutes, the mouse asks for -15, 0 and +15 minutes from the press point.
    // Offsets are not cumulative, so the bar should end 15 minutes later than it began, though it
    // passed through its starting place.
    for (double m : {-1.0, 0.0, 1.0})
        souris(QEvent::MouseMove, depart + QPointF(m * g * parMinute, 0), Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, depart + QPointF(g * parMinute, 0), Qt::NoButton);
    // Neighbouring bars or limits may block the move. The test is then skipped, because an unmoved
    // bar says nothing about how many snapshots a gesture takes.
    const bool libre = b.heureDebutEnMinutes() != debut;
    if (libre) {
        EXPECT_EQ(b.heureDebutEnMinutes(), debut + g);
        // Three moves but one snapshot, one undo step and one journal entry: these belong to the
        // gesture, not to each mouse move.
        EXPECT_EQ(vue->snapshots, 1);
        EXPECT_EQ(env->planning().listeDesBarrettes().nombreEtapesUndo(), etapes + 1);
        EXPECT_EQ(env->collector.effectif(), actions + 1);
        EXPECT_FALSE(vue->penseBete().FDeplacementEnCours);
        // The planning is shared by the suite, so the move is undone before the next test reads
        // it.
        ASSERT_TRUE(env->planning().listeDesBarrettes().undo());
    } else {
        GTEST_SKIP() << "no free unit around the bar";
    }
}

TEST_F(PlannerRacine, DeplacementsRefusesEnVisionneuseEtSurPlanningVerrouille)
{
    // Takes the view as a parameter because the test replaces vue halfway through and needs an
    // item from each view.
    auto premierItem = [](TPlannerFactice &v) -> PlannerItem * {
        for (int i = 0; i < v.itemCount(); ++i)
            if (v.item(i)->tag() > 0 && v.itemDrawnRect(*v.item(i)).width() > 40)
                return v.item(i);
        return nullptr;
    };
    env->planning().setVerrouille(true);
    PlannerItem *item = premierItem(*vue);
    ASSERT_NE(item, nullptr);
    const TBarrette &b = *env->planning().listeDesBarrettes().objetParId(item->tag());
    const int debut = b.heureDebutEnMinutes();
    glisse(*item, 2, vue->unitMinutes());
    EXPECT_EQ(b.heureDebutEnMinutes(), debut);
    EXPECT_EQ(vue->snapshots, 0);
    env->planning().setVerrouille(false);

    // Reset first, because assigning the result of make_unique alone would build the second view
    // while the first was still alive on the same planning.
    vue.reset();
    vue = std::make_unique<TPlannerFactice>(*env, nullptr, true);
    vue->resize(1400, 700);
    vue->show();
    vue->aedPostesAffiches().listeAED().videEtAjoute(trois);
    vue->miseAJourAffichage();
    // The planning is unlocked again at this point, so the refusal comes from the viewer mode
    // alone.
    EXPECT_FALSE(vue->modificationPossible(TMessageGarde::silencieux));
    item = premierItem(*vue);
    ASSERT_NE(item, nullptr);
    glisse(*item, 2, vue->unitMinutes());
    EXPECT_EQ(env->planning().listeDesBarrettes().objetParId(item->tag())->heureDebutEnMinutes(),
              vue->virtual_renvoieBarrette(item->tag())->heureDebutEnMinutes());
    EXPECT_EQ(vue->snapshots, 0);
}

TEST_F(PlannerRacine, RemplirLaLargeurUneFoisPuisTaillesLibres)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = vue->configuration();
    c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    c.fixeTailleGraduation(12);
    c.fixeTailleCellules(28);
    // With free sizes the stored 12 is used as it is, although the window could hold more.
    vue->virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    EXPECT_DOUBLE_EQ(vue->plannerGeometry().unitSize(), 12);
    // Asks for one stretch to the full width. The request is carried out by the next refresh and
    // then cleared, as the checks below show.
    vue->affichage()._0_actionCustomOccuperTouteLaLargeur();
    vue->virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    const double etiree = vue->plannerGeometry().unitSize();
    EXPECT_GT(etiree, 12);
    // The stretched size is written back into the configuration, so it becomes the new free size
    // and replaces 12.
    EXPECT_DOUBLE_EQ(c.renvoieTailleGraduation(), etiree);
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), 28); // positions keep their size
    EXPECT_EQ(c.contrainteAffichage(), TContrainteAffichage::tcaTaillesLibres);
    EXPECT_FALSE(vue->affichage().occuperTouteLaLargeur());
    // Free again: a narrower window keeps the stored size.
    vue->resize(900, 700);
    // Automatic sizes would shrink to fit 900 pixels. With free sizes and the request used up, the
    // unit must stay as stretched.
    vue->virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    EXPECT_DOUBLE_EQ(vue->plannerGeometry().unitSize(), etiree);
}

TEST_F(PlannerRacine, ChangementsDAffichageDansLaDeuxiemeConfiguration)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &seconde = env->planning().configurationDetachee();
    seconde.setModeAffichage(TModeAffichage::tmaAED);
    // Sends display changes to the second configuration: below, it switches to posts while the
    // view's own stays on AED.
    vue->penseBeteModifiable().FActiverDeuxiemeConfiguration = true;
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    EXPECT_EQ(seconde.modeAffichage(), TModeAffichage::tmaPostes);
    EXPECT_EQ(vue->renvoieConfiguration().modeAffichage(), TModeAffichage::tmaAED);
    // SetUp resets only the main configuration, so this one is restored here.
    seconde.setModeAffichage(TModeAffichage::tmaAED);
}

TEST_F(PlannerRacine, RetourALaVueAEDQuandPlusAucunPoste)
{
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    ASSERT_TRUE(vue->modePostes());
    const int postes = vue->aedPostesAffiches().listePostes().effectif();
    EXPECT_EQ(vue->positionCount(), env->annee->organisationHebdomadaire().renvoieNombreDeJoursActifs() * postes);
    // The identifiers are copied beforehand because the handler is called for each of them while
    // the displayed list shrinks.
    const zk::TListeIdentifiants ids = vue->aedPostesAffiches().listePostes().copieListeIdentifiants();
    // Stops one short of the end: with four posts, three are removed and the view must still show
    // posts.
    for (qsizetype i = 0; i + 1 < ids.size(); ++i)
        vue->racineApresSuppressionPoste(ids[i]);
    EXPECT_TRUE(vue->modePostes());
    // Once the last post is gone there is nothing left to show in this mode, so the view falls
    // back to the AED by itself.
    vue->racineApresSuppressionPoste(ids.last());
    EXPECT_TRUE(vue->modeAED());
}

TEST_F(PlannerRacine, ListeDesAffichesRestaureeSansInconnus)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = env->planning().configuration();
    c.setIdentifiantsDerniersAED({trois[1], 987654321});
    vue->restaurerAEDPostesAffiches();
    // The identifier that matches nobody in the team is dropped and the known one is kept.
    EXPECT_EQ(vue->aedPostesAffiches().listeAED().listeIdentifiants(), zk::TListeIdentifiants{trois[1]});
    c.setIdentifiantsDerniersAED({987654321});
    vue->aedPostesAffiches().remplirListeAED(false);
    vue->restaurerAEDPostesAffiches();
    // When no stored identifier is known, the whole team is shown and not an empty list.
    EXPECT_EQ(vue->aedPostesAffiches().listeAED().effectif(), equipe().effectif());
    // Empties the stored list in the shared configuration, which SetUp leaves alone.
    c.setIdentifiantsDerniersAED({});
}

TEST_F(PlannerRacine, ApresSuppressionDUnAED)
{
    vue->rafraichissements.clear();
    vue->racineApresSuppressionAED(trois[2]);
    EXPECT_FALSE(vue->aedPostesAffiches().listeAED().idExiste(trois[2]));
    // One refresh for the whole removal. The ASSERT also protects the access to element 0 below.
    ASSERT_EQ(vue->rafraichissements.size(), 1u);
    EXPECT_EQ(vue->rafraichissements[0], TMiseAJourPlanner::apresChangementAED(true));
    // One position fewer per active day: five days would go from 15 to 10.
    EXPECT_EQ(vue->positionCount(), env->annee->organisationHebdomadaire().renvoieNombreDeJoursActifs() * 2);
}

// A school without posts and an empty team, on a small year of their own.
TEST(PlannerRacineSansPostes, MessagesDeLaBasculeDeVue)
{
    // Declared before the view so that it is destroyed after it.
    TEnvironnementPlanner petit({.nombreAED = 2, .nombrePostes = 0, .nombrePlannings = 1, .avecSemainier = false});
    TPlannerFactice vue(petit);
    vue.resize(800, 400);
    vue.show();
    vue.miseAJourAffichage();
    EXPECT_EQ(messagePendant([&] { vue.fixeModeAffichage(TModeAffichage::tmaPostes); }),
              QStringLiteral("Votre planning ne peut pas être affiché en mode \"postes\" car il n'y a aucun poste "
                             "dans votre liste de postes. Utilisez le 'Tableau de bord des postes \"Vie Scolaire\"' "
                             "pour en créer."));
    // The refused switch leaves the previous mode in place.
    EXPECT_TRUE(vue.modeAED());
}

TEST(PlannerRacineSansPostes, EquipeVideResteEnVuePostes)
{
    TEnvironnementPlanner petit({.nombreAED = 0, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = false});
    // Set before the view is built, so that it starts on posts.
    petit.planning().configuration().setModeAffichage(TModeAffichage::tmaPostes);
    TPlannerFactice vue(petit);
    vue.miseAJourAffichage();
    // With nobody to show, the request has no effect and, unlike the switch to posts without any
    // post, opens no box.
    EXPECT_EQ(messagePendant([&] { vue.fixeModeAffichage(TModeAffichage::tmaAED); }), QString());
    EXPECT_TRUE(vue.modePostes());
}

// The board's week: painting and hints make no night and no week, and change no byte.
TEST(PlannerRacineSemainier, RegarderNeCreeRien)
{
    TEnvironnementPlanner env({.nombrePlannings = 1});
    TSemainier &semainier = *env.annee->semainier();
    TPlannerFactice vue(env, nullptr, false, TPlannerFactice::TVue::Semainier);
    vue.resize(1600, 900);
    vue.show();
    vue.miseAJourAffichage();
    // Pending show and resize events are handled before the reference values are read, so their
    // effects are not taken for those of painting.
    QCoreApplication::processEvents();
    const QByteArray avant = octets(*env.annee);
    const int semaines = semainier.listeBarrettes().nombreSemaines();
    // The undo steps are those of the current Monday's week. The result is dereferenced at once,
    // so that week must already exist in the board.
    const int etapes = semainier.listeBarrettes().trouveListeSemaine(semainier.lundiCourant())->nombreEtapesUndo();
    for (int i = 0; i < 2; ++i)
        (void)vue.viewport()->grab();
    for (int p = 0; p < vue.positionCount(); ++p)
        (void)vue.virtual_renvoieHintPosition(p, vue.renvoieIdentifiantPosition(p));
    // A week created on demand by a mere lookup would raise this count.
    EXPECT_EQ(semainier.listeBarrettes().nombreSemaines(), semaines);
    EXPECT_EQ(semainier.listeBarrettes().trouveListeSemaine(semainier.lundiCourant())->nombreEtapesUndo(), etapes);
    EXPECT_EQ(octets(*env.annee), avant);
    // Makes sure the paintings above had a well filled board to draw, since an empty one would
    // change nothing either.
    EXPECT_GT(vue.itemCount(), 100);
}

} // namespace
