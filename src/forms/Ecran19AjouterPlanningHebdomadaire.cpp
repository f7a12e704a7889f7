/*
 * Collects what is needed to create a weekly planning and returns it in a TSaisieNouveauPlanning,
 * leaving the school year untouched. Three exclusive radio buttons decide which of the other
 * fields count: none, the source planning with its weekdays, or a week's date. Changes to the
 * fields and options are connected to verifierSaisie, which enables the fields that apply, shows
 * the reasons for refusal and sets the state of the validation button. After acceptance,
 * afficheEcran19AjouterPlanningHebdomadaire reads the entries through saisie. The dialog keeps a
 * reference to the school year, which must outlive it.
 */
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/Maxlength.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/interface/OutilsDialoguesPlanning.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/TFormHelper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace thrx {

// The entry is trimmed before both tests, but the forbidden titles are compared as given. With
// "Semaine A" forbidden, the entry "  semaine a " becomes "semaine a" and is refused as a
// duplicate, while "   " is refused as empty.
QString refusIntitulePlanning(const QString &aIntitule, const QStringList &aIntitulesInterdits)
{
    const QString t = aIntitule.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Le nom du planning ne peut pas être vide.");
    if (aIntitulesInterdits.contains(t, Qt::CaseInsensitive))
        return QStringLiteral("Un planning hebdomadaire porte déjà ce nom.");
    return {};
}

// The order matters: the widgets are created, given their first values, connected, and then the
// helper is built. verifierSaisie reads nearly all of these members, so it must not run before
// they exist.
TFormAjouterPlanningHebdomadaire::TFormAjouterPlanningHebdomadaire(QWidget *aOwner,
                                                                   const TAnneeScolaire &aAnneeScolaire,
                                                                   const TTheme &aTheme,
                                                                   const QStringList &aIntitulesInterdits)
    : QDialog(aOwner), FAnneeScolaire(aAnneeScolaire), FLibellesInterdits(aIntitulesInterdits)
{
    setObjectName(QStringLiteral("Ecran19AjouterPlanningHebdomadaire"));
    QGridLayout *g = grillePanneauPrincipal(this);
    QWidget *principal = g->parentWidget();
    const QColor couleur = zk::versQColor(aTheme.couleurPastilles());

    enteteSection(principal, g, 0, 1, QStringLiteral("Nom du nouveau planning hebdomadaire"), couleur);
    edtNom = zoneTexteLimitee(principal, TMaxlengthHelper::NOM_PLANNING_HEBDOMADAIRE(), QStringLiteral("edtNom"));
    lblRaisonNom = creeRaisonRefus(principal, QStringLiteral("lblRaisonNom"));
    g->addWidget(champAvecRaisonRefus(edtNom, lblRaisonNom), 1, 1);
    enteteSection(principal, g, 2, 2, QStringLiteral("Éventuel commentaire sur ce planning hebdomadaire"), couleur);
    edtCommentaire = zoneTexteLimitee(principal, TMaxlengthHelper::COMMENTAIRE_PLANNING_HEBDOMADAIRE(),
                                      QStringLiteral("edtCommentaire"));
    g->addWidget(edtCommentaire, 3, 1);
    enteteSection(principal, g, 4, 3, QStringLiteral("Barrettes initiales"), couleur);

    // The group makes the three buttons exclusive. A change of option toggles two of them, the old
    // and the new, so verifierSaisie runs twice; it can be repeated without harm because it
    // recomputes the whole state from the widgets.
    auto *groupe = new QButtonGroup(this);
    rbAucuneBarrette =
        new QRadioButton(QStringLiteral("Aucune barrette, nouveau planning hebdomadaire entièrement vide"), principal);
    rbBarrettesPlanning =
        new QRadioButton(QStringLiteral("Recopier des barrettes depuis un planning hebdomadaire existant"), principal);
    rbBarrettesSemainier = new QRadioButton(
        QStringLiteral("Recopier les barrettes d'une semaine de votre semainier de travail"), principal);
    for (QRadioButton *rb : {rbAucuneBarrette, rbBarrettesPlanning, rbBarrettesSemainier})
        groupe->addButton(rb);
    g->addWidget(rbAucuneBarrette, 5, 1);
    g->addWidget(rbBarrettesPlanning, 6, 1);
    cbbPlannings = new QComboBox(principal);
    cbbPlannings->setToolTip(QStringLiteral("Tous les plannings hebdomadaires disponibles"));
    auto *indente = [] {
        auto *h = new QHBoxLayout;
        h->setContentsMargins(24, 0, 0, 0);
        return h;
    }();
    indente->addWidget(cbbPlannings, 1);
    g->addLayout(indente, 7, 1);
    auto *jours = new QGridLayout;
    jours->setContentsMargins(24, 0, 0, 0);
    const TOrganisationSemaine &organisation = aAnneeScolaire.organisationHebdomadaire();
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        auto *c = new QCheckBox(zk::TJoursAssistant::renvoieJour(jour, true), principal);
        c->setToolTip(
            QStringLiteral("Recopier les barrettes du %1").arg(zk::TJoursAssistant::renvoieJour(jour, false)));
        // The box is ticked before its toggled signal is connected. The other way round,
        // verifierSaisie would run here while semainePicker has not been created yet.
        c->setChecked(organisation.jourTravaille(jour));
        cbJours[static_cast<std::size_t>(j)] = c;
        // Four boxes to a row: index 3 ends row 0, and index 5 goes to row 1, column 1. The seven
        // days fill rows 0 and 1, which leaves row 2 for the refusal label.
        jours->addWidget(c, j / 4, j % 4);
        connect(c, &QCheckBox::toggled, this, [this] { verifierSaisie(); });
    }
    lblRaisonJours = creeRaisonRefus(principal, QStringLiteral("lblRaisonJours"));
    jours->addWidget(lblRaisonJours, 2, 0, 1, 4);
    g->addLayout(jours, 8, 1);
    g->addWidget(rbBarrettesSemainier, 9, 1);
    const TCalendrierScolaire &calendrier = aAnneeScolaire.calendrierScolaire();
    // The picker is limited to the school year only when both of its ends are known. With either
    // one missing, the complete range stays.
    zk::TPlageDate plage = zk::TPlageDate::complete();
    if (calendrier.rentreeVieScolaire() && calendrier.dernierJourAnneeScolaire())
        plage = {calendrier.rentreeVieScolaire()->date(), calendrier.dernierJourAnneeScolaire()->date()};
    semainePicker = new zk::TChampDate({.nom = QStringLiteral("semainePicker"),
                                        .nomRaison = QStringLiteral("lblRaisonSemaine"),
                                        .plage = plage,
                                        // today's week, or the nearer end of the year
                                        .date = plage.plusProche(zk::THorloge::aujourdhui())},
                                       principal);
    semainePicker->setToolTip(QStringLiteral("Choisir la semaine voulue dans votre semainier de travail"));
    auto *indente2 = new QHBoxLayout;
    indente2->setContentsMargins(24, 0, 0, 0);
    indente2->addWidget(semainePicker, 1);
    g->addLayout(indente2, 10, 1);
    g->setRowStretch(11, 1);

    // The titles are the entries' only link to the plannings: no id is stored with them, and
    // saisie finds the source again from the displayed text.
    for (int i = 0; i < aAnneeScolaire.renvoieNombrePlanningsHebdomadaires(); ++i)
        cbbPlannings->addItem(aAnneeScolaire.renvoiePlanningHebdomadaire(i)->intitule());
    // When no planning is active, the combo box keeps the selection it got while being filled.
    if (const TPlanningHebdomadaire *actif = aAnneeScolaire.renvoiePlanningHebdomadaireActif())
        cbbPlannings->setCurrentIndex(cbbPlannings->findText(actif->intitule(), Qt::MatchExactly));
    rbAucuneBarrette->setChecked(true);
    // A week can be copied only if the working-week board has been created; otherwise this option
    // stays greyed.
    rbBarrettesSemainier->setEnabled(aAnneeScolaire.semainierCree());

    connect(edtNom, &QLineEdit::textChanged, this, [this] { verifierSaisie(); });
    connect(edtCommentaire, &QLineEdit::textChanged, this, [this] { verifierSaisie(); });
    connect(groupe, &QButtonGroup::buttonToggled, this, [this] { verifierSaisie(); });
    connect(cbbPlannings, &QComboBox::currentIndexChanged, this, [this] { verifierSaisie(); });
    connect(semainePicker, &zk::TChampDate::lectureChangee, this, [this] { verifierSaisie(); });

    // The radio captions are long: never narrower than they need.
    resize(std::max(444, sizeHint().width()), 628);
    // FHelper is null up to this point, which is why verifierSaisie tests it before touching the
    // validation button.
    FHelper = kitDialoguePlanning(this, aTheme);
    FHelper->urlAide = renvoieURLPageAide(QStringLiteral("08_02_ajouter_planning_hebdomadaire.php"));
    FHelper->configurerAffichage();
    // The picker must be declared here for dates().acceptees() in validationPossible to take it
    // into account.
    FHelper->dates().declare(semainePicker);
    // Nothing has emitted a signal for the initial values, since they were set before the
    // connections. This call gives the fields, the messages and the button their first state.
    verifierSaisie();
}

