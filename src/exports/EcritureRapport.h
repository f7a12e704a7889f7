#pragma once
// Writing a report workbook the way the three report dialogs do: as .xlsx or as a PDF
// (author the program, creator its version text, language fr-FR, producer the program),
// and one file per AED. No widget: the dialogs show what these routines answer.
#include "zk/src/classes/TClasseur.h"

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

// Writes the workbook; with a PDF, aSignetRacine (when not empty) holds one bookmark per
// sheet. Fails with a zk::Exception carrying a French message; no partial file is left.
void ecritRapport(const zk::TClasseur &aClasseur, const QString &aFichier, TFormatRapport aFormat,
                  const QString &aSignetRacine);

struct TAEDAExporter
{
    const TSurveillant *aed = nullptr;
    int position = 0; // in the whole list, from 1
};

struct TResultatFichiersIndividuels
{
    int nombreEcrits = 0;
    QString fichierEnEchec; // empty when every file was written
    QString raison;
};

// One file per AED in aDossier, each a one-sheet workbook built by aConstruitFeuille;
// stops at the first failure.
TResultatFichiersIndividuels
ecritFichiersIndividuels(const std::vector<TAEDAExporter> &aAED, const QString &aDossier, TFormatRapport aFormat,
                         const std::function<void(zk::TClasseur &, int, const TSurveillant &)> &aConstruitFeuille);

// "Erreur ..." texts of the dialogs.
QString messageEchecEcriture(const QString &aFichier, const QString &aRaison);
QString messageEchecFichiersIndividuels(const TResultatFichiersIndividuels &aResultat);

} // namespace thrx
