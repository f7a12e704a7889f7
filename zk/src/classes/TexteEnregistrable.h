#pragma once
// Which texts the program's files can carry. A string record holds one UTF-16 unit per
// character, shifted by its file's shift and stored reversed: a character outside the
// Basic Multilingual Plane (a surrogate pair, an emoji) cannot be stored, nor a unit that
// a shift turns into a surrogate, nor a length that is not one storable unit. Every text
// that enters the model is checked here first, so that a save never fails on it later.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zk {

// The program's files use shifts below this value; a text checked here fits every one
// of them, whatever file it travels to.
inline constexpr int DECALAGE_MAXIMAL_TEXTE = 64;

// The longest text accepted (UTF-16 code units): the largest record length below the
// surrogate range, so that every shorter length is storable too.
inline constexpr qsizetype LONGUEUR_MAXIMALE_TEXTE = 0xD7FF;

// True when the unit is one the files cannot carry (a surrogate, or a unit a shift turns
// into one).
constexpr bool uniteNonEnregistrable(char16_t aUnite)
{
    return aUnite >= 0xD800 - DECALAGE_MAXIMAL_TEXTE && aUnite <= 0xDFFF;
}

// Empty when the text can be stored; otherwise the French message that names the first
// character the files cannot carry, or says that the text is too long.
QString raisonTexteNonEnregistrable(QStringView aTexte);

inline bool texteEnregistrable(QStringView aTexte)
{
    return raisonTexteNonEnregistrable(aTexte).isEmpty();
}

// Throws zk::Exception with raisonTexteNonEnregistrable's message; returns the text so that
// a setter can check and keep it in one expression.
const QString &verifieTexteEnregistrable(const QString &aTexte);
void verifieTextesEnregistrables(const QStringList &aTextes);

// For texts the user did not type (a folder, a computer's name): each character the files
// cannot carry becomes U+FFFD and the text is cut to the longest length accepted.
QString texteRenduEnregistrable(const QString &aTexte);

} // namespace zk
