// A date or time typed into its field is taken as typed: the digits overwrite the section under
// the cursor, and a value outside the field's range stays on screen, refused with its reason.
#include "zk/src/gui/SaisieDates.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "tests/support/PlannerRacineFactice.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <random>
#include <string_view>

namespace {

// How the user gets into the field before typing.
enum class TEntree { clicAuJour, clicAuMois, clicALAnnee, clicALaFin, tab, toutSelectionne };

const char *nomEntree(TEntree aEntree)
{
    switch (aEntree) {
    case TEntree::clicAuJour:
        return "clic sur le jour";
    case TEntree::clicAuMois:
        return "clic sur le mois";
    case TEntree::clicALAnnee:
        return "clic sur l'année";
    case TEntree::clicALaFin:
        return "clic au bout du champ";
    case TEntree::tab:
        return "Tab";
    case TEntree::toutSelectionne:
        return "Ctrl+A";
    }
    return "";
}

// Gets into aChamp as aEntree says; aAvant is the input before it in the tab order.
void entre(QDateTimeEdit *aChamp, QWidget *aAvant, TEntree aEntree)
{
    QWidget *fenetre = aChamp->window();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
    auto *ligne = aChamp->findChild<QLineEdit *>();
    const int milieu = ligne->height() / 2;
    switch (aEntree) {
    case TEntree::clicAuJour:
        QTest::mouseClick(ligne, Qt::LeftButton, {},
                          QPoint(ligne->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2, milieu));
        break;
    case TEntree::clicAuMois:
    case TEntree::clicALAnnee: {
        // Into the month's first digit, or the year's third: "01/0|8/2026", "01/08/20|26".
        const QString avant = aEntree == TEntree::clicAuMois ? QStringLiteral("01/0") : QStringLiteral("01/08/20");
        QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->fontMetrics().horizontalAdvance(avant) + 2, milieu));
        break;
    }
    case TEntree::clicALaFin:
        QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() - 3, milieu));
        break;
    case TEntree::tab:
        aAvant->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(aAvant, Qt::Key_Tab);
        break;
    case TEntree::toutSelectionne:
        QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() / 3, milieu));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        break;
    }
    ASSERT_TRUE(aChamp->hasFocus()) << nomEntree(aEntree) << " " << aAvant->metaObject()->className() << " "
                                    << aAvant->objectName().toStdString() << " -> "
                                    << (QApplication::focusWidget()
                                            ? QApplication::focusWidget()->objectName().toStdString()
                                            : "");
}

// A window with a line edit, then aChamp: the line edit to leave the field for.
QLineEdit *poseApresUneLigne(QWidget &aFenetre, QDateTimeEdit *aChamp)
{
    auto *colonne = new QVBoxLayout(&aFenetre);
    auto *avant = new QLineEdit(&aFenetre);
    aChamp->setParent(&aFenetre);
    colonne->addWidget(avant);
    colonne->addWidget(aChamp);
    aFenetre.show();
    return avant;
}

// A time field of 08:00 to 18:00 showing 12:00.
QTimeEdit *champHeure()
{
    auto *champ = new QTimeEdit(QTime(12, 0));
    champ->setDisplayFormat(QStringLiteral("HH:mm"));
    champ->setTimeRange(QTime(8, 0), QTime(18, 0));
    return champ;
}

} // namespace

TEST(SaisieDates, ChampDeDateSeul)
{
    zk::installeSaisieDates();
    const QDate premier(2026, 8, 1), dernier(2027, 7, 31);
    const struct
    {
        const char *tape;
        QDate attendue;
    } frappes[] = {
        {"28/08/2026", QDate(2026, 8, 28)},  {"28082026", QDate(2026, 8, 28)},   {"3/2/2027", QDate(2027, 2, 3)},
        {"31/12/2026", QDate(2026, 12, 31)}, {"28/08/2027", QDate(2027, 8, 28)},
    };
    for (TEntree entree : {TEntree::clicAuJour, TEntree::clicALaFin, TEntree::tab, TEntree::toutSelectionne})
        for (const auto &f : frappes) {
            SCOPED_TRACE(std::string(nomEntree(entree)) + " puis " + f.tape);
            auto *champ = new QDateEdit(premier);
            champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            champ->setCalendarPopup(true);
            champ->setDateRange(premier, dernier);
            QWidget fenetre;
            QLineEdit *avant = poseApresUneLigne(fenetre, champ);
            entre(champ, avant, entree);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(f.tape));
            EXPECT_EQ(champ->date(), f.attendue);
            avant->setFocus();
            EXPECT_EQ(champ->date(), f.attendue);
            EXPECT_EQ(champ->text(), f.attendue.toString(QStringLiteral("dd/MM/yyyy")));
            const bool dedans = f.attendue <= dernier;
            EXPECT_EQ(zk::dansSaPlage(*champ), dedans);
            EXPECT_EQ(zk::raisonHorsPlage(*champ),
                      dedans ? QString()
                             : QStringLiteral("La date doit être comprise entre le 01/08/2026 et le 31/07/2027."));
        }
}

// A click on one section, then only that section typed: the others stay.
TEST(SaisieDates, UneSectionSeuleResteDansSaSection)
{
    zk::installeSaisieDates();
    const struct
    {
        TEntree entree;
        const char *tape;
        QDate attendue;
    } frappes[] = {
        {TEntree::clicAuMois, "12", QDate(2026, 12, 1)},
        {TEntree::clicAuMois, "3", QDate(2026, 3, 1)},
        {TEntree::clicALAnnee, "2027", QDate(2027, 8, 1)},
    };
    for (const auto &f : frappes) {
        SCOPED_TRACE(std::string(nomEntree(f.entree)) + " puis " + f.tape);
        auto *champ = new QDateEdit(QDate(2026, 8, 1));
        champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        champ->setDateRange(QDate(2026, 1, 1), QDate(2027, 12, 31));
        QWidget fenetre;
        QLineEdit *avant = poseApresUneLigne(fenetre, champ);
        entre(champ, avant, f.entree);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(f.tape));
        avant->setFocus();
        EXPECT_EQ(champ->date(), f.attendue);
    }
}

