#pragma once
// A bar of a weekly planning with its planning and its AED, as the journal's bar
// recorders and the descriptions take them. The three pointers are not owned.
namespace thrx {

class TPlanningHebdomadaire;
class TBarrette;
class TSurveillant;

struct TInformationsBarrettePlanning
{
    const TPlanningHebdomadaire *FPlanning = nullptr;
    const TBarrette *FBarrette = nullptr;
    const TSurveillant *FAED = nullptr;

    static TInformationsBarrettePlanning Create(const TPlanningHebdomadaire *aPlanning, const TBarrette *aBarrette,
                                                const TSurveillant *aAED)
    {
        return {aPlanning, aBarrette, aAED};
    }
};

} // namespace thrx
