// The AED dialog (screen 12): its live check by table, then its real widgets.
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::surProchainDialogue;
namespace af = testsupport::annee_factice;

namespace {

// A form that passes the whole check: a full-time contract from September to August, 1607 h over
// 39 weeks. The table in the next test starts from it and alters it, so a refusal can be traced to
// the row's own change.
TSaisieSurveillant saisieComplete()
{
    TSaisieSurveillant s;
    s.nom = QStringLiteral("Martin");
    s.prenom = QStringLiteral("Léa");
    s.diminutif = QStringLiteral("Léa");
    s.sexe = 0;
    // From 1 September to 31 August there are 364 days, or 365 across a leap February. Divided by
    // 7 and rounded down, both give the 52 full weeks expected below.
    s.debut = af::date(1, 9, af::ANNEE);
    s.fin = af::date(31, 8, af::ANNEE + 1);
    s.semaines = 39;
    s.quotite = 100;
    // The hours have to agree with the quotité: 1607 x 100 / 100 = 1607. Changing one without the
    // other makes the hours line report a mismatch.
    s.heures = 1607;
    return s;
}

} // namespace

// Calls verifieSurveillant directly, without a widget. The table covers the verdict and the two
// texts about weeks; the end of the test covers the amounts, which are in minutes, and the hours
// line.
TEST(Ecran12Surveillant, VerificationEnDirect)
{
    const TParametresMetier p; // 1607 h, credit 200 h counted, 14 h of leave splitting prorated
    // A taken name is a single string, surname then first name, while the form holds two fields.
    // The check therefore has to join them before it can compare.
    const QStringList noms{QStringLiteral("Dupont Jean")};
    const QStringList diminutifs{QStringLiteral("Jeannot")};
    // An empty erreur does not mean that the form is accepted. It concerns the number of weeks
    // alone, and several rows are refused with both texts as for a valid form, because the reason
    // lies in another field.
    struct Cas
    {
        const char *nom;
        std::function<void(TSaisieSurveillant &)> change;
        bool valider;
        QString semaines;
        QString erreur;
    };
    const QString max = QStringLiteral("Soit 52 semaines pleines au maximum");
    // In the same-day row the date message takes the place of the weeks count and erreur stays
    // empty, although 39 weeks cannot fit: inconsistent dates are reported before the number of
    // weeks is judged.
    const Cas cas[] = {
        {"complet", [](TSaisieSurveillant &) {}, true, max, {}},
        {"meme jour", [](TSaisieSurveillant &s) { s.fin = s.debut; }, false, "Les dates sont incohérentes", {}},
        {"25 jours, 3 semaines",
         [](TSaisieSurveillant &s) {
             // 25 / 7 = 3.57, so 3 full weeks. This row asks for exactly that maximum, which is
             // still accepted; the next one asks for one more and is refused.
             s.fin = s.debut.addDays(25);
             s.semaines = 3;
             s.heures = 100;
         },
         true,
         "Soit 3 semaines pleines au maximum",
         {}},
        {"25 jours, 4 semaines",
         [](TSaisieSurveillant &s) {
             s.fin = s.debut.addDays(25);
             s.semaines = 4;
         },
         false, "Soit 3 semaines pleines au maximum", "Pas assez de semaines dans le contrat"},
        {"10 jours, 2 semaines",
         [](TSaisieSurveillant &s) {
             // 10 / 7 = 1.43, so 1 full week, which also covers the singular form of the message.
             s.fin = s.debut.addDays(10);
             s.semaines = 2;
         },
         false, "Soit 1 semaine pleine au maximum", "Pas assez de semaines dans le contrat"},
        {"0 semaine", [](TSaisieSurveillant &s) { s.semaines = 0; }, false, max,
         "Le nombre de semaines ne doit pas être égal à 0"},
        {"nom et prenom nettoyes un par un",
         [](TSaisieSurveillant &s) {
             // The trailing space is the point of this row. Trimming after joining would leave
             // "Dupont  Jean" with two spaces, which differs from the taken "Dupont Jean";
             // trimming each field first finds the duplicate.
             s.nom = QStringLiteral("Dupont ");
             s.prenom = QStringLiteral("Jean");
         },
         false,
         max,
         {}},
        {"diminutif pris, autre casse",
         [](TSaisieSurveillant &s) { s.diminutif = QStringLiteral("JEANNOT"); },
         false,
         max,
         {}},
        {"sans sexe", [](TSaisieSurveillant &s) { s.sexe = -1; }, false, max, {}},
        {"horaire impose 0h00",
         [](TSaisieSurveillant &s) {
             // Ticking the box is not enough: an imposed week must be longer than zero minutes.
             s.imposer = true;
             s.minutesImposees = 0;
         },
         false,
         max,
         {}},
        {"horaire impose 35h",
         [](TSaisieSurveillant &s) {
             s.imposer = true;
             s.minutesImposees = 35 * 60;
         },
         true,
         max,
         {}},
        {"credit plus grand que le contrat",
         [](TSaisieSurveillant &s) {
             // The 200 h credit counts within the contract, so taking it from 100 h would leave a
             // negative amount to work.
             s.heures = 100;
             s.formation = true;
         },
         false,
         max,
         {}},
    };
    for (const Cas &c : cas) {
        // A fresh copy for each row, so that one row's change cannot leak into the next.
        TSaisieSurveillant s = saisieComplete();
        c.change(s);
        const TVerificationSurveillant v = verifieSurveillant(s, p, noms, diminutifs);
        // These are EXPECT checks tagged with the row's name, so a failing row is identified and
        // the remaining rows still run.
        EXPECT_EQ(v.valider, c.valider) << c.nom;
        EXPECT_EQ(v.texteSemaines, c.semaines) << c.nom;
        EXPECT_EQ(v.erreurSemaines, c.erreur) << c.nom;
    }

    // The detail of a full-time contract.
    const TVerificationSurveillant v = verifieSurveillant(saisieComplete(), p, noms, diminutifs);
    EXPECT_EQ(v.contrat, 1607 * 60);
    EXPECT_EQ(v.fractionnement, 14 * 60);
    // Zero because the form does not ask for training; the default 200 h credit counts once
    // formation is set, as in the last row of the table.
    EXPECT_EQ(v.credit, 0);
    // 1607 h less the 14 h of leave splitting leaves 1593 h.
    EXPECT_EQ(v.aTravailler, 1593 * 60);
    // 1593 h is 95580 minutes; over 39 weeks that makes 2450.77, cut down to 2450, or 40 h 50.
    EXPECT_EQ(v.horaire, 40 * 60 + 50);
    EXPECT_EQ(v.ligneHeures, QStringLiteral("car 1607 x ( 100 / 100 ) = 1607"));
    TSaisieSurveillant moitie = saisieComplete();
    // The hours stay at 1607 while 50 % calls for 803, so the line gives the mismatch instead of
    // the calculation.
    moitie.quotite = 50;
    EXPECT_EQ(verifieSurveillant(moitie, p, noms, diminutifs).ligneHeures,
              QStringLiteral("Le nombre d'heures ne correspond pas à la quotité de service choisie"));
}

