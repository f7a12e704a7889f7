// The planner tab panel: the button table (images and hints), the enable and visible rules
// in tables, and the panel driven offscreen over the large fixture year: night buttons only
// with a boarding school, the bar hidden by key B stays hidden, the summary's width stored
// in the first configuration, the splitter held between the summary's widths, the summary
// giving way to the planner on a narrow panel and acting on what shows there, the glyph
// size taken from the settings.
#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PanneauRacineFactice.h"

#include "zk/src/gui/BarreOutils.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using testsupport::TPanneauFactice;
using B = TBoutonPanneau;

TEST(BoutonsPanneau, ImagesEtBullesDeLaTable)
{
    const struct
    {
        B bouton;
        int image;
        const char *hint;
    } cas[] = {
        {B::ModeAED, 30, "\"Vue AED\" [A]"},
        {B::ZoomIn, 41, "Agrandir [Ctrl + du pavé numérique]"},
        {B::AfficherPanneauResumeServices, 60, "Afficher/masquer le panneau du résumé des services des AED [R]"},
        {B::Aide, 2, "Afficher la page d'aide de cet écran (connexion à Internet nécessaire)"},
        {B::MasquerLesNuits, 40, "Ne pas afficher les nuits [N pour passer au mode d'affichage des nuits suivant]"},
        {B::UndoBarrette, 54, "Annuler la dernière action effectuée sur les barrettes [Ctrl Z]"},
        {B::ModeColorationBarrettes, 51,
         "Quelle couleur utiliser pour les barrettes d'externat\u00A0? [C pour passer d'un mode au suivant]"},
        {B::AjouterBarrette, 71, "Ajouter des barrettes d'externat"},
        {B::AfficherPlanningDetache, 80, "Voir ce planning hebdomadaire dans une fenêtre \"détachée\""},
    };
    for (const auto &c : cas) {
        const TDescriptionBouton d = descriptionBouton(c.bouton, libelleBarrettesPanneau(true));
        EXPECT_EQ(d.image, c.image) << c.hint;
        EXPECT_EQ(d.hint, QString::fromUtf8(c.hint));
    }
    EXPECT_EQ(libelleBarrettesPanneau(false), "barrettes");
}

TEST(BoutonsPanneau, ChaqueImageALIconeDeSaListe)
{
    testsupport::initialiseApparenceProgramme();
    const std::vector<QIcon> images = imagesListe(TListeImages::tliBarreOutils);
    for (int b = 0; b < NOMBRE_COMMANDES; ++b) {
        const int image = descriptionBouton(static_cast<B>(b), QString()).image;
        ASSERT_GE(image, 0);
        ASSERT_LT(std::size_t(image), images.size());
        EXPECT_FALSE(images[std::size_t(image)].isNull()) << image;
    }
}

