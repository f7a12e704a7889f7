#pragma once
// Screen 16: the options of the weekly-planning PDF, with the number of A4 pages the
// export will make, and the export itself. The dialog edits the export settings page in
// place: every change of a control is written at once and stays, whatever button closes
// the dialog.
#include "src/exports/PlanningToPDF.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TTheme;
struct TCommandLine;

class TFormBoiteDeDialogueExporterPlanningHebdomadaire : public QDialog
{
    Q_OBJECT
public:
    TFormBoiteDeDialogueExporterPlanningHebdomadaire(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire,
                                                     const TTheme &aTheme, TActionsCollector &aCollector,
                                                     TParametresApplicationExportationPlanning &aParametres,
                                                     const QString &aNomEtablissement,
                                                     bool aAfficherMessageMiseEchelle);

    // The export of "Créer le fichier .pdf": asks the file, writes it, records it and
    // does what the settings ask next. False when nothing was written. Never throws.
    bool exporte();
    // "Créer le fichier .pdf" exports while the options stay open: the dialog closes once the
    // file is written, and a cancelled file dialog or a failed write leaves it as she set it.
    void done(int aResultat) override;
    // The file name the save dialog suggests: the active planning's title.
    QString nomFichierPropose() const;

    // Replaceable so that tests answer in place of the user and the desktop.
    std::function<QString(const QString &aTitre, const QString &aFiltre)> choisitFichier;
    std::function<void(const QString &)> afficheInformation;
    std::function<void(const QString &)> afficheErreur;
    std::function<bool(const QString &)> demandeConfirmation;
    std::function<bool(QString &aValeur, const QString &aCaption, const QString &aLibelle)> saisitTexte;
    std::function<bool(const QString &)> ouvreFichier; // false: no program opened it (and the user was told)
    std::function<void(const QString &)> ouvreDossier;

    zk::TFormHelper *helper() const { return FHelper; }

    // The controls, named as the settings they edit.
    QCheckBox *cbToutSurUnePage;
    QRadioButton *rbPaysage;
    QRadioButton *rbPortrait;
    QRadioButton *rbTousLesJours;
    QRadioButton *rbChoisirJours;
    QListWidget *cbListeJours;
    QCheckBox *cbAfficherDeuxGraduations;
    QCheckBox *cbAfficherDeuxColonnesAED;
    QCheckBox *cbAfficherDeuxColonnesJours;
    QCheckBox *cbAfficherTousLesAED;
    QCheckBox *cbColorerBlancFondBarretteAED;
    QCheckBox *cbAfficherDiminutif;
    QCheckBox *cbAfficherJoursCourts;
    QCheckBox *cbAfficherMarqueMarges;
    QComboBox *cbbMinutesParGraduation;
    QSpinBox *edtPixelsParMinutes;
    QSpinBox *edtHauteurLigne;
    QSpinBox *edTtaillePolice;
    QComboBox *cbbModeAffichageInformationsBarrettes;
    QComboBox *cbbModeAffichageCouleursBarrettes;
    // Left, centre, right: header then footer.
    std::array<QComboBox *, 6> cbbHeaderFooter;
    std::array<QToolButton *, 6> btnHeaderFooter;
    QCheckBox *cbAfficherGlyphNuit;
    QCheckBox *cbAfficherNombreNuits;
    QCheckBox *cbAfficherMessageSucces;
    QCheckBox *cbOuvrirRepertoire;
    QCheckBox *cbOuvrirFichierExport;
    QLabel *lblNombrePagesTotal;
    QLabel *lblNombrePagesEnLargeur;
    QLabel *lblNombrePagesEnHauteur;
    QLabel *lblColonnesTropLarges;
    QToolButton *btnValeursParDefaut;

private:
    TAnneeScolaire &FAnneeScolaire;
    const TTheme &FTheme;
    TActionsCollector &FCollector;
    TParametresApplicationExportationPlanning &FParametres;
    QString FNomEtablissement;
    zk::TFormHelper *FHelper = nullptr;
    bool FAucuneMiseAJour = true;

    void construit();
    void chargeControles();
    void changement();
    void ecritControles(bool &aPerime);
    void afficheNombrePages();
    void saisitTextePersonnalise(int aIndice);
    void valeursParDefaut();
    QString nomFichierChoisi();
};

// The save dialog's title for the planning titled aIntitule.
QString titreSauvegardePlanningPDF(const QString &aIntitule);

// Opens screen 16 on the active weekly planning; writes the PDF when the user asks.
void afficheEcran16ExporterPlanningHebdomadaire(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                                TActionsCollector &aCollector,
                                                TParametresApplicationExportationPlanning &aParametres,
                                                const TCommandLine *aCommandLine, const QString &aNomEtablissement,
                                                bool aAfficherMessageMiseEchelle);

} // namespace thrx
