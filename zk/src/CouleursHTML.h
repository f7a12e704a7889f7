#pragma once
// Colour texts that may go into the style sheets of HTML panels. Texts read from a file
// reach a style sheet only in one of two shapes, so that no text can close the rule and
// add styles of its own.
#include <QString>

namespace zk {

// True for "#" followed by exactly six hexadecimal digits, or for one of the CSS named
// colours ("lightgray", "DarkBlue": case does not matter).
bool estCouleurHTMLAcceptee(const QString &aCouleur);

} // namespace zk
