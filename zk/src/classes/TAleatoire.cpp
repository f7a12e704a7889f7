/*
 * Draws integers from one shared Mersenne Twister: entier narrows its range and relies on
 * entreBornes, which draws under the mutex that fixeGraine also takes.
 */
#include "zk/src/classes/TAleatoire.h"

#include <mutex>
#include <random>
#include <utility>

namespace zk {

namespace {

std::mutex gMutexAleatoire;

// Call it with gMutexAleatoire held: each draw changes the engine's state.
std::mt19937_64 &generateur()
{
    static std::mt19937_64 instance{[] {
        std::random_device source;
        std::seed_seq graine{source(), source(), source(), source()};
        return std::mt19937_64(graine);
    }()};
    return instance;
}

} // namespace

int TAleatoire::entier(int aBorne)
{
    // Without this test a bound of 0 would ask for 0 .. -1, swapped into -1 .. 0.
    if (aBorne <= 0)
        return 0;
    return entreBornes(0, aBorne - 1);
}

int TAleatoire::entreBornes(int aMin, int aMax)
{
    if (aMin > aMax)
        std::swap(aMin, aMax);
    std::uniform_int_distribution<int> loi(aMin, aMax);
    std::lock_guard verrou(gMutexAleatoire);
    return loi(generateur());
}

void TAleatoire::fixeGraine(std::uint64_t aGraine)
{
    std::lock_guard verrou(gMutexAleatoire);
    generateur().seed(aGraine);
}

} // namespace zk