namespace {

// A real form with one of its date fields, ready to be validated as it stands.
struct TFormulaire
{
    std::unique_ptr<QWidget> fenetre;
    QDateTimeEdit *champ = nullptr;
    std::function<bool()> boutonActif;
};

// Where the form's check stands before typing: a date in the field's range that keeps the
// form valid, and one outside it.
struct TCasChamp
{
    const char *nom;
    const char *raison; // its reason line
    std::function<TFormulaire(testsupport::TEnvironnementPlanner &)> cree;
    std::function<QDate(const QDateTimeEdit &)> dedans;
    std::function<QDate(const QDateTimeEdit &)> dehors;
};

QDate apresLeDebut(const QDateTimeEdit &aChamp)
{
    return aChamp.minimumDate().addDays(7);
}
QDate avantLaFin(const QDateTimeEdit &aChamp)
{
    return aChamp.maximumDate().addDays(-7);
}
QDate avantLaPlage(const QDateTimeEdit &aChamp)
{
    return aChamp.minimumDate().addDays(-12);
}
QDate apresLaPlage(const QDateTimeEdit &aChamp)
{
    return aChamp.maximumDate().addDays(12);
}

// The wizard's five dates of a year without a built-in calendar, set in order.
TCasChamp cinqDates(int aIndice, QDate aDedans, QDate aDehors)
{
    static const char *const raisons[] = {"lblRaisonDateRentreeVieScolaire", "lblRaisonDateRentreeEnseignants",
                                          "lblRaisonDateRentreeEleves", "lblRaisonDateDernierJourClasse",
                                          "lblRaisonDateDernierJourVieScolaire"};
    return {raisons[aIndice], raisons[aIndice],
            [aIndice](testsupport::TEnvironnementPlanner &e) {
                auto hote = std::make_unique<QWidget>();
                hote->resize(1000, 600);
                auto *cinq = new thrx::TFrameInitialiserCalendrierScolaire(hote.get(), e.theme, 8, 2026, {});
                const QDate dates[] = {QDate(2026, 8, 24), QDate(2026, 8, 31), QDate(2026, 9, 1), QDate(2027, 7, 3),
                                       QDate(2027, 7, 10)};
                for (int i = 0; i < 5; ++i)
                    cinq->edit(i)->setDate(dates[i]);
                return TFormulaire{std::move(hote), cinq->edit(aIndice), [cinq] { return cinq->boutonActive(); }};
            },
            [aDedans](const QDateTimeEdit &) { return aDedans; }, [aDehors](const QDateTimeEdit &) { return aDehors; }};
}

std::vector<TCasChamp> champsDesFormulaires()
{
    using namespace thrx;
    const auto valider = [](QWidget *f) {
        return [f] { return f->findChild<zk::TFormHelper *>()->boutonValider()->isEnabled(); };
    };
    const auto surveillant = [valider](bool aDebut) {
        return [valider, aDebut](testsupport::TEnvironnementPlanner &e) {
            static const QStringList aucun; // the form keeps the lists of names
            auto f = std::make_unique<TFormSurveillant>(nullptr, &e.theme, contexteSurveillant(*e.annee, nullptr),
                                                        aucun, aucun, nullptr, QStringLiteral("Créer un nouvel AED"));
            f->edtNom()->setText(QStringLiteral("BERNARD"));
            f->edtPrenom()->setText(QStringLiteral("Camille"));
            f->edtDiminutif()->setText(QStringLiteral("Camille"));
            f->rbFemme()->setChecked(true);
            QDateTimeEdit *champ = aDebut ? f->edtDateDebutContrat() : f->edtDateFinContrat();
            auto actif = valider(f.get());
            return TFormulaire{std::move(f), champ, actif};
        };
    };
    const auto importation = [valider](bool aDebut) {
        return [valider, aDebut](testsupport::TEnvironnementPlanner &e) {
            auto f = std::make_unique<TFormImporterBarrettes>(nullptr, *e.annee, e.theme,
                                                              e.annee->semainier()->premierLundi().addDays(14));
            f->cbbPlannings->setCurrentIndex(0);
            f->cbJours[0]->setChecked(true);
            f->rbPendantCettePeriode->setChecked(true);
            QDateTimeEdit *champ = aDebut ? f->debutPicker : f->finPicker;
            auto actif = valider(f.get());
            return TFormulaire{std::move(f), champ, actif};
        };
    };
    const auto creationSemainier = [](bool aDebut) {
        return [aDebut](testsupport::TEnvironnementPlanner &e) {
            auto hote = std::make_unique<QWidget>();
            hote->resize(1000, 600);
            auto *c = new TFrameCreerSemainier(hote.get(), *e.annee, {}, true);
            QPushButton *bouton = c->findChild<QPushButton *>(QStringLiteral("btnCreerSemainier"));
            QDateTimeEdit *champ = aDebut ? c->dateDebutImportation() : c->dateFinImportation();
            return TFormulaire{std::move(hote), champ, [bouton] { return bouton->isEnabled(); }};
        };
    };
    const auto rapport = [](bool aPremier) {
        return [aPremier](testsupport::TEnvironnementPlanner &e) {
            static TParametresApplicationRapportActivite parametres;
            TContexteEcran47 contexte{.format = TFormatRapport::xlsx, .parametres = &parametres};
            contexte.rapport.anneeScolaire = e.annee.get();
            contexte.rapport.collector = &e.collector;
            auto f = std::make_unique<TFormRapportActivite>(nullptr, contexte);
            f->rgQuoiAfficher[2]->click();
            QDateTimeEdit *champ = aPremier ? f->edtDatePremierLundiPersonnalise : f->edtDateDernierLundiPersonnalise;
            QPushButton *valider = f->btnValider();
            return TFormulaire{std::move(f), champ, [valider] { return valider->isEnabled(); }};
        };
    };
    return {
        cinqDates(0, QDate(2026, 8, 28), QDate(2026, 7, 28)),
        cinqDates(1, QDate(2026, 8, 30), QDate(2025, 8, 30)),
        cinqDates(2, QDate(2026, 9, 2), QDate(2027, 9, 2)),
        cinqDates(3, QDate(2027, 7, 4), QDate(2027, 8, 4)),
        cinqDates(4, QDate(2027, 7, 28), QDate(2027, 8, 28)),
        {"début de contrat", "lblRaisonDebutContrat", surveillant(true), apresLeDebut, avantLaPlage},
        {"fin de contrat", "lblRaisonFinContrat", surveillant(false), avantLaFin, apresLaPlage},
        {"semaine d'un nouveau planning", "lblRaisonSemaine",
         [valider](testsupport::TEnvironnementPlanner &e) {
             auto f = std::make_unique<TFormAjouterPlanningHebdomadaire>(nullptr, *e.annee, e.theme, QStringList());
             f->edtNom->setText(QStringLiteral("Planning de printemps"));
             f->rbBarrettesSemainier->setChecked(true);
             QDateTimeEdit *champ = f->semainePicker;
             auto actif = valider(f.get());
             return TFormulaire{std::move(f), champ, actif};
         },
         apresLeDebut, apresLaPlage},
        {"début de l'importation", "lblRaisonDebut", importation(true), apresLeDebut, avantLaPlage},
        {"fin de l'importation", "lblRaisonFin", importation(false), avantLaFin, apresLaPlage},
        {"début du semainier", "lblRaisonDebutImportation", creationSemainier(true), apresLeDebut, avantLaPlage},
        {"fin du semainier", "lblRaisonFinImportation", creationSemainier(false), avantLaFin, apresLaPlage},
        {"première semaine du rapport", "lblRaisonPremierLundi", rapport(true), apresLeDebut, avantLaPlage},
        {"dernière semaine du rapport", "lblRaisonDernierLundi", rapport(false), avantLaFin, apresLaPlage},
    };
}

// The input before aChamp in the tab order.
QWidget *precedent(QWidget *aChamp)
{
    for (QWidget *w = aChamp->previousInFocusChain(); w != aChamp; w = w->previousInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
            !aChamp->isAncestorOf(w))
            return w;
    return nullptr;
}

} // namespace

// Each date field of the forms, each way into it, each way of typing: a date outside the
// range stays on screen with its reason and keeps the button off; the date typed in its place
// is taken, the reason goes and the button comes back.
TEST(SaisieDates, ChampsDesFormulaires)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const std::vector<TCasChamp> cas = champsDesFormulaires();
    for (const TCasChamp &c : cas)
        for (TEntree entree : {TEntree::clicAuJour, TEntree::clicALaFin, TEntree::tab, TEntree::toutSelectionne})
            for (const QString &separateur : {QStringLiteral("/"), QString()}) {
                SCOPED_TRACE(std::string(c.nom) + ", " + nomEntree(entree) + (separateur.isEmpty() ? ", sans /" : ""));
                TFormulaire f = c.cree(e);
                f.fenetre->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
                auto *raison = f.fenetre->findChild<QLabel *>(QLatin1String(c.raison));
                ASSERT_NE(raison, nullptr);
                ASSERT_TRUE(f.boutonActif()) << "the form is valid before typing";
                EXPECT_FALSE(raison->isVisible());
                const QString attendue =
                    QStringLiteral("La date doit être comprise entre le %1 et le %2.")
                        .arg(zk::formateDate(f.champ->minimumDate()), zk::formateDate(f.champ->maximumDate()));
                const QString format = QStringLiteral("dd%1MM%1yyyy").arg(separateur);
                const QDate dedans = c.dedans(*f.champ), dehors = c.dehors(*f.champ);
                QWidget *avant = precedent(f.champ);
                ASSERT_NE(avant, nullptr);

                entre(f.champ, avant, entree);
                QTest::keyClicks(QApplication::focusWidget(), dehors.toString(format));
                avant->setFocus(); // leaving the field keeps what was typed
                EXPECT_EQ(f.champ->date(), dehors);
                EXPECT_EQ(f.champ->text(), zk::formateDate(dehors));
                EXPECT_TRUE(raison->isVisible());
                EXPECT_EQ(raison->text(), attendue);
                EXPECT_FALSE(f.boutonActif());

                entre(f.champ, avant, entree);
                QTest::keyClicks(QApplication::focusWidget(), dedans.toString(format));
                EXPECT_EQ(f.champ->date(), dedans);
                EXPECT_FALSE(raison->isVisible());
                EXPECT_TRUE(f.boutonActif());
            }
}

