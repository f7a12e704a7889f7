// Screens 5, 6 and 7 (steps 1 to 3 of the wizards) driven through their widgets under the
// offscreen platform, and the week-organisation files.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/interface/IconesTheme.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include <unistd.h>

using namespace thrx;
using testsupport::DialogueAttendu;
using testsupport::ReponseMessage;
using testsupport::TProgrammeFactice;
using zk::TJours;

namespace {

// The tests read it back as the last entry of the programme's action list after screen 5 has been
// opened, even when the user then cancels.
constexpr int ACTION_OUVRIR_ECRAN05 = -76;

// Fixture for screens 5 to 7. It holds no programme of its own: the screen 5 and 7 tests each
// build a TProgrammeFactice, and Ecran06 below adds one as a member, so nothing written to a
// wizard passes from one test to the next.
class EcransEtapes : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::initialiseApparenceProgramme(); }

    // Shows the dialog (not modal) so that its widgets take mouse and keys.
    static void montre(QDialog &d)
    {
        // show() returns at once, where exec() would block the test. The events are then processed
        // so that the widgets have been laid out before a test clicks on them or asks whether they
        // are visible.
        d.show();
        QApplication::processEvents();
    }

    // Found by its object name on whichever screen is given. The result is not checked, and
    // callers dereference it directly.
    static QToolButton *valider(QWidget &d) { return d.findChild<QToolButton *>("btnValider"); }

    // Finds a child by type and object name. Since it returns a value it cannot use an ASSERT
    // macro, which needs a void function: a missing widget fails the test but null still reaches
    // the caller, hence the extra ASSERT_NE in some tests.
    template <typename T>
    static T *controle(QWidget &d, const QString &aNom)
    {
        T *c = d.findChild<T *>(aNom);
        EXPECT_NE(c, nullptr) << aNom.toStdString();
        return c;
    }
};

// ------------------------------------------------------------------------------ screen 5

QStringList annees(std::initializer_list<int> aDebuts)
{
    // Turns first years into the labels the screen itself shows, so 2026 gives "2026/2027". Going
    // through the same chaine() keeps the lists of existing years comparable with the spin box
    // text.
    QStringList l;
    for (int a : aDebuts)
        l << TAnneeScolaire::chaine(a);
    return l;
}

} // namespace

// A school year starts on the first day of the académie's first month: the day before belongs
// to the year before.
TEST(AnneeScolaireProposee, AnneeQuiContientAujourdhui)
{
    // The pairs sit on either side of a boundary. With August as first month, 31 July 2026 still
    // belongs to 2025 and 1 August 2026 opens 2026; with February, 31 January 2026 gives 2025 and
    // 1 February gives 2026. With January the school year is the calendar year.
    const struct
    {
        QDate aujourdhui;
        int premierMois;
        int annee;
    } cas[] = {
        {QDate(2026, 12, 16), 8, 2026}, {QDate(2027, 3, 1), 8, 2026},  {QDate(2026, 8, 1), 8, 2026},
        {QDate(2026, 7, 31), 8, 2025},  {QDate(2026, 1, 31), 2, 2025}, {QDate(2026, 2, 1), 2, 2026},
        {QDate(2026, 12, 31), 1, 2026}, {QDate(2027, 1, 1), 1, 2027},  {QDate(2026, 9, 1), 9, 2026},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TFormChoisirAnneeScolaire::anneeContenant(c.aujourdhui, c.premierMois), c.annee)
            << c.aujourdhui.toString(Qt::ISODate).toStdString() << " / " << c.premierMois;
    // Whatever the day and the month, the school year offered runs from its first month's first
    // day for twelve months, and holds that day.
    std::mt19937 alea(20261216);
    // Days are drawn as Julian day numbers, both bounds included, so that each date of the range
    // is equally likely and month lengths and leap years need no handling. The constant seed makes
    // a failing draw come back on the next run.
    std::uniform_int_distribution<qint64> jours(QDate(2000, 1, 1).toJulianDay(), QDate(2060, 12, 31).toJulianDay());
    std::uniform_int_distribution<int> mois(1, 12);
    for (int i = 0; i < 2000; ++i) {
        const QDate jour = QDate::fromJulianDay(jours(alea));
        const int premier = mois(alea);
        // Checks the rule without repeating the calculation: the year returned must give a start
        // such that the day falls in [start, start + 1 year). For 31 January 2026 and first month
        // 2, that is 1 February 2025 included to 1 February 2026 excluded.
        const QDate debut(TFormChoisirAnneeScolaire::anneeContenant(jour, premier), premier, 1);
        // ASSERT rather than EXPECT: the loop stops at the first bad draw instead of reporting up
        // to 2000 of them.
        ASSERT_TRUE(debut <= jour && jour < debut.addYears(1))
            << jour.toString(Qt::ISODate).toStdString() << " / " << premier;
    }
}

