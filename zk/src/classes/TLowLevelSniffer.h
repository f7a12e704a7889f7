#pragma once
// Read trace: logs what a reader is about to read and what it read, on a rotating
// log file of its own.
#include <QString>
#include <memory>

namespace spdlog {
class logger;
}

namespace zk {

class TLowLevelSniffer
{
public:
    // Rotating file: a new file after 163,840 KB, at most 5 backups.
    explicit TLowLevelSniffer(const QString &aNomFichier);
    ~TLowLevelSniffer();
    TLowLevelSniffer(const TLowLevelSniffer &) = delete;
    TLowLevelSniffer &operator=(const TLowLevelSniffer &) = delete;

    void sniffe(qint32 aInteger);        // "On va lire %d caractère(s)"
    void sniffe(const QString &aString); // "On a lu \"%s\""

private:
    void logue(const QString &aMessage);

    std::shared_ptr<spdlog::logger> FFichierSniffer;
};

} // namespace zk
