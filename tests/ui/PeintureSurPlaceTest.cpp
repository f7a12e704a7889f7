// Scroll bars painted by bands or under a clip to their rectangle, and header sections under a
// clip to theirs, give the very pixels of the style painting them at once as a widget's paint
// event does.
#include "src/widgets/PeintureSurPlace.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using thrx::widgets::TStylePeintureSurPlace;

namespace {

struct TCasBarre
{
    const char *nom;
    QSize taille;
    Qt::Orientation orientation;
    QStyle::SubControls actifs;
    QStyle::State etat;
};

// The bar drawn over a background of two colours by a painter with no clip of its own, as in
// a widget's paint event; what a widget shows is the bar's rectangle.
QImage peint(const QStyle &aStyle, const TCasBarre &aCas, int aPosition, const QPoint &aDecalage)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), aCas.taille);
    option.orientation = aCas.orientation;
    option.state = aCas.etat | (aCas.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.palette = QApplication::palette();
    option.minimum = 0;
    option.maximum = 1000;
    option.pageStep = 120;
    option.singleStep = 10;
    option.sliderPosition = aPosition;
    option.sliderValue = aPosition;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = aCas.actifs;
    QImage image(aCas.taille.width() + aDecalage.x() + 7, aCas.taille.height() + aDecalage.y() + 7,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter peintre(&image);
    peintre.fillRect(QRect(0, 0, image.width(), image.height() / 3), QColor(20, 120, 40));
    peintre.translate(aDecalage);
    aStyle.drawComplexControl(QStyle::CC_ScrollBar, &option, &peintre);
    peintre.end();
    return image.copy(QRect(aDecalage, aCas.taille));
}

TEST(PeintureSurPlace, BarresAuxMemesPixelsQueLeStyleEnUneFois)
{
    const QString nomStyle = QApplication::style()->name();
    std::unique_ptr<QStyle> direct(QStyleFactory::create(nomStyle));
    ASSERT_NE(direct, nullptr);
    TStylePeintureSurPlace surPlace(QStyleFactory::create(nomStyle));
    constexpr int bande = TStylePeintureSurPlace::LIGNES_BANDE;
    const QStyle::State actif = QStyle::State_Enabled | QStyle::State_Active;
    const TCasBarre cas[] = {
        {"au repos", QSize(14, 709), Qt::Vertical, QStyle::SC_None, actif},
        {"poignée survolée", QSize(14, 759), Qt::Vertical, QStyle::SC_ScrollBarSlider, actif | QStyle::State_MouseOver},
        {"poignée enfoncée", QSize(14, 500), Qt::Vertical, QStyle::SC_ScrollBarSlider, actif | QStyle::State_Sunken},
        {"flèche du bas enfoncée", QSize(16, 300), Qt::Vertical, QStyle::SC_ScrollBarAddLine,
         actif | QStyle::State_Sunken},
        {"page du haut survolée", QSize(14, 400), Qt::Vertical, QStyle::SC_ScrollBarSubPage,
         actif | QStyle::State_MouseOver},
        {"inactive", QSize(14, 300), Qt::Vertical, QStyle::SC_None, QStyle::State_None},
        {"hauteur multiple d'une bande", QSize(14, 4 * bande), Qt::Vertical, QStyle::SC_None, actif},
        {"une ligne de plus que deux bandes", QSize(14, 2 * bande + 1), Qt::Vertical, QStyle::SC_None, actif},
        {"deux bandes, peinte d'un coup", QSize(14, 2 * bande), Qt::Vertical, QStyle::SC_None, actif},
        {"horizontale au repos", QSize(1258, 14), Qt::Horizontal, QStyle::SC_None, actif},
        {"horizontale, poignée survolée", QSize(700, 14), Qt::Horizontal, QStyle::SC_ScrollBarSlider,
         actif | QStyle::State_MouseOver},
        {"horizontale, poignée enfoncée", QSize(306, 14), Qt::Horizontal, QStyle::SC_ScrollBarSlider,
         actif | QStyle::State_Sunken},
        {"horizontale, flèche de droite enfoncée", QSize(500, 16), Qt::Horizontal, QStyle::SC_ScrollBarAddLine,
         actif | QStyle::State_Sunken},
        {"horizontale inactive", QSize(400, 14), Qt::Horizontal, QStyle::SC_None, QStyle::State_None},
    };
    // The handle at every place, its ends on and off the bands' edges.
    for (const TCasBarre &c : cas)
        for (int position = 0; position <= 1000; position += 37)
            for (const QPoint decalage : {QPoint(0, 0), QPoint(5, 37)}) {
                SCOPED_TRACE(testing::Message() << c.nom << ", position " << position << ", décalage " << decalage.y());
                EXPECT_TRUE(peint(surPlace, c, position, decalage) == peint(*direct, c, position, decalage));
            }
}

// A table given to the style (its bars, its headers) shows what the same table shows in the
// application's style, and keeps that style itself.
TEST(PeintureSurPlace, TableAuxMemesPixels)
{
    QStandardItemModel modele(40, 12);
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne)
        for (int colonne = 0; colonne < modele.columnCount(); ++colonne)
            modele.setItem(ligne, colonne, new QStandardItem(QStringLiteral("%1 × %2").arg(ligne).arg(colonne)));
    for (int colonne = 0; colonne < modele.columnCount(); ++colonne)
        modele.setHeaderData(colonne, Qt::Horizontal, QStringLiteral("Colonne %1").arg(colonne));
    const auto table = [&modele](bool aSurPlace) {
        auto t = std::make_unique<QTableView>();
        t->setModel(&modele);
        // Sections narrower than a band, of one band, just over two, wide; one sorted, one
        // highlighted by the current cell.
        t->horizontalHeader()->setDefaultSectionSize(260);
        t->horizontalHeader()->resizeSection(1, 40);
        t->horizontalHeader()->resizeSection(2, TStylePeintureSurPlace::LIGNES_BANDE);
        t->horizontalHeader()->resizeSection(3, 2 * TStylePeintureSurPlace::LIGNES_BANDE + 1);
        t->setSortingEnabled(true);
        t->sortByColumn(3, Qt::DescendingOrder);
        t->setCurrentIndex(modele.index(2, 4));
        if (aSurPlace)
            thrx::widgets::peintSurPlace(*t);
        t->resize(700, 520);
        t->show();
        return t;
    };
    const auto directe = table(false);
    const auto surPlace = table(true);
    EXPECT_NE(dynamic_cast<TStylePeintureSurPlace *>(surPlace->verticalScrollBar()->style()), nullptr);
    EXPECT_EQ(surPlace->horizontalScrollBar()->style(), surPlace->verticalScrollBar()->style());
    EXPECT_EQ(surPlace->horizontalHeader()->style(), surPlace->verticalScrollBar()->style());
    EXPECT_EQ(surPlace->verticalHeader()->style(), surPlace->verticalScrollBar()->style());
    EXPECT_EQ(surPlace->style(), QApplication::style());
    // Scrolled half way too, the handles away from their ends.
    for (const int valeur : {0, 1})
        testsupport::essaieLigne(testing::Message() << "défilée : " << valeur, [&] {
            for (QTableView *t : {directe.get(), surPlace.get()}) {
                t->horizontalScrollBar()->setValue(valeur * t->horizontalScrollBar()->maximum() / 2);
                t->verticalScrollBar()->setValue(valeur * t->verticalScrollBar()->maximum() / 2);
            }
            ASSERT_TRUE(directe->horizontalScrollBar()->isVisible() && directe->verticalScrollBar()->isVisible());
            EXPECT_TRUE(surPlace->grab().toImage() == directe->grab().toImage());
        });
    // Every width of a section over one band, its bands' seams anywhere: the header alone.
    for (QTableView *t : {directe.get(), surPlace.get()})
        t->horizontalScrollBar()->setValue(0);
    for (int largeur = TStylePeintureSurPlace::LIGNES_BANDE + 1; largeur <= 4 * TStylePeintureSurPlace::LIGNES_BANDE;
         largeur += 7)
        testsupport::essaieLigne(testing::Message() << "largeur : " << largeur, [&] {
            for (QTableView *t : {directe.get(), surPlace.get()})
                t->horizontalHeader()->resizeSection(3, largeur);
            const QHeaderView &entete = *surPlace->horizontalHeader();
            const QRect section(entete.sectionViewportPosition(3), 0, largeur, entete.height());
            ASSERT_TRUE(entete.rect().contains(section));
            EXPECT_TRUE(surPlace->horizontalHeader()->grab(section).toImage() ==
                        directe->horizontalHeader()->grab(section).toImage());
        });
}

} // namespace
