// The school-calendar frame and its screens: the rules by tables (columns, colours, what a
// menu offers, what a stretch may do, fixed public holidays, five dates, a downloaded
// calendar's checks), then the frame driven as a user would (right clicks on the grid,
// menu actions, drags, the last days drawn over the summer), the five-dates frame, the
// download against the loopback server, screen 8 in the wizard, screens 18 and 39.
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/readWrite/FichierCalendrierScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Frame02CalendrierScolaire.h"

#include "support/AnneeScolaireFactice.h"
#include "support/AssistantFactice.h"
#include "support/Captures.h"
#include "support/InterfaceTest.h"
#include "support/ServeurHTTPSLocal.h"
#include "support/TestSupport.h"
#include "tests/support/EcheancesTest.h"

#include "tests/support/TestSupport.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <thread>

using namespace thrx;
using testsupport::ReponseMessage;

namespace {

namespace af = testsupport::annee_factice;

// A hand-made calendar: "Vie Scolaire" start 1 September 2025, teachers 3, pupils 5,
// last class day 4 July 2026, last "Vie Scolaire" day 10 July; last day of the school
// year 4 September 2026 (13 months shown). The summer "Vacances" is locked and holds it.
std::unique_ptr<TCalendrierScolaire> calendrierManuel()
{
    // The dates go in the order "Vie Scolaire" start, teachers, pupils, last class day, last "Vie
    // Scolaire" day. The final 1 is the zone, which the check of a downloaded calendar compares
    // with the one asked for.
    return creeCalendrierCinqDates(QDate(2025, 9, 1), QDate(2025, 9, 3), QDate(2025, 9, 5), QDate(2026, 7, 4),
                                   QDate(2026, 7, 10), 1);
}

// aFin is the day classes resume, so it lies outside the period: 3 November as the end makes 2
// November the last day off. The three flags leave the period free to be stretched at both ends
// and deleted, unlike the summer of the five dates.
void ajoutePeriode(TCalendrierScolaire &c, const QString &aTitre, const QDate &aDebut, const QDate &aFin)
{
    c.ajouteVacancesScolaires(aTitre, aDebut.day(), aDebut.month(), aDebut.year(), aFin.day(), aFin.month(),
                              aFin.year(), TDateDebutModifiable::oui, TDateFinModifiable::oui, TSupprimable::oui);
}

// Waits for aCondition, within aDelaiMs or the grace left once a wait of this test ran out; false
// when it never came. A wait in vain makes the later ones of the test short.
bool attendsQue(const std::function<bool()> &aCondition, int aDelaiMs)
{
    // The limit is shared through EcheancesTest: once depassee() has been called, later waits of
    // the same test get what is left of the grace instead of their full delay, so a test that has
    // already failed ends soon.
    const QDeadlineTimer limite = testsupport::EcheancesTest::limite(aDelaiMs);
    // qWaitFor runs the event loop, which the timers, dialogs and download results need in order
    // to advance. The clamp keeps a negative time out of it; with zero the condition is still
    // tested once.
    if (QTest::qWaitFor(aCondition, static_cast<int>(std::max<qint64>(0, limite.remainingTime()))))
        return true;
    testsupport::EcheancesTest::depassee();
    return false;
}

// Answers, in order, the modal windows a routine opens; each step takes the first modal it
// accepts that the previous step did not already handle.
class SuiteModales
{
public:
    using Etape = std::pair<std::function<bool(QWidget *)>, std::function<void(QWidget *)>>;

    // Must exist before the routine that opens the windows is called, since that call blocks in
    // the modal's own event loop. The timer keeps firing inside that loop, which is how the steps
    // run while the caller waits.
    explicit SuiteModales(std::vector<Etape> aEtapes) : FEtapes(std::move(aEtapes))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            // A tick does nothing if no modal is up, if this one was already handled, if the steps
            // are used up, or if the current step does not accept the window. The window then
            // stays open and the next tick tries again.
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == FDerniere || FIndice >= FEtapes.size() || !m->isVisible() || !FEtapes[FIndice].first(m))
                return;
            // The window is remembered and the index moved on before the action runs, so an action
            // that closes the window or opens another cannot have its own step played twice.
            FDerniere = m;
            FEtapes[FIndice++].second(m);
        });
        // Ten milliseconds between looks: short enough to cost a test little, and it leaves the
        // window time to be shown, which the visibility test above requires.
        FMinuterie.start(10);
    }
    // Counts the steps started, since the index moves just before the action. A test that needs
    // the effect of the last step has to wait for that effect, not for this count alone.
    size_t faites() const { return FIndice; }
    const QStringList &textes() const { return FTextes; }

    // Steps.
    static bool estMessage(QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; }
    // Builds a step that keeps the box's text, then presses aBouton; the text is read first
    // because the click closes the box. button() returns null for a button the box does not have,
    // so aBouton must be one it offers. The step holds this object's address, hence its use
    // through ajoute() once the object exists.
    Etape repond(QMessageBox::StandardButton aBouton)
    {
        return {estMessage, [this, aBouton](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    FTextes << b->text();
                    b->button(aBouton)->click();
                }};
    }
    // Fills the one-value input form and validates it through its helper. What goes into textes()
    // here is the window's title, not a label inside it.
    Etape saisit(const QString &aValeur)
    {
        return {[](QWidget *w) { return qobject_cast<zk::TFormSaisirUneDonnee *>(w) != nullptr; },
                [this, aValeur](QWidget *w) {
                    auto *f = qobject_cast<zk::TFormSaisirUneDonnee *>(w);
                    FTextes << f->windowTitle();
                    f->edtDonnees()->setText(aValeur);
                    f->helper()->valider();
                }};
    }
    // Return pressed where the box has its focus, as her keyboard does; the box shown first in aImage.
    Etape appuieEntree(const QString &aImage)
    {
        return {estMessage, [this, aImage](QWidget *w) {
                    FTextes << qobject_cast<QMessageBox *>(w)->text();
                    // The picture is taken before the key, which closes the box.
                    enregistre(*w, aImage);
                    // The key goes to the child that holds the focus, not to a chosen button, so
                    // the box's own default decides what Return means. The window itself takes it
                    // when no child has the focus.
                    QWidget *focus = w->focusWidget();
                    QTest::keyClick(focus ? focus : w, Qt::Key_Return);
                }};
    }
    // Reads the error's description from its panel before accepting the dialog, so the test can
    // check its wording after the window has gone.
    Etape voitErreur()
    {
        return {[](QWidget *w) { return qobject_cast<zk::TFormVoirErreur *>(w) != nullptr; },
                [this](QWidget *w) {
                    FTextes << w->findChild<zk::THtPanel *>(QStringLiteral("pnlDescription"))->toPlainText();
                    qobject_cast<QDialog *>(w)->accept();
                }};
    }

    // Adds steps after construction (they refer to the object).
    void ajoute(Etape aEtape) { FEtapes.push_back(std::move(aEtape)); }

private:
    std::vector<Etape> FEtapes;
    // Index of the next step to play, and so also the number already started.
    size_t FIndice = 0;
    // A QPointer becomes null when its window is destroyed, so a later window created at the same
    // address is not mistaken for the one already handled.
    QPointer<QWidget> FDerniere;
    // A member, so the ticks and the lambda that uses this object stop when the object goes out of
    // scope.
    QTimer FMinuterie;
    // One entry per step built by repond, saisit, appuieEntree or voitErreur, in the order played:
    // textes().at(2) is the text of the third of them. A step written out by hand adds nothing.
    QStringList FTextes;
};

