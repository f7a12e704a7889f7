// Intervals of a day merged when they touch.
#include "src/classes/modele/ListeIntervallesHoraires.h"
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace thrx;

namespace {

struct Ajout
{
    int debut;
    int fin;
    qint64 poste;
};
using Resultat = std::vector<std::tuple<int, int, qint64>>;

// Adds the intervals one by one in the order given, with the same two flags each time, then reads
// the list back by index as plain tuples that compare with ==. The order of aAjouts matters, since
// a merge can happen at each addition.
Resultat remplit(const std::vector<Ajout> &aAjouts, bool aTangents, bool aSystematique)
{
    TListeIntervallesHoraires liste;
    for (const Ajout &a : aAjouts)
        liste.ajoute(std::make_unique<TIntervalleHoraire>(a.debut, a.fin, a.poste),
                     TFusionIntervallesTangents{aTangents}, TFusionSystematique{aSystematique});
    Resultat r;
    for (int i = 0; i < liste.renvoieNombreIntervalles(); ++i) {
        const TIntervalleHoraire *x = liste.renvoieIntervalle(i);
        r.emplace_back(x->debutEnMinutes(), x->finEnMinutes(), x->posteID());
    }
    return r;
}

} // namespace

TEST(ListeIntervallesHoraires, FusionDesIntervallesTangents)
{
    struct Cas
    {
        const char *quoi;
        std::vector<Ajout> ajouts;
        bool tangents;
        bool systematique;
        Resultat attendu;
    };
    // In "gap filled", 600..700 touches both 480..600 and 700..800, so one addition turns two
    // intervals into a single 480..800. In "other post, systematic" the merged interval keeps post
    // 1, that of the interval already in the list. The unmerged cases show that the list stays
    // sorted by start whatever the order of addition.
    const Cas cas[] = {
        {"other post, per post", {{480, 600, 1}, {600, 700, 2}}, true, false, {{480, 600, 1}, {600, 700, 2}}},
        {"other post, systematic", {{480, 600, 1}, {600, 700, 2}}, true, true, {{480, 700, 1}}},
        {"gap filled", {{480, 600, 1}, {700, 800, 1}, {600, 700, 1}}, true, false, {{480, 800, 1}}},
        {"before the first", {{600, 700, 1}, {480, 600, 1}}, true, false, {{480, 700, 1}}},
        {"no merging asked", {{600, 700, 1}, {480, 600, 1}}, false, false, {{480, 600, 1}, {600, 700, 1}}},
        {"apart, sorted",
         {{700, 800, 3}, {480, 500, 3}, {550, 600, 3}},
         true,
         true,
         {{480, 500, 3}, {550, 600, 3}, {700, 800, 3}}},
        {"overlapping are not touching", {{480, 600, 1}, {550, 700, 1}}, true, true, {{480, 600, 1}, {550, 700, 1}}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(remplit(c.ajouts, c.tangents, c.systematique), c.attendu) << c.quoi;
}

TEST(ListeIntervallesHoraires, TextesEtIndices)
{
    TIntervalleHoraire i(480, 605, 1);
    // 605 - 480 = 125 minutes, written 2h05 in the long text below.
    EXPECT_EQ(i.amplitude(), 125);
    EXPECT_EQ(i.chaine(false), QStringLiteral("8h à 10h05"));
    EXPECT_EQ(i.chaine(true), QStringLiteral("8h à 10h05 (2h05)"));
    // Below one hour the text switches to minutes alone, for the bounds as well as for the length.
    EXPECT_EQ(TIntervalleHoraire(0, 45, 1).chaine(true), QStringLiteral("0 mn à 45 mn (45 mn)"));

    TListeIntervallesHoraires liste;
    EXPECT_EQ(liste.renvoieNombreIntervalles(), 0);
    // An empty list has no valid index, not even 0. The failure is an exception, not a null
    // pointer.
    EXPECT_THROW((void)liste.renvoieIntervalle(0), zk::EAssertionFailed);
    liste.ajoute(std::make_unique<TIntervalleHoraire>(1, 2, 3), TFusionIntervallesTangents::avec,
                 TFusionSystematique::systematique);
    // With one interval only index 0 is valid, so -1 and 1 test the two sides of the range.
    EXPECT_THROW((void)liste.renvoieIntervalle(-1), zk::EAssertionFailed);
    EXPECT_THROW((void)liste.renvoieIntervalle(1), zk::EAssertionFailed);
}
