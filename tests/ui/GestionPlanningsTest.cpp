// The planning-management actions of the weekly-planning tab and their dialogs (screens 19,
// 20, 23), and the detached window (screen 22): limits, titles, the add-bars checks, the
// deletion order, the journal, and a detached window kept in step with the tab offscreen.
#include "src/application/Ecran22PlanningHebdomadaireDetache.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"
#include "src/forms/Ecran23AjouterBarrettes.h"
#include "src/planner/base/ModeleResumeServicesAED.h"
#include "src/planner/planning/ActionsGestionPlannings.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/DialoguesModaux.h"

#include "zk/src/DateTime.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace thrx;
using testsupport::TEnvironnementPlanner;

namespace {

// The journal's codes from aDebut, without the display ones a refresh records.
std::vector<int> codesDepuis(const TActionsCollector &aJournal, int aDebut)
{
    // aDebut is the size of the journal before the action under test: with 12 entries then and 14
    // now, entries 12 and 13 are read. An action that records nothing gives an empty vector. Codes
    // of 200 and more are dropped, so negative codes and 101 pass.
    std::vector<int> codes;
    for (int i = aDebut; i < aJournal.effectif(); ++i)
        if (const int c = aJournal.renvoieObjet(i)->action().numeroUnique(); c < 200)
            codes.push_back(c);
    return codes;
}

// Handling one event can post another, hence several passes. processEvents does not deliver the
// deletions asked for with deleteLater at this level, so they are sent explicitly; without that, a
// closed window could still exist when a test checks that it is gone.
void traiteEvenements()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tab with its real view and actions; the dialogs answered by the test.
struct TOnglet
{
    // The active planning's id is read while the panel is being built, so a test that wants
    // another planning shown must make it active before creating its TOnglet. The environment must
    // outlive this object.
    explicit TOnglet(TEnvironnementPlanner &aEnv)
        : panneau(std::make_unique<TPanneauPlanningHebdomadaire>(nullptr, aEnv.contexte(), 32,
                                                                 aEnv.annee->idPlanningHebdomadaireActif(), false))
    {
        panneau->resize(1400, 700);
        panneau->affiche(true);
        // The message is stored instead of shown, so no box blocks the test. The lambda keeps
        // this, so a TOnglet must stay where it was built.
        actions().afficheInformation = [this](const QString &t) { informations << t; };
        // Every confirmation is accepted by default; a test about a refusal replaces this
        // function.
        actions().demandeConfirmation = [](const QString &) { return true; };
    }
    TActionsGestionPlannings &actions() { return *panneau->actionsGestion(); }
    TPlannerPlanningHebdomadaire &vue() { return *qobject_cast<TPlannerPlanningHebdomadaire *>(panneau->planner()); }

    std::unique_ptr<TPanneauPlanningHebdomadaire> panneau;
    QStringList informations;
};

} // namespace

// GoogleTest builds a new fixture for each test, so the program's appearance is set up before the
// test creates its first widget.
class GestionPlannings : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }
};

// The two sides of the limit: with 19 plannings the input dialog is asked for, with 20 the refusal
// comes before any dialog.
TEST_F(GestionPlannings, LimiteDeVingtPlannings)
{
    for (const int nombre : {19, 20})
        testsupport::essaieLigne(nombre, [&] {
            TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = nombre, .avecSemainier = false});
            TOnglet onglet(env);
            int dialogues = 0;
            // Returning false plays a cancelled dialog. The allowed case therefore adds nothing
            // either, and the final count equals nombre in both rows.
            onglet.actions().saisitNouveauPlanning = [&](const QStringList &, TSaisieNouveauPlanning &) {
                ++dialogues;
                return false;
            };
            onglet.actions().ajouterPlanning();
            if (nombre == 19) {
                EXPECT_EQ(dialogues, 1);
                EXPECT_TRUE(onglet.informations.isEmpty());
            } else {
                EXPECT_EQ(dialogues, 0);
                // An ASSERT, since the next line reads the first message and needs it to exist.
                ASSERT_EQ(onglet.informations.size(), 1);
                EXPECT_EQ(onglet.informations[0],
                          QStringLiteral("Le nombre de plannings hebdomadaires par année scolaire "
                                         "est limité à 20. Impossible d'en ajouter encore un "
                                         "nouveau."));
            }
            EXPECT_EQ(env.annee->renvoieNombrePlanningsHebdomadaires(), nombre);
        });
}

TEST_F(GestionPlannings, CreationVideEtCopieAvecJournal)
{
    // No board here: the copy in this test comes from another planning.
    TEnvironnementPlanner env({.nombreAED = 6, .nombrePlannings = 2, .avecSemainier = false});
    TOnglet onglet(env);
    const TPlanningHebdomadaire &source = *env.annee->renvoiePlanningHebdomadaire(0);
    // Plays the user's answers: type 1 with a source planning, and only the first of the seven
    // days ticked, which is Monday. A new planning has no title of its own to leave out, so the
    // forbidden titles are as many as the plannings.
    onglet.actions().saisitNouveauPlanning = [&](const QStringList &aInterdits, TSaisieNouveauPlanning &s) {
        EXPECT_EQ(aInterdits.size(), env.annee->renvoieNombrePlanningsHebdomadaires());
        s.intitule = QStringLiteral("Copie du lundi");
        s.type = 1;
        s.idPlanningSource = source.id();
        s.jours = {true, false, false, false, false, false, false};
        return true;
    };
    const int debut = env.collector.effectif();
    onglet.actions().ajouterPlanning();
    const TPlanningHebdomadaire *nouveau = env.annee->renvoiePlanningHebdomadaireActif();
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->intitule(), QStringLiteral("Copie du lundi"));
    EXPECT_EQ(onglet.vue().idPlanningActif(), nouveau->id());
    // The booleans add up as 0 or 1. lundi counts the source's day bars on Monday, copiees all the
    // day bars of the copy; the two must match, and no copied day bar may fall on another day.
    int lundi = 0, copiees = 0;
    for (const TBarrette *b : source.listeDesBarrettes().elements())
        lundi += b->barretteJour() && b->jour() == zk::TJours::tjourLundi;
    for (const TBarrette *b : nouveau->listeDesBarrettes().elements()) {
        copiees += b->barretteJour();
        EXPECT_TRUE(!b->barretteJour() || b->jour() == zk::TJours::tjourLundi);
    }
    // Without a single Monday bar in the source, the equality below would hold at 0 = 0 and prove
    // nothing.
    ASSERT_GT(lundi, 0);
    EXPECT_EQ(copiees, lundi);
    // The whole creation leaves one entry below 200, although the view was also refreshed.
    EXPECT_EQ(codesDepuis(env.collector, debut), std::vector<int>{-58});
}

