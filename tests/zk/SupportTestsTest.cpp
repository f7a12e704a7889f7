// The test support itself: a table's broken row hides none of the rows after it, and a failed
// check prints a Qt text as text, in every unit of every test program (no unit here includes
// the printers: the build gives them to each).
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
