/*
 * Turns keystrokes, toolbar clicks and menu choices into changes of the planner's display.
 * Character keys enter through onRacineKeyPress; Shift with an arrow, Ctrl combinations and Escape
 * enter through onRacineKeyDown. Both look for a row in the command table and hand it to
 * toucheCommande, which checks the row's guard before the planner runs the command. The other
 * actions write to the configuration or the planner's flags first and then call
 * virtual_miseAJourTMSPlanner, whose argument says what kind of refresh is wanted. The journal is
 * optional, so its pointer is tested before use, and the free functions at the top hold the rules
 * that need no planner.
 */
#include "src/planner/ClavierPlanner.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Frame08ChoisirPoste.h"
#include "src/forms/Frame09ChoisirAED.h"
#include "src/forms/RoutinesChoixPlanner.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/PlannerRacine.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace thrx {

namespace {

// The two factors are not inverses: a size of 20 zoomed in gives 22, and zoomed out again gives
// 19.8, not 20.
constexpr double FACTEUR_ZOOM_PLUS = 1.1;
constexpr double FACTEUR_ZOOM_MOINS = 0.9;
// Object name shared by construirePopupTMS, which sets it, and fermerPopupTMS, which recognises
// the menu by it.
const char *const NOM_POPUP_TMS = "popupTMS";

} // namespace

// ---------------------------------------------------------------- rules

double tailleApresPas(double aTaille, bool aPlus)
{
    using C = TConfigurationCommunePlanningHebdomadaireSemainier;
    // The step is one unit, cut off at the bound it moves towards: half a unit below
    // TAILLE_MAXIMALE, a plus step lands on the maximum itself. Only that bound is tested, so a
    // minus step does not check the maximum.
    if (aPlus) {
        const double t = aTaille + 1;
        return t >= C::TAILLE_MAXIMALE ? C::TAILLE_MAXIMALE : t;
    }
    // Same cut-off downwards: a result at or under TAILLE_MINIMALE becomes TAILLE_MINIMALE.
    const double t = aTaille - 1;
    return t <= C::TAILLE_MINIMALE ? C::TAILLE_MINIMALE : t;
}

// Tests the present size, not the one the zoom would give, and only against the bound in the
// zoom's direction. A size beyond the maximum can therefore still be zoomed out.
bool zoomPossible(double aTailleCellules, bool aPlus)
{
    using C = TConfigurationCommunePlanningHebdomadaireSemainier;
    return aPlus ? aTailleCellules <= C::TAILLE_MAXIMALE : aTailleCellules >= C::TAILLE_MINIMALE;
}

// Zoom multiplies, whereas tailleApresPas adds or removes one unit.
double facteurZoom(bool aPlus)
{
    return aPlus ? FACTEUR_ZOOM_PLUS : FACTEUR_ZOOM_MOINS;
}

TModeColorationBarrettes modeColorationSuivant(TModeColorationBarrettes aMode)
{
    // The modulo brings the last mode back to the first: with four values, ordinal 3 gives (3 + 1)
    // % 4 = 0. This needs enumerators numbered from 0 without gaps, as a new mode would otherwise
    // be skipped or miscast.
    const int suivant = (ordinal(aMode) + 1) % nombreValeurs<TModeColorationBarrettes>();
    return static_cast<TModeColorationBarrettes>(suivant);
}

TAffichageNuits affichageNuitsSuivant(TAffichageNuits aAffichage)
{
    // The cycle runs hidden, shown, shown except mornings, then hidden again. The last case leaves
    // the switch to share the final return. With no default label, the compiler can warn when a
    // new enumerator is not handled.
    switch (aAffichage) {
    case TAffichageNuits::tanMasquerNuits:
        return TAffichageNuits::tanMontrerNuits;
    case TAffichageNuits::tanMontrerNuits:
        return TAffichageNuits::tanMontrerNuitsSaufMatinees;
    case TAffichageNuits::tanMontrerNuitsSaufMatinees:
        break;
    }
    return TAffichageNuits::tanMasquerNuits;
}

QSet<QChar> touchesJournal(QChar aTouche)
{
    // The slash and the colon sit on one key of a French AZERTY keyboard, so either character
    // yields both, whether Shift was held or not.
    if (aTouche == u'/' || aTouche == u':')
        return {u'/', u':'};
    // Case does not matter to the journal: 'a' and 'A' both give the set {A, a}. A character that
    // is neither a letter nor one of the two above, such as '+', stands alone.
    if (aTouche.isLetter())
        return {aTouche.toUpper(), aTouche.toLower()};
    return {aTouche};
}

