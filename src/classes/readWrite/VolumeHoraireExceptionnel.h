#pragma once
// An exceptional weekly volume of a contract, in minutes, with its description.
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <memory>

namespace thrx {

class TVolumeHoraireExceptionnel : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TVolumeHoraireExceptionnel)

    TVolumeHoraireExceptionnel();
    // The description is trimmed.
    TVolumeHoraireExceptionnel(int aQuantiteEnMinutes, const QString &aDescription);
    explicit TVolumeHoraireExceptionnel(zk::IReadFlow &flux);
    // Copies minutes and description; not the identifier.
    static std::unique_ptr<TVolumeHoraireExceptionnel> copie(const TVolumeHoraireExceptionnel &aVolume);
    ~TVolumeHoraireExceptionnel() override;

    int quantiteEnMinutes() const { return FQuantiteEnMinutes; }
    const QString &description() const { return FDescription; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    int FQuantiteEnMinutes = 0;
    QString FDescription;
};

} // namespace thrx
