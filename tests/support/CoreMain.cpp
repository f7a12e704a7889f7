// Test entry for the layers without widgets: a QCoreApplication, then GoogleTest.
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const testsupport::EtatDuProgramme etat;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::noteLesSauts();
    return RUN_ALL_TESTS();
}
