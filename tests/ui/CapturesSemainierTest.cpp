// Screenshots of the working-week board on the large fixture year: a week with a public
// holiday, a week with absences and nights, in both orientations, in the AED and the posts
// views, and the two choosers.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/forms/Frame10ChoisirJours.h"
#include "src/planner/semainier/PanneauSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QCalendarWidget>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Draws the working-week board for chosen weeks and saves it as pictures. The tests of the fixture
// share one environment, built before the first and deleted after the last, so the configuration
// and the current Monday one test sets are still there for the next. capture() therefore writes
// its display settings on each call, then builds a view, cuts its AED and posts down to a few,
// refreshes it and saves it. The test with a team of one AED builds its own environment.
class CapturesSemainier : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Built here once for the whole suite, since a new fixture object is made for each test. A
        // static object instead of a pointer would be constructed before main.
        env = new testsupport::TEnvironnementPlanner(testsupport::TOptionsAnneeScolaireFactice{});
    }
    static void TearDownTestSuite()
    {
        delete env;
        env = nullptr;
    }

    // The week of aLundi in a layout and a view, grabbed into aNom.
    static void capture(const QDate &aLundi, bool aHorizontal, TModeAffichage aMode, const QString &aNom,
                        QSize aTaille = QSize(1600, 1000))
    {
        TSemainier &s = *env->annee->semainier();
        TConfigurationSemainier &c = s.configuration();
        c.setAffichageHorizontal(aHorizontal);
        c.setModeAffichage(aMode);
        c.setAfficherLigneEffectifs(true);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
        c.fixeListeJoursAffiches({});
        s.setLundiCourant(aLundi);
        TPlannerSemainier vue(nullptr, env->contexte(), s);
        vue.resize(aTaille);
        vue.show();
        // A few AED and posts, so that the whole week fits: those absent or on a night
        // that week first.
        zk::TListeIdentifiants aed;
        // A week may have no list of its own. The AED list then stays empty here and is filled
        // from the team below.
        if (const TListeBarrettes *semaine = s.listeBarrettes().trouveListeSemaine(aLundi))
            for (const TBarrette *b : semaine->elements()) {
                // A night bar can hold several AED, so its whole list is read; other bars give
                // their single AED.
                const QList<qint64> ids =
                    b->barretteNuit() ? b->renvoieListeIdentifiantsPositionnes() : QList<qint64>{b->AEDid()};
                // Day bars are passed over, and an AED is taken once however many bars it has: two
                // nights in the week count for one place. Six places at most are filled this way.
                for (qint64 id : ids)
                    if (!b->barretteJour() && aed.size() < 6 && !aed.contains(id))
                        aed.append(id);
            }
        // Fills up to eight in team order, leaving out those already taken: with three found
        // above, five are added. A smaller team ends the loop early.
        for (int i = 0; aed.size() < 8 && i < env->annee->equipe().effectif(); ++i)
            if (!aed.contains(env->annee->equipe().renvoieObjet(i)->id()))
                aed.append(env->annee->equipe().renvoieObjet(i)->id());
        vue.aedPostesAffiches().listeAED().videEtAjoute(aed);
        // Keeps the first six posts, or all of them when there are fewer. mid() makes a new list,
        // so the ids are already copied when the view's own list is emptied.
        vue.aedPostesAffiches().listePostes().videEtAjoute(
            vue.aedPostesAffiches().listePostes().listeIdentifiants().mid(0, 6));
        // The lists were changed after the view was shown, so it has to be brought up to date
        // before the picture.
        vue.miseAJourAffichage();
        enregistre(vue, aNom);
    }

    // Null outside the suite's run, so only the tests of this fixture can use it.
    static testsupport::TEnvironnementPlanner *env;
};

testsupport::TEnvironnementPlanner *CapturesSemainier::env = nullptr;

TEST_F(CapturesSemainier, SemaineAvecJourFerie)
{
    // Tuesday 11 November 2025 is a public holiday.
    capture(QDate(2025, 11, 10), true, TModeAffichage::tmaAED, QStringLiteral("semainier_ferie_aed_horizontal.png"));
    capture(QDate(2025, 11, 10), false, TModeAffichage::tmaAED, QStringLiteral("semainier_ferie_aed_vertical.png"));
    capture(QDate(2025, 11, 10), true, TModeAffichage::tmaPostes,
            QStringLiteral("semainier_ferie_postes_horizontal.png"));
}

