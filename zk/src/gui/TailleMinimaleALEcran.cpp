/*
 * Keeps a window's minimum size within what its screen can show. A helper object, child of the
 * window, filters its events and computes the bound again when it is shown, moved or changes
 * screen. It starts from the wanted size each time, so a larger screen gives back what a smaller
 * one took.
 */
#include "zk/src/gui/TailleMinimaleALEcran.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace zk {

namespace {

// Follows the window's screen and frame; a child of the window, it goes with it.
class TBorneTailleMinimale : public QObject
{
public:
    TBorneTailleMinimale(QWidget &aFenetre, QSize aVoulue) : QObject(&aFenetre), FFenetre(aFenetre), FVoulue(aVoulue)
    {
        aFenetre.installEventFilter(this);
        applique();
    }

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        switch (aEvenement->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::ScreenChangeInternal:
            if (aObjet == &FFenetre)
                applique();
            break;
        default:
            break;
        }
        // The events are observed, not consumed.
        return false;
    }

private:
    void applique()
    {
        const QScreen *ecran = FFenetre.screen() != nullptr ? FFenetre.screen() : QGuiApplication::primaryScreen();
        if (ecran == nullptr)
            return;
        const QSize minimum = tailleMinimaleSurEcran(FVoulue, ecran->availableGeometry().size(),
                                                     FFenetre.frameGeometry().size() - FFenetre.size());
        if (FFenetre.minimumSize() != minimum)
            FFenetre.setMinimumSize(minimum);
    }

    QWidget &FFenetre;
    const QSize FVoulue;
};

} // namespace

QSize tailleMinimaleSurEcran(QSize aVoulue, QSize aZone, QSize aCadre)
{
    const QSize utile = tailleUtileFenetre(aZone);
    // The larger of the real frame and the reserve left by tailleUtileFenetre counts, in each
    // direction. With a zone of 1280 x 720, a reserve of 20 x 40 and a frame of 2 x 50, a wanted
    // 1000 x 800 becomes 1000 x 670.
    const QSize cadre = aCadre.expandedTo(aZone - utile);
    return aVoulue.boundedTo(aZone - cadre).expandedTo(QSize(1, 1));
}

void borneTailleMinimaleALEcran(QWidget &aFenetre, QSize aVoulue)
{
    new TBorneTailleMinimale(aFenetre, aVoulue);
}

} // namespace zk
