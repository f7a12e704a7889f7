// The working-week board view on a small fixture year with its board, offscreen: the week
// it opens on and the shown days read back from the configuration, navigation and its
// journal, the shown-day commands, the day chooser, the header band following the font and
// the names, the layout of a day (headcount line, empty day), the headcount runs, the item
// rectangles, the rule that showing and repainting never change the model (undo and redo
// survive), and AED deletion.
#include "src/planner/semainier/PlannerSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Frame10ChoisirJours.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/ui/PeintreEnregistreur.h"

#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <utility>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using widgets::PlannerItem;
using zk::TJours;

namespace {

// Short names for the working days only; the tests spell Saturday and Sunday in full. Lists built
// from them state an expected order, so {V, L} and {L, V} are different expectations.
constexpr TJours L = TJours::tjourLundi, Ma = TJours::tjourMardi, Me = TJours::tjourMercredi, J = TJours::tjourJeudi,
                 V = TJours::tjourVendredi;

// Serialises the whole board so that two states can be compared byte for byte. Tests use it to
// show that an action changed nothing, or that a redo brought back exactly what an undo took away.
QByteArray octets(const TSemainier &aSemainier)
{
    QByteArray b;
    {
        // The stream lives in its own block so that it is destroyed before the array is returned;
        // whatever it might still write on closing is then part of the result.
        zk::TWriteFlowImpl flux(b, 0);
        aSemainier.Write(flux);
    }
    return b;
}

// Each test builds its own year, so the hours, names, parameters and bars it changes cannot leak
// into another. Tests pick AEDs by rank in the team, so the count here must stay above the highest
// rank they use, which is 2.
std::unique_ptr<TEnvironnementPlanner> petiteAnnee()
{
    return std::make_unique<TEnvironnementPlanner>(testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 8, .nombrePostes = 4, .nombrePlannings = 1, .avecEvenements = true});
}

// Pairs the fixture's board with a view opened on it. The board is held by reference and the view
// gets its context from the environment, so the environment must outlive this object. The board
// member has to stay declared before the view, because members are initialised in declaration
// order and the view is built from it.
struct Vue
{
    explicit Vue(TEnvironnementPlanner &aEnv, bool aVisionneuse = false)
        : semainier(*aEnv.annee->semainier()), vue(nullptr, aEnv.contexte(aVisionneuse), semainier)
    {
        // A fixed size keeps the layout the same from one run to the next.
        vue.resize(1400, 900);
    }
    TSemainier &semainier;
    TPlannerSemainier vue;
};

// The items of one position, by start minute.
std::vector<const PlannerItem *> itemsDe(const TPlannerSemainier &aVue, int aPosition, qint64 aTag)
{
    // The result holds pointers to the view's own items, not copies, so collect them again after
    // anything that lays the board out anew, as the headcount test does once it shows the nights.
    std::vector<const PlannerItem *> items;
    for (int i = 0; i < aVue.itemCount(); ++i)
        if (aVue.item(i)->position() == aPosition && aVue.item(i)->tag() == aTag)
            items.push_back(aVue.item(i));
    // Sorted here so that the tests can compare cell by cell without relying on the order in which
    // the view created its items.
    std::sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->start() < b->start(); });
    return items;
}

int minute(widgets::PlannerTime t)
{
    // Rounds to the nearest minute instead of truncating, so a time held as 479.9999 reads as 480
    // and not 479. Minutes are counted from day 0: 7h30 gives 450.
    return int(std::lround(t.minutesSinceDay(0)));
}

// Every bar of that date goes from the board (no undo snapshot), nights of that date and
// of the day before included.
void videDate(TSemainier &aSemainier, const QDate &aDate)
{
    // The day before is visited too because its night runs into the morning of the emptied date.
    // For 20 November this removes every bar of the 20th but only the night bars of the 19th.
    for (const QDate &d : {aDate, aDate.addDays(-1)}) {
        // Bars are kept in one list per week, so the list is looked up again for each date: the
        // eve of a Monday belongs to the previous week. A date with no list is skipped.
        TListeBarrettes *liste = aSemainier.listeBarrettes().trouveListeSemaine(d);
        if (liste == nullptr)
            continue;
        // The ids are gathered first and the bars deleted afterwards, since deleting while walking
        // the list would change the very container being iterated.
        QList<qint64> ids;
        for (const TBarrette *b : liste->elements())
            if (zk::enQDate(b->date()) == d && (d == aDate || b->barretteNuit()))
                ids << b->id();
        for (qint64 id : ids)
            aSemainier.listeBarrettes().supprimeBarrette(id, d, false);
    }
    // Done once after both dates, so that the current week's list is refreshed from the final
    // state.
    aSemainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
}

// The Thursday of the fixture's week, open from 7h30 to 18h and emptied (videDate); barrette adds
// a day bar of the team's AED of that index there, from aDebut to aFin.
struct JeudiVide
{
    // The hours are set on the weekly organisation for Thursdays, not on this one date. Build this
    // object before the view: the tests then need no refresh for the view to see the emptied day
    // and the new hours.
    explicit JeudiVide(TEnvironnementPlanner &aEnv) : semainier(*aEnv.annee->semainier()), equipe(aEnv.annee->equipe())
    {
        aEnv.annee->organisationHebdomadaire().fixePlageHoraire(
            J, std::make_unique<TPlageHoraireQuotidienne>(J, 7 * 60 + 30, 18 * 60));
        videDate(semainier, date);
    }
    // aIndice is a rank in the team, not an id; the bar takes that AED's current contract. Times
    // are minutes from midnight, so 8 * 60 is 8h. The returned id is also the tag of the bar's
    // item on the board, which is how a test finds it again.
    qint64 barrette(int aIndice, int aDebut, int aFin, TCadeau aCadeau = TCadeau::non)
    {
        const TSurveillant *aed = equipe.renvoieObjet(aIndice);
        return semainier.listeBarrettes()
            .ajouteBarretteDeJour(aed->id(), aed->contratActuel()->id(), date, aDebut, aFin, -1, 1.0f, aCadeau,
                                  THabituelle::non, QString(), THorsContrat::non, false)
            ->id();
    }

