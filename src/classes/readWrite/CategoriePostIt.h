#pragma once
// A category of post-its ("Urgent", "A faire"...), named by its title.
//
// Record (after the header with identifier): the title (String).
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

namespace thrx {

class TCategoriePostIt : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TCategoriePostIt)

    // Untitled: for reading.
    TCategoriePostIt();
    explicit TCategoriePostIt(const QString &aIntitule);
    explicit TCategoriePostIt(zk::IReadFlow &aFlux);

    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    const QString &intitule() const { return FIntitule; }
    void setIntitule(const QString &aIntitule)
    {
        FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
    }

private:
    QString FIntitule;
};

} // namespace thrx
