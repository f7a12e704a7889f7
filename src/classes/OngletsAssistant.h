#pragma once
// The French labels of the main window's tabs, by index.
#include <QString>

namespace thrx {

class TOngletsAssistant
{
public:
    // 0 "Planning hebdomadaire", 1 "Semainier de travail", 2 "Tableau de bord des postes
    // Vie Scolaire", 3 "Tableau de bord des AED"; "ONGLET INCONNU" for any other index.
    static QString renvoieDescription(int aIndex);
};

} // namespace thrx
