// Generation of the working-week board of a full school year (zone A 2025-2026) for a
// large team: 60 AED, a planning of 400 day bars and 5 boarding nights of 2 AED each.
// Baseline: deep copies of those 400 bars, 36 times (the bars the weeks of a school year
// hold). The run ends with the ratio Generation/Baseline, which should stay at or below 5.
#include "bench/Ratios.h"
#include "src/classes/readWrite/Semainier.h"
#include "tests/support/SemainierFactice.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int NOMBRE_SEMAINES = 36;

const testsupport::TDonneesSemainierFactices &donnees()
{
    static const testsupport::TDonneesSemainierFactices d =
        testsupport::creeDonneesSemainier({.nombreAED = 60, .nombreBarrettesJour = 400, .nombreNuits = 5});
    return d;
}

void Baseline_CopieBarrettes(benchmark::State &state)
{
    const auto barrettes = donnees().planning->listeDesBarrettes().elements();
    for (auto _ : state) {
        // Held as the board holds them: one list of copies per week.
        std::vector<std::vector<std::unique_ptr<thrx::TBarrette>>> semaines(NOMBRE_SEMAINES);
        for (auto &copies : semaines) {
            copies.reserve(static_cast<std::size_t>(barrettes.size()));
            for (const thrx::TBarrette *b : barrettes) {
                if (!b->barretteJour())
                    continue;
                auto c = std::make_unique<thrx::TBarrette>();
                c->clone(*b);
                copies.push_back(std::move(c));
            }
        }
        benchmark::DoNotOptimize(semaines.data());
    }
    state.counters["barrettes"] = static_cast<double>(NOMBRE_SEMAINES * 400);
}
BENCHMARK(Baseline_CopieBarrettes)->Unit(benchmark::kMillisecond);

void Generation_Semainier(benchmark::State &state)
{
    const auto &d = donnees();
    std::size_t nombre = 0;
    for (auto _ : state) {
        auto semainier = d.genere();
        nombre = 0;
        for (const auto &[lundi, liste] : semainier->listeBarrettes().semaines())
            nombre += static_cast<std::size_t>(liste->effectif());
        benchmark::DoNotOptimize(semainier.get());
    }
    state.counters["barrettes"] = static_cast<double>(nombre);
    benchratios::exigeNonNul(state, "barrettes");
}
BENCHMARK(Generation_Semainier)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lance(argc, argv, {{"Generation_Semainier", "Baseline_CopieBarrettes", 5.0}});
}
