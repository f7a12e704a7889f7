#pragma once
// The frame the three report dialogs share: the live preview of the workbook with its
// zoom, the six header and footer lists with their custom-text buttons, the page
// options, what to do once the file is written and, for the reports made per AED, the
// checked list of AED. Each report adds its own options and builds its workbook.
#include "src/exports/EcritureRapport.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zk {
class TPrevisualiseurClasseur;
class TRenduClasseur;
} // namespace zk

namespace thrx {

enum class TRapportParAED : bool { non, oui };

class TDialogueRapport : public QDialog
{
    Q_OBJECT
public:
    TDialogueRapport(QWidget *aParent, TFormatRapport aFormat, TRapportParAED aParAED,
                     const QStringList &aLibellesEnteteOuPied, int aTypePersonnalise);
    ~TDialogueRapport() override;

    TFormatRapport format() const { return FFormat; }

    // The preview's workbook: the dialog is its one owner; nullptr hides the preview.
    void fixeApercu(std::unique_ptr<zk::TClasseur> aClasseur);
    const zk::TClasseur *apercu() const { return FApercu.get(); }

    double zoom() const { return FZoom; }
    void fixeZoom(double aZoom);
    void zoomPlus();
    void zoomMoins();

    // The AED list (per-AED reports): every line checked.
    void remplitListeAED(const QStringList &aNoms);
    QStringList aedCoches() const;
    // Positions (from 1) of the checked lines in the whole list.
    std::vector<int> positionsCochees() const;
    static QString texteNombreAED(int aNombre);

    // Controls, for the reports and the tests.
    zk::TPrevisualiseurClasseur *preview() const { return FPreview; }
    QToolButton *btnZoomIn() const { return FZoomIn; }
    QToolButton *btnZoomOut() const { return FZoomOut; }
    QToolButton *btn100() const { return F100; }
    QToolButton *btnLargeur() const { return FLargeur; }
    QToolButton *btnHauteur() const { return FHauteur; }
    QComboBox *listeEnteteOuPied(int aIndice) const { return FListes[size_t(aIndice)]; } // 0-2 header, 3-5 footer
    QToolButton *boutonPersonnalise(int aIndice) const { return FBoutonsPersonnalises[size_t(aIndice)]; }
    QLabel *libelleEnteteOuPied(int aIndice) const { return FLibelles[size_t(aIndice)]; }
    QCheckBox *cbCentrerHorizontalement() const { return FCentrerH; }
    QCheckBox *cbCentrerVerticalement() const { return FCentrerV; }
    QCheckBox *cbForcerToutSurUnePage() const { return FToutSurUnePage; }
    QCheckBox *cbAfficherMessageSucces() const { return FMessageSucces; }
    QCheckBox *cbOuvrirRepertoire() const { return FOuvrirRepertoire; }
    QCheckBox *cbOuvrirFichierExport() const { return FOuvrirFichier; }
    QListWidget *listeAED() const { return FListeAED; }
    QToolButton *btnTous() const { return FTous; }
    QToolButton *btnAucun() const { return FAucun; }
    QToolButton *btnInverserSelection() const { return FInverser; }
    QLabel *lblNombre() const { return FNombre; }
    QToolButton *btnTousLesFichiers() const { return FTousLesFichiers; }
    QToolButton *btnVoirPreviewEnGrand() const { return FVoirEnGrand; }
    QPushButton *btnValider() const { return FValider; }
    QPushButton *btnAnnuler() const { return FAnnuler; }
    // The help button, shown once the dialog has a help address.
    QToolButton *btnAide() const { return FAide; }
    const QString &urlAide() const { return FURLAide; }
    void fixeURLAide(const QString &aURL);
    // Opens the help address; replaceable (tests).
    std::function<void(const QString &)> ouvreAide;
    // Where each report puts its own options.
    QVBoxLayout *zoneOptions() const { return FZoneOptions; }
    // The title of section aNumero (from 1: the AED list when there is one, the page, the
    // header, the report's options, the footer, after saving) and the badges' colour.
    QLabel *titreSection(int aNumero) const;
    int nombreSections() const { return static_cast<int>(FSections.size()); }
    // The numbers of the header, options and footer sections.
    int sectionEntete() const { return FSectionEntete; }
    int sectionOptions() const { return FSectionOptions; }
    int sectionPied() const { return FSectionPied; }
    void fixeCouleurPastilles(const QColor &aCouleur);

signals:
    // Any option changed: the report writes its settings and rebuilds the preview.
    void optionsChangees();

protected:
    void showEvent(QShowEvent *aEvenement) override;
    // Enabling of the list buttons and the count, from the check marks.
    void metAJourListeAED();

private:
    void activeBoutonsZoom();
    void apresZoom();

    TFormatRapport FFormat;
    TRapportParAED FParAED;
    int FTypePersonnalise;
    std::unique_ptr<zk::TClasseur> FApercu;
    std::unique_ptr<zk::TRenduClasseur> FRendu;
    double FZoom = 1.0;
    bool FPremiereFois = true;

    zk::TPrevisualiseurClasseur *FPreview = nullptr;
    QToolButton *FZoomIn = nullptr;
    QToolButton *FZoomOut = nullptr;
    QToolButton *F100 = nullptr;
    QToolButton *FLargeur = nullptr;
    QToolButton *FHauteur = nullptr;
    std::array<QLabel *, 6> FLibelles{};
    std::array<QComboBox *, 6> FListes{};
    std::array<QToolButton *, 6> FBoutonsPersonnalises{};
    QCheckBox *FCentrerH = nullptr;
    QCheckBox *FCentrerV = nullptr;
    QCheckBox *FToutSurUnePage = nullptr;
    QCheckBox *FMessageSucces = nullptr;
    QCheckBox *FOuvrirRepertoire = nullptr;
    QCheckBox *FOuvrirFichier = nullptr;
    QListWidget *FListeAED = nullptr;
    QToolButton *FTous = nullptr;
    QToolButton *FAucun = nullptr;
    QToolButton *FInverser = nullptr;
    QLabel *FNombre = nullptr;
    QToolButton *FTousLesFichiers = nullptr;
    QToolButton *FVoirEnGrand = nullptr;
    QPushButton *FValider = nullptr;
    QPushButton *FAnnuler = nullptr;
    QToolButton *FAide = nullptr;
    QString FURLAide;
    QVBoxLayout *FZoneOptions = nullptr;
    QColor FCouleurPastilles = QColor(0x2E, 0x86, 0xC1);
    std::vector<std::pair<QLabel *, QLabel *>> FSections; // badge, title
    int FSectionEntete = 0;
    int FSectionOptions = 0;
    int FSectionPied = 0;
};

} // namespace thrx
