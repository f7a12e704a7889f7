/*
 * Writes dates, counts and numbers through one shared French locale, and picks the singular or
 * plural noun and the elided "de" around them.
 */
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

QString nombreEtNom(qint64 aNombre, const QString &aSingulier, const QString &aPluriel)
{
    // The singular covers -1, 0 and 1; -2 and 2 take the plural.
    return formateEntier(aNombre) + QLatin1Char(' ') + (aNombre > -2 && aNombre < 2 ? aSingulier : aPluriel);
}

QString complementDe(const QString &aNom)
{
    if (!aNom.isEmpty()) {
        // The decomposition splits "É" into "E" and its accent, so "Émile" is tested as "e"; "æ"
        // and "œ" do not decompose, hence their place in the list.
        const QString decompose = aNom.left(1).normalized(QString::NormalizationForm_KD);
        const QChar initiale = decompose.isEmpty() ? QChar() : decompose.at(0).toLower();
        if (QStringView(u"aeiouæœ").contains(initiale))
            return QStringLiteral("d'") + aNom;
    }
    return QStringLiteral("de ") + aNom;
}

} // namespace zk
