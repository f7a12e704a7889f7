// The AED service summary: its columns in both modes (count, positions, widths), the width
// it opens at, its context menu's rules and journal, the texts of its cells, and its figures
// against the model's own calculations on the large fixture year, to the minute; in board
// mode a bar event computes only the AED it touched, and gives what a full recomputation
// gives.
#include "src/planner/base/FrameResumeServicesAED.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/exports/DialogueRapport.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ResumeServicesFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/PeintreEnregistreur.h"

#include "zk/src/Routines.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using TResume = testsupport::TResumeFactice;
using TP = TTypeColonneResumeServicesPlanning;
using TS = TTypeColonneResumeServicesSemainier;

namespace {

// Titles in the model's column order, with "AED" first, so a test can compare the whole order or a
// part of it with mid().
QStringList titres(const TModeleResumeServicesAED &aModele)
{
    QStringList t;
    for (const TColonneResume &c : aModele.colonnes())
        t << c.titre;
    return t;
}

// Depth-first search for an exact caption. An item is compared before its submenu is entered, and
// nullptr means that no item at any level has that text.
QAction *action(QMenu &aMenu, const QString &aTexte)
{
    for (QAction *a : aMenu.actions()) {
        if (a->text() == aTexte)
            return a;
        if (a->menu())
            if (QAction *b = action(*a->menu(), aTexte))
                return b;
    }
    return nullptr;
}

// The item of the submenu of the computed columns' visibility.
QAction *visibilite(QMenu &aMenu, const QString &aTexte)
{
    // Starting from this one submenu keeps an equal caption elsewhere in the menu from being
    // returned instead.
    for (QAction *a : aMenu.actions())
        if (a->menu() && a->text() == "Affichage des colonnes calculées")
            return action(*a->menu(), aTexte);
    return nullptr;
}

} // namespace

// Googletest builds a new fixture for each test, so a test may change settings, names, bars or the
// boarding school in env without putting them back.
class ResumeServices : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }
    // Both a planning and a board are needed, because TResume is opened on either: true as its
    // second argument gives the planning mode, false the board mode.
    TEnvironnementPlanner env{{.nombreAED = 12, .nombrePlannings = 2, .avecSemainier = true}};
};

TEST_F(ResumeServices, ColonnesLargeursEtPositions)
{
    {
        TResume r(env, true);
        const TModeleResumeServicesAED &m = r.frame->modele();
        EXPECT_EQ(m.nombreColonnes(), 7);
        EXPECT_EQ(r.frame->table()->model()->columnCount(), 7);
        // Defaults: "Encore à attribuer" first, then attributed, then occupation.
        EXPECT_EQ(titres(m), QStringList({"AED", "Encore à attribuer", "Horaire attribué", "% d'occupation", "Nuits",
                                          "Quotité", "Détail"}));
        // The minimum is a fixed 150 plus a share set by the kind of the first computed column:
        // 170 here, 190 then 200 on the board below.
        EXPECT_EQ(r.frame->largeurMinimale(), 150 + 170);
        EXPECT_EQ(r.frame->largeurMaximale(), 815);
    }
    {
        TResume r(env, false);
        EXPECT_EQ(r.frame->modele().nombreColonnes(), 8);
        EXPECT_EQ(r.frame->largeurMinimale(), 150 + 190);
        EXPECT_EQ(r.frame->largeurMaximale(), 1325);
        // The first kind decides the minimum.
        env.parametres.semainier()->permuteIndices(TS::tcrssCagnotteHoraireDisponible,
                                                   TS::tcrssPourcentageOccupationAnnuellePrevue);
        // The setting is changed first and then broadcast, so that the open frame takes it up. The
        // dispatcher's flag runs opposite to TResume's: true means the board here, and false the
        // planning further down.
        env.dispatcher.ordreAffichageColonnesModifie(true);
        EXPECT_EQ(r.frame->largeurMinimale(), 150 + 200);
        EXPECT_EQ(r.frame->modele().colonnes()[1].titre, "% d'occupation annuelle prévue");
    }
    // Without a boarding school: no nights column, in the count or in the maximum.
    env.annee->organisationHebdomadaire().setInternat(false);
    // A new frame is built after the boarding school is removed; "Nuits" and its 45 pixels must
    // then be missing, which gives 6 columns and 815 - 45 = 770.
    TResume r(env, true);
    EXPECT_EQ(r.frame->modele().nombreColonnes(), 6);
    EXPECT_EQ(titres(r.frame->modele()).mid(4), QStringList({"Quotité", "Détail"}));
    EXPECT_EQ(r.frame->largeurMaximale(), 815 - 45);
    // A hidden column leaves the grid's count alone and the maximum without it.
    env.parametres.planningHebdomadaire()->fixeAfficherColonne(TP::tcrspQuotite, false);
    env.dispatcher.visibiliteColonneModifiee(false);
    EXPECT_EQ(r.frame->modele().nombreColonnes(), 6);
    // Without the nights, "Quotité" is at index 4, after the name and the three computed columns.
    // Hiding it takes its 65 pixels off the maximum, down to 705.
    EXPECT_TRUE(r.frame->table()->isColumnHidden(4));
    EXPECT_EQ(r.frame->largeurMaximale(), 815 - 45 - 65);
}

