// The bar list's editing operations with their undo, and the bar filter.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace thrx;
using zk::TJours;

namespace {

constexpr qint64 AED = 5;
const TJours MARDI = TJours::tjourMardi;
// Weekly bars and absences are placed by date, whereas the planning bars of the fixture are placed
// by day of the week.
const QDate SAMEDI(2024, 9, 7);

// A weekly-planning list of one AED's day bars on Tuesday, plus whatever a test adds.
class ListeBarrettes : public ::testing::Test
{
protected:
    // Minutes since midnight: 7h30 to 18h. The free times expected below are measured against
    // these two bounds when no neighbour is nearer.
    TPlageHoraireQuotidienne plage{MARDI, 450, 1080};
    TListeBarrettes liste;

    // Adds a day bar without a snapshot, so preparing a test leaves nothing to undo. The list
    // takes ownership of the bar, hence the pointer is looked up again by the id that ajoute
    // returned.
    TBarrette *ajouteJour(int debut, int fin, qint64 aed = AED, TJours jour = MARDI, qint64 poste = 1)
    {
        const qint64 id = liste.ajoute(std::make_unique<TBarrette>(TBarretteJourPlanning{.jour = jour,
                                                                                         .aedId = aed,
                                                                                         .contratId = 2,
                                                                                         .posteId = poste,
                                                                                         .heureDebutEnMinutes = debut,
                                                                                         .heureFinEnMinutes = fin}),
                                       false);
        return liste.objetParId(id);
    }

    // (start, end) of every bar, in list order.
    std::vector<std::pair<int, int>> horaires() const
    {
        // Reads list order, not time order: after a swap the first pair may be the later one in
        // the day.
        std::vector<std::pair<int, int>> r;
        for (const TBarrette *b : liste.elements())
            r.emplace_back(b->heureDebutEnMinutes(), b->heureFinEnMinutes());
        return r;
    }
    using H = std::vector<std::pair<int, int>>;
};

} // namespace

// Neighbours are looked for among the bars of the same AED on the same day. Free time runs to the
// nearest neighbour or, without one, to the bound of the range.
TEST_F(ListeBarrettes, VoisinsEtTempsLibre)
{
    TBarrette *a = ajouteJour(480, 600);
    TBarrette *b = ajouteJour(600, 720);
    ajouteJour(700, 800, AED + 1);                           // another AED
    ajouteJour(300, 400, AED, TJours::tjourMercredi);        // another day
    liste.ajoute(std::make_unique<TBarrette>(MARDI), false); // a night has no neighbour

    // a ends at 600, exactly where b starts, so nothing is left between them.
    EXPECT_EQ(liste.tempsDisponibleApres(*a, plage), 0);
    EXPECT_EQ(liste.renvoieBarretteColleeDerriere(a), b);
    EXPECT_EQ(liste.renvoieBarretteColleeDevant(b), a);
    EXPECT_EQ(liste.renvoieBarretteDevant(a), nullptr);
    // Nothing stands before a, so the range start counts: 480 - 450 = 30.
    EXPECT_EQ(liste.tempsDisponibleAvant(*a, plage), 30);
    // 1080 - 720 = 360. The bar at 700..800 would have reduced this if the AED were ignored.
    EXPECT_EQ(liste.tempsDisponibleApres(*b, plage), 360);
    // Index 4 is the night, added fifth.
    EXPECT_EQ(liste.renvoieBarretteDerriere(liste.renvoieObjet(4)), nullptr);

    // A bar 600..660 with a neighbour in front ending at 540, range from 450.
    TListeBarrettes autre;
    const qint64 devant =
        autre.ajoute(std::make_unique<TBarrette>(TBarretteJourPlanning{
                         .jour = MARDI, .aedId = AED, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 540}),
                     false);
    const qint64 barre =
        autre.ajoute(std::make_unique<TBarrette>(TBarretteJourPlanning{
                         .jour = MARDI, .aedId = AED, .heureDebutEnMinutes = 600, .heureFinEnMinutes = 660}),
                     false);
    // The neighbour's end is nearer than the range start: 600 - 540 = 60. Once the neighbour is
    // removed, the distance becomes 600 - 450 = 150.
    EXPECT_EQ(autre.tempsDisponibleAvant(*autre.objetParId(barre), plage), 60);
    autre.supprimeBarrette(devant, false);
    EXPECT_EQ(autre.tempsDisponibleAvant(*autre.objetParId(barre), plage), 150);
}

