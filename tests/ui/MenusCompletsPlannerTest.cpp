// The menus both planner views open where nothing else is offered, driven by right clicks
// on the real widgets: the default menu of the weekly planning (day and post headers, the
// posts view's cells, the morning of a night) and its headcount header; on the board the
// day-bar, absence, night and empty-column menus with their night commands and default
// part, the glyphs of a day's exceptional events on its header, screen 27's help and the
// images the menu items carry; the board page's own choices where they act (the text screen
// 27 chooses for an opening or event item, the coefficient submenu, the three icon boxes on
// screen and on paper). Screenshots of the board's menus.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/ConfigurationSemainier.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/forms/Ecran24PageParametres.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/interface/IconesTheme.h"
#include "src/planner/base/DessinPlanner.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/ActionsSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/PeintreEnregistreur.h"

#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/TFormHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using zk::TJours;

namespace {

// The title is held as UTF-8 bytes, so the tests build it with QString::fromUtf8 before comparing
// it with a menu text. Its accented é rules out a plain Latin-1 conversion.
constexpr const char *TITRE_PAR_DEFAUT = "<<< Menu par défaut >>>";

// Gives minutes counted from midnight, the unit the bars and events below take: hm(19, 30) is 19 *
// 60 + 30 = 1170. The arguments are not checked for range.
int hm(int h, int mn = 0)
{
    return h * 60 + mn;
}

// Reads the direct entries of the menu and does not enter submenus. Greyed entries are kept and
// untitled separators dropped, so an index in this list need not match the same index in
// actions().
QStringList textesEtSections(const QMenu *aMenu)
{
    QStringList t;
    // Sections are separators with a title.
    for (const QAction *a : aMenu->actions())
        if (!a->isSeparator() || !a->text().isEmpty())
            t << a->text();
    return t;
}

// The first item, at any depth, whose text starts with aDebut; submenus filled on demand
// are filled first.
QAction *trouve(QMenu *aMenu, const QString &aDebut)
{
    // The signal comes before actions() is read, because a submenu filled on demand is still empty
    // until then. It goes out again on each search, so the slots connected to it must bear
    // repeated calls.
    emit aMenu->aboutToShow();
    for (QAction *a : aMenu->actions()) {
        // The search goes depth first: an entry's own text, then its submenu, then the next entry.
        // A prefix shared by two entries gives the first one in that order. Matching on a prefix
        // lets a test leave out the end of a caption: "Annuler cette absence" finds the entry that
        // goes on with "et revenir à la barrette d'origine".
        if (a->text().startsWith(aDebut))
            return a;
        if (a->menu() != nullptr)
            if (QAction *b = trouve(a->menu(), aDebut))
                return b;
    }
    // The tests use this null result to show that a command is absent. To limit such a check to
    // one submenu, they pass that submenu as the root of the search.
    return nullptr;
}

// Each item of aMenu (at any depth) named in aImages carries the image of that number of the
// planner menus' list, through the icon table.
void imagesDesItems(QMenu *aMenu, const std::vector<std::pair<QString, int>> &aImages)
{
    const std::vector<QIcon> images = imagesListe(TListeImages::tliMenusPlanner);
    for (const auto &[texte, numero] : aImages) {
        // The failures below come from the same source lines for each pair, so the trace is what
        // tells which item was wrong.
        SCOPED_TRACE(texte.toStdString());
        // A failed ASSERT returns from the function it stands in. The lambda, called at once,
        // limits that return to one item, and the loop goes on with the next. The init captures
        // are there because C++17 does not let a lambda capture a structured binding by its name.
        [&, texte = texte, numero = numero] {
            QAction *x = trouve(aMenu, texte);
            ASSERT_NE(x, nullptr);
            // The comparison below is made on icon names, and a null icon has an empty one.
            // Checking for null first keeps two empty names from passing as a match.
            ASSERT_FALSE(x->icon().isNull());
            // This guards the indexing on the next line. A negative number fails here as well,
            // since the cast to std::size_t turns it into a very large value.
            ASSERT_LT(std::size_t(numero), images.size());
            EXPECT_EQ(x->icon().name(), images[std::size_t(numero)].name()) << "image " << numero;
        }();
    }
}

// A right click at a point of the view's viewport.
void clicDroit(widgets::PlannerGrid &aVue, QPointF aPoint)
{
    // A press event lists the button among those held down, while the release further down lists
    // none: Qt reports the state after the change. The position is given both in viewport and in
    // screen coordinates.
    QMouseEvent appui(QEvent::MouseButtonPress, aPoint, aVue.viewport()->mapToGlobal(aPoint), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so what the view's handlers put in the popup
    // menu can be read as soon as this helper ends.
    QCoreApplication::sendEvent(aVue.viewport(), &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, aPoint, aVue.viewport()->mapToGlobal(aPoint), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(aVue.viewport(), &relache);
}

// The rectangle spans the day's positions from first to last, so its centre falls on the day's
// header whatever the number of columns. It is in viewport coordinates, as clicDroit expects.
QPointF centreEnteteJour(const widgets::PlannerGrid &aVue, int aGroupe)
{
    const widgets::PlannerGroup &g = aVue.group(aGroupe);
    return aVue.plannerGeometry().groupHeaderRect({g.first, g.last}, widgets::PlannerSide::Near).center();
}

// aPosition is an index among the grid's positions, as positionDe or positionEffectifs return it,
// and not the identifier of an AED or a post.
QPointF centreEntetePosition(const widgets::PlannerGrid &aVue, int aPosition)
{
    return aVue.plannerGeometry().positionHeaderRect(aPosition, widgets::PlannerSide::Near).center();
}

// The popup menu after a right click, emptied first so that a click that opens nothing
// leaves it empty; then closed.
QStringList menuApresClic(TPlannerRacine &aVue, QPointF aPoint)
{
    aVue.popupMenu()->clear();
    clicDroit(aVue, aPoint);
    // The list holds copies of the texts, so it stays as it is when the menu is cleared and filled
    // again by a later click.
    const QStringList t = textesEtSections(aVue.popupMenu());
    aVue.popupMenu()->hide();
    return t;
}

// ---------------------------------------------------------------- weekly planning

class MenuParDefautPlanning : public ::testing::Test, protected testsupport::TPlanningVide
{
protected:
    // The settings are written before the view is built, and the view gets its size, is shown and
    // has its events processed before a test starts. The click helpers take their points from the
    // view's geometry, so they depend on that order.
    MenuParDefautPlanning() : TPlanningVide(4, 3)
    {
        // The first test clicks on the header of the headcount line, which has a position only
        // while that line is shown.
        env.planning().configuration().setAfficherLigneEffectifs(true);
        // "Quelle vue afficher" is the entry the tests look for to recognise the default part, so
        // its setting is fixed here and not left to the default value.
        env.parametres.planningHebdomadaire()->setAfficherSousMenuQuelleVue(true);
        vue = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), env.planning().id(), false);
        vue->resize(1200, 700);
        vue->show();
        QCoreApplication::processEvents();
    }

    // As a member of the derived class, the view is destroyed before the TPlanningVide base and
    // the env it was built on. Moving it to a place that outlives env would break that order.
    std::unique_ptr<TPlannerPlanningHebdomadaire> vue;
};

// The steps share one view and change it as they go: AED view first, then the posts view, then the
// settings turned off. The last step empties the default menu, which the earlier steps need, so it
// has to stay at the end.
TEST_F(MenuParDefautPlanning, EnteteDeJourEnteteDePosteEtCelluleDeLaVueParPostes)
{
    ASSERT_GT(vue->groupCount(), 0);
    // A day's header: the default menu, titled, with the view's own day submenu.
    QStringList t = menuApresClic(*vue, centreEnteteJour(*vue, 0));
    // first() must not be called on an empty list, so emptiness is ruled out by an ASSERT, which
    // stops the test, before the title is read. The same guard comes before the other calls to
    // first() in this test.
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QString::fromUtf8(TITRE_PAR_DEFAUT));
    // The caption has a no-break space before the question mark, and contains() compares whole
    // texts: an ordinary space here would not match.
    EXPECT_TRUE(t.contains(QStringLiteral("Quelle vue afficher\u00A0?"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Quel(s) AED afficher\u00A0?"))) << t.join('|').toStdString();

    // The headcount line's header: its own menu, ended with the default part.
    const int effectifs = vue->positionEffectifs(TJours::tjourLundi);
    // A negative value means the view has no headcount line. It would not be a usable position for
    // the header rectangle asked for next.
    ASSERT_GE(effectifs, 0);
    t = menuApresClic(*vue, centreEntetePosition(*vue, effectifs));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QStringLiteral("<<< Actions spécifiques à la ligne des effectifs >>>"));
    EXPECT_TRUE(t.contains(QStringLiteral("Ne plus afficher la ligne des effectifs")));
    EXPECT_TRUE(t.contains(QStringLiteral("Quelle vue afficher\u00A0?"))) << t.join('|').toStdString();

    // An AED's header keeps its own menu.
    t = menuApresClic(*vue, centreEntetePosition(*vue, vue->positionDe(TJours::tjourLundi, aed[0])));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QStringLiteral("<<< Actions spécifiques aux AED >>>"));

    // The posts view: a post's header and an empty cell give the default menu.
    env.planning().configuration().setModeAffichage(TModeAffichage::tmaPostes);
    // The shown view takes the new mode from the configuration at this call. Positions now stand
    // for posts, so the index of the headcount line found above no longer applies and a post's
    // position is looked up afresh.
    vue->miseAJourAffichage();
    int poste = -1;
    // The loop stops at the first position whose identifier is positive. Positions that do not
    // stand for a post, such as the headcount line, are passed over by that test.
    for (int p = 0; p < vue->nombreIdentifiantsPositions() && poste < 0; ++p)
        if (vue->renvoieIdentifiantPosition(p) > 0)
            poste = p;
    ASSERT_GE(poste, 0);
    t = menuApresClic(*vue, centreEntetePosition(*vue, poste));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QString::fromUtf8(TITRE_PAR_DEFAUT));
    EXPECT_TRUE(t.contains(QStringLiteral("Quel(s) postes afficher\u00A0?"))) << t.join('|').toStdString();
    // The 4 is a cell index along the time axis, counted from zero, and not an hour: it is the
    // fifth cell of the post's column.
    const QRectF cellule = vue->plannerGeometry().cellRect({poste, 4});
    t = menuApresClic(*vue, cellule.center());
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QString::fromUtf8(TITRE_PAR_DEFAUT));

    // With every part of it turned off there is no default menu at all.
    TParametresApplicationCommunPlanningHebdomadaireSemainier &page = vue->renvoieParametres();
    // The setters act on the settings the view itself reads, so the right click below sees them
    // without a refresh or a new view.
    page.setAfficherSousMenuQuelAEDAfficher(false);
    page.setAfficherSousMenuQuelPosteAfficher(false);
    page.setAfficherSousMenuQuelleVue(false);
    page.setAfficherSousMenuQuelsParametresAffichage(false);
    page.setAfficherSousMenuQuelZoom(false);
    page.setAfficherSousMenuQuelJour(false);
    // An empty list means the title has gone too. A title left alone with nothing under it would
    // fail here.
    EXPECT_TRUE(menuApresClic(*vue, centreEnteteJour(*vue, 0)).isEmpty());
}