// A name longer than its column is drawn on one line ending in « … », never cut or wrapped
// out of sight; the hint gives it whole.
TEST_F(ResumeServices, NomLongEllipseEtEntierDansLaBulle)
{
    // The name is changed before the frame is built, so the summary starts out with the long one.
    TSurveillant &aed = *env.annee->equipe().renvoieObjet(0);
    aed.setNom(QStringLiteral("DE LA TOUR D'AUVERGNE-MONTPENSIER"));
    aed.setPrenom(QStringLiteral("Marie-Bérénice Alexandrine"));
    aed.setDiminutif(QStringLiteral("Marie-Bérénice de la Tour d'Auvergne"));
    TResume r(env, true);
    r.frame->reconstruit(false);
    // At the minimum width the name column is at its tightest, which is what forces the ellipsis.
    r.hote.resize(r.frame->largeurMinimale(), 300);
    r.frame->resize(r.hote.size());
    r.hote.show();
    QApplication::processEvents();
    const TModeleResumeServicesAED &m = r.frame->modele();
    const int ligne = m.ligneAED(aed.id());
    // A negative row would mean that this AED is not shown, and the index built from it would be
    // invalid.
    ASSERT_GE(ligne, 0);
    const QModelIndex cellule = m.index(ligne, m.colonneDeType(0));
    const QString nom = cellule.data(Qt::DisplayRole).toString();
    ASSERT_GT(nom.size(), 30) << nom.toStdString();
    EXPECT_EQ(cellule.data(Qt::ToolTipRole).toString(), nom);
    const QRect rect = r.frame->table()->visualRect(cellule);
    // Without this the test could pass on nothing: the name must really be wider than its cell for
    // a shortening to be due.
    ASSERT_LT(rect.width(), r.frame->table()->fontMetrics().horizontalAdvance(nom));

    // The device has the size of the viewport, so the points it records are in the same
    // coordinates as visualRect.
    testsupport::TPeintreEnregistreur device(r.frame->table()->viewport()->size());
    r.frame->table()->viewport()->render(&device);
    QStringList dansLaCellule;
    // Keeps the texts that start inside the cell. One trace means one line: a wrapped name would
    // give more, and a name drawn out of sight none.
    for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte))
        if (rect.contains(t.point.toPoint()))
            dansLaCellule << t.chaine;
    ASSERT_EQ(dansLaCellule.size(), 1) << dansLaCellule.join('|').toStdString();
    EXPECT_TRUE(dansLaCellule.front().endsWith(QChar(0x2026))) << dansLaCellule.front().toStdString();
    // Once the ellipsis is removed, what remains must be the start of the full name, so nothing is
    // dropped from the front or the middle.
    EXPECT_TRUE(nom.startsWith(dansLaCellule.front().chopped(1))) << dansLaCellule.front().toStdString();
}

