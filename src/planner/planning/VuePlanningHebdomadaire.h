#pragma once
// What the weekly-planning view's menus and actions reach of it beyond its public face.
// The view implements it in its private part: only a holder of this interface calls these.
#include "zk/src/Types.h"

#include <QString>

namespace thrx {

class TConfigurationPlanningHebdomadaire;
class TEvenementsDispatcher;
class TListeBarrettesPlanningHebdomadaire;
class TPlageHoraireQuotidienne;
class TSurveillant;

namespace widgets {
class PlannerItem;
}

class IVuePlanningHebdomadaire
{
public:
    virtual ~IVuePlanningHebdomadaire() = default;
    // The shown planning's bars and configuration; nullptr once its id no longer exists.
    virtual TListeBarrettesPlanningHebdomadaire *listeBarrettes() const = 0;
    virtual TConfigurationPlanningHebdomadaire *configurationActive() const = 0;
    // The opening hours of a weekday; nullptr when it has none.
    virtual const TPlageHoraireQuotidienne *plageHoraire(zk::TJours aJour) const = 0;
    virtual TEvenementsDispatcher *dispatcher() const = 0;
    virtual bool confirmerSuppression(const QString &aTexte) const = 0;
    virtual QString renvoieNomAED(const TSurveillant &aAED) const = 0;
    // The bar a menu is opened on becomes the current one, and no empty cell stays clicked.
    virtual void retenirBarretteMenu(const widgets::PlannerItem &aItem) = 0;
};

} // namespace thrx
