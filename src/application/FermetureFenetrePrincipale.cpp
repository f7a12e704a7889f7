#include "src/application/FermetureFenetrePrincipale.h"

#include "src/application/BoitesFenetrePrincipale.h"
#include "src/application/ContexteFenetrePrincipale.h"
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/interface/NomsPris.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/InfobulleTexte.h"
#include "zk/BuildInfo.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TBoiteMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>

#include <cstdio>

namespace thrx {

namespace {

// Where the folder chooser of « Enregistrer une copie ailleurs… » starts: a folder that exists,
// her documents' when she has one, else her home.
QString dossierCopieAilleurs()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool redemarreAvec(const QStringList &aArguments)
{
    const zk::TCommandeRedemarrage commande =
        zk::renvoieCommandeRedemarrage(QCoreApplication::applicationFilePath(), aArguments.mid(1));
    if (!QProcess::startDetached(commande.programme, commande.arguments, QDir::tempPath()))
        return false;
    QCoreApplication::quit();
    return true;
}

} // namespace

TFermetureFenetrePrincipale::TFermetureFenetrePrincipale(TFormPrincipale &aFenetre,
                                                         TContexteFenetrePrincipale &aContexte)
    : FFenetre(aFenetre), FContexte(aContexte), FRedemarreur(&redemarreAvec), FChoixDossier([this] {
          return QFileDialog::getExistingDirectory(
              &FFenetre, QStringLiteral("Choisir le dossier où enregistrer une copie de vos données"),
              dossierCopieAilleurs());
      }),
      FConfirmationAvecCase([this](const QString &aTexte, const QString &aTexteCase, bool &aCochee) {
          // A message box as every other question: whole on a small screen, its text scrolling there.
          zk::TBoiteMessage boite(QMessageBox::Question, QString::fromLatin1(zk::buildinfo::nomProgramme), aTexte,
                                  QMessageBox::Yes | QMessageBox::No, &FFenetre);
          boite.setObjectName(QStringLiteral("boiteConfirmationAvecCase"));
          boite.setDefaultButton(QMessageBox::No);
          boite.setEscapeButton(QMessageBox::No);
          boite.setCheckBox(new QCheckBox(aTexteCase, &boite));
          const bool oui = boite.exec() == QMessageBox::Yes;
          aCochee = boite.checkBox()->isChecked();
          return oui;
      })
{
}

TFermetureFenetrePrincipale::~TFermetureFenetrePrincipale() = default;

// --- The backups ------------------------------------------------------------------------

void TFermetureFenetrePrincipale::sauvegardeFichierDeDonneesExistant()
{
    if (FContexte.visionneuse() || !FContexte.FDonnees ||
        !FContexte.FDonnees->parametresApplication().demarrage()->sauvegarderFichierDonneesExistant())
        return;
    // The file as the start read it.
    const QString fichier = FContexte.nomFichierDonnees();
    const TModesFonctionnement mode = FContexte.FPenseBete.FModeFonctionnement;
    const TEmplacementsFichiers lieux = FContexte.emplacements();
    // The backup notes itself in her notes, as every copy she writes.
    FSauvegardeDemarrageDue = [fichier, mode, lieux] { (void)backupFichierDonnees(fichier, mode, lieux); };
}

void TFermetureFenetrePrincipale::lanceSauvegardeDemarrage()
{
    if (!FSauvegardeDemarrageDue)
        return;
    std::function<void()> copie = std::move(FSauvegardeDemarrageDue);
    FSauvegardeDemarrageDue = nullptr;
    // Beside the session's record, if it is still being written: the start's writes end with both.
    FSauvegardeDemarrage = std::async(
        std::launch::async, [this, copie, suivi = std::move(FSauvegardeDemarrage)]() mutable {
            QString echec;
            try {
                copie();
            } catch (const std::exception &e) {
                echec = QString::fromUtf8(e.what());
                ZK_TRACE(u"Echec de la sauvegarde du fichier de données au démarrage", echec);
            }
            // Posted before the window's QObject part goes: its destruction drops it.
            QMetaObject::invokeMethod(
                &FFenetre,
                [this, echec] {
                    executeAvecGarde("TFormPrincipale.apresSauvegardeDemarrage", [this, &echec] {
                        attendSauvegardeDemarrage();
                        if (!echec.isEmpty())
                            erreurSauvegardeDemarrage(echec);
                        if (FCreerThreadApresSauvegardeDemarrage)
                            creerThreadSauvegardeAutomatique();
                    });
                },
                Qt::QueuedConnection);
            if (suivi.valid())
                suivi.get();
        });
}

void TFermetureFenetrePrincipale::demarreSuiviSession(const QString &aReportee, const TCopieAilleurs &aCopieAilleurs)
{
    TSuiviSession *suivi = FContexte.suiviSession();
    if (!suivi)
        return;
    // The state at once, so that a step noted before the write is kept.
    suivi->commence(aReportee,
                    FContexte.FDonnees ? FContexte.FDonnees->empreinteFichierDonnees() : zk::TEmpreinteOctets{},
                    aCopieAilleurs);
    // Beside the start-up backup, if it runs already: the start's writes end with both.
    FSauvegardeDemarrage =
        std::async(std::launch::async, [this, suivi, sauvegarde = std::move(FSauvegardeDemarrage)]() mutable {
            try {
                suivi->ecrisDebut();
            } catch (const std::exception &e) {
                ZK_TRACE(u"Echec du début du suivi de session", QString::fromUtf8(e.what()));
            }
            if (sauvegarde.valid())
                sauvegarde.get();
            // An autosave put off until the start's writes end (a year begun meanwhile) starts
            // now; posted before the window's QObject part goes, whose destruction drops it.
            QMetaObject::invokeMethod(
                &FFenetre,
                [this] {
                    executeAvecGarde("TFormPrincipale.apresSuiviSession", [this] {
                        if (FCreerThreadApresSauvegardeDemarrage)
                            creerThreadSauvegardeAutomatique();
                    });
                },
                Qt::QueuedConnection);
        });
}

void TFermetureFenetrePrincipale::attendSauvegardeDemarrage()
{
    // A writer before the first frame: the data file is copied first.
    lanceSauvegardeDemarrage();
    if (FSauvegardeDemarrage.valid())
        FSauvegardeDemarrage.get();
}

void TFermetureFenetrePrincipale::creerThreadSauvegardeAutomatique()
{
    if (FContexte.visionneuse() || !FContexte.FDonnees)
        return;
    tuerThreadSauvegardeAutomatique();
    if (FSauvegardeDemarrageDue || (FSauvegardeDemarrage.valid() &&
                                    FSauvegardeDemarrage.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        FCreerThreadApresSauvegardeDemarrage = true;
        return;
    }
    attendSauvegardeDemarrage();
    const TParametresApplicationAutres &autres = *FContexte.FDonnees->parametresApplication().autres();
    FThreadSauvegardeAutomatique = std::make_unique<TSauvegardeAutomatique>(
        FContexte.FDonnees.get(), DECALAGE_FICHIER_DONNEES, FContexte.FPenseBete.FModeFonctionnement,
        autres.frequenceSauvegardeAutomatiqueEnMinutes(), FContexte.commandLine().TracerActions,
        FContexte.emplacements());
    QObject::connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::erreurSauvegarde, &FFenetre,
                     [this](const QString &aMessage) {
                         executeAvecGarde("TFormPrincipale.erreurSauvegardeAutomatique",
                                          [&] { erreurSauvegardeAutomatique(aMessage); });
                     });
    QObject::connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::sauvegardeEffectuee, &FFenetre,
                     [this] {
                         executeAvecGarde("TFormPrincipale.sauvegardeAutomatiqueReussie",
                                          [this] { sauvegardeAutomatiqueReussie(); });
                     });
    // A file came where the missing data file was to be made: the save of « Enregistrer »
    // finds it too, and asks her. A close under way asks her itself.
    QObject::connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::fichierDonneesChange, &FFenetre,
                     [this] {
                         executeAvecGarde("TFormPrincipale.fichierDonneesChange", [this] {
                             if (!FContexte.FPenseBete.FFermetureEnCours && !FContexte.FPenseBete.FSortieTraitee)
                                 sauveDonnees(TActionQuitterProgramme::sans);
                         });
                     });
    FThreadSauvegardeAutomatique->start();
}

