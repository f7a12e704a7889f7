#include "src/forms/ApercuDonneesAssistant.h"

#include "src/classes/copies/ApercuDonnees.h"
#include "src/widgets/DelegueTexteCoupe.h"

#include "zk/src/classes/TMonitoring.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

namespace thrx {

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
    g.setColumnWidth(2, 500);
    g.horizontalHeader()->setStretchLastSection(true);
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
    FGrille->setUpdatesEnabled(true);
}

} // namespace thrx
