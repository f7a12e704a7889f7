// The command-line options and the stand-in for the main window's services.
#include "src/classes/CommandLine.h"
#include "src/classes/ModesFonctionnement.h"
#include "tests/support/ServicesFenetrePrincipaleFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/TAleatoire.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using thrx::TCommandLine;

// Checks how command-line arguments become options, requests or French refusals, and how the fake
// main window behaves. At start-up a line goes through sansOptionsQt, then analyseLigneCommande,
// and a valid result still needs appliqueReglesCoherence, since parsing alone keeps combinations
// that the rules undo. The first test applies those rules to options set by hand; later ones run
// tables of argument lists, then a seeded random mix of fragments. The last one feeds the help
// text back to the parser so that the two stay in agreement.
TEST(CommandLine, ReglesDeCoherence)
{
    // Capture wins over the five options checked as false below. Visionneuse is set as well, to
    // show that the rule clears chosen options and does not reset the whole object.
    TCommandLine capture;
    capture.Capture = capture.Numeros = capture.Dev = capture.Actions = true;
    capture.BaguetteMagique = capture.DonneesCompletes = capture.Visionneuse = true;
    capture.appliqueReglesCoherence();
    EXPECT_FALSE(capture.Numeros);
    EXPECT_FALSE(capture.Dev);
    EXPECT_FALSE(capture.Actions);
    EXPECT_FALSE(capture.BaguetteMagique);
    EXPECT_FALSE(capture.DonneesCompletes);
    EXPECT_TRUE(capture.Visionneuse); // untouched

    // Loguer keeps its default of false, so the settings that depend on it must fall back.
    // Comparing with a fresh TCommandLine covers the flags and the threshold together: 500 has to
    // return to its default.
    TCommandLine sansLog;
    sansLog.LoguerChronometrage = sansLog.LoguerChronometrageAPart = sansLog.LoguerCodeSite = true;
    sansLog.LoguerSeuilChronometrage = 500;
    sansLog.appliqueReglesCoherence();
    EXPECT_EQ(sansLog, TCommandLine());

    // Loguer is on here, so LoguerCodeSiteLiveViewer is cleared for another reason than in the
    // block above, and LoguerApiEurekaLog must survive.
    TCommandLine viaRapporteur;
    viaRapporteur.Loguer = viaRapporteur.LoguerApiEurekaLog = viaRapporteur.LoguerCodeSiteLiveViewer = true;
    viaRapporteur.appliqueReglesCoherence();
    EXPECT_FALSE(viaRapporteur.LoguerCodeSiteLiveViewer);
    EXPECT_TRUE(viaRapporteur.LoguerApiEurekaLog);

    // A negative threshold is raised to 0 rather than refused, and timing stays on.
    TCommandLine seuilNegatif;
    seuilNegatif.Loguer = seuilNegatif.LoguerChronometrage = true;
    seuilNegatif.LoguerSeuilChronometrage = -5;
    seuilNegatif.appliqueReglesCoherence();
    EXPECT_EQ(seuilNegatif.LoguerSeuilChronometrage, 0);
    EXPECT_TRUE(seuilNegatif.LoguerChronometrage);

    // Logging alone is not enough: without LoguerChronometrage, the separate timing log is
    // switched off and the threshold of 200 goes back to 0.
    TCommandLine sansChrono;
    sansChrono.Loguer = sansChrono.LoguerChronometrageAPart = true;
    sansChrono.LoguerSeuilChronometrage = 200;
    sansChrono.appliqueReglesCoherence();
    EXPECT_FALSE(sansChrono.LoguerChronometrageAPart);
    EXPECT_EQ(sansChrono.LoguerSeuilChronometrage, 0);
}

TEST(ModesFonctionnement, SeulLeZeroEstUneErreur)
{
    EXPECT_FALSE(thrx::estModeNormal(thrx::TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect));
    EXPECT_TRUE(thrx::estModeNormal(thrx::TModesFonctionnement::tmfNormal));
    // The number itself is pinned because a value-initialised enum is 0: a mode that was never set
    // then reads as the error, not as a normal mode.
    EXPECT_EQ(static_cast<int>(thrx::TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect), 0);
}

