/*
 * Shows a version file's text in a read-only window and can replace it with the release notes the
 * file points to. A click on the button runs voirReleaseNotes, which parses the displayed text,
 * fetches the address found through recupereTexteEnAttendant, and shows either the notes or the
 * error. That helper runs the fetch on a worker thread and spins a local event loop until it ends,
 * so the call looks synchronous to its caller.
 */
#include "zk/src/gui/FormVoirFichierINF.h"

#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/TFormHelper.h"

#include <QEventLoop>
#include <QPlainTextEdit>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace zk {

bool recupereTexteEnAttendant(const TRecuperationTexte &aRecuperation, const QString &aURL, TErreur &aErreur,
                              QString &aTexte)
{
    struct TResultat
    {
        bool ok = false;
        TErreur erreur;
        QString texte;
    };
    // The worker writes only to this shared block and works on its own copies of the routine and
    // the address; the caller's references are filled after the thread has ended.
    auto resultat = std::make_shared<TResultat>();
    std::unique_ptr<QThread> tache(QThread::create([resultat, aRecuperation, aURL] {
        // An empty routine is not called: the result is then false with an empty text.
        resultat->ok = aRecuperation && aRecuperation(aURL, resultat->erreur, resultat->texte);
    }));
    QEventLoop boucle;
    QObject::connect(tache.get(), &QThread::finished, &boucle, &QEventLoop::quit);
    tache->start();
    // A thread that has already finished needs no loop. If it ends just after this test, its quit
    // is queued for the loop and delivered once exec() runs. User input is held back meanwhile, so
    // a second click cannot start another fetch inside this one.
    if (!tache->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    // The results may be read, and the QThread destroyed, only once the thread has really ended.
    tache->wait();
    aErreur = resultat->erreur;
    aTexte = resultat->texte;
    return resultat->ok;
}

TFormVoirFichierINF::TFormVoirFichierINF(QWidget *aOwner, const QString &aNomProgramme, const QString &aTexte,
                                         const QString &aURL)
    : QDialog(aOwner), FNomProgramme(aNomProgramme)
{
    ZK_TRACE_ROUTINE("TFormVoirFichierINF.Create");
    setObjectName(QStringLiteral("FormVoirFichierINF"));
    afficheErreur = [this](const TErreur &aErreur) { voirErreur(this, FNomProgramme, aErreur); };
    FHelper = new TFormHelper(this, QStringLiteral("Contenu du fichier %1").arg(aURL), QString());
    FHelper->afficherBoutonAnnuler = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->afficherBoutonAide = false;
    FHelper->confirmerAvantValider = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->positionBoutonsValiderEtAnnuler = TPositionBoutonsValiderAnnuler::tpbAuCentre;
    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(10, 10, 10, 10);
    FTexte = new QPlainTextEdit(aTexte);
    FTexte->setObjectName(QStringLiteral("fichierINF"));
    FTexte->setReadOnly(true);
    disposition->addWidget(FTexte);
    FBouton = new QToolButton(FHelper->panneauDuBas());
    FBouton->setObjectName(QStringLiteral("btnVoirReleaseNotes"));
    FBouton->setText(QStringLiteral("<<< Voir les release notes >>>"));
    FBouton->setAutoRaise(true);
    FBouton->setFixedWidth(195);
    FBouton->move(10, 12);
    connect(FBouton, &QToolButton::clicked, this, &TFormVoirFichierINF::voirReleaseNotes);
    FHelper->configurerAffichage();
    resize(761, 355);
}

void TFormVoirFichierINF::voirReleaseNotes()
{
    ZK_TRACE_ROUTINE("TFormVoirFichierINF.voirReleaseNotes");
    QString majeure, mineure, patch, fichier, url, releaseNotes;
    // The text on display is parsed, not the one given at construction: once the notes have
    // replaced it, a further click parses the notes. A text that is no version file leaves the
    // window unchanged.
    if (!analyseFichierVersionINF(FTexte->toPlainText(), majeure, mineure, patch, fichier, url, releaseNotes))
        return;
    TErreur erreur;
    QString notes;
    recupereTexteEnAttendant(recuperation, releaseNotes, erreur, notes);
    // The fetched text decides, not the returned flag: blank notes lead to the error handler even
    // if the fetch reported success.
    if (!notes.trimmed().isEmpty())
        FTexte->setPlainText(notes);
    else if (afficheErreur)
        afficheErreur(erreur);
}

bool afficheFichierINF(QWidget *aOwner, const QString &aNomProgramme, bool aConfigurerSSL,
                       const TSimulateurErreurs &aSimulateur, const QString &aTexte, const QString &aURL)
{
    ZK_TRACE_ROUTINE("afficheFichierINF");
    TFormVoirFichierINF form(aOwner, aNomProgramme, aTexte, aURL);
    // Captured by value because the routine runs on the worker thread. It is set before exec(), as
    // the button needs it.
    form.recuperation = [aNomProgramme, aConfigurerSSL, aSimulateur](const QString &aAdresse, TErreur &aErreur,
                                                                     QString &aResultat) {
        return envoieRequeteReseau(aAdresse, aNomProgramme, aConfigurerSSL, aErreur, aSimulateur, aResultat);
    };
    return form.exec() == QDialog::Accepted;
}

} // namespace zk
