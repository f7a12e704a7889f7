/*
 * Finds an icon by name, first through Qt's own theme look-up, then by searching the theme folders
 * on disk for an SVG file. The search ranks theme before root folder and root folder before size,
 * so it stops at the first root holding a match. Nothing is cached: each fallback walks the
 * folders again.
 */
#include "zk/src/gui/RoutinesIcones.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace zk {

QString cheminIconeTheme(const QString &aNom)
{
    QStringList themes;
    if (!QIcon::themeName().isEmpty())
        themes << QIcon::themeName();
    themes << QStringLiteral("breeze");
    QStringList racines = QIcon::themeSearchPaths();
    racines << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                         QStandardPaths::LocateDirectory);
    racines << QStringLiteral("/usr/share/icons");
    racines.removeDuplicates();
    for (const QString &theme : std::as_const(themes)) {
        for (const QString &racine : std::as_const(racines)) {
            QString meilleur;
            // Starts below zero so that a folder whose name is not a number, which toInt reads as
            // 0, still counts: "scalable" is kept until "22" beats it.
            int taille = -1;
            QDirIterator it(racine + QLatin1Char('/') + theme, {aNom + QStringLiteral(".svg")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString chemin = it.next();
                // Breeze keeps sizes as folder names ("actions/22/edit-undo.svg").
                const int t = QFileInfo(chemin).dir().dirName().toInt();
                if (t > taille) {
                    taille = t;
                    meilleur = chemin;
                }
            }
            if (!meilleur.isEmpty())
                return meilleur;
        }
    }
    return QString();
}

QIcon iconeTheme(const QString &aNom)
{
    const QIcon icone = QIcon::fromTheme(aNom);
    if (!icone.isNull())
        return icone;
    const QString chemin = cheminIconeTheme(aNom);
    return chemin.isEmpty() ? QIcon() : QIcon(chemin);
}

} // namespace zk