TEST(ServicesFenetrePrincipaleFactice, SuitLesReglesDeLaFenetre)
{
    testsupport::ServicesFenetrePrincipaleFactice fenetre;
    // Calls go through the interface, as production code would make them, while the checks read
    // the recorded state on the concrete object.
    thrx::IServicesFenetrePrincipale &services = fenetre;
    services.I_avancementProgression(); // no panel: nothing
    services.I_initialiseProgression(3, QStringLiteral("Création du semainier"));
    // The count must stay at 3 and this title must not be recorded, which the two checks on
    // nombreEtapes and messagesProgression confirm.
    services.I_initialiseProgression(9, QStringLiteral("ignoré")); // one panel at a time
    services.I_avancementProgression();
    services.I_avancementProgression();
    EXPECT_EQ(fenetre.nombreEtapes, 3);
    EXPECT_EQ(fenetre.etapesFaites, 2);
    services.I_termineProgression();
    EXPECT_FALSE(fenetre.progressionAffichee);
    // The titles outlast the end of the progression, so they can still be read once the panel is
    // closed.
    EXPECT_EQ(fenetre.messagesProgression, QStringList{QStringLiteral("Création du semainier")});

    services.creerThreadSauvegardeAutomatique();
    services.tuerThreadSauvegardeAutomatique();
    // The second stop finds nothing running and must not be counted, hence 1 below.
    services.tuerThreadSauvegardeAutomatique();
    EXPECT_EQ(fenetre.arretsSauvegardeAutomatique, 1);

    // Built with true, the fake acts as the viewer: a request to start the automatic save leaves
    // it inactive, and the start-up save is not counted.
    testsupport::ServicesFenetrePrincipaleFactice visionneuse(true);
    visionneuse.creerThreadSauvegardeAutomatique();
    visionneuse.sauvegardeFichierDeDonneesExistant();
    EXPECT_FALSE(visionneuse.sauvegardeAutomatiqueActive);
    EXPECT_EQ(visionneuse.sauvegardesDemarrage, 0);
}

// The parser, then the rules, as the start-up runs them: each line of arguments gives
// either these options or a clear message.
TEST(CommandLine, AnalyseEtRegles)
{
    struct Cas
    {
        QStringList arguments;
        // Left empty in the rows that expect a refusal; calling an empty std::function throws, so
        // the loop must return before reaching it.
        std::function<void(TCommandLine &)> attendu; // from the default options
        QString erreurContient;                      // empty: accepted
        thrx::TDemandeLigneCommande demande = thrx::TDemandeLigneCommande::Lancement;
    };
    using D = thrx::TDemandeLigneCommande;
    // The expected options are those left after the rules, not those typed: "-c -n -d" gives
    // Capture alone, and "-lc -lsc 500" without -l gives the defaults.
    const std::vector<Cas> cas{
        {{"-c", "-n", "-d"}, [](TCommandLine &c) { c.Capture = true; }, {}},
        {{"-lc", "-lsc", "500"}, [](TCommandLine &) {}, {}},
        {{"-l", "-la", "-lcslv"},
         [](TCommandLine &c) {
             c.Loguer = true;
             c.LoguerApiEurekaLog = true;
         },
         {}},
        {{"-l", "-lc", "-lsc", "-5"},
         [](TCommandLine &c) {
             // The -5 is read as the value of -lsc, not as an option. The rules then bring it to
             // 0, which is the default, so no threshold is set here.
             c.Loguer = true;
             c.LoguerChronometrage = true;
         },
         {}},
        {{"-nu"}, [](TCommandLine &c) { c.NoUpdate = true; }, {}},
        {{"--Log", "-LoguerChronometrage", "--lsc", "250"},
         [](TCommandLine &c) {
             // Long names and short aliases are both accepted with one dash or two.
             c.Loguer = c.LoguerChronometrage = true;
             c.LoguerSeuilChronometrage = 250;
         },
         {}},
        {{"-rr", "/tmp/donnees", "-RepertoireSauvegarde", "/tmp/sauve", "-Visionneuse"},
         [](TCommandLine &c) {
             c.RepertoireRacine = "/tmp/donnees";
             c.RepertoireSauvegarde = "/tmp/sauve";
             c.Visionneuse = true;
         },
         {}},
        {{"-l", "-lc", "-lsc", "cinq"}, {}, "n'est pas un nombre entier"},
        {{"-l", "-lsc"}, {}, "Il manque la valeur de l'option -lsc"},
        {{"-rr"}, {}, "Il manque la valeur de l'option -rr"},
        {{"-Inconnue"}, {}, "Option inconnue\u00A0: -Inconnue"},
        {{"fichier.txt"}, {}, "Argument inattendu\u00A0: «\u00A0fichier.txt\u00A0»"},
        // Each refusal says in French what it refuses, never the parser's English, never nothing.
        {{""}, {}, "Argument vide inattendu"},
        {{"-l", " "}, {}, "Argument inattendu\u00A0: «\u00A0 \u00A0»"},
        {{"--help=x"}, {}, "L'option --help ne prend pas de valeur\u00A0: --help=x"},
        {{"-rr", "/tmp/d", "-l=3"}, {}, "L'option -l ne prend pas de valeur\u00A0: -l=3"},
        {{"--=3"}, {}, "Option inconnue\u00A0: --=3"},
        {{"--zz"}, {}, "Option inconnue\u00A0: --zz"},
        {{"-rr=/tmp/d", "-lsc"}, {}, "Il manque la valeur de l'option -lsc"},
        // The version and the help, asked with one dash or two, whatever the other options.
        {{"--version"}, [](TCommandLine &) {}, {}, D::Version},
        {{"-version", "-l"}, [](TCommandLine &c) { c.Loguer = true; }, {}, D::Version},
        {{"--help"}, [](TCommandLine &) {}, {}, D::Aide},
        {{"-h"}, [](TCommandLine &) {}, {}, D::Aide},
        {{"--version", "-help"}, [](TCommandLine &) {}, {}, D::Aide},
        // -v is the viewer's alias, as it always was; -V is nothing.
        {{"-v"}, [](TCommandLine &c) { c.Visionneuse = true; }, {}, D::Lancement},
        {{"-V"}, {}, "Option inconnue\u00A0: -V"},
        {{"--version", "-Inconnue"}, {}, "Option inconnue\u00A0: -Inconnue"},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.arguments.join(' ').toStdString(), [&] {
            // The program's name comes first, as in argv; the rows leave it out.
            thrx::TResultatLigneCommande r = thrx::analyseLigneCommande(QStringList{"Horaxis"} + c.arguments);
            if (!c.erreurContient.isEmpty()) {
                EXPECT_FALSE(r.valide());
                EXPECT_TRUE(r.FErreur.contains(c.erreurContient)) << r.FErreur.toStdString();
                // Leaves the lambda only, so the loop goes on with the next row.
                return;
            }
            ASSERT_TRUE(r.valide()) << r.FErreur.toStdString();
            EXPECT_EQ(r.FDemande, c.demande);
            // Applied to the parsed options but not to the expected ones, which already describe
            // the final state.
            r.FCommandLine.appliqueReglesCoherence();
            TCommandLine attendu;
            c.attendu(attendu);
            // Comparing whole objects also catches an option that was set without being asked for.
            EXPECT_EQ(r.FCommandLine, attendu);
        });
}