void TFermetureFenetrePrincipale::tuerThreadSauvegardeAutomatique()
{
    FCreerThreadApresSauvegardeDemarrage = false;
    if (!FThreadSauvegardeAutomatique)
        return;
    FThreadSauvegardeAutomatique->arrete();
    FThreadSauvegardeAutomatique.reset();
}

void TFermetureFenetrePrincipale::erreurSauvegardeAutomatique(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde automatique", aMessage);
    QLabel *panneau = FFenetre.panneauSauvegardeAutomatique();
    panneau->setToolTip(widgets::infobulleTexteBrut(aMessage)); // the reason may quote a folder
    panneau->setVisible(true);
    // One box per streak of failures; the panel stays until a pass succeeds.
    if (FSauvegardeAutomatiqueEnEchec)
        return;
    FSauvegardeAutomatiqueEnEchec = true;
    zk::afficheErreur(QStringLiteral("La sauvegarde automatique a échoué\u00A0: %1\n\nElle sera tentée de nouveau à "
                                     "chaque période\u00A0; la barre d'état le signale jusqu'à ce qu'elle réussisse.")
                          .arg(zk::suiteApresDeuxPoints(aMessage)));
}

void TFermetureFenetrePrincipale::erreurSauvegardeDemarrage(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde de démarrage", aMessage);
    // Her data file is intact: the mark says it, until a later backup succeeds.
    QLabel *panneau = FFenetre.panneauSauvegardeDemarrage();
    panneau->setToolTip(widgets::infobulleTexteBrut(
        QStringLiteral("La copie de votre fichier de données dans vos sauvegardes, faite à chaque démarrage, a "
                       "échoué\u00A0: %1\n\nVotre fichier de données n'a pas été modifié. La prochaine sauvegarde "
                       "automatique réussie fera disparaître ce signal.")
            .arg(zk::suiteApresDeuxPoints(aMessage))));
    panneau->setVisible(true);
}

void TFermetureFenetrePrincipale::sauvegardeAutomatiqueReussie()
{
    FSauvegardeAutomatiqueEnEchec = false;
    // A backup made: neither failure holds any more.
    for (QLabel *panneau : {FFenetre.panneauSauvegardeAutomatique(), FFenetre.panneauSauvegardeDemarrage()}) {
        panneau->setVisible(false);
        panneau->setToolTip(QString());
    }
}

// --- The saves --------------------------------------------------------------------------

bool TFermetureFenetrePrincipale::sauveDonnees(TActionQuitterProgramme aQuitter)
{
    if (FContexte.visionneuse() || !FContexte.FDonnees || !FContexte.modeNormal())
        return false;
    for (;;) {
        const std::optional<TEchecSauvegarde> echec = essaieSauveDonnees(aQuitter);
        if (!echec) {
            afficheAvertissementSauvegarde();
            return true;
        }
        if (!echec->FFichierChange) {
            zk::afficheErreur(
                zk::contexteEtDetail(QStringLiteral("Vos données n'ont pas pu être sauvées"), echec->FMessage));
            return false;
        }
        // Her word on the file found there: only « Remplacer » writes the data file.
        if (choixFichierDonneesChange(false) != TChoixFichierChange::remplacer)
            return false;
    }
}

void TFermetureFenetrePrincipale::sauveFinAssistant()
{
    // A failure is shown (the box of « Sauver »); the data stay modified, so the autosave
    // and the quit try again.
    if (sauveDonnees(TActionQuitterProgramme::sans))
        ZK_TRACE(u"Fichier de données écrit à la fin de l'assistant");
}

std::optional<TFermetureFenetrePrincipale::TEchecSauvegarde>
TFermetureFenetrePrincipale::essaieSauveDonnees(TActionQuitterProgramme aQuitter)
{
    attendSauvegardeDemarrage();
    FAvertissementSauvegarde.clear();
    try {
        FAvertissementSauvegarde = FContexte.FDonnees->sauve(
            FContexte.nomFichierDonnees(), DECALAGE_FICHIER_DONNEES, aQuitter, TActionSauverDonnees::avec,
            TFichierBinaireActions{FContexte.commandLine().TracerActions}, DECALAGE_FICHIER_ACTIONS,
            FContexte.emplacements());
        FFenetre.signaleEchecSauvegarde(QString());
        FDernierEchecSauvegarde.reset();
    } catch (const zk::ECibleChangee &e) {
        ZK_TRACE(u"Le fichier de données a changé : il n'est pas remplacé", e.message());
        FDernierEchecSauvegarde = TEchecSauvegarde{e.message(), true};
    } catch (const std::exception &e) {
        ZK_TRACE(u"Echec de la sauvegarde du fichier de données", QString::fromUtf8(e.what()));
        FDernierEchecSauvegarde = TEchecSauvegarde{QString::fromUtf8(e.what()), false};
    }
    if (FDernierEchecSauvegarde)
        FFenetre.signaleEchecSauvegarde(FDernierEchecSauvegarde->FMessage);
    return FDernierEchecSauvegarde;
}

