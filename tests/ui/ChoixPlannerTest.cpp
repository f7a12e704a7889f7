// The post and AED choosers of the planner views, driven by clicks: the information line,
// the selection buttons, the ratio filter, "Valider" and "Annuler", and the AED display
// groups with their limits and journal entries; then the choosers opened from a view, which
// stay open over the boxes of the groups.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/forms/Frame08ChoisirPoste.h"
#include "src/forms/Frame09ChoisirAED.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"

#include "zk/src/classes/TListeIdentifiantsAssistant.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// One flag per row, in list order, so a test compares the whole selection with a single literal
// list. A partially checked row would count as false.
QList<bool> coches(const QListWidget &aListe)
{
    QList<bool> l;
    for (int i = 0; i < aListe.count(); ++i)
        l << (aListe.item(i)->checkState() == Qt::Checked);
    return l;
}

// Qt drops mouse clicks sent to a disabled widget, so without this assertion a wrong button state
// would show up only later, as a selection that did not change. The assertion leaves this helper
// alone: the calling test goes on after the failure, which names the button.
void clique(QAbstractButton *aBouton)
{
    ASSERT_TRUE(aBouton->isEnabled()) << aBouton->objectName().toStdString();
    QTest::mouseClick(aBouton, Qt::LeftButton);
}

// A click on the check box of item aIndex, as a user toggles it.
void basculeElement(QListWidget &aListe, int aIndex)
{
    QListWidgetItem *item = aListe.item(aIndex);
    // Setting the state makes the list widget emit itemChanged, the signal a user's tick gives, so
    // a frame listening to it reacts in the same way.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// One member per entry of aQuotites, with names built from its index: entry 0 gives NOM0 and D0.
// aFemmes may be shorter than aQuotites, and a missing entry counts as false. The contracts run
// from 1 September 2025 to 31 August 2026, so a test that looks at the team on a given date must
// choose it in that range.
std::unique_ptr<TEquipe> equipe(const QList<int> &aQuotites, const QList<bool> &aFemmes = {})
{
    auto e = std::make_unique<TEquipe>();
    for (int i = 0; i < aQuotites.size(); ++i)
        e->ajouteSurveillant(TDonneesSurveillant{.femme = i < aFemmes.size() && aFemmes[i],
                                                 .nom = QStringLiteral("NOM%1").arg(i),
                                                 .prenom = QStringLiteral("Prénom"),
                                                 .diminutif = QStringLiteral("D%1").arg(i)},
                             TDonneesContrat{.anneeScolaire = 2025,
                                             .dateDebut = QDate(2025, 9, 1),
                                             .dateFin = QDate(2026, 8, 31),
                                             .quotite = aQuotites[i],
                                             .nombreHeures = 1607});
    return e;
}

struct TTheme0
{
    // Must stay declared before theme: members are built in declaration order, and theme receives
    // this object in its constructor.
    TCouleursApplication couleurs;
    TTheme theme{couleurs};
};

} // namespace

TEST(ChoixPoste, TextesDesPostesEtDeLInformation)
{
    EXPECT_EQ(texteInformationsPostes(0, 5), QStringLiteral("Aucun poste sélectionné sur un total de 5"));
    EXPECT_EQ(texteInformationsPostes(1, 5), QStringLiteral("1 seul poste sélectionné sur un total de 5"));
    EXPECT_EQ(texteInformationsPostes(3, 5), QStringLiteral("3 postes sélectionnés sur un total de 5"));
    EXPECT_EQ(libellePosteUtilise(QStringLiteral("Accueil"), 90), QStringLiteral("Accueil (1h30)"));
    EXPECT_EQ(libellePosteUtilise(QStringLiteral("Accueil"), 0), QStringLiteral("Accueil"));
}

