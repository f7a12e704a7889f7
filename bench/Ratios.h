#pragma once
// Runs a benchmark program and ends its report with the ratio of each measure to its
// baseline of the same run, beside the goal: a miss is seen without dividing by hand.
//
//     int main(int argc, char **argv)
//     {
//         return benchratios::lance(argc, argv, {{"BM_ExportePdf", "BM_Baseline", 2.0}});
//     }
//
// A measure and its baseline are paired argument for argument ("BM_Grid/vertical:1" with
// "BM_Baseline/vertical:1"). The time compared is the real time per iteration, the median
// of the repetitions when there are several. A goal of 0 shows the ratio for comparison only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace benchratios {

struct TObjectif
{
    std::string mesure;
    std::string base;
    double plafond = 0; // the highest ratio the goal allows; 0: no goal
};

// The console report, keeping each run's real time per iteration in seconds.
class TRapport : public benchmark::ConsoleReporter
{
public:
    TRapport() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run> &aRuns) override
    {
        for (const Run &r : aRuns)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                FTemps[r.benchmark_name()].push_back(r.GetAdjustedRealTime() /
                                                     benchmark::GetTimeUnitMultiplier(r.time_unit));
        ConsoleReporter::ReportRuns(aRuns);
    }

    // The median time of a run name; a negative value when it did not run.
    double temps(const std::string &aNom) const
    {
        const auto it = FTemps.find(aNom);
        if (it == FTemps.end() || it->second.empty())
            return -1;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const std::size_t m = t.size() / 2;
        return t.size() % 2 ? t[m] : (t[m - 1] + t[m]) / 2;
    }

    std::vector<std::string> noms() const
    {
        std::vector<std::string> r;
        for (const auto &[nom, t] : FTemps)
            r.push_back(nom);
        return r;
    }

private:
    std::map<std::string, std::vector<double>> FTemps;
};

inline void afficheRatios(const TRapport &aRapport, const std::vector<TObjectif> &aObjectifs)
{
    bool titre = false;
    for (const TObjectif &o : aObjectifs)
        for (const std::string &nom : aRapport.noms()) {
            // The measure itself or one of its argument variants ("/...").
            if (nom.compare(0, o.mesure.size(), o.mesure) != 0 ||
                (nom.size() > o.mesure.size() && nom[o.mesure.size()] != '/'))
                continue;
            const std::string base = o.base + nom.substr(o.mesure.size());
            const double t = aRapport.temps(nom);
            const double b = aRapport.temps(base);
            if (t < 0 || b <= 0)
                continue;
            if (!titre) {
                std::printf("\nRatio to the same run's baseline (real time per iteration):\n");
                titre = true;
            }
            const double ratio = t / b;
            if (o.plafond > 0)
                std::printf("  %-40s / %-32s %6.2f   goal <= %.2f: %s\n", nom.c_str(), base.c_str(), ratio, o.plafond,
                            ratio <= o.plafond ? "met" : "MISSED");
            else
                std::printf("  %-40s / %-32s %6.2f   (for comparison)\n", nom.c_str(), base.c_str(), ratio);
        }
    std::fflush(stdout);
}

// Initialises Google Benchmark from the command line, runs the benchmarks it selects, then
// prints the ratios of those that ran with their baseline.
inline int lance(int argc, char **argv, const std::vector<TObjectif> &aObjectifs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    afficheRatios(rapport, aObjectifs);
    return 0;
}

} // namespace benchratios
