/*
 * Checks the geometry and look-up of the node tree without any touch events: bounds, scale,
 * clipping, opacity, names and the size of the stage. Most expected numbers are worked out by hand
 * from the small shapes that each test builds. Hit tests go through the stage, so they also cover
 * the way from stage to local coordinates.
 */
#include "RuntimeFixture.h"
#include "runtime/SceneError.h"
#include "runtime/Shape.h"

namespace plinkwood {

using Tree = RuntimeFixture;

TEST_F(Tree, BoundsIncludeHiddenChildrenAndLinesAndSizesChangeTheScale)
{
    auto& group = stage.addNew<Container>();
    addBox(group, "", {0, 0, 100, 50}).hide();
    auto& line = group.addNew<Shape>();
    line.setAlpha(0);
    line.graphics().beginLine(20, {}, {0, 0});
    line.graphics().lineTo({190, 0});
    // The line is 20 thick and reaches 10 past its ends, from -10 to 200; the hidden box gives the
    // bottom at 50.
    EXPECT_EQ(group.bounds(), (Rect{-10, -10, 210, 60}));

    group.setWidth(105);
    EXPECT_EQ(group.scaleX(), 0.5);
    // The height doubles from 60 to 120 and the width with it, from 105 to 210, so the earlier
    // squeeze is kept.
    group.scaleToHeight(120);
    EXPECT_EQ(group.bounds().size(), (Size{210, 120}));
    group.setRotation(450);
    EXPECT_EQ(group.rotation(), 90);
    EXPECT_NEAR(group.width(), 120, 1e-9);
}

TEST_F(Tree, ACurveIsMeasuredByItselfAndNotByItsControlPoints)
{
    Path arch;
    arch.curveTo({0, -100}, {100, -100}, {100, 0});
    // Halfway along, the curve is at 0.75 of its control points' height, so its top is -75 and not
    // -100.
    EXPECT_EQ(arch.bounds(), (Rect{0, -75, 100, 75}));

    Path loop;
    loop.lineTo({0, 400});
    loop.close();
    loop.curveTo({0, -100}, {100, -100}, {100, 0});
    EXPECT_EQ(loop.bounds(), (Rect{0, -75, 100, 475})) << "a close takes the pen back to the start";
}

TEST_F(Tree, OpacityIsCutTo256thsAtEveryWrite)
{
    auto& patch = addBox(stage, "", {0, 0, 1, 1});
    patch.setAlpha(0);
    int steps = 0;
    for (; patch.alpha() < 1; ++steps)
        patch.setAlpha(patch.alpha() + 0.03);
    // 0.03 is 7.68 of 256, cut to 7 at each write. After 36 steps alpha is 252/256, and the next
    // reaches 1; uncut it would take 34.
    EXPECT_EQ(steps, 37);
}

TEST_F(Tree, AClippedNodeIsHitAndMeasuredOnlyInside)
{
    auto& masked = stage.addNew<Container>();
    masked.setMask(std::make_shared<Path>(Path::circle({50, 50}, 50)));
    auto& later = addBox(masked, "", {-500, -500, 1000, 1000});
    EXPECT_NEAR(masked.width(), 100, 1e-9);
    EXPECT_EQ(stage.targetAt({50, 50}), &later);
    EXPECT_EQ(stage.targetAt({3, 3}), nullptr);

    auto& row = stage.addNew<Container>();
    auto& tile = addBox(row, "", {1000, 0, 400, 100});
    row.setPosition({300, 300});
    // The window's corner, not the tile's origin, lands on the row's position, so x 1000 shows at
    // 300 and the clip ends at 500.
    row.setScrollWindow(Rect{1000, 0, 200, 100});
    EXPECT_EQ(row.bounds(), (Rect{300, 300, 200, 100}));
    EXPECT_EQ(tile.stagePosition(), (Point{300, 300}));
    EXPECT_EQ(stage.targetAt({490, 350}), &tile);
    EXPECT_EQ(stage.targetAt({510, 350}), nullptr);
}

TEST_F(Tree, LookUpGivesTheLowestOfANameAndAMissingChildNamesItsMovie)
{
    auto& lower = addBox(stage, "twin", {});
    addBox(stage, "twin", {});
    EXPECT_EQ(stage.find<Container>("twin"), &lower);

    auto root = load({clipSymbol("")});
    EXPECT_THAT([&] { root->require("mainAct"); },
        testing::ThrowsMessage<SceneError>(R"(Movie "test" lacks the child "mainAct")"));
}

TEST_F(Tree, TheStageFollowsTheWindowsShapeWithinItsLimits)
{
    // The height stays 720 and the width is 720 times the window's aspect, held between 960 and
    // 1728: 600 by 900 would give 480 and gets 960.
    const std::pair<Size, double> cases[]{
        {{1024, 768}, 960}, {{1920, 1080}, 1280}, {{2520, 1080}, 1680}, {{600, 900}, 960}, {{5000, 1000}, 1728}};
    for (auto [window, width] : cases)
        EXPECT_EQ(Stage(window, runtime.journal()).size(), (Size{width, 720}));
    EXPECT_EQ(stage.fitInto({2000, 720}).map(Point{0, 0}), (Point{360, 0}));
}

}
