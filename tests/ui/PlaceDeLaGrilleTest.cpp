// The room the planner grid keeps in the main window, measured as the user meets it: a row
// hit-tested pixel by pixel across the grid tells how wide the days, the names and the time
// are. At every size the window allows and with the tabs on any side, both planners show
// their days, their names and a time area; on a laptop the time area holds four hours at the
// default zoom; on a wide screen the repeats on the right come back; on a small window the
// service summary narrows before a name is shortened.
#include "src/application/FenetrePrincipale.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/planner/base/MiseEnPagePlanner.h"
#include "src/planner/base/PanneauRacine.h"
#include "src/planner/base/PlannerRacine.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "src/widgets/LibelleCoupe.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>
#include <random>

using thrx::TAlign;
using thrx::TFormPrincipale;
using thrx::TOnglet;
using thrx::TPlannerRacine;
using thrx::widgets::PlannerHit;
using namespace testsupport;

namespace {

// A row's name: where the tabs stand.
std::string nomCote(TAlign aCote)
{
    switch (aCote) {
    case TAlign::alTop:
        return "tabs at the top";
    case TAlign::alLeft:
        return "tabs on the left";
    case TAlign::alBottom:
        return "tabs at the bottom";
    default:
        return "tabs on the right";
    }
}

// What one row of the grid holds, left to right, in pixels.
struct TRangee
{
    int jours = 0;       // day headers, near side
    int noms = 0;        // name headers, near side
    int temps = 0;       // cells and bars
    int nomsADroite = 0; // repeats on the far side
    int joursADroite = 0;
    bool graduation = false; // the time line lies above the time area
    int xTemps = -1;         // where the time area begins
};

TRangee mesureRangee(const TPlannerRacine &aGrille)
{
    TRangee r;
    const QWidget *vue = aGrille.viewport();
    // A row a little below the time line: the first position.
    const PlannerHit premier = aGrille.hitTest(QPointF(vue->width() / 2.0, vue->height() / 2.0));
    double y = vue->height() / 2.0;
    if (premier.kind == PlannerHit::Kind::TimeLine || premier.kind == PlannerHit::Kind::None)
        y = 45;
    bool apresTemps = false;
    for (int x = 0; x < vue->width(); ++x) {
        const PlannerHit h = aGrille.hitTest(QPointF(x + 0.5, y));
        switch (h.kind) {
        case PlannerHit::Kind::GroupHeader:
            ++(apresTemps ? r.joursADroite : r.jours);
            break;
        case PlannerHit::Kind::PositionHeader:
            ++(apresTemps ? r.nomsADroite : r.noms);
            break;
        case PlannerHit::Kind::Cell:
        case PlannerHit::Kind::Item:
            ++r.temps;
            apresTemps = true;
            if (r.xTemps < 0)
                r.xTemps = x;
            break;
        default:
            break;
        }
    }
    if (r.xTemps >= 0)
        r.graduation = aGrille.hitTest(QPointF(r.xTemps + 2.5, 2.5)).kind == PlannerHit::Kind::TimeLine;
    return r;
}

std::ostream &operator<<(std::ostream &o, const TRangee &r)
{
    return o << "jours " << r.jours << ", noms " << r.noms << ", temps " << r.temps << ", à droite " << r.nomsADroite
             << " + " << r.joursADroite;
}

class PlaceDeLaGrille : public EssaiFenetrePrincipale
{
protected:
    std::unique_ptr<TFormPrincipale> montre()
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), fichierDonneesFactice());
        auto f = lance();
        f->setWindowState(Qt::WindowNoState);
        f->show();
        return f;
    }
    static void placeOnglets(TFormPrincipale &f, TAlign aCote)
    {
        f.donnees()->parametresApplication().autres()->setPositionOnglets(aCote);
        f.I_miseAJourParametres(thrx::TSetParametresApplication{thrx::TCategoriesParametresApplication::tcpAutres}, {});
    }
    static TPlannerRacine *planner(TFormPrincipale &f, TOnglet aOnglet)
    {
        const thrx::TPanneauOnglet &panneau =
            aOnglet == TOnglet::semainier ? f.panneauSemainier() : f.panneauPlanningHebdomadaire();
        return panneau.FWidget ? panneau.FWidget->findChild<TPlannerRacine *>() : nullptr;
    }
    static TRangee mesure(TFormPrincipale &f, TOnglet aOnglet, QSize aTaille)
    {
        f.onglets()->setCurrentIndex(thrx::indiceOnglet(aOnglet));
        f.resize(aTaille);
        QApplication::processEvents();
        TPlannerRacine *p = planner(f, aOnglet);
        return p ? mesureRangee(*p) : TRangee{};
    }
};

} // namespace

