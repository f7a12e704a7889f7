/*
 * Shows the recorded actions in a grid driven by a category list and a text filter. The
 * constructor builds the widgets, connects both filters to one handler and fills the grid once;
 * after that a change of either filter rebuilds the whole grid through remplirGrilleActions. The
 * rows come from lignesHistoriqueActions, which receives the text, the category and the maximum
 * number of actions, so nothing is filtered in the grid itself. The form keeps a reference to the
 * program's data, which must outlive it.
 */
#include "src/forms/Ecran13HistoriqueActions.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/HistoriqueActions.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>
#include <QVBoxLayout>

namespace thrx {

TFormHistoriqueActions::TFormHistoriqueActions(QWidget *aOwner, const TDonneesProgramme &aDonnees,
                                               const TCommandLine *aCommandLine)
    : QDialog(aOwner), FDonnees(aDonnees)
{
    ZK_TRACE_ROUTINE("TFormHistoriqueActions.Create");
    setObjectName(QStringLiteral("Ecran13HistoriqueActions"));
    // The helper comes first because the layout below is installed on its main panel.
    FHelper = creeFormHelperFermer(this, titreFenetre(82, aCommandLine), QString(),
                                   [](zk::TFormHelper &h) { h.widthValider = 150; });

    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(10, 10, 10, 10);
    auto *haut = new QHBoxLayout;
    disposition->addLayout(haut);
    FCbbCategorie = new QComboBox;
    FCbbCategorie->setObjectName(QStringLiteral("cbbCategorie"));
    // The chosen text is turned back into a category by renvoieCategorieAction, so the items must
    // stay the descriptions that this same class supplies.
    FCbbCategorie->addItems(TActionAssistant::renvoieDescriptionsCategories());
    FCbbCategorie->setCurrentIndex(0);
    haut->addWidget(FCbbCategorie);
    FEdtFiltre = new QLineEdit;
    FEdtFiltre->setObjectName(QStringLiteral("edtFiltre"));
    FEdtFiltre->setPlaceholderText(QStringLiteral("Filtre sur la description ou la remarque"));
    FEdtFiltre->setFixedWidth(350);
    haut->addWidget(FEdtFiltre);
    haut->addStretch(1);
    FLblStatus = new QLabel;
    FLblStatus->setObjectName(QStringLiteral("lblStatus"));
    FLblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLblStatus->setMinimumWidth(513);
    haut->addWidget(FLblStatus);

    FGrille = new QTableWidget(0, 7);
    FGrille->setObjectName(QStringLiteral("grille"));
    FGrille->setHorizontalHeaderLabels({QString(), QStringLiteral("Date et heure"), QStringLiteral("Catégorie"),
                                        QStringLiteral("Utilisateur"), QStringLiteral("ID action"),
                                        QStringLiteral("Description"), QStringLiteral("Éventuelle remarque")});
    // One width per column, in the order of the header texts and of textes in
    // remplirGrilleActions: the three lists change together. The last width gives way to the
    // stretched section.
    const int largeurs[] = {70, 135, 90, 130, 80, 350, 830};
    for (int c = 0; c < 7; ++c)
        FGrille->setColumnWidth(c, largeurs[c]);
    FGrille->horizontalHeader()->setFixedHeight(26);
    FGrille->horizontalHeader()->setStretchLastSection(true);
    FGrille->verticalHeader()->hide();
    FGrille->verticalHeader()->setDefaultSectionSize(22);
    FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrille->setSelectionBehavior(QAbstractItemView::SelectRows);
    disposition->addWidget(FGrille, 1);

    const TParametresApplicationAutres &autres = *FDonnees.parametresApplication().autres();
    // Computed once here; a filter change leaves this text as it is.
    FLblStatus->setText(statutHistoriqueActions(autres.nombreMaximumActionsCollectees(), autres.collecterActions()));
    const auto filtre = [this] { remplirGrilleActions(FEdtFiltre->text().trimmed()); };
    // Connected after the list was filled and set to its first item, so that building the form
    // does not fill the grid before the explicit call below.
    connect(FCbbCategorie, &QComboBox::currentIndexChanged, this, filtre);
    connect(FEdtFiltre, &QLineEdit::textChanged, this, filtre);
    remplirGrilleActions(QString());
    resize(1740, 735);
}

void TFormHistoriqueActions::remplirGrilleActions(const QString &aFiltre)
{
    // The category is read from the list while the text comes as a parameter, so a caller that
    // passes its own text still gets the category on screen.
    const TCategoriesActions categorie = TActionAssistant::renvoieCategorieAction(FCbbCategorie->currentText());
    const int maximum = FDonnees.parametresApplication().autres()->nombreMaximumActionsCollectees();
    const std::vector<TLigneHistoriqueActions> lignes = lignesHistoriqueActions(FDonnees, aFiltre, categorie, maximum);
    const QColor session = zk::versQColor(FDonnees.theme().couleurActionDepuisDernierDemarrage());
    const QColor fenetre = QApplication::palette().color(QPalette::Base);
    // Painting is suspended during the rebuild and resumed after the last row.
    FGrille->setUpdatesEnabled(false);
    FGrille->clearContents();
    FGrille->setRowCount(static_cast<int>(lignes.size()));
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const TLigneHistoriqueActions &l = lignes[static_cast<size_t>(r)];
        const QString textes[7] = {l.FNumero,      zk::formateDateHeure(l.FDateHeure),
                                   l.FCategorie,   l.FUtilisateur,
                                   l.FIdentifiant, l.FDescription,
                                   l.FRemarque};
        for (int c = 0; c < 7; ++c) {
            auto *cellule = new QTableWidgetItem(textes[c]);
            // The first five columns hold short values and are centred; the description and the
            // remark keep the default alignment.
            if (c < 5)
                cellule->setTextAlignment(Qt::AlignCenter);
            // The tint follows the row's own flag: a row of the current run takes the theme's
            // colour, another one the palette's base colour.
            cellule->setBackground(l.FSessionCourante ? session : fenetre);
            FGrille->setItem(r, c, cellule);
        }
    }
    FGrille->setUpdatesEnabled(true);
}

bool afficheEcran13HistoriqueActions(QWidget *aOwner, TDonneesProgramme &aDonnees, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran13HistoriqueActions");
    TFormHistoriqueActions form(aOwner, aDonnees, aCommandLine);
    zk::retaille(&form, aDonnees.parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
    // The constructor has already filled the grid, so this opening is recorded after the list on
    // screen was read.
    aDonnees.actionsCollector().actionPriveeOuvrirEcran13HistoriqueActions();
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
