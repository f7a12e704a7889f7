// The update check asked from the menu, against a loopback server that fails in each way a
// counsellor meets: what the box says is French from end to end, curl's English text stays in
// the trace. Then the download of an offered package and the box that ends it.
#include "src/application/MiseAJourProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ServeurHTTPSLocal.h"
#include "tests/support/TestSupport.h"

#include "zk/src/RoutinesInternet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace thrx;
using testsupport::ReponseHTTP;
using testsupport::ServeurHTTPSLocal;

namespace {

// The text of the box that ends a check from the menu against aRacine; empty when the check
// ended otherwise (an error box, an offer).
QString texteDeLaBoite(const QString &aRacine)
{
    fixeRacineServiceWeb(aRacine);
    TParametresApplicationDemarrage p;
    QWidget fenetre;
    TMiseAJourProgramme maj(&fenetre, &p, nullptr);
    maj.boiteModaleOuverte = [] { return false; };
    QStringList informations;
    maj.afficheInformation = [&](const QString &aTexte) { informations << aTexte; };
    maj.afficheErreur = [&](const zk::TErreur &aErreur) { ADD_FAILURE() << qPrintable(aErreur.exception()); };
    maj.demandeTelechargement = [](const zk::TVersionINF &, bool &) {
        ADD_FAILURE() << "offre inattendue";
        return false;
    };
    EXPECT_TRUE(maj.verifierDepuisMenu());
    EXPECT_TRUE(QTest::qWaitFor([&maj] { return !maj.verificationEnCours(); }, 60000));
    fixeRacineServiceWeb(QString());
    return informations.size() == 1 ? informations.front() : QString();
}

// Whether a server, even one that reuses addresses, could listen on aPort now.
bool serveurPeutPrendre(int aPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int oui = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(static_cast<quint16>(aPort));
    const bool pris = ::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0 && ::listen(fd, 1) == 0;
    ::close(fd);
    return pris;
}

} // namespace

TEST(MiseAJourProgramme, ChaqueEchecDuServiceEnFrancais)
{
    testsupport::initialiseApparenceProgramme();
    ServeurHTTPSLocal serveur;
    ServeurHTTPSLocal enPanne;
    // A certificate that no trusted authority signed: refused at once, without reading the system's
    // whole store of authorities, which a loaded machine may take longer than the client waits.
    ServeurHTTPSLocal inconnu(ServeurHTTPSLocal::Certificat::ccAutoSigne);
    ReponseHTTP panne;
    panne.statut = 503;
    panne.corps = "panne";
    enPanne.route("/download/version.release.inf", panne);
    int port = 0;
    const int refuse = ServeurHTTPSLocal::reservePortRefuse(port);
    ASSERT_FALSE(serveurPeutPrendre(port)) << "a server of a test beside could take the port";
    const QString personne = QStringLiteral("https://127.0.0.1:%1").arg(port);

    const QString tete = QString::fromUtf8("Impossible de joindre le service de mise à jour.\n\n");
    const struct
    {
        const char *nom;
        QString racine;
        QString autorites; // the trusted authorities
        const char *phrase;
    } cas[] = {
        {"fichier absent", serveur.racine(), ServeurHTTPSLocal::fichierCA(),
         "Le fichier demandé est introuvable sur le serveur (code HTTP 404)."},
        {"serveur en panne", enPanne.racine(), ServeurHTTPSLocal::fichierCA(),
         "Le serveur est momentanément indisponible (code HTTP 503)\u00A0: réessayez plus tard."},
        {"connexion refusée", personne, ServeurHTTPSLocal::fichierCA(), "Le serveur a refusé la connexion."},
        {"certificat inconnu", inconnu.racine(), ServeurHTTPSLocal::fichierCA(),
         "La connexion sécurisée (TLS) avec le serveur a échoué."},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        zk::fixeFichierAutoritesCertification(c.autorites);
        const QString texte = texteDeLaBoite(c.racine);
        EXPECT_EQ(texte, tete + QString::fromUtf8(c.phrase));
        EXPECT_EQ(testsupport::premierePhraseAnglaise(texte), QString()) << qPrintable(texte);
        EXPECT_FALSE(texte.contains(QStringLiteral("curl"))) << qPrintable(texte);
    }
    zk::fixeFichierAutoritesCertification(QString());
    ::close(refuse);
}

