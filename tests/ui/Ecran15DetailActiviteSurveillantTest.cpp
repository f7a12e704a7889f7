// Screen 15: the rules of the week table and the chart in tables, then the screen driven
// offscreen on a small fixture year.
#include "src/forms/Ecran15DetailActiviteSurveillant.h"

#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/widgets/ProgressBarMaison.h"
#include "tests/support/AnneeScolaireFactice.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Ten weeks from Monday 02/09/2024; weeks 3, 5 and 8 (from 0) without work.
TListeInfosHebdomadairesAuditSemainier dixSemaines()
{
    TListeInfosHebdomadairesAuditSemainier s;
    for (int i = 0; i < 10; ++i) {
        TInfosHebdomadaireAuditSemainier info;
        info.dateSemaine = QDate(2024, 9, 2).addDays(7 * i);
        const bool travaillee = i != 3 && i != 5 && i != 8;
        info.resultatAudit.tempsTotal = travaillee ? 600 + 60 * i : 0;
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
        bool travaillees, jusquaCourant;
        size_t lignes;
    } cas[] = {{false, false, 10}, {true, false, 7}, {false, true, 5}, {true, true, 4}};
    for (const auto &c : cas) {
        const auto l = lignesDetailActivite(s, c.travaillees, c.jusquaCourant, QDate(2024, 9, 30));
        ASSERT_EQ(l.size(), c.lignes) << c.travaillees << c.jusquaCourant;
        // The running totals include the row's own week and equal the sums of shown rows.
        int total = 0, hors = 0;
        for (const auto &ligne : l) {
            total += ligne.semaine->resultatAudit.tempsTotal;
            hors += ligne.semaine->resultatAudit.tempsTotalHorsContrat;
            EXPECT_EQ(ligne.totalCumule, total);
            EXPECT_EQ(ligne.totalCumuleHorsContrat, hors);
        }
    }
    EXPECT_EQ(lignesDetailActivite(s, true, false, {}).front().totalCumule, 600);

    EXPECT_EQ(texteNombreSemaines(0), QStringLiteral("Aucune semaine affichée"));
    EXPECT_EQ(texteNombreSemaines(1), QStringLiteral("Une seule semaine affichée"));
    EXPECT_EQ(texteNombreSemaines(7), QStringLiteral("7 semaines affichées"));
    EXPECT_EQ(texteSemaine(QDate(2024, 9, 2)), QStringLiteral("Du 02/09/24 au 08/09/24"));
    EXPECT_EQ(QString::number(QDate(2024, 9, 2).weekNumber()), QStringLiteral("36"));
    EXPECT_EQ(texteAxeX(QDate(2024, 9, 2)), QStringLiteral("#36"));

    // Reserve: A - T while T <= A.
    EXPECT_EQ(cagnottePartielle(1000, 1607 * 60), 1607 * 60 - 1000);
    EXPECT_EQ(cagnottePartielle(6000, 6000), 0);
    EXPECT_EQ(cagnottePartielle(7000, 6000), 7000);
}

TEST(Ecran15DetailActivite, PointsEtAxesDuGraphique)
{
    const auto s = dixSemaines();
    const auto hebdo = pointsGraphique(s, false, TGraphiqueAffiche::tgaTravailHebdomadaire);
    ASSERT_EQ(hebdo.size(), 7u);
    EXPECT_EQ(hebdo[3].x, 3);
    EXPECT_EQ(hebdo[3].lundi, QDate(2024, 9, 2).addDays(28));
    const auto cumul = pointsGraphique(s, true, TGraphiqueAffiche::tgaTravailAnnuelCumule);
    ASSERT_EQ(cumul.size(), 10u);
    EXPECT_EQ(cumul[1].y, 600 + 660);
    EXPECT_EQ(cumul[3].y, cumul[2].y) << "an unworked week keeps the running sum";
    EXPECT_EQ(uniteMajeureY(TGraphiqueAffiche::tgaTravailHebdomadaire), 300);
    EXPECT_EQ(uniteMajeureY(TGraphiqueAffiche::tgaTravailAnnuelCumule), 6000);
    std::vector<int> avecEtiquette;
    for (int i = 0; i < 6; ++i)
        if (etiquetteVisible(i, 100, true, false))
            avecEtiquette.push_back(i);
    EXPECT_EQ(avecEtiquette, (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(etiquetteVisible(2, 0, false, true));
    EXPECT_TRUE(etiquetteVisible(1, 0, false, false));
}

TEST(Ecran15DetailActivite, EcranPiloteHorsEcran)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    parametres.setOngletTableau(true);
    const QDate lundi = annee->semainier()->premierLundi().addDays(7 * 6);
    TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, lundi);
    ecran.resize(1400, 700);
    ecran.show();
    EXPECT_EQ(ecran.panneaux()->currentIndex(), 1);

    const auto verifieCumuls = [&] {
        const QStandardItemModel &m = *ecran.modele();
        ASSERT_EQ(m.rowCount(), int(ecran.lignes().size()));
        int total = 0;
        for (int r = 0; r < m.rowCount(); ++r) {
            total += ecran.lignes()[size_t(r)].semaine->resultatAudit.tempsTotal;
            const QStandardItem *c = m.item(r, TFormDetailActiviteAED::colTempsCumule);
            if (ecran.lignes()[size_t(r)].semaine->resultatAudit.tempsTotal > 0 && ecran.horaireTheoriqueAnnuel() > 0) {
                EXPECT_EQ(c->data(TProgressBarMaison::ROLE_VALEUR_PARTIELLE).toInt(), total) << r;
            }
        }
        EXPECT_EQ(ecran.lblNombreSemaines()->text(), texteNombreSemaines(m.rowCount()));
    };
    verifieCumuls();
    for (QCheckBox *c : {ecran.cbLignesNonVidesUniquement(), ecran.cbJusquaLundiCourant(),
                         ecran.cbLignesNonVidesUniquement(), ecran.cbAfficherNumeroSemaine()}) {
        c->click();
        verifieCumuls();
    }
    // Written at once into the settings.
    EXPECT_EQ(parametres.afficherUniquementSemainesTravaillees(), ecran.cbLignesNonVidesUniquement()->isChecked());
    EXPECT_EQ(parametres.afficherJusteJusquaSemaineCourante(), ecran.cbJusquaLundiCourant()->isChecked());
    ecran.cbJusquaLundiCourant()->setChecked(true);
    ecran.cbLignesNonVidesUniquement()->setChecked(false);
    EXPECT_EQ(ecran.modele()->rowCount(), 7) << "the weeks up to the shown Monday, included";
    EXPECT_EQ(ecran.modele()->item(0, TFormDetailActiviteAED::colSemaine)->text(),
              texteSemaine(annee->semainier()->premierLundi()));

    ecran.cbAfficherSemainesNonTravailleesGraphiques()->setChecked(true);
    EXPECT_FALSE(parametres.afficherGraphiqueJusteSemainesTravaillees());
    ecran.rbHebdomadaire()->setChecked(true);
    EXPECT_EQ(parametres.graphiqueAffiche(), TGraphiqueAffiche::tgaTravailHebdomadaire);
    EXPECT_EQ(ecran.cbAfficherDroiteHorizontale()->text(),
              QStringLiteral("Afficher la limite du temps de travail hebdomadaire"));
    ecran.panneaux()->setCurrentIndex(0);
    EXPECT_FALSE(parametres.ongletTableau());
}
