#pragma once
// The default zoom factor of each planner view (1.0 at start), which scales the default
// sizes of the display configurations. The settings of the planner views set them.
namespace thrx {

// aModePlanningHebdomadaire: the weekly-planning view when true, the working-week board
// otherwise.
void fixeFacteurZoomParDefaut(bool aModePlanningHebdomadaire, float aValeur);
float renvoieFacteurZoomParDefaut(bool aModePlanningHebdomadaire);

} // namespace thrx