// The first step offers the school year that holds today, within the years it offers; the
// new-school-year wizard the first from it that does not exist yet.
TEST_F(EcransEtapes, Ecran05AnneeProposee)
{
    // The complete range the spin box offers, 2025 to 2045, needed for the row where no year is
    // left free.
    QStringList toutes;
    for (int a = 2025; a <= 2045; ++a)
        toutes << TAnneeScolaire::chaine(a);
    struct Cas
    {
        const char *nom;
        QDate aujourdhui;
        // No value means the start-up wizard, which gets a null pointer; a list means the
        // new-school-year wizard. The choice also decides the window title expected below.
        std::optional<QStringList> existantes;
        int proposee;
        // True when the year offered already exists: it is then struck out and cannot be
        // validated.
        bool barree;
    };
    // Without a list, the year holding today is brought back into the range: November 2024 gives
    // 2025 and March 2051 gives 2045. With a list, the search goes forward from the current year,
    // so {2026, 2027} gives 2028. When 2044 and 2045 are both taken in December 2044, it falls
    // back to 2025, the lowest free year; with nothing free it stays on 2045, struck out.
    const Cas cas[] = {
        {"démarrage en décembre", QDate(2026, 12, 16), std::nullopt, 2026, false},
        {"démarrage au printemps", QDate(2027, 4, 20), std::nullopt, 2026, false},
        {"démarrage le jour de la rentrée Vie Scolaire", QDate(2027, 8, 1), std::nullopt, 2027, false},
        {"démarrage la veille", QDate(2027, 7, 31), std::nullopt, 2026, false},
        {"avant la première année offerte", QDate(2024, 11, 5), std::nullopt, 2025, false},
        {"après la dernière année offerte", QDate(2051, 3, 1), std::nullopt, 2045, false},
        {"l'année en cours existe", QDate(2026, 12, 16), annees({2025, 2026}), 2027, false},
        {"l'année en cours et la suivante existent", QDate(2026, 12, 16), annees({2026, 2027}), 2028, false},
        {"seule une autre existe", QDate(2026, 12, 16), annees({2025}), 2026, false},
        {"toutes celles d'après existent", QDate(2044, 12, 1), annees({2044, 2045}), 2025, false},
        {"toutes existent", QDate(2026, 12, 16), toutes, 2045, true},
    };
    // One programme serves the whole table, so its wizard still holds the year applied by the row
    // before. The expected values therefore also require that the offer come from the date and not
    // from that stored year.
    TProgrammeFactice p;
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // Declared before the dialog so that the row's date is in force while the dialog is
            // built, and still is when it is destroyed.
            const zk::THorlogeFixee horloge(QDateTime(c.aujourdhui, QTime(10, 0)));
            // The last argument points into the table row, which outlives the dialog. Null stands
            // for the start-up wizard.
            TFormChoisirAnneeScolaire d(nullptr, p.donnees->theme(), *p.donnees->assistantDemarrage(), nullptr,
                                        c.existantes ? &*c.existantes : nullptr);
            montre(d);
            auto *annee = controle<QSpinBox>(d, "UpDownAnnee");
            // Inside the lambda an ASSERT leaves this row only; the following rows still run.
            ASSERT_NE(annee, nullptr);
            EXPECT_EQ(annee->value(), c.proposee);
            EXPECT_EQ(annee->text(), TAnneeScolaire::chaine(c.proposee));
            EXPECT_EQ(annee->font().strikeOut(), c.barree);
            EXPECT_EQ(valider(d)->isEnabled(), !c.barree);
            EXPECT_EQ(d.windowTitle(), c.existantes
                                           ? "Assistant de création d'une nouvelle année scolaire - Étape n°1\u00A0: "
                                             "choisir l'année scolaire"
                                           : "Assistant de démarrage - Étape n°1\u00A0: choisir l'année scolaire");
            // When the year is struck out, the click lands on a disabled button and the row ends
            // there, as there is no accepted result to apply.
            QTest::mouseClick(valider(d), Qt::LeftButton);
            if (c.barree)
                return;
            EXPECT_EQ(d.result(), QDialog::Accepted);
            // Accepting the dialog and writing to the wizard are two steps: the year reaches the
            // wizard through this call, made once the result is Accepted.
            d.appliqueResultat();
            EXPECT_EQ(p.donnees->assistantDemarrage()->anneeDebutAnneeScolaire(), c.proposee);
        });
}

// The year changes by its arrows only: its text looks read-only (the window's background, no
// text cursor) and a key typed into it changes nothing.
TEST_F(EcransEtapes, Ecran05AnneeEnLectureSeule)
{
    // 1 October 2025 lies in the year begun in August 2025, so the screen opens on 2025 and a
    // single step up must give 2026.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 10, 1), QTime(10, 0)));
    TProgrammeFactice p;
    TFormChoisirAnneeScolaire d(nullptr, p.donnees->theme(), *p.donnees->assistantDemarrage(), nullptr, nullptr);
    montre(d);
    auto *annee = controle<QSpinBox>(d, "UpDownAnnee");
    // The text field is an inner child of QSpinBox, looked up by type alone because the spin box
    // holds just one.
    QLineEdit *texte = annee->findChild<QLineEdit *>();
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->isReadOnly());
    // Compares two roles of the same palette rather than a fixed colour, so the check holds
    // whatever colours the theme uses.
    EXPECT_EQ(texte->palette().color(QPalette::Base), texte->palette().color(QPalette::Window));
    EXPECT_EQ(texte->cursor().shape(), Qt::ArrowCursor);
    const QString avant = annee->text();
    QTest::mouseClick(texte, Qt::LeftButton, {}, texte->rect().center());
    // Sent to the spin box, which handles the keys for its inner field. Had the digits been
    // accepted, the text would no longer equal the one saved before the click.
    QTest::keyClicks(annee, QStringLiteral("2031"));
    EXPECT_EQ(annee->text(), avant);
    // The arrow key still steps the year, which also shows that the unchanged text above does not
    // come from keys failing to reach the widget.
    QTest::keyClick(annee, Qt::Key_Up);
    EXPECT_EQ(annee->value(), 2026);
}

// An existing year can be reached with the arrows but not validated: the strike-out and the button
// are updated at each step, in both directions.
TEST_F(EcransEtapes, Ecran05AnneeExistanteBarree)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 10, 1), QTime(10, 0)));
    TProgrammeFactice p;
    // A named variable, because the dialog takes its address, and declared first so that it
    // outlives the dialog. With 2025 and 2026 taken on 1 October 2025, the first free year is
    // 2027.
    const QStringList existantes = annees({2025, 2026});
    TFormChoisirAnneeScolaire d(nullptr, p.donnees->theme(), *p.donnees->assistantDemarrage(), nullptr, &existantes);
    montre(d);
    auto *annee = controle<QSpinBox>(d, "UpDownAnnee");
    ASSERT_EQ(annee->value(), 2027);
    // One step down lands on 2026, which exists; the step back up must undo both the strike-out
    // and the disabled button.
    QTest::keyClick(annee, Qt::Key_Down);
    EXPECT_EQ(annee->text(), "2026/2027");
    EXPECT_TRUE(annee->font().strikeOut());
    EXPECT_FALSE(valider(d)->isEnabled());
    QTest::keyClick(annee, Qt::Key_Up);
    EXPECT_EQ(annee->text(), "2027/2028");
    EXPECT_FALSE(annee->font().strikeOut());
    EXPECT_TRUE(valider(d)->isEnabled());
    // The text is stepped, never typed.
    QTest::keyClicks(annee, "1999");
    EXPECT_EQ(annee->value(), 2027);

    // A school in France shows its académie's month, greyed.
    auto *mois = controle<QComboBox>(d, "cbbPremierMois");
    EXPECT_FALSE(mois->isEnabled());
    EXPECT_EQ(mois->currentText(), "Août");
    // Although the list is disabled, it still holds the twelve months and not just the one shown.
    EXPECT_EQ(mois->count(), 12);
}

