// The tests' own checks: QTest's check and wait macros return from the function that holds them
// without a GoogleTest failure, so a wait that never ends or a check that fails there passes in
// silence and skips what follows. The tests' sources hold none of them.
#include "tests/support/LignesDesSources.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(VerificationsDesTests, AucuneMacroDeVerificationDeQTest)
{
    const QDir racine = racineDuDepot();
    ASSERT_TRUE(racine.exists(QStringLiteral("tests/CMakeLists.txt"))) << racine.absolutePath().toStdString();
    // Written in two parts, so that this file does not name them.
    static const QRegularExpression macro(QStringLiteral("\\b(Q") + QStringLiteral("TRY_\\w+|Q") +
                                          QStringLiteral("COMPARE|Q") + QStringLiteral("VERIFY2?|Q") +
                                          QStringLiteral("FAIL|Q") + QStringLiteral("EXPECT_FAIL)\\s*\\("));
    QStringList fautes;
    const int lus = parcoursLignesDesSources(
        racine, {QStringLiteral("tests"), QStringLiteral("bench")},
        [&](const QString &aChemin, int aNumero, const QString &aLigne) {
            if (aLigne.contains(macro))
                fautes << QStringLiteral("%1:%2: %3").arg(aChemin, QString::number(aNumero), aLigne.trimmed());
        });
    EXPECT_GT(lus, 100) << "the sources were not found";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}
