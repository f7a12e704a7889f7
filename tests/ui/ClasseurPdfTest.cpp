// A workbook painted into PDF and preview images: the file's properties read back by
// poppler's tools, its pages rendered by pdftoppm and compared with the preview.
#include "zk/src/gui/ClasseurPdf.h"
#include "tests/support/Captures.h"
#include "tests/support/ClasseurExemple.h"
#include "tests/support/LecturePdf.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/gui/TRenduClasseur.h"


#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zk;
using testsupport::champ;
using testsupport::lance;

using testsupport::champ;
using testsupport::lance;

namespace {

// Mean difference of grey levels (0..255) of two images of the same size, after both
// were shrunk four times (an antialiased edge one pixel off counts little).
double ecartMoyen(const QImage &a, const QImage &b)
{
    const QSize s(a.width() / 4, a.height() / 4);
    const QImage x =
        a.convertToFormat(QImage::Format_Grayscale8).scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y =
        b.convertToFormat(QImage::Format_Grayscale8).scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double somme = 0;
    for (int j = 0; j < s.height(); ++j)
        for (int i = 0; i < s.width(); ++i)
            somme += std::abs(int(x.pixel(i, j) & 0xFF) - int(y.pixel(i, j) & 0xFF));
    return somme / (s.width() * s.height());
}

} // namespace

TEST(ClasseurPdf, ProprietesPagesEtApercuConformes)
{
    testsupport::DossierTemporaire dossier;
    TClasseur c(2);
    testsupport::remplitClasseurExemple(c);
    const QString fichier = dossier.chemin(QStringLiteral("Fiches de poste.pdf"));
    exportePDF(c, fichier, QStringLiteral("Horaxis"), QStringLiteral("Horaxis 1.0.0 (64 bits)"),
               QStringLiteral("Liste des AED"));
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Fiches de poste.pdf")});

    const QString info = lance(QStringLiteral("pdfinfo"), {fichier});
    EXPECT_EQ(champ(info, QStringLiteral("Author")), QStringLiteral("Horaxis"));
    EXPECT_EQ(champ(info, QStringLiteral("Subject")), QStringLiteral("Liste des AED"));
    EXPECT_EQ(champ(info, QStringLiteral("Producer")), producteurPdf());
    EXPECT_TRUE(champ(info, QStringLiteral("Producer")).startsWith(QStringLiteral("Horaxis ")));
    EXPECT_EQ(champ(info, QStringLiteral("Creator")), QStringLiteral("Horaxis 1.0.0 (64 bits)"));
    EXPECT_EQ(champ(info, QStringLiteral("Title")), QStringLiteral("Fiches de poste"));
    EXPECT_EQ(champ(info, QStringLiteral("Pages")), QStringLiteral("2"));
    // Landscape first sheet, portrait second.
    const QString tailles = lance(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("2"), fichier});
    EXPECT_TRUE(tailles.contains(QRegularExpression(QStringLiteral("Page +1 size: +842 x 595 pts \\(A4\\)"))))
        << tailles.toStdString();
    EXPECT_TRUE(tailles.contains(QRegularExpression(QStringLiteral("Page +2 size: +595 x 842 pts \\(A4\\)"))))
        << tailles.toStdString();

    // The texts, the header's "&" shown once.
    const QString texte = lance(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")});
    for (const char *attendu : {"Collège Pierre & Marie Curie", "Temps encore à attribuer", "Dupont Jeanne",
                                "Bilan de l'internat", "Nuit du 6", "5 AED"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;

    // Language and bookmarks, read with qpdf.
    const testsupport::TLecturePdf lu = testsupport::litPdf(fichier.toLocal8Bit().toStdString());
    EXPECT_EQ(lu.langue, "fr-FR");
    EXPECT_EQ(lu.signetRacine, "Liste des AED");
    EXPECT_EQ(lu.premierEnfant, "Fiche de poste");
    EXPECT_EQ(lu.dernierEnfant, "Bilan_ _internat_ 2026_2027_");

    // Pages as pdftoppm renders them at 96 dpi, beside the preview at zoom 1.
    const QString prefixe = dossierCaptures() + QStringLiteral("/classeur-pdf");
    lance(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), fichier, prefixe});
    const TRenduClasseur rendu(c);
    ASSERT_EQ(rendu.nombrePages(), 2);
    for (int page = 0; page < 2; ++page) {
        const QImage pdfPage(QStringLiteral("%1-%2.png").arg(prefixe).arg(page + 1));
        ASSERT_FALSE(pdfPage.isNull());
        const QImage apercu = rendu.image(page, 1.0);
        apercu.save(QStringLiteral("%1/classeur-apercu-%2.png").arg(dossierCaptures()).arg(page + 1));
        ASSERT_LE(std::abs(pdfPage.width() - apercu.width()), 1);
        ASSERT_LE(std::abs(pdfPage.height() - apercu.height()), 1);
        const QImage p = pdfPage.copy(0, 0, apercu.width(), apercu.height());
        EXPECT_LT(ecartMoyen(p, apercu), 2.0) << "page " << page + 1;
        // And the comparison does see a real difference: the other page.
    }
    const QImage autre = rendu.image(1, 1.0).scaled(rendu.image(0, 1.0).size());
    EXPECT_GT(ecartMoyen(autre, rendu.image(0, 1.0)), 2.0);
}

