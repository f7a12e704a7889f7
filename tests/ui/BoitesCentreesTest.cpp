// Where boxes and dialogs open: centred on their window when it is on screen, else on the main
// window, else on the screen, as they show; and the start's offer of a newer backup, the box
// that shows before the main window.
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/CentrageFenetres.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

using namespace testsupport;

namespace {

QRect zoneEcran()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The centres agree within a pixel (odd sizes round).
void attendCentreSurRect(const QRect &aFenetre, const QRect &aReference)
{
    const QPoint ecart = aFenetre.center() - aReference.center();
    EXPECT_LE(std::abs(ecart.x()), 1) << ecart.x() << "," << ecart.y();
    EXPECT_LE(std::abs(ecart.y()), 1) << ecart.x() << "," << ecart.y();
}

void attendCentreSur(const QWidget &aFenetre, const QRect &aReference)
{
    attendCentreSurRect(aFenetre.frameGeometry(), aReference);
}

// A main window on screen, two thirds of it, away from the screen's centre.
std::unique_ptr<QMainWindow> fenetrePrincipale()
{
    auto f = std::make_unique<QMainWindow>();
    const QRect zone = zoneEcran();
    f->setGeometry(
        zone.adjusted(zone.width() / 6, zone.height() / 6, -zone.width() / 6, -zone.height() / 6).translated(-40, 30));
    return f;
}

} // namespace

