#pragma once
// From which start the start-up offers begin: each reading of the data file counts one
// start, so a new user is not met by dialogs on the first days.

namespace thrx {

inline constexpr int NOMBRE_DEMARRAGES_POUR_AFFICHER_CONSEILS = 3;
inline constexpr int NOMBRE_DEMARRAGES_POUR_VERIFIER_NOUVELLE_VERSION = 3;

} // namespace thrx
