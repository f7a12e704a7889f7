#pragma once
// Screen 4: restore an automatic backup over the data file. The backups are listed newest
// first; the grid on the right previews the selected one (under the list, where the window is
// too narrow for both side by side); the restore button only comes alive for a readable backup. A
// backup the program will not restore (somebody who may not write the data file could have written
// it) is listed greyed, with its reason under the list. Each backup says whose it is (AuteurCopie.h):
// another account's file (in a folder her group shares), or on a share that shows one owner a file
// her notes do not name or her file written since, is named so in the list, under it once selected,
// and in the question before restoring.
#include "src/classes/copies/CopieFichierDonnees.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>

#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TApercuDonneesAssistant;
struct TCommandLine;

class TFormRestaurerFichierDonneesSauvegarde : public QDialog
{
    Q_OBJECT
public:
    TFormRestaurerFichierDonneesSauvegarde(QWidget *aOwner, const TEmplacementsFichiers &aEmplacements,
                                           const TCommandLine *aCommandLine);
    ~TFormRestaurerFichierDonneesSauvegarde() override;

    QTableWidget *grille() const { return FGrille; }
    QTableWidget *grilleActions() const { return FGrilleActions; }
    QLabel *lblNombreFichiers() const { return FLblNombreFichiers; }
    QLabel *lblRaisonRefus() const { return FLblRaisonRefus; }
    QLabel *lblAutreCompte() const { return FLblAutreCompte; }
    QPushButton *btnRestaurer() const { return FBtnRestaurer; }
    zk::TFormHelper *helper() const { return FHelper; }

    // The row's backup: remembered, previewed, the button enabled when readable.
    void selectionneLigne(int aLigne);
    const QString &fichierSelectionne() const { return FFichierDeDonneesSelectionne; }
    // The bytes the preview shows: a restore writes them, or nothing.
    const QByteArray &octetsSelectionnes() const { return FOctetsSelectionnes; }
    // Who wrote it, as checked when it was read.
    const zk::TAuteurCopie &auteurSelectionne() const { return FAuteurSelectionne; }
    bool restaurerFichier() const { return FRestaurerFichier; }

protected:
    void resizeEvent(QResizeEvent *aEvenement) override;

private:
    // The row's reason shown under the list, or hidden when empty.
    void afficheRaisonRefus(const QString &aRaison);
    // The list and the preview side by side where the window holds both, else one under the other:
    // the preview is never reached by scrolling sideways.
    void disposeSelonLargeur();

    TEmplacementsFichiers FEmplacements;
    std::vector<TSauvegardeRestaurable> FSauvegardes;
    QString FFichierDeDonneesSelectionne;
    QByteArray FOctetsSelectionnes;
    zk::TAuteurCopie FAuteurSelectionne = zk::TAuteurCopie::soi();
    bool FRestaurerFichier = false;
    bool FDonneesCompletes = false;
    QLabel *FLblNombreFichiers;
    QLabel *FLblRaisonRefus;
    QLabel *FLblAutreCompte;
    zk::THtPanel *FPnlDescription;
    QPushButton *FBtnRestaurer;
    QTableWidget *FGrille;
    QTableWidget *FGrilleActions;
    std::unique_ptr<TApercuDonneesAssistant> FApercu;
    zk::TFormHelper *FHelper;
    QBoxLayout *FDisposition;
    // The list's width with every column whole, and the width the list and the preview take side
    // by side.
    int FLargeurListe = 0;
    int FLargeurCoteACote = 0;
};

// The dialog; true with the chosen backup's path, the bytes its preview showed and who wrote it
// (aAuteur), when closed by its restore button. aCollector may be null (no data).
bool afficheEcran04RestaurerFichierDonnees(QWidget *aOwner, TActionsCollector *aCollector,
                                           const TEmplacementsFichiers &aEmplacements, QString &aFichierChoisi,
                                           QByteArray &aOctetsChoisis, zk::TAuteurCopie &aAuteur,
                                           const TCommandLine *aCommandLine);

// Whether the session holds changes that no save has written yet.
enum class TModificationsNonEnregistrees { sans, avec };

// The confirmation asked before the backup of aDateSauvegarde replaces the data file: who wrote it
// when it is not hers (aAuteur: another account, or her file written since), where the current
// file is kept (aCopieConservee, none when empty) and, when the session holds unsaved changes, that
// they will be lost: the kept copy is the file on disk, not the session. aLienRemplace: the link of
// another account that stands at the data file's name (descriptionLienAutreCompte), which the
// backup replaces; empty when none does. aDonneesPlusRecentes: the data file's last write when it is
// newer than the backup, which the question then says (invalid otherwise); its « Non » is the default.
QString questionRestauration(const QDateTime &aDateSauvegarde, const QString &aCopieConservee,
                             TModificationsNonEnregistrees aModifications,
                             const zk::TAuteurCopie &aAuteur = zk::TAuteurCopie::soi(),
                             const QString &aLienRemplace = QString(), const QDateTime &aDonneesPlusRecentes = {});

// The menu's whole restore: no backup, the information box; else the dialog, the
// confirmation, the backup of the current file and the copy. True when the data file was
// replaced: the window then clears its save flag and restarts. A failure is shown and
// leaves the data file as it was.
bool restaureFichierDonneesDepuisMenu(QWidget *aOwner, TActionsCollector *aCollector,
                                      const TEmplacementsFichiers &aEmplacements,
                                      TModesFonctionnement aModeFonctionnement,
                                      TModificationsNonEnregistrees aModifications, const TCommandLine *aCommandLine);

} // namespace thrx
