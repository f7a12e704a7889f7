#pragma once
// The opening range of one weekday, in minutes from midnight (0..1440).
#include "src/classes/modele/Enumerations.h"

#include "zk/src/DateTime.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace thrx {

class TPlageHoraireQuotidienne : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TPlageHoraireQuotidienne)

    TPlageHoraireQuotidienne();
    TPlageHoraireQuotidienne(zk::TJours aJour, int aHeureDebutEnMinutes, int aHeureFinEnMinutes);
    // Copies the day and both ends, not the object header.
    TPlageHoraireQuotidienne(const TPlageHoraireQuotidienne &aPlageHoraireQuotidienne);
    explicit TPlageHoraireQuotidienne(zk::IReadFlow &aFlux);
    TPlageHoraireQuotidienne &operator=(const TPlageHoraireQuotidienne &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    // Fails with the read failure for a day or minutes out of range.
    void Read(zk::IReadFlow &aFlux) override;

    zk::TJours jour() const { return FJour; }
    void setJour(zk::TJours aJour) { FJour = aJour; }
    int heureDebutEnMinutes() const { return FHeureDebutEnMinutes; }
    void setHeureDebutEnMinutes(int aMinutes) { FHeureDebutEnMinutes = aMinutes; }
    int heureFinEnMinutes() const { return FHeureFinEnMinutes; }
    void setHeureFinEnMinutes(int aMinutes) { FHeureFinEnMinutes = aMinutes; }

    int heuresDebut() const { return FHeureDebutEnMinutes / 60; }
    int minutesDebut() const { return FHeureDebutEnMinutes - 60 * heuresDebut(); }
    int heuresFin() const { return FHeureFinEnMinutes / 60; }
    int minutesFin() const { return FHeureFinEnMinutes - 60 * heuresFin(); }

    // "8h à 17h30"
    QString chaine() const;
    // Start <= aHoraireEnMinutes <= end.
    bool contient(int aHoraireEnMinutes) const;
    int etendue() const { return FHeureFinEnMinutes - FHeureDebutEnMinutes; }
    QString heureDeDebutFormatee() const;
    QString heureDeFinFormatee() const;
    QString renvoieHeureFormatee(int aDeltaMinutes) const;
    // The time of day as a fraction of a day; an end at 1440 gives 1.0, the following
    // midnight.
    zk::TDateTime renvoieDebutEnTDateTime() const;
    zk::TDateTime renvoieFinEnTDateTime() const;

    // True when a time axis of that step, starting at this range's start, falls on
    // round times (see the table in the source).
    bool granulariteAdaptee(TGranularites aGranularite) const;

private:
    zk::TJours FJour = zk::TJours::tjourLundi;
    int FHeureDebutEnMinutes = 0;
    int FHeureFinEnMinutes = 0;
};

} // namespace thrx
