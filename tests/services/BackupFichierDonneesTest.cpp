// Dated backups of the data file: rotation among backups only, never a file replaced,
// nothing copied from an unreadable data file, a failed copy that never takes a name.
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;

namespace {

// A data folder and a backup folder in a temporary folder, and a source file with a
// chosen last-write time.
class BackupFichierDonneesTest : public ::testing::Test
{
protected:
    BackupFichierDonneesTest()
    {
        QDir().mkpath(FEmplacements.FRepertoireDonnees);
        FSource = FEmplacements.FRepertoireDonnees + QStringLiteral("TEMPORAIRE.hrxdonnees");
    }

    QString repertoire() const { return renvoieRepertoireSauvegarde(FEmplacements); }

    void ecrisSource(const QByteArray &aOctets, const QDateTime &aDerniereEcriture)
    {
        testsupport::ecrireOctets(FSource, aOctets);
        QFile f(FSource);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aDerniereEcriture, QFileDevice::FileModificationTime));
    }

    void creeDansRepertoire(const QString &aNom, const QByteArray &aOctets = "ancien")
    {
        QDir().mkpath(repertoire());
        testsupport::ecrireOctets(repertoire() + aNom, aOctets);
    }

    QStringList contenuRepertoire() const
    {
        return QDir(repertoire()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    testsupport::DossierTemporaire FDossier;
    const TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees")),
                                              FDossier.chemin(QStringLiteral("copies"))};
    QString FSource;
};

const QDateTime DATE_SOURCE(QDate(2030, 5, 17), QTime(14, 3, 9));

QString nomBackupNumero(int aNumero)
{
    return renvoieNomFichierBackup(QDateTime(QDate(2020, 1, 1).addDays(aNumero), QTime(8, 30, 0)));
}

} // namespace

