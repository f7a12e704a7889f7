/*
 * Creates, writes and reads a progress point made of a day and a text. The day travels as a
 * date-time and is converted back on reading, where it is validated before any member changes.
 */
#include "src/classes/readWrite/PointAvancementProjet.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/ErreursFlux.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_POINT_AVANCEMENT_PROJET = "TPointAvancementProjet.Read";

} // namespace

// A default QDate is invalid and Read refuses an invalid day, so an empty point starts at the
// epoch to remain readable once written.
TPointAvancementProjet::TPointAvancementProjet() : zk::TReadWriteObjectWithID(1), FDate(zk::epoqueTDateTime()) {}

TPointAvancementProjet::TPointAvancementProjet(const QString &aDescription, const QDate &aDate)
    : TPointAvancementProjet()
{
    FDescription = zk::verifieTexteEnregistrable(aDescription);
    FDate = aDate;
}

TPointAvancementProjet::TPointAvancementProjet(zk::IReadFlow &flux) : TPointAvancementProjet()
{
    Read(flux);
}

TPointAvancementProjet::~TPointAvancementProjet() = default;

void TPointAvancementProjet::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteDateTime(zk::enTDateTime(FDate));
    flux.WriteString(FDescription);
}

void TPointAvancementProjet::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    const QDate jour = zk::enQDate(flux.ReadDateTime());
    if (!jour.isValid())
        throw zk::EErreurLectureFlux(METHODE_LECTURE_POINT_AVANCEMENT_PROJET);
    QString description = lireTexte(flux, zk::TLigneUnique::non, "TPointAvancementProjet.description");
    // Assigned only after both fields have been read, so a failure on the description does not
    // leave a new day with the old text.
    FDate = jour;
    FDescription = std::move(description);
}

} // namespace thrx
