#include "src/forms/GraphiqueDetailActivite.h"

#include <QAbstractSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace thrx {

namespace {

// A label with its frame: its fill, text colour and frame width.
void dessineEtiquette(QPainter &aPeintre, const QRectF &aCadre, const QString &aTexte, const QColor &aFond,
                      const QColor &aFonte, const QColor &aContour, int aEpaisseur)
{
    aPeintre.setPen(QPen(aContour, std::max(0, aEpaisseur)));
    aPeintre.setBrush(aFond);
    aPeintre.drawRect(aCadre);
    aPeintre.setPen(aFonte);
    aPeintre.drawText(aCadre, Qt::AlignCenter, aTexte);
}

} // namespace

TGraphiqueDetailActivite::TGraphiqueDetailActivite(QWidget *aParent) : QChartView(aParent)
{
    setMouseTracking(true);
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
    const long i = std::lround(x);
    return i < 0 || i >= static_cast<long>(FPointsCrosshair.size()) ? -1 : static_cast<int>(i);
}

void TGraphiqueDetailActivite::mouseMoveEvent(QMouseEvent *aEvenement)
{
    QChartView::mouseMoveEvent(aEvenement);
    const int avant = FPointSurvole;
    FPointSurvole = FCrosshair.actif ? pointPourPosition(mapToScene(aEvenement->position().toPoint())) : -1;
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

void TGraphiqueDetailActivite::drawForeground(QPainter *aPeintre, const QRectF &aRect)
{
    QChartView::drawForeground(aPeintre, aRect);
    QChart *graphique = chart();
    if (graphique == nullptr)
        return;
    aPeintre->save();
    const QRectF zone = graphique->plotArea();
    const QFontMetricsF fm(aPeintre->font());
    if (FSerieEtiquettes != nullptr)
        for (const TEtiquetteGraphique &e : FEtiquettes) {
            if (e.texte.isEmpty())
                continue;
            const QPointF p = graphique->mapToPosition(QPointF(e.x, e.y), FSerieEtiquettes);
            const double l = fm.horizontalAdvance(e.texte) + 4;
            aPeintre->setPen(graphique->titleBrush().color());
            aPeintre->drawText(QRectF(p.x() - l / 2, p.y() - fm.height() - 2, l, fm.height()), Qt::AlignCenter,
                               e.texte);
        }
    if (FSerieAnnotation != nullptr && !FAnnotation.texte.isEmpty()) {
        const QPointF p = graphique->mapToPosition(QPointF(FAnnotation.x, FAnnotation.y), FSerieAnnotation);
        const QString t = QStringLiteral(" %1 ").arg(FAnnotation.texte);
        const QRectF cadre(p.x(), p.y() - fm.height() - 4, fm.horizontalAdvance(t) + 4, fm.height() + 2);
        dessineEtiquette(*aPeintre, cadre, t, Qt::white, Qt::black, Qt::darkGray, 1);
    }
    if (FCrosshair.actif && FPointSurvole >= 0 && FSerieCrosshair != nullptr) {
        const TPointCrosshair &c = FPointsCrosshair[size_t(FPointSurvole)];
        const QPointF p = graphique->mapToPosition(QPointF(c.x, c.y), FSerieCrosshair);
        aPeintre->setPen(QPen(FCrosshair.ligneVerticale, std::max(1, FCrosshair.epaisseurVerticale)));
        aPeintre->drawLine(QPointF(p.x(), zone.top()), QPointF(p.x(), zone.bottom()));
        aPeintre->setPen(QPen(FCrosshair.ligneHorizontale, std::max(1, FCrosshair.epaisseurHorizontale)));
        aPeintre->drawLine(QPointF(zone.left(), p.y()), QPointF(zone.right(), p.y()));
        if (!c.texteX.isEmpty()) {
            const double l = fm.horizontalAdvance(c.texteX) + 4;
            const double gauche = std::clamp(p.x() - l / 2, zone.left(), std::max(zone.left(), zone.right() - l));
            dessineEtiquette(*aPeintre, QRectF(gauche, zone.bottom() + 2, l, fm.height() + 4), c.texteX,
                             FCrosshair.fondX, FCrosshair.fonteX, FCrosshair.fondX, FCrosshair.epaisseurContourX);
        }
        if (!c.texteY.isEmpty()) {
            const double l = fm.horizontalAdvance(c.texteY) + 4;
            dessineEtiquette(*aPeintre, QRectF(zone.left() - l - 2, p.y() - fm.height() / 2 - 2, l, fm.height() + 4),
                             c.texteY, FCrosshair.fondY, FCrosshair.fonteY, FCrosshair.contourY,
                             FCrosshair.epaisseurContourY);
        }
    }
    aPeintre->restore();
}

} // namespace thrx
