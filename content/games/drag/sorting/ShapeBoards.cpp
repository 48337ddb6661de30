/*
 * Draws six scenes around a wall rectangle that the caller works out, and lists each with its
 * backdrop and wall colour in one table. The sort-by-shape game takes a row of that table, sizes
 * the wall for its holes and calls the row's function pointer. Trimmings are placed from the
 * wall's edges, so they follow it as it widens. Every scene gets its animal through peeping, and
 * the mirrored parts rely on the wall being centred on x = 0.
 */
#include "games/drag/sorting/ShapeBoards.h"

#include "games/cast/ToyTrain.h"
#include "games/drag/sorting/Hosts.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content {

using namespace sketch;
using namespace palette;

namespace {

// The drop follows how far the feet reach under the wall: the wheels of the bus end 22 + 42 = 64
// below it, and its shadow lies at 62.
Art shadowBelow(const Rect& wall, double drop)
{
    return groundShadow(wall.width * 1.08).moved(wall.at(0.5, 1) + Point{0, drop});
}

// Animals look over the top of `front`, with their chins on these points.
Clip peeping(const std::string& species, const std::vector<Point>& chins, const Art& front, const Art& hat = {})
{
    // Position and size must share this scale: taking away the scaled neck puts the neck itself on
    // the chin point. The hat is placed the same way, so it has to be drawn in the animal's own
    // coordinates.
    constexpr double scale = 0.46;
    const Symbol animal = pet(species).idle();
    Clip clip;
    for (const auto chin : chins) {
        clip.add(animal).at(chin - Pet::neck * scale).scaled(scale);
        clip.add(hat).at(chin - Pet::neck * scale).scaled(scale);
    }
    clip.add(front);
    return clip;
}

Clip toyBox(const Rect& wall, Color color)
{
    // The bear's feet are 32 above the wall and the lid, drawn later, starts 34 above it, so no
    // gap shows between them.
    const Point lidEnd = wall.at(1, 0) - Point{70, 32};
    return peeping("puppy", {wall.at(0, 0) + Point{80, -44}},
        layered({
            shadowBelow(wall, 26),
            picture("teddy-bear", 110).standingOn(lidEnd),
            line(roundedRect({-80, wall.top() - 84, 160, 110}, 40), sky, 22),
            mirrored(box({wall.right() - 110, wall.bottom() - 10, 70, 38}, sky, 14)),
            raised(roundedRect(wall, 28), color),
            raised(roundedRect({wall.x - 16, wall.top() - 34, wall.width + 32, 38}, 18), coral),
        }));
}

Clip house(const Rect& wall, Color color)
{
    const Point ridge{wall.width * 0.3, wall.top() - 140};
    const Point eave{wall.right() + 46, wall.top() + 6};
    const Point window{0, wall.top() - 84};
    // One tile is 44 wide and the ridge is twice ridge.x, hence the division by 22. Rounding down
    // keeps the row within the ridge: a wall of 508 gives 152.4 / 22, so 6 tiles, 264 across a
    // ridge of about 305.
    const auto tiles
        = repeated(stroke("M0 0 q22 26 44 0", coral.lighter(0.3), 5), static_cast<int>(ridge.x / 22), {44, 0});

    Clip clip;
    clip.add(layered({
        shadowBelow(wall, 16),
        box({ridge.x - 60, ridge.y - 34, 52, 60}, brown, 8) + box({ridge.x - 68, ridge.y - 42, 68, 18}, wood, 8),
        box({wall.x, wall.y, wall.width, wall.height + 16}, color, 10),
        raised(roundedPolygon({ridge, eave, {-eave.x, eave.y}, {-ridge.x, ridge.y}}, 20), coral),
        repeated(tiles.centred({0, ridge.y + 34}), 3, {0, 40}),
        mirrored(disc(wall.at(1, 1), 30, leaf) + disc(wall.at(1, 1) + Point{34, 8}, 21, leaf.darker(0.12))),
        disc(window, 84, white) + disc(window, 74, sky.lighter(0.6)),
    }));
    // Added after the house to be in front of the pane, and cut to the pane's radius of 74 so that
    // the white rim of 84 stays uncovered.
    clip.add(peeping("cat", {window + Point{0, 58}}, {}).mask(circle(window, 74)));
    return clip;
}

Clip bus(const Rect& wall, Color color)
{
    const Point axle{wall.width * 0.33, wall.bottom() + 22};
    return peeping("panda", row(3, wall.at(0.5, 0) - Point{0, 52}, wall.width * 0.3),
        layered({
            shadowBelow(wall, 62),
            box({wall.x + 20, wall.top() - 44, wall.width - 40, 60}, white, 18),
            repeated(plumpStar(11, coral), 7, {wall.width / 9, 0}).centred(wall.at(0.5, 0) - Point{0, 27}),
            box({wall.x - 60, wall.centre().y, 120, wall.height / 2 + 18}, color.darker(0.08), 32),
            box({wall.x, wall.top() - 10, wall.width, wall.height + 28}, color, 44),
            box({wall.x - 68, wall.bottom(), wall.width + 80, 22}, white, 11),
            oval({wall.x - 52, wall.centre().y + 44}, {24, 34}, sun),
            mirrored(toyWheel(42, coral).moved(axle)),
        }));
}

Clip submarine(const Rect& wall, Color color)
{
    const Point stern = wall.at(1, 0.5) + Point{38, 0};
    const Point hatch = wall.at(0.5, 0) - Point{0, 30};
    // The dome belongs to the front, which is painted over the frog, so its fill must stay
    // see-through.
    const auto dome = svgPath("M-92 0 v-50 a92 92 0 0 1 184 0 v50 z").moved(hatch);
    return peeping("frog", {hatch - Point{0, 6}},
        layered({
            (stroke("M0 0 v-100 h-40", grey, 20) + oval({-48, -100}, {18, 34}, coral)).moved(hatch + Point{-170, 30}),
            outlined(dome, white.withAlpha(0.25), white, 7)
                + box(Rect::around(hatch + Point{0, 14}, {220, 44}), coral, 18),
            oval(stern + Point{14, -38}, {30, 76}, coral) + oval(stern + Point{14, 38}, {30, 76}, coral),
            raised(roundedRect({wall.x - 42, wall.y - 8, wall.width + 84, wall.height + 16}, wall.height * 0.5), color),
            repeated(disc({}, 5, color.darker(0.2)), 9, {wall.width / 11, 0}).centred(wall.at(0.5, 0) + Point{0, 6}),
        }));
}

Clip dough(const Rect& wall, Color color)
{
    const auto edge = wall.grown(14);
    const auto board = wall.grown(40);
    // The corners dip inside the wall, deepest at the bottom: for a wall 270 high, 0.12 of 298
    // less 14 is about 22, within the 30 that the game leaves below its holes.
    const auto pastry
        = blob({edge.at(0.02, 0.1), edge.at(0.25, 0), edge.at(0.5, 0.04), edge.at(0.75, -0.01), edge.at(0.98, 0.1),
            edge.at(0.98, 0.88), edge.at(0.75, 0.98), edge.at(0.5, 0.95), edge.at(0.25, 0.99), edge.at(0.02, 0.88)});
    return peeping("pig", {board.at(0.3, 0)},
        layered({
            shadowBelow(board, 14),
            mirrored(box(Rect::around(board.at(0.8, 1), {56, 36}), brown.darker(0.15), 12)),
            picture("salt", 84).standingOn(board.at(0.66, 0.03))
                + picture("honey", 96).standingOn(board.at(0.84, 0.03)),
            raised(roundedRect(board, 40), brown.lighter(0.15)) + raised(pastry, color),
        }),
        wornAsHat("chef-hat"));
}

Clip castle(const Rect& wall, Color color)
{
    constexpr double merlonStep = 70;
    Art merlons;
    // The game's walls of 508, 666, 772 and 796 give 6, 8, 10 and 10 merlons. An even number
    // leaves a gap in the middle, where the lion looks out.
    for (const auto place : row(static_cast<int>(wall.width / merlonStep) - 1, wall.at(0.5, 0), merlonStep))
        merlons += box(Rect::around(place, {42, 64}), color, 7);

    const Point top{wall.right() + 22, wall.top() - 36};
    const auto tower = layered({
        box({top.x - 34, top.y, 68, wall.height + 54}, color.darker(0.12), 8),
        repeated(shape("M-11 60 v-22 a11 11 0 0 1 22 0 v22 z", sun).moved(top), 2, {0, 90}),
        stroke("M0 -80 v-36", brown, 5).moved(top) + shape("M0 -118 l-36 12 l36 12 z", sun).moved(top),
        fill(roundedPolygon({{0, -92}, {50, 6}, {-50, 6}}, 10).moved(top), coral),
    });
    return peeping("lion", {wall.at(0.5, 0) - Point{0, 34}},
        shadowBelow(wall, 16) + merlons + box({wall.x, wall.y, wall.width, wall.height + 16}, color, 8)
            + mirrored(tower),
        wornAsHat("crown"));
}

}

const std::vector<ShapeBoard>& shapeBoards()
{
    // Built on the first call and kept until the program ends, so callers may hold references into
    // it. The game also mixes the depth of the holes from the colour here, so a wall's colour
    // should be changed in this table and not in its draw function.
    static const std::vector<ShapeBoard> boards{
        {Backdrop::Playroom, wood, toyBox},
        {Backdrop::Meadow, rgb(0xffe6b8), house},
        {Backdrop::Sea, rgb(0xffd75e), submarine},
        {Backdrop::Kitchen, rgb(0xffe3a8), dough},
        {Backdrop::Town, rgb(0x8fd8f8), bus},
        {Backdrop::Forest, rgb(0xd8ccf7), castle},
    };
    return boards;
}

}
