// The keyboard-shortcuts window: which rows are greyed in each tab, with or without a
// boarding school and in viewer mode; the bar word; and the window opened from a view.
#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/THtPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace thrx;
using B = TBoutonPanneau;
using E = TEcranRaccourcis;

namespace {

QStringList touchesActives(const std::vector<TLigneRaccourci> &aLignes)
{
    QStringList l;
    for (const TLigneRaccourci &r : aLignes)
        if (r.actif)
            l << r.touche;
    return l;
}

const TLigneRaccourci &ligne(const std::vector<TLigneRaccourci> &aLignes, const QString &aTouche)
{
    for (const TLigneRaccourci &r : aLignes)
        if (r.touche == aTouche)
            return r;
    ADD_FAILURE() << aTouche.toStdString();
    return aLignes.front();
}

} // namespace

TEST(RaccourcisClavier, LignesActivesParOnglet)
{
    const QStringList tableauxDeBord = {"1", "2", "3", "4", "X", "O", "Ctrl S", "K"};
    for (E e : {E::terTableauDeBordAED, E::terTableauDeBordPostes})
        EXPECT_EQ(touchesActives(lignesRaccourcis(e, true, false)), tableauxDeBord);
    for (E e : {E::terPlanningHebdomadaire, E::terSemainier}) {
        const auto lignes = lignesRaccourcis(e, true, false);
        int inactives = 0;
        for (const TLigneRaccourci &r : lignes)
            inactives += r.actif ? 0 : 1;
        EXPECT_EQ(inactives, e == E::terSemainier ? 0 : 1) << "only Y, in the weekly planning";
        EXPECT_EQ(ligne(lignes, QStringLiteral("Y")).actif, e == E::terSemainier);
    }
    EXPECT_EQ(lignesRaccourcis(E::terPlanningHebdomadaire, true, false).size(), 46u);
}

// The window is a floor below the views and writes its keys itself: each key of the command
// table, as the captions and menus write it, is a line of the window in both planner tabs.
TEST(RaccourcisClavier, ChaqueToucheDeCommandeALaSienne)
{
    for (E e : {E::terPlanningHebdomadaire, E::terSemainier}) {
        QStringList touches;
        for (const TLigneRaccourci &r : lignesRaccourcis(e, true, false))
            touches << r.touche;
        int lignes = 0;
        for (int i = 0; i < NOMBRE_COMMANDES; ++i)
            if (const std::optional<TRaccourciCommande> r = raccourciCommande(static_cast<TBoutonPanneau>(i))) {
                ++lignes;
                EXPECT_TRUE(touches.contains(r->texte)) << r->texte.toStdString();
                EXPECT_EQ(texteTouche(r->commande), r->texte);
            }
        EXPECT_GT(lignes, 10);
    }
    EXPECT_EQ(avecTouche(QStringLiteral("Vue par AED"), TBoutonPanneau::ModeAED), QStringLiteral("Vue par AED [A]"));
    EXPECT_EQ(avecTouche(QStringLiteral("Redo"), TBoutonPanneau::RedoBarrette),
              QStringLiteral("Redo [Ctrl Y ou Ctrl Shift Z]"));
    EXPECT_EQ(avecTouche(QStringLiteral("Aide"), TBoutonPanneau::Aide), QStringLiteral("Aide"));
}

