#pragma once
// The school-calendar file, as the calendar download delivers it: exactly one calendar
// record in the persistence stream, with the calendar file's own shift, nothing before
// it and nothing after it. A file that does not hold exactly that is unreadable and
// yields no calendar.
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "zk/src/Exception.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace thrx {

// "Le fichier \"%s\" ne contient pas de calendrier scolaire lisible."
class ECalendrierScolaireIllisible : public zk::Exception
{
public:
    explicit ECalendrierScolaireIllisible(const QString &aNomFichier);
};

class TFichierCalendrierScolaire
{
public:
    // Shift of the calendar files, shared with the web service that produces them.
    static constexpr quint8 DECALAGE_FICHIER_CALENDRIER = 37;

    // Holds a deep copy of aCalendrierScolaire.
    explicit TFichierCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire);
    // Reads the file. A file that cannot be opened fails with the stream's exception; a
    // file that holds no valid calendar leaves calendrier() nullptr (and the read is
    // traced).
    explicit TFichierCalendrierScolaire(const QString &aNomFichierDeDonnees);
    TFichierCalendrierScolaire(const TFichierCalendrierScolaire &) = delete;
    TFichierCalendrierScolaire &operator=(const TFichierCalendrierScolaire &) = delete;
    ~TFichierCalendrierScolaire();

    // The calendar held, owned by the file object; nullptr when reading failed.
    TCalendrierScolaire *calendrier() const { return FCalendrier.get(); }

    // Writes the calendar held as the whole file, atomically: on failure (or without a
    // calendar) answers false and the previous file stays as it was.
    bool sauve(const QString &aNomFichierDeDonnees) const;

    // Reads and validates a calendar file and hands its calendar to the caller. Any
    // failure, the file missing included, is ECalendrierScolaireIllisible: no calendar
    // is ever answered half-read.
    static std::unique_ptr<TCalendrierScolaire> chargeCalendrier(const QString &aNomFichier);
    // The same on the bytes of a calendar file (a download not yet written, say);
    // aNomFichier only names the file in the message.
    static std::unique_ptr<TCalendrierScolaire> lisCalendrier(const QByteArray &aOctets, const QString &aNomFichier);

private:
    // The calendar of a whole stream, or nullptr (traced) when it holds no valid calendar
    // alone.
    static std::unique_ptr<TCalendrierScolaire> lisFlux(zk::IReadFlow &aFlux, const QString &aNomFichier);

    std::unique_ptr<TCalendrierScolaire> FCalendrier;
};

} // namespace thrx
