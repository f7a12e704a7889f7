#pragma once
// An HTTPS server on 127.0.0.1 for the network tests: certificates made at start (an
// authority and a server certificate it signs; a self-signed one; one for another
// host name), a port chosen by the system, canned answers per path, and every request
// target recorded. One thread serves one connection at a time; stopping is bounded.
//
// The client is told to trust the test authority alone (fichierCA()); nothing leaves
// the loopback interface.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace https_detail {

inline void verifie(bool aCondition, const char *aQuoi)
{
    if (!aCondition)
        throw std::runtime_error(std::string("serveur HTTPS de test : ") + aQuoi);
}

inline void ajouteExtension(X509 *aCertificat, X509 *aEmetteur, int aNid, const char *aValeur)
{
    X509V3_CTX contexte;
    X509V3_set_ctx_nodb(&contexte);
    X509V3_set_ctx(&contexte, aEmetteur, aCertificat, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &contexte, aNid, aValeur);
    verifie(extension != nullptr, "extension");
    X509_add_ext(aCertificat, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for aCle, signed by aCleEmetteur (self-signed when aEmetteur is null).
inline X509 *creeCertificat(EVP_PKEY *aCle, const char *aNom, X509 *aEmetteur, EVP_PKEY *aCleEmetteur, bool aAutorite,
                            const char *aNomsAlternatifs, long aSerie)
{
    X509 *x = X509_new();
    verifie(x != nullptr, "X509_new");
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), aSerie);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 30L * 24 * 3600);
    X509_set_pubkey(x, aCle);
    X509_NAME *nom = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(aNom), -1, -1, 0);
    X509 *emetteur = aEmetteur ? aEmetteur : x;
    X509_set_issuer_name(x, X509_get_subject_name(emetteur));
    ajouteExtension(x, emetteur, NID_subject_key_identifier, "hash");
    if (aAutorite) {
        ajouteExtension(x, emetteur, NID_basic_constraints, "critical,CA:TRUE");
        ajouteExtension(x, emetteur, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ajouteExtension(x, emetteur, NID_basic_constraints, "critical,CA:FALSE");
        ajouteExtension(x, emetteur, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        ajouteExtension(x, emetteur, NID_ext_key_usage, "serverAuth");
        ajouteExtension(x, emetteur, NID_subject_alt_name, aNomsAlternatifs);
        if (aEmetteur)
            ajouteExtension(x, emetteur, NID_authority_key_identifier, "keyid:always");
    }
    verifie(X509_sign(x, aCleEmetteur ? aCleEmetteur : aCle, EVP_sha256()) > 0, "X509_sign");
    return x;
}

// The certificates of one test program, made once.
struct Certificats
{
    QTemporaryDir dossier;
    QString fichierCA;
    EVP_PKEY *cleCA = nullptr;
    X509 *ca = nullptr;
    EVP_PKEY *cleServeur = nullptr;
    X509 *serveur = nullptr;   // signed by the authority, for 127.0.0.1
    X509 *autoSigne = nullptr; // for 127.0.0.1, signed by nobody trusted
    X509 *autreNom = nullptr;  // signed by the authority, for another host name

    Certificats()
    {
        verifie(dossier.isValid(), "dossier");
        cleCA = EVP_EC_gen("P-256");
        cleServeur = EVP_EC_gen("P-256");
        verifie(cleCA && cleServeur, "clés");
        ca = creeCertificat(cleCA, "Autorite de test Horaxis", nullptr, nullptr, true, nullptr, 1);
        serveur = creeCertificat(cleServeur, "127.0.0.1", ca, cleCA, false, "IP:127.0.0.1", 2);
        autoSigne = creeCertificat(cleServeur, "127.0.0.1", nullptr, nullptr, false, "IP:127.0.0.1", 3);
        autreNom = creeCertificat(cleServeur, "autre.invalid", ca, cleCA, false, "DNS:autre.invalid", 4);
        fichierCA = QDir(dossier.path()).filePath(QStringLiteral("ca.pem"));
        BIO *bio = BIO_new_file(fichierCA.toLocal8Bit().constData(), "w");
        verifie(bio != nullptr, "fichier CA");
        PEM_write_bio_X509(bio, ca);
        BIO_free(bio);
    }

    ~Certificats()
    {
        X509_free(autreNom);
        X509_free(autoSigne);
        X509_free(serveur);
        X509_free(ca);
        EVP_PKEY_free(cleServeur);
        EVP_PKEY_free(cleCA);
    }

    static Certificats &instance()
    {
        static Certificats certificats;
        return certificats;
    }
};

} // namespace https_detail

