/*
 * Builds a meeting record and moves it to and from a stream: date-time, AED identifiers, other
 * attendees, then summary. Read gathers the values in locals, checks the date-time and passes both
 * text lists through textesLusCorriges before it touches the fields, so an exception on the way
 * leaves them as they were. The order of the stream calls is the format, shared with Write.
 */
#include "src/classes/readWrite/ReunionVieScolaire.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_REUNION_VIE_SCOLAIRE = "TReunionVieScolaire.Read";

} // namespace

TReunionVieScolaire::TReunionVieScolaire() : zk::TReadWriteObjectWithID(1) {}

TReunionVieScolaire::TReunionVieScolaire(const zk::TListeIdentifiants &aListeAEDId, zk::TDateTime aDateHeure,
                                         const QStringList &aAutresPersonnesPresentes, const QStringList &aResume)
    : TReunionVieScolaire()
{
    ZK_TRACE_ROUTINE("TReunionVieScolaire.Create");
    FListeAEDID = aListeAEDId;
    FDateHeure = aDateHeure;
    // The lists are checked, then stored as given, unlike in a read, which keeps what
    // textesLusCorriges returns.
    zk::verifieTextesEnregistrables(aAutresPersonnesPresentes);
    zk::verifieTextesEnregistrables(aResume);
    FAutresPersonnesPresentes = aAutresPersonnesPresentes;
    FResume = aResume;
}

TReunionVieScolaire::TReunionVieScolaire(zk::IReadFlow &flux) : TReunionVieScolaire()
{
    Read(flux);
}

TReunionVieScolaire::~TReunionVieScolaire() = default;

void TReunionVieScolaire::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteDateTime(FDateHeure);
    flux.WriteListeIdentifiants(FListeAEDID);
    flux.WriteStrings(FAutresPersonnesPresentes);
    flux.WriteStrings(FResume);
}

void TReunionVieScolaire::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    const zk::TDateTime dateHeure = flux.ReadDateTime();
    QDate jour;
    QTime heure;
    // jour and heure serve this test alone; the field keeps the zk::TDateTime itself.
    if (!zk::decomposeTDateTime(dateHeure, jour, heure))
        throw zk::EErreurLectureFlux(METHODE_LECTURE_REUNION_VIE_SCOLAIRE);
    zk::TListeIdentifiants aed = flux.ReadListeIdentifiants();
    QStringList autres = textesLusCorriges(flux.ReadStrings(), "TReunionVieScolaire.autresPersonnesPresentes");
    QStringList resume = textesLusCorriges(flux.ReadStrings(), "TReunionVieScolaire.resume");
    FDateHeure = dateHeure;
    FListeAEDID = std::move(aed);
    FAutresPersonnesPresentes = std::move(autres);
    FResume = std::move(resume);
}

} // namespace thrx
