// What a user meets on a screen smaller than the program is laid out for: the menus, the
// resolution alert, the set-up wizard's five dates, the current school calendar, the export's
// save dialog, the message boxes' buttons and the main window's status bar, each opened as the
// program opens it. Every item, line, link and button can be brought into view and lies whole on
// the screen. CTest runs this suite on a 600 x 400 offscreen screen (tests/CMakeLists.txt); on a
// screen of 1366 x 768 or more it is skipped. It writes its pictures to "captures"
// (petit_ecran_<nom>.png).
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/FenetrePrincipale.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/TTheme.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/forms/AlerteResolutionEcran.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/interface/FichiersExportes.h"
#include "src/planner/base/PanneauRacine.h"
#include "src/widgets/yeargrid/YearGrid.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TailleMinimale.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TBoiteMessage.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

using namespace testsupport;

namespace {

class PetitEcran : public EssaiPetitEcran
{};

// The item of a shown menu: made the current one, as the arrow keys or the pointer going down
// the menu make it (a menu that scrolls brings it into view), it shows whole in height on the
// screen with the start of its text, and the menu finds it under that point.
void itemAtteignable(QMenu &aMenu, QAction &aItem, const QRect &aEcran)
{
    aMenu.setActiveAction(&aItem);
    QApplication::processEvents();
    const QRect r = aMenu.actionGeometry(&aItem);
    const QRect menu(aMenu.mapToGlobal(QPoint(0, 0)), aMenu.size());
    const QRect vu = QRect(aMenu.mapToGlobal(r.topLeft()), r.size()).intersected(menu).intersected(aEcran);
    // Enough of it to read its first words and point at it.
    constexpr int DEBUT = 120;
    const bool atteint = vu.height() == r.height() && vu.width() >= std::min(r.width(), DEBUT) &&
                         aMenu.actionAt(aMenu.mapFromGlobal(vu.center())) == &aItem;
    EXPECT_TRUE(atteint) << "« " << aItem.text().toStdString() << " » en " << r.x() << "," << r.y() << " " << r.width()
                         << " x " << r.height() << " dans le menu placé en " << menu.x() << "," << menu.y() << " "
                         << menu.width() << " x " << menu.height();
}

// The buttons of a box shown on the screen aZone: each whole (as wide as its caption asks), in
// the box and the box on the screen; side by side or, when aEmpiles, one under the other (either
// when not told).
void boutonsEntiers(QMessageBox &aBoite, const QRect &aZone, std::optional<bool> aEmpiles)
{
    fenetreTientDans(aBoite, aZone);
    const QList<QAbstractButton *> boutons = aBoite.buttons();
    ASSERT_FALSE(boutons.isEmpty());
    std::vector<QRect> places;
    for (QAbstractButton *b : boutons) {
        const QRect r = dansLaFenetre(aBoite, *b);
        EXPECT_GE(b->width(), b->sizeHint().width()) << "« " << b->text().toStdString() << " » coupé";
        EXPECT_TRUE(aBoite.rect().contains(r)) << "« " << b->text().toStdString() << " » hors de la boîte";
        for (const QRect &autre : places)
            EXPECT_FALSE(autre.intersects(r)) << "« " << b->text().toStdString() << " » sur un autre bouton";
        places.push_back(r);
    }
    for (const QRect &r : places)
        if (aEmpiles)
            EXPECT_EQ(r.top() == places.front().top(), !*aEmpiles || &r == &places.front())
                << (*aEmpiles ? "boutons côte à côte" : "boutons empilés") << " en " << r.x() << "," << r.y();
}

} // namespace

