// The set-up wizard panel: what it shows for each wizard state (a pure function), and the
// panel driven through its real links under the offscreen platform; the after-wizard
// panel; the icon table.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/IconesTheme.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::cliqueLien;
using testsupport::DialogueAttendu;
using testsupport::ReponseMessage;
using testsupport::TProgrammeFactice;

namespace {

// Action numbers of the journal.
constexpr int ACTION_ETAPE1 = -44;
// This action is counted as well as read back: reopening step 3 once it is done records it again,
// so a run of the six steps followed by a second visit leaves two of them.
constexpr int ACTION_ETAPE3 = -46;
// Only a confirmed restart records this action. The restart test takes the journal's size before
// the refused attempt, so an entry left by the refusal would show in the count.
constexpr int ACTION_REINITIALISE = -52;

// The routines the rendered panel links to, in order.
QStringList liensRendus(const QStringList &aHtml)
{
    static const QRegularExpression lien(QStringLiteral("href=\"hrx:(\\w+)\""));
    QStringList l;
    // The panel's lines mark their step buttons with onclick="Etape1()"; the matching hrx: link is
    // there only once versHtmlQt has converted them, so the search runs on the converted text.
    for (auto it = lien.globalMatch(zk::THtPanel::versHtmlQt(aHtml.join('\n'), 2)); it.hasNext();) {
        const QString routine = it.next().captured(1);
        // Neighbouring links to one routine count once: Etape1, Etape1, Aide gives Etape1, Aide,
        // while a routine met again after another one would be listed again. The isEmpty test
        // comes first because constLast needs a non-empty list.
        if (l.isEmpty() || l.constLast() != routine)
            l << routine;
    }
    return l;
}

// Builds a state with no panel at all. The steps are validated from the first up to aEtapes: 3
// means that steps 1 to 3 are done, 0 is an untouched wizard.
TEtatPanneauAssistant etatApres(bool aNouvelleAnnee, int aEtapes)
{
    TAssistantDemarrage a(testsupport::annee_factice::identite().get());
    testsupport::valideEtapes(a, aEtapes);
    return TEtatPanneauAssistant::depuis(a, aNouvelleAnnee);
}

// The zone and the counters belong to the fixture, while each panel is held by a local of the test
// body. The local goes first, so the callbacks, which capture the fixture, never run after it is
// gone.
class PanneauAssistant : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }

    // The panel on the program's data; empty openers are the program's screens.
    std::unique_ptr<TPanelAssistantDemarrage> panneau(TProgrammeFactice &p, TPanelAssistantDemarrage::TOuvreursEtapes o,
                                                      bool aNouvelleAnnee = false)
    {
        // Turned off so that this message does not come between the click on a step's link and the
        // screen that the test expects.
        p.donnees->parametresApplication().autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
        // The panel keeps working on the data of p, so p must outlive it: the tests declare p
        // first. The abandon callback is given for a new year only; the explicit std::function is
        // needed because a lambda and nullptr have no common type for the conditional.
        auto pan = std::make_unique<TPanelAssistantDemarrage>(
            &FZone, &FZone, *p.dispatcher, p.donnees->actionsCollector(), *p.donnees, nullptr, std::move(o),
            [this] { ++FValidations; }, aNouvelleAnnee ? std::function<void()>([this] { ++FAbandons; }) : nullptr);
        // The zone is given its size and shown, and the pending events are run, so that the panel
        // is laid out before a test clicks in it.
        FZone.resize(1100, 800);
        FZone.show();
        QApplication::processEvents();
        return pan;
    }

    QWidget FZone;
    // Incremented by the panel's validation callback. GoogleTest makes a new fixture for each
    // test, but a test that loops over both modes shares this counter between its turns and must
    // reset it.
    int FValidations = 0;
    int FAbandons = 0;
};

} // namespace