    // A Thursday, which must agree with the J whose opening hours the constructor sets; moving the
    // date to another weekday would leave the bars under that day's ordinary hours.
    const QDate date{2025, 11, 20};
    TSemainier &semainier;
    const TEquipe &equipe;
};

TEST(PlannerSemainier, OuvreSurLeLundiEtLesJoursDeLaConfiguration)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    // Stored days with a repeat: made safe, stored order kept.
    s.configuration().fixeListeJoursAffiches({V, L, V, Me});
    // 19 November 2025 is a Wednesday, stored on purpose: the view has to bring it back to Monday
    // the 17th.
    s.configuration().setLundiCourant(zk::enTDateTime(QDate(2025, 11, 19)));
    Vue v(*env);
    EXPECT_EQ(v.vue.joursAffichesCourants(), (QList<TJours>{V, L, Me}));
    EXPECT_EQ(v.semainier.lundiCourant(), QDate(2025, 11, 17));
    // The real dates follow the shown order, counted from Monday the 17th: Friday is 17 + 4 = 21,
    // then Monday 17, then Wednesday 19.
    EXPECT_EQ(v.vue.datesReelles(), (QList<QDate>{QDate(2025, 11, 21), QDate(2025, 11, 17), QDate(2025, 11, 19)}));
    // These dates, by contrast, are consecutive from the Monday, one for each shown day, whatever
    // weekdays are shown: three days give the 17th, 18th and 19th. Mixing up the two lists would
    // put Friday's bars on the wrong date.
    EXPECT_EQ(v.vue.datesUtilisees(), (QList<QDate>{QDate(2025, 11, 17), QDate(2025, 11, 18), QDate(2025, 11, 19)}));
    EXPECT_EQ(v.vue.groupCount(), 3);
    // The list without the repeat is also written back to the configuration, so the next opening
    // starts from it.
    EXPECT_EQ(v.semainier.configuration().joursAffichesEnSortant(), (QList<TJours>{V, L, Me}));

    // Nothing stored: the seven days.
    s.configuration().fixeListeJoursAffiches({});
    Vue w(*env);
    EXPECT_EQ(w.vue.joursAffichesCourants().size(), 7);
}

// The header band is as wide as the widest name in the view's font: a larger font or a
// longer name widens it at the next change of week, measured widths are never reused stale.
TEST(PlannerSemainier, EnteteDesPositionsSuitLaPoliceEtLesNoms)
{
    auto env = petiteAnnee();
    Vue v(*env);
    const QDate lundi = v.semainier.lundiCourant();
    // Leaves the week and comes back, because the header is measured at a change of week; reading
    // the option straight after a font or name change would give the old width. Both widths are
    // read on the same Monday, so only the font and the names can differ.
    auto largeur = [&] {
        v.vue.afficherSemaine(lundi.addDays(7), false);
        v.vue.afficherSemaine(lundi, false);
        return v.vue.layoutOptions().positionHeaderSize;
    };
    const double depart = largeur();
    // With nothing changed, a second round trip must give the very same width; otherwise the
    // comparisons below could pass through mere drift.
    EXPECT_EQ(largeur(), depart);

    QFont grande = v.vue.font();
    grande.setPointSizeF(grande.pointSizeF() * 3);
    v.vue.setFont(grande);
    const double agrandie = largeur();
    // The font is three times larger but only a doubling is required, which leaves room for the
    // part of the width that does not scale with the text.
    EXPECT_GT(agrandie, depart * 2);

    TSurveillant &aed = *env->annee->equipe().renvoieObjet(0);
    // Longer in whatever form the board shows it.
    for (auto [lire, ecrire] : {std::pair{&TSurveillant::nom, &TSurveillant::setNom},
                                {&TSurveillant::prenom, &TSurveillant::setPrenom},
                                {&TSurveillant::diminutif, &TSurveillant::setDiminutif}})
        (aed.*ecrire)((aed.*lire)() + QStringLiteral(" de la Tour-Montgomery-Villeneuve"));
    const double allongee = largeur();
    EXPECT_GT(allongee, agrandie);

    // The names stay long here; only the font goes back to the default. The width must therefore
    // drop because of the font alone, which shows that the measure made with the large font was
    // not kept.
    v.vue.setFont(QFont());
    EXPECT_LT(largeur(), allongee / 2);
}

TEST(PlannerSemainier, UnSemainierSansSemaineAffichableEstRefuse)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    // Puts the last Monday one week before the first, which leaves an empty range of weeks.
    s.configuration().setDernierLundi(zk::enTDateTime(s.premierLundi().addDays(-7)));
    try {
        // The constructor itself must throw. The failure on the next line is reached only if it
        // returns normally, and the message is compared in full because it is the text the user
        // would read.
        TPlannerSemainier vue(nullptr, env->contexte(), s);
        ADD_FAILURE() << "une erreur était attendue";
    } catch (const zk::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Le semainier de travail ne contient aucune semaine affichable."));
    }
}

