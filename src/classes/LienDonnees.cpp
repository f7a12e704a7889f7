/*
 * Tells whether a data file is reached through a symbolic link of another account, and words that
 * finding for a message. lienAutreCompte keeps the result of zk::suisLiensASoi only when it is
 * marked refused; descriptionLienAutreCompte turns such a result into a French phrase to be set
 * inside a sentence.
 */
#include "src/classes/LienDonnees.h"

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
        // A failure to follow the links is traced and then gives the same empty result as a file
        // without a refused link: the caller cannot tell the two apart.
        ZK_TRACE(e.message());
    }
    return std::nullopt;
}

QString descriptionLienAutreCompte(const zk::TLiensASoi &aLien, const QString &aFichier)
{
    const QString proprietaire = zk::nommeUtilisateur(aLien.FProprietaire);
    const QString destination = QDir::toNativeSeparators(aLien.FDestination);
    if (aLien.FChemin == aFichier)
        return QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1), qui mène à « %2 »")
            .arg(proprietaire, destination);
    return QStringLiteral("un lien qui passe par le lien symbolique « %1 » d'un autre compte que le vôtre (%2) et mène "
                          "à « %3 »")
        .arg(QDir::toNativeSeparators(aLien.FChemin), proprietaire, destination);
}

} // namespace thrx
