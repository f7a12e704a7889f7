/*
 * Builds the toolbar, the view and the services summary around one weekly planning, and keeps the
 * buttons in step with it. The first constructor wraps the real view in a maker and delegates to
 * the second, which looks the planning up, creates the view, the summary and the bar, then wires
 * the commands. The planning is held by id and looked up at each use, so a deletion shows as a
 * null planning(). Planning events change that id and end in miseAJourBarreOutils, which takes one
 * snapshot of the state and applies it to the buttons on the bar. Destruction follows a fixed
 * order: detached windows, actions, view.
 */
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"

#include "src/classes/CommandLine.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/planner/planning/ActionsGestionPlannings.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"

namespace thrx {

using B = TBoutonPanneau;

TPanneauPlanningHebdomadaire::TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte,
                                                           int aTailleGlyphsBarreOutils, qint64 aIdPlanning,
                                                           bool aPlanningDetache,
                                                           std::function<void(bool)> aCallbackRepartition)
    : TPanneauPlanningHebdomadaire(aParent, aContexte, aTailleGlyphsBarreOutils, aIdPlanning, aPlanningDetache,
                                   [&aContexte, aIdPlanning, aPlanningDetache, repartition = aCallbackRepartition](
                                       QWidget *aPanneauPlanner, TCallbacksPlanner aCallbacks) -> TPlannerRacine * {
                                       // The context is captured by reference, which is enough
                                       // because the delegated constructor calls this maker once,
                                       // during its own run, and does not keep it.
                                       return new TPlannerPlanningHebdomadaire(aPanneauPlanner, aContexte, aIdPlanning,
                                                                               aPlanningDetache, std::move(aCallbacks),
                                                                               repartition);
                                   })
{
    // The delegated constructor has already run installeActions, so FActions exists here when the
    // view is a weekly one. The maker holds its own copy of the callback, which leaves this one
    // free to be moved.
    if (FActions)
        FActions->fixeCallbackRepartition(std::move(aCallbackRepartition));
}

void TPanneauPlanningHebdomadaire::installeActions()
{
    // When the maker gives another kind of view the cast is null: the buttons exist all the same,
    // but none of the commands below is wired to them.
    auto *vue = qobject_cast<TPlannerPlanningHebdomadaire *>(planner());
    if (vue == nullptr)
        return;
    FActions = std::make_unique<TActionsGestionPlannings>(*vue, contexte());
    // The handlers below capture this reference to the object FActions owns, so they are valid
    // only as long as FActions is neither reset nor replaced.
    TActionsGestionPlannings &a = *FActions;
    fixeCommande(B::AjouterPlanning, [&a] { a.ajouterPlanning(); });
    fixeCommande(B::ModifierPlanning, [&a] { a.modifierInformations(); });
    fixeCommande(B::VerrouillerPlanning, [&a] { a.verrouiller(true); });
    fixeCommande(B::DeverrouillerPlanning, [&a] { a.verrouiller(false); });
    fixeCommande(B::SupprimerPlanning, [&a] { a.supprimerPlanning(); });
    // The button is looked up at the click and not captured here; the action receives it together
    // with the request. The day choice below works the same way.
    fixeCommande(B::QuelPlanningAfficher, [this, &a] { a.choisirPlanningAAfficher(bouton(B::QuelPlanningAfficher)); });
    fixeCommande(B::QuelJourAfficher, [this, &a] { a.choisirJourAAfficher(bouton(B::QuelJourAfficher)); });
    fixeCommande(B::AjouterBarrette, [&a] { a.ajouterBarrettes(); });
    fixeCommande(B::BaguetteMagique, [&a] { a.creerBarrettesEssai(); });
    fixeCommande(B::ExporterPlanningPdf, [&a] { a.exporterPdf(); });
    fixeCommande(B::FeuillePosteAEDPDF, [&a] { a.exporterFichesPostes(true); });
    fixeCommande(B::BilanInternatPDF, [&a] { a.exporterBilanInternat(true); });
    fixeCommande(B::AfficherPlanningDetache, [&a] { a.detacherPlanning(); });
    fixeCommande(B::RepartitionHorizontale, [&a] { a.repartir(true); });
    fixeCommande(B::RepartitionVerticale, [&a] { a.repartir(false); });
    // The view's own menus reach the post sheet through this callback; until it is set, the view's
    // ouvrirFichePosteAED does nothing.
    vue->fixeOuvreFichePosteAED([&a](qint64 aIdAED) { a.ouvrirFichePosteAED(aIdAED); });
}

