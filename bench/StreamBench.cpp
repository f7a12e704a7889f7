// Throughput of the persistence stream on 1,000,000 string records of 5 to 60
// characters, beside plain UTF-16 <-> UTF-8 conversion of the same texts by Qt.
// The run ends with the ratios Stream/Baseline, writing and reading, each of which should
// stay at or below 2.
#include "bench/Ratios.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TLowLevelWrite.h"

#include "bench/Ratios.h"
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int NOMBRE_ENREGISTREMENTS = 1000000;
// Handed to the writer and the reader alike: the two reading benchmarks open what they wrote with
// the same value.
constexpr quint8 DECALAGE = 17;

// Built once, on the first call, then shared by reference: every benchmark works on the very same
// texts, which the ratios rely on.
const QStringList &textes()
{
    static const QStringList liste = [] {
        // Words of the program's data: names, posts, remarks, with French accents.
        const QStringList mots = {
            QStringLiteral("Surveillance"), QStringLiteral("cour"),      QString::fromUtf8("récréation"),
            QStringLiteral("Dupont"),       QStringLiteral("internat"),  QString::fromUtf8("étude"),
            QStringLiteral("CDI"),          QString::fromUtf8("entrée"), QStringLiteral("Martin"),
            QStringLiteral("permanence"),   QStringLiteral("12h30"),     QString::fromUtf8("Hélène"),
        };
        // A fixed seed, so that runs of the same build convert the same texts and their figures
        // can be compared.
        std::mt19937 generateur(20240907);
        std::uniform_int_distribution<int> longueur(5, 60);
        std::uniform_int_distribution<int> mot(0, int(mots.size()) - 1);
        QStringList l;
        l.reserve(NOMBRE_ENREGISTREMENTS);
        for (int i = 0; i < NOMBRE_ENREGISTREMENTS; ++i) {
            const int n = longueur(generateur);
            QString s;
            // Whole words, each with its space, are added until the drawn length is reached, then
            // the excess is cut. For n = 15, "Surveillance " (13) and "CDI " (17) give
            // "Surveillance CD".
            while (s.size() < n)
                s += mots[mot(generateur)] + QLatin1Char(' ');
            s.truncate(n);
            l.append(s);
        }
        return l;
    }();
    return liste;
}

// Counts UTF-16 units, not characters or UTF-8 bytes. It walks the whole list at each call, so it
// is called after the timed loops.
qint64 unitesTotales()
{
    qint64 n = 0;
    for (const QString &s : textes())
        n += s.size();
    return n;
}

void BM_Baseline_Ecriture(benchmark::State &state)
{
    const QStringList &l = textes();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString &s : l) {
            const QByteArray b = s.toUtf8();
            total += b.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * l.size());
    // Two bytes per UTF-16 unit: the volume is that of the texts in memory, whatever the encoded
    // size, so both sides of a ratio report throughput on the same basis.
    state.SetBytesProcessed(state.iterations() * unitesTotales() * 2);
}

void BM_Stream_Ecriture(benchmark::State &state)
{
    const QStringList &l = textes();
    // One destination kept from run to run, as the baseline reuses its memory too: the
    // figure is the encoding, not the system's first touch of 45 MB of fresh pages.
    QByteArray octets;
    octets.reserve(64 * 1024 * 1024);
    for (auto _ : state) {
        // Empties the array but keeps its reserved memory; clear() would release it and each
        // iteration would pay for the allocation again.
        octets.resize(0);
        {
            zk::TLowLevelWrite w(octets, DECALAGE);
            for (const QString &s : l)
                w.WriteString(s);
            w.valider();
        }
        benchmark::DoNotOptimize(octets.size());
    }
    state.SetItemsProcessed(state.iterations() * l.size());
    state.SetBytesProcessed(state.iterations() * unitesTotales() * 2);
}

void BM_Baseline_Lecture(benchmark::State &state)
{
    // Encoded ahead of the loop, so that only the decoding is timed.
    QList<QByteArray> utf8;
    utf8.reserve(textes().size());
    for (const QString &s : textes())
        utf8.append(s.toUtf8());
    for (auto _ : state) {
        qint64 total = 0;
        for (const QByteArray &b : utf8) {
            const QString s = QString::fromUtf8(b);
            total += s.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * utf8.size());
    state.SetBytesProcessed(state.iterations() * unitesTotales() * 2);
}

void BM_Stream_Lecture(benchmark::State &state)
{
    QByteArray octets;
    {
        // Written once, outside the timing; the block ends the writer before the first reader
        // opens the array.
        zk::TLowLevelWrite w(octets, DECALAGE);
        for (const QString &s : textes())
            w.WriteString(s);
        w.valider();
    }
    for (auto _ : state) {
        // A new reader at each iteration starts again from the first record. The loop below counts
        // records rather than testing for the end, so it must ask for exactly as many as were
        // written.
        zk::TLowLevelRead r(octets, DECALAGE);
        qint64 total = 0;
        for (int i = 0; i < NOMBRE_ENREGISTREMENTS; ++i)
            total += r.ReadString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * NOMBRE_ENREGISTREMENTS);
    state.SetBytesProcessed(state.iterations() * unitesTotales() * 2);
}

// The same through a real file: temporary file, fsync, rename; then reading it back.
void BM_Stream_Fichier_AllerRetour(benchmark::State &state)
{
    QTemporaryDir dossier;
    // The same path serves each iteration: from the second on, the writer finds the previous file
    // there. The folder goes with the QTemporaryDir.
    const QString chemin = dossier.filePath(QStringLiteral("bench.hrx"));
    for (auto _ : state) {
        {
            zk::TLowLevelWrite w(chemin, DECALAGE);
            for (const QString &s : textes())
                w.WriteString(s);
            w.valider();
        }
        zk::TLowLevelRead r(chemin, DECALAGE);
        qint64 total = 0;
        for (int i = 0; i < NOMBRE_ENREGISTREMENTS; ++i)
            total += r.ReadString().size();
        benchmark::DoNotOptimize(total);
    }
    // One item is a record both written and read back.
    state.SetItemsProcessed(state.iterations() * NOMBRE_ENREGISTREMENTS);
}

} // namespace

BENCHMARK(BM_Baseline_Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stream_Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stream_Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stream_Fichier_AllerRetour)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The names must match the registered functions. The file round trip has no baseline, hence no
    // ratio here.
    return benchratios::lance(
        argc, argv,
        {{"BM_Stream_Ecriture", "BM_Baseline_Ecriture", 2.0}, {"BM_Stream_Lecture", "BM_Baseline_Lecture", 2.0}});
}
