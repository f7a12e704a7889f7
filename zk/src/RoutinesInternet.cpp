/*
 * Fetches short texts and files over https, and builds the program's update check and installer
 * download on top of that. Both request functions check that libcurl has TLS, then hand a sink to
 * transfere, which runs one blocking transfer whose callbacks share a TTransfert: recoit passes
 * the blocks on, surveilleSilence watches for cancellation and silence. transfere sorts the
 * failures, and its caller turns them into a TErreur. verifieNouvelleVersionDisponible fills the
 * TVersionINF that telechargeNouvelleVersion takes. The error display and the certificate file are
 * process-wide settings behind one mutex.
 */
#include "zk/src/RoutinesInternet.h"

#include "zk/BuildInfo.h"
#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <mutex>

namespace zk {

namespace {

std::mutex gMutexReglages;
std::function<void(const QString &)> gAfficheur;
QString gFichierAutorites;

QString createur(const char *aRoutine)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(aRoutine), gTitreLibrairie);
}

void afficheErreur(const QString &aTexte)
{
    ZK_TRACE(u"Message", aTexte);
    // The callback is copied under the lock and called after its release: gMutexReglages is not
    // recursive, so a callback that called fixeAfficheurErreurs with the lock held would deadlock,
    // and a slow one would hold up other threads.
    std::function<void(const QString &)> afficheur;
    {
        const std::lock_guard verrou(gMutexReglages);
        afficheur = gAfficheur;
    }
    if (afficheur)
        afficheur(aTexte);
}

