/*
 * Declares the settings of a planning's PDF export, with the paper format enum they need. One list
 * macro holds them and is expanded twice, in the class for its members and in the source file for
 * the description table. Most values are used as stored, but limiteRabotage() is worked out on
 * each call from two of them. Each of the six header and footer cells is described by two entries,
 * a content type and a text whose name ends in Autre. An edit can be made on a clone and brought
 * back with injecte.
 */
#pragma once
// Settings page: the export of a weekly planning to a PDF file (paper, fonts and lines,
// header and footer cells, time scale, days and AED shown, bars and nights, and what
// follows the writing of the file).
#include "src/classes/TGraduationsPossiblesAssistant.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// Paper format; stored as its ordinal.
enum class TFormatPage : int { tfpA4, tfpA3 };
// An enum does not carry its own number of values, so this specialisation states it for generic
// code, at compile time. It has to come before anything that uses TEnumInfo<TFormatPage>, because
// a specialisation declared after the template has been instantiated for that type is an error.
// That is why it stands directly after the enum, ahead of the list and the class.
template <>
struct TEnumInfo<TFormatPage>
{
    // tfpA4 is 0 and tfpA3 is 1, so 2 is the first ordinal outside the range. A third format goes
    // at the end of the enum and raises this number to 3. Putting it between the two would shift
    // tfpA3 to 2, and a page stored earlier with 1 would come back with the new format instead of
    // A3.
    static constexpr int nombre = 2;
};

