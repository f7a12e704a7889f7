#pragma once
// Talking to the maker's web service over HTTPS: reading a small text, downloading a
// file, reading the version descriptor and deciding whether a newer version exists.
//
// Every routine blocks until the server answers or a time-out runs out: callers run
// them on a worker thread. None lets an exception out: a failure fills the caller's
// TErreur (tceErreurSSL, tceTimeoutServeur, tceErreurEcritureFlux,
// tceReponseReseauErronee) and the routine answers false or an empty text.
//
// The connection is always checked: https only, TLS 1.2 at least, certificate and
// host name verified against the system's authorities, redirects refused, any HTTP
// status but 200 a failure, answers bounded in size. The connect time-out is 1000 ms;
// the read time-out is a silence of one second on the line, not a limit on the whole
// transfer, so a large file on a slow line still arrives.
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

namespace zk {

inline constexpr long DELAI_CONNEXION_MS = 1000;
inline constexpr long DELAI_LECTURE_MS = 1000; // silence on the line
// A text answer (descriptor, release notes) is small.
inline constexpr qint64 TAILLE_MAX_TEXTE = 512 * 1024;
// An installer.
inline constexpr qint64 TAILLE_MAX_FICHIER = 512LL * 1024 * 1024;

// The two OpenSSL shared libraries the HTTPS client relies on.
inline constexpr const char *NOM_LIBCRYPTO = "libcrypto.so.3";
inline constexpr const char *NOM_LIBSSL = "libssl.so.3";

inline constexpr const char *MESSAGE_TELECHARGEMENT_ANNULE = "Téléchargement annulé";
inline constexpr const char *MESSAGE_SERVEUR_MUET = "Le serveur ne répond pas. Réessayer plus tard.";

// The progress of a download, called on the downloading thread: begin with the
// expected size (0 when the server does not tell it), then the count received so far
// after each block, then end. End is called whenever begin was.
struct TEvenementsTelechargement
{
    std::function<void(qint64 aTailleAttendue)> OnWorkBegin;
    std::function<void(qint64 aRecu)> OnWork;
    std::function<void()> OnWorkEnd;
    // Set from any thread, it stops the transfer at libcurl's next progress call
    // (several times a second, once a second at the least); nothing is then kept.
    const std::atomic_bool *annulation = nullptr;
};

// Checks a downloaded file (by its temporary path) before it takes its final name:
// an empty answer when it is good, else why it is not.
using TValidationTelechargement = std::function<QString(const QString &aFichierTemporaire)>;

// True when the HTTPS client was built with TLS support (OpenSSL). Both flags tell the
// same thing here: the two libraries come and go together. aSimuler forces both false.
bool fichiersSSLPresents(bool &aLibcryptoPresent, bool &aLibsslPresent, bool aSimuler);

// The message telling which of the two libraries are missing, naming the program.
QString renvoieMessageFichiersSSLManquants(TPresenceFichier aLibcryptoPresent, TPresenceFichier aLibsslPresent,
                                           const QString &aNomProgramme);

// Fills the error for missing TLS libraries (tceErreurSSL), aRoutine naming who failed.
void renseigneErreurFichiersSSL(const QString &aRoutine, TErreur &aErreur);

// How the missing-libraries message is shown. The routines run on worker threads: the
// interface installs a shower that hands the text to the main thread. Without one the
// message only goes to the trace log.
void fixeAfficheurErreurs(std::function<void(const QString &)> aAfficheur);

// A file of trusted authorities (PEM) used instead of the system's store; empty
// restores the system's store. For tests against a server of their own.
void fixeFichierAutoritesCertification(const QString &aFichier);
QString fichierAutoritesCertification();

// GET of aURL; the body, trimmed, in aResultat (emptied on failure). aConfigurerSSL is
// the user's setting: TLS 1.2 at least and the verification hold either way.
bool envoieRequeteReseau(const QString &aURL, const QString &aNomProgramme, bool aConfigurerSSL, TErreur &aErreur,
                         const TSimulateurErreurs &aSimulateur, QString &aResultat);

// GET of aURL saved as aNomFichier (a bare file name) in aRepertoire, replacing a file
// of that name only once the whole answer is on disk (and, when given, aValidation
// accepted it). On failure nothing is left in the folder. True on success.
bool telechargeEtSauvegardeFichier(const QString &aURL, const QString &aNomProgramme, const QString &aRepertoire,
                                   const QString &aNomFichier, bool aConfigurerSSL, TErreur &aErreur,
                                   const TSimulateurErreurs &aSimulateur,
                                   const TEvenementsTelechargement &aEvenements = {},
                                   qint64 aTailleMax = TAILLE_MAX_FICHIER,
                                   const TValidationTelechargement &aValidation = {});

// Downloads the installer the record describes into aRepertoire. Its name comes from
// the server, so it is reduced to a safe bare name first, and a file already there is
// never replaced: the next free name is taken ("nom_1.ext"...). The file is never run.
// aCheminFichier, when given, receives the full path written; aValidation, when given,
// checks the whole file before it takes its name.
bool telechargeNouvelleVersion(const TVersionINF &aVersion, const QString &aNomProgramme, const QString &aRepertoire,
                               bool aConfigurerSSL, TErreur &aErreur, const TSimulateurErreurs &aSimulateur,
                               const TEvenementsTelechargement &aEvenements = {}, QString *aCheminFichier = nullptr,
                               const TValidationTelechargement &aValidation = {});

// A file name received from outside reduced to a bare, safe name: the folder part
// dropped, characters outside letters, digits, ".", "-" and "_" replaced by "_", no
// leading dot, no "..", at most 100 characters. Empty when nothing is left.
QString renvoieNomFichierSur(const QString &aNom);

// Parses the version descriptor: one "key=value" per line, lines trimmed, empty lines
// and "#" lines skipped, every blank removed; the line is split at its first "=" and
// the key must be one of "majeure", "mineure", "patch", "fichier", "url",
// "releasenotes" exactly (a later line overrides). Valid when the three numbers are
// whole numbers and the three texts are not empty.
bool analyseFichierVersionINF(const QString &aTexte, QString &aMajeure, QString &aMineure, QString &aPatch,
                              QString &aFichier, QString &aURL, QString &aReleaseNotes);

// The optional "sha256" line of the descriptor (read as the other keys are), in lower
// case; empty when absent.
QString analyseEmpreinteVersionINF(const QString &aTexte);

// Reads the descriptor at aURL and, when it describes a version newer than the running
// one, its release notes. True only when both were read. False without error when the
// version is not newer; a garbled descriptor or empty release notes are the error
// tceReponseReseauErronee, never "no new version".
bool verifieNouvelleVersionDisponible(const QString &aURL, const QString &aNomProgramme, bool aConfigurerSSL,
                                      int aMajeure, int aMineure, int aPatch, TVersionINF &aVersion, TErreur &aErreur,
                                      const TSimulateurErreurs &aSimulateur);

} // namespace zk
