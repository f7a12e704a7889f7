/*
 * Fills the generic report dialog TEcranRapport with the boxes, texts and list of AED that the
 * job-description sheets need. afficheEcran45CreerFichesDePostesAED() builds the form and runs it;
 * the constructor creates the widgets, fills the list through aedFichesDePostes() and ends with
 * demarre(). From then on the work goes through the overrides: activeOptions() greys the dependent
 * boxes, and construitFeuilleAED() takes the active planning and the state of the widgets to build
 * the sheet of one AED. The school year, the parameters and the collector are held by pointer, so
 * they must outlive the form.
 */
#include "src/forms/Ecran45CreerFichesDePostesAED.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/exports/BilanInternat.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Without an active planning the name is an empty string, so callers can put it in a title without
// testing for null.
QString intitulePlanning(const TAnneeScolaire &aAnnee)
{
    const TPlanningHebdomadaire *p = aAnnee.renvoiePlanningHebdomadaireActif();
    return p != nullptr ? p->intitule() : QString();
}

} // namespace

// Returns display names, not ids, so the list of the dialog and the AED asked for at opening are
// matched by text. No active planning gives an empty list.
QStringList aedFichesDePostes(const TAnneeScolaire &aAnnee, bool aUtiliserBarrettesCoefficientees)
{
    QStringList noms;
    const TPlanningHebdomadaire *planning = aAnnee.renvoiePlanningHebdomadaireActif();
    if (planning == nullptr)
        return noms;
    // The same flag goes into options(), so the hours that decide who is listed are counted on the
    // same basis as those passed on for the sheet.
    const TTempsUtilise temps{aUtiliserBarrettesCoefficientees};
    // The test is strictly above zero: an AED whose week comes to 0 is left out, while one with
    // any counted time, however short, is kept. The order of aedActifsTries() is preserved.
    for (const TSurveillant *a : aedActifsTries(aAnnee.equipe()))
        if (tempsTravailHebdomadaireAvecNuitsPlanning(*planning, temps, aAnnee.organisationHebdomadaire().internat(),
                                                      a->id(), aAnnee.parametresMetier()) > 0)
            noms << a->nomPrenom();
    return noms;
}