TEST_F(ResumeServices, PositionsQuiNeSontPasUnePermutationReprennentLesDefauts)
{
    TParametresApplicationPlanningHebdomadaire &page = *env.parametres.planningHebdomadaire();
    // Three columns need the positions 1, 2 and 3. Here 1 is used twice and 7 is beyond the count,
    // so the settings give no usable order. The order expected in return, occupation, attributed,
    // then remaining, is the reverse of the one a fresh environment shows in
    // ColonnesLargeursEtPositions.
    page.fixeIndice(TP::tcrspPourcentageOccupation, 1);
    page.fixeIndice(TP::tcrspHoraireAttribue, 1);
    page.fixeIndice(TP::tcrspHoraireEncoreAAttribuer, 7);
    TResume r(env, true);
    EXPECT_EQ(titres(r.frame->modele()).mid(0, 4),
              QStringList({"AED", "% d'occupation", "Horaire attribué", "Encore à attribuer"}));
}

TEST_F(ResumeServices, LargeurAOuvertureBorneeEtEtats)
{
    const struct
    {
        // Width stored in the configuration and width the panel must open at. It is held between
        // the minimum 320 and the maximum 815, so -500 gives 320, 99999 gives 815, and 400 passes
        // unchanged.
        int stockee, attendue;
    } cas[] = {{-500, 320}, {0, 320}, {10, 320}, {400, 400}, {815, 815}, {99999, 815}};
    for (const auto &c : cas)
        testsupport::essaieLigne(c.stockee, [&] {
            // Stored before the frame exists, because the value is taken into account as the panel
            // opens.
            env.planning().configuration().setLargeurPanneauResumeServices(c.stockee);
            TResume r(env, true);
            ASSERT_FALSE(r.largeurs.empty());
            EXPECT_EQ(r.largeurs.back(), c.attendue) << c.stockee;
            // The state follows from the width reached: either bound has its own state, and
            // anything between them, such as 400, is eprsAutre.
            const TEtatPanneauResumeServices etat = c.attendue == 320   ? TEtatPanneauResumeServices::eprsMinimum
                                                    : c.attendue == 815 ? TEtatPanneauResumeServices::eprsMaximum
                                                                        : TEtatPanneauResumeServices::eprsAutre;
            EXPECT_EQ(r.frame->etatPlanning(), etat) << c.stockee;
        });
    // The last row left 99999 in the configuration, so this frame opens at the maximum before the
    // buttons are tried.
    TResume r(env, true);
    const int avant = env.collector.effectif();
    r.frame->boutonLargeurMax()->click();
    // The width asked for shows up as the minimum width of the host widget, and the configuration
    // must follow it.
    EXPECT_EQ(r.hote.minimumWidth(), 815);
    EXPECT_EQ(env.planning().configuration().largeurPanneauResumeServices(), 815);
    r.frame->boutonLargeurMin()->click();
    EXPECT_EQ(r.hote.minimumWidth(), 320);
    // One journal entry for each of the two clicks. The count is read before the hide button is
    // used, so that button's own effect on the journal is not covered.
    EXPECT_EQ(env.collector.effectif(), avant + 2);
    r.frame->boutonMasquer()->click();
    EXPECT_EQ(r.masquages, 1);
    EXPECT_EQ(r.frame->boutonLargeurMin()->toolTip(),
              "Réduire la largeur du panneau pour voir le minimum nécessaire [<]");
}

