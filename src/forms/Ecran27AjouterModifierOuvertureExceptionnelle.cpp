/*
 * Builds a modal dialog that adds or edits one exceptional bar, then turns the choices into a new
 * bar or writes them back into the one given. The two openers at the end build the form, set its
 * title and run it; on acceptance the adding one calls creeBarrette and the editing one ecritDans.
 * The widgets themselves hold the state: combo indexes are the hours and minutes, and the texts of
 * the grid cells say how each AED is counted. Changes to the fields and checkboxes lead to
 * miseAJourValidation, which refreshes the labels and enables the validate button through
 * validationPossible. Row i of the grid stands for FAED[i] throughout, so the rows must keep their
 * order.
 */
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/forms/Ecran42ChoisirDuree.h"
#include "src/interface/DonneesEditionSemainier.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/Routines.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

// These three texts are also the state of a row: the code compares cell texts with them to know
// how an AED is counted. Write a cell with these constants only, since a differently worded text
// would be read as a particular time or as the current contract.
const QString TFormOuvertureExceptionnelle::MEME_TEMPS = QStringLiteral("Le même que pour tout le monde");
const QString TFormOuvertureExceptionnelle::CONTRAT_ACTUEL = QStringLiteral("Contrat actuel");
const QString TFormOuvertureExceptionnelle::HORS_CONTRAT = QStringLiteral("Hors contrat");

