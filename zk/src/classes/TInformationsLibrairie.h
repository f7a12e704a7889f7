#pragma once
// What a file records of the library that wrote it: its name, its version and the
// stream switches in force. Reading stores the values; they never change how the rest
// of the file is read (the switches are the process's own).
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace zk {

class TInformationsLibrairie : public TReadWriteObject
{
public:
    ZK_CLASSNAME(TInformationsLibrairie)

    // The running library's name, version and switches.
    TInformationsLibrairie();
    explicit TInformationsLibrairie(IReadFlow &flux);

    const QString &nomLibrairie() const { return FNomLibrairie; }
    const QString &versionLibrairie() const { return FVersionLibrairie; }
    bool readWriteSignature() const { return FReadWriteSignature; }
    bool readWriteInverserChaine() const { return FReadWriteInverserChaine; }
    bool readWriteUtiliserDecalageChaine() const { return FReadWriteUtiliserDecalageChaine; }

    // Header, name, version, then the three switches. A read that fails keeps the values.
    void Read(IReadFlow &flux) override;
    void Write(IWriteFlow &flux) const override;

private:
    QString FNomLibrairie;
    QString FVersionLibrairie;
    bool FReadWriteSignature;
    bool FReadWriteInverserChaine;
    bool FReadWriteUtiliserDecalageChaine;
};

} // namespace zk
