#pragma once
// Small drawing routines of the planner views, over any painter (screen, image, PDF):
// fills, texts in a colour, a size or an angle, 24-pixel glyphs placed at a side of a
// rectangle, a coloured corner mark; and the tables that turn model values into glyph
// numbers and margins. Every routine leaves the painter as it found it.
#include "src/classes/modele/Enumerations.h"

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace thrx {

// Glyphs by number (GlyphesPlanner.h for the views' own).
using TConteneurGlyphes = std::function<QIcon(int aIndex)>;

// Where a glyph goes in its rectangle: at its start, centred, at its end, in its
// top-right corner. Start and end follow the items: along the width when they run
// horizontally, along the height otherwise.
enum class TPositionGlyphe { tpgDebut = 0, tpgCentre = 1, tpgFin = 2, tpgCoinHautDroit = 3 };

inline constexpr double TAILLE_GLYPHE = 24.0;

void remplitRectangleCouleur(QPainter &aPainter, const QRectF &aRectangle, const QColor &aCouleur);
// A text that may hold HTML (the caller escapes user text), in that colour and point size.
void dessineTexteCouleurTaille(QPainter &aPainter, const QString &aTexte, const QColor &aCouleur, double aTaille,
                               const QRectF &aRectangle, bool aRetourALaLigne, Qt::Alignment aAlignement);
// Centred on one line, rotated by aAngle degrees (0, 90 or -90).
void dessineTexteCouleurAngle(QPainter &aPainter, const QString &aTexte, const QColor &aCouleur,
                              const QRectF &aRectangle, int aAngle);
// The same in the painter's current pen colour.
void dessineTexteCentreAngle(QPainter &aPainter, const QString &aTexte, const QRectF &aRectangle, int aAngle);

// The box a glyph is drawn in (the glyph is centred in it, keeping its aspect); null for a
// position that draws nothing. The margin is counted 3 pixels more than given.
QRectF rectangleGlyphe(TPositionGlyphe aPosition, const QRectF &aRectangle, bool aHorizontal, double aMarge);
// Nothing for a null icon.
void dessineImage(QPainter &aPainter, TPositionGlyphe aPosition, const QIcon &aIcone, const QRectF &aRectangle,
                  bool aHorizontal, double aMarge);
void dessineImageConteneur(QPainter &aPainter, TPositionGlyphe aPosition, const TConteneurGlyphes &aConteneur,
                           int aIndex, const QRectF &aRectangle, bool aHorizontal, double aMarge);
// The first glyph at the start, the second at the end.
void dessineDeuxImagesConteneur(QPainter &aPainter, const TConteneurGlyphes &aConteneur, int aPremiereImage,
                                int aSecondeImage, const QRectF &aRectangle, bool aHorizontal, double aPremiereMarge,
                                double aSecondeMarge);
// A 6 x 6 square, 3 pixels inside the top-left (or top-right) corner.
void dessineCoinCouleur(QPainter &aPainter, const QRectF &aRectangle, const QColor &aCouleur, bool aADroite);

// The room left at the start of an item for the remark mark: 9 when the trimmed remark is
// not empty, else 0; margeNulle always 0.
int margeRemarque(const QString &aRemarque);
int margeNulle(const QString &aRemarque);
int rattrapableGlyphIndex(bool aRattrapable);
int litGlyphIndex(bool aHorsContrat);
// 1 to 7 nights, else aDefaut.
int nombreNuitsGlyphIndex(int aNombreNuits, int aDefaut);
int motifAbsenceGlyphIndex(TMotifAbsences aMotif, int aDefaut);

} // namespace thrx
