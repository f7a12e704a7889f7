/*
 * Checks how a bar's label and colour are chosen from a colouring mode and a view, the AEDs' or
 * the posts'. The label test needs only an index and a view. The colour test builds a small school
 * year, makes bars by hand from its ids, then compares the chosen colour with the one the AED, the
 * post or the theme itself gives. The expected values are therefore read from live objects, and a
 * change of palette breaks nothing here.
 */
#include "src/classes/TModeColorationBarrettesAssistant.h"

#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/Barrette.h"
#include "tests/support/AnneeScolaireFactice.h"

#include <gtest/gtest.h>

using namespace thrx;
using M = TModeColorationBarrettes;
using V = TVueBarrettes;

TEST(ModeColorationBarrettes, Libelles)
{
    using A = TModeColorationBarrettesAssistant;
    // Valid indexes run from 0 to 3; the out-of-range checks on 4 and -1 below depend on this
    // count.
    EXPECT_EQ(A::nombreLibelles(), 4);
    EXPECT_EQ(A::renvoieLibelle(M::tmcNormal, V::aed),
              QStringLiteral("La couleur de la barrette est celle de l'AED correspondant"));
    EXPECT_EQ(A::renvoieLibelle(M::tmcNormal, V::postes),
              QStringLiteral("La couleur de la barrette est celle du poste \"Vie Scolaire\" correspondant"));
    EXPECT_EQ(A::renvoieLibelle(1, V::aed),
              QStringLiteral("La couleur de la barrette est celle de l'éventuel poste \"Vie Scolaire\""));
    // The first two modes swap their meaning with the view: index 1 among the posts reads as index
    // 0 among the AEDs.
    EXPECT_EQ(A::renvoieLibelle(1, V::postes), A::renvoieLibelle(0, V::aed));
    EXPECT_EQ(A::renvoieLibelle(2, V::postes), QStringLiteral("Mode \"vert et rouge\""));
    EXPECT_EQ(A::renvoieLibelle(3, V::aed), QStringLiteral("<Aucune couleur>"));
    // One past the last index, then a negative one, give an empty label. QString's comparison
    // doesn't tell null from empty, so either would pass.
    EXPECT_EQ(A::renvoieLibelle(4, V::aed), QString());
    EXPECT_EQ(A::renvoieLibelle(-1, V::aed), QString());
}

TEST(ModeColorationBarrettes, CouleurSelonModeEtVue)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    TCouleursApplication table;
    const TTheme theme(table);
    const TSurveillant &aed = *annee->equipe().renvoieObjet(0);
    const TPosteVieScolaire *poste = nullptr;
    // The list also holds the "no post" entry, which is skipped. There is no break, so the last
    // real post is kept.
    for (const TPosteVieScolaire *p : annee->listeDesPostes().elements())
        if (!annee->listeDesPostes().aucunPoste(p->id()))
            poste = p;
    // Fatal on purpose: poste is dereferenced from here on.
    ASSERT_NE(poste, nullptr);
    // "No post" is an object with an id and a colour of its own, so a bar on it can still take a
    // colour in the post-based mode, unlike an absence.
    const qint64 aucun = annee->listeDesPostes().renvoieIDAucunPoste();
    const zk::TColor couleurAucun = annee->listeDesPostes().objetParId(aucun)->couleur();

    const TBarrette surPoste(TBarretteJourPlanning{.aedId = aed.id(), .posteId = poste->id(), .heureFinEnMinutes = 60});
    const TBarrette sansPoste(TBarretteJourPlanning{.aedId = aed.id(), .posteId = aucun, .heureFinEnMinutes = 60});
    const TBarrette absence(TBarretteAbsence{.date = QDate(2025, 9, 1), .aedId = aed.id(), .heureFinEnMinutes = 60});
    // This id must match no AED of the year above, or the last loop would no longer test a deleted
    // one.
    const TBarrette aedSupprime(
        TBarretteJourPlanning{.aedId = 987654, .posteId = poste->id(), .heureFinEnMinutes = 60});

    const zk::TColor nb = theme.couleurBarretteModeNoirEtBlanc();
    const zk::TColor complet = theme.couleurBarretteCompleteIncomplete(true);
    const zk::TColor incomplet = theme.couleurBarretteCompleteIncomplete(false);
    const zk::TColor abs = theme.couleurBarretteAbsence();
    // Each row is one call and its expected colour. With surPoste, tmcAEDouPostes expects the
    // post's colour in the AED view and the AED's in the posts view. The last row casts 7, beyond
    // the four modes, and expects the black and white fallback.
    struct Cas
    {
        const TBarrette *barrette;
        V vue;
        M mode;
        zk::TColor attendue;
    } cas[] = {
        {&surPoste, V::aed, M::tmcNormal, aed.couleur()},
        {&surPoste, V::aed, M::tmcAEDouPostes, poste->couleur()},
        {&surPoste, V::aed, M::tmcMontrerIncomplet, complet},
        {&surPoste, V::aed, M::tmcNoirEtBlanc, nb},
        {&sansPoste, V::aed, M::tmcMontrerIncomplet, incomplet},
        {&sansPoste, V::aed, M::tmcAEDouPostes, couleurAucun},
        // An absence keeps the AED's colour in the normal mode only.
        {&absence, V::aed, M::tmcNormal, aed.couleur()},
        {&absence, V::aed, M::tmcAEDouPostes, abs},
        {&absence, V::aed, M::tmcMontrerIncomplet, abs},
        {&surPoste, V::postes, M::tmcNormal, poste->couleur()},
        {&surPoste, V::postes, M::tmcAEDouPostes, aed.couleur()},
        {&surPoste, V::postes, M::tmcMontrerIncomplet, complet},
        {&sansPoste, V::postes, M::tmcMontrerIncomplet, incomplet},
        {&surPoste, V::postes, M::tmcNoirEtBlanc, nb},
        // No post: black and white in the posts view, whatever the mode.
        {&absence, V::postes, M::tmcNormal, nb},
        {&surPoste, V::aed, static_cast<M>(7), nb},
    };
    for (const Cas &c : cas) {
        // Names the mode in a failure message, since the rows share one assertion.
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieCouleurBarrette(c.mode, *c.barrette, *annee, theme, c.vue),
                  c.attendue);
    }
    // A deleted AED: black and white in both views and every mode.
    for (const V vue : {V::aed, V::postes})
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieCouleurBarrette(static_cast<M>(m), aedSupprime, *annee,
                                                                                theme, vue),
                      nb);
}
