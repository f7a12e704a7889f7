#pragma once
// Categories and descriptions of every action number a journal may hold: the current
// numbers (negative) through the catalogue, and the former numbers (0 or more) that
// files of earlier versions still hold, with their conversion to the current numbers.
#include "src/classes/modele/Enumerations.h"

#include <QString>
#include <QStringList>

namespace thrx {

class TActionAssistant
{
public:
    inline static const QString DESCRIPTION_NON_RENSEIGNEE = QStringLiteral("DESCRIPTION NON RENSEIGNÉE");

    // Negative: the catalogue's category (neutral when it does not hold the number);
    // otherwise the category of the former number.
    static TCategoriesActions renvoieCategorieAction(int aNumeroUnique);
    // Negative: the catalogue's description; otherwise the former number's description,
    // "DESCRIPTION NON RENSEIGNÉE" for a former number without one.
    static QString renvoieDescription(int aNumeroUnique);
    // A former number with a current counterpart gives that counterpart; any other
    // number is answered unchanged.
    static int conversion(int aNumeroUnique);

    // "[Toutes]", "Neutre", "GUI", "Données".
    static QString renvoieDescription(TCategoriesActions aCategorieActions);
    // The category named exactly aDescription, tcaToutes when none is.
    static TCategoriesActions renvoieCategorieAction(const QString &aDescription);
    // The four category names in ordinal order.
    static QStringList renvoieDescriptionsCategories();
};

} // namespace thrx
