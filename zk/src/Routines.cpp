/*
 * Small helpers that compare, format, check or draw values, free functions that keep no changing
 * state of their own between calls. Day comparisons come in two families: the QDateTime ones
 * compare dates as they are, while the TDateTime ones first convert each value through one checked
 * helper. Text helpers answer out-of-range input with an empty or marker string. The reads from a
 * flow turn a failure into a trace and the caller's default.
 */
#include "zk/src/Routines.h"

#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TMonitoring.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <tuple>

namespace zk {

QString trimTexte(const QString &aTexte)
{
    qsizetype debut = 0;
    qsizetype fin = aTexte.size();
    // Below 33 takes in the space and the control characters (tab, line ends); a no-break space
    // (160) stays. On blank text debut reaches fin, so the second loop does not run and the result
    // is empty.
    while (debut < fin && aTexte.at(debut).unicode() < 33)
        ++debut;
    while (fin > debut && aTexte.at(fin - 1).unicode() < 33)
        --fin;
    return aTexte.mid(debut, fin - debut);
}

double convertitCentimetresEnPouces(double aCentimetres)
{
    return aCentimetres / 2.54;
}

bool estMemeListeIdentifiants(const TListeIdentifiants &aListe1, const TListeIdentifiants &aListe2)
{
    if (aListe1.size() != aListe2.size())
        return false;
    // Order does not count: {1, 2} matches {2, 1}.
    return std::all_of(aListe1.cbegin(), aListe1.cend(), [&aListe2](qint64 aId) { return aListe2.contains(aId); });
}

bool renvoieBooleenAleatoire()
{
    return TAleatoire::entier(100) < 50;
}

bool estVersionCourante(int aMajeure, int aMineure, int aPatch)
{
    const QString version = QStringLiteral("%1.%2.%3").arg(aMajeure).arg(aMineure).arg(aPatch);
    return version == QString::fromLatin1(buildinfo::versionTexte).section(QLatin1Char('.'), 0, 2);
}

bool estVersionPlusRecente(const TVersionINF &aVersion, int aMajeure, int aMineure, int aPatch)
{
    // Tuples compare field by field from the left, so 2.0.0 is newer than 1.9.9; an equal version
    // is not newer.
    return std::tie(aVersion.majeure, aVersion.mineure, aVersion.patch) > std::tie(aMajeure, aMineure, aPatch);
}

QString encodeURL(const QString &aTexte)
{
    // For one component, not a whole address: "/" becomes %2F too. The result is pure ASCII, so
    // Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(aTexte));
}

QString renvoieNomMois(int aMois)
{
    static const char *const MOIS[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                       "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    if (aMois < 1 || aMois > 12)
        return QString();
    return QString::fromUtf8(MOIS[aMois - 1]);
}

bool estMemeJour(const QDateTime &aA, const QDateTime &aB)
{
    // Each date is read in its own value's time zone, without conversion; two invalid values
    // compare equal.
    return aA.date() == aB.date();
}

bool estJourAnterieur(const QDateTime &aA, const QDateTime &aB)
{
    return aA.date() < aB.date();
}

bool estJourAnterieurOuEgal(const QDateTime &aA, const QDateTime &aB)
{
    return aA.date() <= aB.date();
}

bool estJourCompris(const QDateTime &aA, const QDateTime &aB, const QDateTime &aC)
{
    return aA.date() <= aB.date() && aB.date() <= aC.date();
}

namespace {
// Puts the validity check before the comparison, since QDate itself compares invalid dates without
// complaint.
QDate jourValide(TDateTime aValeur)
{
    const QDate jour = enQDate(aValeur);
    Assert(jour.isValid(), QStringLiteral("Date invalide"));
    return jour;
}
} // namespace

bool estMemeJour(TDateTime aA, TDateTime aB)
{
    return jourValide(aA) == jourValide(aB);
}

bool estJourAnterieur(TDateTime aA, TDateTime aB)
{
    return jourValide(aA) < jourValide(aB);
}

bool estJourAnterieurOuEgal(TDateTime aA, TDateTime aB)
{
    return jourValide(aA) <= jourValide(aB);
}

bool estJourCompris(TDateTime aA, TDateTime aB, TDateTime aC)
{
    const QDate b = jourValide(aB);
    // aC is converted, and so checked, only when aA is not after aB.
    return jourValide(aA) <= b && b <= jourValide(aC);
}

QString formateDateHeureComplete(const QDateTime &aDateHeure)
{
    return aDateHeure.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString formateDateISO(const QDateTime &aDateHeure)
{
    return formateDateISO(aDateHeure.date());
}

QString formateDateISO(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("yyyy-MM-dd"));
}

QString genereMotDePasseAleatoire(int aLongueur)
{
    if (aLongueur <= 0)
        return QString();
    static const QString LETTRES = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    static const QString CHIFFRES = QStringLiteral("0123456789");
    static const QString SIGNES = QStringLiteral("!#$%&*+-=?@_");

    QString texte;
    texte.reserve(aLongueur);
    for (int i = 0; i < aLongueur; ++i)
        texte.append(LETTRES.at(TAleatoire::entier(static_cast<int>(LETTRES.size()))));

    // Overwrites letters in place, so the length holds. Places are drawn independently and may
    // coincide: aNombre is the most characters that can remain, not an exact count.
    const auto remplace = [&texte, aLongueur](const QString &aAlphabet, int aNombre) {
        for (int i = 0; i < aNombre; ++i)
            texte[TAleatoire::entier(aLongueur)] = aAlphabet.at(TAleatoire::entier(static_cast<int>(aAlphabet.size())));
    };
    remplace(CHIFFRES, std::max(1, aLongueur / 5));
    // Signs go last so that no digit can replace them: at least one remains. For a length of 12,
    // two digits are drawn, then one sign.
    remplace(SIGNES, std::max(1, aLongueur / 10));
    return texte;
}

bool estEmailValide(const QString &aTexte)
{
    static const QRegularExpression MOTIF(
        QStringLiteral(R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@)"
                       R"(([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,}$)"));
    return MOTIF.match(aTexte).hasMatch();
}

QString renvoieDebutChaine(const QString &aTexte, int aLongueur)
{
    // Needed because QString::left returns the whole text for a negative length.
    if (aLongueur <= 0)
        return QString();
    return aTexte.left(aLongueur);
}

// 45 gives "45 mn", 120 "2h" and 125 "2h05". With aMinuit, 0 and 1440 read "minuit"; without it,
// "0 mn" and "24h".
QString formateMinutes(int aMinutes, bool aMinuit)
{
    if (aMinuit && (aMinutes == 0 || aMinutes == 1440))
        return QStringLiteral("minuit");
    if (aMinutes < 0)
        return QStringLiteral("???");
    // Written digit by digit: the planner views format two times per bar at each change
    // of week, and QString::arg parses its pattern every time.
    char16_t texte[16];
    int n = 0;
    auto chiffres = [&texte, &n](int aValeur, int aLargeurMinimale) {
        char16_t inverse[12];
        int k = 0;
        // Digits come out lowest first, hence the reversed copy below; do-while makes 0 write one
        // digit.
        do {
            inverse[k++] = char16_t(u'0' + aValeur % 10);
            aValeur /= 10;
        } while (aValeur > 0);
        while (k < aLargeurMinimale)
            inverse[k++] = u'0';
        while (k > 0)
            texte[n++] = inverse[--k];
    };
    const int heures = aMinutes / 60;
    const int reste = aMinutes % 60;
    if (heures == 0) {
        chiffres(reste, 1);
        texte[n++] = u' ';
        texte[n++] = u'm';
        texte[n++] = u'n';
    } else {
        chiffres(heures, 1);
        texte[n++] = u'h';
        if (reste != 0)
            chiffres(reste, 2);
    }
    // The length is passed because texte has no terminator.
    return QString(reinterpret_cast<const QChar *>(texte), n);
}

namespace {
constexpr char16_t LECTURE_PAR_DEFAUT[] = u"Exception. On lit la valeur par défaut";
}

bool litBooleenOuDefaut(IReadFlow &aFlux, bool aDefaut)
{
    try {
        // Only exceptions derived from std::exception lead to the default; others reach the
        // caller.
        return aFlux.ReadBoolean();
    } catch (const std::exception &) {
        ZK_TRACE(LECTURE_PAR_DEFAUT, aDefaut);
        return aDefaut;
    }
}

qint64 litEntierOuDefaut(IReadFlow &aFlux, qint64 aDefaut)
{
    try {
        return aFlux.ReadInteger();
    } catch (const std::exception &) {
        ZK_TRACE(LECTURE_PAR_DEFAUT, aDefaut);
        return aDefaut;
    }
}

double litReelOuDefaut(IReadFlow &aFlux, double aDefaut)
{
    try {
        return aFlux.ReadFloat();
    } catch (const std::exception &) {
        ZK_TRACE(LECTURE_PAR_DEFAUT, aDefaut);
        return aDefaut;
    }
}

} // namespace zk