TEST(ChoixPoste, BoutonsValiderEtAnnuler)
{
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 6, .nombrePostes = 4, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    TTheme0 t;
    TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaireActif();
    zk::TListeIdentifiantsAssistant affiches;
    // A reference list filled separately from the chooser, against which its ids and their order
    // are checked. It holds five posts for nombrePostes = 4, so index 4 is the last one.
    TListeAEDPostesAffiches tous(*annee);
    tous.remplirListePostes();
    // The last post left unused.
    zk::TListeIdentifiants aSupprimer;
    for (const TBarrette *b : std::as_const(planning.listeDesBarrettes()).elements())
        if (b->posteId() == tous.listePostes().getId(4))
            aSupprimer << b->id();
    // The ids were gathered first because removing a barrette inside the loop above would change
    // the list being walked.
    for (const qint64 id : aSupprimer)
        planning.listeDesBarrettes().supprimeBarrette(id, false);
    // Only the post at index 1 is shown, so the chooser must open with the second row alone
    // checked.
    affiches.videEtAjoute(tous.listePostes().getId(1));
    int valides = 0, annules = 0;
    TFrameChoisirPoste f(
        nullptr, planning, *annee, t.theme, affiches, [&](TFrameChoisirPoste &) { ++valides; },
        [&](TFrameChoisirPoste &) { ++annules; });
    QListWidget &liste = *f.clstboxAED();
    ASSERT_EQ(liste.count(), 5);
    EXPECT_EQ(f.listeIdentifiants(), tous.listePostes().listeIdentifiants());
    EXPECT_EQ(coches(liste), (QList<bool>{false, true, false, false, false}));
    EXPECT_EQ(f.lblInformations()->text(), QStringLiteral("1 seul poste sélectionné sur un total de 5"));
    QList<bool> utilises;
    for (int i = 0; i < 5; ++i) {
        const int minutes = renvoieTempsUtilisationPostePlanningHebdomadaire(planning, f.listeIdentifiants()[i], -1);
        EXPECT_EQ(f.tempsUtilisations()[i], minutes);
        // A post counts as used once its time in the planning is above zero. The expected ticks
        // are worked out from the planning here, not written by hand, and serve for "Utilisés",
        // for its opposite and for the final "Valider".
        utilises << (minutes > 0);
        const QString intitule = annee->listeDesPostes().objetParId(f.listeIdentifiants()[i])->intitule();
        EXPECT_EQ(liste.item(i)->text(), libellePosteUtilise(intitule, minutes));
    }
    // Both kinds must be present: if all the posts were used, "Utilisés" would give the same ticks
    // as "Tous", and the comparisons below would prove nothing.
    ASSERT_TRUE(utilises.contains(true));
    ASSERT_TRUE(utilises.contains(false));

    clique(f.btnAucun());
    EXPECT_EQ(f.lblInformations()->text(), QStringLiteral("Aucun poste sélectionné sur un total de 5"));
    EXPECT_FALSE(f.btnValider()->isEnabled());
    // A single tick made by hand must enable "Valider" again, so the button has to follow changes
    // of the items and not just the selection buttons.
    basculeElement(liste, 4);
    EXPECT_TRUE(f.btnValider()->isEnabled());
    clique(f.btnUtilises());
    EXPECT_EQ(coches(liste), utilises);
    clique(f.btnInutilises());
    QList<bool> inutilises;
    for (bool u : utilises)
        inutilises << !u;
    EXPECT_EQ(coches(liste), inutilises);
    clique(f.btnTous());
    EXPECT_EQ(f.lblInformations()->text(), QStringLiteral("5 postes sélectionnés sur un total de 5"));

    // All five rows are checked at this point, yet affiches must still hold the one id it was
    // given at the start. The callback only counts, so the same frame can go on to "Valider".
    clique(f.btnAnnuler());
    EXPECT_EQ(annules, 1);
    EXPECT_EQ(affiches.listeIdentifiants(), zk::TListeIdentifiants{tous.listePostes().getId(1)});
    clique(f.btnUtilises());
    clique(f.btnValider());
    EXPECT_EQ(valides, 1);
    // The expected ids follow the order of the rows, which is the order "Valider" must store them
    // in.
    zk::TListeIdentifiants attendus;
    for (int i = 0; i < 5; ++i)
        if (utilises[i])
            attendus << f.listeIdentifiants()[i];
    EXPECT_EQ(affiches.listeIdentifiants(), attendus);
}