// The day submenu of the weekly planning carries its image.
TEST_F(MenuParDefautPlanning, ImageDuSousMenuQuelJour)
{
    // The click is sent by hand and not through menuApresClic, because the image check needs the
    // actions themselves and not their texts. The menu is emptied first so that an entry found
    // afterwards comes from this click.
    vue->popupMenu()->clear();
    clicDroit(*vue, centreEnteteJour(*vue, 0));
    imagesDesItems(vue->popupMenu(), {{QStringLiteral("Quel jour afficher\u00A0?"), 27}});
    vue->popupMenu()->hide();
}

// Monday's night runs on into Tuesday's column. That is why the night is set on Monday while the
// click is made on Tuesday, before that day's opening.
TEST_F(MenuParDefautPlanning, LeMatinDUneNuitDonneLeMenuParDefaut)
{
    TOrganisationSemaine &o = env.annee->organisationHebdomadaire();
    o.setInternat(true);
    o.setNuitInternat(TJours::tjourLundi, true);
    env.planning().configuration().setAffichageNuits(TAffichageNuits::tanMontrerNuits);
    vue->miseAJourAffichage();
    // Tuesday's column of the first AED, before Tuesday's opening.
    const int position = vue->positionDe(TJours::tjourMardi, aed[0]);
    ASSERT_GE(position, 0);
    // The opening time is in minutes, like the values of cellStartMinute, so the two can be
    // compared directly in the loop below.
    const int ouverture = o.renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes();
    int unite = -1;
    // The scan takes the first unit that starts before the opening and stops at 200 units. The
    // second condition asks for an end later than the start, so a unit without any length is not
    // taken for a cell.
    for (int u = 0; u < 200 && unite < 0; ++u)
        if (vue->cellStartMinute(u) < ouverture && vue->cellEndMinute(u) > vue->cellStartMinute(u))
            unite = u;
    // With no cell before the opening there is no morning to click on. The test is then skipped,
    // not failed, since the case cannot be set up on such a grid.
    if (unite < 0)
        GTEST_SKIP() << "the grid starts at the opening";
    const QStringList t = menuApresClic(*vue, vue->plannerGeometry().cellRect({position, unite}).center());
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QString::fromUtf8(TITRE_PAR_DEFAUT));
}

// ---------------------------------------------------------------- the board

struct Planche
{
    // Prepares a year with six AED, three posts and one planning, placed on the week of 17
    // November 2025, and fixes the settings that decide which columns and menu entries exist.
    // Tests change these settings on top, mostly before they build a VuePlanche, which then reads
    // them as it is set up.
    Planche()
        : env(std::make_unique<TEnvironnementPlanner>(testsupport::TOptionsAnneeScolaireFactice{
              .nombreAED = 6, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false})),
          semainier(*env->annee->semainier())
    {
        // The board and its list of bars are each given the Monday, and both must name the same
        // week before the bars and nights below are read.
        semainier.setLundiCourant(lundi);
        semainier.listeBarrettes().setLundiActif(lundi);
        // With this off, an AED without work still has a column, so positionDe can find it. The
        // tests on an empty day turn it back on to get the single column of a day without AED.
        env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(false);
        env->parametres.semainier()->setAfficherSousMenuQuelleVue(true);
        TConfigurationSemainier &c = semainier.configuration();
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.fixeListeJoursAffiches({});
        // Boarding nights on Tuesday and Thursday only.
        TOrganisationSemaine &o = env->annee->organisationHebdomadaire();
        // The nights of single days come after the general boarding flag. Each day is written, so
        // a night the fixture had set elsewhere is turned off. The two nights left are the 2 in
        // the caption "Supprimer les 2 nuits de cette semaine" checked further down.
        o.setInternat(true);
        for (int j = 0; j < 7; ++j)
            o.setNuitInternat(static_cast<TJours>(j), j == 1 || j == 3);
        // Nobody on the week's nights to start with.
        for (int j = -1; j < 7; ++j)
            if (TBarrette *n = semainier.listeBarrettes().renvoieBarretteDeNuitParDate(lundi.addDays(j)))
                n->positionneAucunAED();
    }
    // Each call returns a new object wired to the same year, dispatcher and collector. A change
    // made through it is therefore recorded in the journal whose entries the tests count.
    TActionsSemainier actions() { return TActionsSemainier(*env->annee, semainier, &env->dispatcher, &env->collector); }
    // i is a rank in the team, from 0 to 5 with this fixture, and not an identifier. The result is
    // dereferenced without a check, so i must be in range.
    const TSurveillant &aed(int i) const { return *env->annee->equipe().renvoieObjet(i); }
    QString nom(const TSurveillant &aAED) const
    {
        // The name shown depends on the setting for short names. Expected captions are built with
        // this helper so that they follow the same setting as the menus.
        return aAED.renvoieNomAAfficher(env->parametres.semainier()->afficherDiminutifs());
    }
    // The first day bar of that AED on that date, created when it has none.
    const TBarrette &barretteJour(const TSurveillant &aAED, const QDate &aDate)
    {
        // Nights and absences are passed over by barretteJour(). The reference returned is to a
        // bar of the week's list, so tests that go on to change the list keep the bar's id
        // instead.
        for (const TBarrette *b : semainier.listeBarrettes().renvoieListeBarrettes(lundi).elements())
            if (b->barretteJour() && b->AEDid() == aAED.id() && zk::enQDate(b->date()) == aDate)
                return *b;
        // The new bar runs from 540 to 600 minutes, 9h to 10h, which leaves the afternoon free.
        // The tests that click on an empty cell at 14h count on that.
        return barrette(ajouteBarretteJour(aAED, aDate, 9 * 60, 10 * 60));
    }
    // A new day bar of that AED, at the default post, without snapshot.
    qint64 ajouteBarretteJour(const TSurveillant &aAED, const QDate &aDate, int aDebut, int aFin)
    {
        // The AED must have a current contract and the addition must succeed, because both results
        // are dereferenced directly. The coefficient is 1 and the gift and off-contract flags are
        // off, so a test turns on just the one it needs.
        TActionsSemainier a = actions();
        return *a.ajouterBarretteJour(aDate, aAED.id(), aAED.contratActuel()->id(), a.posteParDefaut(-1), aDebut, aFin,
                                      1.0f, TCadeau::non, QString(), THorsContrat::non,
                                      TEnregistrementEdition::aucun());
    }
    // aId must belong to a bar the list knows, as the result is dereferenced. The reference is not
    // const, so that a test can set a flag on the bar directly.
    TBarrette &barrette(qint64 aId) { return *semainier.listeBarrettes().renvoieBarretteParId(aId); }
    // Only Tuesday, Wednesday and Saturday shown, each whole day in the view, no headcount
    // line: the print path then draws every item where the screen shows it.
    void vueEntiere()
    {
        // The tests that use this call it before building their VuePlanche, so there is no refresh
        // here. On a view already shown, miseAJourAffichage would have to follow.
        TConfigurationSemainier &c = semainier.configuration();
        c.fixeListeJoursAffiches({TJours::tjourMardi, TJours::tjourMercredi, TJours::tjourSamedi});
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
        c.setAfficherLigneEffectifs(false);
    }
    // Nobody works that date any more.
    void videJour(const QDate &aDate)
    {
        // The identifiers are gathered first and the bars deleted in a second loop, because
        // deleting from the list while walking through it would upset the walk.
        QList<qint64> ids;
        for (const TBarrette *b : semainier.listeBarrettes().renvoieListeBarrettes(lundi).elements())
            if (zk::enQDate(b->date()) == aDate && !b->barretteNuit())
                ids << b->id();
        for (qint64 id : ids)
            semainier.listeBarrettes().supprimeBarrette(id, aDate, false);
        // Nights are left out of the deletion above. The night stays in the list and merely loses
        // its AED.
        if (TBarrette *n = semainier.listeBarrettes().renvoieBarretteDeNuitParDate(aDate))
            n->positionneAucunAED();
        // The previous night ends on the morning of aDate and would still count as work that day.
        // So videJour on 18 November also empties the night of the 17th, and a test must place its
        // nights after calling it.
        if (TBarrette *n = semainier.listeBarrettes().renvoieBarretteDeNuitParDate(aDate.addDays(-1)))
            n->positionneAucunAED();
        // One refresh is enough once the bars and both nights have been dealt with. Views built
        // afterwards then start from the emptied day.
        semainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    }

    // The dates are fixed and not taken from the clock, because the expected captions spell them
    // out, as in "mardi 18/11/25". lundi must be a Monday: it identifies the week wherever the
    // bars are listed.
    const QDate lundi{2025, 11, 17};
    const QDate mardi{2025, 11, 18};
    const QDate jeudi{2025, 11, 20};
    // Declared before semainier because members are initialised in the order of their declaration,
    // and the reference below is taken from env's year.
    std::unique_ptr<TEnvironnementPlanner> env;
    // A reference into the year owned by env, valid as long as env is. A Planche must therefore
    // outlive the views built on it.
    TSemainier &semainier;
};

// A shown board on the fixture's week.
struct VuePlanche
{
    // aVisionneuse asks for the context of a viewer, who reads without editing, instead of an
    // editor's. The board works on aPlanche's own data, so the Planche is declared before the
    // VuePlanche in the tests and destroyed after it.
    explicit VuePlanche(Planche &aPlanche, bool aVisionneuse = false)
        : vue(nullptr, aPlanche.env->contexte(aVisionneuse), aPlanche.semainier)
    {
        vue.resize(1400, 900);
        vue.show();
        // The refresh is made once the view has its size and is shown, and the event pass follows,
        // so that the items' places can be read when the constructor ends.
        vue.miseAJourAffichage();
        QCoreApplication::processEvents();
    }
    // A day bar's tag is its id, but a night or event tag is shared by the columns of several AED,
    // hence the filter on the position. Position 0 is a real column, so a negative value is what
    // means no filter.
    std::vector<widgets::PlannerItem *> items(qint64 aTag, int aPosition = -1) const
    {
        std::vector<widgets::PlannerItem *> l;
        for (int i = 0; i < vue.itemCount(); ++i)
            if (vue.item(i)->tag() == aTag && (aPosition < 0 || vue.item(i)->position() == aPosition))
                l.push_back(vue.item(i));
        // The items belong to the view. After a miseAJourAffichage the tests ask for them again
        // and do not reuse earlier pointers.
        return l;
    }
    widgets::PlannerItem *item(qint64 aTag, int aPosition = -1) const
    {
        const auto l = items(aTag, aPosition);
        // Null when nothing carries the tag, for instance for a bar created after the view's last
        // refresh.
        return l.empty() ? nullptr : l.front();
    }
    // The first cell unit starting at or after aMinute.
    int unite(int aMinute) const
    {
        // A minute that falls inside a cell gives the next cell: if cells start at 14h and 14h15,
        // asking for 14h05 gives the second. A caller that prints the time must therefore read it
        // back with cellStartMinute.
        for (int u = 0; u < 3000; ++u)
            if (vue.cellStartMinute(u) >= aMinute)
                return u;
        // No cell starts that late within the units scanned. Tests check for this value before
        // they use the unit as an index, or count on a minute known to be in the view.
        return -1;
    }
    TPlannerSemainier vue;
};

