// What the start says of a run that ended without its last save, on the states such a run
// leaves (its record, the autosave's file, its copies kept aside or gone), each start the
// program's own: the offer or the warning each state gets, with its words, and silence where
// nothing was lost.
#include "src/application/AvisTravailRefuse.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/Captures.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/BuildInfo.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const QDateTime DEBUT(QDate(2026, 3, 30), QTime(8, 15, 30));
const QDateTime ENREGISTREMENT(QDate(2026, 3, 30), QTime(9, 42, 10));

class DemarrageApresArret : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initialiseApparenceProgramme();
        QDir().mkpath(FDossier.chemin(QStringLiteral("tmp")));
        ::chmod(QFile::encodeName(FDossier.chemin(QStringLiteral("tmp"))).constData(), 01777);
        dossierDonneesFacticeLeger(FDossier.racine());
        QDir().mkpath(thrx::renvoieRepertoireSauvegarde(FEmplacements));
    }
    QString donnees() const { return thrx::renvoieNomFichierDonnees(FEmplacements); }
    // aChemin last written aSecondes from now.
    static void date(const QString &aChemin, qint64 aSecondes)
    {
        QFile f(aChemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(aSecondes), QFileDevice::FileModificationTime));
    }
    // The record of the killed run: begun at DEBUT, its steps at ENREGISTREMENT, never ended.
    void session(const std::function<void(thrx::TSuiviSession &)> &aEtapes) const
    {
        thrx::TSuiviSession suivi(thrx::renvoieNomFichierSession(FEmplacements));
        {
            const zk::THorlogeFixee horloge(DEBUT);
            suivi.demarre();
        }
        const zk::THorlogeFixee horloge(ENREGISTREMENT);
        aEtapes(suivi);
    }
    // What the killed run wrote in the lock file it held: its record's run, and aEtat.
    void temoin(thrx::TTemoinSeance::TEtat aEtat) const
    {
        const auto etat = thrx::lisEtatSession(thrx::renvoieNomFichierSession(FEmplacements));
        ASSERT_TRUE(etat);
        ecrireOctets(thrx::renvoieNomFichierLock(FEmplacements), thrx::octetsTemoin({etat->FSeance, aEtat}));
    }
    // The data file last saved the day before the killed run.
    void donneesSauvees() const
    {
        QFile f(donnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(DEBUT.addDays(-1), QFileDevice::FileModificationTime));
    }
    // The backup folder as others may write it: the start reads nothing from it.
    void sauvegardesOuvertes() const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(thrx::renvoieRepertoireSauvegarde(FEmplacements)).constData(), 0777), 0);
    }

    DossierTemporaire FDossier;
    VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.chemin(QStringLiteral("etat"))};
    VariableEnvironnement FTemporaire{"TMPDIR", FDossier.chemin(QStringLiteral("tmp"))};
    const thrx::TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees"))};
};

} // namespace

