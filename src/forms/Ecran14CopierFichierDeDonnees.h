#pragma once
// Screen 14: copy the data file into another folder (a USB key, typically). The open data
// are saved first; the copy is atomic and a failure is shown as one.
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include <QDialog>

#include <functional>

class QCheckBox;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TDonneesProgramme;
class TEvenementsDispatcher;
struct TCommandLine;

class TFormCopierFichierDeDonnees : public QDialog
{
    Q_OBJECT
public:
    TFormCopierFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                const TEmplacementsFichiers &aEmplacements, const TCommandLine *aCommandLine);

    QCheckBox *ckOuvrirRepertoire() const { return FCkOuvrirRepertoire; }
    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FPnlDescription; }
    bool valeurInitialeCheckbox() const { return FValeurInitialeCheckbox; }

    // The panel's button: choose the folder, confirm, save, copy. True when copied.
    bool callbackHote();

    // The folder picker (empty: cancelled) and the folder opener; replaceable (tests).
    std::function<QString(const QString &aDepart)> choisitRepertoire;
    std::function<void(const QString &)> ouvreDossier;
    // The save before the copy (sauveDonneesAvantCopie unless replaced): the form closes, nothing
    // copied, when the data could not go into the data file.
    TSauvegardeAvantCopie sauveDonnees;

private:
    TDonneesProgramme &FDonnees;
    TEmplacementsFichiers FEmplacements;
    const TCommandLine *FCommandLine;
    bool FValeurInitialeCheckbox;
    QCheckBox *FCkOuvrirRepertoire;
    zk::THtPanel *FPnlDescription;
    zk::TFormHelper *FHelper;
};

// True when closed by "Fermer" or after a copy. Raises the settings event of the other
// settings when the check box ends in another state than it started (aDispatcher may be
// null).
// aSauve, when given, is the save before the copy.
bool afficheEcran14CopierFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                          const TEmplacementsFichiers &aEmplacements,
                                          TEvenementsDispatcher *aDispatcher, const TCommandLine *aCommandLine,
                                          const TSauvegardeAvantCopie &aSauve = {});

} // namespace thrx
