/*
 * Shows the posts of the school year as a board of four lists (all posts, those of a chosen
 * planning, those of the semainier, the unused ones) under a button bar, and carries out the
 * actions on them. An action changes the list of posts, tells the dispatcher and redraws; notices
 * coming back through the I_ methods redraw as well, and bursts about barrettes are merged into
 * one deferred refresh. A single selected id, FIdSelection, is shared by the four lists and
 * decides what the bar and the modify and delete actions apply to. The list of unused ids, rebuilt
 * by each complete refresh, decides what may be deleted. Items hold only an id, a text and two
 * colours, so a post is looked up again by id each time it is needed.
 */
#include "src/forms/Frame05TableauDeBordPostes.h"

#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "src/forms/BarreOutilsTableauDeBord.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/forms/RoutinesTableauxDeBord.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Data kept on each item beside its text: the post's id, then the two colours that ecritItem
// writes and the delegate reads.
constexpr int ROLE_ID_POSTE = Qt::UserRole + 1;
constexpr int ROLE_FOND = Qt::UserRole + 2;  // QColor, invalid: none
constexpr int ROLE_FONTE = Qt::UserRole + 3; // QColor
// A key, not a path to load: texteItem writes it in the img tag and the delegate registers the
// picture under the same name, so both must use this constant.
const QString IMAGE_COULEUR_PERSONNALISEE = QStringLiteral("23_COULEUR_PERSONNALISEE.png");

// Draws an item: its own colours (or the theme's selected ones) and its HTML text, centred.
class TDeleguePostes : public QStyledItemDelegate
{
public:
    // The theme is kept by pointer and read again at each painting, so it must outlive the
    // delegate.
    TDeleguePostes(const TTheme &aTheme, QObject *aParent) : QStyledItemDelegate(aParent), FTheme(&aTheme)
    {
        // The picture is rendered once here, since paint runs for each visible item at each
        // redraw.
        FImage = iconeProgramme(QStringLiteral("TDB_COULEUR_PERSONNALISEE")).pixmap(16, 16).toImage();
    }

    // Paints the item entirely by itself: a rounded rectangle for the background, then a temporary
    // QTextDocument for the text, because item texts are HTML and may hold the picture.
    void paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        const bool selectionne = aOption.state.testFlag(QStyle::State_Selected);
        const QRect r = aOption.rect.adjusted(1, 0, -1, 0);
        QColor fond = aIndex.data(ROLE_FOND).value<QColor>();
        QColor fonte = aIndex.data(ROLE_FONTE).value<QColor>();
        // The selection replaces the post's own colours completely, so a selected item looks the
        // same whatever its post's colour.
        if (selectionne) {
            fond = zk::versQColor(FTheme->couleurTableauDeBordPostesFondLigneSelectionnee());
            fonte = zk::versQColor(FTheme->couleurTableauDeBordPostesFonteLigneSelectionnee());
        }
        // ecritItem stores invalid colours when the display in colour is off; such items come out
        // black on white.
        if (!fond.isValid())
            fond = Qt::white;
        if (!fonte.isValid())
            fonte = Qt::black;
        // The painter is shared with the other items: the translation and the clipping set below
        // must be undone by the restore at the end.
        aPainter->save();
        aPainter->setRenderHint(QPainter::Antialiasing);
        aPainter->setPen(selectionne ? QPen(Qt::black, 1.5) : QPen(fond.darker(130)));
        aPainter->setBrush(fond);
        // The half pixel inset puts the outline on pixel centres and keeps it inside the item's
        // rectangle.
        aPainter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        QTextDocument document;
        document.setDefaultFont(aOption.font);
        // Resource and style sheet must be in place before setHtml: the name in the img tag is
        // resolved from the document's resources, and a default style sheet applies only to HTML
        // set after it.
        document.addResource(QTextDocument::ImageResource, QUrl(IMAGE_COULEUR_PERSONNALISEE), FImage);
        document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(fonte.name()));
        document.setHtml(QStringLiteral("<body>%1</body>").arg(aIndex.data(Qt::DisplayRole).toString()));
        // Leaves 4 pixels on each side. For an item 200 wide, r is 198 wide and the text gets 190.
        document.setTextWidth(r.width() - 8);
        QTextOption option = document.defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        // A title too long for the column stays on one line and is cut by the clipping, as all
        // items have the same height.
        option.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(option);
        // Measured only once width, alignment and wrapping are set, since they change the layout
        // and so the height.
        const qreal h = document.size().height();
        // Centres the text vertically: with r 30 high and a text 20 high, it starts 5 pixels below
        // the top.
        aPainter->translate(r.left() + 4, r.top() + (r.height() - h) / 2);
        // Expressed in the translated coordinates, hence the origin at 0, 0.
        aPainter->setClipRect(QRectF(0, 0, r.width() - 8, h));
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.palette.setColor(QPalette::Text, fonte);
        document.documentLayout()->draw(aPainter, contexte);
        aPainter->restore();
    }

    // Forces one height for all items, which the lists rely on through setUniformItemSizes.
    QSize sizeHint(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        return {QStyledItemDelegate::sizeHint(aOption, aIndex).width(), TFrameTableauDeBordPostes::HAUTEUR_ITEM};
    }

private:
    const TTheme *FTheme;
    QImage FImage;
};

} // namespace

