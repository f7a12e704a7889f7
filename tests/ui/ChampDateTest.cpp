// The date field of the kit, alone and in every form that has one: what a confirm stores is
// what the field's text reads, or the form stays open with the reason under the field.
#include "zk/src/gui/ChampDate.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// What a failure prints: a text as it stands, a date as the field writes it (the test support's
// printer writes a date in ISO form).
std::string imprime(const QString &aTexte)
{
    return aTexte.toStdString();
}

std::string imprime(const QDate &aDate)
{
    return aDate.isValid() ? zk::formateDate(aDate).toStdString() : std::string("(no date)");
}

// A field of 01/08/2026 to 31/07/2027 showing 28/08/2026, after a line edit to leave it for.
struct TBanc
{
    QWidget fenetre;
    QLineEdit *avant;
    zk::TChampDate *champ;

    explicit TBanc(bool aFacultatif = false, const QDate &aDate = QDate(2026, 8, 28))
    {
        auto *colonne = new QVBoxLayout(&fenetre);
        avant = new QLineEdit(&fenetre);
        champ = new zk::TChampDate({.nom = QStringLiteral("edtDate"),
                                    .nomRaison = QStringLiteral("lblRaisonDate"),
                                    .plage = {QDate(2026, 8, 1), QDate(2027, 7, 31)},
                                    .date = aFacultatif ? QDate() : aDate,
                                    .facultatif = aFacultatif},
                                   &fenetre);
        colonne->addWidget(avant);
        colonne->addWidget(champ);
        fenetre.resize(600, 160);
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    QLineEdit *ligne() const { return champ->ligne(); }
};

// Where a click puts the cursor: in a part (0 day, 1 month, 2 year, after its first digit),
// past the end, or Tab from the input before.
enum class TEntree { jour, mois, annee, fin, tab };

// A click that puts the cursor at aPosition of the text.
void clicA(QLineEdit *aLigne, int aPosition)
{
    const int milieu = aLigne->height() / 2;
    int x = 0;
    while (x < aLigne->width() - 4 && aLigne->cursorPositionAt(QPoint(x, milieu)) < aPosition)
        ++x;
    QTest::mouseClick(aLigne, Qt::LeftButton, {}, QPoint(x + 1, milieu));
}

void entre(zk::TChampDate *aChamp, QWidget *aAvant, TEntree aEntree)
{
    QLineEdit *ligne = aChamp->ligne();
    switch (aEntree) {
    case TEntree::jour:
        clicA(ligne, 1);
        break;
    case TEntree::mois:
        clicA(ligne, 4);
        break;
    case TEntree::annee:
        clicA(ligne, 8);
        break;
    case TEntree::fin:
        QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() - 3, ligne->height() / 2));
        break;
    case TEntree::tab:
        aAvant->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(aAvant, Qt::Key_Tab);
        break;
    }
    EXPECT_TRUE(ligne->hasFocus());
}

// Keys as a text: « < » Backspace, « > » Delete, « ^ » Up, « v » Down, « \t » Tab, the rest typed.
void tape(QWidget *aCible, const QString &aTouches)
{
    for (const QChar c : aTouches) {
        QWidget *w = QApplication::focusWidget() ? QApplication::focusWidget() : aCible;
        if (c == QLatin1Char('<'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == QLatin1Char('>'))
            QTest::keyClick(w, Qt::Key_Delete);
        else if (c == QLatin1Char('^'))
            QTest::keyClick(w, Qt::Key_Up);
        else if (c == QLatin1Char('v'))
            QTest::keyClick(w, Qt::Key_Down);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(w, Qt::Key_Tab);
        else
            QTest::keyClick(w, c.toLatin1());
    }
}

const QString RAISON_PLAGE = QStringLiteral("La date doit être comprise entre le 01/08/2026 et le 31/07/2027.");

} // namespace

// The typing rules, what the text reads after each change, and what leaving by Tab completes.
TEST(ChampDate, Frappe)
{
    const QString inexistante = QStringLiteral("Cette date n'existe pas.");
    const QString incomplete = QStringLiteral("La date est incomplète.");
    const struct
    {
        TEntree entree;
        const char *touches;
        const char *texte;
        QDate date; // null when refused
        QString raison;
        bool videParLeProgramme = false; // the program sets the field empty first
    } cas[] = {
        {TEntree::tab, "15092026", "15/09/2026", QDate(2026, 9, 15), {}},
        {TEntree::tab, "1/2/2027", "1/2/2027", QDate(2027, 2, 1), {}},
        {TEntree::fin, "15/09/2026", "15/09/2026", QDate(2026, 9, 15), {}},
        {TEntree::mois, "10", "28/10/2026", QDate(2026, 10, 28), {}},
        {TEntree::jour, "3", "3/08/2026", QDate(2026, 8, 3), {}},
        {TEntree::annee, "2027", "28/08/2027", {}, RAISON_PLAGE},
        {TEntree::fin, "<<<<<2027", "28/08/2027", {}, RAISON_PLAGE},
        {TEntree::fin, "<<<<<<<09/2026", "28/09/2026", QDate(2026, 9, 28), {}},
        {TEntree::jour, "<", "8/08/2026", QDate(2026, 8, 8), {}},
        {TEntree::jour, ">>", "2/08/2026", QDate(2026, 8, 2), {}},
        {TEntree::mois, "<<", "28/8/2026", QDate(2026, 8, 28), {}},
        {TEntree::tab, "31022027", "31/02/2027", {}, inexistante},
        {TEntree::tab, "30062", "30/06/2", {}, incomplete},
        {TEntree::tab, "3006202", "30/06/202", {}, incomplete},
        {TEntree::tab, "011026", "01/10/26", QDate(2026, 10, 1), {}},
        {TEntree::tab, "15082025", "15/08/2025", {}, RAISON_PLAGE},
        {TEntree::tab, "<", "", {}, incomplete},
        // Left by Tab, the empty parts take back their digits and the year is written whole.
        {TEntree::fin, "<<<<\t", "28/08/2026", QDate(2026, 8, 28), {}},
        {TEntree::tab, "011026\t", "01/10/2026", QDate(2026, 10, 1), {}},
        {TEntree::tab, "0110\t", "01/10/2026", QDate(2026, 10, 1), {}},
        {TEntree::tab, "<\t", "28/08/2026", QDate(2026, 8, 28), {}},
        {TEntree::tab, "31022027\t", "31/02/2027", {}, inexistante},
        // Emptied by the program, the field has no date of before to complete with.
        {TEntree::tab, "2\t", "2//", {}, incomplete, true},
        {TEntree::tab, "2/9\t", "2/9/", {}, incomplete, true},
        {TEntree::tab, "011026\t", "01/10/2026", QDate(2026, 10, 1), {}, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.touches) + " -> " + c.texte + (c.videParLeProgramme ? ", emptied first" : ""));
        TBanc b;
        if (c.videParLeProgramme)
            b.champ->setDate(QDate());
        entre(b.champ, b.avant, c.entree);
        tape(b.ligne(), QString::fromLatin1(c.touches));
        EXPECT_EQ(b.champ->text().toStdString(), c.texte);
        EXPECT_EQ(imprime(b.champ->date()), imprime(c.date));
        EXPECT_EQ(b.champ->raisonAffichee().toStdString(), c.raison.toStdString());
        EXPECT_EQ(b.champ->ligneRaison()->isVisible(), !c.raison.isEmpty());
        EXPECT_EQ(imprime(b.champ->ligneRaison()->text()), imprime(c.raison));
    }
}

