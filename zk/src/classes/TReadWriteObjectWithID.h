#pragma once
// A persisted object with a 64-bit identifier, given by its list's generator.
#include "zk/src/classes/TReadWriteObject.h"

namespace zk {

class TReadWriteObjectWithID : public TReadWriteObject, public IIdentifiant
{
public:
    explicit TReadWriteObjectWithID(qint32 aVersion);
    ~TReadWriteObjectWithID() override;

    qint64 id() const override { return FId; }
    void setId(qint64 aId) override { FId = aId; }

    // Header: signature, version, tag, then id.
    void StartWrite(IWriteFlow &flux) const override;
    void StartRead(IReadFlow &flux) override;

protected:
    TReadWriteObjectWithID(const TReadWriteObjectWithID &) = default;
    TReadWriteObjectWithID &operator=(const TReadWriteObjectWithID &) = default;

    // For IClone: tag, version, signature and id of aSource.
    void copieEntete(const TReadWriteObjectWithID &aSource);

private:
    qint64 FId = 0;
};

} // namespace zk