// The order matters. The board comes first because the other steps use its lists and combo box,
// and the bar precedes the refresh so that its state can follow the lists. Registration with the
// dispatcher comes last, so that a notice can only reach a finished dashboard:
// I_miseAJourParametres, for one, uses the bar without testing it.
TFrameTableauDeBordPostes::TFrameTableauDeBordPostes(QWidget *aParent, const TContexteTableauDeBord &aContexte)
    : QWidget(aParent), FContexte(aContexte), FPopupMenu(new QMenu(this)),
      FTailleGlyphs(tailleGlyphesTableauDeBord(*aContexte.parametresApplication))
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordPostes.Create");
    setObjectName(QStringLiteral("TableauDeBordPostes"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    construitKanban();
    disposition->addWidget(FKanban, 1);
    remplitListePlannings();
    construitBarreOutils();
    rafraichissementComplet();
    miseAJourBarreOutils();
    retaille();
    if (FContexte.dispatcher)
        FContexte.dispatcher->referenceObject(this);
}

// Mirrors the registration at the end of the constructor; without it the dispatcher would keep a
// pointer to a destroyed listener.
TFrameTableauDeBordPostes::~TFrameTableauDeBordPostes()
{
    if (FContexte.dispatcher)
        FContexte.dispatcher->dereferenceObject(this);
}

// Asks the school year at each call rather than keeping a reference of its own.
TListePostes &TFrameTableauDeBordPostes::postes() const
{
    return FContexte.anneeScolaire->listeDesPostes();
}

bool TFrameTableauDeBordPostes::couleursAffichees() const
{
    return FContexte.parametresApplication->tableauDeBordPostes()->afficherPostesEnCouleur();
}

// Builds the four columns in one loop, each with a header, a list and a footer. The loop index
// doubles as the TColonne value and as the index in FColonnes, FListes and FFooters, so the
// headings must stay in the order of that enumeration.
void TFrameTableauDeBordPostes::construitKanban()
{
    FKanban = new QWidget(this);
    FKanban->setObjectName(QStringLiteral("kanbanPostes"));
    // Without it the palette's window colour set below would not be painted on a plain child
    // widget.
    FKanban->setAutoFillBackground(true);
    QPalette palette = FKanban->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF8, 0xFF)); // $FFF8F0 (blue, green, red)
    FKanban->setPalette(palette);
    auto *rangee = new QHBoxLayout(FKanban);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(ESPACEMENT_COLONNES);
    // The second heading is empty because the planning column carries the combo box instead of a
    // label.
    const std::array<QString, 4> entetes = {QStringLiteral("Tous vos postes \"Vie Scolaire\""), QString(),
                                            QStringLiteral("Postes utilisés dans votre semainier de travail"),
                                            QStringLiteral("Postes \"Vie Scolaire\" totalement inutilisés")};
    for (int c = 0; c < 4; ++c) {
        auto *colonne = new QFrame(FKanban);
        colonne->setObjectName(QStringLiteral("colonne%1").arg(c));
        colonne->setFrameShape(QFrame::StyledPanel);
        auto *pile = new QVBoxLayout(colonne);
        pile->setContentsMargins(0, 5, 0, 5);
        pile->setSpacing(4);
        if (c == tcPlanning) {
            FCbbPlannings = new QComboBox(colonne);
            FCbbPlannings->setObjectName(QStringLiteral("cbbPlannings"));
            FCbbPlannings->setToolTip(QStringLiteral("Liste des plannings hebdomadaires disponibles"));
            auto *ligne = new QHBoxLayout;
            ligne->setContentsMargins(5, 0, 5, 0);
            ligne->addWidget(FCbbPlannings);
            pile->addLayout(ligne);
            // Reached by a choice of the user and by choisitPlanning; remplitListePlannings and
            // the renaming block this signal and refresh by themselves.
            connect(FCbbPlannings, &QComboBox::currentIndexChanged, this, [this] {
                executeAvecGarde("TFrameTableauDeBordPostes.cbbPlanningsChange", [this] {
                    rafraichissementPlanning();
                    effaceSelection();
                });
            });
        } else {
            auto *entete = new QLabel(entetes[static_cast<std::size_t>(c)], colonne);
            entete->setAlignment(Qt::AlignCenter);
            entete->setWordWrap(true);
            QFont f = entete->font();
            f.setBold(true);
            entete->setFont(f);
            entete->setMinimumHeight(26);
            pile->addWidget(entete);
        }
        auto *liste = new QListWidget(colonne);
        liste->setObjectName(QStringLiteral("liste%1").arg(c));
        liste->setItemDelegate(new TDeleguePostes(*FContexte.theme, liste));
        liste->setSpacing(1);
        // Lets the list measure one item for all of them; valid only while items share
        // HAUTEUR_ITEM.
        liste->setUniformItemSizes(true);
        liste->setFrameShape(QFrame::NoFrame);
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        // Without focus the list cannot be moved through with the arrow keys, which would change
        // its highlight without going through selectionne, leaving FIdSelection behind.
        liste->setFocusPolicy(Qt::NoFocus);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Mouse presses in a scrolling view are delivered to its viewport, so the filter is
        // installed there and not on the list.
        liste->viewport()->installEventFilter(this);
        // A copy for this turn of the loop: the slot runs long after c has changed.
        const auto colonneListe = static_cast<TColonne>(c);
        connect(liste, &QListWidget::itemClicked, this, [this, colonneListe](QListWidgetItem *aItem) {
            executeAvecGarde("TFrameTableauDeBordPostes.selection", [this, colonneListe, aItem] {
                selectionne(colonneListe, aItem->data(ROLE_ID_POSTE).value<qint64>());
            });
        });
        // modifierPoste works on FIdSelection, which the first click of the double click has
        // already set through itemClicked.
        connect(liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) {
            executeAvecGarde("TFrameTableauDeBordPostes.modifierPoste", [this] { modifierPoste(); });
        });
        pile->addWidget(liste, 1);
        auto *footer = new QLabel(colonne);
        footer->setObjectName(QStringLiteral("footer%1").arg(c));
        footer->setAlignment(Qt::AlignCenter);
        footer->setTextFormat(Qt::PlainText); // it names the planning
        footer->setWordWrap(true);
        pile->addWidget(footer);
        FColonnes[static_cast<std::size_t>(c)] = colonne;
        FListes[static_cast<std::size_t>(c)] = liste;
        FFooters[static_cast<std::size_t>(c)] = footer;
        rangee->addWidget(colonne);
    }
}

