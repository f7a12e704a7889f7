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

// The room the window manager's frame takes on each side of a window; none before it is framed
// (and none offscreen).
QMargins margesPropres(const QWidget *aFenetre)
{
    const QRect cadre = aFenetre->frameGeometry();
    const QRect client = aFenetre->geometry();
    return {client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
            cadre.bottom() - client.bottom()};
}

// The window's frame: its own once framed, else the reference window's, as the window manager
// will frame it alike.
QMargins margesCadre(const QWidget *aFenetre, const QWidget *aReference, TCadrePose &aPose)
{
    const QMargins propres = margesPropres(aFenetre);
    aPose = TCadrePose{!propres.isNull()};
    if (!propres.isNull() || aReference == nullptr)
        return propres;
    return margesPropres(aReference);
}

// Where a window placed by centreFenetre stands, and the window it was centred on: followed while
// it stays there.
struct TPlace
{
    QPointer<QWidget> fenetre;
    QPointer<const QWidget> reference;
    // Its client area's top-left corner, where the window manager keeps it when it frames it.
    QPoint client;
};

QList<TPlace> &places()
{
    static QList<TPlace> liste;
    return liste;
}

class TCentrageFenetres : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        if ((type != QEvent::Show && type != QEvent::Resize && type != QEvent::ShowToParent && type != QEvent::Move &&
             type != QEvent::Hide) ||
            !aObjet->isWidgetType())
            return false;
        auto *fenetre = static_cast<QWidget *>(aObjet);
        FEnOuverture.removeAll(nullptr);
        // A box's own moves and hides, and its reference's moves and sizes, are all windows' events.
        if ((type == QEvent::Move || type == QEvent::Hide) && !fenetre->isWindow())
            return false;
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
            // A size the window manager echoes is no new size of the program's.
            else if (!aEvenement->spontaneous())
                suit(fenetre, TChangement::taille);
            else
                suit(fenetre, TChangement::place);
            break;
        case QEvent::Move:
            suit(fenetre, TChangement::place);
            break;
        case QEvent::Hide:
            places().removeIf([fenetre](const TPlace &p) { return p.fenetre == fenetre || p.fenetre.isNull(); });
            break;
        default:
            FEnOuverture.removeAll(fenetre);
            break;
        }
        return false;
    }

    // What the change may move: the windows centred on the one that changed, or that one too
    // when the program changed its size.
    enum class TChangement : bool { place, taille };

    // aFenetre moved or changed size. The windows centred on it that still stand where they were
    // placed follow it, and so does a placed window whose size the program changes there (a
    // message box sizes itself again once shown); one moved since (by her, or by the window
    // manager) stays.
    static void suit(const QWidget *aFenetre, TChangement aChangement)
    {
        if (!aFenetre->isWindow())
            return;
        const QList<TPlace> liste = places();
        for (const TPlace &p : liste)
            if ((p.reference == aFenetre || (aChangement == TChangement::taille && p.fenetre == aFenetre)) &&
                p.fenetre && p.fenetre->isVisible() && p.fenetre->geometry().topLeft() == p.client)
                centreFenetre(p.fenetre);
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

QPoint pointDeplacement(QSize aTaille, QMargins aCadre, TCadrePose aPose, const QRect &aReference, const QRect &aZone)
{
    const QPoint coin =
        coinCentre(aTaille + QSize(aCadre.left() + aCadre.right(), aCadre.top() + aCadre.bottom()), aReference, aZone);
    return aPose == TCadrePose::oui ? coin : coin + QPoint(aCadre.left(), aCadre.top());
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
    TCadrePose pose = TCadrePose::non;
    const QMargins cadre = margesCadre(aFenetre, reference, pose);
    const QPoint point = pointDeplacement(aFenetre->size(), cadre, pose, cible, zone);
    aFenetre->move(point);
    // Followed while it stays there.
    QList<TPlace> &liste = places();
    liste.removeIf([aFenetre](const TPlace &p) { return p.fenetre == aFenetre || p.fenetre.isNull(); });
    if (reference != nullptr)
        liste.append({aFenetre, reference, aFenetre->geometry().topLeft()});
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
