/*
 * Prepares the texts that describe the computer and the program: numbered rows of description and
 * value, a warning about a screen that is too small and one about versions that differ. The system
 * rows count from 1 and the program rows from a number the caller gives, so both can be shown as
 * one continuous list. The resolution test and its message are separate: the message function does
 * not check that a warning is due. Nothing is kept between calls.
 */
#include "src/classes/InformationsProgramme.h"

#include "zk/BuildInfo.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/VersionsLibrairies.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace thrx {

QString renvoieVersionInterne()
{
    return QStringLiteral("%1.%2.%3.0")
        .arg(zk::buildinfo::versionMajeure)
        .arg(zk::buildinfo::versionMineure)
        .arg(zk::buildinfo::versionPatch);
}

QString messageAvertissementVersionRelease(const QString &aVersionCodee, int aMajeure, int aMineure, int aPatch)
{
    const QString build = QStringLiteral("%1.%2.%3").arg(aMajeure).arg(aMineure).arg(aPatch);
    if (aVersionCodee == build)
        return {};
    return QStringLiteral("Les versions codées en dur et celle de l'exécutable ne sont pas identiques (%1 et %2). Et "
                          "ça ne devrait pas arriver en version RELEASE")
        .arg(aVersionCodee, build + QStringLiteral(".0"));
}

QString valeurResolutionMoniteur(const zk::TMoniteur &m)
{
    // Up to 100% only the plain size is given; above it, the size after scaling is added, since
    // that is the room windows really have.
    if (m.agrandissementEcran() <= 100)
        return QStringLiteral("%1 x %2 (à %3 PPI, soit une mise à l'échelle de %4%)")
            .arg(m.largeur())
            .arg(m.hauteur())
            .arg(m.ppi())
            .arg(m.agrandissementEcran());
    return QStringLiteral("%1 x %2 (à %3 PPI, soit une mise à l'échelle de %4% donc %5 x %6 en réalité)")
        .arg(m.largeur())
        .arg(m.hauteur())
        .arg(m.ppi())
        .arg(m.agrandissementEcran())
        .arg(m.largeurAvecAgrandissement())
        .arg(m.hauteurAvecAgrandissement());
}

// One dimension below its minimum is enough, and a size equal to the minimum passes: with 1280 x
// 720 required, 1280 x 700 raises the warning and 1280 x 720 does not.
bool alerteResolutionNecessaire(const zk::TMoniteur &aMoniteur, int aLargeurMinimale, int aHauteurMinimale)
{
    return aMoniteur.largeurAvecAgrandissement() < aLargeurMinimale ||
           aMoniteur.hauteurAvecAgrandissement() < aHauteurMinimale;
}

// The result is HTML, with line breaks and entities, so it must be shown as rich text. The program
// name is escaped for that reason.
QString texteAlerteResolution(const zk::TMoniteur &m, const QString &aNomProgramme, int aLargeurMinimale,
                              int aHauteurMinimale)
{
    const QString phrase =
        QStringLiteral("La résolution minimale de l'écran pour utiliser &quot;%1&quot; correctement est <br>de %2 x %3 "
                       "pixels.")
            .arg(aNomProgramme.toHtmlEscaped(), QString::number(aLargeurMinimale), QString::number(aHauteurMinimale));
    // Said only where it holds: on a screen where some dialog cannot show whole.
    const bool defilement = m.largeurAvecAgrandissement() < LARGEUR_ECRAN_DIALOGUES_ENTIERS ||
                            m.hauteurAvecAgrandissement() < HAUTEUR_ECRAN_DIALOGUES_ENTIERS;
    const QString fin = defilement ? QStringLiteral("<br><br>Le contenu de certaines boîtes de dialogue devra donc "
                                                    "défiler pour tenir dans l'écran,<br>leurs boutons restant "
                                                    "toujours visibles.")
                                   : QString();
    // Without enlargement one size says it all; above 100% the message gives the scaled size
    // first, then the screen's own size in brackets.
    if (m.agrandissementEcran() < 101)
        return QStringLiteral("%1 Votre écran a une résolution de %2 x %3 pixels.%4")
            .arg(phrase, QString::number(m.largeurAvecAgrandissement()), QString::number(m.hauteurAvecAgrandissement()),
                 fin);
    // All the values go in through a single arg() call, which replaces the markers in one pass: a
    // "%2" inside the program name carried by phrase is left as it is.
    return QStringLiteral("%1<br>Votre écran a une résolution de %2 x %3 pixels (%4 x %5 avec une mise à l'échelle de "
                          "%6%).%7")
        .arg(phrase, QString::number(m.largeurAvecAgrandissement()), QString::number(m.hauteurAvecAgrandissement()),
             QString::number(m.largeur()), QString::number(m.hauteur()), QString::number(m.agrandissementEcran()), fin);
}

