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
#include <QWindow>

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

// The room the window manager's frame takes on each side of a window, as the system says it now;
// none before it is framed (and none offscreen), nor while the frame read does not surround it.
// Read from its native window, which reads them again after each change the window manager
// reports, not from the widget, which keeps what it read at its last move.
QMargins margesPropres(const QWidget *aFenetre)
{
    const QWindow *natif = aFenetre->windowHandle();
    return margesValides(natif != nullptr ? natif->frameMargins() : QMargins());
}

// The window's frame on the screen.
QRect cadreDe(const QWidget *aFenetre)
{
    return aFenetre->geometry().marginsAdded(margesPropres(aFenetre));
}

// Where a window placed by centreFenetre stands, and the window it was centred on: followed while
// it stays there.
struct TPlace
{
    QPointer<QWidget> fenetre;
    QPointer<const QWidget> reference;
    // The top-left corners of its client area the filter gave it since it showed, the latest
    // last: where the window manager keeps it when it frames it, and what its echoes report.
    QList<QPoint> clients;
    // The frame counted when it was last placed, and whether it was its own.
    QMargins marges;
    bool margesPropres = false;

    // Still where the filter placed it: her moves, or the window manager's own, put it elsewhere.
    bool enPlace() const { return fenetre && clients.contains(fenetre->geometry().topLeft()); }
};

// The most places of one showing remembered: only a few echoes are ever on their way.
constexpr qsizetype PLACES_RETENUES = 16;

QList<TPlace> &places()
{
    static QList<TPlace> liste;
    return liste;
}

// The place of a window, found by the window or its native window.
TPlace *placeDe(const QObject *aFenetre)
{
    for (TPlace &p : places())
        if (p.fenetre && (p.fenetre.data() == aFenetre || p.fenetre->windowHandle() == aFenetre))
            return &p;
    return nullptr;
}

class TCentrageFenetres : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        // A placed window's native window shown framed: placed again with its own frame.
        if (type == QEvent::Expose && aObjet->isWindowType()) {
            revoitCadre(aObjet);
            return false;
        }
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
            // Shown again, it is placed again from its first place.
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
        QList<QPointer<QWidget>> aSuivre;
        for (const TPlace &p : places())
            if ((p.reference == aFenetre || (aChangement == TChangement::taille && p.fenetre == aFenetre)) &&
                p.enPlace() && p.fenetre->isVisible())
                aSuivre.append(p.fenetre);
        for (const QPointer<QWidget> &f : aSuivre)
            centreFenetre(f);
    }

    // The native window aNatif is shown: the window manager framed it. Placed with another frame
    // than its own (the reference's, or one read while the window manager framed it), and where
    // the filter placed it, it is placed again.
    static void revoitCadre(const QObject *aNatif)
    {
        const TPlace *p = placeDe(aNatif);
        if (p == nullptr || !p->fenetre->isVisible() || !p->enPlace())
            return;
        const QMargins propres = margesPropres(p->fenetre);
        if (!propres.isNull() && (!p->margesPropres || propres != p->marges))
            centreFenetre(p->fenetre);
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

QPoint pointDeplacement(QSize aTaille, QMargins aCadre, QPoint aDecalage, const QRect &aReference, const QRect &aZone)
{
    const QPoint coin =
        coinCentre(aTaille + QSize(aCadre.left() + aCadre.right(), aCadre.top() + aCadre.bottom()), aReference, aZone);
    return coin + QPoint(aCadre.left(), aCadre.top()) - aDecalage;
}

QMargins margesValides(QMargins aMarges)
{
    return aMarges.left() >= 0 && aMarges.top() >= 0 && aMarges.right() >= 0 && aMarges.bottom() >= 0 ? aMarges
                                                                                                      : QMargins();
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
        const QRect vue = cadreDe(reference).intersected(zone);
        if (!vue.isEmpty())
            cible = vue;
    }
    // Its own frame once the window manager framed it, else the reference's, as the window
    // manager will frame it alike.
    QMargins cadre = margesPropres(aFenetre);
    const bool propres = !cadre.isNull();
    if (!propres && reference != nullptr)
        cadre = margesPropres(reference);
    // Where QWidget::move puts the client area: the frame Qt counts for the window now, which is
    // none before it is framed, and may be one read while it was framed.
    const QPoint decalage = aFenetre->geometry().topLeft() - aFenetre->pos();
    // At the size the move gives it: an echo of the window manager may have left it one below
    // its minimum (an earlier size, before its text was laid out), which the move puts right.
    const QSize taille = aFenetre->size().boundedTo(aFenetre->maximumSize()).expandedTo(aFenetre->minimumSize());
    // Moved even to where it stands: a dialog then keeps the place (Qt's own would centre it
    // on a parent not yet shown, in the corner of the screen).
    aFenetre->move(pointDeplacement(taille, cadre, decalage, cible, zone));
    // Followed while it stays there.
    QList<TPlace> &liste = places();
    liste.removeIf([](const TPlace &p) { return p.fenetre.isNull(); });
    TPlace *place = placeDe(aFenetre);
    if (place == nullptr) {
        liste.append({aFenetre, reference, {}, {}, false});
        place = &liste.last();
    }
    place->reference = reference;
    place->marges = cadre;
    place->margesPropres = propres;
    place->clients.removeAll(aFenetre->geometry().topLeft());
    place->clients.append(aFenetre->geometry().topLeft());
    if (place->clients.size() > PLACES_RETENUES)
        place->clients.removeFirst();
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
