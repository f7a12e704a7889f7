/*
 * Builds, stores and questions one school year. The six key days are either all absent, in an
 * empty calendar, or put in place together by the constructor from dates, by a copy or by Read;
 * the two sets of periods and special days exist from the start. Questions about a day scan those
 * sets in order and take the first match, and the broader tests are built on the finders. A
 * period's end date is the day work resumes, which is why the summer period ends one day after the
 * school year.
 */
#include "src/classes/readWrite/CalendrierScolaire.h"

#include "src/classes/modele/EncodageDate.h"
#include "src/classes/modele/LectureValidee.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <tuple>

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_CALENDRIER_SCOLAIRE = "TCalendrierScolaire.Read";

// Lets a valid date through unchanged, so it can wrap an argument in place. An invalid QDate
// answers 0 for day, month and year, so the failure then carries 0, 0, 0.
QDate dateValidee(const QDate &aDate)
{
    if (!aDate.isValid())
        throw EErreurConversionDate(aDate.day(), aDate.month(), aDate.year());
    return aDate;
}

// An absent day stays absent, which lets an empty calendar be copied.
std::unique_ptr<TJourParticulier> copieJour(const std::unique_ptr<TJourParticulier> &aJour)
{
    return aJour ? std::make_unique<TJourParticulier>(*aJour) : nullptr;
}

} // namespace

// The two sets are created here and the other constructors delegate to this one, so the methods
// that use them need no null test. The key days stay null until built or read.
TCalendrierScolaire::TCalendrierScolaire()
    : zk::TReadWriteObject(1), FListePeriodesVacances(std::make_unique<TListePeriodesVacances>()),
      FListeJoursParticuliers(std::make_unique<TListeJoursParticuliers>())
{
}

TCalendrierScolaire::TCalendrierScolaire(zk::IReadFlow &flux) : TCalendrierScolaire()
{
    Read(flux);
}

TCalendrierScolaire::TCalendrierScolaire(TTypesCalendrierScolaire aTypeCalendrierScolaire,
                                         int aCodeZoneVacancesScolaires, const TDatesClesCalendrierScolaire &aDates)
    : TCalendrierScolaire()
{
    using enum TTypesJourParticulier;
    FTypeCalendrierScolaire = aTypeCalendrierScolaire;
    FCodeZoneVacancesScolaires = aCodeZoneVacancesScolaires;
    // Checked before the others and kept in a local, because the last day of the school year and
    // the first month are both derived from it.
    const QDate rentreeEleves = dateValidee(aDates.rentreeEleves);
    FRentreeEleves =
        std::make_unique<TJourParticulier>(QStringLiteral("Rentrée des élèves"), rentreeEleves, true, ttjRentree);
    FRentreeEnseignants = std::make_unique<TJourParticulier>(QStringLiteral("Rentrée des enseignants"),
                                                             dateValidee(aDates.rentreeEnseignants), true, ttjRentree);
    FRentreeVieScolaire = std::make_unique<TJourParticulier>(QStringLiteral("Rentrée \"Vie Scolaire\""),
                                                             dateValidee(aDates.rentreeVieScolaire), true, ttjRentree);
    FDernierJourDeClasse =
        std::make_unique<TJourParticulier>(QStringLiteral("Dernier jour de classe"),
                                           dateValidee(aDates.dernierJourDeClasse), true, ttjDernierJourDeClasse);
    // A whole year from the pupils' start, by calendar arithmetic.
    FDernierJourAnneeScolaire =
        std::make_unique<TJourParticulier>(QStringLiteral("Dernier jour année scolaire"),
                                           rentreeEleves.addMonths(12).addDays(-1), true, ttjDernierJourAnneeScolaire);
    FDernierJourVieScolaire = std::make_unique<TJourParticulier>(QStringLiteral("Dernier jour \"Vie Scolaire\""),
                                                                 dateValidee(aDates.dernierJourVieScolaire), true,
                                                                 ttjDernierJourAnneeScolaire);
    FPremierMois = rentreeEleves.month();
}

