#pragma once
// The facts the information dialogs show: the monitors' resolutions and the resolution
// alert, the computer's rows of the technical information, the program's own rows.
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMoniteur.h"

#include <QString>

#include <vector>

namespace thrx {

// The version written in the program itself: a build whose version differs warns the
// developer at start (the two are raised together).
inline constexpr const char *VERSION_PROGRAMME_CODEE = "1.0.0";

// The build's version in four parts, "1.0.0.0": the executable's own version.
QString renvoieVersionInterne();
// The release-version warning's text: empty when aVersionCodee is the build's version
// aMajeure.aMineure.aPatch.
QString messageAvertissementVersionRelease(const QString &aVersionCodee, int aMajeure, int aMineure, int aPatch);

// The smallest screen the program is laid out for: every dialog fits it unscaled.
inline constexpr int LARGEUR_MINIMALE_ECRAN = 1366;
inline constexpr int HAUTEUR_MINIMALE_ECRAN = 768;
// Below this screen some dialog cannot show whole even at its least size: its content scrolls
// within it, its buttons staying in view. The largest of the dialogs' smallest sizes, with the
// room the window manager keeps (the dialog tests measure it).
inline constexpr int LARGEUR_ECRAN_DIALOGUES_ENTIERS = 1225;
inline constexpr int HAUTEUR_ECRAN_DIALOGUES_ENTIERS = 745;

struct TLigneInformation
{
    int FNumero = 0; // 0: no number shown
    QString FDescription;
    QString FValeur;
    bool FRepertoire = false; // the value is a folder (double-click opens it)

    bool operator==(const TLigneInformation &) const = default;
};

// "%d x %d (à %d PPI, soit une mise à l'échelle de %d%%)", with " donc %d x %d en réalité"
// before the closing parenthesis when the scaling is above 100.
QString valeurResolutionMoniteur(const zk::TMoniteur &aMoniteur);

// The scaled size is below the minimum.
bool alerteResolutionNecessaire(const zk::TMoniteur &aMoniteur, int aLargeurMinimale, int aHauteurMinimale);
// The alert's paragraph (HTML, the program name escaped).
QString texteAlerteResolution(const zk::TMoniteur &aMoniteur, const QString &aNomProgramme, int aLargeurMinimale,
                              int aHauteurMinimale);

// The computer's rows: six numbered facts, one unnumbered row per monitor, then the system
// disk and the folders, numbered from 7.
std::vector<TLigneInformation> lignesInformationsSysteme(const zk::TInformationsSysteme &aSysteme);

// The program's rows, numbered from aPremierNumero: its version, its executable, its
// folders and data file, then the versions of the libraries it runs on.
std::vector<TLigneInformation> lignesInformationsProgramme(const TEmplacementsFichiers &aEmplacements,
                                                           int aPremierNumero);

} // namespace thrx
