// The main window around its user, on a temporary data folder: what its first showing
// opens and in which order, the closes it refuses or confirms, viewer mode's way out of
// the menu, the lock warning's help, the developer information and the settings dialog's
// start-up buttons, also from the board; the tab keys and the first tab change recorded.
#include "src/application/MiseAJourProgramme.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/HistoriqueActions.h"
#include "src/classes/InformationsProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame14ParametresDemarrage.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ServeurHTTPSLocal.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/AdressesOuvertes.h"

#include "zk/BuildInfo.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/gui/TBoiteMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <map>
#include <optional>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

class DemarrageFenetre : public EssaiFenetrePrincipale
{
protected:
    // The fixture year as the data file, its start-up settings changed by aReglage.
    void ecritDonnees(const std::function<void(thrx::TParametresApplicationDemarrage &)> &aReglage = {})
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), fichierDonneesFactice());
        if (!aReglage)
            return;
        thrx::TEtapesLectureDonnees etapes;
        thrx::TDonneesProgramme donnees(fichierDonnees(), 45900.5, etapes, thrx::TActionDemarrage::sans,
                                        thrx::TActionChargementDonnees::sans);
        aReglage(*donnees.parametresApplication().demarrage());
        donnees.sauve(fichierDonnees(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                      thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                      thrx::DECALAGE_FICHIER_ACTIONS, thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    static void attendPremierAffichage(TFormPrincipale &f)
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.demarrage().premierAffichageFait(); }, 30000));
    }
};

// Every start-up step asked for: the tips, the silent update check (answered by the
// loopback server) and the resolution alert on the offscreen screen, smaller than the
// program's minimum.
TEST_F(DemarrageFenetre, PremierAffichageOuvreChaqueEtapeUneFoisDansLOrdre)
{
    ServeurHTTPSLocal serveur;
    ReponseHTTP version;
    version.corps = QByteArrayLiteral("majeure=1\nmineure=0\npatch=0\nfichier=Horaxis-1.0.0.deb\n"
                                      "url=https://www.horaxis.fr/download/Horaxis-1.0.0.deb\n"
                                      "releasenotes=https://www.horaxis.fr/download/notes.txt\n");
    serveur.route("/download/version.release.inf", version);
    zk::fixeFichierAutoritesCertification(ServeurHTTPSLocal::fichierCA());
    thrx::fixeRacineServiceWeb(serveur.racine());
    ecritDonnees([](thrx::TParametresApplicationDemarrage &p) {
        p.setAfficherConseils(true);
        p.setVerifierNouvelleVersion(true);
        p.setAfficherMessageAvertissementResolution(true);
        // The offers begin at the third start; this reading is the fifth.
        p.setNombreDemarrages(4);
    });
    auto f = lance();
    thrx::TDemarrageFenetrePrincipale::TOuvreurs programme = f->demarrage().ouvreursParDefaut();
    QStringList etapes;
    const auto verificationLancee = [&f] {
        return f->demarrage().miseAJourProgramme() != nullptr && f->demarrage().miseAJourProgramme()->verificationEnCours();
    };
    f->demarrage().ouvreurs().avertissementVersion = [&](const QString &aMessage) { etapes << aMessage; };
    f->demarrage().ouvreurs().conseils = [&](thrx::TParametresApplicationDemarrage &aParametres) {
        etapes << (verificationLancee() ? QStringLiteral("conseils après la vérification")
                                        : QStringLiteral("conseils"));
        return programme.conseils(aParametres);
    };
    f->demarrage().ouvreurs().alerteResolution = [&] {
        etapes << (verificationLancee() ? QStringLiteral("alerte") : QStringLiteral("alerte sans vérification"));
        programme.alerteResolution();
    };
    QStringList dialogues;
    ModaleAttendue conseils([](QWidget *w) { return w->objectName() == QStringLiteral("Ecran30ConseilsDeDemarrage"); },
                            [&](QWidget *w) {
                                dialogues << w->objectName();
                                // The start-up form: its box to stop the tips is there.
                                auto *nePlus =
                                    w->findChild<QCheckBox *>(QStringLiteral("cbNePlusAfficherConseilsAuDemarrage"));
                                EXPECT_TRUE(nePlus != nullptr && nePlus->isVisible());
                                qobject_cast<QDialog *>(w)->accept();
                            });
    DialogueAttendu alerte(QStringLiteral("AlerteResolutionEcran"), [&](QWidget *w) {
        dialogues << w->objectName();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Utilisation de \"Horaxis\""));
        qobject_cast<QDialog *>(w)->accept();
    });
    // Built, not shown: nothing opens before the window is on screen.
    EXPECT_TRUE(etapes.isEmpty());
    attendPremierAffichage(*f);
    EXPECT_EQ(etapes, (QStringList{QStringLiteral("conseils"), QStringLiteral("alerte")}));
    EXPECT_EQ(dialogues,
              (QStringList{QStringLiteral("Ecran30ConseilsDeDemarrage"), QStringLiteral("AlerteResolutionEcran")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !verificationLancee() && !serveur.requetes().isEmpty(); }, 60000));
    EXPECT_EQ(serveur.requetes(), QList<QByteArray>{QByteArrayLiteral("/download/version.release.inf")});

    // The interface built again in the same run (a year changed): nothing is offered again.
    f->miseAJourGUI(thrx::TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
    EXPECT_FALSE(verificationLancee());
    QApplication::processEvents();
    EXPECT_EQ(etapes.size(), 2);
    EXPECT_EQ(serveur.requetes().size(), 1);
    f->close();
    thrx::fixeRacineServiceWeb(QString());
    zk::fixeFichierAutoritesCertification(QString());
}

// The commands that need a school year: greyed on a fresh folder, whose wizard has made none
// yet, whether a menu was opened or not; enabled once there is a year.
TEST_F(DemarrageFenetre, CommandesQuiDemandentUneAnneeGriseesSansAnnee)
{
    for (const bool annee : {false, true})
        essaieLigne(annee, [&] {
            if (annee)
                ecritDonnees();
            auto f = lance();
            f->show();
            ASSERT_NE(f->donnees(), nullptr);
            ASSERT_EQ(f->donnees()->anneeScolaire() != nullptr, annee);
            for (const bool menuOuvert : {false, true}) {
                if (menuOuvert)
                    for (QMenu *menu : f->findChildren<QMenu *>())
                        emit menu->aboutToShow();
                for (const char *nom : {"menuItemConfigurationGlobale", "menuItemNouvelleVersion"})
                    EXPECT_EQ(f->action(QString::fromLatin1(nom))->isEnabled(), annee) << nom << " " << menuOuvert;
            }
            f->close();
        });
}

