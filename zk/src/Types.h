#pragma once
// Small value types shared across the foundation library.
#include <QString>
#include <cstdint>

namespace zk {

// Weekdays, Monday first as the planning counts them.
enum class TJours : std::uint8_t {
    tjourLundi = 0,
    tjourMardi,
    tjourMercredi,
    tjourJeudi,
    tjourVendredi,
    tjourSamedi,
    tjourDimanche
};
inline constexpr int NOMBRE_JOURS = 7;

// Two-way options of calls, one type per meaning, so that a call names each option and
// the compiler refuses one in the place of another. Each holds a bool with its "false"
// value first: a Boolean b converts with E{b}, back with e == E::<second value>.
enum class TChronometrage : bool { sans, avec };
enum class TEmplacementChronometrages : bool { dansLaTrace, aPart };
// The external viewer's options, accepted and inert on Linux.
enum class TOptionVisionneuse : bool { inactive, active };
// The three persistence switches.
enum class TSignature : bool { sans, avec };
enum class TInversionChaine : bool { sans, avec };
enum class TDecalageChaine : bool { sans, avec };
enum class TPresenceFichier : bool { absent, present };
enum class TVisibilite : bool { invisible, visible };
enum class TActivation : bool { inactif, actif };

// Four switches that make the network routines fail at a chosen step, for testing.
// A value: routines receive a copy. Set by name: TSimulateurErreurs{.simulerErreurRequeteReseau = true}.
struct TSimulateurErreurs
{
    bool simulerErreurFichiersSSL = false;
    bool simulerErreurTelechargementFichier = false;
    bool simulerErreurRequeteReseau = false;
    bool simulerErreurEcritureFichierTelecharge = false;

    bool operator==(const TSimulateurErreurs &) const = default;
};

// A published version of the program, as the web service's descriptor gives it.
struct TVersionINF
{
    int majeure = 0;
    int mineure = 0;
    int patch = 0;
    QString fichier;
    QString url;
    QString releaseNotes;
    // The installer's SHA-256 in hexadecimal, when the descriptor publishes one ("sha256").
    QString sha256;
};

} // namespace zk
