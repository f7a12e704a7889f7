/*
 * Declares the choices of the week board and the interface to its summary columns. The macro list
 * provides the stored values, and the methods reach them by column type, so callers need not know
 * which value belongs to which column. Six computed columns can be moved and hidden, the detail
 * column can only be hidden, and the AED column is fixed and shown. Position and visibility are
 * independent: a hidden column keeps its position and returns to it when shown again.
 */
#pragma once
// Settings page of the working-week board: the shared view values, then its own values
// and the layout of its services summary.
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"

#include <memory>

namespace thrx {

// Positions 1..6 belong to the six computed columns; pre-1.2 files hold five of them.
// clang-format off
#define THRX_PARAMETRES_SEMAINIER(V, R) \
    V(afficherJusteAEDQuiTravaillent,            AfficherJusteAEDQuiTravaillent,            bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJustePostesUtilises,               AfficherJustePostesUtilises,               bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGlyphBarretteCadeau,               AfficherGlyphBarretteCadeau,               bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGlyphBarretteAbsence,              AfficherGlyphBarretteAbsence,              bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGlyphBarretteHorsContrat,          AfficherGlyphBarretteHorsContrat,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJourDevantDate,                    AfficherJourDevantDate,                    bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherIndicateurHeure,                   AfficherIndicateurHeure,                   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherIndicateurSeulementSemaineCourante, AfficherIndicateurSeulementSemaineCourante, bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherAussiNumeroSemaineStatusBar,       AfficherAussiNumeroSemaineStatusBar,       bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique, ProgressBarSemainierCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique, ProgressBarSemainierPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage, ProgressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage, TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapDixieme, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique, ProgressBarSemainierPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage, ProgressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage, TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapDixieme, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique, ProgressBarSemainierTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarSemainierHoraireAnnuelPrevisionnelCouleurFondPartieVideAutomatique, ProgressBarSemainierHoraireAnnuelPrevisionnelCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneCagnotteHoraireDisponible,            IndiceColonneCagnotteHoraireDisponible,            int,  1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneTempsTravailAnnuelCumule,             IndiceColonneTempsTravailAnnuelCumule,             int,  2,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonnePourcentageOccupationAnnuellePrevue,  IndiceColonnePourcentageOccupationAnnuellePrevue,  int,  3,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneHoraireAnnuelPrevisionnel,            IndiceColonneHoraireAnnuelPrevisionnel,            int,  4,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonnePourcentageOccupationCetteSemaine,    IndiceColonnePourcentageOccupationCetteSemaine,    int,  5,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneHoraireEffectueCetteSemaine,          IndiceColonneHoraireEffectueCetteSemaine,          int,  6,    estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneCagnotteHoraireDisponible,          AfficherColonneCagnotteHoraireDisponible,          bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneTempsTravailAnnuelCumule,           AfficherColonneTempsTravailAnnuelCumule,           bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonnePourcentageOccupationAnnuellePrevue, AfficherColonnePourcentageOccupationAnnuellePrevue, bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneHoraireAnnuelPrevisionnel,          AfficherColonneHoraireAnnuelPrevisionnel,          bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonnePourcentageOccupationCetteSemaine,  AfficherColonnePourcentageOccupationCetteSemaine,  bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneHoraireEffectueCetteSemaine,        AfficherColonneHoraireEffectueCetteSemaine,        bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneDetail,                             AfficherColonneDetail,                             bool, true, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherIndicateurHoraireAuDessus,                 AfficherIndicateurHoraireAuDessus,                 bool, true, estFormatAuMoins1_2, OPT_AUCUNE)
// clang-format on

class TParametresApplicationSemainier : public TParametresApplicationCommunPlanningHebdomadaireSemainier
{
    // Numbers this page's values after those of the shared page. descriptionsPage joins the two
    // sets of descriptions in the same order, so both must change together if the inheritance
    // changes.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_SEMAINIER,
                         TParametresApplicationCommunPlanningHebdomadaireSemainier::NOMBRE_PARAMETRES)

public:
    using T = TTypeColonneResumeServicesSemainier;
    ZK_CLASSNAME(TParametresApplicationSemainier)
    TParametresApplicationSemainier();
    // Builds a page with its descriptions first and then fills it from the flow, so the flow must
    // already stand at the data of this page.
    explicit TParametresApplicationSemainier(zk::IReadFlow &flux);

    // The returned page belongs to the caller. It can be edited apart from this one and handed
    // back to injecte, which compares the two before copying.
    std::unique_ptr<TParametresApplicationSemainier> clone() const { return cloneDe(*this); }
    // aDetailChangements: the changes that need more than a repaint (short names, which
    // AED, which posts), compared before anything is copied.
    bool injecte(const TParametresApplicationSemainier &aClone,
                 TSetDetailChangementParametresApplication &aDetailChangements);

    // Says whether the column is chosen for display, whatever its position. The answer is true for
    // a column that has no visibility value.
    bool afficherColonne(T aTypeColonne) const;
    // Has no effect on a column without a visibility value, so asking to hide the AED column
    // leaves it shown and reports nothing.
    void fixeAfficherColonne(T aTypeColonne, bool aAfficher);
    // Tests the ordinal against the range 1 to 6, so the computed columns must stay next to each
    // other in the enumeration. The current position plays no part.
    static bool estColonneCalculee(T aTypeColonne);
    static int renvoieOrdPremiereColonneCalculee() { return 1; }
    // The first ordinal, this one and the count must agree: 6 - 1 + 1 = 6. The loops over computed
    // columns use the two bounds, so a seventh column placed after the sixth would be left out
    // until this figure changes.
    static int renvoieOrdDerniereColonneCalculee() { return 6; }
    static int renvoieNombreColonnesCalculees() { return 6; }
    // For a computed column this is the stored position, equal to the ordinal until columns are
    // moved; for the AED and detail columns it is the ordinal itself.
    int renvoieIndice(T aTypeColonne) const;
    // Ignored for the AED and detail columns. For the others, aIndice is passed on without a check
    // here, so the caller has to keep the six positions distinct and within 1 to 6.
    void fixeIndice(T aTypeColonne, int aIndice);
    // Both columns should be computed ones, since a fixed column does not take a new position.
    // Swapping keeps the positions a rearrangement of 1 to 6, and swapping a column with itself
    // changes nothing.
    void permuteIndices(T aTypeColonne1, T aTypeColonne2);
    // The first column at that position; the AED column when none is.
    T renvoieTypeColonne(int aIndice) const;
    // Gives a position, not an ordinal; pass it to renvoieTypeColonne to get the column. When no
    // computed column is visible, it gives the place of the detail column.
    int renvoieIndicePremiereColonneCalculeeVisible() const;
    // Counts from 0 to 6; the AED and detail columns are left out even when shown.
    int renvoieNombreColonnesCalculeesVisibles() const;

protected:
    // Runs the shared page's step first, then has the six positions checked, because they come
    // from a file and the column lookups depend on them.
    void apresLecture(zk::IReadFlow &flux) override;

private:
    static const TDescriptionsParametres &descriptionsPage();
    // Same answer as renvoieIndice without writing to the trace, for the searches that ask for the
    // position of several columns in a row.
    int indiceSansTrace(T aTypeColonne) const;
};

} // namespace thrx
