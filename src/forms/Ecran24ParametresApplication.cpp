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
constexpr int LARGEUR_RUBRIQUES = 250;
// The order in which Valider writes the copies back.
constexpr std::array<int, 7> ORDRE_INJECTION{
    rpDemarrage, rpSortie, rpAutres, rpSemainier, rpPlanningHebdomadaire, rpTableauDeBordAED, rpTableauDeBordPostes};

TCategoriesParametresApplication categorie(int aTag)
{
    switch (aTag) {
    case rpDemarrage:
        return TCategoriesParametresApplication::tcpDemarrage;
    case rpPlanningHebdomadaire:
        return TCategoriesParametresApplication::tcpPlanningHebdomadaire;
    case rpSemainier:
        return TCategoriesParametresApplication::tcpSemainier;
    case rpTableauDeBordAED:
        return TCategoriesParametresApplication::tcpTableauDeBordAED;
    case rpTableauDeBordPostes:
        return TCategoriesParametresApplication::tcpTableauDeBordPostes;
    case rpSortie:
        return TCategoriesParametresApplication::tcpSortie;
    default:
        return TCategoriesParametresApplication::tcpAutres;
    }
}

} // namespace

QString TFormParametresApplication::libelleRubrique(int aTag)
{
    switch (aTag) {
    case rpDemarrage:
        return QStringLiteral("Au démarrage du programme");
    case rpPlanningHebdomadaire:
        return QStringLiteral("Les plannings hebdomadaires");
    case rpSemainier:
        return QStringLiteral("Le semainier de travail");
    case rpTableauDeBordAED:
        return QStringLiteral("Le tableau de bord des AED");
    case rpTableauDeBordPostes:
        return QStringLiteral("Le tableau de bord des postes \"Vie Scolaire\"");
    case rpSortie:
        return QStringLiteral("Quand on quitte le programme");
    case rpAutres:
        return QStringLiteral("Autres paramètres");
    default:
        return QString();
    }
}

TFormParametresApplication::TFormParametresApplication(QWidget *aOwner,
                                                       const TContexteEcran24ParametresApplication &aContexte, int aTag,
                                                       const QString &aCaption)
    : QDialog(aOwner), FContexte(aContexte)
{
    ZK_TRACE_ROUTINE("TFormParametresApplication.Create");
    zk::Assert(aContexte.parametres != nullptr);
    // Wider than the 980 pixels of the first design: the longest captions fit in DejaVu Sans
    // without a horizontal scroll bar.
    resize(LARGEUR, HAUTEUR);
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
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

    FHelper = new zk::TFormHelper(this, aCaption, renvoieURLPageAide(QStringLiteral("12_01_configuration.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->configurerAffichage();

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

    for (const auto &[tag, page] : FPagesParTag) {
        auto *item = new QListWidgetItem(libelleRubrique(tag), FRubriques);
        item->setData(Qt::UserRole, tag);
    }
    // The page follows the selection, not the current item: a list that gets the focus
    // makes its first item current without selecting it.
    FRubriques->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FRubriques, &QListWidget::itemSelectionChanged, this, [this] {
        executeProtegeEcran24("TFormParametresApplication.lstRubriquesItemClick", [this] {
            const QList<QListWidgetItem *> choix = FRubriques->selectedItems();
            TPageParametres *page = choix.isEmpty() ? nullptr : this->page(choix.first()->data(Qt::UserRole).toInt());
            FPages->setCurrentIndex(page ? FPages->indexOf(page) : 0);
        });
    });
    connect(this, &QDialog::accepted, this, [this] {
        executeProtegeEcran24("TFormParametresApplication.Valider", [this] { injecteModifications(); });
    });
    selectionneRubrique(aTag);
}

TFormParametresApplication::~TFormParametresApplication() = default;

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
    return qobject_cast<TPageParametres *>(FPages->currentWidget());
}

void TFormParametresApplication::selectionneRubrique(int aTag)
{
    for (int i = 0; i < FRubriques->count(); ++i)
        if (FRubriques->item(i)->data(Qt::UserRole).toInt() == aTag) {
            FRubriques->setCurrentRow(i);
            return;
        }
    FRubriques->clearSelection();
    FRubriques->setCurrentRow(-1);
    FPages->setCurrentIndex(0);
}

TSetParametresApplication TFormParametresApplication::injecteModifications()
{
    ZK_TRACE_ROUTINE("TFormParametresApplication.injecteModifications");
    TSetParametresApplication categories;
    TSetDetailChangementParametresApplication detail;
    for (int tag : ORDRE_INJECTION) {
        TPageParametres *p = page(tag);
        TSetDetailChangementParametresApplication detailPage;
        if (p && p->injecte(*FContexte.parametres, detailPage)) {
            categories.inclure(categorie(tag));
            detail += detailPage;
        }
    }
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
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
