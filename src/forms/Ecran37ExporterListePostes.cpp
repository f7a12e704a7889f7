/*
 * Exports the list of posts to a text, spreadsheet, PDF or hrxpostes file, after asking for the
 * options and the file name. exporteListePostes drives the work: it opens the options dialog with
 * a writing callback, which runs on validation while the dialog is still open. When the callback
 * returns false the dialog stays, so a cancelled file choice or a failed write loses no setting.
 * The settings object gives the boxes their first state and receives the choices on validation,
 * before the write. Messages and opening of the result come only after a successful write.
 */
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/classes/RoutinesWeb.h"
#include "src/interface/FichiersExportes.h"
#include "src/interface/NomsPris.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TClasseurXlsx.h"
#include "zk/src/gui/ClasseurPdf.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QVBoxLayout>

namespace thrx {

namespace {

// The hrxpostes case leaves the switch and shares the last return, which also serves a value
// outside the enumeration. With no default label, compilers can warn when a new format is not
// handled.
QString extension(TFormatExportation aFormat)
{
    switch (aFormat) {
    case TFormatExportation::tfeTXT:
        return QStringLiteral("txt");
    case TFormatExportation::tfeXLS:
        return QStringLiteral("xlsx");
    case TFormatExportation::tfePDF:
        return QStringLiteral("pdf");
    case TFormatExportation::tfeHRX:
        break;
    }
    return QStringLiteral("hrxpostes");
}

struct TTextesFormat
{
    // Window title number, resolved by titreFenetre.
    int titre;
    // Name of the help page, turned into a full address by renvoieURLPageAide. It points to a
    // string literal, so nobody frees it.
    const char *aide;
    QString message;
    QString ouvrir;
};

// Both captions are built from the real extension, so the spreadsheet format shows ".xlsx"; that
// format also warns that a spreadsheet program is needed. The hrxpostes format gets an opening
// caption too, since its box is shown, though disabled.
TTextesFormat textes(TFormatExportation aFormat)
{
    const QString e = extension(aFormat);
    const QString message = QStringLiteral("Afficher un message d'information après la création du fichier .%1").arg(e);
    const QString ouvrir = QStringLiteral("Ouvrir le fichier .%1 après sa création").arg(e);
    switch (aFormat) {
    case TFormatExportation::tfeTXT:
        return {97, "11_06_exporter_liste_postes_en_txt.php", message, ouvrir};
    case TFormatExportation::tfeXLS:
        return {98, "11_05_exporter_liste_postes_en_xls.php", message,
                QStringLiteral("Ouvrir le fichier .%1 après sa création (nécessite un tableur)").arg(e)};
    case TFormatExportation::tfePDF:
        return {99, "11_04_exporter_liste_postes_en_pdf.php", message, ouvrir};
    case TFormatExportation::tfeHRX:
        break;
    }
    return {100, "19_05_exporter_liste_postes_en_hrxpostes.php", message, ouvrir};
}

} // namespace

// Turns the stored settings of one format into the first state of the boxes, and says which boxes
// can be changed. memoriseOptionsExportation is the way back, so an option added to a format has
// to be handled in both.
TEtatOptionsExportation etatOptionsExportation(TFormatExportation aFormat,
                                               const TParametresApplicationExportationListePostes &aParametres)
{
    TEtatOptionsExportation e;
    auto &o = e.options;
    switch (aFormat) {
    case TFormatExportation::tfeTXT:
        // Plain text has no cell borders, so the box is disabled and its option forced to false.
        e.encadrerActif = false;
        o = TOptionsExportationListePostes::Create(false, aParametres.TXTAfficherMessage(),
                                                   aParametres.TXTOuvrirFichier(), aParametres.TXTOuvrirRepertoire());
        break;
    case TFormatExportation::tfeXLS:
        o = TOptionsExportationListePostes::Create(aParametres.XLSEncadrerPostes(), aParametres.XLSAfficherMessage(),
                                                   aParametres.XLSOuvrirFichier(), aParametres.XLSOuvrirRepertoire());
        break;
    case TFormatExportation::tfePDF:
        o = TOptionsExportationListePostes::Create(aParametres.PDFEncadrerPostes(), aParametres.PDFAfficherMessage(),
                                                   aParametres.PDFOuvrirFichier(), aParametres.PDFOuvrirRepertoire());
        break;
    case TFormatExportation::tfeHRX:
        e.encadrerActif = false;
        e.ouvrirFichierActif = false;
        // Only the two options stored for this format are set; the other two keep the defaults of
        // the structure.
        o = TOptionsExportationListePostes{.FAfficherMessageSucces = aParametres.HRXAfficherMessage(),
                                           .FOuvrirRepertoireSauvegarde = aParametres.HRXOuvrirRepertoire()};
        break;
    }
    return e;
}

// Stores only the options that have a setting for the format: no frame for text, neither frame nor
// file opening for hrxpostes. The values of the disabled boxes are dropped.
void memoriseOptionsExportation(TFormatExportation aFormat, const TOptionsExportationListePostes &aOptions,
                                TParametresApplicationExportationListePostes &aParametres)
{
    switch (aFormat) {
    case TFormatExportation::tfeTXT:
        aParametres.setTXTAfficherMessage(aOptions.FAfficherMessageSucces);
        aParametres.setTXTOuvrirRepertoire(aOptions.FOuvrirRepertoireSauvegarde);
        aParametres.setTXTOuvrirFichier(aOptions.FOuvrirFichierExport);
        break;
    case TFormatExportation::tfeXLS:
        aParametres.setXLSEncadrerPostes(aOptions.FEncadrerIntitules);
        aParametres.setXLSAfficherMessage(aOptions.FAfficherMessageSucces);
        aParametres.setXLSOuvrirRepertoire(aOptions.FOuvrirRepertoireSauvegarde);
        aParametres.setXLSOuvrirFichier(aOptions.FOuvrirFichierExport);
        break;
    case TFormatExportation::tfePDF:
        aParametres.setPDFEncadrerPostes(aOptions.FEncadrerIntitules);
        aParametres.setPDFAfficherMessage(aOptions.FAfficherMessageSucces);
        aParametres.setPDFOuvrirRepertoire(aOptions.FOuvrirRepertoireSauvegarde);
        aParametres.setPDFOuvrirFichier(aOptions.FOuvrirFichierExport);
        break;
    case TFormatExportation::tfeHRX:
        aParametres.setHRXAfficherMessage(aOptions.FAfficherMessageSucces);
        aParametres.setHRXOuvrirRepertoire(aOptions.FOuvrirRepertoireSauvegarde);
        break;
    }
}

// Each title ends with a line feed, the last one included. Titles "A" and "B" give the three mark
// bytes followed by "A\nB\n", 7 bytes in all; an empty list gives the mark alone.
QByteArray texteExportListePostes(const TListePostes &aListe)
{
    QString texte;
    for (const QString &i : aListe.renvoieListeIntitules(false))
        texte += i + QLatin1Char('\n');
    // The UTF-8 byte order mark lets programs that look for it read the accents correctly.
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

// Writes one title per row in column 1 of the first sheet, for both the spreadsheet and the PDF,
// so the two exports have the same content.
zk::TClasseur classeurListePostes(const TListePostes &aListe, bool aEncadrer)
{
    zk::TClasseur classeur;
    zk::TFeuille &feuille = classeur.feuille(1);
    int ligne = 0;
    for (const TPosteVieScolaire *p : aListe.elements()) {
        // The entry that stands for "no post" is skipped before the row number moves, so no gap is
        // left: with three entries of which the second is that one, the titles fill rows 1 and 2.
        if (TListePostes::aucunPoste(*p))
            continue;
        ++ligne;
        feuille.ecrit(ligne, 1, p->intitule());
        if (aEncadrer) {
            // Starts from the cell's current format and changes only the border and the wrapping,
            // so its other attributes are kept. Without the frame option the cell is not touched,
            // and gets no wrapping either.
            zk::TFormatCellule f = feuille.formatVisible(ligne, 1);
            f.encadree = true;
            f.couleurBordure = 0x000000;
            f.retourALaLigne = true;
            feuille.fixeFormat(ligne, 1, f);
        }
    }
    // Done after the last row, because the width depends on the texts already in the column.
    zk::TRenduClasseur::ajusteLargeursColonnes(feuille, 1, 1, 1.2);
    return classeur;
}

// The boxes are created first, then the helper is set up, and the stored state is applied at the
// end.
TFormExporterListePostes::TFormExporterListePostes(QWidget *aOwner, const TCommandLine *aCommandLine,
                                                   TFormatExportation aFormat,
                                                   TParametresApplicationExportationListePostes &aParametres)
    : QDialog(aOwner)
{
    setObjectName(QStringLiteral("FormExporterListePostes"));
    resize(575, 168);
    const TTextesFormat t = textes(aFormat);
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(20, 16, 20, 16);
    FEncadrer = new QCheckBox(QStringLiteral("Encadrer les intitulés des postes \"Vie Scolaire\""), principal);
    FEncadrer->setObjectName(QStringLiteral("cbEncadrerIntitules"));
    FMessage = new QCheckBox(t.message, principal);
    FMessage->setObjectName(QStringLiteral("cbAfficherMessageSucces"));
    FOuvrirFichier = new QCheckBox(t.ouvrir, principal);
    FOuvrirFichier->setObjectName(QStringLiteral("cbOuvrirFichierExport"));
    FOuvrirRepertoire = new QCheckBox(
        QStringLiteral(
            "Ouvrir le répertoire de sauvegarde du fichier dans le gestionnaire de fichiers après sa création"),
        principal);
    FOuvrirRepertoire->setObjectName(QStringLiteral("cbOuvrirRepertoire"));
    for (QCheckBox *c : {FEncadrer, FMessage, FOuvrirFichier, FOuvrirRepertoire})
        contenu->addWidget(c);
    contenu->addStretch(1);
    // Wide enough for the longest caption in this desktop's font.
    resize(std::max(width(), principal->sizeHint().width()), height());

    FHelper =
        new zk::TFormHelper(this, titreFenetre(t.titre, aCommandLine), renvoieURLPageAide(QString::fromLatin1(t.aide)));
    // These switches are set before configurerAffichage is called on the helper.
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->configurerAffichage();

    const TEtatOptionsExportation e = etatOptionsExportation(aFormat, aParametres);
    FEncadrer->setChecked(e.options.FEncadrerIntitules);
    // Disabling a box does not change its check mark, so options() still reads the value set here:
    // for text, the frame stays false.
    FEncadrer->setEnabled(e.encadrerActif);
    FMessage->setChecked(e.options.FAfficherMessageSucces);
    FOuvrirFichier->setChecked(e.options.FOuvrirFichierExport);
    FOuvrirFichier->setEnabled(e.ouvrirFichierActif);
    FOuvrirRepertoire->setChecked(e.options.FOuvrirRepertoireSauvegarde);
}

// Reads the boxes as they stand, so it can be called while the dialog is open as well as after
// exec, as long as the form exists.
TOptionsExportationListePostes TFormExporterListePostes::options() const
{
    return TOptionsExportationListePostes::Create(FEncadrer->isChecked(), FMessage->isChecked(),
                                                  FOuvrirFichier->isChecked(), FOuvrirRepertoire->isChecked());
}

// QDialog sends both acceptance and rejection through done, so this one place can hold the dialog
// open. Returning without calling the base method leaves exec running.
void TFormExporterListePostes::done(int aResultat)
{
    // The order of the tests matters, since the callback may write a file: it runs only on
    // acceptance and only when one is set. Cancelling closes at once.
    if (aResultat == QDialog::Accepted && FAvantFermeture && !FAvantFermeture())
        return;
    QDialog::done(aResultat);
}

// Runs the dialog and returns whether it was validated. aOptions receives the state of the boxes
// in both cases, so a caller must check the result before using it. Without aEcrit the dialog only
// collects options.
bool afficheEcran37ExporterListePostes(QWidget *aOwner, const TCommandLine *aCommandLine, TFormatExportation aFormat,
                                       TParametresApplicationExportationListePostes &aParametres,
                                       TOptionsExportationListePostes &aOptions,
                                       const std::function<bool(const TOptionsExportationListePostes &)> &aEcrit)
{
    TFormExporterListePostes form(aOwner, aCommandLine, aFormat, aParametres);
    // The captured references stay valid because the callback is used only during exec, which ends
    // before this function returns.
    if (aEcrit)
        form.FAvantFermeture = [&form, &aEcrit, &aParametres, aFormat] {
            const TOptionsExportationListePostes options = form.options();
            // Stored before the write is tried: if the file choice is cancelled or the write
            // fails, and the dialog is then cancelled too, the choices remain in the settings.
            memoriseOptionsExportation(aFormat, options, aParametres);
            return aEcrit(options);
        };
    const bool valide = form.exec() == QDialog::Accepted;
    aOptions = form.options();
    // The only place that stores the choices when there is no aEcrit; with one, it repeats the
    // values already stored.
    if (valide)
        memoriseOptionsExportation(aFormat, aOptions, aParametres);
    return valide;
}

// Returns true only when the export was written. aChoix asks for the file name, and
// aDialogueOptions, when given, replaces the options dialog.
bool exporteListePostes(QWidget *aOwner, TActionsCollector &aCollector, const TCommandLine *aCommandLine,
                        const TListePostes &aListe, TFormatExportation aFormat,
                        TParametresApplicationExportationListePostes &aParametres, const TChoixFichier &aChoix,
                        const TDialogueOptionsExportation &aDialogueOptions)
{
    // The file is chosen and written with the options given; false when nothing was written.
    const auto ecrit = [&](const TOptionsExportationListePostes &aOptions) -> bool {
        // This format is handed over whole, with the file choice, the folder opening and the
        // message, so the code below deals with three formats only.
        if (aFormat == TFormatExportation::tfeHRX)
            return sauveListePostesDansFichier(aOwner, aCollector, aListe,
                                               TOuvrirDossier{aOptions.FOuvrirRepertoireSauvegarde},
                                               TMessageSauvegarde{aOptions.FAfficherMessageSucces}, aChoix);

        const QString e = extension(aFormat);
        const QString quoi = aFormat == TFormatExportation::tfeTXT   ? QStringLiteral("texte")
                             : aFormat == TFormatExportation::tfeXLS ? QStringLiteral("Excel")
                                                                     : QStringLiteral("PDF");
        // The filter lists the extension in both cases for file systems that tell them apart: the
        // spreadsheet gives "Fichier XLSX (*.xlsx *.XLSX)".
        const QString fichier =
            aChoix(aOwner, QStringLiteral("Exporter la liste des postes \"Vie Scolaire\" dans un fichier %1").arg(quoi),
                   QStringLiteral("Fichier %1 (*.%2 *.%1)").arg(e.toUpper(), e));
        // An empty name means the choice was cancelled; false brings the user back to the options
        // when the dialog is in use.
        if (fichier.isEmpty())
            return false;
        // What stood at the name when she chose it: what the dialog asked her about.
        const zk::TPlacement placement = placementFichierChoisi(fichier);
        try {
            switch (aFormat) {
            case TFormatExportation::tfeTXT:
                zk::ecrisFichierPlace(fichier, texteExportListePostes(aListe), placement);
                break;
            case TFormatExportation::tfeXLS:
                zk::TClasseurXlsx::sauve(classeurListePostes(aListe, aOptions.FEncadrerIntitules), fichier, placement);
                break;
            // Stands for PDF alone, since hrxpostes has already returned above.
            default:
                zk::exportePDF(classeurListePostes(aListe, aOptions.FEncadrerIntitules), fichier,
                               QString::fromUtf8(zk::buildinfo::nomProgramme), renvoieVersionProgramme(true), QString(),
                               placement);
                break;
            }
        } catch (const std::exception &ex) {
            // An exception of the program's own type gives its message directly as a QString; for
            // others, what() is read as UTF-8.
            const auto *z = dynamic_cast<const zk::Exception *>(&ex);
            zk::afficheErreur(QStringLiteral("Erreur lors de l'écriture du fichier \"%1\"\u00A0: %2")
                                  .arg(fichier, zk::suiteApresDeuxPoints(z ? z->message() : QString::fromUtf8(ex.what()))));
            // Leaves before the action is recorded or anything is announced or opened. The dialog
            // stays open, so another name can be tried.
            return false;
        }
        aCollector.actionSauverPostesDansFichier(fichier);
        // The message, the opening of the file and the opening of its folder each follow their own
        // option, in this order.
        if (aOptions.FAfficherMessageSucces)
            zk::afficheInformation(
                QStringLiteral("La liste de vos postes \"Vie Scolaire\" a été sauvée avec succès dans le "
                               "fichier \"%1\".")
                    .arg(QFileInfo(fichier).fileName()));
        if (aOptions.FOuvrirFichierExport)
            zk::ouvreFichier(fichier, messageOuvertureImpossible(fichier));
        if (aOptions.FOuvrirRepertoireSauvegarde)
            zk::ouvreDossier(QFileInfo(fichier).absolutePath());
        // Whether the file or folder could be opened does not change the result: the file is
        // written by then.
        return true;
    };
    // Starting values for aDialogueOptions. The built-in dialog does not use them: it overwrites
    // them with the state of its boxes.
    TOptionsExportationListePostes options{.FEncadrerIntitules = true, .FOuvrirRepertoireSauvegarde = true};
    // A refusal stops before any file is chosen. On this path a failed write ends the export,
    // since no dialog is left open to return to.
    if (aDialogueOptions)
        return aDialogueOptions(aFormat, aParametres, options) && ecrit(options);
    // The options stay open while the file is chosen: a cancelled file dialog leaves them as set.
    bool ecritDepuisLeDialogue = false;
    // The function's own result is ignored: the variable set by the callback tells whether a file
    // was written.
    afficheEcran37ExporterListePostes(aOwner, aCommandLine, aFormat, aParametres, options,
                                      [&](const TOptionsExportationListePostes &aChoisies) {
                                          // Each attempt replaces the previous result. A cancelled
                                          // file choice sets false and keeps the dialog open; a
                                          // second validation that writes sets true and lets it
                                          // close, so the export returns true.
                                          ecritDepuisLeDialogue = ecrit(aChoisies);
                                          return ecritDepuisLeDialogue;
                                      });
    return ecritDepuisLeDialogue;
}

} // namespace thrx
