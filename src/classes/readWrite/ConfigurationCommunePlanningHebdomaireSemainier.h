#pragma once
// How a planner view last showed its data: rows by AED or by post, orientation, step of
// the time axis, nights, text and colouring of bars, sizes of cells and graduations, the
// AED and posts shown last, the service-summary panel. A weekly planning keeps two
// (main view, detached window), the working-week board one.
//
// The planning's and the board's configurations are siblings on this common part, which
// is also the common part of their stored form. Sizes are kept as doubles but stored as
// single-precision Floats.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"

#include "zk/src/Interfaces.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadWriteObject.h"

namespace thrx {

class TConfigurationCommunePlanningHebdomadaireSemainier : public zk::TReadWriteObject
{
public:
    ~TConfigurationCommunePlanningHebdomadaireSemainier() override;

    // The weekly-planning view when true, the board otherwise: chooses the zoom factor.
    bool modePlanningHebdomadaire() const { return FModePlanningHebdomadaire; }

    TContrainteAffichage contrainteAffichage() const { return FContrainteAffichage; }
    void setContrainteAffichage(TContrainteAffichage a) { FContrainteAffichage = a; }
    bool affichageHorizontal() const { return FAffichageHorizontal; }
    void setAffichageHorizontal(bool a) { FAffichageHorizontal = a; }
    TGranularites granularite() const { return FGranularite; }
    void setGranularite(TGranularites a) { FGranularite = a; }
    TAffichageNuits affichageNuits() const { return FAffichageNuits; }
    void setAffichageNuits(TAffichageNuits a) { FAffichageNuits = a; }
    TModeAffichage modeAffichage() const { return FModeAffichage; }
    void setModeAffichage(TModeAffichage a) { FModeAffichage = a; }
    TModeAffichageInfosBarrettes modeAffichageInfosBarrettesAED() const { return FModeAffichageInfosBarrettesAED; }
    void setModeAffichageInfosBarrettesAED(TModeAffichageInfosBarrettes a) { FModeAffichageInfosBarrettesAED = a; }
    TModeAffichageInfosBarrettes modeAffichageInfosBarrettesPostes() const
    {
        return FModeAffichageInfosBarrettesPostes;
    }
    void setModeAffichageInfosBarrettesPostes(TModeAffichageInfosBarrettes a)
    {
        FModeAffichageInfosBarrettesPostes = a;
    }
    TModeColorationBarrettes modeColorationBarrettesAED() const { return FModeColorationBarrettesAED; }
    void setModeColorationBarrettesAED(TModeColorationBarrettes a) { FModeColorationBarrettesAED = a; }
    TModeColorationBarrettes modeColorationBarrettesPostes() const { return FModeColorationBarrettesPostes; }
    void setModeColorationBarrettesPostes(TModeColorationBarrettes a) { FModeColorationBarrettesPostes = a; }
    bool afficherLigneEffectifs() const { return FAfficherLigneEffectifs; }
    void setAfficherLigneEffectifs(bool a) { FAfficherLigneEffectifs = a; }
    double largeurGraduationModeAED() const { return FLargeurGraduationModeAED; }
    void setLargeurGraduationModeAED(double a) { FLargeurGraduationModeAED = a; }
    double largeurGraduationModePostes() const { return FLargeurGraduationModePostes; }
    void setLargeurGraduationModePostes(double a) { FLargeurGraduationModePostes = a; }
    double hauteurGraduationModeAED() const { return FHauteurGraduationModeAED; }
    void setHauteurGraduationModeAED(double a) { FHauteurGraduationModeAED = a; }
    double hauteurGraduationModePostes() const { return FHauteurGraduationModePostes; }
    void setHauteurGraduationModePostes(double a) { FHauteurGraduationModePostes = a; }
    double hauteurAEDTousLesJours() const { return FHauteurAEDTousLesJours; }
    void setHauteurAEDTousLesJours(double a) { FHauteurAEDTousLesJours = a; }
    double largeurAEDTousLesJours() const { return FLargeurAEDTousLesJours; }
    void setLargeurAEDTousLesJours(double a) { FLargeurAEDTousLesJours = a; }
    double hauteurPostesTousLesJours() const { return FHauteurPostesTousLesJours; }
    void setHauteurPostesTousLesJours(double a) { FHauteurPostesTousLesJours = a; }
    double largeurPostesTousLesJours() const { return FLargeurPostesTousLesJours; }
    void setLargeurPostesTousLesJours(double a) { FLargeurPostesTousLesJours = a; }
    bool afficherPanneauResumeServices() const { return FAfficherPanneauResumeServices; }
    void setAfficherPanneauResumeServices(bool a) { FAfficherPanneauResumeServices = a; }
    // -1 lets the view choose.
    int largeurPanneauResumeServices() const { return FLargeurPanneauResumeServices; }
    void setLargeurPanneauResumeServices(int a) { FLargeurPanneauResumeServices = a; }

    const zk::TListeIdentifiants &identifiantsDerniersAED() const { return FIdentifiantsDerniersAEDAffiches; }
    const zk::TListeIdentifiants &identifiantsDerniersPostes() const { return FIdentifiantsDerniersPostesAffiches; }
    // False, and nothing changes, when the stored list holds as many identifiers as the
    // given one and each of them is in it (order aside); otherwise the stored list
    // becomes a copy of the given one and the answer is true.
    bool setIdentifiantsDerniersAED(const zk::TListeIdentifiants &aListeIdentifiants);
    bool setIdentifiantsDerniersPostes(const zk::TListeIdentifiants &aListeIdentifiants);

