#pragma once
// Screen 35: the developer information, every option, folder, file and web location of
// the program in the grid of the technical information.
#include "src/forms/Ecran43InformationsTechniques.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace thrx {

class TDonneesProgramme;

// The developer's rows: identity, the command line the program was started with (aArguments,
// the program first) and its options, the data file's switches, folders and files, web
// locations, limits.
std::vector<TLigneInformation>
lignesInformationsDeveloppement(const TDonneesProgramme &aDonnees, const TEmplacementsFichiers &aEmplacements,
                                const TCommandLine *aCommandLine,
                                const QStringList &aArguments = QCoreApplication::arguments());
// The command line as a shell shows it: an argument holding a space or a quote is quoted.
QString texteLigneCommande(const QStringList &aArguments);
// Screen 35's form, as its opener shows it (its grid and its version-file button).
std::unique_ptr<TFormInformationsGrille> creeFormInformationsDeveloppement(QWidget *aOwner,
                                                                           const TDonneesProgramme &aDonnees,
                                                                           const TEmplacementsFichiers &aEmplacements,
                                                                           const TCommandLine *aCommandLine);
// Screen 35.
bool afficheEcran35InformationsDeveloppement(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             const TCommandLine *aCommandLine);

} // namespace thrx
