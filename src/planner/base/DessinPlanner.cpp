/*
 * Draws texts, icons and small marks into rectangles through a QPainter, for items laid out along
 * either axis. Every routine that changes the pen, font, clip or transform does so between save
 * and restore, so calls can follow one another in any order. An icon goes through stages:
 * dessineDeuxImagesConteneur calls dessineImageConteneur, which finds the icon by number and hands
 * it to dessineImage, and that one gets its box from rectangleGlyphe. The last functions only turn
 * model values into icon numbers and margins.
 */
#include "src/planner/base/DessinPlanner.h"

#include "src/planner/base/GlyphesPlanner.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace thrx {

namespace {

// Any other angle, such as 45 or 180, falls back to 0, so tourne only meets quarter turns, where
// swapping width and height gives the exact box.
int angleDroit(int aAngle)
{
    return aAngle == 90 || aAngle == -90 ? aAngle : 0;
}

// Turns the painter so that aRectangle reads along its length at that angle; answers the
// rectangle to draw in, in the turned coordinates.
QRectF tourne(QPainter &aPainter, const QRectF &aRectangle, int aAngle)
{
    if (aAngle == 0)
        return aRectangle;
    // The origin goes to the centre before the rotation, so the text turns in place. A rectangle
    // 20 wide and 100 high comes back as (-50, -10, 100, 20). The painter is left turned: the
    // caller must have saved it.
    aPainter.translate(aRectangle.center());
    aPainter.rotate(aAngle);
    return QRectF(-aRectangle.height() / 2, -aRectangle.width() / 2, aRectangle.height(), aRectangle.width());
}

} // namespace

void remplitRectangleCouleur(QPainter &aPainter, const QRectF &aRectangle, const QColor &aCouleur)
{
    aPainter.fillRect(aRectangle, aCouleur);
}

void dessineTexteCouleurTaille(QPainter &aPainter, const QString &aTexte, const QColor &aCouleur, double aTaille,
                               const QRectF &aRectangle, bool aRetourALaLigne, Qt::Alignment aAlignement)
{
    if (aTexte.isEmpty() || aRectangle.isEmpty())
        return;
    aPainter.save();
    QFont police = aPainter.font();
    // A zero or negative size keeps the font size the painter already has; QFont accepts only
    // positive ones.
    if (aTaille > 0)
        police.setPointSizeF(aTaille);
    aPainter.setFont(police);
    aPainter.setPen(aCouleur);
    // Intersecting keeps the clip a caller may have set, instead of replacing it.
    aPainter.setClipRect(aRectangle, Qt::IntersectClip);
    if (Qt::mightBeRichText(aTexte)) {
        QTextDocument document;
        document.setDefaultFont(police);
        document.setDocumentMargin(0);
        document.setHtml(aTexte);
        // With -1 the document does not wrap, and its natural width then serves the horizontal
        // alignment below.
        document.setTextWidth(aRetourALaLigne ? aRectangle.width() : -1);
        const QSizeF taille = document.size();
        double x = aRectangle.left();
        if (aAlignement & Qt::AlignHCenter)
            x = aRectangle.center().x() - taille.width() / 2;
        else if (aAlignement & Qt::AlignRight)
            x = aRectangle.right() - taille.width();
        double y = aRectangle.top();
        // A text taller than its rectangle overflows equally at both ends and is clipped there: 30
        // high in a rectangle from 0 to 20 starts at -5.
        if (aAlignement & Qt::AlignVCenter)
            y = aRectangle.center().y() - taille.height() / 2;
        else if (aAlignement & Qt::AlignBottom)
            y = aRectangle.bottom() - taille.height();
        aPainter.translate(x, y);
        QAbstractTextDocumentLayout::PaintContext contexte;
        // A QTextDocument does not take its default colour from the painter's pen, so it goes
        // through the palette; colours set in the HTML still win.
        contexte.palette.setColor(QPalette::Text, aCouleur);
        document.documentLayout()->draw(&aPainter, contexte);
    } else {
        aPainter.drawText(aRectangle, int(aAlignement) | (aRetourALaLigne ? Qt::TextWordWrap : Qt::TextSingleLine),
                          aTexte);
    }
    aPainter.restore();
}

void dessineTexteCouleurAngle(QPainter &aPainter, const QString &aTexte, const QColor &aCouleur,
                              const QRectF &aRectangle, int aAngle)
{
    aPainter.save();
    aPainter.setPen(aCouleur);
    dessineTexteCentreAngle(aPainter, aTexte, aRectangle, aAngle);
    aPainter.restore();
}

void dessineTexteCentreAngle(QPainter &aPainter, const QString &aTexte, const QRectF &aRectangle, int aAngle)
{
    if (aTexte.isEmpty() || aRectangle.isEmpty())
        return;
    aPainter.save();
    const QRectF zone = tourne(aPainter, aRectangle, angleDroit(aAngle));
    aPainter.drawText(zone, Qt::AlignCenter | Qt::TextSingleLine, aTexte);
    aPainter.restore();
}

