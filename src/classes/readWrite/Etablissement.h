#pragma once
// The establishment itself: its name (trimmed, 1 to 50 characters) and its kind
// (collège or lycée).
#include "src/classes/modele/Enumerations.h"

#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace thrx {

class TEtablissement : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TEtablissement)

    // Empty: for reading.
    TEtablissement();
    // Stores the trimmed name once it is found non-empty and at most 50 characters
    // long; throws zk::Exception with the validation message otherwise.
    TEtablissement(const QString &aNom, TTypesEtablissements aType);
    TEtablissement(const TEtablissement &aEtablissement);
    // Reads, then checks the name read as the checking constructor does.
    explicit TEtablissement(zk::IReadFlow &aFlux);
    TEtablissement &operator=(const TEtablissement &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    // A name that fails the checks throws the validation message; a kind that names
    // no value is a read failure. Either way this establishment is unchanged.
    void Read(zk::IReadFlow &aFlux) override;

    const QString &nom() const { return FNom; }
    // Same checks and trimming as the constructor; a refused name changes nothing.
    void setNom(const QString &aNom);
    TTypesEtablissements typeEtablissement() const { return FType; }

private:
    static QString nomVerifie(const QString &aNom);

    QString FNom;
    TTypesEtablissements FType = TTypesEtablissements::tteCollege;
};

} // namespace thrx
