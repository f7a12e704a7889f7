/*
 * Hosts one weekly planning: it builds the view, the services summary and the button bar, then
 * keeps the buttons in step with the planning and the window. The constructor works in that order,
 * and ends by handing some of the bar's buttons to the view. Later notifications lead to
 * miseAJourBarreOutils, which gathers the state in one structure and applies it button by button.
 * The planning is remembered by id and looked up when needed, so following another one only means
 * changing the id.
 */
#include "src/planner/PanneauPlanningHebdomadaire.h"

#include "src/classes/CommandLine.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/planner/PlannerPlanningHebdomadaire.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"

namespace thrx {

using B = TBoutonPanneau;

// Delegates to the constructor below with a factory for the usual view. The factory is run before
// that constructor ends, so capturing aContexte by reference is enough for it.
TPanneauPlanningHebdomadaire::TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte,
                                                           int aTailleGlyphsBarreOutils, qint64 aIdPlanning,
                                                           bool aPlanningDetache,
                                                           std::function<void(bool)> aCallbackRepartition)
    : TPanneauPlanningHebdomadaire(
          aParent, aContexte, aTailleGlyphsBarreOutils, aIdPlanning, aPlanningDetache,
          [&aContexte, aIdPlanning, aPlanningDetache, repartition = std::move(aCallbackRepartition)](
              QWidget *aPanneauPlanner, TCallbacksPlanner aCallbacks) -> TPlannerRacine * {
              return new TPlannerPlanningHebdomadaire(aPanneauPlanner, aContexte, aIdPlanning, aPlanningDetache,
                                                      std::move(aCallbacks), repartition);
          })
{
}

// aFabrique decides which view is set in the panel. aContexte.anneeScolaire must not be null: the
// initialiser list reads it before the body starts.
TPanneauPlanningHebdomadaire::TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte,
                                                           int aTailleGlyphsBarreOutils, qint64 aIdPlanning,
                                                           bool aPlanningDetache, const TFabriquePlanner &aFabrique)
    : TPanneauRacine(aParent, aContexte, aTailleGlyphsBarreOutils,
                     aContexte.anneeScolaire->organisationHebdomadaire().internat(), true),
      FIdPlanning(aIdPlanning), FPlanningDetache(aPlanningDetache)
{
    ZK_TRACE_ROUTINE("TPanneauPlanningHebdomadaire.Create");
    TPlanningHebdomadaire *planning = anneeScolaire().renvoiePlanningHebdomadaireParId(aIdPlanning);
    // The pointer is dereferenced below for the configuration, so aIdPlanning has to name a
    // planning of this school year.
    zk::Assert(planning != nullptr, QStringLiteral("TPanneauPlanningHebdomadaire : planning introuvable"));
    // The view comes first because later steps need it: miseAJourBarreOutils returns at once
    // without one, and fixeControlesPopup is called on it.
    fixePlanner(aFabrique(panneauPlanner(), callbacksPlanner()));
    // A detached window reads its own configuration, so its summary can be open while the one of
    // the main window is closed.
    const TConfigurationCommunePlanningHebdomadaireSemainier &configuration =
        aPlanningDetache ? planning->configurationDetachee() : planning->configuration();
    creerResumeServices(configuration.afficherPanneauResumeServices(), aPlanningDetache);
    // The summary shows the figures of this panel's planning, which a detached window's may
    // not be the active one.
    resumeServices()->fixePlanningUtilise(planning);
    construireBarreOutils(aPlanningDetache);
    // Has to follow construireBarreOutils, which adds the buttons passed here.
    planner()->fixeControlesPopup(bouton(B::Graduation), bouton(B::QuelJourAfficher), bouton(B::QuelsAEDAfficher),
                                  bouton(B::QuelsPostesAfficher), bouton(B::ModeColorationBarrettes),
                                  bouton(B::ModeAffichageInfosBarrettes), bouton(B::ActiverOutilTampon));
}

TPanneauPlanningHebdomadaire::~TPanneauPlanningHebdomadaire()
{
    // The view goes first, while the panel it calls back is whole.
    delete planner();
}

void TPanneauPlanningHebdomadaire::construireBarreOutils(bool aPlanningDetache)
{
    const zk::TVisibilite detache{aPlanningDetache};
    ajouteBouton(B::RepartitionHorizontale, detache);
    ajouteBouton(B::RepartitionVerticale, detache);
    // The index is kept because miseAJourBarreOutils shows or hides this separator; the separators
    // whose index is dropped are not touched there.
    FSeparation0 = ajouteSeparation();
    ajouterBoutonsAffichage();
    ajouteBouton(B::TouteLaSemaine);
    ajouteBouton(B::QuelJourAfficher);
    ajouteSeparation();
    ajouterBoutonsZoom();
    ajouteBouton(B::AjouterBarrette);
    if (contexte().commandLine && contexte().commandLine->BaguetteMagique)
        ajouteBouton(B::BaguetteMagique);
    ajouterBoutonsBarrettes();
    ajouteBouton(B::AjouterPlanning);
    ajouteBouton(B::ModifierPlanning);
    // Of the next two buttons one starts visible: a locked planning hides VerrouillerPlanning and
    // shows DeverrouillerPlanning. Without a planning the state counts as unlocked.
    const bool verrouille = planning() && planning()->verrouille();
    ajouteBouton(B::VerrouillerPlanning, zk::TVisibilite{!verrouille});
    ajouteBouton(B::DeverrouillerPlanning, zk::TVisibilite{verrouille});
    ajouteBouton(B::SupprimerPlanning);
    ajouteBouton(B::QuelPlanningAfficher);
    ajouteBouton(B::ExporterPlanningPdf);
    ajouteSeparation();
    ajouteBouton(B::FeuillePosteAEDPDF);
    if (internat()) {
        ajouteSeparation();
        ajouteBouton(B::BilanInternatPDF);
    }
    ajouteSeparation();
    ajouterBoutonResume();
    FSeparation9 = ajouteSeparation();
    ajouteBouton(B::AfficherPlanningDetache, zk::TVisibilite{!aPlanningDetache});
    // Connected once the buttons and both separator indices are in place, so that no update
    // through this handler works on a half-built bar.
    barreOutils()->OnUpdateEvent = [this](zk::TBarreOutils *) { miseAJourBarreOutils(); };
    barreOutils()->update();
}

