#pragma once
// Where the program's web service lives: the version descriptor, the help pages and the
// school-calendar page with its query; the name of a downloaded calendar file, and the
// download of a calendar into the data folder.
//
// The service root is one constant. HORAXIS_WEB_HOST ("host" or "host:port") replaces
// its host, and fixeRacineServiceWeb the whole root, for tests against a server of
// their own; the scheme is always https.
#include "zk/src/RoutinesDebug.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QString>

namespace zk {
class TInformationsSysteme;
}

namespace thrx {

inline constexpr const char *RACINE_SERVICE_WEB = "https://www.horaxis.fr";
inline constexpr const char *VARIABLE_HOTE_SERVICE_WEB = "HORAXIS_WEB_HOST";
// The service's folder of the calendar page.
inline constexpr const char *DOSSIER_SERVICE_CALENDRIERS = "mupratelvinoquabrestidulcas";
// A calendar file is a few kilobytes.
inline constexpr qint64 TAILLE_MAX_CALENDRIER = 1024 * 1024;

// "https://host[:port]", without a final "/".
QString renvoieRacineServiceWeb();
// Replaces the root for the rest of the run (tests); empty goes back to the constant
// (or the environment's host).
void fixeRacineServiceWeb(const QString &aRacine);

QString renvoieURLVersionINF();
// aPage: the page's file name, for instance "02_05_creer_calendrier_scolaire.php".
QString renvoieURLPageAide(const QString &aPage);

// What the calendar request tells the service: the school identity with its contact
// e-mail, and a snapshot of the computer. The caller fills it (the identity from the
// program data); personal data, never traced.
struct TParametresRequeteCalendrier
{
    int codeAcademie = 0;      // the académie's internal code, 10 to 46
    int codeDepartement = 0;   // the department's internal code
    int typeEtablissement = 0; // ordinal: 0 collège, 1 lycée
    QString nomEtablissement;
    QString emailContact;
    QString versionOS;    // "major.minor build N"
    QString bits;         // "32 bits", "64 bits" or "?? bits"
    int largeurEcran = 0; // the current screen
    int hauteurEcran = 0;
    double ramTotale = 0;         // gigabytes
    double espaceDisqueLibre = 0; // gigabytes free on the current drive
    QString repertoireProgramme;
    QString versionProgramme;
    QString nomTimeZone;
    int biaisTimeZone = 0; // minutes

    // Fills the computer's part from a snapshot (the program version excepted).
    void remplitHote(const zk::TInformationsSysteme &aSysteme);
};

// The calendar page's address with its eighteen query values, each encoded as a query
// component (numbers written with "."), and the calendar file's name. Only the address
// without its query and the file name are traced.
void renvoieURLTelechargementCalendrierScolaire(const TParametresRequeteCalendrier &aParametres, int aAnneeScolaire,
                                                int aCodeGrandeZone, bool aTesterTelechargement, QString &aURL,
                                                QString &aNomFichier);

// "2024_2025_zone_3_calendrier.hrx" for the year starting in 2024 and zone 3.
QString renvoieNomFichierCalendrierScolaire(int aAnneeDebutAnneeScolaire, int aCodeZone);

// Downloads the calendar of that year and zone into aRepertoireDonnees (the data
// folder) under renvoieNomFichierCalendrierScolaire, returned in aNomFichierTelecharge.
// The answer is written to a temporary file and read back as a calendar file first:
// only a valid calendar takes the name (replacing an older download); anything else
// leaves no file and is the error tceReponseReseauErronee. Other failures fill aErreur
// as the network routines do. Blocks: run it on a worker thread; aEvenements.annulation
// stops it early, leaving no file.
bool telechargeCalendrierScolaire(int aAnneeScolaire, int aCodeGrandeZone,
                                  const TParametresRequeteCalendrier &aParametres, zk::TErreur &aErreur,
                                  QString &aNomFichierTelecharge, const QString &aRepertoireDonnees,
                                  bool aConfigurerExplicitementPileSSL,
                                  const zk::TSimulateurErreurs &aSimulateur = zk::VARIABLE_SIMULATEUR_ERREURS,
                                  const zk::TEvenementsTelechargement &aEvenements = {});

} // namespace thrx
