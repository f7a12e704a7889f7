// The several-AED dialog (screen 17) and the team editor of the wizard (screen 10).
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/gui/TFormHelper.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::fermeProchainMessage;
using testsupport::surProchainDialogue;
namespace af = testsupport::annee_factice;

namespace {

// Builds the six quota and count pairs in slot order. The last two slots keep 10 % and 20 % at a
// count of zero, so a case with another free quota, such as 33 %, has to write its pairs out in
// full.
TQuotitesAAjouter groupes(int a100, int a75, int a50, int a25)
{
    return {{{100, a100}, {75, a75}, {50, a50}, {25, a25}, {10, 0}, {20, 0}}};
}

// Decodes both names as UTF-8, so that "Léo" keeps its accent, and uses the first name as the
// short name too. A test that expects the two to differ has to set the short name itself.
TDonneesSurveillant identite(const char *aNom, const char *aPrenom, bool aFemme)
{
    return {.femme = aFemme,
            .nom = QString::fromUtf8(aNom),
            .prenom = QString::fromUtf8(aPrenom),
            .diminutif = QString::fromUtf8(aPrenom)};
}

// Runs from 1 September to 31 August of the following year, over 39 weeks. The hours are not
// derived from the quota: the caller passes a matching pair, such as 100 with 1607, 50 with 803 or
// 20 with 321.
TDonneesContrat contrat(int aQuotite, int aHeures)
{
    return {.anneeScolaire = af::ANNEE,
            .dateDebut = af::date(1, 9, af::ANNEE),
            .dateFin = af::date(31, 8, af::ANNEE + 1),
            .quotite = aQuotite,
            .nombreHeures = aHeures,
            .nombreSemainesTravaillees = 39};
}

// Everything a form needs besides its team. The order of the members matters: the wizard is built
// from *identite and the dispatcher from journal, so each must come after what it uses. The wizard
// starts with no AED, and the tests bring their own team.
struct Assistant
{
    std::unique_ptr<TIdentiteEtablissement> identite = af::identite();
    std::unique_ptr<TAssistantDemarrage> assistant = af::assistant(*identite, {.nombreAED = 0, .nombrePostes = 3});
    TActionsCollector journal;
    TEvenementsDispatcher dispatcher{journal};
};

// Reads the cells from top to bottom as displayed, so the result also shows the sort order. Each
// row must hold an item in that column, since item() gives null for a cell never filled.
QStringList colonne(const QTableWidget *aGrille, TColonneEquipe aColonne)
{
    QStringList l;
    for (int r = 0; r < aGrille->rowCount(); ++r)
        l << aGrille->item(r, static_cast<int>(aColonne))->text();
    return l;
}

} // namespace

TEST(Ecran17PlusieursAED, BilanEtLimite)
{
    // The second column is the size of the team before the addition. The limit of 40 is inclusive:
    // 38 + 3 = 41 is refused, 38 + 2 = 40 is accepted. Adding nobody is refused as well. The
    // full-time equivalent is the sum of quota times count over 100, written with a decimal comma:
    // 75 + 50 gives "1,25", and 33 × 1 + 1 × 2 gives "0,35".
    const struct
    {
        TQuotitesAAjouter groupes;
        int effectif;
        int total;
        const char *etp;
        bool valider;
    } cas[] = {
        {groupes(0, 0, 0, 0), 0, 0, "0", false},
        {groupes(3, 0, 0, 0), 38, 3, "3", false},
        {groupes(2, 0, 0, 0), 38, 2, "2", true},
        {groupes(0, 1, 1, 0), 0, 2, "1,25", true},
        {{{{100, 0}, {75, 0}, {50, 0}, {25, 0}, {33, 1}, {1, 2}}}, 0, 3, "0,35", true},
    };
    for (const auto &c : cas) {
        const TBilanPlusieursAED b = bilanPlusieursAED(c.groupes, c.effectif);
        EXPECT_EQ(b.total, c.total) << c.etp;
        EXPECT_EQ(b.etp, QString::fromUtf8(c.etp));
        EXPECT_EQ(b.valider, c.valider) << c.etp;
    }
    EXPECT_EQ(bilanPlusieursAED(groupes(0, 1, 1, 0), 0).texte,
              QStringLiteral("● Avec ces choix, vous allez créer <b>2 AED</b> pour <b>1,25 ETP</b>"));
}

