#pragma once
// What the units of the planner's context menus share: finding the view again from a menu
// item, an item's image, the short date of the captions.

#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/widgets/planner/PlannerGrid.h"

#include <QAction>
#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>

namespace thrx::menus {

// A trigger that finds its view again: the menu item may outlive the builder.
template <typename F>
std::function<void(const QAction &)> rappel(IVueMenus &aPlanner, F aF)
{
    QPointer<QObject> garde(&aPlanner.grille());
    IVueMenus *vue = &aPlanner;
    return [garde, vue, aF](const QAction &aAction) {
        if (garde)
            aF(TMenusPlannerRacine(*vue), aAction);
    };
}

// The item or submenu with the image of that number (GlyphesPlanner.h).
template <typename T>
T *avecImage(T *aItem, int aNumero)
{
    aItem->setIcon(imageMenu(aNumero));
    return aItem;
}

inline QString dateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

} // namespace thrx::menus
