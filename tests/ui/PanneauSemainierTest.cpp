// The working-week tab's panel on a small fixture year: its buttons in their order with
// their hints word for word, the week buttons that drive the view, and the rules that
// enable them (first week, today outside the board, a tool on, viewer mode).
#include "src/planner/semainier/PanneauSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/DialoguesModaux.h"

#include "src/exports/EcranRapport.h"

#include "zk/src/gui/BarreOutils.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace thrx;
using B = TBoutonPanneau;

namespace {

// Each test builds a year of its own, so a week moved or a tool left on in one cannot reach
// another. Keep the result in a local declared before the panel: the panel works on this year's
// board, and locals are destroyed in reverse order.
std::unique_ptr<testsupport::TEnvironnementPlanner> petiteAnnee()
{
    return std::make_unique<testsupport::TEnvironnementPlanner>(
        testsupport::TOptionsAnneeScolaireFactice{.nombreAED = 8, .nombrePostes = 4, .nombrePlannings = 1});
}

// A null button comes out as not enabled, the same as a disabled one. That is why the first test
// asserts the presence of the buttons it lists separately.
bool actif(const TPanneauSemainier &aPanneau, B aBouton)
{
    const QWidget *w = aPanneau.bouton(aBouton);
    return w != nullptr && w->isEnabled();
}

const std::vector<B> SEMAINES{B::ChoisirSemaine,  B::PremiereSemaine, B::SemainePrecedente,
                              B::SemaineCourante, B::SemaineSuivante, B::DerniereSemaine};

TEST(PanneauSemainier, BoutonsDansLOrdreAvecLeursBulles)
{
    auto env = petiteAnnee();
    TPanneauSemainier p(nullptr, env->contexte(), 24, *env->annee->semainier());
    const std::vector<std::pair<B, const char *>> attendus = {
        {B::QuelsJoursAfficherSemainier, "Choisir quel(s) jour(s) de la semaine afficher"},
        {B::ImporterBarrettes, "Importer des barrettes depuis un planning hebdomadaire"},
        {B::ChoisirSemaine, "Choisir la semaine à afficher"},
        {B::PremiereSemaine, "Afficher la première semaine"},
        {B::SemainePrecedente, "Afficher la semaine précédente"},
        {B::SemaineCourante, "Afficher la semaine courante"},
        {B::SemaineSuivante, "Afficher la semaine suivante"},
        {B::DerniereSemaine, "Afficher la dernière semaine"},
        {B::RapportActivitePDF, "Créer les rapports d'activité des AED au format PDF"},
        {B::SupprimerSemainier, "Supprimer votre semainier (double confirmation demandée)"},
    };
    // Starts below any valid index, so a first button at index 0 passes.
    int precedent = -1;
    for (const auto &ligneDeTable : attendus)
        testsupport::essaieLigne(ligneDeTable.second, [&] {
            const auto &[b, hint] = ligneDeTable;
            // ASSERT leaves only this lambda, so the rows after it are still tried, with precedent
            // as the last good row left it.
            ASSERT_NE(p.bouton(b), nullptr) << int(b);
            EXPECT_EQ(p.bouton(b)->toolTip(), QString::fromUtf8(hint));
            // Strictly greater, not next to: indices 2 then 5 pass, so buttons outside the table
            // may stand between two rows; 5 then 5 fails.
            EXPECT_GT(p.indiceBouton(b), precedent) << int(b);
            precedent = p.indiceBouton(b);
        });
    EXPECT_LT(p.indiceBouton(B::QuelsJoursAfficherSemainier), p.indiceBouton(B::ZoomIn));
    EXPECT_LT(p.indiceBouton(B::ImporterBarrettes), p.indiceBouton(B::SupprimerBarrette));
    EXPECT_LT(p.indiceBouton(B::AfficherPanneauResumeServices), p.indiceSeparationSupprimerSemainier());
    EXPECT_LT(p.indiceSeparationSupprimerSemainier(), p.indiceBouton(B::SupprimerSemainier));
}

TEST(PanneauSemainier, LesBoutonsDeSemaineMenentLaVue)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    int suppressions = 0;
    // The delete button's action is handed in as a callback that only counts. The counter is
    // declared before the panel, which keeps a reference to it through the lambda.
    TPanneauSemainier p(nullptr, env->contexte(), 24, s, [&] { ++suppressions; });
    // click() does nothing on a disabled button, so each change of week checked below also shows
    // that its button was enabled.
    auto clique = [&](B aBouton) { static_cast<QAbstractButton *>(p.bouton(aBouton))->click(); };
    // Goes to a known week first, whichever one the panel opened on.
    clique(B::PremiereSemaine);
    EXPECT_EQ(s.lundiCourant(), s.premierLundi());
    // First week: first and previous disabled, the others by their own rules.
    EXPECT_FALSE(actif(p, B::PremiereSemaine));
    EXPECT_FALSE(actif(p, B::SemainePrecedente));
    EXPECT_TRUE(actif(p, B::SemaineSuivante));
    EXPECT_TRUE(actif(p, B::DerniereSemaine));
    clique(B::SemaineSuivante);
    EXPECT_EQ(s.lundiCourant(), s.premierLundi().addDays(7));
    // No call to miseAJourBarreOutils() here: a click on a week button must refresh the states by
    // itself.
    EXPECT_TRUE(actif(p, B::SemainePrecedente));
    clique(B::DerniereSemaine);
    EXPECT_EQ(s.lundiCourant(), s.dernierLundi());
    EXPECT_FALSE(actif(p, B::SemaineSuivante));
    EXPECT_FALSE(actif(p, B::DerniereSemaine));
    clique(B::SemainePrecedente);
    EXPECT_EQ(s.lundiCourant(), s.dernierLundi().addDays(-7));
    clique(B::SupprimerSemainier);
    EXPECT_EQ(suppressions, 1);
}

TEST(PanneauSemainier, SemaineCouranteHorsDuSemainier)
{
    auto env = petiteAnnee();
    {
        // The clock is fixed before the panel is built, since the button's state is read straight
        // after construction. The block ends this clock before the next one is set.
        const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 11, 19), QTime(10, 0)));
        TPanneauSemainier p(nullptr, env->contexte(), 24, *env->annee->semainier());
        EXPECT_TRUE(actif(p, B::SemaineCourante));
    }
    // Also a Wednesday at ten, so what changes is whether the date falls within the board.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2031, 1, 8), QTime(10, 0)));
    TPanneauSemainier p(nullptr, env->contexte(), 24, *env->annee->semainier());
    EXPECT_FALSE(actif(p, B::SemaineCourante));
}

TEST(PanneauSemainier, OutilActifEtVisionneuse)
{
    auto env = petiteAnnee();
    {
        TPanneauSemainier p(nullptr, env->contexte(), 24, *env->annee->semainier());
        p.plannerSemainier()->outils().actionActiverDesactiverOutilDecoupe();
        ASSERT_TRUE(p.plannerSemainier()->outilDecoupeActif());
        // The tool was turned on through the planner, not by a click on the panel, so the bar is
        // refreshed by hand before its states are read.
        p.miseAJourBarreOutils();
        for (B b : SEMAINES)
            EXPECT_FALSE(actif(p, b)) << int(b);
        EXPECT_FALSE(actif(p, B::ImporterBarrettes));
        EXPECT_FALSE(actif(p, B::SupprimerSemainier));
        EXPECT_FALSE(actif(p, B::QuelsAEDAfficher));
    }
    // A reader may still move between weeks; what would change the board is off.
    TPanneauSemainier lecteur(nullptr, env->contexte(true), 24, *env->annee->semainier());
    EXPECT_FALSE(actif(lecteur, B::ImporterBarrettes));
    EXPECT_FALSE(actif(lecteur, B::SupprimerSemainier));
    EXPECT_TRUE(actif(lecteur, B::ChoisirSemaine));
    EXPECT_TRUE(actif(lecteur, B::SemaineSuivante));
}

TEST(PanneauSemainier, RapportDActiviteEnPdf)
{
    auto env = petiteAnnee();
    // No notice of a dialog scaled down to the small offscreen screen: the report comes.
    env->parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    TPanneauSemainier p(nullptr, env->contexte(), 24, *env->annee->semainier());
    QString titre;
    // Set before the click, because a modal dialog holds click() until it closes; the lambda runs
    // meanwhile and must close it.
    testsupport::surProchainDialogue([&titre](QWidget *w) {
        // The report screen itself, or the dialog kit around it.
        auto *d = qobject_cast<TEcranRapport *>(w);
        if (d == nullptr)
            d = w->findChild<TEcranRapport *>();
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        // Read from the outer widget, which carries the title when the report is only its child,
        // and before the cancel closes it.
        titre = w->windowTitle();
        d->btnAnnuler()->click();
    });
    static_cast<QAbstractButton *>(p.bouton(B::RapportActivitePDF))->click();
    // Stays empty if no dialog came up, so this also proves that the lambda ran.
    EXPECT_FALSE(titre.isEmpty());
}

} // namespace