TEST(Ecran17PlusieursAED, NomsHeuresEtDetail)
{
    Assistant a;
    // A fixed seed makes any random draw during the creation repeat from run to run. The checks
    // below do not rely on a drawn value.
    zk::TAleatoire::fixeGraine(7);
    TEquipe equipe;
    const TParametresMetier &p = *a.assistant->parametresMetier();
    const TCalendrierScolaire &cal = *a.assistant->calendrierScolaire();
    // Asks for 2 + 1 + 1 + 1 = 5 AED at 36 weeks each. The flag after the weeks comes back below
    // as enFormation() on each contract.
    const TAEDCrees crees = creePlusieursAED(equipe, groupes(2, 1, 1, 1), 36, true, p, cal, af::ANNEE);
    ASSERT_EQ(crees.ids.size(), 5);
    // Counts the created AED by quota. The groups left at zero, 10 and 20, have no entry at all.
    EXPECT_EQ(crees.detail, (std::map<int, int>{{25, 1}, {50, 1}, {75, 1}, {100, 2}}));
    // The ids follow the order of the groups, so the two full-time AED come first and the 25 % one
    // last. The hours below are compared by that same index.
    const TSurveillant *premier = equipe.objetParId(crees.ids[0]);
    EXPECT_EQ(premier->nom(), QStringLiteral("Nom"));
    EXPECT_EQ(premier->prenom(), QStringLiteral("prénom 100% n°1"));
    EXPECT_EQ(premier->diminutif(), premier->prenom());
    EXPECT_EQ(equipe.objetParId(crees.ids[1])->prenom(), QStringLiteral("prénom 100% n°2"));
    // The hours are the quota's share of 1607, cut down and not rounded: 75 % is 1205.25 and gives
    // 1205, 50 % is 803.5 and gives 803, 25 % is 401.75 and gives 401.
    const int heures[] = {1607, 1607, 1205, 803, 401};
    for (int i = 0; i < 5; ++i) {
        const TContrat *c = equipe.objetParId(crees.ids[i])->contratActuel();
        EXPECT_EQ(c->nombreHeures(), heures[i]) << i;
        EXPECT_EQ(c->nombreSemainesTravaillees(), 36);
        EXPECT_TRUE(c->enFormation());
        // The dates come from the school calendar, not from the 1 September and 31 August that
        // contrat() uses.
        EXPECT_EQ(c->dateDebut(), cal.rentreeEleves()->date());
        EXPECT_EQ(c->dateFin(), cal.dernierJourAnneeScolaire()->date());
    }
    // A second use goes on with the next free numbers.
    const TAEDCrees encore = creePlusieursAED(equipe, groupes(2, 0, 0, 0), 36, false, p, cal, af::ANNEE);
    EXPECT_EQ(equipe.objetParId(encore.ids[0])->prenom(), QStringLiteral("prénom 100% n°3"));
    EXPECT_EQ(equipe.objetParId(encore.ids[1])->prenom(), QStringLiteral("prénom 100% n°4"));
    // The weeks count from the pupils' start, where the contracts begin.
    EXPECT_EQ(semainesMaximum(cal),
              static_cast<int>(cal.rentreeEleves()->date().daysTo(cal.dernierJourAnneeScolaire()->date()) / 7));
}

TEST(Ecran17PlusieursAED, DialogueAvecTrenteHuitAED)
{
    Assistant a;
    TEquipe equipe;
    // Stops two short of the limit of 40, so that one more than two is already too many. The index
    // serves as first name, which keeps the AED apart.
    for (int i = 0; i < 38; ++i)
        equipe.ajouteSurveillant(identite("AED", QString::number(i).toUtf8().constData(), i % 2 == 0),
                                 contrat(100, 1607));
    // Has to be set before the dialog opens: the call further down returns only once the dialog is
    // closed, so the clicks must come from this handler.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormCreerPlusieursAED *>(w);
        ASSERT_NE(f, nullptr);
        // With all counts still at zero there is nobody to create, so the dialog opens with its
        // button off.
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        // 38 + 3 = 41 passes the limit. Going down to 2 below gives exactly 40, and the button
        // comes on without reopening the dialog.
        f->edtNombre(0)->setValue(3);
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        f->edtNombre(0)->setValue(2);
        EXPECT_EQ(f->lblBilan()->text(),
                  QStringLiteral("● Avec ces choix, vous allez créer <b>2 AED</b> pour <b>2 ETP</b>"));
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    ASSERT_TRUE(afficheEcran17CreerPlusieursAED(nullptr, a.dispatcher, a.journal, af::ANNEE, nullptr, equipe,
                                                *a.assistant->parametresMetier(), *a.assistant->calendrierScolaire(),
                                                true, nullptr));
    // The dialog adds to the team it was given: the same object goes from 38 to 40.
    EXPECT_EQ(equipe.effectif(), 40);
}