bool TFermetureFenetrePrincipale::fichierDonneesIntact() const
{
    const zk::TIdentiteFichier &lu = FContexte.FDonnees->identiteFichierDonnees();
    try {
        return lu.FExiste && zk::identiteFichier(FContexte.nomFichierDonnees()) == lu;
    } catch (const zk::Exception &) {
        return false;
    }
}

void TFermetureFenetrePrincipale::afficheAvertissementSauvegarde()
{
    if (FAvertissementSauvegarde.isEmpty())
        return;
    // The system's reason alone: the box names the file already.
    const qsizetype deuxPoints = FAvertissementSauvegarde.lastIndexOf(QStringLiteral("\u00A0: "));
    QString raison = zk::suiteApresDeuxPoints(deuxPoints >= 0 ? FAvertissementSauvegarde.mid(deuxPoints + 3)
                                                              : FAvertissementSauvegarde)
                         .trimmed();
    if (!raison.endsWith(QLatin1Char('.')))
        raison += QLatin1Char('.');
    zk::TBoiteMessage boite(QMessageBox::Warning, QString::fromLatin1(zk::buildinfo::nomProgramme),
                            QStringLiteral("Vos données ont été enregistrées."), QMessageBox::Ok, &FFenetre);
    prepareBoite(
        boite, QStringLiteral("boiteAvertissementSauvegarde"),
        QStringLiteral("Votre fichier de données «\u00A0%1\u00A0» contient vos données, mais le système n'a pas pu "
                       "confirmer que son dossier est à jour sur le disque\u00A0: %2\n\nSi l'ordinateur "
                       "s'arrêtait brusquement dans les instants qui viennent, l'ancien fichier pourrait "
                       "revenir à sa place. Le prochain enregistrement réessaiera.")
            .arg(QDir::toNativeSeparators(FContexte.nomFichierDonnees()), raison));
    boite.exec();
}