// A time field: the hour, then the minutes; a time outside the range stays with its reason, and
// once back in it the arrows stop at its ends again.
TEST(SaisieDates, ChampDHeure)
{
    zk::installeSaisieDates();
    const struct
    {
        const char *tape;
        QTime attendue;
        const char *raison;
    } frappes[] = {
        {"09:15", QTime(9, 15), ""},
        {"0915", QTime(9, 15), ""},
        {"9:5", QTime(9, 5), ""},
        {"19:30", QTime(19, 30), "L'heure doit être comprise entre 08:00 et 18:00."},
        {"0745", QTime(7, 45), "L'heure doit être comprise entre 08:00 et 18:00."},
    };
    for (TEntree entree : {TEntree::clicAuJour, TEntree::tab, TEntree::toutSelectionne})
        for (const auto &f : frappes) {
            SCOPED_TRACE(std::string(nomEntree(entree)) + " puis " + f.tape);
            QTimeEdit *champ = champHeure();
            QWidget fenetre;
            QLineEdit *avant = poseApresUneLigne(fenetre, champ);
            entre(champ, avant, entree);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(f.tape));
            avant->setFocus();
            EXPECT_EQ(champ->time(), f.attendue);
            EXPECT_EQ(champ->text(), f.attendue.toString(QStringLiteral("HH:mm")));
            EXPECT_EQ(zk::raisonHorsPlage(*champ), QString::fromUtf8(f.raison));
        }
    QTimeEdit *champ = champHeure();
    QWidget fenetre;
    QLineEdit *avant = poseApresUneLigne(fenetre, champ);
    entre(champ, avant, TEntree::tab);
    QTest::keyClicks(champ, QStringLiteral("2000"));
    EXPECT_EQ(champ->time(), QTime(20, 0));
    entre(champ, avant, TEntree::tab);
    QTest::keyClicks(champ, QStringLiteral("1630"));
    EXPECT_TRUE(zk::dansSaPlage(*champ));
    champ->setCurrentSection(QDateTimeEdit::HourSection);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(champ, Qt::Key_Up); // one hour up, then 18:30 is past the range
    EXPECT_EQ(champ->time(), QTime(17, 30));
}

// What is typed shows as it goes: the section being typed holds only its digits so far, a
// Backspace takes the last one back, and the section is taken once full.
TEST(SaisieDates, CeQuiEstTapeSeVoit)
{
    zk::installeSaisieDates();
    auto *champ = new QDateEdit(QDate(2026, 8, 1));
    champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    champ->setDateRange(QDate(2026, 8, 1), QDate(2027, 7, 31));
    QWidget fenetre;
    QLineEdit *avant = poseApresUneLigne(fenetre, champ);
    entre(champ, avant, TEntree::clicAuJour);
    QWidget *focus = QApplication::focusWidget();
    const struct
    {
        std::function<void()> geste;
        const char *texte;
    } etapes[] = {
        {[focus] { QTest::keyClicks(focus, QStringLiteral("2")); }, "2/08/2026"},
        {[focus] { QTest::keyClick(focus, Qt::Key_Backspace); }, "/08/2026"},
        {[focus] { QTest::keyClicks(focus, QStringLiteral("15")); }, "15/08/2026"},
        {[focus] { QTest::keyClicks(focus, QStringLiteral("1")); }, "15/1/2026"},
        {[focus] { QTest::keyClicks(focus, QStringLiteral("0")); }, "15/10/2026"},
        {[focus] { QTest::keyClicks(focus, QStringLiteral("20")); }, "15/10/20"},
        {[focus] { QTest::keyClicks(focus, QStringLiteral("27")); }, "15/10/2027"},
    };
    for (const auto &e : etapes) {
        e.geste();
        EXPECT_EQ(champ->text().toStdString(), e.texte);
    }
    EXPECT_EQ(champ->date(), QDate(2027, 10, 15));
    EXPECT_FALSE(zk::dansSaPlage(*champ));
}

// The activity report keeps the weeks of the last opening: a week typed outside the year is
// refused and not kept.
TEST(SaisieDates, RapportNeGardePasUneSemaineRefusee)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    thrx::TParametresApplicationRapportActivite parametres;
    thrx::TContexteEcran47 contexte{.format = thrx::TFormatRapport::xlsx, .parametres = &parametres};
    contexte.rapport.anneeScolaire = e.annee.get();
    contexte.rapport.collector = &e.collector;
    thrx::TFormRapportActivite f(nullptr, contexte);
    f.show();
    f.rgQuoiAfficher[2]->click();
    QDateEdit *premier = f.edtDatePremierLundiPersonnalise;
    const QDate garde = parametres.XLSPremierLundiPersonnalise();
    const QDate avant = premier->minimumDate().addDays(-7), dedans = premier->minimumDate().addDays(7);
    ASSERT_EQ(garde, premier->date());
    entre(premier, f.rgQuoiAfficher[2], TEntree::toutSelectionne);
    QTest::keyClicks(QApplication::focusWidget(), avant.toString(QStringLiteral("ddMMyyyy")));
    EXPECT_FALSE(zk::dansSaPlage(*premier));
    EXPECT_EQ(parametres.XLSPremierLundiPersonnalise(), garde);
    entre(premier, f.rgQuoiAfficher[2], TEntree::toutSelectionne);
    QTest::keyClicks(QApplication::focusWidget(), dedans.toString(QStringLiteral("ddMMyyyy")));
    EXPECT_TRUE(zk::dansSaPlage(*premier));
    EXPECT_EQ(parametres.XLSPremierLundiPersonnalise(), dedans);
}

namespace {

// The date aJour/aMois/aAnnee; the cases keep to days every month has.
QDate dateBornee(int aAnnee, int aMois, int aJour)
{
    return QDate(aAnnee, aMois, aJour);
}

// A click between the characters aPosition - 1 and aPosition of the field's text.
void clicA(QDateTimeEdit *aChamp, int aPosition)
{
    auto *ligne = aChamp->findChild<QLineEdit *>();
    const int x = ligne->fontMetrics().horizontalAdvance(ligne->text().left(aPosition)) + 2;
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(x, ligne->height() / 2));
}

// A double click on the section that starts at aPosition and holds aLongueur characters.
void doubleClicSur(QDateTimeEdit *aChamp, int aPosition, int aLongueur)
{
    auto *ligne = aChamp->findChild<QLineEdit *>();
    const QFontMetrics m = ligne->fontMetrics();
    const int x = (m.horizontalAdvance(ligne->text().left(aPosition)) +
                   m.horizontalAdvance(ligne->text().left(aPosition + aLongueur))) /
                      2 +
                  2;
    QTest::mouseDClick(ligne, Qt::LeftButton, {}, QPoint(x, ligne->height() / 2));
}

void touches(Qt::Key aTouche, int aFois)
{
    for (int i = 0; i < aFois; ++i)
        QTest::keyClick(QApplication::focusWidget(), aTouche);
}

// A correction of the date shown in a field: the gestures, then the date the text reads.
struct TCorrection
{
    const char *nom;
    std::function<void(QDateTimeEdit *, QDate)> geste;
    std::function<QDate(QDate)> attendue;
};

