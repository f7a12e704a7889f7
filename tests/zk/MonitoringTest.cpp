/*
 * Runs the trace log and its timing lines against real files in a temporary folder and compares
 * the text line by line. A fixed wall clock gives every stamp, and a counter moved by hand gives
 * the durations, so the expected lines are exact. Scope guards write the entry and exit lines and
 * keep the nesting depth, which the tests follow through exceptions, threads, a log switched off
 * midway and a log replaced under an open guard. The file sink is also tested alone, for rotation
 * and shared folders, as is the library start-up with its global settings.
 */
#include "zk/src/classes/TMonitoring.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/Start.h"
#include "zk/src/classes/TFichierTrace.h"
#include "zk/src/classes/THorloge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QDateTime MOMENT(QDate(2026, 12, 12), QTime(13, 30, 5));
// The stamp of MOMENT as the log prints it; the two must change together, as the expected lines
// start with it.
const QString H = QStringLiteral("[12/12/2026 13:30:05] ");

// A missing file reads as no lines. The final line end leaves one empty piece after the split, and
// only that one is dropped, so a real empty line elsewhere would still show.
QStringList lignes(const QString &chemin)
{
    if (!QFile::exists(chemin))
        return {};
    QStringList l = QString::fromUtf8(testsupport::lireOctets(chemin)).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QStringList horodatees(std::initializer_list<const char16_t *> textes)
{
    QStringList l;
    for (const char16_t *t : textes)
        l << H + QString::fromUtf16(t);
    return l;
}

// A trace log installed as the program's one, in a temporary folder, with a fixed moment
// and a clock the test moves by hand. Everything global is put back afterwards.
class Monitoring : public ::testing::Test
{
protected:
    void demarre(zk::TChronometrage chronometrer, zk::TEmplacementChronometrages aPart, int limite)
    {
        zk::initialiseLibrairie(32, 48, trace, chronometrer, aPart, chronos, zk::TOptionVisionneuse::inactive,
                                zk::TOptionVisionneuse::inactive, zk::TOptionVisionneuse::inactive, QString(), limite,
                                nullptr, zk::TSignature::avec, zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
        // Comes after the initialisation, which creates the monitor. The lambda holds the
        // fixture's address, so the monitor has to be freed before the fixture goes; TearDown sees
        // to it.
        zk::VARIABLE_MONITORING->fixeHorloge([this] { return maintenantMs.load(); });
    }
    // Runs before the members are destroyed, so the log is closed while its folder and its clock
    // still exist. The flags and sizes are global and would otherwise leak into the next tests.
    void TearDown() override
    {
        zk::libereLibrairie();
        zk::VARIABLE_LOGUER = true;
        zk::fixeDrapeauxLectureEcriture(zk::TSignature::avec, zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
        zk::fixeTaillesGlyphes(32, 48);
    }

    // Declared before the two paths, whose initialisers use it: members are built in order of
    // declaration.
    testsupport::DossierTemporaire dossier;
    const QString trace = dossier.chemin(QStringLiteral("Horaxis.log"));
    const QString chronos = dossier.chemin(QStringLiteral("Horaxis_chronos.log"));
    // Fixes the stamps only. Durations come from the counter below, which is atomic because the
    // tracing threads read it through the clock lambda.
    zk::THorlogeFixee horloge{MOMENT};
    std::atomic<std::int64_t> maintenantMs{0};
};

// Three nested routines; the innermost takes exactly the threshold, the middle one 1 ms
// more, the outer one 1523 ms.
void troisRoutines(std::atomic<std::int64_t> &ms)
{
    // The macro puts a guard in the scope: the entry line is written here and the exit line when
    // the block is left, so each duration includes the inner routines.
    ZK_TRACE_ROUTINE("TA.a");
    {
        ZK_TRACE_ROUTINE("TB.b");
        {
            ZK_TRACE_ROUTINE(u"TC.c");
            ms += 10;
        }
        ms += 1;
    }
    // 10 + 1 + 1512 makes 1523 ms for the outer routine, and 10 + 1 makes 11 for the middle one.
    ms += 1512;
}

TEST_F(Monitoring, TroisRoutinesImbriqueesAvecChronometrageDansLeJournal)
{
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::dansLaTrace, 10);
    troisRoutines(maintenantMs);
    // TC.c has no timing line, as the duration must exceed the limit and 10 only equals it. A
    // timing line comes before the exit line and is indented one level deeper, like the routine's
    // own content, with five blanks a level.
    EXPECT_EQ(lignes(trace), horodatees({
                                 u"<<< TA.a",
                                 u"     <<< TB.b",
                                 u"          <<< TC.c",
                                 u"          >>> TC.c",
                                 u"          [11 ms     ] [TB.b] [CHRONOMETRE]",
                                 u"     >>> TB.b",
                                 u"     [1523 ms   ] [TA.a] [CHRONOMETRE]",
                                 u">>> TA.a",
                             }));
    EXPECT_FALSE(QFile::exists(chronos));
    // The guards must leave both counts at zero, or the next routine would start indented.
    EXPECT_EQ(zk::VARIABLE_MONITORING->indentation(), 0);
    EXPECT_EQ(zk::VARIABLE_MONITORING->profondeur(), 0);
}

TEST_F(Monitoring, ChronometragesAPartVontDansLeJournalDesTemps)
{
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::aPart, 10);
    troisRoutines(maintenantMs);
    EXPECT_EQ(lignes(trace), horodatees({
                                 u"<<< TA.a",
                                 u"     <<< TB.b",
                                 u"          <<< TC.c",
                                 u"          >>> TC.c",
                                 u"     >>> TB.b",
                                 u">>> TA.a",
                             }));
    // In their own file the timing lines lose the indentation and the [CHRONOMETRE] mark, and the
    // trace keeps just the entries and exits.
    EXPECT_EQ(lignes(chronos), horodatees({u"[11 ms     ] [TB.b]", u"[1523 ms   ] [TA.a]"}));
}

TEST_F(Monitoring, DureesLonguesNiCoupeesNiCompletees)
{
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::aPart, 0);
    for (std::int64_t duree : {123456, 1234567, 12345678}) {
        ZK_TRACE_ROUTINE("T.r");
        maintenantMs += duree;
    }
    // Number and unit are padded to ten characters: "123456 ms" gets one blank, "1234567 ms" fits
    // exactly, and "12345678 ms" runs over the column without being cut.
    EXPECT_EQ(lignes(chronos), horodatees({u"[123456 ms ] [T.r]", u"[1234567 ms] [T.r]", u"[12345678 ms] [T.r]"}));
}

