/*
 * Lays out, paints and selects the text of a label whose lines are cut by lignesAvecChemins
 * instead of by QLabel. Size hints, painting and mouse hits all go through lignes(), which caches
 * the last cut, so they agree on where each line lies. The selection is an anchor and a cursor
 * counted in the whole text, plus the text they were taken from; debutsDesLignes converts between
 * those positions and the lines. Mouse and keyboard handlers change these fields and request a
 * repaint.
 */
#include "zk/src/gui/TLabelChemins.h"

#include "zk/src/gui/LignesAvecChemins.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk {

namespace {

// The width a label gives text that is not wrapped.
constexpr int SANS_LIMITE = QWIDGETSIZE_MAX;

// Where each line starts in aTexte: the lines follow each other, a « \n » between paragraphs.
std::vector<qsizetype> debutsDesLignes(const QString &aTexte, const QStringList &aLignes)
{
    // Relies on the lines holding every character of the text except the newlines. For "ab cd\nef"
    // cut into "ab ", "cd" and "ef", the starts are 0, 3 and 6. At most one newline is skipped per
    // line, so an empty paragraph keeps its own position.
    std::vector<qsizetype> debuts;
    qsizetype position = 0;
    for (const QString &ligne : aLignes) {
        debuts.push_back(position);
        position += ligne.size();
        if (position < aTexte.size() && aTexte.at(position) == QLatin1Char('\n'))
            ++position;
    }
    return debuts;
}

int interligne(const QFont &aPolice)
{
    // Rounded up to whole pixels so that the height announced to layouts and the step between
    // painted lines are the same.
    return static_cast<int>(std::ceil(QFontMetricsF(aPolice).lineSpacing()));
}

} // namespace