// The settings that turn the steps off, and the starts before the third: nothing opens,
// no request leaves.
TEST_F(DemarrageFenetre, ReglagesEtPremiersDemarragesNOuvrentRien)
{
    const struct
    {
        const char *cas;
        bool actives;
        int demarrages; // before this run's reading
    } cas[] = {
        {"réglages éteints", false, 10},
        {"deuxième démarrage", true, 1},
    };
    for (const auto &c : cas)
        essaieLigne(c.cas, [&] {
            ecritDonnees([&c](thrx::TParametresApplicationDemarrage &p) {
                p.setAfficherConseils(c.actives);
                p.setVerifierNouvelleVersion(c.actives);
                p.setAfficherMessageAvertissementResolution(false);
                p.setNombreDemarrages(c.demarrages);
            });
            auto f = lance();
            int conseils = 0;
            f->demarrage().ouvreurs().conseils = [&](thrx::TParametresApplicationDemarrage &) {
                return ++conseils, false;
            };
            attendPremierAffichage(*f);
            EXPECT_EQ(conseils, 0);
            ASSERT_NE(f->demarrage().miseAJourProgramme(), nullptr);
            EXPECT_FALSE(f->demarrage().miseAJourProgramme()->verificationEnCours());
            EXPECT_FALSE(f->penseBete().FAfficherConseilsDeDemarrage);
            f->close();
        });
}

TEST_F(DemarrageFenetre, AvertissementVersionReleaseMotPourMot)
{
    EXPECT_EQ(thrx::messageAvertissementVersionRelease(QStringLiteral("1.0.0"), 1, 0, 0), QString());
    EXPECT_EQ(thrx::messageAvertissementVersionRelease(QStringLiteral("1.0.0"), 1, 2, 3),
              QStringLiteral("Les versions codées en dur et celle de l'exécutable ne sont pas identiques (1.0.0 et "
                             "1.2.3.0). Et ça ne devrait pas arriver en version RELEASE"));
    // This build's own versions agree: its first showing warns of nothing.
    EXPECT_EQ(thrx::messageAvertissementVersionRelease(QString::fromLatin1(thrx::VERSION_PROGRAMME_CODEE),
                                                       zk::buildinfo::versionMajeure, zk::buildinfo::versionMineure,
                                                       zk::buildinfo::versionPatch),
              QString());
    EXPECT_EQ(thrx::renvoieVersionInterne(), QString::fromLatin1(zk::buildinfo::versionTexte) + QStringLiteral(".0"));
}

