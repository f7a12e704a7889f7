// Arbitrary bytes fed to the data-file reader: only its documented failures may come out
// (the damaged-file message, a foreign file, an unknown format); no crash, no sanitizer
// report. Data that read are saved again, and what is saved reads back.
//
// The first byte picks how the input becomes a file, so that every block is reached
// within a short input. The valid file is a small school year with every block present.
//   0 to 9:   that many top-level items of the valid file, then the rest of the input;
//   10 to 19: the valid file overwritten, from the offset in the next two bytes (big
//             endian, modulo its size), by the rest of the input;
//   20 and above: the rest of the input is the whole file.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/modele/EmpreinteMotDePasse.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QByteArray>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using thrx::TDonneesProgramme;

constexpr quint8 DECALAGE = static_cast<quint8>(thrx::DECALAGE_FICHIER_DONNEES);
const zk::TDateTime DEMARRAGE = 45900.5;

struct Base
{
    // The first k items of the valid file, for k = 0 .. 9.
    std::array<QByteArray, TDonneesProgramme::NOMBRE_ELEMENTS> prefixes;
    QByteArray fichier;
};

const Base &base()
{
    static const Base b = [] {
        namespace af = testsupport::annee_factice;
        // The same file on every run, so that a crashing input reproduces.
        const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 9, 1), QTime(8, 0)));
        TDonneesProgramme d(DEMARRAGE);
        d.initialiseAssistantDemarrage(*af::identite());
        thrx::TAssistantDemarrage &a = *d.assistantDemarrage();
        a.fixeDebutAnneeScolaire(af::ANNEE, -1);
        a.fixeOrganisationHebdomadaire(*af::organisation());
        a.fixeParametresMetier(thrx::TParametresMetier());
        a.fixeCalendrierScolaire(
            *thrx::TCalendrierScolaireAssistant::renvoieCalendrierScolaire(af::ANNEE, QStringLiteral("Zone A")));
        a.fixeListePostesVieScolaire(*af::postes(2));
        a.fixeEquipe(*af::equipe(2));
        fuzz::verifie(d.appliqueAssistantDemarrage());
        d.demarreCreationNouvelleAnneeScolaire();
        // Its entries name the executable's path: the file must not depend on it.
        d.actionsCollector().vider();
        Base resultat;
        for (int k = 0; k < TDonneesProgramme::NOMBRE_ELEMENTS; ++k) {
            zk::TWriteFlowImpl flux(resultat.prefixes[static_cast<std::size_t>(k)], DECALAGE);
            for (int i = 0; i < k; ++i)
                d.ecrisElement(i, flux);
            flux.valider();
        }
        zk::TWriteFlowImpl flux(resultat.fichier, DECALAGE);
        d.ecrisDonnees(flux);
        flux.valider();
        return resultat;
    }();
    return b;
}

// Reads aOctets; nullptr when the reader refuses them with one of its failures.
std::unique_ptr<TDonneesProgramme> lit(const QByteArray &aOctets)
{
    thrx::TEtapesLectureDonnees etapes;
    try {
        auto d =
            std::make_unique<TDonneesProgramme>(aOctets, QStringLiteral("fuzz.hrxdonnees"), DEMARRAGE, etapes,
                                                thrx::TActionDemarrage::avec, thrx::TActionChargementDonnees::avec);
        fuzz::verifie(thrx::TEtapesLectureDonneesAssistant::nombreEtapesLues(etapes) ==
                      TDonneesProgramme::NOMBRE_ELEMENTS);
        return d;
    } catch (const thrx::EFichierNonFichierDeDonnees &) {
    } catch (const thrx::EFormatFichierDeDonneesNonPrisEnCharge &) {
    } catch (const zk::Exception &e) {
        // A damaged file's message, followed by the reason when bytes follow the data.
        fuzz::verifie(
            e.message().startsWith(TDonneesProgramme::messageEchecLecture(QStringLiteral("fuzz.hrxdonnees"))));
    }
    // The steps read are a prefix of the ten.
    const int lues = thrx::TEtapesLectureDonneesAssistant::nombreEtapesLues(etapes);
    const auto tableau = thrx::TEtapesLectureDonneesAssistant::enTableau(etapes);
    for (int i = lues; i < TDonneesProgramme::NOMBRE_ELEMENTS; ++i)
        fuzz::verifie(!tableau[static_cast<std::size_t>(i)]);
    return nullptr;
}

QByteArray sauve(TDonneesProgramme &d)
{
    return d
        .serialise(QStringLiteral("fuzz.hrxdonnees"), thrx::DECALAGE_FICHIER_DONNEES,
                   thrx::TActionQuitterProgramme::sans, thrx::TActionSauverDonnees::sans,
                   thrx::TFichierBinaireActions::sans, 0, {})
        .FOctets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDonnees, size_t aTaille)
{
    // The users' hashes are checked for their form, not their strength: one iteration
    // keeps a file of many users with passwords as fast as any other.
    static const thrx::TIterationsEmpreinteFixees rapide(thrx::TEmpreinteMotDePasse::ITERATIONS_MINIMUM);
    if (aTaille < 1)
        return 0;
    const QByteArray reste(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));
    const int mode = aDonnees[0];
    QByteArray fichier;
    if (mode < TDonneesProgramme::NOMBRE_ELEMENTS) {
        fichier = base().prefixes[static_cast<std::size_t>(mode)] + reste;
    } else if (mode < 2 * TDonneesProgramme::NOMBRE_ELEMENTS) {
        if (reste.size() < 2)
            return 0;
        fichier = base().fichier;
        const qsizetype position =
            ((static_cast<uchar>(reste[0]) << 8) | static_cast<uchar>(reste[1])) % fichier.size();
        const QByteArray remplacement = reste.mid(2);
        fichier.replace(position, std::min(remplacement.size(), fichier.size() - position), remplacement);
    } else {
        fichier = reste;
    }

    auto d = lit(fichier);
    if (!d)
        return 0;
    // What reads is saved, and the saved file reads back: a file the program accepted
    // never turns into one it refuses.
    auto relu = lit(sauve(*d));
    fuzz::verifie(relu != nullptr);
    fuzz::verifie(lit(sauve(*relu)) != nullptr);
    return 0;
}
