#pragma once
// The figures of the employment rules that the working-time formulas use: yearly hours
// of a full-time contract, training credit, split-leave hours and the time counted for
// a boarding night. Each school year owns one; the start-up wizard collects one.
#include "zk/src/classes/TReadWriteObject.h"

namespace thrx {

class TParametresMetier : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TParametresMetier)

    TParametresMetier();
    explicit TParametresMetier(zk::IReadFlow &aFlux);
    // Copies the six figures, not the object header.
    TParametresMetier(const TParametresMetier &aParametresMetier);
    TParametresMetier &operator=(const TParametresMetier &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    int nombreHeuresContrat() const { return FNombreHeuresContrat; }
    void setNombreHeuresContrat(int aValeur) { FNombreHeuresContrat = aValeur; }
    int nombreHeuresCreditFormation() const { return FNombreHeuresCreditFormation; }
    void setNombreHeuresCreditFormation(int aValeur) { FNombreHeuresCreditFormation = aValeur; }
    bool tenirCompteCreditFormationCalculHoraires() const { return FTenirCompteCreditFormationCalculHoraires; }
    void setTenirCompteCreditFormationCalculHoraires(bool aValeur)
    {
        FTenirCompteCreditFormationCalculHoraires = aValeur;
    }
    int nombreHeuresFractionnementDesConges() const { return FNombreHeuresFractionnementDesConges; }
    void setNombreHeuresFractionnementDesConges(int aValeur) { FNombreHeuresFractionnementDesConges = aValeur; }
    bool calculerFractionnementDeCongesAuProrata() const { return FCalculerFractionnementDeCongesAuProrata; }
    void setCalculerFractionnementDeCongesAuProrata(bool aValeur)
    {
        FCalculerFractionnementDeCongesAuProrata = aValeur;
    }
    int tempsEnMinutesForfaitNuit() const { return FTempsEnMinutesForfaitNuit; }
    void setTempsEnMinutesForfaitNuit(int aValeur) { FTempsEnMinutesForfaitNuit = aValeur; }

private:
    int FNombreHeuresContrat = 1607;
    int FNombreHeuresCreditFormation = 200;
    bool FTenirCompteCreditFormationCalculHoraires = true;
    int FNombreHeuresFractionnementDesConges = 14;
    bool FCalculerFractionnementDeCongesAuProrata = true;
    int FTempsEnMinutesForfaitNuit = 180;
};

} // namespace thrx
