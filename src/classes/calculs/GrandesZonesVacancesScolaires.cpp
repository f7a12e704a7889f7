/*
 * Converts between zone codes and their French titles through a single table, where a code is the
 * index plus one. Title lookup scans the table, while code lookup indexes it after a range check.
 * The last entry, for schools abroad, has a title but no calendar, so the lookup by plain number
 * and the title list both stop before it.
 */
#include "src/classes/calculs/GrandesZonesVacancesScolaires.h"

#include "src/classes/readWrite/CalendrierScolaire.h"

#include <array>

namespace thrx {

namespace {

using Z = TGrandeZoneVacancesScolaires;

// Titles in code order: index i holds the title of code i + 1.
constexpr std::array<const char16_t *, TGrandesZonesVacancesScolairesAssistant::NOMBRE_ZONES> INTITULES = {{
    u"Zone A",
    u"Zone B",
    u"Zone B (Bas-Rhin, Haut-Rhin, Moselle)",
    u"Zone C",
    u"Corse",
    u"Guadeloupe",
    u"Martinique",
    u"Guyane",
    u"La Réunion",
    u"Saint Pierre et Miquelon",
    u"Mayotte",
    u"Saint Barthélemy",
    u"Saint Martin",
    u"Polynésie Française (collèges)",
    u"Polynésie Française (lycées)",
    u"Wallis et Futuna",
    u"Nouvelle Calédonie",
    u"Établissement français à l'étranger",
}};

// These checks pin only the end codes, not the order of the titles between them.
static_assert(codeZone(Z::tgzEtablissementFrancaisEtranger) == TGrandesZonesVacancesScolairesAssistant::NOMBRE_ZONES);
static_assert(codeZone(Z::tgzNouvelleCaledonie) ==
              TGrandesZonesVacancesScolairesAssistant::NOMBRE_ZONES_AVEC_CALENDRIER);
// A calendar accepts exactly the codes of this table when it is read.
static_assert(TCalendrierScolaire::CODE_ZONE_MINIMUM == codeZone(Z::tgzZoneA));
static_assert(TCalendrierScolaire::CODE_ZONE_MAXIMUM == codeZone(Z::tgzEtablissementFrancaisEtranger));

} // namespace

int TGrandesZonesVacancesScolairesAssistant::renvoieCode(const QString &aIntitule)
{
    // Whole titles are compared, case and accents included: "Zone B" gives 2, never 3, and "zone
    // b" gives 0.
    for (int i = 0; i < NOMBRE_ZONES; ++i)
        if (aIntitule == QStringView(INTITULES[static_cast<std::size_t>(i)]))
            return i + 1;
    return 0;
}

QString TGrandesZonesVacancesScolairesAssistant::renvoieIntitule(int aCode, const QString &aDefaut)
{
    // The code for schools abroad also gets aDefaut here; only the enum overload returns its
    // title.
    if (aCode < 1 || aCode > NOMBRE_ZONES_AVEC_CALENDRIER)
        return aDefaut;
    return QString::fromUtf16(INTITULES[static_cast<std::size_t>(aCode - 1)]);
}

QString TGrandesZonesVacancesScolairesAssistant::renvoieIntitule(TGrandeZoneVacancesScolaires aZone)
{
    const int code = codeZone(aZone);
    if (code < 1 || code > NOMBRE_ZONES)
        return QString();
    return QString::fromUtf16(INTITULES[static_cast<std::size_t>(code - 1)]);
}

QStringList TGrandesZonesVacancesScolairesAssistant::renvoieIntitules()
{
    QStringList intitules;
    intitules.reserve(NOMBRE_ZONES_AVEC_CALENDRIER);
    // Relies on zones with calendars filling the front of the table without gaps.
    for (int code = 1; code <= NOMBRE_ZONES_AVEC_CALENDRIER; ++code)
        intitules.append(renvoieIntitule(code));
    return intitules;
}

} // namespace thrx
