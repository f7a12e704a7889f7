#pragma once
// How an edit of a planner view is recorded: an undo snapshot of what it changes taken first,
// and the change told to the dispatcher (which records its data action). A step of a larger
// gesture takes neither: the gesture takes them once for all its steps.
namespace thrx {

struct TEnregistrementEdition
{
    bool instantaneUndo = true;
    bool appelerDispatcher = true;

    static constexpr TEnregistrementEdition complet() { return {}; }
    static constexpr TEnregistrementEdition sansUndo() { return {.instantaneUndo = false}; }
    static constexpr TEnregistrementEdition sansDispatcher() { return {.appelerDispatcher = false}; }
    static constexpr TEnregistrementEdition aucun() { return {.instantaneUndo = false, .appelerDispatcher = false}; }
};

// An AED put on a boarding night or taken off it.
enum class TPlacementNuit : bool { retirer, placer };

} // namespace thrx