// Qt's application object takes its own options off the line before the program reads it: read
// before that object exists, the line is the same without them, and what they say of the display is
// kept, the last one given as Qt reads them (-platform, -display, -platformpluginpath).
TEST(CommandLine, OptionsDeQtRetirees)
{
    struct Cas
    {
        QStringList arguments;
        QStringList reste;
        // Optional, so that "-platform" followed by an empty value (present but empty) differs
        // from no -platform at all.
        std::optional<QString> plateforme;
        QString affichageX;
        QString dossierModules = {};
    };
    // An option that takes a value goes with it: "-style Fusion" loses both words, "-style=Fusion"
    // and "-reverse" one. The first argument is not examined, so the program's name stays in the
    // remainder.
    const std::vector<Cas> cas{
        {{"Horaxis", "-platform", "xcb", "-l"}, {"Horaxis", "-l"}, "xcb", {}},
        {{"Horaxis", "--platform", "offscreen", "--version"}, {"Horaxis", "--version"}, "offscreen", {}},
        {{"Horaxis", "-platform", "xcb", "-platform", "wayland;xcb"}, {"Horaxis"}, "wayland;xcb", {}},
        {{"Horaxis", "-platform", ""}, {"Horaxis"}, "", {}},
        {{"Horaxis", "-style=Fusion", "-reverse", "-v"}, {"Horaxis", "-v"}, std::nullopt, {}},
        {{"Horaxis", "-style", "Fusion", "-rr", "/tmp/d", "-qwindowtitle", "Titre"},
         {"Horaxis", "-rr", "/tmp/d"},
         std::nullopt,
         {}},
        {{"Horaxis", "-display", ":1", "-name", "h", "-session", "s", "-nograb"}, {"Horaxis"}, std::nullopt, ":1"},
        {{"Horaxis", "--display", ":1", "-display", "hote:2.0"}, {"Horaxis"}, std::nullopt, "hote:2.0"},
        {{"Horaxis", "-platformpluginpath", "/opt/qt/platforms", "-v"},
         {"Horaxis", "-v"},
         std::nullopt,
         {},
         "/opt/qt/platforms"},
        // Without its value, Qt leaves it: the program then says it does not know it.
        {{"Horaxis", "-v", "-platform"}, {"Horaxis", "-v", "-platform"}, std::nullopt, {}},
        {{"Horaxis", "-display"}, {"Horaxis", "-display"}, std::nullopt, {}},
        {{"-platform", "Horaxis"}, {"-platform", "Horaxis"}, std::nullopt, {}}, // the program's own name
        {{"Horaxis", "-Visionneuse", "-Numeros"}, {"Horaxis", "-Visionneuse", "-Numeros"}, std::nullopt, {}},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.arguments.join(' '), [&] {
            // Filled beforehand to prove that the call resets all three fields: a row without a
            // display option would otherwise still read "avant".
            thrx::TOptionsAffichageQt affichage{QStringLiteral("avant"), QStringLiteral("avant"),
                                                QStringLiteral("avant")};
            EXPECT_EQ(thrx::sansOptionsQt(c.arguments, &affichage), c.reste);
            EXPECT_EQ(affichage.FPlateforme, c.plateforme);
            EXPECT_EQ(affichage.FAffichageX, c.affichageX);
            EXPECT_EQ(affichage.FDossierModules, c.dossierModules);
        });
}

