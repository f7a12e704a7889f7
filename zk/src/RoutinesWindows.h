#pragma once
// Platform routines: the user's usual folders, the single-instance lock, the program's
// version and its restart. Folders end with a "/" unless said otherwise.
// Opening files, folders and web pages with the desktop lives in zk/src/gui/RoutinesShell.h.
#include "zk/src/Descripteur.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace zk {

QString renvoieDossierTelechargements();
// Empty on this platform: there is no system folder variable.
QString renvoieDossierWindows();
QString renvoieDossierBureau();
QString renvoieDossierDocuments();
// The temporary folder, symbolic links resolved.
QString renvoieDossierTemporaire();
QString renvoieDossierProgrammes();
// The user's application-data folder (~/.local/share/); "/" appended only when the
// path is not empty.
QString renvoieDossierDonneesApplication();
QString renvoieDossierExecutable();

// "major.minor.patch[.build]" of the running program (the version set at build time)
// when aFichier is empty or names the running executable; empty for any other file,
// which carries no version here.
QString renvoieVersionFichier(const QString &aFichier, bool aAvecBuild);

// What became of a lock request.
enum class TEtatVerrou : std::uint8_t {
    tevAcquis,       // this object holds the lock
    tevTenuAilleurs, // another live holder has it
    tevImpossible,   // the file could not be opened or locked (a folder in its place, no permission...)
    tevRefuse        // a link or another account's file at its name, left as it is
};

// An exclusive lock (flock) held on a file for as long as the object lives. A file
// left behind by a crashed run holds no lock. The file is not removed on release.
// Its name is opened itself, never a link's target, and only a file of the user's own is
// locked and written (zk::ouvreFichierASoi): in a folder that others may write, what they put
// at the name is refused and left as it is.
class TVerrouFichier
{
public:
    explicit TVerrouFichier(QString aChemin);
    ~TVerrouFichier();
    TVerrouFichier(const TVerrouFichier &) = delete;
    TVerrouFichier &operator=(const TVerrouFichier &) = delete;

    TEtatVerrou etat() const { return FEtat; }
    // True when this object holds the lock.
    bool estAcquis() const { return FEtat == TEtatVerrou::tevAcquis; }
    // True only when another live holder has the lock: a file that cannot be opened is
    // not another run.
    bool estTenuAilleurs() const { return FEtat == TEtatVerrou::tevTenuAilleurs; }
    // True when a link or a file that is not the user's own stands at the name.
    bool estRefuse() const { return FEtat == TEtatVerrou::tevRefuse; }
    // Why the lock is not held, in French with the system's reason, or with what stands at the
    // name when it is refused (its owner); empty when it is.
    const QString &raison() const { return FRaison; }
    const QString &chemin() const { return FChemin; }
    // What the file held when the lock was taken (its first 4 KiB): what the previous holder
    // wrote there. Empty when the lock is not held.
    const QByteArray &contenuPrecedent() const { return FContenuPrecedent; }
    // Writes aOctets at the start of the file through the descriptor held (a folder that takes
    // no new file any more still lets it), the file cut to their size. False when the lock
    // is not held or the write failed.
    bool ecrisContenu(const QByteArray &aOctets) const;

private:
    QString FChemin;
    QByteArray FContenuPrecedent;
    TDescripteur FDescripteur;
    TEtatVerrou FEtat = TEtatVerrou::tevImpossible;
    QString FRaison;
};

// The program-wide named lock ("MutexHoraxis"): a lock on a file of that name in the
// user's runtime folder, to keep for the whole run.
std::unique_ptr<TVerrouFichier> creeMutex(const QString &aNom);

// What restarting runs: a shell that waits three seconds, then starts the program
// again with the same arguments (passed as positional parameters, never interpolated).
struct TCommandeRedemarrage
{
    QString programme;
    QStringList arguments;
};
TCommandeRedemarrage renvoieCommandeRedemarrage(const QString &aExecutable, const QStringList &aArguments);

// Starts the program again after a three-second wait (same arguments), then asks the
// application to quit. Writes no script. Returns false, and does not quit, when the
// new process could not be started.
bool redemarreProgramme();

} // namespace zk
