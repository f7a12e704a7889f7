#pragma once
// A message box whose text may quote paths: its text is the sentence, as QMessageBox::text()
// and the box's Ctrl+C give it, and a label of paths (zk/src/gui/TLabelChemins.h) shows it in
// the place of the box's own label, which stays hidden with the same text. The text is plain.
#include <QMessageBox>

namespace zk {

class TLabelChemins;

class TBoiteMessage : public QMessageBox
{
    Q_OBJECT
public:
    explicit TBoiteMessage(QWidget *aParent = nullptr);

    // QMessageBox::setText for a plain text, shown by the label of paths.
    void setText(const QString &aTexte);
    // The label that shows the text.
    TLabelChemins *labelTexte() const { return FLabel; }

protected:
    bool event(QEvent *aEvenement) override;
    void showEvent(QShowEvent *aEvenement) override;

private:
    // The label of paths in the box's layout where the box's own label was: the box lays itself
    // out again on setIcon, setInformativeText, setCheckBox and setDetailedText.
    void placeLabel();
    // The box's size as QMessageBox chooses it, from the label of paths: the text on one line
    // when it fits half the screen (500 pixels at most), else wrapped to that width.
    void ajusteTaille();

    TLabelChemins *FLabel;
};

} // namespace zk
