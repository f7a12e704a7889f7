#include "zk/src/FichierPlace.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

void ecrisFichierPlace(const QString &aChemin, const QByteArray &aOctets, TPlacement aPlacement, TModeCopie aMode,
                       std::optional<gid_t> aGroupeLecteur)
{
    // Only her own links are followed: one that another account put there since she chose it is
    // left as it is, and its target with it, the write failing with its owner and target.
    if (aPlacement != TPlacement::nouveau) {
        TFichierAtomique::ecrireFichier(
            aChemin, aOctets,
            aMode == TModeCopie::prive ? TPermissionsFichier::privees : TPermissionsFichier::conservees,
            aPlacement == TPlacement::lienSuivi ? TLiensCible::aSoi : TLiensCible::remplaces);
        return;
    }
    const QFileInfo info(aChemin);
    TDossierOuvert dossier = ouvreDossierTel(info.absolutePath());
    if (!dossier.FDescripteur.estOuvert()) {
        const int erreur = errno;
        throw Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: %2")
                            .arg(QDir::toNativeSeparators(aChemin), messageErreurSysteme(erreur)));
    }
    dossier.FGroupeLecteurCopies = aGroupeLecteur;
    // A new file: whatever stands at its name since she chose it, the same bytes included, keeps it.
    (void)ecrisCopie(dossier, nomSeul(info.fileName()), aOctets, aucuneCopieASoi(), QDateTime(), aMode);
}

} // namespace zk
