/*
 * Shows the team of AED in a grid with a toolbar, a quotité filter and a context menu, and carries
 * out the actions they start. An action checks viewer mode where it would change data, opens a
 * screen or asks for confirmation, changes the team or the year, then refreshes the grid and tells
 * the dispatcher, though not always in that order. The button states come from a pure function fed
 * with the current selection, settings and data, so they must be recomputed after anything that
 * alters these. The page also listens to the dispatcher, with which it stays registered from the
 * end of its construction to its destruction.
 */
#include "src/forms/Frame04TableauDeBordAED.h"

#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/BarreOutilsTableauDeBord.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/forms/RoutinesTableauxDeBord.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace thrx {

using T = TTypeColonneTableauDeBordAED;

// Works from its argument alone, with no widget or team behind it. In viewer mode with an AED
// selected, for instance, editable is false and so is each entry built on it, which leaves
// calculateurReserve as the one entry that is true.
TEtatsBarreAED etatsBarreAED(const TEntreesBarreAED &e)
{
    const bool editable = !e.visionneuse;
    // The colour buttons need the grid to be in AED colour mode as well, since in another mode
    // their effect would not show.
    const bool couleurs = e.modeCouleurAED && editable;
    // The team-wide colour buttons follow the counts: with two AED in automatic colour and one in
    // custom colour, aleatoire, personnalisees and automatiques are all true. Once all three are
    // automatic, automatiques turns false because nothing is left to switch.
    return {.ajouterPlusieurs = editable && !e.semainierCree,
            .ajouter = editable,
            .supprimer = e.selection && editable,
            .modifier = e.selection && editable,
            .couleur = couleurs && e.selection && !e.selectionEnCouleurAutomatique,
            .dupliquer = e.selection && editable,
            .majuscules = editable && e.majusculesPertinent,
            .aleatoire = couleurs && e.nombreEnCouleurAutomatique > 0,
            .personnalisees = couleurs && e.nombreEnCouleurAutomatique > 0,
            .automatiques = couleurs && e.nombreEnCouleurPersonnalisee > 0,
            .undoCouleurs = couleurs && e.undoCouleurs,
            .calculateurReserve = e.selection};
}

namespace {

} // namespace