TLabelChemins::TLabelChemins(const QString &aTexte, QWidget *aParent) : QLabel(aTexte, aParent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QMargins TLabelChemins::marges() const
{
    // Must add exactly what zoneTexte removes, or the announced size would not fit the painted
    // text.
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

QRect TLabelChemins::zoneTexte() const
{
    const int m = margin();
    return contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

QStringList TLabelChemins::lignes(int aLargeur) const
{
    // Margins wider than the widget give a zero or negative width, raised to 1. Without wrapping
    // the requested width is ignored.
    const int largeur = wordWrap() ? std::max(aLargeur, 1) : SANS_LIMITE;
    const QString police = font().key();
    // The cache holds a single result, keyed by everything the cut depends on. Any new input to
    // the cut must be compared and stored here too, or stale lines would be painted.
    if (largeur != FLargeurLignes || text() != FTexteLignes || police != FPoliceLignes || wordWrap() != FCoupeLignes) {
        FLignes = lignesAvecChemins(text(), QFontMetricsF(font()), largeur);
        FLargeurLignes = largeur;
        FTexteLignes = text();
        FPoliceLignes = police;
        FCoupeLignes = wordWrap();
    }
    return FLignes;
}

QSize TLabelChemins::tailleAvecMarges(int aLargeur) const
{
    const QFontMetricsF metriques(font());
    qreal plusLarge = 0;
    const QStringList l = lignes(aLargeur);
    for (const QString &ligne : l)
        plusLarge = std::max(plusLarge, largeurLigne(ligne, metriques));
    const QMargins m = marges();
    return QSize(static_cast<int>(std::ceil(plusLarge)) + m.left() + m.right(),
                 interligne(font()) * static_cast<int>(l.size()) + m.top() + m.bottom());
}

QSize TLabelChemins::sizeHint() const
{
    if (!wordWrap())
        return tailleAvecMarges(SANS_LIMITE);
    // As a wrapped label: about eighty characters a line, narrower for a short text.
    const QMargins m = marges();
    const int largeur = std::min(static_cast<int>(QFontMetricsF(font()).averageCharWidth() * 80), maximumWidth()) -
                        m.left() - m.right();
    QSize taille = tailleAvecMarges(largeur);
    const int ligne = interligne(font());
    if (taille.height() - m.top() - m.bottom() < 4 * ligne && taille.width() - m.left() - m.right() > largeur / 2)
        taille = tailleAvecMarges(largeur / 2);
    if (taille.height() - m.top() - m.bottom() < 2 * ligne && taille.width() - m.left() - m.right() > largeur / 4)
        taille = tailleAvecMarges(largeur / 4);
    return taille;
}

QSize TLabelChemins::minimumSizeHint() const
{
    if (!wordWrap())
        return sizeHint();
    // As narrow as the widest piece that may not break, as high as the text on long lines.
    const QMargins m = marges();
    const int largeur = static_cast<int>(std::ceil(largeurInsecable(text(), QFontMetricsF(font()))));
    return QSize(largeur + m.left() + m.right(), std::min(tailleAvecMarges(SANS_LIMITE).height(), sizeHint().height()));
}

int TLabelChemins::heightForWidth(int aLargeur) const
{
    // The width received includes the margins, so they come off before cutting; tailleAvecMarges
    // adds the vertical ones back.
    const QMargins m = marges();
    return tailleAvecMarges(aLargeur - m.left() - m.right()).height();
}

int TLabelChemins::hautDesLignes(const QRect &aZone, qsizetype aNombre) const
{
    // QRect::bottom() is the last row inside, hence the + 1 below. In a zone of 100 rows from 0,
    // three lines of 15 start at 55 for bottom, 27 for centre.
    const int hauteur = interligne(font()) * static_cast<int>(aNombre);
    if (alignment() & Qt::AlignBottom)
        return aZone.bottom() + 1 - hauteur;
    if (alignment() & Qt::AlignVCenter)
        return aZone.top() + (aZone.height() - hauteur) / 2;
    return aZone.top();
}

qreal TLabelChemins::gaucheDeLigne(const QRect &aZone, const QString &aLigne) const
{
    // Mirrors left and right for right-to-left layouts, so the tests below deal with actual sides.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    const qreal reste = aZone.width() - largeurLigne(aLigne, QFontMetricsF(font()));
    if (horizontal & Qt::AlignRight)
        return aZone.left() + reste;
    if (horizontal & Qt::AlignHCenter)
        return aZone.left() + reste / 2;
    return aZone.left();
}

void TLabelChemins::paintEvent(QPaintEvent * /*aEvenement*/)
{
    QPainter peintre(this);
    drawFrame(&peintre);
    peintre.setFont(font());
    const QRect zone = zoneTexte();
    const QStringList l = lignes(zone.width());
    const std::vector<qsizetype> debuts = debutsDesLignes(text(), l);
    const QFontMetricsF metriques(font());
    const int hauteurLigne = interligne(font());
    const QPalette::ColorGroup groupe = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // Positions in the whole text, clamped to each line below. With line starts 0, 3 and 6, a
    // selection from 1 to 4 covers 1 to 3 of the first line, 0 to 1 of the second and nothing of
    // the third.
    const auto [debutSelection, finSelection] = selection();
    int y = hautDesLignes(zone, l.size());
    for (qsizetype i = 0; i < l.size(); ++i, y += hauteurLigne) {
        const QString &ligne = l.at(i);
        const qreal gauche = gaucheDeLigne(zone, ligne);
        const QPointF origine(gauche, y + metriques.ascent());
        peintre.setPen(palette().color(groupe, foregroundRole()));
        peintre.drawText(origine, ligne);
        // The selected part of the line, highlighted.
        const qsizetype debut =
            std::clamp(debutSelection - debuts[static_cast<std::size_t>(i)], qsizetype(0), ligne.size());
        const qsizetype fin =
            std::clamp(finSelection - debuts[static_cast<std::size_t>(i)], qsizetype(0), ligne.size());
        if (debut >= fin)
            continue;
        const qreal x1 = gauche + metriques.horizontalAdvance(ligne.left(debut));
        const qreal x2 = gauche + metriques.horizontalAdvance(ligne.left(fin));
        const QRectF surligne(x1, y, x2 - x1, hauteurLigne);
        // The whole line is drawn again under a clip, rather than the selected part alone, so the
        // glyphs stay exactly over the first drawing. Restoring drops the clip before the next
        // line.
        peintre.save();
        peintre.setClipRect(surligne);
        peintre.fillRect(surligne, palette().brush(groupe, QPalette::Highlight));
        peintre.setPen(palette().color(groupe, QPalette::HighlightedText));
        peintre.drawText(origine, ligne);
        peintre.restore();
    }
}

// --- Selection ----------------------------------------------------------------------------

bool TLabelChemins::selectionnable() const
{
    return textInteractionFlags() & Qt::TextSelectableByMouse;
}

std::pair<qsizetype, qsizetype> TLabelChemins::selection() const
{
    // A selection made in another text is gone.
    if (FTexteSelection != text())
        return {0, 0};
    // Dragging backwards leaves the cursor before the anchor.
    return {std::min(FAncre, FCurseur), std::max(FAncre, FCurseur)};
}

QString TLabelChemins::texteSelectionne() const
{
    const auto [debut, fin] = selection();
    return text().mid(debut, fin - debut);
}

qsizetype TLabelChemins::positionEn(QPoint aPoint) const
{
    const QRect zone = zoneTexte();
    const QStringList l = lignes(zone.width());
    if (l.isEmpty())
        return 0;
    const std::vector<qsizetype> debuts = debutsDesLignes(text(), l);
    const qsizetype i =
        std::clamp<qsizetype>((aPoint.y() - hautDesLignes(zone, l.size())) / interligne(font()), 0, l.size() - 1);
    const QString &ligne = l.at(i);
    const qreal x = aPoint.x() - gaucheDeLigne(zone, ligne);
    const QFontMetricsF metriques(font());
    // The boundary between two characters nearest to the point.
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, ligne);
    qsizetype meilleure = 0;
    qreal ecart = std::abs(x);
    // Distances shrink, then grow, so the first increase ends the search. With boundaries at 0, 7,
    // 14 and 21 and x at 16, they are 16, 9, 2, then 5: the third boundary wins. Whole graphemes
    // keep an accent or surrogate pair together.
    for (qsizetype p = caracteres.toNextBoundary(); p > 0; p = caracteres.toNextBoundary()) {
        const qreal e = std::abs(metriques.horizontalAdvance(ligne.left(p)) - x);
        if (e > ecart)
            break;
        meilleure = p;
        ecart = e;
    }
    return debuts[static_cast<std::size_t>(i)] + meilleure;
}

void TLabelChemins::mousePressEvent(QMouseEvent *aEvenement)
{
    if (!selectionnable() || aEvenement->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(aEvenement);
        return;
    }
    // Stored with the positions, since selection() returns nothing when it differs from the
    // current text. Equal anchor and cursor clear the previous selection.
    FTexteSelection = text();
    FAncre = FCurseur = positionEn(aEvenement->position().toPoint());
    FSelectionEnCours = true;
    update();
}

void TLabelChemins::mouseMoveEvent(QMouseEvent *aEvenement)
{
    if (!FSelectionEnCours) {
        QLabel::mouseMoveEvent(aEvenement);
        return;
    }
    FCurseur = positionEn(aEvenement->position().toPoint());
    update();
}

void TLabelChemins::mouseReleaseEvent(QMouseEvent *aEvenement)
{
    if (!FSelectionEnCours) {
        QLabel::mouseReleaseEvent(aEvenement);
        return;
    }
    // A double click does not set this flag, so the release that follows it goes to QLabel and
    // leaves the selected word intact.
    FSelectionEnCours = false;
    FCurseur = positionEn(aEvenement->position().toPoint());
    update();
    // As any selected text on this desktop: pasted by the middle button.
    QClipboard *presse = QGuiApplication::clipboard();
    if (const QString selectionne = texteSelectionne(); !selectionne.isEmpty() && presse->supportsSelection())
        presse->setText(selectionne, QClipboard::Selection);
}

void TLabelChemins::mouseDoubleClickEvent(QMouseEvent *aEvenement)
{
    if (!selectionnable() || aEvenement->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(aEvenement);
        return;
    }
    // The word under the pointer.
    const qsizetype position = positionEn(aEvenement->position().toPoint());
    QTextBoundaryFinder mots(QTextBoundaryFinder::Word, text());
    mots.setPosition(position);
    const qsizetype debut = mots.isAtBoundary() ? position : mots.toPreviousBoundary();
    // Looking backwards moved the finder, so it is put back first. In "ab cd", position 4 gives 3
    // to 5, "cd".
    mots.setPosition(position);
    const qsizetype fin = mots.toNextBoundary();
    FTexteSelection = text();
    FAncre = std::max<qsizetype>(debut, 0);
    // No boundary follows the end of the text; the finder then returns -1.
    FCurseur = fin < 0 ? text().size() : fin;
    update();
}

void TLabelChemins::keyPressEvent(QKeyEvent *aEvenement)
{
    if (selectionnable() && aEvenement->matches(QKeySequence::Copy)) {
        copie();
        aEvenement->accept();
        return;
    }
    if (selectionnable() && aEvenement->matches(QKeySequence::SelectAll)) {
        selectionneTout();
        aEvenement->accept();
        return;
    }
    QLabel::keyPressEvent(aEvenement);
}

void TLabelChemins::contextMenuEvent(QContextMenuEvent *aEvenement)
{
    if (!selectionnable()) {
        QLabel::contextMenuEvent(aEvenement);
        return;
    }
    QMenu menu(this);
    QAction *copier = menu.addAction(QStringLiteral("Copier"), this, &TLabelChemins::copie);
    copier->setEnabled(!texteSelectionne().isEmpty());
    menu.addAction(QStringLiteral("Tout sélectionner"), this, &TLabelChemins::selectionneTout);
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(aEvenement->globalPos());
}

void TLabelChemins::copie() const
{
    // An empty selection leaves the clipboard as it was.
    const QString selectionne = texteSelectionne();
    if (!selectionne.isEmpty())
        QGuiApplication::clipboard()->setText(selectionne);
}

void TLabelChemins::selectionneTout()
{
    FTexteSelection = text();
    FAncre = 0;
    FCurseur = text().size();
    update();
}

} // namespace zk
