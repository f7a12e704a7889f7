/*
 * Implements the read flow by forwarding each call to a single low-level reader, built by the
 * constructors over either a file or bytes in memory. As one reader serves all the calls, values
 * must be asked for in the order they were written.
 */
#include "zk/src/classes/TReadFlowImpl.h"

namespace zk {

// The sniffer and the fault injector are passed on as plain pointers and are not deleted by this
// class.
TReadFlowImpl::TReadFlowImpl(const QString &aNomFichier, quint8 aDecalage, TLowLevelSniffer *aSniffer,
                             TPanneAleatoire *aPanneAleatoire, TLiensLus aLiens)
    : FFlux(std::make_unique<TLowLevelRead>(aNomFichier, aDecalage, aSniffer, aPanneAleatoire, aLiens))
{
}

TReadFlowImpl::TReadFlowImpl(const QByteArray &aOctets, quint8 aDecalage, TLowLevelSniffer *aSniffer,
                             TPanneAleatoire *aPanneAleatoire)
    : FFlux(std::make_unique<TLowLevelRead>(aOctets, aDecalage, aSniffer, aPanneAleatoire))
{
}

TReadFlowImpl::~TReadFlowImpl() = default;

const TIdentiteFichier &TReadFlowImpl::identiteFichier() const
{
    return FFlux->identiteFichier();
}

TEmpreinteOctets TReadFlowImpl::empreinte() const
{
    // Worked out again at each call, as no result is kept here.
    return TEmpreinteOctets::de(FFlux->octets());
}

QString TReadFlowImpl::ReadSignature(const IClassName &aObject)
{
    return FFlux->ReadSignature(aObject);
}

qint64 TReadFlowImpl::ReadInteger()
{
    return FFlux->ReadInteger();
}

QString TReadFlowImpl::ReadString()
{
    return FFlux->ReadString();
}

bool TReadFlowImpl::ReadBoolean()
{
    return FFlux->ReadBoolean();
}

float TReadFlowImpl::ReadFloat()
{
    return FFlux->ReadFloat();
}

TDateTime TReadFlowImpl::ReadDateTime()
{
    return FFlux->ReadDateTime();
}

TDateTime TReadFlowImpl::ReadDate()
{
    return FFlux->ReadDate();
}

QStringList TReadFlowImpl::ReadStrings()
{
    return FFlux->ReadStrings();
}

void TReadFlowImpl::ReadStrings(QStringList &aListe, bool aClearListe)
{
    // Cleared before reading, so a read that fails has already lost the previous entries. With
    // aClearListe false, the reader is handed the list with its entries still in it.
    if (aClearListe)
        aListe.clear();
    FFlux->ReadStrings(aListe);
}

TListeIdentifiants TReadFlowImpl::ReadListeIdentifiants()
{
    return FFlux->ReadListeIdentifiants();
}

void TReadFlowImpl::ReadListeIdentifiants(TListeIdentifiants &aListe, bool aClearListe)
{
    if (aClearListe)
        aListe.clear();
    // As for the strings, the list is filled in place, so a failure does not bring back
    // identifiers cleared above.
    FFlux->ReadListeIdentifiants(aListe);
}

qint64 TReadFlowImpl::octetsRestants() const
{
    return FFlux->octetsRestants();
}

} // namespace zk
