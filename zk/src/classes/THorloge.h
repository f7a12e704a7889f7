#pragma once
// The program's one clock: every "now" and "today" is read here, so that tests can
// fix the moment. Safe from any thread.
#include <QDate>
#include <QDateTime>

namespace zk {

class THorloge
{
public:
    // Local date and time now, or the fixed moment.
    static QDateTime maintenant();
    static QDate aujourdhui();

    // Fixes the moment that maintenant() answers until retablit() (tests).
    static void fixeMaintenant(const QDateTime &aMoment);
    static void retablit();
};

// Fixes the clock for the lifetime of the object (tests).
class THorlogeFixee
{
public:
    explicit THorlogeFixee(const QDateTime &aMoment) { THorloge::fixeMaintenant(aMoment); }
    ~THorlogeFixee() { THorloge::retablit(); }
    THorlogeFixee(const THorlogeFixee &) = delete;
    THorlogeFixee &operator=(const THorlogeFixee &) = delete;
};

} // namespace zk