namespace {

// COL_MINUTES is a hidden column: it keeps the number of minutes behind the formatted time shown
// in COL_TEMPS.
constexpr int COL_COCHE = 0, COL_NOM = 1, COL_TEMPS = 2, COL_DECOMPTE = 3, COL_MINUTES = 4;

// The index of an entry is used as the hour itself, and an index below 0 as no choice yet, so
// nothing may be inserted ahead of the hours.
QComboBox *comboHeures(QWidget *aParent)
{
    auto *c = new QComboBox(aParent);
    zk::remplitComboHeures(c, -1, 25);
    return c;
}

// As for the hours, the index is read as the minute itself, so the list must go minute by minute
// from 0.
QComboBox *comboMinutes(QWidget *aParent)
{
    auto *c = new QComboBox(aParent);
    zk::remplitComboMinutes(c, -1, 30);
    return c;
}

// Splits a number of minutes over the two combos: 605 selects hour 10 (605 / 60) and minute 5 (605
// % 60). It is the inverse of minutes(); the clamp keeps the hour index within 0 to 23.
void fixeMinutes(QComboBox *aHeure, QComboBox *aMinute, int aMinutes)
{
    aHeure->setCurrentIndex(std::clamp(aMinutes / 60, 0, 23));
    aMinute->setCurrentIndex(aMinutes % 60);
}

// A cell the user cannot type in. This matters because the texts are compared with the constants
// above and the hidden minutes are parsed back as a number.
QTableWidgetItem *texte(const QString &aTexte)
{
    auto *i = new QTableWidgetItem(aTexte);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

// Its help page, one per way in.
QString urlAideOuverture(bool aAjout, bool aEvenement)
{
    // The first index is the kind (0 opening, 1 event), the second the action (0 modify, 1 add).
    // Modifying an event thus reads pages[1][0].
    static const char *const pages[2][2] = {
        {"09_08_modifier_ouverture_exceptionnelle.php", "09_07_ajouter_ouverture_exceptionnelle.php"},
        {"09_10_modifier_evenement_exceptionnel.php", "09_09_ajouter_evenement_exceptionnel.php"}};
    return renvoieURLPageAide(QLatin1String(pages[aEvenement][aAjout]));
}

} // namespace

// Creates the widgets, loads the edited bar if there is one, and only then connects the signals.
// The theme is kept by reference and the AED by pointer, neither owned, so both must outlive the
// dialog. The bar is only read here; the form keeps no pointer to it.
TFormOuvertureExceptionnelle::TFormOuvertureExceptionnelle(QWidget *aOwner, const TTheme &aTheme,
                                                           std::vector<const TSurveillant *> aAED,
                                                           const TBarretteExceptionnelle *aBarrette, bool aEvenement,
                                                           bool aFinDeJournee, int aHeureLimite, const QDate &aDate)
    : QDialog(aOwner), FAED(std::move(aAED)), FModeEvenementExceptionnel(aEvenement), FFinDeJournee(aFinDeJournee),
      FHeureLimite(aHeureLimite), FDate(aDate), FTheme(aTheme)
{
    setObjectName(QStringLiteral("FormOuvertureExceptionnelle"));
    resize(1200, 647);
    // A null bar means adding, which picks the help page. The window title is still unset at this
    // point: prepare gives it once the form is built.
    FHelper = new zk::TFormHelper(this, windowTitle(), urlAideOuverture(aBarrette == nullptr, aEvenement));
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->returnActive = false;
    FHelper->colorPanneauPrincipal = zk::versQColor(FTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    FHelper->colorPanneauDuBas = zk::versQColor(FTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    FHelper->configurerAffichage();
    // The menu action looks this member up when it is triggered, so a replacement set after
    // construction is the one used.
    choisirDuree = [this](const QString &aCaption) { return afficheEcran42ChoisirDuree(aCaption, this); };

    const QColor pastille = zk::versQColor(FTheme.couleurPastilles());
    auto *principal = new QHBoxLayout(FHelper->panneauPrincipal());
    auto *gauche = new QGridLayout;
    auto *droite = new QGridLayout;
    principal->addLayout(gauche, 1);
    principal->addLayout(droite, 1);
    const QString limite = zk::formateMinutes(FHeureLimite, false);

    gauche->addWidget(creePastille(1, pastille, this), 0, 0);
    gauche->addWidget(creeLabelGras(aEvenement ? QStringLiteral("Nom de cet événement exceptionnel")
                                               : QStringLiteral("Nom de cette ouverture exceptionnelle"),
                                    this),
                      0, 1, 1, 3);
    edtDescription = new QLineEdit(this);
    edtDescription->setMaxLength(LONGUEUR_MAXI_DESCRIPTION);
    zk::protegeSaisie(edtDescription);
    edtDescription->setToolTip(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXI_DESCRIPTION));
    gauche->addWidget(edtDescription, 1, 1, 1, 3);

    gauche->addWidget(creePastille(2, pastille, this), 2, 0);
    // Only the time that faces the limit shows it: the start for an event at the end of the day,
    // the end for one at the beginning. An opening shows no limit on either.
    gauche->addWidget(creeLabelGras(aEvenement && aFinDeJournee
                                        ? QStringLiteral("Heure de début (%1 au minimum)").arg(limite)
                                        : QStringLiteral("Heure de début"),
                                    this),
                      2, 1, 1, 3);
    cbbHeureDebut = comboHeures(this);
    cbbMinuteDebut = comboMinutes(this);
    gauche->addWidget(cbbHeureDebut, 3, 1);
    gauche->addWidget(cbbMinuteDebut, 3, 2);

    gauche->addWidget(creePastille(3, pastille, this), 4, 0);
    gauche->addWidget(creeLabelGras(aEvenement && !aFinDeJournee
                                        ? QStringLiteral("Heure de fin (%1 au maximum)").arg(limite)
                                        : QStringLiteral("Heure de fin"),
                                    this),
                      4, 1, 1, 3);
    cbbHeureFin = comboHeures(this);
    cbbMinuteFin = comboMinutes(this);
    lblAmplitude = new QLabel(this);
    // « soit une amplitude de 23h59 » is wider than « amplitude non définie »: it wraps rather
    // than widen the column past the dialog once the times are chosen.
    lblAmplitude->setWordWrap(true);
    gauche->addWidget(cbbHeureFin, 5, 1);
    gauche->addWidget(cbbMinuteFin, 5, 2);
    // The reason beside the time that has the limit: the start of an evening event, else the end.
    lblRaisonHoraires = creeRaisonRefus(this, QStringLiteral("lblRaisonHoraires"));
    // The else branch also serves openings, for which refusHoraires gives no reason.
    if (aEvenement && aFinDeJournee) {
        gauche->addWidget(lblRaisonHoraires, 3, 3);
        gauche->addWidget(lblAmplitude, 5, 3);
    } else {
        auto *fin = new QVBoxLayout;
        fin->setSpacing(2);
        fin->addWidget(lblAmplitude);
        fin->addWidget(lblRaisonHoraires);
        gauche->addLayout(fin, 5, 3);
    }

    gauche->addWidget(creePastille(4, pastille, this), 6, 0);
    gauche->addWidget(creeLabelGras(QStringLiteral("Comment décompter ce temps de travail\u00A0?"), this), 6, 1, 1, 3);
    rbAmplitude =
        new QRadioButton(QStringLiteral("Utiliser l'amplitude définie par les heures de début et de fin"), this);
    rbForfait = new QRadioButton(QStringLiteral("Utiliser une valeur forfaitaire"), this);
    // When adding, neither button is checked at first. validationPossible requires one of them, so
    // the user has to choose explicitly how the time counts.
    auto *decompte = new QButtonGroup(this);
    decompte->addButton(rbAmplitude, 0);
    decompte->addButton(rbForfait, 1);
    gauche->addWidget(rbAmplitude, 7, 1, 1, 3);
    gauche->addWidget(rbForfait, 8, 1, 1, 3);
    lblValeurForfait = new QLabel(QStringLiteral("Temps de travail forfaitaire à décompter"), this);
    cbbHeureForfait = comboHeures(this);
    cbbMinuteForfait = comboMinutes(this);
    gauche->addWidget(lblValeurForfait, 9, 1);
    gauche->addWidget(cbbHeureForfait, 9, 2);
    gauche->addWidget(cbbMinuteForfait, 9, 3);

    gauche->addWidget(creePastille(5, pastille, this), 10, 0);
    gauche->addWidget(creeLabelGras(QStringLiteral("Affichage de la barrette dans le semainier de travail"), this), 10,
                      1, 1, 3);
    cbAfficherBarrette = new QCheckBox(QStringLiteral("Afficher la barrette dans votre semainier de travail"), this);
    gauche->addWidget(cbAfficherBarrette, 11, 1, 1, 3);
    lblQuelTexte = new QLabel(QStringLiteral("Quelle information afficher dans la barrette\u00A0?"), this);
    cbbAffichageTexte = new QComboBox(this);
    // The entries are added in enum order, so the index is the enum value. Loading and saving cast
    // between the two directly, which an extra or sorted entry would break.
    for (int i = 0; i < TEnumInfo<TAffichageInformationBarretteExceptionnelle>::nombre; ++i)
        cbbAffichageTexte->addItem(TAffichageInformationAssistant::renvoieIntitule(
            static_cast<TAffichageInformationBarretteExceptionnelle>(i), !aEvenement));
    cbbAffichageTexte->setCurrentIndex(0);
    gauche->addWidget(lblQuelTexte, 12, 1, 1, 3);
    gauche->addWidget(cbbAffichageTexte, 13, 1, 1, 3);
    gauche->setRowStretch(14, 1);

    droite->addWidget(creePastille(6, pastille, this), 0, 0);
    droite->addWidget(creeLabelGras(QStringLiteral("Sélection des AED présents"), this), 0, 1);
    // One row per AED, in the order of FAED. Sorting the grid would pair the ticks with the wrong
    // people, since participants() finds the AED by row number.
    grilleAED = new QTableWidget(static_cast<int>(FAED.size()), 5, this);
    grilleAED->setHorizontalHeaderLabels({QString(), QStringLiteral("AED"), QStringLiteral("Temps de travail décompté"),
                                          QStringLiteral("Décompte du temps"), QString()});
    grilleAED->setColumnWidth(COL_COCHE, 40);
    grilleAED->setColumnWidth(COL_NOM, 235);
    grilleAED->setColumnWidth(COL_TEMPS, 220);
    grilleAED->setColumnWidth(COL_DECOMPTE, 150);
    grilleAED->setColumnHidden(COL_MINUTES, true);
    grilleAED->verticalHeader()->hide();
    // Every column whole, headers included: the grid is never narrower than its columns.
    int largeurColonnes = 0;
    for (int c : {COL_COCHE, COL_NOM, COL_TEMPS, COL_DECOMPTE}) {
        // Takes the larger of the chosen width and what the header needs: a 150 pixel column whose
        // header asks for 170 becomes 170.
        grilleAED->setColumnWidth(
            c, std::max(grilleAED->columnWidth(c), grilleAED->horizontalHeader()->sectionSizeHint(c)));
        largeurColonnes += grilleAED->columnWidth(c);
    }
    // The four visible columns start from 40 + 235 + 220 + 150 = 645 pixels. The frame on both
    // sides and the room for a vertical scroll bar are added, so that turning the horizontal bar
    // off below hides no column.
    grilleAED->setMinimumWidth(largeurColonnes + 2 * grilleAED->frameWidth() +
                               grilleAED->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grilleAED));
    grilleAED->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grilleAED->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilleAED->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int i = 0; i < grilleAED->rowCount(); ++i) {
        auto *coche = new QTableWidgetItem;
        // The flags are replaced, not completed: the cell can be ticked but neither edited nor
        // selected.
        coche->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        coche->setCheckState(Qt::Unchecked);
        grilleAED->setItem(i, COL_COCHE, coche);
        grilleAED->setItem(i, COL_NOM, texte(FAED[i]->renvoieNomAAfficher(false)));
        // An empty time and an empty COL_DECOMPTE go with an unticked row; the itemChanged handler
        // relies on the latter to tell that a row was not ticked before.
        grilleAED->setItem(i, COL_TEMPS, texte(QString()));
        grilleAED->setItem(i, COL_DECOMPTE, texte(QString()));
        grilleAED->setItem(i, COL_MINUTES, texte(QStringLiteral("0")));
    }
    droite->addWidget(grilleAED, 1, 1);
    lblNombre = new QLabel(this);
    droite->addWidget(lblNombre, 2, 1);
    droite->addWidget(creePastille(7, pastille, this), 3, 0);
    droite->addWidget(creeLabelGras(aEvenement ? QStringLiteral("Éventuelles notes sur cet événement exceptionnel")
                                               : QStringLiteral("Éventuelles notes sur cette ouverture exceptionnelle"),
                                    this),
                      3, 1);
    memoNotes = new QPlainTextEdit(this);
    zk::protegeSaisie(memoNotes, LONGUEUR_MAXI_NOTES);
    memoNotes->setToolTip(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXI_NOTES));
    droite->addWidget(memoNotes, 4, 1);

    if (aBarrette != nullptr) {
        edtDescription->setText(aBarrette->description());
        cbbAffichageTexte->setCurrentIndex(static_cast<int>(aBarrette->affichageTexte()));
        // The flat value is loaded only when the bar uses it. Otherwise its combos keep their
        // initial state, and the user must fill them in after switching to the flat value.
        if (aBarrette->forfaitaire()) {
            rbForfait->setChecked(true);
            fixeMinutes(cbbHeureForfait, cbbMinuteForfait, aBarrette->valeurForfait());
        } else
            rbAmplitude->setChecked(true);
        fixeMinutes(cbbHeureDebut, cbbMinuteDebut, aBarrette->heureDebut());
        fixeMinutes(cbbHeureFin, cbbMinuteFin, aBarrette->heureFin());
        memoNotes->setPlainText(aBarrette->notes());
        cbAfficherBarrette->setChecked(!aBarrette->masquer());
        // Ticks the rows of the AED who take part. The saved list is rebuilt from the rows alone,
        // so the AED offered have to include those already on the bar.
        for (int i = 0; i < grilleAED->rowCount(); ++i) {
            const TSurveillant &aed = *FAED[i];
            if (!aBarrette->participe(aed.id()))
                continue;
            grilleAED->item(i, COL_COCHE)->setCheckState(Qt::Checked);
            // Looks for the entry of this AED; if several match, the last one wins.
            TInformationAEDBarretteExceptionnelle infos;
            for (const TInformationAEDBarretteExceptionnelle &x : aBarrette->listeInformations())
                if (x.aedID == aed.id())
                    infos = x;
            grilleAED->item(i, COL_DECOMPTE)->setText(infos.horsContrat ? HORS_CONTRAT : CONTRAT_ACTUEL);
            if (infos.tempsPresenceParticulier)
                fixeTempsParticulier(i, infos.tempsPresence);
            else
                grilleAED->item(i, COL_TEMPS)->setText(MEME_TEMPS);
        }
    } else
        cbAfficherBarrette->setChecked(true);

    // Connected after the loading above, so that filling the fields does not trigger an update at
    // each step. The direct call at the end of the constructor sets the first state instead.
    for (QComboBox *c : {cbbHeureDebut, cbbMinuteDebut, cbbHeureFin, cbbMinuteFin, cbbHeureForfait, cbbMinuteForfait})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormOuvertureExceptionnelle::miseAJourValidation);
    connect(edtDescription, &QLineEdit::textChanged, this, &TFormOuvertureExceptionnelle::miseAJourValidation);
    connect(rbAmplitude, &QRadioButton::toggled, this, &TFormOuvertureExceptionnelle::miseAJourValidation);
    connect(rbForfait, &QRadioButton::toggled, this, &TFormOuvertureExceptionnelle::miseAJourValidation);
    connect(cbAfficherBarrette, &QCheckBox::toggled, this, &TFormOuvertureExceptionnelle::miseAJourValidation);
    // The signal fires for a change in any cell, hence the filter on the checkbox column. A
    // non-empty COL_DECOMPTE means the row was already ticked: cocherLigne runs only when the tick
    // really flips, since it resets the row's choices to their defaults.
    connect(grilleAED, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *aItem) {
        if (aItem->column() != COL_COCHE)
            return;
        const bool coche = aItem->checkState() == Qt::Checked;
        const bool avant = !grilleAED->item(aItem->row(), COL_DECOMPTE)->text().isEmpty();
        if (coche != avant)
            cocherLigne(aItem->row(), coche);
    });
    connect(grilleAED, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &aPoint) {
        // rowAt gives -1 below the last row, and construireMenuLigne answers nullptr for it, so no
        // menu opens there. popup returns at once, which is why the menu belongs to the form and
        // not to this handler.
        const int ligne = grilleAED->rowAt(aPoint.y());
        if (QMenu *menu = construireMenuLigne(ligne))
            menu->popup(grilleAED->viewport()->mapToGlobal(aPoint));
    });
    miseAJourValidation();
}