TEST(PlannerSemainier, NavigationEtJournal)
{
    auto env = petiteAnnee();
    Vue v(*env);
    TSemainier &s = v.semainier;
    // Counts entries added since the start rather than entries present, so the expected values
    // below read as avant plus the number of recorded clicks.
    const quint64 avant = env->collector.nombreEntreesAjoutees();
    v.vue.OnClickSemainierPremiereSemaine();
    EXPECT_EQ(s.lundiCourant(), s.premierLundi());
    EXPECT_EQ(s.listeBarrettes().lundiActif(), s.premierLundi());
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 1);
    // "Précédente" on the first week changes nothing but is recorded.
    const QByteArray octetsAvant = octets(s);
    // The bytes of the board are compared as well as the Monday, so a change to anything else that
    // is written with the board would also be caught.
    v.vue.OnClickSemainierSemainePrecedente();
    EXPECT_EQ(s.lundiCourant(), s.premierLundi());
    EXPECT_EQ(octets(s), octetsAvant);
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 2);
    v.vue.OnClickSemainierSemaineSuivante();
    EXPECT_EQ(s.lundiCourant(), s.premierLundi().addDays(7));
    v.vue.OnClickSemainierDerniereSemaine();
    EXPECT_EQ(s.lundiCourant(), s.dernierLundi());
    v.vue.OnClickSemainierSemaineSuivante();
    EXPECT_EQ(s.lundiCourant(), s.dernierLundi());
    // Five clicks so far, five entries: first, previous, next, last, and next again on the last
    // week. The two clicks that could not move are counted like the others.
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 5);
    // Today outside the board: nothing changes, nothing recorded.
    {
        // The clock is fixed only while this object lives, hence the inner block: what follows
        // runs on the usual time again.
        const zk::THorlogeFixee horloge(QDateTime(QDate(2030, 1, 9), QTime(10, 0)));
        v.vue.OnClickSemainierSemaineCourante();
    }
    EXPECT_EQ(s.lundiCourant(), s.dernierLundi());
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 5);
    {
        // 10 September 2025 is a Wednesday inside the board, so the view goes to Monday the 8th
        // and this time the click is recorded.
        const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 9, 10), QTime(10, 0)));
        v.vue.OnClickSemainierSemaineCourante();
    }
    EXPECT_EQ(s.lundiCourant(), QDate(2025, 9, 8));
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 6);
    // The dates follow the week.
    EXPECT_EQ(v.vue.datesReellesSemaine().first(), QDate(2025, 9, 8));
    EXPECT_EQ(v.vue.virtual_renvoieDateJour(Me), QDate(2025, 9, 10));
    // Monday 8 September 2025 falls in ISO week 37, the number the status bar description must
    // repeat below.
    EXPECT_EQ(v.vue.datePosition(0).weekNumber(), 37);
    env->parametres.semainier()->setAfficherAussiNumeroSemaineStatusBar(true);
    EXPECT_EQ(v.vue.renvoieDescriptionSemaineCourante(), QStringLiteral("Semaine 37 du 08/09/25 au 14/09/25"));
    env->parametres.semainier()->setAfficherAussiNumeroSemaineStatusBar(false);
    EXPECT_EQ(v.vue.renvoieDescriptionSemaineCourante(), QStringLiteral("Semaine du 08/09/25 au 14/09/25"));
}

// Key T typed on the board, through its shortcut row: with the seven days shown it changes
// nothing and records nothing; with fewer, it shows the seven and records one entry, T's.
TEST(PlannerSemainier, ToucheTNeJournaliseQueSiElleAgit)
{
    auto env = petiteAnnee();
    Vue v(*env);
    v.vue.show();
    // Each case reduces the shown days, or leaves them alone, then lists the codes that key T must
    // record. The cases share one view and rely on their order: each starts from the seven days
    // that the previous T restored.
    const struct
    {
        const char *nom;
        std::function<void(TPlannerSemainier &)> montre;
        std::vector<int> codes;
    } cas[] = {
        {"les sept jours", [](TPlannerSemainier &) {}, {}},
        {"un seul jour", [](TPlannerSemainier &aVue) { aVue.virtual_afficherUnSeulJour(Ma); }, {-140}},
        {"les jours travaillés", [](TPlannerSemainier &aVue) { aVue.afficherJoursTravailles(); }, {-140}},
        {"six jours", [](TPlannerSemainier &aVue) { aVue.retirerJourAffiche(TJours::tjourDimanche); }, {-140}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        [&] {
            c.montre(v.vue);
            // Read after the case has changed the days, so entries made by that preparation are
            // not mistaken for those of the key.
            const int avant = env->collector.effectif();
            QTest::keyClick(&v.vue, Qt::Key_T);
            EXPECT_EQ(v.vue.joursAffichesCourants().size(), 7);
            std::vector<int> codes;
            for (int i = avant; i < env->collector.effectif(); ++i)
                codes.push_back(env->collector.renvoieObjet(i)->action().numeroUnique());
            // Comparing the whole list checks the number of entries and their codes together: a
            // second entry would fail even if it carried the right code.
            EXPECT_EQ(codes, c.codes);
        }();
    }
}

TEST(PlannerSemainier, JoursAffichesParCommandes)
{
    auto env = petiteAnnee();
    Vue v(*env);
    TPlannerSemainier &vue = v.vue;
    const quint64 avant = env->collector.nombreEntreesAjoutees();
    // The generation grows when the view is laid out again, so an equal value afterwards proves
    // that the command did no layout work, which the list of days alone could not show.
    const quint64 generation = vue.layoutGeneration();
    vue.virtual_actionAfficherTouteLaSemaine(); // seven already shown: nothing done, nothing recorded
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant);
    EXPECT_EQ(vue.layoutGeneration(), generation);
    vue.virtual_afficherUnSeulJour(Ma);
    EXPECT_EQ(vue.joursAffichesCourants(), QList<TJours>{Ma});
    // A second single-day command replaces the first one; the days do not add up.
    vue.virtual_afficherUnSeulJour(L);
    EXPECT_EQ(vue.joursAffichesCourants(), QList<TJours>{L});
    // Friday is added before Wednesday on purpose: the expected list is in weekday order, not in
    // the order of the additions.
    vue.ajouterJourAffiche(V);
    vue.ajouterJourAffiche(Me);
    EXPECT_EQ(vue.joursAffichesCourants(), (QList<TJours>{L, Me, V}));
    // From {L, Me, V}, the first two removals leave {V}; the third is refused, since a view with
    // no day would have nothing to lay out.
    vue.retirerJourAffiche(L);
    vue.retirerJourAffiche(Me);
    vue.retirerJourAffiche(V); // the last day stays
    EXPECT_EQ(vue.joursAffichesCourants(), QList<TJours>{V});
    vue.afficherJoursTravailles();
    EXPECT_EQ(vue.joursAffichesCourants(), (QList<TJours>{L, Ma, Me, J, V}));
    EXPECT_EQ(v.semainier.configuration().joursAffichesEnSortant(), (QList<TJours>{L, Ma, Me, J, V}));
    vue.virtual_actionAfficherTouteLaSemaine();
    EXPECT_EQ(vue.joursAffichesCourants().size(), 7);
    // Group texts: the day label before the date, or the date alone.
    vue.afficherSemaine(QDate(2025, 9, 8), false);
    EXPECT_EQ(vue.group(0).text, QStringLiteral("Lundi 08/09/25"));
    env->parametres.semainier()->setAfficherJourDevantDate(false);
    // The text of a group is built at layout time, so the parameter shows only after this refresh.
    vue.miseAJourAffichage();
    EXPECT_EQ(vue.group(0).text, QStringLiteral("08/09/25"));
}

