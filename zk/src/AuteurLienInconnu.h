#pragma once
// What the program says of a link whose maker it cannot know: one that leads out of a share that
// shows one owner for every file (zk::estPartageProprietaireUnique), or out of a mount that may force
// its owners where all she sees is hers (zk::estProprietaireUniquePresume). Each sentence is written
// here once, for every message, question and panel that tells of such a link.
#include <QString>

namespace zk {

// Which place cannot tell who made the link: a share that shows one owner for every file, or a
// mount that may force its owners, which nothing told (TLiensASoi::FMontagePresume).
enum class TPartageAuteurInconnu : bool { proprietaireUnique, montagePresume };

// « hors du partage », « hors du montage »: where such a link leads.
QString horsDuPartage(TPartageAuteurInconnu aPartage);
// Why who made it is unknown, to follow « ; » or go between brackets: the share shows one owner for
// every file, or the program cannot know on this mount.
QString raisonAuteurLienInconnu(TPartageAuteurInconnu aPartage);
// The same as a sentence of its own, with what the program does about it (it follows no link that
// leads out), for the start's panel.
QString explicationAuteurLienInconnu(TPartageAuteurInconnu aPartage);

} // namespace zk
