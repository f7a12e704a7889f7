// Test entry for widget tests: a QApplication (offscreen unless told otherwise), then GoogleTest.
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const testsupport::EtatDuProgramme etat;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::noteLesSauts();
    // A box that nothing answers fails its test by name instead of holding the suite.
    const testsupport::GardeModales garde;
    return RUN_ALL_TESTS();
}
