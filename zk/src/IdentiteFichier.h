#pragma once
// What a file is, as the system describes it (device, inode, size, last write): the mark by which
// a save knows that the file it is about to replace is still the one it read or last wrote. A
// file replaced by a rename gets another inode; a file written over in place, another size or
// last write.
#include <QDateTime>
#include <QString>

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

// The file that aChemin names now, its links followed as the data file's save follows them (her
// own links: zk::suisLiensASoi, a link of another account on the way described itself): absent
// when nothing is there (a dangling link, a missing folder). Fails with a zk::Exception when the
// system cannot tell (a folder that may not be crossed, a loop of links...).
TIdentiteFichier identiteFichier(const QString &aChemin);

} // namespace zk