TEST(FrameChoisirJours, CasesEtBoutons)
{
    auto env = petiteAnnee();
    QList<TJours> jours{V, L, Me};
    int validations = 0, annulations = 0;
    // The frame works on the caller's list by reference and reports through the two callbacks. The
    // list changes only on validation, which is why it is checked after a cancel and again after a
    // validation.
    TFrameChoisirJours frame(
        *env->annee, env->theme, jours, [&](TFrameChoisirJours &) { ++validations; },
        [&](TFrameChoisirJours &) { ++annulations; });
    EXPECT_TRUE(frame.jourCoche(L) && frame.jourCoche(Me) && frame.jourCoche(V));
    EXPECT_FALSE(frame.jourCoche(Ma));
    frame.btnAucun()->click();
    // With no day ticked the choice cannot be validated, which keeps an empty list from reaching
    // the view.
    EXPECT_FALSE(frame.btnValider()->isEnabled());
    frame.cocheJour(V, true);
    frame.cocheJour(L, true);
    EXPECT_TRUE(frame.btnValider()->isEnabled());
    // Cancelling here only calls the callback: the ticks on Friday and Monday remain, and the
    // validation below uses them on the same frame.
    frame.btnAnnuler()->click();
    EXPECT_EQ(annulations, 1);
    EXPECT_EQ(jours, (QList<TJours>{V, L, Me})); // cancelling leaves the list
    frame.btnValider()->click();
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(jours, (QList<TJours>{L, V})); // weekday order
    // Saturday is ticked first so that the working-days button has something to untick; it must
    // set the selection, not merely add to it.
    frame.cocheJour(TJours::tjourSamedi, true);
    frame.btnTousTravailles()->click();
    EXPECT_FALSE(frame.jourCoche(TJours::tjourSamedi));
    EXPECT_FALSE(frame.jourCoche(TJours::tjourDimanche));
    EXPECT_TRUE(frame.jourCoche(Ma));
    frame.btnTous()->click();
    EXPECT_TRUE(frame.jourCoche(TJours::tjourDimanche));
    EXPECT_EQ(frame.clstboxJours()->item(0)->text(), QStringLiteral("Lundi"));
}

TEST(PlannerSemainier, ChoixDesJoursParLeCadre)
{
    auto env = petiteAnnee();
    Vue v(*env);
    v.vue.show();
    // The same frame as in the previous test, this time opened by the view. Validating must apply
    // the days and also close the popup, so popupOuvert is null at once.
    v.vue.OnClickSemainierQuelsJoursAfficher();
    TFrameChoisirJours *frame = v.vue.frameChoisirJours();
    ASSERT_NE(frame, nullptr);
    frame->btnAucun()->click();
    frame->cocheJour(V, true);
    frame->cocheJour(L, true);
    frame->btnValider()->click();
    EXPECT_EQ(v.vue.joursAffichesCourants(), (QList<TJours>{L, V}));
    EXPECT_EQ(v.vue.groupCount(), 2);
    EXPECT_EQ(v.vue.popupOuvert(), nullptr);
    // Lets the events posted by the closing popup be handled while the view still exists.
    QApplication::processEvents();
}

