/*
 * Answers the system's local time unless a fixed moment is set; one mutex guards that moment
 * across threads.
 */
#include "zk/src/classes/THorloge.h"

#include <mutex>
#include <optional>

namespace zk {

namespace {
std::mutex gMutexHorloge;
std::optional<QDateTime> gMomentFixe;
} // namespace

QDateTime THorloge::maintenant()
{
    {
        // The moment is copied out under the lock, since another thread may reset it meanwhile.
        std::lock_guard verrou(gMutexHorloge);
        if (gMomentFixe)
            return *gMomentFixe;
    }
    return QDateTime::currentDateTime();
}

QDate THorloge::aujourdhui()
{
    return maintenant().date();
}

void THorloge::fixeMaintenant(const QDateTime &aMoment)
{
    std::lock_guard verrou(gMutexHorloge);
    gMomentFixe = aMoment;
}

void THorloge::retablit()
{
    std::lock_guard verrou(gMutexHorloge);
    gMomentFixe.reset();
}

} // namespace zk