// Creates the buttons in display order and keeps the index that each creation returns. The rest of
// the class refers to buttons only through FIndices, so inserting a button or a separation here
// needs no renumbering elsewhere.
void TFrameTableauDeBordPostes::construitBarreOutils()
{
    FBarreOutils =
        std::make_unique<zk::TBarreOutils>(FTailleGlyphs, imagesListe(TListeImages::tliTableauxDeBord), this);
    zk::TBarreOutils &b = *FBarreOutils;
    // Wraps each action so that it runs under executeAvecGarde and the bar is brought up to date
    // afterwards, whichever way the action returned. The name is kept as a bare pointer: pass
    // string literals only.
    auto garde = [this](const char *aNom, std::function<void()> aAction) {
        return [this, aNom, aAction = std::move(aAction)] {
            executeAvecGarde(aNom, aAction);
            miseAJourBarreOutils();
        };
    };
    // An alias of the member, not of a local object, so the lambdas that capture it by reference
    // stay valid after this method returns.
    TContexteTableauDeBord &c = FContexte;
    // Handed to the three routines that add several posts, as the refresh of this dashboard.
    auto fin = [this] { rafraichissementComplet(); };
    FIndices.ajouter = b.ajouteBouton(40, QStringLiteral("Ajouter un poste \"Vie Scolaire\""),
                                      garde("ajouterPoste", [this] { ajouterPoste(); }));
    // The viewer mode is tested again inside the action, so that the protection of the data does
    // not rest on the button being disabled. The two buttons that follow do the same.
    FIndices.habituels = b.ajouteBouton(
        41, QStringLiteral("Ajouter des postes \"Vie Scolaire\" à partir d'une liste de postes habituels"),
        garde("ajoutePostesHabituels", [this, &c, fin] {
            if (!c.visionneuse)
                ajoutePostesHabituels(c.formParent, *c.dispatcher, *c.collector, postes(), fin);
        }));
    FIndices.pressePapiers = b.ajouteBouton(
        42, QStringLiteral("Ajouter des postes \"Vie Scolaire\" à partir du contenu du Presse-papiers"),
        garde("ajoutePostesDepuisPressePapiers", [this, &c, fin] {
            if (!c.visionneuse)
                ajoutePostesDepuisPressePapiers(c.formParent, *c.dispatcher, *c.collector, postes(), fin);
        }));
    FIndices.fichier = b.ajouteBouton(
        43, QStringLiteral("Ajouter des postes \"Vie Scolaire\" à partir d'un fichier sauvé précédemment"),
        garde("ajoutePostesDepuisFichier", [this, &c, fin] {
            if (!c.visionneuse)
                ajoutePostesDepuisFichier(c.formParent, *c.dispatcher, *c.collector, postes(), fin);
        }));
    b.ajouteSeparation();
    FIndices.modifier = b.ajouteBouton(44, QStringLiteral("Modifier le poste \"Vie Scolaire\" sélectionné"),
                                       garde("modifierPoste", [this] { modifierPoste(); }));
    FIndices.supprimer =
        b.ajouteBouton(45, QStringLiteral("Supprimer le poste \"Vie Scolaire\" sélectionné (confirmation demandée)"),
                       garde("supprimerPoste", [this] { supprimerPoste(); }));
    FIndices.supprimerInutilises = b.ajouteBouton(
        46, QStringLiteral("Supprimer tous les postes \"Vie Scolaire\" inutilisés (confirmation demandée)"),
        garde("supprimerPostesInutilises", [this] { supprimerPostesInutilises(); }));
    b.ajouteSeparation();
    FIndices.copier = b.ajouteBouton(47,
                                     QStringLiteral("Copier les intitulés de la liste actuelle de vos postes \"Vie "
                                                    "Scolaire\" dans le Presse-papiers"),
                                     garde("copieListePostesDansPressePapiers",
                                           [this, &c] { copieListePostesDansPressePapiers(*c.collector, postes()); }));
    FIndices.copierToutesAnnees = b.ajouteBouton(
        48,
        QStringLiteral("Copier la liste de tous les postes \"Vie Scolaire\" de toutes les années scolaires dans le "
                       "Presse-papiers"),
        garde("copieListeTousLesPostesDansPressePapiers",
              [&c] { copieListeTousLesPostesDansPressePapiers(&c.intitulesTousLesPostes); }));
    // Shared by the three export buttons, which differ only by the format; each captures its own
    // copy, since this local variable ends with the method.
    auto exporte = [this, &c](TFormatExportation aFormat) {
        exporteListePostes(c.formParent, *c.collector, c.commandLine, postes(), aFormat,
                           *c.parametresApplication->exportationListePostes());
    };
    FIndices.exporterTexte = b.ajouteBouton(
        49, QStringLiteral("Exporter la liste de tous vos postes \"Vie Scolaire\" dans un fichier texte"),
        garde("exporteListePostes", [exporte] { exporte(TFormatExportation::tfeTXT); }));
    FIndices.exporterPDF =
        b.ajouteBouton(50, QStringLiteral("Exporter la liste de tous vos postes \"Vie Scolaire\" dans un fichier PDF"),
                       garde("exporteListePostes", [exporte] { exporte(TFormatExportation::tfePDF); }));
    FIndices.enregistrer = b.ajouteBouton(
        51, QStringLiteral("Enregistrer la liste de tous vos postes \"Vie Scolaire\" dans un fichier \"Horaxis\""),
        garde("exporteListePostes", [exporte] { exporte(TFormatExportation::tfeHRX); }));
    b.ajouteSeparation();
    FIndices.aleatoire =
        b.ajouteBouton(3,
                       QStringLiteral("Colorer aléatoirement tous les postes \"Vie Scolaire\" qui sont "
                                      "en mode \"couleur automatique\" (confirmation demandée)"),
                       garde("colorerAleatoirement", [this] { colorerAleatoirement(); }));
    FIndices.personnalisees = b.ajouteBouton(
        4,
        QStringLiteral(
            "Basculer tous les postes \"Vie Scolaire\" en mode \"couleur personnalisée\" (confirmation demandée)"),
        garde("toutesCouleursPersonnalisees", [this] { toutesCouleursPersonnalisees(); }));
    FIndices.automatiques = b.ajouteBouton(
        5,
        QStringLiteral(
            "Basculer tous les postes \"Vie Scolaire\" en mode \"couleur automatique\" (confirmation demandée)"),
        garde("toutesCouleursAutomatiques", [this] { toutesCouleursAutomatiques(); }));
    FIndices.undoCouleurs = b.ajouteBouton(6, QStringLiteral("Annuler le dernier choix de couleurs aléatoires"),
                                           garde("undoCouleurs", [this] { undoCouleurs(); }));
    // Help, shortcuts and configuration are added by a common routine, at the end of the bar;
    // their indices are copied so that miseAJourBarreOutils can reach them like the others.
    const TBoutonsCommunsTableauDeBord communs = ajouteBoutonsCommuns(
        b, FContexte, QStringLiteral("11_01_tableau_de_bord_postes.php"),
        QStringLiteral("Configuration du tableau de bord des postes \"Vie Scolaire\" [X]"), ONGLET, PAGE_PARAMETRES);
    FIndices.aide = communs.aide;
    FIndices.raccourcis = communs.raccourcis;
    FIndices.configuration = communs.configuration;
    b.OnUpdateEvent = [this](zk::TBarreOutils *) { miseAJourBarreOutils(); };
    b.placeBarreOutilsEnHaut(FContexte.parametresApplication->tableauDeBordPostes()->afficherBarreOutilsEnHaut());
}

// Refreshes -------------------------------------------------------------------------------

QString TFrameTableauDeBordPostes::texteItem(TColonne aColonne, const TPosteVieScolaire &aPoste) const
{
    // The delegate reads item texts as HTML, so a title must be escaped: « A < B » is stored as «
    // A &lt; B », otherwise part of it could be taken for a tag.
    const QString titre = aPoste.intitule().toHtmlEscaped();
    // The picture marks posts in custom colour mode, in the column of all posts only.
    if (aColonne == tcTous && !aPoste.couleurAutomatique())
        return QStringLiteral("<img src=\"%1\" style=\"vertical-align: middle\"/>&nbsp;&nbsp;%2")
            .arg(IMAGE_COULEUR_PERSONNALISEE, titre);
    // With this option the planning column shows the time of use beside the title. If the planning
    // is not found, the plain title below is used.
    if (aColonne == tcPlanning &&
        FContexte.parametresApplication->tableauDeBordPostes()->afficherTempsUtilisationPoste()) {
        if (const TPlanningHebdomadaire *p =
                FContexte.anneeScolaire->renvoiePlanningHebdomadaireParIntitule(FCbbPlannings->currentText())) {
            // The call asks for no filtering on the day, for the amplitude, and leaves out what is
            // outside the contract.
            const int minutes =
                tempsBarrettesJourPoste(p->listeDesBarrettes(), zk::TJours::tjourLundi, TInclureHorsContrat::non,
                                        aPoste.id(), -1, TTempsUtilise::amplitude, TFiltrerSurJour::non);
            // Starts from the raw title and escapes the whole result once. Starting from titre
            // would escape twice, and an « & » would show as « &amp; ».
            return texteItemPostePlanning(aPoste.intitule(), minutes).toHtmlEscaped();
        }
    }
    return titre;
}

