// The year is personal data: what the program creates for itself takes its modes from the
// program, not from the umask (folders 0700, files 0600 in them), under the usual umasks
// 022 and 002; a folder the user gave keeps its modes and its new files take the umask's, and
// a file that is replaced keeps its mode.
#include "src/classes/PlacementFenetre.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TFichierTrace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace thrx;
using namespace testsupport;

namespace {

// What a run writes into its data folder: the data file, a backup, the session record, the
// window's ini and the trace.
void ecritCommeUnDemarrage(const TEmplacementsFichiers &aEmplacements)
{
    ASSERT_TRUE(creeRepertoireDonnees(aEmplacements));
    ASSERT_TRUE(creeRepertoireSauvegarde(aEmplacements));
    zk::TFichierAtomique::ecrireFichier(renvoieNomFichierDonnees(aEmplacements), "donnees");
    ASSERT_FALSE(
        backupFichierDonnees(renvoieNomFichierDonnees(aEmplacements), TModesFonctionnement::tmfNormal, aEmplacements)
            .isEmpty());
    TSuiviSession(renvoieNomFichierSession(aEmplacements)).demarre();
    ASSERT_TRUE(ecrisPlacementFenetre(renvoieNomFichierIni(aEmplacements), TPlacementFenetre{}));
    // The trace is made at its first line.
    spdlog::logger trace("trace",
                         std::make_shared<zk::TFichierTrace>(
                             QFile::encodeName(renvoieNomFichierLog(aEmplacements)).toStdString(), 1 << 20, 1));
    trace.log(spdlog::level::info, "ligne");
}

QStringList fichiersEcrits(const TEmplacementsFichiers &aEmplacements)
{
    return {renvoieNomFichierDonnees(aEmplacements), renvoieNomFichierSession(aEmplacements),
            renvoieNomFichierIni(aEmplacements), renvoieNomFichierLog(aEmplacements),
            renvoieRepertoireSauvegarde(aEmplacements) +
                listeFichiersBackup(renvoieRepertoireSauvegarde(aEmplacements)).value(0)};
}

} // namespace

TEST(ModesFichiersCrees, DossierDuProgrammePriveQuelQueSoitLeMasque)
{
    for (const mode_t masque : {mode_t{022}, mode_t{002}}) {
        SCOPED_TRACE(masque);
        DossierTemporaire dossier;
        const MasqueCreation umask(masque);
        // A missing path as -RepertoireRacine gives it: every folder made is the user's alone.
        const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("ecole/annee")));
        ecritCommeUnDemarrage(emplacements);
        for (const QString &d : {dossier.chemin(QStringLiteral("ecole")), renvoieRepertoireDonnees(emplacements),
                                 renvoieRepertoireSauvegarde(emplacements)})
            EXPECT_EQ(modeDe(d), 0700) << d.toStdString();
        for (const QString &f : fichiersEcrits(emplacements))
            EXPECT_EQ(modeDe(f), 0600) << f.toStdString();
        // What the program left in its own folder is still read back.
        EXPECT_TRUE(lisEtatSession(renvoieNomFichierSession(emplacements), renvoieEcrivainsDonnees(emplacements)));
        for (const QString &f : fichiersEcrits(emplacements).mid(4))
            EXPECT_EQ(raisonSauvegardeNonSure(f, emplacements).toStdString(), "");
    }
}

