/*
 * Checks how a day is cut into segments of constant headcount from a list of bars and an opening
 * range. Each case holds the bars, the range and the exact segments expected, all in minutes since
 * midnight, and one parameterised test compares them with the result of renvoieSegments.
 */
#include "src/classes/calculs/EffectifsAssistant.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

constexpr int h(int heures, int minutes = 0)
{
    return heures * 60 + minutes;
}

struct CasEffectif
{
    const char *nom;
    std::vector<TIntervalleEffectif> barrettes;
    int ouverture;
    int fermeture;
    std::vector<TSegmentEffectif> attendus;
};

class EffectifsAssistantTest : public ::testing::TestWithParam<CasEffectif>
{};

TEST_P(EffectifsAssistantTest, SegmentsDeLaJournee)
{
    const CasEffectif &c = GetParam();
    EXPECT_EQ(TEffectifsAssistant::renvoieSegments(c.barrettes, c.ouverture, c.fermeture), c.attendus);
}

// Bars are clipped to the range, so 6h to 20h counts from 8h to 18h; empty or reversed bars count
// for nothing. Neighbouring segments with equal headcount merge. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cas, EffectifsAssistantTest,
    ::testing::Values(
        CasEffectif{"SansBarrette", {}, h(8), h(18), {{h(8), h(18), 0}}},
        CasEffectif{"DeuxPuisUn",
                    {{h(8), h(12)}, {h(8), h(12)}, {h(10), h(14)}},
                    h(7, 30),
                    h(18),
                    {{h(7, 30), h(8), 0}, {h(8), h(10), 2}, {h(10), h(12), 3}, {h(12), h(14), 1}, {h(14), h(18), 0}}},
        CasEffectif{"BarrettesQuiSeTouchent", {{h(8), h(10)}, {h(10), h(12)}}, h(8), h(12), {{h(8), h(12), 1}}},
        CasEffectif{"DebordeLaPlage", {{h(6), h(20)}}, h(8), h(18), {{h(8), h(18), 1}}},
        CasEffectif{
            "HorsDeLaPlageOuVide", {{h(19), h(20)}, {h(9), h(9)}, {h(11), h(10)}}, h(8), h(18), {{h(8), h(18), 0}}},
        CasEffectif{"JusquAMinuit", {{h(20), 1440}}, h(18), 1440, {{h(18), h(20), 0}, {h(20), 1440, 1}}},
        CasEffectif{"PlageVide", {{h(8), h(9)}}, h(10), h(10), {}}),
    [](const ::testing::TestParamInfo<CasEffectif> &i) { return std::string(i.param.nom); });

} // namespace
