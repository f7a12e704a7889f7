/*
 * Checks how the address of a school calendar is built and how the download behaves from request
 * to saved file. The first tests look at strings alone: service root, file name, query and the
 * host values read from a system snapshot. The fixture tests then send the same parameters to a
 * local HTTPS server and look at the error, the data folder, the recorded requests and the trace.
 * The service root, host variable, certificate file, default locale and logging objects are global
 * to the process, so tests that change them reset them before they end.
 */
#include "src/classes/RoutinesWeb.h"

#include "src/classes/readWrite/FichierCalendrierScolaire.h"
#include "tests/support/ServeurHTTPSLocal.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::ReponseHTTP;
using testsupport::ServeurHTTPSLocal;

namespace {

// Serves both as the route on the local server and, by its length, to cut the query off a recorded
// request.
const QByteArray PAGE_CALENDRIER = "/mupratelvinoquabrestidulcas/telecharger_calendrier_scolaire.php";

// Values that must travel as data: "&", "+", "#", "=", "%", blanks, accents, "/".
TParametresRequeteCalendrier parametres()
{
    TParametresRequeteCalendrier p;
    p.codeAcademie = 14;
    p.codeDepartement = 35;
    p.typeEtablissement = 1;
    p.nomEtablissement = QStringLiteral("Lycée Jean & Marie #2 = 100% + sûr");
    p.emailContact = QStringLiteral("vie.scolaire+aed@lycee.example");
    p.versionOS = QStringLiteral("6.1 build 0");
    p.bits = QStringLiteral("64 bits");
    p.largeurEcran = 1920;
    p.hauteurEcran = 1080;
    // Two decimals are expected in the query, so this value shows the padding (15.50) and the next
    // one the rounding (123.456 gives 123.46).
    p.ramTotale = 15.5;
    p.espaceDisqueLibre = 123.456;
    p.repertoireProgramme = QStringLiteral("/opt/Horaxis bin/");
    p.versionProgramme = QStringLiteral("1.0.0 (64 bits)");
    p.nomTimeZone = QStringLiteral("Europe/Paris");
    p.biaisTimeZone = -60;
    return p;
}

// Produces the bytes of a real calendar by saving one with the program's own file class and
// reading it back. The working file is deleted because the tests then list the same folder and
// expect only what the download put there. The check is an EXPECT since gtest's ASSERT macros
// cannot be used in a function that returns a value.
QByteArray octetsCalendrierValide(const QString &aDossier)
{
    const TCalendrierScolaire calendrier(TTypesCalendrierScolaire::tcsWeb, 3,
                                         TDatesClesCalendrierScolaire{QDate(2024, 8, 29), QDate(2024, 8, 30),
                                                                      QDate(2024, 9, 2), QDate(2025, 7, 5),
                                                                      QDate(2025, 7, 11)});
    const QString chemin = QDir(aDossier).filePath(QStringLiteral("modele.hrx"));
    EXPECT_TRUE(TFichierCalendrierScolaire(calendrier).sauve(chemin));
    const QByteArray octets = testsupport::lireOctets(chemin);
    QFile::remove(chemin);
    return octets;
}

// Hidden files are listed too, so a temporary file left behind by a download would show up.
// Sorting by name keeps the comparison with an expected list stable.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(RoutinesWeb, LocalisationsDuService)
{
    // Both ways of redirecting the service are cleared first, otherwise a value from the
    // environment or an earlier test would replace the built-in root.
    fixeRacineServiceWeb(QString());
    qunsetenv(VARIABLE_HOTE_SERVICE_WEB);
    EXPECT_EQ(renvoieRacineServiceWeb(), QString::fromLatin1(RACINE_SERVICE_WEB));
    EXPECT_EQ(renvoieURLVersionINF(), QStringLiteral("https://www.horaxis.fr/download/version.release.inf"));
    EXPECT_EQ(renvoieURLPageAide(QStringLiteral("02_05_creer_calendrier_scolaire.php")),
              QStringLiteral("https://www.horaxis.fr/aide/02_05_creer_calendrier_scolaire.php"));

    qputenv(VARIABLE_HOTE_SERVICE_WEB, "127.0.0.1:8443");
    EXPECT_EQ(renvoieURLVersionINF(), QStringLiteral("https://127.0.0.1:8443/download/version.release.inf"));
    // The variable may hold a host with an optional port and nothing more. A path, a scheme, a
    // blank or an "@" makes the whole value ignored, and the built-in root is used again.
    for (const char *mauvais : {"evil.example/chemin", "http://x", "a b", "h@ote"}) {
        qputenv(VARIABLE_HOTE_SERVICE_WEB, mauvais);
        EXPECT_EQ(renvoieRacineServiceWeb(), QString::fromLatin1(RACINE_SERVICE_WEB)) << mauvais;
    }
    qunsetenv(VARIABLE_HOTE_SERVICE_WEB);

    // The root is given with a final slash, yet the address must contain a single slash before
    // "aide".
    fixeRacineServiceWeb(QStringLiteral("https://127.0.0.1:1/"));
    EXPECT_EQ(renvoieURLPageAide(QStringLiteral("a.php")), QStringLiteral("https://127.0.0.1:1/aide/a.php"));
    fixeRacineServiceWeb(QString());
}

TEST(RoutinesWeb, NomDuFichierCalendrier)
{
    // The second year is the first plus one, and the zone is written without padding: 3 stays "3"
    // and 18 stays "18".
    EXPECT_EQ(renvoieNomFichierCalendrierScolaire(2024, 3), QStringLiteral("2024_2025_zone_3_calendrier.hrx"));
    EXPECT_EQ(renvoieNomFichierCalendrierScolaire(2029, 18), QStringLiteral("2029_2030_zone_18_calendrier.hrx"));
}

TEST(RoutinesWeb, RequeteDuCalendrier)
{
    fixeRacineServiceWeb(QString());
    // Under French settings the numbers still use "." and the setting is left alone.
    const QLocale avant;
    // French writes 15,50 where the query needs 15.50, so a number formatted with the default
    // locale would fail below.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The object is not passed to anything: its existence is what fixes the time the program
    // reads. It says 09:05:07.042 at one hour ahead of UTC, and the query is expected to carry the
    // UTC time, 08:05:07.042.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2024, 6, 14), QTime(9, 5, 7, 42), QTimeZone(3600)));
    QString url, nomFichier;
    renvoieURLTelechargementCalendrierScolaire(parametres(), 2024, 3, false, url, nomFichier);
    EXPECT_EQ(QLocale().language(), QLocale::French);
    // Restored before the first ASSERT, which would leave the test at once and let the French
    // default leak into later tests.
    QLocale::setDefault(avant);

    EXPECT_EQ(nomFichier, QStringLiteral("2024_2025_zone_3_calendrier.hrx"));
    const QUrl adresse(url);
    EXPECT_EQ(adresse.scheme(), QStringLiteral("https"));
    EXPECT_EQ(adresse.host(), QStringLiteral("www.horaxis.fr"));
    EXPECT_EQ(adresse.path(), QString::fromLatin1(PAGE_CALENDRIER));

    // The query is cut from the raw string, not taken from QUrl, so that the escapes are checked
    // exactly as they were written.
    const QString requete = url.mid(url.indexOf(u'?') + 1);
    EXPECT_FALSE(requete.endsWith(u'&'));
    const QStringList paires = requete.split(u'&');
    // The order matters: the pair at position i is compared with entry i, both name and value.
    // Values are given here in plain UTF-8, before escaping.
    const std::pair<const char *, const char *> attendues[] = {
        {"testerTelechargement", "0"},
        {"codeAcademie", "14"},
        {"codeDepartement", "35"},
        {"typeEtablissement", "1"},
        {"nomEtablissement", "Lycée Jean & Marie #2 = 100% + sûr"},
        {"emailContact", "vie.scolaire+aed@lycee.example"},
        {"versionOS", "6.1 build 0"},
        {"bits", "64 bits"},
        {"largeurEcran", "1920"},
        {"hauteurEcran", "1080"},
        {"ramTotale", "15.50"},
        {"espaceDisqueLibre", "123.46"},
        {"repertoireProgramme", "/opt/Horaxis bin/"},
        {"versionProgramme", "1.0.0 (64 bits)"},
        {"timezone", "Europe/Paris (-60 mn)"},
        {"dateHeurePostePC", "2024-06-14 08:05:07.042"},
        {"anneeScolaire", "2024"},
        {"codeGrandeZoneGeographique", "3"},
    };
    // Must stop the test on a mismatch, because the loop below reads 18 entries by index.
    ASSERT_EQ(paires.size(), 18) << qPrintable(requete);
    for (int i = 0; i < 18; ++i) {
        const QString &paire = paires.at(i);
        // The first "=" is the separator, since one inside a value has to travel as %3D.
        const qsizetype egal = paire.indexOf(u'=');
        ASSERT_GT(egal, 0) << qPrintable(paire);
        EXPECT_EQ(paire.left(egal), QString::fromLatin1(attendues[i].first));
        const QString brute = paire.mid(egal + 1);
        // Encoded as a query component: nothing but unreserved characters and escapes.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9._~%-]*$")).match(brute).hasMatch())
            << qPrintable(paire);
        // fromPercentEncoding leaves "+" as it is, so a blank has to arrive as %20 to be decoded
        // properly.
        EXPECT_EQ(QUrl::fromPercentEncoding(brute.toLatin1()), QString::fromUtf8(attendues[i].second)) << i;
    }
    // Pins the exact form of the escapes: "é" becomes its two UTF-8 bytes C3 A9, a blank %20, "&"
    // %26 and "+" %2B.
    EXPECT_TRUE(paires.at(4).contains(QStringLiteral("Lyc%C3%A9e%20Jean%20%26%20Marie%20%232%20%3D%20100%25%20%2B")))
        << qPrintable(paires.at(4));

    renvoieURLTelechargementCalendrierScolaire(parametres(), 2024, 3, true, url, nomFichier);
    EXPECT_TRUE(url.contains(QStringLiteral("?testerTelechargement=1&codeAcademie=14&")));
}

TEST(RoutinesWeb, HoteDepuisLeReleveSysteme)
{
    zk::TReleveSysteme releve;
    releve.versionMajeure = 6;
    releve.versionMineure = 1;
    releve.versionBuild = 18;
    releve.architecture = zk::TArchitectureOS::taX64;
    releve.ecrans.largeurEcranActuel = 2560;
    releve.ecrans.hauteurEcranActuel = 1440;
    // The LL suffix makes the product 64-bit, as 17179869184 does not fit in an int. Dividing by
    // 1024 three times gives the 16.0 expected below; units of 1000 would give about 17.18.
    releve.memoireOctets = 16LL * 1024 * 1024 * 1024;
    releve.nomTimeZone = QStringLiteral("Europe/Paris");
    releve.biaisTimeZone = -60;
    releve.espaceLibreDisqueCourant = 10LL * 1024 * 1024 * 1024;
    const zk::TInformationsSysteme systeme(1024, releve);
    TParametresRequeteCalendrier p;
    p.remplitHote(systeme);
    EXPECT_EQ(p.versionOS, QStringLiteral("6.1 build 18"));
    EXPECT_EQ(p.bits, QStringLiteral("64 bits"));
    EXPECT_EQ(p.largeurEcran, 2560);
    EXPECT_EQ(p.hauteurEcran, 1440);
    EXPECT_DOUBLE_EQ(p.ramTotale, 16.0);
    EXPECT_DOUBLE_EQ(p.espaceDisqueLibre, 10.0);
    EXPECT_EQ(p.nomTimeZone, QStringLiteral("Europe/Paris"));
    EXPECT_EQ(p.biaisTimeZone, -60);
    // The folder is not part of the snapshot filled above, so it is compared with what the library
    // reports for the running program.
    EXPECT_EQ(p.repertoireProgramme, zk::TInformationsSysteme::renvoieCheminProgramme());
}

// ---------------------------------------------------------------- the download, end to end

class TelechargementCalendrier : public ::testing::Test
{
protected:
    // Points the program at the local server. The certificate authority has to be set as well, or
    // the HTTPS connection to a server with its own certificate would be refused.
    void SetUp() override
    {
        zk::initialiseConfigurationLibrairie();
        zk::fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
        fixeRacineServiceWeb(FServeur.racine());
    }
    // gtest runs this even after a failed ASSERT, so the global settings do not outlive the
    // fixture.
    void TearDown() override
    {
        fixeRacineServiceWeb(QString());
        zk::fixeFichierAutoritesCertification(QString());
    }

