#pragma once
// The few cell styles the reports share, over the workbook model: solid fills, the theme's
// grey shades, red and green status cells, framed and centred cells, the page header and
// footer. Each routine makes the sheet the active one, starts from the cell's visible
// format and changes only what it is about. Sheets, rows and columns count from 1.
// (The PDF export is zk/src/gui/ClasseurPdf.h: it needs the painter.)
#include "zk/src/classes/TClasseur.h"

namespace zk {

// The theme's first colour ("background 1"): white.
inline constexpr TColor COULEUR_THEME_FOND_1 = 0xFFFFFF;
// Tints of the theme's first colour the grey cells use.
inline constexpr double TEINTE_GRIS_CLAIR = -0.04998931852168;
inline constexpr double TEINTE_GRIS_FONCE = -0.14999847407453;

// A colour darkened (negative tint) or lightened (positive tint) as spreadsheet themes do:
// the HSL lightness L becomes L x (1 + tint), or L x (1 - tint) + tint.
TColor teinteCouleur(TColor aCouleur, double aTeinte);

void colorieCellule(TClasseur &aClasseur, int aLigne, int aColonne, TColor aCouleurFond, TColor aCouleurPolice,
                    int aFeuille);
void griseCellule(TClasseur &aClasseur, int aLigne, int aColonne, bool aClair, int aFeuille);
void colorieCelluleRouge(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille);
void colorieCelluleVerte(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille);
void encadreCellule(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille, TColor aCouleur);
void centreCellule(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille);
void ecritCelluleEncadree(TClasseur &aClasseur, int aLigne, int aColonne, const QString &aTexte, int aFeuille,
                          TColor aCouleur);
void ecritCelluleEncadreeCentree(TClasseur &aClasseur, int aLigne, int aColonne, const QString &aTexte, int aFeuille,
                                 TColor aCouleur);
// Header and footer of the active sheet.
void fixeEnteteEtPiedDePage(TClasseur &aClasseur, const QString &aEnteteGauche, const QString &aEnteteCentre,
                            const QString &aEnteteDroite, const QString &aPiedGauche, const QString &aPiedCentre,
                            const QString &aPiedDroite);

} // namespace zk
