#include "src/classes/copies/AuteurCopie.h"

#include "zk/src/Descripteur.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

const QString PARTAGE_SANS_NOM = QStringLiteral("un compte que ce partage ne nomme pas");

// Whether the file at aChemin, still the file aEtat describes (no link followed), holds the bytes of
// aEmpreinte.
bool fichierALesOctets(const QString &aChemin, const struct stat &aEtat, const zk::TEmpreinteOctets &aEmpreinte)
{
    const zk::TDescripteur fichier(::open(QFile::encodeName(aChemin).constData(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat ouvert
    {};
    return fichier.estOuvert() && ::fstat(fichier.get(), &ouvert) == 0 && ouvert.st_dev == aEtat.st_dev &&
           ouvert.st_ino == aEtat.st_ino && zk::aLesOctets(fichier.get(), aEmpreinte);
}

} // namespace

zk::TAuteurCopie auteurCopie(const struct stat &aEtat, const QString &aChemin, const TNotesPersonnelles &aNotes,
                             const TALesOctets &aALesOctets)
{
    if (!zk::estPartageProprietaireUnique(aEtat.st_dev))
        return zk::TAuteurCopie::deProprietaire(aEtat);
    const TCopieSelonNotes selon =
        aNotes.jugeCopie(QFileInfo(aChemin).fileName(), aEtat, [&](const zk::TEmpreinteOctets &aEmpreinte) {
            return aALesOctets ? aALesOctets(aEmpreinte) : fichierALesOctets(aChemin, aEtat, aEmpreinte);
        });
    switch (selon) {
    case TCopieSelonNotes::sienne:
        return zk::TAuteurCopie::soi();
    case TCopieSelonNotes::modifiee:
        return zk::TAuteurCopie::modifiee();
    case TCopieSelonNotes::aucune:
        break;
    }
    return zk::TAuteurCopie::inconnu();
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes)
{
    if (aCopie.FPeripherique == 0 && aCopie.FInode == 0)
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
    if (!zk::estPartageProprietaireUnique(etat.st_dev))
        return;
    const bool octetsLus = aCopie.FOctets.size() == aCopie.FTaille;
    aCopie.FAuteur = auteurCopie(etat, aChemin, aNotes, [&](const zk::TEmpreinteOctets &aEmpreinte) {
        return octetsLus ? zk::TEmpreinteOctets::de(aCopie.FOctets) == aEmpreinte
                         : fichierALesOctets(aChemin, etat, aEmpreinte);
    });
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    if ((aCopie.FPeripherique == 0 && aCopie.FInode == 0) ||
        !zk::estPartageProprietaireUnique(static_cast<dev_t>(aCopie.FPeripherique)))
        return;
    attribueAuteurCopie(aCopie, aChemin, lisNotesPersonnelles(aEmplacements));
}

QString nommeAuteurCopie(const zk::TAuteurCopie &aAuteur)
{
    using G = zk::TAuteurCopie::TGenre;
    switch (aAuteur.FGenre) {
    case G::soi:
        return QStringLiteral("vous");
    case G::autreCompte:
        return zk::nommeUtilisateur(aAuteur.FCompte);
    case G::inconnu:
    case G::modifiee:
        break;
    }
    return PARTAGE_SANS_NOM;
}

QString libelleAuteurCopie(const zk::TAuteurCopie &aAuteur)
{
    using G = zk::TAuteurCopie::TGenre;
    switch (aAuteur.FGenre) {
    case G::soi:
    case G::autreCompte:
        break;
    case G::inconnu:
        return QStringLiteral("compte inconnu");
    case G::modifiee:
        // Her file, but not her bytes: never « vous ».
        return QStringLiteral("inconnu (modifiée)");
    }
    return nommeAuteurCopie(aAuteur);
}

QString ecrivainCopie(const zk::TAuteurCopie &aAuteur)
{
    using G = zk::TAuteurCopie::TGenre;
    switch (aAuteur.FGenre) {
    case G::soi:
        return QStringLiteral("vous");
    case G::autreCompte:
    case G::inconnu:
        break;
    case G::modifiee:
        // Her file, but not her bytes: never « vous ».
        return PARTAGE_SANS_NOM + QStringLiteral(" (elle a été modifiée depuis que vous l'avez écrite)");
    }
    return QStringLiteral("un autre compte que le vôtre (%1)").arg(nommeAuteurCopie(aAuteur));
}

QString ecriteParAutreCompte(const zk::TAuteurCopie &aAuteur, TAccord aAccord)
{
    const bool feminin = aAccord == TAccord::feminin;
    using G = zk::TAuteurCopie::TGenre;
    switch (aAuteur.FGenre) {
    case G::soi:
        return feminin ? QStringLiteral("écrite par vous") : QStringLiteral("écrit par vous");
    case G::modifiee:
        return feminin ? QStringLiteral("modifiée depuis que vous l'avez écrite")
                       : QStringLiteral("modifié depuis que vous l'avez écrit");
    case G::autreCompte:
    case G::inconnu:
        break;
    }
    return (feminin ? QStringLiteral("écrite par un autre compte que le vôtre (%1)")
                    : QStringLiteral("écrit par un autre compte que le vôtre (%1)"))
        .arg(nommeAuteurCopie(aAuteur));
}

} // namespace thrx
