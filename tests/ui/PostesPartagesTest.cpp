// Bars of several AED on one post at the same time, in the posts view of the weekly planning
// and of the board, both layouts: the post's row (column) grows so that each bar's lane is
// as broad as a lone bar's row, the names keep the lone bar's font on screen and on paper,
// the hit test finds each bar, a selected bar paints nothing outside its lane, and the rows
// without overlap keep their size.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/PeintreEnregistreur.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace thrx;
using widgets::PlannerItem;

namespace {

struct Cas
{
    const char *nom;
    std::vector<std::pair<int, int>> barres; // minutes of the day, on « Cour », one AED each
    int voies;                               // lanes of the busiest moment
};

const Cas CAS[] = {
    // Durand 8h-10h15 and Martin 9h-11h.
    {"deux", {{480, 615}, {540, 660}}, 2},
    {"trois", {{480, 600}, {510, 630}, {540, 600}}, 3},
    // A short bar inside a long one, then another after it in the same lane.
    {"imbriquees", {{480, 720}, {540, 600}, {615, 690}}, 2},
};

// A lone bar on another post, the reference of a lone row.
constexpr int SEULE_DEBUT = 480, SEULE_FIN = 600;

enum class Vue { Planning, Semainier };

qint64 posteCommencantPar(const TAnneeScolaire &aAnnee, const QString &aDebut)
{
    const TListePostes &postes = aAnnee.listeDesPostes();
    for (int i = 0; i < postes.effectif(); ++i) {
        const TPosteVieScolaire *p = postes.renvoieObjet(i);
        if (p->intitule().startsWith(aDebut))
            return p->id();
    }
    return -1;
}

double travers(const QRectF &r, bool aHorizontal)
{
    return aHorizontal ? r.height() : r.width();
}

// The view of one case, shown at 1366 x 768 from 7:00, with the ids of its bars and of the
// lone bar.
struct Montage
{
    std::unique_ptr<testsupport::TEnvironnementPlanner> env;
    std::unique_ptr<testsupport::TPlanningVide> vide;
    std::unique_ptr<TPlannerRacine> vue;
    std::vector<qint64> barres;
    qint64 seule = 0;
};

Montage monte(Vue aVue, const Cas &aCas, bool aHorizontal)
{
    Montage m;
    TAnneeScolaire *annee = nullptr;
    if (aVue == Vue::Planning) {
        m.vide = std::make_unique<testsupport::TPlanningVide>(6, 4);
        annee = m.vide->env.annee.get();
    } else {
        m.env = std::make_unique<testsupport::TEnvironnementPlanner>(testsupport::TOptionsAnneeScolaireFactice{
            .nombreAED = 6, .nombrePostes = 4, .nombrePlannings = 1, .avecEvenements = false});
        annee = m.env->annee.get();
    }
    const qint64 cour = posteCommencantPar(*annee, QStringLiteral("Cour"));
    const qint64 autre = posteCommencantPar(*annee, QStringLiteral("Accueil"));
    EXPECT_GT(cour, 0);
    EXPECT_GT(autre, 0);
    const TEquipe &equipe = annee->equipe();
    std::vector<std::pair<qint64, std::pair<int, int>>> places;
    for (const auto &b : aCas.barres)
        places.push_back({cour, b});
    places.push_back({autre, {SEULE_DEBUT, SEULE_FIN}});
    TConfigurationCommunePlanningHebdomadaireSemainier *c = nullptr;
    if (aVue == Vue::Planning) {
        testsupport::TEnvironnementPlanner &env = m.vide->env;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const TSurveillant *aed = equipe.renvoieObjet(int(i));
            m.barres.push_back(env.planning()
                                   .listeDesBarrettes()
                                   .ajouteBarrette(zk::TJours::tjourLundi, aed->id(), aed->contratActuel()->id(),
                                                   places[i].first, places[i].second.first, places[i].second.second,
                                                   1.0f, QString(), false)
                                   ->id());
        }
        c = &env.planning().configuration();
    } else {
        TSemainier &s = *annee->semainier();
        const QDate lundi = s.lundiCourant();
        // The day starts empty.
        QList<qint64> ids;
        if (TListeBarrettes *liste = s.listeBarrettes().trouveListeSemaine(lundi))
            for (const TBarrette *b : liste->elements())
                if (zk::enQDate(b->date()) == lundi)
                    ids << b->id();
        for (qint64 id : ids)
            s.listeBarrettes().supprimeBarrette(id, lundi, false);
        for (std::size_t i = 0; i < places.size(); ++i) {
            const TSurveillant *aed = equipe.renvoieObjet(int(i));
            m.barres.push_back(s.listeBarrettes()
                                   .ajouteBarretteDeJour(aed->id(), aed->contratActuel()->id(), lundi,
                                                         places[i].second.first, places[i].second.second,
                                                         places[i].first, 1.0f, TCadeau::non, THabituelle::non,
                                                         QString(), THorsContrat::non, false)
                                   ->id());
        }
        s.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
        c = &s.configuration();
    }
    m.seule = m.barres.back();
    m.barres.pop_back();
    c->setModeAffichage(TModeAffichage::tmaPostes);
    c->setAffichageNuits(TAffichageNuits::tanMasquerNuits);
    c->setAffichageHorizontal(aHorizontal);
    if (aVue == Vue::Planning)
        m.vue = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, m.vide->env.contexte(),
                                                               m.vide->env.planning().id(), false);
    else
        m.vue = std::make_unique<TPlannerSemainier>(nullptr, m.env->contexte(), *annee->semainier());
    TPlannerRacine &vue = *m.vue;
    vue.resize(1366, 768);
    vue.move(100, 100);
    vue.show();
    vue.miseAJourAffichage();
    QApplication::processEvents();
    QScrollBar *temps = aHorizontal ? vue.horizontalScrollBar() : vue.verticalScrollBar();
    const widgets::PlannerGeometry &g = vue.plannerGeometry();
    temps->setValue(int((7 * 60 - g.windowStartMinute()) / double(g.unitMinutes()) * g.unitSize()));
    QApplication::processEvents();
    return m;
}

