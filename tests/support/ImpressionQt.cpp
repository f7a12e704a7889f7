/*
 * Turns Qt values into the text GoogleTest shows when a check fails. Texts, lists of texts, single
 * characters and addresses go through one quoting routine, which makes invisible differences
 * readable; dates, times and colours get a fixed wording when invalid, and geometry is written as
 * plain numbers.
 */
#include "tests/support/ImpressionQt.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#ifdef QT_GUI_LIB
#include <QColor>
#endif

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must sit in the
// namespace of the Qt types, also when Qt is built inside one.
QT_BEGIN_NAMESPACE

namespace {

// A character that shows as itself: not a control character, not a space other than the plain
// one, not an invisible format character.
bool seVoit(QChar aCaractere)
{
    // Tested first because isSpace() below would refuse the plain space too.
    if (aCaractere == u' ')
        return true;
    return aCaractere.isPrint() && !aCaractere.isSpace() && aCaractere.category() != QChar::Other_Format;
}

// Walks the text by UTF-16 unit and copies, escapes or encodes each one, so that two texts that
// differ also print differently.
std::string texteLisible(const QString &aTexte)
{
    QString lisible;
    lisible.reserve(aTexte.size() + 2);
    lisible += u'"';
    for (qsizetype i = 0; i < aTexte.size(); ++i) {
        const QChar c = aTexte.at(i);
        // A pair of surrogates is one character, shown as itself.
        if (c.isHighSurrogate() && i + 1 < aTexte.size() && aTexte.at(i + 1).isLowSurrogate()) {
            lisible += aTexte.mid(i, 2);
            // The low half was copied with the high one, so it is skipped here.
            ++i;
        } else if (c == u'"' || c == u'\\') {
            lisible += u'\\';
            lisible += c;
        } else if (seVoit(c)) {
            lisible += c;
        } else {
            lisible += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        }
    }
    lisible += u'"';
    return lisible.toStdString();
}

} // namespace

void PrintTo(const QString &aTexte, std::ostream *aFlux)
{
    *aFlux << texteLisible(aTexte);
}

// An empty list prints {}, while a list holding one empty text prints { "" }, so the two cannot be
// confused.
void PrintTo(const QStringList &aTextes, std::ostream *aFlux)
{
    *aFlux << '{';
    for (qsizetype i = 0; i < aTextes.size(); ++i)
        *aFlux << (i == 0 ? " " : ", ") << texteLisible(aTextes.at(i));
    *aFlux << (aTextes.isEmpty() ? "}" : " }");
}

void PrintTo(QChar aCaractere, std::ostream *aFlux)
{
    *aFlux << "QChar " << texteLisible(QString(aCaractere));
}

void PrintTo(const QByteArray &aOctets, std::ostream *aFlux)
{
    *aFlux << ::testing::PrintToString(aOctets.toStdString());
}

// An invalid date converts to an empty string, which would leave a blank in the failure message.
void PrintTo(const QDate &aDate, std::ostream *aFlux)
{
    *aFlux << (aDate.isValid() ? aDate.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}

// Milliseconds are kept so that two unequal times within the same second do not print alike.
void PrintTo(const QTime &aHeure, std::ostream *aFlux)
{
    *aFlux << (aHeure.isValid() ? aHeure.toString(Qt::ISODateWithMs).toStdString() : std::string("(invalid time)"));
}

void PrintTo(const QDateTime &aMoment, std::ostream *aFlux)
{
    *aFlux << (aMoment.isValid() ? aMoment.toString(Qt::ISODateWithMs).toStdString()
                                 : std::string("(invalid date and time)"));
}

void PrintTo(const QPoint &aPoint, std::ostream *aFlux)
{
    *aFlux << '(' << aPoint.x() << ", " << aPoint.y() << ')';
}

void PrintTo(const QPointF &aPoint, std::ostream *aFlux)
{
    *aFlux << '(' << aPoint.x() << ", " << aPoint.y() << ')';
}

void PrintTo(const QSize &aTaille, std::ostream *aFlux)
{
    *aFlux << aTaille.width() << " x " << aTaille.height();
}

void PrintTo(const QSizeF &aTaille, std::ostream *aFlux)
{
    *aFlux << aTaille.width() << " x " << aTaille.height();
}

// Size first, then the top left corner: QRect(10, 20, 30, 40) prints 30 x 40 at (10, 20).
void PrintTo(const QRect &aRectangle, std::ostream *aFlux)
{
    *aFlux << aRectangle.width() << " x " << aRectangle.height() << " at (" << aRectangle.x() << ", " << aRectangle.y()
           << ')';
}

void PrintTo(const QRectF &aRectangle, std::ostream *aFlux)
{
    *aFlux << aRectangle.width() << " x " << aRectangle.height() << " at (" << aRectangle.x() << ", " << aRectangle.y()
           << ')';
}

void PrintTo(const QUrl &aAdresse, std::ostream *aFlux)
{
    *aFlux << texteLisible(aAdresse.toString());
}

#ifdef QT_GUI_LIB
// Alpha is written only when the colour is not opaque: red prints #ff0000, and red with alpha 128
// prints #80ff0000, alpha first.
void PrintTo(const QColor &aCouleur, std::ostream *aFlux)
{
    *aFlux << (aCouleur.isValid()
                   ? aCouleur.name(aCouleur.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString()
                   : std::string("(invalid colour)"));
}
#endif

QT_END_NAMESPACE
