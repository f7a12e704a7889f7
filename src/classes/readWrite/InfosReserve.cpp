/*
 * Holds the calculator's inputs, stores them as a record and converts between minutes and hours
 * with minutes. The setters and Read enforce the same limits, so a value accepted by a setter can
 * be read back after Write. Setters fail an assertion, whereas Read reports a read failure.
 */
#include "src/classes/readWrite/InfosReserve.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/Exception.h"

namespace thrx {

namespace {
constexpr const char *METHODE_LECTURE_INFOS_RESERVE = "TInfosReserve.Read";
}

TInfosReserve::TInfosReserve() : zk::TReadWriteObjectWithID(1) {}

TInfosReserve::TInfosReserve(zk::IReadFlow &aFlux) : TInfosReserve()
{
    Read(aFlux);
}

void TInfosReserve::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteBoolean(FDejaRenseigne);
    aFlux.WriteInteger(FNombreSemaines);
    // No count precedes the times: the array size is fixed, so changing it changes the record's
    // length.
    for (const int horaire : FHorairesSemaines)
        aFlux.WriteInteger(horaire);
}

void TInfosReserve::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    const bool dejaRenseigne = aFlux.ReadBoolean();
    const int semaines = static_cast<int>(lireEntierDansIntervalle(aFlux, 0, NOMBRE_SEMAINES_MAXIMUM, METHODE_LECTURE_INFOS_RESERVE));
    // The times are gathered in a local array so that a bad sixth value does not leave the first
    // five replaced.
    std::array<int, NOMBRE_SEMAINES_EXCEPTIONNELLES> horaires{};
    for (int &horaire : horaires)
        horaire = static_cast<int>(lireEntierDansIntervalle(aFlux, 0, MINUTES_SEMAINE_MAXIMUM, METHODE_LECTURE_INFOS_RESERVE));

    FDejaRenseigne = dejaRenseigne;
    FNombreSemaines = semaines;
    FHorairesSemaines = horaires;
}

// Turns a week number counted from 1 into an array index: 1 gives 0 and 6 gives 5, while 0 and 7
// fail the assertion.
std::size_t TInfosReserve::indice(int aSemaine)
{
    zk::Assert(aSemaine >= 1 && aSemaine <= NOMBRE_SEMAINES_EXCEPTIONNELLES,
               QStringLiteral("Semaine exceptionnelle inconnue (%1)").arg(aSemaine));
    return static_cast<std::size_t>(aSemaine - 1);
}

int TInfosReserve::horaireHebodomadaireSemaine(int aSemaine) const
{
    return FHorairesSemaines[indice(aSemaine)];
}

void TInfosReserve::setNombreSemainesHabituelles(int aNombreSemaines)
{
    zk::Assert(aNombreSemaines >= 0 && aNombreSemaines <= NOMBRE_SEMAINES_MAXIMUM,
               QStringLiteral("Nombre de semaines hors limites (%1)").arg(aNombreSemaines));
    FNombreSemaines = aNombreSemaines;
}

void TInfosReserve::setHoraireHebodomadaireSemaine(int aSemaine, int aMinutes)
{
    // The week number is checked before the minutes, and both before anything is stored.
    const std::size_t i = indice(aSemaine);
    zk::Assert(aMinutes >= 0 && aMinutes <= MINUTES_SEMAINE_MAXIMUM,
               QStringLiteral("Horaire hebdomadaire hors limites (%1)").arg(aMinutes));
    FHorairesSemaines[i] = aMinutes;
}

int TInfosReserve::heures(int aHoraireSemaine)
{
    // Integer division truncates towards zero, as the calculator's Trunc does.
    return aHoraireSemaine / 60;
}

int TInfosReserve::minutes(int aHoraireSemaine)
{
    // What is left after the whole hours: 135 - 60 * 2 = 15. A negative time gives negative
    // minutes: -90 gives -1 hour and -30 minutes.
    return aHoraireSemaine - 60 * heures(aHoraireSemaine);
}

int TInfosReserve::horaireHebdomadaire(int aNombreHeures, int aNombreMinutes)
{
    // Neither argument is limited, so minutes beyond 59 simply carry over: (1, 75) also gives 135.
    return aNombreMinutes + 60 * aNombreHeures;
}

} // namespace thrx