QRectF rectangleGlyphe(TPositionGlyphe aPosition, const QRectF &aRectangle, bool aHorizontal, double aMarge)
{
    // With a margin of 9, m is 12: on a horizontal item from 0 to 100 the start box covers 12 to
    // 36 and the end box 64 to 88.
    const double m = aMarge + 3;
    const QRectF &r = aRectangle;
    switch (aPosition) {
    case TPositionGlyphe::tpgDebut:
        return aHorizontal ? QRectF(r.left() + m, r.top(), TAILLE_GLYPHE, r.height())
                           : QRectF(r.left(), r.top() + m, r.width(), TAILLE_GLYPHE);
    case TPositionGlyphe::tpgCentre: {
        // Shrunk to the rectangle when it is small, else at its own size.
        const double cote = r.width() <= 28 || r.height() <= 28 ? std::min(r.width(), r.height()) : TAILLE_GLYPHE;
        // A 16 x 40 rectangle gives a side of 16. A 28 x 40 one gives 28, which dessineImage then
        // caps at 24.
        return QRectF(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
    }
    case TPositionGlyphe::tpgFin:
        return aHorizontal ? QRectF(r.right() - m - TAILLE_GLYPHE, r.top(), TAILLE_GLYPHE, r.height())
                           : QRectF(r.left(), r.bottom() - m - TAILLE_GLYPHE, r.width(), TAILLE_GLYPHE);
    case TPositionGlyphe::tpgCoinHautDroit: {
        // With no margin, a 20 x 30 rectangle gives a side of 20 - 3 = 17. A tiny rectangle can
        // give zero or less, which dessineImage refuses to draw.
        double cote = TAILLE_GLYPHE;
        if (r.width() <= aMarge + 27 || r.height() <= aMarge + 27)
            cote = std::min(std::trunc(r.width()), std::trunc(r.height())) - m;
        return QRectF(r.right() - m - cote, r.top() + m, cote, cote);
    }
    }
    return QRectF();
}

void dessineImage(QPainter &aPainter, TPositionGlyphe aPosition, const QIcon &aIcone, const QRectF &aRectangle,
                  bool aHorizontal, double aMarge)
{
    if (aIcone.isNull())
        return;
    const QRectF boite = rectangleGlyphe(aPosition, aRectangle, aHorizontal, aMarge);
    if (boite.isNull() || boite.width() < 1 || boite.height() < 1)
        return;
    // Centred in its box, keeping its aspect.
    const double cote = std::min({boite.width(), boite.height(), TAILLE_GLYPHE});
    const QRectF carre(boite.center().x() - cote / 2, boite.center().y() - cote / 2, cote, cote);
    aPainter.save();
    // QIcon paints in whole pixels; toAlignedRect rounds outwards, so the square may grow slightly
    // but is not cut.
    aIcone.paint(&aPainter, carre.toAlignedRect(), Qt::AlignCenter);
    aPainter.restore();
}

void dessineImageConteneur(QPainter &aPainter, TPositionGlyphe aPosition, const TConteneurGlyphes &aConteneur,
                           int aIndex, const QRectF &aRectangle, bool aHorizontal, double aMarge)
{
    // An empty container falls back to the planner's own glyphs.
    dessineImage(aPainter, aPosition, aConteneur ? aConteneur(aIndex) : glyphePlanner(aIndex), aRectangle, aHorizontal,
                 aMarge);
}

void dessineDeuxImagesConteneur(QPainter &aPainter, const TConteneurGlyphes &aConteneur, int aPremiereImage,
                                int aSecondeImage, const QRectF &aRectangle, bool aHorizontal, double aPremiereMarge,
                                double aSecondeMarge)
{
    dessineImageConteneur(aPainter, TPositionGlyphe::tpgDebut, aConteneur, aPremiereImage, aRectangle, aHorizontal,
                          aPremiereMarge);
    dessineImageConteneur(aPainter, TPositionGlyphe::tpgFin, aConteneur, aSecondeImage, aRectangle, aHorizontal,
                          aSecondeMarge);
}

void dessineCoinCouleur(QPainter &aPainter, const QRectF &aRectangle, const QColor &aCouleur, bool aADroite)
{
    constexpr double cote = 6;
    const double x = aADroite ? aRectangle.right() - 3 - cote : aRectangle.left() + 3;
    aPainter.save();
    // A pen of width 0 is cosmetic: its line stays one pixel wide whatever the painter's scale.
    aPainter.setPen(QPen(aCouleur, 0));
    aPainter.setBrush(aCouleur);
    aPainter.drawRect(QRectF(x, aRectangle.top() + 3, cote, cote));
    aPainter.restore();
}

int margeRemarque(const QString &aRemarque)
{
    return aRemarque.trimmed().isEmpty() ? 0 : 9;
}

int margeNulle(const QString &)
{
    return 0;
}

int rattrapableGlyphIndex(bool aRattrapable)
{
    return aRattrapable ? tgpRattrapable : tgpNonRattrapable;
}

int litGlyphIndex(bool aHorsContrat)
{
    return aHorsContrat ? tgpLitHorsContrat : tgpLit;
}

int nombreNuitsGlyphIndex(int aNombreNuits, int aDefaut)
{
    // The seven night glyphs must have consecutive numbers: 1 gives tgpUneNuit, 7 gives tgpUneNuit
    // + 6.
    return aNombreNuits >= 1 && aNombreNuits <= 7 ? tgpUneNuit + aNombreNuits - 1 : aDefaut;
}

int motifAbsenceGlyphIndex(TMotifAbsences aMotif, int aDefaut)
{
    // The motive is stored in the low 7 bits.
    const int motif = ordinal(aMotif) & 0x7f;
    // The glyphs from tgpMaladie on must follow the order of TMotifAbsences. A stored 0x83 is
    // masked to 3 and, if 3 is a valid ordinal, gives tgpMaladie + 3.
    return estOrdinalValide<TMotifAbsences>(motif) ? tgpMaladie + motif : aDefaut;
}

} // namespace thrx