// While an update check runs, the user's close is refused without a question; once it has
// ended the window closes as usual.
TEST_F(DemarrageFenetre, FermetureRefuseePendantLaVerification)
{
    ecritDonnees();
    auto f = lance();
    attendPremierAffichage(*f);
    thrx::TMiseAJourProgramme *miseAJour = f->demarrage().miseAJourProgramme();
    ASSERT_NE(miseAJour, nullptr);
    std::promise<void> reponse;
    std::shared_future<void> attendue = reponse.get_future().share();
    miseAJour->verificateur().setRequete([attendue](const QString &, zk::TVersionINF &, zk::TErreur &) {
        // A minute at most: a test stopped before its answer never leaves the check waiting.
        EXPECT_EQ(attendue.wait_for(std::chrono::seconds(60)), std::future_status::ready)
            << "the answer to the check awaited in vain for 60 s";
        return false;
    });
    QStringList informations;
    miseAJour->afficheInformation = [&informations](const QString &aTexte) { informations << aTexte; };
    f->action(QStringLiteral("menuItemNouvelleVersion"))->trigger();
    ASSERT_TRUE(miseAJour->verificationEnCours());
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(FQuestions.isEmpty());
    reponse.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !miseAJour->verificationEnCours(); }, 60000));
    EXPECT_EQ(informations.size(), 1);
    EXPECT_TRUE(f->close());
    EXPECT_EQ(FQuestions,
              QStringList{QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées automatiquement.")});
}

// The question of quitting with saving carries its box: ticked and accepted, the question is
// not asked again (the setting saved with the data); refused, it stays whatever the box.
TEST_F(DemarrageFenetre, ConfirmationDeSortieEtSaCaseNePlusAfficher)
{
    ecritDonnees();
    const struct
    {
        const char *cas;
        bool reponse;
        bool cochee;
        bool confirmerEnsuite;
    } cas[] = {
        {"acceptée, case cochée", true, true, false},
        {"acceptée, case vide", true, false, true},
        {"refusée, case cochée", false, true, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        ecritDonnees();
        auto f = lance();
        attendPremierAffichage(*f);
        QStringList cases;
        f->fermeture().setConfirmationAvecCase([&](const QString &aTexte, const QString &aTexteCase, bool &aCochee) {
            FQuestions << aTexte;
            cases << aTexteCase;
            aCochee = c.cochee;
            return c.reponse;
        });
        FQuestions.clear();
        EXPECT_EQ(f->close(), c.reponse);
        EXPECT_EQ(FQuestions, QStringList{QStringLiteral(
                                  "Quitter le programme\u00A0? Les données seront sauvegardées automatiquement.")});
        EXPECT_EQ(cases, QStringList{QStringLiteral("Ne plus afficher la prochaine fois")});
        EXPECT_EQ(f->donnees()->parametresApplication().sortie()->confirmerSortieQuandSauvegardeAutomatique(),
                  c.confirmerEnsuite);
        if (!c.reponse)
            f->fermeture().quitterSansSauver();
        f.reset();
        if (!c.reponse)
            continue;
        // Read back: the next run asks again only when the setting stayed on.
        auto g = lance();
        EXPECT_EQ(g->donnees()->parametresApplication().sortie()->confirmerSortieQuandSauvegardeAutomatique(),
                  c.confirmerEnsuite);
        g->fermeture().quitterSansSauver();
    }
}

// The box itself, as the user sees it: its caption, title, text, box and buttons, No first.
TEST_F(DemarrageFenetre, BoiteDeConfirmationDeSortieAvecSaCase)
{
    ecritDonnees();
    auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
    attendPremierAffichage(*f);
    QStringList boutons;
    QString titre;
    QString texte;
    DialogueAttendu boite(QStringLiteral("boiteConfirmationAvecCase"), [&](QWidget *w) {
        auto *d = qobject_cast<zk::TBoiteMessage *>(w);
        ASSERT_NE(d, nullptr);
        titre = d->windowTitle();
        texte = d->text();
        for (const QMessageBox::StandardButton bouton : {QMessageBox::Yes, QMessageBox::No}) {
            const QAbstractButton *b = d->button(bouton);
            ASSERT_NE(b, nullptr);
            const QString mot = b->text().remove(u'&');
            boutons << (b == d->defaultButton() ? QStringLiteral("[%1]").arg(mot) : mot);
        }
        ASSERT_NE(d->checkBox(), nullptr);
        EXPECT_EQ(d->checkBox()->text(), QStringLiteral("Ne plus afficher la prochaine fois"));
        enregistre(*d, QStringLiteral("confirmation_sortie_case.png"));
        d->checkBox()->click();
        d->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(boite.vue());
    EXPECT_EQ(titre, QStringLiteral("Horaxis"));
    EXPECT_EQ(texte, QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées automatiquement."));
    EXPECT_EQ(boutons, (QStringList{QStringLiteral("Oui"), QStringLiteral("[Non]")}));
    EXPECT_FALSE(f->donnees()->parametresApplication().sortie()->confirmerSortieQuandSauvegardeAutomatique());
}

// In viewer mode "Quitter" is hidden; "Quitter sans sauver les données" stays, asks nothing
// and writes nothing.
TEST_F(DemarrageFenetre, VisionneuseQuitteSansSauverDepuisLeMenu)
{
    ecritDonnees();
    const QByteArray avant = lireOctets(fichierDonnees());
    auto f = lance({QStringLiteral("-Visionneuse")});
    attendPremierAffichage(*f);
    ASSERT_TRUE(f->visionneuse());
    EXPECT_FALSE(f->action(QStringLiteral("Quitter1"))->isVisible());
    QAction *sansSauver = f->action(QStringLiteral("ActionQuitterSansSauver"));
    ASSERT_NE(sansSauver, nullptr);
    EXPECT_TRUE(sansSauver->isVisible());
    EXPECT_EQ(sansSauver->text(), QStringLiteral("Quitter sans sauver les données"));
    f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    sansSauver->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(FQuestions.isEmpty());
    f.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
}

// The lock warning names whose run holds the data, as that run wrote it when it took the lock:
// another account, her own other run, or an older program that names none.
TEST_F(DemarrageFenetre, AvertissementVerrouNommeQuiLeTient)
{
    ecritDonnees();
    const QString verrou = dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    struct Cas
    {
        const char *nom;
        qint64 tenant; // -1: no witness
        QString dit;
    };
    const Cas cas[] = {
        {"un autre compte", qint64{autreUtilisateur()},
         QStringLiteral("est ouvert par %1.").arg(zk::nommeCompte(autreUtilisateur()))},
        {"son autre programme", qint64{::geteuid()},
         QStringLiteral("est ouvert par vous, dans un autre programme en cours.")},
        {"un ancien programme", -1, QStringLiteral("est ouvert par un autre programme en cours.")},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const zk::TVerrouFichier tenu(verrou);
            ASSERT_TRUE(tenu.estAcquis());
            ASSERT_TRUE(tenu.ecrisContenu(
                c.tenant < 0 ? QByteArray()
                             : thrx::octetsTemoin(
                                   {QStringLiteral("1-2-3"), thrx::TTemoinSeance::TEtat::suivi, c.tenant, c.tenant})));
            auto second = lance();
            ASSERT_TRUE(second->visionneuse());
            QString texte;
            DialogueAttendu avertissement(QStringLiteral("boiteAvertissementVerrou"), [&](QWidget *w) {
                auto *boite = qobject_cast<QMessageBox *>(w);
                texte = boite->informativeText();
                // An account's name as the system gives it, never read as markup.
                const auto *details = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
                ASSERT_NE(details, nullptr);
                EXPECT_EQ(details->textFormat(), Qt::PlainText);
                if (c.tenant >= 0 && c.tenant != ::geteuid())
                    enregistre(*boite, QStringLiteral("verrou_tenu_par_un_autre_compte.png"));
                boite->button(QMessageBox::Ok)->click();
            });
            second->demarrage().afficheAvertissementVerrou();
            EXPECT_TRUE(avertissement.vue());
            EXPECT_TRUE(texte.contains(c.dit)) << texte.toStdString();
        });
}

// Another account's lock file that only he may open (an older version made it his alone): the
// run is a viewer, and the box names him and says how the file goes.
TEST_F(DemarrageFenetre, AncienVerrouDUnAutreCompteDitQuoiFaire)
{
    ecritDonnees();
    const QString verrou = dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    ecrireOctets(verrou, QByteArray());
    ASSERT_EQ(::chmod(QFile::encodeName(verrou).constData(), 0600), 0);
    if (!donneAUnCollegue(verrou))
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    const ModesRespectes modes;
    auto f = lance();
    ASSERT_TRUE(f->visionneuse());
    QString texte;
    DialogueAttendu refus(QStringLiteral("boiteVerrouRefuse"), [&](QWidget *w) {
        auto *boite = qobject_cast<QMessageBox *>(w);
        texte = boite->informativeText();
        enregistre(*boite, QStringLiteral("verrou_ancien_d_un_autre_compte.png"));
        boite->button(QMessageBox::Ok)->click();
    });
    f->demarrage().afficheAvertissementVerrou();
    EXPECT_TRUE(refus.vue());
    const QString lui = zk::nommeCompte(autreUtilisateur());
    for (const QString &mots : {QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur()),
                                QStringLiteral("version précédente du programme"),
                                QStringLiteral("Quand %1 n'a plus le programme ouvert").arg(lui)})
        EXPECT_TRUE(texte.contains(mots)) << mots.toStdString() << "\n" << texte.toStdString();
}

// The lock warning: its help button opens the message's help page and keeps the warning
// open, as the folder button does; OK closes it.
TEST_F(DemarrageFenetre, AvertissementVerrouEtSonAide)
{
    ecritDonnees();
    auto premier = lance();
    auto second = lance();
    ASSERT_TRUE(second->visionneuse());
    AdressesOuvertes adresses;
    QStringList boutons;
    int ouvertures = 0;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || boite->objectName() != QStringLiteral("boiteAvertissementVerrou") || !boite->isVisible())
            return;
        ++ouvertures;
        if (ouvertures == 1) {
            for (QAbstractButton *b : boite->buttons())
                boutons << b->text();
            for (QAbstractButton *b : boite->buttons())
                if (b->text() == QStringLiteral("Voir l'aide en ligne sur ce message"))
                    b->click();
        } else {
            boite->button(QMessageBox::Ok)->click();
        }
    });
    pilote.start(10);
    second->demarrage().afficheAvertissementVerrou();
    pilote.stop();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_TRUE(boutons.contains(QStringLiteral("Voir l'aide en ligne sur ce message")));
    EXPECT_TRUE(boutons.contains(QStringLiteral("Ouvrir le dossier du fichier de données")));
    EXPECT_EQ(adresses.adresses(), QStringList{thrx::renvoieURLPageAide(
                                       QStringLiteral("message_avertissement_fichier_de_donnees_verrouille.php"))});
    second->close();
    second.reset();
    premier->fermeture().quitterSansSauver();
}