TEST(BackupFichierDonneesNoms, FormeDuNomEtMotifStrict)
{
    EXPECT_EQ(renvoieNomFichierBackup(QDateTime(QDate(2024, 9, 2), QTime(8, 30, 0))),
              QStringLiteral("2024_09_02_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_EQ(renvoieNomFichierBackup(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 7))),
              QStringLiteral("2024_12_31_23_05_07_NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_TRUE(estNomFichierBackup(QStringLiteral("2024_09_02_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees")));
    for (const char *nom :
         {"NE_SURTOUT_PAS_EFFACER.hrxdonnees", "TEMPORAIRE.hrxdonnees", "autre.hrxdonnees",
          "2024_09_02_08_30_00_AUTRE.hrxdonnees", "2024_09_02_08_30_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "x2024_09_02_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_09_02_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees.bak",
          "2024_09_02_08_30_00_ne_surtout_pas_effacer.hrxdonnees",
          "2024-09-02_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          // The form, but no such date or time.
          "9999_99_99_99_99_99_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2023_02_29_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_04_31_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_00_10_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "0000_01_01_08_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_01_01_24_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_01_01_23_60_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees",
          "2024_01_01_23_59_60_NE_SURTOUT_PAS_EFFACER.hrxdonnees"})
        EXPECT_FALSE(estNomFichierBackup(QString::fromLatin1(nom))) << nom;
    // A leap day, and an hour that the change to summer time skips: real backups.
    EXPECT_TRUE(estNomFichierBackup(QStringLiteral("2024_02_29_23_59_59_NE_SURTOUT_PAS_EFFACER.hrxdonnees")));
    EXPECT_TRUE(estNomFichierBackup(QStringLiteral("2024_03_31_02_30_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees")));
}

TEST_F(BackupFichierDonneesTest, RotationParmiLesSeulesSauvegardes)
{
    // Files that are not backups, one of which sorts before every backup.
    const QStringList etrangers{QStringLiteral("0000_AAAA.hrxdonnees"),
                                QStringLiteral("mes_donnees.hrxdonnees"),
                                QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                                QStringLiteral("1999_01_01_00_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees.bak"),
                                QStringLiteral("9999_99_99_99_99_99_NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                                QStringLiteral("notes.txt")};
    struct Cas
    {
        int avant;
        int effaces; // the oldest ones
    };
    for (const Cas cas : {Cas{99, 0}, Cas{100, 0}, Cas{101, 2}, Cas{103, 4}}) {
        SCOPED_TRACE(cas.avant);
        QDir(repertoire()).removeRecursively();
        for (int i = 0; i < cas.avant; ++i)
            creeDansRepertoire(nomBackupNumero(i));
        for (const QString &nom : etrangers)
            creeDansRepertoire(nom, "etranger");
        ecrisSource("nouvelles données", DATE_SOURCE);

        const QString backup = backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);

        EXPECT_EQ(backup, repertoire() + renvoieNomFichierBackup(DATE_SOURCE));
        EXPECT_EQ(testsupport::lireOctets(backup), "nouvelles données");
        QStringList attendus;
        for (int i = cas.effaces; i < cas.avant; ++i)
            attendus << nomBackupNumero(i);
        attendus << renvoieNomFichierBackup(DATE_SOURCE);
        EXPECT_EQ(listeFichiersBackup(repertoire()), attendus);
        for (const QString &nom : etrangers)
            EXPECT_EQ(testsupport::lireOctets(repertoire() + nom), "etranger") << nom.toStdString();
        EXPECT_EQ(contenuRepertoire().size(), attendus.size() + etrangers.size()) << "no temporary file left";
    }
}

// A backup never replaces a file: the same bytes at its name stand for it (one copy), other
// bytes keep theirs and the backup takes the next second's name, whoever wrote them.
TEST_F(BackupFichierDonneesTest, MemeDateDeModificationJamaisUneCopieRemplacee)
{
    ecrisSource("premier", DATE_SOURCE);
    const QString premier = backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);
    EXPECT_EQ(backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements), premier);
    EXPECT_EQ(contenuRepertoire(), QStringList{renvoieNomFichierBackup(DATE_SOURCE)});
    ecrisSource("second", DATE_SOURCE);
    const QString second = backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);

    EXPECT_EQ(premier, repertoire() + renvoieNomFichierBackup(DATE_SOURCE));
    EXPECT_EQ(second, repertoire() + renvoieNomFichierBackup(DATE_SOURCE.addSecs(1)));
    EXPECT_EQ(contenuRepertoire(),
              (QStringList{renvoieNomFichierBackup(DATE_SOURCE), renvoieNomFichierBackup(DATE_SOURCE.addSecs(1))}));
    EXPECT_EQ(testsupport::lireOctets(premier), "premier");
    EXPECT_EQ(testsupport::lireOctets(second), "second");
    EXPECT_EQ(QFileInfo(second).lastModified(), DATE_SOURCE) << "the copy keeps the source's date";
}

TEST_F(BackupFichierDonneesTest, RienACopier)
{
    // Unreadable data file: no copy, even though the file exists; no folder made either.
    ecrisSource("illisible", DATE_SOURCE);
    EXPECT_EQ(backupFichierDonnees(FSource, TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect, FEmplacements),
              QString());
    EXPECT_FALSE(QFileInfo::exists(repertoire()));

    // Missing source, or a folder in its place.
    EXPECT_EQ(backupFichierDonnees(FSource + QStringLiteral(".absent"), TModesFonctionnement::tmfNormal, FEmplacements),
              QString());
    EXPECT_EQ(backupFichierDonnees(FEmplacements.FRepertoireDonnees, TModesFonctionnement::tmfNormal, FEmplacements),
              QString());
    EXPECT_FALSE(QFileInfo::exists(repertoire()));
}

TEST_F(BackupFichierDonneesTest, RepertoireImpossibleACreerSignale)
{
    ecrisSource("données", DATE_SOURCE);
    // A file where the backup folder should be.
    testsupport::ecrireOctets(FDossier.chemin(QStringLiteral("copies")), "pas un dossier");
    try {
        backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);
        FAIL() << "a backup without its folder must fail";
    } catch (const zk::Exception &e) {
        // The reason that reading gives for that place.
        EXPECT_EQ(e.message(), QStringLiteral("\"%1\"\u00A0: ce n'est pas un dossier").arg(FDossier.chemin(QStringLiteral("copies"))));
    }
    EXPECT_EQ(testsupport::lireOctets(FDossier.chemin(QStringLiteral("copies"))), "pas un dossier");
}

