#include "zk/src/IdentiteFichier.h"

#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace zk {

TIdentiteFichier TIdentiteFichier::de(const struct stat &aEtat)
{
    TIdentiteFichier identite;
    identite.FExiste = true;
    identite.FPeripherique = static_cast<quint64>(aEtat.st_dev);
    identite.FInode = static_cast<quint64>(aEtat.st_ino);
    identite.FTaille = static_cast<qint64>(aEtat.st_size);
    identite.FDerniereEcritureNs =
        static_cast<qint64>(aEtat.st_mtim.tv_sec) * 1000000000 + static_cast<qint64>(aEtat.st_mtim.tv_nsec);
    return identite;
}

QDateTime TIdentiteFichier::derniereEcriture() const
{
    return FExiste ? QDateTime::fromMSecsSinceEpoch(FDerniereEcritureNs / 1000000) : QDateTime();
}

bool TIdentiteFichier::operator==(const TIdentiteFichier &aAutre) const
{
    if (FExiste != aAutre.FExiste)
        return false;
    return !FExiste || (FPeripherique == aAutre.FPeripherique && FInode == aAutre.FInode && FTaille == aAutre.FTaille &&
                        FDerniereEcritureNs == aAutre.FDerniereEcritureNs);
}

TIdentiteFichier identiteFichier(const QString &aChemin)
{
    // A link of another account on the way is described itself: never the file it leads to.
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(suisLiensASoi(aChemin).FChemin).constData(), &etat) == 0)
        return TIdentiteFichier::de(etat);
    if (errno == ENOENT || errno == ENOTDIR)
        return TIdentiteFichier::absente();
    throw Exception(QString::fromUtf8("Impossible d'examiner le fichier \"%1\"\u00A0: %2")
                        .arg(aChemin, messageErreurSysteme(errno)));
}

} // namespace zk
