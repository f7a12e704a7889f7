// The main window, end to end, on a temporary data folder: first run, the fixture year in
// its tabs, tab changes that leave the data file alone and changes that are saved, the
// window's placement, a second run beside the first, a damaged file, erasing, board
// creation; then its rules (status bar, board questions) in tables.
#include "src/application/BarreStatutPrincipale.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/HistoriqueActions.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/widgets/LibelleCoupe.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>

#include <sys/stat.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

class FenetrePrincipaleTest : public EssaiFenetrePrincipale
{
protected:
    void ecritFichierFactice(bool aAvecSemainier = true)
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), fichierDonneesFactice(aAvecSemainier));
    }
    // The program's data written as the data file, the wizard where it stands.
    void sauveProgramme(const TProgrammeFactice &aProgramme)
    {
        QDir().mkpath(dossierDonnees());
        aProgramme.donnees->sauve(fichierDonnees(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                                  thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                                  thrx::DECALAGE_FICHIER_ACTIONS, thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    // The fixture year's window shown as wide as a laptop's screen, whatever the test screen's size.
    std::unique_ptr<TFormPrincipale> lanceEnLargeurPortable()
    {
        ecritFichierFactice();
        auto f = lance();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1366, 740);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // The autosave starts once the start-up backup is done.
    static bool attendThreadSauvegarde(TFormPrincipale &f)
    {
        return QTest::qWaitFor([&f] { return f.fermeture().threadSauvegardeAutomatique() != nullptr; }, 60000);
    }
    // A restart asked by f is noted in aArguments instead of run.
    static void noteRedemarrage(TFormPrincipale &f, QStringList &aArguments)
    {
        f.fermeture().setRedemarreur([&aArguments](const QStringList &aDemandes) {
            aArguments = aDemandes;
            return true;
        });
    }
    QString panneau(TFormPrincipale &f, int i) const
    {
        QLabel *l = f.panneauBarreStatut(i);
        return l->isVisibleTo(l->parentWidget()) ? l->text() : QStringLiteral("<masqué>");
    }
};

TEST_F(FenetrePrincipaleTest, PremierDemarrageIdentitePuisAssistant)
{
    auto f = lance();
    f->show();
    // No placement saved yet: the first start takes the whole screen.
    EXPECT_TRUE(f->windowState().testFlag(Qt::WindowMaximized));
    // A desktop that does not maximise still shows most of the screen, not a small window.
    const QSize bureau = f->screen()->availableGeometry().size();
    EXPECT_GE(f->normalGeometry().width(), bureau.width() * 9 / 10);
    EXPECT_GE(f->normalGeometry().height(), bureau.height() * 9 / 10);
    EXPECT_EQ(f->modeFonctionnement(), thrx::TModesFonctionnement::tmfNormal);
    ASSERT_NE(f->panneauIdentite(), nullptr);
    EXPECT_TRUE(f->panneauIdentite()->isVisible());
    EXPECT_FALSE(f->onglets()->isVisible());
    EXPECT_FALSE(f->menuBar()->actions().at(1)->isVisible()); // "Année scolaire": no year yet
    EXPECT_NE(f->fermeture().threadSauvegardeAutomatique(), nullptr);

    thrx::TPanelIdentiteEtablissement &identite = *f->panneauIdentite();
    identite.cbbAcademie()->setCurrentIndex(identite.cbbAcademie()->findData(QStringLiteral("Lyon")));
    identite.edtDepartement()->setText(QStringLiteral("Rhône"));
    identite.spnCodeDepartement()->setValue(69);
    identite.edtNom()->setText(QStringLiteral("Lycée du Parc"));
    // A key typed in a field stays in the field.
    identite.edtNom()->setFocus();
    QTest::keyClick(identite.edtNom(), Qt::Key_2);
    EXPECT_EQ(identite.edtNom()->text(), QStringLiteral("Lycée du Parc2"));
    identite.edtNom()->setText(QStringLiteral("Lycée du Parc"));
    QTest::mouseClick(identite.btnValider(), Qt::LeftButton);
    QApplication::processEvents();

    ASSERT_NE(f->panneauAssistantDemarrage(), nullptr);
    EXPECT_TRUE(f->panneauAssistantDemarrage()->isVisible());
    EXPECT_FALSE(f->onglets()->isVisible());
    EXPECT_EQ(panneau(*f, 1), QStringLiteral("Lycée du Parc"));
    EXPECT_EQ(panneau(*f, 2), QStringLiteral("Académie de Lyon"));
    EXPECT_EQ(panneau(*f, 3), QStringLiteral("<masqué>")); // step 1 not validated yet
    // Steps 5 and 6 have their screens: their buttons open once step 4 is done.
    FReponse = true;
    f->close();
    f.reset();
    // Data were entered: they are saved at exit, and read again.
    auto g = lance();
    ASSERT_NE(g->donnees()->identiteEtablissement(), nullptr);
    EXPECT_NE(g->panneauAssistantDemarrage(), nullptr);
}

TEST_F(FenetrePrincipaleTest, AssistantValideJusquAuxOnglets)
{
    {
        // A wizard whose six steps are done, saved as the data file.
        TProgrammeFactice programme;
        valideEtapes(*programme.donnees->assistantDemarrage(), 6);
        sauveProgramme(programme);
    }
    auto f = lance();
    f->show();
    ASSERT_NE(f->panneauAssistantDemarrage(), nullptr);
    EXPECT_EQ(panneau(*f, 5), QStringLiteral("4 AED"));
    {
        // The wizard asks its own question.
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(cliqueLien(*f->panneauAssistantDemarrage(), QStringLiteral("hrx:Valider")))
            << liens(*f->panneauAssistantDemarrage()).join(' ').toStdString();
        EXPECT_TRUE(oui.vue());
    }
    QApplication::processEvents();
    ASSERT_NE(f->donnees()->anneeScolaire(), nullptr);
    // One validation, one entry in the journal of her actions.
    int validations = 0;
    for (const thrx::TActionUtilisateur *a :
         f->donnees()->actionsCollector().renvoieActions(QString(), thrx::TCategoriesActions::tcaToutes))
        validations += a->action().description() == QStringLiteral("Assistant de démarrage validé") ? 1 : 0;
    EXPECT_EQ(validations, 1);
    ASSERT_NE(f->panneauApresAssistant(), nullptr);
    EXPECT_TRUE(f->panneauApresAssistant()->isVisible());
    EXPECT_FALSE(f->onglets()->isVisible());
    QAction *menuAnnee = f->menuBar()->actions().at(1);
    ASSERT_EQ(menuAnnee->text(), QStringLiteral("&Année scolaire"));
    EXPECT_FALSE(menuAnnee->isVisible());
    f->panneauApresAssistant()->CallbackMasquerMessage();
    QApplication::processEvents();
    EXPECT_TRUE(f->onglets()->isVisible());
    // In the menu bar at once, before any other menu has been opened.
    EXPECT_TRUE(menuAnnee->isVisible());
    EXPECT_EQ(f->onglets()->currentIndex(), 0);
    ASSERT_TRUE(f->panneauPlanningHebdomadaire().existe());
    EXPECT_TRUE(f->panneauPlanningHebdomadaire().FWidget->isVisible());
    EXPECT_EQ(panneau(*f, 3), QStringLiteral("2025/2026"));
}

// The set-up reaches the disk when each of its parts ends, not at the first quit or autosave:
// a run that holds the file meanwhile sees it, and a viewer never offers the set-up itself.
TEST_F(FenetrePrincipaleTest, FinDeLAssistantEcritLeFichier)
{
    auto f = lance();
    f->show();
    ASSERT_NE(f->panneauIdentite(), nullptr);
    {
        // A viewer while the first run has no school yet: the message, no form to fill in.
        auto v = lance();
        ASSERT_TRUE(v->visionneuse());
        v->show();
        QApplication::processEvents();
        EXPECT_EQ(v->panneauIdentite(), nullptr);
        EXPECT_EQ(v->panneauAssistantDemarrage(), nullptr);
        ASSERT_NE(v->panneauConsultationSansAnnee(), nullptr);
        EXPECT_TRUE(v->panneauConsultationSansAnnee()->isVisible());
    }
    thrx::TPanelIdentiteEtablissement &identite = *f->panneauIdentite();
    identite.cbbAcademie()->setCurrentIndex(identite.cbbAcademie()->findData(QStringLiteral("Lyon")));
    identite.edtDepartement()->setText(QStringLiteral("Rhône"));
    identite.spnCodeDepartement()->setValue(69);
    identite.edtNom()->setText(QStringLiteral("Lycée du Parc"));
    QTest::mouseClick(identite.btnValider(), Qt::LeftButton);
    QApplication::processEvents();
    // Written, and marked saved.
    ASSERT_TRUE(QFileInfo::exists(fichierDonnees()));
    EXPECT_EQ(panneau(*f, 0), QString());
    {
        // The identity is there, the wizard not done: still no year to show, no wizard offered.
        auto v = lance();
        ASSERT_TRUE(v->visionneuse());
        v->show();
        QApplication::processEvents();
        ASSERT_NE(v->donnees(), nullptr);
        ASSERT_NE(v->donnees()->identiteEtablissement(), nullptr);
        EXPECT_EQ(v->panneauIdentite(), nullptr);
        EXPECT_EQ(v->panneauAssistantDemarrage(), nullptr);
        ASSERT_NE(v->panneauConsultationSansAnnee(), nullptr);
        EXPECT_TRUE(v->panneauConsultationSansAnnee()->isVisible());
        EXPECT_FALSE(v->onglets()->isVisible());
    }

    // The six steps, then the wizard's own « Valider » on its panel.
    valideEtapes(*f->donnees()->assistantDemarrage(), 6);
    ASSERT_NE(f->panneauAssistantDemarrage(), nullptr);
    f->panneauAssistantDemarrage()->miseAJourHTML();
    {
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(cliqueLien(*f->panneauAssistantDemarrage(), QStringLiteral("hrx:Valider")));
        EXPECT_TRUE(oui.vue());
    }
    QApplication::processEvents();
    ASSERT_NE(f->donnees()->anneeScolaire(), nullptr);
    EXPECT_EQ(panneau(*f, 0), QString());
    EXPECT_TRUE(f->isVisible()); // no quit yet

    // A viewer opened now reads the year and shows it in its tabs.
    auto v = lance();
    ASSERT_TRUE(v->visionneuse());
    v->show();
    QApplication::processEvents();
    ASSERT_NE(v->donnees(), nullptr);
    ASSERT_NE(v->donnees()->anneeScolaire(), nullptr);
    EXPECT_EQ(v->donnees()->anneeScolaire()->chaine(), QStringLiteral("2025/2026"));
    EXPECT_EQ(v->panneauIdentite(), nullptr);
    EXPECT_EQ(v->panneauAssistantDemarrage(), nullptr);
    EXPECT_EQ(v->panneauConsultationSansAnnee(), nullptr);
    // The after-wizard advice is for the run that can act on it.
    EXPECT_EQ(v->panneauApresAssistant(), nullptr);
    EXPECT_TRUE(v->onglets()->isVisible());
    ASSERT_TRUE(v->panneauPlanningHebdomadaire().existe());
    EXPECT_EQ(panneau(*v, 3), QStringLiteral("2025/2026"));
}

// A viewer on a file whose set-up is under way reads it again from its message once the
// other run has finished the set-up.
TEST_F(FenetrePrincipaleTest, ConsultationSansAnneeRecharge)
{
    {
        TProgrammeFactice programme;
        valideEtapes(*programme.donnees->assistantDemarrage(), 3);
        sauveProgramme(programme);
    }
    auto v = lance({QStringLiteral("-Visionneuse")});
    ASSERT_TRUE(v->visionneuse());
    v->show();
    QApplication::processEvents();
    ASSERT_NE(v->panneauConsultationSansAnnee(), nullptr);
    EXPECT_EQ(v->panneauAssistantDemarrage(), nullptr);
    EXPECT_TRUE(liens(*v->panneauConsultationSansAnnee()).contains(QStringLiteral("hrx:RechargerFichierDeDonnees")));
    ecrireOctets(fichierDonnees(), fichierDonneesFactice());
    ASSERT_TRUE(cliqueLien(*v->panneauConsultationSansAnnee(), QStringLiteral("hrx:RechargerFichierDeDonnees")));
    QApplication::processEvents();
    ASSERT_NE(v->donnees()->anneeScolaire(), nullptr);
    EXPECT_TRUE(v->onglets()->isVisible());
    EXPECT_EQ(v->panneauConsultationSansAnnee(), nullptr);
}

// In viewer mode nothing opens the settings, whose changes could not be saved: not the key X
// on any tab, not the settings button of the views.
TEST_F(FenetrePrincipaleTest, ConsultationSansParametres)
{
    ecritFichierFactice();
    auto v = lance({QStringLiteral("-Visionneuse")});
    ASSERT_TRUE(v->visionneuse());
    v->show();
    QApplication::processEvents();
    ASSERT_TRUE(v->onglets()->isVisible());
    ModaleAttendue modale([](QWidget *) { return true; }, [](QWidget *w) { w->close(); });
    for (int onglet = 0; onglet < thrx::NOMBRE_ONGLETS; ++onglet)
        essaieLigne(onglet, [&] {
            QTest::keyClick(v.get(), static_cast<Qt::Key>(Qt::Key_1 + onglet));
            QApplication::processEvents();
            ASSERT_EQ(v->onglets()->currentIndex(), onglet);
            QTest::keyClick(v.get(), Qt::Key_X);
            QTest::qWait(50);
            EXPECT_FALSE(modale.vue());
        });
    int boutons = 0;
    for (QToolButton *b : v->findChildren<QToolButton *>())
        if (b->toolTip().startsWith(QStringLiteral("Configuration du"))) {
            ++boutons;
            EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
        }
    EXPECT_GT(boutons, 0);
}

TEST_F(FenetrePrincipaleTest, AnneeFacticeDansSesOnglets)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    {
        // Opened and closed without a change: the data file is not rewritten.
        auto f = lance();
        f->show();
        QApplication::processEvents();
        f->close();
        EXPECT_EQ(FQuestions, QStringList{QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées "
                                                         "automatiquement.")});
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    // The placement is kept for the next run.
    EXPECT_TRUE(QFileInfo::exists(thrx::renvoieNomFichierIni(thrx::TEmplacementsFichiers(dossierDonnees()))));

    auto f = lance();
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f->visionneuse());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Horaxis"));
    ASSERT_TRUE(f->penseBete().FOngletsAffichables);
    EXPECT_TRUE(f->onglets()->isVisible());
    EXPECT_TRUE(attendThreadSauvegarde(*f));
    // The start-up backup: one copy of the file as it was read.
    const QStringList sauvegardes = thrx::listeFichiersBackup(dossierDonnees() + QStringLiteral("/sauvegardes/"));
    ASSERT_EQ(sauvegardes.size(), 1);
    EXPECT_EQ(lireOctets(dossierDonnees() + QStringLiteral("/sauvegardes/") + sauvegardes.first()), avant);
    EXPECT_TRUE(f->panneauPlanningHebdomadaire().existe());
    // The other tabs' panels are built when their tab first shows.
    EXPECT_FALSE(f->panneauSemainier().existe());
    EXPECT_FALSE(f->tableauDeBordAED().existe());
    EXPECT_EQ(f->panneauCreerSemainier(), nullptr);

    // The school-year submenu: the year, checked.
    auto *choix = f->findChild<QMenu *>(QStringLiteral("Choisirquelleannescolairechoisir1"));
    ASSERT_NE(choix, nullptr);
    ASSERT_EQ(choix->actions().size(), 1);
    EXPECT_EQ(choix->actions().first()->text(), QStringLiteral("2025/2026"));
    EXPECT_TRUE(choix->actions().first()->isChecked());
    EXPECT_EQ(panneau(*f, 0), QString());
    EXPECT_EQ(panneau(*f, 1), QStringLiteral("Lycée Ampère"));
    EXPECT_EQ(panneau(*f, 2), QStringLiteral("Académie de Lyon"));
    EXPECT_EQ(panneau(*f, 3), QStringLiteral("2025/2026"));
    EXPECT_EQ(panneau(*f, 5), QStringLiteral("60 AED"));
    EXPECT_TRUE(panneau(*f, 6).endsWith(QStringLiteral(" ETP")));

    const auto pageCourante = [&f] {
        return f->findChild<QStackedWidget *>(QStringLiteral("pileOnglets"))->currentWidget();
    };
    using Panneau = const thrx::TPanneauOnglet &(TFormPrincipale::*)() const;
    const std::vector<std::tuple<Qt::Key, int, QString, Panneau>> cas{
        {Qt::Key_2, 1, QStringLiteral("Semainier de travail"), &TFormPrincipale::panneauSemainier},
        {Qt::Key_3, 2, QStringLiteral("Tableau de bord des AED"), &TFormPrincipale::tableauDeBordAED},
        {Qt::Key_4, 3, QStringLiteral("Tableau de bord des postes \"Vie Scolaire\""),
         &TFormPrincipale::tableauDeBordPostes},
        {Qt::Key_1, 0, f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule(),
         &TFormPrincipale::panneauPlanningHebdomadaire},
    };
    for (const auto &ligneDeTable : cas)
        essaieLigne(std::get<2>(ligneDeTable), [&] {
            const auto &[touche, onglet, texte4, accesseur] = ligneDeTable;
            QTest::keyClick(f.get(), touche);
            EXPECT_EQ(f->onglets()->currentIndex(), onglet);
            const thrx::TPanneauOnglet &p = ((*f).*accesseur)();
            ASSERT_TRUE(p.existe());
            EXPECT_TRUE(p.FWidget->isVisible());
            EXPECT_EQ(pageCourante(), p.FWidget->parentWidget());
            EXPECT_TRUE(panneau(*f, 4).startsWith(texte4)) << panneau(*f, 4).toStdString();
        });
    EXPECT_EQ(panneau(*f, 8), QStringLiteral("<masqué>"));
    // The weekly-planning view tells its view and step.
    EXPECT_TRUE(panneau(*f, 7).startsWith(QStringLiteral("Vue \""))) << panneau(*f, 7).toStdString();
    EXPECT_TRUE(panneau(*f, 7).contains(QStringLiteral(" mn - affichage "))) << panneau(*f, 7).toStdString();
    QTest::keyClick(f.get(), Qt::Key_3);
    EXPECT_EQ(panneau(*f, 8), QStringLiteral("60 AED"));
    QTest::keyClick(f.get(), Qt::Key_4);
    EXPECT_EQ(panneau(*f, 8), QStringLiteral("25 postes"));

    // O hides the tab set and shows it again; the panel stays.
    QTest::keyClick(f.get(), Qt::Key_O);
    EXPECT_FALSE(f->onglets()->isVisible());
    EXPECT_EQ(f->onglets()->currentIndex(), 3);
    QTest::keyClick(f.get(), Qt::Key_O);
    EXPECT_TRUE(f->onglets()->isVisible());

    // A text field keeps its keys.
    auto *champ = new QLineEdit(f->tableauDeBordPostes().FWidget);
    champ->show();
    QApplication::setActiveWindow(f.get());
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_1);
    EXPECT_EQ(f->onglets()->currentIndex(), 3);
    EXPECT_EQ(champ->text(), QStringLiteral("1"));
    delete champ;

    // Tab changes and the tab set's key change nothing the data file holds.
    EXPECT_EQ(panneau(*f, 0), QString());
}