// Another month of the same first digit: 08 -> 09, 09 -> 01, 12 -> 10.
int moisVoisin(int aMois)
{
    return aMois < 10 ? aMois % 9 + 1 : (aMois == 12 ? 10 : aMois + 1);
}

// Another last digit for the day aJour, that keeps it a day: 29 -> 20, 08 -> 09, 09 -> 01.
int autreUnite(int aJour)
{
    const int unite = (aJour % 10 + 1) % 10;
    return aJour < 10 && unite == 0 ? 1 : unite;
}

std::vector<TCorrection> corrections()
{
    const auto tape = [](const QString &aTexte) { QTest::keyClicks(QApplication::focusWidget(), aTexte); };
    const auto annee = [](QDate d) { return QString::number(d.year() + 1); };
    return {
        {"retour arrière au bout, puis le dernier chiffre",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 1);
             tape(QString::number((d.year() + 1) % 10));
         },
         [](QDate d) { return dateBornee(d.year() - d.year() % 10 + (d.year() + 1) % 10, d.month(), d.day()); }},
        {"deux retours arrière, puis deux chiffres",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 2);
             tape(annee(d).right(2));
         },
         [](QDate d) { return dateBornee(d.year() + 1, d.month(), d.day()); }},
        {"quatre retours arrière, puis l'année",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 4);
             tape(annee(d));
         },
         [](QDate d) { return dateBornee(d.year() + 1, d.month(), d.day()); }},
        // The year full again after its first digit, the digits past it are refused.
        {"un retour arrière, puis l'année entière",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 1);
             tape(annee(d));
         },
         [](QDate d) { return dateBornee(d.year() / 10 * 10 + (d.year() + 1) / 1000, d.month(), d.day()); }},
        // The fifth passes over the « / »: the month stays.
        {"cinq retours arrière, puis l'année",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 5);
             tape(annee(d));
         },
         [](QDate d) { return dateBornee(d.year() + 1, d.month(), d.day()); }},
        {"cinq retours arrière, « / » puis l'année",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 5);
             tape(QLatin1Char('/') + annee(d));
         },
         [](QDate d) { return dateBornee(d.year() + 1, d.month(), d.day()); }},
        {"six retours arrière, puis le chiffre du mois et l'année",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 6);
             tape(QString::number(moisVoisin(d.month()) % 10) + annee(d));
         },
         [](QDate d) { return dateBornee(d.year() + 1, moisVoisin(d.month()), d.day()); }},
        {"mois sélectionné, Suppr, puis le mois",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             doubleClicSur(c, 3, 2);
             touches(Qt::Key_Delete, 1);
             tape(QStringLiteral("%1").arg(d.month() % 12 + 1, 2, 10, QLatin1Char('0')));
         },
         [](QDate d) { return dateBornee(d.year(), d.month() % 12 + 1, d.day()); }},
        {"année sélectionnée, retour arrière, puis l'année",
         [tape, annee](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             doubleClicSur(c, 6, 4);
             touches(Qt::Key_Backspace, 1);
             tape(annee(d));
         },
         [](QDate d) { return dateBornee(d.year() + 1, d.month(), d.day()); }},
        {"clic au milieu du mois, retour arrière, puis deux chiffres",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             clicA(c, 4);
             touches(Qt::Key_Backspace, 1);
             tape(QStringLiteral("%1").arg(moisVoisin(d.month()), 2, 10, QLatin1Char('0')));
         },
         [](QDate d) { return dateBornee(d.year(), moisVoisin(d.month()), d.day()); }},
        {"Suppr dans le mois, puis son dernier chiffre",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             clicA(c, 4);
             touches(Qt::Key_Delete, 1);
             tape(QString::number(moisVoisin(d.month()) % 10));
         },
         [](QDate d) { return dateBornee(d.year(), moisVoisin(d.month()), d.day()); }},
        {"retour arrière dans le jour, puis son chiffre",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             clicA(c, 2);
             touches(Qt::Key_Backspace, 1);
             tape(QString::number(autreUnite(d.day())));
         },
         [](QDate d) { return dateBornee(d.year(), d.month(), d.day() / 10 * 10 + autreUnite(d.day())); }},
    };
}

} // namespace

// Each date field of the forms, each correction: what the field holds once left with Tab is
// the date its text reads, with its reason when outside the range.
TEST(SaisieDates, CorrectionsDesFormulaires)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const std::vector<TCasChamp> cas = champsDesFormulaires();
    for (const TCasChamp &c : cas)
        for (const TCorrection &correction : corrections()) {
            SCOPED_TRACE(std::string(c.nom) + ", " + correction.nom);
            TFormulaire f = c.cree(e);
            f.fenetre->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
            auto *raison = f.fenetre->findChild<QLabel *>(QLatin1String(c.raison));
            const QDate minimum = f.champ->minimumDate(), maximum = f.champ->maximumDate();
            const QDate depart = c.dedans(*f.champ);
            QWidget *avant = precedent(f.champ);
            entre(f.champ, avant, TEntree::toutSelectionne);
            QTest::keyClicks(QApplication::focusWidget(), depart.toString(QStringLiteral("dd/MM/yyyy")));
            avant->setFocus();
            ASSERT_EQ(f.champ->date(), depart);
            SCOPED_TRACE(depart.toString().toStdString());

            correction.geste(f.champ, depart);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QDate attendue = correction.attendue(depart);
            EXPECT_FALSE(f.champ->hasFocus());
            EXPECT_EQ(f.champ->date(), attendue) << f.champ->date().toString().toStdString();
            EXPECT_EQ(f.champ->text(), zk::formateDate(attendue));
            const bool dedans = attendue >= minimum && attendue <= maximum;
            EXPECT_EQ(zk::dansSaPlage(*f.champ), dedans);
            EXPECT_EQ(raison->isVisible(), !dedans);
        }
}

// What shows while correcting, key by key: the section corrected holds its digits so far and
// typing goes on in it.
TEST(SaisieDates, UneCorrectionSeVoit)
{
    zk::installeSaisieDates();
    auto *champ = new QDateEdit(QDate(2027, 9, 5));
    champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    champ->setDateRange(QDate(2026, 8, 1), QDate(2027, 12, 31));
    QWidget fenetre;
    QLineEdit *avant = poseApresUneLigne(fenetre, champ);
    entre(champ, avant, TEntree::clicALaFin);
    const auto tape = [](const char *aTexte) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(aTexte));
    };
    const struct
    {
        std::function<void()> geste;
        const char *texte;
    } etapes[] = {
        {[] { touches(Qt::Key_Backspace, 1); }, "05/09/202"},
        {[tape] { tape("6"); }, "05/09/2026"},
        {[] { touches(Qt::Key_Backspace, 5); }, "05/09/"},
        {[tape] { tape("1"); }, "05/09/1"},
        {[] { touches(Qt::Key_Backspace, 2); }, "05/09/"}, // the second passes over the « / »
        {[] { touches(Qt::Key_Backspace, 1); }, "05/0/"},
        {[tape] { tape("8"); }, "05/08/"},
        {[tape] { tape("20"); }, "05/08/20"},
        {[tape] { tape("27"); }, "05/08/2027"},
    };
    for (const auto &e : etapes) {
        e.geste();
        EXPECT_EQ(champ->text().toStdString(), e.texte);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(champ->date(), QDate(2027, 8, 5));
    // A section emptied and left as it is takes back its digits.
    entre(champ, avant, TEntree::clicALaFin);
    touches(Qt::Key_Backspace, 4);
    EXPECT_EQ(champ->text().toStdString(), "05/08/");
    avant->setFocus();
    EXPECT_EQ(champ->text().toStdString(), "05/08/2027");
    EXPECT_EQ(champ->date(), QDate(2027, 8, 5));
}

