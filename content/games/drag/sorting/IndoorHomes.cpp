/*
 * Draws the things of a house as dwellings, with y = 0 as the floor and negative y going up.
 * Whoever comes home is drawn between the two layers, so a thing in `back` ends up behind the
 * resident and a thing in `front` covers its lower part. Where `front` is empty, the resident lies
 * over the whole drawing, and the seat is a gap left among the furnishings. The open vessels share
 * keptWith, which works out their seat from the mouth; elsewhere the seat is written by hand and
 * has to follow the drawing when that changes.
 */
#include "games/drag/sorting/IndoorHomes.h"

#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::homes {

using namespace palette;
using namespace sketch;

namespace {

// Stands the vessel on the floor, whatever its own origin was, by lifting it by its lowest edge.
// The company leans to the left of the mouth and goes into `back`, so the vessel's front hides its
// foot. The seat is centred 42 to the right, which leaves the company in view.
Dwelling keptWith(const Container& vessel, const Art& company, Names residents)
{
    const auto placed = vessel.moved({0, -vessel.whole().bounds().bottom()});
    return {placed.back + company.standingOn(placed.mouth + Point{-46, 36}), placed.front,
        Rect::around(placed.mouth + Point{42, -30}, {130, 130}), std::move(residents)};
}

}

// The seat ends at y = -76 and the blanket starts at -110, so the lowest 34 units of the sleeper
// are tucked in.
Dwelling bed()
{
    return {layered({
                block({-146, -190, 26, 190}, wood, 13) + block({120, -130, 26, 130}, wood, 13),
                block({-130, -56, 260, 28}, wood.darker(0.12)) + block({-122, -98, 244, 46}, white, 16),
                oval({-84, -112}, {76, 44}, water),
            }),
        block({-50, -110, 174, 68}, violet, 20) + repeated(fill(star(11).moved({-14, -76}), sun), 3, {50, 0}),
        {-66, -216, 140, 140}, {"teddy-bear"}};
}

Dwelling bookshelf()
{
    // The four books take 96 units in width and stand on y = 0, so moving them to a board's height
    // puts them on that board.
    const auto books = block({0, -84, 24, 84}, coral, 3) + block({26, -72, 20, 72}, sun, 3)
        + block({48, -88, 26, 88}, sky, 3) + block({76, -76, 20, 76}, leaf, 3);
    // The lower board gets two sets of books, the upper one a single set that ends at x = -105 +
    // 96 = -9. The seat begins at -2 and its bottom is -252 + 116 = -136, the height of the upper
    // board, so a newcomer stands beside the books.
    return {layered({
                block({-125, -280, 250, 280}, wood),
                block({-109, -264, 218, 128}, brown, 4) + block({-109, -122, 218, 104}, brown, 4),
                books.moved({-105, -136}) + repeated(books.moved({-103, -18}), 2, {104, 0}),
            }),
        {}, {-2, -252, 104, 116}, {"book", "notebook"}};
}

Dwelling wardrobe()
{
    // Mirrored below, this gives hangers at x = 52 and -52. The blouse takes the left one, and the
    // seat is centred on 52, under the right one.
    const auto hanger = stroke("M0 -252 v18 l-36 20 h72 l-36 -20", white, 5);
    return {layered({
                block({-122, -290, 244, 280}, violet.lighter(0.2), 14) + mirrored(block({80, -14, 26, 14}, gloom, 4)),
                block({-108, -274, 216, 190}, gloom) + stroke("M-105 -252 h210", metal, 7),
                mirrored(hanger.moved({52, 0}) + shape("M110 -274 l38 -16 v222 l-38 -16 z", violet)),
                picture("blouse", 96).moved({-54, -182}),
                block({-108, -72, 216, 48}, violet) + mirrored(disc({46, -48}, 8, sun)),
            }),
        {}, {-4, -228, 112, 104}, {"t-shirt", "dress", "coat"}};
}