// The figures of the laptop and the small window, both planners, tabs on top and at the left;
// the board's pictures: the laptop with the tabs on top, the small window with them at the left.
TEST_F(PlaceDeLaGrille, LargeursMesurees)
{
    auto f = montre();
    for (TAlign cote : {TAlign::alTop, TAlign::alLeft}) {
        placeOnglets(*f, cote);
        for (QSize taille : {QSize(1366, 740), QSize(1100, 700)})
            for (TOnglet onglet : {TOnglet::planningHebdomadaire, TOnglet::semainier}) {
                const TRangee r = mesure(*f, onglet, taille);
                std::cout << (cote == TAlign::alTop ? "haut " : "gauche ") << taille.width() << "x" << taille.height()
                          << (onglet == TOnglet::semainier ? " semainier: " : " planning: ") << r << std::endl;
                if (onglet == TOnglet::semainier && (cote == TAlign::alTop) == (taille.width() == 1366))
                    enregistre(
                        *f, QStringLiteral("grille_semainier_%1x%2_onglets_%3.png")
                                .arg(QString::number(taille.width()), QString::number(taille.height()),
                                     cote == TAlign::alTop ? QStringLiteral("en_haut") : QStringLiteral("a_gauche")));
            }
    }
}

// From the window's least size to a wide screen, the tabs on each side, both planners in
// both views: the days, the names and a time area with its scale are always there. Four
// hours at least on a laptop with the tabs on top, 400 px with the tabs on a side; the
// repeats on the right on a wide screen, as the settings say.
TEST_F(PlaceDeLaGrille, LaGrilleGardeSaPlaceATouteTaille)
{
    constexpr int TEMPS_MINIMAL = 100; // 50 minutes at the default zoom
    auto f = montre();
    const QSize minimum = f->minimumSize();
    std::vector<QSize> tailles = {minimum, {1100, 700}, {1366, 740}, {1920, 1080}};
    std::mt19937 aleatoire(1366); // fixed seed: the same sizes at each run
    for (int i = 0; i < 3; ++i)
        tailles.emplace_back(std::uniform_int_distribution<int>(minimum.width(), 1920)(aleatoire),
                             std::uniform_int_distribution<int>(minimum.height(), 1080)(aleatoire));
    for (TAlign cote : {TAlign::alTop, TAlign::alLeft, TAlign::alBottom, TAlign::alRight}) {
        placeOnglets(*f, cote);
        const bool surLeCote = cote == TAlign::alLeft || cote == TAlign::alRight;
        for (TOnglet onglet : {TOnglet::planningHebdomadaire, TOnglet::semainier})
            for (thrx::TModeAffichage mode : {thrx::TModeAffichage::tmaAED, thrx::TModeAffichage::tmaPostes})
                essaieLigne(std::string(onglet == TOnglet::semainier ? "board" : "weekly planning") +
                                (mode == thrx::TModeAffichage::tmaAED ? ", by AED" : ", by post") + ", " +
                                nomCote(cote),
                            [&] {
                                f->onglets()->setCurrentIndex(thrx::indiceOnglet(onglet));
                                QApplication::processEvents();
                                TPlannerRacine *p = planner(*f, onglet);
                                ASSERT_NE(p, nullptr);
                                p->fixeModeAffichage(mode);
                                for (const QSize &taille : tailles) {
                                    const TRangee r = mesure(*f, onglet, taille);
                                    SCOPED_TRACE(::testing::Message()
                                                 << "côté " << int(cote) << ", onglet " << int(onglet) << ", vue "
                                                 << int(mode) << ", " << f->width() << " x " << f->height() << ": "
                                                 << r);
                                    EXPECT_GT(r.jours, 20);
                                    EXPECT_GT(r.noms, 30);
                                    EXPECT_GE(r.temps, TEMPS_MINIMAL);
                                    EXPECT_TRUE(r.graduation);
                                    if (taille == QSize(1366, 740) && mode == thrx::TModeAffichage::tmaAED)
                                        EXPECT_GE(r.temps, surLeCote ? 400 : 480);
                                    if (taille == QSize(1920, 1080) && !surLeCote) {
                                        EXPECT_GT(r.nomsADroite, 30);
                                        EXPECT_GT(r.joursADroite, 20);
                                    }
                                }
                                p->fixeModeAffichage(thrx::TModeAffichage::tmaAED);
                            });
    }
}