namespace {

// The AED dialog of a new AED, its names and sex given: only the birth date is left.
std::unique_ptr<thrx::TFormSurveillant> formulaireAED(testsupport::TEnvironnementPlanner &aEnvironnement,
                                                      const thrx::TSurveillant *aSurveillant = nullptr)
{
    static const QStringList aucun;
    auto f = std::make_unique<thrx::TFormSurveillant>(nullptr, &aEnvironnement.theme,
                                                      thrx::contexteSurveillant(*aEnvironnement.annee, nullptr), aucun,
                                                      aucun, aSurveillant, QStringLiteral("Créer un nouvel AED"));
    f->edtNom()->setText(QStringLiteral("BERNARD"));
    f->edtPrenom()->setText(QStringLiteral("Camille"));
    f->edtDiminutif()->setText(QStringLiteral("Camille"));
    f->rbFemme()->setChecked(true);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
}

} // namespace

// The birth date is typed as the other dates, after a single click anywhere in it or Tab, and
// may stay empty or be emptied.
TEST(SaisieDates, DateDeNaissance)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const auto valider = [](thrx::TFormSurveillant &f) { return f.helper()->boutonValider()->isEnabled(); };
    {
        auto f = formulaireAED(e);
        EXPECT_EQ(f->edtDateNaissance()->text(), QStringLiteral("Non renseignée"));
        EXPECT_TRUE(valider(*f));
        EXPECT_EQ(f->texteDateNaissance(), QString());
        EXPECT_FALSE(f->creeSurveillant()->dateDeNaissanceRenseignee());
    }
    const struct
    {
        const char *entree;
        std::function<void(QDateTimeEdit *, QWidget *)> geste;
        const char *tape;
    } saisies[] = {
        {"clic au milieu",
         [](QDateTimeEdit *c, QWidget *) {
             QTest::mouseClick(c->findChild<QLineEdit *>(), Qt::LeftButton, {},
                               QPoint(c->width() / 2, c->height() / 2));
         },
         "15/03/1990"},
        {"clic au bout",
         [](QDateTimeEdit *c, QWidget *) {
             auto *ligne = c->findChild<QLineEdit *>();
             QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() - 3, ligne->height() / 2));
         },
         "15031990"},
        {"clic au début",
         [](QDateTimeEdit *c, QWidget *) {
             auto *ligne = c->findChild<QLineEdit *>();
             QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(3, ligne->height() / 2));
         },
         "15/3/1990"},
        {"Tab",
         [](QDateTimeEdit *, QWidget *aAvant) {
             aAvant->setFocus();
             QTest::keyClick(aAvant, Qt::Key_Tab);
         },
         "15/03/90"},
    };
    for (const auto &s : saisies) {
        SCOPED_TRACE(std::string(s.entree) + " puis " + s.tape);
        auto f = formulaireAED(e);
        QDateTimeEdit *champ = f->edtDateNaissance();
        QWidget *avant = precedent(champ);
        s.geste(champ, avant);
        ASSERT_TRUE(champ->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(s.tape));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(champ->date(), QDate(1990, 3, 15));
        EXPECT_EQ(champ->text(), QStringLiteral("15/03/1990"));
        EXPECT_EQ(f->texteDateNaissance(), QStringLiteral("15/03/1990"));
        EXPECT_TRUE(valider(*f));
        EXPECT_EQ(f->creeSurveillant()->jourDeNaissance(), QDate(1990, 3, 15));

        // Emptied again: all of it selected, Delete.
        entre(champ, avant, TEntree::toutSelectionne);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(champ->text(), QStringLiteral("Non renseignée"));
        EXPECT_FALSE(f->creeSurveillant()->dateDeNaissanceRenseignee());
        EXPECT_TRUE(valider(*f));
    }
    // Begun and left incomplete: still not given, rather than a date made up.
    {
        auto f = formulaireAED(e);
        QDateTimeEdit *champ = f->edtDateNaissance();
        entre(champ, precedent(champ), TEntree::clicALaFin);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15/03"));
        EXPECT_EQ(champ->text(), QStringLiteral("15/03/"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(champ->text(), QStringLiteral("Non renseignée"));
        EXPECT_EQ(f->texteDateNaissance(), QString());
    }
    // A birth date in the future is refused with its reason.
    {
        auto f = formulaireAED(e);
        QDateTimeEdit *champ = f->edtDateNaissance();
        entre(champ, precedent(champ), TEntree::clicALaFin);
        const QDate aujourdhui = champ->maximumDate();
        QTest::keyClicks(QApplication::focusWidget(), aujourdhui.addDays(1).toString(QStringLiteral("ddMMyyyy")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *raison = f->findChild<QLabel *>(QStringLiteral("lblRaisonDateNaissance"));
        ASSERT_NE(raison, nullptr);
        EXPECT_TRUE(raison->isVisible());
        EXPECT_EQ(raison->text(), QStringLiteral("La date doit être comprise entre le 01/01/1900 et le %1.")
                                      .arg(zk::formateDate(aujourdhui)));
        EXPECT_FALSE(valider(*f));
    }
    // An AED's birth date shows, and is kept as it was when the dialog is validated.
    {
        thrx::TSurveillant &aed = *e.annee->equipe().renvoieObjet(0);
        aed.setDateDeNaissance(QStringLiteral("04/11/1988"));
        auto f = formulaireAED(e, &aed);
        EXPECT_EQ(f->edtDateNaissance()->text(), QStringLiteral("04/11/1988"));
        f->ecritDans(aed);
        EXPECT_EQ(aed.dateDeNaissance(), QStringLiteral("04/11/1988"));
    }
}

namespace {

// Every date field of the forms, the birth date included.
std::vector<TCasChamp> tousLesChamps()
{
    std::vector<TCasChamp> cas = champsDesFormulaires();
    cas.push_back({"date de naissance", "lblRaisonDateNaissance",
                   [](testsupport::TEnvironnementPlanner &aEnv) {
                       auto f = formulaireAED(aEnv);
                       QDateTimeEdit *champ = f->edtDateNaissance();
                       zk::TFormHelper *kit = f->helper();
                       return TFormulaire{std::move(f), champ, [kit] { return kit->boutonValider()->isEnabled(); }};
                   },
                   [](const QDateTimeEdit &) { return QDate(1990, 3, 15); }, apresLaPlage});
    return cas;
}

// Where each date field, label, button and list of the window stands, and the window's size:
// what must not move when a reason shows.
std::vector<std::pair<std::string, QRect>> places(QWidget &aFenetre)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<std::pair<std::string, QRect>> resultat{{"fenêtre", QRect(QPoint(), aFenetre.size())}};
    for (QWidget *w : aFenetre.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().startsWith(QLatin1String("lblRaison")))
            continue;
        std::string nom = w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
        if (auto *l = qobject_cast<QLabel *>(w))
            nom += " « " + l->text().left(30).toStdString() + " »";
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            nom += " « " + b->text().toStdString() + " »";
        else if (!qobject_cast<QDateTimeEdit *>(w) && !qobject_cast<QComboBox *>(w))
            continue;
        resultat.emplace_back(nom, QRect(w->mapTo(&aFenetre, QPoint()), w->size()));
    }
    return resultat;
}

} // namespace

// A reason showing under a date field moves nothing and widens nothing: each field, label and
// button stays where it was, the window keeps its size. Meanwhile the calendar popup offers
// only the form's range, and closing it keeps the date typed.
TEST(SaisieDates, UneRaisonNeDeplaceRien)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    for (const TCasChamp &c : tousLesChamps()) {
        SCOPED_TRACE(c.nom);
        TFormulaire f = c.cree(e);
        f.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
        auto *raison = f.fenetre->findChild<QLabel *>(QLatin1String(c.raison));
        const QDate minimum = f.champ->minimumDate(), maximum = f.champ->maximumDate();
        const auto sans = places(*f.fenetre);
        const QDate dehors = c.dehors(*f.champ);
        QWidget *avant = precedent(f.champ);
        entre(f.champ, avant, TEntree::toutSelectionne);
        QTest::keyClicks(QApplication::focusWidget(), dehors.toString(QStringLiteral("dd/MM/yyyy")));
        avant->setFocus();
        ASSERT_TRUE(raison->isVisible());
        const auto avec = places(*f.fenetre);
        ASSERT_EQ(sans.size(), avec.size());
        for (size_t i = 0; i < sans.size(); ++i)
            EXPECT_EQ(sans[i].second, avec[i].second) << sans[i].first;
        // The reason takes the room kept for it, on one line where the form gives it the width.
        EXPECT_LE(raison->height(), 2 * raison->fontMetrics().lineSpacing() + 2);

        if (!f.champ->calendarPopup())
            continue;
        QTest::mouseClick(f.champ, Qt::LeftButton, {}, QPoint(f.champ->width() - 6, f.champ->height() / 2));
        QCalendarWidget *calendrier = f.champ->calendarWidget();
        ASSERT_NE(calendrier, nullptr);
        EXPECT_TRUE(calendrier->isVisible());
        EXPECT_EQ(calendrier->minimumDate(), minimum);
        EXPECT_EQ(calendrier->maximumDate(), maximum);
        calendrier->window()->close();
        EXPECT_EQ(f.champ->date(), dehors);
        EXPECT_TRUE(raison->isVisible());
    }
}

