#include "src/classes/copies/LienDonnees.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>

namespace thrx {

std::optional<zk::TLiensASoi> lienAutreCompte(const QString &aFichier)
{
    try {
        zk::TLiensASoi liens = zk::suisLiensASoi(aFichier);
        if (liens.FRefuse)
            return liens;
    } catch (const zk::Exception &e) {
        ZK_TRACE(e.message());
    }
    return std::nullopt;
}

QString descriptionLienAutreCompte(const zk::TLiensASoi &aLien, const QString &aFichier)
{
    const QString proprietaire = zk::nommeUtilisateur(aLien.FProprietaire);
    const QString destination = QDir::toNativeSeparators(aLien.FDestination);
    const QString chemin = QDir::toNativeSeparators(aLien.FChemin);
    if (aLien.FMotif == zk::TRefusLien::dossier)
        return QStringLiteral("un lien qui passe par le dossier « %1 » d'un autre compte que le vôtre (%2), dans un "
                              "dossier où d'autres peuvent écrire, et mène à « %3 »")
            .arg(chemin, proprietaire, destination);
    if (aLien.FAuteurInconnu) {
        const QString partage =
            aLien.FMontagePresume
                ? QStringLiteral("le programme ne peut pas savoir qui a fait ce lien sur ce montage")
                : QStringLiteral("ce partage montre un même propriétaire pour tous ses fichiers et ne "
                                 "peut pas dire qui a fait ce lien");
        const QString lieu = aLien.FMontagePresume ? QStringLiteral("montage") : QStringLiteral("partage");
        if (aLien.FChemin == aFichier)
            return QStringLiteral("un lien symbolique qui mène hors du %1, à « %2 » (%3)")
                .arg(lieu, destination, partage);
        return QStringLiteral("un lien qui passe par le lien symbolique « %1 », qui mène hors du %2, à « %3 » (%4)")
            .arg(chemin, lieu, destination, partage);
    }
    if (aLien.FChemin == aFichier)
        return QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1), qui mène à « %2 »")
            .arg(proprietaire, destination);
    return QStringLiteral("un lien qui passe par le lien symbolique « %1 » d'un autre compte que le vôtre (%2) et mène "
                          "à « %3 »")
        .arg(chemin, proprietaire, destination);
}

} // namespace thrx