// The order matters: the grid assistant comes first because the filter and the button states read
// it, then the toolbar, then the filter, whose combo box the toolbar creates.
TFrameTableauDeBordAED::TFrameTableauDeBordAED(QWidget *aParent, const TContexteTableauDeBord &aContexte)
    : QWidget(aParent), FContexte(aContexte), FGrille(new QTableView(this)), FPopupMenu(new QMenu(this)),
      FTailleGlyphs(tailleGlyphesTableauDeBord(*aContexte.parametresApplication))
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.Create");
    setObjectName(QStringLiteral("TableauDeBordAED"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    FGrille->setObjectName(QStringLiteral("grille"));
    disposition->addWidget(FGrille);
    // The popup callback has no guard here because afficheMenuContextuel sets its own. The double
    // click ignores the id it receives and edits the selected AED.
    TGrilleAEDAssistant::TCallbacks callbacks{
        .miseAJourGUI =
            [this] { executeAvecGarde("TFrameTableauDeBordAED.selection", [this] { miseAJourBarreOutils(); }); },
        .afficherPopupAED = [this](qint64 aId) { afficheMenuContextuel(aId); },
        .doubleClickAED =
            [this](qint64) { executeAvecGarde("TFrameTableauDeBordAED.modifierAED", [this] { modifierAED(); }); }};
    FGrilleAssistant =
        std::make_unique<TGrilleAEDAssistant>(*FGrille, *FContexte.anneeScolaire, parametresPage(), *FContexte.theme,
                                              HAUTEUR_LIGNE, std::move(callbacks), FContexte.visionneuse);
    // Kept in a replaceable function, so the colour can be chosen without the dialog. A cancelled
    // QColorDialog returns an invalid colour, which becomes nullopt and means no change.
    choixCouleur = [this](const QColor &aCouleur) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(aCouleur, FContexte.formParent);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    construitBarreOutils();
    reconstruitFiltre();
    retaille();
    // Registered last, so that an event finds the grid and toolbar already built. The dispatcher
    // may be null at this point, and the destructor makes the same test.
    if (FContexte.dispatcher)
        FContexte.dispatcher->referenceObject(this);
}

// Unregisters before the members are destroyed, so the dispatcher does not keep a pointer to a
// page that is gone.
TFrameTableauDeBordAED::~TFrameTableauDeBordAED()
{
    if (FContexte.dispatcher)
        FContexte.dispatcher->dereferenceObject(this);
}

// Gives a modifiable reference even from a const method: the two toggles for short names and
// columns write their setting through it.
TParametresApplicationTableauDeBordAED &TFrameTableauDeBordAED::parametresPage() const
{
    return *FContexte.parametresApplication->tableauDeBordAED();
}

TEquipe &TFrameTableauDeBordAED::equipe() const
{
    return FContexte.anneeScolaire->equipe();
}

// The grid only gives a const AED, so the modifiable one is fetched from the team by id. The
// result is null when nothing is selected or when the team has no such id, and callers must test
// it.
TSurveillant *TFrameTableauDeBordAED::aedSelectionne() const
{
    const TSurveillant *s = FGrilleAssistant->aed();
    return s ? equipe().objetParId(s->id()) : nullptr;
}

// Adds the buttons in their display order and keeps the index of each in FIndices, through which
// miseAJourBarreOutils later enables or disables them. A new button whose state can change needs
// its index here and a line there.
void TFrameTableauDeBordAED::construitBarreOutils()
{
    FBarreOutils =
        std::make_unique<zk::TBarreOutils>(FTailleGlyphs, imagesListe(TListeImages::tliTableauxDeBord), this);
    zk::TBarreOutils &b = *FBarreOutils;
    // Wraps a method in executeAvecGarde for use as a click handler. The closure keeps the name as
    // a bare pointer, so it must be given a string literal or other text that lives as long as the
    // button.
    auto garde = [](const char *aNom, void (TFrameTableauDeBordAED::*aAction)(), TFrameTableauDeBordAED *aCadre) {
        return [aNom, aAction, aCadre] { executeAvecGarde(aNom, [aAction, aCadre] { (aCadre->*aAction)(); }); };
    };
    FComboBoxQuotite = b.ajouteComboBox(
        QStringLiteral("Filtrer l'affichage de la liste des AED de l'équipe"),
        [this](int) {
            executeAvecGarde("TFrameTableauDeBordAED.cbbFiltreChange", [this] {
                const int i = FComboBoxQuotite->currentIndex();
                // The row is used as an index into FListeQuotites, and a combo box without a
                // current row gives -1.
                if (i < 0 || i >= static_cast<int>(FListeQuotites.size()))
                    return;
                // Row 0 carries -1, the value for no filtering; the other rows carry the quotité
                // itself. The button states follow, as a filter can change what is selected.
                FGrilleAssistant->changeFiltre(FListeQuotites[static_cast<std::size_t>(i)]);
                miseAJourBarreOutils();
            });
        },
        // Wider than 150: "Voir toutes les quotités" must not be cut.
        185);
    FComboBoxQuotite->setObjectName(QStringLiteral("cbbFiltre"));
    FIndices.ajouterPlusieurs =
        b.ajouteBouton(17, QStringLiteral("Ajouter rapidement plusieurs AED"),
                       garde("ajouterPlusieursAED", &TFrameTableauDeBordAED::ajouterPlusieursAED, this));
    FIndices.ajouter = b.ajouteBouton(18, QStringLiteral("Ajouter un nouvel AED"),
                                      garde("ajouterAED", &TFrameTableauDeBordAED::ajouterAED, this));
    FIndices.supprimer =
        b.ajouteBouton(19, QStringLiteral("Supprimer définitivement l'AED sélectionné (confirmation demandée)"),
                       garde("supprimerAED", &TFrameTableauDeBordAED::supprimerAED, this));
    FIndices.modifier = b.ajouteBouton(20, QStringLiteral("Modifier les informations générales de l'AED sélectionné"),
                                       garde("modifierAED", &TFrameTableauDeBordAED::modifierAED, this));
    FIndices.couleur = b.ajouteBouton(21, QStringLiteral("Modifier la couleur personnalisée de l'AED sélectionné"),
                                      garde("modifierCouleurAED", &TFrameTableauDeBordAED::modifierCouleurAED, this));
    FIndices.dupliquer = b.ajouteBouton(24, QStringLiteral("Dupliquer l'AED sélectionné"),
                                        garde("dupliquerAED", &TFrameTableauDeBordAED::dupliquerAED, this));
    b.ajouteSeparation();
    FIndices.copier = b.ajouteBouton(25,
                                     QStringLiteral("Copier dans le Presse-papiers les noms et prénoms (ou "
                                                    "juste les diminutifs) des AED actuellement affichés"),
                                     garde("copierNoms", &TFrameTableauDeBordAED::copierNoms, this));
    b.ajouteSeparation();
    FIndices.majuscules = b.ajouteBouton(
        26, QStringLiteral("Transformer en majuscules tous les noms des AED de l'équipe (confirmation demandée)"),
        garde("mettreEnMajuscules", &TFrameTableauDeBordAED::mettreEnMajuscules, this));
    b.ajouteSeparation();
    FIndices.aleatoire =
        b.ajouteBouton(3,
                       QStringLiteral("Colorer aléatoirement tous les AED qui sont en mode \"couleur "
                                      "automatique\" (confirmation demandée)"),
                       garde("colorerAleatoirement", &TFrameTableauDeBordAED::colorerAleatoirement, this));
    FIndices.personnalisees = b.ajouteBouton(
        4, QStringLiteral("Basculer tous les AED en mode \"couleur personnalisée\" (confirmation demandée)"),
        garde("toutesCouleursPersonnalisees", &TFrameTableauDeBordAED::toutesCouleursPersonnalisees, this));
    FIndices.automatiques = b.ajouteBouton(
        5, QStringLiteral("Basculer tous les AED en mode \"couleur automatique\" (confirmation demandée)"),
        garde("toutesCouleursAutomatiques", &TFrameTableauDeBordAED::toutesCouleursAutomatiques, this));
    FIndices.undoCouleurs = b.ajouteBouton(6, QStringLiteral("Annuler le dernier choix de couleurs aléatoires"),
                                           garde("undoCouleurs", &TFrameTableauDeBordAED::undoCouleurs, this));
    b.ajouteSeparation();
    FIndices.parametresMetier = b.ajouteBouton(
        27, QStringLiteral("Paramètres de base et critères de calcul des horaires hebdomadaires théoriques des AED"),
        garde("parametresMetier", &TFrameTableauDeBordAED::parametresMetier, this));
    FIndices.simulateur = b.ajouteBouton(28, QStringLiteral("Afficher le simulateur de service hebdomadaire théorique"),
                                         garde("simulateur", &TFrameTableauDeBordAED::simulateur, this));
    FIndices.reserve = b.ajouteBouton(29, QStringLiteral("Afficher le \"calculateur de réserve\""),
                                      garde("calculateurReserve", &TFrameTableauDeBordAED::calculateurReserve, this));
    // The buttons shared with the other dashboards are added by a common routine; just the three
    // indices whose display is updated later are kept.
    const TBoutonsCommunsTableauDeBord communs =
        ajouteBoutonsCommuns(b, FContexte, QStringLiteral("10_01_tableau_de_bord_aed.php"),
                             QStringLiteral("Configuration du tableau de bord des AED [X]"), ONGLET, PAGE_PARAMETRES);
    FIndices.aide = communs.aide;
    FIndices.raccourcis = communs.raccourcis;
    FIndices.configuration = communs.configuration;
    // Set once all the indices are known, because the handler uses them.
    b.OnUpdateEvent = [this](zk::TBarreOutils *) { miseAJourBarreOutils(); };
    b.placeBarreOutilsEnHaut(parametresPage().afficherBarreOutilsEnHaut());
}

void TFrameTableauDeBordAED::miseAJourBarreOutils()
{
    // The grid assistant is built before the toolbar and may report a selection in between; there
    // is nothing to update then.
    if (!FBarreOutils)
        return;
    const TSurveillant *s = FGrilleAssistant->aed();
    // The whole state is read afresh at each call and nothing is cached, so calling this once too
    // often costs time but cannot leave a wrong button. The null test comes before
    // couleurAutomatique because there may be no selection.
    const TEtatsBarreAED e = etatsBarreAED(
        {.selection = s != nullptr,
         .visionneuse = FContexte.visionneuse,
         .selectionEnCouleurAutomatique = s != nullptr && s->couleurAutomatique(),
         .modeCouleurAED = parametresPage().modeColoration() == TModeColorationTableauDeBordAED::tmcCouleurAED,
         .nombreEnCouleurAutomatique = equipe().nombreEnCouleurAutomatique(),
         .nombreEnCouleurPersonnalisee = equipe().nombreEnCouleurPersonnalisee(),
         .undoCouleurs = !FUndoCouleurs.empty(),
         .majusculesPertinent = FGrilleAssistant->enMajusculesPertinent(),
         .semainierCree = FContexte.anneeScolaire->semainierCree()});
    zk::TBarreOutils &b = *FBarreOutils;
    afficheBoutonsCommuns(b, {FIndices.aide, FIndices.raccourcis, FIndices.configuration},
                          *FContexte.parametresApplication);
    b.setEnabled(FIndices.ajouterPlusieurs, e.ajouterPlusieurs);
    b.setEnabled(FIndices.ajouter, e.ajouter);
    b.setEnabled(FIndices.supprimer, e.supprimer);
    b.setEnabled(FIndices.modifier, e.modifier);
    b.setEnabled(FIndices.couleur, e.couleur);
    b.setEnabled(FIndices.dupliquer, e.dupliquer);
    b.setEnabled(FIndices.majuscules, e.majuscules);
    b.setEnabled(FIndices.aleatoire, e.aleatoire);
    b.setEnabled(FIndices.personnalisees, e.personnalisees);
    b.setEnabled(FIndices.automatiques, e.automatiques);
    b.setEnabled(FIndices.undoCouleurs, e.undoCouleurs);
    b.setEnabled(FIndices.reserve, e.calculateurReserve);
    // The business parameters change data too.
    b.setEnabled(FIndices.parametresMetier, !FContexte.visionneuse);
    // Comes after the display and the state of the buttons have been set.
    b.replace();
}

// Rebuilds the filter from the quotités in the current contracts and keeps the user's choice where
// it still exists. The combo box and FListeQuotites must stay in step, row for row.
void TFrameTableauDeBordAED::reconstruitFiltre()
{
    // Remembered by its text, since the rows shift when a quotité appears or disappears.
    const QString choix = FComboBoxQuotite->currentText();
    // The set sorts and removes duplicates: contracts at 100, 50 and 100 give 50 and 100, so
    // FListeQuotites becomes -1, 50, 100. An AED without a current contract adds no entry.
    std::set<int> quotites;
    for (const TSurveillant *s : equipe().elements())
        if (s->contratActuel())
            quotites.insert(s->contratActuel()->quotite());
    FListeQuotites.assign(1, -1);
    FListeQuotites.insert(FListeQuotites.end(), quotites.begin(), quotites.end());
    // Clearing and refilling changes the current row several times. Without the blocker the change
    // handler could run on a half-filled list.
    const QSignalBlocker blocage(FComboBoxQuotite);
    FComboBoxQuotite->clear();
    FComboBoxQuotite->addItem(TEXTE_TOUTES_QUOTITES);
    for (int q : quotites)
        FComboBoxQuotite->addItem(texteQuotite(q));
    // When the last AED at 50 has gone, the text is not found and findText gives -1, so the filter
    // falls back to row 0, which shows everyone.
    const int retrouve = FComboBoxQuotite->findText(choix);
    FComboBoxQuotite->setCurrentIndex(retrouve >= 0 ? retrouve : 0);
    // Applied by hand because the signals are blocked. The index cannot be -1: the row for all
    // quotités is always added.
    FGrilleAssistant->changeFiltre(FListeQuotites[static_cast<std::size_t>(FComboBoxQuotite->currentIndex())]);
}

// The filter is rebuilt before the grid is filled, so that the rows follow the quotités of the
// changed team. The buttons come last, as they depend on the selection left by the filling.
void TFrameTableauDeBordAED::rafraichit(TInitialiserGrille aInitialiser)
{
    reconstruitFiltre();
    FGrilleAssistant->remplirGrille(aInitialiser == TInitialiserGrille::oui);
    miseAJourBarreOutils();
}

void TFrameTableauDeBordAED::miseAJour()
{
    executeAvecGarde("TFrameTableauDeBordAED.miseAJour", [this] { rafraichit(TInitialiserGrille::oui); });
}

void TFrameTableauDeBordAED::retaille()
{
    // The toolbar may not exist yet, so a call made too early does nothing.
    if (FBarreOutils)
        FBarreOutils->update();
}

bool TFrameTableauDeBordAED::onPanneauKeyPress(int aTouche)
{
    return toucheConfiguration(FContexte, aTouche, PAGE_PARAMETRES);
}

// A key that the page does not use goes to the base class, which leaves the event to the parent
// widget.
void TFrameTableauDeBordAED::keyPressEvent(QKeyEvent *aEvenement)
{
    if (onPanneauKeyPress(aEvenement->key()))
        aEvenement->accept();
    else
        QWidget::keyPressEvent(aEvenement);
}

// Tests and informs at once: a true result means the user has already been told, so the caller
// just returns. Callers put it last in their condition, after the viewer test, so that no message
// appears when the action is barred anyway.
bool TFrameTableauDeBordAED::equipePleine(const QString &aMessage) const
{
    // A team that has exactly the maximum is already full.
    if (equipe().effectif() < NOMBRE_MAXIMUM_AED)
        return false;
    zk::afficheInformation(aMessage.arg(NOMBRE_MAXIMUM_AED));
    return true;
}

// Actions -------------------------------------------------------------------------------

void TFrameTableauDeBordAED::ajouterAED()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.ajouterAED");
    if (FContexte.visionneuse || equipePleine(MESSAGE_AJOUT_AED_IMPOSSIBLE))
        return;
    // The screen receives the names and short names already in the team, along with the year. An
    // empty result means nothing was created, and the team stays as it was.
    auto nouveau = afficheEcran12CreerSurveillantAnneeScolaire(
        FContexte.formParent, FContexte.theme, *FContexte.collector, equipe().renvoieListeNomsEtPrenoms(false),
        equipe().renvoieListeDiminutifs(false), *FContexte.anneeScolaire, FContexte.informationsReserve,
        FContexte.commandLine);
    if (!nouveau)
        return;
    // Ownership passes to the team here and nouveau is empty afterwards, so the rest works with
    // the returned pointer.
    TSurveillant *ajoute = equipe().ajoute(std::move(nouveau), true);
    FContexte.dispatcher->ajouterAED(*ajoute);
    FContexte.dispatcher->miseAJourStatusBar(QString());
    rafraichit(TInitialiserGrille::non);
}