// A school abroad chooses its first month: until she steps the year herself, the year offered
// is the one that holds today for the month chosen.
TEST_F(EcransEtapes, Ecran05AEtrangerValiderAttendUnMois)
{
    // The date matters: on 10 March a school year starting in January to March has begun in 2026,
    // one starting from April on began in 2025. Changing the month alone can therefore change the
    // year offered.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    TProgrammeFactice p(false, testsupport::identiteEtranger());
    TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
    TFormChoisirAnneeScolaire d(nullptr, p.donnees->theme(), a, nullptr, nullptr);
    montre(d);
    auto *mois = controle<QComboBox>(d, "cbbPremierMois");
    EXPECT_TRUE(mois->isEnabled());
    // Index -1 is a list with nothing selected. A year is already shown, but validation waits for
    // the month.
    EXPECT_EQ(mois->currentIndex(), -1);
    EXPECT_FALSE(valider(d)->isEnabled());
    // A school year abroad starts in January until she says otherwise.
    auto *annee = controle<QSpinBox>(d, "UpDownAnnee");
    EXPECT_EQ(annee->value(), 2026);
    mois->setFocus();
    // The first Down goes from no selection to January, index 0, so nine presses reach September,
    // index 8. On the way the year offered drops from 2026 to 2025 when April is passed.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_EQ(mois->currentText(), "Septembre");
    EXPECT_EQ(annee->value(), 2025) << "10 March lies in the school year begun in September 2025";
    // Going to August and back keeps 2025, since both months put 10 March in the year begun in
    // 2025.
    QTest::keyClick(mois, Qt::Key_Up);
    EXPECT_EQ(mois->currentText(), "Août");
    EXPECT_EQ(annee->value(), 2025);
    QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_TRUE(valider(d)->isEnabled());
    QTest::mouseClick(valider(d), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.appliqueResultat();
    EXPECT_EQ(a.anneeDebutAnneeScolaire(), 2025);
    // The month goes with the year: applying the result also stores it in the académie of the
    // wizard's school.
    EXPECT_EQ(a.identiteEtablissement()->academie().premierMois(), 9);
}

// A year she stepped herself stays whatever first month she chooses after, each month of the
// year in turn (on 10 March, January to March offer 2026 and April to December 2025, so that
// an offer made again would show), and is the year the step keeps with the last month.
TEST_F(EcransEtapes, Ecran05AEtrangerSonAnneeResteAuChangementDeMois)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    // Both directions are needed. Stepping back gives 2025, which a new offer for January to March
    // would turn into 2026; stepping forward gives 2027, which no month would offer on that date.
    for (const int pas : {-1, 1})
        testsupport::essaieLigne(pas < 0 ? "année reculée" : "année avancée", [&] {
            // A new programme per direction, so that the month and year applied by the first pass
            // cannot prefill the second.
            TProgrammeFactice p(false, testsupport::identiteEtranger());
            TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
            TFormChoisirAnneeScolaire d(nullptr, p.donnees->theme(), a, nullptr, nullptr);
            montre(d);
            auto *annee = controle<QSpinBox>(d, "UpDownAnnee");
            auto *mois = controle<QComboBox>(d, "cbbPremierMois");
            // Also proves the starting point, on which the expected value 2026 + pas depends.
            ASSERT_EQ(annee->value(), 2026) << "January until she chooses";
            annee->setFocus();
            QTest::keyClick(annee, pas < 0 ? Qt::Key_Down : Qt::Key_Up);
            const int choisie = 2026 + pas;
            ASSERT_EQ(annee->value(), choisie);
            mois->setFocus();
            // The list starts without a selection, so the m-th Down selects index m - 1, from
            // January at 0 to December at 11.
            for (int m = 1; m <= 12; ++m) {
                QTest::keyClick(mois, Qt::Key_Down);
                ASSERT_EQ(mois->currentIndex(), m - 1);
                EXPECT_EQ(annee->value(), choisie) << mois->currentText().toStdString();
            }
            // Back up to April, the last month chosen.
            for (int m = 12; m > 4; --m)
                QTest::keyClick(mois, Qt::Key_Up);
            // Eight steps up from December, index 11, lead to index 3.
            ASSERT_EQ(mois->currentText(), "Avril");
            EXPECT_EQ(annee->value(), choisie);
            QTest::mouseClick(valider(d), Qt::LeftButton);
            ASSERT_EQ(d.result(), QDialog::Accepted);
            d.appliqueResultat();
            EXPECT_EQ(a.anneeDebutAnneeScolaire(), choisie);
            EXPECT_EQ(a.identiteEtablissement()->academie().premierMois(), 4);
        });
}

// Drives the function that opens screen 5 modally, first cancelled and then validated on the same
// wizard, to show what each way out leaves in it.
TEST_F(EcransEtapes, Ecran05OuvreurValideOuAnnule)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 10, 1), QTime(10, 0)));
    TProgrammeFactice p;
    TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
    {
        // Must exist before the opener is called: the opener blocks until the dialog closes, so
        // the keys have to be sent by this callback while it waits. The braces end it before the
        // second one is set up.
        DialogueAttendu annule("Ecran05ChoisirAnneeScolaire", [](QWidget *d) {
            QTest::keyClick(d->findChild<QSpinBox *>("UpDownAnnee"), Qt::Key_Up);
            // Escape comes after the year was changed, so the test covers dropping a real change
            // and not just closing an untouched screen.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_FALSE(afficheEcran05ChoisirAnneeScolaire(nullptr, p.donnees->theme(), p.donnees->actionsCollector(), a,
                                                        nullptr, nullptr));
        EXPECT_TRUE(annule.vue());
    }
    EXPECT_FALSE(a.etape1Validee());
    // Opening the screen is recorded even though it was cancelled.
    EXPECT_EQ(p.actions().back(), ACTION_OUVRIR_ECRAN05);
    {
        DialogueAttendu valide("Ecran05ChoisirAnneeScolaire", [](QWidget *d) {
            QTest::keyClick(d->findChild<QSpinBox *>("UpDownAnnee"), Qt::Key_Up);
            // Return is sent to the dialog itself and validates it, without the button being
            // clicked.
            QTest::keyClick(d, Qt::Key_Return);
        });
        EXPECT_TRUE(afficheEcran05ChoisirAnneeScolaire(nullptr, p.donnees->theme(), p.donnees->actionsCollector(), a,
                                                       nullptr, nullptr));
    }
    EXPECT_TRUE(a.etape1Validee());
    // The second opening starts again from 2025 and one step gives 2026. Had the cancelled step
    // been kept, the result would be 2027.
    EXPECT_EQ(a.anneeDebutAnneeScolaire(), 2026);
}

