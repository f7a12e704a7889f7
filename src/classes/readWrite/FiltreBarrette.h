#pragma once
// Criteria that day bars must meet to be counted, listed or deleted together: a weekday,
// a date, an AED, a post, each armed or not and each (but the date) invertible. Bars of
// any other kind than a day bar never meet a filter.
#include "zk/src/DateTime.h"
#include "zk/src/Types.h"

#include <QtGlobal>

namespace thrx {

class TBarrette;

// A criterion met by equality, or inverted (all but); the AED or the post as the
// criterion of an identifier. "false" value first (zk/src/Types.h).
enum class TSensCritere : bool { egal, sauf };
enum class TCibleCritere : bool { poste, aed };

class TFiltreBarrette
{
public:
    // No criterion: every day bar passes.
    TFiltreBarrette() = default;

    // Named constructors, one per set of criteria: as overloads, sets of the same shape
    // (identifiers and flags) would be chosen by argument types alone.
    // Weekday, inverted when aSauf.
    static TFiltreBarrette jour(zk::TJours aJour, TSensCritere aSauf);
    // Weekday (not inverted), and the AED (aAED) or the post, inverted when aSauf.
    static TFiltreBarrette jourEtAEDouPoste(zk::TJours aJour, qint64 aId, TCibleCritere aAED, TSensCritere aSauf);
    // AED (not inverted) and weekday, inverted when aJourSauf.
    static TFiltreBarrette aedEtJour(qint64 aAEDId, zk::TJours aJour, TSensCritere aJourSauf);
    // AED and post, each with its except-flag.
    static TFiltreBarrette aedEtPoste(qint64 aAEDId, qint64 aPosteId, TSensCritere aAEDSauf, TSensCritere aPosteSauf);
    // The AED (aAED) or the post, inverted when aSauf.
    static TFiltreBarrette aedOuPoste(qint64 aId, TCibleCritere aAED, TSensCritere aSauf);

    // Setting a criterion arms it.
    zk::TDateTime date() const { return FDate; }
    void setDate(zk::TDateTime aDate);
    zk::TJours jour() const { return FJour; }
    void setJour(zk::TJours aJour);
    qint64 aedID() const { return FAEDid; }
    void setAedID(qint64 aId);
    qint64 posteID() const { return FPosteID; }
    void setPosteID(qint64 aId);

    bool jourSauf() const { return FJourSauf; }
    void setJourSauf(bool aValeur) { FJourSauf = aValeur; }
    bool AEDSauf() const { return FAEDSauf; }
    void setAEDSauf(bool aValeur) { FAEDSauf = aValeur; }
    bool posteSauf() const { return FPosteSauf; }
    void setPosteSauf(bool aValeur) { FPosteSauf = aValeur; }

    bool criteresRemplis(const TBarrette &aBarrette) const;

private:
    zk::TDateTime FDate = 0.0;
    zk::TJours FJour = zk::TJours::tjourLundi;
    qint64 FAEDid = 0;
    qint64 FPosteID = 0;
    bool FJourSauf = false;
    bool FAEDSauf = false;
    bool FPosteSauf = false;
    bool FFiltreDateArme = false;
    bool FFiltreJourArme = false;
    bool FFiltreAEDIdArme = false;
    bool FFiltrePosteIdArme = false;
};

} // namespace thrx
