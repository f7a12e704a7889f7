// Screen 15: the rules of the week table and the chart in tables, then the screen driven
// offscreen on a small fixture year.
#include "src/forms/Ecran15DetailActiviteSurveillant.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/ConfigurationSemainier.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/GraphiqueDetailActivite.h"
#include "src/widgets/ProgressBarMaison.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/DialoguesModaux.h"
#include "zk/src/DateTime.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace thrx;

namespace {

// Ten weeks from Monday 02/09/2024; weeks 3, 5 and 8 (from 0) without work.
TListeInfosHebdomadairesAuditSemainier dixSemaines()
{
    // Row i carries 600 + 60 * i worked minutes, so each worked week has a different total and a
    // skipped or swapped row changes the sums: 600, 660, 720, then 0 for week 3, then 840.
    TListeInfosHebdomadairesAuditSemainier s;
    for (int i = 0; i < 10; ++i) {
        TInfosHebdomadaireAuditSemainier info;
        info.dateSemaine = QDate(2024, 9, 2).addDays(7 * i);
        const bool travaillee = i != 3 && i != 5 && i != 8;
        info.resultatAudit.tempsTotal = travaillee ? 600 + 60 * i : 0;
        // The out-of-contract minutes depend on parity alone, so week 8 has 30 of them with a
        // worked total of 0. That week counts as unworked in the tests below, so the filter looks
        // at tempsTotal and not at this second field.
        info.resultatAudit.tempsTotalHorsContrat = i % 2 == 0 ? 30 : 0;
        s.push_back(info);
    }
    return s;
}

} // namespace

TEST(Ecran15DetailActivite, SemainesAfficheesEtTotauxCumules)
{
    const auto s = dixSemaines();
    const struct
    {
        // The expected counts follow from the fixture. Ten weeks less the three empty ones leave
        // 7. Up to Monday 30/09/2024, itself included, there are 5 Mondays (02, 09, 16, 23 and
        // 30), and dropping empty week 3 leaves 4.
        bool travaillees, jusquaCourant;
        size_t lignes;
    } cas[] = {{false, false, 10}, {true, false, 7}, {false, true, 5}, {true, true, 4}};
    for (const auto &c : cas)
        testsupport::essaieLigne(std::string(c.travaillees ? "worked weeks" : "every week") +
                                     (c.jusquaCourant ? ", up to this week" : ", the whole year"),
                                 [&] {
                                     // The rows give access to their weeks through a pointer-like
                                     // member, so the list s is kept in a variable of the test
                                     // rather than passed as a temporary.
                                     const auto l =
                                         lignesDetailActivite(s, c.travaillees, c.jusquaCourant, QDate(2024, 9, 30));
                                     ASSERT_EQ(l.size(), c.lignes) << c.travaillees << c.jusquaCourant;
                                     // The running totals include the row's own week and equal the sums of shown rows.
                                     int total = 0, hors = 0;
                                     // The sums are rebuilt from the shown rows only. With both
                                     // filters on, the weeks are 0, 1, 2 and 4, so the cumulated
                                     // minutes must read 600, 1260, 1980, 2820 and the
                                     // out-of-contract ones 30, 30, 60, 90.
                                     for (const auto &ligne : l) {
                                         total += ligne.semaine->resultatAudit.tempsTotal;
                                         hors += ligne.semaine->resultatAudit.tempsTotalHorsContrat;
                                         EXPECT_EQ(ligne.totalCumule, total);
                                         EXPECT_EQ(ligne.totalCumuleHorsContrat, hors);
                                     }
                                 });
    // With the date filter off, an invalid date must make no difference: the first row is still
    // week 0 with its own 600 minutes.
    EXPECT_EQ(lignesDetailActivite(s, true, false, {}).front().totalCumule, 600);

    // Zero and one have sentences of their own; the number is written in figures for the plural.
    EXPECT_EQ(texteNombreSemaines(0), QStringLiteral("Aucune semaine affichée"));
    EXPECT_EQ(texteNombreSemaines(1), QStringLiteral("Une seule semaine affichée"));
    EXPECT_EQ(texteNombreSemaines(7), QStringLiteral("7 semaines affichées"));
    // The end of the range is the Sunday, six days after the Monday given, not the next Monday.
    EXPECT_EQ(texteSemaine(QDate(2024, 9, 2)), QStringLiteral("Du 02/09/24 au 08/09/24"));
    EXPECT_EQ(QString::number(QDate(2024, 9, 2).weekNumber()), QStringLiteral("36"));
    // The week's number with the year of that week: the first days of January may belong to
    // the last week of the year before, the last days of December to the first of the next.
    EXPECT_EQ(texteAxeX(QDate(2024, 9, 2)), QStringLiteral("#36 (2024)"));
    // The ISO year of a week is that of its Thursday. Monday 30/12/2024 has its Thursday on
    // 02/01/2025, hence week 1 of 2025, although the date itself is still in 2024.
    EXPECT_EQ(texteAxeX(QDate(2024, 12, 30)), QStringLiteral("#1 (2025)"));
    // The opposite case: the Thursday is 31/12/2026, so the week stays in 2026 as its 53rd.
    EXPECT_EQ(texteAxeX(QDate(2026, 12, 28)), QStringLiteral("#53 (2026)"));

    // Reserve: A - T while T <= A.
    EXPECT_EQ(cagnottePartielle(1000, 1607 * 60), 1607 * 60 - 1000);
    // The boundary belongs to the subtraction: when the total equals the amount due, the reserve
    // is 0 and not the total.
    EXPECT_EQ(cagnottePartielle(6000, 6000), 0);
    // Past the amount due the function gives back the total itself, 7000, and not the negative
    // difference of -1000. A caller has to compare the two amounts to know which meaning the
    // result has.
    EXPECT_EQ(cagnottePartielle(7000, 6000), 7000);
}

