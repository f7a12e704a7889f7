/*
 * Sets up the report dialog TEcranRapport for the boarding-school report, which is a single
 * document and not one sheet per AED. The constructor creates the boxes and calls demarre();
 * options() then turns the widgets into a TOptionsBilanInternat, and construit() combines it with
 * the active planning to produce a workbook. The preview and the saved file both go through
 * construit(), so they follow the same options. activeOptions() uses options() as well, to decide
 * whether there is anything to create.
 */
#include "src/forms/Ecran46CreerBilanInternat.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace thrx {

// aContexte.parametres is dereferenced here and must not be null, although that is its default in
// TContexteEcran46. TRapportParAED::non selects the form without a report per AED, which is why
// this class has no list to fill and overrides enregistre() with its own saving.
TFormCreerBilanInternat::TFormCreerBilanInternat(QWidget *aParent, const TContexteEcran46 &aContexte)
    : TEcranRapport(aParent, aContexte.rapport, aContexte.format, TRapportParAED::non, *aContexte.parametres,
                    libellesEnteteOuPied<THeaderFooterBilanInternatAssistant>(),
                    static_cast<int>(THeaderFooterBilanInternat::thfbpAutre),
                    journalEnteteOuPied<THeaderFooterBilanInternat>(
                        aContexte.rapport.collector, &TActionsCollector::actionModifierHeaderFooterBilanInternat,
                        &TActionsCollector::actionModifierHeaderFooterBilanInternat))
{
    setObjectName(QStringLiteral("Ecran46CreerBilanInternat"));
    const bool pdf = aContexte.format == TFormatRapport::pdf;
    cbCentrerHorizontalement()->setText(QStringLiteral("Centrer horizontalement le contenu"));
    cbCentrerVerticalement()->setText(QStringLiteral("Centrer verticalement le contenu"));
    titreSection(1)->setText(QStringLiteral("Quelle mise en page pour le bilan de l'internat\u00A0?"));
    titreSection(sectionOptions())
        ->setText(QStringLiteral("Quelle(s) information(s) inclure ou pas dans le bilan de l'internat\u00A0?"));
    // The order is a contract with options(): positions 0 to 2 are the left, centre and right of
    // the header, 3 to 5 those of the footer. Moving a label here without moving the index there
    // would put texts in the wrong place.
    static const char16_t *const libelles[6] = {u"En-tête à gauche",       u"En-tête au centre",
                                                u"En-tête à droite",       u"Pied de page à gauche",
                                                u"Pied de page au centre", u"Pied de page à droite"};
    for (int i = 0; i < 6; ++i)
        libelleEnteteOuPied(i)->setText(QString::fromUtf16(libelles[i]));
    // The first three boxes choose the tables; the four after them refine their content or layout.
    // The last argument is the key of the option, distinct from the object name.
    cbAfficherNombreAEDChaqueNuit = ajouteCase(
        "cbAfficherNombreAEDChaqueNuit", QStringLiteral("Afficher le tableau n°1 avec le nombre d'AED chaque nuit"),
        "AfficherFeuilleNombreAEDChaqueNuit");
    cbAfficherNombreNuitsParAED = ajouteCase("cbAfficherNombreNuitsParAED",
                                             QStringLiteral("Afficher le tableau n°2 avec le nombre de nuits par AED"),
                                             "AfficherFeuilleNombreNuitsParAED");
    cbAfficherListeAEDParNombreNuits =
        ajouteCase("cbAfficherListeAEDParNombreNuits",
                   QStringLiteral("Afficher le tableau n°3 avec la liste des AED par nombre de nuits"),
                   "AfficherFeuilleListeAEDParNombreNuits");
    cbPreciserDetailNomsAED =
        ajouteCase("cbPreciserDetailNomsAED",
                   QStringLiteral("Préciser le détail des noms des AED en plus du nombre d'AED chaque nuit"),
                   "PreciserDetailAEDChaqueNuit");
    cbUtiliserCouleursAED =
        ajouteCase("cbUtiliserCouleursAED",
                   QStringLiteral("Utiliser les couleurs des AED comme couleur de fond pour les cellules avec les AED"),
                   "UtiliserCouleursAED");
    cbGrouperTableaux =
        ajouteCase("cbGrouperTableaux", QStringLiteral("Grouper les tableaux n°2 et n°3 sur la même page"),
                   "GrouperDeuxDerniersTableaux");
    cbAfficherZeroNuit =
        ajouteCase("cbAfficherZeroNuit", QStringLiteral("Afficher aussi \"0 nuit\" dans les tableaux n°2 et n°3"),
                   "AfficherZeroNuit");
    btnValider()->setText(pdf ? QStringLiteral("Créer le fichier .pdf") : QStringLiteral("Créer le fichier .xlsx"));
    setWindowTitle(titreFenetre(pdf ? 102 : 101, aContexte.rapport.commandLine));
    fixeURLAide(renvoieURLPageAide(pdf ? QStringLiteral("05_06_exporter_bilan_internat_pdf.php")
                                       : QStringLiteral("05_07_exporter_bilan_internat_xls.php")));
    resize(1200, 820);
    // Must stay after the last ajouteCase(): activeOptions() calls options(), which dereferences
    // all seven boxes, including those it does not enable or disable.
    demarre();
}

