#include "src/classes/copies/AuteurCopie.h"

#include "src/classes/copies/SuiviSession.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFileInfo>

namespace thrx {

std::optional<bool> copieASoiSelonSuivi(dev_t aPeripherique, const QString &aChemin,
                                        const TEmplacementsFichiers &aEmplacements)
{
    if (!zk::estPartageProprietaireUnique(aPeripherique))
        return std::nullopt;
    // Her record only, read as the start reads it: another account's record says nothing of hers.
    const std::optional<TEtatSession> suivi =
        lisEtatSessionDuCompte(aEmplacements, renvoieEcrivainsDonnees(aEmplacements));
    return suivi && suivi->FCopiesEcrites.contains(QFileInfo(aChemin).fileName());
}

void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    if (aCopie.FProprietaire < 0)
        return;
    const std::optional<bool> aSoi =
        copieASoiSelonSuivi(static_cast<dev_t>(aCopie.FPeripherique), aChemin, aEmplacements);
    if (!aSoi)
        return;
    aCopie.FASoi = *aSoi;
    if (!*aSoi)
        aCopie.FProprietaire = -1;
}

QString nommeAuteurCopie(qint64 aProprietaire)
{
    return aProprietaire < 0 ? QStringLiteral("un compte que ce partage ne nomme pas")
                             : zk::nommeUtilisateur(static_cast<uid_t>(aProprietaire));
}

} // namespace thrx