TEST_F(ListeBarrettes, DeDeuxVoisinsAEgaleDistanceLePremierGagne)
{
    TBarrette *a = ajouteJour(480, 540);
    TBarrette *premier = ajouteJour(600, 620);
    ajouteJour(600, 700);
    // Both later bars start at 600, so the order of addition decides between them.
    EXPECT_EQ(liste.renvoieBarretteDerriere(a), premier);
    EXPECT_EQ(liste.barretteDerriere(MARDI, AED, 540), premier);
    // The start must be strictly after the time asked: bars starting at 600 do not answer for 600,
    // while 479 does find the one starting at 480.
    EXPECT_EQ(liste.barretteDerriere(MARDI, AED, 600), nullptr);
    EXPECT_EQ(liste.barretteDerriere(MARDI, AED, 479), a);
}

TEST_F(ListeBarrettes, TempsApres)
{
    ajouteJour(600, 700);
    // The free time stops at the next bar: 600 - 500 = 100.
    EXPECT_EQ(liste.tempsApres(plage, AED, 500), 100);
    // From the end of the only bar to the end of the range: 1080 - 700 = 380.
    EXPECT_EQ(liste.tempsApres(plage, AED, 700), 380);
    // The other AED has no bar, so the whole rest of the range is free: 1080 - 500 = 580.
    EXPECT_EQ(liste.tempsApres(plage, AED + 1, 500), 580);
    // The exception is caught by hand because its message is compared too, including the no-break
    // space before the colon.
    try {
        (void)liste.tempsApres(plage, AED, 0);
        FAIL();
    } catch (const zk::EAssertionFailed &e) {
        EXPECT_EQ(e.message(), QStringLiteral("tempsApres\u00A0: aHoraire doit être strictement positif"));
    }
}

TEST_F(ListeBarrettes, DupliquerAvantApres)
{
    struct Cas
    {
        int debut;
        int fin;
        bool apres;
        bool accepte;
        std::pair<int, int> copie;
    };
    // A copy has the length of its source and is placed against it. After 600..690 it takes
    // 690..780; before it, 510..600. The copies 990..1080 and 450..540 end or start exactly on a
    // bound of the range, which is still accepted.
    const Cas cas[] = {
        {600, 690, true, true, {690, 780}},  {990, 1050, true, false, {}}, // 30 minutes free after, the bar lasts 60
        {900, 990, true, true, {990, 1080}}, {600, 690, false, true, {510, 600}},
        {480, 540, false, false, {}}, // 30 free before
        {540, 630, false, true, {450, 540}},
    };
    for (const Cas &c : cas) {
        // A new list for each case, so the undo state and the bar count owe nothing to the
        // previous one.
        TListeBarrettes l;
        const qint64 id = l.ajoute(
            std::make_unique<TBarrette>(TBarretteJourPlanning{
                .jour = MARDI, .aedId = AED, .posteId = 4, .heureDebutEnMinutes = c.debut, .heureFinEnMinutes = c.fin}),
            false);
        TBarrette *b = l.objetParId(id);
        TBarrette *copie = c.apres ? l.dupliqueBarretteApres(b, plage, true) : l.dupliqueBarretteAvant(b, plage, true);
        EXPECT_EQ(copie != nullptr, c.accepte) << c.debut;
        EXPECT_EQ(l.undoDisponible(), c.accepte) << "a refusal takes no snapshot";
        // A refusal returns null, and the checks that follow read the copy.
        if (!copie)
            continue;
        // The copy is a bar of its own with a new id, but it keeps the post of its source.
        EXPECT_NE(copie->id(), id);
        EXPECT_EQ(copie->posteId(), 4);
        EXPECT_EQ(std::make_pair(copie->heureDebutEnMinutes(), copie->heureFinEnMinutes()), c.copie);
        l.undo();
        EXPECT_EQ(l.effectif(), 1);
    }
}

