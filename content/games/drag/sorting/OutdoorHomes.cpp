/*
 * Draws homes for animals and vehicles, and a few other outdoor places, with the ground at y = 0
 * and negative y going up. Shared helpers build the larger structures: gabled for kennel and coop,
 * treeWithBough for nest and web, depot for garage, fire station and hospital. A dwelling then
 * adds its own details and decides what goes behind the resident and what before it. Seats are
 * fixed numbers that match openings, boughs and rails in the drawings, so the two have to be
 * changed together.
 */
#include "games/drag/sorting/OutdoorHomes.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::homes {

using namespace palette;
using namespace sketch;

namespace {

// Shared by garage, fire station, hospital and hangar, so their openings must all suit it. It is
// centred and ends at y = 6, which puts a vehicle slightly in front of the threshold.
constexpr Rect parkingPlace{-90, -146, 180, 152};

Art planks(const Path& wall, Color color)
{
    // The grooves are 300 wide and run from y = -280 to -35 in steps of 35. Clipping keeps them
    // off the sky beside a sloping wall; a wall beyond that range would be left without grooves.
    return fill(wall, color) + clipped(repeated(block({-150, -280, 300, 4}, color.darker(0.12), 0), 8, {0, 35}), wall);
}

Art gabled(Color wall, Color roof)
{
    constexpr auto rafters = "M-137 -172 L0 -280 L137 -172";
    // The rafters are drawn twice along one path. The darker copy, 7 units lower, shows as the
    // underside of the roof, and both are wide enough to cover the sloping edges of the wall.
    return planks(svgPath("M-125 0 V-180 L0 -275 L125 -180 V0 z"), wall)
        + stroke(rafters, roof.darker(0.2), 26).moved({0, 7}) + stroke(rafters, roof, 26);
}

Art shrub(Point foot)
{
    return (disc({-16, -16}, 19, leaf.darker(0.14)) + disc({10, -22}, 25, leaf) + disc({14, -28}, 6, pink)).moved(foot);
}

Art crown()
{
    return layered({
        mirrored(disc({96, -226}, 50, leaf.darker(0.18))) + oval({0, -228}, {190, 80}, leaf.darker(0.18)),
        mirrored(disc({58, -256}, 46, leaf.darker(0.04))) + disc({0, -262}, 46, leaf.darker(0.04)),
        repeated(stroke("M-76 -262 q10 12 22 0", leaf.lighter(0.4), 5), 3, {62, 0}),
    });
}

// Its trunk is on the left, and a bough reaches out at that height.
Art treeWithBough(double height)
{
    // The bough is drawn around y = 0 and then lifted by `height`, while trunk and crown stay
    // where they are.
    return layered({
        shape("M-146 0 q28 -30 24 -210 h52 q-6 180 26 210 z", brown),
        stroke("M-104 -40 v-40 M-88 -120 v-44", brown.darker(0.18), 5),
        (stroke("M-90 16 q50 -24 205 -16", brown, 20) + oval({128, -14}, {40, 20}, leaf)).moved({0, -height}),
        crown().moved({0, -6}) + shrub({-52, 2}),
    });
}

Art depot(Color wall, Color roof, const Art& emblem)
{
    const auto window = outlined(roundedRect(Rect{62, -232, 56, 44}, 6), water, white, 6);
    // The two slats at the top are a shutter rolled up over the opening, which is 202 wide and
    // leaves room for a seat of 180. The emblem is fitted to 70, whatever its own size: the
    // diagonal of such a square is about 99, within the 104 of the disc.
    return layered({
        block({-138, -250, 276, 250}, wall) + block({-138, -34, 276, 34}, wall.darker(0.14), 0),
        block({-148, -272, 296, 28}, roof, 12) + mirrored(window),
        block({-110, -172, 220, 172}, white) + block({-101, -163, 202, 163}, gloom, 0),
        repeated(block({-101, -163, 202, 11}, metal, 2), 2, {0, 13})
            + block({-101, -22, 202, 22}, gloom.lighter(0.3), 0),
        outlined(circle({0, -242}, 52), white, roof, 7) + emblem.fitted(70).moved({0, -242}),
    });
}

}

