#pragma once
// The one answer to "may this copy be read back, and what are its bytes" (a backup, an
// emergency copy, the session record): the file is opened once, from a descriptor of its
// folder (O_RDONLY | O_NOFOLLOW), the opened descriptor is checked (a regular file that nobody
// outside the admitted writers could have written: owner, mode, access-control entries), and
// the bytes are read from that same descriptor. A file renamed or replaced between the check
// and the read cannot slip in.
//
// The folders of a place are opened and checked by the walk that writing uses too
// (zk::TDossierPrive::ouvre).
#include "zk/src/DossierPrive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct stat;

namespace zk {

enum class TLectureOctets : bool { sans, avec };

// Hers: a regular file that the user this process runs as owns, as fstat described the
// descriptor that is read (or removed). The one rule by which the start takes a leftover as
// hers: another account's file, or a link, is never copied, offered or removed as hers.
bool estFichierASoi(const struct stat &aEtat);
// The same rule in a reason, empty when the entry aEtat describes is hers: « c'est un lien
// symbolique » (« c'est un lien symbolique d'un autre utilisateur (nobody, 65534) » when the link
// is not hers), « ce n'est pas un fichier ordinaire », « il appartient à un autre utilisateur
// (nobody, 65534) ».
QString raisonPasASoi(const struct stat &aEtat);

struct TCopieRelue
{
    // Why it may not be read back (in French, naming the file or folder), empty when it may.
    QString FRaison;
    // The bytes read from the descriptor checked (TLectureOctets::avec), empty otherwise.
    QByteArray FOctets;
    // Of the descriptor checked.
    QDateTime FDerniereEcriture;
    qint64 FTaille = 0;
    // Its owner, as checked (-1: not reached).
    qint64 FProprietaire = -1;
    // Hers (estFichierASoi), as checked; false when not reached.
    bool FASoi = false;
    // The file checked, so that what is removed afterwards is that file (effaceSiASoi).
    quint64 FPeripherique = 0;
    quint64 FInode = 0;

    bool estSure() const { return FRaison.isEmpty(); }
    // Why it is not taken as hers (in French): FRaison when it may not be read back, else that
    // another account owns it when it is not hers; empty when it is a sure copy of hers.
    QString raisonPasASoi() const;
};

// aNom (a bare name) of the place aLieu: the place's folders checked, then the file.
// aTailleMaximale bounds what is read; a larger file is refused.
TCopieRelue relisCopie(const TDossierPrive &aLieu, const QString &aNom, TLectureOctets aLecture,
                       qint64 aTailleMaximale);
// aNom in the folder already opened aDossier (a place checked, or a folder trusted as it is):
// only the file is checked, against aAdmis.
TCopieRelue relisCopie(const TDossierOuvert &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                       TLectureOctets aLecture, qint64 aTailleMaximale);
// aNom in aDossier, a folder trusted as it is (the data folder: its links followed, not
// checked): only the file is checked, against aAdmis.
TCopieRelue relisCopieDansDossier(const QString &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                                  TLectureOctets aLecture, qint64 aTailleMaximale);

} // namespace zk