// The developer information: the command line as started, every option with its alias, the
// data file's switches, the three constants, the files with what is not written marked, the
// calendar addresses; its grid headed « Variable ou constante ».
TEST_F(DemarrageFenetre, InformationsDeDeveloppementCompletes)
{
    ecritDonnees();
    thrx::TEtapesLectureDonnees etapesLecture;
    thrx::TDonneesProgramme donnees(fichierDonnees(), 45900.5, etapesLecture, thrx::TActionDemarrage::sans,
                                    thrx::TActionChargementDonnees::sans);
    thrx::TCommandLine options;
    options.NoEurekaLog = true;
    options.Loguer = true;
    options.LoguerCodeSite = true;
    options.LoguerChronometrage = true;
    options.LoguerSeuilChronometrage = 250;
    options.RepertoireRacine = dossierDonnees();
    const thrx::TEmplacementsFichiers lieux(dossierDonnees());
    std::map<QString, QString> valeurs;
    QStringList libelles;
    const QStringList arguments = {QStringLiteral("/opt/horaxis/horaxis"), QStringLiteral("-rr"),
                                   QStringLiteral("/home/cpe/Mes données"), QStringLiteral("-d")};
    const bool miseAJour = thrx::renvoieMiseAJourSystematiqueDernierFormat();
    thrx::fixeMiseAJourSystematiqueDernierFormat(false);
    for (const thrx::TLigneInformation &l :
         thrx::lignesInformationsDeveloppement(donnees, lieux, &options, arguments)) {
        EXPECT_EQ(valeurs.count(l.FDescription), 0U) << l.FDescription.toStdString();
        valeurs[l.FDescription] = l.FValeur;
        libelles << l.FDescription;
    }
    const QString site = thrx::renvoieRacineServiceWeb() + QStringLiteral("/");
    const std::vector<std::pair<const char *, QString>> attendues = {
        {"Version complète du programme", QStringLiteral("%1 (64 bits)").arg(zk::buildinfo::versionTexte)},
        {"Version interne de l'exécutable", QStringLiteral("%1.0").arg(zk::buildinfo::versionTexte)},
        {"Ligne de commande", QStringLiteral("/opt/horaxis/horaxis -rr \"/home/cpe/Mes données\" -d")},
        {"Paramètre -Numeros ou -n", QStringLiteral("non")},
        {"Paramètre -NoEurekalog ou -ne", QStringLiteral("oui")},
        {"Paramètre -Log ou -l", QStringLiteral("oui")},
        {"Paramètre -LoguerCodeSite ou -lcs", QStringLiteral("oui")},
        {"Paramètre -LoguerCodeSiteLiveViewer ou -lcslv", QStringLiteral("non")},
        {"Paramètre -LoguerApiEurekaLog ou -la", QStringLiteral("non")},
        {"Paramètre -LoguerChronometrage ou -lc", QStringLiteral("oui")},
        {"Paramètre -LoguerSeuilChronometrage ou -lsc", QStringLiteral("250 ms")},
        {"Paramètre -RepertoireRacine ou -rr", dossierDonnees()},
        {"__GLOBALE_MISE_A_JOUR_SYSTEMATIQUE_DERNIER_FORMAT_FICHIER_DE_DONNEES__", QStringLiteral("FALSE")},
        {"READ_WRITE_SIGNATURE", QStringLiteral("TRUE")},
        {"READ_WRITE_INVERSER_CHAINE", QStringLiteral("TRUE")},
        {"READ_WRITE_UTILISER_DECALAGE_CHAINE", QStringLiteral("TRUE")},
        {"Première année scolaire proposée", QStringLiteral("2025")},
        {"Nombre de démarrages pour commencer à afficher conseils", QStringLiteral("3")},
        {"Nombre de démarrages pour commencer à vérifier nouvelle version", QStringLiteral("3")},
        {"Format le plus récent possible", QStringLiteral("1.7")},
        {"Nom du fichier .log", QFileInfo(thrx::renvoieNomFichierLog(lieux)).fileName()},
        {"Nom du fichier .csl", QFileInfo(thrx::renvoieNomFichierCSL(lieux)).fileName()},
        {"Nom du fichier .ini", QFileInfo(thrx::renvoieNomFichierIni(lieux)).fileName()},
        {"Nom du fichier pour les chronométrages (inutilisé)",
         QFileInfo(thrx::renvoieNomFichierChronos(lieux)).fileName()},
        {"Nom du fichier du journal des actions (inutilisé)",
         QFileInfo(thrx::renvoieNomFichierActions(lieux)).fileName()},
        {"URL de l'espace utilisateur", site + QStringLiteral("monespace/")},
        {"URL de base de téléchargement des calendriers", site},
        {"Sous-répertoire PHP pour le script de téléchargement des calendriers",
         QStringLiteral("mupratelvinoquabrestidulcas/")},
        {"Script PHP pour le téléchargement des calendriers", QStringLiteral("telecharger_calendrier_scolaire.php")},
        {"Utiliser le script pour télécharger les calendriers scolaires", QStringLiteral("TRUE")},
        {"Sous-répertoire PHP pour le téléchargement des calendriers", QStringLiteral("calendriers/")},
    };
    for (const auto &ligneDeTable : attendues)
        essaieLigne(ligneDeTable.first, [&] {
            const auto &[libelle, valeur] = ligneDeTable;
            const auto it = valeurs.find(QString::fromUtf8(libelle));
            ASSERT_NE(it, valeurs.end()) << libelle;
            EXPECT_EQ(it->second, valeur) << libelle;
        });
    // Every option, in the command line's order.
    QStringList parametres;
    for (const QString &l : libelles)
        if (l.startsWith(QStringLiteral("Paramètre -")))
            parametres << l.section(u' ', 1, 1);
    EXPECT_EQ(parametres.join(u' '),
              QStringLiteral("-Numeros -Actions -Dev -BaguetteMagique -DonneesCompletes -NoEurekalog -Capture -Log "
                             "-LoguerCodeSite -LoguerCodeSiteLiveViewer -LoguerApiEurekaLog -LoguerChronometrage "
                             "-LoguerChronometrageAPart -LoguerSeuilChronometrage -TracerActions -Visionneuse "
                             "-NoUpdate -RepertoireRacine -RepertoireSauvegarde"));
    // The setting as it is now, read at each opening.
    thrx::fixeMiseAJourSystematiqueDernierFormat(true);
    for (const thrx::TLigneInformation &l : thrx::lignesInformationsDeveloppement(donnees, lieux, &options))
        if (l.FDescription.startsWith(QStringLiteral("__GLOBALE_MISE_A_JOUR")))
            EXPECT_EQ(l.FValeur, QStringLiteral("TRUE"));
    thrx::fixeMiseAJourSystematiqueDernierFormat(miseAJour);

    // The form as its opener shows it: two columns, the grid's header the program's.
    const std::unique_ptr<thrx::TFormInformationsGrille> form =
        thrx::creeFormInformationsDeveloppement(nullptr, donnees, lieux, &options);
    const QTableWidget &grille = *form->grille();
    EXPECT_TRUE(grille.isColumnHidden(0));
    EXPECT_EQ(grille.horizontalHeaderItem(1)->text(), QStringLiteral("Variable ou constante"));
    EXPECT_EQ(grille.horizontalHeaderItem(2)->text(), QStringLiteral("Valeur"));
}

