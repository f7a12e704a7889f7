/*
 * Base of the two planner views, the weekly planning and the semainier: it chooses their settings,
 * lays out the grid, colours cells and bars, and turns drags into changes of bars.
 * FModePlanningHebdomadaire tells which view this is, and the configuration tells whether its
 * positions stand for AED or for posts; the bars themselves are reached through the virtual_
 * methods. Refreshes go through virtual_miseAJourTMSPlanner, and appliqueMiseAJour runs the steps
 * they ask for in the order given by the flags. The layout steps fill in the options first;
 * customRenseigneDerniersParametres then forces the layout, reads sizes back and prepares the
 * paint data. A drag passes through autoriseEtape, etapeDeplacement and finDeplacement, which
 * share the "in progress" flags so that one gesture makes one undo snapshot.
 */
#include "src/planner/base/PlannerRacine.h"
#include "src/planner/base/MiseEnPagePlanner.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/CommandesRacine.h"
#include "src/planner/base/DeleguePlannerRacine.h"
#include "src/planner/base/DessinPlanner.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace thrx {

using widgets::PlannerHit;
using widgets::PlannerItem;
using widgets::PlannerTime;

const QString TPlannerRacine::MESSAGE_PLANNING_VERROUILLE = QStringLiteral(
    "Ce planning hebdomadaire est actuellement verrouillé et ne peut donc pas être modifié. Vous pouvez le "
    "déverrouiller ou créer un nouveau planning hebdomadaire à partir de celui-là pour travailler dessus.");
const QString TPlannerRacine::MESSAGE_AUCUN_POSTE = QStringLiteral(
    "Votre planning ne peut pas être affiché en mode \"postes\" car il n'y a aucun poste dans votre liste de "
    "postes. Utilisez le 'Tableau de bord des postes \"Vie Scolaire\"' pour en créer.");

namespace {

// Room for a name between two night glyphs, and for "07:30" or "15 mn" across a vertical
// time line.
constexpr double TAILLE_ENTETE_POSITIONS_HORIZONTAL = 170;
// Also the lower limit that fixeTailleEntetesPositions applies to vertical headers.
constexpr double TAILLE_ENTETE_POSITIONS_VERTICAL = 140;
constexpr double TAILLE_TIMELINE_HORIZONTAL = 30;
constexpr double TAILLE_TIMELINE_VERTICAL = 46;

// Minutes since midnight of the item's own day (1440 for an end at midnight).
int minuteDe(PlannerTime aTemps, int aJour)
{
    // Rounded rather than truncated: a time held as 479.9999 must give 480, or a bar would lose a
    // minute when it is dragged.
    return static_cast<int>(std::lround(aTemps.minutesSinceDay(aJour)));
}

} // namespace

// The two configurations are kept by address, as are the year, the theme and the parameters, so
// their owners must keep them alive as long as the planner. The assertion sits in a comma
// expression so that it runs before the year is dereferenced in the same initialiser. The four
// helpers get this object through separate interfaces, each seeing its own side of the view.
TPlannerRacine::TPlannerRacine(QWidget *aParent, const TContextePlanner &aContexte,
                               TConfigurationCommunePlanningHebdomadaireSemainier &aConfiguration,
                               TConfigurationCommunePlanningHebdomadaireSemainier &aDeuxiemeConfiguration,
                               bool aModePlanningHebdomadaire, TCallbacksPlanner aCallbacks)
    : PlannerGrid(aParent), FConfiguration(&aConfiguration), FDeuxiemeConfiguration(&aDeuxiemeConfiguration),
      FAEDPostesAffiches((zk::Assert(aContexte.anneeScolaire != nullptr && aContexte.theme != nullptr &&
                                         aContexte.parametresApplication != nullptr,
                                     QStringLiteral("TPlannerRacine\u00A0: année, thème et paramètres requis")),
                          *aContexte.anneeScolaire)),
      FFormParent(aContexte.formParent), FTheme(aContexte.theme), FUtilisateurCourant(aContexte.utilisateurCourant),
      FAnneeCourante(aContexte.anneeScolaire), FParametresApplication(aContexte.parametresApplication),
      FPopupMenu(new QMenu(this)), FDispatcher(aContexte.dispatcher), FCollector(aContexte.collector),
      FCommandLine(aContexte.commandLine), FOuvreMotDePasse(aContexte.ouvreMotDePasse),
      FOuvreConseils(aContexte.ouvreConseils), FVisionneuse(aContexte.visionneuse),
      FModePlanningHebdomadaire(aModePlanningHebdomadaire), FCallbacks(std::move(aCallbacks)),
      FDelegue(new TDeleguePlannerRacine(*this)),
      FAffichage(std::make_unique<TAffichagePlanner>(static_cast<IVueAffichage &>(*this))),
      FOutils(std::make_unique<TOutilsPlanner>(static_cast<IVueOutils &>(*this))),
      FClavier(std::make_unique<TClavierPlanner>(static_cast<IVueClavier &>(*this))),
      FMenus(std::make_unique<TMenusPlannerRacine>(static_cast<IVueMenus &>(*this)))
{
    ZK_TRACE_ROUTINE("TPlannerRacine.Create");
    // The hosting panel puts its own button-bar refresh in place of this one.
    FCallbackMiseAJourBarreOutils = FCallbacks.miseAJourPanneauResumeServices;
    initialiserEvenementsRacine(aContexte.initialiserTousLesEvenements);
    // Both lists are filled with everyone first, because the restore below narrows them only if
    // stored ids are still valid and otherwise leaves them as they are.
    FAEDPostesAffiches.remplirListeAED(renvoieParametres().afficherDiminutifs());
    FAEDPostesAffiches.remplirListePostes();
    restaurerAEDPostesAffiches();
}

// Defined here, where the types of the helpers held by unique_ptr are complete, as their
// destruction requires.
TPlannerRacine::~TPlannerRacine() = default;

// ---------------------------------------------------------------- state

TConfigurationCommunePlanningHebdomadaireSemainier &TPlannerRacine::configuration() const
{
    // The choice is made again at every call, so a reference kept across a change of the flag
    // would point to the configuration that is no longer in use.
    return FPenseBeteRacine.FActiverDeuxiemeConfiguration ? *FDeuxiemeConfiguration : *FConfiguration;
}

// Gives the settings page of the current view through the type common to both. Settings that exist
// for the semainier alone are read directly from semainier() by the methods that need them.
TParametresApplicationCommunPlanningHebdomadaireSemainier &TPlannerRacine::renvoieParametres() const
{
    if (FModePlanningHebdomadaire)
        return *FParametresApplication->planningHebdomadaire();
    return *FParametresApplication->semainier();
}

bool TPlannerRacine::modeAED() const
{
    return configuration().modeAffichage() == TModeAffichage::tmaAED;
}

bool TPlannerRacine::affichageHorizontal() const
{
    return configuration().affichageHorizontal();
}

bool TPlannerRacine::unInternat() const
{
    return FAnneeCourante->organisationHebdomadaire().internat();
}

bool TPlannerRacine::barreOutilsEnHaut() const
{
    return renvoieParametres().afficherBarreOutilsEnHaut();
}

bool TPlannerRacine::masquerBoutonsAvecRaccourcis() const
{
    return renvoieParametres().masquerIconesAvecRaccourci();
}

qint64 TPlannerRacine::renvoieIdentifiantPosition(int aPosition) const
{
    // The caller must pass a valid index. renvoieTextePosition and renvoieSurveillant, by
    // contrast, accept any index and answer with an empty value.
    zk::AssertIndice(aPosition >= 0 && aPosition < FIdentifiantsPositions.size(), aPosition);
    return FIdentifiantsPositions[aPosition];
}

const TSurveillant *TPlannerRacine::renvoieSurveillant(int aPosition) const
{
    // In post mode the same list holds ids of posts, so looking one up in the team could find an
    // unrelated AED with the same number.
    if (!modeAED() || aPosition < 0 || aPosition >= FIdentifiantsPositions.size())
        return nullptr;
    // Positions that stand for no AED or post, such as the headcount line, have ids that are not
    // positive.
    const qint64 id = FIdentifiantsPositions[aPosition];
    return id > 0 ? aedParId(id) : nullptr;
}

