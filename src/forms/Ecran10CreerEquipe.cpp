/*
 * Builds and runs the dialog in which a wizard step composes the team of AED, and holds the free
 * functions that turn a team into cell text, sort order and summary lines. The form edits its own
 * TEquipe, and the wizard receives that team through fixeEquipe once the dialog is accepted.
 * Actions change the team or the selected ID first, then call miseAJourGrille, which recolours,
 * sorts and refills the table and ends in adapterGUI. The selection is kept as an ID, not as a row
 * or pointer, so it survives a rebuild. Confirmed changes may also be reported to the dispatcher
 * or collector at once, before the dialog is validated.
 */
#include "src/forms/Ecran10CreerEquipe.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/calculs/TriAssistant.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/TablesDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

namespace {

// Headings by column index. The order must follow TColonneEquipe, because indexes are cast
// straight to that enum when cells are filled and headings clicked, and the table takes its column
// count from nombre_. A new column needs an entry here, an enum value and its cases in the
// functions below.
const char *const ENTETES[] = {"ID",
                               "#",
                               "Nom et prénom",
                               "Sexe",
                               "Quotité",
                               "Horaire hebdomadaire",
                               "Heures au contrat",
                               "Début de contrat",
                               "Fin de contrat",
                               "Semaines travaillées",
                               "Expérience",
                               "En CDI",
                               "En formation",
                               "Prise en compte du \"Crédit formation\""};

// One toolbar button. nom is also the key by which the constructor and adapterGUI find the button
// again through bouton().
struct TBouton
{
    const char *nom;
    const char *icone;
    const char *caption; // only when the theme has no icon
    const char *hint;
};
// Buttons appear in this order, left to right. Renaming one here means renaming it in the relie
// calls and in adapterGUI as well: findChild returns null for an unknown name, and adapterGUI uses
// the result without testing it.
const TBouton BOUTONS[] = {
    {"btnPlusieursAED", "list-add-user", "Plusieurs AED", "Ajouter rapidement plusieurs AED"},
    {"btnAjouter", "list-add", "Ajouter", "Ajouter un AED"},
    {"btnSupprimer", "list-remove", "Supprimer", "Supprimer l'AED sélectionné"},
    {"btnModifier", "document-edit", "Modifier", "Modifier les informations de l'AED sélectionné"},
    {"btnDupliquer", "edit-copy", "Dupliquer", "Créer un nouvel AED avec les mêmes paramètres que l'AED sélectionné"},
    {"btnMajuscules", "format-text-uppercase", "Majuscules",
     "Transformer en majuscules tous les noms des AED de l'équipe (confirmation demandée)"},
    {"btnViderListe", "edit-clear-all", "Vider", "Vider la liste (confirmation demandée)"},
    {"btnSimulateur", "accessories-calculator", "Simulateur",
     "Afficher le simulateur de service hebdomadaire théorique"},
};

QString texteLimite()
{
    return QStringLiteral("Le nombre d'AED dans l'équipe est limité à %1 par année scolaire. Impossible d'en ajouter à "
                          "la liste existante.")
        .arg(NOMBRE_MAXIMUM_AED);
}

} // namespace

