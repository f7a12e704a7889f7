#pragma once
// A holiday period of a school calendar: from the first day off (the day classes stop)
// to the day classes resume, which is not a holiday day.
#include "zk/src/classes/TReadWriteObject.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QString>

namespace thrx {

// What the user may change on a period; "false" value first (zk/src/Types.h).
enum class TDateDebutModifiable : bool { non, oui };
enum class TDateFinModifiable : bool { non, oui };
enum class TSupprimable : bool { non, oui };

class TPeriodeVacances : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TPeriodeVacances)

    TPeriodeVacances();
    explicit TPeriodeVacances(zk::IReadFlow &flux);
    // Fails with EErreurConversionDate when either triple names no day.
    TPeriodeVacances(const QString &aIntitule, int aJourDebut, int aMoisDebut, int aAnneeDebut, int aJourFin,
                     int aMoisFin, int aAnneeFin, TDateDebutModifiable aDateDebutModifiable,
                     TDateFinModifiable aDateFinModifiable, TSupprimable aSupprimable);
    // Copies every field.
    TPeriodeVacances(const TPeriodeVacances &aPeriodeVacances);
    TPeriodeVacances &operator=(const TPeriodeVacances &) = delete;
    ~TPeriodeVacances() override;

    // Fails with the read failure for a date that names no day; the fields are then left
    // as they were.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

    const QString &intitule() const { return FIntitule; }
    void setIntitule(const QString &aValeur)
    {
        FIntitule = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui);
    }
    const QDate &dateDebut() const { return FDateDebut; }
    void setDateDebut(const QDate &aValeur) { FDateDebut = aValeur; }
    // The day classes resume.
    const QDate &dateFin() const { return FDateFin; }
    void setDateFin(const QDate &aValeur) { FDateFin = aValeur; }
    bool dateDebutModifiable() const { return FDateDebutModifiable; }
    void setDateDebutModifiable(bool aValeur) { FDateDebutModifiable = aValeur; }
    bool dateFinModifiable() const { return FDateFinModifiable; }
    void setDateFinModifiable(bool aValeur) { FDateFinModifiable = aValeur; }
    // Periods that may not be deleted are the locked ones.
    bool supprimable() const { return FSupprimable; }
    void setSupprimable(bool aValeur) { FSupprimable = aValeur; }

    // From the start day to the day before the resume day, both included: a period that
    // ends on the day it starts holds no day.
    bool estPendantLesVacances(const QDate &aDate) const;
    bool estPremierJourDesVacances(const QDate &aDate) const { return aDate == FDateDebut; }

private:
    QString FIntitule;
    QDate FDateDebut;
    QDate FDateFin;
    bool FDateDebutModifiable = false;
    bool FDateFinModifiable = false;
    bool FSupprimable = false;
};

} // namespace thrx