// Up, Down, PageUp, PageDown, and the wheel on the focused field, step the part under the
// cursor of the date the text reads, within the range; on a text that reads no date they
// change nothing and every digit stays; without the focus the wheel changes nothing.
TEST(ChampDate, PasDansChaquePartie)
{
    enum class TGeste { haut, bas, pageHaut, pageBas, moletteHaut, moletteBas };
    const struct
    {
        const char *touches; // typed over the whole text first; none: 28/08/2026 as the field opens
        TEntree partie;
        TGeste geste;
        const char *texte;
        QDate date; // null when refused
    } cas[] = {
        {nullptr, TEntree::jour, TGeste::haut, "29/08/2026", QDate(2026, 8, 29)},
        {nullptr, TEntree::jour, TGeste::bas, "27/08/2026", QDate(2026, 8, 27)},
        {nullptr, TEntree::mois, TGeste::haut, "28/09/2026", QDate(2026, 9, 28)},
        {nullptr, TEntree::mois, TGeste::bas, "01/08/2026", QDate(2026, 8, 1)},
        {nullptr, TEntree::annee, TGeste::haut, "31/07/2027", QDate(2027, 7, 31)},
        {nullptr, TEntree::annee, TGeste::bas, "01/08/2026", QDate(2026, 8, 1)},
        {nullptr, TEntree::jour, TGeste::pageHaut, "29/08/2026", QDate(2026, 8, 29)},
        {nullptr, TEntree::mois, TGeste::pageBas, "01/08/2026", QDate(2026, 8, 1)},
        {nullptr, TEntree::jour, TGeste::moletteHaut, "29/08/2026", QDate(2026, 8, 29)},
        {nullptr, TEntree::mois, TGeste::moletteHaut, "28/09/2026", QDate(2026, 9, 28)},
        {nullptr, TEntree::annee, TGeste::moletteBas, "01/08/2026", QDate(2026, 8, 1)},
        {nullptr, TEntree::mois, TGeste::moletteBas, "01/08/2026", QDate(2026, 8, 1)},
        // A date out of the range steps into it.
        {"15082025", TEntree::jour, TGeste::haut, "01/08/2026", QDate(2026, 8, 1)},
        // A text that reads no date: nothing changes.
        {"13/5/7", TEntree::jour, TGeste::haut, "13/5/7", {}},
        {"13/5/7", TEntree::mois, TGeste::bas, "13/5/7", {}},
        {"13/5/7", TEntree::annee, TGeste::pageHaut, "13/5/7", {}},
        {"13/5/7", TEntree::jour, TGeste::moletteBas, "13/5/7", {}},
        {"1305", TEntree::mois, TGeste::pageBas, "13/05/", {}},
        {"31022027", TEntree::jour, TGeste::haut, "31/02/2027", {}},
        {"<", TEntree::jour, TGeste::haut, "", {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.touches ? c.touches : "28/08/2026") + ", part " + std::to_string(int(c.partie)) +
                     ", gesture " + std::to_string(int(c.geste)));
        TBanc b;
        QLineEdit *ligne = b.ligne();
        if (c.touches != nullptr) {
            entre(b.champ, b.avant, TEntree::tab);
            tape(ligne, QString::fromLatin1(c.touches));
        }
        entre(b.champ, b.avant, c.partie);
        switch (c.geste) {
        case TGeste::haut:
        case TGeste::bas:
            QTest::keyClick(ligne, c.geste == TGeste::haut ? Qt::Key_Up : Qt::Key_Down);
            break;
        case TGeste::pageHaut:
        case TGeste::pageBas:
            QTest::keyClick(ligne, c.geste == TGeste::pageHaut ? Qt::Key_PageUp : Qt::Key_PageDown);
            break;
        case TGeste::moletteHaut:
        case TGeste::moletteBas: {
            QWheelEvent molette(QPointF(5, 5), ligne->mapToGlobal(QPointF(5, 5)), QPoint(),
                                QPoint(0, c.geste == TGeste::moletteHaut ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
            QApplication::sendEvent(ligne, &molette);
            break;
        }
        }
        EXPECT_EQ(imprime(b.champ->text()), imprime(QString::fromLatin1(c.texte)));
        EXPECT_EQ(imprime(b.champ->date()), imprime(c.date));
        // The part stepped stays selected: the next digit replaces it.
        const char *parties[] = {"dd", "MM", "yyyy"};
        if (c.date.isValid())
            EXPECT_EQ(imprime(ligne->selectedText()), imprime(c.date.toString(QLatin1String(parties[int(c.partie)]))));
    }
    TBanc b;
    QWheelEvent molette(QPointF(5, 5), b.ligne()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(b.ligne(), &molette);
    EXPECT_EQ(imprime(b.champ->date()), imprime(QDate(2026, 8, 28)));
}

// A paste from each source, the cursor in each part: a whole date in each form replaces the
// text; any other text changes nothing and the field says why; the field takes keys after it.
TEST(ChampDate, Collage)
{
    enum class TSource { ctrlV, majInser, menu, clicMilieu };
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    const QString raisonCollage = QStringLiteral("Le texte collé n'est pas une date\u00A0: la date reste inchangée.");
    const struct
    {
        const char *texte;
        const char *lu; // empty: refused
    } textes[] = {
        {"15/05/2027", "15/05/2027"},
        {"15.05.2027", "15/05/2027"},
        {"2027-05-15", "15/05/2027"},
        {"15/5/27", "15/05/2027"},
        {"02/09/202616/06/2027", ""},
        {"31/02/2027", ""},
        {"mardi", ""},
    };
    for (TSource source : {TSource::ctrlV, TSource::majInser, TSource::menu, TSource::clicMilieu}) {
        for (TEntree partie : {TEntree::jour, TEntree::mois, TEntree::annee})
            for (const auto &t : textes) {
                SCOPED_TRACE(std::to_string(int(source)) + " " + std::to_string(int(partie)) + " " + t.texte);
                TBanc b;
                // A platform without a selection (offscreen) pastes an empty text from it: refused.
                const bool sansSelection = source == TSource::clicMilieu && !selection;
                QGuiApplication::clipboard()->setText(QString::fromLatin1(t.texte), source == TSource::clicMilieu
                                                                                        ? QClipboard::Selection
                                                                                        : QClipboard::Clipboard);
                entre(b.champ, b.avant, partie);
                QLineEdit *ligne = b.ligne();
                switch (source) {
                case TSource::ctrlV:
                    QTest::keyClick(ligne, Qt::Key_V, Qt::ControlModifier);
                    break;
                case TSource::majInser:
                    QTest::keyClick(ligne, Qt::Key_Insert, Qt::ShiftModifier);
                    break;
                case TSource::menu: {
                    QTimer::singleShot(0, [] {
                        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                        ASSERT_NE(menu, nullptr);
                        for (QAction *a : menu->actions())
                            if (a->text() == QStringLiteral("Coller"))
                                a->trigger();
                        menu->close();
                    });
                    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), ligne->mapToGlobal(QPoint(5, 5)));
                    QApplication::sendEvent(ligne, &menu);
                    break;
                }
                case TSource::clicMilieu:
                    QTest::mouseClick(ligne, Qt::MiddleButton, {}, QPoint(5, ligne->height() / 2));
                    break;
                }
                const QString lu = sansSelection ? QString() : QString::fromLatin1(t.lu);
                EXPECT_EQ(imprime(b.champ->text()), imprime(lu.isEmpty() ? QStringLiteral("28/08/2026") : lu));
                EXPECT_EQ(imprime(b.champ->raisonAffichee()), imprime(lu.isEmpty() ? raisonCollage : QString()));
                // Keys still go in, and the paste's reason goes with the next change.
                QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
                tape(ligne, QStringLiteral("01092026"));
                EXPECT_EQ(imprime(b.champ->date()), imprime(QDate(2026, 9, 1)));
                EXPECT_EQ(imprime(b.champ->raisonAffichee()), "");
            }
    }
    // After a refused paste, any gesture that writes the text again takes its reason away, the
    // text the same as before or not.
    enum class TApres { collage, chiffre, pas, calendrier };
    const struct
    {
        TApres geste;
        const char *colle; // the text of a paste
        const char *texte; // after the gesture
    } apres[] = {
        {TApres::collage, "28/08/2026", "28/08/2026"}, {TApres::collage, "2026-08-28", "28/08/2026"},
        {TApres::collage, "15/05/2027", "15/05/2027"}, {TApres::chiffre, nullptr, "28/08/2026"},
        {TApres::pas, nullptr, "01/08/2026"},          {TApres::calendrier, nullptr, "28/08/2026"},
    };
    for (const auto &a : apres)
        testsupport::essaieLigne(
            "after a refused paste, gesture " + std::to_string(int(a.geste)) + " " + (a.colle ? a.colle : ""), [&] {
                TBanc b;
                QLineEdit *ligne = b.ligne();
                // At the start of the range, Down in the day writes the same date again.
                if (a.geste == TApres::pas)
                    b.champ->setDate(QDate(2026, 8, 1));
                entre(b.champ, b.avant, TEntree::jour);
                QGuiApplication::clipboard()->setText(QStringLiteral("mardi"));
                QTest::keyClick(ligne, Qt::Key_V, Qt::ControlModifier);
                ASSERT_EQ(imprime(b.champ->raisonAffichee()), imprime(raisonCollage));
                switch (a.geste) {
                case TApres::collage:
                    QGuiApplication::clipboard()->setText(QString::fromLatin1(a.colle));
                    QTest::keyClick(ligne, Qt::Key_V, Qt::ControlModifier);
                    break;
                case TApres::chiffre: // the day's second digit, the same again
                    tape(ligne, QStringLiteral("8"));
                    break;
                case TApres::pas:
                    QTest::keyClick(ligne, Qt::Key_Down);
                    break;
                case TApres::calendrier:
                    QTest::keyClick(ligne, Qt::Key_F4);
                    emit b.champ->calendrier()->findChild<QCalendarWidget *>()->clicked(QDate(2026, 8, 28));
                    break;
                }
                EXPECT_EQ(imprime(b.champ->text()), imprime(QString::fromLatin1(a.texte)));
                EXPECT_EQ(imprime(b.champ->raisonAffichee()), "");
                EXPECT_FALSE(b.champ->ligneRaison()->isVisible());
            });
    // A drop of text changes nothing.
    TBanc b;
    EXPECT_FALSE(b.ligne()->acceptDrops());
}

// The popup offers the range only, greys the days outside it, and a day chosen there is the
// field's text, its reason following at once.
TEST(ChampDate, Calendrier)
{
    TBanc b;
    entre(b.champ, b.avant, TEntree::tab);
    tape(b.ligne(), QStringLiteral("31022027"));
    EXPECT_EQ(imprime(b.champ->raisonAffichee()), "Cette date n'existe pas.");
    QTest::keyClick(b.ligne(), Qt::Key_F4);
    auto *calendrier = b.champ->calendrier()->findChild<QCalendarWidget *>();
    ASSERT_NE(calendrier, nullptr);
    EXPECT_TRUE(b.champ->calendrier()->isVisible());
    EXPECT_EQ(imprime(calendrier->minimumDate()), imprime(QDate(2026, 8, 1)));
    EXPECT_EQ(imprime(calendrier->maximumDate()), imprime(QDate(2027, 7, 31)));
    const QBrush gris = calendrier->palette().brush(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(calendrier->dateTextFormat(QDate(2026, 7, 31)).foreground(), gris);
    EXPECT_EQ(calendrier->dateTextFormat(QDate(2027, 8, 1)).foreground(), gris);
    EXPECT_NE(calendrier->dateTextFormat(QDate(2026, 8, 1)).foreground(), gris);
    // Escape leaves the text, and its reason, as they were.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(b.champ->calendrier()->isVisible());
    EXPECT_EQ(imprime(b.champ->text()), "31/02/2027");
    EXPECT_EQ(imprime(b.champ->raisonAffichee()), "Cette date n'existe pas.");
    QTest::keyClick(b.ligne(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(b.champ->calendrier()->isVisible());
    emit calendrier->clicked(QDate(2026, 9, 14));
    EXPECT_FALSE(b.champ->calendrier()->isVisible());
    EXPECT_EQ(imprime(b.champ->text()), "14/09/2026");
    EXPECT_EQ(imprime(b.champ->date()), imprime(QDate(2026, 9, 14)));
    EXPECT_EQ(imprime(b.champ->raisonAffichee()), "");
}

// A button that puts a date into the field is offered only while that date lies in the range and
// the field does not read it already; clicked, the field reads it and the button goes. A date
// that left the range since it was offered is not put: the click only takes the button away.
TEST(ChampDate, BoutonDeDateOffertDansLaPlageSeulement)
{
    const struct
    {
        QDate date;
        bool offert;
    } cas[] = {
        {QDate(2025, 12, 15), false},
        {QDate(2026, 7, 31), false},
        {QDate(2026, 8, 1), true},
        {QDate(2026, 12, 15), true},
        {QDate(2027, 7, 31), true},
        {QDate(2027, 8, 1), false},
        {QDate(2026, 8, 28), false}, // the field reads it already
        {QDate(), false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(imprime(c.date));
        QDate jour = c.date; // before the field, which asks it until its end
        TBanc b;
        QToolButton *bouton = b.champ->ajouteBoutonDate(
            {.nom = QStringLiteral("btnJour"), .texte = QStringLiteral("Jour"), .date = [&] { return jour; }});
        EXPECT_EQ(bouton->parentWidget()->parentWidget(), b.champ) << "laid on the field's row";
        EXPECT_EQ(bouton->isVisible(), c.offert);
        if (!c.offert)
            continue;
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(imprime(b.champ->text()), imprime(zk::formateDate(c.date)));
        EXPECT_EQ(imprime(b.champ->date()), imprime(c.date));
        EXPECT_EQ(imprime(b.champ->raisonAffichee()), "");
        EXPECT_FALSE(bouton->isVisible()) << "the field reads its date";
        // The field moved: offered again; its date gone out of the range meanwhile: not put.
        b.champ->setDate(c.date == QDate(2026, 8, 1) ? QDate(2026, 8, 2) : QDate(2026, 8, 1));
        EXPECT_TRUE(bouton->isVisible());
        const QString avant = b.champ->text();
        jour = QDate(2027, 8, 1);
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(imprime(b.champ->text()), imprime(avant));
        EXPECT_EQ(imprime(b.champ->raisonAffichee()), "");
        EXPECT_FALSE(bouton->isVisible());
    }
}

// A whole date out of the range shows its reason at once, however it came there: the program's
// date at the start or later, a range moved under it. What is only incomplete waits for an edit
// or a confirm, as on an untouched new form; a disabled field says nothing.
TEST(ChampDate, DateHorsPlageDitPourquoiAussitot)
{
    const QString autrePlage = QStringLiteral("La date doit être comprise entre le 01/09/2026 et le 31/07/2027.");
    const struct
    {
        const char *nom;
        QDate depart;
        std::function<void(zk::TChampDate &)> fait;
        QString raison;
    } cas[] = {
        {"opened on a date before the range", QDate(2026, 7, 31), [](zk::TChampDate &) {}, RAISON_PLAGE},
        {"opened on a date after the range", QDate(2027, 8, 1), [](zk::TChampDate &) {}, RAISON_PLAGE},
        {"opened in the range", QDate(2026, 8, 28), [](zk::TChampDate &) {}, {}},
        {"set before the range", QDate(2026, 8, 28), [](zk::TChampDate &c) { c.setDate(QDate(2025, 12, 15)); },
         RAISON_PLAGE},
        {"set after the range", QDate(2026, 8, 28), [](zk::TChampDate &c) { c.setDate(QDate(2028, 8, 28)); },
         RAISON_PLAGE},
        {"set back into the range", QDate(2027, 8, 1), [](zk::TChampDate &c) { c.setDate(QDate(2027, 7, 31)); }, {}},
        {"the range moved past it", QDate(2026, 8, 28),
         [](zk::TChampDate &c) { c.setDateRange(QDate(2026, 9, 1), QDate(2027, 7, 31)); }, autrePlage},
        {"the range moved back over it",
         QDate(2026, 7, 31),
         [](zk::TChampDate &c) { c.setDateRange(QDate(2026, 7, 1), QDate(2027, 7, 31)); },
         {}},
        {"emptied by the program", QDate(2026, 8, 28), [](zk::TChampDate &c) { c.setDate(QDate()); }, {}},
        {"disabled", QDate(2027, 8, 1), [](zk::TChampDate &c) { c.setEnabled(false); }, {}},
        {"disabled, then enabled", QDate(2027, 8, 1),
         [](zk::TChampDate &c) {
             c.setEnabled(false);
             c.setEnabled(true);
         },
         RAISON_PLAGE},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBanc b(false, c.depart);
        c.fait(*b.champ);
        EXPECT_EQ(imprime(b.champ->raisonAffichee()), imprime(c.raison));
        EXPECT_EQ(imprime(b.champ->ligneRaison()->text()), imprime(c.raison));
        EXPECT_EQ(b.champ->ligneRaison()->isVisible(), !c.raison.isEmpty());
    }
}

namespace {

// A form with one of its date fields, and how it confirms and stores.
struct TForme
{
    std::unique_ptr<QWidget> fenetre;
    zk::TChampDate *champ = nullptr;
    QWidget *bouton = nullptr;             // its confirm, which takes the focus: a button clicked with
                                           // the mouse, or the HTML panel of a link
    std::function<void()> confirmeParLien; // a real click on that panel's link
    bool entree = true;                    // Enter confirms
    std::function<bool()> stocke;          // something was stored: the form closed, or acted
    std::function<QDate()> stockee;        // the date stored for the field
};

struct TCasForme
{
    const char *nom;
    std::function<TForme(testsupport::TEnvironnementPlanner &)> cree;
};

// No question stops a confirm in these tests.
void sansQuestion(QWidget &aForm)
{
    if (auto *kit = aForm.findChild<zk::TFormHelper *>())
        kit->setDemandeConfirmation([](const QString &) { return true; });
}

std::unique_ptr<thrx::TFormSurveillant> formulaireAED(testsupport::TEnvironnementPlanner &aEnvironnement)
{
    static const QStringList aucun;
    auto f = std::make_unique<thrx::TFormSurveillant>(nullptr, &aEnvironnement.theme,
                                                      thrx::contexteSurveillant(*aEnvironnement.annee, nullptr), aucun,
                                                      aucun, nullptr, QStringLiteral("Créer un nouvel AED"));
    f->edtNom()->setText(QStringLiteral("BERNARD"));
    f->edtPrenom()->setText(QStringLiteral("Camille"));
    f->edtDiminutif()->setText(QStringLiteral("Camille"));
    f->rbFemme()->setChecked(true);
    sansQuestion(*f);
    return f;
}

std::vector<TCasForme> formes()
{
    using namespace thrx;
    const auto dialogue = [](std::unique_ptr<QDialog> aForm, zk::TChampDate *aChamp, QWidget *aBouton,
                             std::function<QDate()> aStockee) {
        QDialog *d = aForm.get();
        sansQuestion(*d);
        return TForme{std::move(aForm),
                      aChamp,
                      aBouton,
                      {},
                      true,
                      [d] { return d->result() == QDialog::Accepted && !d->isVisible(); },
                      std::move(aStockee)};
    };
    const auto aed = [dialogue](int aQuelle) {
        return [dialogue, aQuelle](testsupport::TEnvironnementPlanner &e) {
            auto f = formulaireAED(e);
            TFormSurveillant *p = f.get();
            zk::TChampDate *champ = aQuelle == 0   ? f->edtDateDebutContrat()
                                    : aQuelle == 1 ? f->edtDateFinContrat()
                                                   : f->edtDateNaissance();
            QWidget *bouton = f->helper()->boutonValider();
            return dialogue(std::move(f), champ, bouton, [p, aQuelle] {
                const std::unique_ptr<TSurveillant> s = p->creeSurveillant();
                if (aQuelle == 2)
                    return s->dateDeNaissanceRenseignee() ? s->jourDeNaissance() : QDate();
                return aQuelle == 0 ? s->contratActuel()->dateDebut() : s->contratActuel()->dateFin();
            });
        };
    };
    const auto importation = [dialogue](bool aDebut) {
        return [dialogue, aDebut](testsupport::TEnvironnementPlanner &e) {
            auto f = std::make_unique<TFormImporterBarrettes>(nullptr, *e.annee, e.theme,
                                                              e.annee->semainier()->premierLundi().addDays(14));
            f->cbbPlannings->setCurrentIndex(0);
            f->cbJours[0]->setChecked(true);
            f->rbPendantCettePeriode->setChecked(true);
            TFormImporterBarrettes *p = f.get();
            zk::TChampDate *champ = aDebut ? f->debutPicker : f->finPicker;
            QWidget *bouton = f->helper()->boutonValider();
            return dialogue(std::move(f), champ, bouton, [p, aDebut] {
                const auto parametres = p->parametres();
                return parametres ? (aDebut ? parametres->debut : parametres->fin) : QDate();
            });
        };
    };
    const auto creationSemainier = [](bool aDebut) {
        return [aDebut](testsupport::TEnvironnementPlanner &e) {
            auto hote = std::make_unique<QWidget>();
            hote->resize(1000, 600);
            auto appel = std::make_shared<std::optional<std::pair<QDate, QDate>>>();
            auto *c = new TFrameCreerSemainier(
                hote.get(), *e.annee,
                [appel](qint64, QDate d, QDate f) {
                    *appel = std::pair{d, f};
                },
                true);
            c->setConfirmation([](const QString &) { return true; });
            return TForme{std::move(hote),
                          aDebut ? c->dateDebutImportation() : c->dateFinImportation(),
                          c->btnCreer(),
                          {},
                          false,
                          [appel] { return appel->has_value(); },
                          [appel, aDebut] { return aDebut ? (*appel)->first : (*appel)->second; }};
        };
    };
    // The wizard's link clicked as she clicks it, greyed or not: the panel takes the focus.
    const auto cinqDates = [](int aIndice) {
        return [aIndice](testsupport::TEnvironnementPlanner &e) {
            auto hote = std::make_unique<QWidget>();
            hote->resize(1000, 600);
            auto appels = std::make_shared<int>(0);
            auto *cinq = new TFrameInitialiserCalendrierScolaire(hote.get(), e.theme, 8, 2026, [appels] { ++*appels; });
            const QDate dates[] = {QDate(2026, 8, 24), QDate(2026, 8, 31), QDate(2026, 9, 1), QDate(2027, 7, 3),
                                   QDate(2027, 7, 10)};
            for (int i = 0; i < 5; ++i)
                cinq->edit(i)->setDate(dates[i]);
            return TForme{
                std::move(hote),
                cinq->edit(aIndice),
                cinq->panneauBouton(),
                [cinq] {
                    testsupport::ReponseMessage oui(QMessageBox::Yes);
                    zk::THtPanel &panneau = *cinq->panneauBouton();
                    QTextCursor c = panneau.document()->find(QStringLiteral("Initialiser votre calendrier scolaire"));
                    ASSERT_FALSE(c.isNull());
                    c.setPosition(c.selectionStart() + 1);
                    const QRect r = panneau.cursorRect(c);
                    QTest::mouseClick(panneau.viewport(), Qt::LeftButton, {}, QPoint(r.left(), r.center().y()));
                },
                false,
                [appels] { return *appels > 0; },
                [cinq, aIndice] { return cinq->dates()[size_t(aIndice)]; }};
        };
    };
    const auto rapport = [dialogue](bool aPremier) {
        return [dialogue, aPremier](testsupport::TEnvironnementPlanner &e) {
            static TParametresApplicationRapportActivite parametres;
            TContexteEcran47 contexte{.format = TFormatRapport::xlsx, .parametres = &parametres};
            contexte.rapport.anneeScolaire = e.annee.get();
            contexte.rapport.collector = &e.collector;
            auto f = std::make_unique<TFormRapportActivite>(nullptr, contexte);
            // « Valider » writes the file before the dialog closes: she chooses one.
            static const testsupport::DossierTemporaire dossier;
            f->choisitFichier = [](const QString &, const QString &) {
                return dossier.chemin(QStringLiteral("rapport.xlsx"));
            };
            f->afficheInformation = [](const QString &) {};
            f->ouvreFichier = [](const QString &) { return true; };
            f->ouvreDossier = [](const QString &) {};
            f->rgQuoiAfficher[2]->click();
            TFormRapportActivite *p = f.get();
            const TSurveillant *aed = e.annee->equipe().renvoieSurveillantAleatoire();
            zk::TChampDate *champ = aPremier ? f->edtDatePremierLundiPersonnalise : f->edtDateDernierLundiPersonnalise;
            QWidget *bouton = f->btnValider();
            return dialogue(std::move(f), champ, bouton, [p, aed, aPremier] {
                const TOptionsRapportActivite o = p->options(*aed);
                return aPremier ? o.premiereSemaine : o.derniereSemaine;
            });
        };
    };
    return {
        {"début de contrat", aed(0)},
        {"fin de contrat", aed(1)},
        {"naissance", aed(2)},
        {"semaine d'un nouveau planning",
         [dialogue](testsupport::TEnvironnementPlanner &e) {
             auto f = std::make_unique<TFormAjouterPlanningHebdomadaire>(nullptr, *e.annee, e.theme, QStringList());
             f->edtNom->setText(QStringLiteral("Planning de printemps"));
             f->rbBarrettesSemainier->setChecked(true);
             TFormAjouterPlanningHebdomadaire *p = f.get();
             zk::TChampDate *champ = f->semainePicker;
             QWidget *bouton = f->helper()->boutonValider();
             return dialogue(std::move(f), champ, bouton, [p] { return p->saisie().date; });
         }},
        {"début de l'importation", importation(true)},
        {"fin de l'importation", importation(false)},
        {"début du semainier", creationSemainier(true)},
        {"fin du semainier", creationSemainier(false)},
        {"rentrée des élèves", cinqDates(2)},
        {"dernier jour de classe", cinqDates(3)},
        {"dernier jour « Vie Scolaire »", cinqDates(4)},
        {"première semaine du rapport", rapport(true)},
        {"dernière semaine du rapport", rapport(false)},
    };
}

const TCasForme &casForme(const std::vector<TCasForme> &aCas, std::string_view aNom)
{
    const auto c = std::find_if(aCas.begin(), aCas.end(), [aNom](const TCasForme &k) { return k.nom == aNom; });
    EXPECT_NE(c, aCas.end()) << aNom;
    return *c;
}

TForme montre(const TCasForme &aCas, testsupport::TEnvironnementPlanner &aEnvironnement)
{
    TForme f = aCas.cree(aEnvironnement);
    f.fenetre->show();
    f.fenetre->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.fenetre.get()));
    return f;
}

// The reasons showing in aFenetre: the lines under the date fields, and the form's own lines.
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

// A confirm as aFin says: Enter in the field, or a real click on the confirm button.
enum class TFin { tab, entree, clic };

void confirme(TForme &aForme, TFin aFin)
{
    if (aFin == TFin::entree)
        QTest::keyClick(aForme.champ->ligne(), Qt::Key_Return);
    else if (aForme.confirmeParLien)
        aForme.confirmeParLien();
    else
        QTest::mouseClick(aForme.bouton, Qt::LeftButton, {}, QPoint(aForme.bouton->width() / 2, 5));
}

// The date a text reads, by the test's own reading: day and month of one or two digits, a year
// of four, or of two in this century. Nothing when the text is not made so.
std::optional<QDate> dateLue(const QString &aTexte)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})$"));
    const QRegularExpressionMatch m = forme.match(aTexte);
    if (!m.hasMatch())
        return std::nullopt;
    const int annee = m.captured(3).toInt() + (m.captured(3).size() == 2 ? 2000 : 0);
    return QDate(annee, m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace

// Each form's confirm clicked while a year is being typed: an incomplete year or none, a year of
// two digits out of order or out of the range, is not stored, and nothing completes it; a year
// of two digits that makes a date the form takes is stored as read. A confirm that takes the
// focus writes a year of two digits whole, which reads the same.
TEST(ChampDate, ConfirmePendantLaSaisieDeLAnnee)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    for (const TCasForme &c : formes()) {
        if (std::string_view(c.nom) == "naissance")
            continue;
        for (TFin fin : {TFin::clic, TFin::entree}) {
            TForme f = montre(c, e);
            if (fin == TFin::entree && !f.entree)
                continue;
            const QDate min = f.champ->minimumDate(), max = f.champ->maximumDate();
            const QString avant = QStringLiteral("%1/%2/")
                                      .arg(min.day() + 1, 2, 10, QLatin1Char('0'))
                                      .arg(min.month(), 2, 10, QLatin1Char('0'));
            const struct
            {
                QString texte;
                QString laisse; // once the field is left for the confirm
            } essais[] = {
                {avant + QString::number(min.year()).left(3), avant + QString::number(min.year()).left(3)},
                {avant, avant},
                {QStringLiteral("%1/%2/%3").arg(max.day()).arg(max.month()).arg(max.year() % 100 + 1),
                 QStringLiteral("%1/%2/%3").arg(max.day()).arg(max.month()).arg(max.year() + 1)}, // out of range
            };
            for (const auto &essai : essais) {
                SCOPED_TRACE(std::string(c.nom) + ", " + essai.texte.toStdString() +
                             (fin == TFin::clic ? ", clic" : ", Entrée"));
                entre(f.champ, nullptr, TEntree::fin);
                QTest::keyClick(f.champ->ligne(), Qt::Key_A, Qt::ControlModifier);
                tape(f.champ->ligne(), essai.texte);
                confirme(f, fin);
                EXPECT_FALSE(f.stocke());
                EXPECT_FALSE(raisonsVisibles(*f.fenetre).isEmpty());
                EXPECT_EQ(imprime(f.champ->text()), imprime(f.champ->ligne()->hasFocus() ? essai.texte : essai.laisse));
            }
        }
    }
    // The AED's contract: an end of two digits before the start is said and not stored; the
    // start set back before it, the same text is stored as read.
    TForme f = montre(formes()[1], e);
    auto *aed = static_cast<thrx::TFormSurveillant *>(f.fenetre.get());
    const QDate debut = f.champ->maximumDate().addDays(-30), fin = debut.addDays(-30);
    aed->edtDateDebutContrat()->setDate(debut);
    entre(f.champ, nullptr, TEntree::fin);
    QTest::keyClick(f.champ->ligne(), Qt::Key_A, Qt::ControlModifier);
    tape(f.champ->ligne(), fin.toString(QStringLiteral("dd/MM/yy")));
    EXPECT_EQ(
        imprime(f.champ->ligneRaison()->text()),
        imprime(QStringLiteral("La date de fin de contrat doit être postérieure à la date de début de contrat (%1).")
                    .arg(zk::formateDate(debut))));
    confirme(f, TFin::clic);
    EXPECT_FALSE(f.stocke());
    EXPECT_TRUE(f.champ->ligneRaison()->isVisible());
    aed->edtDateDebutContrat()->setDate(f.champ->minimumDate());
    EXPECT_FALSE(f.champ->ligneRaison()->isVisible());
    ASSERT_EQ(imprime(f.champ->text()),
              imprime(f.champ->ligne()->hasFocus() ? fin.toString(QStringLiteral("dd/MM/yy")) : zk::formateDate(fin)));
    confirme(f, TFin::clic);
    ASSERT_TRUE(f.stocke());
    EXPECT_EQ(imprime(f.stockee()), imprime(fin));
}

// Each form's date with a year of two digits, left by Tab for its confirm: the year is written
// whole and reads the same date, which the confirm then stores. The new planning's week is left
// by a real Tab, the others as Tab leaves them.
TEST(ChampDate, AnneeEcriteEnEntierPourLaConfirmation)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    for (const TCasForme &c : formes())
        testsupport::essaieLigne(c.nom, [&] {
            TForme f = montre(c, e);
            // The date it opens on, or a birth date.
            const QDate date = f.champ->facultatif() ? QDate(1990, 3, 12) : f.champ->date();
            ASSERT_TRUE(date.isValid());
            entre(f.champ, nullptr, TEntree::fin);
            QTest::keyClick(f.champ->ligne(), Qt::Key_A, Qt::ControlModifier);
            tape(f.champ->ligne(), date.toString(QStringLiteral("dd/MM/yy")));
            if (std::string_view(c.nom) == "semaine d'un nouveau planning") {
                QTest::keyClick(f.champ->ligne(), Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), f.bouton) << "Tab does not lead to « Valider »";
            } else
                f.bouton->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(imprime(f.champ->text()), imprime(zk::formateDate(date)));
            EXPECT_EQ(imprime(f.champ->date()), imprime(date));
            confirme(f, TFin::clic);
            ASSERT_TRUE(f.stocke());
            EXPECT_EQ(imprime(f.stockee()), imprime(date));
        });
}