TEST_F(BackupFichierDonneesTest, CopieInterrompueNePrendPasLeNom)
{
    // Reading this file fails at its first byte, after the copy has begun.
    const QString source = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(source).isFile())
        GTEST_SKIP() << "no /proc";
    const QString nom = renvoieNomFichierBackup(QFileInfo(source).lastModified());
    creeDansRepertoire(nom, "bonne copie");

    try {
        backupFichierDonnees(source, TModesFonctionnement::tmfNormal, FEmplacements);
        FAIL() << "a copy that cannot read its source must fail";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible de lire le fichier"))) << e.what();
    }

    EXPECT_EQ(contenuRepertoire(), QStringList{nom}) << "no temporary file left, no other name taken";
    EXPECT_EQ(testsupport::lireOctets(repertoire() + nom), "bonne copie");
}

TEST_F(BackupFichierDonneesTest, NettoyageAuDemarrageDesFichiersTemporairesLaisses)
{
    const QString donnees = FEmplacements.FRepertoireDonnees;
    QDir().mkpath(repertoire());
    // The data file is a link to another folder: its temporary files lie beside its target.
    testsupport::DossierTemporaire ailleurs;
    ASSERT_TRUE(QFile::link(ailleurs.chemin(QStringLiteral("donnees.hrx")), renvoieNomFichierDonnees(FEmplacements)));
    const QString hexa = QStringLiteral(".0123456789abcdef.zktmp");
    const QString backup = renvoieNomFichierBackup(DATE_SOURCE);
    const QStringList supprimes{
        donnees + QStringLiteral(".NE_SURTOUT_PAS_EFFACER.hrxdonnees") + hexa,
        donnees + QStringLiteral(".NE_SURTOUT_PAS_EFFACER.hrxactions") + hexa,
        donnees + QStringLiteral(".TEMPORAIRE.hrxdonnees") + hexa,
        ailleurs.chemin(QStringLiteral(".donnees.hrx") + hexa),
        repertoire() + QLatin1Char('.') + backup + hexa,
    };
    const QStringList gardes{
        // Not one of the files of the data: a viewer's own save may be under way.
        donnees + QStringLiteral(".v_Horaxis.ini") + hexa,
        // Not a name that the program makes.
        donnees + QStringLiteral(".NE_SURTOUT_PAS_EFFACER.hrxactions.0123456789abcdef.tmp"),
        donnees + QStringLiteral("notes.txt"),
        ailleurs.chemin(QStringLiteral(".autre.hrx") + hexa),
        repertoire() + QStringLiteral(".9999_99_99_99_99_99_NE_SURTOUT_PAS_EFFACER.hrxdonnees") + hexa,
        repertoire() + QStringLiteral(".mes_donnees.hrxdonnees") + hexa,
        repertoire() + nomBackupNumero(1),
    };
    for (const QString &chemin : supprimes + gardes)
        testsupport::ecrireOctets(chemin, "laissé");
    // An autosave stopped before its copy: the copy is made, then the file goes.
    ecrisSource("sauvegarde automatique", DATE_SOURCE);

    QStringList attendus = supprimes;
    attendus << FSource;
    QStringList faits = nettoieFichiersTemporaires(FEmplacements);
    faits.sort();
    attendus.sort();
    EXPECT_EQ(faits, attendus);
    for (const QString &chemin : supprimes)
        EXPECT_FALSE(QFileInfo::exists(chemin)) << chemin.toStdString();
    for (const QString &chemin : gardes)
        EXPECT_EQ(testsupport::lireOctets(chemin), "laissé") << chemin.toStdString();
    EXPECT_FALSE(QFileInfo::exists(FSource));
    EXPECT_EQ(testsupport::lireOctets(repertoire() + backup), "sauvegarde automatique");
    EXPECT_EQ(listeFichiersBackup(repertoire()), (QStringList{nomBackupNumero(1), backup}));

    // Nothing left to do the second time.
    EXPECT_TRUE(nettoieFichiersTemporaires(FEmplacements).isEmpty());
}

