/*
 * Creates, copies and streams a pair of identifiers, AED first and contract second, an order that
 * Read and Write must share.
 */
#include "src/classes/readWrite/SurveillantInfosMininum.h"

namespace thrx {

TSurveillantInfosMinimum::TSurveillantInfosMinimum() : zk::TReadWriteObject(1) {}

TSurveillantInfosMinimum::TSurveillantInfosMinimum(qint64 aAEDId, qint64 aContratId)
    : zk::TReadWriteObject(1), FAEDId(aAEDId), FContratID(aContratId)
{
}

TSurveillantInfosMinimum::TSurveillantInfosMinimum(zk::IReadFlow &flux) : TSurveillantInfosMinimum()
{
    Read(flux);
}

// Only the two identifiers come from the source; the base part is constructed anew with the same
// argument as in the other constructors.
TSurveillantInfosMinimum::TSurveillantInfosMinimum(const TSurveillantInfosMinimum &aSurveillantInfo)
    : zk::TReadWriteObject(1), FAEDId(aSurveillantInfo.FAEDId), FContratID(aSurveillantInfo.FContratID)
{
}

TSurveillantInfosMinimum::~TSurveillantInfosMinimum() = default;

void TSurveillantInfosMinimum::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAEDId = flux.ReadInteger();
    FContratID = flux.ReadInteger();
}

void TSurveillantInfosMinimum::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FAEDId);
    flux.WriteInteger(FContratID);
}

} // namespace thrx