TEST_F(Monitoring, SansChronometrageNiLigneDeTempsNiJournalDesTemps)
{
    // With a limit of 0 and 5000 ms elapsed a timing line would be due, so its absence comes from
    // the "sans" option alone.
    demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::aPart, 0);
    {
        ZK_TRACE_ROUTINE("T.r");
        maintenantMs += 5000;
    }
    EXPECT_EQ(lignes(trace), horodatees({u"<<< T.r", u">>> T.r"}));
    EXPECT_TRUE(lignes(chronos).isEmpty());
}

void routineQuiEchoue()
{
    ZK_TRACE_ROUTINE("T.echoue");
    ZK_TRACE(u"avant");
    // Leaves without reaching the end of the routine; the exit line then comes from the guard's
    // destructor while the stack unwinds.
    throw zk::Exception(QStringLiteral("panne"));
}

TEST_F(Monitoring, LaSortieEstEcriteQuandLaRoutineLeveUneException)
{
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::dansLaTrace, 100);
    try {
        ZK_TRACE_ROUTINE("T.appelant");
        routineQuiEchoue();
    } catch (const zk::Exception &) {
    }
    {
        // Traced after the catch to show that the depth came back: its lines start at the margin.
        ZK_TRACE_ROUTINE("T.suivante");
    }
    EXPECT_EQ(lignes(trace), horodatees({
                                 u"<<< T.appelant",
                                 u"     <<< T.echoue",
                                 u"          avant",
                                 u"     >>> T.echoue",
                                 u">>> T.appelant",
                                 u"<<< T.suivante",
                                 u">>> T.suivante",
                             }));
}

