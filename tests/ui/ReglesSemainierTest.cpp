// The rules of the working-week board view, in tables: the week's dates for the shown
// days, the status-bar text, adding a shown day, the values read back from the data file
// made safe, and the panel's button states.
#include "src/planner/ReglesSemainier.h"

#include "zk/src/Exception.h"

#include <gtest/gtest.h>

using namespace thrx;
using zk::TJours;

namespace {

constexpr TJours L = TJours::tjourLundi, Ma = TJours::tjourMardi, Me = TJours::tjourMercredi, V = TJours::tjourVendredi,
                 S = TJours::tjourSamedi, D = TJours::tjourDimanche;

TEST(ReglesSemainier, DatesDesJoursAffiches)
{
    const QDate lundi(2025, 9, 8);
    const TDatesSemaine d = datesSemaine(lundi, {L, Me});
    ASSERT_EQ(d.reellesSemaine.size(), 7);
    EXPECT_EQ(d.reellesSemaine.first(), lundi);
    EXPECT_EQ(d.reellesSemaine.last(), QDate(2025, 9, 14));
    EXPECT_EQ(d.utilisees, (QList<QDate>{lundi, QDate(2025, 9, 9)}));
    EXPECT_EQ(d.reelles, (QList<QDate>{lundi, QDate(2025, 9, 10)}));
    // The shown order is kept: Sunday before Monday.
    EXPECT_EQ(datesSemaine(lundi, {D, L}).reelles, (QList<QDate>{QDate(2025, 9, 14), lundi}));
}

TEST(ReglesSemainier, TexteDeLaBarreDEtat)
{
    EXPECT_EQ(descriptionSemaine(QDate(2025, 9, 8), true), QStringLiteral("Semaine 37 du 08/09/25 au 14/09/25"));
    EXPECT_EQ(descriptionSemaine(QDate(2025, 9, 8), false), QStringLiteral("Semaine du 08/09/25 au 14/09/25"));
    // ISO week numbers across the new year.
    EXPECT_EQ(descriptionSemaine(QDate(2025, 12, 29), true), QStringLiteral("Semaine 1 du 29/12/25 au 04/01/26"));
}

TEST(ReglesSemainier, AjoutDUnJourAffiche)
{
    struct Cas
    {
        QList<TJours> avant;
        TJours jour;
        QList<TJours> apres;
    };
    const Cas cas[] = {
        {{L, V}, Me, {L, Me, V}}, {{L, V}, L, {L, V}},      {{Ma, Me}, L, {L, Ma, Me}},
        {{L, Me}, D, {L, Me, D}}, {{V, L}, Me, {Me, V, L}}, // a list out of order: before the first greater day
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ajouteJourAffiche(c.avant, c.jour), c.apres);
}

TEST(ReglesSemainier, JoursLusRendusSurs)
{
    struct Cas
    {
        QList<TJours> stockes;
        QList<TJours> attendus;
    };
    const Cas cas[] = {
        {{}, tousLesJours()},
        {{V, L, Me}, {V, L, Me}}, // stored order kept
        {{L, L, S, L}, {L, S}},
        {{static_cast<TJours>(9), Ma}, {Ma}},
        {{static_cast<TJours>(7)}, tousLesJours()},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(joursAffichesValides(c.stockes), c.attendus);
}

TEST(ReglesSemainier, LundiAffichableOuErreurClaire)
{
    const QDate premier(2025, 9, 1), dernier(2026, 6, 29);
    EXPECT_EQ(lundiAffichable(QDate(2025, 11, 19), premier, dernier), QDate(2025, 11, 17));
    EXPECT_EQ(lundiAffichable(QDate(2024, 1, 1), premier, dernier), premier);
    EXPECT_EQ(lundiAffichable(QDate(2027, 1, 1), premier, dernier), dernier);
    EXPECT_EQ(lundiAffichable(QDate(), premier, dernier), premier);
    for (const auto &[p, d] : {std::pair{QDate(), dernier}, std::pair{dernier, premier}, std::pair{premier, QDate()}}) {
        try {
            (void)lundiAffichable(premier, p, d);
            ADD_FAILURE() << "une erreur était attendue";
        } catch (const zk::Exception &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Le semainier de travail ne contient aucune semaine affichable."));
        }
    }
}

TEST(ReglesSemainier, BoutonsDuPanneau)
{
    TSituationBoutonsSemainier base;
    base.premierLundi = QDate(2025, 9, 1);
    base.dernierLundi = QDate(2026, 6, 29);
    base.lundiCourant = QDate(2025, 11, 17);
    base.semaineAujourdhuiAffichable = true;
    base.nombrePostes = 5;
    const TEtatBoutonsSemainier libre = etatBoutonsSemainier(base);
    EXPECT_TRUE(libre.premiere && libre.precedente && libre.courante && libre.suivante && libre.derniere);
    EXPECT_TRUE(libre.importer && libre.supprimer && libre.choisirSemaine && libre.quelsAEDActif);
    EXPECT_TRUE(libre.quelsAEDVisible);
    EXPECT_FALSE(libre.quelsPostesVisible);

    TSituationBoutonsSemainier s = base;
    s.lundiCourant = s.premierLundi;
    TEtatBoutonsSemainier e = etatBoutonsSemainier(s);
    EXPECT_FALSE(e.premiere);
    EXPECT_FALSE(e.precedente);
    EXPECT_TRUE(e.suivante && e.derniere && e.courante);

    s = base;
    s.lundiCourant = s.dernierLundi;
    e = etatBoutonsSemainier(s);
    EXPECT_FALSE(e.suivante);
    EXPECT_FALSE(e.derniere);
    EXPECT_TRUE(e.premiere && e.precedente);

    s = base;
    s.semaineAujourdhuiAffichable = false;
    EXPECT_FALSE(etatBoutonsSemainier(s).courante);

    s = base;
    s.outilActif = true;
    e = etatBoutonsSemainier(s);
    EXPECT_EQ(e, (TEtatBoutonsSemainier{.quelsAEDVisible = true, .separationSupprimerVisible = true}));

    s = base;
    s.visionneuse = true;
    e = etatBoutonsSemainier(s);
    EXPECT_FALSE(e.importer);
    EXPECT_FALSE(e.supprimer);
    EXPECT_TRUE(e.premiere && e.precedente && e.courante && e.suivante && e.derniere && e.choisirSemaine);

    s = base;
    s.modeAED = false;
    s.nombrePostes = 1;
    e = etatBoutonsSemainier(s);
    EXPECT_TRUE(e.quelsPostesVisible);
    EXPECT_FALSE(e.quelsPostesActif);
    s.masquerRaccourcis = true;
    EXPECT_FALSE(etatBoutonsSemainier(s).separationSupprimerVisible);
}

} // namespace
