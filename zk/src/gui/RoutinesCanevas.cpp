/*
 * Draws lines, frames and texts on the caller's QPainter, saving its state before any change and
 * restoring it after, so that no pen, brush or font leaks into the next call. Strokes share one
 * pen builder and texts one font builder. The centred text is cut, measured and drawn with the
 * same font, so its widths agree at each step.
 */
#include "zk/src/gui/RoutinesCanevas.h"

#include "zk/src/gui/Couleurs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace zk {

namespace {

QPen plume(double aEpaisseur, TColor aCouleur)
{
    QPen pen(versQColor(aCouleur), aEpaisseur);
    // The dash lengths count from the exact ends: a square cap would lengthen each dash.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

QFont policeCanevas(const QString &aFamille, int aTaille)
{
    QFont police(aFamille);
    // A pixel size counts in painter units, whatever the device's resolution; Qt refuses 0 or
    // less, hence the floor of 1.
    police.setPixelSize(aTaille > 0 ? aTaille : 1);
    // Unhinted metrics: the same widths on the screen, in the tests and in the PDF.
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setKerning(true);
    return police;
}

void dessineLigne(QPainter &aPeintre, QPointF aDebut, QPointF aFin, double aEpaisseur, TColor aCouleur)
{
    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing);
    aPeintre.setPen(plume(aEpaisseur, aCouleur));
    aPeintre.drawLine(aDebut, aFin);
    aPeintre.restore();
}

void dessineLignePointillee(QPainter &aPeintre, QPointF aDebut, QPointF aFin, double aEpaisseur, TColor aCouleur)
{
    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing);
    QPen pen = plume(aEpaisseur, aCouleur);
    // Qt counts the pattern in pen widths.
    const double w = aEpaisseur > 0 ? aEpaisseur : 1.0;
    pen.setStyle(Qt::CustomDashLine);
    // A stroke of 0.5 gives the pattern 4, 10, which Qt scales back to 2 and 5 units; a width of 0
    // counts as 1, which avoids dividing by zero.
    pen.setDashPattern({2.0 / w, 5.0 / w});
    aPeintre.setPen(pen);
    aPeintre.drawLine(aDebut, aFin);
    aPeintre.restore();
}

void dessineRectangle(QPainter &aPeintre, TColor aCouleur, double x, double y, double w, double h, double aEpaisseur)
{
    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing);
    aPeintre.setPen(plume(aEpaisseur, aCouleur));
    aPeintre.setBrush(Qt::NoBrush);
    aPeintre.drawRect(QRectF(x, y, w, h));
    aPeintre.restore();
}

void dessineRectangleEncadre(QPainter &aPeintre, TColor aCouleurFond, TColor aCouleurCadre, double x, double y,
                             double w, double h, double aEpaisseur)
{
    dessineRectangle(aPeintre, aCouleurCadre, x, y, w, h, aEpaisseur);
    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing);
    aPeintre.setPen(Qt::NoPen);
    aPeintre.setBrush(versQColor(aCouleurFond));
    // With x = 10, w = 100 and a stroke of 2, the frame's left side covers 9 to 11 and the fill
    // runs from 11 to 109, between the stroke's inner edges.
    aPeintre.drawRect(QRectF(x + aEpaisseur / 2, y + aEpaisseur / 2, w - aEpaisseur, h - aEpaisseur));
    aPeintre.restore();
}

void dessineTexte(QPainter &aPeintre, const QString &aTexte, const QString &aFamille, double x, double y, int aTaille,
                  TColor aCouleur)
{
    aPeintre.save();
    aPeintre.setRenderHint(QPainter::Antialiasing);
    aPeintre.setFont(policeCanevas(aFamille, aTaille));
    aPeintre.setPen(versQColor(aCouleur));
    aPeintre.drawText(QPointF(x, y), aTexte);
    aPeintre.restore();
}

QString texteTronque(const QString &aTexte, const QFont &aPolice, double aLargeur)
{
    const QFontMetricsF mesure(aPolice);
    QString texte = aTexte;
    // Measured again after each cut; the empty text ends the loop even when aLargeur is negative.
    while (!texte.isEmpty() && mesure.horizontalAdvance(texte) > aLargeur)
        texte.chop(1);
    return texte;
}

void dessineTexteCentreTronque(QPainter &aPeintre, const QString &aTexte, const QString &aFamille, double x, double y,
                               double aLargeur, int aTaille, TColor aCouleur)
{
    const QFont police = policeCanevas(aFamille, aTaille);
    const QString texte = texteTronque(aTexte, police, aLargeur);
    if (texte.isEmpty())
        return;
    const double largeur = QFontMetricsF(police).horizontalAdvance(texte);
    // A text 60 wide in a width of 100 starts 20 after x; y stays the baseline.
    dessineTexte(aPeintre, texte, aFamille, x + (aLargeur - largeur) / 2, y, aTaille, aCouleur);
}

double renvoieOrdonneeTexteCentre(int aTaille, double aHaut, double aHauteurCellule)
{
    // For a size of 10 in a cell 20 high whose top is at 100: 5 + 110 - 2 = 113.
    return (aHauteurCellule - aTaille) / 2 + (aTaille + aHaut) - 2;
}

double renvoieLargeurTexte(const QString &aTexte, const QString &aFamille, int aTaille)
{
    return QFontMetricsF(policeCanevas(aFamille, aTaille)).horizontalAdvance(aTexte);
}

} // namespace zk
