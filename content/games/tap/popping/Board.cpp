/*
 * Draws a pop-it board in coloured stripes, and the bubbles or balloons that sit on it. The
 * methods of Board stack layers made from the toy's outline, its parts behind and above, and the
 * rows of bubbles. The free functions give the looks of a single bubble, centred on the origin so
 * that Board::bubbles can move each to its place.
 */
#include "games/tap/popping/Board.h"

#include "games/tap/popping/Balloons.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"

namespace content::popping {

namespace {

using namespace sketch;

// The pads of neighbours meet, so no press falls between them.
Art onPad(const Art& art)
{
    return fill(rect(Size{fingerSize, fingerSize}), palette::clear) + art;
}

Art sunkBubble(Color color)
{
    const auto hollow = circle(bubbleRadius - 3);
    return fill(hollow.moved({0, 3}), color.lighter(0.3)) + fill(hollow, color.darker(0.36))
        + fill(intersect(hollow, hollow.moved({2, 11})), color.darker(0.2));
}

Art striped(const Path& area, const std::vector<Stripe>& stripes, double paleness)
{
    Art art;
    double top = -stageHeight;
    for (size_t index = 0; index < stripes.size(); ++index) {
        // Each stripe is painted from its top edge down past the toy, and the next one covers the
        // surplus. The edge lies halfway between two rows: bubbles at -40 and 40 meet at 0. So
        // stripes must run from top to bottom, and each needs a bubble.
        if (index > 0)
            top = (stripes[index - 1].bubbles.front().y + stripes[index].bubbles.front().y) / 2;
        const auto below = rect({-stageHeight, top, 2 * stageHeight, 2 * stageHeight});
        art += fill(intersect(area, below), stripes[index].color.lighter(paleness));
    }
    return art;
}

}

Art Board::plate() const
{
    // The lip takes the colour of the lowest stripe, so there must be at least one.
    const auto lip = fill(toy.outline.moved({0, lipHeight}), stripes.back().color.darker(0.3));
    return withRim(toy.behind + lip + striped(toy.outline, stripes, 0), 6)
        + line(grow(toy.outline, -5), palette::white.withAlpha(0.3), 5) + toy.above;
}

Art Board::palePlate() const
{
    // The pale stripes cover the parts that plate() drew on top, so those are painted once more.
    return plate() + striped(grow(toy.outline, -12), stripes, 0.78) + toy.above;
}

Art Board::bubbles(const std::function<Art(Color)>& lookOf) const
{
    Art art;
    for (const auto& stripe : stripes) {
        for (const auto place : stripe.bubbles)
            art += lookOf(stripe.color).moved(place);
    }
    return art;
}

Art raisedBubble(Color color)
{
    return disc({0, 4}, bubbleRadius, color.darker(0.25)) + disc({0, -1}, bubbleRadius - 1, color.lighter(0.22))
        + disc({-3, -5}, bubbleRadius - 11, color.lighter(0.36)) + line(arc({}, 26, 205, 255), palette::white, 7);
}

Art starryBubble(Color color)
{
    return sunkBubble(color) + withRim(plumpStar(26), 3);
}

Clip siliconeBubble(Color color)
{
    Clip sinking;
    sinking.add(sunkBubble(color));
    // The raised bubble shrinks away on frames 1 to 3 and a ring spreads until frame 7. On frame
    // 8, where the clip halts, only the sunk one is left.
    sinking.add(raisedBubble(color)).during(1, 3).play(Motion({.scale = 0.85}).to(2, {.scale = 0.45, .alpha = 0.4}));
    sinking.add(line(circle(bubbleRadius), palette::white, 6))
        .during(1, 7)
        .play(Motion().to(6, {.scale = 1.4, .alpha = 0}));
    sinking.add(onPad({}));
    return looks({onPad(raisedBubble(color)), sinking.lasts(8).stopAtEnd()});
}

Art pinnedBalloon(Color color)
{
    return knottedBalloon(BalloonShape::Pear, color, 78).fitted(fingerSize - 2);
}

Clip burstingBalloon(Color color)
{
    constexpr int frames = 13;
    Clip clip;
    // The pad is there on all frames, so the touch area stays the same when the balloon bursts.
    clip.add(onPad({}));
    clip.add(pinnedBalloon(color)).on(1);
    clip.add(withRim(plumpStar(30, color), 3)).from(2).play(motion::popIn(8), 2);
    clip.add(shreds(color, 84, frames - 3)).during(2, frames - 1).untouchable();
    return clip.lasts(frames).stopAt(1);
}

}