// Each object is duplicated, so changing or removing a day or period in one calendar leaves the
// other alone. The sets are refilled in their order because the finders answer the first match.
TCalendrierScolaire::TCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire) : TCalendrierScolaire()
{
    const TCalendrierScolaire &c = aCalendrierScolaire;
    FTypeCalendrierScolaire = c.FTypeCalendrierScolaire;
    FCodeZoneVacancesScolaires = c.FCodeZoneVacancesScolaires;
    FPremierMois = c.FPremierMois;
    FRentreeVieScolaire = copieJour(c.FRentreeVieScolaire);
    FRentreeEnseignants = copieJour(c.FRentreeEnseignants);
    FRentreeEleves = copieJour(c.FRentreeEleves);
    FDernierJourDeClasse = copieJour(c.FDernierJourDeClasse);
    FDernierJourAnneeScolaire = copieJour(c.FDernierJourAnneeScolaire);
    FDernierJourVieScolaire = copieJour(c.FDernierJourVieScolaire);
    for (const TPeriodeVacances *p : c.FListePeriodesVacances->elements())
        FListePeriodesVacances->ajoute(std::make_unique<TPeriodeVacances>(*p));
    for (const TJourParticulier *j : c.FListeJoursParticuliers->elements())
        FListeJoursParticuliers->ajoute(std::make_unique<TJourParticulier>(*j));
}

TCalendrierScolaire::~TCalendrierScolaire() = default;

// ---------------------------------------------------------------------------------------
// Persistence

void TCalendrierScolaire::Write(zk::IWriteFlow &flux) const
{
    // Tested before the first byte goes out, since the key days are dereferenced below without any
    // other check.
    zk::Assert(aDesJoursCles(), QStringLiteral("Calendrier scolaire sans jours clés"));
    StartWrite(flux);
    ecrireEnumeration(flux, FTypeCalendrierScolaire);
    flux.WriteInteger(FCodeZoneVacancesScolaires);
    flux.WriteInteger(FPremierMois);
    // The order from here on is the record's layout and Read follows it step by step: the three
    // start days, the two sets, then the three end days. A change on one side needs the same
    // change on the other.
    FRentreeVieScolaire->Write(flux);
    FRentreeEnseignants->Write(flux);
    FRentreeEleves->Write(flux);
    FListePeriodesVacances->Write(flux);
    FListeJoursParticuliers->Write(flux);
    FDernierJourDeClasse->Write(flux);
    FDernierJourAnneeScolaire->Write(flux);
    FDernierJourVieScolaire->Write(flux);
}

void TCalendrierScolaire::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    // Everything is read into new objects, which replace the calendar's only once the
    // whole record has been read.
    const auto type = lireEnumeration<TTypesCalendrierScolaire>(flux, METHODE_LECTURE_CALENDRIER_SCOLAIRE);
    const auto zone =
        static_cast<int>(lireEntierDansIntervalle(flux, CODE_ZONE_MINIMUM, CODE_ZONE_MAXIMUM, METHODE_LECTURE_CALENDRIER_SCOLAIRE));
    const auto premierMois = static_cast<int>(lireEntierDansIntervalle(flux, 1, 12, METHODE_LECTURE_CALENDRIER_SCOLAIRE));
    auto rentreeVieScolaire = std::make_unique<TJourParticulier>(flux);
    auto rentreeEnseignants = std::make_unique<TJourParticulier>(flux);
    auto rentreeEleves = std::make_unique<TJourParticulier>(flux);
    auto periodes = std::make_unique<TListePeriodesVacances>(flux);
    auto jours = std::make_unique<TListeJoursParticuliers>(flux);
    auto dernierJourDeClasse = std::make_unique<TJourParticulier>(flux);
    auto dernierJourAnneeScolaire = std::make_unique<TJourParticulier>(flux);
    auto dernierJourVieScolaire = std::make_unique<TJourParticulier>(flux);

    // Nothing above has touched the calendar. From here the old objects are freed as the new ones
    // take their place, so pointers obtained earlier from the key-day getters or the sets no
    // longer hold after a successful read.
    FTypeCalendrierScolaire = type;
    FCodeZoneVacancesScolaires = zone;
    FPremierMois = premierMois;
    FRentreeVieScolaire = std::move(rentreeVieScolaire);
    FRentreeEnseignants = std::move(rentreeEnseignants);
    FRentreeEleves = std::move(rentreeEleves);
    FListePeriodesVacances = std::move(periodes);
    FListeJoursParticuliers = std::move(jours);
    FDernierJourDeClasse = std::move(dernierJourDeClasse);
    FDernierJourAnneeScolaire = std::move(dernierJourAnneeScolaire);
    FDernierJourVieScolaire = std::move(dernierJourVieScolaire);
    // Comes last because it works on the fields just replaced: the type, the periods and the last
    // day of the school year.
    completeEteVerrouille();
}

