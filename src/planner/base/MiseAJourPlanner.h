#pragma once
// The refresh of a planner view: seven steps that a change asks for, each named, and the
// sets of steps each kind of change asks for. The views carry the steps out in the order
// 1, 2, 3, 5, 4, 6, 7 (ordreEtapes), inside one batch of the grid, so that a change lays
// the grid out and paints it once whatever steps it needs.
#include <array>
#include <vector>

namespace thrx {

enum class TEtapeMiseAJour {
    temMiseEnPage = 1,        // time line, zoom, positions with their ids and dates, groups
    temItems = 2,             // the bar items
    temBarreOutils = 3,       // the owner's button bar
    temMemoriserAffiches = 4, // the shown AED and posts into the configuration
    temPanneauResume = 5,     // the service summary
    temPlanningSource = 6,    // weekly planning: a detached window tells its source planning
    temPlanningsDetaches = 7  // weekly planning: the planning's detached windows are told
};

class TMiseAJourPlanner
{
public:
    // No step.
    constexpr TMiseAJourPlanner() = default;

    constexpr bool demande(TEtapeMiseAJour aEtape) const
    {
        return FDrapeaux[static_cast<std::size_t>(static_cast<int>(aEtape) - 1)];
    }
    constexpr bool operator==(const TMiseAJourPlanner &) const = default;
    // The steps asked for, in the order they are carried out: 1, 2, 3, 5, 4, 6, 7.
    std::vector<TEtapeMiseAJour> ordreEtapes() const;

    // What each change asks for. aPH: the view is a weekly planning (the working week
    // ignores steps 6 and 7 anyway).
    static constexpr TMiseAJourPlanner affichageComplet() { return {1, 1, 1, 1, 1, 1, 0}; }
    static constexpr TMiseAJourPlanner changementAEDAffiches() { return {1, 1, 1, 1, 1, 0, 0}; }
    static constexpr TMiseAJourPlanner changementPostesAffiches() { return {1, 1, 1, 1, 0, 0, 0}; }
    // A chooser validated: the AED chooser refreshes the summary, the posts chooser not.
    static constexpr TMiseAJourPlanner choixValide(bool aChoixAED) { return {1, 1, 1, 1, aChoixAED, 0, 0}; }
    static constexpr TMiseAJourPlanner diminutifs() { return {1, 1, 1, 1, 1, 1, 1}; }
    // Far-side labels, short days, time scale on the far side, granularity, nights,
    // headcount line, sizes, zoom lock and reset, fill width or height, orientation, view.
    static constexpr TMiseAJourPlanner parametresAffichage() { return {1, 1, 1, 0, 0, 0, 0}; }
    // Zoom in or out, current-time indicator toggled.
    static constexpr TMiseAJourPlanner zoom() { return {1, 0, 1, 0, 0, 0, 0}; }
    // Key G: the time scale hidden or shown.
    static constexpr TMiseAJourPlanner timeline() { return {1, 0, 0, 0, 0, 0, 0}; }
    // Information or colouring mode stepped by its key (I, C).
    static constexpr TMiseAJourPlanner modeParTouche() { return {0, 1, 1, 0, 0, 0, 0}; }
    static constexpr TMiseAJourPlanner modeInformationsChoisi() { return {0, 1, 0, 1, 1, 0, 0}; }
    static constexpr TMiseAJourPlanner modeColorationChoisi() { return {0, 1, 0, 0, 0, 0, 0}; }
    // A bar swapped, merged or cut.
    static constexpr TMiseAJourPlanner barretteRemaniee(bool aPH) { return {0, 1, 1, 0, 0, aPH, aPH}; }
    static constexpr TMiseAJourPlanner posteTampon() { return {0, 1, 1, 0, 0, 1, 1}; }
    // A bar duplicated, extended, grown or shrunk; bars deleted.
    static constexpr TMiseAJourPlanner barrettesModifiees(bool aPH) { return {0, 1, 1, 0, 1, aPH, aPH}; }
    // Coefficient or outside-contract flag changed.
    static constexpr TMiseAJourPlanner coefficient() { return {0, 1, 1, 0, 1, 1, 1}; }
    // Undo; every AED taken off every night.
    static constexpr TMiseAJourPlanner undo(bool aPH) { return {1, 1, 1, 0, 1, aPH, aPH}; }

