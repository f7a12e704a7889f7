/*
 * Runs one download on a worker thread behind a modal window that closes itself. The first
 * showEvent schedules demarre, which prepares the progress handlers and starts the thread; the
 * thread's finished signal leads to termine, which reports the outcome and closes the window after
 * a short delay. The worker fills FErreur, FCheminFichier and FResultat, and termine reads them
 * only once the thread has finished. Widgets are touched on the window's thread alone, through
 * queued calls.
 */
#include "zk/src/gui/FormTelechargerEtSauvegarderFichier.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace zk {

namespace {
// Accented UTF-8 bytes, hence the QString::fromUtf8 wherever these texts are shown.
const char *const TEXTE_EN_COURS = "Téléchargement en cours ... merci de patienter";
const char *const TEXTE_TERMINE = "Téléchargement terminé ... sauvegarde du fichier";
} // namespace

// The version, the folder and the simulator are copied into members because the worker reads them
// later. telechargeur, afficheErreur and afficheSucces get defaults here; a replacement for
// telechargeur has to be in place before the window is shown, since the download starts soon
// after.
TFormTelechargerFichier::TFormTelechargerFichier(QWidget *aOwner, const QString &aCaption, const QString &aNomProgramme,
                                                 const TVersionINF &aVersion, const QString &aRepertoire,
                                                 bool aConfigurerSSL, TMessageTermine aMessageTermine,
                                                 const TSimulateurErreurs &aSimulateur)
    : QDialog(aOwner),
      telechargeur([](const TVersionINF &aV, const QString &aNom, const QString &aRep, bool aSSL, TErreur &aErreur,
                      const TSimulateurErreurs &aSim, const TEvenementsTelechargement &aEv, QString *aChemin) {
          return telechargeNouvelleVersion(aV, aNom, aRep, aSSL, aErreur, aSim, aEv, aChemin);
      }),
      FNouvelleVersionINF(aVersion), FMessageTelechargementTermine(aMessageTermine == TMessageTermine::avec),
      FNomProgrammePourMessage(aNomProgramme), FConfigurerExplicitementPileSSL(aConfigurerSSL),
      FRepertoireSauvegarde(aRepertoire), FSimulateurErreurs(aSimulateur)
{
    afficheErreur = [this](const TErreur &e) { voirErreur(this, FNomProgrammePourMessage, e); };
    afficheSucces = [](const QString &aChemin) {
        const QFileInfo info(aChemin);
        const QString texte =
            QString::fromUtf8("Téléchargement terminé avec succès.\n\nLe fichier \"%1\" a été enregistré dans le "
                              "dossier \"%2\". Il n'est pas lancé automatiquement.\n\nOuvrir ce dossier\u00A0?")
                .arg(info.fileName(), info.absolutePath());
        if (demandeConfirmation(texte))
            ouvreDossier(info.absolutePath());
    };

    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(30, 24, 30, 24);
    contenu->setSpacing(12);
    FBarre = new QProgressBar(principal);
    FBarre->setObjectName(QStringLiteral("progressBar"));
    FBarre->setFixedWidth(520);
    FBarre->setTextVisible(false);
    // A provisional range: OnWorkBegin replaces it once the size of the file is reported.
    FBarre->setRange(0, 100);
    FBarre->setValue(0);
    FBarre->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #B0B0B0; background: white; height: 18px; }"
                                         "QProgressBar::chunk { background-color: rgb(6, 176, 37); }"));
    FLabel = new QLabel(principal);
    FLabel->setObjectName(QStringLiteral("lblInformation"));
    FLabel->setAlignment(Qt::AlignCenter);
    contenu->addWidget(FBarre, 0, Qt::AlignHCenter);
    contenu->addWidget(FLabel);

    FHelper = new TFormHelper(this, aCaption, QString());
    FHelper->afficherPanneauBas = false; // nothing to click: the window closes itself
    FHelper->escapeActive = false;
    FHelper->returnActive = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->colorPanneauPrincipal = versQColor(COULEUR_PANNEAU_PRINCIPAL);
    FHelper->configurerAffichage();
    // No close button in the title bar.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    resize(sizeHint());
}

TFormTelechargerFichier::~TFormTelechargerFichier()
{
    // The download cannot be interrupted: the window lives until it has ended.
    if (FTache) {
        // The worker uses members of this object, so it must have ended before they are destroyed.
        // wait() blocks the calling thread until then, and a QThread may not be deleted while it
        // runs.
        FTache->wait();
        delete FTache;
    }
}

void TFormTelechargerFichier::showEvent(QShowEvent *aEvenement)
{
    QDialog::showEvent(aEvenement);
    // A window hidden and shown again gets a second showEvent; the flag keeps it from starting a
    // second download.
    if (!FDemarre) {
        FDemarre = true;
        // A zero delay lets showEvent return first: demarre runs from the event loop, with the
        // window already shown.
        QTimer::singleShot(0, this, &TFormTelechargerFichier::demarre);
    }
}

void TFormTelechargerFichier::closeEvent(QCloseEvent *aEvenement)
{
    // Close requests are refused until termine's timer sets FFini, which keeps the window there
    // for the worker and for the final message.
    if (!FFini)
        aEvenement->ignore();
    else
        QDialog::closeEvent(aEvenement);
}

