/*
 * Composes the short texts of the report headers and footers from a person's name and current
 * contract, with 0 for figures that no contract can give.
 */
#include "src/classes/ContenuEnTetePiedDePage.h"

#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/THorloge.h"

namespace thrx {

namespace {

// A person without a current contract counts as 0, just like a null aAED.
int quotite(const TSurveillant *aAED)
{
    return aAED && aAED->contratActuel() ? aAED->contratActuel()->quotite() : 0;
}

int heures(const TSurveillant *aAED)
{
    return aAED && aAED->contratActuel() ? aAED->contratActuel()->nombreHeures() : 0;
}

} // namespace

QString texteNomPrenom(const TSurveillant *aAED)
{
    return aAED ? aAED->nomPrenom() : QString();
}

QString texteNomPrenomQuotite(const TSurveillant *aAED)
{
    // The percent sign before the parenthesis is no marker and is printed as it is; a null aAED
    // gives " (0%)".
    return QStringLiteral("%1 (%2%)").arg(texteNomPrenom(aAED), QString::number(quotite(aAED)));
}

QString texteNomPrenomQuotiteHeuresContrat(const TSurveillant *aAED)
{
    return QStringLiteral("%1 (%2%/%3h)")
        .arg(texteNomPrenom(aAED), QString::number(quotite(aAED)), QString::number(heures(aAED)));
}

QString texteNomPrenomHeuresContrat(const TSurveillant *aAED)
{
    return QStringLiteral("%1 (%2h)").arg(texteNomPrenom(aAED), QString::number(heures(aAED)));
}

QString texteDateCreation()
{
    return zk::formateDate(zk::THorloge::aujourdhui());
}

QString texteNomProgramme()
{
    return QStringLiteral("Horaxis");
}

} // namespace thrx