TEST(ModesFichiersCrees, DossierDonneParLUtilisateurGardeSesModes)
{
    // Shared with a group on purpose (02775), or made by an older version (0755): the folders
    // keep their modes, new files take the umask's but for the copies of the year in the backup
    // folder (the user's, the group's to read where it writes the folder and reads the data file),
    // the session record and the settings (the user's alone), whatever the umask, and all of it is
    // still read back.
    for (const auto &ligneDeTable :
         {std::pair{mode_t{022}, 02775}, std::pair{mode_t{002}, 02775}, std::pair{mode_t{022}, 0755}})
        essaieLigne(std::to_string(ligneDeTable.first) + " " + std::to_string(ligneDeTable.second), [&] {
            const auto &[masque, modeDossier] = ligneDeTable;
            DossierTemporaire dossier;
            const MasqueCreation umask(masque);
            const QString donnees = dossier.chemin(QStringLiteral("partage"));
            ASSERT_TRUE(QDir().mkpath(donnees + QStringLiteral("/sauvegardes")));
            for (const QString &d : {donnees, donnees + QStringLiteral("/sauvegardes")})
                ASSERT_EQ(::chmod(QFile::encodeName(d).constData(), static_cast<mode_t>(modeDossier)), 0);
            const TEmplacementsFichiers emplacements(donnees);
            ecritCommeUnDemarrage(emplacements);
            EXPECT_EQ(modeDe(donnees), modeDossier);
            EXPECT_EQ(modeDe(renvoieRepertoireSauvegarde(emplacements)), modeDossier);
            for (const QString &f : QDir(renvoieRepertoireSauvegarde(emplacements)).entryList(QDir::Files))
                EXPECT_EQ(
                    raisonSauvegardeNonSure(renvoieRepertoireSauvegarde(emplacements) + f, emplacements).toStdString(),
                    "");
            const int ordinaire = static_cast<int>(0666 & ~masque);
            // The group that may write the folder reads the data file: it reads her copies too.
            const int copie = (modeDossier & S_IWGRP) != 0 ? 0640 : 0600;
            for (const QString &f : fichiersEcrits(emplacements)) {
                // The trace's own mode was always 0644 before the umask.
                const int attendu =
                    f.startsWith(renvoieRepertoireSauvegarde(emplacements))                                  ? copie
                    : f == renvoieNomFichierSession(emplacements) || f == renvoieNomFichierIni(emplacements) ? 0600
                    : f == renvoieNomFichierLog(emplacements) ? static_cast<int>(0644 & ~masque)
                                                              : ordinaire;
                EXPECT_EQ(modeDe(f), attendu) << f.toStdString();
            }
            // A file replaced keeps the mode it had, in a shared folder and in a private one.
            for (const QString &d : {donnees, dossier.racine()}) {
                const QString fichier = d + QStringLiteral("/garde.hrxdonnees");
                zk::TFichierAtomique::ecrireFichier(fichier, "avant");
                ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0640), 0);
                zk::TFichierAtomique::ecrireFichier(fichier, "après");
                EXPECT_EQ(modeDe(fichier), 0640) << fichier.toStdString();
            }
        });
}

// In a data folder that several accounts use in turn (its group may write), the backup folder is
// the group's too, so that each account adds its own copies there: made so, or given the data
// folder's group, group bits and sticky bit at her start when it is hers and lacks them. Each copy
// stays hers, the group's to read (never to write) where it reads the data file, else hers alone.
// A private data folder keeps a private backup folder; a backup folder elsewhere (-rs) or another
// account's is left as it is.
TEST(ModesFichiersCrees, LesSauvegardesDUnDossierPartagePrennentLesDroitsDeSonGroupe)
{
    struct Cas
    {
        const char *nom;
        mode_t donnees;
        int avant; // the backup folder's mode before the start, -1: none
        bool ailleurs;
        bool deLui;
        int attendu;
        mode_t fichier; // the data file's
        int copie;      // her backup's
    };
    const Cas cas[] = {
        {"dossier partagé, dossier des sauvegardes à faire", 02770, -1, false, false, 02770, 0660, 0640},
        {"dossier partagé et collant", 03770, -1, false, false, 03770, 0660, 0640},
        {"dossier partagé, son ancien dossier des sauvegardes", 02770, 0700, false, false, 02770, 0660, 0640},
        {"dossier partagé collant, son ancien dossier des sauvegardes", 03770, 02770, false, false, 03770, 0660, 0640},
        {"dossier partagé sans bit setgid", 0770, 0700, false, false, 0770, 0660, 0640},
        {"dossier partagé, fichier de données à elle seule", 02770, -1, false, false, 02770, 0600, 0600},
        {"dossier privé", 0700, -1, false, false, 0700, 0600, 0600},
        {"dossier privé, fichier de données lisible par le groupe", 0700, -1, false, false, 0700, 0640, 0600},
        {"dossier partagé, sauvegardes ailleurs (-rs)", 02770, 0700, true, false, 0700, 0660, 0600},
        {"dossier partagé, dossier des sauvegardes d'un autre compte", 02770, 0700, false, true, 0700, 0660, 0600},
    };
    const MasqueCreation umask(077);
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire dossier;
            const QString donnees = dossier.chemin(QStringLiteral("partage"));
            ASSERT_TRUE(QDir().mkpath(donnees));
            ASSERT_EQ(::chmod(QFile::encodeName(donnees).constData(), c.donnees), 0);
            const TEmplacementsFichiers emplacements(donnees, c.ailleurs ? dossier.chemin(QStringLiteral("ailleurs"))
                                                                         : QString());
            const QString sauvegardes = renvoieRepertoireSauvegarde(emplacements);
            if (c.avant >= 0) {
                ASSERT_TRUE(QDir().mkpath(sauvegardes));
                ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), static_cast<mode_t>(c.avant)), 0);
            }
            if (c.deLui && !donneAUnAutreUtilisateur(sauvegardes))
                return preparationRefusee(c.nom);
            (void)creeRepertoireSauvegarde(emplacements);
            EXPECT_EQ(modeDe(sauvegardes), c.attendu);
            if (c.deLui)
                return;
            // Her copies there are hers: the group's to read where it reads the data file.
            zk::TFichierAtomique::ecrireFichier(renvoieNomFichierDonnees(emplacements), "donnees");
            ASSERT_EQ(::chmod(QFile::encodeName(renvoieNomFichierDonnees(emplacements)).constData(), c.fichier), 0);
            const QString copie = backupFichierDonnees(renvoieNomFichierDonnees(emplacements),
                                                       TModesFonctionnement::tmfNormal, emplacements);
            EXPECT_EQ(modeDe(copie), c.copie);
        });
}