// The end date a summer period needs in order to cover the last day of the school year: 31/08/2025
// gives 01/09/2025. The key days must be present, as the pointer is not tested here.
QDate TCalendrierScolaire::repriseApresEte() const
{
    return FDernierJourAnneeScolaire->date().addDays(1);
}

// Lengthens by one day a locked summer that stops on the school year's last day: with a year
// ending 31/08/2025, an end of 31/08/2025 becomes 01/09/2025. The new end no longer equals that
// last day, so a period already corrected is left alone at the next read. Calendars of the other
// two types are not touched.
void TCalendrierScolaire::completeEteVerrouille()
{
    if (FTypeCalendrierScolaire != TTypesCalendrierScolaire::tcsManuel)
        return;
    // She can change neither end of a locked period: lengthening it loses nothing of hers.
    for (TPeriodeVacances *p : FListePeriodesVacances->elements())
        if (!p->dateDebutModifiable() && !p->dateFinModifiable() && !p->supprimable() &&
            p->dateFin() == FDernierJourAnneeScolaire->date()) {
            ZK_TRACE(
                QStringLiteral("Les vacances «\u00A0%1\u00A0» couvrent désormais le dernier jour de l'année scolaire")
                    .arg(p->intitule()));
            p->setDateFin(repriseApresEte());
        }
}

// ---------------------------------------------------------------------------------------
// Adders

TJourParticulier *TCalendrierScolaire::ajouteJour(const QString &aIntitule, int aJour, int aMois, int aAnnee,
                                                  bool aRenommable, TTypesJourParticulier aType)
{
    // Called only for its failure, the result being unused: 30/02/2025 throws here, before an
    // object is built or the set changed.
    encodeDate(aJour, aMois, aAnnee);
    return FListeJoursParticuliers->ajoute(
        std::make_unique<TJourParticulier>(aIntitule, aJour, aMois, aAnnee, aRenommable, aType));
}

TJourParticulier *TCalendrierScolaire::ajouteJourFerie(const QString &aIntitule, int aJour, int aMois, int aAnnee,
                                                       bool aRenommable)
{
    return ajouteJour(aIntitule, aJour, aMois, aAnnee, aRenommable, TTypesJourParticulier::ttjFerie);
}

// Splitting the date sends it through the same check as the others: an invalid QDate becomes 0, 0,
// 0, which names no day and is refused.
TJourParticulier *TCalendrierScolaire::ajouteJourFerie(const QString &aIntitule, const QDate &aDate, bool aRenommable)
{
    return ajouteJourFerie(aIntitule, aDate.day(), aDate.month(), aDate.year(), aRenommable);
}

TJourParticulier *TCalendrierScolaire::ajouteJourVaque(const QString &aIntitule, int aJour, int aMois, int aAnnee,
                                                       bool aRenommable)
{
    return ajouteJour(aIntitule, aJour, aMois, aAnnee, aRenommable, TTypesJourParticulier::ttjVaque);
}

TJourParticulier *TCalendrierScolaire::ajouteJourVaque(int aJour, int aMois, int aAnnee, bool aRenommable)
{
    return ajouteJourVaque(QStringLiteral("Jour vaqué"), aJour, aMois, aAnnee, aRenommable);
}

TJourParticulier *TCalendrierScolaire::ajouteJourneeBanalisee(int aJour, int aMois, int aAnnee, bool aRenommable)
{
    return ajouteJour(QStringLiteral("Journée banalisée"), aJour, aMois, aAnnee, aRenommable,
                      TTypesJourParticulier::ttjBanalise);
}

TJourParticulier *TCalendrierScolaire::ajouteAutreJourParticulier(const QString &aIntitule, int aJour, int aMois,
                                                                  int aAnnee, bool aRenommable)
{
    return ajouteJour(aIntitule, aJour, aMois, aAnnee, aRenommable, TTypesJourParticulier::ttjPersonnalise);
}