TEST(BoutonsPanneau, ReglesDeLaBarreRacine)
{
    const auto etat = [](auto aModifie) {
        TEtatBarreOutils e;
        e.barretteSelectionnee = true;
        e.undo = e.redo = true;
        e.uneBarretteJour = true;
        aModifie(e);
        return e;
    };
    const std::vector<B> edition{B::SupprimerBarrette, B::UndoBarrette, B::RedoBarrette, B::ActiverOutilDecoupe,
                                 B::ActiverOutilTampon};
    // Viewer mode: every editing button is disabled, the display ones are not.
    const TEtatBarreOutils lecteur = etat([](TEtatBarreOutils &e) { e.lecteur = true; });
    const auto enVisionneuse = [&lecteur](B b) { return etatSelonMode(b, *etatBoutonRacine(b, lecteur), true); };
    for (B b : edition) {
        EXPECT_TRUE(etatBoutonRacine(b, lecteur)->enabled) << int(b); // the viewer rule is the table's
        EXPECT_FALSE(enVisionneuse(b).enabled) << int(b);
    }
    EXPECT_TRUE(enVisionneuse(B::ZoomIn).enabled);
    EXPECT_TRUE(enVisionneuse(B::ModePostes).enabled);
    // A tool on: everything is disabled but the switch-off of that tool and the right group.
    for (const bool decoupe : {true, false}) {
        const TEtatBarreOutils outil = etat([decoupe](TEtatBarreOutils &e) {
            e.outilDecoupe = decoupe;
            e.outilTampon = !decoupe;
            e.modeAED = true;
        });
        for (int i = 0; i < NOMBRE_COMMANDES; ++i) {
            const B b = static_cast<B>(i);
            const std::optional<TEtatBouton> e = etatBoutonRacine(b, outil);
            // Hidden buttons (the other tool's switch-off) do not count.
            if (!e || !e->visible || b == B::Aide || b == B::RaccourcisClavier || b == B::Configuration)
                continue;
            const bool desactiverActif = decoupe ? b == B::DesactiverOutilDecoupe : b == B::DesactiverOutilTampon;
            EXPECT_EQ(e->enabled, desactiverActif) << i << " decoupe " << decoupe;
        }
    }
    // Shortcut buttons hidden: the cut switch-on goes, the stamp switch-on stays.
    const TEtatBarreOutils masquer = etat([](TEtatBarreOutils &e) { e.masquer = true; });
    EXPECT_FALSE(etatBoutonRacine(B::ActiverOutilDecoupe, masquer)->visible);
    EXPECT_TRUE(etatBoutonRacine(B::ActiverOutilTampon, masquer)->visible);
    EXPECT_FALSE(etatBoutonRacine(B::ZoomIn, masquer)->visible);
    EXPECT_FALSE(etatBoutonRacine(B::RedoBarrette, masquer)->visible);
    EXPECT_FALSE(separationRacineVisible(masquer));
    // Nights: the button of the mode in force is disabled.
    const struct
    {
        TAffichageNuits nuits;
        bool toute, soirees, aucune;
    } nuits[] = {
        {TAffichageNuits::tanMontrerNuits, false, true, true},
        {TAffichageNuits::tanMontrerNuitsSaufMatinees, true, false, true},
        {TAffichageNuits::tanMasquerNuits, true, true, false},
    };
    for (const auto &n : nuits) {
        const TEtatBarreOutils e = etat([&n](TEtatBarreOutils &x) { x.affichageNuits = n.nuits; });
        EXPECT_EQ(etatBoutonRacine(B::MontrerLesNuits, e)->enabled, n.toute);
        EXPECT_EQ(etatBoutonRacine(B::MontrerUniquementLesSoirees, e)->enabled, n.soirees);
        EXPECT_EQ(etatBoutonRacine(B::MasquerLesNuits, e)->enabled, n.aucune);
    }
    // Views: the button of the view in force is disabled; the headcount line only with AED.
    const TEtatBarreOutils postes = etat([](TEtatBarreOutils &e) { e.modeAED = false; });
    EXPECT_TRUE(etatBoutonRacine(B::ModeAED, postes)->enabled);
    EXPECT_FALSE(etatBoutonRacine(B::ModePostes, postes)->enabled);
    EXPECT_FALSE(etatBoutonRacine(B::LigneEffectifs, postes)->enabled);
    EXPECT_FALSE(etatBoutonRacine(B::ActiverOutilDecoupe, postes)->enabled);
    // Nothing to undo, no bar selected, no day bar.
    const TEtatBarreOutils vide =
        etat([](TEtatBarreOutils &e) { e.undo = e.redo = e.barretteSelectionnee = e.uneBarretteJour = false; });
    for (B b : edition)
        EXPECT_FALSE(etatBoutonRacine(b, vide)->enabled) << int(b);
}

class PanneauRacine : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }
    TEnvironnementPlanner env{{.nombreAED = 12, .nombrePlannings = 2, .avecSemainier = false}};
};

TEST_F(PanneauRacine, BoutonsDeLaBarreEtNuitsSelonLInternat)
{
    {
        TPanneauFactice panneau(env);
        ASSERT_TRUE(panneau.internat());
        for (B b : {B::MontrerLesNuits, B::MontrerUniquementLesSoirees, B::MasquerLesNuits})
            EXPECT_GE(panneau.indiceBouton(b), 0);
        EXPECT_GE(panneau.indiceSeparation(5), 0);
        const QWidget *vueAED = panneau.bouton(B::ModeAED);
        ASSERT_NE(vueAED, nullptr);
        EXPECT_EQ(vueAED->toolTip(), "\"Vue AED\" [A]");
        EXPECT_EQ(panneau.bouton(B::ZoomIn)->toolTip(), "Agrandir [Ctrl + du pavé numérique]");
        EXPECT_EQ(panneau.bouton(B::AfficherPanneauResumeServices)->toolTip(),
                  "Afficher/masquer le panneau du résumé des services des AED [R]");
    }
    env.annee->organisationHebdomadaire().setInternat(false);
    TPanneauFactice panneau(env);
    for (B b : {B::MontrerLesNuits, B::MontrerUniquementLesSoirees, B::MasquerLesNuits})
        EXPECT_EQ(panneau.indiceBouton(b), -1);
    EXPECT_EQ(panneau.indiceSeparation(5), -1);
    EXPECT_NE(panneau.bouton(B::ModeColorationBarrettes)->toolTip().indexOf("les barrettes\u00A0?"), -1);
    // The refresh leaves the missing buttons alone.
    panneau.miseAJourBarreOutils();
}

