// Saving and loading the whole program data with the large school year of the tests,
// each beside a baseline of the same run that writes or reads the same number of bytes
// with a plain buffered file and a UTF-8 conversion of text of the same size.
// Read the ratios Sauvegarde/Baseline_Ecriture and Chargement/Baseline_Lecture.
//
// The save is the program's own: serialised in memory, then a temporary file, fsync,
// rename and fsync of the folder. Serialisation alone is measured too, to tell the model
// from the disk.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/classes/TReadFlowImpl.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using thrx::TDonneesProgramme;

const zk::TDateTime DEMARRAGE = 45900.5;

TDonneesProgramme &donnees()
{
    static TDonneesProgramme *d = [] {
        auto liste = std::make_unique<thrx::TListeAnneesScolaires>();
        liste->ajoute(testsupport::anneeScolaireFactice(), true);
        liste->activeAnneeScolaire(testsupport::annee_factice::ANNEE);
        auto *racine = new TDonneesProgramme(DEMARRAGE);
        racine->initialiseAssistantDemarrage(*testsupport::annee_factice::identite());
        racine->installeListeAnneesScolaires(std::move(liste));
        return racine;
    }();
    return *d;
}

QTemporaryDir &dossier()
{
    static QTemporaryDir d;
    return d;
}

QString fichier()
{
    return dossier().filePath(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
}

QString fichierBaseline()
{
    return dossier().filePath(QStringLiteral("baseline.txt"));
}

void sauve()
{
    donnees().sauve(fichier(), thrx::DECALAGE_FICHIER_DONNEES, false, false, false, 0, {});
}

// The data file's bytes, as text of the same UTF-8 size.
const QString &texteBaseline()
{
    static const QString t = [] {
        sauve();
        QFile f(fichier());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }();
    return t;
}

void BM_Baseline_Ecriture(benchmark::State &state)
{
    const QString &texte = texteBaseline();
    qint64 octets = 0;
    for (auto _ : state) {
        QFile f(fichierBaseline());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const QByteArray utf8 = texte.toUtf8();
        f.write(utf8);
        f.close();
        octets = utf8.size();
    }
    state.SetBytesProcessed(state.iterations() * octets);
    state.counters["octets"] = static_cast<double>(octets);
}

void BM_Sauvegarde(benchmark::State &state)
{
    texteBaseline();
    for (auto _ : state)
        sauve();
    state.SetBytesProcessed(state.iterations() * QFile(fichier()).size());
    state.counters["octets"] = static_cast<double>(QFile(fichier()).size());
}

void BM_Serialisation(benchmark::State &state)
{
    qint64 octets = 0;
    for (auto _ : state) {
        const QByteArray b =
            donnees().serialise(fichier(), thrx::DECALAGE_FICHIER_DONNEES, false, false, false, 0, {}).FOctets;
        octets = b.size();
    }
    state.SetBytesProcessed(state.iterations() * octets);
}

void BM_Baseline_Lecture(benchmark::State &state)
{
    {
        QFile f(fichierBaseline());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texteBaseline().toUtf8());
    }
    qint64 unites = 0;
    for (auto _ : state) {
        QFile f(fichierBaseline());
        f.open(QIODevice::ReadOnly);
        const QString texte = QString::fromUtf8(f.readAll());
        unites = texte.size();
        benchmark::DoNotOptimize(texte.constData());
    }
    state.SetBytesProcessed(state.iterations() * QFile(fichierBaseline()).size());
    benchmark::DoNotOptimize(unites);
}

// The number of string records in the file, to set beside the stream's own benchmark.
double nombreEnregistrements()
{
    zk::TReadFlowImpl flux(fichier(), static_cast<quint8>(thrx::DECALAGE_FICHIER_DONNEES));
    double n = 0;
    while (flux.octetsRestants() > 0) {
        (void)flux.ReadString();
        ++n;
    }
    return n;
}

void BM_Chargement(benchmark::State &state)
{
    texteBaseline();
    state.counters["enregistrements"] = nombreEnregistrements();
    for (auto _ : state) {
        thrx::TEtapesLectureDonnees etapes;
        auto d = std::make_unique<TDonneesProgramme>(fichier(), DEMARRAGE, etapes, false, false);
        benchmark::DoNotOptimize(d->anneeScolaire());
        // Freeing the model is not loading it.
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFile(fichier()).size());
}

} // namespace

BENCHMARK(BM_Baseline_Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sauvegarde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialisation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chargement)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
