// The weekly-planning view on a small fixture year, offscreen: the layout by weekday with
// the headcount line, the bar, night and headcount items, and the rules behind them in
// tables (normalisation, free spans, lengths, hints).
#include "src/planner/PlannerPlanningHebdomadaire.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/planner/ReglesPlanningHebdomadaire.h"
#include "src/planner/SourisPlanner.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using widgets::PlannerItem;
using zk::TJours;

namespace {

int minute(PlannerItem &aItem, bool aFin)
{
    return static_cast<int>((aFin ? aItem.end() : aItem.start()).minutesSinceDay(0));
}

// A small year with an empty start-of-year planning: each test puts the bars it needs.
class PlanningHebdomadaire : public ::testing::Test
{
protected:
    PlanningHebdomadaire()
        : env({.nombreAED = 4,
               .nombrePostes = 3,
               .nombrePlannings = 1,
               .avecSemainier = false,
               .avecEvenements = false})
    {
        TPlanningHebdomadaire &p = env.planning();
        p.listeDesBarrettes().supprimeBarrettes(TFiltreBarrette(), false);
        p.supprimeNuits(false);
        TConfigurationCommunePlanningHebdomadaireSemainier &c = p.configuration();
        c.setModeAffichage(TModeAffichage::tmaAED);
        c.setAffichageHorizontal(true);
        c.setAfficherLigneEffectifs(true);
        c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
        for (int i = 0; i < env.annee->equipe().effectif(); ++i)
            aed.append(env.annee->equipe().renvoieObjet(i)->id());
    }

    TOrganisationSemaine &organisation() { return env.annee->organisationHebdomadaire(); }
    std::unique_ptr<TPlannerPlanningHebdomadaire> cree()
    {
        auto v = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), env.planning().id(), false);
        v->resize(1400, 800);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    TBarrette *barre(TJours aJour, int aIndiceAED, int aDebut, int aFin)
    {
        const TSurveillant *s = env.annee->equipe().objetParId(aed[aIndiceAED]);
        return env.planning().listeDesBarrettes().ajouteBarrette(
            aJour, s->id(), s->contratActuel() ? s->contratActuel()->id() : 0,
            env.annee->listeDesPostes().renvoieIDAucunPoste(), aDebut, aFin, 1.0f, QString(), false);
    }
    // The headcount cells of a day: (start, end, text).
    std::vector<std::tuple<int, int, QString>> effectifs(TPlannerPlanningHebdomadaire &aVue, TJours aJour)
    {
        std::vector<std::tuple<int, int, QString>> cellules;
        const int p = aVue.positionEffectifs(aJour);
        for (int i = 0; i < aVue.itemCount(); ++i) {
            PlannerItem &it = *aVue.item(i);
            if (it.tag() == TPlannerRacine::TAG_EFFECTIF && it.position() == p)
                cellules.emplace_back(minute(it, false), minute(it, true), it.text());
        }
        std::sort(cellules.begin(), cellules.end());
        return cellules;
    }

    TEnvironnementPlanner env;
    QList<qint64> aed;
};

TEST_F(PlanningHebdomadaire, UnGroupeParJourActifUnePositionParAEDEtLaLigneDesEffectifs)
{
    auto vue = cree();
    const int jours = organisation().renvoieNombreDeJoursActifs();
    const int lignes = aed.size() + 1;
    ASSERT_EQ(vue->groupCount(), jours);
    ASSERT_EQ(vue->positionCount(), jours * lignes);
    for (int j = 0; j < jours; ++j) {
        const TJours jour = organisation().renvoieJourActif(j);
        EXPECT_EQ(vue->group(j).first, j * lignes);
        EXPECT_EQ(vue->group(j).last, j * lignes + lignes - 1);
        for (int r = 0; r < aed.size(); ++r) {
            EXPECT_EQ(vue->renvoieIdentifiantPosition(j * lignes + r), vue->renvoieIdentifiantsAEDAffiches()[r]);
            EXPECT_EQ(vue->virtual_renvoieJourPosition(j * lignes + r), ordinal(jour));
        }
        EXPECT_EQ(vue->renvoieIdentifiantPosition(j * lignes + aed.size()),
                  TPlannerRacine::ID_POSITION_LIGNE_EFFECTIFS);
        EXPECT_EQ(vue->positionEffectifs(jour), j * lignes + aed.size());
    }
    // The posts view: one position per shown post, no headcount line.
    vue->fixeModeAffichage(TModeAffichage::tmaPostes);
    const int postes = vue->aedPostesAffiches().listePostes().effectif();
    EXPECT_EQ(vue->positionCount(), jours * postes);
    EXPECT_EQ(vue->positionEffectifs(TJours::tjourLundi), -1);
}