// The title is required whatever the option. The days count only when copying from a planning,
// through refusJours, and the date only when copying from the board, so a bad date left in a
// greyed picker does not block validation.
bool TFormAjouterPlanningHebdomadaire::validationPossible() const
{
    return intitulePlanningAcceptable(edtNom->text(), FLibellesInterdits) && refusJours().isEmpty() &&
           (!rbBarrettesSemainier->isChecked() || FHelper->dates().acceptees());
}

QString TFormAjouterPlanningHebdomadaire::refusJours() const
{
    if (!rbBarrettesPlanning->isChecked() ||
        std::any_of(cbJours.begin(), cbJours.end(), [](const QCheckBox *c) { return c->isChecked(); }))
        return {};
    return QStringLiteral("Cochez au moins un jour à recopier.");
}

// Brings the dialog in line with its current entries. It must be called again whenever a value it
// reads changes without a connected signal.
void TFormAjouterPlanningHebdomadaire::verifierSaisie()
{
    semainePicker->setEnabled(rbBarrettesSemainier->isChecked());
    cbbPlannings->setEnabled(rbBarrettesPlanning->isChecked());
    const TOrganisationSemaine &organisation = FAnneeScolaire.organisationHebdomadaire();
    // Unticking a box emits toggled, which calls this method again from inside the loop. The
    // nested call finds that box already unticked, so setChecked does nothing there and the
    // recursion ends.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        QCheckBox *c = cbJours[static_cast<std::size_t>(j)];
        const bool actif = organisation.jourTravaille(static_cast<zk::TJours>(j));
        c->setEnabled(actif && rbBarrettesPlanning->isChecked());
        // An inactive weekday is never copied.
        if (!actif)
            c->setChecked(false);
    }
    afficheRaisonRefus(lblRaisonNom, refusIntitulePlanning(edtNom->text(), FLibellesInterdits));
    afficheRaisonRefus(lblRaisonJours, refusJours());
    if (FHelper && FHelper->boutonValider())
        FHelper->boutonValider()->setEnabled(validationPossible());
}

