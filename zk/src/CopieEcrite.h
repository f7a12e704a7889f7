#pragma once
// A copy written into a place opened and checked by zk::TDossierPrive::ouvre, the walk that
// reading uses too, so that a copy lands only where it may be read back: from the folder's
// descriptor, never by path. The bytes go to a new temporary file of the folder
// (O_CREAT | O_EXCL | O_NOFOLLOW, mode 0600 set again once created, so that neither the umask
// nor a default access-control list of the folder lets anybody else read it), are synced, get
// their date through the descriptor, then the file is renamed over the final name in the same
// folder, and the folder is synced. A link at the final name is replaced, never followed; a
// failure removes the temporary file from the same folder. The temporary file has the form of
// zk::TFichierAtomique's, so that the start's cleaning finds what a killed run left.
#include "zk/src/DossierPrive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace zk {

// Fills aTampon with at most aTaille bytes and answers how many, 0 at the end; fails with a
// zk::Exception.
using TSourceCopie = std::function<qint64(char *aTampon, qint64 aTaille)>;

// Writes what aSource gives (or aOctets) as aNom (a bare name) in aDossier, its last-write
// time aDate (the time of writing when invalid). Fails with a zk::Exception (« Impossible
// d'écrire le fichier "<path>" : <reason> »), leaving nothing behind.
void ecrisCopie(const TDossierOuvert &aDossier, const QString &aNom, const TSourceCopie &aSource,
                const QDateTime &aDate = QDateTime());
void ecrisCopie(const TDossierOuvert &aDossier, const QString &aNom, const QByteArray &aOctets,
                const QDateTime &aDate = QDateTime());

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

} // namespace zk
