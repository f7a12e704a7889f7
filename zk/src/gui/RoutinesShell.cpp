/*
 * Hands files, folders and web or mail addresses to the desktop, and shows a box with the address
 * when the desktop refuses. The public routines turn their argument into a URL and choose the
 * refusal message, then all go through ouvreAvecLeBureau. The request itself goes to a replaceable
 * opener held for the whole process, or to QDesktopServices when none is set.
 */
#include "zk/src/gui/RoutinesShell.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormOuvertureRefusee.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zk {

namespace {

// Returned by reference so that fixeOuvreurBureau can replace the opener in place; it is created
// at the first call.
TOuvreurBureau &ouvreurBureau()
{
    static TOuvreurBureau ouvreur;
    return ouvreur;
}

bool demandeAuBureau(const QUrl &aUrl)
{
    const TOuvreurBureau &o = ouvreurBureau();
    return o ? o(aUrl) : QDesktopServices::openUrl(aUrl);
}

} // namespace

// Gives back the opener that was in place, so that a caller can restore it afterwards.
TOuvreurBureau fixeOuvreurBureau(TOuvreurBureau aOuvreur)
{
    return std::exchange(ouvreurBureau(), std::move(aOuvreur));
}

bool ouvreAvecLeBureau(const QUrl &aUrl, const QString &aMessage)
{
    ZK_TRACE_ROUTINE("ouvreAvecLeBureau");
    if (demandeAuBureau(aUrl))
        return true;
    const bool local = aUrl.isLocalFile();
    const QString adresse = local ? QDir::toNativeSeparators(aUrl.toLocalFile()) : aUrl.toString();
    ZK_TRACE(QStringLiteral("Le bureau n'a pas pu ouvrir «\u00A0%1\u00A0»").arg(adresse));
    // An active modal dialog comes before the active window; with neither, the parent is null.
    QWidget *parent =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    TFormOuvertureRefusee boite(parent, aMessage, adresse, local ? TGenreAdresse::chemin : TGenreAdresse::adresse);
    // Blocks until the box is closed, so callers get false only after that.
    boite.exec();
    return false;
}

bool ouvreFichier(const QString &aChemin, const QString &aMessageRefus)
{
    // The default text names only the file, without its folder; the box receives the full path
    // separately.
    const QString message =
        !aMessageRefus.isEmpty()
            ? aMessageRefus
            : QStringLiteral("Aucun programme de cet ordinateur n'a pu ouvrir le fichier «\u00A0%1\u00A0».")
                  .arg(QFileInfo(aChemin).fileName());
    return ouvreAvecLeBureau(QUrl::fromLocalFile(aChemin), message);
}

bool executeFichier(const QString &aChemin)
{
    return ouvreFichier(aChemin);
}

bool ouvreDossier(const QString &aDossier)
{
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // would pass as existing. Both cases return false without showing a box.
    if (aDossier.isEmpty() || !QDir(aDossier).exists())
        return false;
    return ouvreAvecLeBureau(QUrl::fromLocalFile(aDossier),
                             QStringLiteral("Le gestionnaire de fichiers de cet ordinateur n'a pas pu ouvrir le "
                                            "dossier. Vous pouvez l'ouvrir vous-même à ce chemin\u00A0:"));
}

bool ouvreURL(const QString &aTexte)
{
    if (trimTexte(aTexte).isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(aTexte);
    if (url.scheme() == QStringLiteral("mailto"))
        return ouvreAvecLeBureau(url, QStringLiteral("Aucun programme de messagerie de cet ordinateur n'a pu "
                                                     "s'ouvrir. Vous pouvez copier l'adresse et écrire depuis "
                                                     "votre messagerie habituelle\u00A0:"));
    return ouvreAvecLeBureau(url, QStringLiteral("Aucun navigateur de cet ordinateur n'a pu ouvrir cette page. "
                                                 "Vous pouvez copier son adresse et l'ouvrir dans un navigateur, "
                                                 "sur cet ordinateur ou sur un autre\u00A0:"));
}

} // namespace zk
