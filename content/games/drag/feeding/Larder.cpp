/*
 * Works out how a larder is divided into shelves, where the things on it go, and how it looks in
 * each kind of place. The number of things decides the size of a food, the number of shelves and
 * so the height. places and art both work from foodSide, headroom and lowestShelf, which keeps the
 * foods standing on the planks that are drawn. Changing a measure in one of them alone would leave
 * foods floating or sunk.
 */
#include "games/drag/feeding/Larder.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content {

using namespace sketch;

namespace {

// Larders are drawn about the middle of their lowest shelf, and reach up to `top`. A larder stands further back than
// the animal, so that its foot ends above the Next button on the narrowest stage.
constexpr double ground = 100;
// The larder's foot is `ground` below this shelf, and so 70 above the line on which the animal
// stands.
constexpr Point lowestShelf{272, Larder::footLine - 70 - ground};
constexpr double halfWidth = 150;
constexpr double headroom = 22;

int shelvesFor(int things)
{
    // Two things to a shelf, rounded up, but never fewer than two shelves: 5 things need 3. Two
    // things get a shelf each, which matches the single column in places.
    return std::max(2, (things + 1) / 2);
}

Rect opening(double top)
{
    // Upwards is negative, so top must be below zero and -top is the height.
    return {-halfWidth, top, 2 * halfWidth, -top};
}

Art awning(Color color)
{
    constexpr int stripes = 7;
    constexpr double width = 48;
    Art art;
    bool isColored = false;
    for (const auto middle : row(stripes, {}, width)) {
        // Seven stripes of 48 span -168 to 168. The flag flips before it is used, so the first and
        // the last stripe are both colored.
        const auto stripe = rect({middle.x - width / 2, -50, width, 42}).add(circle({middle.x, -8}, width / 2));
        art += fill(stripe, (isColored = !isColored) ? color : palette::white);
    }
    return art + box({-174, -62, 348, 16}, color.darker(0.15), 8);
}

Art barrow(double top, Color color)
{
    const auto timber = palette::wood.darker(0.12);
    const auto wheel = disc({}, 44, color.darker(0.15)) + disc({}, 32, palette::cream)
        + stroke("M-32 0 H32 M-16 -28 L16 28 M16 -28 L-16 28", color, 6) + disc({}, 10, color.darker(0.15));
    return layered({
        box(opening(top), color.lighter(0.8)),
        mirrored(box({halfWidth - 4, top, 14, -top}, timber, 5)),
        box({-160, 0, 320, 68}, palette::wood, 10),
        box({-152, 38, 304, 4}, timber),
        mirrored(wheel.moved({92, ground - 42})),
        awning(color).moved({0, top}),
    });
}

Art hollowTree(double top)
{
    constexpr Color bark = rgb(0xa9744c);
    constexpr Color leaves = rgb(0x4cb866);
    const auto roots
        = shape("M-168 0 Q-168 70 -190 100 H-110 L-84 88 L-60 104 H50 L80 88 L106 100 H190 Q168 70 168 0z", bark)
        + stroke("M-96 34 q4 20 -8 36 M10 40 v34 M104 32 q-2 22 10 38", bark.darker(0.15), 7);
    const auto crown = mirrored(disc({130, -50}, 66, leaves.darker(0.1)) + disc({62, -76}, 76, leaves))
        + oval({0, -50}, {190, 104}, leaves)
        + repeated(stroke("M-104 -70 q14 16 28 0", leaves.lighter(0.35), 6), 3, {90, 0});
    // The trunk ends at 2, just past the top of the roots, so no gap shows between them.
    return box({-168, top - 30, 336, 32 - top}, bark) + roots + box(opening(top), rgb(0xd9ae88), 20)
        + crown.moved({0, top - 4});
}

Art fridge(double top, Color color)
{
    const auto enamel = color.lighter(0.3);
    return layered({
        mirrored(box({100, ground - 20, 36, 20}, palette::grey.darker(), 6)),
        box({-168, top - 22, 336, ground + 12 - top}, enamel, 36),
        box(opening(top), rgb(0xe6f7ff), 20),
        fill(wedge({0, top}, 16, 0, 180), palette::sun.lighter()),
        box({-halfWidth, 24, 2 * halfWidth, 52}, enamel.lighter(0.4), 14),
        box({-44, 42, 88, 14}, palette::white, 7),
    });
}

Art iceCave(double top)
{
    constexpr Color ice = rgb(0x8fd0f2);
    const auto icicles = repeated(shape("M-138 -4 h26 l-13 30z M-108 -4 h20 l-10 18z", palette::white), 5, {56, 0});
    return box({-170, top - 30, 340, ground + 30 - top}, ice, 26) + box(opening(top), rgb(0xe0f4ff), 16)
        + stroke("M-160 56 H160 M-60 18 V56 M60 18 V56 M0 56 V92 M-116 56 V92 M116 56 V92", ice.lighter(0.5), 5)
        + (box({-182, -52, 364, 54}, palette::white, 27) + icicles).moved({0, top});
}

}

double Larder::foodSide() const
{
    // Two columns lie 146 apart, so foods of 134 reach 73 + 67 = 140 from the middle, within the
    // half width of 150. A larger size for 3 or more things has to keep within that.
    return things <= 2 ? 164 : things <= 4 ? 134 : 116;
}

std::vector<Point> Larder::places() const
{
    const double step = foodSide() + headroom;
    // This is the middle of the whole grid: half a food above the lowest shelf, and up by half the
    // distance between the lowest and the highest row. The bottom row then stands exactly on the
    // lowest shelf.
    const Point centre = lowestShelf - Point{0, foodSide() / 2 + (shelvesFor(things) - 1) * step / 2};
    return grid(things, things <= 2 ? 1 : 2, centre, {146, step});
}

Art Larder::art(Backdrop place, Color color) const
{
    using enum Backdrop;
    const double step = foodSide() + headroom;
    // Five things give 3 shelves with a step of 116 + 22 = 138, so the top is at -420.
    const double top = -shelvesFor(things) * step - 6;
    const auto furnished = [&](const Art& body, Color planks) {
        const auto plank = box({-halfWidth - 10, 0, 2 * halfWidth + 20, 14}, planks, 7);
        // The planks come after the body so as to lie on its back wall, and go up from 0, one step
        // apart, like the rows of foods.
        const auto whole
            = groundShadow(380).moved({0, ground}) + body + repeated(plank, shelvesFor(things), {0, -step});
        return whole.moved(lowestShelf);
    };
    // The crown rises well above the top shelf, so it is cut off at the edge of the stage. This
    // has to follow the move to lowestShelf, because the cutting rectangle is in stage
    // coordinates.
    if (place == Forest || place == Jungle)
        return clipped(furnished(hollowTree(top), palette::wood), rect(Size{widestStage, stageHeight}));
    if (place == Kitchen || place == Playroom || place == Space)
        return furnished(fridge(top, color), palette::sky.lighter(0.55));
    if (place == Snow)
        return furnished(iceCave(top), palette::white);
    // Any place not named above gets the barrow.
    return furnished(barrow(top, color), palette::wood.darker(0.2));
}

}