// The order of the texts of aAttendus in aTextes (each must be there).
void dansLOrdre(const QStringList &aTextes, const QStringList &aAttendus)
{
    // Holds the index just after the last match, so each expected text must come strictly later
    // than the one before. Other entries may lie between them, and a prefix is enough for a match.
    qsizetype depuis = 0;
    for (const QString &a : aAttendus) {
        qsizetype i = depuis;
        while (i < aTextes.size() && !aTextes[i].startsWith(a))
            ++i;
        // A missing text and one that comes too early both end here, as the scan does not go back.
        // The ASSERT leaves this helper but not the test that called it.
        ASSERT_LT(i, aTextes.size()) << a.toStdString() << " in " << aTextes.join('|').toStdString();
        depuis = i + 1;
    }
}

// One AED goes through the states in turn: a day bar with a night, the bar turned into an absence,
// then the night turned into one. Each step starts from what the one before left, so the order
// matters.
TEST(MenusSemainier, BarretteDeJourAbsenceEtNuitFinissentParLaPartieParDefaut)
{
    Planche p;
    const TSurveillant &a = p.aed(0);
    p.videJour(p.mardi);
    const TBarrette &b = p.barretteJour(a, p.mardi);
    // The id is kept because it is the tag of the bar's item and the argument of the command that
    // turns it into an absence. It is of use after the list has changed, when the reference may
    // not be.
    const qint64 idBarrette = b.id();
    // The night is placed after videJour, which would have emptied it, and before the view is
    // built, so that the view draws it at once.
    ASSERT_TRUE(
        p.actions().positionnerAEDSurNuit(p.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    VuePlanche v(p);

    // The day bar: its title, the base's items, the remarks, the absence, the nights of its
    // AED, the deletions, then the default part.
    QMenu *menu = v.vue.construireMenuItem(v.item(idBarrette));
    QStringList t = textesEtSections(menu);
    dansLOrdre(t,
               {QStringLiteral("<<< Actions spécifiques à cette barrette >>>"),
                QStringLiteral("Copier cette barrette dans le Presse-Papiers"),
                QStringLiteral("Actions complémentaires qui concernent cette barrette"),
                QStringLiteral("Actions sur les remarques"),
                QStringLiteral("Transformer cette barrette en absence (rattrapable par défaut)"),
                QStringLiteral("Actions qui concernent les nuits d'internat"),
                QStringLiteral("Toutes les commandes de suppression"), QStringLiteral("Quelle vue afficher\u00A0?")});
    // The submenu found here becomes the root of the searches below. They then prove that the
    // commands lie inside the nights submenu, and not just somewhere in the menu.
    QAction *nuits = trouve(menu, QStringLiteral("Actions qui concernent les nuits d'internat"));
    ASSERT_NE(nuits, nullptr);
    EXPECT_NE(trouve(nuits->menu(), QStringLiteral("Actions sur les nuits pour chaque AED de l'équipe")), nullptr);
    // Its AED is on Tuesday's night: the night's own commands are there.
    QAction *place =
        trouve(nuits->menu(), QStringLiteral("Positionner %1 sur la nuit du mardi 18/11/25").arg(p.nom(a)));
    ASSERT_NE(place, nullptr);
    // The tick shows that the AED is on that night already. The same caption appears without a
    // night too, so finding the entry would not be enough.
    EXPECT_TRUE(place->isChecked());
    EXPECT_NE(trouve(nuits->menu(),
                     QStringLiteral("Transformer en absence la nuit %1 du 18/11/25").arg(zk::complementDe(p.nom(a)))),
              nullptr);
    // Images through the icon table.
    for (const QString &texte :
         {QStringLiteral("Copier cette barrette dans le Presse-Papiers"),
          QStringLiteral("Actions complémentaires qui concernent cette barrette"),
          QStringLiteral("Transformer cette barrette en absence (rattrapable par défaut)"),
          QStringLiteral("Actions qui concernent les nuits d'internat"), QStringLiteral("Actions sur les remarques"),
          QStringLiteral("Quel zoom\u00A0?"), QStringLiteral("Maladie")}) {
        // This entry follows a setting, so its icon is asked for only when the setting is on. The
        // other captions of the list must be present in any case.
        if (texte == QStringLiteral("Quel zoom\u00A0?") && !p.env->parametres.semainier()->afficherSousMenuQuelZoom())
            continue;
        QAction *x = trouve(menu, texte);
        ASSERT_NE(x, nullptr) << texte.toStdString();
        EXPECT_FALSE(x->icon().isNull()) << texte.toStdString();
    }

    // The night-start item: weekday and date, then the default part.
    const int colonne = v.vue.positionDe(p.mardi, a.id());
    // The night-start tag is the same for each AED, so the column of this AED on Tuesday is what
    // picks the right item.
    menu = v.vue.construireMenuItem(v.item(TPlannerRacine::TAG_DEBUT_NUIT, colonne));
    t = textesEtSections(menu);
    dansLOrdre(
        t,
        {QStringLiteral("<<< Actions spécifiques aux barrettes de nuit >>>"),
         QStringLiteral("Positionner %1 sur la nuit du mardi 18/11/25").arg(p.nom(a)),
         QStringLiteral("Actions sur les remarques"),
         QStringLiteral("Transformer en absence la nuit %1 du 18/11/25").arg(zk::complementDe(p.nom(a))),
         QStringLiteral("Considérer cette nuit %1 du 18/11/25 comme \"hors contrat\"").arg(zk::complementDe(p.nom(a))),
         QStringLiteral("Quelle vue afficher\u00A0?")});

    // The bar becomes an absence: the absence's menu ends with its AED's nights, the
    // deletions and the default part.
    v.vue.transformerBarretteEnAbsence(TMotifAbsences::tmaFormation, idBarrette);
    // The absence is a bar with an id of its own, found again by its AED and its kind. Excluding
    // those that come from a night keeps it apart from the second absence made further down.
    qint64 idAbsence = 0;
    for (const TBarrette *x : p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).elements())
        if (x->barretteAbsence() && x->AEDid() == a.id() && !x->origineNuit())
            idAbsence = x->id();
    ASSERT_NE(idAbsence, 0);
    // The new absence has no item in the view until this refresh. Without it the lookup on the
    // next line would have nothing to find.
    v.vue.miseAJourAffichage();
    menu = v.vue.construireMenuItem(v.item(idAbsence));
    t = textesEtSections(menu);
    dansLOrdre(t,
               {QStringLiteral("<<< Actions spécifiques aux barrettes d'absence >>>"),
                QStringLiteral("Actions sur les remarques"), QStringLiteral("Modifier le motif de cette absence"),
                QStringLiteral("Absence rattrapable ou pas"),
                QStringLiteral("Annuler cette absence et revenir à la barrette d'origine"),
                QStringLiteral("Actions qui concernent les nuits d'internat"),
                QStringLiteral("Toutes les commandes de suppression"), QStringLiteral("Quelle vue afficher\u00A0?")});
    EXPECT_FALSE(trouve(menu, QStringLiteral("Annuler cette absence"))->icon().isNull());

    // An absence that stands for a night has no night or deletion commands.
    v.vue.transformerNuitEnAbsence(TMotifAbsences::tmaMaladie, a.id(), p.mardi);
    // The same search with the last condition reversed: now the AED has two absences in the week,
    // and origineNuit tells the night's from the day bar's.
    qint64 idNuit = 0;
    for (const TBarrette *x : p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).elements())
        if (x->barretteAbsence() && x->AEDid() == a.id() && x->origineNuit())
            idNuit = x->id();
    ASSERT_NE(idNuit, 0);
    v.vue.miseAJourAffichage();
    t = textesEtSections(v.vue.construireMenuItem(v.item(idNuit)));
    // filter() looks for the words anywhere in a text, so a longer or reworded caption for the
    // nights would be caught as well.
    EXPECT_TRUE(t.filter(QStringLiteral("Actions qui concernent les nuits")).isEmpty()) << t.join('|').toStdString();
    EXPECT_TRUE(t.filter(QStringLiteral("Toutes les commandes de suppression")).isEmpty());
    EXPECT_TRUE(t.contains(QStringLiteral("Quelle vue afficher\u00A0?")));
}