// The wizard's link is a confirm: clicked while the last date reads « 06/07/ », greyed, it takes
// the focus and completes nothing, and no question asks; the date typed whole, the same click
// asks its question and the dates are taken.
TEST(ChampDate, LienDeLAssistant)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TForme f = montre(casForme(formes(), "dernier jour « Vie Scolaire »"), e);
    QLineEdit *ligne = f.champ->ligne();
    entre(f.champ, nullptr, TEntree::fin);
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    tape(ligne, QStringLiteral("06/07/"));
    confirme(f, TFin::clic);
    EXPECT_EQ(QApplication::focusWidget(), f.bouton) << "the click did not take the focus";
    EXPECT_EQ(imprime(f.champ->text()), "06/07/");
    EXPECT_EQ(imprime(f.champ->raisonAffichee()), "La date est incomplète.");
    EXPECT_FALSE(f.stocke());
    entre(f.champ, nullptr, TEntree::fin);
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    tape(ligne, QStringLiteral("06/07/2027"));
    confirme(f, TFin::clic);
    ASSERT_TRUE(f.stocke());
    EXPECT_EQ(imprime(f.stockee()), imprime(QDate(2027, 7, 6)));
}

// The new planning's week opens on today when it lies in the year, else on the nearer end of
// the year: its reason line empty, « Valider » on for the copy of that week.
TEST(ChampDate, SemaineDuNouveauPlanningDansLAnnee)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const thrx::TCalendrierScolaire &calendrier = e.annee->calendrierScolaire();
    const QDate premier = calendrier.rentreeVieScolaire()->date(),
                dernier = calendrier.dernierJourAnneeScolaire()->date();
    const struct
    {
        QDate aujourdhui, ouverte;
    } jours[] = {
        {premier.addDays(100), premier.addDays(100)},
        {premier, premier},
        {dernier, dernier},
        {premier.addDays(-1), premier},
        {premier.addDays(-45), premier},
        {dernier.addDays(1), dernier},
        {dernier.addDays(200), dernier},
    };
    const std::vector<TCasForme> cas = formes();
    const TCasForme &semaine = casForme(cas, "semaine d'un nouveau planning");
    for (const auto &c : jours) {
        SCOPED_TRACE("today " + zk::formateDate(c.aujourdhui).toStdString());
        const zk::THorlogeFixee horloge(QDateTime(c.aujourdhui, QTime(10, 0)));
        TForme f = montre(semaine, e);
        EXPECT_EQ(imprime(f.champ->date()), imprime(c.ouverte));
        EXPECT_EQ(imprime(f.champ->text()), imprime(zk::formateDate(c.ouverte)));
        f.champ->montreRaison();
        EXPECT_EQ(imprime(f.champ->raisonAffichee()), "");
        EXPECT_TRUE(f.bouton->isEnabled());
    }
}

