// The board's editing: the free-interval search and the default length as tables, the
// event rules, and on a fixture year with its board: absences (whole service, cancelling),
// nights, the import of a weekly planning, undo and the journal (one snapshot and one
// data action per edit, nothing for an edit that changes nothing).
#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/ConfigurationSemainier.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/planner/base/ModeleResumeServicesAED.h"
#include "src/planner/semainier/ActionsSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/ResumeServicesFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/gui/ChampDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using zk::TJours;

namespace {

// Times in these tests are minutes since midnight, the unit in which bars, opening hours and cell
// starts are compared. m(8, 30) is 510, and m(24) is 1440, the closing time of a day that runs to
// midnight.
int m(int h, int mn = 0)
{
    return h * 60 + mn;
}

// free(a, b) over a list of bars [debut, fin): touching is not overlapping.
TTestLibre libreAvec(std::vector<TSpan> aBarrettes)
{
    // The bars are captured by value, so the predicate can be kept and called after this function
    // has returned. Both comparisons are strict: with a bar from 08:30 (510) to 10:00 (600),
    // free(480, 510) holds because 510 < 510 is false, while free(480, 511) does not. An empty
    // list leaves everything free.
    return [aBarrettes](int a, int b) {
        for (const TSpan &s : aBarrettes)
            if (a < s.FFin && s.FDebut < b)
                return false;
        return true;
    };
}

// Each row searches the same one-hour cell, 08:00 to 09:00, among different bars. The answer is
// the whole cell, the part left against one edge or between two bars, or nothing.
TEST(RechercheIntervalleLibre, LesCasDeLaRecherche)
{
    struct Cas
    {
        const char *nom;
        std::vector<TSpan> barrettes;
        // std::nullopt means that no interval is offered, which is also the answer for some cells
        // that still hold free minutes.
        std::optional<TSpan> attendu;
    };
    // The row with a bar in the middle is the one to keep in mind: 08:20 to 08:40 leaves twenty
    // minutes on each side, yet nothing is expected, since the search does not choose between two
    // gaps. In the row of touching bars both meet at 08:30, so the gap has no length and an empty
    // span must not come back.
    const std::vector<Cas> cas = {
        {"cellule libre", {}, TSpan{m(8), m(9)}},
        {"cas 1\u00A0: une barrette à droite", {{m(8, 30), m(10)}}, TSpan{m(8), m(8, 30)}},
        {"cas 2\u00A0: une barrette à gauche", {{m(7), m(8, 20)}}, TSpan{m(8, 20), m(9)}},
        {"cas 3\u00A0: des deux côtés", {{m(7), m(8, 10)}, {m(8, 50), m(10)}}, TSpan{m(8, 10), m(8, 50)}},
        {"cas 3\u00A0: deux barrettes qui se touchent", {{m(7), m(8, 30)}, {m(8, 30), m(10)}}, std::nullopt},
        {"une barrette au milieu de la cellule", {{m(8, 20), m(8, 40)}}, std::nullopt},
        {"cellule entièrement prise", {{m(7), m(10)}}, std::nullopt},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(rechercheIntervalleLibre(m(8), m(9), libreAvec(c.barrettes)), c.attendu) << c.nom;
    // A half-hour cell.
    EXPECT_EQ(rechercheIntervalleLibre(m(8), m(8, 30), libreAvec({})), (TSpan{m(8), m(8, 30)}));
}

// Both functions receive a predicate on a duration, not a list of bars, so the closing time and
// the neighbours are both settled inside that predicate.
TEST(RechercheIntervalleLibre, DureeParDefautEtAutresDurees)
{
    // Free cell 08:00-08:30, default 45 minutes: 45 when free until 09:00, 30 with a bar from 08:40.
    const int fermeture = m(17);
    // Builds the answer to "does a bar of d minutes starting at aDebut fit?": it must end at
    // closing at the latest and overlap nothing. The inner lambda copies what it uses, because
    // aBarrettes and aDebut are gone once the outer one returns.
    auto tient = [&](std::vector<TSpan> aBarrettes, int aDebut) {
        return [=](int d) { return aDebut + d <= fermeture && libreAvec(aBarrettes)(aDebut, aDebut + d); };
    };
    // The first argument is the length of the free cell, the second the default length. From 08:00
    // a bar of 45 minutes ends at 08:45: before the 09:00 bar, so the default is taken, but beyond
    // the 08:40 bar, so the length of the cell, 30, is taken instead.
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, tient({{m(9), m(10)}}, m(8))), 45);
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, tient({{m(8, 40), m(10)}}, m(8))), 30);
    // A default of -1 counts as no default and leaves the length of the cell. The line after shows
    // that a default shorter than the cell wins: 45 minutes in a cell of 60.
    EXPECT_EQ(dureeNouvelleBarrette(30, -1, tient({}, m(8))), 30);
    EXPECT_EQ(dureeNouvelleBarrette(60, 45, tient({}, m(8))), 45);
    // Fewer than 5 minutes free after the start: no "Autres durées".
    EXPECT_TRUE(dureesAutres(tient({{m(8, 4), m(10)}}, m(8))).empty());
    // The other lengths go up by five minutes as long as they fit. With a bar at 08:12, 5 and 10
    // end at 08:05 and 08:10, whereas 15 would end at 08:15, inside the bar.
    EXPECT_EQ(dureesAutres(tient({{m(8, 12), m(10)}}, m(8))), (std::vector<int>{5, 10}));
}

// An exceptional event sits before opening or after closing, so it needs room there: an opening
// later than 00:00, or a closing earlier than 24:00. The second half checks the number that codes
// a day and a side.
TEST(EvenementsExceptionnels, EvenementPossibleEtTags)
{
    TOrganisationSemaine o;
    // Monday leaves room at both ends. Tuesday, open from 0 to 1440, leaves none at either, so it
    // tells a missing margin apart from a day that is not worked.
    o.fixePlageHoraire(TJours::tjourLundi,
                       std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, m(7, 30), m(18)));
    o.fixePlageHoraire(TJours::tjourMardi, std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourMardi, 0, m(24)));
    o.setTravaille(TJours::tjourLundi, true);
    o.setTravaille(TJours::tjourMardi, true);
    o.setTravaille(TJours::tjourSamedi, false);
    struct Cas
    {
        // nuitLundi sets the boarding night of Monday alone, and it matters only together with
        // internat. The rows on Monday cover both flags set, and the boarding school without that
        // night.
        bool internat, nuitLundi;
        TJours jour;
        bool finDeJournee, attendu;
    };
    // A boarding night blocks only the side it occupies: with both flags set, Monday's end is
    // refused while Monday's start is still accepted. Without the night, the end is open again
    // even though the boarding flag is on.
    const Cas cas[] = {
        {false, false, TJours::tjourLundi, false, true},  // opens at 07:30
        {false, false, TJours::tjourLundi, true, true},   // closes at 18:00
        {false, false, TJours::tjourMardi, false, false}, // opens at 00:00
        {false, false, TJours::tjourMardi, true, false},  // closes at 24:00
        {true, true, TJours::tjourLundi, true, false},    // a boarding night after closing
        {true, false, TJours::tjourLundi, true, true},     {true, true, TJours::tjourLundi, false, true},
        {false, false, TJours::tjourSamedi, false, false}, // not worked
    };
    for (const Cas &c : cas) {
        // The same organisation serves every row, so both flags are set again each time. Otherwise
        // a row would inherit the night of the one before it.
        o.setInternat(c.internat);
        o.setNuitInternat(TJours::tjourLundi, c.nuitLundi);
        EXPECT_EQ(evenementPossible(o, c.jour, c.finDeJournee), c.attendu)
            << int(c.jour) << " " << c.finDeJournee << " internat " << c.internat;
    }
    for (int j = 0; j < 7; ++j)
        for (bool fin : {false, true}) {
            // The sign gives the side and the magnitude is the day plus one. Day 0 therefore has
            // two distinct tags, -1 for its start and 1 for its end, and day 6 has -7 and 7.
            const qint64 tag = tagEvenement(static_cast<TJours>(j), fin);
            EXPECT_EQ(tag, fin ? j + 1 : -(j + 1));
            EXPECT_EQ(decodeTagEvenement(tag), std::make_pair(static_cast<TJours>(j), fin));
        }
    // 0 belongs to no day, because of the plus one, and 8 is just past the last day. Both must
    // decode to nothing rather than to a neighbouring day.
    EXPECT_FALSE(decodeTagEvenement(0));
    EXPECT_FALSE(decodeTagEvenement(8));
}

// ---------------------------------------------------------------- on a fixture year

struct Semainier
{
    // The year, its teams and its board live in env, and semainier is only a reference into it.
    // The test environment is built first, with a fixed number of AED, posts and plannings and no
    // events, then the reference is bound to the board of its year.
    Semainier()
        : env(std::make_unique<TEnvironnementPlanner>(testsupport::TOptionsAnneeScolaireFactice{
              .nombreAED = 8, .nombrePostes = 4, .nombrePlannings = 2, .avecEvenements = false})),
          semainier(*env->annee->semainier())
    {
        // The board and its list of bars each hold their own Monday, so both are set. A test that
        // changes week has to set the two again, otherwise they would point to different weeks.
        semainier.setLundiCourant(lundi);
        semainier.listeBarrettes().setLundiActif(lundi);
    }
    // A new actions object on each call, but always on the same year, board, dispatcher and
    // collector. A test may keep one or ask again: the effects land in the same lists and the same
    // journal.
    TActionsSemainier actions() { return TActionsSemainier(*env->annee, semainier, &env->dispatcher, &env->collector); }
    // This is the week of the member lundi, whatever week the board shows. A test that moves to
    // another week must fetch that week's list itself to read its bars or its undo steps.
    TListeBarrettes &semaine() { return semainier.listeBarrettes().renvoieListeBarrettes(lundi); }
    const TSurveillant &aed(int i) const { return *env->annee->equipe().renvoieObjet(i); }
    // Everything of that AED on that date goes (no snapshot).
    void videAED(const TSurveillant &aAED, const QDate &aDate)
    {
        // The identifiers are gathered first because deleting a bar changes the list being walked.
        // Night bars are left out: one night bar serves all the AED of a date, so it must not be
        // deleted for one of them.
        QList<qint64> ids;
        for (const TBarrette *b : semaine().elements())
            if (zk::enQDate(b->date()) == aDate && !b->barretteNuit() && b->AEDid() == aAED.id())
                ids << b->id();
        for (qint64 id : ids)
            semainier.listeBarrettes().supprimeBarrette(id, aDate, false);
        // For the night, the AED is taken off the shared bar and the others stay on it. A date
        // without a night bar gives null and is skipped.
        if (TBarrette *n = semainier.listeBarrettes().renvoieBarretteDeNuitParDate(aDate))
            n->depositionneAED(aAED.id());
        // The changes above bypass the editing actions, and the night one is made on the bar
        // itself, so the current week's list is refreshed once everything is gone.
        semainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    }
    // Day bars and absences both count here, including an absence that came from a night; only the
    // night bars proper are left out. The pointers belong to the week's list, so ask again after
    // an edit or an undo rather than keep the old result.
    QList<const TBarrette *> barrettes(const TSurveillant &aAED, const QDate &aDate)
    {
        QList<const TBarrette *> l;
        for (const TBarrette *b : semaine().elements())
            if (zk::enQDate(b->date()) == aDate && !b->barretteNuit() && b->AEDid() == aAED.id())
                l << b;
        return l;
    }
    // Tests read this number before a command and compare it afterwards, since its absolute value
    // depends on what was done to set the scene.
    int actionsJournal() const { return env->collector.effectif(); }
    // Every AED's column on every day, nights shown; the week organisation to adjust.
    TOrganisationSemaine &vueAED()
    {
        env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(false);
        TConfigurationSemainier &c = semainier.configuration();
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.fixeListeJoursAffiches({});
        // The organisation of the year itself is returned, not a copy, so what a test changes in
        // it applies to the actions and views of the rest of that test.
        return env->annee->organisationHebdomadaire();
    }

