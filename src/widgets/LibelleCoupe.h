#pragma once
// A one-line label that gives way on a narrow window: below the width of its text, the text
// ends in « … » instead of being cut at the label's edges; it asks for no more than the
// ellipsis as its least width. Shortened, its tooltip shows the whole text.
#include <QLabel>

namespace thrx::widgets {

class TLibelleCoupe : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

    // Whether the text shows shortened now.
    bool coupe() const;
    // The tooltip that shows now: the whole text, then the label's own hint, when shortened;
    // else that hint.
    QString infobulle() const;

protected:
    bool event(QEvent *aEvenement) override;
    void paintEvent(QPaintEvent *aEvenement) override;
};

} // namespace thrx::widgets
