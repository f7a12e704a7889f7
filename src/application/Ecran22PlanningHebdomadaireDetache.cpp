/*
 * Shows one weekly planning in a top-level window that owns its panel and view. The constructor
 * registers with the dispatcher, then builds the panel; vue() reaches the planner inside it, and
 * the interface methods work through that view, so they must cope with a null one. Changes of
 * display, title or status end in callBackChangementAffichage, which rebuilds the window title.
 * Closing deregisters, tells the opener, then deletes the panel, and the window object itself goes
 * later.
 */
#include "src/application/Ecran22PlanningHebdomadaireDetache.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/planner/planning/ActionsGestionPlannings.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace thrx {

// The three texts are substituted in a single arg call, so a planning title that itself contains
// "%2" stays as written. For a title X, false, 15 and false, the result is: X - Vue "Postes" (15
// mn - affichage vertical).
QString captionPlanningDetache(const QString &aTitreEcran, bool aModeAED, int aMinutes, bool aHorizontal)
{
    return QStringLiteral("%1 - %2 %3")
        .arg(aTitreEcran, aModeAED ? QStringLiteral("Vue \"AED\"") : QStringLiteral("Vue \"Postes\""),
             QStringLiteral("(%1 mn - affichage %2)")
                 .arg(aMinutes)
                 .arg(aHorizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
}

// FContexte is a copy, so making this window the parent of its dialogs leaves the caller's context
// unchanged. The layout must be in place before creerPanneau, which adds its widget through
// layout().
TFormPlanningHebdomadaireDetache::TFormPlanningHebdomadaireDetache(const TContextePlanner &aContexte,
                                                                   qint64 aIdPlanning,
                                                                   TCallbackFermeture aCallbackFermeture,
                                                                   std::function<void(bool)> aCallbackRepartition)
    : QWidget(nullptr, Qt::Window), FContexte(aContexte), FIdPlanning(aIdPlanning),
      FCallbackFermeturePlanningHebdomadaire(std::move(aCallbackFermeture)),
      FCallbackRepartition(std::move(aCallbackRepartition))
{
    setObjectName(QStringLiteral("Ecran22PlanningHebdomadaireDetache"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Planning hebdomadaire détaché"));
    // The window's dialogs open over it.
    FContexte.formParent = this;
    if (FContexte.parametresApplication &&
        FContexte.parametresApplication->planningHebdomadaire()->stayOnTopPlanningDetache())
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Registered before its panel, so that it hears a deletion before the panel's listeners.
    if (FContexte.dispatcher) {
        FContexte.dispatcher->referenceObject(this);
        FEnregistre = true;
    }
    setMinimumSize(500, 300);
    resize(1644, 814);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    creerPanneau();
    // Its default size is for a large screen: a smaller one gets what fits.
    zk::ajusteALEcran(this);
}

// After a normal close, closeEvent has already cleared FEnregistre and the panel pointer, and
// nothing is left to do here. A window deleted without a close event is deregistered here instead,
// but its closing callback does not run.
TFormPlanningHebdomadaireDetache::~TFormPlanningHebdomadaireDetache()
{
    if (FEnregistre && FContexte.dispatcher)
        FContexte.dispatcher->dereferenceObject(this);
    // The panel (and its view) go while the window is whole.
    delete FPanneauPlanningHebdomadaire;
}

void TFormPlanningHebdomadaireDetache::creerPanneau()
{
    // The toolbar button size in pixels comes from the application settings, or is 32 when the
    // context carries none.
    const int taille = FContexte.parametresApplication
                           ? TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(
                                 FContexte.parametresApplication->autres()->tailleBoutonsBarresOutils())
                           : 32;
    auto *pnlPrincipal = new QWidget(this);
    pnlPrincipal->setObjectName(QStringLiteral("pnlPrincipal"));
    layout()->addWidget(pnlPrincipal);
    auto *v = new QVBoxLayout(pnlPrincipal);
    v->setContentsMargins(0, 0, 0, 0);
    FPanneauPlanningHebdomadaire =
        new TPanneauPlanningHebdomadaire(pnlPrincipal, FContexte, taille, FIdPlanning, true, FCallbackRepartition);
    v->addWidget(FPanneauPlanningHebdomadaire);
    // Hooked before the panel is shown, so that a change of display during affiche already reaches
    // the title. The direct call below sets the title even if the hook did not fire.
    FPanneauPlanningHebdomadaire->apresChangementAffichage = [this] { callBackChangementAffichage(); };
    FPanneauPlanningHebdomadaire->affiche(true);
    callBackChangementAffichage();
}

// Null once closeEvent has deleted the panel, or when the planner is not of the expected class.
// Callers test the result, since the interface methods can still be called between the close and
// the window's destruction.
TPlannerPlanningHebdomadaire *TFormPlanningHebdomadaireDetache::vue() const
{
    return FPanneauPlanningHebdomadaire
               ? qobject_cast<TPlannerPlanningHebdomadaire *>(FPanneauPlanningHebdomadaire->planner())
               : nullptr;
}

void TFormPlanningHebdomadaireDetache::showEvent(QShowEvent *aEvenement)
{
    QWidget::showEvent(aEvenement);
    callBackChangementAffichage();
}

// Keeps the present title when there is no view or no active planning. The minutes come from the
// planning's detached configuration, so they can differ from those of the main window's tab.
void TFormPlanningHebdomadaireDetache::callBackChangementAffichage()
{
    TPlannerPlanningHebdomadaire *v = vue();
    const TPlanningHebdomadaire *planning = v ? v->renvoiePlanningHebdomadaireActif() : nullptr;
    if (planning == nullptr)
        return;
    setWindowTitle(
        captionPlanningDetache(titreFenetre(34, FContexte.commandLine, planning->intitule()), v->modeAED(),
                               TGranulariteAssistant::renvoieMinutes(planning->configurationDetachee().granularite()),
                               v->affichageHorizontal()));
}

qint64 TFormPlanningHebdomadaireDetache::I_renvoieIdPlanningHebdomadaire()
{
    // The window follows the planning its view shows (one may be chosen inside it).
    const TPlannerPlanningHebdomadaire *v = vue();
    // Once the panel is gone, the identifier given at construction is answered.
    return v ? v->idPlanningActif() : FIdPlanning;
}

// The view itself listens to these events. Null after the close, so the caller must test it before
// use.
IEvenementsAED *TFormPlanningHebdomadaireDetache::I_renvoieIEvenementsAED()
{
    return vue();
}

IEvenementsPoste *TFormPlanningHebdomadaireDetache::I_renvoieIEvenementsPostes()
{
    return vue();
}

void TFormPlanningHebdomadaireDetache::I_miseAJourIntitulePlanningHebdomadaire()
{
    callBackChangementAffichage();
}

// Acts on the planning shown at that moment, which need not be the one the window was opened on.
void TFormPlanningHebdomadaireDetache::I_verrouillePlanningHebdomadaire(bool aVerrouiller)
{
    if (TPlannerPlanningHebdomadaire *v = vue())
        v->verrouille(v->idPlanningActif(), aVerrouiller);
}

void TFormPlanningHebdomadaireDetache::I_fermeFenetre()
{
    close();
}

void TFormPlanningHebdomadaireDetache::I_repartition(bool aHorizontale)
{
    if (FPanneauPlanningHebdomadaire && FPanneauPlanningHebdomadaire->actionsGestion()) {
        TActionsGestionPlannings &a = *FPanneauPlanningHebdomadaire->actionsGestion();
        // Kept aside while repartir runs without it, then given back, so that a later arrangement
        // started from this panel's actions reaches the caller again.
        const auto callback = FCallbackRepartition;
        // Only this window is placed here; the caller arranges the main window.
        a.fixeCallbackRepartition({});
        a.repartir(aHorizontale);
        a.fixeCallbackRepartition(callback);
    }
}

// There is no status bar here: the text received is dropped, and the event serves as a signal to
// recompute the title.
void TFormPlanningHebdomadaireDetache::I_miseAJourStatusBar(const QString &)
{
    callBackChangementAffichage();
}

// The identifier is ignored because the view's state decides: deleting another planning leaves an
// active one here, and the window stays open.
void TFormPlanningHebdomadaireDetache::I_apresSuppressionPlanningHebdomadaire(qint64)
{
    // Its planning deleted from elsewhere: the window closes rather than show nothing.
    const TPlannerPlanningHebdomadaire *v = vue();
    if (v && v->renvoiePlanningHebdomadaireActif() == nullptr)
        close();
}

void TFormPlanningHebdomadaireDetache::closeEvent(QCloseEvent *aEvenement)
{
    if (!FFermee) {
        // Set before the callback, so that a second close event, even one the callback causes,
        // skips the whole block.
        FFermee = true;
        if (FEnregistre && FContexte.dispatcher) {
            FContexte.dispatcher->dereferenceObject(this);
            // Tells the destructor that the deregistration is done.
            FEnregistre = false;
        }
        if (FCallbackFermeturePlanningHebdomadaire)
            FCallbackFermeturePlanningHebdomadaire(this);
        // The panel goes now, not with the window later: its view and summary point into
        // the planning, which may be deleted before the window is.
        delete FPanneauPlanningHebdomadaire;
        FPanneauPlanningHebdomadaire = nullptr;
    }
    aEvenement->accept();
}

// Needs a context with a school year. Returns null, with no window made, when the year has no
// planning of that identifier. The pointer returned is valid until the window closes, since the
// window deletes itself then: the closing callback is the moment to drop it.
IFenetrePlanningHebdomadaireDetache *
afficheEcran22PlanningHebdomadaireDetache(const TContextePlanner &aContexte, qint64 aIdPlanning,
                                          TFormPlanningHebdomadaireDetache::TCallbackFermeture aCallbackFermeture,
                                          std::function<void(bool)> aCallbackRepartition)
{
    ZK_TRACE_ROUTINE("afficheEcran22PlanningHebdomadaireDetache");
    if (aContexte.anneeScolaire->renvoiePlanningHebdomadaireParId(aIdPlanning) == nullptr)
        return nullptr;
    auto *form = new TFormPlanningHebdomadaireDetache(aContexte, aIdPlanning, std::move(aCallbackFermeture),
                                                      std::move(aCallbackRepartition));
    if (aContexte.collector)
        if (const TPlanningHebdomadaire *actif = aContexte.anneeScolaire->renvoiePlanningHebdomadaireActif())
            aContexte.collector->actionOuvrirEcran22PlanningHebdomadaireDetache(*actif);
    form->show();
    return form;
}

} // namespace thrx
