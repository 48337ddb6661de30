/*
 * Draws rubbish from plain shapes around the origin, and the bin that it goes into. Small helpers
 * hold what several pieces have in common: glassware for the see-through ones, jarOf and drinkCan
 * for those that differ only in colour or content. `litter` finds a finished drawing by its name
 * in a table that is filled on the first call and kept from then on. The bin is worked out from
 * the size asked for and shares only the colours with the rest.
 */
#include "games/drag/sorting/Litter.h"

#include "kit/PathOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <map>

namespace content {

using namespace sketch;
using namespace palette;

namespace {

constexpr Color paper = rgb(0xf3f0f8);
constexpr Color print = rgb(0x9a95ad);
constexpr Color tin = rgb(0xc3c7d6);
constexpr Color pulp = rgb(0xffe9b0);

Art newspaper()
{
    // The lines of print start at x = 3, clear of the picture that ends at -6, and are 10 apart,
    // from -6 to 24.
    return layered({
        outlined(roundedRect(Rect{-48, -38, 96, 76}, 6), paper, print, 3),
        box({-38, -29, 76, 12}, ink, 3),
        box({-38, -9, 32, 36}, sky, 3),
        repeated(stroke("M3 -6 h33", print, 4), 4, {0, 10}),
    });
}

Art sheet()
{
    return layered({
        outlined(svgPath("M-36 -48 h50 l22 22 v74 h-72 z"), white, print, 3),
        shape("M14 -48 l22 22 h-22 z", tin),
        stroke("M-22 -10 q8 -22 14 0 t14 0 t14 0", coral, 4),
        repeated(stroke("M-23 14 h46", print, 4), 3, {0, 11}),
    });
}

Art paperPlane()
{
    return outlined(svgPath("M50 -36 L-14 40 L-18 10 z"), tin, print, 3)
        + outlined(svgPath("M50 -36 L-50 -4 L-18 10 z M50 -36 L-6 16 L28 32 z"), white, print, 3);
}

Art paperBag()
{
    return shape("M-34 -42 l9 7 l8 -7 l9 7 l8 -7 l9 7 l8 -7 l9 7 l8 -7 l4 88 h-76 z", wood)
        + shape("M17 -42 l9 7 l8 -7 l4 88 l-10 -14 l-9 14 z", wood.darker(0.18));
}

// Empty, with a gleam down its left side.
Art glassware(const Path& outline, Color tint)
{
    // The gleam is placed by fractions of the bounds, so it suits an outline of another size. The
    // milk bottle is 56 wide and 94 high from (-28, -44), which puts the gleam between about (-16,
    // 5) and (-15, 33).
    const auto bounds = outline.bounds();
    return outlined(outline, tint.lighter(0.75), tint, 4)
        + line(segment(bounds.at(0.22, 0.52), bounds.at(0.24, 0.82)), white, 6);
}

Art milkBottle()
{
    return glassware(
               svgPath("M-15 -44 h30 v14 q13 12 13 28 v42 q0 10 -10 10 h-36 q-10 0 -10 -10 v-42 q0 -16 13 -28 z"), sky)
        + box({-19, -52, 38, 11}, sky, 5) + box({-24, 36, 48, 10}, white, 5);
}

Art roundBottle()
{
    // Neck and belly overlap between y = -22 and -4. They are united before the outline is drawn,
    // or a line would run across the glass where they meet.
    return glassware(unite(circle({0, 14}, 36), rect({-12, -44, 24, 40})), violet) + box({-17, -50, 34, 10}, violet, 5);
}

Art tumbler()
{
    return glassware(svgPath("M-34 -40 h68 l-8 84 h-52 z"), sky) + outlined(ellipse({0, -40}, {68, 16}), white, sky, 4);
}

Art jarOf(const char* flavour, Color lid)
{
    return glassware(roundedRect(Rect{-38, -34, 76, 82}, 18), sky) + box({-34, -48, 68, 17}, lid, 6)
        + picture(flavour, 42).moved({7, 9});
}

Art drinkCan(Color color)
{
    // The bare tin is 96 high and the coloured sleeve 78, so 9 units of metal show at the top and
    // at the bottom.
    return layered({
        box({-22, -48, 44, 96}, tin, 6),
        box({-27, -39, 54, 78}, color, 8),
        shape("M-27 6 q14 -20 27 -8 t27 -8 v14 q-14 20 -27 8 t-27 8 z", white),
    });
}

Art openTin()
{
    // The lid comes first, so the tin covers its lower edge and it seems to stand up behind the
    // opening.
    return layered({
        outlined(ellipse({56, 26}).turned(-35).moved({-6, -38}), paper, print, 3),
        box({-33, -18, 66, 64}, tin, 8),
        oval({0, -17}, {66, 18}, print.darker(0.2)),
        repeated(stroke("M-29 6 q29 10 58 0", print, 3), 3, {0, 12}),
    });
}

Art appleCore()
{
    return layered({
        stroke("M0 -34 q0 -12 7 -17", brown, 5),
        shape("M-28 -24 h56 q-30 24 0 50 h-56 q30 -26 0 -50 z", pulp),
        shape("M-33 -22 q8 -22 33 -14 q25 -8 33 14 q-33 8 -66 0 z", red),
        shape("M-33 26 q33 -8 66 0 q-8 26 -33 19 q-25 7 -33 -19 z", red),
        mirrored(oval({5, 1}, {6, 11}, brown)),
    });
}

Art bananaPeel()
{
    return layered({
        mirrored(shape("M0 -30 q12 0 14 22 q4 24 38 26 q-14 18 -36 6 q-14 -10 -16 -24 z", sun.darker(0.08))),
        shape("M-7 -36 h14 q14 36 -7 74 q-21 -38 -7 -74 z", rgb(0xffd94f)),
        box({-6, -46, 12, 13}, brown, 3),
    });
}

Art fishBones()
{
    constexpr Color bone = rgb(0x8fa3c4);
    return layered({
        stroke("M-24 0 h60", bone, 5),
        repeated(stroke("M-4 -20 q-10 20 0 40", bone, 5), 3, {13, 0}),
        shape("M-20 -23 q-24 2 -32 23 q8 21 32 23 z M32 0 l20 -20 v40 z", bone),
        disc({-33, -5}, 4, white),
    });
}

Art melonRind()
{
    // The small arcs along the top are bites. Together they go 20 + 36 + 20 = 76 to the right,
    // which the large arc takes back; keep the sums equal when changing a bite.
    return shape("M-38 -14 a13 13 0 0 0 20 14 a19 14 0 0 0 36 0 a13 13 0 0 0 20 -14 a38 36 0 0 1 -76 0 z", coral)
        + stroke("M-39 -14 a39 36 0 0 0 78 0", pulp, 7) + stroke("M-46 -14 a46 43 0 0 0 92 0", leaf.darker(0.2), 8);
}

}

Art litter(const std::string& name)
{
    // All the drawings are made together on the first call. Callers get a copy, so changing the
    // result leaves the table as it was. A new piece needs its entry here to be found.
    static const std::map<std::string, Art> drawings{
        {"newspaper", newspaper()},
        {"sheet", sheet()},
        {"paper-plane", paperPlane()},
        {"paper-bag", paperBag()},
        {"milk-bottle", milkBottle()},
        {"round-bottle", roundBottle()},
        {"tumbler", tumbler()},
        {"jam-jar", jarOf("strawberry", red)},
        {"cherry-jar", jarOf("cherries", sun)},
        {"red-can", drinkCan(red)},
        {"orange-can", drinkCan(orange)},
        {"green-can", drinkCan(leaf)},
        {"open-tin", openTin()},
        {"apple-core", appleCore()},
        {"banana-peel", bananaPeel()},
        {"fish-bones", fishBones()},
        {"melon-rind", melonRind()},
    };
    return drawings.at(name);
}

Container wheelieBin(Size size, Color color)
{
    // The box is centred on the origin. A size of 200 by 240 runs from (-100, -120) to (100, 120).
    const auto all = Rect::around({}, size);
    const Rect collar{all.x, all.y + 22, all.width, 30};
    // The open lid stands above the size asked for, by 0.3 of the height, and reaches 10 units
    // down behind the opening. At a height of 240 it goes from -192 to -110, so leave room above
    // the bin.
    const Rect lid{all.x + 14, all.y - all.height * 0.3, all.width - 28, all.height * 0.3 + 10};
    const auto body
        = roundedPolygon({collar.at(0.03, 0.5), collar.at(0.97, 0.5), all.at(0.9, 0.96), all.at(0.1, 0.96)}, 20);
    // The wheels have a radius of 28, the same as the lift here, so they touch the bottom edge
    // exactly. The body ends a little higher.
    const Point axle = all.at(0.86, 1) - Point{0, 28};
    // The dark inside belongs to the back and shows for 22 units above the collar, where things go
    // in. The last rectangle starts under the collar and ends 40 above the bottom: it is the
    // height less 92, so the bin has to be taller than that.
    return {
        box(Rect::around(lid.at(0.5, 0), {90, 30}), color.darker(0.2), 12)
            + outlined(roundedRect(lid, 26), color.darker(0.15), color, 12)
            + box({all.x + 10, all.y, all.width - 20, 44}, color.darker(0.45), 14),
        fill(body, color) + box(collar, color.lighter(0.3), 13) + mirrored(disc(axle, 28, ink) + disc(axle, 11, tin)),
        collar.at(0.5, 0),
        {all.width * -0.36, collar.bottom(), all.width * 0.72, all.bottom() - 40 - collar.bottom()},
    };
}

}