// The flag feeds "fenetre" in the bar's state, so the bar is refreshed at once.
void TPanneauPlanningHebdomadaire::fixePlanningSource(bool aSource)
{
    FPlanningSource = aSource;
    miseAJourBarreOutils();
}

TEtatBarreOutilsPlanning TPanneauPlanningHebdomadaire::etatBarreOutilsPlanning() const
{
    TEtatBarreOutilsPlanning e;
    e.racine = etatBarreOutils();
    e.detache = FPlanningDetache;
    // A source panel that is not detached gives fenetre true while detache stays false, so the two
    // are not interchangeable.
    e.fenetre = FPlanningDetache || FPlanningSource;
    // The view can add to the flag but not clear it. With a view of another type from the factory
    // the cast gives nullptr, and the panel's own flags decide alone.
    if (const auto *vue = qobject_cast<const TPlannerPlanningHebdomadaire *>(planner()))
        e.fenetre = e.fenetre || vue->estDetache() || vue->estPlanningSource();
    e.planningVerrouille = planning() && planning()->verrouille();
    e.nombrePlannings = anneeScolaire().renvoieNombrePlanningsHebdomadaires();
    return e;
}

// The base pass runs before the planning's own, so a button handled by both ends in the state
// chosen here.
void TPanneauPlanningHebdomadaire::miseAJourBarreOutils()
{
    if (!planner() || !barreOutils())
        return;
    miseAJourBarreOutilsRacine();
    const TEtatBarreOutilsPlanning e = etatBarreOutilsPlanning();
    // The walk relies on the enum's numeric order and stops at AfficherPlanningDetache: a command
    // placed after it would not be reached.
    for (int i = 0; i <= static_cast<int>(B::AfficherPlanningDetache); ++i) {
        const auto b = static_cast<B>(i);
        const int indice = indiceBouton(b);
        // Some buttons are added on a condition, such as BaguetteMagique or BilanInternatPDF;
        // those without an index are passed over.
        if (indice < 0)
            continue;
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all of them while the window is not shown yet.
        const QWidget *w = barreOutils()->renvoieControl(indice);
        // An empty optional leaves the button as it was before this step.
        if (const std::optional<TEtatBouton> etat = etatBoutonPlanning(b, e, w && !w->isHidden()))
            appliqueEtat(b, *etat);
    }
    // The two separators are never both shown: this one needs fenetre, the other needs it false
    // and the bar not masked.
    if (FSeparation0 >= 0)
        barreOutils()->setVisible(FSeparation0, e.fenetre);
    if (FSeparation9 >= 0)
        barreOutils()->setVisible(FSeparation9, !e.racine.masquer && !e.fenetre);
    barreOutils()->replace();
}

// Gives nullptr once the id no longer names a planning, so test the result at each use.
const TPlanningHebdomadaire *TPanneauPlanningHebdomadaire::planning() const
{
    return anneeScolaire().renvoiePlanningHebdomadaireParId(FIdPlanning);
}

// An unknown id leaves the current one in place. If planning 7 is added while 4 is shown, an
// ordinary panel moves to 7 and a detached one stays on 4.
void TPanneauPlanningHebdomadaire::I_apresAjoutPlanningHebdomadaire(qint64 aId)
{
    // A detached window keeps showing its own planning, and its lock buttons follow it.
    if (!FPlanningDetache && anneeScolaire().renvoiePlanningHebdomadaireParId(aId) != nullptr)
        FIdPlanning = aId;
    miseAJourBarreOutils();
}

void TPanneauPlanningHebdomadaire::I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId)
{
    I_apresAjoutPlanningHebdomadaire(aId);
}

void TPanneauPlanningHebdomadaire::I_apresSuppressionPlanningHebdomadaire(qint64)
{
    // An ordinary panel moves to the active planning after a deletion, whichever one was deleted;
    // a detached one does so only if its own can no longer be found. With no active planning the
    // id is left unchanged.
    if (!FPlanningDetache || planning() == nullptr)
        if (const TPlanningHebdomadaire *actif = anneeScolaire().renvoiePlanningHebdomadaireActif())
            FIdPlanning = actif->id();
    miseAJourBarreOutils();
}

} // namespace thrx