// Greyed boxes keep their check mark, and options() passes it on together with the flag of the
// table it belongs to.
void TFormCreerBilanInternat::activeOptions()
{
    cbPreciserDetailNomsAED->setEnabled(cbAfficherNombreAEDChaqueNuit->isChecked());
    // One of the two tables is enough, since the "0 nuit" line concerns both. With table 2 off and
    // table 3 on, the box stays available.
    cbAfficherZeroNuit->setEnabled(cbAfficherNombreNuitsParAED->isChecked() ||
                                   cbAfficherListeAEDParNombreNuits->isChecked());
    // The button follows the sheet count worked out from the options, so the rule for what makes a
    // sheet stays in one place. With a count of 0 there is nothing to write and the button is
    // disabled.
    btnValider()->setEnabled(options().nombreFeuilles() > 0);
}

// Collects the state of the widgets into a value that no longer depends on them, header and footer
// choices included.
TOptionsBilanInternat TFormCreerBilanInternat::options() const
{
    TOptionsBilanInternat o;
    o.tableauNombreAEDChaqueNuit = cbAfficherNombreAEDChaqueNuit->isChecked();
    o.tableauNombreNuitsParAED = cbAfficherNombreNuitsParAED->isChecked();
    o.tableauListeAEDParNombreNuits = cbAfficherListeAEDParNombreNuits->isChecked();
    o.preciserNomsAED = cbPreciserDetailNomsAED->isChecked();
    o.utiliserCouleursAED = cbUtiliserCouleursAED->isChecked();
    o.grouperDeuxDerniersTableaux = cbGrouperTableaux->isChecked();
    o.afficherZeroNuit = cbAfficherZeroNuit->isChecked();
    o.centrerHorizontalement = cbCentrerHorizontalement()->isChecked();
    o.centrerVerticalement = cbCentrerVerticalement()->isChecked();
    // The six choices are read now, into local arrays, so that the function stored below does not
    // have to go back to the widgets.
    int types[6];
    QString autres[6];
    for (int i = 0; i < 6; ++i) {
        types[i] = typeEnteteOuPied(i);
        autres[i] = texteAutre(i);
    }
    // Local copies again: using FContexte inside the lambda would make it capture this and tie it
    // to the life of the form.
    const QString etablissement = FContexte.nomEtablissement;
    const QString annee = FContexte.anneeScolaire->chaine();
    // Captures by value, arrays included, so the function remains usable after options() has
    // returned. The number and the total come from the caller at each call, which lets the same
    // choices give different texts from one call to the next.
    o.entetesPieds = [=](int aNumero, int aTotal, zk::TEnteteOuPied &aEntete, zk::TEnteteOuPied &aPied) {
        QString t[6];
        for (int i = 0; i < 6; ++i)
            t[i] = THeaderFooterBilanInternatAssistant::renvoieValeur(static_cast<THeaderFooterBilanInternat>(types[i]),
                                                                      etablissement, annee, aNumero, aTotal, autres[i]);
        // Same index order as the labels of the constructor: for example i = 4, the centre of the
        // footer, ends up as the second element of aPied.
        aEntete = {t[0], t[1], t[2]};
        aPied = {t[3], t[4], t[5]};
    };
    return o;
}

// Builds a new workbook at each call and hands its ownership to the caller. The result is null
// when no planning is active, so callers have to accept a null pointer. FContexte.anneeScolaire
// itself is not tested and must be set.
std::unique_ptr<zk::TClasseur> TFormCreerBilanInternat::construit() const
{
    const TAnneeScolaire &annee = *FContexte.anneeScolaire;
    const TPlanningHebdomadaire *planning = annee.renvoiePlanningHebdomadaireActif();
    if (planning == nullptr)
        return nullptr;
    return construitBilanInternat(annee.organisationHebdomadaire(), annee.equipe(), *planning, options());
}

// Rebuilds the whole workbook from the current widgets rather than updating the old one, and gives
// it up to fixeApercu(), null result included.
void TFormCreerBilanInternat::reconstruitApercu()
{
    // No table: no workbook, the preview hidden.
    fixeApercu(construit());
}

// Returns true when ecritAvecDialogue() reports success. The result starts at false, so it keeps
// that value if the guarded work ends before the assignment.
bool TFormCreerBilanInternat::enregistre()
{
    // Copied into a local so that the logging lambda can capture the pointer alone, without this.
    TActionsCollector *collector = FContexte.collector;
    bool ecrit = false;
    executeAvecGarde("TFormCreerBilanInternat.enregistre", [&] {
        // The workbook is passed as a function and not as an object: it is built when
        // ecritAvecDialogue() asks for it, from the widgets as they are then. Logging and the
        // success message are separate callbacks that receive the file and its name.
        ecrit = ecritAvecDialogue(
            QStringLiteral("Créer le bilan de l'internat %1").arg(motFormat()), QStringLiteral("Bilan de l'internat"),
            [this] { return construit(); }, QString(),
            [collector](const QString &aFichier) {
                if (collector != nullptr)
                    collector->actionExporterBilanInternat(aFichier);
            },
            [](const QString &aNom) {
                return QStringLiteral("Le bilan de l'internat a été sauvé avec succès dans le fichier \"%1\"")
                    .arg(aNom);
            });
    });
    return ecrit;
}

void afficheEcran46CreerBilanInternat(QWidget *aParent, const TContexteEcran46 &aContexte)
{
    ZK_TRACE_ROUTINE("afficheEcran46CreerBilanInternat");
    TFormCreerBilanInternat form(aParent, aContexte);
    // Comes after the constructor, which sets 1200 by 820, so that the adjusted size is the one
    // that remains.
    zk::retaille(&form, aContexte.rapport.afficherMessageMiseEchelle);
    if (aContexte.rapport.collector != nullptr)
        aContexte.rapport.collector->actionOuvrirEcran46CreerBilanInternat();
    // « Valider » writes the file before the dialog closes.
    form.exec();
}

} // namespace thrx