    // The dates are fixed because expected texts such as "mardi 18/11/25" spell them out. This
    // week also comes just after the one of 11 November, whose public holiday changes how nights
    // are drawn and how imported bars are marked.
    const QDate lundi{2025, 11, 17};
    const QDate mardi{2025, 11, 18};
    // Must stay declared before semainier: members are initialised in the order of their
    // declaration, and the reference is taken from env->annee.
    std::unique_ptr<TEnvironnementPlanner> env;
    TSemainier &semainier;
};

// The rule has two sides: a request with nothing left inside the opening hours is refused without
// a trace, and one that sticks out is shortened and then recorded like any other edit.
TEST(EditionSemainier, AjouterBarretteJourBorneEtRefuse)
{
    Semainier s;
    const TSurveillant &a = s.aed(0);
    s.videAED(a, s.mardi);
    // The hours are read from the fixture and the limits below are computed from them, so the test
    // does not depend on a given opening or closing time.
    const TPlageHoraireQuotidienne &plage =
        *s.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi);
    // Both counters are read before the three refusals, and serve again for the accepted edit,
    // which must move each of them by exactly one.
    const int undo = s.semaine().nombreEtapesUndo();
    const int journal = s.actionsJournal();
    // Reversed or empty, or wholly outside the hours: refused, nothing recorded.
    EXPECT_FALSE(s.actions().ajouterBarretteJour(s.mardi, a.id(), a.contratActuel()->id(), -1, m(10), m(10), 1.0f,
                                                 TCadeau::non, {}, THorsContrat::non,
                                                 TEnregistrementEdition::complet()));
    EXPECT_FALSE(s.actions().ajouterBarretteJour(s.mardi, a.id(), a.contratActuel()->id(), -1, m(11), m(10), 1.0f,
                                                 TCadeau::non, {}, THorsContrat::non,
                                                 TEnregistrementEdition::complet()));
    // The start is exactly at closing. Clipping would leave a span of no length, so this is
    // refused just like an empty request.
    EXPECT_FALSE(s.actions().ajouterBarretteJour(
        s.mardi, a.id(), a.contratActuel()->id(), -1, plage.heureFinEnMinutes(), plage.heureFinEnMinutes() + 30, 1.0f,
        TCadeau::non, {}, THorsContrat::non, TEnregistrementEdition::complet()));
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo);
    EXPECT_EQ(s.actionsJournal(), journal);
    // Clipped to the opening hours; one snapshot, one action.
    const auto id = s.actions().ajouterBarretteJour(
        s.mardi, a.id(), a.contratActuel()->id(), -1, plage.heureDebutEnMinutes() - 60,
        plage.heureDebutEnMinutes() + 30, 1.0f, TCadeau::non, {}, THorsContrat::non, TEnregistrementEdition::complet());
    ASSERT_TRUE(id);
    const TBarrette *b = s.semainier.listeBarrettes().renvoieBarretteParId(*id);
    ASSERT_NE(b, nullptr);
    // The request ran from one hour before opening to half an hour after it. With an opening at
    // 07:30, 06:30 to 08:00 becomes 07:30 to 08:00: the start is moved to the opening and the end
    // is left alone.
    EXPECT_EQ(b->heureDebutEnMinutes(), plage.heureDebutEnMinutes());
    EXPECT_EQ(b->heureFinEnMinutes(), plage.heureDebutEnMinutes() + 30);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
    EXPECT_EQ(s.actionsJournal(), journal + 1);
}

// The command takes everything the AED does on one date, day bars and night together, and has to
// leave a single step behind it. The undo at the end then proves that this step covers the night
// as well.
TEST(EditionSemainier, ToutLeServiceEnAbsencesPuisUnUndo)
{
    Semainier s;
    const TSurveillant &a = s.aed(1);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    const qint64 c = a.contratActuel()->id();
    // The scene is set with edits that ask for no recording, and the counters are read only after
    // them, so what is measured below comes from the absence command alone.
    ASSERT_TRUE(act.ajouterBarretteJour(s.mardi, a.id(), c, -1, m(8), m(10), 1.0f, TCadeau::non, {}, THorsContrat::non,
                                        TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.ajouterBarretteJour(s.mardi, a.id(), c, -1, m(13), m(15), 1.0f, TCadeau::non, {}, THorsContrat::non,
                                        TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    const QList<const TBarrette *> avant = s.barrettes(a, s.mardi);
    ASSERT_EQ(avant.size(), 2);
    const int undo = s.semaine().nombreEtapesUndo();
    const int journal = s.actionsJournal();

    ASSERT_TRUE(act.transformerServiceEnAbsence(TMotifAbsences::tmaMaladie, a.id(), s.mardi));
    const QList<const TBarrette *> apres = s.barrettes(a, s.mardi);
    // The two day bars stay two, and the night adds an absence bar of its own, which makes three.
    // The AED must then be off the night, otherwise that night would stand both as worked and as
    // missed.
    ASSERT_EQ(apres.size(), 3);
    for (const TBarrette *b : apres) {
        EXPECT_TRUE(b->barretteAbsence());
        EXPECT_EQ(b->motif(), TMotifAbsences::tmaMaladie);
    }
    EXPECT_FALSE(s.semainier.listeBarrettes().estPositionneSurNuit(s.mardi, TSurveillantInfosMinimum(a.id(), c)));
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
    EXPECT_EQ(s.actionsJournal(), journal + 1);
    // Nothing left to turn: nothing changes, nothing recorded.
    const int journalApres = s.actionsJournal();
    // By now all three bars are absences and the night is free of this AED, so the command finds
    // nothing to turn and returns false.
    EXPECT_FALSE(act.transformerServiceEnAbsence(TMotifAbsences::tmaMaladie, a.id(), s.mardi));
    EXPECT_EQ(s.actionsJournal(), journalApres);

    ASSERT_TRUE(s.semainier.listeBarrettes().undo());
    // The bars are read again after the undo, because pointers taken before it may no longer stand
    // for what the week holds. Two are expected, not three: the night goes back to the night bar,
    // which this list leaves out.
    const QList<const TBarrette *> restaure = s.barrettes(a, s.mardi);
    ASSERT_EQ(restaure.size(), 2);
    for (const TBarrette *b : restaure)
        EXPECT_TRUE(b->barretteJour());
    EXPECT_TRUE(s.semainier.listeBarrettes().estPositionneSurNuit(s.mardi, TSurveillantInfosMinimum(a.id(), c)));
}

// An absence remembers the post of the bar it came from, so that cancelling can give the post
// back. This covers the case where that post was deleted in the meantime.
TEST(EditionSemainier, AnnulerAbsenceDontLePosteAEteSupprime)
{
    Semainier s;
    const TSurveillant &a = s.aed(2);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    TListePostes &postes = s.env->annee->listeDesPostes();
    // -1 stands for no post. The loop skips the entry that the list itself treats as "no post" and
    // keeps the last real one, and the assertion after it stops the test if there is none.
    qint64 poste = -1;
    for (const TPosteVieScolaire *p : postes.elements())
        if (!postes.aucunPoste(p->id()))
            poste = p->id();
    ASSERT_GT(poste, 0);
    const auto id = act.ajouterBarretteJour(s.mardi, a.id(), a.contratActuel()->id(), poste, m(9), m(11), 1.0f,
                                            TCadeau::non, QStringLiteral("remarque"), THorsContrat::non,
                                            TEnregistrementEdition::sansDispatcher());
    ASSERT_TRUE(id);
    ASSERT_TRUE(act.transformerBarretteEnAbsence(TMotifAbsences::tmaGreve, *id));
    // value(0) gives a null pointer on an empty list, so a failure is reported by the assertion
    // instead of reading past the end.
    const TBarrette *absence = s.barrettes(a, s.mardi).value(0);
    ASSERT_NE(absence, nullptr);
    EXPECT_EQ(absence->originePosteId(), poste);
    // Same motive: nothing; strike: never recoverable.
    EXPECT_FALSE(act.modifierMotifAbsence(absence->id(), TMotifAbsences::tmaGreve));
    EXPECT_FALSE(act.basculerRattrapable(absence->id()));

    // The deletion goes by title, read from the list just before. The absence still holds the
    // identifier of the post, which from now on leads nowhere.
    postes.supprimePoste(postes.objetParId(poste)->intitule());
    const int undo = s.semaine().nombreEtapesUndo();
    QString message;
    // Cancelling still succeeds: a lost post is no reason to refuse. The bar comes back with -1 as
    // its post, and its hours and remark are those it had before the absence.
    ASSERT_TRUE(act.annulerAbsence(absence->id(), message)) << message.toStdString();
    const QList<const TBarrette *> l = s.barrettes(a, s.mardi);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0]->barretteJour());
    EXPECT_EQ(l[0]->posteId(), -1);
    EXPECT_EQ(l[0]->heureDebutEnMinutes(), m(9));
    EXPECT_EQ(l[0]->remarque(), QStringLiteral("remarque"));
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
}

// A night absence can only be cancelled if there is still a night to return to. Here the boarding
// night is taken out of the week, then put back, and the same absence is tried both times.
TEST(EditionSemainier, AnnulerAbsenceDeNuitSansNuitRefuse)
{
    Semainier s;
    const TSurveillant &a = s.aed(3);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::complet()));
    ASSERT_TRUE(act.transformerNuitEnAbsence(TMotifAbsences::tmaAutre, a.id(), s.mardi));
    const TBarrette *absence = s.barrettes(a, s.mardi).value(0);
    ASSERT_NE(absence, nullptr);
    EXPECT_TRUE(absence->origineNuit());
    // 1439 is 23:59, the last minute of the day: the absence is a bar of its date and does not run
    // over midnight, unlike the night it replaces.
    EXPECT_EQ(absence->heureFinEnMinutes(), 1439);
    s.env->annee->organisationHebdomadaire().setNuitInternat(TJours::tjourMardi, false);
    QString message;
    // The refusal gives its reason in message and leaves the absence in place. The second attempt
    // relies on this, since it uses the same bar again once the night is back.
    EXPECT_FALSE(act.annulerAbsence(absence->id(), message));
    EXPECT_FALSE(message.isEmpty());
    s.env->annee->organisationHebdomadaire().setNuitInternat(TJours::tjourMardi, true);
    ASSERT_TRUE(act.annulerAbsence(absence->id(), message));
    EXPECT_TRUE(s.semainier.listeBarrettes().estPositionneSurNuit(
        s.mardi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id())));
}