TEST(Ecran10Equipe, BilanCompositionEtTriParMinutes)
{
    Assistant a;
    TEquipe equipe;
    equipe.ajouteSurveillant(identite("Durand", "Marie", true), contrat(100, 1607));
    equipe.ajouteSurveillant(identite("Petit", "Paul", false), contrat(50, 803));
    // The team must be in the wizard before the form is built, because the checks read the form's
    // labels and grid straight after its construction.
    a.assistant->fixeEquipe(equipe);
    TFormEquipe f(nullptr, nullptr, a.dispatcher, a.journal, *a.assistant, false, nullptr, nullptr);
    // 100 % + 50 % = 1.5 full-time equivalent. The composition below splits the same total by the
    // femme flag, 1 and 0.5.
    EXPECT_EQ(f.lblBilan()->text(), QStringLiteral("2 AED pour 1,5 ETP"));
    EXPECT_EQ(f.lblCompositionEquipe()->text(), QStringLiteral("1 femme pour 1 ETP et 1 homme pour 0,5 ETP"));
    EXPECT_EQ(colonne(f.grilleEquipe(), TColonneEquipe::nom),
              (QStringList{QStringLiteral(" Durand Marie"), QStringLiteral(" Petit Paul")}));

    // "8h..." sorts after "40h50" as text, before it in minutes.
    f.equipe().ajouteSurveillant(identite("Roux", "Léo", false), contrat(20, 321));
    // The third AED went into the team without passing through the form's buttons, so the grid is
    // refreshed by hand before its cells are read.
    f.miseAJourGrille();
    // Taken before any sort, in the order of insertion: 100 %, 50 %, then 20 %. It is the
    // reference for both clicks, ascending being 2, 1, 0.
    const QStringList horaires = colonne(f.grilleEquipe(), TColonneEquipe::horaire);
    ASSERT_EQ(horaires.size(), 3);
    ASSERT_TRUE(horaires[2].startsWith(QLatin1Char('8'))) << horaires[2].toStdString();
    // A click on the header sorts by minutes, a second click reverses.
    QHeaderView *entete = f.grilleEquipe()->horizontalHeader();
    // The left edge of the column in the viewport's coordinates, plus 5 pixels to land inside the
    // section. The click therefore goes to the header's viewport and not to the header itself.
    const int x = entete->sectionViewportPosition(static_cast<int>(TColonneEquipe::horaire)) + 5;
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(colonne(f.grilleEquipe(), TColonneEquipe::horaire), (QStringList{horaires[2], horaires[1], horaires[0]}));
    // The numbers belong to the rows as displayed, not to the AED: they still read 1, 2, 3 after
    // the order is reversed.
    EXPECT_EQ(colonne(f.grilleEquipe(), TColonneEquipe::numero), (QStringList{"1", "2", "3"}));
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(colonne(f.grilleEquipe(), TColonneEquipe::horaire), (QStringList{horaires[0], horaires[1], horaires[2]}));
    // The dates and the credit cannot be sorted.
    EXPECT_FALSE(colonneEquipeTriable(TColonneEquipe::debut));
    EXPECT_FALSE(colonneEquipeTriable(TColonneEquipe::credit));
}