TEST_F(GestionPlannings, CreationDepuisUneSemaineDuSemainier)
{
    TEnvironnementPlanner env({.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = true});
    TOnglet onglet(env);
    // Two weeks after the start of the school year as the calendar gives it, so the date follows
    // the generated year instead of being fixed.
    const QDate jeudi = env.annee->calendrierScolaire().rentreeVieScolaire()->date().addDays(14);
    onglet.actions().saisitNouveauPlanning = [&](const QStringList &, TSaisieNouveauPlanning &s) {
        // Type 2 goes with a date instead of a source planning: any day of the wanted week will
        // do, and the bars of that whole week are expected in the new planning.
        s.intitule = QStringLiteral("Semaine type");
        s.type = 2;
        s.date = jeudi;
        return true;
    };
    onglet.actions().ajouterPlanning();
    const TPlanningHebdomadaire *nouveau = env.annee->renvoiePlanningHebdomadaireParIntitule("Semaine type");
    ASSERT_NE(nouveau, nullptr);
    // The same bars, by weekday, AED and times.
    using TCle = std::tuple<int, qint64, int, int>;
    // Multisets, because two bars with the same key must count twice; a plain set would merge them
    // and hide a lost or doubled bar. The bar's own id is left out of the key, as a copy is
    // another bar.
    std::multiset<TCle> planning, semaine;
    for (const TBarrette *b : nouveau->listeDesBarrettes().elements())
        if (b->barretteJour())
            planning.insert(
                {static_cast<int>(b->jour()), b->AEDid(), b->heureDebutEnMinutes(), b->heureFinEnMinutes()});
    // dayOfWeek() goes from 1 for Monday to 7 for Sunday. Day 4 goes back three days and a Monday
    // stays put, so the result is the Monday of the week whatever day is given.
    const QDate lundi = jeudi.addDays(1 - jeudi.dayOfWeek());
    TListeBarrettes *liste = env.annee->semainier()->listeBarrettes().trouveListeSemaine(jeudi);
    ASSERT_NE(liste, nullptr);
    for (const TBarrette *b : liste->elements()) {
        // The bars are filtered by date again, keeping Monday included to the next Monday
        // excluded, so the comparison does not depend on the list holding that week alone.
        const QDate d = zk::enQDate(b->date());
        // Taking 1 off brings Monday to 0, the numbering that jour() gives on the planning's side;
        // otherwise every key would be a day apart.
        if (b->barretteJour() && d >= lundi && d < lundi.addDays(7))
            semaine.insert({d.dayOfWeek() - 1, b->AEDid(), b->heureDebutEnMinutes(), b->heureFinEnMinutes()});
    }
    // Two empty sets would be equal too, so the week must hold at least one bar.
    EXPECT_FALSE(semaine.empty());
    EXPECT_EQ(planning, semaine);
}

TEST_F(GestionPlannings, SuppressionMontreLePrecedentOuLeNouveauPremier)
{
    // (index deleted, index shown after among the remaining ones)
    for (const auto &[supprime, montre] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}) {
        // Of plannings 0, 1 and 2, deleting 0 leaves 1 and 2 and shows 1, the new first. Deleting
        // 1 leaves 0 and 2 and shows 0. Deleting 2 leaves 0 and 1 and shows 1, at position 1.
        TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 3, .avecSemainier = false});
        // The ids are noted before the deletion because positions shift afterwards. Removing the
        // same position from this list gives the expected remaining order.
        QList<qint64> ids;
        for (int i = 0; i < 3; ++i)
            ids << env.annee->renvoiePlanningHebdomadaire(i)->id();
        // Done before the tab is built, since the tab shows the planning that is active at that
        // moment.
        env.annee->fixePlanningHebdomadaireActif(ids[supprime]);
        TOnglet onglet(env);
        const int debut = env.collector.effectif();
        onglet.actions().supprimerPlanning();
        ids.removeAt(supprime);
        EXPECT_EQ(env.annee->renvoieNombrePlanningsHebdomadaires(), 2) << supprime;
        EXPECT_EQ(onglet.vue().idPlanningActif(), ids[montre]) << supprime;
        // The view and the school year each hold an active id; both must have moved to the same
        // planning.
        EXPECT_EQ(env.annee->idPlanningHebdomadaireActif(), ids[montre]) << supprime;
        EXPECT_EQ(codesDepuis(env.collector, debut), std::vector<int>{-59}) << supprime;
    }
}