// Overlaps with periods already present are not looked for; where two hold the same day,
// renvoiePeriodeVacances answers the one added first.
TPeriodeVacances *TCalendrierScolaire::ajouteVacancesScolaires(const QString &aIntitule, int aJourDebut, int aMoisDebut,
                                                               int aAnneeDebut, int aJourFin, int aMoisFin,
                                                               int aAnneeFin, TDateDebutModifiable aDateDebutModifiable,
                                                               TDateFinModifiable aDateFinModifiable,
                                                               TSupprimable aSupprimable)
{
    return FListePeriodesVacances->ajoute(
        std::make_unique<TPeriodeVacances>(aIntitule, aJourDebut, aMoisDebut, aAnneeDebut, aJourFin, aMoisFin,
                                           aAnneeFin, aDateDebutModifiable, aDateFinModifiable, aSupprimable));
}

TPeriodeVacances *TCalendrierScolaire::ajouteVacancesScolaires(const TPeriodeVacances &aPeriodeVacances)
{
    return FListePeriodesVacances->ajoute(std::make_unique<TPeriodeVacances>(aPeriodeVacances));
}

// With classes ending on 04/07/2025 and the year on 31/08/2025, the period runs from 04/07/2025 to
// a resume day of 01/09/2025. The three refusals are the marks completeEteVerrouille looks for,
// but this end date is already past the one it corrects. Each call appends another period.
TPeriodeVacances *TCalendrierScolaire::ajouteVacancesEteVerrouillees()
{
    zk::Assert(aDesJoursCles(), QStringLiteral("Calendrier scolaire sans jours clés"));
    const QDate debut = FDernierJourDeClasse->date();
    const QDate reprise = repriseApresEte();
    return ajouteVacancesScolaires(QStringLiteral("Vacances"), debut.day(), debut.month(), debut.year(), reprise.day(),
                                   reprise.month(), reprise.year(), TDateDebutModifiable::non,
                                   TDateFinModifiable::non, TSupprimable::non);
}

// ---------------------------------------------------------------------------------------
// Access and removal

int TCalendrierScolaire::renvoieNombrePeriodesVacancesNonVerrouillees() const
{
    return FListePeriodesVacances->renvoieNombrePeriodesVacancesNonVerrouillees();
}

// Despite the name, the kind of day is not looked at. 0 is a valid answer, so callers compare with
// 0 instead of testing for truth.
int TCalendrierScolaire::renvoieIndiceJourFerie(const QDate &aDate) const
{
    for (int i = 0; i < FListeJoursParticuliers->effectif(); ++i)
        if (FListeJoursParticuliers->renvoieObjet(i)->estLeJour(aDate))
            return i;
    return -1;
}

const TJourParticulier *TCalendrierScolaire::renvoieJourParticulierParDate(const QDate &aDate) const
{
    const int indice = renvoieIndiceJourFerie(aDate);
    return indice < 0 ? nullptr : FListeJoursParticuliers->renvoieObjet(indice);
}

// The null test is what lets an empty calendar answer nullptr. The order of the list settles
// shared dates: if pupils and teachers both start on 01/09/2025, the pupils' day is returned.
const TJourParticulier *TCalendrierScolaire::renvoieJourRentree(const QDate &aDate) const
{
    for (TJourParticulier *j : {FRentreeVieScolaire.get(), FRentreeEleves.get(), FRentreeEnseignants.get()})
        if (j != nullptr && j->estLeJour(aDate))
            return j;
    return nullptr;
}

// Works as renvoieJourRentree does, with its own priority: when classes and supervision end on the
// same day, the last day of classes is the one returned.
const TJourParticulier *TCalendrierScolaire::renvoieJourSortie(const QDate &aDate) const
{
    for (TJourParticulier *j :
         {FDernierJourDeClasse.get(), FDernierJourVieScolaire.get(), FDernierJourAnneeScolaire.get()})
        if (j != nullptr && j->estLeJour(aDate))
            return j;
    return nullptr;
}

