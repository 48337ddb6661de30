/*
 * Draws what carries the upper row of things: a shelf, a hill tinted to suit the backdrop, or a
 * viaduct. The shelf and the hill are drawn around y = 0 and then moved to the terrace line, while
 * the plants and the viaduct are placed from that line directly.
 */
#include "games/drag/placing/Terrace.h"

#include "kit/Layout.h"
#include "kit/PathOperations.h"
#include "kit/backdrops/Scenery.h"

namespace content::placing {

using namespace sketch;

namespace {

Art wallShelf()
{
    const auto bracket = shape("M300 20 h18 v62 q-18 -20 -18 -62z", palette::wood.darker(0.18));
    return (mirrored(bracket) + box({-440, 10, 880, 22}, palette::ink.withAlpha(0.07), 11)
        + box({-444, -2, 888, 24}, palette::wood, 10) + box({-436, -2, 872, 7}, palette::wood.lighter(0.35), 3))
        .moved({0, terraceLine});
}

// Its foot fades into whatever ground there is.
Art hill(Color color)
{
    constexpr double height = 140;
    // The crest rises about 31 above the terrace line in the middle, so feet on that line stand
    // within the hill, not on its rim.
    const auto outline = svgPath("M-680 140 C-560 100 -560 -8 -400 -18 Q0 -44 400 -18 C560 -8 560 100 680 140z");
    // Solid down to 106, which is 0.8 of the way from -30 to 140, then fading out, so the flat
    // bottom edge does not show.
    const Gradient slope{.from = {0, -30},
        .to = {0, height},
        .stops = {{0, color.lighter(0.22)}, {0.8, color}, {1, color.withAlpha(0)}}};
    return fill(outline, slope).moved({0, terraceLine});
}

Art grassyHill()
{
    constexpr Color grass = rgb(0x93d67c);
    const auto growth = scenery::bush({450, terraceLine + 26}, 130, rgb(0x6cc474))
        + scenery::flower({500, terraceLine + 90}, 44, palette::white);
    return hill(grass) + mirrored(growth);
}

}

Art terraceIn(Backdrop place)
{
    using enum Backdrop;
    switch (place) {
    case Sea:
    case Sky:
    case Space:
        return {};
    case Snow:
        return hill(rgb(0xeef5ff));
    case Beach:
    case Desert:
    case Savanna:
        return hill(rgb(0xf3d692));
    case Bathroom:
    case Bedroom:
    case Kitchen:
    case Party:
    case Playroom:
    case Shop:
    case Stage:
    case Workshop:
        return wallShelf();
    // A backdrop not named above gets grass, and so does one newly added to the enum.
    default:
        return grassyHill();
    }
}

Art viaduct()
{
    constexpr Color masonry = rgb(0xeedcc0);
    constexpr int archCount = 6;
    constexpr double span = widestStage / archCount;
    const Rect wall{-widestStage / 2, terraceLine, widestStage, 110};
    Path arches;
    // Centred on the foot of the wall, so only the upper half of each ellipse cuts into it: 75 of
    // the 110, with piers 56 wide between.
    for (const auto middle : row(archCount, {0, wall.bottom()}, span))
        arches.add(ellipse(middle, {span - 56, 150}));
    // The posts come first, as the road, from -74 to -50, has to cover their feet at -66.
    return repeated(box({wall.x + 20, wall.y - 44, 8, 40}, palette::white), archCount * 6, {span / 6, 0})
        + box({wall.x, wall.y - 48, wall.width, 8}, palette::white) + fill(subtract(rect(wall), arches), masonry)
        + box({wall.x, wall.y - 12, wall.width, 24}, rgb(0xb9b6c9))
        + box({wall.x, wall.y + 10, wall.width, 8}, masonry.darker(0.12));
}

}