// Rewrites an existing item in place from its post, found by the stored id. If the post no longer
// exists the item is left as it was, until the next refill removes it.
void TFrameTableauDeBordPostes::ecritItem(TColonne aColonne, QListWidgetItem &aItem) const
{
    const TPosteVieScolaire *p = postes().objetParId(aItem.data(ROLE_ID_POSTE).value<qint64>());
    if (p == nullptr)
        return;
    aItem.setText(texteItem(aColonne, *p));
    if (couleursAffichees()) {
        aItem.setData(ROLE_FOND, zk::versQColor(p->couleur()));
        // The text colour is derived from the background so that it stays readable on any post
        // colour.
        aItem.setData(ROLE_FONTE, zk::versQColor(renvoieCouleurFonteContrastee(p->couleur())));
    } else {
        // Invalid colours, not white and black, tell the delegate to use its defaults; old colours
        // must be overwritten when the display in colour is switched off.
        aItem.setData(ROLE_FOND, QColor());
        aItem.setData(ROLE_FONTE, QColor());
    }
}

void TFrameTableauDeBordPostes::ajouteItem(TColonne aColonne, const TPosteVieScolaire &aPoste)
{
    auto *item = new QListWidgetItem;
    // Must be set before ecritItem, which finds the post through it.
    item->setData(ROLE_ID_POSTE, aPoste.id());
    item->setSizeHint(QSize(10, HAUTEUR_ITEM));
    ecritItem(aColonne, *item);
    // The list takes ownership of the item, and its clear() deletes it.
    FListes[aColonne]->addItem(item);
}

// Keeps the order of the ids received, so callers must pass them already sorted. Unknown ids and
// the special « aucun poste » entry are skipped: a column can hold fewer items than ids received.
void TFrameTableauDeBordPostes::remplitColonne(TColonne aColonne, const zk::TListeIdentifiants &aIds)
{
    FListes[aColonne]->clear();
    for (qint64 id : aIds)
        if (const TPosteVieScolaire *p = postes().objetParId(id); p && !TListePostes::aucunPoste(*p))
            ajouteItem(aColonne, *p);
}

// Sorts the posts, then refills the columns of all, semainier and unused posts. The planning
// column is only emptied when no planning is chosen; a change that affects its items needs
// rafraichissementPlanning too.
void TFrameTableauDeBordPostes::rafraichissementComplet()
{
    ZK_TRACE_ROUTINE("TFrameTableauDeBordPostes.rafraichissementComplet");
    // Cancels the full part of a deferred refresh still waiting, since the work is being done now.
    FRafraichissementPrevu = false;
    // The items are about to be deleted, so the selection goes first. This also updates the bar,
    // but from the old lists: it has to be updated again once the refresh is over.
    effaceSelection();
    TListePostes &liste = postes();
    liste.trier();
    TAnneeScolaire &annee = *FContexte.anneeScolaire;

    // Built in the sorted order and without the « aucun poste » entry, which therefore counts
    // neither in the footer nor among the unused posts.
    zk::TListeIdentifiants tous;
    for (const TPosteVieScolaire *p : liste.elements())
        if (!TListePostes::aucunPoste(*p))
            tous.append(p->id());
    remplitColonne(tcTous, tous);
    FFooters[tcTous]->setText(
        texteFooterTousLesPostes(static_cast<int>(tous.size()), TListePostes::nombreMaximumPostes()));

    if (const TSemainier *semainier = annee.semainier()) {
        remplitColonne(tcSemainier,
                       liste.renvoieListeTriee(semainier->listeBarrettes().renvoieListeIdentifiantsPostesUtilises()));
        // Counts the items really shown, not the ids received, as remplitColonne may have skipped
        // some.
        FFooters[tcSemainier]->setText(texteFooterSemainier(FListes[tcSemainier]->count(), true));
    } else {
        FListes[tcSemainier]->clear();
        FFooters[tcSemainier]->setText(texteFooterSemainier(0, false));
    }

    // Unused means in the list but not among the ids used in the year: with posts 4, 7 and 9 and
    // only 7 used, the result is 4 and 9. The same list then enables and restricts the deletions,
    // so it must be rebuilt whenever a use changes.
    const zk::TListeIdentifiants utilises = annee.renvoieListeIdPostesUtilises(true);
    FListeIdentifiantsInutilises.clear();
    for (qint64 id : tous)
        if (!utilises.contains(id))
            FListeIdentifiantsInutilises.append(id);
    remplitColonne(tcInutilises, FListeIdentifiantsInutilises);
    FFooters[tcInutilises]->setText(texteFooterInutilises(static_cast<int>(FListeIdentifiantsInutilises.size())));

    if (FCbbPlannings->currentIndex() < 0) {
        FListes[tcPlanning]->clear();
        FFooters[tcPlanning]->setText(TEXTE_FOOTER_AUCUN_PLANNING);
    }
}

// Refills only the planning column, but clears the selection in all four. The planning is found by
// its title, the only thing the combo box stores.
void TFrameTableauDeBordPostes::rafraichissementPlanning()
{
    FRafraichissementPlanningPrevu = false;
    effaceSelection();
    const TPlanningHebdomadaire *planning =
        FCbbPlannings->currentIndex() < 0
            ? nullptr
            : FContexte.anneeScolaire->renvoiePlanningHebdomadaireParIntitule(FCbbPlannings->currentText());
    // Covers both no choice and a title that no longer matches a planning.
    if (planning == nullptr) {
        FListes[tcPlanning]->clear();
        FFooters[tcPlanning]->setText(TEXTE_FOOTER_AUCUN_PLANNING);
        return;
    }
    remplitColonne(tcPlanning, postes().renvoieListeTriee(planning->renvoieListeIdentifiantsPostesUtilises()));
    FFooters[tcPlanning]->setText(texteFooterPlanning(FListes[tcPlanning]->count(), planning->intitule()));
}

// Rewrites texts and colours without recreating items, so order, scrolling and selection are kept.
// Enough after a change of colours; not after an addition, a deletion or a renaming, which change
// the order or the counts.
void TFrameTableauDeBordPostes::rafraichissementTextes()
{
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < FListes[static_cast<std::size_t>(c)]->count(); ++i)
            ecritItem(static_cast<TColonne>(c), *FListes[static_cast<std::size_t>(c)]->item(i));
}