// « Aujourd'hui » of the contract's start is offered only when today lies in the field's range
// and leaves a day for the contract's end: not in the December before a year that starts
// after the summer. Clicked, the start reads today and the dates are taken, no reason under them.
TEST(ChampDate, AujourdhuiDuDebutDeContratDansLAnnee)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const thrx::TCalendrierScolaire &calendrier = e.annee->calendrierScolaire();
    const QDate premier = calendrier.rentreeEleves()->date(), dernier = calendrier.dernierJourAnneeScolaire()->date();
    const struct
    {
        QDate aujourdhui;
        bool offert;
    } jours[] = {
        {QDate(premier.year() - 1, 12, 15), false},
        {premier.addDays(-1), false},
        {premier, false}, // the field reads it already
        {premier.addDays(100), true},
        {dernier.addDays(-1), true},
        {dernier, false},
        {dernier.addDays(1), false},
    };
    const std::vector<TCasForme> cas = formes();
    const TCasForme &debut = casForme(cas, "début de contrat");
    for (const auto &c : jours)
        testsupport::essaieLigne("today " + imprime(c.aujourdhui), [&] {
            const zk::THorlogeFixee horloge(QDateTime(c.aujourdhui, QTime(10, 0)));
            TForme f = montre(debut, e);
            auto *aed = static_cast<thrx::TFormSurveillant *>(f.fenetre.get());
            QToolButton *aujourdhui = aed->bouton(QStringLiteral("btnAujourdhui"));
            ASSERT_NE(aujourdhui, nullptr);
            EXPECT_EQ(aujourdhui->isVisible(), c.offert);
            EXPECT_EQ(imprime(raisonsVisibles(*f.fenetre).join(u'|')), "");
            if (c.aujourdhui.month() == 12 && c.aujourdhui < premier)
                enregistre(*f.fenetre, QStringLiteral("ecran12_aujourdhui_avant_l_annee.png"));
            if (!c.offert)
                return;
            if (c.aujourdhui == premier.addDays(100))
                enregistre(*f.fenetre, QStringLiteral("ecran12_aujourdhui_offert.png"));
            QTest::mouseClick(aujourdhui, Qt::LeftButton);
            EXPECT_EQ(imprime(f.champ->date()), imprime(c.aujourdhui));
            // The dates taken; the weeks worked may now exceed the contract's, which says so beside them.
            EXPECT_TRUE(aed->helper()->dates().acceptees());
            EXPECT_EQ(imprime(raisonsVisibles(*f.fenetre).filter(QStringLiteral("lblRaison")).join(u'|')), "");
            EXPECT_FALSE(aujourdhui->isVisible());
        });
}

