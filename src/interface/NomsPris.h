#pragma once
// The names taken in a folder where she places files (an export, a copy of her data): each looked
// at without following a link and told with its kind and its owner, and the one question that asks
// whether to replace them. What she agrees to replace is the name itself, never a link's target
// (zk::TPlacement::nomRemplace); a name she did not agree to is never written over.
#include "src/classes/copies/AuteurCopie.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/FichierPlace.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace thrx {

enum class TGenreNomPris { fichier, lien, dossier, autre };

struct TNomPris
{
    QString FNom; // bare
    TGenreNomPris FGenre = TGenreNomPris::fichier;
    // Where a link leads (an absolute path), and whether something stands there.
    QString FCible;
    bool FCibleExiste = false;
    // Hers: a file by the rule of whose a copy is (AuteurCopie.h: on a share that shows one owner,
    // only what her notes name with her bytes), a link hers or root's as zk::auteurLien judges it;
    // else who, « paul, 1002 ».
    bool FASoi = true;
    QString FProprietaire;
    // A file: who wrote it by that rule (on such a share, a file nothing names, or hers written since).
    zk::TAuteurCopie FAuteur = zk::TAuteurCopie::soi();
    // A link on a share that shows one owner for every file, which leads out of it: nobody can
    // tell who made it.
    bool FAuteurInconnu = false;
    // That share is a mount that may force its owners, which nothing told.
    bool FMontagePresume = false;
};

// What stands at aNom in aDossier, a link not followed; nothing when the name is free. Whose a file
// there is, by her notes aNotes (a copy of her data file, on a share that shows one owner); without
// them (an export, which no note names), nothing on such a share is called hers.
std::optional<TNomPris> nomPris(const QString &aDossier, const QString &aNom);
std::optional<TNomPris> nomPris(const QString &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes);
// Those of aNoms taken in aDossier, in their order.
std::vector<TNomPris> nomsPris(const QString &aDossier, const QStringList &aNoms);

// « un de vos fichiers », « un fichier d'un autre compte que le vôtre (paul, 1002) », « un lien
// symbolique d'un autre compte que le vôtre (paul, 1002), vers « /home/paul/notes.txt », qui
// n'existe pas », « un lien symbolique qui mène hors du partage (…) ».
QString descriptionNomPris(const TNomPris &aPris);

// The question for aPris (not empty), taken in aDossier: each name with what it is, then « Voulez-vous
// le (les) remplacer <aParQuoi> ? » and aSuite (a sentence, or empty). A link is said to be
// replaced itself.
QString questionNomsPris(const QString &aDossier, const std::vector<TNomPris> &aPris, const QString &aParQuoi,
                         const QString &aSuite = QString());

// Whether the question a save dialog asked about aFichier stands for her word: a file at the name,
// or a link of hers leading to a file. The dialog takes a link that leads nowhere for a free name,
// and its « existe déjà » about another account's link names neither the link, nor its owner, nor
// where it leads.
bool dialogueADemande(const QString &aFichier);
// After a save dialog answered aFichier: any other name taken (a link to nothing, another account's
// link, a folder) gets the question of the names taken, asked in a box; false when she says « Non ».
bool confirmeFichierChoisi(const QString &aFichier, const QString &aParQuoi);
// How the file a save dialog answered is written, from what stands at its name when it answered:
// nothing, a new file; a link of hers leading to a file, followed (the dialog asked her about it);
// else the name itself, which the dialog or the program's own question asked her about.
zk::TPlacement placementFichierChoisi(const QString &aFichier);

} // namespace thrx
