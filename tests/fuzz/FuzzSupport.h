#pragma once
// What every fuzz target shares: a hard stop on a broken property, writing an object to
// memory, and reading one where only the stream's documented failures may come out.
#include "zk/src/Interfaces.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QByteArray>
#include <cstdlib>
#include <memory>

namespace fuzz {

// A broken property: stop so that the fuzzer keeps the input.
inline void verifie(bool aCondition)
{
    if (!aCondition)
        std::abort();
}

inline QByteArray ecrit(const zk::IReadWrite &aObjet, quint8 aDecalage)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, aDecalage);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

// Builds a T from the bytes; nullptr when the stream refuses them.
template <typename T>
std::unique_ptr<T> lit(const QByteArray &aOctets, quint8 aDecalage)
{
    try {
        zk::TReadFlowImpl flux(aOctets, aDecalage);
        return std::make_unique<T>(flux);
    } catch (const zk::EErreurLectureFlux &) {
    } catch (const zk::ESignatureFluxIncorrecte &) {
    }
    return nullptr;
}

} // namespace fuzz