TEST_F(Monitoring, JournalInactifRienNEstEcritNiEvalue)
{
    // With a limit of -1 even 0 ms would be timed, so an empty file can only come from the log
    // being off.
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::dansLaTrace, -1);
    zk::VARIABLE_LOGUER = false;
    int evaluations = 0;
    auto texte = [&] {
        ++evaluations;
        return QStringLiteral("x");
    };
    {
        ZK_TRACE_ROUTINE("T.r");
        // The macro tests the switch before evaluating its argument, so a costly text costs
        // nothing when the log is off. A plain function call would build it first.
        ZK_TRACE(texte());
        zk::VARIABLE_MONITORING->_in(u"T.s");
        EXPECT_EQ(zk::VARIABLE_MONITORING->profondeur(), 0);
        EXPECT_EQ(zk::VARIABLE_MONITORING->indentation(), 0);
        // Without the switch this would pop what _in never pushed, and fail on the assertion
        // checked in SortieSansEntreeEchoueSurUneAssertion.
        zk::VARIABLE_MONITORING->_out();
        zk::VARIABLE_MONITORING->_hr();
        zk::VARIABLE_MONITORING->_config();
    }
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(lignes(trace).isEmpty());
}

// A run that asks for no trace makes no file, the timing log's neither; the first line made
// once the trace is on makes it.
TEST_F(Monitoring, SansTraceDemandeeAucunFichier)
{
    // Set before the start, because what is under test is that opening the log does not create the
    // file by itself.
    zk::VARIABLE_LOGUER = false;
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::aPart, 0);
    {
        ZK_TRACE_ROUTINE("T.r");
        ZK_TRACE(u"rien");
    }
    EXPECT_FALSE(QFileInfo::exists(trace));
    EXPECT_FALSE(QFileInfo::exists(chronos));
    zk::VARIABLE_LOGUER = true;
    ZK_TRACE(u"une ligne");
    EXPECT_EQ(lignes(trace), horodatees({u"une ligne"}));
}

TEST_F(Monitoring, CouperLeJournalDansUneRoutineRemetQuandMemeLesPiles)
{
    demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0);
    {
        ZK_TRACE_ROUTINE("T.r");
        // The guard has already entered, so its destructor must take the depth back although it
        // writes nothing. That is why the expected lines hold no ">>> T.r".
        zk::VARIABLE_LOGUER = false;
    }
    zk::VARIABLE_LOGUER = true;
    EXPECT_EQ(zk::VARIABLE_MONITORING->profondeur(), 0);
    {
        ZK_TRACE_ROUTINE("T.s");
    }
    EXPECT_EQ(lignes(trace), horodatees({u"<<< T.r", u"<<< T.s", u">>> T.s"}));
}

TEST_F(Monitoring, SortieSansEntreeEchoueSurUneAssertion)
{
    demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0);
    // Nothing was entered, so there is no routine to leave: an unbalanced call is an error, not a
    // silent no-op.
    EXPECT_THROW(zk::VARIABLE_MONITORING->_out(), zk::EAssertionFailed);
}