// The autosave's file whose copy fails is kept aside, out of the way of the next autosave,
// which would write its file again; a later start copies it into the backups, with a data file
// that a restore kept beside the data file.
TEST_F(BackupFichierDonneesTest, FichierDeLaSauvegardeAutomatiqueGardeSiSaCopieEchoue)
{
    ecrisSource("sauvegarde automatique", DATE_SOURCE);
    const QDateTime dateRemplace = DATE_SOURCE.addSecs(-60);
    const QString remplace = FEmplacements.FRepertoireDonnees + renvoieNomFichierRemplace(dateRemplace);
    testsupport::ecrireOctets(remplace, "remplacé");
    {
        QFile f(remplace);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(dateRemplace, QFileDevice::FileModificationTime));
    }
    // A file where the backup folder should be.
    testsupport::ecrireOctets(FDossier.chemin(QStringLiteral("copies")), "pas un dossier");
    EXPECT_TRUE(nettoieFichiersTemporaires(FEmplacements).isEmpty());
    const QString aPart = FEmplacements.FRepertoireDonnees + renvoieNomFichierNonSauvegarde(DATE_SOURCE);
    EXPECT_FALSE(QFileInfo::exists(FSource));
    EXPECT_EQ(fichiersNonSauvegardes(FEmplacements), QStringList{aPart});
    EXPECT_EQ(testsupport::lireOctets(aPart), "sauvegarde automatique");
    EXPECT_EQ(QFileInfo(aPart).lastModified(), DATE_SOURCE);
    // The next autosave's file is kept aside too, written in the same second: under the next
    // second's name, the first one kept as it was; so are their backups, later.
    ecrisSource("suivante", DATE_SOURCE);
    EXPECT_TRUE(nettoieFichiersTemporaires(FEmplacements).isEmpty());
    const QString suivante = FEmplacements.FRepertoireDonnees + renvoieNomFichierNonSauvegarde(DATE_SOURCE.addSecs(1));
    EXPECT_EQ(fichiersNonSauvegardes(FEmplacements), (QStringList{aPart, suivante}));
    EXPECT_EQ(testsupport::lireOctets(aPart), "sauvegarde automatique");
    EXPECT_EQ(testsupport::lireOctets(suivante), "suivante");
    EXPECT_EQ(fichiersRemplaces(FEmplacements), QStringList{remplace});

    ASSERT_TRUE(QFile::remove(FDossier.chemin(QStringLiteral("copies"))));
    QStringList faits = nettoieFichiersTemporaires(FEmplacements);
    faits.sort();
    EXPECT_EQ(faits, (QStringList{aPart, suivante, remplace}));
    EXPECT_EQ(testsupport::lireOctets(repertoire() + renvoieNomFichierBackup(DATE_SOURCE)), "sauvegarde automatique");
    EXPECT_EQ(testsupport::lireOctets(repertoire() + renvoieNomFichierBackup(DATE_SOURCE.addSecs(1))), "suivante");
    EXPECT_EQ(testsupport::lireOctets(repertoire() + renvoieNomFichierBackup(dateRemplace)), "remplacé");
    EXPECT_TRUE(fichiersNonSauvegardes(FEmplacements).isEmpty());
    EXPECT_TRUE(fichiersRemplaces(FEmplacements).isEmpty());
}