// creerMenuPopup takes a column, then a grid row in which 0 is the header and the first AED is 1.
// The menu is asked for again after a change, because its checks and enabled items describe the
// settings at the time it was made.
TEST_F(ResumeServices, MenuDesColonnesCalculees)
{
    TResume r(env, true);
    TParametresApplicationPlanningHebdomadaire &page = *env.parametres.planningHebdomadaire();
    // Hide two of the three computed columns from the menu: the last one cannot go.
    QMenu *menu = r.frame->creerMenuPopup(1, 1);
    ASSERT_NE(menu, nullptr);
    QAction *tout = action(*menu, "Afficher toutes les colonnes calculées");
    ASSERT_NE(tout, nullptr);
    // Nothing is hidden yet, so the item that shows everything has nothing to do and must be
    // disabled.
    EXPECT_FALSE(tout->isEnabled());
    const int avant = env.collector.effectif();
    // One trigger has three effects to check: the setting changes, the journal gains one entry,
    // and the grid hides the column.
    visibilite(*menu, "% d'occupation")->trigger();
    EXPECT_FALSE(page.afficherColonne(TP::tcrspPourcentageOccupation));
    EXPECT_EQ(env.collector.effectif(), avant + 1);
    // The broadcast rebuilt the grid.
    EXPECT_TRUE(
        r.frame->table()->isColumnHidden(r.frame->modele().colonneDeType(ordinal(TP::tcrspPourcentageOccupation))));
    menu = r.frame->creerMenuPopup(1, 1);
    visibilite(*menu, "Horaire attribué")->trigger();
    menu = r.frame->creerMenuPopup(1, 1);
    // Two columns are hidden by now. The third stays checked but can't be unchecked, which keeps
    // at least one computed column in view.
    QAction *dernier = visibilite(*menu, "Encore à attribuer");
    ASSERT_NE(dernier, nullptr);
    EXPECT_TRUE(dernier->isChecked());
    EXPECT_FALSE(dernier->isEnabled());
    EXPECT_TRUE(action(*menu, "Afficher toutes les colonnes calculées")->isEnabled());
    action(*menu, "Afficher toutes les colonnes calculées")->trigger();
    EXPECT_EQ(page.renvoieNombreColonnesCalculeesVisibles(), 3);

    // A column right of the first one can be brought first; both moves are recorded.
    menu = r.frame->creerMenuPopup(3, 0);
    // The percentage is in column 3 under the default order, hence the header of column 3 above.
    QAction *enPremier = action(*menu, "Voir \"% d'occupation\" en premier");
    ASSERT_NE(enPremier, nullptr);
    const int avantOrdre = env.collector.effectif();
    enPremier->trigger();
    // Position 1 is the first computed column, since column 0 holds the name. The column it
    // displaces moves as well, which accounts for the two journal entries below.
    EXPECT_EQ(page.renvoieIndice(TP::tcrspPourcentageOccupation), 1);
    EXPECT_EQ(r.frame->modele().colonnes()[1].titre, "% d'occupation");
    EXPECT_EQ(env.collector.effectif(), avantOrdre + 2);
    // Its rounding items, on the percentage column.
    menu = r.frame->creerMenuPopup(1, 0);
    // The percentage has just been moved to column 1, so its header is now at (1, 0).
    QAction *unite = action(*menu, "Arrondir ces pourcentages à l'unité");
    ASSERT_NE(unite, nullptr);
    EXPECT_TRUE(unite->isEnabled()); // the default rounds to the tenth
    unite->trigger();
    EXPECT_EQ(page.progressBarPlanningPourcentageOccupationTypeArrondiPourcentage(), TTypeArrondiPourcentage::tapUnite);

    // The nights item only with a boarding school.
    EXPECT_NE(action(*r.frame->creerMenuPopup(0, 1), "Afficher la colonne \"Nuits\""), nullptr);
    env.annee->organisationHebdomadaire().setInternat(false);
    // The menu is taken from a frame built after the change, as r was opened with the boarding
    // school still in place.
    TResume sans(env, true);
    EXPECT_EQ(action(*sans.frame->creerMenuPopup(0, 1), "Afficher la colonne \"Nuits\""), nullptr);
}

