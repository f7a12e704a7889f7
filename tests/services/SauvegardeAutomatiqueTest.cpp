// The autosave thread against a main thread that keeps editing: every backup is a whole,
// consistent program data; the data file still needs saving afterwards; a stop is seen
// at once, even while the thread waits for the main thread; a failed pass is reported and
// the next one tries again.
#include "src/classes/copies/SauvegardeAutomatique.h"

#include "src/classes/DonneesProgramme.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace thrx;

namespace {

// A data action that the journal counts (the settings changed).
constexpr int ACTION_DONNEES = -8;

// Where the held pass stands: 1 read and held before its note, 2 let go.
std::atomic<int> passeTenue{0};

class SauvegardeAutomatiqueTest : public ::testing::Test
{
protected:
    SauvegardeAutomatiqueTest()
    {
        QDir().mkpath(FEmplacements.FRepertoireDonnees);
        FDonnees = std::make_unique<TDonneesProgramme>(zk::enTDateTime(QDateTime::currentDateTime()));
    }

    ~SauvegardeAutomatiqueTest() override
    {
        // The thread goes before the data it saves.
        FSauvegarde.reset();
    }

    // A thread with the period in milliseconds (0: the frequency in minutes), whose
    // signals are gathered on the main thread.
    TSauvegardeAutomatique &demarre(qint64 aPeriodeMs, int aFrequenceEnMinutes = 30, bool aTracerActions = false)
    {
        FSauvegarde = std::make_unique<TSauvegardeAutomatique>(FDonnees.get(), DECALAGE_FICHIER_DONNEES,
                                                               TModesFonctionnement::tmfNormal, aFrequenceEnMinutes,
                                                               aTracerActions, FEmplacements);
        if (aPeriodeMs > 0)
            FSauvegarde->fixePeriodeEnMillisecondes(aPeriodeMs);
        QObject::connect(FSauvegarde.get(), &TSauvegardeAutomatique::sauvegardeEffectuee, &FContexte,
                         [this](const QString &aNom) { FBackups << aNom; });
        QObject::connect(FSauvegarde.get(), &TSauvegardeAutomatique::erreurSauvegarde, &FContexte,
                         [this](const QString &aMessage) { FErreurs << aMessage; });
        FSauvegarde->start();
        return *FSauvegarde;
    }

    // One step of editing: a new post-it "k", k written into the first post-it and a data
    // action remarking k. A save made in the middle of a step breaks one of these.
    void edite()
    {
        ++FEtape;
        const QString k = QString::number(FEtape);
        TListePostsIt &postIts = FDonnees->listePostsIt();
        postIts.ajoutePostIt(k, QString(), 0, 0, true, zk::TColor{0});
        postIts.renvoieObjet(0)->setContenu(k);
        FDonnees->actionsCollector().collectActionPublique(ACTION_DONNEES, k);
    }

    // Runs the main thread's events until aCondition holds or aDelaiMs has passed.
    static bool attendsQue(const std::function<bool()> &aCondition, int aDelaiMs = 60000)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!aCondition()) {
            if (chrono.elapsed() > aDelaiMs)
                return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Runs the main thread's events until the thread has made aTours more whole turns (the
    // data-file check and a pass), then the signals of those turns.
    bool attendsTours(int aTours)
    {
        const int cible = FSauvegarde->nombreAttentes() + aTours + 1;
        const bool faits = attendsQue([&] { return FSauvegarde->nombreAttentes() >= cible; });
        QCoreApplication::processEvents();
        return faits;
    }

    void sauveFichierDonnees()
    {
        FDonnees->sauve(renvoieNomFichierDonnees(FEmplacements), DECALAGE_FICHIER_DONNEES,
                        TActionQuitterProgramme::sans, TActionSauverDonnees::avec, TFichierBinaireActions::sans,
                        DECALAGE_FICHIER_ACTIONS, FEmplacements);
    }

    // Stops the thread and answers how long it took, in milliseconds.
    qint64 arrete()
    {
        QElapsedTimer chrono;
        chrono.start();
        FSauvegarde->arrete();
        EXPECT_TRUE(FSauvegarde->isFinished());
        return chrono.elapsed();
    }

    testsupport::DossierTemporaire FDossier;
    const TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees")),
                                              FDossier.chemin(QStringLiteral("copies"))};
    std::unique_ptr<TDonneesProgramme> FDonnees;
    QObject FContexte;
    QStringList FBackups;
    QStringList FErreurs;
    int FEtape = 0;
    std::unique_ptr<TSauvegardeAutomatique> FSauvegarde;
};

