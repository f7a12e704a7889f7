#pragma once
// A whole-file save that never leaves a damaged file: the bytes go to a temporary file
// in the target's folder, which replaces the target only once it is complete and on
// disk (write, fsync, rename, fsync of the folder). Until valider() succeeds the
// target is untouched; a file that is released without valider(), or whose valider()
// fails, is removed and leaves no temporary file behind.
//
// A target that is a symbolic link is written through: the file it finally points at is
// replaced (its temporary file lies beside it) and the link stays a link.
//
// A process killed mid-write leaves its temporary file: ".<target name>.<16 hex digits>.zktmp",
// a name that only this class and the copies written into a checked folder (zk::ecrisCopie)
// make, so that whoever owns the folder can find and remove it (cibleDuFichierTemporaire).
#include <QByteArray>
#include <QString>

namespace zk {

// The permissions of the new file: those of the file it replaces, or the owner's alone
// whatever they were (a file that must be private mends itself at its next write).
enum class TPermissionsFichier : bool { conservees, privees };

class TFichierAtomique
{
public:
    // Creates the temporary file; fails with a zk::Exception when it cannot.
    explicit TFichierAtomique(const QString &aCible,
                              TPermissionsFichier aPermissions = TPermissionsFichier::conservees);
    ~TFichierAtomique();
    TFichierAtomique(const TFichierAtomique &) = delete;
    TFichierAtomique &operator=(const TFichierAtomique &) = delete;

    // Appends bytes to the temporary file; fails with a zk::Exception.
    void ecrire(const char *aDonnees, qint64 aTaille);
    void ecrire(const QByteArray &aDonnees) { ecrire(aDonnees.constData(), aDonnees.size()); }

    // Syncs the temporary file, renames it over the target and syncs the folder.
    // Fails with a zk::Exception (and removes the temporary file) on any error.
    void valider();

    // Drops what was written; the target stays as it was.
    void abandonner();

    const QString &cible() const { return FCible; }
    // The file replaced: the target, or the file its symbolic links finally point at.
    const QString &cibleReelle() const { return FCibleReelle; }
    const QString &fichierTemporaire() const { return FTemporaire; }
    bool estValide() const { return FValide; }

    // Writes aOctets as the whole content of aCible, atomically.
    static void ecrireFichier(const QString &aCible, const QByteArray &aOctets,
                              TPermissionsFichier aPermissions = TPermissionsFichier::conservees);

    // aChemin with the symbolic links of its last element followed to the end (a
    // dangling link gives the path it names); aChemin itself when it is not a link.
    // Fails with a zk::Exception on a loop of links.
    static QString cheminReel(const QString &aChemin);

    // A new temporary file's bare name for the target aNomCible (a bare name), drawn at random.
    static QString nomFichierTemporaire(const QString &aNomCible);

    // The bare name of the target whose temporary file is named aNomFichier (a bare name),
    // empty when aNomFichier is not a temporary file of this class.
    static QString cibleDuFichierTemporaire(const QString &aNomFichier);

    // Test hook, off by default: called by valider() once every byte is in the temporary
    // file, before the sync and the rename. A test stops the process there to leave a
    // temporary file behind, as a crash in the middle of a save does.
    using TCrochetAvantValidation = void (*)(const TFichierAtomique &);
    static void fixeCrochetAvantValidation(TCrochetAvantValidation aCrochet);

private:
    QString FCible;
    QString FCibleReelle;
    QString FTemporaire;
    int FDescripteur = -1;
    bool FValide = false;
};

} // namespace zk
