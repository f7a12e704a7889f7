// The update check: which offered versions may be downloaded, the checked download
// against a local HTTPS server, the rules of the check object (once per run, never
// with a modal box open, the in-progress flag), and what the box after the download says.
#include "src/classes/VerificationNouvelleVersion.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "tests/support/ServeurHTTPSLocal.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Configuration.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <random>

using namespace thrx;
using testsupport::ReponseHTTP;
using testsupport::ServeurHTTPSLocal;

namespace {

// Hidden entries are listed too, so a partial file left under a dotted name would make the
// emptiness checks fail.
QStringList contenuDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Gives each test its own HTTPS server, temporary folder and download folder. The service root and
// the authorities file are set through free functions, not held by the fixture, so SetUp points
// them at the local server and TearDown has to put them back.
class VersionProposee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zk::initialiseConfigurationLibrairie();
        // The client has to accept the local server's certificate, otherwise every download would
        // fail for a reason the tests do not look at.
        zk::fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
        // Addresses are also judged against this root: the tests expect another host or another
        // port to be refused.
        fixeRacineServiceWeb(FServeur.racine());
        ReponseHTTP reponse;
        reponse.corps = INSTALLATEUR;
        FServeur.route("/download/Horaxis-1.1.0.deb", reponse);
        // Created beforehand, so an empty listing means that nothing was written, not that the
        // folder is missing.
        QDir().mkpath(FTelechargements);
    }
    void TearDown() override
    {
        // Without this, later tests would still be directed at a server that is destroyed with the
        // fixture.
        fixeRacineServiceWeb(QString());
        zk::fixeFichierAutoritesCertification(QString());
    }

    // Builds an offered version 1.1. Without aEmpreinte the offer carries no hash, which is
    // allowed.
    zk::TVersionINF version(const QString &aFichier, const QString &aURL, const QString &aEmpreinte = QString()) const
    {
        zk::TVersionINF v;
        v.majeure = 1;
        v.mineure = 1;
        v.fichier = aFichier;
        v.url = aURL;
        v.sha256 = aEmpreinte;
        return v;
    }
    // Downloads into FTelechargements with the fixture's fixed settings. When aChemin is given, it
    // receives the full path of the saved file.
    bool telecharge(const zk::TVersionINF &aVersion, zk::TErreur &aErreur, QString *aChemin = nullptr)
    {
        return telechargeVersionProposee(aVersion, QStringLiteral("Horaxis"), FTelechargements, true, aErreur,
                                         zk::TSimulateurErreurs(), {}, aChemin);
    }

    // 22 bytes repeated 100 times, so 2200 bytes. Members are initialised in the order of their
    // declaration: this one must stay above EMPREINTE, which hashes it, and FDossier above
    // FTelechargements.
    const QByteArray INSTALLATEUR = QByteArray("paquet d'installation ").repeated(100);
    const QString EMPREINTE =
        QString::fromLatin1(QCryptographicHash::hash(INSTALLATEUR, QCryptographicHash::Sha256).toHex());
    ServeurHTTPSLocal FServeur;
    testsupport::DossierTemporaire FDossier;
    const QString FTelechargements = FDossier.chemin(QStringLiteral("Telechargements"));
};

} // namespace

// Only the check of the offer runs here, with no download. The refused rows start from a valid
// offer and spoil its file name, its address or its hash, so a refusal points to the rule
// concerned.
TEST_F(VersionProposee, RefusDesNomsAdressesEtEmpreintesDouteux)
{
    const QString bon = FServeur.url(QStringLiteral("/download/Horaxis-1.1.0.deb"));
    // Same host, port and path as the valid address: only the scheme differs.
    const QString http = QStringLiteral("http://127.0.0.1:%1/download/Horaxis-1.1.0.deb").arg(FServeur.port());
    // Right host and scheme, but one port further than the service root.
    const QString autrePort = QStringLiteral("https://127.0.0.1:%1/download/x.deb").arg(FServeur.port() + 1);
    const struct
    {
        const char *quoi;
        zk::TVersionINF v;
        // A missing hash is accepted while a malformed one such as "zz" is refused: the hash is
        // optional, but when present it must have the right form.
        bool accepte;
    } cas[] = {
        {"bon", version(QStringLiteral("Horaxis-1.1.0.deb"), bon, EMPREINTE), true},
        {"sans empreinte", version(QStringLiteral("Horaxis-1.1.0.deb"), bon), true},
        {"../", version(QStringLiteral("../Horaxis-1.1.0.deb"), bon), false},
        {"dossier", version(QStringLiteral("sous/Horaxis.deb"), bon), false},
        {"antislash", version(QStringLiteral("..\\Horaxis.deb"), bon), false},
        {"caché", version(QStringLiteral(".bashrc"), bon), false},
        {"vide", version(QString(), bon), false},
        {"http", version(QStringLiteral("Horaxis-1.1.0.deb"), http), false},
        {"autre hôte", version(QStringLiteral("Horaxis-1.1.0.deb"), QStringLiteral("https://ailleurs.example/x.deb")),
         false},
        {"autre port", version(QStringLiteral("Horaxis-1.1.0.deb"), autrePort), false},
        {"utilisateur",
         version(QStringLiteral("Horaxis-1.1.0.deb"), QStringLiteral("https://a@127.0.0.1:%1/x").arg(FServeur.port())),
         false},
        {"empreinte mal formée", version(QStringLiteral("Horaxis-1.1.0.deb"), bon, QStringLiteral("zz")), false},
    };
    // controleVersionProposee returns the reason for the refusal; an empty text means the offer is
    // accepted.
    for (const auto &c : cas)
        EXPECT_EQ(controleVersionProposee(c.v).isEmpty(), c.accepte) << c.quoi;
}