// Works in two passes: first the columns that depend on the AED alone, then, if there is a current
// contract, those read from it. An AED without a contract therefore still shows name, sex,
// experience and CDI, with the contract columns blank.
QString texteCelluleEquipe(const TSurveillant &aAED, TColonneEquipe aColonne, const TParametresMetier &aParametres)
{
    const TContrat *c = aAED.contratActuel();
    const auto x = [](bool b) { return b ? QStringLiteral("x") : QString(); };
    switch (aColonne) {
    case TColonneEquipe::id:
        return QString::number(aAED.id());
    // The number is a position in the sorted grid, unknown here, so miseAJourGrille writes it
    // itself.
    case TColonneEquipe::numero:
        return {};
    case TColonneEquipe::nom:
        // The two-argument form of arg replaces both markers in one pass, so a name that happens
        // to contain "%2" is not substituted again. The leading space keeps this left-aligned text
        // off the cell's edge.
        return QStringLiteral(" %1 %2").arg(aAED.nom(), aAED.prenom());
    case TColonneEquipe::sexe:
        return aAED.femme() ? QStringLiteral("F") : QStringLiteral("H");
    case TColonneEquipe::experience:
        // 0 gives "-", 1 gives "1 an" and 3 gives "3 ans".
        return aAED.anneesExperience() == 0   ? QStringLiteral("-")
               : aAED.anneesExperience() == 1 ? QStringLiteral("1 an")
                                              : QStringLiteral("%1 ans").arg(aAED.anneesExperience());
    case TColonneEquipe::cdi:
        return x(aAED.cdi());
    default:
        break;
    }
    // Everything after this test dereferences c.
    if (!c)
        return {};
    switch (aColonne) {
    case TColonneEquipe::quotite:
        return QString::number(c->quotite());
    case TColonneEquipe::horaire: {
        const QString h = zk::formateMinutes(
            TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aAED, aParametres), false);
        // The calculated time is shown in both cases; the suffix marks a contract whose weekly
        // time is not set automatically.
        return c->horaireHebdomadaireAutomatique() ? h : QStringLiteral("%1 (imposé)").arg(h);
    }
    case TColonneEquipe::heures:
        return QString::number(c->nombreHeures());
    case TColonneEquipe::debut:
        return c->dateDebut().toString(QStringLiteral("dd/MM/yyyy"));
    case TColonneEquipe::fin:
        return c->dateFin().toString(QStringLiteral("dd/MM/yyyy"));
    case TColonneEquipe::semaines:
        return QString::number(c->nombreSemainesTravaillees());
    case TColonneEquipe::formation:
        return x(c->enFormation());
    case TColonneEquipe::credit:
        // The training credit means nothing outside training, so the cell stays blank instead of
        // showing the "sur justificatif" text.
        if (!c->enFormation())
            return {};
        return c->prendreEnCompteCreditFormation() ? QStringLiteral("La totalité dès le début de l'année")
                                                   : QStringLiteral("Au fur et à mesure sur justificatif");
    default:
        return {};
    }
}

// Lists the refused columns, so a column added to the enum is sortable by default. It then also
// needs a case in compareColonneEquipe, or clicking its heading will leave the rows in team order.
bool colonneEquipeTriable(TColonneEquipe aColonne)
{
    switch (aColonne) {
    case TColonneEquipe::id:
    case TColonneEquipe::debut:
    case TColonneEquipe::fin:
    case TColonneEquipe::credit:
        return false;
    default:
        return true;
    }
}

// Three-way comparison on the underlying values: negative, zero or positive. Sorting on cell text
// would go wrong for numbers, since "10" comes before "9" as a string. Columns without a case
// return 0, "#" among them, which lets the stable sort in miseAJourGrille bring back the team's
// own order.
int compareColonneEquipe(const TSurveillant &a, const TSurveillant &b, TColonneEquipe aColonne,
                         const TParametresMetier &aParametres)
{
    const TContrat *ca = a.contratActuel();
    const TContrat *cb = b.contratActuel();
    // Yields -1, 0 or 1 without subtracting the operands, so it cannot overflow. For 36 and 39
    // weeks it computes 0 - 1 = -1.
    const auto entiers = [](int x, int y) { return (x > y) - (x < y); };
    switch (aColonne) {
    case TColonneEquipe::nom:
        return TTriAssistant::compareNomPrenom(a, b, false);
    case TColonneEquipe::sexe:
        return TTriAssistant::compareSexe(a, b);
    case TColonneEquipe::quotite:
        return TTriAssistant::compareQuotites(a, b);
    case TColonneEquipe::horaire:
        return TTriAssistant::compareHoraireHebdomadaire(a, b, aParametres);
    case TColonneEquipe::heures:
        return TTriAssistant::compareHeuresDeContrat(a, b);
    case TColonneEquipe::semaines:
        // An AED without a contract counts as 0 weeks and so comes ahead of those with weeks
        // worked in ascending order.
        return entiers(ca ? ca->nombreSemainesTravaillees() : 0, cb ? cb->nombreSemainesTravaillees() : 0);
    case TColonneEquipe::experience:
        return TTriAssistant::compareAnneesExperience(a, b);
    case TColonneEquipe::cdi:
        return TTriAssistant::compareEnCDI(a, b);
    case TColonneEquipe::formation:
        return TTriAssistant::compareEnFormation(a, b);
    default:
        return 0;
    }
}

