/*
 * Handles the header that starts a persisted object and the saving or loading of one object as a
 * whole file. Saving serialises into memory before the target file is touched, while loading lets
 * the object read itself from a flow on the file. Both turn an exception into a false answer.
 */
#include "zk/src/classes/TReadWriteObject.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

namespace zk {

TReadWriteObject::TReadWriteObject(qint32 aVersion) : FVersion(aVersion) {}

TReadWriteObject::~TReadWriteObject() = default;

QString TReadWriteObject::signature() const
{
    // Tests null and not empty, so an empty but non-null signature that was read is returned as it
    // is.
    return FSignature.isNull() ? ClassName() : FSignature;
}

void TReadWriteObject::StartWrite(IWriteFlow &flux) const
{
    // The switch must be the same when writing and when reading, as it decides whether a signature
    // precedes the version.
    if (gReadWriteSignature)
        flux.WriteSignature(*this);
    flux.WriteInteger(FVersion);
    // Writes the field, not tag(): a class that overrides tag(), as TParametre does, keeps its own
    // tag apart from this one.
    flux.WriteInteger(FTag);
}

void TReadWriteObject::StartRead(IReadFlow &flux)
{
    if (gReadWriteSignature)
        FSignature = flux.ReadSignature(*this);
    else
        FSignature = QString::fromUtf8(SIGNATURE_INACTIVE);
    // Kept in 32 bits, as the fields are.
    FVersion = static_cast<qint32>(flux.ReadInteger());
    FTag = static_cast<qint32>(flux.ReadInteger());
}

void TReadWriteObject::copieEntete(const TReadWriteObject &aSource)
{
    FTag = aSource.FTag;
    // A null signature is copied as null, so a copy of an object never read still answers with its
    // class name.
    FSignature = aSource.FSignature;
    FVersion = aSource.FVersion;
}

bool TReadWriteObject::sauver(const IReadWrite &aObjet, const QString &aFichier, quint8 aDecalage,
                              TPlacement aPlacement)
{
    ZK_TRACE(QString::fromUtf8("On sauve l'objet dans le fichier \"%1\"").arg(aFichier));
    try {
        QByteArray octets;
        {
            // The inner block releases the flow before its bytes are used.
            TWriteFlowImpl flux(octets, aDecalage);
            aObjet.Write(flux);
            flux.valider();
        }
        // Through a temporary file: the previous file is replaced only once the new one
        // is complete and on disk.
        ecrisFichierPlace(aFichier, octets, aPlacement);
        return true;
    } catch (...) {
        ZK_TRACE(QString::fromUtf8("Impossible de sauver l'objet dans le fichier \"%1\"").arg(aFichier));
        return false;
    }
}

bool TReadWriteObject::charger(IReadWrite &aObjet, const QString &aFichier, quint8 aDecalage)
{
    ZK_TRACE(QString::fromUtf8("On va charger l'objet depuis le fichier \"%1\"").arg(aFichier));
    try {
        TReadFlowImpl flux(aFichier, aDecalage);
        aObjet.Read(flux);
        return true;
    } catch (...) {
        ZK_TRACE(QString::fromUtf8("Impossible de charger l'objet depuis le fichier \"%1\"").arg(aFichier));
        return false;
    }
}

} // namespace zk
