/*
 * Keeps a contract's terms, answers whether days and weeks fall inside it, and stores it in a
 * stream. The day test ends at the closing date once the contract is closed, and both week tests
 * are built on it. Read checks dates and ranges as it goes, in the order used by Write, and
 * reports a bad value by throwing. The school year stays out of the record, so the owner has to
 * set it again after a read.
 */
#include "src/classes/readWrite/Contrat.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <limits>

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_CONTRAT = "TContrat.Read";

// A date that is not set is written as the first day of the calendar, as an empty date
// always was.
QDate dateOuEpoque(const QDate &aDate)
{
    return aDate.isValid() ? aDate : zk::epoqueTDateTime();
}

QDate lireDate(zk::IReadFlow &flux)
{
    // The stream gives a TDateTime number; one that converts to no valid QDate is refused here, so
    // the date comparisons in the contract work on valid dates.
    const QDate d = zk::enQDate(flux.ReadDate());
    if (!d.isValid())
        throw zk::EErreurLectureFlux(METHODE_LECTURE_CONTRAT);
    return d;
}

} // namespace

// The dates start at the epoch and the volumes list is created here, so the accessors that
// dereference the list work even on an empty contract.
TContrat::TContrat()
    : zk::TReadWriteObjectWithID(1), FDateDebut(zk::epoqueTDateTime()), FDateFin(zk::epoqueTDateTime()),
      FDateCloture(zk::epoqueTDateTime()),
      FListeVolumesHebdomadaireExceptionnels(std::make_unique<TListeVolumesHorairesExceptionnels>())
{
}

TContrat::TContrat(const TDonneesContrat &a) : TContrat()
{
    FAnneeScolaireConcernee = a.anneeScolaire;
    FDateDebut = dateOuEpoque(a.dateDebut);
    FDateFin = dateOuEpoque(a.dateFin);
    FQuotiteService = a.quotite;
    FNombreHeures = a.nombreHeures;
    FNombreSemainesTravaillees = a.nombreSemainesTravaillees;
    FSoldeTempsInitial = a.soldeTempsInitial;
    FCloture = a.cloture;
    FEnFormation = a.enFormation;
    FPrendreEnCompteCreditFormation = a.prendreEnCompteCreditFormation;
    FDateCloture = dateOuEpoque(a.dateCloture);
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
    FHoraireHebdomadaireAutomatique = true;
    // -1 marks the absence of an imposed value; the default constructor leaves 0 instead.
    FHoraireHebdomadaireImpose = -1;
}

TContrat::TContrat(zk::IReadFlow &flux) : TContrat()
{
    Read(flux);
}

TContrat::~TContrat() = default;

bool TContrat::ceJourDansContrat(const QDate &aJour) const
{
    // With a contract from 01/09/25 to 31/08/26 closed on 15/01/26, 15/01/26 is still inside and
    // 16/01/26 is outside.
    return FDateDebut <= aJour && aJour <= dateFinEffective();
}

bool TContrat::cetteSemaineDansContrat(const QDate &aJour) const
{
    const QDate lundi = zk::TJoursAssistant::renvoieLundiCetteSemaine(aJour);
    // A contract is one unbroken range of days, so if Monday and Sunday are inside, the five days
    // between them are too.
    return ceJourDansContrat(lundi) && ceJourDansContrat(lundi.addDays(6));
}

bool TContrat::unJourDuContratCetteSemaine(const QDate &aJour) const
{
    const QDate lundi = zk::TJoursAssistant::renvoieLundiCetteSemaine(aJour);
    // Testing the two ends of the week would not be enough: a contract running from Tuesday to
    // Thursday contains neither the Monday nor the Sunday.
    for (int i = 0; i < 7; ++i)
        if (ceJourDansContrat(lundi.addDays(i)))
            return true;
    return false;
}

void TContrat::cloturer(const QDate &aDate)
{
    // The planned end in FDateFin is kept, which is why dates() reads the same before and after
    // closing.
    FDateCloture = aDate;
    FCloture = true;
}

QString TContrat::dates() const
{
    return QStringLiteral("Du %1 au %2").arg(renvoieDateCourte(FDateDebut), renvoieDateCourte(FDateFin));
}

void TContrat::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteDate(zk::enTDateTime(FDateDebut));
    flux.WriteDate(zk::enTDateTime(FDateFin));
    flux.WriteInteger(FQuotiteService);
    flux.WriteInteger(FNombreHeures);
    flux.WriteInteger(FNombreSemainesTravaillees);
    flux.WriteInteger(FSoldeTempsInitial);
    flux.WriteBoolean(FCloture);
    flux.WriteDate(zk::enTDateTime(FDateCloture));
    flux.WriteString(FRemarque);
    flux.WriteBoolean(FEnFormation);
    flux.WriteBoolean(FPrendreEnCompteCreditFormation);
    flux.WriteBoolean(FHoraireHebdomadaireAutomatique);
    flux.WriteInteger(FHoraireHebdomadaireImpose);
    FListeVolumesHebdomadaireExceptionnels->Write(flux);
}

void TContrat::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    // Not in the record, so it is reset rather than left with the value of an earlier contract.
    FAnneeScolaireConcernee = 0;
    FDateDebut = lireDate(flux);
    FDateFin = lireDate(flux);
    // A contract must cover at least one day, at a ratio of a post, over at least one
    // worked week (the weekly hours divide by it).
    if (FDateFin < FDateDebut)
        throw zk::EErreurLectureFlux(METHODE_LECTURE_CONTRAT);
    FQuotiteService = static_cast<int>(lireEntierDansIntervalle(flux, 1, 100, METHODE_LECTURE_CONTRAT));
    FNombreHeures = lireEntier32(flux, METHODE_LECTURE_CONTRAT);
    FNombreSemainesTravaillees =
        static_cast<int>(lireEntierDansIntervalle(flux, 1, std::numeric_limits<int>::max(), METHODE_LECTURE_CONTRAT));
    FSoldeTempsInitial = lireEntier32(flux, METHODE_LECTURE_CONTRAT);
    FCloture = flux.ReadBoolean();
    // Present in the record even for an open contract, where it counts for nothing until FCloture
    // is true.
    FDateCloture = lireDate(flux);
    FRemarque = lireTexte(flux, zk::TLigneUnique::non, "TContrat.remarque");
    FEnFormation = flux.ReadBoolean();
    FPrendreEnCompteCreditFormation = flux.ReadBoolean();
    FHoraireHebdomadaireAutomatique = flux.ReadBoolean();
    FHoraireHebdomadaireImpose = lireEntier32(flux, METHODE_LECTURE_CONTRAT);
    // Read into a new list that takes over once complete; if its reading throws, the previous
    // volumes stay. References obtained earlier from volumesHebdomadairesExceptionnels() end with
    // the old list.
    auto volumes = std::make_unique<TListeVolumesHorairesExceptionnels>();
    volumes->Read(flux);
    FListeVolumesHebdomadaireExceptionnels = std::move(volumes);
}

} // namespace thrx
