/*
 * Shows the modal screen on which the user describes a typical week, with boarding-school nights
 * and one time range per weekday, and hands it to the wizard state. The widgets hold the working
 * state: remplitDepuisOrganisation writes a TOrganisationSemaine into them and
 * construitOrganisation reads one back. After a change by the user, surChangement runs gererGUI,
 * which recomputes visibility, totals, hints and whether the week may be validated or saved. Code
 * that sets widgets itself blocks their signals and then calls gererGUI. The load and save
 * routines also take a file chooser as a function, so they do not depend on a dialog.
 */
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/NomsPris.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Sizes the per-day arrays and bounds their loops; it is also the modulus when the day before
// Monday is looked up.
constexpr int NOMBRE_JOURS = 7;
// The latest time the combos can show.
constexpr int DERNIERE_MINUTE = 23 * 60 + 59;

// Indexed like jour(i), Monday first. The names go through QLatin1String into object names and
// check box texts, so they must stay plain Latin-1.
const char *const NOMS_JOURS_CONTROLES[NOMBRE_JOURS] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                                        "Vendredi", "Samedi", "Dimanche"};
// Night i starts on day i and ends on the next one, so the last entry wraps from Sunday to Monday.
// These are used in object names.
const char *const NOMS_NUITS[NOMBRE_JOURS] = {"LundiMardi",     "MardiMercredi",  "MercrediJeudi", "JeudiVendredi",
                                              "VendrediSamedi", "SamediDimanche", "DimancheLundi"};

// Turns a row index into a weekday by a plain cast. This relies on TJours numbering the days from
// 0 for Monday to 6 for Sunday, the order of the name tables above; another numbering would shift
// each row's data.
zk::TJours jour(int i)
{
    return static_cast<zk::TJours>(i);
}

// The day name used in labels, hints and tool tips, taken from the library rather than from
// NOMS_JOURS_CONTROLES, which also serves object names.
QString nomJour(int i)
{
    return zk::TJoursAssistant::renvoieJour(jour(i), false);
}

// Drops the folder, so that messages quote the bare file name.
QString nomFichierSeul(const QString &aFichier)
{
    return QFileInfo(aFichier).fileName();
}

// Builds a Qt name filter, in which the pattern stands in parentheses after the description. Both
// values go to one arg call, so a percent sign in the description is not taken for a placeholder.
QString filtreFichiers(const char *aDescription)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(aDescription), QLatin1String(EXTENSION_FICHIER_ORGANISATION));
}

// Common to loading and saving. An empty string means that nothing was chosen, whether she
// cancelled the dialog or refused the confirmation; callers test for that alone.
QString choisitFichier(QWidget *aParent, const QString &aTitre, const QString &aFiltre, bool aSauver)
{
    QFileDialog d(aParent, aTitre, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), aFiltre);
    // Qt appends this suffix to a typed name that has none, so a saved file matches the filter
    // when it is looked for later.
    d.setDefaultSuffix(QLatin1String(EXTENSION_FICHIER_ORGANISATION));
    d.setAcceptMode(aSauver ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, whereas loading accepts an existing file
    // only.
    d.setFileMode(aSauver ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    const QString fichier = d.selectedFiles().constFirst();
    // A link to nothing, which the dialog takes for a free name, or another account's link, is asked
    // about here.
    if (aSauver && !confirmeFichierChoisi(fichier, QStringLiteral("par l'organisation hebdomadaire")))
        return QString();
    return fichier;
}

// The combo starts empty and disabled. gererGUI enables it when its day is ticked and fills it the
// first time that happens.
QComboBox *creeCombo(QWidget *aParent, const QString &aNom)
{
    auto *c = new QComboBox(aParent);
    c->setObjectName(aNom);
    c->setEnabled(false);
    c->setMaxVisibleItems(24);
    c->setMinimumContentsLength(3);
    // The width follows the minimum contents length set above rather than the entries, so filling
    // the combo later does not widen the row.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Created hidden: gererGUI shows it once the day has a valid range and there is another ticked day
// to copy to.
QToolButton *creeBoutonCopie(QWidget *aParent, const QString &aNom, const char *aImage, int aJour, const QString &aHint)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(aNom);
    b->setIcon(iconeProgramme(QLatin1String(aImage)));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setProperty("tag", aJour);
    b->setToolTip(aHint);
    b->setVisible(false);
    return b;
}

} // namespace

// ---------------------------------------------------------------- week-organisation files

QString choisitFichierOrganisationACharger(QWidget *aParent)
{
    // The last argument selects opening, so no overwrite confirmation is asked.
    return choisitFichier(aParent, QStringLiteral("Charger une organisation hebdomadaire"),
                          filtreFichiers("Fichier contenant une organisation hebdomadaire"), false);
}

// The chosen name has passed confirmeFichierChoisi when this returns a non-empty string.
QString choisitFichierOrganisationASauver(QWidget *aParent)
{
    return choisitFichier(aParent, QStringLiteral("Sauver l'organisation hebdomadaire"),
                          filtreFichiers("Fichier avec une organisation hebdomadaire"), true);
}

// Tells whether the combos can show the week: each worked day needs a range with 0 <= start < end
// <= 1439. An end of 1440 would need hour index 24 (1440 / 60), past the 23:59 limit, and is
// refused. Days off are skipped, whatever range they carry.
bool organisationAffichable(const TOrganisationSemaine &aOrganisation)
{
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        if (!aOrganisation.travaille(jour(i)))
            continue;
        const TPlageHoraireQuotidienne *plage = aOrganisation.renvoiePlageHoraire(jour(i));
        if (!plage)
            return false;
        const int debut = plage->heureDebutEnMinutes();
        const int fin = plage->heureFinEnMinutes();
        if (debut < 0 || debut >= fin || fin > DERNIERE_MINUTE)
            return false;
    }
    return true;
}

