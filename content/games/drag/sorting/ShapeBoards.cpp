#include "games/drag/sorting/ShapeBoards.h"

#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;
using namespace palette;

namespace {

Art shadowBelow(Rect const& wall, double drop)
{
    return groundShadow(wall.width * 1.08).moved(wall.at(0.5, 1) + Point{0, drop});
}

Art toyBox(Rect const& wall, Color color)
{
    return layered({
        shadowBelow(wall, 26),
        line(roundedRect({-100, wall.top() - 84, 200, 110}, 40), sky, 22),
        mirrored(box({wall.right() - 110, wall.bottom() - 10, 70, 38}, sky, 14)),
        raised(roundedRect(wall, 28), color),
        raised(roundedRect({wall.x - 16, wall.top() - 34, wall.width + 32, 38}, 18), coral),
    });
}

Art house(Rect const& wall, Color color)
{
    Point const ridge{wall.width * 0.3, wall.top() - 120};
    Point const eave{wall.right() + 46, wall.top() + 6};
    return layered({
        shadowBelow(wall, 16),
        box({ridge.x - 60, ridge.y - 30, 52, 60}, brown, 8),
        box({wall.x, wall.y, wall.width, wall.height + 16}, color, 10),
        raised(roundedPolygon({ridge, eave, {-eave.x, eave.y}, {-ridge.x, ridge.y}}, 20), coral),
        repeated(line(segment({-ridge.x, ridge.y + 40}, ridge + Point{0, 40}), coral.lighter(0.25), 6), 2, {0, 42}),
        mirrored(disc(wall.at(1, 1), 30, leaf) + disc(wall.at(1, 1) + Point{34, 8}, 21, leaf.darker(0.12))),
    });
}

Art bus(Rect const& wall, Color color)
{
    Point const axle{wall.width * 0.33, wall.bottom() + 18};
    return layered({
        shadowBelow(wall, 54),
        box({wall.x + 50, wall.top() - 34, wall.width - 100, 50}, white, 18),
        box({wall.x - 60, wall.centre().y, 120, wall.height / 2 + 18}, color.darker(0.08), 32),
        box({wall.x, wall.top() - 10, wall.width, wall.height + 28}, color, 44),
        box({wall.x - 68, wall.bottom(), wall.width + 80, 22}, grey, 11),
        oval({wall.x - 52, wall.centre().y + 44}, {24, 34}, white),
        mirrored(disc(axle, 38, ink) + disc(axle, 18, grey)),
    });
}

Art submarine(Rect const& wall, Color color)
{
    Point const stern = wall.at(1, 0.5) + Point{38, 0};
    return layered({
        stroke("M0 -50 v-56 h-40", grey, 20).moved(wall.at(0.5, 0)),
        box(Rect::around(wall.at(0.5, 0) - Point{0, 20}, {190, 100}), coral, 30),
        repeated(disc(wall.at(0.5, 0) + Point{-48, -40}, 13, white), 3, {48, 0}),
        oval(stern + Point{14, -38}, {30, 76}, coral) + oval(stern + Point{14, 38}, {30, 76}, coral),
        raised(roundedRect({wall.x - 42, wall.y - 8, wall.width + 84, wall.height + 16}, wall.height * 0.5), color),
    });
}

Art dough(Rect const& wall, Color color)
{
    auto const edge = wall.grown(14);
    return raised(roundedRect(wall.grown(40), 40), brown.lighter(0.15))
        + raised(blob({edge.at(0.02, 0.1), edge.at(0.25, 0), edge.at(0.5, 0.04), edge.at(0.75, -0.01),
                     edge.at(0.98, 0.1), edge.at(0.98, 0.88), edge.at(0.75, 0.98), edge.at(0.5, 0.95),
                     edge.at(0.25, 0.99), edge.at(0.02, 0.88)}),
            color);
}

Art castle(Rect const& wall, Color color)
{
    constexpr double merlonStep = 70;
    Art merlons;
    for (auto const place : row(static_cast<int>(wall.width / merlonStep) - 1, wall.at(0.5, 0), merlonStep))
        merlons += box(Rect::around(place, {42, 64}), color, 7);

    Point const top{wall.right() + 22, wall.top() - 36};
    auto const tower = layered({
        box({top.x - 34, top.y, 68, wall.height + 54}, color.darker(0.12), 8),
        stroke("M0 -80 v-36", brown, 5).moved(top) + shape("M0 -118 l-36 12 l36 12 z", sun).moved(top),
        fill(roundedPolygon({{0, -92}, {50, 6}, {-50, 6}}, 10).moved(top), coral),
    });
    return shadowBelow(wall, 16) + merlons + box({wall.x, wall.y, wall.width, wall.height + 16}, color, 8)
        + mirrored(tower);
}

}

std::vector<ShapeBoard> const& shapeBoards()
{
    static std::vector<ShapeBoard> const boards{
        {Backdrop::Playroom, wood, toyBox},
        {Backdrop::Meadow, rgb(0xffe6b8), house},
        {Backdrop::Sea, rgb(0xffd75e), submarine},
        {Backdrop::Picnic, rgb(0xffe3a8), dough},
        {Backdrop::Town, rgb(0x8fd8f8), bus},
        {Backdrop::Forest, rgb(0xd8ccf7), castle},
    };
    return boards;
}

}