// ------------------------------------------------------------------------------ screen 6

namespace {

// Monday is index 0, and the spelling must match the object names of the widgets, which are built
// from these words.
const char *const JOURS[7] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

// Screen 6 on a new start-up wizard (step 1 done), shown.
class Ecran06 : public EcransEtapes
{
protected:
    void SetUp() override
    {
        // This override replaces the parent's SetUp, which must therefore be called by hand,
        // before a screen is built.
        EcransEtapes::SetUp();
        testsupport::valideEtape(*FProgramme.donnees->assistantDemarrage(), 1);
        FEcran = nouvelEcran();
    }

    // Builds a further screen on the same programme: it has its own widgets but shares the wizard
    // and the action list with FEcran. The caller owns it and must let it go before the fixture
    // ends.
    std::unique_ptr<TFormPlagesHoraires> nouvelEcran()
    {
        auto e = std::make_unique<TFormPlagesHoraires>(nullptr, FProgramme.donnees->theme(),
                                                       FProgramme.donnees->actionsCollector(),
                                                       *FProgramme.donnees->assistantDemarrage(), nullptr, nullptr);
        montre(*e);
        return e;
    }

    // Without a screen given, looks in FEcran; a test that opens a second one passes it
    // explicitly.
    QCheckBox *jour(int i, TFormPlagesHoraires *e = nullptr)
    {
        return controle<QCheckBox>(e ? *e : *FEcran, QStringLiteral("cb%1TravailleExternat").arg(JOURS[i]));
    }
    // The first argument is the middle of the object name: "HeuresDebut" and 0 give
    // "cbbHeuresDebutLundi".
    QComboBox *combo(const char *aQuoi, int i)
    {
        return controle<QComboBox>(*FEcran, QStringLiteral("cbb%1%2").arg(aQuoi, JOURS[i]));
    }
    QString texte(const QString &aLabel) { return controle<QLabel>(*FEcran, aLabel)->text(); }
    // isVisible() is true only if the parents are shown as well, which is why the screen goes
    // through montre() first. The name must exist, as the pointer is not checked.
    bool visible(const QString &aNom) { return FEcran->findChild<QWidget *>(aNom)->isVisible(); }

    // Ticks the day with the mouse, then chooses its range in the lists.
    void travaille(int i, const QString &aDebut, const QString &aFin)
    {
        // A day already ticked is left alone, since a second click would untick it. The click aims
        // 5 pixels from the left edge, on the box itself, because the middle of a wide check box
        // may be empty space that does not react.
        if (!jour(i)->isChecked())
            QTest::mouseClick(jour(i), Qt::LeftButton, {}, QPoint(5, jour(i)->height() / 2));
        ASSERT_TRUE(jour(i)->isChecked());
        // Chooses by the text shown, so a value absent from the list fails here instead of
        // silently selecting nothing. The ASSERT leaves this lambda only, and the remaining
        // choices are still made.
        const auto choisit = [](QComboBox *c, const QString &t) {
            const int index = c->findText(t);
            ASSERT_GE(index, 0) << t.toStdString();
            c->setCurrentIndex(index);
        };
        // The time is cut at the "h": "17h30" gives "17" and "30", and the hours lists need their
        // "h" back, hence "17h".
        choisit(combo("HeuresDebut", i), aDebut.section('h', 0, 0) + "h");
        choisit(combo("MinutesDebut", i), aDebut.section('h', 1, 1));
        choisit(combo("HeuresFin", i), aFin.section('h', 0, 0) + "h");
        choisit(combo("MinutesFin", i), aFin.section('h', 1, 1));
    }

    void clique(const QString &aNom, TFormPlagesHoraires *e = nullptr)
    {
        auto *w = controle<QAbstractButton>(e ? *e : *FEcran, aNom);
        // A simulated click on a hidden or disabled button would have no effect and the test would
        // fail further on for no clear reason, so the state is checked first.
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << aNom.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }

    // Must stay declared before FEcran: members are destroyed in reverse order, so the screen goes
    // while the theme and the wizard it was given still exist.
    TProgrammeFactice FProgramme;
    std::unique_ptr<TFormPlagesHoraires> FEcran;
};

// Two organisations are compared through the bytes they save, which covers whatever the file holds
// without a comparison field by field.
QByteArray octetsOrganisation(const TOrganisationSemaine &o)
{
    testsupport::DossierTemporaire dossier;
    const QString f = dossier.chemin("o.hrxorganisation");
    EXPECT_TRUE(o.sauver(f));
    return testsupport::lireOctets(f);
}

} // namespace

// Ticking a day moves no check box: each stays under the mouse, and the next click on the row
// below ticks that row.
TEST_F(Ecran06, CocherUnJourNeDeplaceRien)
{
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(JOURS[i]);
        const QPoint avant = jour(i)->mapTo(FEcran.get(), QPoint());
        // The click point is noted in the screen's coordinates before the tick. Afterwards
        // childAt() must still find the same check box there, which fails if the row moved and
        // also if another widget came to cover it.
        const QPoint clic = FEcran->mapFromGlobal(jour(i)->mapToGlobal(QPoint(5, jour(i)->height() / 2)));
        QTest::mouseClick(jour(i), Qt::LeftButton, {}, QPoint(5, jour(i)->height() / 2));
        // Layout changes are applied by queued events; without this the positions would be read
        // before any move had happened.
        QApplication::processEvents();
        EXPECT_TRUE(jour(i)->isChecked());
        EXPECT_EQ(jour(i)->mapTo(FEcran.get(), QPoint()), avant);
        EXPECT_EQ(FEcran->childAt(clic), jour(i));
    }
}

