/*
 * Drives the activity-report dialog: one report per checked AED, over a period that is the whole
 * school year, the year up to the week shown, or a span between two chosen weeks. The constructor
 * builds the radio buttons, date fields and boxes, then demarre() starts the form; chargeOptions()
 * and ecritOptions() move the period to and from the stored parameters. periode() is the common
 * reading of the period: datesValides() uses it to enable the buttons, and options() extends it
 * for construitFeuilleAED(). accept() adds a last confirmation of the dates before the dialog may
 * close.
 */
#include "src/forms/Ecran47CreerRapportActivite.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "src/exports/BilanInternat.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Turns a missing day into an invalid QDate, so that callers have one test, isValid(), for both a
// null pointer and an unset date.
QDate jour(const TJourParticulier *aJour)
{
    return aJour != nullptr ? aJour->date() : QDate();
}

} // namespace

// Chooses the weeks shown at opening: the stored ones when they still fit the school year,
// otherwise its first and last Mondays. For example, if school starts on a Tuesday, the lower
// limit is the Monday just before; a first week stored during the previous year lies below it and
// is replaced.
TDatesRapportActivite datesInitialesRapportActivite(const QDate &aPremiereStockee, const QDate &aDerniereStockee,
                                                    const QDate &aPremierJour, const QDate &aDernierJour)
{
    const QDate premierLundi = TListeBarrettesSemainier::lundiDe(aPremierJour);
    const QDate dernierLundi = TListeBarrettesSemainier::lundiDe(aDernierJour);
    TDatesRapportActivite d{aPremiereStockee, aDerniereStockee};
    if (!d.premiere.isValid() || d.premiere < premierLundi)
        d.premiere = premierLundi;
    // The comparison is with the first Monday, not the last: a stored end inside the year is a
    // normal choice and is kept, whereas one before the year starts is a leftover and becomes the
    // last Monday.
    if (!d.derniere.isValid() || d.derniere < premierLundi)
        d.derniere = dernierLundi;
    return d;
}

