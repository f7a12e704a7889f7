#pragma once
// A stored colour (red in the low byte) as the QColor the widgets draw with.
#include "zk/src/Configuration.h"
#include "zk/src/classes/TNuancier.h"

#include <QColor>

namespace zk {

inline QColor versQColor(TColor aCouleur)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(TConvertisseurCouleur::resoutCouleur(aCouleur));
    return QColor(c.r, c.g, c.b);
}

} // namespace zk
