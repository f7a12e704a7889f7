/*
 * Turns keys pressed in a planner view into commands or display changes. Character keys enter
 * through onRacineKeyPress, and Ctrl combinations, Shift with arrows and Escape through
 * onRacineKeyDown; both give up at once when the view refuses the keyboard or a text field has the
 * focus. A key found by commandeDeTouche goes to toucheCommande, which applies the row's guard,
 * records the key if the row asks for it and runs the command. Other keys are handled in place.
 * The returned bool tells whether the key was consumed.
 */
#include "src/planner/base/ClavierPlanner.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/MiseAJourPlanner.h"
#include "src/planner/base/OutilsPlanner.h"

#include "zk/src/classes/TMonitoring.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace thrx {

// Keeps letters typed in a field from acting as shortcuts. A null widget, meaning no focus, counts
// as no field. A read-only QTextEdit or a combo box that is not editable takes no typing, so the
// planner's keys still work there.
bool estChampTexte(const QWidget *aWidget)
{
    if (aWidget == nullptr)
        return false;
    if (qobject_cast<const QLineEdit *>(aWidget) || qobject_cast<const QAbstractSpinBox *>(aWidget) ||
        qobject_cast<const QPlainTextEdit *>(aWidget))
        return true;
    if (const auto *texte = qobject_cast<const QTextEdit *>(aWidget))
        return !texte->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(aWidget))
        return combo->isEditable();
    return false;
}

// ---------------------------------------------------------------- keys

void TClavierPlanner::enregistreTouche(QChar aTouche, bool aCtrl)
{
    journaliseTouche(FVue.collector(), aTouche, aCtrl);
}

// Two flags steer the end of the method: consomme decides the result, enregistrer whether the key
// is recorded here. The switch only prepares the action, which runs after the recording.
bool TClavierPlanner::onRacineKeyPress(QChar aTouche)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.onRacineKeyPress");
    if (!FVue.virtual_autoriserClavier() || estChampTexte(QApplication::focusWidget()))
        return false;
    TConfigurationCommunePlanningHebdomadaireSemainier &c = FVue.configuration();
    const bool outil = FVue.outils().unOutilActif();
    const bool aed = FVue.modeAED();
    bool consomme = true;
    bool enregistrer = true;
    // The row acts after its key is recorded, so that the journal reads in the user's order.
    std::function<void()> action;
    // Works without a modifier because Qt's key codes for these characters equal their capital's
    // code: "a" becomes 0x41, which is Qt::Key_A, and finds ModeAED.
    const std::optional<TRaccourciCommande> ligne =
        commandeDeTouche(QKeyCombination(static_cast<Qt::Key>(aTouche.toUpper().unicode())));
    // toucheCommande does its own recording and running, so enregistrer is cleared and action
    // stays empty; otherwise the key could be journaled twice.
    if (ligne) {
        // The command records what its row says.
        enregistrer = false;
        consomme = toucheCommande(*ligne, aTouche, false);
    } else {
        switch (aTouche.toUpper().unicode()) {
        case u'C':
            action = [this] { FVue.affichage().modeColorationSuivantVue(); };
            break;
        case u'+':
        case u'-': {
            const bool plus = aTouche == u'+';
            const TGranularites g = c.granularite();
            // At the end of the scale, + on the last graduation or - on the first, there is no
            // action and no journal entry, but the key still counts as consumed.
            if (plus ? TGranulariteAssistant::estDerniereGranularite(g)
                     : TGranulariteAssistant::estPremiereGranularite(g))
                enregistrer = false;
            else
                action = [this, plus, g] {
                    FVue.affichage().changerGranularite(plus ? TGranulariteAssistant::renvoieGranulariteSuivante(g)
                                                             : TGranulariteAssistant::renvoieGranularitePrecedente(g));
                };
            break;
        }
        case u'N':
            // The display commands below record themselves, whatever their trigger.
            enregistrer = false;
            if (!FVue.unInternat())
                consomme = false;
            else
                action = [this] { FVue.affichage().affichageNuitsSuivantVue(); };
            break;
        case u'I':
            action = [this] { FVue.affichage().modeInfosSuivantVue(); };
            break;
        case u'L':
        case u'M':
        case u'E':
        case u'J':
        case u'V':
        case u'S':
        case u'D': {
            static const QString jours = QStringLiteral("LMEJVSD");
            // The position in the string is used directly as the day's value: L gives 0, E gives
            // 2, D gives 6. The letters must therefore stay in the order of zk::TJours, and each
            // needs its case above, or indexOf would not be reached.
            const auto jour = static_cast<zk::TJours>(jours.indexOf(aTouche.toUpper()));
            action = [this, jour] { FVue.virtual_afficherUnSeulJour(jour); };
            break;
        }
        case u'B':
            action = [this] { FVue.affichage().basculerBarreOutils(); };
            break;
        case u'G':
            action = [this] { FVue.affichage().basculerTimeline(); };
            break;
        // Toggles between the two views. With a tool on, the key is left unconsumed, the same
        // restriction as horsOutil.
        case u' ':
            if (outil)
                consomme = false;
            else
                action = [this, aed] {
                    FVue.fixeModeAffichage(aed ? TModeAffichage::tmaPostes : TModeAffichage::tmaAED);
                };
            break;
        // The semainier settings page is dereferenced only outside weekly-planning mode. The
        // setting is flipped first, then the planner is refreshed to show it.
        case u'Y':
            if (FVue.modePlanningHebdomadaire())
                consomme = false;
            else
                action = [this] {
                    TParametresApplicationSemainier &page = *FVue.parametresApplication().semainier();
                    page.setAfficherIndicateurHeure(!page.afficherIndicateurHeure());
                    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::zoom());
                };
            break;
        case u'<':
            // The panel records its own change.
            enregistrer = false;
            action = [this] {
                // The callback is optional: without one, the key is consumed and does nothing.
                if (FVue.callbacks().minimumMaximumPanneauResume)
                    FVue.callbacks().minimumMaximumPanneauResume();
            };
            break;
        default:
            consomme = false;
        }
    }
    if (consomme && enregistrer)
        enregistreTouche(aTouche, false);
    if (consomme && action)
        action();
    // virtual_apresTouche receives 0 for a consumed key and the character's code otherwise. It is
    // called after the action, but not when the method left early for a text field or a refused
    // keyboard.
    int touche = consomme ? 0 : static_cast<int>(aTouche.unicode());
    FVue.virtual_apresTouche(touche);
    return consomme;
}

