/*
 * Sets up a clip of the stage's size and makes small animations from art, some that loop and some
 * that play once. The effects fit their motions to a fixed number of frames, so that loops close
 * and bursts end empty. starBurst only prepares the stars and leaves the flight to burst.
 */
#include "kit/Scene.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

namespace content {

Scene::Scene(double width)
{
    framedBy(Rect::around({}, {width, stageHeight}));
}

void Scene::hand(Point at)
{
    mark("_startPt", at);
}

void Scene::hand(Point from, Point to)
{
    hand(from);
    mark("_endPt", to);
}

Art padded(const Art& art, double leastSize)
{
    // The pad grows around the art's own centre: with a least size of 80, art of 10 by 200 gets
    // one of 80 by 200.
    const auto pad = art.bounds().united(Rect::around(art.bounds().centre(), {leastSize, leastSize}));
    return fill(rect(pad), palette::clear) + art;
}

Clip held(const Art& art, double growth)
{
    Clip clip;
    clip.add(withRim(art, 7)).scaled(growth);
    return clip.solid();
}

Clip idling(Symbol symbol, int variant)
{
    // Variants 0 to 4 give 44, 51, 58, 65 and 72; from 5 on they repeat.
    return looping(std::move(symbol), motion::bob(6, 44 + variant % 5 * 7));
}

Clip cheering(Symbol symbol, int delay)
{
    return looping(std::move(symbol), motion::cheer().delayed(delay));
}

Clip twinkling(Size around, int count)
{
    constexpr int period = 30;
    const auto twinkle = Motion({.alpha = 0}).to(5, {.at = {0, -6}}).to(10, {.at = {0, -16}, .alpha = 0});
    Clip clip;
    int index = 0;
    for (const auto place : ring(count, {}, around * 0.56)) {
        // The remainder staggers the starts yet leaves each twinkle time to finish within the
        // period.
        clip.add(plumpStar(12 + index % 3 * 4)).at(place).play(twinkle, 1 + index * 6 % (period - twinkle.frames()));
        ++index;
    }
    return clip.lasts(period);
}

Clip burst(double radius, const std::vector<Art>& bits, int count, int frames)
{
    // Two thirds of the time go to the fast flight and the rest to the fade: 14 frames give 8 and
    // 4.
    const int flight = (frames - 2) * 2 / 3;
    Clip clip;
    for (int index = 0; index < count; ++index) {
        const auto goal = polar(radius * (index % 2 ? 0.68 : 1), 360.0 * index / count - 90);
        // The bits are reused in turn, so there must be at least one.
        clip.add(bits[index % bits.size()])
            .during(1, frames - 1)
            .play(Motion({.scale = 0.2})
                      .to(flight, {.at = goal * 0.9}, Ease::Out)
                      .to(frames - 2 - flight, {.at = goal, .alpha = 0.1}, Ease::Linear));
    }
    return clip.lasts(frames).stopAtEnd().solid();
}

Clip starBurst(double radius, int frames, double starSize)
{
    std::vector<Art> stars;
    for (const auto color : palette::rainbow) {
        // Large and small stars alternate, and burst sends even places to the full radius and odd
        // ones to 0.68 of it, so the large ones fly furthest.
        stars.push_back(plumpStar(radius * starSize));
        stars.push_back(plumpStar(radius * starSize * 0.64, color));
    }
    return burst(radius, stars, 12, frames);
}

}
