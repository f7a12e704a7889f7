#pragma once
// One school year of one holiday zone: where it comes from, its zone, six key days (three
// start days, three end days), the first month shown, the holiday periods and the other
// special days. It answers the questions the board asks of a day. Every test compares
// whole days.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/PeriodeVacances.h"
#include "src/classes/readWrite/listes/ListeJoursParticuliers.h"
#include "src/classes/readWrite/listes/ListePeriodesVacances.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace thrx {

// Origin of a calendar. Stored as its ordinal.
enum class TTypesCalendrierScolaire : int {
    tcsCompile, // built into the program
    tcsWeb,     // downloaded
    tcsManuel   // entered by hand
};
template <>
struct TEnumInfo<TTypesCalendrierScolaire>
{
    static constexpr int nombre = static_cast<int>(TTypesCalendrierScolaire::tcsManuel) + 1;
};

// The five key dates a calendar is built from; the last day of the school year follows
// from the pupils' start.
struct TDatesClesCalendrierScolaire
{
    QDate rentreeVieScolaire{};
    QDate rentreeEnseignants{};
    QDate rentreeEleves{};
    QDate dernierJourDeClasse{};
    QDate dernierJourVieScolaire{};
};

class TCalendrierScolaire : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TCalendrierScolaire)

    // Holiday-zone codes: 1 to 17 for the zones with calendars, 18 for a French school
    // abroad.
    static constexpr int CODE_ZONE_MINIMUM = 1;
    static constexpr int CODE_ZONE_MAXIMUM = 18;

    // Empty calendar without key days: serves for reading.
    TCalendrierScolaire();
    explicit TCalendrierScolaire(zk::IReadFlow &flux);
    // The six key days, all renamable, with their names; premierMois is the month of the
    // pupils' start. Fails with EErreurConversionDate for a date that names no day.
    TCalendrierScolaire(TTypesCalendrierScolaire aTypeCalendrierScolaire, int aCodeZoneVacancesScolaires,
                        const TDatesClesCalendrierScolaire &aDates);
    // Deep copy: key days, periods and special days in their order.
    TCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire);
    TCalendrierScolaire &operator=(const TCalendrierScolaire &) = delete;
    ~TCalendrierScolaire() override;

    // Checks everything it reads: kinds and zone in range, first month 1..12, dates
    // that exist. On failure the read failure goes on and the calendar is left as it
    // was. A hand-made calendar's locked summer written one day short (ending on the
    // year's last day, which it then left worked) is read whole.
    void Read(zk::IReadFlow &flux) override;
    // A calendar without key days (never built nor read) fails the assertion.
    void Write(zk::IWriteFlow &flux) const override;

    TTypesCalendrierScolaire typeCalendrierScolaire() const { return FTypeCalendrierScolaire; }
    void setTypeCalendrierScolaire(TTypesCalendrierScolaire aValeur) { FTypeCalendrierScolaire = aValeur; }
    int codeZoneVacancesScolaires() const { return FCodeZoneVacancesScolaires; }
    int premierMois() const { return FPremierMois; }

    // Key days (nullptr in an empty calendar); they stay owned by the calendar.
    TJourParticulier *rentreeVieScolaire() { return FRentreeVieScolaire.get(); }
    const TJourParticulier *rentreeVieScolaire() const { return FRentreeVieScolaire.get(); }
    TJourParticulier *rentreeEnseignants() { return FRentreeEnseignants.get(); }
    const TJourParticulier *rentreeEnseignants() const { return FRentreeEnseignants.get(); }
    TJourParticulier *rentreeEleves() { return FRentreeEleves.get(); }
    const TJourParticulier *rentreeEleves() const { return FRentreeEleves.get(); }
    TJourParticulier *dernierJourDeClasse() { return FDernierJourDeClasse.get(); }
    const TJourParticulier *dernierJourDeClasse() const { return FDernierJourDeClasse.get(); }
    TJourParticulier *dernierJourAnneeScolaire() { return FDernierJourAnneeScolaire.get(); }
    const TJourParticulier *dernierJourAnneeScolaire() const { return FDernierJourAnneeScolaire.get(); }
    TJourParticulier *dernierJourVieScolaire() { return FDernierJourVieScolaire.get(); }
    const TJourParticulier *dernierJourVieScolaire() const { return FDernierJourVieScolaire.get(); }

    // Adders: each appends a new object to its set and answers it. Duplicates and days
    // outside the year are accepted; a day, month and year that name no day fail with
    // EErreurConversionDate and add nothing, so that a calendar never holds a day it
    // could not read back.
    TJourParticulier *ajouteJourFerie(const QString &aIntitule, int aJour, int aMois, int aAnnee, bool aRenommable);
    TJourParticulier *ajouteJourFerie(const QString &aIntitule, const QDate &aDate, bool aRenommable);
    TJourParticulier *ajouteJourVaque(const QString &aIntitule, int aJour, int aMois, int aAnnee, bool aRenommable);
    // "Jour vaqué"
    TJourParticulier *ajouteJourVaque(int aJour, int aMois, int aAnnee, bool aRenommable);
    // "Journée banalisée"
    TJourParticulier *ajouteJourneeBanalisee(int aJour, int aMois, int aAnnee, bool aRenommable);
    TJourParticulier *ajouteAutreJourParticulier(const QString &aIntitule, int aJour, int aMois, int aAnnee,
                                                 bool aRenommable);
    TPeriodeVacances *ajouteVacancesScolaires(const QString &aIntitule, int aJourDebut, int aMoisDebut, int aAnneeDebut,
                                              int aJourFin, int aMoisFin, int aAnneeFin,
                                              TDateDebutModifiable aDateDebutModifiable,
                                              TDateFinModifiable aDateFinModifiable, TSupprimable aSupprimable);
    // Appends a copy of the period.
    TPeriodeVacances *ajouteVacancesScolaires(const TPeriodeVacances &aPeriodeVacances);
    // The locked summer « Vacances » of a calendar made from its key dates: from the last day
    // of classes through the last day of the school year, so that no day up to the year's end
    // is worked (a period's resume day is a working day, hence the day after).
    TPeriodeVacances *ajouteVacancesEteVerrouillees();

    // Access; indexes outside a set fail the assertion "Index de liste hors limites".
    int renvoieNombrePeriodesVacances() const { return FListePeriodesVacances->effectif(); }
    TPeriodeVacances *renvoiePeriode(int aIndice) { return FListePeriodesVacances->renvoieObjet(aIndice); }
    const TPeriodeVacances *renvoiePeriode(int aIndice) const { return FListePeriodesVacances->renvoieObjet(aIndice); }
    int renvoieNombrePeriodesVacancesNonVerrouillees() const;
    int renvoieNombreJoursParticuliers() const { return FListeJoursParticuliers->effectif(); }
    TJourParticulier *renvoieJour(int aIndice) { return FListeJoursParticuliers->renvoieObjet(aIndice); }
    const TJourParticulier *renvoieJour(int aIndice) const { return FListeJoursParticuliers->renvoieObjet(aIndice); }

    // Index of the first special day, of any kind, on that day; -1 when none.
    int renvoieIndiceJourFerie(const QDate &aDate) const;
    // The first special day on that day, or nullptr.
    TJourParticulier *renvoieJourParticulierParDate(const QDate &aDate)
    {
        return const_cast<TJourParticulier *>(std::as_const(*this).renvoieJourParticulierParDate(aDate));
    }
    const TJourParticulier *renvoieJourParticulierParDate(const QDate &aDate) const;
    // The start key day on that day (supervision, pupils, teachers in this order), or
    // nullptr.
    TJourParticulier *renvoieJourRentree(const QDate &aDate)
    {
        return const_cast<TJourParticulier *>(std::as_const(*this).renvoieJourRentree(aDate));
    }
    const TJourParticulier *renvoieJourRentree(const QDate &aDate) const;
    // The end key day on that day (last day of classes, last supervision day, last day
    // of the school year in this order), or nullptr.
    TJourParticulier *renvoieJourSortie(const QDate &aDate)
    {
        return const_cast<TJourParticulier *>(std::as_const(*this).renvoieJourSortie(aDate));
    }
    const TJourParticulier *renvoieJourSortie(const QDate &aDate) const;
    // The special days ordered by date (same date: set order); they stay owned by the
    // calendar.
    QList<const TJourParticulier *> renvoieJoursParticuliersClassesParDate() const;
    // The first period (set order) that holds that day, or nullptr.
    TPeriodeVacances *renvoiePeriodeVacances(const QDate &aDate)
    {
        return const_cast<TPeriodeVacances *>(std::as_const(*this).renvoiePeriodeVacances(aDate));
    }
    const TPeriodeVacances *renvoiePeriodeVacances(const QDate &aDate) const;

    // Removal (the objects are freed).
    void supprimeJourFerie(int aIndice) { FListeJoursParticuliers->supprimeObjet(aIndice); }
    void supprimeJoursFeries() { FListeJoursParticuliers->vider(); }
    void supprimePeriodeVacancesScolaires(int aIndice) { FListePeriodesVacances->supprimeObjet(aIndice); }
    void supprimePeriodesVacancesScolaires(bool aSeulementCellesSupprimables);

    // Tests of a day. On an empty calendar each answers false.
    // Some period holds that day (resume days excluded).
    bool estPendantLesVacances(const QDate &aDate) const;
    // Supervision start <= aDate <= last day of the school year.
    bool estUnJourDeCeCalendrier(const QDate &aDate) const;
    // One of the three start days.
    bool estUnJourDeRentree(const QDate &aDate) const;
    // One of the three end days.
    bool estUnJourDeSortie(const QDate &aDate) const;
    // A public holiday, a day off or a day without classes (a custom day is not).
    bool estUnJourFerieOuVaque(const QDate &aDate) const;
    // Pupils' start <= aDate <= last day of classes, no special day of any kind on it, in
    // no holiday period.
    bool estUnJourTravaillable(const QDate &aDate) const;
    bool jourParticulierPendantVacancesScolaires(const TJourParticulier &aJour) const;

private:
    TJourParticulier *ajouteJour(const QString &aIntitule, int aJour, int aMois, int aAnnee, bool aRenommable,
                                 TTypesJourParticulier aType);
    bool aDesJoursCles() const;
    QDate repriseApresEte() const;
    void completeEteVerrouille();

    TTypesCalendrierScolaire FTypeCalendrierScolaire = TTypesCalendrierScolaire::tcsManuel;
    int FCodeZoneVacancesScolaires = 0;
    std::unique_ptr<TJourParticulier> FRentreeVieScolaire;
    std::unique_ptr<TJourParticulier> FRentreeEnseignants;
    std::unique_ptr<TJourParticulier> FRentreeEleves;
    std::unique_ptr<TJourParticulier> FDernierJourDeClasse;
    std::unique_ptr<TJourParticulier> FDernierJourAnneeScolaire;
    std::unique_ptr<TJourParticulier> FDernierJourVieScolaire;
    int FPremierMois = 0;
    std::unique_ptr<TListePeriodesVacances> FListePeriodesVacances;
    std::unique_ptr<TListeJoursParticuliers> FListeJoursParticuliers;
};

} // namespace thrx
