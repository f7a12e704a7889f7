#pragma once
// How a failed check prints the Qt types: a text as text, a date as a date, not as the bytes of
// the object. Every unit of every test program sees these first (tests/CMakeLists.txt): a unit
// without them would make GoogleTest's own printer of the type, and the linker keeps only one
// printer for the whole program.
#include <QtCore/qcontainerfwd.h>
#include <QtCore/qglobal.h>

#include <iosfwd>

QT_BEGIN_NAMESPACE

class QByteArray;
class QChar;
class QDate;
class QDateTime;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QString;
class QTime;
class QUrl;

// Between quotes, as it reads; a character that would not show (a line break, a non-breaking
// space) as \uXXXX.
void PrintTo(const QString &aTexte, std::ostream *aFlux);
void PrintTo(const QStringList &aTextes, std::ostream *aFlux);
void PrintTo(QChar aCaractere, std::ostream *aFlux);
// As GoogleTest prints a std::string of those bytes.
void PrintTo(const QByteArray &aOctets, std::ostream *aFlux);
void PrintTo(const QDate &aDate, std::ostream *aFlux);
void PrintTo(const QTime &aHeure, std::ostream *aFlux);
void PrintTo(const QDateTime &aMoment, std::ostream *aFlux);
void PrintTo(const QPoint &aPoint, std::ostream *aFlux);
void PrintTo(const QPointF &aPoint, std::ostream *aFlux);
void PrintTo(const QSize &aTaille, std::ostream *aFlux);
void PrintTo(const QSizeF &aTaille, std::ostream *aFlux);
void PrintTo(const QRect &aRectangle, std::ostream *aFlux);
void PrintTo(const QRectF &aRectangle, std::ostream *aFlux);
void PrintTo(const QUrl &aAdresse, std::ostream *aFlux);
#ifdef QT_GUI_LIB
class QColor;
void PrintTo(const QColor &aCouleur, std::ostream *aFlux);
#endif

QT_END_NAMESPACE
