/*
 * Checks that the assertion helpers stay silent when their condition holds and otherwise throw an
 * exception carrying the caller's text, a default text or the offending index.
 */
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

TEST(Exception, AssertionPorteLeMessageOuLeMessageParDefaut)
{
    EXPECT_NO_THROW(zk::Assert(true));
    try {
        zk::Assert(false);
        // Leaves the whole test when nothing was thrown, so the custom message below is then not
        // checked.
        FAIL();
    } catch (const zk::EAssertionFailed &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Échec de l'assertion"));
    }
    try {
        zk::Assert(false, QStringLiteral("aFrequencePanne doit être compris entre 0 et 100"));
        FAIL();
    } catch (const zk::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("aFrequencePanne doit être compris entre 0 et 100"));
        // The accented text must also come out of what() byte for byte as the narrow literal holds
        // it.
        EXPECT_STREQ(e.what(), "aFrequencePanne doit être compris entre 0 et 100");
    }
}

TEST(Exception, IndiceHorsLimitesNommeLIndice)
{
    EXPECT_NO_THROW(zk::AssertIndice(true, 3));
    // A negative index keeps its sign in the message: -1 gives "Index de liste hors limites (-1)".
    for (const qint64 indice : {qint64{-1}, qint64{7}}) {
        try {
            zk::AssertIndice(false, indice);
            FAIL() << indice;
        } catch (const zk::EAssertionFailed &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Index de liste hors limites (%1)").arg(indice));
        }
    }
}