TEST(CentrageFenetres, CoinDuCadreCentreDansLaZone)
{
    const QRect ecran(0, 0, 1366, 740);
    const struct
    {
        const char *nom;
        QSize cadre;
        QRect reference;
        QRect zone;
        QPoint coin;
    } cas[] = {
        {"sur l'écran", QSize(400, 200), ecran, ecran, QPoint(483, 270)},
        {"sur une fenêtre", QSize(200, 100), QRect(100, 100, 600, 400), ecran, QPoint(300, 250)},
        {"débordant à droite et en bas", QSize(400, 300), QRect(1100, 600, 200, 100), ecran, QPoint(966, 440)},
        {"débordant à gauche et en haut", QSize(400, 300), QRect(0, 0, 100, 100), ecran, QPoint(0, 0)},
        {"plus grand que la zone", QSize(1500, 900), ecran, ecran, QPoint(0, 0)},
        {"second écran", QSize(100, 100), QRect(1366, 0, 1920, 1080), QRect(1366, 0, 1920, 1080), QPoint(2276, 490)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::coinCentre(c.cadre, c.reference, c.zone), c.coin) << c.nom;
}

// Where a window is moved so that its frame, title bar included, is centred and on the screen:
// QWidget::move puts its client area at the point plus the frame's top-left sides that Qt counts for
// it then: its frame once framed, none before (the window manager then adds the frame around the
// client area, title bar above), or whatever Qt read while the window manager framed it.
TEST(CentrageFenetres, LeCadreCentreEtSurLEcranAvantCommeApresLeGestionnaire)
{
    const QRect ecran(0, 0, 1366, 768);
    const QMargins cadre(1, 19, 1, 1);
    const struct
    {
        const char *nom;
        QSize taille;
        QMargins cadre;
        QPoint decalage;
        QRect reference;
        QRect zone;
        QPoint point;
    } cas[] = {
        {"encadrée", QSize(500, 100), cadre, QPoint(1, 19), ecran, ecran, QPoint(432, 324)},
        {"pas encore encadrée", QSize(500, 100), cadre, QPoint(0, 0), ecran, ecran, QPoint(433, 343)},
        {"sans cadre (hors écran)", QSize(500, 100), QMargins(), QPoint(0, 0), ecran, ecran, QPoint(433, 334)},
        {"cadre lu de travers pendant l'encadrement", QSize(500, 100), cadre, QPoint(0, 40), ecran, ecran,
         QPoint(433, 303)},
        {"collée en haut, encadrée", QSize(584, 380), cadre, QPoint(1, 19), QRect(0, 0, 300, 200),
         QRect(0, 0, 600, 400), QPoint(0, 0)},
        {"collée en haut, pas encore encadrée", QSize(584, 380), cadre, QPoint(0, 0), QRect(0, 0, 300, 200),
         QRect(0, 0, 600, 400), QPoint(1, 19)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::pointDeplacement(c.taille, c.cadre, c.decalage, c.reference, c.zone), c.point) << c.nom;

    // Whatever the sizes, frames, places and what Qt counts of the frame: the frame's corner where
    // the title bar starts lies on the screen, the whole frame too when it fits, centred on the
    // reference where that allows.
    std::mt19937 alea(20261216);
    const auto tirage = [&alea](int aMin, int aMax) { return std::uniform_int_distribution<int>(aMin, aMax)(alea); };
    for (int essai = 0; essai < 5000; ++essai) {
        const QRect zone(tirage(-2000, 2000), tirage(-500, 500), tirage(400, 2600), tirage(300, 1500));
        const QMargins marges(tirage(0, 8), tirage(0, 40), tirage(0, 8), tirage(0, 8));
        const QSize taille(tirage(50, 3000), tirage(50, 1800));
        const QRect reference(zone.left() + tirage(-1500, zone.width()), zone.top() + tirage(-1000, zone.height()),
                              tirage(1, 3000), tirage(1, 2000));
        const QPoint decalages[] = {QPoint(0, 0), QPoint(marges.left(), marges.top()),
                                    QPoint(tirage(-600, 600), tirage(-400, 400))};
        const QPoint decalage = decalages[tirage(0, 2)];
        // Where the client area lands, and the frame around it.
        const QPoint client = zk::pointDeplacement(taille, marges, decalage, reference, zone) + decalage;
        const QRect cadreFinal(client - QPoint(marges.left(), marges.top()), taille.grownBy(marges));
        ASSERT_TRUE(zone.contains(cadreFinal.topLeft())) << essai;
        if (cadreFinal.width() <= zone.width() && cadreFinal.height() <= zone.height()) {
            ASSERT_TRUE(zone.contains(cadreFinal)) << essai;
            QRect centre = cadreFinal;
            centre.moveCenter(reference.center());
            if (zone.contains(centre))
                ASSERT_EQ(cadreFinal, centre) << essai;
        }
    }
}

// A frame read while the window manager frames the window (its frame made 1 x 1, not sized yet)
// does not surround it: it counts as none, and the box is placed as one not framed yet, never with
// its corner at its window's centre.
TEST(CentrageFenetres, UnCadreQuiNEntourePasLaFenetreNeComptePas)
{
    const struct
    {
        const char *nom;
        QMargins lues;
        QMargins comptees;
    } cas[] = {
        {"encadrée", QMargins(1, 20, 1, 1), QMargins(1, 20, 1, 1)},
        {"maximisée, sans bords", QMargins(0, 19, 0, 0), QMargins(0, 19, 0, 0)},
        {"pas encore encadrée", QMargins(), QMargins()},
        {"cadre de 1 x 1 autour d'une boîte de 584 x 258", QMargins(0, 0, -583, -257), QMargins()},
        {"cadre décalé", QMargins(-1, 20, 3, 1), QMargins()},
    };
    const auto texte = [](QMargins aMarges) {
        return QStringLiteral("%1, %2, %3, %4")
            .arg(QString::number(aMarges.left()), QString::number(aMarges.top()), QString::number(aMarges.right()),
                 QString::number(aMarges.bottom()));
    };
    for (const auto &c : cas)
        EXPECT_EQ(texte(zk::margesValides(c.lues)), texte(c.comptees)) << c.nom;
}

// A box stands where the filter placed it at any of the places it gave it: a window manager echoes
// each move, an earlier one after a later one on a busy machine. There, a new size from the program
// centres it again; a box she moved elsewhere stays.
TEST(CentrageFenetres, UneBoiteALUneDeSesPlacesSuitSaTaille)
{
    initialiseApparenceProgramme();
    auto principale = fenetrePrincipale();
    principale->show();
    QApplication::processEvents();
    const auto placeClient = [](QWidget &aBoite, QPoint aClient) {
        aBoite.move(aClient - (aBoite.geometry().topLeft() - aBoite.pos()));
        QApplication::processEvents();
        ASSERT_EQ(aBoite.geometry().topLeft(), aClient);
    };
    for (const bool echo : {true, false})
        essaieLigne(echo ? "à sa première place, écho du gestionnaire" : "déplacée par elle", [&] {
            QDialog boite(principale.get());
            boite.resize(200, 100);
            boite.show();
            QApplication::processEvents();
            attendCentreSur(boite, principale->frameGeometry());
            const QPoint premiere = boite.geometry().topLeft();
            boite.resize(420, 160);
            QApplication::processEvents();
            attendCentreSur(boite, principale->frameGeometry());
            const QPoint ailleurs = premiere + QPoint(37, 23);
            placeClient(boite, echo ? premiere : ailleurs);
            boite.resize(300, 130);
            QApplication::processEvents();
            if (echo)
                attendCentreSur(boite, principale->frameGeometry());
            else
                EXPECT_EQ(boite.geometry().topLeft(), ailleurs);
        });
}

// The window manager echoes each size a box had, an earlier one after a later one: while an echo
// gives it a size below its minimum (its text not laid out yet), the box is placed at the size
// its move gives it back, never at the echoed one.
TEST(CentrageFenetres, UnEchoDUneTailleAncienneNeDecentrePasLaBoite)
{
    initialiseApparenceProgramme();
    auto principale = fenetrePrincipale();
    principale->show();
    QApplication::processEvents();
    for (const QSize echo : {QSize(420, 216), QSize(300, 258), QSize(120, 40)})
        essaieLigne(QStringLiteral("écho %1 x %2").arg(echo.width()).arg(echo.height()), [&] {
            QDialog boite(principale.get());
            boite.setMinimumSize(420, 258);
            boite.show();
            QApplication::processEvents();
            attendCentreSur(boite, principale->frameGeometry());
            boite.windowHandle()->resize(echo);
            QApplication::processEvents();
            ASSERT_EQ(boite.size(), echo) << "the echo never reached the box";
            zk::centreFenetre(&boite);
            QApplication::processEvents();
            EXPECT_EQ(boite.size(), QSize(420, 258));
            attendCentreSur(boite, principale->frameGeometry());
        });
}

// A message box (its size set by its own show), a dialog of the kit, a dialog opened from a
// dialog, a box without parent: each centred on the window on screen; the main window hidden,
// on the screen. A tool window is left where it is.
TEST(CentrageFenetres, BoitesEtDialoguesCentresEnSAffichant)
{
    initialiseApparenceProgramme();
    auto principale = fenetrePrincipale();
    principale->show();
    QApplication::processEvents();

    const auto boite = [](QWidget *aParent) {
        auto b = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Horaxis"),
                                               QStringLiteral("Une question assez longue pour élargir la boîte de "
                                                              "dialogue au-delà de sa taille par défaut\u00A0?"),
                                               QMessageBox::Yes | QMessageBox::No, aParent);
        b->setInformativeText(QStringLiteral("Un détail sur plusieurs lignes.\nDeuxième ligne.\nTroisième ligne."));
        return b;
    };
    {
        auto b = boite(principale.get());
        b->show();
        QApplication::processEvents();
        attendCentreSur(*b, principale->frameGeometry());
        // Shown again after the main window moved: centred again.
        b->hide();
        principale->move(principale->pos() + QPoint(60, -50));
        QApplication::processEvents();
        b->show();
        QApplication::processEvents();
        attendCentreSur(*b, principale->frameGeometry());
    }
    {
        auto b = boite(nullptr);
        b->show();
        QApplication::processEvents();
        attendCentreSur(*b, principale->frameGeometry());
    }
    {
        thrx::TParametresApplicationDemarrage p;
        thrx::TFormConseilsDeDemarrage conseils(principale.get(), p, thrx::TCaseNePlusAfficher::affichee,
                                                thrx::TConseilAffiche::suivant, nullptr);
        conseils.show();
        QApplication::processEvents();
        attendCentreSur(conseils, principale->frameGeometry());
        auto b = boite(&conseils);
        conseils.move(conseils.pos() + QPoint(-15, 25));
        b->show();
        QApplication::processEvents();
        attendCentreSur(*b, conseils.frameGeometry());
    }
    {
        QWidget outil(principale.get(), Qt::Tool);
        const QRect place(zoneEcran().left() + 5, zoneEcran().top() + 7, 50, 40);
        outil.setGeometry(place);
        outil.show();
        QApplication::processEvents();
        EXPECT_EQ(outil.geometry(), place);
    }
    principale->hide();
    {
        auto b = boite(principale.get());
        b->show();
        QApplication::processEvents();
        attendCentreSur(*b, zoneEcran());
    }
}

// A main window larger than its screen (a small screen, a window not maximised yet, a placement
// saved on a larger screen): its boxes and dialogs open centred on the part of it that shows,
// whole on the screen, never pushed against an edge.
TEST(CentrageFenetres, SurLaPartieVisibleDUneFenetrePlusGrandeQueLEcran)
{
    initialiseApparenceProgramme();
    const QRect zone = zoneEcran();
    QMainWindow principale;
    principale.show();
    QApplication::processEvents();
    const struct
    {
        const char *nom;
        QRect place;
    } cas[] = {
        {"débordant à droite et en bas", QRect(zone.topLeft(), zone.size() * 2)},
        {"débordant à gauche et en haut", QRect(zone.topLeft() - QPoint(zone.width(), zone.height()), zone.size() * 2)},
        {"débordant à droite seulement",
         QRect(zone.left() + zone.width() / 2, zone.top(), zone.width(), zone.height())},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            principale.setGeometry(c.place);
            QApplication::processEvents();
            const QRect vue = principale.frameGeometry().intersected(zone);
            ASSERT_FALSE(vue.isEmpty());
            QMessageBox boite(QMessageBox::Warning, QStringLiteral("Horaxis"),
                              QStringLiteral("Indiquez le nom de votre département."), QMessageBox::Ok, &principale);
            boite.show();
            QApplication::processEvents();
            EXPECT_TRUE(zone.contains(boite.frameGeometry()));
            attendCentreSur(boite, vue);
            thrx::TParametresApplicationDemarrage p;
            thrx::TFormConseilsDeDemarrage conseils(&principale, p, thrx::TCaseNePlusAfficher::affichee,
                                                    thrx::TConseilAffiche::suivant, nullptr);
            conseils.show();
            QApplication::processEvents();
            EXPECT_TRUE(zone.contains(conseils.frameGeometry()));
            if (conseils.frameGeometry().width() < vue.width() && conseils.frameGeometry().height() < vue.height())
                attendCentreSur(conseils, vue);
        });
}