namespace {

// The reasons that show in aFenetre, each as « its line: its text »: the lines under the date
// fields, and the form's own lines of error.
QStringList raisonsVisibles(QWidget &aFenetre)
{
    QStringList raisons;
    for (QLabel *l : aFenetre.findChildren<QLabel *>())
        if ((l->objectName().startsWith(QLatin1String("lblRaison")) ||
             l->objectName().startsWith(QLatin1String("lblErreur"))) &&
            l->isVisible() && !l->text().isEmpty())
            raisons << l->objectName() + QStringLiteral(": ") + l->text();
    return raisons;
}

// The date a text reads, written as the field writes it: day and month of one or two digits,
// a year of four; invalid when the text is not made so, or names a day that does not exist.
std::optional<QDate> dateLue(const QString &aTexte)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forme.match(aTexte);
    if (!m.hasMatch())
        return std::nullopt;
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

// The field of aCas back to aDate, the focus outside it.
void remetA(TFormulaire &aForm, QWidget *aAvant, QDate aDate)
{
    aAvant->setFocus();
    aForm.champ->setDate(aDate.addDays(1));
    aForm.champ->setDate(aDate);
}

} // namespace

// What the last corrections still got wrong, in every field: each gives the date its text
// reads, or a reason.
TEST(SaisieDates, CeQuOnLitEstCeQuiEstPris)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const auto tape = [](const QString &aTexte) { QTest::keyClicks(QApplication::focusWidget(), aTexte); };
    const struct
    {
        const char *nom;
        std::function<void(QDateTimeEdit *, QDate)> geste;
        std::function<QString(QDate)> texte; // what the field shows once left
        bool refusee;
    } cas[] = {
        {"cinq retours arrière puis l'année",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             touches(Qt::Key_Backspace, 5);
             tape(QString::number(d.year()));
         },
         [](QDate d) { return zk::formateDate(d); }, false},
        {"un mois de deux chiffres, cinq retours arrière, « / » puis l'année",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::toutSelectionne);
             tape(QStringLiteral("06/10/") + QString::number(d.year() - 1));
             touches(Qt::Key_Backspace, 5);
             tape(QStringLiteral("/") + QString::number(d.year()));
         },
         [](QDate d) { return QStringLiteral("06/10/%1").arg(d.year()); }, false},
        {"clic au milieu du mois, retour arrière, puis deux chiffres",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicAuJour);
             clicA(c, 4);
             touches(Qt::Key_Backspace, 1);
             tape(QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')));
         },
         [](QDate d) { return zk::formateDate(d); }, false},
        {"31/02",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::toutSelectionne);
             tape(QStringLiteral("3102") + QString::number(d.year()));
         },
         [](QDate d) { return QStringLiteral("31/02/%1").arg(d.year()); }, true},
        {"31/09",
         [tape](QDateTimeEdit *c, QDate d) {
             entre(c, c, TEntree::clicALaFin);
             tape(QStringLiteral("31/09/") + QString::number(d.year()));
         },
         [](QDate d) { return QStringLiteral("31/09/%1").arg(d.year()); }, true},
    };
    for (const TCasChamp &c : tousLesChamps())
        for (const auto &k : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", " + k.nom);
            TFormulaire f = c.cree(e);
            f.fenetre->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
            auto *raison = f.fenetre->findChild<QLabel *>(QLatin1String(c.raison));
            const QDate depart = c.dedans(*f.champ);
            remetA(f, precedent(f.champ), depart);
            // A date in the field's year: the 6th of October, or the day kept.
            const QDate voulue = k.nom[0] == 'u' ? QDate(depart.year(), 10, 6) : depart;
            k.geste(f.champ, voulue);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(f.champ->hasFocus());
            EXPECT_EQ(f.champ->text(), k.texte(voulue));
            if (k.refusee) {
                EXPECT_EQ(raison->text(), QStringLiteral("Cette date n'existe pas."));
                EXPECT_TRUE(raison->isVisible());
                EXPECT_FALSE(f.boutonActif());
                EXPECT_FALSE(zk::dansSaPlage(*f.champ));
            } else
                EXPECT_EQ(f.champ->date(), *dateLue(k.texte(voulue)));
        }
    // Tab leaves an emptied birth date, and the keys after it go to the next input.
    auto f = formulaireAED(e);
    QDateTimeEdit *champ = f->edtDateNaissance();
    entre(champ, precedent(champ), TEntree::toutSelectionne);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(champ->hasFocus());
    EXPECT_EQ(champ->text(), QStringLiteral("Non renseignée"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(champ->text(), QStringLiteral("Non renseignée"));
}

namespace {

// One gesture of a random entry.
struct TGeste
{
    enum { clic, doubleClic, touche, chiffre, ctrlA } genre;
    int valeur; // x of a click (per mille of the width), the key, the digit
};

std::string decrit(const std::vector<TGeste> &aGestes)
{
    std::string s;
    for (const TGeste &g : aGestes) {
        switch (g.genre) {
        case TGeste::clic:
            s += " clic@" + std::to_string(g.valeur);
            break;
        case TGeste::doubleClic:
            s += " double@" + std::to_string(g.valeur);
            break;
        case TGeste::touche:
            s += " " + QKeySequence(g.valeur).toString().toStdString();
            break;
        case TGeste::chiffre:
            s += " " + std::string(1, char(g.valeur));
            break;
        case TGeste::ctrlA:
            s += " Ctrl+A";
            break;
        }
    }
    return s + " Tab";
}

std::vector<TGeste> gestesAuHasard(std::mt19937 &aHasard)
{
    static const int touches[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                  Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    std::vector<TGeste> gestes(std::uniform_int_distribution(1, 14)(aHasard));
    for (TGeste &g : gestes) {
        const int tirage = std::uniform_int_distribution(0, 99)(aHasard);
        if (tirage < 10)
            g = {TGeste::clic, std::uniform_int_distribution(0, 1000)(aHasard)};
        else if (tirage < 14)
            g = {TGeste::doubleClic, std::uniform_int_distribution(0, 1000)(aHasard)};
        else if (tirage < 40)
            g = {TGeste::touche, touches[std::uniform_int_distribution(0, 5)(aHasard)]};
        else if (tirage < 46)
            g = {TGeste::chiffre, '/'};
        else if (tirage < 48)
            g = {TGeste::ctrlA, 0};
        else
            g = {TGeste::chiffre, '0' + std::uniform_int_distribution(0, 9)(aHasard)};
    }
    return gestes;
}

// Plays aGestes into the field from aDepart, then Tab; the rule's breach, or empty.
std::string joue(TFormulaire &aForm, QLabel *aRaison, QWidget *aAvant, QDate aDepart,
                 const std::vector<TGeste> &aGestes)
{
    QDateTimeEdit *champ = aForm.champ;
    remetA(aForm, aAvant, aDepart);
    auto *ligne = champ->findChild<QLineEdit *>();
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() / 2, ligne->height() / 2));
    if (!champ->hasFocus())
        return "the field does not take the focus";
    for (const TGeste &g : aGestes) {
        const QPoint ou(
            g.genre == TGeste::clic || g.genre == TGeste::doubleClic ? g.valeur * (ligne->width() - 1) / 1000 : 0,
            ligne->height() / 2);
        switch (g.genre) {
        case TGeste::clic:
            QTest::mouseClick(ligne, Qt::LeftButton, {}, ou);
            break;
        case TGeste::doubleClic:
            QTest::mouseDClick(ligne, Qt::LeftButton, {}, ou);
            break;
        case TGeste::touche:
            QTest::keyClick(champ, Qt::Key(g.valeur));
            break;
        case TGeste::chiffre:
            QTest::keyClick(champ, char(g.valeur));
            break;
        case TGeste::ctrlA:
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            break;
        }
    }
    const QString lu = ligne->text();
    QTest::keyClick(champ, Qt::Key_Tab);
    const std::string avantTab = " (read before Tab: « " + lu.toStdString() + " », shown: « " +
                                 champ->text().toStdString() +
                                 " », held: " + champ->date().toString(Qt::ISODate).toStdString() + ")";
    if (champ->hasFocus())
        return "the field keeps the focus" + avantTab;
    const bool raison = aRaison->isVisible() && !aRaison->text().isEmpty();
    const bool vide = !champ->specialValueText().isEmpty() && champ->date() == zk::plageDuChamp(*champ).minimum.date();
    const bool litSaDate =
        vide ? champ->text() == champ->specialValueText() : champ->text() == zk::formateDate(champ->date());
    if (!litSaDate && !(raison && !aForm.boutonActif()))
        return "the text is not the date held, and no reason keeps the button off" + avantTab;
    if (raison && aForm.boutonActif())
        return "a reason shows and the button is on" + avantTab;
    if (!aForm.boutonActif() && raisonsVisibles(*champ->window()).isEmpty())
        return "the button is off and no reason says why" + avantTab;
    const zk::TPlageSaisie plage = zk::plageDuChamp(*champ);
    if (const std::optional<QDate> d = dateLue(lu)) {
        if (!d->isValid() && !(raison && aRaison->text() == QStringLiteral("Cette date n'existe pas.")))
            return "a day that does not exist is not refused" + avantTab;
        // Held, and refused by nothing of its own: the line may still say it is out of order.
        if (d->isValid() && *d >= plage.minimum.date() && *d <= plage.maximum.date() &&
            (champ->date() != *d || !zk::raisonHorsPlage(*champ).isEmpty()))
            return "the whole date read is not the date held" + avantTab;
    }
    return {};
}

} // namespace

