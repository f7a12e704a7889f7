#include "src/application/SignauxArret.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace thrx {

namespace {

// The end the handler writes to, -1 while no object exists: read once by the handler, so
// that the object's end never leaves it a descriptor being closed.
std::atomic<int> gEcriture{-1};
static_assert(std::atomic<int>::is_always_lock_free);
int gLecture = -1;
int gSignalRecu = 0;

void gestionnaireSignal(int aSignal)
{
    // Only what is safe in a handler: one write, errno kept.
    const int erreur = errno;
    const int descripteur = gEcriture.load();
    if (descripteur >= 0) {
        const unsigned char octet = static_cast<unsigned char>(aSignal);
        [[maybe_unused]] const ssize_t ecrits = ::write(descripteur, &octet, 1);
    }
    errno = erreur;
}

void installeGestionnaires()
{
    // Once per process, for the rest of it.
    static const bool installes = [] {
        struct sigaction action = {};
        action.sa_handler = &gestionnaireSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : TSignauxArret::SIGNAUX)
            ::sigaction(signal, &action, nullptr);
        return true;
    }();
    (void)installes;
}

} // namespace

TSignauxArret::TSignauxArret(QObject *aParent) : QObject(aParent)
{
    zk::Assert(gEcriture.load() < 0, QStringLiteral("Un seul TSignauxArret à la fois"));
    gSignalRecu = 0;
    int paire[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, paire) != 0) {
        // The run goes on with the system's default handling.
        ZK_TRACE(u"Impossible de préparer la réception des signaux d'arrêt", errno);
        return;
    }
    gLecture = paire[1];
    gEcriture.store(paire[0]);
    FNotificateur = new QSocketNotifier(gLecture, QSocketNotifier::Read, this);
    connect(FNotificateur, &QSocketNotifier::activated, this, [this] { lisSignaux(); });
    installeGestionnaires();
}

TSignauxArret::~TSignauxArret()
{
    if (!FNotificateur)
        return;
    delete FNotificateur;
    ::close(gEcriture.exchange(-1));
    ::close(gLecture);
    gLecture = -1;
    gSignalRecu = 0;
}

int TSignauxArret::signalRecu()
{
    return gSignalRecu;
}

void TSignauxArret::ignoreDepassementTailleFichier()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void TSignauxArret::lisSignaux()
{
    unsigned char octet = 0;
    while (::read(gLecture, &octet, 1) == 1) {
        ZK_TRACE(u"Signal d'arrêt reçu", static_cast<int>(octet));
        if (gSignalRecu == 0)
            gSignalRecu = octet;
        Q_EMIT arretDemande(octet);
    }
}

} // namespace thrx
