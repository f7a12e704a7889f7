/*
 * Lets the user fetch a school calendar without blocking the window. A confirmed click copies the
 * inputs into local values, creates the exchange record and starts a detached thread; a timer then
 * polls the record, collects the result and passes it to the owner's callback. The record doubles
 * as the running mark: while FEchange is set, further clicks are ignored.
 */
#include "src/forms/Frame01TelechargerCalendrierScolaire.h"

#include "src/classes/calculs/GrandesZonesVacancesScolaires.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/EcransSysteme.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <mutex>
#include <thread>

namespace thrx {

namespace {
// Raised on the main thread before the worker starts, so the count cannot read zero between the
// click and the thread's first instruction, and lowered once the worker has stored its result or
// removed its file.
std::atomic_int gTelechargementsEnCours{0};
constexpr int PERIODE_RELECTURE_MS = 50;
} // namespace

// What a worker shares with its frame.
struct TFrameTelechargerCalendrierScolaire::TEchange
{
    // Kept outside the mutex: the download holds a pointer to it while no lock is taken.
    std::atomic_bool FAnnulation{false};
    std::mutex FMutex;
    // This field and those below are read and written under FMutex. FTermine is set in the same
    // locked block as the result, so a reader that finds it true finds the other fields filled.
    bool FTermine = false;
    bool FAbandonne = false; // the frame is gone: nobody reads the result
    bool FReussi = false;
    QString FChemin;
    zk::TErreur FErreur;
};

int TFrameTelechargerCalendrierScolaire::nombreTelechargementsEnCours()
{
    return gTelechargementsEnCours.load();
}

// Without an identity the school fields keep their defaults; the computer's details and the
// program version are filled in either way.
TParametresRequeteCalendrier parametresRequeteCalendrier(const TIdentiteEtablissement *aIdentite,
                                                         const QWidget *aFenetre)
{
    TParametresRequeteCalendrier p;
    if (aIdentite) {
        p.codeAcademie = aIdentite->academie().codeInterne();
        p.codeDepartement = aIdentite->departement().codeInterne();
        p.typeEtablissement = static_cast<int>(aIdentite->etablissement().typeEtablissement());
        p.nomEtablissement = aIdentite->etablissement().nom();
        p.emailContact = aIdentite->emailContact();
    }
    p.remplitHote(zk::TInformationsSysteme(1024, zk::releveEcrans(aFenetre)));
    p.versionProgramme = QString::fromLatin1(zk::buildinfo::versionTexte);
    return p;
}

// The zone's title becomes a code once, here, and only the code goes to the worker. The identity
// and the command line stay bare pointers that are read at the click, so both must outlive the
// frame.
TFrameTelechargerCalendrierScolaire::TFrameTelechargerCalendrierScolaire(
    QWidget *aParent, int aAnneeScolaire, const QString &aGrandeZone, const TIdentiteEtablissement *aIdentite,
    bool aConfigurerExplicitementPileSSL, const TCommandLine *aCommandLine,
    TCallbackFinTelechargementCalendrierScolaire aCallback)
    : QWidget(aParent), FAnneeScolaire(aAnneeScolaire),
      FCodeGrandeZone(TGrandesZonesVacancesScolairesAssistant::renvoieCode(aGrandeZone)), FIdentite(aIdentite),
      FConfigurerExplicitementPileSSL(aConfigurerExplicitementPileSSL), FCommandLine(aCommandLine),
      FCallbackFinTelechargement(std::move(aCallback))
{
    setObjectName(QStringLiteral("FrameTelechargerCalendrierScolaire"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(4);
    pnlDescription = creePanneauHtml(this, QStringLiteral("pnlDescription"));
    pnlDescription->setImages(imagesListe(TListeImages::tliHtPanels));
    disposition->addWidget(pnlDescription);
    FProgression = new QProgressBar(this);
    FProgression->setObjectName(QStringLiteral("pbTelechargement"));
    FProgression->setRange(0, 0); // the download's length is not known
    FProgression->setTextVisible(false);
    FProgression->hide();
    disposition->addWidget(FProgression);
    FMinuterie = new QTimer(this);
    FMinuterie->setInterval(PERIODE_RELECTURE_MS);
    connect(FMinuterie, &QTimer::timeout, this, [this] {
        executeAvecGarde("TFrameTelechargerCalendrierScolaire.relitEchange", [this] { relitEchange(); });
    });
    setFixedWidth(752);

    const zk::THtPanelParametres p = parametresPanneauBoutons(550);
    // The year and the zone's title go inside HTML text, hence the escaping.
    const QString annee = zk::THtml::echappe(TAnneeScolaire::chaine(aAnneeScolaire));
    const QString zone = zk::THtml::echappe(aGrandeZone);
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    QStringList html;
    html << QStringLiteral("Le calendrier scolaire %1 pour la zone de vacances \"%2\"<br> n'est pas encore directement "
                           "intégré dans le programme \"%3\".<br><br>")
                .arg(annee, zone, programme);
    html << QStringLiteral("Vous pouvez essayer de télécharger ce calendrier scolaire en cliquant sur le bouton "
                           "ci-dessous.<br><br>");
    html << QStringLiteral(
        "Il est possible qu'il ne soit pas encore disponible s'il n'a pas encore été officiellement "
        "publié par l'Éducation nationale. Dans ce cas, vous devrez créer vous-même votre calendrier "
        "scolaire.");
    html << zk::THtPanelBuilder::ajouteBoutonDesactivable(
        *pnlDescription, QStringLiteral("idbtn"), 6,
        QStringLiteral("Télécharger le calendrier scolaire sur le site de \"%1\"").arg(programme),
        QStringLiteral("Essayer de télécharger le calendrier scolaire %1 pour la zone de vacances '%2'")
            .arg(TAnneeScolaire::chaine(aAnneeScolaire), aGrandeZone),
        QStringLiteral("ActiverBouton"), QStringLiteral("DesactiverBouton"),
        QStringLiteral("CallbackTelechargerCalendrierScolaire"),
        [this] {
            executeAvecGarde("TFrameTelechargerCalendrierScolaire.callbackTelechargerCalendrierScolaire",
                             [this] { callbackTelechargerCalendrierScolaire(); });
        },
        zk::TConteneurBoutons::avec, false);
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html);
    adjustSize();
    garderCentreDansParent(this);
    show();
}

TFrameTelechargerCalendrierScolaire::~TFrameTelechargerCalendrierScolaire()
{
    // No record means that no download is running or that its result has already been handed over,
    // so no file is left to remove.
    if (!FEchange)
        return;
    // Raised before the lock, so a running download can notice it at once. The worker does not
    // hold the mutex while it downloads, so the destructor does not wait for the network.
    FEchange->FAnnulation = true;
    const std::lock_guard verrou(FEchange->FMutex);
    FEchange->FAbandonne = true;
    if (FEchange->FTermine && FEchange->FReussi)
        QFile::remove(FEchange->FChemin);
}

void TFrameTelechargerCalendrierScolaire::recentrer()
{
    if (parentWidget())
        zk::centreDans(this, parentWidget());
}

void TFrameTelechargerCalendrierScolaire::callbackTelechargerCalendrierScolaire()
{
    ZK_TRACE_ROUTINE("TFrameTelechargerCalendrierScolaire.callbackTelechargerCalendrierScolaire");
    // One record and one worker at a time for a frame.
    if (FEchange)
        return;
    // Disabled before the question and enabled again on refusal. After a yes the button stays
    // disabled until finTelechargement reports a failure.
    zk::THtPanelBuilder::appelleRoutineScript(*pnlDescription, QStringLiteral("DesactiverBouton"));
    if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous essayer de télécharger le calendrier scolaire\u00A0?"))) {
        zk::THtPanelBuilder::appelleRoutineScript(*pnlDescription, QStringLiteral("ActiverBouton"));
        return;
    }
    // Everything the worker needs is read here, on the main thread.
    const TParametresRequeteCalendrier parametres = parametresRequeteCalendrier(FIdentite, window());
    const QString dossier = renvoieRepertoireDonnees(TEmplacementsFichiers(FCommandLine));
    const int annee = FAnneeScolaire;
    const int zone = FCodeGrandeZone;
    const bool ssl = FConfigurerExplicitementPileSSL;
    // The thread's copy of this pointer keeps the record alive when the frame is destroyed first.
    const auto echange = std::make_shared<TEchange>();
    FEchange = echange;
    FProgression->show();
    ++gTelechargementsEnCours;
    // The lambda works on copies of the local values alone, since a detached thread may outlive
    // the frame. Naming a member here would capture this without a word.
    std::thread([=] {
        zk::TErreur erreur;
        QString fichier;
        zk::TEvenementsTelechargement evenements;
        evenements.annulation = &echange->FAnnulation;
        const bool reussi = telechargeCalendrierScolaire(annee, zone, parametres, erreur, fichier, dossier, ssl,
                                                         zk::VARIABLE_SIMULATEUR_ERREURS, evenements);
        const QString chemin = QDir(dossier).filePath(fichier);
        {
            // The test of FAbandonne and the storing of the result share one lock, so the
            // destructor comes wholly before or wholly after them and just one side removes the
            // file.
            const std::lock_guard verrou(echange->FMutex);
            if (echange->FAbandonne) {
                if (reussi)
                    QFile::remove(chemin);
            } else {
                echange->FTermine = true;
                echange->FReussi = reussi;
                echange->FChemin = chemin;
                echange->FErreur = erreur;
            }
        }
        --gTelechargementsEnCours;
    }).detach();
    // A worker that ends before this line loses nothing: its result waits in the record for the
    // first tick.
    FMinuterie->start();
}

void TFrameTelechargerCalendrierScolaire::relitEchange()
{
    if (!FEchange)
        return;
    bool reussi = false;
    QString chemin;
    zk::TErreur erreur;
    {
        // The result is copied out and the lock released at the end of this block, so the owner's
        // callback can take its time without holding the mutex.
        const std::lock_guard verrou(FEchange->FMutex);
        if (!FEchange->FTermine)
            return;
        reussi = FEchange->FReussi;
        chemin = FEchange->FChemin;
        erreur = FEchange->FErreur;
    }
    // The record goes before the callback runs: a later click can then start a new download, and
    // the destructor no longer deletes a file that now belongs to the callback.
    FMinuterie->stop();
    FEchange.reset();
    finTelechargement(reussi, chemin, erreur);
}

// A failure enables the button for another try; a success leaves it disabled. The callback takes
// charge of the file, and with no callback a downloaded file is removed here.
void TFrameTelechargerCalendrierScolaire::finTelechargement(bool aReussi, const QString &aNomFichier,
                                                            const zk::TErreur &aErreur)
{
    FProgression->hide();
    if (!aReussi)
        zk::THtPanelBuilder::appelleRoutineScript(*pnlDescription, QStringLiteral("ActiverBouton"));
    if (FCallbackFinTelechargement)
        executeAvecGarde("TFrameTelechargerCalendrierScolaire.finTelechargement",
                         [&] { FCallbackFinTelechargement(aReussi, aNomFichier, aErreur); });
    else if (aReussi)
        QFile::remove(aNomFichier);
}

} // namespace thrx
