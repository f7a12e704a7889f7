/*
 * Drives a table view listing the AED: it fills, filters, sorts and hides columns, and turns mouse
 * clicks into selection and callbacks. Data goes from the model through a sorting proxy to the
 * view, so row numbers here are those displayed, and an AED is identified by its id, which
 * survives a sort or a refill. Each refill is followed by the same steps: hide columns, sort
 * again, clear the selection. The school year and the settings are kept by address and must
 * outlive this object.
 */
#include "src/forms/GrilleAEDAssistant.h"

#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplicationTableauDeBordAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace thrx {

using T = TTypeColonneTableauDeBordAED;

namespace {

// The cell images are drawn in the middle of their cell, not before a text.
class TDelegueGrilleAED : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        // Only a cell with a picture and no text gets the centred drawing. The rest goes to the
        // base class with the untouched aOption, since the base initialises its own copy.
        if (option.icon.isNull() || !option.text.isEmpty()) {
            QStyledItemDelegate::paint(aPainter, aOption, aIndex);
            return;
        }
        const QIcon icone = option.icon;
        // With the icon and its flag removed, the style draws only the cell's background and
        // selection, and the picture is then painted on top.
        option.icon = QIcon();
        option.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget *vue = option.widget;
        QStyle *style = vue ? vue->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, vue);
        // At most 20 pixels, less in a small cell, with a margin of 1 on each side: a cell of 30
        // by 16 gives min(20, 28, 14) = 14.
        const int cote = std::min({20, option.rect.width() - 2, option.rect.height() - 2});
        const QRect zone(option.rect.center().x() - cote / 2, option.rect.center().y() - cote / 2, cote, cote);
        icone.paint(aPainter, zone);
    }
};

} // namespace

TGrilleAEDAssistant::TGrilleAEDAssistant(QTableView &aGrille, const TAnneeScolaire &aAnnee,
                                         const TParametresApplicationTableauDeBordAED &aParametres,
                                         const TTheme &aTheme, int aHauteurLigne, TCallbacks aCallbacks,
                                         bool aVisionneuse)
    : QObject(&aGrille), FGrille(&aGrille), FAnnee(&aAnnee), FParametres(&aParametres),
      FModele(aAnnee, aParametres, aTheme), FProxy(FModele), FHauteurLigne(aHauteurLigne),
      FCallbacks(std::move(aCallbacks)), FVisionneuse(aVisionneuse)
{
    QTableView &g = *FGrille;
    // Must come before the selectionModel() connection below: the view creates a new selection
    // model with each setModel(), and a connection to the former one would be lost.
    g.setModel(&FProxy);
    g.setItemDelegate(new TDelegueGrilleAED(&g));
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::SingleSelection);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setFocusPolicy(Qt::NoFocus);
    g.setWordWrap(false);
    g.verticalHeader()->hide();
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The right button is handled in eventFilter() instead.
    g.setContextMenuPolicy(Qt::NoContextMenu);
    QPalette palette = g.palette();
    palette.setColor(QPalette::Base, QColor(0xF0, 0xF8, 0xFF)); // $FFF8F0 (blue, green, red)
    palette.setColor(QPalette::Highlight, zk::versQColor(aTheme.couleurTableauDeBordAEDFondLigneSelectionnee()));
    palette.setColor(QPalette::HighlightedText, zk::versQColor(aTheme.couleurTableauDeBordAEDFonteLigneSelectionnee()));
    // Keeps the selected row's colours unchanged when the window is not the active one.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    g.setPalette(palette);
    // Clicks on the cells are delivered to the viewport, not to the view itself.
    g.viewport()->installEventFilter(this);
    connect(g.horizontalHeader(), &QHeaderView::sectionClicked, this, &TGrilleAEDAssistant::surClicEnTete);
    connect(g.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (FCallbacks.miseAJourGUI)
            FCallbacks.miseAJourGUI();
    });
    // Nothing is selected yet, so deselectionneGrille() calls miseAJourGUI from within this
    // constructor. That callback must therefore not count on its owner already holding a pointer
    // to this object.
    remplirGrille(true);
}

TGrilleAEDAssistant::~TGrilleAEDAssistant() = default;

