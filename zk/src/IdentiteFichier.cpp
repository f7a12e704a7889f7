/*
 * Tells whether a file is still the one seen before, either by what stat reports of it or by the
 * size and SHA-256 of its bytes. The stat side copies the fields into plain values that are
 * compared later without touching the disk. The byte side makes a print from a buffer, piece by
 * piece or from a descriptor, and checks an open file against it. A digest that fails yields an
 * empty print, and the checks answer false for an unknown print or a failed read.
 */
#include "zk/src/IdentiteFichier.h"

#include "zk/src/Descripteur.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"

#include <QFile>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

TIdentiteFichier TIdentiteFichier::de(const struct stat &aEtat)
{
    TIdentiteFichier identite;
    identite.FExiste = true;
    identite.FPeripherique = static_cast<quint64>(aEtat.st_dev);
    identite.FInode = static_cast<quint64>(aEtat.st_ino);
    identite.FTaille = static_cast<qint64>(aEtat.st_size);
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005, so two writes within
    // the same second can still differ.
    identite.FDerniereEcritureNs =
        static_cast<qint64>(aEtat.st_mtim.tv_sec) * 1000000000 + static_cast<qint64>(aEtat.st_mtim.tv_nsec);
    return identite;
}

// For display rather than comparison: the division drops what is below the millisecond, so two
// differing identities may give the same date.
QDateTime TIdentiteFichier::derniereEcriture() const
{
    return FExiste ? QDateTime::fromMSecsSinceEpoch(FDerniereEcritureNs / 1000000) : QDateTime();
}

bool TIdentiteFichier::operator==(const TIdentiteFichier &aAutre) const
{
    // Two absent files are equal whatever their other fields hold; an absent one never equals an
    // existing one.
    if (FExiste != aAutre.FExiste)
        return false;
    return !FExiste || (FPeripherique == aAutre.FPeripherique && FInode == aAutre.FInode && FTaille == aAutre.FTaille &&
                        FDerniereEcritureNs == aAutre.FDerniereEcritureNs);
}

// Adds the inode's change time to the fields kept: a program can set the last-write time back, but
// doing so itself moves the change time.
TFichierVu TFichierVu::de(const struct stat &aEtat)
{
    return {static_cast<quint64>(aEtat.st_dev), static_cast<quint64>(aEtat.st_ino), static_cast<qint64>(aEtat.st_size),
            static_cast<qint64>(aEtat.st_mtim.tv_sec) * 1000000000 + static_cast<qint64>(aEtat.st_mtim.tv_nsec),
            static_cast<qint64>(aEtat.st_ctim.tv_sec) * 1000000000 + static_cast<qint64>(aEtat.st_ctim.tv_nsec)};
}

bool TFichierVu::estLeMeme(const struct stat &aEtat) const
{
    return estConnu() && *this == de(aEtat);
}

TIdentiteFichier identiteFichier(const QString &aChemin)
{
    // A link of another account on the way is described itself: never the file it leads to.
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(suisLiensASoi(aChemin).FChemin).constData(), &etat) == 0)
        return TIdentiteFichier::de(etat);
    // ENOTDIR means that an element of the path is not a folder, so nothing can stand at the name
    // either.
    if (errno == ENOENT || errno == ENOTDIR)
        return TIdentiteFichier::absente();
    throw Exception(QString::fromUtf8("Impossible d'examiner le fichier \"%1\"\u00A0: %2")
                        .arg(aChemin, messageErreurSysteme(errno)));
}

