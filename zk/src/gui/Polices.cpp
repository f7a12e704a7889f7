/*
 * Registers two substitute families for Segoe UI, in the order Qt tries them.
 */
#include "zk/src/gui/Polices.h"

#include <QFont>
#include <QStringList>

namespace zk {

void installeSubstitutionsPolices()
{
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace zk
