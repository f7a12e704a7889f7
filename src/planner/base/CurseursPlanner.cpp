/*
 * Draws the mouse cursors of the cut and stamp tools from SVG text held in the code. Both go
 * through one function that renders the text into a transparent square image, turned about its
 * centre if asked, and each cursor then puts its hot spot where its drawing points.
 */
#include "src/planner/base/CurseursPlanner.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace thrx {

namespace {

// Side in pixels, equal to the size and viewBox written in both SVG texts. The hot spots are
// computed from it, so the three change together.
constexpr int TAILLE = 32;

// The cut line runs across time at the hot spot, scissors beside it.
const char *const SVG_DECOUPE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <line x1="16" y1="1" x2="16" y2="31" stroke="#FFFFFF" stroke-width="4"/>
  <line x1="16" y1="1" x2="16" y2="31" stroke="#D32F2F" stroke-width="2" stroke-dasharray="3 2"/>
  <circle cx="23" cy="9" r="3.5" fill="none" stroke="#202020" stroke-width="2"/>
  <circle cx="23" cy="23" r="3.5" fill="none" stroke="#202020" stroke-width="2"/>
  <path d="M21 11.5 L29 20 M21 20.5 L29 12" stroke="#202020" stroke-width="2" stroke-linecap="round"/>
</svg>)";

const char *const SVG_TAMPON = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <rect x="12" y="2" width="8" height="12" rx="3" fill="#6D4C41" stroke="#FFFFFF" stroke-width="1"/>
  <rect x="6" y="14" width="20" height="6" rx="1.5" fill="#8D6E63" stroke="#FFFFFF" stroke-width="1"/>
  <rect x="4" y="22" width="24" height="4" fill="#1565C0" stroke="#FFFFFF" stroke-width="1"/>
  <line x1="4" y1="30" x2="28" y2="30" stroke="#1565C0" stroke-width="2"/>
</svg>)";

QPixmap rendu(const char *aSvg, int aAngle)
{
    QPixmap image(TAILLE, TAILLE);
    // A new QPixmap has undefined content: without this fill, noise would show around the drawing.
    image.fill(Qt::transparent);
    QSvgRenderer svg{QByteArray(aSvg)};
    QPainter p(&image);
    // Qt applies the last transform first: a point is moved to the origin, turned, then moved
    // back. At 90 degrees the top of the cut line, (16, 1), lands on (31, 16).
    if (aAngle != 0) {
        p.translate(TAILLE / 2.0, TAILLE / 2.0);
        p.rotate(aAngle);
        p.translate(-TAILLE / 2.0, -TAILLE / 2.0);
    }
    svg.render(&p, QRectF(0, 0, TAILLE, TAILLE));
    return image;
}

} // namespace

// The hot spot (16, 16) is the centre of the rotation, so it stays on the cut line in both
// layouts.
QCursor curseurDecoupe(bool aHorizontal)
{
    // Time runs across in the horizontal layout: the cut is a vertical line there.
    return QCursor(rendu(SVG_DECOUPE, aHorizontal ? 0 : 90), TAILLE / 2, TAILLE / 2);
}

QCursor curseurTampon()
{
    // Hot spot (16, 30): the middle of the line drawn under the stamp at y = 30.
    return QCursor(rendu(SVG_TAMPON, 0), TAILLE / 2, TAILLE - 2);
}

} // namespace thrx
