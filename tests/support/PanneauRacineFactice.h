#pragma once
// A planner tab panel over the test planner view (PlannerRacineFactice.h): the base's
// building steps in the weekly-planning order, for tests of the panel's rules.
//     testsupport::TEnvironnementPlanner env;
//     testsupport::TPanneauFactice panneau(env);
#include "src/planner/base/PanneauRacine.h"
#include "tests/support/PlannerRacineFactice.h"

namespace testsupport {

class TPanneauFactice : public thrx::TPanneauRacine
{
public:
    explicit TPanneauFactice(TEnvironnementPlanner &aEnv, bool aVisionneuse = false, int aTailleGlyphs = 32)
        : TPanneauRacine(nullptr, aEnv.contexte(aVisionneuse), aTailleGlyphs,
                         aEnv.annee->organisationHebdomadaire().internat(), true)
    {
        vue = new TPlannerFactice(aEnv, panneauPlanner(), aVisionneuse);
        fixePlanner(vue);
        vue->miseAJourAffichage();
        creerResumeServices(vue->configuration().afficherPanneauResumeServices(), false);
        ajouterBoutonsAffichage();
        ajouterBoutonsZoom();
        ajouterBoutonsBarrettes();
        ajouterBoutonResume();
        miseAJourBarreOutils();
    }

    using TPanneauRacine::etatBarreOutils;
    TPlannerFactice *vue = nullptr;
};

} // namespace testsupport
