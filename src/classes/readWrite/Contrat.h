#pragma once
// An employment contract of an AED: its dates and optional early closing, the service
// ratio, the yearly hours, the weeks worked, the weekly hours (computed or imposed), the
// training flags and the exceptional weekly volumes.
#include "src/classes/readWrite/listes/ListeVolumesHorairesExceptionnels.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QString>

#include <memory>

namespace thrx {

// The values of a new contract, named so that no two dates or counts can be swapped
// unnoticed: TContrat c(TDonneesContrat{.dateDebut = ..., .dateFin = ..., ...});
struct TDonneesContrat
{
    int anneeScolaire = 0;
    QDate dateDebut{};
    QDate dateFin{};
    int quotite = 100;
    int nombreHeures = 0;
    int nombreSemainesTravaillees = 1;
    int soldeTempsInitial = 0;
    bool cloture = false;
    bool enFormation = false;
    bool prendreEnCompteCreditFormation = false;
    QDate dateCloture{};
    QString remarque{};
};

class TContrat : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TContrat)

    // Empty contract (serves for reading).
    TContrat();
    // Stores each value (the remark untrimmed); the weekly hours are then computed
    // (horaireHebdomadaireAutomatique true, imposed value -1).
    explicit TContrat(const TDonneesContrat &a);
    explicit TContrat(zk::IReadFlow &flux);
    ~TContrat() override;
    TContrat(const TContrat &) = delete;
    TContrat &operator=(const TContrat &) = delete;

    // Not persisted: 0 after reading, -1 on the contract of a copied AED.
    int anneeScolaire() const { return FAnneeScolaireConcernee; }
    void setAnneeScolaire(int aValeur) { FAnneeScolaireConcernee = aValeur; }
    bool horaireHebdomadaireAutomatique() const { return FHoraireHebdomadaireAutomatique; }
    void setHoraireHebdomadaireAutomatique(bool aValeur) { FHoraireHebdomadaireAutomatique = aValeur; }
    // Minutes per week; -1 when none.
    int horaireHebdomadaireImpose() const { return FHoraireHebdomadaireImpose; }
    void setHoraireHebdomadaireImpose(int aValeur) { FHoraireHebdomadaireImpose = aValeur; }
    const QDate &dateDebut() const { return FDateDebut; }
    void setDateDebut(const QDate &aValeur) { FDateDebut = aValeur; }
    const QDate &dateFin() const { return FDateFin; }
    void setDateFin(const QDate &aValeur) { FDateFin = aValeur; }
    bool cloture() const { return FCloture; }
    void setCloture(bool aValeur) { FCloture = aValeur; }
    const QDate &dateCloture() const { return FDateCloture; }
    void setDateCloture(const QDate &aValeur) { FDateCloture = aValeur; }
    int quotite() const { return FQuotiteService; }
    void setQuotite(int aValeur) { FQuotiteService = aValeur; }
    int nombreHeures() const { return FNombreHeures; }
    void setNombreHeures(int aValeur) { FNombreHeures = aValeur; }
    int nombreSemainesTravaillees() const { return FNombreSemainesTravaillees; }
    void setNombreSemainesTravaillees(int aValeur) { FNombreSemainesTravaillees = aValeur; }
    int soldeTempsInitial() const { return FSoldeTempsInitial; }
    void setSoldeTempsInitial(int aValeur) { FSoldeTempsInitial = aValeur; }
    const QString &remarqueContrat() const { return FRemarque; }
    void setRemarqueContrat(const QString &aValeur) { FRemarque = zk::verifieTexteEnregistrable(aValeur); }
    bool enFormation() const { return FEnFormation; }
    void setEnFormation(bool aValeur) { FEnFormation = aValeur; }
    bool prendreEnCompteCreditFormation() const { return FPrendreEnCompteCreditFormation; }
    void setPrendreEnCompteCreditFormation(bool aValeur) { FPrendreEnCompteCreditFormation = aValeur; }

    TListeVolumesHorairesExceptionnels &volumesHebdomadairesExceptionnels()
    {
        return *FListeVolumesHebdomadaireExceptionnels;
    }
    const TListeVolumesHorairesExceptionnels &volumesHebdomadairesExceptionnels() const
    {
        return *FListeVolumesHebdomadaireExceptionnels;
    }

    // The last day of the contract: the closing date once closed, else the planned end.
    QDate dateFinEffective() const { return FCloture ? FDateCloture : FDateFin; }
    // Start <= day <= last day, both included, by whole days.
    bool ceJourDansContrat(const QDate &aJour) const;
    // The whole Monday-to-Sunday week of aJour lies in the contract.
    bool cetteSemaineDansContrat(const QDate &aJour) const;
    // At least one day of that week lies in the contract.
    bool unJourDuContratCetteSemaine(const QDate &aJour) const;
    void cloturer(const QDate &aDate);
    // "Du 01/09/25 au 31/08/26": the planned end, whatever the closing.
    QString dates() const;

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    int FAnneeScolaireConcernee = 0;
    bool FHoraireHebdomadaireAutomatique = false;
    int FHoraireHebdomadaireImpose = 0;
    QDate FDateDebut;
    QDate FDateFin;
    bool FCloture = false;
    QDate FDateCloture;
    int FQuotiteService = 0;
    int FNombreHeures = 0;
    int FNombreSemainesTravaillees = 0;
    int FSoldeTempsInitial = 0;
    QString FRemarque;
    bool FEnFormation = false;
    bool FPrendreEnCompteCreditFormation = false;
    std::unique_ptr<TListeVolumesHorairesExceptionnels> FListeVolumesHebdomadaireExceptionnels;
};

} // namespace thrx
