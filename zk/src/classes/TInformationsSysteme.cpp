/*
 * Gathers facts about the machine into a TReleveSysteme, then wraps them in a TInformationsSysteme
 * that turns byte counts into gigabytes once, at construction. Facts come from Qt, /proc/meminfo
 * and POSIX calls, with fallbacks where a source gives nothing. The parsing helpers take plain
 * text, so they work without the machine. The user name and the folders are not part of the
 * snapshot: they are looked up at each call.
 */
#include "zk/src/classes/TInformationsSysteme.h"

#include "zk/src/Exception.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/THorloge.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <pwd.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zk {

std::int64_t TReleveSysteme::memoireDepuisMeminfo(const QByteArray &aContenu)
{
    // Multiline mode lets ^ match at the start of any line, so MemTotal need not come first in the
    // text.
    static const QRegularExpression LIGNE(QStringLiteral(R"(^MemTotal:\s*(\d+)\s*kB)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch trouve = LIGNE.match(QString::fromLatin1(aContenu));
    if (!trouve.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong kilo = trouve.captured(1).toLongLong(&ok);
    // Tested before multiplying, because kilo * 1024 could overflow; a number too long for
    // toLongLong also ends as 0. For example, 16384 kB gives 16777216 bytes.
    if (!ok || kilo > std::numeric_limits<std::int64_t>::max() / 1024)
        return 0;
    return static_cast<std::int64_t>(kilo) * 1024;
}

void TReleveSysteme::versionDepuisTexte(const QString &aTexte, int &aMajeure, int &aMineure, int &aBuild)
{
    // The second and third numbers are optional. A group that did not match is captured as an
    // empty string, which toInt turns into 0: "6.1" gives 6, 1, 0, and text with no leading digit
    // gives 0, 0, 0.
    static const QRegularExpression NOMBRES(QStringLiteral(R"(^(\d+)(?:\.(\d+))?(?:\.(\d+))?)"));
    const QRegularExpressionMatch trouve = NOMBRES.match(aTexte);
    aMajeure = trouve.captured(1).toInt();
    aMineure = trouve.captured(2).toInt();
    aBuild = trouve.captured(3).toInt();
}

TArchitectureOS TReleveSysteme::architectureDepuisTexte(const QString &aTexte)
{
    if (aTexte == QLatin1String("x86_64"))
        return TArchitectureOS::taX64;
    if (aTexte == QLatin1String("i386") || aTexte == QLatin1String("i686"))
        return TArchitectureOS::taX86;
    if (aTexte == QLatin1String("arm64"))
        return TArchitectureOS::taARM64;
    if (aTexte == QLatin1String("arm"))
        return TArchitectureOS::taARM32;
    return TArchitectureOS::taInconnue;
}

TReleveSysteme TReleveSysteme::releveMachine(TEcrans aEcrans)
{
    TReleveSysteme releve;
    versionDepuisTexte(QSysInfo::kernelVersion(), releve.versionMajeure, releve.versionMineure, releve.versionBuild);
    releve.versionName = QSysInfo::prettyProductName();
    releve.architecture = architectureDepuisTexte(QSysInfo::currentCpuArchitecture());
    releve.ecrans = std::move(aEcrans);

    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly))
        releve.memoireOctets = memoireDepuisMeminfo(meminfo.readAll());
    // Zero means that meminfo could not be opened or parsed; physical pages times page size then
    // stands in, as in 4194304 pages of 4096 bytes for 17179869184. sysconf answers -1 on failure,
    // hence the test of both values.
    if (releve.memoireOctets == 0) {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long taillePage = ::sysconf(_SC_PAGESIZE);
        if (pages > 0 && taillePage > 0)
            releve.memoireOctets = static_cast<std::int64_t>(pages) * taillePage;
    }

    const QTimeZone zone = QTimeZone::systemTimeZone();
    releve.nomTimeZone = QString::fromUtf8(zone.id());
    // Qt counts seconds east of UTC while the bias counts minutes the other way: an offset of 3600
    // gives -60. Only the standard offset is used, so daylight saving does not change the bias.
    releve.biaisTimeZone = -zone.standardTimeOffset(THorloge::maintenant()) / 60;

    releve.nomOrdinateur = QSysInfo::machineHostName();
    // hardware_concurrency may answer 0 when the count is unknown; the fallback is held to at
    // least 1 even if sysconf fails.
    releve.nombreProcesseurs = static_cast<int>(std::thread::hardware_concurrency());
    if (releve.nombreProcesseurs <= 0)
        releve.nombreProcesseurs = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));

    const auto lit = [](const QString &aChemin, std::int64_t &aCapacite, std::int64_t &aLibre) {
        const QStorageInfo disque(aChemin);
        aCapacite = disque.isValid() ? disque.bytesTotal() : -1;
        aLibre = disque.isValid() ? disque.bytesAvailable() : -1;
    };
    releve.disqueSysteme = QDir::rootPath();
    // The current directory is the process's at this moment; a later change of directory does not
    // update the snapshot.
    lit(QDir::currentPath(), releve.capaciteDisqueCourant, releve.espaceLibreDisqueCourant);
    lit(releve.disqueSysteme, releve.capaciteDisqueSysteme, releve.espaceLibreDisqueSysteme);
    return releve;
}