// Minutes since midnight, or -1 as long as either combo has no choice. Hour 14 with minute 5 gives
// 14 * 60 + 5 = 845.
int TFormOuvertureExceptionnelle::minutes(const QComboBox *aHeure, const QComboBox *aMinute)
{
    if (aHeure->currentIndex() < 0 || aMinute->currentIndex() < 0)
        return -1;
    return aHeure->currentIndex() * 60 + aMinute->currentIndex();
}

// Writes the hidden number and the visible text together, since participants() reads both. Zero
// minutes brings the row back to the common time: the hidden cell gets 0 and the visible one
// MEME_TEMPS.
void TFormOuvertureExceptionnelle::fixeTempsParticulier(int aLigne, int aMinutes)
{
    grilleAED->item(aLigne, COL_MINUTES)->setText(QString::number(aMinutes));
    grilleAED->item(aLigne, COL_TEMPS)->setText(aMinutes > 0 ? zk::formateMinutes(aMinutes, false) : MEME_TEMPS);
}

// Ticks or unticks a row and puts its choices back to the defaults: current contract and common
// time when ticked, empty texts when not. A particular time chosen earlier is lost. A row out of
// range is ignored.
void TFormOuvertureExceptionnelle::cocherLigne(int aLigne, bool aCoche)
{
    if (aLigne < 0 || aLigne >= grilleAED->rowCount())
        return;
    // The writes below would otherwise emit itemChanged and come back here through its handler. As
    // the signals are held, the validation is refreshed by hand at the end.
    const QSignalBlocker bloque(grilleAED);
    grilleAED->item(aLigne, COL_COCHE)->setCheckState(aCoche ? Qt::Checked : Qt::Unchecked);
    grilleAED->item(aLigne, COL_DECOMPTE)->setText(aCoche ? CONTRAT_ACTUEL : QString());
    grilleAED->item(aLigne, COL_TEMPS)->setText(aCoche ? MEME_TEMPS : QString());
    grilleAED->item(aLigne, COL_MINUTES)->setText(QStringLiteral("0"));
    miseAJourValidation();
}