bool estChampTexte(const QWidget *aWidget)
{
    // No widget has the focus, so nothing is being typed and the shortcuts may act.
    if (aWidget == nullptr)
        return false;
    if (qobject_cast<const QLineEdit *>(aWidget) || qobject_cast<const QAbstractSpinBox *>(aWidget) ||
        qobject_cast<const QPlainTextEdit *>(aWidget))
        return true;
    // A read-only QTextEdit only displays text, so shortcuts keep working while it has the focus.
    // The line edits, spin boxes and plain text edits above count as fields even when read-only.
    if (const auto *texte = qobject_cast<const QTextEdit *>(aWidget))
        return !texte->isReadOnly();
    // A combo box takes typed text only when it is editable.
    if (const auto *combo = qobject_cast<const QComboBox *>(aWidget))
        return combo->isEditable();
    return false;
}

// ---------------------------------------------------------------- keys

void TClavierPlanner::enregistreTouche(QChar aTouche, bool aCtrl)
{
    // Without a collector the key is simply not recorded; callers need not test for one.
    if (TActionsCollector *c = FPlanner.collector())
        c->actionToucheRaccourci(touchesJournal(aTouche), aCtrl);
}

QString TClavierPlanner::libelleVue() const
{
    // Names the view in the journal entries for the colouring and information modes.
    return FPlanner.modePlanningHebdomadaire() ? QStringLiteral("Planning hebdomadaire") : QStringLiteral("Semainier");
}

