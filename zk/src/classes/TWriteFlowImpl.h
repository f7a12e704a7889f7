#pragma once
// A write flow over one stream. A file is written through a temporary file: the
// target is replaced only by valider(), so a write that stops half-way (failure,
// flow released early) leaves the previous file as it was.
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TLowLevelWrite.h"

namespace zk {

class TWriteFlowImpl final : public IWriteFlow
{
public:
    // aLiens: what a link at the file's name leads to (TFichierAtomique).
    TWriteFlowImpl(const QString &aNomFichier, quint8 aDecalage, TLiensCible aLiens = TLiensCible::suivis);
    // Serialises into aDestination (appended).
    TWriteFlowImpl(QByteArray &aDestination, quint8 aDecalage);
    // Writes to an open device owned by the caller.
    TWriteFlowImpl(QIODevice &aDevice, quint8 aDecalage);
    ~TWriteFlowImpl() override;

    void WriteSignature(const IClassName &aObject) override;
    void WriteInteger(qint64 aInteger) override;
    void WriteString(const QString &s) override;
    void WriteBoolean(bool b) override;
    void WriteFloat(float v) override;
    void WriteDateTime(TDateTime aDateTime) override;
    void WriteDate(TDateTime aDate) override;
    void WriteStrings(const QStringList &aStringList) override;
    void WriteListeIdentifiants(const TListeIdentifiants &aListeIdentifiants) override;

    // Completes the write: hands on the buffered bytes and, for a file, replaces the
    // target. Nothing counts as saved before it has succeeded.
    void valider();

private:
    TLowLevelWrite FFlux;
};

} // namespace zk