void TFrameTableauDeBordAED::ajouterPlusieursAED()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.ajouterPlusieursAED");
    // The same conditions as the button's, tested again because the action must not depend on the
    // button's state. Once the working board exists, AED can no longer be added in bulk.
    if (FContexte.visionneuse || FContexte.anneeScolaire->semainierCree() || equipePleine(MESSAGE_AJOUT_AED_IMPOSSIBLE))
        return;
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    // The screen works on the team directly and is given the dispatcher, so no event is sent from
    // here after it.
    if (!afficheEcran17CreerPlusieursAED(FContexte.formParent, *FContexte.dispatcher, *FContexte.collector,
                                         annee.debut(), FContexte.theme, annee.equipe(), annee.parametresMetier(),
                                         annee.calendrierScolaire(), false, FContexte.commandLine))
        return;
    // The new AED may bring new quotités, so the filter is rebuilt, then reset to show everyone;
    // otherwise a filter left on 50 would hide those added at 100. changeFiltre(-1) is called
    // explicitly because setCurrentIndex(0) signals nothing when row 0 is already current.
    reconstruitFiltre();
    FComboBoxQuotite->setCurrentIndex(0);
    FGrilleAssistant->changeFiltre(-1);
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
}

void TFrameTableauDeBordAED::dupliquerAED()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.dupliquerAED");
    if (FContexte.visionneuse || equipePleine(MESSAGE_DUPLICATION_AED_IMPOSSIBLE))
        return;
    const TSurveillant *s = aedSelectionne();
    if (s == nullptr)
        return;
    TSurveillant *clone = equipe().ajouteClone(*s, false);
    // The clone starts with the names of its model, so they are made unique before the dispatcher
    // and the grid see it.
    equipe().rendreNomPrenomDiminutifUniques(*clone);
    FContexte.dispatcher->dupliquerAED(*clone);
    FContexte.dispatcher->miseAJourStatusBar(QString());
    rafraichit(TInitialiserGrille::non);
}

