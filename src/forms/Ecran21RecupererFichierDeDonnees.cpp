/*
 * Replaces the current data file with one chosen by the user. The panel's button starts
 * callbackHote, which picks a starting folder, asks for a file, checks it, has the replacement
 * confirmed, saves the current data and then calls recupereFichierDonnees. That order is what
 * protects the current data: the replacement comes last, and a refusal at an earlier step ends the
 * method before it. The file chooser and the save are replaceable functions. The outcome is kept
 * in FRecuperation, which the opening function returns once the dialog closes.
 */
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/interface/FichiersExportes.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace thrx {

// The data and the file locations must outlive the dialog: the default save built here and
// callbackHote work on them long after construction.
TFormRecupererFichierDeDonnees::TFormRecupererFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                                               const TEmplacementsFichiers &aEmplacements,
                                                               TModesFonctionnement aModeFonctionnement,
                                                               const TCommandLine *aCommandLine)
    : QDialog(aOwner), FDonnees(aDonnees), FEmplacements(aEmplacements), FModeFonctionnement(aModeFonctionnement),
      FCommandLine(aCommandLine)
{
    ZK_TRACE_ROUTINE("TFormRecupererFichierDeDonnees.Create");
    setObjectName(QStringLiteral("Ecran21RecupererFichierDeDonnees"));
    // An empty string stands for a cancelled choice; a replacement function must follow the same
    // convention, as callbackHote tests for it.
    choisitFichier = [this](const QString &aDepart) {
        // Opened on a folder: a path that does not exist would be written as the file's name.
        QFileDialog dialogue(
            this, QStringLiteral("Choisissez le fichier de données"), aDepart,
            QStringLiteral("Fichiers de données (*.%1)").arg(QLatin1String(EXTENSION_FICHIER_DONNEES)));
        dialogue.setObjectName(QStringLiteral("dialogueFichierRecuperation"));
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
            return QString();
        return dialogue.selectedFiles().constFirst();
    };
    sauveDonnees = sauvegardeAvantCopieSansFenetre(FDonnees, FEmplacements, FCommandLine);
    FHelper =
        creeFormHelperOutilFichier(this, titreFenetre(108, aCommandLine),
                                   renvoieURLPageAide(QStringLiteral("21_outils_02_recuperer_fichier_donnees.php")));
    const TColonneFormulaire colonne = creeColonneAvecDescription(FHelper->panneauPrincipal(), 0);
    FPnlDescription = colonne.description;
    colonne.disposition->addStretch(1);
    zk::THtPanelParametres p = parametresPanneauBoutons(300);
    p.alertePrimary = true;
    QStringList html;
    // One paragraph that wraps to the panel, as on the copy screen.
    html << zk::THtml::echappe(QStringLiteral("Cette boîte de dialogue vous permet de récupérer un fichier de données "
                                              "pour remplacer celui actuellement utilisé.")) +
                QStringLiteral("<br><br><br>");
    html << zk::THtPanelBuilder::ALERTE(
        zk::THtml::echappe(QStringLiteral("Cette fonctionnalité est proposée essentiellement pour remplacer votre "
                                          "fichier de données actuel par un autre fichier copié sur une clé USB que "
                                          "vous avez utilisé pour travailler sur un autre ordinateur.")),
        zk::TAlertes::taPrimary);
    html << zk::THtPanelBuilder::ajouteBouton(
        *FPnlDescription, QStringLiteral("btn1"), 0, QStringLiteral("Choisir le fichier de données"),
        QStringLiteral("Choisir le fichier de données qui va remplacer celui actuellement utilisé"),
        QStringLiteral("callbackHote"),
        [this] { executeAvecGarde("TFormRecupererFichierDeDonnees.callbackHote", [this] { callbackHote(); }); },
        zk::TConteneurBoutons::avec, false);
    zk::THtPanelBuilder::injecte(*FPnlDescription, p, html);
    FHelper->configurerAffichage();
    resize(655, 369);
}

// Each sentence gets its argument before it is appended. Calling arg on the whole question instead
// could replace a "%1" that belongs to a file path.
QString TFormRecupererFichierDeDonnees::questionRecuperation(const QString &aFichier) const
{
    QString question = QStringLiteral("Voulez-vous remplacer votre fichier de données actuel par le fichier \"%1\"\u00A0?")
                           .arg(QDir::toNativeSeparators(aFichier));
    // An older year over a newer one is never put unsaid: the data file, saved first with her
    // changes, is newer than the file chosen.
    const QFileInfo actuel(renvoieNomFichierDonnees(FEmplacements));
    const QDateTime ecriture = QFileInfo(aFichier).lastModified();
    // Unsaved changes decide first, without comparing dates, because the save made before the
    // replacement will give the current file a later date. Otherwise the warning needs an existing
    // current file strictly newer than the chosen one: equal dates add no sentence.
    if (FDonnees.donneesModifiees(false))
        question += QStringLiteral(" Votre fichier de données actuel, avec vos dernières modifications qui y seront "
                                   "d'abord enregistrées, est plus récent que ce fichier.");
    else if (actuel.isFile() && actuel.lastModified() > ecriture)
        question += QStringLiteral(" Votre fichier de données actuel, enregistré le %1, est plus récent que ce fichier.")
                        .arg(formateDateHeureApercu(actuel.lastModified()));
    // Where it will be kept: the folder, as its name takes the date of the save made first.
    QString conserve;
    // An exception here means that no place was found for the kept copy. It is traced and not
    // passed on: conserve stays empty and the question falls back on the general sentence below.
    try {
        conserve = renvoieCopieAvantRemplacement(actuel.filePath(), FModeFonctionnement, TRemplacementPar::recuperation,
                                                 FEmplacements);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Aucun lieu où garder le fichier de données", e.message());
    }
    if (conserve.isEmpty())
        question += QStringLiteral(" Le fichier de données actuel sera sauvegardé pour être éventuellement restauré.");
    else
        question += QStringLiteral(" Il sera d'abord conservé, tel quel, dans le dossier \"%1\".")
                        .arg(QDir::toNativeSeparators(QFileInfo(conserve).absolutePath()));
    return question;
}