// Rebuilds the combo box while keeping the chosen planning, recognised by its title. If that title
// has gone, findText gives -1 and nothing is chosen any more.
void TFrameTableauDeBordPostes::remplitListePlannings()
{
    const QString choisi = FCbbPlannings->currentIndex() >= 0 ? FCbbPlannings->currentText() : QString();
    {
        // Clearing and refilling change the current index several times; unblocked, each change
        // would refresh the planning column from a half-filled list.
        const QSignalBlocker blocage(FCbbPlannings);
        FCbbPlannings->clear();
        const TListePlanningsHebdomadaires &plannings = FContexte.anneeScolaire->listePlanningsHebdomadaires();
        for (const TPlanningHebdomadaire *p : plannings.elements())
            FCbbPlannings->addItem(p->intitule());
        // Needed even when nothing was chosen: a combo box selects its first entry by itself when
        // filled, and -1 restores « no choice ».
        FCbbPlannings->setCurrentIndex(choisi.isEmpty() ? -1 : FCbbPlannings->findText(choisi));
    }
    // Done by hand because the signal was blocked. It also empties the column when the chosen
    // planning has disappeared.
    if (!choisi.isEmpty())
        rafraichissementPlanning();
}

// Signals are left active here, so the planning column follows through currentIndexChanged. An
// empty or unknown title leaves no planning chosen; choosing the current one again changes
// nothing.
void TFrameTableauDeBordPostes::choisitPlanning(const QString &aIntitule)
{
    FCbbPlannings->setCurrentIndex(aIntitule.isEmpty() ? -1 : FCbbPlannings->findText(aIntitule));
}

// The combo box is refilled first, as both refreshes read the current choice from it; the bar
// comes last because it depends on the new lists.
void TFrameTableauDeBordPostes::miseAJour()
{
    executeAvecGarde("TFrameTableauDeBordPostes.miseAJour", [this] {
        remplitListePlannings();
        rafraichissementComplet();
        rafraichissementPlanning();
        miseAJourBarreOutils();
    });
}

// Works out the state of the buttons from the lists, the selection, the undo colours and the
// viewer mode. Call it after changing any of these, as the bar does not watch them.
void TFrameTableauDeBordPostes::miseAJourBarreOutils()
{
    // effaceSelection and selectionne end here, and can do so only once construitBarreOutils has
    // created the bar.
    if (!FBarreOutils)
        return;
    zk::TBarreOutils &b = *FBarreOutils;
    const bool v = FContexte.visionneuse;
    const bool desItems = FListes[tcTous]->count() > 0;
    const bool selection = posteSelectionne() != nullptr;
    b.setEnabled(FIndices.copier, desItems);
    b.setEnabled(FIndices.enregistrer, desItems);
    b.setEnabled(FIndices.supprimerInutilises, desItems && !v && !FListeIdentifiantsInutilises.isEmpty());
    b.setEnabled(FIndices.modifier, !v && selection);
    // A used post can be modified but not deleted; supprimerPoste applies the same test again.
    b.setEnabled(FIndices.supprimer, !v && selection && FListeIdentifiantsInutilises.contains(FIdSelection));
    // Counts the posts in each colour mode, so that a button is offered only if it has something
    // to act on. With 5 posts of which 2 are automatic, all three colour buttons can be enabled;
    // with 5 custom ones, only the switch to automatic can.
    int automatiques = 0;
    int personnalisees = 0;
    for (const TPosteVieScolaire *p : postes().elements()) {
        if (TListePostes::aucunPoste(*p))
            continue;
        (p->couleurAutomatique() ? automatiques : personnalisees)++;
    }
    // The colour buttons also require the posts to be shown in colour, otherwise their effect
    // would not be visible on the board.
    const bool c = desItems && couleursAffichees() && !v;
    b.setEnabled(FIndices.aleatoire, c && automatiques > 0);
    b.setEnabled(FIndices.personnalisees, c && automatiques > 0);
    b.setEnabled(FIndices.automatiques, c && personnalisees > 0);
    b.setEnabled(FIndices.undoCouleurs, c && !FUndoCouleurs.empty());
    b.setEnabled(FIndices.ajouter, !v);
    b.setEnabled(FIndices.habituels, !v);
    b.setEnabled(FIndices.fichier, !v);
    // It adds posts: not in viewer mode.
    b.setEnabled(FIndices.pressePapiers, !v);
    b.setVisible(FIndices.copierToutesAnnees, FContexte.plusieursAnneesExistantes);
    afficheBoutonsCommuns(b, {FIndices.aide, FIndices.raccourcis, FIndices.configuration},
                          *FContexte.parametresApplication);
    b.replace();
}

void TFrameTableauDeBordPostes::retaille()
{
    const std::array<int, 4> largeurs = largeursColonnesPostes(FKanban->width(), ESPACEMENT_COLONNES, 0, 0);
    // At most: a fixed width would hold the board, and with it the window, at the width it
    // last had.
    for (std::size_t c = 0; c < 4; ++c) {
        FColonnes[c]->setMinimumWidth(0);
        // Qt does not accept a negative maximum width, hence the floor at 0.
        FColonnes[c]->setMaximumWidth(std::max(0, largeurs[c]));
    }
    if (FBarreOutils)
        FBarreOutils->update();
}

// The dashboard is the context of the timer below, so a call still pending when it is destroyed is
// dropped.
void TFrameTableauDeBordPostes::resizeEvent(QResizeEvent *aEvenement)
{
    QWidget::resizeEvent(aEvenement);
    // The board's width is known once the layout has placed it.
    QTimer::singleShot(0, this, [this] { retaille(); });
}

// Selection -------------------------------------------------------------------------------

const TPosteVieScolaire *TFrameTableauDeBordPostes::posteSelectionne() const
{
    // A negative id means no selection. Looking the post up by id gives null, not a dangling
    // pointer, if it has been deleted since.
    return FIdSelection < 0 ? nullptr : postes().objetParId(FIdSelection);
}

// Keeps one selection for the whole board: the four lists are cleared, then the item is
// highlighted in the given column only, even if the post also appears in others. If the id is not
// in that column, nothing stays selected.
void TFrameTableauDeBordPostes::selectionne(TColonne aColonne, qint64 aIdPoste)
{
    FIdSelection = -1;
    for (std::size_t c = 0; c < 4; ++c) {
        QListWidget *l = FListes[c];
        // Silences the list's own signals only; its selection model still repaints the highlight.
        const QSignalBlocker blocage(l);
        l->clearSelection();
        if (static_cast<int>(c) != aColonne)
            continue;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(ROLE_ID_POSTE).value<qint64>() == aIdPoste) {
                l->item(i)->setSelected(true);
                FIdSelection = aIdPoste;
            }
    }
    miseAJourBarreOutils();
}

// Besides removing the highlights, this updates the bar, so modify and delete become disabled at
// once.
void TFrameTableauDeBordPostes::effaceSelection()
{
    FIdSelection = -1;
    for (QListWidget *l : FListes) {
        const QSignalBlocker blocage(l);
        l->clearSelection();
    }
    miseAJourBarreOutils();
}

// Gives the texts as stored, so with the HTML escapes and the picture's tag where there is one.
QStringList TFrameTableauDeBordPostes::textesItems(TColonne aColonne) const
{
    QStringList textes;
    for (int i = 0; i < FListes[aColonne]->count(); ++i)
        textes << FListes[aColonne]->item(i)->text();
    return textes;
}

