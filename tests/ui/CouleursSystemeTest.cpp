// System colours are painted with the palette role that plays their part; plain
// colours and system colours without a role keep their value.
#include "zk/src/gui/Couleurs.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace zk;

TEST(CouleursSysteme, RoleDePaletteOuValeurUsuelle)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    palette.setColor(QPalette::ButtonText, QColor(7, 8, 9));

    const auto systeme = [](unsigned aNumero) { return static_cast<TColor>(0xFF000000u | aNumero); };
    EXPECT_EQ(versQColor(systeme(5), palette), QColor(1, 2, 3));  // window
    EXPECT_EQ(versQColor(systeme(13), palette), QColor(4, 5, 6)); // highlight
    EXPECT_EQ(versQColor(systeme(18), palette), QColor(7, 8, 9)); // button text
    // The desktop background has no role: its usual value, black (the PDF thick lines).
    EXPECT_FALSE(rolePaletteCouleurSysteme(systeme(1)).has_value());
    EXPECT_EQ(versQColor(systeme(1), palette), QColor(0, 0, 0));
    // Plain colours: red in the low byte.
    EXPECT_EQ(versQColor(0x0000FF, palette), QColor(255, 0, 0));
    EXPECT_FALSE(rolePaletteCouleurSysteme(0x0000FF).has_value());
    // Out of the table: the toolkit's fallback, not a crash.
    EXPECT_FALSE(rolePaletteCouleurSysteme(systeme(200)).has_value());
    // The one-argument form uses the application's palette.
    EXPECT_EQ(versQColor(systeme(5)), QGuiApplication::palette().color(QPalette::Base));
}
