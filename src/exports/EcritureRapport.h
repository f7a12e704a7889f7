#pragma once
// Writing a report workbook the way the three report dialogs do: as .xlsx or as a PDF
// (author the program, creator its version text, language fr-FR, producer the program),
// and one file per AED. No widget: the dialogs show what these routines answer.
#include "zk/src/FichierPlace.h"
#include "zk/src/classes/TClasseur.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

namespace thrx {

class TSurveillant;

enum class TFormatRapport : bool { xlsx, pdf };

// "xlsx" or "pdf".
QString extensionRapport(TFormatRapport aFormat);
// "Fichier PDF (*.pdf)", "Fichier XLSX (*.xlsx)".
QString filtreRapport(TFormatRapport aFormat);
// aNom makes a safe file name: not empty, no \ / : * ? " < > |, no control character,
// not "." or "..", no trailing dot or blank.
bool estNomFichierSur(const QString &aNom);
// aNomPrenom when it makes a safe file name, else "Fiche %d" with aPosition (from 1):
// no \ / : * ? " < > |, no control character, not "." or "..", no trailing dot or blank.
QString nomFichierIndividuel(const QString &aNomPrenom, int aPosition);

// Writes the workbook, as aPlacement says of what stands at its name; with a PDF, aSignetRacine
// (when not empty) holds one bookmark per sheet. Fails with a zk::Exception carrying a French
// message; no partial file is left.
void ecritRapport(const zk::TClasseur &aClasseur, const QString &aFichier, TFormatRapport aFormat,
                  const QString &aSignetRacine, zk::TPlacement aPlacement);

struct TAEDAExporter
{
    const TSurveillant *aed = nullptr;
    int position = 0; // in the whole list, from 1
};

// The bare name of the AED's own file: « NOM Prénom.pdf », else « Fiche 3.pdf ».
QString nomFichierAED(const TAEDAExporter &aAED, TFormatRapport aFormat);
// Those of every AED of aAED, in order.
QStringList nomsFichiersAED(const std::vector<TAEDAExporter> &aAED, TFormatRapport aFormat);

struct TResultatFichiersIndividuels
{
    int nombreEcrits = 0;
    // Of those written, the files that replaced what stood at their name.
    int nombreRemplaces = 0;
    QString fichierEnEchec; // empty when every file was written
    QString raison;
};

// One file per AED in aDossier, each a one-sheet workbook built by aConstruitFeuille. A name of
// aRemplacables (bare names she agreed to replace) is replaced itself, a link there too, never its
// target; any other file is made new, never over what stands at its name. Stops at the first
// failure.
TResultatFichiersIndividuels
ecritFichiersIndividuels(const std::vector<TAEDAExporter> &aAED, const QString &aDossier, TFormatRapport aFormat,
                         const QSet<QString> &aRemplacables,
                         const std::function<void(zk::TClasseur &, int, const TSurveillant &)> &aConstruitFeuille);

// What the files written say once every one is: the count sentence (aCompte, « 3 fichiers de fiche
// de poste ont été créés »), the folder, and those that replaced a file of the same name.
QString messageFichiersIndividuels(const QString &aCompte, const QString &aDossier,
                                   const TResultatFichiersIndividuels &aResultat);

// "Erreur ..." texts of the dialogs.
QString messageEchecEcriture(const QString &aFichier, const QString &aRaison);
QString messageEchecFichiersIndividuels(const TResultatFichiersIndividuels &aResultat);

} // namespace thrx
