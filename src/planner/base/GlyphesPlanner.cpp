/*
 * Turns a glyph number into a QIcon. The night counts and the two coefficient marks are painted
 * here as coloured discs; the other numbers index the planner list of the icon theme.
 * glyphePlanner() keeps what it has built in a static cache, while imageMenu() reads the menus'
 * list directly. Both lists sit in static vectors filled on first use, and a number out of range
 * gives a null icon.
 */
#include "src/planner/base/GlyphesPlanner.h"

#include "src/interface/IconesTheme.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace thrx {

namespace {

// Drawn at this size; the icon scales it down.
constexpr int TAILLE_DESSIN = 48;

// A number or a mark in a disc: the glyphs no theme icon draws.
QIcon pastille(const QString &aTexte, const QColor &aFond)
{
    QPixmap image(TAILLE_DESSIN, TAILLE_DESSIN);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(aFond.darker(140), 2));
    p.setBrush(aFond);
    // The 3 pixel inset leaves a disc of 42, so the 2 pixel outline is not clipped at the edge.
    p.drawEllipse(QRectF(3, 3, TAILLE_DESSIN - 6, TAILLE_DESSIN - 6));
    QFont police = p.font();
    police.setBold(true);
    police.setPixelSize(aTexte.size() > 1 ? 20 : 28);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, TAILLE_DESSIN, TAILLE_DESSIN), Qt::AlignCenter, aTexte);
    return QIcon(image);
}

// The theme's images of a list, made once (main thread).
const std::vector<QIcon> &imagesTheme(TListeImages aListe)
{
    if (QIcon::themeName() != QLatin1String(THEME_ICONES))
        initialiseThemeIcones();
    static std::vector<QIcon> listes[2];
    std::vector<QIcon> &images = listes[aListe == TListeImages::tliPlanner ? 0 : 1];
    if (images.empty())
        images = imagesListe(aListe);
    return images;
}

QIcon cree(int aIndex)
{
    // tgpUneNuit is 28, so 28 draws "1" and 34 draws "7".
    if (aIndex >= tgpUneNuit && aIndex < tgpUneNuit + 7)
        return pastille(QString::number(aIndex - tgpUneNuit + 1), QColor(0x29, 0x80, 0xb9));
    if (aIndex == tgpCoefficient)
        return pastille(QStringLiteral("×"), QColor(0xc0, 0x39, 0x2b));
    if (aIndex == tgpCadeauEtCoefficient)
        return pastille(QStringLiteral("C×"), QColor(0xd4, 0xa0, 0x17));
    const std::vector<QIcon> &theme = imagesTheme(TListeImages::tliPlanner);
    return aIndex >= 0 && std::size_t(aIndex) < theme.size() ? theme[std::size_t(aIndex)] : QIcon();
}

} // namespace

QIcon imageMenu(int aNumero)
{
    const std::vector<QIcon> &images = imagesTheme(TListeImages::tliMenusPlanner);
    return aNumero >= 0 && std::size_t(aNumero) < images.size() ? images[std::size_t(aNumero)] : QIcon();
}

QIcon glyphePlanner(int aIndex)
{
    static QHash<int, QIcon> cache;
    auto it = cache.find(aIndex);
    // Null icons are cached too, so an unknown number is looked up only once.
    if (it == cache.end())
        it = cache.insert(aIndex, cree(aIndex));
    return *it;
}

} // namespace thrx
