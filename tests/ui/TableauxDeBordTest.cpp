// The AED dashboard and its grid, and the posts dashboard: their rules in tables, then the
// real dashboards driven on fixture years.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame05TableauDeBordPostes.h"
#include "src/forms/RoutinesTableauxDeBord.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/EnvironnementTableauxDeBord.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/DialoguesModaux.h"

#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::ReponseMessage;
using testsupport::surProchainDialogue;

namespace {

using TEnvironnement = testsupport::TEnvironnementTableauxDeBord;

// The index is one of those the frame publishes through indices(). renvoieControl's result is
// dereferenced unchecked, so the index must belong to a bar entry that has a widget.
bool actif(const zk::TBarreOutils &aBarre, int aIndice)
{
    return aBarre.renvoieControl(aIndice)->isEnabled();
}

// The click is synchronous: whatever the button triggers, modal boxes included, has run when this
// returns. Answers to dialogs must therefore be armed before calling it. A failed ASSERT leaves
// this helper, not the calling test, and Qt ignores click() on a disabled button, hence the calls
// to actif() around many clicks.
void clique(const zk::TBarreOutils &aBarre, int aIndice)
{
    auto *b = qobject_cast<QToolButton *>(aBarre.renvoieControl(aIndice));
    ASSERT_NE(b, nullptr);
    b->click();
}

// The cells of a column of the grid as shown, top to bottom.
QStringList colonne(const TGrilleAEDAssistant &aGrille, TTypeColonneTableauDeBordAED aType)
{
    // Rows are read through the proxy, so the list follows the current filter and sort. The column
    // number comes from the source model and is used unchanged in the proxy, which relies on both
    // having the same columns.
    QStringList textes;
    const int c = aGrille.modele().colonne(aType);
    for (int l = 0; l < aGrille.proxy().rowCount(); ++l)
        textes << aGrille.proxy().data(aGrille.proxy().index(l, c)).toString();
    return textes;
}

// Answers the next message boxes in turn, keeping their texts.
void repondEnChaine(QList<QMessageBox::StandardButton> aBoutons, QStringList &aTextes)
{
    // End of the recursion: once the last answer has been used, no further dialog handler is
    // armed.
    if (aBoutons.isEmpty())
        return;
    // The remaining answers are copied into the handler, which is mutable so that it can consume
    // them. The texts are held by reference, so the caller's list must outlive the last box.
    surProchainDialogue([aBoutons, &aTextes](QWidget *w) mutable {
        auto *m = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(m, nullptr);
        aTextes << m->text();
        const QMessageBox::StandardButton bouton = aBoutons.takeFirst();
        // The next answer is armed before the button is pressed, because the click may close this
        // box and let the code under test open the following one at once. With {Yes, No}, the
        // first box takes Yes and re-arms with {No}.
        repondEnChaine(aBoutons, aTextes);
        m->button(bouton)->click();
    });
}

// Snapshot of the colours keyed by identifier, so two snapshots compare equal whatever the order
// of the team. The colours are copied, so a later recolouring does not alter an earlier snapshot.
std::map<qint64, zk::TColor> couleursAED(const TEquipe &aEquipe)
{
    std::map<qint64, zk::TColor> c;
    for (const TSurveillant *s : aEquipe.elements())
        c[s->id()] = s->couleur();
    return c;
}

// Same snapshot for the posts, compared before and after an undo.
std::map<qint64, zk::TColor> couleursPostes(const TListePostes &aPostes)
{
    std::map<qint64, zk::TColor> c;
    for (const TPosteVieScolaire *p : aPostes.elements())
        c[p->id()] = p->couleur();
    return c;
}

} // namespace

// Rules -----------------------------------------------------------------------------------

TEST(RoutinesTableauxDeBord, textesDeLaGrille)
{
    EXPECT_EQ(texteAnneesExperience(0), QStringLiteral("-"));
    EXPECT_EQ(texteAnneesExperience(1), QStringLiteral("1 an"));
    EXPECT_EQ(texteAnneesExperience(3), QStringLiteral("3 ans"));
    // -1 stands for no filter on the ratio; another value is written into the title as a
    // percentage. The same title is read back from the real grid's header in
    // leFiltreNeMontreQueLaQuotiteChoisie.
    EXPECT_EQ(texteEnTeteColonneNom(-1), QStringLiteral("  Tous les AED dans l'équipe cette année"));
    EXPECT_EQ(texteEnTeteColonneNom(50), QStringLiteral("  AED à 50 % dans l'équipe cette année"));
    // Durations are passed in minutes. 20 * 60 = 1200 gives "20h" with the zero minutes left out,
    // while 35 * 60 + 5 = 2105 gives "35h05", the minutes padded to two digits. The boolean adds
    // the "(imposé)" suffix.
    EXPECT_EQ(texteHoraireHebdomadaire(20 * 60, true), QStringLiteral("20h (imposé)"));
    EXPECT_EQ(texteHoraireHebdomadaire(35 * 60 + 5, false), QStringLiteral("35h05"));
}

// Four columns share the width left after the two margins and the three gaps, and the last column
// takes the remainder of the division.
TEST(RoutinesTableauxDeBord, largeursDesColonnesDePostes)
{
    struct Cas
    {
        int largeur, espacement, gauche, droite;
        std::array<int, 4> attendu;
    };
    // For 1000 with gaps of 5: 1000 - 3 * 5 = 985, and 985 / 4 = 246 remainder 1, hence 246, 246,
    // 246, 247. With 1003 the 988 left divide exactly into 247. Margins of 10 on both sides leave
    // 965, so 241 three times and 242. A width of 15 is used up by the gaps, and the columns fall
    // to 0.
    const Cas cas[] = {{1000, 5, 0, 0, {246, 246, 246, 247}},
                       {1003, 5, 0, 0, {247, 247, 247, 247}},
                       {1000, 5, 10, 10, {241, 241, 241, 242}},
                       {15, 5, 0, 0, {0, 0, 0, 0}}};
    for (const Cas &c : cas)
        EXPECT_EQ(largeursColonnesPostes(c.largeur, c.espacement, c.gauche, c.droite), c.attendu) << c.largeur;
}