// Edits on a night act on the shared night bar, for one of its AED. They must still count as
// ordinary edits: one undo step and one action when something changes, nothing when the result
// would be the same.
TEST(EditionSemainier, NuitsRemarquesEtHorsContratSontJournalises)
{
    Semainier s;
    const TSurveillant &a = s.aed(4);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::complet()));
    EXPECT_FALSE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(),
                                           TEnregistrementEdition::complet())); // already placed
    // Read again at this point because placing the AED above was itself a recorded edit.
    int journal = s.actionsJournal();
    int undo = s.semaine().nombreEtapesUndo();
    ASSERT_TRUE(act.basculerNuitHorsContrat(a.id(), s.mardi));
    EXPECT_TRUE(s.semainier.estUneNuitHorsContrat(s.mardi, a));
    EXPECT_EQ(s.actionsJournal(), journal + 1);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
    journal = s.actionsJournal();
    // The text of 100 characters is longer than needed on purpose: what is stored is held to
    // LONGUEUR_MAXI_REMARQUE characters.
    ASSERT_TRUE(act.modifierRemarqueNuit(s.mardi, a.id(), QString(100, QChar('x'))));
    QString remarque;
    ASSERT_TRUE(s.semainier.estUneNuitAvecRemarque(s.mardi, &a, remarque));
    EXPECT_EQ(remarque.size(), LONGUEUR_MAXI_REMARQUE);
    EXPECT_EQ(s.actionsJournal(), journal + 1);
    // The same long text again must count as no change. It has to be compared once brought to the
    // maximum length, because the raw text may differ from the stored one and would then be
    // recorded at each attempt.
    EXPECT_FALSE(act.modifierRemarqueNuit(s.mardi, a.id(), QString(100, QChar('x'))));
    EXPECT_EQ(s.actionsJournal(), journal + 1);
}

// deplacementPossible only answers whether a bar may take a new place; it moves nothing. All rows
// can therefore question the same bar, which stays at 09:00 to 10:00 throughout.
TEST(EditionSemainier, DeplacementEtRetaillage)
{
    Semainier s;
    const TSurveillant &a = s.aed(0), &b = s.aed(1);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    const qint64 c = a.contratActuel()->id();
    // The AED's Tuesday then holds three pieces: this bar from 09:00 to 10:00, its neighbour from
    // 11:00 to 12:00, and one from 14:00 to 15:00 that becomes an absence.
    const qint64 id = *act.ajouterBarretteJour(s.mardi, a.id(), c, -1, m(9), m(10), 1.0f, TCadeau::non, {},
                                               THorsContrat::non, TEnregistrementEdition::aucun());
    act.ajouterBarretteJour(s.mardi, a.id(), c, -1, m(11), m(12), 1.0f, TCadeau::non, {}, THorsContrat::non,
                            TEnregistrementEdition::aucun());
    const qint64 absence = *act.ajouterBarretteJour(s.mardi, a.id(), c, -1, m(14), m(15), 1.0f, TCadeau::non, {},
                                                    THorsContrat::non, TEnregistrementEdition::aucun());
    ASSERT_TRUE(
        act.transformerBarretteEnAbsence(TMotifAbsences::tmaAutre, absence, TEnregistrementEdition::sansUndo()));
    const int fermeture =
        s.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi)->heureFinEnMinutes();
    struct Cas
    {
        const char *nom;
        qint64 aed;
        QDate date;
        int debut, fin;
        bool attendu;
    };
    // The first row overlaps the bar's own present place, 09:30 to 10:30 against 09:00 to 10:00,
    // and is accepted: a bar is no obstacle to itself. Ending at 11:00 touches the neighbour and
    // is allowed, while 10:30 to 11:30 covers half an hour of it. Another AED or another date is
    // refused even when the hours are unchanged.
    const Cas cas[] = {
        {"même colonne, plus tard", a.id(), s.mardi, m(9, 30), m(10, 30), true},
        {"touche la voisine", a.id(), s.mardi, m(10), m(11), true},
        {"colonne d'un autre AED", b.id(), s.mardi, m(9, 30), m(10, 30), false},
        {"autre date", a.id(), s.lundi, m(9), m(10), false},
        {"après la fermeture", a.id(), s.mardi, fermeture - 30, fermeture + 30, false},
        {"sur la voisine", a.id(), s.mardi, m(10, 30), m(11, 30), false},
        {"vide", a.id(), s.mardi, m(10), m(10), false},
    };
    for (const Cas &x : cas)
        EXPECT_EQ(act.deplacementPossible(id, x.aed, x.date, x.debut, x.fin), x.attendu) << x.nom;
    // An absence never moves.
    for (const TBarrette *x : s.barrettes(a, s.mardi)) {
        // The absence is found by its kind rather than by the identifier of the bar it replaced.
        // No other bar of this AED stands between 15:00 and 16:00, so the refusal does not come
        // from a neighbour.
        if (x->barretteAbsence()) {
            EXPECT_FALSE(act.deplacementPossible(x->id(), a.id(), s.mardi, m(15), m(16)));
        }
    }
}

// Three AED play three parts: a has the service to copy, b is free and receives it, c has nothing
// to give. All three are emptied first, since the fixture may already have given them work that
// day.
TEST(EditionSemainier, ClonerUnServiceSurUnAEDLibre)
{
    Semainier s;
    const TSurveillant &a = s.aed(0), &b = s.aed(1), &c = s.aed(2);
    for (const TSurveillant *x : {&a, &b, &c})
        s.videAED(*x, s.mardi);
    TActionsSemainier act = s.actions();
    // An unusual coefficient, 1.5, shows that it is copied from the source and not reset to 1.
    ASSERT_TRUE(act.ajouterBarretteJour(s.mardi, a.id(), a.contratActuel()->id(), -1, m(8), m(10), 1.5f, TCadeau::non,
                                        QStringLiteral("r"), THorsContrat::non, TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    // The list of candidates holds those who are free that day. The one whose service is copied is
    // never among them, as he works.
    ASSERT_TRUE(act.aedQuiNeTravaillentPas(a.id(), s.mardi).contains(b.id()));
    EXPECT_FALSE(act.aedQuiNeTravaillentPas(a.id(), s.mardi).contains(a.id()));
    const int undo = s.semaine().nombreEtapesUndo();
    const int journal = s.actionsJournal();
    ASSERT_TRUE(act.clonerService(s.mardi, a.id(), b.id()));
    EXPECT_EQ(s.actionsJournal(), journal + 1);
    const QList<const TBarrette *> l = s.barrettes(b, s.mardi);
    // Only the day bar appears in this list. The night that was cloned with it is checked further
    // down, on the night bar.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0]->heureDebutEnMinutes(), m(8));
    EXPECT_FLOAT_EQ(l[0]->coefficient(), 1.5f);
    // The copy must carry the contract of the AED who receives it. With the source's contract, the
    // hours would be attached to somebody else's.
    EXPECT_EQ(l[0]->contratAEDId(), b.contratActuel()->id());
    EXPECT_TRUE(s.semainier.listeBarrettes().estPositionneSurNuit(
        s.mardi, TSurveillantInfosMinimum(b.id(), b.contratActuel()->id())));
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
    // b works now: not offered again; an AED without service gives nothing to clone.
    EXPECT_FALSE(act.clonerService(s.mardi, a.id(), b.id()));
    EXPECT_FALSE(act.clonerService(s.mardi, c.id(), a.id()));
}

// A menu entry for a night is made of a text, an enabled state and a check mark. The same function
// serves the full sentence and the short entry of a submenu, and marks the nights that need a
// warning.
TEST(EditionSemainier, ItemDeNuitSelonLeContrat)
{
    Semainier s;
    const TSurveillant &a = s.aed(6);
    s.videAED(a, s.mardi);
    TActionsSemainier act = s.actions();
    EXPECT_EQ(act.datesNuits(s.lundi).size(), 4); // Monday to Thursday
    // With false as the last argument, the text is a full sentence with the name and the date.
    // With true, as below, it is the date alone, with a capital, for a submenu whose title already
    // names the AED.
    TActionsSemainier::TItemNuit i = act.itemNuit(a, QStringLiteral("X"), s.mardi, false);
    EXPECT_EQ(i.texte, QStringLiteral("Positionner X sur la nuit du mardi 18/11/25"));
    EXPECT_TRUE(i.actif);
    EXPECT_FALSE(i.coche);
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::complet()));
    i = act.itemNuit(a, QStringLiteral("X"), s.mardi, true);
    EXPECT_EQ(i.texte, QStringLiteral("Mardi 18/11/25"));
    EXPECT_TRUE(i.coche);
    // After the end of the contract: marked and disabled.
    const QDate apres = a.contratActuel()->dateFinEffective().addDays(1);
    i = act.itemNuit(a, QStringLiteral("X"), apres, true);
    EXPECT_TRUE(i.texte.endsWith(QStringLiteral("(pas de contrat)"))) << i.texte.toStdString();
    EXPECT_FALSE(i.actif);
    // A night on a day off (the Christmas holidays) is marked as such.
    i = act.itemNuit(a, QStringLiteral("X"), QDate(2025, 12, 23), true);
    EXPECT_TRUE(i.texte.contains(QStringLiteral("(vacances)"))) << i.texte.toStdString();
}

// One import over two weeks meets two cases: on the public holiday the bars arrive marked as
// gifts, and on an ordinary Tuesday they do not. It also shows that undo works week by week.
TEST(EditionSemainier, ImportAvecJourFerieEtUndoDeLaSemaineAffichee)
{
    Semainier s;
    // The week of 11 November 2025 (a public holiday outside the holidays) and the next.
    const QDate lundi(2025, 11, 10);
    // The fixture opens on 17 November, so the board and its list are both moved back one week.
    // The member lundi does not follow, which is why this test goes through liste and its own
    // dates.
    s.semainier.setLundiCourant(lundi);
    s.semainier.listeBarrettes().setLundiActif(lundi);
    const TPlanningHebdomadaire &planning = *s.env->annee->listePlanningsHebdomadaires().renvoieObjet(0);
    ASSERT_TRUE(planning.desBarrettesCeJour(TJours::tjourMardi));
    TListeBarrettesSemainier &liste = s.semainier.listeBarrettes();
    // Counts the day bars of a date, all of them or only the gifts. A week that has no list yet
    // counts as empty, so the same call works before and after the import.
    auto compte = [&](const QDate &d, bool aCadeau) {
        int n = 0;
        for (const TBarrette *b : liste.listeSemaineOuVide(d).elements())
            if (zk::enQDate(b->date()) == d && b->barretteJour() && (!aCadeau || b->cadeau()))
                ++n;
        return n;
    };
    const int avant = compte(QDate(2025, 11, 11), false);
    const int avantCadeau = compte(QDate(2025, 11, 11), true);
    // A first day bar of the week, to tell the week before the import.
    const int undo = liste.trouveListeSemaine(lundi) ? liste.trouveListeSemaine(lundi)->nombreEtapesUndo() : 0;
    const int journal = s.actionsJournal();
    // The period runs from Monday 10 to Sunday 23 November with Tuesday as its only day, so the
    // planning is laid on the 11th and on the 18th. Only the first is a holiday.
    ASSERT_TRUE(s.actions().importationBarrettes(
        {.idPlanning = planning.id(), .jours = {TJours::tjourMardi}, .debut = lundi, .fin = QDate(2025, 11, 23)}));
    EXPECT_GT(compte(QDate(2025, 11, 11), true), 0);
    // When the gifts equal the whole, no ordinary bar is left on the holiday. The previous line is
    // needed too: the two numbers would also be equal with no bars at all.
    EXPECT_EQ(compte(QDate(2025, 11, 11), true), compte(QDate(2025, 11, 11), false));
    EXPECT_EQ(compte(QDate(2025, 11, 18), true), 0);
    EXPECT_GT(s.actionsJournal(), journal);
    // Only the step of the shown week is counted, and the undo that follows acts on that week.
    EXPECT_EQ(liste.trouveListeSemaine(lundi)->nombreEtapesUndo(), undo + 1);
    const int importeesSuivante = compte(QDate(2025, 11, 18), false);
    // One undo brings back the shown week only.
    ASSERT_TRUE(liste.undo());
    EXPECT_EQ(compte(QDate(2025, 11, 11), false), avant);
    EXPECT_EQ(compte(QDate(2025, 11, 11), true), avantCadeau);
    // The 18th keeps what the import brought, since its week is not the one on screen.
    EXPECT_EQ(compte(QDate(2025, 11, 18), false), importeesSuivante);
}