// The settings dialog opened from the main window: its start-up page shows the password
// and tips buttons; the password set there is asked at the next start.
TEST_F(DemarrageFenetre, ParametresDemarrageMotDePasseEtConseils)
{
    ecritDonnees();
    {
        auto f = lance();
        attendPremierAffichage(*f);
        int conseils = 0;
        QStringList etapes;
        DialogueAttendu tips(QStringLiteral("Ecran30ConseilsDeDemarrage"), [&](QWidget *w) {
            ++conseils;
            // From the settings: no start-up box.
            auto *nePlus = w->findChild<QCheckBox *>(QStringLiteral("cbNePlusAfficherConseilsAuDemarrage"));
            EXPECT_TRUE(nePlus != nullptr && !nePlus->isVisible());
            qobject_cast<QDialog *>(w)->accept();
        });
        DialogueAttendu motDePasse(QStringLiteral("Ecran32ModifierMotDePasseDemarrage"), [&](QWidget *w) {
            auto *form = qobject_cast<thrx::TFormCreerModifierMotDePasse *>(w);
            form->edtNouveauMotDePasse()->setText(QStringLiteral("  sesame  "));
            form->gererGUI();
            form->accept();
        });
        ModaleAttendue parametres(
            [](QWidget *w) { return qobject_cast<thrx::TFormParametresApplication *>(w); },
            [&](QWidget *w) {
                auto *form = qobject_cast<thrx::TFormParametresApplication *>(w);
                auto *page = qobject_cast<thrx::TFrameParametresDemarrage *>(form->page(thrx::rpDemarrage));
                ASSERT_NE(page, nullptr);
                form->selectionneRubrique(thrx::rpDemarrage);
                EXPECT_TRUE(page->btnMotDePasse()->isVisible());
                EXPECT_TRUE(page->btnConseils()->isVisible());
                EXPECT_EQ(page->btnMotDePasse()->toolTip(), QStringLiteral("Créer/modifier le mot de passe"));
                EXPECT_EQ(page->btnConseils()->toolTip(), QStringLiteral("Voir maintenant les conseils d'utilisation"));
                enregistre(*form, QStringLiteral("parametres_demarrage_boutons.png"));
                page->btnConseils()->click();
                page->btnMotDePasse()->click();
                etapes << QStringLiteral("boutons");
                page->findChild<QCheckBox *>(QStringLiteral("cbDemanderMotDePasse"))->click();
                form->accept();
            });
        // The dialog is scaled to the small offscreen screen: the notice first.
        ReponseMessage miseALEchelle(QMessageBox::Ok);
        f->action(QStringLiteral("menuItemConfigurationGlobale"))->trigger();
        EXPECT_EQ(etapes, QStringList{QStringLiteral("boutons")});
        EXPECT_EQ(conseils, 1);
        EXPECT_TRUE(motDePasse.vue());
        const thrx::TUtilisateur *actif = f->donnees()->listeUtilisateurs().renvoieUtilisateurActif();
        ASSERT_NE(actif, nullptr);
        EXPECT_TRUE(actif->verifieMotDePasse(QStringLiteral("sesame")));
        EXPECT_TRUE(f->donnees()->demanderMotDePasseAuDemarrage());
        EXPECT_TRUE(f->close());
    }
    // The next start asks it; a wrong answer refused, the start ends.
    bool demande = false;
    DialogueAttendu saisie(QStringLiteral("Ecran26SaisirMotDePasseDemarrage"), [&](QWidget *w) {
        demande = true;
        qobject_cast<QDialog *>(w)->reject();
    });
    auto g = lance();
    EXPECT_TRUE(demande);
    EXPECT_TRUE(g->demarrageRefuse());
}

} // namespace

namespace {

// Viewer mode reads the data again: the update check made before works on the data read
// now (the offer writes the start-up setting it reads).
TEST_F(DemarrageFenetre, VerificationApresRechargementDesDonnees)
{
    ecritDonnees();
    auto premier = lance();
    auto f = lance({QStringLiteral("-Visionneuse")});
    attendPremierAffichage(*f);
    thrx::TMiseAJourProgramme *miseAJour = f->demarrage().miseAJourProgramme();
    ASSERT_NE(miseAJour, nullptr);
    miseAJour->verificateur().setRequete([](const QString &, zk::TVersionINF &aVersion, zk::TErreur &) {
        aVersion.majeure = 9;
        aVersion.fichier = QStringLiteral("Horaxis-9.0.0.deb");
        aVersion.url = thrx::renvoieRacineServiceWeb() + QStringLiteral("/download/Horaxis-9.0.0.deb");
        return true;
    });
    int offres = 0;
    miseAJour->demandeTelechargement = [&offres](const zk::TVersionINF &, bool &aVerifierAuDemarrage) {
        ++offres;
        aVerifierAuDemarrage = false;
        return false;
    };
    f->action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->trigger();
    ASSERT_NE(f->donnees(), nullptr);
    f->action(QStringLiteral("menuItemNouvelleVersion"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !miseAJour->verificationEnCours(); }, 60000));
    EXPECT_EQ(offres, 1);
    EXPECT_FALSE(f->donnees()->parametresApplication().demarrage()->verifierNouvelleVersion());
    f->close();
    f.reset();
    premier->fermeture().quitterSansSauver();
}

} // namespace

namespace {

// The name a tab shows, without its key.
QString nomOnglet(const TFormPrincipale &f, int i)
{
    return f.onglets()->tabText(i).remove(QRegularExpression(QStringLiteral(" \\[\\d\\]$")));
}

// A start on the board: the first change of tab is recorded from the board.
TEST_F(DemarrageFenetre, PremierChangementDOngletDepuisLOngletDeDemarrage)
{
    ecritDonnees([](thrx::TParametresApplicationDemarrage &p) { p.setIndiceOngletsAuDemarrage(1); });
    auto f = lance();
    attendPremierAffichage(*f);
    ASSERT_EQ(f->onglets()->currentIndex(), 1);
    QTest::keyClick(f.get(), Qt::Key_1);
    ASSERT_EQ(f->onglets()->currentIndex(), 0);
    const auto lignes = thrx::lignesHistoriqueActions(*f->donnees(), QStringLiteral("Changement d'onglet"),
                                                      thrx::TCategoriesActions::tcaToutes, 1);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes.front().FRemarque,
              QStringLiteral("\"%1\" (2) vers \"%2\" (1)").arg(nomOnglet(*f, 1), nomOnglet(*f, 0)));
    f->close();
}