TEST_F(PanneauAssistant, CeQueMontreChaqueEtat)
{
    // One row is one wizard state. The links are compared whole and in order, while presents and
    // absents are fragments searched in the joined HTML, so their spacing must match to the
    // character, down to the two spaces after "<img".
    struct Cas
    {
        const char *nom;
        bool nouvelleAnnee;
        int etapes;
        QStringList liens;
        QStringList presents;
        QStringList absents;
    };
    // A step's image number is its rank less one until it is done, then its rank plus six: step 1
    // goes from 0 to 7, step 6 ends on 12. Step 1 loses its link once done, the later steps keep
    // theirs, and only the next one opens: after three steps, 2, 3 and 4 have links and 5 is
    // greyed. The literals need the x delimiter because they contain )" themselves.
    const Cas cas[] = {
        {"démarrage, rien de validé",
         false,
         0,
         {"Etape1", "Aide"},
         {"<b>Assistant de démarrage</b>", "6 étapes pour commencer une nouvelle année",
          R"x(<div onclick="Etape1()" class="btn"><img  src="0" width="48" height="48"/><span><b>Étape n°1</b><br>Choisir la nouvelle année scolaire</span></div>)x",
          R"x(<span><img class="reinitialiser_desactive" src="15"/></span>)x"},
         {"etape_terminee", "Reinitialiser"}},
        {"démarrage, étape 1",
         false,
         1,
         {"Etape2", "Aide", "Reinitialiser"},
         {R"x(<div class="btn_desactive"><img  src="7" width="48" height="48"/><span><b>Étape n°1</b><br>L'année scolaire choisie est 2025/2026</span></div>)x",
          R"x(<span><a href="hrx:Reinitialiser"><img class="reinitialiser" src="15"/></a></span>)x",
          "Recommencer au tout début l&#39;Assistant de démarrage (confirmation demandée)"},
         {"reinitialiser_desactive", "Etape1()"}},
        {"démarrage, trois étapes",
         false,
         3,
         {"Etape2", "Etape3", "Etape4", "Aide", "Reinitialiser"},
         {R"x(<div onclick="Etape2()" class="etape_terminee" id="idBtn2"><img  src="8")x",
          R"x(<div onclick="Etape3()" class="etape_terminee" id="idBtn3"><img  src="9")x",
          R"x(<div onclick="Etape4()" class="btn"><img  src="3")x",
          R"x(<div class="btn_desactive"><img  src="4" width="48" height="48"/><span><b>Étape n°5</b><br>Créer votre liste des postes "Vie Scolaire"</span></div>)x",
          "Modifier les informations saisies à l&#39;étape 3", "Commencer l&#39;étape 4"},
         {}},
        {"démarrage, six étapes",
         false,
         6,
         {"Etape2", "Etape3", "Etape4", "Etape5", "Etape6", "Valider", "Aide", "Reinitialiser"},
         {R"x(id="idBtn6"><img  src="12")x", R"x(<div onclick="Valider()" class="btn"><img  src="14")x",
          "Clôturer l'Assistant de démarrage et<br>commencer cette année scolaire"},
         {}},
        {"nouvelle année, rien de validé",
         true,
         0,
         {"Etape1", "Aide", "Reinitialiser"},
         {"<b>Nouvelle année scolaire</b>", "6 étapes pour créer une nouvelle année scolaire",
          R"x(<span><a href="hrx:Reinitialiser"><img class="reinitialiser" src="17"/></a></span>)x",
          "Abandonner la création d&#39;une nouvelle année (confirmation demandée)",
          "Clôturer cet assistant et créer<br>cette nouvelle année scolaire"},
         {"src=\"15\""}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The function is called on a state alone, so a row that fails points at the HTML made for
        // that state and not at the way a panel shows it.
        const QStringList html = htmlPanneauAssistantDemarrage(etatApres(c.nouvelleAnnee, c.etapes));
        EXPECT_EQ(html.constFirst(), "<body>");
        EXPECT_EQ(html.constLast(), "</body>");
        EXPECT_EQ(liensRendus(html), c.liens);
        const QString tout = html.join('\n');
        for (const QString &p : c.presents)
            EXPECT_TRUE(tout.contains(p)) << p.toStdString();
        for (const QString &a : c.absents)
            EXPECT_FALSE(tout.contains(a)) << a.toStdString();
    }
}

TEST_F(PanneauAssistant, StyleDuPanneau)
{
    const QStringList css = cssPanneauAssistantDemarrage();
    EXPECT_TRUE(css.contains(".btn { display: flex; align-items: center; width: 350px; margin-left: 20px; "
                             "margin-right: 20px;}"));
    EXPECT_TRUE(css.contains("img { padding: 10px; margin: 5px; vertical-align: middle;}"));
    // The last ten rules are compared as a block and in order, so a rule added, removed or moved
    // near the end fails here even if the panel looks the same.
    EXPECT_EQ(css.mid(css.size() - 10),
              QStringList({".etape_terminee { display: flex; align-items: center; width: 350px; margin-left: 20px; "
                           "margin-right: 20px ; opacity: 0.4;}",
                           ".etape_terminee img { padding: 10px; margin: 5px;}",
                           ".etape_terminee:hover { background-color: #E1F5FE; cursor: pointer; opacity: 1;}",
                           ".ligne_du_haut { padding-bottom: 30px;}", ".enhautagauche { float: left;}",
                           ".enhautadroite { float: right;}", ".reinitialiser { width: 24px; height: 24px;}",
                           ".reinitialiser:hover { background-color : #E1F5FE; cursor : pointer; }",
                           ".reinitialiser_desactive { width : 24px; height : 24px; opacity : 0.3; }",
                           ".ligne_du_bas { float : right; width : 40px; }"}));
}

TEST_F(PanneauAssistant, ValidationDemandeConfirmationPuisAppelleLeProprietaire)
{
    for (const bool nouvelleAnnee : {false, true})
        testsupport::essaieLigne(nouvelleAnnee ? "nouvelle année" : "démarrage", [&] {
            TProgrammeFactice p(nouvelleAnnee);
            // Both modes run within one fixture, so the count left by the first turn would make
            // the second one's "not called yet" check fail.
            FValidations = 0;
            auto pan = panneau(p, {}, nouvelleAnnee);
            // The steps are validated directly on the wizard, behind the panel's back. Its HTML
            // must then be rebuilt, or the Valider link would not be there to click.
            testsupport::valideEtapes(*pan->assistantCourant(), 6);
            pan->miseAJourHTML();
            const QString question =
                nouvelleAnnee
                    ? "Valider toutes les données saisies et créer la nouvelle année scolaire 2025/2026\u00A0?"
                    : "Valider toutes les données saisies dans l'Assistant de démarrage et commencer l'année "
                      "scolaire 2025/2026\u00A0?";
            {
                // The answer is set up before the click because the question is modal: cliqueLien
                // comes back only once the box is closed. The scope ends this answer before the
                // next one is prepared.
                ReponseMessage non(QMessageBox::No);
                ASSERT_TRUE(cliqueLien(*pan, "hrx:Valider"));
                EXPECT_EQ(non.texte(), question);
                EXPECT_EQ(FValidations, 0);
            }
            {
                ReponseMessage oui(QMessageBox::Yes);
                ASSERT_TRUE(cliqueLien(*pan, "hrx:Valider"));
                EXPECT_EQ(oui.texte(), question);
                EXPECT_EQ(FValidations, 1);
            }
        });
}

TEST_F(PanneauAssistant, ReinitialisationConfirmeeRevientAuDebut)
{
    TProgrammeFactice p;
    auto pan = panneau(p, {});
    testsupport::valideEtapes(*pan->assistantCourant(), 3);
    pan->miseAJourHTML();
    // Kept to show that a refusal leaves the very same lines, not merely the same links.
    const QStringList avant = pan->htmlLignes();
    const std::size_t actions = p.actions().size();
    {
        ReponseMessage non(QMessageBox::No);
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Reinitialiser"));
        EXPECT_EQ(non.texte(), "Recommencer à l'étape 1\u00A0? Toutes les données déjà saisies seront perdues.");
    }
    EXPECT_EQ(pan->htmlLignes(), avant);
    EXPECT_TRUE(pan->assistantCourant()->etape3Validee());
    {
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Reinitialiser"));
        EXPECT_TRUE(oui.vue());
    }
    EXPECT_EQ(p.actions().size(), actions + 1);
    EXPECT_EQ(p.actions().back(), ACTION_REINITIALISE);
    EXPECT_FALSE(pan->assistantCourant()->etape1Validee());
    // The restarted panel is compared with the HTML of a wizard that never had a step done, so
    // anything left over from the three steps would show.
    EXPECT_EQ(pan->htmlLignes(), htmlPanneauAssistantDemarrage(etatApres(false, 0)));
    EXPECT_EQ(testsupport::liens(*pan), QStringList({"hrx:Etape1", "hrx:Aide"}));
}

TEST_F(PanneauAssistant, AbandonDeLaNouvelleAnnee)
{
    TProgrammeFactice p(true);
    auto pan = panneau(p, {}, true);
    // The abandon has something to end only if a creation is under way, so this is checked before
    // the two answers are tried.
    ASSERT_TRUE(p.donnees->creationAnneeScolaireEnCours());
    {
        ReponseMessage non(QMessageBox::No);
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Reinitialiser"));
        EXPECT_EQ(non.texte(), "Voulez-vous vraiment annuler la création d'une nouvelle année scolaire et revenir à "
                               "l'année scolaire courante\u00A0?");
    }
    EXPECT_TRUE(p.donnees->creationAnneeScolaireEnCours());
    EXPECT_EQ(FAbandons, 0);
    {
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Reinitialiser"));
    }
    EXPECT_FALSE(p.donnees->creationAnneeScolaireEnCours());
    EXPECT_EQ(FAbandons, 1);
}

TEST_F(PanneauAssistant, EtapesParLeursLiens)
{
    TProgrammeFactice p;
    std::array<int, 6> ouvertures{};
    // All false at first, so each opener acts as a cancelled screen until the array is filled with
    // true further down.
    std::array<bool, 6> reponses{};
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreurs;
    for (int n = 1; n <= 6; ++n)
        ouvreurs[n - 1] = [&, n](TAssistantDemarrage &a) {
            ++ouvertures[n - 1];
            // As for a real screen, the wizard is changed only when the step is accepted: a
            // cancelled one returns false with the wizard as it was.
            if (reponses[n - 1])
                testsupport::valideEtape(a, n);
            return reponses[n - 1];
        };
    auto pan = panneau(p, ouvreurs);

    // A cancelled step changes nothing: no state, no action, the same panel.
    const QStringList debut = pan->htmlLignes();
    // The mark is taken before the cancelled step, so that modifieDepuis tells of changes made by
    // that step alone.
    const auto marque = p.donnees->actionsCollector().marqueModifications();
    ASSERT_TRUE(cliqueLien(*pan, "hrx:Etape1"));
    EXPECT_EQ(ouvertures[0], 1);
    EXPECT_EQ(pan->htmlLignes(), debut);
    EXPECT_FALSE(p.donnees->actionsCollector().modifieDepuis(marque, true));

    // A routine without its link refuses to run.
    EXPECT_TRUE(pan->appelleRoutine("Etape4"));
    EXPECT_EQ(ouvertures[3], 0);
    // The call returns true although the validation is not allowed yet: the result does not tell
    // whether the routine acted, which is why the counter is checked as well.
    EXPECT_TRUE(pan->appelleRoutine("Valider"));
    EXPECT_EQ(FValidations, 0);

    reponses.fill(true);
    // The order matters: the link of step n appears only once step n - 1 is done, so each click
    // relies on the panel having been rebuilt after the one before.
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(cliqueLien(*pan, QStringLiteral("hrx:Etape%1").arg(n))) << n;
    EXPECT_TRUE(pan->etat().validationPossible());
    EXPECT_EQ(p.nombreActions(ACTION_ETAPE1), 1);

    // Step 1 is never opened again; step 3 is, and keeps the six steps and the validation.
    EXPECT_TRUE(pan->appelleRoutine("Etape1"));
    // Two openings in all: the cancelled one and the accepted one. The direct call just made adds
    // none.
    EXPECT_EQ(ouvertures[0], 2);
    ASSERT_TRUE(cliqueLien(*pan, "hrx:Etape3"));
    EXPECT_EQ(ouvertures[2], 2);
    EXPECT_EQ(p.nombreActions(ACTION_ETAPE3), 2);
    EXPECT_TRUE(pan->etat().validationPossible());
    EXPECT_TRUE(testsupport::contientLien(*pan, "hrx:Valider"));
    for (int n = 2; n <= 6; ++n)
        EXPECT_TRUE(testsupport::contientLien(*pan, QStringLiteral("hrx:Etape%1").arg(n))) << n;
}

TEST_F(PanneauAssistant, EtapeEnEchecMontreLErreurSansRienChanger)
{
    TProgrammeFactice p;
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreurs;
    // The return type is written out because a body that only throws would be deduced as void,
    // which does not fit an opener returning bool.
    ouvreurs[0] = [](TAssistantDemarrage &) -> bool { throw zk::Exception(QStringLiteral("Disque plein")); };
    auto pan = panneau(p, ouvreurs);
    const QStringList debut = pan->htmlLignes();
    ReponseMessage erreur(QMessageBox::Ok);
    ASSERT_TRUE(cliqueLien(*pan, "hrx:Etape1"));
    EXPECT_EQ(erreur.texte(), "Disque plein");
    EXPECT_EQ(pan->htmlLignes(), debut);
}

TEST_F(PanneauAssistant, VraiesEtapes1Et3ParLeursLiens)
{
    // Step 1 offers the school year of today: 2025/2026, one up.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 10, 1), QTime(10, 0)));
    TProgrammeFactice p;
    auto pan = panneau(p, {});
    {
        // The handler is in place before the click, since the screen is modal and holds cliqueLien
        // until it closes. The screen and its widgets are found by object name, so renaming one
        // breaks this test.
        DialogueAttendu ecran05("Ecran05ChoisirAnneeScolaire", [](QWidget *d) {
            auto *annee = d->findChild<QSpinBox *>("UpDownAnnee");
            QTest::keyClick(annee, Qt::Key_Up);
            QTest::mouseClick(d->findChild<QToolButton *>("btnValider"), Qt::LeftButton);
        });
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Etape1"));
        EXPECT_TRUE(ecran05.vue());
    }
    // The fixed clock gives 2025 and the Up key adds one, so the year starts in 2026 and the panel
    // reads 2026/2027.
    EXPECT_EQ(pan->assistantCourant()->anneeDebutAnneeScolaire(), 2026);
    EXPECT_TRUE(pan->htmlLignes().join('\n').contains("L'année scolaire choisie est 2026/2027"));
    EXPECT_EQ(p.actions().back(), ACTION_ETAPE1);

    // Step 2 is validated without its screen, only to make the link of step 3 appear; the rebuild
    // that follows puts it in the panel.
    testsupport::valideEtape(*pan->assistantCourant(), 2);
    pan->miseAJourHTML();
    {
        DialogueAttendu ecran07("Ecran07ParametresMetier", [](QWidget *d) {
            // The digit ending each name is the choice's place in its group: choice 1 here turns
            // the training credit off, and choice 0 of the next group turns the pro rata on, as
            // the checks below show.
            QTest::mouseClick(d->findChild<QRadioButton *>("rgPrendreEnCompteCreditFormation1"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QRadioButton *>("rgFractionnementConges0"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QToolButton *>("btnValider"), Qt::LeftButton);
        });
        ASSERT_TRUE(cliqueLien(*pan, "hrx:Etape3"));
        EXPECT_TRUE(ecran07.vue());
    }
    const TParametresMetier *pm = pan->assistantCourant()->parametresMetier();
    ASSERT_NE(pm, nullptr);
    EXPECT_FALSE(pm->tenirCompteCreditFormationCalculHoraires());
    EXPECT_TRUE(pm->calculerFractionnementDeCongesAuProrata());
    EXPECT_EQ(p.actions().back(), ACTION_ETAPE3);
    EXPECT_TRUE(testsupport::contientLien(*pan, "hrx:Etape4"));
}

TEST_F(PanneauAssistant, AideSelonLeMode)
{
    for (const bool nouvelleAnnee : {false, true})
        testsupport::essaieLigne(nouvelleAnnee ? "a new year" : "the first year", [&] {
            TProgrammeFactice p(nouvelleAnnee);
            auto pan = panneau(p, {}, nouvelleAnnee);
            QString ouverte;
            // The opener is replaced, so the address asked for is recorded and no browser starts.
            pan->setOuvreurAide([&](const QString &u) { ouverte = u; });
            ASSERT_TRUE(cliqueLien(*pan, "hrx:Aide"));
            // Only the end of the address is compared, so the test does not depend on the site it
            // starts with.
            EXPECT_TRUE(ouverte.endsWith(nouvelleAnnee ? "/aide/20_01_assistant_nouvelle_annee_scolaire.php"
                                                       : "/aide/02_01_assistant_demarrage.php"))
                << ouverte.toStdString();
        });
}

TEST_F(PanneauAssistant, PanneauApresAssistant)
{
    int clics = 0;
    TPanelApresAssistantDemarrage pan(
        &FZone, &FZone, [&] { ++clics; }, true);
    FZone.resize(1100, 800);
    FZone.show();
    QApplication::processEvents();
    const QString html = pan.htmlLignes().join('\n');
    EXPECT_TRUE(html.contains("Vous avez terminé l'Assistant de démarrage et vous allez pouvoir passer à la suite."));
    EXPECT_TRUE(html.contains("construit en recopiant le planning hebdomadaire"));
    EXPECT_TRUE(html.contains(R"x(<div onclick="MasquerPanneau()" class="btn"><img  src="4")x"));
    EXPECT_EQ(testsupport::liens(pan), QStringList({"hrx:MasquerPanneau"}));
    ASSERT_TRUE(cliqueLien(pan, "hrx:MasquerPanneau"));
    EXPECT_EQ(clics, 1);
}

TEST(IconesTheme, ChaqueNomDuThemeExiste)
{
    testsupport::initialiseApparenceProgramme();
    // hasThemeIcon looks in the current theme, so the checks of the table mean something only if
    // the program's own theme is the one in use.
    ASSERT_EQ(QIcon::themeName(), THEME_ICONES);
    for (const TIconeTheme &e : tableIconesTheme())
        testsupport::essaieLigne(e.FNomImage, [&] {
            EXPECT_TRUE(QIcon::hasThemeIcon(QLatin1String(e.FNomTheme))) << e.FNomTheme;
            EXPECT_EQ(nomIconeTheme(QLatin1String(e.FNomImage)), QLatin1String(e.FNomTheme));
            const QImage image = iconeProgramme(QLatin1String(e.FNomImage)).pixmap(48, 48).toImage();
            ASSERT_FALSE(image.isNull());
            // Something is drawn; a faded image is no more than partly opaque.
            int alphaMax = 0;
            // The highest alpha over the whole image tells two things: 0 means that nothing was
            // drawn, and the maximum bounds the opacity of a faded image.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    alphaMax = std::max(alphaMax, qAlpha(image.pixel(x, y)));
            EXPECT_GT(alphaMax, 0);
            if (e.FEstompee) {
                // One unit is allowed above the exact product, for the rounding of the alpha to a
                // whole number.
                EXPECT_LE(alphaMax, 255 * OPACITE_IMAGE_ESTOMPEE + 1);
            }
        });
    const std::vector<QIcon> assistant = imagesListe(TListeImages::tliAssistantDemarrage);
    // The panel's HTML names these images by their index, and the highest one expected above is
    // 17, so the list must hold 18.
    ASSERT_EQ(assistant.size(), 18u);
    for (const QIcon &i : assistant)
        EXPECT_FALSE(i.isNull());
    // An unknown name gives a null icon and an empty theme name, not a substitute image.
    EXPECT_TRUE(iconeProgramme("INCONNUE").isNull());
    EXPECT_TRUE(nomIconeTheme("INCONNUE").isEmpty());
}
