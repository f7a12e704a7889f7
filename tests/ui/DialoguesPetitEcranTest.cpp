// Every dialog of the program on a screen smaller than it: opened as its opener opens it, each
// fits the screen's work area, and each of its buttons and fields lies inside the dialog, in
// view or brought into view by scrolling its content; the buttons that close it (« Valider »,
// « Annuler », « Fermer », a report's, a button box's) are whole in view without scrolling; the
// report dialogs' options are reached and clicked with the pointer. CTest runs this suite on a
// 600 x 400 offscreen screen (tests/CMakeLists.txt); on a screen of 1366 x 768 or more it is
// skipped. It writes each dialog's picture to "captures" (petit_ecran_<nom>.png).
#include "tests/support/ApercuRestauration.h"
#include "tests/support/Captures.h"
#include "tests/support/ListeDialogues.h"
#include "tests/support/TailleMinimale.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using testsupport::essaieLigne;
using testsupport::MondeDialogues;
using testsupport::TDialogue;

namespace {

class DialoguesPetitEcran : public testsupport::EssaiPetitEcran
{};

// The dialog on the small screen: within its work area, every field and button in reach, its
// closing buttons in view as the dialog opens, whole, and not in what scrolls.
void tientSurLEcran(QWidget &aDialogue, const QRect &aZone)
{
    testsupport::fenetreTientDans(aDialogue, aZone);
    testsupport::boutonsDeFermetureEnVue(aDialogue);
    for (QWidget *champ : testsupport::champsDe(aDialogue))
        testsupport::champSeLaisseAtteindre(aDialogue, aDialogue.rect(), *champ);
}

// A window opened on the way (a scaling notice, a download's error, what a click opens) is
// closed: every message box, and each dialog but the one under test.
class VeilleModales
{
public:
    VeilleModales()
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            QWidget *modale = QApplication::activeModalWidget();
            if (auto *m = qobject_cast<QMessageBox *>(modale))
                m->reject();
            else if (auto *d = qobject_cast<QDialog *>(modale); d != nullptr && d != courant)
                d->reject();
        });
        FMinuterie.start(50);
    }

    // The dialog made, fitted to aEcran as its opener fits it, and shown: the one under test.
    std::unique_ptr<QWidget> ouvre(const TDialogue &aDialogue, MondeDialogues &aMonde, QScreen *aEcran)
    {
        std::unique_ptr<QWidget> w = aDialogue.cree(aMonde);
        courant = w.get();
        if (w == nullptr)
            return w;
        zk::retaille(w.get(), false, aEcran);
        w->show();
        QApplication::processEvents();
        return w;
    }

    QWidget *courant = nullptr;

private:
    QTimer FMinuterie;
};

// The scroll bars that bring aChamp into view, as the dialog opens: each area that scrolls
// around it shows a bar where its content runs past its view, and each bar shown lies whole in
// the dialog and in the views around it, where a pointer reaches it without scrolling anything
// first.
void barresEnVue(QWidget &aDialogue, QWidget &aChamp)
{
    std::vector<QScrollArea *> zones;
    for (QWidget *w = aChamp.parentWidget(); w != nullptr && w != &aDialogue; w = w->parentWidget())
        if (auto *zone = qobject_cast<QScrollArea *>(w); zone != nullptr && zone->widget() != nullptr)
            zones.insert(zones.begin(), zone);
    QRect vue = aDialogue.rect();
    for (QScrollArea *zone : zones) {
        const QSize contenu = zone->widget()->size();
        const QSize place = zone->viewport()->size();
        for (auto [barre, deborde] : {std::pair{zone->horizontalScrollBar(), contenu.width() > place.width()},
                                      std::pair{zone->verticalScrollBar(), contenu.height() > place.height()}}) {
            const std::string nom =
                (barre->orientation() == Qt::Horizontal ? "barre horizontale de " : "barre verticale de ") +
                zone->objectName().toStdString();
            if (deborde)
                EXPECT_TRUE(barre->isVisibleTo(&aDialogue)) << nom << " absente, le contenu dépassant sa vue";
            if (barre->isVisibleTo(&aDialogue))
                EXPECT_TRUE(vue.contains(testsupport::dansLaFenetre(aDialogue, *barre))) << nom << " hors de la vue";
        }
        vue = vue.intersected(testsupport::dansLaFenetre(aDialogue, *zone->viewport()));
    }
}

} // namespace