// Each key one meaning: no key is listed twice in a tab, and two different keys never read alike
// (an arrow is named in words, the zoom's + and - are the numeric keypad's); the key "<" says
// both of its ways; Ctrl Z and the redo keys say which history they walk, as the undo of the
// planners does: the last action on the bars of the shown planning, or of the shown week.
TEST(RaccourcisClavier, UneToucheUnSens)
{
    for (E e : {E::terPlanningHebdomadaire, E::terSemainier, E::terTableauDeBordAED, E::terTableauDeBordPostes})
        testsupport::essaieLigne(std::to_string(static_cast<int>(e)), [&] {
            QStringList vues;
            for (const TLigneRaccourci &r : lignesRaccourcis(e, true, false)) {
                // Read as a person reads it: case, spaces and the glyphs that look alike folded.
                QString lue = r.touche.toLower().remove(QLatin1Char(' '));
                for (const auto &[un, autre] : {std::pair{u'‹', u'<'},
                                                {u'◀', u'<'},
                                                {u'◂', u'<'},
                                                {u'›', u'>'},
                                                {u'▶', u'>'},
                                                {u'▸', u'>'},
                                                {u'–', u'-'},
                                                {u'−', u'-'}})
                    lue.replace(QChar(un), QChar(autre));
                EXPECT_FALSE(vues.contains(lue)) << r.touche.toStdString() << " lue comme une autre touche";
                vues << lue;
            }
        });
    const struct
    {
        E ecran;
        const char *touche;
        const char *description;
    } sens[] = {
        {E::terPlanningHebdomadaire, "<",
         "Élargir au maximum le panneau du résumé des services des AED, ou le réduire au minimum s'il est déjà au "
         "plus large"},
        {E::terPlanningHebdomadaire, "Ctrl Z",
         "Annuler la dernière action effectuée sur les barrettes d'externat du planning affiché (ajout, déplacement, "
         "suppression…)"},
        {E::terSemainier, "Ctrl Z",
         "Annuler la dernière action effectuée sur les barrettes d'externat de la semaine affichée (ajout, "
         "déplacement, suppression…)"},
        {E::terSemainier, "Ctrl Y ou Ctrl Shift Z",
         "Rétablir la dernière action annulée sur les barrettes d'externat de la semaine affichée"},
    };
    for (const auto &c : sens)
        EXPECT_EQ(ligne(lignesRaccourcis(c.ecran, true, false), QString::fromUtf8(c.touche)).description,
                  QString::fromUtf8(c.description))
            << c.touche;
    // The keys the key handler runs for the size commands are lines too, named as their captions.
    for (B b : {B::ZoomAgrandirColonnes, B::ZoomReduireColonnes, B::ZoomAgrandirLignes, B::ZoomReduireLignes})
        EXPECT_TRUE(ligne(lignesRaccourcis(E::terSemainier, true, false), texteTouche(b)).actif)
            << texteTouche(b).toStdString();
}

TEST(RaccourcisClavier, InternatEtVisionneuse)
{
    for (E e : {E::terPlanningHebdomadaire, E::terSemainier, E::terTableauDeBordAED, E::terTableauDeBordPostes}) {
        EXPECT_FALSE(ligne(lignesRaccourcis(e, false, false), QStringLiteral("N")).actif);
        EXPECT_FALSE(ligne(lignesRaccourcis(e, true, true), QStringLiteral("X")).actif);
    }
    EXPECT_TRUE(ligne(lignesRaccourcis(E::terSemainier, true, false), QStringLiteral("N")).actif);
    EXPECT_EQ(ligne(lignesRaccourcis(E::terSemainier, false, false), QStringLiteral("Suppr")).description,
              QStringLiteral("Supprimer la barrette sélectionnée"));
    EXPECT_EQ(ligne(lignesRaccourcis(E::terSemainier, true, false), QStringLiteral("Suppr")).description,
              QStringLiteral("Supprimer la barrette d'externat sélectionnée"));
    EXPECT_EQ(ligne(lignesRaccourcis(E::terSemainier, true, false), QStringLiteral("C")).description,
              QStringLiteral("Choisir quelle couleur utiliser pour les barrettes d'externat"));
}

TEST(RaccourcisClavier, LigneHtml)
{
    const TLigneRaccourci active{2, QStringLiteral("<"), QStringLiteral("Réduire"), 105, true};
    EXPECT_EQ(ligneHtmlRaccourci(active, 24), QStringLiteral("<tr><td class=\"col1\">&lt;</td><td class=\"col2\"><img  "
                                                             "src=\"105\" width=\"24\" height=\"24\"/></td><td>"
                                                             "Réduire</td></tr>"));
    const TLigneRaccourci inactive{2, QStringLiteral("O"), QStringLiteral("Onglets"), -1, false};
    EXPECT_EQ(ligneHtmlRaccourci(inactive, 24), QStringLiteral("<tr class=\"inactif\"><td class=\"col1\">O</td><td "
                                                               "class=\"col2\"></td><td>Onglets</td></tr>"));
    EXPECT_EQ(numeroTitreRaccourcis(E::terPlanningHebdomadaire), 32);
    EXPECT_EQ(numeroTitreRaccourcis(E::terSemainier), 42);
    EXPECT_EQ(numeroTitreRaccourcis(E::terTableauDeBordAED), 53);
    EXPECT_EQ(numeroTitreRaccourcis(E::terTableauDeBordPostes), 56);
}

