#pragma once
// Formatting routines that many model texts share: percentages, right angles, short
// dates, string-list membership, the program version and the main window's title.
#include "src/classes/modele/Enumerations.h"

#include <QCollatorSortKey>
#include <QDate>
#include <QString>
#include <QStringList>

namespace thrx {

// The two operands of a percentage travel in their own types, so that writing them in
// the wrong order does not compile.
struct TValeurPartielle
{
    constexpr explicit TValeurPartielle(float aValeur) : valeur(aValeur) {}
    float valeur;
};
struct TValeurTotale
{
    constexpr explicit TValeurTotale(float aValeur) : valeur(aValeur) {}
    float valeur;
};

// aValeur / aTotal x 100: "42%" rounded to the unit (halves to even), or "12,5 %"
// rounded to the tenth (halves to even) with the French comma whatever the system. A total of 0 (or a result
// that is not a number) gives "-".
QString renvoieTextePourcentage(TTypeArrondiPourcentage aTypeArrondi, TValeurPartielle aValeur, TValeurTotale aTotal);

// 90, -90, or aDefaut for a value outside the enumeration.
int renvoieAngleDroit(TAnglesDroits aAngle, int aDefaut);

// "dd/MM/yy".
QString renvoieDateCourte(const QDate &aDate);

// True when some item, trimmed of the characters below code 33, equals the trimmed text;
// with aIgnorerCasse both are compared in upper case.
bool chaineDansListe(const QStringList &aListe, const QString &aChaine, bool aIgnorerCasse);

// Compares two texts in French order without regard to case (negative, 0, positive):
// the order of names in lists and sorted views.
int compareTextesSansCasse(const QString &aTexte1, const QString &aTexte2);
// The key of a text in that order: keys compare as their texts do, and a text's key is
// made once (a sort of n texts compares n log n times).
QCollatorSortKey cleTriSansCasse(const QString &aTexte);

// "1.0.0", or "1.0.0 (64 bits)" with the width of this build.
QString renvoieVersionProgramme(bool aAvecBits);

// "Horaxis", or "Horaxis [Mode consultation des données]" when the data are only consulted.
QString renvoieTitreFenetrePrincipale(bool aModeConsultation);

} // namespace thrx
