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
    return {std::min(QLabel::minimumSizeHint().width(), largeur + marges.left() + marges.right()),
            QLabel::minimumSizeHint().height()};
}

bool TLibelleCoupe::coupe() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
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
    style()->drawItemText(&peintre, place, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, place.width()),
                          foregroundRole());
}

} // namespace thrx::widgets