Dwelling fishBowl()
{
    // The circle would reach from -250 to 20. Cutting it to -222 and 0 gives the bowl an open top
    // and a flat foot on the floor.
    const auto glass = intersect(circle({0, -115}, 135), rect({-140, -222, 280, 222}));
    // The inside of the bowl from height `y` down to the floor, 5 units within the glass. `y` has
    // to be negative, as its opposite is the height of the cut: -34 keeps the lowest 34 units for
    // the straw.
    const auto below = [&](double y) { return intersect(grow(glass, -5), rect({-140, y, 280, -y})); };
    return {fill(glass, enamel) + fill(below(-188), water.lighter(0.25)) + fill(below(-34), straw)
            + standing("coral", 66, {-70, -28}) + disc({-66, -150}, 9, white) + disc({-80, -124}, 6, white),
        line(glass, white, 7) + block({-96, -234, 192, 18}, white, 9), {-44, -172, 132, 120},
        {"fish", "tropical-fish"}};
}

Dwelling vase()
{
    // The daisy leans in `back` and the whole vase is `front`. The seat ends at -120, 20 units
    // below the vase's lip at -140, so the stem of a new flower disappears into it.
    return {picture("daisy", 140).turned(-22).moved({-50, -190}),
        shape("M-52 -140 h104 q-22 24 4 52 q34 50 -16 88 h-80 q-50 -38 -16 -88 q26 -28 4 -52 z", sky)
            + repeated(disc({-38, -56}, 10, white), 3, {38, 0}),
        {-46, -284, 130, 164}, {"tulip", "rose", "sunflower"}};
}

Dwelling bathtub()
{
    // The foam belongs to `back`, so a toy floats before it, while the rim of the tub, from -122
    // to -98, hides the toy's lower edge at -110.
    const auto foam = repeated(disc({-104, -128}, 26, white) + disc({-70, -122}, 20, water.lighter(0.5)), 4, {62, 0});
    return {
        stroke("M-124 -120 V-240 q0 -30 44 -24", metal, 11) + shape("M-96 -244 a26 26 0 0 1 46 -24 z", metal) + foam,
        mirrored(block({70, -24, 28, 24}, sun)) + shape("M-136 -112 h272 q0 98 -76 98 h-120 q-76 0 -76 -98 z", sky)
            + block({-148, -122, 296, 24}, water, 12),
        {-44, -232, 130, 122}, {"rubber-duck", "toy-boat"}};
}

Dwelling fridge()
{
    // The shelves lie at -206 and -84, and food fills the spaces above the first and below the
    // second. The middle one stays free: the seat ends at -197 + 110 = -87, on the upper edge of
    // the lower shelf.
    return {
        layered({
            outlined(roundedRect(Rect{-118, -294, 184, 292}, 18), enamel, metal, 5),
            block({-104, -280, 156, 264}, water.lighter(0.45)),
            outlined(svgPath("M66 -286 l74 16 v246 l-74 16 z"), enamel, metal, 5) + stroke("M122 -176 v56", metal, 8),
            stroke("M-102 -206 h152 M-102 -84 h152", white, 7),
            standing("butter", 62, {-62, -208}) + standing("juice", 62, {14, -209}),
            standing("lettuce", 56, {-62, -20}) + standing("tomato", 50, {10, -20}),
        }),
        {}, {-84, -197, 116, 110}, {"milk", "cheese"}};
}

Dwelling stove()
{
    // The fire burns on the left ring, centred on x = -58. The seat is above the right one and
    // ends at -298 + 112 = -186, exactly the top of the ring.
    return {layered({
                block({-115, -170, 230, 170}, coral, 12) + block({-122, -178, 244, 18}, metal),
                mirrored(block({18, -186, 80, 10}, ink, 4)) + repeated(disc({-75, -138}, 11, white), 4, {50, 0}),
                outlined(roundedRect(Rect{-88, -110, 176, 88}, 12), gloom, white, 7) + standing("pie", 62, {0, -32}),
                standing("fire", 44, {-58, -186}),
            }),
        {}, {-14, -298, 140, 112}, {"pot", "teapot"}};
}

