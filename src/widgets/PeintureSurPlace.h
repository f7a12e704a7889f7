#pragma once
// Scroll bars and header sections whose painting stays on the calling thread. Qt's raster
// engine hands a fill of more than about a hundred spans to its global thread pool and waits
// until the pool is done; for a strip 14 pixels wide, waking the pool's threads costs more
// than the fill itself, and on a busy machine the wait for them stretches the frame. Two
// sources of such fills:
// - a gradient over a tall groove, one span per scan line: a vertical bar is drawn one band
//   of lines at a time into a small image that is then copied in place. The style fills the
//   whole groove opaquely first, so the copy gives the same pixels; where that does not hold
//   (transient bars, a transformed painter) the bar is drawn at once.
// - a line drawn with some transparency, one span per pixel when the painter has no clip of
//   its own (a widget's paint event has only the system's): a bar not drawn by bands is drawn
//   under a clip to its own rectangle, which sends those lines down the engine's direct path,
//   with the same pixels. A wide header section, which the style paints into a pixmap of its
//   own, is drawn by bands of columns.
// A bar drawn elsewhere than at its widget's origin is drawn as the style does.
#include <QProxyStyle>

class QAbstractScrollArea;

namespace thrx::widgets {

class TStylePeintureSurPlace : public QProxyStyle
{
public:
    // A band's lines (a section's columns): its fills stay under Qt's threshold (96 spans).
    static constexpr int LIGNES_BANDE = 64;
    // How far a header section's ends reach into it: a band drawn as the middle of a section
    // that overhangs it by this much on each side shows none of them.
    static constexpr int MARGE_SECTION = 12;

    // aBase: the style that draws, owned from then on.
    explicit TStylePeintureSurPlace(QStyle *aBase);

    void drawControl(ControlElement aElement, const QStyleOption *aOption, QPainter *aPainter,
                     const QWidget *aWidget = nullptr) const override;
    void drawComplexControl(ComplexControl aControle, const QStyleOptionComplex *aOption, QPainter *aPainter,
                            const QWidget *aWidget = nullptr) const override;
};

// The two scroll bars of aZone and its headers painted so, in the application's style.
// Nothing changes when that style cannot be made again by name (a style of the program's own).
void peintSurPlace(QAbstractScrollArea &aZone);

} // namespace thrx::widgets
