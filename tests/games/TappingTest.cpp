/*
 * Plays the games that are won by tapping: things that open in steps, moles, performers, growing
 * things. Most tests open a game, find the clip to tap, tap it and wait for it to rest, then
 * compare its frame and the sounds heard. Several tap again at a bad moment, to show that a tap
 * counts once. The last test works on the drawings themselves and finds a spot on a bystander, far
 * from the thing to which the hand points.
 */
#include "Activities_files/skeleton/CommonSounds.h"
#include "games/OpenedGame.h"
#include "playtest/FragileAssets.h"
#include "playtest/players/Players.h"
#include "runtime/Drawing.h"

namespace plinkwood {

namespace {

// Of the drawings that the node and its children show, the one whose middle lies farthest from the point: its middle.
std::optional<Point> farthestDrawnPoint(const Node& node, Point from)
{
    std::optional<Point> farthest;
    auto consider = [&](Point point) {
        if (!farthest || from.distanceTo(point) > from.distanceTo(*farthest))
            farthest = point;
    };
    // An invisible node hides its children too, so the whole branch is left out.
    if (!node.isVisible())
        return std::nullopt;
    if (const Drawing* drawing = node.drawing(); drawing && !drawing->paintedBounds().isEmpty()) {
        // Middles are converted to stage coordinates, so that those of nested nodes can be
        // compared with one another and with the given point.
        Point middle = node.toStage(drawing->paintedBounds().centre());
        // The middle of a box may lie in a gap of the shape, where a tap would go through, so it
        // counts only if the shape covers it.
        if (node.shapeContains(middle))
            consider(middle);
    }
    if (const auto* container = node.as<Container>()) {
        for (const auto& child : container->childList()) {
            // Each child returns the farthest point of its own branch, and the farthest of those
            // is the farthest of all. The result is empty if nothing suitable is drawn.
            if (auto point = farthestDrawnPoint(*child, from))
                consider(*point);
        }
    }
    return farthest;
}

Clip& enteredObject(Player& player)
{
    // This is a clip of the scene that happens to be called Player, not the helper that does the
    // tapping. It carries the object in, so the object is handed out only when that movement is
    // over.
    Clip& entry = player.child("Player");
    player.waitForRest(entry);
    return entry.require("breakPlayer");
}

}

TEST(TapToOpen, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.game = "gifts_52_1"}, 1000ms, 3350ms},
        {{.className = "TappingGame"}, 1000ms, 3350ms},
        {{.className = "SurpriseEgg"}, 450ms, 2800ms},
    });
}

TEST(TapToOpen, AStepIgnoresTapsAndEndsOnTheNextRest)
{
    // The rest is the frame on which the inner clip must stop after its first step.
    struct Case {
        const char* game;
        int rest;
        const char* secondSound;
    };
    for (auto [name, rest, secondSound] : {
             Case{"gifts_52_1", 63, "Tape 01"},
             Case{"Tapping_CarrotDropping_Game1", 101, "Tape 01"},
             Case{"Tapping_Juice_Game6", 18, "woodblock-slide-down"},
             Case{"deliveries_17_6", 18, "Fall Platform"},
         }) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        Clip& object = enteredObject(player);
        Clip& inner = object.require("innerMostChild");
        // An object with a hit area is tapped there, others on their own drawing. The point is
        // worked out once, so both taps land on the same spot whatever the first sets in motion.
        Point point = player.touchPoint(object.find("hitarea") ? object.require("hitarea") : object);

        player.tap(point);
        // Comes while the step is still playing. If it counted, there would be a second right
        // sound, or the clip would rest on a later frame.
        player.tap(point);
        player.waitForRest(inner);
        EXPECT_EQ(inner.currentFrame(), rest);
        EXPECT_EQ(player.rightSoundsHeard(), 1);
        EXPECT_EQ(player.timesHeard(secondSound), 1);
    }
}

