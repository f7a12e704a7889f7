#pragma once
// SIGTERM, SIGHUP and SIGINT brought into the event loop: the handler only writes the
// signal's number into a socket pair, and a socket notifier turns it into arretDemande on
// the main thread, where the window closes as its close request does (data saved, lock
// released). One object at a time; its destruction puts the previous handlers back. When
// the socket pair cannot be made, the system's default handling stays (traced).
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

Q_SIGNALS:
    void arretDemande(int aSignal);

private:
    void lisSignaux();

    bool FInstalle = true;
    QSocketNotifier *FNotificateur = nullptr;
    std::array<struct sigaction, SIGNAUX.size()> FAnciens{};
};

} // namespace thrx