namespace {

// Her data file named as she knows it and, for a link, the file it leads to: where the other year is.
QString nommeFichierDonnees(const QString &aFichier)
{
    QString nom = QStringLiteral("«\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(aFichier));
    try {
        if (const QString reel = zk::TFichierAtomique::cheminReel(aFichier); reel != aFichier)
            nom += QStringLiteral(" (un lien vers le fichier «\u00A0%1\u00A0»)").arg(QDir::toNativeSeparators(reel));
    } catch (const zk::Exception &e) {
        ZK_TRACE(e.message());
    }
    return nom;
}

} // namespace

TFermetureFenetrePrincipale::TChoixFichierChange
TFermetureFenetrePrincipale::choixFichierDonneesChange(bool aEnFermeture)
{
    const QString fichier = FContexte.nomFichierDonnees();
    // Her work is kept before any question: the box may never be answered.
    const QString copie = ecritCopieSecours(TPorteeCopie::seancePoursuivie);
    zk::TIdentiteFichier present;
    try {
        present = zk::identiteFichier(fichier);
    } catch (const zk::Exception &e) {
        ZK_TRACE(e.message());
    }
    const QString nom = nommeFichierDonnees(fichier);
    QString texte = FContexte.FDonnees->identiteFichierDonnees().FExiste
                        ? QStringLiteral("Votre fichier de données %1 a été modifié ou remplacé par un autre programme "
                                         "(une synchronisation, une restauration, un autre ordinateur) depuis que ce "
                                         "programme l'a ouvert ou enregistré.")
                              .arg(nom)
                        : QStringLiteral("Un fichier se trouve désormais à l'emplacement de votre fichier de données "
                                         "%1, alors qu'il n'y en avait aucun au début de cette séance.")
                              .arg(nom);
    // When the file there was written: after this session opened, or before (an older file put back).
    if (present.FExiste) {
        const QDateTime ecrit = present.derniereEcriture();
        texte +=
            QStringLiteral(" Le fichier présent a été écrit le %1, %2.")
                .arg(formateDateHeureApercu(ecrit), ecrit > zk::enQDateTime(FContexte.FPenseBete.FDateHeureDemarrage)
                                                        ? QStringLiteral("depuis l'ouverture de cette séance")
                                                        : QStringLiteral("avant l'ouverture de cette séance"));
    }
    texte += QStringLiteral(" Pour ne rien perdre, le programme ne l'a pas remplacé par vos données.\n\n");
    texte +=
        copie.isEmpty()
            ? QStringLiteral("Les modifications de cette séance n'ont pu être copiées nulle part\u00A0: elles ne "
                             "sont encore que dans le programme. Enregistrez-les ailleurs avant toute autre "
                             "chose.")
            : QStringLiteral("Les modifications de cette séance sont enregistrées dans la copie «\u00A0%1\u00A0»%2.")
                  .arg(QDir::toNativeSeparators(copie),
                       // Said only where it is: the state or temporary folder when the backups are refused.
                       QDir(QFileInfo(copie).absolutePath()) ==
                               QDir(renvoieRepertoireSauvegarde(FContexte.emplacements()))
                           ? QStringLiteral(", qui reste dans vos sauvegardes jusqu'à ce qu'une nouvelle "
                                            "copie de cette séance la remplace")
                           : QString());
    texte += QStringLiteral("\n\nQue souhaitez-vous faire\u00A0?");
    zk::TBoiteMessage boite(QMessageBox::Warning, QString::fromLatin1(zk::buildinfo::nomProgramme),
                            QStringLiteral("Votre fichier de données a changé pendant cette séance."),
                            QMessageBox::NoButton, &FFenetre);
    prepareBoite(boite, QStringLiteral("boiteFichierDonneesChange"), texte);
    QPushButton *ouvrir = boite.addButton(QStringLiteral("Ouvrir le fichier présent"), QMessageBox::AcceptRole);
    ouvrir->setToolTip(copie.isEmpty()
                           ? QStringLiteral("Le programme redémarre sur le fichier présent\u00A0; les modifications "
                                            "de cette séance, copiées nulle part, seraient perdues (une confirmation "
                                            "vous est demandée).")
                           : QStringLiteral("Le programme redémarre sur le fichier présent\u00A0; vos modifications "
                                            "restent dans la copie nommée ci-dessus."));
    QPushButton *ailleurs =
        boite.addButton(QStringLiteral("Enregistrer vos données ailleurs…"), QMessageBox::ActionRole);
    QPushButton *remplacer =
        boite.addButton(QStringLiteral("Remplacer le fichier présent"), QMessageBox::DestructiveRole);
    remplacer->setToolTip(QStringLiteral("Le fichier présent est d'abord gardé dans vos sauvegardes, jusqu'à ce que "
                                         "vous le supprimiez, puis remplacé par vos données."));
    QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Without a copy, the button that keeps her work comes first.
    boite.setDefaultButton(copie.isEmpty() ? ailleurs : ouvrir);
    boite.setEscapeButton(annuler);
    boite.exec();
    // The system's end closed the box: her work is in the copy, the close goes on as the system's.
    if (FContexte.FPenseBete.FArretSystemeDemande)
        return TChoixFichierChange::annuler;
    const QAbstractButton *clique = boite.clickedButton();
    if (clique == ouvrir) {
        // Her work is nowhere else: never dropped without a second word.
        if (copie.isEmpty() &&
            !FContexte.confirme(QStringLiteral("Ouvrir le fichier présent et perdre les modifications de cette "
                                               "séance\u00A0? Elles n'ont pu être copiées nulle part.")))
            return TChoixFichierChange::annuler;
        redemarreSurFichierPresent(aEnFermeture);
        return TChoixFichierChange::ouvrir;
    }
    if (clique == ailleurs)
        return enregistreCopieAilleurs() ? TChoixFichierChange::copieAilleurs : TChoixFichierChange::annuler;
    if (clique == remplacer)
        return prendFichierPresentCommeRemplacable() ? TChoixFichierChange::remplacer : TChoixFichierChange::annuler;
    return TChoixFichierChange::annuler;
}

bool TFermetureFenetrePrincipale::prendFichierPresentCommeRemplacable()
{
    const QString fichier = FContexte.nomFichierDonnees();
    QString garde;
    try {
        // What is copied is what the save may replace: a file changed during the copy is
        // found by the save again.
        const zk::TIdentiteFichier present = zk::identiteFichier(fichier);
        garde = gardeFichierRemplace(fichier, FContexte.emplacements());
        ZK_TRACE(u"Fichier présent gardé dans les sauvegardes avant d'être remplacé", garde);
        FContexte.FDonnees->fixeIdentiteFichierDonnees(present);
    } catch (const zk::Exception &e) {
        zk::afficheErreur(QStringLiteral("Le fichier présent à l'emplacement de votre fichier de données n'a pas pu "
                                         "être copié dans vos sauvegardes\u00A0: %1\n\nIl n'a pas été remplacé.")
                              .arg(zk::suiteApresDeuxPoints(e.message())));
        return false;
    }
    // Where the other year stays, and how she finds it again.
    if (!garde.isEmpty()) {
        const std::unique_ptr<QMessageBox> boite =
            zk::creeMessage(zk::TTypeMessage::tmInformation, messageFichierRemplaceGarde(garde), &FFenetre);
        boite->setObjectName(QStringLiteral("boiteFichierPresentGarde"));
        boite->exec();
    }
    return true;
}

void TFermetureFenetrePrincipale::redemarreSurFichierPresent(bool aEnFermeture)
{
    ZK_TRACE(u"Redémarrage sur le fichier de données présent");
    if (!aEnFermeture) {
        redemarreApresRemplacement();
        return;
    }
    // The close under way ends the window: only the restart is asked for here.
    tuerThreadSauvegardeAutomatique();
    FContexte.FPenseBete.FSauverDonneesEnSortant = false;
    FContexte.FPenseBete.FForcerFermetureProgramme = true;
    if (!FRedemarreur || !FRedemarreur(FContexte.FDemarrage->FArguments))
        zk::afficheErreur(QStringLiteral("Le programme n'a pas pu être redémarré\u00A0: relancez-le."));
}

bool TFermetureFenetrePrincipale::sauvegardeAttendue() const
{
    const TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    return FContexte.FDonnees && !p.FDemarrageRefuse && p.FSauverDonneesEnSortant && !FContexte.visionneuse() &&
           FContexte.modeNormal() && FContexte.FDonnees->donneesModifiees(true);
}

// --- Quitting ---------------------------------------------------------------------------

void TFermetureFenetrePrincipale::quitter()
{
    FContexte.FPenseBete.FSauverDonneesEnSortant = true;
    FFenetre.close();
}

void TFermetureFenetrePrincipale::quitterSansSauver()
{
    FContexte.FPenseBete.FSauverDonneesEnSortant = false;
    FFenetre.close();
}

bool TFermetureFenetrePrincipale::fermetureAutorisee()
{
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    p.FFermetureEnCours = true;
    bool accepte = true;
    if (!executeAvecGarde("TFormPrincipale.FormCloseQuery", [&] { accepte = fermetureAcceptee(); }))
        accepte = true;
    // The system's end, come while a question was open, is not refused by its closing.
    if (!accepte && p.FArretSystemeDemande) {
        accepte = true;
        p.FSauverDonneesEnSortant = true;
    }
    // The save belongs to the close: when it fails the window stays, with the user's choice.
    if (accepte && !executeAvecGarde("TFormPrincipale.sauvegardeEnSortant", [&] { accepte = sauvegardeEnSortant(); }))
        accepte = false;
    p.FSortieTraitee = accepte;
    p.FFermetureSansQuestion = false;
    p.FFermetureEnCours = false;
    p.FArretSystemeDemande = false;
    return accepte;
}

QString TFermetureFenetrePrincipale::questionQuitter() const
{
    // After a failed save, no promise: what sauvegardeEnSortant will try, and the choices its boxes
    // give when it fails again; nothing, when nothing changed since.
    const std::optional<TEchecSauvegarde> &echec = FDernierEchecSauvegarde;
    if (!echec)
        return QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées automatiquement.");
    if (!sauvegardeAttendue())
        return QStringLiteral("Quitter le programme\u00A0? Aucune modification n'est à enregistrer\u00A0: votre "
                              "fichier de données reste tel qu'il est.");
    if (echec->FFichierChange)
        return QStringLiteral("Quitter le programme\u00A0? Vos données n'ont pas été enregistrées\u00A0: votre fichier "
                              "de données a été modifié ou remplacé par un autre programme. En quittant, le programme "
                              "essaiera de nouveau de les enregistrer\u00A0; si le fichier a toujours changé, il vous "
                              "demandera s'il faut ouvrir le fichier présent, enregistrer vos données ailleurs ou "
                              "remplacer le fichier présent.");
    return QStringLiteral("Quitter le programme\u00A0? Le dernier enregistrement de vos données a échoué. En quittant, "
                          "le programme essaiera de nouveau de les enregistrer\u00A0; s'il échoue encore, il vous "
                          "proposera de réessayer, d'enregistrer une copie ailleurs ou, après confirmation, de quitter "
                          "sans enregistrer.");
}

bool TFermetureFenetrePrincipale::fermetureAcceptee()
{
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    if (FFenetre.panneauProgression())
        return false;
    if (p.FForcerFermetureProgramme || p.FFermetureSansQuestion)
        return true;
    // The user's close waits for the update check under way (its end reports to this
    // window); the program's own ends above do not.
    if (TMiseAJourProgramme *miseAJour = FFenetre.demarrage().miseAJourProgramme();
        miseAJour && miseAJour->verificationEnCours()) {
        ZK_TRACE(u"Fermeture refusée : vérification d'une nouvelle version en cours");
        return false;
    }
    if (!FContexte.FDonnees)
        return true;
    TParametresApplicationSortie &sortie = *FContexte.FDonnees->parametresApplication().sortie();
    if (p.FSauverDonneesEnSortant) {
        // A viewer saves nothing: there is nothing to confirm.
        if (FContexte.visionneuse() || !sortie.confirmerSortieQuandSauvegardeAutomatique())
            return true;
        bool nePlusAfficher = false;
        const bool accepte = FConfirmationAvecCase(
            questionQuitter(), QStringLiteral("Ne plus afficher la prochaine fois"), nePlusAfficher);
        // A refusal keeps the question for next time, whatever the box.
        if (accepte && nePlusAfficher) {
            sortie.setConfirmerSortieQuandSauvegardeAutomatique(false);
            if (FContexte.FDispatcher)
                FContexte.FDispatcher->miseAJourParametres(
                    TSetParametresApplication{TCategoriesParametresApplication::tcpSortie}, {});
        }
        return accepte;
    }
    if (!sortie.confirmerSortieQuandAucuneSauvegarde() || FContexte.visionneuse())
        return true;
    bool accepte = FContexte.confirme(
        QStringLiteral("Quitter le programme SANS sauver les données\u00A0? Les éventuelles modifications "
                       "de cette session de travail seront perdues."));
    if (accepte && sortie.doubleConfirmationQuandSortieSansSauvegarde())
        accepte =
            FContexte.confirme(QStringLiteral("Confirmez-vous vouloir vraiment quitter SANS sauver les données\u00A0?"));
    if (!accepte)
        p.FSauverDonneesEnSortant = true;
    return accepte;
}

bool TFermetureFenetrePrincipale::sauvegardeEnSortant()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeEnSortant");
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    if (FContexte.FDonnees && !p.FDemarrageRefuse)
        FContexte.FDonnees->parametresApplication().demarrage()->setIndiceOngletsAuDemarrage(
            std::max(0, FFenetre.onglets()->currentIndex()));
    if (!p.FSauverDonneesEnSortant)
        ZK_TRACE(u"On quitte SANS sauver les données");
    if (!sauvegardeAttendue()) {
        if (FContexte.FDonnees && p.FSauverDonneesEnSortant)
            ZK_TRACE(u"Inutile de sauver les données, les données n'ont pas été modifiées");
        return true;
    }
    // The autosave stops before the last save; it starts again when the window stays.
    tuerThreadSauvegardeAutomatique();
    const auto resteOuverte = [&] {
        p.FSauverDonneesEnSortant = true;
        if (FContexte.FDonnees->parametresApplication().autres()->activerSauvegardeAutomatique())
            creerThreadSauvegardeAutomatique();
        return false;
    };
    ZK_TRACE(u"On sauve le fichier de données");
    for (;;) {
        const std::optional<TEchecSauvegarde> echec = essaieSauveDonnees(TActionQuitterProgramme::avec);
        if (!echec) {
            if (!p.FFermetureSansQuestion && !p.FArretSystemeDemande)
                afficheAvertissementSauvegarde();
            return true;
        }
        // The system ends the run: no box would be answered.
        if (p.FFermetureSansQuestion || p.FArretSystemeDemande) {
            finSystemeSansSauvegarde(echec->FMessage);
            return true;
        }
        if (echec->FFichierChange) {
            switch (choixFichierDonneesChange(true)) {
            case TChoixFichierChange::remplacer:
                continue;
            case TChoixFichierChange::ouvrir:
            case TChoixFichierChange::copieAilleurs:
                return true;
            case TChoixFichierChange::annuler:
                // The system's end came during the box: the close goes on as the system's.
                if (p.FArretSystemeDemande)
                    continue;
                return resteOuverte();
            }
        }
        switch (demandeChoixEchecSauvegarde(echec->FMessage)) {
        case TChoixEchecSauvegarde::reessayer:
        case TChoixEchecSauvegarde::arretSysteme:
            break;
        case TChoixEchecSauvegarde::copieAilleurs:
            if (enregistreCopieAilleurs())
                return true;
            break;
        case TChoixEchecSauvegarde::quitterSansEnregistrer:
            if (FContexte.confirme(QStringLiteral("Quitter SANS enregistrer\u00A0? Toutes les modifications de cette "
                                                  "session de travail seront perdues."))) {
                ZK_TRACE(u"On quitte SANS sauver les données, après un échec de la sauvegarde");
                p.FSauverDonneesEnSortant = false;
                return true;
            }
            break;
        case TChoixEchecSauvegarde::annuler:
            return resteOuverte();
        }
    }
}