QDate TPlannerRacine::renvoieDatePosition(int aIndex) const
{
    zk::AssertIndice(aIndex >= 0 && aIndex < FDatesPositions.size(), aIndex);
    return FDatesPositions[aIndex];
}

const TSurveillant *TPlannerRacine::aedParId(qint64 aId) const
{
    return FAnneeCourante->equipe().objetParId(aId);
}

int TPlannerRacine::minutesGranularite() const
{
    // Indexed by the rank of the setting: rank 3 gives 10 minutes, rank 8 gives 60. A rank outside
    // the table falls back to 15, so the result can be used as a divisor.
    static constexpr int minutes[] = {1, 2, 5, 10, 15, 20, 30, 45, 60};
    const int g = ordinal(configuration().granularite());
    return g >= 0 && g < 9 ? minutes[g] : 15;
}

bool TPlannerRacine::aucunPosteDansEcole() const
{
    // "<Aucun poste>" is no post the user made.
    const TListePostes &postes = FAnneeCourante->listeDesPostes();
    // A list that holds nothing but the built-in entry has 1 - 1 = 0 real posts. The entry is
    // subtracted only if it exists, which keeps the count right for a list without it.
    return postes.effectif() - (postes.renvoieIDAucunPoste() >= 0 ? 1 : 0) <= 0;
}

// ---------------------------------------------------------------- commands

void TPlannerRacine::miseAJourAffichage()
{
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::affichageComplet());
}

void TPlannerRacine::changementOnglet()
{
    FOutils->changementOnglet();
}

void TPlannerRacine::repeint()
{
    // Asks for a repaint alone: positions, items and layout stay as they are.
    viewport()->update();
}

// Changes the mode if the requested one has something to show. A refused request leaves the
// configuration untouched, with a message for posts and a trace for AED.
void TPlannerRacine::fixeModeAffichage(TModeAffichage aMode)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.fixeModeAffichage");
    if (aMode == configuration().modeAffichage())
        return;
    if (aMode == TModeAffichage::tmaPostes && aucunPosteDansEcole()) {
        zk::afficheInformation(MESSAGE_AUCUN_POSTE);
    } else if (aMode == TModeAffichage::tmaAED && FAnneeCourante->equipe().effectif() == 0) {
        ZK_TRACE(u"Aucun AED dans l'équipe. On ignore la demande d'affichage en mode \"AED\"");
    } else {
        // The configuration must change before the refresh, since the refresh reads modeAED() from
        // it.
        configuration().setModeAffichage(aMode);
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    }
    // Reached after a refusal too, so the host can bring its controls back in line with the mode
    // that stayed. Asking for the current mode returns earlier and does not get here.
    if (FCallbacks.changementAffichage)
        FCallbacks.changementAffichage();
}

void TPlannerRacine::fixeControlesPopup(QWidget *aGraduation, QWidget * /*aQuelJour*/, QWidget *aQuelsAED,
                                        QWidget *aQuelsPostes, QWidget *aModeCouleurBarrette,
                                        QWidget *aModeInfosBarrette, QWidget *aOutilTampon)
{
    // The controls go to two helpers: those about the display to FAffichage, the one of the stamp
    // tool to FOutils.
    FAffichage->fixeControlesPopup(aGraduation, aQuelsAED, aQuelsPostes, aModeCouleurBarrette, aModeInfosBarrette);
    FOutils->fixeControleTampon(aOutilTampon);
}

// The common gate before a change of bars. Viewer mode refuses without a message whatever aMessage
// says; a locked planning explains itself if the caller allows it. The lock is tested in weekly
// planning mode alone, as the null pointer skips it in the semainier.
bool TPlannerRacine::modificationPossible(TMessageGarde aMessage) const
{
    if (FVisionneuse)
        return false;
    const TPlanningHebdomadaire *planning = FModePlanningHebdomadaire ? planningAffiche() : nullptr;
    if (planning != nullptr && planning->verrouille()) {
        if (aMessage == TMessageGarde::afficher)
            zk::afficheInformation(MESSAGE_PLANNING_VERROUILLE);
        return false;
    }
    return true;
}

bool TPlannerRacine::confirmerSuppression(const QString &aTexte) const
{
    // With the confirmation switched off, the first operand is true and the question is not asked.
    return !renvoieParametres().confirmationAvantSuppressionBarrette() || zk::demandeConfirmation(aTexte);
}

void TPlannerRacine::actionUndoBarrettes()
{
    ZK_TRACE_ROUTINE("TPlannerRacine._00_actionCustomClickUndo");
    annulerOuRetablir(true);
}

void TPlannerRacine::actionRedoBarrettes()
{
    ZK_TRACE_ROUTINE("TPlannerRacine.OnClickRacineVirtualRedoBarrettes");
    annulerOuRetablir(false);
}

// Common path of undo and redo: check, perform the step, tell the dispatcher, rebuild the view. A
// refusal or a failed step returns before the dispatcher hears of anything.
void TPlannerRacine::annulerOuRetablir(bool aAnnuler)
{
    const TListeBarrettes *liste = virtual_renvoieListeBarrettes();
    // The modification test comes last because it may open a message: a locked planning is
    // mentioned only if there was a step to undo or redo.
    if (unOutilActif() || liste == nullptr || !(aAnnuler ? liste->undoDisponible() : liste->redoDisponible()) ||
        !modificationPossible(TMessageGarde::afficher))
        return;
    if (!(aAnnuler ? virtual_undo() : virtual_redo()))
        return;
    // Recorded as a data action: a save, an undo and a quit must write the file again.
    const bool ph = FModePlanningHebdomadaire;
    // The dispatcher is optional. In planning mode the step is announced only if a planning is
    // present, since the call needs a reference to it; the refresh below takes place in either
    // case.
    if (FDispatcher != nullptr) {
        if (!ph)
            aAnnuler ? FDispatcher->undoBarrettesSemainier() : FDispatcher->redoBarrettesSemainier();
        else if (const TPlanningHebdomadaire *planning = virtual_renvoiePlanningHebdomadaire())
            aAnnuler ? FDispatcher->undoBarrettesPlanningHebdomadaire(*planning)
                     : FDispatcher->redoBarrettesPlanningHebdomadaire(*planning);
    }
    // The items are made again from the list: none still shows a bar that the step
    // changed or removed, and the selection goes with them.
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::undo(ph));
}

void TPlannerRacine::deselectionner()
{
    // The clicked cell, the current item and the grid's active item are cleared together, then the
    // tool bar is refreshed so that its buttons match the empty selection. The value 0 stands for
    // "no item", as in finDeplacement.
    FPenseBeteRacine.FColonneCliquee = -1;
    FPenseBeteRacine.FLigneCliquee = -1;
    FPenseBeteRacine.FItemCourant = 0;
    setActiveItem(nullptr);
    virtual_miseAJourBarreOutils();
}

// ---------------------------------------------------------------- shown AED and posts

void TPlannerRacine::restaurerAEDPostesAffiches()
{
    ZK_TRACE_ROUTINE("TPlannerRacine.restaurerAEDPostesAffiches");
    // These semainier settings count only outside planning mode. When the semainier is set to show
    // just the AED who work, or just the posts in use, the stored choice is not restored for that
    // list.
    const TParametresApplicationSemainier &semainier = *FParametresApplication->semainier();
    const bool diminutifs = renvoieParametres().afficherDiminutifs();
    // Ids stored by an earlier run may name AED or posts deleted since: they are dropped,
    // and when none is left everyone stays shown.
    if (FModePlanningHebdomadaire || !semainier.afficherJusteAEDQuiTravaillent()) {
        const zk::TListeIdentifiants ids = FAEDPostesAffiches.renvoieListeIdentifiantsAEDFiltree(
            configuration().identifiantsDerniersAED(), diminutifs);
        // Replacing the list with an empty one would leave a view without positions, so the full
        // list put there by the constructor stays.
        if (!ids.isEmpty())
            FAEDPostesAffiches.listeAED().videEtAjoute(ids);
    }
    if (FModePlanningHebdomadaire || !semainier.afficherJustePostesUtilises()) {
        const zk::TListeIdentifiants ids =
            FAEDPostesAffiches.renvoieListeIdentifiantsPostesFiltree(configuration().identifiantsDerniersPostes());
        if (!ids.isEmpty())
            FAEDPostesAffiches.listePostes().videEtAjoute(ids);
    }
}

