/*
 * Declares the choices of the weekly-planning view as one macro list that the class below turns
 * into its values, added after those of the page shared with the week board. Six summary columns
 * have a stored visibility, but just three of them also have a stored position. The column methods
 * take a column type as their key and so hide which stored value lies behind it. The visibility
 * values are tied to format 1.2 or later, whereas the positions belong to all formats.
 */
#pragma once
// Settings page of the weekly-planning view: the shared view values, then the layout of
// its services summary.
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"

#include <memory>

namespace thrx {

// Positions 1..3 belong to the three computed columns; the others are fixed.
// clang-format off
#define THRX_PARAMETRES_PLANNING_HEBDOMADAIRE(V, R) \
    V(stayOnTopPlanningDetache,                       StayOnTopPlanningDetache,                       bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(repartitionHorizontaleFenetrePrincipaleEnHaut,  RepartitionHorizontaleFenetrePrincipaleEnHaut,  bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(repartitionVerticaleFenetrePrincipaleAGauche,   RepartitionVerticaleFenetrePrincipaleAGauche,   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPlanningPourcentageOccupationCouleurFondPartieVideAutomatique, ProgressBarPlanningPourcentageOccupationCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPlanningPourcentageOccupationTypeArrondiPourcentage, ProgressBarPlanningPourcentageOccupationTypeArrondiPourcentage, TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapDixieme, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPlanningHoraireAttribueCouleurFondPartieVideAutomatique, ProgressBarPlanningHoraireAttribueCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPlanningHoraireEncoreAAttribuerCouleurFondPartieVideAutomatique, ProgressBarPlanningHoraireEncoreAAttribuerCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonnePourcentageOccupation,   IndiceColonnePourcentageOccupation,   int,  3,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneHoraireAttribue,         IndiceColonneHoraireAttribue,         int,  2,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneEncoreAAttribuer,        IndiceColonneEncoreAAttribuer,        int,  1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonnePourcentageOccupation, AfficherColonnePourcentageOccupation, bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneHoraireAttribue,       AfficherColonneHoraireAttribue,       bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneEncoreAAttribuer,      AfficherColonneEncoreAAttribuer,      bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneNuits,                 AfficherColonneNuits,                 bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneQuotite,               AfficherColonneQuotite,               bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneDetail,                AfficherColonneDetail,                bool, true, estFormatAuMoins1_2, OPT_AUCUNE)
// clang-format on

class TParametresApplicationPlanningHebdomadaire : public TParametresApplicationCommunPlanningHebdomadaireSemainier
{
    // The second argument is the number of values the shared page already holds, so this page's
    // own values are numbered after them and not over them.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_PLANNING_HEBDOMADAIRE,
                         TParametresApplicationCommunPlanningHebdomadaireSemainier::NOMBRE_PARAMETRES)

public:
    using T = TTypeColonneResumeServicesPlanning;
    ZK_CLASSNAME(TParametresApplicationPlanningHebdomadaire)
    TParametresApplicationPlanningHebdomadaire();
    explicit TParametresApplicationPlanningHebdomadaire(zk::IReadFlow &flux);

    // The copy has this exact class and belongs to the caller; changes to it reach the page again
    // through injecte.
    std::unique_ptr<TParametresApplicationPlanningHebdomadaire> clone() const { return cloneDe(*this); }
    // Publishes the default zoom of the view.
    bool injecte(const TParametresApplicationPlanningHebdomadaire &aClone);

    bool afficherColonne(T aTypeColonne) const;
    void fixeAfficherColonne(T aTypeColonne, bool aAfficher);
    static bool estColonneCalculee(T aTypeColonne);
    // These three figures go together: ordinals 1 to 3 give 3 - 1 + 1 = 3 computed columns. Adding
    // a computed column means changing the last ordinal and the count, as well as the macro list.
    static int renvoieOrdPremiereColonneCalculee() { return 1; }
    static int renvoieOrdDerniereColonneCalculee() { return 3; }
    static int renvoieNombreColonnesCalculees() { return 3; }
    // A position is not an ordinal: it is a stored value that can change. By default
    // EncoreAAttribuer stands at 1, HoraireAttribue at 2 and PourcentageOccupation at 3.
    int renvoieIndice(T aTypeColonne) const;
    // Moving one column alone can leave two on the same position, and renvoieTypeColonne then
    // gives just the first of them; permuteIndices takes both columns for that reason.
    void fixeIndice(T aTypeColonne, int aIndice);
    void permuteIndices(T aTypeColonne1, T aTypeColonne2);
    // The first column at that position; the AED column when none is.
    T renvoieTypeColonne(int aIndice) const;
    int renvoieIndicePremiereColonneCalculeeVisible() const;
    int renvoieNombreColonnesCalculeesVisibles() const;

protected:
    // Replaces the inherited hook, so the shared page's own step runs only if this override calls
    // it.
    void apresLecture(zk::IReadFlow &flux) override;

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx
