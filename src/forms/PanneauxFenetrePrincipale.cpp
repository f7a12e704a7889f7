/*
 * Makes the panels of four tabs, each a named widget with a title and a message centred in it. The
 * four public functions differ in the object name and the title they hand to one common builder.
 * The weekly planning alone looks into the context, to put the active planning's name in its
 * title.
 */
#include "src/forms/PanneauxFenetrePrincipale.h"

#include "src/classes/DonneesProgramme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"

#include <QLabel>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Until the tab's own view is part of the program: a panel that says what the tab will
// hold.
TPanneauOnglet panneauProvisoire(QWidget *aParent, const QString &aNom, const QString &aTitre, const QString &aTexte)
{
    // The widget belongs to aParent, and the layout and labels belong to the widget, so freeing
    // the parent frees them all. The returned structure carries a plain pointer and has only
    // FWidget filled in here.
    auto *panneau = new QWidget(aParent);
    panneau->setObjectName(aNom);
    auto *colonne = new QVBoxLayout(panneau);
    // This stretch and the one added after the labels share the free height, which keeps the two
    // labels in the middle.
    colonne->addStretch();
    // The title is escaped because it sits inside HTML and may hold a name from the data: "<3e>"
    // would otherwise vanish as a tag. The text below it is passed as it is.
    auto *titre = new QLabel(QStringLiteral("<b>%1</b>").arg(aTitre.toHtmlEscaped()), panneau);
    titre->setAlignment(Qt::AlignCenter);
    auto *texte = new QLabel(aTexte, panneau);
    texte->setAlignment(Qt::AlignCenter);
    texte->setWordWrap(true);
    colonne->addWidget(titre);
    colonne->addWidget(texte);
    colonne->addStretch();
    TPanneauOnglet p;
    p.FWidget = panneau;
    return p;
}

const QString PAS_ENCORE =
    QStringLiteral("L'écran complet de cet onglet n'est pas encore disponible dans cette version du programme.");

} // namespace

TPanneauOnglet creePanneauPlanningHebdomadaire(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    // Each step may give null: no data, no school year, or no active planning. All three end in
    // the plain title without a name. The name is read once, so the label doesn't follow a later
    // renaming.
    const TAnneeScolaire *annee = aContexte.FDonnees ? aContexte.FDonnees->anneeScolaire() : nullptr;
    const TPlanningHebdomadaire *planning = annee ? annee->renvoiePlanningHebdomadaireActif() : nullptr;
    return panneauProvisoire(aParent, QStringLiteral("pnlPlanningHebdomadaire"),
                             planning ? QStringLiteral("Planning hebdomadaire \"%1\"").arg(planning->intitule())
                                      : QStringLiteral("Planning hebdomadaire"),
                             PAS_ENCORE);
}

TPanneauOnglet creePanneauSemainier(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    Q_UNUSED(aContexte);
    return panneauProvisoire(aParent, QStringLiteral("pnlSemainier"), QStringLiteral("Semainier de travail"),
                             PAS_ENCORE);
}

TPanneauOnglet creeTableauDeBordAED(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    Q_UNUSED(aContexte);
    return panneauProvisoire(aParent, QStringLiteral("pnlTableauDeBordAED"), QStringLiteral("Tableau de bord des AED"),
                             PAS_ENCORE);
}

TPanneauOnglet creeTableauDeBordPostes(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    Q_UNUSED(aContexte);
    return panneauProvisoire(aParent, QStringLiteral("pnlTableauDeBordPostes"),
                             QStringLiteral("Tableau de bord des postes \"Vie Scolaire\""), PAS_ENCORE);
}

} // namespace thrx
