#pragma once
// The waits of one test share their lateness. Each wait has its own generous limit, and the first
// one that runs out fails the test by name; from then on the later waits of that test (its next
// rows, the boxes and lines awaited after it) share GRACE_MS in all, then fail at once, by name
// too. So a test whose awaited event never comes fails a few seconds after its first deadline,
// not a minute per row, per box or per line.
//
// Header-only: include it from any test program.
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace testsupport {

class EcheancesTest
{
public:
    static constexpr int GRACE_MS = 5000;

    // The deadline of a wait of aDelaiMs that begins now.
    static QDeadlineTimer limite(int aDelaiMs)
    {
        const QDeadlineTimer propre(aDelaiMs);
        const std::lock_guard<std::mutex> verrou(etat().mutex);
        return enRetardSansVerrou() ? std::min(propre, etat().fin) : propre;
    }
    // A wait of the running test ran out (its failure is reported): the later ones share the grace.
    static void depassee()
    {
        const std::lock_guard<std::mutex> verrou(etat().mutex);
        if (enRetardSansVerrou())
            return;
        etat().test = testCourant();
        etat().fin = QDeadlineTimer(GRACE_MS);
    }
    // A wait of the running test has run out already: said in the later failures.
    static bool enRetard()
    {
        const std::lock_guard<std::mutex> verrou(etat().mutex);
        return enRetardSansVerrou();
    }

private:
    // A test, told apart from its repetitions (--gtest_repeat) by when it began.
    struct Test
    {
        const ::testing::TestInfo *info = nullptr;
        long long debut = 0;
        bool operator==(const Test &) const = default;
    };
    struct Etat
    {
        std::mutex mutex;
        Test test;
        QDeadlineTimer fin;
    };
    static Etat &etat()
    {
        static Etat e;
        return e;
    }
    static Test testCourant()
    {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info ? Test{info, static_cast<long long>(info->result()->start_timestamp())} : Test{};
    }
    static bool enRetardSansVerrou() { return etat().test.info && etat().test == testCourant(); }
};

} // namespace testsupport
