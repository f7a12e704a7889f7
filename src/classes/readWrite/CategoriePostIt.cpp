#include "src/classes/readWrite/CategoriePostIt.h"

namespace thrx {

TCategoriePostIt::TCategoriePostIt() : zk::TReadWriteObjectWithID(1) {}

TCategoriePostIt::TCategoriePostIt(const QString &aIntitule) : TCategoriePostIt()
{
    FIntitule = zk::verifieTexteEnregistrable(aIntitule);
}

TCategoriePostIt::TCategoriePostIt(zk::IReadFlow &aFlux) : TCategoriePostIt()
{
    Read(aFlux);
}

void TCategoriePostIt::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteString(FIntitule);
}

void TCategoriePostIt::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    FIntitule = aFlux.ReadString();
}

} // namespace thrx
