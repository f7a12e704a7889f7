// Each account writes its pictures into a folder of its own beside the test program: a folder
// of that name that another account made there is left alone, the pictures going beside it, so
// that pictures left by one account (root's, a plain account's) never make another's run fail.
#include "tests/support/Captures.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace testsupport;

TEST(DossierCaptures, UnDossierDUnAutreCompteEstLaisse)
{
    const QString aCote = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (::access(QFile::encodeName(aCote).constData(), W_OK) != 0)
        GTEST_SKIP() << "le dossier du programme de test est à un autre compte : ses images vont dans son cache";
    const QString nom = QStringLiteral("captures-essai");
    const QString commun = aCote + nom;
    const QString propre = commun + QLatin1Char('-') + QString::number(::geteuid());
    // Whatever ends the test, neither folder stays.
    struct Menage
    {
        QStringList dossiers;
        ~Menage()
        {
            for (const QString &d : dossiers)
                QDir(d).removeRecursively();
        }
    } menage{{commun, propre}};
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);

    EXPECT_EQ(dossierCaptures(nom), commun) << "this account's own, made when missing";
    ASSERT_TRUE(image.save(commun + QStringLiteral("/image.png")));
    if (!donneAUnAutreUtilisateur(commun) || !donneAUnAutreUtilisateur(commun + QStringLiteral("/image.png")))
        return ligneSautee("the folder another account's", RAISON_SANS_AUTRE_COMPTE);
    const ino_t sienne = inodeDe(commun + QStringLiteral("/image.png"));
    ASSERT_EQ(dossierCaptures(nom), propre);
    {
        // Root too writes as any account would.
        const ModesRespectes modes;
        EXPECT_TRUE(image.save(dossierCaptures(nom) + QStringLiteral("/image.png")));
    }
    EXPECT_EQ(inodeDe(commun + QStringLiteral("/image.png")), sienne) << "his picture left as it was";
}
