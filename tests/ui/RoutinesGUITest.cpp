#include "zk/src/gui/RoutinesGUI.h"

#include "tests/support/TestSupport.h"
#include "zk/src/gui/THtPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zk;

namespace {

void chargeTraductionsUneFois()
{
    static const bool chargees = chargeTraductionsQt(*qApp);
    ASSERT_TRUE(chargees);
}

QString sansAccelerateur(QString t)
{
    return t.remove('&');
}

} // namespace

TEST(RoutinesGUI, PourcentageDeMiseAEchelle)
{
    const struct
    {
        QSize fenetre, ecran;
        int pourcentage;
    } cas[] = {
        {{1000, 400}, {853, 480}, 85},                                  // 1280 x 720 at 150 %: 853 / 1000
        {{853, 430}, {853, 480}, 100},                                  // exactly W wide and H - 50 high
        {{854, 430}, {853, 480}, 99},    {{1000, 800}, {853, 480}, 53}, // the height decides: 430 / 800
        {{800, 600}, {1920, 1080}, 100}, {{600, 700}, {1920, 700}, 92}, // 650 / 700
    };
    for (const auto &c : cas)
        EXPECT_EQ(pourcentageRetaille(c.fenetre, c.ecran), c.pourcentage)
            << c.fenetre.width() << "x" << c.fenetre.height();
}

// A dialog drawn for a larger screen is fitted by its layout, its font untouched; one whose
// layout cannot shrink enough has its content put in an area that scrolls, and fits; only a
// window without a layout, larger than the screen, is scaled down (and the caller told so by a
// percentage below 100).
TEST(RoutinesGUI, RetailleAjusteAvantDeMettreALEchelle)
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QSize zone = ecran->availableGeometry().size();
    const QSize utile = tailleUtileFenetre(zone);
    ASSERT_EQ(utile, QSize(zone.width() - 16, zone.height() - 50));
    enum class TIssue { ajustee, defilante, miseALEchelle };
    // How the dialog holds its content: in its layout, in an area that scrolls down
    // (creeContenuDefilant), or without a layout (its own least size).
    enum class TContenu { disposition, defilant, sansDisposition };
    const struct
    {
        const char *nom;
        QSize taille;  // the size the dialog asks for
        QSize minimum; // its content's minimum, or the dialog's own without a layout
        TContenu contenu;
        TIssue issue;
    } cas[] = {
        {"petit", {200, 100}, {50, 20}, TContenu::disposition, TIssue::ajustee},
        {"trop large, contenu souple", {zone.width() + 200, 100}, {100, 20}, TContenu::disposition, TIssue::ajustee},
        {"trop haut, contenu souple", {300, zone.height() + 100}, {100, 20}, TContenu::disposition, TIssue::ajustee},
        {"contenu plus large que l'écran", {zone.width() + 200, 100}, {zone.width() + 100, 20}, TContenu::disposition,
         TIssue::defilante},
        {"contenu plus haut que l'écran", {300, zone.height() + 200}, {100, zone.height() + 100},
         TContenu::disposition, TIssue::defilante},
        {"contenu défilant plus large que l'écran", {zone.width() + 200, 100}, {zone.width() + 100, 20},
         TContenu::defilant, TIssue::defilante},
        {"sans disposition, plus large que l'écran", {zone.width() + 200, 100}, {zone.width() + 100, 20},
         TContenu::sansDisposition, TIssue::miseALEchelle},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QDialog d;
        QWidget *contenu = nullptr;
        if (c.contenu == TContenu::sansDisposition) {
            d.setMinimumSize(c.minimum);
        } else {
            auto *disposition =
                new QVBoxLayout(c.contenu == TContenu::defilant ? zk::creeContenuDefilant(&d) : static_cast<QWidget *>(&d));
            contenu = new QWidget;
            contenu->setMinimumSize(c.minimum);
            disposition->addWidget(contenu);
        }
        d.resize(c.taille);
        const qreal police = d.font().pointSizeF();
        const int pourcentage = retaille(&d, false, ecran);
        auto *defilement = d.findChild<QScrollArea *>();
        if (c.issue == TIssue::miseALEchelle) {
            EXPECT_LT(pourcentage, 100);
            EXPECT_LT(d.font().pointSizeF(), police);
            continue;
        }
        EXPECT_EQ(pourcentage, 100);
        EXPECT_EQ(d.font().pointSizeF(), police);
        EXPECT_TRUE(ajusteALEcran(&d, zone));
        if (c.issue == TIssue::ajustee) {
            EXPECT_EQ(d.size(), c.taille.boundedTo(utile));
            EXPECT_EQ(defilement, nullptr);
        } else {
            EXPECT_LE(d.width(), utile.width());
            EXPECT_LE(d.height(), utile.height());
            ASSERT_NE(defilement, nullptr);
            EXPECT_TRUE(defilement->widget()->isAncestorOf(contenu));
            // What scrolls already scrolls across too: no second area around it.
            EXPECT_EQ(d.findChildren<QScrollArea *>().size(), 1);
        }
    }
}

