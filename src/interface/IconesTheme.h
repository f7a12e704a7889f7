#pragma once
// The program's images drawn from the freedesktop "breeze" icon theme (Debian package
// breeze-icon-theme): one table maps each image of an image list, by its number and name,
// to the theme name that draws it. Screens ask for a whole list (HTML panels address
// images by number) or for one image by name.
#include <QIcon>
#include <QString>

#include <vector>

namespace thrx {

inline constexpr const char *THEME_ICONES = "breeze";

// The image lists of the program.
enum class TListeImages {
    tliAssistantDemarrage, // the wizard's own images, 48 x 48
    tliHtPanels,           // images of the HTML panels (main window)
    tliFormulaires,        // images of the dialogs' own buttons and pictures
    tliPlanner,            // glyphs on the items and headers of the planner views
    tliCalendrierScolaire, // the context menus of the school calendar
    tliBarreOutils,        // the button bars of the planner tabs and the service summary
    tliConseils,           // the images of the start-up tips
    tliRaccourcisClavier,  // the glyphs of the keyboard-shortcuts window
    tliTableauxDeBord,     // the AED and posts dashboards: bars, menus and cell images
    tliMenusPlanner,       // the context menus of the planner views
};

struct TIconeTheme
{
    TListeImages FListe;
    int FNumero;
    const char *FNomImage; // the program's name, "00_ETAPE_1"
    const char *FNomTheme; // the theme's name, "go-next"
    bool FEstompee;        // drawn faded (a step done)
};

// Opacity of a faded image.
inline constexpr double OPACITE_IMAGE_ESTOMPEE = 0.4;

// Makes "breeze" the icon theme of the application (done once at start).
void initialiseThemeIcones();

// An icon of the desktop theme by its freedesktop name; Breeze when no theme is set.
QIcon iconeDuTheme(const QString &aNom);

// Every entry of the table, lists in order, numbers in order.
const std::vector<TIconeTheme> &tableIconesTheme();
// The theme name of the image of that name (any list); empty when the table has none.
QString nomIconeTheme(const QString &aNomImage);
// The image of that name, faded when the table says so; a null icon when unknown.
QIcon iconeProgramme(const QString &aNomImage);
// The images of a list indexed by their number (a null icon where a number has none).
std::vector<QIcon> imagesListe(TListeImages aListe);

} // namespace thrx
