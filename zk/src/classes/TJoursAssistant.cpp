/*
 * Weekday arithmetic on an index that runs from 0 for Monday to 6 for Sunday. Results are brought
 * back into that range by depuisIndice, and the index doubles as the number of days since the
 * week's Monday. The name tables are read with the same index.
 */
#include "zk/src/classes/TJoursAssistant.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/THorloge.h"

#include <array>

namespace zk {

namespace {

int indice(TJours aJour)
{
    return static_cast<int>(aJour);
}

TJours depuisIndice(int aIndice)
{
    // In C++ the remainder keeps the sign of the dividend, so the second step is needed: -1 gives
    // -1, then 6, Sunday; 7 gives 0, Monday.
    return static_cast<TJours>(((aIndice % NOMBRE_JOURS) + NOMBRE_JOURS) % NOMBRE_JOURS);
}

// The order of these three tables must follow the values of TJours.
const std::array<const char *, NOMBRE_JOURS> NOMS_JOURS = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                                           "Vendredi", "Samedi", "Dimanche"};
const std::array<const char *, NOMBRE_JOURS> JOURS_COURTS = {"L.", "M.", "Me.", "J.", "V.", "S.", "D."};
const std::array<const char *, NOMBRE_JOURS> JOURS_TRES_COURTS = {"L", "M", "Me", "J", "V", "S", "D"};

} // namespace

QString TJoursAssistant::renvoieJour(TJours aJour, bool premiereLettreEnMajuscule)
{
    const QString nom = QString::fromUtf8(NOMS_JOURS[static_cast<std::size_t>(indice(aJour))]);
    return premiereLettreEnMajuscule ? nom : nom.toLower();
}

TJours TJoursAssistant::renvoieJour(const QDate &aDate)
{
    // ISO numbering: Monday 1 .. Sunday 7.
    return depuisIndice(aDate.dayOfWeek() - 1);
}

TJours TJoursAssistant::renvoieJour(TDateTime aDateTime)
{
    const QDate date = enQDate(aDateTime);
    // Without this check an invalid date, whose dayOfWeek is 0, would pass for a Sunday.
    Assert(date.isValid(), QStringLiteral("Date invalide"));
    return renvoieJour(date);
}

QString TJoursAssistant::renvoieJourCourt(TJours aJour)
{
    return QString::fromUtf8(JOURS_COURTS[static_cast<std::size_t>(indice(aJour))]);
}

QString TJoursAssistant::renvoieJourTresCourt(TJours aJour)
{
    return QString::fromUtf8(JOURS_TRES_COURTS[static_cast<std::size_t>(indice(aJour))]);
}

TJours TJoursAssistant::renvoieJourAleatoire()
{
    return depuisIndice(TAleatoire::entier(NOMBRE_JOURS));
}

TJours TJoursAssistant::renvoieJourPrecedent(TJours aJour)
{
    return depuisIndice(indice(aJour) - 1);
}

TJours TJoursAssistant::renvoieLendemain(TJours aJour)
{
    return depuisIndice(indice(aJour) + 1);
}

QDate TJoursAssistant::renvoieLundiCetteSemaine()
{
    return renvoieLundiCetteSemaine(THorloge::aujourdhui());
}

QDateTime TJoursAssistant::renvoieLundiCetteSemaine(const QDateTime &aDate)
{
    return aDate.addDays(-indice(renvoieJour(aDate)));
}

QDate TJoursAssistant::renvoieLundiCetteSemaine(const QDate &aDate)
{
    // A Thursday has index 3 and goes back three days; a Monday stays put.
    return aDate.addDays(-indice(renvoieJour(aDate)));
}

TDateTime TJoursAssistant::renvoieLundiCetteSemaine(TDateTime aDate)
{
    // Through the calendar, with no time zone: the fraction of a value before 1899
    // counts forwards, and a daylight-saving gap must not move the time of day.
    QDate jour;
    QTime heure;
    // The call inside the check also fills jour and heure, so it must run in every build.
    Assert(decomposeTDateTime(aDate, jour, heure), QStringLiteral("Date invalide"));
    return enTDateTime(renvoieLundiCetteSemaine(jour), heure);
}

QDate TJoursAssistant::renvoieDimancheCetteSemaine()
{
    return renvoieLundiCetteSemaine().addDays(6);
}

QDate TJoursAssistant::renvoieProchainJourIdentique(TJours aJour)
{
    // Read once, so that midnight passing cannot mix two days in the sums below.
    const QDate aujourdhui = THorloge::aujourdhui();
    // Adding a week before the remainder keeps the gap within 0 to 6: from Friday (4) to Tuesday
    // (1), 1 - 4 + 7 gives 4 days.
    const int ecart = (indice(aJour) - indice(renvoieJour(aujourdhui)) + NOMBRE_JOURS) % NOMBRE_JOURS;
    return aujourdhui.addDays(ecart);
}

} // namespace zk
