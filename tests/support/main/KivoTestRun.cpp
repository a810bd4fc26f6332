/*
 * Appends the offscreen platform option to a copy of the command line, builds the application
 * object from it, then runs every registered test.
 */
#include "KivoTestRun.h"

#include "KivoApplication.h"

#include <gtest/gtest.h>
#include <vector>

int runTestsInKivoApplication(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.push_back(platform);
    args.push_back(offscreen);
    int count = int(args.size());
    kivo::KivoApplication app(count, args.data());
    return RUN_ALL_TESTS();
}
