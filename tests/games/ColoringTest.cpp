/*
 * Checks the colouring games, from free painting with strokes, fills and undo to regions, numbers
 * and pixels that take one colour only. Painted shapes are added as children of their region, so
 * counting children tells what a touch has painted and what undo has removed. In most of the games
 * a colour is chosen by tapping a chip or swatch first, and the tests also try a wrong colour or
 * none at all. Several rules depend on time, so the lengths of presses and waits are chosen close
 * to the limits.
 */
#include "Activities_files/paint/Swatches.h"
#include "Activities_files/skeleton/ParticleSystem.h"
#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "games/OpenedGame.h"
#include "playtest/players/paint/ColoringPages.h"

namespace plinkwood {

namespace {

// Goes through the session itself because the length of the press has to be exact to the
// millisecond. The wait afterwards separates this touch from the next.
void holdFor(Player& player, Point spot, Millis length)
{
    player.session().press(spot);
    player.session().wait(length);
    player.session().release(spot);
    player.wait(100ms);
}

}

TEST(Coloring, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.className = "FlagColoring"}, 200ms, {}},
        {{.className = "PixelArt"}, 200ms, {}},
        {{.className = "ColorByNumber"}, 0ms, 1700ms},
        {{.game = "tap_color_40_1"}, 800ms, 3500ms},
        // Without a closing animation, and with one of a second.
        {{.game = "swatch_color_40_3"}, 800ms, 3500ms},
        {{.game = "swatch_color_40_1"}, 1780ms, 4480ms},
    });
}

TEST(Coloring, AFinishedPictureCheersOnTopOfEverything)
{
    for (auto [className, holder] :
        {std::pair{"FlagColoring", "mainAct"}, {"PixelArt", "mainAct"}, {"ColorByNumber", "actMc"}}) {
        OpenedGame game({.className = className});
        Clip& picture = game.player.root().require(holder);
        EXPECT_FALSE(picture.require("real").isVisible()) << className;
        game.player.wait(600ms);
        game.play();
        EXPECT_TRUE(picture.require("real").isVisible()) << className;
        // The last clip is drawn above the others, so the finished picture must be at the very end
        // of the list.
        EXPECT_EQ(picture.clipsContaining("real").back(), picture.clips().back()) << className;
    }
}

TEST(Coloring, ASwatchIsNamedAfterItsColour)
{
    // A name is an x and six hex digits in either case. Any other name gives 0: for "xFF80ZZ" a
    // parser that stops at the first bad digit would return 0xff80 instead.
    for (auto [name, color] : {std::pair{"xFF8000", 0xff8000u}, {"x00ff7f", 0x00ff7fu}, {"xFF80ZZ", 0u}, {"x", 0u}})
        EXPECT_EQ(colorOfSwatch(name), color) << name;
}

TEST(ColoringPages, OnlyAQuickTapWithAChipFillsAndUndoTakesBackOneShapeAtATime)
{
    OpenedGame game({.className = "ColoringPages"});
    Player& player = game.player;
    Clip& chip = *chipsOnShow(player).at(0);
    Clip& region = player.child("mc").require("region1");
    Point spot = player.touchPoint(region);
    // One child is the region's own area and not paint, so it is taken off the count.
    auto shapes = [&] { return region.childCount() - 1; };

    // No chip has been chosen yet, so the tap paints nothing.
    player.tap(spot);
    EXPECT_EQ(shapes(), 0);
    player.tap(chip);
    // At 201 ms the press is too long for a tap and leaves just its dot, one shape. The next one,
    // of 200 ms, still counts as quick and adds a dot and a fill, which makes three.
    holdFor(player, spot, 201ms);
    EXPECT_EQ(shapes(), 1);
    holdFor(player, spot, 200ms);
    EXPECT_EQ(shapes(), 3);

    player.press(spot);
    // The undo button is hidden while a finger is painting.
    EXPECT_FALSE(player.child("undo").isVisible());
    player.release();
    // The quick press on the fill painted a dot and a fill again.
    EXPECT_EQ(shapes(), 5);
    // Five shapes go one at a time. The sixth tap finds nothing to take back, and the sound, heard
    // five times in all, shows that it stayed silent too.
    for (int left : {4, 3, 2, 1, 0, 0}) {
        player.tap(player.child("undo"));
        EXPECT_EQ(shapes(), left);
    }
    EXPECT_EQ(player.timesHeard("BubbleBurst1"), 5);
}