// Three offers must fail and leave nothing on the disk, then the valid one must succeed in the
// same folder.
TEST_F(VersionProposee, TelechargementVerifieDansLeSeulDossierDesTelechargements)
{
    const QString bon = FServeur.url(QStringLiteral("/download/Horaxis-1.1.0.deb"));
    const QString http = QStringLiteral("http://127.0.0.1:%1/download/Horaxis-1.1.0.deb").arg(FServeur.port());
    // 64 hexadecimal digits, so the form is right and the offer passes the first check. It is
    // refused only once the file has been received and its hash compared.
    const QString fausse = QString(64, u'0');
    for (const zk::TVersionINF &v : {version(QStringLiteral("../Horaxis-1.1.0.deb"), bon, EMPREINTE),
                                     version(QStringLiteral("Horaxis-1.1.0.deb"), http, EMPREINTE),
                                     version(QStringLiteral("Horaxis-1.1.0.deb"), bon, fausse)}) {
        zk::TErreur erreur;
        EXPECT_FALSE(telecharge(v, erreur)) << v.fichier.toStdString() << ' ' << v.url.toStdString();
        EXPECT_TRUE(erreur.estErreur());
        EXPECT_TRUE(contenuDe(FTelechargements).isEmpty());
        // The parent folder is checked too, because that is where a name starting with "../" would
        // have put the file.
        EXPECT_EQ(contenuDe(FDossier.racine()), QStringList{QStringLiteral("Telechargements")});
    }
    // Only the wrong hash reached the server: the others were refused before any request.
    EXPECT_EQ(FServeur.requetes().size(), 1);

    zk::TErreur erreur;
    QString chemin;
    ASSERT_TRUE(telecharge(version(QStringLiteral("Horaxis-1.1.0.deb"), bon, EMPREINTE), erreur, &chemin))
        << qPrintable(zk::TErreurAssistant::renvoieDescriptionComplete(erreur));
    EXPECT_EQ(chemin, QDir(FTelechargements).filePath(QStringLiteral("Horaxis-1.1.0.deb")));
    // The content is compared byte for byte, then hashed again from the disk, so the file itself
    // is checked and not just the result of the call.
    EXPECT_EQ(testsupport::lireOctets(chemin), INSTALLATEUR);
    EXPECT_EQ(empreinteSHA256Fichier(chemin), EMPREINTE);
    // Never started: the file is not even executable.
    EXPECT_FALSE(QFileInfo(chemin).isExecutable());
}

// ---------------------------------------------------------------------- the check object