TEST_F(Ecran06, LundiSeulEtJourneeVide)
{
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "");
    EXPECT_FALSE(valider(*FEcran)->isEnabled());
    EXPECT_FALSE(combo("HeuresDebut", 0)->isEnabled());

    // From 8h00 to 17h30 is 9h30, shown both as Monday's length and as the week's total.
    travaille(0, "8h00", "17h30");
    EXPECT_TRUE(visible("lblAmplitudeLundi"));
    EXPECT_EQ(texte("lblAmplitudeLundi"), "= 9h30");
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 1 jour et 9h30 au total par semaine");
    EXPECT_TRUE(valider(*FEcran)->isEnabled());
    EXPECT_TRUE(controle<QToolButton>(*FEcran, "btnSauverOrganisation")->isEnabled());
    EXPECT_TRUE(visible("imgInfoLundi"));
    EXPECT_EQ(controle<QLabel>(*FEcran, "imgInfoLundi")->toolTip(),
              "Plage horaire maximale du lundi nécessitant la présence d'au moins un AED dans votre établissement");

    // The same start and end give a day without length: it still counts as a day, but its length
    // and the total disappear and neither validating nor saving is possible.
    travaille(0, "8h00", "8h00");
    EXPECT_FALSE(visible("lblAmplitudeLundi"));
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 1 jour");
    EXPECT_FALSE(valider(*FEcran)->isEnabled());
    EXPECT_FALSE(controle<QToolButton>(*FEcran, "btnSauverOrganisation")->isEnabled());

    // Unticking keeps the day's values, disabled, and drops its length from the total.
    travaille(0, "8h00", "12h00");
    travaille(1, "8h00", "17h00");
    // 4h on Monday and 9h on Tuesday make 13h; once Monday is unticked, Tuesday's 9h remain.
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 2 jours et 13h au total par semaine");
    QTest::mouseClick(jour(0), Qt::LeftButton, {}, QPoint(5, jour(0)->height() / 2));
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 1 jour et 9h au total par semaine");
    EXPECT_FALSE(combo("HeuresFin", 0)->isEnabled());
    EXPECT_EQ(combo("HeuresFin", 0)->currentText(), "12h");
}

// With boarding ticked, the screen can be validated once there is at least one night and the day
// on which each night begins is worked.
TEST_F(Ecran06, InternatEtNuits)
{
    travaille(0, "7h30", "18h30");
    auto *internat = controle<QCheckBox>(*FEcran, "cbInternat");
    auto *nuitLundi = controle<QCheckBox>(*FEcran, "cbNuitLundiMardi");
    auto *nuitVendredi = controle<QCheckBox>(*FEcran, "cbNuitVendrediSamedi");
    EXPECT_FALSE(nuitLundi->isEnabled());
    QTest::mouseClick(internat, Qt::LeftButton, {}, QPoint(5, internat->height() / 2));
    EXPECT_TRUE(nuitLundi->isEnabled());
    EXPECT_FALSE(valider(*FEcran)->isEnabled()); // boarding with no night

    QTest::mouseClick(nuitVendredi, Qt::LeftButton, {}, QPoint(5, nuitVendredi->height() / 2));
    EXPECT_EQ(texte("lblNombreNuits"), "Soit une seule nuit d'internat");
    EXPECT_FALSE(valider(*FEcran)->isEnabled()); // Friday's night, Friday not worked
    travaille(4, "7h30", "18h30");
    // Friday is now worked and that is enough: Saturday, on which this night ends, is still not
    // worked.
    EXPECT_TRUE(valider(*FEcran)->isEnabled());
    QTest::mouseClick(nuitLundi, Qt::LeftButton, {}, QPoint(5, nuitLundi->height() / 2));
    EXPECT_EQ(texte("lblNombreNuits"), "Soit 2 nuits d'internat");
    // The tooltips follow the nights chosen. Monday's night cuts Monday short at the start of the
    // flat rate and makes Tuesday's period begin at its end.
    EXPECT_EQ(controle<QLabel>(*FEcran, "imgInfoMardi")->toolTip(),
              "De la fin du \"Forfait nuit\" du lundi à la fermeture de l'établissement le mardi");
    EXPECT_EQ(controle<QLabel>(*FEcran, "imgInfoLundi")->toolTip(),
              "De l'ouverture de l'établissement le lundi au début du \"Forfait nuit\" du lundi");

    // Reads the widgets into a new object without the screen being validated, so a test can look
    // at the week at any moment.
    const auto o = FEcran->construitOrganisation();
    EXPECT_TRUE(o->internat());
    EXPECT_TRUE(o->nuitInternat(TJours::tjourLundi));
    EXPECT_TRUE(o->nuitInternat(TJours::tjourVendredi));
    EXPECT_EQ(o->renvoieNombreDeNuits(), 2);
    ASSERT_NE(o->renvoiePlageHoraire(TJours::tjourLundi), nullptr);
    // 7h30 in minutes from midnight: 7 × 60 + 30.
    EXPECT_EQ(o->renvoiePlageHoraire(TJours::tjourLundi)->heureDebutEnMinutes(), 450);
    EXPECT_FALSE(o->travaille(TJours::tjourMardi));

    // Unticking the boarding keeps the nights, disabled, and builds a week without them.
    QTest::mouseClick(internat, Qt::LeftButton, {}, QPoint(5, internat->height() / 2));
    EXPECT_TRUE(nuitLundi->isChecked());
    EXPECT_FALSE(nuitLundi->isEnabled());
    // What is ticked on screen and what is built differ here on purpose: the two nights still
    // show, but count for nothing while boarding is off.
    EXPECT_EQ(FEcran->construitOrganisation()->renvoieNombreDeNuits(), 0);
}

