#pragma once
// The French labels of the main window's tabs, by index, in the order the window shows them.
#include <QString>

namespace thrx {

class TOngletsAssistant
{
public:
    // 0 "Planning hebdomadaire", 1 "Semainier de travail", 2 "Tableau de bord des AED",
    // 3 "Tableau de bord des postes Vie Scolaire"; "ONGLET INCONNU" for any other index.
    static QString renvoieDescription(int aIndex);
};

} // namespace thrx
