/*
 * Draws a number centred on a coloured disc, on a transparent square.
 */
#include "src/interface/PastilleNumerotee.h"

#include <QFont>
#include <QPainter>

namespace thrx {

QPixmap pastilleNumerotee(int aNumero, const QColor &aCouleur)
{
    QPixmap pm(26, 26);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(aCouleur);
    // One pixel is left free all round for the smoothed edge.
    p.drawEllipse(QRectF(1, 1, 24, 24));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    // Lightness runs from 0 to 255: yellow (127) gets white ink.
    p.setPen(aCouleur.lightness() > 150 ? Qt::black : Qt::white);
    p.drawText(QRectF(0, 0, 26, 26), Qt::AlignCenter, QString::number(aNumero));
    return pm;
}

} // namespace thrx
