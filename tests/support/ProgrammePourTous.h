#pragma once
// This test program where every account can start it. A test run as root starts it as other
// accounts, which may not pass the folders above the build tree (a clone in a home of mode 0700,
// as root's and every account's are). So, once per run, a folder of its own (0755) under a
// temporary folder that every account passes holds it: a second link to the same file when the
// file is every account's to run and on that device (no copy of a large program), else a copy of
// mode 0755. The program needs nothing else of the build tree (its libraries are static). Both
// go when the run ends.
//
// Header-only: include it from any test program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace testsupport {

class ProgrammePourTous
{
public:
    // Made at the first call.
    static const ProgrammePourTous &instance()
    {
        static const ProgrammePourTous programme;
        return programme;
    }
    ~ProgrammePourTous()
    {
        // A child made by fork that ends through exit() leaves them to this process.
        if (::getpid() != FProcessus)
            return;
        if (!FChemin.isEmpty())
            ::unlink(QFile::encodeName(FChemin).constData());
        if (!FDossier.isEmpty())
            ::rmdir(QFile::encodeName(FDossier).constData());
    }
    ProgrammePourTous(const ProgrammePourTous &) = delete;
    ProgrammePourTous &operator=(const ProgrammePourTous &) = delete;

    // The program's path and its folder; empty when it could not be put anywhere, and then
    // raison() says why (a test that needs it skips with that reason).
    QString chemin() const { return FChemin; }
    QString dossier() const { return FDossier; }
    std::string raison() const { return FRaison; }

private:
    ProgrammePourTous()
    {
        const QString source = QCoreApplication::applicationFilePath();
        std::string essais;
        const auto echec = [&essais](const QString &aOu, const char *aQuoi) {
            essais += (essais.empty() ? "" : " ; ") + QFile::encodeName(aOu).toStdString() + " : " + aQuoi;
        };
        QStringList bases{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
        bases.removeDuplicates();
        for (const QString &base : std::as_const(bases)) {
            if (!traverseParTous(base)) {
                echec(base, "fermé à d'autres comptes");
                continue;
            }
            QByteArray modele = QFile::encodeName(base + QStringLiteral("/horaxis-programme-XXXXXX"));
            if (!::mkdtemp(modele.data())) {
                echec(base, std::strerror(errno));
                continue;
            }
            const QString dossier = QFile::decodeName(modele);
            const QString chemin = dossier + QLatin1Char('/') + QFileInfo(source).fileName();
            if (::chmod(modele.constData(), 0755) == 0 && (lie(source, chemin) || copie(source, chemin))) {
                FDossier = dossier;
                FChemin = chemin;
                return;
            }
            echec(base, std::strerror(errno));
            ::unlink(QFile::encodeName(chemin).constData());
            ::rmdir(modele.constData());
        }
        FRaison = "aucun dossier temporaire que tous les comptes traversent n'a pu recevoir ce programme de test (" +
                  essais + ")";
    }

    // Whether every account passes each folder of aDossier's real path.
    static bool traverseParTous(const QString &aDossier)
    {
        QString chemin = QFileInfo(aDossier).canonicalFilePath();
        if (chemin.isEmpty())
            return false;
        for (; !chemin.isEmpty(); chemin = chemin == QStringLiteral("/") ? QString() : QFileInfo(chemin).path()) {
            struct stat etat
            {};
            if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
                !(etat.st_mode & S_IXOTH))
                return false;
        }
        return true;
    }
    // A second link, when the file is every account's to read and run.
    static bool lie(const QString &aSource, const QString &aCible)
    {
        struct stat etat
        {};
        return ::stat(QFile::encodeName(aSource).constData(), &etat) == 0 &&
               (etat.st_mode & (S_IROTH | S_IXOTH)) == (S_IROTH | S_IXOTH) &&
               ::link(QFile::encodeName(aSource).constData(), QFile::encodeName(aCible).constData()) == 0;
    }
    static bool copie(const QString &aSource, const QString &aCible)
    {
        if (!QFile::copy(aSource, aCible)) {
            errno = EIO;
            return false;
        }
        return ::chmod(QFile::encodeName(aCible).constData(), 0755) == 0;
    }

    pid_t FProcessus = ::getpid();
    QString FDossier;
    QString FChemin;
    std::string FRaison;
};

} // namespace testsupport
