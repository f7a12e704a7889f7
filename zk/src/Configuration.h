#pragma once
// Process-wide settings of the foundation library: the persistence switches, the
// library's name and version, and the look of HTML panels and dialogs.
#include <QString>
#include <cstdint>

namespace zk {

// A colour as the data files store it: red in the low byte, green, then blue.
// Negative values name system colours.
using TColor = std::int32_t;

// Persistence switches, read afresh by every record written or read.
extern bool gReadWriteSignature;
extern bool gReadWriteInverserChaine;
extern bool gReadWriteUtiliserDecalageChaine;

extern QString gVersionLibrairie; // "1.28.1"
extern QString gTitreLibrairie;   // "Korvane v1.28.1"

inline constexpr const char *NOM_LIBRAIRIE = "Korvane";

// Sets the five values above to their start-up values (switches on).
void initialiseConfigurationLibrairie();

// Glyph sizes, set by the library start-up (fixeTaillesGlyphes). Until then they hold the
// values for 32-pixel glyphs, the size the program uses.
extern int TAILLE_GLYPHES;      // G, size of the standard glyphs in pixels
extern int HAUTEUR_BOUTONS;     // G + 8, height of the standard dialog buttons
extern int LARGEUR_BOUTON_AIDE; // G + 8, width of the square help button
extern int HAUTEUR_PANNEAU_BAS; // G + 18, height of the bottom panel of dialogs

// Look of HTML panels and dialogs; the colour theme may change them.
extern int TAILLE_IMAGE_BOUTON_HTML;
extern int TAILLE_ICONE_INFORMATION;
extern QString POLICE_BODY;
extern int TAILLE_POLICE_BODY;
extern int MARGE_BODY;
extern int PADDING_BODY;
extern QString COULEUR_BORDURE_BODY;
extern int MARGE_IMG;
extern int PADDING_IMG;
extern int ICONE_INFORMATION_HAUT;
extern int ICONE_INFORMATION_COTE;
extern int POURCENTAGE_LARGEUR_ALERTES;
extern int EPAISSEUR_BORDURE_ALERTES_ARRONDIES;
extern int EPAISSEUR_BORDURE_GAUCHE_ALERTES;
extern QString COULEUR_FOND_HINT;
extern QString COULEUR_TEXTE_HINT;
extern QString COULEUR_LIENS;
extern QString COULEUR_FOND_BOUTON_HOVER;
extern QString COULEUR_ICONE_INFORMATION;
extern QString COULEUR_AVERTISSEMENT;
extern QString COULEUR_INFORMATION;
extern TColor COULEUR_BODY;
extern TColor COULEUR_PANNEAU_PRINCIPAL;
extern TColor COULEUR_PANNEAU_BAS;

// Gives every look setting its default value.
void initialiseApparenceParDefaut();

} // namespace zk