// The report dialogs: each option, check box and button of their content is reached with the
// pointer, its area scrolled by scroll bars in view, and takes the click there.
TEST_F(DialoguesPetitEcran, OptionsDesRapportsAtteintesALaSouris)
{
    MondeDialogues monde;
    VeilleModales veille;
    int rapports = 0;
    for (const TDialogue &d : testsupport::dialogues()) {
        if (!QString::fromLatin1(d.nom).contains(QStringLiteral("_rapport_")) &&
            !QString::fromLatin1(d.nom).startsWith(QStringLiteral("ecran45")) &&
            !QString::fromLatin1(d.nom).startsWith(QStringLiteral("ecran46")))
            continue;
        ++rapports;
        essaieLigne(d.nom, [&] {
            std::unique_ptr<QWidget> w = veille.ouvre(d, monde, ecran);
            ASSERT_NE(w, nullptr);
            auto *principal = w->findChild<QWidget *>(QStringLiteral("pnlPrincipal"));
            ASSERT_NE(principal, nullptr);
            int cliques = 0;
            for (QWidget *champ : testsupport::champsDe(*principal)) {
                const std::string nom =
                    champ->objectName().toStdString() + " (" + champ->metaObject()->className() + ")";
                SCOPED_TRACE(nom);
                barresEnVue(*w, *champ);
                // Its start, as high as it is: a check box wider than the view is clicked there.
                const QRect debut(0, 0, std::min(champ->width(), 24), champ->height());
                const QRect vu = testsupport::partieSeLaisseAtteindre(*w, w->rect(), *champ, debut);
                if (vu.isEmpty())
                    continue;
                QWidget *sous = w->childAt(vu.center());
                EXPECT_TRUE(sous == champ || champ->isAncestorOf(sous))
                    << "couvert par " << (sous != nullptr ? sous->objectName().toStdString() : "rien");
                auto *bouton = qobject_cast<QAbstractButton *>(champ);
                if (bouton == nullptr || !bouton->isEnabled())
                    continue;
                if (bouton->objectName() == QStringLiteral("btnTousLesFichiers"))
                    enregistre(
                        *w, QStringLiteral("petit_ecran_%1_fichiers_individuels.png").arg(QString::fromLatin1(d.nom)));
                QSignalSpy clics(bouton, &QAbstractButton::clicked);
                QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->mapFrom(w.get(), vu.center()));
                EXPECT_EQ(clics.count(), 1) << nom << " ne prend pas le clic";
                ++cliques;
            }
            EXPECT_GT(cliques, 5);
            w->hide();
            veille.courant = nullptr;
        });
    }
    EXPECT_EQ(rapports, 3);
}

TEST_F(DialoguesPetitEcran, ChaqueDialogueTientEtSesBoutonsSontAtteignables)
{
    MondeDialogues monde;
    VeilleModales veille;
    std::vector<TDialogue> liste = testsupport::dialogues();
    // The boxes of the start and of the program's questions, with a long text that quotes a path.
    const QString longue =
        QStringLiteral("Une sauvegarde automatique plus récente que votre fichier de données existe dans le dossier "
                       "«\u00A0/home/conseil/Documents/Horaxis/sauvegardes/automatiques/2026\u00A0». ")
            .repeated(6);
    // As wide as the screen, it holds the first; the second scrolls.
    for (const auto &[nom, texte] : {std::pair{"boite_confirmation_longue", longue},
                                     std::pair{"boite_confirmation_tres_longue", longue.repeated(3)}})
        liste.push_back({nom, [texte = texte](MondeDialogues &) {
                             return std::unique_ptr<QWidget>(zk::creeMessage(zk::TTypeMessage::tmConfirmation, texte));
                         }});
    liste.push_back({"dialogue_tache_long", [longue](MondeDialogues &) {
                         return std::unique_ptr<QWidget>(zk::creeDialogueTache(
                             QStringLiteral("Horaxis"), QStringLiteral("Restaurer la sauvegarde\u00A0?"), longue,
                             QStringLiteral("Restaurer"), QStringLiteral("Garder mon fichier"), {},
                             QMessageBox::Question));
                     }});
    for (const TDialogue &d : liste)
        essaieLigne(d.nom, [&] {
            std::unique_ptr<QWidget> w = veille.ouvre(d, monde, ecran);
            ASSERT_NE(w, nullptr);
            // As it opens, before anything is scrolled.
            enregistre(*w, QStringLiteral("petit_ecran_%1.png").arg(QString::fromLatin1(d.nom)));
            tientSurLEcran(*w, zone);
            w->hide();
            veille.courant = nullptr;
        });
}

// On a screen smaller than the restore screen, its preview still shows each label whole (wrapped)
// and each value whole or ending in « … », whole in its tooltip; none lies out of the grid's sight.
TEST_F(DialoguesPetitEcran, ApercuDeLaRestaurationEnVue)
{
    testsupport::apercuRestaurationEnVue(ecran, testsupport::TValeurCoupee::admise,
                                         QStringLiteral("petit_ecran_ecran04_restaurer_apercu.png"));
}
