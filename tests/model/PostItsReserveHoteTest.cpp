// Post-its and their categories, the hour-reserve inputs and the host snapshot: records
// field by field, round trips, damaged records.
#include "EnregistrementsTexte.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Hote.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

#include <gtest/gtest.h>

#include <memory>

using namespace thrx;
using namespace testmodele;

namespace {

// Each category is flattened to "id:title", for example "2:À faire", so that one list comparison
// checks identifiers, titles and order together.
QStringList intitules(const TListeCategoriesPostIt &aListe)
{
    QStringList resultat;
    for (const TCategoriePostIt *c : aListe.elements())
        resultat << QStringLiteral("%1:%2").arg(c->id()).arg(c->intitule());
    return resultat;
}

// Goes through the reading constructor, which starts with no earlier content to keep. The damaged
// cases call Read on an existing list instead, because they must check what survives a failure.
std::unique_ptr<TListePostsIt> relitNotes(const QByteArray &aOctets)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    return std::make_unique<TListePostsIt>(flux);
}

// Replaces the record at aIndice, or ends the stream before it when aValeur is null.
QByteArray endommage(QStringList aTextes, int aIndice, const char *aValeur)
{
    // mid(0, aIndice) keeps the texts 0 to aIndice - 1, so with 14 the fifteenth text is the first
    // one missing. The list is taken by value, which leaves the caller's sound record intact for
    // the next case.
    if (aValeur == nullptr)
        aTextes = aTextes.mid(0, aIndice);
    else
        aTextes[aIndice] = QString::fromUtf8(aValeur);
    // The texts are encoded again as a stream, so the reader meets a well-formed sequence of
    // strings in which only the chosen text is wrong or absent.
    return fluxDeTextes(aTextes);
}

// Whole seconds only: the record holds the moment as "02/03/2026 10:30:00", so a fraction of a
// second would be lost and the round trip could not compare equal.
const QDateTime MOMENT(QDate(2026, 3, 2), QTime(10, 30, 0));

} // namespace

TEST(PostIt, CategoriesParDefautEtRecherche)
{
    // A list built without a stream starts with the four default categories, numbered from 1, so
    // the next one added receives 5.
    TListeCategoriesPostIt categories;
    EXPECT_EQ(intitules(categories), QStringList({"1:Urgent", "2:À faire", "3:En cours", "4:Fait"}));
    EXPECT_EQ(categories.renvoieCategorie(QStringLiteral("En cours"))->id(), 3);
    // The search by title respects case and answers null when nothing matches, so callers must
    // test the result before using it.
    EXPECT_EQ(categories.renvoieCategorie(QStringLiteral("en cours")), nullptr);
    // A title already present is accepted and receives its own identifier. Titles are therefore
    // not unique keys; identifiers are.
    EXPECT_EQ(categories.ajouteCategorie(QStringLiteral("Fait"))->id(), 5);
    // The first of two equal titles.
    EXPECT_EQ(categories.renvoieCategorie(QStringLiteral("Fait"))->id(), 4);
    // renvoieObjet takes a position counted from 0, not an identifier: position 1 holds the
    // category whose identifier is 2.
    EXPECT_EQ(enregistrements(*categories.renvoieObjet(1)),
              QStringList({"TCategoriePostIt", "1", "0", "2", "À faire"}));

    // Even a const list of notes without any note carries its default categories.
    const TListePostsIt notes;
    EXPECT_EQ(notes.effectif(), 0);
    EXPECT_EQ(intitules(notes.listeCategories()), QStringList({"1:Urgent", "2:À faire", "3:En cours", "4:Fait"}));
}

