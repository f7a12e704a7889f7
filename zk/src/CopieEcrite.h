#pragma once
// A copy written into a place opened and checked by zk::TDossierPrive::ouvre, the walk that
// reading uses too, so that a copy lands only where it may be read back: from the folder's
// descriptor, never by path. The bytes go to a new temporary file of the folder
// (O_CREAT | O_EXCL | O_NOFOLLOW, mode 0600 set again once created, so that neither the umask
// nor a default access-control list of the folder lets anybody else read it, unless the copy is
// a file the user places, which takes its folder's mode: TModeCopie), are synced, get
// their date through the descriptor, then the file takes the first of its names that names
// nothing in the same folder, and the folder is synced. A copy never replaces a file or a link:
// it is renamed without replacing (else linked, else renamed once the name is seen free, where
// the system refuses the first ways), so a name taken meanwhile gives way to the next; a failure
// removes the temporary file from the same folder. The temporary file has the form of
// zk::TFichierAtomique's, so that the start's cleaning finds what a killed run left.
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace zk {

// Fills aTampon with at most aTaille bytes and answers how many, 0 at the end; fails with a
// zk::Exception.
using TSourceCopie = std::function<qint64(char *aTampon, qint64 aTaille)>;

// aSource (or the bytes aOctets) as a copy reads it, what it gives added to aCalcul as it passes:
// the writer knows the digest of what it wrote without reading the copy back.
TSourceCopie sourceAvecEmpreinte(const TSourceCopie &aSource, TCalculEmpreinte &aCalcul);
TSourceCopie sourceAvecEmpreinte(const QByteArray &aOctets, TCalculEmpreinte &aCalcul);

// The bare name a copy tries at its aEssai-th try (0 first); empty: no other name.
using TNomsCopie = std::function<QString(int aEssai)>;
// aNom and no other.
TNomsCopie nomSeul(const QString &aNom);

// The mode of a copy. prive: 0600 whatever the umask or a default access-control list (what the
// program keeps for itself), 0640 in a folder open to its group where the place lets that group
// read its copies and the copy gets that very group (TDossierPrive::FGroupeLecteurCopies).
// commeLeDossier: the mode of any new file of its folder (0600 in a folder that gives nothing to
// its group and others, else what the umask and the folder's default list leave of 0666), for a
// file the user places in a folder of her choice.
enum class TModeCopie : bool { prive, commeLeDossier };

// Writes what aSource gives (or aOctets) in aDossier under the first name of aNoms that names
// nothing there, its last-write time aDate (the time of writing when invalid). A regular file
// already at a name, holding the very bytes written, stands for the copy when aSienne says the
// user wrote it (for a copy of hers, the rule of whose a copy is: src/classes/copies/AuteurCopie.h;
// on a share that shows one owner for every file, its owner says nothing): it stays as it is;
// anybody else's file at that name keeps it, and the copy takes the next. Answers the bare name
// of the copy, and in aVu, when given, that very file as it stands once it has its name. Fails
// with a zk::Exception (« Impossible d'écrire le fichier "<path>" : <reason> », the file exists
// when every name is taken), leaving nothing behind.
QString ecrisCopie(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, const TSourceCopie &aSource,
                   const TJugeAuteur &aSienne, const QDateTime &aDate = QDateTime(),
                   TModeCopie aMode = TModeCopie::prive, TFichierVu *aVu = nullptr);
QString ecrisCopie(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, const QByteArray &aOctets,
                   const TJugeAuteur &aSienne, const QDateTime &aDate = QDateTime(),
                   TModeCopie aMode = TModeCopie::prive, TFichierVu *aVu = nullptr);
// A judge that takes no file for hers: a name taken is never adopted, whatever stands there.
TJugeAuteur aucuneCopieASoi();
// The name ecrisCopie would answer now for the bytes of the open file aSource: the first of
// aNoms that names nothing in aDossier, or that names such a file of hers (aSienne) holding those
// bytes; empty when every name is taken.
QString nomCopiePrevu(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, int aSource,
                      const TJugeAuteur &aSienne);

// Renames aSource (a bare name of aDossier; a link is moved, not followed) to the first name of
// aNoms that names nothing there, the same way as a copy: never over a file or a link. Answers
// the name taken. Fails with a zk::Exception (the file exists when every name is taken; a
// folder whose sticky bit keeps the user from moving another account's file), aSource then
// staying under its name alone.
QString deplaceDansDossier(const TDossierOuvert &aDossier, const QString &aSource, const TNomsCopie &aNoms);

// aSource renamed aNom in the folder whose descriptor is aDossier (bare names), unless aNom names
// something there, a link included: 0 when done, else the error (EEXIST: the name is taken).
int renommeSansRemplacer(int aDossier, const char *aSource, const char *aNom);

// Test hook, off by default (0, 0, 0): the errors that renaming without replacing, then its link
// fallback, then the removal of the first name once the link is made, answer instead of trying,
// as a system-call filter or a file system may refuse them.
void fixeEchecsRenommage(int aSansRemplacer, int aLien, int aEffacementSource = 0);
// Test hook, off by default (0): the sync of a copy's bytes fails with aErreur, as on a disk that
// cannot confirm them.
void fixeEchecSynchronisationCopie(int aErreur);

// Test hook, off by default: called with the temporary file's path once every byte is in it
// and it is dated, before the sync and the rename. A test stops the process there to leave a temporary file
// behind, as a crash in the middle of a copy does.
using TCrochetCopieAvantRenommage = void (*)(const QString &aFichierTemporaire);
void fixeCrochetCopieAvantRenommage(TCrochetCopieAvantRenommage aCrochet);

// The names in aDossier, read from its descriptor. Fails with a zk::Exception.
QStringList listeDossierOuvert(const TDossierOuvert &aDossier);
// Removes aNom (a bare name; a link is removed, not followed) from aDossier; a name already
// gone is no failure. Why it could not (in French), empty when done.
QString effaceDansDossier(const TDossierOuvert &aDossier, const QString &aNom);
// aNom of aDossier as it stands now, a link not followed; nothing known when it cannot be looked at.
TFichierVu fichierVu(const TDossierOuvert &aDossier, const QString &aNom);
// Removes aNom as effaceDansDossier does, only while it is still the very file aVu (looked at on a
// descriptor opened without following a link, just before the unlink): a file put at that name
// since stays, and the reason is answered. Whose it is was judged by whoever looked.
QString effaceSiMeme(const TDossierOuvert &aDossier, const QString &aNom, const TFichierVu &aVu);
// The same for an entry of the program's own (a probe, a record or notes of hers), never a copy:
// only when it is hers by its owner (estFichierASoi, judged on a descriptor opened without
// following a link). Another account's file or a link stays, and its reason is answered.
QString effaceSiASoi(const TDossierOuvert &aDossier, const QString &aNom);
// A copy read back as aRelue, removed only when its reading judged it hers (FAuteur), and only that
// very file; else its reason is answered.
QString effaceCopieRelue(const TDossierOuvert &aDossier, const QString &aNom, const TCopieRelue &aRelue);

} // namespace zk
