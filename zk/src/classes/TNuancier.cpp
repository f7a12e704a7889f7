/*
 * Converts colours between a packed integer form and RGB, web text, HSL, HSV, CMYK, XYZ and Lab,
 * and builds lists, random draws, blends, gradients and font colours on top. The packed form holds
 * red in its low byte, and a negative value designates a system colour, which R, G and B resolve
 * before reading a channel. An operation usually unpacks its input, works in RGB or HSL, then
 * packs the result through RGBToTColor. Hues are in degrees, while saturations and lightnesses are
 * percentages that wrap instead of saturating. The converter and palette functions share no state
 * beyond the random source; a colour list has its own storage.
 */
#include "zk/src/classes/TNuancier.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

namespace zk {

namespace {

// Nearest integer, halves to even; a value that is no number gives 0.
int arrondi(double aValeur)
{
    if (!std::isfinite(aValeur))
        return 0;
    // Casting a double that does not fit in an int is undefined behaviour, so the value is limited
    // to plus or minus the largest int before the cast.
    const double borne = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(std::nearbyint(aValeur), -borne, borne));
}

// Usual values of the 31 system colours, as RGB (0xRRGGBB).
constexpr std::array<std::uint32_t, 31> COULEURS_SYSTEME_RGB = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

// The sRGB companding: a channel on 0..1 to its linear value.
double lineaire(double c)
{
    return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
}

// Linear to companded. Out-of-gamut negative values keep their sign instead of going
// through a power of a negative number.
double compande(double c)
{
    // The threshold is 0.04045 / 12.92, the point where lineaire changes branch, so the two
    // functions switch at the same colour. Small negative values take this linear branch and keep
    // their sign without further care.
    if (std::fabs(c) < 0.0031308049535603713)
        return 12.92 * c;
    const double v = 1.055 * std::pow(std::fabs(c), 1.0 / 2.4) - 0.055;
    return c < 0 ? -v : v;
}

// One channel of the 0..240 HLS conversion.
int canalHLS(int aTeinte, int aMilieu1, int aMilieu2)
{
    // One turn of correction is enough because the caller passes a hue of 0..240 shifted by at
    // most 80, hence -80..320.
    if (aTeinte > 240)
        aTeinte -= 240;
    else if (aTeinte < 0)
        aTeinte += 240;
    // The channel follows a trapezoid: rising up to 40, flat at aMilieu2 up to 120, falling up to
    // 160, then flat at aMilieu1. The falling side is mirrored onto the rising one, so 140 becomes
    // 20, halfway up the ramp. The +20 rounds the division by 40.
    if (aTeinte > 160)
        return aMilieu1;
    if (aTeinte > 120)
        aTeinte = 160 - aTeinte;
    else if (aTeinte > 40)
        return aMilieu2;
    return (aTeinte * (aMilieu2 - aMilieu1) + 20) / 40 + aMilieu1;
}

// Floating-point counterpart of canalHLS: p is the low level, q the high one, and t the hue in
// turns. The caller shifts a hue below one turn by a third at most, so a single wrap brings t back
// into range.
double canalHSL(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (2.0 / 3.0 - t) * 6;
    return p;
}

// Channels on 0..1 with their extremes; chroma is max - min, so it is 0 exactly for greys. The HSL
// and HSV conversions both start from it.
struct TExtremes
{
    double r, g, b, max, min, chroma;
};

TExtremes extremes(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    TExtremes e{r / 255.0, g / 255.0, b / 255.0, 0, 0, 0};
    e.max = std::max({e.r, e.g, e.b});
    e.min = std::min({e.r, e.g, e.b});
    e.chroma = e.max - e.min;
    return e;
}

double teinteDe(const TExtremes &e)
{
    // A grey has no hue; returning 0 also avoids dividing by a zero chroma.
    if (e.chroma == 0)
        return 0;
    double h;
    // The exact comparison works because max is a copy of one of the three channels. On a tie the
    // first match wins, with the same angle: for yellow, red and green are both the maximum and
    // the red branch gives 60.
    if (e.max == e.r)
        h = 60 * ((e.g - e.b) / e.chroma);
    else if (e.max == e.g)
        h = 60 * ((e.b - e.r) / e.chroma + 2);
    else
        h = 60 * ((e.r - e.g) / e.chroma + 4);
    // Negative only when red is the maximum and blue exceeds green: (255, 0, 128) gives about
    // -30.1, hence 329.9.
    if (h < 0)
        h += 360;
    return h;
}

// Applies aFonction to each pair of channels. The parameter is a plain function pointer, so a
// lambda passed here cannot capture anything.
TColor parCanal(TColor aCouleur1, TColor aCouleur2, int (*aFonction)(int, int))
{
    const TRGB a = TConvertisseurCouleur::TColorToRGB(aCouleur1);
    const TRGB b = TConvertisseurCouleur::TColorToRGB(aCouleur2);
    return TConvertisseurCouleur::RGBToTColor(aFonction(a.r, b.r), aFonction(a.g, b.g), aFonction(a.b, b.b));
}

// The shifted hue may pass 360 because HSLToTColor normalises it: 300 + 180 = 480 becomes 120.
// Greys have zero saturation, so shifting their hue leaves their channels as they were.
TColor avecTeinteDecalee(TColor aCouleur, double aDecalage)
{
    THSL hsl = TConvertisseurCouleur::TColorToHSL(aCouleur);
    hsl.H += aDecalage;
    return TConvertisseurCouleur::HSLToTColor(hsl, false);
}

double luminositeClarte(TypeClarteCouleurs aType)
{
    switch (aType) {
    case TypeClarteCouleurs::tccPasTropClaires:
        return 85;
    case TypeClarteCouleurs::tccClaires:
        return 90;
    case TypeClarteCouleurs::tccTresClaires:
        return 95;
    }
    // Reached only by a value outside the three enumerators, which is treated like tccClaires.
    return 90;
}

// A bound range as the random draws use it: ordered, brought into 0..100, rounded.
void bornesEntieres(double aMin, double aMax, int &aBas, int &aHaut)
{
    // Ordering comes first, but wrapping can undo it: bounds 50 and 120 become 50 and 20, and the
    // swap below then gives the range 20..50.
    aBas = arrondi(TConvertisseurCouleur::normalisePourcentage(std::min(aMin, aMax)));
    aHaut = arrondi(TConvertisseurCouleur::normalisePourcentage(std::max(aMin, aMax)));
    // Out-of-range bounds can cross once brought into range; keep a range to draw from.
    if (aBas > aHaut)
        std::swap(aBas, aHaut);
}

} // namespace

