/*
 * Paints labels, a framed limit value and a crosshair over a Qt chart. The fixe... methods store
 * what to show and ask for a repaint; drawForeground() then converts the stored values to
 * positions through their series, so the overlay follows a resize. Mouse moves only update the
 * index of the hovered point, which the painting reads. The series are borrowed pointers: they
 * must stay alive while set here.
 */
#include "src/forms/GraphiqueDetailActivite.h"

#include <QAbstractSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace thrx {

namespace {

// A label with its frame: its fill, text colour and frame width.
void dessineEtiquette(QPainter &aPeintre, const QRectF &aCadre, const QString &aTexte, const QColor &aFond,
                      const QColor &aFonte, const QColor &aContour, int aEpaisseur)
{
    // Qt draws a pen of width 0 as a line one pixel wide, so 0 still leaves an outline.
    aPeintre.setPen(QPen(aContour, std::max(0, aEpaisseur)));
    aPeintre.setBrush(aFond);
    aPeintre.drawRect(aCadre);
    aPeintre.setPen(aFonte);
    aPeintre.drawText(aCadre, Qt::AlignCenter, aTexte);
}

} // namespace

QRectF cadreDansLaZone(const QRectF &aCadre, const QRectF &aZone)
{
    // Tested first because std::clamp needs its lower bound not to exceed the upper one. Example:
    // in a zone from 0 to 100, a frame 20 wide at 90 is clamped to between 0 and 80, so it moves
    // to 80.
    if (aCadre.width() > aZone.width() || aCadre.height() > aZone.height())
        return {};
    QRectF c = aCadre;
    c.moveLeft(std::clamp(c.left(), aZone.left(), aZone.right() - c.width()));
    c.moveTop(std::clamp(c.top(), aZone.top(), aZone.bottom() - c.height()));
    return c;
}

TGraphiqueDetailActivite::TGraphiqueDetailActivite(QWidget *aParent) : QChartView(aParent)
{
    setMouseTracking(true);
    // Mouse events of a scroll area arrive at its viewport; without tracking there, moves would be
    // reported only with a button held down.
    viewport()->setMouseTracking(true);
}

void TGraphiqueDetailActivite::fixeEtiquettes(std::vector<TEtiquetteGraphique> aEtiquettes, QAbstractSeries *aSerie)
{
    FEtiquettes = std::move(aEtiquettes);
    FSerieEtiquettes = aSerie;
    viewport()->update();
}

void TGraphiqueDetailActivite::fixeAnnotation(const TEtiquetteGraphique &aAnnotation, QAbstractSeries *aSerie)
{
    FAnnotation = aAnnotation;
    FSerieAnnotation = aSerie;
    viewport()->update();
}

void TGraphiqueDetailActivite::fixeCrosshair(const TReglagesCrosshair &aReglages, std::vector<TPointCrosshair> aPoints,
                                             QAbstractSeries *aSerie)
{
    FCrosshair = aReglages;
    FPointsCrosshair = std::move(aPoints);
    FSerieCrosshair = aSerie;
    // The old index may lie past the end of the new list, and drawForeground() uses it without a
    // bounds check.
    FPointSurvole = -1;
    viewport()->update();
}

int TGraphiqueDetailActivite::pointPourPosition(const QPointF &aScene) const
{
    if (chart() == nullptr || FSerieCrosshair == nullptr || FPointsCrosshair.empty() ||
        !chart()->plotArea().contains(aScene))
        return -1;
    // The nearest category: bars stand on whole values.
    const double x = chart()->mapToValue(aScene, FSerieCrosshair).x();
    // The rounded value serves directly as an index, so point i must belong to category i. With
    // five points, 2.4 gives 2 and -0.4 gives 0, while 4.6 rounds to 5 and gives -1.
    const long i = std::lround(x);
    return i < 0 || i >= static_cast<long>(FPointsCrosshair.size()) ? -1 : static_cast<int>(i);
}

void TGraphiqueDetailActivite::mouseMoveEvent(QMouseEvent *aEvenement)
{
    QChartView::mouseMoveEvent(aEvenement);
    const int avant = FPointSurvole;
    FPointSurvole = FCrosshair.actif ? pointPourPosition(mapToScene(aEvenement->position().toPoint())) : -1;
    // Moving within one category changes nothing on screen, so no repaint is asked for.
    if (FPointSurvole != avant)
        viewport()->update();
}

void TGraphiqueDetailActivite::leaveEvent(QEvent *aEvenement)
{
    QChartView::leaveEvent(aEvenement);
    if (FPointSurvole >= 0) {
        FPointSurvole = -1;
        viewport()->update();
    }
}