TEST_F(Monitoring, LignesDesOperationsDeSortie)
{
    const QLocale localeAvant;
    // The real number below is written in the default locale, hence the comma in "1234,57". The
    // former locale is put back before the checks, so a failing one cannot leave French set for
    // other tests.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 250);
    zk::TMonitoring &m = *zk::VARIABLE_MONITORING;
    m._config();
    m._in(u"T.r");
    m._(u"texte");
    m._(u"réel", 1234.5678);
    m._(u"entier", qint64(-42));
    m._(u"taille", 7);
    m._(u"vrai", true);
    m._(u"faux", false);
    // A literal converts to bool more readily than to a string class, so the expected "nom =
    // valeur" also shows that the call does not end up in the overload for true and false.
    m._(u"nom", "valeur");
    // Identifiers get a line with their count and then an index each, whereas the list of texts
    // below gives its name and then the bare items.
    m._(u"ids", QList<qint64>{7, 8, 9});
    m._(u"noms", QStringList{QStringLiteral("un"), QStringLiteral("deux")});
    // Passed as a plain QObject pointer, so the name written has to come from the object's
    // run-time class.
    m._objet(static_cast<QObject *>(QCoreApplication::instance()));
    m._hr();
    m._out();
    QLocale::setDefault(localeAvant);
    EXPECT_EQ(lignes(trace), horodatees({
                                 u"Limite minimale de temps pour le chronométrage = 250 [CONFIGURATION]",
                                 u"<<< T.r",
                                 u"     texte",
                                 u"     réel = 1234,57",
                                 u"     entier = -42",
                                 u"     taille = 7",
                                 u"     vrai = TRUE",
                                 u"     faux = FALSE",
                                 u"     nom = valeur",
                                 u"     3 id dans la liste ids",
                                 u"     l[0] = 7",
                                 u"     l[1] = 8",
                                 u"     l[2] = 9",
                                 u"     noms",
                                 u"     un",
                                 u"     deux",
                                 u"     On écrit l'objet QCoreApplication",
                                 u"",
                                 u">>> T.r",
                             }));
    // The separator line is the stamp, one blank, nothing else.
    EXPECT_EQ(lignes(trace).at(17), QStringLiteral("[12/12/2026 13:30:05] "));
}

// Each thread traces its own nested routines; its lines must nest by its own depth, and
// no line may be cut by another thread's.
TEST_F(Monitoring, DeuxFilsTracentEnMemeTemps)
{
    // The clock does not move here, so every duration is 0 ms; the limit of -1 is what makes a
    // timing line appear for each routine.
    demarre(zk::TChronometrage::avec, zk::TEmplacementChronometrages::dansLaTrace, -1);
    constexpr int TOURS = 300;
    auto travail = [](const QString &fil) {
        for (int i = 0; i < TOURS; ++i) {
            // Both guards share one scope and are destroyed in reverse order, so .b closes before
            // .a.
            ZK_TRACE_ROUTINE(QString(fil + QStringLiteral(".a")));
            ZK_TRACE_ROUTINE(QString(fil + QStringLiteral(".b")));
            ZK_TRACE(fil + QStringLiteral(".ligne"), i);
        }
    };
    std::thread f1(travail, QStringLiteral("F1"));
    std::thread f2(travail, QStringLiteral("F2"));
    f1.join();
    f2.join();

    QStringList attendu;
    for (int i = 0; i < TOURS; ++i) {
        attendu << QStringLiteral("<<< %1.a") << QStringLiteral("     <<< %1.b")
                << QStringLiteral("          %1.ligne = ") + QString::number(i)
                << QStringLiteral("          [0 ms      ] [%1.b] [CHRONOMETRE]") << QStringLiteral("     >>> %1.b")
                << QStringLiteral("     [0 ms      ] [%1.a] [CHRONOMETRE]") << QStringLiteral(">>> %1.a");
    }
    const QStringList toutes = lignes(trace);
    // Seven lines a turn, 300 turns and two threads make 4200 lines. Checked first, as a lost line
    // would otherwise show only as a confusing difference.
    ASSERT_EQ(toutes.size(), 2 * attendu.size());
    for (const QString &fil : {QStringLiteral("F1"), QStringLiteral("F2")})
        testsupport::essaieLigne(fil, [&] {
            QStringList duFil;
            for (const QString &l : toutes) {
                ASSERT_TRUE(l.startsWith(H)) << qPrintable(l);
                // How the threads interleave changes from run to run, so only the order within
                // each thread is compared.
                if (l.contains(fil))
                    duFil << l.mid(H.size());
            }
            QStringList attenduDuFil;
            for (const QString &l : attendu)
                attenduDuFil << l.arg(fil);
            EXPECT_EQ(duFil, attenduDuFil);
        });
}

