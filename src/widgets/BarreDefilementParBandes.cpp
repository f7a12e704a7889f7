/*
 * Wraps the application's style so that a tall vertical scroll bar is drawn in slices. The
 * function at the end installs one shared style on a scroll area's bar; at each paint that style
 * either passes the call straight to the style it wraps, or runs it once per slice into an image
 * and copies the image to the painter.
 */
#include "src/widgets/BarreDefilementParBandes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>

namespace thrx::widgets {

namespace {

// Bands give the same pixels only on a raster device reached by a whole-pixel translation,
// the image laid over what is there.
bool bandesPossibles(const QPainter &aPainter)
{
    const QPaintEngine *moteur = aPainter.paintEngine();
    if (!moteur || moteur->type() != QPaintEngine::Raster ||
        aPainter.compositionMode() != QPainter::CompositionMode_SourceOver || aPainter.opacity() != 1.0)
        return false;
    // At an offset such as 10.5 a copied band would not fall on the device's pixels as a direct
    // drawing does.
    const QTransform t = aPainter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

} // namespace

TStyleBarreDefilementParBandes::TStyleBarreDefilementParBandes(QStyle *aBase) : QProxyStyle(aBase) {}

void TStyleBarreDefilementParBandes::drawComplexControl(ComplexControl aControle, const QStyleOptionComplex *aOption,
                                                        QPainter *aPainter, const QWidget *aWidget) const
{
    const QRect zone = aOption ? aOption->rect : QRect();
    if (aControle != CC_ScrollBar || !aPainter || (aOption->state & State_Horizontal) ||
        zone.topLeft() != QPoint(0, 0) || zone.width() <= 0 || zone.height() <= 2 * LIGNES_BANDE ||
        proxy()->styleHint(SH_ScrollBar_Transient, aOption, aWidget) || !bandesPossibles(*aPainter)) {
        QProxyStyle::drawComplexControl(aControle, aOption, aPainter, aWidget);
        return;
    }
    const qreal ratio = aPainter->device()->devicePixelRatio();
    for (int haut = 0; haut < zone.height(); haut += LIGNES_BANDE) {
        // The last band takes what is left: a height of 150 gives bands of 64, 64 and 22 lines.
        const QRect bande(0, haut, zone.width(), std::min(LIGNES_BANDE, zone.height() - haut));
        QImage image(bande.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            peintre.setRenderHints(aPainter->renderHints());
            peintre.setFont(aPainter->font());
            // The style draws the whole bar each time, in the bar's own coordinates; the shift
            // brings line haut to the top of the image, and what falls outside the image is
            // clipped away.
            peintre.translate(0, -haut);
            QProxyStyle::drawComplexControl(aControle, aOption, &peintre, aWidget);
        }
        aPainter->drawImage(bande.topLeft(), image);
    }
}

void peintBarreVerticaleParBandes(QAbstractScrollArea &aZone)
{
    // One for the run, on the application's style; the application owns it.
    static QPointer<TStyleBarreDefilementParBandes> style;
    // setStyle() takes no ownership, hence the parent given below. The QPointer turns null if the
    // style is destroyed, so the next call makes a new one instead of using a dangling pointer.
    if (!style) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        if (!base)
            return;
        style = new TStyleBarreDefilementParBandes(base);
        style->setParent(qApp);
    }
    aZone.verticalScrollBar()->setStyle(style);
}

} // namespace thrx::widgets
