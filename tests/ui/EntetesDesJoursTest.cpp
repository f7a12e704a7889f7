// The day headers of both planner views, read from what they paint: in the weekly planning
// and on the board, in both layouts and both views, for a team of one AED (one row a day)
// and of six, every day's label shows whole on each side that shows the days.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"
#include "src/classes/parametres/ParametresApplicationSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/ui/PeintreEnregistreur.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace thrx;
using widgets::PlannerGeometry;
using widgets::PlannerSide;

namespace {

struct TCas
{
    bool semainier;
    bool horizontal;
    TModeAffichage mode;
    int nombreAED;
};

std::string nom(const TCas &c)
{
    return std::string(c.semainier ? "semainier" : "planning") + (c.horizontal ? " horizontal" : " vertical") +
           (c.mode == TModeAffichage::tmaAED ? " AED " : " postes ") + std::to_string(c.nombreAED);
}

// One small year per team size, with its board: built once for the suite.
testsupport::TEnvironnementPlanner &environnement(int aNombreAED)
{
    static std::map<int, std::unique_ptr<testsupport::TEnvironnementPlanner>> envs;
    auto &env = envs[aNombreAED];
    if (!env)
        env = std::make_unique<testsupport::TEnvironnementPlanner>(
            testsupport::TOptionsAnneeScolaireFactice{.nombreAED = aNombreAED,
                                                      .nombrePostes = aNombreAED,
                                                      .nombrePlannings = 1,
                                                      .avecSemainier = true,
                                                      .avecEvenements = false});
    return *env;
}

// The lines each day header paints, by group and side, top to bottom: the grid painted
// whole at the screen's dpi, so that texts are measured and drawn as on the screen.
std::map<std::pair<int, PlannerSide>, QStringList> lignesDesEntetes(const TPlannerRacine &aVue)
{
    const QSizeF taille = aVue.wholeGridSize();
    testsupport::TPeintreEnregistreur device(taille.toSize() + QSize(1, 1),
                                             qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    QPainter painter(&device);
    aVue.renderGrid(painter, QRectF(QPointF(0, 0), taille));
    painter.end();
    // The geometry renderGrid paints with: the sizes shown, frozen, everything laid out, the
    // posts whose bars share them as broad as on screen.
    const PlannerGeometry &montree = aVue.plannerGeometry();
    widgets::PlannerLayoutOptions options = aVue.layoutOptions();
    options.positionSize = montree.positionSize();
    options.unitSize = montree.unitSize();
    options.stretchPositions = options.stretchTime = false;
    std::vector<widgets::PlannerSpan> spans;
    for (int g = 0; g < aVue.groupCount(); ++g)
        spans.push_back({aVue.group(g).first, aVue.group(g).last});
    std::vector<int> largeurs;
    for (int p = 0; p < aVue.positionCount(); ++p)
        largeurs.push_back(montree.rowBreadth(p));
    const PlannerGeometry geometrie(options, spans, taille, largeurs);
    std::map<std::pair<int, PlannerSide>, QStringList> lignes;
    for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte))
        for (int g = 0; g < aVue.groupCount(); ++g)
            for (PlannerSide cote : {PlannerSide::Near, PlannerSide::Far})
                if (geometrie.hasGroupHeader(cote) && geometrie.groupHeaderRect(spans[std::size_t(g)], cote).contains(t.point))
                    lignes[{g, cote}] << t.chaine;
    return lignes;
}