// The settings opened from the board (its key X) show the password and tips buttons too,
// and each opens its screen.
TEST_F(DemarrageFenetre, ParametresDuSemainierMotDePasseEtConseils)
{
    ecritDonnees([](thrx::TParametresApplicationDemarrage &p) { p.setIndiceOngletsAuDemarrage(1); });
    auto f = lance();
    attendPremierAffichage(*f);
    ASSERT_EQ(f->onglets()->currentIndex(), 1);
    ASSERT_TRUE(f->panneauSemainier().existe());
    DialogueAttendu conseils(QStringLiteral("Ecran30ConseilsDeDemarrage"),
                             [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    DialogueAttendu motDePasse(QStringLiteral("Ecran32ModifierMotDePasseDemarrage"),
                               [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    bool boutons = false;
    ModaleAttendue parametres([](QWidget *w) { return qobject_cast<thrx::TFormParametresApplication *>(w); },
                              [&](QWidget *w) {
                                  auto *form = qobject_cast<thrx::TFormParametresApplication *>(w);
                                  auto *page =
                                      qobject_cast<thrx::TFrameParametresDemarrage *>(form->page(thrx::rpDemarrage));
                                  ASSERT_NE(page, nullptr);
                                  form->selectionneRubrique(thrx::rpDemarrage);
                                  boutons = page->btnMotDePasse()->isVisible() && page->btnConseils()->isVisible();
                                  page->btnConseils()->click();
                                  page->btnMotDePasse()->click();
                                  form->reject();
                              });
    ReponseMessage miseALEchelle(QMessageBox::Ok);
    auto *planner = f->panneauSemainier().FWidget->findChild<thrx::TPlannerSemainier *>();
    ASSERT_NE(planner, nullptr);
    QApplication::setActiveWindow(f.get());
    planner->setFocus();
    QTest::keyClick(planner, Qt::Key_X);
    EXPECT_TRUE(parametres.vue());
    EXPECT_TRUE(boutons);
    EXPECT_TRUE(conseils.vue());
    EXPECT_TRUE(motDePasse.vue());
    f->close();
}

// A tab key changes the tab only: the focused filter of the AED dashboard keeps its value.
TEST_F(DemarrageFenetre, LaToucheDOngletNeChangePasLeFiltre)
{
    ecritDonnees();
    auto f = lance();
    attendPremierAffichage(*f);
    QTest::keyClick(f.get(), Qt::Key_3);
    ASSERT_EQ(f->onglets()->currentIndex(), 2);
    ASSERT_TRUE(f->tableauDeBordAED().existe());
    auto *tableau = qobject_cast<thrx::TFrameTableauDeBordAED *>(f->tableauDeBordAED().FWidget.data());
    if (tableau == nullptr)
        tableau = f->tableauDeBordAED().FWidget->findChild<thrx::TFrameTableauDeBordAED *>();
    ASSERT_NE(tableau, nullptr);
    QComboBox *filtre = tableau->comboBoxQuotite();
    ASSERT_NE(filtre, nullptr);
    QApplication::setActiveWindow(f.get());
    filtre->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), filtre);
    const QString avant = filtre->currentText();
    // The key a list would search with: « 100 % » is one of the filter's values.
    ASSERT_GE(filtre->findText(QStringLiteral("1"), Qt::MatchStartsWith), 0);
    QTest::keyClick(filtre, Qt::Key_1);
    EXPECT_EQ(f->onglets()->currentIndex(), 0);
    EXPECT_EQ(filtre->currentText(), avant);
    f->close();
}

// X on a dashboard opens the settings at that dashboard's page, as on the other tabs: with the
// focus where the tab change left it, and on a control of the dashboard that is no text field.
TEST_F(DemarrageFenetre, LaToucheXOuvreLesParametresDuTableauDeBord)
{
    ecritDonnees();
    auto f = lance();
    attendPremierAffichage(*f);
    QApplication::setActiveWindow(f.get());
    const struct
    {
        Qt::Key onglet;
        const thrx::TPanneauOnglet *panneau;
        int page;
    } tableaux[] = {{Qt::Key_3, &f->tableauDeBordAED(), thrx::rpTableauDeBordAED},
                    {Qt::Key_4, &f->tableauDeBordPostes(), thrx::rpTableauDeBordPostes}};
    for (const auto &t : tableaux) {
        QTest::keyClick(f.get(), t.onglet);
        ASSERT_TRUE(t.panneau->existe());
        QWidget *cadre = t.panneau->FWidget;
        QWidget *laisse = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
        std::vector<QWidget *> focus{laisse};
        for (QWidget *w : cadre->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && !qobject_cast<QLineEdit *>(w) &&
                !(qobject_cast<QComboBox *>(w) && qobject_cast<QComboBox *>(w)->isEditable())) {
                focus.push_back(w);
                break;
            }
        for (QWidget *w : focus)
            essaieLigne(QStringLiteral("%1 %2").arg(cadre->objectName(), w->metaObject()->className()), [&] {
                int page = -1;
                ModaleAttendue parametres(
                    [](QWidget *d) { return qobject_cast<thrx::TFormParametresApplication *>(d); },
                    [&](QWidget *d) {
                        auto *form = qobject_cast<thrx::TFormParametresApplication *>(d);
                        page = form->page(t.page) == form->pageAffichee() ? t.page : -2;
                        form->reject();
                    });
                QApplication::setActiveWindow(f.get());
                w->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), w);
                QTest::keyClick(w, Qt::Key_X);
                EXPECT_TRUE(parametres.vue());
                EXPECT_EQ(page, t.page);
            });
    }
    f->close();
}

