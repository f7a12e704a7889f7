/*
 * Implements the write flow by forwarding each call to one low-level writer, set up for a file, a
 * byte array or a device. Values go out in call order, and the caller ends the sequence with
 * valider.
 */
#include "zk/src/classes/TWriteFlowImpl.h"

namespace zk {

TWriteFlowImpl::TWriteFlowImpl(const QString &aNomFichier, quint8 aDecalage, TLiensCible aLiens)
    : FFlux(aNomFichier, aDecalage, aLiens)
{
}

// The array belongs to the caller and must stay alive until valider has returned.
TWriteFlowImpl::TWriteFlowImpl(QByteArray &aDestination, quint8 aDecalage) : FFlux(aDestination, aDecalage) {}

TWriteFlowImpl::TWriteFlowImpl(QIODevice &aDevice, quint8 aDecalage) : FFlux(aDevice, aDecalage) {}

// Does not call valider, so dropping the flow is not a way to finish a write.
TWriteFlowImpl::~TWriteFlowImpl() = default;

void TWriteFlowImpl::WriteSignature(const IClassName &aObject)
{
    FFlux.WriteSignature(aObject);
}

void TWriteFlowImpl::WriteInteger(qint64 aInteger)
{
    FFlux.WriteInteger(aInteger);
}

void TWriteFlowImpl::WriteString(const QString &s)
{
    FFlux.WriteString(s);
}

void TWriteFlowImpl::WriteBoolean(bool b)
{
    FFlux.WriteBoolean(b);
}

void TWriteFlowImpl::WriteFloat(float v)
{
    FFlux.WriteFloat(v);
}

void TWriteFlowImpl::WriteDateTime(TDateTime aDateTime)
{
    FFlux.WriteDateTime(aDateTime);
}

void TWriteFlowImpl::WriteDate(TDateTime aDate)
{
    FFlux.WriteDate(aDate);
}

void TWriteFlowImpl::WriteStrings(const QStringList &aStringList)
{
    FFlux.WriteStrings(aStringList);
}

void TWriteFlowImpl::WriteListeIdentifiants(const TListeIdentifiants &aListeIdentifiants)
{
    FFlux.WriteListeIdentifiants(aListeIdentifiants);
}

void TWriteFlowImpl::valider()
{
    // A failure is not caught here; TReadWriteObject::sauver relies on that to answer false.
    FFlux.valider();
}

} // namespace zk
