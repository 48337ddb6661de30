#include "games/drag/sorting/Litter.h"

#include "kit/Sketch.h"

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

Art bottle(Color glass)
{
    return layered({
        shape("M-7 -50 h14 v22 q13 8 13 24 v48 q0 6 -6 6 h-28 q-6 0 -6 -6 v-48 q0 -16 13 -24 z", glass),
        box({-9, -52, 18, 8}, glass.darker(0.25), 3),
        box({-20, 6, 40, 24}, cream),
        stroke("M-11 -4 q0 -10 5 -16", white.withAlpha(0.6), 4),
    });
}

Art drinkCan(Color color)
{
    return layered({
        box({-22, -48, 44, 96}, tin, 6),
        box({-27, -39, 54, 78}, color, 8),
        shape("M-27 6 q14 -20 27 -8 t27 -8 v14 q-14 20 -27 8 t-27 8 z", white),
    });
}

Art openTin()
{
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
    return shape("M-38 -14 a13 13 0 0 0 20 14 a19 14 0 0 0 36 0 a13 13 0 0 0 20 -14 a38 36 0 0 1 -76 0 z", coral)
        + stroke("M-39 -14 a39 36 0 0 0 78 0", pulp, 7) + stroke("M-46 -14 a46 43 0 0 0 92 0", leaf.darker(0.2), 8);
}

}

Art litter(std::string const& name)
{
    static std::map<std::string, Art> const drawings{
        {"newspaper", newspaper()},
        {"sheet", sheet()},
        {"paper-plane", paperPlane()},
        {"paper-bag", paperBag()},
        {"green-bottle", bottle(leaf.darker(0.15))},
        {"brown-bottle", bottle(brown)},
        {"blue-bottle", bottle(sky)},
        {"violet-bottle", bottle(violet)},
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

}
