#pragma once
// The one-bar clipboard of a planner view. It is the program's own: the system clipboard
// is never touched. A paste leaves the copy in place, so it can be pasted again.
#include "src/planner/base/BarretteInfo.h"

#include <memory>

namespace thrx {

class TPressePapiers
{
public:
    TPressePapiers() = default;

    // Holds a copy of the bar's values in place of the one held so far.
    void ajoute(const TBarrette &aBarrette);
    bool estVide() const { return FBarretteInfo == nullptr; }
    void videPP() { FBarretteInfo.reset(); }
    // The copy held, nullptr when empty.
    const TBarretteInfo *barretteInfo() const { return FBarretteInfo.get(); }

private:
    std::unique_ptr<TBarretteInfo> FBarretteInfo;
};

} // namespace thrx