TEST(PlannerSemainier, LigneDesEffectifs)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    JeudiVide j(*env);
    const QDate jeudi = j.date;
    const auto barrette = [&j](int aIndice, int aDebut, int aFin) { j.barrette(aIndice, aDebut, aFin); };
    // Two bars from 480 to 720 and one from 600 to 840, inside an opening from 450 to 1080. They
    // overlap between 600 and 720, so the headcount goes up and then down again.
    barrette(0, 8 * 60, 12 * 60);
    barrette(1, 8 * 60, 12 * 60);
    barrette(2, 10 * 60, 14 * 60);
    s.configuration().setAfficherLigneEffectifs(true);
    s.configuration().setModeAffichage(TModeAffichage::tmaAED);
    // Nights are hidden first so that the line holds only the cells of the opening hours; the
    // evening and morning cells are tested on their own further down.
    s.configuration().setAffichageNuits(TAffichageNuits::tanMasquerNuits);
    s.setLundiCourant(jeudi);
    Vue v(*env);
    // A negative position means that the date has no such row, hence the assertion before it is
    // used and the opposite check at the end of the test.
    const int position = v.vue.positionDe(jeudi, TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS);
    ASSERT_GE(position, 0);
    const auto cellules = itemsDe(v.vue, position, TPlannerRacine::TAG_EFFECTIF);
    struct Cellule
    {
        int debut, fin;
        QString texte;
    };
    // A new cell starts wherever the count changes: nobody from 450, two AEDs from 480, a third
    // from 600, only that third one from 720 when the first two leave, and nobody from 840 to
    // closing at 1080. The two bars starting together make a single boundary, and empty stretches
    // still get a cell showing 0.
    const std::vector<Cellule> attendues = {
        {450, 480, "0"}, {480, 600, "2"}, {600, 720, "3"}, {720, 840, "1"}, {840, 1080, "0"}};
    // Stops the test on a wrong size, because the loop indexes both lists with the same i.
    ASSERT_EQ(cellules.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        EXPECT_EQ(minute(cellules[i]->start()), attendues[i].debut) << i;
        EXPECT_EQ(minute(cellules[i]->end()), attendues[i].fin) << i;
        EXPECT_EQ(cellules[i]->text(), attendues[i].texte) << i;
    }
    EXPECT_EQ(cellules[0]->hint(), TPlannerRacine::renvoieHintEffectif(0, 450, 480));
    // Nights shown: the evening and the morning cells; a missing night counts none.
    s.configuration().setAffichageNuits(TAffichageNuits::tanMontrerNuits);
    v.vue.miseAJourAffichage();
    const auto avecNuits = itemsDe(v.vue, v.vue.positionDe(jeudi, TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS),
                                   TPlannerRacine::TAG_EFFECTIF);
    // The five daytime cells plus two: one before opening, ending at 450, for the night begun on
    // Wednesday, and one after closing, starting at 1080, for Thursday's own night.
    ASSERT_EQ(avecNuits.size(), attendues.size() + 2);
    EXPECT_EQ(minute(avecNuits.front()->end()), 450);
    EXPECT_EQ(avecNuits.front()->text(), QStringLiteral("0")); // Wednesday's night was emptied
    EXPECT_EQ(minute(avecNuits.back()->start()), 1080);
    // Posts view or the line off: no headcount item at all.
    s.configuration().setAfficherLigneEffectifs(false);
    v.vue.miseAJourAffichage();
    for (int i = 0; i < v.vue.itemCount(); ++i)
        EXPECT_NE(v.vue.item(i)->tag(), TPlannerRacine::TAG_EFFECTIF);
    EXPECT_LT(v.vue.positionDe(jeudi, TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS), 0);
}

// A gift bar's hint names it in the word the calendar's notice uses for the bars of a public holiday,
// so that what the notice says is found on the board; a bar that is no gift says nothing of it.
TEST(PlannerSemainier, LaBulleDUneBarretteCadeauLaNomme)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    JeudiVide j(*env);
    // The two bars have the same hours and differ only by the gift flag and the AED, so a
    // difference about the gift in their hints can come only from the flag.
    const qint64 cadeau = j.barrette(0, 8 * 60, 12 * 60, TCadeau::oui);
    const qint64 ordinaire = j.barrette(1, 8 * 60, 12 * 60);
    s.configuration().setModeAffichage(TModeAffichage::tmaAED);
    s.configuration().setAffichageNuits(TAffichageNuits::tanMasquerNuits);
    s.setLundiCourant(j.date);
    Vue v(*env);
    // Finds a bar's item by its tag, which is the bar's id. A bar absent from the board is
    // reported as a failure and gives an empty hint, so the second check, which expects a word to
    // be missing, cannot pass unnoticed.
    const auto bulle = [&](qint64 aId) {
        for (int i = 0; i < v.vue.itemCount(); ++i)
            if (v.vue.item(i)->tag() == aId)
                return v.vue.item(i)->hint();
        ADD_FAILURE() << "pas de barrette " << aId;
        return QString();
    };
    // The spaces inside the quotation marks are non-breaking; with ordinary spaces the search
    // would not match.
    const QString mot = QStringLiteral("«\u00A0cadeau\u00A0»");
    // Ties the test to the notice itself: if its wording changes, this stops the test before the
    // hints are compared with a word the notice no longer uses.
    ASSERT_TRUE(texteJoursFeriesAAjouter({{QStringLiteral("Armistice"), QDate(2025, 11, 11), true}}).contains(mot));
    EXPECT_TRUE(bulle(cadeau).contains(mot)) << bulle(cadeau).toStdString();
    // Searches for the bare word, without quotation marks, so any mention of a gift in the
    // ordinary bar's hint fails.
    EXPECT_FALSE(bulle(ordinaire).contains(QStringLiteral("cadeau"))) << bulle(ordinaire).toStdString();
}

TEST(PlannerSemainier, JourVideEtOuvertureExceptionnelle)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    const QDate mardi(2025, 11, 18);
    videDate(s, mardi);
    // With only working AEDs shown, a day without bars has no AED column left. The headcount line
    // is turned off as well, since it would occupy a position on that day.
    env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(true);
    s.configuration().setAfficherLigneEffectifs(false);
    s.configuration().setModeAffichage(TModeAffichage::tmaAED);
    s.setLundiCourant(mardi);
    Vue v(*env);
    // Looks for the positions of that Tuesday and keeps the first. An empty day must still hold
    // exactly one, a placeholder, so that its date remains on the board.
    int debut = -1, nombre = 0;
    for (int p = 0; p < v.vue.positionCount(); ++p)
        if (v.vue.datePosition(p) == mardi) {
            debut = debut < 0 ? p : debut;
            ++nombre;
        }
    ASSERT_EQ(nombre, 1);
    EXPECT_EQ(v.vue.renvoieIdentifiantPosition(debut), TPlannerRacine::ID_POSITION_JOUR_SANS_COLONNE);
    // The headcount position alone keeps the day from being empty.
    s.configuration().setAfficherLigneEffectifs(true);
    v.vue.miseAJourAffichage();
    EXPECT_GE(v.vue.positionDe(mardi, TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS), 0);
    EXPECT_LT(v.vue.positionDe(mardi, TPlannerRacine::ID_POSITION_JOUR_SANS_COLONNE), 0);
    // An opening on the empty day: -6.
    s.configuration().setAfficherLigneEffectifs(false);
    // The opening runs from 480 to 720, 8h to 12h. It brings no bar, so the day still has no AED
    // column, but its placeholder must now be the other identifier.
    s.listeBarrettesExceptionnelles().ajoute(
        TBarretteExceptionnelle::creeOuverture(
            {.date = mardi, .description = QStringLiteral("Portes ouvertes"), .heureDebut = 480, .heureFin = 720}),
        true);
    v.vue.miseAJourAffichage();
    EXPECT_GE(v.vue.positionDe(mardi, TPlannerRacine::ID_POSITION_JOUR_AVEC_OUVERTURE), 0);
}