// A tab change, by its key or a click, is no unsaved change in a normal run or a viewer: no
// ✎, and the data file keeps its bytes and its date at close. A viewer never shows the mark,
// even after a change.
TEST_F(FenetrePrincipaleTest, ChangerDOngletNEstPasUneModification)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    // An old date: a rewrite shows in it whatever the clock's resolution.
    const QDateTime date = QDateTime::currentDateTime().addDays(-2);
    {
        QFile fichier(fichierDonnees());
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.setFileTime(date, QFileDevice::FileModificationTime));
    }
    for (const bool visionneuse : {false, true})
        essaieLigne(visionneuse ? "visionneuse" : "normal", [&] {
            auto f = lance(visionneuse ? QStringList{QStringLiteral("-Visionneuse")} : QStringList{});
            f->show();
            QApplication::processEvents();
            ASSERT_EQ(f->visionneuse(), visionneuse);
            for (const Qt::Key touche : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_1, Qt::Key_O, Qt::Key_O}) {
                QTest::keyClick(f.get(), touche);
                EXPECT_EQ(panneau(*f, 0), QString()) << touche;
            }
            QTabBar *onglets = f->onglets();
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(2).center());
            ASSERT_EQ(onglets->currentIndex(), 2);
            EXPECT_EQ(panneau(*f, 0), QString());
            EXPECT_FALSE(f->donnees()->donneesModifiees(true));
            if (visionneuse) {
                f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
                QApplication::processEvents();
                EXPECT_EQ(panneau(*f, 0), QString());
            }
            f->close();
            f.reset();
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            EXPECT_EQ(QFileInfo(fichierDonnees()).lastModified(), date);
        });
}

