// The workbook model, its cell-style routines and its .xlsx file, read back by an
// independent reader (openpyxl).
#include "tests/support/ClasseurExemple.h"
#include "tests/support/LecteurXlsx.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TClasseur.h"
#include "zk/src/classes/TClasseurXlsx.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace zk;
using testsupport::litAvecOpenpyxl;

namespace {

// Hidden files are listed too, so a temporary file with a leading dot cannot go unnoticed after a
// save. Folders are left out.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// A wanted name goes through nomFeuilleValide with the names already taken, and comes out changed
// just as far as needed to be accepted.
TEST(Classeur, NomsDeFeuillesAcceptesParLesTableurs)
{
    // The names already taken in the workbook.
    const QStringList autres{QStringLiteral("Bilan"), QStringLiteral("Liste des AED")};
    const struct
    {
        QString nom;
        QString attendu;
    } cas[] = {
        {QStringLiteral("Nombre d'AED chaque nuit"), QStringLiteral("Nombre d'AED chaque nuit")},
        {QStringLiteral("a[b]c:d*e?f/g\\h"), QStringLiteral("a_b_c_d_e_f_g_h")},
        {QStringLiteral("Liste des AED par nombre de nuits"), QStringLiteral("Liste des AED par nombre de nui")},
        {QStringLiteral("BILAN"), QStringLiteral("BILAN (2)")},
        {QStringLiteral("liste des aed"), QStringLiteral("liste des aed (2)")},
        {QStringLiteral("'Cité'"), QStringLiteral("Cité")},
        {QStringLiteral("  "), QStringLiteral("Feuille")},
    };
    // Forbidden characters each become "_". A name of 33 characters is cut to 31. Names are
    // compared without regard to case, yet keep the case asked for. Apostrophes go at the ends but
    // stay inside, and a blank name becomes "Feuille".
    for (const auto &c : cas)
        EXPECT_EQ(TClasseur::nomFeuilleValide(c.nom, autres), c.attendu) << c.nom.toStdString();
    // A long name that collides keeps its suffix within 31 characters.
    const QString long31 = QString(31, QLatin1Char('x'));
    // The collision is seen despite the capitals. The suffix takes 4 characters, so 27 of the
    // original remain.
    const QString n = TClasseur::nomFeuilleValide(long31.toUpper(), {long31});
    EXPECT_EQ(n.size(), 31);
    EXPECT_TRUE(n.endsWith(QStringLiteral(" (2)")));

    // Two sheets from the start, numbered from 1 and not from 0.
    TClasseur c(2);
    c.nommeFeuille(1, QStringLiteral("Fiche"));
    c.nommeFeuille(2, QStringLiteral("fiche"));
    EXPECT_EQ(c.feuille(2).nom(), QStringLiteral("fiche (2)"));
    c.nommeFeuille(1, QStringLiteral("Fiche")); // its own name is not a collision
    EXPECT_EQ(c.feuille(1).nom(), QStringLiteral("Fiche"));
    // One past the last sheet is refused by an exception.
    EXPECT_THROW(c.feuille(3), EAssertionFailed);
    // Rows count from 1, so row 0 is refused and nothing is written there.
    EXPECT_THROW(c.feuille(1).ecrit(0, 1, QStringLiteral("x")), Exception);
}

// The cell is made bold first, then given to a styling routine. The bold must survive, which it
// would not if the routine replaced the whole format.
TEST(Classeur, LesRoutinesNeChangentQueLeurAttribut)
{
    TClasseur c(2);
    TFormatCellule gras;
    gras.gras = true;
    c.feuille(2).fixeFormat(3, 4, gras);
    // Row 3, column 4, of sheet 2: one call writes the text, draws the border in the given colour,
    // centres it and turns on wrapping.
    ecritCelluleEncadreeCentree(c, 3, 4, QStringLiteral("texte"), 2, testsupport::BLEU);
    const TFormatCellule f = c.feuille(2).formatVisible(3, 4);
    EXPECT_TRUE(f.gras);
    EXPECT_TRUE(f.encadree);
    EXPECT_EQ(f.couleurBordure, testsupport::BLEU);
    EXPECT_EQ(f.alignementHorizontal, TAlignementHorizontal::tahCentre);
    EXPECT_TRUE(f.retourALaLigne);
    EXPECT_EQ(c.feuille(2).texte(3, 4), QStringLiteral("texte"));
    // After the write, sheet 2 is the active one; the same position on sheet 1 must have stayed
    // without a cell.
    EXPECT_EQ(c.feuilleActive(), 2);
    EXPECT_FALSE(c.feuille(1).cellule(3, 4));

    // The two grey shades of the theme's white differ.
    griseCellule(c, 1, 1, true, 1);
    // The boolean chooses the shade: true gives the lighter grey, false the darker one.
    griseCellule(c, 1, 2, false, 1);
    // White darkened by 5 % is 255 * 0.95 = 242, and by 15 % it is 255 * 0.85 = 217, both rounded.
    EXPECT_EQ(c.feuille(1).formatVisible(1, 1).couleurFond, TConvertisseurCouleur::RGBToTColor(242, 242, 242));
    EXPECT_EQ(c.feuille(1).formatVisible(1, 2).couleurFond, TConvertisseurCouleur::RGBToTColor(217, 217, 217));
    // A tint keeps the hue.
    EXPECT_EQ(teinteCouleur(TConvertisseurCouleur::RGBToTColor(0, 112, 192), -0.5),
              TConvertisseurCouleur::RGBToTColor(0, 56, 96));

    // Sets two colours at once, the red fill and the font.
    colorieCelluleRouge(c, 2, 1, 1);
    EXPECT_EQ(c.feuille(1).formatVisible(2, 1).couleurFond, TConvertisseurCouleur::RGBToTColor(255, 0, 0));
    EXPECT_EQ(c.feuille(1).formatVisible(2, 1).couleurPolice, COULEUR_THEME_FOND_1);
}

// The three parts are joined behind the codes &L, &C and &R. An "&" in the user's text must be
// doubled, or a spreadsheet would read it as the start of a code.
TEST(Classeur, EnteteEtPiedDePage)
{
    const QString ellipse(QChar(0x2026));
    // The three codes are written even when their parts are empty.
    EXPECT_EQ(TClasseurXlsx::texteEnteteOuPied({}), QStringLiteral("&L&C&R"));
    // "&P" typed by the user must print as it stands, not as a page number.
    EXPECT_EQ(TClasseurXlsx::texteEnteteOuPied({QStringLiteral("Pierre & Marie"), QStringLiteral("&P"), QString()}),
              QStringLiteral("&LPierre && Marie&C&&P&R"));
    // "&G" would be an image code even doubled: a word joiner keeps it a text.
    EXPECT_EQ(TClasseurXlsx::texteEnteteOuPied({QStringLiteral("R&G"), QString(), QString()}),
              QStringLiteral("&LR&&") + QChar(0x2060) + QStringLiteral("G&C&R"));
    // Too long: the longest part is cut with an ellipsis until the whole fits.
    const QString x300(300, QLatin1Char('x'));
    // The middle part is by far the longest, so it alone is shortened; the two short ones must
    // come out whole.
    const QString t = TClasseurXlsx::texteEnteteOuPied({QStringLiteral("Collège"), x300, QStringLiteral("a&b")});
    // The length counts the codes and the doubled "&" as well as the text, and the cut uses all
    // the room there is.
    EXPECT_EQ(t.size(), TClasseurXlsx::LONGUEUR_MAX_ENTETE);
    EXPECT_TRUE(t.startsWith(QStringLiteral("&LCollège&Cxxx")));
    EXPECT_TRUE(t.endsWith(ellipse + QStringLiteral("&Ra&&b")));
    // A doubled "&" is never split by the cut.
    const QString esperluettes(200, QLatin1Char('&'));
    // 200 characters become 400 once doubled, so the cut has to fall among pairs.
    const QString u = TClasseurXlsx::texteEnteteOuPied({esperluettes, QString(), QString()});
    // At most and not exactly the limit: removing whole pairs can leave one character unused.
    EXPECT_LE(u.size(), TClasseurXlsx::LONGUEUR_MAX_ENTETE);
    // Skips the two characters of "&L" and counts up to the ellipsis. An odd number would mean a
    // lone "&", which would form a code with the character after it.
    EXPECT_EQ(u.mid(2, u.indexOf(ellipse) - 2).size() % 2, 0);

    // The ellipsis counts in the length: three letters and the sign make 4. A text that just fits
    // is left alone.
    EXPECT_EQ(tronqueAvecEllipse(QStringLiteral("abcdef"), 4), QStringLiteral("abc") + ellipse);
    EXPECT_EQ(tronqueAvecEllipse(QStringLiteral("abc"), 3), QStringLiteral("abc"));
}

// The workbook is written by the program and read by another library, so a mistake shared by a
// writer and its own reader cannot hide.
TEST(ClasseurXlsx, DeuxFeuillesReluesParUnLecteurIndependant)
{
    testsupport::DossierTemporaire dossier;
    TClasseur c(2);
    testsupport::remplitClasseurExemple(c);
    const QString fichier = dossier.chemin(QStringLiteral("classeur.xlsx"));
    TClasseurXlsx::sauve(c, fichier);
    // The folder holds the finished file and nothing else: no temporary file stays beside it.
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("classeur.xlsx")});

    const QJsonArray feuilles = litAvecOpenpyxl(fichier);
    // Must stop the test if a sheet is missing, since both are indexed next.
    ASSERT_EQ(feuilles.size(), 2);
    const QJsonObject f1 = feuilles[0].toObject();
    const QJsonObject f2 = feuilles[1].toObject();
    EXPECT_EQ(f1["titre"].toString(), QStringLiteral("Fiche de poste"));
    EXPECT_EQ(f2["titre"].toString(), QStringLiteral("Bilan_ _internat_ 2026_2027_"));

    const QJsonObject cells = f1["cells"].toObject();
    // An absent cell gives an empty object, whose values convert to empty strings or false. The
    // checks of a text would then fail, without a crash.
    const auto cell = [&cells](const char *nom) { return cells[QString::fromLatin1(nom)].toObject(); };
    EXPECT_EQ(cell("A1")["v"].toString(), QStringLiteral("Lundi"));
    EXPECT_EQ(cell("A1")["fill"].toString(), QStringLiteral("solid"));
    // F2 is 242 and D9, on the next cell, is 217: the two greys of griseCellule, here in
    // hexadecimal.
    EXPECT_EQ(cell("A1")["fg"].toString(), QStringLiteral("F2F2F2"));
    EXPECT_EQ(cell("A1")["bord"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("A1")["font"].toString(), QStringLiteral("Arial"));
    EXPECT_EQ(cell("B1")["fg"].toString(), QStringLiteral("D9D9D9"));
    EXPECT_EQ(cell("B1")["h"].toString(), QStringLiteral("center"));
    EXPECT_TRUE(cell("B1")["wrap"].toBool());
    EXPECT_EQ(cell("A2")["v"].toString(), QStringLiteral("Temps encore à attribuer"));
    EXPECT_EQ(cell("A2")["fg"].toString(), QStringLiteral("00B050"));
    EXPECT_EQ(cell("A2")["fc"].toString(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(cell("A2")["bc"].toString(), QStringLiteral("0070C0"));
    EXPECT_EQ(cell("B2")["fg"].toString(), QStringLiteral("FF0000"));
    EXPECT_EQ(cell("A3")["fg"].toString(), QStringLiteral("FFA500"));
    EXPECT_EQ(cell("A3")["fc"].toString(), QStringLiteral("0070C0"));
    // The space at the start must survive; XML readers may drop it unless the file marks it as
    // significant.
    EXPECT_EQ(cell("A3")["v"].toString(), QStringLiteral(" Dupont Jeanne"));
    EXPECT_TRUE(cell("B3")["b"].toBool());
    EXPECT_TRUE(cell("B3")["i"].toBool());
    EXPECT_EQ(cell("B3")["sz"].toDouble(), 14.0);
    EXPECT_EQ(cell("B3")["bordB"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("A4")["h"].toString(), QStringLiteral("right"));
    EXPECT_EQ(cell("A4")["va"].toString(), QStringLiteral("top"));
    EXPECT_EQ(cell("B4")["va"].toString(), QStringLiteral("center"));
    EXPECT_TRUE(cell("B4")["wrap"].toBool());
    EXPECT_FALSE(cell("A4")["wrap"].toBool());
    // A cell without a fill must read as an explicit null. A missing key would fail here, because
    // Qt tells undefined from null.
    EXPECT_TRUE(cell("A4")["fill"].isNull());

    // Column widths are compared with a tolerance, the row height below exactly.
    EXPECT_NEAR(f1["cols"].toObject()["A"].toDouble(), 24.0, 0.72);
    EXPECT_NEAR(f1["cols"].toObject()["B"].toDouble(), 18.0, 0.72);
    EXPECT_EQ(f1["rows"].toObject()["4"].toDouble(), 48.0);
    EXPECT_EQ(f1["orientation"].toString(), QStringLiteral("landscape"));
    EXPECT_EQ(f2["orientation"].toString(), QStringLiteral("portrait"));
    EXPECT_EQ(f1["papier"].toInt(), 9);
    EXPECT_TRUE(f1["ajuste"].toBool());
    EXPECT_EQ(f1["fitW"].toInt(1), 1); // 1 is the default, which files may leave out
    EXPECT_EQ(f1["fitH"].toInt(1), 1);
    EXPECT_FALSE(f2["ajuste"].toBool());
    EXPECT_TRUE(f1["ch"].toBool());
    EXPECT_TRUE(f1["cv"].toBool());
    EXPECT_FALSE(f2["ch"].toBool());
    const QJsonArray m1 = f1["marges"].toArray();
    // The file keeps margins in inches. Dividing centimetres by 2.54 gives the expected values, so
    // 2 cm is about 0.787.
    const double attendues1[] = {2 / 2.54, 2 / 2.54, 2 / 2.54, 2 / 2.54, 1 / 2.54, 1 / 2.54};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m1[i].toDouble(), attendues1[i], 1e-3) << i;
    EXPECT_NEAR(f2["marges"].toArray()[0].toDouble(), 1.5 / 2.54, 1e-3);
    EXPECT_NEAR(f2["marges"].toArray()[2].toDouble(), 2.5 / 2.54, 1e-3);
    EXPECT_EQ(f1["entete"].toString(), QStringLiteral("&LCollège Pierre && Marie Curie&CFiche de poste&R2026-2027"));
    EXPECT_EQ(f1["pied"].toString(), QStringLiteral("&LHoraxis&C&R1/2"));
    EXPECT_EQ(f2["entete"].toString(), QStringLiteral("&L&CBilan de l'internat&R"));
    EXPECT_EQ(f2["cells"].toObject()["B6"].toObject()["v"].toString(), QStringLiteral(" 5 AED"));
}

// A text beyond the cell limit is shortened and the file still opens; the save does not fail.
TEST(ClasseurXlsx, TexteTropLongCoupeAvecEllipse)
{
    testsupport::DossierTemporaire dossier;
    TClasseur c;
    c.feuille(1).ecrit(1, 1, QString(40000, QLatin1Char('a')));
    const QString fichier = dossier.chemin(QStringLiteral("long.xlsx"));
    TClasseurXlsx::sauve(c, fichier);
    const QJsonArray feuilles = litAvecOpenpyxl(fichier);
    ASSERT_EQ(feuilles.size(), 1);
    const QString lu = feuilles[0].toObject()["cells"].toObject()["A1"].toObject()["v"].toString();
    // The ellipsis is part of the allowed length and not added to it.
    EXPECT_EQ(lu.size(), TClasseurXlsx::LONGUEUR_MAX_CELLULE);
    EXPECT_TRUE(lu.endsWith(QChar(0x2026)));
}

// A save that fails must throw, and must leave no half-written file behind.
TEST(ClasseurXlsx, EchecDEcritureSansFichierPartiel)
{
    testsupport::DossierTemporaire dossier;
    TClasseur c;
    c.feuille(1).ecrit(1, 1, QStringLiteral("x"));
    // A folder in the way of the file: the rename fails once everything was written.
    const QString cible = dossier.chemin(QStringLiteral("bloque.xlsx"));
    // The target's name is taken by a folder that is itself not empty, so it cannot simply be
    // replaced by the file.
    ASSERT_TRUE(QDir().mkpath(cible + QStringLiteral("/dedans")));
    try {
        TClasseurXlsx::sauve(c, cible);
        // FAIL() records a failure and returns; it throws nothing, so the handler below cannot
        // swallow it.
        FAIL() << "pas d'exception";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << e.what();
    }
    // Folders are not listed, so the blocking one does not count: an empty list means that the
    // temporary file was removed.
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList());
    // A missing folder.
    EXPECT_THROW(TClasseurXlsx::sauve(c, dossier.chemin(QStringLiteral("absent/x.xlsx"))), Exception);
    // Neither does the attempt in a missing folder leave a file in its parent.
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList());
}

// A name the program chooses is checked when it is compiled and reaches the sheet whole.
TEST(Classeur, NomsChoisisParLeProgrammeJamaisCoupes)
{
    // constexpr makes the compiler build each name, so one refused by the type's check would stop
    // the build. The last has exactly 31 characters, the longest length that is not cut.
    constexpr TNomFeuilleProgramme noms[] = {
        u"AED par nombre de nuits", u"Tableaux de synthèse", u"Nombre d'AED chaque nuit",
        u"Nombre de nuits par AED", u"1234567890123456789012345678901",
    };
    // Starts without a sheet, so no default name can collide with those added.
    TClasseur c(0);
    for (const TNomFeuilleProgramme &n : noms) {
        EXPECT_EQ(TClasseur::nomFeuilleValide(n.texte(), {}), n.texte()) << n.texte().toStdString();
        // The sheets pile up in the same workbook, so this also shows that the names do not
        // collide with one another, which would add a suffix.
        EXPECT_EQ(c.ajouteFeuille(n.texte()).nom(), n.texte());
    }
}