void TFormTelechargerFichier::keyPressEvent(QKeyEvent *)
{
    // Escape would close the window during the download.
}

void TFormTelechargerFichier::demarre()
{
    ZK_TRACE_ROUTINE("TFormTelechargerFichier.demarre");
    FErreur = TErreur();
    FLabel->setText(QString::fromUtf8(TEXTE_EN_COURS));

    // Handlers run on the worker thread; they hand the values to the window by queued
    // calls, at most every INTERVALLE_PROGRESSION_MS.
    TEvenementsTelechargement evenements;
    // Shared by the begin and progress handlers: they are copied along with evenements, and a
    // shared pointer keeps the copies on one clock.
    auto horloge = std::make_shared<QElapsedTimer>();
    evenements.OnWorkBegin = [this, horloge](qint64 aTaille) {
        horloge->start();
        // The maximum is the size in kilobytes plus one: 10,000,000 bytes give 9765 + 1 = 9766.
        // The extra one keeps a file under 1024 bytes from giving 0, because a range of 0 to 0
        // turns the bar into a busy indicator. That range is used on purpose when the size is
        // unknown (zero or negative).
        QMetaObject::invokeMethod(
            this,
            [this, aTaille] {
                // The bar counts in kilobytes so that a large file stays within an int.
                FBarre->setRange(0, aTaille > 0 ? static_cast<int>(std::min<qint64>(aTaille / 1024 + 1, INT_MAX)) : 0);
                FBarre->setValue(0);
                FBarre->repaint();
            },
            Qt::QueuedConnection);
    };
    // With the clock started at 0 ms, a report at 20 ms is dropped and one at 50 ms passes and
    // restarts the clock. Without this limit a fast download would flood the window's event queue.
    // If OnWorkBegin never came, the clock is invalid and the first report passes.
    evenements.OnWork = [this, horloge](qint64 aRecu) {
        if (horloge->isValid() && horloge->elapsed() < INTERVALLE_PROGRESSION_MS)
            return;
        horloge->start();
        QMetaObject::invokeMethod(
            this,
            [this, aRecu] {
                // A maximum of 0 is the busy indicator, which has no position to set. Otherwise
                // the value is in kilobytes like the range: 5,000,000 bytes received give 4882.
                if (FBarre->maximum() > 0)
                    FBarre->setValue(static_cast<int>(std::min<qint64>(aRecu / 1024, FBarre->maximum())));
                FBarre->repaint();
            },
            Qt::QueuedConnection);
    };
    evenements.OnWorkEnd = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The last progress report may have been dropped by the time limit, so the bar is
                // filled here.
                if (FBarre->maximum() > 0)
                    FBarre->setValue(FBarre->maximum());
                FLabel->setText(QString::fromUtf8(TEXTE_TERMINE));
                repaint();
            },
            Qt::QueuedConnection);
    };

    // The body runs on the worker thread, and so does telechargeur: a replacement must not touch
    // widgets. FErreur is handed over by reference and filled there.
    FTache = QThread::create([this, evenements] {
        QString chemin;
        const bool ok = telechargeur(FNouvelleVersionINF, FNomProgrammePourMessage, FRepertoireSauvegarde,
                                     FConfigurerExplicitementPileSSL, FErreur, FSimulateurErreurs, evenements, &chemin);
        FCheminFichier = chemin;
        FResultat = ok;
    });
    // Connected before start() so that a very short download cannot finish unnoticed. Being
    // queued, termine runs on the window's thread, after the progress calls already posted.
    connect(FTache, &QThread::finished, this, &TFormTelechargerFichier::termine, Qt::QueuedConnection);
    FTache->start();
}

void TFormTelechargerFichier::termine()
{
    FTelechargementOk = FResultat;
    FLabel->setText(QString::fromUtf8(TEXTE_TERMINE));
    // A failure is always reported; aMessageTermine only governs the success message. The closing
    // timer starts after the handler has returned.
    if (!FTelechargementOk)
        afficheErreur(FErreur);
    else if (FMessageTelechargementTermine)
        afficheSucces(FCheminFichier);
    QTimer::singleShot(ATTENTE_FERMETURE_MS, this, [this] {
        // Set before accept() so that closeEvent no longer refuses the close.
        FFini = true;
        FErreur = TErreur();
        accept();
    });
}

bool afficheTelechargementFichier(QWidget *aOwner, const QString &aCaption, const QString &aNomProgramme,
                                  const TVersionINF &aVersion, const QString &aRepertoire, bool aConfigurerSSL,
                                  TMessageTermine aMessageTermine, const TSimulateurErreurs &aSimulateur)
{
    TFormTelechargerFichier form(aOwner, aCaption, aNomProgramme, aVersion, aRepertoire, aConfigurerSSL,
                                 aMessageTermine, aSimulateur);
    // The dialog ends with accept() after a failure too, so the value of exec() says nothing about
    // the download; telechargementOk() does.
    form.exec();
    return form.telechargementOk();
}

} // namespace zk
