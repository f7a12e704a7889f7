#include "src/widgets/BarreOnglets.h"

#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>

namespace thrx::widgets {

namespace {

bool estVerticale(QTabBar::Shape aForme)
{
    switch (aForme) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast:
        return true;
    default:
        return false;
    }
}

// The shape of a tab on top, drawn the same way (rounded or triangular).
QTabBar::Shape formeHorizontale(QTabBar::Shape aForme)
{
    return aForme == QTabBar::TriangularWest || aForme == QTabBar::TriangularEast ? QTabBar::TriangularNorth
                                                                                  : QTabBar::RoundedNorth;
}

} // namespace

TBarreOnglets::TBarreOnglets(QWidget *aParent) : QTabBar(aParent)
{
    // A caption shortened to fit a sideways tab would be cut for nothing: the tab is as wide
    // as its caption.
    setElideMode(Qt::ElideNone);
}

bool TBarreOnglets::verticale() const
{
    return estVerticale(shape());
}

void TBarreOnglets::fixeForme(QTabBar::Shape aForme)
{
    setShape(aForme);
    if (estVerticale(aForme))
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QSize TBarreOnglets::tabSizeHint(int aIndex) const
{
    // Qt measures a sideways tab as a tab on top turned a quarter: turned back, it holds a
    // level caption.
    QSize taille = QTabBar::tabSizeHint(aIndex);
    if (verticale())
        taille.transpose();
    return taille;
}

void TBarreOnglets::paintEvent(QPaintEvent *aEvent)
{
    if (!verticale()) {
        QTabBar::paintEvent(aEvent);
        return;
    }
    QStylePainter peintre(this);
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = shape();
    base.documentMode = documentMode();
    QStyleOptionTab chevauchement;
    chevauchement.shape = shape();
    const int recouvrement = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &chevauchement, this);
    // The base runs along the side that faces the pages.
    const bool aGauche = shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest;
    if (recouvrement > 0)
        base.rect =
            aGauche ? QRect(width() - recouvrement, 0, recouvrement, height()) : QRect(0, 0, recouvrement, height());
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            base.tabBarRect |= tabRect(i);
    base.selectedTabRect = tabRect(currentIndex());
    if (drawBase())
        peintre.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    // The current tab last, over its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            peintOnglet(peintre, i);
    if (currentIndex() >= 0)
        peintOnglet(peintre, currentIndex());
}

void TBarreOnglets::peintOnglet(QPainter &aPeintre, int aIndex) const
{
    if (!isTabVisible(aIndex))
        return;
    QStyleOptionTab option;
    initStyleOption(&option, aIndex);
    if (!option.rect.intersects(rect()))
        return;
    if (!(option.state & QStyle::State_Enabled))
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &aPeintre, this);
    QStyleOptionTab libelle = option;
    libelle.shape = formeHorizontale(shape());
    style()->drawControl(QStyle::CE_TabBarTabLabel, &libelle, &aPeintre, this);
}

} // namespace thrx::widgets
