#include "zk/src/FormatFrancais.h"

namespace zk {

const QLocale &localeFrancaise()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

QString formateDate(const QDate &aDate)
{
    return localeFrancaise().toString(aDate, QStringLiteral("dd/MM/yyyy"));
}

QString formateDateHeure(const QDateTime &aDateHeure)
{
    return localeFrancaise().toString(aDateHeure, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString formateDecimal(double aValeur, int aDecimales)
{
    return localeFrancaise().toString(aValeur, 'f', aDecimales);
}

QString formateEntier(qint64 aValeur)
{
    return localeFrancaise().toString(aValeur);
}

} // namespace zk