    // The listener parts of the base.
    static constexpr TMiseAJourPlanner apresChangementAED(bool aPH) { return {1, 1, 1, 1, 1, aPH, aPH}; }
    static constexpr TMiseAJourPlanner apresAjoutPoste(bool aPH) { return {1, 1, 1, 1, 0, aPH, aPH}; }
    static constexpr TMiseAJourPlanner apresChangementPostes(bool aPH) { return {1, 0, 1, 1, 0, aPH, aPH}; }
    static constexpr TMiseAJourPlanner apresSuppressionPostes(bool aPH) { return {1, 1, 1, 1, 0, aPH, aPH}; }
    static constexpr TMiseAJourPlanner apresCouleursAED(bool aPH) { return {1, 1, 1, 0, 1, aPH, aPH}; }
    static constexpr TMiseAJourPlanner apresCouleursPostes(bool aPH) { return {1, 1, 1, 0, 0, aPH, aPH}; }

    // The weekly planning's own changes.
    // A planning added or deleted.
    static constexpr TMiseAJourPlanner listePlannings() { return {1, 1, 1, 1, 1, 1, 1}; }
    // Another planning shown, or its bars replaced (the add-bars dialog, test bars).
    static constexpr TMiseAJourPlanner planningRecharge() { return {1, 1, 1, 0, 1, 1, 1}; }
    // A bar added or the bars changed by a menu of the weekly planning.
    static constexpr TMiseAJourPlanner barrettesPlanning() { return {0, 1, 1, 0, 1, 1, 1}; }
    // The view built.
    static constexpr TMiseAJourPlanner premierAffichage() { return {1, 1, 1, 0, 0, 1, 1}; }
    // The planning detached into a window of its own.
    static constexpr TMiseAJourPlanner detachement() { return {0, 1, 1, 0, 0, 1, 1}; }
    // A detached window closed; the planning locked or unlocked.
    static constexpr TMiseAJourPlanner fenetreDetacheeFermee() { return {0, 1, 1, 0, 0, 0, 0}; }
    static constexpr TMiseAJourPlanner verrouillage() { return {0, 1, 1, 0, 0, 0, 0}; }
    // Told by another view: a planning deleted, the planning changed in its detached window.
    static constexpr TMiseAJourPlanner planningModifieAilleurs() { return {1, 1, 1, 0, 1, 0, 0}; }

    // The working-week board: its week shown, edited, undone or redone, its settings changed;
    // the days shown changed; an exceptional opening or event added, changed or deleted.
    static constexpr TMiseAJourPlanner semainier() { return {1, 1, 1, 0, 1, 0, 0}; }
    static constexpr TMiseAJourPlanner joursAffiches() { return {1, 1, 1, 0, 0, 0, 0}; }
    static constexpr TMiseAJourPlanner ouvertureExceptionnelle() { return {1, 1, 0, 0, 1, 0, 0}; }

    // Layout and items only: what a change of week or of shown AED asks of the grid.
    static constexpr TMiseAJourPlanner grille() { return {1, 1, 0, 0, 0, 0, 0}; }

private:
    // The seven flags in step order (1 to 7).
    constexpr TMiseAJourPlanner(bool aMiseEnPage, bool aItems, bool aBarreOutils, bool aMemoriserAffiches,
                                bool aPanneauResume, bool aPlanningSource, bool aPlanningsDetaches)
        : FDrapeaux{aMiseEnPage,    aItems,          aBarreOutils,      aMemoriserAffiches,
                    aPanneauResume, aPlanningSource, aPlanningsDetaches}
    {
    }

    std::array<bool, 7> FDrapeaux{};
};

} // namespace thrx