void TGrilleAEDAssistant::initialiserGrille()
{
    ZK_TRACE_ROUTINE("TGrilleAEDAssistant.initialiserGrille");
    QTableView &g = *FGrille;
    QHeaderView *entete = g.horizontalHeader();
    entete->setSectionsClickable(true);
    entete->setSortIndicatorShown(FTypeColonneTriee.has_value());
    entete->setStretchLastSection(false);
    entete->setHighlightSections(false);
    g.verticalHeader()->setDefaultSectionSize(FHauteurLigne);
    g.verticalHeader()->setMinimumSectionSize(FHauteurLigne);
    // The widths come from the model's header size hints, so a user's resizing is lost whenever
    // the grid is initialised again.
    for (int c = 0; c < TModeleGrilleAED::NOMBRE_COLONNES; ++c)
        entete->resizeSection(c, FModele.headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width());
}

void TGrilleAEDAssistant::appliqueColonnesMasquees()
{
    for (int c = 0; c < TModeleGrilleAED::NOMBRE_COLONNES; ++c) {
        const T type = FModele.typeColonne(c);
        // The number, the name and the personal colour ignore the settings and stay visible.
        const bool toujours = type == T::tctNumero || type == T::tctNomAED || type == T::tctCouleurPersonnalisee;
        FGrille->setColumnHidden(c, !toujours && !FParametres->estAffichee(type));
    }
}

void TGrilleAEDAssistant::appliqueTri()
{
    if (!FTypeColonneTriee)
        return;
    // The sorted column is remembered by type, and its position is looked up again each time. A
    // type without a column leaves the proxy as it is.
    const int c = FModele.colonne(*FTypeColonneTriee);
    if (c < 0)
        return;
    FProxy.sort(c, FDirectionTri);
    FGrille->horizontalHeader()->setSortIndicatorShown(true);
    FGrille->horizontalHeader()->setSortIndicator(c, FDirectionTri);
}

void TGrilleAEDAssistant::remplirGrille(bool aInitialiserGrille)
{
    ZK_TRACE_ROUTINE("TGrilleAEDAssistant.remplirGrille");
    // Refills with the filter already in force; changeFiltre() is the way to set another.
    FModele.remplir(FModele.filtre());
    if (aInitialiserGrille)
        initialiserGrille();
    appliqueColonnesMasquees();
    appliqueTri();
    deselectionneGrille();
}

void TGrilleAEDAssistant::changeFiltre(int aQuotite)
{
    FModele.remplir(aQuotite);
    appliqueColonnesMasquees();
    appliqueTri();
    deselectionneGrille();
}

void TGrilleAEDAssistant::mettreAJourAED(qint64 aId)
{
    FModele.rafraichitAED(aId);
}

void TGrilleAEDAssistant::deselectionneGrille()
{
    // Read before clearing, because it decides who tells the GUI: if a row was selected, the
    // selectionChanged signal does; if not, the direct call below does.
    const bool avait = ligneSelectionnee() >= 0;
    FGrille->selectionModel()->clearSelection();
    FGrille->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // Cleared without a selection there is no signal: the bar still follows.
    if (!avait && FCallbacks.miseAJourGUI)
        FCallbacks.miseAJourGUI();
}

// Searches the displayed rows for the id. When the filter has left that AED out, it returns false
// and the current selection stays.
bool TGrilleAEDAssistant::selectionneAED(qint64 aId)
{
    for (int l = 0; l < FProxy.rowCount(); ++l)
        if (idLigneAffichee(l) == aId) {
            FGrille->selectRow(l);
            return true;
        }
    return false;
}

int TGrilleAEDAssistant::ligneSelectionnee() const
{
    // The view allows a single selected row, so the first one is enough.
    const QModelIndexList lignes = FGrille->selectionModel()->selectedRows();
    return lignes.isEmpty() ? -1 : lignes.first().row();
}

qint64 TGrilleAEDAssistant::idLigneAffichee(int aLigne) const
{
    if (aLigne < 0 || aLigne >= FProxy.rowCount())
        return -1;
    // The id is read through the proxy, so it matches the displayed row whatever the sort order.
    return FProxy.data(FProxy.index(aLigne, 0), TModeleGrilleAED::ROLE_ID_AED).value<qint64>();
}

qint64 TGrilleAEDAssistant::idAEDSelectionne() const
{
    return aed() ? aed()->id() : -1;
}

