#pragma once
// The lines of a plain text as a label shows it, with the quoted paths held whole: a path in
// straight quotes or in guillemets (a space inside them or not) never breaks after its opening
// quote nor inside its first name nor before its closing quote, and breaks after a separator or
// inside a long name after « _ » or a space; a guillemet keeps to the word beside it, « never at
// a line's end nor » at a line's start; elsewhere the text breaks where Unicode allows.
#include <QString>
#include <QStringList>

class QFontMetricsF;

namespace zk {

// aTexte cut into lines at most aLargeur wide in aMetriques (a trailing space does not count):
// each line ends at the last break that fits, a piece wider than aLargeur is cut where it
// fills the line, and « \n » always ends a line. The lines, without the « \n », make aTexte.
QStringList lignesAvecChemins(const QString &aTexte, const QFontMetricsF &aMetriques, qreal aLargeur);

// The width of aTexte's widest piece that may not be broken: below it, a piece is cut anywhere.
qreal largeurInsecable(const QString &aTexte, const QFontMetricsF &aMetriques);

// The width aLigne takes on screen, its trailing spaces aside.
qreal largeurLigne(QStringView aLigne, const QFontMetricsF &aMetriques);

} // namespace zk
