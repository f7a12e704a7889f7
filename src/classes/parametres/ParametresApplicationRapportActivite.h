/*
 * Declares the choices behind the activity report and the helper that words its header and footer
 * cells. One macro group lists the options and is expanded twice, so the spreadsheet and PDF
 * settings have the same shape but separate values. A cell setting holds an enumeration value,
 * with a companion text for custom content; THeaderFooterRapportActiviteAssistant turns the pair
 * into the text of the cell. The page itself has no column layout and adds no step of its own
 * after reading.
 */
#pragma once
// Settings page: the options of the activity report, once for the spreadsheet (XLS...)
// and once for the PDF file (PDF...), so that each format remembers its last choices.
// Also the contents of the report's header and footer cells.
#include "src/classes/parametres/EnumerationsParametres.h"
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <QDate>
#include <memory>

namespace thrx {

// A forward declaration is enough here because the header handles the AED only through a pointer;
// code that looks inside it needs the full class.
class TSurveillant;

// One group of options; P is the format's prefix, DETAIL the default of
// AfficherDetailSemaines (the only default that differs between the formats).
// clang-format off
#define THRX_PARAMETRES_RAPPORT_ACTIVITE_GROUPE(V, P, DETAIL) \
    V(P##ToutImprimerSurUnePage,          P##ToutImprimerSurUnePage,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerHorizontalement,          P##CentrerHorizontalement,          bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##CentrerVerticalement,            P##CentrerVerticalement,            bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGauche,             P##ContenuHeaderGauche,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraNomPrenomHeuresContrat, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentre,             P##ContenuHeaderCentre,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraRien, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroite,             P##ContenuHeaderDroite,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraRapportActivite, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGauche,             P##ContenuFooterGauche,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraNomProgramme, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentre,             P##ContenuFooterCentre,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraDate, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroite,             P##ContenuFooterDroite,             THeaderFooterRapportActivite, THeaderFooterRapportActivite::thfraNomEtablissement, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderGaucheAutre,        P##ContenuHeaderGaucheAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderCentreAutre,        P##ContenuHeaderCentreAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuHeaderDroiteAutre,        P##ContenuHeaderDroiteAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterGaucheAutre,        P##ContenuFooterGaucheAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterCentreAutre,        P##ContenuFooterCentreAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##ContenuFooterDroiteAutre,        P##ContenuFooterDroiteAutre,        QString, QString(), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherMessageInformation,      P##AfficherMessageInformation,      bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirRepertoire,                P##OuvrirRepertoire,                bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##OuvrirFichier,                   P##OuvrirFichier,                   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##QuoiAfficher,                    P##QuoiAfficher,                    TRapportActiviteQuoiAfficher, TRapportActiviteQuoiAfficher::traqaAnneeScolaireJusquauLundiCourant, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##PremierLundiPersonnalise,        P##PremierLundiPersonnalise,        QDate, QDate(2008, 3, 15), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##DernierLundiPersonnalise,        P##DernierLundiPersonnalise,        QDate, QDate(2010, 12, 10), TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTableauSynthese,         P##AfficherTableauSynthese,         bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTableauSyntheseAuDebut,  P##AfficherTableauSyntheseAuDebut,  bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTempsTotalAnnuelTableauSynthese,          P##AfficherTempsTotalAnnuelTableauSynthese,          bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTempsTotalCourantTableauSynthese,         P##AfficherTempsTotalCourantTableauSynthese,         bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherAbsencesRattrapablesTableauSynthese,      P##AfficherAbsencesRattrapablesTableauSynthese,      bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherAbsencesNonRattrapablesTableauSynthese,   P##AfficherAbsencesNonRattrapablesTableauSynthese,   bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherEvenementsExceptionnelsTableauSynthese,   P##AfficherEvenementsExceptionnelsTableauSynthese,   bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherOuverturesExceptionnellesTableauSynthese, P##AfficherOuverturesExceptionnellesTableauSynthese, bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherNombreNuitsTableauSynthese,               P##AfficherNombreNuitsTableauSynthese,               bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTempsPourNuitsTableauSynthese,            P##AfficherTempsPourNuitsTableauSynthese,            bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherHorsContratTableauSynthese,               P##AfficherHorsContratTableauSynthese,               bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherListeSemaines,                            P##AfficherListeSemaines,                            bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherUniquementSemainesTravaillees,            P##AfficherUniquementSemainesTravaillees,            bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##PreciserHoraireTheorique,                         P##PreciserHoraireTheorique,                         bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherDetailSemaines,                           P##AfficherDetailSemaines,                           bool, DETAIL, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherAbsencesRattrapablesDetailSemaines,       P##AfficherAbsencesRattrapablesDetailSemaines,       bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherAbsencesNonRattrapablesDetailSemaines,    P##AfficherAbsencesNonRattrapablesDetailSemaines,    bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherEvenementsExceptionnelsDetailSemaines,    P##AfficherEvenementsExceptionnelsDetailSemaines,    bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherOuverturesExceptionnellesDetailSemaines,  P##AfficherOuverturesExceptionnellesDetailSemaines,  bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherNombreNuitsDetailSemaines,                P##AfficherNombreNuitsDetailSemaines,                bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherTempsPourNuitsDetailSemaines,             P##AfficherTempsPourNuitsDetailSemaines,             bool, true, TOUS_FORMATS, OPT_AUCUNE) \
    V(P##AfficherHorsContratDetailSemaines,                P##AfficherHorsContratDetailSemaines,                bool, true, TOUS_FORMATS, OPT_AUCUNE)

// Expands the group once per format, pasting the prefix onto each name: ToutImprimerSurUnePage
// becomes XLSToutImprimerSurUnePage and PDFToutImprimerSurUnePage. The third argument makes the
// week-by-week detail shown by default in the spreadsheet and hidden in the PDF. A group has 43
// entries, so a PDF option stands 43 places after its spreadsheet twin. An option added to the
// group appears in both formats at once; one wanted for a single format has to be listed here,
// outside the group.
#define THRX_PARAMETRES_RAPPORT_ACTIVITE(V, R) \
    THRX_PARAMETRES_RAPPORT_ACTIVITE_GROUPE(V, XLS, true) \
    THRX_PARAMETRES_RAPPORT_ACTIVITE_GROUPE(V, PDF, false)
// clang-format on

class TParametresApplicationRapportActivite : public TParametresApplicationClasseDeBase
{
    // The same list is used here and in descriptionsPage, which keeps the values and their
    // descriptions in one order. The second argument is 0 because this page derives directly from
    // the base class and has no inherited values to number after, unlike the pages built on the
    // shared planning page.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_RAPPORT_ACTIVITE, 0)

public:
    ZK_CLASSNAME(TParametresApplicationRapportActivite)
    TParametresApplicationRapportActivite();
    // Delegates to the default constructor, then reads from the flow. Being explicit, it prevents
    // a flow from being converted silently into a settings page.
    explicit TParametresApplicationRapportActivite(zk::IReadFlow &flux);

    // Gives the caller sole ownership of a separate page of the same class, which can be changed
    // without touching this one until injecte brings the values back.
    std::unique_ptr<TParametresApplicationRapportActivite> clone() const { return cloneDe(*this); }
    // Both formats are taken over together, since they live in one page. The answer of
    // injecteDepuis is passed on as it is, with no zoom to publish and no detail of changes to
    // work out.
    bool injecte(const TParametresApplicationRapportActivite &aClone) { return injecteDepuis(aClone); }

private:
    // Static because the constructor calls it to build the argument of its base class, at a moment
    // when no member of this object can be used yet.
    static const TDescriptionsParametres &descriptionsPage();
};

// Holds no state: its methods are static and work from their arguments alone. Labels are for
// naming a choice and values for filling a cell; for the school, the label is a bracketed
// placeholder while the value is the name passed in. Both sides must be extended together when the
// enumeration grows.
class THeaderFooterRapportActiviteAssistant
{
public:
    // Taken from the enumeration and not from the label table, so indexes 0 to nombreLibelles() -
    // 1 are the ones that pass the check in renvoieLibelle(int). The table must therefore have as
    // many labels as the enumeration has values.
    static int nombreLibelles() { return nombreValeurs<THeaderFooterRapportActivite>(); }
    // Converts the value to its ordinal and calls the integer overload, so both forms give the
    // same wording and the same answer for an invalid value.
    static QString renvoieLibelle(THeaderFooterRapportActivite aHeaderFooter);
    // An index outside the enumeration, such as -1, gives an empty string. Index 0 is different:
    // it gives the visible label of the choice that leaves a cell empty.
    static QString renvoieLibelle(int aIndice);
    // The text of a header or footer cell of aAED's report (aAED may be null: no name).
    static QString renvoieValeur(THeaderFooterRapportActivite aHeaderFooter, const TSurveillant *aAED,
                                 const QString &aNomEtablissement, const QString &aAnneeScolaire,
                                 const QString &aAutre);
};

} // namespace thrx