TEST(PostIt, EnregistrementEtAllerRetour)
{
    // The clock must be fixed before any note is added, since a note takes its creation moment
    // from it and the expected record holds that exact moment.
    const zk::THorlogeFixee horloge(MOMENT);
    TListePostsIt notes;
    notes.listeCategories().ajouteCategorie(QStringLiteral("Plus tard"));
    // The returned pointer is used again after two more additions and one removal, so the list has
    // to keep its elements in place when others come and go.
    TPostIt *note = notes.ajoutePostIt(QStringLiteral("Conseil de classe"), QStringLiteral("Salle 12\n<b>17 h</b>"), 2,
                                       7, false, 0x00FFCC);
    notes.ajoutePostIt(QStringLiteral("Cross"), QString(), 5, 7, true, 0x123456);
    // The argument is a position, not an identifier: position 1 is "Cross", with identifier 2. The
    // first note stays, and the next note receives 3 because 2 is not given out again.
    notes.supprimeObjet(1);
    notes.ajoutePostIt(QStringLiteral("Sortie"), QStringLiteral("Bus"), 1, 3, true, 0x654321);

    // Header with identifier, category, user, creation moment, title, text, automatic
    // colour, colour.
    const QStringList champsNote = {"TPostIt",
                                    "1",
                                    "0",
                                    "1",
                                    "2",
                                    "7",
                                    "02/03/2026 10:30:00",
                                    "Conseil de classe",
                                    "Salle 12\n<b>17 h</b>",
                                    "0",
                                    QString::number(0x00FFCC)};
    // Colours are written in decimal, so 0x00FFCC becomes "65484". The line break and the tags of
    // the text stay unchanged inside a single text.
    EXPECT_EQ(enregistrements(*note), champsNote);

    // The notes' framing and root, then the categories' framing and root.
    const QStringList textes = enregistrements(notes);
    // The framing is the class name followed by the number of elements; two notes remain out of
    // the three added.
    EXPECT_EQ(textes.mid(0, 2), QStringList({"TListePostsIt", "2"}));
    EXPECT_EQ(textes.mid(2, champsNote.size()), champsNote);
    // One note takes 11 texts, so this is 2 + 2 * 11 = 24, the position of the root that follows
    // the last note.
    const qsizetype apresNotes = 2 + 2 * champsNote.size();
    EXPECT_EQ(textes[apresNotes], QStringLiteral("3")); // the removed note's identifier stays used
    EXPECT_EQ(textes.mid(apresNotes + 1, 2), QStringList({"TListeCategoriesPostIt", "5"}));
    // The categories end with their own root, separate from that of the notes: five categories
    // were numbered, hence 5.
    EXPECT_EQ(textes.last(), QStringLiteral("5"));

    // Read back, the categories are those read, not the defaults plus those read.
    const auto lues = relitNotes(ecritEnMemoire(notes));
    EXPECT_EQ(intitules(lues->listeCategories()),
              QStringList({"1:Urgent", "2:À faire", "3:En cours", "4:Fait", "5:Plus tard"}));
    // Writing the list that was read must give the same texts again, which also covers the fields
    // that have no check of their own here.
    EXPECT_EQ(enregistrements(*lues), textes);
    EXPECT_EQ(lues->objetParId(3)->titre(), QStringLiteral("Sortie"));
    EXPECT_EQ(zk::enQDateTime(lues->objetParId(1)->dateHeureCreation()), MOMENT);
    // New identifiers follow the stored roots.
    EXPECT_EQ(lues->ajoutePostIt(QStringLiteral("Nouveau"), QString(), 1, 1, true, 0)->id(), 4);
    // The two generators are independent: notes go on from root 3 to 4 and categories from root 5
    // to 6.
    EXPECT_EQ(lues->listeCategories().ajouteCategorie(QStringLiteral("Autre"))->id(), 6);
}

TEST(PostIt, EnregistrementsEndommagesRefuses)
{
    const zk::THorlogeFixee horloge(MOMENT);
    TListePostsIt notes;
    notes.ajoutePostIt(QStringLiteral("Conseil"), QStringLiteral("Salle 12"), 2, 7, false, 0x00FFCC);
    // With one note the positions are: 5 identifier, 6 category, 7 user, 8 moment, 9 title, 10
    // text, 11 automatic colour, 12 colour, 13 root of the notes. The categories' framing starts
    // at 14 and their root is the very last text. The cases below depend on this layout.
    const QStringList sain = enregistrements(notes);
    // TListePostsIt, 1, then the note from index 2.
    struct Cas
    {
        const char *nom;
        int indice;
        const char *valeur;
    };
    // Each case spoils one text of a sound record, so the refusal can only come from that text.
    // The two cases with a null value cut the stream, the first before the categories and the
    // second just before their root, when all four categories have already been read.
    const Cas cas[] = {
        {"jour inexistant", 8, "31/02/2026 10:30:00"},
        {"couleur au-delà de 32 bits", 12, "99999999999"},
        {"drapeau illisible", 11, "oui"},
        {"racine négative", 13, "-1"},
        {"nombre de notes impossible", 1, "1000000"},
        {"catégories absentes", 14, nullptr},
        {"catégories tronquées", static_cast<int>(sain.size()) - 1, nullptr},
    };
    for (const Cas &c : cas) {
        // A list read over keeps its notes and categories when the stream fails.
        TListePostsIt cible;
        // The target needs a note that the record does not hold; with an empty list, content that
        // was kept could not be told from content that was cleared.
        cible.ajoutePostIt(QStringLiteral("Déjà là"), QString(), 1, 1, true, 0);
        const QStringList avant = enregistrements(cible);
        zk::TReadFlowImpl flux(endommage(sain, c.indice, c.valeur), 7);
        // EXPECT_THROW also accepts derived classes, so the cases may fail with different kinds of
        // error as long as they share this base.
        EXPECT_THROW(cible.Read(flux), zk::Exception) << c.nom;
        EXPECT_EQ(enregistrements(cible), avant) << c.nom;
    }

    // A root below the largest identifier is raised to it.
    QStringList textes = sain;
    // Position 13 is the root of the notes. The only note has identifier 1, so a root of 0 would
    // hand out 1 a second time. Unlike the negative root above, this value is corrected and not
    // refused.
    textes[13] = QStringLiteral("0");
    EXPECT_EQ(relitNotes(fluxDeTextes(textes))->generateurId().racine(), 1);
}

