// Monitors and the system snapshot, from given facts and from this machine (no screen).
#include "zk/src/Exception.h"
#include "zk/src/classes/TInformationsSysteme.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zk;

// Checks screen scaling and the figures derived from a system snapshot. The tests on derived
// figures fill a TReleveSysteme by hand and pass it to TInformationsSysteme with a unit base of
// 1000 or 1024, so their results do not depend on the machine. Two others call the static text
// readers directly, for memory, version and architecture. The last test uses the constructor
// without a snapshot, which reads the running system, so it checks little more than bounds there.
TEST(Moniteur, AgrandissementEtPlaceUtile)
{
    const struct
    {
        int largeur, hauteur, ppi, pourcentage, largeurUtile, hauteurUtile;
    } cas[] = {
        {1920, 1080, 96, 100, 1920, 1080}, {3840, 2160, 144, 150, 2560, 1440}, {1920, 1080, 97, 101, 1900, 1069},
        {1920, 1200, 120, 125, 1536, 960}, {1366, 768, 110, 114, 1198, 673},   {800, 600, 72, 100, 800, 600},
    };
    for (const auto &c : cas) {
        // The percentage is truncated, then used for the sizes, which are truncated too: 110 ppi
        // is 114.58 % of 96, kept as 114, and 1366 * 100 / 114 gives 1198. Below 96 ppi it stays
        // at 100, so 72 ppi does not enlarge the usable area.
        const TMoniteur moniteur(1, c.largeur, c.hauteur, c.ppi, true);
        EXPECT_EQ(moniteur.agrandissementEcran(), c.pourcentage) << c.ppi;
        EXPECT_EQ(moniteur.largeurAvecAgrandissement(), c.largeurUtile) << c.ppi;
        EXPECT_EQ(moniteur.hauteurAvecAgrandissement(), c.hauteurUtile) << c.ppi;
    }
}

namespace {
// The current screen has the size of the second monitor, not of the principal one, so a mix-up
// between the two shows.
TReleveSysteme releveConnu()
{
    TReleveSysteme releve;
    releve.versionMajeure = 6;
    releve.versionMineure = 1;
    releve.versionBuild = 0;
    releve.versionName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    releve.architecture = TArchitectureOS::taX64;
    releve.ecrans.moniteurs = {TMoniteur(1, 1920, 1080, 96, true), TMoniteur(2, 3840, 2160, 144, false)};
    releve.ecrans.largeurEcranPrincipal = 1920;
    releve.ecrans.hauteurEcranPrincipal = 1080;
    releve.ecrans.largeurEcranActuel = 3840;
    releve.ecrans.hauteurEcranActuel = 2160;
    releve.memoireOctets = 8'000'000'000;
    releve.disqueSysteme = QStringLiteral("/");
    releve.capaciteDisqueSysteme = 500'000'000'000;
    releve.espaceLibreDisqueSysteme = -1; // unreadable
    return releve;
}
} // namespace

TEST(InformationsSysteme, ReleveInjecte)
{
    const TInformationsSysteme mille(1000, releveConnu());
    EXPECT_DOUBLE_EQ(mille.memoireRAMEnGo(), 8.0);
    EXPECT_DOUBLE_EQ(mille.capaciteDisqueSysteme(), 500.0);
    // The -1 goes through the same division as a real size, -1 / 1000³, so an unreadable disk
    // stays recognisable by its sign only.
    EXPECT_DOUBLE_EQ(mille.espaceLibreDisqueSysteme(), -1e-9);
    const TInformationsSysteme kibi(1024, releveConnu());
    // 8,000,000,000 / 1024³ is about 7.4506.
    EXPECT_NEAR(kibi.memoireRAMEnGo(), 7.45, 0.005);

    EXPECT_EQ(kibi.nombreMoniteurs(), 2);
    // Indexes start at 0, so 1 is the 150 % monitor: 3840 * 100 / 150 = 2560. The count itself, 2,
    // is already out of range.
    EXPECT_EQ(kibi.getMoniteur(1)->largeurAvecAgrandissement(), 2560);
    EXPECT_TRUE(kibi.getMoniteur(0)->principal());
    EXPECT_THROW(kibi.getMoniteur(2), EAssertionFailed);
    EXPECT_THROW(kibi.getMoniteur(-1), EAssertionFailed);
    EXPECT_EQ(kibi.largeurEcranActuel(), 3840);
    EXPECT_EQ(kibi.renvoieVersionOS(), QStringLiteral("Debian GNU/Linux 12 (bookworm) (6.1 build 0 - 64 bits)"));
}