TEST_F(ResumeServices, TextesDesCellulesEnPlanning)
{
    TResume r(env, true);
    TModeleResumeServicesAED &m = r.frame->modele();
    // Rounding to the unit gives 2400 / 2100 = 114.28… as 114%; the default, to the tenth, would
    // add a decimal. The change is made after r is built and without a broadcast, and the texts
    // below must still reflect it.
    env.parametres.planningHebdomadaire()->setProgressBarPlanningPourcentageOccupationTypeArrondiPourcentage(
        TTypeArrondiPourcentage::tapUnite);
    // 40 h attributed against 35 h.
    const int a = 40 * 60, t = 35 * 60;
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspPourcentageOccupation)).texte(a, t), "114% (5h en trop)");
    // Same minutes, other kind: the attributed time replaces the percentage, and the excess of 300
    // minutes is written in the same way.
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspHoraireAttribue)).texte(a, t), "40h (5h en trop)");
    // "Encore à attribuer" gets A itself once above T: an overflow.
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspHoraireEncoreAAttribuer)).texte(a, t), "Trop d'heures attribuées");
    // For this kind the first value is what remains to attribute: 2100 - 90 = 2010 minutes, or
    // 33h30, when 1h30 has been attributed.
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspHoraireEncoreAAttribuer)).texte(t - 90, t), "33h30 sur 35h");
    // Being under the full value adds no remark; only an excess does.
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspPourcentageOccupation)).texte(0, 600), "0%");
    // Nothing due: the delta alone.
    EXPECT_EQ(m.texteProgressBar(ordinal(TP::tcrspPourcentageOccupation)).texte(60, 0), "1h en trop");
    // Board: reserve kinds.
    TResume b(env, false);
    EXPECT_EQ(b.frame->modele().texteProgressBar(ordinal(TS::tcrssCagnotteHoraireDisponible)).texte(600, 0),
              "10h en trop");
    // Zero against zero is neither an excess nor a division by zero: the text is a plain zero
    // duration.
    EXPECT_EQ(b.frame->modele().texteProgressBar(ordinal(TS::tcrssCagnotteHoraireDisponible)).texte(0, 0), "0 mn");
}

// The reserve: the minutes still available while the planned total is within the due one,
// shown against the past weeks' theoretical minutes (none in the first week), the bar full
// when they exceed them; "en trop" only once the planned total exceeds the due total.
TEST_F(ResumeServices, CagnotteHoraireSelonPrevuEtDu)
{
    TResume b(env, false);
    const TTexteProgressBarMaison regles =
        b.frame->modele().texteProgressBar(ordinal(TS::tcrssCagnotteHoraireDisponible));
    // The four looks of the bar that the cases tell apart; depassee is an excess, not just a full
    // bar.
    enum Barre { vide, partielle, pleine, depassee };
    struct Cas
    {
        const char *nom;
        // All three are minutes. Despite its name, semainesPassees is the theoretical time of the
        // past weeks, not their number: ten weeks of 35 hours are 10 * 35 * 60 = 21000.
        int prevu, du, semainesPassees;
        QString texte;
        Barre barre;
    } cas[] = {
        {"sous le dû, 1re semaine", 1000 * 60, 1233 * 60 + 1000 * 60, 0, "1233h", pleine},
        {"sous le dû, plus tard, au-delà de H", 1000 * 60, 2233 * 60, 10 * 35 * 60, "1233h", pleine},
        {"sous le dû, plus tard, en deçà de H", 1580 * 60, 1607 * 60 + 30, 35 * 60, "27h30", partielle},
        {"exactement prévu, 1re semaine", 1607 * 60, 1607 * 60, 0, "0 mn", vide},
        {"exactement prévu, plus tard", 1607 * 60, 1607 * 60, 20 * 35 * 60, "0 mn", vide},
        {"au-delà du dû, 1re semaine", 1617 * 60, 1607 * 60, 0, "10h en trop", depassee},
        {"au-delà du dû, plus tard", 1607 * 60 + 45, 1607 * 60, 12 * 35 * 60, "45 mn en trop", depassee},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Example, third case: 1607h30 due less 1580h planned leaves 1650 minutes, set against
        // 2100 for the one past week. The part stays below the whole, so the text is 27h30 and the
        // bar is partly filled.
        const auto [part, plein] = TModeleResumeServicesAED::valeursCagnotte(c.prevu, c.du, c.semainesPassees);
        EXPECT_EQ(regles.texte(part, plein), c.texte);
        const bool deborde = plein < part;
        // With a bar 100 pixels wide the filled width reads as a percentage: 1650 out of 2100
        // fills about 78.
        const int largeur = TProgressBarMaison::largeurRemplie(100, part, plein);
        // The excess is tested before the width, so it can't be mistaken for a bar that is merely
        // full.
        const Barre barre = deborde ? depassee : largeur == 0 ? vide : largeur == 100 ? pleine : partielle;
        EXPECT_EQ(barre, c.barre) << part << " / " << plein;
        if (!deborde) {
            // The full value is the larger of the past weeks and the reserve, so a reserve of
            // 1233h against 350h past gives 1233h on both sides and a full bar. When both are zero
            // the bar must stay empty.
            EXPECT_EQ(plein, std::max(c.semainesPassees, c.du - c.prevu));
        }
    }

    // On the board, in the first week and later: no under-planned AED reads "en trop".
    TSemainier &semainier = *env.annee->semainier();
    for (const int semaine : {0, 6}) {
        // The shown week is moved before the frame is built, as the past weeks are counted from
        // it: none for 0, six for the other pass.
        semainier.setLundiCourant(semainier.premierLundi().addDays(7 * semaine));
        TResume r(env, false, 12);
        const TModeleResumeServicesAED &m = r.frame->modele();
        const int colonne = m.colonneDeType(ordinal(TS::tcrssCagnotteHoraireDisponible));
        for (int i = 0; i < m.rowCount(); ++i) {
            const TChiffresResumeAED &c = *m.chiffres(i);
            const QString texte = m.index(i, colonne).data().toString();
            // Checked in both directions: the mention appears when the planned total exceeds the
            // due one, and is missing when they are equal or the plan is short.
            EXPECT_EQ(texte.endsWith(QStringLiteral("en trop")), c.prevu > c.du) << texte.toStdString();
            if (c.prevu <= c.du)
                EXPECT_EQ(texte, zk::formateMinutes(c.du - c.prevu, false));
        }
    }
}

