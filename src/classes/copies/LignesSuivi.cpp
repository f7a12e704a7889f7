/*
 * Percent-encodes texts, formats dates and appends "key=value" lines to the caller's byte array.
 */
#include "src/classes/copies/LignesSuivi.h"

namespace thrx {

QByteArray texteEnLigne(const QString &aTexte)
{
    return aTexte.toUtf8().toPercentEncoding();
}

QString texteDeLigne(const QByteArray &aValeur)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(aValeur));
}

QByteArray dateEnLigne(const QDateTime &aDate)
{
    return aDate.isValid() ? aDate.toString(Qt::ISODateWithMs).toLatin1() : QByteArray();
}

void ajouteLigneSuivi(QByteArray &aOctets, const char *aCle, const QByteArray &aValeur)
{
    aOctets += aCle;
    aOctets += '=';
    // Added raw: a value not encoded beforehand could hold a line break and split the line.
    aOctets += aValeur;
    aOctets += '\n';
}

} // namespace thrx