// A text laid out at its width (an HTML panel as high as its text) takes more lines once the
// window is narrowed to its screen: one fitting gives the window their height, within the
// screen, and each line shows whole.
TEST(RoutinesGUI, UnTexteRetreciPrendLaHauteurDeSesLignes)
{
    QDialog d;
    // A least size of its own, as the kit's dialogs have: its layout no longer raises it.
    d.setMinimumSize(100, 50);
    auto *disposition = new QVBoxLayout(&d);
    auto *texte = new zk::THtPanel(&d);
    texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texte->setHtmlLignes(
        {QStringLiteral("<p>%1</p>")
             .arg(QStringLiteral(
                      "Le contenu de certaines boîtes de dialogue devra donc défiler pour tenir dans l'écran. ")
                      .repeated(5))});
    texte->setHauteurAutomatique(true);
    disposition->addWidget(texte);
    disposition->addStretch(1);
    d.resize(700, 10);
    d.show();
    QApplication::processEvents();
    d.resize(700, d.layout()->totalMinimumSize().height());
    QApplication::processEvents();
    const int avant = texte->height();
    for (const QSize ecran : {QSize(500, 600), QSize(420, 600)}) {
        SCOPED_TRACE(ecran.width());
        EXPECT_TRUE(ajusteALEcran(&d, ecran));
        EXPECT_LE(d.width(), tailleUtileFenetre(ecran).width());
        EXPECT_GT(texte->height(), avant);
        EXPECT_GE(d.height(), texte->geometry().bottom() + 1);
        EXPECT_LE(d.height(), tailleUtileFenetre(ecran).height());
    }
}

// A window lower than the content of its area that scrolls down asks takes the height it
// lacks, within the screen: that content scrolls only when the screen is too low for it.
TEST(RoutinesGUI, UneFenetreTropBassePourSonContenuGrandit)
{
    const struct
    {
        const char *nom;
        int hauteurContenu;
        int hauteurAttendue; // 0: the work area's
    } cas[] = {{"contenu qui tient", 300, 300}, {"contenu plus haut que l'écran", 2000, 0}};
    const QSize ecran(800, 600);
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            QDialog d;
            d.setContentsMargins(0, 0, 0, 0);
            auto *disposition = new QVBoxLayout(zk::creeContenuDefilant(&d));
            disposition->setContentsMargins(0, 0, 0, 0);
            auto *contenu = new QWidget;
            contenu->setMinimumHeight(c.hauteurContenu);
            disposition->addWidget(contenu);
            d.resize(400, 150);
            EXPECT_TRUE(ajusteALEcran(&d, ecran));
            EXPECT_EQ(d.height(), c.hauteurAttendue > 0 ? c.hauteurAttendue : tailleUtileFenetre(ecran).height());
        });
}

TEST(RoutinesGUI, Combos)
{
    QComboBox c;
    remplitComboMois(&c, 9, 2, 6);
    ASSERT_EQ(c.count(), 12);
    const QStringList attendus = {"Septembre", "Octobre", "Novembre", "Décembre", "Janvier", "Février",
                                  "Mars",      "Avril",   "Mai",      "Juin",     "Juillet", "Août"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(c.itemText(i), attendus[i]);
    EXPECT_EQ(c.currentIndex(), 2);
    EXPECT_EQ(c.maxVisibleItems(), 6);
    EXPECT_FALSE(c.isEditable());

    remplitComboHeures(&c, 8, 10); // the list is emptied first
    ASSERT_EQ(c.count(), 24);
    EXPECT_EQ(c.itemText(0), "0h");
    EXPECT_EQ(c.itemText(23), "23h");
    EXPECT_EQ(c.currentText(), "8h");

    remplitComboMinutes(&c, 59, 10);
    ASSERT_EQ(c.count(), 60);
    EXPECT_EQ(c.itemText(5), "05");
    EXPECT_EQ(c.currentText(), "59");

    remplitComboMois(&c, 1, -1, 12);
    EXPECT_EQ(c.itemText(0), "Janvier");
    EXPECT_EQ(c.currentIndex(), -1);
}

TEST(RoutinesGUI, MoitiesDEcran)
{
    const QRect zone(0, 30, 1001, 701);
    EXPECT_EQ(moitieHauteOuBasse(zone, false), QRect(0, 30, 1001, 350));
    EXPECT_EQ(moitieHauteOuBasse(zone, true), QRect(0, 381, 1001, 350));
    EXPECT_EQ(moitieGaucheOuDroite(zone, false), QRect(0, 30, 500, 701));
    EXPECT_EQ(moitieGaucheOuDroite(zone, true), QRect(501, 30, 500, 701));
}

TEST(RoutinesGUI, Centrage)
{
    QWidget parent;
    parent.resize(300, 100);
    auto *c = new QWidget(&parent);
    c->setGeometry(0, 0, 100, 40);
    centre(c);
    EXPECT_EQ(c->pos(), QPoint(100, 30));
    QWidget autre;
    autre.resize(500, 50);
    c->move(7, 0);
    centreVerticalementDans(c, &autre);
    EXPECT_EQ(c->pos(), QPoint(7, 5));
    centreHorizontalementDans(c, &autre);
    EXPECT_EQ(c->pos(), QPoint(200, 5));
}

TEST(RoutinesGUI, MessagesEnFrancais)
{
    chargeTraductionsUneFois();
    const struct
    {
        TTypeMessage type;
        const char *titre;
        QMessageBox::Icon icone;
        QStringList boutons;
    } cas[] = {
        {TTypeMessage::tmInformation, "Information", QMessageBox::Information, {"OK"}},
        {TTypeMessage::tmErreur, "Erreur", QMessageBox::Warning, {"OK"}},
        {TTypeMessage::tmConfirmation, "Confirmation", QMessageBox::Question, {"Oui", "Non"}},
    };
    for (const auto &c : cas) {
        auto m = creeMessage(c.type, "Texte <b>brut</b>");
        EXPECT_EQ(m->windowTitle(), c.titre);
        EXPECT_EQ(m->icon(), c.icone);
        EXPECT_EQ(m->textFormat(), Qt::PlainText);
        QStringList textes;
        for (QAbstractButton *b : m->buttons())
            textes << sansAccelerateur(b->text());
        textes.sort();
        QStringList attendus = c.boutons;
        attendus.sort();
        EXPECT_EQ(textes, attendus) << c.titre;
    }
    auto confirmation = creeMessage(TTypeMessage::tmConfirmation, "?");
    EXPECT_EQ(confirmation->defaultButton(), confirmation->button(QMessageBox::No));
}

TEST(RoutinesGUI, ConfirmationModaleReponduParLeBoutonParDefaut)
{
    chargeTraductionsUneFois();
    QString titre;
    QTimer::singleShot(0, [&] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        titre = m->windowTitle();
        m->defaultButton()->click(); // Return would press it: "Non"
    });
    EXPECT_FALSE(demandeConfirmation("Supprimer l'AED\u00A0?"));
    EXPECT_EQ(titre, "Confirmation");
}

