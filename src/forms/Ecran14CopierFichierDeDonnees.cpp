/*
 * Lets the user copy the data file into a folder of her choice. The button in the description
 * panel runs callbackHote, which picks the folder, asks for confirmation, saves the open data and
 * then copies, in that order. The folder picker, the folder opener and the save are function
 * members with defaults set by the constructor, so a caller can replace them before exec. The
 * check box is written to the settings as soon as it changes; afficheEcran14CopierFichierDeDonnees
 * compares its final state with the initial one to decide whether to announce a settings change.
 */
#include "src/forms/Ecran14CopierFichierDeDonnees.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/interface/NomsPris.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace thrx {

TFormCopierFichierDeDonnees::TFormCopierFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                                         const TEmplacementsFichiers &aEmplacements,
                                                         const TCommandLine *aCommandLine)
    : QDialog(aOwner), FDonnees(aDonnees), FEmplacements(aEmplacements), FCommandLine(aCommandLine),
      FValeurInitialeCheckbox(aDonnees.parametresApplication().autres()->ouvrirRepertoireCopie())
{
    ZK_TRACE_ROUTINE("TFormCopierFichierDeDonnees.Create");
    setObjectName(QStringLiteral("Ecran14CopierFichierDeDonnees"));
    // The lambda captures this to give the picker its parent window, so it must not be used after
    // the form is destroyed.
    choisitRepertoire = [this](const QString &aDepart) {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("Choisir le répertoire dans lequel copier votre fichier de données"), aDepart);
    };
    ouvreDossier = [](const QString &aDossier) { zk::ouvreDossier(aDossier); };
    // Built from the form's members; afficheEcran14CopierFichierDeDonnees puts the caller's save
    // in its place when there is one.
    sauveDonnees = sauvegardeAvantCopieSansFenetre(FDonnees, FEmplacements, FCommandLine);

    FHelper = creeFormHelperOutilFichier(this, titreFenetre(107, aCommandLine),
                                         renvoieURLPageAide(QStringLiteral("21_outils_01_copier_fichier_donnees.php")));
    const TColonneFormulaire colonne = creeColonneAvecDescription(FHelper->panneauPrincipal(), 0);
    FPnlDescription = colonne.description;
    colonne.disposition->addStretch(1);
    zk::THtPanelParametres p = parametresPanneauBoutons(250);
    p.alertePrimary = true;
    QStringList html;
    // Each sentence is one paragraph that wraps to the panel: a line break inside it would
    // leave a word alone on its line at every width but one.
    html << zk::THtml::echappe(QStringLiteral("Cette boîte de dialogue vous permet de copier votre fichier de données "
                                              "vers un autre répertoire ou vers un autre support.")) +
                QStringLiteral("<br><br>") +
                zk::THtml::echappe(QStringLiteral("Il ne s'agit pas de déplacer votre fichier de données actuellement "
                                                  "utilisé mais d'en faire juste une copie ailleurs.")) +
                QStringLiteral("<br><br>");
    html << zk::THtPanelBuilder::ALERTE(
        zk::THtml::echappe(QStringLiteral("Cette fonctionnalité est proposée essentiellement pour copier votre fichier "
                                          "de données actuel sur une clé USB qui vous servira à le récupérer "
                                          "facilement sur un autre ordinateur.")),
        zk::TAlertes::taPrimary);
    // The click runs callbackHote under executeAvecGarde and drops its result: the button has no
    // use for it, while a direct caller can read whether the copy was made.
    html << zk::THtPanelBuilder::ajouteBouton(
        *FPnlDescription, QStringLiteral("btn1"), 0, QStringLiteral("Choisir l'emplacement"),
        QStringLiteral("Choisir l'emplacement où copier votre fichier de données"), QStringLiteral("callbackHote"),
        [this] { executeAvecGarde("TFormCopierFichierDeDonnees.callbackHote", [this] { callbackHote(); }); },
        zk::TConteneurBoutons::avec, false);
    zk::THtPanelBuilder::injecte(*FPnlDescription, p, html);

    FCkOuvrirRepertoire =
        new QCheckBox(QStringLiteral("Ouvrir le gestionnaire de fichiers après la copie"), FHelper->panneauDuBas());
    FCkOuvrirRepertoire->setObjectName(QStringLiteral("ckOuvrirRepertoire"));
    FCkOuvrirRepertoire->setToolTip(QStringLiteral("Pour voir le répertoire que vous avez choisi pour copier votre "
                                                   "fichier de données"));
    // Set before the connection below, so loading the state does not write the setting back.
    FCkOuvrirRepertoire->setChecked(FValeurInitialeCheckbox);
    // Right of the help button.
    FCkOuvrirRepertoire->move(60, 12);
    FCkOuvrirRepertoire->adjustSize();
    // The setting changes at the click, without waiting for a copy, and keeps its new value if the
    // dialog is then cancelled.
    connect(FCkOuvrirRepertoire, &QCheckBox::toggled, this,
            [this](bool aCoche) { FDonnees.parametresApplication().autres()->setOuvrirRepertoireCopie(aCoche); });
    FHelper->configurerAffichage();
    resize(655, 407);
}