TEST(InformationsSysteme, Architectures)
{
    const struct
    {
        const char *nomQt;
        TArchitectureOS architecture;
        const char *bits;
        bool os32, os64;
    } cas[] = {
        {"x86_64", TArchitectureOS::taX64, "64 bits", false, true},
        {"i386", TArchitectureOS::taX86, "32 bits", true, false},
        {"arm64", TArchitectureOS::taARM64, "?? bits", false, false},
        {"arm", TArchitectureOS::taARM32, "?? bits", false, false},
        {"riscv64", TArchitectureOS::taInconnue, "?? bits", false, false},
    };
    for (const auto &c : cas) {
        TReleveSysteme releve;
        releve.architecture = TReleveSysteme::architectureDepuisTexte(QString::fromLatin1(c.nomQt));
        EXPECT_EQ(releve.architecture, c.architecture) << c.nomQt;
        const TInformationsSysteme infos(1024, releve);
        // Only the two x86 families get a bit count. For ARM both OS32bits and OS64bits are false,
        // so one being false does not prove the other.
        EXPECT_EQ(infos.renvoie32ou64bits(), QString::fromLatin1(c.bits));
        EXPECT_EQ(infos.OS32bits(), c.os32);
        EXPECT_EQ(infos.OS64bits(), c.os64);
    }
}

TEST(InformationsSysteme, LectureDesTextesDuSysteme)
{
    // The LL suffix is needed: 16314216 * 1024 exceeds a 32-bit int.
    EXPECT_EQ(TReleveSysteme::memoireDepuisMeminfo("MemTotal:       16314216 kB\nMemFree: 1 kB\n"), 16314216LL * 1024);
    EXPECT_EQ(TReleveSysteme::memoireDepuisMeminfo("MemFree: 1 kB\nMemTotal: 2048 kB\n"), 2048 * 1024);
    // A missing line, a word in place of the number and a number too large for 64 bits all give 0.
    EXPECT_EQ(TReleveSysteme::memoireDepuisMeminfo(""), 0);
    EXPECT_EQ(TReleveSysteme::memoireDepuisMeminfo("MemTotal: beaucoup kB"), 0);
    EXPECT_EQ(TReleveSysteme::memoireDepuisMeminfo("MemTotal: 99999999999999999999999 kB"), 0);

    const struct
    {
        const char *texte;
        int majeure, mineure, build;
    } cas[] = {{"6.1.0-18-amd64", 6, 1, 0}, {"5.15.153.1-microsoft", 5, 15, 153}, {"6", 6, 0, 0}, {"", 0, 0, 0}};
    for (const auto &c : cas) {
        // Starting from -1 shows that the zeros expected for missing parts are really written.
        int majeure = -1, mineure = -1, build = -1;
        TReleveSysteme::versionDepuisTexte(QString::fromLatin1(c.texte), majeure, mineure, build);
        EXPECT_EQ(majeure, c.majeure) << c.texte;
        EXPECT_EQ(mineure, c.mineure) << c.texte;
        EXPECT_EQ(build, c.build) << c.texte;
    }
}

TEST(InformationsSysteme, CetteMachineSansEcran)
{
    const TInformationsSysteme infos(1024);
    EXPECT_GE(infos.nombreProcesseurs(), 1);
    EXPECT_GT(infos.memoireRAMEnGo(), 0.0);
    EXPECT_EQ(infos.disqueSysteme(), QStringLiteral("/"));
    EXPECT_GT(infos.capaciteDisqueSysteme(), 0.0);
    EXPECT_GE(infos.espaceLibreDisqueSysteme(), 0.0);
    EXPECT_GT(infos.capaciteDisqueCourant(), 0.0);
    // Holds only where the snapshot finds no screen, so this test expects to run without one.
    EXPECT_EQ(infos.nombreMoniteurs(), 0);
    EXPECT_FALSE(infos.nomTimeZone().isEmpty());
    EXPECT_FALSE(infos.versionName().isEmpty());
    EXPECT_FALSE(infos.renvoieVersionOS().isEmpty());
    EXPECT_TRUE(TInformationsSysteme::renvoieRepertoireTemporaire().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(TInformationsSysteme::renvoieCheminProgramme().endsWith(QLatin1Char('/')));
}