// False lets the key go on to others. True means consumed, which does not prove that the command
// ran: see the undo and redo guards.
bool TClavierPlanner::toucheCommande(const TRaccourciCommande &aLigne, QChar aTouche, bool aCtrl)
{
    if (!FVue.porteCommande(aLigne.commande))
        return false;
    switch (aLigne.garde) {
    case TGardeTouche::toujours:
        break;
    case TGardeTouche::horsOutil:
        if (FVue.outils().unOutilActif())
            return false;
        break;
    case TGardeTouche::horsTamponEtVisionneuse:
        if (FVue.outils().tamponActif() || FVue.visionneuse())
            return false;
        break;
    // With a tool on, in viewer mode, without a list or with nothing to undo, Ctrl Z is swallowed:
    // neither recorded nor executed. Redo below behaves alike.
    case TGardeTouche::annulationPossible: {
        const TListeBarrettes *liste = FVue.virtual_renvoieListeBarrettes();
        if (FVue.outils().unOutilActif() || FVue.visionneuse() || liste == nullptr || !liste->undoDisponible())
            return true;
        break;
    }
    case TGardeTouche::retablissementPossible: {
        const TListeBarrettes *liste = FVue.virtual_renvoieListeBarrettes();
        if (FVue.outils().unOutilActif() || FVue.visionneuse() || liste == nullptr || !liste->redoDisponible())
            return true;
        break;
    }
    }
    // Recorded before the command runs, so the key precedes the command's own entry. Rows marked
    // parLaCommande skip this, as their command records the key.
    if (aLigne.journal == TJournalTouche::touche)
        enregistreTouche(aTouche, aCtrl);
    FVue.executeCommande(aLigne.commande);
    return true;
}

bool TClavierPlanner::onRacineKeyDown(int aTouche, Qt::KeyboardModifiers aModificateurs)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.onRacineKeyDown");
    if (!FVue.virtual_autoriserClavier() || estChampTexte(QApplication::focusWidget()))
        return false;
    // The keypad flag is ignored because arrow keys may carry it, as on macOS. Shift must
    // otherwise be alone: Ctrl Shift and an arrow does not match.
    const bool shift = (aModificateurs & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    TActionsCollector *journal = FVue.collector();
    if (shift && (aTouche == Qt::Key_Left || aTouche == Qt::Key_Right)) {
        if (journal)
            aTouche == Qt::Key_Left ? journal->actionToucheShiftFlecheGauche()
                                    : journal->actionToucheShiftFlecheDroite();
        FVue.affichage().callbackLargeurColonnes(aTouche == Qt::Key_Right ? 1 : -1);
        return true;
    }
    if (shift && (aTouche == Qt::Key_Up || aTouche == Qt::Key_Down)) {
        if (journal)
            aTouche == Qt::Key_Up ? journal->actionToucheShiftFlecheHaut() : journal->actionToucheShiftFlecheBas();
        FVue.affichage().callbackHauteurLignes(aTouche == Qt::Key_Up ? 1 : -1);
        return true;
    }
    // The character keys come through onRacineKeyPress, with their text.
    if (aModificateurs.testFlag(Qt::ControlModifier)) {
        // All modifiers are passed on, since the rows distinguish Ctrl Z from Ctrl Shift Z and
        // keypad + from the main one. Without a row, the key falls through to the Escape test.
        const std::optional<TRaccourciCommande> ligne =
            commandeDeTouche(QKeyCombination(aModificateurs, static_cast<Qt::Key>(aTouche)));
        if (ligne)
            return toucheCommande(*ligne, QChar(static_cast<char16_t>(aTouche)), true);
    }
    if (aTouche == Qt::Key_Escape) {
        // Switching a tool off needs no guard: a planning locked while the cut tool is on
        // must never leave it stuck.
        TOutilsPlanner &outils = FVue.outils();
        // One press ends one thing: the active tool if there is one, else the selection. Clearing
        // the selection also refreshes the bar, because SupprimerBarrette depends on it.
        if (outils.tamponActif()) {
            outils.desactiverOutilTampon();
        } else if (outils.decoupeActif()) {
            outils.desactiverOutilDecoupe();
        } else {
            FVue.deselectionner();
            FVue.virtual_miseAJourBarreOutils();
            FVue.repeint();
        }
        // Escape is reported as not consumed even after it acted, so the caller can still pass it
        // on.
        return false;
    }
    return false;
}

} // namespace thrx