TInformationsSysteme::TInformationsSysteme(int aKiloOctet, TEcrans aEcrans)
    : TInformationsSysteme(aKiloOctet, TReleveSysteme::releveMachine(std::move(aEcrans)))
{
}

TInformationsSysteme::TInformationsSysteme(int aKiloOctet, TReleveSysteme aReleve) : FReleve(std::move(aReleve))
{
    // Zero would make the divisor below zero.
    Assert(aKiloOctet > 0);
    // The cast comes first so that the whole product is computed in double, not int. With 1024 the
    // divisor is 1073741824, so 17179869184 bytes give 16; with 1000 they give about 17.18.
    const double giga = static_cast<double>(aKiloOctet) * aKiloOctet * aKiloOctet;
    FMemoireRAMEnGO = static_cast<double>(FReleve.memoireOctets) / giga;
    // A disk that could not be read holds -1 byte, which becomes a tiny negative number here:
    // callers must test for below zero, not for -1.
    FEspaceLibreDisqueSystemeEnGO = static_cast<double>(FReleve.espaceLibreDisqueSysteme) / giga;
    FCapaciteDisqueSystemeEnGO = static_cast<double>(FReleve.capaciteDisqueSysteme) / giga;
    FCapaciteDisqueCourantEnGO = static_cast<double>(FReleve.capaciteDisqueCourant) / giga;
    FEspaceLibreDisqueCourantEnGO = static_cast<double>(FReleve.espaceLibreDisqueCourant) / giga;
}

const TMoniteur *TInformationsSysteme::getMoniteur(int aIndex) const
{
    AssertIndice(aIndex >= 0 && aIndex < nombreMoniteurs(), aIndex);
    // The pointer leads into the snapshot's own vector, so it must not outlive this object.
    return &FReleve.ecrans.moniteurs[static_cast<std::size_t>(aIndex)];
}

QString TInformationsSysteme::renvoie32ou64bits() const
{
    if (OS32bits())
        return QStringLiteral("32 bits");
    if (OS64bits())
        return QStringLiteral("64 bits");
    return QStringLiteral("?? bits");
}

QString TInformationsSysteme::renvoieVersionOS() const
{
    // One arg call with all five strings replaces the markers in a single pass, so a "%2" inside
    // the system's name would not be taken for a marker.
    return QStringLiteral("%1 (%2.%3 build %4 - %5)")
        .arg(FReleve.versionName, QString::number(FReleve.versionMajeure), QString::number(FReleve.versionMineure),
             QString::number(FReleve.versionBuild), renvoie32ou64bits());
}

QString TInformationsSysteme::renvoieRepertoireDocuments()
{
    return renvoieDossierDocuments();
}
QString TInformationsSysteme::renvoieCheminProgramme()
{
    return renvoieDossierExecutable();
}
QString TInformationsSysteme::renvoieRepertoireTelechargements()
{
    return renvoieDossierTelechargements();
}
QString TInformationsSysteme::renvoieRepertoireBureau()
{
    return renvoieDossierBureau();
}
QString TInformationsSysteme::renvoieRepertoireTemporaire()
{
    return renvoieDossierTemporaire();
}
QString TInformationsSysteme::renvoieRepertoireUtilisateur()
{
    return renvoieDossierDonneesApplication();
}
QString TInformationsSysteme::renvoieRepertoireWindows()
{
    return renvoieDossierWindows();
}

QString TInformationsSysteme::renvoieNomUtilisateur()
{
    // The environment wins; the account of the effective user is looked up only when USER is unset
    // or empty. The name is copied into the QString at once, as getpwuid may reuse its storage at
    // the next call.
    QString nom = qEnvironmentVariable("USER");
    if (nom.isEmpty()) {
        if (const passwd *compte = ::getpwuid(::geteuid()); compte != nullptr && compte->pw_name != nullptr)
            nom = QString::fromLocal8Bit(compte->pw_name);
    }
    return nom;
}

} // namespace zk