// Returns the menu of a ticked row, nullptr for an unticked row or one out of range. The form owns
// the menu and refills the same one at each call, so a caller must neither delete it nor keep its
// actions.
QMenu *TFormOuvertureExceptionnelle::construireMenuLigne(int aLigne)
{
    if (aLigne < 0 || aLigne >= grilleAED->rowCount() ||
        grilleAED->item(aLigne, COL_COCHE)->checkState() != Qt::Checked)
        return nullptr;
    if (FMenu == nullptr)
        FMenu = new QMenu(this);
    FMenu->clear();
    const bool particulier = grilleAED->item(aLigne, COL_TEMPS)->text() != MEME_TEMPS;
    const bool hors = grilleAED->item(aLigne, COL_DECOMPTE)->text() == HORS_CONTRAT;
    // Adds one choice; the one already in force is ticked and disabled, so it cannot be triggered
    // again.
    auto ajoute = [this](QMenu *aMenu, const QString &aTexte, bool aCourant, std::function<void()> aAction) {
        QAction *a = aMenu->addAction(libelleMenu(aTexte));
        a->setCheckable(true);
        a->setChecked(aCourant);
        a->setEnabled(!aCourant);
        connect(a, &QAction::triggered, this, [aAction] { aAction(); });
    };
    QMenu *temps = FMenu->addMenu(QStringLiteral("Temps de travail décompté"));
    ajoute(temps, MEME_TEMPS, !particulier, [this, aLigne] { fixeTempsParticulier(aLigne, 0); });
    ajoute(temps, QStringLiteral("Choisir un temps de travail particulier"), particulier, [this, aLigne] {
        // With no chooser set, or when it answers 0, the row stays as it is.
        const int duree = choisirDuree ? choisirDuree(QStringLiteral("Choisir un temps de travail particulier pour %1")
                                                          .arg(grilleAED->item(aLigne, COL_NOM)->text()))
                                       : 0;
        if (duree > 0)
            fixeTempsParticulier(aLigne, duree);
    });
    QMenu *decompte = FMenu->addMenu(QStringLiteral("Décompte du temps"));
    // Only the text of the cell changes. Validation does not depend on it, so no refresh is
    // needed, and the itemChanged handler ignores this column.
    ajoute(decompte, CONTRAT_ACTUEL, !hors,
           [this, aLigne] { grilleAED->item(aLigne, COL_DECOMPTE)->setText(CONTRAT_ACTUEL); });
    ajoute(decompte, HORS_CONTRAT, hors,
           [this, aLigne] { grilleAED->item(aLigne, COL_DECOMPTE)->setText(HORS_CONTRAT); });
    return FMenu;
}

