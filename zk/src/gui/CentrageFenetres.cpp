#include "zk/src/gui/CentrageFenetres.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace zk {

namespace {

bool estAffichee(const QWidget *aFenetre)
{
    return aFenetre != nullptr && aFenetre->isVisible() && !aFenetre->isMinimized();
}

// The window the box is centred on: the one it belongs to, else the main window; null when
// neither is on screen.
const QWidget *fenetreDeReference(const QWidget *aFenetre)
{
    if (const QWidget *parent = aFenetre->parentWidget(); parent != nullptr && estAffichee(parent->window()))
        return parent->window();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != aFenetre && qobject_cast<const QMainWindow *>(w) && estAffichee(w))
            return w;
    return nullptr;
}

QScreen *ecranDe(const QWidget *aFenetre, const QWidget *aReference)
{
    if (aReference != nullptr && aReference->screen() != nullptr)
        return aReference->screen();
    if (const QWidget *parent = aFenetre->parentWidget(); parent != nullptr && parent->window()->screen() != nullptr)
        return parent->window()->screen();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow *>(w) && w->screen() != nullptr)
            return w->screen();
    return aFenetre->screen() != nullptr ? aFenetre->screen() : QGuiApplication::primaryScreen();
}

// The room the window manager's frame takes around the window: known once the window has been
// framed, else taken from the reference window's frame (none offscreen).
QSize margesCadre(const QWidget *aFenetre, const QWidget *aReference)
{
    const QSize propres = aFenetre->frameGeometry().size() - aFenetre->size();
    if (propres != QSize(0, 0) || aReference == nullptr)
        return propres;
    return aReference->frameGeometry().size() - aReference->size();
}

class TCentrageFenetres : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        if ((type != QEvent::Show && type != QEvent::Resize && type != QEvent::ShowToParent) || !aObjet->isWidgetType())
            return false;
        auto *fenetre = static_cast<QWidget *>(aObjet);
        FEnOuverture.removeAll(nullptr);
        switch (type) {
        case QEvent::Show:
            // A window the system shows again (restored from the task bar) stays where it was.
            if (aEvenement->spontaneous() || !estFenetreACentrer(fenetre))
                return false;
            FEnOuverture.append(fenetre);
            // Larger than its screen (Qt's own file dialog on a small one): fitted first, so
            // that it stays inside the work area whole. A message box sets its size in its own
            // show, and fits its screen then.
            if (!qobject_cast<QMessageBox *>(fenetre) && !tientSurSonEcran(*fenetre))
                ajusteALEcran(fenetre);
            centreFenetre(fenetre);
            break;
        case QEvent::Resize:
            // Its own show event sets its final size (a message box): centred again.
            if (FEnOuverture.contains(fenetre))
                centreFenetre(fenetre);
            break;
        default:
            FEnOuverture.removeAll(fenetre);
            break;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> FEnOuverture;
};

} // namespace

QPoint coinCentre(QSize aCadre, const QRect &aReference, const QRect &aZone)
{
    QRect cadre(QPoint(0, 0), aCadre);
    cadre.moveCenter(aReference.center());
    const int x = std::max(aZone.left(), std::min(cadre.left(), aZone.right() + 1 - cadre.width()));
    const int y = std::max(aZone.top(), std::min(cadre.top(), aZone.bottom() + 1 - cadre.height()));
    return QPoint(x, y);
}

bool estFenetreACentrer(const QWidget *aFenetre)
{
    if (aFenetre == nullptr || !aFenetre->isWindow() || aFenetre->isMaximized() || aFenetre->isFullScreen())
        return false;
    const Qt::WindowType genre = aFenetre->windowType();
    return genre == Qt::Dialog || genre == Qt::Sheet;
}

void centreFenetre(QWidget *aFenetre)
{
    if (aFenetre == nullptr || !aFenetre->isWindow())
        return;
    const QWidget *reference = fenetreDeReference(aFenetre);
    const QScreen *ecran = ecranDe(aFenetre, reference);
    if (ecran == nullptr)
        return;
    const QRect zone = ecran->availableGeometry();
    // What shows of the window: one larger than its screen (a small screen, a window not
    // maximised yet, a placement saved on a larger screen) has its boxes centred on the part she
    // sees, never pushed to an edge of the screen.
    QRect cible = zone;
    if (reference != nullptr) {
        const QRect vue = reference->frameGeometry().intersected(zone);
        if (!vue.isEmpty())
            cible = vue;
    }
    // Moved even to where it stands: a dialog then keeps the place (Qt's own would centre it
    // on a parent not yet shown, in the corner of the screen).
    aFenetre->move(coinCentre(aFenetre->size() + margesCadre(aFenetre, reference), cible, zone));
}

void installeCentrageFenetres()
{
    static QPointer<TCentrageFenetres> centrage;
    if (centrage || qApp == nullptr)
        return;
    centrage = new TCentrageFenetres(qApp);
    qApp->installEventFilter(centrage);
}

} // namespace zk