bool TClavierPlanner::onRacineKeyPress(QChar aTouche)
{
    // Returns true when the key was consumed. The switch does not act at once: it sets consomme,
    // enregistrer and action, and the end of the method records the key and then runs the action.
    ZK_TRACE_ROUTINE("TPlannerRacine.onRacineKeyPress");
    // Keys typed into a text field belong to that field. This early return also skips
    // virtual_apresTouche.
    if (!FPlanner.virtual_autoriserClavier() || estChampTexte(QApplication::focusWidget()))
        return false;
    TPenseBeteRacine &pb = FPlanner.penseBeteModifiable();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    TActionsCollector *journal = FPlanner.collector();
    const bool outil = FPlanner.unOutilActif();
    const bool aed = FPlanner.modeAED();
    bool consomme = true;
    bool enregistrer = true;
    // The row acts after its key is recorded, so that the journal reads in the user's order.
    std::function<void()> action;
    // Qt's codes for the Latin letters equal their uppercase characters, so 'a' is looked up as
    // Qt::Key_A. The combination carries no modifier. The table comes before the switch below: a
    // key that has a row never reaches its case there.
    const std::optional<TRaccourciCommande> ligne =
        commandeDeTouche(QKeyCombination(static_cast<Qt::Key>(aTouche.toUpper().unicode())));
    if (ligne) {
        // The command records what its row says.
        enregistrer = false;
        // The action stays empty here: toucheCommande has already run the command, or refused it,
        // when it returns.
        consomme = toucheCommande(*ligne, aTouche, false);
    } else {
        switch (aTouche.toUpper().unicode()) {
        // The staff view and the posts view each keep their own colouring mode, and the key
        // advances only that of the view on screen.
        case u'C':
            action = [&, aed] {
                if (aed)
                    c.setModeColorationBarrettesAED(modeColorationSuivant(c.modeColorationBarrettesAED()));
                else
                    c.setModeColorationBarrettesPostes(modeColorationSuivant(c.modeColorationBarrettesPostes()));
                // This entry names the setting that changed and comes in addition to the key's own
                // entry.
                if (journal)
                    journal->modeColorationBarrettes(libelleVue());
                FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeParTouche());
            };
            break;
        case u'+':
        // At the last granularity for plus, or the first for minus, the key is still consumed but
        // neither recorded nor acted on. Elsewhere the key is recorded first, then
        // changerGranularite adds its own entry.
        case u'-': {
            const bool plus = aTouche == u'+';
            const TGranularites g = c.granularite();
            if (plus ? TGranulariteAssistant::estDerniereGranularite(g)
                     : TGranulariteAssistant::estPremiereGranularite(g))
                enregistrer = false;
            else
                action = [this, plus, g] {
                    changerGranularite(plus ? TGranulariteAssistant::renvoieGranulariteSuivante(g)
                                            : TGranulariteAssistant::renvoieGranularitePrecedente(g));
                };
            break;
        }
        case u'N':
            // The display commands below record themselves, whatever their trigger.
            enregistrer = false;
            // Without a boarding school there are no nights to switch, so the key is passed on as
            // not consumed.
            if (!FPlanner.unInternat())
                consomme = false;
            else
                action = [this, &c] { changeAffichageNuits(affichageNuitsSuivant(c.affichageNuits())); };
            break;
        case u'I':
            // Works as the C key does, on the information mode of the view on screen.
            action = [&, aed] {
                using A = TModeAffichageInfosBarrettesAssistant;
                if (aed)
                    c.setModeAffichageInfosBarrettesAED(
                        A::renvoieModeAffichageSuivant(c.modeAffichageInfosBarrettesAED()));
                else
                    c.setModeAffichageInfosBarrettesPostes(
                        A::renvoieModeAffichageSuivant(c.modeAffichageInfosBarrettesPostes()));
                if (journal)
                    journal->modeAffichageInformationBarrettes(libelleVue());
                FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeParTouche());
            };
            break;
        case u'L':
        case u'M':
        case u'E':
        case u'J':
        case u'V':
        case u'S':
        case u'D': {
            // The position in this string is the day's value: 'e' becomes 'E', found at index 2.
            // The order must follow zk::TJours. The case labels list the same seven letters, so
            // indexOf cannot return -1 here; a letter changed in one place must change in the
            // other.
            static const QString jours = QStringLiteral("LMEJVSD");
            const auto jour = static_cast<zk::TJours>(jours.indexOf(aTouche.toUpper()));
            action = [this, jour] { FPlanner.virtual_afficherUnSeulJour(jour); };
            break;
        }
        case u'B':
            action = [this, &pb] {
                // The flag says hidden while the callback expects visible, hence the negation:
                // when the flag goes from false to true, the callback receives false.
                pb.FMasquerBarreOutils = !pb.FMasquerBarreOutils;
                if (FPlanner.FCallbacks.afficherMasquerBarreOutils)
                    FPlanner.FCallbacks.afficherMasquerBarreOutils(!pb.FMasquerBarreOutils);
            };
            break;
        case u'G':
            action = [this, &pb] {
                pb.FMasquerTimeline = !pb.FMasquerTimeline;
                FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::timeline());
            };
            break;
        case u' ':
            // While a tool is active the space is left unconsumed, so the view does not switch in
            // the middle of its use.
            if (outil)
                consomme = false;
            else
                action = [this, aed] {
                    // Toggles from the view read when the key arrived: staff to posts, or posts to
                    // staff.
                    FPlanner.fixeModeAffichage(aed ? TModeAffichage::tmaPostes : TModeAffichage::tmaAED);
                };
            break;
        case u'Y':
            // The hour indicator setting belongs to the working-week page, so the weekly-planning
            // view leaves this key alone.
            if (FPlanner.modePlanningHebdomadaire())
                consomme = false;
            else
                action = [this] {
                    TParametresApplicationSemainier &page = *FPlanner.FParametresApplication->semainier();
                    page.setAfficherIndicateurHeure(!page.afficherIndicateurHeure());
                    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::zoom());
                };
            break;
        case u'<':
            // The panel records its own change.
            enregistrer = false;
            action = [this] {
                // The callback is optional; without one the key is consumed with no effect.
                if (FPlanner.FCallbacks.minimumMaximumPanneauResume)
                    FPlanner.FCallbacks.minimumMaximumPanneauResume();
            };
            break;
        default:
            consomme = false;
        }
    }
    if (consomme && enregistrer)
        enregistreTouche(aTouche, false);
    // The lambdas may hold references to locals such as c and journal, so they must run before
    // this method returns and must not be kept for later.
    if (consomme && action)
        action();
    // The follow-up runs whether or not the key was consumed, and learns which from its argument:
    // 0 for a consumed key, otherwise the character's code, such as 32 for a space refused because
    // a tool is active.
    int touche = consomme ? 0 : static_cast<int>(aTouche.unicode());
    FPlanner.virtual_apresTouche(touche);
    return consomme;
}

