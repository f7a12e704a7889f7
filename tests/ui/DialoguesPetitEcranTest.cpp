// Every dialog of the program on a screen smaller than it: opened as its opener opens it, each
// fits the screen's work area, and each of its buttons and fields lies inside the dialog, in
// view or brought into view by scrolling its content; the buttons that close it (« Valider »,
// « Annuler », « Fermer », a report's, a button box's) are whole in view without scrolling. CTest runs this suite on a
// 600 x 400 offscreen screen (tests/CMakeLists.txt); on a screen of 1366 x 768 or more it is skipped. It writes each
// dialog's picture to "captures" (petit_ecran_<nom>.png).
#include "tests/support/Captures.h"
#include "tests/support/ListeDialogues.h"
#include "tests/support/TailleMinimale.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace

TEST_F(DialoguesPetitEcran, ChaqueDialogueTientEtSesBoutonsSontAtteignables)
{
    MondeDialogues monde;
    // A window opened on the way (a scaling notice, a download's error) is closed.
    QWidget *courant = nullptr;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&courant] {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *m = qobject_cast<QMessageBox *>(modale))
            m->reject();
        else if (auto *d = qobject_cast<QDialog *>(modale); d != nullptr && d != courant)
            d->reject();
    });
    veille.start(50);
    std::vector<TDialogue> liste = testsupport::dialogues();
    // The boxes of the start and of the program's questions, with a long text that quotes a path.
    const QString longue =
        QStringLiteral("Une sauvegarde automatique plus récente que votre fichier de données existe dans le dossier "
                       "« /home/conseil/Documents/Horaxis/sauvegardes/automatiques/2026 ». ")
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
        std::unique_ptr<QWidget> w = d.cree(monde);
        ASSERT_NE(w, nullptr);
        courant = w.get();
        zk::retaille(w.get(), false, ecran);
        w->show();
        QApplication::processEvents();
        // As it opens, before anything is scrolled.
        enregistre(*w, QStringLiteral("petit_ecran_%1.png").arg(QString::fromLatin1(d.nom)));
        tientSurLEcran(*w, zone);
        w->hide();
        courant = nullptr;
        });
}