TEST(RoutinesTableauxDeBord, textesDesColonnesDePostes)
{
    // Under an hour the time is in minutes, from an hour on in hours: 120 gives "2h" and 125 gives
    // "2h05". A time of 0 drops the parenthesis altogether, which colonnesTempsEtTextesEchappes
    // relies on to detect posts with a time of use.
    EXPECT_EQ(texteItemPostePlanning(QStringLiteral("Accueil"), 45), QStringLiteral("Accueil (45 mn)"));
    EXPECT_EQ(texteItemPostePlanning(QStringLiteral("Accueil"), 120), QStringLiteral("Accueil (2h)"));
    EXPECT_EQ(texteItemPostePlanning(QStringLiteral("Accueil"), 125), QStringLiteral("Accueil (2h05)"));
    EXPECT_EQ(texteItemPostePlanning(QStringLiteral("Accueil"), 0), QStringLiteral("Accueil"));
    // The footers have three forms: none, a single one, and a number from two up. The maximum is
    // passed in by the caller.
    EXPECT_EQ(texteFooterTousLesPostes(0, 25), QStringLiteral("Aucun poste \"Vie Scolaire\" (sur un maximum de 25)"));
    EXPECT_EQ(texteFooterTousLesPostes(1, 25), QStringLiteral("Un seul poste \"Vie Scolaire\" (sur un maximum de 25)"));
    EXPECT_EQ(texteFooterTousLesPostes(7, 25), QStringLiteral("7 postes \"Vie Scolaire\" (sur un maximum de 25)"));
    // The flag wins over the count: without a semainier the footer says that none exists, even
    // though 3 is passed.
    EXPECT_EQ(texteFooterSemainier(3, false), QStringLiteral("Aucun semainier créé pour le moment"));
    EXPECT_EQ(texteFooterSemainier(1, true), QStringLiteral("Un seul poste utilisé dans le semainier"));
    EXPECT_EQ(texteFooterInutilises(2), QStringLiteral("2 postes inutilisés"));
    EXPECT_EQ(texteFooterPlanning(0, QStringLiteral("P1")), QStringLiteral("Aucun poste utilisé dans \"P1\""));
}

TEST(RoutinesTableauxDeBord, etatsDeLaBarreDesAED)
{
    // The base case has what the buttons need: a selected AED, the AED colour mode, AED in both
    // colour modes, a colouring to undo and names that can still be capitalised. The later cases
    // copy it and change one or two inputs, so a button that closes does so because of them.
    const TEntreesBarreAED base{.selection = true,
                                .modeCouleurAED = true,
                                .nombreEnCouleurAutomatique = 2,
                                .nombreEnCouleurPersonnalisee = 1,
                                .undoCouleurs = true,
                                .majusculesPertinent = true};
    const TEtatsBarreAED tout = etatsBarreAED(base);
    EXPECT_TRUE(tout.ajouter && tout.ajouterPlusieurs && tout.supprimer && tout.modifier && tout.dupliquer);
    EXPECT_TRUE(tout.couleur && tout.aleatoire && tout.personnalisees && tout.automatiques && tout.undoCouleurs);
    EXPECT_TRUE(tout.majuscules && tout.calculateurReserve);

    // In viewer mode the editing and colouring commands close although the rest of the input would
    // allow them. The reserve calculator stays open, since it can be consulted without keeping its
    // result.
    TEntreesBarreAED visionneuse = base;
    visionneuse.visionneuse = true;
    const TEtatsBarreAED v = etatsBarreAED(visionneuse);
    EXPECT_FALSE(v.ajouter || v.ajouterPlusieurs || v.supprimer || v.modifier || v.dupliquer || v.couleur ||
                 v.aleatoire || v.personnalisees || v.automatiques || v.undoCouleurs || v.majuscules);
    EXPECT_TRUE(v.calculateurReserve);

    // Outside the AED colour mode the five colour commands close together, undo included, even
    // with a colouring left to undo.
    TEntreesBarreAED autreMode = base;
    autreMode.modeCouleurAED = false;
    const TEtatsBarreAED m = etatsBarreAED(autreMode);
    EXPECT_FALSE(m.couleur || m.aleatoire || m.personnalisees || m.automatiques || m.undoCouleurs);

    // Two inputs change here. An existing semainier closes the multiple addition but not the
    // single one, and a selected AED in automatic colour closes the choice of a colour. The first
    // effect is seen on the real bar in ajouterPlusieursAEDSuitLeSemainier.
    TEntreesBarreAED semainier = base;
    semainier.semainierCree = true;
    semainier.selectionEnCouleurAutomatique = true;
    const TEtatsBarreAED s = etatsBarreAED(semainier);
    EXPECT_FALSE(s.ajouterPlusieurs);
    EXPECT_FALSE(s.couleur);
    EXPECT_TRUE(s.ajouter);
}

// AED grid ----------------------------------------------------------------------------------

