#pragma once
// The main window's placement between two runs: the section "position" of its ini file
// (renvoieNomFichierIni: "v_" before the name in viewer mode, a zk::TFichierIni: never read or
// written through a link nor from or over another account's file), and the rules that keep the
// window on the screen it opens on.
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace thrx {

struct TPlacementFenetre
{
    int FLeft = 10;
    int FTop = 10;
    int FWidth = 600;
    int FHeight = 400;
    bool FMax = false;

    bool operator==(const TPlacementFenetre &) const = default;
};

// The placement kept in aFichierIni, each missing key at its default; nothing when the
// file does not exist or its section "position" holds none of the five keys (the window
// was never placed: the file holds only other memories). While aFichierIni does not exist, the
// placement of aAnterieur (the settings she kept before she had a file of her own there).
std::optional<TPlacementFenetre> lisPlacementFenetre(const QString &aFichierIni, const QString &aAnterieur = QString());
// Writes "top", "left", "width", "height" and "max" into the section "position".
// False when the file could not be written (traced, with why).
bool ecrisPlacementFenetre(const QString &aFichierIni, const TPlacementFenetre &aPlacement);

// A saved placement on the desktop aBureau: no larger than it, and moved back onto it on
// every side (a window saved on a monitor that is gone comes back).
QRect rameneSurBureau(const TPlacementFenetre &aPlacement, const QRect &aBureau);
// The first run: a window of size aFenetre, shrunk to the screen when larger, centred on
// the screen aEcran.
QRect centreSurEcran(QSize aFenetre, const QRect &aEcran);

} // namespace thrx
