// A share that shows one owner for every file (an export that squashes every account, a mount
// with a forced owner): once a file she made there reads with that owner, it is hers on that
// device, for every test of "hers" alike; never on another device.
#include "zk/src/ProprietaireASoi.h"

#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/FichierASoi.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

struct ProprietaireUnique
{
    ProprietaireUnique(dev_t aPeripherique, uid_t aProprietaire)
    {
        zk::fixeProprietaireUnique(aPeripherique, aProprietaire);
    }
    ~ProprietaireUnique() { zk::oublieProprietairesASoi(); }
    ProprietaireUnique(const ProprietaireUnique &) = delete;
    ProprietaireUnique &operator=(const ProprietaireUnique &) = delete;
};

struct stat etatDe(const QString &aChemin)
{
    struct stat etat
    {};
    EXPECT_EQ(::lstat(QFile::encodeName(aChemin).constData(), &etat), 0) << aChemin.toStdString();
    return etat;
}

} // namespace

TEST(ProprietaireASoi, LeSeulProprietaireDUnPartageEstLeSienApresSonEssai)
{
    for (const bool inscrit : {false, true})
        essaieLigne(inscrit ? "son essai lu" : "sans essai", [&] {
            const DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
            ecrireOctets(fichier, "[position]\n");
            struct stat etat = etatDe(fichier);
            const ProprietaireUnique partage(etat.st_dev, autreUtilisateur());
            if (inscrit) {
                const QString essai = dossier.chemin(QStringLiteral(".essai"));
                ecrireOctets(essai, "x");
                zk::inscritProprietaireASoi(etatDe(essai));
            }
            EXPECT_EQ(zk::proprietaireDe(etat), autreUtilisateur());
            EXPECT_EQ(zk::estFichierASoi(etat), inscrit);
            EXPECT_EQ(zk::raisonPasASoi(etat).toStdString(),
                      inscrit ? std::string() : zk::raisonAutreProprietaire(autreUtilisateur()).toStdString());
            EXPECT_EQ(zk::ouvreFichierASoi(fichier, O_RDWR).estOuvert(), inscrit);
            const zk::TCopieRelue relue =
                zk::relisCopieDansDossier(dossier.racine(), QStringLiteral("Horaxis.ini"),
                                          zk::TEcrivains::utilisateurCourant(), zk::TLectureOctets::avec, 1024);
            EXPECT_EQ(relue.estSure(), inscrit) << relue.FRaison.toStdString();
            EXPECT_EQ(relue.FASoi, inscrit);
            // Another device keeps its owners.
            etat.st_dev += 1;
            etat.st_uid = autreUtilisateur();
            EXPECT_FALSE(zk::estProprietaireASoi(etat));
        });
}

// A mount that forces her own account on every file (bindfs, FUSE): her test file reads as hers,
// as every colleague's entry does. The start takes the mount for a share that shows one owner all
// the same: a link there that leads out of it is nobody's she can know, and is not followed; one
// that stays inside is.
TEST(ProprietaireASoi, UnMontageQuiImposeSonCompteNeDitPasQuiAFaitUnLien)
{
    const DossierTemporaire dossier;
    const QString source = dossier.chemin(QStringLiteral("source"));
    const QString point = dossier.chemin(QStringLiteral("partage"));
    const QString notes = dossier.chemin(QStringLiteral("notes.txt"));
    ecrireOctets(notes, "ses notes");
    ASSERT_TRUE(QDir().mkpath(source));
    ecrireOctets(source + QStringLiteral("/annee"), "son annee");
    ASSERT_TRUE(QFile::link(notes, source + QStringLiteral("/dehors")));
    ASSERT_TRUE(QFile::link(QStringLiteral("annee"), source + QStringLiteral("/dedans")));
    const MontageUnSeulProprietaire partage(source, point, ::geteuid(), ::getegid());
    if (!partage.raison().isEmpty())
        GTEST_SKIP() << partage.raison().toStdString();
    const QByteArray essai = QFile::encodeName(point + QStringLiteral("/.essai"));
    const int fd = ::open(essai.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    struct stat etat
    {};
    ASSERT_EQ(::fstat(fd, &etat), 0);
    EXPECT_TRUE(zk::proprietaireImposable(fd));
    zk::inscritProprietaireASoi(etat, zk::proprietaireImposable(fd));
    ::close(fd);
    ::unlink(essai.constData());
    const zk::TLiensASoi dehors = zk::suisLiensASoi(point + QStringLiteral("/dehors"));
    EXPECT_TRUE(dehors.FRefuse);
    EXPECT_TRUE(dehors.FAuteurInconnu);
    const zk::TLiensASoi dedans = zk::suisLiensASoi(point + QStringLiteral("/dedans"));
    EXPECT_FALSE(dedans.FRefuse) << dedans.raison(point + QStringLiteral("/dedans")).toStdString();
    zk::oublieProprietairesASoi();
    // A folder of her own file system keeps telling her entries by their owner.
    const int ordinaire = ::open(QFile::encodeName(dossier.racine()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(ordinaire, 0);
    EXPECT_FALSE(zk::proprietaireImposable(ordinaire));
    ::close(ordinaire);
}
