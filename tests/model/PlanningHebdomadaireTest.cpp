// Weekly plannings: the template week's bar list, nights, copies of plannings, the list
// of plannings and their stored form.
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/listes/ListePlanningsHebdomadaires.h"

#include "EnregistrementsTexte.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace thrx;
using namespace testmodele;
using zk::TJours;

namespace {

const TJours LUNDI = TJours::tjourLundi;
const TJours MARDI = TJours::tjourMardi;
const TJours MERCREDI = TJours::tjourMercredi;
const TJours JEUDI = TJours::tjourJeudi;
const TJours VENDREDI = TJours::tjourVendredi;
constexpr qint64 MARIE = 5;
constexpr qint64 PAUL = 6;
constexpr qint64 LEA = 7;

// Nights from Monday to Thursday evenings.
TNuitsSemaine nuitsLundiAJeudi()
{
    TNuitsSemaine n;
    for (TJours j : {LUNDI, MARDI, MERCREDI, JEUDI})
        n[j] = true;
    return n;
}

// Members are initialised in the order of declaration, and this order matters: the clock must be
// fixed before the planning takes its creation date from it, and the reference to the bar list
// needs the planning to exist.
class Planning : public ::testing::Test
{
protected:
    zk::THorlogeFixee horloge{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    TPlanningHebdomadaire planning{nuitsLundiAJeudi(), "Semaine A", "Rentrée", TGranularites::ttg30Minutes};
    TListeBarrettesPlanningHebdomadaire &liste = planning.listeDesBarrettes();

    // Adds a day bar and returns its identifier. The contract is 20 plus the AED (25 for Marie),
    // which lets a test see whether a contract followed the bar or the person. The last argument
    // asks for no undo snapshot, so prepared bars never count in nombreEtapesUndo.
    qint64 jour(TJours j, int debut, int fin, qint64 aed = MARIE, qint64 poste = 1)
    {
        return liste.ajouteBarrette(j, aed, 20 + aed, poste, debut, fin, 1.0f, QString(), false)->id();
    }

    // (weekday, start, end, AED) of every day bar, in list order.
    using B = std::tuple<TJours, int, int, qint64>;
    std::vector<B> barrettesJour() const
    {
        // The seven night bars share the list with the day bars and must be filtered out.
        std::vector<B> r;
        for (const TBarrette *b : liste.elements())
            if (b->barretteJour())
                r.emplace_back(b->jour(), b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->AEDid());
        return r;
    }

    // The weekdays whose night holds the AED.
    QList<TJours> nuitsDe(qint64 aed) const
    {
        // Goes through the planning's own query, so the result comes in weekday order whatever the
        // order of assignment.
        QList<TJours> r;
        for (int j = 0; j < 7; ++j)
            if (planning.estPositionneSurNuit(static_cast<TJours>(j), aed))
                r << static_cast<TJours>(j);
        return r;
    }
};

} // namespace

// A planning always holds one night bar per weekday, including days on which no night is open. The
// night bar is the holder to which AEDs are attached.
TEST_F(Planning, NouveauPlanningAvecSeptNuits)
{
    EXPECT_EQ(liste.effectif(), 7);
    EXPECT_EQ(liste.renvoieNombreBarrettesJour(), 0);
    for (int j = 0; j < 7; ++j) {
        // Its hours are a fixed 0 to 60 and its post is -1; they are not real working times.
        const TBarrette *nuit = liste.renvoieBarretteNuit(static_cast<TJours>(j));
        ASSERT_NE(nuit, nullptr);
        EXPECT_EQ(nuit->heureDebutEnMinutes(), 0);
        EXPECT_EQ(nuit->heureFinEnMinutes(), 60);
        EXPECT_EQ(nuit->posteId(), -1);
    }
    // Filling in the seven nights is part of construction and must not be something the user can
    // undo.
    EXPECT_FALSE(liste.undoDisponible());
    EXPECT_EQ(zk::enQDateTime(planning.dateCreation()), QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    EXPECT_FALSE(planning.verrouille());
    EXPECT_EQ(planning.configuration().granularite(), TGranularites::ttg30Minutes);
    EXPECT_EQ(planning.configurationDetachee().granularite(), TGranularites::ttg30Minutes);
    // The answer comes from the nights given at construction, not from the bars: Friday has its
    // night bar like the other days and still has no night.
    EXPECT_TRUE(planning.uneNuit(JEUDI));
    EXPECT_FALSE(planning.uneNuit(VENDREDI));
}

// A copy is possible when the bar fits within the target day's range and does not overlap a bar of
// the same AED there.
TEST_F(Planning, CopiePossible)
{
    const qint64 lundi = jour(LUNDI, 480, 600);
    jour(LUNDI, 420, 600, PAUL);
    struct Cas
    {
        const char *nom;
        int debutMardi, finMardi; // Marie's bar already on Tuesday (-1: none)
        int debutPlage, finPlage;
        bool attendu;
    };
    // Marie's bar is 480 to 600. Bars that only touch it, at 600 or at 480, are accepted, while a
    // start at 590 overlaps by ten minutes. The range may end exactly with the bar: 480 to 600
    // fits, but a start at 490 or an end at 599 cuts it.
    const Cas cas[] = {
        {"rien le mardi", -1, -1, 450, 1080, true},
        {"barrette qui touche après", 600, 700, 450, 1080, true},
        {"barrette qui touche avant", 400, 480, 450, 1080, true},
        {"chevauchement", 590, 700, 450, 1080, false},
        {"barrette englobante", 300, 900, 450, 1080, false},
        {"plage qui finit avec la barrette", -1, -1, 480, 600, true},
        {"début hors plage", -1, -1, 490, 1080, false},
        {"fin hors plage", -1, -1, 450, 599, false},
    };
    for (const Cas &c : cas) {
        qint64 mardi = -1;
        if (c.debutMardi >= 0)
            mardi = jour(MARDI, c.debutMardi, c.finMardi);
        const TPlageHoraireQuotidienne plage(MARDI, c.debutPlage, c.finPlage);
        EXPECT_EQ(liste.copiePossible(*liste.objetParId(lundi), MARDI, plage), c.attendu) << c.nom;
        // Removes the Tuesday bar so that the next case starts from an empty day.
        if (mardi >= 0)
            liste.supprimeBarrette(mardi, false);
    }
    // Another AED's bar at the same time does not matter; the same weekday, a night, do.
    jour(MARDI, 500, 550, PAUL);
    const TPlageHoraireQuotidienne mardi(MARDI, 450, 1080);
    EXPECT_TRUE(liste.copiePossible(*liste.objetParId(lundi), MARDI, mardi));
    EXPECT_FALSE(liste.copiePossible(*liste.objetParId(lundi), LUNDI, TPlageHoraireQuotidienne(LUNDI, 450, 1080)));
    EXPECT_FALSE(liste.copiePossible(*liste.renvoieBarretteNuit(LUNDI), MARDI, mardi));
    // Paul's Monday bar starts before Tuesday's range: only Marie's is copied.
    EXPECT_TRUE(liste.copieBarrettes(LUNDI, mardi, true));
    EXPECT_TRUE(liste.aedTravaille(MARIE, MARDI));
    // Paul's Monday bar starts at 420, before the 450 of the range, and is skipped without
    // stopping the copy of the others.
    EXPECT_EQ(planning.renvoieBarrettes(MARDI).size(), 2); // Paul's 500..550 and Marie's copy
}

// Copies work bar by bar: whatever fits is copied, the rest is left out, and the result is true as
// soon as something was copied.
TEST_F(Planning, CopiesDeBarrettesEtUndo)
{
    jour(LUNDI, 480, 600);
    jour(LUNDI, 600, 700);
    jour(LUNDI, 420, 500, PAUL);
    jour(MERCREDI, 650, 800);
    // Monday's two bars of Marie go to Tuesday, Paul's starts too early; Wednesday's
    // bar overlaps Marie's second one.
    EXPECT_TRUE(liste.copieBarrettes(LUNDI, TPlageHoraireQuotidienne(MARDI, 450, 1080), true));
    EXPECT_TRUE(liste.aedTravaille(MARIE, MARDI));
    EXPECT_FALSE(liste.aedTravaille(PAUL, MARDI));
    EXPECT_EQ(planning.renvoieBarrettes(MARDI).size(), 2);
    const std::vector<TPlageHoraireQuotidienne> plages = {TPlageHoraireQuotidienne(MERCREDI, 450, 1080),
                                                          TPlageHoraireQuotidienne(JEUDI, 450, 1080)};
    // Two days are served by one call and one snapshot. On Wednesday 600 to 700 meets the bar that
    // starts at 650, so only 480 to 600 goes there; Thursday is empty and takes both.
    EXPECT_TRUE(liste.copieServiceAED(MARIE, LUNDI, plages));
    EXPECT_EQ(planning.renvoieBarrettes(MERCREDI).size(), 2); // 650..800 and the copy of 480..600
    EXPECT_EQ(planning.renvoieBarrettes(JEUDI).size(), 2);
    EXPECT_EQ(liste.nombreEtapesUndo(), 2);
    // Every copy is new: nothing to copy to a day that already holds them.
    EXPECT_FALSE(liste.copieBarrettes(LUNDI, TPlageHoraireQuotidienne(MARDI, 450, 1080), true));
    // A copy that changes nothing leaves no snapshot, otherwise an undo would appear to do
    // nothing.
    EXPECT_EQ(liste.nombreEtapesUndo(), 2);
    // One undo takes back the copies on all the days of the last call; the second takes back
    // Tuesday's.
    ASSERT_TRUE(liste.undo());
    EXPECT_TRUE(planning.renvoieBarrettes(JEUDI).isEmpty());
    ASSERT_TRUE(liste.undo());
    EXPECT_TRUE(planning.renvoieBarrettes(MARDI).isEmpty());

    // A copy of one bar to several days.
    const qint64 id = planning.renvoieBarrettes(LUNDI).front()->id();
    EXPECT_TRUE(liste.copieBarrette(id, plages));
    EXPECT_EQ(planning.renvoieBarrettes(JEUDI).size(), 1);
}

TEST_F(Planning, DeplacementsEtIntersections)
{
    const qint64 id = jour(LUNDI, 480, 600);
    // Moving a bar to its own day, moving a night and giving an unknown identifier are all refused
    // by the return value, without a snapshot.
    EXPECT_FALSE(liste.deplaceBarrette(id, LUNDI, true));
    EXPECT_FALSE(liste.undoDisponible());
    EXPECT_FALSE(liste.deplaceBarrette(liste.renvoieBarretteNuit(LUNDI)->id(), MARDI, true));
    EXPECT_FALSE(liste.deplaceBarrette(999, MARDI, true));
    EXPECT_TRUE(liste.deplaceBarrette(id, VENDREDI, true));
    // The bar keeps its identifier when it moves, so callers may go on using it.
    EXPECT_EQ(liste.objetParId(id)->jour(), VENDREDI);
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);

    // Asks whether a bar of Marie starts strictly within the interval: 480 lies between 470 and
    // 500. The last argument names a bar to ignore, and -1 ignores none; passing the bar's own
    // identifier stops it from colliding with itself while it is edited.
    EXPECT_TRUE(liste.intersecteBarretteHeureDeDebut(VENDREDI, MARIE, 470, 500, -1));
    EXPECT_FALSE(liste.intersecteBarretteHeureDeDebut(VENDREDI, MARIE, 480, 500, -1)); // strictly inside
    EXPECT_FALSE(liste.intersecteBarretteHeureDeDebut(VENDREDI, MARIE, 470, 500, id));
    // The same question for the end of a bar: 600 lies strictly between 599 and 700.
    EXPECT_TRUE(liste.intersecteBarretteHeureDeFin(VENDREDI, MARIE, 599, 700, -1));
    // A slot that begins where a bar ends is free; one minute earlier it is not. Only the bars of
    // the given AED count, so Paul is free from 500 to 550.
    EXPECT_TRUE(liste.plageHoraireDisponible(VENDREDI, MARIE, 600, 700));
    EXPECT_FALSE(liste.plageHoraireDisponible(VENDREDI, MARIE, 599, 700));
    EXPECT_TRUE(liste.plageHoraireDisponible(VENDREDI, PAUL, 500, 550));

    const TPlageHoraireQuotidienne vendredi(VENDREDI, 450, 1080);
    // From 600 to the end of the range there are 1080 - 600 = 480 minutes: exactly enough for 480,
    // one too few for 481.
    EXPECT_TRUE(liste.tempsSuffisantApres(vendredi, MARIE, 600, 480));
    EXPECT_FALSE(liste.tempsSuffisantApres(vendredi, MARIE, 600, 481));
    // A duration of zero is a programming error and throws, unlike a mere lack of time, which
    // returns false.
    EXPECT_THROW(liste.tempsSuffisantApres(vendredi, MARIE, 600, 0), zk::EAssertionFailed);

    // Touches the first bar at 600 but is on another post, which is what separates the two merging
    // modes below.
    jour(VENDREDI, 600, 660, MARIE, 2);
    // Merging regardless of the post gives a single interval, 480 to 660. Merging only within the
    // same post keeps two, because the posts are 1 and 2.
    const auto intervalles = liste.renvoieListeIntervallesHoraires(VENDREDI, MARIE, TFusionIntervallesTangents::avec,
                                                                   TFusionSystematique::systematique);
    ASSERT_EQ(intervalles->renvoieNombreIntervalles(), 1);
    EXPECT_EQ(intervalles->renvoieIntervalle(0)->finEnMinutes(), 660);
    EXPECT_EQ(liste
                  .renvoieListeIntervallesHoraires(VENDREDI, MARIE, TFusionIntervallesTangents::avec,
                                                   TFusionSystematique::memePoste)
                  ->renvoieNombreIntervalles(),
              2);
}

TEST_F(Planning, PermutationEtRemplacementDeServices)
{
    jour(LUNDI, 480, 600, MARIE);
    jour(MARDI, 480, 600, MARIE);
    jour(MARDI, 700, 800, PAUL);
    // With a weekday given, only that day is exchanged: Marie's Monday stays hers.
    liste.permuteServices(MARDI, MARIE, PAUL);
    // The bars keep their place in the list and their hours; only the AED changes on each.
    EXPECT_EQ(barrettesJour(),
              (std::vector<B>{{LUNDI, 480, 600, MARIE}, {MARDI, 480, 600, PAUL}, {MARDI, 700, 800, MARIE}}));
    // The contracts stay with the bars.
    EXPECT_EQ(planning.renvoieBarrettes(MARDI).front()->contratAEDId(), 20 + MARIE);
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    // Without a weekday the exchange covers the whole week. Neither of these two has a bar yet, so
    // there is nothing to record.
    liste.permuteServices(LEA, 99); // nobody: no snapshot
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);