bool TClavierPlanner::toucheCommande(const TRaccourciCommande &aLigne, QChar aTouche, bool aCtrl)
{
    // The guards refuse in two ways: false leaves the key unconsumed for whoever comes next, true
    // swallows it without effect. Neither records the key.
    switch (aLigne.garde) {
    case TGardeTouche::toujours:
        break;
    case TGardeTouche::horsOutil:
        if (FPlanner.unOutilActif())
            return false;
        break;
    case TGardeTouche::horsTamponEtVisionneuse:
        if (FPlanner.outilTamponActif() || FPlanner.visionneuse())
            return false;
        break;
    case TGardeTouche::annulationPossible: {
        const TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
        // With nothing to undo, or while a tool or the viewer mode forbids it, the key counts as
        // handled, so it goes no further. A null list is treated as having nothing to undo.
        if (FPlanner.unOutilActif() || FPlanner.visionneuse() || liste == nullptr || !liste->undoDisponible())
            return true;
        break;
    }
    }
    // Only rows marked touche are recorded here. Commands such as OnClickModeAED write the key's
    // entry themselves, and recording it here as well would double it. The entry precedes the
    // execution, which keeps the journal in the user's order.
    if (aLigne.journal == TJournalTouche::touche)
        enregistreTouche(aTouche, aCtrl);
    FPlanner.executeCommande(aLigne.commande);
    return true;
}

bool TClavierPlanner::onRacineKeyDown(int aTouche, Qt::KeyboardModifiers aModificateurs)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.onRacineKeyDown");
    // Same guard as in onRacineKeyPress: arrows and Ctrl combinations must keep their editing role
    // inside a text field.
    if (!FPlanner.virtual_autoriserClavier() || estChampTexte(QApplication::focusWidget()))
        return false;
    // Arrows of the numeric keypad carry KeypadModifier, which is removed before comparing, so
    // Shift with either set of arrows works. The comparison is exact: Ctrl+Shift with an arrow
    // does not count as shift.
    const bool shift = (aModificateurs & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    TActionsCollector *journal = FPlanner.collector();
    if (shift && (aTouche == Qt::Key_Left || aTouche == Qt::Key_Right)) {
        if (journal)
            aTouche == Qt::Key_Left ? journal->actionToucheShiftFlecheGauche()
                                    : journal->actionToucheShiftFlecheDroite();
        // Right widens and left narrows. Only the sign of the tag matters to the callback.
        callbackLargeurColonnes(aTouche == Qt::Key_Right ? 1 : -1);
        return true;
    }
    if (shift && (aTouche == Qt::Key_Up || aTouche == Qt::Key_Down)) {
        if (journal)
            aTouche == Qt::Key_Up ? journal->actionToucheShiftFlecheHaut() : journal->actionToucheShiftFlecheBas();
        // Up makes the rows taller and down makes them shorter.
        callbackHauteurLignes(aTouche == Qt::Key_Up ? 1 : -1);
        return true;
    }
    // The character keys come through onRacineKeyPress, with their text.
    if (aModificateurs.testFlag(Qt::ControlModifier)) {
        // The modifiers are passed on whole, so a row for Ctrl alone can be told apart from one
        // for Ctrl+Shift.
        const std::optional<TRaccourciCommande> ligne =
            commandeDeTouche(QKeyCombination(aModificateurs, static_cast<Qt::Key>(aTouche)));
        // For a letter key the Qt code is also its uppercase character, which is what the journal
        // receives, marked as pressed with Ctrl.
        if (ligne)
            return toucheCommande(*ligne, QChar(static_cast<char16_t>(aTouche)), true);
    }
    if (aTouche == Qt::Key_Escape) {
        // Switching a tool off needs no guard: a planning locked while the cut tool is on
        // must never leave it stuck.
        if (FPlanner.outilTamponActif()) {
            // One press undoes one thing: while a tool is on, Escape switches it off and leaves
            // the selection as it is.
            FPlanner.desactiverOutilTampon();
        } else if (FPlanner.outilDecoupeActif()) {
            FPlanner.desactiverOutilDecoupe();
        } else {
            // The toolbar is refreshed after the selection is dropped, since button states may
            // depend on it, and the viewport is then repainted.
            FPlanner.deselectionner();
            FPlanner.virtual_miseAJourBarreOutils();
            FPlanner.viewport()->update();
        }
        // Escape is reported as not handled even after it acted, so the caller can still give it
        // its usual meaning.
        return false;
    }
    return false;
}

// ---------------------------------------------------------------- zoom and sizes

void TClavierPlanner::_0_actionCustomZoomPlus()
{
    // The request is recorded before zoom tests the limits, so a click at the limit still appears
    // in the journal.
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomZoomPlus");
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomPlus();
    zoom(true);
}

void TClavierPlanner::_0_actionCustomZoomMoins()
{
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomZoomMoins");
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomMoins();
    zoom(false);
}