// aContexte.parametres and rapport.anneeScolaire are both dereferenced during construction, so
// neither may be null. Unlike the parameters, the collector may be absent: it is tested before the
// logging function is set.
TFormRapportActivite::TFormRapportActivite(QWidget *aParent, const TContexteEcran47 &aContexte)
    : TEcranRapport(aParent, aContexte.rapport, aContexte.format, TRapportParAED::oui, *aContexte.parametres,
                    libellesEnteteOuPied<THeaderFooterRapportActiviteAssistant>(),
                    static_cast<int>(THeaderFooterRapportActivite::thfraAutre),
                    journalEnteteOuPied<THeaderFooterRapportActivite>(
                        aContexte.rapport.collector, &TActionsCollector::actionModifierHeaderFooterRapportActivite,
                        &TActionsCollector::actionModifierHeaderFooterRapportActivite))
{
    setObjectName(QStringLiteral("Ecran47CreerRapportActivite"));
    const bool pdf = aContexte.format == TFormatRapport::pdf;
    const QString extension = extensionRapport(aContexte.format);
    cbForcerToutSurUnePage()->setText(QStringLiteral(
        "Imposer la taille pour que chaque rapport d'activité tienne sur une seule page à l'impression"));
    cbForcerToutSurUnePage()->show();

    // The question, the radio buttons and the dates are added to this layout before the check
    // boxes are created, to place the period first.
    QVBoxLayout *zone = zoneOptions();
    titreSection(1)->setText(QStringLiteral("Pour quel(s) AED créer un rapport d'activité\u00A0?"));
    titreSection(2)->setText(QStringLiteral("Quelle mise en page pour chaque rapport d'activité\u00A0?"));
    titreSection(sectionEntete())
        ->setText(QStringLiteral("Quelle(s) information(s) afficher dans l'en-tête de chaque page\u00A0?"));
    titreSection(sectionOptions())
        ->setText(QStringLiteral("Quelle(s) information(s) inclure ou pas dans chaque rapport d'activité\u00A0?"));
    titreSection(sectionPied())
        ->setText(QStringLiteral("Quelle(s) information(s) afficher dans le pied de page de chaque page\u00A0?"));
    auto *lblQuoi = new QLabel(QStringLiteral("Quelle période afficher dans le rapport d'activité\u00A0?"), this);
    lblQuoi->setObjectName(QStringLiteral("lblQuoiAfficher"));
    zone->addWidget(lblQuoi);
    FGroupe = new QButtonGroup(this);
    static const char16_t *const periodes[3] = {
        u"L'année scolaire complète", u"L'année scolaire jusqu'à la semaine actuellement affichée dans le semainier",
        u"L'année scolaire entre deux semaines que vous choisissez"};
    // The ids 0 to 2 given to the buttons serve as values of TRapportActiviteQuoiAfficher in
    // quoiAfficher() and are what ecritOptions() stores. The order of the texts must therefore
    // follow the enum, and changing it would alter the meaning of settings already saved.
    for (int i = 0; i < 3; ++i) {
        rgQuoiAfficher[size_t(i)] = new QRadioButton(QString::fromUtf16(periodes[i]), this);
        rgQuoiAfficher[size_t(i)]->setObjectName(QStringLiteral("rgQuoiAfficher%1").arg(i));
        FGroupe->addButton(rgQuoiAfficher[size_t(i)], i);
        zone->addWidget(rgQuoiAfficher[size_t(i)]);
    }
    auto *dates = new QGridLayout;
    auto *lblPremier = new QLabel(QStringLiteral("Première semaine à afficher"), this);
    lblPremier->setObjectName(QStringLiteral("lblPremierLundiPersonnalise"));
    auto *lblDernier = new QLabel(QStringLiteral("Dernière semaine à afficher"), this);
    lblDernier->setObjectName(QStringLiteral("lblDernierLundiPersonnalise"));
    FLibellePremier = lblPremier;
    FLibelleDernier = lblDernier;
    // Pickers from the Monday of the first school day to the Monday of the last one.
    const TCalendrierScolaire &calendrier = aContexte.rapport.anneeScolaire->calendrierScolaire();
    const QDate premierJour = jour(calendrier.rentreeVieScolaire());
    const QDate dernierJour = jour(calendrier.dernierJourVieScolaire());
    // The unrestricted range remains when either day is missing, since a limit can be computed on
    // one side only. With both known, the range runs from Monday to Monday.
    zk::TPlageDate plage = zk::TPlageDate::complete();
    if (premierJour.isValid() && dernierJour.isValid())
        plage = {TListeBarrettesSemainier::lundiDe(premierJour), TListeBarrettesSemainier::lundiDe(dernierJour)};
    // The first field starts at the lower end of the range and the second at the upper end, so the
    // pair covers the full range until chargeOptions() sets other weeks.
    edtDatePremierLundiPersonnalise = new zk::TChampDate({.nom = QStringLiteral("edtDatePremierLundiPersonnalise"),
                                                          .nomRaison = QStringLiteral("lblRaisonPremierLundi"),
                                                          .plage = plage,
                                                          .date = plage.minimum},
                                                         this);
    edtDateDernierLundiPersonnalise = new zk::TChampDate({.nom = QStringLiteral("edtDateDernierLundiPersonnalise"),
                                                          .nomRaison = QStringLiteral("lblRaisonDernierLundi"),
                                                          .plage = plage,
                                                          .date = plage.maximum},
                                                         this);
    dates->addWidget(lblPremier, 0, 0);
    // Each reason under its field, in the room to the right of the labels.
    dates->addWidget(edtDatePremierLundiPersonnalise, 0, 1, 1, 2);
    dates->addWidget(lblDernier, 1, 0);
    dates->addWidget(edtDateDernierLundiPersonnalise, 1, 1, 1, 2);
    dates->setColumnStretch(2, 1);
    aligneLigneEnHaut(*dates, 0, *edtDatePremierLundiPersonnalise->ligne());
    aligneLigneEnHaut(*dates, 1, *edtDateDernierLundiPersonnalise->ligne());
    // Links the two fields so that their order is checked as a pair. Two fields on the same week
    // are accepted, which allows a report on a single week. The names given here are in lower case
    // with their article because they are meant to be used inside a sentence.
    FDatesFormulaire = new zk::TDatesDuFormulaire(this);
    FDatesFormulaire->ordonne({{edtDatePremierLundiPersonnalise, QStringLiteral("la première semaine à afficher")},
                               {edtDateDernierLundiPersonnalise, QStringLiteral("la dernière semaine à afficher")}},
                              zk::TOrdreDates::memeSemaineOuApres);
    zone->addLayout(dates);
    cbAfficherTableauSynthese = ajouteCase(
        "cbAfficherTableauSynthese", QStringLiteral("Afficher le tableau de synthèse"), "AfficherTableauSynthese");
    cbAfficherTableauSyntheseAuDebut =
        ajouteCase("cbAfficherTableauSyntheseAuDebut",
                   QStringLiteral("Afficher le tableau de synthèse au début du rapport d'activité"),
                   "AfficherTableauSyntheseAuDebut");
    cbAfficherListeSemaines = ajouteCase("cbAfficherListeSemaines", QStringLiteral("Afficher la liste des semaines"),
                                         "AfficherListeSemaines");
    cbUniquementSemainesTravaillees =
        ajouteCase("cbUniquementSemainesTravaillees", QStringLiteral("Ne pas inclure les semaines de vacances"),
                   "AfficherUniquementSemainesTravaillees");
    cbAfficherHoraireTheorique =
        ajouteCase("cbAfficherHoraireTheorique", QStringLiteral("Préciser l'horaire théorique de l'AED"),
                   "PreciserHoraireTheorique");

    // idClicked is emitted for clicks and not for setChecked(), so restoring the choice in
    // chargeOptions() does not report a change through this connection.
    connect(FGroupe, &QButtonGroup::idClicked, this, &TDialogueRapport::optionsChangees);
    for (zk::TChampDate *e : {edtDatePremierLundiPersonnalise, edtDateDernierLundiPersonnalise})
        connect(e, &zk::TChampDate::lectureChangee, this, &TDialogueRapport::optionsChangees);
    zk::marqueConfirmation(btnValider());

    btnValider()->setText(
        QStringLiteral("Créer le fichier .%1 avec les rapports d'activité de tous les AED sélectionnés")
            .arg(extension));
    btnVoirPreviewEnGrand()->setToolTip(QStringLiteral("Voir la prévisualisation de ce rapport d'activité en grand"));
    // Templates again: the texts for a single AED keep %1 for the name, and messageUn also keeps
    // %2 for the file. The format and the extension are therefore appended with + wherever %1 must
    // survive.
    FTextes.titreTous = QStringLiteral("Créer le rapport d'activité des AED %1").arg(motFormat());
    FTextes.messageTous =
        QStringLiteral("Le rapport d'activité des AED sélectionnés a été sauvé avec succès dans le fichier \"%1\"");
    FTextes.titreUn = QStringLiteral("Créer le rapport d'activité de l'AED \"%1\" ") + motFormat();
    FTextes.nomInitialUn = QStringLiteral("Rapport d'activité");
    FTextes.messageUn =
        QStringLiteral("Le rapport d'activité de l'AED \"%1\" a été sauvé avec succès dans le fichier \"%2\"");
    FTextes.titreApercuEnGrand = QStringLiteral("Rapport d'activité de l'AED \"%1\"");
    FTextes.captionValiderApercuEnGrand = QStringLiteral("Créer le fichier .") + extension +
                                          QStringLiteral(" avec le rapport d'activité de l'AED \"%1\"");
    FTextes.unFichier = QStringLiteral("Un fichier de rapport d'activité a été créé");
    FTextes.plusieursFichiers = QStringLiteral("%1 fichiers de rapport d'activité ont été créés");
    // The lambda keeps a copy of the pointer, so the collector has to live as long as the form.
    if (TActionsCollector *c = aContexte.rapport.collector)
        FTextes.journalise = [c](const QString &aFichier, int aNombre) {
            c->actionExporterRapportActivite(aFichier, aNombre);
        };

    // The names in two columns.
    listeAED()->setFlow(QListView::LeftToRight);
    // With a left-to-right flow, wrapping starts a new row when the width is used up, and Adjust
    // lays the items out again on a resize. The two columns themselves come from the cell width
    // set in eventFilter().
    listeAED()->setWrapping(true);
    listeAED()->setResizeMode(QListView::Adjust);
    // The filter is on the viewport because that is the widget which receives the resize and mouse
    // events of the list.
    listeAED()->viewport()->installEventFilter(this);

    setWindowTitle(titreFenetre(pdf ? 105 : 106, aContexte.rapport.commandLine));
    fixeURLAide(renvoieURLPageAide(pdf ? QStringLiteral("09_12_exporter_rapport_activite_pdf.php")
                                       : QStringLiteral("09_13_exporter_rapport_activite_xls.php")));
    resize(1500, 820);
    // Lists the active AED without looking at their hours, so someone with no time on the current
    // planning can still have a report. The lambda is called on the spot to give remplitAED() a
    // finished list.
    remplitAED([&] {
        QStringList noms;
        for (const TSurveillant *a : aedActifsTries(aContexte.rapport.anneeScolaire->equipe()))
            noms << a->nomPrenom();
        return noms;
    }());
    // Called once the fields, boxes, texts and names are in place, since chargeOptions() and
    // activeOptions() use them without testing for null.
    demarre();
}