// Her data file a link to a file that is not there (a share not mounted): no first start, the
// start says where the link leads, makes nothing and writes nothing there; « Réessayer » restarts
// as she started, and a new year is begun there only once she said so in so many words.
TEST_F(DemarrageFenetre, LienVersUnFichierAbsentEstDitEtRienNEstEcrit)
{
    QDir().mkpath(dossierDonnees());
    const QString partage = FDossier.racine() + QStringLiteral("/partage");
    const QString cible = partage + QStringLiteral("/annee.hrxdonnees");
    ASSERT_TRUE(QDir().mkpath(partage));
    ASSERT_TRUE(QFile::link(cible, fichierDonnees()));
    const auto panneauMontre = [&](TFormPrincipale &f) {
        f.show();
        ASSERT_NE(f.panneauFichierIntrouvable(), nullptr);
        EXPECT_TRUE(f.panneauFichierIntrouvable()->isVisible());
        EXPECT_EQ(f.donnees(), nullptr);
        EXPECT_EQ(f.panneauIdentite(), nullptr);
        EXPECT_EQ(f.panneauErreurDemarrage(), nullptr);
        QString texte = f.panneauFichierIntrouvable()->toPlainText();
        texte.replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_TRUE(texte.contains(
            QStringLiteral("Votre fichier de données est un lien vers « %1 », qui n'existe pas (un dossier non monté ?).")
                .arg(cible)))
            << texte.toStdString();
        // Nothing that would set the file aside or write over it.
        for (const char *nom : {"menuItemEffacerleFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                                "menuItemRecupererFichierDeDonnees"})
            EXPECT_FALSE(f.action(QString::fromLatin1(nom))->isVisible()) << nom;
    };
    QStringList redemarrage;
    {
        auto f = lance();
        ASSERT_NO_FATAL_FAILURE(panneauMontre(*f));
        f->fermeture().setRedemarreur([&redemarrage](const QStringList &aArguments) {
            redemarrage = aArguments;
            return true;
        });
        ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(), QStringLiteral("hrx:ReessayerLectureFichierDeDonnees")));
        EXPECT_TRUE(FQuestions.isEmpty());
    }
    EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
    EXPECT_TRUE(QDir(partage).isEmpty());
    // « Non » to the new year, then « Quitter »: nothing anywhere.
    {
        auto f = lance();
        ASSERT_NO_FATAL_FAILURE(panneauMontre(*f));
        FReponse = false;
        ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(), QStringLiteral("hrx:NouvelleAnneeALEmplacementDuLien")));
        ASSERT_EQ(FQuestions.size(), 1);
        EXPECT_TRUE(FQuestions.front().contains(cible)) << FQuestions.front().toStdString();
        EXPECT_TRUE(FQuestions.front().contains(QStringLiteral("commencer une nouvelle année scolaire")));
        EXPECT_EQ(f->donnees(), nullptr);
        ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(), QStringLiteral("hrx:QuitterProgramme")));
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_TRUE(QDir(partage).isEmpty());
    EXPECT_TRUE(QFileInfo(fichierDonnees()).isSymLink());
    // « Oui »: the school's identity comes, and the year's first save goes where the link leads.
    FQuestions.clear();
    FReponse = true;
    {
        auto f = lance();
        ASSERT_NO_FATAL_FAILURE(panneauMontre(*f));
        ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(), QStringLiteral("hrx:NouvelleAnneeALEmplacementDuLien")));
        EXPECT_EQ(FQuestions.size(), 1);
        QApplication::processEvents();
        ASSERT_NE(f->donnees(), nullptr);
        ASSERT_NE(f->panneauIdentite(), nullptr);
        EXPECT_TRUE(f->panneauIdentite()->isVisible());
        EXPECT_TRUE(f->action(QStringLiteral("menuItemEffacerleFichierDeDonnees"))->isVisible());
        EXPECT_TRUE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
    }
    EXPECT_TRUE(QFileInfo(cible).isFile());
    EXPECT_TRUE(QFileInfo(fichierDonnees()).isSymLink());
}

// Her data file a link to nothing, and her real year comes at the link's target while the panel
// shows (the share mounted, before her click or during the question): nothing says that nothing is
// there, the program offers to open it, and it is never covered, whatever she answers.
TEST_F(DemarrageFenetre, FichierApparuOuMeneLeLienEstProposeJamaisCouvert)
{
    const QString partage = FDossier.racine() + QStringLiteral("/partage");
    const QString cible = partage + QStringLiteral("/annee.hrxdonnees");
    const QByteArray reelle = anneeIntitulee(QStringLiteral("Son année réelle"));
    struct Cas
    {
        const char *nom;
        bool pendantLaQuestion; // the year comes while « Aucun fichier n'existe… » waits
        bool ouvrir;            // her answer to the offer to open it
    };
    for (const Cas &c :
         {Cas{"avant le clic, l'ouvrir", false, true}, Cas{"avant le clic, ne pas l'ouvrir", false, false},
          Cas{"pendant la question, l'ouvrir", true, true}, Cas{"pendant la question, ne pas l'ouvrir", true, false}})
        essaieLigne(c.nom, [&] {
            QDir(FDossier.racine()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dossierDonnees()));
            ASSERT_TRUE(QDir().mkpath(partage));
            ASSERT_TRUE(QFile::link(cible, fichierDonnees()));
            FQuestions.clear();
            QStringList redemarrage;
            {
                auto f = lance();
                f->setConfirmation([&](const QString &aTexte) {
                    FQuestions << aTexte;
                    if (aTexte.startsWith(QStringLiteral("Aucun fichier n'existe"))) {
                        ecrireOctets(cible, reelle);
                        return true;
                    }
                    return c.ouvrir;
                });
                f->fermeture().setRedemarreur([&redemarrage](const QStringList &aArguments) {
                    redemarrage = aArguments;
                    return true;
                });
                f->show();
                ASSERT_NE(f->panneauFichierIntrouvable(), nullptr);
                if (!c.pendantLaQuestion)
                    ecrireOctets(cible, reelle);
                ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(),
                                       QStringLiteral("hrx:NouvelleAnneeALEmplacementDuLien")));
                QApplication::processEvents();
                // No year is begun over it: the offer to open it instead.
                EXPECT_EQ(f->donnees(), nullptr);
                ASSERT_FALSE(FQuestions.isEmpty());
                EXPECT_TRUE(FQuestions.back().startsWith(
                    QStringLiteral("Un fichier se trouve maintenant à l'emplacement «\u00A0%1\u00A0»").arg(cible)))
                    << FQuestions.back().toStdString();
                EXPECT_EQ(FQuestions.filter(QStringLiteral("Aucun fichier n'existe")).size(),
                          c.pendantLaQuestion ? 1 : 0);
                EXPECT_EQ(redemarrage.isEmpty(), !c.ouvrir);
                if (c.ouvrir)
                    EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
                f->close();
            }
            EXPECT_EQ(lireOctets(cible), reelle);
            EXPECT_TRUE(QFileInfo(fichierDonnees()).isSymLink());
        });
}

