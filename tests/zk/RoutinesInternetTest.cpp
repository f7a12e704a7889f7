/*
 * Exercises the library's HTTPS routines, from parsing a version descriptor to fetching a text,
 * saving a download and checking for a new version. The pure functions are checked with tables of
 * cases, the network ones against a local HTTPS server whose routes set the status, length, pace
 * and silence of the answers. ReseauTest points the routines at the test authority and collects
 * the messages they would display, then undoes both settings, since these are global to the
 * library. Failures are checked through TErreur: its code, the routine that created it, the
 * message for the user and the detailed French sentence.
 */
#include "zk/src/RoutinesInternet.h"

#include "tests/support/ServeurHTTPSLocal.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/Routines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <curl/curl.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

using namespace zk;
using testsupport::ReponseHTTP;
using testsupport::ServeurHTTPSLocal;

namespace {

const QString PROGRAMME = QStringLiteral("Horaxis");

// The creator of an error is the routine's name followed by the library title in brackets. The
// title is read at each call, so it follows the current configuration.
QString createurAttendu(const char *aRoutine)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(aRoutine), gTitreLibrairie);
}

// Builds a plain answer; tests then alter its length, pace or blocking before giving it to a
// route.
ReponseHTTP texte(const QByteArray &aCorps, int aStatut = 200)
{
    ReponseHTTP r;
    r.statut = aStatut;
    r.corps = aCorps;
    return r;
}

// Every network test trusts the test authority only, and sees the missing-library
// messages the routines would show.
class ReseauTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initialiseConfigurationLibrairie();
        fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
        // The lambda holds a pointer to this fixture, so it must not stay installed after the
        // fixture is gone.
        fixeAfficheurErreurs([this](const QString &aTexte) { FMessages << aTexte; });
    }
    void TearDown() override
    {
        // Removes the lambda before FMessages is destroyed. The empty path on the next line
        // returns to the system's certificate store, so that later tests do not inherit the test
        // authority.
        fixeAfficheurErreurs({});
        fixeFichierAutoritesCertification(QString());
    }

    // Checks what network failures have in common: one code and one fixed message for the user,
    // whatever the cause. The cause is found in exception() alone, which tests compare afterwards
    // when they expect a precise sentence.
    void attendEchecReseau(const TErreur &aErreur, const char *aRoutine)
    {
        EXPECT_EQ(aErreur.code(), TCodesErreur::tceTimeoutServeur);
        EXPECT_EQ(aErreur.createur(), createurAttendu(aRoutine));
        EXPECT_EQ(aErreur.msg(), QStringLiteral("Le serveur ne répond pas. Réessayer plus tard."));
        // Needed before the two checks that follow, which an empty text would pass without proving
        // anything.
        EXPECT_FALSE(aErreur.exception().isEmpty());
        // curl's own text goes to the trace only.
        EXPECT_EQ(testsupport::premierePhraseAnglaise(aErreur.exception()), QString())
            << qPrintable(aErreur.exception());
        EXPECT_FALSE(aErreur.exception().contains(QStringLiteral("curl"))) << qPrintable(aErreur.exception());
    }

    QStringList FMessages;
    // GoogleTest builds a new fixture for each test, so each one starts with its own server and an
    // empty list of requests.
    ServeurHTTPSLocal FServeur;
};

QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// ---------------------------------------------------------------- descriptor, versions