// Returns the week read from the chosen file, owned by the caller, or nullptr when nothing was
// chosen or the file could not be used. A cancelled choice is silent; a failed one shows an error.
std::unique_ptr<TOrganisationSemaine>
chargeOrganisationHebdomadaireDepuisFichier(TActionsCollector &aCollector, const TChoixFichierOrganisation &aChoix)
{
    ZK_TRACE_ROUTINE("chargeOrganisationHebdomadaireDepuisFichier");
    // An empty function object counts as a cancelled choice, since calling it would throw
    // std::bad_function_call.
    const QString fichier = aChoix ? aChoix() : QString();
    if (fichier.isEmpty())
        return nullptr;
    auto organisation = std::make_unique<TOrganisationSemaine>();
    // The order matters: organisationAffichable looks at the content only after charger has
    // succeeded. A file that reads well but holds a range the screen cannot show gets the same
    // error.
    if (!organisation->charger(fichier) || !organisationAffichable(*organisation)) {
        zk::afficheErreur(
            QStringLiteral("Une erreur s'est produite en lisant l'organisation hebdomadaire depuis le fichier \"%1\".")
                .arg(nomFichierSeul(fichier)));
        return nullptr;
    }
    // Recorded after both checks, so a failed load leaves no action in the collector.
    aCollector.actionChargerOrganisationHebdomadaireDepuisFichier(fichier);
    return organisation;
}

// Writes the given week to the chosen file and reports the outcome. The week is not checked here;
// the form keeps its save button disabled while the entry is not valid.
void sauveOrganisationHebdomadaireDansFichier(TActionsCollector &aCollector, const TChoixFichierOrganisation &aChoix,
                                              const TOrganisationSemaine &aOrganisation)
{
    ZK_TRACE_ROUTINE("sauveOrganisationHebdomadaireDansFichier");
    // As for loading, an empty chooser or an empty name ends the routine without a message.
    const QString fichier = aChoix ? aChoix() : QString();
    if (fichier.isEmpty())
        return;
    // What stood at the name when she chose it: what the dialog asked her about.
    if (!aOrganisation.sauver(fichier, placementFichierChoisi(fichier))) {
        zk::afficheErreur(
            QStringLiteral("Une erreur s'est produite en sauvant l'organisation hebdomadaire dans le fichier \"%1\".")
                .arg(nomFichierSeul(fichier)));
        return;
    }
    // Reached on success only, so the recorded action and the message below both stand for a file
    // that was written.
    aCollector.actionSauverOrganisationHebdomadaireDansFichier(fichier);
    zk::afficheInformation(
        QStringLiteral("L'organisation hebdomadaire a été sauvée avec succès dans le fichier \"%1\".")
            .arg(nomFichierSeul(fichier)));
}

// ------------------------------------------------------------------------ TFormPlagesHoraires

TFormPlagesHoraires::TFormPlagesHoraires(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                         TAssistantDemarrage &aAssistantDemarrage,
                                         const TOrganisationSemaine *aOrganisationHebdomadaireActuelle,
                                         const TCommandLine *aCommandLine)
    : QDialog(aOwner), FAssistantDemarrage(aAssistantDemarrage),
      FOrganisationHebdomadaireActuelle(aOrganisationHebdomadaireActuelle),
      FModeNouvelleAnneeScolaire(aOrganisationHebdomadaireActuelle != nullptr), FCollector(aCollector),
      FChoixACharger([this] { return choisitFichierOrganisationACharger(this); }),
      FChoixASauver([this] { return choisitFichierOrganisationASauver(this); })
{
    // A non-null current week is what selects the new-school-year mode, which changes the title,
    // the description and the initial content. The two default choosers open dialogs with this
    // form as parent; setChoixFichiers can replace them.
    ZK_TRACE_ROUTINE("TFormPlagesHoraires.Create");
    setObjectName(QStringLiteral("Ecran06PlagesHorairesQuotidiennes"));
    resize(1089, 885);
    // Must come before creeControles, which builds its widgets in the helper's main panel, and
    // before gererGUI, which uses the helper's validate button.
    FHelper = creeFormHelper(this,
                             titreFenetre(FModeNouvelleAnneeScolaire ? 69 : 6, aCommandLine,
                                          TAnneeScolaire::chaine(FAssistantDemarrage.anneeDebutAnneeScolaire())),
                             renvoieURLPageAide(QStringLiteral("02_03_definir_plages_quotidiennes.php")));
    // Creates pnlDescription, which remplitDescription fills, so the two calls cannot be swapped.
    creeControles(aTheme);
    remplitDescription();

    // A week already validated at this step wins over the current year's one, so coming back to
    // the screen shows what she entered. With neither, the days stay unticked.
    if (const TOrganisationSemaine *validee = FAssistantDemarrage.organisationHebdomadaire();
        validee && FAssistantDemarrage.etape2Validee())
        remplitDepuisOrganisation(*validee);
    else if (FOrganisationHebdomadaireActuelle)
        remplitDepuisOrganisation(*FOrganisationHebdomadaireActuelle);
    // Needed when no week was loaded: it sets the initial enabled states, hints and validate
    // button that remplitDepuisOrganisation would otherwise have refreshed.
    gererGUI();
}