// Returns true once the copy is made. Refusing a question or cancelling the picker returns false
// and leaves the dialog open for another try; a failed save returns false too, but closes it.
bool TFormCopierFichierDeDonnees::callbackHote()
{
    ZK_TRACE_ROUTINE("TFormCopierFichierDeDonnees.callbackHote");
    TParametresApplicationAutres &autres = *FDonnees.parametresApplication().autres();
    const QString memorise = autres.repertoireDestinationCopie();
    // The remembered folder may be gone, for instance when it was on a USB key since removed; the
    // picker then starts on the desktop.
    const QString depart =
        QFileInfo(memorise).isDir() ? memorise : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString repertoire = choisitRepertoire ? choisitRepertoire(depart) : QString();
    if (repertoire.isEmpty())
        return false;
    // The copy keeps the file's own name; this is the name looked for in the chosen folder.
    const QString nom = QFileInfo(renvoieNomFichierDonnees(FEmplacements)).fileName();
    if (!zk::demandeConfirmation(QStringLiteral("Copier votre fichier de données actuel \"%1\" dans le répertoire "
                                                "\"%2\"\u00A0?")
                                     .arg(nom, QDir::toNativeSeparators(repertoire))))
        return false;
    // Whatever stands at the name, a link to nothing included, is hers to keep unless she says so;
    // replaced, it is the name itself, never a link's target.
    const std::optional<TNomPris> pris = nomPris(repertoire, nom, TNotesAuBesoin(FEmplacements));
    // The second question comes up only when the name is taken. Its answer also settles the
    // placement given to the copy below, so this check must stay before it.
    if (pris && !zk::demandeConfirmation(
                    questionNomsPris(repertoire, {*pris}, QStringLiteral("par votre fichier de données actuel"))))
        return false;
    // The folder is remembered and the action recorded before the save, so both stand even when
    // the save then fails.
    autres.setRepertoireDestinationCopie(repertoire);
    FDonnees.actionsCollector().actionCopierFichierDonnees(repertoire);
    // What is copied is the data file: her data go there first, or nothing is copied.
    if (sauveDonnees && !sauveDonnees(TActionQuitterProgramme::sans)) {
        reject();
        return false;
    }
    // A free name is copied as new, a taken one that the user agreed to replace as a replacement.
    // The success message, the folder opening and accept are reached only if this call returns
    // normally.
    copieFichierDonneesVers(FEmplacements, repertoire, pris ? zk::TPlacement::nomRemplace : zk::TPlacement::nouveau);
    zk::afficheInformation(QStringLiteral("Votre fichier de données a été copié correctement dans le répertoire "
                                          "\"%1\"")
                               .arg(QDir::toNativeSeparators(repertoire)));
    if (FCkOuvrirRepertoire->isChecked() && ouvreDossier)
        ouvreDossier(repertoire);
    accept();
    return true;
}

bool afficheEcran14CopierFichierDeDonnees(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                          const TEmplacementsFichiers &aEmplacements,
                                          TEvenementsDispatcher *aDispatcher, const TCommandLine *aCommandLine,
                                          const TSauvegardeAvantCopie &aSauve)
{
    ZK_TRACE_ROUTINE("afficheEcran14CopierFichierDeDonnees");
    TFormCopierFichierDeDonnees form(aOwner, aDonnees, aEmplacements, aCommandLine);
    // An empty function leaves the default save of the constructor in place.
    if (aSauve)
        form.sauveDonnees = aSauve;
    constexpr int ACTION_AFFICHER_ECRAN14 = 195;
    aDonnees.actionsCollector().collectActionPublique(ACTION_AFFICHER_ECRAN14, QString());
    zk::retaille(&form, true);
    const bool ok = form.exec() == QDialog::Accepted;
    // Tested after exec whatever closed the form, because the setting was already written. Ticking
    // and then unticking the box brings back the initial state and announces nothing.
    if (aDispatcher && form.ckOuvrirRepertoire()->isChecked() != form.valeurInitialeCheckbox()) {
        TSetParametresApplication categories;
        categories.inclure(TCategoriesParametresApplication::tcpAutres);
        aDispatcher->miseAJourParametres(categories, TSetDetailChangementParametresApplication());
    }
    return ok;
}

} // namespace thrx