// The limit itself is allowed. With a limit of 1080, a late event may start at 1080 but not at
// 1079, and an early one may end at 1080 but not at 1081. A time not chosen yet gives no reason
// here, though validationPossible still refuses it.
QString TFormOuvertureExceptionnelle::refusHoraires() const
{
    if (!FModeEvenementExceptionnel)
        return {};
    const QString limite = zk::formateMinutes(FHeureLimite, false);
    if (FFinDeJournee) {
        const int debut = minutes(cbbHeureDebut, cbbMinuteDebut);
        if (debut >= 0 && debut < FHeureLimite)
            return QStringLiteral("Cet événement ne peut pas commencer avant %1.").arg(limite);
    } else {
        const int fin = minutes(cbbHeureFin, cbbMinuteFin);
        if (fin > FHeureLimite)
            return QStringLiteral("Cet événement ne peut pas finir après %1.").arg(limite);
    }
    return {};
}

// Decides whether the form can be accepted. creeBarrette and the editing opener ask it again
// before they produce anything, so the rule does not rest on the button alone.
bool TFormOuvertureExceptionnelle::validationPossible() const
{
    const int debut = minutes(cbbHeureDebut, cbbMinuteDebut);
    const int fin = minutes(cbbHeureFin, cbbMinuteFin);
    bool limite = true;
    // Openings have no limit, so the flag stays true for them. For events the bounds are those of
    // refusHoraires, but a missing time (-1) fails here: both must be changed together.
    if (FModeEvenementExceptionnel)
        limite = FFinDeJournee ? debut >= 0 && debut >= FHeureLimite : fin >= 0 && fin <= FHeureLimite;
    int coches = 0;
    for (int i = 0; i < grilleAED->rowCount(); ++i)
        coches += grilleAED->item(i, COL_COCHE)->checkState() == Qt::Checked;
    // The end must be strictly after the start, so a bar cannot run past midnight. A name made of
    // spaces only is refused. The flat value counts only when its button is checked, and 0 is then
    // accepted.
    return (rbAmplitude->isChecked() || rbForfait->isChecked()) && debut >= 0 && fin >= 0 && debut < fin &&
           coches > 0 && limite && !edtDescription->text().trimmed().isEmpty() &&
           (!rbForfait->isChecked() || minutes(cbbHeureForfait, cbbMinuteForfait) >= 0);
}

