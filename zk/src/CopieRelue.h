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
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <sys/types.h>

struct stat;

namespace zk {

// Who wrote a copy, as far as the program can tell: its owner says so, but on a share that shows
// one owner for every file, where the program's own notes say (src/classes/copies/AuteurCopie.h).
struct TAuteurCopie
{
    enum class TGenre : std::uint8_t {
        // Hers.
        soi,
        // Another account's: its owner, FCompte.
        autreCompte,
        // An account that nothing names: on such a share, a file that nothing of hers names.
        inconnu,
        // On such a share, the very file she wrote, written since by somebody: never hers any more.
        modifiee,
    };
    TGenre FGenre = TGenre::inconnu;
    uid_t FCompte = 0; // with TGenre::autreCompte

    static TAuteurCopie soi() { return {TGenre::soi, 0}; }
    static TAuteurCopie autreCompte(uid_t aCompte) { return {TGenre::autreCompte, aCompte}; }
    static TAuteurCopie inconnu() { return {TGenre::inconnu, 0}; }
    static TAuteurCopie modifiee() { return {TGenre::modifiee, 0}; }
    // As the owner of aEtat says (estProprietaireASoi, proprietaireDe).
    static TAuteurCopie deProprietaire(const struct stat &aEtat);
    bool estSoi() const { return FGenre == TGenre::soi; }
    bool operator==(const TAuteurCopie &) const = default;
};

// Why a copy of aAuteur is not taken as hers (in French), empty when it is hers: « il appartient à
// un autre utilisateur (paul, 1002) », « rien ne dit qui l'a écrit », « il a été modifié depuis que
// vous l'avez écrit ».
QString raisonAuteur(const TAuteurCopie &aAuteur);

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
    // Who wrote it, as the judge given to the reading says of the very file read; nobody named when
    // not reached.
    TAuteurCopie FAuteur;
    // The file checked, so that what is removed afterwards is that file (effaceSiASoi).
    TFichierVu FVu;

    bool estSure() const { return FRaison.isEmpty(); }
    bool estASoi() const { return FAuteur.estSoi(); }
    // Why it is not taken as hers (in French): FRaison when it may not be read back, else who
    // wrote it when it is not hers; empty when it is a sure copy of hers.
    QString raisonPasASoi() const;
};

// Who wrote the regular file open as aFichier (aEtat, its fstat), at aChemin: aOctets are its bytes
// when they were read whole from it, null otherwise (the judge may read them from aFichier, with
// pread). The reading asks it once the file is checked, so that the author is that of the very
// file read, and no caller corrects it afterwards. Every reading names its judge: a copy of hers is
// judged by the rule of whose a copy is (src/classes/copies/AuteurCopie.h).
using TJugeAuteur = std::function<TAuteurCopie(int aFichier, const struct stat &aEtat, const QString &aChemin,
                                               const QByteArray *aOctets)>;
// By its owner alone (TAuteurCopie::deProprietaire): for the program's own files, named after her
// account or kept in her own folders, which are no copies.
TJugeAuteur jugeParProprietaire();

// aNom (a bare name) of the place aLieu: the place's folders checked, then the file.
// aTailleMaximale bounds what is read; a larger file is refused.
TCopieRelue relisCopie(const TDossierPrive &aLieu, const QString &aNom, TLectureOctets aLecture,
                       qint64 aTailleMaximale, const TJugeAuteur &aJuge);
// aNom in the folder already opened aDossier (a place checked, or a folder trusted as it is):
// only the file is checked, against aAdmis.
TCopieRelue relisCopie(const TDossierOuvert &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                       TLectureOctets aLecture, qint64 aTailleMaximale, const TJugeAuteur &aJuge);
// aNom in aDossier, a folder trusted as it is (the data folder: its links followed, not
// checked): only the file is checked, against aAdmis.
TCopieRelue relisCopieDansDossier(const QString &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                                  TLectureOctets aLecture, qint64 aTailleMaximale, const TJugeAuteur &aJuge);

} // namespace zk
