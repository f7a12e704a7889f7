#pragma once
// Screen 35: the developer information, every option, folder, file and web location of
// the program in the grid of the technical information.
#include "src/forms/Ecran43InformationsTechniques.h"

namespace thrx {

class TDonneesProgramme;

// The developer's rows: identity, options of the command line, folders and files, web
// locations, limits.
std::vector<TLigneInformation> lignesInformationsDeveloppement(const TDonneesProgramme &aDonnees,
                                                               const TEmplacementsFichiers &aEmplacements,
                                                               const TCommandLine *aCommandLine);
// Screen 35.
bool afficheEcran35InformationsDeveloppement(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             const TCommandLine *aCommandLine);

} // namespace thrx
