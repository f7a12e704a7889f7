#pragma once
// The inputs of the hour-reserve calculator, kept between uses and shared by every AED:
// the usual number of worked weeks and the weekly times (minutes) of up to six lighter
// weeks.
//
// Record (after the header with identifier): the already-filled flag (Boolean), the
// number of weeks, then the six weekly times (Integers).
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <array>

namespace thrx {

class TInfosReserve : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TInfosReserve)

    static constexpr int NOMBRE_SEMAINES_EXCEPTIONNELLES = 6;
    static constexpr int NOMBRE_SEMAINES_PAR_DEFAUT = 39;
    // What a file may hold: no year has more weeks, no week more minutes.
    static constexpr int NOMBRE_SEMAINES_MAXIMUM = 53;
    static constexpr int MINUTES_SEMAINE_MAXIMUM = 7 * 1440;

    // Not filled yet, 39 weeks, six times of 0.
    TInfosReserve();
    explicit TInfosReserve(zk::IReadFlow &aFlux);

    void Write(zk::IWriteFlow &aFlux) const override;
    // A number of weeks outside 0..53 or a weekly time outside 0..10080 minutes fails
    // with the read failure and leaves the inputs as they were.
    void Read(zk::IReadFlow &aFlux) override;

    bool dejaRenseigne() const { return FDejaRenseigne; }
    void setDejaRenseigne(bool aDejaRenseigne) { FDejaRenseigne = aDejaRenseigne; }
    int nombreSemainesHabituelles() const { return FNombreSemaines; }
    // Only what a file can hold back is stored: another value fails the assertion and
    // keeps the previous one.
    void setNombreSemainesHabituelles(int aNombreSemaines);
    // Weekly time of exceptional week aSemaine (1..6), in minutes; another week number,
    // or a time outside 0..MINUTES_SEMAINE_MAXIMUM, fails the assertion.
    int horaireHebodomadaireSemaine(int aSemaine) const;
    void setHoraireHebodomadaireSemaine(int aSemaine, int aMinutes);
    int horaireHebodomadaireSemaine1() const { return FHorairesSemaines[0]; }
    int horaireHebodomadaireSemaine2() const { return FHorairesSemaines[1]; }
    int horaireHebodomadaireSemaine3() const { return FHorairesSemaines[2]; }
    int horaireHebodomadaireSemaine4() const { return FHorairesSemaines[3]; }
    int horaireHebodomadaireSemaine5() const { return FHorairesSemaines[4]; }
    int horaireHebodomadaireSemaine6() const { return FHorairesSemaines[5]; }

    // Whole hours of a weekly time: 135 -> 2.
    static int heures(int aHoraireSemaine);
    // Minutes left over: 135 -> 15.
    static int minutes(int aHoraireSemaine);
    // (2, 15) -> 135.
    static int horaireHebdomadaire(int aNombreHeures, int aNombreMinutes);

private:
    static std::size_t indice(int aSemaine);

    bool FDejaRenseigne = false;
    int FNombreSemaines = NOMBRE_SEMAINES_PAR_DEFAUT;
    std::array<int, NOMBRE_SEMAINES_EXCEPTIONNELLES> FHorairesSemaines{};
};

} // namespace thrx