// Reads a data file back and checks that it holds whole editing steps only; answers the
// number of steps it holds.
int verifieCoherence(const QString &aFichier)
{
    SCOPED_TRACE(aFichier.toStdString());
    TEtapesLectureDonnees etapes;
    std::unique_ptr<TDonneesProgramme> lues;
    try {
        lues = std::make_unique<TDonneesProgramme>(testsupport::lireOctets(aFichier), aFichier,
                                                   zk::enTDateTime(QDateTime::currentDateTime()), etapes,
                                                   TActionDemarrage::sans, TActionChargementDonnees::sans);
    } catch (const zk::Exception &e) {
        ADD_FAILURE() << "unreadable: " << e.what();
        return -1;
    }
    EXPECT_EQ(TEtapesLectureDonneesAssistant::nombreEtapesLues(etapes), TEtapesLectureDonneesAssistant::NOMBRE_ETAPES);
    const TListePostsIt &postIts = lues->listePostsIt();
    const int etapesLues = postIts.effectif();
    for (int i = 0; i < etapesLues; ++i)
        EXPECT_EQ(postIts.renvoieObjet(i)->titre(), QString::number(i + 1));
    QString derniereRemarque;
    for (const TActionUtilisateur *action : lues->actionsCollector().elements())
        if (action->action().numeroUnique() == ACTION_DONNEES)
            derniereRemarque = action->action().remarque();
    if (etapesLues > 0) {
        EXPECT_EQ(postIts.renvoieObjet(0)->contenu(), QString::number(etapesLues));
        EXPECT_EQ(derniereRemarque, QString::number(etapesLues));
    }
    return etapesLues;
}

} // namespace

TEST_F(SauvegardeAutomatiqueTest, SauvegardesCoherentesPendantLesEditions)
{
    // Each backup is read as soon as it is announced, before the next pass may replace it.
    int maximumEtapes = 0;
    QObject lecteur;
    demarre(200, 30, true);
    QObject::connect(FSauvegarde.get(), &TSauvegardeAutomatique::sauvegardeEffectuee, &lecteur,
                     [&](const QString &aNom) { maximumEtapes = std::max(maximumEtapes, verifieCoherence(aNom)); });
    QTimer editions;
    QObject::connect(&editions, &QTimer::timeout, [this] { edite(); });
    editions.start(2);

    ASSERT_TRUE(attendsQue([this] { return FBackups.size() >= 6; })) << FErreurs.join(u'\n').toStdString();
    editions.stop();
    arrete();
    QCoreApplication::processEvents();

    EXPECT_TRUE(FErreurs.isEmpty()) << FErreurs.join(u'\n').toStdString();
    EXPECT_GT(maximumEtapes, 0);
    // The autosave never stands for a save of the data file.
    EXPECT_TRUE(FDonnees->donneesModifiees(true));
    EXPECT_TRUE(FDonnees->donneesModifiees(false));

    // What is left in the folder: backups only, each whole and consistent.
    const QStringList fichiers = QDir(renvoieRepertoireSauvegarde(FEmplacements)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(fichiers.isEmpty());
    for (const QString &nom : fichiers) {
        EXPECT_TRUE(estNomFichierBackup(nom)) << nom.toStdString();
        verifieCoherence(renvoieRepertoireSauvegarde(FEmplacements) + nom);
    }
    EXPECT_FALSE(QFileInfo::exists(renvoieNomFichierTemporaire(FEmplacements)));
    // The data file did not exist: the first turn wrote it. With the option, so was the journal file.
    verifieCoherence(renvoieNomFichierDonnees(FEmplacements));
    EXPECT_TRUE(QFileInfo::exists(renvoieNomFichierActions(FEmplacements)));
}

TEST_F(SauvegardeAutomatiqueTest, UneSauvegardeParModificationSeulement)
{
    sauveFichierDonnees();
    const QByteArray fichierDonnees = testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements));
    TSauvegardeAutomatique &sauvegarde = demarre(20);

    // Nothing changed since the data file was saved: nothing to back up.
    ASSERT_TRUE(attendsTours(2));
    EXPECT_TRUE(FBackups.isEmpty());

    edite();
    ASSERT_TRUE(attendsQue([this] { return FBackups.size() == 1; }));
    EXPECT_FALSE(FDonnees->actionsCollector().modifieDepuis(sauvegarde.marqueSauvegardeAutomatique(), true));
    // No further change: no further backup, and the data file still needs its save.
    ASSERT_TRUE(attendsTours(2));
    EXPECT_EQ(FBackups.size(), 1);
    EXPECT_TRUE(FDonnees->donneesModifiees(false));
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), fichierDonnees);

    // Once the data file is saved, a change made since the last backup is not backed up
    // either: the data file holds it.
    edite();
    sauveFichierDonnees();
    ASSERT_TRUE(attendsTours(2));
    EXPECT_EQ(FBackups.size(), 1);
    EXPECT_TRUE(FErreurs.isEmpty()) << FErreurs.join(u'\n').toStdString();
}