TEST_F(GestionPlannings, SeulPlanningOuRefusNeSupprimeRien)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TOnglet onglet(env);
    // The confirmation would be accepted here, so it is the rule about the last planning that
    // keeps it.
    onglet.actions().supprimerPlanning();
    EXPECT_EQ(env.annee->renvoieNombrePlanningsHebdomadaires(), 1);
    // A second environment with two plannings, where deletion is possible and only the user's
    // answer stops it.
    TEnvironnementPlanner deux({.nombreAED = 4, .nombrePlannings = 2, .avecSemainier = false});
    TOnglet autre(deux);
    // Only the start of the question is compared, as the planning's title follows the opening
    // quote.
    autre.actions().demandeConfirmation = [](const QString &t) {
        EXPECT_TRUE(t.startsWith(QStringLiteral("Voulez-vous vraiment supprimer le planning hebdomadaire \"")));
        return false;
    };
    autre.actions().supprimerPlanning();
    EXPECT_EQ(deux.annee->renvoieNombrePlanningsHebdomadaires(), 2);
}

// Choosing by position, locking and unlocking all act on the active planning, so the choice comes
// first and the lock then falls on the second one.
TEST_F(GestionPlannings, ChoixDuPlanningEtVerrous)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 3, .avecSemainier = false});
    TOnglet onglet(env);
    TPlanningHebdomadaire &deuxieme = *env.annee->renvoiePlanningHebdomadaire(1);
    const int debut = env.collector.effectif();
    onglet.actions().planningChoisi(1);
    EXPECT_EQ(env.annee->idPlanningHebdomadaireActif(), deuxieme.id());
    EXPECT_EQ(onglet.vue().idPlanningActif(), deuxieme.id());
    onglet.actions().verrouiller(true);
    onglet.actions().verrouiller(true); // already locked: still journaled
    EXPECT_TRUE(deuxieme.verrouille());
    // One -63 for the choice, then a -62 for each of the two lock requests, the second of which
    // changed nothing.
    EXPECT_EQ(codesDepuis(env.collector, debut), (std::vector<int>{-63, -62, -62}));
    const QStringList entrees = entreesChoixPlanning(*env.annee);
    ASSERT_EQ(entrees.size(), 3);
    // The suffix belongs to the list entry only: it is added after intitule(), which stays bare.
    EXPECT_EQ(entrees[1], deuxieme.intitule() + QStringLiteral(" (verrouillé)"));
    EXPECT_FALSE(entrees[0].endsWith(QStringLiteral(" (verrouillé)")));
    // A locked planning refuses its rename and its deletion.
    int dialogues = 0;
    // The comma operator counts the call, then returns true. If the lock did not stop the rename,
    // the dialog would thus be accepted and dialogues would show it.
    onglet.actions().saisitInformations = [&](const QStringList &, QString &, QString &) { return ++dialogues, true; };
    QString message;
    // Set up before the call: a modal message holds its caller until it is closed, so nothing
    // after modifierInformations could close it.
    testsupport::fermeProchainMessage(message);
    onglet.actions().modifierInformations();
    EXPECT_EQ(dialogues, 0);
    // Unlocking goes through the same method as locking, and a locked planning must accept it.
    onglet.actions().verrouiller(false);
    EXPECT_FALSE(deuxieme.verrouille());
}

TEST_F(GestionPlannings, RectangleExport)
{
    // A margin of 50 on each of the four sides: 595 - 100 = 495 wide and 842 - 100 = 742 high. The
    // second case swaps the two sides and gets the swapped result.
    EXPECT_EQ(rectangleExportPlanning(595, 842), (TRectangleExport{50, 50, 495, 742}));
    EXPECT_EQ(rectangleExportPlanning(842, 595), (TRectangleExport{50, 50, 742, 495}));
}

TEST_F(GestionPlannings, IntitulesAcceptes)
{
    const QStringList interdits{QStringLiteral("A"), QStringLiteral("B")};
    // Surrounding spaces and case are ignored when comparing: "  A " is refused as A, while " c "
    // passes because no C is forbidden. A title of spaces alone counts as empty and is refused.
    const std::vector<std::pair<QString, bool>> cas{{"a", false},   {"  A ", false}, {"b", false}, {"C", true},
                                                    {"   ", false}, {"", false},     {" c ", true}};
    for (const auto &[titre, attendu] : cas)
        EXPECT_EQ(intitulePlanningAcceptable(titre, interdits), attendu) << titre.toStdString();
}