// Both ends are held to what the board covers. The end goes to the Sunday of the last week, six
// days after its Monday, so that the last week is imported whole.
TEST(EditionSemainier, PeriodeImportationBorneeAuSemainier)
{
    Semainier s;
    const auto [debut, fin] = s.actions().periodeImportation(QDate(2000, 1, 1), QDate(2100, 1, 1));
    EXPECT_EQ(debut, s.semainier.premierLundi());
    EXPECT_EQ(fin, s.semainier.dernierLundi().addDays(6));
}

// parametres() returns nothing as long as the choices are incomplete or contradictory. The form is
// filled in one choice after another, and each step removes one reason for the refusal.
TEST(Ecran25, ValiderSelonLesChoix)
{
    Semainier s;
    TFormImporterBarrettes f(nullptr, *s.env->annee, s.env->theme, s.lundi);
    EXPECT_FALSE(f.parametres());
    f.cbbPlannings->setCurrentIndex(0);
    EXPECT_FALSE(f.parametres()); // no period
    f.rbPendantCettePeriode->setChecked(true);
    EXPECT_TRUE(f.debutPicker->isEnabled());
    f.debutPicker->setDate(s.lundi);
    f.finPicker->setDate(s.lundi);
    EXPECT_FALSE(f.parametres()); // start == end
    // Thirteen days after a Monday is the Sunday of the following week, so the period covers two
    // whole weeks.
    f.finPicker->setDate(s.lundi.addDays(13));
    ASSERT_TRUE(f.parametres());
    EXPECT_FALSE(f.parametres()->ignorerVacances);
    // Everything else is valid at this point, so the refusal can only come from having no day
    // checked.
    for (QCheckBox *c : f.cbJours)
        c->setChecked(false);
    EXPECT_FALSE(f.parametres());
    // The long form, asked for with true, gives the day bars and the nights separately. It says
    // "Aucune" for none, as in 0 and 0, and agrees in number, as in 3 and 1. With false, the label
    // is kept short.
    EXPECT_EQ(TFormImporterBarrettes::libellePlanning(QStringLiteral("P"), 0, 0, true),
              QStringLiteral("P (Aucune barrette d'externat et aucune barrette de nuit)"));
    EXPECT_EQ(TFormImporterBarrettes::libellePlanning(QStringLiteral("P"), 3, 1, true),
              QStringLiteral("P (3 barrettes d'externat - 1 barrette de nuit)"));
    EXPECT_EQ(TFormImporterBarrettes::libellePlanning(QStringLiteral("P"), 1, 0, false),
              QStringLiteral("P - 1 barrette"));
}

// ---------------------------------------------------------------- through the real board

// The summary's figure of the shown week for each shown AED is the audit's, to the minute.
void verifieResumeEtAudit(Semainier &s, const testsupport::TResumeFactice &r)
{
    // Inside this function m is the table of the summary and hides the function m() that converts
    // hours to minutes.
    const TModeleResumeServicesAED &m = r.frame->modele();
    const QDate lundi = s.semainier.lundiCourant();
    for (int i = 0; i < m.rowCount(); ++i) {
        const TSurveillant &aed = *s.env->annee->equipe().objetParId(m.idAED(i));
        // The audit is computed afresh from the board for the single week shown, with that Monday
        // as its start and its end. The summary keeps its own figures up to date as edits arrive,
        // so a difference here reveals an edit it missed.
        const TAuditSemaininer audit(s.semainier, aed, true, s.env->annee->parametresMetier(), lundi, lundi, lundi,
                                     TSemainesAuditees::toutes);
        EXPECT_EQ(m.chiffres(i)->semaine, audit.renvoieAuditSemaine(0).resultatAudit.tempsTotal)
            << aed.nomPrenom().toStdString();
    }
}

// One long scenario on a single view: create, paste, undo, turn into absences, cancel, add a
// remark. Each part starts from what the previous one left, so the order matters, and the summary
// is compared with the audit after the edits that change working time.
TEST(EditionSemainierVue, EditionsParLaVueUnPasDUndoEtResumeEgalAudit)
{
    Semainier s;
    // The summary exists before the first edit, so that it has to follow each change instead of
    // being computed once at the end.
    testsupport::TResumeFactice resume(*s.env, false, 8);
    // Every AED has a column, also on a day it does not work.
    s.env->parametres.semainier()->setAfficherJusteAEDQuiTravaillent(false);
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    vue.show();
    const TSurveillant &a = s.aed(5);
    verifieResumeEtAudit(s, resume);

    // Shift+click on an empty cell of the AED's Tuesday column, inside the hours.
    s.videAED(a, s.mardi);
    // videAED works on the lists without going through the view, so the display is brought up to
    // date before columns and cells are looked up in it.
    vue.miseAJourAffichage();
    const int position = vue.positionDe(s.mardi, a.id());
    ASSERT_GE(position, 0);
    const TPlageHoraireQuotidienne &plage =
        *s.env->annee->organisationHebdomadaire().renvoiePlageHoraire(TJours::tjourMardi);
    // Looks for the first unit that starts at least an hour after opening. The limit of 2000 ends
    // the search if no unit gets that far; unite then stays at -1 and the assertion says so.
    int unite = -1;
    for (int u = 0; u < 2000 && unite < 0; ++u)
        if (vue.cellStartMinute(u) >= plage.heureDebutEnMinutes() + 60)
            unite = u;
    ASSERT_GE(unite, 0);
    const widgets::PlannerCell cellule{position, unite};
    const int undo = s.semaine().nombreEtapesUndo();
    vue.ajouterBarrettePlageLibre(cellule);
    ASSERT_EQ(s.barrettes(a, s.mardi).size(), 1);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
    verifieResumeEtAudit(s, resume);

    // Copy and paste three hours later: the same length, one snapshot, one action.
    const TBarrette *creee = s.barrettes(a, s.mardi).front();
    const int longueur = creee->heureFinEnMinutes() - creee->heureDebutEnMinutes();
    vue.pressePapiers().ajoute(*creee);
    // Four hours after opening, that is three hours after the first bar, so that the paste has
    // room. The search starts from the unit already found, since the new one can only be later.
    int plusTard = -1;
    for (int u = unite; u < 2000 && plusTard < 0; ++u)
        if (vue.cellStartMinute(u) >= plage.heureDebutEnMinutes() + 240)
            plusTard = u;
    ASSERT_GE(plusTard, 0);
    // Pasting starts from a point of the view, as after a real click, so the cell is turned into
    // the pixel at its centre.
    const QPoint point = vue.plannerGeometry().cellRect(widgets::PlannerCell{position, plusTard}).center().toPoint();
    const int undoColler = s.semaine().nombreEtapesUndo();
    const int journalColler = s.actionsJournal();
    ASSERT_TRUE(vue.collerBarrette(TMenuInfos::pourCollage(TJDate::Create(s.mardi), point, a.id())));
    ASSERT_EQ(s.barrettes(a, s.mardi).size(), 2);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undoColler + 1);
    EXPECT_EQ(s.actionsJournal(), journalColler + 1);
    // Both bars are measured, the original as well as the copy: a paste must neither shorten the
    // new one nor change the old one.
    for (const TBarrette *b : s.barrettes(a, s.mardi))
        EXPECT_EQ(b->heureFinEnMinutes() - b->heureDebutEnMinutes(), longueur);
    verifieResumeEtAudit(s, resume);
    ASSERT_TRUE(s.semainier.listeBarrettes().undo());
    // The undo was asked of the list and not of the view, so the display is refreshed by hand. One
    // bar is left.
    vue.miseAJourAffichage();

    // The empty-cell menu offers the creation; the whole service as absences is on the
    // header of the AED's column.
    QMenu *menu = vue.construireMenuCelluleVide(widgets::PlannerCell{position, unite + 6});
    QStringList textes;
    for (QAction *x : menu->actions())
        textes << x->text();
    EXPECT_TRUE(textes.filter(QStringLiteral("Ajouter ici")).size() == 1) << textes.join('|').toStdString();
    EXPECT_TRUE(textes.filter(QStringLiteral("Transformer en absence tout le service")).isEmpty());
    textes.clear();
    for (QAction *x : vue.construireMenuJourAED(s.mardi, a.id())->actions())
        textes << x->text();
    EXPECT_TRUE(textes.filter(QStringLiteral("Transformer en absence tout le service")).size() == 1)
        << textes.join('|').toStdString();

    // A night, then the whole service as absences: one undo step brings it all back.
    vue.virtual_positionnerAEDSurNuit(TJDate::Create(s.mardi), TPlacementNuit::placer, a.id(),
                                      TEnregistrementEdition::complet());
    const int undo2 = s.semaine().nombreEtapesUndo();
    vue.transformerServiceEnAbsence(TMotifAbsences::tmaFormation, a.id(), s.mardi);
    // The day bar and the night each become an absence bar, which makes two. The night counts in
    // this list only from the moment it is an absence.
    EXPECT_EQ(s.barrettes(a, s.mardi).size(), 2);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo2 + 1);
    verifieResumeEtAudit(s, resume);
    // Cancel the day absence: back to a day bar.
    for (const TBarrette *b : s.barrettes(a, s.mardi))
        if (!b->origineNuit()) {
            // Only the absence that came from a day bar is cancelled. The loop stops at once
            // because the remaining pointers were taken before the cancellation changed the week.
            vue.annulerAbsence(b->id());
            break;
        }
    // Still two bars, but of different kinds: a day bar again, and the absence from the night,
    // untouched.
    EXPECT_EQ(s.barrettes(a, s.mardi).size(), 2);
    verifieResumeEtAudit(s, resume);

    // A double click on a day bar edits its remark: one action; the same text records nothing.
    const TBarrette *jour = nullptr;
    for (const TBarrette *b : s.barrettes(a, s.mardi))
        if (b->barretteJour())
            jour = b;
    ASSERT_NE(jour, nullptr);
    const qint64 idJour = jour->id();
    widgets::PlannerItem *item = nullptr;
    for (int i = 0; i < vue.itemCount(); ++i)
        if (vue.item(i)->tag() == idJour)
            item = vue.item(i);
    ASSERT_NE(item, nullptr);
    // Supplies the text that the user would type, so that no dialog opens. It returns the same
    // text each time, which is what makes the second double click an edit without effect.
    vue.saisirRemarque = [](const QString &) { return std::optional<QString>(QStringLiteral("Sortie au CDI")); };
    int journal = s.actionsJournal();
    vue.onSemainierItemDblClick(item);
    EXPECT_EQ(s.semainier.listeBarrettes().renvoieBarretteParId(idJour)->remarque(), QStringLiteral("Sortie au CDI"));
    EXPECT_EQ(s.actionsJournal(), journal + 1);
    journal = s.actionsJournal();
    // The item is looked up again by its tag, because the first edit may have redrawn the board
    // and the earlier pointer could then be out of date.
    for (int i = 0; i < vue.itemCount(); ++i)
        if (vue.item(i)->tag() == idJour)
            vue.onSemainierItemDblClick(vue.item(i));
    EXPECT_EQ(s.actionsJournal(), journal);

    // Deleting after a right click on an item without a bar deletes nothing.
    const int avant = s.semaine().elements().size();
    vue.actionVirtualCustomSupprimerBarrette();
    EXPECT_EQ(s.semaine().elements().size(), avant);
}