TEST(PlannerSemainier, ItemsEnRetraitDUnPixelEtToujoursSurUnePosition)
{
    auto env = petiteAnnee();
    Vue v(*env);
    v.vue.show();
    // Makes sure that the loop below has items to check; on an empty board it would pass without
    // testing anything.
    ASSERT_GT(v.vue.itemCount(), 10);
    const QRectF place(10, 20, 100, 30);
    for (int i = 0; i < v.vue.itemCount(); ++i) {
        const PlannerItem &item = *v.vue.item(i);
        EXPECT_GE(item.position(), 0);
        EXPECT_LT(item.position(), v.vue.positionCount());
        // One pixel is taken from each side: the corner goes from (10, 20) to (11, 21), and the
        // size loses two each way, from 100 by 30 to 98 by 28. Neighbouring items thus stay
        // visibly apart.
        EXPECT_EQ(v.vue.delegate()->customizeItemRect(item, place), QRectF(11, 21, 98, 28));
    }
    // An AED no longer shown: none of its bars is drawn anywhere.
    const qint64 id = env->annee->equipe().renvoieObjet(0)->id();
    // Removes the AED from the view's list of shown AEDs only; the bars stay in the model, which
    // is why they can be looked up by tag afterwards.
    v.vue.aedPostesAffiches().listeAED().supprimeId(id);
    v.vue.miseAJourAffichage();
    for (int i = 0; i < v.vue.itemCount(); ++i)
        if (const TBarrette *b = v.vue.virtual_renvoieBarrette(v.vue.item(i)->tag())) {
            EXPECT_NE(b->AEDid(), id);
        }
}

// Showing, repainting, hints and the headcount line never make a night: after an undo,
// the repaints leave the redo possible.
TEST(PlannerSemainier, RepeindreNeDetruitNiLUndoNiLeRedo)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    // The headcount line and the nights are both turned on, because these are the displays that
    // read the night bars and so the ones that could be tempted to make a missing one.
    s.configuration().setAfficherLigneEffectifs(true);
    s.configuration().setModeAffichage(TModeAffichage::tmaAED);
    s.configuration().setAffichageNuits(TAffichageNuits::tanMontrerNuits);
    const QDate mardi(2025, 11, 18);
    s.setLundiCourant(mardi);
    // Tuesday's night is gone (its AED turned absent): the night bar is missing.
    TBarrette *nuit = s.listeBarrettes().renvoieBarretteDeNuitParDate(mardi);
    ASSERT_NE(nuit, nullptr);
    ASSERT_GT(nuit->renvoieNombreAEDSurBarrette(), 0);
    // The AED, the contract and the start time are copied now, because the bar they come from is
    // deleted just below and must not be read after that.
    const qint64 aed = nuit->getIdSurveillant(0);
    const qint64 contrat = nuit->getContratIdSurveillant(0);
    const int debut = nuit->heureDebutEnMinutes();
    // Deleted without an undo snapshot, so that the only step to undo later is the absence added
    // below.
    s.listeBarrettes().supprimeBarrette(nuit->id(), mardi, false);
    Vue v(*env);
    v.vue.show();
    // The user's step: a night absence, with its snapshot.
    s.listeBarrettes().ajouteBarretteAbsence(mardi, aed, contrat, debut, 1440, TMotifAbsences::tmaMaladie,
                                             TRattrapable::non, TOrigineAbsence::nuit, -1, THorsContrat::non, QString(),
                                             true);
    v.vue.miseAJourAffichage();
    const QByteArray avecAbsence = octets(s);
    v.vue.virtual_undo();
    v.vue.miseAJourAffichage();
    const QByteArray sansAbsence = octets(s);
    // The two states must differ, otherwise the equalities below would prove nothing about the
    // undo or the redo.
    ASSERT_NE(sansAbsence, avecAbsence);
    // Several rounds, each going through refresh, painting, day hints, position hints and the
    // headcount line. The results are discarded: what matters is that asking for them leaves the
    // model alone.
    for (int i = 0; i < 3; ++i) {
        v.vue.miseAJourAffichage();
        (void)v.vue.viewport()->grab();
        for (int g = 0; g < v.vue.groupCount(); ++g)
            (void)v.vue.group(g).hint;
        for (int p = 0; p < v.vue.positionCount(); ++p)
            (void)v.vue.virtual_renvoieHintPosition(p, v.vue.renvoieIdentifiantPosition(p));
        v.vue.virtual_miseAJourLigneEffectifs();
    }
    // Three separate guarantees: the bytes are unchanged, no night has appeared for Tuesday, and
    // the redo is still there. A change made while painting could break the last one even if the
    // content looked right.
    EXPECT_EQ(octets(s), sansAbsence);
    EXPECT_EQ(s.renvoieBarretteNuitSiExiste(mardi), nullptr);
    ASSERT_TRUE(s.listeBarrettes().redoDisponible());
    v.vue.actionRedoBarrettes();
    // The redo is actually carried out and compared with the state saved before the undo, since
    // being available does not prove that it restores the right content.
    EXPECT_EQ(octets(s), avecAbsence);
}