TEST_F(ListeBarrettes, DupliquerDesDeuxCotesSousUnSeulSnapshot)
{
    TBarrette *b = ajouteJour(600, 660);
    ajouteJour(700, 720);
    TBarrette *avant = nullptr;
    TBarrette *apres = nullptr;
    // Both sides must have room. Before the bar 150 minutes are free, but after it 700 - 660 = 40
    // is less than the 60 needed, so neither copy is made.
    EXPECT_FALSE(liste.dupliqueBarretteAvantApres(b, plage, avant, apres)); // 40 free after
    EXPECT_FALSE(liste.undoDisponible());
    // Removes the obstacle without a snapshot, so that the step counted below can only come from
    // the duplication.
    liste.supprimeBarrette(liste.renvoieObjet(1)->id(), false);
    ASSERT_TRUE(liste.dupliqueBarretteAvantApres(b, plage, avant, apres));
    EXPECT_EQ(std::make_pair(avant->heureDebutEnMinutes(), avant->heureFinEnMinutes()), std::make_pair(540, 600));
    EXPECT_EQ(std::make_pair(apres->heureDebutEnMinutes(), apres->heureFinEnMinutes()), std::make_pair(660, 720));
    // One step covers the two copies, so a single undo takes both away.
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    liste.undo();
    EXPECT_EQ(horaires(), (H{{600, 660}}));
}

TEST_F(ListeBarrettes, EtendreJusquAuVoisinOuALaPlage)
{
    TBarrette *a = ajouteJour(480, 540);
    ajouteJour(600, 700);
    // The end moves from 540 to 600, the start of the next bar, and not to the end of the range.
    EXPECT_TRUE(liste.etendreBarretteApres(a, plage, true));
    EXPECT_EQ(horaires(), (H{{480, 600}, {600, 700}}));
    EXPECT_FALSE(liste.etendreBarretteApres(a, plage, true)); // nothing free
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    // With false as last argument the bar changes but no undo step is added: the count stays at 1.
    EXPECT_TRUE(liste.etendreBarretteAvant(a, plage, false));
    EXPECT_EQ(horaires(), (H{{450, 600}, {600, 700}}));
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    // The only snapshot dates from before the first extension, so this undo also takes back the
    // second one, made without a snapshot.
    liste.undo();
    EXPECT_EQ(horaires(), (H{{480, 540}, {600, 700}}));

    // Fetched from the list again after the undo instead of relying on an earlier pointer.
    TBarrette *b = liste.renvoieObjet(1);
    // Both ends move at once: the start goes back to 540, where the previous bar ends, and the end
    // goes to 1080, the range's.
    EXPECT_TRUE(liste.etendreBarretteAvantApres(b, plage));
    EXPECT_EQ(horaires(), (H{{480, 540}, {540, 1080}}));
    // Nothing is free on either side any more. The refusal adds no step, since the undo that
    // follows takes back the successful extension.
    EXPECT_FALSE(liste.etendreBarretteAvantApres(liste.renvoieObjet(1), plage));
    liste.undo();
    EXPECT_EQ(horaires(), (H{{480, 540}, {600, 700}}));
}

TEST_F(ListeBarrettes, ChangerDePoste)
{
    TBarrette *a = ajouteJour(480, 540);
    const qint64 nuit = liste.ajoute(std::make_unique<TBarrette>(MARDI), false);
    EXPECT_EQ(liste.fixePosteBarrette(a->id(), 1, true), nullptr); // same post
    // A night takes no post and an unknown id finds no bar. Both give null like the unchanged
    // post, and none of the three refusals takes a snapshot.
    EXPECT_EQ(liste.fixePosteBarrette(nuit, 7, true), nullptr);
    EXPECT_EQ(liste.fixePosteBarrette(99, 7, true), nullptr);
    EXPECT_FALSE(liste.undoDisponible());
    // On success the bar itself is returned, modified in place.
    EXPECT_EQ(liste.fixePosteBarrette(a->id(), 7, true), a);
    EXPECT_EQ(a->posteId(), 7);
    liste.undo();
    EXPECT_EQ(liste.renvoieObjet(0)->posteId(), 1);
}