// Handles presses in the four lists before they do. Returning true swallows the press; returning
// false lets the list carry on with its normal selection.
bool TFrameTableauDeBordPostes::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aEvenement->type() != QEvent::MouseButtonPress)
        return false;
    for (std::size_t c = 0; c < 4; ++c) {
        QListWidget *l = FListes[c];
        if (aObjet != l->viewport())
            continue;
        auto *souris = static_cast<QMouseEvent *>(aEvenement);
        // The position is relative to the viewport, which is what itemAt expects.
        QListWidgetItem *item = l->itemAt(souris->position().toPoint());
        if (souris->button() != Qt::RightButton) {
            // A press in the empty part of a list emits no itemClicked, so the selection is
            // cleared here.
            if (item == nullptr)
                effaceSelection();
            return false;
        }
        // In viewer mode the right button does nothing: no menu, and the selection stays as it is.
        if (FContexte.visionneuse)
            return true;
        const qint64 id = item ? item->data(ROLE_ID_POSTE).value<qint64>() : -1;
        // Only the column of all posts has a context menu; elsewhere, or beside the items, a right
        // click just clears the selection.
        if (c != tcTous || item == nullptr || postes().objetParId(id) == nullptr) {
            effaceSelection();
            return true;
        }
        // Must precede the menu: its « Modifier » entry calls modifierPoste, which acts on the
        // selected post.
        selectionne(tcTous, id);
        // popup returns at once, and the chosen action runs later from the event loop.
        executeAvecGarde("TFrameTableauDeBordPostes.quandMouseDown",
                         [this, id] { construitMenuContextuel(id)->popup(QCursor::pos()); });
        return true;
    }
    return false;
}

// Refills the one menu of the dashboard for that post. Clearing it deletes the previous actions
// along with their connections, so nothing accumulates from one right click to the next. For an
// unknown id the menu comes back empty.
QMenu *TFrameTableauDeBordPostes::construitMenuContextuel(qint64 aId)
{
    FPopupMenu->clear();
    const TPosteVieScolaire *p = postes().objetParId(aId);
    if (p == nullptr)
        return FPopupMenu;
    const QString titre = libelleMenu(p->intitule()); // menu captions: a « & » shows as written
    // Disabled because it serves as a title, not as a command.
    FPopupMenu->addAction(QStringLiteral("<<< Menu contextuel pour le poste \"%1\" >>>").arg(titre))->setEnabled(false);
    FPopupMenu->addSeparator();
    connect(FPopupMenu->addAction(QStringLiteral("Modifier le poste \"%1\"").arg(titre)), &QAction::triggered, this,
            [this] { executeAvecGarde("TFrameTableauDeBordPostes.modifierPoste", [this] { modifierPoste(); }); });
    // The caption names the mode the post would switch to, not its present one.
    QAction *bascule = FPopupMenu->addAction(
        p->couleurAutomatique()
            ? QStringLiteral("Basculer le poste \"%1\" en mode \"couleur personnalisée\"").arg(titre)
            : QStringLiteral("Basculer le poste \"%1\" en mode \"couleur automatique\"").arg(titre));
    bascule->setData(aId);
    bascule->setEnabled(couleursAffichees());
    // Captures the id and not the post: the post may be gone by the time the entry is chosen, and
    // basculerCouleurPoste checks for that.
    connect(bascule, &QAction::triggered, this, [this, aId] {
        executeAvecGarde("TFrameTableauDeBordPostes.basculerCouleurPoste", [this, aId] { basculerCouleurPoste(aId); });
    });
    return FPopupMenu;
}

bool TFrameTableauDeBordPostes::onPanneauKeyPress(int aTouche)
{
    return toucheConfiguration(FContexte, aTouche, PAGE_PARAMETRES);
}

void TFrameTableauDeBordPostes::keyPressEvent(QKeyEvent *aEvenement)
{
    // A key that is not taken goes to the base class, which leaves it to the parent widgets.
    if (onPanneauKeyPress(aEvenement->key()))
        aEvenement->accept();
    else
        QWidget::keyPressEvent(aEvenement);
}

// Actions ---------------------------------------------------------------------------------

void TFrameTableauDeBordPostes::ajouterPoste()
{
    // Tested here too, because the action can be called without going through the bar.
    if (FContexte.visionneuse)
        return;
    // Checked before the screen opens, so that nobody fills in a post that could not be added.
    if (postes().pleine()) {
        zk::afficheInformation(TListePostes::messageInformationListePleine());
        return;
    }
    auto poste = afficheEcran11CreerPoste(FContexte.formParent, FContexte.theme, *FContexte.collector,
                                          postes().renvoieListeIntitules(true), FContexte.commandLine);
    // No post came back from the screen: the list is left untouched and nothing is sent.
    if (!poste)
        return;
    // The dispatcher receives the post returned by the list, not the screen's result, so listeners
    // are told about the one now in the year.
    const TPosteVieScolaire *ajoute = postes().ajoutePoste(*poste);
    FContexte.dispatcher->ajouterPoste(*ajoute);
    rafraichissementComplet();
    miseAJourBarreOutils();
}

void TFrameTableauDeBordPostes::modifierPoste()
{
    TPosteVieScolaire *p = FIdSelection < 0 ? nullptr : postes().objetParId(FIdSelection);
    if (FContexte.visionneuse || p == nullptr)
        return;
    QStringList interdits = postes().renvoieListeIntitules(true);
    // The post's own title is taken out of the forbidden ones, otherwise keeping it unchanged
    // would count as a duplicate.
    interdits.removeAll(p->intitule());
    // The screen works directly on the post, as nothing is copied back afterwards.
    if (afficheEcran11ModifierPoste(FContexte.formParent, FContexte.theme, *FContexte.collector, interdits,
                                    FContexte.commandLine, *p)) {
        FContexte.dispatcher->modifierPoste(*p);
        rafraichissementComplet();
        // The title may also appear in the planning column, which the complete refresh does not
        // refill.
        rafraichissementPlanning();
    }
    // Also done when the screen was cancelled.
    effaceSelection();
}

void TFrameTableauDeBordPostes::supprimerPoste()
{
    const TPosteVieScolaire *p = posteSelectionne();
    // Only a post listed as unused at the last refresh can be deleted, so no barrette is left
    // pointing to a missing post.
    if (FContexte.visionneuse || p == nullptr || !FListeIdentifiantsInutilises.contains(p->id()))
        return;
    if (zk::demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment supprimer le poste inutilisé \"%1\"\u00A0?").arg(p->intitule()))) {
        // Id and description are taken before the deletion, because p must not be used after it
        // and the dispatcher still needs both.
        const qint64 id = p->id();
        const QString description = renvoieDescriptionPoste(p);
        postes().supprimeObjetParId(id);
        // Drops only this post's colour; the undo stays available for the others.
        FUndoCouleurs.erase(id);
        FContexte.dispatcher->supprimerPoste(id, description, true);
        rafraichissementComplet();
    } else {
        effaceSelection();
    }
}

