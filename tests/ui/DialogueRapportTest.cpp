// The frame of the report dialogs driven offscreen: zoom limits, the preview's workbook,
// the AED list and its buttons, the header and footer lists.
#include "src/exports/DialogueRapport.h"

#include "zk/src/gui/TPrevisualiseurClasseur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;

namespace {

// The caller owns the returned workbook, and the tests move it straight into fixeApercu. The text
// goes to cell (1, 1) of sheet 1, the cell read back through apercu() below.
std::unique_ptr<zk::TClasseur> classeurExemple(const QString &aTexte)
{
    auto c = std::make_unique<zk::TClasseur>(1);
    c->feuille(1).ecrit(1, 1, aTexte);
    return c;
}

// Order matters: the last test picks entries by index, and index 2, the custom content, is the one
// that enables the edit button.
const QStringList LIBELLES = {QStringLiteral("<Rien du tout>"), QStringLiteral("Rapport d'activité"),
                              QStringLiteral("<Contenu personnalisé>")};

} // namespace

TEST(DialogueRapport, LimitesDuZoom)
{
    TDialogueRapport d(nullptr, TFormatRapport::pdf, TRapportParAED::non, LIBELLES, 2);
    d.fixeApercu(classeurExemple(QStringLiteral("x")));
    // One click moves the zoom by 0.10, so starting at 1.45 a single click lands on the upper
    // limit, 1.55, and the button turns itself off.
    d.fixeZoom(1.45);
    EXPECT_TRUE(d.btnZoomIn()->isEnabled());
    QTest::mouseClick(d.btnZoomIn(), Qt::LeftButton);
    // Steps of 0.10 have no exact binary form, hence a tolerance rather than equality.
    EXPECT_NEAR(d.zoom(), 1.55, 1e-9);
    EXPECT_FALSE(d.btnZoomIn()->isEnabled());
    EXPECT_TRUE(d.btnZoomOut()->isEnabled());

    // The mirror case: 0.55 less one step gives 0.45, the lower limit.
    d.fixeZoom(0.55);
    QTest::mouseClick(d.btnZoomOut(), Qt::LeftButton);
    EXPECT_NEAR(d.zoom(), 0.45, 1e-9);
    EXPECT_FALSE(d.btnZoomOut()->isEnabled());
    EXPECT_TRUE(d.btnZoomIn()->isEnabled());

    QTest::mouseClick(d.btn100(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(d.zoom(), 1.0);
    EXPECT_EQ(d.btnZoomIn()->toolTip(), QStringLiteral("Zoomer plus"));
}

TEST(DialogueRapport, UnSeulProprietaireDuClasseurDApercu)
{
    TDialogueRapport d(nullptr, TFormatRapport::xlsx, TRapportParAED::non, LIBELLES, 2);
    d.show();
    // Rebuilt many times, then emptied: the sanitizer sees any double free or dangling read.
    for (int i = 0; i < 5; ++i) {
        d.fixeApercu(classeurExemple(QString::number(i)));
        // grab() paints the preview at once, without waiting for the event loop, so the drawing
        // code really reads the workbook just set.
        d.preview()->grab();
    }
    EXPECT_EQ(d.apercu()->feuille(1).texte(1, 1), QStringLiteral("4"));
    EXPECT_FALSE(d.preview()->isHidden());
    // A null workbook is accepted and hides the preview; the next real one must bring it back.
    d.fixeApercu(nullptr);
    EXPECT_TRUE(d.preview()->isHidden());
    d.fixeApercu(classeurExemple(QStringLiteral("y")));
    EXPECT_FALSE(d.preview()->isHidden());
    EXPECT_EQ(d.cbOuvrirFichierExport()->text(), QStringLiteral("Ouvrir le fichier .xlsx (nécessite un tableur)"));
}

TEST(DialogueRapport, ListeDesAEDEtSesBoutons)
{
    TDialogueRapport d(nullptr, TFormatRapport::pdf, TRapportParAED::oui, LIBELLES, 2);
    d.remplitListeAED({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Created after the list is filled, so the signals counted come from the click on btnAucun
    // alone.
    QSignalSpy changements(&d, &TDialogueRapport::optionsChangees);
    EXPECT_EQ(d.lblNombre()->text(), QStringLiteral("3 AED sélectionnés"));
    EXPECT_FALSE(d.btnTous()->isEnabled());
    EXPECT_TRUE(d.btnAucun()->isEnabled());

    QTest::mouseClick(d.btnAucun(), Qt::LeftButton);
    EXPECT_EQ(d.lblNombre()->text(), QStringLiteral("Aucun AED sélectionné"));
    EXPECT_FALSE(d.btnValider()->isEnabled());
    EXPECT_FALSE(d.btnTousLesFichiers()->isEnabled());
    EXPECT_FALSE(d.btnAucun()->isEnabled());
    EXPECT_GT(changements.count(), 0);

    // Rows count from 0, so item(1) is B. The state is set by code, not by a click, and the label
    // must still follow.
    d.listeAED()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.lblNombre()->text(), QStringLiteral("Un AED sélectionné"));
    EXPECT_EQ(d.aedCoches(), QStringList{QStringLiteral("B")});
    QTest::mouseClick(d.btnInverserSelection(), Qt::LeftButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(d.aedCoches(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Positions count from 1, unlike the rows: A and C give 1 and 3.
    EXPECT_EQ(d.positionsCochees(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(d.btnValider()->isEnabled());
}

TEST(DialogueRapport, BoutonsDesTextesPersonnalises)
{
    TDialogueRapport d(nullptr, TFormatRapport::pdf, TRapportParAED::non, LIBELLES, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(d.boutonPersonnalise(i)->isEnabled()) << i;
        // Going to 2 then back to 1 checks that the button follows the choice both ways.
        d.listeEnteteOuPied(i)->setCurrentIndex(2);
        EXPECT_TRUE(d.boutonPersonnalise(i)->isEnabled()) << i;
        d.listeEnteteOuPied(i)->setCurrentIndex(1);
        EXPECT_FALSE(d.boutonPersonnalise(i)->isEnabled()) << i;
    }
    EXPECT_EQ(d.boutonPersonnalise(4)->toolTip(), QStringLiteral("Éditer le pied de page du centre"));
}