// The texts a recorder saw drawn for an item: whole, or cut with « … ».
std::vector<testsupport::TTraceDessin> textesDe(const testsupport::TPeintreEnregistreur &aEnregistreur,
                                                const PlannerItem &aItem)
{
    std::vector<testsupport::TTraceDessin> r;
    const QString texte = aItem.text();
    for (const testsupport::TTraceDessin &t : aEnregistreur.traces(testsupport::TTraceDessin::texte)) {
        const bool coupe =
            t.chaine.endsWith(QChar(0x2026)) && t.chaine.size() > 1 && texte.startsWith(t.chaine.chopped(1));
        if (t.chaine == texte || coupe)
            r.push_back(t);
    }
    return r;
}

class PostesPartages : public testing::TestWithParam<std::tuple<Vue, bool>>
{
protected:
    const Vue FGenre = std::get<0>(GetParam());
    const bool FHorizontal = std::get<1>(GetParam());
};

TEST_P(PostesPartages, ChaqueBarreASaVoieEntiere)
{
    for (const Cas &cas : CAS)
        testsupport::essaieLigne(cas.nom, [&] {
            Montage m = monte(FGenre, cas, FHorizontal);
            TPlannerRacine &vue = *m.vue;
            const widgets::PlannerGeometry &g = vue.plannerGeometry();
            const PlannerItem *seule = vue.itemByTag(m.seule);
            ASSERT_NE(seule, nullptr);
            std::vector<const PlannerItem *> barres;
            for (qint64 id : m.barres) {
                barres.push_back(vue.itemByTag(id));
                ASSERT_NE(barres.back(), nullptr);
            }
            const int poste = barres.front()->position();
            const double lone = g.positionSize();
            enregistre(vue, QStringLiteral("postes_partages_%1_%2_%3.png")
                                .arg(FGenre == Vue::Planning ? QStringLiteral("planning") : QStringLiteral("semainier"),
                                     FHorizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"),
                                     QString::fromLatin1(cas.nom)));
            // The post's row grows a lone row per lane; the lone bar's row and the others keep theirs.
            EXPECT_EQ(g.rowBreadth(poste), cas.voies);
            EXPECT_DOUBLE_EQ(g.positionToP(poste + 1) - g.positionToP(poste), lone * cas.voies);
            EXPECT_EQ(g.rowBreadth(seule->position()), 1);
            // Elsewhere (the board's other days have bars of their own), each row has as many lone
            // rows as its own lanes need, one where nothing overlaps.
            std::vector<int> voies(std::size_t(vue.positionCount()), 1);
            for (int i = 0; i < vue.itemCount(); ++i) {
                const PlannerItem *item = vue.item(i);
                if (item->position() >= 0 && item->position() < vue.positionCount())
                    voies[std::size_t(item->position())] =
                        std::max(voies[std::size_t(item->position())], item->lane().count);
            }
            for (int p = 0; p < vue.positionCount(); ++p)
                EXPECT_EQ(g.rowBreadth(p), voies[std::size_t(p)]) << p;
            // Its header spans it.
            const QRectF entete = g.positionHeaderRect(poste, widgets::PlannerSide::Near);
            EXPECT_DOUBLE_EQ(travers(entete, FHorizontal), lone * cas.voies);
            const QRectF rectSeule = vue.itemDrawnRect(*seule);
            for (const PlannerItem *b : barres) {
                const QRectF r = vue.itemDrawnRect(*b);
                EXPECT_EQ(b->position(), poste);
                EXPECT_GE(travers(r, FHorizontal), travers(rectSeule, FHorizontal) - 1) << b->text().toStdString();
                EXPECT_EQ(vue.hitTest(r.intersected(g.cellsArea()).center()).item, b) << b->text().toStdString();
            }

            // On paper (the whole grid, as previews and prints paint it): each name in the lone
            // bar's font, inside its lane.
            const QSizeF tout = vue.wholeGridSize();
            testsupport::TPeintreEnregistreur papier(tout.toSize() + QSize(1, 1), 96);
            {
                QPainter peintre(&papier);
                vue.renderGrid(peintre, QRectF(QPointF(0, 0), tout));
            }
            const auto textesSeule = textesDe(papier, *seule);
            ASSERT_EQ(textesSeule.size(), 1u) << seule->text().toStdString();
            const QPointF defilement =
                FHorizontal ? QPointF(g.scrollT(), g.scrollP()) : QPointF(g.scrollP(), g.scrollT());
            for (const PlannerItem *b : barres) {
                const auto textes = textesDe(papier, *b);
                ASSERT_EQ(textes.size(), 1u) << b->text().toStdString();
                EXPECT_EQ(textes[0].pointsPolice, textesSeule[0].pointsPolice) << b->text().toStdString();
                const QRectF voie = vue.itemDrawnRect(*b).translated(defilement);
                EXPECT_TRUE(voie.contains(textes[0].point))
                    << b->text().toStdString() << " at " << textes[0].point.x() << "," << textes[0].point.y();
            }
        });
}

