/*
 * Turns a button bar command into the routine that carries it out, returned as a callable that
 * receives the planner only when it is run. Some commands call a member function of the view
 * directly; the keyboard, zoom and display ones go through the helper given by clavier(). Nothing
 * is executed here and no planner is remembered, so one result can be kept and run on several
 * planners.
 */
#include "src/planner/CommandesRacine.h"

#include "src/planner/ClavierPlanner.h"
#include "src/planner/PlannerRacine.h"

namespace thrx {

// An empty std::function means that the command has no routine here. Test the result before
// calling it: running an empty one throws std::bad_function_call.
std::function<void(TPlannerRacine &)> routineCommandeRacine(TBoutonPanneau aCommande)
{
    using B = TBoutonPanneau;
    using K = TClavierPlanner;
    // The inner lambda keeps the member pointer by value, so it stays valid after this function
    // returns. A call through such a pointer still dispatches virtually, so a derived view's
    // override of a virtual routine is the one that runs.
    const auto vue = [](void (TPlannerRacine::*aRoutine)()) {
        return [aRoutine](TPlannerRacine &p) { (p.*aRoutine)(); };
    };
    // clavier() is called at each run, not once here, so no helper tied to a planner is stored.
    // ZoomIn, for example, gives a callable that runs p.clavier()._0_actionCustomZoomPlus() on the
    // p it receives.
    const auto clavier = [](void (K::*aRoutine)()) {
        return [aRoutine](TPlannerRacine &p) { (p.clavier().*aRoutine)(); };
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
        return vue(&TPlannerRacine::desactiverOutilDecoupe);
    case B::ActiverOutilTampon:
        return vue(&TPlannerRacine::actionActiverTamponnerBarrettes);
    case B::DesactiverOutilTampon:
        return vue(&TPlannerRacine::desactiverOutilTampon);
    case B::TouteLaSemaine:
        return vue(&TPlannerRacine::virtual_actionAfficherTouteLaSemaine);
    case B::AfficherPanneauResumeServices:
        return clavier(&K::afficherMasquerResume);
    case B::ModeAED:
        return clavier(&K::OnClickModeAED);
    case B::ModePostes:
        return clavier(&K::OnClickModePostes);
    case B::ActiverOutilDecoupe:
        return clavier(&K::OnClickOutilDecoupe);
    case B::AffichageHorizontalVertical:
        return clavier(&K::OnClickAffichageHorizontalVertical);
    case B::Graduation:
        return clavier(&K::OnClickChoisirGraduation);
    case B::Aide:
        return clavier(&K::OnClickAide);
    case B::RaccourcisClavier:
        return clavier(&K::OnClickRaccourcisClavier);
    // Both choosers lead to the same routine, which is given the planner but not the button: what
    // tells AED from posts has to come from the planner.
    case B::QuelsAEDAfficher:
    case B::QuelsPostesAfficher:
        return clavier(&K::_0_actionCustomChoisirAEDouPoste);
    case B::LigneEffectifs:
        return clavier(&K::_0_actionCustomAfficherLigneEffectifs);
    case B::MontrerLesNuits:
        return clavier(&K::_0_actionCustomAfficherNuits);
    case B::MontrerUniquementLesSoirees:
        return clavier(&K::_0_actionCustomAfficherSeulementSoirees);
    case B::MasquerLesNuits:
        return clavier(&K::_0_actionCustomMasquerNuits);
    case B::ZoomIn:
        return clavier(&K::_0_actionCustomZoomPlus);
    case B::ZoomOut:
        return clavier(&K::_0_actionCustomZoomMoins);
    case B::ZoomOccuperLargeur:
        return clavier(&K::_0_actionCustomOccuperTouteLaLargeur);
    case B::ZoomOccuperHauteur:
        return clavier(&K::_0_actionCustomOccuperTouteLaHauteur);
    case B::ZoomAgrandirColonnes:
        return clavier(&K::_0_actionCustomAgrandirLargeurColonnes);
    case B::ZoomReduireColonnes:
        return clavier(&K::_0_actionCustomDiminuerLargeurColonnes);
    case B::ZoomAgrandirLignes:
        return clavier(&K::_0_actionCustomAgrandirHauteurLignes);
    case B::ZoomReduireLignes:
        return clavier(&K::_0_actionCustomDiminuerHauteurLignes);
    case B::ZoomReinitialiser:
        return clavier(&K::_0_actionCustomReinitialiserZoom);
    case B::ZoomVerrouiller:
        return clavier(&K::_0_actionCustomVerrouillerDeverrouillerZoom);
    case B::ModeColorationBarrettes:
        return clavier(&K::_0_actionCustomModeColorationBarrettes);
    case B::ModeAffichageInfosBarrettes:
        return clavier(&K::_0_actionCustomModeAffichageInfosBarrettes);
    // Commands such as AjouterBarrette or QuelJourAfficher end here with the empty function. So
    // does a command newly added to the enum, and this default keeps the usual switch warning from
    // pointing it out.
    default:
        return {};
    }
}

} // namespace thrx
