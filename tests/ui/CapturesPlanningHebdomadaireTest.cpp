// Screenshots of the weekly-planning view over the large fixture year's start-of-year
// planning (60 AED, 25 posts, boarding nights from Monday to Thursday): per AED with the
// headcount line and per post, in both layouts, at the sizes a new planning opens with.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QScrollBar>

#include <gtest/gtest.h>

TEST(CapturesPlanningHebdomadaire, ParAEDEtParPosteDansLesDeuxSens)
{
    testsupport::TEnvironnementPlanner env;
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &c = env.planning().configuration();
    c.setAfficherLigneEffectifs(true);
    c.setAffichageNuits(thrx::TAffichageNuits::tanMontrerNuits);
    for (thrx::TModeAffichage mode : {thrx::TModeAffichage::tmaAED, thrx::TModeAffichage::tmaPostes})
        for (bool horizontal : {true, false}) {
            c.setModeAffichage(mode);
            c.setAffichageHorizontal(horizontal);
            thrx::TPlannerPlanningHebdomadaire vue(nullptr, env.contexte(), env.planning().id(), false);
            vue.resize(1600, 900);
            vue.miseAJourAffichage();
            // From 7:00, the day rather than the night before it.
            QScrollBar *temps = horizontal ? vue.horizontalScrollBar() : vue.verticalScrollBar();
            const thrx::widgets::PlannerGeometry &g = vue.plannerGeometry();
            temps->setValue(int((7 * 60 - g.windowStartMinute()) / double(g.unitMinutes()) * g.unitSize()));
            const QString nom =
                QStringLiteral("planning_hebdomadaire_%1_%2")
                    .arg(mode == thrx::TModeAffichage::tmaAED ? QStringLiteral("aed") : QStringLiteral("postes"),
                         horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
            enregistre(vue, nom + QStringLiteral(".png"));
            if (mode != thrx::TModeAffichage::tmaAED)
                continue;
            // The end of Monday: its last AED, the headcount line, then Tuesday's first AED.
            QScrollBar *positions = horizontal ? vue.verticalScrollBar() : vue.horizontalScrollBar();
            const int ligne = vue.positionEffectifs(zk::TJours::tjourLundi);
            positions->setValue(int(vue.plannerGeometry().positionSize() * (ligne - 6)));
            enregistre(vue, nom + QStringLiteral("_effectifs.png"));
            // The evening: Monday's boarders, then Tuesday's morning.
            temps->setValue(temps->maximum());
            enregistre(vue, nom + QStringLiteral("_soir.png"));
        }
}