TEST_F(GestionPlannings, DialoguesAjoutEtModification)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 2, .avecSemainier = false});
    TPlanningHebdomadaire &a = *env.annee->renvoiePlanningHebdomadaire(0);
    TPlanningHebdomadaire &b = *env.annee->renvoiePlanningHebdomadaire(1);
    // Known short titles, so that the cases below can aim at a clash or avoid one.
    a.setIntitule(QStringLiteral("A"));
    b.setIntitule(QStringLiteral("B"));
    // Screen 19: every title forbidden.
    TFormAjouterPlanningHebdomadaire ajout(nullptr, *env.annee, env.theme,
                                           env.annee->renvoieIntitulesPlanningsHebdomadaires(QString()));
    QToolButton *valider = ajout.helper()->boutonValider();
    // A greyed « Valider » always comes with its reason under the title.
    const QString vide = QStringLiteral("Le nom du planning ne peut pas être vide.");
    const QString pris = QStringLiteral("Un planning hebdomadaire porte déjà ce nom.");
    // isHidden() and not isVisible(): the form is not shown in this test, so isVisible() would be
    // false for each of its labels, while isHidden() tells whether the label itself was hidden.
    const auto raison = [](const QLabel *aLigne) { return aLigne->isHidden() ? QString() : aLigne->text(); };
    EXPECT_EQ(raison(ajout.lblRaisonNom), QString()); // not on the untouched new form
    EXPECT_FALSE(valider->isEnabled());
    // The button and the reason are checked together: it must be enabled exactly when no reason is
    // given. The valid title comes last, which also checks that an earlier reason goes away.
    for (const auto &[titre, attendu] :
         std::vector<std::pair<QString, QString>>{{"a", pris}, {"   ", vide}, {"C", QString()}}) {
        ajout.edtNom->setText(titre);
        EXPECT_EQ(valider->isEnabled(), attendu.isEmpty()) << titre.toStdString();
        EXPECT_EQ(raison(ajout.lblRaisonNom), attendu) << titre.toStdString();
    }
    ajout.edtNom->setText(QStringLiteral("  Examens  "));
    // saisie() gives the title without its outer spaces, so the name kept is the one that was
    // compared with the forbidden ones.
    EXPECT_EQ(ajout.saisie().intitule, QStringLiteral("Examens"));
    // The title is valid by now, so only the missing days can grey the button. One ticked day is
    // enough to enable it again.
    ajout.rbBarrettesPlanning->setChecked(true);
    for (QCheckBox *c : ajout.cbJours)
        c->setChecked(false);
    EXPECT_FALSE(valider->isEnabled());
    EXPECT_EQ(raison(ajout.lblRaisonJours), QStringLiteral("Cochez au moins un jour à recopier."));
    ajout.cbJours[0]->setChecked(true);
    EXPECT_TRUE(valider->isEnabled());
    EXPECT_EQ(raison(ajout.lblRaisonJours), QString());
    EXPECT_FALSE(ajout.rbBarrettesSemainier->isEnabled()); // no board
    // Screen 20 on A: A's own title in any case is accepted, B's refused.
    TFormModifierPlanningHebdomadaire modif(nullptr, env.theme, env.annee->renvoieIntitulesPlanningsHebdomadaires("A"));
    // This dialog's list was asked for with A, which leaves A out of the forbidden titles. Typing
    // "a" is therefore accepted, "b" still meets B, and a single space counts as empty.
    for (const auto &[titre, attendu] :
         std::vector<std::pair<QString, QString>>{{"a", QString()}, {"b", pris}, {" ", vide}}) {
        modif.edtNom->setText(titre);
        EXPECT_EQ(modif.helper()->boutonValider()->isEnabled(), attendu.isEmpty()) << titre.toStdString();
        EXPECT_EQ(raison(modif.lblRaisonNom), attendu) << titre.toStdString();
    }
}

TEST_F(GestionPlannings, CaptionsEtJournalDesDialogues)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    QString caption19, caption20;
    // Registered before the call that opens the dialog: the function does not return until its
    // modal dialog is closed, so the closing has to come from inside.
    testsupport::surProchainDialogue([&](QWidget *w) {
        caption19 = w->windowTitle();
        qobject_cast<QDialog *>(w)->reject();
    });
    TSaisieNouveauPlanning s;
    // The journal's size is taken once, so the last check covers both dialogs.
    const int debut = env.collector.effectif();
    EXPECT_FALSE(
        afficheEcran19AjouterPlanningHebdomadaire(nullptr, env.collector, *env.annee, env.theme, {}, nullptr, s));
    // A new handler for the second dialog, as each one serves the next dialog only. This one types
    // a title and accepts.
    testsupport::surProchainDialogue([&](QWidget *w) {
        caption20 = w->windowTitle();
        auto *d = qobject_cast<TFormModifierPlanningHebdomadaire *>(w);
        d->edtNom->setText(QStringLiteral("  Nouveau  "));
        d->accept();
    });
    // Passed by reference and written back on acceptance: "Ancien" goes in and the trimmed
    // "Nouveau" comes out.
    QString intitule = QStringLiteral("Ancien"), commentaire = QStringLiteral("c");
    EXPECT_TRUE(afficheEcran20ModifierPlanningHebdomadaire(nullptr, env.theme, env.collector, {}, nullptr, intitule,
                                                           commentaire));
    EXPECT_EQ(caption19, QStringLiteral("Ajouter un nouveau planning hebdomadaire"));
    EXPECT_EQ(caption20, QStringLiteral("Modifier les informations du planning hebdomadaire"));
    EXPECT_EQ(intitule, QStringLiteral("Nouveau"));
    // -92 comes from the first dialog, although it was cancelled, and -93 from the second.
    EXPECT_EQ(codesDepuis(env.collector, debut), (std::vector<int>{-92, -93}));
}

TEST_F(GestionPlannings, RenommageSansChangementNeJournaliseRien)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 2, .avecSemainier = false});
    TOnglet onglet(env);
    const int debut = env.collector.effectif();
    // Accepts without touching the texts, as a user who opens the dialog and validates at once.
    onglet.actions().saisitInformations = [](const QStringList &, QString &, QString &) { return true; };
    onglet.actions().modifierInformations();
    EXPECT_TRUE(codesDepuis(env.collector, debut).empty());
    // Writes the new title through the reference, the way the real dialog hands back what was
    // typed.
    onglet.actions().saisitInformations = [](const QStringList &, QString &aIntitule, QString &) {
        aIntitule = QStringLiteral("Rentrée bis");
        return true;
    };
    onglet.actions().modifierInformations();
    EXPECT_EQ(env.annee->renvoiePlanningHebdomadaireActif()->intitule(), QStringLiteral("Rentrée bis"));
    // debut still dates from before the first call, so a single -60 also confirms that the
    // unchanged one added nothing.
    EXPECT_EQ(codesDepuis(env.collector, debut), std::vector<int>{-60});
}

