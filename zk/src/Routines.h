#pragma once
// General routines of the foundation library: texts, versions, day comparisons, random
// texts, durations in minutes. None keeps state.
#include "zk/src/Configuration.h"
#include "zk/src/DateTime.h"
#include "zk/src/Interfaces.h"
#include "zk/src/Types.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

namespace zk {

// Removes the characters below code 33 at both ends.
QString trimTexte(const QString &aTexte);

double convertitCentimetresEnPouces(double aCentimetres);

// True when the counts are equal and every identifier of the first list occurs in the
// second (multiplicity is not compared).
bool estMemeListeIdentifiants(const TListeIdentifiants &aListe1, const TListeIdentifiants &aListe2);

bool renvoieBooleenAleatoire();

inline int siAlorsEntier(bool aCondition, int aSiVrai, int aSiFaux)
{
    return aCondition ? aSiVrai : aSiFaux;
}
inline bool siAlorsBooleen(bool aCondition, bool aSiVrai, bool aSiFaux)
{
    return aCondition ? aSiVrai : aSiFaux;
}
inline double siAlorsReel(bool aCondition, double aSiVrai, double aSiFaux)
{
    return aCondition ? aSiVrai : aSiFaux;
}
inline TColor siAlorsCouleur(bool aCondition, TColor aSiVrai, TColor aSiFaux)
{
    return aCondition ? aSiVrai : aSiFaux;
}
inline QString siAlorsChaine(bool aCondition, const QString &aSiVrai, const QString &aSiFaux)
{
    return aCondition ? aSiVrai : aSiFaux;
}
inline QString siAlorsTroisCas(int aValeur, const QString &aSiZero, const QString &aSiUn, const QString &aSinon)
{
    return aValeur == 0 ? aSiZero : (aValeur == 1 ? aSiUn : aSinon);
}

// True when "major.minor.patch" is the running program's version.
bool estVersionCourante(int aMajeure, int aMineure, int aPatch);
// True when the published version is strictly greater than the given one.
bool estVersionPlusRecente(const TVersionINF &aVersion, int aMajeure, int aMineure, int aPatch);

// Percent-encodes everything but the unreserved characters, so "&", "+", "#", "="
// and blanks travel as data in a query component.
QString encodeURL(const QString &aTexte);

// "Janvier" ... "Décembre"; empty outside 1..12.
QString renvoieNomMois(int aMois);

// Day-level comparisons: the time of day is ignored.
bool estMemeJour(const QDateTime &aA, const QDateTime &aB);
bool estJourAnterieur(const QDateTime &aA, const QDateTime &aB);
bool estJourAnterieurOuEgal(const QDateTime &aA, const QDateTime &aB);
// True when A's day <= B's day <= C's day.
bool estJourCompris(const QDateTime &aA, const QDateTime &aB, const QDateTime &aC);
// The same on stored date-time values; a value that names no day throws EAssertionFailed.
bool estMemeJour(TDateTime aA, TDateTime aB);
bool estJourAnterieur(TDateTime aA, TDateTime aB);
bool estJourAnterieurOuEgal(TDateTime aA, TDateTime aB);
bool estJourCompris(TDateTime aA, TDateTime aB, TDateTime aC);

inline int convertitBooleenEnEntier(bool aValeur)
{
    return aValeur ? 1 : 0;
}

// "yyyy-MM-dd HH:mm:ss.zzz" and "yyyy-MM-dd".
QString formateDateHeureComplete(const QDateTime &aDateHeure);
QString formateDateISO(const QDateTime &aDateHeure);
QString formateDateISO(const QDate &aDate);

// A random text of aLongueur characters: letters, some replaced by digits and signs.
QString genereMotDePasseAleatoire(int aLongueur);

bool estEmailValide(const QString &aTexte);

// The first aLongueur characters (UTF-16 code units) of the text, or all of it.
QString renvoieDebutChaine(const QString &aTexte, int aLongueur);

// A duration or a time of day in minutes as text: "minuit" (0 or 1440 when asked),
// "???" for a negative value, "45 mn", "2h", "2h05", "2h30".
QString formateMinutes(int aMinutes, bool aMinuit);

// The next value of the flow; when reading it fails, the failure is traced with the
// default ("Exception. On lit la valeur par défaut") and the default is answered.
bool litBooleenOuDefaut(IReadFlow &aFlux, bool aDefaut);
qint64 litEntierOuDefaut(IReadFlow &aFlux, qint64 aDefaut);
double litReelOuDefaut(IReadFlow &aFlux, double aDefaut);

} // namespace zk