TEST(ChoixPoste, SemainierEnTempsDecompte)
{
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 4, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TTheme0 t;
    TSemainier &semainier = *annee->semainier();
    zk::TListeIdentifiantsAssistant affiches;
    // The callbacks are left empty because neither "Valider" nor "Annuler" is clicked here.
    // affiches is empty too, hence no row checked and "Valider" disabled.
    TFrameChoisirPoste f(nullptr, semainier, *annee, t.theme, affiches, {}, {});
    for (int i = 0; i < f.clstboxAED()->count(); ++i)
        EXPECT_EQ(f.tempsUtilisations()[i],
                  renvoieTempsUtilisationPosteSemainier(semainier, f.listeIdentifiants()[i], -1));
    EXPECT_FALSE(f.btnValider()->isEnabled()) << "nothing shown, nothing checked";
}

TEST(ChoixAED, TextesFiltreEtEtats)
{
    EXPECT_EQ(texteInformationsAED(0, 4), QStringLiteral("Aucun AED sélectionné sur un total de 4"));
    EXPECT_EQ(texteInformationsAED(1, 4), QStringLiteral("1 seul AED sélectionné sur un total de 4"));
    EXPECT_EQ(texteInformationsAED(2, 4), QStringLiteral("2 AED sélectionnés sur un total de 4"));
    EXPECT_EQ(libelleAEDQuotite(QStringLiteral("Léa"), 100), QStringLiteral("Léa"));
    EXPECT_EQ(libelleAEDQuotite(QStringLiteral("Léa"), 50), QStringLiteral("Léa (50 %)"));
    // The result starts with -1, the entry for no filter, then gives each quotité once in
    // ascending order: 100, 50, 50, 75 becomes -1, 50, 75, 100.
    const QList<int> entrees = entreesFiltreQuotite({100, 50, 50, 75});
    EXPECT_EQ(entrees, (QList<int>{-1, 50, 75, 100}));
    QStringList libelles;
    for (int e : entrees)
        libelles << libelleFiltreQuotite(e);
    EXPECT_EQ(libelles, (QStringList{"Toutes les quotités", "50 %", "75 %", "100 %"}));

    struct TCas
    {
        // The first six fields are the arguments of etatChoixAED in call order, and attendu is the
        // state they must give.
        int coches;
        bool actives;
        int groupes;
        bool choisi, trouve, memes;
        TEtatChoixAED attendu;
    };
    // With actives false, only valider is set, even though three groups exist and one is chosen.
    // The two rows that differ only in memes show that the sixth flag needs the ticks to differ
    // from the group's members. The last row shows it also needs at least one tick: memes is false
    // there, but coches is 0 and the flag stays false.
    const TCas cas[] = {
        {0, true, 0, false, false, false, {}},
        {2, false, 3, true, true, false, {.valider = true}},
        {2, true, 0, false, false, false, {.valider = true, .ajouterGroupe = true}},
        {2,
         true,
         3,
         false,
         false,
         false,
         {.valider = true, .ajouterGroupe = true, .supprimerTousLesGroupes = true, .nomsGroupes = true}},
        {2, true, 3, true, true, true, {true, true, true, true, true, false, true}},
        {2, true, 3, true, true, false, {true, true, true, true, true, true, true}},
        {0, true, 3, true, false, false, {false, false, true, true, true, false, true}},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(etatChoixAED(c.coches, c.actives, c.groupes, c.choisi, c.trouve, c.memes), c.attendu)
            << c.coches << c.actives << c.groupes << c.choisi << c.trouve << c.memes;
}

TEST(ChoixAED, ListeFiltreParQuotiteEtSelections)
{
    // Rows 1 and 2 are at 50 %, and rows 0 and 2 are women, so the filter and the choice by sex
    // give different ticks.
    auto e = equipe({100, 50, 50, 75}, {true, false, true, false});
    TTheme0 t;
    TActionsCollector journal;
    zk::TListeIdentifiantsAssistant affiches;
    affiches.videEtAjoute(e->renvoieObjet(0)->id());
    TFrameChoisirAED f(nullptr, t.theme, *e, false, {}, {}, affiches, &journal);
    QListWidget &liste = *f.clstboxAED();
    ASSERT_EQ(liste.count(), 4);
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("NOM0 Prénom"));
    EXPECT_EQ(liste.item(1)->text(), QStringLiteral("NOM1 Prénom (50 %)"));
    QStringList filtre;
    for (int i = 0; i < f.cbbFiltreQuotite()->count(); ++i)
        filtre << f.cbbFiltreQuotite()->itemText(i);
    EXPECT_EQ(filtre, (QStringList{"Toutes les quotités", "50 %", "75 %", "100 %"}));
    EXPECT_EQ(f.cbbFiltreQuotite()->currentIndex(), 0);
    EXPECT_EQ(coches(liste), (QList<bool>{true, false, false, false}));

    // QComboBox emits activated only for a user's choice, so the test emits it itself. Entry 1 is
    // "50 %": rows 1 and 2 become checked and row 0 loses its tick. The filter changes ticks
    // without removing rows, so the total stays 4.
    emit f.cbbFiltreQuotite()->activated(1);
    EXPECT_EQ(coches(liste), (QList<bool>{false, true, true, false}));
    EXPECT_EQ(f.lblInformations()->text(), QStringLiteral("2 AED sélectionnés sur un total de 4"));
    clique(f.btnInverserSelection());
    EXPECT_EQ(coches(liste), (QList<bool>{true, false, false, true}));
    // The choice replaces the ticks and does not add to them: from rows 0 and 3, "Femmes" gives
    // rows 0 and 2, and row 3 is dropped.
    clique(f.btnFemmes());
    EXPECT_EQ(coches(liste), (QList<bool>{true, false, true, false}));
    clique(f.btnHommes());
    EXPECT_EQ(coches(liste), (QList<bool>{false, true, false, true}));
    clique(f.btnAucun());
    EXPECT_FALSE(f.btnValider()->isEnabled());
    EXPECT_FALSE(f.btnAjouterGroupe()->isEnabled());
    // Entry 0, "Toutes les quotités", checks every row again after "Aucun" had cleared them.
    emit f.cbbFiltreQuotite()->activated(0);
    EXPECT_EQ(coches(liste), (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(journal.effectif() == 0) << "selections record nothing";
}

TEST(ChoixAED, GroupesLimitesJournalEtAnnuler)
{
    auto e = equipe({100, 100, 50, 75});
    TTheme0 t;
    TActionsCollector journal;
    zk::TListeIdentifiantsAssistant affiches;
    for (int i = 0; i < 4; ++i)
        affiches.ajouteId(e->renvoieObjet(i)->id());
    // Kept to prove at the end that "Annuler" leaves the shown AED as they were, after many
    // changes of ticks.
    const zk::TListeIdentifiants avant = affiches.listeIdentifiants();
    int annules = 0;
    auto f = std::make_unique<TFrameChoisirAED>(
        nullptr, t.theme, *e, false, TFrameChoisirAED::TCallback{}, [&](TFrameChoisirAED &) { ++annules; }, affiches,
        &journal);
    ASSERT_TRUE(f->groupesActives());
    // The team has no group yet, so there is nothing to rename or to pick.
    EXPECT_FALSE(f->btnModifierNomGroupe()->isEnabled());
    EXPECT_FALSE(f->cbbNomsGroupes()->isEnabled());

    // Two AED checked, then a group made of them through the entry dialog.
    clique(f->btnAucun());
    basculeElement(*f->clstboxAED(), 0);
    basculeElement(*f->clstboxAED(), 2);
    {
        // Must exist before the click, because the click returns only once the box has been
        // answered. The first function recognises the box, the second fills it in and accepts it.
        testsupport::ModaleAttendue saisie(
            [](QWidget *w) { return qobject_cast<zk::TFormSaisirUneDonnee *>(w) != nullptr; },
            [](QWidget *w) {
                auto *d = qobject_cast<zk::TFormSaisirUneDonnee *>(w);
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Créer un nouveau groupe d'AED"));
                EXPECT_EQ(zk::longueurMaximaleSaisie(d->edtDonnees()), 40);
                // The spaces around the name are there on purpose: the group must be stored as
                // "Soirées", without them.
                d->edtDonnees()->setText(QStringLiteral("  Soirées  "));
                d->helper()->valider();
            });
        clique(f->btnAjouterGroupe());
        EXPECT_TRUE(saisie.vue());
    }
    TListeGroupesAED &groupes = e->listeGroupesAED();
    ASSERT_EQ(groupes.effectif(), 1);
    const TGroupeAED &soirees = *groupes.renvoieObjet(0);
    EXPECT_EQ(soirees.nom(), QStringLiteral("Soirées"));
    EXPECT_EQ(soirees.listeIdentifiants(),
              (zk::TListeIdentifiants{e->renvoieObjet(0)->id(), e->renvoieObjet(2)->id()}));
    EXPECT_EQ(f->cbbNomsGroupes()->currentText(), QStringLiteral("Soirées"));
    EXPECT_FALSE(f->btnMettreAJourGroupe()->isEnabled()) << "the checked AED are its members";
    EXPECT_EQ(journal.effectif(), 1);

    // A member deleted since (an id that names no AED) is left aside.
    groupes.renvoieGroupe(QStringLiteral("Soirées"))->ajouteAED(qint64(987654));
    clique(f->btnTous());
    // "Tous" also drops the picked group, so the test has to pick it again before it can update
    // it.
    EXPECT_EQ(f->cbbNomsGroupes()->currentIndex(), -1);
    f->cbbNomsGroupes()->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand to make the
    // frame load the members of the group.
    emit f->cbbNomsGroupes()->activated(0);
    EXPECT_EQ(coches(*f->clstboxAED()), (QList<bool>{true, false, true, false}));
    // The unknown id is still in the group, yet the ticks must count as equal to its members. The
    // comparison therefore has to ignore ids that match no AED.
    EXPECT_FALSE(f->btnMettreAJourGroupe()->isEnabled());
    // Unlike "Tous", a tick made by hand keeps the group picked, and the difference it makes
    // enables the update button that is clicked next.
    basculeElement(*f->clstboxAED(), 3);
    clique(f->btnMettreAJourGroupe());
    // Three and not four: rows 0, 2 and 3. The update replaces the members with the checked AED,
    // so the unknown id is gone.
    EXPECT_EQ(groupes.renvoieGroupe(QStringLiteral("Soirées"))->listeIdentifiants().size(), 3);
    EXPECT_EQ(journal.effectif(), 2);

    // The 21st group is refused with the message, and nothing is recorded.
    for (int i = 1; i < NOMBRE_MAXIMUM_GROUPES_AED; ++i)
        groupes.ajouteGroupeStatique(QStringLiteral("G%1").arg(i));
    {
        // The loop starts at 1 because "Soirées" already takes one place: 1 + 19 = 20, the limit.
        // Those groups were added directly to the list and not through the frame, so the journal
        // still has to show 2 entries after the refusal.
        const testsupport::ReponseMessage reponse(QMessageBox::Ok);
        clique(f->btnAjouterGroupe());
        EXPECT_EQ(reponse.texte(),
                  QStringLiteral("Le nombre de groupes d'affichage d'AED est limité à 20. Impossible d'en ajouter "
                                 "encore un nouveau."));
    }
    EXPECT_EQ(groupes.effectif(), 20);
    EXPECT_EQ(journal.effectif(), 2);

    // Deleted after its confirmation; the changes of groups stay on "Annuler".
    f->cbbNomsGroupes()->setCurrentIndex(f->cbbNomsGroupes()->findText(QStringLiteral("Soirées")));
    emit f->cbbNomsGroupes()->activated(f->cbbNomsGroupes()->currentIndex());
    {
        const testsupport::ReponseMessage reponse(QMessageBox::Yes);
        clique(f->btnSupprimerGroupe());
        EXPECT_EQ(reponse.texte(), QStringLiteral("Voulez-vous vraiment supprimer le groupe \"Soirées\"\u00A0?"));
    }
    EXPECT_EQ(groupes.renvoieGroupe(QStringLiteral("Soirées")), nullptr);
    // One entry each for the creation, the update and the deletion.
    EXPECT_EQ(journal.effectif(), 3);
    clique(f->btnAnnuler());
    EXPECT_EQ(annules, 1);
    EXPECT_EQ(groupes.effectif(), 19);
    EXPECT_EQ(affiches.listeIdentifiants(), avant);
}

TEST(ChoixAED, SemainierSansGroupes)
{
    auto e = equipe({100, 50});
    TTheme0 t;
    // The date falls within the contracts made by equipe, so both AED must be listed. A chooser
    // built on this filter, not on the team itself, has no groups.
    const TFiltreEquipe filtre(*e, false, QDate(2025, 10, 15));
    zk::TListeIdentifiantsAssistant affiches;
    TFrameChoisirAED f(nullptr, t.theme, filtre, false, {}, {}, affiches, nullptr);
    EXPECT_FALSE(f.groupesActives());
    // isHidden and not isVisible: the frame is never shown, so isVisible would be false for all
    // its children, whether they had been hidden or not.
    EXPECT_TRUE(f.btnAjouterGroupe()->isHidden());
    EXPECT_TRUE(f.cbbNomsGroupes()->isHidden());
    EXPECT_EQ(f.clstboxAED()->count(), 2);
}

namespace {

// Runs aAction on the next popup frame that opens, from the event loop that shows it.
class PopupAttendu
{
public:
    // Must be created before the call that opens the popup, since that call returns only after the
    // popup has closed. The timer goes on running in the popup's event loop and looks for it every
    // 10 ms.
    explicit PopupAttendu(std::function<void(QWidget *)> aAction) : FAction(std::move(aAction))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            QWidget *p = QApplication::activePopupWidget();
            if (p == nullptr)
                return;
            // Stopped before the action runs: the action may open a modal box with an event loop
            // of its own, where the timer would fire again and run the action a second time.
            FMinuterie.stop();
            // Set before the action, so vu() tells that a popup opened even when an assertion ends
            // the action early.
            FVu = true;
            FAction(p);
        });
        FMinuterie.start(10);
    }
    bool vu() const { return FVu; }

private:
    std::function<void(QWidget *)> FAction;
    QTimer FMinuterie;
    bool FVu = false;
};

