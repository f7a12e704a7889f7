/*
 * Runs the wizard step where the user composes the year's list of posts, shown sorted over three
 * columns. The form edits a TListePostes of its own, started from the wizard state or else from
 * the current year's list, and hands it to the wizard state once the dialog is accepted. The
 * buttons change that list, then miseAJourKanbans sorts it, recolours it and rebuilds the columns.
 * A rebuild destroys the items, so a selection is tied to its post by id and never by position.
 * Construction follows a strict order: the buttons and FHelper must exist before the first
 * rebuild, which ends in adapterGUI and uses both.
 */
#include "src/forms/Ecran09CreerPostesVieScolaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/TablesDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Applies to the first two columns; the third takes whatever remains, see colonnePoste.
constexpr int POSTES_PAR_COLONNE = 9;
// Shared by the boxes that add and rename, both as their limit and in the hint that states it.
constexpr int LONGUEUR = TPosteVieScolaire::LONGUEUR_MAXIMALE_INTITULE;

// One row of the table from which the constructor creates the buttons and their spacing; the
// actions are attached later, by name, in construitBoutons.
struct TBouton
{
    // Becomes the button's lookup key: bouton() finds it by this text, so a rename here must be
    // repeated wherever the name is quoted below.
    const char *nom;
    const char *caption; // shown only when the theme has no icon
    const char *icone;
    const char *hint;
    // Has no effect on the first button of the row, nor on btnCopierDansPP, which gets a stretch
    // instead.
    int ecartAvant; // pixels before the button in the row
};

// In the row's order; the last two sit at the right end.
const TBouton BOUTONS[] = {
    {"btnListePostesToutesLesAnnees", "Liste", "view-list-details",
     "Copier la liste de tous les postes \"Vie Scolaire\" de toutes les années scolaires dans le presse-papiers", 0},
    {"btnAjouter", "Ajouter", "list-add", "Ajouter un poste \"Vie Scolaire\"", 18},
    {"btnAjouterListePostesHabituels", "Habituel", "view-list-text",
     "Ajouter des postes \"Vie Scolaire\" à partir d'une liste de postes habituels", 18},
    {"btnCollerDepuisPP", "Coller depuis PP", "edit-paste",
     "Ajouter des postes \"Vie Scolaire\" à partir du contenu du presse-papiers", 6},
    {"btnCharger", "Charger", "document-open",
     "Ajouter des postes \"Vie Scolaire\" à partir d'un fichier sauvé précédemment", 6},
    {"btnModifier", "Modifier", "document-edit", "Modifier le poste \"Vie Scolaire\" sélectionné", 18},
    {"btnSupprimer", "Supprimer", "list-remove",
     "Supprimer le poste \"Vie Scolaire\" sélectionné (confirmation demandée)", 18},
    {"btnViderLaListe", "Vider", "edit-clear-all", "Supprimer tous les postes \"Vie Scolaire\" (confirmation demandée)",
     6},
    {"btnCopierDansPP", "Copier dans PP", "edit-copy",
     "Copier les intitulés de la liste actuelle de vos postes \"Vie Scolaire\" dans le presse-papiers", 0},
    {"btnSauver", "Sauver", "document-save",
     "Enregistrer la liste de tous vos postes \"Vie Scolaire\" dans un fichier \"Horaxis\"", 6},
};

} // namespace

// Integer division gives the column, capped at the last one: indices 0 to 8 go to column 0, 9 to
// 17 to column 1, and from 18 on to column 2. Index 30 gives 30 / 9 = 3, brought back to 2 because
// FColonnes has no fourth entry.
int colonnePoste(int aIndice)
{
    return std::min(aIndice / POSTES_PAR_COLONNE, 2);
}

