#pragma once
// A label of plain text that quotes paths: its text stays the sentence (what a screen reader
// reads and a copy gives), and it lays the lines out itself so that a path never breaks after
// its opening quote (zk/src/gui/LignesAvecChemins.h). Word-wrapped unless told otherwise.
// Selectable by mouse when its interaction flags say so (a message box's text): Ctrl+C and its
// context menu copy the selection as it is in the text.
#include <QLabel>
#include <QStringList>

#include <utility>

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
    // The part of the text selected (empty without selection).
    QString texteSelectionne() const;

protected:
    void paintEvent(QPaintEvent *aEvenement) override;
    void mousePressEvent(QMouseEvent *aEvenement) override;
    void mouseMoveEvent(QMouseEvent *aEvenement) override;
    void mouseReleaseEvent(QMouseEvent *aEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent *aEvenement) override;
    void keyPressEvent(QKeyEvent *aEvenement) override;
    void contextMenuEvent(QContextMenuEvent *aEvenement) override;

private:
    // The size of the text laid out at aLargeur, margins included.
    QSize tailleAvecMarges(int aLargeur) const;
    QMargins marges() const;
    // Where the text is drawn.
    QRect zoneTexte() const;
    // The top of the first line and the left of each line (its alignment) in zoneTexte.
    int hautDesLignes(const QRect &aZone, qsizetype aNombre) const;
    qreal gaucheDeLigne(const QRect &aZone, const QString &aLigne) const;
    // The position in the text nearest to aPoint.
    qsizetype positionEn(QPoint aPoint) const;
    bool selectionnable() const;
    // The selection's bounds in the text; equal without selection.
    std::pair<qsizetype, qsizetype> selection() const;
    void copie() const;
    void selectionneTout();

    // The last lines laid out, for the width, text and font they were made for.
    mutable QStringList FLignes;
    mutable int FLargeurLignes = -1;
    mutable QString FTexteLignes;
    mutable QString FPoliceLignes;
    mutable bool FCoupeLignes = true;
    // The selection, from its anchor to where the mouse is, for the text it was made in.
    qsizetype FAncre = 0;
    qsizetype FCurseur = 0;
    QString FTexteSelection;
    bool FSelectionEnCours = false;
};

} // namespace zk