// Returns an empty string for an empty team, which blanks the label instead of showing "0 AED".
QString texteBilanEquipe(const TEquipe &aEquipe)
{
    if (aEquipe.effectif() == 0)
        return {};
    return QStringLiteral("%1 AED pour %2 ETP").arg(aEquipe.effectif()).arg(aEquipe.ETP_formate());
}

// Men are counted as the remainder, in line with the "Sexe" column where anyone not marked as a
// woman is "H". Each half has its own wording for none, one and several: a team of 4 with 1 woman
// reads "1 femme pour ... ETP et 3 hommes pour ... ETP".
QString texteCompositionEquipe(const TEquipe &aEquipe)
{
    if (aEquipe.effectif() == 0)
        return {};
    const int femmes = aEquipe.renvoieNombreFemmes();
    const int hommes = aEquipe.effectif() - femmes;
    const QString f = femmes == 0 ? QStringLiteral("Aucune femme")
                      : femmes == 1
                          ? QStringLiteral("1 femme pour %1 ETP").arg(aEquipe.ETPFemmes_formate())
                          : QStringLiteral("%1 femmes pour %2 ETP").arg(femmes).arg(aEquipe.ETPFemmes_formate());
    // Lower case, unlike "Aucune femme", because this half comes after "et" in the sentence.
    const QString h = hommes == 0 ? QStringLiteral("aucun homme")
                      : hommes == 1
                          ? QStringLiteral("1 homme pour %1 ETP").arg(aEquipe.ETPHommes_formate())
                          : QStringLiteral("%1 hommes pour %2 ETP").arg(hommes).arg(aEquipe.ETPHommes_formate());
    return QStringLiteral("%1 et %2").arg(f, h);
}

