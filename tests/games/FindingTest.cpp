/*
 * Checks games in which the player finds, feeds, wakes, counts or picks out objects. A table runs
 * the same check of wrong moves over many activity classes, with small helpers as the moves; the
 * other tests follow one game through a delicate moment. Much depends on when a tap comes: during
 * a marker, an animation, a growing set or the last drop. Waits are therefore part of the cases,
 * and adding or removing one can change what is tested.
 */
#include "playtest/players/puzzle/Finding.h"
#include "engine/GameDataManager.h"
#include "games/OpenedGame.h"
#include "runtime/Drawing.h"

#include <set>

namespace plinkwood {

namespace {

void tapSecondObject(Player& player)
{
    player.tap(player.child("obj2"));
}

void tapWrongChoice(Player& player)
{
    player.tap(wrongChoiceOfTurn(player));
}

void tapWrongPair(Player& player)
{
    player.tap(player.child("obj1_1"));
    player.tap(player.child("obj2_2"));
}

void dropOnCarrier(Player& player, Clip& thing)
{
    player.drag(thing, player.child("carrier"));
}

void dropBesideCarrier(Player& player, Clip& thing)
{
    player.dropAwayFrom(thing, {&player.child("carrier")});
}

}

TEST(Finding, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.className = "FindGivenObject_Act"}, 0ms, 1500ms},
        {{.className = "FindObjToPlay_Act"}, 1200ms, 2600ms},
        {{.game = "order_17_1"}, 0ms, 1500ms},   // after the goods have dropped into the basket
        {{.game = "order_17_2"}, 500ms, 2700ms}, // without such a drop
        {{.className = "OddOneOut_Act"}, 400ms, 2400ms},
        {{.className = "OddOneOut_Carnival"}, 400ms, 2200ms},
        {{.className = "CountObjects_Act"}, 1000ms, 2500ms},
    });
}

TEST(Finding, AWrongMoveIsAnsweredEveryTimeAndCostsNothing)
{
    enum class Answer { Silence, Sound };
    enum class Hand { Goes, Stays };
    struct Case {
        const char* className;
        std::function<void(Player&)> move;
        Answer answer;
        Hand hand;
    };
    const Case cases[]{
        {"FindGivenObject_Act", tapSecondObject, Answer::Sound, Hand::Goes},
        {"FindObjToPlay_Act", tapSecondObject, Answer::Sound, Hand::Goes},
        {"FindGivenObject_ActDrag", [](Player& player) { dropOnCarrier(player, player.child("obj2")); }, Answer::Sound,
            Hand::Stays},
        {"FindGivenObject_ActDrag", [](Player& player) { dropBesideCarrier(player, player.child("obj1")); },
            Answer::Sound, Hand::Stays},
        {"FindGivenObject_ActDrag_Cooking", [](Player& player) { dropOnCarrier(player, ingredient(player, 2)); },
            Answer::Sound, Hand::Stays},
        {"FindGivenObject_ActDrag_Cooking", [](Player& player) { dropBesideCarrier(player, ingredient(player, 1)); },
            Answer::Silence, Hand::Stays},
        {"OddOneOut_Act", tapWrongChoice, Answer::Sound, Hand::Stays},
        {"OddOneOut_Carnival", tapWrongChoice, Answer::Sound, Hand::Stays},
        {"CountObjects_Act", tapWrongChoice, Answer::Sound, Hand::Goes},
        {"MatchObjects_Act", tapWrongPair, Answer::Sound, Hand::Stays},
        {"MatchObjects_Act1", tapWrongPair, Answer::Sound, Hand::Stays},
    };
    constexpr int repeats = 3;
    // Must be a reference: the row number is worked out from the address of the element within the
    // table.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.className << " in row " << &each - cases);
        OpenedGame game({.className = each.className});
        Player& player = game.player;
        // Gives the hand time to appear. Without it on show, the check below could not tell a hand
        // that goes from one that never came.
        player.wait(1s);
        ASSERT_TRUE(player.isHandShown());

        // Repeating the move tells an answer to each try, which gives three sounds, from one that
        // is given only the first time.
        for (int time = 0; time < repeats; ++time)
            each.move(player);
        EXPECT_EQ(player.wrongSoundsHeard(), each.answer == Answer::Sound ? repeats : 0);
        EXPECT_EQ(player.isHandShown(), each.hand == Hand::Stays);

        // The game must still be winnable after the wrong moves.
        game.playToTheReport();
    }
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
    // The marker shows frame 1 for a find and turns to frame 2 when a wrong tap comes while it is
    // still up. The request must nevertheless go from 1 to 2 once, when the marker goes, and not
    // step again for the second tap.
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
    // This tap and the next come while the first animal is still busy. The other animal must stay
    // on its first frame, and the first must not call again.
    player.tap(player.child("obj2"));
    player.tap(player.child("obj1"));
    player.wait(3s);
    EXPECT_EQ(player.child("obj2").currentFrame(), 1);
    EXPECT_TRUE(player.child("obj1").isOnLastFrame());
    EXPECT_EQ(player.timesHeard("Stock/cow.mp3"), 1);
    // Neither count can be below zero, so a sum of 0 means that neither sound was heard.
    EXPECT_EQ(player.wrongSoundsHeard() + player.rightSoundsHeard(), 0);
}

