#pragma once
// The reading of a school's workstation shown by the technical information window, with the
// screens given: the same machine in every picture of that window.
#include "zk/src/classes/TInformationsSysteme.h"

#include <vector>

namespace testsupport {

inline zk::TReleveSysteme releveSystemeFactice(std::vector<zk::TMoniteur> aMoniteurs)
{
    zk::TReleveSysteme releve;
    releve.nomOrdinateur = QStringLiteral("poste-cpe");
    releve.nombreProcesseurs = 8;
    releve.memoireOctets = 16LL << 30;
    releve.disqueSysteme = QStringLiteral("/");
    releve.capaciteDisqueSysteme = 500LL << 30;
    releve.espaceLibreDisqueSysteme = 120LL << 30;
    releve.ecrans.moniteurs = std::move(aMoniteurs);
    return releve;
}

} // namespace testsupport
