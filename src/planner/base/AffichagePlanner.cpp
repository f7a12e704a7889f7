/*
 * Turns the display commands of a planner view into changes of its shared configuration, then asks
 * the view to redraw. A typical command notes itself in the journal, writes the new setting, and
 * last calls virtual_miseAJourTMSPlanner with the flags that tell what changed, so the redraw
 * reads the new values. Fill requests, the time line and the button bar are not in the
 * configuration: they are flags kept here, and the layout picks up the fill requests through
 * calculeEtatZoom, then clears them with requetesRemplissageServies. The choosers end in the same
 * set-then-refresh sequence once an entry is picked.
 */
#include "src/planner/base/AffichagePlanner.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Frame08ChoisirPoste.h"
#include "src/forms/Frame09ChoisirAED.h"
#include "src/forms/RoutinesChoixPlanner.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/MiseAJourPlanner.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

namespace thrx {

namespace {

// The two factors are not inverses: 1.1 x 0.9 = 0.99, so a size of 50 zoomed in then out ends at
// 49.5, not 50.
constexpr double FACTEUR_ZOOM_PLUS = 1.1;
constexpr double FACTEUR_ZOOM_MOINS = 0.9;
// Object name given to the chooser menus, by which fermerPopupTMS tells them from other popups.
const char *const NOM_POPUP_TMS = "popupTMS";

} // namespace

// ---------------------------------------------------------------- rules

double tailleApresPas(double aTaille, bool aPlus)
{
    using C = TConfigurationCommunePlanningHebdomadaireSemainier;
    // A step up is held only by the upper bound and a step down only by the lower one. With bounds
    // 20 and 100, 99.5 goes up to 100, while 18, which a zoom out can leave, goes up to 19 but
    // down to 20.
    if (aPlus) {
        const double t = aTaille + 1;
        return t >= C::TAILLE_MAXIMALE ? C::TAILLE_MAXIMALE : t;
    }
    const double t = aTaille - 1;
    return t <= C::TAILLE_MINIMALE ? C::TAILLE_MINIMALE : t;
}

// The bounds themselves still allow a step, so a zoom can overshoot them once: 100 zooms in to
// 110, after which zooming in is refused; 20 zooms out to 18, after which zooming out is refused.
bool zoomPossible(double aTailleCellules, bool aPlus)
{
    using C = TConfigurationCommunePlanningHebdomadaireSemainier;
    return aPlus ? aTailleCellules <= C::TAILLE_MAXIMALE : aTailleCellules >= C::TAILLE_MINIMALE;
}

double facteurZoom(bool aPlus)
{
    return aPlus ? FACTEUR_ZOOM_PLUS : FACTEUR_ZOOM_MOINS;
}

// Steps through the modes by ordinal and wraps with the modulo: with four modes, ordinal 3 gives
// (3 + 1) % 4 = 0. This needs enumerators numbered from 0 without gaps, otherwise the cast could
// yield a value that is no mode.
TModeColorationBarrettes modeColorationSuivant(TModeColorationBarrettes aMode)
{
    const int suivant = (ordinal(aMode) + 1) % nombreValeurs<TModeColorationBarrettes>();
    return static_cast<TModeColorationBarrettes>(suivant);
}

// The cycle is hidden, shown, shown except mornings, then hidden again.
TAffichageNuits affichageNuitsSuivant(TAffichageNuits aAffichage)
{
    switch (aAffichage) {
    case TAffichageNuits::tanMasquerNuits:
        return TAffichageNuits::tanMontrerNuits;
    case TAffichageNuits::tanMontrerNuits:
        return TAffichageNuits::tanMontrerNuitsSaufMatinees;
    // Leaves the switch for the final return, which closes the cycle and also sends a value
    // outside the enumeration back to hidden nights.
    case TAffichageNuits::tanMontrerNuitsSaufMatinees:
        break;
    }
    return TAffichageNuits::tanMasquerNuits;
}

// The result is a set, so the caller gets the same entry whichever character of the pair was
// typed: 'h' and 'H' both give {'H', 'h'}. A character that is neither a letter nor one of the two
// signs, such as '5', stands alone.
QSet<QChar> touchesJournal(QChar aTouche)
{
    if (aTouche == u'/' || aTouche == u':')
        return {u'/', u':'};
    if (aTouche.isLetter())
        return {aTouche.toUpper(), aTouche.toLower()};
    return {aTouche};
}
void journaliseTouche(TActionsCollector *aJournal, QChar aTouche, bool aCtrl)
{
    if (aJournal)
        aJournal->actionToucheRaccourci(touchesJournal(aTouche), aCtrl);
}

// ---------------------------------------------------------------- the view's state

void TAffichagePlanner::enregistreTouche(QChar aTouche)
{
    // The view's display keys are recorded as plain keys, without Ctrl.
    journaliseTouche(FVue.collector(), aTouche, false);
}

// View name passed to the journal with the changes of colouring and information modes.
QString TAffichagePlanner::libelleVue() const
{
    return FVue.modePlanningHebdomadaire() ? QStringLiteral("Planning hebdomadaire") : QStringLiteral("Semainier");
}

const TEtatZoom &TAffichagePlanner::calculeEtatZoom()
{
    // The thrx:: prefix is required: inside the class, the plain name etatZoom finds the accessor
    // member, which hides the free function. The result is kept so that etatZoom() returns the
    // same state until the next layout computes it again.
    FEtatZoom = thrx::etatZoom(FVue.configuration().contrainteAffichage(), FOccuperTouteLaLargeur,
                               FOccuperTouteLaHauteur, FVue.affichageHorizontal());
    return FEtatZoom;
}

// Clears both one-shot requests but leaves FEtatZoom as computed. Call it after calculeEtatZoom:
// called earlier, it would drop a request before the layout saw it, and without it the request
// would apply again at the next layout.
void TAffichagePlanner::requetesRemplissageServies()
{
    FOccuperTouteLaLargeur = false;
    FOccuperTouteLaHauteur = false;
}

void TAffichagePlanner::fixeControlesPopup(QWidget *aGraduation, QWidget *aQuelsAED, QWidget *aQuelsPostes,
                                           QWidget *aModeCouleurBarrette, QWidget *aModeInfosBarrette)
{
    // The values follow the declaration order of TControlesPopup. They are all QWidget pointers,
    // so a swap would compile and open a chooser under the wrong button. The QPointer fields
    // become null if a button is destroyed.
    FControlesPopup = {aGraduation, aQuelsAED, aQuelsPostes, aModeCouleurBarrette, aModeInfosBarrette};
}

// ---------------------------------------------------------------- the display keys

void TAffichagePlanner::modeColorationSuivantVue()
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    // The AED view and the posts view each keep their own colouring mode; the key advances only
    // the one on screen.
    if (FVue.modeAED())
        c.setModeColorationBarrettesAED(modeColorationSuivant(c.modeColorationBarrettesAED()));
    else
        c.setModeColorationBarrettesPostes(modeColorationSuivant(c.modeColorationBarrettesPostes()));
    if (TActionsCollector *journal = FVue.collector())
        journal->modeColorationBarrettes(libelleVue());
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeParTouche());
}