// Zero and one have wordings of their own; from two on the number itself is inserted, as in 2
// postes "Vie Scolaire".
QString texteNombrePostes(int aNombre)
{
    if (aNombre == 0)
        return QStringLiteral("Aucun poste \"Vie Scolaire\"");
    if (aNombre == 1)
        return QStringLiteral("Un seul poste \"Vie Scolaire\"");
    return QStringLiteral("%1 postes \"Vie Scolaire\"").arg(aNombre);
}

// A non-null aListeActuelle selects the new-school-year variant: another title and explanation,
// one more visible button, and that list as the fallback starting content. The lists received by
// pointer and the references are kept for later clicks, so they must outlive the dialog.
// FListeDesPostes starts as an empty list, which lets every method dereference it even when there
// is nothing to start from.
TFormPostesVieScolaire::TFormPostesVieScolaire(QWidget *aOwner, const TTheme *aTheme,
                                               TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                                               TAssistantDemarrage &aAssistant, const TListePostes *aListeActuelle,
                                               const QStringList *aTousLesPostes, const TCommandLine *aCommandLine,
                                               bool aAfficherMessageMiseEchelle)
    : QDialog(aOwner), FTheme(aTheme), FDispatcher(aDispatcher), FCollector(aCollector), FAssistant(aAssistant),
      FListeDesPostesActuelle(aListeActuelle), FListeTousLesPostes(aTousLesPostes), FCommandLine(aCommandLine),
      FListeDesPostes(std::make_unique<TListePostes>())
{
    setObjectName(QStringLiteral("FormPostesVieScolaire"));
    resize(922, 780);
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 16, 16, 8);
    FDescription = new zk::THtPanel(principal);
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    contenu->addWidget(FDescription);
    auto *rangee = new QHBoxLayout;
    rangee->setSpacing(0);
    contenu->addLayout(rangee);
    auto *tableau = new QHBoxLayout;
    tableau->setSpacing(5);
    // Three is also assumed by colonnePoste, whose highest result is 2; change both together.
    for (int c = 0; c < 3; ++c) {
        auto *l = new QListWidget(principal);
        l->setObjectName(QStringLiteral("lstColonne%1").arg(c + 1));
        l->setSpacing(1);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setFocusPolicy(Qt::StrongFocus);
        // Without a theme the lists keep Qt's default selection colours.
        if (aTheme) {
            QPalette p = l->palette();
            p.setColor(QPalette::Highlight, zk::versQColor(aTheme->couleurAssistantDeDemarrageFondLigneSelectionnee()));
            p.setColor(QPalette::HighlightedText,
                       zk::versQColor(aTheme->couleurAssistantDeDemarrageFonteLigneSelectionnee()));
            l->setPalette(p);
        }
        // The column is captured so that surSelection knows which one to keep and which ones to
        // clear.
        connect(l, &QListWidget::itemSelectionChanged, this, [this, l] { surSelection(l); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this] {
            // A double click obeys the same condition as the button, so it does nothing while no
            // post is selected.
            if (bouton(QStringLiteral("btnModifier"))->isEnabled())
                executeAvecGarde(__func__, [this] { modifier(); });
        });
        FColonnes[c] = l;
        tableau->addWidget(l, 1);
    }
    contenu->addLayout(tableau, 1);
    FNombre = new QLabel(principal);
    FNombre->setObjectName(QStringLiteral("lblNombre"));
    FNombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contenu->addWidget(FNombre);

    // The buttons: a row of flat icon buttons, the last two at the right end.
    for (const TBouton &b : BOUTONS) {
        QToolButton *bt = creeBoutonPlat(principal, b.nom, b.icone, b.caption, b.hint);
        // The stretch takes the free width of the row, which pushes this button and the one after
        // it to the right end.
        if (bt->objectName() == QStringLiteral("btnCopierDansPP"))
            rangee->addStretch(1);
        else if (b.ecartAvant > 0 && rangee->count() > 0)
            rangee->addSpacing(b.ecartAvant);
        rangee->addWidget(bt);
    }
    // Looks the buttons up by name, so it can only run once the loop above has created them.
    construitBoutons();

    // Must come before the first miseAJourKanbans, since adapterGUI reaches the validation button
    // through FHelper.
    FHelper = new zk::TFormHelper(this, aListeActuelle ? titreFenetre(72, aCommandLine) : titreFenetre(9, aCommandLine),
                                  renvoieURLPageAide(QStringLiteral("02_09_creer_postes_vie_scolaire.php")));
    FHelper->widthValider = 125;
    FHelper->widthAnnuler = 125;
    FHelper->afficherBoutonDebug = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->configurerAffichage();
    M = zk::retaille(this, aAfficherMessageMiseEchelle);

    // The explanation.
    QStringList html;
    // Only the introduction differs between the two wizards; the paragraphs after it are common,
    // apart from one line break.
    if (!aListeActuelle) {
        html << QStringLiteral("L'étape n°5 de l'Assistant de démarrage vous permet de créer votre liste de postes "
                               "\"Vie Scolaire\". Ces postes seront ceux<br> sur lesquels vous positionnerez vos AED "
                               "dans vos plannings hebdomadaires et votre semainier de travail.");
    } else {
        html << QStringLiteral("L'étape n°5 de l'assistant de création d'une nouvelle année scolaire vous permet de "
                               "créer votre liste de postes \"Vie Scolaire\".<br>")
             << QStringLiteral("Ces postes seront ceux sur lesquels vous positionnerez vos AED dans vos plannings "
                               "hebdomadaires et votre semainier<br> de travail.")
             << QStringLiteral("Par défaut, pour gagner du temps, la liste des postes de l'année scolaire "
                               "actuellement active est pré-remplie.");
    }
    html << QStringLiteral("<br><br>")
         << QStringLiteral("Les intitulés de ces postes peuvent être choisis librement. Une liste des postes habituels "
                           "est proposée pour ajouter<br>vos premiers postes si vous ne voulez pas partir de zéro.");
    if (!aListeActuelle)
        html << QStringLiteral("<br>");
    html << QStringLiteral("Le nombre de postes que l'on peut créer par année scolaire est limité à %1.")
                .arg(TListePostes::nombreMaximumPostes())
         << QStringLiteral("<br><br>")
         << zk::THtPanelBuilder::ALERTE(
                QStringLiteral("Vous pouvez très bien ne créer aucun poste maintenant ou juste quelques-uns. Vous "
                               "pourrez plus tard modifier entièrement votre liste si nécessaire dans le \"Tableau de "
                               "bord des postes Vie Scolaire\"."),
                zk::TAlertes::taPrimary);
    zk::THtPanelParametres parametres = parametresPanneauExplication();
    parametres.A = false;
    parametres.IMG = false;
    parametres.hintDefault = false;
    parametres.AVERTISSEMENT = false;
    parametres.INFORMATION = false;
    parametres.alertePrimary = true;
    zk::THtPanelBuilder::injecte(*FDescription, parametres, html);

    // The starting list: the wizard's when step 5 was validated, else the current year's.
    if (FAssistant.etape5Validee() && FAssistant.listeDesPostes())
        FListeDesPostes = std::make_unique<TListePostes>(*FAssistant.listeDesPostes(), false, zk::TColor{0});
    else if (FListeDesPostesActuelle)
        FListeDesPostes = std::make_unique<TListePostes>(*FListeDesPostesActuelle, false, zk::TColor{0});
    // Needed even for an empty list: it also sets the count's text and the initial state of the
    // buttons.
    miseAJourKanbans();
    // Comes after the HTML has been injected, so the scale applies to the panel's final content.
    zk::adapteEchelleHtPanel(M, *FDescription);
}

