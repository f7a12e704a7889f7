/*
 * Fills a workbook passed in by the caller with fixed content, so that different outputs can be
 * tested on the same cells. Sheet 1 mixes shading, frames, colours, fonts and alignments on a
 * landscape page; sheet 2 holds a plain table with margins of its own. The cell helpers are given
 * their sheet's number, but the header and footer helper is given none, so the active sheet is set
 * before each call to it.
 */
#pragma once
// A workbook of two sheets that uses every cell style, shared by the .xlsx and PDF tests.
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TClasseur.h"
#include "zk/src/classes/TNuancier.h"

namespace testsupport {

// The low byte is red and the high byte blue: 0xC07000 reads as blue 0xC0 = 192, green 0x70 = 112,
// red 0.
inline constexpr zk::TColor BLEU = 0xC07000;   // RGB 0, 112, 192
inline constexpr zk::TColor ORANGE = 0x00A5FF; // RGB 255, 165, 0

inline void remplitClasseurExemple(zk::TClasseur &c)
{
    using namespace zk;
    // One sheet at most is added, so the workbook must come with at least one for sheet 2 to
    // exist.
    if (c.nombreFeuilles() < 2)
        c.ajouteFeuille();
    c.nommeFeuille(1, QStringLiteral("Fiche de poste"));
    // Excel refuses the colon, brackets, slash and question mark in a sheet name.
    c.nommeFeuille(2, QStringLiteral("Bilan: [internat] 2026/2027?"));

    // Sheet 1: every style.
    c.feuille(1).ecrit(1, 1, QStringLiteral("Lundi"));
    griseCellule(c, 1, 1, true, 1);
    encadreCellule(c, 1, 1, 1, 0x000000);
    ecritCelluleEncadreeCentree(c, 1, 2, QStringLiteral("Mardi"), 1, 0x000000);
    griseCellule(c, 1, 2, false, 1);
    ecritCelluleEncadreeCentree(c, 2, 1, QStringLiteral("Temps encore à attribuer"), 1, BLEU);
    colorieCelluleVerte(c, 2, 1, 1);
    ecritCelluleEncadreeCentree(c, 2, 2, QStringLiteral("+ 2h30"), 1, 0x000000);
    colorieCelluleRouge(c, 2, 2, 1);
    ecritCelluleEncadree(c, 3, 1, QStringLiteral(" Dupont Jeanne"), 1, 0x000000);
    colorieCellule(c, 3, 1, ORANGE, BLEU, 1);
    // Starts from the cell's visible format, so the fields not set here keep their values.
    TFormatCellule gras = c.feuille(1).formatVisible(3, 2);
    gras.gras = true;
    gras.italique = true;
    gras.taillePolice = 14;
    c.feuille(1).fixeFormat(3, 2, gras);
    ecritCelluleEncadreeCentree(c, 3, 2, QStringLiteral("Gras"), 1, 0x000000);
    TFormatCellule droite;
    droite.alignementHorizontal = TAlignementHorizontal::tahDroite;
    droite.alignementVertical = TAlignementVertical::tavHaut;
    c.feuille(1).fixeFormat(4, 1, droite);
    c.feuille(1).ecrit(4, 1, QStringLiteral("à droite"));
    TFormatCellule milieu;
    milieu.alignementVertical = TAlignementVertical::tavCentre;
    milieu.retourALaLigne = true;
    c.feuille(1).fixeFormat(4, 2, milieu);
    c.feuille(1).ecrit(4, 2, QStringLiteral("Un texte assez long pour passer à la ligne"));
    c.feuille(1).fixeLargeurColonne(1, 24);
    c.feuille(1).fixeLargeurColonne(2, 18);
    // A row taller than one line lets column 1's top alignment be told from column 2's centring.
    c.feuille(1).fixeHauteurLigne(4, 48);
    c.fixeFeuilleActive(1);
    TMiseEnPage &p1 = c.feuille(1).miseEnPage();
    p1.orientation = TOrientationPage::topPaysage;
    p1.ajusterSurUnePage = true;
    p1.centrerHorizontalement = true;
    p1.centrerVerticalement = true;
    // The ampersand is special in .xlsx, both in XML and in header codes.
    fixeEnteteEtPiedDePage(c, QStringLiteral("Collège Pierre & Marie Curie"), QStringLiteral("Fiche de poste"),
                           QStringLiteral("2026-2027"), QStringLiteral("Horaxis"), QString(), QStringLiteral("1/2"));

    // Sheet 2: a plain framed table, portrait, not centred.
    for (int l = 2; l <= 6; ++l) {
        // Rows 2 to 6 pair "Nuit du 2" with "1 AED", up to "Nuit du 6" with "5 AED"; row 1 stays
        // unwritten.
        ecritCelluleEncadree(c, l, 1, QStringLiteral(" Nuit du %1").arg(l), 2, 0x000000);
        ecritCelluleEncadree(c, l, 2, QStringLiteral(" %1 AED").arg(l - 1), 2, 0x000000);
    }
    c.fixeFeuilleActive(2);
    TMiseEnPage &p2 = c.feuille(2).miseEnPage();
    p2.margeGauche = 1.5;
    p2.margeHaut = 2.5;
    fixeEnteteEtPiedDePage(c, QString(), QStringLiteral("Bilan de l'internat"), QString(), QString(), QString(),
                           QStringLiteral("2/2"));
}

} // namespace testsupport
