/*
 * Puts errno values, Qt file errors and HTTP status codes into French sentences. One table links
 * the known errno values to their phrases, and it is used in both directions: by number for a
 * system call, and by the text of each entry to recover the errno behind a Qt error string. What
 * the table does not cover falls back to a general phrase with the original text as its detail.
 */
#include "zk/src/MessagesSysteme.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace zk {

namespace {

// The failures a user meets, in French; the others are the system's business.
struct TErreurConnue
{
    int FErrno;
    const char *FPhrase;
};

// The table serves errnoDuTexte too: an entry added here is recognised in Qt's error strings as
// well. Two errno values may share one phrase.
constexpr TErreurConnue ERREURS_CONNUES[] = {
    {ENOENT, "le fichier ou le dossier n'existe pas"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier et non un fichier"},
    {EACCES, "vous n'avez pas l'autorisation d'y accéder"},
    {EPERM, "vous n'avez pas l'autorisation d'y accéder"},
    {EROFS, "le disque ou le dossier est en lecture seule"},
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "votre quota d'espace disque est atteint"},
    {EFBIG, "le fichier dépasse la taille maximale autorisée"},
    {EIO, "le disque n'a pas pu être lu ou écrit"},
    {EEXIST, "un fichier de ce nom existe déjà"},
    {ENAMETOOLONG, "le nom du fichier ou du dossier est trop long"},
    {ELOOP, "le chemin tourne en rond entre des liens symboliques"},
    {EMFILE, "trop de fichiers sont ouverts"},
    {ENFILE, "trop de fichiers sont ouverts"},
};

const TErreurConnue *erreurConnue(int aErrno)
{
    for (const TErreurConnue &e : ERREURS_CONNUES)
        if (e.FErrno == aErrno)
            return &e;
    return nullptr;
}

// Qt's own words for a few failures (translated when its catalogue is loaded); it gives the
// C library's text for the others.
const char *texteQt(int aErrno)
{
    // These literals are also the keys looked up in the "QIODevice" translation context, so they
    // must match Qt's source strings to the letter.
    switch (aErrno) {
    case EACCES:
        return "Permission denied";
    case EMFILE:
        return "Too many open files";
    case ENOENT:
        return "No such file or directory";
    case ENOSPC:
        return "No space left on device";
    default:
        return nullptr;
    }
}

// The errno behind a Qt file's failure: Qt keeps only its text, which is the system's text
// of that errno (or Qt's own, above). 0 when no known failure matches.
int errnoDuTexte(const QString &aTexte)
{
    if (aTexte.isEmpty())
        return 0;
    // Each errno is tried in up to three wordings: the C library's in the current locale, Qt's
    // English, and Qt's translation. The first entry that matches wins.
    for (const TErreurConnue &e : ERREURS_CONNUES) {
        QStringList textes{QString::fromLocal8Bit(std::strerror(e.FErrno))};
        if (const char *qt = texteQt(e.FErrno))
            textes << QString::fromLatin1(qt) << QCoreApplication::translate("QIODevice", qt);
        // Only the end is compared, so a text that puts something before the system's words is
        // still recognised.
        for (const QString &t : std::as_const(textes))
            if (aTexte.endsWith(t))
                return e.FErrno;
    }
    return 0;
}

// Both values go through one arg() call: a "%1" inside the detail, say in a file name, is left as
// it is instead of being replaced in turn.
QString avecDetail(const QString &aPhrase, const QString &aDetail)
{
    return QString::fromUtf8("%1 (détail\u00A0: %2)").arg(aPhrase, aDetail);
}

} // namespace

// Returns a fragment without capital or full stop, to be placed after a name or inside a longer
// sentence.
QString messageErreurSysteme(int aErrno)
{
    if (const TErreurConnue *e = erreurConnue(aErrno))
        return QString::fromUtf8(e->FPhrase);
    // A failure the program cannot name: the system's own text is all there is to say.
    return avecDetail(QString::fromUtf8("le système a refusé l'opération"),
                      QString::fromLocal8Bit(std::strerror(aErrno)));
}

QString messageErreurFichier(const QFileDevice &aFichier)
{
    if (aFichier.error() == QFileDevice::NoError)
        return QString();
    // The errno is tried first because it says more than Qt's kind of error: a WriteError whose
    // text ends in "No space left on device" gives « le disque est plein », not the general write
    // phrase below.
    if (const int erreur = errnoDuTexte(aFichier.errorString()))
        return messageErreurSysteme(erreur);
    QString phrase;
    switch (aFichier.error()) {
    case QFileDevice::ReadError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être lu");
        break;
    case QFileDevice::WriteError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être écrit (disque plein\u00A0?)");
        break;
    case QFileDevice::OpenError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être ouvert");
        break;
    case QFileDevice::PermissionsError:
        phrase = QString::fromUtf8("vous n'avez pas l'autorisation d'y accéder");
        break;
    case QFileDevice::ResourceError:
        phrase = QString::fromUtf8("le système manque de place ou de ressources");
        break;
    case QFileDevice::RemoveError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être supprimé");
        break;
    case QFileDevice::RenameError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être renommé");
        break;
    case QFileDevice::CopyError:
        phrase = QString::fromUtf8("le fichier n'a pas pu être copié");
        break;
    default:
        phrase = QString::fromUtf8("le fichier n'a pas pu être traité");
        break;
    }
    return avecDetail(phrase, aFichier.errorString());
}

// The tests run from particular codes to whole classes, so the order matters: 404, 410, 401, 403
// and 429 must be met before the general 4xx answer.
QString messageStatutHTTP(long aStatut)
{
    const QString code = QString::number(aStatut);
    if (aStatut >= 300 && aStatut < 400)
        return QString::fromUtf8("Le serveur a renvoyé vers une autre adresse, ce qui est refusé (code HTTP %1).")
            .arg(code);
    if (aStatut == 404 || aStatut == 410)
        return QString::fromUtf8("Le fichier demandé est introuvable sur le serveur (code HTTP %1).").arg(code);
    if (aStatut == 401 || aStatut == 403)
        return QString::fromUtf8("Le serveur a refusé l'accès au fichier demandé (code HTTP %1).").arg(code);
    // 429 (too many requests) is grouped with the 5xx codes because it too may pass if tried again
    // later.
    if (aStatut == 429 || (aStatut >= 500 && aStatut < 600))
        return QString::fromUtf8("Le serveur est momentanément indisponible (code HTTP %1)\u00A0: réessayez plus tard.")
            .arg(code);
    if (aStatut >= 400 && aStatut < 500)
        return QString::fromUtf8("Le serveur a refusé la demande (code HTTP %1).").arg(code);
    // Reached by whatever is left: codes below 300, 200 included, and those from 600 up. Call this
    // only once the answer is known to be a failure.
    return QString::fromUtf8("Le serveur a donné une réponse inattendue (code HTTP %1).").arg(code);
}

} // namespace zk