// Returns true only once the file has been replaced. A cancelled choice, an unsuitable file or a
// refused confirmation returns false and leaves the dialog open for another try, whereas a failed
// save closes it.
bool TFormRecupererFichierDeDonnees::callbackHote()
{
    ZK_TRACE_ROUTINE("TFormRecupererFichierDeDonnees.callbackHote");
    TParametresApplicationAutres &autres = *FDonnees.parametresApplication().autres();
    const QString nom = QFileInfo(renvoieNomFichierDonnees(FEmplacements)).fileName();
    const QString memorise = autres.dernierRepertoireFichierRecuperation();
    // The files kept aside beside the data file, which the boxes send here, lie in a folder
    // that the dialog hides.
    const bool gardesDeCote =
        !fichiersNonSauvegardes(FEmplacements).isEmpty() || !fichiersRemplaces(FEmplacements).isEmpty();
    // The folder of the file tried last in the run, refused or not, comes first.
    QString depart = dossierRetenu(QLatin1String(EXTENSION_FICHIER_DONNEES));
    // The remembered folder is used only if it still holds a file with the same name as the
    // current data file. A USB key that has been removed therefore falls through to the next
    // choice.
    if (depart.isEmpty() && QFileInfo::exists(QDir(memorise).filePath(nom)))
        depart = memorise;
    // The data folder is proposed only when there are files kept aside in it; otherwise the
    // desktop is the starting point.
    if (depart.isEmpty() && gardesDeCote)
        depart = renvoieRepertoireDonnees(FEmplacements);
    if (depart.isEmpty())
        depart = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A home without a desktop folder: the home itself.
    if (!QFileInfo(depart).isDir())
        depart = QDir::homePath();
    const QString fichier = choisitFichier ? choisitFichier(depart) : QString();
    if (fichier.isEmpty())
        return false;
    // Recorded before the file is checked, so that after a refusal the next attempt opens in the
    // same folder.
    retientDossierExport(fichier);
    // Checked before the confirmation, so the user is never asked to accept a file that cannot be
    // used.
    if (!estFichierDonneesRecuperable(fichier, FEmplacements)) {
        zk::afficheErreur(messageFichierDonneesIncorrect(QDir::toNativeSeparators(fichier)));
        return false;
    }
    if (!zk::demandeConfirmation(questionRecuperation(fichier)))
        return false;
    // The folder and the journal entry are recorded as soon as the user confirms, hence even if
    // the save below fails.
    autres.setDernierRepertoireFichierRecuperation(QFileInfo(fichier).absolutePath());
    FDonnees.actionsCollector().actionRecupererFichierDonnees(fichier);
    // Her data go into the data file first, which is then kept: or nothing is replaced.
    if (estModeNormal(FModeFonctionnement) && sauveDonnees && !sauveDonnees(TActionQuitterProgramme::avec)) {
        reject();
        return false;
    }
    // The returned path is that of the old file's copy. It may be empty, in which case the message
    // below names no such copy.
    const QString conserve = recupereFichierDonnees(fichier, FEmplacements, FModeFonctionnement);
    QString information = QStringLiteral("Votre fichier de données a été remplacé par le fichier \"%1\". Le programme "
                                         "va maintenant redémarrer pour prendre en compte ce nouveau fichier de "
                                         "données.")
                              .arg(QDir::toNativeSeparators(fichier));
    // The two additions exclude each other: a message about a copy lying outside the backups comes
    // first, and the plain path is given only when there is no such message.
    if (const QString ou = messageCopieHorsSauvegardes(conserve, FEmplacements); !ou.isEmpty())
        information += QStringLiteral("\n\n") + ou;
    else if (!conserve.isEmpty())
        information += QStringLiteral("\n\nL'ancien fichier de données est conservé dans le fichier \"%1\".")
                           .arg(QDir::toNativeSeparators(conserve));
    zk::afficheInformation(information);
    // Set after the replacement and before accept. The restart announced above is not started in
    // this method; the flag is how the opening function's caller learns that a replacement took
    // place.
    FRecuperation = true;
    accept();
    return true;
}

bool afficheEcran21RecupererFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             TModesFonctionnement aModeFonctionnement, const TCommandLine *aCommandLine,
                                             const TSauvegardeAvantCopie &aSauve)
{
    ZK_TRACE_ROUTINE("afficheEcran21RecupererFichierDeDonnees");
    TFormRecupererFichierDeDonnees form(aOwner, aDonnees, aEmplacements, aModeFonctionnement, aCommandLine);
    // An empty aSauve keeps the default save installed by the constructor.
    if (aSauve)
        form.sauveDonnees = aSauve;
    aDonnees.actionsCollector().actionOuvrirEcran21RecupererFichierDonnees();
    zk::retaille(&form, true);
    // The result of exec is ignored: the answer comes from recuperation(), which reports the
    // replacement itself and not the way the dialog was closed.
    form.exec();
    return form.recuperation();
}

} // namespace thrx
