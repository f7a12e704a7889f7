/*
 * Renders the library icons and measures the result, then checks the font substitution. One helper
 * reduces a pixmap to three alpha figures, and the icon test compares these with fractions of the
 * pixmap's area, so no reference image is needed. The font test stands apart from the icons and
 * changes Qt's substitution table, which is shared by the whole process.
 */
#include "tests/support/TestSupport.h"
#include "zk/src/gui/Polices.h"
#include "zk/src/gui/TGlyphes.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

struct Mesure
{
    int opaques = 0; // pixels of alpha above 200
    int visibles = 0;
    int alphaMax = 0;
};

Mesure mesure(const QPixmap &pm)
{
    Mesure m;
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            m.alphaMax = std::max(m.alphaMax, a);
            // A comparison adds 0 or 1, so an opaque pixel is counted here as well as below.
            m.visibles += a > 0;
            m.opaques += a > 200;
        }
    return m;
}

TEST(Glyphes, ChaqueGlypheSeDessineEtSeFaneDesactive)
{
    const char *noms[] = {"00_DEBUG",    "01_VALIDER",    "02_ANNULER",      "03_AIDE",        "17_ZOOM_IN",
                          "18_ZOOM_OUT", "19_ZOOM_RESET", "20_ZOOM_LARGEUR", "21_ZOOM_HAUTEUR"};
    // The bound comes from the library, so noms needs an entry for each index, in the same order.
    for (int i = 0; i < zk::NOMBRE_GLYPHES_LIBRAIRIE; ++i)
        testsupport::essaieLigne(noms[i], [&] {
            EXPECT_EQ(zk::nomGlypheLibrairie(i), QString::fromLatin1(noms[i]));
            const QIcon icone = zk::glypheLibrairie(i);
            ASSERT_FALSE(icone.isNull());
            const Mesure normal = mesure(icone.pixmap(QSize(32, 32)));
            // More than 102 of the 1024 pixels must be opaque, and at least one must stay fully
            // transparent.
            EXPECT_GT(normal.opaques, 32 * 32 / 10);
            EXPECT_LT(normal.visibles, 32 * 32);
            const Mesure desactive = mesure(icone.pixmap(QSize(32, 32), QIcon::Disabled));
            EXPECT_GT(desactive.visibles, 32 * 32 / 10);
            EXPECT_LE(desactive.alphaMax, zk::OPACITE_GLYPHE_DESACTIVE + 1);
            // Drawn from the SVG at any size, not scaled from a small bitmap.
            EXPECT_GT(mesure(icone.pixmap(QSize(64, 64))).opaques, 3 * normal.opaques);
        });
}

TEST(Glyphes, IndexHorsDesNeufGlyphes)
{
    // The first index outside the range on either side.
    for (int i : {-1, zk::NOMBRE_GLYPHES_LIBRAIRIE}) {
        EXPECT_TRUE(zk::glypheLibrairie(i).isNull());
        EXPECT_TRUE(zk::nomGlypheLibrairie(i).isEmpty());
    }
    EXPECT_EQ(zk::glypheLibrairie(zk::glZoomHauteur).isNull(), false);
}

TEST(Polices, SegoeUIDevientUnePoliceDeDebian)
{
    zk::installeSubstitutionsPolices();
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Segoe UI")).value(0).toLower(), QStringLiteral("dejavu sans"));
    // QFontInfo reports the font really matched; QFont::family() would just repeat the requested
    // name.
    const QString famille = QFontInfo(QFont(QStringLiteral("Segoe UI"), 14)).family();
    EXPECT_TRUE(famille == QStringLiteral("DejaVu Sans") || famille == QStringLiteral("Liberation Sans"))
        << qPrintable(famille);
}

} // namespace
