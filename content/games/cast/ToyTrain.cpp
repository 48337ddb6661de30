/*
 * Draws a toy steam engine with a driver, its wheels and the rails. The engine is a clip layered
 * from back to front, in which smoke and driver move by themselves while the rest stands still.
 */
#include "games/cast/ToyTrain.h"

#include "kit/Layout.h"
#include "kit/Sketch.h"

namespace content {

using namespace palette;
using namespace sketch;

namespace {

constexpr Color iron = rgb(0x7b7396);

Clip smoke()
{
    constexpr int frames = 44;
    const auto puff = disc({}, 26, white) + disc({26, 8}, 19, white) + disc({-22, 10}, 16, white);
    // Fades in over 6 frames, then drifts up and fades out over the other 38. It is invisible at
    // both ends, so the jump back at frame 44 does not show.
    const auto rising = Motion({.alpha = 0}).to(6, {.at = {4, -30}}, Ease::Linear);
    return looping(puff, Motion(rising).to(frames - 6, {.at = {70, -130}, .alpha = 0}, Ease::Out));
}

}

Art toyWheel(double radius, Color hub)
{
    return disc({}, radius, ink) + disc({}, radius * 0.68, cream) + disc({}, radius * 0.36, hub);
}

Clip toyEngine(const Pet& driver, Color color)
{
    const auto dark = color.darker(0.2);
    Clip clip;
    clip.add(smoke()).at(-304, -300);
    clip.add(box({-196, -350, 180, 200}, sky.lighter(0.75)));
    // The driver sits between the pale window behind and the cab in front, which hides everything
    // below the window. Added later, it would cover the posts and the roof.
    clip.add(driver.idle()).at(-106, -100).scaled(0.5);
    clip.add(layered({
        shape("M-326 -190 l-16 -86 h76 l-16 86 z", iron) + box({-350, -296, 92, 28}, sun, 12),
        disc({-236, -200}, 26, sun) + disc({-370, -150}, 22, sun),
        box({-370, -204, 220, 136}, color, 52) + repeated(box({-312, -204, 14, 130}, color.lighter(0.45)), 2, {70, 0}),
        repeated(box({-204, -350, 16, 170}, dark), 2, {180, 0}) + box({-204, -190, 196, 124}, dark, 14),
        box({-226, -380, 232, 40}, sun, 20) + fill(heart(54).moved({-106, -150}), white),
        shape("M-350 -80 l-52 66 h64 z", sun) + box({-366, -84, 366, 28}, iron, 12),
        repeated(toyWheel(38, color).moved({-302, -38}), 2, {84, 0}) + toyWheel(58, color).moved({-96, -58}),
    }));
    return clip;
}

Art rails(double y)
{
    constexpr double sleeperStep = 48;
    // The division is cut down to a whole number of sleepers.
    constexpr int sleepers = widestStage / sleeperStep;
    Path wooden;
    for (const auto place : row(sleepers, {0, y + 9}, sleeperStep))
        wooden.add(rect(Rect::around(place, {26, 10})));
    // The rail comes last, over the sleepers: with y = 0 it spans 0 to 6 and they span 4 to 14.
    return fill(wooden, brown) + box({-widestStage / 2, y, widestStage, 6}, iron);
}

}