TEST_F(PanneauRacine, EnVisionneuseLesBoutonsDEditionSontInactifs)
{
    TPanneauFactice panneau(env, true);
    panneau.affiche(true);
    for (B b : {B::SupprimerBarrette, B::UndoBarrette, B::RedoBarrette, B::ActiverOutilDecoupe, B::ActiverOutilTampon})
        EXPECT_FALSE(panneau.bouton(b)->isEnabled()) << int(b);
    EXPECT_TRUE(panneau.bouton(B::ZoomIn)->isEnabled());
}

TEST_F(PanneauRacine, LeBoutonDuResumeBasculeEtLaToucheBResteRespectee)
{
    TPanneauFactice panneau(env);
    panneau.resize(1400, 700);
    panneau.affiche(true);
    ASSERT_TRUE(panneau.panneauResume()->isVisible());
    EXPECT_TRUE(panneau.splitter()->isVisible());
    auto *bouton = qobject_cast<QToolButton *>(panneau.bouton(B::AfficherPanneauResumeServices));
    ASSERT_NE(bouton, nullptr);
    bouton->click();
    EXPECT_FALSE(panneau.panneauResume()->isVisible());
    EXPECT_FALSE(panneau.splitter()->isVisible());
    EXPECT_FALSE(env.planning().configuration().afficherPanneauResumeServices());
    bouton->click();
    EXPECT_TRUE(panneau.panneauResume()->isVisible());
    EXPECT_TRUE(env.planning().configuration().afficherPanneauResumeServices());

    // Key B hides the bar; hiding and showing the tab keeps it hidden.
    panneau.afficherBarreOutils(false);
    panneau.affiche(false);
    panneau.affiche(true);
    EXPECT_FALSE(panneau.barreOutils()->barre()->isVisible());
    panneau.afficherBarreOutils(true);
    EXPECT_TRUE(panneau.barreOutils()->barre()->isVisible());
}

TEST_F(PanneauRacine, LargeurDuResumeStockeeEtSplitterBorne)
{
    TConfigurationCommunePlanningHebdomadaireSemainier &premiere = env.planning().configuration();
    premiere.setLargeurPanneauResumeServices(0);
    TPanneauFactice panneau(env);
    panneau.resize(1600, 700);
    panneau.affiche(true);
    QApplication::processEvents();
    const TFrameResumeServicesAED &resume = *panneau.resumeServices();
    // A stored width of 0 opens the summary at its minimum.
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMinimale());
    EXPECT_TRUE(panneau.splitterPeutRetailler(resume.largeurMinimale()));
    EXPECT_TRUE(panneau.splitterPeutRetailler(resume.largeurMaximale()));
    EXPECT_FALSE(panneau.splitterPeutRetailler(resume.largeurMinimale() - 1));
    EXPECT_FALSE(panneau.splitterPeutRetailler(resume.largeurMaximale() + 1));

    // Drag the handle far to the left, with the second configuration in use: the width
    // stops at the maximum and is stored in the first configuration.
    panneau.vue->penseBeteModifiable().FActiverDeuxiemeConfiguration = true;
    const int actionsAvant = env.collector.effectif();
    QWidget *poignee = panneau.splitter();
    const QPoint centre(poignee->width() / 2, poignee->height() / 2);
    QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
    QMouseEvent deplace(QEvent::MouseMove, QPointF(centre.x() - 5000, centre.y()),
                        poignee->mapToGlobal(QPointF(centre.x() - 5000, centre.y())), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(poignee, &deplace);
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMaximale());
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre + QPoint(-5000, 0));
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMaximale());
    EXPECT_EQ(premiere.largeurPanneauResumeServices(), resume.largeurMaximale());
    EXPECT_EQ(env.planning().configurationDetachee().largeurPanneauResumeServices(), -1);
    EXPECT_EQ(env.collector.effectif(), actionsAvant + 1);

    // And far to the right: it stops at the minimum.
    QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre + QPoint(5000, 0));
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMinimale());
    EXPECT_EQ(premiere.largeurPanneauResumeServices(), resume.largeurMinimale());
}