TEST_F(ResumeServices, ChiffresDuPlanningSelonLeModele)
{
    // The third argument sets how many AED the summary shows; the row count is asserted below so
    // that the loop can't run over an empty grid.
    TResume r(env, true, 12);
    const TModeleResumeServicesAED &m = r.frame->modele();
    const TPlanningHebdomadaire &planning = env.planning();
    ASSERT_EQ(m.rowCount(), 12);
    // Columns are looked up by kind, because their position depends on the order chosen in the
    // settings.
    const int cPourcentage = m.colonneDeType(ordinal(TP::tcrspPourcentageOccupation));
    const int cEncore = m.colonneDeType(ordinal(TP::tcrspHoraireEncoreAAttribuer));
    bool unAvecMinutes = false;
    for (int i = 0; i < m.rowCount(); ++i) {
        const TSurveillant &aed = *env.annee->equipe().objetParId(m.idAED(i));
        SCOPED_TRACE(aed.renvoieNomAAfficher(false).toStdString());
        // The expected minutes are computed again from the planning itself, apart from the frame,
        // with the same calculation functions as the program.
        const int a = tempsTravailHebdomadaireAvecNuitsPlanning(planning, TTempsUtilise::amplitude, true, aed.id(),
                                                                env.annee->parametresMetier());
        const int t =
            TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, env.annee->parametresMetier());
        EXPECT_EQ(m.chiffres(i)->attribue, a);
        EXPECT_EQ(m.chiffres(i)->theorique, t);
        EXPECT_EQ(m.chiffres(i)->nuits, planning.renvoieNombreNuits(aed.id()));
        // What the grid shows is what the cells are given.
        const QModelIndex index = m.index(i, cPourcentage);
        EXPECT_EQ(index.data(TProgressBarMaison::ROLE_VALEUR_PARTIELLE).toInt(), a);
        EXPECT_EQ(index.data(TProgressBarMaison::ROLE_VALEUR_PLEINE).toInt(), t);
        // Up to the theoretical time the cell gets the rest, so 90 attributed out of 2100 gives
        // 2010. Above it, the cell gets the attributed time itself: 2400 exceeds 2100 and so
        // triggers the overflow text.
        EXPECT_EQ(m.index(i, cEncore).data(TProgressBarMaison::ROLE_VALEUR_PARTIELLE).toInt(), a <= t ? t - a : a);
        EXPECT_EQ(m.detailActif(i), a > 0);
        unAvecMinutes = unAvecMinutes || a > 0;
    }
    // If no AED had any minutes, the comparisons above would mostly set zero against zero; this
    // makes sure that real figures were compared.
    EXPECT_TRUE(unAvecMinutes);
}