TEST_F(BackupFichierDonneesTest, FichierIllisibleGardeHorsDeLaRotation)
{
    // Before a restore replaces an unreadable data file, its only copy is kept apart.
    ecrisSource("illisible", DATE_SOURCE);
    for (int i = 0; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE + 1; ++i)
        creeDansRepertoire(nomBackupNumero(i));
    const auto erreur = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
    const QString prevu = renvoieCopieAvantRemplacement(FSource, erreur, TRemplacementPar::restauration, FEmplacements);
    const QString garde = conserveAvantRemplacement(FSource, erreur, TRemplacementPar::restauration, FEmplacements);
    EXPECT_EQ(garde, prevu);
    EXPECT_EQ(QFileInfo(garde).fileName(),
              QStringLiteral("endommage_2030_05_17_14_03_09_NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_TRUE(estNomFichierEndommage(QFileInfo(garde).fileName()));
    EXPECT_FALSE(estNomFichierBackup(QFileInfo(garde).fileName()));
    EXPECT_EQ(testsupport::lireOctets(garde), "illisible");
    EXPECT_EQ(listeFichiersBackup(repertoire()).size(), NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE + 1) << "not counted";
    // Kept again unchanged: her copy with those very bytes stands for it, as announced.
    EXPECT_EQ(renvoieCopieAvantRemplacement(FSource, erreur, TRemplacementPar::restauration, FEmplacements), garde);
    EXPECT_EQ(conserveAvantRemplacement(FSource, erreur, TRemplacementPar::restauration, FEmplacements), garde);

    // The rotations that follow (once each replacement is done) never delete it; a readable
    // file goes among the backups, named as what it is, apart from the rotation too.
    for (int i = 1; i <= 3; ++i) {
        ecrisSource("lisible", DATE_SOURCE.addDays(i));
        const qsizetype avant = listeFichiersBackup(repertoire()).size();
        const QString conserve = conserveAvantRemplacement(FSource, TModesFonctionnement::tmfNormal,
                                                           TRemplacementPar::restauration, FEmplacements);
        EXPECT_EQ(conserve, repertoire() + renvoieNomCopie(TGenreCopie::avantRestauration, DATE_SOURCE.addDays(i)));
        EXPECT_EQ(listeFichiersBackup(repertoire()).size(), avant) << "not counted";
        tourneSauvegardes(FEmplacements, {conserve});
        EXPECT_TRUE(QFileInfo::exists(conserve));
    }
    EXPECT_EQ(listeFichiersBackup(repertoire()).size(), NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1);
    EXPECT_EQ(testsupport::lireOctets(garde), "illisible");
    EXPECT_EQ(renvoieCopieAvantRemplacement(FSource + QStringLiteral(".absent"), erreur, TRemplacementPar::restauration,
                                            FEmplacements),
              QString());
}

// Without a record, a backup is offered when it was written after the data file, to the
// millisecond, whatever its name says (a name taken moves a copy's name on by a second), and
// holds other bytes.
TEST_F(BackupFichierDonneesTest, SauvegardePlusRecenteQueLeFichierDeDonnees)
{
    struct Cas
    {
        const char *nom;
        int decalageSecondes; // the newest backup's name against the data file's
        int ecritureMs;       // its write against the data file's
        QByteArray octets;    // the newest backup's bytes
        bool proposee;
    };
    const QByteArray donnees = "donnees";
    const QDateTime ecriture = DATE_SOURCE.addMSecs(400);
    for (const Cas &cas :
         {Cas{"older", -60, -60000, "autre", false}, Cas{"same second, before", 0, -100, "autre", false},
          Cas{"same second, after", 0, 100, "autre", true},
          Cas{"a name moved on, written before", 1, -100, "autre", false},
          Cas{"newer, same bytes", 61, 61000, donnees, false}, Cas{"newer", 61, 61000, "autre", true},
          Cas{"one second newer", 1, 1000, "autre", true}})
        testsupport::essaieLigne(cas.nom, [&] {
            QDir(repertoire()).removeRecursively();
            ecrisSource(donnees, ecriture);
            EXPECT_FALSE(renvoieSauvegardePlusRecente(FSource, FEmplacements)) << "no backup folder";
            creeDansRepertoire(nomBackupNumero(0), "ancienne");
            const QDateTime date = DATE_SOURCE.addSecs(cas.decalageSecondes);
            creeDansRepertoire(renvoieNomFichierBackup(date), cas.octets);
            {
                QFile f(repertoire() + renvoieNomFichierBackup(date));
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(ecriture.addMSecs(cas.ecritureMs), QFileDevice::FileModificationTime));
            }
            // A damaged file kept apart is never offered, however its name sorts.
            creeDansRepertoire(renvoieNomFichierEndommage(DATE_SOURCE.addDays(1)), "endommage");
            const auto recente = renvoieSauvegardePlusRecente(FSource, FEmplacements);
            ASSERT_EQ(recente.has_value(), cas.proposee);
            if (recente) {
                EXPECT_EQ(recente->FChemin, repertoire() + renvoieNomFichierBackup(date));
                EXPECT_EQ(recente->FDate, date);
            }
        });
}

// The offer walks down from the newest name to the newest file that reads as a year: a newer
// name that does not (planted, cut short) hides nothing behind it.
TEST_F(BackupFichierDonneesTest, UneSauvegardeIllisibleNeCachePasUneLisible)
{
    // The data file written before the backups (now).
    ecrisSource("donnees", QDateTime::currentDateTime().addSecs(-3600));
    const QString lisible = renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(60));
    creeDansRepertoire(lisible, "lisible");
    for (int i = 1; i <= 3; ++i)
        creeDansRepertoire(renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(60 + i)), "illisible");
    const auto regarde = [this] {
        TReleveDemarrage releve = releveDemarrage(FEmplacements);
        releve.FLisible = [](const QString &, const QByteArray &aOctets) { return aOctets != "illisible"; };
        return releve;
    };
    const auto recente = renvoieSauvegardePlusRecente(FSource, regarde());
    ASSERT_TRUE(recente);
    EXPECT_EQ(recente->FChemin, repertoire() + lisible);
    EXPECT_EQ(recente->FOctets, "lisible");
    // None readable: nothing offered, at the next look (a look reads each copy once).
    testsupport::ecrireOctets(repertoire() + lisible, "illisible");
    EXPECT_FALSE(renvoieSauvegardePlusRecente(FSource, regarde()));
}