TEST(Ecran15DetailActivite, PointsEtAxesDuGraphique)
{
    const auto s = dixSemaines();
    // The second argument tells whether unworked weeks get a point: false leaves the 7 worked
    // weeks, true keeps all 10.
    const auto hebdo = pointsGraphique(s, false, TGraphiqueAffiche::tgaTravailHebdomadaire);
    ASSERT_EQ(hebdo.size(), 7u);
    // x is the rank among the points kept, not the rank of the week in the year. With week 3
    // dropped, point 3 is week 4, whose Monday is 28 days after the first one, 30/09/2024.
    EXPECT_EQ(hebdo[3].x, 3);
    EXPECT_EQ(hebdo[3].lundi, QDate(2024, 9, 2).addDays(28));
    const auto cumul = pointsGraphique(s, true, TGraphiqueAffiche::tgaTravailAnnuelCumule);
    ASSERT_EQ(cumul.size(), 10u);
    // In cumulated mode y is the running sum, so the second point adds weeks 0 and 1 to 1260. Week
    // 3 then adds nothing to the 1980 reached at week 2.
    EXPECT_EQ(cumul[1].y, 600 + 660);
    EXPECT_EQ(cumul[3].y, cumul[2].y) << "an unworked week keeps the running sum";
    // The units are in minutes: 300 is 5 hours for the weekly bars, 6000 is 100 hours for the
    // yearly total.
    EXPECT_EQ(uniteMajeureY(TGraphiqueAffiche::tgaTravailHebdomadaire), 300);
    EXPECT_EQ(uniteMajeureY(TGraphiqueAffiche::tgaTravailAnnuelCumule), 6000);
    std::vector<int> avecEtiquette;
    // The value 100 is never null and the last flag is off, so only the one-in-two rule acts here.
    // It keeps the even ranks, which guarantees that the first point has its label.
    for (int i = 0; i < 6; ++i)
        if (etiquetteVisible(i, 100, true, false))
            avecEtiquette.push_back(i);
    EXPECT_EQ(avecEtiquette, (std::vector<int>{0, 2, 4}));
    // Rank 2 would pass the one-in-two rule; it is the null value together with the last flag that
    // hides it. Rank 1 with both flags off shows that neither a null value nor an odd rank hides a
    // label by itself.
    EXPECT_FALSE(etiquetteVisible(2, 0, false, true));
    EXPECT_TRUE(etiquetteVisible(1, 0, false, false));
}

