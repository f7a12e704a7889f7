#include "zk/src/MessagesSysteme.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace zk {

namespace {

QString phraseErreurSysteme(int aErrno)
{
    switch (aErrno) {
    case ENOENT:
        return QString::fromUtf8("le fichier ou le dossier n'existe pas");
    case ENOTDIR:
        return QString::fromUtf8("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QString::fromUtf8("c'est un dossier et non un fichier");
    case EACCES:
    case EPERM:
        return QString::fromUtf8("vous n'avez pas l'autorisation d'y accéder");
    case EROFS:
        return QString::fromUtf8("le disque ou le dossier est en lecture seule");
    case ENOSPC:
    case EDQUOT:
        return QString::fromUtf8("le disque est plein");
    case EEXIST:
        return QString::fromUtf8("un fichier de ce nom existe déjà");
    case ENAMETOOLONG:
        return QString::fromUtf8("le nom du fichier ou du dossier est trop long");
    case EIO:
        return QString::fromUtf8("le disque n'a pas pu être lu ou écrit");
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8("trop de fichiers sont ouverts");
    default:
        return QString::fromUtf8("le système a refusé l'opération");
    }
}

} // namespace

QString messageErreurSysteme(int aErrno)
{
    return QString::fromUtf8("%1 (détail\u00A0: %2)")
        .arg(phraseErreurSysteme(aErrno), QString::fromLocal8Bit(std::strerror(aErrno)));
}

QString messageErreurFichier(const QFileDevice &aFichier)
{
    QString phrase;
    switch (aFichier.error()) {
    case QFileDevice::NoError:
        return QString();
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
    return QString::fromUtf8("%1 (détail\u00A0: %2)").arg(phrase, aFichier.errorString());
}

} // namespace zk
