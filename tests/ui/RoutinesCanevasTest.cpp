/*
 * Checks the page-measure and canvas-drawing helpers without comparing pixels. The measure tests
 * compare returned numbers directly. The drawing tests paint onto a recording device, then read
 * back its traces by kind, in drawing order, with the pen, brush and geometry each one used. The
 * painter lives in an inner block, so it is destroyed before the traces are read.
 */
#include "zk/src/gui/RoutinesCanevas.h"
#include "zk/src/gui/RoutinesPDF.h"

#include "ui/PeintreEnregistreur.h"

#include <QPainter>

#include <gtest/gtest.h>

using testsupport::TPeintreEnregistreur;
using testsupport::TTraceDessin;

TEST(RoutinesPDF, CentimetresEtPagesA4EnPoints)
{
    EXPECT_NEAR(zk::centimetresEnPoints(2), 56.6929, 1e-4);
    // One inch is 72 points or 2.54 cm, so 21 cm gives 21 * 72 / 2.54 = 595.2756.
    EXPECT_NEAR(zk::centimetresEnPoints(21), 595.2756, 1e-4);
    EXPECT_NEAR(zk::centimetresEnPoints(29.7), 841.8898, 1e-4);
    // Passing true selects landscape: the width is then the 29.7 cm side, and the two orientations
    // must swap exactly.
    EXPECT_DOUBLE_EQ(zk::renvoieLargeurPageA4(true), zk::renvoieHauteurPageA4(false));
    EXPECT_DOUBLE_EQ(zk::renvoieLargeurPageA4(false), zk::renvoieHauteurPageA4(true));
    EXPECT_NEAR(zk::renvoieLargeurPageA4(true), 841.8898, 1e-4);
}

TEST(RoutinesCanevas, OrdonneeDuTexteCentre)
{
    // Half the spare height, plus the text size, less 2: (24 - 14) / 2 + 14 - 2 = 17.
    EXPECT_DOUBLE_EQ(zk::renvoieOrdonneeTexteCentre(14, 0, 24), 17);
    EXPECT_DOUBLE_EQ(zk::renvoieOrdonneeTexteCentre(8, 100, 37), 100 + 14.5 + 8 - 2);
}

TEST(RoutinesCanevas, RectangleEncadreRemplitLaMoitieInterieureDuCadre)
{
    TPeintreEnregistreur dev;
    {
        QPainter p(&dev);
        zk::dessineRectangleEncadre(p, 0x0000FF, 0x000000, 10, 10, 100, 20, 1);
    }
    const auto r = dev.traces(TTraceDessin::rectangle);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].rect, QRectF(10, 10, 100, 20));
    EXPECT_EQ(r[0].brush.style(), Qt::NoBrush);
    EXPECT_DOUBLE_EQ(r[0].pen.widthF(), 1.0);
    // The fill is inset by half the pen's width on each side: 10 + 0.5, and 100 - 1 = 99.
    EXPECT_EQ(r[1].rect, QRectF(10.5, 10.5, 99, 19));
    EXPECT_EQ(r[1].brush.color(), QColor(255, 0, 0)); // red in the low byte
    EXPECT_EQ(r[1].pen.style(), Qt::NoPen);
}

TEST(RoutinesCanevas, PointillesDeuxPleinsCinqVidesSansCapuchon)
{
    TPeintreEnregistreur dev;
    {
        QPainter p(&dev);
        zk::dessineLignePointillee(p, {0, 10}, {50, 10}, 1, 0xC0C0C0);
        zk::dessineLigne(p, {0, 20}, {50, 20}, 0.5, 0xC0C0C0);
    }
    const auto l = dev.traces(TTraceDessin::ligne);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].pen.style(), Qt::CustomDashLine);
    // Qt counts dash lengths in pen widths, so at width 1 these are also plain units.
    EXPECT_EQ(l[0].pen.dashPattern(), (QList<qreal>{2, 5}));
    // A square cap would lengthen each dash by the pen's width: 3 on, 4 off.
    EXPECT_EQ(l[0].pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(l[1].pen.style(), Qt::SolidLine);
    EXPECT_DOUBLE_EQ(l[1].pen.widthF(), 0.5);
}

TEST(RoutinesCanevas, TexteTronqueParLaFinEtCentre)
{
    const QString famille = QStringLiteral("DejaVu Sans");
    const QFont police = zk::policeCanevas(famille, 14);
    const double entier = zk::renvoieLargeurTexte(QStringLiteral("Mercredi"), famille, 14);
    ASSERT_GT(entier, 20);
    EXPECT_EQ(zk::texteTronque(QStringLiteral("Mercredi"), police, entier), QStringLiteral("Mercredi"));
    // One unit short of the full width costs exactly the last letter, and no ellipsis is added.
    const QString court = zk::texteTronque(QStringLiteral("Mercredi"), police, entier - 1);
    EXPECT_EQ(court, QStringLiteral("Mercred"));
    EXPECT_EQ(zk::texteTronque(QStringLiteral("Mercredi"), police, 2), QString());

    TPeintreEnregistreur dev;
    {
        QPainter p(&dev);
        zk::dessineTexteCentreTronque(p, QStringLiteral("Mercredi"), famille, 100, 50, entier + 40, 14, 0);
        zk::dessineTexteCentreTronque(p, QStringLiteral("Mercredi"), famille, 100, 80, 2, 14, 0);
    }
    const auto t = dev.traces(TTraceDessin::texte);
    ASSERT_EQ(t.size(), 1u); // under one character's width, nothing is drawn
    EXPECT_EQ(t[0].chaine, QStringLiteral("Mercredi"));
    // The 40 spare units are split evenly: 100 + 40 / 2 = 120.
    EXPECT_NEAR(t[0].point.x(), 120, 1e-6);
    EXPECT_NEAR(t[0].point.y(), 50, 1e-6);
    EXPECT_EQ(t[0].taillePolice, 14);
}
