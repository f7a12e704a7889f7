/*
 * Holds the display settings shared by the planner views, and saves and restores them. Cell sizes
 * are reached in two steps: the code here picks AED or posts from the current mode, then a V_
 * method of the derived class picks the field. Graduation sizes are resolved entirely here, from
 * mode and orientation. Write and Read are positional, so both must go through the same fields in
 * the same order and under the same format test.
 */
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"

#include "src/classes/modele/FacteurZoom.h"
#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/VersionFormat.h"

#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <cmath>

namespace thrx {

TConfigurationCommunePlanningHebdomadaireSemainier::TConfigurationCommunePlanningHebdomadaireSemainier(
    bool aModePlanningHebdomadaire)
    : zk::TReadWriteObject(1), FModePlanningHebdomadaire(aModePlanningHebdomadaire)
{
}

TConfigurationCommunePlanningHebdomadaireSemainier::~TConfigurationCommunePlanningHebdomadaireSemainier() = default;

double TConfigurationCommunePlanningHebdomadaireSemainier::zoom() const
{
    // Depends on nothing but the flag fixed at construction, so Read can use it whatever fields it
    // has loaded so far.
    return static_cast<double>(renvoieFacteurZoomParDefaut(FModePlanningHebdomadaire));
}

bool TConfigurationCommunePlanningHebdomadaireSemainier::setIdentifiantsDerniersAED(
    const zk::TListeIdentifiants &aListeIdentifiants)
{
    // The answer tells the caller whether anything changed. With 3, 5 stored and 5, 3 given, it is
    // false and the stored order stays 3, 5.
    if (zk::estMemeListeIdentifiants(FIdentifiantsDerniersAEDAffiches, aListeIdentifiants))
        return false;
    FIdentifiantsDerniersAEDAffiches = aListeIdentifiants;
    return true;
}

bool TConfigurationCommunePlanningHebdomadaireSemainier::setIdentifiantsDerniersPostes(
    const zk::TListeIdentifiants &aListeIdentifiants)
{
    if (zk::estMemeListeIdentifiants(FIdentifiantsDerniersPostesAffiches, aListeIdentifiants))
        return false;
    FIdentifiantsDerniersPostesAffiches = aListeIdentifiants;
    return true;
}

double TConfigurationCommunePlanningHebdomadaireSemainier::renvoieTailleCellules() const
{
    // Every mode other than tmaPostes is served by the AED sizes; the setter below makes the same
    // choice, so a size is read back from where it was put.
    return FModeAffichage == TModeAffichage::tmaPostes ? V_renvoieTaillePostes() : V_renvoieTailleAED();
}

void TConfigurationCommunePlanningHebdomadaireSemainier::fixeTailleCellules(double aValeur)
{
    if (FModeAffichage == TModeAffichage::tmaPostes)
        V_fixeTaillePostes(aValeur);
    else
        V_fixeTailleAED(aValeur);
}

double TConfigurationCommunePlanningHebdomadaireSemainier::renvoieTailleGraduation() const
{
    const bool postes = FModeAffichage == TModeAffichage::tmaPostes;
    // The graduation runs along the time axis, so it is a width when the layout is horizontal,
    // where the cell size is a height.
    if (FAffichageHorizontal)
        return postes ? FLargeurGraduationModePostes : FLargeurGraduationModeAED;
    return postes ? FHauteurGraduationModePostes : FHauteurGraduationModeAED;
}

void TConfigurationCommunePlanningHebdomadaireSemainier::fixeTailleGraduation(double aValeur)
{
    const bool postes = FModeAffichage == TModeAffichage::tmaPostes;
    // The conditional yields the field itself, not a copy, so the assignment reaches it. Without
    // the parentheses, the assignment would belong to the last operand alone.
    if (FAffichageHorizontal)
        (postes ? FLargeurGraduationModePostes : FLargeurGraduationModeAED) = aValeur;
    else
        (postes ? FHauteurGraduationModePostes : FHauteurGraduationModeAED) = aValeur;
}

// With a zoom of 1.2, for example, the graduation becomes 36 and the cell 36 in horizontal layout
// or 42 in vertical layout. Sizes of the other mode and orientation stay as they are. It ends in a
// pure virtual setter, so it must not be called from this class's constructor.
void TConfigurationCommunePlanningHebdomadaireSemainier::reinitialiseTaillesModeCourant()
{
    const double z = zoom();
    fixeTailleGraduation(z * TAILLE_DEFAUT);
    fixeTailleCellules(z * (FAffichageHorizontal ? TAILLE_DEFAUT : LARGEUR_DEFAUT));
}

double TConfigurationCommunePlanningHebdomadaireSemainier::lireTailleOuDefaut(zk::IReadFlow &aFlux, double aDefaut)
{
    // The finite test comes before the cap, so infinity gives the default and not 10000. Likewise
    // 0 and -5 give the default, 12000 becomes 10000, and 4.5 is kept although it is below
    // TAILLE_MINIMALE.
    const double valeur = zk::litReelOuDefaut(aFlux, aDefaut);
    // A size that is no size would upset every view that lays cells out with it.
    if (!std::isfinite(valeur) || valeur <= 0.0) {
        ZK_TRACE(u"Taille lue incorrecte. On lit la valeur par défaut", aDefaut);
        return aDefaut;
    }
    // What a zoom or a fill made comes back as it was saved, the view reopening as it was left.
    return std::min(valeur, TAILLE_MAXIMALE_LUE);
}

void TConfigurationCommunePlanningHebdomadaireSemainier::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    ecrireEnumeration(aFlux, FContrainteAffichage);
    aFlux.WriteBoolean(FAffichageHorizontal);
    ecrireEnumeration(aFlux, FGranularite);
    ecrireEnumeration(aFlux, FAffichageNuits);
    ecrireEnumeration(aFlux, FModeAffichage);
    ecrireEnumeration(aFlux, FModeAffichageInfosBarrettesAED);
    ecrireEnumeration(aFlux, FModeAffichageInfosBarrettesPostes);
    ecrireEnumeration(aFlux, FModeColorationBarrettesAED);
    ecrireEnumeration(aFlux, FModeColorationBarrettesPostes);
    aFlux.WriteBoolean(FAfficherLigneEffectifs);
    // This order is part of the stored form and is not that of the member declarations: graduation
    // heights come before graduation widths. The narrowing to float means that a size such as 36.1
    // comes back very slightly different.
    for (double taille : {FHauteurGraduationModeAED, FHauteurGraduationModePostes, FLargeurGraduationModeAED,
                          FLargeurGraduationModePostes, FHauteurAEDTousLesJours, FLargeurAEDTousLesJours,
                          FHauteurPostesTousLesJours, FLargeurPostesTousLesJours})
        aFlux.WriteFloat(static_cast<float>(taille));
    aFlux.WriteListeIdentifiants(FIdentifiantsDerniersAEDAffiches);
    aFlux.WriteListeIdentifiants(FIdentifiantsDerniersPostesAffiches);
    // Read repeats this test on its own flow. If the two differed, the fields that a derived class
    // stores next would be read from the wrong place.
    if (estFormatAuMoins1_1(aFlux.formatFichier())) {
        aFlux.WriteBoolean(FAfficherPanneauResumeServices);
        aFlux.WriteInteger(FLargeurPanneauResumeServices);
    }
}