TEST(AnalyseVersionINF, TableDesCas)
{
    // The expected texts are given for refused descriptors too, because the parser hands back what
    // it found even when it returns false.
    struct Cas
    {
        const char *nom;
        const char *texte;
        bool valide;
        const char *majeure, *mineure, *patch, *fichier, *url, *notes;
    };
    // The table keeps only a pointer into this array, which therefore has to live as long as the
    // table.
    const QByteArray complet = "majeure=2\nmineure=5\npatch=1\nfichier=setup.exe\nurl=https://h/s.exe\n"
                               "releasenotes=https://h/notes.txt\n";
    const Cas cas[] = {
        {"complet", complet.constData(), true, "2", "5", "1", "setup.exe", "https://h/s.exe", "https://h/notes.txt"},
        {"commentaires, blancs et CRLF",
         "# version publiée\r\n\r\n  majeure = 3 \r\nmineure=0\r\n#patch=9\r\npatch=\t7\r\nfichier=a.exe\r\n"
         "url=https://h/a.exe\r\nreleasenotes=https://h/n\r\n",
         true, "3", "0", "7", "a.exe", "https://h/a.exe", "https://h/n"},
        {"une valeur contenant patch",
         "majeure=1\nmineure=2\npatch=3\nfichier=setup_patch.exe\n"
         "url=https://h/patch/setup_patch.exe\nreleasenotes=https://h/patchnotes\n",
         true, "1", "2", "3", "setup_patch.exe", "https://h/patch/setup_patch.exe", "https://h/patchnotes"},
        {"la ligne suivante l'emporte", "majeure=1\nmajeure=4\nmineure=2\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n",
         true, "4", "2", "3", "f", "u", "r"},
        {"valeur contenant =", "majeure=1\nmineure=2\npatch=3\nfichier=f\nurl=https://h/x?a=b\nreleasenotes=r\n", true,
         "1", "2", "3", "f", "https://h/x?a=b", "r"},
        {"patch= vide", "majeure=1\nmineure=2\npatch=\nfichier=f\nurl=u\nreleasenotes=r\n", false, "1", "2", "", "f",
         "u", "r"},
        {"clé absente", "majeure=1\nmineure=2\npatch=3\nfichier=f\nurl=u\n", false, "1", "2", "3", "f", "u", ""},
        {"pas un nombre", "majeure=1\nmineure=deux\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n", false, "1", "deux",
         "3", "f", "u", "r"},
        {"nombre négatif", "majeure=-1\nmineure=2\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n", false, "-1", "2", "3",
         "f", "u", "r"},
        {"nombre et texte", "majeure=1a\nmineure=2\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n", false, "1a", "2", "3",
         "f", "u", "r"},
        {"clé en capitales ou préfixée", "Majeure=1\nxmineure=2\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n", false,
         "", "", "3", "f", "u", "r"},
        {"sans =", "majeure 1\nmineure=2\npatch=3\nfichier=f\nurl=u\nreleasenotes=r\n", false, "", "2", "3", "f", "u",
         "r"},
        {"vide", "", false, "", "", "", "", "", ""},
        {"page HTML", "<html><body>Erreur 500</body></html>", false, "", "", "", "", "", ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // majeure starts with a leftover value to show that the parser clears its outputs: for the
        // empty descriptor it must come back empty, not as "x".
        QString majeure = QStringLiteral("x"), mineure, patch, fichier, url, notes;
        EXPECT_EQ(analyseFichierVersionINF(QString::fromUtf8(c.texte), majeure, mineure, patch, fichier, url, notes),
                  c.valide);
        EXPECT_EQ(majeure, QString::fromUtf8(c.majeure));
        EXPECT_EQ(mineure, QString::fromUtf8(c.mineure));
        EXPECT_EQ(patch, QString::fromUtf8(c.patch));
        EXPECT_EQ(fichier, QString::fromUtf8(c.fichier));
        EXPECT_EQ(url, QString::fromUtf8(c.url));
        EXPECT_EQ(notes, QString::fromUtf8(c.notes));
    }
}

TEST(AnalyseVersionINF, ComparaisonDesVersions)
{
    struct Cas
    {
        int publiee[3];
        int courante[3];
        bool plusRecente;
    };
    // The parts are compared as numbers and from left to right. 1.2.3 is older than 1.2.10
    // although "3" sorts after "10" as text, and 1.3.0 is newer than 1.2.9 because the minor
    // number settles it before the patch is looked at.
    const Cas cas[] = {
        {{1, 2, 3}, {1, 2, 3}, false}, {{1, 2, 4}, {1, 2, 3}, true},   {{1, 3, 0}, {1, 2, 9}, true},
        {{2, 0, 0}, {1, 9, 9}, true},  {{1, 2, 3}, {1, 2, 10}, false}, {{1, 10, 0}, {1, 9, 0}, true},
        {{0, 9, 9}, {1, 0, 0}, false},
    };
    for (const Cas &c : cas) {
        TVersionINF v;
        v.majeure = c.publiee[0];
        v.mineure = c.publiee[1];
        v.patch = c.publiee[2];
        EXPECT_EQ(estVersionPlusRecente(v, c.courante[0], c.courante[1], c.courante[2]), c.plusRecente)
            << c.publiee[0] << '.' << c.publiee[1] << '.' << c.publiee[2] << " / " << c.courante[0] << '.'
            << c.courante[1] << '.' << c.courante[2];
    }
}

TEST(NomFichierSur, RamenéAUnNomNuSansDanger)
{
    // Only what follows the last slash or backslash is kept, leading dots go, and a run of dots
    // shrinks to one. Other characters outside the plain set become an underscore each: the space
    // and the bracket in "mon installateur (v2).exe" give two in a row. An empty result means that
    // no usable name is left, and callers have to handle it.
    const std::pair<const char *, const char *> cas[] = {
        {"setup-2.5.1.exe", "setup-2.5.1.exe"},
        {"../../.bashrc", "bashrc"},
        {"/etc/passwd", "passwd"},
        {"C:\\Windows\\evil.exe", "evil.exe"},
        {"mon installateur (v2).exe", "mon_installateur__v2_.exe"},
        {"a..b", "a.b"},
        {"..", ""},
        {"...", ""},
        {"", ""},
        {"dossier/", ""},
        {"été.exe", "_t_.exe"},
    };
    for (const auto &[entree, attendu] : cas)
        EXPECT_EQ(renvoieNomFichierSur(QString::fromUtf8(entree)), QString::fromUtf8(attendu)) << entree;
    // Long names are cut: 300 letters come back as 100.
    EXPECT_EQ(renvoieNomFichierSur(QString(300, u'a')).size(), 100);
}

// ---------------------------------------------------------------- TLS libraries

TEST(FichiersSSL, PresenceSimulationEtMessages)
{
    initialiseConfigurationLibrairie();
    bool libcrypto = false, libssl = false;
    // The last argument simulates missing libraries. Without it both flags must come back true,
    // with it both false, whatever is installed on the machine.
    EXPECT_TRUE(fichiersSSLPresents(libcrypto, libssl, false));
    EXPECT_TRUE(libcrypto && libssl);
    EXPECT_FALSE(fichiersSSLPresents(libcrypto, libssl, true));
    EXPECT_FALSE(libcrypto || libssl);

    // The wording follows the number of missing files: plural with both names when neither is
    // there, singular with the one name otherwise.
    EXPECT_EQ(renvoieMessageFichiersSSLManquants(TPresenceFichier::absent, TPresenceFichier::absent,
                                                 QStringLiteral("Horaxis")),
              QStringLiteral("Les 2 fichiers \"libcrypto.so.3\" et \"libssl.so.3\" nécessaires pour se connecter à "
                             "Internet sont manquants dans le répertoire d'installation de \"Horaxis\"."));
    EXPECT_EQ(renvoieMessageFichiersSSLManquants(TPresenceFichier::present, TPresenceFichier::absent,
                                                 QStringLiteral("Horaxis")),
              QStringLiteral("Le fichier \"libssl.so.3\" nécessaire pour se connecter à Internet est manquant dans le "
                             "répertoire d'installation de \"Horaxis\"."));
    EXPECT_EQ(renvoieMessageFichiersSSLManquants(TPresenceFichier::absent, TPresenceFichier::present,
                                                 QStringLiteral("Horaxis")),
              QStringLiteral("Le fichier \"libcrypto.so.3\" nécessaire pour se connecter à Internet est manquant dans "
                             "le répertoire d'installation de \"Horaxis\"."));

    TErreur erreur;
    renseigneErreurFichiersSSL(QStringLiteral("__envoieRequeteReseau"), erreur);
    EXPECT_EQ(erreur.code(), TCodesErreur::tceErreurSSL);
    EXPECT_EQ(erreur.createur(), createurAttendu("__envoieRequeteReseau"));
    EXPECT_EQ(erreur.exception(), QStringLiteral("Réinstaller le programme"));
}

TEST_F(ReseauTest, SimulationSSLNeDemandeRienEtAfficheLeMessage)
{
    // The route exists, so an empty request list at the end proves that the routines stopped
    // before connecting, not that the server had nothing to give.
    FServeur.route("/v.inf", texte("majeure=1"));
    TSimulateurErreurs simulateur;
    simulateur.simulerErreurFichiersSSL = true;
    TErreur erreur;
    // A leftover value, to show that a failed call empties the result and does not leave an old
    // answer in it.
    QString resultat = QStringLiteral("ancien");
    EXPECT_FALSE(envoieRequeteReseau(FServeur.url("/v.inf"), PROGRAMME, true, erreur, simulateur, resultat));
    EXPECT_TRUE(resultat.isEmpty());
    EXPECT_EQ(erreur.code(), TCodesErreur::tceErreurSSL);
    EXPECT_EQ(erreur.createur(), createurAttendu("__envoieRequeteReseau"));

    testsupport::DossierTemporaire dossier;
    TErreur erreur2;
    EXPECT_FALSE(telechargeEtSauvegardeFichier(FServeur.url("/v.inf"), PROGRAMME, dossier.racine(), "f.bin", true,
                                               erreur2, simulateur));
    EXPECT_EQ(erreur2.code(), TCodesErreur::tceErreurSSL);
    EXPECT_EQ(erreur2.createur(), createurAttendu("__telechargeEtSauvegardeFichier"));
    EXPECT_TRUE(fichiersDe(dossier.racine()).isEmpty());

    EXPECT_TRUE(FServeur.requetes().isEmpty());
    // One message for each of the two calls. ASSERT stops the test here if there are fewer,
    // because at(0) on an empty list is not allowed.
    ASSERT_EQ(FMessages.size(), 2);
    EXPECT_TRUE(FMessages.at(0).contains(QStringLiteral("\"libcrypto.so.3\" et \"libssl.so.3\"")));
    EXPECT_TRUE(FMessages.at(0).contains(QStringLiteral("\"Horaxis\"")));
}

// ---------------------------------------------------------------- fetching a text

TEST_F(ReseauTest, LectureDUnTexte)
{
    FServeur.route("/download/version.release.inf", texte("  \r\nmajeure=1\nmineure=0 \n\n"));
    TErreur erreur;
    QString resultat;
    EXPECT_TRUE(envoieRequeteReseau(FServeur.url("/download/version.release.inf"), PROGRAMME, true, erreur,
                                    TSimulateurErreurs(), resultat));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceAucuneErreur);
    // The blanks and line ends around the text are removed, while the line break between the two
    // lines stays.
    EXPECT_EQ(resultat, QStringLiteral("majeure=1\nmineure=0"));
    EXPECT_EQ(FServeur.requetes(), QList<QByteArray>{"/download/version.release.inf"});
}