// A line of writer aEcrivain, numbered aNumero: some are far longer than a stream buffer.
QString ligneEcrivain(QChar aEcrivain, int aNumero)
{
    // Length and letter depend on the number alone, so the reader can rebuild any line from its
    // writer and number. Number 20 has 9020 letters, number 21 has 61.
    const int longueur = aNumero % 10 == 0 ? 9000 + aNumero : 40 + aNumero % 200;
    return QStringLiteral("%1 %2 ").arg(aEcrivain).arg(aNumero) + QString(longueur, QChar(u'a' + aNumero % 26));
}

// Two runs on one trace file (a second run in viewer mode, say), both writing at once: every
// line of the file is one whole line of one of them, and none is lost.
TEST_F(Monitoring, DeuxProcessusSurLeMemeFichierNeCoupentAucuneLigne)
{
    constexpr int LIGNES = 1500;
    const auto ecrit = [this](QChar ecrivain) {
        // Built inside the lambda, so after the fork: each process opens the file for itself and
        // shares no buffer or lock object with the other.
        zk::TMonitoring m(trace, zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0, QString());
        for (int i = 0; i < LIGNES; ++i)
            m._(ligneEcrivain(ecrivain, i));
    };
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    // The child leaves through _exit, which skips the destructors of static objects and the rest
    // of the test run that it inherited. Its log is already closed by then, as the monitor is
    // local to the lambda.
    if (enfant == 0) {
        ecrit(u'E');
        ::_exit(0);
    }
    ecrit(u'P');
    // The file is read only after the child has ended, otherwise its last lines might be missing.
    const int etat = testsupport::attendsFinEnfant(enfant, "l'écrivain du processus enfant");
    ASSERT_TRUE(etat >= 0 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0);

    const QRegularExpression forme(QStringLiteral("^\\[[0-9/: ]+\\] ([PE]) ([0-9]+) ([a-z]+)$"));
    std::map<QChar, std::vector<int>> numeros;
    int cassees = 0;
    for (const QString &l : lignes(trace)) {
        const QRegularExpressionMatch m = forme.match(l);
        const QChar ecrivain = m.hasMatch() ? m.captured(1).at(0) : QChar();
        const int numero = m.hasMatch() ? m.captured(2).toInt() : -1;
        // The pattern alone would accept a shortened line of letters. Comparing with the rebuilt
        // line also catches a cut in the middle or two lines mixed.
        if (!m.hasMatch() || l.mid(l.indexOf(QLatin1String("] ")) + 2) != ligneEcrivain(ecrivain, numero))
            ++cassees;
        else
            numeros[ecrivain].push_back(numero);
    }
    EXPECT_EQ(cassees, 0);
    std::vector<int> tous(LIGNES);
    std::iota(tous.begin(), tous.end(), 0);
    // Equal to 0 to 1499 in order, which rules out a lost, repeated or misplaced line for this
    // writer.
    EXPECT_EQ(numeros[u'P'], tous);
    EXPECT_EQ(numeros[u'E'], tous);
}