// Any entry into any date field, left with Tab: the field's text reads the date it holds, or
// a reason shows under it and keeps the form's button off; a button off has a reason showing;
// a whole date in range read just before Tab is held; a day that does not exist is refused;
// the focus has left the field.
TEST(SaisieDates, ToutesLesFrappesSuiventLaRegle)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    constexpr int SEQUENCES = 40;
    const std::vector<TCasChamp> cas = tousLesChamps();
    for (size_t n = 0; n < cas.size(); ++n) {
        const TCasChamp &c = cas[n];
        SCOPED_TRACE(c.nom);
        TFormulaire f = c.cree(e);
        f.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
        auto *raison = f.fenetre->findChild<QLabel *>(QLatin1String(c.raison));
        QWidget *avant = precedent(f.champ);
        const QDate depart = c.dedans(*f.champ);
        for (int s = 0; s < SEQUENCES; ++s) {
            const unsigned graine = 1000u * unsigned(n) + unsigned(s);
            std::mt19937 hasard(graine);
            std::vector<TGeste> gestes = gestesAuHasard(hasard);
            std::string faute = joue(f, raison, avant, depart, gestes);
            if (faute.empty())
                continue;
            // The shortest sequence that still fails: one gesture taken away at a time.
            for (size_t i = 0; i < gestes.size();) {
                std::vector<TGeste> essai = gestes;
                essai.erase(essai.begin() + std::ptrdiff_t(i));
                if (std::string autre = joue(f, raison, avant, depart, essai); !autre.empty()) {
                    gestes = std::move(essai);
                    faute = std::move(autre);
                } else
                    ++i;
            }
            ADD_FAILURE() << "seed " << graine << ", from " << zk::formateDate(depart).toStdString() << ":"
                          << decrit(gestes) << ": " << faute;
            break;
        }
    }
}

