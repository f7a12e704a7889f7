#pragma once
// For a script that starts the program without a person in front of it (the run check of
// CI): with the variable HORAXIS_ANNONCE_PREMIER_ECRAN set, the first window or dialog the
// program shows writes one line on the standard output, so that the script knows the start
// went through and can end the run (SIGTERM) instead of guessing with a delay.
//   Horaxis : premier écran affiché : <objectName> « <titre> »
namespace thrx {

inline constexpr const char *VARIABLE_ANNONCE_PREMIER_ECRAN = "HORAXIS_ANNONCE_PREMIER_ECRAN";

// Installs the watch on the application object when the variable is set; does nothing else.
void installeAnnoncePremierEcran();

} // namespace thrx
