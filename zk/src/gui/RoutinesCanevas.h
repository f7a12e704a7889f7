#pragma once
// Lines, rectangles and texts drawn on a QPainter in PDF points, for the PDF pages.
// Each routine sets its own pen, brush and font and leaves the painter as it found it.
#include "zk/src/Configuration.h"

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace zk {

// The font of family aFamille at aTaille points, for measuring and drawing alike.
QFont policeCanevas(const QString &aFamille, int aTaille);

void dessineLigne(QPainter &aPeintre, QPointF aDebut, QPointF aFin, double aEpaisseur, TColor aCouleur);
// Two points drawn, five left blank, from the first point.
void dessineLignePointillee(QPainter &aPeintre, QPointF aDebut, QPointF aFin, double aEpaisseur, TColor aCouleur);
// The outline of (x, y, w, h), the stroke centred on it.
void dessineRectangle(QPainter &aPeintre, TColor aCouleur, double x, double y, double w, double h, double aEpaisseur);
// The outline in aCouleurCadre, then the inside filled from the stroke's middle: the fill
// covers the inner half of the frame.
void dessineRectangleEncadre(QPainter &aPeintre, TColor aCouleurFond, TColor aCouleurCadre, double x, double y,
                             double w, double h, double aEpaisseur);
// Baseline starting at (x, y).
void dessineTexte(QPainter &aPeintre, const QString &aTexte, const QString &aFamille, double x, double y, int aTaille,
                  TColor aCouleur);
// Centred over aLargeur; characters dropped from the end until it fits, no ellipsis.
void dessineTexteCentreTronque(QPainter &aPeintre, const QString &aTexte, const QString &aFamille, double x, double y,
                               double aLargeur, int aTaille, TColor aCouleur);
// The part of aTexte kept by dessineTexteCentreTronque.
QString texteTronque(const QString &aTexte, const QFont &aPolice, double aLargeur);
// The baseline that centres a text of aTaille in a cell (2 points above the exact centre
// for the descent).
double renvoieOrdonneeTexteCentre(int aTaille, double aHaut, double aHauteurCellule);
double renvoieLargeurTexte(const QString &aTexte, const QString &aFamille, int aTaille);

} // namespace zk