// In a folder that others may write (a group's), their files with a backup's name are neither
// counted nor deleted: a hundred planted names dated in the future never push hers out.
TEST_F(BackupFichierDonneesTest, LaRotationNEffaceQueSesPropresSauvegardes)
{
    QStringList siennes;
    for (int i = 0; i < 3; ++i) {
        siennes << nomBackupNumero(i);
        creeDansRepertoire(siennes.constLast(), "sienne");
    }
    QStringList plantees;
    for (int i = 0; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i) {
        plantees << renvoieNomFichierBackup(QDateTime(QDate(2090, 1, 1).addDays(i), QTime(8, 0)));
        creeDansRepertoire(plantees.constLast(), "plantee");
        if (!testsupport::donneAUnAutreUtilisateur(repertoire() + plantees.constLast()))
            GTEST_SKIP() << testsupport::RAISON_SANS_AUTRE_COMPTE;
    }
    ecrisSource("nouvelles données", DATE_SOURCE);
    const QString backup = backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);
    for (const QString &nom : siennes)
        EXPECT_EQ(testsupport::lireOctets(repertoire() + nom), "sienne") << nom.toStdString();
    for (const QString &nom : plantees)
        EXPECT_TRUE(QFileInfo::exists(repertoire() + nom)) << nom.toStdString();
    EXPECT_TRUE(QFileInfo::exists(backup));
    // Her own beyond the limit still go, the oldest first.
    for (int i = 3; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE + 1; ++i)
        creeDansRepertoire(nomBackupNumero(i), "sienne");
    (void)backupFichierDonnees(FSource, TModesFonctionnement::tmfNormal, FEmplacements);
    EXPECT_FALSE(QFileInfo::exists(repertoire() + nomBackupNumero(0)));
    for (const QString &nom : plantees)
        EXPECT_TRUE(QFileInfo::exists(repertoire() + nom)) << nom.toStdString();
}