class EntetesDesJours : public testing::TestWithParam<TCas>
{
protected:
    // The view of the case, sized as on a 1366 x 768 screen, with the sizes asked.
    std::unique_ptr<TPlannerRacine> vue(TContrainteAffichage aContrainte)
    {
        const TCas &c = GetParam();
        testsupport::TEnvironnementPlanner &env = environnement(c.nombreAED);
        TConfigurationCommunePlanningHebdomadaireSemainier &conf = env.configuration(c.semainier);
        conf.setAffichageHorizontal(c.horizontal);
        conf.setModeAffichage(c.mode);
        conf.setAfficherLigneEffectifs(false);
        conf.setContrainteAffichage(aContrainte);
        // A fill reads its sizes back: the free sizes start from the defaults again.
        conf.fixeTailleCellules(c.horizontal ? 30 : 35);
        conf.fixeTailleGraduation(30);
        std::unique_ptr<TPlannerRacine> v;
        if (c.semainier) {
            TSemainier &s = *env.annee->semainier();
            s.configuration().fixeListeJoursAffiches({});
            s.setLundiCourant(QDate(2025, 11, 17));
            v = std::make_unique<TPlannerSemainier>(nullptr, env.contexte(), s);
        } else {
            v = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), env.planning().id(), false);
        }
        // The team's first AED and posts: one row a day for a team of one.
        for (zk::TListeIdentifiantsAssistant *liste :
             {&v->aedPostesAffiches().listeAED(), &v->aedPostesAffiches().listePostes()})
            liste->videEtAjoute(liste->listeIdentifiants().mid(0, c.nombreAED));
        v->resize(1300, 560);
        v->show();
        v->miseAJourAffichage();
        QApplication::processEvents();
        return v;
    }
};

// Wide enough, every header shows its whole label on one line, on both sides: in the
// horizontal layout the band is as wide as the widest label and 20 pixels.
TEST_P(EntetesDesJours, ChaqueJourPorteSonLibelleEntier)
{
    const TCas &c = GetParam();
    for (TContrainteAffichage contrainte :
         {TContrainteAffichage::tcaTaillesAutomatiques, TContrainteAffichage::tcaTaillesLibres}) {
        const std::unique_ptr<TPlannerRacine> v = vue(contrainte);
        const bool libres = contrainte == TContrainteAffichage::tcaTaillesLibres;
        ASSERT_GT(v->groupCount(), 4) << nom(c);
        EXPECT_EQ(v->groupTextAngle(), 0);
        ASSERT_EQ(v->layoutOptions().groupHeaderSides, widgets::PlannerSides::NearAndFar);
        const QFontMetricsF metriques(v->groupFont());
        if (c.horizontal)
            EXPECT_GE(v->layoutOptions().groupHeaderSize, metriques.horizontalAdvance(v->group(0).text) + 20);
        else
            EXPECT_EQ(v->layoutOptions().groupHeaderSize, 35);
        const auto lignes = lignesDesEntetes(*v);
        int entiers = 0;
        for (int g = 0; g < v->groupCount(); ++g) {
            const widgets::PlannerGroup &groupe = v->group(g);
            for (PlannerSide cote : {PlannerSide::Near, PlannerSide::Far}) {
                const auto it = lignes.find({g, cote});
                ASSERT_NE(it, lignes.end()) << nom(c) << " libres " << libres << ": " << groupe.text.toStdString();
                const QString montre = it->second.join(QLatin1Char('\n'));
                // Across the horizontal layout's band the label always has room. Along the
                // vertical layout's, a day narrower than its label (a one-row day at the
                // narrow free sizes, a weekend without anyone) shows a shorter form whole.
                const PlannerGeometry &geo = v->plannerGeometry();
                const double longueur = geo.positionToP(groupe.last + 1) - geo.positionToP(groupe.first) - 4;
                if (!c.horizontal && longueur < metriques.horizontalAdvance(groupe.text))
                    EXPECT_TRUE(groupe.shorterTexts.contains(montre)) << nom(c) << ": " << montre.toStdString();
                else
                    EXPECT_EQ(montre, groupe.text) << nom(c) << " libres " << libres;
                entiers += montre == groupe.text;
            }
        }
        // Stretched into the window, at least every weekday shows its label on both sides.
        if (!libres)
            EXPECT_GE(entiers, 10) << nom(c);
    }
}

std::vector<TCas> tousLesCas()
{
    std::vector<TCas> cas;
    for (bool semainier : {false, true})
        for (bool horizontal : {true, false})
            for (TModeAffichage mode : {TModeAffichage::tmaAED, TModeAffichage::tmaPostes})
                for (int n : {1, 6})
                    cas.push_back({semainier, horizontal, mode, n});
    return cas;
}

INSTANTIATE_TEST_SUITE_P(VuesSensModesEquipes, EntetesDesJours, testing::ValuesIn(tousLesCas()),
                         [](const testing::TestParamInfo<TCas> &info) {
                             QString n = QString::fromStdString(nom(info.param));
                             n.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return n.toStdString();
                         });

} // namespace