TEST(RaccourcisClavier, FenetreOuverteDepuisLaVue)
{
    testsupport::initialiseApparenceProgramme();
    testsupport::TEnvironnementPlanner env(
        {.nombreAED = 4, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    env.parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    testsupport::TPlannerFactice vue(env);
    const int avant = env.collector.effectif();
    QString gauche, droite;
    {
        testsupport::DialogueAttendu fenetre(QStringLiteral("Ecran31RaccourcisClavier"), [&](QWidget *w) {
            gauche = w->findChild<zk::THtPanel *>(QStringLiteral("pnlDescription"))->toPlainText();
            droite = w->findChild<zk::THtPanel *>(QStringLiteral("pnlRaccourcis2"))->toPlainText();
            qobject_cast<QDialog *>(w)->accept();
        });
        vue.affichage().OnClickRaccourcisClavier();
        EXPECT_TRUE(fenetre.vue());
    }
    EXPECT_TRUE(gauche.startsWith(QStringLiteral("Liste des différents raccourcis clavier disponibles.")));
    EXPECT_TRUE(gauche.contains(QStringLiteral("Raccourcis les plus utiles")));
    EXPECT_TRUE(droite.contains(QStringLiteral("Autres raccourcis")));
    EXPECT_TRUE(droite.contains(QStringLiteral("Augmenter le zoom")));
    EXPECT_EQ(env.collector.effectif(), avant + 1);
}

// The window closes with Escape and with K (the key that opens it), from the window or from the
// panel that has the focus; another letter or K with a modifier leaves it open. Its panels show
// their whole tables, neither wider nor lower than needed (no empty bands).
TEST(RaccourcisClavier, FermeeParEchapOuKEtAjusteeASesTableaux)
{
    testsupport::initialiseApparenceProgramme();
    const struct
    {
        int touche;
        Qt::KeyboardModifiers modificateurs;
        bool depuisLePanneau;
        bool fermee;
    } cas[] = {
        {Qt::Key_Escape, Qt::NoModifier, false, true}, {Qt::Key_K, Qt::NoModifier, false, true},
        {Qt::Key_K, Qt::NoModifier, true, true},       {Qt::Key_Escape, Qt::NoModifier, true, true},
        {Qt::Key_J, Qt::NoModifier, false, false},     {Qt::Key_K, Qt::ControlModifier, false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << "touche " << c.touche << " panneau " << c.depuisLePanneau);
        TFormRaccourcisClavier f(nullptr, false, QStringLiteral("Raccourcis clavier"), E::terPlanningHebdomadaire,
                                 true, false);
        f.show();
        QApplication::processEvents();
        QWidget *cible = c.depuisLePanneau ? static_cast<QWidget *>(f.pnlDescription()) : &f;
        QTest::keyClick(cible, static_cast<Qt::Key>(c.touche), c.modificateurs);
        EXPECT_EQ(!f.isVisible(), c.fermee);
    }

    TFormRaccourcisClavier f(nullptr, false, QStringLiteral("Raccourcis clavier"), E::terSemainier, true, false);
    f.show();
    QApplication::processEvents();
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const zk::THtPanel *p : {f.pnlDescription(), f.pnlRaccourcis2()})
        testsupport::essaieLigne(p->objectName().toStdString(), [&] {
            const std::unique_ptr<QTextDocument> sansRetour(p->document()->clone());
            sansRetour->setTextWidth(-1);
            const double largeurTableaux = sansRetour->idealWidth();
            ASSERT_GT(largeurTableaux, 300);
            // No empty band beside the tables.
            EXPECT_LE(p->viewport()->width(), largeurTableaux * 1.1);
            // Whole where the screen is wide enough for both panels: no line wraps.
            if (ecran.width() >= 1366)
                EXPECT_GE(p->viewport()->width() + 1, largeurTableaux);
            if (ecran.width() >= 1920)
                EXPECT_LE(p->document()->size().height(), p->viewport()->height() + 1);
        });
}