void TPlannerRacine::memoriserAEDPostesAffiches()
{
    // The setter comes first in the condition so that the ids are stored even without a collector.
    // The collector is then told only if the setter answered true.
    if (configuration().setIdentifiantsDerniersAED(FAEDPostesAffiches.listeAED().listeIdentifiants()) && FCollector)
        FCollector->miseAJourListeAEDAffiches();
    if (configuration().setIdentifiantsDerniersPostes(FAEDPostesAffiches.listePostes().listeIdentifiants()) &&
        FCollector)
        FCollector->miseAJourListePostesAffiches();
}

void TPlannerRacine::miseAJourPanneauResume()
{
    if (FCallbacks.miseAJourPanneauResumeServices)
        FCallbacks.miseAJourPanneauResumeServices();
}

// Runs the steps of one refresh as a single batch. The flags decide which steps run and in what
// order; aEtapes brings those that belong to the derived view, while the tool bar, the summary and
// the storing of the shown ids are handled here.
void TPlannerRacine::appliqueMiseAJour(const TMiseAJourPlanner &aDrapeaux, const TEtapesMiseAJour &aEtapes)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.appliqueMiseAJour");
    // The destructor closes the batch on every way out, so a step that throws cannot leave the
    // grid stuck between beginUpdate and endUpdate.
    struct TLot
    {
        // The names are kept for the update only: an edit of an AED comes between two.
        explicit TLot(TPlannerRacine &p) : planner(p), noms(!p.FNomsAED)
        {
            planner.beginUpdate();
            if (noms)
                planner.FNomsAED.emplace();
        }
        ~TLot()
        {
            // Only the update that created the map of names drops it. In a nested update noms is
            // false, so the outer one keeps its names until it ends.
            if (noms)
                planner.FNomsAED.reset();
            planner.endUpdate();
        }
        TPlannerRacine &planner;
        bool noms;
    } lot(*this);
    // A view may leave a step empty; calling an empty std::function would throw
    // std::bad_function_call.
    auto appelle = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    // The sequence comes from ordreEtapes(), so the order of the cases below has no effect.
    for (TEtapeMiseAJour etape : aDrapeaux.ordreEtapes()) {
        switch (etape) {
        case TEtapeMiseAJour::temMiseEnPage:
            appelle(aEtapes.miseEnPage);
            break;
        case TEtapeMiseAJour::temItems:
            appelle(aEtapes.items);
            break;
        case TEtapeMiseAJour::temBarreOutils:
            virtual_miseAJourBarreOutils();
            break;
        case TEtapeMiseAJour::temPanneauResume:
            miseAJourPanneauResume();
            break;
        case TEtapeMiseAJour::temMemoriserAffiches:
            memoriserAEDPostesAffiches();
            break;
        case TEtapeMiseAJour::temPlanningSource:
            appelle(aEtapes.planningSource);
            break;
        case TEtapeMiseAJour::temPlanningsDetaches:
            appelle(aEtapes.planningsDetaches);
            break;
        }
    }
}

// ---------------------------------------------------------------- positions and items

void TPlannerRacine::appliquePositions(std::vector<widgets::PlannerGroup> aGroupes)
{
    // The positions are built in the order of FIdentifiantsPositions. Index p therefore means the
    // same row or column in the grid and in the id list, which the lookups by position rely on.
    std::vector<widgets::PlannerPosition> positions;
    positions.reserve(static_cast<std::size_t>(FIdentifiantsPositions.size()));
    for (int p = 0; p < FIdentifiantsPositions.size(); ++p) {
        const qint64 id = FIdentifiantsPositions[p];
        positions.push_back({renvoieTextePosition(p), QString(), zk::versQColor(couleurEntetePosition(id)), id});
    }
    setPositions(std::move(positions));
    // The groups must be in place before the sizes below, which are measured on the group texts.
    setGroups(std::move(aGroupes));
    // The day headers are sized to the day texts, so that each shows whole.
    widgets::PlannerLayoutOptions options = layoutOptions();
    options.groupHeaderSize = tailleEnteteGroupes(affichageHorizontal(), widestGroupText());
    // Narrowed, a dated day keeps its date.
    const auto date = [](const QString &aForme) {
        return std::any_of(aForme.cbegin(), aForme.cend(), [](QChar c) { return c.isDigit(); });
    };
    // The date test accepts a shortened form only if it still contains a digit, so the lower size
    // limit leaves room for the day number.
    options.groupHeaderMinSize = tailleEnteteGroupes(affichageHorizontal(), narrowestGroupText(date));
    // Where the days run across, each keeps room for its weekday, however narrow the window:
    // a day without rows is one position broad.
    options.positionMinSize = affichageHorizontal() ? 0.0 : narrowestGroupPositionSize();
    setLayoutOptions(options);
}

// Sizes the name headers to the measured text. It has to run after
// customRenseigneAutresParametres, which writes fixed sizes into the same option and would undo
// this one.
void TPlannerRacine::fixeTailleEntetesPositions(double aLargeurTexte)
{
    const QFontMetricsF fm(font());
    // A few letters and the ellipsis stay readable.
    const double quelquesLettres = fm.horizontalAdvance(QStringLiteral("Mmmm…"));
    widgets::PlannerLayoutOptions options = layoutOptions();
    const double taille = tailleEntetePositions(aLargeurTexte, modeAED(), unInternat());
    // Rotated down a column, the names keep the header's usual length.
    options.positionHeaderSize = affichageHorizontal() ? taille : std::max(TAILLE_ENTETE_POSITIONS_VERTICAL, taille);
    // The smaller of the two widths is taken, so that a view with very short names does not
    // reserve more than those names need.
    options.positionHeaderMinSize =
        tailleEntetePositions(std::min(aLargeurTexte, quelquesLettres), modeAED(), unInternat());
    setLayoutOptions(options);
}

// Gives the title of the post or the name of the AED according to the mode. Special positions,
// indices out of range and ids that are no longer found give an empty text rather than an error.
QString TPlannerRacine::renvoieTextePosition(int aPosition) const
{
    const qint64 id =
        aPosition >= 0 && aPosition < FIdentifiantsPositions.size() ? FIdentifiantsPositions[aPosition] : 0;
    if (id <= 0)
        return QString();
    if (!modeAED())
        return renvoieIntitulePoste(id);
    const TSurveillant *aed = aedParId(id);
    return aed ? renvoieNomAED(*aed) : QString();
}

// The special ids are tested first because they have colours of their own in both modes. An AED or
// a post gives its own colour if it still exists and the setting allows it; everything else falls
// through to the black and white colour at the end.
zk::TColor TPlannerRacine::couleurEntetePosition(qint64 aId) const
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    if (aId == ID_POSITION_LIGNE_EFFECTIFS)
        return FTheme->couleurCelluleEffectif();
    if (aId == ID_POSITION_JOUR_SANS_COLONNE || aId == ID_POSITION_JOUR_AVEC_OUVERTURE)
        return FTheme->couleurCelluleEtablissementFerme();
    if (aId > 0 && modeAED()) {
        const TSurveillant *aed = aedParId(aId);
        if (aed != nullptr && page.utiliserCouleurAED())
            return aed->couleur();
    } else if (aId > 0) {
        const TPosteVieScolaire *poste = FAnneeCourante->listeDesPostes().objetParId(aId);
        if (poste != nullptr && page.utiliserCouleurPoste())
            return poste->couleur();
    }
    return FTheme->couleurBarretteModeNoirEtBlanc();
}

