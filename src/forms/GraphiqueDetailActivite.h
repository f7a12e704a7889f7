#pragma once
// The chart view of screen 15: Qt Charts draws the bars, the limit line and the axes;
// this view paints over them what Qt Charts has no means for: a percentage label per bar
// (some left out), the limit's value at its second point, and the crosshair that follows
// the pointer with its two labels.
#include <QChartView>
#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

namespace thrx {

struct TEtiquetteGraphique
{
    double x = 0; // category index
    double y = 0; // in the Y axis' unit
    QString texte;
};

struct TReglagesCrosshair
{
    bool actif = false;
    QColor ligneHorizontale = Qt::darkGray;
    QColor ligneVerticale = Qt::darkGray;
    QColor fondX = QColor(0x33, 0x33, 0x33);
    QColor fonteX = Qt::white;
    QColor contourX = QColor(0x33, 0x33, 0x33);
    QColor fondY = QColor(0x33, 0x33, 0x33);
    QColor fonteY = Qt::white;
    QColor contourY = QColor(0x33, 0x33, 0x33);
    int epaisseurHorizontale = 1;
    int epaisseurVerticale = 1;
    int epaisseurContourX = 1;
    int epaisseurContourY = 1;
};

// One point the crosshair can stop on: its position and its two label texts.
struct TPointCrosshair
{
    double x = 0;
    double y = 0;
    QString texteX;
    QString texteY;
};

// aCadre moved into aZone where it passes an edge; an empty rectangle when aZone cannot hold it.
QRectF cadreDansLaZone(const QRectF &aCadre, const QRectF &aZone);

class TGraphiqueDetailActivite : public QChartView
{
    Q_OBJECT
public:
    explicit TGraphiqueDetailActivite(QWidget *aParent = nullptr);

    // Positions are mapped through aSerie (the bars), each x one of its axis' categories;
    // labels above their bars.
    void fixeEtiquettes(std::vector<TEtiquetteGraphique> aEtiquettes, QAbstractSeries *aSerie);
    // The limit's value written at one point of its line (within its axis' range); empty text:
    // none.
    void fixeAnnotation(const TEtiquetteGraphique &aAnnotation, QAbstractSeries *aSerie);
    void fixeCrosshair(const TReglagesCrosshair &aReglages, std::vector<TPointCrosshair> aPoints,
                       QAbstractSeries *aSerie);

    const std::vector<TEtiquetteGraphique> &etiquettes() const { return FEtiquettes; }
    // Where each label is drawn, in the chart's coordinates, inside its plot area: the
    // percentages (those shown), then the limit's value; none where the plot area cannot hold it.
    std::vector<QRectF> cadresEtiquettes() const;
    const TEtiquetteGraphique &annotation() const { return FAnnotation; }
    // The point under the crosshair, -1 when none.
    int pointSurvole() const { return FPointSurvole; }
    // The crosshair's point for a position of the scene, -1 outside the plot area.
    int pointPourPosition(const QPointF &aScene) const;

protected:
    void drawForeground(QPainter *aPeintre, const QRectF &aRect) override;
    void mouseMoveEvent(QMouseEvent *aEvenement) override;
    void leaveEvent(QEvent *aEvenement) override;

private:
    struct TEtiquettePlacee
    {
        QRectF cadre;
        QString texte;
        bool encadree; // the limit's value, in its frame
    };
    std::vector<TEtiquettePlacee> etiquettesPlacees() const;

    std::vector<TEtiquetteGraphique> FEtiquettes;
    QAbstractSeries *FSerieEtiquettes = nullptr;
    TEtiquetteGraphique FAnnotation;
    QAbstractSeries *FSerieAnnotation = nullptr;
    TReglagesCrosshair FCrosshair;
    std::vector<TPointCrosshair> FPointsCrosshair;
    QAbstractSeries *FSerieCrosshair = nullptr;
    int FPointSurvole = -1;
};

} // namespace thrx