// Builds the screen from top to bottom: description, boarding nights, weekday rows, weekly
// summary, file buttons. It connects the signals but computes no state; the constructor does that
// afterwards through gererGUI.
void TFormPlagesHoraires::creeControles(const TTheme &aTheme)
{
    QWidget *principal = FHelper->panneauPrincipal();
    const TColonneFormulaire colonne = creeColonneAvecDescription(principal, 10);
    QVBoxLayout *disposition = colonne.disposition;
    pnlDescription = colonne.description;

    const QColor pastilles = zk::versQColor(aTheme.couleurPastilles());

    // 1. The boarding school and its nights.
    auto *ligneInternat = new QHBoxLayout;
    ligneInternat->setSpacing(10);
    ligneInternat->addWidget(creePastille(1, pastilles, principal));
    auto *lblInternat =
        creeLabelGras(QStringLiteral("Y a-t-il un internat dans votre établissement\u00A0?"), principal);
    lblInternat->setObjectName(QStringLiteral("lblInternat"));
    ligneInternat->addWidget(lblInternat);
    cbInternat = new QCheckBox(QStringLiteral("Oui"), principal);
    cbInternat->setObjectName(QStringLiteral("cbInternat"));
    ligneInternat->addWidget(cbInternat);
    ligneInternat->addStretch(1);
    disposition->addLayout(ligneInternat);

    lblSelectionnerNuits = new QLabel(QStringLiteral("● Quelles sont les nuits travaillées\u00A0?"), principal);
    lblSelectionnerNuits->setObjectName(QStringLiteral("lblSelectionnerNuits"));
    // Badge width plus the row spacing of 10 puts this text under the question above rather than
    // under the badge. The nights below are indented 14 further.
    lblSelectionnerNuits->setContentsMargins(TAILLE_PASTILLE + 10, 0, 0, 0);
    disposition->addWidget(lblSelectionnerNuits);
    auto *ligneNuits = new QHBoxLayout;
    ligneNuits->setContentsMargins(TAILLE_PASTILLE + 24, 0, 0, 0);
    ligneNuits->setSpacing(14);
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        FNuits[i] = new QCheckBox(QStringLiteral("Nuit du %1").arg(nomJour(i)), principal);
        FNuits[i]->setObjectName(QStringLiteral("cbNuit%1").arg(QLatin1String(NOMS_NUITS[i])));
        // Nights can be ticked only once the boarding school box is, which gererGUI enforces on
        // each refresh.
        FNuits[i]->setEnabled(false);
        ligneNuits->addWidget(FNuits[i]);
    }
    ligneNuits->addStretch(1);
    disposition->addLayout(ligneNuits);
    lblNombreNuits = new QLabel(principal);
    lblNombreNuits->setObjectName(QStringLiteral("lblNombreNuits"));
    lblNombreNuits->setContentsMargins(TAILLE_PASTILLE + 24, 0, 0, 0);
    disposition->addWidget(lblNombreNuits);

    // 2. The daily ranges, one row per weekday.
    auto *ligneHoraires = new QHBoxLayout;
    ligneHoraires->setSpacing(10);
    ligneHoraires->addWidget(creePastille(2, pastilles, principal));
    auto *lblHorairesEtablissement = creeLabelGras(
        QStringLiteral("Quelles sont les plages horaires quotidiennes dans votre service\u00A0?"), principal);
    lblHorairesEtablissement->setObjectName(QStringLiteral("lblHorairesEtablissement"));
    ligneHoraires->addWidget(lblHorairesEtablissement);
    ligneHoraires->addStretch(1);
    disposition->addSpacing(6);
    disposition->addLayout(ligneHoraires);

    auto *grille = new QGridLayout;
    grille->setContentsMargins(TAILLE_PASTILLE + 10, 0, 0, 0);
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(4);
    const QIcon horloge = iconeProgramme(QStringLiteral("HORLOGE"));
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        TJourControles &j = FJours[i];
        const QString nom = QLatin1String(NOMS_JOURS_CONTROLES[i]);
        j.info = new QLabel(principal);
        j.info->setObjectName(QStringLiteral("imgInfo") + nom);
        j.info->setPixmap(horloge.pixmap(QSize(22, 22)));
        j.info->setFixedSize(24, 24);
        // Hidden while the day is off, its room kept: ticking a day moves no check box.
        QSizePolicy placeGardee = j.info->sizePolicy();
        placeGardee.setRetainSizeWhenHidden(true);
        j.info->setSizePolicy(placeGardee);
        j.travaille = new QCheckBox(QStringLiteral("%1 de").arg(nom), principal);
        j.travaille->setObjectName(QStringLiteral("cb%1TravailleExternat").arg(nom));
        j.travaille->setToolTip(
            QStringLiteral("Cochez si on travaille le %1 dans votre établissement").arg(nomJour(i)));
        j.heuresDebut = creeCombo(principal, QStringLiteral("cbbHeuresDebut") + nom);
        j.minutesDebut = creeCombo(principal, QStringLiteral("cbbMinutesDebut") + nom);
        j.heuresFin = creeCombo(principal, QStringLiteral("cbbHeuresFin") + nom);
        j.minutesFin = creeCombo(principal, QStringLiteral("cbbMinutesFin") + nom);
        j.amplitude = new QLabel(principal);
        j.amplitude->setObjectName(QStringLiteral("lblAmplitude") + nom);
        j.amplitude->setMinimumWidth(70);
        j.amplitude->setVisible(false);
        j.copierPartout = creeBoutonCopie(
            principal, QStringLiteral("btnCopierPartoutPlage") + nom, "RECOPIER_PLAGE_PARTOUT", i,
            QStringLiteral("Recopier la plage horaire du %1 vers tous les autres jours activés").arg(nomJour(i)));
        // Monday has no earlier day and Sunday no later one, so those two buttons are not created.
        // Code that uses either pointer tests it first.
        if (i > 0)
            j.recopierAvant = creeBoutonCopie(
                principal, QStringLiteral("btnRecopierAvantPlage") + nom, "RECOPIER_PLAGE_AVANT", i,
                QStringLiteral("Recopier la plage horaire du %1 vers le précédent jour activé").arg(nomJour(i)));
        if (i < NOMBRE_JOURS - 1)
            j.recopierApres = creeBoutonCopie(
                principal, QStringLiteral("btnRecopierPlageHoraire") + nom, "RECOPIER_PLAGE_APRES", i,
                QStringLiteral("Recopier la plage horaire du %1 vers le prochain jour activé").arg(nomJour(i)));

        // Running column number, so that a widget can be inserted without renumbering those after
        // it.
        int c = 0;
        grille->addWidget(j.info, i, c++);
        grille->addWidget(j.travaille, i, c++);
        grille->addWidget(j.heuresDebut, i, c++);
        grille->addWidget(j.minutesDebut, i, c++);
        grille->addWidget(new QLabel(QStringLiteral("à"), principal), i, c++, Qt::AlignCenter);
        grille->addWidget(j.heuresFin, i, c++);
        grille->addWidget(j.minutesFin, i, c++);
        grille->addWidget(j.amplitude, i, c++);
        grille->addWidget(j.copierPartout, i, c++);
        if (j.recopierAvant)
            grille->addWidget(j.recopierAvant, i, c);
        // Advances even when the button is missing, so that the copy-forward buttons of all rows
        // share column 10 and the stretch falls in column 11, Monday's and Sunday's rows included.
        ++c;
        if (j.recopierApres)
            grille->addWidget(j.recopierApres, i, c);
        ++c;
        grille->setColumnStretch(c, 1);

        // toggled is also emitted when code changes the box, which is why
        // remplitDepuisOrganisation blocks signals around setChecked.
        connect(j.travaille, &QCheckBox::toggled, this, [this] { surChangement("TFormPlagesHoraires.cbJourClick"); });
        // A change of index by code emits this signal too: copiePlage and
        // remplitDepuisOrganisation block it, and surChangement ignores it while gererGUI fills
        // the combos.
        for (QComboBox *combo : {j.heuresDebut, j.minutesDebut, j.heuresFin, j.minutesFin})
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this] { surChangement("TFormPlagesHoraires.cbbHeureChange"); });
        // The row index is captured by value because i changes with the loop and is gone by the
        // time of the click.
        connect(j.copierPartout, &QToolButton::clicked, this, [this, i] {
            executeAvecGarde("TFormPlagesHoraires.btnCopierPartoutClick", [this, i] { copierPartout(i); });
        });
        if (j.recopierAvant)
            connect(j.recopierAvant, &QToolButton::clicked, this, [this, i] {
                executeAvecGarde("TFormPlagesHoraires.btnRecopierAvantClick", [this, i] { recopierAvant(i); });
            });
        if (j.recopierApres)
            connect(j.recopierApres, &QToolButton::clicked, this, [this, i] {
                executeAvecGarde("TFormPlagesHoraires.btnRecopierApresClick", [this, i] { recopierApres(i); });
            });
    }
    disposition->addLayout(grille);

    lblBilanPlagesHoraires = creeLabelGras(QString(), principal);
    lblBilanPlagesHoraires->setObjectName(QStringLiteral("lblBilanPlagesHoraires"));
    lblBilanPlagesHoraires->setContentsMargins(TAILLE_PASTILLE + 10, 4, 0, 0);
    disposition->addWidget(lblBilanPlagesHoraires);
    disposition->addStretch(1);

    auto *ligneFichiers = new QHBoxLayout;
    // Adds each button to the row as it creates it, so the order of the calls below is the order
    // on screen. The captures by reference are fine because the lambda is not kept after this
    // function.
    const auto boutonFichier = [&](const QString &aNom, const char *aImage, const QString &aTexte,
                                   const QString &aHint) {
        auto *b = new QToolButton(principal);
        b->setObjectName(aNom);
        b->setIcon(iconeProgramme(QLatin1String(aImage)));
        b->setIconSize(QSize(22, 22));
        b->setText(aTexte);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setToolTip(aHint);
        ligneFichiers->addWidget(b);
        return b;
    };
    btnChargerOrganisation =
        boutonFichier(QStringLiteral("btnChargerOrganisation"), "CHARGER_FICHIER", QStringLiteral("Charger"),
                      QStringLiteral("Charger une organisation hebdomadaire depuis un fichier préalablement "
                                     "sauvegardé"));
    btnSauverOrganisation =
        boutonFichier(QStringLiteral("btnSauverOrganisation"), "SAUVER_FICHIER", QStringLiteral("Sauver"),
                      QStringLiteral("Sauver cette organisation hebdomadaire dans un fichier"));
    ligneFichiers->addStretch(1);
    disposition->addLayout(ligneFichiers);

    connect(cbInternat, &QCheckBox::toggled, this, [this] { surChangement("TFormPlagesHoraires.cbInternatClick"); });
    for (QCheckBox *nuit : FNuits)
        connect(nuit, &QCheckBox::toggled, this, [this] { surChangement("TFormPlagesHoraires.cbNuitClick"); });
    connect(btnChargerOrganisation, &QToolButton::clicked, this, [this] {
        executeAvecGarde("TFormPlagesHoraires.btnChargerOrganisationClick", [this] { btnChargerOrganisationClick(); });
    });
    connect(btnSauverOrganisation, &QToolButton::clicked, this, [this] {
        executeAvecGarde("TFormPlagesHoraires.btnSauverOrganisationClick", [this] { btnSauverOrganisationClick(); });
    });
}

