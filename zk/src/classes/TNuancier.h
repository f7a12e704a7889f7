#pragma once
// The colour toolkit: conversions between the colour value of the data files (TColor:
// red in the low byte, then green, then blue) and the usual colour spaces, lightening
// and darkening, colour schemes, gradients, random light colours that stay distinct,
// and the choice of a black or white font readable on a background.
//
// Rounding to an integer is to the nearest, halves to the even neighbour. Random draws
// come from TAleatoire.
#include "zk/src/Configuration.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

struct THSL
{
    double H = 0; // degrees, 0..360
    double S = 0; // 0..100
    double L = 0; // 0..100
};

struct THSV
{
    double H = 0;
    double S = 0;
    double V = 0;
};

struct TCMYK
{
    double C = 0;
    double M = 0;
    double Y = 0;
    double K = 0;
};

struct TXYZ
{
    double X = 0; // white has Y = 100
    double Y = 0;
    double Z = 0;
};

struct TLab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

struct TRGB
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const TRGB &) const = default;
};

// The six base hues, 60 degrees apart.
enum class TTeinteCouleurs : std::uint8_t {
    TEINTE_ROUGE = 0,
    TEINTE_JAUNE,
    TEINTE_VERT,
    TEINTE_CYAN,
    TEINTE_BLEU,
    TEINTE_MAGENTA
};

// HSL lightness 85, 90 and 95.
enum class TypeClarteCouleurs : std::uint8_t { tccPasTropClaires = 0, tccClaires, tccTresClaires };

enum class TypeMethodeFonteContrastee : std::uint8_t {
    tmfcMethodeContraste = 0,
    tmfcMethodeLuminanceHSL,
    tmfcMethodeHSP130,
    tmfcMethodeHSP147,
    tmfcMethodeMoyennePonderee,
    tmfcMethodeEmpirique,
    tmfcMethodePerceivedLighness
};

inline constexpr TColor COULEUR_NOIR = 0x000000;
inline constexpr TColor COULEUR_BLANC = 0xFFFFFF;

class TConvertisseurCouleur
{
public:
    // Negative values name system colours: they are resolved to their usual RGB value.
    static TColor resoutCouleur(TColor aCouleur);

    static std::uint8_t R(TColor aCouleur);
    static std::uint8_t G(TColor aCouleur);
    static std::uint8_t B(TColor aCouleur);
    static TRGB TColorToRGB(TColor aCouleur);
    static void TColorToRGB(TColor aCouleur, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b);
    // Each channel masked to 8 bits.
    static TColor RGBToTColor(int r, int g, int b);

    // "#RRGGBB", upper case.
    static QString RGBToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static QString TColorToHTML(TColor aCouleur);
    // "$00BBGGRR".
    static QString TColorToDollarHex(TColor aCouleur);
    // Black unless the text is exactly "#" and six hexadecimal digits.
    static TColor HTMLToTColor(const QString &aCouleurWeb);