TEST(GrilleAED, leFiltreNeMontreQueLaQuotiteChoisie)
{
    TEnvironnement env({.nombreAED = 12, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    // The expected number of rows is counted from the team itself, so the test does not depend on
    // how the fixture spreads the ratios. The ASSERT below makes sure the filter has something to
    // show.
    int aCinquante = 0;
    for (const TSurveillant *s : env.annee->equipe().elements())
        aCinquante += s->contratActuel()->quotite() == 50 ? 1 : 0;
    ASSERT_GT(aCinquante, 0);
    // findText returns -1 when the entry is missing and 0 is the entry that shows every ratio, so
    // a usable index is strictly positive.
    const int indice = cadre.comboBoxQuotite()->findText(QStringLiteral("50 %"));
    ASSERT_GT(indice, 0);
    EXPECT_EQ(cadre.comboBoxQuotite()->itemText(0), QStringLiteral("Voir toutes les quotités"));
    cadre.comboBoxQuotite()->setCurrentIndex(indice);

    TGrilleAEDAssistant &g = cadre.grilleAssistant();
    EXPECT_EQ(g.proxy().rowCount(), aCinquante);
    EXPECT_EQ(g.proxy().headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("  AED à 50 % dans l'équipe cette année"));
    // Numbers belong to the displayed rows, not to the AED: under the filter they run from 1 to
    // the number of rows shown, without gaps.
    QStringList numeros;
    for (int i = 1; i <= aCinquante; ++i)
        numeros << QString::number(i);
    EXPECT_EQ(colonne(g, TTypeColonneTableauDeBordAED::tctNumero), numeros);
    EXPECT_EQ(colonne(g, TTypeColonneTableauDeBordAED::tctQuotite), QStringList(aCinquante, QStringLiteral("50 %")));

    // The choice survives a refresh while that ratio exists.
    cadre.miseAJour();
    // miseAJour must put the same ratio back in the combo box and keep it applied; a return to
    // entry 0 would show the 12 AED again.
    EXPECT_EQ(cadre.comboBoxQuotite()->currentText(), QStringLiteral("50 %"));
    EXPECT_EQ(g.proxy().rowCount(), aCinquante);
}

TEST(GrilleAED, experienceEtHoraireImposeDansLesCellules)
{
    TEnvironnement env({.nombreAED = 3, .nombrePlannings = 1, .avecSemainier = false});
    TEquipe &equipe = env.annee->equipe();
    // One value for each form of the text: "-" for 0, the singular for 1 and the plural for 3.
    const int annees[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
        equipe.renvoieObjet(i)->setAnneesExperience(annees[i]);
    // An imposed duration counts once the automatic calculation is switched off, so both setters
    // are called. They come before the frame is built, so the grid reads them on its first fill.
    // 20 * 60 minutes must show as "20h (imposé)".
    TContrat &c = *equipe.renvoieObjet(0)->contratActuel();
    c.setHoraireHebdomadaireAutomatique(false);
    c.setHoraireHebdomadaireImpose(20 * 60);
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    const TGrilleAEDAssistant &g = cadre.grilleAssistant();
    // The grid may order the AED differently from the team, so each text is stored under the
    // identifier carried by its row in ROLE_ID_AED, then looked up by AED.
    std::map<qint64, QString> experience;
    for (int l = 0; l < g.proxy().rowCount(); ++l)
        experience[g.proxy().data(g.proxy().index(l, 0), TModeleGrilleAED::ROLE_ID_AED).value<qint64>()] =
            colonne(g, TTypeColonneTableauDeBordAED::tctAnneesExperience)[l];
    EXPECT_EQ(experience[equipe.renvoieObjet(0)->id()], QStringLiteral("-"));
    EXPECT_EQ(experience[equipe.renvoieObjet(1)->id()], QStringLiteral("1 an"));
    EXPECT_EQ(experience[equipe.renvoieObjet(2)->id()], QStringLiteral("3 ans"));
    EXPECT_TRUE(
        colonne(g, TTypeColonneTableauDeBordAED::tctHoraireHebdomadaire).contains(QStringLiteral("20h (imposé)")));
}

// The sort chosen by the user has to hold when a row arrives through the dialog, with the row
// numbers recomputed for the new order.
TEST(GrilleAED, leTriParQuotiteSurvitALAjoutEtLesNumerosSuivent)
{
    TEnvironnement env({.nombreAED = 8, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    TGrilleAEDAssistant &g = cadre.grilleAssistant();
    const int colonneQuotite = g.modele().colonne(TTypeColonneTableauDeBordAED::tctQuotite);
    // A click on the header sorts; a second one reverses.
    g.grille().horizontalHeader()->sectionClicked(colonneQuotite);
    g.grille().horizontalHeader()->sectionClicked(colonneQuotite);

    // A new AED at 25 % through the dialog.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        f->edtNom()->setText(QStringLiteral("ZORRO"));
        f->edtPrenom()->setText(QStringLiteral("Diego"));
        f->edtDiminutif()->setText(QStringLiteral("Diego"));
        f->rbHomme()->setChecked(true);
        // The ratio is set before the hours are calculated. Both steps precede the check that the
        // dialog can be validated, because a disabled button would ignore the mouse click.
        QTest::mouseClick(f->findChild<QToolButton *>(QStringLiteral("btn25")), Qt::LeftButton);
        QTest::mouseClick(f->bouton(QStringLiteral("btnCalculerNombreHeures")), Qt::LeftButton);
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    // The handler above is already armed, so this click opens the dialog, fills it, validates it
    // and returns with the ninth AED in the team.
    clique(cadre.barreOutils(), cadre.indices().ajouter);
    ASSERT_EQ(env.annee->equipe().effectif(), 9);

    const QStringList quotites = colonne(g, TTypeColonneTableauDeBordAED::tctQuotite);
    ASSERT_EQ(quotites.size(), 9);
    // A cell such as "50 %" is cut at the space and its first part compared as a number. Comparing
    // the texts would rank "100 %" below "50 %". Equal neighbours are allowed, as several AED
    // share a ratio.
    for (int i = 1; i < quotites.size(); ++i)
        EXPECT_GE(quotites[i - 1].split(' ')[0].toInt(), quotites[i].split(' ')[0].toInt()) << i;
    // 25 % is the ratio of the AED just added, so a descending order ends on it; a new row simply
    // appended to an ascending grid would fail the loop above.
    EXPECT_EQ(quotites.last(), QStringLiteral("25 %"));
    QStringList numeros;
    for (int i = 1; i <= 9; ++i)
        numeros << QString::number(i);
    EXPECT_EQ(colonne(g, TTypeColonneTableauDeBordAED::tctNumero), numeros);
    EXPECT_EQ(g.grille().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// AED dashboard -----------------------------------------------------------------------------

TEST(TableauDeBordAED, avecQuaranteAEDLesAjoutsSontRefuses)
{
    // The team starts exactly at the limit quoted in the messages, so the very next addition must
    // be refused.
    TEnvironnement env({.nombreAED = 40, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    // The selection is part of what decides the state of the bar, and the duplicate button has to
    // be active for its refusal message to be reached.
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(env.annee->equipe().renvoieObjet(0)->id()));
    const QString ajout =
        QStringLiteral("Le nombre d'AED par année scolaire est limité à 40. Impossible d'en ajouter encore.");
    struct Cas
    {
        int bouton;
        QString message;
    };
    const Cas cas[] = {
        {cadre.indices().ajouter, ajout},
        {cadre.indices().ajouterPlusieurs, ajout},
        {cadre.indices().dupliquer,
         QStringLiteral(
             "Le nombre d'AED dans l'équipe est limité à 40 par année scolaire. Impossible d'en ajouter à la "
             "liste existante.")}};
    // At the limit the buttons stay active and the refusal comes as a message. The answer is armed
    // before the click, since the box blocks until it is closed. The team must still count 40
    // after each attempt.
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.bouton, [&] {
            ASSERT_TRUE(actif(cadre.barreOutils(), c.bouton));
            ReponseMessage reponse(QMessageBox::Ok);
            clique(cadre.barreOutils(), c.bouton);
            EXPECT_TRUE(reponse.vue());
            EXPECT_EQ(reponse.texte(), c.message);
            EXPECT_EQ(env.annee->equipe().effectif(), 40);
        });
}

TEST(TableauDeBordAED, ajouterPlusieursAEDSuitLeSemainier)
{
    TEnvironnement env({.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    EXPECT_FALSE(actif(cadre.barreOutils(), cadre.indices().ajouterPlusieurs));
    // The data changes first and the event is sent afterwards, so that the frame recomputes its
    // bar from a year that no longer has a semainier. The test sends the event itself because it
    // removes the semainier directly on the year.
    env.annee->supprimeSemainier();
    env.dispatcher.apresSuppressionSemainier();
    EXPECT_TRUE(actif(cadre.barreOutils(), cadre.indices().ajouterPlusieurs));
}

TEST(TableauDeBordAED, deuxColorationsPuisAnnulationNeDefaitQueLaSeconde)
{
    // A fixed seed makes the draws repeatable, so the check that the second colouring differs from
    // the first gives the same result on each run. It is set before the fixture is built, so draws
    // made there would be covered too.
    zk::TAleatoire::fixeGraine(7);
    TEnvironnement env({.nombreAED = 8, .nombrePlannings = 1, .avecSemainier = false});
    // The team is put in automatic colour before the frame exists, so its bar is computed from
    // this state from the start.
    for (TSurveillant *s : env.annee->equipe().elements())
        s->setCouleurAutomatique(true);
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    const zk::TBarreOutils &b = cadre.barreOutils();
    EXPECT_FALSE(actif(b, cadre.indices().undoCouleurs));
    {
        // The braces end the life of the armed answer before the next one is created.
        ReponseMessage oui(QMessageBox::Yes);
        clique(b, cadre.indices().aleatoire);
    }
    // The reference is the state between the two colourings. An undo that went back to the initial
    // colours would be caught by the comparison with this snapshot.
    const auto apresPremiere = couleursAED(env.annee->equipe());
    // Taken before the second colouring, so the final check covers that colouring and its undo
    // together.
    const auto marque = env.collector.marqueModifications();
    {
        ReponseMessage oui(QMessageBox::Yes);
        clique(b, cadre.indices().aleatoire);
    }
    EXPECT_NE(couleursAED(env.annee->equipe()), apresPremiere);
    EXPECT_TRUE(actif(b, cadre.indices().undoCouleurs));
    clique(b, cadre.indices().undoCouleurs);
    EXPECT_EQ(couleursAED(env.annee->equipe()), apresPremiere);
    // The undo has a single level: two colourings were made, yet after one undo the button closes.
    EXPECT_FALSE(actif(b, cadre.indices().undoCouleurs));
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
}

TEST(TableauDeBordAED, lesBasculesDeCouleurSontEnregistrees)
{
    TEnvironnement env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    TSurveillant &aed = *env.annee->equipe().renvoieObjet(0);
    const bool avant = aed.couleurAutomatique();
    // A mark remembers the point reached in the recorded actions, and modifieDepuis tells whether
    // something was recorded after it. The bascule is called directly on the frame, without going
    // through a menu.
    auto marque = env.collector.marqueModifications();
    cadre.basculerCouleurAED(aed.id());
    EXPECT_NE(aed.couleurAutomatique(), avant);
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));

    for (int bouton : {cadre.indices().automatiques, cadre.indices().personnalisees}) {
        // The mark is renewed for each button; otherwise the action recorded for the previous one
        // would satisfy the check.
        marque = env.collector.marqueModifications();
        // A button is closed when there is nothing for it to switch, which depends on the
        // fixture's colours and on the bascule above, so it is then passed over.
        if (!actif(cadre.barreOutils(), bouton))
            continue;
        ReponseMessage oui(QMessageBox::Yes);
        clique(cadre.barreOutils(), bouton);
        EXPECT_TRUE(env.collector.modifieDepuis(marque, false)) << bouton;
    }
}

TEST(TableauDeBordAED, enVisionneuseRienNeChange)
{
    TEnvironnement env({.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = false});
    // The argument true builds the context in viewer mode. The bar's rules for this mode are
    // tabled in etatsDeLaBarreDesAED; here they are checked on the real buttons.
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord(true));
    // The frame is given a size, shown and laid out by the event loop so that visualRect returns a
    // real cell for the mouse click below.
    cadre.resize(900, 500);
    cadre.show();
    QApplication::processEvents();
    const auto &i = cadre.indices();
    for (int bouton : {i.ajouterPlusieurs, i.ajouter, i.supprimer, i.modifier, i.couleur, i.dupliquer, i.majuscules,
                       i.aleatoire, i.personnalisees, i.automatiques, i.undoCouleurs, i.parametresMetier})
        EXPECT_FALSE(actif(cadre.barreOutils(), bouton)) << bouton;
    // False means that the frame did not take the key for itself.
    EXPECT_FALSE(cadre.onPanneauKeyPress(Qt::Key_X));
    // A right click selects nothing.
    QTableView &g = cadre.grilleAssistant().grille();
    const QRect cellule = g.visualRect(g.model()->index(0, 1));
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, cellule.center());
    // -1 is the value for no selected row.
    EXPECT_EQ(cadre.grilleAssistant().ligneSelectionnee(), -1);

    // The reserve calculator opens, but what it is given back is not kept.
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(env.annee->equipe().renvoieObjet(0)->id()));
    ASSERT_TRUE(actif(cadre.barreOutils(), i.reserve));
    // The value held by the reserve serves twice: to recognise the right spin box among those of
    // the dialog, and to check afterwards that it has not moved.
    const int semaines = env.reserve.nombreSemainesHabituelles();
    surProchainDialogue([semaines](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        ASSERT_NE(d, nullptr);
        // The dialog is accepted with a value lowered by 3. Accepting matters: cancelling would
        // leave the reserve unchanged in normal mode as well, and would prove nothing about the
        // viewer.
        for (QSpinBox *b : d->findChildren<QSpinBox *>())
            if (b->value() == semaines)
                b->setValue(semaines - 3);
        d->accept();
    });
    clique(cadre.barreOutils(), i.reserve);
    EXPECT_EQ(env.reserve.nombreSemainesHabituelles(), semaines);
    // The reserve must not be marked as filled in either, even though the dialog was accepted.
    EXPECT_FALSE(env.reserve.dejaRenseigne());
}

TEST(TableauDeBordAED, leMenuContextuelDeLAED)
{
    TEnvironnement env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    const TSurveillant &aed = *env.annee->equipe().renvoieObjet(0);
    const QString nom = aed.renvoieNomAAfficher(false);
    const QList<QAction *> actions = cadre.construitMenuContextuel(aed.id())->actions();
    // Checked before the entries are read by position below.
    ASSERT_GE(actions.size(), 8);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("<<< Menu contextuel pour l'AED \"%1\" >>>").arg(nom));
    // The first entry is a title, shown disabled so that it cannot be triggered.
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Modifier les informations générales de l'AED \"%1\"").arg(nom));
    QMenu *colonnes = nullptr;
    // The submenu of columns is recognised by the fact that its action carries a menu, not by its
    // position, so entries can be added before it.
    for (QAction *a : actions)
        if (a->menu())
            colonnes = a->menu();
    ASSERT_NE(colonnes, nullptr);
    EXPECT_EQ(colonnes->actions().size(), 15);
    // Hiding the sex column from the menu.
    const int colonneSexe = cadre.grilleAssistant().modele().colonne(TTypeColonneTableauDeBordAED::tctSexe);
    EXPECT_FALSE(cadre.grilleAssistant().grille().isColumnHidden(colonneSexe));
    // The first entry of the submenu is the sex column. Triggering it flips the column's
    // visibility, hence the check that it was visible beforehand.
    colonnes->actions().first()->trigger();
    EXPECT_TRUE(cadre.grilleAssistant().grille().isColumnHidden(colonneSexe));
}

TEST(TableauDeBordAED, modifierLeContratChangeLHoraireAffiche)
{
    TEnvironnement env({.nombreAED = 5, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    TSurveillant &aed = *env.annee->equipe().renvoieObjet(2);
    // The AED must start with automatic hours, so that the imposed hours found at the end can come
    // from the dialog alone.
    ASSERT_TRUE(aed.contratActuel()->horaireHebdomadaireAutomatique());
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(aed.id()));
    const auto marque = env.collector.marqueModifications();
    // Arms the answer to the contract dialog, with 20 hours, before the click that opens it.
    testsupport::imposeHoraireAuProchainDialogue(20);
    clique(cadre.barreOutils(), cadre.indices().modifier);

    // The hours the weekly planning's service summary compares with come from the same
    // calculation as the grid's cell.
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, env.annee->parametresMetier()),
              20 * 60);
    // The row is looked up by identifier in the source model, not in the proxy, so the sort and
    // filter of the display play no part in the check.
    const int ligne = cadre.grilleAssistant().modele().ligne(aed.id());
    ASSERT_GE(ligne, 0);
    const int c = cadre.grilleAssistant().modele().colonne(TTypeColonneTableauDeBordAED::tctHoraireHebdomadaire);
    EXPECT_EQ(cadre.grilleAssistant().modele().data(cadre.grilleAssistant().modele().index(ligne, c)).toString(),
              QStringLiteral("20h (imposé)"));
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
}

TEST(TableauDeBordAED, lesMajusculesSontDansLeFichierSauve)
{
    TEnvironnement env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TEquipe &equipe = env.annee->equipe();
    // A name with lower-case letters guarantees that there is something to capitalise; without it
    // the button could be closed from the start.
    equipe.renvoieObjet(1)->setNom(QStringLiteral("Martin"));
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    ASSERT_TRUE(actif(cadre.barreOutils(), cadre.indices().majuscules));
    const auto marque = env.collector.marqueModifications();
    {
        ReponseMessage oui(QMessageBox::Yes);
        clique(cadre.barreOutils(), cadre.indices().majuscules);
    }
    // Once the names are in capitals the command has nothing left to do and closes.
    EXPECT_FALSE(actif(cadre.barreOutils(), cadre.indices().majuscules));
    // The save at exit writes only when an action was recorded since the last save.
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
    QByteArray octets;
    {
        // The year is written to memory, then read back into a separate object. The writer must be
        // validated before the bytes are read, and the reader is opened with the same second
        // argument, 7.
        zk::TWriteFlowImpl flux(octets, 7);
        env.annee->Write(flux);
        flux.valider();
    }
    zk::TReadFlowImpl lecture(octets, 7);
    const TAnneeScolaire relue(lecture);
    // The search uses the capitalised surname followed by the first name as it stands: "Martin"
    // must have become "MARTIN" in the bytes written, not just in memory.
    EXPECT_NE(relue.equipe().renvoieAED(QStringLiteral("MARTIN %1").arg(equipe.renvoieObjet(1)->prenom())), nullptr);
    EXPECT_FALSE(relue.equipe().enMajusculesPertinent());
}

TEST(TableauDeBordAED, supprimerUnAEDAvecDeuxConfirmations)
{
    TEnvironnement env({.nombreAED = 6, .nombrePlannings = 2, .avecSemainier = true, .avecEvenements = false});
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    TPlanningHebdomadaire &planning = *env.annee->renvoiePlanningHebdomadaire(0);
    // The identifier is taken from a day bar, so the AED being deleted is really used in the
    // planning and its removal has bars to take away. -1 means that none was found.
    qint64 id = -1;
    for (const TBarrette *b : planning.listeDesBarrettes().elements())
        if (b->barretteJour()) {
            id = b->AEDid();
            break;
        }
    ASSERT_GE(id, 0);
    // An undo step of the planning that still holds its bars.
    planning.listeDesBarrettes().forceMiseAJourListeUNDO();
    // The name is copied before the deletion, since the AED can no longer be asked for it when the
    // question is compared.
    const QString nom = env.annee->equipe().objetParId(id)->renvoieNomAAfficher(false);
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(id));

    // Refused at the second question: nothing happens.
    QStringList questions;
    // Yes then No: the second box must appear, and its refusal must leave the AED in the team.
    repondEnChaine({QMessageBox::Yes, QMessageBox::No}, questions);
    clique(cadre.barreOutils(), cadre.indices().supprimer);
    ASSERT_EQ(questions.size(), 2);
    ASSERT_NE(env.annee->equipe().objetParId(id), nullptr);

    // Selected again so that the second attempt does not depend on what the refusal left selected.
    // The list of questions is emptied too, because repondEnChaine appends to it.
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(id));
    questions.clear();
    repondEnChaine({QMessageBox::Yes, QMessageBox::Yes}, questions);
    clique(cadre.barreOutils(), cadre.indices().supprimer);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0],
              QStringLiteral("Voulez-vous supprimer définitivement \"%1\" de l'équipe des AED\u00A0? (2e confirmation à "
                             "suivre)")
                  .arg(nom));
    EXPECT_TRUE(questions[1].startsWith(QStringLiteral("Confirmez-vous bien une 2e et dernière fois")));
    EXPECT_EQ(env.annee->equipe().objetParId(id), nullptr);
    EXPECT_EQ(cadre.grilleAssistant().modele().ligne(id), -1);
    // Undo in the planning brings none of its bars back.
    while (planning.listeDesBarrettes().undo()) {
    }
    // The loop above has gone back through the undo steps, including the one forced earlier while
    // the AED still had bars. A bar of the deleted AED coming back would point to someone no
    // longer in the team.
    for (const TBarrette *b : planning.listeDesBarrettes().elements())
        EXPECT_FALSE(b->barretteJour() && b->AEDid() == id);
    // For the semainier the requirement is stricter: no undo step at all may remain after the
    // deletion.
    EXPECT_FALSE(env.annee->semainier()->listeBarrettes().undo());
}

