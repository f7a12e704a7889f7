#pragma once
// The French labels of the settings categories that the settings dialog announces.
#include "src/classes/modele/Enumerations.h"

#include <QString>

namespace thrx {

class TParametresApplicationAssistant
{
public:
    // "Démarrage du programme", ...; "CATÉGORIE NON RENSEIGNÉE" outside the enumeration.
    static QString renvoieDescriptionCategorie(TCategoriesParametresApplication aCategorieParametresApplication);
};

} // namespace thrx
