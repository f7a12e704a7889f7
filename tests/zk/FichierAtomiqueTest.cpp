// Whole-file saves through a temporary file.
#include "support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zk;

namespace {
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

TEST(FichierAtomique, RemplaceOuLaisseIntact)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("journal.hrx"));
    TFichierAtomique::ecrireFichier(cible, "premier");
    ASSERT_TRUE(QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner));
    {
        TFichierAtomique f(cible);
        f.ecrire("second");
        EXPECT_EQ(testsupport::lireOctets(cible), "premier"); // untouched until valider()
        EXPECT_EQ(fichiersDe(dossier.racine()).size(), 2);
        f.valider();
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    // The replaced file's permissions are kept (no read right for others).
    EXPECT_FALSE(QFile::permissions(cible) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(QFile::permissions(cible) & QFile::WriteOwner);
    {
        TFichierAtomique f(cible);
        f.ecrire("abandonné");
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("journal.hrx")});
}

TEST(FichierAtomique, RenommageImpossibleSignaleEtNettoye)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir(dossier.racine()).mkdir(QStringLiteral("dossier")));
    ASSERT_TRUE(QDir(cible).mkdir(QStringLiteral("contenu")));
    TFichierAtomique f(cible);
    f.ecrire("x");
    EXPECT_THROW(f.valider(), Exception);
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("dossier")});
    EXPECT_THROW(TFichierAtomique(dossier.chemin(QStringLiteral("absent/f"))), Exception);
}
