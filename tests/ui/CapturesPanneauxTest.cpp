// Screenshots of the planner tab panels on the large fixture year: the weekly-planning tab
// with its bar and its service summary, and the board-mode summary alone.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/ResumeServicesFactice.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;

// Saves pictures of the weekly-planning panel at two window sizes, and of the service summary
// alone in board mode. Each test sets the program's look first, then builds the environment and
// writes the summary's width into the configuration before it creates the widget that reads it.
// The two panel tests run the pending events and assert that the summary is visible, so no picture
// is saved without it.
TEST(CapturesPanneaux, OngletPlanningHebdomadaireAvecResume)
{
    testsupport::initialiseApparenceProgramme();
    TEnvironnementPlanner env;
    env.planning().configuration().setLargeurPanneauResumeServices(815);
    TPanneauPlanningHebdomadaire panneau(nullptr, env.contexte(), 32, env.planning().id(), false);
    panneau.resize(1920, 1000);
    panneau.affiche(true);
    QApplication::processEvents();
    ASSERT_TRUE(panneau.panneauResume()->isVisible());
    enregistre(panneau, QStringLiteral("panneau_planning_hebdomadaire.png"));
}

// At 1366 x 768 with the summary at its narrowest, an AED with a long name: the name ends in
// « … » on its line.
TEST(CapturesPanneaux, OngletPlanningHebdomadaireAvecUnNomLong1366)
{
    testsupport::initialiseApparenceProgramme();
    TEnvironnementPlanner env;
    TSurveillant &aed = *env.annee->equipe().renvoieObjet(0);
    // The name and the diminutive are both made long, so the text is long whichever of them a
    // label uses. They are set before the panel is built.
    aed.setNom(QStringLiteral("DE LA TOUR D'AUVERGNE-MONTPENSIER"));
    aed.setDiminutif(QStringLiteral("Marie-Bérénice de la Tour d'Auvergne"));
    env.planning().configuration().setLargeurPanneauResumeServices(330);
    TPanneauPlanningHebdomadaire panneau(nullptr, env.contexte(), 32, env.planning().id(), false);
    panneau.resize(1366, 700);
    panneau.affiche(true);
    QApplication::processEvents();
    ASSERT_TRUE(panneau.panneauResume()->isVisible());
    enregistre(panneau, QStringLiteral("panneau_planning_hebdomadaire_nom_long_1366.png"));
}

TEST(CapturesPanneaux, ResumeEnModeSemainier)
{
    testsupport::initialiseApparenceProgramme();
    TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{.nombreAED = 14});
    TSemainier &semainier = *env.annee->semainier();
    // Moves on by 84 days, twelve whole weeks, so the date is still a Monday.
    semainier.setLundiCourant(semainier.premierLundi().addDays(7 * 12));
    // The same 1325 as the frame's width below; change the two together.
    env.configuration(true).setLargeurPanneauResumeServices(1325);
    testsupport::TResumeFactice r(env, false, -1);
    // The picture is of the host, so its height is fixed at the frame's 560.
    r.hote.setFixedHeight(560);
    r.frame->resize(1325, 560);
    enregistre(r.hote, QStringLiteral("resume_services_semainier.png"));
}