void TFrameTableauDeBordAED::modifierAED()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.modifierAED");
    // Reached from the toolbar, the context menu and a double click, so the viewer and selection
    // tests sit here rather than in each caller.
    TSurveillant *s = aedSelectionne();
    if (FContexte.visionneuse || s == nullptr)
        return;
    // The screen edits the AED in place, so the old name must be read before it opens; the event
    // needs it afterwards.
    const QString ancienNom = s->nomPrenom();
    if (!afficheEcran12ModifierSurveillantAnneeScolaire(
            FContexte.formParent, FContexte.theme, *FContexte.collector,
            equipe().renvoieListeNomsEtPrenomsSauf(*s, false), equipe().renvoieListeDiminutifsSauf(*s, false),
            *FContexte.anneeScolaire, *s, FContexte.informationsReserve, FContexte.commandLine))
        return;
    // The AED is looked up again by id after the refresh, rather than relying on the earlier
    // pointer. The event is sent only if the team still has it.
    const qint64 id = s->id();
    rafraichit(TInitialiserGrille::non);
    if (const TSurveillant *modifie = equipe().objetParId(id)) {
        FContexte.dispatcher->modifierAED(*modifie, ancienNom);
        FContexte.dispatcher->miseAJourStatusBar(QString());
    }
}

