/*
 * Answers a request for a colour by its use, by asking the application's table for a fixed
 * identifier through one stored pointer. No colour is kept here, so the answer is whatever the
 * table gives at the time of the call, and two themes on one table agree. The methods defined out
 * of line choose between these roles, lighten a table colour, or pass through to the process-wide
 * backgrounds, which the table does not hold. Identifiers are grouped by hundreds according to the
 * part of the interface, and many follow a regular pattern inside their group, which helps when
 * checking or adding a role.
 */
#pragma once
// The theme: one accessor per use of a colour (a role), each reading one identifier of
// the colour table or combining a few roles, so that views, dashboards, charts and
// reports never name identifiers. It also reads and sets the background colours of the
// dialogs and HTML panels (process-wide values of zk/src/Configuration.h).
// A role may add a colour missing from the table (see TCouleursApplication::couleur):
// use it on the main thread.
#include "src/classes/CouleursApplication.h"

namespace thrx {

// Holds nothing but the pointer, so copies of a theme share one table. The accessors are const for
// the theme only: this does not prevent the table they point to from changing.
class TTheme
{
public:
    // aCouleursApplication is not owned and must outlive the theme; reading the table
    // again keeps the theme working.
    explicit TTheme(TCouleursApplication &aCouleursApplication);

    // Every colour of the table back to its built-in, and every look value of the
    // dialogs and HTML panels back to its default.
    void valeursParDefaut();

    // Roles that combine others.
    zk::TColor couleurBarretteCompleteIncomplete(bool aComplete) const;
    // With aUtiliserCouleur: the "none" colour for a staff count of 0, else the
    // "some" colour; without it, the neutral colour.
    zk::TColor couleurBarretteEffectif(int aEffectif, bool aUtiliserCouleur) const;
    // Even rows (negative ones included, by remainder) and odd rows.
    zk::TColor couleurLigneTableauDeBordAED(int aLigne) const;
    // Colours 304, 111 and 110 lightened by 20 % towards white.
    zk::TColor couleurGroupeAujourdhui() const;
    // Identifiers 110, 111 and 304 have no plain accessor below, so users of the theme get the
    // lightened shade and not the stored one.
    zk::TColor couleurCelluleEtablissementFerme() const;
    // Reads 110, while couleurCelluleEtablissementFerme reads 111: the declarations run against
    // the order of the identifiers.
    zk::TColor couleurCelluleInternat() const;

    // Backgrounds of HTML panel bodies and of the two panels of dialogs.
    zk::TColor couleurFondBodyHtPanel() const;
    // Not const although it changes no member: the new value applies to the whole process,
    // whichever theme object is used, until it is set again or valeursParDefaut is called.
    void fixeCouleurFondBodyHtPanel(zk::TColor aCouleur);
    zk::TColor couleurFondPanneauPrincipalBoiteDeDialogue() const;
    // The main and bottom panels are two independent values: setting one leaves the other as it
    // was.
    void fixeCouleurFondPanneauPrincipalBoiteDeDialogue(zk::TColor aCouleur);
    zk::TColor couleurFondPanneauDuBasBoiteDeDialogue() const;
    void fixeCouleurFondPanneauDuBasBoiteDeDialogue(zk::TColor aCouleur);

