/*
 * Draws a label's text shortened when it is wider than the label. One test, coupe(), compares the
 * full text with the room inside the margins, and the painting, the shown text and the tooltip all
 * follow it, so they agree at any width. While the text fits, QLabel's own painting and events are
 * used.
 */
#include "src/widgets/LibelleCoupe.h"

#include "src/widgets/InfobulleTexte.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace thrx::widgets {

QSize TLibelleCoupe::minimumSizeHint() const
{
    const QMargins marges = contentsMargins();
    const int largeur = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(QStringLiteral("…"));
    // Taking the smaller width keeps a text narrower than the ellipsis from asking for more room
    // than it needs.
    return {std::min(QLabel::minimumSizeHint().width(), largeur + marges.left() + marges.right()),
            QLabel::minimumSizeHint().height()};
}

void TLibelleCoupe::setTexteCourt(const QString &aTexteCourt)
{
    if (aTexteCourt == FTexteCourt)
        return;
    FTexteCourt = aTexteCourt;
    // A repaint is enough: the minimum size is worked out from the full text, not from the short
    // one.
    update();
}

int TLibelleCoupe::largeurTexteCourt() const
{
    if (FTexteCourt.isEmpty())
        return 0;
    const QMargins marges = contentsMargins();
    // coupe() and texteAffiche() measure against the room inside the margins, so they are added
    // back here: a 40 pixel text with margins of 4 on each side needs a label 48 wide.
    return fontMetrics().horizontalAdvance(FTexteCourt) + marges.left() + marges.right();
}

bool TLibelleCoupe::coupe() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString TLibelleCoupe::texteAffiche() const
{
    if (!coupe())
        return text();
    // Measured as coupe() measures: the elision's own rounding would cut a short text that fits.
    const QString &montre = FTexteCourt.isEmpty() ? text() : FTexteCourt;
    const int largeur = contentsRect().width();
    if (fontMetrics().horizontalAdvance(montre) <= largeur)
        return montre;
    return fontMetrics().elidedText(montre, Qt::ElideRight, largeur);
}

QString TLibelleCoupe::infobulle() const
{
    const QString propre = toolTip();
    if (!coupe())
        return propre;
    // A hint already escaped as rich text cannot follow plain text: the whole text alone then.
    if (propre.isEmpty() || Qt::mightBeRichText(propre))
        return infobulleTexteBrut(text());
    return infobulleTexteBrut(text() + QLatin1Char('\n') + propre);
}

bool TLibelleCoupe::event(QEvent *aEvenement)
{
    if (aEvenement->type() == QEvent::ToolTip && coupe()) {
        QToolTip::showText(static_cast<QHelpEvent *>(aEvenement)->globalPos(), infobulle(), this, QRect(),
                           toolTipDuration());
        return true;
    }
    return QLabel::event(aEvenement);
}

void TLibelleCoupe::paintEvent(QPaintEvent *aEvenement)
{
    if (!coupe()) {
        QLabel::paintEvent(aEvenement);
        return;
    }
    QPainter peintre(this);
    const QRect place = contentsRect();
    // Drawn through the style so that a disabled label keeps its look; visualAlignment() swaps
    // left and right in a right-to-left layout.
    style()->drawItemText(&peintre, place, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), texteAffiche(), foregroundRole());
}

} // namespace thrx::widgets
