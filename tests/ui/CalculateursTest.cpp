// The two hour calculators: the weekly-hours simulator (screen 38) and the hour-reserve
// calculator (screen 40), their rows by table, then their real widgets.
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::surProchainDialogue;

namespace {

// Flattens each result line to "operator|value", so one comparison checks the operators, the
// values and their order together. A line without an operator keeps its bar, as in "|1607h".
QStringList valeurs(const TSimulation &aSimulation)
{
    QStringList l;
    for (const TLigneSimulation &r : aSimulation.lignes)
        l << r.operateur + QLatin1Char('|') + r.valeur;
    return l;
}

// Counts in minutes, the unit of the reserve's totals and weeks: h(40, 50) is 40 * 60 + 50 = 2450.
constexpr int h(int aHeures, int aMinutes = 0)
{
    return aHeures * 60 + aMinutes;
}

} // namespace

TEST(Ecran38Simulateur, LignesDuCalcul)
{
    const TParametresMetier p; // 1607 / 200 / 14, prorated
    // Each row gives the inputs, then the lines expected from top to bottom. Minutes are cut, not
    // rounded: 1607 - 14 = 1593, and 1593 / 39 = 40.846 h, or 40 h and 50.77 min, shown as 40h50.
    // At 50 % the 14h still comes off whole: 803 - 14 = 789, then 20h13.
    const struct
    {
        TEntreesSimulation entrees;
        QStringList lignes;
    } cas[] = {
        {{100, 1607, 39, false, true, true}, {"|1607h", "-|14h", "=|1593h", "/|39", "|40h50"}},
        {{100, 1607, 39, true, true, true}, {"|1607h", "-|14h", "-|200h", "=|1393h", "/|39", "|35h43"}},
        {{100, 1607, 39, true, false, true}, {"|1607h", "-|14h", "-|0h", "=|1593h", "/|39", "|40h50"}},
        {{50, 803, 39, false, true, false}, {"|803h", "-|14h", "=|789h", "/|39", "|20h13"}},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.lignes.join(QLatin1Char(' ')), [&] {
            const TSimulation s = simule(c.entrees, p);
            ASSERT_TRUE(s.calculable);
            EXPECT_EQ(valeurs(s), c.lignes) << c.lignes.join(' ').toStdString();
        });
    // The training credit beyond the contract: the warning in place of the result.
    const TSimulation trop = simule({100, 100, 39, true, true, true}, p);
    // 100 - 14 - 200 is below zero, so there is nothing to spread over the 39 weeks.
    EXPECT_FALSE(trop.calculable);
    EXPECT_TRUE(htmlSimulation(trop).contains(QStringLiteral("Modifiez vos choix.")));

    // Half of 1607 is 803.5 and the expected figure drops the half hour, so 803 matches the chosen
    // share while 1607 does not and turns the line red.
    EXPECT_EQ(ligneNombreHeures(1607, 50, 1607).texte,
              QStringLiteral("Le nombre d'heures ne correspond pas à la quotité de service choisie"));
    EXPECT_TRUE(ligneNombreHeures(1607, 50, 1607).rouge);
    EXPECT_EQ(ligneNombreHeures(1607, 50, 803).texte, QStringLiteral("car 1607 x ( 50 / 100 ) = 803"));
    EXPECT_FALSE(ligneNombreHeures(1607, 50, 803).rouge);
}

TEST(Ecran38Simulateur, AMiTempsLaLigneRestRougeJusquAuCalcul)
{
    TActionsCollector journal;
    const TParametresMetier p;
    // Registered before the screen opens, because the opening call at the end of the test blocks
    // until its dialog closes; these checks run inside that call.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormSimulateur *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->pnlSimulation()->toPlainText().contains(QStringLiteral("40h50")));
        EXPECT_FALSE(f->rbDeduireCredit()->isEnabled());
        // Choosing 50 % leaves the hours at 1607, which makes the detail line red. The calculate
        // button is what writes 803 into the field and clears the mismatch.
        QTest::mouseClick(f->findChild<QToolButton *>(QStringLiteral("btn50")), Qt::LeftButton);
        EXPECT_EQ(f->lblDetailCalculNombreHeures()->text(),
                  QStringLiteral("Le nombre d'heures ne correspond pas à la quotité de service choisie"));
        EXPECT_EQ(f->lblDetailCalculNombreHeures()->palette().color(QPalette::WindowText), QColor(Qt::red));
        QTest::mouseClick(f->bouton(QStringLiteral("btnCalculerNombreHeures")), Qt::LeftButton);
        EXPECT_EQ(f->edtNombreHeuresContrat()->value(), 803);
        EXPECT_EQ(f->lblDetailCalculNombreHeures()->text(), QStringLiteral("car 1607 x ( 50 / 100 ) = 803"));
        // Weeks stay within 1..53.
        f->edtNombreSemainesTravaillees()->setValue(0);
        // A value out of range is brought to the nearest bound rather than refused: 0 becomes 1
        // and 54 becomes 53.
        EXPECT_EQ(f->edtNombreSemainesTravaillees()->value(), 1);
        f->edtNombreSemainesTravaillees()->setValue(54);
        EXPECT_EQ(f->edtNombreSemainesTravaillees()->value(), 53);
        f->cbFormationSuivie()->setChecked(true);
        EXPECT_TRUE(f->rbDeduireCredit()->isEnabled());
        EXPECT_EQ(f->helper()->boutonValider()->text(), QStringLiteral("Fermer"));
        // This click closes the dialog and lets the blocked opening call return true.
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    EXPECT_TRUE(afficheEcran38SimulateurHoraireHebdomadaireTheorique(nullptr, nullptr, journal, p, 100, 39, false, 0,
                                                                     1607, nullptr));
}

