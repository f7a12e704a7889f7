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

    double zoom() const { return FZoom; }
    void setZoom(double aZoom);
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
