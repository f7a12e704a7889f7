#pragma once
// The weekly planning as PDF pages for the office wall: a time axis from left to right,
// one row per (day, AED), each day bar a box in its row. The drawing is usually far wider
// than a page, so it is cut into columns of pages along the time axis and bands of pages
// along the rows. A page of that cut on which a reader would find nothing (no name, no bar, no
// boarding night: the grid, the time scales, the header and the footer alone, as a middle page
// falls where the planning has no bar) is left out, and the pages written are numbered in order.
//
// TPlanningHebdomadairePDF lays the pages out in its constructor and never fails: the
// export dialog builds one at each option change to show the page count. It holds no
// painter and opens no file; the width of a text is injected so that the layout can be
// checked without fonts. creerFichierPDF draws the pages.
#include "src/classes/parametres/ParametresApplicationExportationPlanning.h"

#include "zk/src/FichierPlace.h"
#include "zk/src/Types.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace thrx {

class TAnneeScolaire;
class TBarrette;
class TPlanningHebdomadaire;
class TTheme;

// Width in points of aTexte in the export's font at aTaille points.
using TLargeurTexte = std::function<double(const QString &aTexte, int aTaille)>;

// One page.
struct TInformationPagePDF
{
    QString enteteGauche, enteteCentre, enteteDroite;
    QString piedDePageGauche, piedDePageCentre, piedDePageDroite;
    int numeroPage = 1;    // among the pages written, from 1
    int numeroLigne = 1;   // band, from 1
    int numeroColonne = 1; // column within the band, from 1, whether the pages before it are written or not
    double margeGauche = 0, margeDroite = 0, margeHaut = 0, margeBas = 0;
    double largeur = 0, hauteur = 0;
    double largeurUtile = 0, hauteurUtile = 0;
    int tempsMin = 0, tempsMax = 0;
    double origineBarretteX = 0, origineBarretteY = 0;
    int nombreLignes = 0;
    bool blocJoursGauche = false, blocJoursDroite = false;
    bool blocAEDGauche = false, blocAEDDroite = false;
    bool blocGraduationHaut = false, blocGraduationBas = false;
    QList<qint64> listeIdentifiantsAED;
    QList<zk::TJours> listeJours;
    // The line under each row: 1.5 between two days, else 1.0.
    QList<double> listeEpaisseurs;

    double renvoieHauteurBlocQuadrillage(double aHauteurParLigne) const { return nombreLignes * aHauteurParLigne; }
    double renvoieLargeurBlocQuadrillage(double aPixelsParMinute) const
    {
        return tempsMax > tempsMin ? (tempsMax - tempsMin) * aPixelsParMinute : 0.0;
    }
};

// The export settings as the layout reads them, out-of-range stored values brought back
// into the dialog's range.
struct TReglagesExportationPlanning
{
    bool paysage = true;
    bool toutSurUnePage = false;
    int hauteurLigne = 24;        // 10..30
    double pixelsParMinute = 4.0; // 1..100
    bool deuxGraduations = true;
    bool deuxColonnesAED = true;
    bool deuxColonnesJour = true;
    bool raboter = true;
    int limiteRabotage = 15; // >= 1
    int minutesGraduation = 15;
    int plageHoraireMin = -1; // -1 or 0..1440
    int plageHoraireMax = -1;
    int taillePolice = 12; // 4..16: the texts of the bars, the AED and the days, as asked

    static TReglagesExportationPlanning depuis(const TParametresApplicationExportationPlanning &aParametres);
};

// The cut along the time axis: the minutes of each column of pages, left to right.
struct TDecoupageLargeur
{
    std::vector<int> minutesParColonne;

    int nombrePages() const { return std::max(1, static_cast<int>(minutesParColonne.size())); }
};

struct TEntreeDecoupageLargeur
{
    int minutesAuTotal = 0;  // T
    double largeurUtile = 0; // U
    double largeurJours = 0; // D, one column
    double largeurAED = 0;   // A, one column
    double pixelsParMinute = 1;
    bool deuxColonnesJour = false;
    bool deuxColonnesAED = false;
    bool raboter = false;
    int limiteRabotage = 15; // L
};

// The cut along the rows: the rows of each band, top to bottom.
struct TDecoupageHauteur
{
    std::vector<int> lignesParBande;
};

class TPlanningHebdomadairePDF
{
public:
    // aAnnee must have an active weekly planning (else its one page says that no AED works).
    // Fails never.
    TPlanningHebdomadairePDF(const TAnneeScolaire &aAnnee, const TParametresApplicationExportationPlanning &aParametres,
                             const QString &aNomEtablissement, TLargeurTexte aLargeurTexte);
    TPlanningHebdomadairePDF(const TPlanningHebdomadairePDF &) = delete;
    TPlanningHebdomadairePDF &operator=(const TPlanningHebdomadairePDF &) = delete;

    // The cut: columns of pages along the time axis, bands along the rows.
    int nombrePagesLargeur() const { return FNombrePagesLargeur; }
    int nombrePagesHauteur() const { return FNombrePagesHauteur; }
    // The pages written: those of the cut but the ones left out with nothing to read.
    int nombrePagesTotal() const { return FNombrePagesTotal; }
    int nombrePagesVidesLaissees() const { return FNombrePagesLargeur * FNombrePagesHauteur - FNombrePagesTotal; }
    const std::vector<TInformationPagePDF> &pages() const { return FPages; }
    const TReglagesExportationPlanning &reglages() const { return FReglages; }
    // The day and AED columns leave no room for the time axis on a page.
    bool colonnesTropLarges() const { return FColonnesTropLarges; }

