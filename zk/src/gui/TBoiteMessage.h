#pragma once
// A message box whose texts may quote paths: its text and its details are the sentences, as
// QMessageBox::text() and informativeText() give them, and labels of paths
// (zk/src/gui/TLabelChemins.h) show them in the places of the box's own labels, which stay
// hidden with the same texts. The text is plain; details given as rich text keep the box's own
// label.
#include <QMessageBox>

class QScrollArea;

namespace zk {

class TLabelChemins;

class TBoiteMessage : public QMessageBox
{
    Q_OBJECT
public:
    explicit TBoiteMessage(QWidget *aParent = nullptr);
    TBoiteMessage(Icon aIcone, const QString &aTitre, const QString &aTexte, StandardButtons aBoutons = NoButton,
                  QWidget *aParent = nullptr);

    // QMessageBox::setText for a plain text, shown by the label of paths.
    void setText(const QString &aTexte);
    // QMessageBox::setInformativeText, shown by a label of paths unless it is rich text.
    void setInformativeText(const QString &aTexte);
    // The labels that show the text and the details.
    TLabelChemins *labelTexte() const { return FLabel; }
    TLabelChemins *labelDetails() const { return FDetails; }

protected:
    bool event(QEvent *aEvenement) override;
    void showEvent(QShowEvent *aEvenement) override;

private:
    void initialise();
    // The box's own labels and which of them is in the layout now.
    QLabel *labelDeLaBoite(const QString &aNom) const;
    // The labels of paths in the box's layout where the box's own labels were, with their
    // texts: the box lays itself out again on setIcon, setInformativeText, setCheckBox and
    // setDetailedText.
    void placeLabels();
    void place(QLabel *aLabelBoite, TLabelChemins *aLabel, bool aRemplace);
    // The box's size as QMessageBox chooses it, from the labels of paths: the text on one line
    // when it fits half the screen (500 pixels at most), else wrapped to that width; the
    // details wrapped to the width that leaves. A box taller than its screen takes the
    // screen's width, then its text scrolls. Buttons too wide together for the screen stand one
    // under the other.
    void ajusteTaille();

    // The label is in the box's layout, itself or in the area that scrolls it.
    bool dansLaBoite(const QLabel *aLabel) const;
    // A text too long for the screen's height scrolls in an area of its own, in the label's
    // place: the box fits the screen and its buttons stay in view.
    void defileTexte(int aHauteurTexte);

    TLabelChemins *FLabel;
    TLabelChemins *FDetails;
    QScrollArea *FDefilement = nullptr;
};

} // namespace zk