// Sorts a list of pointers and leaves the set as it is, so positions in the result are not indexes
// for renvoieJour. The pointers hold only as long as the days stay in the calendar.
QList<const TJourParticulier *> TCalendrierScolaire::renvoieJoursParticuliersClassesParDate() const
{
    QList<const TJourParticulier *> resultat;
    for (const TJourParticulier *j : FListeJoursParticuliers->elements())
        resultat.append(j);
    // By the stored triple, so that sorting never fails on a day being edited.
    const auto cle = [](const TJourParticulier *j) { return std::tuple(j->annee(), j->mois(), j->jour()); };
    std::stable_sort(resultat.begin(), resultat.end(),
                     [&cle](const TJourParticulier *a, const TJourParticulier *b) { return cle(a) < cle(b); });
    return resultat;
}

const TPeriodeVacances *TCalendrierScolaire::renvoiePeriodeVacances(const QDate &aDate) const
{
    for (TPeriodeVacances *p : FListePeriodesVacances->elements())
        if (p->estPendantLesVacances(aDate))
            return p;
    return nullptr;
}

void TCalendrierScolaire::supprimePeriodesVacancesScolaires(bool aSeulementCellesSupprimables)
{
    FListePeriodesVacances->supprimePeriodesVacancesScolaires(aSeulementCellesSupprimables);
}

// ---------------------------------------------------------------------------------------
// Tests of a day

bool TCalendrierScolaire::aDesJoursCles() const
{
    return FRentreeVieScolaire && FRentreeEnseignants && FRentreeEleves && FDernierJourDeClasse &&
           FDernierJourAnneeScolaire && FDernierJourVieScolaire;
}

bool TCalendrierScolaire::estPendantLesVacances(const QDate &aDate) const
{
    return renvoiePeriodeVacances(aDate) != nullptr;
}

// The presence of the key days is tested first, so the dates after it are never asked of a null
// pointer. Both ends count: from 28/08/2024 to 31/08/2025, those two days answer true, 27/08/2024
// and 01/09/2025 false.
bool TCalendrierScolaire::estUnJourDeCeCalendrier(const QDate &aDate) const
{
    return aDesJoursCles() && aDate.isValid() && FRentreeVieScolaire->date() <= aDate &&
           aDate <= FDernierJourAnneeScolaire->date();
}

bool TCalendrierScolaire::estUnJourDeRentree(const QDate &aDate) const
{
    return renvoieJourRentree(aDate) != nullptr;
}

bool TCalendrierScolaire::estUnJourDeSortie(const QDate &aDate) const
{
    return renvoieJourSortie(aDate) != nullptr;
}

// Goes through the whole set and does not stop at the first day with that date: a custom day
// followed by a public holiday on the same date still answers true. Going through
// renvoieJourParticulierParDate would see only the custom day.
bool TCalendrierScolaire::estUnJourFerieOuVaque(const QDate &aDate) const
{
    using enum TTypesJourParticulier;
    for (const TJourParticulier *j : FListeJoursParticuliers->elements())
        if (j->estLeJour(aDate) &&
            (j->typeJour() == ttjFerie || j->typeJour() == ttjVaque || j->typeJour() == ttjBanalise))
            return true;
    return false;
}

// Uses the pupils' range, narrower than that of estUnJourDeCeCalendrier, which starts with
// supervision and runs to the end of the school year. A custom day also stops work here, so a date
// can be neither workable nor a day off for estUnJourFerieOuVaque. The weekday plays no part: a
// Sunday within the range, with no special day or period on it, answers true.
bool TCalendrierScolaire::estUnJourTravaillable(const QDate &aDate) const
{
    if (!aDesJoursCles() || !aDate.isValid())
        return false;
    if (aDate < FRentreeEleves->date() || FDernierJourDeClasse->date() < aDate)
        return false;
    // An index of 0 means a day was found, hence the comparison with 0; only -1 lets the date go
    // on to the holiday test.
    if (renvoieIndiceJourFerie(aDate) >= 0)
        return false;
    return !estPendantLesVacances(aDate);
}

bool TCalendrierScolaire::jourParticulierPendantVacancesScolaires(const TJourParticulier &aJour) const
{
    return FListePeriodesVacances->jourParticulierPendantVacancesScolaires(aJour);
}

} // namespace thrx
