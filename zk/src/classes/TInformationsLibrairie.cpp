/*
 * Starts from the running library's own values, which a stream may then replace. Write and Read
 * pass the same five values in the same order, after a header.
 */
#include "zk/src/classes/TInformationsLibrairie.h"

#include "zk/src/Configuration.h"

namespace zk {

TInformationsLibrairie::TInformationsLibrairie()
    : TReadWriteObject(1), FNomLibrairie(QString::fromUtf8(NOM_LIBRAIRIE)), FVersionLibrairie(gVersionLibrairie),
      FReadWriteSignature(gReadWriteSignature), FReadWriteInverserChaine(gReadWriteInverserChaine),
      FReadWriteUtiliserDecalageChaine(gReadWriteUtiliserDecalageChaine)
{
}

TInformationsLibrairie::TInformationsLibrairie(IReadFlow &flux) : TInformationsLibrairie()
{
    Read(flux);
}

void TInformationsLibrairie::Read(IReadFlow &flux)
{
    // Everything is read into locals before a field is assigned, so an exception midway leaves the
    // object whole.
    StartRead(flux);
    QString nom = flux.ReadString();
    QString version = flux.ReadString();
    const bool signature = flux.ReadBoolean();
    const bool inverserChaine = flux.ReadBoolean();
    const bool decalageChaine = flux.ReadBoolean();
    FNomLibrairie = std::move(nom);
    FVersionLibrairie = std::move(version);
    FReadWriteSignature = signature;
    FReadWriteInverserChaine = inverserChaine;
    FReadWriteUtiliserDecalageChaine = decalageChaine;
}

void TInformationsLibrairie::Write(IWriteFlow &flux) const
{
    // Keep this order in step with Read: the three booleans carry no name, so nothing here would
    // reveal a swap.
    StartWrite(flux);
    flux.WriteString(FNomLibrairie);
    flux.WriteString(FVersionLibrairie);
    flux.WriteBoolean(FReadWriteSignature);
    flux.WriteBoolean(FReadWriteInverserChaine);
    flux.WriteBoolean(FReadWriteUtiliserDecalageChaine);
}

} // namespace zk