Dwelling fruitBowl()
{
    // keptWith stands the two fruits as one drawing, so these offsets only settle how they lie
    // against each other.
    return keptWith(bowl({270, 130}, leaf),
        picture("grapes", 110).moved({-36, 0}) + picture("orange", 96).moved({24, 8}), {"apple", "banana", "pear"});
}

Dwelling pencilPot()
{
    const auto pencils
        = picture("pen", 130).turned(-55).moved({-16, 0}) + picture("pencil", 130).turned(-45).moved({22, 0});
    return keptWith(bin({220, 150}, sun), pencils, {"crayon", "paintbrush"});
}

Dwelling toothMug()
{
    const auto mug = bin({236, 170}, leaf).labelled(picture("tooth"));
    return keptWith(mug, picture("toothpaste", 120).turned(-55), {"toothbrush"});
}

Dwelling washingMachine()
{
    constexpr Point drum{0, -112};
    // The ring of the door has a radius of 88 and a width of 15, and lies in front. It covers the
    // edge of the drum at 84 and the corners of the seat, so the washing looks to be inside. The
    // t-shirt is at home in the wardrobe too, so these two cannot share a neighbourhood.
    return {layered({
                outlined(roundedRect(Rect{-118, -268, 236, 266}, 20), white, metal, 5),
                block({-96, -250, 84, 28}, water) + disc({36, -236}, 13, coral) + disc({78, -236}, 13, sun),
                disc(drum, 84, water) + picture("shorts", 70).turned(-25).moved(drum + Point{-34, 34}),
            }),
        line(circle(drum, 88), metal, 15), Rect::around(drum + Point{12, -8}, {108, 108}),
        {"socks", "jeans", "t-shirt"}};
}

Dwelling toilet()
{
    // The paper goes on the stand at the right, not on the toilet: the seat is centred on x = 102
    // and ends at -120, just below the top of the post at -130.
    return {
        layered({
            outlined(roundedRect(Rect{-122, -250, 150, 130}, 16), enamel, metal, 5),
            block({-130, -262, 166, 24}, sky, 10) + block({-108, -222, 36, 12}, metal, 6),
            outlined(svgPath("M-132 -112 h170 q-4 56 -46 68 l12 42 h-102 l12 -42 q-42 -12 -46 -68 z"), white, metal, 5),
            outlined(ellipse({-47, -116}, {164, 48}), water, sky, 16),
            stroke("M104 -4 V-130 M76 -4 h56", metal, 9),
        }),
        {}, {54, -216, 96, 96}, {"toilet-paper"}};
}

Dwelling cookieJar()
{
    // The jar is centred on its origin, so half its height of 240 lifts it onto the floor.
    const auto glass = jar({200, 240}).moved({0, -120});
    return {glass.back + mirrored(standing("cookie", 84, {44, -10})), glass.front, {-52, -186, 104, 104}, {"cookie"}};
}

Dwelling catBasket()
{
    const auto weave = repeated(stroke("M-100 -62 l6 44", wood.darker(0.2), 6), 3, {36, 0});
    // The front edge dips from -104 at the sides to -76 in the middle. With the seat ending at
    // -46, about 30 units of the cat are hidden there.
    return {oval({0, -104}, {270, 130}, wood.darker(0.14)) + oval({0, -92}, {226, 84}, pink.lighter(0.3)),
        layered({
            shape("M-135 -104 q135 56 270 0 q0 104 -60 104 h-150 q-60 0 -60 -104 z", wood) + mirrored(weave),
            stroke("M-131 -102 q131 54 262 0", wood.lighter(0.35), 16) + standing("yarn", 70, {-112, 8}),
            disc({10, -38}, 28, cream) + picture("cat-face", 42).moved({10, -38}),
        }),
        {-80, -226, 170, 180}, {"cat"}};
}

}
