#pragma once
// The exceptions of the whole program: a failure carries its French message, as the
// user will read it. Model code throws them; dialogs at the interface edge show them.
#include <QByteArray>
#include <QString>
#include <exception>

namespace zk {

class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString &message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A failed precondition: a programming error, not caught by the program.
class EAssertionFailed : public Exception
{
public:
    explicit EAssertionFailed(const QString &message = QString());
};

inline constexpr const char *MESSAGE_ECHEC_ASSERTION = "Échec de l'assertion";

// Throws EAssertionFailed with the given message ("Echec de l'assertion" when empty)
// unless the condition holds.
void Assert(bool condition, const QString &message = QString());

// Throws EAssertionFailed "Index de liste hors limites (aIndice)".
[[noreturn]] void echecIndiceHorsLimites(qint64 aIndice);

// Assert for an index check: the message is only built when the check fails, since these
// checks run in the tightest loops (every element read of every list).
inline void AssertIndice(bool aCondition, qint64 aIndice)
{
    if (!aCondition) [[unlikely]]
        echecIndiceHorsLimites(aIndice);
}

} // namespace zk