// The board's AED view on a small window, the tabs on each side, widths swept from 800 to
// 1100 px (and 1024 x 640): the summary gives way before the names do. It never shows below
// its minimum: it folds, and shows again wherever the panel holds it beside the board's
// days, names and four hours. No name is shortened while it shows wider than 200 px, and
// wherever the panel holds the board's days, names and four hours, they are whole.
TEST_F(PlaceDeLaGrille, LeResumeCedeAvantLesNoms)
{
    auto f = montre();
    std::vector<QSize> tailles = {{1024, 640}};
    const int hauteurs[] = {600, 640, 700, 768};
    for (int largeur = 800, i = 0; largeur <= 1100; largeur += 12, ++i)
        tailles.emplace_back(largeur, hauteurs[i % 4]);
    for (TAlign cote : {TAlign::alTop, TAlign::alLeft, TAlign::alBottom, TAlign::alRight})
        essaieLigne(nomCote(cote), [&] {
            placeOnglets(*f, cote);
            f->onglets()->setCurrentIndex(thrx::indiceOnglet(TOnglet::semainier));
            QApplication::processEvents();
            TPlannerRacine *p = planner(*f, TOnglet::semainier);
            auto *panneau = qobject_cast<thrx::TPanneauRacine *>(f->panneauSemainier().FWidget.data());
            ASSERT_NE(p, nullptr);
            ASSERT_NE(panneau, nullptr);
            p->fixeModeAffichage(thrx::TModeAffichage::tmaAED);
            const int minimum = panneau->resumeServices()->largeurMinimale();
            for (const QSize &taille : tailles) {
                const TRangee r = mesure(*f, TOnglet::semainier, taille);
                const thrx::widgets::PlannerLayoutOptions &voulues = p->layoutOptions();
                const double quatreHeures =
                    std::min(p->plannerGeometry().contentLengthT(),
                             double(thrx::MINUTES_TEMPS_A_GARDER) / voulues.unitMinutes * voulues.unitSize);
                const bool montre = panneau->panneauResume()->isVisible();
                const int resume = montre ? panneau->panneauResume()->width() : 0;
                const bool nomsEntiers = r.noms >= voulues.positionHeaderSize - 1;
                SCOPED_TRACE(::testing::Message()
                             << "côté " << int(cote) << ", " << f->width() << " x " << f->height() << ": " << r
                             << ", résumé " << resume << ", panneau " << panneau->width() << ", noms voulus "
                             << voulues.positionHeaderSize);
                if (montre)
                    EXPECT_GE(resume, minimum);
                if (resume > 200)
                    EXPECT_TRUE(nomsEntiers);
                EXPECT_EQ(montre, panneau->width() - thrx::TPoigneeResume::LARGEUR - minimum >= p->largeurSansCeder());
                EXPECT_EQ(panneau->splitter()->isVisible(), montre);
                if (taille == QSize(1024, 640) || panneau->width() >= p->largeurSansCeder()) {
                    EXPECT_TRUE(nomsEntiers);
                    EXPECT_GE(r.jours, voulues.groupHeaderSize - 1);
                    EXPECT_GE(r.temps, quatreHeures - 1);
                }
            }
        });
}

// At the least size the window asks for, on each tab with the tabs on each side, everything
// fits in it: the window is that size, the pages and the status bar ask no more, what
// shows lies inside the window, and a status text shortened shows whole on hover.
TEST_F(PlaceDeLaGrille, ALaTailleMinimaleToutTientDansLaFenetre)
{
    auto f = montre();
    const QSize minimum = f->minimumSize();
    EXPECT_EQ(minimum, QSize(600, 400));
    int coupes = 0;
    for (TAlign cote : {TAlign::alTop, TAlign::alLeft, TAlign::alBottom, TAlign::alRight}) {
        placeOnglets(*f, cote);
        for (int onglet = 0; onglet < thrx::NOMBRE_ONGLETS; ++onglet) {
            f->onglets()->setCurrentIndex(onglet);
            f->resize(minimum);
            QApplication::processEvents();
            SCOPED_TRACE(::testing::Message() << "côté " << int(cote) << ", onglet " << onglet);
            EXPECT_EQ(f->size(), minimum);
            EXPECT_LE(f->centralWidget()->minimumSizeHint().width(), minimum.width());

            EXPECT_LE(f->statusBar()->minimumSizeHint().width(), minimum.width());
            // What the layouts place (a scroll area's contents and a bar's overflow are clipped).
            const auto place = [](const QWidget *w) {
                const QWidget *parent = w->parentWidget();
                return parent && parent->layout() && parent->layout()->indexOf(w) >= 0;
            };
            for (const QWidget *w : f->centralWidget()->findChildren<QWidget *>())
                if (w->isVisible() && place(w) && w->width() > 0) {
                    const QRect r(w->mapTo(f.get(), QPoint(0, 0)), w->size());
                    EXPECT_LE(r.right(), f->width()) << w->metaObject()->className() << " "
                                                     << w->objectName().toStdString();
                }
            for (const QWidget *w : f->statusBar()->findChildren<QWidget *>())
                if (w->isVisible() && w->width() > 0)
                    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            // A text shortened shows whole on hover.
            for (const QLabel *l : f->statusBar()->findChildren<QLabel *>())
                if (const auto *libelle = dynamic_cast<const thrx::widgets::TLibelleCoupe *>(l);
                    libelle && libelle->isVisible() && libelle->coupe()) {
                    ++coupes;
                    EXPECT_TRUE(libelle->infobulle().startsWith(libelle->text()))
                        << libelle->objectName().toStdString() << ": " << libelle->infobulle().toStdString();
                }
        }
    }
    EXPECT_GT(coupes, 0);
}