TEST_F(GestionPlannings, MessagesDeLAmplitude)
{
    // Times are minutes since midnight: the day runs from 480 to 1080.
    const int h8 = 8 * 60, h18 = 18 * 60;
    struct TCas
    {
        // jour and aed tell whether a day and an AED are chosen, debut and fin bound the span,
        // with -1 for no choice, and libre tells whether the planning has room for it.
        bool jour, aed;
        int debut, fin;
        bool libre;
        QString attendu;
    };
    const QString mal = QStringLiteral("Amplitude mal renseignée");
    const QString horsPlage = QStringLiteral("L'amplitude n'est pas dans la plage horaire du jour 8h - 18h");
    const QString prise = QStringLiteral("Cette amplitude n'est pas disponible dans le planning");
    // 600-600 is empty and 700-600 is reversed, so both are badly filled in. 420 is 7h, before
    // 480, and 1140 is 19h, after 1080, so each leaves the day by one end. Without a day, 420-600
    // gets no message, as there is no range to compare it with.
    const std::vector<TCas> cas{{true, true, -1, -1, true, mal},          {true, true, 600, 600, true, mal},
                                {true, true, 700, 600, true, mal},        {true, true, 420, 600, true, horsPlage},
                                {true, true, 600, 1140, true, horsPlage}, {false, true, 420, 600, true, ""},
                                {true, true, 600, 660, false, prise},     {true, true, 600, 660, true, ""}};
    for (const TCas &c : cas)
        EXPECT_EQ(erreurAmplitudeBarrette(c.jour, c.aed, c.debut, c.fin, h8, h18, c.libre), c.attendu)
            << c.debut << "-" << c.fin;
}

TEST_F(GestionPlannings, FicheDePosteDUnAEDDepuisLaVue)
{
    TEnvironnementPlanner env({.nombreAED = 3, .nombrePlannings = 1, .avecSemainier = false});
    TOnglet onglet(env);
    std::vector<std::pair<bool, QString>> ouverts;
    // Takes the place of the real opening and notes the requests, so the test can read which AED
    // was asked for.
    onglet.actions().ouvreFichesPostes = [&ouverts](bool aPdf, const QString &aAED) { ouverts.emplace_back(aPdf, aAED); };
    const TSurveillant &aed = *env.annee->equipe().renvoieObjet(1);
    onglet.vue().ouvrirFichePosteAED(aed.id());
    onglet.vue().ouvrirFichePosteAED(-1); // an AED deleted meanwhile: nothing
    // The second call adds nothing, so one entry remains. The size is asserted because front()
    // needs an entry.
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_TRUE(ouverts.front().first);
    EXPECT_EQ(ouverts.front().second, aed.nomPrenom());
}

TEST_F(GestionPlannings, DialogueAjoutBarrettes)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TPlanningHebdomadaire &planning = env.planning();
    // Starting from an empty planning, the only bar that can take up a span is the one this test
    // adds.
    planning.listeDesBarrettes().vider();
    // Counts the calls of the function handed to the form, which runs it when a bar is added.
    int rafraichissements = 0;
    TFormAjouterBarrettePlanningHebdomadaire form(
        nullptr, *env.annee, env.theme, planning, &env.dispatcher, false, [&] { ++rafraichissements; }, false);
    // The message is already worked out when the form opens, but the label stays hidden. The
    // button is greyed from the start all the same.
    EXPECT_EQ(form.lblErreurAmplitude->text(), QStringLiteral("Amplitude mal renseignée"));
    EXPECT_TRUE(form.lblErreurAmplitude->isHidden()); // kept for after the user's first choice
    EXPECT_FALSE(form.btnAjouter->isEnabled());
    form.cbbJours->setCurrentIndex(0);
    form.cbbSurveillants->setCurrentIndex(0);
    // The arguments are positions in the four lists, not times. They are set one after another, so
    // going from 10-12 to 11-13 passes through 11-12; the checks come after the last one.
    const auto amplitude = [&](int hd, int md, int hf, int mf) {
        form.cbbHeuresDebut->setCurrentIndex(hd);
        form.cbbMinutesDebut->setCurrentIndex(md);
        form.cbbHeuresFin->setCurrentIndex(hf);
        form.cbbMinutesFin->setCurrentIndex(mf);
    };
    amplitude(10, 0, 12, 0);
    EXPECT_TRUE(form.lblErreurAmplitude->text().isEmpty());
    EXPECT_FALSE(form.btnAjouter->isEnabled()); // no post yet
    form.cbbPostes->setCurrentIndex(0);         // "<Aucun poste>"
    // An ASSERT, because the click below is called directly as a method and so would not be
    // stopped by a greyed button.
    ASSERT_TRUE(form.btnAjouter->isEnabled());
    const int debut = env.collector.effectif();
    form.btnAjouterClick();
    EXPECT_EQ(planning.listeDesBarrettes().effectif(), 1);
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_TRUE(form.barretteCreee());
    // Adding a bar records 101, which is under the limit of 200 of codesDepuis.
    EXPECT_EQ(codesDepuis(env.collector, debut), std::vector<int>{101});
    // The same span is taken now; one that only touches it is free.
    amplitude(11, 0, 13, 0);
    // 11h-13h shares the hour from 11h to 12h with the bar just added at 10h-12h.
    EXPECT_EQ(form.lblErreurAmplitude->text(), QStringLiteral("Cette amplitude n'est pas disponible dans le planning"));
    EXPECT_FALSE(form.lblErreurAmplitude->isHidden());
    // Starting at 12h, when the other bar ends, is accepted: bounds may touch. Only the times
    // change here, so the day, the AED and the post chosen earlier still hold.
    amplitude(12, 0, 13, 0);
    EXPECT_TRUE(form.lblErreurAmplitude->text().isEmpty());
    EXPECT_TRUE(form.btnAjouter->isEnabled());
    // Closing asks; "no" keeps the dialog open, by "Fermer" as by the close box.
    QStringList questions;
    bool reponse = false;
    // Notes the question, then gives the current value of reponse. It is captured by reference, so
    // the test can change the answer without setting the function again.
    form.fixeDemandeConfirmation([&](const QString &t) { return questions << t, reponse; });
    // The form must be shown first, or the visibility checks below would say nothing about the
    // refusal to close.
    form.show();
    form.helper()->valider();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    reponse = true;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // Three attempts, three questions: the button and the close box refused, then the close box
    // accepted. The space before the question mark is a non-breaking one, so an ordinary space
    // would not compare equal.
    EXPECT_EQ(questions, QStringList(3, QStringLiteral("Fermer la boîte de dialogue\u00A0?")));
}