TEST(RoutinesGUI, DialoguesDeTache)
{
    { // The extra button does not close; the handler sees every click; "Oui" closes.
        QList<int> clics;
        auto d = creeConfirmationAvecBouton(
            "Légende", "Titre", "Texte", "Détails", [&](int r) { clics << r; }, true);
        d->show();
        ASSERT_EQ(d->boutons().size(), 3u);
        EXPECT_EQ(d->boutons()[0]->text(), "Détails");
        EXPECT_TRUE(d->boutons()[2]->isDefault()); // "Non"
        d->boutons()[0]->click();
        EXPECT_TRUE(d->isVisible());
        d->boutons()[1]->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->resultatModal(), mrYes);
        EXPECT_EQ(clics, QList<int>({mrNone, mrYes}));
    }
    { // The check box reports its state; No is the default when asked.
        QList<bool> etats;
        auto d = creeConfirmationAvecCaseACocher(
            "Légende", "Titre", "Texte", "Ne plus afficher la prochaine fois", [&](bool b) { etats << b; }, true);
        d->show();
        ASSERT_NE(d->caseACocher(), nullptr);
        EXPECT_EQ(d->caseACocher()->text(), "Ne plus afficher la prochaine fois");
        d->caseACocher()->click();
        EXPECT_EQ(etats, QList<bool>{true});
        EXPECT_EQ(d->boutons()[0]->text(), "Oui");
        EXPECT_TRUE(d->boutons()[1]->isDefault());
        d->reject();
        EXPECT_EQ(d->resultatModal(), mrCancel);
    }
    { // Blank extra captions: the OK button alone. Otherwise results 0 and 5.
        auto seul = creeDialogueTache("L", "T", "X", "  ", "", nullptr, QMessageBox::Information);
        ASSERT_EQ(seul->boutons().size(), 1u);
        EXPECT_EQ(seul->boutons()[0]->text(), "OK");
        QList<int> clics;
        auto deux = creeDialogueTache(
            "L", "T", "X", "Un", "Deux", [&](int r) { clics << r; }, QMessageBox::Warning);
        deux->show();
        ASSERT_EQ(deux->boutons().size(), 3u);
        deux->boutons()[0]->click();
        EXPECT_TRUE(deux->isVisible());
        deux->boutons()[1]->click();
        EXPECT_EQ(deux->resultatModal(), mrIgnore);
        EXPECT_EQ(clics, QList<int>({mrNone, mrIgnore}));
    }
    { // Texts are shown as plain text.
        auto d = creeDialogueTache("L", "<b>T</b>", "<i>X</i>", "", "", nullptr, QMessageBox::Information);
        for (QLabel *l : d->findChildren<QLabel *>()) {
            if (!l->text().isEmpty()) {
                EXPECT_EQ(l->textFormat(), Qt::PlainText);
            }
        }
    }
}
