#include "src/classes/readWrite/FiltreBarrette.h"

#include "src/classes/readWrite/Barrette.h"

namespace thrx {

TFiltreBarrette TFiltreBarrette::jour(zk::TJours aJour, bool aSauf)
{
    TFiltreBarrette f;
    f.setJour(aJour);
    f.FJourSauf = aSauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::jourEtAEDouPoste(zk::TJours aJour, qint64 aId, bool aAED, bool aSauf)
{
    TFiltreBarrette f = aedOuPoste(aId, aAED, aSauf);
    f.setJour(aJour);
    return f;
}

TFiltreBarrette TFiltreBarrette::aedEtJour(qint64 aAEDId, zk::TJours aJour, bool aJourSauf)
{
    TFiltreBarrette f;
    f.setAedID(aAEDId);
    f.setJour(aJour);
    f.FJourSauf = aJourSauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::aedEtPoste(qint64 aAEDId, qint64 aPosteId, bool aAEDSauf, bool aPosteSauf)
{
    TFiltreBarrette f;
    f.setAedID(aAEDId);
    f.setPosteID(aPosteId);
    f.FAEDSauf = aAEDSauf;
    f.FPosteSauf = aPosteSauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::aedOuPoste(qint64 aId, bool aAED, bool aSauf)
{
    TFiltreBarrette f;
    if (aAED) {
        f.setAedID(aId);
        f.FAEDSauf = aSauf;
    } else {
        f.setPosteID(aId);
        f.FPosteSauf = aSauf;
    }
    return f;
}

void TFiltreBarrette::setDate(zk::TDateTime aDate)
{
    FDate = aDate;
    FFiltreDateArme = true;
}

void TFiltreBarrette::setJour(zk::TJours aJour)
{
    FJour = aJour;
    FFiltreJourArme = true;
}

void TFiltreBarrette::setAedID(qint64 aId)
{
    FAEDid = aId;
    FFiltreAEDIdArme = true;
}

void TFiltreBarrette::setPosteID(qint64 aId)
{
    FPosteID = aId;
    FFiltrePosteIdArme = true;
}

bool TFiltreBarrette::criteresRemplis(const TBarrette &b) const
{
    if (!b.barretteJour())
        return false;
    if (FFiltreJourArme && ((b.jour() == FJour) == FJourSauf))
        return false;
    if (FFiltreDateArme && zk::jourDe(b.date()) != zk::jourDe(FDate))
        return false;
    if (FFiltreAEDIdArme && (b.nonAttribuee() || (b.AEDid() == FAEDid) == FAEDSauf))
        return false;
    if (FFiltrePosteIdArme && ((b.posteId() == FPosteID) == FPosteSauf))
        return false;
    return true;
}

} // namespace thrx