// Like the two tests after it, accepts any index and answers false outside the list, so callers
// can pass the position of a hit without checking it.
bool TPlannerRacine::estPositionLigneEffectifs(int aPosition) const
{
    return aPosition >= 0 && aPosition < FIdentifiantsPositions.size() &&
           FIdentifiantsPositions[aPosition] == ID_POSITION_LIGNE_EFFECTIFS;
}

bool TPlannerRacine::estPositionJourSansColonne(int aPosition) const
{
    return aPosition >= 0 && aPosition < FIdentifiantsPositions.size() &&
           FIdentifiantsPositions[aPosition] == ID_POSITION_JOUR_SANS_COLONNE;
}

bool TPlannerRacine::estPositionJourAvecOuverture(int aPosition) const
{
    return aPosition >= 0 && aPosition < FIdentifiantsPositions.size() &&
           FIdentifiantsPositions[aPosition] == ID_POSITION_JOUR_AVEC_OUVERTURE;
}

bool TPlannerRacine::itemEstUneAbsence(const PlannerItem &aItem) const
{
    // Only a positive tag identifies a bar; other items are answered without a lookup. A bar that
    // cannot be found counts as "not an absence".
    const TBarrette *b = aItem.tag() > 0 ? virtual_renvoieBarrette(aItem.tag()) : nullptr;
    return b != nullptr && b->barretteAbsence();
}

bool TPlannerRacine::itemEstUneBarretteJour(const PlannerItem &aItem) const
{
    const TBarrette *b = aItem.tag() > 0 ? virtual_renvoieBarrette(aItem.tag()) : nullptr;
    return b != nullptr && b->barretteJour();
}

QString TPlannerRacine::renvoieNomAED(const TSurveillant &aAED) const
{
    // Outside an update there is no map and the name is formatted at each call, so a changed name
    // or setting shows at once.
    if (!FNomsAED)
        return aAED.renvoieNomAAfficher(renvoieParametres().afficherDiminutifs());
    auto it = FNomsAED->constFind(aAED.id());
    // The map is keyed by id alone. That is enough because the setting for short names is the same
    // for the whole update.
    if (it == FNomsAED->cend())
        it = FNomsAED->insert(aAED.id(), aAED.renvoieNomAAfficher(renvoieParametres().afficherDiminutifs()));
    // The text is returned by value, so it stays valid after appliqueMiseAJour drops the map.
    return *it;
}

QString TPlannerRacine::renvoieIntitulePoste(qint64 aId) const
{
    const TPosteVieScolaire *poste = FAnneeCourante->listeDesPostes().objetParId(aId);
    return poste ? poste->intitule() : QString();
}

QString TPlannerRacine::renvoieLibelleJour(zk::TJours aJour) const
{
    return formesLibelleJour(aJour, renvoieParametres().afficherJoursCourts(), QString()).constFirst();
}

PlannerItem::Flags TPlannerRacine::drapeauxItemBarrette()
{
    return PlannerItem::Selectable | PlannerItem::Movable | PlannerItem::Sizeable;
}

// ---------------------------------------------------------------- listener parts

