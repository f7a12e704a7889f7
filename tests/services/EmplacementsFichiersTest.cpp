// Where the program keeps its files, with and without folders on the command line.
#include "src/classes/EmplacementsFichiers.h"
#include "support/TestSupport.h"

#include "zk/src/RoutinesWindows.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace thrx;

TEST(EmplacementsFichiers, SansLigneDeCommandeLeDossierDeDonneesDeLUtilisateur)
{
    const QString attendu = zk::renvoieDossierDonneesApplication() + QStringLiteral("Horaxis/");
    TCommandLine blanc;
    blanc.RepertoireRacine = QStringLiteral("   ");
    for (const TCommandLine *cl : std::initializer_list<const TCommandLine *>{nullptr, &blanc}) {
        EXPECT_EQ(renvoieRepertoireDonnees(cl), attendu);
        EXPECT_EQ(renvoieRepertoireSauvegarde(cl), attendu + QStringLiteral("sauvegardes/"));
        EXPECT_EQ(renvoieNomFichierDonnees(cl), attendu + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    }
    EXPECT_TRUE(QDir::isAbsolutePath(attendu));
}

TEST(EmplacementsFichiers, DossiersDeLaLigneDeCommande)
{
    TCommandLine cl;
    cl.RepertoireRacine = QStringLiteral("/srv/horaxis");
    EXPECT_EQ(renvoieRepertoireDonnees(&cl), QStringLiteral("/srv/horaxis/"));
    EXPECT_EQ(renvoieRepertoireSauvegarde(&cl), QStringLiteral("/srv/horaxis/sauvegardes/"));
    EXPECT_EQ(renvoieNomFichierActions(&cl), QStringLiteral("/srv/horaxis/NE_SURTOUT_PAS_EFFACER.hrxactions"));
    EXPECT_EQ(renvoieNomFichierTemporaire(&cl), QStringLiteral("/srv/horaxis/TEMPORAIRE.hrxdonnees"));
    EXPECT_EQ(renvoieNomFichierIni(&cl, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.ini"));
    EXPECT_EQ(renvoieNomFichierLog(&cl, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.log"));
    EXPECT_EQ(renvoieNomFichierCSL(&cl, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.csl"));
    EXPECT_EQ(renvoieNomFichierChronos(&cl, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis_chronos.log"));

    cl.RepertoireRacine = QStringLiteral("/srv/horaxis/");
    cl.RepertoireSauvegarde = QStringLiteral("/mnt/copies");
    EXPECT_EQ(renvoieNomFichierDonnees(&cl), QStringLiteral("/srv/horaxis/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_EQ(renvoieRepertoireSauvegarde(&cl), QStringLiteral("/mnt/copies/"));

    // Relative folders are taken from the current folder.
    cl.RepertoireRacine = QStringLiteral("donnees/../essai");
    cl.RepertoireSauvegarde = QStringLiteral("copies");
    EXPECT_EQ(renvoieRepertoireDonnees(&cl), QDir::currentPath() + QStringLiteral("/essai/"));
    EXPECT_EQ(renvoieRepertoireSauvegarde(&cl), QDir::currentPath() + QStringLiteral("/copies/"));
}

TEST(EmplacementsFichiers, NomsTiresDuProgramme)
{
    TCommandLine cl;
    cl.RepertoireRacine = QStringLiteral("/d");
    EXPECT_EQ(renvoieNomFichierIni(&cl, "Horaxis.exe"), QStringLiteral("/d/Horaxis.ini"));
    EXPECT_EQ(renvoieNomFichierChronos(&cl, "Horaxis.exe"), QStringLiteral("/d/Horaxis_chronos.log"));
    EXPECT_EQ(renvoieNomFichierChronos(&cl, "Horaxis.EXE"), QStringLiteral("/d/Horaxis.EXE_chronos.log"));
    EXPECT_EQ(renvoieNomFichierLog(&cl, "horaxis.v2.bin"), QStringLiteral("/d/horaxis.v2.log"));
    cl.Visionneuse = true;
    EXPECT_EQ(renvoieNomFichierIni(&cl, "Horaxis"), QStringLiteral("/d/v_Horaxis.ini"));
    // A viewer run writes trace files of its own, never into those of the run holding the data.
    EXPECT_EQ(renvoieNomFichierLog(&cl, "Horaxis"), QStringLiteral("/d/v_Horaxis.log"));
    EXPECT_EQ(renvoieNomFichierChronos(&cl, "Horaxis.exe"), QStringLiteral("/d/v_Horaxis_chronos.log"));
    EXPECT_EQ(renvoieNomFichierCSL(&cl, "Horaxis"), QStringLiteral("/d/Horaxis.csl"));
    // The running program by default.
    EXPECT_EQ(renvoieNomFichierLog(&cl), QStringLiteral("/d/v_") + renvoieNomProgramme() + QStringLiteral(".log"));
    EXPECT_FALSE(renvoieNomProgramme().isEmpty());
}

TEST(EmplacementsFichiers, CreationDesDossiersEtFichiersDeSauvegarde)
{
    testsupport::DossierTemporaire tmp;
    TCommandLine cl;
    cl.RepertoireRacine = tmp.chemin(QStringLiteral("a/b"));
    EXPECT_FALSE(existeFichierSauvegarde(&cl)); // the folder does not exist yet
    EXPECT_TRUE(creeRepertoireDonnees(&cl));
    EXPECT_TRUE(creeRepertoireSauvegarde(&cl));
    EXPECT_TRUE(QDir(tmp.chemin(QStringLiteral("a/b/sauvegardes"))).exists());
    EXPECT_FALSE(existeFichierSauvegarde(&cl));

    const QString sauvegardes = renvoieRepertoireSauvegarde(&cl);
    QDir().mkpath(sauvegardes + QStringLiteral("sous/"));
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("sous/2024_01_01_00_00_00_x.hrxdonnees"), "x");
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("notes.txt"), "x");
    EXPECT_FALSE(existeFichierSauvegarde(&cl)); // top level only
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("2024_01_01_00_00_00_x.hrxdonnees"), "x");
    EXPECT_TRUE(existeFichierSauvegarde(&cl));
}
