// The tests' own checks: QTest's check and wait macros return from the function that holds them
// without a GoogleTest failure, so a wait that never ends or a check that fails there passes in
// silence and skips what follows. The tests' sources hold none of them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(VerificationsDesTests, AucuneMacroDeVerificationDeQTest)
{
    const QDir racine(QDir::cleanPath(qEnvironmentVariable("HORAXIS_TEST_DATA") + QStringLiteral("/../..")));
    ASSERT_TRUE(racine.exists(QStringLiteral("tests/CMakeLists.txt"))) << racine.absolutePath().toStdString();
    // Written in two parts, so that this file does not name them.
    static const QRegularExpression macro(QStringLiteral("\\b(Q") + QStringLiteral("TRY_\\w+|Q") +
                                          QStringLiteral("COMPARE|Q") + QStringLiteral("VERIFY2?|Q") +
                                          QStringLiteral("FAIL|Q") + QStringLiteral("EXPECT_FAIL)\\s*\\("));
    QStringList fautes;
    int lus = 0;
    for (const QString &dossier : {QStringLiteral("tests"), QStringLiteral("bench")}) {
        QDirIterator it(racine.filePath(dossier), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile fichier(it.next());
            ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
            ++lus;
            int numero = 0;
            for (const QByteArray &ligne : fichier.readAll().split('\n')) {
                ++numero;
                if (QString::fromUtf8(ligne).contains(macro))
                    fautes << QStringLiteral("%1:%2: %3")
                                  .arg(racine.relativeFilePath(fichier.fileName()), QString::number(numero),
                                       QString::fromUtf8(ligne).trimmed());
            }
        }
    }
    EXPECT_GT(lus, 100) << "the sources were not found";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}