const TSurveillant *TGrilleAEDAssistant::aed() const
{
    // No selection passes through as -1: ligneSelectionnee() gives -1, idLigneAffichee(-1) gives
    // -1, and the result is null.
    const qint64 id = idLigneAffichee(ligneSelectionnee());
    return id < 0 ? nullptr : FAnnee->equipe().objetParId(id);
}

bool TGrilleAEDAssistant::enMajusculesPertinent() const
{
    return FAnnee->equipe().enMajusculesPertinent();
}

// Lists the names one per line, in the displayed order and limited to the rows that the filter
// keeps.
QString TGrilleAEDAssistant::texteListe() const
{
    QStringList noms;
    const int colonneNom = FModele.colonne(T::tctNomAED);
    for (int l = 0; l < FProxy.rowCount(); ++l)
        noms << FProxy.data(FProxy.index(l, colonneNom)).toString().trimmed();
    return noms.join(QLatin1Char('\n'));
}

void TGrilleAEDAssistant::copierListeDansPressePapiers()
{
    QApplication::clipboard()->setText(texteListe());
    zk::afficheInformation(
        FParametres->afficherDiminutifs()
            ? QStringLiteral("La liste des diminutifs des AED a été copiée avec succès au format texte dans le "
                             "Presse-papiers.")
            : QStringLiteral("La liste des noms et prénoms des AED a été copiée avec succès au format texte dans le "
                             "Presse-papiers."));
}

void TGrilleAEDAssistant::trie(int aColonne, Qt::SortOrder aOrdre)
{
    if (aColonne < 0 || aColonne >= TModeleGrilleAED::NOMBRE_COLONNES)
        return;
    const T type = FModele.typeColonne(aColonne);
    if (!TProxyTriGrilleAED::colonneTriable(type))
        return;
    // Sorting moves the rows, so the selection is noted by id and found again afterwards.
    const qint64 selection = idAEDSelectionne();
    FTypeColonneTriee = type;
    FDirectionTri = aOrdre;
    appliqueTri();
    if (selection >= 0)
        selectionneAED(selection);
}

void TGrilleAEDAssistant::surClicEnTete(int aColonne)
{
    const T type = FModele.typeColonne(aColonne);
    if (!TProxyTriGrilleAED::colonneTriable(type)) {
        // Keep the indicator on the column really sorted.
        if (FTypeColonneTriee)
            appliqueTri();
        else
            FGrille->horizontalHeader()->setSortIndicatorShown(false);
        return;
    }
    // False while nothing is sorted, as an empty optional equals no type. Successive clicks on one
    // column thus give ascending, descending, ascending; another column starts at ascending.
    const bool memeColonne = FTypeColonneTriee == type;
    trie(aColonne, memeColonne && FDirectionTri == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Handles presses and double clicks on the viewport. Returning true keeps the event from the view;
// returning false lets the view treat it as usual.
bool TGrilleAEDAssistant::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aObjet != FGrille->viewport())
        return false;
    const QEvent::Type t = aEvenement->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick)
        return false;
    auto *souris = static_cast<QMouseEvent *>(aEvenement);
    const QModelIndex index = FGrille->indexAt(souris->position().toPoint());
    const qint64 id = index.isValid() ? idLigneAffichee(index.row()) : -1;
    const bool droit = souris->button() == Qt::RightButton;
    const bool doubleClic = t == QEvent::MouseButtonDblClick;
    // In viewer mode these clicks are swallowed, while a plain left press still selects or
    // deselects.
    if (FVisionneuse && (droit || doubleClic))
        return true;
    // A click outside the rows clears the selection, which the view is not left to do.
    if (id < 0) {
        deselectionneGrille();
        return true;
    }
    if (droit || doubleClic) {
        // The view will not see this event, so the row is selected here, before the callbacks,
        // which may then rely on the selection.
        FGrille->selectRow(index.row());
        if (droit && FCallbacks.afficherPopupAED)
            FCallbacks.afficherPopupAED(id);
        if (doubleClic && souris->button() == Qt::LeftButton && FCallbacks.doubleClickAED)
            FCallbacks.doubleClickAED(id);
        return true;
    }
    // A plain press on a row is left to the view, which selects it and so triggers miseAJourGUI.
    return false;
}

} // namespace thrx