// Each worked day can copy its range to the previous worked day, the next one or the others. A
// button shows only when it has a target, and days that are not worked are skipped as targets.
TEST_F(Ecran06, BoutonsDeCopie)
{
    travaille(1, "8h00", "17h00");
    EXPECT_FALSE(visible("btnCopierPartoutPlageMardi")); // no other worked day
    travaille(0, "9h00", "12h00");
    travaille(3, "9h15", "16h45");
    // Looked up directly, because controle() would report the expected absence as a failure.
    EXPECT_EQ(FEcran->findChild<QWidget *>("btnRecopierAvantPlageLundi"), nullptr); // Monday has none
    EXPECT_TRUE(visible("btnRecopierAvantPlageMardi"));
    EXPECT_TRUE(visible("btnRecopierPlageHoraireMardi"));
    EXPECT_FALSE(visible("btnRecopierPlageHoraireJeudi")); // nothing worked after Thursday

    clique("btnRecopierAvantPlageMardi"); // onto Monday
    EXPECT_EQ(texte("lblAmplitudeLundi"), "= 9h");
    clique("btnRecopierPlageHoraireLundi"); // onto Tuesday, the next worked day
    EXPECT_EQ(texte("lblAmplitudeMardi"), "= 9h");
    // Thursday keeps 9h15 to 16h45, that is 7h30: the copy to the next worked day stopped at
    // Tuesday.
    EXPECT_EQ(texte("lblAmplitudeJeudi"), "= 7h30");
    clique("btnCopierPartoutPlageJeudi");
    EXPECT_EQ(texte("lblAmplitudeLundi"), "= 7h30");
    EXPECT_EQ(texte("lblAmplitudeMardi"), "= 7h30");
    // Three days of 7h30 make 22h30.
    EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 3 jours et 22h30 au total par semaine");
    EXPECT_FALSE(combo("HeuresDebut", 2)->isEnabled()); // Wednesday is not worked: untouched
    // A day that has never been ticked has empty lists, so the general copy must not fill them
    // either.
    EXPECT_EQ(combo("HeuresDebut", 2)->count(), 0);

    // Saturday worked, Sunday not: no copy after Saturday.
    travaille(5, "8h00", "12h00");
    EXPECT_FALSE(visible("btnRecopierPlageHoraireSamedi"));
    // The previous worked day is Thursday, as Friday is not worked, so the backward copy has a
    // target.
    EXPECT_TRUE(visible("btnRecopierAvantPlageSamedi"));
}

TEST_F(Ecran06, SauverPuisChargerLesMemesOctets)
{
    testsupport::DossierTemporaire dossier;
    const QString x = dossier.chemin("x.hrxorganisation");
    const QString y = dossier.chemin("y.hrxorganisation");
    travaille(0, "7h30", "18h30");
    travaille(2, "7h30", "12h05");
    QTest::mouseClick(controle<QCheckBox>(*FEcran, "cbInternat"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(controle<QCheckBox>(*FEcran, "cbNuitLundiMardi"), Qt::LeftButton, {}, QPoint(5, 5));
    // These functions stand in for the file dialogs: the first gives the file to load, the second
    // the file to save to. They capture the local path by reference, so the path must outlive
    // their use.
    FEcran->setChoixFichiers([] { return QString(); }, [&] { return x; });
    {
        // Set up before the click, since the message box appears during the click and holds it
        // until it is answered.
        ReponseMessage information(QMessageBox::Ok);
        clique("btnSauverOrganisation");
        // The message gives the file name alone, without its folder.
        EXPECT_EQ(information.texte(),
                  "L'organisation hebdomadaire a été sauvée avec succès dans le fichier \"x.hrxorganisation\".");
    }
    EXPECT_EQ(FProgramme.actions().back(), -175);

    // Step 2 was never validated, so this second screen opens blank and what it shows afterwards
    // comes from the file.
    auto autre = nouvelEcran();
    autre->setChoixFichiers([&] { return x; }, [&] { return y; });
    clique("btnChargerOrganisation", autre.get());
    EXPECT_EQ(FProgramme.actions().back(), -176);
    EXPECT_TRUE(jour(2, autre.get())->isChecked());
    // 7h30 to 18h30 is 11h and 7h30 to 12h05 is 4h35, which makes 15h35.
    EXPECT_EQ(autre->findChild<QLabel *>("lblBilanPlagesHoraires")->text(),
              "Soit 2 jours et 15h35 au total par semaine");
    {
        ReponseMessage information(QMessageBox::Ok);
        clique("btnSauverOrganisation", autre.get());
    }
    // Saving again what was loaded must give back the same bytes, so the boarding and Monday's
    // night have to survive the trip as well as the hours.
    EXPECT_EQ(testsupport::lireOctets(y), testsupport::lireOctets(x));
}

TEST_F(Ecran06, FichierIllisibleNeChangeRien)
{
    travaille(0, "8h00", "17h30");
    // The state to preserve, taken from the widgets before the first failed load.
    const QByteArray avant = octetsOrganisation(*FEcran->construitOrganisation());
    testsupport::DossierTemporaire dossier;

    // Damaged files, and organisations the screen cannot show in files the reader accepts.
    struct Cas
    {
        const char *nom;
        // A function rather than ready bytes: each file is produced when its row runs.
        std::function<QByteArray()> octets;
    };
    const auto organisation = [](std::function<void(TOrganisationSemaine &)> aModifie) {
        // The change is captured by copy because the returned function is called after this one
        // has ended.
        return [aModifie] {
            TOrganisationSemaine o;
            // The other six days are switched off so that each row differs from a valid week by
            // its own change only.
            for (int i = 1; i < 7; ++i)
                o.setTravaille(static_cast<TJours>(i), false);
            o.fixePlageHoraire(TJours::tjourLundi,
                               std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, 480, 1050));
            aModifie(o);
            return octetsOrganisation(o);
        };
    };
    const Cas cas[] = {
        {"octets quelconques", [] { return QByteArray("pas une organisation"); }},
        {"fichier tronqué",
         [&] {
             // The trailing parentheses call the maker at once, with a change that does nothing,
             // to get a valid file; half of it is then kept.
             QByteArray b = organisation([](TOrganisationSemaine &) {})();
             return b.left(b.size() / 2);
         }},
        {"jour travaillé sans plage",
         organisation([](TOrganisationSemaine &o) { o.setTravaille(TJours::tjourMardi, true); })},
        {"début égal à la fin", organisation([](TOrganisationSemaine &o) {
             // A range without length, which the screen does not let the user validate either.
             o.fixePlageHoraire(TJours::tjourLundi,
                                std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, 480, 480));
         })},
        {"fin à minuit", organisation([](TOrganisationSemaine &o) {
             // 1440 minutes is 24 × 60, the end of the day, which would have to be shown as 24h.
             o.fixePlageHoraire(TJours::tjourLundi,
                                std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, 480, 1440));
         })},
    };
    const QString x = dossier.chemin("x.hrxorganisation");
    FEcran->setChoixFichiers([&] { return x; }, [] { return QString(); });
    // A failed load must not be recorded as an action; the count is compared once all the rows
    // have run.
    const std::size_t actions = FProgramme.actions().size();
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::ecrireOctets(x, c.octets());
        ReponseMessage erreur(QMessageBox::Ok);
        clique("btnChargerOrganisation");
        EXPECT_EQ(erreur.texte(), "Une erreur s'est produite en lisant l'organisation hebdomadaire depuis le fichier "
                                  "\"x.hrxorganisation\".");
        // Compared with the same starting bytes in each row, so a change left by an earlier file
        // would show too.
        EXPECT_EQ(octetsOrganisation(*FEcran->construitOrganisation()), avant);
        EXPECT_EQ(texte("lblBilanPlagesHoraires"), "Soit 1 jour et 9h30 au total par semaine");
    }
    EXPECT_EQ(FProgramme.actions().size(), actions);
}