    // Léa takes Marie's whole week; Marie keeps hers.
    jour(MERCREDI, 900, 1000, LEA);
    // The first AED is the source and the second receives. Léa's own bar on Wednesday disappears,
    // and copies of Marie's two bars are added at the end of the list.
    liste.remplaceServices(MARIE, LEA);
    EXPECT_EQ(barrettesJour(), (std::vector<B>{{LUNDI, 480, 600, MARIE},
                                               {MARDI, 480, 600, PAUL},
                                               {MARDI, 700, 800, MARIE},
                                               {LUNDI, 480, 600, LEA},
                                               {MARDI, 700, 800, LEA}}));
    // Nothing to give: nothing changes; an AED replaced by itself keeps its service.
    liste.remplaceServices(MERCREDI, 99, LEA);
    // Replacing by clearing the target first would empty Marie's day here, since source and target
    // are the same person.
    liste.remplaceServices(LUNDI, MARIE, MARIE);
    EXPECT_EQ(barrettesJour().size(), 5u);
    // One for the exchange and one for the replacement; the two calls without effect add none.
    EXPECT_EQ(liste.nombreEtapesUndo(), 2);
}

TEST_F(Planning, Nuits)
{
    planning.positionneAEDSurNuit(LUNDI, MARIE, true);
    planning.positionneAEDSurNuit(MERCREDI, MARIE, true);
    planning.positionneAEDSurNuit(MERCREDI, PAUL, true);
    // An AED can only be placed on an open night. The refused call takes no snapshot either, so
    // three are counted for four calls.
    planning.positionneAEDSurNuit(VENDREDI, PAUL, true); // no night on Friday: nothing at all
    EXPECT_EQ(liste.nombreEtapesUndo(), 3);
    // Counts placements, not people: Marie on Monday and Wednesday, Paul on Wednesday. Leaving
    // Wednesday out leaves 1.
    EXPECT_EQ(planning.renvoieNombreAEDPositionnesSurNuits(), 3);
    EXPECT_EQ(planning.renvoieTotalAEDPositionnesSurNuitsSauf(MERCREDI), 1);
    EXPECT_EQ(planning.renvoieNombreAEDPositionnesNuitPrecedente(JEUDI), 2);
    // The night before Monday is Sunday's, so the search wraps round the week.
    EXPECT_EQ(planning.renvoieNombreAEDPositionnesNuitPrecedente(LUNDI), 0); // Sunday's
    EXPECT_TRUE(planning.estPositionneSurNuitPrecedente(MARDI, MARIE));
    // Positions count from 0 in order of placement, so Paul is second on Wednesday. A position
    // that does not exist gives -1.
    EXPECT_EQ(planning.renvoieIdSurveillantPositionne(MERCREDI, 1), PAUL);
    EXPECT_EQ(planning.renvoieIdSurveillantPositionne(VENDREDI, 0), -1);
    // A night with somebody on it counts as a bar for the day, but an empty night bar does not;
    // otherwise no day would ever be without one.
    EXPECT_TRUE(planning.desBarrettesCeJour(LUNDI));
    EXPECT_FALSE(planning.desBarrettesCeJour(MARDI));

    // Monday passes from Marie to Paul. Both are on Wednesday already, so both stay there and
    // neither is entered twice.
    planning.permuteNuits(MARIE, PAUL);
    EXPECT_EQ(nuitsDe(MARIE), QList<TJours>({MERCREDI}));
    EXPECT_EQ(nuitsDe(PAUL), QList<TJours>({LUNDI, MERCREDI}));
    EXPECT_EQ(liste.nombreEtapesUndo(), 4);

    // Places Léa on each open night at once, Monday to Thursday, and passes over the three closed
    // ones.
    planning.positionneAEDSurNuits(LEA, true);
    EXPECT_EQ(planning.renvoieNombreNuits(LEA), 4);
    planning.supprimeNuitsSaufAED(LEA, true);
    EXPECT_EQ(planning.renvoieNombreAEDPositionnesSurNuits(), 4);
    EXPECT_EQ(planning.renvoieNombreNuits(LEA), 4);
    const int etapes = liste.nombreEtapesUndo();
    planning.supprimeNuitsSaufAED(LEA, true); // only Léa left: no snapshot
    // Léa is already on all the open nights, so this changes nothing and records nothing.
    planning.positionneAEDSurNuits(LEA, true);
    EXPECT_EQ(liste.nombreEtapesUndo(), etapes);
    planning.supprimeAEDNuit(MARDI, LEA, true);
    EXPECT_EQ(nuitsDe(LEA), QList<TJours>({LUNDI, MERCREDI, JEUDI}));
    planning.supprimeNuits(LEA, true);
    // In this overload the argument is the snapshot flag, not an AED. With no one left on the
    // nights it returns false.
    EXPECT_FALSE(planning.supprimeNuits(true));
    // Two changes since the count was kept: Léa taken off Tuesday, then off all her nights. The
    // call that found nothing adds none.
    EXPECT_EQ(liste.nombreEtapesUndo(), etapes + 2);
    // Undo goes back to just before the last effective removal, so Tuesday stays empty.
    ASSERT_TRUE(liste.undo());
    EXPECT_EQ(nuitsDe(LEA), QList<TJours>({LUNDI, MERCREDI, JEUDI}));
}

