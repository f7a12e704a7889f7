#pragma once
// Intervals of one day kept sorted by start, merged when they touch.
#include "src/classes/modele/IntervalleHoraire.h"

#include <memory>
#include <vector>

namespace thrx {

// Whether touching intervals merge, and whether only those of the same post do; "false"
// value first (zk/src/Types.h).
enum class TFusionIntervallesTangents : bool { sans, avec };
enum class TFusionSystematique : bool { memePoste, systematique };

class TListeIntervallesHoraires
{
public:
    TListeIntervallesHoraires() = default;
    TListeIntervallesHoraires(const TListeIntervallesHoraires &) = delete;
    TListeIntervallesHoraires &operator=(const TListeIntervallesHoraires &) = delete;

    // Takes the interval. With aFusionneIntervallesTangents, an interval that touches one
    // of the list (the end of one is the start of the other) is merged into it, provided
    // both have the same post unless aFusionSystematique. The list is then reduced (every
    // pair of touching neighbours merged by the same rule) and sorted by start.
    void ajoute(std::unique_ptr<TIntervalleHoraire> aIntervalleHoraire,
                TFusionIntervallesTangents aFusionneIntervallesTangents, TFusionSystematique aFusionSystematique);

    int renvoieNombreIntervalles() const { return static_cast<int>(FListeIntervalles.size()); }
    // The interval at aIndex, owned by the list; an index out of range fails.
    TIntervalleHoraire *renvoieIntervalle(int aIndex) const;

private:
    static bool tangents(const TIntervalleHoraire &a, const TIntervalleHoraire &b);
    static bool fusionPermise(const TIntervalleHoraire &a, const TIntervalleHoraire &b,
                              bool aFusionneIntervallesTangents, bool aFusionSystematique);
    // b touches a: a takes over b's end or start.
    static void reunit(TIntervalleHoraire &a, const TIntervalleHoraire &b);
    void reduireListe(bool aFusionneIntervallesTangents, bool aFusionSystematique);

    std::vector<std::unique_ptr<TIntervalleHoraire>> FListeIntervalles;
};

} // namespace thrx