TEST_F(ReseauTest, LesReponsesAutresQue200SontDesEchecs)
{
    ReponseHTTP redirection = texte("", 302);
    // The target is a route that answers 200, so a redirect that was followed would end in success
    // and be noticed.
    redirection.entetes << "Location: " + FServeur.url("/ailleurs").toUtf8();
    FServeur.route("/redirige", redirection);
    FServeur.route("/ailleurs", texte("pas ici"));
    // 201 is a success in HTTP terms, yet the routine accepts 200 alone.
    FServeur.route("/cree", texte("corps", 201));
    FServeur.route("/panne", texte("panne", 503));
    FServeur.route("/interdit", texte("non", 403));

    struct Cas
    {
        const char *chemin;
        const char *message;
    };
    // No route is declared for "/absent", so the server's own 404 is what comes back.
    const Cas cas[] = {
        {"/absent", "Le fichier demandé est introuvable sur le serveur (code HTTP 404)."},
        {"/redirige", "Le serveur a renvoyé vers une autre adresse, ce qui est refusé (code HTTP 302)."},
        {"/cree", "Le serveur a donné une réponse inattendue (code HTTP 201)."},
        {"/panne", "Le serveur est momentanément indisponible (code HTTP 503)\u00A0: réessayez plus tard."},
        {"/interdit", "Le serveur a refusé l'accès au fichier demandé (code HTTP 403)."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.chemin);
        TErreur erreur;
        QString resultat = QStringLiteral("ancien");
        EXPECT_FALSE(envoieRequeteReseau(FServeur.url(QString::fromUtf8(c.chemin)), PROGRAMME, true, erreur,
                                         TSimulateurErreurs(), resultat));
        EXPECT_TRUE(resultat.isEmpty());
        attendEchecReseau(erreur, "__envoieRequeteReseau");
        EXPECT_EQ(erreur.exception(), QString::fromUtf8(c.message));
    }
    // The redirect was not followed.
    EXPECT_FALSE(FServeur.requetes().contains("/ailleurs"));
}

