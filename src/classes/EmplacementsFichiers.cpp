/*
 * Builds the paths of the program's files from the command line, the application-data folder and
 * the executable's name. Paths are joined as plain text, so a folder function has to return a
 * final "/" and the file functions just append a name to it. renvoieRepertoireDonnees is the base
 * of the rest: the backup folder falls back on it, and the file names are put after it. Nothing is
 * cached, so each call reads the options again, and only the two creation functions write to the
 * disk.
 */
#include "src/classes/EmplacementsFichiers.h"

#include "zk/src/Routines.h"
#include "zk/src/RoutinesWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace thrx {

namespace {

QString avecSeparateurFinal(const QString &aDossier)
{
    return aDossier.endsWith(QLatin1Char('/')) ? aDossier : aDossier + QLatin1Char('/');
}

// A folder given on the command line: kept as typed (blanks included) when absolute,
// taken from the current folder when relative.
QString dossierOption(const QString &aValeur)
{
    // Only a relative value is cleaned: from /home/u, "../d" gives "/home/d/", while the absolute
    // "/a/../d" just becomes "/a/../d/".
    if (QDir::isRelativePath(aValeur))
        return avecSeparateurFinal(QDir::cleanPath(QDir::current().absoluteFilePath(aValeur)));
    return avecSeparateurFinal(aValeur);
}

bool estOptionDonnee(const QString &aValeur)
{
    // Trimming serves the test alone; the callers go on with the untrimmed value.
    return !zk::trimTexte(aValeur).isEmpty();
}

// Delphi's ChangeFileExt: the extension of the last path element replaced, or added.
QString changeExtension(const QString &aNom, const QString &aExtension)
{
    const qsizetype point = aNom.lastIndexOf(QLatin1Char('.'));
    const qsizetype separateur = aNom.lastIndexOf(QLatin1Char('/'));
    // A dot before the last "/" belongs to a folder: in "/opt/v1.2/horaxis" the dot is at 7 and
    // the separator at 9, so the extension is added. "horaxis.exe" has no separator (-1) and is
    // cut at its dot.
    if (point < 0 || point < separateur)
        return aNom + aExtension;
    return aNom.left(point) + aExtension;
}

// A run in viewer mode keeps files of its own ("v_" before the name): its window placement,
// and its trace files, which the run that holds the data writes at the same time.
QString propreALaVisionneuse(const TCommandLine *aCommandLine, const QString &aNom)
{
    const bool visionneuse = aCommandLine && aCommandLine->Visionneuse;
    return visionneuse ? QStringLiteral("v_") + aNom : aNom;
}

} // namespace

QString renvoieNomProgramme()
{
    // applicationFilePath needs a live application object; before one exists, the name comes from
    // the link that Linux keeps to the running executable.
    const QString chemin = QCoreApplication::instance() != nullptr
                               ? QCoreApplication::applicationFilePath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(chemin).fileName();
}

QString renvoieRepertoireDonnees(const TCommandLine *aCommandLine)
{
    if (aCommandLine && estOptionDonnee(aCommandLine->RepertoireRacine))
        return dossierOption(aCommandLine->RepertoireRacine);
    // Joined without a separator: the folder returned by zk must already end with "/".
    return zk::renvoieDossierDonneesApplication() + QStringLiteral("Horaxis/");
}

QString renvoieRepertoireSauvegarde(const TCommandLine *aCommandLine)
{
    if (aCommandLine && estOptionDonnee(aCommandLine->RepertoireSauvegarde))
        return dossierOption(aCommandLine->RepertoireSauvegarde);
    return renvoieRepertoireDonnees(aCommandLine) + QStringLiteral("sauvegardes/");
}

QString renvoieNomFichierDonnees(const TCommandLine *aCommandLine)
{
    return renvoieRepertoireDonnees(aCommandLine) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

QString renvoieNomFichierActions(const TCommandLine *aCommandLine)
{
    return renvoieRepertoireDonnees(aCommandLine) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions");
}

QString renvoieNomFichierTemporaire(const TCommandLine *aCommandLine)
{
    return renvoieRepertoireDonnees(aCommandLine) + QStringLiteral("TEMPORAIRE.hrxdonnees");
}

QString renvoieNomFichierIni(const TCommandLine *aCommandLine, const QString &aNomProgramme)
{
    return renvoieRepertoireDonnees(aCommandLine) +
           propreALaVisionneuse(aCommandLine, changeExtension(aNomProgramme, QStringLiteral(".ini")));
}

QString renvoieNomFichierLog(const TCommandLine *aCommandLine, const QString &aNomProgramme)
{
    return renvoieRepertoireDonnees(aCommandLine) +
           propreALaVisionneuse(aCommandLine, changeExtension(aNomProgramme, QStringLiteral(".log")));
}

QString renvoieNomFichierCSL(const TCommandLine *aCommandLine, const QString &aNomProgramme)
{
    return renvoieRepertoireDonnees(aCommandLine) + changeExtension(aNomProgramme, QStringLiteral(".csl"));
}

QString renvoieNomFichierChronos(const TCommandLine *aCommandLine, const QString &aNomProgramme)
{
    QString nom = aNomProgramme;
    // Unlike changeExtension, this leaves other extensions in place: "horaxis.exe" gives
    // "horaxis_chronos.log", but "horaxis.bin" gives "horaxis.bin_chronos.log".
    nom.remove(QStringLiteral(".exe"), Qt::CaseSensitive);
    return renvoieRepertoireDonnees(aCommandLine) +
           propreALaVisionneuse(aCommandLine, nom + QStringLiteral("_chronos.log"));
}

bool creeRepertoireDonnees(const TCommandLine *aCommandLine)
{
    // mkpath also succeeds when the folder already exists, so this can be called at each start.
    return QDir().mkpath(renvoieRepertoireDonnees(aCommandLine));
}

bool creeRepertoireSauvegarde(const TCommandLine *aCommandLine)
{
    return QDir().mkpath(renvoieRepertoireSauvegarde(aCommandLine));
}

bool existeFichierSauvegarde(const TCommandLine *aCommandLine) noexcept
{
    // An exception leaving a noexcept function would end the program, hence the catch of
    // everything.
    try {
        const QDir dossier(renvoieRepertoireSauvegarde(aCommandLine));
        return !dossier.entryList({QStringLiteral("*.hrxdonnees")}, QDir::Files).isEmpty();
    } catch (...) {
        return false;
    }
}

} // namespace thrx