TEST(PlannerSemainier, SuppressionDUnAEDDansToutesLesSemaines)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    Vue v(*env);
    const qint64 id = env->annee->equipe().renvoieObjet(1)->id();
    // Counts the AED's day and absence bars over every week of the board, not only the shown one.
    // Night bars are left out because they hold several AEDs, each read by index.
    auto barrettesDe = [&] {
        int n = 0;
        for (const auto &[lundi, liste] : s.listeBarrettes().semaines())
            for (const TBarrette *b : liste->elements())
                n += (b->barretteJour() || b->barretteAbsence()) && b->AEDid() == id;
        return n;
    };
    ASSERT_GT(barrettesDe(), 20);
    const TListeBarrettes *courante = s.listeBarrettes().trouveListeSemaine(s.lundiCourant());
    // Read on the current week before the deletion, to check that removing the AED adds no undo
    // step: undoing it would bring back bars of someone no longer in the team.
    const int etapes = courante->nombreEtapesUndo();
    v.vue.I_apresSuppressionAED(id);
    EXPECT_EQ(barrettesDe(), 0);
    // The list object obtained before the deletion is read again here, so the deletion must empty
    // the weeks in place rather than replace their lists.
    EXPECT_EQ(courante->nombreEtapesUndo(), etapes);
    EXPECT_FALSE(v.vue.aedPostesAffiches().listeAED().listeIdentifiants().contains(id));
}

TEST(PlannerSemainier, ChangementDeParametresDUneAutreCategorie)
{
    auto env = petiteAnnee();
    Vue v(*env);
    const quint64 generation = v.vue.layoutGeneration();
    TSetParametresApplication autre;
    // Only a category foreign to this board is announced, so the view must ignore the notice; an
    // unchanged generation shows that it did not lay itself out again.
    autre.inclure(TCategoriesParametresApplication::tcpPlanningHebdomadaire);
    v.vue.I_miseAJourParametres(autre, {});
    EXPECT_EQ(v.vue.layoutGeneration(), generation);
}

} // namespace

namespace {

// A day's header gives its shorter forms, so that a short one shows « Mardi » above
// « 11/11/25 », « M. 11/11/25 » or « M. » rather than a cut word, and never the date alone.
TEST(PlannerSemainier, LibellesDesJoursEtLeursFormesCourtes)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    s.setLundiCourant(QDate(2025, 11, 10));
    s.configuration().setAffichageHorizontal(false);
    Vue v(*env);
    v.vue.show();
    v.vue.miseAJourAffichage();
    QApplication::processEvents();
    // The seven days are shown from Monday the 10th, so group 1 is Tuesday the 11th.
    const widgets::PlannerGroup &mardi = v.vue.group(1);
    EXPECT_EQ(mardi.text, QStringLiteral("Mardi 11/11/25"));
    // The order matters: fuller forms come first, and each dated form is followed by the same text
    // on two lines, for a header that is narrow but tall enough. The forms with the day alone come
    // last.
    EXPECT_EQ(mardi.shorterTexts, (QStringList{"Mardi\n11/11/25", "M. 11/11/25", "M.\n11/11/25", "M 11/11/25",
                                               "M\n11/11/25", "Mardi", "M.", "M"}));
    // Narrow columns: about 70 pixels a day.
    widgets::PlannerLayoutOptions options = v.vue.layoutOptions();
    options.positionSize = 10;
    v.vue.setLayoutOptions(options);
    // Drawn narrow: every header shows one of its forms whole, never « … ».
    testsupport::TPeintreEnregistreur device(v.vue.wholeGridSize().toSize());
    QPainter painter(&device);
    v.vue.renderGrid(painter, QRectF(QPointF(0, 0), v.vue.wholeGridSize()));
    // The painter has to be finished before the traces are read, and before the device it draws on
    // goes away.
    painter.end();
    int courts = 0;
    for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte))
        for (int g = 0; g < v.vue.groupCount(); ++g) {
            const widgets::PlannerGroup &groupe = v.vue.group(g);
            courts += groupe.shorterTexts.contains(t.chaine);
            // A cut header ends with an ellipsis and the rest is the beginning of the full text:
            // "Mardi 1…" without its last character is "Mardi 1", a prefix of "Mardi 11/11/25".
            // Comparing with the group texts keeps other shortened texts, such as those of bars,
            // from being counted. An ellipsis alone also counts as cut, since the empty string is
            // a prefix of any text.
            const bool coupe = t.chaine.endsWith(QChar(0x2026)) && groupe.text.startsWith(t.chaine.chopped(1));
            EXPECT_FALSE(coupe) << t.chaine.toStdString();
        }
    // Without this, a drawing with no header text at all would satisfy the loop.
    EXPECT_GT(courts, 0) << "the narrow headers took a shorter form";
}

TEST(PlannerSemainier, BullesDesJoursEtRemarquesSurvolees)
{
    auto env = petiteAnnee();
    TSemainier &s = *env->annee->semainier();
    s.setLundiCourant(QDate(2025, 11, 10));
    Vue v(*env);
    // Tuesday 11 November: the public holiday's name, then its night.
    const widgets::PlannerGroup &mardi = v.vue.group(1);
    const TJourParticulier *ferie = env->annee->calendrierScolaire().renvoieJourParticulierParDate(QDate(2025, 11, 11));
    ASSERT_NE(ferie, nullptr);
    EXPECT_TRUE(mardi.hint.startsWith(ferie->nom())) << mardi.hint.toStdString();
    // The night may not exist; a null bar counts as no AED, and the hint must then use its own
    // wording instead of the number 0.
    const TBarrette *nuit = s.renvoieBarretteNuitSiExiste(QDate(2025, 11, 11));
    const int n = nuit ? nuit->renvoieNombreAEDSurBarrette() : 0;
    EXPECT_TRUE(mardi.hint.endsWith(n == 0 ? QStringLiteral("(aucun AED sur cette nuit)")
                                           : QStringLiteral("(%1 AED sur cette nuit)").arg(n)))
        << mardi.hint.toStdString();
    env->parametres.semainier()->setAfficherHintJourOuDate(false);
    v.vue.miseAJourAffichage();
    // The group is fetched again after the refresh instead of going through the reference taken
    // earlier, which the new layout may have replaced.
    EXPECT_TRUE(v.vue.group(1).hint.isEmpty());

    // The remark of a hovered bar goes to the status bar; leaving clears it.
    QString statut = QStringLiteral("?");
    v.vue.fixeCallbackStatusBar([&](const QString &t) { statut = t; });
    PlannerItem *item = nullptr;
    // Stops at the first item that stands for a day bar. The test on the tag comes first because
    // the bar is then dereferenced without a null check, and items that are not bars have none.
    for (int i = 0; i < v.vue.itemCount() && item == nullptr; ++i)
        if (v.vue.item(i)->tag() > 0 && v.vue.virtual_renvoieBarrette(v.vue.item(i)->tag())->barretteJour())
            item = v.vue.item(i);
    ASSERT_NE(item, nullptr);
    // The remark is set after the items were laid out and no refresh is asked for, so the status
    // bar text has to be read from the bar at the moment of hovering.
    v.vue.virtual_renvoieBarrette(item->tag())->setRemarque(QStringLiteral("Clés du CDI"));
    // The signal is emitted by hand, which avoids depending on where the mouse is; a null item
    // stands for leaving the bar.
    emit v.vue.hoverItemChanged(item);
    EXPECT_EQ(statut, QStringLiteral("Clés du CDI"));
    emit v.vue.hoverItemChanged(nullptr);
    EXPECT_EQ(statut, QString());
}

