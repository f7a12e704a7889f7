#include "zk/src/DossierPrive.h"

#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"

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

QString raisonEntree(const QString &aChemin, TTypeEntree aType, const TEcrivains &aAdmis,
                     TLiensBase aLiens = TLiensBase::refuses)
{
    struct stat etat{};
    const QByteArray chemin = QFile::encodeName(aChemin);
    const int lu =
        aLiens == TLiensBase::suivis ? ::stat(chemin.constData(), &etat) : ::lstat(chemin.constData(), &etat);
    if (lu != 0)
        return refus(aChemin, messageErreurSysteme(errno));
    if (S_ISLNK(etat.st_mode))
        return refus(aChemin, QStringLiteral("c'est un lien symbolique"));
    if (aType == TTypeEntree::dossier && !S_ISDIR(etat.st_mode))
        return refus(aChemin, QStringLiteral("ce n'est pas un dossier"));
    if (aType == TTypeEntree::fichier && !S_ISREG(etat.st_mode))
        return refus(aChemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
    if (const QString raison = TEcrivains::deEntree(etat).raisonHors(aAdmis); !raison.isEmpty())
        return refus(aChemin, raison);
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
    // Every missing folder of the path, the base's own included, only for this user.
    if (aCreation == TCreationDossier::avec)
        if (QString r = creeDossiersPrives(chemin()); !r.isEmpty())
            return r;
    if (FSousDossier.isEmpty())
        return raisonEntree(base, TTypeEntree::dossier, FAdmis, FLiensBase);
    // Down from the base: a folder is checked only once the one that holds it qualifies.
    QString chemin = base;
    for (const QString &partie : QDir::cleanPath(FSousDossier).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        chemin += QLatin1Char('/') + partie;
        if (QString r = raisonEntree(chemin, TTypeEntree::dossier, FAdmis); !r.isEmpty())
            return r;
    }
    return QString();
}

QString TDossierPrive::raisonFichier(const QString &aFichier) const
{
    return raisonEntree(aFichier, TTypeEntree::fichier, FAdmis);
}

QString raisonFichierPrive(const QString &aFichier)
{
    return raisonEntree(aFichier, TTypeEntree::fichier, TEcrivains::utilisateurCourant());
}

QString raisonFichierEcritPar(const QString &aFichier, const TEcrivains &aAdmis)
{
    return raisonEntree(aFichier, TTypeEntree::fichier, aAdmis);
}

} // namespace zk
