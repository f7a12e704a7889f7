#pragma once
// Paints a workbook: one routine lays each sheet out in A4 pages (margins, fit to one
// page, centring, header and footer) and paints a page with QPainter, so that the PDF
// file and the preview images at any zoom show the same thing. Units are points.
// Also measures texts with the fonts it paints with, for the column auto-fit.
#include "zk/src/classes/TClasseur.h"
#include "zk/src/gui/RoutinesPDF.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <vector>

class QPainter;

namespace zk {

// One printed page: a block of rows and columns of one sheet.
struct TPageClasseur
{
    int feuille = 1;
    int premiereLigne = 1;
    int derniereLigne = 0; // 0: the sheet is empty
    int premiereColonne = 1;
    int derniereColonne = 0;
    double echelle = 1.0;
};

class TRenduClasseur
{
public:
    // Horizontal room between a cell's border and its text, in points.
    static constexpr double MARGE_TEXTE = 2.25;
    // Dots per inch of a preview image at zoom 1.
    static constexpr double DPI_APERCU = 96.0;

    // Lays the workbook out. The workbook must outlive the rendering and not change
    // while it is used (call mettreAJour() after a change).
    explicit TRenduClasseur(const TClasseur &aClasseur);

    void mettreAJour();
    const TClasseur &classeur() const { return FClasseur; }

    int nombrePages() const { return static_cast<int>(FPages.size()); }
    const TPageClasseur &page(int aIndex) const { return FPages[static_cast<size_t>(aIndex)]; }
    // Index of the first page of a sheet (from 1).
    int premierePageFeuille(int aFeuille) const;
    // Size of the paper of that page, in points.
    QSizeF taillePage(int aIndex) const;

    // Paints the page on a painter whose unit is the point, origin at the paper's corner.
    void peint(QPainter &aPeintre, int aIndex) const;
    // The page as an image of DPI_APERCU x aZoom dots per inch.
    QImage image(int aIndex, double aZoom) const;

    // The font a cell format paints with, for a device of aDpi dots per inch drawn on
    // with one unit per point.
    static QFont police(const TFormatCellule &aFormat, double aDpi);
    // Width of the text (its widest line) in that format, in points.
    static double largeurTexte(const QString &aTexte, const TFormatCellule &aFormat);
    // Columns aPremiere..aDerniere made as wide as their widest text (times aFacteur, plus
    // the text margins); a column without text keeps its width.
    static void ajusteLargeursColonnes(TFeuille &aFeuille, int aPremiere, int aDerniere, double aFacteur = 1.0);

private:
    struct TMiseEnPageFeuille
    {
        std::vector<double> largeurs; // points, index = column - 1
        std::vector<double> hauteurs; // points, index = row - 1
    };
    void decoupeFeuille(int aFeuille);

    const TClasseur &FClasseur;
    std::vector<TPageClasseur> FPages;
    std::vector<TMiseEnPageFeuille> FFeuilles;
};

} // namespace zk
