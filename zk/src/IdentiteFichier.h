#pragma once
// What a file is, as the system describes it (device, inode, size, last write): the mark by which
// a save knows that the file it is about to replace is still the one it read or last wrote. A
// file replaced by a rename gets another inode; a file written over in place, another size or
// last write.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

struct stat;

namespace zk {

struct TIdentiteFichier
{
    // False: nothing at that place (the other fields then mean nothing).
    bool FExiste = false;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    qint64 FTaille = 0;
    // The last write, in nanoseconds since the epoch.
    qint64 FDerniereEcritureNs = 0;

    // Nothing there.
    static TIdentiteFichier absente() { return {}; }
    // What fstat (or stat) described.
    static TIdentiteFichier de(const struct stat &aEtat);

    QDateTime derniereEcriture() const;
    bool operator==(const TIdentiteFichier &aAutre) const;
};

// The very file a look described: what TIdentiteFichier says, and its last change, which nobody
// sets back (a file written over in place and dated back is still another file). What is removed
// or judged afterwards is that file, or nothing.
struct TFichierVu
{
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    qint64 FTaille = -1; // -1: nothing was looked at
    qint64 FEcritureNs = 0;
    qint64 FChangementNs = 0;

    static TFichierVu de(const struct stat &aEtat);
    bool estConnu() const { return FTaille >= 0; }
    QDateTime derniereEcriture() const { return QDateTime::fromMSecsSinceEpoch(FEcritureNs / 1000000); }
    // Whether aEtat (fstat or lstat) describes that very file, unchanged.
    bool estLeMeme(const struct stat &aEtat) const;
    bool operator==(const TFichierVu &) const = default;
};

// The file that aChemin names now, its links followed as the data file's save follows them (her
// own links: zk::suisLiensASoi, a link of another account on the way described itself): absent
// when nothing is there (a dangling link, a missing folder). Fails with a zk::Exception when the
// system cannot tell (a folder that may not be crossed, a loop of links...).
TIdentiteFichier identiteFichier(const QString &aChemin);

// The bytes a session read or last wrote, as it keeps them: their size and SHA-256. A file whose
// bytes are these holds her own year, whatever its inode or dates say (a sync client's identical
// copy renamed over it, a touch, a file system whose inode numbers change).
struct TEmpreinteOctets
{
    qint64 FTaille = -1; // -1: none known
    QByteArray FSha256;

    static TEmpreinteOctets de(const QByteArray &aOctets);
    bool estConnue() const { return FTaille >= 0; }
    bool operator==(const TEmpreinteOctets &) const = default;
    // "<size>:<hex>", empty when none is known; none for a text that is not one.
    QByteArray texte() const;
    static TEmpreinteOctets deTexte(const QByteArray &aTexte);
};

// A digest made as the bytes pass, a block at a time (a copy streamed from a file): what the
// writer wrote is known without reading it back.
class TCalculEmpreinte
{
public:
    TCalculEmpreinte();
    ~TCalculEmpreinte();
    TCalculEmpreinte(const TCalculEmpreinte &) = delete;
    TCalculEmpreinte &operator=(const TCalculEmpreinte &) = delete;

    void ajoute(const char *aOctets, qint64 aTaille);
    // The digest of all that was added; none once hashing failed.
    TEmpreinteOctets resultat();

private:
    struct TContexte;
    std::unique_ptr<TContexte> FContexte;
    qint64 FTaille = 0;
    bool FEchec = false;
};

// Whether the regular file opened as aDescripteur holds exactly the bytes of aEmpreinte: its size
// first, then its bytes read from that descriptor, never more than one byte beyond that size.
bool aLesOctets(int aDescripteur, const TEmpreinteOctets &aEmpreinte);
// Whether aNom, opened below the folder open as aDossier (AT_FDCWD: a path) without following a
// link, is still the very file aEtat describes (same device and inode) and holds exactly the bytes
// of aEmpreinte.
bool memeFichierALesOctets(int aDossier, const QString &aNom, const struct stat &aEtat,
                           const TEmpreinteOctets &aEmpreinte);
// The digest of the bytes of the regular file opened as aDescripteur, read with pread from its start
// to its end, none when it holds more than aTailleMaximale bytes or cannot be read.
TEmpreinteOctets empreinteDe(int aDescripteur, qint64 aTailleMaximale);
// The same for the file that aChemin names now, her links followed (never another account's), opened
// once; false when it cannot be read.
bool fichierALesOctets(const QString &aChemin, const TEmpreinteOctets &aEmpreinte);

} // namespace zk
