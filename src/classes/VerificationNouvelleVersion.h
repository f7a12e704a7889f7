#pragma once
// The check for a newer version of the program, and the rules an offered version must
// meet before anything of it is downloaded.
//
// The check runs the request on a worker thread; its end comes back on the thread that
// owns the object (the main thread). The in-progress flag is set there, before the
// worker starts, and cleared there once the end is handled: the window refuses to close
// meanwhile. The silent check runs at most once per run.
//
// Nothing downloaded is ever started. An offered version is refused unless its file name
// is a bare name, its address is https on the web service's own host, and its published
// SHA-256 (when the descriptor gives one) is well formed; the downloaded file must then
// match that hash before it takes its name.
#include "zk/src/RoutinesInternet.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QObject>
#include <QString>

#include <functional>

class QThread;

namespace thrx {

class TActionsCollector;

// Why aVersion is not offered; empty when it may be downloaded.
QString controleVersionProposee(const zk::TVersionINF &aVersion);

// The lower-case hexadecimal SHA-256 of a file, empty when it cannot be read.
QString empreinteSHA256Fichier(const QString &aChemin);

// Downloads the version into aRepertoire (the Downloads folder) once controleVersionProposee
// accepts it, checking the published hash before the file takes its name. A refusal is the
// error tceReponseReseauErronee, and nothing is written. Never runs the file.
bool telechargeVersionProposee(const zk::TVersionINF &aVersion, const QString &aNomProgramme,
                               const QString &aRepertoire, bool aConfigurerSSL, zk::TErreur &aErreur,
                               const zk::TSimulateurErreurs &aSimulateur,
                               const zk::TEvenementsTelechargement &aEvenements = {},
                               QString *aCheminFichier = nullptr);

// What the end of a download says of the file at aCheminFichier, a question whose « Oui » opens
// its folder. A Debian package (.deb), what the service offers on Linux, is named as a package
// to install, with the two ways: open it, or the apt command to type in a terminal. The
// program itself runs nothing.
QString messageVersionTelechargee(const QString &aCheminFichier);

// Whether a check is silent (start-up) or asked from the menu; "false" value first.
enum class TVerificationSilencieuse : bool { non, oui };
enum class TVerificationForcee : bool { non, oui };

class TVerificateurNouvelleVersion : public QObject
{
    Q_OBJECT
public:
    // The request itself (address, answer, error); zk::verifieNouvelleVersionDisponible with
    // the program's version unless replaced (tests).
    using TRequete = std::function<bool(const QString &aURL, zk::TVersionINF &aVersion, zk::TErreur &aErreur)>;

    explicit TVerificateurNouvelleVersion(QObject *aParent = nullptr);
    ~TVerificateurNouvelleVersion() override;

    // Starts a check unless: not forced and the silent check already ran in this run or
    // aVerifierAuDemarrage is off (it then never runs in this run); a modal box is open
    // (aBoiteModaleOuverte); a check is under way. Records the protected action of the
    // request in aCollector (may be null) on this thread. True when a worker started.
    bool verifier(int aDelaiMs, TVerificationForcee aForcee, TVerificationSilencieuse aSilencieuse,
                  bool aVerifierAuDemarrage, bool aBoiteModaleOuverte, TActionsCollector *aCollector);

    bool verificationEnCours() const { return FVerificationEnCours; }
    bool verificationSilencieuseEnAttente() const { return FVerifierNouvelleVersion; }

    void setRequete(TRequete aRequete) { FRequete = std::move(aRequete); }
    bool configurerSSL = false;
    zk::TSimulateurErreurs simulateur;

signals:
    // On the owner's thread. aNouvelleVersion: aVersion is newer and its notes were read.
    void verificationTerminee(bool aNouvelleVersion, const zk::TVersionINF &aVersion, const zk::TErreur &aErreur,
                              bool aSilencieuse);

private:
    bool FVerifierNouvelleVersion = true;
    bool FVerificationEnCours = false;
    TRequete FRequete;
    QThread *FTache = nullptr;
};

} // namespace thrx