void TFrameTableauDeBordPostes::supprimerPostesInutilises()
{
    const int n = static_cast<int>(FListeIdentifiantsInutilises.size());
    if (FContexte.visionneuse || n == 0)
        return;
    const QString question =
        n == 1 ? QStringLiteral("Voulez-vous vraiment supprimer le seul poste \"Vie Scolaire\" inutilisé\u00A0?")
               : QStringLiteral("Voulez-vous vraiment supprimer les %1 postes \"Vie Scolaire\" inutilisés\u00A0?").arg(n);
    if (!zk::demandeConfirmation(question))
        return;
    zk::TListeIdentifiants supprimes;
    // This loop walks the member list itself, so nothing called from it may run
    // rafraichissementComplet, which clears and rebuilds that list.
    for (qint64 id : FListeIdentifiantsInutilises) {
        const TPosteVieScolaire *p = postes().objetParId(id);
        // Posts that have gone or are not effacable are skipped, so fewer posts can be deleted
        // than the question announced.
        if (p == nullptr || !p->effacable())
            continue;
        const QString description = renvoieDescriptionPoste(p);
        postes().supprimeObjetParId(id);
        // Sent for each post with false, where a single deletion passes true; the whole set
        // follows in one notice at the end.
        FContexte.dispatcher->supprimerPoste(id, description, false);
        supprimes.append(id);
    }
    FListeIdentifiantsInutilises.clear();
    // Unlike the deletion of a single post, this gives up the whole colour undo.
    FUndoCouleurs.clear();
    rafraichissementComplet();
    miseAJourBarreOutils();
    // Carries only the ids really deleted, and is sent once the board is up to date.
    FContexte.dispatcher->supprimerPostes(supprimes);
}

void TFrameTableauDeBordPostes::colorerAleatoirement()
{
    if (FContexte.visionneuse ||
        !zk::demandeConfirmation(QStringLiteral("Voulez-vous modifier aléatoirement les couleurs des postes \"Vie "
                                                "Scolaire\" qui sont en mode \"couleur automatique\"\u00A0?")))
        return;
    effaceSelection();
    // Sorting first hands out the colours in the order the posts are displayed.
    postes().trier();
    std::vector<TPosteVieScolaire *> automatiques;
    for (TPosteVieScolaire *p : postes().elements())
        if (!TListePostes::aucunPoste(*p) && p->couleurAutomatique())
            automatiques.push_back(p);
    // With no post in automatic mode nothing changes, and the previous undo is kept.
    if (!automatiques.empty()) {
        // One step of undo: the colours saved just before this draw replace those of the draw
        // before it.
        FUndoCouleurs.clear();
        for (const TPosteVieScolaire *p : automatiques)
            FUndoCouleurs[p->id()] = p->couleur();
        const std::vector<zk::TColor> couleurs = renvoieCouleursAleatoiresClaires(
            static_cast<int>(automatiques.size()),
            FContexte.parametresApplication->tableauDeBordPostes()->typeClarteCouleurs(), 70, 90);
        // Bounded by both sizes: with 5 posts and only 3 colours received, the last two would keep
        // their present colour.
        for (std::size_t i = 0; i < automatiques.size() && i < couleurs.size(); ++i)
            automatiques[i]->setCouleur(couleurs[i]);
        // Neither the order nor the use of the posts has changed, so rewriting the items is
        // enough.
        rafraichissementTextes();
        FContexte.dispatcher->modifierCouleursPostes();
    }
    miseAJourBarreOutils();
}

void TFrameTableauDeBordPostes::toutesCouleursPersonnalisees()
{
    if (FContexte.visionneuse || !zk::demandeConfirmation(QStringLiteral(
                                     "Voulez-vous basculer tous les postes \"Vie Scolaire\" en mode \"couleur "
                                     "personnalisée\"\u00A0?")))
        return;
    // The saved colours belong to posts in automatic mode. Once all are custom they are dropped,
    // which also disables the undo button.
    FUndoCouleurs.clear();
    for (TPosteVieScolaire *p : postes().elements())
        if (!TListePostes::aucunPoste(*p))
            p->setCouleurAutomatique(false);
    rafraichissementTextes();
    miseAJourBarreOutils();
    FContexte.dispatcher->modifierCouleursPostes();
}

void TFrameTableauDeBordPostes::toutesCouleursAutomatiques()
{
    if (FContexte.visionneuse || !zk::demandeConfirmation(QStringLiteral(
                                     "Voulez-vous basculer tous les postes \"Vie Scolaire\" en mode \"couleur "
                                     "automatique\"\u00A0?")))
        return;
    // Switches the mode only. The saved colours are kept, so an earlier random draw can still be
    // undone.
    for (TPosteVieScolaire *p : postes().elements())
        if (!TListePostes::aucunPoste(*p))
            p->setCouleurAutomatique(true);
    rafraichissementTextes();
    miseAJourBarreOutils();
    FContexte.dispatcher->modifierCouleursPostes();
}

void TFrameTableauDeBordPostes::undoCouleurs()
{
    if (FContexte.visionneuse || FUndoCouleurs.empty())
        return;
    // Gives the saved colours back to the posts by id; the dispatcher then gets a notice of its
    // own, distinct from that of a colour change.
    restaureCouleursPostes(postes(), FUndoCouleurs);
    rafraichissementTextes();
    miseAJourBarreOutils();
    FContexte.dispatcher->undoCouleursPostes();
}

void TFrameTableauDeBordPostes::basculerCouleurPoste(qint64 aId)
{
    TPosteVieScolaire *p = postes().objetParId(aId);
    if (FContexte.visionneuse || p == nullptr)
        return;
    // Only the mode is flipped here; this method sets no colour itself.
    p->setCouleurAutomatique(!p->couleurAutomatique());
    rafraichissementComplet();
    rafraichissementPlanning();
    miseAJourBarreOutils();
    // Recorded: the journal is what tells the data changed.
    FContexte.dispatcher->modifierPoste(*p);
}

// Listeners -------------------------------------------------------------------------------

