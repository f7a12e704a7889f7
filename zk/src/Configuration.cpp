/*
 * Holds the library's process-wide settings as plain mutable globals and gives them their start-up
 * values. A static object at the end of the unit runs both initialisers before main(), so readers
 * there find them filled in. Nothing here locks these variables, and calling an initialiser again
 * overwrites whatever was changed since.
 */
#include "zk/src/Configuration.h"

namespace zk {

bool gReadWriteSignature = true;
bool gReadWriteInverserChaine = true;
bool gReadWriteUtiliserDecalageChaine = true;
QString gVersionLibrairie;
QString gTitreLibrairie;

// Constant values, so they hold even before the initialisers below run, and neither of those
// resets them. The three sizes that follow are not recomputed when this one changes: 32 gives 40,
// 40 and 50.
int TAILLE_GLYPHES = 32;
int HAUTEUR_BOUTONS = 32 + 8;
int LARGEUR_BOUTON_AIDE = 32 + 8;
int HAUTEUR_PANNEAU_BAS = 32 + 18;

// Numbers from here on are zero and strings empty until initialiseApparenceParDefaut() runs.
int TAILLE_IMAGE_BOUTON_HTML;
int TAILLE_ICONE_INFORMATION;
QString POLICE_BODY;
int TAILLE_POLICE_BODY;
int MARGE_BODY;
int PADDING_BODY;
QString COULEUR_BORDURE_BODY;
int MARGE_IMG;
int PADDING_IMG;
int ICONE_INFORMATION_HAUT;
int ICONE_INFORMATION_COTE;
int POURCENTAGE_LARGEUR_ALERTES;
int EPAISSEUR_BORDURE_ALERTES_ARRONDIES;
int EPAISSEUR_BORDURE_GAUCHE_ALERTES;
QString COULEUR_FOND_HINT;
QString COULEUR_TEXTE_HINT;
QString COULEUR_LIENS;
QString COULEUR_FOND_BOUTON_HOVER;
QString COULEUR_ICONE_INFORMATION;
QString COULEUR_AVERTISSEMENT;
QString COULEUR_INFORMATION;
TColor COULEUR_BODY;
TColor COULEUR_PANNEAU_PRINCIPAL;
TColor COULEUR_PANNEAU_BAS;

void initialiseConfigurationLibrairie()
{
    gReadWriteSignature = true;
    gReadWriteInverserChaine = true;
    gReadWriteUtiliserDecalageChaine = true;
    gVersionLibrairie = QString::asprintf("%d.%d.%d", 1, 28, 1);
    // Reads gVersionLibrairie, which must therefore be set first.
    gTitreLibrairie = QString::asprintf("%s v%s", NOM_LIBRAIRIE, qPrintable(gVersionLibrairie));
}

void initialiseApparenceParDefaut()
{
    TAILLE_IMAGE_BOUTON_HTML = 48;
    TAILLE_ICONE_INFORMATION = 60;
    // Kept as stored in the settings; the font substitution set at start maps it to a Debian font.
    POLICE_BODY = QStringLiteral("Segoe UI");
    TAILLE_POLICE_BODY = 14;
    MARGE_BODY = 0;
    PADDING_BODY = 20;
    COULEUR_BORDURE_BODY = QStringLiteral("lightgray");
    MARGE_IMG = 0;
    PADDING_IMG = 0;
    ICONE_INFORMATION_HAUT = 20;
    ICONE_INFORMATION_COTE = 20;
    POURCENTAGE_LARGEUR_ALERTES = 90;
    EPAISSEUR_BORDURE_ALERTES_ARRONDIES = 2;
    EPAISSEUR_BORDURE_GAUCHE_ALERTES = 6;
    COULEUR_FOND_HINT = QStringLiteral("#0091EA");
    COULEUR_TEXTE_HINT = QStringLiteral("#FFFFFF");
    COULEUR_LIENS = QStringLiteral("#0091EA");
    COULEUR_FOND_BOUTON_HOVER = QStringLiteral("#E1F5FE");
    COULEUR_ICONE_INFORMATION = QStringLiteral("#E1F5FE");
    COULEUR_AVERTISSEMENT = QStringLiteral("#CC5566");
    COULEUR_INFORMATION = QStringLiteral("#2E86C1");
    // TColor keeps red in the low byte, the reverse of the "#RRGGBB" strings above: 0xF0FFFF is
    // red FF, green FF, blue F0.
    COULEUR_BODY = 0xF0FFFF;
    COULEUR_PANNEAU_PRINCIPAL = 0xFFF8F8;
    COULEUR_PANNEAU_BAS = 0xFAFAFF;
}

namespace {
// The unit's own initialisation: the values hold before main() runs.
struct InitialisationConfiguration
{
    InitialisationConfiguration()
    {
        initialiseConfigurationLibrairie();
        initialiseApparenceParDefaut();
    }
};
// Must stay below the globals it fills: a unit's dynamic initialisation follows definition order.
const InitialisationConfiguration gInitialisation;
} // namespace

} // namespace zk
