#include "zk/src/DossierPrive.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/ModesCreation.h"

#include <QDir>

namespace zk {

QString TDossierPrive::chemin() const
{
    const QString dossier = FSousDossier.isEmpty() ? FBase : QDir(FBase).filePath(FSousDossier);
    return QDir::cleanPath(dossier) + QLatin1Char('/');
}

QString TDossierPrive::raison(TCreationDossier aCreation) const
{
    // Every missing folder of the path, the base's own included, only for this user.
    if (aCreation == TCreationDossier::avec)
        if (QString r = creeDossiersPrives(chemin()); !r.isEmpty())
            return r;
    // Opened and checked as a read-back opens it: one rule for both.
    return raisonLieu(*this);
}

} // namespace zk
