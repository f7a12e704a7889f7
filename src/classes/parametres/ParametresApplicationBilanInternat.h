/*
 * Declares the settings of the boarding report as one table, expanded once per kind of output, and
 * the assistant for the header and footer cells. The table drives everything else: the page macro
 * and the descriptions are both generated from it, and the base class reads, writes and compares
 * the values by walking those descriptions. The order of the rows is therefore the order in the
 * file. A cell set to the custom choice takes its text from the matching "Autre" setting.
 */
#pragma once
// Settings page: the boarding-school report, once for the spreadsheet (XLS...) and once
// for the PDF file (PDF...). Also the contents of its header and footer cells.
#include "src/classes/parametres/EnumerationsParametres.h"
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// Tables: 1 the number of AED each night, 2 the number of nights per AED, 3 the AED by
// number of nights. The centring options come after the file options here.
// clang-format off
#define THRX_PARAMETRES_BILAN_INTERNAT_GROUPE(V, P) \
    V(P##AfficherFeuilleNombreAEDChaqueNuit,    P##AfficherFeuilleNombreAEDChaqueNuit,    bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherFeuilleNombreNuitsParAED,      P##AfficherFeuilleNombreNuitsParAED,      bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherFeuilleListeAEDParNombreNuits, P##AfficherFeuilleListeAEDParNombreNuits, bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##UtiliserCouleursAED,                   P##UtiliserCouleursAED,                   bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##PreciserDetailAEDChaqueNuit,           P##PreciserDetailAEDChaqueNuit,           bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGauche, P##ContenuHeaderGauche, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpBilanInternat,    TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentre, P##ContenuHeaderCentre, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpRien,             TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroite, P##ContenuHeaderDroite, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpRien,             TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGauche, P##ContenuFooterGauche, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpNomProgramme,     TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentre, P##ContenuFooterCentre, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpDate,             TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroite, P##ContenuFooterDroite, THeaderFooterBilanInternat, THeaderFooterBilanInternat::thfbpNomEtablissement, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGaucheAutre, P##ContenuHeaderGaucheAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentreAutre, P##ContenuHeaderCentreAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroiteAutre, P##ContenuHeaderDroiteAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGaucheAutre, P##ContenuFooterGaucheAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentreAutre, P##ContenuFooterCentreAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroiteAutre, P##ContenuFooterDroiteAutre, QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherMessageInformation, P##AfficherMessageInformation, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirRepertoire,           P##OuvrirRepertoire,           bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirFichier,              P##OuvrirFichier,              bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerHorizontalement,     P##CentrerHorizontalement,     bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerVerticalement,       P##CentrerVerticalement,       bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##GrouperDeuxDerniersTableaux, P##GrouperDeuxDerniersTableaux, bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherZeroNuit,           P##AfficherZeroNuit,           bool, false, TOUS_FORMATS, OPT_AUCUNE)

// The group has 24 rows, so the page has 48 settings: the whole XLS half first, then the PDF half.
// The prefix is pasted onto each name, as in XLSAfficherZeroNuit and PDFAfficherZeroNuit. A row
// added to the group adds a setting to both halves and moves the whole PDF half in the file, so
// such a row needs a format test in place of TOUS_FORMATS for older files to stay readable.
#define THRX_PARAMETRES_BILAN_INTERNAT(V, R) \
    THRX_PARAMETRES_BILAN_INTERNAT_GROUPE(V, XLS) \
    THRX_PARAMETRES_BILAN_INTERNAT_GROUPE(V, PDF)
// clang-format on

class TParametresApplicationBilanInternat : public TParametresApplicationClasseDeBase
{
    // Takes the same table as descriptionsPage(), which keeps the generated part and the
    // descriptions in step.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_BILAN_INTERNAT, 0)

public:
    ZK_CLASSNAME(TParametresApplicationBilanInternat)
    TParametresApplicationBilanInternat();
    // Starts from the defaults, then reads; an error of the flow leaves the constructor as an
    // exception.
    explicit TParametresApplicationBilanInternat(zk::IReadFlow &flux);

    // Gives a separate page that can be edited without touching this one, then handed to injecte.
    std::unique_ptr<TParametresApplicationBilanInternat> clone() const { return cloneDe(*this); }
    // Copies the values of the clone into this page and answers true if at least one followed
    // setting differed. The modification flag is cleared first, so the answer concerns this call
    // alone.
    bool injecte(const TParametresApplicationBilanInternat &aClone) { return injecteDepuis(aClone); }

private:
    // A static function, since the constructor needs the table before the object exists.
    static const TDescriptionsParametres &descriptionsPage();
};

// Has static functions only and holds no state; the caller passes in the values that change from
// one report or page to the next.
class THeaderFooterBilanInternatAssistant
{
public:
    // Nine, from TEnumInfo: valid indices for renvoieLibelle run from 0 to 8.
    static int nombreLibelles() { return nombreValeurs<THeaderFooterBilanInternat>(); }
    static QString renvoieLibelle(THeaderFooterBilanInternat aHeaderFooter);
    // For callers that hold a position in a list rather than the enumeration; an index out of
    // range gives an empty text.
    static QString renvoieLibelle(int aIndice);
    // The text printed in the cell. Choosing nothing gives an empty text, and the custom choice
    // gives aAutre unchanged.
    static QString renvoieValeur(THeaderFooterBilanInternat aHeaderFooter, const QString &aNomEtablissement,
                                 const QString &aAnneeScolaire, int aNumeroPage, int aTotalPages,
                                 const QString &aAutre);
};

} // namespace thrx