// A failure without a sentence of its own: the likeliest cause.
TEST(MiseAJourProgramme, EchecSansPhraseLaCauseProbable)
{
    zk::TErreur erreur;
    erreur.fixe(zk::TCodesErreur::tceTimeoutServeur, QStringLiteral("__envoieRequeteReseau"),
                QString::fromUtf8(zk::MESSAGE_SERVEUR_MUET), QString());
    EXPECT_EQ(TMiseAJourProgramme::messageServiceInjoignable(erreur),
              QString::fromUtf8("Impossible de joindre le service de mise à jour.\n\nVérifiez votre connexion à "
                                "Internet."));
}

// The package that the service offers on Linux, from the offer to the box that ends the
// download: the file in the Downloads folder, its published hash checked, never run, and the box
// says it is a package to install and how.
TEST(MiseAJourProgramme, PaquetDebianTelechargeEtSonInstallationDite)
{
    testsupport::initialiseApparenceProgramme();
    const QByteArray paquet = QByteArray("!<arch>\ndebian-binary   ").repeated(64);
    const QString nom = QStringLiteral("horaxis_1.1.0-1_amd64.deb");
    ServeurHTTPSLocal serveur;
    ReponseHTTP reponse;
    reponse.corps = paquet;
    serveur.route("/download/" + nom.toLatin1(), reponse);
    zk::fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
    fixeRacineServiceWeb(serveur.racine());
    testsupport::DossierTemporaire dossier;
    const QString telechargements = dossier.chemin(QStringLiteral("Téléchargements"));
    ASSERT_TRUE(QDir().mkpath(telechargements));

    zk::TVersionINF version;
    version.majeure = 1;
    version.mineure = 1;
    version.fichier = nom;
    version.url = serveur.url(QStringLiteral("/download/") + nom);
    version.sha256 = QString::fromLatin1(QCryptographicHash::hash(paquet, QCryptographicHash::Sha256).toHex());

    TParametresApplicationDemarrage p;
    QWidget fenetre;
    TMiseAJourProgramme maj(&fenetre, &p, nullptr);
    maj.boiteModaleOuverte = [] { return false; };
    maj.repertoireTelechargement = [&] { return telechargements; };
    maj.demandeTelechargement = [](const zk::TVersionINF &, bool &) { return true; };
    QStringList boites;
    maj.demandeOuvrirDossier = [&](const QString &aTexte) {
        boites << aTexte;
        return false;
    };
    maj.proposerTelechargementNouvelleVersion(version);
    fixeRacineServiceWeb(QString());
    zk::fixeFichierAutoritesCertification(QString());

    const QString chemin = QDir(telechargements).filePath(nom);
    EXPECT_EQ(QDir(telechargements).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{nom});
    EXPECT_EQ(testsupport::lireOctets(chemin), paquet);
    EXPECT_FALSE(QFileInfo(chemin).isExecutable());
    ASSERT_EQ(boites.size(), 1);
    EXPECT_EQ(boites.front(),
              QString::fromUtf8("Téléchargement terminé avec succès.\n\nLe fichier \"%1\" a été enregistré dans le "
                                "dossier \"%2\". Il n'est pas lancé automatiquement.\n\nC'est un paquet à installer, "
                                "avec le mot de passe d'un administrateur de l'ordinateur\u00A0: ouvrez-le pour que "
                                "l'installateur de logiciels du bureau l'installe, ou tapez dans un terminal\u00A0:\n\n"
                                "cd '%2'\nsudo apt install ./%1\n\nOuvrir ce dossier\u00A0?")
                  .arg(nom, telechargements));
}
