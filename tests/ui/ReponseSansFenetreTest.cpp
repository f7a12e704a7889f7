// What the program answers before its application object: the version and the help, with or
// without a display; without one, a line it does not understand, and that it needs a graphical
// session. Then the real program, started with no display at all.
#include "src/application/ExecutionProgramme.h"

#include "tests/support/EcheancesTest.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/BuildInfo.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

const QString VERSION = QStringLiteral("Horaxis %1\n").arg(QString::fromLatin1(zk::buildinfo::versionTexte));
const QString SANS_SESSION = QStringLiteral("le programme a besoin d'une session graphique");

QProcessEnvironment environnement(const QStringList &aVariables)
{
    QProcessEnvironment e;
    for (const QString &v : aVariables)
        e.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return e;
}

} // namespace

TEST(ReponseSansFenetre, VersionAideEtAffichage)
{
    struct Cas
    {
        const char *nom;
        QStringList arguments;
        QStringList variables;
        std::optional<int> code; // none: the run goes on to its window
        QString sortieDebut;
        QString erreursContient;
    };
    const QString inconnue =
        QStringLiteral("Horaxis\u00A0: Option inconnue\u00A0: -zz\n« Horaxis --help » liste les options.\n");
    const std::vector<Cas> cas{
        {"version sans affichage", {"--version"}, {}, 0, VERSION, {}},
        {"version à un tiret", {"-version"}, {}, 0, VERSION, {}},
        {"version avec affichage", {"--version"}, {"DISPLAY=:0"}, 0, VERSION, {}},
        {"version après une option de Qt", {"-style", "Fusion", "--version"}, {}, 0, VERSION, {}},
        {"aide sans affichage", {"--help"}, {}, 0, "Utilisation\u00A0: Horaxis [options]\n", {}},
        {"aide par son alias, sous Wayland", {"-h"}, {"WAYLAND_DISPLAY=wayland-0"}, 0, "Utilisation\u00A0:", {}},
        // -v is the viewer: a run, which needs a display.
        {"-v sans affichage", {"-v"}, {}, 1, {}, SANS_SESSION},
        {"rien sans affichage", {}, {"HOME=/tmp"}, 1, {}, SANS_SESSION},
        {"DISPLAY vide", {}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 1, {}, SANS_SESSION},
        {"DISPLAY", {"-v"}, {"DISPLAY=:0"}, std::nullopt, {}, {}},
        {"WAYLAND_DISPLAY", {}, {"WAYLAND_DISPLAY=wayland-0"}, std::nullopt, {}, {}},
        {"QT_QPA_PLATFORM", {}, {"QT_QPA_PLATFORM=offscreen"}, std::nullopt, {}, {}},
        {"-platform", {"-platform", "offscreen", "-l"}, {}, std::nullopt, {}, {}},
        {"option inconnue sans affichage", {"-zz"}, {}, 2, {}, inconnue},
        {"valeur manquante sans affichage", {"-rr"}, {}, 2, {}, "Il manque la valeur de l'option -rr"},
        // With a display, the run says it in a box too (executeProgramme).
        {"option inconnue avec affichage", {"-zz"}, {"DISPLAY=:0"}, std::nullopt, {}, {}},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            const auto r = thrx::reponseSansFenetre(QStringList{"Horaxis"} + c.arguments, environnement(c.variables));
            ASSERT_EQ(r.has_value(), c.code.has_value());
            if (!r)
                return;
            EXPECT_EQ(r->FCode, *c.code);
            EXPECT_TRUE(r->FSortie.startsWith(c.sortieDebut)) << r->FSortie.toStdString();
            if (c.sortieDebut == VERSION)
                EXPECT_EQ(r->FSortie, VERSION);
            if (c.sortieDebut.isEmpty())
                EXPECT_EQ(r->FSortie, QString());
            EXPECT_TRUE(c.erreursContient.isEmpty() ? r->FErreurs.isEmpty() : r->FErreurs.contains(c.erreursContient))
                << r->FErreurs.toStdString();
            if (*c.code == 1)
                for (const char *nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "-platform"})
                    EXPECT_TRUE(r->FErreurs.contains(QLatin1String(nom))) << nom;
        });
}

