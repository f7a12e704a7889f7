#pragma once
// A share that shows one owner for every file, made for a test with bindfs (root, or an account
// that FUSE lets mount).
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testsupport {

// The folder aSource shown at aPoint with every entry aProprietaire's and aGroupe's (bindfs, as
// root), its new folders the group's as on a school's share, unmounted at the end; raison() says
// why it could not be made.
class MontageUnSeulProprietaire
{
public:
    MontageUnSeulProprietaire(const QString &aSource, const QString &aPoint, uid_t aProprietaire, gid_t aGroupe)
        : FPoint(aPoint)
    {
        if (!QDir().mkpath(aPoint)) {
            FRaison = QStringLiteral("le point de montage ne peut pas être créé");
            return;
        }
        QProcess bindfs;
        bindfs.start(QStringLiteral("bindfs"), {QStringLiteral("--force-user=%1").arg(aProprietaire),
                                                QStringLiteral("--force-group=%1").arg(aGroupe),
                                                QStringLiteral("--create-with-perms=dg+rwx"), aSource, aPoint});
        if (!bindfs.waitForFinished(30000) || bindfs.exitStatus() != QProcess::NormalExit || bindfs.exitCode() != 0)
            FRaison = QStringLiteral("bindfs ne peut pas monter un dossier ici (FUSE absent ?)\u00A0: %1")
                          .arg(QString::fromLocal8Bit(bindfs.readAllStandardError()).trimmed() + bindfs.errorString());
    }
    ~MontageUnSeulProprietaire()
    {
        if (FRaison.isEmpty() && QProcess::execute(QStringLiteral("umount"), {FPoint}) != 0)
            (void)QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), FPoint});
    }
    MontageUnSeulProprietaire(const MontageUnSeulProprietaire &) = delete;
    MontageUnSeulProprietaire &operator=(const MontageUnSeulProprietaire &) = delete;
    const QString &raison() const { return FRaison; }

private:
    QString FPoint;
    QString FRaison;
};

} // namespace testsupport
