#pragma once
// A label of plain text that quotes paths: its text stays the sentence (what a screen reader
// reads and a copy gives), and it lays the lines out itself so that a path never breaks after
// its opening quote (zk/src/gui/LignesAvecChemins.h). Word-wrapped unless told otherwise; its
// text cannot be selected.
#include <QLabel>
#include <QStringList>

namespace zk {

class TLabelChemins : public QLabel
{
    Q_OBJECT
public:
    explicit TLabelChemins(const QString &aTexte = QString(), QWidget *aParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int aLargeur) const override;

    // The lines shown at aLargeur pixels of text (all of it on one line a paragraph when the
    // label does not wrap).
    QStringList lignes(int aLargeur) const;

protected:
    void paintEvent(QPaintEvent *aEvenement) override;

private:
    // The size of the text laid out at aLargeur, margins included.
    QSize tailleAvecMarges(int aLargeur) const;
    QMargins marges() const;

    // The last lines laid out, for the width, text and font they were made for.
    mutable QStringList FLignes;
    mutable int FLargeurLignes = -1;
    mutable QString FTexteLignes;
    mutable QString FPoliceLignes;
    mutable bool FCoupeLignes = true;
};

} // namespace zk
