// Restores and the start's backups among the copies of a data file: a restore takes only what
// the backup places hold and loses no backup when it fails, a folder swapped during a restore or
// the backups never makes it read or write his files, and a backup is written only where it will
// be read back.
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/CopiesDeSecours.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

// The restore takes only what the backup places hold, and a failed one says that the data
// file is unchanged.
TEST_F(CopiesDeSecours, RestaurationRefuseeDitQueLeFichierEstInchange)
{
    const QString sauvegarde = renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(DATE_DONNEES);
    ecrireOctets(sauvegarde, "sauvegarde");
    ASSERT_EQ(listeSauvegardesRestaurables(FEmplacements).size(), 1u);
    EXPECT_EQ(listeSauvegardesRestaurables(FEmplacements).at(0).FRaisonRefus.toStdString(), "");
    if (!donneAUnAutreUtilisateur(sauvegarde))
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    // Still listed, with the reason it is not restored.
    const auto liste = listeSauvegardesRestaurables(FEmplacements);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_TRUE(liste.at(0).FRaisonRefus.contains(QStringLiteral("il appartient à un autre utilisateur")))
        << liste.at(0).FRaisonRefus.toStdString();
    try {
        restaureFichierDonnees(sauvegarde, FEmplacements, TModesFonctionnement::tmfNormal);
        ADD_FAILURE() << "restored";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("La restauration n'a pas été faite\u00A0: ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("il appartient à un autre utilisateur")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(". Votre fichier de données est inchangé.")));
    }
    EXPECT_EQ(lireOctets(donnees()), QByteArray("donnees"));
}

// A restore that fails once the current file is backed up (a file-size limit lets the small
// current file pass, not the chosen backup) loses no backup: the rotation waits for the
// restore, and a restore that succeeds never deletes the backup it restored.
TEST_F(CopiesDeSecours, RestaurationQuiEchoueNePerdAucuneSauvegarde)
{
    const QString dossier = renvoieRepertoireSauvegarde(FEmplacements);
    QStringList noms;
    for (int i = 0; i <= NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i)
        noms << renvoieNomFichierBackup(QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(i * 60));
    for (const QString &nom : noms)
        ecrireOctets(dossier + nom, "une ancienne");
    // The oldest, another year, chosen; larger than the limit below.
    const QString choisie = dossier + noms.constFirst();
    ecrireOctets(choisie, QByteArray(64 * 1024, 'a'));
    {
        struct rlimit avant
        {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
        struct rlimit limite = avant;
        limite.rlim_cur = 4096;
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        QString message;
        try {
            restaureFichierDonnees(choisie, FEmplacements, TModesFonctionnement::tmfNormal);
        } catch (const zk::Exception &e) {
            message = e.message();
        }
        ::setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
        EXPECT_TRUE(message.startsWith(QStringLiteral("La restauration n'a pas été faite"))) << message.toStdString();
    }
    EXPECT_EQ(lireOctets(donnees()), QByteArray("donnees"));
    const QStringList apres = listeFichiersBackup(dossier);
    for (const QString &nom : noms)
        EXPECT_TRUE(apres.contains(nom)) << nom.toStdString();
    EXPECT_EQ(lireOctets(dossier + renvoieNomCopie(TGenreCopie::avantRestauration, DATE_DONNEES)), "donnees")
        << "the current file, kept";

    // Without the limit it succeeds; the rotation then deletes the oldest but the one restored.
    restaureFichierDonnees(choisie, FEmplacements, TModesFonctionnement::tmfNormal);
    EXPECT_EQ(lireOctets(donnees()).size(), 64 * 1024);
    const QStringList fin = listeFichiersBackup(dossier);
    EXPECT_TRUE(fin.contains(noms.constFirst()));
    // The current file kept apart from the rotation, under the name of what it is.
    EXPECT_EQ(lireOctets(dossier + renvoieNomCopie(TGenreCopie::avantRestauration, DATE_DONNEES)), "donnees");
    EXPECT_EQ(fin.size(), NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1);
    EXPECT_FALSE(fin.contains(noms.at(1)));
}

// A hostile user swaps, in a tight loop, the folder the backup folder's link leads to with a
// folder of his own holding a file of the same name. Whatever the timing, a restore either
// takes the user's own backup or is refused: the check and the read are made on the same opened
// folder and file. Under a folder others may write every restore is refused; under a sticky
// folder of root's (as /tmp) the link is followed and the folder owned by him is refused.
TEST_F(CopiesDeSecours, EchangeDeDossiersPendantLaRestaurationJamaisLesOctetsPlantes)
{
    constexpr int RESTAURATIONS = 300;
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const QString aMoi = partage + QStringLiteral("/a_moi");
    const QString aLui = partage + QStringLiteral("/a_lui");
    const QString nom = renvoieNomFichierBackup(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    const QString lien = renvoieRepertoireSauvegarde(FEmplacements).chopped(1);
    for (const mode_t modePartage : {mode_t{0777}, mode_t{01777}})
        essaieLigne(modePartage == 0777 ? "a shared folder writable by all" : "a sticky shared folder", [&] {
            QDir(partage).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(aMoi) && QDir().mkpath(aLui));
            ASSERT_TRUE(mode(partage, modePartage) && mode(aMoi, 0700) && mode(aLui, 0700));
            ecrireOctets(aMoi + QLatin1Char('/') + nom, "les miennes");
            // His file: even one that looks like the user's own, in his folder.
            ecrireOctets(aLui + QLatin1Char('/') + nom, "plantees");
            if (!donneAUnAutreUtilisateur(aLui))
                return preparationRefusee(modePartage == 0777 ? "a shared folder writable by all"
                                                              : "a sticky shared folder");
            // The fixture's folder, or the link of the previous case (never followed to be emptied).
            if (!QFile::remove(lien))
                QDir(lien).removeRecursively();
            ASSERT_TRUE(QFile::link(aMoi, lien));
            const QByteArray moiEncode = QFile::encodeName(aMoi);
            const QByteArray luiEncode = QFile::encodeName(aLui);
            if (::renameat2(AT_FDCWD, moiEncode.constData(), AT_FDCWD, luiEncode.constData(), RENAME_EXCHANGE) != 0)
                return ligneSautee(modePartage == 0777 ? "a shared folder writable by all" : "a sticky shared folder",
                                   "ce système de fichiers refuse renameat2(RENAME_EXCHANGE)");
            std::atomic<int> echanges{0};
            // Stopped and joined when it goes, whatever ends the row (an ASSERT, an exception).
            std::jthread echangeur([&](const std::stop_token &aArret) {
                while (!aArret.stop_requested()) {
                    if (::renameat2(AT_FDCWD, moiEncode.constData(), AT_FDCWD, luiEncode.constData(),
                                    RENAME_EXCHANGE) == 0)
                        ++echanges;
                }
            });
            int restaurees = 0;
            int refusees = 0;
            for (int i = 0; i < RESTAURATIONS; ++i) {
                try {
                    restaureFichierDonnees(lien + QLatin1Char('/') + nom, FEmplacements,
                                           TModesFonctionnement::tmfNormal);
                    ++restaurees;
                } catch (const zk::Exception &e) {
                    if (refusees++ == 0)
                        std::printf("%s\n", qPrintable(e.message()));
                }
                if (lireOctets(donnees()) == QByteArray("plantees")) {
                    ADD_FAILURE() << "his bytes restored at " << i;
                    break;
                }
            }
            echangeur.request_stop();
            echangeur.join();
            std::printf("partage %o : %d restaurées, %d refusées, %d échanges\n", unsigned(modePartage), restaurees,
                        refusees, echanges.load());
            EXPECT_GT(echanges.load(), 0);
            if (modePartage == 0777) {
                EXPECT_EQ(restaurees, 0);
            }
            ecrisDonnees(DATE_DONNEES);
        });
}

// What the offer read is what « Oui » restores: a copy rewritten between the two is refused and
// the restore says why; the bytes shown are restored when the file still holds them.
TEST_F(CopiesDeSecours, LOffreEtLaRestaurationLisentLesMemesOctets)
{
    const QString copie = ecrisCopie(0, renvoieNomFichierBackup(DATE_DONNEES.addSecs(3600)));
    const auto recente = offre();
    ASSERT_TRUE(recente);
    EXPECT_EQ(recente->FOctets, QByteArray("copie"));
    ecrireOctets(copie, "autre chose");
    try {
        restaureFichierDonnees(copie, FEmplacements, TModesFonctionnement::tmfNormal, recente->FOctets);
        ADD_FAILURE() << "restored";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().contains(raisonSauvegardeModifieeDepuisApercu())) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("Votre fichier de données est inchangé.")));
    }
    EXPECT_EQ(lireOctets(donnees()), QByteArray("donnees"));
    ecrireOctets(copie, "copie");
    restaureFichierDonnees(copie, FEmplacements, TModesFonctionnement::tmfNormal, recente->FOctets);
    EXPECT_EQ(lireOctets(donnees()), QByteArray("copie"));
}