TEST(ColoringPages, AStrokeOrATapThatStartsOnPaintPaintsItsRegionOver)
{
    OpenedGame game({.game = "coloring_page_58_39"});
    Player& player = game.player;
    auto chips = chipsOnShow(player);
    Clip& region = player.child("mc").require("region1");
    Clip& area = region.require("area");
    Point spot = player.touchPoint(area);
    auto shapes = [&] { return region.childCount() - 1; };
    auto particlesOnShow = [&] {
        // The list is kept in a variable because the iterator found below points into it.
        auto layers = player.stage().children();
        auto layer = std::ranges::find_if(layers, [](Node* node) { return node->as<ParticleSystem>(); });
        EXPECT_NE(layer, layers.end());
        // EXPECT_NE reports a missing layer but lets the code run on, so the end iterator must not
        // be dereferenced here.
        auto particles = layer == layers.end() ? std::vector<Node*>{} : (*layer)->as<ParticleSystem>()->children();
        return std::ranges::count_if(particles, [](Node* particle) { return particle->isVisible(); });
    };

    player.tap(*chips.at(0));
    player.press(spot);
    player.moveTo(spot + Point{40, 0}, 8);
    player.release();
    ASSERT_EQ(shapes(), 1);
    // The first stroke now covers the spot, and a touch there meets paint instead of the area. The
    // rest of the test means nothing without this, hence the ASSERT.
    ASSERT_FALSE(player.reaches(spot, area));

    enum class Press { Stroke, Tap };
    // A stroke adds one shape; a tap adds two, its dot and the fill.
    for (auto [touch, painted] : {std::pair{Press::Stroke, 1}, {Press::Tap, 2}}) {
        SCOPED_TRACE(touch == Press::Stroke ? "stroke" : "tap");
        int heard = player.timesHeard("Coloring.mp3");
        player.tap(*chips.at(1));
        player.wait(1s);
        if (touch == Press::Stroke) {
            player.press(spot);
            player.moveTo(spot + Point{0, 30}, 8);
            // The particles are counted before the release, while the stroke is still being drawn.
            EXPECT_GT(particlesOnShow(), 0);
            player.release();
        } else {
            player.tap(spot);
        }
        EXPECT_EQ(shapes(), 1 + painted);
        EXPECT_EQ(player.timesHeard("Coloring.mp3"), heard + 1);
        // Undoing this round's shapes brings back the single first stroke, so the second round
        // starts from the same picture.
        for (int left = painted; left > 0; --left)
            player.tap(player.child("undo"));
        EXPECT_EQ(shapes(), 1);
    }
}

TEST(ColoringPages, CountsOnceAsCompletedAfterTenSeconds)
{
    OpenedGame game({.className = "ColoringPages"});
    // The waits add up: after 9.5 s nothing is counted, after 10.1 s the page counts as played,
    // and at 30.1 s it has still been counted once only.
    for (auto [wait, completed] : {std::pair{9500ms, 0}, {600ms, 1}, {20000ms, 1}}) {
        game.player.wait(wait);
        EXPECT_EQ(storedObject("UserDetails").integer("gamesPlayed").value_or(0), completed);
    }
}

TEST(FlagColoring, ARegionTakesOnlyItsOwnChipAndTheFirstPaintBringsTheTick)
{
    OpenedGame game({.className = "FlagColoring"});
    Player& player = game.player;
    auto regions = player.child("flagMc").clipsContaining("$");
    // The text after the $ in a region's name is the name of the chip that fits it.
    player.tap(player.child(textAfter(regions.at(0)->name(), "$")));

    // The chip of the first region is tried on the second. Its child count stays at 1, so nothing
    // was painted, and the tick is not set either.
    player.tap(*regions.at(1));
    EXPECT_EQ(regions[1]->childCount(), 1);
    EXPECT_FALSE(theApp().actTick);
    player.tap(*regions[0]);
    EXPECT_TRUE(theApp().actTick);
    EXPECT_FALSE(player.isEnding());
}