// Drives the real dialog by clicks and typing, correcting one obstacle at a time so that the state
// of « Valider » can be tied to a single field, then checks the AED and contract that the call
// returns.
TEST(Ecran12Surveillant, CreerDepuisLAssistant)
{
    TActionsCollector journal;
    TCouleursApplication couleurs;
    TTheme theme(couleurs);
    auto identite = af::identite();
    auto assistant = af::assistant(*identite, {.nombreAED = 2, .nombrePostes = 3});
    const QStringList noms{QStringLiteral("DUPONT Jean")};
    const QStringList diminutifs{QStringLiteral("Jeannot")};
    // The script has to be registered before the dialog is opened, because the call that opens it
    // returns only once the dialog is closed. A failing ASSERT in here leaves this lambda, not the
    // test.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        QTest::keyClicks(f->edtNom(), QStringLiteral("dupont"));
        QTest::mouseClick(f->bouton(QStringLiteral("btnMAJ")), Qt::LeftButton);
        EXPECT_EQ(f->edtNom()->text(), QStringLiteral("DUPONT"));
        EXPECT_FALSE(f->lblRaisonNomPrenom()->isVisible()); // not before both names are typed
        QTest::keyClicks(f->edtPrenom(), QStringLiteral("Jean "));
        // The diminutive is built from the first name without its trailing space. "Jean" is free
        // although "Jeannot" is taken, since whole diminutives are compared.
        QTest::mouseClick(f->bouton(QStringLiteral("btnCreerDiminutif")), Qt::LeftButton);
        EXPECT_EQ(f->edtDiminutif()->text(), QStringLiteral("Jean"));
        f->rbHomme()->setChecked(true);
        // "DUPONT Jean" is taken: « Valider » says why beside the first name.
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        EXPECT_TRUE(f->lblRaisonNomPrenom()->isVisible());
        EXPECT_EQ(f->lblRaisonNomPrenom()->text(), QStringLiteral("Un autre AED porte déjà ces nom et prénom."));
        // Changing the first name alone is enough to enable « Valider », which shows that the
        // contract values the dialog opened with were already acceptable.
        f->edtPrenom()->setText(QStringLiteral("Paul"));
        EXPECT_FALSE(f->lblRaisonNomPrenom()->isVisible());
        EXPECT_TRUE(f->helper()->boutonValider()->isEnabled());
        // So does a diminutive another AED has, case aside.
        f->edtDiminutif()->setText(QStringLiteral("JEANNOT "));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        EXPECT_TRUE(f->lblRaisonDiminutif()->isVisible());
        EXPECT_EQ(f->lblRaisonDiminutif()->text(), QStringLiteral("Un autre AED a déjà ce diminutif."));
        f->edtDiminutif()->setText(QStringLiteral("Jean"));
        EXPECT_FALSE(f->lblRaisonDiminutif()->isVisible());
        EXPECT_TRUE(f->helper()->boutonValider()->isEnabled());
        // Same-day contract.
        f->edtDateFinContrat()->setDate(f->edtDateDebutContrat()->date());
        EXPECT_EQ(f->lblNombreSemaines()->text(), QStringLiteral("Les dates sont incohérentes"));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        f->edtDateFinContrat()->setDate(f->edtDateDebutContrat()->date().addDays(25));
        // The limit of 3 weeks comes from the 25 days set just above, so the dates must be changed
        // before the weeks are tried.
        f->edtNombreSemainesTravaillees()->setValue(4);
        EXPECT_EQ(f->lblNombreSemaines()->text(), QStringLiteral("Soit 3 semaines pleines au maximum"));
        EXPECT_EQ(f->lblErreurSemainesTravaillees()->text(), QStringLiteral("Pas assez de semaines dans le contrat"));
        f->edtNombreSemainesTravaillees()->setValue(3);
        EXPECT_TRUE(f->helper()->boutonValider()->isEnabled());
        // At 50 %, the hours line turns red until the hours are computed.
        QTest::mouseClick(f->findChild<QToolButton *>(QStringLiteral("btn50")), Qt::LeftButton);
        EXPECT_EQ(f->lblDetailCalculNombreHeures()->text(),
                  QStringLiteral("Le nombre d'heures ne correspond pas à la quotité de service choisie"));
        // 1607 x 50 / 100 = 803.5, and the half hour is dropped.
        QTest::mouseClick(f->bouton(QStringLiteral("btnCalculerNombreHeures")), Qt::LeftButton);
        EXPECT_EQ(f->edtNombreHeuresContrat()->value(), 803);
        EXPECT_EQ(f->lblDetailCalculNombreHeures()->text(), QStringLiteral("car 1607 x ( 50 / 100 ) = 803"));
        // The calculation detail writes each amount once with its unit: "0 mn pour ...", never "0 mn heures pour ...".
        int details = 0;
        for (const QLabel *l : f->findChildren<QLabel *>()) {
            // The label's text is read as HTML, so tags are removed first; otherwise they could
            // separate the words that the patterns look for.
            const QString texte = QTextDocumentFragment::fromHtml(l->text()).toPlainText();
            if (!texte.contains(QStringLiteral("Détail du calcul")))
                continue;
            ++details;
            EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("803h\\s+au contrat")))) << texte.toStdString();
            // Rejects "heures" after an amount that already has its unit, such as "0 mn heures" or
            // "803h heures", and also after a bare number.
            EXPECT_FALSE(texte.contains(QRegularExpression(QStringLiteral("(mn|\\dh?|h\\d\\d)\\s+heures")))) << texte.toStdString();
        }
        EXPECT_EQ(details, 1);
        // Imposed 0h00 keeps Valider off.
        f->cbImposerHoraireHebdomadaire()->setChecked(true);
        f->cbbHeures()->setCurrentIndex(0);
        f->cbbMinutes()->setCurrentIndex(0);
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        // The index in the list is the hour itself, so 20 with the minutes left at index 0 gives
        // the 20 * 60 checked on the contract.
        f->cbbHeures()->setCurrentIndex(20);
        // An ASSERT, since clicking a disabled button would not validate the dialog.
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    const auto aed = afficheEcran12CreerSurveillantAssistant(nullptr, &theme, journal, noms, diminutifs, *assistant,
                                                             nullptr, nullptr);
    ASSERT_NE(aed, nullptr);
    EXPECT_EQ(aed->nom(), QStringLiteral("DUPONT"));
    EXPECT_EQ(aed->prenom(), QStringLiteral("Paul"));
    EXPECT_FALSE(aed->femme());
    const TContrat *c = aed->contratActuel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->quotite(), 50);
    EXPECT_EQ(c->nombreHeures(), 803);
    EXPECT_EQ(c->nombreSemainesTravaillees(), 3);
    EXPECT_FALSE(c->horaireHebdomadaireAutomatique());
    EXPECT_EQ(c->horaireHebdomadaireImpose(), 20 * 60);
    // The script did not type this remark: creating the AED supplies it.
    EXPECT_EQ(c->remarqueContrat(), QStringLiteral("Contrat initial"));
    EXPECT_EQ(c->anneeScolaire(), af::ANNEE);
}