// Defaulted here, where ListePostes.h is included: a unique_ptr needs the complete type to delete
// its object.
TFormPostesVieScolaire::~TFormPostesVieScolaire() = default;

// Searches the form's descendants by object name and gives null for an unknown one. Callers use
// the result untested, so the names they pass must be those of BOUTONS.
QToolButton *TFormPostesVieScolaire::bouton(const QString &aNom) const
{
    return findChild<QToolButton *>(aNom);
}

// Attaches each button's action. Call it once only: a second call would connect the buttons again
// and run each action twice per click. The lambdas capture the form and dereference
// FListeDesPostes at the time of the click, which is why the constructor may still replace the
// list afterwards.
void TFormPostesVieScolaire::construitBoutons()
{
    // The list of all years is offered only when there is a current year, that is in the
    // new-school-year wizard.
    bouton(QStringLiteral("btnListePostesToutesLesAnnees"))->setVisible(FListeDesPostesActuelle != nullptr);
    // Every click goes through executeAvecGarde; the action is moved into the connected lambda,
    // which keeps it alive as long as the connection.
    const auto relie = [this](const char *aNom, std::function<void()> aAction) {
        connect(bouton(QString::fromLatin1(aNom)), &QToolButton::clicked, this,
                [aAction = std::move(aAction)] { executeAvecGarde(__func__, aAction); });
    };
    relie("btnListePostesToutesLesAnnees", [this] { copieListeTousLesPostesDansPressePapiers(FListeTousLesPostes); });
    relie("btnAjouter", [this] { ajouter(); });
    // This action and the next two receive the form's list itself, together with a callback that
    // rebuilds the columns, so they need to know nothing of the widgets.
    relie("btnAjouterListePostesHabituels", [this] {
        ajoutePostesHabituels(this, FDispatcher, FCollector, *FListeDesPostes, [this] { callBackTraitementCommun(); });
    });
    relie("btnCollerDepuisPP", [this] {
        ajoutePostesDepuisPressePapiers(this, FDispatcher, FCollector, *FListeDesPostes,
                                        [this] { callBackTraitementCommun(); });
    });
    relie("btnCharger", [this] {
        ajoutePostesDepuisFichier(this, FDispatcher, FCollector, *FListeDesPostes,
                                  [this] { callBackTraitementCommun(); });
    });
    relie("btnModifier", [this] { modifier(); });
    relie("btnSupprimer", [this] { supprimer(); });
    relie("btnViderLaListe", [this] { viderLaListe(); });
    relie("btnCopierDansPP", [this] { copieListePostesDansPressePapiers(FCollector, *FListeDesPostes); });
    relie("btnSauver", [this] {
        sauveListePostesDansFichier(this, FCollector, *FListeDesPostes, TOuvrirDossier::non, TMessageSauvegarde::avec);
    });
}

