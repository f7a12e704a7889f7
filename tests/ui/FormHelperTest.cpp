#include "zk/src/Configuration.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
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
    bool reponse = true;

    explicit Dialogue(const QString &url = QString())
    {
        form.resize(600, 300);
        helper = new TFormHelper(&form, QStringLiteral("Essai"), url);
        helper->setDemandeConfirmation([this](const QString &q) {
            questions << q;
            return reponse;
        });
    }
    void montre()
    {
        form.show();
        QApplication::processEvents();
    }
    void touche(int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
    }
};

} // namespace

TEST(FormHelper, PanneauDuBasEtBoutons)
{
    ASSERT_EQ(TAILLE_GLYPHES, 32);
    const struct
    {
        TPositionBoutonsValiderAnnuler position;
        bool annuler;
        int xValider;
        int xAnnuler;
    } cas[] = {
        {TPositionBoutonsValiderAnnuler::tpbADroite, true, 185, 390},
        {TPositionBoutonsValiderAnnuler::tpbAuCentre, true, 97, 302},
        {TPositionBoutonsValiderAnnuler::tpbADroite, false, 390, -1},
        {TPositionBoutonsValiderAnnuler::tpbAuCentre, false, 197, -1},
    };
    for (const auto &c : cas) {
        Dialogue d(QStringLiteral("https://aide.example.fr"));
        d.helper->positionBoutonsValiderEtAnnuler = c.position;
        d.helper->afficherBoutonAnnuler = c.annuler;
        d.helper->configurerAffichage();
        d.montre();
        QWidget *bas = d.helper->panneauDuBas();
        ASSERT_EQ(bas->width(), 600);
        EXPECT_EQ(bas->height(), 50);
        EXPECT_EQ(bas->y() + bas->height(), d.form.height());
        QToolButton *v = d.helper->boutonValider();
        EXPECT_EQ(v->geometry(), QRect(c.xValider, 5, 200, 40)) << static_cast<int>(c.position) << c.annuler;
        EXPECT_EQ(v->iconSize(), QSize(32, 32));
        EXPECT_TRUE(v->autoRaise());
        EXPECT_EQ(v->text(), "Valider");
        EXPECT_EQ(v->toolTip(), "Fermer la boîte de dialogue et valider");
        EXPECT_EQ(d.helper->boutonAnnuler()->isVisible(), c.annuler);
        if (c.annuler) {
            EXPECT_EQ(d.helper->boutonAnnuler()->geometry(), QRect(c.xAnnuler, 5, 200, 40));
            EXPECT_FALSE(v->isEnabled()); // "Valider" starts disabled
        } else {
            EXPECT_TRUE(v->isEnabled()); // without "Annuler" the dialog must stay closable
        }
        EXPECT_EQ(d.helper->boutonAide()->geometry(), QRect(10, 5, 40, 40));
        EXPECT_TRUE(d.helper->boutonAide()->isVisible());
        EXPECT_FALSE(d.helper->boutonDebug()->isVisible());
    }
}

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
    EXPECT_GT(appels, 0);
    EXPECT_FALSE(d.helper->boutonAide()->isVisible()); // no help address
}

TEST(FormHelper, ReglesDeFermeture)
{
    { // Return without confirmation closes at once with OK.
        Dialogue d;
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
        EXPECT_EQ(d.questions, QStringList{"Fermer la boîte de dialogue et annuler ?"});
        EXPECT_TRUE(d.form.isVisible());
        d.reponse = true;
        d.helper->boutonAnnuler()->click();
        EXPECT_FALSE(d.form.isVisible());
        EXPECT_EQ(d.form.result(), QDialog::Rejected);
    }
    { // Without "Annuler", Escape validates (with its confirmation).
        Dialogue d;
        d.helper->afficherBoutonAnnuler = false;
        d.helper->configurerAffichage();
        d.montre();
        d.touche(Qt::Key_Escape);
        EXPECT_EQ(d.questions, QStringList{"Fermer la boîte de dialogue et valider ?"});
        EXPECT_EQ(d.form.result(), QDialog::Accepted);
        EXPECT_FALSE(d.form.isVisible());
    }
    { // The personal message replaces the standard question.
        Dialogue d;
        d.helper->desactiverBoutonValider = false;
        d.helper->messageConfirmationValiderPersonnalise = "  Enregistrer les absences ?  ";
        d.helper->configurerAffichage();
        d.montre();
        d.helper->boutonValider()->click();
        EXPECT_EQ(d.questions, QStringList{"Enregistrer les absences ?"});
        EXPECT_EQ(d.form.result(), QDialog::Accepted);
    }
    { // Escape and Return off: neither closes the dialog.
        Dialogue d;
        d.helper->escapeActive = false;
        d.helper->returnActive = false;
        d.helper->desactiverBoutonValider = false;
        d.helper->configurerAffichage();
        d.montre();
        d.touche(Qt::Key_Escape);
        d.touche(Qt::Key_Return);
        EXPECT_TRUE(d.form.isVisible());
        EXPECT_TRUE(d.questions.isEmpty());
    }
}

TEST(FormHelper, LienAideAuLieuDuBouton)
{
    QDialog form;
    auto *lien = new QLabel(&form);
    lien->setObjectName("lblURL");
    form.resize(500, 200);
    auto *h = new TFormHelper(&form, "Essai", "https://aide.example.fr/page");
    QStringList ouverts;
    h->setOuvreurURL([&](const QString &u) { ouverts << u; });
    h->afficherURL = true;
    h->libelleURL = "Aide en ligne";
    h->configurerAffichage();
    form.show();
    QApplication::processEvents();
    EXPECT_FALSE(h->boutonAide()->isVisible());
    EXPECT_TRUE(lien->isVisible());
    EXPECT_EQ(lien->text(), "Aide en ligne");
    EXPECT_EQ(lien->x(), 10);
    EXPECT_TRUE(lien->font().underline());
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), lien->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lien, &clic);
    EXPECT_EQ(ouverts, QStringList{"https://aide.example.fr/page"});
}