// A change of what the data file holds still counts, a display command that changes a
// planning's stored view too: ✎, and the save at close, which carries the start tab.
TEST_F(FenetrePrincipaleTest, UneVraieModificationEstSauveeAvecLOngletDeDemarrage)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    const auto horizontal = [](const thrx::TDonneesProgramme &aDonnees) {
        return aDonnees.anneeScolaire()->renvoiePlanningHebdomadaireActif()->configuration().affichageHorizontal();
    };
    struct Cas
    {
        const char *nom;
        std::function<void(TFormPrincipale &)> modifie;
        bool vueChangee;
    };
    const Cas cas[] = {
        {"donnée",
         [](TFormPrincipale &f) {
             f.donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Renommé"));
             f.donnees()->actionsCollector().actionModifierNomPlanningHebdomadaire(
                 *f.donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif(), QStringLiteral("Ancien"));
         },
         false},
        // The planner's key that turns the planning's view.
        {"vue",
         [](TFormPrincipale &f) {
             auto *planner = f.panneauPlanningHebdomadaire().FWidget->findChild<thrx::TPlannerPlanningHebdomadaire *>();
             ASSERT_NE(planner, nullptr);
             QApplication::setActiveWindow(&f);
             planner->setFocus();
             QTest::keyClick(planner, Qt::Key_H);
         },
         true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            ecrireOctets(fichierDonnees(), avant);
            auto f = lance();
            f->show();
            QApplication::processEvents();
            ASSERT_EQ(f->onglets()->currentIndex(), 0);
            const bool horizontalAvant = horizontal(*f->donnees());
            c.modifie(*f);
            QApplication::processEvents();
            EXPECT_EQ(panneau(*f, 0), QStringLiteral("✎"));
            QTest::keyClick(f.get(), Qt::Key_4);
            f->close();
            f.reset();
            EXPECT_NE(lireOctets(fichierDonnees()), avant);
            thrx::TEtapesLectureDonnees etapes;
            const thrx::TDonneesProgramme relu(fichierDonnees(), 45900.5, etapes, thrx::TActionDemarrage::sans,
                                               thrx::TActionChargementDonnees::sans);
            EXPECT_EQ(relu.parametresApplication().demarrage()->indiceOngletsAuDemarrage(), 3);
            EXPECT_EQ(horizontal(relu) != horizontalAvant, c.vueChangee);
        });
}

// The window opens maximised until its placement was saved once, whatever else its ini
// file holds (the memory of a declined backup); then where it was left.
TEST_F(FenetrePrincipaleTest, PlacementSauveUneFoisPuisRestaure)
{
    ecritFichierFactice();
    const QString ini = thrx::renvoieNomFichierIni(thrx::TEmplacementsFichiers(dossierDonnees()));
    ASSERT_TRUE(thrx::memoriseSauvegardeRefusee(ini, fichierDonnees()));
    const QRect place(20, 30, 640, 420);
    {
        auto f = lance();
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(f->isMaximized());
        f->showNormal();
        f->setGeometry(place);
        QApplication::processEvents();
        f->close();
    }
    EXPECT_TRUE(thrx::estSauvegardeRefusee(ini, fichierDonnees()));
    auto f = lance();
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->geometry(), place);
}

// Every change of tab, by its key, is in the history under the names the tabs show.
TEST_F(FenetrePrincipaleTest, HistoriqueNommeChaqueChangementDOnglet)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    QApplication::processEvents();
    const auto nom = [&f](int i) {
        return f->onglets()->tabText(i).remove(QRegularExpression(QStringLiteral(" \\[\\d\\]$")));
    };
    ASSERT_EQ(nom(2), QStringLiteral("Tableau de bord des AED"));
    const Qt::Key touches[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    // Every ordered pair of tabs once.
    const int suite[] = {1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3, 0};
    int avant = f->onglets()->currentIndex();
    ASSERT_EQ(avant, 0);
    for (const int apres : suite) {
        QTest::keyClick(f.get(), touches[apres]);
        ASSERT_EQ(f->onglets()->currentIndex(), apres);
        const auto lignes = thrx::lignesHistoriqueActions(*f->donnees(), QStringLiteral("Changement d'onglet"),
                                                          thrx::TCategoriesActions::tcaToutes, 1);
        ASSERT_EQ(lignes.size(), 1u);
        EXPECT_EQ(lignes.front().FRemarque, QStringLiteral("\"%1\" (%2) vers \"%3\" (%4)")
                                                .arg(nom(avant))
                                                .arg(avant + 1)
                                                .arg(nom(apres))
                                                .arg(apres + 1));
        avant = apres;
    }
}

// The window shows the program's own icon: the SVG that is installed with it.
TEST_F(FenetrePrincipaleTest, IconeDuProgramme)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    QApplication::processEvents();
    // Cleaned as text: the data folder need not exist for its parent to be reached.
    const QString installee = QDir::cleanPath(qEnvironmentVariable("HORAXIS_TEST_DATA") +
                                              QStringLiteral("/../../packaging/linux/fr.horaxis.Horaxis.svg"));
    ASSERT_TRUE(QFileInfo::exists(installee)) << installee.toStdString();
    ASSERT_FALSE(f->windowIcon().isNull());
    const QImage fenetre = f->windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage fichier = QIcon(installee).pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(fichier.isNull());
    EXPECT_EQ(fenetre, fichier);
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("fr.horaxis.Horaxis"));
    QIcon(installee).pixmap(256, 256).save(dossierCaptures() + QStringLiteral("/icone_programme.png"));
}

