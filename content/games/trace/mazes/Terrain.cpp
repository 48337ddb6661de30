/*
 * Turns a land into the colours, shapes and scenery that its mazes are drawn with. The small
 * helpers each draw one thing, and `terrainOf` combines them with shared scenery, so that lands
 * differ mostly in colour, trimming and tilt. The values in each return are matched to the fields
 * of Terrain by position, so a new field or a new order there must be carried into every case.
 * Ground and road share a type, as do their marks, and a swapped pair would still compile. Nothing
 * is kept between calls.
 */
#include "games/trace/mazes/Terrain.h"

#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"

namespace content {

using namespace sketch;
using namespace palette;

namespace {

constexpr Color sand = rgb(0xffefc4);
constexpr Color pine = rgb(0x2f9470);

// Marks are bare paths, because their colour is a shade of whatever they are strewn on. This one
// stands on y = 0, from x = -10 to 10, with its tallest blade at -23, while pebbles and ripples
// lie round the origin.
Path tuft()
{
    return svgPath("M-10 0q-1-9-7-15q9 2 12 9q0-10 5-17q5 7 5 17q3-7 12-9q-6 6-7 15z");
}

Path pebbles()
{
    return ellipse({-6, -3}, {15, 9}).add(ellipse({9, 5}, {9, 6}));
}

Path ripple()
{
    return svgPath("M-18 0q9-9 18-2q9 5 18-3q-8 14-19 7q-8-6-17-2z");
}

Art bush(Color leaves, const Art& trimming = {})
{
    // The circles are gathered in one path before anything is filled, so the shadow, the leaves
    // and the highlight are the same outline, moved or scaled. The trimming is added last, or the
    // leaves would cover it.
    Path crown = circle(24);
    for (const auto place : ring(7, {}, {21, 19}))
        crown.add(circle(place, 15));
    return fill(crown.moved({0, 5}), leaves.darker(0.16)) + fill(crown, leaves)
        + fill(crown.scaled(0.55).moved({-5, -9}), leaves.lighter(0.16)) + trimming;
}

Art blossom(Color petals)
{
    // It sits off centre at (3, -8), near a bush's highlight. The jungle moves it by (-3, 8),
    // which brings it back to the origin, the heart of a rosette.
    return (scenery::stamped(circle(6.5), ring(5, {}, {8, 8}), petals) + disc({}, 5, sun)).moved({3, -8});
}

Art berries(Color color)
{
    return scenery::stamped(circle(4.5), {{-12, -6}, {6, -15}, {12, 3}}, color);
}

Art rosette(Color leaves)
{
    Art art;
    // The fronds stand 360 / 7, or about 51.4, degrees apart, and 360.0 keeps that from being cut
    // to a whole number. Even ones are darker, and since seven is odd, the last and the first are
    // dark neighbours.
    for (int index = 0; index < 7; ++index)
        art += scenery::frond({}, 41, index * 360.0 / 7, index % 2 ? leaves : leaves.darker(0.1));
    return art + disc({}, 7, leaves.lighter(0.25));
}

Art boulder(Color color, const Art& trimming = {})
{
    // The outline and its highlight are lopsided, so a flipped boulder passes for a different
    // stone.
    const auto stone = blob({{-34, 8}, {-24, -22}, {6, -32}, {31, -14}, {33, 16}, {0, 28}});
    return fill(stone.moved({0, 6}), color.darker(0.16)) + fill(stone, color)
        + oval({-8, -15}, {26, 13}, color.lighter(0.3)) + trimming;
}

Art bale(Color straw)
{
    // Arcs of radius 5, 10, 15 and 21, joined end to end, make a coil that widens from the middle
    // and stays inside the disc of 32.
    return disc({0, 6}, 32, straw.darker(0.18)) + disc({}, 32, straw)
        + stroke("M0 0a5 5 0 0 1 9 2a10 10 0 0 1 -20 -1a15 15 0 0 1 30 -3a21 21 0 0 1 -30 21", straw.darker(0.16), 3);
}

Art block(Color color, const Path& emblem, double degrees)
{
    // Half of 52 by 50 is 26 by 25, so a square corner would lie about 36 from the middle, close
    // to `Terrain::wallRadius`, however the block is turned.
    return (raised(roundedRect({52, 50}, 8), color) + fill(emblem, color.lighter(0.6))).turned(degrees);
}

Art roundBalloon(Color color)
{
    return disc({0, 4}, 31, color.darker(0.14)) + disc({}, 31, color)
        + line(arc({}, 20, 200, 255), white.withAlpha(0.6), 6);
}

Art standing(std::string_view name, double side)
{
    // Sights and plants need their foot on the origin, while wall pieces stay centred on it.
    return picture(name, side).standingOn({});
}

Art flowers(Color petals)
{
    return scenery::flower({-22, 0}, 52, petals) + scenery::flower({18, 0}, 66, petals.lighter(0.3));
}

}

Terrain terrainOf(Land land)
{
    using scenery::fir;
    using scenery::palm;
    using scenery::tree;
    // This green is also that of trees on the farm, in the garden, by the river and at the fair,
    // so a change to it reaches well beyond the hedges.
    constexpr Color hedge = rgb(0x3fae5c);
    constexpr Color privet = rgb(0x2f9c5e);
    constexpr Color straw = rgb(0xeeb23c);

    // Without a default, a compiler that checks switches over enums can point out a land that has
    // no case.
    switch (land) {
    case Land::Meadow:
        // Dead ends take the obstacles in turn, by index modulo the length of the list, so no land
        // may leave it empty. With three names, the fourth dead end (index 3) gets the first one
        // again.
        return {Backdrop::Meadow, rgb(0xa5e07c), tuft(), sand, pebbles(), hedge.darker(0.25),
            {bush(hedge), bush(hedge.lighter(0.1)), bush(hedge, blossom(white))}, {standing("house", 150)},
            {tree({}, 190, rgb(0x5cc46a)), tree({}, 140, rgb(0x7fcf5f)), flowers(pink), flowers(white)}, coral,
            {"rock", "log", "boot"}};
    case Land::Farm:
        return {Backdrop::Farm, rgb(0xb5dc6c), tuft(), rgb(0xfff7e3), pebbles(), rgb(0x96652f),
            {bale(straw), bale(straw.lighter(0.2))}, {standing("barn", 170), standing("tractor", 124)},
            {tree({}, 160, hedge), scenery::fence(-50, 50, 0, 50, cream), standing("sunflower", 84)}, sky,
            {"wheelbarrow", "bucket", "boot"}};
    case Land::Forest:
        return {Backdrop::Forest, rgb(0x8ccf78), tuft(), rgb(0xf7e2bd), pebbles(), pine.darker(0.3),
            {bush(pine), bush(pine.lighter(0.12)), bush(pine, berries(rgb(0xb9c6ff)))}, {standing("house", 140)},
            {fir({}, 210, pine), tree({}, 170, rgb(0xf0a04b)), fir({}, 140, hedge), standing("toadstool", 60)}, orange,
            {"log", "rock", "boot"}};
    case Land::Jungle:
        return {Backdrop::Jungle, rgb(0x7fd39a), tuft(), sand, pebbles(), rgb(0x1d6f55),
            {rosette(rgb(0x35b56e)), rosette(rgb(0x5fc75a)), rosette(rgb(0x35b56e)) + blossom(pink).moved({-3, 8})},
            {standing("hut", 140)},
            {palm({}, 220, pine), palm({}, 160, privet), scenery::bush({}, 110, privet), standing("hibiscus", 58)},
            coral, {"rock", "log", "bongo"}};
    case Land::Savanna:
        return {Backdrop::Savanna, rgb(0xf0cf73), tuft(), rgb(0xfff6dc), pebbles(), rgb(0xa8683c),
            {boulder(rgb(0xdd9558)), boulder(rgb(0xe8a96a)).flipped(), bush(rgb(0x9cb34f))}, {standing("hut", 140)},
            {tree({}, 180, rgb(0x9cb34f)), palm({}, 150, rgb(0x7fa846)), standing("grass", 56)}, violet,
            {"cactus", "log", "rock"}};
    case Land::Garden:
        return {Backdrop::Garden, rgb(0xb4e68a), tuft(), rgb(0xfff3e6), roundedRect({26, 16}, 5), privet.darker(0.25),
            {bush(privet), bush(privet, blossom(pink)), bush(privet, blossom(coral))},
            {standing("house", 150), standing("fountain", 130)},
            {tree({}, 180, rgb(0xffb0d2)), tree({}, 140, hedge), flowers(violet)}, violet,
            {"watering-can", "wheelbarrow", "boot"}};
    case Land::River:
        // The road is the water here, light blue with ripples, between grassy banks.
        return {Backdrop::Pond, rgb(0x9fdd82), tuft(), rgb(0x8fdcfa), ripple(), rgb(0x3a8f62),
            {bush(hedge), boulder(rgb(0xc5c3d3)), bush(hedge.lighter(0.12)), rosette(rgb(0x6cc455))},
            {standing("house", 140)},
            {tree({}, 190, hedge), tree({}, 140, rgb(0x7fcf5f)), flowers(white), standing("grass", 56)}, orange,
            {"log", "boot", "barrier"}};
    case Land::Reef:
        // The rosette is a wall piece drawn round its middle, so as a plant it needs `standingOn`,
        // which comes after the scaling so that the foot is found at the final size.
        return {Backdrop::Sea, rgb(0x4fbfe8), ripple(), rgb(0xd4f6ff), ripple(), rgb(0x4a5fb8),
            {bush(rgb(0xff93ac), berries(cream)), boulder(rgb(0x9d8cf0)), bush(rgb(0xffab6b), berries(cream)),
                boulder(rgb(0x7f9bf0)).flipped()},
            {standing("sandcastle", 140), standing("starfish", 80)},
            {standing("coral", 140), rosette(pine).scaled(1.3).standingOn({}), soapBubble(22).standingOn({})}, coral,
            {"anchor", "boot", "rock"}};
    case Land::Snow:
        return {Backdrop::Snow, rgb(0xd3e4fb), ripple(), rgb(0x7fcdf7), star(10, 4, 0.3), rgb(0x6f97d4),
            {boulder(rgb(0xfafdff)), boulder(rgb(0xe9f3ff)).flipped()},
            {standing("igloo", 150), standing("snowman", 120)},
            {fir({}, 200, pine), fir({}, 140, rgb(0x5aa596)), fir({}, 84, pine)}, coral, {"sled", "rock", "log"}};
    case Land::Playroom:
        // The list of plants is empty, so the open floor is left to the sights, whose sides fall
        // from 150 to 84 to keep the largest first.
        return {Backdrop::Playroom, rgb(0xffdfc2), star(13, 5, 0.5, 2), cream, circle(6), rgb(0x6b58b8),
            {block(violet, heart(28), -6), block(sky, circle(13), 5),
                block(sky.mixed(violet, 0.5), star(17, 5, 0.5, 2), 0), block(pink, regularPolygon(3, 17, 3), 8)},
            {standing("teddy-bear", 150), standing("stacking-rings", 130), standing("drum", 110),
                standing("toy-boat", 110), standing("spinning-top", 90), standing("beach-ball", 84)},
            {}, orange, {"sneaker", "broom", "bucket"}};
    case Land::Fair:
        // Two obstacles are enough for no repeats, as the carnival's mazes have at most two dead
        // ends.
        return {Backdrop::Fair, rgb(0xb4e68a), tuft(), cream, star(9, 5, 0.5, 1), rgb(0xb8578f),
            {roundBalloon(coral), roundBalloon(sun), roundBalloon(sky), roundBalloon(pink)},
            {standing("ferris-wheel", 210), standing("circus-tent", 160)}, {tree({}, 130, hedge), flowers(pink)},
            violet, {"traffic-cone", "barrier"}};
    }
    // Reached only by a value outside the enum.
    throw std::logic_error("there is no such land");
}

}
