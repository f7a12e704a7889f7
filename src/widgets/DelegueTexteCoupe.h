#pragma once
// A cell whose text the view cuts with « … » shows its whole text as its tooltip; a cell that
// shows whole has none (a cell's own tooltip still wins).
#include <QStyledItemDelegate>

namespace thrx::widgets {

class TDelegueTexteCoupe : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell's whole text as a plain-text tooltip when it does not fit aOption's rectangle,
    // else empty.
    QString infobulle(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const;

    bool helpEvent(QHelpEvent *aEvent, QAbstractItemView *aVue, const QStyleOptionViewItem &aOption,
                   const QModelIndex &aIndex) override;
};

} // namespace thrx::widgets
