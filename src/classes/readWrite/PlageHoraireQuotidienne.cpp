/*
 * Holds one weekday's opening range as two minute counts from midnight, and turns it into text,
 * day fractions and an answer on which graduation steps suit it. Formatting and conversion are
 * computed from the two counts on each call, so nothing needs refreshing when they change. Read
 * checks the three stored values before it replaces the fields.
 */
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"

#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/modele/LectureValidee.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

TPlageHoraireQuotidienne::TPlageHoraireQuotidienne() : zk::TReadWriteObject(1) {}

// Takes the minutes as given: 8:30 is passed as 510.
TPlageHoraireQuotidienne::TPlageHoraireQuotidienne(zk::TJours aJour, int aHeureDebutEnMinutes, int aHeureFinEnMinutes)
    : TPlageHoraireQuotidienne()
{
    FJour = aJour;
    FHeureDebutEnMinutes = aHeureDebutEnMinutes;
    FHeureFinEnMinutes = aHeureFinEnMinutes;
}

TPlageHoraireQuotidienne::TPlageHoraireQuotidienne(const TPlageHoraireQuotidienne &aPlageHoraireQuotidienne)
    : TPlageHoraireQuotidienne(aPlageHoraireQuotidienne.FJour, aPlageHoraireQuotidienne.FHeureDebutEnMinutes,
                               aPlageHoraireQuotidienne.FHeureFinEnMinutes)
{
}

TPlageHoraireQuotidienne::TPlageHoraireQuotidienne(zk::IReadFlow &aFlux) : TPlageHoraireQuotidienne()
{
    Read(aFlux);
}

void TPlageHoraireQuotidienne::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    ecrireEnumeration(aFlux, FJour);
    aFlux.WriteInteger(FHeureDebutEnMinutes);
    aFlux.WriteInteger(FHeureFinEnMinutes);
}

void TPlageHoraireQuotidienne::Read(zk::IReadFlow &aFlux)
{
    static constexpr const char *METHODE = "TPlageHoraireQuotidienne.Read";
    StartRead(aFlux);
    // The day, start and end must be read in the order Write stores them, and they stay in locals
    // until all three are accepted.
    const zk::TJours jour = lireEnumeration<zk::TJours>(aFlux, METHODE);
    const int debut = lireMinutesJournee(aFlux, METHODE);
    const int fin = lireMinutesJournee(aFlux, METHODE);
    FJour = jour;
    FHeureDebutEnMinutes = debut;
    FHeureFinEnMinutes = fin;
}

QString TPlageHoraireQuotidienne::chaine() const
{
    return QStringLiteral("%1 à %2").arg(heureDeDebutFormatee(), heureDeFinFormatee());
}

// Both bounds belong to the range: for 480 to 1080, 480 and 1080 are inside and 1081 is not.
bool TPlageHoraireQuotidienne::contient(int aHoraireEnMinutes) const
{
    return FHeureDebutEnMinutes <= aHoraireEnMinutes && aHoraireEnMinutes <= FHeureFinEnMinutes;
}

QString TPlageHoraireQuotidienne::heureDeDebutFormatee() const
{
    return zk::formateMinutes(FHeureDebutEnMinutes, false);
}

QString TPlageHoraireQuotidienne::heureDeFinFormatee() const
{
    return zk::formateMinutes(FHeureFinEnMinutes, false);
}

// The offset counts from the start of the range, not from midnight: a start of 480 with an offset
// of 90 formats minute 570, which is 9:30.
QString TPlageHoraireQuotidienne::renvoieHeureFormatee(int aDeltaMinutes) const
{
    return zk::formateMinutes(FHeureDebutEnMinutes + aDeltaMinutes, false);
}

zk::TDateTime TPlageHoraireQuotidienne::renvoieDebutEnTDateTime() const
{
    // A time of day is the fraction of a 1440-minute day, so 720 gives 0.5. Dividing as double
    // matters, since integer division would give 0 for any start before 1440.
    return static_cast<double>(FHeureDebutEnMinutes) / 1440.0;
}

zk::TDateTime TPlageHoraireQuotidienne::renvoieFinEnTDateTime() const
{
    return static_cast<double>(FHeureFinEnMinutes) / 1440.0;
}

// Only the start of the range decides; its end plays no part.
bool TPlageHoraireQuotidienne::granulariteAdaptee(TGranularites aGranularite) const
{
    const int m = minutesDebut();
    ZK_TRACE(u"Jour", zk::TJoursAssistant::renvoieJour(FJour, true));
    ZK_TRACE(u"Heure de début", heureDeDebutFormatee());
    ZK_TRACE(u"Nombre de minutes", m);

    // Steps that keep the axis on round times for each minute of the start: a start at
    // xh00 takes a quarter of an hour at most, xh20 takes twenty minutes, and so on.
    // Steps of 30, 45 and 60 minutes never suit.
    const int pas = TGranulariteAssistant::renvoieMinutes(aGranularite);
    // Tells whether the step under test is in the list it is given, compared in minutes.
    auto parmi = [pas](std::initializer_list<int> aPas) {
        for (int p : aPas)
            if (p == pas)
                return true;
        return false;
    };
    // The listed steps divide the start minute exactly, so graduations counted from a round hour
    // fall on the start.
    switch (m) {
    case 0:
    case 30:
        return parmi({1, 2, 5, 10, 15});
    case 20:
    case 40:
        return parmi({1, 2, 5, 10, 20});
    case 10:
    case 50:
        return parmi({1, 2, 5, 10});
    // 2 and 10 are absent because they do not divide 15 or 45.
    case 15:
    case 45:
        return parmi({1, 5, 15});
    case 5:
    case 25:
    case 35:
    case 55:
        return parmi({1, 5});
    default:
        // Other minutes leave the finest steps: a start at xh12 accepts 1 and 2, one at xh07 only
        // 1. One minute is accepted in each case, so a search through the steps can always end
        // there.
        return m % 2 == 0 ? parmi({1, 2}) : parmi({1});
    }
}

} // namespace thrx