// A box opened while no window is active (the focus in another program) belongs to the main window
// on screen, and is centred on it: never a window of its own, which a window manager places where
// it likes.
TEST(CentrageFenetres, UneBoiteSansFenetreActiveAppartientALaFenetrePrincipale)
{
    initialiseApparenceProgramme();
    auto principale = fenetrePrincipale();
    principale->show();
    QApplication::processEvents();
    for (const bool visible : {true, false})
        essaieLigne(visible ? "fenêtre principale affichée" : "fenêtre principale cachée", [&] {
            principale->setVisible(visible);
            QApplication::processEvents();
            QApplication::setActiveWindow(nullptr);
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
            QWidget *parent = principale.get();
            QRect place;
            ModaleAttendue boite([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                                 [&](QWidget *w) {
                                     parent = w->parentWidget();
                                     place = w->frameGeometry();
                                     qobject_cast<QMessageBox *>(w)->accept();
                                 });
            zk::afficheInformation(QStringLiteral("Vos données ont été sauvées correctement."));
            ASSERT_TRUE(boite.vue());
            if (visible) {
                EXPECT_EQ(parent, principale.get());
                attendCentreSurRect(place, principale->frameGeometry());
            } else {
                EXPECT_EQ(parent, nullptr);
            }
        });
}

// The tips box at start: centred on the main window, grabbed to look at.
TEST(CentrageFenetres, ConseilsDeDemarrageSurLaFenetrePrincipale)
{
    initialiseApparenceProgramme();
    auto principale = fenetrePrincipale();
    principale->show();
    QApplication::processEvents();
    thrx::TParametresApplicationDemarrage p;
    bool change = false;
    QRect place;
    DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
        place = w->frameGeometry();
        enregistre(*w, QStringLiteral("conseils_de_demarrage.png"));
        qobject_cast<QDialog *>(w)->accept();
    });
    thrx::afficheEcran30ConseilsDeDemarrage(principale.get(), nullptr, p, thrx::TCaseNePlusAfficher::affichee,
                                            thrx::TConseilAffiche::suivant, nullptr, change);
    ASSERT_TRUE(conseils.vue());
    const QPoint ecart = place.center() - principale->frameGeometry().center();
    EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << "," << ecart.y();
}