// A click selects a bar: what changes on screen lies inside its lane, whichever lane it is,
// even in a font whose line is taller than a lane.
TEST_P(PostesPartages, UneBarreSelectionneeResteDansSaVoie)
{
    for (const Cas &cas : CAS)
        testsupport::essaieLigne(cas.nom, [&] {
            Montage m = monte(FGenre, cas, FHorizontal);
            TPlannerRacine &vue = *m.vue;
            QFont grande = vue.font();
            grande.setPixelSize(int(vue.plannerGeometry().positionSize() * 1.4));
            vue.setFont(grande);
            QApplication::processEvents();
            for (qint64 id : m.barres) {
                vue.setActiveItem(nullptr);
                QApplication::processEvents();
                const QImage avant = vue.viewport()->grab().toImage();
                const PlannerItem *barre = vue.itemByTag(id);
                ASSERT_NE(barre, nullptr);
                const QRectF vu = vue.itemDrawnRect(*barre).intersected(vue.plannerGeometry().cellsArea());
                QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vu.center().toPoint());
                QApplication::processEvents();
                barre = vue.itemByTag(id);
                ASSERT_NE(barre, nullptr);
                ASSERT_EQ(vue.activeItem(), barre) << barre->text().toStdString();
                const QImage apres = vue.viewport()->grab().toImage();
                ASSERT_EQ(avant.size(), apres.size());
                const QRect voie = vue.itemDrawnRect(*barre).toAlignedRect();
                int changes = 0, dehors = 0;
                for (int y = 0; y < apres.height(); ++y)
                    for (int x = 0; x < apres.width(); ++x)
                        if (avant.pixel(x, y) != apres.pixel(x, y)) {
                            ++changes;
                            dehors += !voie.contains(x, y);
                        }
                EXPECT_GT(changes, 0) << barre->text().toStdString();
                EXPECT_EQ(dehors, 0) << barre->text().toStdString();
            }
        });
}

INSTANTIATE_TEST_SUITE_P(VuesEtSens, PostesPartages,
                         testing::Combine(testing::Values(Vue::Planning, Vue::Semainier), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Vue, bool>> &info) {
                             return std::string(std::get<0>(info.param) == Vue::Planning ? "Planning" : "Semainier") +
                                    (std::get<1>(info.param) ? "Horizontal" : "Vertical");
                         });

} // namespace