TEST_F(ResumeServices, ChiffresDuSemainierSelonLAuditEtUnSeulAEDRecalcule)
{
    TSemainier &semainier = *env.annee->semainier();
    // The shown week: a few weeks in.
    semainier.setLundiCourant(semainier.premierLundi().addDays(7 * 5));
    TResume r(env, false, 8);
    const TModeleResumeServicesAED &m = r.frame->modele();
    const TParametresMetier &metier = env.annee->parametresMetier();
    ASSERT_EQ(m.rowCount(), 8);
    // Recomputes the figures of each row from the board and compares them with the model's. It is
    // run after each board event below, so a row that should have been refreshed and was not shows
    // up here.
    const auto verifie = [&] {
        for (int i = 0; i < m.rowCount(); ++i) {
            const TSurveillant &aed = *env.annee->equipe().objetParId(m.idAED(i));
            SCOPED_TRACE(aed.renvoieNomAAfficher(false).toStdString());
            const TChiffresResumeAED &c = *m.chiffres(i);
            const QDate lundi = semainier.lundiCourant();
            EXPECT_EQ(c.cumule, tempsTravailCumuleSemainier(semainier, aed, true, metier, lundi));
            EXPECT_EQ(c.prevu, tempsTravailTotalSemainier(semainier, aed, true, metier));
            EXPECT_EQ(c.semaine, tempsTravailHebdomadaireAvecNuitsSemainier(semainier, aed, true, metier, lundi));
            EXPECT_EQ(c.du, TCalculateurAssistant::renvoieNombreHeuresTotal(aed, metier));
            // The factor 5 matches the five weeks by which the shown Monday was moved above; the
            // two must change together.
            EXPECT_EQ(c.horaireSemainesPassees,
                      5 * TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, metier));
            // The week's figure is the yearly audit's week.
            const TAuditSemaininer audit(semainier, aed, true, metier, lundi, lundi, lundi, TSemainesAuditees::toutes);
            EXPECT_EQ(c.semaine, audit.renvoieAuditSemaine(0).resultatAudit.tempsTotal);
        }
    };
    verifie();

    // One bar of the shown week made longer: only its AED is computed again.
    TListeBarrettes *liste = semainier.listeBarrettes().trouveListeSemaine(semainier.lundiCourant());
    ASSERT_NE(liste, nullptr);
    TBarrette *barre = nullptr;
    // Looks for a day bar of a shown AED that ends before 17:00, that is 1020 minutes, so that one
    // more hour still ends before 18:00 on the same day.
    for (TBarrette *b : liste->elements())
        if (b->barretteJour() && m.ligneAED(b->AEDid()) >= 0 && b->heureFinEnMinutes() < 17 * 60) {
            barre = b;
            break;
        }
    ASSERT_NE(barre, nullptr);
    const int ligne = m.ligneAED(barre->AEDid());
    // The figure and the number of calculations are noted before the bar is changed, since both
    // are compared with their later values.
    const int avant = m.chiffres(ligne)->semaine;
    const int calculs = m.nombreCalculs();
    barre->setHeureFinEnMinutes(barre->heureFinEnMinutes() + 60);
    // The bar already exists and was changed directly; the event serves to tell the frame which
    // AED to compute again. A single calculation is expected, not one for each of the eight rows.
    env.dispatcher.ajouterBarrette(true, barre->id(), barre->AEDid(), QStringLiteral("test"), barre->typeBarrette(),
                                   -1);
    EXPECT_EQ(m.nombreCalculs(), calculs + 1);
    EXPECT_GT(m.chiffres(ligne)->semaine, avant);
    verifie();
    // The bar given to another shown AED: both rows follow, and nobody else is computed.
    qint64 autre = -1;
    // Takes the first shown AED other than the bar's owner; a negative id means none has been
    // found yet. The inner r is a row number and hides the frame of the same name.
    for (int r = 0; r < m.rowCount() && autre < 0; ++r)
        if (m.idAED(r) != barre->AEDid())
            autre = m.idAED(r);
    const TSurveillant &destinataire = *env.annee->equipe().objetParId(autre);
    // Kept because fixeAED replaces the owner on the bar, and the bar is handed back at the end.
    const qint64 ancien = barre->AEDid();
    const int calculsAvantDeplacement = m.nombreCalculs();
    barre->fixeAED(TSurveillantInfosMinimum(autre, destinataire.contratActuel()->id()));
    // By now the bar carries its new owner and the former one is not among the arguments, yet its
    // row must be refreshed too: hence two calculations, one for each AED.
    env.dispatcher.deplacerBarrette(true, *barre, destinataire, nullptr, nullptr);
    EXPECT_EQ(m.nombreCalculs(), calculsAvantDeplacement + 2);
    verifie();
    // The bar is given back in the same way, so the figures must also be right after the reverse
    // move.
    barre->fixeAED(TSurveillantInfosMinimum(ancien, env.annee->equipe().objetParId(ancien)->contratActuel()->id()));
    env.dispatcher.deplacerBarrette(true, *barre, *env.annee->equipe().objetParId(ancien), nullptr, nullptr);
    verifie();
    // A planning event leaves the board alone.
    const int calculsAvantPlanning = m.nombreCalculs();
    // The first argument says that the event concerns a planning, and the last one names it. The
    // same bar and the same AED must then cause no calculation on the board.
    env.dispatcher.ajouterBarrette(false, barre->id(), barre->AEDid(), QStringLiteral("test"), barre->typeBarrette(),
                                   env.planning().id());
    EXPECT_EQ(m.nombreCalculs(), calculsAvantPlanning);
}

