#pragma once
// SIGTERM, SIGHUP and SIGINT brought into the event loop: the handler only writes the
// signal's number into a socket pair, and a socket notifier turns it into arretDemande on
// the main thread, where the run ends as its close request does (data saved, lock
// released). One object at a time. The handlers stay for the rest of the process: a signal
// that comes once the object is gone (the run is ending) is dropped, never the system's
// default end. When the socket pair cannot be made, the system's default handling stays
// (traced).
#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace thrx {

class TSignauxArret : public QObject
{
    Q_OBJECT
public:
    explicit TSignauxArret(QObject *aParent = nullptr);
    ~TSignauxArret() override;
    TSignauxArret(const TSignauxArret &) = delete;
    TSignauxArret &operator=(const TSignauxArret &) = delete;

    // The signals handled.
    static constexpr std::array<int, 3> SIGNAUX = {SIGTERM, SIGHUP, SIGINT};

    // The first signal the live object has passed on, 0 when none (what runs before the
    // window stops at it).
    static int signalRecu();

    // A write past the file-size limit (a quota, `ulimit -f`) fails with EFBIG and takes
    // the path of every other write failure, instead of SIGXFSZ ending the process.
    static void ignoreDepassementTailleFichier();

Q_SIGNALS:
    void arretDemande(int aSignal);

private:
    void lisSignaux();

    QSocketNotifier *FNotificateur = nullptr;
};

} // namespace thrx
