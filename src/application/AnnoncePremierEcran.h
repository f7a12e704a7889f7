#pragma once
// For a script that starts the program without a person in front of it (the run check of
// CI): with the variable HORAXIS_ANNONCE_PREMIER_ECRAN set to a non-empty value, the first
// showing writes one line on the standard output, so that the script knows the start went
// through and what it showed, and can end the run (SIGTERM) instead of guessing with a delay.
// Once the first window is shown and the event loop is back, the line lists every visible
// window (an error box beside or before the main window included), each with its visible
// panels (the widgets named "pnl..."), the title with a no-break space inside its guillemets:
//   Horaxis : premier écran affiché : <objectName> « <titre> » (<pnl...>, ...) ; ...
namespace thrx {

inline constexpr const char *VARIABLE_ANNONCE_PREMIER_ECRAN = "HORAXIS_ANNONCE_PREMIER_ECRAN";

// Installs the watch on the application object when the variable is set; does nothing else.
void installeAnnoncePremierEcran();

} // namespace thrx
