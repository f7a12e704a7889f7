/*
 * Builds the school calendars carried by the program, finds the holiday zone of an académie and
 * computes public holidays. A request goes from the académie's name to a zone title, then to a
 * zone code, then to the row of that year and code, whose additions construit replays in order on
 * a new calendar. Periods common to a school year are written once in ANNEES and named by a tag in
 * the rows; the others carry their own dates. A year or zone without a row gives nullptr, not an
 * error. Easter Sunday is the base of the movable days, in the calendars and in the yearly list
 * alike.
 */
#include "src/classes/calculs/CalendrierScolaireAssistant.h"

#include "src/classes/calculs/AcademieAssistant.h"
#include "src/classes/calculs/GrandesZonesVacancesScolaires.h"

#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thrx {

namespace {

using Z = TGrandeZoneVacancesScolaires;

// A day as the official calendars give it.
struct TJMA
{
    // Initialisers read day, month, year: {25, 8, 2022} is 25 August 2022. The zero defaults stand
    // for no date and would give an invalid QDate.
    int jour = 0;
    int mois = 0;
    int annee = 0;

    // QDate takes year, month, day, the reverse of the order of the fields.
    QDate date() const { return QDate(annee, mois, jour); }
};

// What a row adds to its calendar, in the row's order.
enum class TAjout {
    // The year's common periods.
    taVacancesToussaint,
    taVacancesNoel,
    taVacancesEte,
    // National public holidays of a year from summer to summer, or of a year from
    // February to December.
    taJoursFeries,
    // Decides which calendar year gives the spring holidays and the Assumption; see
    // ajouteJoursFeries.
    taJoursFeriesAnneeCivile,
    // Friday and Saturday after Ascension Thursday.
    taPontAscension,
    // The row's own periods and days.
    taPeriode,
    taJourFerie,
    taJourVaque,
    // Separate from taJourVaque because the row has no title, and construit then calls the
    // overload of ajouteJourVaque that takes none.
    taJourVaqueSansNom,
    taJourneeBanalisee
};

// One step of a calendar's recipe. The tag decides which other fields are read: the common
// periods, the national holidays and the Ascension bridge use none of them, a period uses both
// dates, a single day uses debut only.
struct TLigneAjout
{
    TAjout ajout;
    // Null for the tags that need no title. The text is not copied, so it must be a literal or
    // another constant that lasts as long as the table.
    const char16_t *intitule = nullptr;
    TJMA debut{};
    // Read for taPeriode only; it stays at zeros for a single day.
    TJMA fin{};
    // Added for this zone code only (0: for every zone of the row).
    int seulementPourCode = 0;
};

// These constants carry a tag and no date: TOUSSAINT in a 2023 row becomes 21 October to 6
// November 2023, taken from ANNEES when the calendar is built.
constexpr TLigneAjout TOUSSAINT{TAjout::taVacancesToussaint};
constexpr TLigneAjout NOEL{TAjout::taVacancesNoel};
constexpr TLigneAjout ETE{TAjout::taVacancesEte};
constexpr TLigneAjout FERIES{TAjout::taJoursFeries};
constexpr TLigneAjout FERIES_ANNEE_CIVILE{TAjout::taJoursFeriesAnneeCivile};
// Its days are counted from Easter of the year after the row's year, so it suits summer-to-summer
// rows only. The two rows with FERIES_ANNEE_CIVILE do not use it.
constexpr TLigneAjout PONT{TAjout::taPontAscension};

// Z{} (code 0) in aSeulement: for every zone of the row.
constexpr TLigneAjout periode(const char16_t *aIntitule, TJMA aDebut, TJMA aFin, Z aSeulement = Z{})
{
    return {TAjout::taPeriode, aIntitule, aDebut, aFin, codeZone(aSeulement)};
}
// The day goes into debut and fin stays empty. aSeulement lets two zones share a row and differ by
// a holiday, as zone B and Alsace-Moselle do.
constexpr TLigneAjout ferie(const char16_t *aIntitule, TJMA aJour, Z aSeulement = Z{})
{
    return {TAjout::taJourFerie, aIntitule, aJour, {}, codeZone(aSeulement)};
}
constexpr TLigneAjout vaque(const char16_t *aIntitule, TJMA aJour)
{
    return {TAjout::taJourVaque, aIntitule, aJour};
}
// The number of arguments chooses between the titled and the untitled day.
constexpr TLigneAjout vaque(TJMA aJour)
{
    return {TAjout::taJourVaqueSansNom, nullptr, aJour};
}
constexpr TLigneAjout banalisee(TJMA aJour)
{
    return {TAjout::taJourneeBanalisee, nullptr, aJour};
}

// The periods that every zone of a school year shares (unless its row gives its own).
struct TAnneeScolaireIntegree
{
    // Key of the school year, its first calendar year: 2025 stands for 2025-2026. The summer of a
    // row therefore falls in anneeDebut + 1.
    int anneeDebut;
    TJMA toussaintDebut, toussaintFin;
    TJMA noelDebut, noelFin;
    TJMA eteDebut, eteFin;
};

constexpr std::array<TAnneeScolaireIntegree, 4> ANNEES = {{
    {2022, {22, 10, 2022}, {7, 11, 2022}, {17, 12, 2022}, {3, 1, 2023}, {8, 7, 2023}, {1, 9, 2023}},
    {2023, {21, 10, 2023}, {6, 11, 2023}, {23, 12, 2023}, {8, 1, 2024}, {6, 7, 2024}, {2, 9, 2024}},
    {2024, {19, 10, 2024}, {4, 11, 2024}, {21, 12, 2024}, {6, 1, 2025}, {5, 7, 2025}, {1, 9, 2025}},
    {2025, {18, 10, 2025}, {3, 11, 2025}, {20, 12, 2025}, {5, 1, 2026}, {4, 7, 2026}, {1, 9, 2026}},
}};
// Compile-time checks that the public bounds match the table. They look at the first and last rows
// only, so rows must stay in order and without gaps when a year is added.
static_assert(ANNEES.front().anneeDebut == TCalendrierScolaireAssistant::PREMIERE_ANNEE_SCOLAIRE);
static_assert(ANNEES.back().anneeDebut == TCalendrierScolaireAssistant::DERNIERE_ANNEE_SCOLAIRE);

// One built-in calendar, shared by the zones of the row when they differ only by the
// additions reserved to one code.
struct TCalendrierIntegre
{
    // Must also be a year of ANNEES, even when the row uses none of the common periods; otherwise
    // the look-up stops before it reaches this table.
    int anneeDebut;
    // Zones served by the row. The calendar built carries the code asked for, not a code common to
    // the row.
    std::vector<Z> zones;
    // Supervision start, teachers' start, pupils' start, last day of classes, last
    // supervision day.
    std::array<TJMA, 5> datesCles;
    // Replayed from first to last, so the order written here is the order in which the calendar
    // receives its periods and days.
    std::vector<TLigneAjout> ajouts;
};

constexpr auto HIVER = u"Vacances d'hiver";
constexpr auto PRINTEMPS = u"Vacances de printemps";
// Same title as the common summer, for rows with dates of their own: Corse leaves on 7 July 2023,
// while ETE starts on 8 July. A row takes one or the other, never both.
constexpr auto ETE_PROPRE = u"Vacances d'été";
constexpr auto CARNAVAL = u"Vacances de Carnaval";
constexpr auto PAQUES = u"Vacances de Pâques";
// Not among the national holidays because its date changes with the territory: 22 May 2026 in
// Martinique, 27 May in Guadeloupe, 20 December 2025 in La Réunion.
constexpr auto ABOLITION = u"Abolition de l'esclavage";
// Its date is typed in each row, not computed. It must be two days before renvoieDimanchePaques of
// that spring: Easter on 5 April 2026 gives 3 April.
constexpr auto VENDREDI_SAINT = u"Vendredi Saint";
constexpr auto SAINT_ETIENNE = u"Saint-Étienne";
constexpr auto MI_CAREME = u"Jeudi de la Mi-carême";
constexpr auto SCHOELCHER = u"Fête Victor Schoelcher";

// Built-in calendars. The overseas calendars exist for 2025-2026 only; the other years
// answer no calendar for them.
const std::vector<TCalendrierIntegre> &calendriersIntegres()
{
    // Built at the first call and kept until the program ends. C++ guarantees that this
    // initialisation happens once even with several threads, and callers share the table by
    // reference. Its vectors allocate memory, hence a static const and not a constexpr table.
    static const std::vector<TCalendrierIntegre> TABLE = {
        // ---- 2022-2023
        {2022,
         {Z::tgzZoneA},
         {{{25, 8, 2022}, {31, 8, 2022}, {1, 9, 2022}, {8, 7, 2023}, {15, 7, 2023}}},
         {TOUSSAINT, NOEL, periode(HIVER, {4, 2, 2023}, {20, 2, 2023}), periode(PRINTEMPS, {8, 4, 2023}, {24, 4, 2023}),
          FERIES, PONT, ETE}},
        {2022,
         {Z::tgzZoneB, Z::tgzZoneBAlsaceMoselle},
         {{{25, 8, 2022}, {31, 8, 2022}, {1, 9, 2022}, {8, 7, 2023}, {15, 7, 2023}}},
         {TOUSSAINT, NOEL, periode(HIVER, {11, 2, 2023}, {27, 2, 2023}),
          periode(PRINTEMPS, {15, 4, 2023}, {2, 5, 2023}), FERIES,
          ferie(SAINT_ETIENNE, {26, 12, 2022}, Z::tgzZoneBAlsaceMoselle),
          ferie(VENDREDI_SAINT, {7, 4, 2023}, Z::tgzZoneBAlsaceMoselle), PONT, ETE}},
        {2022,
         {Z::tgzZoneC},
         {{{25, 8, 2022}, {31, 8, 2022}, {1, 9, 2022}, {8, 7, 2023}, {15, 7, 2023}}},
         {TOUSSAINT, NOEL, periode(HIVER, {18, 2, 2023}, {6, 3, 2023}), periode(PRINTEMPS, {22, 4, 2023}, {9, 5, 2023}),
          FERIES, PONT, ETE}},
        {2022,
         {Z::tgzCorse},
         {{{26, 8, 2022}, {1, 9, 2022}, {2, 9, 2022}, {7, 7, 2023}, {13, 7, 2023}}},
         {TOUSSAINT, NOEL, periode(HIVER, {18, 2, 2023}, {6, 3, 2023}), periode(PRINTEMPS, {15, 4, 2023}, {2, 5, 2023}),
          periode(ETE_PROPRE, {7, 7, 2023}, {1, 9, 2023}), FERIES, vaque({8, 9, 2022}), banalisee({8, 12, 2022}),
          PONT}},

        // ---- 2023-2024
        {2023,
         {Z::tgzZoneA},
         {{{28, 8, 2023}, {1, 9, 2023}, {4, 9, 2023}, {6, 7, 2024}, {13, 7, 2024}}},
         {TOUSSAINT, NOEL, periode(HIVER, {17, 2, 2024}, {4, 3, 2024}),
          periode(PRINTEMPS, {13, 4, 2024}, {29, 4, 2024}), FERIES, PONT, ETE}},
        {2023,
         {Z::tgzZoneB, Z::tgzZoneBAlsaceMoselle},
         {{{28, 8, 2023}, {1, 9, 2023}, {4, 9, 2023}, {6, 7, 2024}, {13, 7, 2024}}},
         {TOUSSAINT, NOEL, periode(HIVER, {24, 2, 2024}, {11, 3, 2024}),
          periode(PRINTEMPS, {20, 4, 2024}, {6, 5, 2024}), FERIES,
          ferie(SAINT_ETIENNE, {26, 12, 2023}, Z::tgzZoneBAlsaceMoselle),
          ferie(VENDREDI_SAINT, {29, 3, 2024}, Z::tgzZoneBAlsaceMoselle), PONT, ETE}},
        {2023,
         {Z::tgzZoneC},
         {{{28, 8, 2023}, {1, 9, 2023}, {4, 9, 2023}, {6, 7, 2024}, {13, 7, 2024}}},
         {TOUSSAINT, NOEL, periode(HIVER, {10, 2, 2024}, {26, 2, 2024}),
          periode(PRINTEMPS, {6, 4, 2024}, {22, 4, 2024}), FERIES, PONT, ETE}},
        {2023,
         {Z::tgzCorse},
         {{{29, 8, 2023}, {4, 9, 2023}, {5, 9, 2023}, {6, 7, 2024}, {13, 7, 2024}}},
         {TOUSSAINT, NOEL, periode(HIVER, {24, 2, 2024}, {11, 3, 2024}),
          periode(PRINTEMPS, {27, 4, 2024}, {13, 5, 2024}), periode(ETE_PROPRE, {6, 7, 2024}, {2, 9, 2024}), FERIES,
          vaque({8, 9, 2023}), banalisee({8, 12, 2023}), PONT}},

        // ---- 2024-2025 (metropolitan zones only)
        {2024,
         {Z::tgzZoneA},
         {{{26, 8, 2024}, {30, 8, 2024}, {2, 9, 2024}, {5, 7, 2025}, {12, 7, 2025}}},
         {TOUSSAINT, NOEL, periode(HIVER, {22, 2, 2025}, {10, 3, 2025}),
          periode(PRINTEMPS, {19, 4, 2025}, {5, 5, 2025}), FERIES, PONT, ETE}},
        {2024,
         {Z::tgzZoneB, Z::tgzZoneBAlsaceMoselle},
         {{{26, 8, 2024}, {30, 8, 2024}, {2, 9, 2024}, {5, 7, 2025}, {12, 7, 2025}}},
         {TOUSSAINT, NOEL, periode(HIVER, {8, 2, 2025}, {24, 2, 2025}), periode(PRINTEMPS, {5, 4, 2025}, {22, 4, 2025}),
          FERIES, ferie(SAINT_ETIENNE, {26, 12, 2024}, Z::tgzZoneBAlsaceMoselle),
          ferie(VENDREDI_SAINT, {18, 4, 2025}, Z::tgzZoneBAlsaceMoselle), PONT, ETE}},
        {2024,
         {Z::tgzZoneC},
         {{{26, 8, 2024}, {30, 8, 2024}, {2, 9, 2024}, {5, 7, 2025}, {12, 7, 2025}}},
         {TOUSSAINT, NOEL, periode(HIVER, {15, 2, 2025}, {3, 3, 2025}),
          periode(PRINTEMPS, {12, 4, 2025}, {28, 4, 2025}), FERIES, PONT, ETE}},

        // ---- 2025-2026
        {2025,
         {Z::tgzZoneA},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(HIVER, {7, 2, 2026}, {23, 2, 2026}), periode(PRINTEMPS, {4, 4, 2026}, {20, 4, 2026}),
          FERIES, PONT, ETE}},
        {2025,
         {Z::tgzZoneB, Z::tgzZoneBAlsaceMoselle},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(HIVER, {14, 2, 2026}, {2, 3, 2026}),
          periode(PRINTEMPS, {11, 4, 2026}, {27, 4, 2026}), FERIES,
          ferie(SAINT_ETIENNE, {26, 12, 2025}, Z::tgzZoneBAlsaceMoselle),
          ferie(VENDREDI_SAINT, {3, 4, 2026}, Z::tgzZoneBAlsaceMoselle), PONT, ETE}},
        {2025,
         {Z::tgzZoneC},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(HIVER, {21, 2, 2026}, {9, 3, 2026}), periode(PRINTEMPS, {18, 4, 2026}, {4, 5, 2026}),
          FERIES, PONT, ETE}},
        {2025,
         {Z::tgzCorse},
         {{{26, 8, 2025}, {1, 9, 2025}, {2, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(HIVER, {14, 2, 2026}, {2, 3, 2026}),
          periode(PRINTEMPS, {11, 4, 2026}, {27, 4, 2026}), periode(ETE_PROPRE, {4, 7, 2026}, {1, 9, 2026}), FERIES,
          vaque({8, 9, 2025}), banalisee({8, 12, 2025}), PONT}},
        {2025,
         {Z::tgzGuadeloupe},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(CARNAVAL, {7, 2, 2026}, {23, 2, 2026}), periode(PAQUES, {2, 4, 2026}, {20, 4, 2026}),
          PONT, ETE, FERIES, ferie(MI_CAREME, {12, 3, 2026}), ferie(VENDREDI_SAINT, {3, 4, 2026}),
          ferie(ABOLITION, {27, 5, 2026}), vaque(SCHOELCHER, {21, 7, 2026})}},
        {2025,
         {Z::tgzMartinique},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(CARNAVAL, {7, 2, 2026}, {23, 2, 2026}),
          periode(PAQUES, {28, 3, 2026}, {13, 4, 2026}), ETE, FERIES, ferie(VENDREDI_SAINT, {3, 4, 2026}),
          ferie(ABOLITION, {22, 5, 2026}), vaque(SCHOELCHER, {21, 7, 2026}), PONT}},
        {2025,
         {Z::tgzGuyane},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(CARNAVAL, {7, 2, 2026}, {23, 2, 2026}), periode(PAQUES, {1, 4, 2026}, {16, 4, 2026}),
          ETE, FERIES, ferie(ABOLITION, {10, 6, 2026}), ferie(u"Lundi Gras", {16, 2, 2026}),
          ferie(u"Mardi Gras", {17, 2, 2026}), ferie(u"Mercredi des Cendres", {18, 2, 2026}), PONT}},
        {2025,
         {Z::tgzLaReunion},
         {{{12, 8, 2025}, {18, 8, 2025}, {19, 8, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {periode(u"Vacances après 1ère période", {11, 10, 2025}, {27, 10, 2025}),
          periode(u"Vacances d'été austral", {19, 12, 2025}, {21, 1, 2026}),
          periode(u"Vacances après 3e période", {28, 2, 2026}, {16, 3, 2026}),
          periode(u"Vacances après 4e période", {2, 5, 2026}, {18, 5, 2026}),
          periode(u"Vacances d'hiver austral", {4, 7, 2026}, {17, 8, 2026}), FERIES, ferie(ABOLITION, {20, 12, 2025})}},
        {2025,
         {Z::tgzSaintPierreEtMiquelon},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {periode(u"Vacances de la Toussaint", {22, 10, 2025}, {3, 11, 2025}), NOEL,
          periode(HIVER, {14, 2, 2026}, {2, 3, 2026}), periode(PRINTEMPS, {11, 4, 2026}, {27, 4, 2026}), ETE, FERIES,
          PONT}},
        {2025,
         {Z::tgzMayotte},
         {{{18, 8, 2025}, {22, 8, 2025}, {25, 8, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {periode(u"Vacances de la Toussaint", {11, 10, 2025}, {27, 10, 2025}),
          periode(u"Vacances de Noël", {13, 12, 2025}, {12, 1, 2026}),
          periode(u"Vacances de Février", {28, 2, 2026}, {9, 3, 2026}), periode(PAQUES, {30, 4, 2026}, {18, 5, 2026}),
          periode(ETE_PROPRE, {4, 7, 2026}, {24, 8, 2026}), FERIES, ferie(ABOLITION, {27, 4, 2026}), PONT}},
        {2025,
         {Z::tgzSaintBarthelemy},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(CARNAVAL, {7, 2, 2026}, {23, 2, 2026}), periode(PAQUES, {2, 4, 2026}, {20, 4, 2026}),
          periode(u"Semaine en mai", {14, 5, 2026}, {28, 5, 2026}), ETE, FERIES, PONT, ferie(ABOLITION, {9, 10, 2025}),
          ferie(MI_CAREME, {12, 3, 2026})}},
        {2025,
         {Z::tgzSaintMartin},
         {{{25, 8, 2025}, {29, 8, 2025}, {1, 9, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {TOUSSAINT, NOEL, periode(CARNAVAL, {7, 2, 2026}, {23, 2, 2026}), periode(PAQUES, {2, 4, 2026}, {20, 4, 2026}),
          periode(u"Semaine en mai", {27, 5, 2026}, {1, 6, 2026}), ETE, FERIES, PONT, ferie(ABOLITION, {28, 5, 2026}),
          ferie(MI_CAREME, {12, 3, 2026}), vaque(SCHOELCHER, {21, 7, 2026})}},
        {2025,
         {Z::tgzPolynesieFrancaiseColleges, Z::tgzPolynesieFrancaiseLycees},
         {{{5, 8, 2025}, {11, 8, 2025}, {12, 8, 2025}, {4, 7, 2026}, {11, 7, 2026}}},
         {periode(u"Vacances de Septembre", {13, 9, 2025}, {22, 9, 2025}),
          periode(u"Vacances de la Toussaint", {25, 10, 2025}, {10, 11, 2025}),
          periode(u"Vacances de Noël", {13, 12, 2025}, {12, 1, 2026}),
          periode(u"Vacances de Février", {14, 2, 2026}, {23, 2, 2026}), periode(PAQUES, {28, 3, 2026}, {13, 4, 2026}),
          periode(u"Vacances de Mai", {23, 5, 2026}, {1, 6, 2026}, Z::tgzPolynesieFrancaiseColleges),
          periode(u"Grandes Vacances", {4, 7, 2026}, {11, 8, 2026}), FERIES, ferie(VENDREDI_SAINT, {3, 4, 2026})}},
        {2025,
         {Z::tgzWallisEtFutuna},
         {{{10, 2, 2025}, {14, 2, 2025}, {17, 2, 2025}, {20, 12, 2025}, {27, 12, 2025}}},
         {periode(u"Vacances 1ère période", {5, 4, 2025}, {20, 4, 2025}),
          periode(u"Vacances 2ème période", {7, 6, 2025}, {22, 6, 2025}),
          periode(u"Vacances 3ème période", {9, 8, 2025}, {24, 8, 2025}),
          periode(u"Vacances 4ème période", {11, 10, 2025}, {26, 10, 2025}),
          periode(ETE_PROPRE, {20, 12, 2025}, {16, 2, 2026}), FERIES_ANNEE_CIVILE,
          ferie(u"Saint Pierre Chanel", {28, 4, 2025}), ferie(u"Fête du Territoire", {29, 7, 2025})}},
        {2025,
         {Z::tgzNouvelleCaledonie},
         {{{10, 2, 2025}, {14, 2, 2025}, {17, 2, 2025}, {20, 12, 2025}, {27, 12, 2025}}},
         {periode(u"Vacances 1ère période", {5, 4, 2025}, {20, 4, 2025}),
          periode(u"Vacances 2ème période", {7, 6, 2025}, {22, 6, 2025}),
          periode(u"Vacances 3ème période", {9, 8, 2025}, {24, 8, 2025}),
          periode(u"Vacances 4ème période", {11, 10, 2025}, {26, 10, 2025}),
          periode(ETE_PROPRE, {20, 12, 2025}, {16, 2, 2026}), FERIES_ANNEE_CIVILE,
          ferie(u"Fête de la citoyenneté", {24, 9, 2025})}},
    };
    return TABLE;
}

QString texte(const char16_t *aTexte)
{
    return QString::fromUtf16(aTexte);
}

// Built-in periods are locked and built-in days cannot be renamed.
constexpr bool MODIFIABLE = false;

// The one way by which built-in periods enter a calendar, common or own, so that none escapes the
// three locks on start, end and deletion.
void ajoutePeriode(TCalendrierScolaire &aCalendrier, const QString &aIntitule, const QDate &aDebut, const QDate &aFin)
{
    aCalendrier.ajouteVacancesScolaires(aIntitule, aDebut.day(), aDebut.month(), aDebut.year(), aFin.day(),
                                        aFin.month(), aFin.year(), TDateDebutModifiable::non, TDateFinModifiable::non,
                                        TSupprimable::non);
}

// Single entry for national and local holidays; it applies the ban on renaming to both.
void ajouteJourFerie(TCalendrierScolaire &aCalendrier, const char16_t *aIntitule, const QDate &aDate)
{
    aCalendrier.ajouteJourFerie(texte(aIntitule), aDate, MODIFIABLE);
}

// Ascension is the fortieth day when Easter counts as the first, hence 39 days after it: 5 April
// 2026 gives Thursday 14 May 2026.
QDate jeudiAscension(int aAnnee)
{
    return TCalendrierScolaireAssistant::renvoieDimanchePaques(aAnnee).addDays(39);
}

// National public holidays of the school year starting in aAnnee. A year from summer to
// summer takes the spring holidays of the next calendar year; a year from February to
// December (aAnneeCivile) takes them from its own.
void ajouteJoursFeries(TCalendrierScolaire &aCalendrier, int aAnnee, bool aAnneeCivile)
{
    // The autumn holidays and Christmas belong to aAnnee in both kinds of year.
    ajouteJourFerie(aCalendrier, u"Toussaint", QDate(aAnnee, 11, 1));
    ajouteJourFerie(aCalendrier, u"Armistice 1918", QDate(aAnnee, 11, 11));
    ajouteJourFerie(aCalendrier, u"Jour de Noël", QDate(aAnnee, 12, 25));
    // The next calendar year in both cases: even a year from February to December ends with a
    // summer holiday that runs past 1 January (20 December 2025 to 16 February 2026).
    ajouteJourFerie(aCalendrier, u"Jour de l'An", QDate(aAnnee + 1, 1, 1));
    // For aAnnee 2025, spring is that of 2026 in a summer-to-summer year and that of 2025 in a
    // February-to-December one.
    const int anneePrintemps = aAnneeCivile ? aAnnee : aAnnee + 1;
    ajouteJourFerie(aCalendrier, u"Fête du Travail", QDate(anneePrintemps, 5, 1));
    ajouteJourFerie(aCalendrier, u"Victoire 1945", QDate(anneePrintemps, 5, 8));
    ajouteJourFerie(aCalendrier, u"Fête Nationale", QDate(anneePrintemps, 7, 14));
    // A year whose supervision starts by mid-August holds the Assumption of its first
    // summer, the others that of the next one.
    QDate assomption(aAnnee, 8, 15);
    // The calendar must already hold its key dates, since they decide here. For 2025, La Réunion
    // starts on 12 August and keeps 15 August 2025; zone A starts on 25 August and takes 15 August
    // 2026. A February-to-December year keeps its own.
    if (!aAnneeCivile && !aCalendrier.estUnJourDeCeCalendrier(assomption))
        assomption = QDate(aAnnee + 1, 8, 15);
    ajouteJourFerie(aCalendrier, u"Assomption", assomption);
    // The three movable days follow the spring year, not aAnnee. With Easter on 5 April 2026 they
    // fall on 6 April, 14 May and 25 May.
    const QDate paques = TCalendrierScolaireAssistant::renvoieDimanchePaques(anneePrintemps);
    ajouteJourFerie(aCalendrier, u"Lundi de Pâques", paques.addDays(1));
    ajouteJourFerie(aCalendrier, u"Jeudi de l'Ascension", paques.addDays(39));
    ajouteJourFerie(aCalendrier, u"Lundi de Pentecôte", paques.addDays(50));
}

// Turns a row into a new calendar owned by the caller. aAnnee must be the entry of the same year
// as aLigne, and aCode one of the row's zones; the caller's search ensures both.
std::unique_ptr<TCalendrierScolaire> construit(const TCalendrierIntegre &aLigne, const TAnneeScolaireIntegree &aAnnee,
                                               int aCode)
{
    const auto &cles = aLigne.datesCles;
    // The five key dates are matched by position, so datesCles must keep its order. They are set
    // before any addition because ajouteJoursFeries asks the calendar whether it holds 15 August.
    auto calendrier =
        std::make_unique<TCalendrierScolaire>(TTypesCalendrierScolaire::tcsCompile, aCode,
                                              TDatesClesCalendrierScolaire{.rentreeVieScolaire = cles[0].date(),
                                                                           .rentreeEnseignants = cles[1].date(),
                                                                           .rentreeEleves = cles[2].date(),
                                                                           .dernierJourDeClasse = cles[3].date(),
                                                                           .dernierJourVieScolaire = cles[4].date()});
    TCalendrierScolaire &c = *calendrier;
    const int y = aAnnee.anneeDebut;
    for (const TLigneAjout &a : aLigne.ajouts) {
        // Leaves out what is reserved to another zone of the row: the code of the Polynesian
        // lycées skips "Vacances de Mai", which the collèges receive.
        if (a.seulementPourCode != 0 && a.seulementPourCode != aCode)
            continue;
        switch (a.ajout) {
        case TAjout::taVacancesToussaint:
            // The dates come from the year's entry, not from the addition, whose own dates are
            // empty for this tag.
            ajoutePeriode(c, QStringLiteral("Vacances de la Toussaint"), aAnnee.toussaintDebut.date(),
                          aAnnee.toussaintFin.date());
            break;
        case TAjout::taVacancesNoel:
            ajoutePeriode(c, QStringLiteral("Vacances de Noël"), aAnnee.noelDebut.date(), aAnnee.noelFin.date());
            break;
        case TAjout::taVacancesEte:
            ajoutePeriode(c, QStringLiteral("Vacances d'été"), aAnnee.eteDebut.date(), aAnnee.eteFin.date());
            break;
        case TAjout::taJoursFeries:
            ajouteJoursFeries(c, y, false);
            break;
        case TAjout::taJoursFeriesAnneeCivile:
            ajouteJoursFeries(c, y, true);
            break;
        // Uses the spring of y + 1: for 2025, Ascension on 14 May 2026 gives 15 and 16 May. The
        // Thursday itself is added with the national holidays.
        case TAjout::taPontAscension: {
            // The Friday and the Saturday after Ascension Thursday (a public holiday).
            const QDate ascension = jeudiAscension(y + 1);
            for (const QDate &jour : {ascension.addDays(1), ascension.addDays(2)})
                c.ajouteJourVaque(QStringLiteral("Pont de l'Ascension"), jour.day(), jour.month(), jour.year(),
                                  MODIFIABLE);
            break;
        }
        case TAjout::taPeriode:
            ajoutePeriode(c, texte(a.intitule), a.debut.date(), a.fin.date());
            break;
        case TAjout::taJourFerie:
            // A single day is held in debut; fin is not read.
            ajouteJourFerie(c, a.intitule, a.debut.date());
            break;
        case TAjout::taJourVaque:
            // The day is passed as three numbers in the order day, month, year.
            c.ajouteJourVaque(texte(a.intitule), a.debut.jour, a.debut.mois, a.debut.annee, MODIFIABLE);
            break;
        case TAjout::taJourVaqueSansNom:
            c.ajouteJourVaque(a.debut.jour, a.debut.mois, a.debut.annee, MODIFIABLE);
            break;
        case TAjout::taJourneeBanalisee:
            c.ajouteJourneeBanalisee(a.debut.jour, a.debut.mois, a.debut.annee, MODIFIABLE);
            break;
        }
    }
    return calendrier;
}

// Exact comparison, case included and without trimming, so the literals used with it must be spelt
// like the short names of the académie table.
bool estNom(const QString &aNom, const char16_t *aTexte)
{
    return aNom == QStringView(aTexte);
}

QString intitule(Z aZone)
{
    return TGrandesZonesVacancesScolairesAssistant::renvoieIntitule(aZone);
}

} // namespace

// Needs two matches: the year in ANNEES for the common periods, then a row of that year that lists
// the zone. The overseas zones have rows for 2025 only, so they give nullptr for 2022 to 2024, as
// Corse does for 2024.
std::unique_ptr<TCalendrierScolaire> TCalendrierScolaireAssistant::renvoieCalendrierScolaireParCode(int aAnneeScolaire,
                                                                                                    int aCodeZone)
{
    ZK_TRACE_ROUTINE("TCalendrierScolaireAssistant.renvoieCalendrierScolaire");
    const auto annee = std::find_if(ANNEES.begin(), ANNEES.end(), [aAnneeScolaire](const TAnneeScolaireIntegree &a) {
        return a.anneeDebut == aAnneeScolaire;
    });
    if (annee == ANNEES.end())
        return nullptr;
    for (const TCalendrierIntegre &ligne : calendriersIntegres()) {
        if (ligne.anneeDebut != aAnneeScolaire)
            continue;
        // The first row that lists the code wins, so a zone must appear in one row only for a
        // given year.
        for (Z zone : ligne.zones)
            if (codeZone(zone) == aCodeZone)
                return construit(ligne, *annee, aCodeZone);
    }
    return nullptr;
}

std::unique_ptr<TCalendrierScolaire> TCalendrierScolaireAssistant::renvoieCalendrierScolaire(int aAnneeScolaire,
                                                                                             const QString &aGrandeZone)
{
    const int code = TGrandesZonesVacancesScolairesAssistant::renvoieCode(aGrandeZone);
    // Code 0 means no zone. It is also the value that marks an addition as common to a whole row,
    // so it must not go further as a zone.
    if (code == 0)
        return nullptr;
    return renvoieCalendrierScolaireParCode(aAnneeScolaire, code);
}

// Chains the two searches, académie to zone title and title to calendar. aMoselle is passed as
// false, so Nancy-Metz gets the plain zone B calendar, while Strasbourg still gets the
// Alsace-Moselle one by its name.
std::unique_ptr<TCalendrierScolaire>
TCalendrierScolaireAssistant::renvoieCalendrierScolaire(int aAnneeScolaire, const QString &aNomAcademie,
                                                        TTypesEtablissements aTypeEtablissement)
{
    return renvoieCalendrierScolaire(aAnneeScolaire,
                                     renvoieGrandeZoneVacancesScolaires(aNomAcademie, aTypeEtablissement, false));
}

QString TCalendrierScolaireAssistant::renvoieGrandeZoneVacancesScolaires(const QString &aNomAcademie,
                                                                         TTypesEtablissements aTypeEtablissement,
                                                                         bool aMoselle)
{
    // This zone has a title but no row in calendriersIntegres, so asking for its calendar gives
    // nullptr.
    if (estNom(aNomAcademie, u"Etablissements français à l'étranger"))
        return intitule(Z::tgzEtablissementFrancaisEtranger);
    if (TAcademieAssistant::estEnZoneA(aNomAcademie))
        return intitule(Z::tgzZoneA);
    // aMoselle counts for zone B only, whichever its académie; the caller decides when it applies.
    // The Alsace-Moselle zone has the dates of zone B plus 26 December and Good Friday.
    if (TAcademieAssistant::estEnZoneB(aNomAcademie))
        return intitule(aMoselle || estNom(aNomAcademie, u"Strasbourg") ? Z::tgzZoneBAlsaceMoselle : Z::tgzZoneB);
    if (TAcademieAssistant::estEnZoneC(aNomAcademie))
        return intitule(Z::tgzZoneC);
    // Any type other than a lycée gets the collège zone. This double answer is why Polynesia is
    // not in the table below.
    if (estNom(aNomAcademie, u"Polynésie française"))
        return intitule(aTypeEtablissement == TTypesEtablissements::tteLycee ? Z::tgzPolynesieFrancaiseLycees
                                                                             : Z::tgzPolynesieFrancaiseColleges);
    struct TNomZone
    {
        const char16_t *nomAcademie;
        Z zone;
    };
    // Académies outside zones A, B and C whose zone depends on the name alone: Corse and ten of
    // the eleven overseas ones.
    static constexpr std::array<TNomZone, 11> HORS_ZONES = {{
        {u"Corse", Z::tgzCorse},
        {u"Guadeloupe", Z::tgzGuadeloupe},
        {u"Martinique", Z::tgzMartinique},
        {u"Guyane", Z::tgzGuyane},
        {u"La Réunion", Z::tgzLaReunion},
        {u"Saint-Pierre et Miquelon", Z::tgzSaintPierreEtMiquelon},
        {u"Mayotte", Z::tgzMayotte},
        {u"Wallis et Futuna", Z::tgzWallisEtFutuna},
        {u"Nouvelle-Calédonie", Z::tgzNouvelleCaledonie},
        {u"Saint-Barthélemy", Z::tgzSaintBarthelemy},
        {u"Saint-Martin", Z::tgzSaintMartin},
    }};
    for (const TNomZone &n : HORS_ZONES)
        if (estNom(aNomAcademie, n.nomAcademie))
            return intitule(n.zone);
    // An unknown or empty name gives an empty title, not an error.
    return QString();
}

QStringList TCalendrierScolaireAssistant::renvoieListeGrandesZonesVacancesScolaires()
{
    return TGrandesZonesVacancesScolairesAssistant::renvoieIntitules();
}

QDate TCalendrierScolaireAssistant::renvoieDimanchePaques(int aAnnee)
{
    // The formula below holds for the Gregorian calendar only. Callers get an invalid date for
    // earlier years and must expect it.
    if (aAnnee < PREMIERE_ANNEE_GREGORIENNE)
        return QDate();
    // Anonymous Gregorian computus.
    const int a = aAnnee % 19;
    // The divisions are integer ones that drop the remainder. For 2026: a = 12, b = 20, c = 26, d
    // = 5, e = 0, f = 1, g = 6.
    const int b = aAnnee / 100;
    const int c = aAnnee % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    // Days from 21 March to the full moon of Easter, from 0 to 29, before the correction by m. For
    // 2026: 252 % 30 = 12, so 2 April.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // Brings the date to a Sunday. The 32 keeps the left side from going below zero (at worst 32 -
    // 29 - 3 = 0), as % would otherwise give a negative result. For 2026: 30 % 7 = 2.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Normally 0; when it is 1, the date moves back by a week. For 2026: 188 / 451 = 0.
    const int m = (a + 11 * h + 22 * l) / 451;
    // The 114 is 3 * 31 + 21, so an offset of 0 gives the earliest Easter, 22 March. For 2026, 12
    // + 2 + 114 = 128: 128 / 31 = 4 and 128 % 31 + 1 = 5, so 5 April.
    const int mois = (h + l - 7 * m + 114) / 31;
    const int jour = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(aAnnee, mois, jour);
}

// Covers one calendar year, January to December, unlike ajouteJoursFeries, which spreads the same
// eleven holidays over a school year. A holiday added or renamed in one must be changed in the
// other too.
std::vector<TJourFerieNational> TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(int aAnnee)
{
    const QDate paques = renvoieDimanchePaques(aAnnee);
    // Without Easter the whole list is empty, fixed days included.
    if (!paques.isValid())
        return {};
    struct TFixe
    {
        // Month before day, the reverse of TJMA: {5, 8} is 8 May.
        int mois;
        int jour;
        const char16_t *nom;
    };
    static constexpr TFixe FIXES[] = {
        {1, 1, u"Jour de l'An"}, {5, 1, u"Fête du Travail"}, {5, 8, u"Victoire 1945"},    {7, 14, u"Fête Nationale"},
        {8, 15, u"Assomption"},  {11, 1, u"Toussaint"},      {11, 11, u"Armistice 1918"}, {12, 25, u"Jour de Noël"},
    };
    struct TApresPaques
    {
        // Days after Easter Sunday, the same offsets 1, 39 and 50 as in the calendars.
        int jours;
        const char16_t *nom;
    };
    static constexpr TApresPaques MOBILES[] = {
        {1, u"Lundi de Pâques"}, {39, u"Jeudi de l'Ascension"}, {50, u"Lundi de Pentecôte"}};
    std::vector<TJourFerieNational> jours;
    // The last value tells the fixed days (true) from those that move with Easter (false).
    for (const TFixe &f : FIXES)
        jours.push_back({QString::fromUtf16(f.nom), QDate(aAnnee, f.mois, f.jour), true});
    for (const TApresPaques &m : MOBILES)
        jours.push_back({QString::fromUtf16(m.nom), paques.addDays(m.jours), false});
    // A stable sort keeps the fixed day first when two holidays share a date: in 2008, Easter on
    // 23 March puts Ascension on 1 May, after "Fête du Travail". Both entries stay in the list, so
    // a date may appear twice.
    std::stable_sort(jours.begin(), jours.end(),
                     [](const TJourFerieNational &a, const TJourFerieNational &b) { return a.FDate < b.FDate; });
    return jours;
}

} // namespace thrx