// Any line refused is said in French, whatever it holds: never the parser's English, never a
// message that ends on its colon (an argument that shows nothing).
TEST(CommandLine, ToutRefusEstDitEnFrancais)
{
    // Mixes valid options, missing or attached values, bare dashes, blanks and a non-ASCII letter,
    // so that random sequences reach many kinds of refusal.
    const QStringList morceaux{"-l",        "--Log",  "-rr",       "-rr=/d", "/d",      "",       " ",
                               "-",         "--",     "--=",       "-=3",    "-zz",     "--zz=1", "-help=1",
                               "--version", "-h",     "-lsc",      "-lsc=",  "5",       "x",      "-Visionneuse=oui",
                               "é",         "--help", "-platform", "xcb",    "-display"};
    // The fixed seed makes the same lines come back at each run, so a failure can be reproduced.
    zk::TAleatoire::fixeGraine(20261217);
    int refuses = 0;
    for (int essai = 0; essai < 2000; ++essai) {
        QStringList arguments{QStringLiteral("Horaxis")};
        // Draws at least one fragment. The index below relies on entier(n) staying under n, and by
        // the same bound a line holds at most five.
        for (int n = 1 + zk::TAleatoire::entier(5); n > 0; --n)
            arguments << morceaux.at(zk::TAleatoire::entier(static_cast<int>(morceaux.size())));
        const thrx::TResultatLigneCommande r = thrx::analyseLigneCommande(thrx::sansOptionsQt(arguments));
        if (r.valide())
            continue;
        ++refuses;
        const QString &m = r.FErreur;
        const QString ligne = arguments.join(QStringLiteral("|"));
        // Must be fatal: back() further down needs a non-empty string.
        ASSERT_FALSE(m.trimmed().isEmpty()) << ligne.toStdString();
        for (const char *anglais : {"Unknown", "Unexpected", "Missing", "value after", "option '"})
            EXPECT_FALSE(m.contains(QLatin1String(anglais))) << ligne.toStdString() << " : " << m.toStdString();
        // Trimming first means that a message ending in a colon and spaces is caught too, while
        // one that quotes a blank argument ends on its closing quotation mark and passes.
        const QChar derniere = m.trimmed().back();
        EXPECT_TRUE(derniere != u':' && derniere != u'\u00A0') << ligne.toStdString() << " : " << m.toStdString();
    }
    // Guards against a run that proves nothing because nearly every line was accepted.
    EXPECT_GT(refuses, 500);
}

// Each option that the help lists is one the parser takes, with its value when it names one; and
// the help names the version and the help themselves.
TEST(CommandLine, AideListeDesOptionsComprises)
{
    const QString aide = thrx::texteAideLigneCommande();
    EXPECT_TRUE(aide.startsWith(QStringLiteral("Utilisation\u00A0: Horaxis [options]\n"))) << aide.toStdString();
    QStringList options;
    // Option lines are recognised by two spaces and a dash; the rest of the help is ignored.
    for (const QString &ligne : aide.split(QLatin1Char('\n')))
        if (ligne.startsWith(QLatin1String("  -")))
            options << ligne;
    EXPECT_TRUE(options.contains(QStringLiteral("  --version")));
    EXPECT_TRUE(options.contains(QStringLiteral("  --help, -h")));
    // Keeps what precedes the value's "<" and splits it at commas: "  --help, -h" gives "--help"
    // and "-h", each tried on its own.
    for (const QString &ligne : options)
        for (const QString &nom : ligne.section(QLatin1Char('<'), 0, 0).split(QLatin1Char(','), Qt::SkipEmptyParts))
            testsupport::essaieLigne(nom.trimmed(), [&] {
                QStringList arguments{QStringLiteral("Horaxis"), nom.trimmed()};
                // "1" suits an option that wants a whole number as well as one that takes text.
                if (ligne.contains(QLatin1Char('<')))
                    arguments << QStringLiteral("1");
                const thrx::TResultatLigneCommande r = thrx::analyseLigneCommande(arguments);
                EXPECT_TRUE(r.valide()) << r.FErreur.toStdString();
            });
}
