/*
 * Checks whether a newer version is published and downloads the one proposed. The check runs in a
 * worker thread, and its result comes back through a signal in the thread of the verifier object,
 * which therefore needs a running event loop. One check runs at a time, guarded by a flag that is
 * set before the thread starts and cleared once the signal has been handled. The download is a
 * separate step: the proposal's name, address and digest are examined before any transfer, and the
 * fetched file is compared with the published digest when there is one.
 */
#include "src/classes/VerificationNouvelleVersion.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <memory>

namespace thrx {

// Returns an empty text when the proposal is accepted, else the reason to show the user. The tests
// go from name to address to digest, and the first that fails decides.
QString controleVersionProposee(const zk::TVersionINF &aVersion)
{
    const QString &nom = aVersion.fichier;
    // A bare name only: no folder part, nothing the safe-name rule would change.
    if (nom.isEmpty() || nom.contains(u'/') || nom.contains(u'\\') || nom.contains(QLatin1String("..")) ||
        zk::renvoieNomFichierSur(nom) != nom)
        return QStringLiteral("Le nom du fichier d'installation \"%1\" est invalide.").arg(nom);
    const QUrl url(aVersion.url, QUrl::StrictMode);
    const QUrl service(renvoieRacineServiceWeb());
    // A missing port counts as 443 on both sides, so an address with ":443" and one without it are
    // equal. Host names do not depend on case, hence the insensitive comparison.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty() ||
        url.host().compare(service.host(), Qt::CaseInsensitive) != 0 || url.port(443) != service.port(443))
        return QStringLiteral("L'adresse du fichier d'installation \"%1\" n'est pas celle du service de \"%2\".")
            .arg(aVersion.url, QLatin1String(zk::buildinfo::nomProgramme));
    // SHA-256 has 32 bytes, so 64 hexadecimal digits. Only lower case is accepted because toHex()
    // writes lower case and the later comparison is exact. An empty digest passes here and means
    // that no comparison will be made.
    static const QRegularExpression HEXA(QStringLiteral("^[0-9a-f]{64}$"));
    if (!aVersion.sha256.isEmpty() && !HEXA.match(aVersion.sha256).hasMatch())
        return QStringLiteral("L'empreinte publiée du fichier d'installation est invalide.");
    return {};
}

// Empty when the file cannot be opened or read. Such a result never equals a published digest, so
// an unreadable download is rejected like an altered one.
QString empreinteSHA256Fichier(const QString &aChemin)
{
    QFile fichier(aChemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&fichier))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool telechargeVersionProposee(const zk::TVersionINF &aVersion, const QString &aNomProgramme,
                               const QString &aRepertoire, bool aConfigurerSSL, zk::TErreur &aErreur,
                               const zk::TSimulateurErreurs &aSimulateur,
                               const zk::TEvenementsTelechargement &aEvenements, QString *aCheminFichier)
{
    ZK_TRACE_ROUTINE("telechargeVersionProposee");
    const QString refus = controleVersionProposee(aVersion);
    if (!refus.isEmpty()) {
        ZK_TRACE(u"Version refusée", refus);
        aErreur.fixe(zk::TCodesErreur::tceReponseReseauErronee, QStringLiteral("telechargeVersionProposee"), refus,
                     QStringLiteral("Version proposée refusée"));
        return false;
    }
    const QString attendue = aVersion.sha256;
    // Captures its own copy of the digest, so it does not depend on aVersion staying alive. An
    // empty return accepts the file; a text is the reason for refusing it.
    const zk::TValidationTelechargement validation = [attendue](const QString &aTemporaire) -> QString {
        if (attendue.isEmpty() || empreinteSHA256Fichier(aTemporaire) == attendue)
            return {};
        return QStringLiteral("L'empreinte du fichier téléchargé ne correspond pas à celle publiée.");
    };
    return zk::telechargeNouvelleVersion(aVersion, aNomProgramme, aRepertoire, aConfigurerSSL, aErreur, aSimulateur,
                                         aEvenements, aCheminFichier, validation);
}

namespace {

// aTexte as one word of a shell command line: as it is when it holds nothing the shell reads,
// else between single quotes.
QString motShell(const QString &aTexte)
{
    // The "+" asks for at least one character, so an empty text is quoted too and remains a word.
    // Accented letters and spaces are outside the list and also lead to quotes.
    static const QRegularExpression SUR(QStringLiteral("^[A-Za-z0-9._+,:@%/=-]+$"));
    if (SUR.match(aTexte).hasMatch())
        return aTexte;
    QString cite = aTexte;
    // Nothing can be escaped inside single quotes, so each apostrophe closes them, adds an escaped
    // one and opens them again: l'an becomes 'l'\''an'.
    cite.replace(u'\'', QLatin1String("'\\''"));
    return QLatin1Char('\'') + cite + QLatin1Char('\'');
}

} // namespace

