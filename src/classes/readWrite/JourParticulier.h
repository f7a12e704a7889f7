#pragma once
// A special day of a school calendar: a key day (start or end of the year), a public
// holiday, a day off, a day without classes or a custom day. It keeps its day, month
// and year as given; its date is encoded when asked for.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/classes/TReadWriteObject.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QString>

namespace thrx {

class TJourParticulier : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TJourParticulier)

    TJourParticulier();
    explicit TJourParticulier(zk::IReadFlow &flux);
    TJourParticulier(const QString &aNom, int aJour, int aMois, int aAnnee, bool aRenommable,
                     TTypesJourParticulier aTypeJour);
    TJourParticulier(const QString &aNom, const QDate &aDate, bool aRenommable, TTypesJourParticulier aTypeJour);
    // Copies name, day, month, year, renamable flag and kind.
    TJourParticulier(const TJourParticulier &aJourParticulier);
    TJourParticulier &operator=(const TJourParticulier &) = delete;
    ~TJourParticulier() override;

    // Fails with the read failure for a day, month and year that name no day or a kind
    // out of range; its fields are then left as they were.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

    int jour() const { return FJour; }
    void setJour(int aValeur) { FJour = aValeur; }
    int mois() const { return FMois; }
    void setMois(int aValeur) { FMois = aValeur; }
    int annee() const { return FAnnee; }
    void setAnnee(int aValeur) { FAnnee = aValeur; }
    const QString &nom() const { return FNom; }
    void setNom(const QString &aValeur) { FNom = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui); }
    bool renommable() const { return FRenommable; }
    TTypesJourParticulier typeJour() const { return FTypeJour; }

    // The day, month and year as a date; EErreurConversionDate when they name no day.
    QDate date() const;
    void setDate(const QDate &aDate);
    // Falls on aDate (never fails, even when the triple names no day).
    bool estLeJour(const QDate &aDate) const;

private:
    int FJour = 0;
    int FMois = 0;
    int FAnnee = 0;
    QString FNom;
    bool FRenommable = false;
    TTypesJourParticulier FTypeJour = TTypesJourParticulier::ttjRentree;
};

} // namespace thrx