TPanneauPlanningHebdomadaire::TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte,
                                                           int aTailleGlyphsBarreOutils, qint64 aIdPlanning,
                                                           bool aPlanningDetache, const TFabriquePlanner &aFabrique)
    : TPanneauRacine(aParent, aContexte, aTailleGlyphsBarreOutils,
                     aContexte.anneeScolaire->organisationHebdomadaire().internat(), true),
      FIdPlanning(aIdPlanning), FPlanningDetache(aPlanningDetache)
{
    ZK_TRACE_ROUTINE("TPanneauPlanningHebdomadaire.Create");
    TPlanningHebdomadaire *planning = anneeScolaire().renvoiePlanningHebdomadaireParId(aIdPlanning);
    // Checked before anything else is built, because the planning is dereferenced a few lines
    // below to choose its configuration.
    zk::Assert(planning != nullptr, QStringLiteral("TPanneauPlanningHebdomadaire\u00A0: planning introuvable"));
    // The view is set before the bar is built: miseAJourBarreOutils gives up without a view, and
    // fixeControlesPopup below is called on it.
    fixePlanner(aFabrique(panneauPlanner(), callbacksPlanner()));
    // One planning carries two configurations, so showing or hiding the summary in a detached
    // window leaves the tab's choice alone.
    const TConfigurationCommunePlanningHebdomadaireSemainier &configuration =
        aPlanningDetache ? planning->configurationDetachee() : planning->configuration();
    creerResumeServices(configuration.afficherPanneauResumeServices(), aPlanningDetache);
    // The summary shows the figures of this panel's planning, which a detached window's may
    // not be the active one.
    resumeServices()->fixePlanningUtilise(planning);
    construireBarreOutils(aPlanningDetache);
    // Comes after construireBarreOutils, since bouton() can only hand over buttons that are
    // already on the bar.
    planner()->fixeControlesPopup(bouton(B::Graduation), bouton(B::QuelJourAfficher), bouton(B::QuelsAEDAfficher),
                                  bouton(B::QuelsPostesAfficher), bouton(B::ModeColorationBarrettes),
                                  bouton(B::ModeAffichageInfosBarrettes), bouton(B::ActiverOutilTampon));
    installeActions();
}

TPanneauPlanningHebdomadaire::~TPanneauPlanningHebdomadaire()
{
    // The windows opened from this tab go first: they call back into its actions.
    if (auto *vue = qobject_cast<TPlannerPlanningHebdomadaire *>(planner()))
        vue->fermerFenetresDetachees();
    // These actions were built on the view and are what the button handlers refer to, so they go
    // between the windows and the view.
    FActions.reset();
    // The view goes first, while the panel it calls back is whole.
    delete planner();
}

void TPanneauPlanningHebdomadaire::construireBarreOutils(bool aPlanningDetache)
{
    // The two distribution buttons start visible in a detached window and hidden in the tab.
    const zk::TVisibilite detache{aPlanningDetache};
    ajouteBouton(B::RepartitionHorizontale, detache);
    ajouteBouton(B::RepartitionVerticale, detache);
    // The index is kept because miseAJourBarreOutils shows or hides this separator later; -1 would
    // mean that it was never made. FSeparation9 follows the same rule.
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
    // Exactly one of the two lock buttons starts visible. A missing planning counts as unlocked,
    // which shows the one that locks.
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
    // Installed once the last button and separator are in place, because the refresh it calls goes
    // through all of them.
    barreOutils()->OnUpdateEvent = [this](zk::TBarreOutils *) { miseAJourBarreOutils(); };
    barreOutils()->update();
}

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
    // Three sources make this true: the panel is a detached window, its owner marked it as the
    // source of one, or the view itself says that it is detached or a source. One is enough.
    e.fenetre = FPlanningDetache || FPlanningSource;
    if (const auto *vue = qobject_cast<const TPlannerPlanningHebdomadaire *>(planner()))
        e.fenetre = e.fenetre || vue->estDetache() || vue->estPlanningSource();
    e.planningVerrouille = planning() && planning()->verrouille();
    e.nombrePlannings = anneeScolaire().renvoieNombrePlanningsHebdomadaires();
    return e;
}

