// Reads an AED team from arbitrary bytes. Only the stream's read failures may come out;
// every group member of a team read names one of its AED; what reads writes back and
// reads again to the same records; the team's counts, sorted lists and copy run on it
// without failing.
#include "src/classes/readWrite/Equipe.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>

using fuzz::ecrit;
using fuzz::lit;
using fuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 1)
        return 0;
    zk::initialiseConfigurationLibrairie();
    const quint8 decalage = aDonnees[0];
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));

    auto equipe = lit<thrx::TEquipe>(octets, decalage);
    if (!equipe)
        return 0;
    for (const thrx::TGroupeAED *groupe : equipe->listeGroupesAED().elements())
        for (const qint64 id : groupe->listeIdentifiants())
            verifie(equipe->objetParId(id) != nullptr);
    const QByteArray ecrits = ecrit(*equipe, decalage);
    auto relue = lit<thrx::TEquipe>(ecrits, decalage);
    verifie(relue != nullptr && ecrit(*relue, decalage) == ecrits);

    (void)equipe->ETP_formate();
    (void)equipe->ETPHommes_formate();
    (void)equipe->renvoieListeIdentifiantsTriee(thrx::TTriAED::diminutif, thrx::TSelectionAED::tous);
    (void)equipe->renvoieListeIdentifiantsTriee(thrx::TTriAED::nom, thrx::TSelectionAED::actifsUniquement);
    equipe->trier(false);
    const thrx::TEquipe copie(*equipe);
    verifie(copie.effectif() == equipe->effectif());
    verifie(copie.generateurId().racine() >= equipe->generateurId().racine());
    return 0;
}