TEST_F(FenetrePrincipaleTest, ServicesAttendusDeLaFenetre)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    // The data ask their questions through the window.
    FReponse = false;
    EXPECT_FALSE(f->donnees()->supprimeAnneeScolaireCourante());
    ASSERT_EQ(FQuestions.size(), 1);
    EXPECT_TRUE(
        FQuestions.first().startsWith(QStringLiteral("Voulez-vous vraiment supprimer l'année scolaire 2025/2026")));
    // The modified notice from another thread reaches the status bar on the main thread.
    EXPECT_EQ(panneau(*f, 0), QString());
    f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    std::thread autre([&f] { f->onMessageDonneesModifiees(); });
    autre.join();
    QApplication::processEvents();
    EXPECT_EQ(panneau(*f, 0), QStringLiteral("✎"));
    // Quitting without saving: the question, then nothing written.
    const QByteArray avant = lireOctets(fichierDonnees());
    FReponse = true;
    FQuestions.clear();
    f->action(QStringLiteral("ActionQuitterSansSauver"))->trigger();
    EXPECT_EQ(FQuestions.size(), 1);
    f.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
}

TEST_F(FenetrePrincipaleTest, DeuxiemeLancementEnConsultation)
{
    ecritFichierFactice();
    auto premier = lance();
    const QByteArray avant = lireOctets(fichierDonnees());
    auto second = lance();
    EXPECT_TRUE(second->visionneuse());
    EXPECT_FALSE(premier->visionneuse());
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Horaxis [Mode consultation des données]"));
    EXPECT_TRUE(QFileInfo(second->nomFichierIni()).fileName().startsWith(QStringLiteral("v_")));
    EXPECT_FALSE(QFileInfo(premier->nomFichierIni()).fileName().startsWith(QStringLiteral("v_")));
    EXPECT_EQ(second->fermeture().threadSauvegardeAutomatique(), nullptr);
    EXPECT_FALSE(second->action(QStringLiteral("Quitter1"))->isVisible());
    EXPECT_TRUE(second->action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->isVisible());
    {
        ReponseMessage ok(QMessageBox::Ok);
        second->demarrage().afficheAvertissementVerrou();
        EXPECT_TRUE(ok.vue());
    }
    // Changes in viewer mode are never written.
    second->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    ASSERT_TRUE(second->donnees()->donneesModifiees(true));
    second->close();
    second.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    premier.reset();
    // The first run gone, the lock is free: a normal run again.
    auto troisieme = lance();
    EXPECT_FALSE(troisieme->visionneuse());
}

// A run in viewer mode, asked for or because another run holds the folder, opened, changed, moved
// and closed, leaves the data folder as it found it: the same names, the same bytes (no settings,
// no window placement, no backup folder).
TEST_F(FenetrePrincipaleTest, UneConsultationNEcritRienDansLeDossier)
{
    // Every name under aDossier, a link not followed, with its bytes (a folder, a link: what it is).
    const auto releve = [](const QString &aDossier) {
        QMap<QString, QByteArray> r;
        QDirIterator it(aDossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QFileInfo info = it.fileInfo();
            r.insert(QDir(aDossier).relativeFilePath(chemin), info.isSymLink()
                                                                  ? "-> " + QFile::encodeName(info.symLinkTarget())
                                                              : info.isDir() ? QByteArray("<dossier>")
                                                                             : lireOctetsSousSonMode(chemin));
        }
        return r;
    };
    // The names added, gone or changed between two surveys.
    const auto ecarts = [](const QMap<QString, QByteArray> &aAvant, const QMap<QString, QByteArray> &aApres) {
        QStringList e;
        for (auto it = aApres.cbegin(); it != aApres.cend(); ++it)
            if (!aAvant.contains(it.key()))
                e << QStringLiteral("+ ") + it.key();
            else if (aAvant.value(it.key()) != it.value())
                e << QStringLiteral("~ ") + it.key();
        for (auto it = aAvant.cbegin(); it != aAvant.cend(); ++it)
            if (!aApres.contains(it.key()))
                e << QStringLiteral("- ") + it.key();
        return e;
    };
    for (const bool tenu : {false, true})
        essaieLigne(tenu ? "a folder held by another run" : "-Visionneuse", [&] {
            ASSERT_TRUE(QDir(dossierDonnees()).removeRecursively());
            ecritFichierFactice();
            std::unique_ptr<TFormPrincipale> premier;
            if (tenu) {
                premier = lance();
                premier->show();
                ASSERT_TRUE(attendThreadSauvegarde(*premier));
            }
            const auto avant = releve(dossierDonnees());
            auto f = lance(tenu ? QStringList() : QStringList{QStringLiteral("-Visionneuse")});
            ASSERT_TRUE(f->visionneuse());
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
            f->showNormal();
            f->setGeometry(40, 50, 900, 600);
            modifieTitrePlanningActif(*f, QStringLiteral("Vu seulement"));
            f->close();
            f.reset();
            EXPECT_EQ(ecarts(avant, releve(dossierDonnees())), QStringList());
        });
}

// Her notes that cannot be written (a later version's, which this one never replaces): her data are
// saved all the same, and the status bar says that her notes were not written, and why.
TEST_F(FenetrePrincipaleTest, DesNotesNonEcritesSontDitesDansLaBarreDEtat)
{
    ecritFichierFactice();
    auto f = lance();
    ASSERT_FALSE(f->visionneuse());
    f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
    QLabel *panneau = f->panneauNotesPersonnelles();
    EXPECT_TRUE(panneau->isHidden());
    const QString notes = thrx::renvoieNomFichierNotes(f->emplacements());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(notes).absolutePath()));
    ecrireOctets(notes, "horaxis-notes 9\n");
    modifieTitrePlanningActif(*f, QStringLiteral("Sauvé sans notes"));
    f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé sans notes"));
    ASSERT_TRUE(QTest::qWaitFor([panneau] { return !panneau->isHidden(); }, 60000))
        << "the status bar saying that her notes were not written";
    EXPECT_EQ(panneau->text(), QStringLiteral("Notes personnelles non écrites"));
    EXPECT_TRUE(panneau->toolTip().contains(QStringLiteral("version plus récente"))) << panneau->toolTip().toStdString();
    enregistre(*f, QStringLiteral("notes_personnelles_non_ecrites.png"));
}

