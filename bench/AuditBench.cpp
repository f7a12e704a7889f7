// The yearly audit of every AED on a large school year (60 AED, the board generated for
// the whole year with absences, services out of contract, events and boarding nights):
// what the AED dashboard shows. Baseline: one plain pass that sums the amplitude of every
// bar of the board. The run ends with the ratio AuditEquipe/Baseline, which should stay
// at or below 5, and what auditing the AED one at a time would cost (AuditAEDUnParUn).
#include "bench/Ratios.h"
#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "tests/support/AnneeScolaireFactice.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

struct Donnees
{
    std::unique_ptr<thrx::TAnneeScolaire> annee;
    std::vector<const thrx::TSurveillant *> equipe;
    int nombreBarrettes = 0;
};

const Donnees &donnees()
{
    static const Donnees d = [] {
        // A team audit frees its results together, at the top of the heap: glibc gives those
        // pages back and faults them in again at the next pass, or not, depending on what the
        // setup left in the heap. Fixed thresholds keep that out of the measure.
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_MMAP_THRESHOLD, 16 << 20);
        Donnees r;
        r.annee = testsupport::anneeScolaireFactice();
        for (const thrx::TSurveillant *aed : r.annee->equipe().elements())
            r.equipe.push_back(aed);
        const thrx::TSemainier &s = *r.annee->semainier();
        for (const auto &[lundi, liste] : s.listeBarrettes().semaines())
            r.nombreBarrettes += liste->effectif();
        return r;
    }();
    return d;
}

void Baseline_SommeDureesBarrettes(benchmark::State &state)
{
    const thrx::TSemainier &s = *donnees().annee->semainier();
    for (auto _ : state) {
        long long total = 0;
        for (const auto &[lundi, liste] : s.listeBarrettes().semaines())
            for (const thrx::TBarrette *b : liste->elements())
                total += b->amplitudeEnMinutes();
        benchmark::DoNotOptimize(total);
    }
    state.counters["barrettes"] = donnees().nombreBarrettes;
    benchratios::exigeNonNul(state, "barrettes");
}

void AuditEquipe(benchmark::State &state)
{
    const Donnees &d = donnees();
    const thrx::TSemainier &s = *d.annee->semainier();
    for (auto _ : state) {
        auto audits =
            thrx::TAuditSemaininer::creePourEquipe(s, d.equipe, true, d.annee->parametresMetier(), s.premierLundi(),
                                                   s.dernierLundi(), s.lundiCourant(), thrx::TSemainesAuditees::toutes);
        benchmark::DoNotOptimize(audits.data());
    }
    state.counters["AED"] = static_cast<double>(d.equipe.size());
    state.counters["barrettes"] = d.nombreBarrettes;
    benchratios::exigeNonNul(state, "barrettes");
}

void AuditAEDUnParUn(benchmark::State &state)
{
    const Donnees &d = donnees();
    const thrx::TSemainier &s = *d.annee->semainier();
    for (auto _ : state) {
        for (const thrx::TSurveillant *aed : d.equipe) {
            thrx::TAuditSemaininer audit(s, *aed, true, d.annee->parametresMetier(), s.premierLundi(), s.dernierLundi(),
                                         s.lundiCourant(), thrx::TSemainesAuditees::toutes);
            benchmark::DoNotOptimize(audit.renvoieNombreSemaines());
        }
    }
    state.counters["AED"] = static_cast<double>(d.equipe.size());
}

} // namespace

BENCHMARK(Baseline_SommeDureesBarrettes)->Unit(benchmark::kMicrosecond);
BENCHMARK(AuditEquipe)->Unit(benchmark::kMicrosecond);
BENCHMARK(AuditAEDUnParUn)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchratios::lance(
        argc, argv,
        {{"AuditEquipe", "Baseline_SommeDureesBarrettes", 5.0}, {"AuditAEDUnParUn", "Baseline_SommeDureesBarrettes"}});
}