std::vector<TLigneInformation> lignesInformationsSysteme(const zk::TInformationsSysteme &s)
{
    std::vector<TLigneInformation> l;
    int n = 0;
    // Incremented before use, so the first row is number 1. The rows added this way are 14
    // whatever the number of screens, so a list that continues this one starts at 15.
    const auto ajoute = [&](const QString &aDescription, const QString &aValeur, bool aRepertoire = false) {
        l.push_back({++n, aDescription, aValeur, aRepertoire});
    };
    ajoute(QStringLiteral("Nom de l'ordinateur"), s.nomOrdinateur());
    ajoute(QStringLiteral("Nom de l'utilisateur courant"), zk::TInformationsSysteme::renvoieNomUtilisateur());
    ajoute(QStringLiteral("Version du système"), s.renvoieVersionOS());
    ajoute(QStringLiteral("Nombre de processeurs"), QString::number(s.nombreProcesseurs()));
    ajoute(QStringLiteral("Mémoire vive (RAM)"),
           QStringLiteral("%1 Go").arg(zk::formateDecimal(s.memoireRAMEnGo(), 2)));
    ajoute(QStringLiteral("Nombre d'écran(s)"), QString::number(s.nombreMoniteurs()));
    for (int i = 0; i < s.nombreMoniteurs(); ++i) {
        const zk::TMoniteur *m = s.getMoniteur(i);
        // A missing screen gives no row, and the later ones keep their own rank in the label.
        if (!m)
            continue;
        QString libelle = QStringLiteral("Résolution de l'écran");
        // The rank and the main screen are named only when there are several screens to tell
        // apart.
        if (s.nombreMoniteurs() > 1)
            libelle = m->principal() ? QStringLiteral("Résolution de l'écran n°%1 (écran principal)").arg(i + 1)
                                     : QStringLiteral("Résolution de l'écran n°%1").arg(i + 1);
        // Pushed directly, with number 0, to leave the counter alone: the screen count is row 6
        // and the system disk row 7, however many screens stand between them.
        l.push_back({0, libelle, valeurResolutionMoniteur(*m), false});
    }
    ajoute(QStringLiteral("Disque système"), s.disqueSysteme());
    ajoute(QStringLiteral("Espace libre sur le disque système %1").arg(s.disqueSysteme()),
           QStringLiteral("%1 Go sur un total de %2 Go")
               .arg(zk::formateDecimal(s.espaceLibreDisqueSysteme(), 2),
                    zk::formateDecimal(s.capaciteDisqueSysteme(), 2)));
    // The last argument marks a value that is a directory, here and in the program rows.
    ajoute(QStringLiteral("Répertoire du système"), zk::TInformationsSysteme::renvoieRepertoireWindows(), true);
    ajoute(QStringLiteral("Répertoire du Bureau"), zk::TInformationsSysteme::renvoieRepertoireBureau(), true);
    ajoute(QStringLiteral("Répertoire temporaire"), zk::TInformationsSysteme::renvoieRepertoireTemporaire(), true);
    ajoute(QStringLiteral("Répertoire de téléchargements"),
           zk::TInformationsSysteme::renvoieRepertoireTelechargements(), true);
    ajoute(QStringLiteral("Répertoire des documents"), zk::TInformationsSysteme::renvoieRepertoireDocuments(), true);
    ajoute(QStringLiteral("Répertoire de l'utilisateur"), zk::TInformationsSysteme::renvoieRepertoireUtilisateur(),
           true);
    return l;
}

std::vector<TLigneInformation> lignesInformationsProgramme(const TEmplacementsFichiers &aEmplacements,
                                                           int aPremierNumero)
{
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    // Needs the QCoreApplication object to exist already; Qt gives an empty path otherwise.
    const QString executable = QCoreApplication::applicationFilePath();
    std::vector<TLigneInformation> l;
    int n = aPremierNumero;
    const auto ajoute = [&](const QString &aDescription, const QString &aValeur, bool aRepertoire = false) {
        // Incremented after use, unlike the system rows: the first row takes aPremierNumero
        // itself. From 15, the fixed rows run to 20 and the libraries start at 21.
        l.push_back({n++, aDescription, aValeur, aRepertoire});
    };
    ajoute(QStringLiteral("Version de \"%1\"").arg(prg), QLatin1String(zk::buildinfo::versionTexte));
    ajoute(QStringLiteral("Exécutable de \"%1\"").arg(prg), QFileInfo(executable).fileName());
    ajoute(QStringLiteral("Répertoire d'exécution de \"%1\"").arg(prg), QFileInfo(executable).absolutePath(), true);
    ajoute(QStringLiteral("Répertoire utilisé par \"%1\" pour stocker ses fichiers").arg(prg),
           renvoieRepertoireDonnees(aEmplacements), true);
    ajoute(QStringLiteral("Répertoire utilisé pour les sauvegardes automatiques"),
           renvoieRepertoireSauvegarde(aEmplacements), true);
    // A file path, so it is not marked as a directory, unlike the two rows before it.
    ajoute(QStringLiteral("Chemin du fichier de données de \"%1\"").arg(prg), renvoieNomFichierDonnees(aEmplacements));
    // One row per library, in the order versionsLibrairies() gives them, so the length of the list
    // depends on it.
    for (const auto &[nom, version] : zk::versionsLibrairies())
        ajoute(QStringLiteral("Version %1").arg(zk::complementDe(nom)), version);
    return l;
}

} // namespace thrx
