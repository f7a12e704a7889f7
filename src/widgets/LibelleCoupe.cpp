#include "src/widgets/LibelleCoupe.h"

#include <QPainter>
#include <QStyle>

namespace thrx::widgets {

QSize TLibelleCoupe::minimumSizeHint() const
{
    const QMargins marges = contentsMargins();
    const int largeur = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(QStringLiteral("…"));
    return {std::min(QLabel::minimumSizeHint().width(), largeur + marges.left() + marges.right()),
            QLabel::minimumSizeHint().height()};
}

void TLibelleCoupe::paintEvent(QPaintEvent *aEvenement)
{
    const QRect place = contentsRect();
    if (fontMetrics().horizontalAdvance(text()) <= place.width()) {
        QLabel::paintEvent(aEvenement);
        return;
    }
    QPainter peintre(this);
    style()->drawItemText(&peintre, place, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, place.width()),
                          foregroundRole());
}

} // namespace thrx::widgets
