#include "src/application/AnnoncePremierEcran.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>

namespace thrx {

namespace {

// Watches every Show event until the first top-level window, then removes itself.
class TGuetPremierEcran : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aEvenement->type() != QEvent::Show)
            return false;
        auto *widget = qobject_cast<QWidget *>(aObjet);
        if (!widget || !widget->isWindow() || widget->windowType() == Qt::ToolTip || widget->windowType() == Qt::Popup)
            return false;
        const QString ligne = QStringLiteral("Horaxis : premier écran affiché : %1 « %2 »\n")
                                  .arg(widget->objectName(), widget->windowTitle());
        std::fputs(ligne.toUtf8().constData(), stdout);
        std::fflush(stdout);
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void installeAnnoncePremierEcran()
{
    if (qEnvironmentVariableIsEmpty(VARIABLE_ANNONCE_PREMIER_ECRAN))
        return;
    qApp->installEventFilter(new TGuetPremierEcran(qApp));
}

} // namespace thrx
