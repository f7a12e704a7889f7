/*
 * Runs the given body inside one try block whose handlers reduce both exception families to a
 * plain message, which a shared helper traces when a monitor is active and then shows.
 */
#include "src/forms/ExecutionProtegee.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

namespace thrx {

namespace {
void signale(const QString &aMessage)
{
    if (zk::TMonitoring *m = zk::monitoringActif())
        m->_(QStringLiteral("Erreur interceptée"), aMessage);
    zk::afficheErreur(aMessage);
}
} // namespace

void executeProtege(const std::function<void()> &aCorps)
{
    try {
        aCorps();
    } catch (const zk::Exception &e) {
        signale(e.message());
    } catch (const std::exception &e) {
        signale(QString::fromUtf8(e.what()));
    }
}

} // namespace thrx
