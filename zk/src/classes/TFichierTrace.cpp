#include "zk/src/classes/TFichierTrace.h"

#include "zk/src/ModesCreation.h"

#include <QFile>
#include <QFileInfo>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

using TRotation = spdlog::sinks::rotating_file_sink<spdlog::details::null_mutex>;

std::size_t tailleReelle(int aDescripteur)
{
    struct stat etat
    {};
    return ::fstat(aDescripteur, &etat) == 0 ? static_cast<std::size_t>(etat.st_size) : 0;
}

} // namespace

TFichierTrace::TFichierTrace(std::string aChemin, std::size_t aTailleMaximale, std::size_t aNombreSauvegardes)
    : FChemin(std::move(aChemin)), FTailleMaximale(aTailleMaximale), FNombreSauvegardes(aNombreSauvegardes)
{
    ouvre(false);
    FTaille = tailleReelle(FDescripteur);
}

TFichierTrace::~TFichierTrace()
{
    if (FDescripteur >= 0)
        ::close(FDescripteur);
}

void TFichierTrace::ouvre(bool aVider)
{
    if (FDescripteur >= 0)
        ::close(FDescripteur);
    const int drapeaux = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (aVider ? O_TRUNC : 0);
    // The trace tells what the user did: in the program's own folder, the user's alone.
    const mode_t mode = modeNouveauFichier(QFileInfo(QFile::decodeName(FChemin.c_str())).absolutePath(), 0644);
    do {
        FDescripteur = ::open(FChemin.c_str(), drapeaux, mode);
    } while (FDescripteur < 0 && errno == EINTR);
    if (FDescripteur < 0)
        spdlog::throw_spdlog_ex("Failed opening file " + FChemin + " for writing", errno);
}

void TFichierTrace::sink_it_(const spdlog::details::log_msg &aMessage)
{
    spdlog::memory_buf_t ligne;
    formatter_->format(aMessage, ligne);
    // The real size is asked only when the count says the limit is passed: another writer
    // may have added to the file meanwhile.
    if (FTaille + ligne.size() > FTailleMaximale) {
        FTaille = tailleReelle(FDescripteur);
        if (FTaille > 0 && FTaille + ligne.size() > FTailleMaximale)
            tourne();
    }
    ecrit(ligne.data(), ligne.size());
    FTaille += ligne.size();
}

// One write for the whole line; the kernel places it at the end of the file at once. A
// short write happens only on a full disk or a size limit: the rest follows.
void TFichierTrace::ecrit(const char *aOctets, std::size_t aTaille)
{
    while (aTaille > 0) {
        const ssize_t ecrits = ::write(FDescripteur, aOctets, aTaille);
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            spdlog::throw_spdlog_ex("Failed writing to file " + FChemin, errno);
        }
        aOctets += ecrits;
        aTaille -= static_cast<std::size_t>(ecrits);
    }
}

// name.log -> name.1.log -> ... -> name.N.log (the oldest one is replaced), then a new name.log.
void TFichierTrace::tourne()
{
    ::close(FDescripteur);
    FDescripteur = -1;
    FTaille = 0;
    for (std::size_t i = FNombreSauvegardes; i > 0; --i) {
        const std::string source = TRotation::calc_filename(FChemin, i - 1);
        if (::access(source.c_str(), F_OK) != 0)
            continue;
        if (std::rename(source.c_str(), TRotation::calc_filename(FChemin, i).c_str()) != 0) {
            // The file is emptied anyway so that it never grows past its limit.
            const int erreur = errno;
            ouvre(true);
            spdlog::throw_spdlog_ex("Failed renaming " + source + " for rotation", erreur);
        }
    }
    // Not emptied: another writer of the same file may have started the new one already.
    ouvre(false);
}

} // namespace zk
