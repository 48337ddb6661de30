/*
 * Follows a five-frame clip as it plays, loops and jumps, and as code interferes with it. Its two
 * children repeat a seven-frame clip, so a child's own frame can be told apart from its parent's.
 * The tests move time on by whole frames and then look at frame numbers, children and the order in
 * which watchers and scripts ran. Jumps are wrapped in a runtime turn where the scripts they set
 * off matter.
 */
#include "RuntimeFixture.h"

namespace plinkwood {

using testing::ElementsAre;

class Timeline : public RuntimeFixture {
protected:
    // Five frames. "walker" spans them all and moves from 0 to 40; "guest" is there on frames 3 and 4.
    Ref<Clip> loadParade(const std::string& more = "")
    {
        // The seven-frame clip is symbol 1 and the parade is symbol 2, the root. The guest's track
        // comes first, so it lies beneath the walker. The extra text goes in after the tracks, as
        // more fields of the parade.
        return load({clipSymbol("frames: 7, tracks: [{symbol: 0, keys: [" + keyAt(1, 0) + "]}]"),
            clipSymbol(R"(frames: 5, labels: [{frame: 2, name: "two"}], tracks: [
                {symbol: 1, name: "guest", first_frame: 3, last_frame: 4, keys: [)"
                + keyAt(1, 0) + R"(]}, {symbol: 1, name: "walker", keys: [)" + keyAt(1, 0, "Linear") + ","
                + keyAt(5, 40) + "]}]" + more)});
    }
};

TEST_F(Timeline, LoopsOffTheStageAndKeepsChildrenThatSpanTheLoop)
{
    auto clip = loadParade();
    Clip& walker = clip->require("walker");
    std::vector<int> frames;
    scope.everyFrame([&] { frames.push_back(clip->currentFrame()); });
    waitFrames(6);
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 1, 2));
    EXPECT_EQ(clip->find("walker"), &walker);
    // The walker covers 40 in four steps, so it stands at 10 on frame 2.
    EXPECT_EQ(walker.x(), 10);

    clip->stop();
    waitFrames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Seven frames have passed since the start, exactly one round of the walker's own. Had the
    // loop rebuilt it, it would be on another frame.
    EXPECT_EQ(walker.currentFrame(), 1) << "a child plays on inside a stopped parent";
}

TEST_F(Timeline, AJumpBuildsItsFrameAtOnce)
{
    auto clip = loadParade();
    clip->gotoAndStop("two");
    EXPECT_EQ(clip->label(), "two");
    clip->nextFrame();
    EXPECT_EQ(clip->label(), "");
    Clip& guest = clip->require("guest");
    // The guest joins later than the walker but still goes below it, as the order of the tracks
    // demands.
    EXPECT_EQ(clip->indexOf(guest), 0);

    clip->gotoAndStop(99);
    // A jump past the end stops at the last frame.
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->find("guest"));
    EXPECT_EQ(guest.parent(), nullptr) << "a child that was looked up stays valid";
}

TEST_F(Timeline, LeavesAloneWhatCodeHasMovedOrTakenAway)
{
    auto clip = loadParade();
    clip->gotoAndPlay(3);
    clip->require("walker").setX(500);
    Clip& guest = stage.add(clip->require("guest"));
    waitFrames(1);
    // Frame 4 is still within the guest's span, but a child that code took away isn't made again.
    EXPECT_FALSE(clip->find("guest"));
    waitFrames(1);
    EXPECT_EQ(clip->require("walker").x(), 500);
    EXPECT_EQ(guest.parent(), &stage);

    clip->stopMovie();
    // Stopping the clip's movie reaches the guest even though it now sits on the stage.
    EXPECT_FALSE(guest.isPlaying());
}

TEST_F(Timeline, AScriptRunsOnEachEntryAfterTheWatchers)
{
    auto clip = loadParade();
    scope.atFrame(*clip, 2, note("replaced"));
    // A second script for the same frame takes the place of the first.
    scope.atFrame(*clip, 2, note("script"));
    Handle watcher = scope.everyFrame(note("watcher"));
    waitFrames(1);
    watcher.cancel();
    // The clip is already on frame 2, so this is no new entry and the script stays silent.
    runtime.run([&] { clip->gotoAndStop(2); });
    waitFrames(3);
    EXPECT_THAT(heard, ElementsAre("watcher", "script"));

    heard.clear();
    runtime.run([&] {
        clip->gotoAndStop(1);
        clip->gotoAndStop(2);
        heard.push_back("jumped");
    });
    // Leaving and coming back does count as an entry, but the script waits until the code that
    // jumped has finished.
    EXPECT_THAT(heard, ElementsAre("jumped", "script"));
}

TEST_F(Timeline, AWaitingScriptEndsWithItsClip)
{
    auto clip = loadParade();
    scope.atFrame(*clip, 2, note("script"));
    // Watchers run before the frame's script, so the clip is gone by the time its script would be
    // due.
    scope.everyFrame([&] { clip.reset(); });
    waitFrames(1);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Timeline, TheMoviesOwnActionsStopAndJumpUnlessAScriptTakesTheirPlace)
{
    auto stopping = loadParade(", actions: [{frame: 3, next: 0}]");
    auto looping = loadParade(", actions: [{frame: 4, next: 3}]");
    auto scripted = loadParade(", actions: [{frame: 3, next: 0}]");
    // Even an empty script replaces the movie's own stop, so this clip plays on to frame 5.
    scope.atFrame(*scripted, 3, [] {});
    waitFrames(4);
    EXPECT_EQ(stopping->currentFrame(), 3);
    EXPECT_EQ(looping->currentFrame(), 3);
    EXPECT_EQ(scripted->currentFrame(), 5);
}

TEST_F(Timeline, AStillSceneAsksForNoTurnAndAStallIsSkipped)
{
    auto clip = loadParade();
    clip->stopMovie();
    EXPECT_EQ(runtime.nextTurn(), std::nullopt);

    // This is 250 and a half frames of 40 ms. Starting to play at such an odd time must plan a
    // turn ahead, not one that is already overdue.
    wait(10'020ms);
    runtime.run([&] { clip->play(); });
    EXPECT_GT(runtime.nextTurn(), runtime.now());

    scope.every(50ms, note("timer"));
    // The clock leaps an hour while the runtime stands still. The single turn that follows moves
    // the clip by one frame and fires the timer once, with nothing made up for.
    clock.advanceTo(1h);
    wait(0ms);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_THAT(heard, ElementsAre("timer"));
}

}
