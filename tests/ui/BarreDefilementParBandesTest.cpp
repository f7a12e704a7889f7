// A scroll bar painted by bands gives the very pixels of the style painting it at once.
#include "src/widgets/BarreDefilementParBandes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using thrx::widgets::TStyleBarreDefilementParBandes;

namespace {

// One bar to draw: its size, its direction, the part being acted on and the state flags. The name
// only goes into the failure trace, to tell the rows apart.
struct TCasBarre
{
    const char *nom;
    QSize taille;
    Qt::Orientation orientation;
    QStyle::SubControls actifs;
    QStyle::State etat;
};

// The bar drawn over a background of two colours, clipped to its rectangle as a widget is.
QImage peint(const QStyle &aStyle, const TCasBarre &aCas, int aPosition, const QPoint &aDecalage)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), aCas.taille);
    option.orientation = aCas.orientation;
    // The direction is held twice in the option, as orientation and as a state flag, and the two
    // must agree. The rows leave the flag out and it is derived here.
    option.state = aCas.etat | (aCas.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.palette = QApplication::palette();
    option.minimum = 0;
    option.maximum = 1000;
    option.pageStep = 120;
    option.singleStep = 10;
    option.sliderPosition = aPosition;
    option.sliderValue = aPosition;
    option.subControls = QStyle::SC_All;
    // The image is 7 pixels wider and higher than the shifted bar needs, so paint that spills past
    // the right or bottom edge is compared too.
    option.activeSubControls = aCas.actifs;
    QImage image(aCas.taille.width() + aDecalage.x() + 7, aCas.taille.height() + aDecalage.y() + 7,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter peintre(&image);
    // A translucent or unpainted pixel lets the background through, and two colours tell which
    // part of it. A 14 x 709 bar at offset 0 has an image 716 high, green down to row 237 and
    // magenta from row 238.
    peintre.fillRect(QRect(0, 0, image.width(), image.height() / 3), QColor(20, 120, 40));
    peintre.translate(aDecalage);
    // Set after the translation, so the rectangle is in the bar's own coordinates and the clip
    // moves with the offset.
    peintre.setClipRect(option.rect);
    aStyle.drawComplexControl(QStyle::CC_ScrollBar, &option, &peintre);
    return image;
}

TEST(BarreDefilementParBandes, MemesPixelsQueLeStyleEnUneFois)
{
    const QString nomStyle = QApplication::style()->name();
    std::unique_ptr<QStyle> direct(QStyleFactory::create(nomStyle));
    ASSERT_NE(direct, nullptr);
    // Built on a second instance of the same style, so the two drawings share no style object.
    TStyleBarreDefilementParBandes parBandes(QStyleFactory::create(nomStyle));
    constexpr int bande = TStyleBarreDefilementParBandes::LIGNES_BANDE;
    const QStyle::State actif = QStyle::State_Enabled | QStyle::State_Active;
    // The last two vertical rows are sized from the band height: one ends exactly on a band's
    // edge, the other leaves a last band of a single line.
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
        {"horizontale", QSize(700, 14), Qt::Horizontal, QStyle::SC_ScrollBarSlider, actif | QStyle::State_MouseOver},
    };
    // The handle at every place, its ends on and off the bands' edges.
    for (const TCasBarre &c : cas)
        for (int position = 0; position <= 1000; position += 37)
            for (const QPoint decalage : {QPoint(0, 0), QPoint(5, 37)}) {
                // Steps of 37 give 28 positions, from 0 to 999, each drawn at two offsets. The
                // comparison itself only reports true or false, so the trace has to name the
                // failing combination.
                SCOPED_TRACE(testing::Message() << c.nom << ", position " << position << ", décalage " << decalage.y());
                EXPECT_TRUE(peint(parBandes, c, position, decalage) == peint(*direct, c, position, decalage));
            }
}

// A scroll area gives its vertical bar to the style; the area and its other bar keep the
// application's.
TEST(BarreDefilementParBandes, BarreVerticaleConfiee)
{
    QTableView table;
    thrx::widgets::peintBarreVerticaleParBandes(table);
    EXPECT_NE(dynamic_cast<TStyleBarreDefilementParBandes *>(table.verticalScrollBar()->style()), nullptr);
    // A widget without a style of its own returns the application's, so equal pointers show that
    // nothing was set on it.
    EXPECT_EQ(table.horizontalScrollBar()->style(), QApplication::style());
    EXPECT_EQ(table.style(), QApplication::style());
}

} // namespace