// With boarding on Tuesday and Thursday only, two nights are the whole week for an AED. The test
// goes from none taken to both taken, then removes them in one command.
TEST(MenusSemainier, CommandesDesNuitsDUnAEDEtDeLEquipe)
{
    Planche p;
    const TSurveillant &a = p.aed(0), &b = p.aed(1);
    TActionsSemainier act = p.actions();
    p.videJour(p.mardi);
    // Thursday is emptied as well, so that neither of the week's two nights has an AED when the
    // first menu is built.
    p.videJour(p.jeudi);
    // Added after videJour, which would delete it. The last check of the test needs it: the
    // command on the whole service of the day has to have a service to act on.
    p.barretteJour(a, p.mardi);
    VuePlanche v(p);
    const QString semaineA = QStringLiteral("Positionner %1 sur la nuit du ...").arg(p.nom(a));
    const QString toutesA = QStringLiteral("Positionner %1 sur toutes les nuits de cette semaine").arg(p.nom(a));
    const QString supprimerA = QStringLiteral("Supprimer les 2 nuits de cette semaine de l'AED %1").arg(p.nom(a));

    // No night yet: all the nights offered, nothing to remove.
    QMenu *menu = v.vue.construireMenuJourAED(p.mardi, a.id());
    QAction *semaine = trouve(menu, semaineA);
    ASSERT_NE(semaine, nullptr);
    EXPECT_NE(trouve(semaine->menu(), toutesA), nullptr);
    // The prefix is short, so the search is limited to the week's submenu. Deletion commands
    // placed elsewhere in the menu cannot upset the check.
    EXPECT_EQ(trouve(semaine->menu(), QStringLiteral("Supprimer ")), nullptr);
    // The team's part: one submenu per active AED, each with its own nights.
    QAction *equipe = trouve(menu, QStringLiteral("Actions sur les nuits pour chaque AED de l'équipe"));
    ASSERT_NE(equipe, nullptr);
    EXPECT_FALSE(equipe->icon().isNull());
    QAction *deB = nullptr;
    // The name is compared whole and among the direct entries, not through trouve, because the
    // same name also occurs inside longer captions.
    for (QAction *x : equipe->menu()->actions())
        if (x->text() == p.nom(b))
            deB = x;
    ASSERT_NE(deB, nullptr);
    EXPECT_NE(trouve(deB->menu(), QStringLiteral("Positionner %1 sur la nuit du mardi 18/11/25").arg(p.nom(b))),
              nullptr);
    // Every night taken: no "toutes les nuits", the week's nights can go in one command.
    ASSERT_TRUE(act.positionnerAEDSurNuit(p.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(p.jeudi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    // The nights were placed by the action object, outside the view, so the view is refreshed
    // before its menu is built again.
    v.vue.miseAJourAffichage();
    menu = v.vue.construireMenuJourAED(p.mardi, a.id());
    semaine = trouve(menu, semaineA);
    ASSERT_NE(semaine, nullptr);
    // "Toutes les nuits" goes once there is no free night left to take, while the deletion
    // command, absent before, is now there.
    EXPECT_EQ(trouve(semaine->menu(), toutesA), nullptr);
    QAction *supprimer = trouve(semaine->menu(), supprimerA);
    ASSERT_NE(supprimer, nullptr);
    EXPECT_FALSE(supprimer->icon().isNull());
    // Counted just before the command, after the two nights were placed, so the difference
    // measured below is the command's alone.
    const int journal = p.env->collector.effectif();
    // Turned off so that the deletion needs no answer: trigger() runs the command to its end
    // before returning, and nothing here would answer a question.
    p.env->parametres.semainier()->setConfirmationAvantSuppressionBarrette(false);
    supprimer->trigger();
    // A person on a night is identified by the AED and the contract together, so both identifiers
    // are given.
    EXPECT_FALSE(p.semainier.listeBarrettes().estPositionneSurNuit(
        p.mardi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id())));
    // Two nights go but the journal grows by one: the command is recorded as a single action.
    EXPECT_EQ(p.env->collector.effectif(), journal + 1);
    // The header of an AED's column: the whole service as absences belongs here, the
    // deletion commands do not.
    const QStringList t = textesEtSections(v.vue.construireMenuJourAED(p.mardi, a.id()));
    EXPECT_FALSE(
        t.filter(
             QStringLiteral("Transformer en absence tout le service %1 du 18/11/25").arg(zk::complementDe(p.nom(a))))
            .isEmpty())
        << t.join('|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Toutes les commandes de suppression")));
}

TEST(MenusSemainier, ColonneVideDUnJourSansAEDQuiTravaille)
{
    Planche p;
    // The headcount line alone would keep the day from being empty.
    p.semainier.configuration().setAfficherLigneEffectifs(false);
    // Together with the headcount line turned off, this makes a day without work shrink to one
    // column with no AED. Both are set before the view is built, so that its first layout has that
    // column.
    p.env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(true);
    p.videJour(p.mardi);
    p.videJour(p.mardi.addDays(1));
    VuePlanche v(p);
    // The column stands for no AED, so it is looked up by a reserved identifier. A negative result
    // would mean the day still has ordinary columns.
    const int colonne = v.vue.positionDe(p.mardi, TPlannerRacine::ID_POSITION_JOUR_SANS_COLONNE);
    ASSERT_GE(colonne, 0);
    const int ouverture =
        p.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes();
    // One hour after the opening, so that the click falls within the day's hours: for an opening
    // at 8h, 480 + 60 = 540, that is 9h.
    const int unite = v.unite(ouverture + 60);
    ASSERT_GE(unite, 0);
    // The time in the expected caption is read back from the cell, which may start later than the
    // minute asked for.
    const QString debut = zk::formateMinutes(v.vue.cellStartMinute(unite), false);
    // A right click on the column's cell.
    v.vue.popupMenu()->clear();
    // The view's handler is called directly with the cell, the mode and the button, so this step
    // tests the choice of the menu and not the mouse handling of the grid.
    v.vue.virtual_clicCelluleVide(v.vue.plannerGeometry().cellRect({colonne, unite}).center(), {colonne, unite},
                                  TModeAffichage::tmaAED, TToucheMaj::relachee, TBoutonClic::droit);
    const QStringList t = textesEtSections(v.vue.popupMenu());
    v.vue.popupMenu()->hide();
    ASSERT_FALSE(t.isEmpty());
    // The caption stops at "pour": the names are in its submenu, which is examined further down.
    EXPECT_EQ(t.first(), QStringLiteral("Ajouter ici, à %1, une barrette le 18/11/25 pour").arg(debut));
    EXPECT_TRUE(t.filter(QStringLiteral("Transformer en absence")).isEmpty()) << t.join('|').toStdString();
    // The night section without an AED: the team's nights and the deletions.
    dansLOrdre(t,
               {QStringLiteral("Actions qui concernent les nuits d'internat"),
                QStringLiteral("Toutes les commandes de suppression"), QStringLiteral("Quelle vue afficher\u00A0?")});
    // One entry per AED who does not work, by its name alone, each with its lengths.
    QMenu *menu = v.vue.construireMenuCelluleVide({colonne, unite});
    QAction *haut = menu->actions().first();
    ASSERT_NE(haut->menu(), nullptr);
    EXPECT_FALSE(haut->icon().isNull());
    const QStringList noms = textesEtSections(haut->menu());
    const zk::TListeIdentifiants actifs = p.actions().aedActifs(p.mardi);
    // Nobody works that day, so the submenu must have as many entries as there are active AED on
    // that date.
    EXPECT_EQ(noms.size(), actifs.size()) << noms.join('|').toStdString();
    ASSERT_FALSE(actifs.isEmpty());
    EXPECT_TRUE(noms.contains(p.nom(*p.env->annee->equipe().objetParId(actifs.first()))))
        << noms.join('|').toStdString();
    QAction *premier = haut->menu()->actions().first();
    ASSERT_NE(premier->menu(), nullptr);
    EXPECT_FALSE(textesEtSections(premier->menu()).filter(QStringLiteral("avec <Aucun poste>")).isEmpty());
}

TEST(MenusSemainier, EnteteDesEffectifsPuisPartieParDefaut)
{
    Planche p;
    p.semainier.configuration().setAfficherLigneEffectifs(true);
    VuePlanche v(p);
    const int effectifs = v.vue.positionDe(p.mardi, TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS);
    // A negative position means the view has no such line. There is then no header to click on,
    // and the test is skipped.
    if (effectifs < 0)
        GTEST_SKIP() << "no headcount line";
    const QStringList t = menuApresClic(v.vue, centreEntetePosition(v.vue, effectifs));
    dansLOrdre(t, {QStringLiteral("<<< Actions spécifiques à la ligne des effectifs >>>"),
                   QStringLiteral("Ne plus afficher la ligne des effectifs"),
                   QStringLiteral("Quelle vue afficher\u00A0?")});
    // The default part follows the menu's own title, so the title of the default menu must not
    // show up in the middle.
    EXPECT_FALSE(t.contains(QString::fromUtf8(TITRE_PAR_DEFAUT)));
}

// Which menu each right click opens, word for word, for an editor and for a viewer: the
// posts view and the night zones give the titled default menu; a viewer's bar, night, cell
// and AED header menus give the default part alone.
TEST(MenusSemainier, MenusParDefautEtVisionneuse)
{
    Planche p;
    const TSurveillant &a = p.aed(0);
    p.videJour(p.mardi);
    const qint64 idBarrette = p.barretteJour(a, p.mardi).id();
    // The table below needs three things in the AED's Tuesday column: a day bar, a night and a
    // free cell at 14h. videJour, barretteJour and this call provide them, in that order.
    ASSERT_TRUE(
        p.actions().positionnerAEDSurNuit(p.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    const TPlageHoraireQuotidienne &plage =
        *p.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi);
    const QString titre = QString::fromUtf8(TITRE_PAR_DEFAUT);

    // The default part on this fixture's settings, as any menu ends.
    const QStringList partie{QStringLiteral("Quel(s) AED afficher\u00A0?"),
                             QStringLiteral("Quelle vue afficher\u00A0?"), QStringLiteral("Quel jour afficher\u00A0?")};
    // A menu made of the default part alone gets the title. When the same part closes another menu
    // it comes without one, as partie has it.
    const QStringList titree = QStringList{titre} + partie;

    // The posts view offers no post chooser while it shows only the posts in use.
    const QStringList titreePostes{titre, QStringLiteral("Quelle vue afficher\u00A0?"),
                                   QStringLiteral("Quel jour afficher\u00A0?")};

    // The first post column of Tuesday; a cell of a column at a minute.
    const auto poste = [&](VuePlanche &v) {
        // The posts come back for each day, so the date is tested along with the identifier.
        // Without it the post found could be Monday's.
        for (int i = 0; i < v.vue.nombreIdentifiantsPositions(); ++i)
            if (v.vue.renvoieIdentifiantPosition(i) > 0 && v.vue.datePosition(i) == p.mardi)
                return i;
        return -1;
    };
    // Worked out on the view it is given and not once for the test, because a new view is built
    // for each case and positions depend on its mode.
    const auto colonne = [&](VuePlanche &v) { return v.vue.positionDe(p.mardi, a.id()); };
    // The right click the grid hands the view, on a cell, a header or an item.
    const auto cellule = [&](int aMinute, bool aPostes) {
        // aMinute and aPostes are copied because the inner lambda runs later, from the table, when
        // the outer lambda's parameters no longer exist. The rest is captured by reference and
        // lives until the test ends.
        return [&, aMinute, aPostes](VuePlanche &v) {
            const int position = aPostes ? poste(v) : colonne(v);
            const widgets::PlannerCell c{position, v.unite(aMinute)};
            // The ASSERT leaves the lambda before the click. The popup menu then stays empty, and
            // the comparison of texts fails for that case too.
            ASSERT_GE(c.position, 0);
            ASSERT_GE(c.unit, 0);
            v.vue.virtual_clicCelluleVide(v.vue.plannerGeometry().cellRect(c).center(), c,
                                          aPostes ? TModeAffichage::tmaPostes : TModeAffichage::tmaAED,
                                          TToucheMaj::relachee, TBoutonClic::droit);
        };
    };
    const auto entete = [&](bool aPostes) {
        // The copy of aPostes has the same reason as in cellule: this lambda is called after
        // entete has returned.
        return [&, aPostes](VuePlanche &v) {
            const int position = aPostes ? poste(v) : colonne(v);
            ASSERT_GE(position, 0);
            v.vue.virtual_clicPosition(centreEntetePosition(v.vue, position), position,
                                       aPostes ? TModeAffichage::tmaPostes : TModeAffichage::tmaAED,
                                       TBoutonClic::droit);
        };
    };
    const auto item = [&](qint64 aTag, bool aColonne) {
        return [&, aTag, aColonne](VuePlanche &v) {
            // A day bar's tag is enough to find its item, so -1 is passed. The night tag is shared
            // between columns and needs the position of this AED's.
            widgets::PlannerItem *i = v.item(aTag, aColonne ? colonne(v) : -1);
            ASSERT_NE(i, nullptr);
            v.vue.virtual_clicItem(v.vue.itemDrawnRect(*i).center(), i, TModeAffichage::tmaAED, TBoutonClic::droit);
        };
    };
    // The bar made above runs from 9h to 10h and the other bars of the day are gone, so the cell
    // at 14 * 60 = 840 minutes is free and its caption reads 14h.
    const QString debutCellule = QStringLiteral("Ajouter ici, à 14h, une barrette le 18/11/25 pour %1").arg(p.nom(a));

    struct Cas
    {
        const char *nom;
        // Decides both the mode of the board for the case and which default part the menu must end
        // with.
        bool postes;
        // Takes the view as an argument since the table is built before any view exists.
        std::function<void(VuePlanche &)> clic;
        // The menu's texts: word for word when editeurEntier, else its first texts; a
        // viewer's word for word.
        QStringList editeur;
        bool editeurEntier;
        QStringList visionneuse;
    };
    const std::vector<Cas> cas{
        {"en-tête d'un poste", true, entete(true), titreePostes, true, titreePostes},
        {"cellule de la vue par postes", true, cellule(14 * 60, true), titreePostes, true, titreePostes},
        {"soirée d'une nuit", false, cellule(plage.heureFinEnMinutes(), false), titree, true, titree},
        {"barrette de jour",
         false,
         item(idBarrette, false),
         {QStringLiteral("<<< Actions spécifiques à cette barrette >>>")},
         false,
         partie},
        {"début de nuit",
         false,
         item(TPlannerRacine::TAG_DEBUT_NUIT, true),
         {QStringLiteral("<<< Actions spécifiques aux barrettes de nuit >>>")},
         false,
         partie},
        {"cellule libre d'un AED",
         false,
         cellule(14 * 60, false),
         {debutCellule, QStringLiteral("Autres AED de l'équipe qui ne travaillent pas aujourd'hui")},
         false,
         partie},
        {"en-tête d'un AED",
         false,
         entete(false),
         {QStringLiteral("Cloner le service %1 du 18/11/25 et l'attribuer à ...").arg(zk::complementDe(p.nom(a))),
          QStringLiteral("Transformer en absence tout le service %1 du 18/11/25").arg(zk::complementDe(p.nom(a)))},
         false,
         partie},
    };
    // Seven cases for two kinds of user make fourteen runs, the editor's first. The clicks open
    // menus and trigger no command, so the data is the same for each run.
    for (bool lecteur : {false, true})
        for (const Cas &c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (lecteur ? " (visionneuse)" : ""));
            // Set before the view is built, which then lays out its columns in that mode from the
            // start.
            p.semainier.configuration().setModeAffichage(c.postes ? TModeAffichage::tmaPostes : TModeAffichage::tmaAED);
            VuePlanche v(p, lecteur);
            v.vue.popupMenu()->clear();
            c.clic(v);
            const QStringList t = textesEtSections(v.vue.popupMenu());
            v.vue.popupMenu()->hide();
            // A viewer's menu is compared whole in each case. For an editor some cases list just
            // the first texts, and as many entries as listed are compared: two for the header of
            // an AED.
            if (lecteur || c.editeurEntier)
                EXPECT_EQ(t, lecteur ? c.visionneuse : c.editeur) << t.join('|').toStdString();
            else
                EXPECT_EQ(t.mid(0, c.editeur.size()), c.editeur) << t.join('|').toStdString();
            // Every menu ends with the default part.
            const QStringList &fin = c.postes ? titreePostes : partie;
            // In the posts view the first text of fin is the title, which is left out of this
            // comparison. There fin has three texts, so the last two of the menu are compared with
            // its last two. In the AED view the last three are.
            EXPECT_EQ(t.mid(t.size() - fin.size() + (c.postes ? 1 : 0)), fin.mid(c.postes ? 1 : 0))
                << t.join('|').toStdString();
        }
}

// The board's day submenu: the submenu and each of its items carry their image.
TEST(MenusSemainier, ImagesDuSousMenuQuelJour)
{
    Planche p;
    VuePlanche v(p);
    const int colonne = v.vue.positionDe(p.mardi, p.aed(0).id());
    ASSERT_GE(colonne, 0);
    QMenu *menu = v.vue.construireMenuCelluleVide({colonne, v.unite(14 * 60)});
    QAction *quelJour = trouve(menu, QStringLiteral("Quel jour afficher\u00A0?"));
    ASSERT_NE(quelJour, nullptr);
    // "Afficher seulement le" is the start of a caption that names a day, and the first such entry
    // is the one checked. The search fills the submenu before reading it, so it need not have been
    // opened.
    imagesDesItems(menu, {{QStringLiteral("Quel jour afficher\u00A0?"), 27},
                          {QStringLiteral("Afficher toute la semaine"), 79},
                          {QStringLiteral("Afficher juste les jours travaillés"), 80},
                          {QStringLiteral("Choisir les jours affichés"), 81},
                          {QStringLiteral("Afficher seulement le"), 27}});
}

// Under an AED's column the other AED of the team each get the whole caption; under the
// column of a day nobody works, their names alone.
TEST(MenusSemainier, AutresAEDQuiNeTravaillentPasAvecLeLibelleEntier)
{
    Planche p;
    const TSurveillant &a = p.aed(0);
    p.videJour(p.mardi);
    // This AED works on Tuesday and so has a column of its own. The submenu searched for below is
    // about the others.
    p.barretteJour(a, p.mardi);
    VuePlanche v(p);
    const int colonne = v.vue.positionDe(p.mardi, a.id());
    QMenu *menu = v.vue.construireMenuCelluleVide({colonne, v.unite(14 * 60)});
    QAction *autres = trouve(menu, QStringLiteral("Autres AED de l'équipe qui ne travaillent pas aujourd'hui"));
    ASSERT_NE(autres, nullptr);
    ASSERT_NE(autres->menu(), nullptr);
    QStringList attendus;
    // The identifiers come from the action class and their order from the team's sorting, with the
    // same name setting as the menu. The test therefore checks captions and order, not the rule
    // that decides who is free.
    zk::TListeIdentifiants ids = p.actions().aedQuiNeTravaillentPas(a.id(), p.mardi);
    for (qint64 id : p.env->annee->equipe().renvoieListeTriee(ids, p.env->parametres.semainier()->afficherDiminutifs()))
        attendus << QStringLiteral("Ajouter ici, à 14h, une barrette le 18/11/25 pour %1")
                        .arg(p.nom(*p.env->annee->equipe().objetParId(id)));
    // Two empty lists would compare equal, so an empty expectation is refused first.
    ASSERT_FALSE(attendus.isEmpty());
    EXPECT_EQ(textesEtSections(autres->menu()), attendus) << textesEtSections(autres->menu()).join('|').toStdString();
    for (QAction *x : autres->menu()->actions())
        EXPECT_FALSE(x->icon().isNull()) << x->text().toStdString();
}

// The header of the same day is photographed with no event, one before the opening, both, then one
// after the closing. The test requires the pictures to differ and does not compare them with a
// stored image.
TEST(MenusSemainier, LesGlyphesDesEvenementsSurLEnteteDuJour)
{
    Planche p;
    // Without a boarding night after Wednesday, events may stand on both sides.
    const QDate mercredi(2025, 11, 19);
    TListeBarrettesExceptionnelles &liste = p.semainier.listeBarrettesExceptionnelles();
    // Both places are emptied, false for the event before the opening and true for the one after
    // the closing, so that the first picture really is that of a day without events.
    for (bool fin : {false, true})
        if (TBarretteExceptionnelle *e = liste.renvoieEvenementExceptionnel(mercredi, fin))
            liste.supprimeObjetParId(e->id());
    const TPlageHoraireQuotidienne &plage =
        *p.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMercredi);
    auto evenement = [&](bool aFinDeJournee) {
        TListeInformationsAEDBarretteExceptionnelle participants{TInformationAEDBarretteExceptionnelle::Create(
            p.aed(0).id(), p.aed(0).contratActuel()->id(), THorsContrat::non, TTempsPresence::evenement, 0)};
        // The event touches the day without overlapping it. With an opening at 8h the first one
        // would run from 420 to 480 minutes; the other starts at the closing and lasts an hour as
        // well.
        const int debut = aFinDeJournee ? plage.heureFinEnMinutes() : plage.heureDebutEnMinutes() - 60;
        liste.ajoute(TBarretteExceptionnelle::creeEvenement({.date = mercredi,
                                                             .description = QStringLiteral("Réunion"),
                                                             .heureDebut = debut,
                                                             .heureFin = debut + 60,
                                                             .listeInformations = participants},
                                                            !aFinDeJournee),
                     true);
    };
    // The glyph's box in the header of Wednesday, grabbed after each change.
    auto boite = [&](VuePlanche &v) {
        // The day is found by the date of its first position, so the search does not depend on
        // which days the board shows or in what order.
        int groupe = -1;
        for (int g = 0; g < v.vue.groupCount() && groupe < 0; ++g)
            if (v.vue.datePosition(v.vue.group(g).first) == mercredi)
                groupe = g;
        // An ASSERT contains a return without a value and cannot be used in a lambda that returns
        // an image, so the check is an EXPECT.
        EXPECT_GE(groupe, 0);
        const widgets::PlannerGroup &g = v.vue.group(groupe);
        const QRectF entete = v.vue.plannerGeometry().groupHeaderRect({g.first, g.last}, widgets::PlannerSide::Near);
        // The same routine that places glyphs gives the box here. toAlignedRect widens it to whole
        // pixels, so that no edge of the glyph is cut off.
        const QRect r =
            rectangleGlyphe(TPositionGlyphe::tpgCoinHautDroit, entete, v.vue.affichageHorizontal(), 5).toAlignedRect();
        return v.vue.viewport()->grab(r).toImage();
    };
    // True when each pixel equals the first one, which is the case for a box holding nothing but
    // background. An empty image gives true as well, so it would fail the check made on the three
    // pictures.
    auto uni = [](const QImage &aImage) {
        for (int y = 0; y < aImage.height(); ++y)
            for (int x = 0; x < aImage.width(); ++x)
                if (aImage.pixel(x, y) != aImage.pixel(0, 0))
                    return false;
        return true;
    };
    QImage sans, avant, apres, deux;
    {
        // Each state gets a view of its own, closed at the end of the block, so nothing drawn for
        // one state can remain in the next picture.
        VuePlanche v(p);
        sans = boite(v);
    }
    evenement(false);
    {
        VuePlanche v(p);
        avant = boite(v);
    }
    evenement(true);
    {
        VuePlanche v(p);
        deux = boite(v);
    }
    // Removing the first event leaves the second alone. That gives the third state without
    // creating anything new; the event must exist, since the result is dereferenced.
    liste.supprimeObjetParId(liste.renvoieEvenementExceptionnel(mercredi, false)->id());
    {
        VuePlanche v(p);
        apres = boite(v);
    }
    // A null reference would differ from the other pictures without proving anything.
    ASSERT_FALSE(sans.isNull());
    for (const QImage *i : {&avant, &apres, &deux}) {
        EXPECT_FALSE(uni(*i));
        EXPECT_NE(*i, sans);
    }
    // The three are compared two by two, so the header must tell before, after and both apart, and
    // not just show that there is some event.
    EXPECT_NE(avant, apres);
    EXPECT_NE(avant, deux);
    EXPECT_NE(apres, deux);
}

TEST(MenusSemainier, LEcran27MontreSonAideEtSOuvreAuJournal)
{
    Planche p;
    const QDate mercredi(2025, 11, 19);
    // These are copied out while the screen is open. Once the call below has returned, the form
    // can no longer be asked.
    QString url;
    bool aideVisible = false;
    // Registered before the screen is opened, because the opening call does not return until the
    // screen is closed. The callback reads what the test needs and then rejects the form, which
    // lets the call return.
    const testsupport::DialogueAttendu dialogue(QStringLiteral("FormOuvertureExceptionnelle"), [&](QWidget *w) {
        auto *f = static_cast<TFormOuvertureExceptionnelle *>(w);
        url = f->helper()->urlAide;
        aideVisible = f->helper()->boutonAide() != nullptr && !f->helper()->boutonAide()->isHidden();
        f->reject();
    });
    // Read before the first opening, so that the two entries checked below are at debut and debut
    // + 1.
    const int debut = p.env->collector.effectif();
    afficheEcran27AjouterOuvertureEvenement(nullptr, &p.env->collector, p.env->theme, {&p.aed(0)}, true, true, 18 * 60,
                                            mercredi);
    EXPECT_TRUE(dialogue.vue());
    EXPECT_TRUE(url.endsWith(QStringLiteral("09_09_ajouter_evenement_exceptionnel.php"))) << url.toStdString();
    EXPECT_TRUE(aideVisible);

    // Each way in is recorded once, as an opening or as an event.
    const testsupport::DialogueAttendu ouverture(QStringLiteral("FormOuvertureExceptionnelle"),
                                                 [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    const QDate samedi(2025, 11, 22);
    afficheEcran27AjouterOuvertureEvenement(nullptr, &p.env->collector, p.env->theme, {&p.aed(0)}, false, false, 0,
                                            samedi);
    // Both screens were rejected and yet there are two more entries: what is recorded is the
    // opening of the screen, not a change made in it.
    ASSERT_EQ(p.env->collector.effectif(), debut + 2);
    // The entries follow the order of the calls: the event at debut, the opening at debut + 1.
    for (int i : {0, 1}) {
        const auto &a = p.env->collector.renvoieObjet(debut + i)->action();
        EXPECT_EQ(a.numeroUnique(), -100);
        EXPECT_EQ(a.remarque(),
                  i == 0 ? QStringLiteral("Événement exceptionnel") : QStringLiteral("Ouverture exceptionnelle"));
    }
    // The board hands its journal to the screen.
    int avant = 0;
    {
        VuePlanche v(p);
        // Counted once the view exists, so that only what the command below records is measured.
        avant = p.env->collector.effectif();
        const testsupport::DialogueAttendu modifier(QStringLiteral("FormOuvertureExceptionnelle"),
                                                    [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        // No collector is passed here, unlike the direct calls above. The view has to supply the
        // one from its context for the entry to appear.
        v.vue.ajouterOuvertureEvenement(samedi, TPlaceExceptionnelle::ouverture());
    }
    ASSERT_EQ(p.env->collector.effectif(), avant + 1);
    EXPECT_EQ(p.env->collector.renvoieObjet(avant)->action().remarque(), QStringLiteral("Ouverture exceptionnelle"));
}

// ---------------------------------------------------------------- screen 27's text

TEST(ChoixSemainier, TexteDesOuverturesEtEvenementsSelonLeChoixDeLEcran27)
{
    using A = TAffichageInformationBarretteExceptionnelle;
    Planche p;
    const QDate mercredi(2025, 11, 19), samedi(2025, 11, 22);
    p.vueEntiere();
    // With Saturday empty and only the working AED shown, that day has a single column, where the
    // opening gives exactly one item.
    p.videJour(samedi);
    const TSurveillant &a0 = p.aed(0), &a1 = p.aed(1);
    // Builds one record per AED, with the identifier and current contract of each. The number of
    // participants decides how many items an event has on the board.
    auto participants = [&](std::initializer_list<const TSurveillant *> aAED) {
        TListeInformationsAEDBarretteExceptionnelle l;
        for (const TSurveillant *x : aAED)
            l.push_back(TInformationAEDBarretteExceptionnelle::Create(x->id(), x->contratActuel()->id(),
                                                                      THorsContrat::non, TTempsPresence::evenement, 0));
        return l;
    };
    TListeBarrettesExceptionnelles &liste = p.semainier.listeBarrettesExceptionnelles();
    // These checks make sure the three objects created below are the only ones on their days.
    // Another one would change the number of items counted for a tag.
    ASSERT_EQ(liste.renvoieOuvertureExceptionnelle(samedi), nullptr);
    ASSERT_FALSE(liste.unEvenementExceptionnel(mercredi));
    // The list returns the object it has taken in, and the test keeps the pointer to change the
    // text choice later. From 8h to 12h the counted time is 4h, as the expected texts say.
    TBarretteExceptionnelle *ouverture =
        liste.ajoute(TBarretteExceptionnelle::creeOuverture({.date = samedi,
                                                             .description = QStringLiteral("Portes ouvertes"),
                                                             .heureDebut = hm(8),
                                                             .heureFin = hm(12),
                                                             .listeInformations = participants({&a0})}),
                     true);
    TBarretteExceptionnelle *avant =
        liste.ajoute(TBarretteExceptionnelle::creeEvenement({.date = mercredi,
                                                             .description = QStringLiteral("Accueil"),
                                                             .heureDebut = hm(6),
                                                             .heureFin = hm(7),
                                                             .listeInformations = participants({&a0})},
                                                            true),
                     true);
    // The flat value replaces the real length: the event lasts 1h30 from 18h to 19h30, but 45 mn
    // are counted. Its two participants give the plural "2 AED prévus" and two items on the board.
    TBarretteExceptionnelle *apres =
        liste.ajoute(TBarretteExceptionnelle::creeEvenement({.date = mercredi,
                                                             .description = QStringLiteral("Conseil"),
                                                             .heureDebut = hm(18),
                                                             .heureFin = hm(19, 30),
                                                             .listeInformations = participants({&a0, &a1}),
                                                             .forfaitaire = true,
                                                             .valeurForfait = 45},
                                                            false),
                     true);
    // The opening stands in the empty Saturday's own column.
    p.env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(true);
    VuePlanche v(p);
    struct Cas
    {
        A mode;
        const char *ouverture, *avant, *apres; // nullptr: the full description
    };
    // One row for each text choice, with the texts for the opening, the early event and the late
    // event. Descriptions and times come from the objects above: in the amplitude row, 6h to 7h
    // gives 1h.
    const Cas cas[] = {
        {A::taiTout, nullptr, nullptr, nullptr},
        {A::taiDescriptionHorairesAmplitude, "Portes ouvertes - De 8h à 12h - Temps de travail décompté\u00A0: 4h",
         "Accueil - De 6h à 7h - Temps de travail décompté\u00A0: 1h",
         "Conseil - De 18h à 19h30 - Temps de travail décompté\u00A0: 45 mn"},
        {A::taiNombreAEDSelectionnes, "1 AED prévu", "1 AED prévu", "2 AED prévus"},
        {A::taiHoraires, "De 8h à 12h", "De 6h à 7h", "De 18h à 19h30"},
        {A::taiAmplitude, "Temps de travail décompté\u00A0: 4h", "Temps de travail décompté\u00A0: 1h",
         "Temps de travail décompté\u00A0: 45 mn"},
        {A::taiDescription, "Portes ouvertes", "Accueil", "Conseil"},
        {A::taiRien, "", "", ""},
    };
    // The order must stay that of the three texts in Cas, because the loop below uses the same
    // index for the bar and its expected text.
    const std::pair<TBarretteExceptionnelle *, qint64> barres[] = {
        {ouverture, TPlannerRacine::TAG_OUVERTURE_EXCEPTIONNELLE},
        {avant, TPlannerRacine::TAG_EVENEMENT_AVANT_OUVERTURE},
        {apres, TPlannerRacine::TAG_EVENEMENT_APRES_FERMETURE}};
    for (const Cas &c : cas)
        testsupport::essaieLigne("text mode " + std::to_string(static_cast<int>(c.mode)), [&] {
            for (const auto &[barre, tag] : barres)
                barre->setAffichageTexte(c.mode);
            // Changing the choice on the objects does not redraw the board here, so one refresh
            // follows the three changes and the items are looked up after it.
            v.vue.miseAJourAffichage();
            const char *attendus[] = {c.ouverture, c.avant, c.apres};
            for (int i = 0; i < 3; ++i) {
                const auto &[barre, tag] = barres[i];
                const auto items = v.items(tag);
                // One item per participant's column (the opening: the day's own column).
                ASSERT_EQ(items.size(), std::size_t(i == 2 ? 2 : 1)) << ordinal(c.mode) << " " << i;
                for (const widgets::PlannerItem *item : items) {
                    // A null pointer stands for the full description, worked out by the bar
                    // itself. An empty string is a real expectation: the item must then show no
                    // text.
                    const QString attendu =
                        attendus[i] ? QString::fromUtf8(attendus[i]) : barre->descriptionComplete(true);
                    EXPECT_EQ(item->text(), attendu) << ordinal(c.mode) << " " << i;
                    // The tooltip keeps the full description whatever the text choice, so nothing
                    // is lost when the bar shows little or nothing.
                    EXPECT_EQ(item->hint(), barre->descriptionComplete(true)) << ordinal(c.mode) << " " << i;
                }
            }
        });

    // A double click on the event opens screen 27; another choice there shows at once.
    apres->setAffichageTexte(A::taiDescription);
    v.vue.miseAJourAffichage();
    widgets::PlannerItem *item = v.item(TPlannerRacine::TAG_EVENEMENT_APRES_FERMETURE);
    ASSERT_NE(item, nullptr);
    // The point is taken before the double click, because validating the screen refreshes the
    // board and the item may be replaced.
    const QPointF centre = v.vue.itemDrawnRect(*item).center();
    bool vu = false;
    const testsupport::DialogueAttendu dialogue(QStringLiteral("FormOuvertureExceptionnelle"), [&](QWidget *w) {
        auto *f = static_cast<TFormOuvertureExceptionnelle *>(w);
        // The list of choices follows the order of the enumeration, so an ordinal serves as an
        // index. Inserting a value in one without the other would break this.
        vu = f->cbbAffichageTexte->currentIndex() == ordinal(A::taiDescription);
        f->cbbAffichageTexte->setCurrentIndex(ordinal(A::taiHoraires));
        ASSERT_NE(f->helper()->boutonValider(), nullptr);
        // The form is closed by its own validate button and not by a direct call, so the new
        // choice goes through the same path as a user's.
        f->helper()->boutonValider()->click();
    });
    const int journal = p.env->collector.effectif();
    // This returns once the callback above has closed the screen, so the results can be checked on
    // the next lines.
    QTest::mouseDClick(v.vue.viewport(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(dialogue.vue());
    EXPECT_TRUE(vu);
    EXPECT_EQ(apres->affichageTexte(), A::taiHoraires);
    EXPECT_EQ(p.env->collector.effectif(), journal + 2); // the screen's opening, then the change
    // No refresh is asked for by the test here: the board must have updated the items of both
    // participants itself.
    for (const widgets::PlannerItem *x : v.items(TPlannerRacine::TAG_EVENEMENT_APRES_FERMETURE)) {
        EXPECT_EQ(x->text(), QStringLiteral("De 18h à 19h30"));
        EXPECT_EQ(x->hint(), apres->descriptionComplete(true));
    }
    enregistre(v.vue, QStringLiteral("semainier_evenement_texte_choisi.png"));
}

// ---------------------------------------------------------------- the coefficient command

TEST(ChoixSemainier, SousMenuDuCoefficientSelonLaCaseDeLaPage)
{
    Planche p;
    p.vueEntiere();
    p.videJour(p.mardi);
    const qint64 id = p.ajouteBarretteJour(p.aed(0), p.mardi, hm(9), hm(11));
    TParametresApplicationSemainier &page = *p.env->parametres.semainier();
    // The default settings: the weekly planning's weighted bars are off, the box is ticked.
    ASSERT_FALSE(page.utiliserBarrettesCoefficientees());
    ASSERT_TRUE(page.inclureModifierCoefficientDansPopup());
    VuePlanche v(p);
    // Gives the view's own popup menu, which keeps its entries once hidden. The next call clears
    // it, so actions obtained from one call must not be used after the following one.
    auto menuApresClicDroit = [&]() -> QMenu * {
        widgets::PlannerItem *item = v.item(id);
        if (item == nullptr)
            return nullptr;
        v.vue.popupMenu()->clear();
        clicDroit(v.vue, v.vue.itemDrawnRect(*item).center());
        QMenu *menu = v.vue.popupMenu();
        menu->hide();
        return menu;
    };
    QMenu *menu = menuApresClicDroit();
    ASSERT_NE(menu, nullptr);
    QAction *coefficient = trouve(menu, QStringLiteral("Modifier le coefficient de cette barrette"));
    ASSERT_NE(coefficient, nullptr);
    ASSERT_NE(coefficient->menu(), nullptr);
    // It acts on the bar: a coefficient other than 1, one undo step.
    QAction *autre = nullptr;
    // The ticked entry is the bar's present coefficient and choosing it would change nothing. The
    // first enabled entry without a tick is therefore taken.
    for (QAction *x : coefficient->menu()->actions())
        if (x->isEnabled() && !x->isChecked() && autre == nullptr)
            autre = x;
    ASSERT_NE(autre, nullptr);
    // Counted just before the command, since creating the bar may have added steps of its own.
    const int undo = p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).nombreEtapesUndo();
    autre->trigger();
    // The bar is read again by its id after the command, so the check does not rest on a reference
    // taken before the change.
    EXPECT_GT(p.barrette(id).coefficient(), 1.0f);
    EXPECT_EQ(p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).nombreEtapesUndo(), undo + 1);

    // The box unticked: no such command.
    page.setInclureModifierCoefficientDansPopup(false);
    menu = menuApresClicDroit();
    ASSERT_NE(menu, nullptr);
    // Shows that the bar's menu did open. On an empty menu the next check would pass without
    // proving anything.
    EXPECT_NE(trouve(menu, QStringLiteral("Copier cette barrette")), nullptr);
    EXPECT_EQ(trouve(menu, QStringLiteral("Modifier le coefficient")), nullptr);
}

// ---------------------------------------------------------------- the icon boxes

// The board drawn as a person sees it, and as the print path draws it (the whole grid, at
// the viewport's size so that the items lie at the same places).
QImage imageEcran(TPlannerSemainier &aVue)
{
    // Pending repaints are carried out first. The conversion to RGB32 then gives the same pixel
    // format for each drawing, so that pixels can be compared by value.
    QCoreApplication::processEvents();
    return aVue.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage imagePapier(TPlannerSemainier &aVue)
{
    // The image has the viewport's size, so a square measured on a screen item covers the same
    // item on paper and one list of squares serves both.
    QImage image(aVue.viewport()->size(), QImage::Format_RGB32);
    // A new QImage has undefined contents. Without the fill, pixels the grid does not paint could
    // differ from one drawing to the next.
    image.fill(Qt::white);
    QPainter p(&image);
    aVue.renderGrid(p, QRectF(QPointF(0, 0), QSizeF(aVue.viewport()->size())));
    return image;
}

// Where a glyph of an item is drawn (as the board's drawing routine places it).
QRect carreGlyphe(const QRectF &aItem, TPositionGlyphe aPosition, bool aHorizontal)
{
    // The square is centred in the box set aside for the glyph, and its side is the smallest of
    // the box's width, its height and TAILLE_GLYPHE. A box of 40 by 6 would give a side of at most
    // 6.
    const QRectF boite = rectangleGlyphe(aPosition, aItem, aHorizontal, 0);
    const double cote = std::min({boite.width(), boite.height(), TAILLE_GLYPHE});
    return QRectF(boite.center().x() - cote / 2, boite.center().y() - cote / 2, cote, cote).toAlignedRect();
}

// The pixels of a square that differ between two drawings.
int pixelsDifferents(const QImage &aImage, const QImage &aReference, const QRect &aCarre)
{
    // The square is cut down to what both images cover, so no pixel is read outside them. If
    // nothing is left the loops do not run and the result is 0.
    const QRect c = aCarre & aImage.rect() & aReference.rect();
    int n = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            n += aImage.pixel(x, y) != aReference.pixel(x, y);
    return n;
}

// The images the print path draws inside a square (the texts are drawn as texts).
int imagesTracees(TPlannerSemainier &aVue, const QRect &aCarre)
{
    testsupport::TPeintreEnregistreur device(aVue.viewport()->size());
    {
        // The painter lives in a block of its own so that it finishes its work on the device
        // before the traces are read.
        QPainter p(&device);
        aVue.renderGrid(p, QRectF(QPointF(0, 0), QSizeF(aVue.viewport()->size())));
    }
    int n = 0;
    // The square is widened by one pixel on each side to allow for rounding between the item's
    // coordinates and whole pixels. A trace less than 8 wide is not counted as a glyph. The
    // condition adds 1 or 0 to the total.
    for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::autre))
        n += QRectF(aCarre).adjusted(-1, -1, 1, 1).contains(t.rect) && t.rect.width() >= 8;
    return n;
}

// The board is first drawn with the three boxes unticked. Later drawings are compared with that
// reference inside each glyph's square, in three ways: pixels on screen, pixels on paper, and the
// images the print path issues.
TEST(ChoixSemainier, CasesDesIconesSurLEcranEtSurLePapier)
{
    Planche p;
    p.vueEntiere();
    p.videJour(p.mardi);
    // No text on the day bars: their glyph squares hold the glyph or the fill alone.
    p.semainier.configuration().setModeAffichageInfosBarrettesAED(TModeAffichageInfosBarrettes::tmiVide);
    const TSurveillant &a0 = p.aed(0), &a1 = p.aed(1), &a2 = p.aed(2);
    // The three bars have the same hours but belong to three AED, so each stands in its own column
    // and the squares do not overlap.
    const qint64 cadeau = p.ajouteBarretteJour(a0, p.mardi, hm(9), hm(12));
    p.barrette(cadeau).setCadeau(true);
    const qint64 horsContrat = p.ajouteBarretteJour(a1, p.mardi, hm(9), hm(12));
    p.barrette(horsContrat).setHorsContrat(true);
    const qint64 jour = p.ajouteBarretteJour(a2, p.mardi, hm(9), hm(12));
    // The absence gets its own id, so it is found again below by its AED. The id of the bar it
    // came from would not lead to the right item.
    ASSERT_TRUE(p.actions().transformerBarretteEnAbsence(TMotifAbsences::tmaMaladie, jour));
    qint64 absence = 0;
    for (const TBarrette *x : p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).elements())
        if (x->barretteAbsence() && x->AEDid() == a2.id())
            absence = x->id();
    ASSERT_GT(absence, 0);
    ASSERT_TRUE(
        p.actions().positionnerAEDSurNuit(p.mardi, TPlacementNuit::placer, a0.id(), TEnregistrementEdition::aucun()));
    // This command switches the state over, so it must be called once: the night has just been
    // placed and is not off-contract yet.
    ASSERT_TRUE(p.actions().basculerNuitHorsContrat(a0.id(), p.mardi));

    VuePlanche v(p);
    const bool horizontal = v.vue.affichageHorizontal();
    // The settings dialog, on the board's page.
    TContexteEcran24ParametresApplication contexte;
    // The dialog gets the address of the very settings the board reads, not a copy, so a box
    // changed in the dialog can act on the board.
    contexte.parametres = &p.env->parametres;
    contexte.dispatcher = &p.env->dispatcher;
    contexte.listePostes = &p.env->annee->listeDesPostes();
    contexte.internat = true;
    contexte.semainierCree = true;
    // Opens a new dialog on the board's page, puts one box, found by its object name, in the state
    // wanted and applies it. No refresh of the board is made here: the drawings taken afterwards
    // must show the change by themselves.
    auto coche = [&](const char *aCase, bool aCoche) {
        TFormParametresApplication form(nullptr, contexte, rpSemainier, QStringLiteral("Configuration du programme"));
        form.show();
        QCheckBox *c = form.page(rpSemainier)->findChild<QCheckBox *>(QString::fromUtf8(aCase));
        ASSERT_NE(c, nullptr) << aCase;
        // A click toggles the box, so it is made only when the state differs. Asking twice for the
        // same state changes nothing.
        if (c->isChecked() != aCoche)
            c->click();
        form.injecteModifications();
    };
    struct Glyphe
    {
        // Also the key in the maps compared below, where attendu picks glyphs by the start of this
        // name. Renaming one can change which box it answers to.
        const char *nom;
        qint64 tag;
        // -1 when the tag alone finds the item. The night needs its column, because its tag is
        // shared.
        int position;
        TPositionGlyphe ou;
    };
    // Five glyphs on four items: the absence carries one at each end. Both belong to the same box,
    // which is why their names start with the same word.
    const Glyphe glyphes[] = {
        {"cadeau", cadeau, -1, TPositionGlyphe::tpgFin},
        {"hors contrat", horsContrat, -1, TPositionGlyphe::tpgDebut},
        {"absence (rattrapable)", absence, -1, TPositionGlyphe::tpgDebut},
        {"absence (motif)", absence, -1, TPositionGlyphe::tpgFin},
        {"nuit hors contrat", TPlannerRacine::TAG_DEBUT_NUIT, v.vue.positionDe(p.mardi, a0.id()),
         TPositionGlyphe::tpgDebut},
    };
    // Filled in the order of glyphes, so the same index names a glyph and its square. The squares
    // are measured once, which supposes that changing a box does not move the items.
    std::vector<QRect> carres;
    for (const Glyphe &g : glyphes) {
        widgets::PlannerItem *item = v.item(g.tag, g.position);
        ASSERT_NE(item, nullptr) << g.nom;
        carres.push_back(carreGlyphe(v.vue.itemDrawnRect(*item), g.ou, horizontal));
    }
    // Ticked by default, as the board always drew its glyphs.
    const TParametresApplicationSemainier &page = *p.env->parametres.semainier();
    ASSERT_TRUE(page.afficherGlyphBarretteCadeau() && page.afficherGlyphBarretteAbsence() &&
                page.afficherGlyphBarretteHorsContrat());
    // The board with every box unticked: the reference, where the print path draws no image
    // in any glyph's square.
    for (const char *c : {"cbInclureGlyphCadeau", "cbInclureGlyphAbsence", "cbInclureGlyphHorsContrat"})
        coche(c, false);
    // Taken after the three boxes were unticked and before they are ticked again. The later
    // comparisons rest on these two images.
    const QImage sansEcran = imageEcran(v.vue), sansPapier = imagePapier(v.vue);
    for (std::size_t i = 0; i < carres.size(); ++i)
        EXPECT_EQ(imagesTracees(v.vue, carres[i]), 0) << glyphes[i].nom;
    enregistre(v.vue, QStringLiteral("semainier_icones_decochees.png"));
    // Each glyph drawn (true) or not: its square on screen and on paper against the
    // reference, and the images the print path draws there.
    auto dessines = [&]() {
        // Five glyphs and three ways of checking give fifteen entries, such as "écran cadeau".
        // Comparing whole maps shows which ones are wrong in a single failure.
        std::map<std::string, bool> d;
        // In this lambda p is the paper image and hides the Planche of the same name.
        const QImage e = imageEcran(v.vue), p = imagePapier(v.vue);
        for (std::size_t i = 0; i < carres.size(); ++i) {
            const std::string nom = glyphes[i].nom;
            // More than 20 pixels must differ before a glyph counts as drawn, so a few stray
            // pixels are not enough.
            d["écran " + nom] = pixelsDifferents(e, sansEcran, carres[i]) > 20;
            d["papier " + nom] = pixelsDifferents(p, sansPapier, carres[i]) > 20;
            d["tracé " + nom] = imagesTracees(v.vue, carres[i]) > 0;
        }
        return d;
    };
    // Builds the same fifteen keys, true except for the names starting with one of aSans.
    // "absence" thus removes both absence glyphs, while "hors contrat" does not cover "nuit hors
    // contrat", which has to be listed too.
    auto attendu = [&](std::initializer_list<const char *> aSans) {
        std::map<std::string, bool> d;
        for (const char *support : {"écran ", "papier ", "tracé "})
            for (const Glyphe &g : glyphes) {
                bool present = true;
                for (const char *s : aSans)
                    present = present && !std::string(g.nom).starts_with(s);
                d[std::string(support) + g.nom] = present;
            }
        return d;
    };
    for (const char *c : {"cbInclureGlyphCadeau", "cbInclureGlyphAbsence", "cbInclureGlyphHorsContrat"})
        coche(c, true);
    // Ticked: every glyph; each box unticked: its glyphs alone go.
    EXPECT_EQ(dessines(), attendu({}));
    enregistre(v.vue, QStringLiteral("semainier_icones_cochees.png"));
    // From here one box is off at a time and is ticked again before the next. A glyph missing from
    // a result can then only be due to the box under test.
    coche("cbInclureGlyphCadeau", false);
    EXPECT_EQ(dessines(), attendu({"cadeau"}));
    coche("cbInclureGlyphCadeau", true);
    coche("cbInclureGlyphAbsence", false);
    EXPECT_EQ(dessines(), attendu({"absence"}));
    coche("cbInclureGlyphAbsence", true);
    coche("cbInclureGlyphHorsContrat", false);
    // One box governs two glyphs, on the day bar and on the night, so both names are given.
    EXPECT_EQ(dessines(), attendu({"hors contrat", "nuit hors contrat"}));
    coche("cbInclureGlyphHorsContrat", true);
    EXPECT_EQ(dessines(), attendu({}));
}

// ---------------------------------------------------------------- screenshots

TEST(CapturesMenusSemainier, BarretteAbsenceNuitColonneVideEtMenuParDefaut)
{
    Planche p;
    p.env->parametres.semainier()->setAfficherSousMenuQuelZoom(true);
    const TSurveillant &a = p.aed(0);
    p.videJour(p.mardi);
    const qint64 idBarrette = p.barretteJour(a, p.mardi).id();
    // Thursday's bar is the one turned into an absence later. Tuesday's stays a day bar for the
    // first pictures.
    const qint64 idAutre = p.barretteJour(a, p.mardi.addDays(2)).id();
    ASSERT_TRUE(
        p.actions().positionnerAEDSurNuit(p.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    {
        // The block closes this view before the settings change and the days are emptied, and the
        // last picture is taken on a new one.
        VuePlanche v(p);
        // The title line is an item inside the menu, greyed, as in the planning's menus; a
        // section would be drawn over the menu's top border.
        const auto titreDedans = [](const QMenu *aMenu, const QString &aTitre) {
            ASSERT_FALSE(aMenu->actions().isEmpty());
            const QAction *titre = aMenu->actions().first();
            EXPECT_EQ(titre->text(), aTitre);
            EXPECT_FALSE(titre->isSeparator()) << aTitre.toStdString();
            EXPECT_FALSE(titre->isEnabled()) << aTitre.toStdString();
            // actionGeometry takes a pointer that is not const, hence the cast; nothing is
            // changed. The title must start below the frame, whose thickness the style gives.
            EXPECT_GE(aMenu->actionGeometry(const_cast<QAction *>(titre)).top(),
                      aMenu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, aMenu));
        };
        titreDedans(v.vue.construireMenuItem(v.item(idBarrette)),
                    QStringLiteral("<<< Actions spécifiques à cette barrette >>>"));
        titreDedans(v.vue.construireMenuItem(v.item(TPlannerRacine::TAG_DEBUT_NUIT, v.vue.positionDe(p.mardi, a.id()))),
                    QStringLiteral("<<< Actions spécifiques aux barrettes de nuit >>>"));
        // The texts name an entry and then one inside its submenu, so the picture shows the levels
        // opened one from the other.
        enregistreMenu(v.vue.construireMenuItem(v.item(idBarrette)),
                       {QStringLiteral("Actions qui concernent les nuits d'internat"),
                        QStringLiteral("Positionner %1 sur la nuit du ...").arg(p.nom(a))},
                       QStringLiteral("menu_semainier_barrette.png"));
        enregistreMenu(
            v.vue.construireMenuItem(v.item(TPlannerRacine::TAG_DEBUT_NUIT, v.vue.positionDe(p.mardi, a.id()))),
            {QStringLiteral("Transformer en absence la nuit")}, QStringLiteral("menu_semainier_nuit.png"));
        v.vue.transformerBarretteEnAbsence(TMotifAbsences::tmaExamen, idAutre);
        // Without this refresh the absence just made would have no item, and the menu below could
        // not be built for it.
        v.vue.miseAJourAffichage();
        qint64 idAbsence = 0;
        for (const TBarrette *x : p.semainier.listeBarrettes().renvoieListeBarrettes(p.lundi).elements())
            if (x->barretteAbsence() && x->AEDid() == a.id())
                idAbsence = x->id();
        enregistreMenu(v.vue.construireMenuItem(v.item(idAbsence)), {QStringLiteral("Absence rattrapable ou pas")},
                       QStringLiteral("menu_semainier_absence.png"));
    }
    // These settings and the two emptied days give Tuesday its single column without AED, as in
    // the test on that column. They come before the new view so that it is laid out this way from
    // the start.
    p.semainier.configuration().setAfficherLigneEffectifs(false);
    p.env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(true);
    p.videJour(p.mardi);
    p.videJour(p.mardi.addDays(1));
    VuePlanche v(p);
    const int colonne = v.vue.positionDe(p.mardi, TPlannerRacine::ID_POSITION_JOUR_SANS_COLONNE);
    const int ouverture =
        p.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes();
    // The cell is one hour after the opening. The second text is the name of the first active AED,
    // whose own submenu is thus opened in the picture.
    enregistreMenu(v.vue.construireMenuCelluleVide({colonne, v.unite(ouverture + 60)}),
                   {QStringLiteral("Ajouter ici"),
                    p.nom(*p.env->annee->equipe().objetParId(p.actions().aedActifs(p.mardi).first()))},
                   QStringLiteral("menu_semainier_colonne_vide.png"));
}

TEST(CapturesMenusSemainier, MenusParDefautDuSemainier)
{
    Planche p;
    p.env->parametres.semainier()->setAfficherSousMenuQuelZoom(true);
    const TSurveillant &a = p.aed(0);
    p.videJour(p.mardi);
    const qint64 idBarrette = p.barretteJour(a, p.mardi).id();
    {
        // The posts view: a post's header gives the titled default menu.
        p.semainier.configuration().setModeAffichage(TModeAffichage::tmaPostes);
        // Built after the change of mode, so its positions are posts. The view is closed before
        // the board goes back to the AED view.
        VuePlanche v(p);
        int poste = -1;
        // Stops at the first position that stands for a post on Tuesday; the date is tested
        // because the same posts appear under other days.
        for (int i = 0; i < v.vue.nombreIdentifiantsPositions() && poste < 0; ++i)
            if (v.vue.renvoieIdentifiantPosition(i) > 0 && v.vue.datePosition(i) == p.mardi)
                poste = i;
        ASSERT_GE(poste, 0);
        QMenu *menu = v.vue.construireMenuPosition(poste, TModeAffichage::tmaPostes);
        // The result is a pointer that may be null, so it is checked before the title is read from
        // the first action.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().first()->text(), QString::fromUtf8(TITRE_PAR_DEFAUT));
        enregistreMenu(menu, {QStringLiteral("Quel zoom\u00A0?")},
                       QStringLiteral("menu_semainier_par_defaut_postes.png"));
    }
    // A viewer's right click on a day bar: the default part alone.
    p.semainier.configuration().setModeAffichage(TModeAffichage::tmaAED);
    // The second argument makes this the view of a viewer, for whom the bar's editing commands are
    // left out.
    VuePlanche v(p, true);
    QMenu *menu = v.vue.construireMenuItem(v.item(idBarrette));
    EXPECT_FALSE(menu->isEmpty());
    enregistreMenu(menu, {}, QStringLiteral("menu_semainier_visionneuse_barrette.png"));
}

TEST(CapturesMenusSemainier, MenuParDefautDuPlanning)
{
    testsupport::TPlanningVide planning(4, 3);
    planning.env.parametres.planningHebdomadaire()->setAfficherSousMenuQuelleVue(true);
    planning.env.parametres.planningHebdomadaire()->setAfficherSousMenuQuelZoom(true);
    TPlannerPlanningHebdomadaire vue(nullptr, planning.env.contexte(), planning.env.planning().id(), false);
    vue.resize(1200, 700);
    vue.show();
    QCoreApplication::processEvents();
    // The menu is filled by a real right click on the first day's header. It is hidden before the
    // picture, and its entries stay in place after that.
    clicDroit(vue, centreEnteteJour(vue, 0));
    vue.popupMenu()->hide();
    enregistreMenu(vue.popupMenu(), {QStringLiteral("Quel zoom\u00A0?")},
                   QStringLiteral("menu_planning_par_defaut.png"));
}

} // namespace
