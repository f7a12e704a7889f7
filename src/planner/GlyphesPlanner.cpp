/*
 * Supplies the planner's small icons by index, building each on its first request and keeping it
 * for the rest of the run. A request missing from the cache goes to a switch that picks either a
 * named theme icon or a drawn disc with one or two characters; the disc also stands in when the
 * theme lacks the name. The cache is shared without a lock and the discs are pixmaps, so ask for
 * icons from the GUI thread, once the application object exists.
 */
#include "src/planner/GlyphesPlanner.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace thrx {

namespace {

// Drawn at this size; the icon scales it down.
constexpr int TAILLE_DESSIN = 48;

QIcon pastille(const QString &aTexte, const QColor &aFond)
{
    QPixmap image(TAILLE_DESSIN, TAILLE_DESSIN);
    // A new QPixmap has undefined content; clearing it to transparent keeps the corners around the
    // disc see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(aFond.darker(140), 2));
    p.setBrush(aFond);
    // The inset of 3 leaves room for the outline: the circle runs from 3 to 45 and half of the
    // 2-wide pen is added outside, so it spans 2 to 46 of the 48 and is not cut.
    p.drawEllipse(QRectF(3, 3, TAILLE_DESSIN - 6, TAILLE_DESSIN - 6));
    QFont police = p.font();
    police.setBold(true);
    // Two characters such as "L!" need the smaller size to stay inside the disc; a single one gets
    // 28.
    police.setPixelSize(aTexte.size() > 1 ? 20 : 28);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, TAILLE_DESSIN, TAILLE_DESSIN), Qt::AlignCenter, aTexte);
    return QIcon(image);
}

QIcon duTheme(const char *aNom, const QString &aTexteSecours, const QColor &aFondSecours)
{
    // The program's icons come from Breeze whatever the desktop's theme is.
    static const bool theme = [] {
        // Without a desktop (offscreen, a bare session) Qt may not know where themes live.
        QStringList chemins = QIcon::themeSearchPaths();
        // Each data folder gives a candidate ending in /icons. The new ones go after the known
        // paths, which keep their priority, and a path already listed is not added twice.
        for (const QString &donnees : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            if (const QString icones = donnees + QStringLiteral("/icons"); !chemins.contains(icones))
                chemins << icones;
        QIcon::setThemeSearchPaths(chemins);
        // The theme name belongs to the whole application, so this changes what later fromTheme
        // calls find elsewhere too.
        if (QIcon::themeName() != QLatin1String("breeze"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        // The value itself serves no purpose: initialising the static is what makes the setup run
        // once, before the first theme lookup below.
        return true;
    }();
    Q_UNUSED(theme);
    const QString nom = QString::fromLatin1(aNom);
    // fromTheme gives a null icon for an unknown name, which would show as nothing, hence the test
    // first.
    return QIcon::hasThemeIcon(nom) ? QIcon::fromTheme(nom) : pastille(aTexteSecours, aFondSecours);
}

QIcon cree(int aIndex)
{
    const QColor gris(0x70, 0x70, 0x70);
    const QColor rouge(0xc0, 0x39, 0x2b);
    const QColor bleu(0x29, 0x80, 0xb9);
    const QColor or_(0xd4, 0xa0, 0x17);
    // Seven consecutive indices share this rule and give the numbers 1 to 7: tgpUneNuit + 2 draws
    // "3".
    if (aIndex >= tgpUneNuit && aIndex < tgpUneNuit + 7)
        return pastille(QString::number(aIndex - tgpUneNuit + 1), bleu);
    switch (aIndex) {
    case tgpTaillesAutomatiques:
        return duTheme("zoom-fit-best", QStringLiteral("A"), gris);
    case tgpCadeau:
        return duTheme("emblem-favorite", QStringLiteral("C"), or_);
    case tgpCoefficient:
        return pastille(QStringLiteral("×"), rouge);
    case tgpCadeauEtCoefficient:
        return pastille(QStringLiteral("C×"), or_);
    case tgpEffectif:
        return duTheme("system-users", QStringLiteral("E"), gris);
    case tgpMaladie:
        return duTheme("face-sick", QStringLiteral("M"), rouge);
    // The next four glyphs are reached as offsets from tgpMaladie, so the order of the enum
    // matters: a value inserted among them would shift the pictures.
    case tgpMaladie + 1:
        return duTheme("view-certificate", QStringLiteral("F"), bleu);
    case tgpMaladie + 2:
        return duTheme("document-edit", QStringLiteral("E"), bleu);
    case tgpMaladie + 3:
        return duTheme("resource-calendar-child", QStringLiteral("G"), rouge);
    case tgpMaladie + 4:
        return duTheme("process-stop", QStringLiteral("G"), gris);
    case tgpAutreMotif:
        return duTheme("help-about", QStringLiteral("?"), gris);
    case tgpRattrapable:
        return duTheme("edit-undo", QStringLiteral("R"), bleu);
    case tgpNonRattrapable:
        return duTheme("emblem-unavailable", QStringLiteral("N"), rouge);
    case tgpLit:
        return duTheme("face-sleeping", QStringLiteral("L"), bleu);
    case tgpHorsContrat:
        return duTheme("emblem-important", QStringLiteral("!"), rouge);
    case tgpLitHorsContrat:
        return duTheme("weather-clear-night", QStringLiteral("L!"), rouge);
    case tgpOuvertureExceptionnelle:
        return duTheme("view-calendar-upcoming-events", QStringLiteral("O"), bleu);
    case tgpVerrou:
        return duTheme("object-locked", QStringLiteral("V"), gris);
    default:
        return QIcon();
    }
}

} // namespace

// An unknown index gives a null icon, which is cached like the others. Copies of a QIcon share
// their data, so returning by value costs little.
QIcon glyphePlanner(int aIndex)
{
    static QHash<int, QIcon> cache;
    auto it = cache.find(aIndex);
    if (it == cache.end())
        it = cache.insert(aIndex, cree(aIndex));
    return *it;
}

} // namespace thrx