TEST_F(ReseauTest, SimulationDeRequeteFaussee)
{
    FServeur.route("/v.inf", texte("majeure=1"));
    TSimulateurErreurs simulateur;
    simulateur.simulerErreurRequeteReseau = true;
    TErreur erreur;
    QString resultat;
    EXPECT_FALSE(envoieRequeteReseau(FServeur.url("/v.inf?a=1"), PROGRAMME, true, erreur, simulateur, resultat));
    attendEchecReseau(erreur, "__envoieRequeteReseau");
    ASSERT_EQ(FServeur.requetes().size(), 1);
    const QByteArray cible = FServeur.requetes().at(0);
    // "/v.inf" and "?a=1" make 10 characters together, so a longer target means that something was
    // inserted between them: the simulation spoils the path and leaves the query whole. The
    // request does go out, and the failure comes from the server's answer.
    EXPECT_TRUE(cible.startsWith("/v.inf") && cible.endsWith("?a=1") && cible.size() > 10) << cible.constData();
}

TEST_F(ReseauTest, ServeurMuetApresLesEntetes)
{
    ReponseHTTP muet = texte(QByteArray(100, 'x'));
    // The answer announces 5000 bytes, sends 100 and then keeps the connection open, so that only
    // the client's time-out can end the wait.
    muet.longueurForcee = 5000;
    muet.bloquerApres = true;
    FServeur.route("/muet", muet);
    TErreur erreur;
    QString resultat;
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_FALSE(envoieRequeteReseau(FServeur.url("/muet"), PROGRAMME, true, erreur, TSimulateurErreurs(), resultat));
    EXPECT_LT(chrono.elapsed(), 30000); // ended by the time-out, not by the server
    attendEchecReseau(erreur, "__envoieRequeteReseau");
    EXPECT_EQ(erreur.exception(), QStringLiteral("Le serveur n'a pas répondu à temps."));
    // The 100 bytes received are not handed over: a text is delivered whole or not at all.
    EXPECT_TRUE(resultat.isEmpty());
}

TEST_F(ReseauTest, ServeurQuiNeFaitPasLaPoigneeDeMain)
{
    int port = 0;
    // The system completes the TCP connection for a listening socket even if accept is not called,
    // so the client gets through and then waits for a TLS answer that does not come. The test owns
    // the descriptor and closes it after the request.
    const int ecoute = ServeurHTTPSLocal::ouvreEcoute(port); // never accepts
    TErreur erreur;
    QString resultat;
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_FALSE(envoieRequeteReseau(QStringLiteral("https://127.0.0.1:%1/v.inf").arg(port), PROGRAMME, true, erreur,
                                     TSimulateurErreurs(), resultat));
    EXPECT_LT(chrono.elapsed(), 30000); // ended by the time-out, not by the server
    ::close(ecoute);
    attendEchecReseau(erreur, "__envoieRequeteReseau");
    EXPECT_EQ(erreur.exception(), QStringLiteral("Le serveur n'a pas répondu à temps."));
}

// A port bound that nobody listens on: the refusal in French, curl's text in the trace only.
TEST_F(ReseauTest, ConnexionRefuseeEnFrancais)
{
    int port = 0;
    // The descriptor is kept until the request is over: closing it earlier would free the port,
    // and another program could start listening there.
    const int refuse = ServeurHTTPSLocal::reservePortRefuse(port);
    TErreur erreur;
    QString resultat;
    EXPECT_FALSE(envoieRequeteReseau(QStringLiteral("https://127.0.0.1:%1/v.inf").arg(port), PROGRAMME, true, erreur,
                                     TSimulateurErreurs(), resultat));
    ::close(refuse);
    attendEchecReseau(erreur, "__envoieRequeteReseau");
    EXPECT_EQ(erreur.exception(), QStringLiteral("Le serveur a refusé la connexion."));
}