TEST_F(CapturesSemainier, SemaineAvecAbsencesEtNuits)
{
    capture(QDate(2025, 11, 17), true, TModeAffichage::tmaAED, QStringLiteral("semainier_absences_aed_horizontal.png"));
    capture(QDate(2025, 11, 17), false, TModeAffichage::tmaAED, QStringLiteral("semainier_absences_aed_vertical.png"));
    capture(QDate(2025, 11, 17), false, TModeAffichage::tmaPostes,
            QStringLiteral("semainier_absences_postes_vertical.png"));
}

// Narrow days take the shorter forms of their labels, never a cut word.
TEST_F(CapturesSemainier, JoursEtroits)
{
    // The two calls differ only in their width, 560 then 900, and their file name, so the labels
    // can be compared for the same week.
    capture(QDate(2025, 11, 17), false, TModeAffichage::tmaAED, QStringLiteral("semainier_jours_etroits_vertical.png"),
            QSize(560, 600));
    capture(QDate(2025, 11, 17), false, TModeAffichage::tmaAED, QStringLiteral("semainier_jours_moyens_vertical.png"),
            QSize(900, 600));
}

// A team of one AED: one row a day, and every day still named on both sides.
TEST(CapturesSemainierPetiteEquipe, UnSeulAED)
{
    testsupport::TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 1, .nombrePostes = 1, .nombrePlannings = 1, .avecEvenements = false});
    TSemainier &s = *env.annee->semainier();
    TConfigurationSemainier &c = s.configuration();
    c.fixeListeJoursAffiches({});
    s.setLundiCourant(QDate(2025, 11, 17));
    // Two layouts, two views and two size modes make eight pictures. The file name carries all
    // three choices, so none replaces another.
    for (const bool horizontal : {true, false})
        for (const TModeAffichage mode : {TModeAffichage::tmaAED, TModeAffichage::tmaPostes})
            for (const bool libres : {true, false}) {
                c.setAffichageHorizontal(horizontal);
                c.setModeAffichage(mode);
                c.setContrainteAffichage(libres ? TContrainteAffichage::tcaTaillesLibres
                                                : TContrainteAffichage::tcaTaillesAutomatiques);
                c.fixeTailleCellules(horizontal ? 30 : 35);
                // A new view for each combination, created once the settings are written, so it
                // starts from them and has no change to follow.
                TPlannerSemainier vue(nullptr, env.contexte(), s);
                vue.resize(1300, 560);
                enregistre(vue, QStringLiteral("semainier_un_aed_%1_%2_%3.png")
                                    .arg(mode == TModeAffichage::tmaAED ? u"aed" : u"postes",
                                         horizontal ? u"horizontal" : u"vertical", libres ? u"libre" : u"auto"));
            }
}

TEST_F(CapturesSemainier, ChoixDesJoursEtDeLaSemaine)
{
    // A named list declared before the frame, so it is still alive for as long as the frame is.
    QList<zk::TJours> jours{zk::TJours::tjourLundi, zk::TJours::tjourMercredi};
    TFrameChoisirJours frame(*env->annee, env->theme, jours, {}, {});
    enregistre(frame, QStringLiteral("semainier_choisir_jours.png"));
    TSemainier &s = *env->annee->semainier();
    s.setLundiCourant(QDate(2025, 11, 17));
    TPlannerSemainier vue(nullptr, env->contexte(), s);
    vue.resize(800, 600);
    vue.show();
    // Called directly, in place of the user's command, once the view is shown.
    vue.OnClickSemainierChoisirSemaine();
    // Stops the test if the chooser did not open, as the next line dereferences the popup.
    ASSERT_NE(vue.selecteurSemaine(), nullptr);
    enregistre(*vue.popupOuvert(), QStringLiteral("semainier_choisir_semaine.png"));
}

TEST_F(CapturesSemainier, PanneauDuSemainier)
{
    TSemainier &s = *env->annee->semainier();
    // Earlier tests write to this same configuration, so the layout, the view and the size mode
    // are set again here, before the panel is built.
    s.configuration().setAffichageHorizontal(false);
    s.configuration().setModeAffichage(TModeAffichage::tmaAED);
    s.configuration().setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    s.configuration().setAfficherPanneauResumeServices(true);
    s.setLundiCourant(QDate(2025, 11, 17));
    TPanneauSemainier panneau(nullptr, env->contexte(), 24, s);
    panneau.resize(1600, 1000);
    panneau.affiche(true);
    enregistre(panneau, QStringLiteral("semainier_panneau.png"));
}

} // namespace
