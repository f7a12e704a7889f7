/*
 * Stores a holiday period and decides whether a date falls in it. The end is the day classes
 * resume, so the period is half-open: start included, end excluded. Read fills locals before it
 * assigns the fields, in the order Write uses, and both constructors without date arguments start
 * from the epoch day.
 */
#include "src/classes/readWrite/PeriodeVacances.h"

#include "src/classes/modele/EncodageDate.h"
#include "src/classes/modele/LectureValidee.h"
#include "zk/src/DateTime.h"

namespace thrx {

namespace {
constexpr const char *METHODE_LECTURE_PERIODE_VACANCES = "TPeriodeVacances.Read";
}

TPeriodeVacances::TPeriodeVacances()
    : zk::TReadWriteObject(1), FDateDebut(zk::epoqueTDateTime()), FDateFin(zk::epoqueTDateTime())
{
}

TPeriodeVacances::TPeriodeVacances(zk::IReadFlow &flux) : TPeriodeVacances()
{
    Read(flux);
}

// Members are initialised in the order the class declares them: the title is checked first, then
// the start is encoded, then the end. A failure in one of these steps means no period is built.
TPeriodeVacances::TPeriodeVacances(const QString &aIntitule, int aJourDebut, int aMoisDebut, int aAnneeDebut,
                                   int aJourFin, int aMoisFin, int aAnneeFin, TDateDebutModifiable aDateDebutModifiable,
                                   TDateFinModifiable aDateFinModifiable, TSupprimable aSupprimable)
    : zk::TReadWriteObject(1), FIntitule(zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui)),
      FDateDebut(encodeDate(aJourDebut, aMoisDebut, aAnneeDebut)), FDateFin(encodeDate(aJourFin, aMoisFin, aAnneeFin)),
      FDateDebutModifiable(aDateDebutModifiable == TDateDebutModifiable::oui),
      FDateFinModifiable(aDateFinModifiable == TDateFinModifiable::oui), FSupprimable(aSupprimable == TSupprimable::oui)
{
}

TPeriodeVacances::TPeriodeVacances(const TPeriodeVacances &aPeriodeVacances)
    : zk::TReadWriteObject(1), FIntitule(aPeriodeVacances.FIntitule), FDateDebut(aPeriodeVacances.FDateDebut),
      FDateFin(aPeriodeVacances.FDateFin), FDateDebutModifiable(aPeriodeVacances.FDateDebutModifiable),
      FDateFinModifiable(aPeriodeVacances.FDateFinModifiable), FSupprimable(aPeriodeVacances.FSupprimable)
{
}

TPeriodeVacances::~TPeriodeVacances() = default;

void TPeriodeVacances::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteString(FIntitule);
    // A date that was never set is written as the first day of the calendar.
    ecrireDateJourMoisAnnee(flux, FDateDebut.isValid() ? FDateDebut : zk::epoqueTDateTime());
    // Same replacement as for the start, since setDateFin accepts a null date.
    ecrireDateJourMoisAnnee(flux, FDateFin.isValid() ? FDateFin : zk::epoqueTDateTime());
    flux.WriteBoolean(FDateDebutModifiable);
    flux.WriteBoolean(FDateFinModifiable);
    flux.WriteBoolean(FSupprimable);
}

void TPeriodeVacances::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    // Values wait in locals until the last flag is read; a refused title or date thus leaves the
    // period's fields untouched.
    const QString intitule = lireTexte(flux, zk::TLigneUnique::oui, "TPeriodeVacances.intitule");
    const QDate debut = lireDateJourMoisAnnee(flux, METHODE_LECTURE_PERIODE_VACANCES);
    const QDate fin = lireDateJourMoisAnnee(flux, METHODE_LECTURE_PERIODE_VACANCES);
    const bool debutModifiable = flux.ReadBoolean();
    const bool finModifiable = flux.ReadBoolean();
    const bool supprimable = flux.ReadBoolean();
    FIntitule = intitule;
    FDateDebut = debut;
    FDateFin = fin;
    FDateDebutModifiable = debutModifiable;
    FDateFinModifiable = finModifiable;
    FSupprimable = supprimable;
}

bool TPeriodeVacances::estPendantLesVacances(const QDate &aDate) const
{
    // A period from 20 December to 5 January holds 4 January but not 5 January. When start and end
    // are the same day, the last day falls before the first and no date matches. The validity test
    // comes first because a null QDate can still be compared with others.
    return aDate.isValid() && FDateDebut <= aDate && aDate <= FDateFin.addDays(-1);
}

} // namespace thrx
