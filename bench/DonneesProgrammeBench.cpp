// Saving and loading the whole program data with the large school year of the tests,
// each beside a baseline of the same run that writes or reads the same number of bytes
// with a plain buffered file and a UTF-8 conversion of text of the same size.
// The run ends with the ratios Sauvegarde/Baseline_Ecriture (goal 4, the save's two fsync
// included), Serialisation/Baseline_Ecriture (goal 2.5) and Chargement/Baseline_Lecture
// (goal 8): the levels the core reached before the interface was built on it (about 2.5,
// 1.3 and 5.5), with room for a busy machine.
//
// The save is the program's own: serialised in memory, then a temporary file, fsync,
// rename and fsync of the folder. Serialisation alone is measured too, to tell the model
// from the disk.
#include "bench/Ratios.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/classes/TReadFlowImpl.h"

#include "bench/Ratios.h"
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
    donnees().sauve(fichier(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                    thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans, 0, {});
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
    benchratios::exigeNonNul(state, "octets");
}

void BM_Sauvegarde(benchmark::State &state)
{
    texteBaseline();
    for (auto _ : state)
        sauve();
    state.SetBytesProcessed(state.iterations() * QFile(fichier()).size());
    state.counters["octets"] = static_cast<double>(QFile(fichier()).size());
    benchratios::exigeNonNul(state, "octets");
}

void BM_Serialisation(benchmark::State &state)
{
    qint64 octets = 0;
    for (auto _ : state) {
        const QByteArray b =
            donnees()
                .serialise(fichier(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                           thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans, 0, {})
                .FOctets;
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
    benchratios::exigeNonNul(state, "enregistrements");
    for (auto _ : state) {
        thrx::TEtapesLectureDonnees etapes;
        auto d = std::make_unique<TDonneesProgramme>(fichier(), DEMARRAGE, etapes, thrx::TActionDemarrage::sans,
                                                     thrx::TActionChargementDonnees::sans);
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

int main(int argc, char **argv)
{
    return benchratios::lance(argc, argv,
                              {{"BM_Sauvegarde", "BM_Baseline_Ecriture", 4.0, true},
                               {"BM_Serialisation", "BM_Baseline_Ecriture", 2.5},
                               {"BM_Chargement", "BM_Baseline_Lecture", 8.0}});
}
