/*
 * Reads a file back from an opened folder and reports its bytes, its identity and who wrote it, or
 * a French reason for refusing it. Both outer overloads open the folder their own way, then hand
 * over to the same reading, which looks at the name, opens it once and takes every later fact from
 * that descriptor. Type and possible writers are checked before the judge names an author.
 * Refusals travel in FRaison rather than as exceptions, and an empty reason means no objection.
 */
#include "zk/src/CopieRelue.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

// The state must come from fstat or a look that does not follow links: after a plain stat, a link
// would pass for its target.
bool estFichierASoi(const struct stat &aEtat)
{
    return S_ISREG(aEtat.st_mode) && estProprietaireASoi(aEtat);
}

// Empty exactly when estFichierASoi holds. Type is told before owner, so another account's
// directory is reported as not being an ordinary file, without naming that account.
QString raisonPasASoi(const struct stat &aEtat)
{
    // A link is told with its owner when it is not hers: whoever planted it.
    if (S_ISLNK(aEtat.st_mode))
        return estProprietaireASoi(aEtat) ? QStringLiteral("c'est un lien symbolique")
                                          : QStringLiteral("c'est un lien symbolique d'un autre utilisateur (%1)")
                                                .arg(nommeUtilisateur(proprietaireDe(aEtat)));
    if (!S_ISREG(aEtat.st_mode))
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    if (!estProprietaireASoi(aEtat))
        return raisonAutreProprietaire(proprietaireDe(aEtat));
    return QString();
}

// Looks at the owner alone, not at the file type, which the caller must have checked.
TAuteurCopie TAuteurCopie::deProprietaire(const struct stat &aEtat)
{
    return estProprietaireASoi(aEtat) ? soi() : autreCompte(proprietaireDe(aEtat));
}

TJugeAuteur jugeParProprietaire()
{
    // Descriptor, path and bytes are ignored, so this judge answers the same when the bytes are
    // null.
    return [](int, const struct stat &aEtat, const QString &, const QByteArray *) {
        return TAuteurCopie::deProprietaire(aEtat);
    };
}

QString raisonAuteur(const TAuteurCopie &aAuteur)
{
    switch (aAuteur.FGenre) {
    case TAuteurCopie::TGenre::soi:
        return QString();
    case TAuteurCopie::TGenre::autreCompte:
        return raisonAutreProprietaire(aAuteur.FCompte);
    case TAuteurCopie::TGenre::inconnu:
        // An owner that the file system cannot tell (a share that shows one owner for every file).
        return QStringLiteral("rien ne dit qui l'a écrit");
    case TAuteurCopie::TGenre::modifiee:
        return QStringLiteral("il a été modifié depuis que vous l'avez écrit");
    }
    return QString();
}

// A refused reading takes precedence over the author, who may have been judged even though the
// reading failed.
QString TCopieRelue::raisonPasASoi() const
{
    return estSure() ? raisonAuteur(FAuteur) : FRaison;
}

