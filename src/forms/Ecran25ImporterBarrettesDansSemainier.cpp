/*
 * Collects the choices for an import of bars into the work board and turns them into a
 * TParametresImportation. The constructor reads the school year to count the bars of the plannings
 * offered, to limit the weekdays and to bound the dates, and writes nothing to it. Changes to the
 * choices lead to miseAJourGUI(), which enables Valider when parametres() yields a value. The
 * opener calls the same parametres() after acceptance, so the test behind the button and the
 * answer given to the caller come from one place.
 */
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/TFormHelper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// The year is shown on two digits, which suits the labels this text goes into: 2 September 2024
// gives 02/09/24.
QString texteDate(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

// « Aucune barrette », else the count and its noun agreed.
QString compte(int aNombre, const QString &aAucun, const QString &aNom, const QString &aNoms)
{
    // Zero takes a whole phrase of its own, so the number 0 is not shown.
    return aNombre == 0 ? aAucun : zk::nombreEtNom(aNombre, aNom, aNoms);
}

} // namespace

// Picks one of four wordings from the two counts and the presence of a boarding school. With 0 day
// bars and 3 nights, a school with boarding gets "Titre (Aucune barrette d'externat - 3 barrettes
// de nuit)", one without gets "Titre (Aucune barrette)".
QString TFormImporterBarrettes::libellePlanning(const QString &aTitre, int aJours, int aNuits, bool aInternat)
{
    // Must come before the sum below: without a boarding school, a planning holding nothing but
    // night bars has to read as empty.
    if (!aInternat)
        aNuits = 0;
    if (aJours + aNuits == 0)
        return aInternat ? QStringLiteral("%1 (Aucune barrette d'externat et aucune barrette de nuit)").arg(aTitre)
                         : QStringLiteral("%1 (Aucune barrette)").arg(aTitre);
    // The two-argument arg() replaces both markers in one pass, so a title that itself contains
    // "%2" is left as typed. Two chained calls would put the count inside the title.
    if (!aInternat)
        return QStringLiteral("%1 - %2").arg(aTitre, compte(aJours, QStringLiteral("Aucune barrette"),
                                                            QStringLiteral("barrette"), QStringLiteral("barrettes")));
    // At most one of the two counts can be zero here, since the case of both being zero has
    // returned above.
    return QStringLiteral("%1 (%2 - %3)")
        .arg(aTitre,
             compte(aJours, QStringLiteral("Aucune barrette d'externat"), QStringLiteral("barrette d'externat"),
                    QStringLiteral("barrettes d'externat")),
             compte(aNuits, QStringLiteral("Aucune barrette de nuit"), QStringLiteral("barrette de nuit"),
                    QStringLiteral("barrettes de nuit")));
}

