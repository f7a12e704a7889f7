#include "src/planner/base/MiseAJourPlanner.h"

namespace thrx {

std::vector<TEtapeMiseAJour> TMiseAJourPlanner::ordreEtapes() const
{
    // The summary (5) is refreshed before the shown lists are stored (4): it reads the
    // view, not the configuration.
    using enum TEtapeMiseAJour;
    std::vector<TEtapeMiseAJour> etapes;
    for (TEtapeMiseAJour e : {temMiseEnPage, temItems, temBarreOutils, temPanneauResume, temMemoriserAffiches,
                              temPlanningSource, temPlanningsDetaches})
        if (demande(e))
            etapes.push_back(e);
    return etapes;
}

} // namespace thrx
