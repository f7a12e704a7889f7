#pragma once
// The file behind a trace log. Each line goes to the file in a single write on a descriptor
// opened in append mode, so that the lines of two writers on one file (two runs, or two
// logs of one run) never break each other, however long they are: a buffered stream would
// cut a long line into several writes. Past its size limit the file rotates as spdlog's
// rotating file sink does ("name.log" -> "name.1.log" ... up to the number of backups).
//
// The file is made at its first line only: a run that traces nothing leaves no file. It lies
// in a folder that others may write (the data folder a group shares): its name is opened
// itself, never a link's target, and only a file of the user's own is written, cut or rotated
// (zk::ouvreFichierASoi). A link or another account's file at the name is left as it is; the
// lines are then dropped and the standard error says why, once.
#include "zk/src/Descripteur.h"

#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <mutex>
#include <string>

namespace zk {

class TFichierTrace final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    TFichierTrace(std::string aChemin, std::size_t aTailleMaximale, std::size_t aNombreSauvegardes);
    ~TFichierTrace() override;
    TFichierTrace(const TFichierTrace &) = delete;
    TFichierTrace &operator=(const TFichierTrace &) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg &aMessage) override;
    // Nothing is ever held back: each line is in the file once written.
    void flush_() override {}

private:
    // False, the standard error told once, when the file cannot be opened as the user's own.
    bool ouvre(bool aVider);
    void tourne();
    void ecrit(const char *aOctets, std::size_t aTaille);

    std::string FChemin;
    std::size_t FTailleMaximale;
    std::size_t FNombreSauvegardes;
    std::size_t FTaille = 0;
    TDescripteur FDescripteur;
    bool FOuvertureEssayee = false;
};

} // namespace zk