// Same sequence as modeColorationSuivantVue, for the information shown in the bars; here the
// assistant decides which mode comes next.
void TAffichagePlanner::modeInfosSuivantVue()
{
    using A = TModeAffichageInfosBarrettesAssistant;
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    if (FVue.modeAED())
        c.setModeAffichageInfosBarrettesAED(A::renvoieModeAffichageSuivant(c.modeAffichageInfosBarrettesAED()));
    else
        c.setModeAffichageInfosBarrettesPostes(A::renvoieModeAffichageSuivant(c.modeAffichageInfosBarrettesPostes()));
    if (TActionsCollector *journal = FVue.collector())
        journal->modeAffichageInformationBarrettes(libelleVue());
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeParTouche());
}

void TAffichagePlanner::affichageNuitsSuivantVue()
{
    // Goes through changeAffichageNuits, so the key and the menu commands share one journal entry
    // and one refresh.
    changeAffichageNuits(affichageNuitsSuivant(FVue.configuration().affichageNuits()));
}

void TAffichagePlanner::basculerBarreOutils()
{
    FMasquerBarreOutils = !FMasquerBarreOutils;
    // The field says "hidden" while the callback receives "visible", hence the negation. The
    // callback is optional; the flag flips even when none is set.
    if (FVue.callbacks().afficherMasquerBarreOutils)
        FVue.callbacks().afficherMasquerBarreOutils(!FMasquerBarreOutils);
}

void TAffichagePlanner::basculerTimeline()
{
    FMasquerTimeline = !FMasquerTimeline;
    // The flag is flipped before the refresh, so that code reading timelineMasquee() during the
    // refresh gets the new state.
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::timeline());
}