TFermetureFenetrePrincipale::TChoixEchecSauvegarde
TFermetureFenetrePrincipale::demandeChoixEchecSauvegarde(const QString &aRaison)
{
    zk::TBoiteMessage boite(QMessageBox::Critical, QString::fromLatin1(zk::buildinfo::nomProgramme),
                            QStringLiteral("Vos données n'ont pas pu être enregistrées."), QMessageBox::NoButton,
                            &FFenetre);
    // A previous file is said to be intact only when there was one, and it is.
    const QString precedent = fichierDonneesIntact()
                                  ? QStringLiteral("Votre fichier de données précédent est intact\u00A0: les "
                                                   "modifications de cette session ne sont pas encore enregistrées.")
                                  : QStringLiteral("Les modifications de cette session ne sont pas encore "
                                                   "enregistrées.");
    prepareBoite(boite, QStringLiteral("boiteEchecSauvegardeSortie"),
                 QStringLiteral("%1\n\n%2 Que souhaitez-vous faire\u00A0?").arg(aRaison, precedent));
    QPushButton *reessayer = boite.addButton(QStringLiteral("Réessayer"), QMessageBox::AcceptRole);
    QPushButton *copie = boite.addButton(QStringLiteral("Enregistrer une copie ailleurs…"), QMessageBox::ActionRole);
    QPushButton *quitter = boite.addButton(QStringLiteral("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
    QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(reessayer);
    boite.setEscapeButton(annuler);
    boite.exec();
    // Closed by the system's end: the save is tried once more, as the system's.
    if (FContexte.FPenseBete.FArretSystemeDemande)
        return TChoixEchecSauvegarde::arretSysteme;
    const QAbstractButton *clique = boite.clickedButton();
    if (clique == reessayer)
        return TChoixEchecSauvegarde::reessayer;
    if (clique == copie)
        return TChoixEchecSauvegarde::copieAilleurs;
    if (clique == quitter)
        return TChoixEchecSauvegarde::quitterSansEnregistrer;
    return TChoixEchecSauvegarde::annuler;
}

QString TFermetureFenetrePrincipale::noteCopieAilleurs(const QString &aCible, const QByteArray &aOctets)
{
    TCopieAilleurs copie;
    try {
        const zk::TIdentiteFichier identite = zk::identiteFichier(aCible);
        if (!identite.FExiste)
            return QStringLiteral("ce fichier n'est plus là");
        copie.FChemin = aCible;
        copie.FDate = zk::THorloge::maintenant();
        copie.FPeripherique = identite.FPeripherique;
        copie.FInode = identite.FInode;
        copie.FEmpreinte = zk::TEmpreinteOctets::de(aOctets);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Copie enregistrée ailleurs non notée", e.message());
        return e.message();
    }
    // The data file as her session had it: the copy goes in its place only while it holds that year.
    const TDonneesProgramme &donnees = *FContexte.FDonnees;
    copie.FDonneesConnues = true;
    if (const zk::TIdentiteFichier &lu = donnees.identiteFichierDonnees(); lu.FExiste) {
        copie.FPeripheriqueDonnees = lu.FPeripherique;
        copie.FInodeDonnees = lu.FInode;
        copie.FEmpreinteDonnees = donnees.empreinteFichierDonnees();
    }
    // Her notes first: out of the data folder, which may be what failed.
    QString raison;
    const bool notee = noteCopieAilleursPersonnelle(FContexte.emplacements(), copie, &raison);
    // Her record too, which the next start reads where only she may have written it.
    if (TSuiviSession *suivi = FContexte.suiviSession()) {
        suivi->noteCopieAilleurs(copie);
        if (!notee && suivi->estDemarre() && !suivi->suiviPerdu() && !suiviEcritParTous(FContexte.emplacements()))
            return QString();
    }
    return notee ? QString() : raison;
}

bool TFermetureFenetrePrincipale::enregistreCopieAilleurs()
{
    const QString dossier = FChoixDossier ? FChoixDossier() : QString();
    QString nonNotee;
    if (dossier.isEmpty())
        return false;
    const QString fichierDonnees = FContexte.nomFichierDonnees();
    const QString nom = QFileInfo(fichierDonnees).fileName();
    const QString cible = QDir(dossier).filePath(nom);
    // The data folder under any of its paths: a copy there would be a save that no check covers.
    const QString dossierDonnees = QFileInfo(fichierDonnees).absoluteDir().canonicalPath();
    if (QFileInfo(cible).absoluteFilePath() == QFileInfo(fichierDonnees).absoluteFilePath() ||
        (!dossierDonnees.isEmpty() && QDir(dossier).canonicalPath() == dossierDonnees)) {
        zk::afficheErreur(QStringLiteral("Choisissez un autre dossier que celui de votre fichier de données."));
        return false;
    }
    // A folder that holds a copy of hers: on a share that shows one owner, that owner is hers there,
    // nobody can tell who made a link there, and a file there is hers only as her notes say (the
    // name taken below is told so: every such copy takes the data file's name).
    (void)zk::sondeProprietaires(dossier);
    // Whatever stands at the name, a link to nothing included, stays unless she says so; replaced,
    // it is the name itself, never a link's target: the copy lands in the folder she chose.
    const std::optional<TNomPris> pris = nomPris(dossier, nom, TNotesAuBesoin(FContexte.emplacements()));
    if (pris && !FContexte.confirme(questionNomsPris(dossier, {*pris}, QStringLiteral("par vos données"))))
        return false;
    try {
        TDonneesProgramme &donnees = *FContexte.FDonnees;
        TActionsCollector::TEssaiSauvegarde essai(donnees.actionsCollector());
        const TDonneesSerialisees octets = donnees.serialise(
            cible, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, FContexte.emplacements());
        // Written whole before it takes its name, as every save; never readable beyond the data
        // file's own copies, whatever her folder's mode and the umask: her group's to read (0640)
        // only where it reads those, else hers alone.
        zk::ecrisFichierPlace(cible, octets.FOctets, pris ? zk::TPlacement::nomRemplace : zk::TPlacement::nouveau,
                              zk::TModeCopie::prive, groupeLecteurCopies(FContexte.emplacements()));
        essai.valide();
        donnees.marqueFichierDonneesSauve(octets.FMarque);
        nonNotee = noteCopieAilleurs(cible, octets.FOctets);
    } catch (const std::exception &e) {
        ZK_TRACE(u"Echec de la copie des données", QString::fromUtf8(e.what()));
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être enregistrées dans \"%1\"\u00A0: %2")
                              .arg(dossier, zk::suiteApresDeuxPoints(QString::fromUtf8(e.what()))));
        return false;
    }
    // Promised only once noted somewhere the next start reads; else why not.
    zk::afficheInformation(
        nonNotee.isEmpty()
            ? QStringLiteral("Vos données ont été enregistrées dans le fichier \"%1\".\n\nLe prochain démarrage vous "
                             "proposera de les récupérer («\u00A0Récupérer\u00A0»)\u00A0; le menu «\u00A0Récupérer un "
                             "fichier de données\u00A0» les reprend aussi.")
                  .arg(cible)
            : QStringLiteral(
                  "Vos données ont été enregistrées dans le fichier \"%1\".\n\nLe programme n'a pas pu "
                  "noter où elles sont (%2)\u00A0: notez ce nom, le prochain démarrage ne vous les proposera "
                  "pas. Le menu «\u00A0Récupérer un fichier de données\u00A0» les reprend.")
                  .arg(cible, zk::suiteApresDeuxPoints(nonNotee)));
    return true;
}

