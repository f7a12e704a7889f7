#pragma once
// Failures of the file system for the tests: a full disk and a folder nobody may write.
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

// Every file written from now on fails once it reaches aOctets bytes (a full disk).
class LimiteTailleFichier
{
public:
    explicit LimiteTailleFichier(rlim_t aOctets)
    {
        getrlimit(RLIMIT_FSIZE, &FAvant);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = FAvant;
        limite.rlim_cur = aOctets;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    ~LimiteTailleFichier()
    {
        setrlimit(RLIMIT_FSIZE, &FAvant);
        std::signal(SIGXFSZ, FSignal);
    }

private:
    rlimit FAvant{};
    void (*FSignal)(int) = nullptr;
};

// A folder where nobody, root included, can create, replace or rename a file: the
// immutable attribute (a folder without write access does not stop root). pose() is
// false where the file system or the rights do not allow it.
class DossierImmuable
{
public:
    explicit DossierImmuable(const QString &aDossier)
        : FDescripteur(::open(QFile::encodeName(aDossier).constData(), O_RDONLY | O_DIRECTORY))
    {
        if (FDescripteur >= 0 && ::ioctl(FDescripteur, FS_IOC_GETFLAGS, &FAttributs) == 0) {
            int attributs = FAttributs | FS_IMMUTABLE_FL;
            FPose = ::ioctl(FDescripteur, FS_IOC_SETFLAGS, &attributs) == 0;
        }
    }
    ~DossierImmuable()
    {
        if (FPose)
            ::ioctl(FDescripteur, FS_IOC_SETFLAGS, &FAttributs);
        if (FDescripteur >= 0)
            ::close(FDescripteur);
    }
    bool pose() const { return FPose; }

private:
    int FDescripteur;
    int FAttributs = 0;
    bool FPose = false;
};

} // namespace testsupport