TEST(InfosReserve, EnregistrementEtAllerRetour)
{
    TInfosReserve infos;
    // After the header come the identifier, the flag, the number of usual weeks, 39 by default,
    // and the six exceptional weeks at positions 6 to 11.
    EXPECT_EQ(enregistrements(infos),
              QStringList({"TInfosReserve", "1", "0", "0", "0", "39", "0", "0", "0", "0", "0", "0"}));

    infos.setId(1);
    infos.setDejaRenseigne(true);
    infos.setNombreSemainesHabituelles(36);
    // Weeks are numbered from 1. Each receives a different value, 105 for the first and 605 for
    // the sixth, so two weeks swapped in the record or on reading would show.
    for (int s = 1; s <= TInfosReserve::NOMBRE_SEMAINES_EXCEPTIONNELLES; ++s)
        infos.setHoraireHebodomadaireSemaine(s, 100 * s + 5);
    // A true flag is written as "-1" and a false one as "0".
    const QStringList attendus = {"TInfosReserve", "1", "0", "1", "-1", "36", "105", "205", "305", "405", "505", "605"};
    EXPECT_EQ(enregistrements(infos), attendus);
    const auto lu = relit<TInfosReserve>(ecritEnMemoire(infos));
    EXPECT_EQ(enregistrements(lu), attendus);
    EXPECT_EQ(lu.horaireHebodomadaireSemaine6(), 605);
    // Six weeks exist, so 7 is the first number past the end; on the other side 0 is refused by
    // the setter below.
    EXPECT_THROW(lu.horaireHebodomadaireSemaine(7), zk::EAssertionFailed);

    // Values a file could not hold back are refused and change nothing.
    EXPECT_THROW(infos.setNombreSemainesHabituelles(54), zk::EAssertionFailed);
    EXPECT_THROW(infos.setHoraireHebodomadaireSemaine(1, -1), zk::EAssertionFailed);
    EXPECT_THROW(infos.setHoraireHebodomadaireSemaine(0, 60), zk::EAssertionFailed);
    // The setters check before they assign: the whole record is still the one expected before the
    // three refused calls.
    EXPECT_EQ(enregistrements(infos), attendus);
}

TEST(InfosReserve, HeuresEtMinutes)
{
    struct Cas
    {
        int horaire, heures, minutes;
    };
    // Times are minutes: 2759 is 45 * 60 + 59. The values 59 and 60 stand on each side of the
    // change of hour.
    const Cas cas[] = {{135, 2, 15}, {0, 0, 0}, {59, 0, 59}, {60, 1, 0}, {2759, 45, 59}};
    for (const Cas &c : cas) {
        EXPECT_EQ(TInfosReserve::heures(c.horaire), c.heures) << c.horaire;
        EXPECT_EQ(TInfosReserve::minutes(c.horaire), c.minutes) << c.horaire;
        // Joining the two parts must give back the starting value, so the three functions are
        // checked as inverses of one another.
        EXPECT_EQ(TInfosReserve::horaireHebdomadaire(c.heures, c.minutes), c.horaire) << c.horaire;
    }
}

