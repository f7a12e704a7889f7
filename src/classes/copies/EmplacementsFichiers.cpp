#include "src/classes/copies/EmplacementsFichiers.h"

#include "src/classes/CommandLine.h"

#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/Routines.h"
#include "zk/src/RoutinesWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (QDir::isRelativePath(aValeur))
        return avecSeparateurFinal(QDir::cleanPath(QDir::current().absoluteFilePath(aValeur)));
    return avecSeparateurFinal(aValeur);
}

bool estOptionDonnee(const QString &aValeur)
{
    return !zk::trimTexte(aValeur).isEmpty();
}

// The extension of the last path element replaced, or added when it has none.
QString changeExtension(const QString &aNom, const QString &aExtension)
{
    const qsizetype point = aNom.lastIndexOf(QLatin1Char('.'));
    const qsizetype separateur = aNom.lastIndexOf(QLatin1Char('/'));
    if (point < 0 || point < separateur)
        return aNom + aExtension;
    return aNom.left(point) + aExtension;
}

// A run in viewer mode keeps files of its own ("v_" before the name): its window placement,
// and its trace files, which the run that holds the data writes at the same time.
QString propreALaVisionneuse(const TEmplacementsFichiers &aEmplacements, const QString &aNom)
{
    return aEmplacements.FVisionneuse ? QStringLiteral("v_") + aNom : aNom;
}

} // namespace

QString renvoieNomProgramme()
{
    const QString chemin = QCoreApplication::instance() != nullptr
                               ? QCoreApplication::applicationFilePath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(chemin).fileName();
}

TEmplacementsFichiers::TEmplacementsFichiers() : TEmplacementsFichiers(QString(), QString()) {}

TEmplacementsFichiers::TEmplacementsFichiers(const TCommandLine *aCommandLine)
    : TEmplacementsFichiers(aCommandLine ? aCommandLine->RepertoireRacine : QString(),
                            aCommandLine ? aCommandLine->RepertoireSauvegarde : QString())
{
    FVisionneuse = aCommandLine && aCommandLine->Visionneuse;
}

TEmplacementsFichiers::TEmplacementsFichiers(const QString &aRepertoireDonnees, const QString &aRepertoireSauvegarde)
    : FRepertoireDonnees(estOptionDonnee(aRepertoireDonnees)
                             ? dossierOption(aRepertoireDonnees)
                             : zk::renvoieDossierDonneesApplication() + QStringLiteral("Horaxis/")),
      FRepertoireSauvegarde(estOptionDonnee(aRepertoireSauvegarde)
                                ? dossierOption(aRepertoireSauvegarde)
                                : FRepertoireDonnees + QStringLiteral("sauvegardes/"))
{
}

QString renvoieDossierEtat()
{
    const QString etat = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(etat) ? etat : QDir::homePath() + QStringLiteral("/.local/state");
}

QString renvoieRepertoireDonnees(const TEmplacementsFichiers &aEmplacements)
{
    return aEmplacements.FRepertoireDonnees;
}

QString renvoieRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements)
{
    return aEmplacements.FRepertoireSauvegarde;
}

QString renvoieNomFichierDonnees(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

QString renvoieNomFichierActions(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions");
}

QString renvoieNomFichierTemporaire(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("TEMPORAIRE.hrxdonnees");
}

QString renvoieNomFichierIni(const TEmplacementsFichiers &aEmplacements, const QString &aNomProgramme)
{
    const QString dossier = renvoieRepertoireDonnees(aEmplacements);
    const QString commun =
        dossier + propreALaVisionneuse(aEmplacements, changeExtension(aNomProgramme, QStringLiteral(".ini")));
    if (aEmplacements.FVisionneuse)
        return commun;
    // In a folder that several accounts use in turn, the first one's settings keep the common
    // name and each other account keeps its own beside them, never refused as another's file.
    // Where every file reads as one owner's, the common name may be anybody's: hers are her own.
    const QString propre =
        dossier + changeExtension(aNomProgramme, QStringLiteral(".%1.ini").arg(QString::number(::geteuid())));
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(propre).constData(), &etat) == 0 ||
        (QFileInfo::exists(dossier) && zk::estSurPartageProprietaireUnique(dossier)))
        return propre;
    if (::lstat(QFile::encodeName(commun).constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
        !zk::estProprietaireASoi(etat))
        return propre;
    return commun;
}

