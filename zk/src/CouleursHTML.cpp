/*
 * Decides whether a colour text may be used in a style sheet, by matching the whole text against a
 * short list of allowed shapes instead of looking for dangerous characters. A text of seven
 * characters that starts with "#" is settled by its digits alone. Any other text must be made of
 * ASCII letters and is then looked up, in lower case, in a table of names built once and kept for
 * the life of the program. Nothing is trimmed or repaired: the answer concerns the text exactly as
 * given, so a caller must use that same text afterwards.
 */
#include "zk/src/CouleursHTML.h"

#include <QSet>

namespace zk {

namespace {

// The named colours of CSS Color level 4.
const QSet<QString> &nomsCouleurs()
{
    // The lambda fills the set on the first call and the static keeps it, so later calls cost only
    // the lookup. The language runs this initialisation once even if several threads arrive
    // together, and the set is const afterwards, so reading it needs no lock.
    static const QSet<QString> noms = [] {
        QSet<QString> s;
        // Every name here must be in lower case, since the lookup lower-cases the text it is
        // given: an entry such as "DarkBlue" could never match. The grey shades appear under both
        // spellings, "gray" and "grey", each as an entry of its own.
        for (const char *nom : {"aliceblue",
                                "antiquewhite",
                                "aqua",
                                "aquamarine",
                                "azure",
                                "beige",
                                "bisque",
                                "black",
                                "blanchedalmond",
                                "blue",
                                "blueviolet",
                                "brown",
                                "burlywood",
                                "cadetblue",
                                "chartreuse",
                                "chocolate",
                                "coral",
                                "cornflowerblue",
                                "cornsilk",
                                "crimson",
                                "cyan",
                                "darkblue",
                                "darkcyan",
                                "darkgoldenrod",
                                "darkgray",
                                "darkgreen",
                                "darkgrey",
                                "darkkhaki",
                                "darkmagenta",
                                "darkolivegreen",
                                "darkorange",
                                "darkorchid",
                                "darkred",
                                "darksalmon",
                                "darkseagreen",
                                "darkslateblue",
                                "darkslategray",
                                "darkslategrey",
                                "darkturquoise",
                                "darkviolet",
                                "deeppink",
                                "deepskyblue",
                                "dimgray",
                                "dimgrey",
                                "dodgerblue",
                                "firebrick",
                                "floralwhite",
                                "forestgreen",
                                "fuchsia",
                                "gainsboro",
                                "ghostwhite",
                                "gold",
                                "goldenrod",
                                "gray",
                                "green",
                                "greenyellow",
                                "grey",
                                "honeydew",
                                "hotpink",
                                "indianred",
                                "indigo",
                                "ivory",
                                "khaki",
                                "lavender",
                                "lavenderblush",
                                "lawngreen",
                                "lemonchiffon",
                                "lightblue",
                                "lightcoral",
                                "lightcyan",
                                "lightgoldenrodyellow",
                                "lightgray",
                                "lightgreen",
                                "lightgrey",
                                "lightpink",
                                "lightsalmon",
                                "lightseagreen",
                                "lightskyblue",
                                "lightslategray",
                                "lightslategrey",
                                "lightsteelblue",
                                "lightyellow",
                                "lime",
                                "limegreen",
                                "linen",
                                "magenta",
                                "maroon",
                                "mediumaquamarine",
                                "mediumblue",
                                "mediumorchid",
                                "mediumpurple",
                                "mediumseagreen",
                                "mediumslateblue",
                                "mediumspringgreen",
                                "mediumturquoise",
                                "mediumvioletred",
                                "midnightblue",
                                "mintcream",
                                "mistyrose",
                                "moccasin",
                                "navajowhite",
                                "navy",
                                "oldlace",
                                "olive",
                                "olivedrab",
                                "orange",
                                "orangered",
                                "orchid",
                                "palegoldenrod",
                                "palegreen",
                                "paleturquoise",
                                "palevioletred",
                                "papayawhip",
                                "peachpuff",
                                "peru",
                                "pink",
                                "plum",
                                "powderblue",
                                "purple",
                                "rebeccapurple",
                                "red",
                                "rosybrown",
                                "royalblue",
                                "saddlebrown",
                                "salmon",
                                "sandybrown",
                                "seagreen",
                                "seashell",
                                "sienna",
                                "silver",
                                "skyblue",
                                "slateblue",
                                "slategray",
                                "slategrey",
                                "snow",
                                "springgreen",
                                "steelblue",
                                "tan",
                                "teal",
                                "thistle",
                                "tomato",
                                "turquoise",
                                "violet",
                                "wheat",
                                "white",
                                "whitesmoke",
                                "yellow",
                                "yellowgreen"})
            s.insert(QString::fromLatin1(nom));
        return s;
    }();
    return noms;
}

// Compares the UTF-16 unit with the ASCII ranges directly. QChar::isDigit would also take the
// decimal digits of other scripts, which are no hexadecimal digits in CSS.
bool estChiffreHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

// An empty text is refused: it fails the size test, gives the letter loop nothing to reject, and
// is then not found among the names.
bool estCouleurHTMLAcceptee(const QString &aCouleur)
{
    // The size is tested first, so at(0) is never reached on an empty text. Both tests are needed:
    // "magenta" also has seven characters but goes on to the names, while the short form "#fff"
    // has four, goes on too, and is refused by the letter loop because of its "#".
    if (aCouleur.size() == 7 && aCouleur.at(0) == QLatin1Char('#')) {
        // Starts after the "#". In "#12G456" the loop stops at i = 3, where "G" is no hexadecimal
        // digit, and the text is refused without trying the names.
        for (qsizetype i = 1; i < 7; ++i)
            if (!estChiffreHexadecimal(aCouleur.at(i)))
                return false;
        // Six valid digits are enough, in either case: "#A0b1C2" is accepted here and never
        // reaches the table.
        return true;
    }
    // ASCII letters only: a few other characters lower-case to ASCII ones (the Kelvin sign).
    for (const QChar c : aCouleur) {
        const char16_t u = c.unicode();
        // This test must come before the lower-casing below. "blac" followed by the Kelvin sign
        // (U+212A) would become "black" and be found, although the text handed on by the caller
        // would still hold the foreign character. Spaces, digits and punctuation stop here as
        // well, so "dark blue" and "red;" are refused.
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    // QString::toLower does not depend on the user's locale, so "INDIGO" gives "indigo" even under
    // a Turkish one. CSS keywords that are not in the table, such as "transparent" or "inherit",
    // are refused.
    return nomsCouleurs().contains(aCouleur.toLower());
}

} // namespace zk