// Each state as a kill leaves it, then the program's start: the offer (answered « Oui ») or the
// warning it shows, their words, and nothing where nothing was lost or the work is already in
// the data file.
TEST_F(DemarrageApresArret, ChaqueEtatLaisseParUnArretEstDit)
{
    // Another year than the data file's: what an offer restores shows.
    const QByteArray travail = fichierDonneesFacticeLeger(false);
    const QString passe = thrx::renvoieNomFichierTemporaire(FEmplacements);
    const QString disparue = zk::renvoieDossierTemporaire() +
                             QStringLiteral("Horaxis-%1-Ab12Cd/secours_0123456789abcdef/").arg(::geteuid()) +
                             thrx::renvoieNomFichierSecours(ENREGISTREMENT.addSecs(60));
    const QString aPart = thrx::renvoieRepertoireDonnees(FEmplacements) +
                          thrx::renvoieNomFichierNonSauvegarde(QDateTime::currentDateTime().addSecs(-7200));
    using Etat = std::function<void()>;
    struct Cas
    {
        const char *etat;
        Etat prepare;
        QString offre;        // the offer's opening words, empty when none
        QStringList avis;     // words of the warning, empty when none
        Etat apres = {};      // what else holds once the start is over
        QString capture = {}; // the warning's picture, for the eye (empty: none)
    };
    const QString perdues = QStringLiteral(
        "alors que ses modifications ne pouvaient plus être notées («\u00A0Modifications non suivies\u00A0»)");
    const auto modeSession = [this] {
        struct stat etat
        {};
        EXPECT_EQ(::stat(QFile::encodeName(thrx::renvoieNomFichierSession(FEmplacements)).constData(), &etat), 0);
        return etat.st_mode & 07777;
    };
    QStringList siennes;
    QStringList plantees;
    const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(FEmplacements);
    // The row being prepared, and whether it could not be here.
    std::string enCours;
    bool sautee = false;
    // Another account's file, when this run may give it one (root); else the row is skipped.
    const auto aUnAutre = [&](const QString &aChemin) {
        if (donneAUnAutreUtilisateur(aChemin))
            return true;
        preparationRefusee(enCours);
        sautee = true;
        return false;
    };
    const QString nomSession = QFileInfo(thrx::renvoieNomFichierSession(FEmplacements)).fileName();
    QString plantee;
    QString lienVole;
    QString dernierAvis; // the warning of the row being checked
    QString restauration; // what the box after « Oui » said, empty when none showed
    QString offreVue;     // the offer of the row being checked, and whether « Non » was its default
    bool nonParDefaut = false;
    QString gardee;
    QString temporaireSien;
    QByteArray sesOctets;
    QString temporaireAutre;
    // The group database while a row's start runs, when the row says who is in her group.
    std::optional<AnnuaireGroupesFactice> annuaire;
    // File modes that refuse root too, while a row's start runs, when the row asks for them.
    std::optional<ModesRespectes> modes;
    // A colleague's entries in the data folder her group shares: her notes outside it, his folder.
    EntreesPlantees entrees(FDossier.racine());
    // Killed in an autosave pass begun after a change, its file written, the record not told.
    const auto passeTuee = [&] {
        session([](thrx::TSuiviSession &s) {
            s.noteSauvegarde();
            s.noteModification();
            s.reservePasseSauvegardeAutomatique();
            s.notePasseSauvegardeAutomatique();
        });
        ecrireOctets(passe, travail);
    };
    const Cas cas[] = {
        {"killed in an autosave pass, its file written, the record not told",
         [&] { passeTuee(); },
         "Une sauvegarde automatique de vos données a été faite après le dernier enregistrement de votre fichier "
         "de données, lors d'une séance du programme qui ne s'est pas terminée normalement",
         {}},
        {"its autosave noted after its save, but written before it",
         [&] {
             const QString autosave = sauvegardes + thrx::renvoieNomFichierBackup(ENREGISTREMENT.addSecs(1));
             ecrireOctets(autosave, travail);
             QFile f(autosave);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(ENREGISTREMENT.addMSecs(-300), QFileDevice::FileModificationTime));
             session([&](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
                 s.noteSauvegardeAutomatique(autosave);
             });
         },
         "Une sauvegarde automatique de vos données a été faite lors d'une séance du programme qui ne s'est pas "
         "terminée normalement (",
         {}},
        {"killed in an autosave pass that read the data before the last save",
         [&] {
             session([](thrx::TSuiviSession &s) {
                 s.noteModification();
                 s.reservePasseSauvegardeAutomatique();
                 s.noteSauvegarde();
                 s.notePasseSauvegardeAutomatique();
             });
             ecrireOctets(passe, travail);
         },
         "",
         {}},
        {"its only copy noted, in a fresh folder of the temporary folder, gone",
         [&] {
             session([&](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
                 s.noteCopieSecours(disparue);
             });
         },
         "",
         {QStringLiteral(
              "la seule copie de ses modifications, «\u00A0%1\u00A0», n'existe plus (le système vide son dossier "
              "temporaire à chaque redémarrage)")
              .arg(disparue),
          QStringLiteral("depuis le dernier enregistrement de vos données, le 30/03/2026 à 09:42, sont perdues")}},
        {"two kept aside, the newer taken back by « Récupérer », the backups refused",
         [&] {
             sauvegardesOuvertes();
             ecrireOctets(aPart, travail);
             date(aPart, -7200);
             date(donnees(), -3600);
             session([](thrx::TSuiviSession &s) { s.noteSauvegarde(); });
         },
         "",
         {}},
        {"one kept aside, newer than the data file, the backups refused",
         [&] {
             sauvegardesOuvertes();
             ecrireOctets(aPart, travail);
             date(aPart, -3600);
             date(donnees(), -7200);
             session([](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
             });
         },
         "",
         {QStringLiteral("Les dernières modifications faites lors d'une séance du programme qui ne s'est pas "
                         "terminée normalement n'ont pas pu être copiées dans vos sauvegardes"),
          QStringLiteral("«\u00A0%1\u00A0»").arg(aPart)}},
        {"killed with nothing changed since its last save",
         [&] { session([](thrx::TSuiviSession &s) { s.noteSauvegarde(); }); },
         "",
         {}},
        {"killed with nothing changed since its start", [&] { session([](thrx::TSuiviSession &) {}); }, "", {}},
        {"an older record, without the change entry, whose last step is a save",
         [&] {
             ecrireOctets(thrx::renvoieNomFichierSession(FEmplacements),
                          "horaxis-session 1\ndebut=2026-03-30T08:15:30.000\nnumero=2\nsauvegarde=2\n"
                          "dateSauvegarde=2026-03-30T09:42:10.000\nfin=interrompue\n");
         },
         "",
         {QStringLiteral("aucune copie de vos données n'a été faite après leur dernier enregistrement"),
          QStringLiteral("faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées")}},
        {"its record not written since it said nothing changed (a read-only folder)",
         [&] {
             donneesSauvees();
             session([](thrx::TSuiviSession &) {});
             temoin(thrx::TTemoinSeance::TEtat::perdu);
         },
         "",
         {perdues,
          QStringLiteral("depuis le dernier enregistrement de votre fichier de données, le 29/03/2026 à 08:15, "
                         "ont pu être perdues")}},
        {"a colleague's link to her notes at the record's name, which her killed run could not write",
         [&] {
             donneesSauvees();
             session([](thrx::TSuiviSession &s) { s.noteModification(); });
             temoin(thrx::TTemoinSeance::TEtat::perdu);
             const QString nom = thrx::renvoieNomFichierSession(FEmplacements);
             QFile::remove(nom);
             ASSERT_EQ(::chmod(QFile::encodeName(thrx::renvoieRepertoireDonnees(FEmplacements)).constData(), 02770), 0);
             if (!entrees.pose(EntreePlantee::lienVersSesNotes, nom)) {
                 preparationRefusee(enCours);
                 sautee = true;
             }
         },
         "",
         {QStringLiteral(
              "«\u00A0%1\u00A0», n'a pas pu être lu, car c'est un lien symbolique d'un autre utilisateur (%2)\u00A0: ")
              .arg(thrx::renvoieNomFichierSession(FEmplacements), nomAutreUtilisateur()),
          QStringLiteral("le 29/03/2026 à 08:15, ont pu être perdues")},
         [&] {
             EXPECT_FALSE(dernierAvis.contains(QStringLiteral("non suivies"))) << dernierAvis.toStdString();
             entrees.verifie();
         }},
        {"another account's record at her record's name, in a folder others share",
         [&] {
             // His killed run, whose only copy is gone: words of his, never hers.
             session([&](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
                 s.noteCopieSecours(disparue);
             });
             ASSERT_EQ(::chmod(QFile::encodeName(thrx::renvoieRepertoireDonnees(FEmplacements)).constData(), 01777), 0);
             sesOctets = lireOctets(thrx::renvoieNomFichierSession(FEmplacements));
             aUnAutre(thrx::renvoieNomFichierSession(FEmplacements));
         },
         "",
         {},
         [&] {
             // His file as he left it; her run's record beside it, hers, read as hers.
             const QString sien = thrx::renvoieNomFichierSession(FEmplacements);
             EXPECT_EQ(QFileInfo(sien).ownerId(), autreUtilisateur());
             EXPECT_EQ(lireOctets(sien), sesOctets);
             EXPECT_EQ(QFileInfo(thrx::renvoieNomFichierSessionBis(FEmplacements)).ownerId(), ::geteuid());
             const auto etat =
                 thrx::lisEtatSessionDuCompte(FEmplacements, thrx::renvoieEcrivainsDonnees(FEmplacements));
             ASSERT_TRUE(etat);
             EXPECT_GT(etat->FDebut, ENREGISTREMENT);
             EXPECT_TRUE(etat->FCopieSecours.isEmpty());
         }},
        {"its record removed when it could not be written (a full folder)",
         [&] {
             donneesSauvees();
             session([](thrx::TSuiviSession &) {});
             temoin(thrx::TTemoinSeance::TEtat::perdu);
             QFile::remove(thrx::renvoieNomFichierSession(FEmplacements));
         },
         "",
         {perdues, QStringLiteral("le 29/03/2026 à 08:15, ont pu être perdues")}},
        {"its record refused for its mode 0666: the start's write makes it private",
         [&] {
             donneesSauvees();
             session([](thrx::TSuiviSession &) {});
             temoin(thrx::TTemoinSeance::TEtat::suivi);
             ::chmod(QFile::encodeName(thrx::renvoieNomFichierSession(FEmplacements)).constData(), 0666);
         },
         "",
         {perdues, QStringLiteral("le 29/03/2026 à 08:15, ont pu être perdues")},
         [&] {
             EXPECT_EQ(modeSession(), 0600u);
             EXPECT_TRUE(thrx::lisEtatSession(thrx::renvoieNomFichierSession(FEmplacements)));
         }},
        {"an older run's witness under a newer record that said nothing changed",
         [&] {
             session([](thrx::TSuiviSession &) {});
             ecrireOctets(thrx::renvoieNomFichierLock(FEmplacements),
                          thrx::octetsTemoin({QStringLiteral("1-1-0"), thrx::TTemoinSeance::TEtat::perdu}));
         },
         "",
         {}},
        {"another account's hundred backup names, dated in the future, in a shared backup folder",
         [&] {
             siennes.clear();
             plantees.clear();
             for (int i = 0; i < 3; ++i) {
                 siennes << sauvegardes + thrx::renvoieNomFichierBackup(ENREGISTREMENT.addDays(-i - 1));
                 ecrireOctets(siennes.constLast(), travail);
             }
             for (int i = 0; i < thrx::NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i) {
                 plantees << sauvegardes +
                                 thrx::renvoieNomFichierBackup(QDateTime(QDate(2090, 1, 1).addDays(i), QTime(8, 0)));
                 ecrireOctets(plantees.constLast(), "plantee");
                 if (!aUnAutre(plantees.constLast()))
                     return;
             }
             session([](thrx::TSuiviSession &s) { s.noteSauvegarde(); });
         },
         "",
         {},
         [&] {
             for (const QString &chemin : std::as_const(siennes))
                 EXPECT_TRUE(QFileInfo::exists(chemin)) << chemin.toStdString();
             for (const QString &chemin : std::as_const(plantees))
                 EXPECT_TRUE(QFileInfo::exists(chemin)) << chemin.toStdString();
         }},
        {"another's bytes at the start-up backup's name",
         [&] {
             session([](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteFinPropre();
             });
             plantee = sauvegardes + thrx::renvoieNomFichierBackup(QFileInfo(donnees()).lastModified());
             ecrireOctets(plantee, "plantee");
             // Other bytes are what counts: another account's where this run may give it one.
             (void)donneAUnAutreUtilisateur(plantee);
         },
         "",
         {},
         [&] {
             EXPECT_EQ(lireOctets(plantee), QByteArray("plantee"));
             // The start-up backup under the next second's name.
             const QDateTime ecriture = QFileInfo(donnees()).lastModified();
             EXPECT_EQ(lireOctets(sauvegardes + thrx::renvoieNomFichierBackup(ecriture.addSecs(1))),
                       lireOctets(donnees()));
         }},
        {"another account's backups, written after her killed run's save",
         [&] {
             session([](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
             });
             for (int i = 1; i <= 3; ++i) {
                 const QString sienne = sauvegardes + thrx::renvoieNomFichierBackup(ENREGISTREMENT.addSecs(60 * i));
                 ecrireOctets(sienne, travail);
                 if (!aUnAutre(sienne))
                     break;
             }
         },
         "",
         {QStringLiteral("aucune copie de vos données n'a été faite après leur dernier enregistrement"),
          QStringLiteral("faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées")}},
        {"a colleague's emergency copy in the data folder her group shares, nothing of hers",
         [&] {
             donneesSauvees();
             session([](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
             });
             ASSERT_EQ(::chmod(QFile::encodeName(thrx::renvoieRepertoireDonnees(FEmplacements)).constData(), 02775), 0);
             const QString sienne = sauvegardes + thrx::renvoieNomFichierSecours(ENREGISTREMENT.addSecs(60));
             ecrireOctets(sienne, travail);
             if (!donneAUnCollegue(sienne)) {
                 preparationRefusee(enCours);
                 sautee = true;
                 return;
             }
             annuaire.emplace(std::map<gid_t, std::set<uid_t>>{{::getegid(), {::geteuid(), autreUtilisateur()}}});
         },
         // Never offered as hers: whose it is, by account.
         QStringLiteral("Une copie de secours de ce fichier de données, écrite par un autre compte que le vôtre (%1), "
                        "existe")
             .arg(nomAutreUtilisateur()),
         // His copy taken, her own changes are still lost, and her file opens with his copy.
         {QStringLiteral("aucune copie de vos données n'a été faite après leur dernier enregistrement"),
          QStringLiteral("faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées. Votre fichier de données "
                         "s'ouvre avec la copie «\u00A0"),
          QStringLiteral("\u00A0», que vous venez de restaurer.")}},
        {"the record's temporary files that kills left, hers and another's",
         [&] {
             session([](thrx::TSuiviSession &s) { s.noteSauvegarde(); });
             const QString dossier = thrx::renvoieRepertoireDonnees(FEmplacements);
             temporaireSien = dossier + zk::TFichierAtomique::nomFichierTemporaire(nomSession);
             ecrireOctets(temporaireSien, "coupé");
             temporaireAutre = dossier + zk::TFichierAtomique::nomFichierTemporaire(nomSession);
             ecrireOctets(temporaireAutre, "coupé");
             aUnAutre(temporaireAutre);
         },
         "",
         {},
         [&] {
             EXPECT_FALSE(QFileInfo::exists(temporaireSien));
             EXPECT_TRUE(QFileInfo::exists(temporaireAutre)) << "another's is left alone";
         }},
        {"an older program's record, killed with changes, under a newer run's clean-end note",
         [&] {
             ecrireOctets(thrx::renvoieNomFichierSession(FEmplacements),
                          "horaxis-session 1\ndebut=2026-03-30T08:15:30.000\nnumero=2\nsauvegarde=1\n"
                          "dateSauvegarde=2026-03-30T09:42:10.000\nmodification=2\nfin=interrompue\n");
             ecrireOctets(thrx::renvoieNomFichierLock(FEmplacements),
                          thrx::octetsTemoin({QStringLiteral("%1-1-0").arg(DEBUT.addDays(-1).toMSecsSinceEpoch()),
                                              thrx::TTemoinSeance::TEtat::propre}));
         },
         "",
         {QStringLiteral("aucune copie de vos données n'a été faite après leur dernier enregistrement"),
          QStringLiteral("faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées")}},
        {"the backups refused, a dangling link at the kept-aside name of the autosave's file",
         [&] {
             sauvegardesOuvertes();
             passeTuee();
             date(passe, -60);
             date(donnees(), -7200);
             const QDateTime ecriture = QFileInfo(passe).lastModified();
             QDir().mkpath(FDossier.chemin(QStringLiteral("lui")));
             lienVole = FDossier.chemin(QStringLiteral("lui/vole"));
             ASSERT_TRUE(QFile::link(lienVole, thrx::renvoieRepertoireDonnees(FEmplacements) +
                                                   thrx::renvoieNomFichierNonSauvegarde(ecriture)));
             gardee = thrx::renvoieRepertoireDonnees(FEmplacements) +
                      thrx::renvoieNomFichierNonSauvegarde(ecriture.addSecs(1));
         },
         "",
         {QStringLiteral("n'ont pas pu être copiées dans vos sauvegardes")},
         [&] {
             EXPECT_FALSE(QFileInfo::exists(lienVole)) << "nothing written through the link";
             EXPECT_TRUE(dernierAvis.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(gardee)))
                 << dernierAvis.toStdString();
             EXPECT_EQ(lireOctets(gardee), travail) << "kept aside under the next second's name";
             EXPECT_FALSE(QFileInfo::exists(passe));
         }},
        {"killed in an autosave pass, its file written, the backups safe but not writable",
         [&] {
             passeTuee();
             date(passe, -60);
             date(donnees(), -7200);
             ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0500), 0);
             // Root writes past a mode: the start runs as any user would.
             modes.emplace();
             gardee = thrx::renvoieRepertoireDonnees(FEmplacements) +
                      thrx::renvoieNomFichierNonSauvegarde(QFileInfo(passe).lastModified());
         },
         "",
         {QStringLiteral("n'ont pas pu être copiées dans vos sauvegardes, car l'écriture dans leur dossier a "
                         "échoué"),
          QStringLiteral("vous n'avez pas l'autorisation d'y accéder")},
         [&] {
             EXPECT_TRUE(dernierAvis.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(gardee)))
                 << dernierAvis.toStdString();
             EXPECT_EQ(lireOctets(gardee), travail) << "her work kept aside";
             EXPECT_FALSE(QFileInfo::exists(passe));
         }},
        {"killed in an autosave pass, its file written, the data folder reached through a link others could change",
         [&] {
             passeTuee();
             date(passe, -60);
             date(donnees(), -7200);
             // The data folder moved into a folder that anybody may write, its old path a link to it:
             // the start may not read back what lies beside the data file.
             const QString repertoire = QDir::cleanPath(thrx::renvoieRepertoireDonnees(FEmplacements));
             const QString partage = FDossier.chemin(QStringLiteral("partage"));
             ASSERT_TRUE(QDir().mkpath(partage));
             ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0777), 0);
             ASSERT_TRUE(QDir().rename(repertoire, partage + QStringLiteral("/donnees")));
             ASSERT_TRUE(QFile::link(partage + QStringLiteral("/donnees"), repertoire));
         },
         "",
         {QStringLiteral("n'ont pas pu être copiées dans vos sauvegardes, car le dossier de votre fichier de données "
                         "n'a pas pu être ouvert"),
          QStringLiteral("d'autres utilisateurs peuvent y écrire")},
         [&] {
             EXPECT_TRUE(
                 dernierAvis.contains(QStringLiteral("Elles sont restées dans le fichier «\u00A0%1\u00A0»\u00A0: une "
                                                     "fois ce problème corrigé, un prochain démarrage les "
                                                     "copiera dans vos sauvegardes")
                                          .arg(passe)))
                 << dernierAvis.toStdString();
             EXPECT_EQ(lireOctets(passe), travail) << "her work left where it was";
         },
         QStringLiteral("avis_dossier_donnees_refuse.png")},
        {"its autosave noted, then a save written but not noted (a system end)",
         [&] {
             const QString autosave = sauvegardes + thrx::renvoieNomFichierBackup(ENREGISTREMENT.addSecs(60));
             ecrireOctets(autosave, travail);
             date(autosave, -120);
             session([&](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
                 s.noteSauvegardeAutomatique(autosave);
             });
             date(donnees(), -30);
         },
         "Une sauvegarde automatique de vos données a été faite lors d'une séance du programme qui ne s'est pas "
         "terminée normalement (",
         {},
         // The data file saved after that copy: the offer says so and keeps it by default; once « Oui »
         // replaced it, where it is kept is said.
         [&] {
             EXPECT_TRUE(offreVue.contains(QStringLiteral("est plus récent que cette copie"))) << offreVue.toStdString();
             EXPECT_TRUE(nonParDefaut);
             EXPECT_TRUE(restauration.contains(QStringLiteral("plus récent que ce qui l'a remplacé")))
                 << restauration.toStdString();
             EXPECT_TRUE(restauration.contains(sauvegardes + QStringLiteral("avant_restauration_")))
                 << restauration.toStdString();
         }},
        {"killed with changes since its last save, no copy",
         [&] {
             session([](thrx::TSuiviSession &s) {
                 s.noteSauvegarde();
                 s.noteModification();
             });
         },
         "",
         {QStringLiteral("aucune copie de vos données n'a été faite après leur dernier enregistrement"),
          QStringLiteral("faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées")}},
    };
    // One state: prepared, the program started on it, what it showed checked.
    const auto ligne = [&](const Cas &c) {
        // A fresh data folder for each state: a link left by a state goes, not what it leads to.
        if (const QString repertoire = QDir::cleanPath(thrx::renvoieRepertoireDonnees(FEmplacements));
            QFileInfo(repertoire).isSymLink())
            QFile::remove(repertoire);
        QDir(thrx::renvoieRepertoireDonnees(FEmplacements)).removeRecursively();
        QDir(FDossier.chemin(QStringLiteral("etat"))).removeRecursively();
        dossierDonneesFacticeLeger(FDossier.racine());
        QDir().mkpath(thrx::renvoieRepertoireSauvegarde(FEmplacements));
        enCours = c.etat;
        sautee = false;
        annuaire.reset();
        modes.reset();
        c.prepare();
        if (sautee)
            return;

        QString offre;
        DialogueAttendu boiteOffre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            offre = boite->text();
            offreVue = offre;
            nonParDefaut = boite->defaultButton() == boite->button(QMessageBox::No);
            boite->button(QMessageBox::Yes)->click();
        });
        QString avis;
        QString titre;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        DialogueAttendu boiteAvis(thrx::NOM_BOITE_TRAVAIL_REFUSE, [&](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            avis = boite->text();
            titre = boite->windowTitle();
            icone = boite->icon();
            if (!c.capture.isEmpty())
                enregistre(*boite, c.capture);
            boite->button(QMessageBox::Ok)->click();
        });
        restauration.clear();
        DialogueAttendu boiteRestauration(QStringLiteral("boiteRestaurationFaite"), [&restauration](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            restauration = boite->text();
            boite->accept();
        });
        const QByteArray avant = lireOctets(donnees());
        {
            auto f = lanceFenetrePrincipale(argumentsProgramme(thrx::renvoieRepertoireDonnees(FEmplacements)));
            // The start's backup too, as when the window shows.
            f->fermeture().attendSauvegardeDemarrage();
        }
        modes.reset();
        if (!avis.isEmpty())
            std::printf("%s\n", qPrintable(avis));
        dernierAvis = avis;

        EXPECT_EQ(offre.left(c.offre.size()).toStdString(), c.offre.toStdString());
        EXPECT_EQ(offre.isEmpty(), c.offre.isEmpty()) << offre.toStdString();
        // « Oui » restores the work offered; otherwise the data file opens as it was.
        EXPECT_EQ(lireOctets(donnees()) == travail, !c.offre.isEmpty());
        if (c.offre.isEmpty())
            EXPECT_EQ(lireOctets(donnees()), avant);
        EXPECT_EQ(avis.isEmpty(), c.avis.isEmpty()) << avis.toStdString();
        if (c.apres)
            c.apres();
        for (const QString &mots : c.avis)
            EXPECT_TRUE(avis.contains(mots)) << avis.toStdString() << "\n  lacks: " << mots.toStdString();
        if (!avis.isEmpty()) {
            // In her words: the record is no word of hers.
            EXPECT_FALSE(avis.contains(QStringLiteral("son suivi"))) << avis.toStdString();
            // A warning of what happened, not an error of hers.
            EXPECT_EQ(icone, QMessageBox::Warning);
            EXPECT_EQ(titre.toStdString(), zk::buildinfo::nomProgramme);
        }
    };
    for (const Cas &c : cas) {
        essaieLigne(c.etat, [&] { ligne(c); });
        ::chmod(QFile::encodeName(thrx::renvoieRepertoireSauvegarde(FEmplacements)).constData(), 0700);
    }
}