// ---------------------------------------------------------------- TConvertisseurCouleur

TColor TConvertisseurCouleur::resoutCouleur(TColor aCouleur)
{
    // Plain colours are returned untouched. For a negative value the low byte is the index into
    // the table, and an index past its end gives black.
    if (aCouleur >= 0)
        return aCouleur;
    const auto index = static_cast<std::size_t>(aCouleur & 0xFF);
    if (index >= COULEURS_SYSTEME_RGB.size())
        return COULEUR_NOIR;
    const std::uint32_t rgb = COULEURS_SYSTEME_RGB[index];
    // The table is in RGB order while a TColor has red lowest, so the value cannot be returned
    // directly: 0x99B4D1 becomes 0xD1B499. The higher bits left by the shifts are removed by the
    // masks in RGBToTColor.
    return RGBToTColor(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

std::uint8_t TConvertisseurCouleur::R(TColor aCouleur)
{
    return static_cast<std::uint8_t>(resoutCouleur(aCouleur) & 0xFF);
}

std::uint8_t TConvertisseurCouleur::G(TColor aCouleur)
{
    return static_cast<std::uint8_t>((resoutCouleur(aCouleur) >> 8) & 0xFF);
}

std::uint8_t TConvertisseurCouleur::B(TColor aCouleur)
{
    return static_cast<std::uint8_t>((resoutCouleur(aCouleur) >> 16) & 0xFF);
}

TRGB TConvertisseurCouleur::TColorToRGB(TColor aCouleur)
{
    return TRGB{R(aCouleur), G(aCouleur), B(aCouleur)};
}

void TConvertisseurCouleur::TColorToRGB(TColor aCouleur, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b)
{
    r = R(aCouleur);
    g = G(aCouleur);
    b = B(aCouleur);
}

TColor TConvertisseurCouleur::RGBToTColor(int r, int g, int b)
{
    // Keeps the low 8 bits of each channel without clamping: 256 becomes 0 and -1 becomes 255.
    // Callers that need saturation must limit the values beforehand, as
    // eclaircirCouleurPourcentage does.
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

QString TConvertisseurCouleur::RGBToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString TConvertisseurCouleur::TColorToHTML(TColor aCouleur)
{
    return RGBToHex(R(aCouleur), G(aCouleur), B(aCouleur));
}

QString TConvertisseurCouleur::TColorToDollarHex(TColor aCouleur)
{
    // Blue comes first, in the order of the packed integer, so pure red gives $000000FF. System
    // colours are resolved by the readers, which is why the leading byte can be a fixed 00.
    return QStringLiteral("$00%1%2%3")
        .arg(B(aCouleur), 2, 16, QLatin1Char('0'))
        .arg(G(aCouleur), 2, 16, QLatin1Char('0'))
        .arg(R(aCouleur), 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor TConvertisseurCouleur::HTMLToTColor(const QString &aCouleurWeb)
{
    // Exactly seven characters are required, and anything malformed gives black, so the caller
    // cannot tell a bad string from "#000000". "#FF8000" gives channels 255, 128 and 0.
    if (aCouleurWeb.size() != 7 || aCouleurWeb.at(0) != QLatin1Char('#'))
        return COULEUR_NOIR;
    int canaux[3];
    for (int i = 0; i < 3; ++i) {
        const QString paire = aCouleurWeb.mid(1 + 2 * i, 2);
        // Only hexadecimal digits: no sign, no blank, no "0x".
        for (const QChar c : paire)
            if (c.unicode() > 127 || !std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
                return COULEUR_NOIR;
        canaux[i] = paire.toInt(nullptr, 16);
    }
    return RGBToTColor(canaux[0], canaux[1], canaux[2]);
}

THSL TConvertisseurCouleur::RGBToHSL(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const TExtremes e = extremes(r, g, b);
    THSL hsl;
    hsl.H = teinteDe(e);
    const double l = (e.max + e.min) / 2;
    double s = 0;
    // At l = 0 or l = 1 the divisor is zero, so black and white keep a saturation of 0.
    if (l > 0 && l < 1)
        s = e.chroma / (1 - std::fabs(2 * l - 1));
    hsl.S = s * 100;
    hsl.L = l * 100;
    return hsl;
}

THSL TConvertisseurCouleur::TColorToHSL(TColor aCouleur)
{
    return RGBToHSL(R(aCouleur), G(aCouleur), B(aCouleur));
}

THSV TConvertisseurCouleur::TColorToHSV(TColor aCouleur)
{
    const TExtremes e = extremes(R(aCouleur), G(aCouleur), B(aCouleur));
    THSV hsv;
    hsv.H = teinteDe(e);
    // Black has a maximum of 0, and the test avoids dividing 0 by 0.
    hsv.S = e.max == 0 ? 0 : e.chroma / e.max * 100;
    hsv.V = e.max * 100;
    return hsv;
}

double TConvertisseurCouleur::Hue(TColor aCouleur)
{
    return TColorToHSL(aCouleur).H;
}
double TConvertisseurCouleur::SaturationHSL(TColor aCouleur)
{
    return TColorToHSL(aCouleur).S;
}
double TConvertisseurCouleur::LuminanceHSL(TColor aCouleur)
{
    return TColorToHSL(aCouleur).L;
}
double TConvertisseurCouleur::SaturationHSV(TColor aCouleur)
{
    return TColorToHSV(aCouleur).S;
}
double TConvertisseurCouleur::ValeurHSV(TColor aCouleur)
{
    return TColorToHSV(aCouleur).V;
}

// Brings a hue into 0..360 with 360 excluded: 480 gives 120 and -90 gives 270. The final test is
// needed because adding 360 to a tiny negative value can round to exactly 360.
double TConvertisseurCouleur::normaliseTeinte(double aH)
{
    if (!std::isfinite(aH))
        return 0;
    if (aH >= 360)
        aH -= 360 * std::floor(aH / 360);
    if (aH < 0)
        aH += 360 * std::ceil(-aH / 360);
    return aH >= 360 ? 0 : aH;
}

// Wraps into 0..100, both ends included: 120 gives 20 and -20 gives 80. A value above 100 stops at
// the top of the range, so 200 gives 100 and not 0, while -100 gives 0.
double TConvertisseurCouleur::normalisePourcentage(double aValeur)
{
    if (!std::isfinite(aValeur))
        return 0;
    if (aValeur > 100)
        aValeur -= 100 * std::ceil((aValeur - 100) / 100);
    if (aValeur < 0)
        aValeur += 100 * std::ceil(-aValeur / 100);
    return aValeur;
}

// Integer conversion with hue, lightness and saturation all on 0..240. The argument order is hue,
// lightness, saturation, unlike the HSL functions.
TColor TConvertisseurCouleur::HLSWindowsToTColor(int aTeinte, int aLuminosite, int aSaturation)
{
    if (aSaturation == 0) {
        const int gris = aLuminosite * 255 / 240;
        return RGBToTColor(gris, gris, gris);
    }
    // milieu2 is the high level and milieu1 the low one; adding 120 rounds the division by 240.
    // For hue 0, lightness 120 and saturation 240 they are 240 and 0, and the three channels come
    // out as 255, 0, 0.
    const int milieu2 = aLuminosite > 120 ? aSaturation + aLuminosite - (aSaturation * aLuminosite + 120) / 240
                                          : ((aSaturation + 240) * aLuminosite + 120) / 240;
    const int milieu1 = aLuminosite * 2 - milieu2;
    const auto canal = [&](int h) { return (canalHLS(h, milieu1, milieu2) * 255 + 120) / 240; };
    return RGBToTColor(canal(aTeinte + 80), canal(aTeinte), canal(aTeinte - 80));
}

TColor TConvertisseurCouleur::HSLToTColor(double h, double s, double l, bool aUtiliserMethodeVCL)
{
    h = normaliseTeinte(h);
    s = normalisePourcentage(s);
    l = normalisePourcentage(l);
    // This route first rounds to the 0..240 integer scale, so results can differ slightly from the
    // floating-point route below: a 50% grey gives 127 here and 128 there.
    if (aUtiliserMethodeVCL)
        return HLSWindowsToTColor(arrondi(h * 2 / 3), arrondi(l * 2.4), arrondi(s * 2.4));

    s /= 100;
    l /= 100;
    if (s == 0) {
        const int gris = arrondi(l * 255);
        return RGBToTColor(gris, gris, gris);
    }
    // q is the high channel level and p the low one, with l as their mean. With s = 1 and l = 0.5
    // they are 1 and 0, the widest spread.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double teinte = h / 360;
    return RGBToTColor(arrondi(255 * canalHSL(p, q, teinte + 1.0 / 3)), arrondi(255 * canalHSL(p, q, teinte)),
                       arrondi(255 * canalHSL(p, q, teinte - 1.0 / 3)));
}

TColor TConvertisseurCouleur::HSLToTColor(const THSL &aHSL, bool aUtiliserMethodeVCL)
{
    return HSLToTColor(aHSL.H, aHSL.S, aHSL.L, aUtiliserMethodeVCL);
}

// Uses the same factors as the integer route of HSLToTColor, 360 degrees to 240 and 100% to 240,
// but leaves the results unrounded.
void TConvertisseurCouleur::HSLToHSLWindows(const THSL &aHSL, double &H, double &S, double &L)
{
    H = aHSL.H * 2 / 3;
    S = aHSL.S * 2.4;
    L = aHSL.L * 2.4;
}

TCMYK TConvertisseurCouleur::RGBToCMYK(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const double rr = r / 255.0, gg = g / 255.0, bb = b / 255.0;
    TCMYK cmyk;
    // Black is the part common to the three inks, so it is taken out first and the others are
    // expressed relative to what remains. (128, 0, 0) gives K of about 49.8, C = 0, and M and Y =
    // 100. Pure black has k = 1, where the division is skipped.
    const double k = std::min({1 - rr, 1 - gg, 1 - bb});
    cmyk.K = k * 100;
    if (k < 1) {
        cmyk.C = (1 - rr - k) / (1 - k) * 100;
        cmyk.M = (1 - gg - k) / (1 - k) * 100;
        cmyk.Y = (1 - bb - k) / (1 - k) * 100;
    }
    return cmyk;
}

TCMYK TConvertisseurCouleur::TColorToCMYK(TColor aCouleur)
{
    return RGBToCMYK(R(aCouleur), G(aCouleur), B(aCouleur));
}

void TConvertisseurCouleur::CMYKToRGB(const TCMYK &aCMYK, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b)
{
    // Components are percentages. With K = 50 and no other ink, each channel is 127.5, which
    // rounds to 128.
    const double noir = 1 - aCMYK.K / 100;
    r = static_cast<std::uint8_t>(arrondi(255 * (1 - aCMYK.C / 100) * noir) & 0xFF);
    g = static_cast<std::uint8_t>(arrondi(255 * (1 - aCMYK.M / 100) * noir) & 0xFF);
    b = static_cast<std::uint8_t>(arrondi(255 * (1 - aCMYK.Y / 100) * noir) & 0xFF);
}

TColor TConvertisseurCouleur::CMYKToTColor(const TCMYK &aCMYK)
{
    std::uint8_t r, g, b;
    CMYKToRGB(aCMYK, r, g, b);
    return RGBToTColor(r, g, b);
}

TXYZ TConvertisseurCouleur::TColorToXYZ(TColor aCouleur)
{
    // The matrix applies to linear light, so the companding must be removed first. Its rows add up
    // to the white point that XYZToLab divides by, which gives white an a and b of practically 0.
    const double r = lineaire(R(aCouleur) / 255.0);
    const double g = lineaire(G(aCouleur) / 255.0);
    const double b = lineaire(B(aCouleur) / 255.0);
    TXYZ xyz;
    xyz.X = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) * 100;
    xyz.Y = (0.2126729 * r + 0.7151522 * g + 0.072175 * b) * 100;
    xyz.Z = (0.0193339 * r + 0.119192 * g + 0.9503041 * b) * 100;
    return xyz;
}

TColor TConvertisseurCouleur::XYZToTColor(const TXYZ &aXYZ)
{
    const double x = aXYZ.X / 100, y = aXYZ.Y / 100, z = aXYZ.Z / 100;
    const double r = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double g = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double b = 0.0557 * x - 0.204 * y + 1.057 * z;
    // Each channel keeps its low 8 bits, unclamped.
    return RGBToTColor(arrondi(compande(r) * 255), arrondi(compande(g) * 255), arrondi(compande(b) * 255));
}

TLab TConvertisseurCouleur::XYZToLab(const TXYZ &aXYZ)
{
    // Below epsilon the cube root is replaced by a straight line; with these constants both pieces
    // give 6/29 at the junction, so the curve has no jump. The white point itself gives f = 1
    // three times, hence L = 100, a = 0, b = 0.
    constexpr double epsilon = 0.008856451679035631;
    constexpr double kappa = 903.2962962962963;
    const auto f = [](double t) { return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116; };
    const double fx = f(aXYZ.X / 95.047);
    const double fy = f(aXYZ.Y / 100.0);
    const double fz = f(aXYZ.Z / 108.883);
    return TLab{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TXYZ TConvertisseurCouleur::LabToXYZ(const TLab &aLab)
{
    // delta is the value of f at epsilon in XYZToLab, so the inverse changes branch at the same
    // point. Changing one threshold means changing the other.
    constexpr double delta = 6.0 / 29.0;
    const auto finv = [](double f) { return f > delta ? f * f * f : 3 * delta * delta * (f - 4.0 / 29.0); };
    // fy comes first because L depends on it alone, and a and b are offsets from it.
    const double fy = (aLab.L + 16) / 116;
    const double fx = aLab.a / 500 + fy;
    const double fz = fy - aLab.b / 200;
    return TXYZ{finv(fx) * 95.047, finv(fy) * 100, finv(fz) * 108.883};
}

TLab TConvertisseurCouleur::TColorToLab(TColor aCouleur)
{
    return XYZToLab(TColorToXYZ(aCouleur));
}

void TConvertisseurCouleur::TColorToLab(TColor aCouleur, double &L, double &a, double &b)
{
    const TLab lab = TColorToLab(aCouleur);
    L = lab.L;
    a = lab.a;
    b = lab.b;
}

TColor TConvertisseurCouleur::LabToTColor(const TLab &aLab)
{
    return XYZToTColor(LabToXYZ(aLab));
}

void TConvertisseurCouleur::LabToRGB(const TLab &aLab, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b)
{
    TColorToRGB(LabToTColor(aLab), r, g, b);
}

QString TConvertisseurCouleur::LabToHTML(const TLab &aLab)
{
    return TColorToHTML(LabToTColor(aLab));
}

// ---------------------------------------------------------------- TListeCouleurs

void TListeCouleurs::ajouteCouleur(const QString &aCouleurWeb)
{
    // Text that HTMLToTColor rejects is not skipped: it is passed on as black.
    ajouteCouleur(TConvertisseurCouleur::HTMLToTColor(aCouleurWeb));
}

bool TListeCouleurs::couleurExiste(TColor aCouleur) const
{
    // Compares the raw packed values, so a system colour and the plain colour it resolves to count
    // as different entries.
    return std::find(FListe.cbegin(), FListe.cend(), aCouleur) != FListe.cend();
}

TColor TListeCouleurs::renvoieCouleur(int aIndex) const
{
    // The check must precede the cast, which would turn a negative index into a huge one.
    AssertIndice(aIndex >= 0 && aIndex < renvoieNombreCouleurs(), aIndex);
    return FListe[static_cast<std::size_t>(aIndex)];
}

void TListeCouleurs::fixeCouleur(int aIndex, TColor aCouleur)
{
    AssertIndice(aIndex >= 0 && aIndex < renvoieNombreCouleurs(), aIndex);
    FListe[static_cast<std::size_t>(aIndex)] = aCouleur;
}

TColor TListeCouleurs::couleurAleatoire() const
{
    // An empty list has no index to draw, so it throws instead of returning a default colour.
    if (FListe.empty())
        throw Exception(QStringLiteral("La liste de couleurs est vide"));
    return FListe[static_cast<std::size_t>(TAleatoire::entier(renvoieNombreCouleurs()))];
}

std::unique_ptr<TListeCouleurs> TListeCouleurs::renvoieCouleursAleatoires(int aNombre) const
{
    auto resultat = std::make_unique<TListeCouleurs>();
    if (aNombre <= 0)
        return resultat;
    // With fewer entries than requested, colours are drawn with repetition to reach aNombre. An
    // empty list also comes here, and couleurAleatoire then throws.
    if (renvoieNombreCouleurs() < aNombre) {
        for (int i = 0; i < aNombre; ++i)
            resultat->ajouteCouleur(couleurAleatoire());
        return resultat;
    }
    // Otherwise the result has no duplicates, and the target is limited to the number of distinct
    // values; without that limit the loop below would never end. A list of red, red, blue asked
    // for 3 colours returns 2.
    const int differentes = static_cast<int>(std::set<TColor>(FListe.cbegin(), FListe.cend()).size());
    const int voulues = std::min(aNombre, differentes);
    while (resultat->renvoieNombreCouleurs() < voulues) {
        const TColor couleur = couleurAleatoire();
        if (!resultat->couleurExiste(couleur))
            resultat->ajouteCouleur(couleur);
    }
    return resultat;
}

// ---------------------------------------------------------------- TNuancier

double TNuancier::luminanceRelative(TColor aCouleur)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(aCouleur);
    return 0.2126 * lineaire(c.r / 255.0) + 0.7152 * lineaire(c.g / 255.0) + 0.0722 * lineaire(c.b / 255.0);
}

double TNuancier::contraste(TColor aCouleur1, TColor aCouleur2)
{
    const double l1 = luminanceRelative(aCouleur1);
    const double l2 = luminanceRelative(aCouleur2);
    // The lighter colour goes on top, so argument order does not matter. The 0.05 prevents a
    // division by zero for black; the ratio runs from 1 for equal luminances to 21 for black and
    // white.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

double TNuancier::hue(TTeinteCouleurs aTeinte)
{
    // Relies on the enumerators being numbered from 0 in hue order, 60 degrees apart. The modulo 6
    // in teinteSuivante and teinteOpposee relies on the same numbering.
    return 60.0 * static_cast<int>(aTeinte);
}

TTeinteCouleurs TNuancier::teinteSuivante(TTeinteCouleurs aTeinte)
{
    return static_cast<TTeinteCouleurs>((static_cast<int>(aTeinte) + 1) % 6);
}

TTeinteCouleurs TNuancier::teinteOpposee(TTeinteCouleurs aTeinte)
{
    // Three steps of 60 degrees make a half turn: 4 gives 7 % 6 = 1, so 240 degrees leads to 60.
    return static_cast<TTeinteCouleurs>((static_cast<int>(aTeinte) + 3) % 6);
}

TTeinteCouleurs TNuancier::teinteAleatoire()
{
    return static_cast<TTeinteCouleurs>(TAleatoire::entier(renvoieNombreTeintes()));
}

TColor TNuancier::couleurAleatoire()
{
    // C++ leaves the evaluation order of arguments open, so the first number drawn is not
    // necessarily the red one.
    return TConvertisseurCouleur::RGBToTColor(TAleatoire::entier(256), TAleatoire::entier(256),
                                              TAleatoire::entier(256));
}

TColor TNuancier::couleurAleatoire(TTeinteCouleurs aTeinte, double aSaturationMin, double aSaturationMax,
                                   double aLuminositeMin, double aLuminositeMax)
{
    // Goes through the integer 0..240 conversion, whereas couleurAleatoireClaire uses the
    // floating-point one.
    return TConvertisseurCouleur::HSLToTColor(
        couleurAleatoireHSL(aTeinte, aSaturationMin, aSaturationMax, aLuminositeMin, aLuminositeMax), true);
}

THSL TNuancier::couleurAleatoireHSL(TTeinteCouleurs aTeinte, double aSaturationMin, double aSaturationMax,
                                    double aLuminositeMin, double aLuminositeMax)
{
    int sBas, sHaut, lBas, lHaut;
    bornesEntieres(aSaturationMin, aSaturationMax, sBas, sHaut);
    bornesEntieres(aLuminositeMin, aLuminositeMax, lBas, lHaut);

    THSL hsl;
    // The shift starts at 1, so the hue is never exactly the base hue. A negative shift from 0
    // wraps: -10 becomes 350.
    const int decalage = 1 + TAleatoire::entier(15);
    const bool moins = TAleatoire::entier(100) >= 50;
    hsl.H = TConvertisseurCouleur::normaliseTeinte(hue(aTeinte) + (moins ? -decalage : decalage));
    // A uniform integer within the bounds, as drawing 0..100 until one falls inside.
    hsl.S = TAleatoire::entreBornes(sBas, sHaut);
    hsl.L = TAleatoire::entreBornes(lBas, lHaut);
    return hsl;
}

TColor TNuancier::couleurAleatoireClaire(TTeinteCouleurs aTeinte, TypeClarteCouleurs aTypeClarte,
                                         std::uint8_t aSaturationMin, std::uint8_t aSaturationMax)
{
    // Passing the same value as both bounds fixes the lightness, leaving hue and saturation to
    // chance. Saturation bounds above 100 wrap in bornesEntieres, so 120 counts as 20.
    const double luminosite = luminositeClarte(aTypeClarte);
    return TConvertisseurCouleur::HSLToTColor(
        couleurAleatoireHSL(aTeinte, aSaturationMin, aSaturationMax, luminosite, luminosite), false);
}

TColor TNuancier::couleurAleatoireClaire(TypeClarteCouleurs aTypeClarte, std::uint8_t aSaturationMin,
                                         std::uint8_t aSaturationMax)
{
    return couleurAleatoireClaire(teinteAleatoire(), aTypeClarte, aSaturationMin, aSaturationMax);
}

std::unique_ptr<TListeCouleurs> TNuancier::couleursAleatoiresClaires(int aNombre, TypeClarteCouleurs aTypeClarte,
                                                                     std::uint8_t aSaturationMin,
                                                                     std::uint8_t aSaturationMax)
{
    constexpr int NOMBRE_MAXIMUM_ESSAIS = 100000;
    auto liste = std::make_unique<TListeCouleurs>();
    TTeinteCouleurs teinte = teinteAleatoire();
    int essais = 0;
    // Looks for distinct colours, moving to the next hue only when one is accepted, so accepted
    // colours go round the hues in turn. The cap on attempts is needed because narrow bounds may
    // not offer enough colours: with both saturation bounds at 0 each draw is the same grey.
    while (liste->renvoieNombreCouleurs() < aNombre && essais < NOMBRE_MAXIMUM_ESSAIS) {
        ++essais;
        const TColor couleur = couleurAleatoireClaire(teinte, aTypeClarte, aSaturationMin, aSaturationMax);
        if (!liste->couleurExiste(couleur)) {
            liste->ajouteCouleur(couleur);
            teinte = teinteSuivante(teinte);
        }
    }
    // Once the attempts are used up, duplicates are allowed so that the list still reaches
    // aNombre.
    while (liste->renvoieNombreCouleurs() < aNombre)
        liste->ajouteCouleur(couleurAleatoireClaire(teinte, aTypeClarte, aSaturationMin, aSaturationMax));
    return liste;
}

bool TNuancier::estCouleurClaire(TColor aCouleur, double aPourcentagePivot)
{
    return TConvertisseurCouleur::LuminanceHSL(aCouleur) > aPourcentagePivot;
}

TColor TNuancier::eclaircirCouleur(TColor aCouleur, double aDeltaLuminance)
{
    THSL hsl = TConvertisseurCouleur::TColorToHSL(aCouleur);
    // The limit is needed because HSLToTColor wraps percentages: 95 + 10 = 105 would become 5,
    // almost black.
    hsl.L = std::min(100.0, hsl.L + aDeltaLuminance);
    return TConvertisseurCouleur::HSLToTColor(hsl, false);
}

TColor TNuancier::assombrirCouleur(TColor aCouleur, double aDeltaLuminance)
{
    THSL hsl = TConvertisseurCouleur::TColorToHSL(aCouleur);
    // Without the floor at 0, 5 - 10 = -5 would wrap to 95, almost white.
    hsl.L = std::max(0.0, hsl.L - aDeltaLuminance);
    return TConvertisseurCouleur::HSLToTColor(hsl, false);
}

TColor TNuancier::eclaircirCouleurPourcentage(TColor aCouleur, int aPourcentage)
{
    const auto canal = [aPourcentage](int c) {
        // aPourcentage is the share of the original colour kept: 100 leaves it as is and 0 gives
        // white. At 60, a channel of 100 gives 60 + 102 = 162. The two roundings can overshoot: at
        // 10, a channel of 255 gives 26 + 230 = 256, which would wrap to 0 without the minimum.
        return std::min(255, arrondi(aPourcentage * c / 100.0) + arrondi(255 - aPourcentage * 255 / 100.0));
    };
    const TRGB c = TConvertisseurCouleur::TColorToRGB(aCouleur);
    return TConvertisseurCouleur::RGBToTColor(canal(c.r), canal(c.g), canal(c.b));
}

TColor TNuancier::melangeCouleurs(TColor aCouleur1, TColor aCouleur2)
{
    // Halves go to the even neighbour: 0 and 255 give 128, while 0 and 1 give 0.
    return parCanal(aCouleur1, aCouleur2, [](int a, int b) { return arrondi((a + b) / 2.0); });
}

TColor TNuancier::creerNuance(TColor aCouleur)
{
    return melangeCouleurs(aCouleur, COULEUR_NOIR);
}
TColor TNuancier::creerTeinte(TColor aCouleur)
{
    return melangeCouleurs(aCouleur, COULEUR_BLANC);
}
TColor TNuancier::creerTon(TColor aCouleur)
{
    return melangeCouleurs(aCouleur, 0x808080);
}

TColor TNuancier::couleurEntreCouleurs(TColor aCouleur1, TColor aCouleur2, int aPourcentage)
{
    const TRGB a = TConvertisseurCouleur::TColorToRGB(aCouleur1);
    const TRGB b = TConvertisseurCouleur::TColorToRGB(aCouleur2);
    // Integer division truncates towards zero, so the result leans towards the first colour: at
    // 50, going from 0 to 255 gives 127 and from 255 to 0 gives 128.
    const auto canal = [aPourcentage](int c1, int c2) { return c1 + (aPourcentage * (c2 - c1)) / 100; };
    return TConvertisseurCouleur::RGBToTColor(canal(a.r, b.r), canal(a.g, b.g), canal(a.b, b.b));
}

TColor TNuancier::desatureCouleur(TColor aCouleur, std::uint8_t aSaturation)
{
    THSL hsl = TConvertisseurCouleur::TColorToHSL(aCouleur);
    // Replaces the saturation instead of reducing it, so a dull colour can become more vivid. A
    // grey has hue 0 and therefore turns reddish for a saturation such as 50.
    hsl.S = aSaturation;
    return TConvertisseurCouleur::HSLToTColor(hsl, false);
}

TColor TNuancier::couleurComplementaire(TColor aCouleur)
{
    return avecTeinteDecalee(aCouleur, 180);
}

void TNuancier::couleursTriadiques(TColor aCouleur, TColor &c1, TColor &c2)
{
    // The source colour is received by value, so the caller may pass the same variable as input
    // and as c1 without affecting c2.
    c1 = avecTeinteDecalee(aCouleur, 120);
    c2 = avecTeinteDecalee(aCouleur, 240);
}

void TNuancier::couleursTetradiques(TColor aCouleur, TColor &c1, TColor &c2, TColor &c3)
{
    c1 = avecTeinteDecalee(aCouleur, 90);
    c2 = avecTeinteDecalee(aCouleur, 180);
    c3 = avecTeinteDecalee(aCouleur, 270);
}

std::unique_ptr<TListeCouleurs> TNuancier::degradeCouleurs(TColor aCouleur1, TColor aCouleur2,
                                                           std::uint8_t aNombreCouleurs)
{
    auto liste = std::make_unique<TListeCouleurs>();
    if (aNombreCouleurs == 0)
        return liste;
    // A single colour needs its own case: pas would be 0, and arrondi would turn the resulting 0 /
    // 0 into black.
    if (aNombreCouleurs == 1) {
        liste->ajouteCouleur(aCouleur1);
        return liste;
    }
    const TRGB a = TConvertisseurCouleur::TColorToRGB(aCouleur1);
    const TRGB b = TConvertisseurCouleur::TColorToRGB(aCouleur2);
    // One interval fewer than colours makes both end colours part of the list. It is a double so
    // that the division keeps its fraction: three steps from 0 to 255 give 0, 128, 255.
    const double pas = aNombreCouleurs - 1;
    for (int i = 0; i < aNombreCouleurs; ++i) {
        const auto canal = [i, pas](int c1, int c2) { return arrondi(c1 + i * (c2 - c1) / pas); };
        liste->ajouteCouleur(TConvertisseurCouleur::RGBToTColor(canal(a.r, b.r), canal(a.g, b.g), canal(a.b, b.b)));
    }
    return liste;
}

TColor TNuancier::couleurFonteContrastee(TColor aCouleur, TypeMethodeFonteContrastee aMethode)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(aCouleur);
    const double r = c.r, g = c.g, b = c.b;
    bool blanc = false;
    // The methods can disagree, so changing the method changes visible results. For the grey
    // 0x808080, both HSP variants and the empirical one choose white, while the contrast, HSL,
    // weighted mean and perceived lightness ones choose black. A value outside the enumerators
    // leaves blanc false, hence black.
    switch (aMethode) {
    case TypeMethodeFonteContrastee::tmfcMethodeContraste:
        // The strict comparison gives black when both contrasts are equal.
        blanc = contraste(aCouleur, COULEUR_BLANC) > contraste(aCouleur, COULEUR_NOIR);
        break;
    case TypeMethodeFonteContrastee::tmfcMethodeLuminanceHSL:
        blanc = TConvertisseurCouleur::LuminanceHSL(aCouleur) < 50;
        break;
    case TypeMethodeFonteContrastee::tmfcMethodeHSP130:
        blanc = std::sqrt(0.299 * r * r + 0.587 * g * g + 0.114 * b * b) < 130;
        break;
    case TypeMethodeFonteContrastee::tmfcMethodeHSP147:
        blanc = std::sqrt(0.299 * r * r + 0.587 * g * g + 0.114 * b * b) < 146.8;
        break;
    case TypeMethodeFonteContrastee::tmfcMethodeMoyennePonderee:
        blanc = 0.3 * r + 0.59 * g + 0.11 * b <= 127.5;
        break;
    case TypeMethodeFonteContrastee::tmfcMethodeEmpirique:
        blanc = 0.2126 * r + 0.7152 * g + 0.0722 * b < 140;
        break;
    case TypeMethodeFonteContrastee::tmfcMethodePerceivedLighness: {
        const double y = luminanceRelative(aCouleur);
        // Turns the 0..1 luminance into a 0..100 lightness. The linear piece and the cube root
        // both give 8 at the threshold, so they join without a jump.
        const double l = y <= 0.008856451679035630817 ? y * 24389.0 / 27.0 : 116 * std::cbrt(y) - 16;
        blanc = l < 50;
        break;
    }
    }
    return blanc ? COULEUR_BLANC : COULEUR_NOIR;
}

// ---------------------------------------------------------------- TTypeClarteCouleursAssistant

QString TTypeClarteCouleursAssistant::renvoieChaine(TypeClarteCouleurs aType)
{
    switch (aType) {
    case TypeClarteCouleurs::tccPasTropClaires:
        return QStringLiteral("Pas trop claires");
    case TypeClarteCouleurs::tccClaires:
        return QStringLiteral("Claires");
    case TypeClarteCouleurs::tccTresClaires:
        return QStringLiteral("Très claires");
    }
    // A value outside the enumerators gives a null string, not an exception.
    return QString();
}

QStringList TTypeClarteCouleursAssistant::renvoieChaines()
{
    // Each text comes from renvoieChaine, so the list and the single lookups cannot diverge. A new
    // enumerator must be added here as well as in the switch.
    return {renvoieChaine(TypeClarteCouleurs::tccPasTropClaires), renvoieChaine(TypeClarteCouleurs::tccClaires),
            renvoieChaine(TypeClarteCouleurs::tccTresClaires)};
}

} // namespace zk