namespace {

// The main window on the large fixture year in aDossier, not maximised: placed as a test says.
std::unique_ptr<thrx::TFormPrincipale> fenetreNonMaximiseeSurAnneeFactice(const DossierTemporaire &aDossier)
{
    const QString donnees = aDossier.chemin(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    ecrireOctets(donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"), fichierDonneesFactice());
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->setWindowState(Qt::WindowNoState);
    return f;
}

} // namespace

// Message boxes of the program on the small screen: buttons that fit side by side stay so,
// four long ones stand one under the other, each whole.
TEST_F(PetitEcran, BoutonsDesBoitesEntiers)
{
    const struct
    {
        const char *nom;
        QStringList boutons;
        std::optional<bool> empiles;
    } cas[] = {
        {"deux boutons", {QStringLiteral("Réessayer"), QStringLiteral("Annuler")}, false},
        {"échec de la sauvegarde",
         {QStringLiteral("Réessayer"), QStringLiteral("Enregistrer une copie ailleurs…"),
          QStringLiteral("Quitter sans enregistrer"), QStringLiteral("Annuler")},
         std::nullopt},
        {"fichier changé",
         {QStringLiteral("Ouvrir le fichier présent"), QStringLiteral("Enregistrer vos données ailleurs…"),
          QStringLiteral("Remplacer le fichier présent"), QStringLiteral("Annuler")},
         true},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            zk::TBoiteMessage boite(QMessageBox::Warning, QStringLiteral("Horaxis"),
                                    QStringLiteral("Vos données n'ont pas pu être sauvées."));
            for (const QString &texte : c.boutons)
                boite.addButton(texte, QMessageBox::ActionRole);
            boite.show();
            QApplication::processEvents();
            boutonsEntiers(boite, zone, c.empiles);
            boite.hide();
        });
}

// The box of a data file replaced during the session, opened by « Sauver » as the program
// opens it: it fits the screen, each of its buttons whole, and a click on the one that cancels,
// where it shows, closes it with the file left as it is.
TEST_F(PetitEcran, BoiteFichierChangeAvecSesBoutonsEntiers)
{
    DossierTemporaire dossier;
    const QString donnees = dossier.chemin(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    const QString fichier = donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(fichier, fichierDonneesFactice());
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->show();
    QApplication::processEvents();
    modifieTitrePlanningActif(*f, QStringLiteral("Travail de la séance"));
    remplaceParRenommage(fichier, anneeIntitulee(QStringLiteral("Année d'un autre ordinateur")));
    DialogueAttendu boite(QStringLiteral("boiteFichierDonneesChange"), [&](QWidget *w) {
        auto &b = *qobject_cast<QMessageBox *>(w);
        QApplication::processEvents();
        enregistre(b, QStringLiteral("petit_ecran_boite_fichier_change.png"));
        boutonsEntiers(b, zone, std::nullopt);
        QAbstractButton *annuler = b.escapeButton();
        ASSERT_NE(annuler, nullptr);
        QTest::mouseClick(annuler, Qt::LeftButton, {}, annuler->rect().center());
    });
    f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
    ASSERT_TRUE(boite.vue());
    EXPECT_EQ(titrePlanningActifFichier(fichier), QStringLiteral("Année d'un autre ordinateur"));
    f->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
}

// The main window under a window manager's frame (a title bar, borders), as the manager fits
// it to the screen's work area: it takes the room left, and its status bar with its red marks
// lies on the screen.
TEST_F(PetitEcran, BarreDEtatSurLEcranSousUneBarreDeTitre)
{
    DossierTemporaire dossier;
    auto f = fenetreNonMaximiseeSurAnneeFactice(dossier);
    f->show();
    QApplication::processEvents();
    // The marks of a failing autosave and of changes no longer noted, as their failures show them.
    f->panneauSauvegardeAutomatique()->show();
    f->signaleSuiviSession(QStringLiteral("Le dossier des données est en lecture seule."));
    // The frames of a few window managers: left, title bar, right, bottom.
    for (const QMargins cadre : {QMargins(1, 20, 1, 1), QMargins(4, 30, 4, 4), QMargins(8, 42, 8, 8)})
        essaieLigne(std::to_string(cadre.top()), [&] {
            const QRect client = zone.marginsRemoved(cadre);
            f->setGeometry(client);
            QApplication::processEvents();
            ASSERT_EQ(f->size(), client.size())
                << "plus petite taille " << f->minimumWidth() << " x " << f->minimumHeight();
            if (cadre.top() == 30)
                enregistre(*f, QStringLiteral("petit_ecran_barre_d_etat.png"));
            for (QWidget *w :
                 {static_cast<QWidget *>(f->statusBar()), static_cast<QWidget *>(f->panneauSauvegardeAutomatique()),
                  static_cast<QWidget *>(f->panneauSuiviSession())}) {
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
                const QRect r = dansLaFenetre(*f, *w);
                EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString() << " hors de la fenêtre";
                EXPECT_TRUE(zone.contains(r.translated(client.topLeft())))
                    << w->objectName().toStdString() << " hors de l'écran en " << r.y() + client.top();
            }
        });
    // A failed save: its mark, which says what she can do, takes the record's place, shortened
    // within the window.
    f->signaleEchecSauvegarde(QStringLiteral("impossible d'écrire le fichier : disque plein"));
    const QRect client = zone.marginsRemoved(QMargins(4, 30, 4, 4));
    f->setGeometry(client);
    QApplication::processEvents();
    QLabel *echec = f->panneauSauvegardeEnEchec();
    EXPECT_TRUE(echec->isVisible());
    EXPECT_FALSE(f->panneauSuiviSession()->isVisible());
    const QRect r = dansLaFenetre(*f, *echec);
    EXPECT_TRUE(f->rect().contains(r));
    EXPECT_TRUE(zone.contains(r.translated(client.topLeft())));
    enregistre(*f, QStringLiteral("petit_ecran_barre_d_etat_sauvegarde_en_echec.png"));
    f->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
}

// Menus of any length, opened anywhere on the screen: each item can be reached. A menu taller
// than the screen scrolls in one column instead of laying further columns off its right edge.
TEST_F(PetitEcran, ChaqueItemDUnMenuSeLaisseAtteindre)
{
    static const QStringList MOTS = {
        QStringLiteral("Afficher"),   QStringLiteral("les"),          QStringLiteral("barrettes"),
        QStringLiteral("d'externat"), QStringLiteral("du"),           QStringLiteral("semainier"),
        QStringLiteral("rapports"),   QStringLiteral("d'activité"),   QStringLiteral("AED"),
        QStringLiteral("au"),         QStringLiteral("format"),       QStringLiteral("PDF"),
        QStringLiteral("Créer"),      QStringLiteral("la"),           QStringLiteral("semaine"),
        QStringLiteral("planning"),   QStringLiteral("hebdomadaire"), QStringLiteral("(confirmation demandée)")};
    std::mt19937 alea(20250901);
    for (int n = 0; n < 10; ++n)
        essaieLigne(n, [&] {
            QMenu menu;
            const int nombre = std::uniform_int_distribution<int>(3, 90)(alea);
            for (int i = 0; i < nombre; ++i) {
                // Now and then a text wider than the screen.
                const int mots = std::uniform_int_distribution<int>(1, i % 11 == 5 ? 40 : 9)(alea);
                QStringList texte;
                for (int m = 0; m < mots; ++m)
                    texte << MOTS.at(std::uniform_int_distribution<qsizetype>(0, MOTS.size() - 1)(alea));
                menu.addAction(texte.join(QLatin1Char(' ')));
                if (i % 7 == 6)
                    menu.addSeparator();
            }
            const QPoint ou(std::uniform_int_distribution<int>(zone.left(), zone.right())(alea),
                            std::uniform_int_distribution<int>(zone.top(), zone.bottom())(alea));
            menu.popup(ou);
            QApplication::processEvents();
            ASSERT_TRUE(menu.isVisible());
            if (n == 0)
                enregistre(menu, QStringLiteral("petit_ecran_menu_long.png"));
            for (QAction *a : menu.actions())
                if (!a->isSeparator())
                    itemAtteignable(menu, *a, zone);
            menu.hide();
        });
}

// The board's overflow menu on a year of 20 AED: all the commands the bar cannot hold, down to
// the activity reports, are reached and run from it.
TEST_F(PetitEcran, MenuDeDebordementDuSemainier)
{
    DossierTemporaire dossier;
    const QString donnees = dossier.chemin(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    ecrireOctets(donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                 fichierDonneesAnneeFactice({.nombreAED = 20, .nombrePostes = 10, .nombrePlannings = 2}));
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->showMaximized();
    QApplication::processEvents();
    QTest::keyClick(f.get(), Qt::Key_2);
    QApplication::processEvents();
    auto *panneau = dynamic_cast<thrx::TPanneauRacine *>(f->panneauSemainier().FWidget.data());
    ASSERT_NE(panneau, nullptr);
    zk::TBarreOutils &barre = *panneau->barreOutils();
    ASSERT_TRUE(barre.boutonDebordement()->isVisible());
    barre.boutonDebordement()->click();
    QMenu &menu = *barre.menuDebordement();
    ASSERT_TRUE(menu.isVisible());
    enregistre(menu, QStringLiteral("petit_ecran_debordement_semainier.png"));
    QAction *rapports = nullptr;
    for (QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
        itemAtteignable(menu, *a, zone);
        if (a->text() == QStringLiteral("Créer les rapports d'activité des AED au format PDF"))
            rapports = a;
    }
    ASSERT_NE(rapports, nullptr);
    // A click where it shows runs it.
    menu.setActiveAction(rapports);
    QApplication::processEvents();
    const QRect r = menu.actionGeometry(rapports).intersected(menu.rect());
    const QPoint ou = menu.mapFromGlobal(zone.intersected(QRect(menu.mapToGlobal(r.topLeft()), r.size())).center());
    DialogueAttendu ecran47(QStringLiteral("Ecran47CreerRapportActivite"),
                            [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QTest::mouseClick(&menu, Qt::LeftButton, {}, ou);
    EXPECT_TRUE(ecran47.vue());
}

// The resolution alert for this very screen: it says that dialogs scroll, and each of its
// lines, the last one too, shows whole.
TEST_F(PetitEcran, AlerteResolutionEntiere)
{
    const zk::TMoniteur moniteur(1, ecran->size().width(), ecran->size().height(), 96, true);
    DialogueAttendu alerte(QStringLiteral("AlerteResolutionEcran"), [&](QWidget *w) {
        QApplication::processEvents();
        fenetreTientDans(*w, zone);
        auto *texte = w->findChild<zk::THtPanel *>(QStringLiteral("pnlDescription"));
        ASSERT_NE(texte, nullptr);
        const QString lu = texte->toPlainText().simplified();
        EXPECT_TRUE(lu.contains(QStringLiteral("Le contenu de certaines boîtes de dialogue devra donc défiler pour "
                                               "tenir dans l'écran, leurs boutons restant toujours visibles.")))
            << lu.toStdString();
        EXPECT_FALSE(lu.contains(QStringLiteral("échelle pour"))) << lu.toStdString();
        const std::vector<TLigneHtml> lignes = lignesHtml(*texte);
        ASSERT_GT(lignes.size(), 3u);
        for (const TLigneHtml &ligne : lignes)
            essaieLigne(ligne.texte.toStdString(),
                        [&] { partieSeLaisseAtteindre(*w, w->rect(), *texte->viewport(), ligne.rect); });
        enregistre(*w, QStringLiteral("petit_ecran_alerte_resolution_ecran.png"));
        qobject_cast<QDialog *>(w)->accept();
    });
    EXPECT_TRUE(thrx::afficheAlerteResolutionEcran(nullptr, {moniteur}, 1));
    EXPECT_TRUE(alerte.vue());
}

// The set-up wizard's fourth step for a school abroad: the five dates typed in, the link that
// makes the calendar from them is brought into view and clicked where it shows.
TEST_F(PetitEcran, LienDesCinqDatesAtteintEtClique)
{
    TProgrammeFactice etranger(false, identiteEtranger());
    thrx::TAssistantDemarrage &assistant = *etranger.donnees->assistantDemarrage();
    valideEtapes(assistant, 2);
    DialogueAttendu ecran08(QStringLiteral("Ecran08CreerCalendrierScolaire"), [&](QWidget *w) {
        QApplication::processEvents();
        fenetreTientDans(*w, zone);
        auto &form = dynamic_cast<thrx::TFormVacancesScolaires &>(*w);
        thrx::TFrameInitialiserCalendrierScolaire *cinq = form.frame()->frameCinqDates();
        ASSERT_NE(cinq, nullptr);
        // The grid under it keeps room for it whole.
        EXPECT_TRUE(form.frame()->rect().contains(cinq->geometry()))
            << "les cinq dates en " << cinq->x() << "," << cinq->y() << " " << cinq->width() << " x " << cinq->height()
            << " sur un calendrier de " << form.frame()->width() << " x " << form.frame()->height();
        for (int i = 0; i < thrx::TFrameInitialiserCalendrierScolaire::NOMBRE_DATES; ++i)
            champSeLaisseAtteindre(form, form.rect(), *cinq->edit(i)->ligne());
        cinq->edit(1)->setDate(cinq->edit(0)->date().addDays(1));
        cinq->edit(2)->setDate(cinq->edit(0)->date().addDays(2));
        cinq->edit(3)->setDate(cinq->edit(4)->date().addDays(-10));
        ASSERT_TRUE(cinq->boutonActive());
        zk::THtPanel &bouton = *cinq->panneauBouton();
        const QRect lien = rectLien(bouton, QStringLiteral("hrx:CallbackInitialiserCalendrierScolaire"));
        ASSERT_FALSE(lien.isEmpty());
        const QRect vu = partieSeLaisseAtteindre(form, form.rect(), *bouton.viewport(), lien);
        ASSERT_FALSE(vu.isEmpty());
        enregistre(form, QStringLiteral("petit_ecran_cinq_dates.png"));
        // Nothing lies over it: the click goes to the link.
        const QPoint ou(vu.left() + 4, vu.center().y());
        ASSERT_EQ(form.childAt(ou), bouton.viewport());
        {
            ReponseMessage oui(QMessageBox::Yes);
            QTest::mouseClick(bouton.viewport(), Qt::LeftButton, {}, bouton.viewport()->mapFrom(&form, ou));
            EXPECT_TRUE(oui.vue());
        }
        ASSERT_NE(form.frame()->calendrier(), nullptr);
        // The notice of the public holidays, above the calendar, whole with its button.
        QApplication::processEvents();
        ASSERT_TRUE(form.avisJoursFeries()->isVisible());
        EXPECT_TRUE(form.rect().contains(dansLaFenetre(form, *form.texteJoursFeries())));
        champSeLaisseAtteindre(form, form.rect(), *form.btnAjouterJoursFeries());
        enregistre(form, QStringLiteral("petit_ecran_jours_feries_a_ajouter.png"));
        QTest::mouseClick(form.btnAjouterJoursFeries(), Qt::LeftButton);
        EXPECT_TRUE(form.avisJoursFeries()->isHidden());
        QToolButton *valider = form.helper()->boutonValider();
        EXPECT_TRUE(form.rect().contains(dansLaFenetre(form, *valider)));
        valider->click();
    });
    EXPECT_TRUE(thrx::afficheEcran08CreerCalendrierScolaire(nullptr, etranger.donnees->theme(),
                                                            etranger.donnees->actionsCollector(), assistant, true,
                                                            false, nullptr, false));
    EXPECT_TRUE(ecran08.vue());
    EXPECT_TRUE(assistant.etape4Validee());
}

// « Calendrier scolaire actuel »: the 31 days of each month keep rows high enough for their
// numbers, the calendar scrolling instead; the last day and the last month are reached.
TEST_F(PetitEcran, CalendrierScolaireActuelDefileSansSerrerLesJours)
{
    auto annee = anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1});
    const auto identite = annee_factice::identite();
    thrx::TActionsCollector collector;
    thrx::TCouleursApplication couleurs;
    const thrx::TTheme theme(couleurs);
    DialogueAttendu ecran39(QStringLiteral("Ecran39VoirCalendrierAnnuel"), [&](QWidget *w) {
        QApplication::processEvents();
        fenetreTientDans(*w, zone);
        auto &form = dynamic_cast<thrx::TFormCalendrierAnnuel &>(*w);
        thrx::widgets::YearGrid &grille = *form.frame()->grille();
        const thrx::widgets::YearGridGeometry g = grille.geometry();
        EXPECT_GE(g.rowHeight(), QFontMetricsF(grille.dayNumberFont(), &grille).height());
        for (const QRectF &r : {g.dayNumberRect(0, false), g.cellRect({0, 30}), g.cellRect({g.columnCount() - 1, 30}),
                                g.dayNumberRect(30, true)})
            partieSeLaisseAtteindre(form, form.rect(), grille, r.toAlignedRect().intersected(grille.rect()));
        enregistre(form, QStringLiteral("petit_ecran_calendrier_scolaire_actuel.png"));
        QToolButton *fermer = form.findChild<zk::TFormHelper *>()->boutonValider();
        EXPECT_TRUE(form.rect().contains(dansLaFenetre(form, *fermer)));
        fermer->click();
    });
    thrx::afficheEcran39VoirCalendrierAnnuel(nullptr, theme, collector, *annee, identite.get(), true, nullptr);
    EXPECT_TRUE(ecran39.vue());
}

// The PDF export's save dialog, Qt's own: it fits the screen, « Enregistrer » and « Annuler »
// in view.
TEST_F(PetitEcran, DialogueDEnregistrementTientAvecSesBoutons)
{
    const QString intitule = QStringLiteral("Planning de la semaine A avec les études du soir 2");
    DialogueAttendu enregistrement(QStringLiteral("dialogueFichierExport"), [&](QWidget *w) {
        QApplication::processEvents();
        fenetreTientDans(*w, zone);
        auto *boutons = w->findChild<QDialogButtonBox *>();
        ASSERT_NE(boutons, nullptr);
        QStringList textes;
        for (QAbstractButton *b : boutons->buttons())
            if (b->isVisibleTo(w)) {
                textes << b->text().remove(QLatin1Char('&'));
                partieSeLaisseAtteindre(*w, w->rect(), *b, b->rect());
            }
        EXPECT_TRUE(textes.contains(QStringLiteral("Enregistrer"))) << textes.join(u'|').toStdString();
        EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join(u'|').toStdString();
        enregistre(*w, QStringLiteral("petit_ecran_enregistrer_pdf.png"));
        qobject_cast<QDialog *>(w)->reject();
    });
    EXPECT_TRUE(thrx::choisitFichierExport(nullptr, thrx::titreSauvegardePlanningPDF(intitule),
                                           QStringLiteral("Fichier PDF (*.pdf)"), QStringLiteral("pdf"),
                                           thrx::nomFichierPropose(intitule, QStringLiteral("pdf"), QString()))
                    .isEmpty());
    EXPECT_TRUE(enregistrement.vue());
}

// The identity form's error box and the start-up tips, each opened as the program opens it over
// the main window that fills the small screen: centred on the main window, whole on the screen.
TEST_F(PetitEcran, BoitesDuDemarrageCentreesSurLaFenetrePrincipale)
{
    DossierTemporaire dossier;
    const QString donnees = dossier.chemin(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->show();
    QApplication::processEvents();
    ASSERT_NE(f->panneauIdentite(), nullptr);
    const auto centree = [&](const QWidget &aBoite) {
        fenetreTientDans(aBoite, zone);
        const QPoint ecart = aBoite.frameGeometry().center() - f->frameGeometry().center();
        EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << "," << ecart.y() << " ; boîte en "
                                             << aBoite.frameGeometry().x() << "," << aBoite.frameGeometry().y();
    };
    ModaleAttendue erreur([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; }, [&](QWidget *w) {
        centree(*w);
        enregistre(*w, QStringLiteral("petit_ecran_erreur_identite.png"));
        qobject_cast<QMessageBox *>(w)->accept();
    });
    f->panneauIdentite()->btnValider()->click();
    EXPECT_TRUE(erreur.vue());

    thrx::TParametresApplicationDemarrage p;
    bool change = false;
    DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
        centree(*w);
        enregistre(*w, QStringLiteral("petit_ecran_conseils.png"));
        qobject_cast<QDialog *>(w)->accept();
    });
    thrx::afficheEcran30ConseilsDeDemarrage(f.get(), nullptr, p, thrx::TCaseNePlusAfficher::affichee,
                                            thrx::TConseilAffiche::suivant, nullptr, change);
    EXPECT_TRUE(conseils.vue());
    f->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
}

// A main window that does not fit the small screen (its place saved on a larger one): the
// start-up tips and the « Sauver » box, each opened as the program opens it, stand centred on
// the part of the main window the screen shows, whole on the screen. And when the main window
// changes while the tips are open (the window manager maximises it once the start's first boxes
// are open), the tips follow it while they stand where they were placed; moved by her, they stay.
TEST_F(PetitEcran, BoitesCentreesSurCeQueMontreUneFenetrePrincipaleQuiNeTientPas)
{
    DossierTemporaire dossier;
    auto f = fenetreNonMaximiseeSurAnneeFactice(dossier);
    f->setGeometry(QRect(zone.topLeft(), QSize(1000, 700)));
    f->show();
    QApplication::processEvents();
    ASSERT_GT(f->frameGeometry().width(), zone.width());
    const auto centreeSur = [&](const QWidget &aBoite, const QRect &aVue) {
        fenetreTientDans(aBoite, zone);
        const QPoint ecart = aBoite.frameGeometry().center() - aVue.center();
        EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << "," << ecart.y() << " ; boîte en "
                                              << aBoite.frameGeometry().x() << "," << aBoite.frameGeometry().y();
    };
    thrx::TParametresApplicationDemarrage &parametres = *f->donnees()->parametresApplication().demarrage();
    {
        DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
            centreeSur(*w, f->frameGeometry().intersected(zone));
            enregistre(*w, QStringLiteral("petit_ecran_conseils_fenetre_trop_grande.png"));
            qobject_cast<QDialog *>(w)->accept();
        });
        f->demarrage().ouvreurs().conseils(parametres);
        EXPECT_TRUE(conseils.vue());
    }
    {
        f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(true);
        ModaleAttendue boite([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                             [&](QWidget *w) {
                                 centreeSur(*w, f->frameGeometry().intersected(zone));
                                 qobject_cast<QMessageBox *>(w)->accept();
                             });
        f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
        EXPECT_TRUE(boite.vue());
    }

    // The tips open over the main window as it was shown first, smaller than the screen, which
    // then takes the whole screen.
    f->setGeometry(QRect(zone.topLeft(), QSize(400, 300)));
    QApplication::processEvents();
    DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
        centreeSur(*w, f->frameGeometry().intersected(zone));
        f->setGeometry(zone);
        QApplication::processEvents();
        centreeSur(*w, f->frameGeometry());
        // Moved by her: it stays where she put it.
        const QPoint sienne = w->pos() + QPoint(-5, -7);
        w->move(sienne);
        f->setGeometry(QRect(zone.topLeft(), QSize(500, 350)));
        QApplication::processEvents();
        EXPECT_EQ(w->pos(), sienne);
        qobject_cast<QDialog *>(w)->accept();
    });
    f->demarrage().ouvreurs().conseils(parametres);
    EXPECT_TRUE(conseils.vue());
    f->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
}

