/*
 * Turns text into dates by two routes: text split at its slashes, which yields a date or a reason
 * for refusing it, and a pasted date matched against two patterns. Both place a two-digit year
 * with the same helper, but only the first refuses a date outside the range.
 */
#include "zk/src/LectureDate.h"

#include "zk/src/FormatFrancais.h"

#include <QRegularExpression>
#include <QStringList>

namespace zk {

namespace {

// True for an empty part as well, so callers test emptiness themselves.
bool queDesChiffres(const QString &aPartie)
{
    for (const QChar c : aPartie)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

int anneeSurDeuxChiffres(int aAnnee, const TPlageDate &aPlage)
{
    // With a range of 1950 to 2010, 90 gives 2090, past the maximum, so 1990 is taken; were 1990
    // below the minimum, 2090 would stay.
    const int recente = 2000 + aAnnee, ancienne = 1900 + aAnnee;
    if (recente > aPlage.maximum.year() && ancienne >= aPlage.minimum.year())
        return ancienne;
    return recente;
}

QString raisonDeLaPlage(const TPlageDate &aPlage)
{
    return QStringLiteral("La date doit être comprise entre le %1 et le %2.")
        .arg(formateDate(aPlage.minimum), formateDate(aPlage.maximum));
}

TLectureDate litDate(const QString &aTexte, const TPlageDate &aPlage, bool aFacultatif)
{
    TLectureDate l;
    const QStringList parties = aTexte.split(QLatin1Char('/'));
    bool vide = true;
    // « // » splits into three empty parts and so counts as empty, like "".
    for (const QString &p : parties)
        vide = vide && p.isEmpty();
    if (vide) {
        l.vide = true;
        if (!aFacultatif)
            l.raison = RAISON_DATE_INCOMPLETE;
        return l;
    }
    // Digits are checked before toInt, which would also accept a sign or spaces.
    if (parties.size() != 3 || !queDesChiffres(parties[0]) || !queDesChiffres(parties[1]) ||
        !queDesChiffres(parties[2]) || parties[0].isEmpty() || parties[0].size() > 2 || parties[1].isEmpty() ||
        parties[1].size() > 2 || (parties[2].size() != 2 && parties[2].size() != 4)) {
        l.raison = RAISON_DATE_INCOMPLETE;
        return l;
    }
    int annee = parties[2].toInt();
    if (parties[2].size() == 2)
        annee = anneeSurDeuxChiffres(annee, aPlage);
    const QDate date(annee, parties[1].toInt(), parties[0].toInt());
    if (!date.isValid() || annee <= 0) {
        l.raison = RAISON_DATE_INEXISTANTE;
        return l;
    }
    // The date is kept even when the range refuses it, so callers must test acceptee().
    l.date = date;
    if (!aPlage.contient(date))
        l.raison = raisonDeLaPlage(aPlage);
    return l;
}

QDate dateCollee(const QString &aTexte, const TPlageDate &aPlage)
{
    // \2 demands the same separator twice: « 15/05.2027 » does not match.
    static const QRegularExpression jourDAbord(QStringLiteral("^(\\d{1,2})([/.])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    static const QRegularExpression anneeDAbord(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString texte = aTexte.trimmed();
    if (const QRegularExpressionMatch m = jourDAbord.match(texte); m.hasMatch()) {
        int annee = m.captured(4).toInt();
        if (m.captured(4).size() == 2)
            annee = anneeSurDeuxChiffres(annee, aPlage);
        return QDate(annee, m.captured(3).toInt(), m.captured(1).toInt());
    }
    if (const QRegularExpressionMatch m = anneeDAbord.match(texte); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

} // namespace zk
