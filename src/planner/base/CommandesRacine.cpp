/*
 * Turns a command of the bar into the routine that the planner base runs for it, handed back as a
 * function that takes the planner as its argument. Three small adapters wrap a member function,
 * one for the planner itself, one for its display role and one for its tools role, and the switch
 * picks the adapter and the routine together. Nothing is run here and no planner is kept, so one
 * result can be called on whichever view it is given. A command without a case gives an empty
 * function, which the caller has to test before calling.
 */
#include "src/planner/base/CommandesRacine.h"

#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/OutilsPlanner.h"
#include "src/planner/base/PlannerRacine.h"

namespace thrx {

std::function<void(TPlannerRacine &)> routineCommandeRacine(TBoutonPanneau aCommande)
{
    using B = TBoutonPanneau;
    using A = TAffichagePlanner;
    using O = TOutilsPlanner;
    // The adapters capture the member pointer by value, so the function they return stays valid
    // once this call has ended. They accept only routines that take no argument and return
    // nothing; a routine of another shape needs a lambda of its own.
    const auto vue = [](void (TPlannerRacine::*aRoutine)()) {
        return [aRoutine](TPlannerRacine &p) { (p.*aRoutine)(); };
    };
    // The role is asked of the planner when the function runs, not when it is built: ZoomIn gives
    // a function that calls _0_actionCustomZoomPlus() on the affichage() of the planner it
    // receives.
    const auto affichage = [](void (A::*aRoutine)()) {
        return [aRoutine](TPlannerRacine &p) { (p.affichage().*aRoutine)(); };
    };
    const auto outils = [](void (O::*aRoutine)()) {
        return [aRoutine](TPlannerRacine &p) { (p.outils().*aRoutine)(); };
    };
    switch (aCommande) {
    case B::Configuration:
        return vue(&TPlannerRacine::OnClickVirtualConfiguration);
    case B::SupprimerBarrette:
        return vue(&TPlannerRacine::actionVirtualCustomSupprimerBarrette);
    case B::UndoBarrette:
        return vue(&TPlannerRacine::actionUndoBarrettes);
    case B::RedoBarrette:
        return vue(&TPlannerRacine::actionRedoBarrettes);
    // Switching a tool off needs no guard: a planning locked meanwhile never leaves it stuck.
    case B::DesactiverOutilDecoupe:
        return outils(&O::desactiverOutilDecoupe);
    case B::ActiverOutilTampon:
        return outils(&O::actionActiverTamponnerBarrettes);
    case B::DesactiverOutilTampon:
        return outils(&O::desactiverOutilTampon);
    case B::TouteLaSemaine:
        return vue(&TPlannerRacine::virtual_actionAfficherTouteLaSemaine);
    case B::AfficherPanneauResumeServices:
        return affichage(&A::afficherMasquerResume);
    case B::ModeAED:
        return affichage(&A::OnClickModeAED);
    case B::ModePostes:
        return affichage(&A::OnClickModePostes);
    case B::ActiverOutilDecoupe:
        return outils(&O::OnClickOutilDecoupe);
    case B::AffichageHorizontalVertical:
        return affichage(&A::OnClickAffichageHorizontalVertical);
    case B::Graduation:
        return affichage(&A::OnClickChoisirGraduation);
    case B::Aide:
        return affichage(&A::OnClickAide);
    case B::RaccourcisClavier:
        return affichage(&A::OnClickRaccourcisClavier);
    // Both commands share one routine, which gets no argument and so cannot tell from the call
    // which of the two was asked for.
    case B::QuelsAEDAfficher:
    case B::QuelsPostesAfficher:
        return affichage(&A::_0_actionCustomChoisirAEDouPoste);
    case B::LigneEffectifs:
        return affichage(&A::_0_actionCustomAfficherLigneEffectifs);
    case B::MontrerLesNuits:
        return affichage(&A::_0_actionCustomAfficherNuits);
    case B::MontrerUniquementLesSoirees:
        return affichage(&A::_0_actionCustomAfficherSeulementSoirees);
    case B::MasquerLesNuits:
        return affichage(&A::_0_actionCustomMasquerNuits);
    case B::ZoomIn:
        return affichage(&A::_0_actionCustomZoomPlus);
    case B::ZoomOut:
        return affichage(&A::_0_actionCustomZoomMoins);
    case B::ZoomOccuperLargeur:
        return affichage(&A::_0_actionCustomOccuperTouteLaLargeur);
    case B::ZoomOccuperHauteur:
        return affichage(&A::_0_actionCustomOccuperTouteLaHauteur);
    case B::ZoomAgrandirColonnes:
        return affichage(&A::_0_actionCustomAgrandirLargeurColonnes);
    case B::ZoomReduireColonnes:
        return affichage(&A::_0_actionCustomDiminuerLargeurColonnes);
    case B::ZoomAgrandirLignes:
        return affichage(&A::_0_actionCustomAgrandirHauteurLignes);
    case B::ZoomReduireLignes:
        return affichage(&A::_0_actionCustomDiminuerHauteurLignes);
    case B::ZoomReinitialiser:
        return affichage(&A::_0_actionCustomReinitialiserZoom);
    case B::ZoomVerrouiller:
        return affichage(&A::_0_actionCustomVerrouillerDeverrouillerZoom);
    case B::ModeColorationBarrettes:
        return affichage(&A::_0_actionCustomModeColorationBarrettes);
    case B::ModeAffichageInfosBarrettes:
        return affichage(&A::_0_actionCustomModeAffichageInfosBarrettes);
    default:
        // Calling an empty std::function throws std::bad_function_call. A new command without a
        // case lands here too, with no error at compile time.
        return {};
    }
}

} // namespace thrx
