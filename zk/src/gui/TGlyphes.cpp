/*
 * Turns a glyph index into a QIcon drawn from its SVG at the size asked. glypheLibrairie resolves
 * the index to a resource name, registers the resource, loads the SVG and hands the renderer to an
 * icon engine, which Qt then calls to paint. Clones of the engine share that one renderer. An
 * index out of range or an SVG that does not load gives a null icon.
 */
#include "zk/src/gui/TGlyphes.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <memory>

// The resource lives in a static library: register it before the first use.
static void initialiseRessourcesZk()
{
    static const bool faite = [] {
        Q_INIT_RESOURCE(zk);
        return true;
    }();
    (void)faite;
}

namespace zk {

namespace {

// Indexed by TGlypheLibrairie, so the order here must follow the enumeration. The number in a name
// is not the index: glZoomIn is 4 and gives "17_ZOOM_IN".
constexpr std::array<const char *, NOMBRE_GLYPHES_LIBRAIRIE> NOMS_GLYPHES = {
    "00_DEBUG",    "01_VALIDER",    "02_ANNULER",      "03_AIDE",         "17_ZOOM_IN",
    "18_ZOOM_OUT", "19_ZOOM_RESET", "20_ZOOM_LARGEUR", "21_ZOOM_HAUTEUR",
};

// Draws an SVG at the size asked; the disabled mode keeps the colours and fades them.
class TMoteurGlyphe : public QIconEngine
{
public:
    explicit TMoteurGlyphe(std::shared_ptr<QSvgRenderer> aRendu) : FRendu(std::move(aRendu)) {}

    void paint(QPainter *aPainter, const QRect &aRect, QIcon::Mode aMode, QIcon::State) override
    {
        if (aMode != QIcon::Disabled) {
            FRendu->render(aPainter, QRectF(aRect));
            return;
        }
        // The SVG renderer sets the painter's opacity itself: draw the glyph apart first.
        const qreal ratio = aPainter->device() ? aPainter->device()->devicePixelRatioF() : 1.0;
        // Sized in device pixels so that the glyph stays sharp: a 24x24 rectangle at ratio 2 gets
        // a 48x48 image, still drawn as 24x24.
        QImage image(aRect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            FRendu->render(&p, QRectF(QPointF(0, 0), QSizeF(aRect.size())));
        }
        aPainter->save();
        // Multiplied by the opacity already set, so a caller's own fading is kept: 75 / 255 is
        // about 0.29 on an opaque painter.
        aPainter->setOpacity(aPainter->opacity() * OPACITE_GLYPHE_DESACTIVE / 255.0);
        aPainter->drawImage(aRect.topLeft(), image);
        aPainter->restore();
    }

    QPixmap pixmap(const QSize &aTaille, QIcon::Mode aMode, QIcon::State aState) override
    {
        QPixmap pm(aTaille);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(&p, QRect(QPoint(0, 0), aTaille), aMode, aState);
        return pm;
    }

    QIconEngine *clone() const override { return new TMoteurGlyphe(FRendu); }

private:
    std::shared_ptr<QSvgRenderer> FRendu;
};

} // namespace

QString nomGlypheLibrairie(int aIndex)
{
    if (aIndex < 0 || aIndex >= NOMBRE_GLYPHES_LIBRAIRIE)
        return QString();
    return QString::fromLatin1(NOMS_GLYPHES[static_cast<std::size_t>(aIndex)]);
}

QIcon glypheLibrairie(int aIndex)
{
    const QString nom = nomGlypheLibrairie(aIndex);
    if (nom.isEmpty())
        return QIcon();
    initialiseRessourcesZk();
    auto rendu = std::make_shared<QSvgRenderer>(QStringLiteral(":/zk/glyphes/%1.svg").arg(nom));
    if (!rendu->isValid())
        return QIcon();
    // The QIcon takes ownership of the engine.
    return QIcon(new TMoteurGlyphe(std::move(rendu)));
}

} // namespace zk
