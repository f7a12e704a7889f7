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
    tevRefuse        // what stands at its name is no lock file (a link...), left as it is
};

// Why what stands at the lock's name is refused (TEtatVerrou::tevRefuse).
enum class TRefusVerrou : std::uint8_t {
    aucun,
    lien,          // a symbolic link
    pasOrdinaire,  // not a regular file
    plusieursNoms, // a file with other names (hard links)
    illisible,     // another account's file that she may not open (an older version's, 0600)
    instable       // the name led to another file at every try
};

// An exclusive lock (flock) held on a file for as long as the object lives. A file left behind
// by a run that no longer lives holds no lock, whoever's it is: any account that may open it
// takes it. Its name is opened itself, never a link's target, and only a regular file with no
// other name is locked and written: a link, a file with several names or anything else at the
// name is refused and left as it is. A file it makes gets the group's read and write bits when
// the folder's group may write there (a folder that several accounts use in turn), whatever
// the umask, 0600 otherwise; a file of hers there that lacks them gets them.
// Once the lock is taken, the name must still be the file locked (a run that ended removed
// it meanwhile), else it is taken again, a few times at most.
class TVerrouFichier
{
public:
    explicit TVerrouFichier(QString aChemin);
    // Releases the lock; removes the file first when retireALaLiberation() was asked, only
    // while its name still is the file held.
    ~TVerrouFichier();
    TVerrouFichier(const TVerrouFichier &) = delete;
    TVerrouFichier &operator=(const TVerrouFichier &) = delete;

    TEtatVerrou etat() const { return FEtat; }
    // True when this object holds the lock.
    bool estAcquis() const { return FEtat == TEtatVerrou::tevAcquis; }
    // True only when another live holder has the lock: a file that cannot be opened is
    // not another run.
    bool estTenuAilleurs() const { return FEtat == TEtatVerrou::tevTenuAilleurs; }
    // True when what stands at the name is refused (refus() says why).
    bool estRefuse() const { return FEtat == TEtatVerrou::tevRefuse; }
    TRefusVerrou refus() const { return FRefus; }
    // Who owns what stands at the name when it is refused (-1: unknown).
    qint64 proprietaire() const { return FProprietaire; }
    // True when this object made the file: nothing stood at the name.
    bool estNouveau() const { return FNouveau; }
    // Why the lock is not held, in French with the system's reason, or with what stands at the
    // name when it is refused (its owner); empty when it is.
    const QString &raison() const { return FRaison; }
    const QString &chemin() const { return FChemin; }
    // What the file held when it was opened (its first 4 KiB): what the previous holder wrote
    // there, or, when another live holder has it, what that holder wrote. Empty when it was not
    // opened.
    const QByteArray &contenuPrecedent() const { return FContenuPrecedent; }
    // Writes aOctets at the start of the file through the descriptor held (a folder that takes
    // no new file any more still lets it), the file cut to their size. False when the lock
    // is not held or the write failed.
    bool ecrisContenu(const QByteArray &aOctets) const;
    // At the release, the file is removed (a run that ends cleanly), from the folder opened
    // when it was taken and only while its name is still the file held.
    void retireALaLiberation() { FRetirer = true; }

    // Test hook, off by default: called with the path between the file's opening and its lock,
    // so that a test removes or replaces it there.
    using TCrochetAvantVerrou = void (*)(const QString &aChemin);
    static void fixeCrochetAvantVerrou(TCrochetAvantVerrou aCrochet);

private:
    void prends();
    void refuse(TRefusVerrou aRefus, const QString &aRaison, qint64 aProprietaire);

    QString FChemin;
    QByteArray FContenuPrecedent;
    TDescripteur FDossier;
    TDescripteur FDescripteur;
    TEtatVerrou FEtat = TEtatVerrou::tevImpossible;
    TRefusVerrou FRefus = TRefusVerrou::aucun;
    qint64 FProprietaire = -1;
    bool FNouveau = false;
    bool FRetirer = false;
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