// A night placed on the AED with the widest name, then on the board an absence added: the
// time area starts where it did, so that the next drag lands where the user aimed.
TEST(PlaceDeLaGrilleColonnes, UneNuitOuUneAbsenceNeDeplacentRien)
{
    initialiseApparenceProgramme();
    testsupport::TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 8, .nombrePostes = 4, .nombrePlannings = 1, .avecEvenements = false});
    thrx::TSemainier &s = *env.annee->semainier();
    const QDate mardi(2025, 11, 18);
    s.setLundiCourant(mardi);
    s.configuration().setModeAffichage(thrx::TModeAffichage::tmaAED);
    env.planning().configuration().setModeAffichage(thrx::TModeAffichage::tmaAED);
    thrx::TPlannerPlanningHebdomadaire planning(nullptr, env.contexte(), env.planning().id(), false);
    thrx::TPlannerSemainier semainier(nullptr, env.contexte(), s);
    struct TCas
    {
        TPlannerRacine *vue;
        thrx::TJDate jour;
    };
    for (const TCas &c :
         {TCas{&planning, thrx::TJDate::Create(zk::TJours::tjourMardi)}, TCas{&semainier, thrx::TJDate::Create(mardi)}})
        essaieLigne(c.vue == &planning ? "weekly planning" : "board", [&] {
            TPlannerRacine &vue = *c.vue;
            vue.resize(1100, 600);
            vue.show();
            vue.miseAJourAffichage();
            QApplication::processEvents();
            // The AED with the widest name, his nights taken off: sizing the names by the nights
            // they carry would widen them at his first one.
            const QFontMetricsF fm(vue.font());
            qint64 idPlusLong = 0;
            double plusLong = 0;
            for (int i = 0; i < vue.positionCount(); ++i)
                if (vue.position(i).tag > 0 && fm.horizontalAdvance(vue.position(i).text) > plusLong) {
                    plusLong = fm.horizontalAdvance(vue.position(i).text);
                    idPlusLong = vue.position(i).tag;
                }
            const thrx::TSurveillant *sansNuit = env.annee->equipe().objetParId(idPlusLong);
            ASSERT_NE(sansNuit, nullptr);
            for (int j = 0; j < 7; ++j)
                vue.virtual_positionnerAEDSurNuit(
                    c.vue == &semainier ? thrx::TJDate::Create(mardi.addDays(j - 1))
                                        : thrx::TJDate::Create(static_cast<zk::TJours>(j)),
                    thrx::TPlacementNuit::retirer, sansNuit->id(), thrx::TEnregistrementEdition::complet());
            vue.miseAJourAffichage();
            QApplication::processEvents();
            ASSERT_EQ(vue.virtual_renvoieNombreNuitsAED(*sansNuit), 0);
            const int avant = mesureRangee(vue).xTemps;
            ASSERT_GT(avant, 0);
            vue.virtual_positionnerAEDSurNuit(c.jour, thrx::TPlacementNuit::placer, sansNuit->id(),
                                              thrx::TEnregistrementEdition::complet());
            vue.miseAJourAffichage();
            QApplication::processEvents();
            ASSERT_GT(vue.virtual_renvoieNombreNuitsAED(*sansNuit), 0);
            EXPECT_EQ(mesureRangee(vue).xTemps, avant);
            if (c.vue == &semainier) {
                semainier.transformerServiceEnAbsence(thrx::TMotifAbsences::tmaMaladie, sansNuit->id(), mardi);
                vue.miseAJourAffichage();
                QApplication::processEvents();
                EXPECT_EQ(mesureRangee(vue).xTemps, avant);
            }
            vue.hide();
        });
}