// Posts dashboard ---------------------------------------------------------------------------

TEST(TableauDeBordPostes, seulementLePosteAucunPoste)
{
    TEnvironnement env({.nombreAED = 3, .nombrePlannings = 1, .avecSemainier = false});
    TListePostes &postes = env.annee->listeDesPostes();
    // One post stands for the absence of a post. It is kept here, and the dashboard must neither
    // count it nor list it.
    const qint64 aucun = postes.renvoieIDAucunPoste();
    // The identifiers are gathered first and deleted in one go, because removing posts while
    // walking through the list would disturb the iteration.
    zk::TListeIdentifiants autres;
    for (const TPosteVieScolaire *p : postes.elements())
        if (p->id() != aucun)
            autres.append(p->id());
    postes.supprimeObjets(autres);
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    using C = TFrameTableauDeBordPostes::TColonne;
    EXPECT_EQ(cadre.footer(C::tcTous)->text(), QStringLiteral("Aucun poste \"Vie Scolaire\" (sur un maximum de 25)"));
    EXPECT_EQ(cadre.liste(C::tcTous)->count(), 0);
    EXPECT_EQ(cadre.liste(C::tcSemainier)->count(), 0);
    EXPECT_EQ(cadre.liste(C::tcInutilises)->count(), 0);
    // As long as no planning is chosen, the footer of that column is an instruction rather than a
    // count.
    EXPECT_EQ(cadre.footer(C::tcPlanning)->text(),
              QStringLiteral("Sélectionner un planning dans la liste en haut de la colonne"));
    const auto &i = cadre.indices();
    for (int bouton : {i.aleatoire, i.personnalisees, i.automatiques, i.undoCouleurs})
        EXPECT_FALSE(actif(cadre.barreOutils(), bouton)) << bouton;
}

