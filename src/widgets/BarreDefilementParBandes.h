#pragma once
// A tall scroll bar painted by bands. Qt's raster engine hands a fill of more than about a
// hundred spans (a gradient over the groove, a line drawn with some transparency: one span
// per scan line) to its global thread pool and waits until the pool is done. For a strip
// 14 pixels wide, waking the pool's threads costs more than the fill itself, and on a busy
// machine the wait for them stretches the frame. Drawn one band of lines at a time into a
// small image that is then copied in place, every fill stays on the calling thread. The
// style fills the whole groove opaquely first, so the copy gives the same pixels; where that
// does not hold (transient bars, a transformed painter, a bar drawn elsewhere than at its
// widget's origin, where the style strays out of its rectangle) the bar is drawn at once as
// before. Horizontal bars are left alone: cut across their rounded handle, the style's
// antialiasing comes out a shade different.
#include <QProxyStyle>

class QAbstractScrollArea;

namespace thrx::widgets {

class TStyleBarreDefilementParBandes : public QProxyStyle
{
public:
    // A band's lines: its fills stay under Qt's threshold (96 spans).
    static constexpr int LIGNES_BANDE = 64;

    // aBase: the style that draws, owned from then on.
    explicit TStyleBarreDefilementParBandes(QStyle *aBase);

    void drawComplexControl(ComplexControl aControle, const QStyleOptionComplex *aOption, QPainter *aPainter,
                            const QWidget *aWidget = nullptr) const override;
};

// The vertical scroll bar of aZone painted by bands, in the application's style. Nothing
// changes when that style cannot be made again by name (a style of the program's own).
void peintBarreVerticaleParBandes(QAbstractScrollArea &aZone);

} // namespace thrx::widgets
