/*
 * Keeps a named calendar day as three separate integers with a kind and a renamable flag, and
 * reads or writes it as a record. Callers may store a triple that names no day; it is checked when
 * date() encodes it, and by Read before it is accepted. The constructors taking a date or another
 * day delegate to the one taking the triple, so the name is verified in a single place.
 */
#include "src/classes/readWrite/JourParticulier.h"

#include "src/classes/modele/EncodageDate.h"
#include "src/classes/modele/LectureValidee.h"

namespace thrx {

namespace {
constexpr const char *METHODE_LECTURE_JOUR_PARTICULIER = "TJourParticulier.Read";
}

TJourParticulier::TJourParticulier() : zk::TReadWriteObject(1) {}

TJourParticulier::TJourParticulier(zk::IReadFlow &flux) : TJourParticulier()
{
    Read(flux);
}

TJourParticulier::TJourParticulier(const QString &aNom, int aJour, int aMois, int aAnnee, bool aRenommable,
                                   TTypesJourParticulier aTypeJour)
    : zk::TReadWriteObject(1), FJour(aJour), FMois(aMois), FAnnee(aAnnee),
      FNom(zk::verifieTexteEnregistrable(aNom, zk::TLigneUnique::oui)), FRenommable(aRenommable), FTypeJour(aTypeJour)
{
}

// An invalid QDate returns 0 for day, month and year, so it is stored as 0/0/0 and not refused
// here.
TJourParticulier::TJourParticulier(const QString &aNom, const QDate &aDate, bool aRenommable,
                                   TTypesJourParticulier aTypeJour)
    : TJourParticulier(aNom, aDate.day(), aDate.month(), aDate.year(), aRenommable, aTypeJour)
{
}

TJourParticulier::TJourParticulier(const TJourParticulier &aJourParticulier)
    : TJourParticulier(aJourParticulier.FNom, aJourParticulier.FJour, aJourParticulier.FMois, aJourParticulier.FAnnee,
                       aJourParticulier.FRenommable, aJourParticulier.FTypeJour)
{
}

TJourParticulier::~TJourParticulier() = default;

void TJourParticulier::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteString(FNom);
    flux.WriteInteger(FJour);
    flux.WriteInteger(FMois);
    flux.WriteInteger(FAnnee);
    flux.WriteBoolean(FRenommable);
    ecrireEnumeration(flux, FTypeJour);
}

void TJourParticulier::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    const QString nom = lireTexte(flux, zk::TLigneUnique::oui, "TJourParticulier.nom");
    // Takes the three integers that Write stores as day, month and year, in that order.
    const QDate date = lireDateJourMoisAnnee(flux, METHODE_LECTURE_JOUR_PARTICULIER);
    const bool renommable = flux.ReadBoolean();
    const auto type = lireEnumeration<TTypesJourParticulier>(flux, METHODE_LECTURE_JOUR_PARTICULIER);
    // The fields change only once the whole record has been read and checked.
    FNom = nom;
    setDate(date);
    FRenommable = renommable;
    FTypeJour = type;
}

QDate TJourParticulier::date() const
{
    // Encoded on each call, so it follows setJour, setMois and setAnnee; 30 February can be
    // stored, but asking for its date throws.
    return encodeDate(FJour, FMois, FAnnee);
}

void TJourParticulier::setDate(const QDate &aDate)
{
    FJour = aDate.day();
    FMois = aDate.month();
    FAnnee = aDate.year();
}

bool TJourParticulier::estLeJour(const QDate &aDate) const
{
    // Compares the numbers without encoding the triple. The validity test matters because an
    // invalid QDate yields 0, 0 and 0, which would otherwise match a default-constructed day.
    return aDate.isValid() && FJour == aDate.day() && FMois == aDate.month() && FAnnee == aDate.year();
}

} // namespace thrx