// Assembles the help text in pieces. The mode changes the introduction, the spacing and the
// wording of the final warning; the explanation of the ranges is common to both wizards.
void TFormPlagesHoraires::remplitDescription()
{
    zk::THtPanelParametres p = parametresPanneauDescription();
    // The two flags correspond to the two alert kinds, taPrimary and taDanger, used further down;
    // keep them in step when an alert is added or removed.
    p.alertePrimary = true;
    p.alerteDanger = true;
    QStringList html;
    if (FModeNouvelleAnneeScolaire) {
        html << QStringLiteral("L'étape n°2 de l'assistant de création d'une nouvelle année scolaire vous permet de "
                               "définir les horaires quotidiens d'une semaine type dans<br> votre service.");
        html << QStringLiteral(" Par défaut, pour gagner du temps, l'organisation hebdomadaire de l'année scolaire "
                               "actuellement active est pré-renseignée.");
    } else {
        html << QStringLiteral("L'étape n°2 de l'Assistant de démarrage vous permet de définir les horaires "
                               "quotidiens d'une semaine type dans votre service.");
    }
    html << QStringLiteral("<br><br>");
    html << QStringLiteral("S'il y a un internat dans votre établissement il faut d'abord l'indiquer puis ensuite "
                           "préciser les nuits travaillées.");
    html << (FModeNouvelleAnneeScolaire ? QStringLiteral("<br>") : QStringLiteral("<br><br>"));
    html << QStringLiteral("Il faut ensuite définir chaque plage horaire quotidienne travaillée.");
    html << QStringLiteral("<ul>");
    html << QStringLiteral("<li>S'il n'y a pas d'internat dans votre établissement, il s'agit de la plage horaire "
                           "maximale pendant laquelle un membre de votre équipe peut être amené à travailler.</li>");
    html << QStringLiteral("<br>");
    html << QStringLiteral("<li>S'il y a un internat dans votre établissement, cette plage horaire ne doit pas juste "
                           "correspondre à la plage horaire de l'externat.");
    html << QStringLiteral("Elle doit représenter dans ce cas toute la journée SAUF ce qui relève du \"Forfait nuit\" "
                           "en vigueur dans votre établissement.");
    html << QStringLiteral("</ul>");
    html << zk::THtPanelBuilder::ALERTE(
        QStringLiteral("Pour vous aider à bien remplir chaque plage horaire, une petite image avec une pendule "
                       "s'affiche à gauche de chaque jour activé, image qu'il suffit alors de survoler avec la souris "
                       "pour voir un message précisant ce que vous devez renseigner. Des boutons sont également "
                       "proposés pour rapidement recopier une plage horaire déjà saisie vers tous les autres jours "
                       "activés ou juste le précédent ou le suivant."),
        zk::TAlertes::taPrimary, zk::TCoinsAlerte::carres, zk::TCentrageAlerte::centree);
    html << QStringLiteral("<br>");
    html << zk::THtPanelBuilder::ALERTE(
        FModeNouvelleAnneeScolaire
            ? QStringLiteral(
                  "IMPORTANT\u00A0: ces informations ne pourront plus être modifiées une fois les 6 étapes de "
                  "l'assistant de création d'une nouvelle année scolaire terminées et validées. Il est "
                  "donc essentiel de bien les renseigner.")
            : QStringLiteral(
                  "IMPORTANT\u00A0: ces informations ne pourront plus être modifiées une fois les 6 étapes de "
                  "l'Assistant de démarrage terminées et validées. Il est donc essentiel de bien les "
                  "renseigner."),
        zk::TAlertes::taDanger, zk::TCoinsAlerte::carres, zk::TCentrageAlerte::centree);
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html, zk::THtmlPrecedent::conserve, zk::TBaliseBody::sans);
}