    // One role per colour of the table.
    zk::TColor couleurBarretteNonPostee() const { return FCouleursApplication->couleur(101); }
    // This role and the next are the two answers of couleurBarretteCompleteIncomplete, which the
    // "vert et rouge" mode of the bars uses. Exchanging 102 and 103 would invert what the bars
    // say.
    zk::TColor couleurBarretteComplete() const { return FCouleursApplication->couleur(102); }
    zk::TColor couleurBarretteIncomplete() const { return FCouleursApplication->couleur(103); }
    zk::TColor couleurBarretteNuit() const { return FCouleursApplication->couleur(104); }
    zk::TColor couleurCelluleEffectif() const { return FCouleursApplication->couleur(105); }
    // 106, 107 and 108 are the three answers of couleurBarretteEffectif. With colours in use, a
    // count of 3 gives 106 and a count of 0 gives 107; without them, any count gives 108.
    zk::TColor couleurBarretteEffectifNonNul() const { return FCouleursApplication->couleur(106); }
    zk::TColor couleurBarretteEffectifNul() const { return FCouleursApplication->couleur(107); }
    zk::TColor couleurBarretteEffectifAucuneCouleur() const { return FCouleursApplication->couleur(108); }
    zk::TColor couleurCelluleVide() const { return FCouleursApplication->couleur(109); }
    // Also the fallback for a bar whose AED or post cannot be found, so changing 112 shows in the
    // coloured modes too.
    zk::TColor couleurBarretteModeNoirEtBlanc() const { return FCouleursApplication->couleur(112); }
    // The ordinary frame is 114 and the black-and-white one, just below, is 113: the identifiers
    // run against the order of the lines.
    zk::TColor couleurCadreBarrette() const { return FCouleursApplication->couleur(114); }
    zk::TColor couleurCadreBarretteModeNoirEtBlanc() const { return FCouleursApplication->couleur(113); }
    zk::TColor couleurFonteGranularite() const { return FCouleursApplication->couleur(115); }
    zk::TColor couleurFonteJourOuDate() const { return FCouleursApplication->couleur(116); }
    zk::TColor couleurZoneRetaillerBarrette() const { return FCouleursApplication->couleur(117); }
    zk::TColor couleurLignesEpaissesEntreJours() const { return FCouleursApplication->couleur(118); }
    // 201 to 208 serve the PDF export alone, so the screen colours of the 100 group can change
    // without altering those of the exported pages.
    zk::TColor couleurExportationPdfCouleurPolice() const { return FCouleursApplication->couleur(201); }
    zk::TColor couleurExportationPdfCouleurQuadrillage() const { return FCouleursApplication->couleur(202); }
    zk::TColor couleurExportationPdfCouleurGraduation() const { return FCouleursApplication->couleur(203); }
    // The text of the scale has its own entry, apart from 203 for the scale and from 201 for the
    // general text.
    zk::TColor couleurExportationPdfCouleurPoliceGraduation() const { return FCouleursApplication->couleur(204); }
    zk::TColor couleurExportationPdfCouleurTraitsEpais() const { return FCouleursApplication->couleur(205); }
    zk::TColor couleurExportationPdfCouleurMarquesMarges() const { return FCouleursApplication->couleur(206); }
    zk::TColor couleurExportationPdfCouleurPoliceEnTete() const { return FCouleursApplication->couleur(207); }
    zk::TColor couleurExportationPdfCouleurPolicePiedDePage() const { return FCouleursApplication->couleur(208); }
    zk::TColor couleurOuvertureExceptionnelle() const { return FCouleursApplication->couleur(301); }
    zk::TColor couleurEvenementExceptionnel() const { return FCouleursApplication->couleur(302); }
    // In the AED view this replaces the post's colour, or the complete and incomplete colours, for
    // an absence bar. The normal and black-and-white modes do not use it.
    zk::TColor couleurBarretteAbsence() const { return FCouleursApplication->couleur(303); }
    // The jump from 303 to 305 is intended: 304 is read by couleurGroupeAujourdhui, which lightens
    // it.
    zk::TColor couleurCelluleVacances() const { return FCouleursApplication->couleur(305); }
    zk::TColor couleurCelluleEnDehorsCalendrierScolaire() const { return FCouleursApplication->couleur(306); }
    zk::TColor couleurCelluleJourParticulier() const { return FCouleursApplication->couleur(307); }
    zk::TColor couleurCelluleAucunContratActif() const { return FCouleursApplication->couleur(308); }
    zk::TColor couleurIndicateurHeure() const { return FCouleursApplication->couleur(309); }
    // The progress bars take four consecutive identifiers each: the bar, its text, the bar once
    // the percentage is exceeded, and the empty part. This group has sets starting at 401, 405 and
    // 409, so the text colour of the second set is 405 + 1 = 406.
    zk::TColor couleurResumeDesServicesPlanningProgressBarPourcentageOccupation() const
    {
        return FCouleursApplication->couleur(401);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarPourcentageOccupationFonte() const
    {
        return FCouleursApplication->couleur(402);
    }
    // The accessor receives no percentage: it is for the caller to decide that the limit is passed
    // and to ask for this role in place of the first of the set.
    zk::TColor couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPourcentageDepasse() const
    {
        return FCouleursApplication->couleur(403);
    }
    // The fourth of the set colours the part not filled, so a complete redraw of a bar uses it
    // beside the first or the third.
    zk::TColor couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPartieVide() const
    {
        return FCouleursApplication->couleur(404);
    }
    // Start of the second set, 405 to 408, with the same order of roles as 401 to 404.
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireAttribue() const
    {
        return FCouleursApplication->couleur(405);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireAttribueFonte() const
    {
        return FCouleursApplication->couleur(406);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireAttribuePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(407);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireAttribuePartieVide() const
    {
        return FCouleursApplication->couleur(408);
    }
    // Third set, 409 to 412, which ends the 400 group.
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuer() const
    {
        return FCouleursApplication->couleur(409);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerFonte() const
    {
        return FCouleursApplication->couleur(410);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPourcentageDepasse() const
    {
        return FCouleursApplication->couleur(411);
    }
    zk::TColor couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPartieVide() const
    {
        return FCouleursApplication->couleur(412);
    }
    // The 500 group holds six sets of four, the set of rank n (from 0) starting at 501 + 4n. Rank
    // 3 gives 513, the cumulated annual working time.
    zk::TColor couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponible() const
    {
        return FCouleursApplication->couleur(501);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponibleFonte() const
    {
        return FCouleursApplication->couleur(502);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(503);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePartieVide() const
    {
        return FCouleursApplication->couleur(504);
    }
    // The annual occupation comes before the weekly one here (505, then 509), whereas the 600
    // group has the weekly one first (608, then 616). Copying offsets from one group to the other
    // would mix them up.
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelle() const
    {
        return FCouleursApplication->couleur(505);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelleFonte() const
    {
        return FCouleursApplication->couleur(506);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(507);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePartieVide() const
    {
        return FCouleursApplication->couleur(508);
    }
    // Separate from the set of the same quantity at 608: changing the colour in one display leaves
    // the other as it was.
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaire() const
    {
        return FCouleursApplication->couleur(509);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaireFonte() const
    {
        return FCouleursApplication->couleur(510);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(511);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePartieVide() const
    {
        return FCouleursApplication->couleur(512);
    }
    // The same quantity has its own set at 612 for the activity summary table.
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumule() const
    {
        return FCouleursApplication->couleur(513);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumuleFonte() const
    {
        return FCouleursApplication->couleur(514);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(515);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePartieVide() const
    {
        return FCouleursApplication->couleur(516);
    }
    // This set, 517 to 520, has no counterpart in the 600 group: the summary table has no role for
    // the forecast annual hours.
    zk::TColor couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnel() const
    {
        return FCouleursApplication->couleur(517);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelFonte() const
    {
        return FCouleursApplication->couleur(518);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPourcentageDepasse() const
    {
        return FCouleursApplication->couleur(519);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPartieVide() const
    {
        return FCouleursApplication->couleur(520);
    }
    // Last set of the group, 521 to 524. The weekly bar of the summary table, at 604, is a
    // different role under a different name.
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectue() const
    {
        return FCouleursApplication->couleur(521);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectueFonte() const
    {
        return FCouleursApplication->couleur(522);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(523);
    }
    zk::TColor couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePartieVide() const
    {
        return FCouleursApplication->couleur(524);
    }
    // Three row backgrounds come before the progress bars of this group, which shifts its sets:
    // they start at 604, 608, 612, 616 and 620, not one above a multiple of four as in the 400 and
    // 500 groups.
    zk::TColor couleurTableauSyntheseActiviteAEDFondLigneSemaineCourante() const
    {
        return FCouleursApplication->couleur(601);
    }
    // Unlike the AED dashboard, this table has no method that picks the even or odd colour from a
    // row number: the caller makes the choice, and puts the current week's 601 first if it wants
    // it to show.
    zk::TColor couleurTableauSyntheseActiviteAEDFondLignePaire() const { return FCouleursApplication->couleur(602); }
    zk::TColor couleurTableauSyntheseActiviteAEDFondLigneImpaire() const { return FCouleursApplication->couleur(603); }
    // Start of the first set of the summary table, 604 to 607, in the usual order: bar, text,
    // percentage exceeded, empty part.
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaire() const
    {
        return FCouleursApplication->couleur(604);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaireFonte() const
    {
        return FCouleursApplication->couleur(605);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(606);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePartieVide() const
    {
        return FCouleursApplication->couleur(607);
    }
    // Weekly occupation, 608 to 611; its annual counterpart does not follow directly but comes
    // after the cumulated working time, at 616.
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaire() const
    {
        return FCouleursApplication->couleur(608);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaireFonte() const
    {
        return FCouleursApplication->couleur(609);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(610);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePartieVide() const
    {
        return FCouleursApplication->couleur(611);
    }
    // Set 612 to 615, placed between the weekly and the annual occupation.
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumule() const
    {
        return FCouleursApplication->couleur(612);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumuleFonte() const
    {
        return FCouleursApplication->couleur(613);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(614);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePartieVide() const
    {
        return FCouleursApplication->couleur(615);
    }
    // Set 616 to 619: 616 + 2 = 618 is the colour for an exceeded percentage.
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelle() const
    {
        return FCouleursApplication->couleur(616);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelleFonte() const
    {
        return FCouleursApplication->couleur(617);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(618);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePartieVide() const
    {
        return FCouleursApplication->couleur(619);
    }
    // Last set, 620 to 623. The same quantity opens the 500 group at 501, so its rank differs
    // between the two displays.
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponible() const
    {
        return FCouleursApplication->couleur(620);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponibleFonte() const
    {
        return FCouleursApplication->couleur(621);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePourcentageDepasse() const
    {
        return FCouleursApplication->couleur(622);
    }
    zk::TColor couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePartieVide() const
    {
        return FCouleursApplication->couleur(623);
    }
    // From 701 to 706 the weekly and annual charts alternate, odd identifiers for the weekly one
    // and even for the annual one: the current week's bar, the other bars, then the horizontal
    // line.
    zk::TColor couleurFondBatonGraphiqueTravailHebdomadaireSemaineCourante() const
    {
        return FCouleursApplication->couleur(701);
    }
    zk::TColor couleurFondBatonGraphiqueTravailAnnuelSemaineCourante() const
    {
        return FCouleursApplication->couleur(702);
    }
    // The ordinary bars; the chart must ask for 701 or 702 itself for the current week, since no
    // method here compares weeks.
    zk::TColor couleurFondBatonGraphiqueTravailHebdomadaire() const { return FCouleursApplication->couleur(703); }
    zk::TColor couleurFondBatonGraphiqueTravailAnnuel() const { return FCouleursApplication->couleur(704); }
    zk::TColor couleurDroiteHorizontaleTravailHebdomadaire() const { return FCouleursApplication->couleur(705); }
    zk::TColor couleurDroiteHorizontaleTravailAnnuel() const { return FCouleursApplication->couleur(706); }
    // The alternation stops here: the weekly chart takes 707 and 708 for its horizontal and
    // vertical cross-hair lines, then the annual chart takes 709 and 710.
    zk::TColor couleurLigneHorizontaleCrossHairTravailHebdomadaire() const
    {
        return FCouleursApplication->couleur(707);
    }
    zk::TColor couleurLigneVerticaleCrossHairTravailHebdomadaire() const { return FCouleursApplication->couleur(708); }
    zk::TColor couleurLigneHorizontaleCrossHairTravailAnnuel() const { return FCouleursApplication->couleur(709); }
    zk::TColor couleurLigneVerticaleCrossHairTravailAnnuel() const { return FCouleursApplication->couleur(710); }
    // The cross-hair labels fill three blocks of four: background from 711, text from 715, outline
    // from 719. Each block goes weekly X, weekly Y, annual X, annual Y, so the annual Y label uses
    // 714, 718 and 722.
    zk::TColor couleurFondEtiquetteCrossHairXTravailHebdomadaire() const { return FCouleursApplication->couleur(711); }
    zk::TColor couleurFondEtiquetteCrossHairYTravailHebdomadaire() const { return FCouleursApplication->couleur(712); }
    zk::TColor couleurFondEtiquetteCrossHairXTravailAnnuel() const { return FCouleursApplication->couleur(713); }
    zk::TColor couleurFondEtiquetteCrossHairYTravailAnnuel() const { return FCouleursApplication->couleur(714); }
    // The text of a label is its background's identifier plus 4: 711 goes with 715.
    zk::TColor couleurFonteEtiquetteCrossHairXTravailHebdomadaire() const { return FCouleursApplication->couleur(715); }
    zk::TColor couleurFonteEtiquetteCrossHairYTravailHebdomadaire() const { return FCouleursApplication->couleur(716); }
    zk::TColor couleurFonteEtiquetteCrossHairXTravailAnnuel() const { return FCouleursApplication->couleur(717); }
    zk::TColor couleurFonteEtiquetteCrossHairYTravailAnnuel() const { return FCouleursApplication->couleur(718); }
    // The outline is the background's identifier plus 8: 711 goes with 719.
    zk::TColor couleurContourEtiquetteCrossHairXTravailHebdomadaire() const
    {
        return FCouleursApplication->couleur(719);
    }
    zk::TColor couleurContourEtiquetteCrossHairYTravailHebdomadaire() const
    {
        return FCouleursApplication->couleur(720);
    }
    zk::TColor couleurContourEtiquetteCrossHairXTravailAnnuel() const { return FCouleursApplication->couleur(721); }
    zk::TColor couleurContourEtiquetteCrossHairYTravailAnnuel() const { return FCouleursApplication->couleur(722); }
    // Background and text of a selected row, to be used together: changing 801 without looking at
    // 802 can make the text hard to read.
    zk::TColor couleurTableauDeBordAEDFondLigneSelectionnee() const { return FCouleursApplication->couleur(801); }
    zk::TColor couleurTableauDeBordAEDFonteLigneSelectionnee() const { return FCouleursApplication->couleur(802); }
    // 803 and 804 colour a row by the person it shows, 805 and 806 by its rank.
    // couleurLigneTableauDeBordAED knows only the second pair, so a view that wants the first asks
    // for it directly.
    zk::TColor couleurTableauDeBordAEDFondLigneHomme() const { return FCouleursApplication->couleur(803); }
    zk::TColor couleurTableauDeBordAEDFondLigneFemme() const { return FCouleursApplication->couleur(804); }
    // Row 4 gets this colour and row 7 the next one through couleurLigneTableauDeBordAED.
    zk::TColor couleurTableauDeBordAEDFondLignePaire() const { return FCouleursApplication->couleur(805); }
    zk::TColor couleurTableauDeBordAEDFondLigneImpaire() const { return FCouleursApplication->couleur(806); }
    // The posts dashboard has roles for its selected row only; there is no even and odd pair in
    // the 900 group.
    zk::TColor couleurTableauDeBordPostesFondLigneSelectionnee() const { return FCouleursApplication->couleur(901); }
    zk::TColor couleurTableauDeBordPostesFonteLigneSelectionnee() const { return FCouleursApplication->couleur(902); }
    // Sits beside the dashboard's colours in the table but is meant for a post itself, not for a
    // row.
    zk::TColor couleurParDefautPosteVieScolaire() const { return FCouleursApplication->couleur(903); }
    // The same pairing of background and text as 801 with 802 and 901 with 902, kept separate so
    // that the start-up assistant can differ.
    zk::TColor couleurAssistantDeDemarrageFondLigneSelectionnee() const { return FCouleursApplication->couleur(1001); }
    zk::TColor couleurAssistantDeDemarrageFonteLigneSelectionnee() const { return FCouleursApplication->couleur(1002); }
    // Starts the 1100 group, whose three roles are read singly and enter into no combined method
    // of this class.
    zk::TColor couleurActionDepuisDernierDemarrage() const { return FCouleursApplication->couleur(1101); }
    zk::TColor couleurPastilles() const { return FCouleursApplication->couleur(1102); }
    zk::TColor couleurSousPastilles() const { return FCouleursApplication->couleur(1103); }

private:
    // Taken from a reference in the constructor and changed by no method here, so it is used
    // without a null test. Being a pointer and not a reference, it leaves the theme assignable.
    TCouleursApplication *FCouleursApplication;
};

} // namespace thrx
