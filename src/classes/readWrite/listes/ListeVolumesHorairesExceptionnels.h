#pragma once
// The exceptional weekly volumes of a contract.
#include "src/classes/readWrite/VolumeHoraireExceptionnel.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeVolumesHorairesExceptionnels : public zk::TListeGenerique<TVolumeHoraireExceptionnel>
{
public:
    ZK_CLASSNAME(TListeVolumesHorairesExceptionnels)

    TListeVolumesHorairesExceptionnels() = default;
    explicit TListeVolumesHorairesExceptionnels(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new volume (description trimmed) with a fresh identifier; owned by the list.
    TVolumeHoraireExceptionnel *ajouteVolumeHoraireExceptionnel(int aQuantiteEnMinutes, const QString &aDescription);
};

} // namespace thrx