TEST(Reseau, EchecsEnPhrasesFrancaises)
{
    // Most codes alone decide the sentence. CURLE_COULDNT_CONNECT also needs the system's errno to
    // tell a refusal from a missing network or a time-out, and with errno 0 it falls back to a
    // general sentence. CURLE_WRITE_ERROR shows the sentence for codes without one of their own.
    const struct
    {
        CURLcode code;
        long errno_;
        const char *phrase;
    } cas[] = {
        {CURLE_COULDNT_RESOLVE_HOST, 0, "Le serveur est introuvable\u00A0: vérifiez votre connexion à Internet."},
        {CURLE_COULDNT_RESOLVE_PROXY, 0, "Le serveur est introuvable\u00A0: vérifiez votre connexion à Internet."},
        {CURLE_COULDNT_CONNECT, EHOSTUNREACH, "Aucune connexion au réseau\u00A0: vérifiez votre connexion à Internet."},
        {CURLE_COULDNT_CONNECT, ETIMEDOUT, "Le serveur n'a pas répondu à temps."},
        {CURLE_COULDNT_CONNECT, ENETUNREACH, "Aucune connexion au réseau\u00A0: vérifiez votre connexion à Internet."},
        {CURLE_COULDNT_CONNECT, ECONNREFUSED, "Le serveur a refusé la connexion."},
        {CURLE_COULDNT_CONNECT, 0, "Impossible de se connecter au serveur."},
        {CURLE_OPERATION_TIMEDOUT, 0, "Le serveur n'a pas répondu à temps."},
        {CURLE_PEER_FAILED_VERIFICATION, 0, "La connexion sécurisée (TLS) avec le serveur a échoué."},
        {CURLE_SSL_CONNECT_ERROR, 0, "La connexion sécurisée (TLS) avec le serveur a échoué."},
        {CURLE_RECV_ERROR, 0, "La connexion avec le serveur a été interrompue."},
        {CURLE_SSL_CACERT_BADFILE, 0, "La connexion sécurisée (TLS) avec le serveur a échoué."},
        {CURLE_GOT_NOTHING, 0, "La connexion avec le serveur a été interrompue."},
        {CURLE_UNSUPPORTED_PROTOCOL, 0, "Cette adresse est refusée\u00A0: seules les adresses https sont permises."},
        {CURLE_WRITE_ERROR, 0, "La communication avec le serveur a échoué."},
    };
    for (const auto &c : cas)
        EXPECT_EQ(messageEchecReseau(static_cast<int>(c.code), c.errno_), QString::fromUtf8(c.phrase)) << c.code;
    // The test's detector knows curl's sentences for English.
    for (const char *anglais : {"Could not resolve host: www.horaxis.fr", "Failed to connect to 127.0.0.1 port 9",
                                "SSL certificate problem: unable to get local issuer certificate",
                                "Operation timed out after 1000 milliseconds with 0 bytes received"})
        EXPECT_NE(testsupport::premierePhraseAnglaise(QString::fromUtf8(anglais)), QString()) << anglais;
    // Every class of curl's failures: French, and nothing of curl's English text.
    for (int code = 1; code < CURL_LAST; ++code) {
        // The loop begins at 1 because 0 is curl's success code, and stops before CURL_LAST, which
        // comes after the last real one. With errno 0 each code has to find its sentence without
        // help from the system.
        const QString phrase = messageEchecReseau(code, 0);
        EXPECT_EQ(testsupport::premierePhraseAnglaise(phrase), QString()) << code;
        EXPECT_FALSE(phrase.contains(QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code))))) << code;
    }
}

TEST(Reseau, StatutsHTTPEnPhrasesFrancaises)
{
    // 429 is a 4xx status but is worded like the 5xx ones, since trying again later may work.
    // Other 4xx codes without a sentence of their own, such as 400, read as a refused request, and
    // what fits no group, such as 204 or 0, as an unexpected answer.
    const struct
    {
        long statut;
        const char *phrase;
    } cas[] = {
        {404, "Le fichier demandé est introuvable sur le serveur (code HTTP 404)."},
        {410, "Le fichier demandé est introuvable sur le serveur (code HTTP 410)."},
        {401, "Le serveur a refusé l'accès au fichier demandé (code HTTP 401)."},
        {403, "Le serveur a refusé l'accès au fichier demandé (code HTTP 403)."},
        {400, "Le serveur a refusé la demande (code HTTP 400)."},
        {429, "Le serveur est momentanément indisponible (code HTTP 429)\u00A0: réessayez plus tard."},
        {500, "Le serveur est momentanément indisponible (code HTTP 500)\u00A0: réessayez plus tard."},
        {503, "Le serveur est momentanément indisponible (code HTTP 503)\u00A0: réessayez plus tard."},
        {301, "Le serveur a renvoyé vers une autre adresse, ce qui est refusé (code HTTP 301)."},
        {204, "Le serveur a donné une réponse inattendue (code HTTP 204)."},
        {0, "Le serveur a donné une réponse inattendue (code HTTP 0)."},
    };
    for (const auto &c : cas)
        EXPECT_EQ(messageStatutHTTP(c.statut), QString::fromUtf8(c.phrase)) << c.statut;
}

TEST_F(ReseauTest, UneReponseLenteMaisContinueArrive)
{
    // Two seconds in all, never one second of silence: the read time-out is silence on
    // the line, not the length of the transfer.
    ReponseHTTP lente = texte(QByteArray(40, 'a'));
    // 40 bytes in pieces of 5 make 8 pieces, each with a pause of 250 ms.
    lente.tailleMorceau = 5;
    lente.pauseMs = 250;
    FServeur.route("/lente", lente);
    TErreur erreur;
    QString resultat;
    EXPECT_TRUE(envoieRequeteReseau(FServeur.url("/lente"), PROGRAMME, true, erreur, TSimulateurErreurs(), resultat))
        << qPrintable(erreur.exception());
    EXPECT_EQ(resultat, QString(40, u'a'));
}

TEST_F(ReseauTest, ReponseTropVolumineuseRefusee)
{
    // One byte over the limit, against exactly the limit for "/limite" below: the limit itself is
    // still accepted.
    ReponseHTTP annoncee = texte(QByteArray(TAILLE_MAX_TEXTE + 1, 'a'));
    ReponseHTTP nonAnnoncee = annoncee;
    // Without an announced length the excess cannot be seen from the headers, so the routine has
    // to count the bytes as they arrive.
    nonAnnoncee.longueurAnnoncee = false;
    FServeur.route("/annoncee", annoncee);
    FServeur.route("/nonannoncee", nonAnnoncee);
    FServeur.route("/limite", texte(QByteArray(TAILLE_MAX_TEXTE, 'a')));
    for (const char *chemin : {"/annoncee", "/nonannoncee"}) {
        SCOPED_TRACE(chemin);
        TErreur erreur;
        QString resultat;
        EXPECT_FALSE(envoieRequeteReseau(FServeur.url(QString::fromUtf8(chemin)), PROGRAMME, true, erreur,
                                         TSimulateurErreurs(), resultat));
        attendEchecReseau(erreur, "__envoieRequeteReseau");
        EXPECT_TRUE(erreur.exception().contains(QStringLiteral("plus de"))) << qPrintable(erreur.exception());
    }
    TErreur erreur;
    QString resultat;
    EXPECT_TRUE(envoieRequeteReseau(FServeur.url("/limite"), PROGRAMME, true, erreur, TSimulateurErreurs(), resultat));
    EXPECT_EQ(resultat.size(), TAILLE_MAX_TEXTE);
}