// Handles two events of the list: a resize recomputes the width of the columns, and a double click
// is kept from the base class.
bool TFormRapportActivite::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aObjet == listeAED()->viewport()) {
        if (aEvenement->type() == QEvent::Resize) {
            // An empty list has no row to measure, so the height is 0 here and the minimum of 1
            // below takes over.
            const int hauteur = listeAED()->count() > 0 ? listeAED()->sizeHintForRow(0) : 0;
            // Half the width less one pixel leaves room for two cells in a row: a viewport of 400
            // gives 199, and two cells take 398. For a width of 0 or 1 the result would be -1,
            // hence the minimum of 1.
            listeAED()->setGridSize(QSize(std::max(1, listeAED()->viewport()->width() / 2 - 1), std::max(1, hauteur)));
        }
        // Only the job sheets show a sheet large on a double click in the list.
        if (aEvenement->type() == QEvent::MouseButtonDblClick)
            return false;
    }
    // A resize is also passed on after being handled. The double click does not get here: it
    // returned false above, which lets the list itself process it normally.
    return TEcranRapport::eventFilter(aObjet, aEvenement);
}

// Restores the radio button and the two weeks. The check boxes are not handled here, as they were
// given their keys through ajouteCase().
void TFormRapportActivite::chargeOptions()
{
    // The stored number is used as an array index, so it is brought back into range first: 7
    // becomes 2 and -1 becomes 0.
    const int quoi = std::clamp(valeur<int>("QuoiAfficher"), 0, 2);
    rgQuoiAfficher[size_t(quoi)]->setChecked(true);
    const TCalendrierScolaire &calendrier = FContexte.anneeScolaire->calendrierScolaire();
    const TDatesRapportActivite d = datesInitialesRapportActivite(
        valeur<QDate>("PremierLundiPersonnalise"), valeur<QDate>("DernierLundiPersonnalise"),
        jour(calendrier.rentreeVieScolaire()), jour(calendrier.dernierJourVieScolaire()));
    // An invalid date is not applied, so the field keeps the one it received in the constructor.
    if (d.premiere.isValid())
        edtDatePremierLundiPersonnalise->setDate(d.premiere);
    if (d.derniere.isValid())
        edtDateDernierLundiPersonnalise->setDate(d.derniere);
}