// Past its limit the file rotates under spdlog's names, keeping the newest lines whole, the
// oldest backup dropped.
TEST(FichierTrace, RotationGardeLesLignesLesPlusRecentes)
{
    const testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("trace.log"));
    {
        // Up to 1000 bytes a file and two older files kept beside the current one. The block ends
        // before the checks, so the sink is closed when the sizes are read.
        auto sink = std::make_shared<zk::TFichierTrace>(chemin.toStdString(), 1000, 2);
        spdlog::logger journal("essai", sink);
        journal.set_pattern("%v");
        for (int i = 0; i < 60; ++i)
            journal.info("ligne {:03} {}", i, std::string(86, 'x')); // 100 bytes with the line end
    }
    EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("trace.3.log"))));
    QStringList gardees;
    // Oldest first, so that joining the files gives the lines back in the order they were written.
    for (const char *nom : {"trace.2.log", "trace.1.log", "trace.log"}) {
        const QString fichier = dossier.chemin(QString::fromLatin1(nom));
        EXPECT_LE(QFileInfo(fichier).size(), 1000) << nom;
        gardees += lignes(fichier);
    }
    ASSERT_EQ(gardees.size(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(gardees.at(i), QStringLiteral("ligne %1 ").arg(30 + i, 3, 10, QLatin1Char('0')) + QString(86, u'x'));
}

// In a data folder her group shares, what a colleague put at the trace's name (or at the name
// its rotation moves it to) is never written, cut or moved: the lines go nowhere else, her notes
// and his folder stay as they were.
TEST(FichierTrace, CeQuUnCollegueAPoseASonNomNEstJamaisEcrit)
{
    const testsupport::DossierTemporaire dossier;
    testsupport::EntreesPlantees plantees(dossier.racine());
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 02770);
    const QString chemin = partage + QStringLiteral("/Horaxis.log");
    const QString suivant = partage + QStringLiteral("/Horaxis.1.log");
    // First the entry sits at the trace's own name, then at the name a full file would be moved
    // to.
    for (const bool rotation : {false, true})
        for (const testsupport::EntreePlantee entree :
             {testsupport::EntreePlantee::lienVersSesNotes, testsupport::EntreePlantee::lienPendant,
              testsupport::EntreePlantee::fichierDUnAutre}) {
            const std::string ligne =
                std::string(testsupport::EntreesPlantees::nom(entree)) + (rotation ? ", au nom suivant" : "");
            testsupport::essaieLigne(ligne, [&] {
                // The System filter is needed to list links whose target does not exist; without
                // it such an entry would stay in place for the next row.
                for (const QString &nom : QDir(partage).entryList(QDir::Files | QDir::System | QDir::Hidden))
                    QFile::remove(partage + QLatin1Char('/') + nom);
                if (!plantees.pose(entree, rotation ? suivant : chemin))
                    return testsupport::preparationRefusee(ligne);
                {
                    spdlog::logger journal("essai", std::make_shared<zk::TFichierTrace>(chemin.toStdString(), 1000, 2));
                    journal.set_pattern("%v");
                    for (int i = 0; i < 30; ++i)
                        journal.info("ligne {:03} {}", i, std::string(86, 'x'));
                }
                // The logger is already destroyed here, so whatever it does on closing is covered
                // too.
                plantees.verifie();
                if (rotation) {
                    // Hers kept under its limit, emptied where it could not move on.
                    EXPECT_LE(QFileInfo(chemin).size(), 1000);
                    EXPECT_EQ(lignes(chemin).value(0), QStringLiteral("ligne 020 ") + QString(86, u'x'));
                    EXPECT_FALSE(QFileInfo::exists(partage + QStringLiteral("/Horaxis.2.log")));
                }
            });
        }
}

TEST_F(Monitoring, UnNouveauJournalRepartDeZeroSansDerangerLesGardesOuvertes)
{
    demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0);
    {
        ZK_TRACE_ROUTINE("T.avant");
        // Replaces the monitor while the guard of T.avant is still open on the former one.
        demarre(zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0);
        ZK_TRACE_ROUTINE("T.apres");
        // Only T.apres counts in the new log. The old guard, closing later, must neither write its
        // exit line nor take a level off the new depth.
        EXPECT_EQ(zk::VARIABLE_MONITORING->profondeur(), 1);
    }
    EXPECT_EQ(zk::VARIABLE_MONITORING->profondeur(), 0);
    EXPECT_EQ(lignes(trace), horodatees({u"<<< T.avant", u"<<< T.apres", u">>> T.apres"}));
}

TEST_F(Monitoring, UnFichierImpossibleNArretePasLeProgramme)
{
    // A regular file where the path needs a folder, so the log file can never be created. The test
    // passes if nothing is thrown, the closing of the guard included.
    testsupport::ecrireOctets(dossier.chemin(QStringLiteral("fichier")), "x");
    zk::initialiseLibrairie(32, 48, dossier.chemin(QStringLiteral("fichier/sous/Horaxis.log")),
                            zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, QString(),
                            zk::TOptionVisionneuse::inactive, zk::TOptionVisionneuse::inactive,
                            zk::TOptionVisionneuse::inactive, QString(), 0, nullptr, zk::TSignature::avec,
                            zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
    ZK_TRACE_ROUTINE("T.r");
    ZK_TRACE(u"rien");
    SUCCEED();
}

TEST(MonitoringRoutines, Horodatage)
{
    EXPECT_EQ(zk::TMonitoring::horodatage(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("02/01/2026 03:04:05"));
    EXPECT_EQ(zk::TMonitoring::horodatage(QDateTime(QDate(2026, 1, 2), QTime(0, 0))), QStringLiteral("02/01/2026"));
    // Midnight exactly is printed as a date alone. One millisecond later the time appears, though
    // it reads 00:00:00, so the choice rests on the full time and not on the printed one.
    EXPECT_EQ(zk::TMonitoring::horodatage(QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0, 1))),
              QStringLiteral("02/01/2026 00:00:00"));
}

