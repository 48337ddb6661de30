/*
 * Draws homes for animals and things and groups them by backdrop. A home is a back, a front, a
 * seat box between the two and the names of its residents; an empty front leaves the resident in
 * full view. Drawings stand on the origin with y growing downwards, so a seat ends at its y plus
 * its height, and that sum decides what the resident stands on or sinks behind. Where a seat is
 * given in plain numbers it is matched to the art by hand, so the two must move together.
 * neighbourhoods() gathers the homes into one table.
 */
#include "games/drag/sorting/Homes.h"

#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content {

using namespace palette;
using sketch::disc;
using sketch::layered;
using sketch::mirrored;
using sketch::oval;
using sketch::repeated;
using sketch::shape;
using sketch::stroke;

namespace {

constexpr Color gloom = rgb(0x6b5570);
constexpr Color water = rgb(0x7fd4f7);
constexpr Color straw = rgb(0xf5cf6b);
constexpr Color enamel = rgb(0xf4f7fd);
constexpr Color metal = rgb(0xa9b4cc);

Art block(Rect const& box, Paint paint, double radius = 8)
{
    return sketch::box(box, paint, radius);
}

Art standing(char const* name, double side, Point foot)
{
    return picture(name, side).standingOn(foot);
}

// The roof line reaches 12 beyond the wall on either side.
Art gabled(Color wall, Color roof)
{
    return shape("M-125 0 V-180 L0 -275 L125 -180 V0 z", wall) + stroke("M-137 -172 L0 -280 L137 -172", roof, 26);
}

// The trunk keeps to the far left and the branch reaches from it to the right edge, which leaves
// the space above the branch for a nest or a web.
Art treeWithBranch()
{
    return layered({
        block({-125, -230, 50, 230}, brown),
        stroke("M-100 -70 q60 -16 225 -10", brown, 20),
        disc({-90, -235}, 58, leaf.darker(0.1)) + disc({-20, -255}, 44, leaf) + disc({-112, -195}, 36, leaf),
        oval({128, -98}, {40, 22}, leaf),
    });
}

// The doorway is 144 wide and the seat 150, so a resident fills it from side to side. The seat
// ends at 4, just below the ground line, as it does in other homes that are entered at ground
// level.
Dwelling kennel()
{
    return {gabled(wood, coral) + shape("M-72 0 V-95 a72 72 0 0 1 144 0 V0 z", gloom)
            + picture("bone", 62).turned(45).moved({0, -205}),
        {}, {-75, -146, 150, 150}, {"dog", "poodle"}};
}

// Only the right-hand door is drawn, and mirrored() adds the left one. The seat, from -78 to 78,
// stays inside the opening, which runs from -88 to 88.
Dwelling barn()
{
    auto const door = outlined(rect({90, -150, 36, 147}), red, white, 6) + stroke("M90 -150 l36 74 l-36 73", white, 5);
    return {layered({
                shape("M-135 0 V-170 L-90 -250 L0 -285 L90 -250 L135 -170 V0 z", red.darker(0.08)),
                stroke("M-141 -165 L-93 -252 L0 -289 L93 -252 L141 -165", white, 16),
                block({-88, -152, 176, 152}, gloom, 0) + shape("M-88 0 q10 -60 60 -40 q50 -30 116 10 V0 z", straw),
                mirrored(door),
                disc({0, -214}, 42, cream) + picture("cow-face", 60).moved({0, -214}),
            }),
        {}, {-78, -146, 156, 150}, {"cow", "horse", "sheep", "pig"}};
}

// The twigs are the front. Their rim is at -136 and the seat ends at -110, so the lowest 26 of the
// bird are hidden and it sits in the nest rather than on it.
Dwelling nest()
{
    auto const twigs = shape("M-52 -136 h170 q-10 62 -85 62 t-85 -62 z", wood.darker(0.1))
        + stroke("M-56 -134 q89 14 178 0 M-38 -114 q60 16 110 4 M10 -94 q40 4 84 -14", brown, 7);
    return {treeWithBranch() + oval({78, -142}, {34, 46}, water) + oval({100, -138}, {30, 40}, water.lighter(0.4)),
        twigs, {-48, -232, 122, 122}, {"bird"}};
}

// The coils are 48 high but only 37 to 40 apart, so that each overlaps the one drawn before it and
// no gap shows. The seat is to the right of the middle, which keeps most of the entrance in view.
Dwelling hive()
{
    auto const coil = [](double y, double width) {
        return outlined(roundedRect(Rect::around({0, y}, {width, 48}), 24), sun, orange, 4);
    };
    return {layered({
                mirrored(block({60, -50, 22, 50}, brown)) + block({-115, -62, 230, 22}, wood),
                coil(-240, 90) + coil(-203, 150) + coil(-164, 190) + coil(-124, 210) + coil(-85, 204),
                shape("M-30 -62 v-24 a30 30 0 0 1 60 0 v24 z", gloom),
                standing("honey", 70, {-112, 2}) + picture("bee", 46).moved({-102, -240}),
            }),
        {}, {14, -212, 130, 130}, {"bee"}};
}

// The reeds are drawn before the water, which covers their feet. The water spans -124 to 0 and the
// seat ends at -36, so a resident is on the pond and not behind it.
Dwelling pond()
{
    auto const reed = stroke("M0 0 V-150", leaf.darker(0.15), 6) + block({-9, -160, 18, 52}, brown, 9);
    return {layered({
                reed.moved({-112, -80}) + reed.scaled(0.8).turned(12).moved({-98, -84}),
                outlined(ellipse({0, -62}, {290, 124}), water, straw.lighter(0.4), 10),
                stroke("M-100 -52 h36 M50 -28 h40", white, 5),
                picture("water-lily", 56).scaled(1, 0.7).moved({104, -76}),
            }),
        {}, {-72, -176, 140, 140}, {"duck", "swan", "frog"}};
}

// The seat is centred on the web: -22 + 112 / 2 = 34 and -226 + 112 / 2 = -170, the point that the
// web is moved to.
Dwelling web()
{
    return {treeWithBranch() + silhouette(picture("web", 215), white).moved({34, -170}), {}, {-22, -226, 112, 112},
        {"spider"}};
}

// The seat has the width and the top of the hole: an arc of radius 66 above -62 gives 132 and
// -128.
Dwelling burrow()
{
    return {
        layered({
            shape("M-148 0 q20 -200 148 -200 t148 200 z", brown.lighter(0.2)),
            shape("M-104 -134 q36 -70 104 -70 t104 70 q-26 16 -50 -14 q-28 20 -54 -8 q-26 28 -54 8 q-24 30 -50 14 z",
                leaf),
            shape("M-66 0 V-62 a66 66 0 0 1 132 0 V0 z", gloom),
            standing("carrot", 66, {112, 4}) + standing("carrot", 66, {-112, 4}),
        }),
        {}, {-66, -128, 132, 132}, {"rabbit"}};
}

// The hole reaches from -178 down to -38. The seat ends at -46, just above its lower edge, so that
// a resident seems to stand inside the trunk.
Dwelling hollowTree()
{
    return {layered({
                shape("M-105 0 q34 -20 32 -230 h146 q-2 210 32 230 z", brown),
                mirrored(disc({88, -226}, 56, leaf.darker(0.1))) + oval({0, -246}, {190, 106}, leaf),
                outlined(ellipse({0, -108}, {108, 140}), gloom, wood, 9),
                standing("acorn", 46, {122, 2}),
            }),
        {}, {-56, -164, 112, 118}, {"owl", "squirrel"}};
}

// The blanket is the front. It begins at -110 and the seat ends at -76, so the lowest 34 of the
// resident are tucked in, while the rest shows above it.
Dwelling bed()
{
    return {layered({
                block({-146, -190, 26, 190}, wood, 13) + block({120, -130, 26, 130}, wood, 13),
                block({-130, -56, 260, 28}, wood.darker(0.12)) + block({-122, -98, 244, 46}, white, 16),
                oval({-84, -112}, {76, 44}, water),
            }),
        block({-50, -110, 174, 68}, violet, 20) + repeated(fill(star(11).moved({-14, -76}), sun), 3, {50, 0}),
        {-66, -216, 140, 140}, {"teddy-bear", "doll"}};
}

// One set of books is 96 wide and stands on y 0, so it can be moved onto either shelf floor, at
// -136 and -18. The upper shelf gets one set, which ends at -9; the seat starts at -2 and fills
// the gap beside it, on the same floor.
Dwelling bookshelf()
{
    auto const books = block({0, -84, 24, 84}, coral, 3) + block({26, -72, 20, 72}, sun, 3)
        + block({48, -88, 26, 88}, sky, 3) + block({76, -76, 20, 76}, leaf, 3);
    return {layered({
                block({-125, -280, 250, 280}, wood),
                block({-109, -264, 218, 128}, brown, 4) + block({-109, -122, 218, 104}, brown, 4),
                books.moved({-105, -136}) + repeated(books.moved({-103, -18}), 2, {104, 0}),
            }),
        {}, {-2, -252, 104, 116}, {"book", "notebook"}};
}

// The hanger is drawn around x 0, then moved to 52 and mirrored. The blouse takes the left one,
// and the seat is centred on the right one: -4 + 112 / 2 = 52.
Dwelling wardrobe()
{
    auto const hanger = stroke("M0 -252 v18 l-36 20 h72 l-36 -20", white, 5);
    return {layered({
                block({-122, -290, 244, 280}, violet.lighter(0.2), 14) + mirrored(block({80, -14, 26, 14}, gloom, 4)),
                block({-108, -274, 216, 190}, gloom) + stroke("M-105 -252 h210", metal, 7),
                mirrored(hanger.moved({52, 0}) + shape("M110 -274 l38 -16 v222 l-38 -16 z", violet)),
                picture("blouse", 96).moved({-54, -182}),
                block({-108, -72, 216, 48}, violet) + mirrored(disc({46, -48}, 8, sun)),
            }),
        {}, {-4, -228, 112, 104}, {"t-shirt", "dress", "coat"}};
}

// A circle cut off at the top for the opening and at the bottom to stand flat. `below` slices the
// glass, shrunk by 5, from a negative y down to the ground, hence the height of -y; water and sand
// are two such slices. The front is just the outline and the rim, so the fish stays visible, and
// its seat, -172 to -52, lies between the water's surface at -188 and the sand at -34.
Dwelling fishBowl()
{
    auto const glass = intersect(circle({0, -115}, 135), rect({-140, -222, 280, 222}));
    auto const below = [&](double y) { return intersect(grow(glass, -5), rect({-140, y, 280, -y})); };
    return {fill(glass, enamel) + fill(below(-188), water.lighter(0.25)) + fill(below(-34), straw)
            + standing("coral", 66, {-70, -28}) + disc({-66, -150}, 9, white) + disc({-80, -124}, 6, white),
        line(glass, white, 7) + block({-96, -234, 192, 18}, white, 9), {-44, -172, 132, 120},
        {"fish", "tropical-fish"}};
}

// The vase is the front and opens at -140. The seat ends at -120, so the lowest 20 of a flower are
// hidden in it.
Dwelling vase()
{
    return {picture("daisy", 140).turned(-22).moved({-50, -190}),
        shape("M-52 -140 h104 q-22 24 4 52 q34 50 -16 88 h-80 q-50 -38 -16 -88 q26 -28 4 -52 z", sky)
            + repeated(disc({-38, -56}, 10, white), 3, {38, 0}),
        {-46, -284, 130, 164}, {"tulip", "rose", "sunflower"}};
}

// The foam belongs to the back, behind the resident, and the tub with its rim to the front. The
// rim starts at -122 and the seat ends at -110, so a resident dips in by 12.
Dwelling bathtub()
{
    auto const foam = repeated(disc({-104, -128}, 26, white) + disc({-70, -122}, 20, water.lighter(0.5)), 4, {62, 0});
    return {
        stroke("M-124 -120 V-240 q0 -30 44 -24", metal, 11) + shape("M-96 -244 a26 26 0 0 1 46 -24 z", metal) + foam,
        mirrored(block({70, -24, 28, 24}, sun)) + shape("M-136 -112 h272 q0 98 -76 98 h-120 q-76 0 -76 -98 z", sky)
            + block({-148, -122, 296, 24}, water, 12),
        {-44, -232, 130, 122}, {"rubber-duck", "toy-boat"}};
}

// The shelves are at -206 and -84. The seat, -197 to -87, fits between them, so a taller one would
// run into the food above.
Dwelling fridge()
{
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

// The seat ends at -186, the top of the hotplates, and its middle at 56 is about that of the right
// one, 58. The left one is taken by the fire.
Dwelling stove()
{
    return {layered({
                block({-115, -170, 230, 170}, coral, 12) + block({-122, -178, 244, 18}, metal),
                mirrored(block({18, -186, 80, 10}, ink, 4)) + repeated(disc({-75, -138}, 11, white), 4, {50, 0}),
                outlined(roundedRect(Rect{-88, -110, 176, 88}, 12), gloom, white, 7) + standing("pie", 62, {0, -32}),
                standing("fire", 44, {-58, -186}),
            }),
        {}, {-14, -298, 140, 112}, {"pot", "teapot"}};
}

// Moves the vessel up or down until its lowest edge is on the ground, then places everything by
// its mouth. The company stands to the left, 36 below the mouth; the seat is to the right and ends
// 35 below it, as -30 + 130 / 2 = 35. Both thus reach down behind the vessel's front.
Dwelling keptWith(Container const& vessel, Art const& company, Names residents)
{
    auto const placed = vessel.moved({0, -vessel.whole().bounds().bottom()});
    return {placed.back + company.standingOn(placed.mouth + Point{-46, 36}), placed.front,
        Rect::around(placed.mouth + Point{42, -30}, {130, 130}), std::move(residents)};
}

Dwelling fruitBowl()
{
    return keptWith(bowl({270, 130}, leaf),
        picture("grapes", 110).moved({-36, 0}) + picture("orange", 96).moved({24, 8}), {"apple", "banana", "pear"});
}

Dwelling pencilPot()
{
    auto const pencils
        = picture("pen", 130).turned(-55).moved({-16, 0}) + picture("pencil", 130).turned(-45).moved({22, 0});
    return keptWith(bin({220, 150}, sun), pencils, {"crayon", "paintbrush"});
}

// The label goes on before keptWith() takes the mug apart into back and front.
Dwelling toothMug()
{
    auto const mug = bin({236, 170}, leaf).labelled(picture("tooth"));
    return keptWith(mug, picture("toothpaste", 120).turned(-55), {"toothbrush"});
}

// The ring of the door is the front, so it is drawn over the washing and makes it look inside. The
// seat is moved up and right of the drum's middle, away from the shorts at the lower left.
Dwelling washingMachine()
{
    constexpr Point drum{0, -112};
    return {layered({
                outlined(roundedRect(Rect{-118, -268, 236, 266}, 20), white, metal, 5),
                block({-96, -250, 84, 28}, water) + disc({36, -236}, 13, coral) + disc({78, -236}, 13, sun),
                disc(drum, 84, water) + picture("shorts", 70).turned(-25).moved(drum + Point{-34, 34}),
            }),
        line(circle(drum, 88), metal, 15), Rect::around(drum + Point{12, -8}, {108, 108}),
        {"socks", "jeans", "t-shirt"}};
}

// The seat is on the stand beside the toilet, not on the toilet: it ends at -120, and the pole's
// top at -130 reaches into the roll.
Dwelling toilet()
{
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

// Each towel is 44 high and they are stacked 44 apart, so they touch without overlapping. The seat
// covers the right half of the pile, which leaves the dark fold lines on the left in view.
Dwelling towelPile()
{
    auto const folded = [](Color color, double y) {
        return block({-140, y, 140, 44}, color, 20) + stroke("M-138 22 h96", color.darker(0.2), 5).moved({0, y})
            + stroke("M-26 5 v34", white, 7).moved({0, y});
    };
    return {folded(coral, -44) + folded(sun, -88) + folded(leaf, -132), {}, {8, -140, 134, 138}, {"towel"}};
}

// Raised by half its height of 240, the jar stands on the ground. The two cookies reach up to
// about -94 and the seat ends at -82, so the resident rests on them in the middle, behind the
// glass.
Dwelling cookieJar()
{
    auto const glass = jar({200, 240}).moved({0, -120});
    return {glass.back + mirrored(standing("cookie", 84, {44, -10})), glass.front, {-52, -186, 104, 104}, {"cookie"}};
}

// The emblem must be centred on the origin, as it is fitted to 70 and then moved to the middle of
// the white disc. The two metal strips at the top of the opening look like a rolled-up shutter.
Art depot(Color wall, Color roof, Art const& emblem)
{
    return layered({
        block({-135, -240, 270, 240}, wall) + block({-148, -256, 296, 28}, roof, 12),
        block({-100, -160, 200, 160}, gloom, 0) + repeated(block({-100, -160, 200, 11}, metal, 2), 2, {0, 13}),
        disc({0, -226}, 52, white) + emblem.fitted(70).moved({0, -226}),
    });
}

// Shared by the homes built on depot(), so it must fit that opening: 84 to either side, within
// 100.
constexpr Rect parkingPlace{-84, -140, 168, 144};

Dwelling garage()
{
    return {depot(sun, sky, silhouette(picture("car"), sky)), {}, parkingPlace, {"car", "off-roader"}};
}

Dwelling fireStation()
{
    return {depot(red, gloom, picture("fire")), {}, parkingPlace, {"fire-engine"}};
}

Dwelling hospital()
{
    // Two bars centred on the origin, as depot() expects.
    auto const cross = block({-12, -36, 24, 72}, red, 4) + block({-36, -12, 72, 24}, red, 4);
    return {depot(enamel, coral, cross), {}, parkingPlace, {"ambulance"}};
}

// The seat begins at -198, inside the slot that spans -206 to -186, so that the post seems to be
// halfway through it.
Dwelling postbox()
{
    return {layered({
                block({-16, -100, 32, 100}, brown),
                shape("M-96 -84 V-200 a96 86 0 0 1 192 0 V-84 z", sky),
                block({-72, -206, 144, 20}, ink, 10) + picture("letter", 56).moved({0, -246}),
                block({-104, -96, 208, 18}, sky.darker(0.2)),
            }),
        {}, {-64, -198, 128, 98}, {"letter", "parcel"}};
}

Dwelling goal()
{
    auto const net = repeated(stroke("M-105 -190 V-14", white, 3), 7, {35, 0})
        + repeated(stroke("M-135 -158 h270", white, 3), 5, {0, 35});
    return {block({-135, -190, 270, 180}, leaf.darker(0.25).withAlpha(0.6)) + net
            + stroke("M-138 -6 V-194 h276 V-6", coral, 15),
        {}, {-55, -106, 110, 110}, {"soccer-ball"}};
}

// Seven sleepers 43 apart, each 26 wide, span -142 to 142, evenly about the middle. The seat ends
// at -26, about the top of the rail, which is 10 thick around -22.
Dwelling railway()
{
    return {layered({
                shape("M-146 -20 q10 -240 146 -240 t146 240 z", leaf.darker(0.12)),
                outlined(svgPath("M-86 -22 V-108 a86 86 0 0 1 172 0 V-22 z"), gloom, grey, 16),
                repeated(block({-142, -20, 26, 20}, brown, 3), 7, {43, 0}) + stroke("M-145 -22 h290", metal, 10),
            }),
        {}, {-78, -168, 156, 142}, {"train", "tram"}};
}

}

// Built once, on the first call, and then shared by reference for the rest of the program. A thing
// may have only one home within a neighbourhood: "t-shirt" belongs to both wardrobe() and
// washingMachine(), so those two cannot be put in the same one. Homes such as hive() and vase()
// appear in several, each time as a drawing of their own.
std::vector<Neighbourhood> const& neighbourhoods()
{
    static std::vector<Neighbourhood> const all{
        {Backdrop::Meadow, {kennel(), barn(), hive(), pond(), nest()}},
        {Backdrop::Bedroom, {bed(), wardrobe(), bookshelf()}, {fishBowl(), pencilPot(), vase()}},
        {Backdrop::BuildingSite, {garage(), fireStation(), hospital(), railway(), postbox()}},
        {Backdrop::Kitchen, {fridge(), stove()}, {fruitBowl(), cookieJar(), vase()}},
        {Backdrop::Forest, {hollowTree(), burrow(), web(), hive(), pond()}},
        {Backdrop::Bathroom, {bathtub(), washingMachine(), toilet()}, {toothMug(), towelPile()}},
        {Backdrop::Garden, {goal(), kennel(), postbox(), nest(), garage(), burrow()}},
    };
    return all;
}

}
