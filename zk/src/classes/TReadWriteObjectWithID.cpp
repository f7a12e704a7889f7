/*
 * Extends the base header with an id, which comes last when writing, reading and copying, so the
 * base version runs first each time.
 */
#include "zk/src/classes/TReadWriteObjectWithID.h"

namespace zk {

TReadWriteObjectWithID::TReadWriteObjectWithID(qint32 aVersion) : TReadWriteObject(aVersion) {}

TReadWriteObjectWithID::~TReadWriteObjectWithID() = default;

void TReadWriteObjectWithID::StartWrite(IWriteFlow &flux) const
{
    TReadWriteObject::StartWrite(flux);
    flux.WriteInteger(FId);
}

void TReadWriteObjectWithID::StartRead(IReadFlow &flux)
{
    TReadWriteObject::StartRead(flux);
    // Kept at the full 64 bits, unlike the version and tag, which are narrowed to 32.
    FId = flux.ReadInteger();
}

void TReadWriteObjectWithID::copieEntete(const TReadWriteObjectWithID &aSource)
{
    TReadWriteObject::copieEntete(aSource);
    FId = aSource.FId;
}

} // namespace zk