// joursAffiches empty: every day on which at least one AED works. limiteRabotageStockee
// -1: one graduation step (see limiteRabotage()). The header's and footer's margins and
// font sizes default to the page's.
// clang-format off
#define THRX_PARAMETRES_EXPORTATION_PLANNING(V, R) \
    V(nomPolice,                     NomPolice,                     QString, QStringLiteral("Segoe UI"), TOUS_FORMATS, OPT_AUCUNE) \
    V(taillePolice,                  TaillePolice,                  int,   12,    TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitQuadrillage,     EpaisseurTraitQuadrillage,     float, 0.5f,  TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitGraduation,      EpaisseurTraitGraduation,      float, 1.0f,  TOUS_FORMATS, OPT_POSITIF) \
    V(taillePoliceGraduationMinutes, TaillePoliceGraduationMinutes, int,   8,     TOUS_FORMATS, OPT_POSITIF) \
    V(taillePoliceGraduatioHeures,   TaillePoliceGraduatioHeures,   int,   10,    TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitsEpais,          EpaisseurTraitsEpais,          float, 1.5f,  TOUS_FORMATS, OPT_POSITIF) \
    V(marquesMargesPointilles,       MarquesMargesPointilles,       bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(formatPage,                    FormatPage,                    TFormatPage, TFormatPage::tfpA4, TOUS_FORMATS, OPT_AUCUNE) \
    V(paysage,                       Paysage,                       bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(toutSurUnePage,                ToutSurUnePage,                bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(margeGauche,                   MargeGauche,                   float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeDroite,                   MargeDroite,                   float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeHaut,                     MargeHaut,                     float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeBas,                      MargeBas,                      float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(taillePoliceEnTete,            TaillePoliceEnTete,            int,   8,     TOUS_FORMATS, OPT_POSITIF) \
    V(margeGaucheEnTete,             MargeGaucheEnTete,             float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeDroiteEnTete,             MargeDroiteEnTete,             float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeHautEnTete,               MargeHautEnTete,               float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteGauche,                  EnTeteGauche,                  TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepNomPlanning,          TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteCentre,                  EnTeteCentre,                  TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepRien,                 TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteDroite,                  EnTeteDroite,                  TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepNomEtablissement,     TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteGaucheAutre,             EnTeteGaucheAutre,             QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteCentreAutre,             EnTeteCentreAutre,             QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(enTeteDroiteAutre,             EnTeteDroiteAutre,             QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(modeAffichageEnTete,           ModeAffichageEnTete,           TModeAffichageHeaderFooterExportationPlanning, TModeAffichageHeaderFooterExportationPlanning::tmahfepToutesLesPages,     TOUS_FORMATS, OPT_AUCUNE) \
    V(taillePolicePiedDePage,        TaillePolicePiedDePage,        int,   8,     TOUS_FORMATS, OPT_POSITIF) \
    V(margeGauchePiedDePage,         MargeGauchePiedDePage,         float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeDroitePiedDePage,         MargeDroitePiedDePage,         float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(margeBasPiedDePage,            MargeBasPiedDePage,            float, 2.0f,  TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageGauche,              PiedDePageGauche,              TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepNumeroLigneColonne,   TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageCentre,              PiedDePageCentre,              TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepNumeroPageTotalPages, TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageDroite,              PiedDePageDroite,              TTypeHeaderFooterExportationPlanning, TTypeHeaderFooterExportationPlanning::thfepAnneeScolaire,        TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageGaucheAutre,         PiedDePageGaucheAutre,         QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageCentreAutre,         PiedDePageCentreAutre,         QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(piedDePageDroiteAutre,         PiedDePageDroiteAutre,         QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(modeAffichagePiedDePage,       ModeAffichagePiedDePage,       TModeAffichageHeaderFooterExportationPlanning, TModeAffichageHeaderFooterExportationPlanning::tmahfepToutesLesPages,     TOUS_FORMATS, OPT_AUCUNE) \
    V(horizontal,                    Horizontal,                    bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(plageHoraireMin,               PlageHoraireMin,               int,   -1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(plageHoraireMax,               PlageHoraireMax,               int,   -1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(hauteurLigne,                  HauteurLigne,                  int,   24,    TOUS_FORMATS, OPT_POSITIF) \
    V(pixelsParMinute,               PixelsParMinute,               float, 4.0f,  TOUS_FORMATS, OPT_POSITIF) \
    V(afficherDeuxGraduations,       AfficherDeuxGraduations,       bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDeuxColonnesAED,       AfficherDeuxColonnesAED,       bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDeuxColonnesJour,      AfficherDeuxColonnesJour,      bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherLigneEffectifs,        AfficherLigneEffectifs,        bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(joursAffiches,                 JoursAffiches,                 TListeJours, TListeJours(), TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherMarquesMarges,         AfficherMarquesMarges,         bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDiminutifs,            AfficherDiminutifs,            bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJoursCourts,           AfficherJoursCourts,           bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherTousLesAED,            AfficherTousLesAED,            bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(affichageNuits,                AffichageNuits,                TAffichageNuits, TAffichageNuits::tanMasquerNuits, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGlyphNuit,             AfficherGlyphNuit,             bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherNombreNuits,           AfficherNombreNuits,           bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(raboterBorneGraduation,        RaboterBorneGraduation,        bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(limiteRabotageStockee,         LimiteRabotageStockee,         int,   -1,    TOUS_FORMATS, OPT_AUCUNE) \
    V(minutesParGraduation,          MinutesParGraduation,          TGraduationsPossibles, TGraduationsPossibles::tgp15minutes, TOUS_FORMATS, OPT_AUCUNE) \
    V(centrerHorizontalement,        CentrerHorizontalement,        bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(centrerVerticalement,          CentrerVerticalement,          bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(colorerFondCelluleAED,         ColorerFondCelluleAED,         bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(modeColorationBarrettes,       ModeColorationBarrettes,       TModeColorationBarrettes, TModeColorationBarrettes::tmcNormal, TOUS_FORMATS, OPT_AUCUNE) \
    V(modeAffichageInfosBarrettes,   ModeAffichageInfosBarrettes,   TModeAffichageInfosBarrettes, TModeAffichageInfosBarrettes::tmiAmplitudePoste, TOUS_FORMATS, OPT_AUCUNE) \
    V(encadrerBarrettes,             EncadrerBarrettes,             bool,  true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherMessageInformation,    AfficherMessageInformation,    bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(ouvrirRepertoire,              OuvrirRepertoire,              bool,  false, TOUS_FORMATS, OPT_AUCUNE) \
    V(ouvrirFichier,                 OuvrirFichier,                 bool,  true,  TOUS_FORMATS, OPT_AUCUNE)
// clang-format on

class TParametresApplicationExportationPlanning : public TParametresApplicationClasseDeBase
{
    // The list is plain text until it is expanded here, so the types it names, such as TFormatPage
    // and TGraduationsPossibles, must be declared above this line. The first name of an entry is
    // also that of its getter: limiteRabotage() calls limiteRabotageStockee() and
    // minutesParGraduation(), which come from here, so renaming either entry means changing that
    // method too. Font sizes, thicknesses, hauteurLigne and pixelsParMinute carry OPT_POSITIF. The
    // entries starting at -1 carry OPT_AUCUNE instead, since -1 is not a positive number; keep
    // that pairing when adding a value with a -1 marker.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_EXPORTATION_PLANNING, 0)

public:
    ZK_CLASSNAME(TParametresApplicationExportationPlanning)
    TParametresApplicationExportationPlanning();
    // Begins as a default page through the delegated constructor, and only then reads the flow.
    // During that reading the object already counts as this class, so virtual calls made from Read
    // reach the overrides of this class, but not those of a class derived from it.
    explicit TParametresApplicationExportationPlanning(zk::IReadFlow &flux);

    // A real copy, owned by the caller; injecte copies every value back and answers
    // whether one changed.
    std::unique_ptr<TParametresApplicationExportationPlanning> clone() const { return cloneDe(*this); }
    // Works on the listed values, not on what is computed from them. If the clone's
    // limiteRabotageStockee is -1, this page receives -1 and not a number of minutes, and
    // limiteRabotage() keeps following minutesParGraduation. Changing the graduation on the clone
    // therefore changes the limit here as well, while a stored limit of 20 stays 20 whatever the
    // graduation.
    bool injecte(const TParametresApplicationExportationPlanning &aClone) { return injecteDepuis(aClone); }

    // The largest cut of a page's minute range: the stored one, or one graduation step.
    int limiteRabotage() const;

private:
    // Needs no object, which lets the constructor call it while preparing the argument of the base
    // class. The table is a static local of the function, so it is built at the first call, lives
    // until the program ends and can be returned by reference.
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx
