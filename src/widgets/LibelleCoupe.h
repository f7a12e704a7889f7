#pragma once
// A one-line label that gives way on a narrow window: below the width of its text, the text
// ends in « … » instead of being cut at the label's edges; it asks for no more than the
// ellipsis as its least width.
#include <QLabel>

namespace thrx::widgets {

class TLibelleCoupe : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *aEvenement) override;
};

} // namespace thrx::widgets
