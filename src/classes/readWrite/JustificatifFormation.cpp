/*
 * Saves and restores one training certificate as a flat record: school-year id, AED id,
 * presentation day, hours, then the list of precisions. Write and Read go through those values in
 * the same order, so a change to one needs the same change in the other. Both filling constructors
 * delegate to the empty one, which sets the defaults first.
 */
#include "src/classes/readWrite/JustificatifFormation.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_JUSTIFICATIF_FORMATION = "TJustificatifFormation.Read";

} // namespace

// A default QDate is null; starting at the epoch gives a blank certificate a real day for Write to
// convert.
TJustificatifFormation::TJustificatifFormation()
    : zk::TReadWriteObjectWithID(1), FDatePresentation(zk::epoqueTDateTime())
{
}

TJustificatifFormation::TJustificatifFormation(qint64 aAnneeScolaireId, qint64 aAEDid, const QDate &aDatePresentation,
                                               int aNombreHeures, const QStringList &aPrecisions)
    : TJustificatifFormation()
{
    ZK_TRACE_ROUTINE("TJustificatifFormation.Create");
    FAnneeScolaireId = aAnneeScolaireId;
    FAEDId = aAEDid;
    FDatePresentation = aDatePresentation;
    FNombreHeures = aNombreHeures;
    FPrecisions.append(aPrecisions);
}

TJustificatifFormation::TJustificatifFormation(zk::IReadFlow &flux) : TJustificatifFormation()
{
    // The delegated constructor has finished by now, so the object counts as built and its
    // destructor runs even if Read throws.
    Read(flux);
}

TJustificatifFormation::~TJustificatifFormation() = default;

void TJustificatifFormation::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FAnneeScolaireId);
    flux.WriteInteger(FAEDId);
    // The record is a date-time: the day at midnight.
    flux.WriteDateTime(zk::enTDateTime(FDatePresentation));
    flux.WriteInteger(FNombreHeures);
    flux.WriteStrings(FPrecisions);
}

void TJustificatifFormation::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAnneeScolaireId = flux.ReadInteger();
    FAEDId = flux.ReadInteger();
    // Only the day is kept. A value that yields no valid day ends the read before
    // FDatePresentation is touched.
    const QDate jour = zk::enQDate(flux.ReadDateTime());
    if (!jour.isValid())
        throw zk::EErreurLectureFlux(METHODE_LECTURE_JUSTIFICATIF_FORMATION);
    FDatePresentation = jour;
    FNombreHeures = lireEntier32(flux, METHODE_LECTURE_JUSTIFICATIF_FORMATION);
    flux.ReadStrings(FPrecisions, true);
}

} // namespace thrx