void TClavierPlanner::zoom(bool aPlus)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // A zoom by hand gives up automatic sizing before the sizes change. This happens even if the
    // limit then refuses the zoom.
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    // The cell size alone decides for both. Graduation and cells take the same factor so that
    // their proportions hold: 20 and 50 are multiplied by 1.1 into 22 and 55.
    if (zoomPossible(c.renvoieTailleCellules(), aPlus)) {
        c.fixeTailleGraduation(c.renvoieTailleGraduation() * facteurZoom(aPlus));
        c.fixeTailleCellules(c.renvoieTailleCellules() * facteurZoom(aPlus));
        FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::zoom());
    }
    ZK_TRACE(u"Taille des cellules", c.renvoieTailleCellules());
    ZK_TRACE(u"Taille de la graduation", c.renvoieTailleGraduation());
}

void TClavierPlanner::_0_actionCustomAgrandirLargeurColonnes()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomAgrandirLargeurColonnes();
    // Same path as Shift+Right, but the journal gets the zoom command's entry instead of the
    // arrow's.
    callbackLargeurColonnes(1);
}

void TClavierPlanner::_0_actionCustomDiminuerLargeurColonnes()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomDiminuerLargeurColonnes();
    callbackLargeurColonnes(-1);
}

void TClavierPlanner::_0_actionCustomAgrandirHauteurLignes()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomAgrandirHauteurLignes();
    callbackHauteurLignes(1);
}

void TClavierPlanner::_0_actionCustomDiminuerHauteurLignes()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomDiminuerHauteurLignes();
    callbackHauteurLignes(-1);
}

void TClavierPlanner::callbackLargeurColonnes(int aTag)
{
    // Time runs across in the horizontal layout: its columns are the graduations.
    if (FPlanner.affichageHorizontal())
        modifierTailleGraduation(aTag > 0);
    else
        modifierTailleCellules(aTag > 0);
}

void TClavierPlanner::callbackHauteurLignes(int aTag)
{
    // The counterpart of callbackLargeurColonnes: in the horizontal layout the row height is the
    // cell size, in the vertical one it is the graduation. Shift+Up in the horizontal layout thus
    // ends in modifierTailleCellules(true).
    if (FPlanner.affichageHorizontal())
        modifierTailleCellules(aTag > 0);
    else
        modifierTailleGraduation(aTag > 0);
}

