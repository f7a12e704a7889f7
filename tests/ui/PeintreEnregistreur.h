/*
 * Stands in for a screen or image under a QPainter and keeps a list of what was drawn instead of
 * pixels. The painter asks the device for its engine, sends it state changes, then the shapes; the
 * engine copies the current pen, brush, font size and transform into one trace per shape, in
 * drawing order. Geometry is stored in device coordinates, after the painter's transform. Traces
 * pile up over the device's whole life, since starting another painter doesn't clear them.
 */
#pragma once
// A paint device at 72 dpi (or the one given) that records what a QPainter draws on it
// (rectangles, lines, texts and their pens and brushes), so that drawing routines can be
// checked by geometry rather than by pixels.
#include <QBrush>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <vector>

namespace testsupport {

// Which geometry is filled depends on genre: rect for rectangle and autre, ligne_ for ligne, point
// and chaine for texte; the rest stay at their defaults.
struct TTraceDessin
{
    enum Genre { rectangle, ligne, texte, autre } genre = autre;
    QRectF rect;
    QLineF ligne_;
    QPointF point;
    QString chaine;
    QPen pen;
    QBrush brush;
    // In pixels, and -1 for a font sized in points; pointsPolice is the one to read then.
    int taillePolice = 0;
    double pointsPolice = 0; // a text's font, in points
};

class TMoteurEnregistreur : public QPaintEngine
{
public:
    TMoteurEnregistreur() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Qt flags just what changed since the last call, so unflagged fields must keep their earlier
    // values. Clipping isn't read: a shape is recorded whole even where a clip would hide it.
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & QPaintEngine::DirtyPen)
            FPen = s.pen();
        if (s.state() & QPaintEngine::DirtyBrush)
            FBrush = s.brush();
        if (s.state() & QPaintEngine::DirtyFont)
            FTaille = s.font().pixelSize();
        if (s.state() & QPaintEngine::DirtyTransform)
            FTransformation = s.transform();
    }
    // Under a rotation, mapRect gives the upright box around the turned rectangle. Pen width isn't
    // added.
    void drawRects(const QRectF *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            traces.push_back({TTraceDessin::rectangle, FTransformation.mapRect(r[i]), {}, {}, {}, FPen, FBrush, 0});
    }
    void drawLines(const QLineF *l, int n) override
    {
        for (int i = 0; i < n; ++i)
            traces.push_back({TTraceDessin::ligne, {}, FTransformation.map(l[i]), {}, {}, FPen, FBrush, 0});
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        TTraceDessin trace{TTraceDessin::texte, {}, {}, FTransformation.map(p), t.text(), FPen, FBrush, FTaille};
        trace.pointsPolice = t.font().pointSizeF();
        traces.push_back(trace);
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        traces.push_back({TTraceDessin::autre, FTransformation.mapRect(r), {}, {}, {}, FPen, FBrush, 0});
    }
    void drawPath(const QPainterPath &p) override
    {
        traces.push_back({TTraceDessin::autre, FTransformation.map(p).boundingRect(), {}, {}, {}, FPen, FBrush, 0});
    }
    // The mode is dropped, so an open polyline and a filled polygon leave the same kind of trace:
    // their bounding box.
    void drawPolygon(const QPointF *pts, int n, PolygonDrawMode) override
    {
        QPolygonF poly;
        for (int i = 0; i < n; ++i)
            poly << pts[i];
        traces.push_back({TTraceDessin::autre, FTransformation.map(poly).boundingRect(), {}, {}, {}, FPen, FBrush, 0});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<TTraceDessin> traces;

private:
    QPen FPen;
    QBrush FBrush;
    int FTaille = 0;
    QTransform FTransformation;
};

class TPeintreEnregistreur : public QPaintDevice
{
public:
    // At the screen's dpi, texts are measured and drawn as on the screen.
    explicit TPeintreEnregistreur(QSize aTaille = QSize(2000, 2000), int aDpi = 72) : FTaille(aTaille), FDpi(aDpi) {}
    ~TPeintreEnregistreur() override = default;
    QPaintEngine *paintEngine() const override { return &FMoteur; }
    const std::vector<TTraceDessin> &traces() const { return FMoteur.traces; }
    // Returns copies, which later drawing doesn't affect, unlike the reference from the overload
    // above.
    std::vector<TTraceDessin> traces(TTraceDessin::Genre g) const
    {
        std::vector<TTraceDessin> r;
        for (const auto &t : FMoteur.traces)
            if (t.genre == g)
                r.push_back(t);
        return r;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return FTaille.width();
        case PdmHeight:
            return FTaille.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return FDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmWidthMM:
            // 25.4 mm per inch in integers, rounded down: 2000 * 254 / 720 gives 705 at 72 dpi.
            return FTaille.width() * 254 / (10 * FDpi);
        case PdmHeightMM:
            return FTaille.height() * 254 / (10 * FDpi);
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A ratio of 1 in Qt's fixed-point scale, to agree with PdmDevicePixelRatio.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize FTaille;
    int FDpi;
    // Mutable because paintEngine() is const yet must hand out a writable engine.
    mutable TMoteurEnregistreur FMoteur;
};

} // namespace testsupport
