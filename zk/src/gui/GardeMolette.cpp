#include "zk/src/gui/GardeMolette.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace zk {

namespace {

class TGardeMolette : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !aObjet->isWidgetType())
            return false;
        auto *saisie = static_cast<QWidget *>(aObjet);
        if (!estSaisieGardeeDeLaMolette(saisie))
            return false;
        if (type == QEvent::Polish) {
            if (saisie->focusPolicy() == Qt::WheelFocus)
                saisie->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (saisie->focusPolicy() == Qt::WheelFocus) // polished before the guard was installed
            saisie->setFocusPolicy(Qt::StrongFocus);
        if (saisie->hasFocus())
            return false;
        passeALaZoneDefilante(saisie, static_cast<QWheelEvent *>(aEvenement));
        return true;
    }

private:
    // The wheel goes to the nearest scroll area around the input. Sent there rather than left
    // to climb the parents: Qt passes only the system's own wheel events up to the parents.
    static void passeALaZoneDefilante(QWidget *aSaisie, QWheelEvent *aMolette)
    {
        QAbstractScrollArea *zone = nullptr;
        for (QWidget *w = aSaisie->parentWidget(); w != nullptr && zone == nullptr; w = w->parentWidget()) {
            zone = qobject_cast<QAbstractScrollArea *>(w);
            if (w->isWindow())
                break;
        }
        if (zone == nullptr) {
            aMolette->ignore();
            return;
        }
        QWidget *vue = zone->viewport();
        QWheelEvent copie(vue->mapFromGlobal(aMolette->globalPosition()), aMolette->globalPosition(),
                          aMolette->pixelDelta(), aMolette->angleDelta(), aMolette->buttons(), aMolette->modifiers(),
                          aMolette->phase(), aMolette->inverted(), aMolette->source());
        QCoreApplication::sendEvent(vue, &copie);
        aMolette->accept();
    }
};

} // namespace

bool estSaisieGardeeDeLaMolette(const QWidget *aWidget)
{
    if (qobject_cast<const QComboBox *>(aWidget) || qobject_cast<const QAbstractSpinBox *>(aWidget))
        return true;
    // Scroll bars are sliders too, and are there for the wheel.
    return qobject_cast<const QAbstractSlider *>(aWidget) && !qobject_cast<const QScrollBar *>(aWidget);
}

void installeGardeMolette()
{
    static QPointer<TGardeMolette> garde;
    if (garde || qApp == nullptr)
        return;
    garde = new TGardeMolette(qApp);
    qApp->installEventFilter(garde);
}

} // namespace zk
