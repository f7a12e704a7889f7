#include "src/application/AvisTravailRefuse.h"

#include "src/classes/BackupFichierDonnees.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace thrx {

void signaleTravailRefuse(const TEmplacementsFichiers &aEmplacements, const std::optional<TTravailPerdu> &aPerdu,
                          QWidget *aParent)
{
    QStringList messages;
    if (aPerdu)
        messages << messageTravailPerdu(*aPerdu);
    for (const TTravailRefuse &travail : renvoieTravauxRefuses(aEmplacements)) {
        ZK_TRACE(u"Travail non repris : copie refusée", travail.FRaison);
        messages << messageTravailRefuse(travail);
    }
    if (messages.isEmpty())
        return;
    const std::unique_ptr<QMessageBox> boite =
        zk::creeMessage(zk::TTypeMessage::tmErreur, messages.join(QStringLiteral("\n\n")), aParent);
    boite->setObjectName(NOM_BOITE_TRAVAIL_REFUSE);
    boite->exec();
}

} // namespace thrx