// Whatever the program does to a field (dates, ranges, enabling) and whenever its button is
// clicked, with today fixed anywhere: the reason shows exactly when the field is refused and
// may say so (a whole date out of the range, or any refusal once edited), and the button is
// offered exactly when today lies in the range and the field does not read it.
TEST(ChampDate, RaisonEtBoutonSuiventChaqueChangement)
{
    constexpr int GRAINES = 12, ACTIONS = 40;
    const QDate origine(2025, 6, 1);
    for (int graine = 0; graine < GRAINES; ++graine) {
        std::mt19937 hasard(static_cast<unsigned>(graine));
        const auto jourAuHasard = [&] { return origine.addDays(std::uniform_int_distribution(0, 1100)(hasard)); };
        const zk::THorlogeFixee horloge(QDateTime(jourAuHasard(), QTime(10, 0)));
        TBanc b;
        QToolButton *bouton = b.champ->ajouteBoutonDate(
            {.nom = QStringLiteral("btnAujourdhui"), .date = [] { return zk::THorloge::aujourdhui(); }});
        const QDate aujourdhui = zk::THorloge::aujourdhui();
        bool editee = false;
        for (int n = 0; n < ACTIONS; ++n) {
            std::string action;
            switch (std::uniform_int_distribution(0, 5)(hasard)) {
            case 0:
            case 1: {
                const QDate d = std::uniform_int_distribution(0, 9)(hasard) == 0 ? QDate() : jourAuHasard();
                action = "setDate " + imprime(d);
                b.champ->setDate(d);
                break;
            }
            case 2: {
                const QDate minimum = jourAuHasard();
                const QDate maximum = minimum.addDays(std::uniform_int_distribution(0, 500)(hasard));
                action = "setDateRange " + imprime(minimum) + " " + imprime(maximum);
                b.champ->setDateRange(minimum, maximum);
                break;
            }
            case 3:
                action = b.champ->isEnabled() ? "disable" : "enable";
                b.champ->setEnabled(!b.champ->isEnabled());
                break;
            default:
                if (!bouton->isVisible() || !bouton->isEnabled())
                    continue;
                action = "click";
                QTest::mouseClick(bouton, Qt::LeftButton);
                editee = true;
                break;
            }
            const std::optional<QDate> lue = dateLue(b.champ->text());
            const bool dateEntiere = lue && lue->isValid();
            const bool dansLaPlage = dateEntiere && *lue >= b.champ->minimumDate() && *lue <= b.champ->maximumDate();
            const bool refusee = !dansLaPlage;
            const bool ditPourquoi = b.champ->isEnabled() && refusee && (editee || dateEntiere);
            const std::string etat = "seed " + std::to_string(graine) + ", today " + imprime(aujourdhui) + ", after " +
                                     action + ": « " + imprime(b.champ->text()) + " » in " +
                                     imprime(b.champ->minimumDate()) + " - " + imprime(b.champ->maximumDate());
            EXPECT_EQ(b.champ->ligneRaison()->isVisible(), ditPourquoi) << etat;
            const bool offert = aujourdhui >= b.champ->minimumDate() && aujourdhui <= b.champ->maximumDate() &&
                                !(dansLaPlage && *lue == aujourdhui);
            EXPECT_EQ(bouton->isVisible(), offert) << etat;
        }
    }
}

