#pragma once
// A staff meeting of the "vie scolaire" service: when, which AED and which other people
// attended, and its summary.
#include "zk/src/DateTime.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QStringList>

namespace thrx {

class TReunionVieScolaire : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TReunionVieScolaire)

    // Empty meeting (serves for reading).
    TReunionVieScolaire();
    TReunionVieScolaire(const zk::TListeIdentifiants &aListeAEDId, zk::TDateTime aDateHeure,
                        const QStringList &aAutresPersonnesPresentes, const QStringList &aResume);
    explicit TReunionVieScolaire(zk::IReadFlow &flux);
    ~TReunionVieScolaire() override;
    TReunionVieScolaire(const TReunionVieScolaire &) = delete;
    TReunionVieScolaire &operator=(const TReunionVieScolaire &) = delete;

    zk::TDateTime dateHeure() const { return FDateHeure; }
    void setDateHeure(zk::TDateTime aValeur) { FDateHeure = aValeur; }
    zk::TListeIdentifiants &listeAEDId() { return FListeAEDID; }
    const zk::TListeIdentifiants &listeAEDId() const { return FListeAEDID; }
    QStringList &autresPersonnesPresentes() { return FAutresPersonnesPresentes; }
    const QStringList &autresPersonnesPresentes() const { return FAutresPersonnesPresentes; }
    QStringList &resume() { return FResume; }
    const QStringList &resume() const { return FResume; }

    // Header with identifier, date-time, AED identifiers, other attendees, summary. A
    // moment that is no date fails the read; a read that fails keeps the fields.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    zk::TDateTime FDateHeure = 0.0;
    zk::TListeIdentifiants FListeAEDID;
    QStringList FAutresPersonnesPresentes;
    QStringList FResume;
};

} // namespace thrx