    // Cell size (row height in horizontal layout, column width in vertical layout) of
    // the current mode (AED or posts).
    virtual double V_renvoieTailleAED() const = 0;
    virtual void V_fixeTailleAED(double aValeur) = 0;
    virtual double V_renvoieTaillePostes() const = 0;
    virtual void V_fixeTaillePostes(double aValeur) = 0;
    // Default sizes, scaled by the view's zoom factor, for the current mode only.
    virtual void V_reinitialiseTailles() = 0;

    // The bounds of the one-pixel size steps. A zoom goes one step of its own beyond them
    // (cells up to 110, down to 18), the graduation follows it without a bound, and a fill or
    // the automatic sizes take whatever the window gives: a file keeps all of these.
    static constexpr double TAILLE_MINIMALE = 20.0;
    static constexpr double TAILLE_MAXIMALE = 100.0;
    // Far above any size a screen gives: a larger one read from a file comes down to it, so
    // that no view lays out, or scrolls, beyond what its scroll bars count.
    static constexpr double TAILLE_MAXIMALE_LUE = 10000.0;

    double renvoieTailleCellules() const;
    void fixeTailleCellules(double aValeur);
    // Width of a graduation step in horizontal layout, height in vertical layout, of the
    // current mode.
    double renvoieTailleGraduation() const;
    void fixeTailleGraduation(double aValeur);

    // The common part; the summary-panel block only from format "1.1" on (in the flow's
    // format). Values read before the identifier lists that cannot be read take their
    // defaults; an enumeration out of range fails the read.
    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

protected:
    explicit TConfigurationCommunePlanningHebdomadaireSemainier(bool aModePlanningHebdomadaire);

    // The default zoom factor of this configuration's view.
    double zoom() const;
    // Graduation := zoom x 30 and cell := zoom x 30 (horizontal) or zoom x 35
    // (vertical), for the current mode and through the V_ setters.
    void reinitialiseTaillesModeCourant();

    static constexpr double TAILLE_DEFAUT = 30.0;
    static constexpr double LARGEUR_DEFAUT = 35.0;

    // A size read from a file, or aDefaut when it cannot be read or is no size at all
    // (not finite, not positive); one above TAILLE_MAXIMALE_LUE comes down to it.
    static double lireTailleOuDefaut(zk::IReadFlow &aFlux, double aDefaut);
    // An enumeration read from a file, or aDefaut when it cannot be read; an ordinal out
    // of range is the stream's read failure.
    template <typename E>
    static E lireEnumerationOuDefaut(zk::IReadFlow &aFlux, E aDefaut);

private:
    const bool FModePlanningHebdomadaire;
    TContrainteAffichage FContrainteAffichage = TContrainteAffichage::tcaTaillesLibres;
    bool FAffichageHorizontal = true;
    TGranularites FGranularite = TGranularites::ttg15Minutes;
    TAffichageNuits FAffichageNuits = TAffichageNuits::tanMontrerNuitsSaufMatinees;
    TModeAffichage FModeAffichage = TModeAffichage::tmaAED;
    TModeAffichageInfosBarrettes FModeAffichageInfosBarrettesAED = TModeAffichageInfosBarrettes::tmiStandard;
    TModeAffichageInfosBarrettes FModeAffichageInfosBarrettesPostes = TModeAffichageInfosBarrettes::tmiStandard;
    TModeColorationBarrettes FModeColorationBarrettesAED = TModeColorationBarrettes::tmcNormal;
    TModeColorationBarrettes FModeColorationBarrettesPostes = TModeColorationBarrettes::tmcNormal;
    bool FAfficherLigneEffectifs = false;
    double FLargeurGraduationModeAED = TAILLE_DEFAUT;
    double FLargeurGraduationModePostes = TAILLE_DEFAUT;
    double FHauteurGraduationModeAED = TAILLE_DEFAUT;
    double FHauteurGraduationModePostes = TAILLE_DEFAUT;
    double FHauteurAEDTousLesJours = TAILLE_DEFAUT;
    double FLargeurAEDTousLesJours = LARGEUR_DEFAUT;
    double FHauteurPostesTousLesJours = TAILLE_DEFAUT;
    double FLargeurPostesTousLesJours = LARGEUR_DEFAUT;
    zk::TListeIdentifiants FIdentifiantsDerniersAEDAffiches;
    zk::TListeIdentifiants FIdentifiantsDerniersPostesAffiches;
    bool FAfficherPanneauResumeServices = true;
    int FLargeurPanneauResumeServices = -1;
};

template <typename E>
E TConfigurationCommunePlanningHebdomadaireSemainier::lireEnumerationOuDefaut(zk::IReadFlow &aFlux, E aDefaut)
{
    const std::optional<E> valeur = enumDepuisOrdinal<E>(zk::litEntierOuDefaut(aFlux, ordinal(aDefaut)));
    if (!valeur)
        throw zk::EErreurLectureFlux("ReadInteger");
    return *valeur;
}

} // namespace thrx
