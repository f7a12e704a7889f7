// Screenshots written to "captures" beside the test program, so that anyone can look at them.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

inline QString dossierCaptures()
{
    const QString d = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    QDir().mkpath(d);
    return d;
}

inline void enregistre(QWidget &w, const QString &nom)
{
    // Away from the pointer, so that no button is drawn hovered; a window already shown stays
    // where it is.
    if (!w.isVisible()) {
        w.move(100, 100);
        w.show();
    }
    QApplication::processEvents();
    const QPixmap p = w.grab();
    ASSERT_FALSE(p.isNull());
    QPixmap image = p;
    if (w.isWindow() && !w.windowTitle().isEmpty()) {
        // The offscreen platform draws no frame: add a title bar so the window's title shows.
        constexpr int hauteurTitre = 26;
        image = QPixmap(p.width(), p.height() + hauteurTitre);
        image.fill(QColor(0xDD, 0xDD, 0xDD));
        QPainter peintre(&image);
        peintre.drawText(QRect(8, 0, p.width() - 16, hauteurTitre), Qt::AlignVCenter | Qt::AlignLeft, w.windowTitle());
        peintre.drawPixmap(0, hauteurTitre, p);
    }
    ASSERT_TRUE(image.save(dossierCaptures() + '/' + nom)) << nom.toStdString();
}