// A narrow panel: the summary shows narrower so that the planner keeps its days, its names
// and four hours (480 px at least), and folds rather than show below its minimum; it comes
// back at its chosen width, which stays stored.
TEST_F(PanneauRacine, LeResumeCedeSaPlaceAuPlannerSurUnPanneauEtroit)
{
    TPanneauFactice panneau(env);
    panneau.resize(1600, 700);
    panneau.affiche(true);
    QApplication::processEvents();
    TFrameResumeServicesAED &resume = *panneau.resumeServices();
    resume.fixeEtatPlanning(TEtatPanneauResumeServices::eprsMaximum);
    const int choisie = panneau.largeurResume();
    const int minimum = resume.largeurMinimale();
    ASSERT_GT(choisie, minimum);
    ASSERT_GT(panneau.vue->largeurSansCeder(), TPanneauRacine::LARGEUR_MINIMALE_PLANNER);
    const int besoin = panneau.vue->largeurSansCeder();
    for (int largeur : {1600, 1000, besoin + choisie + 6, besoin + minimum + 20, besoin + minimum + 5, besoin, 600, 1600}) {
        SCOPED_TRACE(largeur);
        panneau.resize(largeur, 700);
        QApplication::processEvents();
        const int place = largeur - TPoigneeResume::LARGEUR - besoin;
        EXPECT_EQ(panneau.largeurResume(), choisie);
        EXPECT_EQ(panneau.panneauResume()->isVisible(), place >= minimum);
        EXPECT_EQ(panneau.splitter()->isVisible(), place >= minimum);
        if (place >= minimum) {
            EXPECT_EQ(panneau.panneauResume()->width(), std::min(place, choisie));
            EXPECT_GE(panneau.vue->width(), besoin);
        } else {
            EXPECT_EQ(panneau.vue->width(), largeur);
        }
    }
    EXPECT_TRUE(env.planning().configuration().afficherPanneauResumeServices());
}

