#include "zk/src/classes/TFichierTrace.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/FichierASoi.h"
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

// Nothing at aChemin, or a regular file of the user's own (a link is not followed).
bool absentOuASoi(const std::string &aChemin)
{
    struct stat etat
    {};
    if (::lstat(aChemin.c_str(), &etat) != 0)
        return errno == ENOENT;
    return estFichierASoi(etat);
}

} // namespace

TFichierTrace::TFichierTrace(std::string aChemin, std::size_t aTailleMaximale, std::size_t aNombreSauvegardes)
    : FChemin(std::move(aChemin)), FTailleMaximale(aTailleMaximale), FNombreSauvegardes(aNombreSauvegardes)
{
}

TFichierTrace::~TFichierTrace() = default;

bool TFichierTrace::ouvre(bool aVider)
{
    FDescripteur = TDescripteur();
    const QString chemin = QFile::decodeName(FChemin.c_str());
    const QString dossier = QFileInfo(chemin).absolutePath();
    (void)creeDossiersPrives(dossier);
    // The trace tells what the user did: in the program's own folder, the user's alone.
    TFichierASoi fichier = ouvreFichierASoi(chemin, O_WRONLY | O_CREAT | O_APPEND | (aVider ? O_TRUNC : 0),
                                            modeNouveauFichier(dossier, 0644));
    if (!fichier.estOuvert()) {
        std::fprintf(stderr, "Journal %s inutilisable : %s\n", FChemin.c_str(), qPrintable(fichier.FRaison));
        return false;
    }
    FDescripteur = std::move(fichier.FDescripteur);
    return true;
}

void TFichierTrace::sink_it_(const spdlog::details::log_msg &aMessage)
{
    // Opened at the first line, once: a file refused drops the lines.
    if (!FOuvertureEssayee) {
        FOuvertureEssayee = true;
        if (ouvre(false))
            FTaille = tailleReelle(FDescripteur.get());
    }
    if (!FDescripteur.estOuvert())
        return;
    spdlog::memory_buf_t ligne;
    formatter_->format(aMessage, ligne);
    // The real size is asked only when the count says the limit is passed: another writer
    // may have added to the file meanwhile.
    if (FTaille + ligne.size() > FTailleMaximale) {
        FTaille = tailleReelle(FDescripteur.get());
        if (FTaille > 0 && FTaille + ligne.size() > FTailleMaximale) {
            tourne();
            if (!FDescripteur.estOuvert())
                return;
        }
    }
    ecrit(ligne.data(), ligne.size());
    FTaille += ligne.size();
}

// One write for the whole line; the kernel places it at the end of the file at once. A
// short write happens only on a full disk or a size limit: the rest follows.
void TFichierTrace::ecrit(const char *aOctets, std::size_t aTaille)
{
    while (aTaille > 0) {
        const ssize_t ecrits = ::write(FDescripteur.get(), aOctets, aTaille);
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
// Only files of the user's own move, and only over nothing or a file of hers: another account's
// file or link at one of the names stays, and the file before it stays too.
void TFichierTrace::tourne()
{
    FDescripteur = TDescripteur();
    FTaille = 0;
    bool deplace = false;
    for (std::size_t i = FNombreSauvegardes; i > 0; --i) {
        const std::string source = TRotation::calc_filename(FChemin, i - 1);
        const std::string cible = TRotation::calc_filename(FChemin, i);
        struct stat etat
        {};
        if (::lstat(source.c_str(), &etat) != 0 || !estFichierASoi(etat) || !absentOuASoi(cible))
            continue;
        if (std::rename(source.c_str(), cible.c_str()) != 0) {
            // The file is emptied anyway so that it never grows past its limit.
            const int erreur = errno;
            (void)ouvre(true);
            spdlog::throw_spdlog_ex("Failed renaming " + source + " for rotation", erreur);
        }
        deplace = i == 1;
    }
    // Not emptied once moved: another writer of the same file may have started the new one
    // already. One that could not move is emptied, so that it never grows past its limit.
    (void)ouvre(!deplace);
}

} // namespace zk
