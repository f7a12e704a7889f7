#include "src/application/SignauxArret.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace thrx {

namespace {

// [0] written by the handler, [1] read by the notifier; -1 while no object exists.
int gSocket[2] = {-1, -1};

void gestionnaireSignal(int aSignal)
{
    // Only what is safe in a handler: one write, errno kept.
    const int erreur = errno;
    const unsigned char octet = static_cast<unsigned char>(aSignal);
    [[maybe_unused]] const ssize_t ecrits = ::write(gSocket[0], &octet, 1);
    errno = erreur;
}

} // namespace

TSignauxArret::TSignauxArret(QObject *aParent) : QObject(aParent)
{
    zk::Assert(gSocket[0] < 0, QStringLiteral("Un seul TSignauxArret à la fois"));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSocket) != 0) {
        // The run goes on with the system's default handling.
        ZK_TRACE(u"Impossible de préparer la réception des signaux d'arrêt", errno);
        gSocket[0] = gSocket[1] = -1;
        FInstalle = false;
        return;
    }
    FNotificateur = new QSocketNotifier(gSocket[1], QSocketNotifier::Read, this);
    connect(FNotificateur, &QSocketNotifier::activated, this, [this] { lisSignaux(); });
    struct sigaction action = {};
    action.sa_handler = &gestionnaireSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SIGNAUX.size(); ++i)
        ::sigaction(SIGNAUX[i], &action, &FAnciens[i]);
}

TSignauxArret::~TSignauxArret()
{
    if (!FInstalle)
        return;
    for (std::size_t i = 0; i < SIGNAUX.size(); ++i)
        ::sigaction(SIGNAUX[i], &FAnciens[i], nullptr);
    delete FNotificateur;
    ::close(gSocket[0]);
    ::close(gSocket[1]);
    gSocket[0] = gSocket[1] = -1;
}

void TSignauxArret::lisSignaux()
{
    unsigned char octet = 0;
    while (::read(gSocket[1], &octet, 1) == 1) {
        ZK_TRACE(u"Signal d'arrêt reçu", static_cast<int>(octet));
        Q_EMIT arretDemande(octet);
    }
}

} // namespace thrx