TEST_F(GestionPlannings, CaptionFenetreDetachee)
{
    // The suffix is put after whatever title it receives: first the real one of window 34, then a
    // bare T. The two calls cover both values of each choice, AED or Postes and horizontal or
    // vertical, with 30 and 15 minutes.
    EXPECT_EQ(captionPlanningDetache(titreFenetre(34, nullptr, QStringLiteral("X")), true, 30, true),
              QStringLiteral("Planning hebdomadaire \"X\" - Vue \"AED\" (30 mn - affichage horizontal)"));
    EXPECT_EQ(captionPlanningDetache(QStringLiteral("T"), false, 15, false),
              QStringLiteral("T - Vue \"Postes\" (15 mn - affichage vertical)"));
}

TEST_F(GestionPlannings, FenetreDetacheeSuitLOngletEtSeFermeALaSuppression)
{
    TEnvironnementPlanner env({.nombreAED = 6, .nombrePlannings = 2, .avecSemainier = false});
    TOnglet onglet(env);
    // Kept in a variable because the tab moves to another planning after the deletion, while the
    // window must still be looked up under the old id.
    const qint64 id = onglet.vue().idPlanningActif();
    const int debut = env.collector.effectif();
    onglet.actions().detacherPlanning();
    EXPECT_TRUE(onglet.vue().estPlanningSource());
    // Windows are found by the id of the planning they show. The cast gives null for a missing
    // window as for one of another class, hence the ASSERT.
    auto *fenetre = dynamic_cast<TFormPlanningHebdomadaireDetache *>(onglet.vue().fenetreDetachee(id));
    ASSERT_NE(fenetre, nullptr);
    // Becomes null by itself when the window is destroyed. The plain pointer fenetre would not, so
    // it must not be used after the deletion below.
    QPointer<QWidget> garde(fenetre);
    traiteEvenements();
    EXPECT_TRUE(fenetre->windowTitle().startsWith(
        QStringLiteral("Planning hebdomadaire \"%1\" - Vue ").arg(env.planning().intitule())));
    // Detaching leaves two entries, in this order: -95, then -64.
    EXPECT_EQ(codesDepuis(env.collector, debut), (std::vector<int>{-95, -64}));

    // A bar added in the window: the tab's view follows.
    TPlannerPlanningHebdomadaire &detachee = *fenetre->vue();
    TPlanningHebdomadaire &planning = env.planning();
    const TSurveillant &aed = *env.annee->equipe().renvoieObjet(0);
    // The list is emptied directly, without going through a view, so the tab's view is then told
    // to reload. Both views must start again from nothing for the counts of 1 and 2 to be right.
    planning.listeDesBarrettes().vider();
    onglet.vue().virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningRecharge());
    // Counts the items of a view, leaving out those with a negative tag.
    const auto items = [](TPlannerPlanningHebdomadaire &v) {
        int n = 0;
        for (int i = 0; i < v.itemCount(); ++i)
            n += v.item(i)->tag() >= 0;
        return n;
    };
    // The bar goes from 600 to 660 minutes on a Monday, with the id that stands for no post.
    ASSERT_TRUE(detachee.ajouterBarrette(zk::TJours::tjourLundi, aed.id(), aed.contratActuel()->id(),
                                         env.annee->listeDesPostes().renvoieIDAucunPoste(), 10 * 60, 11 * 60, 1.0f));
    EXPECT_EQ(items(detachee), 1);
    EXPECT_EQ(items(onglet.vue()), 1);
    // And the other way.
    ASSERT_TRUE(onglet.vue().ajouterBarrette(zk::TJours::tjourMardi, aed.id(), aed.contratActuel()->id(),
                                             env.annee->listeDesPostes().renvoieIDAucunPoste(), 10 * 60, 11 * 60, 1.0f));
    EXPECT_EQ(items(detachee), 2);

    // The planning deleted from the tab: the window closes first, nothing dangles.
    const int avant = env.collector.effectif();
    onglet.actions().supprimerPlanning();
    traiteEvenements();
    EXPECT_TRUE(garde.isNull());
    EXPECT_FALSE(onglet.vue().estPlanningSource());
    EXPECT_EQ(onglet.vue().fenetreDetachee(id), nullptr);
    // The order matters: -65 for the window's closing comes before -59 for the deletion, so the
    // window is gone while its planning still exists.
    EXPECT_EQ(codesDepuis(env.collector, avant), (std::vector<int>{-65, -59}));
    // One more update once the window is gone: the tab's view must get through it with no detached
    // window left to follow.
    onglet.vue().virtual_miseAJourTMSPlanner(TMiseAJourPlanner::listePlannings());
}

