/*
 * Gathers into one modal warning what became of earlier work: the lost changes first, then each
 * refused copy, whose reason is also traced. With nothing to tell, no box opens.
 */
#include "src/application/AvisTravailRefuse.h"

#include "src/classes/copies/LectureCopies.h"
#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TBoiteMessage.h"

#include <QMessageBox>
#include <QStringList>

namespace thrx {

void signaleTravailRefuse(const std::vector<TTravailRefuse> &aRefuses, const std::optional<TTravailPerdu> &aPerdu,
                          QWidget *aParent)
{
    QStringList messages;
    if (aPerdu)
        messages << messageTravailPerdu(*aPerdu);
    for (const TTravailRefuse &travail : aRefuses) {
        ZK_TRACE(u"Travail non repris : copie refusée", travail.FRaison);
        messages << messageTravailRefuse(travail);
    }
    if (messages.isEmpty())
        return;
    zk::TBoiteMessage boite(QMessageBox::Warning, QString::fromLatin1(zk::buildinfo::nomProgramme),
                            messages.join(QStringLiteral("\n\n")), QMessageBox::Ok, aParent);
    boite.setObjectName(NOM_BOITE_TRAVAIL_REFUSE);
    // Returns only once the box is closed, so the caller's next steps wait for the user.
    boite.exec();
}

} // namespace thrx
