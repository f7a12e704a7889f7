// The label that shortens its text with « … »: at every width, what it shows on hover is its
// whole text when the text shows shortened, and its own hint otherwise.
#include "src/widgets/LibelleCoupe.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using thrx::widgets::TLibelleCoupe;

namespace {

// The tooltip that a hover in the middle of the label shows; empty when it shows none. A hidden
// tooltip fades out with a delay: a marker shown first tells whether the hover replaced it.
QString infobulleMontree(TLibelleCoupe &aLibelle)
{
    const QString marque = QStringLiteral("(aucune)");
    const QPoint centre = aLibelle.rect().center();
    QToolTip::showText(aLibelle.mapToGlobal(centre), marque, &aLibelle);
    QHelpEvent aide(QEvent::ToolTip, centre, aLibelle.mapToGlobal(centre));
    QApplication::sendEvent(&aLibelle, &aide);
    const QString texte = QToolTip::isVisible() && QToolTip::text() != marque ? QToolTip::text() : QString();
    QToolTip::hideText();
    return texte;
}

} // namespace

TEST(LibelleCoupe, RaccourciMontreSonTexteEntierAuSurvol)
{
    struct Cas
    {
        const char *texte;
        const char *aide;
        const char *attenduCoupe; // what hovering a shortened label shows
    };
    const Cas cas[] = {
        {"Collège Jean Moulin de Saint-Étienne", "", "Collège Jean Moulin de Saint-Étienne"},
        {"Planning de la rentrée (verrouillé)", "Planning hebdomadaire actuel",
         "Planning de la rentrée (verrouillé)\nPlanning hebdomadaire actuel"},
        // A name is shown as written, never read as markup.
        {"<b>Lycée</b> Ampère", "", "<p>&lt;b&gt;Lycée&lt;/b&gt; Ampère</p>"},
    };
    QWidget fenetre;
    fenetre.resize(600, 40);
    for (const Cas &k : cas)
        testsupport::essaieLigne(k.texte, [&] {
            auto *libelle = new TLibelleCoupe(QString::fromUtf8(k.texte), &fenetre);
            libelle->setTextFormat(Qt::PlainText);
            libelle->setContentsMargins(6, 0, 6, 0);
            libelle->setToolTip(QString::fromUtf8(k.aide));
            fenetre.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
            const int entier = libelle->fontMetrics().horizontalAdvance(libelle->text()) + 12;
            int coupes = 0;
            // Every width from the ellipsis alone to past the whole text.
            for (int largeur = libelle->minimumSizeHint().width(); largeur <= entier + 8; ++largeur) {
                libelle->resize(largeur, libelle->sizeHint().height());
                const bool coupe = largeur < entier;
                EXPECT_EQ(libelle->coupe(), coupe) << largeur;
                const QString montree = infobulleMontree(*libelle);
                if (coupe) {
                    ++coupes;
                    EXPECT_EQ(montree.toStdString(), k.attenduCoupe) << largeur;
                } else {
                    EXPECT_EQ(montree.toStdString(), k.aide) << largeur;
                }
                EXPECT_EQ(libelle->infobulle().toStdString(), coupe ? k.attenduCoupe : k.aide) << largeur;
            }
            EXPECT_GT(coupes, 0);
            delete libelle;
        });
}