// Brings everything that depends on the choices up to date: enabled fields, span, number of AED,
// reason of refusal and validate button. It changes no choice, so it can be called at any time
// once the form is built.
void TFormOuvertureExceptionnelle::miseAJourValidation()
{
    const bool forfait = rbForfait->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{cbbHeureForfait, cbbMinuteForfait, lblValeurForfait})
        w->setEnabled(forfait);
    lblQuelTexte->setEnabled(cbAfficherBarrette->isChecked());
    cbbAffichageTexte->setEnabled(cbAfficherBarrette->isChecked());
    const int debut = minutes(cbbHeureDebut, cbbMinuteDebut);
    const int fin = minutes(cbbHeureFin, cbbMinuteFin);
    // The missing times are tested first: a start not chosen (-1) with an end at 600 would
    // otherwise pass debut < fin and show a span of 601 minutes.
    if (debut < 0 || fin < 0)
        lblAmplitude->setText(QStringLiteral("amplitude non définie"));
    else if (debut < fin)
        lblAmplitude->setText(QStringLiteral("soit une amplitude de %1").arg(zk::formateMinutes(fin - debut, false)));
    else
        lblAmplitude->setText(QStringLiteral("amplitude impossible"));
    int coches = 0;
    for (int i = 0; i < grilleAED->rowCount(); ++i)
        coches += grilleAED->item(i, COL_COCHE)->checkState() == Qt::Checked;
    lblNombre->setText(coches == 0   ? QStringLiteral("Aucun AED sélectionné")
                       : coches == 1 ? QStringLiteral("1 AED sélectionné")
                                     : QStringLiteral("%1 AED sélectionnés").arg(coches));
    afficheRaisonRefus(lblRaisonHoraires, refusHoraires());
    if (FHelper != nullptr && FHelper->boutonValider() != nullptr)
        FHelper->boutonValider()->setEnabled(validationPossible());
}

