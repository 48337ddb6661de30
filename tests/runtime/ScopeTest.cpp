/*
 * Checks what a scope owns: event handlers, timers, tweens and sounds, all driven by a virtual
 * clock. Callbacks mostly write a word into the fixture's list, and the tests compare its order
 * after moving time on by exact amounts. That covers tearing a scope down from inside its own
 * callbacks, errors thrown in callbacks, the timing and rivalry of tweens, and the sharing of
 * sound channels.
 */
#include "RuntimeFixture.h"

namespace plinkwood {

using testing::ElementsAre;
using Scopes = RuntimeFixture;
using Tweens = RuntimeFixture;
using Sounds = RuntimeFixture;

TEST_F(Scopes, DestroyingAScopeFromAnyOfItsCallbacksEndsEverythingInIt)
{
    using Starter = std::function<void(Scope&, Clip&, Callback)>;
    // One starter for each way a scope can come to call back. Each of them goes through the same
    // teardown below.
    const Starter starters[]{
        [](Scope& owner, Clip& clip, Callback callback) { owner.on(clip, Touch::Press, callback); },
        [](Scope& owner, Clip&, Callback callback) { owner.on("event", callback); },
        [](Scope& owner, Clip&, Callback callback) { owner.on(DeviceEvent::BackKey, callback); },
        [](Scope& owner, Clip&, Callback callback) { owner.after(10ms, callback); },
        [](Scope& owner, Clip&, Callback callback) { owner.every(10ms, callback); },
        [](Scope& owner, Clip&, Callback callback) { owner.everyFrame(callback); },
        [](Scope& owner, Clip& clip, Callback callback) { owner.atFrame(clip, 2, callback); },
        [](Scope& owner, Clip& clip, Callback callback) {
            owner.tween(clip, {.duration = 10ms, .onUpdate = callback, .onEnd = callback});
        },
        [](Scope& owner, Clip&, Callback callback) { owner.play("beep", {.onEnd = callback}); },
    };
    // The fixture may hold subscriptions of its own, so the count is compared with this start and
    // not with zero.
    int before = Subscription::activeCount();
    for (const Starter& start : starters) {
        auto owner = std::make_unique<Scope>(runtime);
        auto clip = load({clipSymbol("frames: 3, tracks: [{symbol: 0, keys: [" + keyAt(1, 0) + "]}]")});
        stage.add(clip);
        // A hundred characters are too many for the usual small-string buffer, so the text is on
        // the heap. The callback reads its own copy after destroying the scope, which works only
        // if the running callback is kept alive.
        std::string survivor(100, 'x');
        Callback tearDown = [&, survivor] {
            owner.reset();
            stage.removeAll();
            clip.reset();
            heard.push_back(survivor);
        };
        // Started twice so that the first callback to run has to cancel its twin; otherwise the
        // word would be heard twice.
        start(*owner, *clip, tearDown);
        start(*owner, *clip, tearDown);
        owner->after(500ms, note("late"));

        // Every trigger is fired for every starter. After the one that tears things down, the rest
        // must find nothing left to call.
        runtime.press({5, 5});
        runtime.release({5, 5});
        runtime.run([&] { stage.dispatch("event"); });
        runtime.notify(DeviceEvent::BackKey);
        wait(1s);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(survivor)) << "starter " << &start - starters;
        EXPECT_EQ(Subscription::activeCount(), before);
    }
}

TEST_F(Scopes, AnErrorInACallbackIsHandledOnceTheCallbackHasUnwound)
{
    runtime.onError(note("recovered"));
    // Requiring a child that doesn't exist throws. The handler has to run before the second timer,
    // although both are due at the same moment.
    scope.after(10ms, [&] { stage.require("missing"); });
    scope.after(10ms, note("next"));
    wait(10ms);
    EXPECT_THAT(heard, ElementsAre("recovered", "next"));
}

// A scene's fault is the movie's, which the app survives. Any other is the code's: the sanitizers' build stops at it.
TEST_F(Scopes, AFaultOfTheCodeIsRecoveredOnlyOutsideTheSanitizersBuild)
{
    runtime.onError(note("recovered"));
    auto fault = [&] { runtime.run([] { throw std::logic_error("a fault of ours"); }); };
#ifdef PLINKWOOD_SANITIZE
    // The fault runs in a child process, so its end doesn't take the test program along.
    EXPECT_DEATH(fault(), "A fault in a callback: a fault of ours");
#else
    fault();
    EXPECT_THAT(heard, ElementsAre("recovered"));
#endif
}

