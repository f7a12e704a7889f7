// The built-in school calendars and the holiday zones: the zone table, the calendars of
// the four school years, the answers without a calendar, and one sweep that checks every
// built-in calendar for consistency.
#include "src/classes/calculs/AcademieAssistant.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/calculs/GrandesZonesVacancesScolaires.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace thrx;
using enum TTypesJourParticulier;
using Z = TGrandeZoneVacancesScolaires;

namespace {

// Takes day, month and year in the order French dates are written and swaps them for QDate, which
// wants the year first: d(1, 9, 2025) is 1 September 2025. Swapping day and month at a call would
// either give another valid date or, past 12, an invalid QDate.
QDate d(int aJour, int aMois, int aAnnee)
{
    return QDate(aAnnee, aMois, aJour);
}

// Decodes a literal as UTF-8, so accented names such as "Lundi de Pâques" compare equal to the
// calendars' own strings. The source must stay encoded in UTF-8 for this to hold.
QString q(const char *aTexte)
{
    return QString::fromUtf8(aTexte);
}

// Goes through the numeric zone code rather than the title. The caller owns the result, which is
// null when the year has no calendar for that zone.
std::unique_ptr<TCalendrierScolaire> calendrier(int aAnnee, Z aZone)
{
    return TCalendrierScolaireAssistant::renvoieCalendrierScolaireParCode(aAnnee, codeZone(aZone));
}

// The special day of that name (the first one), or nullptr.
const TJourParticulier *jourNomme(const TCalendrierScolaire &aCalendrier, const QString &aNom)
{
    // The scan stops at the first match because a name can occur more than once: "Pont de
    // l'Ascension" covers a Friday and a Saturday. The pointer comes straight from the calendar,
    // so callers keep the calendar alive while they use it.
    for (int i = 0; i < aCalendrier.renvoieNombreJoursParticuliers(); ++i)
        if (aCalendrier.renvoieJour(i)->nom() == aNom)
            return aCalendrier.renvoieJour(i);
    // Null is a useful answer here: the zone B and overseas tests compare against it to prove that
    // a day is absent.
    return nullptr;
}

// Collects the dates of every special day with that name, in the calendar's own order, and gives
// an empty vector when there is none. Comparing the whole vector with an expected one therefore
// also catches a duplicate, a missing day or a changed order.
std::vector<QDate> datesNommees(const TCalendrierScolaire &aCalendrier, const QString &aNom)
{
    std::vector<QDate> dates;
    for (int i = 0; i < aCalendrier.renvoieNombreJoursParticuliers(); ++i)
        if (aCalendrier.renvoieJour(i)->nom() == aNom)
            dates.push_back(aCalendrier.renvoieJour(i)->date());
    return dates;
}

// Keeps the titles in period order, so that comparing two of these lists checks both the titles
// and their sequence.
QStringList intitulesPeriodes(const TCalendrierScolaire &aCalendrier)
{
    QStringList intitules;
    for (int i = 0; i < aCalendrier.renvoieNombrePeriodesVacances(); ++i)
        intitules.append(aCalendrier.renvoiePeriode(i)->intitule());
    return intitules;
}

// The zones that have a built-in calendar for each start year.
bool aUnCalendrier(int aAnnee, int aCode)
{
    // This is the expected availability, written apart from the calendars so that
    // BalayageCoherence can compare the two. Adding a school year or a zone means changing this
    // switch, the total at the end of that sweep and the null checks in SansCalendrier.
    switch (aAnnee) {
    case 2022:
    case 2023:
        return aCode >= 1 && aCode <= 5; // metropolitan zones and Corse
    case 2024:
        return aCode >= 1 && aCode <= 4; // metropolitan zones
    case 2025:
        return aCode >= 1 && aCode <= 17;
    // 2021 and 2026 land here: they are the years just outside the built-in range, and the sweep
    // visits both.
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Zones

TEST(GrandesZonesVacancesScolaires, CodesEtIntitules)
{
    using A = TGrandesZonesVacancesScolairesAssistant;
    const QStringList intitules = A::renvoieIntitules();
    // An ASSERT, because the next lines read fixed positions. The list starts at code 1, so a
    // title's index is its code minus one: index 2 is code 3 and index 13 is code 14.
    ASSERT_EQ(intitules.size(), 17);
    EXPECT_EQ(intitules.front(), "Zone A");
    EXPECT_EQ(intitules[2], "Zone B (Bas-Rhin, Haut-Rhin, Moselle)");
    EXPECT_EQ(intitules[13], q("Polynésie Française (collèges)"));
    EXPECT_EQ(intitules.back(), q("Nouvelle Calédonie"));
    EXPECT_EQ(intitules, TCalendrierScolaireAssistant::renvoieListeGrandesZonesVacancesScolaires());
    for (int code = 1; code <= 17; ++code) {
        // A round trip from code to title and back, which would fail if two codes shared a title
        // or a title had a stray character.
        EXPECT_EQ(A::renvoieCode(A::renvoieIntitule(code)), code);
        // The overload that takes the enum must agree with the one that takes an integer.
        EXPECT_EQ(A::renvoieIntitule(static_cast<Z>(code)), A::renvoieIntitule(code));
    }

    // Abroad has a code but no calendar zone title among the numbered ones.
    const QString etranger = q("Établissement français à l'étranger");
    // Code 18 lies just past the 17 listed titles. It can be looked up from its title and through
    // the enum, but the integer overload below treats 18 as out of range.
    EXPECT_EQ(A::renvoieCode(etranger), 18);
    EXPECT_EQ(A::renvoieIntitule(Z::tgzEtablissementFrancaisEtranger), etranger);
    // The second argument is the fallback returned when a code has no title. The values cover
    // zero, a negative number, the first code past the table and the one after it.
    for (int code : {0, 18, 19, -1})
        EXPECT_EQ(A::renvoieIntitule(code, QStringLiteral("inchangé")), "inchangé") << code;

    // Exact titles only; the académie spellings are not zone titles.
    for (const char *autre : {"zone a", "Zone A ", "Saint-Pierre et Miquelon", "Nouvelle-Calédonie", ""})
        EXPECT_EQ(A::renvoieCode(q(autre)), 0) << autre;
}

// An académie name alone does not settle the zone: the school type splits Polynésie française, and
// the Moselle flag moves Nancy-Metz to the Alsace-Moselle variant of zone B.
TEST(GrandesZonesVacancesScolaires, ZoneDUneAcademie)
{
    struct TCas
    {
        const char *academie;
        TTypesEtablissements type;
        // The flag matters for Nancy-Metz but must change nothing elsewhere: Créteil is tried with
        // true and stays in Zone C, while Strasbourg gets the variant with false.
        bool moselle;
        // An empty title means that no zone is expected, as for an unknown académie or a spelling
        // without its accents.
        const char *zone;
    };
    using enum TTypesEtablissements;
    // Several académies are spelled differently from their zone: "Saint-Pierre et Miquelon" with a
    // hyphen maps to "Saint Pierre et Miquelon" without one. These rows check that the mapping
    // translates the name instead of passing it through.
    const std::vector<TCas> cas = {
        {"Lyon", tteCollege, false, "Zone A"},
        {"Reims", tteCollege, false, "Zone B"},
        {"Nancy-Metz", tteLycee, true, "Zone B (Bas-Rhin, Haut-Rhin, Moselle)"},
        {"Strasbourg", tteCollege, false, "Zone B (Bas-Rhin, Haut-Rhin, Moselle)"},
        {"Créteil", tteCollege, true, "Zone C"},
        {"Corse", tteCollege, false, "Corse"},
        {"La Réunion", tteLycee, false, "La Réunion"},
        {"Saint-Pierre et Miquelon", tteCollege, false, "Saint Pierre et Miquelon"},
        {"Polynésie française", tteCollege, false, "Polynésie Française (collèges)"},
        {"Polynésie française", tteLycee, false, "Polynésie Française (lycées)"},
        {"Nouvelle-Calédonie", tteCollege, false, "Nouvelle Calédonie"},
        {"Saint-Barthélemy", tteCollege, false, "Saint Barthélemy"},
        {"Saint-Martin", tteLycee, false, "Saint Martin"},
        {"Etablissements français à l'étranger", tteLycee, false, "Établissement français à l'étranger"},
        {"Atlantide", tteCollege, false, ""},
        {"Polynesie francaise", tteCollege, false, ""},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(TCalendrierScolaireAssistant::renvoieGrandeZoneVacancesScolaires(q(c.academie), c.type, c.moselle),
                  q(c.zone))
            << c.academie;

    // Every académie of the reference list has a zone title of the table.
    for (const QString &nom : TAcademieAssistant::renvoieNomsAcademies()) {
        const QString zone = TCalendrierScolaireAssistant::renvoieGrandeZoneVacancesScolaires(nom, tteCollege, false);
        // renvoieCode gives 0 for a title it does not know, so at least 1 means the title was
        // recognised. The bound also accepts 18, the code for schools abroad.
        EXPECT_GE(TGrandesZonesVacancesScolairesAssistant::renvoieCode(zone), 1) << nom.toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Calendars

TEST(CalendriersIntegres, ZoneA20252026)
{
    const auto c = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(2025, QStringLiteral("Zone A"));
    // Stops the test here if there is no calendar, since the lines below dereference the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsCompile);
    EXPECT_EQ(c->codeZoneVacancesScolaires(), 1);
    // The first month follows the pupils' return on 1 September, not the earlier administrative
    // return on 25 August.
    EXPECT_EQ(c->premierMois(), 9);
    EXPECT_EQ(c->rentreeVieScolaire()->date(), d(25, 8, 2025));
    EXPECT_EQ(c->rentreeEnseignants()->date(), d(29, 8, 2025));
    EXPECT_EQ(c->rentreeEleves()->date(), d(1, 9, 2025));
    // The last day of class, 4 July 2026, is also the start date of the summer holidays below: the
    // break begins on the Saturday when classes stop.
    EXPECT_EQ(c->dernierJourDeClasse()->date(), d(4, 7, 2026));
    EXPECT_EQ(c->dernierJourAnneeScolaire()->date(), d(31, 8, 2026));
    EXPECT_EQ(c->dernierJourVieScolaire()->date(), d(11, 7, 2026));

    struct TPeriode
    {
        const char *intitule;
        // The end is the day classes resume, so it is not itself a holiday. The autumn break
        // ending on 3 November 2025 has 2 November as its last day off.
        QDate debut, fin;
    };
    const std::vector<TPeriode> periodes = {
        {"Vacances de la Toussaint", d(18, 10, 2025), d(3, 11, 2025)},
        {"Vacances de Noël", d(20, 12, 2025), d(5, 1, 2026)},
        {"Vacances d'hiver", d(7, 2, 2026), d(23, 2, 2026)},
        {"Vacances de printemps", d(4, 4, 2026), d(20, 4, 2026)},
        {"Vacances d'été", d(4, 7, 2026), d(1, 9, 2026)},
    };
    // The sizes must match before the loop, which uses the calendar's index to read the expected
    // table.
    ASSERT_EQ(c->renvoieNombrePeriodesVacances(), static_cast<int>(periodes.size()));
    for (int i = 0; i < c->renvoieNombrePeriodesVacances(); ++i) {
        const TPeriodeVacances *p = c->renvoiePeriode(i);
        EXPECT_EQ(p->intitule(), q(periodes[i].intitule));
        EXPECT_EQ(p->dateDebut(), periodes[i].debut) << periodes[i].intitule;
        EXPECT_EQ(p->dateFin(), periodes[i].fin) << periodes[i].intitule;
    }

    struct TJour
    {
        const char *nom;
        QDate date;
        TTypesJourParticulier type;
    };
    // National holidays in their order, then the bridge on the Friday and Saturday after
    // Ascension Thursday.
    const std::vector<TJour> jours = {
        {"Toussaint", d(1, 11, 2025), ttjFerie},           {"Armistice 1918", d(11, 11, 2025), ttjFerie},
        {"Jour de Noël", d(25, 12, 2025), ttjFerie},       {"Jour de l'An", d(1, 1, 2026), ttjFerie},
        {"Fête du Travail", d(1, 5, 2026), ttjFerie},      {"Victoire 1945", d(8, 5, 2026), ttjFerie},
        {"Fête Nationale", d(14, 7, 2026), ttjFerie},      {"Assomption", d(15, 8, 2026), ttjFerie},
        {"Lundi de Pâques", d(6, 4, 2026), ttjFerie},      {"Jeudi de l'Ascension", d(14, 5, 2026), ttjFerie},
        {"Lundi de Pentecôte", d(25, 5, 2026), ttjFerie},  {"Pont de l'Ascension", d(15, 5, 2026), ttjVaque},
        {"Pont de l'Ascension", d(16, 5, 2026), ttjVaque},
    };
    // The order is part of the check and is not chronological: the eight fixed-date holidays come
    // first, then the three movable ones, then the bridge. Assomption in August 2026 therefore
    // precedes Lundi de Pâques in April 2026.
    ASSERT_EQ(c->renvoieNombreJoursParticuliers(), static_cast<int>(jours.size()));
    for (int i = 0; i < c->renvoieNombreJoursParticuliers(); ++i) {
        const TJourParticulier *j = c->renvoieJour(i);
        EXPECT_EQ(j->nom(), q(jours[i].nom)) << i;
        EXPECT_EQ(j->date(), jours[i].date) << jours[i].nom;
        EXPECT_EQ(j->typeJour(), jours[i].type) << jours[i].nom;
    }

    // What the board sees: Ascension week has no class from Thursday to Saturday, and
    // classes resume on the resume day of the autumn holidays.
    EXPECT_TRUE(c->estUnJourTravaillable(d(13, 5, 2026)));
    for (const QDate &jour : {d(14, 5, 2026), d(15, 5, 2026), d(16, 5, 2026)})
        EXPECT_TRUE(c->estUnJourFerieOuVaque(jour)) << jour.toString().toStdString();
    // These two lines pin the boundary from both sides: 2 November is still a holiday, and 3
    // November, the period's end date, is a working day.
    EXPECT_TRUE(c->estPendantLesVacances(d(2, 11, 2025)));
    EXPECT_TRUE(c->estUnJourTravaillable(d(3, 11, 2025)));
}

TEST(CalendriersIntegres, JoursMobilesEtPontDeChaqueAnnee)
{
    struct TCas
    {
        // The year in which the school year starts. For a September start the movable holidays
        // fall in the next calendar year, so the 2022 row holds dates of 2023.
        int annee;
        // These follow from Easter Sunday by adding 1, 39, 50, 40 and 41 days. For 5 April 2026
        // that gives 6 April, 14 May, 25 May, 15 May and 16 May.
        QDate lundiPaques, ascension, pentecote, pontVendredi, pontSamedi;
    };
    // The bridge of 2025-2026 is the Friday and Saturday after Ascension, like the others.
    const std::vector<TCas> cas = {
        {2022, d(10, 4, 2023), d(18, 5, 2023), d(29, 5, 2023), d(19, 5, 2023), d(20, 5, 2023)},
        {2023, d(1, 4, 2024), d(9, 5, 2024), d(20, 5, 2024), d(10, 5, 2024), d(11, 5, 2024)},
        {2024, d(21, 4, 2025), d(29, 5, 2025), d(9, 6, 2025), d(30, 5, 2025), d(31, 5, 2025)},
        {2025, d(6, 4, 2026), d(14, 5, 2026), d(25, 5, 2026), d(15, 5, 2026), d(16, 5, 2026)},
    };
    for (const TCas &c : cas) {
        for (Z zone : {Z::tgzZoneA, Z::tgzZoneB, Z::tgzZoneC})
            testsupport::essaieLigne(testing::Message() << c.annee << " zone " << codeZone(zone), [&] {
                const auto cal = calendrier(c.annee, zone);
                ASSERT_NE(cal, nullptr);
                EXPECT_EQ(jourNomme(*cal, q("Lundi de Pâques"))->date(), c.lundiPaques);
                EXPECT_EQ(jourNomme(*cal, q("Jeudi de l'Ascension"))->date(), c.ascension);
                EXPECT_EQ(jourNomme(*cal, q("Lundi de Pentecôte"))->date(), c.pentecote);
                // The full list is compared, so a third bridge day, or the Saturday stored before
                // the Friday, would fail.
                EXPECT_EQ(datesNommees(*cal, q("Pont de l'Ascension")),
                          (std::vector<QDate>{c.pontVendredi, c.pontSamedi}));
            });
    }
    // A year from February to December takes the movable holidays of its own year.
    const auto wallis = calendrier(2025, Z::tgzWallisEtFutuna);
    ASSERT_NE(wallis, nullptr);
    // Wallis starts in February 2025, so the Easter of 2025 falls inside its year. The
    // metropolitan calendars with the same start year use 6 April 2026 instead.
    EXPECT_EQ(jourNomme(*wallis, q("Lundi de Pâques"))->date(), d(21, 4, 2025));
    EXPECT_EQ(jourNomme(*wallis, q("Jeudi de l'Ascension"))->date(), d(29, 5, 2025));
    EXPECT_EQ(jourNomme(*wallis, q("Lundi de Pentecôte"))->date(), d(9, 6, 2025));

    // The computus itself, on years with known Easter Sundays, both extremes included.
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(2000), d(23, 4, 2000));
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(2008), d(23, 3, 2008));
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(2019), d(21, 4, 2019));
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(2038), d(25, 4, 2038));
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(2285), d(22, 3, 2285));
    // The year 1500 comes before the Gregorian calendar of 1582, so the answer is an invalid date
    // rather than an extrapolated one.
    EXPECT_FALSE(TCalendrierScolaireAssistant::renvoieDimanchePaques(1500).isValid());
}

// The computus on a table of years whose Easter Sunday is known, the earliest and latest days
// included; then swept over the Gregorian years for what always holds: a Sunday from 22 March to
// 25 April, both reached.
TEST(JoursFeriesNationaux, DimancheDePaques)
{
    const struct
    {
        int annee;
        QDate paques;
    } cas[] = {
        {1583, d(10, 4, 1583)}, {1818, d(22, 3, 1818)}, {1943, d(25, 4, 1943)}, {1961, d(2, 4, 1961)},
        {2011, d(24, 4, 2011)}, {2024, d(31, 3, 2024)}, {2025, d(20, 4, 2025)}, {2026, d(5, 4, 2026)},
        {2027, d(28, 3, 2027)}, {2028, d(16, 4, 2028)}, {2100, d(28, 3, 2100)}, {2285, d(22, 3, 2285)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TCalendrierScolaireAssistant::renvoieDimanchePaques(c.annee), c.paques) << c.annee;
    // These record whether each end of the range is ever reached. The bounds alone would also
    // accept a calculation whose results stayed in too narrow a span.
    bool auPlusTot = false;
    bool auPlusTard = false;
    for (int annee = TCalendrierScolaireAssistant::PREMIERE_ANNEE_GREGORIENNE; annee <= 4099; ++annee) {
        const QDate paques = TCalendrierScolaireAssistant::renvoieDimanchePaques(annee);
        // ASSERT is used inside the loop so that a broken calculation stops at the first bad year
        // instead of reporting thousands of them.
        ASSERT_TRUE(paques.isValid()) << annee;
        ASSERT_EQ(paques.dayOfWeek(), Qt::Sunday) << annee;
        ASSERT_GE(paques, d(22, 3, annee)) << annee;
        ASSERT_LE(paques, d(25, 4, annee)) << annee;
        auPlusTot = auPlusTot || paques == d(22, 3, annee);
        auPlusTard = auPlusTard || paques == d(25, 4, annee);
    }
    EXPECT_TRUE(auPlusTot && auPlusTard);
}

// France's eleven public holidays of a calendar year, in date order, with the calendars' names;
// for every year, the eight of fixed date on their days and the three after Easter on a Monday,
// a Thursday and a Monday.
TEST(JoursFeriesNationaux, OnzeParAnnee)
{
    // The third member is true for the eight holidays of fixed date and false for the three that
    // depend on Easter. Date order mixes the two kinds: in 2027 Ascension on 6 May comes before
    // Victoire 1945 on 8 May.
    const std::vector<TJourFerieNational> attendus = {
        {q("Jour de l'An"), d(1, 1, 2027), true},    {q("Lundi de Pâques"), d(29, 3, 2027), false},
        {q("Fête du Travail"), d(1, 5, 2027), true}, {q("Jeudi de l'Ascension"), d(6, 5, 2027), false},
        {q("Victoire 1945"), d(8, 5, 2027), true},   {q("Lundi de Pentecôte"), d(17, 5, 2027), false},
        {q("Fête Nationale"), d(14, 7, 2027), true}, {q("Assomption"), d(15, 8, 2027), true},
        {q("Toussaint"), d(1, 11, 2027), true},      {q("Armistice 1918"), d(11, 11, 2027), true},
        {q("Jour de Noël"), d(25, 12, 2027), true},
    };
    EXPECT_EQ(TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(2027), attendus);
    // A year for which Easter has no valid date yields an empty list, not just the eight fixed
    // holidays.
    EXPECT_TRUE(TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(1500).empty());
    for (int annee = 1900; annee <= 2200; ++annee) {
        const std::vector<TJourFerieNational> jours = TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(annee);
        ASSERT_EQ(jours.size(), 11u) << annee;
        const QDate paques = TCalendrierScolaireAssistant::renvoieDimanchePaques(annee);
        // Indexing by name allows the lookups below and also exposes duplicates: two holidays with
        // the same name would leave fewer than eleven entries.
        std::map<QString, QDate> parNom;
        for (size_t i = 0; i < jours.size(); ++i) {
            ASSERT_EQ(jours[i].FDate.year(), annee) << annee;
            // Equal neighbours must be allowed, because two holidays can share a date. In 2008
            // Easter is 23 March, so Ascension, 39 days later, falls on 1 May together with Fête
            // du Travail.
            if (i > 0)
                ASSERT_LE(jours[i - 1].FDate, jours[i].FDate) << annee;
            parNom[jours[i].FNom] = jours[i].FDate;
        }
        ASSERT_EQ(parNom.size(), 11u) << annee;
        EXPECT_EQ(parNom[q("Lundi de Pâques")], paques.addDays(1)) << annee;
        // 39 days are five weeks and four days, so a Sunday leads to a Thursday. In the same way
        // 50 days, seven weeks and one day, lead to the Monday of Pentecost.
        EXPECT_EQ(parNom[q("Jeudi de l'Ascension")].dayOfWeek(), Qt::Thursday) << annee;
        EXPECT_EQ(parNom[q("Jeudi de l'Ascension")], paques.addDays(39)) << annee;
        EXPECT_EQ(parNom[q("Lundi de Pentecôte")], paques.addDays(50)) << annee;
        EXPECT_EQ(parNom[q("Fête Nationale")], d(14, 7, annee)) << annee;
        EXPECT_EQ(parNom[q("Armistice 1918")], d(11, 11, annee)) << annee;
    }
}

// Checks that the Alsace-Moselle variant is zone B with two more holidays, and that an académie
// name reaches the right one of the two calendars.
TEST(CalendriersIntegres, VariantesZoneB)
{
    using enum TTypesEtablissements;
    for (int annee = 2022; annee <= 2025; ++annee)
        testsupport::essaieLigne(annee, [&] {
            const auto b = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(annee, QStringLiteral("Zone B"));
            const auto am = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(
                annee, QStringLiteral("Zone B (Bas-Rhin, Haut-Rhin, Moselle)"));
            ASSERT_NE(b, nullptr);
            ASSERT_NE(am, nullptr);
            EXPECT_EQ(b->codeZoneVacancesScolaires(), 2);
            EXPECT_EQ(am->codeZoneVacancesScolaires(), 3);
            // The plain zone must lack both local holidays; without this, the later count of two
            // extra days could pass with the wrong days.
            EXPECT_EQ(jourNomme(*b, q("Saint-Étienne")), nullptr);
            EXPECT_EQ(jourNomme(*b, q("Vendredi Saint")), nullptr);
            // Same periods; the two local holidays come right after the national ones.
            EXPECT_EQ(intitulesPeriodes(*am), intitulesPeriodes(*b));
            ASSERT_EQ(am->renvoieNombreJoursParticuliers(), b->renvoieNombreJoursParticuliers() + 2);
            // Indices 0 to 10 hold the eleven national holidays, so the local ones sit at 11 and
            // 12, ahead of the bridge. Inserting a day earlier in the calendar would shift these
            // positions.
            EXPECT_EQ(am->renvoieJour(11)->nom(), q("Saint-Étienne"));
            EXPECT_EQ(am->renvoieJour(11)->date(), d(26, 12, annee));
            EXPECT_EQ(am->renvoieJour(12)->nom(), q("Vendredi Saint"));
            // Good Friday is three days before Easter Monday: for 2025-2026, 6 April 2026 gives 3
            // April 2026.
            EXPECT_EQ(am->renvoieJour(12)->date(), jourNomme(*am, q("Lundi de Pâques"))->date().addDays(-3));

            // By académie: Strasbourg takes the Alsace-Moselle calendar, Reims the plain one.
            const auto strasbourg =
                TCalendrierScolaireAssistant::renvoieCalendrierScolaire(annee, QStringLiteral("Strasbourg"), tteLycee);
            const auto reims =
                TCalendrierScolaireAssistant::renvoieCalendrierScolaire(annee, QStringLiteral("Reims"), tteCollege);
            ASSERT_NE(strasbourg, nullptr);
            ASSERT_NE(reims, nullptr);
            EXPECT_EQ(strasbourg->codeZoneVacancesScolaires(), 3);
            EXPECT_EQ(reims->codeZoneVacancesScolaires(), 2);
        });
    const auto b2025 = calendrier(2025, Z::tgzZoneB);
    // Zone B starts its winter break on 14 February, a week after Zone A's 7 February, and returns
    // from spring on 27 April, a week after 20 April. These dates would reveal a calendar copied
    // from Zone A.
    EXPECT_EQ(b2025->renvoiePeriode(2)->dateDebut(), d(14, 2, 2026));
    EXPECT_EQ(b2025->renvoiePeriode(3)->dateFin(), d(27, 4, 2026));
}

TEST(CalendriersIntegres, OutreMer20252026)
{
    struct TCas
    {
        Z zone;
        int premierMois;
        // Assomption depends on when the year starts. La Réunion starts on 12 August 2025 and so
        // takes 15 August 2025, while Mayotte starts on 18 August 2025, after that date, and takes
        // 15 August 2026.
        QDate rentreeVieScolaire, dernierJourAnneeScolaire, assomption;
        int periodes;
    };
    const std::vector<TCas> cas = {
        {Z::tgzCorse, 9, d(26, 8, 2025), d(1, 9, 2026), d(15, 8, 2026), 5},
        {Z::tgzGuadeloupe, 9, d(25, 8, 2025), d(31, 8, 2026), d(15, 8, 2026), 5},
        {Z::tgzLaReunion, 8, d(12, 8, 2025), d(18, 8, 2026), d(15, 8, 2025), 5},
        {Z::tgzMayotte, 8, d(18, 8, 2025), d(24, 8, 2026), d(15, 8, 2026), 5},
        {Z::tgzSaintBarthelemy, 9, d(25, 8, 2025), d(31, 8, 2026), d(15, 8, 2026), 6},
        {Z::tgzPolynesieFrancaiseColleges, 8, d(5, 8, 2025), d(11, 8, 2026), d(15, 8, 2025), 7},
        {Z::tgzPolynesieFrancaiseLycees, 8, d(5, 8, 2025), d(11, 8, 2026), d(15, 8, 2025), 6},
        {Z::tgzWallisEtFutuna, 2, d(10, 2, 2025), d(16, 2, 2026), d(15, 8, 2025), 5},
        {Z::tgzNouvelleCaledonie, 2, d(10, 2, 2025), d(16, 2, 2026), d(15, 8, 2025), 5},
    };
    for (const TCas &c : cas)
        testsupport::essaieLigne(codeZone(c.zone), [&] {
            const auto cal = calendrier(2025, c.zone);
            ASSERT_NE(cal, nullptr);
            EXPECT_EQ(cal->premierMois(), c.premierMois);
            EXPECT_EQ(cal->rentreeVieScolaire()->date(), c.rentreeVieScolaire);
            EXPECT_EQ(cal->dernierJourAnneeScolaire()->date(), c.dernierJourAnneeScolaire);
            // Expects exactly one date. La Réunion's year runs to 18 August 2026 and so contains
            // two 15 Augusts, but the calendar lists just the first.
            EXPECT_EQ(datesNommees(*cal, q("Assomption")), std::vector<QDate>{c.assomption});
            EXPECT_EQ(cal->renvoieNombrePeriodesVacances(), c.periodes);
        });

    const auto colleges = calendrier(2025, Z::tgzPolynesieFrancaiseColleges);
    const auto lycees = calendrier(2025, Z::tgzPolynesieFrancaiseLycees);
    // The extra May break explains why the collèges have seven periods and the lycées six,
    // although both share the same start and end dates.
    EXPECT_TRUE(intitulesPeriodes(*colleges).contains("Vacances de Mai"));
    EXPECT_FALSE(intitulesPeriodes(*lycees).contains("Vacances de Mai"));
    EXPECT_EQ(lycees->codeZoneVacancesScolaires(), 15);

    const auto wallis = calendrier(2025, Z::tgzWallisEtFutuna);
    // A year that starts in February 2025 takes 1 May from its start year and 1 January from the
    // next, whereas a September start takes both from the next year.
    EXPECT_EQ(jourNomme(*wallis, q("Fête du Travail"))->date(), d(1, 5, 2025));
    EXPECT_EQ(jourNomme(*wallis, q("Jour de l'An"))->date(), d(1, 1, 2026));
    EXPECT_EQ(jourNomme(*wallis, q("Pont de l'Ascension")), nullptr);

    const auto corse = calendrier(2025, Z::tgzCorse);
    EXPECT_EQ(intitulesPeriodes(*corse).back(), q("Vacances d'été"));
    // Looks the day up by date, since Corse has days of its own besides the national holidays. The
    // one of 8 December has a different type, ttjBanalise, from the vaqué bridge days.
    EXPECT_EQ(corse->renvoieJourParticulierParDate(d(8, 9, 2025))->nom(), q("Jour vaqué"));
    EXPECT_EQ(corse->renvoieJourParticulierParDate(d(8, 12, 2025))->typeJour(), ttjBanalise);

    const auto guadeloupe = calendrier(2025, Z::tgzGuadeloupe);
    const TJourParticulier *schoelcher = jourNomme(*guadeloupe, q("Fête Victor Schoelcher"));
    ASSERT_NE(schoelcher, nullptr);
    EXPECT_EQ(schoelcher->typeJour(), ttjVaque);

    // Saint-Barthélemy and Saint-Martin are served by académie as well as by zone title.
    const auto saintMartin = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(2025, q("Saint-Martin"),
                                                                                     TTypesEtablissements::tteCollege);
    ASSERT_NE(saintMartin, nullptr);
    EXPECT_EQ(saintMartin->codeZoneVacancesScolaires(), 13);
}

TEST(CalendriersIntegres, SansCalendrier)
{
    using enum TTypesEtablissements;
    using TCA = TCalendrierScolaireAssistant;
    // Earlier years have no overseas calendar; 2024-2025 not even Corse.
    for (const char *zone : {"Corse", "Guadeloupe", "La Réunion", "Wallis et Futuna"})
        EXPECT_EQ(TCA::renvoieCalendrierScolaire(2024, q(zone)), nullptr) << zone;
    for (const char *zone : {"Guadeloupe", "Mayotte", "Polynésie Française (lycées)", "Nouvelle Calédonie"})
        for (int annee : {2022, 2023})
            EXPECT_EQ(TCA::renvoieCalendrierScolaire(annee, q(zone)), nullptr) << zone << annee;
    // The counterpart of the null checks: 2024 does have calendars for these four titles, so the
    // nulls above come from the zones and not from the year.
    for (const char *zone : {"Zone A", "Zone B", "Zone B (Bas-Rhin, Haut-Rhin, Moselle)", "Zone C"})
        EXPECT_NE(TCA::renvoieCalendrierScolaire(2024, q(zone)), nullptr) << zone;

    // Unknown years, the abroad title, unknown titles and académies.
    for (int annee : {2021, 2026, 0, -2025})
        EXPECT_EQ(TCA::renvoieCalendrierScolaire(annee, q("Zone A")), nullptr) << annee;
    // This title is known and has code 18, yet it has no calendar, unlike "Zone D" below, which is
    // not a title at all.
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2025, q("Établissement français à l'étranger")), nullptr);
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2025, q("Zone D")), nullptr);
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2025, QString()), nullptr);
    // The overload with a school type takes an académie name. The same refusals are tried through
    // it: an académie without a calendar, an unknown one, and a known one in a year that has none.
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2025, q("Etablissements français à l'étranger"), tteLycee), nullptr);
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2025, q("Atlantide"), tteCollege), nullptr);
    EXPECT_EQ(TCA::renvoieCalendrierScolaire(2026, q("Lyon"), tteCollege), nullptr);
}

