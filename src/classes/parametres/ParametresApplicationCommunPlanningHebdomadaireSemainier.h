/*
 * Turns one list of values into the indices, the accessors and the description table that two
 * kinds of page share. A derived page passes its complete table to the constructor, with the
 * common values first, and the generic base then reads, writes and copies by position in that
 * table. After a reading, the base calls apresLecture, which hands the default zoom to the view
 * chosen by the mode flag. Setters only store, so a page that takes over the values of a clone has
 * to publish the zoom itself afterwards.
 */
#pragma once
// Settings shared by the two planner views (weekly planning and working-week board);
// each view's page holds its own copy, followed by its own values.
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

namespace thrx {

// Two retired values follow informationHintAED in "1.0" files only.
// clang-format off
#define THRX_PARAMETRES_COMMUN_PLANNING_SEMAINIER(V, R) \
    V(afficherGraduationTempsAussiEnBas,        AfficherGraduationTempsAussiEnBas,        bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherNomsAEDAussiADroite,              AfficherNomsAEDAussiADroite,              bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherNomsPostesAussiADroite,           AfficherNomsPostesAussiADroite,           bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJoursAussiADroite,                AfficherJoursAussiADroite,                bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDiminutifs,                       AfficherDiminutifs,                       bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJoursCourts,                      AfficherJoursCourts,                      bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherBarreOutilsEnHaut,                AfficherBarreOutilsEnHaut,                bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(confirmationAvantSuppressionBarrette,     ConfirmationAvantSuppressionBarrette,     bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherHintBarrettesDeJour,              AfficherHintBarrettesDeJour,              bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherHintBarrettesDeNuit,              AfficherHintBarrettesDeNuit,              bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherHintAED,                          AfficherHintAED,                          bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherHintBarretteEffectif,             AfficherHintBarretteEffectif,             bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelJour,                 AfficherSousMenuQuelJour,                 bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelleVue,                AfficherSousMenuQuelleVue,                bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelsParametresAffichage, AfficherSousMenuQuelsParametresAffichage, bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelZoom,                 AfficherSousMenuQuelZoom,                 bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelAEDAfficher,          AfficherSousMenuQuelAEDAfficher,          bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherSousMenuQuelPosteAfficher,        AfficherSousMenuQuelPosteAfficher,        bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(dureeNouvelleBarrette,                    DureeNouvelleBarrette,                    int,    -1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(masquerIconesAvecRaccourci,               MasquerIconesAvecRaccourci,               bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(utiliserCouleurAED,                       UtiliserCouleurAED,                       bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(utiliserCouleurPoste,                     UtiliserCouleurPoste,                     bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(utiliserCouleurEffectif,                  UtiliserCouleurEffectif,                  bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(inclureSupprimerBarretteDansPopup,        InclureSupprimerBarretteDansPopup,        bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(inclureUndoDansPopup,                     InclureUndoDansPopup,                     bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(encadrerBarrettes,                        EncadrerBarrettes,                        bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherHintJourOuDate,                   AfficherHintJourOuDate,                   bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(utiliserBarrettesCoefficientees,          UtiliserBarrettesCoefficientees,          bool,   false, TOUS_FORMATS, OPT_AUCUNE) \
    V(inclureModifierCoefficientDansPopup,      InclureModifierCoefficientDansPopup,      bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGlyphBarretteCoefficientee,       AfficherGlyphBarretteCoefficientee,       bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(idPosteParDefaut,                         IdPosteParDefaut,                         qint64, -1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(facteurZoomParDefaut,                     FacteurZoomParDefaut,                     float,  1.0f,  TOUS_FORMATS, OPT_POSITIF) \
    V(colorerPanneauResumeServices,             ColorerPanneauResumeServices,             bool,   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(angleLibellesVerticaux,                   AngleLibellesVerticaux,                   TAnglesDroits, TAnglesDroits::tadPlus90, TOUS_FORMATS, OPT_AUCUNE) \
    V(informationHintAED,                       InformationHintAED,                       TInformationHintAED, TInformationHintAED::tihServiceHebdomadaire, TOUS_FORMATS, OPT_AUCUNE) \
    R(retireBooleen,                                                                      bool,   true,  estFormat1_0) \
    R(retireEntier,                                                                       int,    -1,    estFormat1_0) \
    V(afficherGlyphLit,                         AfficherGlyphLit,                         bool,   true,  estFormatAuMoins1_5, OPT_AUCUNE) \
    V(afficherGlyphNombreNuits,                 AfficherGlyphNombreNuits,                 bool,   true,  estFormatAuMoins1_5, OPT_AUCUNE) \
    V(commentCalculerNuits,                     CommentCalculerNuits,                     TTypeDecompte, TTypeDecompte::ttdContrat, estFormatAuMoins1_5, OPT_AUCUNE) \
    V(afficherLigneEpaisseEntreJours,           AfficherLigneEpaisseEntreJours,           bool,   true,  estFormatAuMoins1_6, OPT_AUCUNE) \
    V(epaisseurTraitSeparationEntreJours,       EpaisseurTraitSeparationEntreJours,       int,    4,     estFormatAuMoins1_6, OPT_POSITIF)
// clang-format on

class TParametresApplicationCommunPlanningHebdomadaireSemainier : public TParametresApplicationClasseDeBase
{
    // Numbers the common values from 0 in list order: avant_ is -1,
    // afficherGraduationTempsAussiEnBas is 0, facteurZoomParDefaut is 31 and fin_ gives
    // NOMBRE_PARAMETRES = 42. The two retired values take indices 35 and 36 although they get no
    // accessor, so afficherGlyphLit is 37, just as in the table. A derived page has to start its
    // own list at 42; its Champ and NOMBRE_PARAMETRES then hide these, while the accessors
    // declared here keep using the indices of this class.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_COMMUN_PLANNING_SEMAINIER, 0)

public:
    // True in the weekly-planning page, false in the working-week board's.
    bool modePlanningHebdomadaire() const { return FModePlanningHebdomadaire; }

protected:
    // The base keeps aDescriptions by reference, so the table must outlive the page: pass a static
    // one, not a temporary. It must also begin with the common values in their list order, because
    // the accessors here look values up by fixed index. With another order, a getter would return
    // a different setting, or std::get would throw when the stored type does not match.
    TParametresApplicationCommunPlanningHebdomadaireSemainier(bool aModePlanningHebdomadaire,
                                                              const TDescriptionsParametres &aDescriptions);
    // The leading part of a derived page's table, to be joined with that page's own descriptions.
    // It is a function-local static, built on the first call, so a page's static table can use it
    // whatever the initialisation order of the .cpp files.
    static const TDescriptionsParametres &descriptionsCommunes();

    // Only the live page publishes the default zoom to its view: after reading and on
    // injecte, never at a setter call, so that the settings dialog's copy reaches no view.
    void apresLecture(zk::IReadFlow &flux) override;
    // Sends the zoom held at the moment of the call, so it has to run after new values are in
    // place; called before injecteDepuis, it would publish the old zoom. A derived page that
    // overrides apresLecture must still call this class's version, otherwise the zoom read from
    // the file does not reach the view.
    void publieFacteurZoomParDefaut() const;

    // Positions of the computed summary columns read from a file: when they are not a
    // permutation of 1..aNombre, every one takes its default.
    void verifiePositions(std::initializer_list<int> aIndices);

private:
    // Fixed by the constructor and absent from the table, so it is neither written to the file nor
    // copied by clone or injecte. A clone gets it from the default constructor of its own page
    // type.
    const bool FModePlanningHebdomadaire;
};

} // namespace thrx