// aContexte.parametres is dereferenced in the initialiser list, so it must be set even though its
// default in TContexteEcran45 is null. The same collector action is passed twice because this
// report has one action for both headers and footers. FContexte45 is a copy of the context, kept
// for the coefficient flag that options() needs later.
TFormFichesDePostesAED::TFormFichesDePostesAED(QWidget *aParent, const TContexteEcran45 &aContexte)
    : TEcranRapport(aParent, aContexte.rapport, aContexte.format, TRapportParAED::oui, *aContexte.parametres,
                    libellesEnteteOuPied<THeaderFooterFichePosteAssistant>(),
                    static_cast<int>(THeaderFooterFichePoste::thffpAutre),
                    journalEnteteOuPied<THeaderFooterFichePoste>(
                        aContexte.rapport.collector, &TActionsCollector::actionModifierHeaderFooterFichePostes,
                        &TActionsCollector::actionModifierHeaderFooterFichePostes)),
      FContexte45(aContexte)
{
    setObjectName(QStringLiteral("Ecran45CreerFichesDePostesAED"));
    const bool pdf = aContexte.format == TFormatRapport::pdf;
    const QString extension = extensionRapport(aContexte.format);
    const QString planning = intitulePlanning(*aContexte.rapport.anneeScolaire);

    cbForcerToutSurUnePage()->setText(
        QStringLiteral("Imposer la taille pour que chaque fiche de poste tienne sur une seule page à l'impression"));
    cbForcerToutSurUnePage()->show();
    titreSection(1)->setText(QStringLiteral("Pour quel(s) AED créer une fiche de poste\u00A0?"));
    titreSection(2)->setText(QStringLiteral("Quelle mise en page pour chaque fiche de poste\u00A0?"));
    titreSection(sectionOptions())
        ->setText(QStringLiteral("Quelle(s) information(s) inclure ou pas dans chaque fiche de poste\u00A0?"));
    // For each box ajouteCase() receives the object name, the label and a separate key, which can
    // differ from the object name, as it does here. chargeOptions() and ecritOptions() are empty
    // in this class, so nothing here loads or stores the check marks; a new box needs its own key.
    cbAfficherHoraireTheorique =
        ajouteCase("cbAfficherHoraireTheorique",
                   QStringLiteral("Afficher l'horaire hebdomadaire théorique calculé en fonction du contrat"),
                   "AfficherHoraireHebdomadaireTheorique");
    cbAfficherDeltaTemps =
        ajouteCase("cbAfficherDeltaTemps", QStringLiteral("Afficher le delta de temps encore à attribuer ou en trop"),
                   "AfficherDeltaTemps");
    cbUtiliserCouleurs =
        ajouteCase("cbUtiliserCouleurs", QStringLiteral("Utiliser les couleurs (rouge et vert) pour le delta de temps"),
                   "UtiliserCouleursDeltaTemps");
    cbAfficherDetailParJour = ajouteCase("cbAfficherDetailParJour",
                                         QStringLiteral("Afficher le détail des horaires pour chaque jour travaillé"),
                                         "AfficherDetailHorairesChaqueJour");
    cbDetaillerTempsDeTravail =
        ajouteCase("cbDetaillerTempsDeTravail", QStringLiteral("Afficher le détail des horaires pour chaque barrette"),
                   "AfficherDetailHorairesChaqueBarrette");
    cbAfficherPoste =
        ajouteCase("cbAfficherPoste", QStringLiteral("Préciser le poste \"Vie Scolaire\" de chaque barrette"),
                   "PreciserPosteChaqueBarrette");
    cbUtiliserCouleurPostes =
        ajouteCase("cbUtiliserCouleurPostes",
                   QStringLiteral("Utiliser la couleur du poste si le poste \"Vie Scolaire\" est précisé"),
                   "UtiliserCouleurPoste");

    btnValider()->setText(
        QStringLiteral("Créer le fichier .%1 avec les fiches de poste de tous les AED sélectionnés").arg(extension));
    btnVoirPreviewEnGrand()->setToolTip(QStringLiteral("Voir la prévisualisation de cette fiche de poste en grand"));

    // These texts are templates, and the number of placeholders matters: messageTous keeps %1 for
    // the file, messageUn keeps %1 for the AED and %2 for the file.
    FTextes.titreTous = QStringLiteral("Créer la fiche de poste des AED %1").arg(motFormat());
    FTextes.messageTous =
        QStringLiteral("La fiche de poste des AED sélectionnés a été sauvée avec succès dans le fichier \"%1\"");
    // The format word is appended with + and not with arg(), because arg() would replace the %1
    // reserved for the name of the AED.
    FTextes.titreUn = QStringLiteral("Créer la fiche de poste de l'AED \"%1\" ") + motFormat();
    FTextes.nomInitialUn = QStringLiteral("Fiche de poste");
    FTextes.messageUn =
        QStringLiteral("La fiche de poste de l'AED \"%1\" a été sauvée avec succès dans le fichier \"%2\"");
    // The planning name is joined by concatenation for the same reason: %1 has to stay open for
    // the AED.
    FTextes.titreApercuEnGrand = QStringLiteral("Fiche de poste de l'AED \"%1\" d'après le planning hebdomadaire \"") +
                                 planning + QStringLiteral("\"");
    FTextes.captionValiderApercuEnGrand =
        QStringLiteral("Créer le fichier .") + extension + QStringLiteral(" avec la fiche de poste de l'AED \"%1\"");
    FTextes.unFichier = QStringLiteral("Un fichier de fiche de poste a été créé");
    FTextes.plusieursFichiers = QStringLiteral("%1 fichiers de fiche de poste ont été créés");
    // With no collector, journalise keeps its default value. The lambda copies the pointer, not
    // the collector itself.
    if (TActionsCollector *c = aContexte.rapport.collector)
        FTextes.journalise = [c](const QString &aFichier, int aNombre) {
            c->actionExporterFichePostes(aFichier, aNombre);
        };

    // The title is a modifiable copy because replace() works in place. Its %s marker receives the
    // planning name, or nothing when no planning is active.
    QString titre = titreFenetre(pdf ? 96 : 95, aContexte.rapport.commandLine);
    setWindowTitle(titre.replace(QStringLiteral("%s"), planning));
    fixeURLAide(renvoieURLPageAide(pdf ? QStringLiteral("08_15_exporter_fiches_de_postes_AED_pdf.php")
                                       : QStringLiteral("08_16_exporter_fiches_de_postes_AED_xls.php")));
    resize(1500, 780);

    // A double click on a line shows its sheet large.
    listeAED()->viewport()->installEventFilter(this);
    // The list must be filled before the search below, which looks among its items.
    remplitAED(aedFichesDePostes(*aContexte.rapport.anneeScolaire, aContexte.utiliserBarrettesCoefficientees));
    if (!aContexte.aedDemarrage.isEmpty()) {
        // The whole text has to match: a surname alone finds nothing when the item shows surname
        // and first name. If two items bear the same text, the first one is taken.
        const QList<QListWidgetItem *> trouves = listeAED()->findItems(aContexte.aedDemarrage, Qt::MatchExactly);
        if (!trouves.isEmpty()) {
            // Changing the current item would emit selection signals while the form is still being
            // set up. The blocker silences the list until the end of this block, before demarre()
            // is called.
            const QSignalBlocker bloqueur(listeAED());
            listeAED()->setCurrentItem(trouves.front());
        }
    }
    // Kept last, once the boxes, texts and list exist: activeOptions() dereferences the box
    // pointers, which are null until ajouteCase() has filled them.
    demarre();
}

