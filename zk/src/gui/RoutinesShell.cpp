#include "zk/src/gui/RoutinesShell.h"

#include "zk/src/Routines.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace zk {

bool ouvreFichier(const QString &aChemin)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(aChemin));
}

bool executeFichier(const QString &aChemin)
{
    return ouvreFichier(aChemin);
}

bool ouvreDossier(const QString &aDossier)
{
    if (aDossier.isEmpty() || !QDir(aDossier).exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(aDossier));
}

bool ouvreURL(const QString &aTexte)
{
    if (trimTexte(aTexte).isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(aTexte));
}

} // namespace zk
