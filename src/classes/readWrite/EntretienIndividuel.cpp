/*
 * Stores an interview as two ids, a moment and two lists of text lines, and moves it to and from a
 * stream. Read takes the fields in the order Write puts them and checks that the moment is a real
 * date and time before keeping it.
 */
#include "src/classes/readWrite/EntretienIndividuel.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_ENTRETIEN_INDIVIDUEL = "TEntretienIndividuel.Read";

} // namespace

TEntretienIndividuel::TEntretienIndividuel() : zk::TReadWriteObjectWithID(1) {}

TEntretienIndividuel::TEntretienIndividuel(qint64 aAnneeScolaireId, qint64 aAEDid, zk::TDateTime aDateHeure,
                                           const QStringList &aPersonnesPresentes, const QStringList &aResume)
    : TEntretienIndividuel()
{
    ZK_TRACE_ROUTINE("TEntretienIndividuel.Create");
    FAnneeScolaireId = aAnneeScolaireId;
    FAEDId = aAEDid;
    FDateHeure = aDateHeure;
    // The delegated constructor has left both lists empty, so appending amounts to a copy that
    // keeps the order of the lines.
    FPersonnesPresentes.append(aPersonnesPresentes);
    FResume.append(aResume);
}

TEntretienIndividuel::TEntretienIndividuel(zk::IReadFlow &flux) : TEntretienIndividuel()
{
    Read(flux);
}

TEntretienIndividuel::~TEntretienIndividuel() = default;

void TEntretienIndividuel::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FAnneeScolaireId);
    flux.WriteInteger(FAEDId);
    flux.WriteDateTime(FDateHeure);
    flux.WriteStrings(FPersonnesPresentes);
    flux.WriteStrings(FResume);
}

void TEntretienIndividuel::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAnneeScolaireId = flux.ReadInteger();
    FAEDId = flux.ReadInteger();
    const zk::TDateTime dateHeure = flux.ReadDateTime();
    QDate jour;
    QTime heure;
    // The decomposition serves as a test: jour and heure are not used afterwards, and the number
    // is kept as read. On failure FDateHeure keeps its former value.
    if (!zk::decomposeTDateTime(dateHeure, jour, heure))
        throw zk::EErreurLectureFlux(METHODE_LECTURE_ENTRETIEN_INDIVIDUEL);
    FDateHeure = dateHeure;
    flux.ReadStrings(FPersonnesPresentes, true);
    flux.ReadStrings(FResume, true);
}

} // namespace thrx
