#include "src/widgets/DelegueTexteCoupe.h"

#include "src/widgets/InfobulleTexte.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace thrx::widgets {

QString TDelegueTexteCoupe::infobulle(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const
{
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    if (option.text.isEmpty())
        return {};
    const QWidget *vue = option.widget;
    const QStyle *style = vue ? vue->style() : QApplication::style();
    // The text's room as the style draws it: the cell less its icon, its check box and margins.
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
    const int largeur = style->subElementRect(QStyle::SE_ItemViewItemText, &option, vue).width() - 2 * marge;
    // Each line as the view shows it: a text of several lines is cut line by line.
    for (const QString &ligne : option.text.split(QLatin1Char('\n')))
        if (option.fontMetrics.horizontalAdvance(ligne) > largeur)
            return infobulleTexteBrut(option.text);
    return {};
}

bool TDelegueTexteCoupe::helpEvent(QHelpEvent *aEvent, QAbstractItemView *aVue, const QStyleOptionViewItem &aOption,
                                   const QModelIndex &aIndex)
{
    if (aEvent->type() != QEvent::ToolTip || !aIndex.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(aEvent, aVue, aOption, aIndex);
    const QString texte = infobulle(aOption, aIndex);
    if (texte.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aEvent->globalPos(), texte, aVue->viewport(), aOption.rect);
    return true;
}

} // namespace thrx::widgets