TEST(Ecran10Equipe, DupliquerEtLimiteDeQuaranteAED)
{
    Assistant a;
    TEquipe equipe;
    equipe.ajouteSurveillant(identite("DURAND", "Marie", true), contrat(100, 1607));
    a.assistant->fixeEquipe(equipe);
    TFormEquipe f(nullptr, nullptr, a.dispatcher, a.journal, *a.assistant, false, nullptr, nullptr);
    // There is nothing to copy until a row is selected.
    EXPECT_FALSE(f.bouton(QStringLiteral("btnDupliquer"))->isEnabled());
    f.grilleEquipe()->selectRow(0);
    ASSERT_TRUE(f.bouton(QStringLiteral("btnDupliquer"))->isEnabled());
    QTest::mouseClick(f.bouton(QStringLiteral("btnDupliquer")), Qt::LeftButton);
    // The copy becomes the selection, so its name can be read without looking for its row.
    ASSERT_NE(f.surveillantSelectionne(), nullptr);
    EXPECT_EQ(f.surveillantSelectionne()->prenom(), QStringLiteral("Marie 1"));
    // Goes back to the first row, since the selection has moved to the copy. "Marie 1" is taken by
    // now, so the next copy gets the number 2.
    f.grilleEquipe()->selectRow(0);
    QTest::mouseClick(f.bouton(QStringLiteral("btnDupliquer")), Qt::LeftButton);
    EXPECT_EQ(f.surveillantSelectionne()->prenom(), QStringLiteral("Marie 2"));
    EXPECT_EQ(f.surveillantSelectionne()->diminutif(), QStringLiteral("Marie 2"));
    EXPECT_EQ(f.grilleEquipe()->rowCount(), 3);

    // Fills the team directly up to the limit. The current size serves as first name and differs
    // at each turn.
    while (f.equipe().effectif() < NOMBRE_MAXIMUM_AED)
        f.equipe().ajouteSurveillant(identite("X", QString::number(f.equipe().effectif()).toUtf8().constData(), false),
                                     contrat(100, 1607));
    f.miseAJourGrille();
    // At the limit the three ways to add stay clickable and answer with a message. The string is
    // new at each turn, so the text from one button cannot pass for the next one's.
    for (const char *nom : {"btnAjouter", "btnDupliquer", "btnPlusieursAED"}) {
        QString message;
        // Set before the click, because the message box opens during it and has to be closed for
        // the click to return.
        fermeProchainMessage(message);
        QTest::mouseClick(f.bouton(QString::fromLatin1(nom)), Qt::LeftButton);
        EXPECT_EQ(message,
                  QStringLiteral("Le nombre d'AED dans l'équipe est limité à 40 par année scolaire. Impossible "
                                 "d'en ajouter à la liste existante."))
            << nom;
    }
    EXPECT_EQ(f.equipe().effectif(), 40);
}

TEST(Ecran10Equipe, UneEquipeVideNeSeValidePas)
{
    Assistant a;
    a.assistant->fixeEquipe(TEquipe());
    TFormEquipe f(nullptr, nullptr, a.dispatcher, a.journal, *a.assistant, false, nullptr, nullptr);
    EXPECT_EQ(f.grilleEquipe()->rowCount(), 0);
    EXPECT_FALSE(f.helper()->boutonValider()->isEnabled());
    // With nobody in the team the summary is left blank, rather than counting zero AED.
    EXPECT_EQ(f.lblBilan()->text(), QString());
}

TEST(Ecran10Equipe, LeSimulateurSOuvreAvecLeContratSelectionne)
{
    Assistant a;
    TEquipe equipe;
    equipe.ajouteSurveillant(identite("DURAND", "Marie", true), contrat(50, 803));
    a.assistant->fixeEquipe(equipe);
    TFormEquipe f(nullptr, nullptr, a.dispatcher, a.journal, *a.assistant, false, nullptr, nullptr);
    // Opens the simulator, reads its three fields and validates it. The whole exchange takes place
    // inside the click on the button, which is why lu is already filled when it is returned and
    // why the handler may hold it by reference.
    const auto ouvreEtLit = [&f] {
        QString lu;
        surProchainDialogue([&lu](QWidget *w) {
            auto *s = qobject_cast<TFormSimulateur *>(w);
            ASSERT_NE(s, nullptr);
            // The list of quotas starts at 1 %, so the quota is the index plus one: index 99 reads
            // as 100 and index 49 as 50.
            lu = QStringLiteral("%1 %2 %3")
                     .arg(s->cbbQuotites()->currentIndex() + 1)
                     .arg(s->edtNombreHeuresContrat()->value())
                     .arg(s->edtNombreSemainesTravaillees()->value());
            // Closes the simulator, which lets the click that opened it return.
            QTest::mouseClick(s->helper()->boutonValider(), Qt::LeftButton);
        });
        QTest::mouseClick(f.bouton(QStringLiteral("btnSimulateur")), Qt::LeftButton);
        return lu;
    };
    // Without a selection: full time, the year's hours, 39 weeks.
    EXPECT_EQ(ouvreEtLit(), QStringLiteral("100 1607 39"));
    // With a row selected, the fields take the contract's own values: the 50 and 803 given above
    // and the 39 weeks set by contrat().
    f.grilleEquipe()->selectRow(0);
    EXPECT_EQ(ouvreEtLit(), QStringLiteral("50 803 39"));
}