// Every year and every code, present or not: the calendars that exist are consistent.
TEST(CalendriersIntegres, BalayageCoherence)
{
    // Days whose name fixes the weekday.
    const std::map<QString, std::set<int>> joursSemaine = {
        {q("Lundi de Pâques"), {Qt::Monday}},
        {q("Jeudi de l'Ascension"), {Qt::Thursday}},
        {q("Lundi de Pentecôte"), {Qt::Monday}},
        {q("Vendredi Saint"), {Qt::Friday}},
        {q("Jeudi de la Mi-carême"), {Qt::Thursday}},
        {q("Lundi Gras"), {Qt::Monday}},
        {q("Mardi Gras"), {Qt::Tuesday}},
        {q("Mercredi des Cendres"), {Qt::Wednesday}},
        {q("Pont de l'Ascension"), {Qt::Friday, Qt::Saturday}},
    };
    // Days whose name fixes the day and month.
    const std::map<QString, std::pair<int, int>> joursFixes = {
        {q("Toussaint"), {1, 11}},      {q("Armistice 1918"), {11, 11}}, {q("Jour de Noël"), {25, 12}},
        {q("Jour de l'An"), {1, 1}},    {q("Fête du Travail"), {1, 5}},  {q("Victoire 1945"), {8, 5}},
        {q("Fête Nationale"), {14, 7}}, {q("Assomption"), {15, 8}},      {q("Saint-Étienne"), {26, 12}},
    };

    // Counts the calendars actually examined, so the sweep cannot pass just because lookups and
    // expectations are both empty.
    int nombre = 0;
    for (int annee = 2021; annee <= 2026; ++annee) {
        // Codes 0, 18 and 19 lie outside the 17 zones and must yield nothing in any year, which
        // tests both edges of the range.
        for (int code = 0; code <= 19; ++code)
            testsupport::essaieLigne(testing::Message() << annee << " code " << code, [&] {
                const auto c = TCalendrierScolaireAssistant::renvoieCalendrierScolaireParCode(annee, code);
                // Checks both directions, a missing calendar and an unexpected one. A failed
                // ASSERT leaves just this lambda, so the remaining years and codes are still
                // tried.
                ASSERT_EQ(c != nullptr, aUnCalendrier(annee, code));
                if (!c)
                    return;
                ++nombre;
                EXPECT_EQ(c->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsCompile);
                EXPECT_EQ(c->codeZoneVacancesScolaires(), code);
                // Through its title, the same calendar.
                const auto parIntitule = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(
                    annee, TGrandesZonesVacancesScolairesAssistant::renvoieIntitule(code));
                ASSERT_NE(parIntitule, nullptr);
                EXPECT_EQ(parIntitule->renvoieNombreJoursParticuliers(), c->renvoieNombreJoursParticuliers());

                // Key days in order, the school year starting in its start year (February for
                // the southern territories, August or September elsewhere).
                const QDate vieScolaire = c->rentreeVieScolaire()->date();
                const QDate eleves = c->rentreeEleves()->date();
                const QDate fin = c->dernierJourAnneeScolaire()->date();
                EXPECT_EQ(vieScolaire.year(), annee);
                EXPECT_LE(vieScolaire, c->rentreeEnseignants()->date());
                EXPECT_LE(c->rentreeEnseignants()->date(), eleves);
                // Strict, unlike its neighbours: pupils must have at least one day between their
                // return and the last day of class, whereas the other key days may coincide.
                EXPECT_LT(eleves, c->dernierJourDeClasse()->date());
                EXPECT_LE(c->dernierJourDeClasse()->date(), c->dernierJourVieScolaire()->date());
                EXPECT_LE(c->dernierJourVieScolaire()->date(), fin);
                EXPECT_EQ(c->premierMois(), eleves.month());

                // Periods: locked, in order, without overlap, inside the school year.
                EXPECT_EQ(c->renvoieNombrePeriodesVacancesNonVerrouillees(), 0);
                // Starting from the pupils' return means the first break cannot begin before
                // school does. Afterwards it holds the end of the previous period.
                QDate finPrecedente = eleves;
                for (int i = 0; i < c->renvoieNombrePeriodesVacances(); ++i) {
                    const TPeriodeVacances *p = c->renvoiePeriode(i);
                    SCOPED_TRACE(p->intitule().toStdString());
                    EXPECT_FALSE(p->dateDebutModifiable() || p->dateFinModifiable() || p->supprimable());
                    EXPECT_LT(p->dateDebut(), p->dateFin());
                    // Equality is accepted because the end date is the resume day and lies outside
                    // the period, so two periods that touch do not overlap.
                    EXPECT_LE(finPrecedente, p->dateDebut());
                    // One day is taken off to get the last day of the break. Zone A's summer
                    // period ends on 1 September 2026, which is past the school year, but its last
                    // day off is 31 August, the final day of that year.
                    EXPECT_LE(p->dateFin().addDays(-1), fin);
                    if (code <= 4) { // the metropolitan zones stop classes on a Saturday
                        EXPECT_EQ(p->dateDebut().dayOfWeek(), Qt::Saturday);
                    }
                    finPrecedente = p->dateFin();
                }
                // Summer holidays must follow the last day of class without a gap; for Zone A that
                // is 5 July 2026, the day after 4 July.
                EXPECT_TRUE(c->estPendantLesVacances(c->dernierJourDeClasse()->date().addDays(1)));

                // Special days: not renamable, inside the year, on the right day.
                std::map<QString, int> occurrences;
                for (int i = 0; i < c->renvoieNombreJoursParticuliers(); ++i)
                    testsupport::essaieLigne(c->renvoieJour(i)->nom(), [&] {
                        const TJourParticulier *j = c->renvoieJour(i);
                        // Counts by name for the checks after the loop. A name never seen reads as
                        // 0 there, so a missing holiday fails just like a duplicate.
                        ++occurrences[j->nom()];
                        EXPECT_FALSE(j->renommable());
                        ASSERT_TRUE(j->date().isValid());
                        EXPECT_TRUE(c->estUnJourDeCeCalendrier(j->date()));
                        // This holds for each special day, whatever its type, so Corse's
                        // ttjBanalise day must count as a day off as well.
                        EXPECT_TRUE(c->estUnJourFerieOuVaque(j->date()));
                        // Names missing from the tables, such as "Fête Victor Schoelcher", skip
                        // the weekday and fixed-date checks but still go through the ones above.
                        if (const auto s = joursSemaine.find(j->nom()); s != joursSemaine.end()) {
                            EXPECT_TRUE(s->second.contains(j->date().dayOfWeek()));
                        }
                        if (const auto f = joursFixes.find(j->nom()); f != joursFixes.end()) {
                            EXPECT_EQ(std::make_pair(j->date().day(), j->date().month()), f->second);
                        }
                    });
                // The eleven national holidays, once each; the bridge follows Ascension.
                for (const auto &[nom, jourMois] : joursFixes) {
                    // Saint-Étienne belongs to the Alsace-Moselle calendars alone, so it is left
                    // out. That leaves eight fixed holidays, and the three movable ones below make
                    // eleven.
                    if (nom != q("Saint-Étienne")) {
                        EXPECT_EQ(occurrences[nom], 1) << nom.toStdString();
                    }
                }
                for (const char *mobile : {"Lundi de Pâques", "Jeudi de l'Ascension", "Lundi de Pentecôte"})
                    EXPECT_EQ(occurrences[q(mobile)], 1) << mobile;
                const std::vector<QDate> pont = datesNommees(*c, q("Pont de l'Ascension"));
                // The bridge is optional, since Wallis has none, but a calendar that has it must
                // list both days in order.
                if (!pont.empty()) {
                    const QDate ascension = jourNomme(*c, q("Jeudi de l'Ascension"))->date();
                    EXPECT_EQ(pont, (std::vector<QDate>{ascension.addDays(1), ascension.addDays(2)}));
                }
            });
    }
    // The calendars for 2022, 2023, 2024 and 2025 in turn, 31 in total. Writing the sum out keeps
    // it independent of aUnCalendrier, so a slip in that function cannot hide a lost calendar.
    EXPECT_EQ(nombre, 5 + 5 + 4 + 17);
}
