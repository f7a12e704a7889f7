/*
 * Builds, writes and reads dates held as day, month and year. Writing and reading must keep the
 * same field order, or stored dates would change meaning. A triple that names no day throws a
 * conversion exception in encodeDate and a stream exception in the reader.
 */
#include "src/classes/modele/EncodageDate.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/classes/ErreursFlux.h"

namespace thrx {

// Zero padding gives 3, 2, 2026 as 03/02/2026.
EErreurConversionDate::EErreurConversionDate(int aJour, int aMois, int aAnnee)
    : zk::Exception(QStringLiteral("Date incorrecte\u00A0: %1/%2/%3")
                        .arg(aJour, 2, 10, QLatin1Char('0'))
                        .arg(aMois, 2, 10, QLatin1Char('0'))
                        .arg(aAnnee, 4, 10, QLatin1Char('0')))
{
}

QDate encodeDate(int aJour, int aMois, int aAnnee)
{
    // Qt accepts negative years and years beyond 9999; a stored date-time does not.
    const QDate d = aAnnee >= 1 && aAnnee <= 9999 ? QDate(aAnnee, aMois, aJour) : QDate();
    if (!d.isValid())
        throw EErreurConversionDate(aJour, aMois, aAnnee);
    return d;
}

QDate lireDateJourMoisAnnee(zk::IReadFlow &aFlux, const char *aMethode)
{
    // Each field is a Word in the stored form.
    const int jour = static_cast<int>(lireEntierDansIntervalle(aFlux, 1, 31, aMethode));
    const int mois = static_cast<int>(lireEntierDansIntervalle(aFlux, 1, 12, aMethode));
    const int annee = static_cast<int>(lireEntierDansIntervalle(aFlux, 1, 9999, aMethode));
    // The separate ranges still allow 31/04/2025, so QDate judges the triple as a whole.
    const QDate d(annee, mois, jour);
    if (!d.isValid())
        throw zk::EErreurLectureFlux(aMethode);
    return d;
}

void ecrireDateJourMoisAnnee(zk::IWriteFlow &aFlux, const QDate &aDate)
{
    // An invalid QDate gives 0 for each part, below the minimum of 1 asked for on reading.
    aFlux.WriteInteger(aDate.day());
    aFlux.WriteInteger(aDate.month());
    aFlux.WriteInteger(aDate.year());
}

} // namespace thrx
