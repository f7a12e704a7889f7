/*
 * Turns a workbook into A4 pages and paints them. mettreAJour computes the column widths and row
 * heights of each sheet in points, then cuts the sheet into blocks of rows and columns, one a
 * page; peint reads these stored sizes back and image wraps it for the preview. Fonts for
 * measuring and for painting come from the same police function, so that a row sized for a text
 * also holds it once painted. Row, column and sheet numbers start at 1, while the vectors and the
 * page indexes start at 0.
 */
#include "zk/src/gui/TRenduClasseur.h"

#include "zk/src/gui/Couleurs.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr double LARGEUR_A4 = 595.2755905511812; // 21 cm
constexpr double HAUTEUR_A4 = 841.8897637795276; // 29.7 cm
constexpr double EPAISSEUR_BORDURE = 0.75;
// Texts are measured on a fine grid, then brought back to points.
constexpr double DPI_MESURE = 720.0;

// A one-pixel image that exists for its resolution alone: font metrics taken against it come out
// in units of 1/720 inch. It is built at the first call and then shared.
const QPaintDevice &peripheriqueMesure()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = static_cast<int>(std::lround(DPI_MESURE / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

// Grid units per point, 720 / 72 = 10. Measures taken on the grid are divided by it, and widths
// given to the grid are multiplied by it.
double facteurMesure()
{
    return peripheriqueMesure().logicalDpiY() / 72.0;
}

// At 72 dots per inch police leaves the size as it is, and the measuring device does the
// enlarging: a 10-point font is 100 units high on the grid, which facteurMesure brings back to 10
// points.
QFont policeMesure(const TFormatCellule &aFormat)
{
    return TRenduClasseur::police(aFormat, 72.0);
}

double hauteurLigneTexte(const TFormatCellule &aFormat)
{
    return QFontMetricsF(policeMesure(aFormat), &peripheriqueMesure()).height() / facteurMesure();
}

// The measures of the fonts of one layout, each font set up once: a sheet has thousands
// of cells and a handful of fonts.
class TMesuresPolices
{
public:
    double hauteurLigne(const TFormatCellule &aFormat) { return mesures(aFormat).height() / facteurMesure(); }

    // Height in points of the text wrapped at aLargeur points. The rectangle is practically
    // bottomless, so that the width alone decides the line breaks, and a column narrower than its
    // margins is measured at one grid unit instead of a negative width.
    double hauteurTexteRenvoye(const QString &aTexte, const TFormatCellule &aFormat, double aLargeur)
    {
        const double k = facteurMesure();
        return mesures(aFormat)
                   .boundingRect(QRectF(0, 0, std::max(1.0, aLargeur * k), 1e7), Qt::TextWordWrap, aTexte)
                   .height() /
               k;
    }

private:
    struct TPoliceMesuree
    {
        QString police;
        double taille;
        bool gras;
        bool italique;
        QFontMetricsF mesures;
    };

    // Finds the font by the four format fields that police reads, or adds it. The reference points
    // into FPolices and a later call may move the vector's contents, so use it up before asking
    // for another font, as the two callers above do.
    const QFontMetricsF &mesures(const TFormatCellule &aFormat)
    {
        for (const TPoliceMesuree &p : FPolices)
            if (p.police == aFormat.police && p.taille == aFormat.taillePolice && p.gras == aFormat.gras &&
                p.italique == aFormat.italique)
                return p.mesures;
        FPolices.push_back({aFormat.police, aFormat.taillePolice, aFormat.gras, aFormat.italique,
                            QFontMetricsF(policeMesure(aFormat), &peripheriqueMesure())});
        return FPolices.back().mesures;
    }

    std::vector<TPoliceMesuree> FPolices;
};

// General alignment counts as left, whatever the cell holds. peint relies on the same pairing when
// it lets a text run on to the right.
int drapeauxAlignement(const TFormatCellule &aFormat)
{
    int d = 0;
    switch (aFormat.alignementHorizontal) {
    case TAlignementHorizontal::tahGeneral:
    case TAlignementHorizontal::tahGauche:
        d |= Qt::AlignLeft;
        break;
    case TAlignementHorizontal::tahCentre:
        d |= Qt::AlignHCenter;
        break;
    case TAlignementHorizontal::tahDroite:
        d |= Qt::AlignRight;
        break;
    }
    switch (aFormat.alignementVertical) {
    case TAlignementVertical::tavHaut:
        d |= Qt::AlignTop;
        break;
    case TAlignementVertical::tavCentre:
        d |= Qt::AlignVCenter;
        break;
    case TAlignementVertical::tavBas:
        d |= Qt::AlignBottom;
        break;
    }
    if (aFormat.retourALaLigne)
        d |= Qt::TextWordWrap;
    return d;
}

// Greedy cut of sizes into bands of at most aPlace (each band holds at least one item).
std::vector<std::pair<int, int>> bandes(const std::vector<double> &aTailles, double aPlace)
{
    // Returns first and last item numbers, from 1, both included. With sizes 100, 200, 300 and a
    // place of 300, the first two fill a band exactly and the third opens another: (1, 2), (3, 3).
    std::vector<std::pair<int, int>> r;
    int debut = 1;
    double cumul = 0;
    for (int i = 1; i <= static_cast<int>(aTailles.size()); ++i) {
        const double t = aTailles[static_cast<size_t>(i - 1)];
        // The test i > debut lets an item larger than the place stay alone in its band instead of
        // closing an empty one before it. The small tolerance keeps rounding in the sum from
        // splitting a band that fits exactly.
        if (i > debut && cumul + t > aPlace + 1e-6) {
            r.emplace_back(debut, i - 1);
            debut = i;
            cumul = 0;
        }
        cumul += t;
    }
    // The loop closes a band when the next one opens, so the last is still pending here.
    if (!aTailles.empty())
        r.emplace_back(debut, static_cast<int>(aTailles.size()));
    return r;
}

double somme(const std::vector<double> &aTailles, int aPremier, int aDernier)
{
    double s = 0;
    for (int i = aPremier; i <= aDernier; ++i)
        s += aTailles[static_cast<size_t>(i - 1)];
    return s;
}

} // namespace

TRenduClasseur::TRenduClasseur(const TClasseur &aClasseur) : FClasseur(aClasseur)
{
    mettreAJour();
}

// The painter's unit is a point, but a font size is converted with the device's resolution;
// dividing by that resolution here cancels it. For 10 points at 96 dots per inch the size set is
// 7.5, which the device turns into 7.5 * 96 / 72 = 10 units, that is 10 points on the page.
QFont TRenduClasseur::police(const TFormatCellule &aFormat, double aDpi)
{
    QFont f;
    // The cells name Arial, which Debian does not ship: its metric twin paints and measures
    // whatever the system's font matching says, DejaVu Sans when it is missing.
    const bool arial =
        aFormat.police.isEmpty() || aFormat.police.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0;
    f.setFamilies(arial
                      ? QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}
                      : QStringList{aFormat.police, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // One unit per point on the device: the size is given in the device's own points.
    f.setPointSizeF(std::max(1.0, aFormat.taillePolice) * 72.0 / aDpi);
    f.setBold(aFormat.gras);
    f.setItalic(aFormat.italique);
    // Hinting may fit glyphs to the pixels of one resolution. Without it, widths measured on the
    // fine grid stay valid for a preview at another zoom.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double TRenduClasseur::largeurTexte(const QString &aTexte, const TFormatCellule &aFormat)
{
    const QFontMetricsF fm(policeMesure(aFormat), &peripheriqueMesure());
    double m = 0;
    for (const QString &ligne : aTexte.split(QLatin1Char('\n')))
        m = std::max(m, fm.horizontalAdvance(ligne));
    return m / facteurMesure();
}

void TRenduClasseur::ajusteLargeursColonnes(TFeuille &aFeuille, int aPremiere, int aDerniere, double aFacteur)
{
    // -1 marks a column where no text was met, so that it can be told from one whose text has no
    // width. A reversed range gives an empty vector, and neither loop below touches it.
    std::vector<double> largeurs(static_cast<size_t>(std::max(0, aDerniere - aPremiere + 1)), -1.0);
    for (const auto &[position, cellule] : aFeuille.cellules()) {
        const int c = position.second;
        if (c < aPremiere || c > aDerniere || cellule.texte.isEmpty())
            continue;
        double &l = largeurs[static_cast<size_t>(c - aPremiere)];
        // Wrapped cells count with their unwrapped width too, so a fitted column shows them
        // without a break other than their own newlines.
        l = std::max(l, largeurTexte(cellule.texte, cellule.format));
    }
    for (int c = aPremiere; c <= aDerniere; ++c) {
        const double l = largeurs[static_cast<size_t>(c - aPremiere)];
        // A widest text of 60 points at factor 1 asks for 60 + 4.5 + 1 = 65.5 points, converted to
        // the sheet's own width unit.
        if (l >= 0)
            aFeuille.fixeLargeurColonne(c, TFeuille::largeurDepuisPoints(l * aFacteur + 2 * MARGE_TEXTE + 1.0));
    }
}

// FFeuilles gets its entries before the loop because decoupeFeuille fills the one of its sheet in
// place. Going through the sheets in order keeps the pages of a sheet together.
void TRenduClasseur::mettreAJour()
{
    FPages.clear();
    FFeuilles.assign(static_cast<size_t>(FClasseur.nombreFeuilles()), {});
    for (int f = 1; f <= FClasseur.nombreFeuilles(); ++f)
        decoupeFeuille(f);
}

// Sizes come first, since the cut into pages adds them up: column widths, then row heights, which
// depend on the widths through wrapped texts. Indexing by cell position requires derniereLigne and
// derniereColonne to cover every cell of the sheet.
void TRenduClasseur::decoupeFeuille(int aFeuille)
{
    const TFeuille &feuille = FClasseur.feuille(aFeuille);
    TMiseEnPageFeuille &m = FFeuilles[static_cast<size_t>(aFeuille - 1)];
    const int nbColonnes = feuille.derniereColonne();
    const int nbLignes = feuille.derniereLigne();
    m.largeurs.resize(static_cast<size_t>(nbColonnes));
    for (int c = 1; c <= nbColonnes; ++c)
        m.largeurs[static_cast<size_t>(c - 1)] = TFeuille::largeurEnPoints(feuille.largeurColonne(c));
    m.hauteurs.assign(static_cast<size_t>(nbLignes), TFeuille::HAUTEUR_LIGNE_DEFAUT);
    // Rows without a height of their own grow to show their texts, as spreadsheets do.
    TMesuresPolices polices;
    for (const auto &[position, cellule] : feuille.cellules()) {
        const int l = position.first;
        if (feuille.hauteurLigneFixee(l))
            continue;
        // A cell without text still counts for one line of its font, so a large font makes its row
        // taller.
        double besoin = polices.hauteurLigne(cellule.format);
        if (!cellule.texte.isEmpty() && cellule.format.retourALaLigne)
            besoin = polices.hauteurTexteRenvoye(
                cellule.texte, cellule.format, m.largeurs[static_cast<size_t>(position.second - 1)] - 2 * MARGE_TEXTE);
        else if (cellule.texte.contains(QLatin1Char('\n')))
            besoin *= cellule.texte.count(QLatin1Char('\n')) + 1;
        double &h = m.hauteurs[static_cast<size_t>(l - 1)];
        // The tallest cell decides. Three unwrapped lines of 12 points need 36 + 3 = 39; the extra
        // room covers the insets of 1 point that peint leaves above and below the text.
        h = std::max(h, besoin + 3.0);
    }
    for (int l = 1; l <= nbLignes; ++l)
        if (feuille.hauteurLigneFixee(l))
            m.hauteurs[static_cast<size_t>(l - 1)] = feuille.hauteurLigne(l);

    const TMiseEnPage &mp = feuille.miseEnPage();
    TPageClasseur base;
    base.feuille = aFeuille;
    if (nbLignes == 0) {
        FPages.push_back(base); // an empty sheet still prints its header and footer
        return;
    }
    const QSizeF papier = mp.orientation == TOrientationPage::topPaysage ? QSizeF(HAUTEUR_A4, LARGEUR_A4)
                                                                         : QSizeF(LARGEUR_A4, HAUTEUR_A4);
    // The floor of 10 points keeps the scales below positive when the margins take up the whole
    // paper.
    const double largeurUtile =
        std::max(10.0, papier.width() - centimetresEnPoints(mp.margeGauche) - centimetresEnPoints(mp.margeDroite));
    const double hauteurUtile =
        std::max(10.0, papier.height() - centimetresEnPoints(mp.margeHaut) - centimetresEnPoints(mp.margeBas));
    // The scale shrinks and never enlarges: a sheet of 1000 x 400 points in a usable area of 500 x
    // 700 gets min(1, 0.5, 1.75) = 0.5.
    if (mp.ajusterSurUnePage) {
        TPageClasseur p = base;
        p.derniereLigne = nbLignes;
        p.derniereColonne = nbColonnes;
        p.echelle = std::min(
            {1.0, largeurUtile / somme(m.largeurs, 1, nbColonnes), hauteurUtile / somme(m.hauteurs, 1, nbLignes)});
        FPages.push_back(p);
        return;
    }
    // Down, then over, as spreadsheets print.
    for (const auto &[c1, c2] : bandes(m.largeurs, largeurUtile))
        for (const auto &[l1, l2] : bandes(m.hauteurs, hauteurUtile)) {
            // The scale belongs to the page and applies both ways: a column twice as wide as the
            // usable area halves the rows painted with it too.
            TPageClasseur p = base;
            p.premiereLigne = l1;
            p.derniereLigne = l2;
            p.premiereColonne = c1;
            p.derniereColonne = c2;
            // A single row or column wider than the page is shrunk to fit.
            p.echelle =
                std::min({1.0, largeurUtile / somme(m.largeurs, c1, c2), hauteurUtile / somme(m.hauteurs, l1, l2)});
            FPages.push_back(p);
        }
}

// Gives -1 when no page belongs to that sheet.
int TRenduClasseur::premierePageFeuille(int aFeuille) const
{
    for (int i = 0; i < nombrePages(); ++i)
        if (FPages[static_cast<size_t>(i)].feuille == aFeuille)
            return i;
    return -1;
}

QSizeF TRenduClasseur::taillePage(int aIndex) const
{
    const TMiseEnPage &mp = FClasseur.feuille(page(aIndex).feuille).miseEnPage();
    return mp.orientation == TOrientationPage::topPaysage ? QSizeF(HAUTEUR_A4, LARGEUR_A4)
                                                          : QSizeF(LARGEUR_A4, HAUTEUR_A4);
}

// Expects a painter already scaled to one unit per point and gives it back in the state it came
// in. The device's resolution is used for the font sizes alone; positions are in points
// throughout.
void TRenduClasseur::peint(QPainter &aPeintre, int aIndex) const
{
    const TPageClasseur &p = page(aIndex);
    const TFeuille &feuille = FClasseur.feuille(p.feuille);
    const TMiseEnPage &mp = feuille.miseEnPage();
    const TMiseEnPageFeuille &m = FFeuilles[static_cast<size_t>(p.feuille - 1)];
    const QSizeF papier = taillePage(aIndex);
    const double dpi = aPeintre.device() ? aPeintre.device()->logicalDpiY() : 72.0;
    const double gauche = centimetresEnPoints(mp.margeGauche);
    const double droite = centimetresEnPoints(mp.margeDroite);
    const double haut = centimetresEnPoints(mp.margeHaut);
    const double bas = centimetresEnPoints(mp.margeBas);

    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing, true);
    aPeintre.setRenderHint(QPainter::TextAntialiasing, true);

    // Header and footer, in the default font, between the side margins.
    const TFormatCellule formatDefaut;
    aPeintre.setFont(police(formatDefaut, dpi));
    aPeintre.setPen(Qt::black);
    // Room for three lines of text. The header zone extends down from its margin, the footer zone
    // up from its own.
    const double hauteurLigne = hauteurLigneTexte(formatDefaut) * 3;
    const QRectF zoneEntete(gauche, centimetresEnPoints(mp.margeEntete), papier.width() - gauche - droite,
                            hauteurLigne);
    const QRectF zonePied(gauche, papier.height() - centimetresEnPoints(mp.margePied) - hauteurLigne,
                          papier.width() - gauche - droite, hauteurLigne);
    // The three texts share one zone and differ by alignment, so long ones can overlap.
    const auto peintTextes = [&](const TEnteteOuPied &t, const QRectF &zone, int vertical) {
        aPeintre.drawText(zone, vertical | Qt::AlignLeft, t.gauche);
        aPeintre.drawText(zone, vertical | Qt::AlignHCenter, t.centre);
        aPeintre.drawText(zone, vertical | Qt::AlignRight, t.droite);
    };
    peintTextes(mp.entete, zoneEntete, Qt::AlignTop);
    peintTextes(mp.pied, zonePied, Qt::AlignBottom);

    if (p.derniereLigne == 0) {
        // This early way out needs its own restore to match the save above.
        aPeintre.restore();
        return;
    }

    // Positions of the block's columns and rows, from the block's corner.
    std::vector<double> xs{0.0}, ys{0.0};
    // Both vectors hold one more entry than there are columns or rows: widths 50 and 70 give 0,
    // 50, 120, so that item i lies between entries i and i + 1.
    for (int c = p.premiereColonne; c <= p.derniereColonne; ++c)
        xs.push_back(xs.back() + m.largeurs[static_cast<size_t>(c - 1)]);
    for (int l = p.premiereLigne; l <= p.derniereLigne; ++l)
        ys.push_back(ys.back() + m.hauteurs[static_cast<size_t>(l - 1)]);
    const double largeurBloc = xs.back() * p.echelle;
    const double hauteurBloc = ys.back() * p.echelle;
    const double largeurUtile = papier.width() - gauche - droite;
    const double hauteurUtile = papier.height() - haut - bas;
    // The block's scaled size is compared with the usable area: 300 points in 500 start 100
    // further in. The maximum keeps a block that is too large at the margin.
    const double x0 = gauche + (mp.centrerHorizontalement ? std::max(0.0, (largeurUtile - largeurBloc) / 2) : 0.0);
    const double y0 = haut + (mp.centrerVerticalement ? std::max(0.0, (hauteurUtile - hauteurBloc) / 2) : 0.0);
    // Moving before scaling keeps the offset in paper points. From here on, coordinates are the
    // sheet's unscaled points, and the scale reaches fonts and borders as well.
    aPeintre.translate(x0, y0);
    aPeintre.scale(p.echelle, p.echelle);

    const auto rectangle = [&](int l, int c) {
        const size_t i = static_cast<size_t>(c - p.premiereColonne);
        const size_t j = static_cast<size_t>(l - p.premiereLigne);
        return QRectF(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
    };
    const auto dansBloc = [&](int l, int c) {
        return l >= p.premiereLigne && l <= p.derniereLigne && c >= p.premiereColonne && c <= p.derniereColonne;
    };
    const auto &cellules = feuille.cellules();
    // Cells are sorted by row, then column, so these bounds enclose the block's rows with all
    // their columns. Cells of the other columns are still in the range, hence the dansBloc test in
    // each pass.
    const auto debut = cellules.lower_bound({p.premiereLigne, 0});
    const auto fin = cellules.upper_bound({p.derniereLigne, TFeuille::COLONNE_MAX + 1});

    // Fills first, then texts, then borders, so that no fill hides a neighbour's border.
    aPeintre.setPen(Qt::NoPen);
    for (auto it = debut; it != fin; ++it) {
        const auto &[position, cellule] = *it;
        if (cellule.format.remplie && dansBloc(position.first, position.second))
            aPeintre.fillRect(rectangle(position.first, position.second), versQColor(cellule.format.couleurFond));
    }
    for (auto it = debut; it != fin; ++it) {
        const auto &[position, cellule] = *it;
        if (cellule.texte.isEmpty() || !dansBloc(position.first, position.second))
            continue;
        const TFormatCellule &f = cellule.format;
        QRectF zone = rectangle(position.first, position.second);
        // A text that is neither wrapped nor centred runs on over the empty cells on its right.
        if (!f.retourALaLigne && (f.alignementHorizontal == TAlignementHorizontal::tahGeneral ||
                                  f.alignementHorizontal == TAlignementHorizontal::tahGauche)) {
            // The run stops at the first neighbour with text or at the block's last column; a
            // neighbour that has a fill but no text is written over.
            for (int c = position.second + 1; c <= p.derniereColonne; ++c) {
                const TCellule *voisine = feuille.cellule(position.first, c);
                if (voisine && !voisine->texte.isEmpty())
                    break;
                zone.setRight(rectangle(position.first, c).right());
            }
        }
        const QRectF zoneTexte = zone.adjusted(MARGE_TEXTE, 1.0, -MARGE_TEXTE, -1.0);
        // Saved for each text so that its clip ends with it; otherwise the last clip would also
        // cut the borders painted afterwards.
        aPeintre.save();
        aPeintre.setClipRect(zone.adjusted(0.5, 0.5, -0.5, -0.5));
        aPeintre.setFont(police(f, dpi));
        aPeintre.setPen(versQColor(f.couleurPolice));
        aPeintre.drawText(zoneTexte, drapeauxAlignement(f), cellule.texte);
        aPeintre.restore();
    }
    for (auto it = debut; it != fin; ++it) {
        const auto &[position, cellule] = *it;
        if (!cellule.format.encadree || !dansBloc(position.first, position.second))
            continue;
        // The pen's width is in sheet points and shrinks with the page. Where two framed cells
        // share an edge, the later one in row and column order is painted on top.
        QPen stylo(versQColor(cellule.format.couleurBordure), EPAISSEUR_BORDURE);
        stylo.setCapStyle(Qt::SquareCap);
        stylo.setJoinStyle(Qt::MiterJoin);
        aPeintre.setPen(stylo);
        aPeintre.setBrush(Qt::NoBrush);
        aPeintre.drawRect(rectangle(position.first, position.second));
    }
    aPeintre.restore();
}

// The pixel size follows the same formula and rounding as the page rectangles of
// TPrevisualiseurClasseur; change both together, or images and frames no longer match.
QImage TRenduClasseur::image(int aIndex, double aZoom) const
{
    const double facteur = aZoom * DPI_APERCU / 72.0;
    const QSizeF papier = taillePage(aIndex);
    QImage img(std::max(1, static_cast<int>(std::lround(papier.width() * facteur))),
               std::max(1, static_cast<int>(std::lround(papier.height() * facteur))), QImage::Format_RGB32);
    // The declared resolution stays at 96 whatever the zoom, because the painter's scale already
    // carries the zoom. Raising it too would make police pick smaller fonts.
    const int dpm = static_cast<int>(std::lround(DPI_APERCU / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter peintre(&img);
    peintre.scale(facteur, facteur);
    peint(peintre, aIndex);
    return img;
}

} // namespace zk