// Waits, without running the event loop, for every download worker to end; a minute at most,
// then a failure says so.
void attendFinTelechargements()
{
    const QDeadlineTimer limite(60000);
    while (TFrameTelechargerCalendrierScolaire::nombreTelechargementsEnCours() > 0) {
        if (limite.hasExpired()) {
            ADD_FAILURE() << "la fin des téléchargements attendue en vain pendant 60 s";
            return;
        }
        // Sleeping instead of processing events leaves a finished worker's result in the queue.
        // The test that destroys the frame between the end of a download and its delivery depends
        // on this.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// ------------------------------------------------------------------------------ rules

TEST(CalendrierScolaireRegles, MoisEnTetesEtCouleurs)
{
    // Counts from the starting month to the ending one, both included: September to August is 12.
    // An end in the starting month means the year after, so September to September is 13, not 1.
    EXPECT_EQ(nombreDeMoisAnneeScolaire(9, 8), 12);
    EXPECT_EQ(nombreDeMoisAnneeScolaire(9, 9), 13);
    EXPECT_EQ(nombreDeMoisAnneeScolaire(2, 1), 12);
    EXPECT_EQ(texteEnTeteMois(QDate(2025, 9, 1)), QStringLiteral("Septembre 2025"));
    EXPECT_EQ(texteEnTeteMois(QDate(2026, 2, 1)), QStringLiteral("Février 2026"));
    EXPECT_EQ(renvoieJourTresCourt(QDate(2025, 9, 3)), QStringLiteral("Me"));

    const TCouleursCalendrier c = TCouleursCalendrier::parDefaut();
    // Pins the default colours by their hexadecimal names, so that a change to them has to be made
    // here as well.
    EXPECT_EQ(c.FCouleurFondVacances.name(), QStringLiteral("#ffece4"));
    EXPECT_EQ(c.FCouleurFondJoursInactifs.name(), QStringLiteral("#fafad2"));
    EXPECT_EQ(c.FCouleurFondAujourdhui.name(), QStringLiteral("#87cefa"));
}

TEST(CalendrierScolaireRegles, CouleurDuFondParPriorite)
{
    auto cal = calendrierManuel();
    cal->ajouteJourFerie(QStringLiteral("Toussaint"), QDate(2025, 11, 1), false);
    ajoutePeriode(*cal, QStringLiteral("Noël"), QDate(2025, 12, 20), QDate(2026, 1, 5));
    // 25 December is now in a holiday period and a public holiday too, which the table uses to
    // tell the two priorities apart.
    cal->ajouteJourFerie(QStringLiteral("Jour de Noël"), QDate(2025, 12, 25), false);
    const TCouleursCalendrier c = TCouleursCalendrier::parDefaut();
    const TAnneeAffichee annee = anneeAffichee(cal.get(), 2025, 9);
    EXPECT_EQ(annee.FPremierJour, QDate(2025, 9, 1));
    // The end is excluded: 4 September 2026 is already drawn as outside the year, while 3
    // September still belongs to the summer.
    EXPECT_EQ(annee.FFinExclue, QDate(2026, 9, 4));
    TAffichageCalendrier tout;
    TAffichageCalendrier sansVacances;
    sansVacances.FAfficherVacances = false;
    TAffichageCalendrier aujourdhui;
    aujourdhui.FAfficherAujourdhui = true;
    // Stands for today in the calls below, passed as an argument, so the test does not depend on
    // the clock.
    const QDate ce(2025, 10, 7);
    struct Cas
    {
        QDate date;
        const TAffichageCalendrier *affichage;
        std::optional<QColor> attendue;
    };
    // An empty optional means that the day has no colour of its own. On 25 December the holiday
    // period wins while periods are shown, and the public holiday appears once they are hidden. In
    // the same way 10 July takes the last days' colour when the summer is hidden.
    const Cas cas[] = {
        {QDate(2025, 8, 31), &tout, c.FCouleurFondJourHorsAnnneScolaire},
        {QDate(2026, 9, 4), &tout, c.FCouleurFondJourHorsAnnneScolaire}, // the last day itself
        {QDate(2026, 9, 3), &tout, c.FCouleurFondVacances},              // the summer runs to the end
        {QDate(2026, 7, 10), &sansVacances, c.FCouleurFondSorties},
        {QDate(2025, 12, 25), &tout, c.FCouleurFondVacances},
        {QDate(2025, 12, 25), &sansVacances, c.FCouleurFondJourFerie},
        {QDate(2025, 11, 1), &tout, c.FCouleurFondJourFerie},
        {QDate(2025, 9, 5), &tout, c.FCouleurFondRentrees},
        {QDate(2025, 10, 8), &tout, std::nullopt},
        {ce, &aujourdhui, c.FCouleurFondAujourdhui},
        {ce, &tout, std::nullopt},
    };
    for (const Cas &k : cas)
        EXPECT_EQ(couleurFondJour(cal.get(), k.date, *k.affichage, c, annee, ce), k.attendue)
            << k.date.toString().toStdString();
    // Without a calendar: twelve months, nothing but the grid inside.
    const TAnneeAffichee vide = anneeAffichee(nullptr, 2025, 9);
    // With a null calendar the year is twelve whole months from the month given, so its excluded
    // end is 1 September and 31 August is still inside.
    EXPECT_EQ(vide.FFinExclue, QDate(2026, 9, 1));
    EXPECT_EQ(couleurFondJour(nullptr, QDate(2026, 8, 31), tout, c, vide, ce), std::nullopt);
    EXPECT_EQ(couleurFondJour(nullptr, QDate(2026, 9, 1), tout, c, vide, ce), c.FCouleurFondJourHorsAnnneScolaire);
}

TEST(CalendrierScolaireRegles, CeQueLeMenuDUneCaseOffre)
{
    auto cal = calendrierManuel();
    ajoutePeriode(*cal, QStringLiteral("Toussaint"), QDate(2025, 10, 18), QDate(2025, 11, 3));
    cal->ajouteJourFerie(QStringLiteral("Armistice 1918"), QDate(2025, 11, 11), false);
    struct Cas
    {
        QDate date;
        // Expected FMenu, FJourFerie and FVacances. The menu may open with neither addition on
        // offer, as on 3 September, because a special day or a period has actions of its own.
        bool menu, ferie, vacances;
    };
    // A day in a period can still take a public holiday but not a second period, as on 20 October.
    // A public holiday is the reverse: 11 November can start a period but not hold another public
    // holiday. 3 November offers both, since the period's end is excluded. An invalid date gives
    // no menu.
    const Cas cas[] = {
        {QDate(2025, 9, 1), false, false, false}, // the "Vie Scolaire" start
        {QDate(2025, 9, 2), true, true, false},   // before the pupils' start
        {QDate(2025, 9, 3), true, false, false},  // teachers' start: a special day
        {QDate(2025, 9, 5), true, false, false},  // pupils' start
        {QDate(2025, 9, 8), true, true, true},    {QDate(2025, 10, 20), true, true, false}, // in a period
        {QDate(2025, 11, 3), true, true, true},                                             // the day classes resume
        {QDate(2025, 11, 11), true, false, true}, {QDate(2026, 7, 3), true, true, true},
        {QDate(2026, 7, 4), true, false, false},                                            // last class day
        {QDate(2026, 8, 1), true, true, false},   {QDate(2026, 9, 4), false, false, false}, // last day of the year
        {QDate(), false, false, false},
    };
    for (const Cas &k : cas) {
        const TOffreCellule o = offreCellule(*cal, k.date);
        EXPECT_EQ(o.FMenu, k.menu) << k.date.toString().toStdString();
        EXPECT_EQ(o.FJourFerie, k.ferie) << k.date.toString().toStdString();
        EXPECT_EQ(o.FVacances, k.vacances) << k.date.toString().toStdString();
    }
}

TEST(CalendrierScolaireRegles, CeQuUnEtirementPeutFaire)
{
    auto cal = calendrierManuel(); // period 0: the locked summer
    ajoutePeriode(*cal, QStringLiteral("Toussaint"), QDate(2025, 10, 18), QDate(2025, 11, 3)); // 1: 18/10..2/11
    ajoutePeriode(*cal, QStringLiteral("Noël"), QDate(2025, 12, 20), QDate(2026, 1, 5));       // 2
    cal->ajouteVacancesScolaires(QStringLiteral("Hiver"), 14, 2, 2026, 2, 3, 2026, TDateDebutModifiable::non,
                                 TDateFinModifiable::oui, TSupprimable::oui); // 3: start fixed
    cal->ajouteJourFerie(QStringLiteral("Armistice 1918"), QDate(2025, 11, 11), false);
    struct Cas
    {
        int indice;
        // First and last day off, both included, whereas the calendar stores the day classes
        // resume. Period 1, stored with the end 3 November, is therefore unchanged when the last
        // day is 2 November.
        QDate premier, dernier;
        bool permis;
    };
    // A refusal is expected when nothing changes, when the new range touches or covers another
    // period, when it reaches the pupils' start or the last class day, or when an end that moved
    // is not modifiable. A public holiday is no obstacle. Index 9 matches no period and gives
    // false.
    const Cas cas[] = {
        {1, QDate(2025, 10, 18), QDate(2025, 11, 2), false}, // nothing changed
        {1, QDate(2025, 10, 18), QDate(2025, 11, 12), true}, // over a public holiday
        {1, QDate(2025, 10, 11), QDate(2025, 11, 2), true},
        {1, QDate(2025, 10, 18), QDate(2025, 12, 20), false}, // onto Noël
        {1, QDate(2025, 10, 18), QDate(2026, 1, 10), false},  // over Noël entirely
        {1, QDate(2025, 9, 5), QDate(2025, 11, 2), false},    // onto the pupils' start
        {1, QDate(2025, 9, 6), QDate(2025, 11, 2), true},
        {2, QDate(2025, 12, 20), QDate(2026, 7, 4), false}, // onto the last class day
        {2, QDate(2025, 12, 20), QDate(2026, 1, 11), true},
        {3, QDate(2026, 2, 14), QDate(2026, 3, 8), true},  // its end may change
        {3, QDate(2026, 2, 13), QDate(2026, 3, 1), false}, // its start may not
        {3, QDate(2026, 2, 13), QDate(2026, 3, 8), false}, // both changed: each needs its flag
        {0, QDate(2026, 7, 4), QDate(2026, 9, 10), false}, // the locked summer
        {9, QDate(2026, 2, 1), QDate(2026, 2, 2), false},
    };
    for (const Cas &k : cas)
        EXPECT_EQ(retaillageVacancesPermis(*cal, k.indice, k.premier, k.dernier), k.permis)
            << k.indice << " " << k.premier.toString().toStdString() << " " << k.dernier.toString().toStdString();
}

TEST(CalendrierScolaireRegles, JoursFeriesFixes)
{
    auto cal = calendrierManuel();
    // The first days of aNombre months from September 2025, as the grid's columns would give them;
    // the function under test looks at those months alone.
    const auto mois = [](int aNombre) {
        std::vector<QDate> m;
        for (int i = 0; i < aNombre; ++i)
            m.push_back(QDate(2025, 9, 1).addMonths(i));
        return m;
    };
    const auto noms = [](const std::vector<TJourFerieNational> &aJours) {
        QStringList l;
        for (const TJourFerieNational &j : aJours)
            l << j.FNom;
        return l;
    };
    // Six months stop at the end of February, so 1 May and the later holidays are left out.
    EXPECT_EQ(noms(joursFeriesFixesAAjouter(*cal, mois(6))),
              QStringList({"Toussaint", "Armistice 1918", QStringLiteral("Jour de Noël"), "Jour de l'An"}));
    // Thirteen months reach September 2026. 14 July and 15 August are in the list although they
    // fall in the summer: this function does not look at holiday periods, whereas
    // joursFeriesAAjouter, tested further down, leaves out the days they cover.
    EXPECT_EQ(noms(joursFeriesFixesAAjouter(*cal, mois(13))),
              QStringList({"Toussaint", "Armistice 1918", QStringLiteral("Jour de Noël"), "Jour de l'An",
                           QStringLiteral("Fête du Travail"), "Victoire 1945", QStringLiteral("Fête Nationale"),
                           "Assomption"}));
    // A day that already holds a special day of any kind is left alone.
    cal->ajouteJourVaque(QStringLiteral("Pont"), 11, 11, 2025, true);
    cal->ajouteAutreJourParticulier(QStringLiteral("Journée portes ouvertes"), 1, 11, 2025, true);
    // September to December would give three holidays; 1 and 11 November are now taken by other
    // kinds of special days, so 25 December is the one left.
    EXPECT_EQ(noms(joursFeriesFixesAAjouter(*cal, mois(4))), QStringList({QStringLiteral("Jour de Noël")}));
}

TEST(CalendrierScolaireRegles, CinqDatesEtCalendrierTelecharge)
{
    using D = QDate;
    // The order has to be strict: two equal neighbours are enough for a refusal, here or between
    // teachers and pupils below, and so is an invalid date.
    EXPECT_FALSE(cinqDatesOrdonnees({D(2025, 9, 1), D(2025, 9, 1), D(2025, 9, 1), D(2026, 8, 31), D(2026, 8, 31)}));
    EXPECT_FALSE(cinqDatesOrdonnees({D(2025, 9, 1), D(2025, 9, 2), D(2025, 9, 2), D(2026, 7, 4), D(2026, 7, 10)}));
    EXPECT_FALSE(cinqDatesOrdonnees({D(2025, 9, 1), D(2025, 9, 2), D(2025, 9, 3), D(2026, 7, 4), D()}));
    EXPECT_TRUE(cinqDatesOrdonnees({D(2025, 9, 1), D(2025, 9, 2), D(2025, 9, 3), D(2026, 7, 4), D(2026, 7, 10)}));

    auto cal = calendrierManuel();
    // The five dates alone already create one period, the summer, which the next lines examine.
    ASSERT_EQ(cal->renvoieNombrePeriodesVacances(), 1);
    const TPeriodeVacances &ete = *cal->renvoiePeriode(0);
    EXPECT_EQ(ete.intitule(), QStringLiteral("Vacances"));
    EXPECT_EQ(ete.dateDebut(), D(2026, 7, 4));
    // Resumes the day after the year's last day (04/09/2026), which is a holiday too.
    EXPECT_EQ(ete.dateFin(), D(2026, 9, 5));
    EXPECT_TRUE(cal->estPendantLesVacances(D(2026, 9, 4)));
    // These three flags being false is what makes the summer locked: it cannot be deleted or
    // stretched at either end.
    EXPECT_FALSE(ete.supprimable() || ete.dateDebutModifiable() || ete.dateFinModifiable());

    EXPECT_TRUE(calendrierTelechargeAcceptable(*cal, 2025, 1));
    EXPECT_FALSE(calendrierTelechargeAcceptable(*cal, 2026, 1)); // another year
    EXPECT_FALSE(calendrierTelechargeAcceptable(*cal, 2025, 2)); // another zone
    // The year and the zone are the right ones here; the teachers' start on 30 August, before the
    // "Vie Scolaire" start on 1 September, is the sole reason for the refusal.
    const TCalendrierScolaire desordre(TTypesCalendrierScolaire::tcsWeb, 1,
                                       {D(2025, 9, 1), D(2025, 8, 30), D(2025, 9, 3), D(2026, 7, 4), D(2026, 7, 10)});
    EXPECT_FALSE(calendrierTelechargeAcceptable(desordre, 2025, 1));
}

// A day's cell writes its name, its number and a Monday's week number one beside the other,
// never one over another (« 541 » for day 5 of week 41), whatever the cell's size and the
// fonts: inside the cell, at least a space apart, the name then the week number left out where
// they do not fit, never where they do.
TEST(CalendrierScolaireRegles, TextesDUnJourSansChevauchement)
{
    // The fonts have to be set up first, because the widths measured below come from the
    // application's font.
    testsupport::initialiseApparenceProgramme();
    const QFont police = QApplication::font();
    // A fixed seed draws the same days and week numbers at each run, so a failing row can be
    // replayed.
    std::mt19937 alea(20251216);
    std::uniform_int_distribution<int> jour(1, 31), semaine(1, 53), nomJour(1, 7);
    for (const auto &[jours, semaines] : {std::pair{8, 10}, std::pair{7, 9}, std::pair{10, 13}, std::pair{6, 6}}) {
        QFont fonteJours = police;
        fonteJours.setPointSize(jours);
        QFont fonteSemaines = police;
        fonteSemaines.setPointSize(semaines);
        const QFontMetricsF mj(fonteJours), ms(fonteSemaines);
        // The least gap allowed between two texts: the width of a space in the day font, but not
        // under 2 pixels.
        const qreal espace = std::max<qreal>(2, mj.horizontalAdvance(QLatin1Char(' ')));
        for (qreal largeur = 4; largeur <= 160; largeur += 0.75)
            essaieLigne(std::to_string(jours) + "/" + std::to_string(semaines) + " pt, " + std::to_string(largeur),
                        [&] {
                            // The cell starts away from the origin and at half a pixel, so a place
                            // worked out from zero or rounded to whole pixels would show up as
                            // text outside the cell.
                            const QRectF cellule(37.5, 120, largeur, std::max(4.0, largeur / 5));
                            // Texts keep 2 pixels clear of the left and right sides, so a cell 40
                            // wide leaves 36 to share.
                            const QRectF dedans = cellule.adjusted(2, 0, -2, 0);
                            const QString nom = renvoieJourTresCourt(QDate(2025, 9, nomJour(alea)));
                            const QString numero = QString::number(jour(alea));
                            const QString sem = QString::number(semaine(alea));
                            const TTextesJour t = disposeTextesJour(cellule, mj, ms, nom, numero, sem);
                            const qreal n = mj.horizontalAdvance(nom), d = mj.horizontalAdvance(numero),
                                        w = ms.horizontalAdvance(sem);
                            const std::vector<std::pair<const char *, QRectF>> places = {
                                {"nom", t.FNom}, {"numéro", t.FNumero}, {"semaine", t.FSemaine}};
                            for (size_t i = 0; i < places.size(); ++i) {
                                const auto &[quoi, r] = places[i];
                                // An empty rectangle means that the text was left out.
                                if (r.isEmpty())
                                    continue;
                                // The number is kept even in a cell too narrow for it, so its
                                // place is checked against the cell when it can fit and not
                                // otherwise.
                                if (r != t.FNumero || d <= dedans.width())
                                    EXPECT_TRUE(dedans.contains(r)) << quoi << " hors de la case";
                                // The places are listed from left to right, so each later text
                                // must start at least one gap after the end of an earlier one.
                                for (size_t j = i + 1; j < places.size(); ++j)
                                    if (!places[j].second.isEmpty())
                                        EXPECT_GE(places[j].second.left() - r.right(), espace - 1e-9)
                                            << quoi << " contre " << places[j].first;
                            }
                            EXPECT_FALSE(t.FNumero.isEmpty());
                            // Left out only for want of room.
                            EXPECT_EQ(t.FNom.isEmpty(), n + espace + d > dedans.width());
                            // The width used before the week number, which depends on whether the
                            // name was kept. For example with 12 for each text, a gap of 3 and 36
                            // inside, name and number take 27 and fit; the week number would need
                            // 27 + 3 + 12 = 42 and is left out.
                            const qreal avant = t.FNom.isEmpty() ? d : n + espace + d;
                            // The small tolerance absorbs the rounding of the sums in floating
                            // point when a text fits to the pixel.
                            EXPECT_EQ(t.FSemaine.isEmpty(), avant + espace + w > dedans.width() + 1e-9);
                        });
    }
    // Without a number or a name, the week number still stands alone at the right.
    const QFontMetricsF m(police);
    const TTextesJour seule = disposeTextesJour(QRectF(0, 0, 80, 20), m, m, QString(), QString(), QStringLiteral("41"));
    EXPECT_TRUE(seule.FNom.isEmpty());
    EXPECT_TRUE(seule.FNumero.isEmpty());
    EXPECT_FALSE(seule.FSemaine.isEmpty());
    // Starting beyond 40, the middle of this cell 80 wide, shows that the text is set against the
    // right side.
    EXPECT_GT(seule.FSemaine.left(), 40);
}

// ------------------------------------------------------------------------------ the frame

class FrameCalendrier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::initialiseApparenceProgramme();
        // The clock is held at 7 October 2025, inside the school year of these calendars, so what
        // depends on today gives the same result at each run.
        zk::THorloge::fixeMaintenant(QDateTime(QDate(2025, 10, 7), QTime(10, 0)));
        contexte.FTheme = &theme;
    }
    // Gives the real clock back, since it is shared with the tests that follow in the same
    // process.
    void TearDown() override { zk::THorloge::retablit(); }

    // Shows the frame and waits until it is exposed: the cell positions and the mouse events used
    // by the helpers below need a window laid out on screen. Fields of contexte that a test
    // changes have to be set before this call.
    std::unique_ptr<TFrameCalendrierScolaire> frame(const TCalendrierScolaire &aCal, QSize aTaille = {1500, 800})
    {
        auto f = std::make_unique<TFrameCalendrierScolaire>(nullptr, contexte, aCal);
        f->resize(aTaille);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    // Asks the grid for its geometry at each call, because the cells move when the number of
    // columns or the size changes.
    static QPoint centre(const TFrameCalendrierScolaire &f, const QDate &d)
    {
        const widgets::YearGridGeometry g = f.grille()->geometry();
        return g.cellRect(g.cellOfDate(d)).center().toPoint();
    }
    // The labels of the last menu opened, without its separators. With no menu the list is empty,
    // so calling first() on it requires a check that a menu exists.
    static QStringList textesMenu(const TFrameCalendrierScolaire &f)
    {
        QStringList l;
        if (f.menuPopup())
            for (QAction *a : f.menuPopup()->actions())
                if (!a->isSeparator())
                    l << a->text();
        return l;
    }
    // Finds an action by the start of its label, so a test may leave out the date or the name that
    // ends it. Null means that the menu does not offer it, or that there is no menu.
    static QAction *action(const TFrameCalendrierScolaire &f, const QString &aDebut)
    {
        if (f.menuPopup())
            for (QAction *a : f.menuPopup()->actions())
                if (a->text().startsWith(aDebut))
                    return a;
        return nullptr;
    }
    static void clicDroit(TFrameCalendrierScolaire &f, const QDate &d)
    {
        QTest::mouseClick(f.grille(), Qt::RightButton, {}, centre(f, d));
    }
    // A whole drag in three events. aDepart has to lie on the edge of a period for the grid to
    // start a stretch, hence the two helpers below; aArrivee is the day the edge is dropped on.
    static void tire(TFrameCalendrierScolaire &f, const QPoint &aDepart, const QDate &aArrivee)
    {
        QTest::mousePress(f.grille(), Qt::LeftButton, {}, aDepart);
        QTest::mouseMove(f.grille(), centre(f, aArrivee));
        QTest::mouseRelease(f.grille(), Qt::LeftButton, {}, centre(f, aArrivee));
    }
    // Days run down a column, so a period ends at the bottom of its last day. The point lies 2
    // pixels above that edge and 20 in from the left, still inside the cell.
    static QPoint bordFin(const TFrameCalendrierScolaire &f, const QDate &aDernierJour)
    {
        const widgets::YearGridGeometry g = f.grille()->geometry();
        return (g.cellRect(g.cellOfDate(aDernierJour)).bottomLeft() + QPointF(20, -2)).toPoint();
    }
    // The same at the other end: 2 pixels under the top of the period's first day.
    static QPoint bordDebut(const TFrameCalendrierScolaire &f, const QDate &aPremierJour)
    {
        const widgets::YearGridGeometry g = f.grille()->geometry();
        return (g.cellRect(g.cellOfDate(aPremierJour)).topLeft() + QPointF(20, 2)).toPoint();
    }

    testsupport::TProgrammeFactice programme;
    // A reference into programme's data, so it must be declared after programme and cannot outlive
    // it.
    const TTheme &theme = programme.donnees->theme();
    TContexteCalendrier contexte;
};

TEST_F(FrameCalendrier, ColonnesJoursInactifsEtAujourdhui)
{
    // Zone A 2025/2026, built in: from its "Vie Scolaire" start in August to its last day
    // in August, frozen.
    const auto zoneA = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(2025, QStringLiteral("Zone A"));
    auto f = frame(*zoneA);
    // August 2025 to August 2026 makes 13 columns, the starting month counting once in each year.
    EXPECT_EQ(f->grille()->columnCount(), 13);
    EXPECT_EQ(f->grille()->firstMonth(), QDate(2025, 8, 1));
    EXPECT_TRUE(f->gele());
    // Without organisation, weekends are inactive.
    EXPECT_TRUE(f->grille()->isInactive(QDate(2025, 10, 11)));
    EXPECT_FALSE(f->grille()->isInactive(QDate(2025, 10, 8)));
    // The "today" box is offered during the year.
    EXPECT_TRUE(f->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherAujourdhui"))->isEnabled());

    // A hand-made calendar whose last day falls in September: 13 columns; Wednesday off.
    TOrganisationSemaine organisation = *af::organisation();
    // Changes a copy of the shared organisation, so the other tests keep Wednesday as a working
    // day.
    organisation.setTravaille(zk::TJours::tjourMercredi, false);
    // Given before the next frame is built, so that frame takes its inactive days from the
    // organisation and no longer from the weekend alone.
    contexte.FOrganisationSemaine = &organisation;
    auto g = frame(*calendrierManuel());
    EXPECT_EQ(g->grille()->columnCount(), 13);
    EXPECT_FALSE(g->gele());
    EXPECT_TRUE(g->grille()->isInactive(QDate(2025, 10, 8)));
    // Saturday now follows the organisation, whatever that says, and is not inactive by itself.
    EXPECT_EQ(g->grille()->isInactive(QDate(2025, 10, 11)), !organisation.travaille(zk::TJours::tjourSamedi));

    // A past year: the "today" box stays disabled.
    zk::THorloge::fixeMaintenant(QDateTime(QDate(2027, 3, 1), QTime(10, 0)));
    // The same calendar seen from March 2027, after its end: today has no cell to mark.
    auto h = frame(*zoneA);
    auto *aujourdhui = h->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherAujourdhui"));
    EXPECT_FALSE(aujourdhui->isEnabled());
    EXPECT_FALSE(h->aujourdhuiOffert());
}

TEST_F(FrameCalendrier, SemestresParLaBarreEtLeMenu)
{
    auto f = frame(*calendrierManuel());
    auto *complete = f->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherAnneeComplete"));
    auto *un = f->barreOptions()->findChild<QToolButton *>(QStringLiteral("btnPremierSemestre"));
    auto *deux = f->barreOptions()->findChild<QToolButton *>(QStringLiteral("btnDeuxiemeSemestre"));
    EXPECT_FALSE(un->isVisible());
    // Leaving the full year shows the first half: six columns from September to February. The
    // button of the half already shown is disabled, and the other one leads there.
    complete->click();
    EXPECT_EQ(f->grille()->columnCount(), 6);
    EXPECT_TRUE(un->isVisible() && deux->isVisible());
    EXPECT_FALSE(un->isEnabled());
    deux->click();
    // The second half takes the rest: 13 - 6 = 7 columns, March to September 2026.
    EXPECT_EQ(f->grille()->firstMonth(), QDate(2026, 3, 1));
    EXPECT_EQ(f->grille()->columnCount(), 7);
    EXPECT_TRUE(un->isEnabled());
    EXPECT_FALSE(deux->isEnabled());
    // The submenu's "Afficher l'année complète" ticks the box again.
    clicDroit(*f, QDate(2026, 3, 10));
    // The display options are a submenu held by the context menu, so its actions are looked up
    // there and not among those of the main menu.
    QMenu *options = f->menuPopup()->findChild<QMenu *>(QStringLiteral("mnuOptionsAffichage"));
    ASSERT_NE(options, nullptr);
    for (QAction *a : options->actions())
        if (a->text() == QStringLiteral("Afficher l'année complète"))
            a->trigger();
    EXPECT_TRUE(complete->isChecked());
    EXPECT_EQ(f->grille()->columnCount(), 13);
}

TEST_F(FrameCalendrier, ClicsDroitsSurLaGrille)
{
    auto f = frame(*calendrierManuel());
    // No menu on the "Vie Scolaire" start; the last day of the school year lies in the summer,
    // as in a built-in calendar, and opens its menu.
    clicDroit(*f, QDate(2025, 9, 1));
    EXPECT_EQ(f->menuPopup(), nullptr);
    clicDroit(*f, QDate(2026, 9, 4));
    ASSERT_NE(f->menuPopup(), nullptr);
    EXPECT_EQ(textesMenu(*f).first(), QStringLiteral("<<< Actions spécifiques aux périodes de vacances >>>"));
    // A row past the month's length: nothing.
    const widgets::YearGridGeometry g = f->grille()->geometry();
    // Column 0 is September, which has 30 days, so row 30, counted from zero, is the place of a
    // 31st that does not exist.
    QTest::mouseClick(f->grille(), Qt::RightButton, {}, g.cellRect({0, 30}).center().toPoint());
    EXPECT_EQ(f->menuPopup(), nullptr);
    // Before the pupils' start: a public holiday, no period.
    clicDroit(*f, QDate(2025, 9, 2));
    ASSERT_NE(f->menuPopup(), nullptr);
    EXPECT_NE(action(*f, QStringLiteral("Ajouter un jour férié le 02/09/2025")), nullptr);
    EXPECT_EQ(action(*f, QStringLiteral("Ajouter une période de vacances")), nullptr);
    // Nothing to remove in either case: there is no public holiday yet, and the one period is the
    // locked summer, which the second action leaves out.
    EXPECT_FALSE(action(*f, QStringLiteral("Supprimer tous les jours fériés"))->isEnabled());
    EXPECT_FALSE(action(*f, QStringLiteral("Supprimer toutes les périodes de vacances"))->isEnabled());
    // A pop-up menu left open would take the next click itself.
    f->menuPopup()->close();

    // The five-dates summer: padlock, rename, no delete.
    clicDroit(*f, QDate(2026, 8, 10));
    EXPECT_EQ(textesMenu(*f),
              QStringList({"<<< Actions spécifiques aux périodes de vacances >>>", "Renommer cette période de vacances",
                           "Ajouter les jours fériés habituels qui ont une date fixe (confirmation demandée)",
                           "Supprimer tous les jours fériés (confirmation demandée)",
                           "Supprimer toutes les périodes de vacances non verrouillées (confirmation demandée)",
                           "Options d'affichage"}));
    // Created empty and filled afterwards, because the step refers to the object. It has to be in
    // place before the trigger, which blocks in the input form.
    SuiteModales modales({});
    // The spaces around the name check that it is trimmed before it is stored.
    modales.ajoute(modales.saisit(QStringLiteral("  Grandes vacances  ")));
    action(*f, QStringLiteral("Renommer cette période"))->trigger();
    EXPECT_EQ(modales.textes(), QStringList({"Renommer la période des vacances \"Vacances\""}));
    EXPECT_EQ(f->calendrier()->renvoiePeriode(0)->intitule(), QStringLiteral("Grandes vacances"));
    // Nothing of this on a frozen calendar.
    f->gele(true);
    // 8 October would open a menu on a calendar open to changes, so its absence here comes from
    // the freeze.
    clicDroit(*f, QDate(2025, 10, 8));
    EXPECT_EQ(f->menuPopup(), nullptr);
}

// The last class day (4 July 2026) and the last "Vie Scolaire" day (10 July) fall in the
// summer holidays: with « Afficher les derniers jours » ticked their marks show over the
// summer block, whether the holidays show or not; unticked, the summer (or nothing) shows.
// Read from the grid's pixels, inside each day's cell.
TEST_F(FrameCalendrier, DerniersJoursAuDessusDesVacancesDEte)
{
    auto f = frame(*calendrierManuel());
    auto *vacances = f->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherVacances"));
    auto *derniers = f->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherSorties"));
    ASSERT_TRUE(vacances && derniers && vacances->isChecked() && derniers->isChecked());
    EXPECT_EQ(derniers->text(), QStringLiteral("Afficher les derniers jours de l'année scolaire"));
    const TCouleursCalendrier &c = f->couleurs();
    // The test recognises what is drawn by its colour, which proves nothing if the two colours are
    // equal.
    ASSERT_NE(c.FCouleurFondSorties, c.FCouleurFondVacances);
    enum class Vu { dernierJour, vacances, rien };
    // The boxes to tick and what should then be seen. The last days win over the holidays whenever
    // their box is ticked, so the first two rows expect the same thing.
    const struct
    {
        bool vacances, derniers;
        Vu vu;
    } cas[] = {{true, true, Vu::dernierJour},
               {false, true, Vu::dernierJour},
               {true, false, Vu::vacances},
               {false, false, Vu::rien}};
    for (const auto &k : cas)
        for (const auto &ligneDeTable :
             {std::pair{QDate(2026, 7, 4), QStringLiteral("Dernier jour de classe")},
              std::pair{QDate(2026, 7, 10), QStringLiteral("Dernier jour \"Vie Scolaire\"")}})
            testsupport::essaieLigne(
                (::testing::Message() << "vacances " << k.vacances << ", derniers jours " << k.derniers << ", "
                                      << ligneDeTable.first.toString(Qt::ISODate).toStdString())
                    .GetString(),
                [&] {
                    const auto &[jour, nom] = ligneDeTable;
                    SCOPED_TRACE(::testing::Message() << "vacances " << k.vacances << ", derniers jours " << k.derniers
                                                      << ", " << jour.toString(Qt::ISODate).toStdString());
                    // The boxes keep their state from one row to the next, so each is clicked when
                    // it differs from the wanted state; a click on a box already right would
                    // invert it.
                    if (vacances->isChecked() != k.vacances)
                        vacances->click();
                    if (derniers->isChecked() != k.derniers)
                        derniers->click();
                    // Both days must lie in the summer, or there would be no block for the mark to
                    // cover.
                    ASSERT_TRUE(f->calendrier()->estPendantLesVacances(jour));
                    const widgets::YearGridGeometry g = f->grille()->geometry();
                    // Three pixels are taken off each side to keep the cell borders and the
                    // neighbouring cells out of the count.
                    const QRect cellule = g.cellRect(g.cellOfDate(jour)).toRect().adjusted(3, 3, -3, -3);
                    const QImage image = f->grille()->grab(cellule).toImage();
                    int couleurDernierJour = 0, couleurVacances = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x) {
                            const QColor p = image.pixelColor(x, y);
                            couleurDernierJour += p == c.FCouleurFondSorties;
                            couleurVacances += p == c.FCouleurFondVacances;
                        }
                    // A third of the pixels is enough to recognise the background, since the day's
                    // texts and their softened edges take the rest. The comparison with k.vu also
                    // checks that the colour is not dominant in the other cases.
                    EXPECT_EQ(couleurDernierJour > image.width() * image.height() / 3, k.vu == Vu::dernierJour);
                    EXPECT_EQ(couleurVacances > image.width() * image.height() / 3, k.vu == Vu::vacances);
                    // Its hint names the day; hovered there, the mark is the item found first.
                    const widgets::YearGridHit hit = f->grille()->hitTest(g.cellRect(g.cellOfDate(jour)).center());
                    if (k.vu == Vu::dernierJour) {
                        ASSERT_GE(hit.item, 0);
                        EXPECT_EQ(f->grille()->items().at(size_t(hit.item)).hint.toStdString(),
                                  QStringLiteral("%1 le %2")
                                      .arg(nom, jour.toString(QStringLiteral("dd/MM/yyyy")))
                                      .toStdString());
                    }
                });
    // The last row left both boxes unticked; these clicks tick them again so that the picture
    // shows the marks over the summer.
    vacances->click();
    derniers->click();
    ASSERT_TRUE(vacances->isChecked() && derniers->isChecked());
    f->resize(1500, 800);
    QApplication::processEvents();
    enregistre(*f, QStringLiteral("calendrier_derniers_jours_sur_l_ete.png"));
}

TEST_F(FrameCalendrier, JoursFeriesFixesEnPremierSemestre)
{
    auto f = frame(*calendrierManuel());
    // Leaves September to February on screen. The menu action works on the months shown, so four
    // holidays are expected here and not the eight of the full year.
    f->barreOptions()->findChild<QCheckBox *>(QStringLiteral("cbAfficherAnneeComplete"))->click();
    // The second pass asks for confirmation again but adds nothing, as the days already hold a
    // special day.
    for (int passage = 0; passage < 2; ++passage) {
        clicDroit(*f, QDate(2025, 10, 8));
        SuiteModales modales({});
        modales.ajoute(modales.repond(QMessageBox::Yes));
        action(*f, QStringLiteral("Ajouter les jours fériés habituels"))->trigger();
        EXPECT_EQ(modales.faites(), 1u);
    }
    QStringList noms;
    for (int i = 0; i < f->calendrier()->renvoieNombreJoursParticuliers(); ++i)
        noms << f->calendrier()->renvoieJour(i)->nom();
    EXPECT_EQ(noms, QStringList({"Toussaint", "Armistice 1918", QStringLiteral("Jour de Noël"), "Jour de l'An"}));
    // A public holiday opens its own menu; "Supprimer" asks first.
    clicDroit(*f, QDate(2025, 11, 11));
    ASSERT_NE(action(*f, QStringLiteral("Supprimer le jour férié \"Armistice 1918\"")), nullptr);
    EXPECT_EQ(action(*f, QStringLiteral("Renommer ce jour férié")), nullptr); // not renamable
    // Answering no has to leave the four days in place; the text kept by the step shows that the
    // question names both the holiday and its day.
    SuiteModales non({});
    non.ajoute(non.repond(QMessageBox::No));
    action(*f, QStringLiteral("Supprimer le jour férié"))->trigger();
    EXPECT_EQ(f->calendrier()->renvoieNombreJoursParticuliers(), 4);
    EXPECT_EQ(non.textes(),
              QStringList({"Voulez-vous vraiment supprimer le jour férié \"Armistice 1918\" du 11/11/2025\u00A0?"}));
}

TEST_F(FrameCalendrier, AjoutEtEtirementDesPeriodes)
{
    auto f = frame(*calendrierManuel());
    // Adds a period by the menu, then by the name typed in the form. A failed assertion inside a
    // lambda leaves the lambda alone, not the test, which is why the number of periods is asserted
    // after the first call.
    const auto ajoute = [&](const QDate &aDate, const QString &aTitre) {
        clicDroit(*f, aDate);
        SuiteModales modales({});
        modales.ajoute(modales.saisit(aTitre));
        QAction *a = action(*f, QStringLiteral("Ajouter une période de vacances à partir du %1")
                                    .arg(aDate.toString(QStringLiteral("dd/MM/yyyy"))));
        ASSERT_NE(a, nullptr);
        a->trigger();
    };
    ajoute(QDate(2025, 10, 20), QStringLiteral("Toussaint"));
    ASSERT_EQ(f->calendrier()->renvoieNombrePeriodesVacances(), 2);
    // A reference to the frame's own period, so the checks after each drag read its current dates.
    // Index 0 is the summer, which puts the first period added at 1.
    const TPeriodeVacances &toussaint = *f->calendrier()->renvoiePeriode(1);
    EXPECT_EQ(toussaint.dateDebut(), QDate(2025, 10, 20));
    EXPECT_EQ(toussaint.dateFin(), QDate(2025, 10, 21)); // exactly the clicked day
    ajoute(QDate(2025, 12, 20), QStringLiteral("Noël"));

    // Stretched over two months.
    tire(*f, bordFin(*f, QDate(2025, 10, 20)), QDate(2025, 11, 2));
    // Dropped on 2 November, which becomes the last day off, so the stored end is the day after.
    EXPECT_EQ(toussaint.dateFin(), QDate(2025, 11, 3));
    EXPECT_FALSE(f->retaillageEnCours());
    // Over Noël, onto the pupils' start, onto the last class day: refused.
    tire(*f, bordFin(*f, QDate(2025, 11, 2)), QDate(2025, 12, 22));
    EXPECT_EQ(toussaint.dateFin(), QDate(2025, 11, 3));
    tire(*f, bordDebut(*f, QDate(2025, 10, 20)), QDate(2025, 9, 5));
    EXPECT_EQ(toussaint.dateDebut(), QDate(2025, 10, 20));
    const TPeriodeVacances &noel = *f->calendrier()->renvoiePeriode(2);
    tire(*f, bordFin(*f, QDate(2025, 12, 20)), QDate(2026, 7, 4));
    EXPECT_EQ(noel.dateFin(), QDate(2025, 12, 21));
    // Escape in the middle of a drag puts the period back.
    QTest::mousePress(f->grille(), Qt::LeftButton, {}, bordFin(*f, QDate(2025, 12, 20)));
    // The drag is done by hand here, because Escape has to come between the move and the release.
    // The stretch is under way at this point, and the release that follows must not apply it.
    QTest::mouseMove(f->grille(), centre(*f, QDate(2026, 1, 4)));
    EXPECT_TRUE(f->retaillageEnCours());
    QTest::keyClick(f->grille(), Qt::Key_Escape);
    QTest::mouseRelease(f->grille(), Qt::LeftButton, {}, centre(*f, QDate(2026, 1, 4)));
    EXPECT_EQ(noel.dateFin(), QDate(2025, 12, 21));
    EXPECT_FALSE(f->retaillageEnCours());
    // A deletable period offers deletion.
    clicDroit(*f, QDate(2025, 12, 20));
    SuiteModales oui({});
    oui.ajoute(oui.repond(QMessageBox::Yes));
    action(*f, QStringLiteral("Supprimer les vacances \"Noël\""))->trigger();
    // Three periods before, the summer, Toussaint and Noël, and two after.
    EXPECT_EQ(f->calendrier()->renvoieNombrePeriodesVacances(), 2);
}

// ------------------------------------------------------------------------------ companion frames

TEST_F(FrameCalendrier, CinqDates)
{
    // Counts the calls of the callback given to the frame, which should run once the question is
    // answered yes and not before.
    int appels = 0;
    QWidget hote;
    hote.resize(1200, 700);
    TFrameInitialiserCalendrierScolaire cinq(&hote, theme, 9, 2025, [&] { ++appels; });
    hote.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote));
    // The year starts in month 9 of 2025, so the dates accepted run for twelve months, up to 31
    // August 2026.
    EXPECT_EQ(cinq.edit(0)->minimumDate(), QDate(2025, 9, 1));
    EXPECT_EQ(cinq.edit(0)->maximumDate(), QDate(2026, 8, 31));
    EXPECT_EQ(cinq.edit(0)->date(), QDate(2025, 9, 1));
    EXPECT_EQ(cinq.edit(4)->date(), QDate(2026, 8, 31));
    // The dates are not yet in strict order, so the button is off. Its panel then holds no link at
    // all, which the next check looks for, so there is nothing to click.
    EXPECT_FALSE(cinq.boutonActive());
    EXPECT_FALSE(testsupport::contientLien(*cinq.panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
    cinq.edit(1)->setDate(QDate(2025, 9, 2));
    cinq.edit(2)->setDate(QDate(2025, 9, 2)); // pupils on the teachers' start
    cinq.edit(3)->setDate(QDate(2026, 7, 4));
    EXPECT_FALSE(cinq.boutonActive());
    cinq.edit(2)->setDate(QDate(2025, 9, 3));
    EXPECT_TRUE(cinq.boutonActive());
    ASSERT_TRUE(testsupport::contientLien(*cinq.panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
    {
        // The inner block ends the first answerer before the second one is created, so the two do
        // not compete for a box.
        ReponseMessage non(QMessageBox::No);
        testsupport::cliqueLien(*cinq.panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire");
        EXPECT_EQ(non.texte(),
                  QStringLiteral(
                      "Voulez-vous utiliser les 5 dates saisies pour initialiser votre calendrier scolaire\u00A0?"));
    }
    EXPECT_EQ(appels, 0);
    ReponseMessage oui(QMessageBox::Yes);
    testsupport::cliqueLien(*cinq.panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire");
    EXPECT_EQ(appels, 1);
}

// The download against the loopback server, for 2026/2027 in zone A (no built-in calendar).
class TelechargementFrame : public FrameCalendrier
{
protected:
    void SetUp() override
    {
        FrameCalendrier::SetUp();
        // The loopback server speaks HTTPS with a certificate of its own, so its authority must be
        // known to the client before a request is sent.
        zk::fixeFichierAutoritesCertification(testsupport::ServeurHTTPSLocal::fichierCA());
        fixeRacineServiceWeb(FServeur.racine());
        // The frame's working folder is a temporary one, which lets the tests see whether a
        // download leaves a file behind.
        FCommandLine.RepertoireRacine = FDonnees.racine();
        contexte.FCommandLine = &FCommandLine;
    }
    void TearDown() override
    {
        // The order matters: the workers are waited for first, as they may still be using the
        // server's address and certificates, then their queued results are delivered, and then the
        // settings are put back. The base class restores the clock last.
        attendFinTelechargements();
        QCoreApplication::processEvents();
        fixeRacineServiceWeb(QString());
        zk::fixeFichierAutoritesCertification(QString());
        FrameCalendrier::TearDown();
    }
    // Saves a calendar to a file to obtain the exact bytes a server would send. It goes into
    // FAutre so that FDonnees holds nothing but what the download writes.
    QByteArray octets(const TCalendrierScolaire &aCal)
    {
        const QString chemin = QDir(FAutre.racine()).filePath(QStringLiteral("c.hrx"));
        EXPECT_TRUE(TFichierCalendrierScolaire(aCal).sauve(chemin));
        return testsupport::lireOctets(chemin);
    }
    QByteArray calendrier2026()
    {
        // Right in each respect the frame checks: the year 2026, zone 1 and five dates in order.
        return octets(TCalendrierScolaire(
            TTypesCalendrierScolaire::tcsWeb, 1,
            {QDate(2026, 8, 31), QDate(2026, 9, 1), QDate(2026, 9, 2), QDate(2027, 7, 3), QDate(2027, 7, 9)}));
    }
    // Sets what the service answers next. Called again in the middle of a test, it changes the
    // answer for the following request.
    void route(testsupport::ReponseHTTP aReponse)
    {
        FServeur.route("/mupratelvinoquabrestidulcas/telecharger_calendrier_scolaire.php", std::move(aReponse));
    }
    static testsupport::ReponseHTTP reponse(int aStatut, QByteArray aCorps)
    {
        testsupport::ReponseHTTP r;
        r.statut = aStatut;
        r.corps = std::move(aCorps);
        return r;
    }
    // Built from a year and a zone instead of a calendar, so the frame starts without one and
    // offers the download.
    std::unique_ptr<TFrameCalendrierScolaire> frameTelechargement()
    {
        auto f = std::make_unique<TFrameCalendrierScolaire>(nullptr, contexte, 2026, QStringLiteral("Zone A"), 9);
        f->resize(1500, 800);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    QStringList fichiers() const { return QDir(FDonnees.racine()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    // Clicks the download link. The question that follows needs an answerer already in place; once
    // it is answered yes, the click returns while the worker is still running.
    static void lance(TFrameCalendrierScolaire &f)
    {
        ASSERT_NE(f.frameTelechargement(), nullptr);
        ASSERT_TRUE(
            testsupport::cliqueLien(*f.frameTelechargement()->panneau(), "hrx:CallbackTelechargerCalendrierScolaire"));
    }

    // The server and the folders are destroyed after TearDown has waited for the workers, so no
    // download outlives what it uses.
    testsupport::ServeurHTTPSLocal FServeur;
    testsupport::DossierTemporaire FDonnees;
    testsupport::DossierTemporaire FAutre;
    TCommandLine FCommandLine;
};

TEST_F(TelechargementFrame, UnEchecPuisUnSucces)
{
    auto f = frameTelechargement();
    EXPECT_TRUE(f->gele());
    EXPECT_FALSE(f->barreOptions()->isVisible());
    int crees = 0;
    f->FOnCalendrierCree = [&] { ++crees; };
    // 404: the error, then "no" to making it oneself; the button is back.
    route(reponse(404, "absent"));
    {
        // The expected order: agree to the download, close the error, decline to make the calendar
        // by hand.
        SuiteModales m({});
        m.ajoute(m.repond(QMessageBox::Yes));
        m.ajoute(m.voitErreur());
        m.ajoute(m.repond(QMessageBox::No));
        lance(*f);
        // The error arrives from the worker through the event loop, so the test has to keep that
        // loop running until the third box is answered.
        ASSERT_TRUE(attendsQue([&] { return m.faites() == 3u; }, 60000))
            << "les trois boîtes attendues, " << m.faites() << " vues";
        EXPECT_TRUE(m.textes().at(1).contains(QStringLiteral("HTTP 404")));
        EXPECT_EQ(m.textes().at(2), QStringLiteral("Voulez-vous créer votre calendrier scolaire vous-même\u00A0?"));
    }
    // After the refusal the frame is back where it began, without a calendar and ready for another
    // try.
    EXPECT_FALSE(f->frameTelechargement()->telechargementEnCours());
    EXPECT_EQ(f->calendrier(), nullptr);
    // Then a success: no old error, the file read then deleted, frozen.
    route(reponse(200, calendrier2026()));
    // A new series for the second try; the first one ended with its block and cannot answer these
    // boxes.
    SuiteModales m({});
    m.ajoute(m.repond(QMessageBox::Yes));
    m.ajoute(m.repond(QMessageBox::Ok));
    lance(*f);
    ASSERT_TRUE(attendsQue([&] { return crees == 1; }, 60000))
        << "le calendrier créé, après " << m.faites()
        << " boîtes : " << m.textes().join(QStringLiteral(" / ")).toStdString();
    // Comparing the whole list, not its last entry, shows that no error box came between the two.
    EXPECT_EQ(m.textes(), QStringList({"Voulez-vous essayer de télécharger le calendrier scolaire\u00A0?",
                                       "Le calendrier scolaire a été téléchargé avec succès."}));
    ASSERT_NE(f->calendrier(), nullptr);
    // 2 September 2026 is the third of the five dates sent, proof that the calendar in the frame
    // is the one received.
    EXPECT_EQ(f->calendrier()->rentreeEleves()->date(), QDate(2026, 9, 2));
    EXPECT_TRUE(f->gele());
    EXPECT_FALSE(f->frameTelechargement()->isVisible());
    EXPECT_TRUE(f->barreOptions()->isVisible());
    // The downloaded file is a temporary one: it is gone once read.
    EXPECT_TRUE(fichiers().isEmpty());
}

// The download failed: Return on the question that follows goes on to making the calendar herself
// (the five dates), as « Oui » does, rather than leaving her on the download in silence.
TEST_F(TelechargementFrame, EntreeApresUnEchecMeneAuxCinqDates)
{
    auto f = frameTelechargement();
    route(reponse(404, "absent"));
    SuiteModales m({});
    m.ajoute(m.repond(QMessageBox::Yes));
    m.ajoute(m.voitErreur());
    // Return replaces the click on a button, so this test fails if the default button of the
    // question changes.
    m.ajoute(m.appuieEntree(QStringLiteral("question_creer_calendrier_soi_meme.png")));
    lance(*f);
    ASSERT_TRUE(attendsQue([&] { return m.faites() == 3u; }, 60000)) << "les trois boîtes attendues";
    EXPECT_EQ(m.textes().at(2), QStringLiteral("Voulez-vous créer votre calendrier scolaire vous-même\u00A0?"));
    // A wait of its own, because the third step counts as done before its key is pressed, and the
    // frame of the five dates comes after.
    ASSERT_TRUE(attendsQue([&] { return f->frameCinqDates() != nullptr; }, 5000)) << "les cinq dates";
    EXPECT_TRUE(f->frameCinqDates()->isVisible());
    EXPECT_FALSE(f->frameTelechargement()->isVisible());
}

TEST_F(TelechargementFrame, UnFichierIllisibleOuHorsSujetMeneAuxCinqDates)
{
    // A calendar that reads perfectly well but is for 2025, while 2026 was asked for.
    const QByteArray autreAnnee = octets(TCalendrierScolaire(
        TTypesCalendrierScolaire::tcsWeb, 1,
        {QDate(2025, 8, 29), QDate(2025, 9, 1), QDate(2025, 9, 2), QDate(2026, 7, 4), QDate(2026, 7, 10)}));
    // Two answers with status 200, one unreadable and one for another year; both are treated
    // alike, with the same error and then the way to the five dates.
    for (const QByteArray &corps : {QByteArray("pas un calendrier"), autreAnnee})
        testsupport::essaieLigne(corps.left(24).toStdString(), [&] {
            auto f = frameTelechargement();
            route(reponse(200, corps));
            SuiteModales m({});
            m.ajoute(m.repond(QMessageBox::Yes));
            m.ajoute(m.voitErreur());
            // This box has OK and no question: the calendar asked for is not available, so the
            // frame goes to the five dates without leaving a choice.
            m.ajoute(m.repond(QMessageBox::Ok));
            lance(*f);
            ASSERT_TRUE(attendsQue([&] { return m.faites() == 3u; }, 60000))
                << "les trois boîtes attendues, " << m.faites() << " vues";
            EXPECT_TRUE(
                m.textes().at(1).contains(QStringLiteral("Le fichier téléchargé ne peut être relu correctement")));
            EXPECT_EQ(m.textes().at(2),
                      QStringLiteral("Le calendrier scolaire demandé n'est pas encore disponible. Vous "
                                     "allez devoir le créer vous-même."));
            ASSERT_NE(f->frameCinqDates(), nullptr);
            EXPECT_TRUE(f->frameCinqDates()->isVisible());
            EXPECT_FALSE(f->frameTelechargement()->isVisible());
            EXPECT_EQ(f->calendrier(), nullptr);
            // A file that was refused is deleted as well.
            EXPECT_TRUE(fichiers().isEmpty());
        });
}

TEST_F(TelechargementFrame, ServeurMuetAnnulationEtFrameDetruite)
{
    // Ten bytes are sent with a length announced as 5000, then the server holds the connection, so
    // the client waits for a remainder that does not come.
    testsupport::ReponseHTTP muet = reponse(200, QByteArray(10, 'x'));
    muet.longueurForcee = 5000;
    muet.bloquerApres = true;
    route(muet);
    {
        // The time-out: an error, then "yes" leads to the five dates.
        auto f = frameTelechargement();
        SuiteModales m({});
        m.ajoute(m.repond(QMessageBox::Yes));
        m.ajoute(m.voitErreur());
        m.ajoute(m.repond(QMessageBox::Yes));
        lance(*f);
        ASSERT_TRUE(attendsQue([&] { return m.faites() == 3u; }, 60000))
            << "les trois boîtes attendues, " << m.faites() << " vues";
        EXPECT_TRUE(m.textes().at(1).contains(QString::fromUtf8(zk::MESSAGE_SERVEUR_MUET)));
        EXPECT_NE(f->frameCinqDates(), nullptr);
    }
    {
        // Destroyed mid-request: the worker stops, nothing is left.
        auto f = frameTelechargement();
        // Answers the first question alone; no other box is expected, since the frame is destroyed
        // before the time-out.
        ReponseMessage oui(QMessageBox::Yes);
        lance(*f);
        ASSERT_TRUE(f->frameTelechargement()->telechargementEnCours());
        QElapsedTimer chrono;
        chrono.start();
        // Destroyed while the request is in progress. The wait that follows must end in under a
        // second, which shows that the worker is told to stop and does not run on to its time-out.
        f.reset();
        attendFinTelechargements();
        EXPECT_LT(chrono.elapsed(), 1000);
        // Delivers whatever the worker queued, now that there is no frame to receive it, before
        // the folder is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(fichiers().isEmpty());
    }
    {
        // A result that arrives after the frame is gone: its file is deleted.
        route(reponse(200, calendrier2026()));
        auto f = frameTelechargement();
        ReponseMessage oui(QMessageBox::Yes);
        lance(*f);
        attendFinTelechargements(); // the file is written, the result not yet read
        // The result is still in the queue at this point, since the wait above processed no event.
        // Destroying the frame now forces the case where its file has no one to read it.
        f.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fichiers().isEmpty());
    }
}

// ------------------------------------------------------------------------------ screens

TEST_F(FrameCalendrier, Ecran08DansLAssistant)
{
    testsupport::TProgrammeFactice p;
    TAssistantDemarrage &a = *p.donnees->assistantDemarrage();
    // The steps before this one have to be validated for the wizard to be ready for its calendar
    // step.
    testsupport::valideEtapes(a, 2);
    {
        TFormVacancesScolaires form(nullptr, theme, a, true, false, nullptr);
        // This school has a built-in calendar, so the step can be validated at once and its
        // calendar is frozen.
        EXPECT_TRUE(form.helper()->boutonValider()->isEnabled());
        EXPECT_TRUE(form.frame()->gele());
        ASSERT_NE(form.frame()->frameRecuperation(), nullptr);
        EXPECT_EQ(form.windowTitle(),
                  QStringLiteral("Assistant de démarrage - Étape n°4\u00A0: calendrier scolaire pour "
                                 "l'année scolaire 2025/2026"));
        EXPECT_GE(form.minimumWidth(), LARGEUR_MINIMALE_CALENDRIER);
        EXPECT_GE(form.minimumHeight(), HAUTEUR_MINIMALE_CALENDRIER);
    }
    // Through the wizard's opener: Valider hands a copy to the wizard state.
    {
        // This step is given directly at construction because it does not refer to the object. It
        // recognises the screen by its object name and presses its validation button.
        SuiteModales m(
            {{[](QWidget *w) { return w->objectName() == QStringLiteral("Ecran08CreerCalendrierScolaire"); },
              [](QWidget *w) { qobject_cast<QDialog *>(w)->findChild<QToolButton *>("btnValider")->click(); }}});
        EXPECT_TRUE(afficheEcran08CreerCalendrierScolaire(nullptr, theme, p.donnees->actionsCollector(), a, true, false,
                                                          nullptr, false));
        EXPECT_TRUE(a.etape4Validee());
        // The type shows that the wizard received the built-in calendar and not one made by hand.
        EXPECT_EQ(a.calendrierScolaire()->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsCompile);
    }

    // A school abroad waits for the five dates.
    testsupport::TProgrammeFactice etranger(false, testsupport::identiteEtranger());
    TAssistantDemarrage &b = *etranger.donnees->assistantDemarrage();
    testsupport::valideEtapes(b, 2);
    TFormVacancesScolaires form(nullptr, theme, b, true, false, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.helper()->boutonValider()->isEnabled());
    TFrameInitialiserCalendrierScolaire *cinq = form.frame()->frameCinqDates();
    ASSERT_NE(cinq, nullptr);
    // The dates are set from the frame's own first and last ones, so they stay within its bounds
    // and in strict order whatever year it shows.
    cinq->edit(1)->setDate(cinq->edit(0)->date().addDays(1));
    cinq->edit(2)->setDate(cinq->edit(0)->date().addDays(2));
    cinq->edit(3)->setDate(cinq->edit(4)->date().addDays(-10));
    ReponseMessage oui(QMessageBox::Yes);
    ASSERT_TRUE(testsupport::cliqueLien(*cinq->panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
    // Making the calendar enables the validation button, and being made by hand it stays open to
    // changes.
    EXPECT_TRUE(form.helper()->boutonValider()->isEnabled());
    EXPECT_FALSE(form.frame()->gele());
    EXPECT_EQ(form.frame()->calendrier()->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsManuel);
}

// The public holidays a calendar made by hand lacks in its school weeks: the fixed ones and those
// that follow Easter, none in a holiday period, none on a day that holds a special day, one a day.
TEST(CalendrierScolaireRegles, JoursFeriesAAjouter)
{
    // Gives "name date" for each holiday, so a single comparison checks names, days and order.
    const auto jours = [](const TCalendrierScolaire &aCal) {
        QStringList l;
        for (const TJourFerieNational &j : joursFeriesAAjouter(aCal))
            l << QStringLiteral("%1 %2").arg(j.FNom, j.FDate.toString(Qt::ISODate));
        return l;
    };
    const auto cinqDates = calendrierManuel();
    // Nine holidays: 14 July and 15 August are absent because the summer starts on 4 July. The
    // movable ones follow Easter, 5 April 2026: the Monday after, then 39 and 50 days later, 14
    // and 25 May.
    EXPECT_EQ(
        jours(*cinqDates),
        QStringList({"Toussaint 2025-11-01", "Armistice 1918 2025-11-11", QStringLiteral("Jour de Noël 2025-12-25"),
                     "Jour de l'An 2026-01-01", QStringLiteral("Lundi de Pâques 2026-04-06"),
                     QStringLiteral("Fête du Travail 2026-05-01"), "Victoire 1945 2026-05-08",
                     "Jeudi de l'Ascension 2026-05-14", QStringLiteral("Lundi de Pentecôte 2026-05-25")}));
    auto avecVacances = calendrierManuel();
    ajoutePeriode(*avecVacances, QStringLiteral("Toussaint"), QDate(2025, 10, 18), QDate(2025, 11, 3));
    ajoutePeriode(*avecVacances, QStringLiteral("Noël"), QDate(2025, 12, 20), QDate(2026, 1, 5));
    avecVacances->ajouteJourVaque(QStringLiteral("Pont"), 11, 11, 2025, true);
    avecVacances->ajouteJourFerie(QStringLiteral("Fête du Travail"), QDate(2026, 5, 1), true);
    // Four are left: the two periods cover 1 November, 25 December and 1 January, and 11 November
    // and 1 May already hold a special day.
    EXPECT_EQ(jours(*avecVacances),
              QStringList({QStringLiteral("Lundi de Pâques 2026-04-06"), "Victoire 1945 2026-05-08",
                           "Jeudi de l'Ascension 2026-05-14", QStringLiteral("Lundi de Pentecôte 2026-05-25")}));
    // 2008: Ascension Thursday on 1 May, one holiday that day.
    const auto annee2007 = creeCalendrierCinqDates(QDate(2007, 9, 1), QDate(2007, 9, 3), QDate(2007, 9, 4),
                                                   QDate(2008, 7, 4), QDate(2008, 7, 10), 1);
    // Easter 2008 is 23 March, and 39 days later is 1 May. The two names would share one day, and
    // Labour Day is the one kept.
    EXPECT_TRUE(jours(*annee2007).contains(QStringLiteral("Fête du Travail 2008-05-01")));
    EXPECT_FALSE(jours(*annee2007).join(u'|').contains(QStringLiteral("Jeudi de l'Ascension")));

    // Over random years and key dates: each public holiday of the year falls in the list exactly
    // when it lies in the school weeks on a day without a special day.
    std::mt19937 alea(20261216);
    for (int essai = 0; essai < 200; ++essai) {
        const int annee = std::uniform_int_distribution<int>(2000, 2060)(alea);
        // The start moves between 20 August and 4 September, and the last class day below between
        // 25 June and 10 July, so both the edges and the middle of the holidays vary from one draw
        // to the next.
        const QDate debut = QDate(annee, 8, 20).addDays(std::uniform_int_distribution<int>(0, 15)(alea));
        const QDate fin = QDate(annee + 1, 6, 25).addDays(std::uniform_int_distribution<int>(0, 15)(alea));
        const auto cal = creeCalendrierCinqDates(debut, debut.addDays(1), debut.addDays(2), fin, fin.addDays(5), 1);
        const std::vector<TJourFerieNational> liste = joursFeriesAAjouter(*cal);
        // Dates are compared, not names, because two holidays may share a day and the list then
        // keeps a single name.
        QList<QDate> dates;
        for (const TJourFerieNational &j : liste)
            dates << j.FDate;
        // A school year lies across two civil years, so the holidays of both are tried; those
        // before the start or after the end must be absent.
        for (int a = annee; a <= annee + 1; ++a)
            for (const TJourFerieNational &j : TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(a)) {
                // The rule written out again from the calendar's own answers: in the year, not in
                // a period, no special day, and not one of the start or end dates.
                const bool attendu = cal->estUnJourDeCeCalendrier(j.FDate) && !cal->estPendantLesVacances(j.FDate) &&
                                     !cal->renvoieJourParticulierParDate(j.FDate) &&
                                     !cal->estUnJourDeRentree(j.FDate) && !cal->estUnJourDeSortie(j.FDate);
                ASSERT_EQ(dates.contains(j.FDate), attendu)
                    << j.FNom.toStdString() << " " << j.FDate.toString(Qt::ISODate).toStdString();
            }
        ASSERT_TRUE(std::is_sorted(dates.begin(), dates.end()));
        // Works because the list has just been found sorted: equal dates would then be neighbours.
        ASSERT_EQ(std::adjacent_find(dates.begin(), dates.end()), dates.end()) << "one a day";
    }
}

// Only a calendar made from the five dates that holds nothing but its locked summer lacks its
// holidays: a built-in one, or one with a period added, does not.
TEST(CalendrierScolaire, SeulesLesGrandesVacances)
{
    // One period, the locked summer, and no special day added.
    const auto cinqDates = calendrierManuel();
    EXPECT_TRUE(seulesLesGrandesVacances(*cinqDates));
    auto avecToussaint = calendrierManuel();
    ajoutePeriode(*avecToussaint, QStringLiteral("Toussaint"), QDate(2025, 10, 20), QDate(2025, 11, 3));
    EXPECT_FALSE(seulesLesGrandesVacances(*avecToussaint));
    const auto integre = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(2025, QStringLiteral("Zone A"));
    ASSERT_NE(integre, nullptr);
    EXPECT_FALSE(seulesLesGrandesVacances(*integre));
}

namespace {

// The wizard's calendar step of a school abroad, shown; cinqDates makes its calendar from the five
// dates by the frame's link, as she does.
struct TEtapeCalendrierEtranger
{
    // Builds the program, validates the earlier steps, then shows the form. The assistant belongs
    // to programme and the form works on it, so this order has to be kept.
    explicit TEtapeCalendrierEtranger(const TTheme &aTheme) : programme(false, testsupport::identiteEtranger())
    {
        TAssistantDemarrage &assistant = *programme.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2);
        form = std::make_unique<TFormVacancesScolaires>(nullptr, aTheme, assistant, true, false, nullptr);
        form->resize(1400, 900);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // A failed assertion leaves this method but not the test that called it, so callers check
    // HasFatalFailure() before they use the calendar.
    void cinqDates()
    {
        TFrameInitialiserCalendrierScolaire *cinq = form->frame()->frameCinqDates();
        ASSERT_NE(cinq, nullptr);
        cinq->edit(1)->setDate(cinq->edit(0)->date().addDays(1));
        cinq->edit(2)->setDate(cinq->edit(0)->date().addDays(2));
        cinq->edit(3)->setDate(cinq->edit(4)->date().addDays(-10));
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(testsupport::cliqueLien(*cinq->panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
        ASSERT_NE(form->frame()->calendrier(), nullptr);
        // Lets the form react to the new calendar before the test looks at its notices.
        QApplication::processEvents();
    }

    // Declared before form so that it is destroyed after it.
    testsupport::TProgrammeFactice programme;
    std::unique_ptr<TFormVacancesScolaires> form;
};

} // namespace

// The wizard's five dates make a calendar with the summer only: step 4 then says that the school
// holidays are to be added, here and how, and why; the notice goes once one period is added.
TEST_F(FrameCalendrier, Ecran08AvisDesVacancesApresLesCinqDates)
{
    TEtapeCalendrierEtranger etape(theme);
    TFormVacancesScolaires &form = *etape.form;
    EXPECT_TRUE(form.avisVacances()->isHidden()) << "no calendar yet";
    etape.cinqDates();
    if (::testing::Test::HasFatalFailure())
        return;
    // The frame now holds a calendar; before the five dates calendrier() would have been null.
    TFrameCalendrierScolaire &f = *form.frame();
    EXPECT_TRUE(form.avisVacances()->isVisible());
    const QString avis = form.avisVacances()->text();
    // The fragments that tell her what to do, compared one by one so that the rest of the wording
    // may change.
    for (const char *partie : {"vacances scolaires", "clic droit", "«\u00A0Ajouter une période de vacances à partir du",
                               "«\u00A0Année scolaire\u00A0» > «\u00A0Calendrier scolaire actuel\u00A0»"})
        EXPECT_TRUE(avis.contains(QString::fromUtf8(partie))) << partie << "\n" << avis.toStdString();
    enregistre(form, QStringLiteral("ecran08_vacances_a_ajouter.png"));

    // Its right click adds a period: the notice goes.
    const QDate jour = f.calendrier()->rentreeVieScolaire()->date().addDays(49);
    clicDroit(f, jour);
    SuiteModales modales({});
    modales.ajoute(modales.saisit(QStringLiteral("Toussaint")));
    QAction *ajout = action(f, QStringLiteral("Ajouter une période de vacances à partir du %1")
                                   .arg(jour.toString(QStringLiteral("dd/MM/yyyy"))));
    ASSERT_NE(ajout, nullptr);
    ajout->trigger();
    // Counts the period just added and not the locked summer; this is the change that makes the
    // notice go.
    ASSERT_EQ(f.calendrier()->renvoieNombrePeriodesVacancesNonVerrouillees(), 1);
    EXPECT_TRUE(form.avisVacances()->isHidden());
}

// After the five dates the notice also names the public holidays of the school weeks, each with
// its day, and its button adds them at once: public holidays she may rename or remove as those
// she adds herself; a second time adds nothing. One removed is named again.
TEST_F(FrameCalendrier, Ecran08AvisDesJoursFeriesEtSonBouton)
{
    TEtapeCalendrierEtranger etape(theme);
    TFormVacancesScolaires &form = *etape.form;
    EXPECT_TRUE(form.avisJoursFeries()->isHidden()) << "no calendar yet";
    etape.cinqDates();
    if (::testing::Test::HasFatalFailure())
        return;
    TFrameCalendrierScolaire &f = *form.frame();
    // A copy taken before the button is pressed. The list would be empty afterwards, and the
    // checks below still need the names and the days.
    const std::vector<TJourFerieNational> manquants = joursFeriesAAjouter(*f.calendrier());
    // With few or no holidays the loops below would prove little, so the test insists on at least
    // six.
    ASSERT_GE(manquants.size(), 6u);
    EXPECT_TRUE(form.avisVacances()->isVisible());
    EXPECT_TRUE(form.avisJoursFeries()->isVisible());
    EXPECT_TRUE(form.btnAjouterJoursFeries()->isVisible());
    const QString avis = form.texteJoursFeries()->text();
    // The notice must use the list function as it is; the loops after it check what that text
    // contains.
    EXPECT_EQ(avis, texteJoursFeriesAAjouter(manquants));
    for (const TJourFerieNational &j : manquants)
        EXPECT_TRUE(avis.contains(QStringLiteral("%1 (%2)").arg(j.FNom, j.FDate.toString(QStringLiteral("dd/MM")))))
            << j.FNom.toStdString();
    for (const char *nom : {"Lundi de Pâques", "Jeudi de l'Ascension", "Lundi de Pentecôte", "Armistice 1918"})
        EXPECT_TRUE(avis.contains(QString::fromUtf8(nom))) << nom;
    // What adding them does not do: the board still plans those days, its bars marked as gifts and
    // counted (the board's generation keeps them), so no total drops.
    // Where their names show: the calendar, and on the board only the tooltip of their date.
    for (const char *partie :
         {"nommés sur le calendrier, et dans le semainier par la bulle de leur date, au survol de la souris",
          "toujours le service habituel", "«\u00A0cadeau\u00A0»", "comptent dans les heures des AED et dans les totaux",
          "supprimez ses barrettes du semainier"})
        EXPECT_TRUE(avis.contains(QString::fromUtf8(partie))) << partie << "\n" << avis.toStdString();
    enregistre(form, QStringLiteral("ecran08_jours_feries_a_ajouter.png"));

    const int avant = f.calendrier()->renvoieNombreJoursParticuliers();
    QTest::mouseClick(form.btnAjouterJoursFeries(), Qt::LeftButton);
    QApplication::processEvents();
    // One special day for each holiday listed, neither more nor fewer.
    ASSERT_EQ(f.calendrier()->renvoieNombreJoursParticuliers(), avant + static_cast<int>(manquants.size()));
    for (const TJourFerieNational &j : manquants) {
        const TJourParticulier *jour = f.calendrier()->renvoieJourParticulierParDate(j.FDate);
        ASSERT_NE(jour, nullptr) << j.FNom.toStdString();
        EXPECT_EQ(jour->nom(), j.FNom);
        EXPECT_EQ(jour->typeJour(), TTypesJourParticulier::ttjFerie);
        // Unlike the fixed holidays added from the right-click menu, which offer no renaming,
        // these can be renamed.
        EXPECT_TRUE(jour->renommable());
        EXPECT_TRUE(f.calendrier()->estUnJourFerieOuVaque(j.FDate));
    }
    EXPECT_TRUE(form.avisJoursFeries()->isHidden());
    EXPECT_TRUE(form.avisVacances()->isVisible()) << "the school holidays are still to add";
    // Twice: nothing more.
    f.ajouteJoursFeriesManquants();
    EXPECT_EQ(f.calendrier()->renvoieNombreJoursParticuliers(), avant + static_cast<int>(manquants.size()));

    // Each renamed or removed by its right click, as one added by hand.
    const TJourFerieNational &premier = manquants.front();
    clicDroit(f, premier.FDate);
    SuiteModales renommage({});
    renommage.ajoute(renommage.saisit(QStringLiteral("Férié renommé")));
    QAction *renommer = action(f, QStringLiteral("Renommer ce jour férié"));
    ASSERT_NE(renommer, nullptr);
    renommer->trigger();
    // The day is found by its date, which renaming does not change. Under its new name it still
    // counts as filled, so the notice does not list it again.
    EXPECT_EQ(f.calendrier()->renvoieJourParticulierParDate(premier.FDate)->nom(), QStringLiteral("Férié renommé"));
    const TJourFerieNational &dernier = manquants.back();
    clicDroit(f, dernier.FDate);
    SuiteModales suppression({});
    suppression.ajoute(suppression.repond(QMessageBox::Yes));
    QAction *supprimer = action(f, QStringLiteral("Supprimer le jour férié \"%1\"").arg(dernier.FNom));
    ASSERT_NE(supprimer, nullptr);
    supprimer->trigger();
    EXPECT_EQ(f.calendrier()->renvoieJourParticulierParDate(dernier.FDate), nullptr);
    EXPECT_TRUE(form.avisJoursFeries()->isVisible());
    // The list goes back to the one day that was emptied, not to the whole set from the start.
    EXPECT_EQ(form.texteJoursFeries()->text(), texteJoursFeriesAAjouter({dernier}));
}

namespace {

const QString QUESTION_ABANDON = QStringLiteral(
    "Fermer cette étape sans la valider\u00A0? Les dates et les périodes de vacances saisies seront perdues.");

// Escape as her keyboard sends it: to the window, where the widget with the focus, or the pop-up
// open over it, takes it first.
void appuieEchap(QWidget &aFenetre)
{
    // The key goes to the native window, not to a chosen widget, so Qt routes it as a real one: an
    // open pop-up takes it before the form. The window must have been shown once, or it has no
    // handle.
    QTest::keyClick(aFenetre.windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
}

// The three ways she leaves the step without validating it.
struct TSortieEtape
{
    const char *nom;
    // The gesture itself, applied to the form by the test; a question it opens has to have its
    // answerer in place beforehand.
    std::function<void(TFormVacancesScolaires &)> fait;
};
const std::vector<TSortieEtape> &sortiesEtape()
{
    // Built once at the first call and returned by reference, as the list does not change.
    static const std::vector<TSortieEtape> sorties = {
        {"Échap", [](TFormVacancesScolaires &f) { appuieEchap(f); }},
        {"« Annuler »",
         [](TFormVacancesScolaires &f) { QTest::mouseClick(f.helper()->boutonAnnuler(), Qt::LeftButton); }},
        {"la case de fermeture", [](TFormVacancesScolaires &f) { f.close(); }},
    };
    return sorties;
}

// What she sees of her entries: the five dates' texts, or the calendar's periods and days.
QStringList saisie(const TFormVacancesScolaires &aForm)
{
    QStringList l;
    // isHidden() looks at the frame's own state, whereas isVisible() would also be false whenever
    // the form around it is closed.
    if (const TFrameInitialiserCalendrierScolaire *cinq = aForm.frame()->frameCinqDates(); cinq && !cinq->isHidden())
        for (int i = 0; i < TFrameInitialiserCalendrierScolaire::NOMBRE_DATES; ++i)
            l << cinq->edit(i)->text();
    if (const TCalendrierScolaire *c = aForm.frame()->calendrier()) {
        // The title and first day of each period, then the names of the special days: enough to
        // notice an entry lost or added between two readings.
        for (int i = 0; i < c->renvoieNombrePeriodesVacances(); ++i)
            l << c->renvoiePeriode(i)->intitule() + c->renvoiePeriode(i)->dateDebut().toString(Qt::ISODate);
        for (int i = 0; i < c->renvoieNombreJoursParticuliers(); ++i)
            l << c->renvoieJour(i)->nom();
    }
    return l;
}

} // namespace

// Step 4 drops nothing she entered unasked. « Annuler », Escape or the close box, with dates typed or
// a calendar made from them and a period added, ask first: « Non » leaves the step as it was, « Oui »
// closes it. With nothing of hers (nothing typed, or a calendar validated before and reopened as it
// was) they close at once. The Escape that closes a right-click menu or a date's calendar pop-up
// closes only that.
TEST_F(FrameCalendrier, Ecran08DemandeAvantDAbandonnerSaSaisie)
{
    // A period added as she adds one: right click on its first day, its name typed.
    const auto ajoutePeriodeParLeMenu = [](TFrameCalendrierScolaire &f) {
        // Seven weeks after the pupils' start, a day that is free in these calendars and so offers
        // a new period.
        const QDate jour = f.calendrier()->rentreeEleves()->date().addDays(49);
        clicDroit(f, jour);
        SuiteModales modales({});
        modales.ajoute(modales.saisit(QStringLiteral("Toussaint")));
        QAction *ajout = action(f, QStringLiteral("Ajouter une période de vacances à partir du"));
        ASSERT_NE(ajout, nullptr);
        ajout->trigger();
    };
    struct TCas
    {
        const char *nom;
        bool calendrierValide;                                // step 4 validated before with a calendar of hers
        std::function<void(TFormVacancesScolaires &)> saisit; // what she does in the step
        // Whether leaving should ask first. It is also the expected visibility of the form after «
        // Non », since without a question the form closes.
        bool demande;
    };
    // The two cases that do not ask are the two where nothing was changed: no date typed, or a
    // validated calendar left as it was reopened.
    const std::vector<TCas> cas = {
        {"rien saisi", false, [](TFormVacancesScolaires &) {}, false},
        {"cinq dates tapées", false,
         [](TFormVacancesScolaires &form) {
             TFrameInitialiserCalendrierScolaire &cinq = *form.frame()->frameCinqDates();
             cinq.edit(1)->setDate(cinq.edit(0)->date().addDays(1));
             cinq.edit(2)->setDate(cinq.edit(0)->date().addDays(2));
             // Her reflex: Escape to close a date's calendar pop-up.
             cinq.edit(3)->ouvreCalendrier();
             ASSERT_TRUE(cinq.edit(3)->calendrier()->isVisible());
             // Here to catch a question that should not appear: it answers no if one does, and
             // vue() then tells the test.
             ReponseMessage aucune(QMessageBox::No);
             appuieEchap(form);
             EXPECT_FALSE(cinq.edit(3)->calendrier()->isVisible());
             EXPECT_FALSE(aucune.vue()) << aucune.texte().toStdString();
             EXPECT_TRUE(form.isVisible()) << "Échap fermant le calendrier de la date a fermé l'étape";
         },
         true},
        {"calendrier des cinq dates et sa période", false,
         [&](TFormVacancesScolaires &form) {
             TFrameInitialiserCalendrierScolaire &cinq = *form.frame()->frameCinqDates();
             cinq.edit(1)->setDate(cinq.edit(0)->date().addDays(1));
             cinq.edit(2)->setDate(cinq.edit(0)->date().addDays(2));
             cinq.edit(3)->setDate(cinq.edit(4)->date().addDays(-10));
             {
                 ReponseMessage oui(QMessageBox::Yes);
                 ASSERT_TRUE(
                     testsupport::cliqueLien(*cinq.panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
             }
             ASSERT_NE(form.frame()->calendrier(), nullptr);
             ajoutePeriodeParLeMenu(*form.frame());
             // Her reflex: Escape to close the right-click menu.
             clicDroit(*form.frame(), form.frame()->calendrier()->rentreeEleves()->date().addDays(20));
             ASSERT_NE(form.frame()->menuPopup(), nullptr);
             ASSERT_TRUE(form.frame()->menuPopup()->isVisible());
             ReponseMessage aucune(QMessageBox::No);
             appuieEchap(form);
             // Either outcome is right: the menu may have been destroyed on closing or simply
             // hidden.
             EXPECT_TRUE(form.frame()->menuPopup() == nullptr || !form.frame()->menuPopup()->isVisible());
             EXPECT_FALSE(aucune.vue()) << aucune.texte().toStdString();
             EXPECT_TRUE(form.isVisible()) << "Échap fermant le menu a fermé l'étape";
         },
         true},
        {"calendrier validé, rouvert tel quel", true, [](TFormVacancesScolaires &) {}, false},
        {"calendrier validé, rouvert, une période ajoutée", true,
         [&](TFormVacancesScolaires &form) { ajoutePeriodeParLeMenu(*form.frame()); }, true},
    };
    for (const TCas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // A new program and a new form for each case, so the entries of one do not affect what
            // the next is asked.
            testsupport::TProgrammeFactice etranger(false, testsupport::identiteEtranger());
            TAssistantDemarrage &assistant = *etranger.donnees->assistantDemarrage();
            testsupport::valideEtapes(assistant, 2);
            if (c.calendrierValide)
                assistant.fixeCalendrierScolaire(*calendrierManuel());
            TFormVacancesScolaires form(nullptr, theme, assistant, true, false, nullptr);
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            c.saisit(form);
            // A fatal failure inside saisit returned from that lambda alone; going on would test
            // the exits on a form half filled.
            if (::testing::Test::HasFatalFailure())
                return;
            // Taken once the entries are made, then compared after each « Non » to show that the
            // refusal changed nothing.
            const QStringList avant = saisie(form);
            for (const TSortieEtape &sortie : sortiesEtape()) {
                SCOPED_TRACE(sortie.nom);
                // In the cases that do not ask, the exit before this one has closed the form; it
                // is shown again so the next has something to close.
                form.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
                ReponseMessage non(QMessageBox::No);
                sortie.fait(form);
                // The question appears exactly when expected, and the form stays open in just
                // those cases.
                EXPECT_EQ(non.vue(), c.demande) << non.texte().toStdString();
                EXPECT_EQ(form.isVisible(), c.demande);
                if (!c.demande)
                    continue;
                EXPECT_EQ(non.texte(), QUESTION_ABANDON);
                EXPECT_EQ(saisie(form), avant) << "« Non » a changé sa saisie";
            }
            if (!c.demande)
                return;
            // After three refusals, one acceptance: the entries are still there, so the question
            // comes again, and this time the form closes as rejected.
            ReponseMessage oui(QMessageBox::Yes);
            appuieEchap(form);
            EXPECT_TRUE(oui.vue());
            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(form.result(), QDialog::Rejected);
        });

    // In the wizard, its step run modally: « Non » keeps the dates, « Oui » leaves the step not validated.
    testsupport::TProgrammeFactice etranger(false, testsupport::identiteEtranger());
    TAssistantDemarrage &assistant = *etranger.donnees->assistantDemarrage();
    testsupport::valideEtapes(assistant, 2);
    QStringList questions;
    testsupport::DialogueAttendu etape(QStringLiteral("Ecran08CreerCalendrierScolaire"), [&](QWidget *w) {
        // The cast is to a reference, so a window of another type throws and does not give a null
        // to use.
        auto &form = dynamic_cast<TFormVacancesScolaires &>(*w);
        TFrameInitialiserCalendrierScolaire &cinq = *form.frame()->frameCinqDates();
        // One date changed is enough to count as an entry, without a calendar made from it.
        cinq.edit(1)->setDate(cinq.edit(0)->date().addDays(1));
        {
            // The block removes this answerer before the one that says yes takes its place.
            ReponseMessage non(QMessageBox::No);
            appuieEchap(form);
            questions << non.texte();
        }
        EXPECT_TRUE(form.isVisible());
        ReponseMessage oui(QMessageBox::Yes);
        QTest::mouseClick(form.helper()->boutonAnnuler(), Qt::LeftButton);
        questions << oui.texte();
    });
    EXPECT_FALSE(afficheEcran08CreerCalendrierScolaire(nullptr, theme, etranger.donnees->actionsCollector(), assistant,
                                                       true, false, nullptr, false));
    EXPECT_TRUE(etape.vue());
    // Two identical questions: the first « Non » neither closed the step nor stopped it from
    // asking again.
    EXPECT_EQ(questions, QStringList({QUESTION_ABANDON, QUESTION_ABANDON}));
    EXPECT_FALSE(assistant.etape4Validee());
}

// The week organisation saved through its save dialog at a name where a link to nothing stands,
// which the dialog takes for a free name: the question names the link; « Non » writes nothing,
// « Oui » writes the file at the name itself, never at the link's target.
TEST_F(FrameCalendrier, OrganisationSauveeSurUnLienVersRien)
{
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1});
    TActionsCollector collector;
    for (const auto reponse : {QMessageBox::No, QMessageBox::Yes})
        testsupport::essaieLigne(reponse == QMessageBox::Yes ? "Oui" : "Non", [&] {
            // A new folder for each answer, because « Oui » replaces the link that the other case
            // needs.
            testsupport::DossierTemporaire dossier;
            ASSERT_TRUE(QDir().mkpath(dossier.chemin(QStringLiteral("choisi"))));
            const QString lien = dossier.chemin(QStringLiteral("choisi/semaine.hrxorganisation"));
            const QString cible = dossier.chemin(QStringLiteral("siens/semaine.hrxorganisation"));
            // The folder "siens" is never created, so the link's target cannot exist.
            ASSERT_TRUE(QFile::link(cible, lien));
            testsupport::ModaleAttendue dialogue([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                                                 [&](QWidget *w) {
                                                     testsupport::choisisFichierDansDialogue(
                                                         *qobject_cast<QFileDialog *>(w), lien);
                                                 });
            // Message boxes are told apart by the start of their text, so the question and the
            // success message are each answered by their own handler, whichever comes first.
            const auto boite = [](const QString &aDebut) {
                return [aDebut](QWidget *w) {
                    auto *m = qobject_cast<QMessageBox *>(w);
                    return m && m->text().startsWith(aDebut);
                };
            };
            QString texte;
            testsupport::ModaleAttendue question(boite(QStringLiteral("Le nom ")), [&](QWidget *w) {
                auto *m = qobject_cast<QMessageBox *>(w);
                texte = m->text();
                m->button(reponse)->click();
            });
            // Also registered for « Non », where it must stay unseen: no success may be announced
            // when nothing was written.
            testsupport::ModaleAttendue ok(boite(QStringLiteral("L'organisation hebdomadaire a été sauvée")),
                                           [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
            sauveOrganisationHebdomadaireDansFichier(
                collector, [] { return choisitFichierOrganisationASauver(nullptr); },
                annee->organisationHebdomadaire());
            EXPECT_TRUE(dialogue.vue());
            EXPECT_TRUE(question.vue());
            EXPECT_EQ(ok.vue(), reponse == QMessageBox::Yes);
            EXPECT_TRUE(
                texte.startsWith(QStringLiteral("Le nom «\u00A0semaine.hrxorganisation\u00A0» existe déjà dans le "
                                                "dossier «\u00A0%1\u00A0»\u00A0: c'est un "
                                                "de vos liens symboliques, vers «\u00A0%2\u00A0», qui n'existe pas.")
                                     .arg(QDir::toNativeSeparators(dossier.chemin(QStringLiteral("choisi"))),
                                          QDir::toNativeSeparators(cible))))
                << texte.toStdString();
            // True for both answers: a save that followed the link would have created this file.
            EXPECT_FALSE(QFileInfo::exists(cible)) << "written at the link's target";
            // After « Oui » the name holds an ordinary file in place of the link; after « Non »
            // the link is still there.
            EXPECT_EQ(QFileInfo(lien).isSymLink(), reponse == QMessageBox::No);
        });
}

TEST_F(FrameCalendrier, Ecrans18Et39NeChangentRien)
{
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1});
    const auto identite = af::identite();
    TActionsCollector collector;
    {
        testsupport::DossierTemporaire dossier;
        const QString ecran = dossier.chemin("ecran18.hrxorganisation");
        const QString etape2 = dossier.chemin("etape2.hrxorganisation");
        TFormVoirOrganisationHebdomadaireActuelle form(nullptr, *annee, collector, nullptr);
        // Replaces the file dialog by a fixed path, so the save runs without a window to drive.
        form.setChoixFichier([&] { return ecran; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Votre organisation hebdomadaire pour 2025/2026"));
        // Ready before the click, because the success message is modal and would block it.
        ReponseMessage ok(QMessageBox::Ok);
        ASSERT_TRUE(testsupport::cliqueLien(*form.panneau(), "hrx:callbackHote"));
        EXPECT_TRUE(ok.texte().contains(QStringLiteral("sauvée avec succès")));
        ReponseMessage ok2(QMessageBox::Ok);
        sauveOrganisationHebdomadaireDansFichier(
            collector, [&] { return etape2; }, annee->organisationHebdomadaire());
        // The same organisation saved by the screen's link and by the direct call must give the
        // same bytes.
        EXPECT_EQ(testsupport::lireOctets(ecran), testsupport::lireOctets(etape2));
    }
    {
        TFormCalendrierAnnuel form(nullptr, theme, *annee, identite.get(), true, nullptr);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(form.frame()->gele());
        EXPECT_EQ(form.windowTitle(), identite->academie().nomComplet() + QStringLiteral(" - 2025/2026"));
        QTest::mouseClick(form.frame()->grille(), Qt::RightButton, {},
                          FrameCalendrier::centre(*form.frame(), QDate(2025, 10, 8)));
        EXPECT_EQ(form.frame()->menuPopup(), nullptr);
        // Makes sure that the loop below has items to check, as it would pass on an empty grid.
        EXPECT_FALSE(form.frame()->grille()->items().empty());
        for (const widgets::YearGridItem &it : form.frame()->grille()->items())
            EXPECT_FALSE(it.resizableStart || it.resizableEnd);
    }
    // Opening and closing either view changes nothing that counts as modified.
    const TMarqueModifications marque = collector.marqueModifications();
    for (const char *nom : {"Ecran18VoirOrganisationHebdomadaireActuelle", "Ecran39VoirCalendrierAnnuel"}) {
        // Each screen is recognised by its object name and closed by its own button; the opening
        // call blocks until then.
        SuiteModales m({{[nom](QWidget *w) { return w->objectName() == QLatin1String(nom); },
                         [](QWidget *w) { w->findChild<QToolButton *>(QStringLiteral("btnValider"))->click(); }}});
        const bool ferme =
            QLatin1String(nom).startsWith(QLatin1String("Ecran18"))
                ? afficheEcran18VoirOrganisationHebdomadaireActuelle(nullptr, *annee, collector, nullptr)
                : afficheEcran39VoirCalendrierAnnuel(nullptr, theme, collector, *annee, identite.get(), true, nullptr);
        EXPECT_TRUE(ferme) << nom;
    }
    // Compares the collector with the mark: had either view recorded a change that counts, the
    // year would be reported as modified.
    EXPECT_FALSE(collector.modifieDepuis(marque, true));
}

} // namespace
