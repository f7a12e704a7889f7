#pragma once
// Texts that the report pages print in their header and footer cells.
#include <QString>

namespace thrx {

class TSurveillant;

// aAED may be null: empty name, share and hours 0.
QString texteNomPrenom(const TSurveillant *aAED);
// "Nom Prénom (80%)"
QString texteNomPrenomQuotite(const TSurveillant *aAED);
// "Nom Prénom (80%/1607h)"
QString texteNomPrenomQuotiteHeuresContrat(const TSurveillant *aAED);
// "Nom Prénom (1607h)"
QString texteNomPrenomHeuresContrat(const TSurveillant *aAED);
// Today in the user's short date format.
QString texteDateCreation();
// The program's name as printed.
QString texteNomProgramme();

} // namespace thrx
