/*
 * Draws vehicles, buildings and a moon as subjects for the colouring book, each from a name, a
 * setting, coloured parts and, for some, ink details. Parts are listed from back to front, and
 * takeApart() gives a patch only what no later part covers, so changing the order changes the
 * regions to paint. Coordinates lie around the origin, and placedOn() scales and moves the whole,
 * so only proportions count. The length of a name matters too: surroundings() mirrors the scenery
 * if it is odd, as for "bus" but not for "moon".
 */
#include "games/paint/coloring/Outings.h"

#include "games/paint/coloring/Features.h"
#include "kit/PathOperations.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Subject moon()
{
    // The bite reaches beyond the disc on the right and so leaves a crescent, whose sharp horns
    // are rounded by soften(). The face has to stay in the thick part on the left.
    const auto parts = fill(soften(subtract(circle(46), circle({26, -12}, 37)), 1.5), yellow);
    return {"moon", Setting::Space, parts, eye({-24, -10}, 3.2) + inkLine("M-27 2 q6 8 14 3")};
}

Subject flyingSaucer()
{
    const auto parts = layered({
        shape("M-18 20 L-30 46 H30 L18 20 Z", yellow),
        shape("M-33 -2 C-42 -72 42 -72 33 -2 Z", paleBlue),
        shape("M-16 -2 C-26 -48 26 -48 16 -2 Z", lime),
        oval({0, 9}, {108, 34}, red),
        repeated(disc({-30, 9}, 7.5, yellow), 2, {60, 0}),
    });
    return {"flying-saucer", Setting::Space, parts, mirrored(eye({6, -17}, 2.2)) + smile({0, -13}, 7)};
}

Subject helicopter()
{
    // The tail starts at x = 12, inside the body, which reaches to x = 21 and is drawn later. The
    // joint is hidden that way.
    const auto parts = layered({
        stroke("M-26 22 V36 M0 22 V36 M-44 32 q2 5 8 5 H14 M-12 -24 V-36", grey, 4),
        oval({-12, -38}, {88, 7}, grey),
        shape("M12 -12 L50 -8 V4 L12 14 Z", yellow),
        disc({50, -6}, 11, blue),
        oval({-14, 0}, {70, 54}, red),
        shape("M-18 -27 V2 H-49 Q-48 -24 -18 -27 Z", blue),
    });
    return {"helicopter", Setting::Air, parts, inkLine("M-41 10 q6 6 13 3")};
}

Subject bus()
{
    const auto parts = layered({
        box({-55, -32, 110, 60}, yellow, 12),
        shape("M-55 2 H55 V18 q0 10 -10 10 H-45 q-10 0 -10 -10 Z", red),
        repeated(box({-47, -24, 20, 20}, blue, 4), 3, {25, 0}),
        wheel({-32, 28}, 13, yellow),
        wheel({32, 28}, 13, yellow),
    });
    return {"bus", Setting::Grass, parts};
}

Subject tractor()
{
    // Both wheels end at y = 47, 32 + 15 and 22 + 25, so the tractor stands level. Change a radius
    // together with its centre.
    const auto parts = layered({
        stroke("M-32 -6 V-26", grey, 5),
        box({-50, -8, 60, 34}, green, 8),
        box({-4, -38, 44, 60}, green, 4),
        box({4, -29, 28, 22}, blue, 4),
        box({-11, -50, 58, 14}, red, 6),
        wheel({-32, 32}, 15, yellow),
        wheel({26, 22}, 25, yellow),
    });
    return {"tractor", Setting::Grass, parts};
}

Subject fireEngine()
{
    const auto parts = layered({
        box({-42, -35, 13, 12}, blue, 5),
        box({-12, -30, 66, 14}, yellow, 3).turned(-8),
        box({-14, -14, 70, 40}, red, 5),
        shape("M-56 26 V-2 L-46 -26 H-14 V26 Z", red),
        shape("M-48 -2 L-41 -19 H-21 V-2 Z", blue),
        disc({10, 2}, 10, orange),
        wheel({-32, 28}, 14, yellow),
        wheel({34, 28}, 14, yellow),
    });
    // The rungs start at the top of the ladder's box and are as long as it is high. They fit only
    // while both are turned by the same angle.
    return {"fire-engine", Setting::Grass, parts, inkLine("M0 -30 v14 M10 -30 v14 M32 -30 v14 M43 -30 v14").turned(-8)};
}

Subject lighthouse()
{
    // Kept as a path so that the yellow band can be cut from it. The rectangle is wider than the
    // tower, so the band gets the tower's slanting sides.
    const auto tower = svgPath("M-14 -22 H14 L23 44 H-23 Z");
    const auto parts = layered({
        shape("M-46 54 Q-40 36 -20 38 H20 Q42 36 48 54 Z", grey),
        fill(tower, red),
        fill(intersect(tower, rect({-30, -2, 60, 20})), yellow),
        box({-11, -40, 22, 18}, yellow),
        box({-20, -24, 40, 4}, grey, 2),
        shape("M-19 -39 Q0 -72 19 -39 Z", red),
    });
    return {"lighthouse", Setting::OnWater, parts, mirrored(inkLine("M24 -32 h12 M24 -38 l10 -5 M24 -26 l10 5"))};
}

Subject sandcastle()
{
    const auto parts = layered({
        stroke("M0 -22 V-52", brown, 2.5),
        shape("M1 -55 L32 -45 L1 -35 Z", red),
        shape("M-20 12 L-17 -26 h8 v6 h5 v-6 h8 v6 h5 v-6 h8 L20 12 Z", yellow),
        box({-30, 6, 60, 40}, orange),
        mirrored(shape("M24 46 L27 -6 h7 v6 h8 v-6 h7 L53 46 Z", yellow)),
        shape("M-10 46 V34 a10 10 0 0 1 20 0 V46 Z", red),
    });
    return {"sandcastle", Setting::Beach, parts};
}

Subject barn()
{
    const auto parts = layered({
        shape("M28 46 V-18 H54 V46 Z", blue),
        shape("M26 -18 a15 18 0 0 1 30 0 Z", yellow),
        shape("M-46 46 V-6 L-34 -28 L-8 -42 L18 -28 L30 -6 V46 Z", red),
        stroke("M-50 -2 L-36 -30 L-8 -44 L20 -30 L34 -2", brown, 12),
        box({-27, 12, 19, 34}, yellow) + box({-8, 12, 19, 34}, yellow),
        disc({-8, -14}, 9, blue),
    });
    return {"barn", Setting::Grass, parts};
}

Subject windmill()
{
    constexpr Point hub{0, -16};
    Art parts = shape("M-14 -18 H14 L26 54 H-26 Z", orange) + shape("M-9 54 V42 a9 9 0 0 1 18 0 V54 Z", brown);
    // Sails point along the diagonals, at 45, 135, 225 and 315 degrees, blue and red by turns.
    // They are turned about the origin first and then moved to the hub; the other way round they
    // would swing away from it.
    for (int sail = 0; sail < 4; ++sail)
        parts += shape("M0 0 L40 -12 Q52 0 40 12 Z", sail % 2 ? red : blue).turned(sail * 90 + 45).moved(hub);
    return {"windmill", Setting::Grass, parts + disc(hub, 8, yellow)};
}

}

std::vector<Subject> outingSubjects()
{
    return {moon(), flyingSaucer(), helicopter(), bus(), tractor(), fireEngine(), lighthouse(), sandcastle(), barn(),
        windmill()};
}

}
