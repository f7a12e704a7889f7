#pragma once
// A scrolling view of a workbook's pages as TRenduClasseur paints them, at a zoom
// (1: the printed size at 96 dots per inch). Pages are stacked from top to bottom.
#include <QScrollArea>
#include <vector>

namespace zk {

class TRenduClasseur;

class TPrevisualiseurClasseur : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int ECART_PAGES = 12; // pixels around and between pages

    explicit TPrevisualiseurClasseur(QWidget *aParent = nullptr);

    // Not owned; nullptr shows nothing.
    void setRendu(const TRenduClasseur *aRendu);
    const TRenduClasseur *rendu() const { return FRendu; }

    // The zoom buttons' steps: +/- PAS_ZOOM while within ZOOM_MIN..ZOOM_MAX.
    static constexpr double ZOOM_MIN = 0.5;
    static constexpr double ZOOM_MAX = 1.5;
    static constexpr double PAS_ZOOM = 0.1;

    double zoom() const { return FZoom; }
    void setZoom(double aZoom);
    void zoomPlus();
    void zoomMoins();
    bool zoomPlusPossible() const;
    bool zoomMoinsPossible() const;
    // The widest page fills the view's width, or the tallest its height.
    void zoomLargeur();
    void zoomHauteur();

signals:
    void zoomChange(double aZoom);

private:
    class TPages;
    void miseAJour();

    const TRenduClasseur *FRendu = nullptr;
    double FZoom = 1.0;
    TPages *FPages;
};

} // namespace zk
