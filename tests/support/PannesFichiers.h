#pragma once
// Failures of the file system for the tests: a full disk, a folder nobody may write, and
// any errno on the files a thread creates.
#include <QFile>
#include <QString>

#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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
// immutable attribute (a folder without write access does not stop root). Laid on a file, the
// file cannot be replaced while its folder takes other files. pose() is false where the file
// system or the rights do not allow it.
class DossierImmuable
{
public:
    explicit DossierImmuable(const QString &aDossier)
        : FDescripteur(::open(QFile::encodeName(aDossier).constData(), O_RDONLY | O_NONBLOCK))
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
    // Why a test that needs it skips when pose() is false.
    static constexpr const char *RAISON_IMPOSSIBLE =
        "ce compte ou ce système de fichiers ne permet pas l'attribut immuable (il y faut root, sur un système de "
        "fichiers qui le connaît)";

private:
    int FDescripteur;
    int FAttributs = 0;
    bool FPose = false;
};

// From now on, every file the calling thread creates (open with O_CREAT) fails with
// aErreur, root included, as a read-only disk, a full one or a folder without rights
// refuses it. The system's filter cannot be lifted: only for a child process that ends
// with its test. False where the filter cannot be laid.
inline bool refuseCreationFichiers(int aErreur)
{
#if defined(__x86_64__)
    constexpr __u32 ARCHITECTURE = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 ARCHITECTURE = AUDIT_ARCH_AARCH64;
#else
    (void)aErreur;
    return false;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
    // The flags are openat's third argument; their low word comes first (little-endian).
    sock_filter filtre[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCHITECTURE, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(__u64)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<__u32>(aErreur) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programme{static_cast<unsigned short>(sizeof filtre / sizeof filtre[0]), filtre};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme, 0, 0) == 0;
#endif
}

} // namespace testsupport
