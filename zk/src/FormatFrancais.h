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

// A count and its noun agreed: « 0 barrette », « 1 barrette », « 2 barrettes », « 1 250 barrettes »
// (the singular below 2, as French has it). The nouns may carry what follows them (« barrette à
// supprimer », « barrettes à supprimer »).
QString nombreEtNom(qint64 aNombre, const QString &aSingulier, const QString &aPluriel);

// Texts put a non-breaking space before « : ; ! ? », always U+00A0 (written "\u00A0" in
// literals), so that a line never starts with the mark.

// "de Paul", "d'ANDRÉ": « de » before a name, elided before a vowel (accented or not,
// any case). An « h » or a « y » keeps « de »: whether it elides depends on the word.
QString complementDe(const QString &aNom);

} // namespace zk
