#pragma once
// The message boxes of the main window's roles, prepared one way.
#include "zk/BuildInfo.h"
#include "zk/src/gui/TBoiteMessage.h"

#include <QLabel>
#include <QString>

namespace thrx {

// A box of the window: its name (tests find it by it), its texts as plain text (they may
// quote a path or a user's text, shown by labels of paths) unless the details are the
// program's own HTML.
inline void prepareBoite(zk::TBoiteMessage &aBoite, const QString &aNom, const QString &aDetails,
                         Qt::TextFormat aFormatDetails = Qt::PlainText)
{
    aBoite.setObjectName(aNom);
    aBoite.setTextFormat(Qt::PlainText);
    aBoite.setInformativeText(aDetails);
    if (auto *details = aBoite.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setTextFormat(aFormatDetails);
}

// A warning of the start that only says what the run does (« OK » alone), named aNom.
inline void afficheAvertissementDemarrage(QWidget *aFenetre, const QString &aNom, const QString &aTitre,
                                          const QString &aDetails)
{
    zk::TBoiteMessage boite(QMessageBox::Warning, QString::fromLatin1(zk::buildinfo::nomProgramme), aTitre,
                            QMessageBox::Ok, aFenetre);
    prepareBoite(boite, aNom, aDetails);
    boite.exec();
}

} // namespace thrx