void TFrameTableauDeBordAED::supprimerAED()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.supprimerAED");
    const TSurveillant *s = aedSelectionne();
    if (FContexte.visionneuse || s == nullptr)
        return;
    // The questions name the AED as the grid does, by short name when that setting is on.
    const QString nom = s->renvoieNomAAfficher(parametresPage().afficherDiminutifs());
    if (!zk::demandeConfirmation(
            QStringLiteral(
                "Voulez-vous supprimer définitivement \"%1\" de l'équipe des AED\u00A0? (2e confirmation à suivre)")
                .arg(nom)))
        return;
    if (!zk::demandeConfirmation(
            QStringLiteral(
                "Confirmez-vous bien une 2e et dernière fois que vous voulez supprimer définitivement \"%1\" "
                "de l'équipe des AED\u00A0? TOUTES ses barrettes des plannings hebdomadaires et du semainier de "
                "travail seront supprimées.")
                .arg(nom)))
        return;
    // The id and the description are taken while the AED still exists. After supprimeAED the
    // pointer s must not be used.
    const qint64 id = s->id();
    const QString description = renvoieDescriptionAED(*s, QString());
    // Drops the saved colour, so that a later undo does not look for an AED that has left the
    // team.
    FUndoCouleurs.erase(id);
    // The removal goes through the year and not just the team, since the barrettes named in the
    // second question belong to the plannings and the board. If it returns false, no event is sent
    // and the grid is left alone.
    if (!FContexte.anneeScolaire->supprimeAED(id))
        return;
    FContexte.dispatcher->supprimerAED(id, description);
    FContexte.dispatcher->miseAJourStatusBar(QString());
    rafraichit(TInitialiserGrille::non);
}

void TFrameTableauDeBordAED::modifierCouleurAED()
{
    TSurveillant *s = aedSelectionne();
    // A colour chosen for an AED in automatic mode is refused, as the button and the menu entry
    // also do. An empty choixCouleur is tested because calling it would throw.
    if (FContexte.visionneuse || s == nullptr || s->couleurAutomatique() || !choixCouleur)
        return;
    const std::optional<QColor> couleur = choixCouleur(zk::versQColor(s->couleur()));
    if (!couleur)
        return;
    s->setCouleur(zk::versTColor(*couleur));
    const qint64 id = s->id();
    // Just this AED's row is updated, then the AED is selected again, so that the user can go on
    // working with it.
    FGrilleAssistant->mettreAJourAED(id);
    FContexte.dispatcher->modifierCouleurPersonnaliseeAED(*s);
    FGrilleAssistant->selectionneAED(id);
}

// Works from the id given by the context menu, not from the selection. Only the mode is flipped
// here; the stored colour is not written.
void TFrameTableauDeBordAED::basculerCouleurAED(qint64 aId)
{
    TSurveillant *s = equipe().objetParId(aId);
    if (FContexte.visionneuse || s == nullptr)
        return;
    s->setCouleurAutomatique(!s->couleurAutomatique());
    FGrilleAssistant->mettreAJourAED(aId);
    FContexte.dispatcher->modifierCouleurPersonnaliseeAED(*s);
    // The mode decides whether the single colour can be edited, and it changes both counts behind
    // the team-wide buttons.
    miseAJourBarreOutils();
}

void TFrameTableauDeBordAED::toutesCouleursAutomatiques()
{
    // The viewer test comes first, so that no question is asked when the answer could have no
    // effect.
    if (FContexte.visionneuse ||
        !zk::demandeConfirmation(QStringLiteral("Voulez-vous basculer tous les AED en mode \"couleur automatique\"\u00A0?")))
        return;
    // Sets the mode on the whole team, AED hidden by the filter included.
    for (TSurveillant *s : equipe().elements())
        s->setCouleurAutomatique(true);
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
    // One event for the whole team instead of one per AED.
    FContexte.dispatcher->modifierAutomatiquementCouleursAED();
}

