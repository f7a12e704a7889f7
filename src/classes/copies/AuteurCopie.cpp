#include "src/classes/copies/AuteurCopie.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace thrx {

std::optional<bool> copieASoiSelonSuivi(const struct stat &aEtat, const QString &aChemin,
                                        const TNotesPersonnelles &aNotes)
{
    if (!zk::estPartageProprietaireUnique(aEtat.st_dev))
        return std::nullopt;
    return aNotes.nommeCopie(QFileInfo(aChemin).fileName(), aEtat);
}

std::optional<bool> copieASoiSelonSuivi(dev_t aPeripherique, const QString &aChemin,
                                        const TEmplacementsFichiers &aEmplacements)
{
    if (!zk::estPartageProprietaireUnique(aPeripherique))
        return std::nullopt;
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(aChemin).constData(), &etat) != 0)
        return false;
    return copieASoiSelonSuivi(etat, aChemin, lisNotesPersonnelles(aEmplacements));
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes)
{
    if (aCopie.FProprietaire < 0 || !zk::estPartageProprietaireUnique(static_cast<dev_t>(aCopie.FPeripherique)))
        return;
    // The very file read: what was checked, not what the name holds now.
    aCopie.FASoi = aNotes.nommeCopie({QFileInfo(aChemin).fileName(), aCopie.FPeripherique, aCopie.FInode,
                                      aCopie.FTaille, aCopie.FDerniereEcriture.toMSecsSinceEpoch()});
    if (!aCopie.FASoi)
        aCopie.FProprietaire = -1;
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    if (aCopie.FProprietaire < 0 || !zk::estPartageProprietaireUnique(static_cast<dev_t>(aCopie.FPeripherique)))
        return;
    attribueAuteurCopie(aCopie, aChemin, lisNotesPersonnelles(aEmplacements));
}

QString nommeAuteurCopie(qint64 aProprietaire)
{
    return aProprietaire < 0 ? QStringLiteral("un compte que ce partage ne nomme pas")
                             : zk::nommeUtilisateur(static_cast<uid_t>(aProprietaire));
}

} // namespace thrx
