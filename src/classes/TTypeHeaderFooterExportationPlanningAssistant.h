#pragma once
// The contents that a header or footer cell of the weekly-planning PDF export can
// hold: their labels in the export screen's lists, and the text each prints.
#include "src/classes/modele/Enumerations.h"

#include <QString>

namespace thrx {

class TTypeHeaderFooterExportationPlanningAssistant
{
public:
    // Each of the six header and footer lists offers every content.
    static constexpr int nombreLibelles() { return TEnumInfo<TTypeHeaderFooterExportationPlanning>::nombre; }

    // "<Rien du tout>", "<Date de création>", ...; "" outside the enumeration.
    static QString renvoieLibelle(TTypeHeaderFooterExportationPlanning aTypeHeaderFooter);
    static QString renvoieLibelle(int aIndice);

    // The text printed in one cell of one page. aNumeroColonne and aNumeroLigne place the
    // page in the grid of pages a large planning is cut into; aTempsMin and aTempsMax are
    // the first and last minute of the day the page shows. "" outside the enumeration.
    static QString renvoieValeur(TTypeHeaderFooterExportationPlanning aTypeHeaderFooter,
                                 const QString &aNomEtablissement, const QString &aNomPlanning,
                                 const QString &aAnneeScolaire, int aNumeroPage, int aTotalPages, int aNumeroColonne,
                                 int aNumeroLigne, int aTempsMin, int aTempsMax, const QString &aAutre);
};

} // namespace thrx