void TFrameTableauDeBordAED::toutesCouleursPersonnalisees()
{
    if (FContexte.visionneuse || !zk::demandeConfirmation(QStringLiteral(
                                     "Voulez-vous basculer tous les AED en mode \"couleur personnalisée\"\u00A0?")))
        return;
    // The saved colours belong to AED that were in automatic mode; keeping them would let an undo
    // overwrite colours that now count as personal choices. Emptied before the buttons are
    // updated, so that the undo button goes grey with the others.
    FUndoCouleurs.clear();
    for (TSurveillant *s : equipe().elements())
        s->setCouleurAutomatique(false);
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
    FContexte.dispatcher->modifierAutomatiquementCouleursAED();
}

void TFrameTableauDeBordAED::colorerAleatoirement()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordAED.colorerAleatoirement");
    if (FContexte.visionneuse ||
        !zk::demandeConfirmation(QStringLiteral(
            "Voulez-vous modifier aléatoirement les couleurs des AED qui sont en mode \"couleur automatique\"\u00A0?")))
        return;
    // Only the AED in automatic mode are recoloured; custom colours are left as they are.
    const zk::TListeIdentifiants automatiques = equipe().renvoieListeIdentifiantsCouleurAutomatique();
    // Sorted by the name on display, so that the colours are dealt out in the order of the names:
    // the first colour to the first name, and so on.
    const zk::TListeIdentifiants parNom =
        equipe().renvoieListeTriee(automatiques, parametresPage().afficherDiminutifs());
    const int n = static_cast<int>(parNom.size());
    ZK_TRACE(u"n", n);
    if (n > 0) {
        // The map is replaced, not extended, so an undo goes back one draw: after two draws it
        // restores the colours left by the first. The old colours must be saved before the loop
        // below overwrites them.
        FUndoCouleurs.clear();
        for (qint64 id : parNom)
            FUndoCouleurs[id] = equipe().objetParId(id)->couleur();
        ZK_TRACE(u"On crée les couleurs aléatoires");
        const std::vector<zk::TColor> couleurs =
            renvoieCouleursAleatoiresClaires(n, parametresPage().typeClarteCouleurs(), 70, 90);
        // Bounded by both sizes: if 10 AED met a list of 8 colours, the last two would keep theirs
        // and nothing would be read past the end.
        for (int i = 0; i < n && i < static_cast<int>(couleurs.size()); ++i)
            equipe().objetParId(parNom[i])->setCouleur(couleurs[static_cast<std::size_t>(i)]);
        FGrilleAssistant->remplirGrille(false);
        miseAJourBarreOutils();
        FContexte.dispatcher->modifierAutomatiquementCouleursAED();
    }
    // Done even when no AED was in automatic mode. Without a selected row, the grid shows its
    // colours plainly.
    FGrilleAssistant->deselectionneGrille();
}

void TFrameTableauDeBordAED::undoCouleurs()
{
    // Asks for no confirmation, unlike the other team-wide colour actions; an empty map means
    // there is no draw to undo.
    if (FContexte.visionneuse || FUndoCouleurs.empty())
        return;
    // Records the action in the journal.
    restaureCouleursAED(*FContexte.collector, equipe(), FUndoCouleurs);
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
    FContexte.dispatcher->undoCouleursAED();
}

void TFrameTableauDeBordAED::mettreEnMajuscules()
{
    if (FContexte.visionneuse ||
        !zk::demandeConfirmation(QStringLiteral("Transformer en majuscules tous les noms des AED de l'équipe\u00A0?")))
        return;
    // Pairs the id with the former name, because the event needs the name from before the change,
    // which the AED no longer holds.
    std::vector<std::pair<qint64, QString>> modifies;
    for (TSurveillant *s : equipe().elements()) {
        const QString ancien = s->nomPrenom();
        s->transformeNomEnMajuscules();
        // A name already in capitals is not noted, so a second run over the same team sends no
        // event.
        if (s->nomPrenom() != ancien)
            modifies.emplace_back(s->id(), ancien);
    }
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
    // Recorded: the journal is what tells the data changed.
    for (const auto &[id, ancien] : modifies)
        if (const TSurveillant *s = equipe().objetParId(id))
            FContexte.dispatcher->modifierAED(*s, ancien);
}

void TFrameTableauDeBordAED::parametresMetier()
{
    if (FContexte.visionneuse)
        return;
    // The internat setting is read from the year and passed along with the parameters to be
    // edited. If the screen returns false, neither the grid nor the listeners are touched.
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    if (!afficheEcran07ModifierParametresMetier(
            FContexte.formParent, *FContexte.theme, *FContexte.collector, annee.parametresMetier(),
            annee.organisationHebdomadaire().internat(), FContexte.commandLine,
            FContexte.parametresApplication->autres()->afficherMessageAvantOuvrirEcranMisAEchelle()))
        return;
    // The whole grid is refilled, as the criteria apply to all the AED and not just to the
    // selected one.
    FGrilleAssistant->remplirGrille(false);
    miseAJourBarreOutils();
    FContexte.dispatcher->modificationCriteresCalculHoraire();
}

