#pragma once
// The program's own files beside the data file (the trace, the settings) opened where others may
// write the folder: the name itself, never a link's target, and only a file of hers
// (zk::estFichierASoi, judged on the descriptor opened). A link or another account's file at
// the name is left as it is: closed at once, nothing written, nothing cut, and the reason names
// it (zk::raisonPasASoi, with a link's owner).
#include "zk/src/Descripteur.h"

#include <QString>

#include <cstdint>
#include <sys/types.h>

namespace zk {

enum class TOuvertureASoi : std::uint8_t {
    ouvert,    // a regular file of hers, opened
    refuse,    // a link, or what is not a regular file of hers, left as it is
    impossible // the system refused the opening itself (no such folder, no permission...)
};

struct TFichierASoi
{
    TDescripteur FDescripteur;
    TOuvertureASoi FEtat = TOuvertureASoi::impossible;
    // Why it is not open, in French without the path (« c'est un lien symbolique d'un autre
    // utilisateur (bob, 1001) », the system's message); empty when it is.
    QString FRaison;
    // The system's error when it refused the opening itself (ENOENT: nothing there), else 0.
    int FErreur = 0;

    bool estOuvert() const { return FEtat == TOuvertureASoi::ouvert; }
};

// aChemin opened with aDrapeaux (O_RDONLY, O_WRONLY or O_RDWR, with O_CREAT, O_APPEND, O_TRUNC as
// needed), its last element never followed; a file made gets aMode (which the umask reduces). A
// file is cut (O_TRUNC) only once it is known to be hers.
TFichierASoi ouvreFichierASoi(const QString &aChemin, int aDrapeaux, mode_t aMode = 0600);

} // namespace zk