TEST(ColorByNumber, AnotherColoursRegionIsWrongAndAFilledOneCountsOnce)
{
    OpenedGame game({.className = "ColorByNumber"});
    Player& player = game.player;
    player.wait(600ms);
    Clip& numbers = player.root().require("actMc").require("numbers");
    player.tap(player.root().require("colors").require("color1"));

    // txt2 belongs to another colour than the chosen one, so this tap has to be taken as a
    // mistake.
    player.makeMistake([&] { player.tap(numbers.require("txt2").stagePosition()); });
    // The first tap fills the region. If the other nineteen counted as well, there would be more
    // than one sound and the picture could end early.
    for (int tap = 0; tap < 20; ++tap)
        player.tap(numbers.require("txt1").stagePosition());
    EXPECT_EQ(player.timesHeard("ToungueClickDown"), 1);
    EXPECT_FALSE(player.isEnding());
}

TEST(PixelArt, OnlyMarkedPixelsFillAndAnotherSwatchUnmarksTheRest)
{
    OpenedGame game({.game = "pixels_39_2"});
    Player& player = game.player;
    auto reds = player.scene().clipsContaining("mc_R");
    // Without a chosen swatch no pixel is marked, so the tap leaves this one on frame 1.
    player.tap(*reds.at(0));
    EXPECT_EQ(reds[0]->currentFrame(), 1);

    player.tap(player.child("color_R"));
    player.tap(*reds[0]);
    // Choosing the swatch has marked the red pixels with frame 2, and filling one of them leaves
    // the others marked.
    EXPECT_EQ(reds.at(1)->currentFrame(), 2);
    // With another swatch chosen, the unfilled red pixel falls back to frame 1 and ignores the
    // tap, while the filled one keeps its last frame.
    player.tap(*player.scene().clipsContaining("color_").back());
    player.tap(*reds[1]);
    EXPECT_TRUE(reds[0]->isOnLastFrame());
    EXPECT_EQ(reds[1]->currentFrame(), 1);
}

TEST(ColouringAct, AColouredCloudGoesAfterASecondButTheLastOneStays)
{
    OpenedGame game({.game = "cloud_color_40_1"});
    Player& player = game.player;
    player.tap(player.child("color_1"));
    EXPECT_TRUE(player.child("color_1").isVisible());
    player.wait(900ms);
    EXPECT_FALSE(player.child("color_1").isVisible());

    for (int number = 2; number <= player.n(); ++number)
        player.tap(player.child(numbered("color_", number)));
    // This is longer than the time after which the first cloud had gone, so the last one is
    // staying for good and is not merely late.
    player.wait(1500ms);
    EXPECT_TRUE(player.child(numbered("color_", player.n())).isVisible());
}

TEST(ColouringAct, BrushingEndsAtTheReleaseAndLeavesTheButtons)
{
    OpenedGame game({.game = "NailArt_brush_1"});
    Player& player = game.player;
    Clip& brush = player.child("obj1");
    player.press(brush);
    // All nails are brushed within a single press, because lifting the finger is what ends this
    // game.
    for (Clip* nail : player.scene().clipsContaining("target"))
        player.carry(brush.require("_end"), Player::centreOf(*nail));
    // Everything is painted, but the finger is still down: even after five seconds there may be no
    // praise.
    player.wait(5s);
    EXPECT_FALSE(game.timeOf(praiseWord));

    Millis release = game.session.now();
    player.release();
    player.wait(3s);
    // The praise came about two seconds earlier, and the game still does not count as ending. The
    // report follows 3.7 s after the release.
    EXPECT_FALSE(player.isEnding());
    player.waitForReport();
    EXPECT_NEAR(game.millisBetween(release, praiseWord), 1000, 20);
    EXPECT_NEAR(game.millisBetween(release, StageEvent::backFromAct), 3700, 20);
}

}
