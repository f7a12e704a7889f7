#pragma once
// A whole-file save that never leaves a damaged file: the bytes go to a temporary file
// in the target's folder, which replaces the target only once it is complete and on
// disk (write, fsync, rename, fsync of the folder). Until valider() succeeds the
// target is untouched; a file that is released without valider(), or whose valider()
// fails, is removed and leaves no temporary file behind.
#include <QByteArray>
#include <QString>

namespace zk {

class TFichierAtomique
{
public:
    // Creates the temporary file; fails with a zk::Exception when it cannot.
    explicit TFichierAtomique(const QString &aCible);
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
    const QString &fichierTemporaire() const { return FTemporaire; }
    bool estValide() const { return FValide; }

    // Writes aOctets as the whole content of aCible, atomically.
    static void ecrireFichier(const QString &aCible, const QByteArray &aOctets);

private:
    QString FCible;
    QString FTemporaire;
    int FDescripteur = -1;
    bool FValide = false;
};

} // namespace zk
