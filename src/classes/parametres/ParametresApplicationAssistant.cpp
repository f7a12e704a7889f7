/*
 * Turns a settings category into its label with a switch that returns from each case, so the line
 * after it serves the values that match none.
 */
#include "src/classes/parametres/ParametresApplicationAssistant.h"

namespace thrx {

QString TParametresApplicationAssistant::renvoieDescriptionCategorie(
    TCategoriesParametresApplication aCategorieParametresApplication)
{
    using C = TCategoriesParametresApplication;
    switch (aCategorieParametresApplication) {
    case C::tcpDemarrage:
        return QString::fromUtf8("Démarrage du programme");
    case C::tcpSortie:
        return QStringLiteral("Sortie du programme");
    case C::tcpSemainier:
        return QStringLiteral("Semainier de travail");
    case C::tcpPlanningHebdomadaire:
        return QStringLiteral("Planning hebdomadaire");
    case C::tcpTableauDeBordAED:
        return QStringLiteral("Tableau de bord des AED");
    case C::tcpTableauDeBordPostes:
        return QStringLiteral("Tableau de bord des postes \"Vie Scolaire\"");
    case C::tcpAutres:
        return QStringLiteral("Autres");
    }
    // Reached, for example, by a number cast to the enumeration that equals none of the cases
    // above.
    return QStringLiteral("CATÉGORIE NON RENSEIGNÉE");
}

} // namespace thrx