TEST(ReseauCertificats, CertificatsNonDignesDeConfianceRefuses)
{
    initialiseConfigurationLibrairie();
    fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
    // Two ways for a certificate to fail: signed by itself and not by the test authority, or
    // issued for another name than the one in the address.
    for (auto certificat : {ServeurHTTPSLocal::Certificat::ccAutoSigne, ServeurHTTPSLocal::Certificat::ccAutreNom}) {
        ServeurHTTPSLocal serveur(certificat);
        serveur.route("/v.inf", texte("majeure=1"));
        // The user's "configure TLS explicitly" setting never turns the checks off.
        for (const bool configurerSSL : {true, false}) {
            TErreur erreur;
            QString resultat;
            EXPECT_FALSE(envoieRequeteReseau(serveur.url("/v.inf"), PROGRAMME, configurerSSL, erreur,
                                             TSimulateurErreurs(), resultat));
            EXPECT_EQ(erreur.code(), TCodesErreur::tceTimeoutServeur);
            EXPECT_EQ(erreur.exception(), QStringLiteral("La connexion sécurisée (TLS) avec le serveur a échoué."));
            EXPECT_TRUE(resultat.isEmpty());
        }
        // The handshake comes before the HTTP request, so a refused certificate means that the
        // server sees no request at all.
        EXPECT_TRUE(serveur.requetes().isEmpty()) << "the request went out before the check";
    }
    // The system's store does not know the test authority either.
    fixeFichierAutoritesCertification(QString());
    // This server uses the default certificate, the one accepted in the ReseauTest cases. Only the
    // authority file has changed, so the refusal comes from that.
    ServeurHTTPSLocal serveur;
    serveur.route("/v.inf", texte("majeure=1"));
    TErreur erreur;
    QString resultat;
    EXPECT_FALSE(envoieRequeteReseau(serveur.url("/v.inf"), PROGRAMME, true, erreur, TSimulateurErreurs(), resultat));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceTimeoutServeur);
    EXPECT_TRUE(serveur.requetes().isEmpty());
}

TEST(ReseauCertificats, HttpEnClairRefuseSansConnexion)
{
    initialiseConfigurationLibrairie();
    TErreur erreur;
    QString resultat;
    EXPECT_FALSE(envoieRequeteReseau(QStringLiteral("http://127.0.0.1:9/v.inf"), PROGRAMME, true, erreur,
                                     TSimulateurErreurs(), resultat));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceTimeoutServeur);
    // The sentence is the one about the scheme, not one about a refused connection or a time-out:
    // the address is turned down before the port matters.
    EXPECT_EQ(erreur.exception(),
              QStringLiteral("Cette adresse est refusée\u00A0: seules les adresses https sont permises."));
}

// ---------------------------------------------------------------- downloading a file

TEST_F(ReseauTest, TelechargementAvecProgression)
{
    QByteArray contenu;
    // The alphabet repeats every 26 bytes and 16384 leaves a remainder of 4, so successive pieces
    // start on different letters. A piece lost, repeated or swapped would therefore change the
    // content.
    for (int i = 0; i < 100000; ++i)
        contenu.append(static_cast<char>('a' + i % 26));
    ReponseHTTP r = texte(contenu);
    r.tailleMorceau = 16384;
    r.pauseMs = 10;
    FServeur.route("/download/setup.exe", r);

    testsupport::DossierTemporaire dossier;
    // The callbacks record what they receive: the announced size at the start, the running total
    // during the transfer, and the number of times the end was signalled.
    QList<qint64> debuts, progression;
    int fins = 0;
    TEvenementsTelechargement evenements;
    evenements.OnWorkBegin = [&](qint64 aTaille) { debuts << aTaille; };
    evenements.OnWork = [&](qint64 aRecu) { progression << aRecu; };
    evenements.OnWorkEnd = [&] { ++fins; };
    TErreur erreur;
    EXPECT_TRUE(telechargeEtSauvegardeFichier(FServeur.url("/download/setup.exe"), PROGRAMME, dossier.racine(),
                                              QStringLiteral("setup.exe"), true, erreur, TSimulateurErreurs(),
                                              evenements))
        << qPrintable(erreur.exception());
    EXPECT_EQ(testsupport::lireOctets(dossier.chemin("setup.exe")), contenu);
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{"setup.exe"}); // no temporary file left
    EXPECT_EQ(debuts, QList<qint64>{100000});
    // The number of progress calls depends on how the data arrives, so only a minimum is asked
    // for. It must be an ASSERT, because last() needs a list that is not empty.
    ASSERT_GE(progression.size(), 2);
    // The values are totals received so far, not the size of each piece, hence the rising order
    // and the final 100000.
    EXPECT_TRUE(std::is_sorted(progression.begin(), progression.end()));
    EXPECT_EQ(progression.last(), 100000);
    EXPECT_EQ(fins, 1);
}