TEST(TappingGame, TapsOnAnUnlabelledFrameLeaveItTappable)
{
    OpenedGame game({.game = "Tapping_Juice_Game6"});
    Player& player = game.player;
    Clip& object = enteredObject(player);
    Clip& inner = object.require("innerMostChild");
    // This frame has no label, so there is no step to play from it. The taps still sound right,
    // but the clip must stay where it is.
    inner.gotoAndStop(2);
    for (int tap = 0; tap < 3; ++tap)
        player.tap(object.require("hitarea"));
    EXPECT_EQ(inner.currentFrame(), 2);
    EXPECT_EQ(player.rightSoundsHeard(), 3);
}

TEST(TappingGame, AnObjectWithoutItsStepLabelLeadsBackToTheList)
{
    OpenedGame game({.game = "Tapping_Juice_Game6"});
    Clip& entry = game.player.child("Player");
    // The swap works only while the object is still coming in, before the game looks up its
    // labels.
    ASSERT_TRUE(entry.isPlaying());
    Clip& object = entry.require("breakPlayer");
    object.setName("");
    // A bare clip without labels now answers to the name under which the game looks for its
    // object.
    entry.add(make<Clip>()).setName("breakPlayer");

    game.session.wait(2s);
    // Stops here unless there is exactly one error, since the next line reads the first entry of
    // the list.
    ASSERT_EQ(game.session.errors().size(), 1);
    EXPECT_TRUE(contains(game.session.errors().front(), "lacks a label"));
    EXPECT_EQ(game.session.screen(), "SubSelectionScreen");
}

TEST(TapToOpen, ThePuppyChangesPlacesAtTheBurstAndBarksBeforeThePraise)
{
    OpenedGame game({.game = "Petcare_game12_giftbox_tapping games"});
    Player& player = game.player;
    Clip& object = enteredObject(player);
    Clip& inner = object.require("innerMostChild");
    // Before each tap the outer puppy is visible and the inner one hidden. The change may come
    // only with the step that ends on the last frame.
    while (!inner.isOnLastFrame()) {
        EXPECT_TRUE(player.child("Player").require("dogMC").isVisible());
        EXPECT_FALSE(inner.require("innerDogMC").isVisible());
        player.tap(object);
        player.waitForRest(inner);
    }
    EXPECT_FALSE(player.child("Player").require("dogMC").isVisible());
    EXPECT_TRUE(inner.require("innerDogMC").isVisible());

    player.waitForReport();
    // The values are unwrapped because an empty optional compares as less than any time: without
    // that, a bark that was never heard would pass the test.
    EXPECT_GT(game.timeOf(praiseWord).value(), game.timeOf("Puppy Bark").value());
}

TEST(TapToOpen, PraisesAlsoWhenTheBarkCannotBeHeard)
{
    FragileAssets assets;
    // The bark has to be lost before the session is made from these assets.
    assets.lose(puppyBark);
    Session session(assets.options());
    openGame(session, selectGames({.game = "Petcare_game12_giftbox_tapping games"}).at(0));
    // The missing sound is expected here, so the player counts it as heard and plays on.
    Player player(session, Player::MissingSounds::CountAsHeard);
    scriptFor(player.entry().class_name).play(player);
    player.waitForReport();
    player.wait(1s);

    auto isPraise = [](const Session::Event& event) {
        return event.kind == Journal::Kind::Sound && event.name.find(praiseWord) != std::string::npos;
    };
    // The praise normally follows the bark, so this shows that it does not wait for ever for a
    // sound that cannot play.
    EXPECT_TRUE(std::ranges::any_of(session.events(), isPraise));
}

TEST(WhackAMole, PraisesAndReportsOnTime)
{
    expectEnd({{.game = "peekaboo_30_1"}, 400ms, 2400ms});
}

TEST(WhackAMole, MissedMolesKeepComingOneAtATime)
{
    OpenedGame game({.game = "peekaboo_30_1"});
    Player& player = game.player;
    auto moles = player.scene().clipsContaining("mole");
    // Forty looks half a second apart cover 20 seconds without a tap. A count of 0 would mean that
    // the moles had stopped, 2 that they overlap.
    for (int look = 0; look < 40; ++look) {
        player.wait(500ms);
        ASSERT_EQ(std::ranges::count_if(moles, &Clip::isPlaying), 1);
    }
}

