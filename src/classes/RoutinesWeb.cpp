/*
 * Builds the addresses of the web service and downloads a school calendar from it. The addresses
 * all start from renvoieRacineServiceWeb, which prefers the root set by fixeRacineServiceWeb, then
 * the host of the environment variable, then the constant. telechargeCalendrierScolaire gets the
 * address and the file name from renvoieURLTelechargementCalendrierScolaire, then hands them to
 * zk::telechargeEtSauvegardeFichier with a function that judges the received file. The request
 * parameters must be filled before that call, the computer's part by remplitHote.
 */
#include "src/classes/RoutinesWeb.h"

#include "src/classes/readWrite/FichierCalendrierScolaire.h"
#include "zk/BuildInfo.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/Routines.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>
#include <utility>

namespace thrx {

namespace {

// Guards gRacineFixee: a download on a worker thread reads the root while another thread may be
// setting it.
std::mutex gMutexRacine;
QString gRacineFixee;

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional port.
bool estHoteValide(const QString &aHote)
{
    // The pattern has no room for "/", "?", "@" or spaces, so the value can bring neither a path
    // nor a user name into the address. The port is one to five digits: "localhost:8443" matches,
    // "localhost:" and "localhost/x" do not. Being static, the expression is built once.
    static const QRegularExpression MOTIF(
        QStringLiteral(R"(^([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?$)"));
    return MOTIF.match(aHote).hasMatch();
}

QString nombre(double aValeur)
{
    // QString::number always writes "." whatever the user's locale.
    return QString::number(aValeur, 'f', 2);
}

} // namespace

QString renvoieRacineServiceWeb()
{
    {
        // The block ends the lock before the environment is read; the root is returned as a copy
        // made while the lock is held.
        const std::lock_guard verrou(gMutexRacine);
        if (!gRacineFixee.isEmpty())
            return gRacineFixee;
    }
    const QString hote = qEnvironmentVariable(VARIABLE_HOTE_SERVICE_WEB).trimmed();
    if (!hote.isEmpty()) {
        if (estHoteValide(hote))
            return QStringLiteral("https://") + hote;
        // A malformed host does not stop the program: it is traced and the constant root is used.
        ZK_TRACE(u"Hôte du service web ignoré", hote);
    }
    return QString::fromLatin1(RACINE_SERVICE_WEB);
}

void fixeRacineServiceWeb(const QString &aRacine)
{
    QString racine = aRacine;
    while (racine.endsWith(u'/'))
        racine.chop(1);
    const std::lock_guard verrou(gMutexRacine);
    gRacineFixee = racine;
}

QString renvoieURLVersionINF()
{
    return renvoieRacineServiceWeb() + QStringLiteral("/download/version.release.inf");
}

QString renvoieURLPageAide(const QString &aPage)
{
    return renvoieRacineServiceWeb() + QStringLiteral("/aide/") + aPage;
}

// Overwrites only the computer's fields, so it can run before or after the caller sets the
// school's identity and versionProgramme.
void TParametresRequeteCalendrier::remplitHote(const zk::TInformationsSysteme &aSysteme)
{
    versionOS = QStringLiteral("%1.%2 build %3")
                    .arg(aSysteme.versionMajeure())
                    .arg(aSysteme.versionMineure())
                    .arg(aSysteme.versionBuild());
    bits = aSysteme.renvoie32ou64bits();
    largeurEcran = aSysteme.largeurEcranActuel();
    hauteurEcran = aSysteme.hauteurEcranActuel();
    ramTotale = aSysteme.memoireRAMEnGo();
    espaceDisqueLibre = aSysteme.espaceLibreDisqueCourant();
    repertoireProgramme = zk::TInformationsSysteme::renvoieCheminProgramme();
    nomTimeZone = aSysteme.nomTimeZone();
    biaisTimeZone = aSysteme.biaisTimeZone();
}

void renvoieURLTelechargementCalendrierScolaire(const TParametresRequeteCalendrier &aParametres, int aAnneeScolaire,
                                                int aCodeGrandeZone, bool aTesterTelechargement, QString &aURL,
                                                QString &aNomFichier)
{
    ZK_TRACE_ROUTINE("renvoieURLTelechargementCalendrierScolaire");
    const TParametresRequeteCalendrier &p = aParametres;
    // The values are still plain text here and are encoded in the loop below. The names are not
    // encoded, so a new one must hold only characters that a query accepts as they are.
    const std::pair<const char *, QString> valeurs[] = {
        {"testerTelechargement", aTesterTelechargement ? QStringLiteral("1") : QStringLiteral("0")},
        {"codeAcademie", QString::number(p.codeAcademie)},
        {"codeDepartement", QString::number(p.codeDepartement)},
        {"typeEtablissement", QString::number(p.typeEtablissement)},
        {"nomEtablissement", p.nomEtablissement},
        {"emailContact", p.emailContact},
        {"versionOS", p.versionOS},
        {"bits", p.bits},
        {"largeurEcran", QString::number(p.largeurEcran)},
        {"hauteurEcran", QString::number(p.hauteurEcran)},
        {"ramTotale", nombre(p.ramTotale)},
        {"espaceDisqueLibre", nombre(p.espaceDisqueLibre)},
        {"repertoireProgramme", p.repertoireProgramme},
        {"versionProgramme", p.versionProgramme},
        {"timezone", QStringLiteral("%1 (%2 mn)").arg(p.nomTimeZone, QString::number(p.biaisTimeZone))},
        {"dateHeurePostePC", zk::formateDateHeureComplete(zk::THorloge::maintenant().toUTC())},
        {"anneeScolaire", QString::number(aAnneeScolaire)},
        {"codeGrandeZoneGeographique", QString::number(aCodeGrandeZone)},
    };
    QStringList requete;
    // Each value is encoded before the parts are joined; otherwise a "&" in a school's name would
    // end its value and start another parameter.
    for (const auto &[nom, valeur] : valeurs)
        requete << QString::fromLatin1(nom) + QLatin1Char('=') + zk::encodeURL(valeur);

    const QString page = renvoieRacineServiceWeb() + QLatin1Char('/') +
                         QString::fromLatin1(DOSSIER_SERVICE_CALENDRIERS) +
                         QStringLiteral("/telecharger_calendrier_scolaire.php");
    aURL = page + QLatin1Char('?') + requete.join(QLatin1Char('&'));
    aNomFichier = renvoieNomFichierCalendrierScolaire(aAnneeScolaire, aCodeGrandeZone);
    // The query carries the school's name and e-mail: only the page is traced.
    ZK_TRACE(u"url", page);
    ZK_TRACE(u"aNomFichier", aNomFichier);
}

// The name depends on the year and the zone alone, so a second download for the same pair aims at
// the same file.
QString renvoieNomFichierCalendrierScolaire(int aAnneeDebutAnneeScolaire, int aCodeZone)
{
    return QStringLiteral("%1_%2_zone_%3_calendrier.hrx")
        .arg(aAnneeDebutAnneeScolaire)
        .arg(aAnneeDebutAnneeScolaire + 1)
        .arg(aCodeZone);
}

bool telechargeCalendrierScolaire(int aAnneeScolaire, int aCodeGrandeZone,
                                  const TParametresRequeteCalendrier &aParametres, zk::TErreur &aErreur,
                                  QString &aNomFichierTelecharge, const QString &aRepertoireDonnees,
                                  bool aConfigurerExplicitementPileSSL, const zk::TSimulateurErreurs &aSimulateur,
                                  const zk::TEvenementsTelechargement &aEvenements)
{
    ZK_TRACE_ROUTINE("telechargeCalendrierScolaire");
    QString url;
    // The false is sent as testerTelechargement=0. The call also sets aNomFichierTelecharge before
    // the download starts, so a filled name does not mean that it succeeded: only the returned
    // value tells.
    renvoieURLTelechargementCalendrierScolaire(aParametres, aAnneeScolaire, aCodeGrandeZone, false, url,
                                               aNomFichierTelecharge);
    // A copy for the function below to capture, so that it does not depend on the caller's output
    // parameter.
    const QString nomFichier = aNomFichierTelecharge;
    // Only a file that reads as a calendar takes its name in the data folder.
    const zk::TValidationTelechargement valideCalendrier = [nomFichier](const QString &aFichierTemporaire) {
        QFile fichier(aFichierTemporaire);
        // The function answers with the reason for a refusal, and an empty text accepts the file.
        if (!fichier.open(QIODevice::ReadOnly))
            return zk::messageErreurFichier(fichier);
        try {
            // The calendar read is dropped: the call is made for the zk::Exception that tells why
            // the content was refused. It is given the final name, not that of the temporary file.
            TFichierCalendrierScolaire::lisCalendrier(fichier.readAll(), nomFichier);
        } catch (const zk::Exception &e) {
            return e.message();
        }
        return QString();
    };
    // The maximum size passed here is 1024 * 1024 = 1048576 bytes.
    return zk::telechargeEtSauvegardeFichier(url, QString::fromLatin1(zk::buildinfo::nomProgramme), aRepertoireDonnees,
                                             nomFichier, aConfigurerExplicitementPileSSL, aErreur, aSimulateur,
                                             aEvenements, TAILLE_MAX_CALENDRIER, valideCalendrier);
}

} // namespace thrx