Dwelling kennel()
{
    const auto dish = shape("M-34 0 l8 -30 h52 l8 30 z", sky) + oval({0, -30}, {52, 14}, brown);
    // The dish alone is in front. Its left edge is at 114 - 34 = 80, where the seat ends, so it
    // stands beside the dog and not over it.
    return {gabled(wood, coral) + outlined(svgPath("M-76 -4 V-95 a76 76 0 0 1 152 0 V-4"), gloom, cream, 9)
            + picture("bone", 62).turned(45).moved({0, -212}),
        dish.moved({114, 8}), {-80, -160, 160, 166}, {"dog"}};
}

Dwelling barn()
{
    const auto door = outlined(rect({90, -150, 36, 147}), red, white, 6) + stroke("M90 -150 l36 74 l-36 73", white, 5);
    // The straw lies in `back`, so the animals stand before it. The doors start at x = 90, outside
    // the seat, and stay in view.
    return {layered({
                shape("M-135 0 V-170 L-90 -250 L0 -285 L90 -250 L135 -170 V0 z", red.darker(0.08)),
                stroke("M-141 -165 L-93 -252 L0 -289 L93 -252 L141 -165", white, 16),
                block({-88, -152, 176, 152}, gloom, 0) + shape("M-88 0 q10 -60 60 -40 q50 -30 116 10 V0 z", straw),
                mirrored(door),
                disc({0, -214}, 42, cream) + picture("cow-face", 60).moved({0, -214}),
            }),
        {}, {-80, -156, 160, 162}, {"cow", "horse", "sheep", "pig"}};
}

Dwelling coop()
{
    const auto hut = gabled(sun, sky) + shape("M-70 -10 V-100 a70 70 0 0 1 140 0 V-10 z", gloom)
        + disc({0, -214}, 42, cream) + picture("rooster", 64).moved({0, -214});
    const auto eggs = standing("egg", 50, {-104, -6}) + standing("egg", 46, {-72, -6});
    // Scaling comes before the move, so the foot of the hut stays at 0 and lands on -42. The
    // platform, from -54 to -38, is drawn later and hides that edge.
    return {mirrored(block({76, -60, 20, 60}, brown)) + hut.scaled(0.88).moved({0, -42})
            + block({-126, -54, 252, 16}, brown) + shape("M-30 -44 h84 l40 44 h-84 z", wood),
        eggs + oval({-88, -8}, {104, 30}, straw), {-66, -190, 140, 144}, {"rooster", "chick"}};
}

Dwelling nest()
{
    const auto twigs = shape("M-52 -102 h170 q-10 58 -85 58 t-85 -58 z", wood)
        + stroke("M-56 -100 q89 14 178 0 M-38 -82 q60 16 110 4 M10 -62 q40 4 84 -14", brown, 6);
    // With a height of 46 the bough passes under the twigs, whose lowest point is -102 + 58 = -44.
    // The twigs are in front and cover the bird from -102 down to the end of its seat at -80.
    return {treeWithBough(46) + oval({70, -108}, {34, 46}, water) + oval({98, -104}, {30, 40}, water.lighter(0.4)),
        twigs, {-56, -210, 130, 130}, {"dove"}};
}

Dwelling hive()
{
    const auto coil = [](double y, double width) {
        return outlined(roundedRect(Rect::around({0, y}, {width, 48}), 24), sun, orange, 4);
    };
    // The coils are 48 high but only 37 to 40 apart, so each overlaps the one above and no gap
    // shows. The lowest ends at -85 + 24 = -61, on the board at -62.
    return {layered({
                mirrored(block({60, -50, 22, 50}, brown)) + block({-115, -62, 230, 22}, wood),
                coil(-240, 90) + coil(-203, 150) + coil(-164, 190) + coil(-124, 210) + coil(-85, 204),
                shape("M-30 -62 v-24 a30 30 0 0 1 60 0 v24 z", gloom),
                standing("honey", 70, {-112, 2}) + picture("bee", 46).moved({-102, -240}),
            }),
        {}, {14, -212, 130, 130}, {"bee"}};
}