// The night items of one AED's column on one date.
int itemsNuit(const TPlannerSemainier &aVue, const QDate &aDate, qint64 aIdAED, qint64 aTag)
{
    // A date or AED without a column gives a negative position, and the loop is not entered. A
    // result of 0 therefore means either no such item or no such column.
    const int position = aVue.positionDe(aDate, aIdAED);
    int n = 0;
    for (int i = 0; position >= 0 && i < aVue.itemCount(); ++i)
        n += aVue.item(i)->position() == position && aVue.item(i)->tag() == aTag;
    return n;
}

// With the stamp tool active, a right click on a bar gives the menu of the posts instead of the
// bar's usual menu, with the post of the stamp checked.
TEST(EditionSemainierVue, LeMenuDuTamponSurUneBarrette)
{
    Semainier s;
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    vue.show();
    vue.miseAJourAffichage();
    // Takes the first item that is a day bar. Only tags above 0 are looked up as bar identifiers,
    // and the bar found may also be an absence or a night, hence the last condition.
    widgets::PlannerItem *item = nullptr;
    for (int i = 0; i < vue.itemCount() && item == nullptr; ++i)
        if (vue.item(i)->tag() > 0 && s.semainier.listeBarrettes().renvoieBarretteParId(vue.item(i)->tag()) &&
            s.semainier.listeBarrettes().renvoieBarretteParId(vue.item(i)->tag())->barretteJour())
            item = vue.item(i);
    ASSERT_NE(item, nullptr);
    const TListePostes &postes = s.env->annee->listeDesPostes();
    const zk::TListeIdentifiants tries = postes.renvoieListeTriee(postes.renvoieListeIdentifiants());
    // The last post in sorted order is chosen, so a menu that simply checked its first entry would
    // fail.
    vue.outils().callbackPosteTamponChoisi(postes.objetParId(tries.last())->intitule());
    ASSERT_TRUE(vue.outilTamponActif());
    vue.virtual_clicItem(QPointF(), item, TModeAffichage::tmaAED, TBoutonClic::droit);
    QMenu *menu = vue.popupMenu();
    // The click opens the menu for good. It is closed at once, and its actions can still be read
    // afterwards.
    menu->close();
    QStringList textes;
    for (QAction *x : menu->actions())
        if (!x->isSeparator())
            textes << x->text();
    ASSERT_GE(textes.size(), tries.size() + 2);
    EXPECT_EQ(textes[0], QStringLiteral("Liste des postes \"Vie Scolaire\""));
    // The title comes first, then one entry per post, then the command that switches the mode off.
    // With five posts they fill indexes 1 to 5, and this one is at 6.
    EXPECT_EQ(textes[tries.size() + 1], QStringLiteral("Désactiver le mode \"Tamponner les barrettes\""));
    for (QAction *x : menu->actions())
        EXPECT_EQ(x->isChecked(), x->text() == postes.objetParId(tries.last())->intitule()) << x->text().toStdString();
}

// A night normally shows an evening part on its date and a morning part on the next. Which parts
// are drawn depends on what the next day is, even though the AED is placed on the night in both
// cases.
TEST(EditionSemainierVue, ItemsDeNuitSelonLeLendemain)
{
    Semainier s;
    TOrganisationSemaine &o = s.vueAED();
    const TSurveillant &a = s.aed(0);
    TActionsSemainier act = s.actions();
    // A Friday night before a Saturday that is not worked: the evening, no morning.
    o.setNuitInternat(TJours::tjourVendredi, true);
    o.setTravaille(TJours::tjourSamedi, false);
    const QDate vendredi(2025, 11, 21), samedi(2025, 11, 22);
    ASSERT_TRUE(act.positionnerAEDSurNuit(vendredi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    {
        // This view lives in its own block, so it is destroyed before the board moves to another
        // week, and the second one is built on the new week from the start.
        TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
        vue.resize(1400, 900);
        vue.miseAJourAffichage();
        EXPECT_EQ(itemsNuit(vue, vendredi, a.id(), TPlannerRacine::TAG_DEBUT_NUIT), 1);
        EXPECT_EQ(itemsNuit(vue, samedi, a.id(), TPlannerRacine::TAG_FIN_NUIT), 0);
    }
    // The night before a public holiday (Monday 10 November, Tuesday the 11th): no evening.
    const QDate lundi(2025, 11, 10);
    s.semainier.setLundiCourant(lundi);
    s.semainier.listeBarrettes().setLundiActif(lundi);
    // The result is not checked here, since it is false when the AED is already on that night. The
    // assertion after it checks what matters, that he is placed, without which finding no item
    // would prove nothing.
    act.positionnerAEDSurNuit(lundi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun());
    ASSERT_TRUE(s.semainier.listeBarrettes().estPositionneSurNuit(
        lundi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id())));
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    vue.miseAJourAffichage();
    EXPECT_EQ(itemsNuit(vue, lundi, a.id(), TPlannerRacine::TAG_DEBUT_NUIT), 0);
}

// Only the first level of the menu is listed. Entries inside a submenu have to be searched with
// actionMenu.
QStringList textesMenu(const QMenu *aMenu)
{
    QStringList t;
    for (const QAction *x : aMenu->actions())
        t << x->text();
    return t;
}

// The first cell unit of the view starting at or after aMinute, -1 when none.
int uniteA(const TPlannerSemainier &aVue, int aMinute)
{
    // Callers that pass 0 get the first unit of the grid, whatever time the grid starts at. The
    // limit of 3000 keeps the search finite when aMinute is later than everything shown.
    for (int u = 0; u < 3000; ++u)
        if (aVue.cellStartMinute(u) >= aMinute)
            return u;
    return -1;
}

// The first action, at any depth, whose text starts with aDebut.
QAction *actionMenu(const QMenu *aMenu, const QString &aDebut)
{
    // An entry is tested before its submenu, and its submenu before the entry that follows. When
    // several texts share the same beginning, the first in that order is returned, so callers give
    // enough of the text, or search only the submenu they mean.
    for (QAction *x : aMenu->actions()) {
        if (x->text().startsWith(aDebut))
            return x;
        if (x->menu() != nullptr)
            if (QAction *y = actionMenu(x->menu(), aDebut))
                return y;
    }
    return nullptr;
}

// An empty cell does not always offer editing. In the night zones and in the posts view only the
// default part of the menu remains, while inside the hours the AED view keeps its own commands.
TEST(EditionSemainierVue, MenuParDefautDansLesZonesDeNuitEtEnVuePostes)
{
    Semainier s;
    // The default part is recognised below by its "Quelle vue afficher" entry, which this setting
    // turns on. Without it those checks would have nothing to find.
    s.env->parametres.semainier()->setAfficherSousMenuQuelleVue(true);
    TOrganisationSemaine &o = s.vueAED();
    s.semainier.configuration().setAfficherLigneEffectifs(true);
    o.setInternat(true);
    o.setNuitInternat(TJours::tjourMardi, true);
    const QDate mercredi = s.mardi.addDays(1);
    const TSurveillant &a = s.aed(2);
    const int fermeture = o.renvoiePlageHoraire(TJours::tjourMardi)->heureFinEnMinutes();
    const int ouverture = o.renvoiePlageHoraire(TJours::tjourMercredi)->heureDebutEnMinutes();
    ASSERT_GT(ouverture, 0);
    {
        TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
        vue.resize(1400, 900);
        vue.miseAJourAffichage();
        // Tuesday after closing and Wednesday before opening: the default part alone.
        const widgets::PlannerCell soir{vue.positionDe(s.mardi, a.id()), uniteA(vue, fermeture)};
        // uniteA with 0 gives the first unit of the grid. That unit is a morning zone only if the
        // grid starts before the opening on Wednesday, which is why the cell is added on a
        // condition.
        const widgets::PlannerCell matin{vue.positionDe(mercredi, a.id()), uniteA(vue, 0)};
        // The morning zone only when the grid starts before Wednesday's opening.
        std::vector<widgets::PlannerCell> zones{soir};
        if (vue.cellStartMinute(0) < ouverture)
            zones.push_back(matin);
        for (const widgets::PlannerCell &zone : zones) {
            ASSERT_TRUE(vue.estZoneNuit(zone)) << zone.position << " " << zone.unit;
            const QStringList t = textesMenu(vue.construireMenuCelluleVide(zone));
            EXPECT_TRUE(t.contains(QStringLiteral("Quelle vue afficher\u00A0?"))) << t.join('|').toStdString();
            EXPECT_TRUE(t.filter(QStringLiteral("Ajouter")).isEmpty()) << t.join('|').toStdString();
            EXPECT_TRUE(t.filter(QStringLiteral("Transformer")).isEmpty()) << t.join('|').toStdString();
        }
        // Inside the hours the cell's own menu stays.
        const QStringList jour = textesMenu(vue.construireMenuCelluleVide(
            {vue.positionDe(s.mardi, a.id()),
             uniteA(vue, o.renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes() + 60)}));
        EXPECT_TRUE(jour.contains(QStringLiteral("Toutes les commandes de suppression")))
            << jour.join('|').toStdString();
        // The header of the headcount line: its own menu.
        int effectifs = 0;
        // The headcount line is a column with a reserved identifier, so it is found by walking all
        // positions. The count kept beside it makes sure that the loop did check at least one.
        for (int p = 0; p < vue.nombreIdentifiantsPositions(); ++p) {
            if (vue.renvoieIdentifiantPosition(p) != TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS)
                continue;
            ++effectifs;
            EXPECT_NE(actionMenu(vue.construireMenuPosition(p, TModeAffichage::tmaAED),
                                 QStringLiteral("Ne plus afficher la ligne des effectifs")),
                      nullptr);
        }
        EXPECT_GT(effectifs, 0);
    }
    // The posts view: an empty cell inside the hours gives the default part alone.
    s.semainier.configuration().setModeAffichage(TModeAffichage::tmaPostes);
    // The mode was changed in the configuration just before, and a new view is built to take it
    // into account. The columns now stand for posts.
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    vue.miseAJourAffichage();
    int position = -1;
    // The wanted column is on Tuesday and has a positive identifier, that is a real post;
    // positions with reserved identifiers are passed over.
    for (int p = 0; p < vue.nombreIdentifiantsPositions() && position < 0; ++p)
        if (vue.datePosition(p) == s.mardi && vue.renvoieIdentifiantPosition(p) > 0)
            position = p;
    ASSERT_GE(position, 0);
    const QStringList t = textesMenu(vue.construireMenuCelluleVide(
        {position, uniteA(vue, o.renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes() + 60)}));
    EXPECT_TRUE(t.contains(QStringLiteral("Quelle vue afficher\u00A0?"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.filter(QStringLiteral("Ajouter")).isEmpty()) << t.join('|').toStdString();
    // The header of a post: the default part.
    EXPECT_TRUE(textesMenu(vue.construireMenuPosition(position, TModeAffichage::tmaPostes))
                    .contains(QStringLiteral("Quelle vue afficher\u00A0?")));
}

// The texts of these menus contain counts, so each number expected below follows from who was
// placed on which night. The menus are built again after each command because their counts are
// fixed when they are built.
TEST(EditionSemainierVue, MenusDesNuitsDeLEnteteUnPasDUndoUneAction)
{
    Semainier s;
    TOrganisationSemaine &o = s.vueAED();
    o.setInternat(true);
    // Nights exist on Tuesday (1) and Thursday (3) only, so "every night but this one" has a
    // single other night to clear.
    for (int j = 0; j < 7; ++j)
        o.setNuitInternat(static_cast<TJours>(j), j == 1 || j == 3);
    const QDate jeudi = s.lundi.addDays(3);
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    // The fixture may have filled some nights already. They are emptied first, otherwise numbers
    // such as "2 nuits" or "3 AED" could not be known in advance.
    vue.virtual_supprimerToutesLesNuits(TInstantaneUndo::sans);
    const TSurveillant &a = s.aed(1), &b = s.aed(2), &autre = s.aed(3);
    TActionsSemainier act = s.actions();
    // The menus write names with or without diminutives according to this setting, so the expected
    // names are built by the same function with the same choice.
    const bool diminutifs = s.env->parametres.semainier()->afficherDiminutifs();
    auto nom = [&](const TSurveillant &aAED) { return aAED.renvoieNomAAfficher(diminutifs); };
    // After these three lines a has Tuesday and Thursday, and b has Tuesday. That gives two nights
    // for a, and one AED on Thursday.
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(jeudi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, b.id(), TEnregistrementEdition::aucun()));
    vue.miseAJourAffichage();
    auto sur = [&](const QDate &aDate, const TSurveillant &aAED) {
        return s.semainier.listeBarrettes().estPositionneSurNuit(
            aDate, TSurveillantInfosMinimum(aAED.id(), aAED.contratActuel()->id()));
    };
    // Each command: one undo step and one data action.
    auto declenche = [&](QAction *aAction) {
        // This assertion leaves only the lambda, not the test. A missing entry is reported and the
        // checks after the call still run.
        ASSERT_NE(aAction, nullptr);
        const int undo = s.semaine().nombreEtapesUndo();
        const int journal = s.actionsJournal();
        aAction->trigger();
        EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1) << aAction->text().toStdString();
        EXPECT_EQ(s.actionsJournal(), journal + 1) << aAction->text().toStdString();
    };

    // Another AED of the team onto the night: the AED already on it are not offered.
    QMenu *menu = vue.construireMenuJourAED(s.mardi, a.id());
    QAction *autres =
        actionMenu(menu, QStringLiteral("Positionner un autre AED de l'équipe sur la nuit du mardi 18/11/25"));
    ASSERT_NE(autres, nullptr);
    ASSERT_NE(autres->menu(), nullptr);
    EXPECT_EQ(actionMenu(autres->menu(), nom(b)), nullptr);
    // The count after the name tells how many nights this AED has in the week. Tuesday then holds
    // three AED, a, b and autre, which is the number in the deletion entry used further on.
    declenche(actionMenu(autres->menu(), nom(autre) + QStringLiteral(" (aucune nuit cette semaine)")));
    EXPECT_TRUE(sur(s.mardi, autre));

    // The deletion submenu: its texts, then every AED off Tuesday's night.
    menu = vue.construireMenuJourAED(s.mardi, a.id());
    QAction *suppression =
        actionMenu(menu, QStringLiteral("Toutes les commandes de suppression des nuits de cette semaine"));
    ASSERT_NE(suppression, nullptr);
    // These are beginnings of texts, searched at every depth of the deletion submenu. Each count
    // has its own wording, nights to remove or nights to keep, so the same name appears more than
    // once.
    for (const QString &texte :
         {QStringLiteral("Supprimer toutes les nuits de l'AED ..."),
          QStringLiteral("Supprimer tous les AED de la nuit du ..."),
          QStringLiteral("Supprimer tous les AED de toutes les nuits sauf la nuit du ..."),
          QStringLiteral("Supprimer tous les AED de toutes les nuits sauf celles de l'AED ..."),
          nom(a) + QStringLiteral(" (2 nuits cette semaine)"), nom(a) + QStringLiteral(" (2 nuits à conserver)"),
          QStringLiteral("Jeudi 20/11/25 (1 AED à supprimer)")})
        EXPECT_NE(actionMenu(suppression->menu(), texte), nullptr) << texte.toStdString();
    declenche(actionMenu(suppression->menu(), QStringLiteral("Mardi 18/11/25 (3 AED à supprimer)")));
    EXPECT_FALSE(sur(s.mardi, a) || sur(s.mardi, b) || sur(s.mardi, autre));
    EXPECT_TRUE(sur(jeudi, a));
    // Nobody left on that night: nothing changes, nothing is recorded.
    const int journal = s.actionsJournal();
    const int undo = s.semaine().nombreEtapesUndo();
    EXPECT_FALSE(act.supprimerAEDNuit(s.mardi));
    // Only Thursday is still occupied, so keeping Thursday leaves nothing to remove. The command
    // must say so by returning false instead of recording an empty step.
    EXPECT_FALSE(act.conserverUneNuit(jeudi));
    EXPECT_EQ(s.actionsJournal(), journal);
    EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo);

    // Every night but Thursday's, then every AED but a.
    ASSERT_TRUE(act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, b.id(), TEnregistrementEdition::aucun()));
    ASSERT_TRUE(act.positionnerAEDSurNuit(jeudi, TPlacementNuit::placer, b.id(), TEnregistrementEdition::aucun()));
    vue.miseAJourAffichage();
    menu = vue.construireMenuJourAED(s.mardi, a.id());
    QAction *saufNuit =
        actionMenu(menu, QStringLiteral("Supprimer tous les AED de toutes les nuits sauf la nuit du ..."));
    ASSERT_NE(saufNuit, nullptr);
    // b had been put back on both nights. He loses Tuesday and keeps Thursday with a, since this
    // command protects a night and not a person.
    declenche(actionMenu(saufNuit->menu(), QStringLiteral("Jeudi 20/11/25")));
    EXPECT_FALSE(sur(s.mardi, b));
    EXPECT_TRUE(sur(jeudi, a) && sur(jeudi, b));
    menu = vue.construireMenuJourAED(jeudi, a.id());
    QAction *saufAED =
        actionMenu(menu, QStringLiteral("Supprimer tous les AED de toutes les nuits sauf celles de l'AED ..."));
    ASSERT_NE(saufAED, nullptr);
    // Only Thursday is left for a, so the text says "une seule nuit" where it said "2 nuits"
    // before.
    declenche(actionMenu(saufAED->menu(), nom(a) + QStringLiteral(" (une seule nuit à conserver)")));
    EXPECT_TRUE(sur(jeudi, a));
    EXPECT_FALSE(sur(jeudi, b));
    // One undo step brings b back on Thursday.
    ASSERT_TRUE(s.semainier.listeBarrettes().undo());
    EXPECT_TRUE(sur(jeudi, b));
}