TEST(Ecran15DetailActivite, EcranPiloteHorsEcran)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    // The test holds a reference into the year's own team, and the screen is given the year, this
    // member and the settings by name. They are declared before the screen, so they are destroyed
    // after it.
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    parametres.setOngletTableau(true);
    // Six weeks after the first Monday is the seventh week, which gives the seven rows expected
    // further down.
    const QDate lundi = annee->semainier()->premierLundi().addDays(7 * 6);
    TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, lundi);
    ecran.resize(1400, 700);
    ecran.show();
    // The table is tab 1 and the chart tab 0. The setting made before construction must be enough
    // to open on the table.
    EXPECT_EQ(ecran.panneaux()->currentIndex(), 1);

    // Checks the whole table against ecran.lignes(), row by row. The model and the rows are asked
    // for again at each call, since every click may rebuild them.
    const auto verifieCumuls = [&] {
        const QStandardItemModel &m = *ecran.modele();
        // An ASSERT in a lambda leaves the lambda only, not the test. Here it keeps the loop from
        // reading rows that the model and the list do not both have.
        ASSERT_EQ(m.rowCount(), int(ecran.lignes().size()));
        int total = 0;
        for (int r = 0; r < m.rowCount(); ++r) {
            total += ecran.lignes()[size_t(r)].semaine->resultatAudit.tempsTotal;
            const QStandardItem *c = m.item(r, TFormDetailActiviteAED::colTempsCumule);
            // The running total grows on every row, but the cell is compared only for a week with
            // work and when some yearly time is due. The other rows still count in the sum
            // expected of the rows after them.
            if (ecran.lignes()[size_t(r)].semaine->resultatAudit.tempsTotal > 0 && ecran.horaireTheoriqueAnnuel() > 0) {
                EXPECT_EQ(c->data(TProgressBarMaison::ROLE_VALEUR_PARTIELLE).toInt(), total) << r;
            }
        }
        EXPECT_EQ(ecran.lblNombreSemaines()->text(), texteNombreSemaines(m.rowCount()));
    };
    verifieCumuls();
    // The first box is clicked twice with the second in between, so with the check made before the
    // loop the table goes through the four combinations of the two filters, whatever their initial
    // values.
    for (QCheckBox *c : {ecran.cbLignesNonVidesUniquement(), ecran.cbJusquaLundiCourant(),
                         ecran.cbLignesNonVidesUniquement(), ecran.cbAfficherNumeroSemaine()}) {
        c->click();
        verifieCumuls();
    }
    // Written at once into the settings.
    EXPECT_EQ(parametres.afficherUniquementSemainesTravaillees(), ecran.cbLignesNonVidesUniquement()->isChecked());
    EXPECT_EQ(parametres.afficherJusteJusquaSemaineCourante(), ecran.cbJusquaLundiCourant()->isChecked());
    // The clicks left the boxes in a state that depends on the default settings, so both are set
    // outright before a fixed number of rows is expected.
    ecran.cbJusquaLundiCourant()->setChecked(true);
    ecran.cbLignesNonVidesUniquement()->setChecked(false);
    EXPECT_EQ(ecran.modele()->rowCount(), 7) << "the weeks up to the shown Monday, included";
    EXPECT_EQ(ecran.modele()->item(0, TFormDetailActiviteAED::colSemaine)->text(),
              texteSemaine(annee->semainier()->premierLundi()));

    // This box and its setting have opposite senses: checking it to show unworked weeks must store
    // false in the setting that keeps worked weeks only.
    ecran.cbAfficherSemainesNonTravailleesGraphiques()->setChecked(true);
    EXPECT_FALSE(parametres.afficherGraphiqueJusteSemainesTravaillees());
    ecran.rbHebdomadaire()->setChecked(true);
    EXPECT_EQ(parametres.graphiqueAffiche(), TGraphiqueAffiche::tgaTravailHebdomadaire);
    // The text of this box depends on the chart mode, so choosing the weekly mode must also
    // rewrite it.
    EXPECT_EQ(ecran.cbAfficherDroiteHorizontale()->text(),
              QStringLiteral("Afficher la limite du temps de travail hebdomadaire"));
    ecran.panneaux()->setCurrentIndex(0);
    EXPECT_FALSE(parametres.ongletTableau());
}

// The chart's first bar is the table's first row's week, when both show every week; with
// the worked weeks only, both start at the first worked week.
TEST(Ecran15DetailActivite, PremiereBarreEtPremiereLigneDeLaMemeSemaine)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, annee->semainier()->premierLundi());
    // Finds the bar axis by its type among the horizontal ones. Without such an axis, or with no
    // category, the result is an empty string, which fails the comparisons below instead of
    // crashing.
    const auto premiereBarre = [&ecran] {
        const auto axes = ecran.graphique()->chart()->axes(Qt::Horizontal);
        for (QAbstractAxis *a : axes)
            if (auto *categories = qobject_cast<QBarCategoryAxis *>(a))
                return categories->categories().value(0);
        return QString();
    };
    const auto premiereLigne = [&ecran] { return ecran.modele()->item(0, TFormDetailActiviteAED::colNumero)->text(); };
    // The current week is here the first one, so the filter up to the current week would leave a
    // single row at most and hide the worked weeks that follow.
    ecran.cbJusquaLundiCourant()->setChecked(false);
    for (const bool toutes : {true, false})
        testsupport::essaieLigne(toutes, [&] {
            // The two boxes have opposite senses, one hiding unworked weeks in the table and the
            // other showing them in the chart, so they take opposite values to put both views on
            // the same weeks.
            ecran.cbLignesNonVidesUniquement()->setChecked(!toutes);
            ecran.cbAfficherSemainesNonTravailleesGraphiques()->setChecked(toutes);
            // The first row is read without any other check just after, so an empty table has to
            // stop here.
            ASSERT_GT(ecran.modele()->rowCount(), 0);
            // The opening bracket is part of the prefix so that a shorter number cannot match a
            // longer one: "#3 (" does not start "#36 (2024)", whereas "#3" would.
            EXPECT_TRUE(premiereBarre().startsWith(QStringLiteral("#%1 (").arg(premiereLigne())))
                << premiereBarre().toStdString();
            EXPECT_EQ(premiereBarre(), texteAxeX(ecran.lignes().front().semaine->dateSemaine));
        });
}