// ---------------------------------------------------------------- zoom and sizes

void TAffichagePlanner::_0_actionCustomZoomPlus()
{
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomZoomPlus");
    // The journal notes the request itself, before zoom() checks the limits, so a zoom refused at
    // the limit is recorded too.
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomPlus();
    zoom(true);
}

void TAffichagePlanner::_0_actionCustomZoomMoins()
{
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomZoomMoins");
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomMoins();
    zoom(false);
}

// Scales graduation and cells by the same factor, which keeps their proportion, but only the cell
// size decides whether the step is allowed. For example, cells at 95 zoom in to 104.5, and the
// next zoom in changes neither size.
void TAffichagePlanner::zoom(bool aPlus)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    // Sizes set by hand and automatic sizes exclude each other, so a manual zoom first returns to
    // free sizes.
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    if (zoomPossible(c.renvoieTailleCellules(), aPlus)) {
        c.fixeTailleGraduation(c.renvoieTailleGraduation() * facteurZoom(aPlus));
        c.fixeTailleCellules(c.renvoieTailleCellules() * facteurZoom(aPlus));
        FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::zoom());
    }
    ZK_TRACE(u"Taille des cellules", c.renvoieTailleCellules());
    ZK_TRACE(u"Taille de la graduation", c.renvoieTailleGraduation());
}

void TAffichagePlanner::_0_actionCustomAgrandirLargeurColonnes()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomAgrandirLargeurColonnes();
    callbackLargeurColonnes(1);
}

void TAffichagePlanner::_0_actionCustomDiminuerLargeurColonnes()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomDiminuerLargeurColonnes();
    callbackLargeurColonnes(-1);
}

void TAffichagePlanner::_0_actionCustomAgrandirHauteurLignes()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomAgrandirHauteurLignes();
    callbackHauteurLignes(1);
}

void TAffichagePlanner::_0_actionCustomDiminuerHauteurLignes()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomDiminuerHauteurLignes();
    callbackHauteurLignes(-1);
}

void TAffichagePlanner::callbackLargeurColonnes(int aTag)
{
    // Time runs across in the horizontal layout: its columns are the graduations.
    if (FVue.affichageHorizontal())
        modifierTailleGraduation(aTag > 0);
    else
        modifierTailleCellules(aTag > 0);
}

// Mirror of callbackLargeurColonnes: in the horizontal layout the rows are the cells, in the
// vertical one they are the graduations. Only the sign of aTag counts, and 0 is taken as smaller.
void TAffichagePlanner::callbackHauteurLignes(int aTag)
{
    if (FVue.affichageHorizontal())
        modifierTailleCellules(aTag > 0);
    else
        modifierTailleGraduation(aTag > 0);
}

// Moves the cell size by one unit, where zoom() multiplies both sizes. The automatic constraint is
// lifted first, and the refresh comes last because it must lay out with the new size.
void TAffichagePlanner::modifierTailleCellules(bool aPlus)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.modifierTailleCellules");
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    c.fixeTailleCellules(tailleApresPas(c.renvoieTailleCellules(), aPlus));
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

