// Screenshots of the planning-management dialogs (add and modify a planning, add bars) and
// of a detached weekly-planning window over the fixture year.
#include "src/application/Ecran22PlanningHebdomadaireDetache.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"
#include "src/forms/Ecran23AjouterBarrettes.h"
#include "src/planner/planning/ActionsGestionPlannings.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace thrx;

// Fills in the planning dialogs one after another over a single fixture year, saving each state as
// an image, then detaches a planning from its tab and captures both windows. The dialogs are
// filled but never accepted here, so the year they read stays the same from one capture to the
// next. Only the detached window is asserted, because the last steps dereference it.
TEST(CapturesGestionPlannings, DialoguesEtFenetreDetachee)
{
    // Comes before the first widget is built, so every capture is made with the program's
    // appearance.
    testsupport::initialiseApparenceProgramme();
    testsupport::TEnvironnementPlanner env({.nombreAED = 12, .nombrePlannings = 3, .avecSemainier = true});

    TFormAjouterPlanningHebdomadaire ajout(nullptr, *env.annee, env.theme,
                                           env.annee->renvoieIntitulesPlanningsHebdomadaires(QString()));
    ajout.setWindowTitle(titreFenetre(29, nullptr));
    ajout.edtNom->setText(QStringLiteral("Semaine des examens"));
    ajout.edtCommentaire->setText(QStringLiteral("Brevet blanc, surveillances renforcées"));
    // One dialog serves for several pictures: the name and comment stay while the chosen source of
    // bars changes.
    ajout.rbBarrettesPlanning->setChecked(true);
    enregistre(ajout, QStringLiteral("ecran19_ajouter_planning.png"));
    ajout.rbBarrettesSemainier->setChecked(true);
    enregistre(ajout, QStringLiteral("ecran19_ajouter_planning_semainier.png"));
    // Refused: a title another planning has, said under the field.
    ajout.edtNom->setText(env.annee->renvoiePlanningHebdomadaire(0)->intitule());
    enregistre(ajout, QStringLiteral("ecran19_ajouter_planning_refuse.png"));

    // The planning's own title is passed when asking for the titles, where the add dialog passes
    // an empty string. The name field then receives that same title for the first capture.
    TFormModifierPlanningHebdomadaire modif(
        nullptr, env.theme, env.annee->renvoieIntitulesPlanningsHebdomadaires(env.planning().intitule()));
    modif.setWindowTitle(titreFenetre(30, nullptr));
    modif.edtNom->setText(env.planning().intitule());
    modif.edtCommentaire->setText(env.planning().commentaire());
    enregistre(modif, QStringLiteral("ecran20_modifier_planning.png"));
    // An emptied name is the refused case here, where the add dialog showed a duplicate one.
    modif.edtNom->clear();
    enregistre(modif, QStringLiteral("ecran20_modifier_planning_refuse.png"));

    TFormAjouterBarrettePlanningHebdomadaire barrettes(nullptr, *env.annee, env.theme, env.planning(), &env.dispatcher,
                                                       false, {}, false);
    barrettes.setWindowTitle(
        titreFenetre(33, nullptr, QStringLiteral("barrettes d'externat"), env.planning().intitule()));
    barrettes.cbbJours->setCurrentIndex(0);
    barrettes.cbbSurveillants->setCurrentIndex(0);
    // These are box indexes, not times: if the lists count from 0, they read 6:30 to 9:00.
    barrettes.cbbHeuresDebut->setCurrentIndex(6);
    barrettes.cbbMinutesDebut->setCurrentIndex(30);
    barrettes.cbbHeuresFin->setCurrentIndex(9);
    barrettes.cbbMinutesFin->setCurrentIndex(0);
    barrettes.cbbPostes->setCurrentIndex(1);
    enregistre(barrettes, QStringLiteral("ecran23_ajouter_barrettes.png"));

    // The panel opens on the year's active planning, while the detached window is looked up below
    // by the id of env.planning(). Both must be the same planning, or the lookup will not find the
    // window just opened.
    TPanneauPlanningHebdomadaire onglet(nullptr, env.contexte(), 32, env.annee->idPlanningHebdomadaireActif(), false);
    onglet.resize(1400, 700);
    onglet.affiche(true);
    onglet.actionsGestion()->detacherPlanning();
    // The cast also gives null when no window is returned or when it has another type, so the
    // assertion covers both cases and stops the test before the pointer is used.
    auto *fenetre = dynamic_cast<TFormPlanningHebdomadaireDetache *>(
        qobject_cast<TPlannerPlanningHebdomadaire *>(onglet.planner())->fenetreDetachee(env.planning().id()));
    ASSERT_NE(fenetre, nullptr);
    fenetre->resize(1400, 700);
    enregistre(*fenetre, QStringLiteral("ecran22_planning_detache.png"));
    // Taken while the detached window is still open, to show what the source tab looks like
    // meanwhile.
    enregistre(onglet, QStringLiteral("ecran22_onglet_source.png"));
    // Pending events are processed after closing, while the panel and the environment still exist,
    // instead of being left until the locals are destroyed.
    fenetre->close();
    QApplication::processEvents();
}
