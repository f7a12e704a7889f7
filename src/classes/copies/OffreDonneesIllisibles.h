#pragma once
// What the start offers when the data file cannot be read: a save killed while it rewrote the
// data file in place (or a close that could not save) left it damaged, and a whole copy of the
// year, whoever wrote it, is the newest year there is. Decided from what lies on disk, so that no
// colleague's start, however it ends, takes the offer away from the next start of any account.
#include "src/classes/copies/LectureCopies.h"

#include <vector>

namespace thrx {

// The whole copies that stand for the unreadable data file aCheminCompletFichier, looked for once
// per start: among the copies of aReleve (candidatsCopies: emergency copies and saves cut short in
// every place admitted and beside the data file, backups in the backup folder), from the newest
// down, each read back once as every copy is (relueDuReleve: nobody who could not write the data
// file could have written it) and kept when it reads as a year. The newest such copy that is an
// emergency copy or a save cut short, whoever wrote it (its writer FAuteur); when it is another
// account's, her own newest whole one too, placed first: a colleague's
// file never hides hers. None taken before her record's last save of the data file, nor older than
// the last good save: the newest whole backup whose name dates it believably, or any whole backup
// of hers (another account's backup named after now, or long after its write, is none). Why none
// is traced. Her « Non » is not looked at: the unreadable file's panel names them whenever they
// exist.
std::vector<TSauvegardePlusRecente> copiesEntieresDonneesIllisibles(const QString &aCheminCompletFichier,
                                                                    const TReleveDemarrage &aReleve);

// What the start offers, in that order, in place of the unreadable data file aCheminCompletFichier:
// aCopies (copiesEntieresDonneesIllisibles, not looked for again) but those she refused (FRefus of
// aReleve); without any, her own autosave that the start offers of her record
// (renvoieSauvegardePlusRecente), never another account's nor an emergency copy by that way.
std::vector<TSauvegardePlusRecente> offresDonneesIllisibles(const QString &aCheminCompletFichier,
                                                            const std::vector<TSauvegardePlusRecente> &aCopies,
                                                            const TReleveDemarrage &aReleve);

// What the unreadable file's panel says of aCopie (copiesEntieresDonneesIllisibles), in French:
// where it is, who wrote it (ecrivainCopie) and when.
QString texteCopieEntiere(const TSauvegardePlusRecente &aCopie);

} // namespace thrx
