// A share that shows one owner for every file (an export that squashes every account, a mount
// with a forced owner): once a file she made there reads with that owner, it is hers on that
// device, for every test of "hers" alike; never on another device.
#include "zk/src/ProprietaireASoi.h"

#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/FichierASoi.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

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
