/*
 * Plays the monkey twice with seed 3 and once with seed 4, and compares the digests of the runs.
 */
#include "playtest/Monkey.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

std::string digestOfRun(std::uint64_t seed)
{
    Session session({.seed = seed});
    Monkey monkey(session, seed);
    monkey.play(1min);
    return monkey.digest();
}

TEST(MonkeyTest, ASeedPinsTheWholeRun)
{
    std::string first = digestOfRun(3);
    EXPECT_EQ(digestOfRun(3), first);
    EXPECT_NE(digestOfRun(4), first);
}

}
}