// Counterpart of modifierTailleCellules for the time axis; the cell size is left alone.
void TAffichagePlanner::modifierTailleGraduation(bool aPlus)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.modifierTailleGraduation");
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    ZK_TRACE(u"valeur avant", c.renvoieTailleGraduation());
    c.fixeTailleGraduation(tailleApresPas(c.renvoieTailleGraduation(), aPlus));
    ZK_TRACE(u"valeur après", c.renvoieTailleGraduation());
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomOccuperTouteLaLargeur()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomOccuperTouteLaLargeur();
    // Only raises the request: neither the stored sizes nor the lock is changed here. The refresh
    // below leads to the layout, where calculeEtatZoom takes the request into account.
    FOccuperTouteLaLargeur = true;
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomOccuperTouteLaHauteur()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomOccuperTouteLaHauteur();
    // Independent of the width request: both flags can be pending together, and
    // requetesRemplissageServies clears both at once.
    FOccuperTouteLaHauteur = true;
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomReinitialiserZoom()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomParDefaut();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    // Default sizes are fixed sizes, so the automatic constraint is lifted before they are
    // restored.
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    c.V_reinitialiseTailles();
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomVerrouillerDeverrouillerZoom()
{
    if (TActionsCollector *j = FVue.collector())
        j->actionZoomVerrouillerDeverrouiller();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    // A toggle on the automatic constraint: automatic becomes free, and whatever else is set
    // becomes automatic.
    c.setContrainteAffichage(c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques
                                 ? TContrainteAffichage::tcaTaillesLibres
                                 : TContrainteAffichage::tcaTaillesAutomatiques);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

// ---------------------------------------------------------------- choosers

void TAffichagePlanner::construirePopupTMS(const QStringList &aListe, int aIndice, int aLargeur, QWidget *aControle,
                                           const std::function<void(int)> &aHandler)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.construirePopupTMS");
    // Only one chooser is open at a time: one still showing is closed before the new one is built.
    fermerPopupTMS();
    QWidget &grille = FVue.grilleVue();
    QMenu menu(&grille);
    menu.setObjectName(QLatin1String(NOM_POPUP_TMS));
    menu.setMinimumWidth(aLargeur);
    // An action group is exclusive by default, so the checkable entries behave like radio buttons
    // with a single one ticked.
    auto *groupe = new QActionGroup(&menu);
    for (int i = 0; i < aListe.size(); ++i) {
        QAction *a = menu.addAction(libelleMenu(aListe[i]));
        a->setCheckable(true);
        a->setChecked(i == aIndice);
        // The entry carries its position in aListe, which is what the handler receives in the end.
        a->setData(i);
        groupe->addAction(a);
    }
    // The style must be applied before sizeHint is read, otherwise the width used for centring
    // could differ from the width displayed.
    menu.ensurePolished();
    const QSize taille = menu.sizeHint();
    // The menu is centred under the control, or at the top of the grid when there is no control.
    // For a control 100 wide and a menu 250 wide, the left edge falls at 50 - 125 = -75 from the
    // control's left edge.
    QPoint point = aControle ? aControle->mapToGlobal(QPoint(aControle->width() / 2, aControle->height()))
                             : grille.mapToGlobal(QPoint(grille.width() / 2, 0));
    point.rx() -= taille.width() / 2;
    // exec blocks until the menu closes, which is why the menu can live on the stack and the
    // handler runs before this method returns. An index outside the list preselects nothing
    // instead of reading past the actions.
    const QAction *choix =
        menu.exec(point, aIndice >= 0 && aIndice < aListe.size() ? menu.actions().at(aIndice) : nullptr);
    if (choix != nullptr && aHandler)
        aHandler(choix->data().toInt());
}

void TAffichagePlanner::fermerPopupTMS()
{
    // Only a popup bearing the choosers' name is closed; other open popups stay.
    if (QWidget *p = QApplication::activePopupWidget(); p && p->objectName() == QLatin1String(NOM_POPUP_TMS))
        p->close();
}

void TAffichagePlanner::OnClickChoisirGraduation()
{
    // The index chosen is cast to TGranularites, so the labels must be in the order of the
    // enumeration. Choosing the current value again is filtered by changerGranularite.
    construirePopupTMS(TGranulariteAssistant::renvoieLibelles(), ordinal(FVue.configuration().granularite()), 150,
                       FControlesPopup.graduation, [this](int aIndice) {
                           ZK_TRACE_ROUTINE("TPlannerRacine.callbackGraduationChoisie");
                           ZK_TRACE(u"indice", aIndice);
                           if (aIndice >= 0 && aIndice < TGranulariteAssistant::renvoieNombreGranularites())
                               changerGranularite(static_cast<TGranularites>(aIndice));
                       });
}

void TAffichagePlanner::_0_actionCustomModeAffichageInfosBarrettes()
{
    using A = TModeAffichageInfosBarrettesAssistant;
    const bool aed = FVue.modeAED();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    QStringList libelles;
    for (int i = 0; i < A::nombreLibelles(); ++i)
        libelles << A::renvoieLibelle(i, aed);
    const TModeAffichageInfosBarrettes actuel =
        aed ? c.modeAffichageInfosBarrettesAED() : c.modeAffichageInfosBarrettesPostes();
    // The view kind and the current mode are captured by value: the choice is stored for the view
    // the menu was opened for and compared with the mode ticked at that moment.
    construirePopupTMS(
        libelles, ordinal(actuel), 250, FControlesPopup.modeInfosBarrette, [this, aed, actuel, &c](int aIndice) {
            ZK_TRACE_ROUTINE("TPlannerRacine.callbackModeInfosBarretteChoisi");
            ZK_TRACE(u"indice", aIndice);
            // Choosing the mode already active leaves no journal entry and causes no redraw.
            if (aIndice < 0 || aIndice >= A::nombreLibelles() || aIndice == ordinal(actuel))
                return;
            const auto mode = static_cast<TModeAffichageInfosBarrettes>(aIndice);
            aed ? c.setModeAffichageInfosBarrettesAED(mode) : c.setModeAffichageInfosBarrettesPostes(mode);
            if (TActionsCollector *j = FVue.collector())
                j->modeAffichageInformationBarrettes(libelleVue());
            FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeInformationsChoisi());
        });
}