// Takes the percentage returned by zk::retaille. The description sizes its own height at exactly
// 100 % only; at another scale that is switched off before the panel is adapted.
void TFormPlagesHoraires::appliqueEchelle(int aPourcentage)
{
    pnlDescription->setHauteurAutomatique(aPourcentage == 100);
    zk::adapteEchelleHtPanel(aPourcentage, *pnlDescription);
}

// Replaces both file choosers, so that loading and saving can run without the dialogs. Passing an
// empty function makes the matching button do nothing.
void TFormPlagesHoraires::setChoixFichiers(TChoixFichierOrganisation aACharger, TChoixFichierOrganisation aASauver)
{
    FChoixACharger = std::move(aACharger);
    FChoixASauver = std::move(aASauver);
}

// Common entry point of the check box and combo signals. The test of FDansGererGUI stops the
// recursion that would start when gererGUI fills a combo, which changes its index and signals
// again.
void TFormPlagesHoraires::surChangement(const char *aNomRoutine)
{
    if (!FDansGererGUI)
        executeAvecGarde(aNomRoutine, [this] { gererGUI(); });
}

// Relies on entry n of a combo standing for hour or minute n. Unselected minutes (-1) count as 0,
// so hour 8 alone gives 480. Unselected hours are not corrected and would give -60, hence the need
// to check plageComplete first.
int TFormPlagesHoraires::minutesDepuisCombos(const QComboBox *aHeures, const QComboBox *aMinutes)
{
    return aHeures->currentIndex() * 60 + std::max(aMinutes->currentIndex(), 0);
}

