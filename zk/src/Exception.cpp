/*
 * Builds exceptions whose text is kept both as QString and UTF-8, and throws EAssertionFailed for
 * failed checks.
 */
#include "zk/src/Exception.h"

namespace zk {

// FUtf8 converts FMessage because message is already moved from; FMessage must stay declared
// first.
Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

EAssertionFailed::EAssertionFailed(const QString &message)
    : Exception(message.isEmpty() ? QString::fromUtf8(MESSAGE_ECHEC_ASSERTION) : message)
{
}

void Assert(bool condition, const QString &message)
{
    if (!condition)
        throw EAssertionFailed(message);
}

void echecIndiceHorsLimites(qint64 aIndice)
{
    throw EAssertionFailed(QStringLiteral("Index de liste hors limites (%1)").arg(aIndice));
}

} // namespace zk
