#pragma once
// A stored colour (red in the low byte) as the QColor the widgets draw with. A system
// colour (a negative value) is painted with the palette role that plays its part on
// this desktop, or with its usual value when no role does (the desktop background).
#include "zk/src/Configuration.h"

#include <QColor>
#include <QPalette>

#include <optional>

namespace zk {

// The role of a system colour; none for a plain colour or a system colour without one.
std::optional<QPalette::ColorRole> rolePaletteCouleurSysteme(TColor aCouleur);

// With aPalette's colour for a system colour that has a role.
QColor versQColor(TColor aCouleur, const QPalette &aPalette);
// With the application's palette when a GUI application runs, else the usual values.
QColor versQColor(TColor aCouleur);
// The other way: a plain colour, red in the low byte.
TColor versTColor(const QColor &aCouleur);

} // namespace zk