// Each start shows the tip after the one seen last: the setting that records it is reported
// changed even when the tip first shown is the one closed.
TEST(ConseilsDeDemarrage, ChaqueDemarrageMontreLeSuivant)
{
    initialiseApparenceProgramme();
    thrx::TParametresApplicationDemarrage p;
    p.setNumeroDernierConseilAffiche(0);
    p.setNombreDemarrages(5); // the tips are offered from the third start on
    for (const int attendu : {1, 2, 3}) {
        SCOPED_TRACE(attendu);
        bool change = false;
        int montre = -1;
        DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
            montre = qobject_cast<thrx::TFormConseilsDeDemarrage *>(w)->numeroConseilAffiche();
            qobject_cast<QDialog *>(w)->accept();
        });
        thrx::afficheEcran30ConseilsDeDemarrage(nullptr, nullptr, p, thrx::TCaseNePlusAfficher::affichee,
                                                thrx::TConseilAffiche::suivant, nullptr, change);
        EXPECT_EQ(montre, attendu);
        EXPECT_EQ(p.numeroDernierConseilAffiche(), attendu);
        EXPECT_TRUE(change);
    }
    // From the menu: the same tip again, nothing to record.
    bool change = true;
    DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"),
                             [&](QWidget *w) { qobject_cast<QDialog *>(w)->accept(); });
    thrx::afficheEcran30ConseilsDeDemarrage(nullptr, nullptr, p, thrx::TCaseNePlusAfficher::masquee,
                                            thrx::TConseilAffiche::dernier, nullptr, change);
    EXPECT_EQ(p.numeroDernierConseilAffiche(), 3);
    EXPECT_FALSE(change);
}

