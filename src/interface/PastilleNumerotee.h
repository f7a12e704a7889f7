#pragma once
// The round numbered badge that heads each section of a dialog, in the theme's badge colour.
#include <QColor>
#include <QPixmap>

namespace thrx {

QPixmap pastilleNumerotee(int aNumero, const QColor &aCouleur);

} // namespace thrx