TEST(MonitoringRoutines, CheminsDesFichiersDansLeDossierDeDonnees)
{
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A blank name falls back on the program's file name plus the suffix. A given name is used as
    // it is, without the suffix: a relative one goes in the data folder, an absolute one is left
    // alone.
    EXPECT_EQ(zk::TMonitoring::cheminFichier(QStringLiteral("  "), QStringLiteral(".log")),
              QDir(donnees).filePath(exe + QStringLiteral(".log")));
    EXPECT_EQ(zk::TMonitoring::cheminFichier(QString(), QStringLiteral("_chronos.log")),
              QDir(donnees).filePath(exe + QStringLiteral("_chronos.log")));
    EXPECT_EQ(zk::TMonitoring::cheminFichier(QStringLiteral("trace.log"), QStringLiteral(".log")),
              QDir(donnees).filePath(QStringLiteral("trace.log")));
    EXPECT_EQ(zk::TMonitoring::cheminFichier(QStringLiteral("/var/x/trace.log"), QStringLiteral(".log")),
              QStringLiteral("/var/x/trace.log"));
}

TEST(Start, TaillesEtDrapeauxDansLOrdreSignatureInversionDecalage)
{
    struct Cas
    {
        bool signature, inverser, decalage;
    };
    testsupport::DossierTemporaire dossier;
    // Exactly one flag is set in each case, so two of them passed in the wrong order would show
    // up.
    for (const Cas c : {Cas{true, false, false}, Cas{false, true, false}, Cas{false, false, true}}) {
        zk::initialiseLibrairie(24, 40, dossier.chemin(QStringLiteral("t.log")), zk::TChronometrage::sans,
                                zk::TEmplacementChronometrages::dansLaTrace, QString(), zk::TOptionVisionneuse::active,
                                zk::TOptionVisionneuse::active, zk::TOptionVisionneuse::active, QString(), 0, nullptr,
                                zk::TSignature{c.signature}, zk::TInversionChaine{c.inverser},
                                zk::TDecalageChaine{c.decalage});
        EXPECT_EQ(zk::gReadWriteSignature, c.signature);
        EXPECT_EQ(zk::gReadWriteInverserChaine, c.inverser);
        EXPECT_EQ(zk::gReadWriteUtiliserDecalageChaine, c.decalage);
    }
    EXPECT_EQ(zk::TAILLE_GLYPHES, 24);
    EXPECT_EQ(zk::HAUTEUR_BOUTONS, 32);
    EXPECT_EQ(zk::LARGEUR_BOUTON_AIDE, 32);
    EXPECT_EQ(zk::HAUTEUR_PANNEAU_BAS, 42);
    // Taken from the second argument, 40, while the button and panel sizes above are those for
    // glyphs of 24.
    EXPECT_EQ(zk::TAILLE_IMAGE_BOUTON_HTML, 40);
    ASSERT_NE(zk::VARIABLE_MONITORING, nullptr);
    zk::libereLibrairie();
    // The pointer goes back to null, so code that runs after the library is freed can test for it.
    EXPECT_EQ(zk::VARIABLE_MONITORING, nullptr);
    // No fixture does it here, so the test itself puts the global flags and sizes back for those
    // that follow.
    zk::fixeDrapeauxLectureEcriture(zk::TSignature::avec, zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
    zk::fixeTaillesGlyphes(32, 48);
}

} // namespace
