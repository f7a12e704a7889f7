#include "src/widgets/PeintureSurPlace.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QStyleOptionHeader>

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
    const QTransform t = aPainter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

} // namespace

TStylePeintureSurPlace::TStylePeintureSurPlace(QStyle *aBase) : QProxyStyle(aBase) {}

void TStylePeintureSurPlace::drawControl(ControlElement aElement, const QStyleOption *aOption, QPainter *aPainter,
                                         const QWidget *aWidget) const
{
    const auto *section = qstyleoption_cast<const QStyleOptionHeader *>(aOption);
    if (aElement != CE_HeaderSection || !section || !aPainter || section->rect.width() <= LIGNES_BANDE) {
        QProxyStyle::drawControl(aElement, aOption, aPainter, aWidget);
        return;
    }
    // The style paints a section into a pixmap of the section's size with a painter of its
    // own, lines across the whole width: it is painted one band of columns at a time, each
    // band drawn as part of a wider section whose ends fall outside it, but for the ends that
    // are the real ones. The bands share the width evenly, so that none is so narrow that an
    // end reaches past it.
    const QRect zone = section->rect;
    const int nombre = (zone.width() + LIGNES_BANDE - 1) / LIGNES_BANDE;
    for (int i = 0; i < nombre; ++i) {
        const int gauche = zone.left() + i * zone.width() / nombre;
        const int droite = zone.left() + (i + 1) * zone.width() / nombre;
        const QRect bande(gauche, zone.top(), droite - gauche, zone.height());
        QStyleOptionHeader morceau(*section);
        morceau.rect.setLeft(bande.left() == zone.left() ? zone.left() : bande.left() - MARGE_SECTION);
        morceau.rect.setRight(bande.right() == zone.right() ? zone.right() : bande.right() + MARGE_SECTION);
        aPainter->save();
        aPainter->setClipRect(bande, Qt::IntersectClip);
        QProxyStyle::drawControl(aElement, &morceau, aPainter, aWidget);
        aPainter->restore();
    }
}

void TStylePeintureSurPlace::drawComplexControl(ComplexControl aControle, const QStyleOptionComplex *aOption,
                                                QPainter *aPainter, const QWidget *aWidget) const
{
    const QRect zone = aOption ? aOption->rect : QRect();
    if (aControle != CC_ScrollBar || !aPainter || zone.topLeft() != QPoint(0, 0) || zone.isEmpty()) {
        QProxyStyle::drawComplexControl(aControle, aOption, aPainter, aWidget);
        return;
    }
    if ((aOption->state & State_Horizontal) || zone.height() <= 2 * LIGNES_BANDE ||
        proxy()->styleHint(SH_ScrollBar_Transient, aOption, aWidget) || !bandesPossibles(*aPainter)) {
        aPainter->save();
        aPainter->setClipRect(zone, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(aControle, aOption, aPainter, aWidget);
        aPainter->restore();
        return;
    }
    const qreal ratio = aPainter->device()->devicePixelRatio();
    for (int haut = 0; haut < zone.height(); haut += LIGNES_BANDE) {
        const QRect bande(0, haut, zone.width(), std::min(LIGNES_BANDE, zone.height() - haut));
        QImage image(bande.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            peintre.setRenderHints(aPainter->renderHints());
            peintre.setFont(aPainter->font());
            peintre.translate(0, -haut);
            QProxyStyle::drawComplexControl(aControle, aOption, &peintre, aWidget);
        }
        aPainter->drawImage(bande.topLeft(), image);
    }
}

void peintSurPlace(QAbstractScrollArea &aZone)
{
    // One for the run, on the application's style; the application owns it.
    static QPointer<TStylePeintureSurPlace> style;
    if (!style) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        if (!base)
            return;
        style = new TStylePeintureSurPlace(base);
        style->setParent(qApp);
    }
    aZone.verticalScrollBar()->setStyle(style);
    aZone.horizontalScrollBar()->setStyle(style);
    for (QHeaderView *entete : aZone.findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly))
        entete->setStyle(style);
}

} // namespace thrx::widgets