// Only the two hours are required, as minutes left unselected are read as 0.
bool TFormPlagesHoraires::plageComplete(int aJour) const
{
    const TJourControles &j = FJours[aJour];
    return j.heuresDebut->currentIndex() >= 0 && j.heuresFin->currentIndex() >= 0;
}

// End minus start in minutes: 08:00 to 17:30 gives 1050 - 480 = 570. The result is zero or
// negative when the end is not after the start, and means nothing unless plageComplete holds.
int TFormPlagesHoraires::etendue(int aJour) const
{
    const TJourControles &j = FJours[aJour];
    return minutesDepuisCombos(j.heuresFin, j.minutesFin) - minutesDepuisCombos(j.heuresDebut, j.minutesDebut);
}

// Completeness has to be tested first: with no start hour and an end at 17:00, etendue gives 1020
// - (-60) = 1080, which looks valid. A range cannot cross midnight either: 22:00 to 06:00 gives
// 360 - 1320 = -960 and is refused.
bool TFormPlagesHoraires::plageValide(int aJour) const
{
    return plageComplete(aJour) && etendue(aJour) > 0;
}

// Recomputes from the widgets everything that depends on them, so it can be called at any time
// after creeControles and as often as needed. It does not tick or untick boxes, and an existing
// choice of times is left alone.
void TFormPlagesHoraires::gererGUI()
{
    // Filling a combo changes its index: the refresh does not run again meanwhile.
    FDansGererGUI = true;
    // Clears the flag on each way out, an exception included. Left set, it would make
    // surChangement ignore all later input.
    const auto fin = qScopeGuard([this] { FDansGererGUI = false; });

    // A separate first pass, because a row's copy buttons depend on the days after it and on the
    // total number of worked days.
    std::array<bool, NOMBRE_JOURS> travaille{};
    int joursTravailles = 0;
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        travaille[i] = FJours[i].travaille->isChecked();
        joursTravailles += travaille[i] ? 1 : 0;
    }

    int total = 0;
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        TJourControles &j = FJours[i];
        for (QComboBox *c : {j.heuresDebut, j.minutesDebut, j.heuresFin, j.minutesFin})
            c->setEnabled(travaille[i]);
        // Filled once, the first time the day is ticked. Unticking merely disables the combos, so
        // ticking the day again brings back its earlier times.
        if (travaille[i] && j.heuresDebut->count() == 0) {
            zk::remplitComboHeures(j.heuresDebut, -1, 25);
            zk::remplitComboMinutes(j.minutesDebut, -1, 30);
            zk::remplitComboHeures(j.heuresFin, -1, 25);
            zk::remplitComboMinutes(j.minutesFin, -1, 30);
        }
        // Stays false for a day off, an incomplete range or an end not after the start; such a day
        // shows no length and adds nothing to the weekly total.
        bool longueurAffichee = false;
        if (travaille[i] && plageComplete(i)) {
            const int longueur = etendue(i);
            if (longueur >= 1) {
                j.amplitude->setText(QStringLiteral("= %1").arg(zk::formateMinutes(longueur, false)));
                total += longueur;
                longueurAffichee = true;
            }
        }
        j.amplitude->setVisible(longueurAffichee);
        j.info->setVisible(travaille[i]);

        const bool copiable = travaille[i] && plageValide(i);
        // Whether another ticked day exists before or after this one. With Monday and Thursday
        // ticked, Monday offers the copy forward, Thursday the copy backward, and both the copy
        // everywhere.
        bool avant = false;
        bool apres = false;
        for (int k = 0; k < i; ++k)
            avant = avant || travaille[k];
        for (int k = i + 1; k < NOMBRE_JOURS; ++k)
            apres = apres || travaille[k];
        j.copierPartout->setVisible(copiable && joursTravailles > 1);
        if (j.recopierAvant)
            j.recopierAvant->setVisible(copiable && avant);
        if (j.recopierApres)
            j.recopierApres->setVisible(copiable && apres);
    }

    QString bilan;
    if (joursTravailles == 1)
        bilan = QStringLiteral("Soit 1 jour");
    else if (joursTravailles > 1)
        bilan = QStringLiteral("Soit %1 jours").arg(joursTravailles);
    // The day count covers all ticked days but the total covers those with a positive range only.
    // Five days of 08:00 to 18:00 add up to 3000 minutes; with no usable range yet, the number of
    // days stands alone.
    if (joursTravailles > 0 && total > 0)
        bilan += QStringLiteral(" et ") + zk::formateMinutes(total, false) + QStringLiteral(" au total par semaine");
    lblBilanPlagesHoraires->setText(bilan);

    const bool internat = cbInternat->isChecked();
    for (QCheckBox *nuit : FNuits)
        nuit->setEnabled(internat);
    lblSelectionnerNuits->setEnabled(internat);
    lblNombreNuits->setEnabled(internat);
    // Ticks are counted even when the boarding school box is off, since disabling a night does not
    // untick it. The label and the validity test below therefore look at internat first.
    int nuits = 0;
    bool nuitsSurJoursTravailles = true;
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        if (FNuits[i]->isChecked()) {
            ++nuits;
            // A night belongs to the day on which it starts: the night of Friday needs Friday to
            // be worked, while Saturday may be off.
            nuitsSurJoursTravailles = nuitsSurJoursTravailles && travaille[i];
        }
    }
    if (!internat || nuits == 0)
        lblNombreNuits->clear();
    else if (nuits == 1)
        lblNombreNuits->setText(QStringLiteral("Soit une seule nuit d'internat"));
    else
        lblNombreNuits->setText(QStringLiteral("Soit %1 nuits d'internat").arg(nuits));

    mettreAJourHintBoutonsAide();

    bool plagesValides = true;
    // A day off is acceptable whatever its disabled combos still hold.
    for (int i = 0; i < NOMBRE_JOURS; ++i)
        plagesValides = plagesValides && (!travaille[i] || plageValide(i));
    // At least one worked day, a valid range on each of them and, with a boarding school, at least
    // one night, all starting on worked days. Validating and saving share this condition because
    // both use construitOrganisation, which checks nothing itself.
    const bool valide = (!internat || (nuits > 0 && nuitsSurJoursTravailles)) && joursTravailles > 0 && plagesValides;
    FHelper->boutonValider()->setEnabled(valide);
    btnSauverOrganisation->setEnabled(valide);
}

