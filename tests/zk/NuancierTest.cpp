// The colour toolkit: conversions, shading, schemes, random colours and contrast.
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TNuancier.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace zk;
using C = TConvertisseurCouleur;

namespace {

// A TColor keeps red in its low byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue. HTML text has the opposite order: ACIER, 0x996633 here, is "#336699". Read every
// hexadecimal expectation below in blue, green, red order.
constexpr TColor ROUGE = 0x0000FF;
constexpr TColor BLEU = 0xFF0000;
constexpr TColor JAUNE = 0x00FFFF;
constexpr TColor GRIS = 0x808080;
constexpr TColor ACIER = 0x996633; // r 51, g 102, b 153

// For doubles whose expected value is exact, such as 200.0 / 3. Looser tolerances are written in
// place where the reference figure is itself rounded.
constexpr double EPS = 1e-6;

} // namespace

TEST(Convertisseur, CanauxEtTextes)
{
    EXPECT_EQ(C::R(ACIER), 51);
    EXPECT_EQ(C::G(ACIER), 102);
    EXPECT_EQ(C::B(ACIER), 153);
    EXPECT_EQ(C::RGBToTColor(51, 102, 153), ACIER);
    // 307 - 256 leaves 51 and -154 + 256 leaves 102, so out-of-range channels wrap around.
    // Clamping would give 255 and 0 instead.
    EXPECT_EQ(C::RGBToTColor(256 + 51, -154, 153), ACIER); // each channel keeps its low 8 bits
    EXPECT_EQ(C::TColorToRGB(ACIER), (TRGB{51, 102, 153}));

    // The dollar form prints the stored value in eight digits, while the HTML form swaps red and
    // blue and uses six. 0x0A0B0C has three different channels, each needing a leading zero, so it
    // catches both a swapped channel and lost padding.
    const struct
    {
        TColor couleur;
        const char *html, *dollar;
    } cas[] = {
        {COULEUR_NOIR, "#000000", "$00000000"}, {COULEUR_BLANC, "#FFFFFF", "$00FFFFFF"},
        {ROUGE, "#FF0000", "$000000FF"},        {ACIER, "#336699", "$00996633"},
        {0x0A0B0C, "#0C0B0A", "$000A0B0C"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(C::TColorToHTML(c.couleur), QString::fromLatin1(c.html));
        EXPECT_EQ(C::TColorToDollarHex(c.couleur), QString::fromLatin1(c.dollar));
        EXPECT_EQ(C::HTMLToTColor(QString::fromLatin1(c.html)), c.couleur);
    }
}

TEST(Convertisseur, HTMLMalFormeDonneNoir)
{
    // Only "#" followed by exactly six hexadecimal digits, in either case, is read; anything else
    // gives 0. A caller therefore cannot tell bad text from a real black. "# F0000", "#+10000" and
    // "#0x1000" have the right length, and a number parser like strtol would accept their space,
    // sign or prefix, so each digit has to be checked.
    const struct
    {
        const char *texte;
        TColor attendu;
    } cas[] = {
        {"#FF0000", 255}, {"#ff8000", 0x0080FF}, {"FF0000", 0},  {"#FF00", 0},   {"#GG0000", 0},        {"#FF00000", 0},
        {"", 0},          {"# F0000", 0},        {"#+10000", 0}, {"#0x1000", 0}, {"#FFFFFF", 0xFFFFFF},
    };
    for (const auto &c : cas)
        EXPECT_EQ(C::HTMLToTColor(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
    // Each full-width letter is one UTF-16 unit, so this string also has seven units and a length
    // test alone would let it through.
    EXPECT_EQ(C::HTMLToTColor(QStringLiteral("#ＦＦ0000")), 0); // full-width digits
}

TEST(Convertisseur, CouleursSystemeResolues)
{
    // The high bit marks a system colour and the low bits carry its index, which must be resolved
    // before the channels are read. The expected values are fixed, so they must not follow the
    // desktop theme. An unknown index gives black, the same result as window text.
    EXPECT_EQ(C::TColorToHTML(static_cast<TColor>(0x80000005)), QStringLiteral("#FFFFFF")); // window
    EXPECT_EQ(C::TColorToHTML(static_cast<TColor>(0x8000000F)), QStringLiteral("#F0F0F0")); // button face
    EXPECT_EQ(C::TColorToHTML(static_cast<TColor>(0x80000008)), QStringLiteral("#000000")); // window text
    EXPECT_EQ(C::TColorToHTML(static_cast<TColor>(0x800000FF)), QStringLiteral("#000000")); // unknown index
}

TEST(Convertisseur, EspacesDeCouleurs)
{
    // Hues are in degrees, the rest in percent. ACIER has channels 0.2, 0.4 and 0.6: HSL lightness
    // is (0.6 + 0.2) / 2 = 40, HSL saturation 0.4 / 0.8 = 50, HSV saturation 0.4 / 0.6 = 66.7, and
    // hue 60 * (4 - 0.2 / 0.4) = 210. Greys have no hue, so 0 stands in, and black needs its own
    // case in CMYK because the divisor 1 - K is 0.
    const struct
    {
        TColor couleur;
        THSL hsl;
        THSV hsv;
        TCMYK cmyk;
    } cas[] = {
        {COULEUR_NOIR, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 100}},
        {COULEUR_BLANC, {0, 0, 100}, {0, 0, 100}, {0, 0, 0, 0}},
        {ROUGE, {0, 100, 50}, {0, 100, 100}, {0, 100, 100, 0}},
        {BLEU, {240, 100, 50}, {240, 100, 100}, {100, 100, 0, 0}},
        {0xFF00FF, {300, 100, 50}, {300, 100, 100}, {0, 100, 0, 0}}, // magenta: hue from a negative angle
        {ACIER, {210, 50, 40}, {210, 200.0 / 3, 60}, {200.0 / 3, 100.0 / 3, 0, 40}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(C::TColorToHTML(c.couleur).toStdString());
        const THSL hsl = C::TColorToHSL(c.couleur);
        EXPECT_NEAR(hsl.H, c.hsl.H, EPS);
        EXPECT_NEAR(hsl.S, c.hsl.S, EPS);
        EXPECT_NEAR(hsl.L, c.hsl.L, EPS);
        const THSV hsv = C::TColorToHSV(c.couleur);
        EXPECT_NEAR(hsv.H, c.hsv.H, EPS);
        EXPECT_NEAR(hsv.S, c.hsv.S, EPS);
        EXPECT_NEAR(hsv.V, c.hsv.V, EPS);
        const TCMYK cmyk = C::TColorToCMYK(c.couleur);
        EXPECT_NEAR(cmyk.C, c.cmyk.C, EPS);
        EXPECT_NEAR(cmyk.M, c.cmyk.M, EPS);
        EXPECT_NEAR(cmyk.Y, c.cmyk.Y, EPS);
        EXPECT_NEAR(cmyk.K, c.cmyk.K, EPS);
        // The way back must land on the identical integer colour, so the intermediate doubles must
        // not be rounded. HSL passes false because the Windows scale truncates and can lose one
        // unit per channel.
        EXPECT_EQ(C::CMYKToTColor(cmyk), c.couleur);
        EXPECT_EQ(C::HSLToTColor(hsl, false), c.couleur);
        EXPECT_EQ(C::XYZToTColor(C::TColorToXYZ(c.couleur)), c.couleur);
        EXPECT_EQ(C::LabToTColor(C::TColorToLab(c.couleur)), c.couleur);
    }
}

TEST(Convertisseur, XYZEtLab)
{
    const TXYZ blanc = C::TColorToXYZ(COULEUR_BLANC);
    EXPECT_NEAR(blanc.X, 95.047, 1e-3);
    EXPECT_NEAR(blanc.Y, 100.0, 1e-3);
    EXPECT_NEAR(blanc.Z, 108.883, 1e-3);
    // White has a and b near 0 only if the Lab conversion divides by the same white point that the
    // XYZ conversion produces.
    const TLab labBlanc = C::TColorToLab(COULEUR_BLANC);
    EXPECT_NEAR(labBlanc.L, 100, 1e-3);
    EXPECT_NEAR(labBlanc.a, 0, 1e-2);
    EXPECT_NEAR(labBlanc.b, 0, 1e-2);
    const TLab labRouge = C::TColorToLab(ROUGE);
    EXPECT_NEAR(labRouge.L, 53.24, 0.01);
    EXPECT_NEAR(labRouge.a, 80.09, 0.01);
    EXPECT_NEAR(labRouge.b, 67.20, 0.01);
    // Black depends on the linear branch of the Lab formula near zero; the cube root branch alone
    // would give L = -16.
    const TLab noir = C::TColorToLab(COULEUR_NOIR);
    EXPECT_NEAR(noir.L, 0, EPS);
    EXPECT_EQ(C::LabToHTML(labRouge), QStringLiteral("#FF0000"));

    // Every grey level and a sweep of colours survive the round trips.
    for (int v = 0; v < 256; v += 5) {
        const TColor gris = C::RGBToTColor(v, v, v);
        EXPECT_EQ(C::LabToTColor(C::TColorToLab(gris)), gris) << v;
        // The three channels move differently, so mixed colours are covered: v = 100 gives 100,
        // 155 and 700 % 256 = 188.
        const TColor couleur = C::RGBToTColor(v, 255 - v, (v * 7) % 256);
        EXPECT_EQ(C::XYZToTColor(C::TColorToXYZ(couleur)), couleur) << v;
        EXPECT_EQ(C::HSLToTColor(C::TColorToHSL(couleur), false), couleur) << v;
    }
    // Out of gamut: ends, never a crash or a number that is not one.
    (void)C::LabToTColor(TLab{50, -200, 200});
    (void)C::XYZToTColor(TXYZ{-50, 300, -10});
}

TEST(Convertisseur, HSLVersCouleurLesDeuxMethodes)
{
    // "propre" is the result with the last argument false, "windows" with it true. Hues wrap by
    // full turns: -120 becomes 240 and 840 becomes 120. A lightness of 150 wraps to 50, giving
    // pure green, where clamping to 100 would give white.
    const struct
    {
        double h, s, l;
        TColor propre, windows;
    } cas[] = {
        {0, 100, 50, ROUGE, ROUGE},
        {120, 100, 50, 0x00FF00, 0x00FF00},
        {240, 100, 50, BLEU, BLEU},
        {0, 0, 50, 0x808080, 0x7F7F7F}, // 127.5 rounds to even 128; the 0..240 scale truncates
        {360, 100, 50, ROUGE, ROUGE},   // 360 is 0
        {-120, 100, 50, BLEU, BLEU},    // brought into range
        {720 + 120, 100, 150, 0x00FF00, 0x00FF00},
        {0, 100, 100, COULEUR_BLANC, COULEUR_BLANC}, // 100 stays 100
        {0, 200, 0, COULEUR_NOIR, COULEUR_NOIR},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(C::HSLToTColor(c.h, c.s, c.l, false), c.propre) << c.h << " " << c.s << " " << c.l;
        EXPECT_EQ(C::HSLToTColor(c.h, c.s, c.l, true), c.windows) << c.h << " " << c.s << " " << c.l;
    }
    double h, s, l;
    // Both scales end at 240 here: 180 / 360 * 240 = 120 for the hue, 50 / 100 * 240 = 120 for the
    // saturation.
    C::HSLToHSLWindows(THSL{180, 50, 100}, h, s, l);
    EXPECT_DOUBLE_EQ(h, 120);
    EXPECT_DOUBLE_EQ(s, 120);
    EXPECT_DOUBLE_EQ(l, 240);
    // The two ranges close differently: a hue of 360 folds to 0, but a percentage of 200 folds to
    // 100, not 0, so that full saturation or lightness is kept.
    EXPECT_DOUBLE_EQ(C::normaliseTeinte(360), 0);
    EXPECT_DOUBLE_EQ(C::normalisePourcentage(200), 100);
    EXPECT_DOUBLE_EQ(C::normalisePourcentage(-100), 0);
}

TEST(Nuancier, ContrasteEtLuminance)
{
    EXPECT_DOUBLE_EQ(TNuancier::luminanceRelative(COULEUR_NOIR), 0);
    EXPECT_NEAR(TNuancier::luminanceRelative(COULEUR_BLANC), 1, 1e-12);
    EXPECT_NEAR(TNuancier::luminanceRelative(BLEU), 0.0722, 1e-12);
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05 = 21. Swapping the
    // arguments must not change it, and equal colours give the minimum, 1.
    EXPECT_NEAR(TNuancier::contraste(COULEUR_NOIR, COULEUR_BLANC), 21, 1e-9);
    EXPECT_NEAR(TNuancier::contraste(COULEUR_BLANC, COULEUR_NOIR), 21, 1e-9);
    EXPECT_DOUBLE_EQ(TNuancier::contraste(ACIER, ACIER), 1);
}

TEST(Nuancier, FonteContrastee)
{
    using M = TypeMethodeFonteContrastee;
    // The position in this array selects the column of "attendu" below, so a method added or moved
    // here needs the same change in every row and in the loop bound.
    const M methodes[] = {M::tmfcMethodeContraste,        M::tmfcMethodeLuminanceHSL,    M::tmfcMethodeHSP130,
                          M::tmfcMethodeHSP147,           M::tmfcMethodeMoyennePonderee, M::tmfcMethodeEmpirique,
                          M::tmfcMethodePerceivedLighness};
    constexpr TColor N = COULEUR_NOIR, B = COULEUR_BLANC;
    // By contrast ratio, GRIS gives about 5.3 with black and 3.9 with white, hence black in the
    // first column; BLEU gives about 2.4 and 8.6, hence white.
    const struct
    {
        TColor fond;
        TColor attendu[7]; // in the order of the methods above
    } cas[] = {
        {COULEUR_NOIR, {B, B, B, B, B, B, B}}, {COULEUR_BLANC, {N, N, N, N, N, N, N}},
        {GRIS, {N, N, B, B, N, B, N}}, // 128: the measures disagree around the middle
        {BLEU, {B, N, B, B, B, B, B}}, // HSL lightness 50 is not below 50
        {JAUNE, {N, N, N, N, N, N, N}},        {0x8C8C8C, {N, N, N, B, N, N, N}}, // 140: HSP 140 is below 146.8 only
    };
    for (const auto &c : cas)
        for (int m = 0; m < 7; ++m)
            EXPECT_EQ(TNuancier::couleurFonteContrastee(c.fond, methodes[m]), c.attendu[m])
                << C::TColorToHTML(c.fond).toStdString() << " methode " << m;
}

TEST(Nuancier, EclaircirEtAssombrir)
{
    // The sum must be clamped: 80 + 30 = 110 has to become 100. The wrapping used for percentages
    // in HSLToTColor would turn it into 10, nearly black.
    EXPECT_EQ(TNuancier::eclaircirCouleur(0xCCCCCC, 30), COULEUR_BLANC); // lightness 80 + 30
    EXPECT_EQ(TNuancier::assombrirCouleur(0x333333, 30), COULEUR_NOIR);  // lightness 20 - 30
    // Lightness goes from 50 to 75, which puts green and blue at 127.5, rounded to 128.
    EXPECT_EQ(TNuancier::eclaircirCouleur(ROUGE, 25), 0x8080FF);
    EXPECT_EQ(TNuancier::assombrirCouleur(ROUGE, 25), 0x000080);

    // The percentage is the share of the original that remains, the rest being white: 100 changes
    // nothing, 0 gives white, and black at 20 gives 255 * 0.8 = 204, or 0xCC.
    const struct
    {
        TColor couleur;
        int pourcentage;
        TColor attendu;
    } cas[] = {
        {COULEUR_BLANC, 50, COULEUR_BLANC}, {COULEUR_NOIR, 20, 0xCCCCCC}, {ACIER, 100, ACIER},
        {ACIER, 0, COULEUR_BLANC},          {COULEUR_NOIR, 50, 0x808080},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TNuancier::eclaircirCouleurPourcentage(c.couleur, c.pourcentage), c.attendu)
            << C::TColorToHTML(c.couleur).toStdString() << " " << c.pourcentage;

    EXPECT_TRUE(TNuancier::estCouleurClaire(COULEUR_BLANC, 75));
    EXPECT_FALSE(TNuancier::estCouleurClaire(0xBFBFBF, 75)); // lightness 74.9
    EXPECT_TRUE(TNuancier::estCouleurSombre(ACIER));
    EXPECT_FALSE(TNuancier::estCouleurSombre(0xF0F0F0));
}

TEST(Nuancier, MelangesEtSchemas)
{
    EXPECT_EQ(TNuancier::melangeCouleurs(COULEUR_NOIR, COULEUR_BLANC), 0x808080); // 127.5 -> 128
    EXPECT_EQ(TNuancier::melangeCouleurs(0x000001, 0x000002), 0x000002);          // 1.5 -> 2
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2; rounding halves up would give 3
    // here.
    EXPECT_EQ(TNuancier::melangeCouleurs(0x000002, 0x000003), 0x000002);          // 2.5 -> 2
    EXPECT_EQ(TNuancier::creerNuance(ROUGE), 0x000080);
    EXPECT_EQ(TNuancier::creerTeinte(ROUGE), 0x8080FF);
    // Mixing with mid grey: red is (255 + 128) / 2 = 191.5, rounded to 192, and the others are 128
    // / 2 = 64.
    EXPECT_EQ(TNuancier::creerTon(ROUGE), 0x4040C0);
    // The step, not the sum, is truncated: 0 + 127 going up, but 255 - 127 = 128 going down. The
    // two directions therefore differ by one.
    EXPECT_EQ(TNuancier::couleurEntreCouleurs(COULEUR_NOIR, COULEUR_BLANC, 50), 0x7F7F7F);
    EXPECT_EQ(TNuancier::couleurEntreCouleurs(COULEUR_BLANC, COULEUR_NOIR, 50), 0x808080); // toward zero
    EXPECT_EQ(TNuancier::couleurEntreCouleurs(ACIER, ROUGE, 0), ACIER);
    EXPECT_EQ(TNuancier::couleurEntreCouleurs(ACIER, ROUGE, 100), ROUGE);
    EXPECT_EQ(TNuancier::desatureCouleur(ROUGE, 0), 0x808080);

    EXPECT_EQ(TNuancier::couleurComplementaire(ROUGE), 0xFFFF00); // cyan
    TColor c1, c2, c3;
    TNuancier::couleursTriadiques(ROUGE, c1, c2);
    EXPECT_EQ(c1, 0x00FF00);
    EXPECT_EQ(c2, BLEU);
    // The outputs are 90, 180 and 270 degrees from the base, in that order. At 90 the red channel
    // is 127.5, stored as 128, and the hue reads back as about 89.9.
    TNuancier::couleursTetradiques(ROUGE, c1, c2, c3);
    // 90 and 270 degrees fall on half channels: compare hues, not exact values.
    EXPECT_NEAR(C::Hue(c1), 90, 0.5);
    EXPECT_EQ(c2, 0xFFFF00);
    EXPECT_NEAR(C::Hue(c3), 270, 0.5);
    EXPECT_NEAR(C::SaturationHSL(c3), 100, EPS);
}

TEST(Nuancier, Degrade)
{
    const auto trois = TNuancier::degradeCouleurs(COULEUR_NOIR, COULEUR_BLANC, 3);
    EXPECT_EQ(trois->couleurs(), (std::vector<TColor>{COULEUR_NOIR, 0x808080, COULEUR_BLANC}));
    const auto cinq = TNuancier::degradeCouleurs(ROUGE, BLEU, 5);
    ASSERT_EQ(cinq->renvoieNombreCouleurs(), 5);
    EXPECT_EQ(cinq->renvoieCouleur(0), ROUGE);
    EXPECT_EQ(cinq->renvoieCouleur(4), BLEU);
    EXPECT_EQ(cinq->renvoieCouleur(2), 0x800080); // 127.5 -> 128 both ways
    // A single colour has no interval to divide by, so count 1 returns just the start, and count 0
    // an empty list rather than an error.
    EXPECT_EQ(TNuancier::degradeCouleurs(ROUGE, BLEU, 1)->couleurs(), std::vector<TColor>{ROUGE});
    EXPECT_EQ(TNuancier::degradeCouleurs(ROUGE, BLEU, 0)->renvoieNombreCouleurs(), 0);
}

TEST(Nuancier, Teintes)
{
    using T = TTeinteCouleurs;
    // The hues sit 60 degrees apart: the next is one step on, the opposite three steps, and
    // magenta wraps round to red.
    const struct
    {
        T teinte, suivante, opposee;
        double degres;
    } cas[] = {
        {T::TEINTE_ROUGE, T::TEINTE_JAUNE, T::TEINTE_CYAN, 0},
        {T::TEINTE_JAUNE, T::TEINTE_VERT, T::TEINTE_BLEU, 60},
        {T::TEINTE_VERT, T::TEINTE_CYAN, T::TEINTE_MAGENTA, 120},
        {T::TEINTE_CYAN, T::TEINTE_BLEU, T::TEINTE_ROUGE, 180},
        {T::TEINTE_BLEU, T::TEINTE_MAGENTA, T::TEINTE_JAUNE, 240},
        {T::TEINTE_MAGENTA, T::TEINTE_ROUGE, T::TEINTE_VERT, 300},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TNuancier::teinteSuivante(c.teinte), c.suivante);
        EXPECT_EQ(TNuancier::teinteOpposee(c.teinte), c.opposee);
        EXPECT_DOUBLE_EQ(TNuancier::hue(c.teinte), c.degres);
    }
    EXPECT_EQ(TNuancier::renvoieNombreTeintes(), 6);
    for (int i = 0; i < 500; ++i)
        EXPECT_LT(static_cast<int>(TNuancier::teinteAleatoire()), 6);
}

TEST(Nuancier, CouleursAleatoires)
{
    // A fixed seed makes the random draws below repeatable, so a failure can be reproduced.
    TAleatoire::fixeGraine(7);
    for (int i = 0; i < 300; ++i) {
        const THSL hsl = TNuancier::couleurAleatoireHSL(TTeinteCouleurs::TEINTE_ROUGE, 60, 30, 80, 80);
        // Hues around red straddle 0, so 350 must count as 10 degrees away, not 350.
        const double ecart = hsl.H > 180 ? 360 - hsl.H : hsl.H; // distance to 0 degrees
        EXPECT_TRUE(ecart >= 1 && ecart <= 15) << hsl.H;
        EXPECT_TRUE(hsl.S >= 30 && hsl.S <= 60) << hsl.S;
        EXPECT_EQ(hsl.L, 80);
        // Bounds outside 0..100 still end with a value in range.
        const THSL hors = TNuancier::couleurAleatoireHSL(TTeinteCouleurs::TEINTE_VERT, -10, 50, 250, 120);
        EXPECT_TRUE(hors.S >= 0 && hors.S <= 100);
        EXPECT_TRUE(hors.L >= 0 && hors.L <= 100);
        const THSL claire = C::TColorToHSL(TNuancier::couleurAleatoireClaire(TypeClarteCouleurs::tccClaires, 30, 60));
        // The colour has passed through 8-bit channels, which moves the lightness slightly off 90.
        EXPECT_NEAR(claire.L, 90, 0.5);
    }
    EXPECT_EQ(TNuancier::couleursAleatoiresClaires(0, TypeClarteCouleurs::tccClaires, 30, 60)->renvoieNombreCouleurs(),
              0);
    const auto sept = TNuancier::couleursAleatoiresClaires(7, TypeClarteCouleurs::tccClaires, 30, 60);
    ASSERT_EQ(sept->renvoieNombreCouleurs(), 7);
    // Seven colours exceed the six base hues, so the last one returns to a hue already used and
    // must still differ.
    EXPECT_EQ(std::set<TColor>(sept->couleurs().begin(), sept->couleurs().end()).size(), 7u);
    // Consecutive colours walk through the base hues.
    for (int i = 1; i < 7; ++i) {
        const double h0 = C::Hue(sept->renvoieCouleur(i - 1)), h1 = C::Hue(sept->renvoieCouleur(i));
        // Adding 360 keeps the difference positive across the wrap: from 300 to 5 gives 65. With
        // bases 60 apart and up to 15 degrees of drift on each side, the gap runs from 30 to 90,
        // and the limits leave some margin.
        double ecart = std::fmod(h1 - h0 + 360, 360);
        EXPECT_TRUE(ecart > 20 && ecart < 100) << h0 << " -> " << h1;
    }
    // A saturation of 0 leaves one grey per lightness: the distinctness test gives up and fills.
    const auto gris = TNuancier::couleursAleatoiresClaires(3, TypeClarteCouleurs::tccClaires, 0, 0);
    // The requested count wins over distinctness, so the search for a new colour must stop after a
    // bounded effort or this call would never return.
    EXPECT_EQ(gris->renvoieNombreCouleurs(), 3);
}

TEST(ListeCouleurs, AccesEtTirages)
{
    TListeCouleurs liste;
    EXPECT_THROW(liste.couleurAleatoire(), Exception);
    liste.ajouteCouleur(ROUGE);
    // The text overload reads HTML order, so "#0000FF" is blue and is found as BLEU.
    liste.ajouteCouleur(QStringLiteral("#0000FF"));
    EXPECT_TRUE(liste.couleurExiste(BLEU));
    EXPECT_FALSE(liste.couleurExiste(JAUNE));
    // With two entries, 2 is the first index past the end; the setter is checked at the lower end.
    EXPECT_THROW(liste.renvoieCouleur(2), EAssertionFailed);
    EXPECT_THROW(liste.fixeCouleur(-1, JAUNE), EAssertionFailed);

    // Three are requested from a list of two, so repeats are allowed.
    const auto trois = liste.renvoieCouleursAleatoires(3);
    ASSERT_EQ(trois->renvoieNombreCouleurs(), 3);
    for (const TColor c : trois->couleurs())
        EXPECT_TRUE(liste.couleurExiste(c));

    liste.ajouteCouleur(ROUGE); // three colours, two different
    const auto deux = liste.renvoieCouleursAleatoires(2);
    EXPECT_EQ(std::set<TColor>(deux->couleurs().begin(), deux->couleurs().end()).size(), 2u);
    // Three does not exceed the list's size, so here colours are not repeated and the result may
    // be shorter than requested. Callers must use the returned count.
    const auto auPlus = liste.renvoieCouleursAleatoires(3);
    EXPECT_EQ(auPlus->renvoieNombreCouleurs(), 2); // only two different ones to give
    EXPECT_EQ(liste.renvoieCouleursAleatoires(0)->renvoieNombreCouleurs(), 0);

    EXPECT_EQ(
        TTypeClarteCouleursAssistant::renvoieChaines(),
        (QStringList{QStringLiteral("Pas trop claires"), QStringLiteral("Claires"), QStringLiteral("Très claires")}));
}