namespace {

// What the end-of-check signal reported. nombre adds up over the checks; the other fields describe
// the last signal received.
struct Fin
{
    int nombre = 0;
    bool nouvelle = false;
    bool silencieuse = false;
    bool enCoursPendantLaFin = false;
};

// Processes events while waiting, so that work queued for this thread can run; a plain sleep would
// hold it up. aNombre is the total since aFin was created, not the number still to come. After 60
// seconds it returns without failing, so the caller has to check the count.
void attendFin(const Fin &aFin, int aNombre)
{
    QElapsedTimer chrono;
    chrono.start();
    while (aFin.nombre < aNombre && chrono.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// Follows one object through a silent check, a forced one refused while the first is running, a
// second silent one refused, then a forced one accepted.
TEST(VerificateurNouvelleVersion, UneSeuleVerificationSilencieuseParExecution)
{
    TVerificateurNouvelleVersion v;
    int requetes = 0;
    // Stands in for the network request: it counts the calls and offers major version 2, which the
    // test expects to be reported as new.
    v.setRequete([&requetes](const QString &, zk::TVersionINF &aVersion, zk::TErreur &) {
        ++requetes;
        aVersion.majeure = 2;
        return true;
    });
    Fin fin;
    QObject::connect(&v, &TVerificateurNouvelleVersion::verificationTerminee,
                     [&](bool aNouvelle, const zk::TVersionINF &, const zk::TErreur &, bool aSilencieuse) {
                         ++fin.nombre;
                         fin.nouvelle = aNouvelle;
                         fin.silencieuse = aSilencieuse;
                         // Read inside the handler: the in-progress flag must still be up while
                         // the receivers of the signal run, and drop only afterwards.
                         fin.enCoursPendantLaFin = v.verificationEnCours();
                     });
    TActionsCollector journal;
    // The check is measured as a difference, so the test does not depend on the collector starting
    // empty.
    const int avant = journal.effectif();
    // The two booleans are the setting that allows the check and whether a modal box is open.
    ASSERT_TRUE(v.verifier(0, TVerificationForcee::non, TVerificationSilencieuse::oui, true, false, &journal));
    // Set on this thread before the worker runs; the window refuses to close meanwhile.
    EXPECT_TRUE(v.verificationEnCours());
    // The action is recorded as soon as the check starts, without waiting for its result.
    EXPECT_EQ(journal.effectif(), avant + 1);
    // A second check meanwhile does not start.
    EXPECT_FALSE(v.verifier(0, TVerificationForcee::oui, TVerificationSilencieuse::non, true, false, nullptr));
    attendFin(fin, 1);
    ASSERT_EQ(fin.nombre, 1);
    EXPECT_TRUE(fin.nouvelle);
    EXPECT_TRUE(fin.silencieuse);
    EXPECT_TRUE(fin.enCoursPendantLaFin);
    EXPECT_FALSE(v.verificationEnCours());

    // A second rebuild of the interface: no second silent check; the menu still checks.
    EXPECT_FALSE(v.verifier(0, TVerificationForcee::non, TVerificationSilencieuse::oui, true, false, nullptr));
    // The once-per-run rule binds the silent check only; a forced one can start again as soon as
    // none is running.
    EXPECT_TRUE(v.verifier(0, TVerificationForcee::oui, TVerificationSilencieuse::non, true, false, nullptr));
    attendFin(fin, 2);
    // Four calls to verifier, two requests: the refused calls sent nothing.
    EXPECT_EQ(requetes, 2);
    EXPECT_FALSE(fin.silencieuse);
}

TEST(VerificateurNouvelleVersion, ReglageCoupeOuBoiteModaleOuverte)
{
    // Any call to this request fails the test, so a refusal is also checked for not having reached
    // the network.
    const auto requeteInterdite = [](const QString &, zk::TVersionINF &, zk::TErreur &) {
        ADD_FAILURE() << "requête envoyée";
        return false;
    };
    {
        TVerificateurNouvelleVersion v;
        v.setRequete(requeteInterdite);
        EXPECT_FALSE(v.verifier(0, TVerificationForcee::non, TVerificationSilencieuse::oui, false, false, nullptr));
        // The check is dropped, not postponed: no silent check is left waiting.
        EXPECT_FALSE(v.verificationSilencieuseEnAttente());
        EXPECT_FALSE(v.verificationEnCours());
    }
    {
        TVerificateurNouvelleVersion v;
        v.setRequete(requeteInterdite);
        // The setting is on this time, so the open modal box is the only cause of the refusal.
        EXPECT_FALSE(v.verifier(0, TVerificationForcee::non, TVerificationSilencieuse::oui, true, true, nullptr));
        // It will not start again in this run, the modal box closed or not.
        EXPECT_FALSE(v.verifier(0, TVerificationForcee::non, TVerificationSilencieuse::oui, true, false, nullptr));
        EXPECT_FALSE(v.verificationEnCours());
    }
}

// ---------------------------------------------------------------------- the box after the download

// A package is said to be one, with the two ways to install it; any other file only named.
TEST(MessageVersionTelechargee, UnPaquetDitCommentLInstaller)
{
    // The closing question has a non-breaking space before its question mark, as French typography
    // wants.
    const QString fin = QString::fromUtf8("Ouvrir ce dossier\u00A0?");
    // Plain names stay bare, while an accent, a space or an apostrophe brings quotes. An
    // apostrophe inside quotes is written '\'': close the quotes, add an escaped apostrophe, open
    // them again. The extension is matched whatever its case, so .DEB is a package, but it must
    // come last, so .deb.tar.gz is not.
    const struct
    {
        const char *chemin;
        const char *commandes; // the cd and apt lines, empty for a file that is not a package
    } cas[] = {
        {"/home/alice/Downloads/horaxis_1.1.0-1_amd64.deb",
         "cd /home/alice/Downloads\nsudo apt install ./horaxis_1.1.0-1_amd64.deb"},
        {"/home/alice/Téléchargements/horaxis_1.1.0-1_amd64_1.deb",
         "cd '/home/alice/Téléchargements'\nsudo apt install ./horaxis_1.1.0-1_amd64_1.deb"},
        {"/home/o'neil/Mes fichiers/horaxis 1.1.DEB",
         "cd '/home/o'\\''neil/Mes fichiers'\nsudo apt install './horaxis 1.1.DEB'"},
        {"/home/alice/Downloads/Horaxis-1.1.0.exe", ""},
        {"/home/alice/Downloads/horaxis-1.1.0.deb.tar.gz", ""},
    };
    for (const auto &c : cas) {
        const QString chemin = QString::fromUtf8(c.chemin);
        SCOPED_TRACE(c.chemin);
        const QString texte = messageVersionTelechargee(chemin);
        const QFileInfo info(chemin);
        // The two-argument arg() fills both places in one pass, so a percent sign in a name could
        // not be taken for a marker.
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Téléchargement terminé avec succès.\n\nLe fichier \"%1\" a été "
                                                       "enregistré dans le dossier \"%2\". Il n'est pas lancé "
                                                       "automatiquement.\n\n")
                                         .arg(info.fileName(), info.path())))
            << qPrintable(texte);
        EXPECT_TRUE(texte.endsWith(fin)) << qPrintable(texte);
        if (*c.commandes) {
            EXPECT_TRUE(texte.contains(QStringLiteral("C'est un paquet à installer"))) << qPrintable(texte);
            // The line break before and the blank line after make this a check of whole lines;
            // extra text at either end would fail. The "./" makes apt read the word as a local
            // file, not as the name of a package in its sources.
            EXPECT_TRUE(texte.contains(u'\n' + QString::fromUtf8(c.commandes) + QStringLiteral("\n\n")))
                << qPrintable(texte);
        } else {
            // Neither of the two file paths concerned contains "apt", so finding it would mean
            // that the install command was shown.
            EXPECT_FALSE(texte.contains(QStringLiteral("apt"))) << qPrintable(texte);
        }
    }
}

