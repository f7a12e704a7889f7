/*
 * Decides whether a bar meets a set of armed criteria. Each setter stores a value and raises its
 * flag, so identifier 0 or the default weekday can be a real criterion. The static builders
 * combine those setters with the inversion flags, and criteresRemplis requires every armed
 * criterion to hold.
 */
#include "src/classes/readWrite/FiltreBarrette.h"

#include "src/classes/readWrite/Barrette.h"

namespace thrx {

TFiltreBarrette TFiltreBarrette::jour(zk::TJours aJour, TSensCritere aSauf)
{
    TFiltreBarrette f;
    f.setJour(aJour);
    f.FJourSauf = aSauf == TSensCritere::sauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::jourEtAEDouPoste(zk::TJours aJour, qint64 aId, TCibleCritere aAED, TSensCritere aSauf)
{
    // aSauf is spent on the AED or post here; the weekday added next keeps FJourSauf false.
    TFiltreBarrette f = aedOuPoste(aId, aAED, aSauf);
    f.setJour(aJour);
    return f;
}

TFiltreBarrette TFiltreBarrette::aedEtJour(qint64 aAEDId, zk::TJours aJour, TSensCritere aJourSauf)
{
    TFiltreBarrette f;
    f.setAedID(aAEDId);
    f.setJour(aJour);
    f.FJourSauf = aJourSauf == TSensCritere::sauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::aedEtPoste(qint64 aAEDId, qint64 aPosteId, TSensCritere aAEDSauf,
                                            TSensCritere aPosteSauf)
{
    TFiltreBarrette f;
    f.setAedID(aAEDId);
    f.setPosteID(aPosteId);
    f.FAEDSauf = aAEDSauf == TSensCritere::sauf;
    f.FPosteSauf = aPosteSauf == TSensCritere::sauf;
    return f;
}

TFiltreBarrette TFiltreBarrette::aedOuPoste(qint64 aId, TCibleCritere aAED, TSensCritere aSauf)
{
    const bool sauf = aSauf == TSensCritere::sauf;
    TFiltreBarrette f;
    if (aAED == TCibleCritere::aed) {
        f.setAedID(aId);
        f.FAEDSauf = sauf;
    } else {
        f.setPosteID(aId);
        f.FPosteSauf = sauf;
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
    // Equality matching the inversion flag means rejection. For a Tuesday bar and a Tuesday
    // filter, true == false lets it pass; with sauf, true == true rejects it.
    if (FFiltreJourArme && ((b.jour() == FJour) == FJourSauf))
        return false;
    // Both sides pass through jourDe, so the raw date-time values need not be equal.
    if (FFiltreDateArme && zk::jourDe(b.date()) != zk::jourDe(FDate))
        return false;
    // Unassigned bars are rejected before inversion is considered: "all but AED 7" accepts a bar
    // of AED 9 but not one without an AED.
    if (FFiltreAEDIdArme && (b.nonAttribuee() || (b.AEDid() == FAEDid) == FAEDSauf))
        return false;
    if (FFiltrePosteIdArme && ((b.posteId() == FPosteID) == FPosteSauf))
        return false;
    return true;
}

} // namespace thrx
