/*
 * Keeps the title of a post-it category and stores it, asking for a single line of text both when
 * the title is set and when it is read.
 */
#include "src/classes/readWrite/CategoriePostIt.h"

#include "src/classes/modele/LectureValidee.h"

namespace thrx {

TCategoriePostIt::TCategoriePostIt() : zk::TReadWriteObjectWithID(1) {}

TCategoriePostIt::TCategoriePostIt(const QString &aIntitule) : TCategoriePostIt()
{
    FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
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
    // Same order as Write: header, then title.
    StartRead(aFlux);
    FIntitule = lireTexte(aFlux, zk::TLigneUnique::oui, "TCategoriePostIt.intitule");
}

} // namespace thrx