TEST_F(SauvegardeAutomatiqueTest, ArretPendantLAttente)
{
    sauveFichierDonnees();
    demarre(0); // thirty minutes
    ASSERT_TRUE(attendsQue([this] { return FSauvegarde->nombreAttentes() > 0; }));
    // Far below the period: the stop ended the wait.
    EXPECT_LT(arrete(), 60000);
    EXPECT_TRUE(FSauvegarde->isFinished());
}

TEST_F(SauvegardeAutomatiqueTest, ArretPendantLAppelAuFilPrincipalSansBlocage)
{
    // No data file: the thread's first turn asks the main thread to write it, and the
    // main thread, busy, does not answer before it asks the thread to stop.
    const int actionsAvant = FDonnees->actionsCollector().effectif();
    demarre(20);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Neither waits for the other (a dead lock would never end).
    EXPECT_LT(arrete(), 60000);

    // The call still queued runs now and does nothing.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(QFileInfo::exists(renvoieNomFichierDonnees(FEmplacements)));
    EXPECT_EQ(FDonnees->actionsCollector().effectif(), actionsAvant);
    EXPECT_TRUE(FBackups.isEmpty());
    EXPECT_TRUE(FErreurs.isEmpty());
}

TEST_F(SauvegardeAutomatiqueTest, ErreurSignaleeEtPasseSuivanteReessaie)
{
    sauveFichierDonnees();
    edite();
    // A file where the backup folder should be (a folder without write access does not
    // stop a test run as root).
    const QString obstacle = FDossier.chemin(QStringLiteral("copies"));
    testsupport::ecrireOctets(obstacle, "pas un dossier");
    TSauvegardeAutomatique &sauvegarde = demarre(50);

    const auto entrees = [this](int aCode) {
        const auto elements = FDonnees->actionsCollector().elements();
        return std::count_if(elements.begin(), elements.end(),
                             [aCode](const TActionUtilisateur *a) { return a->action().numeroUnique() == aCode; });
    };
    const auto sauvegardes = entrees(-11);
    const auto derniere = FDonnees->actionsCollector().renvoieObjet(FDonnees->actionsCollector().effectif() - 1);
    ASSERT_FALSE(derniere->perimee());

    ASSERT_TRUE(attendsQue([this] { return FErreurs.size() >= 2; }));
    // The reason that reading gives for that place, shown in the status bar.
    EXPECT_TRUE(FErreurs.first().endsWith(QStringLiteral("\u00A0: ce n'est pas un dossier")))
        << FErreurs.first().toStdString();
    EXPECT_TRUE(FBackups.isEmpty());
    EXPECT_TRUE(FDonnees->actionsCollector().modifieDepuis(sauvegarde.marqueSauvegardeAutomatique(), true))
        << "a failed pass does not move the autosave's mark";
    // Nor does it show in the journal.
    EXPECT_EQ(entrees(-12), 0);
    EXPECT_EQ(entrees(-11), sauvegardes);
    EXPECT_FALSE(derniere->perimee());

    // Without any new change, a later pass makes the backup once the folder can be made.
    ASSERT_TRUE(QFile::remove(obstacle));
    ASSERT_TRUE(attendsQue([this] { return !FBackups.isEmpty(); }));
    EXPECT_EQ(verifieCoherence(FBackups.first()), 1);
    EXPECT_FALSE(FSauvegarde->isFinished());
    arrete();
    EXPECT_EQ(entrees(-12), 1);
    EXPECT_EQ(entrees(-11), sauvegardes + 1);
    EXPECT_TRUE(derniere->perimee()) << "written to the backup";
    EXPECT_TRUE(FDonnees->donneesModifiees(false));
}

