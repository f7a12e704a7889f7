#pragma once
// Mounts made for a test with bindfs (root, or an account that FUSE lets mount): a share that
// shows one owner for every file, and a FUSE mount that shows every file's real owner (as sshfs
// or an encrypted folder do); a second mount of one file system (root).
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testsupport {

// A mount made at aPoint by aProgramme with aArguments, unmounted at the end; raison() says why it
// could not be made, after aEchec.
class MontageDeTest
{
public:
    MontageDeTest(const QString &aProgramme, const QStringList &aArguments, const QString &aPoint,
                  const QString &aEchec)
        : FPoint(aPoint)
    {
        if (!QDir().mkpath(aPoint)) {
            FRaison = QStringLiteral("le point de montage ne peut pas être créé");
            return;
        }
        QProcess montage;
        montage.start(aProgramme, aArguments);
        if (!montage.waitForFinished(30000) || montage.exitStatus() != QProcess::NormalExit ||
            montage.exitCode() != 0) {
            // What it said; Qt's own reason only when it said nothing (it did not start, or hung).
            const QString dit = QString::fromLocal8Bit(montage.readAllStandardError()).trimmed();
            FRaison = QStringLiteral("%1\u00A0: %2").arg(aEchec, dit.isEmpty() ? montage.errorString() : dit);
        }
    }
    ~MontageDeTest()
    {
        if (FRaison.isEmpty() && QProcess::execute(QStringLiteral("umount"), {FPoint}) != 0)
            (void)QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), FPoint});
    }
    MontageDeTest(const MontageDeTest &) = delete;
    MontageDeTest &operator=(const MontageDeTest &) = delete;
    const QString &raison() const { return FRaison; }

private:
    QString FPoint;
    QString FRaison;
};

// The folder aSource shown at aPoint by bindfs with aOptions.
class MontageBindfs : public MontageDeTest
{
public:
    MontageBindfs(const QString &aSource, const QString &aPoint, const QStringList &aOptions)
        : MontageDeTest(QStringLiteral("bindfs"), aOptions + QStringList{aSource, aPoint}, aPoint,
                        QStringLiteral("bindfs ne peut pas monter un dossier ici (FUSE absent ?)"))
    {
    }
};

// The file system mounted at aSource shown at aPoint too (a bind mount: one file system, two
// mounts), as root alone may.
class MontageLie : public MontageDeTest
{
public:
    MontageLie(const QString &aSource, const QString &aPoint)
        : MontageDeTest(QStringLiteral("mount"), {QStringLiteral("--bind"), aSource, aPoint}, aPoint,
                        QStringLiteral("mount --bind ne peut pas monter ce dossier une seconde fois"))
    {
    }
};

// The folder aSource shown at aPoint with every entry aProprietaire's and aGroupe's, its new
// folders the group's as on a school's share.
class MontageUnSeulProprietaire : public MontageBindfs
{
public:
    MontageUnSeulProprietaire(const QString &aSource, const QString &aPoint, uid_t aProprietaire, gid_t aGroupe)
        : MontageBindfs(aSource, aPoint,
                        {QStringLiteral("--force-user=%1").arg(aProprietaire),
                         QStringLiteral("--force-group=%1").arg(aGroupe), QStringLiteral("--create-with-perms=dg+rwx")})
    {
    }
};

// The folder aSource shown at aPoint with its own owners: a FUSE mount that forces nothing.
class MontageProprietairesReels : public MontageBindfs
{
public:
    MontageProprietairesReels(const QString &aSource, const QString &aPoint) : MontageBindfs(aSource, aPoint, {}) {}
};

} // namespace testsupport
