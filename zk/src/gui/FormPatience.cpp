/*
 * Draws a turning ring of twelve bars in a small window of its own. A timer advances FEtape and
 * asks for a repaint, and paintEvent derives every bar's shade from that step alone. The window
 * only forwards start and stop to its indicator, which does not move until start is called and
 * needs a running event loop to turn.
 */
#include "zk/src/gui/FormPatience.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace zk {

TIndicateurActivite::TIndicateurActivite(QWidget *aParent) : QWidget(aParent), FMinuterie(new QTimer(this))
{
    setFixedSize(TAILLE, TAILLE);
    // Twelve steps of 80 ms make one turn in just under a second.
    FMinuterie->setInterval(80);
    connect(FMinuterie, &QTimer::timeout, this, [this] {
        FEtape = (FEtape + 1) % NOMBRE_SECTEURS;
        update();
    });
}

void TIndicateurActivite::start()
{
    FMinuterie->start();
}

void TIndicateurActivite::stop()
{
    FMinuterie->stop();
}

bool TIndicateurActivite::enCours() const
{
    return FMinuterie->isActive();
}

void TIndicateurActivite::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const double rayon = TAILLE / 2.0 - 4;
    for (int i = 0; i < NOMBRE_SECTEURS; ++i) {
        // The sector of the current step is the darkest; the others fade behind it.
        const int age = (FEtape - i + NOMBRE_SECTEURS) % NOMBRE_SECTEURS;
        QColor c(0x29, 0x80, 0xB9);
        // At step 2, bar 2 has age 0 and is opaque (255), while bar 3 has age (2 - 3 + 12) % 12 =
        // 11 and an alpha of 72. Adding the number of bars keeps the remainder from going
        // negative.
        c.setAlpha(255 - age * 200 / NOMBRE_SECTEURS);
        // Each bar turns from the same origin; without save and restore the rotations would add
        // up.
        p.save();
        p.rotate(i * 360.0 / NOMBRE_SECTEURS);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-5, -rayon, 10, rayon * 0.42), 4, 4);
        p.restore();
    }
}

TFormPatience::TFormPatience(QWidget *aOwner)
    : QWidget(aOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FAttente(new TIndicateurActivite(this))
{
    // Only the indicator shows: the window is white and that white is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    FAttente->move(0, 0);
    setFixedSize(FAttente->size());
    if (aOwner) {
        // The centre is computed once, at construction: the window does not follow an owner moved
        // later.
        const QRect r = aOwner->frameGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFormPatience::start()
{
    FAttente->start();
}

void TFormPatience::stop()
{
    FAttente->stop();
}

} // namespace zk