TEST(InfosReserve, EnregistrementsEndommagesRefuses)
{
    const QStringList sain = enregistrements(TInfosReserve());
    struct Cas
    {
        int indice;
        const char *valeur;
    };
    // Position 5 is the number of usual weeks, 4 the flag, 6 and 11 the first and last exceptional
    // weeks. 10081 is one minute more than the 7 * 24 * 60 = 10080 of a week. The null value ends
    // the stream before the last week.
    const Cas cas[] = {{5, "-1"}, {5, "54"}, {6, "-5"}, {11, "10081"}, {4, "peut-être"}, {11, nullptr}};
    for (const Cas &c : cas) {
        TInfosReserve infos;
        // 33 differs from 39, which is both the default and the value in the sound record. An
        // object that was reset or partly filled by the failed read would therefore be noticed.
        infos.setNombreSemainesHabituelles(33);
        zk::TReadFlowImpl flux(endommage(sain, c.indice, c.valeur), 7);
        EXPECT_THROW(infos.Read(flux), zk::Exception) << c.indice;
        EXPECT_EQ(infos.nombreSemainesHabituelles(), 33) << c.indice;
    }
}

namespace {

// The arithmetic is done in 64 bits, because 8 * GO is already 2^33 and would not fit in 32.
constexpr std::int64_t GO = std::int64_t{1} << 30;

// A made-up machine, so the expected record does not depend on the one running the tests. The
// fractions chosen, a quarter and a half, are exact in binary and have short decimal texts.
zk::TReleveSysteme releve()
{
    zk::TReleveSysteme r;
    r.versionMajeure = 6;
    r.versionMineure = 1;
    r.versionBuild = 18;
    r.versionName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    r.architecture = zk::TArchitectureOS::taX64;
    r.ecrans.moniteurs = {zk::TMoniteur(0, 2560, 1440, 144, true), zk::TMoniteur(1, 1920, 1080, 96, false)};
    r.ecrans.largeurEcranActuel = 2560;
    r.ecrans.hauteurEcranActuel = 1440;
    r.memoireOctets = 8 * GO;
    r.nomTimeZone = QStringLiteral("Europe/Paris");
    r.biaisTimeZone = -60;
    r.nomOrdinateur = QStringLiteral("poste-vie-scolaire");
    r.nombreProcesseurs = 8;
    r.disqueSysteme = QStringLiteral("/");
    r.capaciteDisqueSysteme = 512 * GO;
    r.espaceLibreDisqueSysteme = 100 * GO + GO / 4;
    r.capaciteDisqueCourant = 256 * GO;
    r.espaceLibreDisqueCourant = 12 * GO + GO / 2;
    return r;
}

} // namespace

TEST(Hote, ReleveInjecteEtEnregistrement)
{
    const THote hote(releve());
    EXPECT_EQ(hote.nombreMoniteurs(), 2);
    // Monitors are reached by position from 0; with two of them, 2 and -1 are the nearest
    // positions outside the range.
    EXPECT_EQ(*hote.renvoieMoniteur(1), zk::TMoniteur(1, 1920, 1080, 96, false));
    EXPECT_THROW(hote.renvoieMoniteur(2), zk::EAssertionFailed);
    EXPECT_THROW(hote.renvoieMoniteur(-1), zk::EAssertionFailed);
    EXPECT_EQ(hote.versionOS(), QStringLiteral("6.1 build 18"));
    EXPECT_EQ(hote.bits(), QStringLiteral("64 bits"));
    EXPECT_DOUBLE_EQ(hote.memoireTotaleEnGo(), 8.0); // gigabytes of 1024^3 bytes
    EXPECT_DOUBLE_EQ(hote.espaceLibreDisqueSystemeEnGO(), 100.25);
    EXPECT_EQ(hote.disqueSysteme(), QStringLiteral("/"));
    EXPECT_EQ(hote.versionProgramme(), renvoieVersionProgramme(true));
    EXPECT_FALSE(hote.versionBeta());

    // Directories, user name and program version are taken from the object itself, since the
    // injected reading does not set them; the rest is written out. Sizes are in gigabytes with a
    // decimal comma, so 12 * GO + GO / 2 gives "12,5". The monitors come last, after their number,
    // with five texts each.
    const QStringList attendus = {"THote",
                                  "1",
                                  "0",
                                  "2560",
                                  "1440",
                                  "6",
                                  "1",
                                  "18",
                                  "Debian GNU/Linux 12 (bookworm)",
                                  "0",
                                  "-1",
                                  "8",
                                  "Europe/Paris",
                                  "-60",
                                  "12,5",
                                  hote.repertoireProgramme(),
                                  hote.versionProgramme(),
                                  "0",
                                  hote.repertoireTelechargements(),
                                  hote.repertoireTemporaire(),
                                  hote.repertoireUtilisateur(),
                                  hote.repertoireWindows(),
                                  hote.repertoireDocuments(),
                                  "poste-vie-scolaire",
                                  hote.nomUtilisateur(),
                                  "8",
                                  "100,25",
                                  "512",
                                  "2",
                                  "0",
                                  "2560",
                                  "1440",
                                  "144",
                                  "-1",
                                  "1",
                                  "1920",
                                  "1080",
                                  "96",
                                  "0"};
    EXPECT_EQ(enregistrements(hote), attendus);
}