namespace {

// aCorps run in a child process as account aCompte of group aGroupe, a group that lists
// aMembres: its exit status (0: done).
int commeCompte(uid_t aCompte, gid_t aGroupe, const std::set<uid_t> &aMembres, const std::function<int()> &aCorps)
{
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        const gid_t groupes[] = {aGroupe};
        if (::setgroups(1, groupes) != 0 || ::setgid(aGroupe) != 0 || ::setuid(aCompte) != 0)
            ::_exit(127);
        const testsupport::AnnuaireGroupesFactice annuaire({{aGroupe, aMembres}});
        int code = 126;
        try {
            code = aCorps();
        } catch (const zk::Exception &e) {
            std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        }
        ::_exit(code);
    }
    const int etat = testsupport::attendsFinEnfant(enfant, "un compte du groupe", 60000);
    return etat >= 0 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

} // namespace

// Two accounts of a group use a data folder in turn (03770, as a school's share): each start's
// backup is the group's to read, never to write, so that he may go back to the one her start took;
// and the backup folder, made by her start, keeps the sticky bit: he may not delete her copies.
TEST(SauvegardesDUnDossierPartage, UnCollegueRestaureLaCopieDUneAutre)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire écrire deux autres comptes";
    const std::optional<uid_t> second = testsupport::secondAutreCompte();
    if (!second)
        GTEST_SKIP() << "le système ne connaît pas de second compte";
    const uid_t elle = testsupport::autreUtilisateur();
    const uid_t lui = *second;
    const gid_t groupe = testsupport::autreGroupe();
    const testsupport::DossierTemporaire racine;
    ASSERT_EQ(::chmod(QFile::encodeName(racine.racine()).constData(), 0755), 0);
    const QString dossier = racine.chemin(QStringLiteral("donnees"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const TEmplacementsFichiers emplacements(dossier);
    const QString donnees = renvoieNomFichierDonnees(emplacements);
    testsupport::ecrireOctets(donnees, "son annee");
    for (const auto &[chemin, mode] : {std::pair{dossier, mode_t{03770}}, std::pair{donnees, mode_t{0660}}}) {
        ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), 0, groupe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode), 0);
    }
    const std::set<uid_t> membres{elle, lui};
    ASSERT_EQ(
        commeCompte(
            elle, groupe, membres,
            [&] {
                return creeRepertoireSauvegarde(emplacements) &&
                               !backupFichierDonnees(donnees, TModesFonctionnement::tmfNormal, emplacements).isEmpty()
                           ? 0
                           : 1;
            }),
        0);
    const QString sauvegardes = renvoieRepertoireSauvegarde(emplacements);
    const QStringList siennes = QDir(sauvegardes).entryList(QDir::Files);
    ASSERT_EQ(siennes.size(), 1);
    const QString sienne = sauvegardes + siennes.constFirst();
    EXPECT_EQ(testsupport::modeDe(sauvegardes), 03770);
    EXPECT_EQ(testsupport::modeDe(sienne), 0640);

    // His session saved another year (the file his); he goes back to the backup her start took.
    testsupport::ecrireOctets(donnees, "leur annee");
    ASSERT_EQ(::chown(QFile::encodeName(donnees).constData(), lui, groupe), 0);
    EXPECT_EQ(commeCompte(lui, groupe, membres,
                          [&] {
                              const QString gardee =
                                  restaureFichierDonnees(sienne, emplacements, TModesFonctionnement::tmfNormal);
                              // Hers stays hers: he may not delete it.
                              const bool effacee = ::unlink(QFile::encodeName(sienne).constData()) == 0;
                              return !gardee.isEmpty() && !effacee && errno == EPERM ? 0 : 1;
                          }),
              0);
    EXPECT_EQ(testsupport::lireOctets(donnees), "son annee");
    // What he restored over is kept as his copy, the group's to read too.
    const QStringList copies = QDir(sauvegardes).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 2) << copies.join(QLatin1Char(' ')).toStdString();
    const QString sienneDeLui =
        sauvegardes + (copies.constFirst() == siennes.constFirst() ? copies.at(1) : copies.at(0));
    EXPECT_EQ(QFileInfo(sienneDeLui).ownerId(), lui);
    EXPECT_EQ(testsupport::modeDe(sienneDeLui), 0640);
    EXPECT_TRUE(QFileInfo::exists(sienne));
}
