#include "zk/src/gui/MenusALEcran.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace zk {

namespace {

// The application's style, whose menus scroll rather than add columns.
class TStyleMenuDefilant final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint aIndication, const QStyleOption *aOption, const QWidget *aWidget,
                  QStyleHintReturn *aRetour) const override
    {
        if (aIndication == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(aIndication, aOption, aWidget, aRetour);
    }
};

class TMenusALEcran : public QObject
{
public:
    explicit TMenusALEcran(QObject *aParent) : QObject(aParent)
    {
        // A style of its own under it, the application's kept as it is.
        if (QStyle *base = QStyleFactory::create(QApplication::style()->name())) {
            FStyle = new TStyleMenuDefilant(base);
            FStyle->setParent(this);
        }
    }

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        // Before its first showing: the menu lays its items out with the style it has then.
        if (aEvenement->type() != QEvent::Polish || FStyle == nullptr)
            return false;
        auto *menu = qobject_cast<QMenu *>(aObjet);
        // A menu given a style of its own keeps it.
        if (menu != nullptr && menu->style() == QApplication::style())
            menu->setStyle(FStyle);
        return false;
    }

private:
    QStyle *FStyle = nullptr;
};

} // namespace

void installeMenusALEcran()
{
    static QPointer<TMenusALEcran> filtre;
    if (filtre || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    filtre = new TMenusALEcran(qApp);
    qApp->installEventFilter(filtre);
}

} // namespace zk