TEST(Finding, AfterTheFirstFindAMissNoLongerBringsTheHandBack)
{
    OpenedGame game({.game = "order_17_1"});
    Player& player = game.player;
    dropOnCarrier(player, player.child("obj1"));
    player.makeMistake([&] { dropBesideCarrier(player, player.child("obj2")); });
    EXPECT_FALSE(player.isHandShown());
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
    // Pressed straight after the drop that fills the order and not released, so the piece is still
    // in the hand when the game ends.
    player.press(spare);
    player.moveTo(player.finger() + Point{0, 40});
    // The piece must really have left its place, or the last check would pass without any return.
    ASSERT_NE(spare.position(), home);
    player.waitUntil("the end", [&] { return player.isEnding(); });
    EXPECT_EQ(spare.position(), home);
}

TEST(Finding, TheCookReportsOnlyAfterTheDishIsServed)
{
    OpenedGame game({.game = "recipe_36_1"});
    Player& player = game.player;
    Clip& pot = player.child("carrier");

    player.drag(ingredient(player, 1), pot);
    player.wait(1s);
    player.press(ingredient(player, 2));
    player.carry(ingredient(player, 2), Player::centreOf(pot));
    // Read after the carrying, which may take time, and just before the release that fills the
    // pot. The praise is measured from here, but the report from the moment when the pot reaches
    // its last frame.
    Millis filled = game.session.now();
    player.release();
    player.waitUntil("the serving", [&] { return pot.isOnLastFrame(); });
    Millis served = game.session.now();
    player.waitForReport();
    EXPECT_NEAR(game.millisBetween(filled, praiseWord), 400, 60);
    EXPECT_NEAR(game.millisBetween(served, StageEvent::backFromAct), 2400, 60);
}

TEST(Finding, AnIngredientSoundsAsItsLabelSaysOnlyWhenItGoesIn)
{
    OpenedGame game({.game = "recipe_36_6"});
    Player& player = game.player;
    Clip& milk = ingredient(player, 2);

    // The second ingredient comes too early here, so it is refused and its pouring sound must stay
    // out.
    player.makeMistake([&] { dropOnCarrier(player, milk); });
    dropOnCarrier(player, ingredient(player, 1));
    EXPECT_EQ(player.timesHeard("Stock/pour.mp3"), 0);
    player.wait(1s);
    dropOnCarrier(player, milk);
    EXPECT_EQ(player.timesHeard("Stock/pour.mp3"), 1);
}