// The weekly planning of a team of six, all shown.
class ChoixDepuisLaVue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vue.resize(800, 500);
        vue.miseAJourAffichage();
        tous = vue.aedPostesAffiches().listeAED().listeIdentifiants();
        // A fatal failure in SetUp keeps the test body from running, so the tests can index tous
        // without checking its size.
        ASSERT_EQ(tous.size(), 6);
    }

    // Declared before vue, which is built from it, and therefore destroyed after it.
    testsupport::TEnvironnementPlanner env{testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 6, .nombrePostes = 4, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false}};
    testsupport::TPlannerFactice vue{env};
    // The ids shown at the start, in row order: the reference for "Annuler" and the source of the
    // ids expected from ticks.
    zk::TListeIdentifiants tous;
};

} // namespace

TEST_F(ChoixDepuisLaVue, ValiderEtAnnulerDansLePopup)
{
    // "Annuler" leaves the shown AED as they were.
    vue.rafraichissements.clear();
    {
        PopupAttendu popup([](QWidget *p) {
            auto *f = p->findChild<TFrameChoisirAED *>();
            ASSERT_NE(f, nullptr);
            // Clears the ticks first, so that "Annuler" really has a change to give up.
            QTest::mouseClick(f->btnAucun(), Qt::LeftButton);
            QTest::mouseClick(f->btnAnnuler(), Qt::LeftButton);
        });
        vue.affichage()._0_actionCustomChoisirAEDouPoste();
        EXPECT_TRUE(popup.vu());
    }
    EXPECT_EQ(vue.aedPostesAffiches().listeAED().listeIdentifiants(), tous);
    // The list was emptied before the popup opened, so any entry here would be a refresh caused by
    // "Annuler".
    EXPECT_TRUE(vue.rafraichissements.empty());

    // "Valider" keeps the checked ones and rebuilds the view with its summary.
    {
        PopupAttendu popup([](QWidget *p) {
            auto *f = p->findChild<TFrameChoisirAED *>();
            ASSERT_NE(f, nullptr);
            QTest::mouseClick(f->btnAucun(), Qt::LeftButton);
            basculeElement(*f->clstboxAED(), 1);
            QTest::mouseClick(f->btnValider(), Qt::LeftButton);
        });
        vue.affichage()._0_actionCustomChoisirAEDouPoste();
        EXPECT_TRUE(popup.vu());
    }
    // Row 1 was the only one checked, so only the second id of the starting list may remain.
    EXPECT_EQ(vue.aedPostesAffiches().listeAED().listeIdentifiants(), zk::TListeIdentifiants{tous[1]});
    ASSERT_FALSE(vue.rafraichissements.empty());
    EXPECT_EQ(vue.rafraichissements.back(), TMiseAJourPlanner::choixValide(true));
    EXPECT_EQ(vue.nombreIdentifiantsPositions(), env.annee->organisationHebdomadaire().renvoieNombreDeJoursActifs())
        << "one AED shown on each day";

    // The posts view opens the post chooser.
    vue.fixeModeAffichage(TModeAffichage::tmaPostes);
    {
        PopupAttendu popup([](QWidget *p) {
            auto *f = p->findChild<TFrameChoisirPoste *>();
            ASSERT_NE(f, nullptr);
            QTest::mouseClick(f->btnTous(), Qt::LeftButton);
            QTest::mouseClick(f->btnValider(), Qt::LeftButton);
        });
        vue.affichage()._0_actionCustomChoisirAEDouPoste();
        EXPECT_TRUE(popup.vu());
    }
    EXPECT_EQ(vue.aedPostesAffiches().listePostes().effectif(), 5);
    EXPECT_EQ(vue.rafraichissements.back(), TMiseAJourPlanner::choixValide(false));
}

