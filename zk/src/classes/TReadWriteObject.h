#pragma once
// Base of every persisted object: its header (class signature, version, tag) and the
// whole-file save and load.
#include "zk/src/FichierPlace.h"
#include "zk/src/Interfaces.h"

#include <QString>

namespace zk {

// Signature of an object read while the signature switch is off.
inline constexpr const char *SIGNATURE_INACTIVE = "Read/Write signature n'est pas actif";

// A persisted class derives from TReadWriteObject (or TReadWriteObjectWithID),
// declares its name with ZK_CLASSNAME, and follows one pattern:
//     TContrat() : TReadWriteObjectWithID(1) { defaults }
//     explicit TContrat(IReadFlow &flux) : TContrat() { Read(flux); }
//     void Write(IWriteFlow &flux) const override { StartWrite(flux); fields... }
//     void Read(IReadFlow &flux) override { StartRead(flux); same fields... }
class TReadWriteObject : public IReadWrite, public ITag
{
public:
    explicit TReadWriteObject(qint32 aVersion);
    ~TReadWriteObject() override;

    qint32 tag() const override { return FTag; }
    void setTag(qint32 aTag) override { FTag = aTag; }
    qint32 version() const { return FVersion; }
    void setVersion(qint32 aVersion) { FVersion = aVersion; }
    // The class name until a header has been read, then what the header held.
    QString signature() const;

    // Header: signature (when the switch is on), version, tag.
    virtual void StartWrite(IWriteFlow &flux) const;
    virtual void StartRead(IReadFlow &flux);

    // Writes aObjet alone as the whole file aFichier, through a temporary file, as aPlacement
    // says of what stands at its name: answers false (and logs why) on failure, the previous
    // file left as it was.
    static bool sauver(const IReadWrite &aObjet, const QString &aFichier, quint8 aDecalage,
                       TPlacement aPlacement = TPlacement::lienSuivi);
    // Reads aObjet from a whole file written by sauver; answers false (and logs why)
    // on failure, aObjet keeping what it read before the failure.
    static bool charger(IReadWrite &aObjet, const QString &aFichier, quint8 aDecalage);

protected:
    TReadWriteObject(const TReadWriteObject &) = default;
    TReadWriteObject &operator=(const TReadWriteObject &) = default;

    // For IClone: the header fields of aSource.
    void copieEntete(const TReadWriteObject &aSource);

private:
    qint32 FTag = 0;
    QString FSignature; // null until read
    qint32 FVersion;
};

} // namespace zk