TEST_F(ListeBarrettes, FusionnerAvecLesVoisinsColles)
{
    TBarrette *a = ajouteJour(480, 600);
    a->setRemarque(QStringLiteral("gardée"));
    TBarrette *b = ajouteJour(600, 720, AED, MARDI, 9);
    const qint64 idA = a->id();
    const qint64 idB = b->id();

    // The bar whose id is given survives and takes the end of its neighbour, which leaves the
    // list. It keeps its own post and remark, so post 9 is lost here.
    EXPECT_EQ(liste.fusionneAvecBarretteDerriere(idA), a);
    EXPECT_EQ(horaires(), (H{{480, 720}}));
    EXPECT_EQ(a->posteId(), 1);
    EXPECT_EQ(a->remarque(), QStringLiteral("gardée"));
    liste.undo();
    EXPECT_EQ(horaires(), (H{{480, 600}, {600, 720}}));

    // Ids survive an undo, so the bar can be found again by the one noted before the merge.
    TBarrette *b2 = liste.objetParId(idB);
    // The mirror case: b now survives, its start goes back to 480, and post 9 is the one kept.
    EXPECT_EQ(liste.fusionneAvecBarretteDevant(idB), b2);
    EXPECT_EQ(horaires(), (H{{480, 720}}));
    EXPECT_EQ(b2->posteId(), 9);

    // Not touching: nothing merged, no snapshot.
    TListeBarrettes l;
    const qint64 x = l.ajoute(std::make_unique<TBarrette>(TBarretteJourPlanning{
                                  .jour = MARDI, .aedId = AED, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 540}),
                              false);
    // Starts at 541, one minute after the first bar ends, which is enough to prevent the merge.
    l.ajoute(std::make_unique<TBarrette>(TBarretteJourPlanning{
                 .jour = MARDI, .aedId = AED, .heureDebutEnMinutes = 541, .heureFinEnMinutes = 600}),
             false);
    EXPECT_EQ(l.fusionneAvecBarretteDerriere(x), nullptr);
    EXPECT_EQ(l.fusionneAvecBarretteDerriere(99), nullptr);
    EXPECT_FALSE(l.undoDisponible());
}

TEST_F(ListeBarrettes, UneBarretteDeJourNAvalePasUneAbsence)
{
    TListeBarrettes semaine;
    const qint64 jour = semaine.ajoute(std::make_unique<TBarrette>(TBarretteJourSemainier{.date = SAMEDI,
                                                                                          .aedId = AED,
                                                                                          .contratId = 2,
                                                                                          .heureDebutEnMinutes = 480,
                                                                                          .heureFinEnMinutes = 600,
                                                                                          .posteId = 1}),
                                       false);
    const qint64 absence =
        semaine.ajoute(std::make_unique<TBarrette>(TBarretteAbsence{.date = SAMEDI,
                                                                    .aedId = AED,
                                                                    .contratId = 2,
                                                                    .heureDebutEnMinutes = 600,
                                                                    .heureFinEnMinutes = 720,
                                                                    .motif = TMotifAbsences::tmaMaladie}),
                       false);
    // They are neighbours all the same.
    EXPECT_EQ(semaine.renvoieBarretteColleeDerriere(semaine.objetParId(jour)), semaine.objetParId(absence));
    // Touching is not enough: the two bars must also be of the same kind. The refusal is checked
    // from both sides because either bar could be the one to survive.
    EXPECT_EQ(semaine.fusionneAvecBarretteDerriere(jour), nullptr);
    EXPECT_EQ(semaine.fusionneAvecBarretteDevant(absence), nullptr);
    EXPECT_EQ(semaine.effectif(), 2);
    EXPECT_FALSE(semaine.undoDisponible());

    // Two absences merge.
    const qint64 absence2 = semaine.ajoute(
        std::make_unique<TBarrette>(TBarretteAbsence{
            .date = SAMEDI, .aedId = AED, .contratId = 2, .heureDebutEnMinutes = 720, .heureFinEnMinutes = 780}),
        false);
    EXPECT_NE(semaine.fusionneAvecBarretteDerriere(absence), nullptr);
    // The first absence takes the end of the second, 780, and the second is no longer in the list.
    EXPECT_EQ(semaine.objetParId(absence)->heureFinEnMinutes(), 780);
    EXPECT_EQ(semaine.objetParId(absence2), nullptr);
}

