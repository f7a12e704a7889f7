#pragma once
// Whose a copy is. Its owner says so, except on a share that shows one owner for every file
// (zk::estPartageProprietaireUnique, forced or presumed): there a copy is hers only when her own
// notes name it as the very file she wrote, holding the very bytes she wrote (NotesPersonnelles.h),
// and any other is another account's, which that share does not name; the file she wrote there,
// written since by somebody, is « modifiée depuis que vous l'avez écrite », never hers. Her record
// beside the data file says nothing there: anybody may write it.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/CopieRelue.h"

#include <QString>

#include <optional>

struct stat;

namespace thrx {

// The owner a copy is given (zk::TCopieRelue::FProprietaire, and what carries it on) when it is the
// file she wrote on such a share, written since by somebody: no account is named for it.
inline constexpr qint64 PROPRIETAIRE_COPIE_MODIFIEE = -2;

// What her notes say of the copy aChemin, as aEtat describes it (lstat), its bytes read from that
// very file when a note names it; none off a share that shows one owner (its owner then says).
std::optional<TCopieSelonNotes> copieSelonNotes(const struct stat &aEtat, const QString &aChemin,
                                                const TNotesPersonnelles &aNotes);
// aCopie read back from aChemin, its FASoi as aNotes say on such a share (its bytes, when read,
// judged as read), and its owner unknown (-1) when it is another account's there, or
// PROPRIETAIRE_COPIE_MODIFIEE when it is hers written since.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes);
// The same, her notes read only when aCopie lies on such a share.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements);
// The account that wrote another account's copy: « paul (1002) », or, owner unknown (-1),
// « un compte que ce partage ne nomme pas », or, hers written since, « modifiée depuis que vous
// l'avez écrite ».
QString nommeAuteurCopie(qint64 aProprietaire);
// How a copy that is not hers was written, after its noun: « écrite par un autre compte que le vôtre
// (paul, 1002) », or « modifiée depuis que vous l'avez écrite »; aQui as nommeAuteurCopie names it.
// Agreed with a masculine noun (« le fichier de sauvegarde ») with TAccord::masculin.
enum class TAccord : bool { feminin, masculin };
QString ecriteParAutreCompte(const QString &aQui, TAccord aAccord = TAccord::feminin);

} // namespace thrx
