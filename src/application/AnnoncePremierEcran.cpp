/*
 * Writes one line on standard output naming the windows on screen, once a first real window has
 * been shown. The watch is an event filter on the application object, so it meets the Show events
 * of the program's widgets; the first one that counts takes the filter off and puts the writing
 * off until the event loop turns again. The application object must exist before the watch is
 * installed.
 */
#include "src/application/AnnoncePremierEcran.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace thrx {

namespace {

bool estFenetre(const QWidget &aWidget)
{
    // To Qt, tooltips and popups such as menus are windows too; neither may pass for the first
    // screen.
    return aWidget.isWindow() && aWidget.windowType() != Qt::ToolTip && aWidget.windowType() != Qt::Popup;
}

// <objectName> « <titre> » (<panneaux visibles>)
QString decritFenetre(const QWidget &aFenetre)
{
    QStringList panneaux;
    // The search goes down the whole tree, and isVisible is false for a panel whose parent is
    // hidden.
    for (const QWidget *enfant : aFenetre.findChildren<QWidget *>())
        if (enfant->objectName().startsWith(QLatin1String("pnl")) && enfant->isVisible())
            panneaux << enfant->objectName();
    std::sort(panneaux.begin(), panneaux.end());
    return QStringLiteral("%1 «\u00A0%2\u00A0» (%3)")
        .arg(aFenetre.objectName(), aFenetre.windowTitle(), panneaux.join(QStringLiteral(", ")));
}

// Watches every Show event until the first top-level window, then removes itself and, once the
// event loop is back (a box shown at once is then on screen too), describes what is shown.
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
        if (!widget || !estFenetre(*widget))
            return false;
        // Removed before the timer fires: a second window shown meanwhile would otherwise queue a
        // second line.
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            annonce();
            deleteLater();
        });
        return false;
    }

private:
    static void annonce()
    {
        QStringList fenetres;
        for (const QWidget *fenetre : QApplication::topLevelWidgets())
            if (estFenetre(*fenetre) && fenetre->isVisible())
                fenetres << decritFenetre(*fenetre);
        const QString ligne =
            QStringLiteral("Horaxis : premier écran affiché : %1\n").arg(fenetres.join(QStringLiteral(" ; ")));
        std::fputs(ligne.toUtf8().constData(), stdout);
        // Standard output sent to a pipe is buffered, so without the flush a waiting script would
        // not see the line yet.
        std::fflush(stdout);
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