TEST_F(ListeBarrettes, PermuterAvecLeVoisin)
{
    TBarrette *a = ajouteJour(480, 540);
    TBarrette *b = ajouteJour(600, 720, AED, MARDI, 9);
    // Each bar keeps its length: b, 120 minutes long, moves to 480..600, and a, 60 minutes long,
    // to 600..660. Their places in the list do not change, so the first pair is now the later one.
    // The neighbour is returned, not the bar passed in.
    EXPECT_EQ(liste.permuteAvecBarretteDerriere(a), b);
    EXPECT_EQ(horaires(), (H{{600, 660}, {480, 600}}));
    EXPECT_EQ(liste.permuteAvecBarretteDerriere(a), nullptr); // a is now last
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    liste.undo();
    EXPECT_EQ(horaires(), (H{{480, 540}, {600, 720}}));

    TBarrette *b2 = liste.renvoieObjet(1);
    TBarrette *a2 = liste.renvoieObjet(0);
    // Asked from the other bar, the swap gives the same times.
    EXPECT_EQ(liste.permuteAvecBarretteDevant(b2), a2);
    EXPECT_EQ(horaires(), (H{{600, 660}, {480, 600}}));
    liste.undo();
    // Redo puts back the swapped times without calling the swap again.
    liste.redo();
    EXPECT_EQ(horaires(), (H{{600, 660}, {480, 600}}));
}

TEST_F(ListeBarrettes, CouperStrictementALInterieur)
{
    TBarrette *b = ajouteJour(480, 720);
    b->setRemarque(QStringLiteral("x"));
    const qint64 id = b->id();
    struct Cas
    {
        int minute;
        bool coupe;
    };
    // Cutting at 480 or 720 would leave an empty part, so the bounds are refused just like the
    // minutes outside the bar.
    const Cas refus[] = {{480, false}, {720, false}, {300, false}, {800, false}};
    for (const Cas &c : refus) {
        EXPECT_EQ(liste.coupeBarrette(b, c.minute), nullptr) << c.minute;
        EXPECT_FALSE(liste.undoDisponible()) << c.minute;
    }

    // The returned bar is the new one and holds the front part, with an id of its own. The bar
    // passed in keeps its id and becomes the back part. The remark ends up on both.
    TBarrette *avant = liste.coupeBarrette(b, 600);
    ASSERT_NE(avant, nullptr);
    EXPECT_NE(avant->id(), id);
    EXPECT_EQ(std::make_pair(avant->heureDebutEnMinutes(), avant->heureFinEnMinutes()), std::make_pair(480, 600));
    EXPECT_EQ(std::make_pair(b->heureDebutEnMinutes(), b->heureFinEnMinutes()), std::make_pair(600, 720));
    EXPECT_EQ(avant->remarque(), QStringLiteral("x"));
    liste.undo();
    EXPECT_EQ(horaires(), (H{{480, 720}}));
    // The undo restores the original bar under its original id, which the check on the foreign bar
    // relies on further down.
    EXPECT_EQ(liste.renvoieObjet(0)->id(), id);

    // A night is never cut.
    const qint64 nuit = liste.ajoute(std::make_unique<TBarrette>(MARDI), false);
    EXPECT_EQ(liste.coupeBarrette(liste.objetParId(nuit), 30), nullptr);
    // A bar of another list is not cut here.
    TBarrette etrangere(
        TBarretteJourPlanning{.jour = MARDI, .aedId = AED, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 720});
    // Uses the id of a bar that the list does hold, so the refusal shows that a matching id is not
    // enough: the object itself must belong to the list.
    etrangere.setId(id);
    EXPECT_EQ(liste.coupeBarrette(&etrangere, 600), nullptr);
}

TEST_F(ListeBarrettes, UneBarretteJourNeCompteQueLesBarrettesDeJour)
{
    EXPECT_FALSE(liste.uneBarretteJour());
    // The list is no longer empty, yet a night alone still gives false.
    liste.ajoute(std::make_unique<TBarrette>(MARDI), false);
    EXPECT_FALSE(liste.uneBarretteJour());
    ajouteJour(480, 540, 1, MARDI, 10);
    EXPECT_TRUE(liste.uneBarretteJour());
}

