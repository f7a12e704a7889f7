// Screenshots of the planner tab panels on the large fixture year: the weekly-planning tab
// with its bar and its service summary, and the board-mode summary alone.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/planner/PanneauPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;

TEST(CapturesPanneaux, OngletPlanningHebdomadaireAvecResume)
{
    testsupport::initialiseApparenceProgramme();
    TEnvironnementPlanner env;
    env.planning().configuration().setLargeurPanneauResumeServices(815);
    TPanneauPlanningHebdomadaire panneau(nullptr, env.contexte(), 32, env.planning().id(), false,
                                         [&env](QWidget *aParent, TCallbacksPlanner) {
                                             auto *v = new testsupport::TPlannerFactice(env, aParent);
                                             v->miseAJourAffichage();
                                             return v;
                                         });
    panneau.resize(1920, 1000);
    panneau.affiche(true);
    QApplication::processEvents();
    ASSERT_TRUE(panneau.panneauResume()->isVisible());
    enregistre(panneau, QStringLiteral("panneau_planning_hebdomadaire.png"));
}

TEST(CapturesPanneaux, ResumeEnModeSemainier)
{
    testsupport::initialiseApparenceProgramme();
    TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{.nombreAED = 14});
    TSemainier &semainier = *env.annee->semainier();
    semainier.setLundiCourant(semainier.premierLundi().addDays(7 * 12));
    QWidget hote;
    zk::TListeIdentifiants ids;
    for (int i = 0; i < env.annee->equipe().effectif(); ++i)
        ids << env.annee->equipe().renvoieObjet(i)->id();
    TContexteResumeServices c;
    c.dispatcher = &env.dispatcher;
    c.collector = &env.collector;
    c.anneeScolaire = env.annee.get();
    c.theme = &env.theme;
    c.configuration = &env.configuration(true);
    c.parametresApplication = &env.parametres;
    c.fournisseurListeAED = [&ids](zk::TListeIdentifiants &aListe) { aListe = ids; };
    c.modePlanningHebdomadaire = false;
    c.callbackModifierTaille = [&hote](int aLargeur) { hote.setFixedWidth(aLargeur); };
    env.configuration(true).setLargeurPanneauResumeServices(1325);
    auto *frame = new TFrameResumeServicesAED(&hote, std::move(c));
    hote.setFixedHeight(560);
    frame->resize(1325, 560);
    enregistre(hote, QStringLiteral("resume_services_semainier.png"));
}