// A night turned into an absence, then the AED put back on it by each menu item that does
// it: the absence goes with the same step, so the week counts that night once, as before
// the absence; one undo brings back the absence alone.
TEST(EditionSemainierVue, NuitRemiseSurSonAbsenceSansDoubleDecompte)
{
    // Each row is one way through the menus to the same result. The last two parameters serve only
    // some of them: a colleague's column, or the identifier of the day bar.
    struct Chemin
    {
        const char *nom;
        // The item in the view's menus that puts aAED back on Tuesday's night.
        std::function<QAction *(TPlannerSemainier &, const TSurveillant &aAED, const TSurveillant &aAutre,
                                const QString &aNom, qint64 aIdBarrette)>
            item;
    };
    const QString mardi = QStringLiteral("mardi 18/11/25");
    // The entries are functions because the view, the AED and the bar exist only once a row is
    // running. For the same reason Tuesday is written out as a date: the fixture that knows it has
    // not been built yet.
    const std::vector<Chemin> chemins = {
        {"en-tête de sa colonne",
         [&](TPlannerSemainier &v, const TSurveillant &a, const TSurveillant &, const QString &n, qint64) {
             return actionMenu(v.construireMenuJourAED(QDate(2025, 11, 18), a.id()),
                               QStringLiteral("Positionner %1 sur la nuit du %2").arg(n, mardi));
         }},
        {"sous-menu des nuits de la semaine",
         [&](TPlannerSemainier &v, const TSurveillant &a, const TSurveillant &, const QString &n, qint64) {
             QAction *sous = actionMenu(v.construireMenuJourAED(QDate(2025, 11, 18), a.id()),
                                        QStringLiteral("Positionner %1 sur la nuit du ...").arg(n));
             // Null is returned when the submenu is missing, so the row fails on the assertion
             // that follows instead of crashing here.
             return sous && sous->menu() ? actionMenu(sous->menu(), QStringLiteral("Mardi 18/11/25")) : nullptr;
         }},
        {"toutes les nuits de la semaine",
         [&](TPlannerSemainier &v, const TSurveillant &a, const TSurveillant &, const QString &n, qint64) {
             return actionMenu(v.construireMenuJourAED(QDate(2025, 11, 18), a.id()),
                               QStringLiteral("Positionner %1 sur toutes les nuits de cette semaine").arg(n));
         }},
        {"un autre AED de l'équipe, depuis la colonne d'un collègue",
         [&](TPlannerSemainier &v, const TSurveillant &, const TSurveillant &b, const QString &n, qint64) {
             QAction *sous =
                 actionMenu(v.construireMenuJourAED(QDate(2025, 11, 18), b.id()),
                            QStringLiteral("Positionner un autre AED de l'équipe sur la nuit du %1").arg(mardi));
             // The name is followed by an opening bracket because the entry goes on with a count.
             // It also keeps a name from matching another one that merely starts the same way.
             return sous && sous->menu() ? actionMenu(sous->menu(), n + QStringLiteral(" (")) : nullptr;
         }},
        {"menu de sa barrette de jour",
         [&](TPlannerSemainier &v, const TSurveillant &, const TSurveillant &, const QString &n, qint64 aIdBarrette) {
             widgets::PlannerItem *item = nullptr;
             for (int i = 0; i < v.itemCount(); ++i)
                 if (v.item(i)->tag() == aIdBarrette)
                     item = v.item(i);
             return item ? actionMenu(v.construireMenuItem(item),
                                      QStringLiteral("Positionner %1 sur la nuit du %2").arg(n, mardi))
                         : nullptr;
         }},
    };
    // Each path starts from a new fixture, so none depends on what the one before it did. Its
    // place in the table also picks the kind of absence: rows at an odd index switch it to not
    // recoverable, the others keep the default.
    for (const Chemin &chemin : chemins)
        testsupport::essaieLigne(chemin.nom, [&] {
            Semainier s;
            testsupport::TResumeFactice resume(*s.env, false, 8);
            TOrganisationSemaine &o = s.vueAED();
            o.setInternat(true);
            const TSurveillant &a = s.aed(1), &b = s.aed(2);
            const QString nom = a.renvoieNomAAfficher(s.env->parametres.semainier()->afficherDiminutifs());
            s.videAED(a, s.mardi);
            TActionsSemainier act = s.actions();
            // This bar is needed by the last path, which starts from its menu. The other paths
            // have it too, so all of them compare weeks of the same make-up.
            const qint64 idBarrette =
                *act.ajouterBarretteJour(s.mardi, a.id(), a.contratActuel()->id(), -1, m(9), m(11), 1.0f, TCadeau::non,
                                         {}, THorsContrat::non, TEnregistrementEdition::aucun());
            // On every night of the week: "toutes les nuits" then only fills Tuesday's again.
            for (const QDate &d : act.datesNuits(s.lundi))
                act.positionnerAEDSurNuit(d, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun());
            // The week's figures of the AED: every time, total and count of nights.
            auto total = [&] {
                // The whole result is returned, not only the total, so the comparisons below also
                // catch a night counted twice or an absence time left behind.
                const TAuditSemaininer audit(s.semainier, a, true, s.env->annee->parametresMetier(), s.lundi, s.lundi,
                                             s.lundi, TSemainesAuditees::toutes);
                return audit.renvoieAuditSemaine(0).resultatAudit;
            };
            auto sur = [&] {
                return s.semainier.listeBarrettes().estPositionneSurNuit(
                    s.mardi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id()));
            };
            TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
            vue.resize(1400, 900);
            vue.show();
            vue.miseAJourAffichage();
            // The figures to come back to at the end, taken while the AED is still on the night.
            const TResultatAuditTempsDeTravail avantAbsence = total();
            ASSERT_TRUE(act.transformerNuitEnAbsence(TMotifAbsences::tmaMaladie, a.id(), s.mardi));
            const TBarrette *absence = s.semainier.renvoieAbsenceDeNuit(s.mardi, a.id());
            ASSERT_NE(absence, nullptr);
            // Recoverable (by default) or not: counted apart, or in the total.
            if ((&chemin - chemins.data()) % 2 == 1)
                ASSERT_TRUE(act.basculerRattrapable(absence->id()));
            vue.miseAJourAffichage();
            const TResultatAuditTempsDeTravail avecAbsence = total();
            // The absence must change the figures. If it did not, finding the first figures again
            // afterwards would not show that it was removed.
            ASSERT_NE(avecAbsence, avantAbsence);

            QAction *x = chemin.item(vue, a, b, nom, idBarrette);
            ASSERT_NE(x, nullptr);
            ASSERT_TRUE(x->isEnabled());
            const int undo = s.semaine().nombreEtapesUndo();
            const int journal = s.actionsJournal();
            x->trigger();
            EXPECT_TRUE(sur());
            EXPECT_EQ(s.semainier.renvoieAbsenceDeNuit(s.mardi, a.id()), nullptr);
            // If the absence had stayed next to the night, the week would count that Tuesday twice
            // and these figures would not be equal again.
            EXPECT_EQ(total(), avantAbsence);
            EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
            // Two things change, the night and the absence, but the user gave one command, so the
            // history holds one action, and one undo takes both back.
            EXPECT_EQ(s.actionsJournal(), journal + 1);
            verifieResumeEtAudit(s, resume);
            // On the board: her night start, no absence item left on Tuesday.
            EXPECT_EQ(itemsNuit(vue, s.mardi, a.id(), TPlannerRacine::TAG_DEBUT_NUIT), 1);
            for (int i = 0; i < vue.itemCount(); ++i)
                if (const TBarrette *bb = vue.item(i)->tag() > 0
                                              ? s.semainier.listeBarrettes().renvoieBarretteParId(vue.item(i)->tag())
                                              : nullptr)
                    EXPECT_FALSE(bb->barretteAbsence() && bb->AEDid() == a.id()) << vue.item(i)->text().toStdString();

            // One undo step: the absence back, the night empty again.
            ASSERT_TRUE(s.semainier.listeBarrettes().undo());
            EXPECT_FALSE(sur());
            EXPECT_NE(s.semainier.renvoieAbsenceDeNuit(s.mardi, a.id()), nullptr);
            // The figures are those taken with the absence, so the undo restores it with the same
            // kind, recoverable or not.
            EXPECT_EQ(total(), avecAbsence);
        });
}