TEST_F(ListeBarrettes, FiltresCompterListerSupprimer)
{
    // Ids are given from 1 in order of addition, so these day bars are 1 to 4 and the night is 5.
    // The id list expected below depends on this order.
    ajouteJour(480, 540, 1, TJours::tjourLundi, 10);
    ajouteJour(540, 600, 1, MARDI, 20);
    ajouteJour(600, 660, 2, MARDI, 10);
    ajouteJour(660, 720, 2, TJours::tjourJeudi, 20);
    liste.ajoute(std::make_unique<TBarrette>(MARDI), false);

    struct Cas
    {
        const char *quoi;
        TFiltreBarrette filtre;
        int attendu;
    };
    // The empty filter gives 4 for five bars, as the night is left out. In the factories with a
    // single direction and two criteria, the direction applies to the second criterion only:
    // "Tuesday, not post 10" keeps Tuesday and leaves bar 2. aedEtPoste takes a direction for
    // each, so "not AED 1, not post 20" leaves bar 3.
    const Cas cas[] = {
        {"none", TFiltreBarrette(), 4},
        {"Tuesday", TFiltreBarrette::jour(MARDI, TSensCritere::egal), 2},
        {"not Tuesday", TFiltreBarrette::jour(MARDI, TSensCritere::sauf), 2},
        {"Tuesday, AED 1", TFiltreBarrette::jourEtAEDouPoste(MARDI, 1, TCibleCritere::aed, TSensCritere::egal), 1},
        {"Tuesday, not post 10", TFiltreBarrette::jourEtAEDouPoste(MARDI, 10, TCibleCritere::poste, TSensCritere::sauf),
         1},
        {"AED 2, not Thursday", TFiltreBarrette::aedEtJour(2, TJours::tjourJeudi, TSensCritere::sauf), 1},
        {"AED 1, post 20", TFiltreBarrette::aedEtPoste(1, 20, TSensCritere::egal, TSensCritere::egal), 1},
        {"not AED 1, not post 20", TFiltreBarrette::aedEtPoste(1, 20, TSensCritere::sauf, TSensCritere::sauf), 1},
        {"post 10", TFiltreBarrette::aedOuPoste(10, TCibleCritere::poste, TSensCritere::egal), 2},
        {"not AED 2", TFiltreBarrette::aedOuPoste(2, TCibleCritere::aed, TSensCritere::sauf), 2},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(liste.renvoieNombreBarrettes(c.filtre), c.attendu) << c.quoi;
    EXPECT_EQ(liste.renvoieNombreBarrettesJour(), 4);
    EXPECT_EQ(liste.renvoieListeIdentifiantsBarrettes(
                  TFiltreBarrette::aedOuPoste(10, TCibleCritere::poste, TSensCritere::egal)),
              (QList<qint64>{1, 3}));

    // A deletion that matches nothing returns 0 and takes no snapshot, even when one is asked for.
    EXPECT_EQ(liste.supprimeBarrettes(TFiltreBarrette::aedOuPoste(99, TCibleCritere::aed, TSensCritere::egal), true),
              0);
    EXPECT_FALSE(liste.undoDisponible());
    // Bars 2 and 3 go. The night is also on Tuesday but stays, hence 3 bars left out of 5.
    EXPECT_EQ(liste.supprimeBarrettes(TFiltreBarrette::jour(MARDI, TSensCritere::egal), true), 2);
    EXPECT_EQ(liste.effectif(), 3);
    // The whole group is deleted under one step, so one undo brings both bars back.
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    liste.undo();
    EXPECT_EQ(liste.effectif(), 5);

    EXPECT_TRUE(liste.uneBarretteSurHoraire(2, MARDI, 600, 660));
    // Bar 3 covers 600..660 for AED 2. Asking for one minute more is enough to get false.
    EXPECT_FALSE(liste.uneBarretteSurHoraire(2, MARDI, 600, 661));
}

TEST_F(ListeBarrettes, AllerRetourDansLeFlux)
{
    ajouteJour(480, 540);
    liste.ajoute(std::make_unique<TBarrette>(MARDI), false);
    // Deleting the first bar leaves one bar whose id is 2, so its id and its rank differ, which
    // the reading below depends on.
    liste.supprimeBarrette(1, false);
    const QStringList r = testmodele::enregistrements(liste);
    EXPECT_EQ(r.first(), QStringLiteral("TListeBarrettes"));
    // The number of bars follows the class name.
    EXPECT_EQ(r[1], QStringLiteral("1"));
    EXPECT_EQ(r.mid(r.size() - 2), (QStringList{"2", "10"})); // generator root, undo depth

    zk::TReadFlowImpl flux(testmodele::ecritEnMemoire(liste), 7);
    TListeBarrettes relue(flux);
    ASSERT_EQ(relue.effectif(), 1);
    // The id is read back from the flow: renumbering on load would have given 1.
    EXPECT_EQ(relue.renvoieObjet(0)->id(), 2);
    EXPECT_TRUE(relue.renvoieObjet(0)->barretteNuit());
    // The undo steps are not carried over, so a list that has just been read has nothing to undo.
    EXPECT_FALSE(relue.undoDisponible());
}