TEST_F(ReseauTest, UnTelechargementRateNeLaisseRienEtNeRemplaceRien)
{
    ReponseHTTP coupe = texte(QByteArray(50, 'n'));
    // 50 bytes out of 1000 and then silence: the transfer fails after part of the file has
    // arrived, the case where a partial file could be left behind.
    coupe.longueurForcee = 1000;
    coupe.bloquerApres = true;
    FServeur.route("/coupe", coupe);
    FServeur.route("/mauvais", texte("pas un calendrier"));

    testsupport::DossierTemporaire dossier;
    // The destination already exists, so the test can tell a file left alone from one that was
    // replaced or deleted.
    testsupport::ecrireOctets(dossier.chemin("f.bin"), "ancien");
    for (const char *chemin : {"/absent", "/coupe"}) {
        SCOPED_TRACE(chemin);
        TErreur erreur;
        EXPECT_FALSE(telechargeEtSauvegardeFichier(FServeur.url(QString::fromUtf8(chemin)), PROGRAMME, dossier.racine(),
                                                   QStringLiteral("f.bin"), true, erreur, TSimulateurErreurs()));
        attendEchecReseau(erreur, "__telechargeEtSauvegardeFichier");
    }
    // A file the caller's check refuses.
    TErreur erreur;
    // The last argument is a check run on the downloaded file before it takes its final name. An
    // empty string accepts the file; other text refuses it and becomes the error's detail. The
    // code then differs from that of a network failure, since the server did answer.
    EXPECT_FALSE(telechargeEtSauvegardeFichier(
        FServeur.url("/mauvais"), PROGRAMME, dossier.racine(), QStringLiteral("f.bin"), true, erreur,
        TSimulateurErreurs(), {}, TAILLE_MAX_FICHIER, [](const QString &aFichier) {
            return testsupport::lireOctets(aFichier) == "pas un calendrier" ? QStringLiteral("illisible") : QString();
        }));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceReponseReseauErronee);
    EXPECT_EQ(erreur.exception(), QStringLiteral("illisible"));

    EXPECT_EQ(testsupport::lireOctets(dossier.chemin("f.bin")), "ancien");
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{"f.bin"});
}

// The cancel flag stops a download that is still flowing (the silence time-out would
// never fire) within a second, from another thread, and leaves nothing in the folder.
TEST_F(ReseauTest, UnTelechargementAnnuleSArreteViteEtNeLaisseRien)
{
    ReponseHTTP lent = texte(QByteArray(4000, 'l'));
    lent.tailleMorceau = 100;
    lent.pauseMs = 200; // 8 seconds in all, never a second of silence
    FServeur.route("/lent", lent);
    testsupport::DossierTemporaire dossier;
    // Written by one thread and read by the other during the download, hence the atomic. The
    // events hold only its address, so it has to outlive the call.
    std::atomic_bool annulation = false;
    TEvenementsTelechargement evenements;
    evenements.annulation = &annulation;
    QElapsedTimer depuisAnnulation;
    std::thread annuleur([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The timer starts before the flag is raised. The atomic store makes it visible to the
        // main thread, which reads it once the flag has ended the download.
        depuisAnnulation.start();
        annulation = true;
    });
    TErreur erreur;
    const bool ok =
        telechargeEtSauvegardeFichier(FServeur.url("/lent"), PROGRAMME, dossier.racine(), QStringLiteral("f.bin"), true,
                                      erreur, TSimulateurErreurs(), evenements);
    const qint64 delai = depuisAnnulation.elapsed();
    // A thread that is still joinable when destroyed ends the whole program, so the join comes
    // before the checks.
    annuleur.join();
    EXPECT_FALSE(ok);
    // Far from the eight seconds the answer lasts, whatever the machine's load.
    EXPECT_LT(delai, 4000);
    attendEchecReseau(erreur, "__telechargeEtSauvegardeFichier");
    EXPECT_EQ(erreur.exception(), QString::fromUtf8(MESSAGE_TELECHARGEMENT_ANNULE));
    EXPECT_TRUE(fichiersDe(dossier.racine()).isEmpty());
}

TEST_F(ReseauTest, EchecsDEcriture)
{
    FServeur.route("/f.bin", texte("contenu"));
    testsupport::DossierTemporaire dossier;
    TSimulateurErreurs simulateur;
    // The server answers correctly here, so the error can come only from the simulated write
    // failure, and its code is not the network one.
    simulateur.simulerErreurEcritureFichierTelecharge = true;
    TErreur erreur;
    EXPECT_FALSE(telechargeEtSauvegardeFichier(FServeur.url("/f.bin"), PROGRAMME, dossier.racine(),
                                               QStringLiteral("f.bin"), true, erreur, simulateur));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceErreurEcritureFlux);
    EXPECT_EQ(erreur.createur(), createurAttendu("__telechargeEtSauvegardeFichier"));
    EXPECT_EQ(erreur.msg(),
              QStringLiteral("Erreur en sauvant le fichier \"f.bin\" dans le répertoire \"%1\"").arg(dossier.racine()));

    // A name that would lead out of the folder.
    for (const char *nom : {"../f.bin", "a/f.bin", "..", ""}) {
        TErreur e;
        // The download routine refuses such names outright and does not clean them: "../f.bin" is
        // an error, not "f.bin". Cleaning is left to telechargeNouvelleVersion, tested next.
        EXPECT_FALSE(telechargeEtSauvegardeFichier(FServeur.url("/f.bin"), PROGRAMME, dossier.racine(),
                                                   QString::fromUtf8(nom), true, e, TSimulateurErreurs()))
            << nom;
        EXPECT_EQ(e.code(), TCodesErreur::tceErreurEcritureFlux) << nom;
    }
    EXPECT_TRUE(fichiersDe(dossier.racine()).isEmpty());
}

