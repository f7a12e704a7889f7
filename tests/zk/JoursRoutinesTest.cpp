// Weekdays, the injectable clock, the shared random generator and the general routines.
#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/Routines.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace zk;

namespace {
// Exercises weekday arithmetic, the replaceable clock, the seeded random generator, the text and
// version helpers, lock files, the restart command and stream reads with a default. Most tests are
// tables of inputs and expected results, with dates built by this helper in local time. The clock
// and the generator are shared by the whole process: a test fixes the first through an object
// whose life bounds the change, and the second by setting a seed just before drawing. The lock
// tests work on real files in a temporary folder and rely on scopes to release them.
QDateTime moment(int a, int m, int j, int h = 0, int mn = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mn));
}
} // namespace

TEST(FormateMinutes, DureesEtHeures)
{
    const struct
    {
        int minutes;
        bool minuit;
        const char *attendu;
    } cas[] = {
        {0, true, "minuit"},  {0, false, "0 mn"},  {45, false, "45 mn"},   {65, false, "1h05"},   {125, true, "2h05"},
        {150, false, "2h30"}, {120, false, "2h"},  {1440, true, "minuit"}, {1440, false, "24h"},  {-5, true, "???"},
        {-5, false, "???"},   {-60, false, "???"}, {59, false, "59 mn"},   {610, false, "10h10"}, {2000, true, "33h20"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(formateMinutes(c.minutes, c.minuit), QString::fromUtf8(c.attendu)) << c.minutes << " " << c.minuit;
}

TEST(TJours, NomsEtVoisins)
{
    const char *noms[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    const char *courts[] = {"L.", "M.", "Me.", "J.", "V.", "S.", "D."};
    for (int i = 0; i < NOMBRE_JOURS; ++i) {
        // The cast relies on the enumeration running from Monday = 0 to Sunday = 6, the order of
        // both name tables.
        const auto jour = static_cast<TJours>(i);
        EXPECT_EQ(TJoursAssistant::renvoieJour(jour, true), QString::fromUtf8(noms[i]));
        EXPECT_EQ(TJoursAssistant::renvoieJour(jour, false), QString::fromUtf8(noms[i]).toLower());
        EXPECT_EQ(TJoursAssistant::renvoieJourCourt(jour), QString::fromUtf8(courts[i]));
        EXPECT_EQ(TJoursAssistant::renvoieLendemain(jour), static_cast<TJours>((i + 1) % 7));
        // Adding 6 instead of subtracting 1 keeps the operand positive, since -1 % 7 is -1 in C++.
        // For Monday, (0 + 6) % 7 = 6 is Sunday.
        EXPECT_EQ(TJoursAssistant::renvoieJourPrecedent(jour), static_cast<TJours>((i + 6) % 7));
    }
    EXPECT_EQ(TJoursAssistant::renvoieLendemain(TJours::tjourDimanche), TJours::tjourLundi);
    EXPECT_EQ(TJoursAssistant::renvoieJourPrecedent(TJours::tjourLundi), TJours::tjourDimanche);
}

TEST(TJours, JourDUneDate)
{
    // 7/12/2026 is a Monday.
    const char *tresCourts[] = {"L", "M", "Me", "J", "V", "S", "D"};
    for (int i = 0; i < 7; ++i) {
        // One minute before midnight, where any shift forwards in time would give the next
        // weekday.
        const QDateTime date = moment(2026, 12, 7 + i, 23, 59);
        EXPECT_EQ(TJoursAssistant::renvoieJour(date), static_cast<TJours>(i));
        EXPECT_EQ(TJoursAssistant::renvoieJourTresCourt(date), QString::fromUtf8(tresCourts[i]));
    }
}

TEST(TJours, LundiDeLaSemaine)
{
    const struct
    {
        QDateTime date, lundi;
    } cas[] = {
        {moment(2026, 12, 13, 15, 30), moment(2026, 12, 7, 15, 30)}, // a Sunday: six days earlier, same time
        {moment(2026, 12, 7, 8, 0), moment(2026, 12, 7, 8, 0)},      // a Monday: itself
        {moment(2027, 1, 1, 12, 0), moment(2026, 12, 28, 12, 0)},    // across the year
        {moment(2026, 3, 29, 12, 0), moment(2026, 3, 23, 12, 0)},    // spring daylight-saving Sunday
        {moment(2026, 10, 25, 0, 0), moment(2026, 10, 19, 0, 0)},    // autumn daylight-saving Sunday
    };
    for (const auto &c : cas) {
        // The step back counts calendar days, not blocks of 24 hours. From noon on 29/03/2026, in
        // a zone that changed its clocks that morning, taking off 6 * 24 hours would land at 11:00
        // on the Monday instead of 12:00.
        EXPECT_EQ(TJoursAssistant::renvoieLundiCetteSemaine(c.date), c.lundi) << c.date.toString().toStdString();
        EXPECT_EQ(TJoursAssistant::renvoieLundiCetteSemaine(c.date.date()), c.lundi.date());
    }
}

TEST(TJours, SemaineCouranteEtJoursProchainsSelonLHorloge)
{
    // The replacement lasts as long as this object, so it needs a name: a temporary would be
    // destroyed at the end of the statement and the calls below would see the real date.
    const THorlogeFixee horloge(moment(2026, 12, 12, 10, 0)); // a Saturday
    EXPECT_EQ(THorloge::aujourdhui(), QDate(2026, 12, 12));
    EXPECT_EQ(TJoursAssistant::renvoieLundiCetteSemaine(), QDate(2026, 12, 7));
    EXPECT_EQ(TJoursAssistant::renvoieDimancheCetteSemaine(), QDate(2026, 12, 13));
    EXPECT_EQ(TJoursAssistant::renvoieSamediProchain(), QDate(2026, 12, 12)); // today counts
    EXPECT_EQ(TJoursAssistant::renvoieDimancheProchain(), QDate(2026, 12, 13));
    // The Monday of the current week, the 7th, is past, so the next one is the 14th. Friday was
    // yesterday and moves on to the 18th in the same way.
    EXPECT_EQ(TJoursAssistant::renvoieLundiProchain(), QDate(2026, 12, 14));
    EXPECT_EQ(TJoursAssistant::renvoieVendrediProchain(), QDate(2026, 12, 18));
    EXPECT_EQ(TJoursAssistant::renvoieProchainJourIdentique(TJours::tjourMercredi), QDate(2026, 12, 16));
}

TEST(THorloge, RetablieApresLeTest)
{
    {
        const THorlogeFixee horloge(moment(2000, 1, 1));
        EXPECT_EQ(THorloge::maintenant(), moment(2000, 1, 1));
    }
    // The inner scope has ended, so the real clock must be back; the fixed date, in the year 2000
    // itself, would fail this strict comparison.
    EXPECT_GT(THorloge::aujourdhui().year(), 2000);
}

TEST(TAleatoire, UneGraineDonneUneSuite)
{
    const auto tirage = [] {
        QList<int> suite;
        for (int i = 0; i < 20; ++i)
            suite << TAleatoire::entier(1000);
        return suite;
    };
    // The generator is shared, so the seed is set again right before the second run. Any draw made
    // in between would shift the sequence and break the equality.
    TAleatoire::fixeGraine(42);
    const QList<int> premiere = tirage();
    TAleatoire::fixeGraine(42);
    EXPECT_EQ(tirage(), premiere);
    for (int i = 0; i < 200; ++i) {
        // The bounds are given in reverse on purpose: they are accepted in either order.
        const int v = TAleatoire::entreBornes(5, -3);
        EXPECT_TRUE(v >= -3 && v <= 5) << v;
        // The upper bound is excluded, so 1 leaves only 0. Zero and negative bounds also return 0
        // instead of failing, so a caller indexing a list must test for an empty one itself.
        EXPECT_EQ(TAleatoire::entier(1), 0);
        EXPECT_EQ(TAleatoire::entier(0), 0);
        EXPECT_EQ(TAleatoire::entier(-4), 0);
        const int jour = static_cast<int>(TJoursAssistant::renvoieJourAleatoire());
        EXPECT_TRUE(jour >= 0 && jour < 7);
    }
}

TEST(Routines, ComparaisonsDeJours)
{
    const QDateTime matin = moment(2026, 5, 4, 8, 0), soir = moment(2026, 5, 4, 22, 0);
    const QDateTime veille = moment(2026, 5, 3, 23, 59), lendemain = moment(2026, 5, 5, 0, 1);
    EXPECT_TRUE(estMemeJour(matin, soir));
    EXPECT_FALSE(estMemeJour(veille, matin));
    // Two times of one day are never before one another, in either order; only the "OuEgal" form
    // accepts them.
    EXPECT_FALSE(estJourAnterieur(matin, soir));
    EXPECT_FALSE(estJourAnterieur(soir, matin));
    EXPECT_TRUE(estJourAnterieurOuEgal(soir, matin));
    EXPECT_TRUE(estJourAnterieur(veille, matin));
    EXPECT_TRUE(estJourCompris(veille, soir, lendemain));
    // The first and last arguments are the bounds. 22:00 is accepted although both bounds are
    // 08:00 that day, because only the days are compared.
    EXPECT_TRUE(estJourCompris(matin, soir, matin));
    // C before A: false whatever B.
    for (const QDateTime &b : {veille, matin, lendemain})
        EXPECT_FALSE(estJourCompris(lendemain, b, veille));
}

TEST(Routines, TextesEtListes)
{
    EXPECT_EQ(renvoieDebutChaine(QStringLiteral("abc"), 3), QStringLiteral("abc"));
    EXPECT_EQ(renvoieDebutChaine(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    // A count beyond the length returns the whole text, and zero or a negative count an empty one,
    // so callers need not clamp it.
    EXPECT_EQ(renvoieDebutChaine(QStringLiteral("abc"), 10), QStringLiteral("abc"));
    EXPECT_EQ(renvoieDebutChaine(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(renvoieDebutChaine(QStringLiteral("abc"), -1), QString());

    // Control characters such as 0x1f are trimmed at the ends like blanks, while the blank between
    // the letters stays.
    EXPECT_EQ(trimTexte(QStringLiteral(" \t\r\n a b \x1f")), QStringLiteral("a b"));
    EXPECT_EQ(trimTexte(QStringLiteral("  ")), QString());

    // Repeats need not match in number: 1 appears twice on one side and 2 twice on the other, yet
    // both hold the same values. One list containing the other is not enough, as the last case
    // shows.
    EXPECT_TRUE(estMemeListeIdentifiants({1, 1, 2}, {1, 2, 2}));
    EXPECT_TRUE(estMemeListeIdentifiants({}, {}));
    EXPECT_FALSE(estMemeListeIdentifiants({1, 2}, {1, 3}));
    EXPECT_FALSE(estMemeListeIdentifiants({1, 2}, {1, 2, 3}));

    EXPECT_EQ(renvoieNomMois(1), QStringLiteral("Janvier"));
    EXPECT_EQ(renvoieNomMois(2), QStringLiteral("Février"));
    EXPECT_EQ(renvoieNomMois(8), QStringLiteral("Août"));
    EXPECT_EQ(renvoieNomMois(12), QStringLiteral("Décembre"));
    // Months count from 1, and a number outside 1 to 12 gives an empty text, not an assertion.
    EXPECT_EQ(renvoieNomMois(0), QString());
    EXPECT_EQ(renvoieNomMois(13), QString());

    // The selector is 0 for the first text, 1 for the second and -1 for the third, so it is not a
    // plain index.
    EXPECT_EQ(siAlorsTroisCas(0, "a", "b", "c"), QStringLiteral("a"));
    EXPECT_EQ(siAlorsTroisCas(1, "a", "b", "c"), QStringLiteral("b"));
    EXPECT_EQ(siAlorsTroisCas(-1, "a", "b", "c"), QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(convertitCentimetresEnPouces(2.54), 1.0);
}

TEST(Routines, EncodageEtEmail)
{
    // The text is encoded as UTF-8 bytes, so é becomes two escapes. A blank becomes %20, not a
    // plus sign, and the slash is escaped too: this suits one value placed inside a URL, not a
    // whole URL.
    EXPECT_EQ(encodeURL(QStringLiteral("a&b+c#d=e f/é")), QStringLiteral("a%26b%2Bc%23d%3De%20f%2F%C3%A9"));
    EXPECT_EQ(encodeURL(QStringLiteral("AZaz09-._~")), QStringLiteral("AZaz09-._~"));

    const struct
    {
        const char *texte;
        bool valide;
    } cas[] = {
        {"vie.scolaire@college.fr", true},
        {"a+b@ac-lyon.fr", true},
        {"", false},
        {"sans-arobase.fr", false},
        {"a@b", false},
        {"a@@b.fr", false},
        {"a b@c.fr", false},
        {"a@b.fr ", false},
        {"@b.fr", false},
    };
    // The whole text must match, so one trailing blank is enough to refuse it, and the domain
    // needs a dot: "a@b" fails.
    for (const auto &c : cas)
        EXPECT_EQ(estEmailValide(QString::fromUtf8(c.texte)), c.valide) << c.texte;
}

TEST(Routines, MotDePasseAleatoire)
{
    // Must list every character the generator may draw. One added there and not here makes this
    // test fail only on the runs that happen to draw it.
    const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-=?@_");
    EXPECT_EQ(genereMotDePasseAleatoire(0), QString());
    EXPECT_EQ(genereMotDePasseAleatoire(-3), QString());
    for (const int n : {1, 3, 20, 100})
        testsupport::essaieLigne(n, [&] {
            const QString texte = genereMotDePasseAleatoire(n);
            // A wrong length ends this size only, since the assertion returns from the lambda and
            // not from the test.
            ASSERT_EQ(texte.size(), n);
            for (const QChar c : texte)
                EXPECT_TRUE(alphabet.contains(c)) << static_cast<int>(c.unicode());
        });
}

TEST(Routines, Versions)
{
    TVersionINF v;
    v.majeure = 1, v.mineure = 3, v.patch = 0;
    // The parts are compared as numbers from left to right, and the first difference decides:
    // 1.3.0 is newer than 1.2.9 although its patch is lower.
    EXPECT_TRUE(estVersionPlusRecente(v, 1, 2, 9));
    v.mineure = 2, v.patch = 9;
    EXPECT_FALSE(estVersionPlusRecente(v, 1, 2, 9));
    // As numbers 9 is below 10; a comparison of texts would put "9" after "10".
    EXPECT_FALSE(estVersionPlusRecente(v, 1, 2, 10));
    EXPECT_TRUE(estVersionPlusRecente(v, 0, 99, 99));

    EXPECT_TRUE(estVersionCourante(buildinfo::versionMajeure, buildinfo::versionMineure, buildinfo::versionPatch));
    EXPECT_FALSE(estVersionCourante(buildinfo::versionMajeure, buildinfo::versionMineure, buildinfo::versionPatch + 1));
    // An empty path stands for the running program, and the flag adds a fourth number, always ".0"
    // here. Another file, /bin/sh below, gives an empty text.
    EXPECT_EQ(renvoieVersionFichier(QString(), false), QString::fromLatin1(buildinfo::versionTexte));
    EXPECT_EQ(renvoieVersionFichier(QString(), true),
              QString::fromLatin1(buildinfo::versionTexte) + QStringLiteral(".0"));
    EXPECT_EQ(renvoieVersionFichier(QStringLiteral("/bin/sh"), false), QString());
}

TEST(RoutinesWindows, DossiersFinissentParUnSeparateur)
{
    for (const QString &dossier : {renvoieDossierTemporaire(), renvoieDossierExecutable(),
                                   renvoieDossierDonneesApplication(), renvoieDossierDocuments()})
        testsupport::essaieLigne(dossier, [&] {
            ASSERT_FALSE(dossier.isEmpty());
            EXPECT_TRUE(dossier.endsWith(QLatin1Char('/'))) << dossier.toStdString();
        });
    EXPECT_TRUE(QDir(renvoieDossierTemporaire()).exists());
    // The names are joined without adding a separator, which works only because the folder ends
    // with one. Finding the running program there shows that it is the right folder.
    EXPECT_TRUE(
        QFileInfo::exists(renvoieDossierExecutable() + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

TEST(RoutinesWindows, VerrouTenuPendantLaVie)
{
    const testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("MutexHoraxis.lock"));
    // A file left behind by a crashed run holds no lock.
    testsupport::ecrireOctets(chemin, QByteArray("reste"));
    {
        const TVerrouFichier premier(chemin);
        EXPECT_TRUE(premier.estAcquis());
        EXPECT_TRUE(premier.raison().isEmpty());
        // Both locks live in one process, so the exclusion must hold between two openings of the
        // file. POSIX record locks, which belong to the process, would let this second one
        // through.
        const TVerrouFichier second(chemin);
        EXPECT_FALSE(second.estAcquis());
        EXPECT_TRUE(second.estTenuAilleurs());
        EXPECT_EQ(second.raison(),
                  QStringLiteral("Le fichier de verrou %1 est tenu par un autre programme en cours.").arg(chemin));
    }
    // Both earlier locks went with their scope, so the same file can be taken again without being
    // removed first.
    const TVerrouFichier apres(chemin);
    EXPECT_TRUE(apres.estAcquis());
}

// A lock file that cannot be opened is no other run: it says so, with the system's reason.
TEST(RoutinesWindows, VerrouImpossibleAOuvrirDitPourquoi)
{
    const testsupport::DossierTemporaire dossier;
    QDir(dossier.racine()).mkdir(QStringLiteral("dossier.lock"));
    testsupport::ecrireOctets(dossier.chemin(QStringLiteral("fichier")), "x");
    testsupport::ecrireOctets(dossier.chemin(QStringLiteral("interdit.lock")), "x");
    // The file is written first and made read only afterwards, since the write needs the
    // permission being taken away.
    QFile::setPermissions(dossier.chemin(QStringLiteral("interdit.lock")), QFile::ReadOwner);
    struct Cas
    {
        const char *nom;
        int erreur;
    };
    const std::vector<Cas> cas = {
        {"dossier.lock", EISDIR},    // a folder in the lock file's place
        {"fichier/verrou", ENOTDIR}, // a path under a regular file
        {"absent/verrou", ENOENT},   // a folder that does not exist
        {"interdit.lock", EACCES},   // read only (as root too: modes then stop root as any user)
    };
    // Has to outlive the loop: the read-only row depends on modes being enforced while each lock
    // is tried.
    const testsupport::ModesRespectes modes;
    for (const Cas &c : cas) {
        const QString chemin = dossier.chemin(QString::fromLatin1(c.nom));
        const TVerrouFichier verrou(chemin);
        // Kept apart from "held elsewhere", so a caller does not announce another running copy
        // when the path itself is at fault.
        EXPECT_EQ(verrou.etat(), TEtatVerrou::tevImpossible) << c.nom;
        EXPECT_FALSE(verrou.estAcquis()) << c.nom;
        EXPECT_FALSE(verrou.estTenuAilleurs()) << c.nom;
        // The expected reason is built from the errno value through the same helper, so it does
        // not depend on the language of the system's messages.
        EXPECT_EQ(verrou.raison(), QStringLiteral("Le fichier de verrou %1 ne peut pas être ouvert\u00A0: %2")
                                       .arg(chemin, zk::messageErreurSysteme(c.erreur)))
            << c.nom;
    }
}

// In a data folder her group shares, a link a colleague put at the lock's name is no lock: never
// opened through, locked or written (the run's witness), it stays as it was and the reason names
// it with its owner. His regular lock file, that no live run holds, is a lock like hers: taken.
TEST(RoutinesWindows, VerrouRefuseCeQuUnCollegueAPoseASonNom)
{
    const testsupport::DossierTemporaire dossier;
    testsupport::EntreesPlantees plantees(dossier.racine());
    // This folder gets mode 03770: the group may write in it, the setgid bit hands its group on to
    // new entries, and the sticky bit keeps members from removing each other's files. Its owner
    // can still remove what others put there, which the loop needs between two rows.
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 03770);
    const QString chemin = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    for (const testsupport::EntreePlantee entree :
         {testsupport::EntreePlantee::lienVersSesNotes, testsupport::EntreePlantee::lienPendant,
          testsupport::EntreePlantee::fichierDUnAutre})
        testsupport::essaieLigne(testsupport::EntreesPlantees::nom(entree), [&] {
            QFile::remove(chemin);
            // If the entry cannot be set up on this machine, the row is reported as such and left,
            // so it cannot pass or fail for the wrong reason.
            if (!plantees.pose(entree, chemin))
                return testsupport::preparationRefusee(testsupport::EntreesPlantees::nom(entree));
            if (entree == testsupport::EntreePlantee::fichierDUnAutre) {
                const TVerrouFichier verrou(chemin);
                EXPECT_TRUE(verrou.estAcquis()) << verrou.raison().toStdString();
                // What the file held when it was taken stays readable through the lock; it is
                // checked before the write replaces the content.
                EXPECT_EQ(verrou.contenuPrecedent(), testsupport::EntreesPlantees::SIEN);
                EXPECT_TRUE(verrou.ecrisContenu("horaxis-temoin 1\n"));
                return;
            }
            {
                const TVerrouFichier verrou(chemin);
                // Refused is a state of its own, neither acquired nor held elsewhere. Writing then
                // returns false and the previous content is reported as empty, so nothing is read
                // through the link either.
                EXPECT_TRUE(verrou.estRefuse());
                EXPECT_FALSE(verrou.estAcquis());
                EXPECT_FALSE(verrou.estTenuAilleurs());
                EXPECT_FALSE(verrou.ecrisContenu("horaxis-temoin 1\n"));
                EXPECT_TRUE(verrou.contenuPrecedent().isEmpty());
                // Only the beginning is compared, as the end of the reason varies with the entry.
                EXPECT_TRUE(verrou.raison().startsWith(
                    QStringLiteral("Le fichier de verrou \"%1\" ne peut pas servir de verrou\u00A0: ").arg(chemin)))
                    << verrou.raison().toStdString();
                EXPECT_TRUE(verrou.raison().contains(testsupport::nomAutreUtilisateur()))
                    << verrou.raison().toStdString();
            }
            // Done once the lock is destroyed, so that a change made while releasing it would be
            // noticed too.
            plantees.verifie();
        });
    // His own file that she may not even open (as root too, modes then stop root): refused, not
    // taken for a lock file that merely cannot be opened.
    QFile::remove(chemin);
    // Content and mode are set before the file is handed over, because its former owner may no
    // longer change the mode afterwards.
    testsupport::ecrireOctets(chemin, "le sien");
    ::chmod(QFile::encodeName(chemin).constData(), 0600);
    if (!testsupport::donneAUnCollegue(chemin))
        return testsupport::preparationRefusee("un fichier de lui qu'elle ne peut pas ouvrir");
    const testsupport::ModesRespectes modes;
    const TVerrouFichier verrou(chemin);
    // The "interdit.lock" file of the previous test also fails to open, but it belongs to the user
    // herself and gives tevImpossible. Here the owner makes the difference, and the reason has to
    // name him.
    EXPECT_TRUE(verrou.estRefuse()) << verrou.raison().toStdString();
    EXPECT_TRUE(verrou.raison().contains(QStringLiteral("il appartient à un autre utilisateur (%1)")
                                             .arg(testsupport::nomAutreUtilisateur())))
        << verrou.raison().toStdString();
}

TEST(RoutinesWindows, RedemarragePasseLesArgumentsTelsQuels)
{
    // With sh -c, the argument after the script becomes $0 and the rest become "$@". The script
    // text is therefore constant, and the path with its blank and the argument with quotes and a
    // semicolon reach the program as they are, never parsed by the shell. exec then puts the
    // program in the shell's place, after a three-second wait.
    const TCommandeRedemarrage commande = renvoieCommandeRedemarrage(
        QStringLiteral("/opt/mon dossier/Horaxis"), {QStringLiteral("-v"), QStringLiteral("a; rm -rf \"$HOME\"")});
    EXPECT_EQ(commande.programme, QStringLiteral("/bin/sh"));
    const QStringList attendus = {QStringLiteral("-c"), QStringLiteral("sleep 3; exec \"$0\" \"$@\""),
                                  QStringLiteral("/opt/mon dossier/Horaxis"), QStringLiteral("-v"),
                                  QStringLiteral("a; rm -rf \"$HOME\"")};
    EXPECT_EQ(commande.arguments, attendus);
}

TEST(TJours, ValeursStockees)
{
    // 13/12/2026 at 18:00, a Sunday; 29/03/2026 at 02:30, inside the spring gap in France.
    const TDateTime dimanche = enTDateTime(QDate(2026, 12, 13), QTime(18, 0));
    EXPECT_EQ(TJoursAssistant::renvoieJour(dimanche), TJours::tjourDimanche);
    // A stored value counts days from 30/12/1899 with the time as its fraction (18:00 is .75), so
    // going back to Monday is a plain subtraction of 6.
    EXPECT_DOUBLE_EQ(TJoursAssistant::renvoieLundiCetteSemaine(dimanche), dimanche - 6);
    // Stored values carry no time zone, so a time that local clocks skip that night is kept
    // exactly.
    const TDateTime trou = enTDateTime(QDate(2026, 3, 29), QTime(2, 30));
    EXPECT_DOUBLE_EQ(TJoursAssistant::renvoieLundiCetteSemaine(trou), enTDateTime(QDate(2026, 3, 23), QTime(2, 30)));
    // Before 30/12/1899 the fraction counts forwards: -1.25 is 29/12/1899 at 06:00, a Friday.
    EXPECT_EQ(TJoursAssistant::renvoieJour(-1.25), TJours::tjourVendredi);
    // 0.25 is Saturday 30/12/1899 at 06:00, and its Monday lies five days earlier. The stored
    // result is -5.25, not 0.25 - 5 = -4.75, which would read as 26/12 at 18:00.
    EXPECT_DOUBLE_EQ(TJoursAssistant::renvoieLundiCetteSemaine(0.25), enTDateTime(QDate(1899, 12, 25), QTime(6, 0)));
    EXPECT_THROW(TJoursAssistant::renvoieJour(std::nan("")), EAssertionFailed);

    EXPECT_TRUE(estMemeJour(dimanche, enTDateTime(QDate(2026, 12, 13))));
    // 0.75 + 0.1 is 0.85, about 20:24, still the same day.
    EXPECT_FALSE(estJourAnterieur(dimanche + 0.1, dimanche));
    EXPECT_TRUE(estJourAnterieurOuEgal(dimanche + 0.1, dimanche));
    EXPECT_FALSE(estJourCompris(dimanche + 1, dimanche, dimanche - 1));
    EXPECT_TRUE(estJourCompris(dimanche - 1, dimanche, dimanche + 1));
}

TEST(Routines, LectureAvecValeurParDefaut)
{
    QByteArray octets;
    {
        // The writer has its own scope and validates before it ends, so the bytes are complete
        // when the reader opens them with the same second argument, 3.
        TWriteFlowImpl ecriture(octets, 3);
        ecriture.WriteBoolean(true);
        ecriture.WriteInteger(-42);
        ecriture.WriteFloat(1.5f);
        ecriture.WriteString(QStringLiteral("pas un nombre"));
        ecriture.valider();
    }
    TReadFlowImpl lecture(octets, 3);
    EXPECT_TRUE(litBooleenOuDefaut(lecture, false));
    EXPECT_EQ(litEntierOuDefaut(lecture, 7), -42);
    // Written as a float and read as a double; 1.5 is exact in both, so no rounding gets in the
    // way.
    EXPECT_DOUBLE_EQ(litReelOuDefaut(lecture, 0.25), 1.5);
    EXPECT_EQ(litEntierOuDefaut(lecture, 7), 7); // a text where a number was expected
    // Past the end every read fails: the defaults come back.
    EXPECT_FALSE(litBooleenOuDefaut(lecture, false));
    // Tried with both defaults, to show that the answer is the caller's value and not a fixed
    // false.
    EXPECT_TRUE(litBooleenOuDefaut(lecture, true));
    EXPECT_EQ(litEntierOuDefaut(lecture, 7), 7);
    EXPECT_DOUBLE_EQ(litReelOuDefaut(lecture, 0.25), 0.25);
}
