#include "src/application/AvisTravailRefuse.h"

#include "src/classes/BackupFichierDonnees.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <optional>

namespace thrx {

void signaleTravailRefuse(const TEmplacementsFichiers &aEmplacements)
{
    const std::optional<TTravailRefuse> travail = renvoieTravailRefuse(aEmplacements);
    if (!travail)
        return;
    ZK_TRACE(u"Travail non repris : copie refusée", travail->FRaison);
    zk::afficheErreur(messageTravailRefuse(*travail));
}

} // namespace thrx
