// The program's own files beside the data file, opened where others may write the folder: the
// name itself, a file of hers only; what a colleague put at the name is left as it is and told
// with its owner. The lock, the trace and the settings open their files this way.
#include "zk/src/FichierASoi.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/MessagesSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

// Each entry a colleague may put at the name, his or hers, opened to be written and cut: only a
// file of hers is opened (and cut), anything else is refused and stays as it was, its owner told.
TEST(FichierASoi, SeulUnFichierASoiEstOuvertEtCoupe)
{
    const DossierTemporaire dossier;
    EntreesPlantees plantees(dossier.racine());
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 02770);
    const QString nom = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    for (const EntreePlantee entree :
         {EntreePlantee::lienVersSesNotes, EntreePlantee::lienPendant, EntreePlantee::fichierDUnAutre})
        for (const bool deLui : {false, true}) {
            if (entree == EntreePlantee::fichierDUnAutre && !deLui)
                continue;
            const std::string ligne = std::string(EntreesPlantees::nom(entree)) + (deLui ? ", de lui" : ", d'elle");
            essaieLigne(ligne, [&] {
                QFile::remove(nom);
                if (!plantees.pose(entree, nom, deLui))
                    return preparationRefusee(ligne);
                const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_CREAT | O_TRUNC);
                EXPECT_FALSE(f.estOuvert());
                EXPECT_FALSE(f.FDescripteur.estOuvert());
                EXPECT_EQ(f.FEtat, zk::TOuvertureASoi::refuse);
                const QString attendue =
                    entree == EntreePlantee::fichierDUnAutre
                        ? QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())
                    : deLui ? QStringLiteral("c'est un lien symbolique d'un autre utilisateur (%1)")
                                  .arg(nomAutreUtilisateur())
                            : QStringLiteral("c'est un lien symbolique");
                EXPECT_EQ(f.FRaison.toStdString(), attendue.toStdString());
                plantees.verifie();
            });
        }
    // Nothing there: made, with the mode asked; hers: opened and cut.
    QFile::remove(nom);
    {
        const MasqueCreation masque(022);
        const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_CREAT, 0600);
        ASSERT_TRUE(f.estOuvert()) << f.FRaison.toStdString();
        EXPECT_EQ(::write(f.FDescripteur.get(), "témoin", 7), 7);
        EXPECT_EQ(modeDe(nom), 0600);
    }
    {
        const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_TRUNC);
        ASSERT_TRUE(f.estOuvert()) << f.FRaison.toStdString();
        EXPECT_EQ(f.FRaison, QString());
    }
    EXPECT_EQ(lireOctets(nom), QByteArray());
}

// What is neither hers nor a link: a folder or a missing folder cannot be opened (the system's
// reason), a pipe is no file of hers (refused, never waited on).
TEST(FichierASoi, CeQuiNEstPasUnFichierDitPourquoi)
{
    const DossierTemporaire dossier;
    ASSERT_TRUE(QDir(dossier.racine()).mkdir(QStringLiteral("dossier")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.chemin(QStringLiteral("tube"))).constData(), 0600), 0);
    const struct
    {
        const char *nom;
        zk::TOuvertureASoi etat;
        QString raison;
        int erreur;
    } cas[] = {
        {"dossier", zk::TOuvertureASoi::impossible, zk::messageErreurSysteme(EISDIR), EISDIR},
        {"absent/fichier", zk::TOuvertureASoi::impossible, zk::messageErreurSysteme(ENOENT), ENOENT},
        {"tube", zk::TOuvertureASoi::refuse, QStringLiteral("ce n'est pas un fichier ordinaire"), 0},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const zk::TFichierASoi f = zk::ouvreFichierASoi(dossier.chemin(QString::fromLatin1(c.nom)), O_RDWR);
            EXPECT_EQ(f.FEtat, c.etat);
            EXPECT_EQ(f.FRaison.toStdString(), c.raison.toStdString());
            EXPECT_EQ(f.FErreur, c.erreur);
        });
}