// One canned answer.
struct ReponseHTTP
{
    int statut = 200;
    QByteArray corps;
    QList<QByteArray> entetes;    // extra header lines, without CRLF
    bool longueurAnnoncee = true; // a Content-Length header; otherwise the close ends the body
    qint64 longueurForcee = -1;   // a Content-Length other than the body's
    int tailleMorceau = 0;        // > 0: the body goes in blocks of that size...
    int pauseMs = 0;              // ...with this pause between blocks
    bool bloquerApres = false;    // after the body sent so far, silence until the client leaves
};

class ServeurHTTPSLocal
{
public:
    enum class Certificat { ccSigneParCA, ccAutoSigne, ccAutreNom };

    explicit ServeurHTTPSLocal(Certificat aCertificat = Certificat::ccSigneParCA)
    {
        // A client that leaves mid-answer must not kill the test with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        auto &c = https_detail::Certificats::instance();
        FContexte = SSL_CTX_new(TLS_server_method());
        https_detail::verifie(FContexte != nullptr, "SSL_CTX_new");
        SSL_CTX_set_min_proto_version(FContexte, TLS1_2_VERSION);
        X509 *certificat = aCertificat == Certificat::ccSigneParCA  ? c.serveur
                           : aCertificat == Certificat::ccAutoSigne ? c.autoSigne
                                                                    : c.autreNom;
        https_detail::verifie(SSL_CTX_use_certificate(FContexte, certificat) == 1, "certificat");
        https_detail::verifie(SSL_CTX_use_PrivateKey(FContexte, c.cleServeur) == 1, "clé");

        FEcoute = ouvreEcoute(FPort);
        FFil = std::thread([this] { sert(); });
    }

    ~ServeurHTTPSLocal()
    {
        FArret = true;
        if (FFil.joinable())
            FFil.join();
        ::close(FEcoute);
        SSL_CTX_free(FContexte);
    }
    ServeurHTTPSLocal(const ServeurHTTPSLocal &) = delete;
    ServeurHTTPSLocal &operator=(const ServeurHTTPSLocal &) = delete;

    // The trusted authority's file (PEM), to hand to the client.
    static QString fichierCA() { return https_detail::Certificats::instance().fichierCA; }

    int port() const { return FPort; }
    QString racine() const { return QStringLiteral("https://127.0.0.1:%1").arg(FPort); }
    QString url(const QString &aChemin) const { return racine() + aChemin; }

    // The answer to a path (query left out); unknown paths get 404.
    void route(const QByteArray &aChemin, ReponseHTTP aReponse)
    {
        const std::lock_guard verrou(FMutex);
        FRoutes.insert(aChemin, std::move(aReponse));
    }

    // Every request target received ("/path?query"), in order.
    QList<QByteArray> requetes() const
    {
        const std::lock_guard verrou(FMutex);
        return FRequetes;
    }

    // A listening socket that never accepts: the TLS handshake gets no answer.
    static int ouvreEcoute(int &aPort)
    {
        const int fd = reservePortRefuse(aPort);
        https_detail::verifie(::listen(fd, 16) == 0, "listen");
        return fd;
    }

