/*
 * Opens dressing-up, feeding, cash machine and potion games through OpenedGame and plays them with
 * its Player, then checks clip frames, visibility, stored numbers and the times of sounds. Two
 * helpers carry the repeated moves: one pours an ingredient and waits for it to finish, the other
 * makes random gestures. Tests that go through several games open a new one in each pass, so the
 * progress of one case does not reach the next. Where a game is busy chewing or pouring, the order
 * of drags and waits is itself what is tested.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

constexpr auto carnivalDressUp = "Carnival-games_01(dressup)";
constexpr auto puppyDressUp = "Petcare_game09_DressUp_game";
constexpr auto plainFeeding = "feeding_37_7";
constexpr auto mixedFeeding = "feeding_37_8";
constexpr auto askedFeeding = "feeding_37_9";

// Relies on the drag having taken the ingredient's clip off frame 1 by the time it returns;
// otherwise the wait would be over at once.
void pour(Player& player, std::string_view name)
{
    Clip& ingredient = player.child(name);
    player.drag(ingredient, player.child("mixture"));
    // The ingredient's clip is back on frame 1 when its pouring is done, so a caller may go
    // straight on to the next drag.
    player.waitUntil("the end of the pouring", [&] { return ingredient.currentFrame() == 1; });
}

// Presses, drags a little or far, and lets go, anywhere between Back and Next.
void flail(Player& player)
{
    Random& random = player.random();
    // The factor 1.0 turns the random whole numbers into doubles, since the braces would refuse to
    // narrow an int.
    auto anywhere = [&] { return Point{1.0 * random.range(130, 1080), 1.0 * random.range(90, 710)}; };
    player.press(anywhere());
    // The press alone may already have won the game, so the end is checked again before the move.
    // The release follows in either case, so no press is left open.
    if (random.range(0, 2) > 0 && !player.isEnding())
        player.moveTo(anywhere(), 400);
    player.release();
}

}

TEST(PretendPlay, PraisesAndReportsOnTime)
{
    // A feeding hides the buttons as the last mouthful begins, unless each food has its own; a potion as the bar fills.
    constexpr Millis mouthful = 1500ms;
    // The sum is 3400 ms, so the last row expects praise at 3800 ms and the report at 6400 ms.
    constexpr Millis surprise = 2250ms + 1150ms;
    // Both times of a row count from the same moment, when the buttons are hidden. For the plain
    // feeding that means praise at 1500 ms and the report at 3500 ms, not 3500 ms after the
    // praise.
    expectEnds({
        {{.className = "Dressup_Act"}, 1200ms, 3200ms},
        {{.game = mixedFeeding}, 0ms, 2000ms},
        {{.game = plainFeeding}, mouthful, mouthful + 2000ms},
        {{.game = askedFeeding}, mouthful, mouthful + 2000ms},
        {{.className = "AtmPayments"}, 400ms, 2400ms},
        {{.className = "MysticalMixing"}, surprise + 400ms, surprise + 3000ms},
    });
}

TEST(PretendPlay, FlailingAtRandomWinsInTheEnd)
{
    // Bounds the loop, so that a game that cannot be won this way fails the assertion below
    // instead of running on for ever.
    constexpr int mostMoves = 6000;
    for (auto name : {plainFeeding, mixedFeeding, askedFeeding, carnivalDressUp, "cash_machine_17_5",
             "MysticalMixing04", "sort_kinds_41_1", "sort_places_41_9", "tidy_49_8", "one_each_18_6"}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        for (int move = 0; move < mostMoves && !player.isEnding(); ++move)
            flail(player);
        // A failure here leaves the whole test, so the games later in the list are not tried; the
        // trace names the one that stuck.
        ASSERT_TRUE(player.isEnding());
        player.waitForReport();
    }
}

TEST(Dressup, TheCarnivalTakesTheLookAfterTheStoredOne)
{
    // Each pair holds the stored number and the look expected next. A stored 3 leads to 4, a
    // stored 4 wraps round to 1, and both a missing number and the impossible -7 give look 1.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 1}, {1, 2}, {3, 4}, {4, 1}, {-7, 1}};
    for (auto [stored, look] : cases) {
        // The number is copied into the lambda under a name of its own, so the callback does not
        // depend on the structured binding.
        auto prepare = [number = stored](Runtime&, Platform& platform) {
            // With no number the key stays unwritten, which is the state of a first visit.
            if (number)
                platform.storage.open("carnivalGame").setInteger("carnivalGame_data", *number);
        };
        OpenedGame game({.game = carnivalDressUp}, {.prepare = prepare});
        // The new look is already stored once the game is open, before anything is dragged, so a
        // child who leaves at once still gets the following look next time.
        EXPECT_EQ(game.session.platform().storage.open("carnivalGame").integer("carnivalGame_data"), look);
        game.player.drag(game.player.child("set_1").require("obj1"), game.player.child("container"));
        // The scene's frame number is the look itself, and the dropped item shows up as a separate
        // copy inside the container.
        EXPECT_EQ(game.player.scene().currentFrame(), look);
        EXPECT_TRUE(game.player.child("container").require("obj1Copy").isVisible());
    }
}

TEST(Dressup, SetsComeOneAtATimeAndThePuppyBarksAtTheLastItem)
{
    OpenedGame game({.game = puppyDressUp});
    Player& player = game.player;
    for (int number = 1; number <= player.n(); ++number) {
        // Items 1 to 3 lie in the first set and the rest in the second. At number 3 the second set
        // must still be hidden; at number 4, after three drags, it must have appeared.
        EXPECT_EQ(player.child("set_2").isVisible(), number > 3);
        // Checked before each drag, so a bark brought on by any item but the last would be noticed
        // in the following pass.
        EXPECT_EQ(player.timesHeard("Puppy Bark"), 0);
        Clip& set = player.child(number > 3 ? "set_2" : "set_1");
        player.drag(set.require(numbered("obj", number)), player.child("container"));
    }
    EXPECT_EQ(player.timesHeard("Puppy Bark"), 1);
}

TEST(FeedAnim, RefusesAFoodWhileItChewsAndTakesItAfterwards)
{
    for (auto name : {plainFeeding, mixedFeeding}) {
        OpenedGame game({.game = name});
        Player& player = game.player;
        Clip& eater = player.child("_target");
        Clip& second = player.child("obj2");
        Point home = second.position();
        // A refused food has to return to its place among its siblings as well as to its position,
        // so both are noted before anything is dragged.
        int index = player.scene().indexOf(second);

        // This food is accepted and sets the eater chewing. No wait follows, because the next drag
        // has to arrive during the chewing.
        player.drag(player.child("obj3"), eater);
        player.makeMistake([&] { player.drag(second, eater); });
        EXPECT_EQ(second.position(), home) << name;
        EXPECT_EQ(player.scene().indexOf(second), index) << name;

        // Once the eater rests, the very food that was refused is taken, which shows that the
        // refusal did not use it up.
        player.waitForRest(eater);
        player.drag(second, eater);
        EXPECT_FALSE(second.isVisible()) << name;
    }
}

TEST(FeedAnim, TakesOnlyTheFoodThatItAsksFor)
{
    OpenedGame game({.game = askedFeeding});
    Player& player = game.player;
    Clip& eater = player.child("_target");
    // The first request is for obj1, so obj2 is refused although the eater is idle.
    player.makeMistake([&] { player.drag(player.child("obj2"), eater); });
    player.drag(player.child("obj1"), eater);
    // It is still chewing, and has not yet asked for the second.
    player.makeMistake([&] { player.drag(player.child("obj2"), eater); });
    EXPECT_TRUE(player.child("obj2").isVisible());
}

TEST(AtmPayments, IgnoresKeysDuringTheIntroAndRefusesOneThatIsAlreadyDown)
{
    OpenedGame game({.className = "AtmPayments"});
    Player& player = game.player;
    Clip& screen = player.child("AtmScreen");
    Clip& first = player.child("obj_1");
    player.tap(first);
    // Frame 2 of the screen shows the first request. The tap before it fell into the intro and
    // must have made neither a right nor a wrong sound.
    player.waitUntil("the first request", [&] { return screen.currentFrame() == 2; });
    EXPECT_EQ(player.rightSoundsHeard() + player.wrongSoundsHeard(), 0);

    player.tap(first);
    // The first tap on the key was accepted and moved the screen to frame 3. The second finds the
    // key down, counts as a mistake and leaves the screen on that frame.
    player.makeMistake([&] { player.tap(first); });
    EXPECT_EQ(screen.currentFrame(), 3);
}

TEST(MysticalMixing, PoursSoundAsTheGamesNameSays)
{
    // Each row gives the time from letting go to the sound. Sounds can differ within one game: in
    // MysticalMixing03 obj1 flows while obj4 pops, yet in MysticalMixing04 both flow.
    const struct {
        const char* game;
        const char* ingredient;
        Millis delay;
        const char* sound;
    } pours[] = {
        {"MysticalMixing01", "obj1", 900ms, "Bubble Pop"},
        {"MysticalMixing01", "obj4", 900ms, "Bubble Pop"},
        {"MysticalMixing01", "obj5", 500ms, "Water Flow"},
        {"MysticalMixing02", "obj1", 400ms, "Bubble Pop"},
        {"MysticalMixing03", "obj1", 400ms, "Water Flow"},
        {"MysticalMixing03", "obj4", 400ms, "Bubble Pop"},
        {"MysticalMixing04", "obj1", 900ms, "Water Flow"},
        {"MysticalMixing04", "obj4", 900ms, "Water Flow"},
    };
    for (const auto& expected : pours) {
        SCOPED_TRACE(std::string(expected.game) + " " + expected.ingredient);
        OpenedGame game({.game = expected.game});
        Player& player = game.player;
        player.press(player.child(expected.ingredient));
        // Carrying without letting go keeps the release a separate step, so the clock can be read
        // exactly when the ingredient is dropped.
        player.carry(player.child(expected.ingredient), Player::centreOf(player.child("mixture")));
        Millis dropped = game.session.now();
        player.release();
        // One second outlasts the longest delay in the table, 900 ms.
        player.wait(1s);
        ASSERT_TRUE(game.timeOf(expected.sound));
        EXPECT_NEAR(game.millisBetween(dropped, expected.sound), expected.delay.count(), frameInMillis);
    }
}

TEST(MysticalMixing, NeedsTwoPoursAndFillsTheBarOnlyWhileTheSpoonIsHeld)
{
    OpenedGame game({.className = "MysticalMixing"});
    Player& player = game.player;
    Clip& cauldron = player.child("mixture");
    // The same ingredient is poured twice. After the first pour the spoon has no effect and the
    // cauldron stays on frame 1; after the second the hint shows and the spoon takes it to frame
    // 2.
    for (int frameAfterSpoon : {1, 2}) {
        pour(player, "obj1");
        EXPECT_EQ(cauldron.require("spoonHint").isVisible(), frameAfterSpoon == 2);
        player.drag(player.child("spoon"), cauldron);
        ASSERT_EQ(cauldron.currentFrame(), frameAfterSpoon);
    }

    Clip& bar = player.child("cmpBar").require("loadingBar");
    for (int hold = 0; hold < 3; ++hold) {
        int before = bar.currentFrame();
        player.press(cauldron.require("spoon1"));
        player.wait(500ms);
        player.release();
        player.wait(500ms);
        // Read half a second after the release, so a movement still running out at that moment is
        // not held against the bar. The two seconds that follow must then add nothing.
        int after = bar.currentFrame();
        EXPECT_GT(after, before);
        player.wait(2s);
        EXPECT_EQ(bar.currentFrame(), after);
    }
}

}