// Rewrites the clock icons' tool tips, which say what each range should cover. With a boarding
// school, this depends on the night that ends on the day and the night that starts on it.
void TFormPlagesHoraires::mettreAJourHintBoutonsAide()
{
    const bool internat = cbInternat->isChecked();
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        // The day before, wrapping round the week: Monday gives (0 + 7 - 1) % 7 = 6, Sunday.
        // Adding NOMBRE_JOURS keeps the operand from being negative, as % would then give -1.
        const int veille = (i + NOMBRE_JOURS - 1) % NOMBRE_JOURS;
        const QString jourCourant = nomJour(i);
        QString hint;
        if (!internat) {
            hint = QStringLiteral("Plage horaire maximale du %1 nécessitant la présence d'au moins un AED dans votre "
                                  "établissement")
                       .arg(jourCourant);
        } else {
            // With the nights of Monday and Tuesday ticked, Monday runs from opening to the night,
            // Tuesday from one night to the next, Wednesday from the night to closing, and
            // Thursday from opening to closing.
            const bool nuitAvant = FNuits[veille]->isChecked();
            const bool nuitApres = FNuits[i]->isChecked();
            if (!nuitAvant && nuitApres)
                hint = QStringLiteral("De l'ouverture de l'établissement le %1 au début du \"Forfait nuit\" du %2")
                           .arg(jourCourant, jourCourant);
            else if (nuitAvant && nuitApres)
                hint = QStringLiteral("De la fin du \"Forfait nuit\" du %1 au début du \"Forfait nuit\" du %2")
                           .arg(nomJour(veille), jourCourant);
            else if (nuitAvant)
                hint = QStringLiteral("De la fin du \"Forfait nuit\" du %1 à la fermeture de l'établissement le %2")
                           .arg(nomJour(veille), jourCourant);
            else
                hint = QStringLiteral("De l'ouverture à la fermeture de l'établissement le %1").arg(jourCourant);
        }
        FJours[i].info->setToolTip(hint);
    }
}

// Copies the four indices as they are. The target must be a ticked day, whose combos gererGUI has
// already filled; in an empty combo the index could not be set. The caller has to run gererGUI
// afterwards.
void TFormPlagesHoraires::copiePlage(int aSource, int aCible)
{
    const TJourControles &s = FJours[aSource];
    TJourControles &c = FJours[aCible];
    // Without the blockers, each of the four changes would trigger a full refresh on a half-copied
    // range.
    const QSignalBlocker b1(c.heuresDebut), b2(c.minutesDebut), b3(c.heuresFin), b4(c.minutesFin);
    c.heuresDebut->setCurrentIndex(s.heuresDebut->currentIndex());
    c.minutesDebut->setCurrentIndex(s.minutesDebut->currentIndex());
    c.heuresFin->setCurrentIndex(s.heuresFin->currentIndex());
    c.minutesFin->setCurrentIndex(s.minutesFin->currentIndex());
}

// Overwrites the range of each other ticked day, without asking, then refreshes once for all of
// them. Days off keep their stored times.
void TFormPlagesHoraires::copierPartout(int aJour)
{
    for (int i = 0; i < NOMBRE_JOURS; ++i)
        if (i != aJour && FJours[i].travaille->isChecked())
            copiePlage(aJour, i);
    gererGUI();
}

// Copies to the nearest ticked day before this one, skipping days off: from Thursday with
// Wednesday off, the range goes to Tuesday. It does not wrap round to the end of the week, and
// does nothing if no day is found.
void TFormPlagesHoraires::recopierAvant(int aJour)
{
    for (int i = aJour - 1; i >= 0; --i) {
        if (FJours[i].travaille->isChecked()) {
            copiePlage(aJour, i);
            gererGUI();
            return;
        }
    }
}

// The mirror of recopierAvant, searching towards Sunday and stopping at the first ticked day.
void TFormPlagesHoraires::recopierApres(int aJour)
{
    for (int i = aJour + 1; i < NOMBRE_JOURS; ++i) {
        if (FJours[i].travaille->isChecked()) {
            copiePlage(aJour, i);
            gererGUI();
            return;
        }
    }
}