// Over the chooser opened from the weekly planning, each group box (create, rename, delete)
// opens and is answered while the chooser stays shown; after it the chooser is still open,
// her ticks kept, the group made or renamed selected, and « Valider » shows the AED she
// ticked.
TEST_F(ChoixDepuisLaVue, LesBoitesDeGroupeGardentLeChoixOuvert)
{
    // The chooser is on screen when the box is answered.
    bool montrePendant = false;
    // Searches all the top-level windows by object name, so the answer does not depend on which
    // window is active while the box is open.
    const auto choixMontre = [] {
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        return std::any_of(fenetres.cbegin(), fenetres.cend(), [](const QWidget *w) {
            return w->objectName() == QLatin1String("popupChoix") && w->isVisible();
        });
    };
    const auto saisie = [&](const QString &aNom) {
        // Returned as a pointer so that the caller can keep it alive during the click. aNom is
        // copied into the function, which runs after this lambda has returned; what is captured by
        // reference belongs to the test body and outlives it.
        return std::make_unique<testsupport::ModaleAttendue>(
            [](QWidget *w) { return qobject_cast<zk::TFormSaisirUneDonnee *>(w) != nullptr; },
            [&, aNom](QWidget *w) {
                montrePendant = choixMontre();
                auto *d = qobject_cast<zk::TFormSaisirUneDonnee *>(w);
                d->edtDonnees()->setText(aNom);
                d->helper()->valider();
            });
    };
    const auto oui = [&] {
        return std::make_unique<testsupport::ModaleAttendue>(
            [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
            [&](QWidget *w) {
                montrePendant = choixMontre();
                qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
            });
    };
    // A box that asks a name makes or renames the group of that name; the question of the
    // deletion leaves none.
    const struct
    {
        // Names the case in failure messages and in the file name of the capture.
        const char *boite;
        // The getter of the button to click, called on the frame through a member pointer.
        QToolButton *(TFrameChoisirAED::*bouton)() const;
        QList<bool> coches; // hers, after picking the group there is
        // The only group left once the box is answered. Empty means none is left, and also that a
        // yes/no question is expected instead of the name entry.
        QString groupe;
    } cas[] = {
        {"creation", &TFrameChoisirAED::btnAjouterGroupe, {false, true, false, true, true, false}, "Soirées"},
        {"renommage", &TFrameChoisirAED::btnModifierNomGroupe, {true, false, false, true, false, true}, "Nuits"},
        {"suppression", &TFrameChoisirAED::btnSupprimerGroupe, {false, false, true, false, true, true}, QString()},
    };
    // The order of the cases matters, as each starts from the group left by the one before:
    // "Soirées" is created, renamed "Nuits", then deleted.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.boite);
        montrePendant = false;
        bool ouvertApres = false;
        {
            PopupAttendu popup([&](QWidget *p) {
                // Becomes null if the frame is destroyed while the box is open, so the check after
                // the box can test it; a plain pointer would be left dangling.
                QPointer<TFrameChoisirAED> f = p->findChild<TFrameChoisirAED *>();
                ASSERT_NE(f, nullptr);
                if (f->cbbNomsGroupes()->count() > 0) {
                    // The group made before, picked: its members ticked, then she changes them.
                    f->cbbNomsGroupes()->setCurrentIndex(0);
                    emit f->cbbNomsGroupes()->activated(0);
                }
                // Toggles only the rows that differ from the wanted ticks. In the second case, the
                // picked group checks rows 1, 3 and 4 and the case wants 0, 3 and 5, so rows 0, 1,
                // 4 and 5 are toggled and row 3 is left as it is.
                for (int i = 0; i < c.coches.size(); ++i)
                    if (coches(*f->clstboxAED())[i] != c.coches[i])
                        basculeElement(*f->clstboxAED(), i);
                {
                    const auto reponse = c.groupe.isEmpty() ? oui() : saisie(c.groupe);
                    QTest::mouseClick((f->*c.bouton)(), Qt::LeftButton);
                    EXPECT_TRUE(reponse->vue());
                }
                // Lets pending events run first, so that a closing of the chooser queued by the
                // box is seen by the check that follows.
                QApplication::processEvents();
                ouvertApres = f && f->isVisible() && QApplication::activePopupWidget() == p;
                ASSERT_TRUE(ouvertApres) << "the chooser closed with its box";
                EXPECT_EQ(coches(*f->clstboxAED()), c.coches);
                EXPECT_EQ(f->cbbNomsGroupes()->currentText(), c.groupe);
                QStringList noms;
                for (int i = 0; i < f->cbbNomsGroupes()->count(); ++i)
                    noms << f->cbbNomsGroupes()->itemText(i);
                EXPECT_EQ(noms, c.groupe.isEmpty() ? QStringList() : QStringList{c.groupe});
                enregistre(*p, QStringLiteral("choix_aed_apres_%1.png").arg(QString::fromUtf8(c.boite)));
                // Closes the popup, which lets the call that opened it return.
                QTest::mouseClick(f->btnValider(), Qt::LeftButton);
            });
            vue.affichage()._0_actionCustomChoisirAEDouPoste();
            EXPECT_TRUE(popup.vu());
        }
        EXPECT_TRUE(montrePendant) << "the chooser hidden behind its box";
        // Checked again outside the action: the flag stays false if the action never ran or
        // stopped before reaching it.
        EXPECT_TRUE(ouvertApres);
        zk::TListeIdentifiants voulus;
        for (int i = 0; i < c.coches.size(); ++i)
            if (c.coches[i])
                voulus.append(tous[i]);
        EXPECT_EQ(vue.aedPostesAffiches().listeAED().listeIdentifiants(), voulus);
        // Shows all six AED again, so that the next case starts from the same view.
        vue.aedPostesAffiches().listeAED().videEtAjoute(tous);
    }
}
