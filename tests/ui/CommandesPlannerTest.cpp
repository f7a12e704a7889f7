// One command, one path: a command that a key, a button of the tab and a menu item all
// offer runs the same routine whatever its trigger. Each row of the table prepares a small
// fixture year in the real weekly-planning or board tab (offscreen, a fresh year for each
// trigger), runs the command through each of its triggers and compares what follows: the
// year's bytes, the journal (last entry, entries added, the data counted as modified) and
// what the user sees (the grid's items and their places, the summary's rows, the state of
// the tab's editing buttons).
#include "src/classes/DonneesProgramme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/planning/ActionsPlanningHebdomadaire.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PanneauSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace thrx;
using B = TBoutonPanneau;
using testsupport::chemin;
using widgets::PlannerItem;

namespace {

// A tab of a small fixture year: the weekly planning or the board, its real view.
class TBanc
{
public:
    // aVisionneuse: the tab of a viewer, who changes nothing.
    explicit TBanc(bool aSemainier, bool aVisionneuse = false)
        : horloge(QDateTime(QDate(2025, 10, 7), QTime(9, 0))),
          env(testsupport::TOptionsAnneeScolaireFactice{.nombreAED = 6,
                                                         .nombrePostes = 3,
                                                         .nombrePlannings = 1,
                                                         .avecSemainier = aSemainier,
                                                         .avecEvenements = false})
    {
        // Both settings pages are prepared, whichever tab is built, so the same lines serve the
        // weekly planning and the board.
        for (TParametresApplicationCommunPlanningHebdomadaireSemainier *page :
             {static_cast<TParametresApplicationCommunPlanningHebdomadaireSemainier *>(
                  env.parametres.planningHebdomadaire()),
              static_cast<TParametresApplicationCommunPlanningHebdomadaireSemainier *>(env.parametres.semainier())}) {
            // With the confirmation on, deleting a bar would open a box and the commands run by
            // the tests would wait for an answer.
            page->setConfirmationAvantSuppressionBarrette(false);
            // From here on the optional parts of the menus are switched on, because the menu
            // triggers look their items up by text.
            page->setInclureUndoDansPopup(true);
            page->setInclureSupprimerBarretteDansPopup(true);
            page->setAfficherSousMenuQuelleVue(true);
            page->setAfficherSousMenuQuelsParametresAffichage(true);
            page->setAfficherSousMenuQuelZoom(true);
        }
        TConfigurationCommunePlanningHebdomadaireSemainier &c = env.configuration(aSemainier);
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageHorizontal(true);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
        // The display settings are chosen so that each display command has something to change:
        // nights start hidden and the headcount row starts visible, so showing the one and hiding
        // the other both alter the grid.
        c.setAffichageNuits(TAffichageNuits::tanMasquerNuits);
        c.setAfficherLigneEffectifs(true);
        c.fixeTailleCellules(40);
        c.fixeTailleGraduation(30);
        // The board tab needs the year's board, which the fixture creates under the same flag, so
        // the reference taken here has an object behind it.
        if (aSemainier)
            panneau =
                std::make_unique<TPanneauSemainier>(nullptr, env.contexte(aVisionneuse), 24, *env.annee->semainier());
        else
            panneau = std::make_unique<TPanneauPlanningHebdomadaire>(
                nullptr, env.contexte(aVisionneuse), 24, env.planning().id(), false, std::function<void(bool)>());
        // A fixed size, because the observations compare the rectangles in which items are drawn
        // and these must agree from one bench to the next.
        panneau->resize(1500, 800);
        panneau->affiche(true);
        panneau->show();
        // The grid is refreshed and pending events are processed before the constructor returns,
        // so that the first observation sees a finished layout.
        vue().miseAJourAffichage();
        QApplication::processEvents();
    }

    TPlannerRacine &vue() const { return *panneau->planner(); }
    // Derived from the view rather than stored, so it cannot disagree with the tab that was built.
    bool semainier() const { return !vue().modePlanningHebdomadaire(); }
    const TListeBarrettes &liste() const { return *vue().virtual_renvoieListeBarrettes(); }

