/*
 * Checks that two initialisers overwrite the library's globals: each test first puts in other
 * values, makes the call, then reads the globals back.
 */
#include "zk/src/Configuration.h"

#include <gtest/gtest.h>

TEST(Configuration, ValeursDeDemarrage)
{
    // The opposite of what is expected, so a value left from earlier cannot pass.
    zk::gReadWriteInverserChaine = false;
    zk::initialiseConfigurationLibrairie();
    EXPECT_TRUE(zk::gReadWriteSignature);
    EXPECT_TRUE(zk::gReadWriteInverserChaine);
    EXPECT_TRUE(zk::gReadWriteUtiliserDecalageChaine);
    EXPECT_EQ(zk::gVersionLibrairie, QStringLiteral("1.28.1"));
    EXPECT_EQ(zk::gTitreLibrairie, QStringLiteral("Korvane v1.28.1"));
}

TEST(Configuration, ApparenceParDefautRemetLesValeurs)
{
    // These three differ from the defaults, so a reset that skips one fails below.
    zk::POLICE_BODY = QStringLiteral("Arial");
    zk::TAILLE_POLICE_BODY = 9;
    zk::COULEUR_BODY = 0;
    zk::initialiseApparenceParDefaut();
    EXPECT_EQ(zk::POLICE_BODY, QStringLiteral("Segoe UI"));
    EXPECT_EQ(zk::TAILLE_POLICE_BODY, 14);
    EXPECT_EQ(zk::COULEUR_BODY, 0xF0FFFF);
    EXPECT_EQ(zk::COULEUR_LIENS, QStringLiteral("#0091EA"));
}