TEST_F(GestionPlannings, FermetureDesFenetresParLOnglet)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 2, .avecSemainier = false});
    TOnglet onglet(env);
    // Two windows, one per planning: the tab moves to the second planning between the two calls,
    // and each call detaches the one it shows.
    onglet.actions().detacherPlanning();
    onglet.actions().planningChoisi(1);
    onglet.actions().detacherPlanning();
    EXPECT_TRUE(onglet.vue().estPlanningSource());
    // Closes all the windows in one call, including the one whose planning the tab no longer
    // shows. Their deletion may wait for the event loop, hence the pass that follows.
    onglet.vue().fermerFenetresDetachees();
    traiteEvenements();
    EXPECT_FALSE(onglet.vue().estPlanningSource());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(onglet.vue().fenetreDetachee(env.annee->renvoiePlanningHebdomadaire(i)->id()), nullptr);
}

TEST_F(GestionPlannings, RepartitionPlaceLaFenetreDansLaBonneMoitie)
{
    TEnvironnementPlanner env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    // Set before the tab and its window are built. The two directions get opposite values, so that
    // mixing them up would show in the places noted below.
    env.parametres.planningHebdomadaire()->setRepartitionHorizontaleFenetrePrincipaleEnHaut(true);
    env.parametres.planningHebdomadaire()->setRepartitionVerticaleFenetrePrincipaleAGauche(false);
    env.parametres.planningHebdomadaire()->setStayOnTopPlanningDetache(true);
    TOnglet onglet(env);
    std::vector<bool> principale;
    // Receives the direction of each split on the main window's side, which the test only notes.
    onglet.actions().fixeCallbackRepartition([&](bool h) { principale.push_back(h); });
    onglet.actions().detacherPlanning();
    auto *fenetre =
        dynamic_cast<TFormPlanningHebdomadaireDetache *>(onglet.vue().fenetreDetachee(onglet.vue().idPlanningActif()));
    ASSERT_NE(fenetre, nullptr);
    // Asked of the desktop, which may ignore it.
    EXPECT_TRUE(fenetre->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    std::vector<std::tuple<QWidget *, bool, bool>> places;
    // Replaces the real placing, so no window moves; the test keeps the window, the direction and
    // the chosen half.
    fenetre->panneau()->actionsGestion()->placeFenetre = [&](QWidget *w, bool h, bool s) {
        places.emplace_back(w, h, s);
    };
    onglet.actions().repartir(true);
    onglet.actions().repartir(false);
    ASSERT_EQ(places.size(), 2u);
    // The last value follows the setting of the direction asked for: true for the horizontal
    // split, whose setting is true, and false for the vertical one, whose setting is false.
    EXPECT_EQ(places[0], std::make_tuple(static_cast<QWidget *>(fenetre), true, true));
    EXPECT_EQ(places[1], std::make_tuple(static_cast<QWidget *>(fenetre), false, false));
    EXPECT_EQ(principale, (std::vector<bool>{true, false}));
    // Closed before the test ends, because the two functions above refer to places and principale,
    // which are destroyed before onglet.
    fenetre->close();
    traiteEvenements();
}

TEST_F(GestionPlannings, BarrettesAleatoiresBornees)
{
    TEnvironnementPlanner env({.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = false});
    TOnglet onglet(env);
    TListeBarrettesPlanningHebdomadaire &liste = env.planning().listeDesBarrettes();
    const int avant = liste.effectif();
    // One run must add at least one bar and at most 100.
    onglet.actions().creerBarrettesEssai();
    EXPECT_GT(liste.effectif(), avant);
    EXPECT_LE(liste.effectif(), avant + 100);
    // No overlap for an AED on a weekday.
    for (const TBarrette *a : liste.elements())
        for (const TBarrette *b : liste.elements())
            if (a != b && a->barretteJour() && b->barretteJour() && a->AEDid() == b->AEDid() &&
                a->jour() == b->jour()) {
                // Two bars are apart when one ends no later than the other starts, so 480-600 and
                // 600-660 are fine while 480-600 and 590-660 are not. Both orders are tried, since
                // the list need not be sorted by time.
                EXPECT_TRUE(a->heureFinEnMinutes() <= b->heureDebutEnMinutes() ||
                            b->heureFinEnMinutes() <= a->heureDebutEnMinutes());
            }
    // A full planning still ends.
    for (int i = 0; i < 30; ++i)
        onglet.actions().creerBarrettesEssai();
    // Undo is tried last, after all those runs, when the planning holds the most bars.
    onglet.vue().virtual_undo();
}

namespace {

// The first wholly visible day bar of at least an hour in the view; nullptr when none.
widgets::PlannerItem *barreVisible(TPlannerPlanningHebdomadaire &aVue)
{
    for (int i = 0; i < aVue.itemCount(); ++i) {
        widgets::PlannerItem *it = aVue.item(i);
        // Only a positive tag is looked up as a bar's id; other items give null and are passed
        // over.
        const TBarrette *b = it->tag() > 0 ? aVue.virtual_renvoieBarrette(it->tag()) : nullptr;
        // An hour leaves 30 minutes after the drag takes off 30. The width over 40 pixels leaves
        // an edge to grab, and the item must lie wholly inside the viewport, or the mouse would
        // press outside it.
        if (b && b->barretteJour() && b->amplitudeEnMinutes() >= 60 && aVue.itemDrawnRect(*it).width() > 40 &&
            aVue.viewport()->rect().contains(aVue.itemDrawnRect(*it).toRect()))
            return it;
    }
    return nullptr;
}

// Finds a bar's item by its id, because each view has items of its own and a pointer from one
// means nothing in the other. Gives nullptr when the view does not show the bar.
widgets::PlannerItem *itemDe(TPlannerPlanningHebdomadaire &aVue, qint64 aIdBarrette)
{
    for (int i = 0; i < aVue.itemCount(); ++i)
        if (aVue.item(i)->tag() == aIdBarrette)
            return aVue.item(i);
    return nullptr;
}

// Drags the end of the item two steps earlier with the mouse.
void raccourcitALaSouris(TPlannerPlanningHebdomadaire &aVue, const widgets::PlannerItem &aItem)
{
    const QRectF r = aVue.itemDrawnRect(aItem);
    // One pixel inside the right edge, halfway up. The right edge is the bar's end only in a
    // horizontal view, so the caller must have set that display.
    const QPointF depart(r.right() - 1, r.center().y());
    // unitSize() is the width of one time step, so the move depends on the granularity and not on
    // the zoom. The minus sign goes left, towards an earlier end.
    const QPointF pas(-aVue.plannerGeometry().unitSize(), 0);
    const auto souris = [&aVue](QEvent::Type aType, QPointF aPoint, Qt::MouseButton aBouton,
                                Qt::MouseButtons aBoutons) {
        // Sent to the viewport, which receives the mouse in a scrolling view, in its coordinates
        // and with the matching global position.
        QMouseEvent e(aType, aPoint, aVue.viewport()->mapToGlobal(aPoint), aBouton, aBoutons, Qt::NoModifier);
        QCoreApplication::sendEvent(aVue.viewport(), &e);
    };
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own but reports the left one as held; without that it would be a
    // simple hover. The drag goes in two moves, like a real gesture, instead of one jump.
    souris(QEvent::MouseMove, depart + pas, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + pas * 2, Qt::NoButton, Qt::LeftButton);
    // The release names the left button but no longer lists it among those held.
    souris(QEvent::MouseButtonRelease, depart + pas * 2, Qt::LeftButton, Qt::NoButton);
}

} // namespace

TEST_F(GestionPlannings, UneBarretteRetailleeALaSourisSuitDansLAutreVueEtLeResume)
{
    TEnvironnementPlanner env({.nombreAED = 8, .nombrePlannings = 2, .avecSemainier = false});
    // The tab and the window each have their own configuration, so both are set, before the views
    // are built. Horizontal puts the end on the right edge, and with 15 minutes a step, two steps
    // make 30 minutes.
    for (auto *c : {&env.planning().configuration(), &env.planning().configurationDetachee()}) {
        c->setAffichageHorizontal(true);
        c->setGranularite(TGranularites::ttg15Minutes);
    }
    TOnglet onglet(env);
    // Large enough for at least one bar to be wholly visible, as barreVisible requires.
    onglet.panneau->resize(1600, 900);
    onglet.actions().detacherPlanning();
    auto *fenetre =
        dynamic_cast<TFormPlanningHebdomadaireDetache *>(onglet.vue().fenetreDetachee(onglet.vue().idPlanningActif()));
    ASSERT_NE(fenetre, nullptr);
    // At its size on a large screen (the test screen is smaller: it opens fitted to it).
    fenetre->resize(1644, 814);
    traiteEvenements();
    TPlannerPlanningHebdomadaire &detachee = *fenetre->vue();
    const TModeleResumeServicesAED &resume = onglet.panneau->resumeServices()->modele();

    // In the window: the tab's item and summary row follow.
    widgets::PlannerItem *item = barreVisible(detachee);
    ASSERT_NE(item, nullptr);
    const qint64 id = item->tag();
    const TBarrette &barre = *detachee.virtual_renvoieBarrette(id);
    // Copied before the drag: barre refers to the bar itself, so its end changes with the mouse.
    const int fin = barre.heureFinEnMinutes();
    // The summary has one row per AED; the row is checked before its figures are read.
    const int ligne = resume.ligneAED(barre.AEDid());
    ASSERT_GE(ligne, 0);
    const int attribue = resume.chiffres(ligne)->attribue;
    // The width is noted in the view that is not touched, since that is the one that has to
    // follow.
    const double largeurOnglet = onglet.vue().itemDrawnRect(*itemDe(onglet.vue(), id)).width();
    raccourcitALaSouris(detachee, *item);
    // Two steps of 15 minutes. An ASSERT, because if the drag itself failed, the comparisons after
    // it would mean nothing.
    ASSERT_EQ(barre.heureFinEnMinutes(), fin - 30);
    // The item is looked up again after the drag, in case the update has replaced it.
    EXPECT_LT(onglet.vue().itemDrawnRect(*itemDe(onglet.vue(), id)).width(), largeurOnglet);
    // The summary counts in minutes, so the AED's total loses the same 30 as the bar.
    EXPECT_EQ(resume.chiffres(ligne)->attribue, attribue - 30);

    // In the tab: the window's item follows.
    widgets::PlannerItem *autre = barreVisible(onglet.vue());
    ASSERT_NE(autre, nullptr);
    const qint64 idAutre = autre->tag();
    const int finAutre = onglet.vue().virtual_renvoieBarrette(idAutre)->heureFinEnMinutes();
    const double largeurFenetre = detachee.itemDrawnRect(*itemDe(detachee, idAutre)).width();
    raccourcitALaSouris(onglet.vue(), *autre);
    ASSERT_EQ(onglet.vue().virtual_renvoieBarrette(idAutre)->heureFinEnMinutes(), finAutre - 30);
    EXPECT_LT(detachee.itemDrawnRect(*itemDe(detachee, idAutre)).width(), largeurFenetre);

    // The tab's planning deleted: the window goes and nothing reaches the freed planning.
    onglet.actions().supprimerPlanning();
    traiteEvenements();
    EXPECT_EQ(onglet.vue().fenetreDetachee(id), nullptr);
    EXPECT_EQ(env.annee->renvoieNombrePlanningsHebdomadaires(), 1);
}
