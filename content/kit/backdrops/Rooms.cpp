/*
 * Composes indoor backdrops from a shared kit of walls, floors, shelves, windows and small props.
 * A room passes its parts to layered from back to front: wall and wall pattern, then floor or
 * worktop, then furniture and hangings. Floors and worktops both build on ground, which meets the
 * wall at wallFoot, so that one height ties all the rooms together. Props are drawn around the
 * origin and moved into place last, which lets mirroring, scaling and clipping work on simple
 * coordinates.
 */
#include "kit/backdrops/Places.h"

#include "kit/ArtOperations.h"

namespace content::scenery {

using namespace palette;
using namespace sketch;

namespace {

// Where the wall meets the floor or the worktop.
constexpr double wallFoot = 60;
// Runs from the canvas top, -370, down 430 units to wallFoot at 60, so patterns laid on it follow
// if that height changes.
constexpr Rect wallArea{canvas.x, canvas.y, canvas.width, wallFoot - canvas.y};
constexpr Color timber = rgb(0xe8bd8a);
constexpr Color glass = rgb(0xbfe8ff);

Art wall(Color color)
{
    return wash(canvas.top(), color, wallFoot, color.lighter(0.35));
}

// The white skirting reaches 18 units above wallFoot, so this has to be layered after the wall and
// its pattern or they would cover it.
Art ground(Color color)
{
    return layered({
        wash(wallFoot, color.lighter(0.2), canvas.bottom(), color),
        band(wallFoot - 18, wallFoot, white),
        band(wallFoot, wallFoot + 6, color.darker(0.06)),
    });
}

// Boards, or with `rows` tiles, that run away from the viewer.
Art floorJoints(Color color, const std::vector<double>& rows = {})
{
    Path joints;
    // Each joint leaves the wall at x and reaches the canvas bottom at 1.5 times x, so the joints
    // fan out from the centre: 75 ends at 112.5, and -825 runs out of the canvas to -1237.5. The
    // width grows from 2 to 4 to match.
    for (double x = -825; x < canvas.right(); x += 150)
        joints.add(polygon(
            {{x, wallFoot + 6}, {x + 2, wallFoot + 6}, {x * 1.5 + 4, canvas.bottom()}, {x * 1.5, canvas.bottom()}}));
    for (double y : rows)
        joints.add(rect({canvas.x, y, canvas.width, 3}));
    return fill(joints, color);
}

Art floorBoards(Color color = rgb(0xf5d3a4))
{
    return ground(color) + floorJoints(color.darker(0.05));
}

Art floorTiles(Color color)
{
    // The rows lie 60, 75 and 95 units apart, counted from wallFoot, so the tiles seem larger
    // towards the viewer.
    return ground(color) + floorJoints(color.lighter(0.5), {120, 195, 290});
}

// Reuses ground as the table surface, then covers its lowest part with a darker edge from 318 to
// 340 and the front below that. Anything lying on the surface must be layered after it.
Art worktop(Color top, Color front)
{
    return ground(top) + band(318, 340, top.darker(0.1)) + band(340, canvas.bottom(), front);
}

Art rug(Color color)
{
    return oval({0, 220}, {1000, 220}, color) + line(ellipse({0, 220}, {930, 180}), color.lighter(0.4), 6);
}

// The view must cover 150 by 170 around the origin, or the wall shows through the opening. The
// frame is drawn after the clipped view and hides its cut edge.
Art window(Point centre, const Art& view)
{
    Path opening = roundedRect(Size{150, 170}, 12);
    Art art = layered({
        clipped(view, opening),
        line(opening, white, 12),
        stroke("M0-85v170M-75 0h150", white, 7),
        box({-92, 84, 184, 14}, white, 7),
    });
    return art.moved(centre);
}

Art dayView()
{
    // At 160 by 180 the glass is 5 units larger than the window opening on each side.
    return box({-80, -90, 160, 180}, glass) + cloud({-24, -30}, 70) + oval({30, 96}, {240, 110}, rgb(0xb7e6a2));
}

// Takes the same centre as the window it hangs on: the rail at -104 clears the top of the opening
// at -85. Only the right half is drawn, so it is mirrored around x = 0 before the move.
Art curtains(Point centre, Color color)
{
    return (mirrored(shape("M100-104H36Q44-20 84 20Q70 60 72 104H100z", color)
                + box({78, 14, 24, 10}, color.darker(0.12), 5))
        + stroke("M-108-104h216", timber, 9))
        .moved(centre);
}

// A board with three copies of `item`, which stands on the origin, each painted differently.
Art shelf(Point centre, Art (*item)(Color), size_t firstColor)
{
    // The board's top edge is y = 0, where the items stand, and the brackets reach down to 32.
    Art art = mirrored(shape("M48 8h10v24q-10-6-10-24z", timber.darker(0.1))) + box({-78, 0, 156, 11}, timber, 5);
    // Items stand at -48, 0 and 48. Writing 48.0 keeps the sum in floating point; with whole
    // numbers the unsigned index would wrap instead of giving -48. The colour index moves in twos
    // and wraps, so any firstColor is valid as long as the rainbow is not empty.
    for (size_t index = 0; index < 3; ++index)
        art += item(rainbow[(firstColor + 2 * index) % rainbow.size()].lighter(0.45)).moved({48.0 * index - 48, 0});
    return art.moved(centre);
}

Art jar(Color color)
{
    return layered({
        box({-18, -46, 36, 46}, color, 8),
        box({-15, -54, 30, 10}, color.darker(0.15), 3),
        box({-11, -31, 22, 17}, white.withAlpha(0.7), 4),
    });
}

Art bottle(Color color)
{
    return layered({
        box({-6, -66, 12, 18}, color.darker(0.12), 3),
        box({-15, -52, 30, 52}, color, 10),
        oval({0, -24}, {16, 22}, white.withAlpha(0.6)),
    });
}

Art books(Color color)
{
    return layered({
        box({-21, -62, 20, 62}, color, 3),
        box({1, -52, 20, 52}, color.lighter(0.3), 3),
        box({-17, -50, 12, 5}, white, 2),
        box({5, -42, 12, 5}, white, 2),
    });
}

Art beaker(Color color)
{
    return layered({
        shape("M-7-62h14v24l14 30q3 8-6 8h-30q-9 0-6-8l14-30z", white),
        shape("M-12-24h24l7 16q2 5-4 5h-30q-6 0-4-5z", color),
        box({-10, -65, 20, 6}, white, 3),
    });
}

// The boards are 110 apart. The upper brackets end at -128 and a 66 high bottle on the lower board
// reaches -116, so a new item has about 12 units to spare. First colours 0 and 1 make the boards
// pick 0, 2, 4 and 1, 3, 5 before wrapping.
Art shelves(double x, Art (*item)(Color))
{
    return shelf({x, -160}, item, 0) + shelf({x, -50}, item, 1);
}

Art housePlant(Point foot)
{
    Color green = rgb(0x7fcf8c);
    // The fronds start at -50, inside the pot, and come first so that the pot and its rim hide
    // their ends.
    Art leaves = layered({
        frond({0, -50}, 92, -128, green.darker(0.06)),
        frond({0, -50}, 92, -52, green.darker(0.06)),
        frond({0, -50}, 118, -90, green),
    });
    Art art = layered({
        leaves,
        shape("M-32-52h64l-8 46q-1 6-8 6h-32q-7 0-8-6z", rgb(0xf4b190)),
        box({-37, -60, 74, 14}, rgb(0xeda07c), 5),
    });
    return art.moved(foot);
}

Art framedView(Point centre)
{
    // Scaled by 0.8 the view is still 128 by 144, enough to fill the 110 by 120 frame.
    return (clipped(dayView().scaled(0.8), rect(Size{110, 120})) + line(rect(Size{110, 120}), timber, 10))
        .moved(centre);
}

Art gear(Point centre, double radius)
{
    // The circle cuts the star's points into blunt teeth, and the smaller disc then fills out the
    // body between them. For a radius of 50 the points aim for 65, are cut at 50, and the body is
    // 39.
    Path teeth = intersect(star(radius * 1.3, 8, 0.5), circle(radius));
    return fill(soften(unite(teeth, circle(radius * 0.78)), 2).moved(centre), rgb(0xe2c9a1))
        + disc(centre, radius * 0.3, rgb(0xf1ddbb));
}

Art balloons(Point knot)
{
    Art strings;
    Art skins;
    // Strings and skins are gathered apart so that no string crosses a balloon. The first pair
    // spells out its type because the bare braces after it cannot be deduced.
    for (auto [centre, color] : {std::pair{Point{-40, -210}, sky}, {{42, -225}, sun}, {{0, -280}, coral}}) {
        // Bends from the balloon's centre down to the knot at the origin; the skin painted later
        // hides the upper end.
        strings += line(Path().moveTo(centre).quadTo({centre.x, -90}, {}), white, 2.5);
        skins += oval(centre, {76, 92}, color.lighter(0.45))
            + oval(centre - Point{15, 20}, {14, 22}, white.withAlpha(0.5));
    }
    return (strings + skins + box({-12, -8, 24, 20}, violet.lighter(0.45), 5)).moved(knot);
}

}

Art kitchen()
{
    Color paint = rgb(0xa9e0d2);
    // One cupboard is 154 wide and is repeated every 160 units; eleven fill the 1760 of the canvas
    // with 5 units spare at both ends. It starts at -400, above the canvas, so only its lower part
    // shows.
    Art cupboard = layered({
        box({-875, -400, 154, 135}, paint, 10),
        line(roundedRect({-859, -390, 122, 109}, 8), paint.lighter(0.4), 4),
        disc({-798, -299}, 6, white),
    });
    Color metal = rgb(0xc9cde0);
    Art ladle = stroke("M-44 0v78", metal, 7) + fill(wedge({-44, 78}, 21, 0, 180), metal);
    Art turner = stroke("M0 0v60", timber, 7) + box({-14, 56, 28, 40}, timber, 7);
    Art pan = stroke("M50 0v50", coral.lighter(0.35), 9)
        + outlined(circle({50, 74}, 24), coral.lighter(0.6), coral.lighter(0.35), 6);
    // The rail comes last, over the upper ends of the three handles.
    Art utensils = ladle + turner + pan + stroke("M-72 0h148", metal.darker(0.08), 7);
    return layered({
        wall(rgb(0xffedc4)),
        band(-90, wallFoot, rgb(0xfffaf0)),
        tiles({canvas.x, -90, canvas.width, 150}, {55, 44}, rgb(0xf5e8cf)),
        worktop(rgb(0xf3cf9f), paint),
        repeated(cupboard, 11, {160, 0}),
        utensils.moved({556, -225}),
        shelf({560, -20}, jar, 0),
        shelf({770, -70}, bottle, 1),
        window({-600, -130}, dayView()),
        curtains({-600, -130}, coral.lighter(0.5)),
        housePlant({-780, 90}),
    });
}

Art bathroom()
{
    Art mirror
        = outlined(ellipse({130, 170}), rgb(0xe6f8ff), white, 12) + stroke("M-30-8l40-40M-22 22l50-50", white, 7);
    Art towel = layered({
        stroke("M-62 0h124", white, 9),
        box({-44, -8, 88, 112}, pink.lighter(0.45), 9),
        repeated(box({-44, 70, 88, 6}, white), 2, {0, 13}),
    });
    return layered({
        wall(rgb(0xc4efea)),
        tiles(wallArea, {88, 82}, white.withAlpha(0.6)),
        floorTiles(rgb(0xb9dcf5)),
        mirror.moved({-565, -160}),
        shelf({-565, 0}, bottle, 0),
        towel.moved({565, -130}),
        window({780, -150}, dayView()),
        housePlant({-780, 100}),
    });
}

Art bedroom()
{
    // Has the same 160 by 180 backing as dayView, since it goes through the same window.
    Art nightView = layered({
        box({-80, -90, 160, 180}, rgb(0x8583d8)),
        fill(subtract(circle({-30, -42}, 22), circle({-19, -49}, 19)), cream),
        stamped(star(7), {{34, -50}, {22, 30}, {-34, 44}}, cream),
    });
    Color paint = sky.lighter(0.55);
    Art drawer = box({512, -28, 126, 34}, paint.lighter(0.45), 6) + disc({575, -11}, 6, white);
    // The legs go first and start 10 units above the chest's lower edge, so the body hides their
    // tops. Drawers 39 apart end at 84, inside the body, which ends at 94.
    Art chest = layered({
        repeated(box({512, 84, 16, 22}, timber, 4), 2, {110, 0}),
        box({500, -40, 150, 134}, paint, 10),
        repeated(drawer, 3, {0, 39}),
    });
    return layered({
        wall(rgb(0xdfd5fb)),
        wallpaper(star(11), wallArea, 130, white.withAlpha(0.45)),
        floorBoards(),
        rug(rgb(0xfbd3dc)),
        window({-600, -130}, nightView),
        curtains({-600, -130}, violet.lighter(0.42)),
        chest,
        shelf({575, -140}, books, 0),
        housePlant({-780, 100}),
        framedView({780, -150}),
    });
}

Art playroom()
{
    return layered({
        wall(rgb(0xfff0bd)),
        stripes(wallArea, 55, white.withAlpha(0.35)),
        floorBoards(),
        rug(rgb(0xc4e9f5)),
        window({600, -130}, dayView()),
        curtains({600, -130}, leaf.lighter(0.5)),
        shelves(-570, books),
        framedView({-780, -150}),
        housePlant({780, 100}),
    });
}

Art party()
{
    Art confetti;
    size_t index = 0;
    // The place's own x serves as the angle, which gives varied tilts that are the same on every
    // call. Turning before moving spins each piece on the spot.
    for (Point place : scatter({-860, -280, 1720, 300}, 40))
        confetti
            += fill(rect(Size{14, 7}).turned(place.x).moved(place), rainbow[index++ % rainbow.size()].lighter(0.55));
    Art cloth = layered({
        ground(rgb(0xd3eefb)),
        band(330, canvas.bottom(), pink.lighter(0.35)),
        repeated(fill(wedge({-880, 329}, 22, 0, 180), rgb(0xd6effb)), 41, {44, 0}),
    });
    return layered({
        wall(rgb(0xffdde6)),
        confetti,
        cloth,
        mirrored(bunting({0, -366}, {660, -350}, 44) + bunting({660, -350}, {1100, -366}, 44) + balloons({590, 84})),
    });
}

Art shop()
{
    constexpr double stripe = 80;
    // A coral and a white flap make 160 units, and twelve pairs from -920 reach 1000, past both
    // canvas edges. This start also puts a white flap from -40 to 40, so the awning is
    // symmetrical.
    Path flap = svgPath("M0-372h80v52a40 30 0 0 1-80 0z");
    Art awning = repeated(fill(flap, coral.lighter(0.3)) + fill(flap.moved({stripe, 0}), white), 12, {2 * stripe, 0})
                     .moved({-920, 0});
    return layered({
        wall(rgb(0xd7f1dc)),
        band(-40, wallFoot, rgb(0xc3e8cf)),
        tiles({canvas.x, -40, canvas.width, 100}, {44, 200}, rgb(0xd7f1dc)),
        worktop(rgb(0xf6d9ae), coral.lighter(0.3)),
        shelves(-570, jar),
        shelves(570, bottle),
        shelves(-770, bottle),
        shelves(770, jar),
        tinted(awning, rgb(0xbfe2c9), 1).moved({0, 9}),
        awning,
    });
}

Art workshop()
{
    Rect board{-470, -290, 940, 290};
    Art gears = gear({-385, -210}, 50) + gear({-318, -150}, 32) + gear({390, -80}, 46);
    Art pegboard = layered({
        box(board, rgb(0xf1ddbb), 16),
        wallpaper(circle(4), board.grown(-14).intersected({-425, -400, 850, 800}), 70, rgb(0xdfc59c)),
        gears,
    });
    return layered({
        wall(rgb(0xcfe2ee)),
        tiles(wallArea, {2000, 62}, rgb(0xc2d7e6)),
        pegboard,
        worktop(rgb(0xebc38f), rgb(0x9db7cc)),
        repeated(band(130, 133, rgb(0xe2b984)), 3, {0, 62}),
        shelves(-562, jar),
        window({570, -140}, dayView()),
        shelves(-770, bottle),
        shelves(790, jar),
    });
}

Art lab()
{
    Art molecule = layered({
        stroke("M0 0l50-34M0 0l-48-26M0 0l6 56", white, 6),
        disc({}, 20, white),
        stamped(circle(13), {{50, -34}, {-48, -26}, {6, 56}}, white),
    });
    Art pipe = stroke("M-880-250h330q30 0 30-30v-100", rgb(0xb4d3ee), 20) + box({-620, -265, 16, 30}, rgb(0x9fc3e4), 4);
    return layered({
        wall(rgb(0xcfe8fb)),
        wallpaper(regularPolygon(6, 44), wallArea, 118, white.withAlpha(0.2)),
        mirrored(pipe),
        worktop(rgb(0xdad5f5), violet.lighter(0.45)),
        mirrored(shelves(570, beaker)),
        mirrored(molecule.moved({770, -100})),
    });
}

Art stage()
{
    Color velvet = rgb(0xf57d8c);
    // The beam stops at wallFoot and the floor is layered over it; the pale oval added after the
    // boards is its pool of light.
    Art beam = fill(polygon({{400, -370}, {450, -370}, {180, wallFoot}, {-220, wallFoot}}), white.withAlpha(0.16));
    Art drape = layered({
        shape("M880-370H490Q500-120 600-10Q550 60 545 150Q700 170 880 150z", velvet),
        stroke("M560-330Q565-140 630-20M630 20q-26 50-28 120M650-330q0 170 20 300M760-330v470", velvet.darker(0.1), 7),
        box({590, -18, 300, 18}, sun.lighter(0.3), 9),
    });
    // Nine swags every 220 units put one on each canvas edge and one in the middle. They come last
    // to cover the tops of the drapes.
    Art swag = outlined(ellipse({-880, -362}, {240, 110}), velvet.darker(0.06), sun.lighter(0.3), 6);
    return layered({
        wall(rgb(0xcbbcf7)),
        wallpaper(star(9, 4, 0.35), wallArea, 150, white.withAlpha(0.45)),
        mirrored(beam),
        floorBoards(),
        oval({0, 200}, {900, 200}, white.withAlpha(0.25)),
        mirrored(drape),
        repeated(swag, 9, {220, 0}),
    });
}

}
