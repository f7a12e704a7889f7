/*
 * Decides whether a text can go into the data files, words a refusal in French, and repairs texts
 * that have to be kept anyway. raisonTexteNonEnregistrable does the scan, and an empty answer from
 * it means the text is accepted. The check functions turn its answer into an exception, while
 * texteRenduEnregistrable replaces or drops what the scan would refuse. The helpers before them
 * mainly build the messages, and nothing is remembered between calls.
 */
#include "zk/src/classes/TexteEnregistrable.h"

#include "zk/src/Exception.h"

#include <QStringList>

namespace zk {

namespace {

// "65 536": the French grouping, whatever the system's locale.
QString nombreGroupe(qsizetype aNombre)
{
    QString chiffres = QString::number(aNombre);
    // Works from the right, so an insertion never shifts a position still to come: 1234567 becomes
    // 1234 567 at i = 4, then 1 234 567 at i = 1. With three digits i starts at 0 and no separator
    // lands before the first one.
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, QChar(0x202F));
    return chiffres;
}

QString codeCaractere(char32_t aCode)
{
    // At least four hexadecimal digits, more when needed: a tab gives U+0009, 0x1F600 gives
    // U+1F600.
    return QStringLiteral("U+%1").arg(static_cast<uint>(aCode), 4, 16, QLatin1Char('0')).toUpper();
}

// The French name of a refused invisible character.
QString nomCaractereInvisible(char16_t aUnite)
{
    switch (aUnite) {
    case 0x00:
        return QStringLiteral("caractère nul");
    case u'\t':
        return QStringLiteral("tabulation");
    case u'\n':
    case 0x85:
        return QStringLiteral("saut de ligne");
    case u'\r':
        return QStringLiteral("retour chariot");
    case 0x0B:
        return QStringLiteral("tabulation verticale");
    case 0x0C:
        return QStringLiteral("saut de page");
    case 0x2028:
        return QStringLiteral("séparateur de ligne");
    case 0x2029:
        return QStringLiteral("séparateur de paragraphe");
    case 0x202A:
        return QStringLiteral("enchâssement gauche à droite");
    case 0x202B:
        return QStringLiteral("enchâssement droite à gauche");
    case 0x202C:
        return QStringLiteral("fin d'enchâssement directionnel");
    case 0x202D:
        return QStringLiteral("forçage gauche à droite");
    case 0x202E:
        return QStringLiteral("forçage droite à gauche");
    case 0x2066:
        return QStringLiteral("isolat gauche à droite");
    case 0x2067:
        return QStringLiteral("isolat droite à gauche");
    case 0x2068:
        return QStringLiteral("isolat de direction automatique");
    case 0x2069:
        return QStringLiteral("fin d'isolat directionnel");
    // The remaining control characters share this name; the code printed beside it tells them
    // apart.
    default:
        return QStringLiteral("caractère de contrôle");
    }
}

bool caractereBidirectionnel(char16_t aUnite)
{
    return (aUnite >= 0x202A && aUnite <= 0x202E) || (aUnite >= 0x2066 && aUnite <= 0x2069);
}

// Refused in a one-line text only.
bool caractereDeLigne(char16_t aUnite)
{
    // Derived from the header's rule, so a change there is followed here. True for the tab, LF,
    // CR, U+2028 and U+2029; false for 0x0B, 0x0C and 0x85, which both kinds of text refuse.
    return caractereInvisibleRefuse(aUnite, TLigneUnique::oui) && !caractereInvisibleRefuse(aUnite, TLigneUnique::non);
}

QString raisonCaractereInvisible(char16_t aUnite)
{
    const QString nom =
        QStringLiteral("Le caractère invisible %1 (%2)").arg(codeCaractere(aUnite), nomCaractereInvisible(aUnite));
    if (caractereBidirectionnel(aUnite))
        return nom + QStringLiteral(" n'est pas accepté\u00A0: il changerait le sens d'affichage du texte.");
    if (caractereDeLigne(aUnite))
        return nom + QStringLiteral(" n'est pas accepté dans un texte d'une seule ligne.");
    return nom + QStringLiteral(" n'est pas accepté dans un texte.");
}

} // namespace

