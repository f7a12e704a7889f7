#pragma once
// A symbolic link of another account on the data file's way (a colleague's, in a folder her group
// shares): found without reading anything through it, and told with its owner and where it leads.
// Such a link is neither read nor written through; a restore or a new year puts her data file at
// the name itself, never at the file it leads to.
#include "zk/src/FichierASoi.h"

#include <QString>

#include <optional>

namespace thrx {

// The link of another account on aFichier's way (zk::suisLiensASoi); none when her own links lead
// to the end, or when the links loop (nothing can be read or written there either).
std::optional<zk::TLiensASoi> lienAutreCompte(const QString &aFichier);

// « un lien symbolique d'un autre compte que le vôtre (bob, 1001), qui mène à « … » », or, for a
// link further on, « un lien qui passe par le lien symbolique « … » d'un autre compte que le vôtre
// (bob, 1001) et mène à « … » »; on a share that shows one owner for every file, that the link
// leads out of the share and that the share cannot tell who made it; a folder of another account
// on the way, named so. aFichier is the name looked at.
QString descriptionLienAutreCompte(const zk::TLiensASoi &aLien, const QString &aFichier);

} // namespace thrx
