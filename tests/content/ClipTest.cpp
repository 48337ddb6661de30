/*
 * Checks the movie kit from building to storage: poses and lengths of clips are measured in
 * memory, then clips are written to bytes and read back to compare measures, traits and actions.
 * Shared victory and hand movies are held to the stage sizes at the end. Frames count from 1
 * throughout.
 */
#include "kit/MovieReader.h"
#include "kit/Scene.h"
#include "kit/Snapshot.h"
#include "shared/Hands.h"
#include "shared/Names.h"
#include "shared/Victories.h"

#include <gtest/gtest.h>
#include <movie_generated.h>

namespace content {
namespace {

Art square(double side)
{
    return fill(rect(Size{side, side}), palette::coral);
}

TEST(Clip, MotionsAreRelativeToTheRestingPoseAndSetTheLength)
{
    // The square is centred on its position, so at x 100 and scale 2 it spans 80 to 120. The slide
    // starts on frame 5 and takes 8 steps, which makes frame 13 the last. Frame 9 is halfway: 40
    // of the 80 down, so the top moves from -20 to 20. Frame 50 of the stopped clip still shows
    // the end pose.
    Clip clip;
    clip.add(square(20)).at(100, 0).scaled(2).from(3).play(motion::slideBy({0, 80}, 8, Ease::Linear), 5);
    EXPECT_EQ(clip.frames(), 13);
    EXPECT_TRUE(clip.bounds(2).isEmpty());
    EXPECT_EQ(clip.bounds(3), Rect(80, -20, 40, 40));
    EXPECT_EQ(clip.bounds(9), Rect(80, 20, 40, 40));
    EXPECT_EQ(snapshot(clip.stopAtEnd(), 50).bounds(), Rect(80, 60, 40, 40));
}

TEST(Clip, TravelKeepsAnEvenSpeedRoundCorners)
{
    // The way is 30 + 90 = 120 long, so 12 steps cover 10 each. Frame 4 is three steps in, exactly
    // at the corner, and frame 7 is six steps in, 30 down the second leg.
    const auto way = motion::travel({{0, 0}, {30, 0}, {30, 90}}, 12);
    EXPECT_EQ(way.frames(), 13);
    EXPECT_EQ(poseAt(way.keys(), 4).at, Point(30, 0));
    EXPECT_EQ(poseAt(way.keys(), 7).at, Point(30, 30));
}

TEST(MovieWriter, WhatIsWrittenCanBeReadBack)
{
    Clip clip;
    clip.add("box", square(20)).during(2, 9).play(motion::popIn(4), 3).untouchable().hidden();
    clip.add("title", Text{.size = {80, 30}, .text = "Hello"});
    clip.label(4, "open").jump(9, 2).stopAt(1).mask(circle(50)).solid();

    const auto movie = readMovie(writeMovie(clip, {{"Go", Button{square(1), square(2), square(3)}}}));
    const auto& box = movie.root.child("box");
    ASSERT_TRUE(box.symbol().clip()) << "named art must be a clip";
    EXPECT_TRUE(box.symbol().clip()->traits().solid);
    EXPECT_TRUE(box.traits().untouchable && box.traits().hidden);
    EXPECT_TRUE(!box.existsAt(1) && box.existsAt(9) && !box.existsAt(10));
    EXPECT_EQ(box.keys().front().ease, Ease::Back);
    // The pop starts on frame 3 and takes 4 steps, so its last key is on frame 7, although the box
    // stays until frame 9.
    EXPECT_EQ(box.keys().back().frame, 7);
    EXPECT_EQ(movie.root.child("title").symbol().text()->text, "Hello");
    EXPECT_EQ(movie.root.actions(), clip.actions());
    EXPECT_EQ(movie.root.traits().labels, clip.traits().labels);
    EXPECT_FALSE(movie.root.traits().mask.isEmpty());
    EXPECT_EQ(movie.exports.at("Go").button()->down.bounds().width, 3);
}

// The first two have the same points on their grids, which differ only in their steps.
TEST(MovieWriter, PathsOfEverySizeKeepTheirMeasures)
{
    Clip clip;
    for (const double side : {20.0, 40.0, 0.5, 1296.0, 9000.0})
        clip.add(square(side));
    // A side with no exact place on a decimal grid, hence the tolerance of 0.01 below.
    clip.add(square(333.333));
    const auto movie = readMovie(writeMovie(clip));
    // Children are compared in step, so they must be read in the order in which they were added.
    for (auto read = movie.root.children().begin(); const auto& written : clip.children())
        EXPECT_NEAR((read++)->symbol().bounds().width, written.symbol().bounds().width, 0.01);
}

TEST(MovieWriter, EqualSymbolsAreStoredOnce)
{
    Clip clip;
    for (const double side : {20, 20, 30, 20})
        clip.add(still(square(side)));
    const auto bytes = writeMovie(clip);
    EXPECT_EQ(movie::GetMovie(bytes.data())->symbols()->size(), 5u);
}

// The app scales these by their height on the first frame, so anything that stuck out would shrink them.
TEST(SharedMovies, MeasureAsHighAsTheAppShowsThem)
{
    for (int index = 0; index < victoryMovieCount; ++index) {
        const auto clip = victory(index);
        EXPECT_EQ(clip.bounds(), Rect::around({}, {widestStage, stageHeight})) << index;
        EXPECT_EQ(clip.frames(), 3 * framesPerSecond) << index;
        EXPECT_GT(
            clip.child("mc1").symbol().clip()->child("mc2").symbol().clip()->child("mc3").symbol().clip()->frames(), 2);
    }
    for (const auto& hand : {tapHand(), dragHand()})
        EXPECT_NEAR(hand.bounds().height, 0.15 * stageHeight, 6);
}

}
}