namespace {

// aDate typed into aChamp as a user does: all of it selected, the digits, then Tab.
void tapeDate(QDateTimeEdit *aChamp, QDate aDate)
{
    entre(aChamp, precedent(aChamp), TEntree::toutSelectionne);
    QTest::keyClicks(QApplication::focusWidget(), aDate.toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QDateTimeEdit *champNomme(QWidget &aFenetre, const char *aNom)
{
    return aFenetre.findChild<QDateTimeEdit *>(QLatin1String(aNom));
}

QDate dateDe(QWidget &aFenetre, const char *aNom)
{
    return champNomme(aFenetre, aNom)->date();
}

// The height of the room kept for the reason line aNom, and whether its text fits in it.
std::pair<int, bool> pieceDeLaRaison(QWidget &aFenetre, const char *aNom)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto *ligne = aFenetre.findChild<QLabel *>(QLatin1String(aNom));
    return {ligne->parentWidget()->height(), ligne->heightForWidth(ligne->width()) <= ligne->height()};
}

// The form of the field named aNom in the table of the fields.
std::function<TFormulaire(testsupport::TEnvironnementPlanner &)> formulaireDu(const char *aNom)
{
    for (const TCasChamp &c : champsDesFormulaires())
        if (std::string_view(c.nom) == aNom)
            return c.cree;
    ADD_FAILURE() << "no field " << aNom;
    return {};
}

} // namespace

// Two dates of a form in their range but out of the order the form asks: the reason shows
// under the later one, naming the other, in the room kept for it, and the button is off; the
// date typed back, the reason goes and the button comes back. Two weeks of the activity report may be the same.
TEST(SaisieDates, DatesHorsDeLeurOrdre)
{
    zk::installeSaisieDates();
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    // The report's last week on a Wednesday, so that its first week may be typed a day after.
    const auto derniereUnMercredi = [](QWidget &f) {
        QDateTimeEdit *derniere = champNomme(f, "edtDateDernierLundiPersonnalise");
        derniere->setDate(derniere->minimumDate().addDays(16));
    };
    const struct
    {
        const char *nom;
        const char *formulaire; // a field of it in the table of the fields
        std::function<void(QWidget &)> prepare;
        const char *champ; // the field typed into: the date of aAutre, aDecalage days on
        const char *autre;
        int decalage;
        const char *raison;   // the line that says why
        const char *attendue; // its text, %1 the date typed; none: the order holds
    } cas[] = {
        {"la rentrée des enseignants le jour de la rentrée \"Vie Scolaire\"",
         "lblRaisonDateRentreeVieScolaire",
         {},
         "edtDateRentreeEnseignants",
         "edtDateRentreeVieScolaire",
         0,
         "lblRaisonDateRentreeEnseignants",
         "La date de la rentrée des enseignants doit être postérieure à la date de la rentrée \"Vie Scolaire\" (%1)."},
        {"le dernier jour de classe après le dernier jour \"Vie Scolaire\"",
         "lblRaisonDateRentreeVieScolaire",
         {},
         "edtDateDernierJourClasse",
         "edtDateDernierJourVieScolaire",
         10,
         "lblRaisonDateDernierJourVieScolaire",
         "La date du dernier jour \"Vie Scolaire\" doit être postérieure à la date du dernier jour de classe (%1)."},
        {"l'importation finie le jour où elle commence",
         "fin de l'importation",
         {},
         "finPicker",
         "debutPicker",
         0,
         "lblRaisonFin",
         "La date de fin de l'importation doit être postérieure à la date de début de l'importation (%1)."},
        {"le semainier commencé le jour où il finit",
         "fin du semainier",
         {},
         "dateDebutImportation",
         "dateFinImportation",
         0,
         "lblRaisonFinImportation",
         "La date de fin doit être postérieure à la date de début (%1)."},
        {"le contrat fini le jour où il commence",
         "fin de contrat",
         {},
         "edtDateFinContrat",
         "edtDateDebutContrat",
         0,
         "lblRaisonFinContrat",
         "La date de fin de contrat doit être postérieure à la date de début de contrat (%1)."},
        {"la première semaine du rapport après la dernière", "dernière semaine du rapport", derniereUnMercredi,
         "edtDatePremierLundiPersonnalise", "edtDateDernierLundiPersonnalise", 5, "lblRaisonDernierLundi",
         "La dernière semaine à afficher ne peut pas être antérieure à la première semaine à afficher (semaine du "
         "%1)."},
        {"la première semaine du rapport un jour après la dernière, dans sa semaine", "dernière semaine du rapport",
         derniereUnMercredi, "edtDatePremierLundiPersonnalise", "edtDateDernierLundiPersonnalise", 2,
         "lblRaisonDernierLundi", nullptr},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        TFormulaire f = formulaireDu(k.formulaire)(e);
        f.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
        if (k.prepare)
            k.prepare(*f.fenetre);
        ASSERT_TRUE(f.boutonActif()) << "the form is valid before typing";
        QDateTimeEdit *champ = champNomme(*f.fenetre, k.champ);
        const QDate depart = champ->date(), tapee = dateDe(*f.fenetre, k.autre).addDays(k.decalage);
        const int piece = pieceDeLaRaison(*f.fenetre, k.raison).first;
        tapeDate(champ, tapee);
        EXPECT_EQ(champ->date(), tapee);
        if (k.attendue == nullptr) {
            EXPECT_EQ(raisonsVisibles(*f.fenetre), QStringList());
            EXPECT_TRUE(f.boutonActif());
            continue;
        }
        EXPECT_EQ(raisonsVisibles(*f.fenetre), QStringList(QLatin1String(k.raison) + QStringLiteral(": ") +
                                                           QString::fromUtf8(k.attendue).arg(zk::formateDate(tapee))));
        EXPECT_FALSE(f.boutonActif());
        // Whole, in the room kept for it: it moves nothing.
        EXPECT_EQ(pieceDeLaRaison(*f.fenetre, k.raison), std::make_pair(piece, true));

        tapeDate(champ, depart);
        EXPECT_EQ(raisonsVisibles(*f.fenetre), QStringList());
        EXPECT_TRUE(f.boutonActif());
    }

    // The five dates as the wizard opens them: the three first ones the same day, the two
    // last ones too. Once one of them is typed, each date on the day of the one before says so.
    {
        QWidget hote;
        hote.resize(1000, 600);
        auto *cinq = new thrx::TFrameInitialiserCalendrierScolaire(&hote, e.theme, 8, 2026, {});
        hote.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote));
        EXPECT_EQ(raisonsVisibles(hote), QStringList()) << "an untouched form says nothing";
        const auto sans = places(hote);
        tapeDate(cinq->edit(3), QDate(2027, 7, 3));
        EXPECT_EQ(places(hote), sans);
        for (const char *ligne : {"lblRaisonDateRentreeEnseignants", "lblRaisonDateRentreeEleves"})
            EXPECT_TRUE(pieceDeLaRaison(hote, ligne).second) << ligne;
        const QString apres = QStringLiteral("%1: La date de la rentrée des %2 doit être postérieure à la date de la "
                                             "rentrée %3 (01/08/2026).");
        EXPECT_EQ(raisonsVisibles(hote),
                  QStringList({apres.arg(QStringLiteral("lblRaisonDateRentreeEnseignants"),
                                         QStringLiteral("enseignants"), QStringLiteral("\"Vie Scolaire\"")),
                               apres.arg(QStringLiteral("lblRaisonDateRentreeEleves"), QStringLiteral("élèves"),
                                         QStringLiteral("des enseignants"))}));
        EXPECT_FALSE(cinq->boutonActive());
        tapeDate(cinq->edit(1), QDate(2026, 8, 31));
        tapeDate(cinq->edit(2), QDate(2026, 9, 1));
        EXPECT_EQ(raisonsVisibles(hote), QStringList());
        EXPECT_TRUE(cinq->boutonActive());
    }

    // A period not chosen takes nothing from its dates: their reason goes while they are off.
    {
        TFormulaire f = formulaireDu("fin de l'importation")(e);
        f.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.fenetre.get()));
        auto *importation = static_cast<thrx::TFormImporterBarrettes *>(f.fenetre.get());
        tapeDate(importation->finPicker, importation->debutPicker->date());
        ASSERT_EQ(raisonsVisibles(*f.fenetre).size(), 1);
        importation->rbCetteSemaineAffichee->click();
        EXPECT_EQ(raisonsVisibles(*f.fenetre), QStringList());
        EXPECT_TRUE(f.boutonActif());
        importation->rbPendantCettePeriode->click();
        EXPECT_EQ(raisonsVisibles(*f.fenetre).size(), 1);
        EXPECT_FALSE(f.boutonActif());
    }
}

// The calendar popup of a range that ends within a month draws the days past its end as
// disabled, and the days within as usable; so too while the field holds a date typed outside.
TEST(SaisieDates, LePopupGriseLesJoursHorsPlage)
{
    zk::installeSaisieDates();
    const QDate minimum(2026, 9, 3), maximum(2026, 9, 17);
    for (const bool dehors : {false, true}) {
        SCOPED_TRACE(dehors ? "a date typed outside the range" : "a date in the range");
        QWidget fenetre;
        auto *champ = new QDateEdit(QDate(2026, 9, 10));
        champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        champ->setCalendarPopup(true);
        champ->setDateRange(minimum, maximum);
        QLineEdit *avant = poseApresUneLigne(fenetre, champ);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        if (dehors) {
            entre(champ, avant, TEntree::toutSelectionne);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25/09/2026"));
            avant->setFocus();
            ASSERT_EQ(champ->date(), QDate(2026, 9, 25));
        }
        QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(champ->width() - 6, champ->height() / 2));
        QCalendarWidget *calendrier = champ->calendarWidget();
        ASSERT_TRUE(calendrier->isVisible());
        ASSERT_EQ(calendrier->monthShown(), 9);
        // Each day of September as the calendar's table draws it: its cells run day after
        // day from the 1st, past the headers.
        auto *table = calendrier->findChild<QTableView *>();
        QAbstractItemModel *modele = table->model();
        const int premiereLigne = calendrier->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
        const int premiereColonne = calendrier->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
        int ligne1 = -1, colonne1 = -1;
        for (int i = 0; i < 2 * 7 && ligne1 < 0; ++i)
            if (modele->index(premiereLigne + i / 7, premiereColonne + i % 7).data().toInt() == 1)
                ligne1 = premiereLigne + i / 7, colonne1 = premiereColonne + i % 7;
        ASSERT_GE(ligne1, 0);
        const QColor grise = calendrier->palette().color(QPalette::Disabled, QPalette::Text);
        for (int jour = 1; jour <= 30; ++jour) {
            const int n = colonne1 - premiereColonne + jour - 1;
            const QModelIndex cellule = modele->index(ligne1 + n / 7, premiereColonne + n % 7);
            ASSERT_EQ(cellule.data().toInt(), jour);
            const QColor couleur = cellule.data(Qt::ForegroundRole).value<QColor>();
            const QDate date(2026, 9, jour);
            EXPECT_EQ(couleur == grise, date < minimum || date > maximum) << date.toString(Qt::ISODate).toStdString();
        }
        calendrier->window()->close();
    }
}