TEST(Ecran15DetailActivite, TextesDesNuitsEtDesEtiquettes)
{
    TResultatAuditTempsDeTravail r;
    EXPECT_TRUE(texteNuits(r).isEmpty());
    r.nombreNuitsContrat = 2;
    // The allowance is per night: 2 nights of 180 minutes make 360 minutes, written 6h, with the
    // number of nights in brackets.
    r.forfaitNuitEnMinutes = 180;
    EXPECT_EQ(texteNuits(r), QStringLiteral("6h (2)"));
    EXPECT_TRUE(texteMinutesGraphique(0).isEmpty());
    EXPECT_EQ(texteMinutesGraphique(90), QStringLiteral("1h30"));
    // Percentages to the tenth with a French comma; nothing when nothing is due.
    EXPECT_EQ(etiquettePourcentage(0, 35 * 60, 40 * 60, false, false, TTypeArrondiPourcentage::tapDixieme),
              QStringLiteral("87,5 %"));
    EXPECT_TRUE(etiquettePourcentage(0, 600, 0, false, false, TTypeArrondiPourcentage::tapUnite).isEmpty());
    // The percentage would be 100, so it is the odd rank under the one-in-two rule that empties
    // the text. In the next case the rank is even and the null value empties it.
    EXPECT_TRUE(etiquettePourcentage(1, 600, 600, true, false, TTypeArrondiPourcentage::tapUnite).isEmpty());
    EXPECT_TRUE(etiquettePourcentage(2, 0, 600, false, true, TTypeArrondiPourcentage::tapUnite).isEmpty());
}