TEST_F(PlanningHebdomadaire, LaBarretteDuJeudiDansLeTroisiemeGroupeSansMercredi)
{
    TOrganisationSemaine &o = organisation();
    o.setTravaille(TJours::tjourMercredi, false);
    o.setNuitInternat(TJours::tjourMercredi, false);
    o.fixePlageHoraire(TJours::tjourMercredi, nullptr);
    o.calculeJoursActifs();
    const TBarrette *jeudi = barre(TJours::tjourJeudi, 1, 9 * 60, 11 * 60);
    const TBarrette *mercredi = barre(TJours::tjourMercredi, 1, 9 * 60, 11 * 60);
    auto vue = cree();
    ASSERT_EQ(vue->groupCount(), 4);
    EXPECT_EQ(vue->group(2).text, QStringLiteral("Jeudi"));
    PlannerItem *item = vue->itemByTag(jeudi->id());
    ASSERT_NE(item, nullptr);
    EXPECT_GE(item->position(), vue->group(2).first);
    EXPECT_LE(item->position(), vue->group(2).last);
    EXPECT_EQ(vue->renvoieIdentifiantPosition(item->position()), aed[1]);
    // The bar of a weekday no longer active stays in the model, undrawn (not in the first group).
    EXPECT_EQ(vue->itemByTag(mercredi->id()), nullptr);
    EXPECT_NE(env.planning().listeDesBarrettes().objetParId(mercredi->id()), nullptr);
}

TEST_F(PlanningHebdomadaire, LesEffectifsEnSegmentsDeNombresEgaux)
{
    TPlageHoraireQuotidienne *lundi = organisation().renvoiePlageHoraire(TJours::tjourLundi);
    lundi->setHeureDebutEnMinutes(7 * 60 + 30);
    lundi->setHeureFinEnMinutes(18 * 60);
    barre(TJours::tjourLundi, 0, 8 * 60, 12 * 60);
    barre(TJours::tjourLundi, 1, 8 * 60, 12 * 60);
    barre(TJours::tjourLundi, 2, 10 * 60, 14 * 60);
    // Touching bars of one AED on Tuesday: never two at 10:00.
    barre(TJours::tjourMardi, 0, 8 * 60, 10 * 60);
    barre(TJours::tjourMardi, 0, 10 * 60, 12 * 60);
    auto vue = cree();
    using C = std::tuple<int, int, QString>;
    // Monday's night evening counts its AED (none); no night ends on Monday morning.
    const std::vector<C> lundiAttendu = {{450, 480, "0"}, {480, 600, "2"},  {600, 720, "3"},
                                         {720, 840, "1"}, {840, 1080, "0"}, {1080, 1439, "0"}};
    EXPECT_EQ(effectifs(*vue, TJours::tjourLundi), lundiAttendu);
    const std::vector<C> mardi = effectifs(*vue, TJours::tjourMardi);
    const int ouverture = organisation().renvoiePlageHoraire(TJours::tjourMardi)->heureDebutEnMinutes();
    const int fermeture = organisation().renvoiePlageHoraire(TJours::tjourMardi)->heureFinEnMinutes();
    const std::vector<C> mardiAttendu = {
        {0, ouverture, "0"}, {ouverture, 480, "0"}, {480, 720, "1"}, {720, fermeture, "0"}, {fermeture, 1439, "0"}};
    EXPECT_EQ(mardi, mardiAttendu);
    // Off with the flag, and in the posts view.
    env.planning().configuration().setAfficherLigneEffectifs(false);
    vue->miseAJourAffichage();
    EXPECT_EQ(vue->positionEffectifs(TJours::tjourLundi), -1);
    for (int i = 0; i < vue->itemCount(); ++i)
        EXPECT_NE(vue->item(i)->tag(), TPlannerRacine::TAG_EFFECTIF);
}

// ---------------------------------------------------------------- rules