TEST(Finding, APotWithoutAnimationsStillAsksOnAndEnds)
{
    OpenedGame game({.game = "recipe_36_3"});
    Player& player = game.player;
    ASSERT_FALSE(player.scene().find("focusObj_stop")) << "a marker would step the request by itself";
    Clip& pot = player.scene().addNew<Clip>();
    // Gives the new pot an area of 200 by 100 to drop on; a clip with nothing drawn would have no
    // box.
    pot.graphics().fill(Path::rectangle({0, -50, 200, 100}), {});
    pot.addNew<Clip>().setName("items");
    // The old pot goes before the new one takes its name, so that the name "carrier" does not
    // stand for two clips.
    player.child("carrier").removeFromParent();
    pot.setName("carrier");

    for (int number = 1; number <= player.n(); ++number) {
        // Read before each drop: the request must have stepped on by one since the last, even
        // though this pot has no animation to wait for.
        ASSERT_EQ(player.child("objScreen").currentFrame(), number);
        player.drag(ingredient(player, number), pot);
        player.wait(100ms);
    }
    player.waitForReport();
}

TEST(Finding, AGameThatAsksForMoreTurnsThanItHasEndsWithItsLastSet)
{
    for (const char* className : {"OddOneOut_Act", "CountObjects_Act"}) {
        SCOPED_TRACE(className);
        auto game = selectGames({.className = className}).at(0);
        Session session;
        waitForStartUp(session);
        const GameEntry& entry = GameDataManager::getInstance().getGamesArray(game.list)->at(game.index - 1);
        // Changed before the game opens, so that the player counts 99 turns. The index counts from
        // 1, hence the - 1 above.
        const_cast<GameEntry&>(entry).activity_num = "99";
        openGame(session, game);
        Player player(session);
        ASSERT_EQ(player.n(), 99);
        player.wait(700ms);

        // The sets are counted once, before play. Each turn uses one up, and an ending that comes
        // while sets are left fails the check below.
        for (auto left = player.scene().clipsContaining("set").size(); left > 0; --left) {
            ASSERT_FALSE(player.isEnding());
            Clip& set = shownOne(player, "set");
            player.tap(answerOfTurn(player));
            // The last set has no successor and may stay in sight, so the ending is accepted as a
            // sign too.
            player.waitUntil("the end of the set", [&] { return !set.isVisible() || player.isEnding(); });
        }
        player.waitForReport();
    }
}

TEST(OddOneOut, AnOddOneWithoutADanceBringsTheNextSetAtTheTap)
{
    OpenedGame game({.game = "odd_3_10"});
    Clip& first = shownOne(game.player, "set");
    game.session.tap(Player::centreOf(first.require("right")));
    // Compares addresses, and with no wait after the tap, so another set must be showing as soon
    // as the tap returns.
    EXPECT_NE(&shownOne(game.player, "set"), &first);
}

TEST(OddOneOut, TheOddOneCountsOnceHoweverEarlyAndOftenItIsTapped)
{
    for (const char* className : {"OddOneOut_Act", "OddOneOut_Carnival"}) {
        SCOPED_TRACE(className);
        OpenedGame game({.className = className});
        Player& player = game.player;
        std::set<Clip*> seen;
        for (int turn = 0; turn < player.n(); ++turn) {
            Clip& set = shownOne(player, "set");
            // The insertion fails for a set that has been shown before, so no set may come twice.
            EXPECT_TRUE(seen.insert(&set).second);
            // As early as the set shows, while it may still be growing in.
            Point right = player.findTouchPoint(set.require("right")).value();
            // Both taps use the point found beforehand, so the second lands there even if the
            // first has already changed the set. It must not count as a further right answer.
            player.tap(right);
            player.tap(right);
            player.waitUntil("the end of the set", [&] { return !set.isVisible() || player.isEnding(); });
        }
        EXPECT_EQ(player.rightSoundsHeard(), player.n());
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
        // Each turn must show one of these three displays. With display_9 visible, "9" leads to a
        // tap on obj_9 and to one "/Nine.mp3".
        auto [number, sound] = *std::ranges::find_if(words, isAsked);
        player.tap(shownOne(player, "set").require(std::string("obj_") + number));
        EXPECT_EQ(player.timesHeard(sound), 1);
    }
    EXPECT_EQ(player.rightSoundsHeard(), 0);
}

}
