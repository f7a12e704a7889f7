// Why « Valider » is greyed shows once the user has edited the field or pressed « Valider »,
// never on an untouched new form.
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ListeDialogues.h"
#include "tests/support/TestSupport.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;

// Every dialog of the program as its opener builds it, untouched: no reason line shows.
TEST(RaisonsRefus, AucuneSurUnDialogueIntact)
{
    testsupport::initialiseApparenceProgramme();
    testsupport::MondeDialogues monde;
    // Counts the labels matched over all the dialogs, so that the test cannot pass merely because
    // the name pattern finds nothing.
    int lignes = 0;
    testsupport::pourChaqueDialogue(monde, [&lignes](const testsupport::TDialogue &d, QWidget &w) {
        SCOPED_TRACE(d.nom);
        // The pattern is anchored at the start only, so lblRaisonIntitule matches; findChildren
        // also searches nested widgets.
        const QList<QLabel *> raisons =
            w.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lbl(Raison|Erreur)")));
        lignes += static_cast<int>(raisons.size());
        // isVisibleTo(&w) tells whether the label would show if the dialog were shown, so the
        // check does not need w on screen. A label that is visible but empty passes, as the user
        // reads nothing in it.
        for (const QLabel *l : raisons)
            EXPECT_TRUE(!l->isVisibleTo(&w) || l->text().isEmpty())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
    });
    EXPECT_GT(lignes, 0) << "the dialogs with reason lines are in the list";
}

// The new post: a press on the greyed « Valider » says why, as does a title typed and cleared.
TEST(RaisonsRefus, ApresUneSaisieOuUnePressionSurValider)
{
    TCouleursApplication couleurs;
    const TTheme theme(couleurs);
    const QString vide = QStringLiteral("L'intitulé du poste ne peut pas être vide.");
    const struct
    {
        const char *geste;
        std::function<void(TFormPoste &)> fait;
    } cas[] = {
        {"titre tapé puis effacé",
         [](TFormPoste &f) {
             // Two characters typed, then two Backspaces: the reason must stay hidden while the
             // title holds text, and the field is empty again when the gesture ends.
             QTest::keyClicks(f.edtIntitulePoste(), QStringLiteral("Co"));
             EXPECT_FALSE(f.lblRaisonIntitule()->isVisible());
             QTest::keyClick(f.edtIntitulePoste(), Qt::Key_Backspace);
             QTest::keyClick(f.edtIntitulePoste(), Qt::Key_Backspace);
         }},
        {"« Valider » grisé pressé",
         [](TFormPoste &f) { QTest::mouseClick(f.helper()->boutonValider(), Qt::LeftButton); }},
        {"Entrée", [](TFormPoste &f) { QTest::keyClick(f.edtIntitulePoste(), Qt::Key_Return); }},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.geste, [&] {
            // A new form for each gesture: the reason shown by one row would otherwise already be
            // visible at the start of the next.
            TFormPoste f(nullptr, &theme, {}, nullptr, QStringLiteral("Créer un poste"));
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            f.edtIntitulePoste()->setFocus();
            // The starting point matters: the button is already greyed but nothing explains it, so
            // the reason seen after the gesture can only come from the gesture.
            EXPECT_FALSE(f.lblRaisonIntitule()->isVisible());
            EXPECT_FALSE(f.helper()->boutonValider()->isEnabled());
            // A disabled Qt button emits no clicked signal, so the mouse row passes only if the
            // form learns of the press some other way.
            c.fait(f);
            EXPECT_TRUE(f.isVisible()) << "a greyed « Valider » closes nothing";
            EXPECT_FALSE(f.helper()->boutonValider()->isEnabled());
            EXPECT_TRUE(f.lblRaisonIntitule()->isVisible());
            EXPECT_EQ(f.lblRaisonIntitule()->text(), vide);
        });
}