namespace {

// The copies the start read back, by path, and how many times each.
std::map<QString, int> gRelectures;

void noteRelecture(const QString &aChemin)
{
    ++gRelectures[QFileInfo(aChemin).absoluteFilePath()];
}

} // namespace

// A data file left half-written by a killed save, in a data folder her group shares, under a folder
// whose name reads as markup (« <b>x</b> & »): the start looks for the whole copies once, each
// candidate read once; the box offers hers, then a colleague's newer one, each named with its
// writer; the panel names the same copies, their paths as written, a button for each. A
// colleague's backup named in the future (a copy of any year of his) takes nothing away.
TEST(DemarrageDonneesIllisibles, LesCopiesEntieresSontChercheesUneFoisEtNommeesAvecLeurEcrivain)
{
    initialiseApparenceProgramme();
    const DossierTemporaire dossier;
    const VariableEnvironnement etat("XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat")));
    const VariableEnvironnement tmp("TMPDIR", dossier.chemin(QStringLiteral("tmp")));
    QDir().mkpath(dossier.chemin(QStringLiteral("tmp")));
    const QString balises = dossier.chemin(QStringLiteral("<b>x</b> &"));
    const QDateTime maintenant = QDateTime::currentDateTime();
    enum class Sien { rien, sauvegardeFuture, copiePlusRecente };
    struct Cas
    {
        const char *nom;
        Sien sien;
    };
    const Cas cas[] = {
        {"her whole copy, a newer one cut short, an older backup", Sien::rien},
        {"and his backup named in the future, copied there just now", Sien::sauvegardeFuture},
        {"and his newer whole emergency copy", Sien::copiePlusRecente},
    };
    const auto ligne = [&](const Cas &c) {
        QDir(balises).removeRecursively();
        // Her « Non » of a row before names a copy of the same name and date: once its inode is reused,
        // it would be this row's copy.
        QDir(dossier.chemin(QStringLiteral("etat"))).removeRecursively();
        const QString repertoire = dossierDonneesFacticeLeger(balises);
        ASSERT_EQ(::chmod(QFile::encodeName(repertoire).constData(), 02775), 0);
        const thrx::TEmplacementsFichiers emplacements(repertoire);
        const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(emplacements);
        QDir().mkpath(sauvegardes);
        const auto place = [&](const QString &aNom, const QByteArray &aOctets, const QDateTime &aEcriture) {
            const QString chemin = sauvegardes + aNom;
            ecrireOctets(chemin, aOctets);
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(aEcriture, QFileDevice::FileModificationTime));
            return chemin;
        };
        const QString sienne = place(thrx::renvoieNomFichierSecours(maintenant.addSecs(-120)),
                                     anneeIntitulee(QStringLiteral("Son planning entier"), fichierDonneesFacticeLeger()), maintenant.addSecs(-120));
        QByteArray coupee = anneeIntitulee(QStringLiteral("Coupé"), fichierDonneesFacticeLeger());
        coupee.truncate(coupee.size() / 2);
        const QString coupeeChemin =
            place(thrx::renvoieNomFichierSecours(maintenant.addSecs(-30)), coupee, maintenant.addSecs(-30));
        place(thrx::renvoieNomFichierBackup(maintenant.addSecs(-3600)), fichierDonneesFacticeLeger(),
              maintenant.addSecs(-3600));
        QString laSienne;
        QStringList lues{coupeeChemin, sienne};
        if (c.sien == Sien::sauvegardeFuture) {
            laSienne = place(QStringLiteral("2099_01_01_00_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                             anneeIntitulee(QStringLiteral("Une année de lui"), fichierDonneesFacticeLeger()), maintenant);
            lues.prepend(laSienne);
        } else if (c.sien == Sien::copiePlusRecente) {
            laSienne = place(thrx::renvoieNomFichierSecours(maintenant.addSecs(-60)),
                             anneeIntitulee(QStringLiteral("Le planning de lui"), fichierDonneesFacticeLeger()), maintenant.addSecs(-60));
            lues << laSienne;
        }
        if (!laSienne.isEmpty() && !donneAUnCollegue(laSienne))
            return preparationRefusee(c.nom);
        const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), autreUtilisateur()}}});
        // Half of a save written in place.
        QByteArray abime = fichierDonneesFacticeLeger();
        abime.truncate(abime.size() / 2);
        ecrireOctets(thrx::renvoieNomFichierDonnees(emplacements), abime);

        QStringList offres;
        // « Non » to each.
        const BoitesSuccessives::TAction non = [&offres](QMessageBox &aBoite) {
            offres << aBoite.text();
            aBoite.button(QMessageBox::No)->click();
        };
        const BoitesSuccessives boites(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), {non, non});
        gRelectures.clear();
        thrx::fixeCrochetRelectureSauvegarde(noteRelecture);
        auto f = lanceFenetrePrincipale(argumentsProgramme(repertoire));
        thrx::fixeCrochetRelectureSauvegarde(nullptr);
        f->show();
        // Each candidate read once, from the newest down to hers.
        std::map<QString, int> attendues;
        for (const QString &chemin : std::as_const(lues))
            attendues[chemin] = 1;
        EXPECT_EQ(gRelectures, attendues);

        // Hers first, then his, each named with its writer.
        const QString parLui =
            QStringLiteral("écrite par un autre compte que le vôtre (%1)").arg(nomAutreUtilisateur());
        ASSERT_EQ(offres.size(), c.sien == Sien::copiePlusRecente ? 2 : 1) << offres.join(u'\n').toStdString();
        EXPECT_TRUE(offres[0].contains(QStringLiteral("écrite par vous"))) << offres[0].toStdString();
        if (offres.size() == 2)
            EXPECT_TRUE(offres[1].contains(parLui)) << offres[1].toStdString();

        ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
        const QString texte = f->panneauErreurDemarrage()->toPlainText();
        // The path as written: markup in a folder's name is text.
        EXPECT_TRUE(texte.contains(QStringLiteral("« %1 »").arg(sienne))) << texte.toStdString();
        EXPECT_TRUE(contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RestaurerCopieEntiere")));
        EXPECT_EQ(contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RestaurerCopieEntiere2")),
                  c.sien == Sien::copiePlusRecente);
        if (c.sien == Sien::copiePlusRecente) {
            EXPECT_TRUE(texte.contains(QStringLiteral("« %1 »").arg(laSienne))) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("Restaurer la copie entière écrite par vous et redémarrer")))
                << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("Restaurer la copie entière %1 et redémarrer").arg(parLui)))
                << texte.toStdString();
            enregistre(*f, QStringLiteral("copies_entieres_deux_ecrivains.png"));
        } else {
            EXPECT_TRUE(texte.contains(QStringLiteral("Restaurer cette copie entière et redémarrer")))
                << texte.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("Une année de lui"))) << texte.toStdString();
        }
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] { ligne(c); });
}