TEST_F(Tweens, DelayRepeatAndEndExactly)
{
    auto& box = addBox(stage, "", {});
    std::optional<Millis> end;
    // Two repeats make three passes: out, back and out again. With the delay, the end falls at 500
    // + 3 * 1000 = 3500 ms.
    scope.tween(box, {.x = 100, .duration = 1s, .delay = 500ms, .repeats = 2, .reverses = true, .onEnd = [&] {
                          end = runtime.now();
                      }});
    wait(400ms);
    box.setX(20);
    wait(600ms);
    // The start is read when the delay ends, so it is 20. Halfway through the first pass the
    // default curve is at 0.75: 20 + 0.75 * 80 = 80.
    EXPECT_NEAR(box.x(), 80, 1e-6) << "three quarters of the way from where it was when the delay ended";
    wait(1500ms);
    // Now 2500 ms have passed, which is the end of the way back.
    EXPECT_NEAR(box.x(), 20, 1e-6);
    wait(5s);
    EXPECT_EQ(box.x(), 100);
    EXPECT_EQ(end, 3500ms);
}

TEST_F(Tweens, StepAt60HzOrByFramesAndYieldToNewerOnes)
{
    auto& box = addBox(stage, "", {});
    int timedSteps = 0;
    int countedSteps = 0;
    scope.tween(box, {.x = 500, .duration = 5s, .onEnd = note("overtaken")});
    // Takes x over from the tween above, which therefore never reports its end. The third one
    // moves only y and disturbs neither.
    scope.tween(box, {.x = 100, .duration = 1s, .onUpdate = [&] { ++timedSteps; }});
    scope.tween(box, {.y = 100, .frames = 7, .onUpdate = [&] { ++countedSteps; }});
    wait(10s);
    EXPECT_EQ(box.position(), (Point{100, 100}));
    EXPECT_EQ(timedSteps, 60);
    EXPECT_EQ(countedSteps, 7);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Tweens, EveryCurveIsUnbrokenFromStartToEnd)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::ElasticOut); ++ease) {
        // A thousandth of the way may change the value by 0.02 at most, so a jump between two
        // pieces of a curve would be caught.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease(ease), step / 1000.0), eased(Ease(ease), (step + 1) / 1000.0), 0.02) << ease;
    }
    EXPECT_NEAR(eased(Ease::BackOut, 0.58), 1.1, 0.001);
    // The curve is 1 - (1 - t) to the fifth power here; the value is exact in binary, so no
    // tolerance is needed.
    EXPECT_EQ(eased(Ease::StrongOut, 0.5), 1 - 1.0 / 32);
}

TEST_F(Sounds, EndAfterTheirPassesOrAreReportedLost)
{
    // The device knows only "beep", so the leading slash must be gone by the time it is asked.
    // Three passes of 100 ms end at 300 ms, which the waits of 299 and 1 straddle.
    scope.play("/beep", {.times = 3, .onEnd = note("ended"), .onLost = note("lost")});
    // A sound that can't start is reported in a later turn, not from within play. The one below is
    // stopped by the code itself and reports nothing.
    scope.play("nothing", {.onEnd = note("ended"), .onLost = note("missing")});
    scope.play("beep", {.onEnd = note("ended"), .onLost = note("lost")}).stop();
    EXPECT_THAT(heard, ElementsAre());
    wait(299ms);
    EXPECT_THAT(heard, ElementsAre("missing"));
    wait(1ms);

    scope.play("beep", {.times = SoundOptions::forever, .onEnd = note("ended"), .onLost = note("cut")});
    wait(1min);
    runtime.stopAllSounds();
    wait(0ms);
    EXPECT_THAT(heard, ElementsAre("missing", "ended", "cut"));
}

TEST_F(Sounds, ShareTheChannelsAndTheMasterVolume)
{
    Channel first = scope.play("beep", {.volume = 0.5});
    // The first sound has channel 0, and these take the rest. One more gets no channel and doesn't
    // push another out.
    for (int more = 1; more < AudioDevice::channelCount; ++more)
        scope.play("beep");
    EXPECT_FALSE(scope.play("beep").isPlaying());

    runtime.setMasterVolume(0.5);
    EXPECT_EQ(device.volumes.at(0), 0.25);
    first.setVolume(1);
    EXPECT_EQ(device.volumes.at(0), 0.5);
    scope.clear();
    // The device forgets a channel only when told to stop it, so an empty map shows that clearing
    // the scope stopped every sound.
    EXPECT_TRUE(device.volumes.empty());
}

}
