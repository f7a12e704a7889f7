#pragma once
// A table cell that draws minutes done against minutes due as a horizontal bar with a
// text over it. Generic: the model gives the two values and the text in item roles
// (texts are made when the model changes, never while painting) and the owner gives the
// colours, already resolved. Qt only.
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

namespace thrx {

// Partial not above full.
enum class TProgressBarMaisonTypeAffichage {
    tpmPourcentage,
    tpmPourcentageValeurPartielleValeurPleine,
    tpmValeurPartielle,
    tpmValeurPartielleValeurPleine,
    tpmValeurPartielleValeurPleineDelta
};
// Partial above full.
enum class TProgressBarMaisonTypeAffichageDepasse {
    tpmdPourcentage,
    tpmdPourcentageDelta,
    tpmdDelta,
    tpmdValeurPartielleDelta,
    tpmdMessageFixe
};

// What a cell shows and how its text is made.
struct TTexteProgressBarMaison
{
    TProgressBarMaisonTypeAffichage typeAffichage = TProgressBarMaisonTypeAffichage::tpmPourcentage;
    TProgressBarMaisonTypeAffichageDepasse typeAffichageDepasse =
        TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentageDelta;
    QString messageFixeValeurDepassee = QStringLiteral("Trop d'heures attribuées");
    // Minutes as a text, and partial against full as a percentage text: the caller's
    // formats (the widget knows no rounding rule of its own).
    std::function<QString(int)> formateMinutes;
    std::function<QString(int aPartielle, int aPleine)> formatePourcentage;

    // The cell's text for these values.
    QString texte(int aPartielle, int aPleine) const;
    // "%s en trop" or "%s en moins" (0 mn en moins when equal).
    QString delta(int aPartielle, int aPleine) const;
};

struct TCouleursProgressBarMaison
{
    // How much the bar's colour is lightened for an automatic empty part.
    static constexpr int POURCENTAGE_ECLAIRCISSEMENT = 15;

    QColor fond = Qt::white;
    QColor barre = QColor(0x9A, 0xCD, 0x32);
    QColor partieVide = QColor(0xE7, 0xF4, 0xCC);
    QColor depasse = QColor(0xFF, 0x00, 0x00);
    QColor fonte = Qt::black;
    QColor fonteDepasse = Qt::white; // contrasts with depasse
};

class TProgressBarMaison : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Item roles the cell reads; a cell without both values is painted as a plain cell.
    static constexpr int ROLE_VALEUR_PARTIELLE = Qt::UserRole + 40;
    static constexpr int ROLE_VALEUR_PLEINE = Qt::UserRole + 41;
    static constexpr int MARGE_INTERIEURE = 5;

    explicit TProgressBarMaison(QObject *aParent = nullptr);

    bool afficherProgressBar = true;
    bool afficherTexte = true;
    TCouleursProgressBarMaison couleurs;

    void paint(QPainter *aPeintre, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override;

    // Width of the filled part of an inner rectangle of aLargeur pixels: 0 when the full
    // value is 0 or below, the whole width when the partial value exceeds it.
    static int largeurRemplie(int aLargeur, int aPartielle, int aPleine);
};

} // namespace thrx