namespace {

// Every kind of copy the program keeps of the data file beside it, each written as the program
// writes it: the start-up backup, an autosave, an emergency copy, a file kept before a
// replacement and an unreadable one kept so.
QStringList ecritChaqueCopie(const TEmplacementsFichiers &aEmplacements)
{
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    QStringList copies;
    copies << backupFichierDonnees(donnees, TModesFonctionnement::tmfNormal, aEmplacements);
    copies << backupOctetsDonnees("autosave", QDateTime::currentDateTime().addSecs(-60),
                                  TModesFonctionnement::tmfNormal, aEmplacements);
    const zk::TDossierPrive lieu = renvoieLieuxSecours(aEmplacements).front();
    zk::TDossierOuvert dossier;
    EXPECT_EQ(lieu.ouvre(zk::TCreationDossier::avec, dossier).toStdString(), "");
    copies << lieu.chemin() + zk::ecrisCopie(dossier,
                                             renvoieNomsCopie(TGenreCopie::secours, QDateTime::currentDateTime()),
                                             QByteArray("secours"), jugeAuteur(TNotesAuBesoin(aEmplacements)));
    copies << gardeFichierRemplace(donnees, aEmplacements);
    copies << conserveAvantRemplacement(donnees, TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect,
                                        TRemplacementPar::restauration, aEmplacements);
    return copies;
}

} // namespace

