/*
 * Builds the panel of a main-window tab and returns it with the closures through which the window
 * drives it. A planner tab turns the window's context into a planner context, creates its panel,
 * gets the common closures from panneauPlanner, then adds its own status bar texts. The dashboards
 * share one template instead. Each closure holds the panel through a QPointer, so a call made
 * after the panel's destruction does nothing. A function a builder does not set stays empty, and
 * calling an empty std::function throws, so it has to be tested before use.
 */
#include "src/application/PanneauxFenetrePrincipale.h"

#include "src/application/Ecran22PlanningHebdomadaireDetache.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/forms/ContexteTableauDeBord.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame05TableauDeBordPostes.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PanneauSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Until the tab's own view is part of the program: a panel that says what the tab will
// hold.
TPanneauOnglet panneauProvisoire(QWidget *aParent, const QString &aNom, const QString &aTitre, const QString &aTexte)
{
    // Only FWidget is filled: keys, layout, redraw and status bar functions stay empty for such a
    // tab. The title is escaped because it is placed inside HTML, and the stretches above and
    // below keep the two labels vertically centred.
    auto *panneau = new QWidget(aParent);
    panneau->setObjectName(aNom);
    auto *colonne = new QVBoxLayout(panneau);
    colonne->addStretch();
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

} // namespace

QString nomEtablissement(const TDonneesProgramme &aDonnees)
{
    const TIdentiteEtablissement *identite = aDonnees.identiteEtablissement();
    return identite ? identite->etablissement().nom() : QString();
}

namespace {

// FDonnees is dereferenced without a test, so callers check it first: both planner builders get
// here only after finding a school year in it. The context mostly points into the data, which must
// stay alive as long as the panel uses it.
TContextePlanner contextePlanner(const TContextePanneauxOnglets &aContexte)
{
    TDonneesProgramme &donnees = *aContexte.FDonnees;
    TContextePlanner c;
    c.formParent = aContexte.FFenetre;
    c.dispatcher = aContexte.FDispatcher;
    c.collector = &donnees.actionsCollector();
    c.utilisateurCourant = donnees.actionsCollector().utilisateurCourant();
    c.anneeScolaire = donnees.anneeScolaire();
    c.theme = &donnees.theme();
    c.parametresApplication = &donnees.parametresApplication();
    c.commandLine = aContexte.FCommandLine;
    c.visionneuse = aContexte.FVisionneuse;
    c.initialiserTousLesEvenements = true;
    // A function rather than a string: the name is read from the data at each call, so an identity
    // changed after the panel was built is still picked up.
    c.nomEtablissement = [d = &donnees] { return nomEtablissement(*d); };
    c.ouvreFenetreDetachee = afficheEcran22PlanningHebdomadaireDetache;
    c.ouvreMotDePasse = aContexte.FOuvreMotDePasse;
    c.ouvreConseils = aContexte.FOuvreConseils;
    return c;
}

int tailleGlyphsBarreOutils(const TContextePanneauxOnglets &aContexte)
{
    return TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(
        aContexte.FDonnees->parametresApplication().autres()->tailleBoutonsBarresOutils());
}

// "Vue "Postes" (15 mn - affichage horizontal)".
QString texteVuePlanning(const TPlannerRacine &aPlanner)
{
    const QString vue = aPlanner.modePostes() ? QStringLiteral("Vue \"Postes\"") : QStringLiteral("Vue \"AED\"");
    const int minutes = TGranulariteAssistant::renvoieMinutes(aPlanner.renvoieConfiguration().granularite());
    const QString pas = aPlanner.affichageHorizontal() ? QStringLiteral("(%1 mn - affichage horizontal)").arg(minutes)
                                                       : QStringLiteral("(%1 mn - affichage vertical)").arg(minutes);
    // The two-argument arg() replaces both markers in one pass. A vertical AED view at 15 minutes
    // gives: Vue "AED" (15 mn - affichage vertical).
    return QStringLiteral("%1 %2").arg(vue, pas);
}

// A planner tab (weekly planning or board): what the window asks of its panel and planner.
TPanneauOnglet panneauPlanner(TPanneauRacine *aPanneau, const QString &aNom)
{
    // The part common to both planner tabs. FInfosBarreStatut is left to the caller, since each
    // view reports different texts, and FTouche stays empty.
    aPanneau->setObjectName(aNom);
    TPanneauOnglet p;
    p.FWidget = aPanneau;
    QPointer<TPanneauRacine> garde(aPanneau);
    p.FRetaille = [garde] {
        if (garde)
            garde->retaille();
    };
    p.FAffiche = [garde](bool aVisible) {
        if (garde)
            garde->affiche(aVisible);
    };
    // The planner is asked for at each call instead of being captured, and a panel that has none
    // at that moment is simply skipped.
    p.FChangementOnglet = [garde] {
        if (garde && garde->planner())
            garde->planner()->changementOnglet();
    };
    p.FRedessine = [garde] {
        if (garde && garde->planner())
            garde->planner()->update();
    };
    return p;
}

} // namespace