// Only the fields of the chosen option are filled. The others keep their defaults: an invalid
// date, seven days at false and a source id of -1.
TSaisieNouveauPlanning TFormAjouterPlanningHebdomadaire::saisie() const
{
    TSaisieNouveauPlanning s;
    s.intitule = edtNom->text().trimmed();
    s.commentaire = edtCommentaire->text().trimmed();
    if (rbAucuneBarrette->isChecked()) {
        s.type = 0;
    } else if (rbBarrettesPlanning->isChecked()) {
        s.type = 1;
        for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
            s.jours[static_cast<std::size_t>(j)] = cbJours[static_cast<std::size_t>(j)]->isChecked();
        // If no planning bears the displayed title, idPlanningSource stays at -1, which
        // afficheEcran19AjouterPlanningHebdomadaire turns into a refusal.
        if (const TPlanningHebdomadaire *p =
                FAnneeScolaire.renvoiePlanningHebdomadaireParIntitule(cbbPlannings->currentText()))
            s.idPlanningSource = p->id();
    } else {
        s.type = 2;
        s.date = semainePicker->date();
    }
    return s;
}

bool afficheEcran19AjouterPlanningHebdomadaire(QWidget *aOwner, TActionsCollector &aCollector,
                                               const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                               const QStringList &aIntitulesInterdits, const TCommandLine *aCommandLine,
                                               TSaisieNouveauPlanning &aSaisie)
{
    ZK_TRACE_ROUTINE("afficheEcran19AjouterPlanningHebdomadaire");
    // Cleared first, so that a cancelled dialog leaves default entries and not those of an earlier
    // call.
    aSaisie = {};
    TFormAjouterPlanningHebdomadaire form(aOwner, aAnneeScolaire, aTheme, aIntitulesInterdits);
    form.setWindowTitle(titreFenetre(29, aCommandLine));
    form.helper()->configurerAffichage();
    form.verifierSaisie();
    aCollector.actionOuvrirEcran19AjouterPlanningHebdomadaire();
    if (form.exec() != QDialog::Accepted)
        return false;
    // aSaisie is filled before the source is checked. The caller must therefore go by the returned
    // value: type 1 with source -1 gives false although the title and comment are set.
    aSaisie = form.saisie();
    // A copy needs an existing source; without one nothing is created.
    return aSaisie.type != 1 || aSaisie.idPlanningSource >= 0;
}

} // namespace thrx
