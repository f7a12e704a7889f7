/*
 * Shows the pages of a rendering in a scroll area, stacked on a grey ground at the current zoom. A
 * new rendering and a new zoom both end in miseAJour, which makes the inner widget drop its
 * images, place the page rectangles again and resize itself. Painting then asks the rendering for
 * a page's image the first time that page comes into view. The rendering is used again while
 * painting, so it has to stay alive until setRendu replaces it.
 */
#include "zk/src/gui/TPrevisualiseurClasseur.h"

#include "zk/src/gui/TRenduClasseur.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace zk {

// The pages, painted on demand at the current zoom; images are kept until the zoom or
// the rendering changes.
class TPrevisualiseurClasseur::TPages : public QWidget
{
public:
    explicit TPages(TPrevisualiseurClasseur *aVue) : QWidget(aVue), FVue(aVue) { setAutoFillBackground(false); }

    void reinitialise()
    {
        FImages.clear();
        FRects.clear();
        const TRenduClasseur *r = FVue->rendu();
        const int n = r ? r->nombrePages() : 0;
        FImages.resize(static_cast<size_t>(n));
        // At zoom 1 an A4 portrait page takes 794 x 1123 pixels: the first page starts at y = 12
        // and the second at 12 + 1123 + 12 = 1147.
        int y = ECART_PAGES;
        int largeur = 0;
        const double facteur = FVue->zoom() * TRenduClasseur::DPI_APERCU / 72.0;
        for (int i = 0; i < n; ++i) {
            const QSizeF t = r->taillePage(i) * facteur;
            const QSize s(static_cast<int>(std::lround(t.width())), static_cast<int>(std::lround(t.height())));
            FRects.emplace_back(QPoint(0, y), s);
            y += s.height() + ECART_PAGES;
            largeur = std::max(largeur, s.width());
        }
        // Centring needs the widest page, known once the loop above has ended.
        for (QRect &rect : FRects)
            rect.moveLeft(ECART_PAGES + (largeur - rect.width()) / 2);
        resize(largeur + 2 * ECART_PAGES, std::max(y, 2 * ECART_PAGES));
        update();
    }

protected:
    void paintEvent(QPaintEvent *aEvenement) override
    {
        QPainter p(this);
        p.fillRect(aEvenement->rect(), QColor(0x80, 0x80, 0x80));
        const TRenduClasseur *r = FVue->rendu();
        for (size_t i = 0; i < FRects.size(); ++i) {
            if (!FRects[i].intersects(aEvenement->rect()))
                continue;
            if (FImages[i].isNull())
                FImages[i] = r->image(static_cast<int>(i), FVue->zoom());
            p.fillRect(FRects[i].translated(3, 3), QColor(0x50, 0x50, 0x50));
            p.drawImage(FRects[i].topLeft(), FImages[i]);
        }
    }

private:
    TPrevisualiseurClasseur *FVue;
    std::vector<QImage> FImages;
    std::vector<QRect> FRects;
};

TPrevisualiseurClasseur::TPrevisualiseurClasseur(QWidget *aParent) : QScrollArea(aParent), FPages(new TPages(this))
{
    setWidget(FPages);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

void TPrevisualiseurClasseur::setRendu(const TRenduClasseur *aRendu)
{
    FRendu = aRendu;
    miseAJour();
}

void TPrevisualiseurClasseur::setZoom(double aZoom)
{
    // Wider than the buttons' range, so that a fit to the view may end below ZOOM_MIN or above
    // ZOOM_MAX.
    FZoom = std::clamp(aZoom, 0.05, 8.0);
    miseAJour();
    emit zoomChange(FZoom);
}

namespace {
// Steps of 0.1 do not add up exactly: five down from 1.0 end slightly above 0.5, and without this
// slack a further step would be offered.
constexpr double EPSILON_ZOOM = 1e-9;
}

bool TPrevisualiseurClasseur::zoomPlusPossible() const
{
    return FZoom < ZOOM_MAX - EPSILON_ZOOM;
}

bool TPrevisualiseurClasseur::zoomMoinsPossible() const
{
    return FZoom > ZOOM_MIN + EPSILON_ZOOM;
}

void TPrevisualiseurClasseur::zoomPlus()
{
    if (zoomPlusPossible())
        setZoom(FZoom + PAS_ZOOM);
}

void TPrevisualiseurClasseur::zoomMoins()
{
    if (zoomMoinsPossible())
        setZoom(FZoom - PAS_ZOOM);
}

void TPrevisualiseurClasseur::zoomLargeur()
{
    if (!FRendu || FRendu->nombrePages() == 0)
        return;
    double largeur = 0;
    for (int i = 0; i < FRendu->nombrePages(); ++i)
        largeur = std::max(largeur, FRendu->taillePage(i).width());
    // The scroll bar's width is set aside even while the bar is hidden, so that its appearing does
    // not push the page out of the view.
    const double place = viewport()->width() - 2 * ECART_PAGES - verticalScrollBar()->sizeHint().width();
    setZoom(place / (largeur * TRenduClasseur::DPI_APERCU / 72.0));
}

void TPrevisualiseurClasseur::zoomHauteur()
{
    if (!FRendu || FRendu->nombrePages() == 0)
        return;
    double hauteur = 0;
    for (int i = 0; i < FRendu->nombrePages(); ++i)
        hauteur = std::max(hauteur, FRendu->taillePage(i).height());
    const double place = viewport()->height() - 2 * ECART_PAGES;
    setZoom(place / (hauteur * TRenduClasseur::DPI_APERCU / 72.0));
}

void TPrevisualiseurClasseur::miseAJour()
{
    FPages->reinitialise();
}

} // namespace zk
