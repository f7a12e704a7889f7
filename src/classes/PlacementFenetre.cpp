/*
 * Reads and writes the window's rectangle and maximised flag in an ini section, and computes
 * rectangles that fit a screen. Reading sets no bounds on the numbers, so a position off the
 * desktop comes out as it was saved, and rameneSurBureau is the step that brings it back.
 * centreSurEcran needs no saved placement, only a size and a screen.
 */
#include "src/classes/PlacementFenetre.h"

#include "zk/src/Exception.h"
#include "zk/src/FichierIni.h"
#include "zk/src/classes/TMonitoring.h"

#include <QStringList>

#include <algorithm>

namespace thrx {

namespace {
const QString SECTION = QStringLiteral("position");
const QString CLES[] = {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
                        QStringLiteral("height"), QStringLiteral("max")};
} // namespace

std::optional<TPlacementFenetre> lisPlacementFenetre(const QString &aFichierIni, const QString &aAnterieur)
{
    const zk::TFichierIni ini(aFichierIni);
    // The inner call leaves its second argument empty, so at most one older file is looked at and
    // the recursion ends there.
    if (!aAnterieur.isEmpty() && ini.estAbsent())
        return lisPlacementFenetre(aAnterieur);
    if (!ini.raisonLecture().isEmpty())
        ZK_TRACE(QStringLiteral("Fichier de placement \"%1\" ignoré").arg(aFichierIni), ini.raisonLecture());
    // The same file keeps other memories (a backup the user declined): only a placement
    // saved once counts.
    const QStringList cles = ini.cles(SECTION);
    // One key out of the five is enough to go on; the fields of the others then take their
    // defaults below.
    if (std::ranges::none_of(CLES, [&cles](const QString &aCle) { return cles.contains(aCle); }))
        return std::nullopt;
    const TPlacementFenetre d;
    TPlacementFenetre p;
    const auto entier = [&ini](const char *aCle, int aDefaut) {
        bool ok = false;
        const int v = ini.valeur(SECTION + QLatin1Char('/') + QLatin1String(aCle)).toInt(&ok);
        // A value that does not read as a whole number, such as "12a", gives the default just as a
        // missing key does, since toInt clears ok in both cases.
        return ok ? v : aDefaut;
    };
    p.FLeft = entier("left", d.FLeft);
    p.FTop = entier("top", d.FTop);
    p.FWidth = entier("width", d.FWidth);
    p.FHeight = entier("height", d.FHeight);
    const QVariant max = ini.valeur(SECTION + QStringLiteral("/max"));
    // toBool would turn a missing key into false without a word; testing isValid first keeps the
    // default of the struct in charge, whatever it is.
    p.FMax = max.isValid() ? max.toBool() : d.FMax;
    return p;
}

bool ecrisPlacementFenetre(const QString &aFichierIni, const TPlacementFenetre &aPlacement)
{
    zk::TFichierIni ini(aFichierIni);
    const QString section = SECTION + QLatin1Char('/');
    ini.fixe(section + QStringLiteral("top"), aPlacement.FTop);
    ini.fixe(section + QStringLiteral("left"), aPlacement.FLeft);
    ini.fixe(section + QStringLiteral("width"), aPlacement.FWidth);
    ini.fixe(section + QStringLiteral("height"), aPlacement.FHeight);
    ini.fixe(section + QStringLiteral("max"), aPlacement.FMax);
    try {
        ini.ecris();
        return true;
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Placement de la fenêtre non écrit", e.message());
        return false;
    }
}

QRect rameneSurBureau(const TPlacementFenetre &aPlacement, const QRect &aBureau)
{
    // The size is bounded before the position, because the position's upper limits below subtract
    // the bounded size.
    const int largeur = std::clamp(aPlacement.FWidth, 1, std::max(1, aBureau.width()));
    const int hauteur = std::clamp(aPlacement.FHeight, 1, std::max(1, aBureau.height()));
    // On a desktop that starts at 0 and is 1920 wide, a window 600 wide saved at 2500 has 1920 -
    // 600 = 1320 as its upper limit and comes back to 1320. The sum left() + width() is used
    // because QRect::right() is one less than it.
    const int gauche = std::clamp(aPlacement.FLeft, aBureau.left(), aBureau.left() + aBureau.width() - largeur);
    const int haut = std::clamp(aPlacement.FTop, aBureau.top(), aBureau.top() + aBureau.height() - hauteur);
    return QRect(gauche, haut, largeur, hauteur);
}

QRect centreSurEcran(QSize aFenetre, const QRect &aEcran)
{
    const int largeur = std::min(aFenetre.width(), aEcran.width());
    const int hauteur = std::min(aFenetre.height(), aEcran.height());
    // Half of the room left goes before the window: 600 wide on a screen 1366 wide that starts at
    // 0 gives (1366 - 600) / 2 = 383. A window shrunk to the screen has no room left and starts at
    // its corner.
    return QRect(aEcran.left() + (aEcran.width() - largeur) / 2, aEcran.top() + (aEcran.height() - hauteur) / 2,
                 largeur, hauteur);
}

} // namespace thrx
