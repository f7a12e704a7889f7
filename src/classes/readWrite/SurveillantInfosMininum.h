/*
 * Declares a small streamable value that refers to an AED and a contract by identifier only, so it
 * owns neither and does not check that they exist.
 */
#pragma once
// The pair (AED, contract) that a time bar carries for each participant.
#include "zk/src/classes/TReadWriteObject.h"

namespace thrx {

class TSurveillantInfosMinimum : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TSurveillantInfosMinimum)

    TSurveillantInfosMinimum();
    TSurveillantInfosMinimum(qint64 aAEDId, qint64 aContratId);
    explicit TSurveillantInfosMinimum(zk::IReadFlow &flux);
    // Copies both identifiers.
    TSurveillantInfosMinimum(const TSurveillantInfosMinimum &aSurveillantInfo);
    // Copy construction is allowed but assignment is not; an existing pair is changed through its
    // setters or Read.
    TSurveillantInfosMinimum &operator=(const TSurveillantInfosMinimum &) = delete;
    ~TSurveillantInfosMinimum() override;

    qint64 aedId() const { return FAEDId; }
    void setAedId(qint64 aValeur) { FAEDId = aValeur; }
    qint64 contratId() const { return FContratID; }
    void setContratId(qint64 aValeur) { FContratID = aValeur; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    // Both identifiers remain zero until a constructor, a setter or Read supplies them.
    qint64 FAEDId = 0;
    qint64 FContratID = 0;
};

} // namespace thrx