// Once the year has a semainier, the contract fields are locked while the identity stays editable.
// The test renames an AED and checks that its quotité is untouched.
TEST(Ecran12Surveillant, AvecLeSemainierLeContratNeChangePlus)
{
    TActionsCollector journal;
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TSurveillant &aed = *annee->equipe().renvoieObjet(0);
    // Both lists leave out the AED being edited. With its own name or diminutive among them, the
    // check would find a duplicate and keep « Valider » off.
    const QStringList noms = annee->equipe().renvoieListeNomsEtPrenomsSauf(aed, true);
    const QStringList diminutifs = annee->equipe().renvoieListeDiminutifsSauf(aed, true);
    // Noted before the dialog opens, to be compared with the contract read again afterwards.
    const int quotite = aed.contratActuel()->quotite();
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->cbbQuotites()->isEnabled());
        EXPECT_FALSE(f->edtDateDebutContrat()->isEnabled());
        EXPECT_FALSE(f->edtNombreSemainesTravaillees()->isEnabled());
        EXPECT_TRUE(f->edtNom()->isEnabled());
        // Its own names are not "taken"; nothing changed yet.
        EXPECT_TRUE(f->helper()->boutonValider()->isEnabled());
        f->edtPrenom()->setText(QStringLiteral("Éloïse"));
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    ASSERT_TRUE(afficheEcran12ModifierSurveillantAnneeScolaire(nullptr, nullptr, journal, noms, diminutifs, *annee, aed,
                                                               nullptr, nullptr));
    // The dialog writes into the AED passed by reference, so the change is read from the same
    // object.
    EXPECT_EQ(aed.prenom(), QStringLiteral("Éloïse"));
    EXPECT_EQ(aed.contratActuel()->quotite(), quotite);
}
