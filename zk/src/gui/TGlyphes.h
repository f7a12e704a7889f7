#pragma once
// The library's nine standard glyphs (our own SVG drawings, in the zk resource). Their
// index is the one the dialog kit and the library dialogs use. Icons are drawn from the
// SVG at any size; show them at TAILLE_GLYPHES (zk/src/Configuration.h). Disabled, a
// glyph keeps its colours and is drawn faded.
#include <QIcon>
#include <QString>

namespace zk {

enum TGlypheLibrairie : int {
    glDebug = 0,
    glValider = 1,
    glAnnuler = 2,
    glAide = 3,
    glZoomIn = 4,
    glZoomOut = 5,
    glZoomReset = 6,
    glZoomLargeur = 7,
    glZoomHauteur = 8
};
inline constexpr int NOMBRE_GLYPHES_LIBRAIRIE = 9;

// Opacity (out of 255) of a disabled glyph.
inline constexpr int OPACITE_GLYPHE_DESACTIVE = 75;

// The glyph of that index; a null icon outside 0..8.
QIcon glypheLibrairie(int aIndex);

// "00_DEBUG", "01_VALIDER", ... ; empty outside 0..8.
QString nomGlypheLibrairie(int aIndex);

} // namespace zk