// Reads the ticked rows back into a list, in row order. The texts of the cells decide between
// common and particular time and between current contract and outside it.
TListeInformationsAEDBarretteExceptionnelle TFormOuvertureExceptionnelle::participants() const
{
    TListeInformationsAEDBarretteExceptionnelle liste;
    for (int i = 0; i < grilleAED->rowCount(); ++i) {
        if (grilleAED->item(i, COL_COCHE)->checkState() != Qt::Checked)
            continue;
        const TSurveillant &aed = *FAED[i];
        const bool particulier = grilleAED->item(i, COL_TEMPS)->text() != MEME_TEMPS;
        // The contract is the one the AED has now, not the one the bar may have held, and its
        // number is 0 when there is none. The minutes come from the hidden column, and are 0 for
        // the common time.
        liste.append(TInformationAEDBarretteExceptionnelle::Create(
            aed.id(), aed.contratActuel() ? aed.contratActuel()->id() : 0,
            THorsContrat{grilleAED->item(i, COL_DECOMPTE)->text() == HORS_CONTRAT},
            particulier ? TTempsPresence::particulier : TTempsPresence::evenement,
            particulier ? grilleAED->item(i, COL_MINUTES)->text().toInt() : 0));
    }
    return liste;
}

// Makes the new bar from the fields, or returns nullptr when they are not valid. The caller owns
// the result.
std::unique_ptr<TBarretteExceptionnelle> TFormOuvertureExceptionnelle::creeBarrette() const
{
    if (!validationPossible())
        return nullptr;
    const int debut = minutes(cbbHeureDebut, cbbMinuteDebut);
    const int fin = minutes(cbbHeureFin, cbbMinuteFin);
    const bool forfait = rbForfait->isChecked();
    // Without a flat value, the value stored is the span itself: 480 to 1080 gives 600. The fields
    // must be listed in the order the struct declares them, as designated initializers require.
    TDonneesBarretteExceptionnelle d{
        .date = FDate,
        .description = edtDescription->text().trimmed(),
        .heureDebut = debut,
        .heureFin = fin,
        .listeInformations = participants(),
        .forfaitaire = forfait,
        .valeurForfait = forfait ? minutes(cbbHeureForfait, cbbMinuteForfait) : fin - debut,
        .notes = memoNotes->toPlainText().left(LONGUEUR_MAXI_NOTES),
        .affichageTexte = static_cast<TAffichageInformationBarretteExceptionnelle>(cbbAffichageTexte->currentIndex()),
        .masquerBarrette = !cbAfficherBarrette->isChecked()};
    // The factory is told whether the event is at the beginning of the day, the opposite of
    // FFinDeJournee.
    return FModeEvenementExceptionnel ? TBarretteExceptionnelle::creeEvenement(d, !FFinDeJournee)
                                      : TBarretteExceptionnelle::creeOuverture(d);
}

