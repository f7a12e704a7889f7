#include "zk/src/gui/TLabelChemins.h"

#include "zk/src/gui/LignesAvecChemins.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The width a label gives text that is not wrapped.
constexpr int SANS_LIMITE = QWIDGETSIZE_MAX;

} // namespace

TLabelChemins::TLabelChemins(const QString &aTexte, QWidget *aParent) : QLabel(aTexte, aParent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
}

QMargins TLabelChemins::marges() const
{
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

QStringList TLabelChemins::lignes(int aLargeur) const
{
    const int largeur = wordWrap() ? std::max(aLargeur, 1) : SANS_LIMITE;
    const QString police = font().key();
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
                 static_cast<int>(std::ceil(metriques.lineSpacing() * l.size())) + m.top() + m.bottom());
}

QSize TLabelChemins::sizeHint() const
{
    if (!wordWrap())
        return tailleAvecMarges(SANS_LIMITE);
    // As a wrapped label: about eighty characters a line, narrower for a short text.
    const QFontMetricsF metriques(font());
    const QMargins m = marges();
    const int largeur = std::min(static_cast<int>(metriques.averageCharWidth() * 80), maximumWidth()) - m.left() -
                        m.right();
    QSize taille = tailleAvecMarges(largeur);
    const int interligne = static_cast<int>(std::ceil(metriques.lineSpacing()));
    if (taille.height() - m.top() - m.bottom() < 4 * interligne && taille.width() - m.left() - m.right() > largeur / 2)
        taille = tailleAvecMarges(largeur / 2);
    if (taille.height() - m.top() - m.bottom() < 2 * interligne && taille.width() - m.left() - m.right() > largeur / 4)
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
    const QMargins m = marges();
    return tailleAvecMarges(aLargeur - m.left() - m.right()).height();
}

void TLabelChemins::paintEvent(QPaintEvent * /*aEvenement*/)
{
    QPainter peintre(this);
    drawFrame(&peintre);
    const QRect zone = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QStringList l = lignes(zone.width());
    const int interligne = static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
    const int hauteur = interligne * static_cast<int>(l.size());
    int y = zone.top();
    if (alignment() & Qt::AlignBottom)
        y = zone.bottom() + 1 - hauteur;
    else if (alignment() & Qt::AlignVCenter)
        y = zone.top() + (zone.height() - hauteur) / 2;
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    for (const QString &ligne : l) {
        style()->drawItemText(&peintre, QRect(zone.left(), y, zone.width(), interligne), horizontal | Qt::AlignTop,
                              palette(), isEnabled(), ligne, foregroundRole());
        y += interligne;
    }
}

} // namespace zk
