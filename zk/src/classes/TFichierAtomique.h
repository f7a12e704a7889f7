#pragma once
// A whole-file save that never leaves a damaged file: the bytes go to a temporary file
// in the target's folder, which replaces the target only once it is complete and on
// disk (write, fsync, rename, fsync of the folder). Until valider() succeeds the
// target is untouched; a file that is released without valider(), or whose valider()
// fails, is removed and leaves no temporary file behind.
//
// A target that is a symbolic link is written through: the file it finally points at is
// replaced (its temporary file lies beside it) and the link stays a link. Where others may
// write the folder, the name itself is written instead, or only her own links followed
// (TLiensCible).
//
// A save that must replace only the file it read or last wrote says so (exigeCible): what
// stands at the target is looked at just before the rename, and a file that changed, or one
// that appeared where there was none, is never replaced (ECibleChangee), unless it holds the very
// bytes the save was told of.
//
// A process killed mid-write leaves its temporary file: ".<target name>.<16 hex digits>.zktmp",
// a name that only this class and the copies written into a checked folder (zk::ecrisCopie)
// make, so that whoever owns the folder can find and remove it (cibleDuFichierTemporaire).
//
// A folder whose sticky bit lets only a file's owner (or the folder's) replace it refuses the
// rename over another account's file, which its group may still write: a save that allows it
// (permetEcritureSurPlace) then writes that file in place, its new bytes kept whole beforehand in
// a copy of the user's own, so that a crash in the middle leaves them there.
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zk {

// The permissions of the new file: those of the file it replaces, or the owner's alone
// whatever they were (a file that must be private mends itself at its next write).
enum class TPermissionsFichier : bool { conservees, privees };

// What a link at the target's name leads to.
// suivis: the file it finally points at is replaced (a data file of hers kept elsewhere).
// remplaces: the name itself is replaced, whatever stands there (a file she agreed to replace).
// refuses: a link or a file that is not hers at the name is left as it is and the write fails
// with why (the program's own files in a folder others may write).
// aSoi: followed as suivis are, only while each link is hers (zk::suisLiensASoi); a link of another
// account on the way is left as it is and the write fails with why, naming its owner and where it
// leads (the data file, in a folder others may write).
enum class TLiensCible { suivis, remplaces, refuses, aSoi };

// The target is no longer what the save was told to replace: nothing was written over it.
class ECibleChangee : public Exception
{
public:
    ECibleChangee(const QString &aCible, const TIdentiteFichier &aAttendue, const TIdentiteFichier &aTrouvee);
    // What stood there instead (absent when the file went).
    const TIdentiteFichier &trouvee() const { return FTrouvee; }
    const TIdentiteFichier &attendue() const { return FAttendue; }

private:
    TIdentiteFichier FAttendue;
    TIdentiteFichier FTrouvee;
};

// How a save writes a file in place: FCopie writes the new bytes whole and synced in a copy of
// the user's own and answers its path (fails with a zk::Exception: nothing is then written);
// FEfface removes that copy once the file holds the bytes.
struct TEcritureSurPlace
{
    std::function<QString(const QByteArray &aOctets)> FCopie;
    std::function<void(const QString &aCopie)> FEfface;
};

class TFichierAtomique
{
public:
    // Creates the temporary file; fails with a zk::Exception when it cannot.
    // With TLiensCible::refuses, a link or another account's file at the name fails here
    // already, before anything is written; with TLiensCible::aSoi, a link of another account on
    // the way.
    explicit TFichierAtomique(const QString &aCible, TPermissionsFichier aPermissions = TPermissionsFichier::conservees,
                              TLiensCible aLiens = TLiensCible::suivis);
    ~TFichierAtomique();
    TFichierAtomique(const TFichierAtomique &) = delete;
    TFichierAtomique &operator=(const TFichierAtomique &) = delete;

    // Appends bytes to the temporary file; fails with a zk::Exception.
    void ecrire(const char *aDonnees, qint64 aTaille);
    void ecrire(const QByteArray &aDonnees) { ecrire(aDonnees.constData(), aDonnees.size()); }

    // The file that valider() may replace: aAttendue, or, when it is absent, nothing (the file
    // is then made, never over a name taken meanwhile). A file missing where one was expected
    // is made too: nothing is lost by it. With aOctets, another file there that holds exactly
    // those bytes may be replaced too (read only when its identity differs).
    void exigeCible(const TIdentiteFichier &aAttendue, const TEmpreinteOctets &aOctets = {})
    {
        FAttendue = aAttendue;
        FOctetsAttendus = aOctets;
    }

    // Where the rename over the target is refused because the folder is sticky and the target is
    // another account's file in a folder not the user's, while she may write it: valider() copies
    // the new bytes (aEcriture.FCopie), then writes the target from its start, cuts it to their
    // length, syncs it and reads it back, then removes the copy. Without this, that rename fails.
    void permetEcritureSurPlace(TEcritureSurPlace aEcriture) { FSurPlace = std::move(aEcriture); }

    // Syncs the temporary file, renames it over the target and syncs the folder.
    // Fails with a zk::Exception (and removes the temporary file) on any error; with
    // ECibleChangee when the target is not the one exigeCible named.
    void valider();

    // Drops what was written; the target stays as it was.
    void abandonner();

    const QString &cible() const { return FCible; }
    // The file replaced: the target, or the file its symbolic links finally point at.
    const QString &cibleReelle() const { return FCibleReelle; }
    const QString &fichierTemporaire() const { return FTemporaire; }
    bool estValide() const { return FValide; }
    // The file written, as it stands at the target once valider() succeeded.
    const TIdentiteFichier &identiteEcrite() const { return FIdentiteEcrite; }

    // Writes aOctets as the whole content of aCible, atomically.
    static void ecrireFichier(const QString &aCible, const QByteArray &aOctets,
                              TPermissionsFichier aPermissions = TPermissionsFichier::conservees,
                              TLiensCible aLiens = TLiensCible::suivis);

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
    // Test hook, off by default (0): the folder's sync after the rename fails with aErreur, as on
    // a file system that cannot confirm it.
    static void fixeEchecSynchronisationDossier(int aErreur);
    // Test hook, off by default: called by valider() between its look at the target and the
    // rename, where another program may still put a file.
    static void fixeCrochetAvantRenommage(TCrochetAvantValidation aCrochet);
    // Test hooks, off by default, of a write in place (copieSurPlace() names the copy): once the
    // copy is whole, before the target is touched; then once the first half of the bytes is in
    // the target.
    static void fixeCrochetAvantEcritureSurPlace(TCrochetAvantValidation aCrochet);
    static void fixeCrochetPendantEcritureSurPlace(TCrochetAvantValidation aCrochet);
    // Test hook, off by default (0): the sync of the file written in place fails with aErreur,
    // its copy then kept (the copy's own sync: zk::fixeEchecSynchronisationCopie).
    static void fixeEchecSynchronisationSurPlace(int aErreur);
    // The copy that a write in place keeps until the target holds its bytes; empty otherwise.
    const QString &copieSurPlace() const { return FCopieSurPlace; }

    // Why the file aCible can be neither replaced nor written by this account, in French, for a
    // file in a sticky folder (the folder's rule, naming the file's owner); empty when it can
    // be, or when its folder is not sticky.
    static QString raisonNonRemplacable(const QString &aCible);

private:
    // Why the entry now at the name may not be written over (TLiensCible::refuses), or the way
    // to the file not followed (TLiensCible::aSoi), empty when it may.
    QString raisonRefus() const;
    // Whether the rename's aErreur comes from a sticky folder (aDossier) that keeps the user from
    // replacing aPresent, another account's file, which a write in place may then do.
    bool ecrisSurPlacePossible(int aErreur, int aDossier, const struct stat &aPresent) const;
    // The write in place of the bytes of the temporary file over the target (aNomCible in the
    // folder aDossier), found as aTrouvee; aEcrit gets what the target is once written.
    void ecrisSurPlace(int aDossier, const QByteArray &aNomCible, const TIdentiteFichier &aTrouvee,
                       struct stat &aEcrit);

    QString FCible;
    QString FCibleReelle;
    QString FTemporaire;
    int FDescripteur = -1;
    bool FValide = false;
    TLiensCible FLiens;
    std::optional<TIdentiteFichier> FAttendue;
    TEmpreinteOctets FOctetsAttendus;
    TIdentiteFichier FIdentiteEcrite;
    TEcritureSurPlace FSurPlace;
    QString FCopieSurPlace;
};

} // namespace zk