TEST(Ecran15DetailActivite, GraphiqueSelectionCouleursEtArrondis)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    // Every setting this test relies on is given a value before the screen is built, so the
    // expectations do not depend on the defaults and also prove that the constructor reads them.
    parametres.setAfficherUniquementSemainesTravaillees(true);
    parametres.setAfficherAutomatiquementSemaineDansSemainier(true);
    parametres.setColorerSemaineCourante(true);
    parametres.setGraphiqueAffiche(TGraphiqueAffiche::tgaTravailAnnuelCumule);
    parametres.setAfficherDroiteHorizontale(true);
    parametres.setAfficherEtiquetteDroiteHorizontale(true);
    parametres.setAfficherPourcentage(true);
    parametres.setAfficherUnPourcentageSurDeux(true);
    // Null percentages stay written, so that in the check of the labels below an empty text can
    // only come from the one-in-two rule.
    parametres.setNePasAfficherPourcentageNul(false);
    parametres.setAfficherGraphiqueJusteSemainesTravaillees(true);
    parametres.setProgressBarCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique(true);
    TCouleursApplication couleurs;
    const TTheme theme(couleurs);
    // The callback given to the screen fills this list by reference, so the list is declared
    // before the screen and outlives it.
    QList<QDate> semainesMontrees;
    const QDate lundi = annee->semainier()->premierLundi().addDays(7 * 6);
    TFormDetailActiviteAED ecran(
        nullptr, *annee, aed, parametres, lundi,
        {.theme = &theme, .afficherSemaine = [&](const QDate &d) { semainesMontrees << d; }, .hauteurLigne = 30});
    ecran.resize(1600, 800);
    ecran.show();
    // Lets the pending show and layout events run before the chart is examined.
    QApplication::processEvents();

    // Cumulated: the limit at the yearly minutes due, a major unit of 6000 minutes.
    EXPECT_EQ(ecran.limiteGraphique(), ecran.horaireTheoriqueAnnuel());
    // The Y axis in hours, one label per major unit, nothing written at 0.
    const auto uniteY = [&] {
        auto *axe = qobject_cast<QCategoryAxis *>(ecran.graphique()->chart()->axes(Qt::Vertical).front());
        // EXPECT followed by a return takes the place of ASSERT, which needs a function returning
        // void. The 0.0 makes the caller's comparison fail as well.
        EXPECT_NE(axe, nullptr);
        if (axe == nullptr || axe->categoriesLabels().size() < 2)
            return 0.0;
        const QStringList l = axe->categoriesLabels();
        EXPECT_EQ(l.front(), QStringLiteral(" "));
        EXPECT_EQ(l.at(1), texteMinutesGraphique(int(axe->endValue(l.at(1)) * 60)));
        return (axe->endValue(l.at(1)) - axe->endValue(l.at(0))) * 60;
    };
    EXPECT_DOUBLE_EQ(uniteY(), 6000);
    EXPECT_EQ(ecran.graphique()->annotation().texte, zk::formateMinutes(ecran.horaireTheoriqueAnnuel(), false));
    EXPECT_EQ(ecran.graphique()->annotation().x, 1);
    // One label in two: points 0, 2, 4...
    const auto &etiquettes = ecran.graphique()->etiquettes();
    // At least five points are needed for the alternation to be seen on several labels of each
    // kind.
    ASSERT_GT(etiquettes.size(), 4u);
    for (size_t i = 0; i < etiquettes.size(); ++i)
        EXPECT_EQ(etiquettes[i].texte.isEmpty(), i % 2 == 1) << i;
    ecran.cbAfficherEtiquette()->setChecked(false);
    EXPECT_TRUE(ecran.graphique()->annotation().texte.isEmpty());
    // Changing the mode must move both the limit and the unit of the axis: from the yearly minutes
    // due to the weekly ones, and from 100 hours to 5 hours between labels.
    ecran.rbHebdomadaire()->setChecked(true);
    EXPECT_EQ(ecran.limiteGraphique(), ecran.horaireHebdomadaireTheorique());
    EXPECT_DOUBLE_EQ(uniteY(), 300);
    ecran.cbAfficherPourcentage()->setChecked(false);
    EXPECT_TRUE(ecran.graphique()->etiquettes().empty());
    // The one-in-two choice has no meaning without percentages, so its box is disabled along with
    // them.
    EXPECT_FALSE(ecran.cbAfficherUnPourcentageSurDeux()->isEnabled());
    EXPECT_FALSE(parametres.afficherPourcentage());

    // The crosshair follows the pointer over the bars.
    ecran.cbActiverSuiviSouris()->setChecked(true);
    // The chart's tab has to be in front and laid out before its plot area is read and a mouse
    // move is sent to it.
    ecran.panneaux()->setCurrentIndex(0);
    QApplication::processEvents();
    const QRectF zone = ecran.graphique()->chart()->plotArea();
    const QPoint milieu = ecran.graphique()->mapFromScene(zone.center());
    // The event goes to the viewport, which is the widget that receives the mouse in a Qt graphics
    // view; milieu is in its coordinates.
    QTest::mouseMove(ecran.graphique()->viewport(), milieu);
    QApplication::processEvents();
    // The expected point is computed from the whole pixel mapped back to the scene, not from the
    // exact centre: the rounding to a pixel could otherwise fall on the neighbouring bar.
    EXPECT_EQ(ecran.graphique()->pointSurvole(),
              ecran.graphique()->pointPourPosition(ecran.graphique()->mapToScene(milieu)));
    // Excludes a negative result, which could be equal on both sides of the comparison above
    // without any bar being found.
    EXPECT_GE(ecran.graphique()->pointSurvole(), 0);

    // The current week's text cells in the theme's colour; the progress cells keep theirs.
    ecran.panneaux()->setCurrentIndex(1);
    const QStandardItemModel &m = *ecran.modele();
    // The table shows worked weeks only, so the row of the current week is searched by its date
    // instead of being taken as the seventh; the assertion stops the test if that week is not
    // listed.
    int courante = -1;
    for (int r = 0; r < m.rowCount(); ++r)
        if (ecran.lignes()[size_t(r)].semaine->dateSemaine == lundi)
            courante = r;
    ASSERT_GE(courante, 0);
    const QColor attendue = zk::versQColor(theme.couleurTableauSyntheseActiviteAEDFondLigneSemaineCourante());
    EXPECT_EQ(m.item(courante, TFormDetailActiviteAED::colSemaine)->background().color(), attendue);
    EXPECT_NE(m.item(courante, TFormDetailActiviteAED::colTempsCumule)->background().color(), attendue);
    ecran.cbColorerSemaineCourante()->setChecked(false);
    EXPECT_NE(ecran.modele()->item(courante, TFormDetailActiviteAED::colSemaine)->background().color(), attendue);

    // The theme's colours in the progress cells; an automatic empty part is the bar's colour lightened.
    const auto cellule = [&](int aColonne) {
        return qobject_cast<TProgressBarMaison *>(ecran.tableBilan()->itemDelegateForColumn(aColonne));
    };
    ASSERT_NE(cellule(TFormDetailActiviteAED::colCagnotte), nullptr);
    // The automatic setting was turned on for this bar, so its empty part is computed from the
    // bar's colour with a step of 15, whereas the cumulated time takes its empty part directly
    // from the theme.
    EXPECT_EQ(cellule(TFormDetailActiviteAED::colCagnotte)->couleurs.partieVide,
              zk::versQColor(
                  eclaircitCouleur(theme.couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponible(), 15)));
    EXPECT_EQ(cellule(TFormDetailActiviteAED::colTempsCumule)->couleurs.partieVide,
              zk::versQColor(theme.couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePartieVide()));
    EXPECT_EQ(cellule(TFormDetailActiviteAED::colTempsCumule)->couleurs.barre,
              zk::versQColor(theme.couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumule()));

    // Rounding of the weekly percentage, written at once.
    const QString dixieme = m.item(0, TFormDetailActiviteAED::colOccupationHebdomadaire)->text();
    // Entry 0 of the list is rounding to the unit. The setting and the cell must both follow
    // without any validation, and a whole percentage has no decimal comma.
    ecran.cbbArrondiPourcentageHebdomadaire()->setCurrentIndex(0);
    EXPECT_EQ(parametres.progressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage(),
              TTypeArrondiPourcentage::tapUnite);
    EXPECT_FALSE(ecran.modele()->item(0, TFormDetailActiviteAED::colOccupationHebdomadaire)->text().contains(','))
        << dixieme.toStdString();

    // Selecting a row shows its week in the board, only while the setting asks it.
    ecran.tableBilan()->selectRow(2);
    // Exactly one week also proves that building the screen, changing the mode and redrawing the
    // table did not call the callback.
    ASSERT_EQ(semainesMontrees.size(), 1);
    EXPECT_EQ(semainesMontrees.front(), ecran.lignes()[2].semaine->dateSemaine);
    ecran.cbSelectionnerSemainier()->setChecked(false);
    // Another row is chosen on purpose: selecting row 2 again would change nothing in the
    // selection, and the count would stay at 1 even with the setting still on.
    ecran.tableBilan()->selectRow(3);
    EXPECT_EQ(semainesMontrees.size(), 1);

    // The detail columns follow their boxes; the nights only with a boarding house.
    ecran.cbAfficherTravailHebdomadaire()->setChecked(true);
    ecran.cbAfficherDetailTotalHebdomadaire()->setChecked(true);
    EXPECT_FALSE(ecran.tableBilan()->isColumnHidden(TFormDetailActiviteAED::colActiviteStandard));
    EXPECT_EQ(ecran.tableBilan()->isColumnHidden(TFormDetailActiviteAED::colNuits),
              !annee->organisationHebdomadaire().internat());
    ecran.cbAfficherTravailHebdomadaire()->setChecked(false);
    EXPECT_TRUE(ecran.tableBilan()->isColumnHidden(TFormDetailActiviteAED::colActiviteStandard));
    EXPECT_FALSE(ecran.cbAfficherDetailTotalHebdomadaire()->isEnabled());
    ecran.cbAbsencesRattrapables()->setChecked(true);
    EXPECT_FALSE(ecran.tableBilan()->isColumnHidden(TFormDetailActiviteAED::colAbsencesRattrapables));
}

