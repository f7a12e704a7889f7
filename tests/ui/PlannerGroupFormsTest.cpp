// The choice of each group header's form (PlannerGroupForms.h), on texts measured ten pixels a
// character and lines fifteen pixels apart: a header alone takes its longest form that fits;
// the headers of a set take the forms of one rank; a header with fewer forms keeps its last;
// none fitting, the header keeps its set's form (drawn elided). Swept over rooms drawn from a
// fixed seed: the form chosen always fits where any does, and no longer form of the set's
// rank would have fitted every header of the set.
#include "src/widgets/planner/PlannerGroupForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace thrx::widgets;

namespace {

const PlannerTextMeasure MESURE{[](const QString &texte) {
                                    qsizetype plusLongue = 0;
                                    for (const QString &ligne : texte.split(QLatin1Char('\n')))
                                        plusLongue = std::max(plusLongue, ligne.size());
                                    return 10.0 * double(plusLongue);
                                },
                                15.0};

// « Lundi 01/09 » (110 px), « Lundi\n01/09 » (50 px on two lines), « L. 01/09 » (80 px),
// « L. » (30 px), « L » (10 px).
const QStringList LUNDI{"Lundi 01/09", "Lundi\n01/09", "L. 01/09", "L.", "L"};
const QStringList MERCREDI{"Mercredi 03/09", "Mercredi\n03/09", "Me. 03/09", "Me.", "Me"};

} // namespace

TEST(PlannerGroupForms, FormeDeChaqueEntete)
{
    const struct
    {
        const char *nom;
        std::vector<PlannerHeaderForms> entetes;
        std::vector<int> rangs;
    } cas[] = {
        {"seul, large", {{LUNDI, 0, {200, 15}}}, {0}},
        {"seul, deux lignes tiennent", {{LUNDI, 0, {60, 30}}}, {1}},
        {"seul, une ligne seulement", {{LUNDI, 0, {90, 15}}}, {2}},
        {"seul, étroit", {{LUNDI, 0, {35, 15}}}, {3}},
        {"seul, rien ne tient : sa première forme, élidée", {{LUNDI, 0, {5, 15}}}, {0}},
        {"une ligne plus haute que l'entête tient", {{LUNDI, 0, {200, 5}}}, {0}},
        {"sans ensemble, chacun pour soi", {{LUNDI, 0, {200, 15}}, {MERCREDI, 0, {90, 15}}}, {0, 2}},
        {"un ensemble prend le rang où tous tiennent",
         {{LUNDI, 1, {200, 15}}, {MERCREDI, 1, {95, 15}}, {LUNDI, 2, {200, 15}}},
         {2, 2, 0}},
        {"deux lignes pour tous", {{LUNDI, 1, {90, 30}}, {MERCREDI, 1, {90, 30}}}, {1, 1}},
        {"un entête à une seule forme la garde aux rangs suivants",
         {{{"Sam"}, 1, {40, 15}}, {LUNDI, 1, {40, 15}}},
         {0, 3}},
        {"un entête qui ne tient jamais laisse les autres choisir seuls",
         {{{"Samedi"}, 1, {40, 15}}, {LUNDI, 1, {40, 15}}},
         {0, 3}},
        {"aucun rang pour tous : chacun depuis le premier",
         {{LUNDI, 1, {5, 15}}, {MERCREDI, 1, {200, 15}}},
         {0, 0}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(chosenFormRanks(MESURE, c.entetes), c.rangs);
    }
}

// Rooms drawn from a fixed seed, for two sets of headers and headers alone: each header shows
// a form that fits whenever one from its set's rank on does; the headers of a set where all
// fit at some rank show that rank, the first such.
TEST(PlannerGroupForms, BalayageDesPlaces)
{
    std::mt19937 aleatoire(1712);
    std::uniform_int_distribution<int> longueur(0, 160), epaisseur(10, 40), ensemble(0, 2), jour(0, 1);
    for (int tirage = 0; tirage < 500; ++tirage) {
        SCOPED_TRACE(tirage);
        std::vector<PlannerHeaderForms> entetes;
        for (int i = 0; i < 7; ++i)
            entetes.push_back({jour(aleatoire) == 0 ? LUNDI : MERCREDI, ensemble(aleatoire),
                               QSizeF(longueur(aleatoire), epaisseur(aleatoire))});
        const std::vector<int> rangs = chosenFormRanks(MESURE, entetes);
        ASSERT_EQ(rangs.size(), entetes.size());
        for (int s = 1; s <= 2; ++s) {
            int premierPourTous = -1;
            for (int r = 0; r < 5 && premierPourTous < 0; ++r)
                if (std::all_of(entetes.cbegin(), entetes.cend(), [&](const PlannerHeaderForms &e) {
                        return e.set != s || formFits(MESURE, e.forms[r], e.room);
                    }))
                    premierPourTous = r;
            for (std::size_t i = 0; i < entetes.size(); ++i)
                if (entetes[i].set == s && premierPourTous >= 0)
                    EXPECT_EQ(rangs[i], premierPourTous) << "entête " << i;
        }
        for (std::size_t i = 0; i < entetes.size(); ++i) {
            const PlannerHeaderForms &e = entetes[i];
            const bool uneTient = std::any_of(e.forms.cbegin() + rangs[i], e.forms.cend(),
                                              [&](const QString &f) { return formFits(MESURE, f, e.room); });
            if (uneTient)
                EXPECT_TRUE(formFits(MESURE, e.forms[rangs[i]], e.room)) << "entête " << i;
        }
    }
}
