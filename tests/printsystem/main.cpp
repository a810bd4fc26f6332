#include "KivoApplication.h"
#include "TestPrinters.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

// The program's own application, off screen. Without the run's print system every test is
// skipped with CTest's skip code: they print for real or not at all.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests) && !kivo::test::TestPrinters::fromEnvironment()) {
        std::fprintf(stderr, "sem sistema de impressão de teste: rode sob scripts/test-printers.sh run ...\n");
        return 77;
    }
    std::vector<char *> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.push_back(platform);
    args.push_back(offscreen);
    int count = int(args.size());
    kivo::KivoApplication app(count, args.data());
    return RUN_ALL_TESTS();
}
