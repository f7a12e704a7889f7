#pragma once
// The lines of the session record (SuiviSession.h) and of her notes (NotesPersonnelles.h): one
// "key=value" per line, a text encoded so that any character, a line break included, stays in its
// line's value.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace thrx {

// A text (a path: any character, a line break included) as the value of a line holds it: encoded,
// one per line; and back.
QByteArray texteEnLigne(const QString &aTexte);
QString texteDeLigne(const QByteArray &aValeur);
// A date to the millisecond as a line holds it (empty: invalid).
QByteArray dateEnLigne(const QDateTime &aDate);
// A line "key=value", added to aOctets.
void ajouteLigneSuivi(QByteArray &aOctets, const char *aCle, const QByteArray &aValeur);

} // namespace thrx
