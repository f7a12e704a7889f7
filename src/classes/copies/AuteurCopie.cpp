/*
 * Decides who wrote a copy, then writes, removes or describes copies by that verdict. Judgements
 * go through auteurCopie, which trusts the file's owner where owners mean something and otherwise
 * compares name, state and bytes with the personal notes. The writing functions hand that rule to
 * zk::ecrisCopie as a judge, and note the file afterwards so that a later judgement can recognise
 * it. The removing functions take a TCopieJugee, whose recorded state ties the deletion to the
 * file that was judged. Verdicts on bytes are shared by the whole process through a small table
 * under a mutex.
 */
#include "src/classes/copies/AuteurCopie.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

const QString PARTAGE_SANS_NOM = QStringLiteral("un compte que ce partage ne nomme pas");

// What the bytes of a file said against a digest, by the very file (its last change, which nobody
// sets back, included): a listing, a rotation or a look that judges again reads nothing again.
using TCleOctets = std::tuple<quint64, quint64, qint64, qint64, qint64, qint64, QByteArray>;
// Guards octetsJuges, which outlives each call and may be reached from several threads.
std::mutex mutexOctets;
std::map<TCleOctets, bool> octetsJuges;
// A bound on memory only: reaching it empties the whole table, and the price is reading some files
// again.
constexpr std::size_t OCTETS_JUGES_MAXIMUM = 4096;

// Answers whether the file of aEtat holds the bytes of aEmpreinte, calling aALesOctets only when
// the table has no verdict yet.
bool octetsSiens(const struct stat &aEtat, const zk::TEmpreinteOctets &aEmpreinte, const TALesOctets &aALesOctets)
{
    const zk::TFichierVu vu = zk::TFichierVu::de(aEtat);
    // A file system that tells no change says nothing that a rewrite in place would alter.
    if (vu.FChangementNs == 0)
        return aALesOctets(aEmpreinte);
    // The digest is part of the key because one unchanged file can match one digest and not
    // another: the two answers are separate entries. A write to the file moves its change time, so
    // the old entry is simply no longer found.
    const TCleOctets cle{vu.FPeripherique,  vu.FInode,          vu.FTaille,        vu.FEcritureNs,
                         vu.FChangementNs, aEmpreinte.FTaille, aEmpreinte.FSha256};
    {
        const std::lock_guard verrou(mutexOctets);
        if (const auto it = octetsJuges.find(cle); it != octetsJuges.end())
            return it->second;
    }
    // Read outside the lock, so that a large file does not hold up other judgements. Two threads
    // may then read the same file at once; emplace keeps the first verdict stored.
    const bool siens = aALesOctets(aEmpreinte);
    const std::lock_guard verrou(mutexOctets);
    if (octetsJuges.size() >= OCTETS_JUGES_MAXIMUM)
        octetsJuges.clear();
    octetsJuges.emplace(cle, siens);
    return siens;
}

} // namespace

const TNotesPersonnelles &TNotesAuBesoin::notes() const
{
    // Notes lent by the caller come first. Otherwise the first call reads them and FLues keeps
    // them, so later calls see the same notes even if those on disk have changed since.
    if (FNotes)
        return *FNotes;
    if (!FLues)
        FLues = FEmplacements ? lisNotesPersonnelles(*FEmplacements) : TNotesPersonnelles{};
    return *FLues;
}