void TAffichagePlanner::_0_actionCustomModeColorationBarrettes()
{
    using A = TModeColorationBarrettesAssistant;
    const bool aed = FVue.modeAED();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    QStringList libelles;
    for (int i = 0; i < A::nombreLibelles(); ++i)
        libelles << A::renvoieLibelle(i, TVueBarrettes{aed});
    const TModeColorationBarrettes actuel = aed ? c.modeColorationBarrettesAED() : c.modeColorationBarrettesPostes();
    construirePopupTMS(libelles, ordinal(actuel), 450, FControlesPopup.modeCouleurBarrette,
                       [this, aed, actuel, &c](int aIndice) {
                           ZK_TRACE_ROUTINE("TPlannerRacine.callbackModeCouleurBarretteChoisi");
                           ZK_TRACE(u"indice", aIndice);
                           // The range check precedes the cast, so only a valid mode reaches the
                           // configuration; the mode already ticked is ignored.
                           if (aIndice < 0 || aIndice >= A::nombreLibelles() || aIndice == ordinal(actuel))
                               return;
                           const auto mode = static_cast<TModeColorationBarrettes>(aIndice);
                           aed ? c.setModeColorationBarrettesAED(mode) : c.setModeColorationBarrettesPostes(mode);
                           if (TActionsCollector *j = FVue.collector())
                               j->modeColorationBarrettes(libelleVue());
                           FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeColorationChoisi());
                       });
}

void TAffichagePlanner::changerGranularite(TGranularites aGranularite)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    // An unchanged granularity stops here, before the journal and the refresh.
    if (aGranularite == c.granularite())
        return;
    if (TActionsCollector *j = FVue.collector())
        j->changementGranularite(aGranularite);
    c.setGranularite(aGranularite);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomChoisirAEDouPoste()
{
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomChoisirAEDouPoste");
    IVueAffichage &p = FVue;
    const bool aed = p.modeAED();
    const bool ph = p.modePlanningHebdomadaire();
    auto annuler = [](QWidget &aFrame) { fermePopup(&aFrame); };
    // p refers to the view itself, not to a local, so the callback remains usable after this
    // method returns as long as the view lives. The popup is closed before the planner refreshes,
    // and aed tells the refresh which list was validated.
    auto valider = [&p, aed](QWidget &aFrame) {
        fermePopup(&aFrame);
        p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::choixValide(aed));
    };
    // Stays null when the posts are shown but the view has no planning or semainier to offer; no
    // popup is then opened.
    QWidget *frame = nullptr;
    QWidget *ancre = nullptr;
    if (!aed) {
        ancre = FControlesPopup.quelsPostes;
        // The chooser receives the view's own list by reference, not a copy made here.
        zk::TListeIdentifiantsAssistant &postes = p.aedPostesAffiches().listePostes();
        if (ph && p.virtual_renvoiePlanningHebdomadaire() != nullptr)
            frame = new TFrameChoisirPoste(nullptr, *p.virtual_renvoiePlanningHebdomadaire(), p.annee(), p.theme(),
                                           postes, valider, annuler);
        else if (!ph && p.virtual_renvoieSemainier() != nullptr)
            frame = new TFrameChoisirPoste(nullptr, *p.virtual_renvoieSemainier(), p.annee(), p.theme(), postes,
                                           valider, annuler);
    } else {
        ancre = FControlesPopup.quelsAED;
        zk::TListeIdentifiantsAssistant &liste = p.aedPostesAffiches().listeAED();
        const bool diminutifs = p.renvoieParametres().afficherDiminutifs();
        if (ph) {
            frame = new TFrameChoisirAED(nullptr, p.theme(), p.annee().equipe(), diminutifs, valider, annuler, liste,
                                         p.collector());
        } else {
            // The semainier view narrows the team with a filter built on its reference date,
            // whereas the weekly planning passes the team as it is.
            const TFiltreEquipe filtre(p.annee().equipe(), diminutifs, p.virtual_renvoieDateReference());
            frame =
                new TFrameChoisirAED(nullptr, p.theme(), filtre, diminutifs, valider, annuler, liste, p.collector());
        }
    }
    if (frame != nullptr)
        affichePopupSousControle(frame, ancre);
}

