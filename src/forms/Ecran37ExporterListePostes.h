#pragma once
// Screen 37 and the export of the year's post titles as text, workbook, PDF or posts
// file: the options remembered per format, then the file, then the chosen follow-ups.
#include "src/classes/modele/Enumerations.h"
#include "src/forms/RoutinesListePostes.h"
#include "zk/src/classes/TClasseur.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QCheckBox;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TListePostes;
class TParametresApplicationExportationListePostes;
struct TCommandLine;

// The four boxes of the options dialog for a format: their remembered states, and which
// can be changed (a box that cannot is unchecked).
struct TEtatOptionsExportation
{
    TOptionsExportationListePostes options;
    bool encadrerActif = true;
    bool ouvrirFichierActif = true;
};
TEtatOptionsExportation etatOptionsExportation(TFormatExportation aFormat,
                                               const TParametresApplicationExportationListePostes &aParametres);
// Writes the states back for that format through the page's setters.
void memoriseOptionsExportation(TFormatExportation aFormat, const TOptionsExportationListePostes &aOptions,
                                TParametresApplicationExportationListePostes &aParametres);

// The titles without "<Aucun poste>", in the list's order, one a line.
QByteArray texteExportListePostes(const TListePostes &aListe);
// One sheet, one title a row in column 1 (framed and wrapped when asked), the column
// fitted to its texts.
zk::TClasseur classeurListePostes(const TListePostes &aListe, bool aEncadrer);

class TFormExporterListePostes : public QDialog
{
    Q_OBJECT
public:
    TFormExporterListePostes(QWidget *aOwner, const TCommandLine *aCommandLine, TFormatExportation aFormat,
                             TParametresApplicationExportationListePostes &aParametres);

    TOptionsExportationListePostes options() const;
    // Run by "Valider" while the dialog stays open (the file chosen and written with the boxes'
    // options): false, a cancelled file dialog or a failed write, keeps the dialog open.
    std::function<bool()> FAvantFermeture;
    void done(int aResultat) override;

    zk::TFormHelper *helper() const { return FHelper; }
    QCheckBox *cbEncadrerIntitules() const { return FEncadrer; }
    QCheckBox *cbAfficherMessageSucces() const { return FMessage; }
    QCheckBox *cbOuvrirFichierExport() const { return FOuvrirFichier; }
    QCheckBox *cbOuvrirRepertoire() const { return FOuvrirRepertoire; }

private:
    zk::TFormHelper *FHelper;
    QCheckBox *FEncadrer;
    QCheckBox *FMessage;
    QCheckBox *FOuvrirFichier;
    QCheckBox *FOuvrirRepertoire;
};

// The options dialog; aOptions receives the boxes whatever the answer; on "Valider" the
// format's remembered values are written into aParametres, then aEcrit, when given, writes the
// file with them before the dialog closes (false keeps it open).
bool afficheEcran37ExporterListePostes(
    QWidget *aOwner, const TCommandLine *aCommandLine, TFormatExportation aFormat,
    TParametresApplicationExportationListePostes &aParametres, TOptionsExportationListePostes &aOptions,
    const std::function<bool(const TOptionsExportationListePostes &)> &aEcrit = nullptr);

// The whole export. Replaceable steps for tests: the options dialog and the file chooser.
using TDialogueOptionsExportation = std::function<bool(
    TFormatExportation, TParametresApplicationExportationListePostes &, TOptionsExportationListePostes &)>;
// True when a file was written.
bool exporteListePostes(QWidget *aOwner, TActionsCollector &aCollector, const TCommandLine *aCommandLine,
                        const TListePostes &aListe, TFormatExportation aFormat,
                        TParametresApplicationExportationListePostes &aParametres,
                        const TChoixFichier &aChoix = choisitFichierASauver,
                        const TDialogueOptionsExportation &aOptions = nullptr);

} // namespace thrx
