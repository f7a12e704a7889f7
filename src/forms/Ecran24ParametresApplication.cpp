/*
 * Builds the settings dialog as a list of sections beside a stack of pages, and writes the edits
 * back on acceptance. The constructor creates the pages the context allows and registers them by
 * tag; selecting a list entry then looks its page up by that tag. Each page edits its own copy, so
 * the live settings stay unchanged until the accepted signal runs injecteModifications. That
 * method passes over the pages in a fixed order, gathers the changed categories and notifies the
 * dispatcher once. A free function wraps construction, sizing and modal execution.
 */
#include "src/forms/Ecran24ParametresApplication.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/forms/Frame15ParametresPlanningHebdomadaire.h"
#include "src/forms/Frame16ParametresSemainier.h"
#include "src/forms/Frame17ParametresTableauDeBordAED.h"
#include "src/forms/Frame18ParametresTableauDeBordPostes.h"
#include "src/forms/Frame19ParametresSortie.h"
#include "src/forms/Frame20ParametresAutres.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

#include <array>

namespace thrx {

namespace {

constexpr int NUMERO_TITRE = 83;
constexpr int LARGEUR = 1040;
constexpr int HAUTEUR = 661;
// At the initial width, the two 8-pixel margins and this column leave at most 1040 - 16 - 250 =
// 774 pixels for a page.
constexpr int LARGEUR_RUBRIQUES = 250;
// The order in which Valider writes the copies back.
constexpr std::array<int, 7> ORDRE_INJECTION{
    rpDemarrage, rpSortie, rpAutres, rpSemainier, rpPlanningHebdomadaire, rpTableauDeBordAED, rpTableauDeBordPostes};

// Ties a section's tag to its list label and to the category announced when its page changes.
struct TRubrique
{
    int tag;
    const char *libelle;
    TCategoriesParametresApplication categorie;
};

// Every tag in ORDRE_INJECTION needs a row here, because injecteModifications dereferences the
// lookup result without a null check.
constexpr std::array<TRubrique, 7> RUBRIQUES{{
    {rpDemarrage, "Au démarrage du programme", TCategoriesParametresApplication::tcpDemarrage},
    {rpPlanningHebdomadaire, "Les plannings hebdomadaires", TCategoriesParametresApplication::tcpPlanningHebdomadaire},
    {rpSemainier, "Le semainier de travail", TCategoriesParametresApplication::tcpSemainier},
    {rpTableauDeBordAED, "Le tableau de bord des AED", TCategoriesParametresApplication::tcpTableauDeBordAED},
    {rpTableauDeBordPostes, "Le tableau de bord des postes \"Vie Scolaire\"",
     TCategoriesParametresApplication::tcpTableauDeBordPostes},
    {rpSortie, "Quand on quitte le programme", TCategoriesParametresApplication::tcpSortie},
    {rpAutres, "Autres paramètres", TCategoriesParametresApplication::tcpAutres},
}};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown tag.
const TRubrique *rubrique(int aTag)
{
    for (const TRubrique &r : RUBRIQUES)
        if (r.tag == aTag)
            return &r;
    return nullptr;
}

} // namespace

QString TFormParametresApplication::libelleRubrique(int aTag)
{
    const TRubrique *r = rubrique(aTag);
    // The labels contain accented letters stored as UTF-8 bytes, hence the explicit conversion. An
    // unknown tag gives an empty string.
    return r ? QString::fromUtf8(r->libelle) : QString();
}

TFormParametresApplication::TFormParametresApplication(QWidget *aOwner,
                                                       const TContexteEcran24ParametresApplication &aContexte, int aTag,
                                                       const QString &aCaption)
    : QDialog(aOwner), FContexte(aContexte)
{
    ZK_TRACE_ROUTINE("TFormParametresApplication.Create");
    // The settings are dereferenced below to build the pages and again on acceptance, so they must
    // outlive the dialog.
    zk::Assert(aContexte.parametres != nullptr);
    // Wider than 980 pixels: the longest captions fit in DejaVu Sans without a horizontal
    // scroll bar.
    resize(LARGEUR, HAUTEUR);
    FHelper = new zk::TFormHelper(this, aCaption, renvoieURLPageAide(QStringLiteral("12_01_configuration.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->configurerAffichage();

    QWidget *principal = FHelper->panneauPrincipal();
    auto *h = new QHBoxLayout(principal);
    h->setContentsMargins(8, 8, 8, 8);
    FRubriques = new QListWidget(principal);
    FRubriques->setObjectName(QStringLiteral("lstRubriques"));
    FRubriques->setFixedWidth(LARGEUR_RUBRIQUES);
    FRubriques->setWordWrap(true);
    FRubriques->setSpacing(2);
    h->addWidget(FRubriques);
    FPages = new QStackedWidget(principal);
    FPages->setObjectName(QStringLiteral("pages"));
    // Index 0: no section chosen.
    FPages->addWidget(new QWidget(FPages));
    h->addWidget(FPages, 1);

    // Without a list of posts, only the startup, exit and miscellaneous sections are offered.
    const bool modeMinimum = aContexte.listePostes == nullptr;
    const QColor pastilles =
        aContexte.theme ? zk::versQColor(aContexte.theme->couleurPastilles()) : palette().color(QPalette::Highlight);
    TParametresApplication &p = *aContexte.parametres;
    ajoutePage(rpDemarrage, new TFrameParametresDemarrage(*p.demarrage(), libelleRubrique(rpDemarrage), pastilles,
                                                          aContexte.ouvreMotDePasse, aContexte.ouvreConseils, FPages));
    if (!modeMinimum) {
        ajoutePage(rpPlanningHebdomadaire, new TFrameParametresPlanningHebdomadaire(
                                               *p.planningHebdomadaire(), libelleRubrique(rpPlanningHebdomadaire),
                                               aContexte.internat, aContexte.listePostes, pastilles, FPages));
        // When this page is not created, page() returns null for its tag, so the section is
        // missing from the list and its settings are skipped on acceptance.
        if (aContexte.semainierCree)
            ajoutePage(rpSemainier,
                       new TTFrameParametresSemainier(*p.semainier(), libelleRubrique(rpSemainier), aContexte.internat,
                                                      aContexte.listePostes, pastilles, FPages));
        ajoutePage(rpTableauDeBordAED,
                   new TFrameParametresTableauDeBordAED(*p.tableauDeBordAED(), libelleRubrique(rpTableauDeBordAED),
                                                        pastilles, FPages));
        ajoutePage(rpTableauDeBordPostes,
                   new TFrameParametresTableauDeBordPostes(*p.tableauDeBordPostes(),
                                                           libelleRubrique(rpTableauDeBordPostes), pastilles, FPages));
    }
    ajoutePage(rpSortie, new TFrameParametresSortie(*p.sortie(), libelleRubrique(rpSortie), pastilles, FPages));
    ajoutePage(rpAutres, new TFrameParametresAutres(*p.autres(), libelleRubrique(rpAutres), pastilles, FPages));

    // The list is filled from the registered pages, so it cannot offer a section that has no page.
    // The tag travels in the item's user data, which keeps the row number free of meaning.
    for (const auto &[tag, page] : FPagesParTag) {
        auto *item = new QListWidgetItem(libelleRubrique(tag), FRubriques);
        item->setData(Qt::UserRole, tag);
    }
    // The page follows the selection, not the current item: a list that gets the focus
    // makes its first item current without selecting it.
    FRubriques->setSelectionMode(QAbstractItemView::SingleSelection);
    // Must be connected before the initial selectionneRubrique call, which relies on this signal
    // to bring up the requested page.
    connect(FRubriques, &QListWidget::itemSelectionChanged, this, [this] {
        executeAvecGarde("TFormParametresApplication.lstRubriquesItemClick", [this] {
            const QList<QListWidgetItem *> choix = FRubriques->selectedItems();
            TPageParametres *page = choix.isEmpty() ? nullptr : this->page(choix.first()->data(Qt::UserRole).toInt());
            // An empty selection falls back to the blank page at index 0.
            FPages->setCurrentIndex(page ? FPages->indexOf(page) : 0);
        });
    });
    // Cancelling emits rejected instead, so the pages' copies are then dropped without being
    // written.
    connect(this, &QDialog::accepted, this,
            [this] { executeAvecGarde("TFormParametresApplication.Valider", [this] { injecteModifications(); }); });
    selectionneRubrique(aTag);
}

TFormParametresApplication::~TFormParametresApplication() = default;

// Call once per tag: a second page under the same tag would replace the first in the map, while
// the first stayed in the stack. The stack becomes the parent of the page and so owns it.
void TFormParametresApplication::ajoutePage(int aTag, TPageParametres *aPage)
{
    aPage->setObjectName(QStringLiteral("page%1").arg(aTag));
    FPages->addWidget(aPage);
    FPagesParTag[aTag] = aPage;
}

TPageParametres *TFormParametresApplication::page(int aTag) const
{
    const auto it = FPagesParTag.find(aTag);
    return it == FPagesParTag.end() ? nullptr : it->second;
}

TPageParametres *TFormParametresApplication::pageAffichee() const
{
    // Null while the blank page is displayed, since that one is a plain QWidget and the cast
    // fails.
    return qobject_cast<TPageParametres *>(FPages->currentWidget());
}

void TFormParametresApplication::selectionneRubrique(int aTag)
{
    for (int i = 0; i < FRubriques->count(); ++i)
        if (FRubriques->item(i)->data(Qt::UserRole).toInt() == aTag) {
            // Changing the row also selects the item, and the selection handler then switches the
            // page.
            FRubriques->setCurrentRow(i);
            return;
        }
    FRubriques->clearSelection();
    FRubriques->setCurrentRow(-1);
    // Set directly because no selection signal is emitted when nothing was selected beforehand.
    FPages->setCurrentIndex(0);
}

// Returns the categories whose pages reported a change. If only the exit and miscellaneous pages
// changed, the set holds tcpSortie and tcpAutres, and the dispatcher receives both in a single
// call.
TSetParametresApplication TFormParametresApplication::injecteModifications()
{
    ZK_TRACE_ROUTINE("TFormParametresApplication.injecteModifications");
    TSetParametresApplication categories;
    TSetDetailChangementParametresApplication detail;
    for (int tag : ORDRE_INJECTION) {
        TPageParametres *p = page(tag);
        TSetDetailChangementParametresApplication detailPage;
        // Details are merged only from pages that report a change; a page that was not created is
        // passed over.
        if (p && p->injecte(*FContexte.parametres, detailPage)) {
            categories.inclure(rubrique(tag)->categorie);
            detail += detailPage;
        }
    }
    // Runs after the loop so that listeners find every page already written, and not at all when
    // nothing changed.
    if (!categories.estVide() && FContexte.dispatcher)
        FContexte.dispatcher->miseAJourParametres(categories, detail);
    return categories;
}

bool afficheEcran24ParametresApplication(QWidget *aOwner, const TContexteEcran24ParametresApplication &aContexte,
                                         TActionsCollector *aCollector, const TCommandLine *aCommandLine, int aTag)
{
    ZK_TRACE_ROUTINE("afficheEcran24ParametresApplication");
    TFormParametresApplication form(aOwner, aContexte, aTag, titreFenetre(NUMERO_TITRE, aCommandLine));
    if (aCollector)
        aCollector->actionOuvrirEcran24ConfigurationApplication();
    zk::retaille(&form, aContexte.parametres->autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
    // The accepted handler has already run when exec returns. True means the user validated, even
    // if no value changed.
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
