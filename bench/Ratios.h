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
// "BM_Baseline/vertical:1"). The time compared is the CPU time of the benchmark's thread per
// iteration (a shared, busy machine leaves it nearly untouched where it stretches the real
// time several-fold), or the real time for a goal that counts waits (disk syncs, other
// threads), the median of the repetitions when there are several. A goal of 0 shows the ratio for comparison only.
// With BENCHRATIOS_TABLE set to a file name, each ratio is also appended there as one
// tab-separated line (scripts/bench gathers them into one table). The program exits non-zero
// when a benchmark reported an error (SkipWithError: nothing drawn, wrong page count...).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace benchratios {

struct TObjectif
{
    std::string mesure;
    std::string base;
    double plafond = 0; // the highest ratio the goal allows; 0: no goal
    bool tempsReel = false; // compare real times rather than CPU times
};

// The console report, keeping each run's real time per iteration in seconds.
class TRapport : public benchmark::ConsoleReporter
{
public:
    TRapport() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run> &aRuns) override
    {
        for (const Run &r : aRuns)
            if (r.run_type == Run::RT_Iteration && r.error_occurred)
                FErreurs.push_back(r.benchmark_name() + ": " + r.error_message);
            else if (r.run_type == Run::RT_Iteration) {
                const double unite = benchmark::GetTimeUnitMultiplier(r.time_unit);
                FTemps[r.benchmark_name()].push_back(r.GetAdjustedCPUTime() / unite);
                FTempsReels[r.benchmark_name()].push_back(r.GetAdjustedRealTime() / unite);
            }
        ConsoleReporter::ReportRuns(aRuns);
    }

    static double mediane(std::vector<double> t)
    {
        if (t.empty())
            return -1;
        std::sort(t.begin(), t.end());
        const std::size_t m = t.size() / 2;
        return t.size() % 2 ? t[m] : (t[m - 1] + t[m]) / 2;
    }

    // The median time of a run name; a negative value when it did not run.
    double temps(const std::string &aNom, bool aReel) const { return mediane(repetitions(aNom, aReel)); }

    // Each repetition's time of a run name, in the order they ran.
    std::vector<double> repetitions(const std::string &aNom, bool aReel) const
    {
        const auto &temps = aReel ? FTempsReels : FTemps;
        const auto it = temps.find(aNom);
        return it == temps.end() ? std::vector<double>() : it->second;
    }

    const std::vector<std::string> &erreurs() const { return FErreurs; }

    std::vector<std::string> noms() const
    {
        std::vector<std::string> r;
        for (const auto &[nom, t] : FTemps)
            r.push_back(nom);
        return r;
    }

private:
    std::map<std::string, std::vector<double>> FTemps; // CPU
    std::map<std::string, std::vector<double>> FTempsReels;
    std::vector<std::string> FErreurs;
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
            const double t = aRapport.temps(nom, o.tempsReel);
            const double b = aRapport.temps(base, o.tempsReel);
            if (t < 0 || b <= 0)
                continue;
            if (!titre) {
                std::printf("\nRatio to the same run's baseline (median time per iteration):\n");
                titre = true;
            }
            const double ratio = t / b;
            // The spread: the lowest and highest ratio of the repetitions taken pairwise
            // (with interleaving, repetition i of the measure ran next to that of the baseline).
            const std::vector<double> rt = aRapport.repetitions(nom, o.tempsReel),
                                      rb = aRapport.repetitions(base, o.tempsReel);
            double bas = ratio, haut = ratio;
            for (std::size_t i = 0; i < std::min(rt.size(), rb.size()); ++i)
                if (rb[i] > 0) {
                    bas = std::min(bas, rt[i] / rb[i]);
                    haut = std::max(haut, rt[i] / rb[i]);
                }
            if (o.plafond > 0)
                std::printf("  %-40s / %-32s %6.2f %s  goal <= %.2f: %s\n", nom.c_str(), base.c_str(), ratio,
                            o.tempsReel ? "real" : "cpu ", o.plafond, ratio <= o.plafond ? "met" : "MISSED");
            else
                std::printf("  %-40s / %-32s %6.2f %s  (for comparison)\n", nom.c_str(), base.c_str(), ratio,
                            o.tempsReel ? "real" : "cpu ");
            if (const char *table = std::getenv("BENCHRATIOS_TABLE"); table && *table)
                if (FILE *f = std::fopen(table, "a")) {
                    std::fprintf(f, "%s\t%s\t%.6g\t%.6g\t%.4f\t%.4f\t%.4f\t%.2f\t%zu\t%s\n", nom.c_str(), base.c_str(),
                                 t * 1e3, b * 1e3, ratio, bas, haut, o.plafond, std::min(rt.size(), rb.size()),
                                 o.tempsReel ? "real" : "cpu");
                    std::fclose(f);
                }
        }
    std::fflush(stdout);
}

// Called after the loop: fails the benchmark when its counter says that nothing was drawn,
// laid out or written, so that a ratio of two empty screens is never read as a result.
inline void exigeNonNul(benchmark::State &aState, const std::string &aCompteur)
{
    const auto it = aState.counters.find(aCompteur);
    if (it == aState.counters.end() || it->second.value <= 0)
        aState.SkipWithError((aCompteur + " is 0: nothing was measured").c_str());
}

// The CPU time of the calling thread, in seconds.
inline double tempsCpuFil()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One frame of the screen: what a view interaction may take.
constexpr double DUREE_IMAGE_MS = 16.0;

// Runs the benchmark loop of a view interaction (aCorps once per iteration) and checks that
// one iteration fits in one frame: the benchmark thread's CPU time per iteration (a busy
// machine barely stretches it) after the first, which fills the view's caches, is reported as
// "ms_image" and fails the benchmark above DUREE_IMAGE_MS; the first is "ms_premiere", shown.
template <typename Corps>
void boucleDansUneImage(benchmark::State &aState, Corps &&aCorps)
{
    double debut = tempsCpuFil(), premiere = -1;
    for (auto _ : aState) {
        aCorps();
        if (premiere < 0) {
            const double t = tempsCpuFil();
            premiere = (t - debut) * 1e3;
            debut = t;
        }
    }
    if (aState.iterations() < 2)
        return;
    const double ms = (tempsCpuFil() - debut) * 1e3 / double(aState.iterations() - 1);
    aState.counters["ms_image"] = ms;
    aState.counters["ms_premiere"] = premiere;
    if (ms > DUREE_IMAGE_MS)
        aState.SkipWithError(("one iteration takes " + std::to_string(ms) + " ms of CPU, more than one frame (" +
                              std::to_string(DUREE_IMAGE_MS) + " ms)")
                                 .c_str());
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
    for (const std::string &e : rapport.erreurs())
        std::fprintf(stderr, "benchmark failed: %s\n", e.c_str());
    return rapport.erreurs().empty() ? 0 : 1;
}

} // namespace benchratios
