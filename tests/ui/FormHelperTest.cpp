/*
 * Drives TFormHelper on real QDialog objects and checks the geometry of the bottom panel, the
 * rules for closing, the fit to a small screen and the help link. Options are set on the helper
 * before configurerAffichage lays the frame out, then the dialog is shown and its events are
 * processed, because positions and visibility only mean something after that. Keys and clicks are
 * then sent as synchronous Qt events, and the outcome is read from the form's visibility, its
 * result code and the questions recorded. A new dialog is built for each scenario, since closing
 * one and the questions it asked leave state behind.
 */
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zk;

namespace {

// A dialog with the standard frame, 600 pixels wide, whose confirmations are answered by
// the test and recorded.
struct Dialogue
{
    QDialog form;
    TFormHelper *helper;
    QStringList questions;
    // Answer given to each confirmation: true lets the closing go on, false keeps the dialog open.
    // A test can change it between two actions on the same dialog.
    bool reponse = true;

    explicit Dialogue(const QString &url = QString())
    {
        form.resize(600, 300);
        helper = new TFormHelper(&form, QStringLiteral("Essai"), url);
        // The question is stored before the answer is returned, so a refused confirmation is
        // recorded too. The lambda holds this, so the Dialogue has to stay at its address for as
        // long as the helper may ask.
        helper->setDemandeConfirmation([this](const QString &q) {
            questions << q;
            return reponse;
        });
    }
    void montre()
    {
        // Showing only queues part of the work; the pending layout and resize events are processed
        // here so that geometry read afterwards is final.
        form.show();
        QApplication::processEvents();
    }
    void touche(int k)
    {
        // sendEvent delivers the key before it returns, so the test can check the dialog on the
        // next line. It goes straight to the form, whatever control has the focus.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
    }
};

} // namespace

