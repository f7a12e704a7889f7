/*
 * Escapes a text only when Qt's own guess would take it for markup.
 */
#include "src/widgets/InfobulleTexte.h"

#include <QTextDocument>

namespace thrx::widgets {

QString infobulleTexteBrut(const QString &aTexte)
{
    return Qt::mightBeRichText(aTexte) ? Qt::convertFromPlainText(aTexte, Qt::WhiteSpaceNormal) : aTexte;
}

} // namespace thrx::widgets