// The version or the help that cannot be written (a full disk, an output not open for writing)
// fails, said in French on the standard error, as the system's own commands do.
TEST(ReponseSansFenetre, SortieImpossibleAEcrire)
{
    struct Cas
    {
        const char *nom;
        const char *fichier;
        const char *mode;
        thrx::TReponseSansFenetre reponse;
        int code;
        QString erreurs;
    };
    const QString echec =
        QStringLiteral("Horaxis\u00A0: la réponse n'a pas pu être écrite sur la sortie standard\u00A0: ");
    const std::vector<Cas> cas{
        {"version, disque plein", "/dev/full", "w", {0, VERSION, {}}, 1, echec + "le disque est plein.\n"},
        {"aide, disque plein",
         "/dev/full",
         "w",
         {0, thrx::texteAideLigneCommande(), {}},
         1,
         echec + "le disque est plein.\n"},
        {"sortie en lecture seule",
         "/dev/null",
         "r",
         {0, VERSION, {}},
         1,
         echec + "elle n'est pas ouverte en écriture.\n"},
        {"rien à écrire", "/dev/full", "w", {2, {}, QStringLiteral("refus\n")}, 2, "refus\n"},
        {"écrite", "/dev/null", "w", {0, VERSION, {}}, 0, {}},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            std::FILE *sortie = std::fopen(c.fichier, c.mode);
            std::FILE *erreurs = std::tmpfile();
            ASSERT_TRUE(sortie && erreurs);
            EXPECT_EQ(thrx::ecritReponseSansFenetre(c.reponse, sortie, erreurs), c.code);
            std::rewind(erreurs);
            QByteArray lues(4096, '\0');
            lues.resize(
                static_cast<qsizetype>(std::fread(lues.data(), 1, static_cast<std::size_t>(lues.size()), erreurs)));
            EXPECT_EQ(QString::fromUtf8(lues), c.erreurs);
            std::fclose(sortie);
            std::fclose(erreurs);
        });
}

// The program itself, as an administrator runs it in a console with no graphical session: it
// answers before Qt's application object, which would abort without a display.
TEST(ReponseSansFenetre, LeProgrammeSansAffichage)
{
    const QString programme = qEnvironmentVariable("HORAXIS_PROGRAMME");
    if (programme.isEmpty())
        GTEST_SKIP() << "HORAXIS_PROGRAMME ne nomme pas le programme (CTest le donne)";
    const testsupport::DossierTemporaire maison;
    // Nothing of the test's environment but the sanitizers' options.
    QProcessEnvironment e = environnement({"PATH=/usr/bin:/bin", "HOME=" + maison.racine()});
    for (const char *v : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(v))
            e.insert(QLatin1String(v), qEnvironmentVariable(v));
    struct Cas
    {
        QStringList arguments;
        int code;
        QString sortieDebut;
        QString erreursContient;
    };
    const std::vector<Cas> cas{
        {{"--version"}, 0, VERSION, {}},
        {{"--help"}, 0, "Utilisation\u00A0: Horaxis [options]\n", {}},
        {{}, 1, {}, SANS_SESSION},
        {{"-v"}, 1, {}, SANS_SESSION},
        {{"-zz"}, 2, {}, "Option inconnue\u00A0: -zz"},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne("Horaxis " + c.arguments.join(' '), [&] {
            QProcess p;
            p.setProcessEnvironment(e);
            p.setWorkingDirectory(maison.racine());
            p.start(programme, c.arguments);
            const QDeadlineTimer limite = testsupport::EcheancesTest::limite(testsupport::ProcessusEnfant::DELAI_MS);
            if (!p.waitForFinished(static_cast<int>(std::max<qint64>(0, limite.remainingTime())))) {
                testsupport::EcheancesTest::depassee();
                p.kill();
                p.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS);
                FAIL() << "sa fin attendue en vain ; ses erreurs : " << p.readAllStandardError().toStdString();
            }
            const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
            const QString erreurs = QString::fromUtf8(p.readAllStandardError());
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
            EXPECT_EQ(p.exitCode(), c.code) << erreurs.toStdString();
            EXPECT_TRUE(sortie.startsWith(c.sortieDebut)) << sortie.toStdString();
            if (c.sortieDebut == VERSION)
                EXPECT_EQ(sortie, VERSION);
            EXPECT_TRUE(c.erreursContient.isEmpty() ? erreurs.isEmpty() : erreurs.contains(c.erreursContient))
                << erreurs.toStdString();
            EXPECT_FALSE(erreurs.contains(QLatin1String("Reinstalling"))) << erreurs.toStdString();
        });
}