void TClavierPlanner::modifierTailleCellules(bool aPlus)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.modifierTailleCellules");
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // As in zoom, a size set by hand first leaves the automatic constraint.
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    // Unlike zoom, which scales cells and graduation together, this moves the cell size alone by
    // one unit and keeps it from passing the bound.
    c.fixeTailleCellules(tailleApresPas(c.renvoieTailleCellules(), aPlus));
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::modifierTailleGraduation(bool aPlus)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.modifierTailleGraduation");
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    ZK_TRACE(u"valeur avant", c.renvoieTailleGraduation());
    // The graduation goes through the same step and the same bounds as the cells.
    c.fixeTailleGraduation(tailleApresPas(c.renvoieTailleGraduation(), aPlus));
    ZK_TRACE(u"valeur après", c.renvoieTailleGraduation());
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomOccuperTouteLaLargeur()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomOccuperTouteLaLargeur();
    // No size is computed here: the flag is raised before the refresh, so that the refresh can
    // read it.
    FPlanner.penseBeteModifiable().FOccuperTouteLaLargeur = true;
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomOccuperTouteLaHauteur()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomOccuperTouteLaHauteur();
    // The height has its own flag, independent of the width's.
    FPlanner.penseBeteModifiable().FOccuperTouteLaHauteur = true;
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomReinitialiserZoom()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomParDefaut();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // The constraint is released before the reset, so the planner ends with free sizes even if it
    // was in automatic mode.
    if (c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques)
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
    c.V_reinitialiseTailles();
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomVerrouillerDeverrouillerZoom()
{
    if (TActionsCollector *j = FPlanner.collector())
        j->actionZoomVerrouillerDeverrouiller();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // A toggle between automatic and free sizes. The other size commands above release the
    // automatic mode, so using one of them also undoes this lock.
    c.setContrainteAffichage(c.contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques
                                 ? TContrainteAffichage::tcaTaillesLibres
                                 : TContrainteAffichage::tcaTaillesAutomatiques);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

// ---------------------------------------------------------------- choosers

void TClavierPlanner::construirePopupTMS(const QStringList &aListe, int aIndice, int aLargeur, QWidget *aControle,
                                         const std::function<void(int)> &aHandler)
{
    // Shows a checkable menu and waits: exec returns only once the menu is closed, and the handler
    // then runs before this method returns. That is why callers may pass lambdas that refer to
    // their locals.
    ZK_TRACE_ROUTINE("TPlannerRacine.construirePopupTMS");
    fermerPopupTMS();
    // The menu lives on the stack; its actions and the group are its children and go with it when
    // the method ends.
    QMenu menu(&FPlanner);
    menu.setObjectName(QLatin1String(NOM_POPUP_TMS));
    menu.setMinimumWidth(aLargeur);
    // A QActionGroup is exclusive by default, so one entry at most is checked. An index outside
    // the list leaves them all unchecked.
    auto *groupe = new QActionGroup(&menu);
    for (int i = 0; i < aListe.size(); ++i) {
        QAction *a = menu.addAction(libelleMenu(aListe[i]));
        a->setCheckable(true);
        a->setChecked(i == aIndice);
        // The index travels with the action and is what the handler receives, whatever the text
        // shown.
        a->setData(i);
        groupe->addAction(a);
    }
    // The style is applied before the size is asked for, since the menu has not been shown yet and
    // the hint depends on fonts and margins.
    menu.ensurePolished();
    const QSize taille = menu.sizeHint();
    // The anchor is the middle of the control's lower edge or, without a control, the middle of
    // the planner's upper edge.
    QPoint point = aControle ? aControle->mapToGlobal(QPoint(aControle->width() / 2, aControle->height()))
                             : FPlanner.mapToGlobal(QPoint(FPlanner.width() / 2, 0));
    // Centres the menu on the anchor: a menu 150 wide under a control 40 wide starts 20 - 75 = -55
    // from the control's left edge.
    point.rx() -= taille.width() / 2;
    // Given an action, exec places that entry at the point, so the current choice opens there. An
    // index out of range passes null and the menu opens by its corner.
    const QAction *choix =
        menu.exec(point, aIndice >= 0 && aIndice < aListe.size() ? menu.actions().at(aIndice) : nullptr);
    // Closing the menu without a choice gives null, and the handler is not called.
    if (choix != nullptr && aHandler)
        aHandler(choix->data().toInt());
}

void TClavierPlanner::fermerPopupTMS()
{
    // Only the active popup bearing this menu's name is closed; another popup is left open.
    if (QWidget *p = QApplication::activePopupWidget(); p && p->objectName() == QLatin1String(NOM_POPUP_TMS))
        p->close();
}

void TClavierPlanner::OnClickChoisirGraduation()
{
    // The labels must be in the order of TGranularites: the current value's ordinal selects the
    // checked entry, and the chosen index is cast back to the enumeration.
    construirePopupTMS(TGranulariteAssistant::renvoieLibelles(), ordinal(FPlanner.configuration().granularite()), 150,
                       FPlanner.FControlesPopup.graduation, [this](int aIndice) {
                           ZK_TRACE_ROUTINE("TPlannerRacine.callbackGraduationChoisie");
                           ZK_TRACE(u"indice", aIndice);
                           // The range is checked before the cast. Choosing the granularity
                           // already in force is filtered out by changerGranularite.
                           if (aIndice >= 0 && aIndice < TGranulariteAssistant::renvoieNombreGranularites())
                               changerGranularite(static_cast<TGranularites>(aIndice));
                       });
}

void TClavierPlanner::_0_actionCustomModeAffichageInfosBarrettes()
{
    using A = TModeAffichageInfosBarrettesAssistant;
    // The view is read once and captured, so the labels, the checked entry and the setter all
    // concern the same view.
    const bool aed = FPlanner.modeAED();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    QStringList libelles;
    for (int i = 0; i < A::nombreLibelles(); ++i)
        libelles << A::renvoieLibelle(i, aed);
    const TModeAffichageInfosBarrettes actuel =
        aed ? c.modeAffichageInfosBarrettesAED() : c.modeAffichageInfosBarrettesPostes();
    construirePopupTMS(libelles, ordinal(actuel), 250, FPlanner.FControlesPopup.modeInfosBarrette,
                       [this, aed, actuel, &c](int aIndice) {
                           ZK_TRACE_ROUTINE("TPlannerRacine.callbackModeInfosBarretteChoisi");
                           ZK_TRACE(u"indice", aIndice);
                           // Picking the mode already in force changes nothing, so it is neither
                           // recorded nor followed by a refresh.
                           if (aIndice < 0 || aIndice >= A::nombreLibelles() || aIndice == ordinal(actuel))
                               return;
                           const auto mode = static_cast<TModeAffichageInfosBarrettes>(aIndice);
                           aed ? c.setModeAffichageInfosBarrettesAED(mode)
                               : c.setModeAffichageInfosBarrettesPostes(mode);
                           if (TActionsCollector *j = FPlanner.collector())
                               j->modeAffichageInformationBarrettes(libelleVue());
                           FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeInformationsChoisi());
                       });
}