TEST(Ecran15DetailActivite, OuvreurEtSonJournal)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    TActionsCollector journal;
    TContexteEcran15 c;
    c.anneeScolaire = annee.get();
    c.collector = &journal;
    c.parametres = &parametres;
    c.aed = &aed;
    c.lundiCourant = annee->semainier()->premierLundi();
    QString titre;
    // The handler has to be in place before the opener is called, since the call returns only once
    // the dialog is closed, and it is this handler that closes it.
    testsupport::surProchainDialogue([&titre](QWidget *w) {
        titre = w->windowTitle();
        auto *f = qobject_cast<TFormDetailActiviteAED *>(w);
        // The name of the button is read through the form's helper, so the widget must first prove
        // to be the expected form.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->helper()->boutonValider()->text(), QStringLiteral("Fermer"));
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    EXPECT_TRUE(afficheEcran15DetailActiviteSurveillant(nullptr, c));
    EXPECT_TRUE(titre.contains(aed.nomPrenom())) << titre.toStdString();
    // Opening and closing the screen leaves exactly one entry in the collector, even though
    // nothing was changed in it.
    EXPECT_EQ(journal.nombreEntreesAjoutees(), 1u);
}

// The Y values on both sides of the chart, in both modes: the same labels left and right,
// and drawn (the strip right of the plot area holds text pixels, as the left one does).
TEST(Ecran15DetailActivite, ValeursDeYDesDeuxCotes)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    parametres.setOngletTableau(false);
    parametres.setAfficherDroiteHorizontale(true);
    TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, annee->semainier()->premierLundi().addDays(7 * 6));
    ecran.resize(1400, 700);
    ecran.show();
    QApplication::processEvents();
    // Pixels unlike the chart's background in a strip of the chart's picture.
    const auto encre = [](const QImage &aImage, const QRect &aBande) {
        int n = 0;
        // The strip is cut to the picture, since a read outside it has no valid pixel. QRect's
        // bottom and right are inclusive, hence the <= in the loops.
        const QRect b = aBande.intersected(aImage.rect());
        // The background is sampled two pixels from the right edge at mid-height, a place where
        // nothing must be drawn, or every comparison would start from a wrong level.
        const QRgb fond = aImage.pixel(aImage.width() - 2, aImage.height() / 2);
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = b.left(); x <= b.right(); ++x)
                if (qGray(aImage.pixel(x, y)) < qGray(fond) - 80)
                    ++n;
        return n;
    };
    // Both modes are gone through because each has its own range and unit, and the two axes must
    // be rebuilt together at each change.
    for (QRadioButton *mode : {ecran.rbHebdomadaire(), ecran.rbCumule()}) {
        mode->setChecked(true);
        QApplication::processEvents();
        QChart *chart = ecran.graphique()->chart();
        QCategoryAxis *gauche = nullptr;
        QCategoryAxis *droite = nullptr;
        // The axes are told apart by their side and not by their order in the list. If one is
        // missing its pointer stays null and the assertions below stop the test.
        for (QAbstractAxis *a : chart->axes(Qt::Vertical)) {
            auto *c = qobject_cast<QCategoryAxis *>(a);
            ASSERT_NE(c, nullptr);
            (a->alignment() == Qt::AlignLeft ? gauche : droite) = c;
        }
        ASSERT_NE(gauche, nullptr);
        ASSERT_NE(droite, nullptr);
        EXPECT_EQ(droite->alignment(), Qt::AlignRight);
        EXPECT_TRUE(droite->isVisible() && droite->labelsVisible());
        EXPECT_GE(gauche->categoriesLabels().size(), 2);
        EXPECT_EQ(droite->categoriesLabels(), gauche->categoriesLabels());
        // The same texts are not enough: with different bounds, the same label would stand at two
        // different heights on the two sides.
        EXPECT_EQ(droite->min(), gauche->min());
        EXPECT_EQ(droite->max(), gauche->max());

        const QImage image = ecran.graphique()->grab().toImage();
        const QRect zone = ecran.graphique()->mapFromScene(chart->plotArea()).boundingRect();
        // Each strip is 40 pixels wide and leaves out the few pixels touching the plot area, so
        // that the axis line itself is not counted as text. The view's coordinates are used
        // directly as pixels of the picture, which supposes a device pixel ratio of 1.
        const QRect aGauche(zone.left() - 45, zone.top(), 40, zone.height());
        const QRect aDroite(zone.right() + 5, zone.top(), 40, zone.height());
        EXPECT_GT(encre(image, aGauche), 20);
        EXPECT_GT(encre(image, aDroite), 20);
    }
    enregistre(ecran, QStringLiteral("ecran15_graphique_deux_axes.png"));
}

