#include "src/forms/ApercuDonneesAssistant.h"

#include "src/classes/copies/ApercuDonnees.h"
#include "src/widgets/DelegueTexteCoupe.h"

#include "zk/src/classes/TMonitoring.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace thrx {

namespace {

const QString NOM_AJUSTEMENT = QStringLiteral("ajustementColonnesApercu");

// The label and value columns share the grid's width, none scrolled out of sight: a value takes
// the width of the widest (a file's name, a date), up to three fifths of the room; the labels
// take the rest, each wrapped over as many lines as it needs; a value still too wide ends in
// « … », whole in its tooltip.
void ajusteColonnes(QTableWidget &g)
{
    if (g.columnCount() < 4)
        return;
    const int marge = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 4;
    int libelles = 0;
    int valeurs = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        const QTableWidgetItem *genre = g.item(r, 0);
        if (genre && genre->text() == QStringLiteral("1"))
            continue;
        for (const auto &[colonne, largeur] : {std::pair{2, &libelles}, std::pair{3, &valeurs}})
            if (const QTableWidgetItem *item = g.item(r, colonne))
                *largeur = std::max(*largeur, g.fontMetrics().horizontalAdvance(item->text()) + marge);
    }
    const int place = std::max(0, g.viewport()->width() - g.columnWidth(1));
    const int valeur = std::min(valeurs, place - std::min(libelles, place * 2 / 5));
    g.setColumnWidth(2, std::max(std::min(libelles, place - valeur), 0));
    g.resizeRowsToContents();
}

// Lays the columns out again at each width of the grid.
class TAjustementColonnes : public QObject
{
public:
    explicit TAjustementColonnes(QTableWidget &aGrille) : QObject(&aGrille), FGrille(aGrille)
    {
        setObjectName(NOM_AJUSTEMENT);
        aGrille.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aEvenement->type() == QEvent::Resize && !FEnCours) {
            FEnCours = true;
            ajusteColonnes(FGrille);
            FEnCours = false;
        }
        return QObject::eventFilter(aObjet, aEvenement);
    }

private:
    QTableWidget &FGrille;
    bool FEnCours = false;
};

} // namespace

TApercuDonneesAssistant::TApercuDonneesAssistant(const QString &aCheminCompletFichier, const QByteArray &aOctets,
                                                 QTableWidget *aGrille, bool aModeUtilisateur)
    : FApercuDonnees(std::make_unique<TApercuDonnees>(aCheminCompletFichier, aOctets)), FGrille(aGrille),
      FModeDeveloppeur(!aModeUtilisateur)
{
    ZK_TRACE_ROUTINE("TApercuDonneesAssistant.Create");
    prepareGrille(*FGrille);
    remplirGrille();
}

TApercuDonneesAssistant::~TApercuDonneesAssistant() = default;

bool TApercuDonneesAssistant::donneesLisibles() const
{
    return FApercuDonnees->donneesLisibles();
}

void TApercuDonneesAssistant::prepareGrille(QTableWidget &g)
{
    g.setColumnCount(4);
    g.setColumnHidden(0, true);
    g.setColumnWidth(1, 45);
    // The label and value columns share the grid's width (ajusteColonnes): nothing lies past it.
    g.horizontalHeader()->setStretchLastSection(true);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setWordWrap(true);
    if (!g.findChild<QObject *>(NOM_AJUSTEMENT, Qt::FindDirectChildrenOnly))
        new TAjustementColonnes(g);
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    g.verticalHeader()->setDefaultSectionSize(22);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::SingleSelection);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setShowGrid(true);
    // A long title or file name is cut with « … »: its tooltip gives it whole.
    if (!qobject_cast<widgets::TDelegueTexteCoupe *>(g.itemDelegate()))
        g.setItemDelegate(new widgets::TDelegueTexteCoupe(&g));
}

void TApercuDonneesAssistant::remplirGrille()
{
    const std::vector<TLigneApercu> lignes = FApercuDonnees->lignes(FModeDeveloppeur);
    FGrille->setUpdatesEnabled(false);
    FGrille->clearContents();
    FGrille->clearSpans();
    FGrille->setRowCount(static_cast<int>(lignes.size()));
    const QColor fondSection = QApplication::palette().color(QPalette::Button);
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const TLigneApercu &l = lignes[static_cast<size_t>(r)];
        const bool section = l.FType == TTypeLigneApercu::tlaSection;
        const QString textes[4] = {section ? QStringLiteral("1") : QStringLiteral("0"), l.FNumero, l.FLibelle,
                                   l.FValeur};
        for (int c = 0; c < 4; ++c) {
            auto *cellule = new QTableWidgetItem(textes[c]);
            if (c == 1)
                cellule->setTextAlignment(Qt::AlignCenter);
            if (section) {
                QFont gras = cellule->font();
                gras.setBold(true);
                cellule->setFont(gras);
                cellule->setBackground(fondSection);
                // A section title is not selectable.
                cellule->setFlags(Qt::ItemIsEnabled);
            } else
                cellule->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            FGrille->setItem(r, c, cellule);
        }
        if (section)
            FGrille->setSpan(r, 2, 1, 2);
    }
    ajusteColonnes(*FGrille);
    FGrille->setUpdatesEnabled(true);
}

} // namespace thrx
