#include "src/classes/copies/AuteurCopie.h"

#include "zk/src/Descripteur.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

const QString COPIE_MODIFIEE = QStringLiteral("modifiée depuis que vous l'avez écrite");

// Whether the file at aChemin, still the file aEtat describes (no link followed), holds the bytes of
// aEmpreinte.
bool fichierALesOctets(const QString &aChemin, const struct stat &aEtat, const zk::TEmpreinteOctets &aEmpreinte)
{
    const zk::TDescripteur fichier(
        ::open(QFile::encodeName(aChemin).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat ouvert
    {};
    return fichier.estOuvert() && ::fstat(fichier.get(), &ouvert) == 0 && ouvert.st_dev == aEtat.st_dev &&
           ouvert.st_ino == aEtat.st_ino && zk::aLesOctets(fichier.get(), aEmpreinte);
}

} // namespace

std::optional<TCopieSelonNotes> copieSelonNotes(const struct stat &aEtat, const QString &aChemin,
                                                const TNotesPersonnelles &aNotes)
{
    if (!zk::estPartageProprietaireUnique(aEtat.st_dev))
        return std::nullopt;
    return aNotes.jugeCopie(QFileInfo(aChemin).fileName(), aEtat, [&](const zk::TEmpreinteOctets &aEmpreinte) {
        return fichierALesOctets(aChemin, aEtat, aEmpreinte);
    });
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes)
{
    if (aCopie.FProprietaire < 0 || !zk::estPartageProprietaireUnique(static_cast<dev_t>(aCopie.FPeripherique)))
        return;
    // The very file read: what was checked, not what the name holds now.
    struct stat etat
    {};
    etat.st_mode = S_IFREG;
    etat.st_dev = static_cast<dev_t>(aCopie.FPeripherique);
    etat.st_ino = static_cast<ino_t>(aCopie.FInode);
    etat.st_size = static_cast<off_t>(aCopie.FTaille);
    const qint64 ms = aCopie.FDerniereEcriture.toMSecsSinceEpoch();
    etat.st_mtim.tv_sec = static_cast<time_t>(ms / 1000);
    etat.st_mtim.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    const bool octetsLus = aCopie.FOctets.size() == aCopie.FTaille;
    const TCopieSelonNotes selon =
        aNotes.jugeCopie(QFileInfo(aChemin).fileName(), etat, [&](const zk::TEmpreinteOctets &aEmpreinte) {
            return octetsLus ? zk::TEmpreinteOctets::de(aCopie.FOctets) == aEmpreinte
                             : fichierALesOctets(aChemin, etat, aEmpreinte);
        });
    aCopie.FASoi = selon == TCopieSelonNotes::sienne;
    if (selon == TCopieSelonNotes::modifiee)
        aCopie.FProprietaire = PROPRIETAIRE_COPIE_MODIFIEE;
    else if (!aCopie.FASoi)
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
    if (aProprietaire == PROPRIETAIRE_COPIE_MODIFIEE)
        return COPIE_MODIFIEE;
    return aProprietaire < 0 ? QStringLiteral("un compte que ce partage ne nomme pas")
                             : zk::nommeUtilisateur(static_cast<uid_t>(aProprietaire));
}

QString ecriteParAutreCompte(const QString &aQui, TAccord aAccord)
{
    const bool feminin = aAccord == TAccord::feminin;
    if (aQui == COPIE_MODIFIEE)
        return feminin ? aQui : QStringLiteral("modifié depuis que vous l'avez écrit");
    return (feminin ? QStringLiteral("écrite par un autre compte que le vôtre (%1)")
                    : QStringLiteral("écrit par un autre compte que le vôtre (%1)"))
        .arg(aQui);
}

} // namespace thrx