void TFrameTableauDeBordAED::simulateur()
{
    // Has no viewer test, since the parameters are only read here. It also opens with no AED
    // selected: entreesSimulationAED then receives a null pointer and supplies the starting
    // values.
    const TParametresMetier &p = FContexte.anneeScolaire->parametresMetier();
    const TEntreesSimulation e = entreesSimulationAED(FGrilleAssistant->aed(), p);
    // The credit choice is passed as a number, the reverse of the flag: 0 when the credit is
    // deducted, 1 when it is not.
    afficheEcran38SimulateurHoraireHebdomadaireTheorique(FContexte.formParent, FContexte.theme, *FContexte.collector, p,
                                                         e.quotite, e.semaines, e.formation, e.deduireCredit ? 0 : 1,
                                                         e.heures, FContexte.commandLine);
}

void TFrameTableauDeBordAED::calculateurReserve()
{
    const TSurveillant *s = FGrilleAssistant->aed();
    // The selection alone enables the button, so the contract and the stored inputs are tested
    // here; both are dereferenced below.
    if (s == nullptr || s->contratActuel() == nullptr || FContexte.informationsReserve == nullptr)
        return;
    const TParametresMetier &p = FContexte.anneeScolaire->parametresMetier();
    // In viewer mode the calculator works on a copy: the stored inputs stay as they are.
    const TInfosReserve &stockees = *FContexte.informationsReserve;
    // Copied field by field: the flag, the usual weeks, then the exceptional ones. These are
    // numbered from 1, and the loop includes the last number. A field added to TInfosReserve that
    // the screen uses needs its line here too.
    TInfosReserve copie;
    copie.setDejaRenseigne(stockees.dejaRenseigne());
    copie.setNombreSemainesHabituelles(stockees.nombreSemainesHabituelles());
    for (int k = 1; k <= TInfosReserve::NOMBRE_SEMAINES_EXCEPTIONNELLES; ++k)
        copie.setHoraireHebodomadaireSemaine(k, stockees.horaireHebodomadaireSemaine(k));
    // Outside viewer mode the screen gets the stored object itself, so what is entered there is
    // kept for the next opening.
    afficheEcran40CalculateurReserveHoraire(
        FContexte.formParent, FContexte.theme, *FContexte.collector, s->contratActuel()->nombreSemainesTravaillees(),
        TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(*s, p),
        TCalculateurAssistant::renvoieNombreHeuresTotal(*s, p), s->contratActuel()->quotite(),
        FContexte.visionneuse ? copie : *FContexte.informationsReserve, FContexte.commandLine);
}

void TFrameTableauDeBordAED::basculerDiminutifs()
{
    // A display setting and not team data, so viewer mode does not hold it back. The grid is
    // initialised again and not merely refilled.
    parametresPage().setAfficherDiminutifs(!parametresPage().afficherDiminutifs());
    rafraichit(TInitialiserGrille::oui);
}

void TFrameTableauDeBordAED::basculerColonne(TTypeColonneTableauDeBordAED aType)
{
    // Flips the visibility of one column, then rebuilds the grid, whose set of columns has
    // changed.
    parametresPage().fixeVisibilite(aType, !parametresPage().estAffichee(aType));
    rafraichit(TInitialiserGrille::oui);
}

void TFrameTableauDeBordAED::copierNoms()
{
    FGrilleAssistant->copierListeDansPressePapiers();
}

// Context menu --------------------------------------------------------------------------