void TFrameTableauDeBordPostes::apresChangementBarrettes(bool aSemainier, qint64 aIdPlanning)
{
    // Common end of the notices about barrettes. It only notes what must be refreshed and starts a
    // timer, so that a series of notices costs one refresh. aIdPlanning is read only when
    // aSemainier is false.
    const TPlanningHebdomadaire *planning =
        aSemainier ? nullptr : FContexte.anneeScolaire->renvoiePlanningHebdomadaireParId(aIdPlanning);
    // A planning that cannot be found has nothing to show.
    if (!aSemainier && planning == nullptr)
        return;
    // The planning column needs refilling only if the changed planning is the displayed one,
    // compared by title.
    const bool planningChoisi = planning != nullptr && FCbbPlannings->currentIndex() >= 0 &&
                                FCbbPlannings->currentText() == planning->intitule();
    // Must be read before the flags are set below; afterwards it would always be true and the
    // timer would never start.
    const bool dejaPrevu = FRafraichissementPrevu || FRafraichissementPlanningPrevu;
    FRafraichissementPrevu = true;
    // Accumulates instead of overwriting: a notice about the displayed planning followed by one
    // about another must still refresh the planning column.
    FRafraichissementPlanningPrevu = FRafraichissementPlanningPrevu || planningChoisi;
    if (dejaPrevu)
        return;
    // With a delay of 0 it runs once control is back in the event loop, so after the notices sent
    // in the same run.
    QTimer::singleShot(0, this, [this] {
        executeAvecGarde("TFrameTableauDeBordPostes.apresChangementBarrettes", [this] {
            const bool planning = FRafraichissementPlanningPrevu;
            // False if a complete refresh has taken place while this one was waiting.
            if (FRafraichissementPrevu)
                rafraichissementComplet();
            if (planning)
                rafraichissementPlanning();
            FRafraichissementPlanningPrevu = false;
            miseAJourBarreOutils();
        });
    });
}

void TFrameTableauDeBordPostes::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                                      TSetDetailChangementParametresApplication)
{
    const bool page = aSetParametres.contient(TCategoriesParametresApplication::tcpTableauDeBordPostes);
    const bool autres = aSetParametres.contient(TCategoriesParametresApplication::tcpAutres);
    // Other categories do not affect this dashboard, which avoids losing the selection for
    // nothing.
    if (!page && !autres)
        return;
    // Display in colour and times of use are both settings of this page, so all four columns are
    // refilled.
    rafraichissementComplet();
    rafraichissementPlanning();
    FBarreOutils->placeBarreOutilsEnHaut(
        FContexte.parametresApplication->tableauDeBordPostes()->afficherBarreOutilsEnHaut());
    // The glyph size is read again only for this category, and before the bar is updated.
    if (autres) {
        FTailleGlyphs = tailleGlyphesTableauDeBord(*FContexte.parametresApplication);
        FBarreOutils->setGlyphHeight(FTailleGlyphs);
    }
    FBarreOutils->update();
    miseAJourBarreOutils();
}

void TFrameTableauDeBordPostes::I_apresAjoutPlanningHebdomadaire(qint64)
{
    // The chosen planning does not change: the new one is only offered in the combo box.
    remplitListePlannings();
    miseAJourBarreOutils();
}

void TFrameTableauDeBordPostes::I_apresSuppressionPlanningHebdomadaire(qint64)
{
    remplitListePlannings();
    // Nothing is chosen, either because the deleted planning was the displayed one or because
    // there was no choice: the column must show its empty state.
    if (FCbbPlannings->currentIndex() < 0)
        rafraichissementPlanning();
    miseAJourBarreOutils();
}

void TFrameTableauDeBordPostes::I_apresRenommagePlanningHebdomadaire(qint64, const QString &aAncienIntitule,
                                                                     const QString &aNouvelIntitule)
{
    const int i = FCbbPlannings->findText(aAncienIntitule);
    // The entry is renamed before the list is rebuilt, because remplitListePlannings recognises
    // the choice by its title. If « A » is displayed and becomes « B », the search is then for « B
    // »; otherwise « A » would not be found and the choice would be lost.
    if (i >= 0) {
        const QSignalBlocker blocage(FCbbPlannings);
        FCbbPlannings->setItemText(i, aNouvelIntitule);
    }
    remplitListePlannings();
    miseAJourBarreOutils();
}

// These four notices trigger no refresh here.
void TFrameTableauDeBordPostes::I_apresSelectionNouveauPlanningHebdomadaire(qint64) {}
void TFrameTableauDeBordPostes::I_miseAJourPlanningHebdomadaireSource(qint64) {}
void TFrameTableauDeBordPostes::I_miseAJourPlanningHebdomadaireDetache(qint64) {}
void TFrameTableauDeBordPostes::I_apresChangementSemaine(const QDate &) {}

// For the semainier no planning id is needed, so -1 is passed and not read. The four methods that
// follow do the same.
void TFrameTableauDeBordPostes::I_apresCreationSemainier(qint64)
{
    apresChangementBarrettes(true, -1);
}

void TFrameTableauDeBordPostes::I_apresSuppressionSemainier()
{
    // When the deferred refresh runs and the year has no semainier, its column is emptied.
    apresChangementBarrettes(true, -1);
}

void TFrameTableauDeBordPostes::I_apresAjoutBarrettesSemainier()
{
    apresChangementBarrettes(true, -1);
}

void TFrameTableauDeBordPostes::I_apresChangementBarrettesSemainier()
{
    apresChangementBarrettes(true, -1);
}

void TFrameTableauDeBordPostes::I_apresUndoRedoBarrettesSemainier()
{
    apresChangementBarrettes(true, -1);
}

// Unlike the semainier's notices, these carry the planning's id, which tells whether the displayed
// planning is concerned.
void TFrameTableauDeBordPostes::I_apresAjoutBarrettesPlanningHebdomadaire(qint64 aIdPlanning)
{
    apresChangementBarrettes(false, aIdPlanning);
}

void TFrameTableauDeBordPostes::I_apresChangementBarrettesPlanningHebdomadaire(qint64 aIdPlanning)
{
    apresChangementBarrettes(false, aIdPlanning);
}

void TFrameTableauDeBordPostes::I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aIdPlanning)
{
    apresChangementBarrettes(false, aIdPlanning);
}

void TFrameTableauDeBordPostes::I_apresSuppressionBarrettes(bool aSemainier, qint64 aPlanningId)
{
    apresChangementBarrettes(aSemainier, aPlanningId);
}

void TFrameTableauDeBordPostes::I_apresSuppressionBarrette(bool aSemainier, qint64, qint64, TTypeBarrette aTypeBarrette,
                                                           qint64 aPlanningId)
{
    // Barrettes of other types are ignored, both here and on addition.
    if (aTypeBarrette == TTypeBarrette::tbJour)
        apresChangementBarrettes(aSemainier, aPlanningId);
}

void TFrameTableauDeBordPostes::I_apresAjoutBarrette(bool aSemainier, qint64, qint64, TTypeBarrette aTypeBarrette,
                                                     qint64 aPlanningId)
{
    if (aTypeBarrette == TTypeBarrette::tbJour)
        apresChangementBarrettes(aSemainier, aPlanningId);
}

void TFrameTableauDeBordPostes::I_apresModificationBarrette(bool aSemainier, qint64, qint64,
                                                            TTypeModificationBarrette aTypeModification, TTypeBarrette,
                                                            qint64 aPlanningId)
{
    // Only a change of post or of extent can alter which posts are used or the times shown; other
    // modifications leave the board as it is.
    if (aTypeModification == TTypeModificationBarrette::tmbPoste ||
        aTypeModification == TTypeModificationBarrette::tmbEtendue)
        apresChangementBarrettes(aSemainier, aPlanningId);
}

} // namespace thrx
