#pragma once
// The cursors of the planner tools, drawn from SVG of our own: the cut tool (a blade
// across the bar, along the time line of each layout) and the stamp tool.
#include <QCursor>

namespace thrx {

// The cut cursor of the horizontal layout (a vertical cut) or of the vertical one.
QCursor curseurDecoupe(bool aHorizontal);
QCursor curseurTampon();

} // namespace thrx
