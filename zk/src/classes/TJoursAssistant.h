#pragma once
// Weekday names and the weekday arithmetic of the planning (weeks start on Monday).
// Dates move by whole days (addDays), never by seconds, so that daylight-saving days
// shift nothing. "Today" comes from THorloge.
#include "zk/src/DateTime.h"
#include "zk/src/Types.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zk {

class TJoursAssistant
{
public:
    // "Lundi" ... "Dimanche", or "lundi" ... "dimanche" without the capital.
    static QString renvoieJour(TJours aJour, bool premiereLettreEnMajuscule);
    static TJours renvoieJour(const QDate &aDate);
    static TJours renvoieJour(const QDateTime &aDateTime) { return renvoieJour(aDateTime.date()); }
    // A stored value that names no day throws EAssertionFailed.
    static TJours renvoieJour(TDateTime aDateTime);
    // "L.", "M.", "Me.", "J.", "V.", "S.", "D."
    static QString renvoieJourCourt(TJours aJour);
    // "L", "M", "Me", "J", "V", "S", "D"; the second for the weekday of the date.
    static QString renvoieJourTresCourt(TJours aJour);
    static QString renvoieJourTresCourt(const QDateTime &aDateTime)
    {
        return renvoieJourTresCourt(renvoieJour(aDateTime));
    }
    static TJours renvoieJourAleatoire();
    static TJours renvoieJourPrecedent(TJours aJour);
    static TJours renvoieLendemain(TJours aJour);

    // The Monday of today's week.
    static QDate renvoieLundiCetteSemaine();
    // The Monday of the date's week; the time of day stays.
    static QDateTime renvoieLundiCetteSemaine(const QDateTime &aDate);
    static QDate renvoieLundiCetteSemaine(const QDate &aDate);
    static TDateTime renvoieLundiCetteSemaine(TDateTime aDate);
    // The Sunday of today's week.
    static QDate renvoieDimancheCetteSemaine();

    // The next day (today included) that falls on the weekday.
    static QDate renvoieLundiProchain() { return renvoieProchainJourIdentique(TJours::tjourLundi); }
    static QDate renvoieMardiProchain() { return renvoieProchainJourIdentique(TJours::tjourMardi); }
    static QDate renvoieMercrediProchain() { return renvoieProchainJourIdentique(TJours::tjourMercredi); }
    static QDate renvoieJeudiProchain() { return renvoieProchainJourIdentique(TJours::tjourJeudi); }
    static QDate renvoieVendrediProchain() { return renvoieProchainJourIdentique(TJours::tjourVendredi); }
    static QDate renvoieSamediProchain() { return renvoieProchainJourIdentique(TJours::tjourSamedi); }
    static QDate renvoieDimancheProchain() { return renvoieProchainJourIdentique(TJours::tjourDimanche); }
    static QDate renvoieProchainJourIdentique(TJours aJour);
};

} // namespace zk
