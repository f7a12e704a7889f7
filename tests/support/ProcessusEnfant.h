#pragma once
// A run of this very test program in a child process, limited to one disabled test (the child's
// side of a test, run only on request), its standard output read line by line. Every wait has a
// deadline: past it the calling test fails, saying what it waited for and what the child said
// last, and the child is killed, so that a child that never answers ends its test by name
// instead of the whole suite at CTest's limit. Once a wait of a test ran out, its later waits
// share a few seconds in all (EcheancesTest).
//
// Header-only: include it from any test program.
#include "tests/support/EcheancesTest.h"
#include "tests/support/ProgrammePourTous.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <grp.h>
#include <optional>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace testsupport {

// Another account a child runs as (only root may start one so): its id, and its one group.
struct CompteEnfant
{
    uid_t uid = 0;
    gid_t groupe = 0;
};

class ProcessusEnfant
{
public:
    // Each wait's limit, a score of times what it takes on a loaded machine under the sanitizers.
    static constexpr int DELAI_MS = 60000;

    // Starts the disabled test aTest ("Suite.DISABLED_Nom") of this program with aEnvironnement;
    // as aCompte when given: then its copy that every account reaches runs (ProgrammePourTous),
    // from the copy's folder, the clone's folders being perhaps closed to that account.
    ProcessusEnfant(const QString &aTest, const QProcessEnvironment &aEnvironnement,
                    std::optional<CompteEnfant> aCompte = std::nullopt)
        : FTest(aTest)
    {
        FProcessus.setProcessEnvironment(aEnvironnement);
        QString programme = QCoreApplication::applicationFilePath();
        if (aCompte) {
            const ProgrammePourTous &copie = ProgrammePourTous::instance();
            if (copie.chemin().isEmpty()) {
                ADD_FAILURE() << qPrintable(FTest) << " : " << copie.raison();
                return;
            }
            programme = copie.chemin();
            FProcessus.setWorkingDirectory(copie.dossier());
            FProcessus.setChildProcessModifier([compte = *aCompte] {
                const gid_t groupes[] = {compte.groupe};
                if (::setgroups(1, groupes) != 0 || ::setgid(compte.groupe) != 0 || ::setuid(compte.uid) != 0)
                    ::_exit(127);
            });
        }
        FProcessus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcessus.start(
            programme, {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + aTest});
        EXPECT_TRUE(FProcessus.waitForStarted(DELAI_MS)) << qPrintable(FTest) << " : ne démarre pas";
    }
    ~ProcessusEnfant()
    {
        if (FProcessus.state() != QProcess::NotRunning) {
            FProcessus.kill();
            FProcessus.waitForFinished(DELAI_MS);
        }
    }
    ProcessusEnfant(const ProcessusEnfant &) = delete;
    ProcessusEnfant &operator=(const ProcessusEnfant &) = delete;

    // The next line that starts with aDebut (the lines before it are passed); empty when the
    // child ended first, or past aDelaiMs: a failure then says so, and the child is killed.
    QString attends(const QString &aDebut, int aDelaiMs = DELAI_MS)
    {
        const QDeadlineTimer limite = EcheancesTest::limite(aDelaiMs);
        for (;;) {
            while (FLues < FLignes.size()) {
                const QString ligne = FLignes.at(FLues++);
                if (ligne.startsWith(aDebut))
                    return ligne;
            }
            if (FProcessus.state() != QProcess::Running && !FProcessus.bytesAvailable())
                return QString();
            if (limite.hasExpired()) {
                enVain(QStringLiteral("la ligne « %1 »").arg(aDebut), aDelaiMs);
                return QString();
            }
            FProcessus.waitForReadyRead(static_cast<int>(std::max<qint64>(1, limite.remainingTime())));
            lis();
        }
    }
    // Its end within aDelaiMs; past it a failure says so, and the child is killed. True when it
    // ended by itself.
    bool attendsFin(int aDelaiMs = DELAI_MS)
    {
        const QDeadlineTimer limite = EcheancesTest::limite(aDelaiMs);
        if (FProcessus.state() != QProcess::NotRunning &&
            !FProcessus.waitForFinished(static_cast<int>(std::max<qint64>(0, limite.remainingTime())))) {
            enVain(QStringLiteral("sa fin"), aDelaiMs);
            return false;
        }
        lis();
        return true;
    }
    void envoie(const QString &aCommande) { FProcessus.write((aCommande + QLatin1Char('\n')).toUtf8()); }
    // Sent only while it runs: its number is 0 once it ended (TestSupport.h, signaleEnfant).
    bool signale(int aSignal) { return signaleEnfant(FProcessus.processId(), aSignal); }
    // Every line it wrote so far, and what it wrote after the last one.
    QString sortie()
    {
        lis();
        return FLignes.join(QLatin1Char('\n')) + QLatin1Char('\n') + QString::fromUtf8(FTampon);
    }
    const QProcess &processus() const { return FProcessus; }

private:
    void lis()
    {
        FTampon += FProcessus.readAllStandardOutput();
        for (qsizetype fin = FTampon.indexOf('\n'); fin >= 0; fin = FTampon.indexOf('\n')) {
            FLignes << QString::fromUtf8(FTampon.left(fin));
            FTampon.remove(0, fin + 1);
        }
    }
    // aQuoi awaited in vain for aDelaiMs, or less once the test was late: the test fails, saying
    // what the child said last, and the child is killed.
    void enVain(const QString &aQuoi, int aDelaiMs)
    {
        ADD_FAILURE() << qPrintable(FTest) << " : " << qPrintable(aQuoi) << " attendue en vain "
                      << (EcheancesTest::enRetard() ? std::string("après une échéance que ce test avait déjà dépassée")
                                                    : "pendant " + std::to_string(aDelaiMs / 1000) + " s")
                      << " ; ses dernières lignes :\n"
                      << qPrintable(FLignes.mid(FLignes.size() - 5).join(QLatin1Char('\n')));
        EcheancesTest::depassee();
        FProcessus.kill();
        FProcessus.waitForFinished(DELAI_MS);
        lis();
    }

    QString FTest;
    QProcess FProcessus;
    QByteArray FTampon;
    QStringList FLignes;
    qsizetype FLues = 0;
};

} // namespace testsupport