// Rebuilds everything from the list instead of patching single items, because one addition or
// rename can shift the position, column and colour of all the posts after it. With 20 sorted posts
// the columns receive 9, 9 and 2. It ends with no selection, so a caller that still needs a post
// must have kept its id.
void TFormPostesVieScolaire::miseAJourKanbans()
{
    for (QListWidget *c : FColonnes) {
        // Clearing a column that has a selection would otherwise call surSelection, and so
        // adapterGUI, in the middle of the rebuild.
        const QSignalBlocker bloque(c);
        c->clear();
    }
    // Must precede the loop: both the colour and the column are computed from the sorted index.
    FListeDesPostes->trier();
    const auto &palette = PALETTE_POSTES();
    for (int i = 0; i < FListeDesPostes->effectif(); ++i) {
        TPosteVieScolaire *p = FListeDesPostes->renvoieObjet(i);
        // Colours follow the sorted order; a 26th entry wraps around the palette.
        p->setCouleur(palette.renvoieCouleur(i % palette.renvoieNombreCouleurs()));
        QListWidget *colonne = FColonnes[colonnePoste(i)];
        const QSignalBlocker bloque(colonne);
        auto *item = new QListWidgetItem(p->intitule(), colonne);
        // The link back to the post, read by posteSelectionne; an id stays valid when sorting
        // moves the post, an index would not.
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(p->id()));
        item->setSizeHint(QSize(0, 36));
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(zk::versQColor(p->couleur()));
        // Derived from the background, so the title stays legible whatever the palette colour.
        item->setForeground(zk::versQColor(renvoieCouleurFonteContrastee(p->couleur())));
    }
    FNombre->setText(texteNombrePostes(FListeDesPostes->effectif()));
    // Also calls adapterGUI, so each rebuild leaves the buttons matching the new content.
    effaceSelection();
}