// With -ta, what stands at the actions journal's name and is not a file of hers (her own link, or
// another account's file) stops the journal alone: « Sauver » writes the data file, the entry stays
// as it was, and the status bar says why until a save writes the journal again.
TEST_F(FenetrePrincipaleTest, UnJournalRefuseNArretePasLaSauvegarde)
{
    const QString journal = dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxactions");
    const QString ailleurs = FDossier.chemin(QStringLiteral("ses_notes.txt"));
    enum class Entree { sonLien, fichierDUnAutre };
    for (const Entree entree : {Entree::sonLien, Entree::fichierDUnAutre})
        essaieLigne(entree == Entree::sonLien ? "her own link" : "another account's file", [&] {
            ASSERT_TRUE(QDir(dossierDonnees()).removeRecursively());
            ecritFichierFactice();
            ecrireOctets(ailleurs, "ses notes");
            if (entree == Entree::sonLien) {
                ASSERT_TRUE(QFile::link(ailleurs, journal));
            } else {
                ecrireOctets(journal, "son journal");
                if (!donneAUnCollegue(journal))
                    return preparationRefusee("another account's file");
            }
            auto f = lance({QStringLiteral("-ta")});
            ASSERT_FALSE(f->visionneuse());
            f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
            QLabel *panneau = f->panneauJournalActions();
            modifieTitrePlanningActif(*f, QStringLiteral("Sauvé sans journal"));
            f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé sans journal"));
            EXPECT_FALSE(f->donnees()->donneesModifiees(false));
            ASSERT_TRUE(QTest::qWaitFor([panneau] { return !panneau->isHidden(); }, 60000))
                << "the status bar saying that the journal was not written";
            EXPECT_EQ(panneau->text(), QStringLiteral("Journal des actions non écrit"));
            if (entree == Entree::sonLien)
                enregistre(*f, QStringLiteral("journal_actions_refuse.png"));
            const QString raison =
                entree == Entree::sonLien
                    ? QStringLiteral("c'est un lien symbolique")
                    : QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur());
            EXPECT_TRUE(panneau->toolTip().contains(raison)) << panneau->toolTip().toStdString();
            EXPECT_TRUE(panneau->toolTip().contains(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions")))
                << panneau->toolTip().toStdString();
            EXPECT_EQ(QFileInfo(journal).isSymLink(), entree == Entree::sonLien);
            EXPECT_EQ(lireOctets(ailleurs), QByteArray("ses notes"));
            if (entree == Entree::fichierDUnAutre) {
                EXPECT_EQ(lireOctets(journal), QByteArray("son journal"));
                EXPECT_EQ(QFileInfo(journal).ownerId(), autreUtilisateur());
            }
            // His entry gone, the next save writes the journal, and the status bar says no more.
            ASSERT_TRUE(QFile::remove(journal));
            modifieTitrePlanningActif(*f, QStringLiteral("Sauvé avec journal"));
            f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé avec journal"));
            EXPECT_TRUE(QTest::qWaitFor([panneau] { return panneau->isHidden(); }, 60000))
                << "the status bar telling the journal refused no more";
            EXPECT_TRUE(QFileInfo(journal).isFile() && !QFileInfo(journal).isSymLink());
        });
}

// Ctrl+S saves, shown beside « Sauver » in its menu, and the box after the save names the folder
// the data were saved in, here the one given with -RepertoireRacine.
TEST_F(FenetrePrincipaleTest, CtrlSSauveEtLaBoiteNommeLeDossier)
{
    ecritFichierFactice();
    auto f = lance();
    ASSERT_FALSE(f->visionneuse());
    f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(true);
    QAction *sauver = f->action(QStringLiteral("menuItemSauverLesDonnees"));
    EXPECT_EQ(sauver->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    modifieTitrePlanningActif(*f, QStringLiteral("Sauvé par Ctrl S"));
    ReponseMessage boite(QMessageBox::Ok);
    QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé par Ctrl S"));
    EXPECT_FALSE(f->donnees()->donneesModifiees(false));
    ASSERT_TRUE(boite.vue());
    EXPECT_TRUE(
        boite.texte().contains(QStringLiteral("«\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(dossierDonnees()))))
        << boite.texte().toStdString();
    EXPECT_FALSE(boite.texte().contains(QStringLiteral("répertoire utilisateur"))) << boite.texte().toStdString();
    f->close();
}

// « Sauver » that fails (the data folder read-only): the status bar says what she can do, the
// reason on hover, never the words of a session record that cannot be written; shortened on a
// narrow window, its hover gives the whole text and the reason. A save that succeeds takes the
// mark away.
TEST_F(FenetrePrincipaleTest, UneSauvegardeEnEchecDitQuoiFaire)
{
    auto f = lanceEnLargeurPortable();
    thrx::widgets::TLibelleCoupe *echec = f->panneauSauvegardeEnEchec();
    ASSERT_NE(echec, nullptr);
    EXPECT_FALSE(echec->isVisible());
    modifieTitrePlanningActif(*f, QStringLiteral("Pas encore sauvé"));
    QAction *sauver = f->action(QStringLiteral("menuItemSauverLesDonnees"));
    {
        // Writable again however the block ends, so that the folder can be removed.
        struct RemiseEnEcriture
        {
            QByteArray dossier;
            ~RemiseEnEcriture() { ::chmod(dossier.constData(), 0755); }
        } remise{QFile::encodeName(dossierDonnees())};
        const ModesRespectes modes;
        ASSERT_EQ(::chmod(remise.dossier.constData(), 0555), 0);
        ReponseMessage boite(QMessageBox::Ok);
        sauver->trigger();
        ASSERT_TRUE(boite.vue());
        EXPECT_TRUE(boite.texte().startsWith(QStringLiteral("Vos données n'ont pas pu être sauvées")));
        // The session record's loss, told from its own step, comes after.
        QTest::qWait(50);
        QApplication::processEvents();
        EXPECT_TRUE(echec->isVisible());
        EXPECT_EQ(echec->text(),
                  QStringLiteral("Données non sauvées\u00A0: Ctrl+S pour réessayer, ou copie ailleurs en quittant"));
        EXPECT_FALSE(f->panneauSuiviSession()->isVisible()) << "« Modifications non suivies »";
        EXPECT_TRUE(echec->toolTip().contains(QStringLiteral("Vos données n'ont pas pu être sauvées")))
            << echec->toolTip().toStdString();
        EXPECT_TRUE(echec->toolTip().contains(QStringLiteral("Enregistrer une copie ailleurs")));
        enregistre(*f->statusBar(), QStringLiteral("barre_d_etat_sauvegarde_en_echec.png"));
        // Whole where it fits beside the other panels' whole texts; else its first words, the
        // whole text on hover with its reason.
        thrx::widgets::TLibelleCoupe *coupe = echec;
        const QString premiersMots = QStringLiteral("Données non sauvées");
        EXPECT_TRUE(coupe->texteAffiche() == coupe->text() || coupe->texteAffiche() == premiersMots)
            << coupe->texteAffiche().toStdString();
        f->resize(1920, 740);
        QApplication::processEvents();
        EXPECT_FALSE(coupe->coupe()) << "fenêtre de " << f->width();
        f->resize(650, 500);
        QApplication::processEvents();
        EXPECT_TRUE(coupe->coupe());
        EXPECT_EQ(coupe->texteAffiche(), premiersMots);
        EXPECT_TRUE(coupe->infobulle().contains(QStringLiteral("copie ailleurs en quittant")));
        EXPECT_TRUE(coupe->infobulle().contains(QStringLiteral("Vos données n'ont pas pu être sauvées")));
        enregistre(*f->statusBar(), QStringLiteral("barre_d_etat_sauvegarde_en_echec_etroite.png"));
    }
    f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
    sauver->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Pas encore sauvé"));
    EXPECT_FALSE(echec->isVisible());
    f->close();
}

// A save that failed with nothing changed since the data file was read: the mark says the save
// failed and nothing is left to save, as the close's question does; a change since leaves something
// to save, which it then says at once; a save that succeeds takes it away.
TEST_F(FenetrePrincipaleTest, UneSauvegardeEnEchecSansRienAEnregistrer)
{
    auto f = lanceEnLargeurPortable();
    thrx::widgets::TLibelleCoupe &echec = *f->panneauSauvegardeEnEchec();
    ASSERT_FALSE(f->donnees()->donneesModifiees(true));
    f->signaleEchecSauvegarde(QStringLiteral("impossible d'écrire le fichier\u00A0: disque plein"));
    QApplication::processEvents();
    ASSERT_TRUE(echec.isVisible());
    EXPECT_EQ(echec.text(), QStringLiteral("Sauvegarde en échec\u00A0: aucune modification à enregistrer"));
    EXPECT_EQ(echec.texteCourt(), QStringLiteral("Sauvegarde en échec"));
    EXPECT_TRUE(echec.toolTip().contains(QStringLiteral("Vos données n'ont pas pu être sauvées")));
    EXPECT_TRUE(echec.toolTip().contains(QStringLiteral("Aucune modification n'est à enregistrer")));
    EXPECT_FALSE(echec.toolTip().contains(QStringLiteral("Enregistrer une copie ailleurs")));
    modifieTitrePlanningActif(*f, QStringLiteral("Changé depuis l'échec"));
    const QString nonSauvees =
        QStringLiteral("Données non sauvées\u00A0: Ctrl+S pour réessayer, ou copie ailleurs en quittant");
    EXPECT_TRUE(QTest::qWaitFor([&] { return echec.text() == nonSauvees; }, 60000)) << echec.text().toStdString();
    EXPECT_TRUE(echec.toolTip().contains(QStringLiteral("Enregistrer une copie ailleurs")));
    EXPECT_FALSE(echec.toolTip().contains(QStringLiteral("Aucune modification n'est à enregistrer")));
    f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
    f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Changé depuis l'échec"));
    EXPECT_FALSE(echec.isVisible());
    f->close();
}

// After a failed save, at every window width from the least to a wide screen's (a fixed list and
// seeded draws), on the tabs whose status bar says most: every panel lies within the bar and shows
// its text whole, or shortened with « … » and whole on hover; the red mark shows at least its
// first words whole; from a laptop's width up, the other panels keep their texts whole.
TEST_F(FenetrePrincipaleTest, BarreDEtatApresUneSauvegardeEnEchecAChaqueLargeur)
{
    auto f = lanceEnLargeurPortable();
    // Changed, so that the mark says the longest it says.
    modifieTitrePlanningActif(*f, QStringLiteral("Pas encore sauvé"));
    f->signaleEchecSauvegarde(QStringLiteral("Impossible d'écrire le fichier «\u00A0/srv/partage/vie scolaire/"
                                             "NE_SURTOUT_PAS_EFFACER.hrxdonnees\u00A0»\u00A0: disque plein"));
    thrx::widgets::TLibelleCoupe &marque = *f->panneauSauvegardeEnEchec();
    ASSERT_FALSE(marque.texteCourt().isEmpty());
    std::vector<int> largeurs{f->minimumWidth(), 600, 700, 800, 1024, 1280, 1366, 1600, 1920};
    std::mt19937 alea(20260318);
    for (int i = 0; i < 12; ++i)
        largeurs.push_back(std::uniform_int_distribution<int>(600, 1920)(alea));
    QStatusBar &barre = *f->statusBar();
    for (const int onglet : {0, 1})
        for (const int largeur : largeurs)
            essaieLigne("onglet " + std::to_string(onglet) + ", " + std::to_string(largeur) + " px", [&] {
                f->onglets()->setCurrentIndex(onglet);
                f->resize(largeur, 740);
                QApplication::processEvents();
                ASSERT_EQ(f->width(), std::max(largeur, f->minimumWidth()));
                ASSERT_TRUE(marque.isVisible());
                for (QLabel *l : barre.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (!l->isVisible() || l->text().isEmpty())
                        continue;
                    const std::string nom = l->objectName().toStdString() + " « " + l->text().toStdString() + " »";
                    EXPECT_TRUE(barre.rect().contains(l->geometry())) << nom << " hors de la barre";
                    const auto *coupe = dynamic_cast<const thrx::widgets::TLibelleCoupe *>(l);
                    if (!coupe) {
                        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                            << nom << " coupé";
                        continue;
                    }
                    const QString vu = coupe->texteAffiche();
                    if (vu == coupe->text())
                        continue;
                    EXPECT_TRUE(coupe->infobulle().contains(coupe->text()))
                        << nom << " montre « " << vu.toStdString() << " », survol « "
                        << coupe->infobulle().toStdString() << " »";
                    if (coupe == &marque)
                        EXPECT_EQ(vu, marque.texteCourt()) << "la marque réduite à « " << vu.toStdString() << " »";
                    else
                        EXPECT_LT(f->width(), 1366) << nom << " montre « " << vu.toStdString() << " »";
                }
                if (largeur == 1366 || largeur == f->minimumWidth())
                    enregistre(barre, QStringLiteral("barre_d_etat_sauvegarde_en_echec_%1_onglet%2.png")
                                          .arg(QString::number(largeur), QString::number(onglet)));
            });
}

// In viewer mode Ctrl+S saves nothing and says why, naming the run that holds the data when
// another does; « Sauver » stays in the menu and says the same.
TEST_F(FenetrePrincipaleTest, CtrlSEnConsultationDitPourquoiRienNEstSauve)
{
    for (const bool tenu : {false, true})
        essaieLigne(tenu ? "a folder held by another run" : "-Visionneuse", [&] {
            ASSERT_TRUE(QDir(dossierDonnees()).removeRecursively());
            ecritFichierFactice();
            std::unique_ptr<TFormPrincipale> premier;
            if (tenu) {
                premier = lance();
                premier->show();
                ASSERT_TRUE(attendThreadSauvegarde(*premier));
            }
            const QByteArray avant = lireOctets(fichierDonnees());
            auto f = lance(tenu ? QStringList() : QStringList{QStringLiteral("-Visionneuse")});
            ASSERT_TRUE(f->visionneuse());
            f->show();
            QApplication::setActiveWindow(f.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            QAction *sauver = f->action(QStringLiteral("menuItemSauverLesDonnees"));
            EXPECT_TRUE(sauver->isVisible() && sauver->isEnabled());
            EXPECT_TRUE(sauver->text().contains(QStringLiteral("impossible en mode consultation")))
                << sauver->text().toStdString();
            modifieTitrePlanningActif(*f, QStringLiteral("Vu seulement"));
            const QString cause = tenu ? QStringLiteral("Le fichier de données est ouvert par vous, dans un autre "
                                                        "programme en cours.")
                                       : QStringLiteral("option -Visionneuse");
            {
                ReponseMessage boite(QMessageBox::Ok);
                QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
                ASSERT_TRUE(boite.vue());
                EXPECT_TRUE(boite.texte().contains(QStringLiteral("mode \"consultation des données\"")))
                    << boite.texte().toStdString();
                EXPECT_TRUE(boite.texte().contains(cause)) << boite.texte().toStdString();
            }
            {
                ReponseMessage boite(QMessageBox::Ok);
                sauver->trigger();
                ASSERT_TRUE(boite.vue());
                EXPECT_TRUE(boite.texte().contains(cause)) << boite.texte().toStdString();
            }
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            f->close();
            f.reset();
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
        });
}

// The wizard's notice of the holidays to add names the calendar's menu item as the main window
// writes it.
TEST_F(FenetrePrincipaleTest, LAvisDesVacancesNommeLeMenuTelQuIlEst)
{
    ecritFichierFactice();
    auto f = lance();
    QAction *calendrier = f->action(QStringLiteral("menuItemCalendrierScolaire"));
    ASSERT_NE(calendrier, nullptr);
    QMenu *menu = nullptr;
    for (QObject *o : calendrier->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            menu = m;
    ASSERT_NE(menu, nullptr);
    const QString chemin =
        QStringLiteral("«\u00A0%1\u00A0» > «\u00A0%2\u00A0»").arg(menu->title().remove(u'&'), calendrier->text());
    EXPECT_TRUE(thrx::texteVacancesAAjouter().contains(chemin)) << chemin.toStdString();
}

TEST_F(FenetrePrincipaleTest, VerrouLaisseParUnProgrammeTueNeForcePasLaConsultation)
{
    ecritFichierFactice();
    ecrireOctets(dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock"), QByteArray());
    auto f = lance();
    EXPECT_FALSE(f->visionneuse());
}

// « Effacer » from each place that offers it, on each state of the data file: the start-up
// panel's for a file it cannot read, the menu's for any. Never deleted: after both questions
// the file is set aside beside itself, as it was (its bytes, its mode, the very same file), under
// the name the box gives, « endommage_ » when it could not be read, « remplace_ » else; the run
// restarts with its arguments and no save brings the file back. A « Non » changes nothing.
TEST_F(FenetrePrincipaleTest, EffacerMetLeFichierDeCoteSelonLEntreeEtSonEtat)
{
    struct Etat
    {
        const char *nom;
        std::function<QByteArray()> octets; // written, before the mode
        mode_t mode;
        const char *cause; // what the panel says, nullptr: the file reads
        bool retablir;     // the panel offers her read permission back
    };
    const Etat etats[] = {
        {"damaged",
         [] {
             QByteArray abime = fichierDonneesFactice();
             abime.truncate(abime.size() / 2);
             return abime;
         },
         0644, "son contenu est endommagé", false},
        {"empty", [] { return QByteArray(); }, 0644, "il est vide", false},
        {"no read permission (mode 000)", [] { return fichierDonneesFactice(); }, 0,
         "vous n'avez pas l'autorisation de le lire", true},
        {"readable", [] { return fichierDonneesFactice(); }, 0644, nullptr, false},
    };
    enum class Entree { panneau, menu };
    const QStringList arguments{QStringLiteral("-Actions")};
    const auto ligne = [&](Entree aEntree, const Etat &e) {
        const bool lisible = e.cause == nullptr;
        QDir(dossierDonnees()).removeRecursively();
        QDir().mkpath(dossierDonnees());
        const QByteArray octets = e.octets();
        ecrireOctets(fichierDonnees(), octets);
        ASSERT_EQ(::chmod(QFile::encodeName(fichierDonnees()).constData(), e.mode), 0);
        const ino_t inode = inodeDe(fichierDonnees());
        // As root, modes stop nothing: the start reads as any user would.
        const ModesRespectes modes;
        FQuestions.clear();
        if (!lisible) {
            // Closing the panel asks nothing and writes nothing.
            auto f = lance(arguments);
            f->show();
            f->close();
            EXPECT_TRUE(FQuestions.isEmpty()) << FQuestions.join(QLatin1Char('\n')).toStdString();
        }
        QStringList redemarrage;
        QString dit;
        {
            auto f = lance(arguments);
            f->show();
            noteRedemarrage(*f, redemarrage);
            if (lisible) {
                EXPECT_EQ(f->modeFonctionnement(), thrx::TModesFonctionnement::tmfNormal);
                EXPECT_EQ(f->panneauErreurDemarrage(), nullptr);
            } else {
                EXPECT_EQ(f->modeFonctionnement(), thrx::TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect);
                EXPECT_EQ(f->donnees(), nullptr);
                ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
                EXPECT_TRUE(f->panneauErreurDemarrage()->isVisible());
                EXPECT_FALSE(f->onglets()->isVisible());
                EXPECT_FALSE(f->statusBar()->isVisible());
                EXPECT_TRUE(f->action(QStringLiteral("menuItemHistoriqueActions"))->isVisible());
                EXPECT_FALSE(f->action(QStringLiteral("menuItemHistoriqueActions"))->isEnabled());
                // Why, in her words.
                QString texte = f->panneauErreurDemarrage()->toPlainText();
                texte.replace(QChar(0x00A0), QLatin1Char(' '));
                EXPECT_TRUE(texte.contains(
                    QStringLiteral("Votre fichier de données est illisible : %1.").arg(QString::fromUtf8(e.cause))))
                    << texte.toStdString();
                EXPECT_EQ(
                    contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RetablirLectureFichierDeDonnees")),
                    e.retablir);
                EXPECT_TRUE(contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:EffacerFichierDeDonnees")));
            }
            QAction *menu = f->action(QStringLiteral("menuItemEffacerleFichierDeDonnees"));
            EXPECT_TRUE(menu->isVisible() && menu->isEnabled());
            const auto efface = [&] {
                if (aEntree == Entree::menu)
                    menu->trigger();
                else
                    EXPECT_TRUE(
                        cliqueLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:EffacerFichierDeDonnees")));
            };
            // « Non » to the first question: nothing moves.
            FReponse = false;
            efface();
            EXPECT_EQ(FQuestions.size(), 1);
            EXPECT_EQ(inodeDe(fichierDonnees()), inode);
            EXPECT_TRUE(redemarrage.isEmpty());
            // « Oui » to both.
            FReponse = true;
            FQuestions.clear();
            {
                DialogueAttendu boite(QStringLiteral("boiteFichierMisDeCote"), [&dit](QWidget *w) {
                    dit = qobject_cast<QMessageBox *>(w)->text();
                    qobject_cast<QMessageBox *>(w)->accept();
                });
                efface();
                EXPECT_TRUE(boite.vue());
            }
            ASSERT_EQ(FQuestions.size(), 2);
            EXPECT_TRUE(FQuestions[0].startsWith(
                aEntree == Entree::menu
                    ? QStringLiteral("Voulez-vous vraiment effacer votre fichier de données\u00A0?")
                    : QStringLiteral("Effacer le fichier de données illisible et redémarrer le programme\u00A0?")))
                << FQuestions[0].toStdString();
            EXPECT_FALSE(QFileInfo::exists(fichierDonnees()));
            EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees(), arguments));
            // No save brings it back at exit, whatever changed.
            if (f->donnees())
                f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
        }
        EXPECT_FALSE(QFileInfo::exists(fichierDonnees()));
        // Set aside, never deleted: the very same file, as it was, under the name the box gives.
        const QStringList gardes =
            QDir(dossierDonnees())
                .entryList({QStringLiteral("endommage_*"), QStringLiteral("remplace_*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(gardes.size(), 1) << gardes.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(gardes.front().startsWith(lisible ? QStringLiteral("remplace_") : QStringLiteral("endommage_")))
            << gardes.front().toStdString();
        const QString garde = dossierDonnees() + QLatin1Char('/') + gardes.front();
        EXPECT_TRUE(dit.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(garde))) << dit.toStdString();
        EXPECT_EQ(inodeDe(garde), inode) << "moved, not copied";
        EXPECT_EQ(modeDe(garde), static_cast<int>(e.mode)) << "its mode kept";
        EXPECT_EQ(lireOctetsSousSonMode(garde), octets);
    };
    for (const Entree entree : {Entree::panneau, Entree::menu})
        for (const Etat &e : etats) {
            // The panel shows only for a file the start could not read.
            if (entree == Entree::panneau && e.cause == nullptr)
                continue;
            essaieLigne(std::string(entree == Entree::panneau ? "the start-up panel's « Effacer », "
                                                              : "the menu's « Effacer votre fichier de données », ") +
                            e.nom,
                        [&] { ligne(entree, e); });
        }
}

// A file of hers that only lacks her read permission gets a way back: the permission given back
// (its other bits kept), the program restarts and reads the year. Only the file the panel looked
// at: swapped meanwhile for a link to another file of hers, nothing is changed through the link
// and the box says why.
TEST_F(FenetrePrincipaleTest, LectureRetablieSurSonFichierSeulement)
{
    const QString autre = FDossier.chemin(QStringLiteral("autre.hrxdonnees"));
    struct Cas
    {
        const char *nom;
        std::function<void()> avantLeClic;
        bool retablie;
    };
    const Cas cas[] = {
        {"her data file, mode 000", [] {}, true},
        {"swapped for a link to another file of hers, mode 000",
         [&] {
             ecrireOctets(autre, fichierDonneesFactice());
             ASSERT_EQ(::chmod(QFile::encodeName(autre).constData(), 0), 0);
             ASSERT_TRUE(QFile::remove(fichierDonnees()));
             ASSERT_TRUE(QFile::link(autre, fichierDonnees()));
         },
         false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QDir(dossierDonnees()).removeRecursively();
            QFile::remove(autre);
            ecritFichierFactice();
            ASSERT_EQ(::chmod(QFile::encodeName(fichierDonnees()).constData(), 0), 0);
            QStringList redemarrage;
            QString erreur;
            {
                const ModesRespectes modes;
                auto f = lance();
                f->show();
                noteRedemarrage(*f, redemarrage);
                ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
                c.avantLeClic();
                ReponseMessage ok(QMessageBox::Ok);
                ASSERT_TRUE(
                    cliqueLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RetablirLectureFichierDeDonnees")));
                erreur = ok.texte();
            }
            if (!c.retablie) {
                EXPECT_TRUE(redemarrage.isEmpty());
                EXPECT_TRUE(erreur.startsWith(QStringLiteral("L'autorisation de lire le fichier de données")))
                    << erreur.toStdString();
                EXPECT_TRUE(QFileInfo(fichierDonnees()).isSymLink());
                EXPECT_EQ(modeDe(autre), 0) << "nothing changed through the link";
                return;
            }
            EXPECT_EQ(erreur.toStdString(), "");
            EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
            EXPECT_EQ(modeDe(fichierDonnees()), 0600);
            const ModesRespectes modes;
            auto f = lance();
            EXPECT_EQ(f->modeFonctionnement(), thrx::TModesFonctionnement::tmfNormal);
            EXPECT_NE(f->donnees(), nullptr);
        });
}

TEST_F(FenetrePrincipaleTest, CreationDuSemainier)
{
    ecritFichierFactice(false);
    auto f = lance();
    f->resize(1400, 900);
    f->show();
    QTest::keyClick(f.get(), Qt::Key_2);
    thrx::TFrameCreerSemainier *creation = f->panneauCreerSemainier();
    ASSERT_NE(creation, nullptr);
    EXPECT_TRUE(creation->isVisible());
    EXPECT_EQ(panneau(*f, 4), QStringLiteral("Semainier de travail pas encore créé"));
    EXPECT_EQ(panneau(*f, 5), QStringLiteral("<masqué>"));
    EXPECT_EQ(creation->cbbPlannings()->count(), 20);
    EXPECT_TRUE(creation->btnCreer()->isEnabled());

    // The progress bar shows while the board is made.
    int partsVues = 0;
    QTimer espion;
    QObject::connect(&espion, &QTimer::timeout, [&] {
        if (f->panneauProgression())
            partsVues = std::max(partsVues, f->panneauProgression()->partsFaites());
    });
    espion.start(0);
    FReponse = true;
    QTest::mouseClick(creation->btnCreer(), Qt::LeftButton);
    espion.stop();
    EXPECT_GT(partsVues, 0);
    EXPECT_TRUE(FQuestions.last().startsWith(QStringLiteral("Créer le semainier de travail à partir du planning")));
    const thrx::TAnneeScolaire *annee = f->donnees()->anneeScolaire();
    ASSERT_TRUE(annee->semainierCree());
    QApplication::processEvents();
    EXPECT_EQ(f->panneauCreerSemainier(), nullptr);
    ASSERT_TRUE(f->panneauSemainier().existe());
    EXPECT_TRUE(f->panneauSemainier().FWidget->isVisible());
    EXPECT_EQ(f->onglets()->currentIndex(), 1);
    EXPECT_EQ(panneau(*f, 4), QStringLiteral("Semainier de travail"));
    EXPECT_EQ(panneau(*f, 0), QStringLiteral("✎"));
}

TEST_F(FenetrePrincipaleTest, SuppressionDuSemainier)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    QTest::keyClick(f.get(), Qt::Key_2);
    ASSERT_TRUE(f->panneauSemainier().existe());
    // One No: nothing goes.
    FReponse = false;
    f->callbackSuppressionSemainier();
    EXPECT_EQ(FQuestions.size(), 1);
    EXPECT_TRUE(f->donnees()->anneeScolaire()->semainierCree());
    FReponse = true;
    FQuestions.clear();
    f->callbackSuppressionSemainier();
    EXPECT_EQ(FQuestions.size(), 2);
    EXPECT_FALSE(f->donnees()->anneeScolaire()->semainierCree());
    QApplication::processEvents();
    EXPECT_FALSE(f->panneauSemainier().existe());
    ASSERT_NE(f->panneauCreerSemainier(), nullptr);
    EXPECT_TRUE(f->panneauCreerSemainier()->isVisible());
    EXPECT_EQ(panneau(*f, 4), QStringLiteral("Semainier de travail pas encore créé"));
}

// The questions before the board is made, in the order asked.
TEST(CreationSemainier, Questions)
{
    auto annee = anneeScolaireFactice({.nombreAED = 6, .nombrePlannings = 2, .avecSemainier = false});
    const thrx::TPlanningHebdomadaire &plein = *annee->renvoiePlanningHebdomadaire(0);
    const qint64 videId = annee->ajouteNouveauPlanningHebdomadaireVide(
        QStringLiteral("Vide"), QString(), annee->organisationHebdomadaire().renvoieGraduationOptimale());
    const thrx::TPlanningHebdomadaire &vide = *annee->renvoiePlanningHebdomadaireParId(videId);

    // A planning with no bar in a school with boarding and no night placed: two questions,
    // then the final one (not three before it).
    const QStringList q = thrx::questionsCreationSemainier(*annee, vide);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q[0],
              QStringLiteral("Le planning \"Vide\" ne contient AUCUNE barrette d'externat. Voulez-vous continuer\u00A0?"));
    EXPECT_EQ(q[1], QStringLiteral("Il n'y a aucun AED positionné sur les nuits du planning \"Vide\". Voulez-vous "
                                   "continuer\u00A0?"));
    EXPECT_EQ(q[2], QStringLiteral("Créer le semainier de travail à partir du planning \"Vide\"\u00A0?"));

    const QStringList p = thrx::questionsCreationSemainier(*annee, plein);
    EXPECT_EQ(p.last(),
              QStringLiteral("Créer le semainier de travail à partir du planning \"%1\"\u00A0?").arg(plein.intitule()));
    for (const QString &question : p)
        EXPECT_FALSE(question.contains(QStringLiteral("AUCUNE")));

    EXPECT_EQ(
        thrx::erreurDatesCreationSemainier(QDate(2025, 9, 1), QDate(2025, 9, 1)),
        QStringLiteral("La création du semainier est impossible. La date 01/09/2025 n'est pas antérieure à la date "
                       "01/09/2025."));
    EXPECT_TRUE(thrx::erreurDatesCreationSemainier(QDate(2025, 9, 1), QDate(2025, 9, 2)).isEmpty());
}

// The network routines' messages, sent from a worker thread, are shown on the main thread.
TEST(AfficheurErreursReseau, ArriveSurLeFilPrincipal)
{
    QObject contexte;
    QStringList vus;
    std::thread::id fil;
    const auto afficheur = thrx::afficheurErreursFilPrincipal(&contexte, [&](const QString &aTexte) {
        vus << aTexte;
        fil = std::this_thread::get_id();
    });
    std::thread([&afficheur] { afficheur(QStringLiteral("Les fichiers SSL sont absents")); }).join();
    EXPECT_TRUE(vus.isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(vus, QStringList{QStringLiteral("Les fichiers SSL sont absents")});
    EXPECT_EQ(fil, std::this_thread::get_id());
}

// The marks of what could not be written: a failed save says what she can do, its reason on
// hover, or, with nothing left to save, only that it failed; the mark of a session record that
// cannot be written gives way to it, its reason joining the save's.
TEST(BarreStatutPrincipale, MarquesDesEchecsDEcriture)
{
    const QString sauvegarde = QStringLiteral("impossible d'écrire le fichier \"/donnees/x\" : disque plein");
    const QString suivi = QStringLiteral("Le dossier des données est en lecture seule.");
    const QString motsSauvegarde =
        QStringLiteral("Données non sauvées\u00A0: Ctrl+S pour réessayer, ou copie ailleurs en quittant");
    const QString rienAEnregistrer = QStringLiteral("Sauvegarde en échec\u00A0: aucune modification à enregistrer");
    const struct
    {
        const char *nom;
        QString raisonSauvegarde;
        QString raisonSuivi;
        QString texteSauvegarde; // empty: hidden
        QString texteSuivi;      // empty: hidden
        bool resteAEnregistrer = true;
    } cas[] = {
        {"rien", {}, {}, {}, {}},
        {"suivi seul", {}, suivi, {}, QStringLiteral("Modifications non suivies")},
        {"sauvegarde seule", sauvegarde, {}, motsSauvegarde, {}},
        {"les deux", sauvegarde, suivi, motsSauvegarde, {}},
        // Nothing changed since: the close owes no save, and the mark promises none.
        {"rien à enregistrer", sauvegarde, {}, rienAEnregistrer, {}, false},
        {"rien à enregistrer, suivi", sauvegarde, suivi, rienAEnregistrer, {}, false},
        {"suivi seul, rien à enregistrer", {}, suivi, {}, QStringLiteral("Modifications non suivies"), false},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const thrx::TMarquesEchecEcriture m =
                thrx::marquesEchecEcriture(c.raisonSauvegarde, c.raisonSuivi, c.resteAEnregistrer);
            EXPECT_EQ(m.FSauvegarde.FVisible, !c.texteSauvegarde.isEmpty());
            EXPECT_EQ(m.FSauvegarde.FTexte, c.texteSauvegarde);
            EXPECT_EQ(m.FSuiviSession.FVisible, !c.texteSuivi.isEmpty());
            EXPECT_EQ(m.FSuiviSession.FTexte, c.texteSuivi);
            const QString &bulle = c.raisonSauvegarde.isEmpty() ? m.FSuiviSession.FHint : m.FSauvegarde.FHint;
            for (const QString &raison : {c.raisonSauvegarde, c.raisonSuivi})
                EXPECT_TRUE(bulle.contains(raison)) << bulle.toStdString();
            if (!c.raisonSauvegarde.isEmpty()) {
                EXPECT_TRUE(bulle.startsWith(QStringLiteral("Vos données n'ont pas pu être sauvées")));
                for (const char *quoi :
                     {"Ctrl+S", "«\u00A0Sauver votre fichier de données dans son emplacement habituel\u00A0»",
                      "«\u00A0Enregistrer une copie ailleurs…\u00A0»"})
                    EXPECT_EQ(bulle.contains(QString::fromUtf8(quoi)), c.resteAEnregistrer) << quoi;
                EXPECT_EQ(bulle.contains(QStringLiteral("Aucune modification n'est à enregistrer")),
                          !c.resteAEnregistrer);
            }
        });
}

// The status bar's panels from the data and the tab.
TEST(BarreStatutPrincipale, Panneaux)
{
    EXPECT_FALSE(thrx::contenuBarreStatut(nullptr, false, 0, {}, {}).has_value());

    // The start-up wizard before its first step: the empty mark and the school.
    TProgrammeFactice programme;
    auto b = thrx::contenuBarreStatut(programme.donnees.get(), false, 0, {}, {});
    ASSERT_TRUE(b.has_value());
    const auto visibles = [](const thrx::TContenuBarreStatut &aBarre) {
        QList<int> l;
        for (int i = 0; i < thrx::NOMBRE_PANNEAUX_BARRE_STATUT; ++i)
            if (aBarre[static_cast<std::size_t>(i)].FVisible)
                l << i;
        return l;
    };
    EXPECT_EQ(visibles(*b), (QList<int>{0, 1, 2}));
    EXPECT_EQ((*b)[1].FTexte, QStringLiteral("Lycée Ampère"));
    // After step 6: the wizard's year, and its team's count and full-time equivalent.
    valideEtapes(*programme.donnees->assistantDemarrage(), 6);
    b = thrx::contenuBarreStatut(programme.donnees.get(), false, 0, {}, {});
    EXPECT_EQ(visibles(*b), (QList<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ((*b)[3].FTexte, QStringLiteral("2025/2026"));
    EXPECT_EQ((*b)[5].FTexte, QStringLiteral("4 AED"));

    // A year with only the placeholder post: tab 4 reads "Aucun poste".
    ASSERT_TRUE(programme.donnees->appliqueAssistantDemarrage());
    thrx::TListePostes &postes = programme.donnees->anneeScolaire()->listeDesPostes();
    while (postes.effectif() > 1)
        for (int i = 0; i < postes.effectif(); ++i)
            if (postes.renvoieObjet(i)->id() != postes.renvoieIDAucunPoste()) {
                postes.supprimeObjetParId(postes.renvoieObjet(i)->id());
                break;
            }
    b = thrx::contenuBarreStatut(programme.donnees.get(), false, 3, {}, {});
    EXPECT_EQ((*b)[8].FTexte, QStringLiteral("Aucun poste"));
    EXPECT_EQ((*b)[4].FTexte, QStringLiteral("Tableau de bord des postes \"Vie Scolaire\""));
    // Tab 2 without a board panel shown.
    b = thrx::contenuBarreStatut(programme.donnees.get(), false, 1, {}, QStringLiteral("Lundi 8h"));
    EXPECT_EQ((*b)[4].FTexte, QStringLiteral("Semainier de travail pas encore créé"));
    EXPECT_EQ(visibles(*b), (QList<int>{0, 1, 2, 3, 4}));
    // With the board shown: its week and the free text.
    thrx::TInfosVuesBarreStatut vues;
    vues.FSemainierVisible = true;
    vues.FDescriptionSemaine = QStringLiteral("Semaine 36");
    vues.FNombreAEDSemaine = 3;
    vues.FETPSemaine = QStringLiteral("2,5");
    b = thrx::contenuBarreStatut(programme.donnees.get(), false, 1, vues, QStringLiteral("Lundi 8h"));
    EXPECT_EQ(visibles(*b), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((*b)[6].FTexte, QStringLiteral("2,5 ETP"));
    EXPECT_EQ((*b)[8].FTexte, QStringLiteral("Lundi 8h"));

    // A change to save: the mark, never in a viewer, that saves nothing.
    programme.donnees->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    for (const bool visionneuse : {false, true}) {
        b = thrx::contenuBarreStatut(programme.donnees.get(), visionneuse, 0, {}, {});
        EXPECT_TRUE((*b)[0].FVisible);
        EXPECT_EQ((*b)[0].FTexte, visionneuse ? QString() : QStringLiteral("✎")) << visionneuse;
        EXPECT_EQ((*b)[0].FHint.isEmpty(), visionneuse);
    }
}

} // namespace
