#pragma once
// The file behind a trace log. Each line goes to the file in a single write on a descriptor
// opened in append mode, so that the lines of two writers on one file (two runs, or two
// logs of one run) never break each other, however long they are: a buffered stream would
// cut a long line into several writes. Past its size limit the file rotates as spdlog's
// rotating file sink does ("name.log" -> "name.1.log" ... up to the number of backups).
#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <mutex>
#include <string>

namespace zk {

class TFichierTrace final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    // Opens (creates) the file; throws spdlog::spdlog_ex when it cannot be opened.
    TFichierTrace(std::string aChemin, std::size_t aTailleMaximale, std::size_t aNombreSauvegardes);
    ~TFichierTrace() override;
    TFichierTrace(const TFichierTrace &) = delete;
    TFichierTrace &operator=(const TFichierTrace &) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg &aMessage) override;
    // Nothing is ever held back: each line is in the file once written.
    void flush_() override {}

private:
    void ouvre(bool aVider);
    void tourne();
    void ecrit(const char *aOctets, std::size_t aTaille);

    std::string FChemin;
    std::size_t FTailleMaximale;
    std::size_t FNombreSauvegardes;
    std::size_t FTaille = 0;
    int FDescripteur = -1;
};

} // namespace zk