// The restore screen opened as the menu opens it, over a copy that a restore kept: in its list
// the kind « Fichier remplacé par une restauration » shows whole, never cut with « … », and the
// dialog scrolls it into view on the small screen.
TEST_F(PetitEcran, ListeDesSauvegardesMontreLaNatureEntiere)
{
    DossierTemporaire dossier;
    const QString donnees = dossier.chemin(QStringLiteral("donnees"));
    const thrx::TEmplacementsFichiers emplacements(donnees);
    QDir().mkpath(thrx::renvoieRepertoireSauvegarde(emplacements));
    ecrireOctets(thrx::renvoieNomFichierDonnees(emplacements), fichierDonneesFactice());
    const QString sauvegarde = QDir(thrx::renvoieRepertoireSauvegarde(emplacements))
                                   .filePath(thrx::renvoieNomFichierBackup(QDateTime(QDate(2026, 12, 1), QTime(8, 0))));
    ecrireOctets(sauvegarde, anneeIntitulee(QStringLiteral("Année sauvegardée")));
    thrx::restaureFichierDonnees(sauvegarde, emplacements, thrx::TModesFonctionnement::tmfNormal);
    bool vue = false;
    DialogueAttendu ecran04(QStringLiteral("Ecran04RestaurerFichierDonnees"), [&](QWidget *w) {
        auto &g = *w->findChild<QTableWidget *>(QStringLiteral("grille"));
        for (int r = 0; r < g.rowCount(); ++r) {
            QTableWidgetItem *nature = g.item(r, 4);
            if (nature->text() != QStringLiteral("Fichier remplacé par une restauration"))
                continue;
            vue = true;
            EXPECT_GE(g.columnWidth(4), static_cast<const QAbstractItemView &>(g).sizeHintForColumn(4));
            g.scrollToItem(nature);
            QApplication::processEvents();
            partieSeLaisseAtteindre(*w, zone, *g.viewport(), g.visualItemRect(nature));
            enregistre(*w, QStringLiteral("petit_ecran_restaurer_nature.png"));
        }
        qobject_cast<QDialog *>(w)->reject();
    });
    EXPECT_FALSE(thrx::restaureFichierDonneesDepuisMenu(nullptr, nullptr, emplacements,
                                                        thrx::TModesFonctionnement::tmfNormal,
                                                        thrx::TModificationsNonEnregistrees::sans, nullptr));
    EXPECT_TRUE(ecran04.vue());
    EXPECT_TRUE(vue);
}