void TFermetureFenetrePrincipale::fermetureDemandeeParLeSysteme(int aSignal)
{
    ZK_TRACE(u"Fin demandée par le système, signal", aSignal);
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    // The window is already closed: a second signal changes nothing.
    if (p.FSortieTraitee && !FFenetre.isVisible())
        return;
    if (p.FFermetureEnCours) {
        // A close under way waits in one of its boxes: each one opened over the window is
        // closed, innermost first, and that close goes on as the system's.
        p.FArretSystemeDemande = true;
        for (int i = 0; i < 16; ++i) {
            QWidget *modale = QApplication::activeModalWidget();
            if (!modale || modale == &FFenetre)
                break;
            if (auto *dialogue = qobject_cast<QDialog *>(modale))
                dialogue->reject();
            else
                modale->close();
        }
        return;
    }
    p.FFermetureSansQuestion = true;
    p.FSauverDonneesEnSortant = true;
    FFenetre.close();
}

bool TFermetureFenetrePrincipale::sauvegardeFinSession()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeFinSession");
    if (!sauvegardeAttendue())
        return true;
    if (!essaieSauveDonnees(TActionQuitterProgramme::sans))
        return true;
    // The session may end without asking again: the work goes somewhere first.
    ecritCopieSecours();
    return false;
}

