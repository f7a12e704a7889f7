/*
 * Stores and reloads the figures of the employment rules as a fixed sequence of integers and
 * booleans. Read takes them in the order Write puts them, checks them into local values and only
 * then assigns the fields, so a failed read does not leave old and new figures mixed.
 */
#include "src/classes/readWrite/ParametresMetier.h"

#include "src/classes/modele/LectureValidee.h"

#include <limits>

namespace thrx {

TParametresMetier::TParametresMetier() : zk::TReadWriteObject(1) {}

TParametresMetier::TParametresMetier(zk::IReadFlow &aFlux) : TParametresMetier()
{
    Read(aFlux);
}

// Delegating gives the copy a fresh base object; the figures are then listed by hand, so a field
// added to the class has to be added here too.
TParametresMetier::TParametresMetier(const TParametresMetier &aParametresMetier) : TParametresMetier()
{
    FNombreHeuresContrat = aParametresMetier.FNombreHeuresContrat;
    FNombreHeuresCreditFormation = aParametresMetier.FNombreHeuresCreditFormation;
    FTenirCompteCreditFormationCalculHoraires = aParametresMetier.FTenirCompteCreditFormationCalculHoraires;
    FNombreHeuresFractionnementDesConges = aParametresMetier.FNombreHeuresFractionnementDesConges;
    FCalculerFractionnementDeCongesAuProrata = aParametresMetier.FCalculerFractionnementDeCongesAuProrata;
    FTempsEnMinutesForfaitNuit = aParametresMetier.FTempsEnMinutesForfaitNuit;
}

void TParametresMetier::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteInteger(FNombreHeuresContrat);
    aFlux.WriteInteger(FNombreHeuresCreditFormation);
    aFlux.WriteBoolean(FTenirCompteCreditFormationCalculHoraires);
    aFlux.WriteInteger(FNombreHeuresFractionnementDesConges);
    aFlux.WriteBoolean(FCalculerFractionnementDeCongesAuProrata);
    aFlux.WriteInteger(FTempsEnMinutesForfaitNuit);
}

void TParametresMetier::Read(zk::IReadFlow &aFlux)
{
    static constexpr const char *METHODE = "TParametresMetier.Read";
    // The upper bound is that of int, which keeps the casts below lossless: 2147483647 still fits,
    // 2147483648 would not.
    constexpr std::int64_t MAX = std::numeric_limits<int>::max();
    StartRead(aFlux);
    // Hours are never negative and a night lasts less than a day; the fields change
    // only once the whole record has been read.
    const int heuresContrat = static_cast<int>(lireEntierDansIntervalle(aFlux, 0, MAX, METHODE));
    const int heuresCreditFormation = static_cast<int>(lireEntierDansIntervalle(aFlux, 0, MAX, METHODE));
    const bool tenirCompteCredit = aFlux.ReadBoolean();
    const int heuresFractionnement = static_cast<int>(lireEntierDansIntervalle(aFlux, 0, MAX, METHODE));
    const bool auProrata = aFlux.ReadBoolean();
    // Read as minutes within a day rather than as hours; the default of 180 stands for three
    // hours.
    const int forfaitNuit = lireMinutesJournee(aFlux, METHODE);

    // No read remains from here on, so the assignments cannot be cut short by the flow.
    FNombreHeuresContrat = heuresContrat;
    FNombreHeuresCreditFormation = heuresCreditFormation;
    FTenirCompteCreditFormationCalculHoraires = tenirCompteCredit;
    FNombreHeuresFractionnementDesConges = heuresFractionnement;
    FCalculerFractionnementDeCongesAuProrata = auProrata;
    FTempsEnMinutesForfaitNuit = forfaitNuit;
}

} // namespace thrx
