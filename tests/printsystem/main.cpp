#include "KivoTestRun.h"
#include "TestPrinters.h"

#include <cstdio>
#include <gtest/gtest.h>

// Without the run's print system every test is skipped with CTest's skip code: they print for
// real or not at all.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests) && !kivo::test::TestPrinters::fromEnvironment()) {
        std::fprintf(stderr, "sem sistema de impressão de teste: rode sob scripts/test-printers.sh run ...\n");
        return 77;
    }
    return runTestsInKivoApplication(argc, argv);
}