TPanneauOnglet creePanneauPlanningHebdomadaire(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    // Without data the year is null, and the test below stops there before asking it for its
    // active planning. Either absence leads to the provisional panel, so the tab still has a
    // widget.
    TAnneeScolaire *annee = aContexte.FDonnees ? aContexte.FDonnees->anneeScolaire() : nullptr;
    if (!annee || !annee->renvoiePlanningHebdomadaireActif())
        return panneauProvisoire(aParent, QStringLiteral("pnlPlanningHebdomadaire"),
                                 QStringLiteral("Planning hebdomadaire"),
                                 QStringLiteral("Aucun planning hebdomadaire."));
    const TContextePlanner contexte = contextePlanner(aContexte);
    // The id is fixed when the panel is built: the view factory below captures it by value and
    // does not follow a later change of the active planning.
    const qint64 id = annee->idPlanningHebdomadaireActif();
    // Copies, because the factory lambda is kept by the panel and may run after aContexte,
    // received by reference, is gone.
    const auto changement = aContexte.FCallbackChangementAffichage;
    const auto repartition = aContexte.FCallbackRepartition;
    auto *panneau = new TPanneauPlanningHebdomadaire(
        aParent, contexte, tailleGlyphsBarreOutils(aContexte), id, false,
        [contexte, id, changement, repartition](QWidget *aParentVue, TCallbacksPlanner aCallbacks) {
            // The callback the panel supplied is copied into the lambda before the member is
            // replaced, so the new one can call it first and the window's afterwards. Reading the
            // member at call time instead would make the function call itself without end. Either
            // callback may be empty, hence the two tests.
            aCallbacks.changementAffichage = [changement, ancien = aCallbacks.changementAffichage] {
                if (ancien)
                    ancien();
                if (changement)
                    changement();
            };
            return new TPlannerPlanningHebdomadaire(aParentVue, contexte, id, false, aCallbacks, repartition);
        });
    TPanneauOnglet p = panneauPlanner(panneau, QStringLiteral("pnlPlanningHebdomadaire"));
    QPointer<TPanneauPlanningHebdomadaire> garde(panneau);
    // Writes only the field of this view; without a panel or planner the caller's value is left as
    // it was.
    p.FInfosBarreStatut = [garde](TInfosVuesBarreStatut &aInfos) {
        if (garde && garde->planner())
            aInfos.FVuePlanningHebdomadaire = texteVuePlanning(*garde->planner());
    };
    return p;
}

