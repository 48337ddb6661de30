#include "games/OpenedGame.h"

#include <set>

namespace plinkwood {

namespace {

Clip& shownSet(Player& player)
{
    auto sets = player.scene().clipsContaining("set");
    return **std::ranges::find_if(sets, &Clip::isVisible);
}

bool isHandShown(Player& player)
{
    auto& loader = player.stage().require<Container>("handTutorial");
    return Player::isShown(loader.clips().at(0)->require("hand_exp"));
}

}

TEST(Finding, PraisesAndReportsOnTime)
{
    const ExpectedEnd ends[] = {
        {{.className = "FindGivenObject_Act"}, 0ms, 1500ms},
        {{.className = "FindObjToPlay_Act"}, 1200ms, 2600ms},
        {{.game = "order_17_1"}, 0ms, 1500ms},   // after the goods have dropped into the basket
        {{.game = "order_17_2"}, 500ms, 2700ms}, // without such a drop
        {{.className = "OddOneOut_Act"}, 400ms, 2400ms},
        {{.className = "OddOneOut_Carnival"}, 400ms, 2200ms},
        {{.className = "CountObjects_Act"}, 1000ms, 2500ms},
    };
    for (const auto& end : ends)
        expectEnd(end);
}

TEST(Finding, TheRequestStepsOnceWhenTheMarkerOfAFindGoes)
{
    OpenedGame game({.game = "find_4_10"});
    Player& player = game.player;
    Clip& marker = player.child("focusObj_stop");

    player.makeMistake([&] { player.tap(player.child("objScreen")); });
    EXPECT_EQ(marker.position(), player.child("objScreen").position());
    player.wait(600ms);

    player.tap(player.child("obj1"));
    EXPECT_EQ(marker.currentFrame(), 1);
    player.makeMistake([&] { player.tap(player.child("obj2")); });
    EXPECT_EQ(marker.currentFrame(), 2);
    player.wait(1s);
    EXPECT_EQ(player.child("objScreen").currentFrame(), 2);
    EXPECT_FALSE(marker.isVisible());
    EXPECT_TRUE(player.child("focusObj_play").isVisible());
}

TEST(Finding, AWokenAnimalCallsOnceAndTheNextWaitsForTheStars)
{
    OpenedGame game({.game = "wake_5_1"});
    Player& player = game.player;

    player.tap(player.child("obj1"));
    player.tap(player.child("obj2"));
    player.tap(player.child("obj1"));
    player.wait(3s);
    EXPECT_EQ(player.child("obj2").currentFrame(), 1);
    EXPECT_TRUE(player.child("obj1").isOnLastFrame());
    EXPECT_EQ(player.timesHeard("Stock/cow.mp3"), 1);
    EXPECT_EQ(player.timesHeard(player.entry().wrong_sound) + player.timesHeard(player.entry().right_sound), 0);
}

TEST(Finding, TheHandComesBackAfterAMissUntilTheFirstFind)
{
    OpenedGame game({.game = "order_17_1"});
    Player& player = game.player;
    Clip& carrier = player.child("carrier");
    auto miss = [&](Clip& goods) {
        player.makeMistake([&] { player.drag(goods, player.placeAwayFrom(goods, {&carrier})); });
    };

    miss(player.child("obj1"));
    EXPECT_TRUE(isHandShown(player));
    player.drag(player.child("obj1"), carrier);
    miss(player.child("obj2"));
    EXPECT_FALSE(isHandShown(player));
}

TEST(Finding, GoodsThatAreHeldWhenTheOrderIsFilledGoBackOnTheShelf)
{
    OpenedGame game({.game = "order_17_1"});
    Player& player = game.player;
    Clip& spare = player.child("obj3");
    Point home = spare.position();

    player.drag(player.child("obj1"), player.child("carrier"));
    player.wait(1s);
    player.drag(player.child("obj2"), player.child("carrier"));
    player.press(spare);
    player.moveTo(player.finger() + Point{0, 40});
    ASSERT_NE(spare.position(), home);
    player.waitUntil("the end", [&] { return player.isEnding(); });
    EXPECT_EQ(spare.position(), home);
}

TEST(Finding, TheCookForgivesAMissAndReportsOnlyAfterTheDishIsServed)
{
    OpenedGame game({.game = "recipe_36_1"});
    Player& player = game.player;
    Clip& pot = player.child("carrier");
    auto item = [&](int number) -> Clip& {
        Clip& holder = player.child("panel").require("set_1").require(numbered("obj", number));
        return holder.require(numbered("objItem", number));
    };

    player.drag(item(1), player.placeAwayFrom(item(1), {&pot}));
    EXPECT_EQ(player.timesHeard(player.entry().wrong_sound), 0);

    player.drag(item(1), pot);
    player.wait(1s);
    player.press(item(2));
    player.carry(item(2), Player::centreOf(pot));
    Millis filled = game.session.now();
    player.release();
    player.waitUntil("the serving", [&] { return pot.isOnLastFrame(); });
    Millis served = game.session.now();
    player.waitUntil("the report", [&] { return player.hasReported(); });
    EXPECT_NEAR((*game.timeOf("/yoWords/") - filled).count(), 400, 60);
    EXPECT_NEAR((*game.timeOf("backFromAct") - served).count(), 2400, 60);
}

TEST(OddOneOut, TheOddOneCountsOnceHoweverEarlyAndOftenItIsTapped)
{
    for (const char* className : {"OddOneOut_Act", "OddOneOut_Carnival"}) {
        SCOPED_TRACE(className);
        OpenedGame game({.className = className});
        Player& player = game.player;
        std::set<Clip*> seen;
        for (int turn = 0; turn < player.n(); ++turn) {
            Clip& set = shownSet(player);
            EXPECT_TRUE(seen.insert(&set).second);
            player.tap(set.require("right"));
            player.tap(set.require("right"));
            player.waitUntil("the end of the set", [&] { return !set.isVisible() || player.isEnding(); });
        }
        EXPECT_EQ(player.timesHeard(player.entry().right_sound), player.n());
        EXPECT_TRUE(player.child("final").isVisible());
    }
}

TEST(Counting, SpeaksEachNumberOnceInPlaceOfTheRightSound)
{
    OpenedGame game({.game = "counting_6_24"});
    Player& player = game.player;
    const std::pair<const char*, const char*> words[] = {{"8", "/Eight.mp3"}, {"9", "/Nine.mp3"}, {"10", "/Ten.mp3"}};

    for (int turn = 0; turn < player.n(); ++turn) {
        auto isAsked = [&](const auto& word) { return player.child(std::string("display_") + word.first).isVisible(); };
        auto [number, sound] = *std::ranges::find_if(words, isAsked);
        player.tap(shownSet(player).require(std::string("obj_") + number));
        EXPECT_EQ(player.timesHeard(sound), 1);
    }
    EXPECT_EQ(player.timesHeard(player.entry().right_sound), 0);
}

}