zk::TAuteurCopie auteurCopie(const struct stat &aEtat, const QString &aChemin, const TNotesAuBesoin &aNotes,
                             const TALesOctets &aALesOctets)
{
    const QFileInfo info(aChemin);
    // Its folder as it stands now: a share mounted there since the last probe is probed anew.
    (void)zk::sondeProprietaires(info.absolutePath());
    // Returning here, before aNotes.notes() is called, is what spares reading the notes when the
    // owner is enough to tell.
    if (!zk::estPartageProprietaireUnique(aEtat.st_dev))
        return zk::TAuteurCopie::deProprietaire(aEtat);
    // The default reader opens the folder again by its path. It captures info and aEtat by
    // reference, which holds because it is used only during this call.
    const TALesOctets lis = aALesOctets ? aALesOctets : [&](const zk::TEmpreinteOctets &aEmpreinte) {
        return zk::memeFichierALesOctets(zk::ouvreDossierTel(info.absolutePath()).FDescripteur.get(), info.fileName(),
                                         aEtat, aEmpreinte);
    };
    // The bytes are handed over as a question, not an answer: they are read only if jugeCopie
    // asks, and then through the table of verdicts.
    const TCopieSelonNotes selon = aNotes.notes().jugeCopie(
        info.fileName(), aEtat, [&](const zk::TEmpreinteOctets &aEmpreinte) { return octetsSiens(aEtat, aEmpreinte, lis); });
    switch (selon) {
    case TCopieSelonNotes::sienne:
        return zk::TAuteurCopie::soi();
    case TCopieSelonNotes::modifiee:
        return zk::TAuteurCopie::modifiee();
    // No note speaks for this copy. On such a share that does not name another account, so the
    // verdict below is unknown.
    case TCopieSelonNotes::aucune:
        break;
    }
    return zk::TAuteurCopie::inconnu();
}

// The copy of aNotes duplicates only the pointer when the notes were lent, which is why they must
// outlive the judge.
zk::TJugeAuteur jugeAuteur(const TNotesAuBesoin &aNotes)
{
    // Its own copy: her notes of an emplacement are read once, at the first copy that needs them.
    auto notes = std::make_shared<TNotesAuBesoin>(aNotes);
    // The notes are captured through a shared pointer, so copies of this judge share one reading
    // of them.
    return [notes](int aFichier, const struct stat &aEtat, const QString &aChemin, const QByteArray *aOctets) {
        return auteurCopie(aEtat, aChemin, *notes, [&](const zk::TEmpreinteOctets &aEmpreinte) {
            // Bytes already in memory are judged as they are, without going back to the file.
            // Their size is compared first, which avoids computing a digest when it differs.
            return aOctets ? aOctets->size() == aEmpreinte.FTaille && zk::TEmpreinteOctets::de(*aOctets) == aEmpreinte
                           : zk::aLesOctets(aFichier, aEmpreinte);
        });
    };
}

zk::TJugeAuteur jugeFichierDonnees(const TNotesAuBesoin &aNotes)
{
    auto notes = std::make_shared<TNotesAuBesoin>(aNotes);
    // The inner judge and this one hold separate copies of the notes. When built from an
    // emplacement, each reads them at its own first need.
    return [notes, copie = jugeAuteur(aNotes)](int aFichier, const struct stat &aEtat, const QString &aChemin,
                                               const QByteArray *aOctets) {
        // The ordinary rule goes first; the digest of the last save is tried only when that rule
        // does not say the file is hers.
        const zk::TAuteurCopie auteur = copie(aFichier, aEtat, aChemin, aOctets);
        if (auteur.estSoi())
            return auteur;
        // An unknown digest matches nothing, so without a noted save the first verdict stands.
        // When the bytes do match, they prevail even over an owner that names another account.
        const zk::TEmpreinteOctets &sauvegarde = notes->notes().FEmpreinteSauvegarde;
        const bool siens = sauvegarde.estConnue() && (aOctets ? zk::TEmpreinteOctets::de(*aOctets) == sauvegarde
                                                              : zk::aLesOctets(aFichier, sauvegarde));
        return siens ? zk::TAuteurCopie::soi() : auteur;
    };
}

QString ecrisCopieASoi(const TEmplacementsFichiers &aEmplacements, const TNotesAuBesoin &aNotes,
                       const zk::TDossierOuvert &aDossier, const zk::TNomsCopie &aNoms, const zk::TSourceCopie &aSource,
                       const QDateTime &aDate, zk::TFichierVu *aVu)
{
    // Filled while zk::ecrisCopie draws from the source, so the digest describes the bytes that
    // went through without a second reading. Its result must therefore be taken after the write.
    zk::TCalculEmpreinte ecrits;
    zk::TFichierVu ecrit;
    const QString nom = zk::ecrisCopie(aDossier, aNoms, zk::sourceAvecEmpreinte(aSource, ecrits), jugeAuteur(aNotes),
                                       aDate, zk::TModeCopie::prive, &ecrit);
    // Noted only once the write has returned: if ecrisCopie throws, no note is left for a copy
    // that was not made.
    noteCopieASoi(aEmplacements, aDossier, nom, ecrit, ecrits.resultat());
    if (aVu)
        *aVu = ecrit;
    return nom;
}

