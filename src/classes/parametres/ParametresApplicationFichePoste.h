/*
 * Declares the settings of the job-description sheets and the helper that words their header and
 * footer cells. The settings are written once as a group with a prefix parameter, and the group is
 * expanded for each format, so both formats get the same entries and starting values. A cell is
 * described by a THeaderFooterFichePoste value and an Autre text; the helper's renvoieValeur takes
 * both and uses the text only for thffpAutre.
 */
#pragma once
// Settings page: the job-description sheets, once for the spreadsheet (XLS...) and once
// for the PDF file (PDF...). Also the contents of the sheets' header and footer cells.
#include "src/classes/parametres/EnumerationsParametres.h"
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// A declaration is enough because the class is only used through a pointer in this header.
class TSurveillant;

// clang-format off
#define THRX_PARAMETRES_FICHE_POSTE_GROUPE(V, P) \
    V(P##ToutImprimerSurUnePage,               P##ToutImprimerSurUnePage,               bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerHorizontalement,               P##CentrerHorizontalement,               bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerVerticalement,                 P##CentrerVerticalement,                 bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherHoraireHebdomadaireTheorique, P##AfficherHoraireHebdomadaireTheorique, bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherDeltaTemps,                   P##AfficherDeltaTemps,                   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##UtiliserCouleursDeltaTemps,           P##UtiliserCouleursDeltaTemps,           bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherDetailHorairesChaqueJour,     P##AfficherDetailHorairesChaqueJour,     bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherDetailHorairesChaqueBarrette, P##AfficherDetailHorairesChaqueBarrette, bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##PreciserPosteChaqueBarrette,          P##PreciserPosteChaqueBarrette,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##UtiliserCouleurPoste,                 P##UtiliserCouleurPoste,                 bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGauche,  P##ContenuHeaderGauche,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpNomPrenomHeuresContrat, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentre,  P##ContenuHeaderCentre,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpRien,                   TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroite,  P##ContenuHeaderDroite,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpFichePoste,             TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGauche,  P##ContenuFooterGauche,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpNomProgramme,           TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentre,  P##ContenuFooterCentre,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpDate,                   TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroite,  P##ContenuFooterDroite,  THeaderFooterFichePoste, THeaderFooterFichePoste::thffpNomEtablissement,       TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGaucheAutre, P##ContenuHeaderGaucheAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentreAutre, P##ContenuHeaderCentreAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroiteAutre, P##ContenuHeaderDroiteAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGaucheAutre, P##ContenuFooterGaucheAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentreAutre, P##ContenuFooterCentreAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroiteAutre, P##ContenuFooterDroiteAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherMessageInformation, P##AfficherMessageInformation, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirRepertoire,           P##OuvrirRepertoire,           bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirFichier,              P##OuvrirFichier,              bool, true,  TOUS_FORMATS, OPT_AUCUNE)

// The P## pasting makes XLSOuvrirFichier from the first expansion and PDFOuvrirFichier from the
// second. The group has 25 entries, so the page has 50, all XLS ones before the PDF ones. A line
// added to the group appears in both formats; a setting for a single format belongs here as a V
// line of its own.
#define THRX_PARAMETRES_FICHE_POSTE(V, R) \
    THRX_PARAMETRES_FICHE_POSTE_GROUPE(V, XLS) \
    THRX_PARAMETRES_FICHE_POSTE_GROUPE(V, PDF)
// clang-format on

class TParametresApplicationFichePoste : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_FICHE_POSTE, 0)

public:
    ZK_CLASSNAME(TParametresApplicationFichePoste)
    TParametresApplicationFichePoste();
    explicit TParametresApplicationFichePoste(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationFichePoste> clone() const { return cloneDe(*this); }
    // Both formats travel together: a clone in which only a PDF value was edited also writes its
    // XLS values back, over any change made here since the clone was taken.
    bool injecte(const TParametresApplicationFichePoste &aClone) { return injecteDepuis(aClone); }

private:
    static const TDescriptionsParametres &descriptionsPage();
};

// Has only static methods and keeps no state in an object, so it is called without an instance.
class THeaderFooterFichePosteAssistant
{
public:
    // Counts the enum's values, not the texts. A loop from 0 to this number minus 1 through
    // renvoieLibelle(int) goes over every choice in ordinal order.
    static int nombreLibelles() { return nombreValeurs<THeaderFooterFichePoste>(); }
    static QString renvoieLibelle(THeaderFooterFichePoste aHeaderFooter);
    static QString renvoieLibelle(int aIndice);
    // The text of a header or footer cell of aAED's sheet (aAED may be null: no name).
    static QString renvoieValeur(THeaderFooterFichePoste aHeaderFooter, const TSurveillant *aAED,
                                 const QString &aNomEtablissement, const QString &aNomPlanning,
                                 const QString &aAnneeScolaire, const QString &aAutre);
};

} // namespace thrx
