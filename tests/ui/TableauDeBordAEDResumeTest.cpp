// The AED dashboard beside the real weekly-planning tab: a contract modified through the
// AED dialog shows its new hours both in the dashboard's grid and in the tab's service
// summary.
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/RoutinesTableauxDeBord.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/EnvironnementTableauxDeBord.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/ui/DialoguesModaux.h"

#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// The real weekly-planning tab over its planning, and the AED dashboard, on one year.
struct TOngletEtTableauDeBord
{
    // The appearance is set up before the first widget is built. The tab and the dashboard share
    // env, so a change made through one concerns the data that the other shows.
    TOngletEtTableauDeBord()
    {
        testsupport::initialiseApparenceProgramme();
        onglet = std::make_unique<TPanneauPlanningHebdomadaire>(nullptr, env.contexte(), 32, env.planning().id(), false,
                                                                [this](QWidget *aParent, TCallbacksPlanner aCallbacks) {
                                                                    // The panel asks for its planner through this
                                                                    // function, which also keeps the pointer in vue for
                                                                    // the tests. The planner is created with the parent
                                                                    // it is given, and vue does not own it. The function
                                                                    // captures this, so the struct must stay where it
                                                                    // was built.
                                                                    vue = new TPlannerPlanningHebdomadaire(
                                                                        aParent, env.contexte(), env.planning().id(),
                                                                        false, std::move(aCallbacks));
                                                                    return vue;
                                                                });
        onglet->resize(1600, 800);
        onglet->affiche(true);
        cadre = std::make_unique<TFrameTableauDeBordAED>(nullptr, env.contexteTableauDeBord());
        QApplication::processEvents();
    }

    // Declared first so that it is built before the widgets and destroyed after them, as they work
    // on its context. There is no semainier, because with one the AED dialog locks contract
    // fields.
    testsupport::TEnvironnementTableauxDeBord env{{.nombreAED = 8, .nombrePlannings = 2, .avecSemainier = false}};
    TPlannerPlanningHebdomadaire *vue = nullptr;
    std::unique_ptr<TPanneauPlanningHebdomadaire> onglet;
    std::unique_ptr<TFrameTableauDeBordAED> cadre;
};

} // namespace

// Imposes a 20 h week from the dashboard, then reads the result in two separate models: the
// dashboard's grid and the tab's service summary.
TEST(TableauDeBordAEDEtResume, unContratModifieChangeLaGrilleEtLeResume)
{
    TOngletEtTableauDeBord t;
    auto &env = t.env;
    TPanneauPlanningHebdomadaire &onglet = *t.onglet;
    TFrameTableauDeBordAED &cadre = *t.cadre;
    const TModeleResumeServicesAED &resume = onglet.resumeServices()->modele();
    TSurveillant *aed = nullptr;
    // Picks an AED that has a row in the summary and whose week is still computed, so that
    // imposing one is a real change of mode.
    for (TSurveillant *s : env.annee->equipe().elements())
        if (resume.ligneAED(s->id()) >= 0 && s->contratActuel()->horaireHebdomadaireAutomatique()) {
            aed = s;
            break;
        }
    ASSERT_NE(aed, nullptr);
    const int theoriqueAvant = resume.chiffres(resume.ligneAED(aed->id()))->theorique;
    // If the week were already 20 h, the checks at the end would pass without an update.
    ASSERT_NE(theoriqueAvant, 20 * 60);
    const int colonneAttribue = resume.colonneDeType(ordinal(TTypeColonneResumeServicesPlanning::tcrspHoraireAttribue));
    const QString texteAvant = resume.texte(resume.ligneAED(aed->id()), colonneAttribue);

    // The toolbar button acts on the selected AED, so the selection comes first. The answer to the
    // dialog is also registered before the click that opens it.
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(aed->id()));
    testsupport::imposeHoraireAuProchainDialogue(20);
    qobject_cast<QToolButton *>(cadre.barreOutils().renvoieControl(cadre.indices().modifier))->click();
    QApplication::processEvents();

    // The grid.
    const TModeleGrilleAED &grille = cadre.grilleAssistant().modele();
    const int colonneHoraire = grille.colonne(TTypeColonneTableauDeBordAED::tctHoraireHebdomadaire);
    EXPECT_EQ(grille.data(grille.index(grille.ligne(aed->id()), colonneHoraire)).toString(),
              QStringLiteral("20h (imposé)"));
    // The summary: the theoretical week is the new one, and the attributed hours are shown against it.
    const int ligne = resume.ligneAED(aed->id());
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(resume.chiffres(ligne)->theorique, 20 * 60);
    // Also compares with the calculator, so the summary and the calculation cannot drift apart
    // unnoticed.
    EXPECT_EQ(resume.chiffres(ligne)->theorique,
              TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(*aed, env.annee->parametresMetier()));
    EXPECT_NE(resume.texte(ligne, colonneAttribue), texteAvant) << texteAvant.toStdString();
}

// Deletes an AED that has bars while an undo step exists, then undoes. Restoring those bars would
// tie them to an AED that the year no longer holds.
TEST(TableauDeBordAEDEtResume, lAnnulationDuPlanningNeRameneRienDUnAEDSupprime)
{
    TOngletEtTableauDeBord t;
    auto &env = t.env;
    TFrameTableauDeBordAED &cadre = *t.cadre;
    TPlannerPlanningHebdomadaire *vue = t.vue;
    ASSERT_NE(vue, nullptr);

    // An edit in the planner leaves an undo step that still holds every bar.
    TListeBarrettesPlanningHebdomadaire &barres = env.planning().listeDesBarrettes();
    // The id is kept rather than a pointer to the AED, which the deletion removes from the year.
    qint64 id = -1;
    for (const TBarrette *b : barres.elements())
        if (b->barretteJour()) {
            id = b->AEDid();
            break;
        }
    ASSERT_GE(id, 0);
    vue->virtual_memoriserUndo();
    // Without this, the last check of the test could pass simply because no step had been stored.
    ASSERT_TRUE(barres.undoDisponible());

    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(id));
    int questions = 0;
    // Deleting asks two questions. The handler is a std::function so that it can register itself
    // again: at the first question the count becomes 1 and it rearms, at the second it becomes 2
    // and it stops.
    std::function<void()> repond = [&] {
        testsupport::surProchainDialogue([&](QWidget *w) {
            auto *m = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(m, nullptr);
            if (++questions < 2)
                repond();
            // The click comes after rearming, because it may open the second question before it
            // returns.
            m->button(QMessageBox::Yes)->click();
        });
    };
    repond();
    qobject_cast<QToolButton *>(cadre.barreOutils().renvoieControl(cadre.indices().supprimer))->click();
    // Confirms that both questions were asked, so that the deletion went through the full
    // confirmation.
    ASSERT_EQ(questions, 2);
    ASSERT_EQ(env.annee->equipe().objetParId(id), nullptr);

    // The planner's undo has nothing left to bring back.
    vue->virtual_undo();
    QApplication::processEvents();
    // The bars are checked as well as the undo state: a step that had been replayed would also be
    // gone, but would have brought them back.
    for (const TBarrette *b : barres.elements())
        EXPECT_FALSE(b->barretteJour() && b->AEDid() == id);
    EXPECT_FALSE(barres.undoDisponible());
}