// ---------------------------------------------------------------- display commands

// The display commands record their key's entry, whether the key, a button or a menu item
// triggers them: the journal reads the same whatever the trigger.

void TAffichagePlanner::OnClickModeAED()
{
    enregistreTouche(u'A');
    // Unlike most commands here, this one requests no refresh itself; the mode change is handed
    // over to the view.
    FVue.fixeModeAffichage(TModeAffichage::tmaAED);
}

void TAffichagePlanner::OnClickModePostes()
{
    enregistreTouche(u'P');
    FVue.fixeModeAffichage(TModeAffichage::tmaPostes);
}

void TAffichagePlanner::OnClickAffichageHorizontalVertical()
{
    enregistreTouche(u'H');
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    c.setAffichageHorizontal(!c.affichageHorizontal());
    // The refresh comes before the callback, so whoever listens is told once the view has been
    // asked to take the new orientation.
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    if (FVue.callbacks().changementAffichage)
        FVue.callbacks().changementAffichage();
}

// Common end of the night key and the three night commands. Asking for the state already in force
// returns before the journal entry, so a repeated command leaves no trace; any real change is
// recorded as the key N.
void TAffichagePlanner::changeAffichageNuits(TAffichageNuits aAffichage)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    if (c.affichageNuits() == aAffichage)
        return;
    enregistreTouche(u'N');
    c.setAffichageNuits(aAffichage);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomAfficherNuits()
{
    changeAffichageNuits(TAffichageNuits::tanMontrerNuits);
}

void TAffichagePlanner::_0_actionCustomAfficherSeulementSoirees()
{
    changeAffichageNuits(TAffichageNuits::tanMontrerNuitsSaufMatinees);
}

void TAffichagePlanner::_0_actionCustomMasquerNuits()
{
    changeAffichageNuits(TAffichageNuits::tanMasquerNuits);
}

void TAffichagePlanner::_0_actionCustomAfficherLigneEffectifs()
{
    // The key is recorded even in the posts view, where the command then stops because the line is
    // toggled only in the AED view.
    enregistreTouche(u'Q');
    if (!FVue.modeAED())
        return;
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    c.setAfficherLigneEffectifs(!c.afficherLigneEffectifs());
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TAffichagePlanner::_0_actionCustomMasquerLigneEffectifs()
{
    enregistreTouche(u'Q');
    // Sets the line to hidden rather than toggling it, so a second call cannot bring it back.
    FVue.configuration().setAfficherLigneEffectifs(false);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

// Gives only the page name; OnClickAide has it turned into a full address by renvoieURLPageAide.
QString TAffichagePlanner::pageAide(bool aModePlanningHebdomadaire)
{
    return aModePlanningHebdomadaire ? QStringLiteral("08_01_presentation_planning_hebdomadaire.php")
                                     : QStringLiteral("09_01_presentation_semainier.php");
}

// The panel's state is not kept here: the command is passed on to the callback, and nothing
// happens when none is set.
void TAffichagePlanner::afficherMasquerResume()
{
    if (FVue.callbacks().afficherMasquerResume)
        FVue.callbacks().afficherMasquerResume();
}

void TAffichagePlanner::OnClickAide()
{
    // Computed once, so the address noted in the journal is exactly the one opened.
    const QString url = renvoieURLPageAide(pageAide(FVue.modePlanningHebdomadaire()));
    if (TActionsCollector *j = FVue.collector())
        j->actionVoirAideEnLigne(url);
    zk::ouvreURL(url);
}

void TAffichagePlanner::OnClickRaccourcisClavier()
{
    const TParametresApplication &parametres = FVue.parametresApplication();
    // The window is owned by the parent form when there is one, otherwise by the grid, so it
    // always has an owner. The view kind selects which set of shortcuts is shown.
    afficheEcran31RaccourcisClavier(
        FVue.formParent() ? FVue.formParent() : &FVue.grilleVue(), FVue.collector(),
        FVue.modePlanningHebdomadaire() ? TEcranRaccourcis::terPlanningHebdomadaire : TEcranRaccourcis::terSemainier,
        FVue.visionneuse(), parametres.autres()->afficherMessageAvantOuvrirEcranMisAEchelle(), FVue.commandLine(),
        FVue.unInternat());
}

} // namespace thrx