// A save taken while a pass is between its read and its note comes after that pass: after a
// kill, the record offers only work newer than the save, never the pass's older backup.
TEST_F(SauvegardeAutomatiqueTest, UneSauvegardePendantUnePasseVientApresElle)
{
    TSuiviSession suivi(renvoieNomFichierSession(FEmplacements));
    suivi.demarre();
    FDonnees->fixeSuiviSession(&suivi);
    sauveFichierDonnees();
    passeTenue.store(0);
    TSuiviSession::fixeCrochetPasse([] {
        passeTenue.store(1);
        // Held until the test lets it go, a minute at most: a test that stopped before never
        // leaves the thread waiting.
        const QDeadlineTimer limite(60000);
        while (passeTenue.load() != 2 && !limite.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(passeTenue.load(), 2) << "the pass let go in vain for 60 s";
    });
    demarre(20);
    edite();
    ASSERT_TRUE(attendsQue([] { return passeTenue.load() == 1; }));
    TSuiviSession::fixeCrochetPasse(nullptr);
    edite();
    sauveFichierDonnees();
    passeTenue.store(2);
    ASSERT_TRUE(attendsQue([this] { return FBackups.size() == 1; }));
    arrete();
    FDonnees->fixeSuiviSession(nullptr);

    // As a kill leaves them: the record as written, the data file as saved, the pass's backup.
    const auto etat = lisEtatSession(renvoieNomFichierSession(FEmplacements));
    ASSERT_TRUE(etat);
    EXPECT_LT(etat->FNumeroSauvegardeAutomatique, etat->FNumeroSauvegarde);
    EXPECT_EQ(etat->FSauvegardeAutomatique, FBackups.constFirst());
    EXPECT_NE(testsupport::lireOctets(FBackups.constFirst()),
              testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)));
    EXPECT_FALSE(renvoieSauvegardePlusRecente(renvoieNomFichierDonnees(FEmplacements), FEmplacements));
    EXPECT_TRUE(FErreurs.isEmpty()) << FErreurs.join(u'\n').toStdString();
}

// The autosave writes no name beside the data file: a link planted at the old autosave file's
// name (to a file of hers elsewhere, or dangling into another folder), or another account's file
// there, stays as it was, nothing is made where a link leads, and her pass is a backup of hers.
TEST_F(SauvegardeAutomatiqueTest, RienNEstEcritAuNomDuFichierTemporaire)
{
    const QString nom = renvoieNomFichierTemporaire(FEmplacements);
    for (const testsupport::EntreePlantee entree :
         {testsupport::EntreePlantee::lienVersSesNotes, testsupport::EntreePlantee::lienPendant,
          testsupport::EntreePlantee::fichierDUnAutre})
        testsupport::essaieLigne(testsupport::EntreesPlantees::nom(entree), [&] {
            FSauvegarde.reset();
            FBackups.clear();
            FErreurs.clear();
            QDir(FDossier.chemin(QStringLiteral("plantees"))).removeRecursively();
            QFile::remove(nom);
            QDir(renvoieRepertoireSauvegarde(FEmplacements)).removeRecursively();
            testsupport::EntreesPlantees plantees(FDossier.chemin(QStringLiteral("plantees")));
            // His where this account may give it; a link of hers else, which no write follows either.
            if (!plantees.pose(entree, nom, testsupport::peutDonnerAUnAutreCompte()))
                return testsupport::preparationRefusee(testsupport::EntreesPlantees::nom(entree));
            sauveFichierDonnees();
            edite();
            demarre(20);
            ASSERT_TRUE(attendsQue([this] { return !FBackups.isEmpty(); })) << FErreurs.join(u'\n').toStdString();
            arrete();
            EXPECT_TRUE(FErreurs.isEmpty()) << FErreurs.join(u'\n').toStdString();
            EXPECT_EQ(verifieCoherence(FBackups.first()), FEtape);
            EXPECT_TRUE(FBackups.first().startsWith(renvoieRepertoireSauvegarde(FEmplacements)));
            plantees.verifie();
        });
}

// A pass that cannot write says why: the backup folder she may not write, named.
TEST_F(SauvegardeAutomatiqueTest, UnePasseRefuseeDitPourquoi)
{
    const QString sauvegardes = renvoieRepertoireSauvegarde(FEmplacements);
    ASSERT_TRUE(QDir().mkpath(sauvegardes));
    ASSERT_TRUE(QFile::setPermissions(sauvegardes, QFile::ReadOwner | QFile::ExeOwner));
    {
        const testsupport::ModesRespectes modes;
        try {
            TSauvegardeAutomatique::sauveOctetsDansLesBackups(FEmplacements, TModesFonctionnement::tmfNormal,
                                                              "une année");
            ADD_FAILURE() << "written into a folder she may not write";
        } catch (const zk::Exception &e) {
            EXPECT_TRUE(e.message().contains(sauvegardes)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("vous n'avez pas l'autorisation d'y accéder")))
                << e.message().toStdString();
        }
    }
    ASSERT_TRUE(QFile::setPermissions(sauvegardes, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(QDir(sauvegardes).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(renvoieNomFichierTemporaire(FEmplacements)));
}