TEST_F(ResumeServices, LeDetailOuvreLaFicheDePosteDeLAED)
{
    // Turned off so that this message can't come up before the dialog the test is waiting for.
    env.parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    TResume r(env, true, 12);
    const TModeleResumeServicesAED &m = r.frame->modele();
    // First row with attributed minutes; -1 means none, and the assertion below stops the test in
    // that case.
    int avecMinutes = -1;
    for (int i = 0; i < m.rowCount() && avecMinutes < 0; ++i)
        if (m.chiffres(i)->attribue > 0)
            avecMinutes = i;
    ASSERT_GE(avecMinutes, 0);
    const TSurveillant &aed = *env.annee->equipe().objetParId(m.idAED(avecMinutes));
    QString choisi;
    // Set up before the click, as the handler has to be in place when the dialog opens. It notes
    // the AED selected in the list, then rejects the dialog so that the test can go on.
    const testsupport::DialogueAttendu fiche(QStringLiteral("Ecran45CreerFichesDePostesAED"), [&choisi](QWidget *w) {
        // If the dialog is of another type or has no current item, choisi stays empty and the
        // comparison with the AED's name fails.
        if (auto *f = qobject_cast<TDialogueRapport *>(w); f && f->listeAED()->currentItem())
            choisi = f->listeAED()->currentItem()->text();
        static_cast<QDialog *>(w)->reject();
    });
    const QModelIndex detail = m.index(avecMinutes, m.colonneDeType(ordinal(TP::tcrspDetail)));
    // The signal is emitted directly, which exercises the frame's reaction without depending on
    // where the cell is on screen.
    emit r.frame->table()->clicked(detail);
    EXPECT_TRUE(fiche.vue());
    // The sheet must open on the AED of the row clicked, not merely on the first of its list.
    EXPECT_EQ(choisi, aed.nomPrenom());
    // An AED without minutes: no image, no sheet, its menu item disabled.
    for (int i = 0; i < m.rowCount(); ++i)
        if (m.chiffres(i)->attribue == 0) {
            EXPECT_FALSE(m.index(i, m.colonneDeType(ordinal(TP::tcrspDetail))).data(Qt::DecorationRole).isValid());
            // The menu's rows count the header as 0, so the model's row i is row i + 1 here.
            QMenu *menu = r.frame->creerMenuPopup(0, i + 1);
            const QString nom = env.annee->equipe().objetParId(m.idAED(i))->renvoieNomAAfficher(false);
            QAction *a = action(*menu, QStringLiteral("Afficher la fiche de poste de l'AED \"%1\"").arg(nom));
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isEnabled());
        }
}