QString renvoieNomFichierIniAnterieur(const TEmplacementsFichiers &aEmplacements, const QString &aNomProgramme)
{
    const QString fichier = renvoieNomFichierIni(aEmplacements, aNomProgramme);
    const QString commun = renvoieRepertoireDonnees(aEmplacements) +
                           propreALaVisionneuse(aEmplacements, changeExtension(aNomProgramme, QStringLiteral(".ini")));
    struct stat etat
    {};
    if (fichier == commun || ::lstat(QFile::encodeName(fichier).constData(), &etat) == 0 ||
        ::lstat(QFile::encodeName(commun).constData(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
        !zk::estProprietaireASoi(etat))
        return QString();
    return commun;
}

QString renvoieNomFichierLog(const TEmplacementsFichiers &aEmplacements, const QString &aNomProgramme)
{
    return renvoieRepertoireDonnees(aEmplacements) +
           propreALaVisionneuse(aEmplacements, changeExtension(aNomProgramme, QStringLiteral(".log")));
}

QString renvoieNomFichierCSL(const TEmplacementsFichiers &aEmplacements, const QString &aNomProgramme)
{
    return renvoieRepertoireDonnees(aEmplacements) + changeExtension(aNomProgramme, QStringLiteral(".csl"));
}

QString renvoieNomFichierChronos(const TEmplacementsFichiers &aEmplacements, const QString &aNomProgramme)
{
    QString nom = aNomProgramme;
    nom.remove(QStringLiteral(".exe"), Qt::CaseSensitive);
    return renvoieRepertoireDonnees(aEmplacements) +
           propreALaVisionneuse(aEmplacements, nom + QStringLiteral("_chronos.log"));
}

bool creeRepertoireDonnees(const TEmplacementsFichiers &aEmplacements)
{
    return zk::creeDossiersPrives(renvoieRepertoireDonnees(aEmplacements)).isEmpty();
}

bool creeRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements)
{
    zk::TDossierOuvert dossier;
    if (!renvoieLieuSauvegarde(aEmplacements).ouvre(zk::TCreationDossier::avec, dossier).isEmpty())
        return false;
    // In a data folder that several accounts use in turn, each adds its own copies there.
    zk::partageAvecLeGroupeDe(dossier.FDescripteur.get(), renvoieRepertoireDonnees(aEmplacements));
    return true;
}

zk::TDossierPrive renvoieLieuSauvegarde(const TEmplacementsFichiers &aEmplacements)
{
    return {renvoieRepertoireSauvegarde(aEmplacements), QString(), renvoieEcrivainsDonnees(aEmplacements),
            zk::TLiensBase::suivis, groupeLecteurCopies(aEmplacements)};
}

namespace {

// The data file where her own links lead; empty past a link of another account, or a loop.
QString fichierDonneesParSesLiens(const TEmplacementsFichiers &aEmplacements)
{
    try {
        const zk::TLiensASoi liens = zk::suisLiensASoi(renvoieNomFichierDonnees(aEmplacements));
        return liens.FRefuse ? QString() : liens.FChemin;
    } catch (const zk::Exception &) {
        return QString();
    }
}

} // namespace

std::optional<gid_t> groupeLecteurCopies(const TEmplacementsFichiers &aEmplacements)
{
    const QString fichier = fichierDonneesParSesLiens(aEmplacements);
    struct stat donnees
    {};
    struct stat dossier
    {};
    if (fichier.isEmpty() || ::stat(QFile::encodeName(fichier).constData(), &donnees) != 0 ||
        (donnees.st_mode & S_IRGRP) == 0 ||
        ::stat(QFile::encodeName(renvoieRepertoireDonnees(aEmplacements)).constData(), &dossier) != 0 ||
        (dossier.st_mode & S_IWGRP) == 0)
        return std::nullopt;
    const QString dossierFichier = QFileInfo(fichier).absolutePath();
    struct stat ou
    {};
    if (::stat(QFile::encodeName(dossierFichier).constData(), &ou) != 0)
        return std::nullopt;
    if (ou.st_dev == dossier.st_dev && ou.st_ino == dossier.st_ino)
        return donnees.st_gid;
    // Elsewhere: never through a link of hers (her year kept in her home is hers alone), and
    // through root's only where the group may pass every folder down to the year.
    struct stat nom
    {};
    if (::lstat(QFile::encodeName(renvoieNomFichierDonnees(aEmplacements)).constData(), &nom) != 0 || nom.st_uid != 0 ||
        ::geteuid() == 0)
        return std::nullopt;
    for (QString d = QFileInfo(dossierFichier).canonicalFilePath(); !d.isEmpty();
         d = d == QLatin1String("/") ? QString() : QFileInfo(d).path()) {
        struct stat etape
        {};
        if (::stat(QFile::encodeName(d).constData(), &etape) != 0 ||
            ((etape.st_mode & S_IXOTH) == 0 && ((etape.st_mode & S_IXGRP) == 0 || etape.st_gid != donnees.st_gid)))
            return std::nullopt;
    }
    return donnees.st_gid;
}

zk::TEcrivains renvoieEcrivainsDonnees(const TEmplacementsFichiers &aEmplacements)
{
    zk::TEcrivains ecrivains = zk::TEcrivains::utilisateurCourant();
    // Its access-control entries included: whoever they let write the data file is a writer.
    const auto ajoute = [&ecrivains](const QString &aChemin) {
        const int fd = ::open(QFile::encodeName(aChemin).constData(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat etat
        {};
        QString raison;
        if (::fstat(fd, &etat) == 0)
            ecrivains.ajoute(zk::TEcrivains::deDescripteur(fd, etat, raison));
        ::close(fd);
    };
    ajoute(renvoieRepertoireDonnees(aEmplacements));
    // Where her own links lead: a link of another account is no way to the data file, and
    // whoever may write where it leads is no writer of hers.
    const QString fichier = fichierDonneesParSesLiens(aEmplacements);
    if (fichier.isEmpty())
        return ecrivains;
    ajoute(fichier);
    ajoute(QFileInfo(fichier).absolutePath());
    return ecrivains;
}

bool existeFichierSauvegarde(const TEmplacementsFichiers &aEmplacements) noexcept
{
    try {
        const QDir dossier(renvoieRepertoireSauvegarde(aEmplacements));
        // The extension exactly: a glob ignores case unless told otherwise.
        return !dossier.entryList({QStringLiteral("*.hrxdonnees")}, QDir::Files | QDir::CaseSensitive).isEmpty();
    } catch (...) {
        return false;
    }
}

} // namespace thrx