// Groups are judged by their id: a copy that a group may write is admitted only where that
// same group may write the data folder, whatever members the group lists.
TEST_F(CopiesDeSecours, UnGroupeAutreQueCeluiDuDossierDeDonneesEstRefuse)
{
    constexpr gid_t AUTRE_GROUPE = 4343;
    const QString dossierDonnees = renvoieRepertoireDonnees(FEmplacements);
    const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid()}}, {AUTRE_GROUPE, {::geteuid()}}});
    const QString copie = ecrisCopie(0, renvoieNomFichierBackup(DATE_DONNEES.addSecs(3600)));
    if (!donneAuGroupe(copie, AUTRE_GROUPE))
        GTEST_SKIP() << raisonSansGroupe(AUTRE_GROUPE);
    ASSERT_TRUE(mode(copie, 0660));
    EXPECT_TRUE(
        raisonSauvegardeNonSure(copie, FEmplacements).contains(QStringLiteral("le groupe groupe4343 peut y écrire")))
        << raisonSauvegardeNonSure(copie, FEmplacements).toStdString();
    // The data folder shared with that group: the copy is as trusted as the data file.
    ASSERT_TRUE(donneAuGroupe(dossierDonnees, AUTRE_GROUPE));
    ASSERT_TRUE(mode(dossierDonnees, 02770));
    EXPECT_EQ(raisonSauvegardeNonSure(copie, FEmplacements).toStdString(), "");
    ASSERT_TRUE(mode(dossierDonnees, 0755));
}

