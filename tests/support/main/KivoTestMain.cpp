#include "KivoApplication.h"

#include <gtest/gtest.h>
#include <vector>

// The program's own application object: widgets need one, and its event dispatch hands
// escaped errors to the installed handler. Off screen also when tests are only listed.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::vector<char *> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.push_back(platform);
    args.push_back(offscreen);
    int count = int(args.size());
    kivo::KivoApplication app(count, args.data());
    return RUN_ALL_TESTS();
}
