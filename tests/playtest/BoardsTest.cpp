#include "playtest/Trial.h"
#include "playtest/players/Players.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

// The stage's widths, in units, from 4:3 through 16:10 and 16:9 to the widest.
class Boards : public testing::TestWithParam<double> {};

// Every game whose player names a board keeps that board clear of Back and Next at each width.
TEST_P(Boards, KeepClearOfTheButtons)
{
#ifdef PLINKWOOD_SANITIZE
    // Where a board lies does not depend on how the app is built, and watching some hundred boards for seconds each
    // would take the sanitizers longer than a test may.
    GTEST_SKIP() << "Boards are measured in the plain build";
#endif
    Session session({.size = {GetParam(), 720}});
    int watched = 0;
    for (const CatalogueGame& game : selectGames({})) {
        if (!scriptFor(game.entry.class_name).board)
            continue;
        ++watched;
        try {
            watchTheBoard(session, game);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << game.entry.swf_name << ": " << failure.what();
        }
    }
    EXPECT_GT(watched, 200);
}

INSTANTIATE_TEST_SUITE_P(Widths, Boards, testing::Values(960, 1152, 1280, 1728));

}
}