// A night that an older file left both placed and turned into an absence: taking the AED
// off it (the checked items) takes the absence too, in one step.
TEST(EditionSemainierVue, NuitRetireeAvecSonAbsence)
{
    for (const bool parLItemDeNuit : {true, false})
        testsupport::essaieLigne(parLItemDeNuit ? "menu de l'item de nuit" : "en-tête de sa colonne", [&] {
            Semainier s;
            testsupport::TResumeFactice resume(*s.env, false, 8);
            TOrganisationSemaine &o = s.vueAED();
            o.setInternat(true);
            const TSurveillant &a = s.aed(1);
            const QString nom = a.renvoieNomAAfficher(s.env->parametres.semainier()->afficherDiminutifs());
            s.videAED(a, s.mardi);
            TActionsSemainier act = s.actions();
            // Builds the double state by hand. The AED is placed, the night becomes an absence,
            // then he is put back straight on the night bar. Going through the menus would have
            // removed the absence at that last step.
            ASSERT_TRUE(
                act.positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
            ASSERT_TRUE(act.transformerNuitEnAbsence(TMotifAbsences::tmaMaladie, a.id(), s.mardi,
                                                     TEnregistrementEdition::aucun()));
            s.semainier.renvoieBarretteDeNuit(s.mardi)->positionneAED(
                TSurveillantInfosMinimum(a.id(), a.contratActuel()->id()));
            // The night bar was changed directly, without an editing action, so the week's list is
            // refreshed before a view is built on it.
            s.semainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
            TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
            vue.resize(1400, 900);
            vue.show();
            vue.miseAJourAffichage();
            QMenu *menu = nullptr;
            if (parLItemDeNuit) {
                const int position = vue.positionDe(s.mardi, a.id());
                // The evening item of a night belongs to one AED's column, so it is found by its
                // column and its tag together; the tag alone is shared by all the night items of
                // that kind.
                for (int i = 0; i < vue.itemCount() && menu == nullptr; ++i)
                    if (vue.item(i)->position() == position && vue.item(i)->tag() == TPlannerRacine::TAG_DEBUT_NUIT)
                        menu = vue.construireMenuItem(vue.item(i));
            } else
                menu = vue.construireMenuJourAED(s.mardi, a.id());
            ASSERT_NE(menu, nullptr);
            QAction *x = actionMenu(menu, QStringLiteral("Positionner %1 sur la nuit du mardi 18/11/25").arg(nom));
            ASSERT_NE(x, nullptr);
            // The check mark shows that the AED is on the night. Triggering a checked entry
            // therefore takes him off, although its text says "Positionner".
            ASSERT_TRUE(x->isChecked());
            const int undo = s.semaine().nombreEtapesUndo();
            x->trigger();
            EXPECT_FALSE(s.semainier.listeBarrettes().estPositionneSurNuit(
                s.mardi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id())));
            EXPECT_EQ(s.semainier.renvoieAbsenceDeNuit(s.mardi, a.id()), nullptr);
            EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
            verifieResumeEtAudit(s, resume);
            ASSERT_TRUE(s.semainier.listeBarrettes().undo());
            // Both come back together, the place on the night and the absence, since a single step
            // recorded the two.
            EXPECT_TRUE(s.semainier.listeBarrettes().estPositionneSurNuit(
                s.mardi, TSurveillantInfosMinimum(a.id(), a.contratActuel()->id())));
            EXPECT_NE(s.semainier.renvoieAbsenceDeNuit(s.mardi, a.id()), nullptr);
        });
}

// A remark on a night belongs to one AED of the night bar, and the menu of the drawn item offers
// only what applies: adding when there is none, changing or deleting once there is one.
TEST(EditionSemainierVue, RemarquesDUnItemDeNuit)
{
    Semainier s;
    TOrganisationSemaine &o = s.vueAED();
    o.setInternat(true);
    o.setNuitInternat(TJours::tjourMardi, true);
    const TSurveillant &a = s.aed(1);
    s.videAED(a, s.mardi);
    ASSERT_TRUE(
        s.actions().positionnerAEDSurNuit(s.mardi, TPlacementNuit::placer, a.id(), TEnregistrementEdition::aucun()));
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    vue.resize(1400, 900);
    vue.miseAJourAffichage();
    // Looked up again at each use, since each command may redraw the items and leave an earlier
    // pointer out of date.
    auto itemNuit = [&]() -> widgets::PlannerItem * {
        const int position = vue.positionDe(s.mardi, a.id());
        for (int i = 0; i < vue.itemCount(); ++i)
            if (vue.item(i)->position() == position && vue.item(i)->tag() == TPlannerRacine::TAG_DEBUT_NUIT)
                return vue.item(i);
        return nullptr;
    };
    // The text starts empty and is returned so when the night has no remark for this AED, which
    // lets the loop tell the two commands apart.
    auto remarque = [&] {
        QString r;
        s.semainier.estUneNuitAvecRemarque(s.mardi, &a, r);
        return r;
    };
    vue.saisirRemarque = [](const QString &) { return std::optional<QString>(QStringLiteral("Veille infirmerie")); };
    // Add, then delete: each one undo step and one data action.
    for (const char *commande : {"Ajouter une remarque à cette barrette", "Supprimer la remarque de cette barrette"}) {
        ASSERT_NE(itemNuit(), nullptr);
        QMenu *menu = vue.construireMenuItem(itemNuit());
        QAction *remarques = actionMenu(menu, QStringLiteral("Actions sur les remarques"));
        ASSERT_NE(remarques, nullptr);
        QAction *x = actionMenu(remarques->menu(), QString::fromUtf8(commande));
        ASSERT_NE(x, nullptr) << commande << " " << textesMenu(remarques->menu()).join('|').toStdString();
        const int undo = s.semaine().nombreEtapesUndo();
        const int journal = s.actionsJournal();
        x->trigger();
        EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1) << commande;
        EXPECT_EQ(s.actionsJournal(), journal + 1) << commande;
        // After the deletion there is no remark left to compare and no entry to change it. The
        // check after the loop makes sure that this is how the last turn ended.
        if (remarque().isEmpty())
            continue;
        EXPECT_EQ(remarque(), QStringLiteral("Veille infirmerie"));
        EXPECT_NE(
            actionMenu(vue.construireMenuItem(itemNuit()), QStringLiteral("Modifier la remarque de cette barrette")),
            nullptr);
    }
    EXPECT_TRUE(remarque().isEmpty());
}

// Deleting an event asks for confirmation, and the answer decides. After a refusal nothing has
// changed, and the next attempt asks again.
TEST(EditionSemainierVue, SuppressionDUnEvenementDemandeToujours)
{
    Semainier s;
    const QDate mercredi(2025, 11, 19);
    TListeBarrettesExceptionnelles &liste = s.semainier.listeBarrettesExceptionnelles();
    // Clears any event already there before opening, so that the one found or missed below is the
    // one added here.
    if (TBarretteExceptionnelle *e = liste.renvoieEvenementExceptionnel(mercredi, false))
        liste.supprimeObjetParId(e->id());
    TListeInformationsAEDBarretteExceptionnelle participants{TInformationAEDBarretteExceptionnelle::Create(
        s.aed(0).id(), s.aed(0).contratActuel()->id(), THorsContrat::non, TTempsPresence::evenement, 0)};
    liste.ajoute(TBarretteExceptionnelle::creeEvenement({.date = mercredi,
                                                         .description = QStringLiteral("Accueil"),
                                                         .heureDebut = m(6),
                                                         .heureFin = m(7),
                                                         .listeInformations = participants},
                                                        true),
                 true);
    TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
    int questions = 0;
    bool reponse = false;
    // The answer is read through a reference when the question is asked, so changing reponse
    // between two calls is enough to play the user who refuses and then accepts.
    vue.questionSuppressionExceptionnelle = [&](const QString &aQuestion) {
        ++questions;
        EXPECT_TRUE(aQuestion.contains(QStringLiteral("\"Accueil\""))) << aQuestion.toStdString();
        return reponse;
    };
    const int journal = s.actionsJournal();
    vue.supprimerOuvertureEvenement(mercredi, TPlaceExceptionnelle::avantOuverture());
    EXPECT_EQ(questions, 1);
    EXPECT_NE(liste.renvoieEvenementExceptionnel(mercredi, false), nullptr);
    EXPECT_EQ(s.actionsJournal(), journal);
    reponse = true;
    // The same request as before. The count of questions reaches 2, which shows that the first
    // refusal was not remembered, and only this time is an action recorded.
    vue.supprimerOuvertureEvenement(mercredi, TPlaceExceptionnelle::avantOuverture());
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(liste.renvoieEvenementExceptionnel(mercredi, false), nullptr);
    EXPECT_EQ(s.actionsJournal(), journal + 1);
}

