/*
 * Builds, copies and streams an exceptional volume. Write puts the minutes, then the description,
 * after the StartWrite step, and Read takes them back in that order, so the two must change
 * together.
 */
#include "src/classes/readWrite/VolumeHoraireExceptionnel.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

TVolumeHoraireExceptionnel::TVolumeHoraireExceptionnel() : zk::TReadWriteObjectWithID(1) {}

// Trimming comes before the check, so the check sees the text without its outer blanks.
TVolumeHoraireExceptionnel::TVolumeHoraireExceptionnel(int aQuantiteEnMinutes, const QString &aDescription)
    : zk::TReadWriteObjectWithID(1), FQuantiteEnMinutes(aQuantiteEnMinutes),
      FDescription(zk::verifieTexteEnregistrable(zk::trimTexte(aDescription)))
{
}

TVolumeHoraireExceptionnel::TVolumeHoraireExceptionnel(zk::IReadFlow &flux) : TVolumeHoraireExceptionnel()
{
    Read(flux);
}

std::unique_ptr<TVolumeHoraireExceptionnel> TVolumeHoraireExceptionnel::copie(const TVolumeHoraireExceptionnel &aVolume)
{
    // Going through the public constructor means the copy's description is trimmed and checked
    // once more.
    return std::make_unique<TVolumeHoraireExceptionnel>(aVolume.FQuantiteEnMinutes, aVolume.FDescription);
}

TVolumeHoraireExceptionnel::~TVolumeHoraireExceptionnel() = default;

void TVolumeHoraireExceptionnel::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FQuantiteEnMinutes = lireEntier32(flux, "TVolumeHoraireExceptionnel.Read");
    FDescription = lireTexte(flux, zk::TLigneUnique::non, "TVolumeHoraireExceptionnel.description");
}

void TVolumeHoraireExceptionnel::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FQuantiteEnMinutes);
    flux.WriteString(FDescription);
}

} // namespace thrx