    // The first day bar of the grid (by tag), selected as a click selects it.
    PlannerItem *premiereBarrette() const
    {
        PlannerItem *premier = nullptr;
        // Picks the lowest tag instead of the first index, so the choice does not depend on the
        // order in which the view keeps its items. Items whose tag is not positive are left out
        // before the bar is looked up, and null is returned when there is no day bar.
        for (int i = 0; i < vue().itemCount(); ++i) {
            PlannerItem *item = vue().item(i);
            const TBarrette *b = item->tag() > 0 ? vue().virtual_renvoieBarrette(item->tag()) : nullptr;
            if (b != nullptr && b->barretteJour() && (premier == nullptr || item->tag() < premier->tag()))
                premier = item;
        }
        return premier;
    }
    qint64 selectionne() const
    {
        PlannerItem *item = premiereBarrette();
        if (item == nullptr)
            return 0;
        // The middle of the rectangle as drawn, in viewport coordinates; the events are sent to
        // the viewport for that reason.
        const QPointF centre = vue().itemDrawnRect(*item).center();
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The button state follows what Qt reports for a real click: the left button is held
            // during the press and no button is held any more at the release.
            QMouseEvent e(t, centre, vue().viewport()->mapToGlobal(centre), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vue().viewport(), &e);
        }
        // The tag is the bar's id, and 0 stands for no bar found; callers test for 0.
        return item->tag();
    }
    // The bar menu of a right click on the first bar.
    QMenu *menuBarrette() const
    {
        PlannerItem *item = premiereBarrette();
        if (item == nullptr)
            return nullptr;
        // The two planners build their bar menus in different places, so the real type of the view
        // decides which one is asked. With no bar in the grid the result is null.
        if (auto *s = qobject_cast<TPlannerSemainier *>(&vue()))
            return s->construireMenuItem(item);
        return TMenusPlanningHebdomadaire(*qobject_cast<TPlannerPlanningHebdomadaire *>(&vue()))
            .construireMenuBarrette(*item);
    }
    // The default part every menu ends with.
    QMenu *menuParDefaut()
    {
        // The bench owns this menu and has a single slot for it: the returned pointer is valid
        // until the next call to one of the three functions that fill menuLibre.
        menuLibre = std::make_unique<QMenu>();
        vue().menus().ajouterPartieParDefaut(*menuLibre);
        return menuLibre.get();
    }
    QMenu *menuLigneEffectifs()
    {
        menuLibre = std::make_unique<QMenu>();
        vue().menus().ajouterMenuLigneEffectifs(*menuLibre);
        return menuLibre.get();
    }
    QMenu *menuOutilTampon()
    {
        menuLibre = std::make_unique<QMenu>();
        const PlannerItem *item = premiereBarrette();
        // Without a bar there is no tag to hand over and the menu stays empty.
        if (item != nullptr)
            vue().menus().ajouterMenuOutilTampon(*menuLibre, item->tag());
        return menuLibre.get();
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The fixed clock is in place before the environment is created and outlives it, so
    // separate benches work at the same time of day. The tab goes before the environment whose
    // context it was given.
    zk::THorlogeFixee horloge;
    testsupport::TEnvironnementPlanner env;
    std::unique_ptr<TPanneauRacine> panneau;
    // Declared last so that it is destroyed first, while the view its actions were made for still
    // exists.
    std::unique_ptr<QMenu> menuLibre;
};

QByteArray octets(const TAnneeScolaire &aAnnee)
{
    QByteArray b;
    {
        // The inner block ends the stream's life before the array is returned, so the bytes are
        // complete and nothing refers to the local array any more.
        zk::TWriteFlowImpl flux(b, 0);
        aAnnee.Write(flux);
    }
    return b;
}

// What follows a command.
struct TObservation
{
    QByteArray annee;
    // 0 when the command added no entry.
    int dernierCode = 0;
    int entrees = 0; // journal entries added, the key's own record left out
    bool donneesModifiees = false;
    // Each item: position, start and end (seconds), tag, and where it is drawn.
    std::vector<std::tuple<int, qint64, qint64, qint64, QRectF>> items;
    QStringList resume;
    // Visible and enabled, for the editing buttons.
    std::vector<std::pair<bool, bool>> boutons;
    bool outilDecoupe = false;
    bool outilTampon = false;
    // Defaulted, so it compares every field, and a field added later joins the comparison by
    // itself. The redo test uses it to prove that nothing at all has changed.
    bool operator==(const TObservation &) const = default;
};

// The order is part of the contract: the checks read the observed buttons by index, 0 for delete,
// 1 for undo and 2 for redo. New buttons belong at the end.
const std::vector<B> BOUTONS_EDITION{B::SupprimerBarrette,     B::UndoBarrette,          B::RedoBarrette,
                                     B::ActiverOutilDecoupe,   B::DesactiverOutilDecoupe, B::ActiverOutilTampon,
                                     B::DesactiverOutilTampon, B::ZoomIn,                B::LigneEffectifs};

TObservation observe(const TBanc &aBanc, int aDebutJournal, const TMarqueModifications &aMarque, bool aToucheNotee)
{
    // Refreshes may be queued by the command, so the events are processed before anything is read.
    QApplication::processEvents();
    TObservation o;
    o.annee = octets(*aBanc.env.annee);
    const TActionsCollector &j = aBanc.env.collector;
    // The key records itself first: its entry is left out.
    const int premiere = aDebutJournal + (aToucheNotee ? 1 : 0);
    // With a journal of 10 entries before a key that notes itself and then runs one command, the
    // key's entry is number 10 and premiere is 11. The journal now counts 12, which gives one
    // entry and its code. Had the key alone been noted, 11 > 11 would be false and the code 0.
    o.dernierCode = j.effectif() > premiere ? j.renvoieObjet(j.effectif() - 1)->action().numeroUnique() : 0;
    o.entrees = j.effectif() - premiere;
    // Compared with the mark taken before the command, so edits made while preparing the bench do
    // not count.
    o.donneesModifiees = j.modifieDepuis(aMarque, false);
    const TPlannerRacine &v = aBanc.vue();
    for (int i = 0; i < v.itemCount(); ++i) {
        const PlannerItem &it = *v.item(i);
        o.items.emplace_back(it.position(), it.start().totalSeconds(), it.end().totalSeconds(), it.tag(),
                             v.itemDrawnRect(it));
    }
    // The view's own order of items is not what is being compared, so they are sorted by position,
    // start and tag; two equal grids then give equal vectors.
    std::sort(o.items.begin(), o.items.end(), [](const auto &a, const auto &b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<3>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<3>(b));
    });
    // A tab without a summary leaves the list of rows empty, and two such observations still
    // compare equal.
    if (const TFrameResumeServicesAED *r = aBanc.panneau->resumeServices()) {
        const QAbstractItemModel *m = r->table()->model();
        for (int l = 0; l < m->rowCount(); ++l) {
            QStringList ligne;
            for (int c = 0; c < m->columnCount(); ++c)
                ligne << m->index(l, c).data().toString();
            // One string per row keeps the comparison simple and makes a failure readable.
            o.resume << ligne.join(u'|');
        }
    }
    for (B b : BOUTONS_EDITION) {
        const QWidget *w = aBanc.panneau->bouton(b);
        // A button the tab does not have is noted as neither visible nor enabled, which keeps the
        // indexes aligned with the list above. isHidden() is used because it speaks of the button
        // itself, whereas isVisible() also depends on its parents.
        o.boutons.emplace_back(w != nullptr && !w->isHidden(), w != nullptr && w->isEnabled());
    }
    o.outilDecoupe = v.outilDecoupeActif();
    o.outilTampon = v.outilTamponActif();
    return o;
}