// The optional birth date: only an empty text is « Non renseignée »; digits that make no date
// say why and keep « Valider » off; in an empty field the first digit starts the day.
TEST(ChampDate, DateFacultative)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const QString incomplete = QStringLiteral("La date est incomplète.");
    const struct
    {
        TEntree entree;
        const char *touches;
        const char *texte;
        QString raison;
        std::optional<QDate> stockee; // nothing: the dialog stays open
    } cas[] = {
        {TEntree::jour, "", "", {}, QDate()},
        {TEntree::tab, "12/03/2001", "12/03/2001", {}, QDate(2001, 3, 12)},
        {TEntree::mois, "12032001", "12/03/2001", {}, QDate(2001, 3, 12)},
        {TEntree::annee, "12/03/90", "12/03/90", {}, QDate(1990, 3, 12)},
        {TEntree::tab, "12/03\t", "12/03/", incomplete, std::nullopt},
        {TEntree::tab, "1203", "12/03/", incomplete, std::nullopt},
        {TEntree::tab, "31/02/1990", "31/02/1990", QStringLiteral("Cette date n'existe pas."), std::nullopt},
        {TEntree::tab, "12/03/2001<<<<<<<<<<", "", {}, QDate()},
        {TEntree::tab, "12/03/2001<<<<<<<<<<\t", "", {}, QDate()},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.touches, [&] {
            TForme f = montre(formes()[2], e);
            auto *aed = static_cast<thrx::TFormSurveillant *>(f.fenetre.get());
            entre(f.champ, aed->rbFemme(), c.entree);
            // Entered, it shows no date standing for « none ».
            EXPECT_TRUE(f.champ->text().isEmpty());
            EXPECT_EQ(imprime(f.champ->ligne()->placeholderText()), "Non renseignée");
            tape(f.champ->ligne(), QString::fromLatin1(c.touches));
            EXPECT_EQ(f.champ->text().toStdString(), c.texte);
            EXPECT_EQ((f.champ->ligneRaison()->isVisible() ? f.champ->ligneRaison()->text() : QString()).toStdString(),
                      c.raison.toStdString());
            EXPECT_EQ(aed->helper()->boutonValider()->isEnabled(), c.stockee.has_value());
            confirme(f, TFin::clic);
            ASSERT_EQ(f.stocke(), c.stockee.has_value());
            if (c.stockee)
                EXPECT_EQ(imprime(f.stockee()), imprime(*c.stockee));
        });
}

