#pragma once
// A one-line label that gives way on a narrow window: below the width of its text, the text
// ends in « … » instead of being cut at the label's edges; it asks for no more than the
// ellipsis as its least width. Shortened, its tooltip shows the whole text. A short text, when
// it has one, shows in place of a text that does not fit (itself ending in « … » when it does not
// fit either).
#include <QLabel>

namespace thrx::widgets {

class TLibelleCoupe : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

    // The words shown in place of the text when it does not fit (none: the text shortened).
    void setTexteCourt(const QString &aTexteCourt);
    const QString &texteCourt() const { return FTexteCourt; }
    // The width the short text takes whole, margins included; 0 without one.
    int largeurTexteCourt() const;

    // Whether the text shows shortened now.
    bool coupe() const;
    // What shows now: the text, or the short text, whole or ending in « … ».
    QString texteAffiche() const;
    // The tooltip that shows now: the whole text, then the label's own hint, when shortened;
    // else that hint.
    QString infobulle() const;

protected:
    bool event(QEvent *aEvenement) override;
    void paintEvent(QPaintEvent *aEvenement) override;

private:
    QString FTexteCourt;
};

} // namespace thrx::widgets
