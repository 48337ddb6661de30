/*
 * Draws balloons and soap bubbles, and the clips in which they burst. Balloons are built at a
 * fixed size and scaled to the width asked for, while bubbles and bursts are measured in parts of
 * their radius. Both clips finish moving on the last frame but one and halt on an empty one, so
 * they can sit in a longer timeline and leave nothing behind.
 */
#include "games/tap/popping/Balloons.h"

#include "kit/PathOperations.h"

namespace content::popping {

namespace {

// 100 wide.
Path skinOf(BalloonShape shape)
{
    switch (shape) {
    case BalloonShape::Pear:
        return svgPath("M0 -58 C30 -58 50 -37 50 -9 C50 26 24 58 0 58 C-24 58 -50 26 -50 -9 C-50 -37 -30 -58 0 -58 z");
    case BalloonShape::Round:
        return ellipse({100, 104});
    case BalloonShape::Heart:
        return svgPath(
            "M0 -36 C14 -62 54 -54 54 -14 C54 18 22 42 0 56 C-22 42 -54 18 -54 -14 C-54 -54 -14 -62 0 -36 z");
    case BalloonShape::Star:
        return star(62, 6, 0.72, 9);
    case BalloonShape::Bear:
        return ellipse({0, 4}, {100, 98}).add(circle({-33, -39}, 18)).add(circle({33, -39}, 18));
    }
    return {};
}

}

Art knottedBalloon(BalloonShape shape, Color color, double width)
{
    const double scale = width / 100;
    const auto skin = skinOf(shape).scaled(scale);
    const auto knot = roundedPolygon({{0, -7}, {10, 9}, {-10, 9}}, 4).scaled(scale).moved({0, skin.bounds().bottom()});
    // The skin shifted up and left, cut to the skin itself, leaves a darker crescent along the
    // lower right edge.
    const auto lit = intersect(skin, skin.moved(Point{-6, -6} * scale));
    const auto shine = ellipse({10, 20}).turned(38).moved({-30, -27}).scaled(scale);
    return fill(knot, color.darker(0.18)) + fill(skin, color.darker(0.1)) + fill(lit, color)
        + fill(shine, palette::white.withAlpha(0.6));
}

Clip shreds(Color color, double radius, int frames)
{
    constexpr int count = 9;
    constexpr int flashFrames = 3;
    const auto scrap = svgPath("M-20 -8 q12 -14 26 -8 l-3 8 l17 4 q-6 18 -22 20 l1 -11 l-16 3 z").scaled(radius / 115);
    Clip clip;
    clip.add(fill(star(radius * 0.7, 9, 0.55, 3), palette::white))
        .during(1, flashFrames)
        .play(Motion({.scale = 0.7}).to(flashFrames - 1, {.scale = 1.1, .alpha = 0.5}));
    for (int index = 0; index < count; ++index) {
        const double angle = 360.0 * index / count + 12;
        const auto goal = polar(radius * (index % 2 ? 0.75 : 1), angle);
        // Half the frames carry a scrap out, and the rest let it sink and fade: 10 frames give 5
        // and 3, so the movement ends on frame 9.
        const int flight = frames / 2;
        clip.add(fill(scrap.turned(angle), index % 3 ? color : color.darker(0.15)))
            .during(1, frames - 1)
            .play(Motion({.at = goal * 0.35})
                      .to(flight, {.at = goal, .turn = 70}, Ease::Out)
                      .to(frames - 2 - flight, {.at = goal + Point{0, radius * 0.3}, .turn = 120, .alpha = 0.1},
                          Ease::In));
    }
    return clip.lasts(frames).stopAtEnd().solid();
}

Clip droplets(Color color, double radius, int frames)
{
    Art ring;
    for (int angle = 0; angle < 360; angle += 30) {
        // The streaks end at 0.94 of the radius plus half their width, about 0.98, and the ring
        // never grows past full size, which keeps it in the bubble's box.
        ring += line(segment(polar(radius * 0.74, angle), polar(radius * 0.94, angle)), palette::white, radius * 0.08);
        ring += fill(circle(polar(radius * 0.72, angle + 15), radius * 0.07), color);
    }
    Clip clip;
    // This needs more than 5 frames: 3 go to growing, and frames - 5 to fading.
    clip.add(ring)
        .during(1, frames - 1)
        .play(Motion({.scale = 0.7}).to(3, {}, Ease::Out).to(frames - 5, {.alpha = 0.1}));
    return clip.lasts(frames).stopAtEnd().solid();
}

Art bubbleWith(const Art& picture, Color tint, double radius)
{
    const auto film = radialGradient({}, radius, palette::white.withAlpha(0.85), tint.lighter(0.6).withAlpha(0.8));
    // The outer line reaches exactly to the radius, 0.98 plus half of 0.04. The picture lies over
    // the film, and the shine over both.
    return fill(circle(radius * 0.96), film) + line(circle(radius * 0.92), tint.lighter(0.15), radius * 0.08)
        + line(circle(radius * 0.98), palette::white, radius * 0.04) + picture.fitted(radius * 1.15)
        + line(arc({}, radius * 0.76, 205, 245), palette::white, radius * 0.11);
}

}
