// What the planner views show: the thick line between two days, the one after Monday included
// (a day of a single position puts Tuesday at the second position), the same in every view of
// both tabs; no tooltip left behind once H turns the layout; the board's remark box as wide as
// its title.
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "zk/src/gui/LargeurTitre.h"

#include <QHelpEvent>
#include <QImage>
#include <QInputDialog>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace thrx;
using testsupport::TEnvironnementPlanner;

namespace {

// One AED and one post: each day is one position in the AED views, once the headcount line is
// off.
std::unique_ptr<TEnvironnementPlanner> uneSeulePositionParJour()
{
    testsupport::initialiseApparenceProgramme();
    auto env = std::make_unique<TEnvironnementPlanner>(testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 1, .nombrePostes = 1, .nombrePlannings = 1, .avecEvenements = false});
    for (const bool semainier : {false, true}) {
        TConfigurationCommunePlanningHebdomadaireSemainier &c = env->configuration(semainier);
        c.setAffichageHorizontal(true);
        c.setAfficherLigneEffectifs(false);
        c.setContrainteAffichage(TContrainteAffichage::tcaTaillesLibres);
        c.fixeTailleCellules(30);
    }
    env->annee->semainier()->configuration().fixeListeJoursAffiches({});
    env->annee->semainier()->setLundiCourant(QDate(2025, 11, 17));
    return env;
}

// The colour drawn on the line between each day and the previous one (rows in the
// horizontal layout), in a cell early in the day, where no bar lies.
QList<QColor> lignesEntreJours(TPlannerRacine &aVue, const QString &aCapture)
{
    aVue.resize(1300, 560);
    aVue.show();
    QCoreApplication::processEvents();
    enregistre(aVue, aCapture);
    const QImage image = aVue.viewport()->grab().toImage();
    const widgets::PlannerGeometry &g = aVue.plannerGeometry();
    QList<QColor> couleurs;
    for (int jour = 1; jour < aVue.groupCount(); ++jour) {
        const QRectF cellule = g.cellRect({aVue.group(jour).first, 0});
        couleurs << image.pixelColor(QPointF(cellule.center().x(), cellule.top()).toPoint());
    }
    return couleurs;
}

// Runs aTest on the board, in the AED view and shown, with the item of its first day bar.
void surUneBarreDuSemainier(const std::function<void(TPlannerSemainier &, const widgets::PlannerItem &)> &aTest)
{
    const auto env = uneSeulePositionParJour();
    env->configuration(true).setModeAffichage(TModeAffichage::tmaAED);
    TPlannerSemainier vue(nullptr, env->contexte(), *env->annee->semainier());
    vue.resize(1300, 560);
    vue.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < vue.itemCount(); ++i) {
        const TBarrette *b = vue.item(i)->tag() > 0 ? vue.virtual_renvoieBarrette(vue.item(i)->tag()) : nullptr;
        if (b != nullptr && b->barretteJour() && !vue.item(i)->hint().isEmpty()) {
            aTest(vue, *vue.item(i));
            return;
        }
    }
    ADD_FAILURE() << "aucune barre de jour";
}

} // namespace

TEST(LignesEntreJours, LaLigneApresLeLundiEstEpaisseDansChaqueVue)
{
    const auto env = uneSeulePositionParJour();
    const QColor epaisse = zk::versQColor(env->theme.couleurLignesEpaissesEntreJours());
    for (const TModeAffichage mode : {TModeAffichage::tmaAED, TModeAffichage::tmaPostes})
        testsupport::essaieLigne(mode == TModeAffichage::tmaAED ? "by AED" : "by post", [&] {
            const QString nom = mode == TModeAffichage::tmaAED ? QStringLiteral("aed") : QStringLiteral("postes");
            env->configuration(true).setModeAffichage(mode);
            env->configuration(false).setModeAffichage(mode);
            TPlannerSemainier semainier(nullptr, env->contexte(), *env->annee->semainier());
            TPlannerPlanningHebdomadaire planning(nullptr, env->contexte(), env->planning().id(), false);
            for (TPlannerRacine *vue :
                 {static_cast<TPlannerRacine *>(&semainier), static_cast<TPlannerRacine *>(&planning)}) {
                const QString capture =
                    QStringLiteral("lignes_entre_jours_%1_%2.png")
                        .arg(vue == &semainier ? QStringLiteral("semainier") : QStringLiteral("planning"), nom);
                SCOPED_TRACE(capture.toStdString());
                // One post shown (the year adds « <Aucun poste> »): Tuesday at the second position.
                if (mode == TModeAffichage::tmaPostes) {
                    TListeAEDPostesAffiches &affiches = vue->aedPostesAffiches();
                    affiches.listePostes().videEtAjoute(affiches.listePostes().listeIdentifiants().mid(0, 1));
                    vue->miseAJourAffichage();
                }
                ASSERT_EQ(vue->group(1).first, 1);
                const QList<QColor> lignes = lignesEntreJours(*vue, capture);
                ASSERT_GE(lignes.size(), 4);
                for (qsizetype i = 0; i < lignes.size(); ++i)
                    EXPECT_EQ(lignes[i].name(), epaisse.name()) << "entre le jour " << i << " et le suivant";
            }
        });
}

// A tooltip shown over a bar goes when H turns the view: what it named is no longer under the
// pointer.
TEST(BullesPlanner, LaBulleDisparaitQuandHChangeLaDisposition)
{
    surUneBarreDuSemainier([](TPlannerSemainier &aVue, const widgets::PlannerItem &aBarre) {
        const QPoint sur = aVue.itemDrawnRect(aBarre).center().toPoint();
        QHelpEvent aide(QEvent::ToolTip, sur, aVue.viewport()->mapToGlobal(sur));
        QCoreApplication::sendEvent(aVue.viewport(), &aide);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), aBarre.hint());

        QTest::keyClick(&aVue, Qt::Key_H);
        EXPECT_FALSE(aVue.affichageHorizontal());
        // Qt fades a tooltip out within a third of a second; left alone, it would stay ten.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) << QToolTip::text().toStdString();
        QToolTip::hideText();
    });
}

// The board's remark box, opened by a double click on a bar, shows its title whole.
TEST(BoitesDeSaisiePlanner, LaBoiteDeRemarqueMontreTitreEntier)
{
    surUneBarreDuSemainier([](TPlannerSemainier &aVue, const widgets::PlannerItem &aBarre) {
        QString titre;
        int largeur = 0;
        testsupport::ModaleAttendue boite([](QWidget *w) { return qobject_cast<QInputDialog *>(w) != nullptr; },
                                          [&](QWidget *w) {
                                              enregistre(*w, QStringLiteral("semainier_boite_remarque.png"));
                                              titre = w->windowTitle();
                                              largeur = w->width();
                                              qobject_cast<QInputDialog *>(w)->reject();
                                          });
        QTest::mouseDClick(aVue.viewport(), Qt::LeftButton, {}, aVue.itemDrawnRect(aBarre).center().toPoint());
        ASSERT_TRUE(boite.vue());
        EXPECT_EQ(titre, QStringLiteral("Remarque associée à cette barrette"));
        EXPECT_GE(largeur, zk::largeurFenetrePourTitre(titre));
    });
}