TEST(PlannerSemainier, VisionneuseEtAvisDifferes)
{
    auto env = petiteAnnee();
    // The second argument opens the view as a viewer: day bars are still drawn, but they can be
    // neither moved nor resized.
    Vue v(*env, true);
    int barres = 0;
    for (int i = 0; i < v.vue.itemCount(); ++i) {
        const PlannerItem &item = *v.vue.item(i);
        const TBarrette *b = item.tag() > 0 ? v.vue.virtual_renvoieBarrette(item.tag()) : nullptr;
        if (b == nullptr || !b->barretteJour())
            continue;
        // Counted so that the test fails if the viewer shows no day bar, a case where the two
        // checks above would not have run.
        ++barres;
        EXPECT_FALSE(item.hasFlag(PlannerItem::Movable));
        EXPECT_FALSE(item.hasFlag(PlannerItem::Sizeable));
    }
    EXPECT_GT(barres, 0);
    // The start-up notice: the current Monday shown again once the event loop runs.
    const QDate lundi = v.semainier.lundiCourant();
    const quint64 generation = v.vue.layoutGeneration();
    v.vue.contournerBugSept();
    // The notice must only post the work: the generation is still the same right after the call
    // and grows once the events are processed. An immediate layout would fail here.
    EXPECT_EQ(v.vue.layoutGeneration(), generation);
    QApplication::processEvents();
    EXPECT_EQ(v.semainier.lundiCourant(), lundi);
    EXPECT_GT(v.vue.layoutGeneration(), generation);
}

} // namespace

namespace {

TEST(PlannerSemainier, ChoixDeLaSemaineAuCalendrier)
{
    auto env = petiteAnnee();
    Vue v(*env);
    v.vue.show();
    const quint64 avant = env->collector.nombreEntreesAjoutees();
    v.vue.OnClickSemainierChoisirSemaine();
    QCalendarWidget *calendrier = v.vue.selecteurSemaine();
    ASSERT_NE(calendrier, nullptr);
    EXPECT_EQ(calendrier->selectedDate(), v.semainier.lundiCourant());
    EXPECT_EQ(calendrier->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(calendrier->minimumDate(), env->annee->calendrierScolaire().rentreeVieScolaire()->date());
    // The user's click is simulated through the calendar's own signal. 15 January 2026 is a
    // Thursday, so the board must go to Monday the 12th, not to the chosen day.
    emit calendrier->clicked(QDate(2026, 1, 15));
    EXPECT_EQ(v.semainier.lundiCourant(), QDate(2026, 1, 12));
    EXPECT_EQ(v.vue.popupOuvert(), nullptr);
    // The count was taken before the calendar was opened, so opening and choosing together make a
    // single entry.
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 1);
    QApplication::processEvents(); // the popup goes
    // A day outside the board: recorded, nothing shown.
    v.vue.callbackSemaineChoisie(QDate(2031, 1, 15));
    EXPECT_EQ(v.semainier.lundiCourant(), QDate(2026, 1, 12));
    EXPECT_EQ(env->collector.nombreEntreesAjoutees(), avant + 2);
}

} // namespace

namespace {

// The week and the days shown are written with the board and read back.
TEST(PlannerSemainier, SemaineEtJoursGardesDansLeFichier)
{
    auto env = petiteAnnee();
    QByteArray octetsSemainier;
    {
        Vue v(*env);
        v.vue.afficherSemaine(QDate(2026, 2, 4), false);
        v.vue.virtual_afficherUnSeulJour(V);
        v.vue.ajouterJourAffiche(Ma);
        // The bytes are taken while the view is still alive, so the week and the days must reach
        // the configuration as they change, not when the view is closed.
        octetsSemainier = octets(v.semainier);
    }
    zk::TReadFlowImpl flux(octetsSemainier, 0);
    // The board read back refers to the calendar and the weekly organisation of the fixture's
    // year, so env must live at least as long as it does.
    TSemainier relu(flux, &env->annee->calendrierScolaire(), &env->annee->organisationHebdomadaire());
    // 4 February 2026 is a Wednesday, so the stored week is that of Monday the 2nd.
    EXPECT_EQ(relu.lundiCourant(), QDate(2026, 2, 2));
    EXPECT_EQ(relu.configuration().joursAffichesEnSortant(), (QList<TJours>{Ma, V}));
    TPlannerSemainier vue(nullptr, env->contexte(), relu);
    EXPECT_EQ(vue.joursAffichesCourants(), (QList<TJours>{Ma, V}));
    // The second view opens on the board read back, not on the fixture's. From Monday the 2nd,
    // Tuesday is 2 + 1 = 3 and Friday 2 + 4 = 6, in weekday order although Friday was chosen
    // first.
    EXPECT_EQ(vue.datesReelles(), (QList<QDate>{QDate(2026, 2, 3), QDate(2026, 2, 6)}));
}

} // namespace