// The widget pointers have no initial value in the class, and miseAJourGUI() reads several of
// them. Signals are therefore connected after the initial states are set, and the first explicit
// call comes at the very end.
TFormImporterBarrettes::TFormImporterBarrettes(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                               const QDate &aLundiAffiche)
    : QDialog(aOwner), FAnneeScolaire(aAnneeScolaire), FTheme(aTheme), FLundiAffiche(aLundiAffiche)
{
    setObjectName(QStringLiteral("FormImporterBarrettes"));
    setWindowTitle(QStringLiteral("Importer des barrettes dans le semainier depuis un planning hebdomadaire"));
    resize(1250, 399);
    FHelper = new zk::TFormHelper(
        this, windowTitle(),
        renvoieURLPageAide(QStringLiteral("09_06_importer_barrettes_semainier_dans_semainier.php")));
    FHelper->afficherBoutonDebug = false;
    // Leaving by Annuler loses nothing but the choices made here, so it asks nothing; Valider
    // leads to a change of the board and asks first.
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = true;
    FHelper->messageConfirmationValiderPersonnalise =
        QStringLiteral("Votre semainier de travail va être modifié en tenant compte des paramètres choisis ... "
                       "Voulez-vous confirmer\u00A0?");
    FHelper->colorPanneauPrincipal = zk::versQColor(FTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    FHelper->colorPanneauDuBas = zk::versQColor(FTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    FHelper->configurerAffichage();

    const QColor pastille = zk::versQColor(FTheme.couleurPastilles());
    auto *principal = new QHBoxLayout(FHelper->panneauPrincipal());
    auto *gauche = new QGridLayout;
    auto *droite = new QGridLayout;
    principal->addLayout(gauche, 1);
    auto *separateur = new QFrame;
    separateur->setFrameShape(QFrame::VLine);
    principal->addWidget(separateur);
    principal->addLayout(droite, 1);

    // May be null. The uses below test it and fall back on the displayed week.
    const TSemainier *semainier = FAnneeScolaire.semainier();
    const bool internat = FAnneeScolaire.organisationHebdomadaire().internat();
    gauche->addWidget(creePastille(1, pastille, this), 0, 0);
    gauche->addWidget(creeLabelGras(QStringLiteral("Quel planning hebdomadaire utiliser\u00A0?"), this), 0, 1);
    cbbPlannings = new QComboBox(this);
    cbbPlannings->setObjectName(QStringLiteral("cbbPlannings"));
    for (const TPlanningHebdomadaire *p : FAnneeScolaire.listePlanningsHebdomadaires().elements()) {
        // The two totals do not count the same thing: a day bar adds 1, a night bar adds the
        // number of AED it carries. Two day bars and one night bar for 3 AED give 2 and 3. A bar
        // that is neither adds nothing.
        int jours = 0, nuits = 0;
        for (const TBarrette *b : p->listeDesBarrettes().elements())
            if (b->barretteJour())
                ++jours;
            else if (b->barretteNuit())
                nuits += b->renvoieNombreAEDSurBarrette();
        // The id travels as the line's data; parametres() reads it back from there, so the order
        // of the lines carries no meaning.
        cbbPlannings->addItem(libellePlanning(p->intitule(), jours, nuits, internat), p->id());
    }
    // Adding the first line to an empty combo box selects it. Going back to -1 forces a deliberate
    // choice, and parametres() takes a negative index as "no planning chosen".
    cbbPlannings->setCurrentIndex(-1);
    gauche->addWidget(cbbPlannings, 1, 1);
    gauche->addWidget(creePastille(2, pastille, this), 2, 0);
    gauche->addWidget(
        creeLabelGras(QStringLiteral("Quel(s) jour(s) de ce planning hebdomadaire importer\u00A0? "), this), 2, 1);
    auto *jours = new QVBoxLayout;
    for (int j = 0; j < 7; ++j) {
        // The loop index is the weekday's enumeration value; parametres() makes the same cast from
        // the same index, so the two must stay in step.
        const auto jour = static_cast<zk::TJours>(j);
        cbJours[j] = new QCheckBox(zk::TJoursAssistant::renvoieJour(jour, true), this);
        const bool travaille = FAnneeScolaire.organisationHebdomadaire().jourTravaille(jour);
        // A day not worked is both unticked and disabled, which keeps the user from adding it to
        // the imported days.
        cbJours[j]->setChecked(travaille);
        cbJours[j]->setEnabled(travaille);
        jours->addWidget(cbJours[j]);
        // Connected after setChecked(), otherwise ticking the box would call miseAJourGUI() before
        // the date fields exist.
        connect(cbJours[j], &QCheckBox::toggled, this, &TFormImporterBarrettes::miseAJourGUI);
    }
    gauche->addLayout(jours, 3, 1);

    // Read once and kept, so that the label and the imported period name the same week even if the
    // dialog stays open past midnight.
    FLundiAujourdhui = TListeBarrettesSemainier::lundiDe(zk::THorloge::aujourdhui());
    droite->addWidget(creePastille(3, pastille, this), 0, 0);
    droite->addWidget(
        creeLabelGras(QStringLiteral("Sur quelle période importer ces barrettes dans le semainier de travail\u00A0?"),
                      this),
        0, 1, 1, 4);
    // Monday plus 6 days is the Sunday: a Monday of 02/09/24 is shown as "du 02/09/24 au
    // 08/09/24".
    rbCetteSemaine = new QRadioButton(QStringLiteral("Juste cette semaine (du %1 au %2)")
                                          .arg(texteDate(FLundiAujourdhui), texteDate(FLundiAujourdhui.addDays(6))),
                                      this);
    // This week can lie outside what the board can show, or there can be no board; the choice
    // stays visible but cannot be made.
    rbCetteSemaine->setEnabled(semainier != nullptr && semainier->semaineAffichable(FLundiAujourdhui));
    rbCetteSemaineAffichee =
        new QRadioButton(QStringLiteral("Juste la semaine affichée en ce moment dans le semainier (du %1 au %2)")
                             .arg(texteDate(FLundiAffiche), texteDate(FLundiAffiche.addDays(6))),
                         this);
    rbPendantCettePeriode = new QRadioButton(QStringLiteral("Pendant la période suivante"), this);
    // Radio buttons under one parent exclude each other by default. Without this group, ticking a
    // holiday rule would untick the period. None of the three starts ticked, so a period has to be
    // chosen.
    auto *periodes = new QButtonGroup(this);
    for (QRadioButton *rb : {rbCetteSemaine, rbCetteSemaineAffichee, rbPendantCettePeriode})
        periodes->addButton(rb);
    droite->addWidget(rbCetteSemaine, 1, 1, 1, 4);
    droite->addWidget(rbCetteSemaineAffichee, 2, 1, 1, 4);
    droite->addWidget(rbPendantCettePeriode, 3, 1, 1, 4);
    // The dates run from the board's first Monday to the Sunday of its last week, hence the 6 days
    // added to the last Monday. Without a board, the range shrinks to the displayed week.
    const QDate minimum = semainier ? semainier->premierLundi() : FLundiAffiche;
    const QDate maximum = semainier ? semainier->dernierLundi().addDays(6) : FLundiAffiche.addDays(6);
    const auto champDate = [&](const char *aNom, const char *aNomRaison, const QDate &aDate) {
        auto *champ = new zk::TChampDate({.nom = QString::fromLatin1(aNom),
                                          .nomRaison = QString::fromLatin1(aNomRaison),
                                          .plage = {minimum, maximum},
                                          .date = aDate},
                                         this);
        // The fields start disabled; miseAJourGUI() opens them when the free period is chosen.
        champ->setEnabled(false);
        connect(champ, &zk::TChampDate::lectureChangee, this, &TFormImporterBarrettes::miseAJourGUI);
        return champ;
    };
    // The free period first proposes everything from the displayed week to the end of the allowed
    // range.
    debutPicker = champDate("debutPicker", "lblRaisonDebut", FLundiAffiche);
    finPicker = champDate("finPicker", "lblRaisonFin", maximum);
    debutPicker->setToolTip(QStringLiteral("Date de début de l'importation"));
    finPicker->setToolTip(QStringLiteral("Date de fin de l'importation"));
    // « Du … » and « au … » one under the other, each date's reason under it.
    auto *periode = new QGridLayout;
    periode->setColumnStretch(1, 1);
    periode->addWidget(new QLabel(QStringLiteral("Du"), this), 0, 0);
    periode->addWidget(debutPicker, 0, 1);
    periode->addWidget(new QLabel(QStringLiteral("au"), this), 1, 0);
    periode->addWidget(finPicker, 1, 1);
    aligneLigneEnHaut(*periode, 0, *debutPicker->ligne());
    aligneLigneEnHaut(*periode, 1, *finPicker->ligne());
    droite->addLayout(periode, 4, 1, 1, 4);
    // Declares the order the two dates must keep; parametres() reads the verdict through
    // dates().acceptees().
    FHelper->dates().ordonne({{debutPicker, QStringLiteral("la date de début de l'importation")},
                              {finPicker, QStringLiteral("la date de fin de l'importation")}},
                             zk::TOrdreDates::apres);
    droite->addWidget(creePastille(4, pastille, this), 5, 0);
    droite->addWidget(creeLabelGras(QStringLiteral("Règles d'importation"), this), 5, 1, 1, 4);
    rbIgnorerVacances = new QRadioButton(QStringLiteral("Ignorer les périodes de vacances et importer les barrettes "
                                                        "y compris sur ces périodes"),
                                         this);
    rbTenirCompteVacances = new QRadioButton(
        QStringLiteral("Tenir compte des périodes de vacances et ne rien importer sur ces périodes"), this);
    // One of the two rules is ticked from the start, so parametres() has no missing case to handle
    // and reads a single button.
    rbTenirCompteVacances->setChecked(true);
    droite->addWidget(rbIgnorerVacances, 6, 1, 1, 4);
    droite->addWidget(rbTenirCompteVacances, 7, 1, 1, 4);
    lblMessage = new QLabel(QStringLiteral("Si le planning hebdomadaire sélectionné contient des barrettes à importer, "
                                           "les barrettes du semainier déjà existantes sur les jours cochés pendant "
                                           "la période sélectionnée seront supprimées."),
                            this);
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: red;"));
    droite->addWidget(lblMessage, 8, 1, 1, 4);
    droite->setRowStretch(9, 1);
    gauche->setRowStretch(4, 1);

    connect(cbbPlannings, &QComboBox::currentIndexChanged, this, &TFormImporterBarrettes::miseAJourGUI);
    for (QRadioButton *rb :
         {rbCetteSemaine, rbCetteSemaineAffichee, rbPendantCettePeriode, rbIgnorerVacances, rbTenirCompteVacances})
        connect(rb, &QRadioButton::toggled, this, &TFormImporterBarrettes::miseAJourGUI);
    // Sets the opening state: with no planning selected, parametres() answers nothing and Valider
    // is disabled.
    miseAJourGUI();
}

// Reads the widgets afresh at each call and gives up at the first missing choice: planning, then
// days, then period. It changes nothing, so it can be called as often as wanted.
std::optional<TParametresImportation> TFormImporterBarrettes::parametres() const
{
    TParametresImportation p;
    if (cbbPlannings->currentIndex() < 0)
        return std::nullopt;
    p.idPlanning = cbbPlannings->currentData().toLongLong();
    for (int j = 0; j < 7; ++j)
        if (cbJours[j]->isChecked())
            p.jours.append(static_cast<zk::TJours>(j));
    if (p.jours.isEmpty())
        return std::nullopt;
    // If neither fixed week is ticked, the start stays invalid, and the test below uses that to
    // tell a fixed week from the free period.
    if (rbCetteSemaine->isChecked())
        p.debut = FLundiAujourdhui;
    else if (rbCetteSemaineAffichee->isChecked())
        p.debut = FLundiAffiche;
    if (p.debut.isValid())
        p.fin = p.debut.addDays(6);
    else if (rbPendantCettePeriode->isChecked()) {
        p.debut = debutPicker->date();
        p.fin = finPicker->date();
        // The fields are judged in this branch alone: a refused date left in them does not block
        // the two fixed weeks.
        if (!FHelper->dates().acceptees())
            return std::nullopt;
    } else
        return std::nullopt;
    p.ignorerVacances = rbIgnorerVacances->isChecked();
    return p;
}

// Runs after each change of a choice. It may enable or disable the date fields, but leaves the
// ticks and the selection as they are.
void TFormImporterBarrettes::miseAJourGUI()
{
    debutPicker->setEnabled(rbPendantCettePeriode->isChecked());
    finPicker->setEnabled(rbPendantCettePeriode->isChecked());
    if (FHelper != nullptr && FHelper->boutonValider() != nullptr)
        FHelper->boutonValider()->setEnabled(parametres().has_value());
}

std::optional<TParametresImportation> afficheEcran25ImporterBarrettesDansSemainier(QWidget *aOwner,
                                                                                   TActionsCollector *aCollector,
                                                                                   TAnneeScolaire &aAnneeScolaire,
                                                                                   const TTheme &aTheme,
                                                                                   const QDate &aLundiAffiche)
{
    TFormImporterBarrettes form(aOwner, aAnneeScolaire, aTheme, aLundiAffiche);
    // Recorded before the dialog is shown, so an opening that ends in a cancel counts too.
    if (aCollector != nullptr)
        aCollector->collectActionPublique(206, QString());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is still alive on the stack here, and its widgets hold the choices as they were
    // validated.
    return form.parametres();
}

} // namespace thrx
