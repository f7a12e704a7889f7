#include "src/classes/PlacementFenetre.h"

#include "zk/src/ModesCreation.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace thrx {

namespace {
const QString SECTION = QStringLiteral("position");
const QString CLES[] = {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
                        QStringLiteral("height"), QStringLiteral("max")};
} // namespace

std::optional<TPlacementFenetre> lisPlacementFenetre(const QString &aFichierIni)
{
    if (!QFileInfo(aFichierIni).isFile())
        return std::nullopt;
    QSettings ini(aFichierIni, QSettings::IniFormat);
    ini.beginGroup(SECTION);
    // The same file keeps other memories (a backup the user declined): only a placement
    // saved once counts.
    const QStringList cles = ini.childKeys();
    if (std::ranges::none_of(CLES, [&cles](const QString &aCle) { return cles.contains(aCle); }))
        return std::nullopt;
    const TPlacementFenetre d;
    TPlacementFenetre p;
    const auto entier = [&ini](const char *aCle, int aDefaut) {
        bool ok = false;
        const int v = ini.value(QLatin1String(aCle)).toInt(&ok);
        return ok ? v : aDefaut;
    };
    p.FLeft = entier("left", d.FLeft);
    p.FTop = entier("top", d.FTop);
    p.FWidth = entier("width", d.FWidth);
    p.FHeight = entier("height", d.FHeight);
    p.FMax = ini.value(QStringLiteral("max"), d.FMax).toBool();
    return p;
}

bool ecrisPlacementFenetre(const QString &aFichierIni, const TPlacementFenetre &aPlacement)
{
    // Made with the mode of a new file of its folder, which the settings' save then keeps.
    (void)zk::creeFichierSiAbsent(aFichierIni);
    QSettings ini(aFichierIni, QSettings::IniFormat);
    ini.beginGroup(SECTION);
    ini.setValue(QStringLiteral("top"), aPlacement.FTop);
    ini.setValue(QStringLiteral("left"), aPlacement.FLeft);
    ini.setValue(QStringLiteral("width"), aPlacement.FWidth);
    ini.setValue(QStringLiteral("height"), aPlacement.FHeight);
    ini.setValue(QStringLiteral("max"), aPlacement.FMax);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QRect rameneSurBureau(const TPlacementFenetre &aPlacement, const QRect &aBureau)
{
    const int largeur = std::clamp(aPlacement.FWidth, 1, std::max(1, aBureau.width()));
    const int hauteur = std::clamp(aPlacement.FHeight, 1, std::max(1, aBureau.height()));
    const int gauche = std::clamp(aPlacement.FLeft, aBureau.left(), aBureau.left() + aBureau.width() - largeur);
    const int haut = std::clamp(aPlacement.FTop, aBureau.top(), aBureau.top() + aBureau.height() - hauteur);
    return QRect(gauche, haut, largeur, hauteur);
}

QRect centreSurEcran(QSize aFenetre, const QRect &aEcran)
{
    const int largeur = std::min(aFenetre.width(), aEcran.width());
    const int hauteur = std::min(aFenetre.height(), aEcran.height());
    return QRect(aEcran.left() + (aEcran.width() - largeur) / 2, aEcran.top() + (aEcran.height() - hauteur) / 2,
                 largeur, hauteur);
}

} // namespace thrx