void TClavierPlanner::_0_actionCustomModeColorationBarrettes()
{
    using A = TModeColorationBarrettesAssistant;
    // Same course as the information mode chooser, with labels that depend on the view and a wider
    // menu.
    const bool aed = FPlanner.modeAED();
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    QStringList libelles;
    for (int i = 0; i < A::nombreLibelles(); ++i)
        libelles << A::renvoieLibelle(i, TVueBarrettes{aed});
    const TModeColorationBarrettes actuel = aed ? c.modeColorationBarrettesAED() : c.modeColorationBarrettesPostes();
    construirePopupTMS(libelles, ordinal(actuel), 450, FPlanner.FControlesPopup.modeCouleurBarrette,
                       [this, aed, actuel, &c](int aIndice) {
                           ZK_TRACE_ROUTINE("TPlannerRacine.callbackModeCouleurBarretteChoisi");
                           ZK_TRACE(u"indice", aIndice);
                           // An index out of range must not reach the cast below, and the current
                           // mode needs no work.
                           if (aIndice < 0 || aIndice >= A::nombreLibelles() || aIndice == ordinal(actuel))
                               return;
                           const auto mode = static_cast<TModeColorationBarrettes>(aIndice);
                           aed ? c.setModeColorationBarrettesAED(mode) : c.setModeColorationBarrettesPostes(mode);
                           if (TActionsCollector *j = FPlanner.collector())
                               j->modeColorationBarrettes(libelleVue());
                           FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::modeColorationChoisi());
                       });
}

