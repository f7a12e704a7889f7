#pragma once
// Test helpers: a persisted object written to memory, and its records read back as the
// texts the stream stores (every record is a string record), so that a test states a
// record's layout field by field.
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QByteArray>
#include <QStringList>

namespace testmodele {

inline QByteArray ecritEnMemoire(const zk::IReadWrite &aObjet, quint8 aDecalage = 7)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, aDecalage);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

inline QStringList enregistrements(const QByteArray &aOctets, quint8 aDecalage = 7)
{
    zk::TReadFlowImpl flux(aOctets, aDecalage);
    QStringList textes;
    while (flux.octetsRestants() > 0)
        textes << flux.ReadString();
    return textes;
}

inline QStringList enregistrements(const zk::IReadWrite &aObjet)
{
    return enregistrements(ecritEnMemoire(aObjet));
}

// Reads a T from the bytes with its reading constructor.
template <typename T>
T relit(const QByteArray &aOctets, quint8 aDecalage = 7)
{
    zk::TReadFlowImpl flux(aOctets, aDecalage);
    return T(flux);
}

// Bytes of a stream holding the given records as strings.
inline QByteArray fluxDeTextes(const QStringList &aTextes, quint8 aDecalage = 7)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, aDecalage);
    for (const QString &t : aTextes)
        flux.WriteString(t);
    flux.valider();
    return octets;
}

} // namespace testmodele
