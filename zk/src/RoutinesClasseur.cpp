/*
 * Restyles cells of a workbook and computes theme tints. The styling routines go through
 * modifieFormat, which reads a cell's format, lets a small lambda edit the copy and stores it
 * back, so that successive styles add up. The last sheet styled stays active, and the header and
 * footer go to whichever sheet is active. teinteCouleur works alone on colours, by way of hue,
 * saturation and lightness.
 */
#include "zk/src/RoutinesClasseur.h"

#include "zk/src/classes/TNuancier.h"

#include <cmath>

namespace zk {

namespace {

template <typename F>
void modifieFormat(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille, F &&aModification)
{
    // The sheet must be selected before active() is called, or the reference would point at the
    // previously active sheet.
    aClasseur.fixeFeuilleActive(aFeuille);
    TFeuille &feuille = aClasseur.active();
    TFormatCellule format = feuille.formatVisible(aLigne, aColonne);
    aModification(format);
    feuille.fixeFormat(aLigne, aColonne, format);
}

// Gives one channel from the hue position t, counted in turns: it climbs from p to q in the first
// sixth, stays at q up to one half, falls back until two thirds, then stays at p.
double hueVersRGB(double p, double q, double t)
{
    // Red and blue come in a third of a turn away from h, so one correction by 1 is enough to
    // bring t back into 0..1.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

} // namespace

TColor teinteCouleur(TColor aCouleur, double aTeinte)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(TConvertisseurCouleur::resoutCouleur(aCouleur));
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    double h = 0, s = 0, l = (max + min) / 2;
    if (max != min) {
        const double d = max - min;
        s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
        // Adding 6 keeps the hue from being negative when red leads and blue exceeds green; after
        // the division by 6, h lies in 0..1.
        if (max == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    // Saturation and hue still come from the untinted colour. White has l = 1, so
    // TEINTE_GRIS_FONCE gives about 0.85 and each channel rounds to 217; pure red tinted by 0.2
    // gets l = 0.6, p = 0.2 and q = 1, hence 255, 51, 51.
    l = aTeinte < 0 ? l * (1 + aTeinte) : l * (1 - aTeinte) + aTeinte;
    double rr = l, gg = l, bb = l;
    if (s != 0) {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        rr = hueVersRGB(p, q, h + 1.0 / 3);
        gg = hueVersRGB(p, q, h);
        bb = hueVersRGB(p, q, h - 1.0 / 3);
    }
    const auto octet = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return TConvertisseurCouleur::RGBToTColor(octet(rr), octet(gg), octet(bb));
}

void colorieCellule(TClasseur &aClasseur, int aLigne, int aColonne, TColor aCouleurFond, TColor aCouleurPolice,
                    int aFeuille)
{
    modifieFormat(aClasseur, aLigne, aColonne, aFeuille, [&](TFormatCellule &f) {
        f.remplie = true;
        f.couleurFond = aCouleurFond;
        f.couleurPolice = aCouleurPolice;
    });
}

// The font colour is left as it was, unlike in colorieCellule.
void griseCellule(TClasseur &aClasseur, int aLigne, int aColonne, bool aClair, int aFeuille)
{
    modifieFormat(aClasseur, aLigne, aColonne, aFeuille, [&](TFormatCellule &f) {
        f.remplie = true;
        f.couleurFond = teinteCouleur(COULEUR_THEME_FOND_1, aClair ? TEINTE_GRIS_CLAIR : TEINTE_GRIS_FONCE);
    });
}

void colorieCelluleRouge(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille)
{
    colorieCellule(aClasseur, aLigne, aColonne, TConvertisseurCouleur::RGBToTColor(255, 0, 0), COULEUR_THEME_FOND_1,
                   aFeuille);
}

void colorieCelluleVerte(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille)
{
    colorieCellule(aClasseur, aLigne, aColonne, TConvertisseurCouleur::RGBToTColor(0, 176, 80), COULEUR_THEME_FOND_1,
                   aFeuille);
}

void encadreCellule(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille, TColor aCouleur)
{
    modifieFormat(aClasseur, aLigne, aColonne, aFeuille, [&](TFormatCellule &f) {
        f.encadree = true;
        f.couleurBordure = aCouleur;
        f.retourALaLigne = true;
    });
}

void centreCellule(TClasseur &aClasseur, int aLigne, int aColonne, int aFeuille)
{
    modifieFormat(aClasseur, aLigne, aColonne, aFeuille, [&](TFormatCellule &f) {
        f.alignementHorizontal = TAlignementHorizontal::tahCentre;
        f.retourALaLigne = true;
    });
}

void ecritCelluleEncadree(TClasseur &aClasseur, int aLigne, int aColonne, const QString &aTexte, int aFeuille,
                          TColor aCouleur)
{
    aClasseur.fixeFeuilleActive(aFeuille);
    aClasseur.active().ecrit(aLigne, aColonne, aTexte);
    encadreCellule(aClasseur, aLigne, aColonne, aFeuille, aCouleur);
}

void ecritCelluleEncadreeCentree(TClasseur &aClasseur, int aLigne, int aColonne, const QString &aTexte, int aFeuille,
                                 TColor aCouleur)
{
    // Centring starts from the framed format, so the border is kept.
    ecritCelluleEncadree(aClasseur, aLigne, aColonne, aTexte, aFeuille, aCouleur);
    centreCellule(aClasseur, aLigne, aColonne, aFeuille);
}

void fixeEnteteEtPiedDePage(TClasseur &aClasseur, const QString &aEnteteGauche, const QString &aEnteteCentre,
                            const QString &aEnteteDroite, const QString &aPiedGauche, const QString &aPiedCentre,
                            const QString &aPiedDroite)
{
    TMiseEnPage &page = aClasseur.active().miseEnPage();
    page.entete = {aEnteteGauche, aEnteteCentre, aEnteteDroite};
    page.pied = {aPiedGauche, aPiedCentre, aPiedDroite};
}

} // namespace zk
