/*
 * Reports the link at which zk::suisLiensASoi refused to go on, and words it in French. The result
 * of the first function feeds the second, which tries a refused folder first, then a link of
 * unknown author, then a link of another account.
 */
#include "src/classes/copies/LienDonnees.h"

#include "zk/src/AuteurLienInconnu.h"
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
        // A walk that fails is only traced: the caller gets the same nullopt as when no link was
        // refused.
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
        return QStringLiteral(
                   "un lien qui passe par le dossier «\u00A0%1\u00A0» d'un autre compte que le vôtre (%2), dans un "
                   "dossier où d'autres peuvent écrire, et mène à «\u00A0%3\u00A0»")
            .arg(chemin, proprietaire, destination);
    if (aLien.FAuteurInconnu) {
        const zk::TPartageAuteurInconnu partage{aLien.FMontagePresume};
        const QString raison = zk::raisonAuteurLienInconnu(partage);
        // Compares the raw FChemin, not chemin with its native separators; a different spelling of
        // aFichier would be told as a link further on.
        if (aLien.FChemin == aFichier)
            return QStringLiteral("un lien symbolique qui mène %1, à «\u00A0%2\u00A0» (%3)")
                .arg(zk::horsDuPartage(partage), destination, raison);
        return QStringLiteral(
                   "un lien qui passe par le lien symbolique «\u00A0%1\u00A0», qui mène %2, à «\u00A0%3\u00A0» (%4)")
            .arg(chemin, zk::horsDuPartage(partage), destination, raison);
    }
    if (aLien.FChemin == aFichier)
        return QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1), qui mène à «\u00A0%2\u00A0»")
            .arg(proprietaire, destination);
    // One arg() call fills all the markers in a single pass, so a path that itself contains "%2"
    // stays intact; chained calls would substitute into it.
    return QStringLiteral(
               "un lien qui passe par le lien symbolique «\u00A0%1\u00A0» d'un autre compte que le vôtre (%2) et mène "
               "à «\u00A0%3\u00A0»")
        .arg(chemin, proprietaire, destination);
}

} // namespace thrx
