/*
 * Balloons are parked below the picture, launched in turn and counted as they are tapped. A tap
 * stops the rise, steps the balloon through its burst and fires the star. The star of the last
 * balloon leads to the end of the game.
 */
#include "Activities_files/tap/Ballon_Pop_Act.h"

#include "runtime/SceneError.h"

namespace plinkwood {

namespace {

constexpr Millis launchInterval = 100ms;
constexpr Millis riseTime = 1500ms;

Clip& firstClipOf(const Clip& parent)
{
    auto clips = parent.clips();
    if (clips.empty())
        throw SceneError("Movie \"" + parent.movieName() + "\" has a balloon without its inner clip");
    return *clips.front();
}

}

void Ballon_Pop_Act::start()
{
    hand().hide();
    double pictureHeight = scene().require("bg").height();
    for (Clip* clip : clipsStartingWith(scene(), "bub"))
        m_balloons.push_back({.clip = clip, .looks = &firstClipOf(*clip)});
    if (m_balloons.empty())
        throw SceneError("Movie \"" + root().movieName() + "\" lacks a child \"bub\"");

    Millis launch = 0ms;
    // A loop of its own, because the handlers keep references to the elements, and a growing
    // vector would move them. Launches fall at 100 ms, 200 ms, 300 ms and so on.
    for (Balloon& balloon : m_balloons) {
        balloon.looks->gotoAndStop(1);
        // In a picture 600 high, a balloon 100 high starts at y 650.
        balloon.clip->setY(pictureHeight + balloon.clip->height() / 2);
        balloon.tap = input().on(*balloon.clip, Touch::Tap, [this, &balloon] { onClick(balloon); });
        scope().after(launch += launchInterval, [this, &balloon] { applyTween(balloon); });
    }
}

void Ballon_Pop_Act::applyTween(Balloon& balloon)
{
    double top = scene().require("bg").y();
    balloon.rise = scope().tween(*balloon.clip, {.y = top, .duration = riseTime, .ease = Ease::StrongOut});
    input().after(riseTime, [this] { hand().show(); });
}

void Ballon_Pop_Act::onClick(Balloon& balloon)
{
    hand().hide();
    feedback().right();
    balloon.rise.cancel();
    balloon.tap.cancel();

    balloon.looks->nextFrame();
    Clip& burst = firstClipOf(*balloon.looks);
    // The change comes one frame before the burst would end: at frame 9 of 10.
    scope().onceAtFrame(burst, burst.totalFrames() - 1, [&balloon] { balloon.looks->nextFrame(); });

    Callback afterStar;
    // The count goes up at the tap, not after the burst. No balloon is then left to tap, so no
    // further star can replace this callback.
    if (++m_popped == m_balloons.size()) {
        hideButtons();
        afterStar = [this] { finish({.praiseAfter = 800ms, .reportAfter = 3500ms}); };
    }
    star().burstAt(balloon.clip->stagePosition(), afterStar);
}

}
