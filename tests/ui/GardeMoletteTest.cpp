// The mouse wheel over an input without the focus scrolls what holds it and changes nothing;
// with the focus, the input takes it.
#include "zk/src/gui/GardeMolette.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/TestSupport.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// One notch of the wheel turned towards the user, over the middle of aCible.
void molette(QWidget *aCible)
{
    // The centre is in aCible's own coordinates, and the event goes straight to aCible, so neither
    // the real pointer nor whether aCible is scrolled into view matters.
    const QPointF centre = QRectF(aCible->rect()).center();
    // Qt counts the wheel in eighths of a degree, so -120 is 15 degrees, one usual notch. A
    // negative y scrolls down: scroll bar values rise, while a spin box steps down.
    QWheelEvent e(centre, aCible->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so callers can read the result at once. A wheel event
    // that the target ignores climbs to its parents, which is how an area around an input gets it.
    QApplication::sendEvent(aCible, &e);
}

// Gives aSaisie the keyboard focus in its active window.
void focalise(QWidget *aSaisie)
{
    // setFocus gives the keyboard focus only within an active window, and activation is
    // asynchronous, hence the wait before it. A failed ASSERT leaves this helper only; the calling
    // test goes on.
    aSaisie->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(aSaisie->window()));
    aSaisie->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(aSaisie->hasFocus());
}

} // namespace

// Each kind of input gets two notches, one without the focus and one with it. The first must move
// the scroll bar and spare the value, the second the reverse.
TEST(GardeMolette, ChaqueSorteDeSaisie)
{
    zk::installeGardeMolette();
    struct Cas
    {
        // One row per kind of input: cree builds it under the given parent and valeur reads it
        // back as text, so one body can compare them all. valeur casts without checking, so both
        // functions of a row must use the same class.
        const char *nom;
        std::function<QWidget *(QWidget *)> cree;
        std::function<QString(QWidget *)> valeur;
    };
    const Cas cas[] = {
        {"liste",
         [](QWidget *p) {
             auto *c = new QComboBox(p);
             // The list opens on its first entry, so a second one is needed for the focused notch
             // to have somewhere to go.
             c->addItems({QStringLiteral("Horaxis"), QStringLiteral("<Contenu personnalisé>")});
             return c;
         },
         [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
        {"nombre",
         [](QWidget *p) {
             auto *s = new QSpinBox(p);
             s->setValue(5);
             return s;
         },
         [](QWidget *w) { return QString::number(static_cast<QSpinBox *>(w)->value()); }},
        {"décimal",
         [](QWidget *p) {
             auto *s = new QDoubleSpinBox(p);
             s->setValue(5);
             return s;
         },
         [](QWidget *w) { return QString::number(static_cast<QDoubleSpinBox *>(w)->value()); }},
        {"date", [](QWidget *p) { return new QDateEdit(QDate(2026, 9, 15), p); },
         [](QWidget *w) { return static_cast<QDateEdit *>(w)->date().toString(Qt::ISODate); }},
        {"curseur",
         [](QWidget *p) {
             auto *s = new QSlider(Qt::Horizontal, p);
             // Starting at 5 between 0 and 10 leaves room on both sides; a start at the lower end
             // would hide a step down.
             s->setRange(0, 10);
             s->setValue(5);
             return s;
         },
         [](QWidget *w) { return QString::number(static_cast<QSlider *>(w)->value()); }},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            QWidget fenetre;
            auto *zone = new QScrollArea(&fenetre);
            auto *contenu = new QWidget;
            auto *colonne = new QVBoxLayout(contenu);
            // The 300 above and 600 below make the content over 900 high in an area of 300, so
            // there is always something left to scroll.
            colonne->addSpacing(300);
            QWidget *saisie = c.cree(contenu);
            colonne->addWidget(saisie);
            colonne->addSpacing(600);
            // The column is filled before this call because the area gives a content without a
            // size of its own its size hint at this moment.
            zone->setWidget(contenu);
            zone->setGeometry(0, 0, 300, 300);
            fenetre.resize(300, 300);
            fenetre.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
            EXPECT_TRUE(zk::estSaisieGardeeDeLaMolette(saisie));
            EXPECT_EQ(saisie->focusPolicy(), Qt::StrongFocus) << "the wheel would give it the focus first";

            const QString avant = c.valeur(saisie);
            molette(saisie);
            EXPECT_EQ(c.valeur(saisie), avant);
            EXPECT_GT(zone->verticalScrollBar()->value(), 0) << "the wheel scrolls the area instead";

            focalise(saisie);
            if (auto *date = qobject_cast<QDateEdit *>(saisie)) // the section the wheel steps
                date->setCurrentSection(QDateTimeEdit::DaySection);
            // Read again here because the first notch has already moved the bar away from 0.
            const int defilement = zone->verticalScrollBar()->value();
            molette(saisie);
            EXPECT_NE(c.valeur(saisie), avant) << "focused, it takes the wheel";
            EXPECT_EQ(zone->verticalScrollBar()->value(), defilement);
        });
    // The area's own scroll bar keeps the wheel.
    EXPECT_FALSE(zk::estSaisieGardeeDeLaMolette(QScrollArea().verticalScrollBar()));
}

// Scrolling the job-sheet dialog's options down with the wheel, the pointer passes over the
// footer's lists: none changes, nothing is recorded, the options scroll.
TEST(GardeMolette, DialogueDeRapport)
{
    // The context below takes plain pointers to annee, journal and fiches. They are declared
    // before the dialog so that they are destroyed after it.
    const auto annee = testsupport::anneeScolaireFactice({.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1});
    TActionsCollector journal;
    TParametresApplicationFichePoste fiches;
    TContexteRapport rapport;
    rapport.anneeScolaire = annee.get();
    rapport.collector = &journal;
    TFormFichesDePostesAED d(nullptr, TContexteEcran45{rapport, TFormatRapport::pdf, &fiches, false, QString()});
    d.resize(1200, 420); // low: the options scroll
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto *zone = d.findChild<QScrollArea *>(QStringLiteral("zoneDefilante"));
    ASSERT_NE(zone, nullptr);
    QScrollBar *barre = zone->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0) << "the options must scroll for the test to mean anything";
    QComboBox *gauche = d.listeEnteteOuPied(3);
    // One notch down needs an entry below the current one: with three entries, index 1 will do and
    // index 2 will not.
    ASSERT_LT(gauche->currentIndex() + 1, gauche->count());
    const int choix = gauche->currentIndex();
    // Counted once the dialog is open, so that entries recorded by its opening are not blamed on
    // the wheel.
    const auto entrees = journal.nombreEntreesAjoutees();

    // From the very top, any value above 0 afterwards comes from the notch.
    barre->setValue(0);
    molette(gauche);
    EXPECT_EQ(gauche->currentIndex(), choix);
    EXPECT_EQ(journal.nombreEntreesAjoutees(), entrees) << "nothing recorded";
    EXPECT_GT(barre->value(), 0) << "the options scrolled";
    enregistre(d, QStringLiteral("molette_fiches_de_postes.png"));

    focalise(gauche);
    molette(gauche);
    EXPECT_EQ(gauche->currentIndex(), choix + 1) << "focused, the list takes the wheel";
}
