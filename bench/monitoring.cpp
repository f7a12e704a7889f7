// Cost of tracing a routine, against the same routine untraced, in one run.
// "off": logging inactive, the case of every run without the trace option: should stay
// within a few nanoseconds of the baseline (a ratio of 2 at most, the baseline being a
// call of about 2 ns). "on": each routine writes two lines to disk, shown for comparison.
#include "bench/Ratios.h"
#include "zk/src/Start.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

int gCompteur = 0;

__attribute__((noinline)) void routineSimple()
{
    benchmark::DoNotOptimize(++gCompteur);
}

__attribute__((noinline)) void routineTracee()
{
    ZK_TRACE_ROUTINE("TBench.routine");
    benchmark::DoNotOptimize(++gCompteur);
}

void BM_SansTrace(benchmark::State &state)
{
    for (auto _ : state)
        routineSimple();
}

void BM_TraceInactive(benchmark::State &state)
{
    QTemporaryDir dossier;
    zk::initialiseLibrairie(32, 48, QDir(dossier.path()).filePath(QStringLiteral("bench.log")),
                            zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, QString(),
                            zk::TOptionVisionneuse::inactive, zk::TOptionVisionneuse::inactive,
                            zk::TOptionVisionneuse::inactive, QString(), 0, nullptr, zk::TSignature::avec,
                            zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
    zk::VARIABLE_LOGUER = false;
    for (auto _ : state)
        routineTracee();
    zk::VARIABLE_LOGUER = true;
    zk::libereLibrairie();
}

void BM_TraceActive(benchmark::State &state)
{
    QTemporaryDir dossier;
    zk::initialiseLibrairie(32, 48, QDir(dossier.path()).filePath(QStringLiteral("bench.log")),
                            zk::TChronometrage::avec, zk::TEmplacementChronometrages::dansLaTrace, QString(),
                            zk::TOptionVisionneuse::inactive, zk::TOptionVisionneuse::inactive,
                            zk::TOptionVisionneuse::inactive, QString(), 1000, nullptr, zk::TSignature::avec,
                            zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
    for (auto _ : state)
        routineTracee();
    zk::libereLibrairie();
}

} // namespace

BENCHMARK(BM_SansTrace);
BENCHMARK(BM_TraceInactive);
BENCHMARK(BM_TraceActive);
int main(int argc, char **argv)
{
    return benchratios::lance(argc, argv,
                              {{"BM_TraceInactive", "BM_SansTrace", 2.0}, {"BM_TraceActive", "BM_SansTrace"}});
}
