#pragma once
// Dates kept as day, month and year (school calendars): encoding them refuses a triple
// that names no day, whether it comes from the program or from a file.
#include "zk/src/Exception.h"
#include "zk/src/Interfaces.h"

#include <QDate>

namespace thrx {

// "Date incorrecte : 30/02/2026"
class EErreurConversionDate : public zk::Exception
{
public:
    EErreurConversionDate(int aJour, int aMois, int aAnnee);
};

// The date of the triple; fails with EErreurConversionDate when it names no day.
QDate encodeDate(int aJour, int aMois, int aAnnee);

// Three Integer records (day, month, year) that must name a day; otherwise the stream's
// read failure naming aMethode.
QDate lireDateJourMoisAnnee(zk::IReadFlow &aFlux, const char *aMethode);

void ecrireDateJourMoisAnnee(zk::IWriteFlow &aFlux, const QDate &aDate);

} // namespace thrx
