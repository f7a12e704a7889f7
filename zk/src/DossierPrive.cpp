#include "zk/src/DossierPrive.h"

#include "zk/src/MessagesSysteme.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

enum class TTypeEntree : bool { dossier, fichier };

// The reason, after the path it is about.
QString refus(const QString &aChemin, const QString &aRaison)
{
    return QStringLiteral("\"%1\"\u00A0: %2").arg(QDir::toNativeSeparators(aChemin), aRaison);
}

QString raisonEntree(const QString &aChemin, TTypeEntree aType)
{
    struct stat etat{};
    if (::lstat(QFile::encodeName(aChemin).constData(), &etat) != 0)
        return refus(aChemin, messageErreurSysteme(errno));
    if (S_ISLNK(etat.st_mode))
        return refus(aChemin, QStringLiteral("c'est un lien symbolique"));
    if (aType == TTypeEntree::dossier && !S_ISDIR(etat.st_mode))
        return refus(aChemin, QStringLiteral("ce n'est pas un dossier"));
    if (aType == TTypeEntree::fichier && !S_ISREG(etat.st_mode))
        return refus(aChemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
    if (etat.st_uid != ::geteuid())
        return refus(aChemin, QStringLiteral("il appartient à un autre utilisateur (%1)").arg(etat.st_uid));
    if ((etat.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return refus(aChemin, QStringLiteral("d'autres utilisateurs peuvent y écrire"));
    return QString();
}

} // namespace

QString TDossierPrive::chemin() const
{
    const QString dossier = FSousDossier.isEmpty() ? FBase : QDir(FBase).filePath(FSousDossier);
    return QDir::cleanPath(dossier) + QLatin1Char('/');
}

QString TDossierPrive::raison(TCreationDossier aCreation) const
{
    const QString base = QDir::cleanPath(FBase);
    if (aCreation == TCreationDossier::avec) {
        // Every missing folder of the path, the base's own included, only for this user.
        QString courant;
        for (const QString &partie : QDir::cleanPath(chemin()).split(QLatin1Char('/'))) {
            courant += partie;
            if (!courant.isEmpty() && ::mkdir(QFile::encodeName(courant).constData(), 0700) != 0 && errno != EEXIST)
                return refus(courant, messageErreurSysteme(errno));
            courant += QLatin1Char('/');
        }
    }
    if (FSousDossier.isEmpty())
        return raisonEntree(base, TTypeEntree::dossier);
    // Down from the base: a folder is checked only once the one that holds it qualifies.
    QString chemin = base;
    for (const QString &partie : QDir::cleanPath(FSousDossier).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        chemin += QLatin1Char('/') + partie;
        if (QString r = raisonEntree(chemin, TTypeEntree::dossier); !r.isEmpty())
            return r;
    }
    return QString();
}

QString raisonFichierPrive(const QString &aFichier)
{
    return raisonEntree(aFichier, TTypeEntree::fichier);
}

} // namespace zk
