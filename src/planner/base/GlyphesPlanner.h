#pragma once
// The glyphs the planner views draw on items and headers, by the image number the views
// use: the planner's list of the program's icon table (src/interface/IconesTheme.h) where a
// theme icon fits, our own drawings otherwise (the circled night counts, the coefficient
// marks). An unknown number gives a null icon, which the drawing routines skip.
#include <QIcon>

namespace thrx {

enum TGlyphePlanner : int {
    tgpTaillesAutomatiques = 0,
    tgpCadeau = 1,
    tgpCoefficient = 2,
    tgpCadeauEtCoefficient = 3,
    tgpEffectif = 4,
    tgpMaladie = 6, // the six absence reasons follow in their order
    tgpAutreMotif = 11,
    tgpRattrapable = 12,
    tgpNonRattrapable = 13,
    tgpLit = 14,
    tgpHorsContrat = 15,
    tgpLitHorsContrat = 16,
    tgpOuvertureExceptionnelle = 17,
    tgpVerrou = 18,
    // A day's exceptional events, on its header: before opening, both sides, after closing.
    tgpEvenementAvantOuverture = 19,
    tgpEvenementsAvantEtApres = 20,
    tgpEvenementApresFermeture = 22,
    tgpUneNuit = 28, // up to tgpUneNuit + 6 for seven nights
};

// The glyph of that number, made once (main thread).
QIcon glyphePlanner(int aIndex);

// The image of a context-menu item of the planner views, by its number in the menus' list
// of the icon table; a null icon for a number without image.
QIcon imageMenu(int aNumero);

} // namespace thrx