Dwelling pond()
{
    const auto reed = stroke("M0 0 V-130", leaf.darker(0.15), 6) + block({-9, -140, 18, 52}, brown, 9)
        + shape("M0 0 q4 -60 34 -90 q-14 44 -20 90 z", leaf.darker(0.08));
    const auto shore = blob({{-146, -56}, {-80, -112}, {30, -106}, {128, -100}, {140, -42}, {50, -4}, {-90, -10}});
    // The reeds come before the shore, which hides their feet. The leaf is a disc from 50 to 380
    // degrees, with a notch of 30 left open. It is flattened before it is moved; the other way
    // round its height above the ground would be halved as well.
    return {
        layered({
            reed.moved({-108, -90}) + reed.scaled(0.8).moved({-78, -102})
                + reed.scaled(0.7).flipped().moved({112, -96}),
            outlined(shore, water.darker(0.05), straw.lighter(0.4), 12),
            stroke("M-112 -70 h36 M30 -28 h40 M40 -86 h30", white, 5),
            fill(wedge({}, 30, 50, 380).scaled(1, 0.5).moved({-74, -36}), leaf) + standing("water-lily", 58, {98, -40}),
            oval({104, -16}, {56, 36}, grey) + oval({70, -4}, {36, 22}, grey.lighter()),
        }),
        {}, {-76, -182, 152, 152}, {"duck", "swan", "frog"}};
}

Dwelling web()
{
    // The seat runs from -24 to 92 across and from -186 to -70 in height, so its centre is (34,
    // -128), the middle of the web. The low bough passes just beneath.
    return {treeWithBough(26) + silhouette(picture("web", 200), white).moved({34, -128}), {}, {-24, -186, 116, 116},
        {"spider"}};
}

Dwelling burrow()
{
    // The opening is only 128 high and the seat 176, so a rabbit stands before the burrow and its
    // upper part goes over the edge of the hole.
    return {
        layered({
            shape("M-148 0 q20 -200 148 -200 t148 200 z", brown.lighter(0.2)),
            shape("M-104 -134 q36 -70 104 -70 t104 70 q-26 16 -50 -14 q-28 20 -54 -8 q-26 28 -54 8 q-24 30 -50 14 z",
                leaf),
            shape("M-66 0 V-62 a66 66 0 0 1 132 0 V0 z", gloom),
            standing("carrot", 66, {112, 4}) + standing("carrot", 66, {-112, 4}),
        }),
        {}, {-72, -170, 144, 176}, {"rabbit"}};
}

Dwelling cave()
{
    const auto rock = roundedPolygon({{-152, 0}, {-126, -160}, {-50, -256}, {66, -244}, {134, -140}, {152, 0}}, 26);
    // The shaded side reaches to x = 166, past the rock, and is cut to the rock's outline.
    return {layered({
                fill(rock, grey) + clipped(shape("M66 -250 l-10 100 l50 150 h60 v-250 z", grey.darker(0.12)), rock),
                stroke("M-104 -150 l26 -10 l12 -34", grey.darker(0.22), 5) + shrub({-10, -240}),
                shape("M-84 0 q-6 -178 84 -178 t84 178 z", gloom),
                standing("honey", 72, {116, 6}) + standing("toadstool", 48, {-120, 4}),
            }),
        {}, {-78, -158, 156, 164}, {"bear"}};
}

Dwelling hollowTree()
{
    // The hole ends at y = -108 + 72 = -36 and the seat at -42, so the resident perches on its
    // lower lip.
    return {layered({
                shape("M-112 0 q38 -20 36 -220 h152 q-2 200 36 220 z", brown) + crown(),
                mirrored(stroke("M66 -16 q-6 -14 -8 -34", brown.darker(0.18), 5)),
                outlined(ellipse({0, -108}, {116, 144}), gloom, wood, 9),
                standing("acorn", 46, {122, 2}) + standing("toadstool", 50, {-114, 4}),
            }),
        {}, {-60, -168, 120, 126}, {"owl", "squirrel"}};
}

