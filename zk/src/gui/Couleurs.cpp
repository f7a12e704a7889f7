#include "zk/src/gui/Couleurs.h"

#include "zk/src/classes/TNuancier.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>

namespace zk {

namespace {

using R = QPalette::ColorRole;
// Index = the system colour's number (its low byte).
constexpr std::array<std::optional<R>, 31> ROLES_SYSTEME = {
    R::Button,          // 0 scroll bar
    std::nullopt,       // 1 desktop background: no role, its usual value (black)
    R::Highlight,       // 2 active caption
    std::nullopt,       // 3 inactive caption
    R::Window,          // 4 menu
    R::Base,            // 5 window
    R::Dark,            // 6 window frame
    R::WindowText,      // 7 menu text
    R::Text,            // 8 window text
    R::HighlightedText, // 9 caption text
    std::nullopt,       // 10 active border
    std::nullopt,       // 11 inactive border
    R::Dark,            // 12 application workspace
    R::Highlight,       // 13 highlight
    R::HighlightedText, // 14 highlighted text
    R::Button,          // 15 button face
    R::Dark,            // 16 button shadow
    R::PlaceholderText, // 17 grey text
    R::ButtonText,      // 18 button text
    std::nullopt,       // 19 inactive caption text
    R::Light,           // 20 button highlight
    R::Shadow,          // 21 3D dark shadow
    R::Midlight,        // 22 3D light
    R::ToolTipText,     // 23 tooltip text
    R::ToolTipBase,     // 24 tooltip background
    std::nullopt,       // 25 unused
    R::Link,            // 26 hot-track item
    std::nullopt,       // 27 active caption gradient
    std::nullopt,       // 28 inactive caption gradient
    R::Highlight,       // 29 menu highlight
    R::Window,          // 30 menu bar
};

QColor valeurUsuelle(TColor aCouleur)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(TConvertisseurCouleur::resoutCouleur(aCouleur));
    return QColor(c.r, c.g, c.b);
}

} // namespace

std::optional<QPalette::ColorRole> rolePaletteCouleurSysteme(TColor aCouleur)
{
    if (aCouleur >= 0)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(aCouleur & 0xFF);
    return index < ROLES_SYSTEME.size() ? ROLES_SYSTEME[index] : std::nullopt;
}

QColor versQColor(TColor aCouleur, const QPalette &aPalette)
{
    if (const std::optional<QPalette::ColorRole> role = rolePaletteCouleurSysteme(aCouleur))
        return aPalette.color(*role);
    return valeurUsuelle(aCouleur);
}

QColor versQColor(TColor aCouleur)
{
    if (aCouleur < 0 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        return versQColor(aCouleur, QGuiApplication::palette());
    return valeurUsuelle(aCouleur);
}

TColor versTColor(const QColor &aCouleur)
{
    return static_cast<TColor>(aCouleur.red() | (aCouleur.green() << 8) | (aCouleur.blue() << 16));
}

} // namespace zk
