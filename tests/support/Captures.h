// Screenshots written to "captures" beside the test program, so that anyone can look at them.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The folder aNom beside the test program, where this account's pictures go: that folder when it
// is this account's own (made when missing), else "<aNom>-<uid>" there; where the test program's
// folder takes no folder of this account's (another account's build), "<aNom>-<uid>" in
// ~/.cache/horaxis of the account, said once. Each account writes only into a folder of its own:
// pictures left by another (root's, a plain account's) never make a run fail.
inline QString dossierCaptures(const QString &aNom = QStringLiteral("captures"))
{
    const auto aSoi = [](const QString &aDossier) {
        QDir().mkpath(aDossier);
        const QByteArray chemin = QFile::encodeName(aDossier);
        struct stat etat{};
        return ::lstat(chemin.constData(), &etat) == 0 && S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() &&
               ::access(chemin.constData(), W_OK | X_OK) == 0;
    };
    const QString propre = QStringLiteral("%1-%2").arg(aNom, QString::number(::geteuid()));
    const QString aCote = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const QString &dossier : {aCote + aNom, aCote + propre})
        if (aSoi(dossier))
            return dossier;
    // The account's own home, whatever a test made of HOME meanwhile.
    const struct passwd *compte = ::getpwuid(::geteuid());
    const QString dossier =
        (compte ? QFile::decodeName(compte->pw_dir) : QDir::homePath()) + QStringLiteral("/.cache/horaxis/") + propre;
    (void)aSoi(dossier);
    static QSet<QString> dits;
    if (!dits.contains(dossier)) {
        dits.insert(dossier);
        std::printf("pictures written to %s\n", qPrintable(dossier));
    }
    return dossier;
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
        // As a window manager does: whole when it fits, else shortened in the middle.
        const QRect bandeau(8, 0, p.width() - 16, hauteurTitre);
        peintre.drawText(bandeau, Qt::AlignVCenter | Qt::AlignLeft,
                         peintre.fontMetrics().elidedText(w.windowTitle(), Qt::ElideMiddle, bandeau.width()));
        peintre.drawPixmap(0, hauteurTitre, p);
    }
    ASSERT_TRUE(image.save(dossierCaptures() + '/' + nom)) << nom.toStdString();
}

// A menu open at a point, with the submenus along aChemin (captions' starts) opened beside
// it (submenus filled on demand are filled first); one picture of the part they cover.
inline void enregistreMenu(QMenu *aMenu, const QStringList &aChemin, const QString &nom)
{
    ASSERT_NE(aMenu, nullptr);
    aMenu->popup(QPoint(20, 20));
    QApplication::processEvents();
    std::vector<QMenu *> ouverts{aMenu};
    QMenu *courant = aMenu;
    for (const QString &t : aChemin) {
        QAction *trouve = nullptr;
        for (QAction *a : courant->actions())
            if (a->text().startsWith(t))
                trouve = a;
        ASSERT_NE(trouve, nullptr) << t.toStdString();
        ASSERT_NE(trouve->menu(), nullptr) << t.toStdString();
        QMenu *sous = trouve->menu();
        emit sous->aboutToShow();
        const QRect r = courant->actionGeometry(trouve);
        sous->popup(courant->mapToGlobal(QPoint(r.right(), r.top())));
        QApplication::processEvents();
        ouverts.push_back(sous);
        courant = sous;
    }
    QRect tout;
    for (QMenu *m : ouverts)
        tout |= m->geometry();
    QPixmap image(tout.size());
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter peintre(&image);
    for (QMenu *m : ouverts)
        peintre.drawPixmap(m->geometry().topLeft() - tout.topLeft(), m->grab());
    peintre.end();
    ASSERT_TRUE(image.save(dossierCaptures() + '/' + nom)) << nom.toStdString();
    for (auto it = ouverts.rbegin(); it != ouverts.rend(); ++it)
        (*it)->hide();
}