QString TFermetureFenetrePrincipale::ecritCopieSecours(TPorteeCopie aPortee)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.ecritCopieSecours");
    const QDateTime date = zk::THorloge::maintenant();
    TDonneesProgramme &donnees = *FContexte.FDonnees;
    // Written from the folder that was checked: only where no other user can read it back
    // changed, nor put a copy of their own.
    const auto ecrisDans = [&](const zk::TDossierPrive &aLieu, const zk::TDossierOuvert &aDossier) {
        QString cible = aLieu.chemin() + renvoieNomFichierSecours(date);
        try {
            TActionsCollector::TEssaiSauvegarde essai(donnees.actionsCollector());
            const TDonneesSerialisees octets = donnees.serialise(
                cible, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, FContexte.emplacements());
            // Never over another copy of the same second; the very file written, looked at as it gets
            // its name, before her notes, which may wait for another run of hers.
            zk::TFichierVu ecrite;
            cible = aLieu.chemin() + ecrisCopieASoi(FContexte.emplacements(),
                                                    TNotesAuBesoin(FContexte.emplacements()), aDossier,
                                                    renvoieNomsCopie(TGenreCopie::secours, date), octets.FOctets,
                                                    QDateTime(), &ecrite);
            essai.valide();
            // At the end of the run the copy stands for the save; while the session goes on the
            // data file still owes them.
            if (aPortee == TPorteeCopie::finDeSeance)
                donnees.marqueFichierDonneesSauve(octets.FMarque);
            ZK_TRACE(u"Copie de secours des données écrite", cible);
            if (TSuiviSession *suivi = donnees.suiviSession())
                suivi->noteCopieSecours(cible);
            // The very file written: the next copy of the session removes that one, or nothing.
            const QString nom = QFileInfo(cible).fileName();
            remplaceCopieDeLaSeance(aLieu, nom, ecrite);
            return cible;
        } catch (const std::exception &e) {
            ZK_TRACE(QStringLiteral("Copie de secours impossible dans \"%1\"").arg(aLieu.chemin()),
                     QString::fromUtf8(e.what()));
        }
        return QString();
    };
    for (const zk::TDossierPrive &lieu : renvoieLieuxSecours(FContexte.emplacements())) {
        zk::TDossierOuvert dossier;
        if (const QString raison = lieu.ouvre(zk::TCreationDossier::avec, dossier); !raison.isEmpty()) {
            ZK_TRACE(u"Copie de secours : dossier refusé", raison);
            continue;
        }
        if (QString cible = ecrisDans(lieu, dossier); !cible.isEmpty())
            return cible;
    }
    // Each fixed place refused or full: another user may have made the temporary one first.
    zk::TDossierPrive lieu;
    zk::TDossierOuvert dossier;
    if (const QString raison = creeLieuSecoursImprevisible(FContexte.emplacements(), lieu, dossier);
        !raison.isEmpty()) {
        ZK_TRACE(u"Copie de secours : dossier refusé", raison);
        return QString();
    }
    return ecrisDans(lieu, dossier);
}

void TFermetureFenetrePrincipale::remplaceCopieDeLaSeance(const zk::TDossierPrive &aLieu, const QString &aNom,
                                                         const zk::TFichierVu &aVu)
{
    const QString precedente = FNomCopieSeance;
    const zk::TDossierPrive lieu = FLieuCopieSeance;
    const zk::TFichierVu vue = FVuCopieSeance;
    FLieuCopieSeance = aLieu;
    FNomCopieSeance = aNom;
    FVuCopieSeance = aVu;
    // One copy per session: the new one holds all that the previous one held, and the record
    // names the new one. The very file it wrote only, from its folder checked again: a file put at
    // its name since (on a share where any account may write it) stays.
    if (precedente.isEmpty() || (lieu.chemin() == aLieu.chemin() && precedente == aNom))
        return;
    zk::TDossierOuvert dossier;
    QString raison = lieu.ouvre(zk::TCreationDossier::sans, dossier);
    if (raison.isEmpty())
        raison = zk::effaceSiMeme(dossier, precedente, vue);
    if (raison.isEmpty())
        ZK_TRACE(u"Copie de secours précédente de la séance retirée", lieu.chemin() + precedente);
    else
        ZK_TRACE(QStringLiteral("Copie de secours précédente laissée en place \"%1\"").arg(lieu.chemin() + precedente),
                 raison);
}

