#pragma once
// The program's one random generator, seeded once at first use. Every random draw of
// the program comes from here; nothing reseeds it from the clock. Tests fix the seed
// to get a known sequence. Safe from any thread.
#include <cstdint>

namespace zk {

class TAleatoire
{
public:
    // An integer in 0 .. aBorne - 1 (0 when aBorne is not positive).
    static int entier(int aBorne);
    // An integer in aMin .. aMax, both included (the bounds may come in either order).
    static int entreBornes(int aMin, int aMax);

    // Restarts the sequence from a known seed (tests).
    static void fixeGraine(std::uint64_t aGraine);
};

} // namespace zk
