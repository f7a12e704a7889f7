// Arbitrary bytes fed to a reader of mixed records: only the documented read failures
// (zk::Exception) may come out; no crash, no sanitizer report, no allocation sized by
// an unchecked count.
#include "zk/src/Exception.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TReadFlowImpl.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

class Objet : public zk::IClassName
{
public:
    QString ClassName() const override { return QStringLiteral("TContrat"); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDonnees, size_t aTaille)
{
    if (aTaille < 2)
        return 0;
    // The first byte picks the shift, the second the first kind of record read; the
    // rest is the stream.
    const quint8 decalage = aDonnees[0];
    const int depart = aDonnees[1] % 10;
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 2), static_cast<qsizetype>(aTaille - 2));
    try {
        zk::TReadFlowImpl flux(octets, decalage);
        const Objet objet;
        for (int tour = 0; tour < 1000; ++tour) {
            switch ((tour + depart) % 10) {
            case 0:
                (void)flux.ReadString();
                break;
            case 1:
                (void)flux.ReadInteger();
                break;
            case 2:
                (void)flux.ReadBoolean();
                break;
            case 3:
                (void)flux.ReadFloat();
                break;
            case 4:
                (void)flux.ReadDate();
                break;
            case 5:
                (void)flux.ReadDateTime();
                break;
            case 6:
                (void)flux.ReadStrings();
                break;
            case 7:
                (void)flux.ReadListeIdentifiants();
                break;
            case 8:
                (void)flux.ReadSignature(objet);
                break;
            case 9:
                (void)flux.ReadEffectif("ReadEffectif");
                break;
            }
        }
    } catch (const zk::Exception &) {
        // A documented read failure.
    }
    return 0;
}
