#pragma once
// Answering the modal dialogs and message boxes that a routine under test opens.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Runs aAction on the modal dialog that the next exec() opens, once it is shown.
inline void surProchainDialogue(std::function<void(QWidget *)> aAction)
{
    auto *minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, aAction] {
        if (QWidget *w = QApplication::activeModalWidget(); w && w->isVisible()) {
            minuterie->stop();
            minuterie->deleteLater();
            aAction(w);
        }
    });
    minuterie->start();
}

// Closes the next message box after noting its text in aTexte.
inline void fermeProchainMessage(QString &aTexte)
{
    surProchainDialogue([&aTexte](QWidget *w) {
        auto *m = qobject_cast<QMessageBox *>(w);
        aTexte = m ? m->text() : QStringLiteral("<pas un message\u00A0: %1>").arg(w->metaObject()->className());
        if (m)
            m->done(QMessageBox::Ok);
        else
            w->close();
    });
}

} // namespace testsupport