QString ecrisCopieASoi(const TEmplacementsFichiers &aEmplacements, const TNotesAuBesoin &aNotes,
                       const zk::TDossierOuvert &aDossier, const zk::TNomsCopie &aNoms, const QByteArray &aOctets,
                       const QDateTime &aDate, zk::TFichierVu *aVu)
{
    zk::TFichierVu ecrit;
    const QString nom =
        zk::ecrisCopie(aDossier, aNoms, aOctets, jugeAuteur(aNotes), aDate, zk::TModeCopie::prive, &ecrit);
    // The bytes are all in memory here, so their digest is computed directly, with no wrapper
    // around a source.
    noteCopieASoi(aEmplacements, aDossier, nom, ecrit, zk::TEmpreinteOctets::de(aOctets));
    if (aVu)
        *aVu = ecrit;
    return nom;
}

TCopieJugee jugeCopie(const zk::TDossierOuvert &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes)
{
    TCopieJugee jugee;
    struct stat etat
    {};
    // The tests run in this order so that fstatat gets an open folder and a bare name. If one
    // fails, the default result goes back, with FTrouvee false. The link itself is examined, not
    // its target.
    if (!aDossier.FDescripteur.estOuvert() || !zk::estNomDansDossier(aNom) ||
        ::fstatat(aDossier.FDescripteur.get(), QFile::encodeName(aNom).constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return jugee;
    jugee.FTrouvee = true;
    jugee.FType = etat.st_mode & S_IFMT;
    // Taken from the same stat as the type and the author, so a later deletion can check that it
    // faces the file judged here.
    jugee.FVu = zk::TFichierVu::de(etat);
    // The bytes are read through the open folder, not through the path, so a folder renamed in the
    // meantime does not change which file is looked at.
    jugee.FAuteur = auteurCopie(etat, aDossier.chemin(aNom), aNotes, [&](const zk::TEmpreinteOctets &aEmpreinte) {
        return zk::memeFichierALesOctets(aDossier.FDescripteur.get(), aNom, etat, aEmpreinte);
    });
    return jugee;
}

TCopieJugee jugeCopie(const QString &aChemin, const TNotesAuBesoin &aNotes)
{
    const QFileInfo info(aChemin);
    // The folder opened here is a temporary that lives until the call returns, so its descriptor
    // stays valid during the whole judgement.
    return jugeCopie(zk::ouvreDossierTel(info.absolutePath()), info.fileName(), aNotes);
}

QString effaceCopieJugee(const zk::TDossierOuvert &aDossier, const QString &aNom, const TCopieJugee &aJugee)
{
    // Nothing found counts as success: the empty string means that no reason to keep it remains.
    if (!aJugee.FTrouvee)
        return QString();
    // Tested before the general case to give a more exact reason. A link is refused here even when
    // it is hers.
    if (aJugee.FType == S_IFLNK)
        return QStringLiteral("c'est un lien symbolique");
    if (aJugee.FType != S_IFREG)
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    if (const QString raison = zk::raisonAuteur(aJugee.FAuteur); !raison.isEmpty())
        return raison;
    // The type and author were judged earlier, so the recorded state is compared again at the
    // moment of removal.
    return zk::effaceSiMeme(aDossier, aNom, aJugee.FVu);
}

QString effaceCopieASoi(const zk::TDossierOuvert &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes)
{
    return effaceCopieJugee(aDossier, aNom, jugeCopie(aDossier, aNom, aNotes));
}

QString nommeAuteurCopie(const zk::TAuteurCopie &aAuteur)
{
    using G = zk::TAuteurCopie::TGenre;
    // The switch has no default label, so a compiler with -Wswitch can point here when a genre is
    // added.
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
        // Returned at once, since the last line would present her as an account other than her
        // own.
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
    // The parentheses make arg apply to whichever sentence was chosen; without them only the
    // masculine one would receive the account's name.
    return (feminin ? QStringLiteral("écrite par un autre compte que le vôtre (%1)")
                    : QStringLiteral("écrit par un autre compte que le vôtre (%1)"))
        .arg(nommeAuteurCopie(aAuteur));
}

} // namespace thrx
