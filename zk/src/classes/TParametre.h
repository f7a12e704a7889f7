#pragma once
// A persisted parameter known by a text identifier and grouped in a category. It has
// a tag of its own, apart from the tag of its object header: tag()/setTag() are that
// own tag, while the header keeps what it read (0 for a parameter made in memory).
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace zk {

class TParametre : public TReadWriteObject
{
public:
    ZK_CLASSNAME(TParametre)

    // Header version 0 and tag 0, own tag 0, not modified.
    TParametre(QString aIdentifiant, qint32 aCategorie);

    qint32 tag() const override { return FTagParametre; }
    // Does not touch modifie().
    void setTag(qint32 aTag) override { FTagParametre = aTag; }

    // Compared exactly, case-sensitively.
    const QString &identifiant() const { return FIdentifiant; }
    qint32 categorie() const { return FCategorie; }
    // Raised when a setter changed a value; false after construction and after a read.
    bool modifie() const { return FModifie; }
    void setModifie(bool aModifie) { FModifie = aModifie; }

    // Header, own tag, identifier, category. Every Integer must fit 32 bits.
    void Read(IReadFlow &flux) override;
    void Write(IWriteFlow &flux) const override;

private:
    qint32 FTagParametre = 0;
    QString FIdentifiant;
    qint32 FCategorie;
    bool FModifie = false;
};

// An Integer record that must fit 32 bits (tags, categories, colours); anything else is
// the read failure naming aMethode.
qint32 lireEntier32Parametre(IReadFlow &flux, const char *aMethode);

} // namespace zk