    // Year and zone are fixed to 2024 and 3, which is why the file name is expected to equal NOM.
    // The simulator lets a test provoke an error without touching the server.
    bool telecharge(zk::TErreur &aErreur, QString &aNomFichier,
                    const zk::TSimulateurErreurs &aSimulateur = zk::TSimulateurErreurs())
    {
        return telechargeCalendrierScolaire(2024, 3, parametres(), aErreur, aNomFichier, FDonnees.racine(), true,
                                            aSimulateur);
    }

    ServeurHTTPSLocal FServeur;
    testsupport::DossierTemporaire FDonnees;
    const QString NOM = QStringLiteral("2024_2025_zone_3_calendrier.hrx");
};

TEST_F(TelechargementCalendrier, UnCalendrierValideEstEnregistreEtRelu)
{
    const QByteArray octets = octetsCalendrierValide(FDonnees.racine());
    ReponseHTTP reponse;
    reponse.corps = octets;
    FServeur.route(PAGE_CALENDRIER, reponse);
    // An older file already stands at the destination, so success must mean replacing it, not just
    // creating a file.
    testsupport::ecrireOctets(FDonnees.chemin(NOM), "ancien téléchargement");

    zk::TErreur erreur;
    QString nomFichier;
    ASSERT_TRUE(telecharge(erreur, nomFichier)) << qPrintable(zk::TErreurAssistant::renvoieDescriptionComplete(erreur));
    EXPECT_EQ(nomFichier, NOM);
    // One name in the list also proves that no temporary file remains beside the calendar.
    EXPECT_EQ(fichiersDe(FDonnees.racine()), QStringList{NOM});
    EXPECT_EQ(testsupport::lireOctets(FDonnees.chemin(NOM)), octets);
    const auto calendrier = TFichierCalendrierScolaire::chargeCalendrier(FDonnees.chemin(NOM));
    // 3 is the zone given to the calendar in octetsCalendrierValide, so it comes from the file's
    // content and not from its name.
    EXPECT_EQ(calendrier->codeZoneVacancesScolaires(), 3);

    // The server saw the eighteen values, decoded back to what was sent.
    ASSERT_EQ(FServeur.requetes().size(), 1);
    // The recorded request starts with the path; the extra 1 skips the "?".
    const QUrlQuery requete(QString::fromLatin1(FServeur.requetes().at(0).mid(PAGE_CALENDRIER.size() + 1)));
    const auto elements = requete.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(elements.size(), 18);
    EXPECT_EQ(elements.at(0), (std::pair{QStringLiteral("testerTelechargement"), QStringLiteral("0")}));
    EXPECT_EQ(elements.at(4).second, parametres().nomEtablissement);
    EXPECT_EQ(elements.at(5).second, parametres().emailContact);
    EXPECT_EQ(elements.at(16), (std::pair{QStringLiteral("anneeScolaire"), QStringLiteral("2024")}));
    EXPECT_EQ(elements.at(17), (std::pair{QStringLiteral("codeGrandeZoneGeographique"), QStringLiteral("3")}));
}

TEST_F(TelechargementCalendrier, UneReponseInvalideNeLaisseAucunFichier)
{
    const QByteArray valide = octetsCalendrierValide(FDonnees.racine());
    ReponseHTTP reponse;
    // A page that arrives properly but is not a calendar must be reported as a bad reply, with the
    // file name in the message.
    reponse.corps = "<html><body>Calendrier non publié</body></html>";
    FServeur.route(PAGE_CALENDRIER, reponse);

    zk::TErreur erreur;
    QString nomFichier;
    EXPECT_FALSE(telecharge(erreur, nomFichier));
    EXPECT_EQ(erreur.code(), zk::TCodesErreur::tceReponseReseauErronee);
    EXPECT_EQ(erreur.exception(),
              QStringLiteral("Le fichier \"%1\" ne contient pas de calendrier scolaire lisible.").arg(NOM));
    EXPECT_TRUE(fichiersDe(FDonnees.racine()).isEmpty());

    // A calendar cut short is refused too, and an earlier download stays as it was.
    testsupport::ecrireOctets(FDonnees.chemin(NOM), valide);
    // Only the last three bytes are missing, so the start of the file looks right and the check
    // has to reach its end.
    reponse.corps = valide.left(valide.size() - 3);
    FServeur.route(PAGE_CALENDRIER, reponse);
    // A fresh error object, so the code left by the first failure cannot satisfy the check below.
    zk::TErreur erreur2;
    EXPECT_FALSE(telecharge(erreur2, nomFichier));
    EXPECT_EQ(erreur2.code(), zk::TCodesErreur::tceReponseReseauErronee);
    EXPECT_EQ(fichiersDe(FDonnees.racine()), QStringList{NOM});
    EXPECT_EQ(testsupport::lireOctets(FDonnees.chemin(NOM)), valide);
}

TEST_F(TelechargementCalendrier, ServeurAbsentOuSimulationSSL)
{
    zk::TErreur erreur;
    QString nomFichier;
    EXPECT_FALSE(telecharge(erreur, nomFichier)); // no route: 404
    EXPECT_EQ(erreur.code(), zk::TCodesErreur::tceTimeoutServeur);
    EXPECT_EQ(erreur.msg(), QStringLiteral("Le serveur ne répond pas. Réessayer plus tard."));
    // The name is filled in even though the download failed.
    EXPECT_EQ(nomFichier, NOM);

    zk::TSimulateurErreurs simulateur;
    simulateur.simulerErreurFichiersSSL = true;
    zk::TErreur erreurSSL;
    // Counted after the failed call above, which may itself have been recorded. An unchanged count
    // then shows that the simulated SSL error stops the download before a request reaches the
    // server.
    const auto avant = FServeur.requetes().size();
    EXPECT_FALSE(telecharge(erreurSSL, nomFichier, simulateur));
    EXPECT_EQ(erreurSSL.code(), zk::TCodesErreur::tceErreurSSL);
    EXPECT_EQ(FServeur.requetes().size(), avant);
    EXPECT_TRUE(fichiersDe(FDonnees.racine()).isEmpty());
}

TEST_F(TelechargementCalendrier, LesDonneesPersonnellesNeVontPasDansLaTrace)
{
    ReponseHTTP reponse;
    reponse.corps = octetsCalendrierValide(FDonnees.racine());
    FServeur.route(PAGE_CALENDRIER, reponse);
    // The trace gets its own folder, apart from the downloaded data.
    testsupport::DossierTemporaire dossierTrace;
    const QString trace = dossierTrace.chemin(QStringLiteral("Horaxis.log"));
    const bool loguer = zk::VARIABLE_LOGUER;
    zk::VARIABLE_MONITORING = std::make_unique<zk::TMonitoring>(
        trace, zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0, QString());
    zk::VARIABLE_LOGUER = true;
    zk::TErreur erreur;
    QString nomFichier;
    // The result is kept and checked only after the logging globals are put back, so a failure
    // cannot leave them changed.
    const bool reussi = telecharge(erreur, nomFichier);
    // Destroying the monitor before the trace is read ensures that it has finished with the file.
    zk::VARIABLE_MONITORING.reset();
    zk::VARIABLE_LOGUER = loguer;
    EXPECT_TRUE(reussi);

    const QString texte = QString::fromUtf8(testsupport::lireOctets(trace));
    // These two checks come first because an empty trace would pass the absence checks below
    // without proving anything.
    EXPECT_TRUE(texte.contains(QStringLiteral("telechargeCalendrierScolaire")));
    EXPECT_TRUE(texte.contains(NOM));
    // Both plain and escaped forms are searched, since logging the full address would show
    // "Lyc%C3%A9e" and not "Lycée". The e-mail is looked for in two pieces that contain neither
    // "+" nor "@", so each matches whether or not the value was escaped.
    for (const QString &secret :
         {QStringLiteral("lycee.example"), QStringLiteral("vie.scolaire"), QStringLiteral("Marie"),
          QStringLiteral("Lyc%C3%A9e"), QStringLiteral("Horaxis%20bin"), QStringLiteral("Europe")})
        EXPECT_FALSE(texte.contains(secret)) << qPrintable(secret);
}
