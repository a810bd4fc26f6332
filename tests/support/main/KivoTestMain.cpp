#include "KivoTestRun.h"

#include <gtest/gtest.h>

// The main of the test programs that drive screens, in the program's own application object.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return runTestsInKivoApplication(argc, argv);
}
