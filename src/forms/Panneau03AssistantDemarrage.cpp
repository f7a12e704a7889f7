/*
 * Drives the wizard panel that sets up a school year, either at the first start or as an
 * additional year. A small state object copied from the wizard's data decides which steps are
 * done, open or closed, and free functions turn it into HTML and CSS without touching the panel. A
 * click runs a registered routine, which checks the state again, opens the screen of the step and,
 * if that screen reports success, records the action and redraws the whole page. The presence of
 * the cancellation callback selects the mode, which changes the data used, the texts, the recorded
 * actions and the meaning of the bottom image.
 */
#include "src/forms/Panneau03AssistantDemarrage.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/THtPanelBuilder.h"

namespace thrx {

namespace {

using zk::THtml;
using zk::THtPanelBuilder;
using zk::TPositionsHint;
using zk::TVariantesHint;

// Used by the parameters' CSS and by the rule for finished steps, so that both kinds of button
// keep the same width.
constexpr int LARGEUR_BOUTONS = 350;

// aTexte is inserted as HTML, so the caller escapes what needs it. The number is substituted
// first: a percent sign in the text is then never taken for a marker.
QString texteEtape(int aEtape, const QString &aTexte)
{
    return QStringLiteral("<b>Étape n°%1</b><br>%2").arg(aEtape).arg(aTexte);
}

// Gives the name both to the button's link and to the registered routine: step 3 is "Etape3" on
// either side.
QString routineEtape(int aEtape)
{
    return QStringLiteral("Etape%1").arg(aEtape);
}

// Step 1 cannot be opened again once done: the year it chose is shown instead.
QString htmlEtape1(const TEtatPanneauAssistant &aEtat)
{
    if (aEtat.etapeValidee(1))
        return THtPanelBuilder::ajouteBoutonToujoursDesactiveContenu(
            IMAGE_PREMIERE_ETAPE_TERMINEE,
            texteEtape(1, QStringLiteral("L'année scolaire choisie est %1")
                              .arg(THtml::echappe(TAnneeScolaire::chaine(aEtat.FAnneeDebut)))),
            QStringLiteral("Pour changer l'année scolaire choisie, il faut réinitialiser l'Assistant de démarrage "
                           "(petite gomme en bas à droite)"),
            TPositionsHint::tphTopRight, TVariantesHint::tvhDefault);
    return THtPanelBuilder::htmlBoutonCliquableExContenu(IMAGE_PREMIERE_ETAPE, QString(), routineEtape(1),
                                                         texteEtape(1, TAssistantDemarrage::titreEtape(1)),
                                                         QStringLiteral("Commencer l'étape 1"), QStringLiteral("btn"));
}

// Serves the steps from 2 on, with three looks: done and open to changes, ready to start, or
// disabled. With steps 1 and 2 done, step 2 can be modified, step 3 can be started and step 4 is
// disabled.
QString htmlEtape(const TEtatPanneauAssistant &aEtat, int n)
{
    const QString texte = texteEtape(n, TAssistantDemarrage::titreEtape(n));
    // Tested before the previous step is, since a finished step usually follows a finished one and
    // would otherwise be offered as not yet started. The images of a series are numbered in a row:
    // step 3 takes the first number plus 2.
    if (aEtat.etapeValidee(n))
        return THtPanelBuilder::htmlBoutonCliquableExContenu(
            IMAGE_PREMIERE_ETAPE_TERMINEE + n - 1, QStringLiteral("idBtn%1").arg(n), routineEtape(n), texte,
            QStringLiteral("Modifier les informations saisies à l'étape %1").arg(n), QStringLiteral("etape_terminee"),
            TPositionsHint::tphTop, TVariantesHint::tvhDefault);
    // For step 2 this looks at step 1, so the steps can only be started one after the other.
    if (aEtat.etapeValidee(n - 1))
        return THtPanelBuilder::htmlBoutonCliquableExContenu(IMAGE_PREMIERE_ETAPE + n - 1, QString(), routineEtape(n),
                                                             texte, QStringLiteral("Commencer l'étape %1").arg(n),
                                                             QStringLiteral("btn"), TPositionsHint::tphTop,
                                                             TVariantesHint::tvhDefault);
    return THtPanelBuilder::ajouteBoutonToujoursDesactiveContenu(IMAGE_PREMIERE_ETAPE + n - 1, texte, QString());
}

// The label is the same whether the button is active or not; only an active one carries a hint and
// the "Valider" routine.
QString htmlValidation(const TEtatPanneauAssistant &aEtat)
{
    const QString texte =
        aEtat.FModeNouvelleAnneeScolaire
            ? QStringLiteral("Clôturer cet assistant et créer<br>cette nouvelle année scolaire")
            : QStringLiteral("Clôturer l'Assistant de démarrage et<br>commencer cette année scolaire");
    if (!aEtat.validationPossible())
        return THtPanelBuilder::ajouteBoutonToujoursDesactiveContenu(IMAGE_VALIDER_ASSISTANT, texte, QString());
    const QString hint = aEtat.FModeNouvelleAnneeScolaire
                             ? QStringLiteral("Valider toutes les informations saisies et quitter cet assistant "
                                              "(confirmation demandée)")
                             : QStringLiteral("Valider toutes les informations saisies et quitter l'Assistant de "
                                              "démarrage (confirmation demandée)");
    return THtPanelBuilder::htmlBoutonCliquableExContenu(IMAGE_VALIDER_ASSISTANT, QString(), QStringLiteral("Valider"),
                                                         texte, hint, QStringLiteral("btn"),
                                                         TPositionsHint::tphTopRight, TVariantesHint::tvhDefault);
}

// The bottom image: a link to the reset (or abandon) routine, or the inert eraser.
QString htmlImageDuBas(const TEtatPanneauAssistant &aEtat)
{
    // Reached only in the first set-up while step 1 is not done, because the creation of a new
    // year can be abandoned at any time. The image therefore needs no choice by mode here.
    if (!aEtat.reinitialisationPossible())
        return QStringLiteral("<span><img class=\"reinitialiser_desactive\" src=\"%1\"/></span>")
            .arg(IMAGE_REINITIALISER_ASSISTANT);
    const int image = aEtat.FModeNouvelleAnneeScolaire ? IMAGE_ANNULER_ASSISTANT : IMAGE_REINITIALISER_ASSISTANT;
    const QString hint =
        aEtat.FModeNouvelleAnneeScolaire
            ? QStringLiteral("Abandonner la création d'une nouvelle année (confirmation demandée)")
            : QStringLiteral("Recommencer au tout début l'Assistant de démarrage (confirmation demandée)");
    // The link is the panel's routine scheme followed by the routine name, so a click runs
    // "Reinitialiser" in both modes; the callback then tells a reset from an abandonment.
    return THtPanelBuilder::ENCADRE_AVEC_HINT(
        QStringLiteral("<span><a href=\"%1:Reinitialiser\"><img class=\"reinitialiser\" src=\"%2\"/></a></span>")
            .arg(QLatin1String(zk::THtPanel::SCHEMA_ROUTINE), QString::number(image)),
        hint, TPositionsHint::tphLeft, TVariantesHint::tvhDefault);
}

} // namespace

// --------------------------------------------------------------------- TEtatPanneauAssistant

TEtatPanneauAssistant TEtatPanneauAssistant::depuis(const TAssistantDemarrage &aAssistant,
                                                    bool aModeNouvelleAnneeScolaire)
{
    // The values are copied out of the wizard, so the state does not follow later changes: a fresh
    // one must be taken after a step is validated. Steps count from 1 and the array from 0, hence
    // step 1 in cell 0.
    TEtatPanneauAssistant e;
    e.FModeNouvelleAnneeScolaire = aModeNouvelleAnneeScolaire;
    e.FAnneeDebut = aAssistant.anneeDebutAnneeScolaire();
    for (int n = 1; n <= TAssistantDemarrage::NOMBRE_ETAPES; ++n)
        e.FEtapesValidees[static_cast<std::size_t>(n - 1)] = aAssistant.etapeValidee(n);
    e.FTermine = aAssistant.assistantDeDemarrageTermine();
    return e;
}

// A number outside the steps gives false, and the range is tested before the array is read.
// Callers can thus ask about step 0 without a test of their own.
bool TEtatPanneauAssistant::etapeValidee(int aEtape) const
{
    return aEtape >= 1 && aEtape <= TAssistantDemarrage::NOMBRE_ETAPES &&
           FEtapesValidees[static_cast<std::size_t>(aEtape - 1)];
}

// Step 1 opens only while it is not done; a later step opens when it is done, to be modified, or
// when the one before it is. With steps 1 to 3 done, steps 2, 3 and 4 open, but not 1 or 5. The
// rule must agree with the buttons drawn by htmlEtape1 and htmlEtape.
bool TEtatPanneauAssistant::etapeOuvrable(int aEtape) const
{
    if (aEtape == 1)
        return !etapeValidee(1);
    return aEtape > 1 && aEtape <= TAssistantDemarrage::NOMBRE_ETAPES &&
           (etapeValidee(aEtape) || etapeValidee(aEtape - 1));
}

bool TEtatPanneauAssistant::reinitialisationPossible() const
{
    return FModeNouvelleAnneeScolaire || etapeValidee(1);
}

// Rebuilds the whole page from the state alone, so the same state gives the same lines. Step 1
// stands outside the loop because it has its own rule once done.
QStringList htmlPanneauAssistantDemarrage(const TEtatPanneauAssistant &aEtat)
{
    QStringList l;
    l << QStringLiteral("<body>");
    l << QStringLiteral("<div class=\"ligne_du_haut\">") << QStringLiteral("<span class=\"enhautagauche\">");
    l << (aEtat.FModeNouvelleAnneeScolaire ? QStringLiteral("<b>Nouvelle année scolaire</b>")
                                           : QStringLiteral("<b>Assistant de démarrage</b>"));
    l << QStringLiteral("</span>") << QStringLiteral("<span class=\"enhautadroite\">");
    // The number of steps is written out in these texts while the loop follows NOMBRE_ETAPES: a
    // change to one calls for a change to the other.
    l << (aEtat.FModeNouvelleAnneeScolaire ? QStringLiteral("6 étapes pour créer une nouvelle année scolaire")
                                           : QStringLiteral("6 étapes pour commencer une nouvelle année"));
    l << QStringLiteral("</span>") << QStringLiteral("</div>");
    l << THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    l << htmlEtape1(aEtat);
    for (int n = 2; n <= TAssistantDemarrage::NOMBRE_ETAPES; ++n)
        l << htmlEtape(aEtat, n);
    l << htmlValidation(aEtat);
    l << THtPanelBuilder::htmlBoutonCliquable(
        IMAGE_AIDE_ASSISTANT, QStringLiteral("Aide"), QStringLiteral("Afficher la page d'aide de ce panneau"),
        QStringLiteral("Pour afficher la page d'aide dédiée (connexion à Internet nécessaire)"), QString(), false);
    l << THtPanelBuilder::FIN_DIV();
    l << QStringLiteral("<div class=\"ligne_du_bas\">") << htmlImageDuBas(aEtat) << QStringLiteral("</div>");
    l << QStringLiteral("</body>");
    return l;
}

namespace {

// Kept in one function because both the style sheet and initialiseCSS() start from these values.
zk::THtPanelParametres parametresPanneauAssistant()
{
    zk::THtPanelParametres p;
    p.largeurBoutons = LARGEUR_BOUTONS;
    p.imgMarging = 5;
    p.imgPadding = 10;
    return p;
}

} // namespace

QStringList cssPanneauAssistantDemarrage()
{
    // The wizard's rules come after those of the parameters, so at equal specificity theirs win.
    // The class names are those written by the HTML functions above and must be changed in both
    // places.
    QStringList l = parametresPanneauAssistant().CSS();
    const QString survol = zk::COULEUR_FOND_BOUTON_HOVER;
    l << QStringLiteral(".etape_terminee { display: flex; align-items: center; width: %1px; margin-left: 20px; "
                        "margin-right: 20px ; opacity: 0.4;}")
             .arg(LARGEUR_BOUTONS);
    l << QStringLiteral(".etape_terminee img { padding: 10px; margin: 5px;}");
    // Undoes the dimming of a finished step under the mouse, as such a step can still be opened.
    l << QStringLiteral(".etape_terminee:hover { background-color: %1; cursor: pointer; opacity: 1;}").arg(survol);
    l << QStringLiteral(".ligne_du_haut { padding-bottom: 30px;}");
    l << QStringLiteral(".enhautagauche { float: left;}");
    l << QStringLiteral(".enhautadroite { float: right;}");
    l << QStringLiteral(".reinitialiser { width: 24px; height: 24px;}");
    l << QStringLiteral(".reinitialiser:hover { background-color : %1; cursor : pointer; }").arg(survol);
    l << QStringLiteral(".reinitialiser_desactive { width : 24px; height : 24px; opacity : 0.3; }");
    l << QStringLiteral(".ligne_du_bas { float : right; width : 40px; }");
    return l;
}

// -------------------------------------------------------------------- TPanelAssistantDemarrage

TPanelAssistantDemarrage::TPanelAssistantDemarrage(QWidget *aParent, QWidget *aForm, TEvenementsDispatcher &aDispatcher,
                                                   TActionsCollector &aCollector, TDonneesProgramme &aDonnees,
                                                   const TCommandLine *aCommandLine, TOuvreursEtapes aOuvreurs,
                                                   std::function<void()> aCallbackValidationAssistant,
                                                   std::function<void()> aCallbackAnnulationCreationAnneeScolaire)
    : zk::THtPanel(aParent), FDonnees(aDonnees), FForm(aForm), FDispatcher(aDispatcher), FCollector(aCollector),
      FCallbackValidationAssistant(std::move(aCallbackValidationAssistant)),
      FCallbackAnnulationCreationAnneeScolaire(std::move(aCallbackAnnulationCreationAnneeScolaire)),
      FModeNouvelleAnneeScolaire(static_cast<bool>(FCallbackAnnulationCreationAnneeScolaire)),
      FCommandLine(aCommandLine), FOuvreurs(std::move(aOuvreurs)),
      FOuvreurAide([](const QString &aURL) { zk::ouvreURL(aURL); })
{
    // The mode is read from the cancellation callback already stored in its member, the parameter
    // having been moved from. Members are initialised in the order of their declaration, so that
    // callback must stay declared before the mode.
    ZK_TRACE_ROUTINE("TPanelAssistantDemarrage.Create");
    setObjectName(QStringLiteral("pnlAssistantDemarrage"));
    // Read once, when the panel is created; the first set-up leaves the list empty and does not
    // pass it on.
    if (FModeNouvelleAnneeScolaire && FDonnees.listeAnneesScolaires())
        FListeAnneesScolairesExistantes = FDonnees.listeAnneesScolaires()->renvoieListeAnneesScolairesExistantes();
    ouvreursParDefaut();

    setBoutonsParRangee(BOUTONS_PAR_RANGEE);
    setImages(imagesListe(TListeImages::tliAssistantDemarrage));
    // The routines and the style are put in place before the HTML that refers to them.
    initialiseScript();
    initialiseCSS();
    miseAJourHTML();
    setVisible(true);

    garderHtPanelDansParent(*this, LARGEUR);
    FDispatcher.miseAJourStatusBar(QString());
}

void TPanelAssistantDemarrage::ouvreursParDefaut()
{
    // A function rather than a value: each opener keeps its own copy and reads the setting when
    // its screen opens, so a change made in the meantime counts.
    const auto echelle = [this] {
        return FDonnees.parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle();
    };
    // Only empty places are filled, so an opener given by the caller is kept. The first four steps
    // have a default; a later step without an opener ends in the trace of CallbackEtape().
    if (!FOuvreurs[0])
        FOuvreurs[0] = [this](TAssistantDemarrage &a) {
            // The screen receives the address of the panel's own list, or nullptr in the first
            // set-up, where there are no existing years to hand over.
            return afficheEcran05ChoisirAnneeScolaire(FForm, FDonnees.theme(), FCollector, a, FCommandLine,
                                                      FModeNouvelleAnneeScolaire ? &FListeAnneesScolairesExistantes
                                                                                 : nullptr);
        };
    if (!FOuvreurs[1])
        FOuvreurs[1] = [this, echelle](TAssistantDemarrage &a) {
            // The year in use lends its weekly organisation to the new one; in the first set-up
            // the pointer is null. It is looked up at each opening instead of being captured once.
            const TAnneeScolaire *active = anneeScolaireActive();
            return afficheEcran06PlagesHorairesQuotidiennes(FForm, FDonnees.theme(), FCollector, a,
                                                            active ? &active->organisationHebdomadaire() : nullptr,
                                                            FCommandLine, echelle());
        };
    if (!FOuvreurs[2])
        FOuvreurs[2] = [this, echelle](TAssistantDemarrage &a) {
            const TAnneeScolaire *active = anneeScolaireActive();
            return afficheEcran07ParametresMetierAssistant(FForm, FDonnees.theme(), FCollector, a,
                                                           active ? &active->parametresMetier() : nullptr, FCommandLine,
                                                           echelle());
        };
    if (!FOuvreurs[3])
        FOuvreurs[3] = [this, echelle](TAssistantDemarrage &a) {
            return afficheEcran08CreerCalendrierScolaire(
                FForm, FDonnees.theme(), FCollector, a,
                FDonnees.parametresApplication().autres()->configurerExplicitementPileSSL(), FModeNouvelleAnneeScolaire,
                FCommandLine, echelle());
        };
}

// Null in the first set-up whatever the data holds, so the openers pass nothing from another year.
// std::as_const picks the const overload of the accessor.
const TAnneeScolaire *TPanelAssistantDemarrage::anneeScolaireActive() const
{
    return FModeNouvelleAnneeScolaire ? std::as_const(FDonnees).anneeScolaire() : nullptr;
}

// Asked for again whenever it is needed; no member keeps the pointer, so a reset leaves no stale
// one in the panel.
TAssistantDemarrage *TPanelAssistantDemarrage::assistantCourant()
{
    return FModeNouvelleAnneeScolaire ? FDonnees.assistantNouvelleAnneeScolaire() : FDonnees.assistantDemarrage();
}

TEtatPanneauAssistant TPanelAssistantDemarrage::etat()
{
    if (const TAssistantDemarrage *a = assistantCourant())
        return TEtatPanneauAssistant::depuis(*a, FModeNouvelleAnneeScolaire);
    // With no wizard at hand the page can still be drawn, from a default state that carries only
    // the mode. In new-year mode this is enough to keep the abandon link active.
    TEtatPanneauAssistant e;
    e.FModeNouvelleAnneeScolaire = FModeNouvelleAnneeScolaire;
    return e;
}

void TPanelAssistantDemarrage::initialiseScript()
{
    // Every step gets its routine, even one whose button is disabled; CallbackEtape() decides
    // whether it may open. The number is captured by value, as the loop is over by the time of a
    // click.
    for (int n = 1; n <= TAssistantDemarrage::NOMBRE_ETAPES; ++n)
        ajouteRoutine(routineEtape(n), [this, n] { CallbackEtape(n); });
    ajouteRoutine(QStringLiteral("Valider"), [this] { CallbackValidation(); });
    ajouteRoutine(QStringLiteral("Reinitialiser"), [this] { CallbackReinitialisation(); });
    ajouteRoutine(QStringLiteral("Aide"), [this] { CallbackAide(); });
}

void TPanelAssistantDemarrage::initialiseCSS()
{
    // The look of the parameters (background, margin), then the wizard's own style.
    zk::THtPanelBuilder::injecteParametres(*this, parametresPanneauAssistant());
    setHauteurAutomatique(true);
    setMiseAEchelleAutorisee(false);
    // This list already begins with the CSS of the same parameters, so the two calls work from one
    // set of values.
    setCssLignes(cssPanneauAssistantDemarrage());
}

void TPanelAssistantDemarrage::miseAJourHTML()
{
    setHtmlLignes(htmlPanneauAssistantDemarrage(etat()));
}

void TPanelAssistantDemarrage::collecteEtapeValidee(int aEtape)
{
    using A = void (TActionsCollector::*)();
    // Two tables of member functions, one per mode, in step order: step 4 takes index 3. The index
    // is not checked here, so a step added to the wizard needs an entry in both; the caller has
    // already refused steps out of range.
    static constexpr A DEMARRAGE[] = {
        &TActionsCollector::actionEtape1AssistantValidee, &TActionsCollector::actionEtape2AssistantValidee,
        &TActionsCollector::actionEtape3AssistantValidee, &TActionsCollector::actionEtape4AssistantValidee,
        &TActionsCollector::actionEtape5AssistantValidee, &TActionsCollector::actionEtape6AssistantValidee};
    static constexpr A NOUVELLE_ANNEE[] = {&TActionsCollector::actionEtape1NouvelleAnneeScolaireValidee,
                                           &TActionsCollector::actionEtape2NouvelleAnneeScolaireValidee,
                                           &TActionsCollector::actionEtape3NouvelleAnneeScolaireValidee,
                                           &TActionsCollector::actionEtape4NouvelleAnneeScolaireValidee,
                                           &TActionsCollector::actionEtape5NouvelleAnneeScolaireValidee,
                                           &TActionsCollector::actionEtape6NouvelleAnneeScolaireValidee};
    const auto i = static_cast<std::size_t>(aEtape - 1);
    (FCollector.*(FModeNouvelleAnneeScolaire ? NOUVELLE_ANNEE[i] : DEMARRAGE[i]))();
}

void TPanelAssistantDemarrage::CallbackEtape(int aEtape)
{
    executeAvecGarde("TPanelAssistantDemarrage.CallbackEtape", [&] {
        ZK_TRACE(QStringLiteral("Etape %1 de l'assistant").arg(aEtape));
        TAssistantDemarrage *assistant = assistantCourant();
        // Checked on the current state, not on the page displayed, since the routine exists for
        // closed steps too. The wizard is tested first because the opener receives it by
        // reference.
        if (!assistant || !etat().etapeOuvrable(aEtape)) {
            ZK_TRACE(QStringLiteral("L'étape %1 n'est pas ouverte").arg(aEtape));
            return;
        }
        const TOuvreurEtape &ouvreur = FOuvreurs[static_cast<std::size_t>(aEtape - 1)];
        if (!ouvreur) {
            ZK_TRACE(QStringLiteral("Pas d'écran pour l'étape %1").arg(aEtape));
            return;
        }
        // False means that the step was not validated: nothing is recorded and the page stays as
        // it is.
        if (!ouvreur(*assistant))
            return;
        collecteEtapeValidee(aEtape);
        // The status bar is refreshed after the first and the last step only. The redraw comes
        // last, for every step, and takes a new state, so the step just done shows as finished and
        // the next one opens.
        if (aEtape == 1 || aEtape == TAssistantDemarrage::NOMBRE_ETAPES)
            FDispatcher.miseAJourStatusBar(QString());
        miseAJourHTML();
    });
}

void TPanelAssistantDemarrage::CallbackValidation()
{
    executeAvecGarde("TPanelAssistantDemarrage.CallbackValidation", [&] {
        // One state serves both the check and the year named in the question, so the two agree.
        const TEtatPanneauAssistant e = etat();
        if (!e.validationPossible()) {
            ZK_TRACE(u"Validation refusée : les 6 étapes ne sont pas validées");
            return;
        }
        const QString annee = TAnneeScolaire::chaine(e.FAnneeDebut);
        const QString question =
            FModeNouvelleAnneeScolaire
                ? QStringLiteral("Valider toutes les données saisies et créer la nouvelle année scolaire %1\u00A0?")
                      .arg(annee)
                : QStringLiteral("Valider toutes les données saisies dans l'Assistant de démarrage et commencer "
                                 "l'année scolaire %1\u00A0?")
                      .arg(annee);
        // The callback runs only after a yes; refusing leaves the wizard and the page unchanged.
        if (zk::demandeConfirmation(question) && FCallbackValidationAssistant)
            FCallbackValidationAssistant();
    });
}

void TPanelAssistantDemarrage::CallbackReinitialisation()
{
    executeAvecGarde("TPanelAssistantDemarrage.CallbackReinitialisation", [&] {
        // Can stop the first set-up only, since abandoning a new year is possible at any time.
        if (!etat().reinitialisationPossible()) {
            ZK_TRACE(u"Réinitialisation refusée : l'étape 1 n'est pas validée");
            return;
        }
        if (FModeNouvelleAnneeScolaire) {
            if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous vraiment annuler la création d'une nouvelle "
                                                        "année scolaire et revenir à l'année scolaire courante\u00A0?")))
                return;
            // The data is cancelled before the callback runs, so the caller finds the creation
            // already abandoned. There is no redraw afterwards: the wizard this page would show
            // has been given up.
            FDonnees.annuleCreationNouvelleAnneeScolaire();
            if (FCallbackAnnulationCreationAnneeScolaire)
                FCallbackAnnulationCreationAnneeScolaire();
            return;
        }
        if (!zk::demandeConfirmation(
                QStringLiteral("Recommencer à l'étape 1\u00A0? Toutes les données déjà saisies seront perdues.")))
            return;
        // The reset comes before the redraw, which reads the state again and so shows step 1 ready
        // to start.
        FDonnees.reinitialiseAssistantDeDemarrage();
        FCollector.actionAssistantDemarrageReinitialise();
        FDispatcher.miseAJourStatusBar(QString());
        miseAJourHTML();
    });
}

void TPanelAssistantDemarrage::CallbackAide()
{
    executeAvecGarde("TPanelAssistantDemarrage.CallbackAide", [&] {
        const QString page = FModeNouvelleAnneeScolaire ? QStringLiteral("20_01_assistant_nouvelle_annee_scolaire.php")
                                                        : QStringLiteral("02_01_assistant_demarrage.php");
        // The opener is a member and not a direct call, so it can be replaced; the test avoids the
        // exception that an empty std::function throws.
        if (FOuvreurAide)
            FOuvreurAide(renvoieURLPageAide(page));
    });
}

} // namespace thrx
