#pragma once
// Whose a copy is: the one rule, for every act on a copy of hers wherever it lies (the backup
// folder, wherever it is; the folder of a copy she placed elsewhere; the data folder): listed,
// offered, counted by the rotation, kept or removed by the start's cleaning, named when a save
// under a chosen name finds its name taken, replaced by the close. Its owner says so, except on a
// share that shows one owner for every file (zk::estPartageProprietaireUnique, forced or presumed;
// its folder probed as it stands now, zk::sondeProprietaires, before anything there is judged):
// there a copy is hers only while her own notes name it, by its name, with the size, the last write
// and the very bytes she wrote (TNotesPersonnelles::jugeCopie), whatever mount shows it; the file
// she wrote there, written since by somebody, is « modifiée depuis que vous l'avez écrite », never
// hers, and any other is another account's, which that share does not name. Her record beside the
// data file says nothing there: anybody may write it. What removes a copy removes the very file
// judged, or nothing. What the program says of whose a copy is, is written here too.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QString>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace thrx {

// Her notes as a judge needs them: read already (the look's one reading, kept by the caller while
// it judges), or her notes of the data file of an emplacement, read at the first copy that lies on
// a share that shows one owner, and never elsewhere.
class TNotesAuBesoin
{
public:
    // NOLINTNEXTLINE(google-explicit-constructor): her notes read already stand for it.
    TNotesAuBesoin(const TNotesPersonnelles &aNotes) : FNotes(&aNotes) {}
    explicit TNotesAuBesoin(const TEmplacementsFichiers &aEmplacements) : FEmplacements(aEmplacements) {}
    const TNotesPersonnelles &notes() const;

private:
    const TNotesPersonnelles *FNotes = nullptr;
    std::optional<TEmplacementsFichiers> FEmplacements;
    mutable std::optional<TNotesPersonnelles> FLues;
};

// Whether that very file holds the bytes of a digest.
using TALesOctets = std::function<bool(const zk::TEmpreinteOctets &aEmpreinte)>;

// Who wrote the file aEtat describes (lstat or fstat, no link followed) at aChemin, by the rule
// above. aALesOctets answers for its bytes when a note names it; by default they are read from
// aChemin while it is still that very file.
zk::TAuteurCopie auteurCopie(const struct stat &aEtat, const QString &aChemin, const TNotesAuBesoin &aNotes,
                             const TALesOctets &aALesOctets = {});
// The judge that zk::relisCopie asks for a copy of hers, by that rule: the very file read, its bytes
// as read. aNotes stays with the caller while the judge serves.
zk::TJugeAuteur jugeAuteur(const TNotesAuBesoin &aNotes);

// The same for a data file, set aside or kept: hers too when it holds the bytes of her last save of
// the data file, as her notes know it (a save renames a new file into place, and on a share that
// shows one owner its owner says nothing). Anybody else's bytes are never noted as hers.
zk::TJugeAuteur jugeFichierDonnees(const TNotesAuBesoin &aNotes);

// A copy of hers written in aDossier (zk::ecrisCopie: a file at one of aNoms stands for it only when
// it holds those very bytes and is hers by that rule), then noted in her notes as the very file
// written. Its bare name, and that file in aVu when given; fails as zk::ecrisCopie does.
QString ecrisCopieASoi(const TEmplacementsFichiers &aEmplacements, const TNotesAuBesoin &aNotes,
                       const zk::TDossierOuvert &aDossier, const zk::TNomsCopie &aNoms, const zk::TSourceCopie &aSource,
                       const QDateTime &aDate = QDateTime(), zk::TFichierVu *aVu = nullptr);
QString ecrisCopieASoi(const TEmplacementsFichiers &aEmplacements, const TNotesAuBesoin &aNotes,
                       const zk::TDossierOuvert &aDossier, const zk::TNomsCopie &aNoms, const QByteArray &aOctets,
                       const QDateTime &aDate = QDateTime(), zk::TFichierVu *aVu = nullptr);

// A copy as it stands at aNom of the folder aDossier (no link followed), judged by that rule (a link
// there is hers only by its owner, off such a share).
struct TCopieJugee
{
    bool FTrouvee = false; // false: nothing there, or it could not be looked at
    mode_t FType = 0;      // S_IFREG, S_IFLNK...
    zk::TFichierVu FVu;
    zk::TAuteurCopie FAuteur;

    // A regular file of hers.
    bool estASoi() const { return FTrouvee && FType == S_IFREG && FAuteur.estSoi(); }
};
TCopieJugee jugeCopie(const zk::TDossierOuvert &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes);
// The same for a path (its folder's links followed, its own name not).
TCopieJugee jugeCopie(const QString &aChemin, const TNotesAuBesoin &aNotes);
// aNom of aDossier removed when aJugee says it is a regular file of hers, and only while it is still
// that very file. Why it stays (in French), empty when removed or already gone.
QString effaceCopieJugee(const zk::TDossierOuvert &aDossier, const QString &aNom, const TCopieJugee &aJugee);
// Judged, then removed so.
QString effaceCopieASoi(const zk::TDossierOuvert &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes);

// The account that wrote a copy: « vous », « paul, 1002 », or on a share that shows one owner « un
// compte que ce partage ne nomme pas » (her file written since included: its bytes are not hers).
QString nommeAuteurCopie(const zk::TAuteurCopie &aAuteur);
// The same in a list's narrow column (the restore list's « Écrite par »), its tooltip saying it
// whole (ecriteParAutreCompte): « vous », « paul, 1002 », « compte inconnu », and for her file
// written since, « inconnu (modifiée) ».
QString libelleAuteurCopie(const zk::TAuteurCopie &aAuteur);
// The writer after « écrite par »: « vous », « un autre compte que le vôtre (paul, 1002) », « un
// autre compte que le vôtre (un compte que ce partage ne nomme pas) », and for her file written
// since, « un compte que ce partage ne nomme pas (elle a été modifiée depuis que vous l'avez
// écrite) ».
QString ecrivainCopie(const zk::TAuteurCopie &aAuteur);
// How a copy was written, after its noun: « écrite par un autre compte que le vôtre (paul, 1002) »,
// « modifiée depuis que vous l'avez écrite », « écrite par vous ». Agreed with a masculine noun
// (« le fichier de sauvegarde ») with TAccord::masculin.
enum class TAccord : bool { feminin, masculin };
QString ecriteParAutreCompte(const zk::TAuteurCopie &aAuteur, TAccord aAccord = TAccord::feminin);

} // namespace thrx