TEST(ClasseurPdf, DecoupageEnPages)
{
    TClasseur c;
    for (int l = 1; l <= 200; ++l)
        for (int col = 1; col <= 3; ++col)
            c.feuille(1).ecrit(l, col, QStringLiteral("L%1C%2").arg(l).arg(col));
    // 2 cm margins leave 728.5 points: 48 rows of 15 points a page, rows never split.
    TRenduClasseur rendu(c);
    ASSERT_EQ(rendu.nombrePages(), 5);
    EXPECT_EQ(rendu.page(0).derniereLigne, 48);
    EXPECT_EQ(rendu.page(4).premiereLigne, 193);
    EXPECT_EQ(rendu.page(4).derniereLigne, 200);
    // Wide columns go over to more pages, down then over.
    for (int col = 1; col <= 3; ++col)
        c.feuille(1).fixeLargeurColonne(col, 40);
    rendu.mettreAJour();
    ASSERT_EQ(rendu.nombrePages(), 10);
    EXPECT_EQ(rendu.page(4).derniereColonne, 2);
    EXPECT_EQ(rendu.page(5).premiereColonne, 3);
    // Fit to one page shrinks everything onto one.
    c.feuille(1).miseEnPage().ajusterSurUnePage = true;
    rendu.mettreAJour();
    ASSERT_EQ(rendu.nombrePages(), 1);
    EXPECT_LT(rendu.page(0).echelle, 0.3);
    // An empty sheet still prints its header and footer.
    TClasseur vide;
    EXPECT_EQ(TRenduClasseur(vide).nombrePages(), 1);
}

TEST(ClasseurPdf, AjustementDesColonnesAuTexte)
{
    TClasseur c;
    TFeuille &f = c.feuille(1);
    f.ecrit(1, 1, QStringLiteral("court"));
    f.ecrit(2, 1, QStringLiteral("Un texte nettement plus long"));
    f.ecrit(1, 2, QStringLiteral("x"));
    TFormatCellule gros;
    gros.taillePolice = 20;
    f.fixeFormat(1, 3, gros);
    f.ecrit(1, 3, QStringLiteral("Un texte nettement plus long"));
    TRenduClasseur::ajusteLargeursColonnes(f, 1, 4, 1.1);
    const double texte = TRenduClasseur::largeurTexte(QStringLiteral("Un texte nettement plus long"), TFormatCellule());
    EXPECT_GT(TFeuille::largeurEnPoints(f.largeurColonne(1)), texte * 1.1);
    EXPECT_LT(TFeuille::largeurEnPoints(f.largeurColonne(1)), texte * 1.1 + 15);
    EXPECT_LT(f.largeurColonne(2), f.largeurColonne(1));
    EXPECT_NEAR(f.largeurColonne(3) / f.largeurColonne(1), 2.0, 0.15); // twice the font size
    EXPECT_FALSE(f.largeurColonneFixee(4));                            // no text: left alone
}

TEST(ClasseurPdf, EchecDEcritureSansFichierPartiel)
{
    testsupport::DossierTemporaire dossier;
    TClasseur c;
    c.feuille(1).ecrit(1, 1, QStringLiteral("x"));
    const QString cible = dossier.chemin(QStringLiteral("bloque.pdf"));
    ASSERT_TRUE(QDir().mkpath(cible + QStringLiteral("/dedans")));
    try {
        exportePDF(c, cible, QStringLiteral("Horaxis"), QStringLiteral("v"), QString());
        FAIL() << "pas d'exception";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << e.what();
    }
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The previous file stays whole when the new one cannot be written.
    const QString ancien = dossier.chemin(QStringLiteral("ancien.pdf"));
    testsupport::ecrireOctets(ancien, "ancien");
    ASSERT_TRUE(QFile::setPermissions(dossier.racine(), QFile::ReadOwner | QFile::ExeOwner));
    if (QFile f(dossier.chemin(QStringLiteral("essai"))); f.open(QIODevice::WriteOnly)) {
        f.remove(); // the superuser writes anyway: nothing to check here
    } else {
        EXPECT_THROW(exportePDF(c, ancien, QStringLiteral("Horaxis"), QStringLiteral("v"), QString()), Exception);
        EXPECT_EQ(testsupport::lireOctets(ancien), "ancien");
    }
    QFile::setPermissions(dossier.racine(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The cells name Arial: the preview and the PDF paint with its metric twin, whatever the
// system's font matching would give for "Arial"; DejaVu Sans stands in when it is missing.
TEST(ClasseurPdf, PoliceLiberationSansPourArial)
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Serif"));
    TFormatCellule format;
    ASSERT_EQ(format.police, QStringLiteral("Arial"));
    const QFont f = TRenduClasseur::police(format, 96);
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    EXPECT_EQ(f.families(), (QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));

    testsupport::DossierTemporaire dossier;
    TClasseur c(1);
    c.feuille(1).ecrit(1, 1, QStringLiteral("Temps attribué en trop"));
    const QString fichier = dossier.chemin(QStringLiteral("police.pdf"));
    exportePDF(c, fichier, QStringLiteral("Horaxis"), QStringLiteral("Horaxis"), QString());
    const QString polices = lance(QStringLiteral("pdffonts"), {fichier});
    EXPECT_TRUE(polices.contains(QStringLiteral("LiberationSans"))) << polices.toStdString();
    EXPECT_FALSE(polices.contains(QStringLiteral("Serif"))) << polices.toStdString();
}
