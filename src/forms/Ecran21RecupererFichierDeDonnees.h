#pragma once
// Screen 21: replace the data file by a data file brought from elsewhere (a USB key), or by one
// the program kept aside beside it (estFichierDonneesRecuperable). Only a readable file named
// like the data file or as those kept aside is taken; the open data are saved and kept first
// (conserveAvantRemplacement, whose place the closing box names), and the copy is atomic.
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include <QDialog>

#include <functional>

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TDonneesProgramme;
struct TCommandLine;

class TFormRecupererFichierDeDonnees : public QDialog
{
    Q_OBJECT
public:
    TFormRecupererFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                   const TEmplacementsFichiers &aEmplacements, TModesFonctionnement aModeFonctionnement,
                                   const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FPnlDescription; }
    bool recuperation() const { return FRecuperation; }

    // The panel's button: choose the file, check it, confirm, save, back up, copy.
    bool callbackHote();

    // The file picker (empty: cancelled); replaceable (tests).
    std::function<QString(const QString &aDepart)> choisitFichier;
    // The save before the copy (sauveDonneesAvantCopie unless replaced): the form closes, nothing
    // copied, when the data could not go into the data file.
    TSauvegardeAvantCopie sauveDonnees;

private:
    // The confirmation before aFichier replaces the data file: whether the data file is newer, and
    // where it is kept.
    QString questionRecuperation(const QString &aFichier) const;

    TDonneesProgramme &FDonnees;
    TEmplacementsFichiers FEmplacements;
    TModesFonctionnement FModeFonctionnement;
    const TCommandLine *FCommandLine;
    bool FRecuperation = false;
    zk::THtPanel *FPnlDescription;
    zk::TFormHelper *FHelper;
};

// True only when the data file was replaced: the window then clears its save flag and
// restarts.
// aSauve, when given, is the save before the replacement.
bool afficheEcran21RecupererFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             TModesFonctionnement aModeFonctionnement, const TCommandLine *aCommandLine,
                                             const TSauvegardeAvantCopie &aSauve = {});

} // namespace thrx