    // A loopback port bound and never listened on: a connection to it is refused, and while the
    // socket returned stays open no other socket (a server of a test beside, an outgoing
    // connection) is given that port. No SO_REUSEADDR, so that no bind shares it.
    static int reservePortRefuse(int &aPort)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        https_detail::verifie(fd >= 0, "socket");
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adresse.sin_port = 0; // the system picks a free port
        https_detail::verifie(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0, "bind");
        socklen_t taille = sizeof adresse;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&adresse), &taille);
        aPort = ntohs(adresse.sin_port);
        return fd;
    }

private:
    static constexpr int ATTENTE_MAX_MS = 10000;

    void sert()
    {
        while (!FArret) {
            pollfd p{FEcoute, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            timeval delai{5, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
            ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
            SSL *ssl = SSL_new(FContexte);
            SSL_set_fd(ssl, client);
            if (SSL_accept(ssl) == 1)
                repond(ssl);
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ::close(client);
            ERR_clear_error();
        }
    }

    void repond(SSL *aSsl)
    {
        QByteArray requete;
        char tampon[4096];
        while (!requete.contains("\r\n\r\n") && requete.size() < 65536) {
            const int n = SSL_read(aSsl, tampon, sizeof tampon);
            if (n <= 0)
                return;
            requete.append(tampon, n);
        }
        const QByteArray ligne = requete.left(requete.indexOf("\r\n"));
        const QList<QByteArray> parties = ligne.split(' ');
        if (parties.size() < 3)
            return;
        const QByteArray cible = parties.at(1);
        ReponseHTTP reponse;
        {
            const std::lock_guard verrou(FMutex);
            FRequetes.append(cible);
            const QByteArray chemin = cible.left(cible.indexOf('?') >= 0 ? cible.indexOf('?') : cible.size());
            if (FRoutes.contains(chemin))
                reponse = FRoutes.value(chemin);
            else {
                reponse.statut = 404;
                reponse.corps = "introuvable";
            }
        }
        QByteArray entete = "HTTP/1.1 " + QByteArray::number(reponse.statut) + " Test\r\n";
        if (reponse.longueurAnnoncee)
            entete += "Content-Length: " +
                      QByteArray::number(reponse.longueurForcee >= 0 ? reponse.longueurForcee : reponse.corps.size()) +
                      "\r\n";
        for (const QByteArray &e : reponse.entetes)
            entete += e + "\r\n";
        entete += "Connection: close\r\n\r\n";
        if (!ecrit(aSsl, entete))
            return;
        const qsizetype morceau = reponse.tailleMorceau > 0 ? reponse.tailleMorceau : reponse.corps.size();
        for (qsizetype debut = 0; debut < reponse.corps.size(); debut += morceau) {
            if (debut > 0 && !attend(reponse.pauseMs))
                return;
            if (!ecrit(aSsl, reponse.corps.mid(debut, morceau)))
                return;
        }
        if (reponse.bloquerApres) {
            // Silence until the client gives up (anything readable: it closed or said
            // goodbye) or the server stops.
            const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATTENTE_MAX_MS);
            while (!FArret && std::chrono::steady_clock::now() < fin) {
                pollfd p{SSL_get_fd(aSsl), POLLIN, 0};
                if (::poll(&p, 1, 20) > 0)
                    break;
            }
        }
    }

    bool attend(int aMs)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
        while (!FArret && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !FArret;
    }

    static bool ecrit(SSL *aSsl, const QByteArray &aOctets)
    {
        qsizetype envoye = 0;
        while (envoye < aOctets.size()) {
            const int n = SSL_write(aSsl, aOctets.constData() + envoye, static_cast<int>(aOctets.size() - envoye));
            if (n <= 0)
                return false;
            envoye += n;
        }
        return true;
    }

    SSL_CTX *FContexte = nullptr;
    int FEcoute = -1;
    int FPort = 0;
    std::atomic<bool> FArret{false};
    mutable std::mutex FMutex;
    QMap<QByteArray, ReponseHTTP> FRoutes;
    QList<QByteArray> FRequetes;
    std::thread FFil;
};

} // namespace testsupport
