/*
 * Makes the text of a cell that compares a partial value with a full one, and paints that cell as
 * a bar. The two jobs do not call each other: texte() composes a string from the caller's formats,
 * while paint() takes its values and its string from the model's item roles. Both pick their
 * branch by the same strict test, full below partial, so equal values are the ordinary case in
 * both. Changing that test in one place means changing it in the other, or wording and colours
 * disagree.
 */
#include "src/widgets/ProgressBarMaison.h"

#include <QPainter>

#include <cmath>

namespace thrx {

namespace {
QString minutes(const TTexteProgressBarMaison &aTexte, int aMinutes)
{
    // Calling an empty std::function throws, so without a caller's format the bare number is
    // shown.
    return aTexte.formateMinutes ? aTexte.formateMinutes(aMinutes) : QString::number(aMinutes);
}

QString pourcentage(const TTexteProgressBarMaison &aTexte, int aPartielle, int aPleine)
{
    return aTexte.formatePourcentage ? aTexte.formatePourcentage(aPartielle, aPleine) : QString();
}
} // namespace

QString TTexteProgressBarMaison::delta(int aPartielle, int aPleine) const
{
    // The sign picks the wording and the format gets the magnitude: with no format set, 90 against
    // 60 gives "30 en trop" and 60 against 90 gives "30 en moins".
    const int ecart = aPleine - aPartielle;
    if (ecart < 0)
        return QStringLiteral("%1 en trop").arg(minutes(*this, -ecart));
    return QStringLiteral("%1 en moins").arg(minutes(*this, ecart));
}

QString TTexteProgressBarMaison::texte(int aPartielle, int aPleine) const
{
    const QString partielle = minutes(*this, aPartielle);
    if (aPleine < aPartielle) {
        // Over a full value of 0 or less a percentage means nothing: the delta says it all.
        const bool sansPourcentage = aPleine <= 0;
        switch (typeAffichageDepasse) {
        case TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentage:
            return sansPourcentage ? delta(aPartielle, aPleine) : pourcentage(*this, aPartielle, aPleine);
        case TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentageDelta:
            if (sansPourcentage)
                return delta(aPartielle, aPleine);
            // Both parts go in through one arg() call, which replaces the markers in a single
            // pass: a percent sign followed by a digit inside the first part is not taken for a
            // marker.
            return QStringLiteral("%1 (%2)").arg(pourcentage(*this, aPartielle, aPleine), delta(aPartielle, aPleine));
        case TProgressBarMaisonTypeAffichageDepasse::tpmdDelta:
            return delta(aPartielle, aPleine);
        case TProgressBarMaisonTypeAffichageDepasse::tpmdValeurPartielleDelta:
            return QStringLiteral("%1 (%2)").arg(partielle, delta(aPartielle, aPleine));
        case TProgressBarMaisonTypeAffichageDepasse::tpmdMessageFixe:
            return messageFixeValeurDepassee;
        }
        return QString();
    }
    const QString pleine = minutes(*this, aPleine);
    switch (typeAffichage) {
    case TProgressBarMaisonTypeAffichage::tpmPourcentage:
        return pourcentage(*this, aPartielle, aPleine);
    case TProgressBarMaisonTypeAffichage::tpmPourcentageValeurPartielleValeurPleine:
        return QStringLiteral("%1 (%2 sur %3)").arg(pourcentage(*this, aPartielle, aPleine), partielle, pleine);
    case TProgressBarMaisonTypeAffichage::tpmValeurPartielle:
        return partielle;
    case TProgressBarMaisonTypeAffichage::tpmValeurPartielleValeurPleine:
        return QStringLiteral("%1 sur %2").arg(partielle, pleine);
    case TProgressBarMaisonTypeAffichage::tpmValeurPartielleValeurPleineDelta:
        return QStringLiteral("%1 sur %2 (%3)").arg(partielle, pleine, delta(aPartielle, aPleine));
    }
    return QString();
}

TProgressBarMaison::TProgressBarMaison(QObject *aParent) : QStyledItemDelegate(aParent) {}

int TProgressBarMaison::largeurRemplie(int aLargeur, int aPartielle, int aPleine)
{
    if (aPleine <= 0 || aPartielle <= 0 || aLargeur <= 0)
        return 0;
    if (aPartielle >= aPleine)
        return aLargeur;
    // The division is done in double, as an integer one would give 0 here. On 100 pixels, 2 of 3
    // gives 67; 1 of 1000 rounds to 0, and paint() then draws no bar at all.
    const double ratio = static_cast<double>(aPartielle) / static_cast<double>(aPleine);
    return static_cast<int>(std::lround(ratio * aLargeur));
}

void TProgressBarMaison::paint(QPainter *aPeintre, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const
{
    const QVariant vPartielle = aIndex.data(ROLE_VALEUR_PARTIELLE);
    const QVariant vPleine = aIndex.data(ROLE_VALEUR_PLEINE);
    if (!vPartielle.isValid() || !vPleine.isValid()) {
        QStyledItemDelegate::paint(aPeintre, aOption, aIndex);
        return;
    }
    const int partielle = vPartielle.toInt();
    const int pleine = vPleine.toInt();
    const QString texte = aIndex.data(Qt::DisplayRole).toString();
    const QVariant vFond = aIndex.data(Qt::BackgroundRole);
    // A brush of style NoBrush counts as no background. Of any other brush just the colour is
    // kept, so a pattern is painted flat.
    const QColor fond = vFond.canConvert<QBrush>() && vFond.value<QBrush>().style() != Qt::NoBrush
                            ? vFond.value<QBrush>().color()
                            : couleurs.fond;

    aPeintre->save();
    const QRect exterieur = aOption.rect;
    // In a cell less than 10 pixels wide or high this rectangle has a negative size, hence the
    // isValid() tests before the bar is drawn.
    const QRect interieur =
        exterieur.adjusted(MARGE_INTERIEURE, MARGE_INTERIEURE, -MARGE_INTERIEURE, -MARGE_INTERIEURE);
    aPeintre->fillRect(exterieur, fond);
    aPeintre->setFont(aOption.font);
    // Frames are drawn inside the rectangles, so that two cells never share a pixel.
    const auto encadre = [aPeintre](const QRect &aRect, const QColor &aCouleur) {
        aPeintre->setPen(aCouleur);
        aPeintre->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the width and height it is given: 10
        // pixels are framed by asking for 9.
        aPeintre->drawRect(aRect.adjusted(0, 0, -1, -1));
    };
    if (pleine < partielle) {
        if (afficherProgressBar && interieur.isValid()) {
            aPeintre->fillRect(interieur, couleurs.depasse);
            encadre(interieur, QColor(0xD3, 0xD3, 0xD3));
        }
        if (afficherTexte) {
            aPeintre->setPen(couleurs.fonteDepasse);
            aPeintre->drawText(interieur, Qt::AlignCenter, texte);
        }
    } else {
        if (afficherProgressBar && interieur.isValid()) {
            aPeintre->fillRect(interieur, couleurs.partieVide);
            encadre(interieur, QColor(0xA9, 0xA9, 0xA9));
            // The bar comes after the empty part and its frame, so that it covers both over the
            // filled length.
            const int largeur = largeurRemplie(interieur.width(), partielle, pleine);
            if (largeur > 0) {
                const QRect barre(interieur.left(), interieur.top(), largeur, interieur.height());
                aPeintre->fillRect(barre, couleurs.barre);
                encadre(barre, couleurs.barre);
            }
        }
        if (afficherTexte) {
            // The pen is set here, after the frames, because encadre leaves its own colour in the
            // painter.
            aPeintre->setPen(couleurs.fonte);
            aPeintre->drawText(exterieur, Qt::AlignCenter, texte);
        }
    }
    aPeintre->restore();
}

} // namespace thrx