// The single refresh point given to the three bulk additions.
void TFormPostesVieScolaire::callBackTraitementCommun()
{
    miseAJourKanbans();
}

// Takes the first column with a selection; surSelection keeps the other two empty, so the order of
// the search does not matter. Returns null when nothing is selected. Callers that open a box keep
// the id and search again afterwards instead of relying on this pointer.
TPosteVieScolaire *TFormPostesVieScolaire::posteSelectionne()
{
    for (QListWidget *c : FColonnes)
        if (const auto items = c->selectedItems(); !items.isEmpty())
            return FListeDesPostes->objetParId(items.constFirst()->data(Qt::UserRole).value<qint64>());
    return nullptr;
}

// When the column has just lost its selection, the others are left alone and only the buttons are
// updated.
void TFormPostesVieScolaire::surSelection(QListWidget *aColonne)
{
    // One selection over the three columns.
    if (!aColonne->selectedItems().isEmpty())
        for (QListWidget *c : FColonnes)
            if (c != aColonne) {
                // Keeps the clearing from re-entering this slot for the other column and running
                // adapterGUI a second time.
                const QSignalBlocker bloque(c);
                c->clearSelection();
            }
    adapterGUI();
}

void TFormPostesVieScolaire::effaceSelection()
{
    for (QListWidget *c : FColonnes) {
        const QSignalBlocker bloque(c);
        c->clearSelection();
        // Qt tracks the current item apart from the selection, so clearing the selection alone
        // would leave it in place.
        c->setCurrentItem(nullptr);
    }
    adapterGUI();
}

// Derives the state of the buttons from the selection and the list, so it must run after either
// changes. Renaming and deleting need a selected post; emptying, copying and saving need at least
// one post in the list.
void TFormPostesVieScolaire::adapterGUI()
{
    const bool selection = posteSelectionne() != nullptr;
    const bool nonVide = FListeDesPostes->effectif() > 0;
    bouton(QStringLiteral("btnModifier"))->setEnabled(selection);
    bouton(QStringLiteral("btnSupprimer"))->setEnabled(selection);
    bouton(QStringLiteral("btnViderLaListe"))->setEnabled(nonVide);
    bouton(QStringLiteral("btnCopierDansPP"))->setEnabled(nonVide);
    bouton(QStringLiteral("btnSauver"))->setEnabled(nonVide);
    // Does not depend on the content: an empty list may be validated, as the explanation tells the
    // user.
    FHelper->boutonValider()->setEnabled(true);
}

void TFormPostesVieScolaire::ajouter()
{
    // Tested before the box opens, so nobody types a title that could not be added.
    if (FListeDesPostes->pleine()) {
        zk::afficheInformation(TListePostes::messageInformationListePleine());
        return;
    }
    // Titles already in the list are handed to the box as forbidden values, to keep duplicates
    // out.
    const QStringList interdits = FListeDesPostes->renvoieListeIntitules(true);
    QString intitule;
    if (!zk::saisirUneDonnee(intitule, this, titreFenetre(92, FCommandLine), QStringLiteral("Intitulé du poste"),
                             LONGUEUR, QStringLiteral("%1 caractères maximum").arg(LONGUEUR), &interdits, QString(),
                             QString(), false))
        return;
    const TPosteVieScolaire *ajoute = FListeDesPostes->ajoutePoste(intitule.trimmed());
    // Kept before the rebuild, which reorders the list; the post is then found again by id.
    const qint64 id = ajoute->id();
    miseAJourKanbans();
    // Announced after the rebuild, so the post passed on already carries the colour of its sorted
    // position.
    if (const TPosteVieScolaire *p = FListeDesPostes->objetParId(id))
        FDispatcher.ajouterPoste(*p);
}

