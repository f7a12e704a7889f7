// Deleting an AED from the school year: its bars leave every weekly planning and every
// board week, and no undo or redo step can bring them back.
#include "tests/support/AnneeScolaireFactice.h"

#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "zk/src/classes/TJoursAssistant.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Bars and night places of the AED in a planning's list as it stands.
int placesDansPlanning(const TPlanningHebdomadaire &aPlanning, qint64 aAEDId)
{
    int n = 0;
    for (const TBarrette *b : aPlanning.listeDesBarrettes().elements())
        if (b->barretteJour() && b->AEDid() == aAEDId)
            ++n;
    // The loop above takes day bars only, so nights are asked for separately over the seven
    // weekday values. An AED with four day bars and two nights gives 6.
    for (int j = 0; j < 7; ++j)
        if (aPlanning.estPositionneSurNuit(static_cast<zk::TJours>(j), aAEDId))
            ++n;
    return n;
}

int placesDansSemainier(const TSemainier &aSemainier, qint64 aAEDId)
{
    int n = 0;
    // Two exclusive cases: a day or absence bar counts when it is attributed and carries this id,
    // while any other bar is asked whether the AED is positioned on it. A bar therefore adds at
    // most 1.
    for (const auto &[lundi, liste] : aSemainier.listeBarrettes().semaines())
        for (const TBarrette *b : liste->elements())
            if (((b->barretteJour() || b->barretteAbsence()) && b->attribuee() && b->AEDid() == aAEDId) ||
                (!b->barretteJour() && !b->barretteAbsence() && b->estPositionneAED(aAEDId)))
                ++n;
    return n;
}

// The AED of the team with the most day bars in the planning.
qint64 aedLePlusPresent(const TAnneeScolaire &aAnnee, const TPlanningHebdomadaire &aPlanning)
{
    qint64 meilleur = -1;
    // Starting at -1 lets the first AED win even with 0 places, and the strict comparison keeps
    // the earlier one on a tie: counts of 3, 5 and 5 pick the second AED. An empty team returns
    // -1. Nights weigh as much as day bars here.
    int maximum = -1;
    for (const TSurveillant *s : aAnnee.equipe().elements()) {
        const int n = placesDansPlanning(aPlanning, s->id());
        if (n > maximum) {
            maximum = n;
            meilleur = s->id();
        }
    }
    return meilleur;
}

} // namespace

TEST(SuppressionAED, aucuneAnnulationNeRameneSesBarrettes)
{
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 8, .nombrePlannings = 3, .avecEvenements = false});
    TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaire(0);
    const qint64 id = aedLePlusPresent(*annee, planning);
    // Without places in the planning and on the board, the zero counts expected after the deletion
    // would prove nothing.
    ASSERT_GT(placesDansPlanning(planning, id), 1);
    TSemainier &semainier = *annee->semainier();
    ASSERT_GT(placesDansSemainier(semainier, id), 0);
    // The group holds one more reference to the id. This AED is its sole member, so the list must
    // be empty once the AED is deleted.
    annee->equipe().listeGroupesAED().ajouteGroupeStatique(QStringLiteral("Externat"))->ajouteAED(id);

    // Snapshots that hold the AED's bars: in the planning one undo and one redo step, on
    // the board an undo step of the active week.
    TListeBarrettesPlanningHebdomadaire &barrettes = planning.listeDesBarrettes();
    // Removing the bars, recording that state and then stepping back is what fills the redo side;
    // redoDisponible confirms it before the deletion is tried.
    barrettes.supprimeBarrettes(TFiltreBarrette::aedOuPoste(id, TCibleCritere::aed, TSensCritere::egal), true);
    barrettes.forceMiseAJourListeUNDO();
    ASSERT_TRUE(barrettes.undo());
    ASSERT_TRUE(barrettes.redoDisponible());
    TListeBarrettesSemainier &semaines = semainier.listeBarrettes();
    // The snapshot is taken of the active week, so the week is chosen first.
    semaines.setLundiActif(testsupport::annee_factice::date(8, 9, testsupport::annee_factice::ANNEE));
    semaines.miseAjourListeUndo();
    ASSERT_TRUE(semaines.undoDisponible());
    const int autres = annee->equipe().effectif() - 1;

    ASSERT_TRUE(annee->supprimeAED(id));

    EXPECT_EQ(annee->equipe().objetParId(id), nullptr);
    EXPECT_EQ(annee->equipe().effectif(), autres);
    EXPECT_TRUE(
        annee->equipe().listeGroupesAED().renvoieGroupe(QStringLiteral("Externat"))->listeIdentifiants().isEmpty());
    for (int i = 0; i < annee->renvoieNombrePlanningsHebdomadaires(); ++i) {
        TPlanningHebdomadaire &p = *annee->renvoiePlanningHebdomadaire(i);
        EXPECT_EQ(placesDansPlanning(p, id), 0) << i;
        // Whatever the histories held, walking them finds none of its bars.
        while (p.listeDesBarrettes().undo())
            EXPECT_EQ(placesDansPlanning(p, id), 0) << i;
        // The undo loop has run until undo() refused, so redo now walks the history forward again,
        // with the places counted after each step.
        while (p.listeDesBarrettes().redo())
            EXPECT_EQ(placesDansPlanning(p, id), 0) << i;
    }
    EXPECT_EQ(placesDansSemainier(semainier, id), 0);
    // The board is held to more than the plannings: its weeks must have no undo or redo step left
    // at all.
    for (const auto &[lundi, liste] : semaines.semaines()) {
        EXPECT_FALSE(liste->undoDisponible()) << lundi.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(liste->redoDisponible()) << lundi.toString(Qt::ISODate).toStdString();
    }
    // The count is taken again after the refused undo, to show that the call changed nothing.
    EXPECT_FALSE(semaines.undo());
    EXPECT_EQ(placesDansSemainier(semainier, id), 0);
}

TEST(SuppressionAED, unAEDInconnuNeChangeRien)
{
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TListeBarrettesPlanningHebdomadaire &barrettes = annee->renvoiePlanningHebdomadaire(0)->listeDesBarrettes();
    barrettes.forceMiseAJourListeUNDO();
    const int effectif = annee->equipe().effectif();
    const int nombreBarrettes = barrettes.effectif();

    EXPECT_FALSE(annee->supprimeAED(987654));

    EXPECT_EQ(annee->equipe().effectif(), effectif);
    EXPECT_EQ(barrettes.effectif(), nombreBarrettes);
    // A refused deletion must leave the history alone, unlike a successful one, which empties it
    // on the board.
    EXPECT_TRUE(barrettes.undoDisponible());
}

TEST(SuppressionAED, lesAutresAEDGardentLeursBarrettes)
{
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 6, .nombrePlannings = 2, .avecEvenements = false});
    const TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaire(0);
    const qint64 id = aedLePlusPresent(*annee, planning);
    // Counts are kept by id, planning first and board second, so nothing here points to an AED
    // object once the deletion has run.
    std::map<qint64, std::pair<int, int>> avant;
    for (const TSurveillant *s : annee->equipe().elements())
        if (s->id() != id)
            avant[s->id()] = {placesDansPlanning(planning, s->id()), placesDansSemainier(*annee->semainier(), s->id())};

    ASSERT_TRUE(annee->supprimeAED(id));

    for (const auto &[autre, places] : avant) {
        EXPECT_EQ(placesDansPlanning(planning, autre), places.first) << autre;
        EXPECT_EQ(placesDansSemainier(*annee->semainier(), autre), places.second) << autre;
    }
}