TEST_F(Planning, PostesEtExternat)
{
    // With no day bars at all the answer is true for any post, as no bar contradicts it.
    EXPECT_TRUE(planning.aucuneBarretteExternatIncomplete(-1));
    jour(LUNDI, 480, 600, MARIE, 3);
    jour(MARDI, 480, 600, MARIE, 1);
    jour(MERCREDI, 480, 600, MARIE, 3);
    // Each post appears once, in the order of first use in the list: 3, then 1, with the second 3
    // left out.
    EXPECT_EQ(planning.renvoieListeIdentifiantsPostesUtilises(), QList<qint64>({3, 1}));
    EXPECT_FALSE(planning.aucuneBarretteExternatIncomplete(3));
}

// True when every day bar is on the given post (the "<Aucun poste>" one): its argument is
// a post, never an AED, though both are 64-bit ids.
TEST_F(Planning, ToutesLesBarrettesSurLePosteDonne)
{
    jour(LUNDI, 480, 600, MARIE, 7);
    jour(MARDI, 480, 600, MARIE, 7);
    EXPECT_TRUE(planning.aucuneBarretteExternatIncomplete(7));
    // Both bars belong to Marie, whose identifier is 5, so comparing with the AED instead of the
    // post would wrongly give true.
    EXPECT_FALSE(planning.aucuneBarretteExternatIncomplete(MARIE));
    jour(MERCREDI, 480, 600, MARIE, 8);
    EXPECT_FALSE(planning.aucuneBarretteExternatIncomplete(7));
}

