// Screenshots of the weekly-planning view over the large fixture year's start-of-year
// planning (60 AED, 25 posts, boarding nights from Monday to Thursday): per AED with the
// headcount line and per post, in both layouts, at the sizes a new planning opens with;
// then two AED on one post at the same time.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <utility>

TEST(CapturesPlanningHebdomadaire, ParAEDEtParPosteDansLesDeuxSens)
{
    testsupport::TEnvironnementPlanner env;
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &c = env.planning().configuration();
    c.setAfficherLigneEffectifs(true);
    c.setAffichageNuits(thrx::TAffichageNuits::tanMontrerNuits);
    for (thrx::TModeAffichage mode : {thrx::TModeAffichage::tmaAED, thrx::TModeAffichage::tmaPostes})
        for (bool horizontal : {true, false}) {
            c.setModeAffichage(mode);
            c.setAffichageHorizontal(horizontal);
            thrx::TPlannerPlanningHebdomadaire vue(nullptr, env.contexte(), env.planning().id(), false);
            vue.resize(1600, 900);
            vue.miseAJourAffichage();
            // From 7:00, the day rather than the night before it.
            QScrollBar *temps = horizontal ? vue.horizontalScrollBar() : vue.verticalScrollBar();
            const thrx::widgets::PlannerGeometry &g = vue.plannerGeometry();
            temps->setValue(int((7 * 60 - g.windowStartMinute()) / double(g.unitMinutes()) * g.unitSize()));
            const QString nom =
                QStringLiteral("planning_hebdomadaire_%1_%2")
                    .arg(mode == thrx::TModeAffichage::tmaAED ? QStringLiteral("aed") : QStringLiteral("postes"),
                         horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
            enregistre(vue, nom + QStringLiteral(".png"));
            if (mode != thrx::TModeAffichage::tmaAED)
                continue;
            // The end of Monday: its last AED, the headcount line, then Tuesday's first AED.
            QScrollBar *positions = horizontal ? vue.verticalScrollBar() : vue.horizontalScrollBar();
            const int ligne = vue.positionEffectifs(zk::TJours::tjourLundi);
            positions->setValue(int(vue.plannerGeometry().positionSize() * (ligne - 6)));
            enregistre(vue, nom + QStringLiteral("_effectifs.png"));
            // The evening: Monday's boarders, then Tuesday's morning.
            temps->setValue(temps->maximum());
            enregistre(vue, nom + QStringLiteral("_soir.png"));
        }
}

// Two AED on one post at the same time, Durand at « Cour » 8h-10h15 and Martin 9h-11h on
// Monday: in the posts view at 1366 x 768, both layouts, each bar has its share of the
// post's row (column), neither covers the other, the picture read back from its file
// shows each bar in its colour, and the hit test finds each.
TEST(CapturesPlanningHebdomadaire, DeuxAEDSurUnPosteRestentVisibles)
{
    testsupport::TPlanningVide vide(7, 4);
    testsupport::TEnvironnementPlanner &env = vide.env;
    const thrx::TListePostes &postes = env.annee->listeDesPostes();
    qint64 cour = -1;
    for (int i = 0; i < postes.effectif(); ++i)
        if (postes.renvoieObjet(i)->intitule().startsWith(QStringLiteral("Cour")))
            cour = postes.renvoieObjet(i)->id();
    ASSERT_GT(cour, 0);
    const thrx::TEquipe &equipe = env.annee->equipe();
    const thrx::TSurveillant *martin = nullptr;
    const thrx::TSurveillant *durand = nullptr;
    for (qint64 id : vide.aed) {
        const thrx::TSurveillant *s = equipe.objetParId(id);
        if (s->nom() == QStringLiteral("MARTIN"))
            martin = s;
        else if (s->nom() == QStringLiteral("DURAND"))
            durand = s;
    }
    ASSERT_NE(martin, nullptr);
    ASSERT_NE(durand, nullptr);
    thrx::TListeBarrettesPlanningHebdomadaire &barrettes = env.planning().listeDesBarrettes();
    const qint64 idDurand = barrettes
                                .ajouteBarrette(zk::TJours::tjourLundi, durand->id(), durand->contratActuel()->id(),
                                                cour, 8 * 60, 10 * 60 + 15, 1.0f, QString(), false)
                                ->id();
    const qint64 idMartin = barrettes
                                .ajouteBarrette(zk::TJours::tjourLundi, martin->id(), martin->contratActuel()->id(),
                                                cour, 9 * 60, 11 * 60, 1.0f, QString(), false)
                                ->id();
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &c = env.planning().configuration();
    c.setModeAffichage(thrx::TModeAffichage::tmaPostes);
    c.setAffichageNuits(thrx::TAffichageNuits::tanMasquerNuits);
    for (bool horizontal : {true, false})
        testsupport::essaieLigne(horizontal ? "horizontal" : "vertical", [&] {
            c.setAffichageHorizontal(horizontal);
            thrx::TPlannerPlanningHebdomadaire vue(nullptr, env.contexte(), env.planning().id(), false);
            vue.resize(1366, 768);
            vue.miseAJourAffichage();
            const QString nom = QStringLiteral("planning_hebdomadaire_postes_partages_%1.png")
                                    .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
            enregistre(vue, nom);
            const QImage image(dossierCaptures() + QLatin1Char('/') + nom);
            ASSERT_FALSE(image.isNull());
            const thrx::widgets::PlannerItem *barreDurand = vue.itemByTag(idDurand);
            const thrx::widgets::PlannerItem *barreMartin = vue.itemByTag(idMartin);
            ASSERT_NE(barreDurand, nullptr);
            ASSERT_NE(barreMartin, nullptr);
            EXPECT_EQ(barreDurand->position(), barreMartin->position());
            EXPECT_TRUE(barreDurand->text().contains(QStringLiteral("Manon")) ||
                        barreDurand->text().contains(QStringLiteral("DURAND")))
                << barreDurand->text().toStdString();
            const QRectF rectDurand = vue.itemDrawnRect(*barreDurand);
            const QRectF rectMartin = vue.itemDrawnRect(*barreMartin);
            EXPECT_FALSE(rectDurand.intersects(rectMartin));
            const QPoint origine = vue.viewport()->mapTo(&vue, QPoint(0, 0));
            for (const auto &[barre, rect] : {std::pair{barreDurand, rectDurand}, std::pair{barreMartin, rectMartin}}) {
                const QRect r = rect.toAlignedRect().translated(origine).intersected(image.rect());
                ASSERT_FALSE(r.isEmpty()) << barre->text().toStdString();
                int couleur = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        couleur += QColor(image.pixel(x, y)) == barre->color();
                // The text and the frame aside, the bar shows its colour.
                EXPECT_GT(couleur, r.width() * r.height() / 3)
                    << nom.toStdString() << " " << barre->text().toStdString();
                // The pointer over it finds it, for a click, a menu or a tooltip.
                EXPECT_EQ(vue.hitTest(rect.center()).item, barre) << nom.toStdString();
            }
        });
}
