/*
 * Holds one default zoom factor per planner view for the whole process, selected by the flag;
 * being atomic, each can be read and set from different threads without tearing.
 */
#include "src/classes/modele/FacteurZoom.h"

#include <atomic>

namespace thrx {

namespace {

std::atomic<float> gFacteurZoomPlanningHebdomadaire{1.0f};
std::atomic<float> gFacteurZoomSemainier{1.0f};

} // namespace

void fixeFacteurZoomParDefaut(bool aModePlanningHebdomadaire, float aValeur)
{
    (aModePlanningHebdomadaire ? gFacteurZoomPlanningHebdomadaire : gFacteurZoomSemainier).store(aValeur);
}

float renvoieFacteurZoomParDefaut(bool aModePlanningHebdomadaire)
{
    return (aModePlanningHebdomadaire ? gFacteurZoomPlanningHebdomadaire : gFacteurZoomSemainier).load();
}

} // namespace thrx
