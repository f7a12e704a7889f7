// Where the program keeps its files, with and without folders on the command line.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/CommandLine.h"
#include "tests/support/TestSupport.h"

#include "zk/src/RoutinesWindows.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace thrx;

// Four ways of giving no root folder must lead to the same place: a null command line, one whose
// root is three spaces, the default constructor and a single space. Text made of blanks therefore
// counts as absent. No separator is added between the base folder and "Horaxis/", so the base is
// expected to bring its own.
TEST(EmplacementsFichiers, SansLigneDeCommandeLeDossierDeDonneesDeLUtilisateur)
{
    const QString attendu = zk::renvoieDossierDonneesApplication() + QStringLiteral("Horaxis/");
    TCommandLine blanc;
    blanc.RepertoireRacine = QStringLiteral("   ");
    for (const TEmplacementsFichiers &e : {TEmplacementsFichiers(nullptr), TEmplacementsFichiers(&blanc),
                                           TEmplacementsFichiers(), TEmplacementsFichiers(QStringLiteral(" "))}) {
        EXPECT_EQ(renvoieRepertoireDonnees(e), attendu);
        EXPECT_EQ(renvoieRepertoireSauvegarde(e), attendu + QStringLiteral("sauvegardes/"));
        EXPECT_EQ(renvoieNomFichierDonnees(e), attendu + QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    }
    // The comparisons above would still hold if both sides were built on the same relative base;
    // this check rules that out.
    EXPECT_TRUE(QDir::isAbsolutePath(attendu));
}

TEST(EmplacementsFichiers, DossiersDeLaLigneDeCommande)
{
    TCommandLine cl;
    // The root is given without a final slash and must come out with one, since file names are
    // appended straight to the folder.
    cl.RepertoireRacine = QStringLiteral("/srv/horaxis");
    TEmplacementsFichiers e(&cl);
    EXPECT_EQ(renvoieRepertoireDonnees(e), QStringLiteral("/srv/horaxis/"));
    // With no save folder on the command line, the copies go to "sauvegardes/" under the root.
    EXPECT_EQ(renvoieRepertoireSauvegarde(e), QStringLiteral("/srv/horaxis/sauvegardes/"));
    EXPECT_EQ(renvoieNomFichierActions(e), QStringLiteral("/srv/horaxis/NE_SURTOUT_PAS_EFFACER.hrxactions"));
    EXPECT_EQ(renvoieNomFichierTemporaire(e), QStringLiteral("/srv/horaxis/TEMPORAIRE.hrxdonnees"));
    EXPECT_EQ(renvoieNomFichierIni(e, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.ini"));
    EXPECT_EQ(renvoieNomFichierLog(e, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.log"));
    EXPECT_EQ(renvoieNomFichierCSL(e, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis.csl"));
    EXPECT_EQ(renvoieNomFichierChronos(e, "Horaxis"), QStringLiteral("/srv/horaxis/Horaxis_chronos.log"));

    // A root that already ends with a slash must not get a second one.
    cl.RepertoireRacine = QStringLiteral("/srv/horaxis/");
    // An explicit save folder is taken as it is: "sauvegardes/" is not added to it, and it need
    // not lie under the root.
    cl.RepertoireSauvegarde = QStringLiteral("/mnt/copies");
    e = TEmplacementsFichiers(&cl);
    EXPECT_EQ(renvoieNomFichierDonnees(e), QStringLiteral("/srv/horaxis/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_EQ(renvoieRepertoireSauvegarde(e), QStringLiteral("/mnt/copies/"));
    // The folders alone give the same locations.
    EXPECT_EQ(TEmplacementsFichiers(cl.RepertoireRacine, cl.RepertoireSauvegarde), e);

    // Relative folders are taken from the current folder.
    cl.RepertoireRacine = QStringLiteral("donnees/../essai");
    // The test creates neither folder, so the paths must be resolved without relying on the disk.
    // With /w as current folder, "donnees/../essai" becomes /w/essai/ and "copies" becomes
    // /w/copies/, not /w/essai/copies/.
    cl.RepertoireSauvegarde = QStringLiteral("copies");
    e = TEmplacementsFichiers(&cl);
    EXPECT_EQ(renvoieRepertoireDonnees(e), QDir::currentPath() + QStringLiteral("/essai/"));
    EXPECT_EQ(renvoieRepertoireSauvegarde(e), QDir::currentPath() + QStringLiteral("/copies/"));
}

// File names derive from the program name in two ways. The settings and log names drop the last
// extension, whatever it is, while the timing log takes off a lowercase ".exe" and leaves
// "Horaxis.EXE" whole.
TEST(EmplacementsFichiers, NomsTiresDuProgramme)
{
    TCommandLine cl;
    cl.RepertoireRacine = QStringLiteral("/d");
    TEmplacementsFichiers e(&cl);
    EXPECT_EQ(renvoieNomFichierIni(e, "Horaxis.exe"), QStringLiteral("/d/Horaxis.ini"));
    EXPECT_EQ(renvoieNomFichierChronos(e, "Horaxis.exe"), QStringLiteral("/d/Horaxis_chronos.log"));
    EXPECT_EQ(renvoieNomFichierChronos(e, "Horaxis.EXE"), QStringLiteral("/d/Horaxis.EXE_chronos.log"));
    // Just the last extension goes: "horaxis.v2.bin" keeps "horaxis.v2" and loses ".bin".
    EXPECT_EQ(renvoieNomFichierLog(e, "horaxis.v2.bin"), QStringLiteral("/d/horaxis.v2.log"));
    // Viewer mode puts "v_" in front of the settings, log and timing names. The .csl name checked
    // further down stays common to both modes.
    cl.Visionneuse = true;
    e = TEmplacementsFichiers(&cl);
    EXPECT_EQ(renvoieNomFichierIni(e, "Horaxis"), QStringLiteral("/d/v_Horaxis.ini"));
    // A viewer run writes trace files of its own, never into those of the run holding the data.
    EXPECT_EQ(renvoieNomFichierLog(e, "Horaxis"), QStringLiteral("/d/v_Horaxis.log"));
    EXPECT_EQ(renvoieNomFichierChronos(e, "Horaxis.exe"), QStringLiteral("/d/v_Horaxis_chronos.log"));
    EXPECT_EQ(renvoieNomFichierCSL(e, "Horaxis"), QStringLiteral("/d/Horaxis.csl"));
    // The running program by default.
    EXPECT_EQ(renvoieNomFichierLog(e), QStringLiteral("/d/v_") + renvoieNomProgramme() + QStringLiteral(".log"));
    // An empty program name would also satisfy the comparison above, with "/d/v_.log" on both
    // sides.
    EXPECT_FALSE(renvoieNomProgramme().isEmpty());
}

// In a folder that accounts share in turn, another account's settings file keeps the common name
// and hers is her own beside it; anything else at the common name is hers or refused as today.
TEST(EmplacementsFichiers, LesReglagesDUnDossierPartageSontAChacun)
{
    // The account's own name carries its numeric effective user id: id 1000 gives
    // "Horaxis.1000.ini".
    const QString propre = QStringLiteral("Horaxis.%1.ini").arg(::geteuid());
    // What lies at the common name before the question is asked. With lePropre, the account's own
    // file is there as well.
    enum class Present { rien, sonFichier, sonLien, fichierDUnAutre, lienDUnAutre, lePropre };
    const struct
    {
        const char *nom;
        Present present;
        bool visionneuse;
        QString attendu;
    } lignes[] = {
        {"rien", Present::rien, false, QStringLiteral("Horaxis.ini")},
        {"son fichier", Present::sonFichier, false, QStringLiteral("Horaxis.ini")},
        {"son lien", Present::sonLien, false, QStringLiteral("Horaxis.ini")},
        {"le fichier d'un autre compte", Present::fichierDUnAutre, false, propre},
        {"le lien d'un autre compte", Present::lienDUnAutre, false, QStringLiteral("Horaxis.ini")},
        {"le sien à son nom propre", Present::lePropre, false, propre},
        {"en consultation, le fichier d'un autre compte", Present::fichierDUnAutre, true,
         QStringLiteral("v_Horaxis.ini")},
    };
    // A row names what is prepared, then the file name expected back in that same folder.
    for (const auto &l : lignes)
        testsupport::essaieLigne(l.nom, [&] {
            // A new folder for each row keeps the files of one case from deciding the next.
            const testsupport::DossierTemporaire dossier;
            const QString commun = dossier.chemin(QStringLiteral("Horaxis.ini"));
            switch (l.present) {
            case Present::rien:
                break;
            case Present::sonFichier:
            case Present::fichierDUnAutre:
                testsupport::ecrireOctets(commun, "[General]\n");
                break;
            case Present::sonLien:
            case Present::lienDUnAutre:
                // The target "ailleurs.ini" is not created, so the link leads nowhere. The answer
                // must come from the link itself, and the common name is kept whoever owns it.
                ASSERT_TRUE(QFile::link(dossier.chemin(QStringLiteral("ailleurs.ini")), commun));
                break;
            case Present::lePropre:
                // Here the common file still belongs to the current account, yet the own name is
                // expected: the presence of the second file is enough.
                testsupport::ecrireOctets(commun, "[General]\n");
                testsupport::ecrireOctets(dossier.chemin(propre), "[General]\n");
                break;
            }
            // Giving a file to another account needs rights the test run may lack. The row is then
            // reported as not prepared and its expectation is left unchecked.
            if ((l.present == Present::fichierDUnAutre || l.present == Present::lienDUnAutre) &&
                !testsupport::donneAUnAutreUtilisateur(commun)) {
                testsupport::preparationRefusee(l.nom);
                return;
            }
            TEmplacementsFichiers e(dossier.racine());
            // The locations come from a folder alone, without a command line, so viewer mode is
            // set directly on the object.
            e.FVisionneuse = l.visionneuse;
            EXPECT_EQ(renvoieNomFichierIni(e, QStringLiteral("Horaxis")), dossier.chemin(l.attendu));
        });
}

TEST(EmplacementsFichiers, CreationDesDossiersEtFichiersDeSauvegarde)
{
    testsupport::DossierTemporaire tmp;
    // Neither "a" nor "a/b" exists yet, so creating the data folder also has to create its parent.
    const TEmplacementsFichiers e(tmp.chemin(QStringLiteral("a/b")));
    EXPECT_FALSE(existeFichierSauvegarde(e)); // the folder does not exist yet
    EXPECT_TRUE(creeRepertoireDonnees(e));
    EXPECT_TRUE(creeRepertoireSauvegarde(e));
    EXPECT_TRUE(QDir(tmp.chemin(QStringLiteral("a/b/sauvegardes"))).exists());
    // An existing but empty save folder does not count as having a copy.
    EXPECT_FALSE(existeFichierSauvegarde(e));

    const QString sauvegardes = renvoieRepertoireSauvegarde(e);
    QDir().mkpath(sauvegardes + QStringLiteral("sous/"));
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("sous/2024_01_01_00_00_00_x.hrxdonnees"), "x");
    // This file is at the right level but has another extension, so it must not count either.
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("notes.txt"), "x");
    EXPECT_FALSE(existeFichierSauvegarde(e)); // top level only
    // The same name as in "sous", now at the top level, is the one change that turns the answer to
    // true.
    testsupport::ecrireOctets(sauvegardes + QStringLiteral("2024_01_01_00_00_00_x.hrxdonnees"), "x");
    EXPECT_TRUE(existeFichierSauvegarde(e));
}