// Builds a new week from the widgets, owned by the caller. It expects an entry that gererGUI has
// found valid: an unselected hour would go in as a negative time.
std::unique_ptr<TOrganisationSemaine> TFormPlagesHoraires::construitOrganisation() const
{
    auto o = std::make_unique<TOrganisationSemaine>();
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        const TJourControles &j = FJours[i];
        const bool travaille = j.travaille->isChecked();
        o->setTravaille(jour(i), travaille);
        // A range is stored for worked days only, even if the combos of a day off still hold
        // times. Ownership of the range passes to the week.
        if (travaille)
            o->fixePlageHoraire(jour(i), std::make_unique<TPlageHoraireQuotidienne>(
                                             jour(i), minutesDepuisCombos(j.heuresDebut, j.minutesDebut),
                                             minutesDepuisCombos(j.heuresFin, j.minutesFin)));
    }
    o->setInternat(cbInternat->isChecked());
    // Night boxes may still be ticked from before the boarding school box was cleared, so they are
    // read only when it is on.
    if (cbInternat->isChecked())
        for (int i = 0; i < NOMBRE_JOURS; ++i)
            o->setNuitInternat(jour(i), FNuits[i]->isChecked());
    // Comes last, once the days, ranges and nights are all in place.
    o->calculeJoursActifs();
    return o;
}

// The reverse of construitOrganisation, used for the initial content and for a loaded file.
// Signals are blocked throughout and gererGUI is called by hand, because toggled is not emitted
// when a box already has the wanted state.
void TFormPlagesHoraires::remplitDepuisOrganisation(const TOrganisationSemaine &aOrganisation)
{
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        TJourControles &j = FJours[i];
        {
            const QSignalBlocker b(j.travaille);
            j.travaille->setChecked(aOrganisation.travaille(jour(i)));
        }
        // Fills the day's combos before their indices are set.
        gererGUI();
        const TPlageHoraireQuotidienne *plage = aOrganisation.renvoiePlageHoraire(jour(i));
        // The combos of a day off, or of a day without a range, are left as they are.
        if (!j.travaille->isChecked() || !plage)
            continue;
        const QSignalBlocker b1(j.heuresDebut), b2(j.minutesDebut), b3(j.heuresFin), b4(j.minutesFin);
        // Hour and minute serve directly as indices: 1050 minutes gives 1050 / 60 = 17 and 1050 %
        // 60 = 30, that is 17:30. minutesDepuisCombos does the opposite conversion.
        j.heuresDebut->setCurrentIndex(plage->heureDebutEnMinutes() / 60);
        j.minutesDebut->setCurrentIndex(plage->heureDebutEnMinutes() % 60);
        j.heuresFin->setCurrentIndex(plage->heureFinEnMinutes() / 60);
        j.minutesFin->setCurrentIndex(plage->heureFinEnMinutes() % 60);
    }
    {
        const QSignalBlocker b(cbInternat);
        cbInternat->setChecked(aOrganisation.internat());
    }
    // Without a boarding school the night boxes keep their previous ticks, which neither the
    // validity test nor construitOrganisation takes into account.
    if (aOrganisation.internat())
        for (int i = 0; i < NOMBRE_JOURS; ++i) {
            const QSignalBlocker b(FNuits[i]);
            FNuits[i]->setChecked(aOrganisation.nuitInternat(jour(i)));
        }
    // The refreshes inside the loop ran on a partly filled form and before the last day's times
    // were set; this one gives the final totals, hints and button states.
    gererGUI();
}

// A null result, from a cancelled choice or an unusable file, leaves the entry on screen
// untouched.
void TFormPlagesHoraires::btnChargerOrganisationClick()
{
    if (const auto organisation = chargeOrganisationHebdomadaireDepuisFichier(FCollector, FChoixACharger))
        remplitDepuisOrganisation(*organisation);
}

// Saves what is on screen at this moment, validated in the wizard or not. The temporary week lives
// until the call returns.
void TFormPlagesHoraires::btnSauverOrganisationClick()
{
    sauveOrganisationHebdomadaireDansFichier(FCollector, FChoixASauver, *construitOrganisation());
}

// Runs the screen modally and returns true when it was accepted. On a cancel the wizard state is
// not changed here, even if she loaded or edited a week.
bool afficheEcran06PlagesHorairesQuotidiennes(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                              TAssistantDemarrage &aAssistantDemarrage,
                                              const TOrganisationSemaine *aOrganisationHebdomadaireActuelle,
                                              const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran06PlagesHorairesQuotidiennes");
    TFormPlagesHoraires form(aOwner, aTheme, aCollector, aAssistantDemarrage, aOrganisationHebdomadaireActuelle,
                             aCommandLine);
    // Scaling happens before exec, so the form first appears at its final size; the percentage
    // that retaille returns is passed on to the description panel.
    form.appliqueEchelle(zk::retaille(&form, aAfficherMessageMiseEchelle));
    // Recorded on opening, so a screen that is then cancelled still counts as opened.
    aCollector.actionOuvrirEcran06PlagesHorairesQuotidiennes();
    if (form.exec() != QDialog::Accepted)
        return false;
    // The week is destroyed at the end of this statement, so the wizard state must not hold on to
    // a reference to it.
    aAssistantDemarrage.fixeOrganisationHebdomadaire(*form.construitOrganisation());
    return true;
}

} // namespace thrx