// Greys a box when the one it depends on is unchecked. Its check mark is left alone, so the choice
// comes back when the parent is checked again, and options() still reports it meanwhile.
void TFormFichesDePostesAED::activeOptions()
{
    cbUtiliserCouleurs->setEnabled(cbAfficherDeltaTemps->isChecked());
    cbDetaillerTempsDeTravail->setEnabled(cbAfficherDetailParJour->isChecked());
    // Both boxes are tested because the detail per bar can stay checked while greyed. With the
    // detail per day off and the detail per bar still checked, the first test alone would leave
    // this box enabled.
    cbAfficherPoste->setEnabled(cbDetaillerTempsDeTravail->isChecked() && cbAfficherDetailParJour->isChecked());
    cbUtiliserCouleurPostes->setEnabled(cbAfficherPoste->isChecked());
    btnVoirPreviewEnGrand()->setEnabled(listeAED()->count() > 0);
}

// Takes a fresh snapshot of the widgets at each call. The AED is needed for the headers and
// footers, whose text can depend on the person.
TOptionsFichePoste TFormFichesDePostesAED::options(const TSurveillant &aAED) const
{
    const TAnneeScolaire &annee = *FContexte.anneeScolaire;
    TOptionsFichePoste o;
    o.afficherHoraireTheorique = cbAfficherHoraireTheorique->isChecked();
    o.afficherDeltaTemps = cbAfficherDeltaTemps->isChecked();
    o.utiliserCouleurs = cbUtiliserCouleurs->isChecked();
    o.afficherDetailParJour = cbAfficherDetailParJour->isChecked();
    o.detaillerTempsDeTravail = cbDetaillerTempsDeTravail->isChecked();
    o.afficherPoste = cbAfficherPoste->isChecked();
    o.utiliserCouleurPostes = cbUtiliserCouleurPostes->isChecked();
    o.tempsUtilise = TTempsUtilise{FContexte45.utiliserBarrettesCoefficientees};
    const QString planning = intitulePlanning(annee);
    // Supplies the text of a header or footer from its type number, which is cast back to the enum
    // of this report. The lambda holds the AED, the planning name and the year by reference, so it
    // must not be called after options() returns.
    o.miseEnPage = miseEnPageBase(zk::TOrientationPage::topPaysage, [&](int aType, const QString &aAutre) {
        return THeaderFooterFichePosteAssistant::renvoieValeur(static_cast<THeaderFooterFichePoste>(aType), &aAED,
                                                               FContexte.nomEtablissement, planning, annee.chaine(),
                                                               aAutre);
    });
    return o;
}

void TFormFichesDePostesAED::construitFeuilleAED(zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) const
{
    // Read again for each sheet: the dialog works on the active planning.
    const TPlanningHebdomadaire *planning = FContexte.anneeScolaire->renvoiePlanningHebdomadaireActif();
    // Without an active planning the workbook is left as it was received, and no options are read.
    if (planning == nullptr)
        return;
    construitFeuilleFichePoste(aClasseur, aFeuille, *FContexte.anneeScolaire, *planning, aAED, options(aAED));
}

void afficheEcran45CreerFichesDePostesAED(QWidget *aParent, const TContexteEcran45 &aContexte)
{
    ZK_TRACE_ROUTINE("afficheEcran45CreerFichesDePostesAED");
    TFormFichesDePostesAED form(aParent, aContexte);
    // Done after construction, since the constructor has just set the size to 1500 by 780 and a
    // later resize there would undo this one.
    zk::retaille(&form, aContexte.rapport.afficherMessageMiseEchelle);
    if (aContexte.rapport.collector != nullptr)
        aContexte.rapport.collector->actionOuvrirEcran45CreerFichesDePoste();
    // « Valider » writes the file before the dialog closes.
    form.exec();
}

} // namespace thrx