QString messageVersionTelechargee(const QString &aCheminFichier)
{
    const QFileInfo info(aCheminFichier);
    // Both texts go into a single arg() call, so a "%2" inside a file name is not taken for the
    // second marker.
    const QString debut = QStringLiteral("Téléchargement terminé avec succès.\n\nLe fichier \"%1\" a été enregistré dans le "
                                         "dossier \"%2\". Il n'est pas lancé automatiquement.\n\n")
                              .arg(info.fileName(), info.absolutePath());
    const QString question = QStringLiteral("Ouvrir ce dossier\u00A0?");
    if (info.suffix().compare(QLatin1String("deb"), Qt::CaseInsensitive) != 0)
        return debut + question;
    // The name of a file in the current folder, so that apt takes it for a file.
    const QString fichier = motShell(QStringLiteral("./") + info.fileName());
    // For "/tmp/Mes fichiers/a.deb" the commands are cd '/tmp/Mes fichiers' and sudo apt install
    // ./a.deb; the second works only after the first, since its path is relative.
    return debut +
           QStringLiteral("C'est un paquet à installer, avec le mot de passe d'un administrateur de "
                          "l'ordinateur\u00A0: ouvrez-le pour que l'installateur de logiciels du bureau l'installe, "
                          "ou tapez dans un terminal\u00A0:\n\ncd %1\nsudo apt install %2\n\n")
               .arg(motShell(info.absolutePath()), fichier) +
           question;
}

TVerificateurNouvelleVersion::TVerificateurNouvelleVersion(QObject *aParent) : QObject(aParent)
{
    // Captures this, so configurerSSL and simulateur are read when the request runs, in the worker
    // thread. The object must live until then, which the wait in the destructor ensures.
    FRequete = [this](const QString &aURL, zk::TVersionINF &aVersion, zk::TErreur &aErreur) {
        return zk::verifieNouvelleVersionDisponible(aURL, QLatin1String(zk::buildinfo::nomProgramme), configurerSSL,
                                                    zk::buildinfo::versionMajeure, zk::buildinfo::versionMineure,
                                                    zk::buildinfo::versionPatch, aVersion, aErreur, simulateur);
    };
}

TVerificateurNouvelleVersion::~TVerificateurNouvelleVersion()
{
    // The worker holds only its own copies; wait for it so it never outlives the object.
    if (FTache) {
        // Also covers the initial delay, so destroying the object can block for the rest of the
        // delay plus the request. Deleting a QThread that still runs would abort the program.
        FTache->wait();
        delete FTache;
    }
}

// True means only that a check has started; its outcome comes later by verificationTerminee. On
// false nothing was started and no signal follows.
bool TVerificateurNouvelleVersion::verifier(int aDelaiMs, TVerificationForcee aForcee,
                                            TVerificationSilencieuse aSilencieuse, bool aVerifierAuDemarrage,
                                            bool aBoiteModaleOuverte, TActionsCollector *aCollector)
{
    ZK_TRACE_ROUTINE("TVerificateurNouvelleVersion.verifier");
    if (aForcee == TVerificationForcee::non) {
        // A single refusal is final for unforced calls: the flag is cleared and verifier never
        // sets it again. A forced call skips this test but clears the flag below, so it also uses
        // up the automatic check.
        if (!FVerifierNouvelleVersion || !aVerifierAuDemarrage) {
            FVerifierNouvelleVersion = false;
            return false;
        }
    }
    // A modal box open: the silent check does not start and will not in this run.
    FVerifierNouvelleVersion = false;
    // Applies to forced calls as well.
    if (aBoiteModaleOuverte || FVerificationEnCours)
        return false;

    FVerificationEnCours = true;
    const QString url = renvoieURLVersionINF();
    if (aCollector)
        aCollector->actionProtegeeRequeteNouvelleVersionDisponible(url);

    struct TResultat
    {
        bool nouvelle = false;
        zk::TVersionINF version;
        zk::TErreur erreur;
    };
    // Shared by the worker, which writes it, and the handler of finished, which reads it. No lock
    // is needed because the reading starts only after the worker's function has ended.
    auto resultat = std::make_shared<TResultat>();
    const TRequete requete = FRequete;
    const bool silencieuse = aSilencieuse == TVerificationSilencieuse::oui;
    if (FTache) {
        // The previous check has been handled by now, but finished is emitted shortly before the
        // thread really stops, so the wait is still needed before the delete.
        FTache->wait();
        delete FTache;
    }
    FTache = QThread::create([resultat, requete, url, aDelaiMs] {
        // The delay is slept in the worker, so the caller is not held up. The test also keeps a
        // negative value from turning into a huge unsigned one.
        if (aDelaiMs > 0)
            QThread::msleep(static_cast<unsigned long>(aDelaiMs));
        // An exception leaving the thread's function would end the program; here it counts as no
        // new version, with resultat->erreur left as the request had it.
        try {
            resultat->nouvelle = requete(url, resultat->version, resultat->erreur);
        } catch (...) {
            resultat->nouvelle = false;
        }
    });
    // Connected before start(), so even a very short run cannot end unnoticed. With this as
    // context, the handler runs in the object's thread and not in the worker.
    connect(FTache, &QThread::finished, this, [this, resultat, silencieuse] {
        // Cleared once the end is handled, whatever it does.
        struct TFin
        {
            bool &FEnCours;
            ~TFin() { FEnCours = false; }
        } fin{FVerificationEnCours};
        // Emitted while the flag is still set, so a slot that calls verifier directly from here
        // gets false.
        emit verificationTerminee(resultat->nouvelle, resultat->version, resultat->erreur, silencieuse);
    });
    FTache->start();
    return true;
}

} // namespace thrx