// A new year begun where the link leads, then her real year comes there (the share mounted): no
// save covers it. Each path keeps it, at the link's target or in her backups, and keeps her new
// year in a copy of hers; the box says what came there.
TEST_F(DemarrageFenetre, FichierApparuApresLaNouvelleAnneeNEstJamaisCouvert)
{
    const QString partage = FDossier.racine() + QStringLiteral("/partage");
    const QString cible = partage + QStringLiteral("/annee.hrxdonnees");
    const QString sauvegardes = dossierDonnees() + QStringLiteral("/sauvegardes");
    const QByteArray reelle = anneeIntitulee(QStringLiteral("Son année réelle"));
    const QString ouvrir = QStringLiteral("Ouvrir le fichier présent");
    const QString remplacer = QStringLiteral("Remplacer le fichier présent");
    enum class Chemin { enregistrer, quitter, signal };
    struct Cas
    {
        const char *nom;
        // The folder is there at the start, and the autosave's first write puts the new year in
        // it before the share is mounted over it; else it comes with the share, nothing written.
        bool ecriteAvant;
        Chemin chemin;
        QString reponse; // to the box; empty: no box
    };
    const Cas cas[] = {
        {"dossier monté ensuite, « Enregistrer », Annuler", false, Chemin::enregistrer, QStringLiteral("Annuler")},
        {"dossier monté ensuite, quitter, remplacer", false, Chemin::quitter, remplacer},
        {"écrite puis couverte par le partage, quitter, ouvrir", true, Chemin::quitter, ouvrir},
        {"écrite puis couverte par le partage, quitter, remplacer", true, Chemin::quitter, remplacer},
        {"écrite puis couverte par le partage, un signal", true, Chemin::signal, QString()},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QDir(FDossier.racine()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dossierDonnees()));
            if (c.ecriteAvant)
                ASSERT_TRUE(QDir().mkpath(partage));
            ASSERT_TRUE(QFile::link(cible, fichierDonnees()));
            FQuestions.clear();
            FReponse = true;
            auto f = lance();
            f->fermeture().setRedemarreur([](const QStringList &) { return true; });
            f->show();
            {
                // Without the folder, the autosave's first write fails, and says so.
                std::optional<ReponseMessage> echec;
                if (!c.ecriteAvant)
                    echec.emplace(QMessageBox::Ok);
                ASSERT_TRUE(cliqueLien(*f->panneauFichierIntrouvable(),
                                       QStringLiteral("hrx:NouvelleAnneeALEmplacementDuLien")));
                ASSERT_NE(f->donnees(), nullptr);
                if (c.ecriteAvant)
                    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(cible); }, 60000))
                        << "the autosave's first write, waited for 60 s";
                else
                    ASSERT_TRUE(QTest::qWaitFor([&] { return echec->vue(); }, 60000))
                        << "the autosave's failure, waited for 60 s";
            }
            // The share mounted: her real year at the link's target.
            QDir().mkpath(partage);
            ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(cible, reelle));
            f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
            QString texte;
            BoitesSuccessives boites(QStringLiteral("boiteFichierDonneesChange"), {[&](QMessageBox &b) {
                                         texte = b.informativeText();
                                         cliqueBouton(b, c.reponse);
                                     }});
            std::optional<DialogueAttendu> gardee;
            if (c.reponse == remplacer)
                gardee.emplace(QStringLiteral("boiteFichierPresentGarde"),
                               [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
            switch (c.chemin) {
            case Chemin::enregistrer:
                EXPECT_FALSE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
                break;
            case Chemin::quitter:
                EXPECT_TRUE(f->close());
                break;
            case Chemin::signal:
                f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
                break;
            }
            EXPECT_EQ(boites.vues(), c.reponse.isEmpty() ? 0U : 1U);
            if (!c.reponse.isEmpty()) {
                // Her link and the file it leads to, where the other year is.
                const QString attendu =
                    c.ecriteAvant
                        ? QStringLiteral("Votre fichier de données «\u00A0%1\u00A0» (un lien vers le fichier "
                                         "«\u00A0%2\u00A0») a été modifié ou remplacé par un autre programme")
                        : QStringLiteral("Un fichier se trouve désormais à l'emplacement de votre fichier de données "
                                         "«\u00A0%1\u00A0» (un lien vers le fichier «\u00A0%2\u00A0»), alors qu'il n'y "
                                         "en avait aucun");
                EXPECT_TRUE(texte.contains(attendu.arg(fichierDonnees(), cible))) << texte.toStdString();
                EXPECT_TRUE(texte.contains(QStringLiteral("Le fichier présent a été écrit le"))) << texte.toStdString();
                EXPECT_EQ(gardee.has_value(), gardee && gardee->vue());
            }
            f.reset();
            // Her real year: where the link leads, or, replaced on her word, in her backups.
            const bool remplacee = c.reponse == remplacer;
            EXPECT_EQ(lireOctets(cible) == reelle, !remplacee);
            bool dansLesSauvegardes = false;
            for (const QString &nom : QDir(sauvegardes).entryList(QDir::Files))
                dansLesSauvegardes = dansLesSauvegardes || lireOctets(QDir(sauvegardes).filePath(nom)) == reelle;
            EXPECT_EQ(dansLesSauvegardes, remplacee);
            // Her new year in a copy of hers, whatever she answered.
            EXPECT_FALSE(QDir(sauvegardes).entryList({QStringLiteral("secours_*")}, QDir::Files).isEmpty());
            EXPECT_TRUE(QFileInfo(fichierDonnees()).isSymLink());
        });
}

// A new year begun where the link leads, whose folder is missing: the close's failure box
// speaks of no previous file kept intact, since there was none.
TEST_F(DemarrageFenetre, EchecSansFichierPrecedentNeLeDitPasIntact)
{
    QDir().mkpath(dossierDonnees());
    const QString cible = FDossier.racine() + QStringLiteral("/partage_absent/annee.hrxdonnees");
    ASSERT_TRUE(QFile::link(cible, fichierDonnees()));
    auto f = lance();
    f->show();
    {
        // The autosave's first write fails too, and says so.
        ReponseMessage echec(QMessageBox::Ok);
        ASSERT_TRUE(
            cliqueLien(*f->panneauFichierIntrouvable(), QStringLiteral("hrx:NouvelleAnneeALEmplacementDuLien")));
        ASSERT_NE(f->donnees(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return echec.vue(); }, 60000)) << "the autosave's failure, waited for 60 s";
    }
    f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    QString texte;
    BoitesSuccessives boites(QStringLiteral("boiteEchecSauvegardeSortie"), {[&](QMessageBox &b) {
                                 texte = b.informativeText();
                                 cliqueBouton(b, QStringLiteral("Quitter sans enregistrer"));
                             }});
    EXPECT_TRUE(f->close());
    ASSERT_EQ(boites.vues(), 1U);
    EXPECT_FALSE(texte.contains(QStringLiteral("précédent est intact"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("ne sont pas encore enregistrées"))) << texte.toStdString();
}

// A start-up backup that fails (its folder cannot be made) is told in the status bar with why,
// as the autosave's failure is; the data file is untouched.
TEST_F(DemarrageFenetre, SauvegardeDeDemarrageEnEchecEstSignalee)
{
    ecritDonnees();
    const QByteArray avant = lireOctets(fichierDonnees());
    // A file where the backup folder should be.
    ecrireOctets(dossierDonnees() + QStringLiteral("/sauvegardes"), "occupé");
    auto f = lance();
    attendPremierAffichage(*f);
    f->fermeture().attendSauvegardeDemarrage();
    QLabel *marque = f->panneauSauvegardeDemarrage();
    ASSERT_TRUE(QTest::qWaitFor([marque] { return !marque->isHidden(); }, 30000))
        << "the mark of the failed start-up backup, waited for 30 s";
    EXPECT_EQ(marque->text(), QStringLiteral("Sauvegarde de démarrage en échec"));
    EXPECT_TRUE(marque->toolTip().contains(QStringLiteral("sauvegardes"))) << marque->toolTip().toStdString();
    EXPECT_TRUE(marque->toolTip().contains(QStringLiteral("Votre fichier de données n'a pas été modifié")));
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    f->close();
}

} // namespace