// The form says at any moment whether it can be validated, and why not. The fields are changed one
// by one so that each refusal has a single cause, first for an event after closing, then for one
// before opening.
TEST(Ecran27, ValidationDesHorairesEtDuNombreDAED)
{
    Semainier s;
    // The order of this list is the order of the rows, so row 0 is the first AED here. It also
    // outlives both forms that are given it.
    std::vector<const TSurveillant *> aed{&s.aed(0), &s.aed(1), &s.aed(2)};
    // An event after closing at 18:00.
    TFormOuvertureExceptionnelle f(nullptr, s.env->theme, aed, nullptr, true, true, m(18), QDate(2025, 11, 19));
    EXPECT_EQ(f.lblAmplitude->text(), QStringLiteral("amplitude non définie"));
    EXPECT_EQ(f.lblNombre->text(), QStringLiteral("Aucun AED sélectionné"));
    f.edtDescription->setText(QStringLiteral("  Conseil  "));
    // The index in each list is the value itself: 17 is 17 h and 45 is 45 minutes. From 17:45 to
    // 19:00 makes the 1h15 expected below.
    f.cbbHeureDebut->setCurrentIndex(17);
    f.cbbMinuteDebut->setCurrentIndex(45);
    f.cbbHeureFin->setCurrentIndex(19);
    f.cbbMinuteFin->setCurrentIndex(0);
    f.cocherLigne(0, true);
    EXPECT_EQ(f.lblAmplitude->text(), QStringLiteral("soit une amplitude de 1h15"));
    EXPECT_FALSE(f.validationPossible()); // no counting choice yet
    f.rbAmplitude->setChecked(true);
    EXPECT_FALSE(f.validationPossible()); // 17:45 < 18:00
    // The greyed « Valider » says why, beside the start.
    EXPECT_FALSE(f.lblRaisonHoraires->isHidden());
    EXPECT_EQ(f.lblRaisonHoraires->text(), QStringLiteral("Cet événement ne peut pas commencer avant 18h."));
    f.cbbHeureDebut->setCurrentIndex(18);
    f.cbbMinuteDebut->setCurrentIndex(0);
    // 18:00 is exactly the closing time, and that is accepted: the event may start when the day
    // ends, but not before.
    EXPECT_TRUE(f.validationPossible());
    EXPECT_TRUE(f.lblRaisonHoraires->isHidden());
    f.cocherLigne(2, true);
    EXPECT_EQ(f.lblNombre->text(), QStringLiteral("2 AED sélectionnés"));
    f.cocherLigne(2, false);
    EXPECT_EQ(f.lblNombre->text(), QStringLiteral("1 AED sélectionné"));
    // A particular time of 0 changes nothing; 45 minutes shows and is kept.
    f.choisirDuree = [](const QString &) { return 0; };
    f.construireMenuLigne(0)->actions().at(0)->menu()->actions().at(1)->trigger();
    EXPECT_EQ(f.grilleAED->item(0, 2)->text(), TFormOuvertureExceptionnelle::MEME_TEMPS);
    f.choisirDuree = [](const QString &) { return 45; };
    f.construireMenuLigne(0)->actions().at(0)->menu()->actions().at(1)->trigger();
    EXPECT_EQ(f.grilleAED->item(0, 2)->text(), QStringLiteral("45 mn"));
    EXPECT_EQ(f.construireMenuLigne(1), nullptr); // unchecked row: no menu
    // The bar is built from the fields as they stand. The spaces around the description are
    // removed, and only the checked row is carried over, with its own 45 minutes instead of the
    // full hour.
    const auto b = f.creeBarrette();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->description(), QStringLiteral("Conseil"));
    EXPECT_EQ(b->valeurForfait(), m(1)); // counted by span: the lump is the span
    EXPECT_FALSE(b->debutDeJournee());
    ASSERT_EQ(b->listeInformations().size(), 1);
    EXPECT_TRUE(b->listeInformations().front().tempsPresenceParticulier);
    EXPECT_EQ(b->listeInformations().front().tempsPresence, 45);
    // Same start and end: impossible.
    f.cbbHeureFin->setCurrentIndex(18);
    f.cbbMinuteFin->setCurrentIndex(0);
    EXPECT_EQ(f.lblAmplitude->text(), QStringLiteral("amplitude impossible"));
    EXPECT_FALSE(f.validationPossible());
    // Notes are capped.
    f.memoNotes->setPlainText(QString(1500, QChar('n')));
    EXPECT_EQ(f.memoNotes->toPlainText().size(), LONGUEUR_MAXI_NOTES);
    // Before opening at 07:30: an end at 07:45 is refused.
    TFormOuvertureExceptionnelle g(nullptr, s.env->theme, aed, nullptr, true, false, m(7, 30), QDate(2025, 11, 19));
    g.edtDescription->setText(QStringLiteral("Accueil"));
    g.rbAmplitude->setChecked(true);
    g.cbbHeureDebut->setCurrentIndex(7);
    g.cbbMinuteDebut->setCurrentIndex(0);
    g.cbbHeureFin->setCurrentIndex(7);
    g.cbbMinuteFin->setCurrentIndex(45);
    g.cocherLigne(0, true);
    EXPECT_FALSE(g.validationPossible());
    EXPECT_FALSE(g.lblRaisonHoraires->isHidden());
    EXPECT_EQ(g.lblRaisonHoraires->text(), QStringLiteral("Cet événement ne peut pas finir après 7h30."));
    // Ending exactly at opening is accepted, the mirror of the rule for closing: 07:45 overlaps
    // the day by a quarter of an hour, 07:30 only touches it.
    g.cbbMinuteFin->setCurrentIndex(30);
    EXPECT_TRUE(g.validationPossible());
    EXPECT_TRUE(g.lblRaisonHoraires->isHidden());
}

} // namespace

// A bar of the board stretched, or moved later, with the mouse, in both layouts: the whole gesture
// is one undo step and one record of the action history.
TEST(EditionSemainierVue, UnGesteALaSourisEstEnregistreUneFois)
{
    for (const bool retaille : {true, false})
        for (const bool horizontal : {true, false})
            testsupport::essaieLigne(std::string(retaille ? "retaillage " : "déplacement ") +
                                         (horizontal ? "horizontal" : "vertical"),
                                     [&] {
                // A new fixture for each of the four combinations, since the gesture changes the
                // bar and the next one must start again from 09:00 to 10:00.
                Semainier s;
                s.vueAED();
                s.semainier.configuration().setAffichageHorizontal(horizontal);
                // With units of fifteen minutes, the four steps of the gesture make exactly one
                // hour, which gives the times expected at the end.
                s.semainier.configuration().setGranularite(TGranularites::ttg15Minutes);
                const TSurveillant &a = s.aed(5);
                s.videAED(a, s.mardi);
                const std::optional<qint64> id = s.actions().ajouterBarretteJour(
                    s.mardi, a.id(), a.contratActuel()->id(), -1, m(9), m(10), 1.0f, TCadeau::non, {},
                    THorsContrat::non, TEnregistrementEdition::aucun());
                ASSERT_TRUE(id.has_value());
                TPlannerSemainier vue(nullptr, s.env->contexte(), s.semainier);
                vue.resize(1400, 900);
                vue.show();
                vue.miseAJourAffichage();
                // Pending layout events are handled first, as the positions read below are only
                // right once the view has its final size.
                QApplication::processEvents();
                const widgets::PlannerItem *item = vue.itemByTag(*id);
                ASSERT_NE(item, nullptr);
                // Scrolled to the bar, as she would.
                const QPointF milieu =
                    vue.itemDrawnRect(*item).center() - QRectF(vue.viewport()->rect()).center();
                // milieu is the distance from the centre of the visible area to the centre of the
                // bar. Adding it to both scroll bars brings the bar to the middle as far as their
                // ranges allow, which leaves room for the gesture.
                vue.horizontalScrollBar()->setValue(vue.horizontalScrollBar()->value() + qRound(milieu.x()));
                vue.verticalScrollBar()->setValue(vue.verticalScrollBar()->value() + qRound(milieu.y()));
                QApplication::processEvents();
                // Read again after scrolling, since the bar is no longer drawn where it was.
                const QRectF r = vue.itemDrawnRect(*item);
                // To move the bar it is taken at its centre; to stretch it, one pixel inside its
                // end, which is the right side when time runs across and the bottom when it runs
                // down. The end itself could already belong to the next cell.
                const QPointF depart = !retaille   ? r.center()
                                       : horizontal ? QPointF(r.right() - 1, r.center().y())
                                                    : QPointF(r.center().x(), r.bottom() - 1);
                const widgets::PlannerHit prise = vue.hitTest(depart);
                // Checks that the press will land on this bar and on the intended part of it.
                // Otherwise a failure further on could be a missed grip rather than a fault in the
                // recording.
                ASSERT_EQ(prise.item, item);
                EXPECT_EQ(prise.zone, retaille ? widgets::PlannerItemZone::EndEdge : widgets::PlannerItemZone::Body);
                const double unite = vue.plannerGeometry().unitSize();
                // One unit along the time axis of the layout, with no movement across it, so that
                // the bar stays in the column of its AED.
                const QPointF pas = horizontal ? QPointF(unite, 0) : QPointF(0, unite);
                const auto souris = [&vue](QEvent::Type aType, QPointF aPoint, Qt::MouseButton aBouton,
                                           Qt::MouseButtons aBoutons) {
                    // The events go to the viewport, which receives the mouse in a scrolling view,
                    // and they are handled before sendEvent returns, so their order is certain.
                    QMouseEvent e(aType, aPoint, vue.viewport()->mapToGlobal(aPoint), aBouton, aBoutons,
                                  Qt::NoModifier);
                    QCoreApplication::sendEvent(vue.viewport(), &e);
                };
                const int journal = s.actionsJournal();
                const int undo = s.semaine().nombreEtapesUndo();
                souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
                // The pointer passes through every unit instead of jumping to the last one. Each
                // move may already change what is shown, and that is how a gesture could come to
                // be recorded several times.
                for (int i = 1; i <= 4; ++i)
                    souris(QEvent::MouseMove, depart + pas * i, Qt::NoButton, Qt::LeftButton);
                // On a release, the button let go is named as the cause but is no longer among
                // those held down, hence NoButton at the end.
                souris(QEvent::MouseButtonRelease, depart + pas * 4, Qt::LeftButton, Qt::NoButton);
                QApplication::processEvents();
                const TBarrette *b = s.semainier.listeBarrettes().renvoieBarretteParId(*id);
                ASSERT_NE(b, nullptr);
                // Four units are 60 minutes. Stretching keeps the start at 09:00 and takes the end
                // to 11:00; moving shifts both, from 09:00 and 10:00 to 10:00 and 11:00. The end
                // is therefore the same in both cases, and the start tells them apart.
                EXPECT_EQ(b->heureDebutEnMinutes(), retaille ? m(9) : m(10));
                EXPECT_EQ(b->heureFinEnMinutes(), m(11));
                EXPECT_EQ(s.semaine().nombreEtapesUndo(), undo + 1);
                // Collects the codes of all the actions added since the press. Comparing with a
                // list of one code checks at once that there is a single action and that it is of
                // the right kind, stretched or moved.
                std::vector<int> codes;
                for (int i = journal; i < s.actionsJournal(); ++i)
                    codes.push_back(s.env->collector.renvoieObjet(i)->action().numeroUnique());
                EXPECT_EQ(codes, std::vector<int>{static_cast<int>(
                                     retaille ? TActionDisponible::taRetaillerBarretteSemainier
                                              : TActionDisponible::taDeplacerBarretteSemainier)});
            });
}
