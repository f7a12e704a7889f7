#pragma once
// The program's one French formatter: the dates and numbers a user reads, on the screen or
// on paper, are written the French way whatever the system's locale says ("13/12/2026",
// "23,54", "963 143"). Never the system's QLocale() for a text the user reads.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zk {

// French of France.
const QLocale &localeFrancaise();
// "13/12/2026".
QString formateDate(const QDate &aDate);
// "13/12/2026 04:09:51": the date and the time as given, without a time zone.
QString formateDateHeure(const QDateTime &aDateHeure);
// aDecimales decimals after a comma, thousands grouped: "1 863,02".
QString formateDecimal(double aValeur, int aDecimales);
// Thousands grouped: "963 143".
QString formateEntier(qint64 aValeur);

} // namespace zk