// The address without its query, its fragment or any user part: what may be traced
// (the query of the calendar page carries personal data).
QString adresseTracable(const QString &aURL)
{
    return QUrl(aURL).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// Three random characters, encoded, added at the end of the path (before any query),
// so that the server cannot find what is asked.
QString adresseFaussee(const QString &aURL)
{
    // The insertion point is the first "?", else the first "#", else the end: "a/v.inf?x=1"
    // becomes "a/v.infabc?x=1" when the random text is "abc".
    qsizetype fin = aURL.indexOf(QLatin1Char('?'));
    if (fin < 0)
        fin = aURL.indexOf(QLatin1Char('#'));
    if (fin < 0)
        fin = aURL.size();
    QString adresse = aURL;
    adresse.insert(fin, encodeURL(genereMotDePasseAleatoire(3)));
    return adresse;
}

// Both request functions pass this gate before they touch the network. On failure the user is
// shown which files are missing, and aErreur is filled under the name of the calling routine.
bool verifieSSL(const char *aRoutine, const QString &aNomProgramme, const TSimulateurErreurs &aSimulateur,
                TErreur &aErreur)
{
    bool libcrypto = false;
    bool libssl = false;
    if (fichiersSSLPresents(libcrypto, libssl, aSimulateur.simulerErreurFichiersSSL))
        return true;
    afficheErreur(
        renvoieMessageFichiersSSLManquants(TPresenceFichier{libcrypto}, TPresenceFichier{libssl}, aNomProgramme));
    renseigneErreurFichiersSSL(QString::fromUtf8(aRoutine), aErreur);
    return false;
}

void initialiseCurl()
{
    // call_once makes the setup run a single time even when several threads start their first
    // transfer together; the others wait until it is done.
    static std::once_flag drapeau;
    std::call_once(drapeau, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // The client runs on worker threads with libcurl's signal handling off: a server
        // that closes mid-request must not end the program with SIGPIPE.
        struct sigaction actuelle = {};
        // Only a default disposition is replaced, so a SIGPIPE handler installed elsewhere in the
        // program is kept.
        if (::sigaction(SIGPIPE, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
    });
}

// One transfer: the answer goes to aPuits block by block, within aTailleMax bytes,
// and only for a 200 answer.
struct TTransfert
{
    CURL *curl = nullptr;
    qint64 tailleMax = 0;
    std::function<QString(const char *, qint64)> puits; // an empty answer when written
    const TEvenementsTelechargement *evenements = nullptr;
    qint64 recu = 0;
    bool debutSignale = false;
    // This flag, tropVolumineux, echecEcriture, silence and annule record why a callback stopped
    // the transfer, because libcurl's own code only tells that a callback did.
    bool statutRefuse = false;
    bool tropVolumineux = false;
    QString echecEcriture;
    // Silence on the line: counted from the end of the TLS handshake (the connect
    // time-out covers what comes before) and reset by every byte received.
    bool connecte = false;
    bool silence = false;
    bool annule = false;
    // Compared only once connecte is true, and noteActivite runs at that very moment, so the
    // default value is never measured against. The steady clock ignores changes of the system
    // time.
    std::chrono::steady_clock::time_point derniereActivite;
};

void noteActivite(TTransfert &aTransfert)
{
    aTransfert.derniereActivite = std::chrono::steady_clock::now();
}

// Progress callback, which libcurl keeps calling even when no data moves; that is how cancellation
// and silence are noticed on a stalled line. The byte counts are ignored, and answering 0 lets the
// transfer go on.
int surveilleSilence(void *aUtilisateur, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto &t = *static_cast<TTransfert *>(aUtilisateur);
    // Checked before the connection state, so that a cancellation also takes effect while the
    // connection is still being set up. The events, and the flag within them, are both optional.
    if (t.evenements && t.evenements->annulation && t.evenements->annulation->load()) {
        t.annule = true;
        return 1; // aborts the transfer
    }
    if (!t.connecte) {
        // libcurl reports 0 until the TLS handshake has ended. The clock starts at this point, so
        // a slow handshake is not counted as silence.
        curl_off_t poigneeDeMain = 0;
        curl_easy_getinfo(t.curl, CURLINFO_APPCONNECT_TIME_T, &poigneeDeMain);
        if (poigneeDeMain > 0) {
            t.connecte = true;
            noteActivite(t);
        }
        return 0;
    }
    if (std::chrono::steady_clock::now() - t.derniereActivite > std::chrono::milliseconds(DELAI_LECTURE_MS)) {
        t.silence = true;
        return 1; // aborts the transfer
    }
    return 0;
}

// Header lines count as activity too, so the silence delay runs anew from the last one. The full
// size must be returned, as any other value makes libcurl fail the transfer.
size_t recoitEntete(char *, size_t aTaille, size_t aNombre, void *aUtilisateur)
{
    noteActivite(*static_cast<TTransfert *>(aUtilisateur));
    return aTaille * aNombre;
}

// Announces the start once per transfer. recoit calls it at the first accepted block, when the
// headers have been read, so the length is known if the server gave one; an unknown length (-1) is
// announced as 0.
void signaleDebut(TTransfert &aTransfert)
{
    if (aTransfert.debutSignale)
        return;
    aTransfert.debutSignale = true;
    curl_off_t taille = -1;
    curl_easy_getinfo(aTransfert.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &taille);
    if (aTransfert.evenements && aTransfert.evenements->OnWorkBegin)
        aTransfert.evenements->OnWorkBegin(taille > 0 ? static_cast<qint64>(taille) : 0);
}

// Write callback, called once per block. The status is checked first, then the size, and only then
// does the block reach puits, so the body of an error page never gets into the file or the text.
// Returning CURL_WRITEFUNC_ERROR instead of n ends the transfer.
size_t recoit(char *aDonnees, size_t aTaille, size_t aNombre, void *aUtilisateur)
{
    auto &t = *static_cast<TTransfert *>(aUtilisateur);
    const size_t n = aTaille * aNombre;
    noteActivite(t);
    // No exception may cross libcurl, which is C code: each one becomes echecEcriture and the
    // transfer ends as a write failure. That includes exceptions thrown by OnWorkBegin and OnWork.
    try {
        long statut = 0;
        curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &statut);
        if (statut != 200) {
            t.statutRefuse = true;
            return CURL_WRITEFUNC_ERROR;
        }
        // Counts the bytes as they come, for answers whose length was not announced. With
        // tailleMax 1000 and recu 900, a block of 100 passes and one of 101 is refused.
        if (t.recu + static_cast<qint64>(n) > t.tailleMax) {
            t.tropVolumineux = true;
            return CURL_WRITEFUNC_ERROR;
        }
        signaleDebut(t);
        const QString erreur = t.puits(aDonnees, static_cast<qint64>(n));
        if (!erreur.isEmpty()) {
            t.echecEcriture = erreur;
            return CURL_WRITEFUNC_ERROR;
        }
        t.recu += static_cast<qint64>(n);
        if (t.evenements && t.evenements->OnWork)
            t.evenements->OnWork(t.recu);
        return n;
    } catch (const Exception &e) {
        t.echecEcriture = e.message();
    } catch (const std::exception &e) {
        t.echecEcriture = QString::fromLocal8Bit(e.what());
    } catch (...) {
        t.echecEcriture = QStringLiteral("Exception inconnue");
    }
    return CURL_WRITEFUNC_ERROR;
}

// ttEchecEcriture means that the sink or an event callback failed on this side; ttEchecReseau
// covers the other failures, including cancellation, a refused status and an oversized answer.
enum class TIssueTransfert { ttReussi, ttEchecReseau, ttEchecEcriture };

struct TLibereCurl
{
    void operator()(CURL *aCurl) const { curl_easy_cleanup(aCurl); }
};

// The HTTP client: https only, no redirect, verified TLS 1.2 or newer, the time-outs.
std::unique_ptr<CURL, TLibereCurl> creeClientHTTP()
{
    initialiseCurl();
    std::unique_ptr<CURL, TLibereCurl> client(curl_easy_init());
    if (!client)
        return client;
    CURL *c = client.get();
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, DELAI_CONNEXION_MS);
    // The read time-out is silence on the line (surveilleSilence), not the length of
    // the whole transfer; libcurl's own low-speed check backs it up.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Twice the delay, converted to seconds, so that surveilleSilence normally acts first and can
    // record the reason.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 2L * DELAI_LECTURE_MS / 1000);
    const QByteArray agent = QByteArray(buildinfo::nomProgramme) + '/' + buildinfo::versionTexte;
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData()); // copied by libcurl
    return client;
}