// When confirme() returns false the base accept() is not called, so nothing is validated and the
// dialog stays open.
void TFormRapportActivite::accept()
{
    if (FDatesFormulaire->confirme())
        TEcranRapport::accept();
}

// checkedId() is -1 while no button is checked; the maximum turns that into 0, the complete school
// year, so the cast always starts from an id of zero or more.
TRapportActiviteQuoiAfficher TFormRapportActivite::quoiAfficher() const
{
    return static_cast<TRapportActiviteQuoiAfficher>(std::max(0, FGroupe->checkedId()));
}

void TFormRapportActivite::ecritOptions()
{
    // Stored as the same integer that chargeOptions() reads back and clamps.
    fixe("QuoiAfficher", static_cast<int>(quoiAfficher()));
    // A week refused is not kept for the next opening.
    for (const auto &[champ, cle] : {std::pair{edtDatePremierLundiPersonnalise, "PremierLundiPersonnalise"},
                                     std::pair{edtDateDernierLundiPersonnalise, "DernierLundiPersonnalise"}})
        if (champ->date().isValid())
            fixe(cle, champ->date());
}

// Reads the period without needing an AED, which lets activeOptions() check the dates when nobody
// is selected. The check-box options are added later by options().
TOptionsRapportActivite TFormRapportActivite::periode() const
{
    TOptionsRapportActivite o;
    o.quoiAfficher = quoiAfficher();
    // Both dates are filled in for all three choices, even though the fields are greyed unless the
    // weeks are chosen by hand.
    o.premiereSemaine = edtDatePremierLundiPersonnalise->date();
    o.derniereSemaine = edtDateDernierLundiPersonnalise->date();
    // For the first two choices the function stops here with refusDates empty, so a bad date left
    // in a greyed field does not count against the period.
    if (o.quoiAfficher != TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees)
        return o;
    // What each field says under itself: its own reading named after its label, or the order,
    // which names both.
    for (const auto &[champ, libelle] : {std::pair{edtDatePremierLundiPersonnalise, FLibellePremier},
                                         std::pair{edtDateDernierLundiPersonnalise, FLibelleDernier}}) {
        // The field's own problem takes precedence, and the order between the fields is reported
        // only if there is none. The first letter is lowered because the reason follows the label:
        // "Date invalide" on the first field would give "Première semaine à afficher : date
        // invalide".
        const QString raison = champ->lecture().raison;
        if (!raison.isEmpty())
            o.refusDates
                << QStringLiteral("%1\u00A0: %2").arg(libelle->text(), raison.left(1).toLower() + raison.mid(1));
        else if (!champ->raisonDuFormulaire().isEmpty())
            o.refusDates << champ->raisonDuFormulaire();
    }
    return o;
}

