#include "games/trace/mazes/Terrain.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <algorithm>

namespace content {

namespace {

constexpr double roadWidth = 84;
constexpr double clearingRadius = 64;
constexpr double groundMargin = 84;

Path groundOf(MazePlan const& plan)
{
    Rect extent;
    Path plots;
    for (auto const cell : plan.cells) {
        extent = extent.united(Rect::around(cell, {2 * groundMargin, 2 * groundMargin}));
        plots.add(rect(Rect::around(cell, plan.pitch).grown(10)));
    }
    return soften(intersect(plots, rect(extent)), 56);
}

Path roadsOf(MazePlan const& plan)
{
    auto roads = unite(thicken(polyline(plan.route), roadWidth), circle(plan.route.front(), clearingRadius));
    roads = unite(roads, circle(plan.route.back(), clearingRadius));
    for (auto const& deadEnd : plan.deadEnds)
        roads = unite(roads, thicken(polyline(deadEnd), roadWidth));
    return soften(roads, 20);
}

/// Large things on the cells that no road crosses, and small ones where four cells meet.
Art sceneryOf(MazePlan const& plan, Terrain const& terrain, Path const& ground, Random& random)
{
    double const gap = std::min(plan.pitch.width, plan.pitch.height) - roadWidth;
    auto const inland = grow(ground, -40);
    Art scenery;
    auto const kinds = random.shuffled(terrain.scenery);
    size_t planted = 0;
    auto const plant = [&](Point place, double side) {
        auto const item = picture(kinds[planted++ % kinds.size()], side).moved(place);
        scenery += shadowUnder(item) + item;
    };
    for (auto const cell : plan.cells) {
        if (!plan.isDug(cell))
            plant(cell, 92);
        auto const corner = cell + Point{plan.pitch.width / 2, plan.pitch.height / 2};
        if (contains(inland, corner))
            plant(corner, std::min(gap * 0.76, 84.0));
    }
    return scenery;
}

}

Terrain terrainOf(Backdrop backdrop)
{
    using enum Backdrop;
    using namespace palette;
    constexpr Color sand = rgb(0xfff0c9);
    Terrain const terrains[]{
        {Meadow, rgb(0x62bd5a), sand, coral, {"tree", "daisy", "tulip"}, {"rock", "boot"}},
        {Farm, rgb(0xc99a62), sand, sky, {"seedling", "sunflower", "wheat"}, {"bucket", "wheelbarrow"}},
        {Forest, rgb(0x7cc66a), rgb(0xf7e2bd), orange, {"fir-tree", "toadstool", "tree"}, {"rock", "log"}},
        {Jungle, rgb(0x2f9c78), rgb(0xfdeab4), coral, {"palm-tree", "hibiscus", "grass"}, {"rock", "log"}},
        {Savanna, rgb(0xe3a548), rgb(0xfff4d6), violet, {"palm-tree", "tree"}, {"cactus", "rock"}},
        {Garden, rgb(0x8fd05c), rgb(0xfff6e0), violet, {"rose", "hyacinth", "daisy"}, {"boot", "shovel"}},
        {Pond, rgb(0x3fb0dc), rgb(0xe2f8ff), orange, {"water-lily", "grass"}, {"log", "boot"}},
        {Sea, rgb(0x2a8fd0), rgb(0xd9f6ff), coral, {"coral", "starfish", "shell"}, {"anchor", "boot"}},
        {Snow, rgb(0x7ab2ea), white, coral, {"fir-tree", "snowman"}, {"rock", "sled"}},
        {Playroom, rgb(0xb79af2), cream, orange, {"drum", "beach-ball", "stacking-rings"}, {"sneaker", "broom"}},
        {Fair, rgb(0xff9db4), cream, violet, {"circus-tent", "ferris-wheel", "popcorn"}, {"traffic-cone", "barrier"}},
    };
    auto const found = std::ranges::find(terrains, backdrop, &Terrain::backdrop);
    if (found == std::end(terrains))
        throw std::runtime_error("there is no terrain for that backdrop");
    return *found;
}

Art landscape(MazePlan const& plan, Terrain const& terrain, Random& random)
{
    auto const ground = groundOf(plan);
    auto const roads = roadsOf(plan);
    return raised(grow(ground, 7), palette::white) + fill(ground, terrain.ground)
        + fill(grow(roads, 5), terrain.ground.darker(0.16)) + fill(roads, terrain.road.darker(0.08))
        + fill(intersect(roads, roads.moved({0, 7})), terrain.road) + sceneryOf(plan, terrain, ground, random);
}

}
