/*
 * Checks in two processes what becomes of a temporary folder once its test ends. The parent lets
 * one folder go out of scope while nothing has failed, then starts its own executable again, with
 * an environment variable set and a filter on this same test. The child prints its folder, fails
 * on purpose and returns before it could start a child of its own. The parent then takes the path
 * from that output and looks on the disk.
 */
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr const char *VARIABLE_ECHEC = "HORAXIS_TEST_ECHEC_VOULU";

} // namespace

// A passing test leaves nothing behind; a failing one keeps its folder and says where it is.
// The failure happens in a child run of this same test (the variable tells it apart).
TEST(DossierTemporaire, GardeSonDossierEtLeNommeQuandLeTestEchoue)
{
    if (qEnvironmentVariableIsSet(VARIABLE_ECHEC)) {
        const testsupport::DossierTemporaire dossier;
        testsupport::ecrireOctets(dossier.chemin(QStringLiteral("indice.txt")), "reste");
        std::printf("dossier=%s\n", qPrintable(dossier.racine()));
        std::fflush(stdout);
        ADD_FAILURE() << "échec voulu";
        return;
    }

    QString efface;
    {
        const testsupport::DossierTemporaire dossier;
        efface = dossier.racine();
        testsupport::ecrireOctets(dossier.chemin(QStringLiteral("a.txt")), "a");
    }
    EXPECT_FALSE(QFileInfo::exists(efface));

    QProcess enfant;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VARIABLE_ECHEC), QStringLiteral("1"));
    enfant.setProcessEnvironment(environnement);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DossierTemporaire.GardeSonDossierEtLeNommeQuandLeTestEchoue")});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    EXPECT_NE(enfant.exitCode(), 0);
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    const QString erreurs = QString::fromUtf8(enfant.readAllStandardError());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^dossier=(.+)$"), QRegularExpression::MultilineOption).match(sortie);
    ASSERT_TRUE(m.hasMatch()) << sortie.toStdString();
    const QString garde = m.captured(1);
    EXPECT_TRUE(QFileInfo::exists(garde + QStringLiteral("/indice.txt")));
    // Standard error is searched because the child's own printf goes to standard output: a match
    // there does not come from that line.
    EXPECT_TRUE(erreurs.contains(garde)) << erreurs.toStdString();
    // The folder outlives the child, so the parent removes it.
    QDir(garde).removeRecursively();
}