TEST(Ecran40Reserve, Calcul)
{
    // 40h50 over 36 weeks is 2450 * 36 = 88200 minutes, or 1470h, which leaves 1607 - 1470 = 137h
    // before any exceptional week.
    TEntreesReserve e{.total = h(1607), .quotite = 100, .habituel = h(40, 50), .semaines = 36, .exceptionnelles = {}};
    // No exceptional week: no weeks line, the balance is T - o x U.
    TReserve r = calculeReserve(e);
    EXPECT_EQ(r.semainesExceptionnelles, 0);
    EXPECT_TRUE(r.texteSemaines.isEmpty());
    EXPECT_EQ(r.solde, h(1607) - h(40, 50) * 36);

    // Index 0 holds week 1. Its 35h comes off the 137h left, hence the balance of 102h and the
    // total of 36 + 1 = 37 weeks.
    e.exceptionnelles[0] = h(35);
    r = calculeReserve(e);
    EXPECT_TRUE(r.html.contains(QStringLiteral(">-1470h</td><td>40h50 x 36 semaines</td>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral(">-35h</td><td>pour la semaine 1</td>")));
    EXPECT_EQ(r.solde, h(102));
    EXPECT_TRUE(r.html.contains(QStringLiteral(">102h</td>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("Réserve excédentaire")));
    EXPECT_EQ(r.texteSemaines, QStringLiteral("soit 37 semaines travaillées en tout (36 \"habituelles\" + 1 "
                                              "\"exceptionnelles\")"));

    e.quotite = 50;
    r = calculeReserve(e);
    EXPECT_TRUE(r.html.contains(QStringLiteral(">-17h30</td><td>pour la semaine 1 (50 % de 35h)</td>")));

    e.quotite = 100;
    // The total is set to exactly what is used, 1470h + 35h = 1505h, to reach the zero case;
    // taking 90 minutes off then gives the deficit, written with its sign as -1h30.
    e.total = h(40, 50) * 36 + h(35);
    r = calculeReserve(e);
    EXPECT_EQ(r.solde, 0);
    EXPECT_TRUE(r.html.contains(QStringLiteral("Aucune réserve disponible")));
    e.total -= 90;
    r = calculeReserve(e);
    EXPECT_TRUE(r.html.contains(QStringLiteral(">-1h30</td>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("Réserve en déficit")));
}

TEST(Ecran40Reserve, FermerEnregistreEchapNon)
{
    TActionsCollector journal;
    TInfosReserve infos;
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormCalculateurReserve *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->lblNombreSemaines()->isVisibleTo(f));
        EXPECT_FALSE(f->btnReinitialiserSemaine(1)->isVisibleTo(f));
        // The list index is the number of hours: index 35 is stored as h(35), as the check after
        // the dialog closes shows.
        f->cbbHeures(1)->setCurrentIndex(35);
        EXPECT_TRUE(f->btnReinitialiserSemaine(1)->isVisibleTo(f));
        EXPECT_EQ(f->lblNombreSemaines()->text(), QStringLiteral("soit 37 semaines travaillées en tout (36 "
                                                                 "\"habituelles\" + 1 \"exceptionnelles\")"));
        EXPECT_TRUE(f->pnlResultat()->toPlainText().contains(QStringLiteral("Réserve excédentaire")));
        // The usual weeks stay within 30..39.
        f->edtNombreSemaines()->setValue(29);
        EXPECT_EQ(f->edtNombreSemaines()->value(), 30);
        // Put back to 36 after the range check left 30, since 36 is the value expected in infos
        // once the dialog is validated.
        f->edtNombreSemaines()->setValue(36);
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    ASSERT_TRUE(afficheEcran40CalculateurReserveHoraire(nullptr, nullptr, journal, 36, h(40, 50), h(1607), 100, infos,
                                                        nullptr));
    EXPECT_TRUE(infos.dejaRenseigne());
    EXPECT_EQ(infos.nombreSemainesHabituelles(), 36);
    EXPECT_EQ(infos.horaireHebodomadaireSemaine(1), h(35));

    // Escape after changes stores nothing; the next AED sees the saved weeks.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormCalculateurReserve *>(w);
        ASSERT_NE(f, nullptr);
        // The saved 36 weeks win over the 39 passed to this second opening, and week 1 keeps its
        // 35h. The total follows the new argument, 803.
        EXPECT_EQ(f->edtNombreSemaines()->value(), 36);
        EXPECT_EQ(f->cbbHeures(1)->currentIndex(), 35);
        EXPECT_EQ(f->edtNombreHeuresTotal()->value(), 803);
        // A change that must be lost: Escape makes the call return false, and week 2 is still 0 in
        // infos afterwards.
        f->cbbHeures(2)->setCurrentIndex(20);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(
        afficheEcran40CalculateurReserveHoraire(nullptr, nullptr, journal, 39, h(20, 25), h(803), 50, infos, nullptr));
    EXPECT_EQ(infos.horaireHebodomadaireSemaine(2), 0);
}
