#pragma once
// Her year placed outside the data folder at a failed close, as the session record (SuiviSession.h)
// and her notes (NotesPersonnelles.h) keep it, with its lines in both.
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>

namespace thrx {

// A copy of her year that she placed outside the data folder (« Enregistrer une copie
// ailleurs… » when the close could not save): where, when, and what it was (its device and
// inode, its size and digest), so that the next start names it and reads it back only while
// it holds those bytes; and the data file as her session had it then, so that the copy is offered
// in its place only while the data file still holds that year.
struct TCopieAilleurs
{
    QString FChemin;
    QDateTime FDate;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    zk::TEmpreinteOctets FEmpreinte;
    // The data file's bytes as her session read or last wrote them (unknown: she had no data file
    // yet), and its device and inode. FDonneesConnues false: noted by an older version, which kept
    // nothing of the data file.
    bool FDonneesConnues = false;
    zk::TEmpreinteOctets FEmpreinteDonnees;
    quint64 FPeripheriqueDonnees = 0;
    quint64 FInodeDonnees = 0;

    bool estNotee() const { return !FChemin.isEmpty(); }
    bool operator==(const TCopieAilleurs &) const = default;
};

// Its lines in a record or in her notes (key, value), none when it is not noted; and the copy
// those lines name, none when they name none or not all of it.
void ecrisLignesCopieAilleurs(const TCopieAilleurs &aCopie,
                              const std::function<void(const char *, const QByteArray &)> &aLigne);
TCopieAilleurs lisLignesCopieAilleurs(const QMap<QByteArray, QByteArray> &aValeurs);

} // namespace thrx