TEST(Hote, BitsSelonLArchitecture)
{
    // Only the two x86 family values give a number of bits; the other two listed give question
    // marks, ARM64 included.
    const std::pair<zk::TArchitectureOS, const char *> cas[] = {{zk::TArchitectureOS::taX86, "32 bits"},
                                                                {zk::TArchitectureOS::taX64, "64 bits"},
                                                                {zk::TArchitectureOS::taARM64, "?? bits"},
                                                                {zk::TArchitectureOS::taInconnue, "?? bits"}};
    for (const auto &[architecture, attendu] : cas) {
        zk::TReleveSysteme r = releve();
        r.architecture = architecture;
        EXPECT_EQ(THote(r).bits(), QString::fromUtf8(attendu));
    }
}

TEST(Hote, LectureSurUnReleveFrais)
{
    const QByteArray octets = ecritEnMemoire(THote(releve()));

    // Another machine, one monitor, another system disk: the record wins except for the
    // disk, which it does not hold.
    zk::TReleveSysteme autre = releve();
    // Every field changed here differs from the record, so each check below tells which of the two
    // sources was used.
    autre.ecrans.moniteurs = {zk::TMoniteur(0, 1366, 768, 96, true)};
    autre.ecrans.largeurEcranActuel = 1366;
    autre.nombreProcesseurs = 2;
    autre.disqueSysteme = QStringLiteral("/systeme/");
    zk::TReadFlowImpl flux(octets, 7);
    const THote lu(autre, flux);
    // The monitors read replace the single one of the fresh reading; adding to it would give
    // three.
    EXPECT_EQ(lu.nombreMoniteurs(), 2);
    EXPECT_EQ(lu.renvoieMoniteur(0)->largeur(), 2560);
    EXPECT_EQ(lu.largeurEcranActuel(), 2560);
    EXPECT_EQ(lu.nombreProcesseurs(), 8);
    EXPECT_EQ(lu.disqueSysteme(), QStringLiteral("/systeme/"));
    // The whole record is compared, which covers the fields not checked above. The different
    // system disk has no effect on the bytes because it is not written.
    EXPECT_EQ(ecritEnMemoire(lu), octets);
}

TEST(Hote, EnregistrementsEndommagesRefuses)
{
    const QStringList sain = enregistrements(THote(releve()));
    struct Cas
    {
        const char *nom;
        int indice;
        const char *valeur;
    };
    // Positions follow the record expected above: 28 is the number of monitors, and the first
    // monitor fills 29 to 33, with its density at 32. 4294967296 is 2^32, and 1441 is one minute
    // more than a day. The last case removes only the final flag of the second monitor.
    const Cas cas[] = {
        {"largeur négative", 3, "-1"},
        {"version au-delà de 32 bits", 5, "4294967296"},
        {"mémoire illisible", 11, "huit"},
        {"biais au-delà d'un jour", 13, "1441"},
        {"processeurs négatifs", 25, "-2"},
        {"nombre de moniteurs impossible", 28, "1000000"},
        {"nombre de moniteurs négatif", 28, "-1"},
        {"densité négative", 32, "-96"},
        {"dernier moniteur tronqué", static_cast<int>(sain.size()) - 1, nullptr},
    };
    for (const Cas &c : cas) {
        zk::TReleveSysteme autre = releve();
        // The target starts without monitors while the record holds two, so any monitor left
        // behind by a failed read changes the comparison.
        autre.ecrans.moniteurs.clear();
        THote hote(autre);
        const QStringList avant = enregistrements(hote);
        zk::TReadFlowImpl flux(endommage(sain, c.indice, c.valeur), 7);
        EXPECT_THROW(hote.Read(flux), zk::Exception) << c.nom;
        EXPECT_EQ(enregistrements(hote), avant) << c.nom;
    }
}