struct TTouche
{
    int touche;
    Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
    // The key records itself in the journal before the command; a display command records
    // that entry itself, whatever its trigger, and the key adds none.
    bool notee = true;
};

// The key comes first here and in the loop of the main test, so for the rows that have a key it
// supplies the reference the other triggers are compared with.
enum class TDeclencheur { touche, bouton, menu };

const char *nom(TDeclencheur aDeclencheur)
{
    switch (aDeclencheur) {
    case TDeclencheur::touche:
        return "touche";
    case TDeclencheur::bouton:
        return "bouton";
    case TDeclencheur::menu:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return "menu";
}

// One row of the command table. An empty touche, bouton or menu means that the command has no such
// trigger, and an empty prepare that the bench is used as built.
struct TCommande
{
    const char *nom;
    bool semainier;
    std::function<void(TBanc &)> prepare;
    std::optional<TTouche> touche;
    std::optional<B> bouton;
    // Receives the bench because the menu has to be built on the tab under test, and only after
    // the row's preparation has been carried out.
    std::function<QAction *(TBanc &)> menu;
    // The command did what it is for (before, after).
    std::function<void(bool aSemainier, const TObservation &, const TObservation &)> verifie;
};

// An edit to undo: the first bar deleted through the tab's button, then the journal's
// start taken after it.
void supprimePremiere(TBanc &aBanc)
{
    // A fatal assertion returns from this helper only, not from the test that called it.
    ASSERT_NE(aBanc.selectionne(), 0);
    // Goes through the tab's own button, so the deletion takes the same road as a user's and
    // leaves a real step to undo.
    qobject_cast<QToolButton *>(aBanc.panneau->bouton(B::SupprimerBarrette))->click();
    QApplication::processEvents();
}

void annule(TBanc &aBanc)
{
    // Deletes a bar and then brings it back, which leaves exactly the state the redo rows need:
    // the bar in the grid and one step waiting to be redone.
    supprimePremiere(aBanc);
    aBanc.vue().actionUndoBarrettes();
}

// A step to redo made in the model itself, as a viewer's view changes nothing.
void annuleDansLeModele(TBanc &aBanc)
{
    const PlannerItem *item = aBanc.premiereBarrette();
    ASSERT_NE(item, nullptr);
    TListeBarrettes &liste = *aBanc.vue().virtual_renvoieListeBarrettes();
    // Each step is asserted because the next depends on it: without a deletion there is nothing to
    // undo, and without the undo there is nothing to redo.
    ASSERT_TRUE(liste.supprimeBarrette(item->tag(), true));
    ASSERT_TRUE(liste.undo());
    // The board works on a list for the current week. After a change made directly in the model
    // that list is refreshed by hand, before the view is drawn from it.
    if (aBanc.semainier())
        aBanc.env.annee->semainier()->listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    aBanc.vue().miseAJourAffichage();
    QApplication::processEvents();
}

std::vector<TCommande> commandes()
{
    // Returns a function instead of an action: the menu is built only when the row runs, on the
    // bench of that moment. The path is captured by value because the inner function outlives this
    // call.
    const auto parDefaut = [](QStringList aChemin) {
        return [aChemin](TBanc &aBanc) { return chemin(aBanc.menuParDefaut(), aChemin); };
    };
    const auto dansLeMenuBarrette = [](QString aTexte) {
        return [aTexte](TBanc &aBanc) { return chemin(aBanc.menuBarrette(), {aTexte}); };
    };
    // Menu items are found by their text, so these strings must match the program's labels
    // exactly, down to the non-breaking space before the question mark in the submenu titles used
    // further on.
    const QString annuler = QStringLiteral("Annuler la dernière action effectuée sur les barrettes");
    const QString supprimer = QStringLiteral("Supprimer cette barrette");
    const auto undoFait = [](bool aSemainier, const TObservation &aAvant, const TObservation &aApres) {
        EXPECT_NE(aApres.annee, aAvant.annee);
        EXPECT_GT(aApres.items.size(), aAvant.items.size()) << "the deleted bar is drawn again";
        EXPECT_TRUE(aApres.donneesModifiees);
        // Only one entry, because the key's own record has been left out by observe; the same
        // number therefore holds for the button and the menu.
        EXPECT_EQ(aApres.entrees, 1);
        // Each planner has its own code for undoing, so the expected one depends on the tab.
        EXPECT_EQ(aApres.dernierCode, static_cast<int>(aSemainier
                                                           ? TActionDisponible::taUndoBarrettesSemainier
                                                           : TActionDisponible::taUndoBarrettesPlanningHebdomadaire));
        EXPECT_TRUE(aApres.boutons[2].second) << "redo enabled";
        EXPECT_NE(aApres.resume, aAvant.resume) << "the summary follows";
    };
    // The counterpart of the undo check: the year has changed, one drawn item is missing, and undo
    // becomes available while delete has nothing left to act on.
    const auto suppressionFaite = [](bool, const TObservation &aAvant, const TObservation &aApres) {
        EXPECT_NE(aApres.annee, aAvant.annee);
        // Written as a sum on the smaller side because the sizes are unsigned: subtracting 1 from
        // an empty list would wrap round to a huge number.
        EXPECT_EQ(aApres.items.size() + 1, aAvant.items.size());
        EXPECT_TRUE(aApres.donneesModifiees);
        EXPECT_EQ(aApres.entrees, 1);
        EXPECT_TRUE(aApres.boutons[1].second) << "undo enabled";
        EXPECT_FALSE(aApres.boutons[0].second) << "nothing left selected to delete";
        EXPECT_NE(aApres.resume, aAvant.resume);
    };
    const auto affichageChange = [](bool, const TObservation &aAvant, const TObservation &aApres) {
        EXPECT_NE(aApres.items, aAvant.items) << "the grid is drawn again";
        // A display command alters the grid but must not make the data count as modified, even
        // though it leaves an entry in the journal.
        EXPECT_FALSE(aApres.donneesModifiees);
    };
    std::vector<TCommande> l;
    for (const bool s : {false, true}) {
        // The third member of TTouche keeps its default here: Ctrl+Z records itself before the
        // undo, so one entry has to be skipped when counting.
        l.push_back({"annuler", s, supprimePremiere, TTouche{Qt::Key_Z, Qt::ControlModifier}, B::UndoBarrette,
                     dansLeMenuBarrette(annuler), undoFait});
        // The false says that no separate entry precedes the deletion; skipping one here would
        // hide the deletion's own entry and give 0 instead of 1.
        l.push_back({"supprimer", s, [](TBanc &aBanc) { aBanc.selectionne(); }, TTouche{Qt::Key_Delete, {}, false},
                     B::SupprimerBarrette, dansLeMenuBarrette(supprimer), suppressionFaite});
        l.push_back({"agrandir", s, {}, TTouche{Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                     B::ZoomIn, parDefaut({"Quel zoom\u00A0?", "Agrandir la taille des cellules"}), affichageChange});
    }
    // Redo by each of its keys, its button and nothing else: the key runs the button's routine.
    for (const TTouche touche : {TTouche{Qt::Key_Y, Qt::ControlModifier, false},
                                 TTouche{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false}}) {
        // The preparation deletes and undoes, so redo deletes the bar again: the check expects one
        // item fewer and a redo button with nothing left to do. The empty menu means that this row
        // runs by key and button only.
        l.push_back({"rétablir", false, annule, touche, B::RedoBarrette, {},
                     [](bool, const TObservation &aAvant, const TObservation &aApres) {
                         EXPECT_NE(aApres.annee, aAvant.annee);
                         EXPECT_EQ(aApres.items.size() + 1, aAvant.items.size());
                         EXPECT_EQ(aApres.dernierCode,
                                   static_cast<int>(TActionDisponible::taRedoBarrettesPlanningHebdomadaire));
                         EXPECT_EQ(aApres.entrees, 1);
                         EXPECT_TRUE(aApres.donneesModifiees);
                         EXPECT_FALSE(aApres.boutons[2].second) << "nothing left to redo";
                     }});
        l.push_back({"rétablir", true, annule, touche, B::RedoBarrette, {},
                     [](bool, const TObservation &aAvant, const TObservation &aApres) {
                         EXPECT_NE(aApres.annee, aAvant.annee);
                         // The board has its own code for redo, as it has for undo.
                         EXPECT_EQ(aApres.dernierCode, static_cast<int>(TActionDisponible::taRedoBarrettesSemainier));
                         EXPECT_EQ(aApres.entrees, 1);
                         EXPECT_TRUE(aApres.donneesModifiees);
                     }});
    }
    l.push_back({"réduire", false, {}, TTouche{Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier},
                 B::ZoomOut, parDefaut({"Quel zoom\u00A0?", "Diminuer la taille des cellules"}), affichageChange});
    l.push_back({"occuper la largeur", false, {}, TTouche{Qt::Key_L, Qt::ControlModifier}, B::ZoomOccuperLargeur,
                 parDefaut({"Quel zoom\u00A0?", "Occuper toute la largeur"}), affichageChange});
    // Relies on the default zoom drawing the grid differently from the free sizes of 40 and 30 set
    // by the bench. Z is sent here without Ctrl; with Ctrl it is the undo key.
    l.push_back({"zoom par défaut", false, {}, TTouche{Qt::Key_Z}, B::ZoomReinitialiser,
                 parDefaut({"Quel zoom\u00A0?", "Revenir au zoom par défaut"}), affichageChange});
    l.push_back({"verrouiller le zoom", false, {}, TTouche{Qt::Key_F}, B::ZoomVerrouiller,
                 parDefaut({"Quel zoom\u00A0?", "Tout afficher dans la fenêtre"}), affichageChange});
    // The entry written for this command is the command's own, so it must be counted: 1 for the
    // key, as for the button and the menu. With true it would be skipped and the key would show 0
    // against 1.
    l.push_back({"horizontal ou vertical", false, {}, TTouche{Qt::Key_H, {}, false}, B::AffichageHorizontalVertical,
                 parDefaut({"Quels paramètres d'affichage\u00A0?", "Afficher les horaires horizontalement"}),
                 affichageChange});
    // The bench starts in the other view, so the change to the posts is visible in the grid.
    l.push_back({"vue par postes", false, {}, TTouche{Qt::Key_P, {}, false}, B::ModePostes,
                 parDefaut({"Quelle vue afficher\u00A0?", "Vue par postes"}), affichageChange});
    for (const bool s : {false, true}) {
        // The key moves on to the next of three settings while the menu item sets one directly.
        // They agree because the bench starts with nights hidden, and the next setting after that
        // is to show them; another starting value would separate the two.
        l.push_back({"nuits", s, {}, TTouche{Qt::Key_N, {}, false}, B::MontrerLesNuits,
                     parDefaut({"Quels paramètres d'affichage\u00A0?", "Affichage des nuits", "Afficher les nuits"}),
                     affichageChange});
        // The menu item hides the row and the key toggles it, so both reach the same state only
        // because the bench starts with the row shown.
        l.push_back({"ligne des effectifs", s, {}, TTouche{Qt::Key_Q, {}, false}, B::LigneEffectifs,
                     [](TBanc &aBanc) {
                         return chemin(aBanc.menuLigneEffectifs(),
                                       {QStringLiteral("Ne plus afficher la ligne des effectifs")});
                     },
                     affichageChange});
    }
    // The tools: the stamp goes off by Esc, its button and its menu; the cut tool comes on
    // by its key and its button.
    for (const bool s : {false, true}) {
        l.push_back({"sortir du tampon", s,
                     [](TBanc &aBanc) {
                         // Takes the last post of the list, which exists because the bench creates
                         // three.
                         const TListePostes &postes = aBanc.env.annee->listeDesPostes();
                         aBanc.vue().outils().callbackPosteTamponChoisi(
                             postes.renvoieObjet(postes.effectif() - 1)->intitule());
                         // Makes sure the stamp is really on; otherwise leaving it would be
                         // compared with a state where it was never active.
                         ASSERT_TRUE(aBanc.vue().outilTamponActif());
                     },
                     TTouche{Qt::Key_Escape, {}, false}, B::DesactiverOutilTampon,
                     [](TBanc &aBanc) {
                         return chemin(aBanc.menuOutilTampon(),
                                       {QStringLiteral("Désactiver le mode \"Tamponner les barrettes\"")});
                     },
                     [](bool, const TObservation &aAvant, const TObservation &aApres) {
                         // The observation before the command is taken after the preparation, so
                         // it must already show the stamp as active.
                         EXPECT_TRUE(aAvant.outilTampon);
                         EXPECT_FALSE(aApres.outilTampon);
                         EXPECT_NE(aApres.boutons, aAvant.boutons);
                         // Tools belong to the view: leaving one must not alter a single byte of
                         // the year.
                         EXPECT_EQ(aApres.annee, aAvant.annee);
                     }});
        // No menu offers this command in the table, so the key and the button are compared with
        // each other.
        l.push_back({"outil de découpe", s, {}, TTouche{Qt::Key_Colon, {}, false}, B::ActiverOutilDecoupe, {},
                     [](bool, const TObservation &aAvant, const TObservation &aApres) {
                         EXPECT_FALSE(aAvant.outilDecoupe);
                         EXPECT_TRUE(aApres.outilDecoupe);
                         EXPECT_FALSE(aApres.boutons[1].second) << "no undo while a tool is on";
                         EXPECT_EQ(aApres.annee, aAvant.annee);
                     }});
    }
    return l;
}

// Runs a row's command through one trigger on a fresh tab; nullopt when the row has none.
std::optional<std::pair<TObservation, TObservation>> execute(const TCommande &aCommande, TDeclencheur aDeclencheur)
{
    // Checked before the bench is built: a missing trigger costs nothing, and the optionals used
    // below are known to hold a value.
    if ((aDeclencheur == TDeclencheur::touche && !aCommande.touche) ||
        (aDeclencheur == TDeclencheur::bouton && !aCommande.bouton) ||
        (aDeclencheur == TDeclencheur::menu && !aCommande.menu))
        return std::nullopt;
    // A new bench for each trigger, so that no trigger sees the effects of another and the final
    // states can be compared directly.
    TBanc banc(aCommande.semainier);
    // Calling an empty std::function would throw, hence the test; many rows need no preparation.
    if (aCommande.prepare)
        aCommande.prepare(banc);
    // The order matters: the journal's start and the mark are taken after the preparation, so its
    // deletion or undo is not charged to the command, and before the first observation, which then
    // shows no entries and no modification.
    const int debut = banc.env.collector.effectif();
    const TMarqueModifications marque = banc.env.collector.marqueModifications();
    const TObservation avant = observe(banc, debut, marque, false);
    switch (aDeclencheur) {
    case TDeclencheur::touche:
        // Sent to the view itself, where the key commands are handled.
        QTest::keyClick(&banc.vue(), Qt::Key(aCommande.touche->touche), aCommande.touche->modificateurs);
        break;
    case TDeclencheur::bouton: {
        auto *b = qobject_cast<QToolButton *>(banc.panneau->bouton(*aCommande.bouton));
        // Not a fatal assertion, because those need a function returning void and this one returns
        // a value. The pointer is therefore tested again before the click.
        EXPECT_TRUE(b != nullptr && b->isEnabled() && !b->isHidden()) << "button " << int(*aCommande.bouton);
        if (b != nullptr)
            b->click();
        break;
    }
    case TDeclencheur::menu: {
        QAction *a = aCommande.menu(banc);
        // As for the button, a missing or disabled item is reported without leaving the function,
        // and the guard below avoids using a null pointer.
        EXPECT_TRUE(a != nullptr && a->isEnabled()) << "menu item";
        if (a != nullptr)
            a->trigger();
        break;
    }
    }
    // Only a key can have an entry of its own to leave out. The trigger is tested first, so touche
    // is read only when the row has one.
    const bool notee = aDeclencheur == TDeclencheur::touche && aCommande.touche->notee;
    return std::make_pair(avant, observe(banc, debut, marque, notee));
}

} // namespace

TEST(CommandesPlanner, ChaqueDeclencheurSuitLeMemeChemin)
{
    testsupport::initialiseApparenceProgramme();
    for (const TCommande &c : commandes()) {
        // The trace names the row, its planner and its key sequence. The sequence is needed
        // because the redo rows share one name and differ only by their keys.
        SCOPED_TRACE(std::string(c.nom) + (c.semainier ? " (semainier)" : " (planning hebdomadaire)") +
                     (c.touche ? " " + QKeySequence(QKeyCombination(c.touche->modificateurs,
                                                                    static_cast<Qt::Key>(c.touche->touche)))
                                           .toString()
                                           .toStdString()
                               : std::string()));
        // Holds the result of the first trigger the row has; it starts empty for each row.
        std::optional<std::pair<TObservation, TObservation>> reference;
        TDeclencheur premier = TDeclencheur::touche;
        for (const TDeclencheur d : {TDeclencheur::touche, TDeclencheur::bouton, TDeclencheur::menu}) {
            SCOPED_TRACE(nom(d));
            const auto r = execute(c, d);
            // A trigger the row does not have is skipped, without counting as a failure.
            if (!r)
                continue;
            if (!reference) {
                reference = r;
                premier = d;
                // The full check runs on the first trigger alone. The others need only be equal to
                // it, so they satisfy the same conditions without repeating them.
                c.verifie(c.semainier, r->first, r->second);
                continue;
            }
            // Every trigger starts from the same state and ends in the same one.
            EXPECT_EQ(r->first.annee, reference->first.annee);
            EXPECT_EQ(r->second.annee, reference->second.annee) << "model, against " << nom(premier);
            EXPECT_EQ(r->second.dernierCode, reference->second.dernierCode) << "journal, against " << nom(premier);
            EXPECT_EQ(r->second.entrees, reference->second.entrees) << "journal, against " << nom(premier);
            EXPECT_EQ(r->second.donneesModifiees, reference->second.donneesModifiees);
            EXPECT_EQ(r->second.items, reference->second.items) << "grid, against " << nom(premier);
            EXPECT_EQ(r->second.resume, reference->second.resume) << "summary, against " << nom(premier);
            EXPECT_EQ(r->second.boutons, reference->second.boutons) << "buttons, against " << nom(premier);
            EXPECT_EQ(r->second.outilDecoupe, reference->second.outilDecoupe);
            EXPECT_EQ(r->second.outilTampon, reference->second.outilTampon);
        }
        // Catches a row without any trigger, which would otherwise pass without having tested
        // anything.
        EXPECT_TRUE(reference.has_value());
    }
}

// The redo keys where the redo command cannot act: nothing to redo, a viewer (with a step to
// redo), the cut tool or the stamp on (with a step to redo). In both planners each key does
// nothing at all: the year, the journal, the grid, the summary, the buttons and the tools stay as
// they were, the step to redo stays, and no box opens.
TEST(CommandesPlanner, RetablirNeFaitRienLaOuLaCommandeNePeutAgir)
{
    testsupport::initialiseApparenceProgramme();
    enum class TSituation { rienARetablir, visionneuse, outilDecoupe, outilTampon };
    struct TLigne
    {
        std::string nom;
        bool semainier;
        TSituation situation;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
    };
    // Two planners, four situations and two keys give 16 rows, each with a label that says which
    // combination it is.
    std::vector<TLigne> lignes;
    for (const bool semainier : {false, true})
        for (const auto &[situation, nom] : {std::pair{TSituation::rienARetablir, "rien à rétablir"},
                                             {TSituation::visionneuse, "consultation"},
                                             {TSituation::outilDecoupe, "outil de découpe"},
                                             {TSituation::outilTampon, "tampon"}}) {
            const std::string onglet = semainier ? "semainier, " : "planning hebdomadaire, ";
            lignes.push_back({onglet + nom + ", Ctrl+Y", semainier, situation, Qt::Key_Y, Qt::ControlModifier});
            lignes.push_back({onglet + nom + ", Ctrl+Shift+Z", semainier, situation, Qt::Key_Z,
                              Qt::ControlModifier | Qt::ShiftModifier});
        }
    // Each row is a function of its own, so a fatal assertion leaves that row only and the next
    // one still runs.
    for (const TLigne &l : lignes)
        testsupport::essaieLigne(l.nom, [&] {
            TBanc banc(l.semainier, l.situation == TSituation::visionneuse);
            // The step to redo is made before any tool is switched on, because undo is not
            // available while a tool is active. For a viewer it has to be made in the model.
            if (l.situation == TSituation::visionneuse)
                annuleDansLeModele(banc);
            else if (l.situation != TSituation::rienARetablir)
                annule(banc);
            if (l.situation == TSituation::outilDecoupe) {
                // The cut tool is switched on by its key and the stamp through the view's tools;
                // either way the next assertion confirms the state before the redo key is tried.
                QTest::keyClick(&banc.vue(), Qt::Key_Colon);
                ASSERT_TRUE(banc.vue().outilDecoupeActif());
            } else if (l.situation == TSituation::outilTampon) {
                const TListePostes &postes = banc.env.annee->listeDesPostes();
                banc.vue().outils().callbackPosteTamponChoisi(postes.renvoieObjet(postes.effectif() - 1)->intitule());
                ASSERT_TRUE(banc.vue().outilTamponActif());
            }
            const bool aRetablir = l.situation != TSituation::rienARetablir;
            // Guards the meaning of the row: if the step to redo were missing, a key that does
            // nothing would prove only that there was nothing to do.
            ASSERT_EQ(banc.liste().redoDisponible(), aRetablir);
            const int debut = banc.env.collector.effectif();
            const TMarqueModifications marque = banc.env.collector.marqueModifications();
            const TObservation avant = observe(banc, debut, marque, false);
            // Accepts whatever box might appear and closes it, so that an unexpected one is
            // reported by the last check of the row instead of holding up the run.
            testsupport::ModaleAttendue boite([](QWidget *) { return true; }, [](QWidget *w) { w->close(); });
            QTest::keyClick(&banc.vue(), l.touche, l.modificateurs);
            // The false matters here: no entry is left out, so even a record of the key itself
            // would make the two observations differ.
            EXPECT_EQ(observe(banc, debut, marque, false), avant);
            // The observation does not hold the list of steps itself, so the step to redo is
            // checked separately.
            EXPECT_EQ(banc.liste().redoDisponible(), aRetablir);
            EXPECT_FALSE(boite.vue()) << "no box";
        });
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z typed in a text field of the tab are the field's own undo and
// redo: the bars' step to redo stays, the year unchanged.
TEST(CommandesPlanner, LesTouchesDAnnulerEtRetablirDUnChampDeTexteSontLesSiennes)
{
    testsupport::initialiseApparenceProgramme();
    for (const bool semainier : {false, true})
        testsupport::essaieLigne(semainier ? "semainier" : "planning hebdomadaire", [&] {
            TBanc banc(semainier);
            annule(banc);
            ASSERT_TRUE(banc.liste().redoDisponible());
            // A child of the tab, which deletes it; the bench needs no further cleaning up.
            auto *champ = new QLineEdit(banc.panneau.get());
            champ->show();
            // The field can take the focus only if its window is the active one, and the assertion
            // below makes sure that it really has it.
            QApplication::setActiveWindow(banc.panneau.get());
            champ->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), champ);
            const QByteArray avant = octets(*banc.env.annee);
            const int journal = banc.env.collector.effectif();
            // Two passes, one for each way of redoing in the field; each starts from an emptied
            // field.
            for (const Qt::KeyboardModifiers retablir :
                 {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
                champ->clear();
                QTest::keyClicks(champ, QStringLiteral("abc"));
                QTest::keyClick(champ, Qt::Key_Z, Qt::ControlModifier);
                // One Ctrl+Z removes the whole word, because QLineEdit groups letters typed in a
                // row into a single undo step.
                EXPECT_EQ(champ->text(), QString());
                // The modifiers choose the key: Ctrl alone goes with Y, Ctrl and Shift with Z.
                QTest::keyClick(champ, retablir == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, retablir);
                EXPECT_EQ(champ->text(), QStringLiteral("abc"));
            }
            // The field has undone and redone twice by now, and the bars' own step must still be
            // waiting; had a key reached the planner, it would have been used up.
            EXPECT_TRUE(banc.liste().redoDisponible());
            EXPECT_EQ(octets(*banc.env.annee), avant);
            EXPECT_EQ(banc.env.collector.effectif(), journal);
        });
}

// A display command made by its button or its menu item records its one entry, the one its
// key records: the journal does not depend on the trigger.
TEST(CommandesPlanner, UneCommandeDAffichageNoteUneEntreeParDeclencheur)
{
    testsupport::initialiseApparenceProgramme();
    // Unlike the rows of the main table, these carry the expected code as a number, so the entry
    // itself is checked and not merely its equality between triggers.
    struct TCas
    {
        const char *nom;
        bool semainier;
        B bouton;
        std::function<QAction *(TBanc &)> menu;
        int code; // the key's entry
    };
    const auto parDefaut = [](QStringList aChemin) {
        return [aChemin](TBanc &aBanc) { return chemin(aBanc.menuParDefaut(), aChemin); };
    };
    const QString parametres = QStringLiteral("Quels paramètres d'affichage\u00A0?");
    const std::vector<TCas> cas{
        {"horizontal ou vertical", false, B::AffichageHorizontalVertical,
         parDefaut({parametres, QStringLiteral("Afficher les horaires horizontalement")}), -128},
        {"vue par postes", true, B::ModePostes,
         parDefaut({QStringLiteral("Quelle vue afficher\u00A0?"), QStringLiteral("Vue par postes")}), -136},
        {"nuits", true, B::MontrerLesNuits,
         parDefaut({parametres, QStringLiteral("Affichage des nuits"), QStringLiteral("Afficher les nuits")}), -134},
        {"ligne des effectifs", false, B::LigneEffectifs,
         [](TBanc &aBanc) {
             return chemin(aBanc.menuLigneEffectifs(), {QStringLiteral("Ne plus afficher la ligne des effectifs")});
         },
         -137},
    };
    for (const TCas &c : cas) {
        for (const bool parMenu : {false, true})
            testsupport::essaieLigne(std::string(c.nom) + (parMenu ? " (menu)" : " (bouton)"), [&] {
                // A fresh bench for the button and another for the menu: after the first trigger
                // the display would already have changed, and a toggle would then go the other
                // way.
                TBanc banc(c.semainier);
                const TActionsCollector &j = banc.env.collector;
                const int debut = j.effectif();
                if (parMenu) {
                    QAction *a = c.menu(banc);
                    ASSERT_TRUE(a != nullptr && a->isEnabled());
                    a->trigger();
                } else {
                    auto *b = qobject_cast<QToolButton *>(banc.panneau->bouton(c.bouton));
                    ASSERT_TRUE(b != nullptr && b->isEnabled() && !b->isHidden());
                    b->click();
                }
                QApplication::processEvents();
                // Fatal, since the next line reads the entry at this index, which exists only if
                // one was added.
                ASSERT_EQ(j.effectif(), debut + 1);
                // The count before the command is also the index of the first entry added after
                // it: with 5 entries before, the new one is number 5.
                EXPECT_EQ(j.renvoieObjet(debut)->action().numeroUnique(), c.code);
            });
    }
}

// The finding behind the rule: a bar added, the data saved, the addition undone by Ctrl+Z.
// The undo counts as a change: the bar is drawn no more, and quitting writes the file
// again, which the next run reads without the bar.
TEST(CommandesPlanner, UnAnnulerApresSauvegardeEstEcritEnQuittant)
{
    testsupport::initialiseApparenceProgramme();
    // Declared before the windows so that the folder still exists when the last of them closes.
    testsupport::DossierTemporaire dossier;
    const QString donnees = dossier.racine() + QStringLiteral("/donnees");
    QDir().mkpath(donnees);
    const QString fichier = donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    // The program starts on a known file, whose bytes also serve further on to prove that saving
    // has written something.
    testsupport::ecrireOctets(fichier, testsupport::fichierDonneesFactice(false));
    const auto lance = [&donnees] {
        auto f = testsupport::lanceFenetrePrincipale(testsupport::argumentsProgramme(donnees));
        // Answers yes to the program's questions, so that quitting does not wait for a user.
        f->setConfirmation([](const QString &) { return true; });
        f->show();
        QApplication::processEvents();
        return f;
    };
    // The reference return type has to be spelled out: left to deduction, the lambda would return
    // a list by value, and the checks would not follow the live one.
    const auto liste = [](TFormPrincipale &aFenetre) -> TListeBarrettes & {
        return aFenetre.donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->listeDesBarrettes();
    };
    qint64 copie = 0;
    int nombre = 0;
    QByteArray sauve;
    {
        // The first run lives inside this block, so its window is gone before the file is read
        // again and the second run starts.
        auto f = lance();
        f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
        auto *panneau = qobject_cast<TPanneauRacine *>(f->panneauPlanningHebdomadaire().FWidget.data());
        ASSERT_NE(panneau, nullptr);
        auto *vue = qobject_cast<TPlannerPlanningHebdomadaire *>(panneau->planner());
        ASSERT_NE(vue, nullptr);
        TListeBarrettes &barrettes = liste(*f);
        nombre = barrettes.effectif();
        // The ids present before the copy; the new bar is later recognised as the one whose id is
        // not among them.
        QSet<qint64> avant;
        for (const TBarrette *b : barrettes.elements())
            avant.insert(b->id());
        // A copy of a day bar on the first day that has room for it.
        const TBarrette *source = nullptr;
        for (const TBarrette *b : barrettes.elements())
            if (b->barretteJour()) {
                source = b;
                break;
            }
        ASSERT_NE(source, nullptr);
        // The id is taken before the list changes, so the loop below does not depend on the
        // pointer to the source.
        const qint64 idSource = source->id();
        // Tries the days in order and stops as soon as the list has grown: a day without room
        // leaves the count as it was, and the next day is tried.
        for (int j = 0; j < zk::NOMBRE_JOURS && barrettes.effectif() == nombre; ++j)
            TActionsPlanningHebdomadaire(*vue).copierBarretteVersJour(idSource, static_cast<zk::TJours>(j));
        ASSERT_EQ(barrettes.effectif(), nombre + 1);
        // Exactly one bar has been added, so a single id can be missing from the earlier set.
        for (const TBarrette *b : barrettes.elements())
            if (!avant.contains(b->id()))
                copie = b->id();
        ASSERT_NE(vue->itemByTag(copie), nullptr);
        enregistre(*f, QStringLiteral("commandes_planner_1_copie.png"));

        f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
        sauve = testsupport::lireOctets(fichier);
        // Proves that the save really reached the disk; the comparison at the end would mean
        // little if both readings were of the starting file.
        ASSERT_NE(sauve, testsupport::fichierDonneesFactice(false));
        // Nothing counts as modified right after the save, so the change reported further on can
        // come only from the undo.
        EXPECT_FALSE(f->donnees()->donneesModifiees(false));

        QTest::keyClick(vue, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(barrettes.effectif(), nombre);
        EXPECT_EQ(vue->itemByTag(copie), nullptr) << "the undone bar is drawn no more";
        // Compared with the list instead of a fixed value, since what matters is that the button
        // follows what the list still has to undo.
        EXPECT_EQ(panneau->bouton(B::UndoBarrette)->isEnabled(), barrettes.undoDisponible());
        EXPECT_TRUE(panneau->bouton(B::RedoBarrette)->isEnabled());
        EXPECT_TRUE(f->donnees()->donneesModifiees(false)) << "the undo counts as a change";
        enregistre(*f, QStringLiteral("commandes_planner_2_ctrl_z.png"));

        // The normal way out, the one that writes modified data; the second run at the end leaves
        // without saving instead.
        f->action(QStringLiteral("Quitter1"))->trigger();
        QApplication::processEvents();
    }
    EXPECT_NE(testsupport::lireOctets(fichier), sauve) << "the file is written again at exit";
    // A second run on the same folder reads what the first one wrote, which shows that the file
    // holds the state after the undo: the original number of bars and no bar with the copy's id.
    auto g = lance();
    EXPECT_EQ(liste(*g).effectif(), nombre);
    EXPECT_EQ(liste(*g).objetParId(copie), nullptr);
    g->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
}
