#pragma once
// The program's own small workbook: sheets of text cells with their formats, column widths,
// row heights and page set-up. Reports build one, then save it as .xlsx (TClasseurXlsx) or
// paint it into a PDF or a preview (zk/src/gui/TRenduClasseur). Rows and columns count from 1.
#include "zk/src/Configuration.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zk {

enum class TAlignementHorizontal { tahGeneral, tahGauche, tahCentre, tahDroite };
enum class TAlignementVertical { tavHaut, tavCentre, tavBas };
enum class TOrientationPage { topPortrait, topPaysage };

// Every attribute of a cell's look. Routines change one attribute and keep the others.
struct TFormatCellule
{
    QString police = QStringLiteral("Arial");
    double taillePolice = 10.0; // points
    bool gras = false;
    bool italique = false;
    TColor couleurPolice = 0x000000;
    bool remplie = false; // solid fill in couleurFond
    TColor couleurFond = 0xFFFFFF;
    bool encadree = false; // thin border on the four sides in couleurBordure
    TColor couleurBordure = 0x000000;
    TAlignementHorizontal alignementHorizontal = TAlignementHorizontal::tahGeneral;
    TAlignementVertical alignementVertical = TAlignementVertical::tavBas;
    bool retourALaLigne = false;

    bool operator==(const TFormatCellule &) const = default;
};

struct TCellule
{
    QString texte;
    TFormatCellule format;
};

// The three parts of a page header or footer, as plain texts.
struct TEnteteOuPied
{
    QString gauche;
    QString centre;
    QString droite;

    bool estVide() const { return gauche.isEmpty() && centre.isEmpty() && droite.isEmpty(); }
    bool operator==(const TEnteteOuPied &) const = default;
};

// A4 always. Margins in centimetres.
struct TMiseEnPage
{
    TOrientationPage orientation = TOrientationPage::topPortrait;
    bool ajusterSurUnePage = false;
    bool centrerHorizontalement = false;
    bool centrerVerticalement = false;
    double margeGauche = 2.0;
    double margeHaut = 2.0;
    double margeDroite = 2.0;
    double margeBas = 2.0;
    double margeEntete = 1.0;
    double margePied = 1.0;
    TEnteteOuPied entete;
    TEnteteOuPied pied;
};

class TFeuille
{
public:
    static constexpr int LIGNE_MAX = 1048576;
    static constexpr int COLONNE_MAX = 16384;
    // Width of a column in characters of the default font, as spreadsheets count it.
    static constexpr double LARGEUR_COLONNE_DEFAUT = 8.43;
    static constexpr double HAUTEUR_LIGNE_DEFAUT = 15.0; // points

    explicit TFeuille(QString aNom) : FNom(std::move(aNom)) {}

    const QString &nom() const { return FNom; }

    // Writes the text, keeping the cell's format.
    void ecrit(int aLigne, int aColonne, const QString &aTexte);
    // The cell, or nullptr when nothing was ever written or formatted there.
    const TCellule *cellule(int aLigne, int aColonne) const;
    QString texte(int aLigne, int aColonne) const;
    // The format the cell shows: its own, or the default one.
    TFormatCellule formatVisible(int aLigne, int aColonne) const;
    void fixeFormat(int aLigne, int aColonne, const TFormatCellule &aFormat);
    // Cells in row order, then column order.
    const std::map<std::pair<int, int>, TCellule> &cellules() const { return FCellules; }
    // 0 when the sheet is empty.
    int derniereLigne() const;
    int derniereColonne() const;

    double largeurColonne(int aColonne) const;
    bool largeurColonneFixee(int aColonne) const { return FLargeurs.count(aColonne) != 0; }
    void fixeLargeurColonne(int aColonne, double aLargeur);
    double hauteurLigne(int aLigne) const;
    bool hauteurLigneFixee(int aLigne) const { return FHauteurs.count(aLigne) != 0; }
    void fixeHauteurLigne(int aLigne, double aHauteur);

    TMiseEnPage &miseEnPage() { return FMiseEnPage; }
    const TMiseEnPage &miseEnPage() const { return FMiseEnPage; }

    // A column width (characters) in points, and back, as spreadsheets convert them for
    // their default font (7 pixels a character plus 5 of padding, at 96 dpi).
    static double largeurEnPoints(double aLargeur);
    static double largeurDepuisPoints(double aPoints);

private:
    friend class TClasseur;
    static void verifieCellule(int aLigne, int aColonne);

    QString FNom;
    std::map<std::pair<int, int>, TCellule> FCellules;
    std::map<int, double> FLargeurs;
    std::map<int, double> FHauteurs;
    TMiseEnPage FMiseEnPage;
};

class TClasseur
{
public:
    static constexpr int LONGUEUR_MAX_NOM_FEUILLE = 31;

    // A workbook of aNombreFeuilles sheets named "Feuille1", "Feuille2"...
    explicit TClasseur(int aNombreFeuilles = 1);

    int nombreFeuilles() const { return static_cast<int>(FFeuilles.size()); }
    // Sheet by number, from 1; a number out of range is an assertion failure.
    TFeuille &feuille(int aNumero);
    const TFeuille &feuille(int aNumero) const;
    TFeuille &ajouteFeuille(const QString &aNom = QString());
    // Renames a sheet with a name spreadsheets accept (see nomFeuilleValide).
    void nommeFeuille(int aNumero, const QString &aNom);

    int feuilleActive() const { return FFeuilleActive; }
    void fixeFeuilleActive(int aNumero);
    TFeuille &active() { return feuille(FFeuilleActive); }

    // aNom made a name spreadsheets accept: "[ ] : * ? / \" replaced by "_", no
    // apostrophe at either end, at most 31 characters, not empty, and unique among
    // aAutres regardless of case (" (2)", " (3)"... added inside the 31 characters).
    static QString nomFeuilleValide(const QString &aNom, const QStringList &aAutres);

private:
    QStringList nomsSauf(int aNumero) const;

    std::vector<std::unique_ptr<TFeuille>> FFeuilles;
    int FFeuilleActive = 1;
};

// A sheet name the program chooses itself, checked when it is compiled: at most 31
// characters, none that spreadsheets refuse, no apostrophe at either end. Such a name
// reaches the workbook whole, never cut (a user's text may be; see nomFeuilleValide).
class TNomFeuilleProgramme
{
public:
    // Implicit: a literal is the only way to make one.
    consteval TNomFeuilleProgramme(const char16_t *aNom) : FNom(aNom)
    {
        int n = 0;
        for (; aNom[n] != u'\0'; ++n)
            for (const char16_t *refuse = u"[]:*?/\\"; *refuse != u'\0'; ++refuse)
                if (aNom[n] == *refuse)
                    throw "caractère refusé dans un nom de feuille";
        if (n == 0 || n > TClasseur::LONGUEUR_MAX_NOM_FEUILLE || aNom[0] == u'\'' || aNom[n - 1] == u'\'')
            throw "nom de feuille vide, trop long ou entre apostrophes";
    }
    QString texte() const { return QString::fromUtf16(FNom); }

private:
    const char16_t *FNom;
};

// aTexte cut to at most aMax UTF-16 code units, ending with "…" when it was cut; a
// surrogate pair is never split.
QString tronqueAvecEllipse(const QString &aTexte, int aMax);

} // namespace zk
