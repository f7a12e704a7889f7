/*
 * Lays out and paints a tab bar whose captions stay level when it stands down a side. The shape
 * alone decides: a bar on top or at the bottom goes through QTabBar's own measuring and painting,
 * while a side bar measures each tab as if it were on top, then paints the base, the other tabs
 * and the current tab itself. Measuring and painting must break the caption and choose the label's
 * shape the same way, or the text would not fit its tab.
 */
#include "src/widgets/BarreOnglets.h"

#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>

#include <algorithm>
#include <cstdlib>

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
    // The fixed direction is the bar's thickness: the width down a side, the height otherwise.
    if (estVerticale(aForme))
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QString TBarreOnglets::libelleSurLeCote(const QString &aLibelle)
{
    const qsizetype milieu = aLibelle.size() / 2;
    qsizetype coupure = -1;
    // Keeps the space closest to the middle, and the earlier one on a tie. "ab cd ef" has its
    // middle at 4 and spaces at 2 and 5, so it breaks at 5; "ab c d" has spaces at 2 and 4, both
    // one away from 3, and breaks at 2. A caption without a space stays on one line.
    for (qsizetype i = 0; i < aLibelle.size(); ++i)
        if (aLibelle.at(i) == u' ' && (coupure < 0 || std::abs(i - milieu) < std::abs(coupure - milieu)))
            coupure = i;
    if (coupure < 0)
        return aLibelle;
    QString libelle = aLibelle;
    libelle[coupure] = u'\n';
    return libelle;
}

QSize TBarreOnglets::tabSizeHint(int aIndex) const
{
    if (!verticale())
        return QTabBar::tabSizeHint(aIndex);
    // Measured as Qt measures a tab on top, with the caption on its two lines.
    QStyleOptionTab option;
    option.initFrom(this);
    // With the real side shape the style could measure a tab for a turned caption; the shape on
    // top asks for level text.
    option.shape = formeHorizontale(shape());
    option.documentMode = documentMode();
    option.text = libelleSurLeCote(tabText(aIndex));
    option.icon = tabIcon(aIndex);
    option.iconSize = iconSize();
    const QSize icone = option.icon.isNull() ? QSize(0, 0) : iconSize();
    const QSize texte = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    const int marges = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int margesHautBas = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    // Icon and text stand side by side, so widths add up and the taller one sets the height: a 60
    // by 34 text, a 16 by 16 icon and margins of 24 and 8 give 100 by 42.
    const QSize contenu(texte.width() + icone.width() + marges,
                        std::max(texte.height(), icone.height()) + margesHautBas);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contenu, this);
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
    // A bar on the west side has its pages to its right, so the base is a strip on its right edge;
    // on the east side it is on the left edge. Without an overlap the rectangle set by initFrom(),
    // the whole bar, stays.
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
    // currentIndex() is -1 when the bar has no tab.
    if (currentIndex() >= 0)
        peintOnglet(peintre, currentIndex());
}

void TBarreOnglets::peintOnglet(QPainter &aPeintre, int aIndex) const
{
    if (!isTabVisible(aIndex))
        return;
    QStyleOptionTab option;
    initStyleOption(&option, aIndex);
    // Tabs scrolled out of the bar are not drawn.
    if (!option.rect.intersects(rect()))
        return;
    if (!(option.state & QStyle::State_Enabled))
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &aPeintre, this);
    // The frame above needs the real side shape to open towards the pages; only this copy, used
    // for the label, takes the shape on top, which keeps the style from turning the text.
    QStyleOptionTab libelle = option;
    libelle.shape = formeHorizontale(shape());
    libelle.text = libelleSurLeCote(option.text);
    style()->drawControl(QStyle::CE_TabBarTabLabel, &libelle, &aPeintre, this);
}

} // namespace thrx::widgets