void TConfigurationCommunePlanningHebdomadaireSemainier::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TConfigurationCommunePlanningHebdomadaireSemainier.Read");
    StartRead(aFlux);
    // The fallbacks here are not always the values a new configuration starts with: the constraint
    // falls back on automatic sizes instead of free ones, and the nights below on tanMontrerNuits.
    FContrainteAffichage = lireEnumerationOuDefaut(aFlux, TContrainteAffichage::tcaTaillesAutomatiques);
    FAffichageHorizontal = zk::litBooleenOuDefaut(aFlux, true);
    FGranularite = lireEnumerationOuDefaut(aFlux, TGranularites::ttg15Minutes);
    FAffichageNuits = lireEnumerationOuDefaut(aFlux, TAffichageNuits::tanMontrerNuits);
    FModeAffichage = lireEnumerationOuDefaut(aFlux, TModeAffichage::tmaAED);
    FModeAffichageInfosBarrettesAED = lireEnumerationOuDefaut(aFlux, TModeAffichageInfosBarrettes::tmiStandard);
    FModeAffichageInfosBarrettesPostes = lireEnumerationOuDefaut(aFlux, TModeAffichageInfosBarrettes::tmiStandard);
    FModeColorationBarrettesAED = lireEnumerationOuDefaut(aFlux, TModeColorationBarrettes::tmcNormal);
    FModeColorationBarrettesPostes = lireEnumerationOuDefaut(aFlux, TModeColorationBarrettes::tmcNormal);
    FAfficherLigneEffectifs = zk::litBooleenOuDefaut(aFlux, false);
    // Unlike reinitialiseTaillesModeCourant, which touches one mode and orientation, these serve
    // all eight sizes. Graduations use the 30-based value in both directions; only the widths of
    // cells use the 35-based one.
    const double hauteur = zoom() * TAILLE_DEFAUT;
    const double largeur = zoom() * LARGEUR_DEFAUT;
    FHauteurGraduationModeAED = lireTailleOuDefaut(aFlux, hauteur);
    FHauteurGraduationModePostes = lireTailleOuDefaut(aFlux, hauteur);
    FLargeurGraduationModeAED = lireTailleOuDefaut(aFlux, hauteur);
    FLargeurGraduationModePostes = lireTailleOuDefaut(aFlux, hauteur);
    FHauteurAEDTousLesJours = lireTailleOuDefaut(aFlux, hauteur);
    FLargeurAEDTousLesJours = lireTailleOuDefaut(aFlux, largeur);
    FHauteurPostesTousLesJours = lireTailleOuDefaut(aFlux, hauteur);
    FLargeurPostesTousLesJours = lireTailleOuDefaut(aFlux, largeur);
    // From here on no default is supplied for a value that cannot be read.
    FIdentifiantsDerniersAEDAffiches = aFlux.ReadListeIdentifiants();
    FIdentifiantsDerniersPostesAffiches = aFlux.ReadListeIdentifiants();
    if (estFormatAuMoins1_1(aFlux.formatFichier())) {
        FAfficherPanneauResumeServices = aFlux.ReadBoolean();
        FLargeurPanneauResumeServices = lireEntier32(aFlux, "ReadInteger");
    } else {
        // Set explicitly because Read may run on an object already in use, whose earlier panel
        // settings would otherwise survive the reading of an older format.
        FAfficherPanneauResumeServices = true;
        FLargeurPanneauResumeServices = -1;
    }
}

} // namespace thrx
