// The test support itself: a table's broken row hides none of the rows after it, a failed check
// prints a Qt text as text, in every unit of every test program (no unit here includes the
// printers: the build gives them to each), a signal goes only to a child still running, and the
// sources' literals are read as written.
#include "tests/support/LignesDesSources.h"
#include "tests/support/TestSupport.h"

#include "tests/support/EcheancesTest.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;

// A failed ASSERT, an exception of the standard library's and one of another type each end
// their own row: the row after them still runs, and each failure names its row.
TEST(SupportTests, UneLigneEnEchecNeCachePasLaSuivante)
{
    bool apresLAssert = false;
    bool suivante = false;
    bool echappee = false;
    ::testing::TestPartResultArray resultats;
    {
        const ::testing::ScopedFakeTestPartResultReporter rapporteur(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultats);
        try {
            essaieLigne("an ASSERT that fails", [&] {
                ASSERT_TRUE(false) << "on purpose";
                apresLAssert = true;
            });
            essaieLigne("an exception", [] { throw std::runtime_error("panne voulue"); });
            essaieLigne("an exception of another type", [] { throw 42; });
            essaieLigne("the next row", [&] { suivante = true; });
        } catch (...) {
            echappee = true;
        }
    }
    EXPECT_FALSE(echappee) << "an exception left its row";
    EXPECT_FALSE(apresLAssert);
    EXPECT_TRUE(suivante) << "the row after the broken ones did not run";
    ASSERT_EQ(resultats.size(), 3);
    const char *lignes[] = {"an ASSERT that fails", "an exception", "an exception of another type"};
    for (int i = 0; i < 3; ++i) {
        const std::string message = resultats.GetTestPartResult(i).message();
        EXPECT_NE(message.find(lignes[i]), std::string::npos) << message;
    }
    EXPECT_NE(std::string(resultats.GetTestPartResult(1).message()).find("panne voulue"), std::string::npos);
}

// What a failed comparison shows: the texts as they read, a character that would not show
// written out, a list as its texts, a date as a date.
TEST(SupportTests, UnTexteQtSImprimeCommeUnTexte)
{
    struct Cas
    {
        const char *nom;
        std::string imprime;
        std::string attendu;
    };
    const Cas cas[] = {
        {"a text with accents", ::testing::PrintToString(QStringLiteral("Étape à réviser")), "\"Étape à réviser\""},
        {"a non-breaking space and a line break", ::testing::PrintToString(QStringLiteral("Date\u00A0:\nlundi")),
         "\"Date\\u00A0:\\u000Alundi\""},
        {"quotes", ::testing::PrintToString(QStringLiteral("« \"x\" »")), "\"« \\\"x\\\" »\""},
        {"a list", ::testing::PrintToString(QStringList{QStringLiteral("été"), QStringLiteral("hiver")}),
         "{ \"été\", \"hiver\" }"},
        {"an empty list", ::testing::PrintToString(QStringList()), "{}"},
        {"bytes", ::testing::PrintToString(QByteArray("ab")), "\"ab\""},
        {"a date", ::testing::PrintToString(QDate(2026, 8, 28)), "2026-08-28"},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] { EXPECT_EQ(c.imprime, c.attendu); });
    // And as a failure says it.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("réunion"), QStringLiteral("réunions")), "\"réunions\"");
}

namespace {

// A child of the test that ends at once, or lives (a minute at most) until it is signalled.
pid_t enfant(bool aVit)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (aVit)
            ::sleep(60);
        ::_exit(0);
    }
    return pid;
}

// Whether aPid has ended and waits to be reaped, looked at for a minute at most: nothing is reaped.
bool finiSansEtreRecueilli(pid_t aPid)
{
    const QDeadlineTimer limite = EcheancesTest::limite(60000);
    for (;;) {
        siginfo_t fin{};
        if (::waitid(P_PID, static_cast<id_t>(aPid), &fin, WEXITED | WNOHANG | WNOWAIT) != 0)
            return false;
        if (fin.si_pid == aPid)
            return true;
        if (limite.hasExpired()) {
            EcheancesTest::depassee();
            return false;
        }
        QThread::msleep(2);
    }
}

} // namespace

// Signal 0 only probes, so that a number sent where it must not go harms nothing here: kill(0)
// would reach the test's whole group, kill(-1) every process the account may signal. Only a child
// that still runs is signalled; one that ended, reaped or not, is not, nor any other process.
TEST(SupportTests, UnSignalNeVaQuAUnEnfantEnCours)
{
    const pid_t fini = enfant(false);
    ASSERT_GT(fini, 0);
    ASSERT_TRUE(finiSansEtreRecueilli(fini)) << "l'enfant fini jamais vu fini";
    const pid_t recueilli = enfant(false);
    ASSERT_GT(recueilli, 0);
    ASSERT_NE(attendsFinEnfant(recueilli, "l'enfant recueilli"), -1);
    struct Cas
    {
        const char *nom;
        qint64 pid;
    };
    const Cas cas[] = {
        {"0, the test's own group", 0},
        {"-1, every process", -1},
        {"the test itself", ::getpid()},
        {"the test's parent", ::getppid()},
        {"the first process", 1},
        {"a child ended, not reaped", fini},
        {"a child reaped, its number given back", recueilli},
        {"beyond a process number", qint64(std::numeric_limits<pid_t>::max()) + 2},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] { EXPECT_FALSE(signaleEnfant(c.pid, 0)); });
    EXPECT_NE(attendsFinEnfant(fini, "l'enfant fini"), -1);

    const pid_t vivant = enfant(true);
    ASSERT_GT(vivant, 0);
    EXPECT_TRUE(signaleEnfant(vivant, SIGTERM));
    const int etat = attendsFinEnfant(vivant, "l'enfant signalé");
    EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGTERM) << etat;
}

// The string literals of a source, each at its line and as written, and nothing of what only
// looks like one: a comment, an include's name, a character, a digit separator.
TEST(SupportTests, LesLitterauxDUnSourceSansSesCommentaires)
{
    const QString source = QStringLiteral(R"source(#include "«x».h"
// « commentaire » "pas un littéral"
/* ni « ceci » "non plus",
   sur deux lignes */ int n = 1'000'000 + 0x1'F; const char c = '"', d = '\'';
QString a = QStringLiteral("un «\u00A0mot\u00A0»"); // "en fin de ligne"
auto b = u8"deux" "trois\"quatre" L'x';
auto r = R"x(brut " \u00A0 )" )x";
auto m = uR"(sur
deux lignes)"; QString f = "après";
)source");
    QStringList lus;
    for (const TLitteralSource &l : litterauxDuSource(source))
        lus << QStringLiteral("%1%2 %3").arg(QString::number(l.ligne), l.brut ? QStringLiteral("R") : QString(),
                                             l.texte);
    EXPECT_EQ(lus, (QStringList{QStringLiteral(R"(5 un «\u00A0mot\u00A0»)"), QStringLiteral("6 deux"),
                                QStringLiteral(R"(6 trois\"quatre)"), QStringLiteral(R"x(7R brut " \u00A0 )" )x"),
                                QStringLiteral("8R sur\ndeux lignes"), QStringLiteral("9 après")}));
}