TEST_F(Ecran06, SauvegardeImpossibleNeLaisseAucunFichier)
{
    travaille(0, "8h00", "17h30");
    testsupport::DossierTemporaire dossier;
    // The target is a folder: the rename fails after everything was written.
    const QString cible = dossier.chemin("dossier.hrxorganisation");
    ASSERT_TRUE(QDir().mkpath(cible + "/dedans"));
    FEcran->setChoixFichiers([] { return QString(); }, [&] { return cible; });
    {
        ReponseMessage erreur(QMessageBox::Ok);
        clique("btnSauverOrganisation");
        EXPECT_EQ(erreur.texte(), "Une erreur s'est produite en sauvant l'organisation hebdomadaire dans le fichier "
                                  "\"dossier.hrxorganisation\".");
    }
    // Hidden files are listed too, so that a leftover temporary file with a dotted name is caught.
    // The target is a folder and does not appear in this list.
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A read-only folder (as root too: modes then stop root as any user).
    const QString lectureSeule = dossier.chemin("lecture-seule");
    ASSERT_TRUE(QDir().mkpath(lectureSeule));
    // Read and execute rights let the test list the folder, while the missing write right prevents
    // creating a file in it.
    ASSERT_TRUE(QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::ExeOwner));
    {
        const testsupport::ModesRespectes modes;
        FEcran->setChoixFichiers([] { return QString(); }, [&] { return lectureSeule + "/o.hrxorganisation"; });
        ReponseMessage erreur(QMessageBox::Ok);
        clique("btnSauverOrganisation");
        // Checks the beginning only; the rest of the message carries the file name.
        EXPECT_TRUE(erreur.texte().startsWith("Une erreur s'est produite en sauvant"));
        EXPECT_EQ(QDir(lectureSeule).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Ecran06, PreRemplissageEtOuvreur)
{
    TAssistantDemarrage &a = *FProgramme.donnees->assistantDemarrage();
    // FEcran was built before this step was filled in, so a new screen is needed to see the
    // prefilled week.
    testsupport::valideEtape(a, 2); // Monday to Friday, boarding Monday to Thursday
    auto e = nouvelEcran();
    EXPECT_EQ(e->windowTitle(),
              "Assistant de démarrage - Étape n°2\u00A0: définir vos plages horaires quotidiennes pour "
              "l'année scolaire 2025/2026");
    // Filling the widgets from the wizard and reading them back must lose nothing.
    EXPECT_EQ(octetsOrganisation(*e->construitOrganisation()), octetsOrganisation(*a.organisationHebdomadaire()));
    EXPECT_TRUE(valider(*e)->isEnabled());

    DialogueAttendu ecran06("Ecran06PlagesHorairesQuotidiennes", [](QWidget *d) {
        auto *samedi = d->findChild<QCheckBox *>("cbSamediTravailleExternat");
        QTest::mouseClick(samedi, Qt::LeftButton, {}, QPoint(5, samedi->height() / 2));
        // The hours start at 0h, so the index is the hour: 8 for 8h here and 12 for 12h below,
        // read back as 720 minutes.
        d->findChild<QComboBox *>("cbbHeuresDebutSamedi")->setCurrentIndex(8);
        d->findChild<QComboBox *>("cbbHeuresFinSamedi")->setCurrentIndex(12);
        QTest::mouseClick(d->findChild<QToolButton *>("btnValider"), Qt::LeftButton);
    });
    EXPECT_TRUE(afficheEcran06PlagesHorairesQuotidiennes(
        nullptr, FProgramme.donnees->theme(), FProgramme.donnees->actionsCollector(), a, nullptr, nullptr, false));
    ASSERT_NE(a.organisationHebdomadaire()->renvoiePlageHoraire(TJours::tjourSamedi), nullptr);
    EXPECT_EQ(a.organisationHebdomadaire()->renvoiePlageHoraire(TJours::tjourSamedi)->heureFinEnMinutes(), 720);
    // Adding Saturday leaves the four nights, Monday to Thursday, as they were.
    EXPECT_EQ(a.organisationHebdomadaire()->renvoieNombreDeNuits(), 4);
}

// ------------------------------------------------------------------------------ screen 7

namespace {

// The widgets of screen 7 that hold numbers. The pointers belong to the dialog and are valid only
// as long as it lives.
struct Ecran07Controles
{
    QSpinBox *contrat;
    QSpinBox *credit;
    QSpinBox *conges;
    QComboBox *heures;
    QComboBox *minutes;
};

// Takes a plain QWidget because the callbacks of DialogueAttendu receive one. A name that is not
// found gives null, without any report here.
Ecran07Controles controles07(QWidget &d)
{
    return {d.findChild<QSpinBox *>("edtNombreHeuresContrat"),
            d.findChild<QSpinBox *>("edtNombreHeuresCreditFormation"),
            d.findChild<QSpinBox *>("edtNombreHeuresFractionnementConges"),
            d.findChild<QComboBox *>("cbbHeuresForfaitNuit"), d.findChild<QComboBox *>("cbbMinutesForfaitNuit")};
}

void cliqueRadio(QWidget &d, const char *aNom)
{
    QTest::mouseClick(d.findChild<QRadioButton *>(aNom), Qt::LeftButton);
}

} // namespace

TEST_F(EcransEtapes, Ecran07PremiereOuverture)
{
    TProgrammeFactice p;
    TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
    testsupport::valideEtape(a, 1);
    // A new organisation has no boarding, which leaves the night flat rate lists disabled and
    // empty below.
    TOrganisationSemaine sansInternat;
    a.fixeOrganisationHebdomadaire(sansInternat);
    TFormParametresMetier d(nullptr, p.donnees->theme(), &a, nullptr, nullptr, false, nullptr);
    montre(d);
    const Ecran07Controles c = controles07(d);
    EXPECT_EQ(c.contrat->value(), 1607);
    EXPECT_EQ(c.credit->value(), 200);
    EXPECT_EQ(c.conges->value(), 14);
    // The expected text comes from QLocale because the thousands separator is a special space that
    // is easily mistyped.
    EXPECT_EQ(c.contrat->text(), QLocale(QLocale::French, QLocale::France).toString(1607)); // "1 607"
    // On a first opening neither question has an answer selected, so that the user has to choose;
    // one answer out of two is not enough to validate.
    for (const char *r : {"rgPrendreEnCompteCreditFormation0", "rgPrendreEnCompteCreditFormation1",
                          "rgFractionnementConges0", "rgFractionnementConges1"})
        EXPECT_FALSE(d.findChild<QRadioButton *>(r)->isChecked()) << r;
    EXPECT_FALSE(valider(d)->isEnabled());
    cliqueRadio(d, "rgPrendreEnCompteCreditFormation0");
    EXPECT_FALSE(valider(d)->isEnabled());
    cliqueRadio(d, "rgFractionnementConges1");
    EXPECT_TRUE(valider(d)->isEnabled());
    EXPECT_FALSE(c.heures->isEnabled());
    EXPECT_EQ(c.heures->count(), 0);
    // The description repeats the values as contract, leave, then training credit, which is not
    // the order of the fields in Ecran07Controles.
    EXPECT_TRUE(d.findChild<zk::THtPanel *>("pnlDescription")->htmlLignes().join('\n').contains("(1607h/14h/200h)"));
    EXPECT_EQ(d.windowTitle(), "Assistant de démarrage - Étape n°3\u00A0: vérifier les paramètres de base et fixer vos "
                               "critères de calcul des horaires");

    // Without boarding the night flat rate keeps the value of a new object.
    TParametresMetier lus;
    // A value the screen cannot give, so that finding 180 afterwards proves ecritDans() wrote the
    // field and did not skip it.
    lus.setTempsEnMinutesForfaitNuit(-1);
    d.ecritDans(lus);
    EXPECT_EQ(lus.tempsEnMinutesForfaitNuit(), 180);
    // In each pair, button 0 means yes and button 1 no.
    EXPECT_TRUE(lus.tenirCompteCreditFormationCalculHoraires());
    EXPECT_FALSE(lus.calculerFractionnementDeCongesAuProrata());
}

TEST_F(EcransEtapes, Ecran07ReouvertureEtForfaitNuit)
{
    TProgrammeFactice p;
    TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
    testsupport::valideEtapes(a, 2); // boarding
    TParametresMetier stockes;
    stockes.setNombreHeuresFractionnementDesConges(10);
    stockes.setTempsEnMinutesForfaitNuit(150);
    stockes.setCalculerFractionnementDeCongesAuProrata(false);
    // Parameters already stored in the wizard make this a reopening: the radio buttons now show
    // the stored answers, and the screen can be validated at once.
    a.fixeParametresMetier(stockes);
    TFormParametresMetier d(nullptr, p.donnees->theme(), &a, nullptr, nullptr, false, nullptr);
    montre(d);
    const Ecran07Controles c = controles07(d);
    EXPECT_EQ(c.conges->value(), 10);
    EXPECT_TRUE(c.heures->isEnabled());
    // 150 minutes split into 2h and 30.
    EXPECT_EQ(c.heures->currentText(), "2h");
    EXPECT_EQ(c.minutes->currentText(), "30");
    // This answer was not set on the stored object: it is the default of a new one, shown here
    // because the object comes from the wizard.
    EXPECT_TRUE(d.findChild<QRadioButton *>("rgPrendreEnCompteCreditFormation0")->isChecked());
    EXPECT_TRUE(d.findChild<QRadioButton *>("rgFractionnementConges1")->isChecked());
    EXPECT_TRUE(valider(d)->isEnabled());
}

// Outside the wizard, the opener works on an object of the caller and changes it once the screen
// is validated, with or without boarding.
TEST_F(EcransEtapes, Ecran07TableauDeBordModifieSurPlace)
{
    TProgrammeFactice p;
    for (const bool internat : {true, false}) {
        SCOPED_TRACE(internat ? "avec internat" : "sans internat");
        TParametresMetier parametres;
        parametres.setTempsEnMinutesForfaitNuit(150);
        DialogueAttendu ecran07("Ecran07ParametresMetier", [internat](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), "Paramètres de base et critères de calcul des horaires");
            // The answers are selected from the start, even though the object is new: here the
            // parameters exist before the screen opens.
            EXPECT_TRUE(d->findChild<QRadioButton *>("rgPrendreEnCompteCreditFormation0")->isChecked());
            const Ecran07Controles c = controles07(*d);
            c.contrat->setFocus();
            // The current text is selected so that the digits typed replace it instead of being
            // added to it.
            c.contrat->selectAll();
            QTest::keyClicks(c.contrat, "1600");
            c.credit->setValue(100);
            c.conges->setValue(12);
            cliqueRadio(*d, "rgPrendreEnCompteCreditFormation1");
            cliqueRadio(*d, "rgFractionnementConges1");
            // Without boarding the two lists have nothing to choose, so the flat rate is left
            // alone.
            if (internat) {
                c.heures->setCurrentIndex(2);
                // The minutes go one by one, so index 15 is 15 minutes and the total is 2 × 60 +
                // 15 = 135.
                c.minutes->setCurrentIndex(15);
            }
            QTest::mouseClick(d->findChild<QToolButton *>("btnValider"), Qt::LeftButton);
        });
        EXPECT_TRUE(afficheEcran07ModifierParametresMetier(nullptr, p.donnees->theme(), p.donnees->actionsCollector(),
                                                           parametres, internat, nullptr, false));
        EXPECT_EQ(parametres.nombreHeuresContrat(), 1600);
        EXPECT_EQ(parametres.nombreHeuresCreditFormation(), 100);
        EXPECT_EQ(parametres.nombreHeuresFractionnementDesConges(), 12);
        EXPECT_FALSE(parametres.tenirCompteCreditFormationCalculHoraires());
        EXPECT_FALSE(parametres.calculerFractionnementDeCongesAuProrata());
        // Without boarding the 150 minutes set before the opening are kept, and not replaced by
        // the 180 of a new object.
        EXPECT_EQ(parametres.tempsEnMinutesForfaitNuit(), internat ? 135 : 150);
    }
}