Dwelling garage()
{
    return {depot(sun, sky, silhouette(picture("car"), sky)), standing("fuel-pump", 100, {-122, 6}), parkingPlace,
        {"car", "off-roader"}};
}

Dwelling fireStation()
{
    return {
        depot(red, gloom, picture("fire")), standing("fire-extinguisher", 76, {124, 6}), parkingPlace, {"fire-engine"}};
}

Dwelling hospital()
{
    const auto cross = block({-12, -36, 24, 72}, red, 4) + block({-36, -12, 72, 24}, red, 4);
    // The cross is 72 across, and depot brings it to 70 like any other emblem. The shrubs are in
    // front, at either side of the parking place.
    return {depot(enamel, coral, cross), mirrored(shrub({120, 4})), parkingPlace, {"ambulance"}};
}

Dwelling hangar()
{
    const auto ribs = mirrored(stroke("M118 -130 l20 -10 M84 -180 l16 -22", violet.darker(0.2), 5));
    return {layered({
                stroke("M112 -150 V-290", metal, 7) + shape("M112 -292 l-64 14 v12 l64 12 z", orange),
                shape("M-148 0 V-80 a148 160 0 0 1 296 0 V0 z", violet.lighter(0.2)) + ribs,
                outlined(svgPath("M-108 -4 V-74 a108 100 0 0 1 216 0 V-4"), gloom, white, 9),
                disc({0, -226}, 44, white) + silhouette(picture("airplane", 58), violet).moved({0, -226}),
            }),
        {}, parkingPlace, {"helicopter", "small-airplane"}};
}

Dwelling railway()
{
    // One path serves for the dark inside, the wall and its lighter stones, so they stay in line
    // if the tunnel changes shape.
    constexpr auto portal = "M-92 -22 V-108 a92 92 0 0 1 184 0 V-22";
    const auto signal = stroke("M0 0 V-120", ink, 7) + block({-17, -176, 34, 64}, ink, 14) + disc({0, -159}, 10, red)
        + disc({0, -130}, 10, leaf);
    // Seven sleepers, 43 apart and 26 wide, reach from -142 to 142 and are thus centred. The rail
    // is 10 thick around y = -22, with its top at -27; the seat ends at -26, so the wheels meet
    // the rail.
    return {layered({
                standing("fir-tree", 86, {-64, -214}) + standing("fir-tree", 62, {70, -220}),
                shape("M-150 -20 q10 -230 150 -230 t150 230 z", leaf.darker(0.12)),
                shape(portal, gloom) + stroke(portal, grey.darker(0.15), 26)
                    + line(dashed(svgPath(portal), 9, 25), grey.lighter(), 20),
                signal.moved({130, -20}),
                repeated(block({-142, -20, 26, 20}, brown, 3), 7, {43, 0}) + stroke("M-145 -22 h290", metal, 10),
            }),
        {}, {-80, -172, 160, 146}, {"train", "tram"}};
}

Dwelling postbox()
{
    // Nothing is in front, so the post lies over the box. The seat starts at -198, within the slot
    // that spans -206 to -186, and the letter seems to hang out of it.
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
    // The net is symmetrical: seven cords, 35 apart, go from x = -105 to 105. The five crosswise
    // ones go from y = -158 down to -18.
    const auto net = repeated(stroke("M-105 -190 V-14", white, 3), 7, {35, 0})
        + repeated(stroke("M-135 -158 h270", white, 3), 5, {0, 35});
    // Posts and net are all in `back`, and the seat ends at y = 4, so the ball lies on the ground
    // before the goal. With its stroke of 15 the frame is 291 wide, close to the limit of 300.
    return {block({-135, -190, 270, 180}, leaf.darker(0.25).withAlpha(0.6)) + net
            + stroke("M-138 -6 V-194 h276 V-6", coral, 15),
        {}, {-55, -106, 110, 110}, {"soccer-ball"}};
}

}
