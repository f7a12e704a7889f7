#pragma once
// A tab bar that stands on any side of what it switches. Down a side, Qt turns the captions
// a quarter turn, and long captions read sideways and run taller than a laptop's window; here
// they stay level, on two lines so that the bar takes little of the window's width.
#include <QTabBar>

namespace thrx::widgets {

class TBarreOnglets : public QTabBar
{
    Q_OBJECT
public:
    explicit TBarreOnglets(QWidget *aParent = nullptr);

    // The bar's shape for its side (North, South, West, East), and the size policy that
    // keeps it to its thickness along that side.
    void fixeForme(QTabBar::Shape aForme);
    // The tabs run down a side.
    bool verticale() const;
    // A caption as a tab down a side shows it: broken at the space nearest its middle.
    static QString libelleSurLeCote(const QString &aLibelle);

protected:
    QSize tabSizeHint(int aIndex) const override;
    void paintEvent(QPaintEvent *aEvent) override;

private:
    void peintOnglet(QPainter &aPeintre, int aIndex) const;
};

} // namespace thrx::widgets