TEST(TapToPlay, AThingCountsOnceAndItsSoundPlaysOnce)
{
    OpenedGame game({.game = "performers_32_1"});
    Player& player = game.player;
    // Taps one thing as often as the game has things. If repeats counted, the game would be ending
    // after the loop.
    for (int tap = 0; tap < player.n(); ++tap) {
        player.tap(player.child("obj1"));
        player.wait(2s);
    }
    EXPECT_FALSE(player.isEnding());
    EXPECT_EQ(player.timesHeard("TapToPlay/Music/drum"), 1);
}

TEST(TapToPlay, WithASourceOneThingPlaysAtATime)
{
    OpenedGame game({.game = "gatherers_32_1"});
    Player& player = game.player;
    Clip& first = player.child("obj1");
    Point second = player.touchPoint(player.child("obj2"));

    player.tap(first);
    // Comes while the first thing is playing, with the source hidden, and must have no effect.
    player.tap(second);
    EXPECT_FALSE(player.child("obj2").isPlaying());
    EXPECT_FALSE(player.child("src").isVisible());

    player.waitForRest(first);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(player.child("src").isVisible());
    EXPECT_TRUE(player.child("_target").isPlaying());
}

TEST(TapToPlay, ReportsAWhileAfterTheLastThingHasPlayed)
{
    OpenedGame game({.game = "performers_32_1"});
    Player& player = game.player;
    player.tap(player.child("obj1"));
    player.tap(player.child("obj2"));
    // Neither tap waited for the other, so without a source both things play together. After a
    // second the game is ending, but the praise has yet to come.
    player.wait(1s);
    EXPECT_TRUE(player.isEnding());
    EXPECT_FALSE(game.timeOf(praiseWord));

    player.waitForReport();
    EXPECT_NEAR(game.millisBetween(praiseWord, StageEvent::backFromAct), 1500, frameInMillis);
}

TEST(TapToProgress, PraisesAndReportsOnTime)
{
    expectEnd({{.game = "growing_32_2"}, 0ms, 2200ms});
}

TEST(TapToProgress, MashingOneThingCountsItOnce)
{
    for (const char* name : {"growing_32_2", "bakery_taps_38_1"}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        Point point = player.touchPoint(player.child("obj1"));
        // Far more taps than the thing has use for. It ends on its last frame with one final
        // sound, and the game goes on because the other things are untouched.
        for (int tap = 0; tap < 30; ++tap)
            player.tap(point);
        EXPECT_TRUE(player.child("obj1").isOnLastFrame());
        EXPECT_FALSE(player.isEnding());
        EXPECT_EQ(player.timesHeard(player.entry().final_sound), 1);
    }
}

TEST(Onlookers, ATapOnAFriendBesideTheThingToTapDoesNothing)
{
    constexpr double farFromTheHand = 200;
    for (const char* name : {"eggs_51_1", "gifts_52_1", "bakery_taps_38_1", "harvest_18_2"}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        player.waitUntil("the hand", [&] { return player.isHandShown(); });
        Point pointed = player.hand().stagePosition();
        Container* thing = player.stage().targetAt(pointed);
        // The touch lands on the innermost node, so the search climbs to the nearest ancestor that
        // listens; that one is the thing to tap. It ends at null if none listens.
        while (thing && !thing->hasTouchListeners())
            thing = thing->parent();
        ASSERT_TRUE(thing);

        // Whoever stands beside the thing is drawn with it, farthest from where the hand points.
        auto onFriend = farthestDrawnPoint(*thing, pointed);
        // A point nearer than this could belong to the thing itself, and a tap there would prove
        // nothing.
        ASSERT_TRUE(onFriend && onFriend->distanceTo(pointed) > farFromTheHand);
        player.tap(*onFriend);
        player.wait(1s);
        EXPECT_EQ(player.rightSoundsHeard(), 0);
        // The hand still showing means that the tap was not taken as a move in the game.
        EXPECT_TRUE(player.isHandShown());
    }
}

}
