// A date or time typed into its field is taken as typed: the digits overwrite the section under
// the cursor, and a value outside the field's range stays on screen, refused with its reason.
#include "zk/src/gui/SaisieDates.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// How the user gets into the field before typing.
enum class TEntree { clicAuJour, clicALaFin, tab, toutSelectionne };

const char *nomEntree(TEntree aEntree)
{
    switch (aEntree) {
    case TEntree::clicAuJour:
        return "clic sur le jour";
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
        QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2, milieu));
        break;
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
    ASSERT_TRUE(aChamp->hasFocus()) << nomEntree(aEntree);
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
        {"28/08/2026", QDate(2026, 8, 28)},
        {"28082026", QDate(2026, 8, 28)},
        {"3/2/2027", QDate(2027, 2, 3)},
        {"31/12/2026", QDate(2026, 12, 31)},
        {"28/08/2027", QDate(2027, 8, 28)},
    };
    for (TEntree entree : {TEntree::clicAuJour, TEntree::clicALaFin, TEntree::tab, TEntree::toutSelectionne})
        for (const auto &f : frappes) {
            SCOPED_TRACE(std::string(nomEntree(entree)) + " puis " + f.tape);
            QWidget fenetre;
            auto *colonne = new QVBoxLayout(&fenetre);
            auto *avant = new QLineEdit(&fenetre);
            auto *champ = new QDateEdit(&fenetre);
            champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            champ->setCalendarPopup(true);
            champ->setDateRange(premier, dernier);
            champ->setDate(premier);
            colonne->addWidget(avant);
            colonne->addWidget(champ);
            fenetre.show();
            entre(champ, avant, entree);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(f.tape));
            EXPECT_EQ(champ->date(), f.attendue);
            avant->setFocus();
            EXPECT_EQ(champ->date(), f.attendue);
            EXPECT_EQ(champ->text(), f.attendue.toString(QStringLiteral("dd/MM/yyyy")));
            const bool dedans = f.attendue <= dernier;
            EXPECT_EQ(zk::dansSaPlage(*champ), dedans);
            EXPECT_EQ(zk::raisonHorsPlage(*champ),
                      dedans ? QString() : QStringLiteral("La date doit être comprise entre le 01/08/2026 et le 31/07/2027."));
        }
}