QString raisonTexteNonEnregistrable(QStringView aTexte, TLigneUnique aLigne)
{
    const qsizetype n = aTexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = aTexte[i].unicode();
        if (caractereInvisibleRefuse(u, aLigne))
            return raisonCaractereInvisible(u);
        // The range starts at 0xD7C0 (0xD800 - 64), so it also holds the characters just below the
        // surrogates.
        if (!uniteNonEnregistrable(u))
            continue;
        // A whole pair is named as the character it makes; a lone half, or a unit that
        // cannot be shown, by its code alone.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(aTexte[i + 1].unicode())) {
            // 0xD83D followed by 0xDE00 gives U+1F600.
            const char32_t code = QChar::surrogateToUcs4(u, aTexte[i + 1].unicode());
            return QStringLiteral(
                       "Le caractère «\u00A0%1\u00A0» (%2) ne peut pas être enregistré dans le fichier de données.")
                .arg(aTexte.mid(i, 2).toString(), codeCaractere(code));
        }
        if (QChar::isSurrogate(u))
            return QStringLiteral("Le caractère %1 ne peut pas être enregistré dans le fichier de données.")
                .arg(codeCaractere(u));
        // Only 0xD7C0 to 0xD7FF come this far: single units that can be shown, but that a shift
        // may push into the surrogates.
        return QStringLiteral(
                   "Le caractère «\u00A0%1\u00A0» (%2) ne peut pas être enregistré dans le fichier de données.")
            .arg(QString(QChar(u)), codeCaractere(u));
    }
    // Checked after the scan, so a refused character is reported before an excessive length. No
    // surrogate is left by then, so units and characters count the same: 55295 pass, 55296 do not.
    if (n > LONGUEUR_MAXIMALE_TEXTE)
        return QStringLiteral("Ce texte est trop long pour être enregistré dans le fichier de données (%1 caractères, "
                              "%2 au plus).")
            .arg(nombreGroupe(n), nombreGroupe(LONGUEUR_MAXIMALE_TEXTE));
    return {};
}

// The reference returned is the argument itself. When the argument is a temporary, copy the result
// within the same expression; a reference kept longer would dangle.
const QString &verifieTexteEnregistrable(const QString &aTexte, TLigneUnique aLigne)
{
    const QString raison = raisonTexteNonEnregistrable(aTexte, aLigne);
    if (!raison.isEmpty())
        throw Exception(raison);
    return aTexte;
}

// Checks each as a text of several lines, the default, so tabs and line breaks pass. The first
// refused text throws and those after it are not looked at.
void verifieTextesEnregistrables(const QStringList &aTextes)
{
    for (const QString &t : aTextes)
        verifieTexteEnregistrable(t);
}

// The result passes the check for the same aLigne. In a one-line text, CR LF becomes two spaces,
// one for each unit.
QString texteRenduEnregistrable(const QString &aTexte, TLigneUnique aLigne)
{
    if (texteEnregistrable(aTexte, aLigne))
        return aTexte;
    QString resultat;
    resultat.reserve(aTexte.size());
    // Each turn appends at most one unit, so the result can reach the limit but not pass it.
    // Dropped characters do not count towards it.
    for (qsizetype i = 0; i < aTexte.size() && resultat.size() < LONGUEUR_MAXIMALE_TEXTE; ++i) {
        const char16_t u = aTexte[i].unicode();
        if (caractereInvisibleRefuse(u, aLigne)) {
            // A line break or a tab still separates two words.
            if (caractereDeLigne(u) || u == 0x0B || u == 0x0C || u == 0x85)
                resultat.append(QLatin1Char(' '));
            continue;
        }
        if (!uniteNonEnregistrable(u)) {
            resultat.append(QChar(u));
            continue;
        }
        // U+FFFD lies above 0xDFFF, so the replacement is itself storable.
        resultat.append(QChar::ReplacementCharacter);
        if (QChar::isHighSurrogate(u) && i + 1 < aTexte.size() && QChar::isLowSurrogate(aTexte[i + 1].unicode()))
            ++i; // a whole pair is one character
    }
    return resultat;
}

} // namespace zk