void TPanneauPlanningHebdomadaire::miseAJourBarreOutils()
{
    // The refresh may be asked for while the panel is still being built, before the view or the
    // bar exists.
    if (!planner() || !barreOutils())
        return;
    // The base's rules run first and the weekly ones after them, so the weekly state is the last
    // one applied to a button that both handle.
    miseAJourBarreOutilsRacine();
    const TEtatBarreOutilsPlanning e = etatBarreOutilsPlanning();
    for (int i = 0; i < NOMBRE_COMMANDES; ++i) {
        const auto b = static_cast<B>(i);
        const int indice = indiceBouton(b);
        // A command without a button on this bar is passed over, for example the boarding report
        // of a school without boarding or the magic wand without its command-line option.
        if (indice < 0)
            continue;
        // isHidden() tells whether the button itself was hidden; isVisible() would also be false
        // for every button as long as the window is not shown. An empty answer from
        // etatBoutonPlanning leaves the button as it is.
        const QWidget *w = barreOutils()->renvoieControl(indice);
        if (const std::optional<TEtatBouton> etat = etatBoutonPlanning(b, e, w && !w->isHidden()))
            appliqueEtat(b, *etat);
    }
    if (FSeparation0 >= 0)
        barreOutils()->setVisible(FSeparation0, e.fenetre);
    // This separator stands just before the detach button, so it disappears in a window, for a
    // source tab, and when the base asks for the bar to be masked.
    if (FSeparation9 >= 0)
        barreOutils()->setVisible(FSeparation9, !e.racine.masquer && !e.fenetre);
    barreOutils()->replace();
    if (apresChangementAffichage)
        apresChangementAffichage();
}

const TPlanningHebdomadaire *TPanneauPlanningHebdomadaire::planning() const
{
    return anneeScolaire().renvoiePlanningHebdomadaireParId(FIdPlanning);
}

void TPanneauPlanningHebdomadaire::I_apresAjoutPlanningHebdomadaire(qint64 aId)
{
    // A detached window keeps showing its own planning, and its lock buttons follow it.
    if (!FPlanningDetache && anneeScolaire().renvoiePlanningHebdomadaireParId(aId) != nullptr)
        FIdPlanning = aId;
    // Refreshed even when the id has not changed, because the number of plannings, which the rules
    // read, may have.
    miseAJourBarreOutils();
}

void TPanneauPlanningHebdomadaire::I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId)
{
    I_apresAjoutPlanningHebdomadaire(aId);
}

void TPanneauPlanningHebdomadaire::I_apresSuppressionPlanningHebdomadaire(qint64)
{
    // An id that no longer resolves means that this panel has lost its planning. The tab takes the
    // active planning in either case, a detached window only when its own is gone. With no active
    // planning the id stays and planning() answers null.
    const bool perdu = planning() == nullptr;
    if (!FPlanningDetache || perdu)
        if (const TPlanningHebdomadaire *actif = anneeScolaire().renvoiePlanningHebdomadaireActif())
            FIdPlanning = actif->id();
    // A window's summary keeps its own planning: it must not keep the deleted one.
    if (FPlanningDetache && perdu && resumeServices())
        resumeServices()->fixePlanningUtilise(anneeScolaire().renvoiePlanningHebdomadaireParId(FIdPlanning));
    miseAJourBarreOutils();
}

} // namespace thrx
