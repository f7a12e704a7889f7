// The rules of the working-week board view, in tables: the week's dates for the shown
// days, the status-bar text, adding a shown day, the values read back from the data file
// made safe, and the panel's button states.
#include "src/planner/semainier/ReglesSemainier.h"

#include "zk/src/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace thrx;
using zk::TJours;

namespace {

// Short names that keep the tables below readable; Thursday has none because no case uses it.
constexpr TJours L = TJours::tjourLundi, Ma = TJours::tjourMardi, Me = TJours::tjourMercredi, V = TJours::tjourVendredi,
                 S = TJours::tjourSamedi, D = TJours::tjourDimanche;

// Three lists come from one Monday: reellesSemaine holds all seven dates whatever is shown,
// reelles the true date of each shown day, and utilisees consecutive dates from Monday, one per
// shown day. With Monday and Wednesday shown from 8 September, reelles gives the 8th and 10th, but
// utilisees the 8th and 9th.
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

// The flag adds or drops the week number; the end date is the Monday plus six days. An ISO week
// belongs to the year of its Thursday: the one starting on 29 December 2025 has its Thursday on 1
// January 2026, hence week 1.
TEST(ReglesSemainier, TexteDeLaBarreDEtat)
{
    EXPECT_EQ(descriptionSemaine(QDate(2025, 9, 8), true), QStringLiteral("Semaine 37 du 08/09/25 au 14/09/25"));
    EXPECT_EQ(descriptionSemaine(QDate(2025, 9, 8), false), QStringLiteral("Semaine du 08/09/25 au 14/09/25"));
    // ISO week numbers across the new year.
    EXPECT_EQ(descriptionSemaine(QDate(2025, 12, 29), true), QStringLiteral("Semaine 1 du 29/12/25 au 04/01/26"));
}

// The list is not sorted again: a day already present changes nothing, and a day with no greater
// one after it, such as Sunday, goes to the end.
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

// Repeated days keep their first place and values outside the enumeration are dropped. When
// nothing usable remains, as with an empty list or the lone value 7, all the days are shown, so
// the board is never left without a column.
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

// Any date is brought back to its Monday, then held between the two bounds: Wednesday 19 November
// 2025 gives the 17th. An invalid date gives the first Monday.
TEST(ReglesSemainier, LundiAffichableOuErreurClaire)
{
    const QDate premier(2025, 9, 1), dernier(2026, 6, 29);
    EXPECT_EQ(lundiAffichable(QDate(2025, 11, 19), premier, dernier), QDate(2025, 11, 17));
    EXPECT_EQ(lundiAffichable(QDate(2024, 1, 1), premier, dernier), premier);
    EXPECT_EQ(lundiAffichable(QDate(2027, 1, 1), premier, dernier), dernier);
    EXPECT_EQ(lundiAffichable(QDate(), premier, dernier), premier);
    // A missing bound or a first Monday later than the last leaves no week to return, so an
    // exception with a readable message is expected instead of a date.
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
    using B = TBoutonPanneau;
    // A command for which etatBoutonSemainier returns no state counts here as disabled and hidden,
    // so a false result does not tell the two apart.
    const auto actif = [](const TSituationBoutonsSemainier &aS, B aBouton) {
        return etatBoutonSemainier(aBouton, aS).value_or(TEtatBouton{false, false}).enabled;
    };
    const auto visible = [](const TSituationBoutonsSemainier &aS, B aBouton) {
        return etatBoutonSemainier(aBouton, aS).value_or(TEtatBouton{false, false}).visible;
    };
    const auto tous = [&actif](const TSituationBoutonsSemainier &aS, std::initializer_list<B> aBoutons) {
        return std::all_of(aBoutons.begin(), aBoutons.end(), [&](B b) { return actif(aS, b); });
    };
    const std::initializer_list<B> semaines = {B::PremiereSemaine, B::SemainePrecedente, B::SemaineCourante,
                                               B::SemaineSuivante, B::DerniereSemaine};
    TSituationBoutonsSemainier base;
    base.premierLundi = QDate(2025, 9, 1);
    base.dernierLundi = QDate(2026, 6, 29);
    // A week strictly between the two bounds, so that all five navigation buttons are active; each
    // case below starts from a copy of this state.
    base.lundiCourant = QDate(2025, 11, 17);
    base.semaineAujourdhuiAffichable = true;
    base.nombrePostes = 5;
    EXPECT_TRUE(tous(base, semaines));
    EXPECT_TRUE(tous(base, {B::ImporterBarrettes, B::SupprimerSemainier, B::ChoisirSemaine, B::QuelsAEDAfficher}));
    EXPECT_TRUE(visible(base, B::QuelsAEDAfficher));
    EXPECT_FALSE(visible(base, B::QuelsPostesAfficher));

    TSituationBoutonsSemainier s = base;
    // On the first week only the two backward buttons go off; the current-week button depends on
    // semaineAujourdhuiAffichable, not on the position.
    s.lundiCourant = s.premierLundi;
    EXPECT_FALSE(actif(s, B::PremiereSemaine));
    EXPECT_FALSE(actif(s, B::SemainePrecedente));
    EXPECT_TRUE(tous(s, {B::SemaineSuivante, B::DerniereSemaine, B::SemaineCourante}));

    s = base;
    s.lundiCourant = s.dernierLundi;
    EXPECT_FALSE(actif(s, B::SemaineSuivante));
    EXPECT_FALSE(actif(s, B::DerniereSemaine));
    EXPECT_TRUE(tous(s, {B::PremiereSemaine, B::SemainePrecedente}));

    s = base;
    s.semaineAujourdhuiAffichable = false;
    EXPECT_FALSE(actif(s, B::SemaineCourante));

    // A tool on: every button of the board off, the choosers shown by the view as before.
    s = base;
    s.outilActif = true;
    // Goes through the whole command table, so a command added later is checked too.
    for (int i = 0; i < NOMBRE_COMMANDES; ++i)
        EXPECT_FALSE(actif(s, static_cast<B>(i))) << i;
    EXPECT_TRUE(visible(s, B::QuelsAEDAfficher));
    EXPECT_FALSE(visible(s, B::QuelsPostesAfficher));
    EXPECT_TRUE(separationSupprimerSemainierVisible(s));

    s = base;
    // The viewer loses the commands that change the board but can still move between weeks.
    s.visionneuse = true;
    EXPECT_FALSE(actif(s, B::ImporterBarrettes));
    EXPECT_FALSE(actif(s, B::SupprimerSemainier));
    EXPECT_TRUE(tous(s, semaines) && actif(s, B::ChoisirSemaine));

    s = base;
    // Leaving the AED mode brings up the post chooser; with a single post it is shown but greyed,
    // so visible and enabled must be checked separately.
    s.modeAED = false;
    s.nombrePostes = 1;
    EXPECT_TRUE(visible(s, B::QuelsPostesAfficher));
    EXPECT_FALSE(actif(s, B::QuelsPostesAfficher));
    s.masquerRaccourcis = true;
    EXPECT_FALSE(separationSupprimerSemainierVisible(s));
}

} // namespace