// Computes the labels' frames afresh from the current plot area. Both drawForeground() and
// cadresEtiquettes() use it, so the frames reported are those painted.
std::vector<TGraphiqueDetailActivite::TEtiquettePlacee> TGraphiqueDetailActivite::etiquettesPlacees() const
{
    std::vector<TEtiquettePlacee> placees;
    QChart *graphique = chart();
    if (graphique == nullptr)
        return placees;
    const QRectF zone = graphique->plotArea();
    const QFontMetricsF fm(viewport()->font());
    // Above its point, kept inside the plot area (each point is a category of the axis, so
    // inside it across).
    const auto place = [&](const TEtiquetteGraphique &aEtiquette, QAbstractSeries *aSerie, const QString &aTexte,
                           bool aEncadree) {
        const QPointF p = graphique->mapToPosition(QPointF(aEtiquette.x, aEtiquette.y), aSerie);
        const double l = fm.horizontalAdvance(aTexte) + 4;
        // Both kinds end 2 above the point, but the framed one starts at it while the plain one is
        // centred on it. For a point at (100, 50), a text height of 14 and l = 30, the plain frame
        // spans 85 to 115 from top 34, and the framed one 100 to 130 from top 32.
        const QRectF voulu = aEncadree ? QRectF(p.x(), p.y() - fm.height() - 4, l, fm.height() + 2)
                                       : QRectF(p.x() - l / 2, p.y() - fm.height() - 2, l, fm.height());
        const QRectF cadre = cadreDansLaZone(voulu, zone);
        // cadreDansLaZone() returns an empty rectangle for a label that does not fit; that label
        // is left out.
        if (!cadre.isEmpty())
            placees.push_back({cadre, aTexte, aEncadree});
    };
    if (FSerieEtiquettes != nullptr)
        for (const TEtiquetteGraphique &e : FEtiquettes)
            if (!e.texte.isEmpty())
                place(e, FSerieEtiquettes, e.texte, false);
    // Placed last, so it is painted over the percentages where they overlap.
    if (FSerieAnnotation != nullptr && !FAnnotation.texte.isEmpty())
        place(FAnnotation, FSerieAnnotation, QStringLiteral(" %1 ").arg(FAnnotation.texte), true);
    return placees;
}

std::vector<QRectF> TGraphiqueDetailActivite::cadresEtiquettes() const
{
    std::vector<QRectF> cadres;
    for (const TEtiquettePlacee &e : etiquettesPlacees())
        cadres.push_back(e.cadre);
    return cadres;
}

void TGraphiqueDetailActivite::drawForeground(QPainter *aPeintre, const QRectF &aRect)
{
    QChartView::drawForeground(aPeintre, aRect);
    QChart *graphique = chart();
    if (graphique == nullptr)
        return;
    aPeintre->save();
    // etiquettesPlacees() measured the texts with this font; another one could overflow the
    // frames.
    aPeintre->setFont(viewport()->font());
    const QRectF zone = graphique->plotArea();
    const QFontMetricsF fm(aPeintre->font());
    for (const TEtiquettePlacee &e : etiquettesPlacees()) {
        if (e.encadree) {
            dessineEtiquette(*aPeintre, e.cadre, e.texte, Qt::white, Qt::black, Qt::darkGray, 1);
            continue;
        }
        aPeintre->setPen(graphique->titleBrush().color());
        aPeintre->drawText(e.cadre, Qt::AlignCenter, e.texte);
    }
    if (FCrosshair.actif && FPointSurvole >= 0 && FSerieCrosshair != nullptr) {
        // The index is valid here: pointPourPosition() checks it against the list, and
        // fixeCrosshair() resets it when the list changes.
        const TPointCrosshair &c = FPointsCrosshair[size_t(FPointSurvole)];
        const QPointF p = graphique->mapToPosition(QPointF(c.x, c.y), FSerieCrosshair);
        aPeintre->setPen(QPen(FCrosshair.ligneVerticale, std::max(1, FCrosshair.epaisseurVerticale)));
        aPeintre->drawLine(QPointF(p.x(), zone.top()), QPointF(p.x(), zone.bottom()));
        aPeintre->setPen(QPen(FCrosshair.ligneHorizontale, std::max(1, FCrosshair.epaisseurHorizontale)));
        aPeintre->drawLine(QPointF(zone.left(), p.y()), QPointF(zone.right(), p.y()));
        if (!c.texteX.isEmpty()) {
            const double l = fm.horizontalAdvance(c.texteX) + 4;
            // The inner max keeps the bounds in order when the label is wider than the plot area:
            // for a zone from 50 to 90 and l = 60, the upper bound becomes 50 instead of 30, and
            // the label starts at the left edge.
            const double gauche = std::clamp(p.x() - l / 2, zone.left(), std::max(zone.left(), zone.right() - l));
            dessineEtiquette(*aPeintre, QRectF(gauche, zone.bottom() + 2, l, fm.height() + 4), c.texteX,
                             FCrosshair.fondX, FCrosshair.fonteX, FCrosshair.fondX, FCrosshair.epaisseurContourX);
        }
        if (!c.texteY.isEmpty()) {
            const double l = fm.horizontalAdvance(c.texteY) + 4;
            // Lies outside the plot area, to its left, and is centred vertically on the horizontal
            // line.
            dessineEtiquette(*aPeintre, QRectF(zone.left() - l - 2, p.y() - fm.height() / 2 - 2, l, fm.height() + 4),
                             c.texteY, FCrosshair.fondY, FCrosshair.fonteY, FCrosshair.contourY,
                             FCrosshair.epaisseurContourY);
        }
    }
    aPeintre->restore();
}

} // namespace thrx