// What is drawn from a date follows its text at each change: the weeks of the contract, the
// order said under the later date after a paste.
TEST(ChampDate, CeQuiEnDecouleSuitLeTexte)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TForme f = montre(formes()[1], e);
    auto *aed = static_cast<thrx::TFormSurveillant *>(f.fenetre.get());
    auto *semaines = aed->findChild<QLabel *>(QStringLiteral("lblNombreSemaines"));
    zk::TChampDate *debut = aed->edtDateDebutContrat();
    const QDate premier = debut->minimumDate(), quatreSemaines = premier.addDays(28);
    debut->setDate(premier);
    entre(f.champ, nullptr, TEntree::fin);
    QTest::keyClick(f.champ->ligne(), Qt::Key_A, Qt::ControlModifier);
    tape(f.champ->ligne(), quatreSemaines.toString(QStringLiteral("dd/MM/yyyy")).left(9));
    EXPECT_EQ(semaines->text().toStdString(), "Les dates sont incohérentes");
    tape(f.champ->ligne(), quatreSemaines.toString(QStringLiteral("yyyy")).right(1));
    EXPECT_EQ(semaines->text().toStdString(), "Soit 4 semaines pleines au maximum");
    const QDate apres = premier.addDays(60);
    QGuiApplication::clipboard()->setText(apres.toString(Qt::ISODate));
    entre(debut, nullptr, TEntree::mois);
    QTest::keyClick(debut->ligne(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.champ->ligneRaison()->text().toStdString(),
              QStringLiteral("La date de fin de contrat doit être postérieure à la date de début de contrat (%1).")
                  .arg(zk::formateDate(apres))
                  .toStdString());
    EXPECT_TRUE(f.champ->ligneRaison()->isVisible());
    EXPECT_FALSE(aed->helper()->boutonValider()->isEnabled());
}

namespace {

// One gesture of a random entry.
struct TGeste
{
    enum { clic, doubleClic, touche, caractere, ctrlA } genre;
    int valeur; // x of a click (per mille of the width), the key, the character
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
        case TGeste::caractere:
            s += " " + std::string(1, char(g.valeur));
            break;
        case TGeste::ctrlA:
            s += " Ctrl+A";
            break;
        }
    }
    return s;
}

std::vector<TGeste> gestesAuHasard(std::mt19937 &aHasard)
{
    static const int touches[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                  Qt::Key_Home,      Qt::Key_End,    Qt::Key_Up,   Qt::Key_Down};
    std::vector<TGeste> gestes(std::uniform_int_distribution(1, 14)(aHasard));
    for (TGeste &g : gestes) {
        const int tirage = std::uniform_int_distribution(0, 99)(aHasard);
        if (tirage < 8)
            g = {TGeste::clic, std::uniform_int_distribution(0, 1000)(aHasard)};
        else if (tirage < 12)
            g = {TGeste::doubleClic, std::uniform_int_distribution(0, 1000)(aHasard)};
        else if (tirage < 38)
            g = {TGeste::touche, touches[std::uniform_int_distribution(0, 7)(aHasard)]};
        else if (tirage < 44)
            g = {TGeste::caractere, '/'};
        else if (tirage < 46)
            g = {TGeste::ctrlA, 0};
        else
            g = {TGeste::caractere, '0' + std::uniform_int_distribution(0, 9)(aHasard)};
    }
    return gestes;
}