TPanneauOnglet creePanneauSemainier(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    TAnneeScolaire *annee = aContexte.FDonnees ? aContexte.FDonnees->anneeScolaire() : nullptr;
    if (!annee || !annee->semainier())
        return panneauProvisoire(aParent, QStringLiteral("pnlSemainier"), QStringLiteral("Semainier de travail"),
                                 QStringLiteral("Le semainier de travail n'est pas encore créé."));
    // The board is handed over by reference, which the null test above makes possible.
    auto *panneau = new TPanneauSemainier(aParent, contextePlanner(aContexte), tailleGlyphsBarreOutils(aContexte),
                                          *annee->semainier(), aContexte.FCallbackSuppressionSemainier,
                                          aContexte.FCallbackChangementAffichage);
    TPanneauOnglet p = panneauPlanner(panneau, QStringLiteral("pnlSemainier"));
    QPointer<TPanneauSemainier> garde(panneau);
    p.FInfosBarreStatut = [garde](TInfosVuesBarreStatut &aInfos) {
        if (!garde || !garde->plannerSemainier())
            return;
        aInfos.FDescriptionSemaine = garde->plannerSemainier()->renvoieDescriptionSemaineCourante();
        aInfos.FNombreAEDSemaine = garde->plannerSemainier()->renvoieNombreAEDCetteSemaine(aInfos.FETPSemaine);
    };
    return p;
}

namespace {

TContexteTableauDeBord contexteTableauDeBord(const TContextePanneauxOnglets &aContexte)
{
    TDonneesProgramme &donnees = *aContexte.FDonnees;
    TContexteTableauDeBord c;
    c.formParent = aContexte.FFenetre;
    c.dispatcher = aContexte.FDispatcher;
    c.collector = &donnees.actionsCollector();
    c.anneeScolaire = donnees.anneeScolaire();
    c.theme = &donnees.theme();
    c.parametresApplication = &donnees.parametresApplication();
    c.informationsReserve = &donnees.informationsReserve();
    c.commandLine = aContexte.FCommandLine;
    c.visionneuse = aContexte.FVisionneuse;
    // True from two years on: a missing list or a single year gives false.
    c.plusieursAnneesExistantes = donnees.listeAnneesScolaires() && donnees.listeAnneesScolaires()->effectif() > 1;
    c.intitulesTousLesPostes = donnees.renvoieTousLesIntitulesPostes();
    c.callbackConfiguration = aContexte.FCallbackConfiguration;
    c.callbackRaccourcisClavier = aContexte.FCallbackRaccourcisClavier;
    return c;
}

// A dashboard: its own keys, its own layout.
template <typename TTableau>
TPanneauOnglet panneauTableauDeBord(QWidget *aParent, const TContextePanneauxOnglets &aContexte, const QString &aNom)
{
    // Unlike the planner tabs, no provisional panel is made here: the returned TPanneauOnglet has
    // no widget and its existe() is false, so the caller has to test it before use.
    if (!aContexte.FDonnees || !aContexte.FDonnees->anneeScolaire())
        return TPanneauOnglet();
    // TTableau must be a QWidget built from a parent and this context, and offer retaille() and
    // onPanneauKeyPress(int).
    auto *tableau = new TTableau(aParent, contexteTableauDeBord(aContexte));
    tableau->setObjectName(aNom);
    TPanneauOnglet p;
    p.FWidget = tableau;
    QPointer<TTableau> garde(tableau);
    p.FRetaille = [garde] {
        if (garde)
            garde->retaille();
    };
    // Only the Qt key code is passed on, without the modifiers. False means that the dashboard is
    // gone or did not use the key.
    p.FTouche = [garde](QKeyEvent *aEvent) { return garde && garde->onPanneauKeyPress(aEvent->key()); };
    return p;
}

} // namespace

TPanneauOnglet creeTableauDeBordAED(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    return panneauTableauDeBord<TFrameTableauDeBordAED>(aParent, aContexte, QStringLiteral("pnlTableauDeBordAED"));
}

TPanneauOnglet creeTableauDeBordPostes(QWidget *aParent, const TContextePanneauxOnglets &aContexte)
{
    return panneauTableauDeBord<TFrameTableauDeBordPostes>(aParent, aContexte,
                                                           QStringLiteral("pnlTableauDeBordPostes"));
}

} // namespace thrx