// The order of the steps matters. Widgets, FHelper and FEquipe must exist before the final
// miseAJourGrille, which uses them all through adapterGUI, and ouvreSimulateur must be set by then
// because its presence decides whether the simulator button is visible.
TFormEquipe::TFormEquipe(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                         TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                         bool aModeNouvelleAnneeScolaire, TInfosReserve *aInformationsReserve,
                         const TCommandLine *aCommandLine)
    : QDialog(aOwner), FTheme(aTheme), FDispatcher(aDispatcher), FCollector(aCollector), FAssistant(aAssistant),
      FInformationsReserve(aInformationsReserve), FCommandLine(aCommandLine)
{
    setObjectName(QStringLiteral("FormEquipe"));
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 16, 16, 8);
    FDescription = new zk::THtPanel(principal);
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    contenu->addWidget(FDescription);

    auto *rangee = new QHBoxLayout;
    contenu->addLayout(rangee);
    for (const TBouton &b : BOUTONS) {
        QToolButton *bt = creeBoutonPlat(principal, b.nom, b.icone, b.caption, b.hint);
        rangee->addWidget(bt);
    }
    rangee->addStretch(1);
    auto *bilans = new QVBoxLayout;
    FBilan = new QLabel(principal);
    FBilan->setObjectName(QStringLiteral("lblBilan"));
    FBilan->setAlignment(Qt::AlignRight);
    FComposition = new QLabel(principal);
    FComposition->setObjectName(QStringLiteral("lblCompositionEquipe"));
    FComposition->setAlignment(Qt::AlignRight);
    bilans->addWidget(FBilan);
    bilans->addWidget(FComposition);
    rangee->addLayout(bilans);

    FGrille = new QTableWidget(0, static_cast<int>(TColonneEquipe::nombre_), principal);
    FGrille->setObjectName(QStringLiteral("grilleEquipe"));
    QStringList entetes;
    for (const char *e : ENTETES)
        entetes << QString::fromUtf8(e);
    FGrille->setHorizontalHeaderLabels(entetes);
    // Hidden but still filled: the selection handler and selectionne read the AED's ID from the
    // text of column 0, so the id column has to stay first.
    FGrille->setColumnHidden(0, true);
    FGrille->verticalHeader()->setVisible(false);
    FGrille->verticalHeader()->setDefaultSectionSize(30);
    FGrille->horizontalHeader()->setFixedHeight(26);
    FGrille->horizontalHeader()->setSortIndicatorShown(true);
    FGrille->horizontalHeader()->setSectionsClickable(true);
    FGrille->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrille->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contenu->addWidget(FGrille, 1);

    const QString debut = aModeNouvelleAnneeScolaire
                              ? QStringLiteral("L'étape n°6 de l'assistant de création d'une nouvelle année scolaire "
                                               "vous permet de créer votre équipe d'AED.")
                              : QStringLiteral("L'étape n°6 de l'Assistant de démarrage vous permet de créer votre "
                                               "équipe d'AED.");
    zk::THtPanelParametres parametres = parametresPanneauExplication();
    parametres.alertePrimary = true;
    zk::THtPanelBuilder::injecte(
        *FDescription, parametres,
        QStringList{debut,
                    QStringLiteral(" Vous n'êtes pas obligé de saisir dès maintenant dans le détail la totalité des "
                                   "informations concernant les AED."),
                    QStringLiteral("<br>"),
                    QStringLiteral("La grille peut être triée en cliquant sur l'intitulé de quasiment toutes les "
                                   "colonnes."),
                    QStringLiteral("<br><br>"),
                    zk::THtPanelBuilder::ALERTE(
                        QStringLiteral("Le nombre d'AED dans l'équipe est limité à %1 par année scolaire. Il faut en "
                                       "créer au moins un ici pour pouvoir passer à la suite. Vous pourrez "
                                       "modifier/compléter votre équipe plus tard depuis le \"Tableau de bord des "
                                       "AED\".")
                            .arg(NOMBRE_MAXIMUM_AED),
                        zk::TAlertes::taPrimary)});

    resize(1400, 760);
    FHelper = new zk::TFormHelper(
        this, aModeNouvelleAnneeScolaire ? titreFenetre(73, aCommandLine) : titreFenetre(10, aCommandLine),
        renvoieURLPageAide(QStringLiteral("02_13_creer_equipe_vie_scolaire.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->configurerAffichage();

    // Works on a copy of the wizard's team, so cancelling leaves that team as it was. Unless step
    // 6 has already been validated and a team exists, the form starts empty.
    FEquipe = FAssistant.etape6Validee() && FAssistant.equipe() ? std::make_unique<TEquipe>(*FAssistant.equipe())
                                                                : std::make_unique<TEquipe>();
    FEquipe->trier(false);

    // Ties a button, found by name, to a member function. aAction is captured by value because the
    // connection outlives this call, and passing this as context ends the connection with the
    // form.
    const auto relie = [this](const char *aNom, void (TFormEquipe::*aAction)()) {
        connect(bouton(QString::fromLatin1(aNom)), &QToolButton::clicked, this,
                [this, aAction] { executeAvecGarde(__func__, [this, aAction] { (this->*aAction)(); }); });
    };
    relie("btnPlusieursAED", &TFormEquipe::plusieursAED);
    relie("btnAjouter", &TFormEquipe::ajouter);
    relie("btnSupprimer", &TFormEquipe::supprimer);
    relie("btnModifier", &TFormEquipe::modifier);
    relie("btnDupliquer", &TFormEquipe::dupliquer);
    relie("btnMajuscules", &TFormEquipe::majuscules);
    relie("btnViderListe", &TFormEquipe::vider);
    relie("btnSimulateur", &TFormEquipe::simulateur);
    // The one place where a selection in the grid becomes an ID; -1 means none. Selections made by
    // code through selectRow come through here too, so selectionne need not set the ID itself.
    connect(FGrille, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto lignes = FGrille->selectionModel()->selectedRows();
        FIDSurveillantSelectionne =
            lignes.isEmpty() ? -1 : FGrille->item(lignes.constFirst().row(), 0)->text().toLongLong();
        adapterGUI();
    });
    connect(FGrille, &QTableWidget::cellDoubleClicked, this, [this] {
        // The double-click follows the button's state, so both routes to modifier obey the same
        // condition.
        if (bouton(QStringLiteral("btnModifier"))->isEnabled())
            executeAvecGarde(__func__, [this] { modifier(); });
    });
    connect(FGrille->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int aColonne) {
        const auto colonne = static_cast<TColonneEquipe>(aColonne);
        if (!colonneEquipeTriable(colonne))
            return;
        // A second click on the current column reverses it, and a different column starts
        // ascending. With "Nom" ascending, clicking "Nom" gives descending, clicking it again
        // gives ascending, and clicking "Sexe" gives "Sexe" ascending.
        trieSur(colonne,
                colonne == FColonneDeTri && FOrdre == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // The parameters arrive in the reverse of the order screen 38 expects: hours first here,
    // quotité first there. Four of them are int, so a swap would compile without warning.
    ouvreSimulateur = [this](int aHeures, int aChoixCredit, bool aFormation, int aSemaines, int aQuotite) {
        afficheEcran38SimulateurHoraireHebdomadaireTheorique(this, FTheme, FCollector, *FAssistant.parametresMetier(),
                                                             aQuotite, aSemaines, aFormation, aChoixCredit, aHeures,
                                                             FCommandLine);
    };
    miseAJourGrille();
}

// Defined here, where Equipe.h is included, because destroying FEquipe needs the complete TEquipe
// type.
TFormEquipe::~TFormEquipe() = default;

QToolButton *TFormEquipe::bouton(const QString &aNom) const
{
    return findChild<QToolButton *>(aNom);
}

// Looks the AED up by ID at each call, so no pointer is kept between actions. Returns null when
// nothing is selected, and callers must test for it.
TSurveillant *TFormEquipe::surveillantSelectionne()
{
    return FIDSurveillantSelectionne < 0 ? nullptr : FEquipe->objetParId(FIDSurveillantSelectionne);
}

// Searches the hidden ID column, since the row of an AED changes with the sort. An ID that is not
// in the grid leaves the selection untouched.
void TFormEquipe::selectionne(qint64 aId)
{
    for (int r = 0; r < FGrille->rowCount(); ++r)
        if (FGrille->item(r, 0)->text().toLongLong() == aId) {
            FGrille->selectRow(r);
            return;
        }
}

void TFormEquipe::trieSur(TColonneEquipe aColonne, Qt::SortOrder aOrdre)
{
    FColonneDeTri = aColonne;
    FOrdre = aOrdre;
    miseAJourGrille();
}

// Rebuilds the whole table from FEquipe and must be called after any change to the team or the
// sort. To have a given AED selected afterwards, set FIDSurveillantSelectionne before the call;
// set it to -1 for no selection.
void TFormEquipe::miseAJourGrille()
{
    const TParametresMetier &parametres = *FAssistant.parametresMetier();
    // Colours follow the alphabetical order, whatever colours the AED had.
    const auto &palette = PALETTE_AED();
    const zk::TListeIdentifiants tries = FEquipe->renvoieListeTriee(FEquipe->renvoieListeIdentifiants(), false);
    // The modulo reuses colours once the palette runs out: with 10 colours, the AED at index 10
    // gets colour 0 again. Adding or removing someone can therefore shift the colours of those who
    // follow in the alphabet.
    for (int i = 0; i < tries.size(); ++i)
        FEquipe->objetParId(tries[i])->setCouleur(palette.renvoieCouleur(i % palette.renvoieNombreCouleurs()));

    std::vector<TSurveillant *> ordre;
    for (TSurveillant *s : FEquipe->elements())
        ordre.push_back(s);
    // Sorts pointers, so the team's own order is unchanged. Descending tests c > 0 rather than
    // negating the ascending test: equal elements must compare false both ways for a valid
    // ordering, and ties keep the team order in either direction.
    std::stable_sort(ordre.begin(), ordre.end(), [&](const TSurveillant *a, const TSurveillant *b) {
        const int c = compareColonneEquipe(*a, *b, FColonneDeTri, parametres);
        return FOrdre == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    const qint64 selection = FIDSurveillantSelectionne;
    {
        // Without this, clearing the table could run the selection handler halfway through the
        // refill, overwriting the ID or reading cells not yet created. The block ends before the
        // row is selected again, because that step needs the signal.
        const QSignalBlocker bloque(FGrille);
        FGrille->clearContents();
        FGrille->setRowCount(static_cast<int>(ordre.size()));
        for (int r = 0; r < static_cast<int>(ordre.size()); ++r) {
            const TSurveillant &s = *ordre[static_cast<std::size_t>(r)];
            const QColor fond = zk::versQColor(s.couleur());
            const QColor texte = zk::versQColor(renvoieCouleurFonteContrastee(s.couleur()));
            for (int c = 0; c < static_cast<int>(TColonneEquipe::nombre_); ++c) {
                const auto colonne = static_cast<TColonneEquipe>(c);
                auto *item = new QTableWidgetItem(colonne == TColonneEquipe::numero
                                                      ? QString::number(r + 1)
                                                      : texteCelluleEquipe(s, colonne, parametres));
                item->setBackground(fond);
                item->setForeground(texte);
                if (colonne != TColonneEquipe::nom && colonne != TColonneEquipe::credit)
                    item->setTextAlignment(Qt::AlignCenter);
                FGrille->setItem(r, c, item);
            }
        }
    }
    // Rows are sorted by hand rather than by QTableWidget, so the arrow has to be set to match.
    FGrille->horizontalHeader()->setSortIndicator(static_cast<int>(FColonneDeTri), FOrdre);
    FGrille->resizeColumnsToContents();
    // Has to come after resizeColumnsToContents, which sets the width afresh at each rebuild; the
    // 20 extra pixels therefore do not add up.
    FGrille->setColumnWidth(static_cast<int>(TColonneEquipe::nom),
                            FGrille->columnWidth(static_cast<int>(TColonneEquipe::nom)) + 20);
    // Cleared first so that the ID of an AED no longer in the team cannot linger. If the row is
    // found, selecting it fires the handler, which sets the ID again.
    FIDSurveillantSelectionne = -1;
    if (selection >= 0)
        selectionne(selection);
    // Needed even though the handler calls it too: with no row to select, no signal is sent, and
    // the buttons and totals would stay out of date.
    adapterGUI();
}

// Derives every state from the team and the selected ID, so it can be called at any time once the
// form is built. "Valider" needs at least one AED, as the explanation panel tells the user.
void TFormEquipe::adapterGUI()
{
    const bool selection = surveillantSelectionne() != nullptr;
    const bool nonVide = FEquipe->effectif() > 0;
    FHelper->boutonValider()->setEnabled(nonVide);
    bouton(QStringLiteral("btnViderListe"))->setEnabled(nonVide);
    for (const char *n : {"btnSupprimer", "btnModifier", "btnDupliquer"})
        bouton(QString::fromLatin1(n))->setEnabled(selection);
    bouton(QStringLiteral("btnMajuscules"))->setEnabled(FEquipe->enMajusculesPertinent());
    bouton(QStringLiteral("btnSimulateur"))->setVisible(static_cast<bool>(ouvreSimulateur));
    FBilan->setText(texteBilanEquipe(*FEquipe));
    FComposition->setText(texteCompositionEquipe(*FEquipe));
}

// Returns true when nobody can be added, after telling the user, so callers just return. The last
// free place can still be used: the refusal starts when the headcount equals NOMBRE_MAXIMUM_AED.
bool TFormEquipe::limiteAtteinte()
{
    if (FEquipe->effectif() < NOMBRE_MAXIMUM_AED)
        return false;
    zk::afficheInformation(texteLimite());
    return true;
}

void TFormEquipe::ajouter()
{
    if (limiteAtteinte())
        return;
    const QStringList noms = FEquipe->renvoieListeNomsEtPrenoms(true);
    const QStringList diminutifs = FEquipe->renvoieListeDiminutifs(true);
    auto aed = afficheEcran12CreerSurveillantAssistant(this, FTheme, FCollector, noms, diminutifs, FAssistant,
                                                       FInformationsReserve, FCommandLine);
    // A null result means the form gave no AED, and the team is left as it is.
    if (!aed)
        return;
    // The team takes over the object and aed is empty after the move, so the code goes on with the
    // returned pointer.
    TSurveillant *ajoute = FEquipe->ajoute(std::move(aed), true);
    FIDSurveillantSelectionne = ajoute->id();
    FDispatcher.ajouterAED(*ajoute);
    miseAJourGrille();
}

void TFormEquipe::modifier()
{
    TSurveillant *aed = surveillantSelectionne();
    if (!aed)
        return;
    // Taken before the form opens, because the form edits the AED in place and the dispatcher
    // needs the former name alongside the modified AED.
    const QString ancien = aed->nomPrenom();
    const QStringList noms = FEquipe->renvoieListeNomsEtPrenomsSauf(*aed, true);
    const QStringList diminutifs = FEquipe->renvoieListeDiminutifsSauf(*aed, true);
    if (afficheEcran12ModifierSurveillantAssistant(this, FTheme, FCollector, noms, diminutifs, FAssistant, *aed,
                                                   FInformationsReserve, FCommandLine)) {
        FDispatcher.modifierAED(*aed, ancien);
        miseAJourGrille();
    }
}

void TFormEquipe::dupliquer()
{
    if (limiteAtteinte())
        return;
    const TSurveillant *source = surveillantSelectionne();
    if (!source)
        return;
    // The clone joins the team under the same name as its source, so its name and short name are
    // made unique straight away, before the grid shows it. It then becomes the selected AED.
    TSurveillant *clone = FEquipe->ajouteClone(*source, false);
    FEquipe->rendreNomPrenomDiminutifUniques(*clone);
    FIDSurveillantSelectionne = clone->id();
    miseAJourGrille();
}

void TFormEquipe::plusieursAED()
{
    if (limiteAtteinte())
        return;
    // The form receives the team itself and fills it directly, so there is nothing to add here.
    // The selection is dropped because no single new AED stands out.
    if (afficheEcran17CreerPlusieursAED(this, FDispatcher, FCollector, FAssistant.anneeDebutAnneeScolaire(), FTheme,
                                        *FEquipe, *FAssistant.parametresMetier(), *FAssistant.calendrierScolaire(),
                                        true, FCommandLine)) {
        FIDSurveillantSelectionne = -1;
        miseAJourGrille();
    }
}

void TFormEquipe::supprimer()
{
    const TSurveillant *aed = surveillantSelectionne();
    if (!aed)
        return;
    const qint64 id = aed->id();
    if (!zk::demandeConfirmation(
            QStringLiteral("Supprimer l'AED \"%1 %2\" de votre équipe\u00A0?").arg(aed->nom(), aed->prenom())))
        return;
    // Looked up again by ID, so that the pointer obtained before the confirmation is not relied on
    // afterwards.
    aed = FEquipe->objetParId(id);
    if (!aed)
        return;
    // The description must be built before the removal, while the AED still exists; aed must not
    // be used after the next line.
    FDispatcher.supprimerAED(id, renvoieDescriptionAED(*aed, QString()));
    FEquipe->supprimeObjetParId(id);
    FIDSurveillantSelectionne = -1;
    miseAJourGrille();
}

void TFormEquipe::vider()
{
    if (!zk::demandeConfirmation(QStringLiteral("Supprimer tous les AED de votre équipe\u00A0?")))
        return;
    // Dropped along with the team, so that the rebuild does not look for an AED that is gone. The
    // collector gets a single action for the whole list rather than one per AED.
    FIDSurveillantSelectionne = -1;
    FEquipe->vider();
    FCollector.actionSupprimerListeAED();
    miseAJourGrille();
}

void TFormEquipe::majuscules()
{
    if (!zk::demandeConfirmation(
            QStringLiteral("Transformer en majuscules tous les noms des AED de votre équipe\u00A0?")))
        return;
    for (TSurveillant *s : FEquipe->elements())
        s->transformeNomEnMajuscules();
    // Rewrites the names on screen, and through adapterGUI checks again whether the upper-case
    // button still has a purpose.
    miseAJourGrille();
}

void TFormEquipe::simulateur()
{
    if (!ouvreSimulateur)
        return;
    // Works without a selection too: entreesSimulationAED is then given null along with the
    // business parameters. The credit flag becomes a choice number, 0 to deduct it and 1 not to.
    const TEntreesSimulation e = entreesSimulationAED(surveillantSelectionne(), *FAssistant.parametresMetier());
    ouvreSimulateur(e.heures, e.deduireCredit ? 0 : 1, e.formation, e.semaines, e.quotite);
}

// Runs the dialog modally and returns true if it was validated. The opening is recorded before
// exec, so it is logged even when the user cancels.
bool afficheEcran10CreerEquipe(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                               TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                               bool aModeNouvelleAnneeScolaire, TInfosReserve *aInformationsReserve,
                               const TCommandLine *aCommandLine)
{
    TFormEquipe form(aOwner, aTheme, aDispatcher, aCollector, aAssistant, aModeNouvelleAnneeScolaire,
                     aInformationsReserve, aCommandLine);
    aCollector.actionOuvrirEcran10CreerEquipe();
    if (form.exec() != QDialog::Accepted)
        return false;
    // Must happen while form is alive, since the team belongs to it and goes with it on return.
    aAssistant.fixeEquipe(form.equipe());
    return true;
}

} // namespace thrx