// Renames the selected post in place, its id unchanged. Does nothing without a selection.
void TFormPostesVieScolaire::modifier()
{
    TPosteVieScolaire *p = posteSelectionne();
    if (!p)
        return;
    const qint64 id = p->id();
    QStringList interdits = FListeDesPostes->renvoieListeIntitules(true);
    // The post's own title must not count as a duplicate, or the box would refuse the value it is
    // opened with.
    interdits.removeAll(p->intitule());
    QString intitule;
    const bool ok = zk::saisirUneDonnee(
        intitule, this, titreFenetre(93, FCommandLine), QStringLiteral("Intitulé du poste"), LONGUEUR,
        QStringLiteral("%1 caractères maximum").arg(LONGUEUR), &interdits, QString(), p->intitule(), false);
    // The list may have changed behind the box: look the post up again.
    p = FListeDesPostes->objetParId(id);
    // A cancelled box, or a post that has disappeared meanwhile, leaves the list as it is.
    if (ok && p) {
        p->setIntitule(intitule.trimmed());
        FDispatcher.modifierPoste(*p);
        miseAJourKanbans();
    }
    // Reached after a cancelled box too: the selection is dropped in every case once the box has
    // been opened.
    effaceSelection();
}

void TFormPostesVieScolaire::supprimer()
{
    const TPosteVieScolaire *p = posteSelectionne();
    if (!p)
        return;
    // Read before the confirmation box, after which the pointer is replaced by a fresh search.
    const qint64 id = p->id();
    if (zk::demandeConfirmation(QStringLiteral("Supprimer le poste \"%1\"\u00A0?").arg(p->intitule()))) {
        p = FListeDesPostes->objetParId(id);
        if (p) {
            // Built while the post still exists: the dispatcher is told after the deletion, with
            // only the id and this text to go by.
            const QString description = renvoieDescriptionPoste(p);
            FListeDesPostes->supprimeObjetParId(id);
            FDispatcher.supprimerPoste(id, description, true);
        }
        // Done even when the post was no longer found, so the columns show the list's real
        // content.
        miseAJourKanbans();
    }
    effaceSelection();
}

// Its button is disabled while the list is empty, so a click never asks to confirm the deletion of
// nothing.
void TFormPostesVieScolaire::viderLaListe()
{
    if (!zk::demandeConfirmation(QStringLiteral("Supprimer tous les postes \"Vie Scolaire\" de la liste\u00A0?")))
        return;
    FCollector.actionSupprimerListePostes();
    FListeDesPostes->vider();
    miseAJourKanbans();
}

// Runs the step modally and returns true when it was validated. On any other outcome the list is
// not passed to the wizard state, and the edited list disappears with the form.
bool afficheEcran09CreerPostesVieScolaire(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                                          TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                                          const TListePostes *aListeActuelle, const QStringList *aTousLesPostes,
                                          const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle)
{
    TFormPostesVieScolaire form(aOwner, aTheme, aDispatcher, aCollector, aAssistant, aListeActuelle, aTousLesPostes,
                                aCommandLine, aAfficherMessageMiseEchelle);
    aCollector.actionOuvrirEcran09CreerPostesVieScolaire();
    if (form.exec() != QDialog::Accepted)
        return false;
    // Handed over while the form, which owns the list, is still alive; the form is destroyed on
    // return.
    aAssistant.fixeListePostesVieScolaire(form.listeDesPostes());
    return true;
}

} // namespace thrx