// Narrowed, the handle and the key "<" act on what shows, each within the panel; a click on
// the handle changes nothing; the width she chose comes back with the room.
TEST_F(PanneauRacine, ResumeRetreciLaPoigneeEtLaToucheAgissentSurCeQuiSeVoit)
{
    TPanneauFactice panneau(env);
    panneau.resize(1600, 700);
    panneau.affiche(true);
    QApplication::processEvents();
    TFrameResumeServicesAED &resume = *panneau.resumeServices();
    const TConfigurationCommunePlanningHebdomadaireSemainier &premiere = env.planning().configuration();
    resume.fixeEtatPlanning(TEtatPanneauResumeServices::eprsMaximum);
    const int maximum = resume.largeurMaximale();
    const int minimum = resume.largeurMinimale();
    const int etroite = panneau.vue->largeurSansCeder() + TPoigneeResume::LARGEUR + minimum + 40;
    const auto retaille = [&panneau](int aLargeur) {
        panneau.resize(aLargeur, 700);
        QApplication::processEvents();
    };
    retaille(etroite);
    ASSERT_EQ(panneau.largeurResumeMontree(), minimum + 40);
    retaille(1600);
    EXPECT_EQ(panneau.largeurResumeMontree(), maximum);

    retaille(etroite);
    QWidget *poignee = panneau.splitter();
    const QPoint centre(poignee->width() / 2, poignee->height() / 2);
    const int actions = env.collector.effectif();
    QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre);
    EXPECT_EQ(panneau.largeurResume(), maximum);
    EXPECT_EQ(panneau.largeurResumeMontree(), minimum + 40);
    EXPECT_EQ(env.collector.effectif(), actions);

    // Dragged 30 px to the left: 30 px wider on screen, chosen, stored and journaled.
    QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre - QPoint(30, 0));
    EXPECT_EQ(panneau.largeurResumeMontree(), minimum + 70);
    EXPECT_EQ(panneau.largeurResume(), minimum + 70);
    EXPECT_EQ(premiere.largeurPanneauResumeServices(), minimum + 70);
    EXPECT_EQ(env.collector.effectif(), actions + 1);
    // Far to the left: no further than the panel lets her.
    QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre - QPoint(5000, 0));
    const int auPlus = std::min(maximum, panneau.largeurResumeMaximaleMontrable());
    EXPECT_GT(auPlus, minimum + 70);
    EXPECT_EQ(panneau.largeurResumeMontree(), auPlus);
    EXPECT_GE(panneau.vue->width(), TPanneauRacine::LARGEUR_MINIMALE_PLANNER);

    // The key "<", read from what shows (as wide as the panel lets counts as the maximum):
    // the minimum, then the maximum as far as the panel lets.
    panneau.basculerEtatResume();
    EXPECT_EQ(panneau.largeurResumeMontree(), minimum);
    EXPECT_EQ(panneau.largeurResume(), minimum);
    panneau.basculerEtatResume();
    EXPECT_EQ(panneau.largeurResumeMontree(), auPlus);
    EXPECT_EQ(panneau.largeurResume(), maximum);
    EXPECT_EQ(env.collector.effectif(), actions + 2 + 4);

    // Her act holds until the window changes; then the room is shared again, and comes back.
    retaille(etroite + 1);
    EXPECT_EQ(panneau.largeurResumeMontree(), minimum + 41);
    retaille(1600);
    EXPECT_EQ(panneau.largeurResumeMontree(), maximum);

    // Short of room, folded; the key R shows it all the same, as wide as the panel lets,
    // until the window changes.
    const int courte = etroite - 41;
    retaille(courte);
    EXPECT_FALSE(panneau.panneauResume()->isVisible());
    panneau.basculerResume();
    EXPECT_TRUE(panneau.panneauResume()->isVisible());
    EXPECT_TRUE(panneau.splitter()->isVisible());
    EXPECT_EQ(panneau.panneauResume()->width(), std::min(maximum, panneau.largeurResumeMaximaleMontrable()));
    EXPECT_GE(panneau.panneauResume()->width(), minimum);
    retaille(courte - 1);
    EXPECT_FALSE(panneau.panneauResume()->isVisible());
    // R on a folded summary shows it; a second R hides it for good.
    panneau.basculerResume();
    panneau.basculerResume();
    EXPECT_FALSE(env.planning().configuration().afficherPanneauResumeServices());
    retaille(1600);
    EXPECT_FALSE(panneau.panneauResume()->isVisible());
}

TEST_F(PanneauRacine, LaTailleDesGlyphesSuitLesParametres)
{
    TPanneauFactice panneau(env, false, 24);
    EXPECT_EQ(panneau.barreOutils()->GlyphHeight(), 24);
    const struct
    {
        TTaillesBoutonsBarresOutils taille;
        int pixels;
    } cas[] = {{TTaillesBoutonsBarresOutils::tbboPetits, 24},
               {TTaillesBoutonsBarresOutils::tbboStandards, 32},
               {TTaillesBoutonsBarresOutils::tbboGrands, 40}};
    for (const auto &c : cas) {
        env.parametres.autres()->setTailleBoutonsBarresOutils(c.taille);
        // Another category changes nothing.
        panneau.I_miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpSemainier}, {});
        panneau.I_miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpAutres}, {});
        EXPECT_EQ(panneau.barreOutils()->GlyphHeight(), c.pixels);
        EXPECT_EQ(panneau.tailleGlyphsBarreOutils(), c.pixels);
        EXPECT_EQ(panneau.barreOutils()->barre()->height(), c.pixels + 16);
    }
}

TEST_F(PanneauRacine, LaToucheInferieurBasculeLaLargeurEtSeJournalise)
{
    TPanneauFactice panneau(env);
    panneau.resize(1600, 700);
    panneau.affiche(true);
    TFrameResumeServicesAED &resume = *panneau.resumeServices();
    resume.fixeEtatPlanning(TEtatPanneauResumeServices::eprsMinimum);
    const int avant = env.collector.effectif();
    panneau.basculerEtatResume();
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMaximale());
    EXPECT_EQ(resume.etatPlanning(), TEtatPanneauResumeServices::eprsMaximum);
    panneau.basculerEtatResume();
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMinimale());
    // Each press: the width action and the key.
    EXPECT_EQ(env.collector.effectif(), avant + 4);
    // Hidden summary: nothing.
    panneau.basculerResume();
    panneau.basculerEtatResume();
    EXPECT_EQ(panneau.largeurResume(), resume.largeurMinimale());
}
