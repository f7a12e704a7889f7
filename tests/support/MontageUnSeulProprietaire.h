#pragma once
// Mounts made for a test with bindfs (root, or an account that FUSE lets mount): a share that
// shows one owner for every file, and a FUSE mount that shows every file's real owner (as sshfs
// or an encrypted folder do).
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testsupport {

// The folder aSource shown at aPoint by bindfs with aOptions, unmounted at the end; raison()
// says why it could not be made.
class MontageBindfs
{
public:
    MontageBindfs(const QString &aSource, const QString &aPoint, const QStringList &aOptions) : FPoint(aPoint)
    {
        if (!QDir().mkpath(aPoint)) {
            FRaison = QStringLiteral("le point de montage ne peut pas être créé");
            return;
        }
        QProcess bindfs;
        bindfs.start(QStringLiteral("bindfs"), aOptions + QStringList{aSource, aPoint});
        if (!bindfs.waitForFinished(30000) || bindfs.exitStatus() != QProcess::NormalExit || bindfs.exitCode() != 0) {
            // What bindfs said; Qt's own reason only when it said nothing (it did not start, or hung).
            const QString dit = QString::fromLocal8Bit(bindfs.readAllStandardError()).trimmed();
            FRaison = QStringLiteral("bindfs ne peut pas monter un dossier ici (FUSE absent ?)\u00A0: %1")
                          .arg(dit.isEmpty() ? bindfs.errorString() : dit);
        }
    }
    ~MontageBindfs()
    {
        if (FRaison.isEmpty() && QProcess::execute(QStringLiteral("umount"), {FPoint}) != 0)
            (void)QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), FPoint});
    }
    MontageBindfs(const MontageBindfs &) = delete;
    MontageBindfs &operator=(const MontageBindfs &) = delete;
    const QString &raison() const { return FRaison; }

private:
    QString FPoint;
    QString FRaison;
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
