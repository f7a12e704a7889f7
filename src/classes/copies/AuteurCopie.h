#pragma once
// Whose a copy is: the one rule, wherever a copy of hers lies (the backup folder, wherever it is;
// the folder of a copy she placed elsewhere; the data folder). Its owner says so, except on a share
// that shows one owner for every file (zk::estPartageProprietaireUnique, forced or presumed: every
// folder that holds her copies is probed for it, zk::sondeProprietaires): there a copy is hers only
// while her own notes name it as the very file she wrote, holding the very bytes she wrote
// (TNotesPersonnelles::jugeCopie); the file she wrote there, written since by somebody, is
// « modifiée depuis que vous l'avez écrite », never hers, and any other is another account's, which
// that share does not name. Her record beside the data file says nothing there: anybody may write
// it. What the program says of whose a copy is, is written here too.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/IdentiteFichier.h"

#include <QString>

#include <functional>

struct stat;

namespace thrx {

// Whether that very file holds the bytes of a digest.
using TALesOctets = std::function<bool(const zk::TEmpreinteOctets &aEmpreinte)>;

// Who wrote the file aEtat describes (lstat or fstat, no link followed) at aChemin, by the rule
// above. aALesOctets answers for its bytes when a note names it; by default they are read from
// aChemin while it is still that very file.
zk::TAuteurCopie auteurCopie(const struct stat &aEtat, const QString &aChemin, const TNotesPersonnelles &aNotes,
                             const TALesOctets &aALesOctets = {});
// aCopie read back from aChemin: its FAuteur by that rule (its bytes, when read, judged as read;
// the very file read judged, not what the name holds now). Nothing changes for a copy not reached.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes);
// The same, her notes read only when aCopie lies on such a share.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements);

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