// The start's backup is written only where it may be read back: a backup folder that reading
// refuses is refused with the same reason and nothing lands there; a link planted at the next
// backup's name stays, its target unchanged, the backup takes the next name; the rotation deletes a
// link, never its target.
TEST_F(CopiesDeSecours, LaSauvegardeNEstEcriteQueLaOuElleSeraRelue)
{
    const MasqueCreation masque(0);
    const QString lien = renvoieRepertoireSauvegarde(FEmplacements).chopped(1);
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const QString aMoi = partage + QStringLiteral("/a_moi");
    const QString nom = renvoieNomFichierBackup(DATE_DONNEES);
    ASSERT_TRUE(QDir(lien).removeRecursively() && QDir().mkpath(aMoi) && mode(aMoi, 0700));
    ASSERT_TRUE(QFile::link(aMoi, lien));
    for (const mode_t modePartage : {mode_t{0777}, mode_t{0755}})
        essaieLigne(modePartage == 0777 ? "a shared folder writable by all" : "a shared folder 0755", [&] {
            ASSERT_TRUE(mode(partage, modePartage));
            QString raison;
            try {
                EXPECT_EQ(backupFichierDonnees(donnees(), TModesFonctionnement::tmfNormal, FEmplacements),
                          renvoieRepertoireSauvegarde(FEmplacements) + nom);
            } catch (const zk::Exception &e) {
                raison = e.message();
            }
            EXPECT_EQ(raison, raisonSauvegardeNonSure(renvoieRepertoireSauvegarde(FEmplacements) + nom, FEmplacements));
            if (modePartage == 0777) {
                EXPECT_TRUE(raison.contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")))
                    << raison.toStdString();
                EXPECT_TRUE(tout(aMoi).isEmpty());
                // The copy kept before a restore and the rotation go through the same check: the
                // copy goes beside the data file instead.
                const QString conserve = conserveAvantRemplacement(donnees(), TModesFonctionnement::tmfNormal,
                                                                   TRemplacementPar::restauration, FEmplacements);
                EXPECT_EQ(conserve, FEmplacements.FRepertoireDonnees + renvoieNomFichierRemplace(DATE_DONNEES));
                ASSERT_TRUE(QFile::remove(conserve));
                EXPECT_THROW(tourneSauvegardes(FEmplacements), zk::Exception);
                EXPECT_TRUE(tout(aMoi).isEmpty());
            } else {
                EXPECT_EQ(raison.toStdString(), "");
                EXPECT_EQ(tout(aMoi), QStringList{nom});
                EXPECT_EQ(modeDe(aMoi + QLatin1Char('/') + nom), 0600);
                EXPECT_EQ(QFileInfo(aMoi + QLatin1Char('/') + nom).lastModified(), DATE_DONNEES);
            }
        });

    // He planted a link at the next backup's name, to her notes: neither followed nor replaced.
    const QString notes = FDossier.chemin(QStringLiteral("notes.txt"));
    ecrireOctets(notes, "mes notes");
    ecrisDonnees(DATE_DONNEES.addSecs(60));
    const QString suivant = renvoieNomFichierBackup(DATE_DONNEES.addSecs(60));
    ASSERT_TRUE(QFile::link(notes, aMoi + QLatin1Char('/') + suivant));
    EXPECT_EQ(backupFichierDonnees(donnees(), TModesFonctionnement::tmfNormal, FEmplacements),
              renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(DATE_DONNEES.addSecs(61)));
    EXPECT_EQ(lireOctets(notes), QByteArray("mes notes"));
    EXPECT_TRUE(QFileInfo(aMoi + QLatin1Char('/') + suivant).isSymLink());
    EXPECT_EQ(lireOctets(aMoi + QLatin1Char('/') + renvoieNomFichierBackup(DATE_DONNEES.addSecs(61))),
              QByteArray("donnees"));

    // The oldest backup a link: the rotation removes the link alone.
    const QString ancienne = renvoieNomFichierBackup(QDateTime(QDate(2001, 1, 1), QTime(8, 0)));
    ASSERT_TRUE(QFile::link(notes, aMoi + QLatin1Char('/') + ancienne));
    for (int i = 0; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i)
        ecrireOctets(aMoi + QLatin1Char('/') +
                         renvoieNomFichierBackup(QDateTime(QDate(2010, 1, 1).addDays(i), QTime(8, 0))),
                     "x");
    tourneSauvegardes(FEmplacements);
    EXPECT_FALSE(QFileInfo(aMoi + QLatin1Char('/') + ancienne).isSymLink());
    EXPECT_EQ(lireOctets(notes), QByteArray("mes notes"));
}

// A thread exchanges her backup folder with his while the start makes a few hundred backups:
// no file ever lands in his folder, and no temporary file is left in either.
TEST_F(CopiesDeSecours, EchangeDeDossiersPendantLesSauvegardesRienChezLui)
{
    constexpr int SAUVEGARDES = 300;
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const QString aMoi = partage + QStringLiteral("/a_moi");
    const QString aLui = partage + QStringLiteral("/a_lui");
    const QString lien = renvoieRepertoireSauvegarde(FEmplacements).chopped(1);
    ASSERT_TRUE(QDir().mkpath(aMoi) && QDir().mkpath(aLui));
    ASSERT_TRUE(mode(partage, 01777) && mode(aMoi, 0700) && mode(aLui, 0777));
    if (!donneAUnAutreUtilisateur(aLui))
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    ASSERT_TRUE(QDir(lien).removeRecursively() && QFile::link(aMoi, lien));
    const ino_t sien = inodeDe(aLui);
    const QByteArray moiEncode = QFile::encodeName(aMoi);
    const QByteArray luiEncode = QFile::encodeName(aLui);
    std::atomic<int> echanges{0};
    // Stopped and joined when it goes, whatever ends the test (an ASSERT, an exception).
    std::jthread echangeur([&](const std::stop_token &aArret) {
        while (!aArret.stop_requested())
            if (::renameat2(AT_FDCWD, moiEncode.constData(), AT_FDCWD, luiEncode.constData(), RENAME_EXCHANGE) == 0)
                ++echanges;
    });
    int ecrites = 0;
    int refusees = 0;
    for (int i = 0; i < SAUVEGARDES; ++i) {
        ecrisDonnees(DATE_DONNEES.addSecs(i));
        try {
            backupFichierDonnees(donnees(), TModesFonctionnement::tmfNormal, FEmplacements);
            ++ecrites;
        } catch (const zk::Exception &e) {
            if (refusees++ == 0)
                std::printf("%s\n", qPrintable(e.message()));
        }
    }
    echangeur.request_stop();
    echangeur.join();
    std::printf("%d écrites, %d refusées, %d échanges\n", ecrites, refusees, echanges.load());
    EXPECT_GT(echanges.load(), 0);
    EXPECT_GT(ecrites, 0);
    const QString chezLui = inodeDe(aLui) == sien ? aLui : aMoi;
    const QString chezElle = chezLui == aLui ? aMoi : aLui;
    EXPECT_EQ(tout(chezLui), QStringList());
    // Hers holds backups only (the rotation keeps the newest).
    const QStringList siennes = tout(chezElle);
    for (const QString &nom : siennes)
        EXPECT_TRUE(estNomFichierBackup(nom)) << nom.toStdString();
    EXPECT_GE(siennes.size(), std::min(ecrites, NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE));
}