// Whatever the folder's and the file's names, the shell reads back from the two lines the folder
// and the file, each as one word: no character of a name is taken as the shell's.
TEST(MessageVersionTelechargee, LesCommandesRendentLesNomsAuShell)
{
    // Holds quotes, wildcards, separators, expansions, a tab and accented letters. The slash is
    // left out because it would change where the folder ends, and the line break because the words
    // are cut out of the text by lines.
    const QString alphabet = QString::fromUtf8("aZ09 _.-'\"$`\\!*?[]{}();&|<>~#%^=,:@éà\t");
    // A fixed seed, and a plain modulo in place of a library distribution, give the same names on
    // every run, so a failure can be replayed.
    std::mt19937 alea(117);
    for (int essai = 0; essai < 40; ++essai) {
        const auto nomAuHasard = [&](int aLongueur) {
            QString nom;
            for (int i = 0; i < aLongueur; ++i)
                nom += alphabet.at(static_cast<int>(alea() % static_cast<unsigned>(alphabet.size())));
            return nom;
        };
        // Names of 1 to 12 characters. The folder does not need to exist, since the shell only
        // prints the words.
        const QString dossier = QStringLiteral("/tmp/") + nomAuHasard(1 + static_cast<int>(alea() % 12));
        const QString fichier = nomAuHasard(1 + static_cast<int>(alea() % 12)) + QStringLiteral(".deb");
        const QString texte = messageVersionTelechargee(dossier + u'/' + fichier);
        SCOPED_TRACE(qPrintable(texte));
        const qsizetype cd = texte.indexOf(QStringLiteral("\ncd "));
        const qsizetype apt = texte.indexOf(QStringLiteral("\nsudo apt install "));
        ASSERT_GE(cd, 0);
        ASSERT_GT(apt, cd);
        // 4 is the length of "\ncd " and 18 that of "\nsudo apt install ", line break included.
        // The folder's word stops at the line break before sudo, the file's word at the next blank
        // line.
        const QString motDossier = texte.mid(cd + 4, apt - cd - 4);
        const QString motFichier = texte.mid(apt + 18, texte.indexOf(QStringLiteral("\n\n"), apt) - apt - 18);
        QProcess shell;
        // printf repeats its format for each argument, so each word comes out on its own line, and
        // a name split in two or expanded would change the output. Both words are inserted by a
        // single arg() call, which leaves any "%1" inside a name alone.
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' %1 %2").arg(motDossier, motFichier)});
        ASSERT_TRUE(shell.waitForFinished(30000));
        // The file comes back with its "./", which also keeps a name starting with a dash from
        // being read as an option.
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), dossier + u'\n' + QStringLiteral("./") + fichier + u'\n');
    }
}