// A copy shows the year to the group only where that group could read the data file itself: the
// data file readable by its group, that group the one the copy gets, reached in the data folder.
// Her link from a group folder to her year kept in a private folder of hers (Debian's 0644, her
// own group) leaves every copy hers alone, as a data file of another group than the one her
// copies get; a data file of the folder's group, 0660, gives the group its copies to read.
TEST(ModesFichiersCrees, UneCopieNEstLueParLeGroupeQueLaOuIlLitLeFichierDeDonnees)
{
    struct Cas
    {
        const char *nom;
        bool lienVersSonDossier;    // the data file's name is her link to a year in a 0700 folder of hers
        bool autreGroupeQueDossier; // the folder given to another group (setgid): her file is not of it
        mode_t fichier;
        int copie;
    };
    const Cas cas[] = {
        {"son lien vers son année dans un dossier à elle", true, false, 0644, 0600},
        {"fichier de données du groupe du dossier, 0660", false, false, 0660, 0640},
        {"fichier de données de son groupe, le dossier d'un autre", false, true, 0660, 0600},
    };
    const MasqueCreation umask(022);
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire dossier;
            const QString donnees = dossier.chemin(QStringLiteral("partage"));
            ASSERT_TRUE(QDir().mkpath(donnees));
            if (c.autreGroupeQueDossier && !donneAuGroupe(donnees, autreGroupe()))
                return preparationRefusee(c.nom, raisonSansGroupe(autreGroupe()));
            ASSERT_EQ(::chmod(QFile::encodeName(donnees).constData(), 03770), 0);
            const TEmplacementsFichiers emplacements(donnees);
            QString annee = renvoieNomFichierDonnees(emplacements);
            if (c.lienVersSonDossier) {
                const QString prive = dossier.chemin(QStringLiteral("maison"));
                ASSERT_TRUE(QDir().mkpath(prive));
                ASSERT_EQ(::chmod(QFile::encodeName(prive).constData(), 0700), 0);
                annee = prive + QStringLiteral("/annee.hrxdonnees");
                ASSERT_TRUE(QFile::link(annee, renvoieNomFichierDonnees(emplacements)));
            }
            zk::TFichierAtomique::ecrireFichier(annee, "donnees");
            ASSERT_EQ(::chmod(QFile::encodeName(annee).constData(), c.fichier), 0);
            if (c.autreGroupeQueDossier)
                ASSERT_TRUE(donneAuGroupe(annee, ::getegid()));
            ASSERT_TRUE(creeRepertoireSauvegarde(emplacements));
            for (const QString &copie : ecritChaqueCopie(emplacements)) {
                ASSERT_FALSE(copie.isEmpty());
                EXPECT_EQ(modeDe(copie), c.copie) << copie.toStdString();
            }
        });
}

// Her settings are hers alone wherever they are: in a folder her group writes, under a umask of
// 002, a settings file she writes is 0600, one that had her group's write bit too, so that a
// colleague cannot edit her « Non » to an offer of the start (her copy would no longer be
// offered).
TEST(ModesFichiersCrees, SesReglagesAElleSeuleDansUnDossierDeSonGroupe)
{
    const MasqueCreation umask(002);
    for (const int avant : {-1, 0660, 0664}) {
        const std::string ligne = avant < 0 ? std::string("nouveau fichier") : "fichier " + std::to_string(avant);
        essaieLigne(ligne, [&] {
            DossierTemporaire dossier;
            // Her colleague passes the folders down to the shared one.
            ASSERT_EQ(::chmod(QFile::encodeName(dossier.racine()).constData(), 0711), 0);
            const QString donnees = dossier.chemin(QStringLiteral("partage"));
            ASSERT_TRUE(QDir().mkpath(donnees));
            ASSERT_EQ(::chmod(QFile::encodeName(donnees).constData(), 02770), 0);
            const TEmplacementsFichiers emplacements(donnees);
            const QString ini = renvoieNomFichierIni(emplacements);
            if (avant >= 0) {
                ecrireOctets(ini, "[position]\nleft=10\n");
                ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), static_cast<mode_t>(avant)), 0);
            }
            const QString copie = dossier.chemin(QStringLiteral("copie.hrxdonnees"));
            ecrireOctets(copie, "copie");
            ASSERT_TRUE(memoriseSauvegardeRefusee(ini, copie));
            EXPECT_EQ(modeDe(ini), 0600);
            ASSERT_TRUE(estSauvegardeRefusee(ini, copie));
            if (!peutDonnerAUnAutreCompte())
                return ligneSautee(ligne + ", son collègue", RAISON_SANS_AUTRE_COMPTE);
            // A colleague of her group (root's refusals set aside) may not open it to write.
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                const gid_t groupe = ::getegid();
                const gid_t groupes[] = {groupe};
                if (::setgroups(1, groupes) != 0 || ::setgid(groupe) != 0 || ::setuid(autreUtilisateur()) != 0)
                    ::_exit(2);
                const int fd = ::open(QFile::encodeName(ini).constData(), O_WRONLY | O_APPEND);
                ::_exit(fd < 0 && errno == EACCES ? 0 : 1);
            }
            const int etat = attendsFinEnfant(enfant, "l'écriture du collègue");
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "son collègue peut écrire ses réglages";
        });
    }
}