TEST_F(Planning, CopieDUnPlanningPourLeLundi)
{
    jour(LUNDI, 480, 600);
    jour(MARDI, 480, 600);
    // Nights on two days, so that the copy of Monday alone can be seen to leave Tuesday's behind.
    planning.positionneAEDSurNuit(LUNDI, MARIE, false);
    planning.positionneAEDSurNuit(LUNDI, PAUL, false);
    planning.positionneAEDSurNuit(MARDI, LEA, false);
    planning.setVerrouille(true);
    planning.configuration().setAfficherUnSeulJour(true);
    planning.configuration().setModeAffichage(TModeAffichage::tmaPostes);

    // From here the time is a day later, which shows that the copy takes its own creation date and
    // not that of its source.
    zk::THorlogeFixee plusTard(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    // The braces clear all seven days before Monday is selected.
    TJoursAImporter lundi{};
    lundi[0] = true;
    const TPlanningHebdomadaire copie(planning, lundi, TGranularites::ttg10Minutes);
    EXPECT_EQ(copie.intitule(), "Semaine A");
    EXPECT_EQ(copie.commentaire(), "Rentrée");
    EXPECT_TRUE(copie.verrouille());
    EXPECT_EQ(copie.nuitsSemaine(), planning.nuitsSemaine());
    EXPECT_EQ(zk::enQDate(copie.dateCreation()), QDate(2026, 12, 13));
    // Seven night bars and Monday's day bar. The nights are there for each weekday, even for those
    // not imported, as a planning cannot do without them.
    EXPECT_EQ(copie.listeDesBarrettes().effectif(), 8);
    EXPECT_EQ(copie.renvoieBarrettes(LUNDI).size(), 1);
    EXPECT_TRUE(copie.renvoieBarrettes(MARDI).isEmpty());
    EXPECT_EQ(copie.renvoieNombreAEDPositionnesNuit(LUNDI), 2);
    // Léa's place on Tuesday is not taken over, although the night itself stays open in the copy.
    EXPECT_EQ(copie.renvoieNombreAEDPositionnesNuit(MARDI), 0);
    // The configurations keep the one-day choice only, with the new granularity.
    EXPECT_TRUE(copie.configuration().afficherUnSeulJour());
    // The source was showing posts; the copy is back on the AED view.
    EXPECT_EQ(copie.configuration().modeAffichage(), TModeAffichage::tmaAED);
    EXPECT_EQ(copie.configurationDetachee().granularite(), TGranularites::ttg10Minutes);
    // New identifiers, and the source untouched.
    EXPECT_NE(copie.renvoieBarrettes(LUNDI).front(), planning.renvoieBarrettes(LUNDI).front());
    EXPECT_EQ(planning.renvoieBarrettes(MARDI).size(), 1);
}

TEST(ListePlanningsHebdomadaires, AjoutsSuppressionsEtIntitules)
{
    TListePlanningsHebdomadaires liste;
    const qint64 a = liste.ajoutePlanningHebdomadaire(nuitsLundiAJeudi(), "Semaine A", "", TGranularites::ttg15Minutes);
    // The last planning is never deleted.
    EXPECT_FALSE(liste.supprimePlanningHebdomadaire(a));
    EXPECT_EQ(liste.effectif(), 1);
    TJoursAImporter tous;
    tous.fill(true);
    // This overload duplicates an existing planning, designated by its identifier.
    const qint64 b = liste.ajoutePlanningHebdomadaire(a, tous, TGranularites::ttg15Minutes);
    // The title now differs from the first one only by its case, which the search below must treat
    // as another title.
    liste.objetParId(b)->setIntitule("semaine a");
    const qint64 c = liste.ajoutePlanningHebdomadaire(TNuitsSemaine(), "Semaine B", "", TGranularites::ttg15Minutes);
    EXPECT_NE(a, b);
    // The argument is the title to leave out. It is trimmed first, then compared with regard to
    // case, so "Semaine A" goes and "semaine a" stays. A blank argument leaves nothing out.
    EXPECT_EQ(liste.renvoieIntitules("  Semaine A\t"), QStringList({"semaine a", "Semaine B"}));
    EXPECT_EQ(liste.renvoieIntitules("   "), QStringList({"Semaine A", "semaine a", "Semaine B"}));
    // Copying from an unknown planning is a programming error and throws, while deleting an
    // unknown one simply returns false.
    EXPECT_THROW(liste.ajoutePlanningHebdomadaire(999, tous, TGranularites::ttg15Minutes), zk::EAssertionFailed);

    EXPECT_FALSE(liste.supprimePlanningHebdomadaire(999));
    EXPECT_TRUE(liste.supprimePlanningHebdomadaire(a));
    EXPECT_TRUE(liste.supprimePlanningHebdomadaire(c));
    // After two deletions this is the only planning left, so it is kept.
    EXPECT_FALSE(liste.supprimePlanningHebdomadaire(b));
    EXPECT_EQ(liste.renvoieListeIdentifiants(), zk::TListeIdentifiants({b}));
}

TEST_F(Planning, AllerRetourParLeFlux)
{
    jour(LUNDI, 480, 600);
    jour(JEUDI, 500, 700, PAUL, 2);
    planning.positionneAEDSurNuit(MARDI, LEA, false);
    planning.setVerrouille(true);
    // Settings are given to both configurations, a different one in each, so that mixing up the
    // two on reading would show.
    planning.configuration().setAffichageHorizontal(false);
    planning.configurationDetachee().setIdentifiantsDerniersPostes({2, 1});
    planning.setId(12);

    TListePlanningsHebdomadaires plannings;
    plannings.ajoute(std::make_unique<TPlanningHebdomadaire>(nuitsLundiAJeudi(), "B", "", TGranularites::ttg15Minutes),
                     true);
    const qint64 id = plannings.ajoutePlanningHebdomadaire(nuitsLundiAJeudi(), "C", "x", TGranularites::ttg60Minutes);

    QByteArray octets;
    {
        // Two objects follow one another in one stream. The inner block ends the writer's life
        // before the bytes are read.
        zk::TWriteFlowImpl flux(octets, 7);
        planning.Write(flux);
        plannings.Write(flux);
        flux.valider();
    }
    zk::TReadFlowImpl lecture(octets, 7);
    // Reading must follow the order of writing, as the second object begins where the first one
    // stops.
    TPlanningHebdomadaire lu(lecture);
    const TListePlanningsHebdomadaires listeLue(lecture);
    // Nothing left over means that each object consumed exactly what it wrote.
    EXPECT_EQ(lecture.octetsRestants(), 0);

    EXPECT_EQ(lu.id(), 12);
    EXPECT_EQ(lu.intitule(), "Semaine A");
    EXPECT_TRUE(lu.verrouille());
    EXPECT_EQ(lu.nuitsSemaine(), nuitsLundiAJeudi());
    // Comparing the stored bytes of the lists covers all the stored fields of the bars at once.
    EXPECT_EQ(ecritEnMemoire(lu.listeDesBarrettes()), ecritEnMemoire(planning.listeDesBarrettes()));
    EXPECT_EQ(lu.renvoieIdSurveillantPositionne(MARDI, 0), LEA);
    EXPECT_FALSE(lu.configuration().affichageHorizontal());
    EXPECT_EQ(lu.configurationDetachee().identifiantsDerniersPostes(), zk::TListeIdentifiants({2, 1}));
    EXPECT_EQ(lu.dateCreation(), planning.dateCreation());
    ASSERT_EQ(listeLue.effectif(), 2);
    EXPECT_EQ(listeLue.objetParId(id)->configuration().granularite(), TGranularites::ttg60Minutes);
    // New bars do not reuse a stored identifier.
    const qint64 nouvelle =
        lu.listeDesBarrettes().ajouteBarrette(VENDREDI, MARIE, 1, 1, 480, 600, 1.0f, "", false)->id();
    for (const TBarrette *b : planning.listeDesBarrettes().elements())
        EXPECT_NE(b->id(), nouvelle);
}

TEST_F(Planning, LectureRefuseeSansUneNuitParJour)
{
    jour(LUNDI, 480, 600);
    // Writes a planning to memory and reads it into an empty one. Any exception comes from the
    // reading side or passes straight through to the caller.
    const auto lire = [](const TPlanningHebdomadaire &p) {
        zk::TReadFlowImpl lecture(ecritEnMemoire(p), 7);
        TPlanningHebdomadaire lu;
        lu.Read(lecture);
    };
    // The control case: without it, the refusals below might come from the test setup itself.
    EXPECT_NO_THROW(lire(planning));

    struct Cas
    {
        const char *nom;
        // Damages the bar list of a sound planning in one single way.
        std::function<void(TListeBarrettesPlanningHebdomadaire &)> abime;
    };
    // Three breaches of what a stored template week must hold: one night bar for each weekday, not
    // none and not two, and no bar tied to a calendar date.
    const Cas cas[] = {
        {"nuit manquante", [](auto &l) { l.supprimeBarrette(l.renvoieBarretteNuit(MERCREDI)->id(), false); }},
        {"deux nuits le mardi", [](auto &l) { l.ajoute(std::make_unique<TBarrette>(MARDI), false); }},
        {"barrette du semainier",
         [](auto &l) {
             l.ajoute(
                 std::make_unique<TBarrette>(TBarretteJourSemainier{
                     .date = QDate(2026, 12, 7), .aedId = MARIE, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 600}),
                 false);
         }},
    };
    for (const Cas &c : cas) {
        // Built anew for each case, so each refusal has one cause only.
        TPlanningHebdomadaire abime(nuitsLundiAJeudi(), "Abîmé", "", TGranularites::ttg15Minutes);
        c.abime(abime.listeDesBarrettes());
        EXPECT_THROW(lire(abime), zk::EErreurLectureFlux) << c.nom;
        // A second stream, because the one used inside the lambda is gone.
        zk::TReadFlowImpl lecture(ecritEnMemoire(abime), 7);
        // A failed read leaves the planning as it was.
        planning.setIntitule("Intact");
        // This planning already has contents, so the data must be checked before any of it is
        // replaced. The damaged one has another title and no Monday bar, which makes a partial
        // replacement visible in the two lines below.
        EXPECT_THROW(planning.Read(lecture), zk::EErreurLectureFlux);
        EXPECT_EQ(planning.intitule(), "Intact");
        EXPECT_EQ(planning.renvoieBarrettes(LUNDI).size(), 1);
    }
}