void configureSSL(CURL *aClient, const QByteArray &aFichierAutorites)
{
    curl_easy_setopt(aClient, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // VERIFYPEER checks the certificate chain, and VERIFYHOST at 2 checks that the certificate
    // bears the server's name; one without the other would not establish who answers.
    curl_easy_setopt(aClient, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(aClient, CURLOPT_SSL_VERIFYHOST, 2L);
    // A configured file replaces the default sources: CAPATH is set to null so that libcurl's
    // default folder is not consulted as well. With no file configured, libcurl's own defaults
    // stay in force.
    if (!aFichierAutorites.isEmpty()) {
        curl_easy_setopt(aClient, CURLOPT_CAINFO, aFichierAutorites.constData());
        curl_easy_setopt(aClient, CURLOPT_CAPATH, static_cast<const char *>(nullptr));
    }
}

// Runs one request to its end on the calling thread and sorts the outcome. aEvenements may be
// null. On a failure aMessage holds the reason, and whatever aPuits has already stored is left for
// the caller to drop.
TIssueTransfert transfere(const QString &aURL, bool aConfigurerSSL, qint64 aTailleMax,
                          std::function<QString(const char *, qint64)> aPuits,
                          const TEvenementsTelechargement *aEvenements, QString &aMessage)
{
    ZK_TRACE(u"Configuration SSL explicite", aConfigurerSSL);
    auto client = creeClientHTTP();
    if (!client) {
        aMessage = QStringLiteral("Client HTTP impossible à créer");
        return TIssueTransfert::ttEchecReseau;
    }
    CURL *c = client.get();
    const QByteArray autorites = QFile::encodeName(fichierAutoritesCertification());
    configureSSL(c, autorites);

    TTransfert t;
    t.curl = c;
    t.tailleMax = aTailleMax;
    t.puits = std::move(aPuits);
    t.evenements = aEvenements;
    const QByteArray adresse = aURL.toUtf8();
    char tampon[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, tampon);
    // Lets libcurl refuse an answer by its announced length before any data arrives; recoit does
    // the counting for answers that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(aTailleMax));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &recoit);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &recoitEntete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &surveilleSilence);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    long statut = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
    if (code == CURLE_OK && !t.debutSignale)
        signaleDebut(t); // an empty answer still begins and ends
    // Paired with OnWorkBegin: a transfer that fails after its start still gets its end, and one
    // that never started gets neither.
    if (t.debutSignale && aEvenements && aEvenements->OnWorkEnd)
        aEvenements->OnWorkEnd();
    ZK_TRACE(u"Statut HTTP", static_cast<qint64>(statut));
    ZK_TRACE(u"Octets reçus", t.recu);

    // The order of these tests matters. A stop asked for by a callback comes back from libcurl as
    // a general write or abort error, so the recorded causes are read first, and code comes last,
    // when nothing more precise is known.
    if (!t.echecEcriture.isEmpty()) {
        aMessage = t.echecEcriture;
        return TIssueTransfert::ttEchecEcriture;
    }
    if (t.annule) {
        aMessage = QString::fromUtf8(MESSAGE_TELECHARGEMENT_ANNULE);
        return TIssueTransfert::ttEchecReseau;
    }
    if (t.silence) {
        ZK_TRACE(u"Aucune donnée reçue du serveur depuis (ms)", static_cast<qint64>(DELAI_LECTURE_MS));
        aMessage = messageEchecReseau(CURLE_OPERATION_TIMEDOUT, 0);
        return TIssueTransfert::ttEchecReseau;
    }
    if (t.tropVolumineux || code == CURLE_FILESIZE_EXCEEDED) {
        aMessage = QStringLiteral("Réponse de plus de %1 octets refusée").arg(aTailleMax);
        return TIssueTransfert::ttEchecReseau;
    }
    // The second half catches a refused status with an empty body, for which recoit is not called.
    // Redirects are not followed, so a 301 or 302 ends here as well.
    if (t.statutRefuse || (code == CURLE_OK && statut != 200)) {
        aMessage = messageStatutHTTP(statut);
        return TIssueTransfert::ttEchecReseau;
    }
    if (code != CURLE_OK) {
        long erreurSysteme = 0;
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &erreurSysteme);
        // curl's text is English: the trace keeps it, the user reads the French sentence.
        const QString detail = tampon[0] ? QString::fromUtf8(tampon) : QString::fromUtf8(curl_easy_strerror(code));
        ZK_TRACE(u"Echec du transfert",
                 QStringLiteral("%1 (curl %2, errno %3)")
                     .arg(trimTexte(detail), QString::number(static_cast<int>(code)), QString::number(erreurSysteme)));
        aMessage = messageEchecReseau(static_cast<int>(code), erreurSysteme);
        return TIssueTransfert::ttEchecReseau;
    }
    return TIssueTransfert::ttReussi;
}

} // namespace