// Any run of 60 weeks, from any Monday of forty years: no two weeks share a label of the X axis,
// whose categories would keep one of them.
TEST(Ecran15DetailActivite, EtiquettesDeLAxeXToutesDifferentes)
{
    // Sixty weeks are more than any year has, so week numbers do come back within a run. Only the
    // year in the label separates them, as in #36 (2024) and #36 (2025).
    constexpr int SEMAINES = 60;
    // 03/01/2000 is a Monday and steps of 7 days keep it so; just under 2100 starting weeks are
    // tried.
    for (QDate debut(2000, 1, 3); debut.year() < 2040; debut = debut.addDays(7)) {
        QSet<QString> vues;
        // The set drops repeated labels, so a size below 60 means that at least two weeks share
        // one.
        for (int i = 0; i < SEMAINES; ++i)
            vues.insert(texteAxeX(debut.addDays(7 * i)));
        ASSERT_EQ(vues.size(), SEMAINES) << "from " << debut.toString(Qt::ISODate).toStdString();
    }
}

// A board of 58 weeks: the chart draws one bar a week, as many as the table's rows, each under
// a label of its own; every percentage stands inside the plot area, by its frame and on the
// picture (no pixel of the labels' colour outside the plot area).
TEST(Ecran15DetailActivite, GraphiqueDUnSemainierDePlusDUnAn)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    // A board from the Monday before August to the end of the next August, as a year that starts
    // in August makes it: two summers with weeks of the same numbers (#31 to #36).
    thrx::TCalendrierScolaire &calendrier = annee->calendrierScolaire();
    // The last day is moved before the board is created, because the board receives its dates as
    // arguments.
    calendrier.dernierJourAnneeScolaire()->setDate(QDate(2026, 8, 31));
    TSemainier *semainier = annee->initialiseSemainier(nullptr, annee->equipe(), annee->idPlanningHebdomadaireActif(),
                                                       calendrier.rentreeVieScolaire()->date(),
                                                       calendrier.dernierJourAnneeScolaire()->date());
    semainier->configuration().setPremierLundi(zk::enTDateTime(QDate(2025, 7, 28)));
    // The count is the distance between the first and last weeks: from 28/07/2025 to Monday
    // 31/08/2026 there are 399 days, that is 57 weeks, hence 58 Mondays with both ends included.
    ASSERT_EQ(semainier->nombreSemainesEffectives() + 1, 58);
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    parametres.setOngletTableau(false);
    // All the filters are off, in the table and in the chart, so that both must show the 58 weeks,
    // with or without work.
    parametres.setAfficherUniquementSemainesTravaillees(false);
    parametres.setAfficherJusteJusquaSemaineCourante(false);
    parametres.setAfficherGraphiqueJusteSemainesTravaillees(false);
    parametres.setGraphiqueAffiche(TGraphiqueAffiche::tgaTravailHebdomadaire);
    parametres.setAfficherPourcentage(true);
    // With neither the one-in-two rule nor the hiding of null values, every bar has a percentage,
    // even a week without work. This is what allows as many labels as rows to be expected below.
    parametres.setAfficherUnPourcentageSurDeux(false);
    parametres.setNePasAfficherPourcentageNul(false);
    parametres.setAfficherDroiteHorizontale(true);
    parametres.setAfficherEtiquetteDroiteHorizontale(true);
    TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, annee->semainier()->premierLundi());
    ecran.resize(1366, 768);
    ecran.show();
    QApplication::processEvents();
    // Percentages are empty when no time is due, so a null weekly duty would make the label checks
    // meaningless.
    ASSERT_GT(ecran.horaireHebdomadaireTheorique(), 0);

    QChart *chart = ecran.graphique()->chart();
    QBarSeries *barres = nullptr;
    for (QAbstractSeries *serie : chart->series())
        if (auto *b = qobject_cast<QBarSeries *>(serie))
            barres = b;
    ASSERT_NE(barres, nullptr);
    // With a single set, the number of values in it is the number of bars, one a week.
    ASSERT_EQ(barres->barSets().size(), 1);
    QStringList categories;
    for (QAbstractAxis *a : chart->axes(Qt::Horizontal))
        if (auto *c = qobject_cast<QBarCategoryAxis *>(a))
            categories = c->categories();
    const int lignes = ecran.modele()->rowCount();
    EXPECT_EQ(lignes, 58);
    EXPECT_EQ(barres->barSets().front()->count(), lignes);
    EXPECT_EQ(categories.size(), lignes);
    EXPECT_EQ(QSet<QString>(categories.begin(), categories.end()).size(), categories.size());
    // The checks of the sizes do not stop the test, so the loop is bounded by the shorter list to
    // avoid reading past its end.
    for (int r = 0; r < std::min<int>(lignes, int(categories.size())); ++r)
        ASSERT_EQ(categories.at(r), texteAxeX(ecran.lignes()[size_t(r)].semaine->dateSemaine)) << r;

    // Every percentage shown, each inside the plot area.
    const QRectF zone = chart->plotArea();
    const auto &etiquettes = ecran.graphique()->etiquettes();
    const auto montrees = std::count_if(etiquettes.begin(), etiquettes.end(),
                                        [](const TEtiquetteGraphique &e) { return !e.texte.isEmpty(); });
    EXPECT_EQ(montrees, lignes);
    const std::vector<QRectF> cadres = ecran.graphique()->cadresEtiquettes();
    // The frames cover the percentages that have a text, plus one for the value written on the
    // limit line, so 59 in all.
    EXPECT_EQ(cadres.size(), size_t(montrees) + 1) << "the percentages and the limit's value";
    for (const QRectF &c : cadres)
        EXPECT_TRUE(zone.contains(c)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
    enregistre(ecran, QStringLiteral("ecran15_graphique_58_semaines.png"));

    // The labels in a colour of their own, the title gone: none of it outside the plot area.
    const QColor magenta(0xFF, 0x00, 0xFF);
    // The labels take the colour of the title's brush, so a title left in place would also be
    // drawn in magenta, above the plot area, and be counted as overflow.
    chart->setTitle(QString());
    chart->setTitleBrush(magenta);
    QApplication::processEvents();
    const QImage image = ecran.graphique()->grab().toImage();
    const QRect dedans = ecran.graphique()->mapFromScene(zone).boundingRect();
    int horsZone = 0, dansZone = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The thresholds accept pixels softened by antialiasing: magenta covering 70 % of a
            // white pixel gives a green of about 77 and counts, while half coverage gives about
            // 128 and does not.
            if (p.red() > 150 && p.blue() > 150 && p.green() < 100)
                ++(dedans.contains(x, y) ? dansZone : horsZone);
        }
    // Proves that the labels were really drawn in this colour; without it, finding no such pixel
    // outside the plot area would also hold for a chart with no labels.
    EXPECT_GT(dansZone, 100);
    EXPECT_EQ(horsZone, 0);
}