void TFermetureFenetrePrincipale::finSystemeSansSauvegarde(const QString &aRaison)
{
    ZK_TRACE(u"Fin demandée par le système : la sauvegarde a échoué", aRaison);
    const QString copie = ecritCopieSecours();
    // Said where a terminal or the session's log shows it: nobody answers a box now.
    if (copie.isEmpty())
        std::fprintf(stderr,
                     "Horaxis : vos données n'ont pas pu être enregistrées (%s), ni dans une copie de secours.\n",
                     qPrintable(aRaison));
    else
        std::fprintf(stderr,
                     "Horaxis : vos données n'ont pas pu être enregistrées (%s). Copie de secours : %s\n"
                     "Elle vous sera proposée au prochain démarrage.\n",
                     qPrintable(aRaison), qPrintable(QDir::toNativeSeparators(copie)));
    FContexte.FPenseBete.FSauverDonneesEnSortant = false;
    FCodeSortie = CODE_SORTIE_DONNEES_NON_ENREGISTREES;
}

void TFermetureFenetrePrincipale::arretSurException(const QString &aMessage, const QString &aClasse)
{
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    // A failure while stopping stops nothing more.
    if (p.FArretSurException)
        return;
    p.FArretSurException = true;
    ZK_TRACE(u"Arrêt sur exception", aMessage);
    tuerThreadSauvegardeAutomatique();
    attendSauvegardeDemarrage();
    // The work of the session goes into the backups first (the box may never be answered),
    // never over the data file: the next start offers it.
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    if (donnees && !FContexte.visionneuse() && FContexte.modeNormal() && donnees->donneesModifiees(true)) {
        const TEmplacementsFichiers &lieux = FContexte.emplacements();
        try {
            TActionsCollector &journal = donnees->actionsCollector();
            const TActionsCollector::TEssaiSauvegarde essai(journal);
            if (TSuiviSession *suivi = donnees->suiviSession())
                suivi->reservePasseSauvegardeAutomatique();
            const TDonneesSerialisees octets = donnees->serialise(
                renvoieRepertoireSauvegarde(lieux), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, lieux);
            const QString backup = TSauvegardeAutomatique::sauveOctetsDansLesBackups(
                lieux, p.FModeFonctionnement, octets.FOctets, donnees->suiviSession());
            ZK_TRACE(u"Données modifiées écrites dans les sauvegardes", backup);
        } catch (const std::exception &e) {
            ZK_TRACE(u"Echec de la sauvegarde avant l'arrêt", QString::fromUtf8(e.what()));
            ecritCopieSecours();
        }
    }
    p.FSauverDonneesEnSortant = false;
    p.FForcerFermetureProgramme = true;
    FCodeSortie = CODE_SORTIE_DONNEES_NON_ENREGISTREES;
    zk::afficheErreur(
        QStringLiteral("L'exception \"%1\" s'est produite dans la classe \"%2\". Le programme va être stoppé.")
            .arg(aMessage, aClasse));
    FFenetre.close();
    // Every loop ends, a box's included: the run stops here.
    QCoreApplication::exit(FCodeSortie);
}

void TFermetureFenetrePrincipale::derniereSauvegarde()
{
    if (FContexte.FPenseBete.FSortieTraitee || !sauvegardeAttendue())
        return;
    // Tried once: the window's destruction comes after the run's end has read the status.
    FContexte.FPenseBete.FSortieTraitee = true;
    // Nothing else writes the data file or the backups meanwhile.
    attendSauvegardeDemarrage();
    tuerThreadSauvegardeAutomatique();
    ZK_TRACE(u"On sauve le fichier de données sans fermeture de la fenêtre");
    if (const std::optional<TEchecSauvegarde> echec = essaieSauveDonnees(TActionQuitterProgramme::avec)) {
        ZK_TRACE(u"Echec de la dernière sauvegarde", echec->FMessage);
        // Nobody answers now: the work goes where the next start offers it.
        ecritCopieSecours();
        FCodeSortie = CODE_SORTIE_DONNEES_NON_ENREGISTREES;
    }
}

void TFermetureFenetrePrincipale::noteFinDeSession()
{
    TSuiviSession *suivi = FContexte.suiviSession();
    if (!suivi || FCodeSortie != 0 || sauvegardeAttendue())
        return;
    suivi->noteFinPropre();
    // A clean end of her session leaves no lock file: removed as the lock goes, the run's very
    // last step. A start stopped before its session began leaves the lock file as it found it:
    // what the previous run left there still speaks for it.
    if (zk::TVerrouFichier *verrou = FContexte.FDemarrage->FVerrou.get(); verrou && suivi->estDemarre())
        verrou->retireALaLiberation();
}

// --- The data file erased or replaced -------------------------------------------------

void TFermetureFenetrePrincipale::effacerFichierDeDonneesEtRedemarrer()
{
    const QString fichier = FContexte.nomFichierDonnees();
    ZK_TRACE(u"Fichier de données à effacer", fichier);
    // The autosave would write the file again; the start-up backup may still read it.
    tuerThreadSauvegardeAutomatique();
    attendSauvegardeDemarrage();
    // Never deleted: set aside under another name, which the box gives. A link of another account
    // is moved itself, and told as such.
    const std::optional<zk::TLiensASoi> lien = lienAutreCompte(fichier);
    QString garde;
    try {
        garde = metDeCoteFichierDonnees(fichier, FContexte.FPenseBete.FModeFonctionnement, FContexte.emplacements());
    } catch (const zk::Exception &e) {
        zk::afficheErreur(QStringLiteral("Le fichier de données \"%1\" n'a pas pu être mis de côté\u00A0: %2\n\nIl "
                                         "reste en place, tel quel.")
                              .arg(QDir::toNativeSeparators(fichier), e.message()));
        return;
    }
    if (!garde.isEmpty()) {
        const std::unique_ptr<QMessageBox> boite = zk::creeMessage(
            zk::TTypeMessage::tmInformation,
            lien ? messageLienMisDeCote(garde, *lien, fichier) : messageFichierMisDeCote(garde), &FFenetre);
        boite->setObjectName(QStringLiteral("boiteFichierMisDeCote"));
        boite->exec();
    }
    redemarreApresRemplacement();
}

void TFermetureFenetrePrincipale::redemarreApresRemplacement()
{
    tuerThreadSauvegardeAutomatique();
    FContexte.FPenseBete.FSauverDonneesEnSortant = false;
    FContexte.FPenseBete.FForcerFermetureProgramme = true;
    if (!FRedemarreur || !FRedemarreur(FContexte.FDemarrage->FArguments))
        zk::afficheErreur(QStringLiteral("Le programme n'a pas pu être redémarré\u00A0: relancez-le."));
    FFenetre.close();
}

} // namespace thrx