// Goes through periode() rather than asking the fields directly, so the buttons are judged on the
// same period that options() hands to the report.
bool TFormRapportActivite::datesValides() const
{
    return periode().datesValides();
}

// Recomputes which widgets are usable from the current choices. Greying a box does not uncheck it,
// so its previous state is back as soon as its parent is checked again.
void TFormRapportActivite::activeOptions()
{
    const bool choisies = quoiAfficher() == TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees;
    edtDatePremierLundiPersonnalise->setEnabled(choisies);
    edtDateDernierLundiPersonnalise->setEnabled(choisies);
    cbAfficherTableauSyntheseAuDebut->setEnabled(cbAfficherTableauSynthese->isChecked());
    cbUniquementSemainesTravaillees->setEnabled(cbAfficherListeSemaines->isChecked());
    cbAfficherHoraireTheorique->setEnabled(cbAfficherListeSemaines->isChecked());
    // At least one AED must be checked and the dates must be accepted. The dates are not examined
    // when nobody is checked, since && stops at the first false.
    const bool possible = !positionsCochees().empty() && datesValides();
    btnValider()->setEnabled(possible);
    btnTousLesFichiers()->setEnabled(possible);
    btnVoirPreviewEnGrand()->setEnabled(possible);
}

// Starts from periode(), so any refusal of the dates travels with the options to the code that
// builds the sheet. The flags are copied as checked, including those of greyed boxes.
TOptionsRapportActivite TFormRapportActivite::options(const TSurveillant &aAED) const
{
    const TAnneeScolaire &annee = *FContexte.anneeScolaire;
    TOptionsRapportActivite o = periode();
    o.afficherTableauSynthese = cbAfficherTableauSynthese->isChecked();
    o.tableauSyntheseAuDebut = cbAfficherTableauSyntheseAuDebut->isChecked();
    o.afficherListeSemaines = cbAfficherListeSemaines->isChecked();
    o.uniquementSemainesTravaillees = cbUniquementSemainesTravaillees->isChecked();
    o.preciserHoraireTheorique = cbAfficherHoraireTheorique->isChecked();
    // Resolves the header and footer texts for this AED. It captures by reference, so it is valid
    // only during this call; unlike the job sheets, it needs no planning name.
    o.miseEnPage = miseEnPageBase(zk::TOrientationPage::topPaysage, [&](int aType, const QString &aAutre) {
        return THeaderFooterRapportActiviteAssistant::renvoieValeur(static_cast<THeaderFooterRapportActivite>(aType),
                                                                    &aAED, FContexte.nomEtablissement, annee.chaine(),
                                                                    aAutre);
    });
    return o;
}

// The options are read again for each AED because the header and footer texts can name the person.
// Refused dates are not tested here: they are passed along in refusDates.
void TFormRapportActivite::construitFeuilleAED(zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) const
{
    construitFeuilleRapportActivite(aClasseur, aFeuille, *FContexte.anneeScolaire, aAED, options(aAED));
}

void afficheEcran47CreerRapportActivite(QWidget *aParent, const TContexteEcran47 &aContexte)
{
    ZK_TRACE_ROUTINE("afficheEcran47CreerRapportActivite");
    TFormRapportActivite form(aParent, aContexte);
    // Follows the constructor, whose resize to 1500 by 820 would otherwise override the
    // adjustment. The form is a local object, so it is destroyed when the function returns, after
    // exec() has ended.
    zk::retaille(&form, aContexte.rapport.afficherMessageMiseEchelle);
    if (aContexte.rapport.collector != nullptr)
        aContexte.rapport.collector->actionOuvrirEcran47CreerRapportActivite();
    // « Valider » writes the file before the dialog closes.
    form.exec();
}

} // namespace thrx