// aErrnoSysteme is looked at for CURLE_COULDNT_CONNECT alone, since libcurl puts several causes
// under that one code: ECONNREFUSED gives a refusal, ENETUNREACH a missing network, and 0 the
// general connection text. Codes not listed get the last sentence.
QString messageEchecReseau(int aCodeCurl, long aErrnoSysteme)
{
    switch (static_cast<CURLcode>(aCodeCurl)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QString::fromUtf8("Le serveur est introuvable\u00A0: vérifiez votre connexion à Internet.");
    case CURLE_COULDNT_CONNECT:
        switch (aErrnoSysteme) {
        case ECONNREFUSED:
            return QString::fromUtf8("Le serveur a refusé la connexion.");
        case ENETUNREACH:
        case ENETDOWN:
        case EHOSTUNREACH:
            return QString::fromUtf8("Aucune connexion au réseau\u00A0: vérifiez votre connexion à Internet.");
        case ETIMEDOUT:
            return QString::fromUtf8("Le serveur n'a pas répondu à temps.");
        default:
            return QString::fromUtf8("Impossible de se connecter au serveur.");
        }
    case CURLE_OPERATION_TIMEDOUT:
        return QString::fromUtf8("Le serveur n'a pas répondu à temps.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QString::fromUtf8("La connexion sécurisée (TLS) avec le serveur a échoué.");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QString::fromUtf8("Cette adresse est refusée\u00A0: seules les adresses https sont permises.");
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return QString::fromUtf8("La connexion avec le serveur a été interrompue.");
    default:
        return QString::fromUtf8("La communication avec le serveur a échoué.");
    }
}

namespace {

// Accepts 1 to 9 ASCII digits. The limit keeps the later toInt() in range: 999999999 fits in a
// 32-bit int, while ten digits might not. Signs and blanks are refused; leading zeros pass.
bool estEntierNaturel(const QString &aTexte)
{
    if (aTexte.isEmpty() || aTexte.size() > 9)
        return false;
    for (const QChar c : aTexte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The keys of a descriptor that are missing or wrong, for the technical message.
QString clesInvalides(const QString &aMajeure, const QString &aMineure, const QString &aPatch, const QString &aFichier,
                      const QString &aURL, const QString &aReleaseNotes)
{
    QStringList cles;
    if (!estEntierNaturel(aMajeure))
        cles << QStringLiteral("majeure");
    if (!estEntierNaturel(aMineure))
        cles << QStringLiteral("mineure");
    if (!estEntierNaturel(aPatch))
        cles << QStringLiteral("patch");
    if (aFichier.isEmpty())
        cles << QStringLiteral("fichier");
    if (aURL.isEmpty())
        cles << QStringLiteral("url");
    if (aReleaseNotes.isEmpty())
        cles << QStringLiteral("releasenotes");
    return cles.join(QStringLiteral(", "));
}

} // namespace

// No file is looked for on disk: the answer comes from libcurl's own report of its TLS support, so
// both flags get the same value. aSimuler forces both to false, which exercises the error path.
bool fichiersSSLPresents(bool &aLibcryptoPresent, bool &aLibsslPresent, bool aSimuler)
{
    const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
    const bool tls = info && (info->features & CURL_VERSION_SSL) && info->ssl_version && *info->ssl_version;
    aLibcryptoPresent = tls && !aSimuler;
    aLibsslPresent = tls && !aSimuler;
    return aLibcryptoPresent && aLibsslPresent;
}

QString renvoieMessageFichiersSSLManquants(TPresenceFichier aLibcryptoPresent, TPresenceFichier aLibsslPresent,
                                           const QString &aNomProgramme)
{
    const bool libcryptoPresent = aLibcryptoPresent == TPresenceFichier::present;
    const bool libsslPresent = aLibsslPresent == TPresenceFichier::present;
    if (!libcryptoPresent && !libsslPresent)
        return QString::fromUtf8("Les 2 fichiers \"%1\" et \"%2\" nécessaires pour se connecter à Internet sont "
                                 "manquants dans le répertoire d'installation de \"%3\".")
            .arg(QString::fromUtf8(NOM_LIBCRYPTO), QString::fromUtf8(NOM_LIBSSL), aNomProgramme);
    if (libcryptoPresent && libsslPresent)
        return QString();
    return QString::fromUtf8("Le fichier \"%1\" nécessaire pour se connecter à Internet est manquant dans le "
                             "répertoire d'installation de \"%2\".")
        .arg(QString::fromUtf8(libcryptoPresent ? NOM_LIBSSL : NOM_LIBCRYPTO), aNomProgramme);
}

void renseigneErreurFichiersSSL(const QString &aRoutine, TErreur &aErreur)
{
    aErreur.fixe(TCodesErreur::tceErreurSSL, QStringLiteral("%1 (%2)").arg(aRoutine, gTitreLibrairie),
                 QStringLiteral("Au moins un fichier .so SLL est manquant. Installation corrompue."),
                 QStringLiteral("Réinstaller le programme"));
}

void fixeAfficheurErreurs(std::function<void(const QString &)> aAfficheur)
{
    const std::lock_guard verrou(gMutexReglages);
    gAfficheur = std::move(aAfficheur);
}

void fixeFichierAutoritesCertification(const QString &aFichier)
{
    const std::lock_guard verrou(gMutexReglages);
    gFichierAutorites = aFichier;
}

QString fichierAutoritesCertification()
{
    const std::lock_guard verrou(gMutexReglages);
    return gFichierAutorites;
}

// Fetches a text of at most TAILLE_MAX_TEXTE bytes, read as UTF-8 and trimmed. aResultat is
// emptied first, so after a failure it holds nothing from an earlier call. An empty answer with
// status 200 counts as success, and the caller has to test for it.
bool envoieRequeteReseau(const QString &aURL, const QString &aNomProgramme, bool aConfigurerSSL, TErreur &aErreur,
                         const TSimulateurErreurs &aSimulateur, QString &aResultat)
{
    ZK_TRACE_ROUTINE("envoieRequeteReseau");
    aResultat.clear();
    if (!verifieSSL("__envoieRequeteReseau", aNomProgramme, aSimulateur, aErreur))
        return false;

    const QString adresse = aSimulateur.simulerErreurRequeteReseau ? adresseFaussee(aURL) : aURL;
    ZK_TRACE(u"url", adresseTracable(adresse));
    QByteArray corps;
    QString message;
    const TIssueTransfert issue = transfere(
        adresse, aConfigurerSSL, TAILLE_MAX_TEXTE,
        [&corps](const char *aDonnees, qint64 aTaille) {
            corps.append(aDonnees, aTaille);
            return QString();
        },
        nullptr, message);
    if (issue != TIssueTransfert::ttReussi) {
        ZK_TRACE(u"Echec", message);
        aErreur.fixe(TCodesErreur::tceTimeoutServeur, createur("__envoieRequeteReseau"),
                     QString::fromUtf8(MESSAGE_SERVEUR_MUET), message);
        return false;
    }
    aResultat = trimTexte(QString::fromUtf8(corps));
    return true;
}

// The steps run in this order: name check, temporary file, transfer, optional validation, final
// name. A failure reported by one of them fills aErreur and returns false, and the later steps are
// not reached.
bool telechargeEtSauvegardeFichier(const QString &aURL, const QString &aNomProgramme, const QString &aRepertoire,
                                   const QString &aNomFichier, bool aConfigurerSSL, TErreur &aErreur,
                                   const TSimulateurErreurs &aSimulateur, const TEvenementsTelechargement &aEvenements,
                                   qint64 aTailleMax, const TValidationTelechargement &aValidation)
{
    ZK_TRACE_ROUTINE("telechargeEtSauvegardeFichier");
    const char *ROUTINE = "__telechargeEtSauvegardeFichier";
    if (!verifieSSL(ROUTINE, aNomProgramme, aSimulateur, aErreur))
        return false;

    const QString adresse = aSimulateur.simulerErreurTelechargementFichier ? adresseFaussee(aURL) : aURL;
    ZK_TRACE(u"url", adresseTracable(adresse));
    ZK_TRACE(u"Fichier", aNomFichier);
    const auto erreurEcriture = [&](const QString &aException) {
        aErreur.fixe(TCodesErreur::tceErreurEcritureFlux, createur(ROUTINE),
                     QString::fromUtf8("Erreur en sauvant le fichier \"%1\" dans le répertoire \"%2\"")
                         .arg(aNomFichier, aRepertoire),
                     aException);
        return false;
    };

    // The name is joined to the folder: it must not lead anywhere else.
    if (aNomFichier.isEmpty() || QFileInfo(aNomFichier).fileName() != aNomFichier || aNomFichier.contains(u'\\') ||
        aNomFichier == QLatin1String(".") || aNomFichier == QLatin1String(".."))
        return erreurEcriture(QStringLiteral("Nom de fichier invalide"));
    QString chemin = QDir(aRepertoire).filePath(aNomFichier);
    if (aSimulateur.simulerErreurEcritureFichierTelecharge)
        chemin.prepend(genereMotDePasseAleatoire(3));

    // The answer goes straight to a temporary file beside the target, which takes the
    // target's name only once complete: a failed download leaves nothing behind.
    std::unique_ptr<TFichierAtomique> fichier;
    // The file is created before the request is sent, so a folder that cannot be written to is
    // reported without contacting the server.
    try {
        fichier = std::make_unique<TFichierAtomique>(chemin);
    } catch (const Exception &e) {
        return erreurEcriture(e.message());
    }

    QString message;
    const TIssueTransfert issue = transfere(
        adresse, aConfigurerSSL, aTailleMax,
        [&fichier](const char *aDonnees, qint64 aTaille) {
            // An exception thrown while writing is caught in recoit and comes back as
            // ttEchecEcriture, so this lambda has no error text of its own to return.
            fichier->ecrire(aDonnees, aTaille);
            return QString();
        },
        &aEvenements, message);
    if (issue == TIssueTransfert::ttEchecEcriture)
        return erreurEcriture(message);
    if (issue == TIssueTransfert::ttEchecReseau) {
        ZK_TRACE(u"Echec", message);
        aErreur.fixe(TCodesErreur::tceTimeoutServeur, createur(ROUTINE), QString::fromUtf8(MESSAGE_SERVEUR_MUET),
                     message);
        return false;
    }

    // Validation reads the temporary file, before it takes its final name, so a refused file does
    // not appear under that name. A non-empty text is the reason for refusal, and the text of an
    // exception is used the same way.
    if (aValidation) {
        QString raison;
        try {
            raison = aValidation(fichier->fichierTemporaire());
        } catch (const Exception &e) {
            raison = e.message();
        } catch (const std::exception &e) {
            raison = QString::fromLocal8Bit(e.what());
        }
        if (!raison.isEmpty()) {
            ZK_TRACE(u"Fichier refusé", raison);
            aErreur.fixe(TCodesErreur::tceReponseReseauErronee, createur(ROUTINE),
                         QString::fromUtf8("Le fichier \"%1\" reçu du serveur n'est pas valide.").arg(aNomFichier),
                         raison);
            return false;
        }
    }
    try {
        fichier->valider();
    } catch (const Exception &e) {
        return erreurEcriture(e.message());
    }
    return true;
}

// Reduces a name given by the server to its last path component, at most 100 characters long, with
// "_" in place of each character outside the permitted set. "x/../mon setup.run" gives
// "mon_setup.run"; "..." comes out empty, which the caller must handle.
QString renvoieNomFichierSur(const QString &aNom)
{
    QString nom = aNom;
    const qsizetype separateur = std::max(nom.lastIndexOf(u'/'), nom.lastIndexOf(u'\\'));
    if (separateur >= 0)
        nom = nom.mid(separateur + 1);
    for (QChar &c : nom) {
        const bool permis = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                            c == u'.' || c == u'-' || c == u'_';
        if (!permis)
            c = u'_';
    }
    // Repeated because one pass can leave a new pair: "a...b" becomes "a..b", then "a.b".
    while (nom.contains(QLatin1String("..")))
        nom.replace(QLatin1String(".."), QLatin1String("."));
    while (nom.startsWith(u'.'))
        nom.remove(0, 1);
    // The cut comes before the trailing dots are removed, since it can itself leave a dot at the
    // end.
    nom.truncate(100);
    while (nom.endsWith(u'.'))
        nom.chop(1);
    return nom;
}

// The file may be saved under another name than the published one, so a caller that needs it
// should read the path from aCheminFichier. That pointer may be null, and its target is written
// only on success.
bool telechargeNouvelleVersion(const TVersionINF &aVersion, const QString &aNomProgramme, const QString &aRepertoire,
                               bool aConfigurerSSL, TErreur &aErreur, const TSimulateurErreurs &aSimulateur,
                               const TEvenementsTelechargement &aEvenements, QString *aCheminFichier,
                               const TValidationTelechargement &aValidation)
{
    ZK_TRACE_ROUTINE("telechargeNouvelleVersion");
    const QString nom = renvoieNomFichierSur(aVersion.fichier);
    if (nom.isEmpty()) {
        aErreur.fixe(TCodesErreur::tceReponseReseauErronee, createur("__telechargeNouvelleVersion"),
                     QString::fromUtf8("Le nom du fichier d'installation donné par le serveur est invalide."),
                     QStringLiteral("Nom de fichier vide"));
        return false;
    }
    // Never replace a file the user already has: take the next free name.
    const QDir dossier(aRepertoire);
    const QFileInfo info(nom);
    // The split is at the last dot, so the number goes just before the final extension:
    // "setup.run" is followed by "setup_1.run", and "a.tar.gz" by "a.tar_1.gz".
    const QString base = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString libre = nom;
    // The bare name and the numbers 1 to 999 are tried; when they are all taken, the download is
    // refused before any request.
    for (int i = 1; QFileInfo::exists(dossier.filePath(libre)); ++i) {
        if (i > 999) {
            aErreur.fixe(TCodesErreur::tceErreurEcritureFlux, createur("__telechargeNouvelleVersion"),
                         QString::fromUtf8("Erreur en sauvant le fichier \"%1\" dans le répertoire \"%2\"")
                             .arg(nom, aRepertoire),
                         QStringLiteral("Aucun nom de fichier libre"));
            return false;
        }
        libre = QStringLiteral("%1_%2%3").arg(base, QString::number(i), extension);
    }
    if (!telechargeEtSauvegardeFichier(aVersion.url, aNomProgramme, aRepertoire, libre, aConfigurerSSL, aErreur,
                                       aSimulateur, aEvenements, TAILLE_MAX_FICHIER, aValidation))
        return false;
    if (aCheminFichier)
        *aCheminFichier = dossier.filePath(libre);
    return true;
}

namespace {

// Each "key=value" line of a descriptor, in order: lines trimmed, empty and "#" lines
// skipped, every blank removed, split at the first "=".
template <typename F>
void pourChaqueCleVersionINF(const QString &aTexte, F &&aTraite)
{
    // "\r\n" stands first so that a Windows line end counts as one break, not two.
    static const QRegularExpression FINS_LIGNE(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression BLANCS(QStringLiteral("\\s+"));
    for (const QString &brute : aTexte.split(FINS_LIGNE)) {
        QString ligne = trimTexte(brute);
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        // Blanks inside a value go too: "url = a b" is passed on as key "url" and value "ab".
        ligne.remove(BLANCS);
        const qsizetype egal = ligne.indexOf(u'=');
        // Strictly above 0: a line without "=" (-1) and one with an empty key (0) are both
        // dropped. Later "=" signs stay in the value, where the query of an address may need them.
        if (egal > 0)
            aTraite(ligne.left(egal), ligne.mid(egal + 1));
    }
}

} // namespace

// The fingerprint is optional: without a "sha256" line the result is empty, and the descriptor can
// still be accepted. Lower case lets hexadecimal digits compare alike however they were published.
// If the key is repeated, the last line wins.
QString analyseEmpreinteVersionINF(const QString &aTexte)
{
    QString empreinte;
    pourChaqueCleVersionINF(aTexte, [&](const QString &aCle, const QString &aValeur) {
        if (aCle == QLatin1String("sha256"))
            empreinte = aValeur.toLower();
    });
    return empreinte;
}

// The outputs are cleared first, so that a key absent from aTexte stays empty and is found by
// clesInvalides. Unknown keys are ignored, and a repeated key keeps its last value. After a false
// answer the outputs still hold what was read; the caller names the faulty keys from them.
bool analyseFichierVersionINF(const QString &aTexte, QString &aMajeure, QString &aMineure, QString &aPatch,
                              QString &aFichier, QString &aURL, QString &aReleaseNotes)
{
    aMajeure.clear();
    aMineure.clear();
    aPatch.clear();
    aFichier.clear();
    aURL.clear();
    aReleaseNotes.clear();
    pourChaqueCleVersionINF(aTexte, [&](const QString &cle, const QString &valeur) {
        if (cle == QLatin1String("majeure"))
            aMajeure = valeur;
        else if (cle == QLatin1String("mineure"))
            aMineure = valeur;
        else if (cle == QLatin1String("patch"))
            aPatch = valeur;
        else if (cle == QLatin1String("fichier"))
            aFichier = valeur;
        else if (cle == QLatin1String("url"))
            aURL = valeur;
        else if (cle == QLatin1String("releasenotes"))
            aReleaseNotes = valeur;
    });
    return clesInvalides(aMajeure, aMineure, aPatch, aFichier, aURL, aReleaseNotes).isEmpty();
}

// Returns true only when a newer version is published and its notes could be read. False has two
// meanings: if aErreur was filled, something failed; if it was left untouched, no newer version
// exists. A caller that tells them apart must therefore start with a cleared aErreur.
bool verifieNouvelleVersionDisponible(const QString &aURL, const QString &aNomProgramme, bool aConfigurerSSL,
                                      int aMajeure, int aMineure, int aPatch, TVersionINF &aVersion, TErreur &aErreur,
                                      const TSimulateurErreurs &aSimulateur)
{
    ZK_TRACE_ROUTINE("verifieNouvelleVersionDisponible");
    const char *ROUTINE = "__verifieNouvelleVersionDisponible";
    QString texte;
    if (!envoieRequeteReseau(aURL, aNomProgramme, aConfigurerSSL, aErreur, aSimulateur, texte))
        return false;

    QString majeure, mineure, patch, fichier, url, releaseNotes;
    if (!analyseFichierVersionINF(texte, majeure, mineure, patch, fichier, url, releaseNotes)) {
        const QString detail = texte.isEmpty()
                                   ? QStringLiteral("Réponse vide")
                                   : QStringLiteral("Clés absentes ou invalides\u00A0: %1")
                                         .arg(clesInvalides(majeure, mineure, patch, fichier, url, releaseNotes));
        ZK_TRACE(u"Descripteur refusé", detail);
        aErreur.fixe(TCodesErreur::tceReponseReseauErronee, createur(ROUTINE),
                     QString::fromUtf8("Le fichier de version reçu du serveur est illisible."), detail);
        return false;
    }
    // toInt() cannot fail here, since the three texts passed estEntierNaturel. The fields are
    // written before the comparison, so aVersion changes even when no newer version exists.
    aVersion.majeure = majeure.toInt();
    aVersion.mineure = mineure.toInt();
    aVersion.patch = patch.toInt();
    aVersion.fichier = fichier;
    aVersion.url = url;
    aVersion.sha256 = analyseEmpreinteVersionINF(texte);
    ZK_TRACE(u"Version publiée", QStringLiteral("%1.%2.%3").arg(majeure, mineure, patch));
    if (!estVersionPlusRecente(aVersion, aMajeure, aMineure, aPatch))
        return false;

    QString notes;
    if (!envoieRequeteReseau(releaseNotes, aNomProgramme, aConfigurerSSL, aErreur, aSimulateur, notes))
        return false;
    if (notes.isEmpty()) {
        aErreur.fixe(TCodesErreur::tceReponseReseauErronee, createur(ROUTINE),
                     QString::fromUtf8("Les notes de la nouvelle version reçues du serveur sont vides."),
                     QStringLiteral("Réponse vide"));
        return false;
    }
    // Line ends are unified to "\r\n" whatever the server sent, and one is added after the last
    // line too: "a\nb" becomes "a\r\nb\r\n".
    QString texteNotes;
    for (const QString &ligne : notes.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        texteNotes += ligne + QStringLiteral("\r\n");
    aVersion.releaseNotes = texteNotes;
    return true;
}

} // namespace zk