namespace {

// OpenSSL's digest, which uses the processor's SHA instructions: a save of a large year hashes
// its bytes in a few milliseconds.
using TContexteEmpreinte = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Returns a null context on failure, which each caller must test before use. The deleter is a
// function pointer, so even the null one has to be given it.
TContexteEmpreinte contexteEmpreinte()
{
    TContexteEmpreinte contexte(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!contexte || EVP_DigestInit_ex(contexte.get(), EVP_sha256(), nullptr) != 1)
        return TContexteEmpreinte(nullptr, &EVP_MD_CTX_free);
    return contexte;
}

// Ends the digest: the context takes no more bytes afterwards. An empty array means failure, as a
// real SHA-256 has 32 bytes.
QByteArray empreinteFinale(EVP_MD_CTX *aContexte)
{
    unsigned char resultat[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    if (EVP_DigestFinal_ex(aContexte, resultat, &taille) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(resultat), static_cast<qsizetype>(taille));
}

} // namespace

TEmpreinteOctets TEmpreinteOctets::de(const QByteArray &aOctets)
{
    const TContexteEmpreinte contexte = contexteEmpreinte();
    if (!contexte || EVP_DigestUpdate(contexte.get(), aOctets.constData(), static_cast<size_t>(aOctets.size())) != 1)
        return {};
    const QByteArray sha = empreinteFinale(contexte.get());
    return sha.isEmpty() ? TEmpreinteOctets{} : TEmpreinteOctets{aOctets.size(), sha};
}

// The size, a colon, then 64 lowercase hexadecimal digits: five bytes give "5:" and the digits.
// deTexte accepts only digits spelled this way.
QByteArray TEmpreinteOctets::texte() const
{
    return estConnue() ? QByteArray::number(FTaille) + ':' + FSha256.toHex() : QByteArray();
}

TEmpreinteOctets TEmpreinteOctets::deTexte(const QByteArray &aTexte)
{
    const qsizetype deuxPoints = aTexte.indexOf(':');
    bool ok = false;
    const qint64 taille = aTexte.left(deuxPoints).toLongLong(&ok);
    const QByteArray sha = QByteArray::fromHex(aTexte.mid(deuxPoints + 1));
    // fromHex skips characters that are not hexadecimal, so the digest is encoded again and
    // compared: a stray character or an uppercase digit is refused. A missing colon (-1) or an
    // empty size (0) is refused too.
    if (deuxPoints <= 0 || !ok || taille < 0 || sha.size() != 32 || sha.toHex() != aTexte.mid(deuxPoints + 1))
        return {};
    return {taille, sha};
}

struct TCalculEmpreinte::TContexte
{
    TContexteEmpreinte FContexte = contexteEmpreinte();
};

TCalculEmpreinte::TCalculEmpreinte() : FContexte(std::make_unique<TContexte>())
{
    FEchec = !FContexte->FContexte;
}

// Defined here, where TContexte is complete, as destroying the pointer to it requires.
TCalculEmpreinte::~TCalculEmpreinte() = default;

// Pieces must come in file order. After one failure the rest is ignored, and resultat gives an
// empty print.
void TCalculEmpreinte::ajoute(const char *aOctets, qint64 aTaille)
{
    if (FEchec || aTaille <= 0)
        return;
    FEchec = EVP_DigestUpdate(FContexte->FContexte.get(), aOctets, static_cast<size_t>(aTaille)) != 1;
    FTaille += aTaille;
}

TEmpreinteOctets TCalculEmpreinte::resultat()
{
    if (FEchec)
        return {};
    // Setting the failure flag also makes later calls to ajoute do nothing and a second resultat
    // return an empty print.
    FEchec = true; // a context is finalised once
    const QByteArray sha = empreinteFinale(FContexte->FContexte.get());
    return sha.isEmpty() ? TEmpreinteOctets{} : TEmpreinteOctets{FTaille, sha};
}

bool aLesOctets(int aDescripteur, const TEmpreinteOctets &aEmpreinte)
{
    struct stat etat
    {};
    // The size is compared first, so a file of another length is rejected without reading it.
    if (!aEmpreinte.estConnue() || ::fstat(aDescripteur, &etat) != 0 || !S_ISREG(etat.st_mode) ||
        etat.st_size != aEmpreinte.FTaille)
        return false;
    const TContexteEmpreinte contexte = contexteEmpreinte();
    if (!contexte)
        return false;
    // Read until the system says end of file, one byte beyond the size at most: a file that grows
    // meanwhile is not hers.
    char tampon[65536];
    qint64 lus = 0;
    while (lus <= aEmpreinte.FTaille) {
        // For a print of 10 bytes, the first read asks for 11. If 10 come, the next asks for 1:
        // none means the end, while one makes lus 11, which ends the loop and fails the final
        // comparison.
        const qint64 reste = std::min<qint64>(static_cast<qint64>(sizeof tampon), aEmpreinte.FTaille + 1 - lus);
        // pread takes its own offset, so the descriptor's position neither matters nor moves.
        const ssize_t n = ::pread(aDescripteur, tampon, static_cast<size_t>(reste), static_cast<off_t>(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(contexte.get(), tampon, static_cast<size_t>(n)) != 1)
            return false;
        lus += n;
    }
    return lus == aEmpreinte.FTaille && empreinteFinale(contexte.get()) == aEmpreinte.FSha256;
}

bool memeFichierALesOctets(int aDossier, const QString &aNom, const struct stat &aEtat,
                           const TEmpreinteOctets &aEmpreinte)
{
    const TDescripteur fichier(::openat(aDossier, QFile::encodeName(aNom).constData(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat ouvert
    {};
    // The name may have been given to another file since aEtat was taken: device and inode must
    // match, and the bytes are then read from this same descriptor, not from the name again.
    return fichier.estOuvert() && ::fstat(fichier.get(), &ouvert) == 0 && ouvert.st_dev == aEtat.st_dev &&
           ouvert.st_ino == aEtat.st_ino && aLesOctets(fichier.get(), aEmpreinte);
}

TEmpreinteOctets empreinteDe(int aDescripteur, qint64 aTailleMaximale)
{
    struct stat etat
    {};
    if (::fstat(aDescripteur, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size > aTailleMaximale)
        return {};
    TCalculEmpreinte calcul;
    char tampon[65536];
    qint64 lus = 0;
    for (;;) {
        const ssize_t n = ::pread(aDescripteur, tampon, sizeof tampon, static_cast<off_t>(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            break;
        lus += n;
        // The size was checked before reading, but the file may grow meanwhile, so the limit is
        // applied again to the bytes really read.
        if (lus > aTailleMaximale)
            return {};
        calcul.ajoute(tampon, n);
    }
    return calcul.resultat();
}

bool fichierALesOctets(const QString &aChemin, const TEmpreinteOctets &aEmpreinte)
{
    // Her links followed, never another account's; not blocked by a pipe put at the name: only a
    // regular file is read.
    const TLiensASoi liens = suisLiensASoi(aChemin);
    if (liens.FRefuse)
        return false;
    // The links are already resolved, so a link met at the last element now was put there since,
    // and O_NOFOLLOW makes the opening fail.
    const TDescripteur fichier(::open(QFile::encodeName(liens.FChemin).constData(),
                                      O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    return fichier.estOuvert() && aLesOctets(fichier.get(), aEmpreinte);
}

} // namespace zk