TEST(TableauDeBordPostes, deuxColorationsPuisAnnulation)
{
    // Same purpose as in the AED test: repeatable draws, so that two successive colourings are
    // known to differ.
    zk::TAleatoire::fixeGraine(11);
    TEnvironnement env({.nombreAED = 3, .nombrePostes = 8, .nombrePlannings = 1, .avecSemainier = false});
    for (TPosteVieScolaire *p : env.annee->listeDesPostes().elements())
        p->setCouleurAutomatique(true);
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    const zk::TBarreOutils &b = cadre.barreOutils();
    EXPECT_FALSE(actif(b, cadre.indices().undoCouleurs));
    {
        ReponseMessage oui(QMessageBox::Yes);
        clique(b, cadre.indices().aleatoire);
    }
    // Colours after the first colouring, the state that a single undo must restore.
    const auto apresPremiere = couleursPostes(env.annee->listeDesPostes());
    {
        ReponseMessage oui(QMessageBox::Yes);
        clique(b, cadre.indices().aleatoire);
    }
    EXPECT_NE(couleursPostes(env.annee->listeDesPostes()), apresPremiere);
    ASSERT_TRUE(actif(b, cadre.indices().undoCouleurs));
    // Taken after both colourings, so what is found recorded at the end can only come from the
    // undo.
    const auto marque = env.collector.marqueModifications();
    clique(b, cadre.indices().undoCouleurs);
    EXPECT_EQ(couleursPostes(env.annee->listeDesPostes()), apresPremiere);
    EXPECT_FALSE(actif(b, cadre.indices().undoCouleurs));
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
}