    static THSL TColorToHSL(TColor aCouleur);
    static THSL RGBToHSL(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static THSV TColorToHSV(TColor aCouleur);
    static double Hue(TColor aCouleur);
    static double SaturationHSL(TColor aCouleur);
    static double LuminanceHSL(TColor aCouleur);
    static double SaturationHSV(TColor aCouleur);
    static double ValeurHSV(TColor aCouleur);

    // H, S and L are first brought into range. aUtiliserMethodeVCL: the 0..240 integer
    // HLS conversion; otherwise the toolkit's own formulas.
    static TColor HSLToTColor(const THSL &aHSL, bool aUtiliserMethodeVCL);
    static TColor HSLToTColor(double h, double s, double l, bool aUtiliserMethodeVCL);
    // The 0..240 scale: H x 2/3, S x 2.4, L x 2.4.
    static void HSLToHSLWindows(const THSL &aHSL, double &H, double &S, double &L);
    // The integer HLS conversion on the 0..240 scale.
    static TColor HLSWindowsToTColor(int aTeinte, int aLuminosite, int aSaturation);

    static TCMYK TColorToCMYK(TColor aCouleur);
    static TCMYK RGBToCMYK(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static TColor CMYKToTColor(const TCMYK &aCMYK);
    static void CMYKToRGB(const TCMYK &aCMYK, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b);

    static TXYZ TColorToXYZ(TColor aCouleur);
    static TColor XYZToTColor(const TXYZ &aXYZ);
    static TLab XYZToLab(const TXYZ &aXYZ);
    static TXYZ LabToXYZ(const TLab &aLab);
    static TLab TColorToLab(TColor aCouleur);
    static void TColorToLab(TColor aCouleur, double &L, double &a, double &b);
    static TColor LabToTColor(const TLab &aLab);
    static void LabToRGB(const TLab &aLab, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b);
    static QString LabToHTML(const TLab &aLab);

    // Brought into range before a conversion to a colour: a hue into 0..360 (360
    // becomes 0), a saturation or a lightness into 0..100 (100 stays 100).
    static double normaliseTeinte(double aH);
    static double normalisePourcentage(double aValeur);
};

class TListeCouleurs
{
public:
    void ajouteCouleur(TColor aCouleur) { FListe.push_back(aCouleur); }
    void ajouteCouleur(const QString &aCouleurWeb);
    bool couleurExiste(TColor aCouleur) const;
    // An index outside the list throws EAssertionFailed.
    TColor renvoieCouleur(int aIndex) const;
    void fixeCouleur(int aIndex, TColor aCouleur);
    int renvoieNombreCouleurs() const { return static_cast<int>(FListe.size()); }
    // One element at random; an empty list throws zk::Exception.
    TColor couleurAleatoire() const;
    // aNombre random picks with repetitions when the list holds fewer than aNombre
    // colours; otherwise aNombre different colours, or every different colour of the
    // list when it holds fewer different ones.
    std::unique_ptr<TListeCouleurs> renvoieCouleursAleatoires(int aNombre) const;

    const std::vector<TColor> &couleurs() const { return FListe; }

private:
    std::vector<TColor> FListe;
};

class TNuancier
{
public:
    // WCAG relative luminance, 0..1.
    static double luminanceRelative(TColor aCouleur);
    // WCAG contrast ratio, 1..21.
    static double contraste(TColor aCouleur1, TColor aCouleur2);

    static int renvoieNombreTeintes() { return 6; }
    static double hue(TTeinteCouleurs aTeinte);
    static TTeinteCouleurs teinteSuivante(TTeinteCouleurs aTeinte);
    static TTeinteCouleurs teinteOpposee(TTeinteCouleurs aTeinte);
    static TTeinteCouleurs teinteAleatoire();

    static TColor couleurAleatoire();
    // couleurAleatoireHSL converted with the 0..240 HLS method.
    static TColor couleurAleatoire(TTeinteCouleurs aTeinte, double aSaturationMin, double aSaturationMax,
                                   double aLuminositeMin, double aLuminositeMax);
    // A hue 1 to 15 degrees off the base hue, saturation and lightness drawn within the
    // bounds (given in either order).
    static THSL couleurAleatoireHSL(TTeinteCouleurs aTeinte, double aSaturationMin, double aSaturationMax,
                                    double aLuminositeMin, double aLuminositeMax);
    static TColor couleurAleatoireClaire(TTeinteCouleurs aTeinte, TypeClarteCouleurs aTypeClarte,
                                         std::uint8_t aSaturationMin, std::uint8_t aSaturationMax);
    static TColor couleurAleatoireClaire(TypeClarteCouleurs aTypeClarte, std::uint8_t aSaturationMin,
                                         std::uint8_t aSaturationMax);
    // aNombre light colours, different from one another when that can be found,
    // cycling through the six base hues.
    static std::unique_ptr<TListeCouleurs> couleursAleatoiresClaires(int aNombre, TypeClarteCouleurs aTypeClarte,
                                                                     std::uint8_t aSaturationMin,
                                                                     std::uint8_t aSaturationMax);

    static bool estCouleurClaire(TColor aCouleur, double aPourcentagePivot);
    static bool estCouleurSombre(TColor aCouleur) { return !estCouleurClaire(aCouleur, 75); }
    static TColor eclaircirCouleur(TColor aCouleur, double aDeltaLuminance);
    static TColor assombrirCouleur(TColor aCouleur, double aDeltaLuminance);
    // Each channel blended towards white: 100 keeps the colour, 0 gives white.
    static TColor eclaircirCouleurPourcentage(TColor aCouleur, int aPourcentage);
    static TColor melangeCouleurs(TColor aCouleur1, TColor aCouleur2);
    static TColor creerNuance(TColor aCouleur);
    static TColor creerTeinte(TColor aCouleur);
    static TColor creerTon(TColor aCouleur);
    static TColor couleurEntreCouleurs(TColor aCouleur1, TColor aCouleur2, int aPourcentage);
    // The colour with its HSL saturation replaced by aSaturation.
    static TColor desatureCouleur(TColor aCouleur, std::uint8_t aSaturation);
    static TColor couleurComplementaire(TColor aCouleur);
    static void couleursTriadiques(TColor aCouleur, TColor &c1, TColor &c2);
    static void couleursTetradiques(TColor aCouleur, TColor &c1, TColor &c2, TColor &c3);
    // aNombreCouleurs colours from colour 1 to colour 2, both ends included; one colour
    // gives colour 1 alone, none an empty list.
    static std::unique_ptr<TListeCouleurs> degradeCouleurs(TColor aCouleur1, TColor aCouleur2,
                                                           std::uint8_t aNombreCouleurs);
    // Black or white, whichever reads better on the background by the method.
    static TColor couleurFonteContrastee(TColor aCouleur, TypeMethodeFonteContrastee aMethode);
};

class TTypeClarteCouleursAssistant
{
public:
    static QString renvoieChaine(TypeClarteCouleurs aType);
    static QStringList renvoieChaines();
};

} // namespace zk