QMenu *TFrameTableauDeBordAED::construitMenuContextuel(qint64 aId)
{
    // The same menu object serves each time. Clearing it removes the old entries, whose captions
    // and closures belong to the previous AED.
    FPopupMenu->clear();
    const TSurveillant *s = equipe().objetParId(aId);
    // An unknown id gives the menu back empty rather than null, so the caller can use the result
    // without a test.
    if (s == nullptr)
        return FPopupMenu;
    const std::vector<QIcon> images = imagesListe(TListeImages::tliTableauxDeBord);
    // A number beyond the end of the list gives an empty icon, so a missing image costs the
    // picture and not the entry.
    auto image = [&images](std::size_t n) { return n < images.size() ? images[n] : QIcon(); };
    // Menu captions: a « & » in the name shows as written.
    const QString nom = libelleMenu(s->renvoieNomAAfficher(parametresPage().afficherDiminutifs()));
    const bool modeCouleurAED = parametresPage().modeColoration() == TModeColorationTableauDeBordAED::tmcCouleurAED;
    // Like the toolbar's wrapper, but it takes any callable, because some entries must carry an id
    // or a column type.
    auto garde = [](const char *aNom, std::function<void()> aAction) {
        return [aNom, aAction = std::move(aAction)] { executeAvecGarde(aNom, aAction); };
    };

    // Serves as a title; being disabled, it cannot be chosen.
    FPopupMenu->addAction(QStringLiteral("<<< Menu contextuel pour l'AED \"%1\" >>>").arg(nom))->setEnabled(false);
    FPopupMenu->addSeparator();
    // This entry and those for the colour and the deletion act on the grid's selection, whereas
    // the captions come from aId. The AED with that id must therefore be the selected one. Viewer
    // mode does not grey them, but each action tests it and returns.
    connect(FPopupMenu->addAction(image(12),
                                  QStringLiteral("Modifier les informations générales de l'AED \"%1\"").arg(nom)),
            &QAction::triggered, this, garde("modifierAED", [this] { modifierAED(); }));
    QAction *couleur =
        FPopupMenu->addAction(image(16), QStringLiteral("Modifier la couleur personnalisée de l'AED \"%1\"").arg(nom));
    // The same rule as the toolbar's colour button: a custom colour to edit, and a grid that shows
    // it.
    couleur->setEnabled(!s->couleurAutomatique() && modeCouleurAED);
    connect(couleur, &QAction::triggered, this, garde("modifierCouleurAED", [this] { modifierCouleurAED(); }));
    // The caption names the mode the click leads to, not the present one: an AED in automatic
    // colour gets "couleur personnalisée".
    QAction *bascule =
        s->couleurAutomatique()
            ? FPopupMenu->addAction(image(36),
                                    QStringLiteral("Basculer l'AED \"%1\" en mode \"couleur personnalisée\"").arg(nom))
            : FPopupMenu->addAction(image(35),
                                    QStringLiteral("Basculer l'AED \"%1\" en mode \"couleur automatique\"").arg(nom));
    bascule->setEnabled(modeCouleurAED);
    connect(bascule, &QAction::triggered, this, garde("basculerCouleurAED", [this, aId] { basculerCouleurAED(aId); }));
    connect(FPopupMenu->addAction(
                image(11), QStringLiteral("Supprimer définitivement \"%1\" de l'équipe des AED (double confirmation "
                                          "demandée)")
                               .arg(nom)),
            &QAction::triggered, this, garde("supprimerAED", [this] { supprimerAED(); }));
    FPopupMenu->addSeparator();
    QMenu *colonnes = FPopupMenu->addMenu(image(65), QStringLiteral("Colonnes affichées"));
    // Both bounds are included. Column types outside them get no entry, so they cannot be hidden
    // from here.
    for (int t = TTypeColonneTableauDeBordAEDAssistant::renvoieOrdPremierTypeModifiable();
         t <= TTypeColonneTableauDeBordAEDAssistant::renvoieOrdDernierTypeModifiable(); ++t) {
        const auto type = static_cast<T>(t);
        QAction *a = colonnes->addAction(TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(type));
        a->setCheckable(true);
        a->setChecked(parametresPage().estAffichee(type));
        // The type is captured by value, so each entry keeps its own column after the loop has
        // moved on.
        connect(a, &QAction::triggered, this, garde("basculerColonne", [this, type] { basculerColonne(type); }));
    }
    FPopupMenu->addSeparator();
    QAction *diminutifs = FPopupMenu->addAction(QStringLiteral("Afficher les diminutifs des AED"));
    diminutifs->setCheckable(true);
    diminutifs->setChecked(parametresPage().afficherDiminutifs());
    connect(diminutifs, &QAction::triggered, this, garde("basculerDiminutifs", [this] { basculerDiminutifs(); }));
    return FPopupMenu;
}

void TFrameTableauDeBordAED::afficheMenuContextuel(qint64 aId)
{
    executeAvecGarde("TFrameTableauDeBordAED.afficheMenuContextuel", [this, aId] {
        // The right click may concern a newly selected AED, so the buttons are brought in line
        // before the menu opens.
        miseAJourBarreOutils();
        // popup returns at once, and the chosen action runs later, outside this guard. That is why
        // each entry has its own guard and the menu is a member, not a local variable.
        construitMenuContextuel(aId)->popup(QCursor::pos());
    });
}

// Listeners -----------------------------------------------------------------------------

void TFrameTableauDeBordAED::I_apresCreationSemainier(qint64)
{
    // The board now exists, which disables adding several AED at once.
    miseAJourBarreOutils();
}

void TFrameTableauDeBordAED::I_apresSuppressionSemainier()
{
    // With the board gone, adding several AED at once becomes possible again, outside viewer mode.
    miseAJourBarreOutils();
}

// A change of week leaves the grid, the filter and the buttons as they are.
void TFrameTableauDeBordAED::I_apresChangementSemaine(const QDate &) {}

void TFrameTableauDeBordAED::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                                   TSetDetailChangementParametresApplication)
{
    // The categories are tested separately because one change can carry both.
    if (aSetParametres.contient(TCategoriesParametresApplication::tcpTableauDeBordAED)) {
        reconstruitFiltre();
        // Initialised again, as the settings may have changed the columns shown as well as the
        // contents of the rows.
        FGrilleAssistant->remplirGrille(true);
        FBarreOutils->placeBarreOutilsEnHaut(parametresPage().afficherBarreOutilsEnHaut());
        FBarreOutils->update();
    }
    if (aSetParametres.contient(TCategoriesParametresApplication::tcpAutres)) {
        // The glyph size comes from the general settings and is kept in a member, so it has to be
        // read again here before the toolbar gets it.
        FTailleGlyphs = tailleGlyphesTableauDeBord(*FContexte.parametresApplication);
        FBarreOutils->setGlyphHeight(FTailleGlyphs);
        FBarreOutils->update();
    }
    // Done whatever the category, since the colour mode and the display of the common buttons both
    // depend on the settings.
    miseAJourBarreOutils();
}

} // namespace thrx
