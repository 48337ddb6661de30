/*
 * Builds the splash movie and queues it as a job. One clock drives the scene: landingOn() gives
 * the frame at which the chick reaches a bar, and the hop, the bar's dip and the letter's rise are
 * all timed from it. At logoFrame the loose letters give way to the whole logo, and around that
 * moment the stars twinkle and the chick hops once more.
 */
#include "screens/SplashScreen.h"

#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "screens/Logo.h"
#include "screens/Xylophone.h"

// Each bar that the chick lands on sends up a letter of the logo. It runs at 60 frames a second.

namespace content {

namespace {

using namespace xylophone;

constexpr int length = 120;
constexpr int hopFrames = 8;
constexpr int riseFrames = 20;

// Bar 0 is struck at frame 1 + 8 = 9, so the first hop starts at frame 1; bar 8 is struck at 1 +
// 72 = 73.
constexpr int landingOn(int index)
{
    return 1 + (index + 1) * hopFrames;
}

// The frame after the last letter has risen: 73 + 20 + 1 = 94.
constexpr int logoFrame = landingOn(barCount - 1) + riseFrames + 1;

void addLetters(Clip& scene)
{
    int index = 0;
    for (const auto& letter : logoLetters()) {
        const Art art = letter.scaled(logoScale).moved(logoPlace);
        const Point place = art.bounds().centre();
        // Offsets are relative to the letter's final place, so perch(index) - place starts it at
        // the bar and {} ends it in the logo.
        const Motion rise = Motion({.at = perch(index) - place, .scale = 0.2}).to(riseFrames, {}, Ease::Back);
        scene.add(art.centred()).at(place).during(landingOn(index), logoFrame - 1).play(rise, landingOn(index));
        ++index;
    }
    scene.add(logo().scaled(logoScale)).at(logoPlace).from(logoFrame);
}

void addChick(Clip& scene)
{
    const Point start = perch(0) + Point{-90, 40};
    Child& hopper = scene.add(chick().flipped());
    for (int index = 0; index < barCount; ++index) {
        const Point from = index == 0 ? start : perch(index - 1);
        hopper.play(hop(from, perch(index), hopFrames), landingOn(index) - hopFrames);
    }
    const Point end = perch(barCount - 1);
    // This hop on the spot takes 16 frames from 94, which fits within length.
    hopper.play(hop(end, end, 2 * hopFrames), logoFrame);
}

void addStars(Clip& scene)
{
    int start = logoFrame - 8;
    for (Point offset : {Point{-425, -85}, Point{-190, -125}, Point{120, -105}, Point{430, -90}, Point{290, 105}}) {
        const Motion twinkle = motion::popIn(10).wait(2).then(motion::popOut(8));
        scene.add(plumpStar(26))
            .at(logoPlace + offset)
            .during(start, start + twinkle.frames() - 1)
            .play(twinkle, start);
        start += 3;
    }
}

Clip splash()
{
    Clip scene = setting();
    for (int index = 0; index < barCount; ++index)
        scene.add(bar(index)).at(barPlace(index)).play(dip(15), landingOn(index));
    addLetters(scene);
    addChick(scene);
    addStars(scene);
    return scene.lasts(length).stopAtEnd();
}

}

void addSplashScreen(Jobs& jobs)
{
    jobs.add("AppSWFs/QzSplashScreen.movie", "", [] { return writeMovie("wob_main", splash()); });
}

}
