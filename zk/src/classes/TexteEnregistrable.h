#pragma once
// Which texts the program's files can carry. A string record holds one UTF-16 unit per
// character, shifted by its file's shift and stored reversed: a character outside the
// Basic Multilingual Plane (a surrogate pair, an emoji) cannot be stored, nor a unit that
// a shift turns into a surrogate, nor a length that is not one storable unit. Every text
// that enters the model is checked here first, so that a save never fails on it later.
//
// The same check keeps out the invisible characters that make a text lie about itself:
// control characters (NUL, DEL, C1) and the bidirectional overrides and isolates, which
// show « Xabcd » reversed. A one-line text (a name, a title) also refuses the tab and the
// line breaks, which would break the one-line displays and the exports.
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

// A text of one line (a name, a title, what a line edit holds), or of several (a remark,
// notes), which keeps its tabs and line breaks.
enum class TLigneUnique : bool { non, oui };

// True when the unit is an invisible character refused in such a text.
constexpr bool caractereInvisibleRefuse(char16_t aUnite, TLigneUnique aLigne)
{
    if (aUnite == u'\t' || aUnite == u'\n' || aUnite == u'\r' || aUnite == 0x2028 || aUnite == 0x2029)
        return aLigne == TLigneUnique::oui;
    return aUnite < 0x20 || (aUnite >= 0x7F && aUnite <= 0x9F) || (aUnite >= 0x202A && aUnite <= 0x202E) ||
           (aUnite >= 0x2066 && aUnite <= 0x2069);
}

// Empty when the text can be stored; otherwise the French message that names the first
// character refused, or says that the text is too long.
QString raisonTexteNonEnregistrable(QStringView aTexte, TLigneUnique aLigne = TLigneUnique::non);

inline bool texteEnregistrable(QStringView aTexte, TLigneUnique aLigne = TLigneUnique::non)
{
    return raisonTexteNonEnregistrable(aTexte, aLigne).isEmpty();
}

// Throws zk::Exception with raisonTexteNonEnregistrable's message; returns the text so that
// a setter can check and keep it in one expression.
const QString &verifieTexteEnregistrable(const QString &aTexte, TLigneUnique aLigne = TLigneUnique::non);
void verifieTextesEnregistrables(const QStringList &aTextes);

// For texts the user did not type (a folder, a computer's name, a text read from a file):
// each character the files cannot carry becomes U+FFFD, a refused tab or line break a
// space, the other refused invisible characters are dropped, and the text is cut to the
// longest length accepted.
QString texteRenduEnregistrable(const QString &aTexte, TLigneUnique aLigne = TLigneUnique::non);

} // namespace zk
