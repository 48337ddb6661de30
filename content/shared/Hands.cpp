/*
 * Builds the two tutorial hands from one drawn hand and one ring. pointingHand sizes the shape
 * with its fingertip near the origin, the clips turn it about that point and add the ring there,
 * and framed finally sets the box by which the app scales them.
 */
#include "shared/Hands.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"

namespace content {

namespace {

constexpr double shownHeight = 0.15 * stageHeight;

// Seen from above and pointing up, so that it looks right however it is turned.
Art pointingHand(double length)
{
    constexpr Color skin = rgb(0xffc83d);
    constexpr Color crease = rgb(0xe39b1b);
    const auto outline = svgPath("M-11 2 a11 11 0 0 1 22 0 v30 a9.5 9.5 0 0 1 19 3 a9 9 0 0 1 18 4 a8.5 8.5 0 0 1 16 5 "
                                 "v22 q0 34 -36 34 h-6 q-20 0 -30 -15 l-24 -29 a9.5 9.5 0 0 1 13 -13 l8 8 z");
    const auto hand = outlined(outline, skin, crease, 2.5)
        + line(svgPath("M11 32 v14 M30 35 v13 M48 39 v11"), crease, 2.5)
        + fill(roundedRect({-6, -4, 12, 13}, 5.5), skin.lighter(0.55));
    // The rim comes after scaling, so it is equally thick on both hands; length does not include
    // it.
    return withRim(hand.scaled(length / hand.height()), 4);
}

Art touchRing(double radius)
{
    return line(circle(radius), palette::ink.withAlpha(0.15), 9) + line(circle(radius), palette::white, 5);
}

// With the box that makes the app show it unscaled, whichever frame it is on.
Clip framed(Clip clip)
{
    const auto bounds = clip.bounds();
    return clip.framedBy(Rect::around(bounds.centre(), {bounds.width, shownHeight}));
}

}

Clip tapHand()
{
    constexpr Point lifted{9, 14};
    constexpr int touchFrame = 9;
    Clip clip;
    clip.add(touchRing(30))
        .during(touchFrame, touchFrame + 10)
        .play(Motion({.scale = 0.4}).to(10, {.scale = 1.3, .alpha = 0}, Ease::Out), touchFrame);
    // The hand comes down in 8 frames, and the ring starts at frame 9, as it touches. With the
    // waits, one round takes 8 + 4 + 9 + 5 = 26 frames.
    clip.add(pointingHand(104).turned(-24))
        .play(Motion({.at = lifted}).to(touchFrame - 1, {}, Ease::In).wait(4).to(9, {.at = lifted}).wait(5));
    return framed(clip);
}

Clip dragHand()
{
    Clip clip;
    clip.add(fill(circle(22), palette::white.withAlpha(0.35)) + touchRing(22));
    clip.add(pointingHand(96).turned(90));
    return framed(clip);
}

}