// aNom in the folder opened, opened once, checked, then read from the same descriptor.
TCopieRelue relisCopie(const TDossierOuvert &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                       TLectureOctets aLecture, qint64 aTailleMaximale, const TJugeAuteur &aJuge)
{
    TCopieRelue copie;
    const QString chemin = aDossier.chemin(aNom);
    // Checked before any system call, since openat would follow a slash or ".." out of the folder.
    if (!estNomDansDossier(aNom)) {
        copie.FRaison = raisonSurChemin(chemin, QStringLiteral("ce n'est pas un nom de fichier"));
        return copie;
    }
    const QByteArray nom = QFile::encodeName(aNom);
    // Looked at first so that a device or a pipe is not even opened; the descriptor decides.
    struct stat etat{};
    if (::fstatat(aDossier.FDescripteur.get(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        copie.FRaison = raisonSurChemin(chemin, messageErreurSysteme(errno));
        return copie;
    }
    if (S_ISLNK(etat.st_mode)) {
        copie.FRaison = raisonSurChemin(chemin, raisonPasASoi(etat));
        return copie;
    }
    if (!S_ISREG(etat.st_mode)) {
        copie.FRaison = raisonSurChemin(chemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return copie;
    }
    // The name may have changed since fstatat: O_NOFOLLOW then fails with ELOOP on a link, and
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer.
    const TDescripteur fd(::openat(aDossier.FDescripteur.get(), nom.constData(),
                                   O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.estOuvert()) {
        copie.FRaison = raisonSurChemin(chemin, errno == ELOOP ? QStringLiteral("c'est un lien symbolique")
                                                               : messageErreurSysteme(errno));
        return copie;
    }
    // Overwrites what the name showed with the state of the file really opened; everything below
    // relies on this one.
    if (::fstat(fd.get(), &etat) != 0) {
        copie.FRaison = raisonSurChemin(chemin, messageErreurSysteme(errno));
        return copie;
    }
    if (!S_ISREG(etat.st_mode)) {
        copie.FRaison = raisonSurChemin(chemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return copie;
    }
    QString raisonAcl;
    const TEcrivains ecrivains = TEcrivains::deDescripteur(fd.get(), etat, raisonAcl);
    if (!raisonAcl.isEmpty()) {
        copie.FRaison = raisonSurChemin(chemin, raisonAcl);
        return copie;
    }
    // Refused here, a file is neither read nor judged: FAuteur, FTaille and FVu keep their initial
    // values.
    if (const QString raison = ecrivains.raisonHors(aAdmis); !raison.isEmpty()) {
        copie.FRaison = raisonSurChemin(chemin, raison);
        return copie;
    }
    // From here on, even a refused copy carries its size, date, identity and author, as each way
    // out below calls the judge first.
    copie.FTaille = etat.st_size;
    copie.FDerniereEcriture = derniereEcritureDe(etat);
    copie.FVu = TFichierVu::de(etat);
    // Null bytes tell the judge that the content was not read in full, so it must decide from the
    // rest.
    const auto juge = [&](const QByteArray *aOctets) {
        copie.FAuteur = aJuge(fd.get(), etat, chemin, aOctets);
    };
    // A file of exactly aTailleMaximale bytes is accepted.
    if (etat.st_size > aTailleMaximale) {
        juge(nullptr);
        copie.FRaison = raisonSurChemin(chemin, QStringLiteral("le fichier est trop volumineux"));
        return copie;
    }
    if (aLecture == TLectureOctets::sans) {
        juge(nullptr);
        return copie;
    }
    // Read until the system says end of file: the size reported is not trusted.
    QByteArray octets;
    QByteArray bloc(qint64{1} << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t lus = ::read(fd.get(), bloc.data(), static_cast<size_t>(bloc.size()));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            // The reason is built before the judge runs, because its own calls could change errno.
            copie.FRaison = raisonSurChemin(chemin, messageErreurSysteme(errno));
            juge(nullptr);
            return copie;
        }
        if (lus == 0)
            break;
        octets.append(bloc.constData(), static_cast<qsizetype>(lus));
        // Checked after each block, so a file that grows is stopped at most one block past the
        // limit: with a limit of 100000, the second full block brings 131072 bytes and ends the
        // reading.
        if (octets.size() > aTailleMaximale) {
            copie.FRaison = raisonSurChemin(chemin, QStringLiteral("le fichier est trop volumineux"));
            juge(nullptr);
            return copie;
        }
    }
    // Set only once the end is reached, so a failed reading never hands out partial bytes. FTaille
    // becomes the count really read, which may differ from st_size if the file changed meanwhile.
    copie.FOctets = octets;
    copie.FTaille = octets.size();
    // The bytes judged are those read, whatever the name holds now.
    juge(&copie.FOctets);
    return copie;
}

TCopieRelue relisCopie(const TDossierPrive &aLieu, const QString &aNom, TLectureOctets aLecture,
                       qint64 aTailleMaximale, const TJugeAuteur &aJuge)
{
    TDossierOuvert dossier;
    // A folder that fails its own checks gives its reason as the copy's, and no name in it is
    // looked at.
    if (QString raison = aLieu.ouvre(TCreationDossier::sans, dossier); !raison.isEmpty()) {
        TCopieRelue copie;
        copie.FRaison = raison;
        return copie;
    }
    return relisCopie(dossier, aNom, aLieu.FAdmis, aLecture, aTailleMaximale, aJuge);
}

// With no TDossierPrive to supply FAdmis, the caller states which writers are admitted.
TCopieRelue relisCopieDansDossier(const QString &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                                  TLectureOctets aLecture, qint64 aTailleMaximale, const TJugeAuteur &aJuge)
{
    const TDossierOuvert dossier = ouvreDossierTel(aDossier);
    if (!dossier.FDescripteur.estOuvert()) {
        TCopieRelue copie;
        copie.FRaison = raisonSurChemin(dossier.FChemin, messageErreurSysteme(errno));
        return copie;
    }
    return relisCopie(dossier, aNom, aAdmis, aLecture, aTailleMaximale, aJuge);
}

} // namespace zk