// The expected abscissas follow from a 600-pixel panel, 200-pixel buttons, a margin of 10 and a
// gap of 5. On the right, "Annuler" sits at 600 - 200 - 10 = 390 and "Valider" at 390 - 5 - 200 =
// 185. Centred, the pair takes 405, so it starts at 195 / 2 = 97 and "Annuler" at 97 + 205 = 302.
// A lone centred button is expected at 197, which is (600 - 205) / 2 and not 200: the gap still
// counts.
TEST(FormHelper, PanneauDuBasEtBoutons)
{
    // The icon size is written below as a literal 32 by 32, so another glyph size stops the test
    // here instead of failing in each row.
    ASSERT_EQ(TAILLE_GLYPHES, 32);
    const struct
    {
        TPositionBoutonsValiderAnnuler position;
        bool annuler;
        int xValider;
        // -1 marks the rows without "Annuler"; it is not compared, because the geometry of that
        // button is read only when c.annuler is true.
        int xAnnuler;
    } cas[] = {
        {TPositionBoutonsValiderAnnuler::tpbADroite, true, 185, 390},
        {TPositionBoutonsValiderAnnuler::tpbAuCentre, true, 97, 302},
        {TPositionBoutonsValiderAnnuler::tpbADroite, false, 390, -1},
        {TPositionBoutonsValiderAnnuler::tpbAuCentre, false, 197, -1},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(
            std::string(c.position == TPositionBoutonsValiderAnnuler::tpbADroite ? "on the right" : "centred") +
                (c.annuler ? ", with « Annuler »" : ""),
            [&] {
                Dialogue d(QStringLiteral("https://aide.example.fr"));
                d.helper->positionBoutonsValiderEtAnnuler = c.position;
                d.helper->afficherBoutonAnnuler = c.annuler;
                d.helper->configurerAffichage();
                d.montre();
                QWidget *bas = d.helper->panneauDuBas();
                // The abscissas hold for this width only. The assertion leaves just the lambda, so
                // the following rows still run.
                ASSERT_EQ(bas->width(), 600);
                EXPECT_EQ(bas->height(), 50);
                // The panel must touch the bottom edge: its top plus its 50 pixels has to equal
                // the form's height.
                EXPECT_EQ(bas->y() + bas->height(), d.form.height());
                QToolButton *v = d.helper->boutonValider();
                EXPECT_EQ(v->geometry(), QRect(c.xValider, 5, 200, 40)) << static_cast<int>(c.position) << c.annuler;
                EXPECT_EQ(v->iconSize(), QSize(32, 32));
                EXPECT_TRUE(v->autoRaise());
                EXPECT_EQ(v->text(), "Valider");
                EXPECT_EQ(v->toolTip(), "Fermer la boîte de dialogue et valider");
                // isVisible is true only when the parents are shown as well, hence the call to
                // montre before this check.
                EXPECT_EQ(d.helper->boutonAnnuler()->isVisible(), c.annuler);
                if (c.annuler) {
                    EXPECT_EQ(d.helper->boutonAnnuler()->geometry(), QRect(c.xAnnuler, 5, 200, 40));
                    EXPECT_FALSE(v->isEnabled()); // "Valider" starts disabled
                } else {
                    EXPECT_TRUE(v->isEnabled()); // without "Annuler" the dialog must stay closable
                }
                // The square help button ends at x = 50, clear of the leftmost "Valider", which
                // starts at 97.
                EXPECT_EQ(d.helper->boutonAide()->geometry(), QRect(10, 5, 40, 40));
                EXPECT_TRUE(d.helper->boutonAide()->isVisible());
                EXPECT_FALSE(d.helper->boutonDebug()->isVisible());
            });
}

// Widening the dialog once it is shown must move the buttons with the right edge: from 390 at 600
// pixels wide to 590 at 800.
TEST(FormHelper, ResizeReplaceLesBoutons)
{
    Dialogue d;
    d.helper->retaillable = true;
    int appels = 0;
    d.helper->onEvenementResize = [&] { ++appels; };
    d.helper->configurerAffichage();
    d.montre();
    d.form.resize(800, 300);
    QApplication::processEvents();
    EXPECT_EQ(d.helper->boutonAnnuler()->x(), 800 - 200 - 10);
    // The exact number of calls is left open, since showing and resizing can each bring resize
    // events.
    EXPECT_GT(appels, 0);
    EXPECT_FALSE(d.helper->boutonAide()->isVisible()); // no help address
}

TEST(FormHelper, ReglesDeFermeture)
{
    { // Return without confirmation closes at once with OK.
        Dialogue d;
        // Both switches matter: the first removes the question, the second enables "Valider". With
        // the button left disabled, Return would do nothing, as the next block shows.
        d.helper->confirmerAvantValider = false;
        d.helper->desactiverBoutonValider = false;
        d.helper->configurerAffichage();
        d.montre();
        d.touche(Qt::Key_Return);
        EXPECT_TRUE(d.questions.isEmpty());
        EXPECT_FALSE(d.form.isVisible());
        EXPECT_EQ(d.form.result(), QDialog::Accepted);
    }
    { // Return while "Valider" is disabled does nothing.
        Dialogue d;
        d.montre();
        d.touche(Qt::Key_Return);
        EXPECT_TRUE(d.form.isVisible());
    }
    { // Escape asks before cancelling; No keeps the dialog, Yes cancels.
        Dialogue d;
        d.montre();
        d.reponse = false;
        d.touche(Qt::Key_Escape);
        // The strings are compared exactly, including the no-break space that French typography
        // puts before the question mark.
        EXPECT_EQ(d.questions, QStringList{"Fermer la boîte de dialogue et annuler\u00A0?"});
        EXPECT_TRUE(d.form.isVisible());
        d.reponse = true;
        // Same dialog, now answered with yes, and cancelled by the button instead of the key.
        // Rejected is 0, which is also the result of a dialog not yet closed, so the visibility
        // check is the one that proves the closing.
        d.helper->boutonAnnuler()->click();
        EXPECT_FALSE(d.form.isVisible());
        EXPECT_EQ(d.form.result(), QDialog::Rejected);
    }
    { // Without "Annuler", Escape validates (with its confirmation).
        Dialogue d;
        // Removing "Annuler" also leaves "Valider" enabled, although desactiverBoutonValider is
        // not touched here, so Escape has a way to end with Accepted.
        d.helper->afficherBoutonAnnuler = false;
        d.helper->configurerAffichage();
        d.montre();
        d.touche(Qt::Key_Escape);
        EXPECT_EQ(d.questions, QStringList{"Fermer la boîte de dialogue et valider\u00A0?"});
        EXPECT_EQ(d.form.result(), QDialog::Accepted);
        EXPECT_FALSE(d.form.isVisible());
    }
    { // The personal message replaces the standard question.
        Dialogue d;
        d.helper->desactiverBoutonValider = false;
        // The outer spaces are there to be trimmed: the recorded question must come without them,
        // while the no-break space inside it stays.
        d.helper->messageConfirmationValiderPersonnalise = "  Enregistrer les absences\u00A0?  ";
        d.helper->configurerAffichage();
        d.montre();
        d.helper->boutonValider()->click();
        EXPECT_EQ(d.questions, QStringList{"Enregistrer les absences\u00A0?"});
        EXPECT_EQ(d.form.result(), QDialog::Accepted);
    }
    { // Escape and Return off: neither closes the dialog.
        Dialogue d;
        d.helper->escapeActive = false;
        d.helper->returnActive = false;
        // "Valider" is enabled so that the lack of reaction to Return can only come from
        // returnActive, not from a disabled button.
        d.helper->desactiverBoutonValider = false;
        d.helper->configurerAffichage();
        d.montre();
        d.touche(Qt::Key_Escape);
        d.touche(Qt::Key_Return);
        EXPECT_TRUE(d.form.isVisible());
        EXPECT_TRUE(d.questions.isEmpty());
    }
}

// Dialogs drawn for a large screen, scaled down to an 800 x 600 one: the bottom panel's
// buttons stay inside it, apart from each other, their text whole or (when even that cannot
// fit) their icon alone.
TEST(FormHelper, BoutonsTiennentDansUnDialogueMisALEchelleDUnEcran800x600)
{
    using enum TPositionBoutonsValiderAnnuler;
    const struct
    {
        // Size the dialog is drawn at, before retaille fits it. Nine rows are too high for the
        // screen, and 1000 x 700 is too wide as well.
        QSize taille;
        TPositionBoutonsValiderAnnuler position;
        bool annuler;
        bool texte; // the captions can be read in full
    } cas[] = {
        {{620, 820}, tpbADroite, true, true},    {{620, 820}, tpbAuCentre, true, true},
        {{560, 900}, tpbADroite, false, true},   {{560, 900}, tpbAuCentre, false, true},
        {{1000, 700}, tpbADroite, true, true},   {{480, 900}, tpbADroite, true, true},
        // Fitted rather than scaled, 300 pixels still hold both captions; 200 do not.
        {{300, 1000}, tpbAuCentre, true, true},  {{300, 1000}, tpbADroite, true, true},
        {{200, 1000}, tpbAuCentre, true, false}, {{200, 1000}, tpbADroite, true, false},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(
            testing::Message() << c.taille.width() << "x" << c.taille.height() << " position "
                               << static_cast<int>(c.position) << " annuler " << c.annuler,
            [&] {
                Dialogue d(QStringLiteral("https://aide.example.fr"));
                auto *grille = new QFormLayout(d.helper->panneauPrincipal());
                grille->addRow(QStringLiteral("Nom de l'AED\u00A0:"), new QLineEdit(QStringLiteral("Camille Martin")));
                // The order counts: drawn size first, then the options and the layout of the
                // frame, then the fit to 800 x 600, and only then the display.
                d.form.resize(c.taille);
                d.helper->positionBoutonsValiderEtAnnuler = c.position;
                d.helper->afficherBoutonAnnuler = c.annuler;
                d.helper->desactiverBoutonValider = false;
                d.helper->configurerAffichage();
                // Fitted by its layout, not scaled.
                ASSERT_EQ(retaille(&d.form, false, QSize(800, 600)), 100);
                d.montre();
                EXPECT_LE(d.form.width(), 800);
                // The height is held to 550, not 600: 50 pixels of the screen are kept out of the
                // dialog, while the width may use the full 800.
                EXPECT_LE(d.form.height(), 550);

                const QWidget *bas = d.helper->panneauDuBas();
                std::vector<QToolButton *> visibles;
                // Hidden buttons are left out, as their geometry may be stale and would spoil the
                // overlap check.
                for (QToolButton *b : {d.helper->boutonAide(), d.helper->boutonValider(), d.helper->boutonAnnuler()})
                    if (b->isVisible())
                        visibles.push_back(b);
                ASSERT_EQ(visibles.size(), c.annuler ? 3u : 2u);
                for (std::size_t i = 0; i < visibles.size(); ++i) {
                    const QToolButton *b = visibles[i];
                    // rect() is in the panel's own coordinates and geometry() in those of the
                    // button's parent, so the comparison relies on the buttons being direct
                    // children of the panel.
                    EXPECT_TRUE(bas->rect().contains(b->geometry())) << b->objectName().toStdString();
                    // The size hint follows the button's current style, so a button at least that
                    // wide shows its caption uncut, or its icon when the caption is dropped.
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
                    // Starting at i + 1 compares each pair once: three pairs for three buttons.
                    for (std::size_t j = i + 1; j < visibles.size(); ++j)
                        EXPECT_FALSE(b->geometry().intersects(visibles[j]->geometry()))
                            << b->objectName().toStdString() << " / " << visibles[j]->objectName().toStdString();
                }
                // The two closing buttons share one style, so the captions stay or go together.
                const Qt::ToolButtonStyle style = c.texte ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
                EXPECT_EQ(d.helper->boutonValider()->toolButtonStyle(), style);
                if (c.annuler) {
                    EXPECT_EQ(d.helper->boutonAnnuler()->toolButtonStyle(), style);
                }
            });
}

// A dialog larger than its screen, shown without its opener fitting it first (the frame fits it
// as it shows), whether its size is free or fixed: it fits the screen's work area, its content
// scrolls and its closing buttons stay in view below it.
TEST(FormHelper, UnDialoguePlusGrandQueSonEcranYTientEnSAffichant)
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    // The sizes below derive from the real screen, so the test is not tied to one resolution.
    const QSize utile = tailleUtileFenetre(ecran->availableGeometry().size());
    // setFixedSize sets the minimum and the maximum alike, so on the second pass the fit also has
    // to overcome those limits.
    for (const bool fixe : {false, true}) {
        SCOPED_TRACE(fixe ? "taille fixe" : "taille libre");
        Dialogue d;
        auto *contenu = new QWidget;
        // A minimum 300 pixels beyond the work area both ways cannot be squeezed by a layout; only
        // scrolling can make it fit.
        contenu->setMinimumSize(utile + QSize(300, 300));
        (new QVBoxLayout(d.helper->panneauPrincipal()))->addWidget(contenu);
        if (fixe)
            d.form.setFixedSize(utile + QSize(320, 380));
        else
            d.form.resize(utile + QSize(320, 380));
        // montre is not used here because it would process events before the immediate check that
        // follows.
        d.form.show();
        // At once, as a caller that reads the dialog right after showing it sees it.
        EXPECT_TRUE(contenu->isVisible());
        QApplication::processEvents();
        EXPECT_LE(d.form.width(), utile.width());
        EXPECT_LE(d.form.height(), utile.height());
        EXPECT_NE(d.form.findChild<QScrollArea *>(), nullptr);
        // The buttons' positions are relative to their panel, so they are mapped to the form
        // before being compared with its rectangle.
        for (QToolButton *b : {d.helper->boutonValider(), d.helper->boutonAnnuler()})
            EXPECT_TRUE(d.form.rect().contains(QRect(b->mapTo(&d.form, QPoint(0, 0)), b->size())))
                << b->objectName().toStdString();
    }
}

// Escape typed in any control of the dialog reaches the frame's rule: with Escape off it never
// closes the dialog; with Escape on it cancels (or validates without "Annuler") after asking.
TEST(FormHelper, EchapNeFermeQueSiLeCadreLePermet)
{
    const struct
    {
        bool escapeActive;
        bool annuler;
        // When false, the dialog must stay visible, ask nothing and keep a result of 0; resultat
        // is then not read.
        bool ferme;
        int resultat;
        const char *question;
    } cas[] = {
        {false, true, false, QDialog::Rejected, nullptr},
        {false, false, false, QDialog::Rejected, nullptr},
        {true, true, true, QDialog::Rejected, "Fermer la boîte de dialogue et annuler\u00A0?"},
        {true, false, true, QDialog::Accepted, "Fermer la boîte de dialogue et valider\u00A0?"},
    };
    for (const auto &c : cas) {
        for (int focus = 0; focus < 3; ++focus) {
            SCOPED_TRACE(testing::Message()
                         << "escape " << c.escapeActive << " annuler " << c.annuler << " focus " << focus);
            Dialogue d;
            auto *grille = new QFormLayout(d.helper->panneauPrincipal());
            auto *texte = new QLineEdit;
            auto *liste = new QComboBox;
            liste->addItems({QStringLiteral("Lundi"), QStringLiteral("Mardi")});
            grille->addRow(QStringLiteral("Nom\u00A0:"), texte);
            grille->addRow(QStringLiteral("Jour\u00A0:"), liste);
            d.helper->escapeActive = c.escapeActive;
            d.helper->afficherBoutonAnnuler = c.annuler;
            d.helper->configurerAffichage();
            d.montre();
            // In the rows with "Annuler", "Valider" is disabled, so that target also checks that
            // the key gets past a disabled control.
            QWidget *cibles[] = {texte, liste, d.helper->boutonValider()};
            // Sent to the control, as the keyboard does: unused there, it goes up to the dialog.
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(cibles[focus], &echap);
            EXPECT_EQ(!d.form.isVisible(), c.ferme);
            EXPECT_EQ(d.form.result(), c.ferme ? c.resultat : 0);
            EXPECT_EQ(d.questions, c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
        }
    }
}

TEST(FormHelper, LienAideAuLieuDuBouton)
{
    QDialog form;
    auto *lien = new QLabel(&form);
    // The helper is not handed the label: it has to recognise it in the form by this object name.
    lien->setObjectName("lblURL");
    form.resize(500, 200);
    auto *h = new TFormHelper(&form, "Essai", "https://aide.example.fr/page");
    QStringList ouverts;
    // Replaces the opening of the address by a record of it, so the click can be checked without
    // leaving the test.
    h->setOuvreurURL([&](const QString &u) { ouverts << u; });
    h->afficherURL = true;
    h->libelleURL = "Aide en ligne";
    h->configurerAffichage();
    form.show();
    QApplication::processEvents();
    // An address is given here too, but the link takes the button's place; in the first test the
    // same button is visible.
    EXPECT_FALSE(h->boutonAide()->isVisible());
    EXPECT_TRUE(lien->isVisible());
    EXPECT_EQ(lien->text(), "Aide en ligne");
    EXPECT_EQ(lien->x(), 10);
    EXPECT_TRUE(lien->font().underline());
    // Only the release is sent, so the link must react to it alone. The list of held buttons is
    // empty because the left one is already up by then.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), lien->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lien, &clic);
    EXPECT_EQ(ouverts, QStringList{"https://aide.example.fr/page"});
}