void joue(zk::TChampDate *aChamp, const std::vector<TGeste> &aGestes)
{
    QLineEdit *ligne = aChamp->ligne();
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() / 2, ligne->height() / 2));
    for (const TGeste &g : aGestes) {
        const QPoint ou(g.valeur * (ligne->width() - 1) / 1000, ligne->height() / 2);
        switch (g.genre) {
        case TGeste::clic:
            QTest::mouseClick(ligne, Qt::LeftButton, {}, ou);
            break;
        case TGeste::doubleClic:
            QTest::mouseDClick(ligne, Qt::LeftButton, {}, ou);
            break;
        case TGeste::touche:
            QTest::keyClick(ligne, Qt::Key(g.valeur));
            break;
        case TGeste::caractere:
            QTest::keyClick(ligne, char(g.valeur));
            break;
        case TGeste::ctrlA:
            QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
            break;
        }
    }
}

// The rule after aFin: the breach, or empty. Tab: the field is left, and its text reads the date
// it holds, or a reason shows and the confirm is off. A confirm: the form stored exactly the
// date the text read, in its range, or it stayed open with a reason showing.
std::string verifie(TForme &aForme, TFin aFin, const QString &aLu)
{
    zk::TChampDate *champ = aForme.champ;
    const std::string etat = " (text « " + aLu.toStdString() + " », now « " + champ->text().toStdString() + " »)";
    const std::optional<QDate> lue = dateLue(aLu);
    const bool dansSaPlage = lue && lue->isValid() && *lue >= champ->minimumDate() && *lue <= champ->maximumDate();
    if (aFin == TFin::tab) {
        if (champ->ligne()->hasFocus())
            return "Tab did not leave the field" + etat;
        const std::optional<QDate> apres = dateLue(champ->text());
        const bool accepte =
            apres && apres->isValid() && *apres >= champ->minimumDate() && *apres <= champ->maximumDate();
        if (accepte && champ->date() != *apres)
            return "the field does not hold the date its text reads" + etat;
        if (!accepte && !(champ->text().isEmpty() && champ->facultatif()) && champ->raisonAffichee().isEmpty())
            return "a text that reads no date in range has no reason" + etat;
        return {};
    }
    if (aForme.stocke()) {
        if (!dansSaPlage && !(aLu.isEmpty() && champ->facultatif()))
            return "stored though the text reads no date in range" + etat;
        if (aForme.stockee() != (lue ? *lue : QDate()))
            return "stored " + aForme.stockee().toString(Qt::ISODate).toStdString() + ", not the date read" + etat;
        return {};
    }
    if (raisonsVisibles(*aForme.fenetre).isEmpty())
        return "the form stayed open and no reason says why" + etat;
    return {};
}

} // namespace

// Any entry into any date field of the forms, then Tab, Enter or a real click on the confirm
// button: the form stored exactly the date the text read, or stayed open with a reason showing.
TEST(ChampDate, ToutesLesFrappesSuiventLaRegle)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    constexpr int SEQUENCES = 12;
    const std::vector<TCasForme> cas = formes();
    for (size_t n = 0; n < cas.size(); ++n) {
        SCOPED_TRACE(cas[n].nom);
        std::optional<TForme> f;
        QDate depart;
        for (int s = 0; s < SEQUENCES; ++s)
            for (TFin fin : {TFin::tab, TFin::entree, TFin::clic}) {
                if (!f) {
                    f = montre(cas[n], e);
                    depart = f->champ->date();
                }
                if (fin == TFin::entree && !f->entree)
                    continue;
                const unsigned graine = 1000u * unsigned(n) + unsigned(s);
                std::mt19937 hasard(graine);
                const std::vector<TGeste> gestes = gestesAuHasard(hasard);
                f->champ->setDate(depart);
                joue(f->champ, gestes);
                const QString lu = f->champ->text();
                if (fin == TFin::tab)
                    QTest::keyClick(f->champ->ligne(), Qt::Key_Tab);
                else
                    confirme(*f, fin);
                if (const std::string faute = verifie(*f, fin, lu); !faute.empty())
                    ADD_FAILURE() << "seed " << graine << ", ending " << int(fin) << ":" << decrit(gestes) << ": "
                                  << faute;
                if (fin != TFin::tab && f->stocke())
                    f.reset();
            }
    }
}

namespace {

// The widgets that draw something in aFenetre (those without visible children), their
// rectangles in the window.
std::vector<std::pair<QWidget *, QRect>> feuilles(QWidget &aFenetre)
{
    std::vector<std::pair<QWidget *, QRect>> f;
    for (QWidget *w : aFenetre.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const QList<QWidget *> enfants = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::any_of(enfants.begin(), enfants.end(), [](QWidget *e) { return e->isVisible(); }))
            continue;
        f.emplace_back(w, QRect(w->mapTo(&aFenetre, QPoint(0, 0)), w->size()));
    }
    return f;
}

} // namespace

// The AED dialog, the wizard's dates, the import and the board creation panel at 1366 x 768,
// a date refused in each: its reason shows whole under its field, overlaps nothing, and
// nothing moved for it.
TEST(ChampDate, EcransAvecUneDateRefusee)
{
    testsupport::TEnvironnementPlanner e(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    const std::vector<TCasForme> cas = formes();
    for (const char *nom : {"fin de contrat", "dernier jour de classe", "fin de l'importation", "fin du semainier"})
        testsupport::essaieLigne(nom, [&] {
            TForme f = casForme(cas, nom).cree(e);
            f.fenetre->resize(1366, 768);
            f.fenetre->show();
            f.fenetre->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.fenetre.get()));
            // Laid out at its size: the rooms of the reasons follow the widths they are given.
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
            }
            const QRect rangee(f.champ->ligne()->mapTo(f.fenetre.get(), QPoint(0, 0)), f.champ->ligne()->size());
            std::map<QWidget *, QRect> avant;
            for (const auto &[w, r] : feuilles(*f.fenetre))
                avant[w] = r;
            entre(f.champ, nullptr, TEntree::fin);
            QTest::keyClick(f.champ->ligne(), Qt::Key_A, Qt::ControlModifier);
            tape(f.champ->ligne(), f.champ->maximumDate().addDays(40).toString(QStringLiteral("dd/MM/yyyy")));
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
            }
            QLabel *raison = f.champ->ligneRaison();
            ASSERT_TRUE(raison->isVisible());
            EXPECT_LE(raison->heightForWidth(raison->width()), raison->height()) << "the reason is cut";
            const QRect place(raison->mapTo(f.fenetre.get(), QPoint(0, 0)),
                              QSize(raison->width(), raison->heightForWidth(raison->width())));
            for (const auto &[w, r] : feuilles(*f.fenetre)) {
                if (w == raison)
                    continue;
                EXPECT_FALSE(r.intersects(place))
                    << "the reason overlaps " << w->metaObject()->className() << " " << w->objectName().toStdString();
                // Nothing on the field's row moves or changes size: its label, the field, what
                // stands beside it.
                if (const auto a = avant.find(w);
                    a != avant.end() && a->second.top() < rangee.bottom() && a->second.bottom() > rangee.top())
                    EXPECT_EQ(a->second, r)
                        << w->metaObject()->className() << " " << w->objectName().toStdString() << " moved";
            }
            // Beside the other screenshots, for a person to look at.
            EXPECT_TRUE(f.fenetre->grab().save(dossierCaptures() +
                                               QStringLiteral("/date_refusee_%1.png").arg(f.champ->objectName())));
        });
}
