#pragma once
// What the start offers when the data file cannot be read: a save killed while it rewrote the
// data file in place (or a close that could not save) left it damaged, and a whole copy of the
// year, whoever wrote it, is the newest year there is. Decided from what lies on disk, so that no
// colleague's start, however it ends, takes the offer away from the next start of any account.
#include "src/classes/copies/LectureCopies.h"

#include <optional>

namespace thrx {

// The newest whole emergency copy of the data file aCheminCompletFichier (unreadable): among the
// copies of aReleve (emergency copies in every place admitted, backups in the backup folder), the
// newest by its name's date that reads back whole, trusted as every copy read back is
// (relisSauvegarde: nobody who could not write the data file could have written it), when it is
// an emergency copy (secours_…) and not taken before her record's last save of the data file. A
// backup newer than every emergency copy is the last good save: then none. Whoever wrote it: its
// writer is FProprietaire, hers when FASoi. Why none is traced. Her « Non » to it is not looked
// at: the unreadable file's panel names it whenever it exists.
std::optional<TSauvegardePlusRecente> copieEntiereDonneesIllisibles(const QString &aCheminCompletFichier,
                                                                    const TReleveDemarrage &aReleve);

// The copy that the start offers in place of the unreadable data file aCheminCompletFichier:
// copieEntiereDonneesIllisibles unless she refused that very file (FRefus of aReleve); without
// such a copy, her own autosave that the start offers of her record (renvoieSauvegardePlusRecente),
// never another account's nor an emergency copy by that way. None when there is neither.
std::optional<TSauvegardePlusRecente> offreDonneesIllisibles(const QString &aCheminCompletFichier,
                                                             const TReleveDemarrage &aReleve);

// Who wrote aCopie, as the offers say it: « vous », or « un autre compte que le vôtre (bob, 1001) ».
QString ecrivainCopie(const TSauvegardePlusRecente &aCopie);
// What the unreadable file's panel says of aCopie (copieEntiereDonneesIllisibles), in French:
// where it is, who wrote it and when.
QString texteCopieEntiere(const TSauvegardePlusRecente &aCopie);

} // namespace thrx