void TPlannerRacine::racineApresAjoutAED(qint64 aId)
{
    // The list is kept up to date in post mode as well, so a later change to the AED view finds
    // the newcomer; only the refresh depends on the mode.
    FAEDPostesAffiches.listeAED().ajouteId(aId);
    FAEDPostesAffiches.trierListeAED(renvoieParametres().afficherDiminutifs());
    if (modeAED())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementAED(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresAjoutPlusieursAED(const zk::TListeIdentifiants &aListe)
{
    // All the ids are added before the sort and the refresh, so a large import costs one rebuild
    // instead of one per AED.
    for (qint64 id : aListe)
        FAEDPostesAffiches.listeAED().ajouteId(id);
    FAEDPostesAffiches.trierListeAED(renvoieParametres().afficherDiminutifs());
    if (modeAED())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementAED(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresModificationAED()
{
    // The ids are unchanged, but a new name can move the AED to another place in the order.
    FAEDPostesAffiches.trierListeAED(renvoieParametres().afficherDiminutifs());
    if (modeAED())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementAED(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresSuppressionAED(qint64 aId)
{
    // The deleted id is taken out of the groups as well as the shown list, so that neither keeps
    // naming an AED that has gone. Both happen whatever the mode.
    FAnneeCourante->equipe().listeGroupesAED().supprimeAEDDansTousLesGroupes(aId);
    FAEDPostesAffiches.listeAED().supprimeId(aId);
    if (modeAED())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementAED(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresAjoutPoste(qint64 aId)
{
    // Same order as for an AED: add, sort, then refresh only if the posts are on screen.
    FAEDPostesAffiches.listePostes().ajouteId(aId);
    FAEDPostesAffiches.trierListePostes();
    if (modePostes())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresAjoutPoste(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresAjoutPostes(const zk::TListeIdentifiants &aListe)
{
    for (qint64 id : aListe)
        FAEDPostesAffiches.listePostes().ajouteId(id);
    FAEDPostesAffiches.trierListePostes();
    if (modePostes())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementPostes(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresModificationPoste()
{
    FAEDPostesAffiches.trierListePostes();
    if (modePostes())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementPostes(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresSuppressionPoste(qint64 aId)
{
    // The id goes before the refresh, which builds its positions from the list.
    FAEDPostesAffiches.listePostes().supprimeId(aId);
    if (!modePostes())
        return;
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresChangementPostes(FModePlanningHebdomadaire));
    if (FAEDPostesAffiches.listePostes().effectif() == 0)
        fixeModeAffichage(TModeAffichage::tmaAED);
}

void TPlannerRacine::racineApresSuppressionPostes(const zk::TListeIdentifiants &aListe)
{
    for (qint64 id : aListe)
        FAEDPostesAffiches.listePostes().supprimeId(id);
    if (!modePostes())
        return;
    // If every shown post was deleted, the list is filled again before the refresh, so the view
    // shows the posts that remain instead of nothing.
    if (FAEDPostesAffiches.listePostes().effectif() == 0)
        FAEDPostesAffiches.remplirListePostes();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresSuppressionPostes(FModePlanningHebdomadaire));
    // With no real post left, post mode has nothing to show and AED mode is requested.
    // fixeModeAffichage may still refuse it when the team is empty.
    if (aucunPosteDansEcole())
        fixeModeAffichage(TModeAffichage::tmaAED);
}

void TPlannerRacine::racineApresModificationCouleursAED()
{
    // There is no test of the mode here, unlike for the colours of posts: the refresh is requested
    // in both modes.
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresCouleursAED(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresModificationCouleursPostes()
{
    if (modePostes())
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::apresCouleursPostes(FModePlanningHebdomadaire));
}

void TPlannerRacine::racineApresModificationCriteresCalculHoraire()
{
    // The calculation rules change totals, not bars, so the summary is refreshed without
    // rebuilding the grid.
    miseAJourPanneauResume();
}

// ---------------------------------------------------------------- layout steps

void TPlannerRacine::customRenseigneHeuresAffichage(int &aDebut, int &aFin) const
{
    ZK_TRACE_ROUTINE("TPlannerRacine.customRenseigneHeuresAffichage");
    // The range follows the opening hours of the school and the setting for nights. Both results
    // are minutes since midnight and are not yet aligned to the time unit;
    // customRenseigneAutresParametres does that.
    const THeuresAffichage heures =
        heuresAffichage(FAnneeCourante->organisationHebdomadaire(), configuration().affichageNuits());
    aDebut = heures.debut;
    aFin = heures.fin;
    ZK_TRACE(u"aHeureMinimale", zk::formateMinutes(aDebut, false));
    ZK_TRACE(u"aHeureMaximale", zk::formateMinutes(aFin, false));
}

void TPlannerRacine::customRenseigneParametresTimeline()
{
    // The layout steps share this pattern: copy the options, change some fields, write them back.
    // Starting from a fresh object would wipe out what the other steps have set.
    widgets::PlannerLayoutOptions options = layoutOptions();
    options.timeLineSides =
        cotesTimeline(FAffichage->timelineMasquee(), renvoieParametres().afficherGraduationTempsAussiEnBas());
    setLayoutOptions(options);
    // Stays false in planning mode, which has no current week to place the present time in, and
    // also when there is no semainier.
    bool visible = false;
    if (!FModePlanningHebdomadaire) {
        const TParametresApplicationSemainier &page = *FParametresApplication->semainier();
        const TSemainier *semainier = virtual_renvoieSemainier();
        visible = semainier != nullptr && indicateurHeureVisible(false, page.afficherIndicateurHeure(),
                                                                 page.afficherIndicateurSeulementSemaineCourante(),
                                                                 semainier->lundiCourant(), zk::THorloge::aujourdhui());
        widgets::PlannerColors couleurs = colors();
        couleurs.currentTime = zk::versQColor(FTheme->couleurIndicateurHeure());
        setColors(couleurs);
        setCurrentTimeOverItems(page.afficherIndicateurHoraireAuDessus());
        const QTime maintenant = zk::THorloge::maintenant().time();
        // The seconds are kept as a fraction so that the line falls between two minutes: 14:30:45
        // gives 14 * 60 + 30 + 0.75 = 870.75.
        setCurrentMinute(maintenant.hour() * 60 + maintenant.minute() + maintenant.second() / 60.0);
    }
    setCurrentTimeVisible(visible);
}

// Sets everything that depends on the granularity, the orientation and the display settings. The
// header size written here is a starting value that fixeTailleEntetesPositions can replace with a
// measured one.
void TPlannerRacine::customRenseigneAutresParametres(int aDebut, int aFin)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.customRenseigneAutresParametres");
    const int g = minutesGranularite();
    ZK_TRACE(u"Granularité en mn", QString::number(g));
    // The limits come back as numbers of units, not minutes, hence the products below: with g =
    // 15, a start of 28 units is minute 420.
    const TUnitesAffichage unites = unitesAffichage({aDebut, aFin}, g);
    ZK_TRACE(u"TimeLine.DisplayStart", QString::number(unites.debut));
    ZK_TRACE(u"TimeLine.DisplayEnd", QString::number(unites.fin));
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    widgets::PlannerLayoutOptions options = layoutOptions();
    options.unitMinutes = g;
    options.firstMinute = unites.debut * g;
    options.lastMinute = unites.fin * g;
    options.orientation =
        affichageHorizontal() ? widgets::PlannerOrientation::Horizontal : widgets::PlannerOrientation::Vertical;
    options.positionHeaderSides =
        cotesPositions(modeAED(), page.afficherNomsAEDAussiADroite(), page.afficherNomsPostesAussiADroite());
    options.groupHeaderSides = cotesGroupes(page.afficherJoursAussiADroite());
    options.positionHeaderSize =
        affichageHorizontal() ? TAILLE_ENTETE_POSITIONS_HORIZONTAL : TAILLE_ENTETE_POSITIONS_VERTICAL;
    options.timeLineSize = affichageHorizontal() ? TAILLE_TIMELINE_HORIZONTAL : TAILLE_TIMELINE_VERTICAL;
    options.timeRoomMinutes = MINUTES_TEMPS_A_GARDER;
    setLayoutOptions(options);
    // Deleting by keyboard is limited to the AED view, in line with autoriseEtape, which refuses
    // to move or resize bars in post mode.
    setKeyboardDeleteEnabled(modeAED());
    widgets::PlannerColors couleurs = colors();
    // Active and inactive cells share the empty colour, so dessineFondCellule can leave a cell
    // within the opening hours to the grid and paint the exceptions alone.
    couleurs.cell = couleurs.inactiveCell = zk::versQColor(FTheme->couleurCelluleVide());
    setColors(couleurs);
    // Horizontal texts are not turned. The same angle goes to positions and items, so names and
    // bars read in the same direction.
    const int angle = affichageHorizontal() ? 0 : renvoieAngleDroit(page.angleLibellesVerticaux(), 90);
    setPositionTextAngle(angle);
    setItemTextAngle(angle);
}

void TPlannerRacine::customRenseigneParametresZoom()
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = configuration();
    // Computes and keeps the zoom state, which customRenseigneDerniersParametres reads again
    // through etatZoom(). This step must therefore come before it.
    const TEtatZoom &zoom = FAffichage->calculeEtatZoom();
    widgets::PlannerLayoutOptions options = layoutOptions();
    options.stretchPositions = zoom.etirerPositions;
    options.stretchTime = zoom.etirerTemps;
    // These are the stored sizes. In a direction that is stretched, the real size is known only
    // after the layout and is read back in customRenseigneDerniersParametres.
    options.positionSize = c.renvoieTailleCellules();
    options.unitSize = c.renvoieTailleGraduation();
    setLayoutOptions(options);
    c.setContrainteAffichage(zoom.contrainte);
}

void TPlannerRacine::customRenseigneDerniersParametres()
{
    ZK_TRACE_ROUTINE("TPlannerRacine.customRenseigneDerniersParametres");
    // The options written by the earlier steps must be turned into a layout before the geometry is
    // read; otherwise the sizes below would belong to the previous one.
    ensureLayout();
    // Sizes stretched into a window not shown yet mean nothing: a fill request waits.
    const TEtatZoom &zoom = FAffichage->etatZoom();
    if (zoom.relireTailles && isVisible() && !viewport()->size().isEmpty()) {
        TConfigurationCommunePlanningHebdomadaireSemainier &c = configuration();
        const widgets::PlannerGeometry &g = plannerGeometry();
        ZK_TRACE(u"ColumnWidths[0]", firstColumnWidth());
        ZK_TRACE(u"RowHeights[0]", firstRowHeight());
        // Only a stretched direction is copied back: in the other one the stored size is what the
        // layout was given.
        if (zoom.etirerTemps)
            c.fixeTailleGraduation(g.unitSize());
        if (zoom.etirerPositions)
            c.fixeTailleCellules(g.positionSize());
        // Marked as served inside this branch alone, so a request made while the window is hidden
        // stays pending until a layout with real sizes.
        FAffichage->requetesRemplissageServies();
        ZK_TRACE(u"Taille des cellules", c.renvoieTailleCellules());
        ZK_TRACE(u"Taille de la graduation", c.renvoieTailleGraduation());
    }
    // Prepared after ensureLayout(), so that the data carry the current layout generation and the
    // next paint can use them without computing them again.
    preparePeinture();
    const int largeur = largeurSansCeder();
    // The host is told only when the width has changed; layouts that give the same width cause no
    // callback.
    if (largeur != FLargeurSansCeder) {
        FLargeurSansCeder = largeur;
        if (FCallbacks.tailleModifiee)
            FCallbacks.tailleModifiee();
    }
}

int TPlannerRacine::largeurSansCeder() const
{
    // A result of 0 means that the view asks for no particular width, which is the answer in
    // vertical orientation and when the geometry keeps no length.
    if (!affichageHorizontal())
        return 0;
    const double gardee = plannerGeometry().keptLengthT();
    if (gardee <= 0)
        return 0;
    // The width of the scroll bar is counted even while it is hidden, unless the policy rules it
    // out, so the result does not jump when the bar appears. A kept length of 612.3 with a frame
    // of 1 and a scroll bar of 16 gives 613 + 2 + 16 = 631.
    const int defilement =
        verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    return static_cast<int>(std::ceil(gardee)) + 2 * frameWidth() + defilement;
}

void TPlannerRacine::initialiserEvenementsRacine(bool aInitialiserTousLesEvenements)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.initialiserEvenementsRacine");
    // The move and resize guards hold in both views, whatever the flag says: a change of
    // bars is refused in viewer mode and on a locked planning, and takes one snapshot.
    Q_UNUSED(aInitialiserTousLesEvenements);
    setDelegate(FDelegue);
    // The answer starts as false and becomes true only if autoriseEtape has run and agreed, so a
    // check that does not complete refuses the step. The resize guard works the same way.
    setBeforeMove([this](PlannerItem *item, int position, PlannerTime debut, PlannerTime fin) {
        bool ok = false;
        executeAvecGarde("TPlannerRacine.onRacineBeforeMoveItem",
                         [&] { ok = autoriseEtape(item, position, debut, fin, true); });
        return ok;
    });
    setBeforeSize([this](PlannerItem *item, int position, PlannerTime debut, PlannerTime fin) {
        bool ok = false;
        executeAvecGarde("TPlannerRacine.onRacineBeforeSizeItem",
                         [&] { ok = autoriseEtape(item, position, debut, fin, false); });
        return ok;
    });
    // These signals arrive during the gesture and change the bar at each step; the "finished"
    // signals below close the gesture and announce it. The last argument tells a move (true) from
    // a resize (false).
    connect(this, &PlannerGrid::itemMoved, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineMoveItem", [&] { etapeDeplacement(item, true); });
    });
    connect(this, &PlannerGrid::itemResized, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineSizeItem", [&] { etapeDeplacement(item, false); });
    });
    // The end of a gesture is what reaches the dispatcher, so a long drag is announced once and
    // not at each step.
    connect(this, &PlannerGrid::itemMoveFinished, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineAfterMoveItem", [&] { finDeplacement(item, true); });
    });
    connect(this, &PlannerGrid::itemResizeFinished, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineAfterSizeItem", [&] { finDeplacement(item, false); });
    });
    connect(this, &PlannerGrid::gestureCancelled, this, [this](PlannerItem *) {
        executeAvecGarde("TPlannerRacine.onRacineGestureCancelled", [&] { gesteAnnule(); });
    });
    setHintQuery([this](const PlannerHit &hit) { return hintSurvol(hit); });
    initialiserEvenementsSouris();
    // The returned value tells the grid whether the key has been dealt with; it stays false if the
    // handler does not complete.
    setKeyDownHandler([this](int aTouche, Qt::KeyboardModifiers aModificateurs) {
        bool consomme = false;
        executeAvecGarde("TPlannerRacine.onRacineKeyDown",
                         [&] { consomme = FClavier->onRacineKeyDown(aTouche, aModificateurs); });
        return consomme;
    });
    setKeyPressHandler([this](const QString &aTexte, Qt::KeyboardModifiers) {
        bool consomme = false;
        // The keyboard helper takes a single character, so empty texts and longer input are left
        // to the grid.
        if (aTexte.size() == 1)
            executeAvecGarde("TPlannerRacine.onRacineKeyPress",
                             [&] { consomme = FClavier->onRacineKeyPress(aTexte.front()); });
        return consomme;
    });
}

void TPlannerRacine::executeCommande(TBoutonPanneau aCommande)
{
    // A host that supplies its own command handler takes over completely: the built-in routines
    // are used only without one. A command that has no routine is ignored.
    if (FCallbacks.executeCommande)
        FCallbacks.executeCommande(aCommande);
    else if (const auto routine = routineCommandeRacine(aCommande))
        routine(*this);
}

bool TPlannerRacine::porteCommande(TBoutonPanneau aCommande) const
{
    // Follows the same choice as executeCommande. If the host runs the commands it must also say
    // which ones it carries, and without that second callback the answer is false.
    if (FCallbacks.executeCommande)
        return FCallbacks.porteCommande && FCallbacks.porteCommande(aCommande);
    return routineCommandeRacine(aCommande) != nullptr;
}

// ---------------------------------------------------------------- moves and resizes

bool TPlannerRacine::autoriseEtape(PlannerItem *aItem, int aPosition, PlannerTime aDebut, PlannerTime aFin,
                                   bool aDeplacement)
{
    // This runs at the steps of a drag, so a locked planning is refused silently: a message here
    // would open again and again under the mouse. Bars can be moved or resized in the AED view
    // alone, and an item without a positive tag is not a bar.
    if (aItem == nullptr || aItem->tag() <= 0 || modePostes() || !modificationPossible(TMessageGarde::silencieux))
        return false;
    // The headcount line and the days without columns take no bar.
    if (aPosition < 0 || aPosition >= FIdentifiantsPositions.size() || FIdentifiantsPositions[aPosition] <= 0)
        return false;
    // The general conditions are met; the derived view now applies its own rules to the proposed
    // position and times.
    const bool ok = aDeplacement ? virtual_autoriserDeplacerBarrette(aItem, aPosition, aDebut, aFin)
                                 : virtual_autoriserRetaillerBarrette(aItem, aPosition, aDebut, aFin);
    // Moves and resizes have separate flags. The one that applies stays true until the gesture
    // ends, so later steps do not take another snapshot; finDeplacement clears it.
    bool &enCours = aDeplacement ? FPenseBeteRacine.FDeplacementEnCours : FPenseBeteRacine.FResizeEnCours;
    if (ok && !enCours) {
        // One snapshot for the whole gesture, before its first change.
        virtual_memoriserUndo();
        enCours = true;
    }
    return ok;
}

// Copies the item's new place into the bar while the gesture is still going on. The item is then
// filled again from the bar, so its texts and colours follow the mouse.
void TPlannerRacine::etapeDeplacement(PlannerItem *aItem, bool aDeplacement)
{
    if (aItem == nullptr || modePostes())
        return;
    TBarrette *barrette = virtual_renvoieBarrette(aItem->tag());
    if (barrette == nullptr)
        return;
    // Both ends are measured from the day of the start. A bar that ends at midnight thus gets 1440
    // and not 0, which would come before its start.
    const int jour = aItem->start().day();
    const int debut = minuteDe(aItem->start(), jour);
    const int fin = minuteDe(aItem->end(), jour);
    // The end first when the bar moves later, so that the bar never turns inside out.
    if (debut >= barrette->heureFinEnMinutes()) {
        // Moving a bar from 480-600 to 660-780: the start 660 is past the old end 600, so the end
        // goes to 780 first. Setting the start first would give 660-600 for a moment.
        barrette->setHeureFinEnMinutes(fin);
        barrette->setHeureDebutEnMinutes(debut);
    } else {
        // When the new start is before the old end, setting the start first keeps the bar the
        // right way round: from 480-600 to 300-420, it passes through 300-600.
        barrette->setHeureDebutEnMinutes(debut);
        barrette->setHeureFinEnMinutes(fin);
    }
    if (aDeplacement) {
        // The position under the item decides who gets the bar. The contract is stored along with
        // the AED, so for someone without a current contract the bar keeps its previous owner.
        const TSurveillant *aed = renvoieSurveillant(aItem->position());
        if (aed != nullptr && aed->contratActuel() != nullptr)
            barrette->fixeAED(TSurveillantInfosMinimum(aed->id(), aed->contratActuel()->id()));
    }
    virtual_renseigneItem(*barrette, *aItem);
    // The headcounts are computed again at each step, so the line shows the effect of the move
    // before the button is released.
    virtual_miseAJourLigneEffectifs();
}

// Closes a gesture: announces the result, then resets the state and refreshes. By now the bar
// already has its final times, written by etapeDeplacement.
void TPlannerRacine::finDeplacement(PlannerItem *aItem, bool aDeplacement)
{
    const TBarrette *barrette = aItem ? virtual_renvoieBarrette(aItem->tag()) : nullptr;
    // The announcement needs the bar, a known AED and a dispatcher. The post may be missing, in
    // which case it is passed on as null.
    const TSurveillant *aed = barrette && barrette->attribuee() ? aedParId(barrette->AEDid()) : nullptr;
    if (barrette != nullptr && aed != nullptr && FDispatcher != nullptr) {
        const TPosteVieScolaire *poste = FAnneeCourante->listeDesPostes().objetParId(barrette->posteId());
        if (aDeplacement)
            FDispatcher->deplacerBarrette(!FModePlanningHebdomadaire, *barrette, *aed, poste, planningAffiche());
        else
            FDispatcher->retaillerBarrette(!FModePlanningHebdomadaire, *barrette, *aed, poste, planningAffiche());
    }
    if (aDeplacement) {
        // After a move the item becomes the current one, and its serial is noted for the tool bar
        // and the commands, with 0 if there is no item.
        setActiveItem(aItem);
        FPenseBeteRacine.FItemCourant = aItem ? aItem->serial() : 0;
        // Cleared even if the bar was not found. Left true, it would make the next move start
        // without an undo snapshot.
        FPenseBeteRacine.FDeplacementEnCours = false;
        virtual_miseAJourBarreOutils();
        virtual_apresDeplacementBarrette();
        return;
    }
    // Cleared before the test, for the same reason as after a move; the refreshes below depend on
    // the bar and its AED, the flag does not.
    FPenseBeteRacine.FResizeEnCours = false;
    if (barrette != nullptr && aed != nullptr) {
        virtual_miseAJourBarreOutils();
        virtual_apresRetaillageBarrette();
    }
}

// ---------------------------------------------------------------- painting

const std::vector<TPositionPeinte> &TPlannerRacine::positionsPeintes() const
{
    // The data are valid for one layout. A new generation or another number of positions triggers
    // a new computation, so painting cannot use the days of an older layout.
    if (FGenerationPeinte != layoutGeneration() || FPositionsPeintes.size() != std::size_t(positionCount()))
        preparePeinture();
    return FPositionsPeintes;
}

// Gathers once per layout what painting would otherwise look up for each cell: ids, dates, hours,
// nights and contracts. It is const because it changes nothing but the paint cache.
void TPlannerRacine::preparePeinture() const
{
    const TOrganisationSemaine &organisation = FAnneeCourante->organisationHebdomadaire();
    const bool internat = unInternat();
    const bool afficherLigne = renvoieParametres().afficherLigneEpaisseEntreJours();
    // A date's answer is asked once per layout, not once per cell at each repaint.
    QHash<QDate, bool> contrats;
    // Every entry starts from the defaults, where the day is not worked. Positions that the loop
    // leaves early are therefore painted as closed.
    FPositionsPeintes.assign(std::size_t(positionCount()), TPositionPeinte{});
    for (int p = 0; p < positionCount(); ++p) {
        TPositionPeinte &pp = FPositionsPeintes[std::size_t(p)];
        // The id and date lists may be shorter than the grid's positions; the missing entries
        // become 0 and an invalid date.
        pp.id = p < FIdentifiantsPositions.size() ? FIdentifiantsPositions[p] : 0;
        pp.date = p < FDatesPositions.size() ? FDatesPositions[p] : QDate();
        pp.jour = virtual_renvoieJourPosition(p);
        // The qualified name is needed because the member function with the same name hides the
        // free one.
        pp.changementDeJour = ::thrx::changementDeJour(FDatesPositions, p, afficherLigne);
        pp.couleurEntete = couleurEntetePosition(pp.id);
        if (pp.jour < 0 || pp.jour > 6)
            continue; // a position out of any day: closed
        const auto jour = static_cast<zk::TJours>(pp.jour);
        pp.cellules = TJourCellules::depuis(organisation, jour, internat);
        // Contracts are tied to dates, which the semainier has for its days. In planning mode
        // contratActif keeps its default of true, and the "nobody under contract" colour does not
        // appear.
        if (!FModePlanningHebdomadaire) {
            const QDate date = virtual_renvoieDateJour(jour);
            auto it = contrats.find(date);
            if (it == contrats.end())
                it = contrats.insert(date, FAnneeCourante->equipe().auMoinsUnContratActif(date));
            pp.cellules.contratActif = *it;
        }
    }
    // Written last, so a computation cut short is not mistaken for a finished one and is done
    // again at the next paint.
    FGenerationPeinte = layoutGeneration();
}

void TPlannerRacine::dessineFondCellule(QPainter &aPainter, const QRectF &aRectangle, int aPosition, int aDebut,
                                        int aFin) const
{
    const std::vector<TPositionPeinte> &positions = positionsPeintes();
    // A position without data takes the default struct, which fondCellule reads as a closed day.
    const TJourCellules jour = aPosition >= 0 && std::size_t(aPosition) < positions.size()
                                   ? positions[std::size_t(aPosition)].cellules
                                   : TJourCellules{};
    const TFondCellule fond = fondCellule(jour, aDebut, aFin);
    zk::TColor couleur = 0;
    switch (fond.couleur) {
    case TCouleurCellule::tccFermee:
        couleur = FTheme->couleurCelluleEtablissementFerme();
        break;
    case TCouleurCellule::tccInternat:
        couleur = FTheme->couleurCelluleInternat();
        break;
    case TCouleurCellule::tccVide:
        return; // the grid's own empty colour
    case TCouleurCellule::tccAucunContrat:
        couleur = FTheme->couleurCelluleAucunContratActif();
        break;
    }
    // Time runs along the width or the height depending on the orientation, so the fractions apply
    // to that side. For a cell with left 100 and width 40, a part from 0.5 to 1.0 covers 120 to
    // 140. Both edges are computed from aRectangle, since partie changes after the first call.
    QRectF partie = aRectangle;
    if (affichageHorizontal()) {
        partie.setLeft(aRectangle.left() + aRectangle.width() * fond.debut);
        partie.setRight(aRectangle.left() + aRectangle.width() * fond.fin);
    } else {
        partie.setTop(aRectangle.top() + aRectangle.height() * fond.debut);
        partie.setBottom(aRectangle.top() + aRectangle.height() * fond.fin);
    }
    remplitRectangleCouleur(aPainter, partie, zk::versQColor(couleur));
}

void TPlannerRacine::dessineGlyphRemarque(QPainter &aPainter, const QString &aRemarque, zk::TColor aCouleur,
                                          const QRectF &aRectangle) const
{
    // A remark made of spaces counts as none and gets no mark.
    if (aRemarque.trimmed().isEmpty())
        return;
    // The mark takes the colour that contrasts with the bar, so it stays visible on dark and light
    // bars alike.
    dessineCoinCouleur(aPainter, aRectangle, zk::versQColor(renvoieCouleurFonteContrastee(aCouleur)), false);
}

zk::TColor TPlannerRacine::couleurBarrette(const TBarrette &aBarrette) const
{
    const TConfigurationCommunePlanningHebdomadaireSemainier &c = configuration();
    const bool aed = modeAED();
    // AED and post views each remember their own colouring mode; the assistant is also told which
    // view asks, since the same mode can colour them differently.
    return TModeColorationBarrettesAssistant::renvoieCouleurBarrette(
        aed ? c.modeColorationBarrettesAED() : c.modeColorationBarrettesPostes(), aBarrette, *FAnneeCourante, *FTheme,
        TVueBarrettes{aed});
}

zk::TColor TPlannerRacine::couleurBarretteNuit(zk::TColor aCouleur, int aNombreAED) const
{
    const TConfigurationCommunePlanningHebdomadaireSemainier &c = configuration();
    const bool aed = modeAED();
    // Night bars follow the same colouring mode as the day bars of the view. The free function
    // holds the rule, and this method adds the current settings and theme.
    return ::thrx::couleurBarretteNuit(aed ? c.modeColorationBarrettesAED() : c.modeColorationBarrettesPostes(),
                                       aCouleur, aNombreAED, aed, *FTheme);
}

// Gives an item its normal and active colours. The four values are worked out once per base colour
// and kept, since many items share the same one.
void TPlannerRacine::coloreItem(PlannerItem &aItem, zk::TColor aCouleur) const
{
    auto it = FCouleursItems.constFind(aCouleur);
    if (it == FCouleursItems.cend()) {
        // Limits the memory used by the cache. It is emptied before the insertion, and the
        // iterator is taken again from insert(), so nothing points into the cleared table.
        if (FCouleursItems.size() > 1024)
            FCouleursItems.clear();
        // The active state is a darker shade of the bar's colour. Its text colour is worked out
        // separately, because the darker background may need the opposite contrast.
        const zk::TColor active = assombritCouleur(aCouleur, 20);
        it = FCouleursItems.insert(aCouleur,
                                   {zk::versQColor(aCouleur), zk::versQColor(renvoieCouleurFonteContrastee(aCouleur)),
                                    zk::versQColor(active), zk::versQColor(renvoieCouleurFonteContrastee(active))});
    }
    aItem.setColor(it->fond);
    aItem.setFontColor(it->texte);
    aItem.setActiveColor(it->fondActif);
    aItem.setActiveFontColor(it->texteActif);
}

zk::TColor TPlannerRacine::couleurEffectif(int aNombreAED) const
{
    return FTheme->couleurBarretteEffectif(aNombreAED, renvoieParametres().utiliserCouleurEffectif());
}

bool TPlannerRacine::changementDeJour(int aPosition) const
{
    return ::thrx::changementDeJour(FDatesPositions, aPosition, renvoieParametres().afficherLigneEpaisseEntreJours());
}

QString TPlannerRacine::renvoieLibelleBarrette(int aNombre) const
{
    return ::thrx::renvoieLibelleBarrette(unInternat(), aNombre);
}

QString TPlannerRacine::renvoieLibelleBarrettesPlanner() const
{
    return ::thrx::renvoieLibelleBarrettesPlanner(unInternat());
}

QString TPlannerRacine::renvoieLibellePlanning() const
{
    return ::thrx::renvoieLibellePlanning(unInternat());
}

const TBarrette *TPlannerRacine::nuitSemainier(const QDate &aDate) const
{
    // Looking never makes a night: a week or a night that is not there shows no AED.
    const TSemainier *semainier = virtual_renvoieSemainier();
    return semainier ? semainier->renvoieBarretteNuitSiExiste(aDate) : nullptr;
}

// ---------------------------------------------------------------- texts and hints

QString TPlannerRacine::amplitudeBarrette(const TBarrette &aBarrette) const
{
    // Packs both times into one key: the start in the upper 32 bits, the end in the lower ones.
    // The cast to quint32 prevents the sign of a negative end from spreading over the start. The
    // text depends on these two values, so bars with equal times share it.
    const qint64 cle = (qint64(aBarrette.heureDebutEnMinutes()) << 32) | quint32(aBarrette.heureFinEnMinutes());
    auto it = FAmplitudes.constFind(cle);
    if (it == FAmplitudes.cend()) {
        // Emptied as a whole once it has grown past the limit; the texts still in use are
        // formatted again on demand.
        if (FAmplitudes.size() > 4096)
            FAmplitudes.clear();
        it = FAmplitudes.insert(cle, aBarrette.amplitudeFormatee());
    }
    return *it;
}

// Fills both texts of an item. The setting for bar information shapes the visible text, while the
// hint has a fixed form: it names the AED in the post view and the post in the AED view, which is
// what the position header does not tell.
void TPlannerRacine::renvoieTextesItem(QString &aTexte, QString &aHint, const QString &aAmplitude,
                                       const QString &aDuree, const TSurveillant *aAED,
                                       const TPosteVieScolaire *aPoste) const
{
    // A bar without an AED or without a post gives an empty text in that place, and the strings
    // below are still built.
    const QString nom = aAED ? renvoieNomAED(*aAED) : QString();
    const QString intitule = aPoste ? aPoste->intitule() : QString();
    const TConfigurationCommunePlanningHebdomadaireSemainier &c = configuration();
    if (modePostes()) {
        aTexte = TModeAffichageInfosBarrettesAssistant::renvoieChaineModePoste(c.modeAffichageInfosBarrettesPostes(),
                                                                               aAmplitude, aDuree, nom, intitule);
        aHint = QStringLiteral("%1 %2 - %3").arg(aAmplitude, aDuree, nom);
    } else {
        aTexte = TModeAffichageInfosBarrettesAssistant::renvoieChaineModeAED(c.modeAffichageInfosBarrettesAED(),
                                                                             aAmplitude, aDuree, nom, intitule);
        aHint = QStringLiteral("%1 - %2").arg(aAmplitude, intitule);
    }
}

QString TPlannerRacine::renvoieHintEffectif(int aNombreAED, int aDebut, int aFin)
{
    return ::thrx::renvoieHintEffectif(aNombreAED, aDebut, aFin);
}

// Builds the hint for an AED's header from the kind of information chosen in the settings. Three
// kinds return at once from the switch; the weekly service leaves it and is computed below.
QString TPlannerRacine::renvoieHintAED(qint64 aIdAED) const
{
    ZK_TRACE_ROUTINE("TPlannerRacine.renvoieHintAED");
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    const TSurveillant *aed = aedParId(aIdAED);
    if (!page.afficherHintAED() || aed == nullptr)
        return QStringLiteral("");
    ZK_TRACE(QStringLiteral("AED concerné : %1").arg(aed->nomPrenom()));
    const TContrat *contrat = aed->contratActuel();
    switch (page.informationHintAED()) {
    case TInformationHintAED::tihDatesContratActuel:
        return contrat ? contrat->dates() : QStringLiteral("");
    case TInformationHintAED::tihQuotite:
        // The first "%1" is the placeholder and the last "%" is plain text: a value of 50 gives
        // "50%".
        return contrat ? QStringLiteral("%1%").arg(contrat->quotite()) : QStringLiteral("");
    case TInformationHintAED::tihDateAnniversaire:
        return aed->dateDeNaissanceFormatee();
    case TInformationHintAED::tihServiceHebdomadaire:
        break;
    }
    ZK_TRACE(u"On veut voir son service hebdomadaire");
    int travail = 0;
    if (FModePlanningHebdomadaire) {
        // Without a planning, or without a semainier in the other branch, the worked time stays 0
        // and the hint says that there is no service.
        if (const TPlanningHebdomadaire *planning = planningAffiche())
            travail = tempsTravailHebdomadairePlanning(
                *planning,
                TTempsUtilise{FParametresApplication->planningHebdomadaire()->utiliserBarrettesCoefficientees()},
                aIdAED);
    } else if (const TSemainier *semainier = virtual_renvoieSemainier()) {
        travail = tempsTravailSemaineCouranteSemainier(*semainier, *aed);
    }
    const TParametresMetier &metier = FAnneeCourante->parametresMetier();
    // The due time comes from the contract, so an AED without a current one is compared with 0
    // minutes.
    const int theorique =
        contrat ? TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(*aed, metier) : 0;
    // The nights are counted only for a boarding school; texteServiceHebdomadaire ignores them
    // otherwise.
    const int nuits = unInternat() ? virtual_renvoieNombreNuitsAED(*aed) : 0;
    return texteServiceHebdomadaire(renvoieNomAED(*aed), travail, theorique, unInternat(), nuits,
                                    metier.tempsEnMinutesForfaitNuit());
}

// Answers the grid's request for a hint. Only the position headers of the AED view have one here;
// for other places, for positions without an AED and for a call that does not complete, the text
// stays empty.
QString TPlannerRacine::hintSurvol(const PlannerHit &aHit) const
{
    QString hint;
    executeAvecGarde("TPlannerRacine.onRacineGetPositionHint", [&] {
        if (aHit.kind != PlannerHit::Kind::PositionHeader || !modeAED())
            return;
        const qint64 id = aHit.position >= 0 && aHit.position < FIdentifiantsPositions.size()
                              ? FIdentifiantsPositions[aHit.position]
                              : 0;
        if (id > 0)
            hint = virtual_renvoieHintPosition(aHit.position, id);
    });
    return hint;
}

void TPlannerRacine::ouvrirParametres(int aRubrique)
{
    // Nothing changed there could be saved in viewer mode.
    if (visionneuse())
        return;
    // The settings window gets its data through this context and not through the planner. The
    // pointers lead to objects that the planner itself only refers to.
    TContexteEcran24ParametresApplication c;
    c.parametres = &parametresApplication();
    c.dispatcher = dispatcher();
    c.listePostes = &anneeCourante().listeDesPostes();
    c.internat = unInternat();
    c.semainierCree = anneeCourante().semainierCree();
    c.theme = &theme();
    c.ouvreMotDePasse = FOuvreMotDePasse;
    c.ouvreConseils = FOuvreConseils;
    // Without a parent form, the planner itself serves as the parent of the window.
    afficheEcran24ParametresApplication(formParent() ? formParent() : this, c, collector(), commandLine(), aRubrique);
}

} // namespace thrx