// Copies the fields into an existing bar without checking them. Call it only when
// validationPossible is true, otherwise a missing time would be written as -1. The date and the
// kind of bar are left alone.
void TFormOuvertureExceptionnelle::ecritDans(TBarretteExceptionnelle &aBarrette) const
{
    aBarrette.setHeureDebut(minutes(cbbHeureDebut, cbbMinuteDebut));
    aBarrette.setHeureFin(minutes(cbbHeureFin, cbbMinuteFin));
    aBarrette.setDescription(edtDescription->text().trimmed());
    aBarrette.setForfaitaire(rbForfait->isChecked());
    // When the span is used, the flat value already in the bar is not touched.
    if (rbForfait->isChecked())
        aBarrette.setValeurForfait(minutes(cbbHeureForfait, cbbMinuteForfait));
    aBarrette.setNotes(memoNotes->toPlainText().left(LONGUEUR_MAXI_NOTES));
    aBarrette.setMasquer(!cbAfficherBarrette->isChecked());
    aBarrette.setAffichageTexte(
        static_cast<TAffichageInformationBarretteExceptionnelle>(cbbAffichageTexte->currentIndex()));
    // The list is replaced as a whole, so an AED who was unticked leaves the bar. Nothing is lost
    // by emptying it first, as participants() reads the grid and not the bar.
    aBarrette.videListeParticipants();
    for (const TInformationAEDBarretteExceptionnelle &p : participants())
        aBarrette.ajouteParticipant(
            TSurveillantInfosMinimum(p.aedID, p.contratID), THorsContrat{p.horsContrat},
            p.tempsPresenceParticulier ? TTempsPresence::particulier : TTempsPresence::evenement, p.tempsPresence);
}

namespace {

// The day name is always in French, whatever the language of the system, to match the rest of the
// title. The side of the day appears only in the title of an event.
QString titre(bool aAjout, bool aEvenement, bool aFinDeJournee, const QDate &aDate)
{
    const QString jour = QLocale(QLocale::French).dayName(aDate.dayOfWeek()).toLower();
    const QString date = aDate.toString(QStringLiteral("dd/MM/yy"));
    const QString cote =
        aFinDeJournee ? QStringLiteral("après l'heure d'ouverture") : QStringLiteral("avant l'heure d'ouverture");
    if (!aEvenement)
        return (aAjout ? QStringLiteral("Ajouter une ouverture exceptionnelle le %1 %2")
                       : QStringLiteral("Modifier l'ouverture exceptionnelle du %1 %2"))
            .arg(jour, date);
    return (aAjout ? QStringLiteral("Ajouter un événement exceptionnel le %1 %2 %3")
                   : QStringLiteral("Modifier l'événement exceptionnel du %1 %2 %3"))
        .arg(jour, date, cote);
}

// Its title, one per way in; the opening is recorded.
void prepare(TFormOuvertureExceptionnelle &aForm, TActionsCollector *aCollector, bool aAjout, bool aEvenement,
             bool aFinDeJournee, const QDate &aDate)
{
    // The recorder may be null, in which case the opening is not recorded. It is told whether this
    // is an opening, hence the negation.
    if (aCollector != nullptr)
        aCollector->actionOuvrirEcran27AjouterModifierOuvertureEvenementExceptionnel(!aEvenement);
    aForm.setWindowTitle(titre(aAjout, aEvenement, aFinDeJournee, aDate));
}

} // namespace

// Runs the form with no bar to load, which puts it in adding mode. Cancelling returns nullptr, and
// the list of AED is moved into the form.
std::unique_ptr<TBarretteExceptionnelle>
afficheEcran27AjouterOuvertureEvenement(QWidget *aOwner, TActionsCollector *aCollector, const TTheme &aTheme,
                                        std::vector<const TSurveillant *> aAED, bool aEvenement, bool aFinDeJournee,
                                        int aHeureLimite, const QDate &aDate)
{
    TFormOuvertureExceptionnelle form(aOwner, aTheme, std::move(aAED), nullptr, aEvenement, aFinDeJournee, aHeureLimite,
                                      aDate);
    prepare(form, aCollector, true, aEvenement, aFinDeJournee, aDate);
    return form.exec() == QDialog::Accepted ? form.creeBarrette() : nullptr;
}

bool afficheEcran27ModifierOuvertureEvenement(QWidget *aOwner, TActionsCollector *aCollector, const TTheme &aTheme,
                                              std::vector<const TSurveillant *> aAED,
                                              TBarretteExceptionnelle &aBarrette, int aHeureLimite)
{
    // The kind and the side of the day come from the bar, so editing cannot change them. For an
    // opening the side has no effect, since the form tests for an event before using it.
    const bool evenement = !aBarrette.ouverture();
    TFormOuvertureExceptionnelle form(aOwner, aTheme, std::move(aAED), &aBarrette, evenement,
                                      !aBarrette.debutDeJournee(), aHeureLimite, aBarrette.date());
    prepare(form, aCollector, false, evenement, !aBarrette.debutDeJournee(), aBarrette.date());
    // The bar is written only after acceptance and a last check; on false it is exactly as the
    // caller gave it.
    if (form.exec() != QDialog::Accepted || !form.validationPossible())
        return false;
    form.ecritDans(aBarrette);
    return true;
}

} // namespace thrx