TEST(ReglesPlanningHebdomadaire, NormalisationDansLesHorairesDOuverture)
{
    const auto libre = [](int, int) { return true; };
    struct Cas
    {
        int debut, fin;
        std::optional<TSpan> attendu;
    };
    const Cas cas[] = {
        {7 * 60 + 30, 9 * 60, TSpan{8 * 60, 9 * 60 + 30}}, {17 * 60, 19 * 60, TSpan{16 * 60, 18 * 60}},
        {6 * 60, 20 * 60, TSpan{8 * 60, 18 * 60}},         {9 * 60, 10 * 60, TSpan{9 * 60, 10 * 60}},
        {5 * 60, 7 * 60, TSpan{8 * 60, 10 * 60}},          {10 * 60, 9 * 60, std::nullopt},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(normaliseHoraires(c.debut, c.fin, 8 * 60, 18 * 60, libre), c.attendu) << c.debut << "-" << c.fin;
    // A neighbour of the same AED on 09:00-10:00: the shift would land on it, only the
    // part inside the hours is kept; nothing when nothing is left of the bar.
    const auto voisine = [](int a, int b) { return !(a < 10 * 60 && 9 * 60 < b); };
    EXPECT_EQ(normaliseHoraires(7 * 60 + 30, 9 * 60, 8 * 60, 18 * 60, voisine), (TSpan{8 * 60, 9 * 60}));
    EXPECT_EQ(normaliseHoraires(6 * 60, 7 * 60, 8 * 60, 18 * 60, [](int a, int) { return a >= 9 * 60; }), std::nullopt);
}

TEST(ReglesPlanningHebdomadaire, BornesLibresDUneCellule)
{
    // One bar of the AED, as the model answers for it.
    auto avecBarre = [](int d, int f) { return [d, f](int a, int b) { return !(a < f && d < b); }; };
    const int dix = 600, dixMoinsLe = 630;
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(500, 550)), (TSpan{dix, dixMoinsLe}));
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(540, 610)), (TSpan{610, 630})); // first 10 minutes
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(620, 700)), (TSpan{600, 620})); // last 10 minutes
    // Bars on both ends with a gap between them.
    auto deux = [](int a, int b) { return !(a < 605 && 590 < b) && !(a < 660 && 625 < b); };
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, deux), (TSpan{605, 625}));
    // Two bars that touch inside the cell, and a bar strictly inside it: no span.
    auto touchent = [](int a, int b) { return !(a < 615 && 590 < b) && !(a < 660 && 615 < b); };
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, touchent), std::nullopt);
    EXPECT_EQ(bornesCellule(dix, dixMoinsLe, avecBarre(610, 620)), std::nullopt);
}

TEST(ReglesPlanningHebdomadaire, DureesEtTextes)
{
    const auto jusqua = [](int n) { return [n](int d) { return d <= n; }; };
    EXPECT_EQ(dureeNouvelleBarrette(30, -1, jusqua(100)), 30);
    EXPECT_EQ(dureeNouvelleBarrette(30, 20, jusqua(0)), 20);
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, jusqua(60)), 45);
    EXPECT_EQ(dureeNouvelleBarrette(30, 45, jusqua(40)), 30);
    EXPECT_EQ(dureesAutres(jusqua(17)), (std::vector<int>{5, 10, 15}));
    EXPECT_TRUE(dureesAutres(jusqua(4)).empty());
    EXPECT_EQ(suffixeCoefficient(2.0f), QStringLiteral(" (coefficient 2)"));
    EXPECT_EQ(suffixeCoefficient(1.5f), QStringLiteral(" (coefficient 1.5)"));
    EXPECT_EQ(suffixeCoefficient(1.0f), QString());
    EXPECT_EQ(hintGroupeNuit(true, 0, "lundi"), QStringLiteral("Aucun AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(true, 1, "lundi"), QStringLiteral("1 AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(true, 3, "lundi"), QStringLiteral("3 AED sur cette nuit"));
    EXPECT_EQ(hintGroupeNuit(false, 0, "vendredi"), QStringLiteral("Pas de nuit le vendredi"));
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 160), 510);
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 99), 480);
    EXPECT_EQ(minuteSouris(480, 120, 100, 240, 400), 600);
    EXPECT_TRUE(coupePossible(480, 600, 510));
    EXPECT_FALSE(coupePossible(480, 600, 480));
    EXPECT_FALSE(coupePossible(480, 600, 600));
}

} // namespace