TEST(TableauDeBordPostes, colonnesTempsEtTextesEchappes)
{
    TEnvironnement env(
        {.nombreAED = 6, .nombrePostes = 6, .nombrePlannings = 2, .avecSemainier = true, .avecEvenements = false});
    TListePostes &postes = env.annee->listeDesPostes();
    // A title full of markup characters: if it were not escaped, a rich-text display would show
    // "A&B" in bold instead of the title typed by the user.
    postes.ajoutePoste(QStringLiteral("<b>A&B</b>"));
    // Set before the frame is built, so the columns are filled with the times from the start.
    env.parametres.tableauDeBordPostes()->setAfficherTempsUtilisationPoste(true);
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    using C = TFrameTableauDeBordPostes::TColonne;
    EXPECT_TRUE(cadre.textesItems(C::tcTous).join('|').contains(QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;")));
    // The new post is used nowhere; the board's posts are listed.
    EXPECT_TRUE(cadre.textesItems(C::tcInutilises).join('|').contains(QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;")));
    EXPECT_GT(cadre.liste(C::tcSemainier)->count(), 0);

    const TPlanningHebdomadaire &planning = *env.annee->renvoiePlanningHebdomadaire(0);
    // The planning is chosen by its title, as in the list at the top of the column; until then the
    // column has no planning to describe.
    cadre.choisitPlanning(planning.intitule());
    const QStringList textes = cadre.textesItems(C::tcPlanning);
    ASSERT_FALSE(textes.isEmpty());
    EXPECT_TRUE(cadre.footer(C::tcPlanning)->text().contains(planning.intitule()));
    // Each item carries its time of use in the planning: "Title (2h05)".
    for (const QString &t : textes)
        EXPECT_TRUE(t.endsWith(')')) << t.toStdString();
}

TEST(TableauDeBordPostes, unChangementDeBarretteRafraichitUneFoisParTour)
{
    TEnvironnement env({.nombreAED = 4, .nombrePostes = 6, .nombrePlannings = 1, .avecSemainier = false});
    // A post added after the fixture was built is used by no bar, which guarantees at least one
    // entry in the unused column.
    env.annee->listeDesPostes().ajoutePoste(QStringLiteral("Nouveau poste"));
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    using C = TFrameTableauDeBordPostes::TColonne;
    const int inutilises = cadre.liste(C::tcInutilises)->count();
    ASSERT_GT(inutilises, 0);
    // A bar now uses an unused post: after the turn of the event loop, one refresh.
    TPlanningHebdomadaire &planning = *env.annee->renvoiePlanningHebdomadaire(0);
    // The post is taken from the frame's own list, so it is known to be shown as unused at this
    // point.
    const qint64 poste = cadre.listeIdentifiantsInutilises().first();
    qint64 barrette = -1;
    qint64 aed = -1;
    for (const TBarrette *x : planning.listeDesBarrettes().elements())
        if (x->barretteJour()) {
            barrette = x->id();
            aed = x->AEDid();
            break;
        }
    ASSERT_GE(barrette, 0);
    // The planning is changed directly, without the frame being told; the notifications are sent
    // by hand just below.
    ASSERT_NE(planning.listeDesBarrettes().fixePosteBarrette(barrette, poste, false), nullptr);
    // Five identical notifications in a row stand for a burst of changes. None of them may rebuild
    // the columns on the spot: the count stays the same until the event loop runs, then drops by
    // one.
    for (int i = 0; i < 5; ++i)
        cadre.I_apresModificationBarrette(false, barrette, aed, TTypeModificationBarrette::tmbPoste,
                                          TTypeBarrette::tbJour, planning.id());
    EXPECT_EQ(cadre.liste(C::tcInutilises)->count(), inutilises);
    QApplication::processEvents();
    EXPECT_EQ(cadre.liste(C::tcInutilises)->count(), inutilises - 1);
    // A change of coefficient leaves it alone.
    cadre.I_apresModificationBarrette(false, barrette, aed, TTypeModificationBarrette::tmbCoefficient,
                                      TTypeBarrette::tbJour, planning.id());
    EXPECT_FALSE(cadre.listeIdentifiantsInutilises().contains(poste));
}

TEST(TableauDeBordPostes, enVisionneuse)
{
    TEnvironnement env({.nombreAED = 3, .nombrePostes = 5, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord(true));
    const auto &i = cadre.indices();
    for (int bouton : {i.ajouter, i.habituels, i.pressePapiers, i.fichier, i.modifier, i.supprimer,
                       i.supprimerInutilises, i.aleatoire, i.personnalisees, i.automatiques, i.undoCouleurs})
        EXPECT_FALSE(actif(cadre.barreOutils(), bouton)) << bouton;
    // Copying changes nothing in the year, so it is the command left open to the viewer.
    EXPECT_TRUE(actif(cadre.barreOutils(), i.copier));
    EXPECT_FALSE(cadre.onPanneauKeyPress(Qt::Key_X));
}

TEST(TableauDeBordPostes, leMenuContextuelDuPoste)
{
    TEnvironnement env({.nombreAED = 3, .nombrePostes = 5, .nombrePlannings = 1, .avecSemainier = false});
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    TPosteVieScolaire &p = *env.annee->listeDesPostes().renvoiePoste(testsupport::annee_factice::intitulesPostes()[0]);
    // Forces the automatic mode so that the last entry offers the switch to the personal colour;
    // its wording depends on the current mode of the post.
    p.setCouleurAutomatique(true);
    const QList<QAction *> actions = cadre.construitMenuContextuel(p.id())->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("<<< Menu contextuel pour le poste \"%1\" >>>").arg(p.intitule()));
    EXPECT_EQ(actions[3]->text(),
              QStringLiteral("Basculer le poste \"%1\" en mode \"couleur personnalisée\"").arg(p.intitule()));
    // Taken after the direct change of mode above, so that the recorded action is the one made by
    // the menu.
    const auto marque = env.collector.marqueModifications();
    actions[3]->trigger();
    EXPECT_FALSE(p.couleurAutomatique());
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
}

TEST(TableauDeBordAED, laCouleurPersonnaliseeChoisieEstEnregistree)
{
    TEnvironnement env({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    TSurveillant &aed = *env.annee->equipe().renvoieObjet(1);
    // The colour button is closed for an AED in automatic colour, as tabled in
    // etatsDeLaBarreDesAED, so the AED is switched to a personal colour first.
    aed.setCouleurAutomatique(false);
    TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
    QColor proposee;
    // choixCouleur replaces the colour dialog: it receives the colour proposed and returns the one
    // chosen. The argument is kept to check that the choice starts from the AED's current colour.
    cadre.choixCouleur = [&proposee](const QColor &aCouleur) -> std::optional<QColor> {
        proposee = aCouleur;
        return QColor(0x12, 0x34, 0x56);
    };
    const QColor avant = zk::versQColor(aed.couleur());
    ASSERT_TRUE(cadre.grilleAssistant().selectionneAED(aed.id()));
    ASSERT_TRUE(actif(cadre.barreOutils(), cadre.indices().couleur));
    const auto marque = env.collector.marqueModifications();
    clique(cadre.barreOutils(), cadre.indices().couleur);
    EXPECT_EQ(proposee, avant);
    EXPECT_EQ(zk::versQColor(aed.couleur()), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(env.collector.modifieDepuis(marque, false));
    // The row stays selected, and shows the colour when not selected.
    EXPECT_EQ(cadre.grilleAssistant().idAEDSelectionne(), aed.id());
    const TModeleGrilleAED &m = cadre.grilleAssistant().modele();
    // The background is asked of the model, which does not know about the selection. The row on
    // screen is still selected and may be painted differently.
    EXPECT_EQ(m.data(m.index(m.ligne(aed.id()), 1), Qt::BackgroundRole).value<QColor>(), QColor(0x12, 0x34, 0x56));
}

TEST(TableauDeBordPostes, supprimerLesInutilisesGardeCeuxQuOnNePeutEffacer)
{
    TEnvironnement env({.nombreAED = 3, .nombrePostes = 5, .nombrePlannings = 1, .avecSemainier = false});
    TListePostes &postes = env.annee->listeDesPostes();
    postes.ajoutePoste(QStringLiteral("Libre"));
    TPosteVieScolaire *garde = postes.ajoutePoste(QStringLiteral("Gardé"));
    // Both added posts are unused, but this one is marked as not erasable and must survive the
    // bulk deletion.
    garde->setEffacable(false);
    // Kept apart so that the checks after the deletion do not go through the pointer.
    const qint64 idGarde = garde->id();
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord());
    using C = TFrameTableauDeBordPostes::TColonne;
    // Exactly the two posts just added, which also establishes that the fixture's own posts are
    // all in use.
    ASSERT_EQ(cadre.liste(C::tcInutilises)->count(), 2);
    const int avant = postes.effectif();
    {
        ReponseMessage oui(QMessageBox::Yes);
        clique(cadre.barreOutils(), cadre.indices().supprimerInutilises);
        // The question counts the unused posts, 2, not those that can be erased: after Yes the
        // list loses a single post. The text is read while the armed answer still exists.
        EXPECT_EQ(oui.texte(),
                  QStringLiteral("Voulez-vous vraiment supprimer les 2 postes \"Vie Scolaire\" inutilisés\u00A0?"));
    }
    EXPECT_EQ(postes.effectif(), avant - 1);
    EXPECT_EQ(postes.renvoiePoste(QStringLiteral("Libre")), nullptr);
    // The protected post stays listed as unused, so the column goes from 2 entries to 1 rather
    // than to 0.
    EXPECT_EQ(cadre.listeIdentifiantsInutilises(), zk::TListeIdentifiants{idGarde});
    EXPECT_EQ(cadre.liste(C::tcInutilises)->count(), 1);
}