void TClavierPlanner::changerGranularite(TGranularites aGranularite)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // The keys and the menu both arrive here, so an unchanged value stops in this one place,
    // without journal entry or refresh.
    if (aGranularite == c.granularite())
        return;
    if (TActionsCollector *j = FPlanner.collector())
        j->changementGranularite(aGranularite);
    c.setGranularite(aGranularite);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomChoisirAEDouPoste()
{
    // Picks the chooser that matches the view, posts or staff, and shows it under the matching
    // button.
    ZK_TRACE_ROUTINE("TPlannerRacine._0_actionCustomChoisirAEDouPoste");
    TPlannerRacine &p = FPlanner;
    const bool aed = p.modeAED();
    const bool ph = p.modePlanningHebdomadaire();
    auto annuler = [](QWidget &aFrame) { fermePopup(&aFrame); };
    // Validation closes the popup before refreshing the planner. p refers to the planner itself
    // and aed is copied, so the callback remains usable after this method has returned.
    auto valider = [&p, aed](QWidget &aFrame) {
        fermePopup(&aFrame);
        p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::choixValide(aed));
    };
    // Stays null when the posts view has no planning or working week to draw on; nothing is then
    // shown.
    QWidget *frame = nullptr;
    QWidget *ancre = nullptr;
    if (!aed) {
        ancre = p.FControlesPopup.quelsPostes;
        zk::TListeIdentifiantsAssistant &postes = p.aedPostesAffiches().listePostes();
        if (ph && p.virtual_renvoiePlanningHebdomadaire() != nullptr)
            frame = new TFrameChoisirPoste(nullptr, *p.virtual_renvoiePlanningHebdomadaire(), p.anneeCourante(),
                                           p.theme(), postes, valider, annuler);
        else if (!ph && p.virtual_renvoieSemainier() != nullptr)
            frame = new TFrameChoisirPoste(nullptr, *p.virtual_renvoieSemainier(), p.anneeCourante(), p.theme(), postes,
                                           valider, annuler);
    } else {
        ancre = p.FControlesPopup.quelsAED;
        zk::TListeIdentifiantsAssistant &liste = p.aedPostesAffiches().listeAED();
        const bool diminutifs = p.renvoieParametres().afficherDiminutifs();
        if (ph) {
            frame = new TFrameChoisirAED(nullptr, p.theme(), p.annee().equipe(), diminutifs, valider, annuler, liste,
                                         p.collector());
        } else {
            // The working week offers the staff through a filter built with its reference date,
            // whereas the weekly planning above passes the year's team directly.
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

void TClavierPlanner::OnClickModeAED()
{
    // Recorded even if the staff view is already displayed.
    enregistreTouche(u'A', false);
    FPlanner.fixeModeAffichage(TModeAffichage::tmaAED);
}

void TClavierPlanner::OnClickModePostes()
{
    enregistreTouche(u'P', false);
    FPlanner.fixeModeAffichage(TModeAffichage::tmaPostes);
}

void TClavierPlanner::OnClickOutilDecoupe()
{
    // touchesJournal widens the colon to the pair it forms with the slash, so the click reads like
    // either character.
    enregistreTouche(u':', false);
    FPlanner.actionActiverDesactiverOutilDecoupe();
}

void TClavierPlanner::OnClickAffichageHorizontalVertical()
{
    enregistreTouche(u'H', false);
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    c.setAffichageHorizontal(!c.affichageHorizontal());
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    // The callback comes after the configuration has changed and the refresh was requested, so its
    // receiver finds the new orientation in place.
    if (FPlanner.FCallbacks.changementAffichage)
        FPlanner.FCallbacks.changementAffichage();
}

void TClavierPlanner::changeAffichageNuits(TAffichageNuits aAffichage)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    // Tested before recording, so asking for the display already in force leaves no trace in the
    // journal.
    if (c.affichageNuits() == aAffichage)
        return;
    // The N key relies on this entry and turns off its own recording in onRacineKeyPress; removing
    // it would lose the key from the journal.
    enregistreTouche(u'N', false);
    c.setAffichageNuits(aAffichage);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomAfficherNuits()
{
    // This command and the two after it each ask for a fixed state, while the N key steps through
    // the cycle.
    changeAffichageNuits(TAffichageNuits::tanMontrerNuits);
}

void TClavierPlanner::_0_actionCustomAfficherSeulementSoirees()
{
    changeAffichageNuits(TAffichageNuits::tanMontrerNuitsSaufMatinees);
}

void TClavierPlanner::_0_actionCustomMasquerNuits()
{
    changeAffichageNuits(TAffichageNuits::tanMasquerNuits);
}

void TClavierPlanner::_0_actionCustomAfficherLigneEffectifs()
{
    // Recorded before the view is tested: in the posts view the request is in the journal although
    // nothing changes.
    enregistreTouche(u'Q', false);
    if (!FPlanner.modeAED())
        return;
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
    c.setAfficherLigneEffectifs(!c.afficherLigneEffectifs());
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TClavierPlanner::_0_actionCustomMasquerLigneEffectifs()
{
    enregistreTouche(u'Q', false);
    // Sets the line to hidden instead of toggling it, so repeating the command keeps it hidden,
    // and it applies in either view.
    FPlanner.configuration().setAfficherLigneEffectifs(false);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

QString TClavierPlanner::pageAide(bool aModePlanningHebdomadaire)
{
    return aModePlanningHebdomadaire ? QStringLiteral("08_01_presentation_planning_hebdomadaire.php")
                                     : QStringLiteral("09_01_presentation_semainier.php");
}

void TClavierPlanner::afficherMasquerResume()
{
    if (FPlanner.FCallbacks.afficherMasquerResume)
        FPlanner.FCallbacks.afficherMasquerResume();
}

void TClavierPlanner::OnClickAide()
{
    // The address is built once so that the journal names the very page that is opened.
    const QString url = renvoieURLPageAide(pageAide(FPlanner.modePlanningHebdomadaire()));
    if (TActionsCollector *j = FPlanner.collector())
        j->actionVoirAideEnLigne(url);
    zk::ouvreURL(url);
}

void TClavierPlanner::OnClickRaccourcisClavier()
{
    // The screen is attached to the parent form when there is one, otherwise to the planner. The
    // view, the viewer mode and the presence of a boarding school are passed along to it.
    const TParametresApplication &parametres = *FPlanner.FParametresApplication;
    afficheEcran31RaccourcisClavier(
        FPlanner.FFormParent ? FPlanner.FFormParent.data() : &FPlanner, FPlanner.collector(),
        FPlanner.modePlanningHebdomadaire() ? TEcranRaccourcis::terPlanningHebdomadaire
                                            : TEcranRaccourcis::terSemainier,
        FPlanner.visionneuse(), parametres.autres()->afficherMessageAvantOuvrirEcranMisAEchelle(),
        FPlanner.FCommandLine, FPlanner.unInternat());
}

} // namespace thrx