TEST_F(ReseauTest, LeNomDeLInstallateurEstNettoyeEtRienNEstEcrase)
{
    FServeur.route("/setup.exe", texte("nouveau"));
    testsupport::DossierTemporaire dossier;
    testsupport::ecrireOctets(dossier.chemin("setup.exe"), "mien");
    TVersionINF version;
    // The name comes from the descriptor, so it is reduced to "setup.exe" first. That file exists,
    // so a number goes before the extension: "setup_1.exe", then "setup_2.exe" on the second call,
    // when the first is there too.
    version.fichier = QStringLiteral("../../setup.exe");
    version.url = FServeur.url("/setup.exe");
    TErreur erreur;
    QString chemin;
    EXPECT_TRUE(telechargeNouvelleVersion(version, PROGRAMME, dossier.racine(), true, erreur, TSimulateurErreurs(), {},
                                          &chemin));
    EXPECT_EQ(chemin, dossier.chemin("setup_1.exe"));
    EXPECT_EQ(testsupport::lireOctets(dossier.chemin("setup.exe")), "mien");
    EXPECT_EQ(testsupport::lireOctets(chemin), "nouveau");
    EXPECT_TRUE(telechargeNouvelleVersion(version, PROGRAMME, dossier.racine(), true, erreur, TSimulateurErreurs(), {},
                                          &chemin));
    EXPECT_EQ(chemin, dossier.chemin("setup_2.exe"));

    // Nothing is left of ".." after cleaning, so there is no name to save under. The code blames
    // the server's answer and not the writing, because the name came from the descriptor.
    version.fichier = QStringLiteral("..");
    EXPECT_FALSE(telechargeNouvelleVersion(version, PROGRAMME, dossier.racine(), true, erreur, TSimulateurErreurs()));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceReponseReseauErronee);
}

// ---------------------------------------------------------------- new version check

TEST_F(ReseauTest, VerificationDeNouvelleVersion)
{
    // The addresses are put in when the test runs, because they depend on the local server.
    const QByteArray descripteur = "# Horaxis\nmajeure=2\nmineure=1\npatch=0\nfichier=setup_patch.exe\nurl=" +
                                   FServeur.url("/download/setup_patch.exe").toUtf8() +
                                   "\nreleasenotes=" + FServeur.url("/notes.txt").toUtf8() + "\n";
    FServeur.route("/v.inf", texte(descripteur));
    // Mixed line ends on purpose. Each line of the notes must come back ending in CRLF, the last
    // one included, and a CRLF already present must not be doubled.
    FServeur.route("/notes.txt", texte("Nouveautés\u00A0:\n- un\r\n- deux\n"));

    TVersionINF version;
    TErreur erreur;
    // 2.1.0 against the current 2.0.9: the minor number makes it newer although its patch number
    // is lower.
    EXPECT_TRUE(verifieNouvelleVersionDisponible(FServeur.url("/v.inf"), PROGRAMME, true, 2, 0, 9, version, erreur,
                                                 TSimulateurErreurs()));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceAucuneErreur);
    EXPECT_EQ(std::tie(version.majeure, version.mineure, version.patch), std::make_tuple(2, 1, 0));
    EXPECT_EQ(version.fichier, QStringLiteral("setup_patch.exe"));
    EXPECT_EQ(version.url, FServeur.url("/download/setup_patch.exe"));
    EXPECT_EQ(version.releaseNotes, QStringLiteral("Nouveautés\u00A0:\r\n- un\r\n- deux\r\n"));

    // The same version: no new version, no error, the notes are not asked for.
    const auto avant = FServeur.requetes().size();
    TVersionINF memeVersion;
    TErreur aucune;
    // False covers both "nothing new" and "failed", so a caller has to look at the error code to
    // tell them apart.
    EXPECT_FALSE(verifieNouvelleVersionDisponible(FServeur.url("/v.inf"), PROGRAMME, true, 2, 1, 0, memeVersion, aucune,
                                                  TSimulateurErreurs()));
    EXPECT_EQ(aucune.code(), TCodesErreur::tceAucuneErreur);
    // One request more, for the descriptor alone.
    EXPECT_EQ(FServeur.requetes().size(), avant + 1);
}

TEST_F(ReseauTest, DescripteurIllisibleOuNotesVidesSontDesErreurs)
{
    // Three answers that arrive with status 200 but cannot be used: a page that is no descriptor,
    // a blank text, and a good descriptor whose notes are blank. In the third, 9.0.0 is newer than
    // 1.0.0, and the check still fails because the notes are part of the result.
    FServeur.route("/illisible.inf", texte("<html>maintenance</html>"));
    FServeur.route("/vide.inf", texte("  \n "));
    FServeur.route("/sansnotes.inf", texte("majeure=9\nmineure=0\npatch=0\nfichier=s.exe\nurl=https://127.0.0.1/s\n"
                                           "releasenotes=" +
                                           FServeur.url("/notesvides.txt").toUtf8() + "\n"));
    FServeur.route("/notesvides.txt", texte(" \r\n"));
    for (const char *chemin : {"/illisible.inf", "/vide.inf", "/sansnotes.inf"}) {
        SCOPED_TRACE(chemin);
        TVersionINF version;
        TErreur erreur;
        EXPECT_FALSE(verifieNouvelleVersionDisponible(FServeur.url(QString::fromUtf8(chemin)), PROGRAMME, true, 1, 0, 0,
                                                      version, erreur, TSimulateurErreurs()));
        EXPECT_EQ(erreur.code(), TCodesErreur::tceReponseReseauErronee);
        EXPECT_EQ(erreur.createur(), createurAttendu("__verifieNouvelleVersionDisponible"));
        EXPECT_FALSE(erreur.msg().isEmpty());
    }
    // A server that does not answer is its own error, not "no new version".
    TVersionINF version;
    TErreur erreur;
    EXPECT_FALSE(verifieNouvelleVersionDisponible(FServeur.url("/absent.inf"), PROGRAMME, true, 1, 0, 0, version,
                                                  erreur, TSimulateurErreurs()));
    // The creator is the fetching routine, not the version check: a network error is passed on as
    // it was recorded, while errors about the content carry the check's own name.
    attendEchecReseau(erreur, "__envoieRequeteReseau");
}
