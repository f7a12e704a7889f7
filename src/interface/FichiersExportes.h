#pragma once
// Where the exported files go and how they are opened. A save dialog opens in the folder last
// used for that kind of file (its suffix) during the run, else the documents folder, with a
// suggested name; a file that no program opens is said so, naming it and its folder.
#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace thrx {

// aTitre made a file name with the suffix aSuffixe (« pdf »): the characters a file name
// cannot hold become « - », surrounding blanks and final dots go; aSecours when nothing is left.
QString nomFichierPropose(const QString &aTitre, const QString &aSuffixe, const QString &aSecours);

// The folder a save dialog for files of suffix aSuffixe opens in.
QString dossierExport(const QString &aSuffixe);
// The folder last used for the files of suffix aSuffixe during the run, saved or opened;
// empty when none was, or when it is gone.
QString dossierRetenu(const QString &aSuffixe);
// Remembers the folder of aFichier for the files of its suffix.
void retientDossierExport(const QString &aFichier);
// Forgets every remembered folder (tests).
void oublieDossiersExport();

// The save dialog of choisitFichierExport, not shown: wide enough for its title within the
// screen, its title shortened when even the screen is too narrow.
std::unique_ptr<QFileDialog> creeDialogueFichierExport(QWidget *aParent, const QString &aTitre, const QString &aFiltre,
                                                       const QString &aSuffixe, const QString &aNomPropose);
// The save dialog titled aTitre, filter aFiltre, in dossierExport(aSuffixe), aNomPropose
// written in its name field; the chosen file (its folder remembered), empty when cancelled. A name
// whose dialog's question is not her word on it (a link to nothing, another account's link) gets
// the question of the names taken; « Non » is a cancel. The file is then written as
// placementFichierChoisi (src/interface/NomsPris.h) says.
QString choisitFichierExport(QWidget *aParent, const QString &aTitre, const QString &aFiltre, const QString &aSuffixe,
                             const QString &aNomPropose);

// What the user reads when no program of the computer opens aFichier.
QString messageOuvertureImpossible(const QString &aFichier);

} // namespace thrx