    int renvoieHoraireMinimum() const { return FHoraireMin; }
    int renvoieHoraireMaximum() const { return FHoraireMax; }
    double largeurBlocJours() const { return FLargeurJours; }
    double largeurBlocAED() const { return FLargeurAED; }
    // The boarding glyphs' side: row height - 4.
    int tailleGlyphInternat() const { return FReglages.hauteurLigne - 4; }
    // The size of the texts of the bars, the AED and the days: the one asked, smaller
    // where the rows are too low for it.
    int taillePoliceTextes() const { return FTaillePolice; }
    const QList<qint64> &listeIdentifiantsAED() const { return FIdentifiants; }
    const QList<zk::TJours> &listeJours() const { return FJours; }

    // The pure pieces of the layout.
    static constexpr double HAUTEUR_BLOC_GRADUATION = 37.0;
    static double marge();
    // The largest number of rows of aHauteurLigne that fit aHauteurUtile beside
    // aNombreBlocsGraduation time scales; -1 when the scales alone do not fit.
    static int renvoieNombreLignesParPage(double aHauteurUtile, int aNombreBlocsGraduation, int aHauteurLigne);
    // The first page holds what fits beside the left-hand columns, the middle pages whole
    // steps, the last one the rest beside the right-hand columns. When full middle pages
    // would leave the last one less than a step, the time is shared out over the pages
    // (partageMinutes), so that no page holds the right-hand columns alone.
    static TDecoupageLargeur decoupeEnLargeur(const TEntreeDecoupageLargeur &e);
    // aTotal minutes shared out over pages of room aPlaces as evenly as they allow, every
    // page but the last in whole steps of aPas minutes when that leaves none empty.
    static std::vector<int> partageMinutes(int aTotal, const std::vector<int> &aPlaces, int aPas);
    // The (first, last) minute of each column of pages of a band.
    static std::vector<std::pair<int, int>> renvoiePlagesColonnes(const TDecoupageLargeur &aDecoupage, int aHoraireMin,
                                                                  int aHoraireMax);
    static TDecoupageHauteur decoupeEnHauteur(int aNombreLignes, double aHauteurUtile, int aHauteurLigne,
                                              bool aDeuxGraduations);
    static QList<double> renvoieEpaisseurs(const QList<zk::TJours> &aJours);
    // The largest size up to aDemandee (brought into 4..16) whose line, ascent and
    // descent, fits inside a bar of a row of aHauteurLigne; never below 4.
    static int taillePoliceQuiTient(int aDemandee, int aHauteurLigne);
    // The baseline that centres a line of the export's font at aTaille in a row starting
    // at aHaut.
    static double ligneDeBaseCentree(int aTaille, double aHaut, double aHauteurLigne);
    // The earliest and latest minute of the axis.
    static std::pair<int, int> renvoieAxe(int aPlusPetiteHeureDebut, int aPlusGrandeHeureFin, bool aInternat,
                                          TAffichageNuits aAffichageNuits, int aPlageMin, int aPlageMax);

    // Writes every page to aNomFichier through a temporary file, as aPlacement says of what
    // stands at its name; fails with a zk::Exception carrying the French message, leaving any
    // older file whole.
    void creerFichierPDF(const QString &aNomFichier, const TTheme &aTheme,
                         zk::TPlacement aPlacement = zk::TPlacement::lienSuivi) const;
    // Page aIndice (from 0) on a painter whose unit is the point.
    void dessinePage(QPainter &aPeintre, int aIndice, const TTheme &aTheme) const;
    // The text written in a bar, under the export's information mode.
    QString renvoieChaineBarrette(const TBarrette &aBarrette) const;
    // What the one page of a planning without a row says (no AED works on the days shown).
    QString texteSansLigne() const;
    // The export's one font family, for measuring and drawing.
    static QString famillePolice() { return QStringLiteral("DejaVu Sans"); }
    // The theme's night glyph as an SVG file; empty when the theme has none.
    static QString cheminGlypheNuit();

    const TAnneeScolaire &annee() const { return FAnnee; }
    const TParametresApplicationExportationPlanning &parametres() const { return FParametres; }

private:
    const TAnneeScolaire &FAnnee;
    const TParametresApplicationExportationPlanning &FParametres;
    TReglagesExportationPlanning FReglages;
    QList<qint64> FIdentifiants;
    QList<zk::TJours> FJours;
    int FHoraireMin = 0;
    int FHoraireMax = 0;
    double FLargeurJours = 0;
    double FLargeurAED = 0;
    int FTaillePolice = 12;
    bool FColonnesTropLarges = false;
    int FNombrePagesLargeur = 1;
    int FNombrePagesHauteur = 1;
    int FNombrePagesTotal = 1;
    std::vector<TInformationPagePDF> FPages;

    void construitLignes();
    void creerDecoupagePages(const QString &aNomEtablissement);
};

// The real text measure: the export's font (DejaVu Sans) at 72 dpi, cached per size.
TLargeurTexte largeurTextePDF();

} // namespace thrx