TEST(OffreSauvegardeRecente, DepuisQuand)
{
    const struct
    {
        qint64 secondes;
        const char *texte;
    } cas[] = {
        {-30, "il y a moins d'une minute"}, {0, "il y a moins d'une minute"},
        {59, "il y a moins d'une minute"},  {60, "il y a 1 minute"},
        {119, "il y a 1 minute"},           {120, "il y a 2 minutes"},
        {5 * 60 + 10, "il y a 5 minutes"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(thrx::texteIlYA(c.secondes), QString::fromUtf8(c.texte)) << c.secondes;
}

// An autosave written seconds ago, after a run that did not end: the box says « moins d'une
// minute », its rows are true of both files, and it opens centred on the screen (the main
// window is not shown yet).
TEST(OffreSauvegardeRecente, BoiteAvantLaFenetrePrincipale)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    const QString donnees = dossier.racine() + QStringLiteral("/donnees");
    const QString fichier = donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString sauvegardes = donnees + QStringLiteral("/sauvegardes/");
    QDir().mkpath(sauvegardes);
    ecrireOctets(fichier, fichierDonneesFactice());
    const QDateTime maintenant = QDateTime::currentDateTime();
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(maintenant.addSecs(-10 * 60), QFileDevice::FileModificationTime));
    }
    const QString sauvegarde = sauvegardes + thrx::renvoieNomFichierBackup(maintenant.addSecs(-5));
    {
        thrx::TEtapesLectureDonnees etapes;
        thrx::TDonneesProgramme d(lireOctets(fichier), fichier, 46000.5, etapes, thrx::TActionDemarrage::sans,
                                  thrx::TActionChargementDonnees::sans);
        d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Travail de l'autosave"));
        d.sauve(sauvegarde, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                thrx::TActionSauverDonnees::avec, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                thrx::TEmplacementsFichiers(donnees));
    }
    QFile::remove(thrx::renvoieNomFichierSession(thrx::TEmplacementsFichiers(donnees)));
    QString texte;
    QString apercu;
    QRect place;
    bool principaleAffichee = true;
    DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
        auto *b = qobject_cast<QMessageBox *>(w);
        texte = b->text();
        apercu = b->informativeText();
        place = b->frameGeometry();
        principaleAffichee = false;
        for (QWidget *t : QApplication::topLevelWidgets())
            principaleAffichee = principaleAffichee || (qobject_cast<QMainWindow *>(t) && t->isVisible());
        enregistre(*b, QStringLiteral("offre_sauvegarde_recente.png"));
        b->button(QMessageBox::No)->click();
    });
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    ASSERT_TRUE(offre.vue());
    EXPECT_TRUE(texte.contains(QStringLiteral("(il y a moins d'une minute). Voulez-vous la restaurer\u00A0?")))
        << texte.toStdString();
    EXPECT_TRUE(apercu.contains(QStringLiteral("<td>Nom du fichier</td>"))) << apercu.toStdString();
    EXPECT_TRUE(apercu.contains(QStringLiteral("<td>Taille du fichier</td>"))) << apercu.toStdString();
    EXPECT_FALSE(apercu.contains(QStringLiteral("de sauvegarde</td>"))) << apercu.toStdString();
    EXPECT_FALSE(apercu.contains(QStringLiteral("ce fichier"))) << apercu.toStdString();
    EXPECT_FALSE(principaleAffichee);
    const QPoint ecart = place.center() - zoneEcran().center();
    EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << "," << ecart.y();
    f->fermeture().setConfirmationAvecCase([](const QString &, const QString &, bool &) { return true; });
    f->close();
}
