/*
 * Builds the household and play pictures that come from shapes given here instead of the icon set.
 * Each drawing function composes one picture around the origin, with y growing downward, and in a
 * layered list the first entry lies at the back while later ones cover it. indoorDrawings calls
 * them all and files the results by name for drawing in Vocabulary.cpp. Sizes matter relative to
 * each other, because picture fits the result to the side asked for.
 */
#include "vocabulary/Drawings.h"

#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Sketch.h"

namespace content {

namespace {

using namespace palette;
using namespace sketch;

Art pot()
{
    return layered({
        mirrored(stroke("M36-12h11a5 5 0 0 1 0 11h-11", ink, 5)),
        shape("M-40-22h80v42q0 16-16 16h-48q-16 0-16-16z", red),
        disc({0, -42}, 7, ink),
        shape("M-38-24q8-15 38-15t38 15z", coral),
        box({-44, -27, 88, 8}, red.darker(), 4),
        stroke("M-29-8v22", coral.lighter(), 5),
    });
}

Art fork()
{
    // The three tines stand at x -12, 0 and 12 and end at y -28, two units into the head that
    // starts at -30, so no gap shows.
    Art art = layered({
        stroke("M0 50v-60", steel, 10),
        shape("M-15-30h30v6q0 16-15 16t-15-16z", steel),
        repeated(stroke("M-12-52v24", steel, 6), 3, {12, 0}),
    });
    // Turned last, as a whole: upright, the 102 units of length would fill the square's height,
    // while at 40 degrees they span about 78 by 66, so picture can scale the fork up more.
    return art.turned(40);
}

Art plate()
{
    return disc({}, 50, sky) + disc({}, 45, white) + disc({}, 31, rgb(0xe2f1fb));
}

Art cup()
{
    return layered({
        stroke("M26-18h8a18 18 0 0 1 0 36h-8", sun.darker(0.12), 10),
        shape("M-40-36h70v54q0 20-20 20h-30q-20 0-20-20z", sun),
        oval({-5, -36}, {70, 14}, sun.darker(0.2)),
        fill(heart(30).moved({-5, 4}), white),
    });
}

Art whisk()
{
    // The wires of one side are mirrored for the other, and the handle from y 8 covers where they
    // meet at y 14. The outer brackets make the turn apply to the sum, not to the handle alone.
    return (mirrored(stroke("M0 14C-44-44-14-56 0-56", steel, 4) + stroke("M0 14C-18-40-8-56 0-56", steel, 4))
        + box({-7, 8, 14, 48}, coral, 7))
        .turned(40);
}

Art rollingPin()
{
    Art art = layered({
        stroke("M-60 0h120", brown, 11),
        box({-40, -14, 80, 28}, wood, 7),
        stroke("M-30-6h40", wood.lighter(0.45), 4),
    });
    return art.turned(-40);
}

Art spatula()
{
    Art art = layered({
        stroke("M0-16v40", steel, 7),
        box({-19, -56, 38, 44}, steel, 8),
        repeated(stroke("M-9-46v22", steel.darker(0.4), 4), 3, {9, 0}),
        box({-7, 12, 14, 46}, leaf, 7),
    });
    return art.turned(40);
}

Art toothpaste()
{
    // The tube narrows by 6 on either side over 72 units, and the blue band follows that slope: 18
    // units down, the half width is 23 - 1.5 = 21.5, and 58 units down about 18.2. Moving the band
    // means working out both widths again.
    Art art = layered({
        box({-10, 32, 20, 20}, red, 4),
        shape("M-23-46h46l-6 72q-1 9-9 9h-16q-8 0-9-9z", sky.lighter(0.6)),
        shape("M-21.5-28h43l-3.3 40h-36.4z", sky),
        box({-25, -52, 50, 9}, sky.darker(), 3),
        fill(star(13, 4, 0.4, 2).moved({0, -8}), white),
    });
    return art.turned(-135);
}

Art towel()
{
    return layered({
        stroke("M-48-42h96", steel, 7),
        box({-28, -40, 64, 90}, violet.darker(), 6),
        box({-36, -48, 66, 84}, violet, 7),
        repeated(box({-36, 10, 66, 5}, white), 2, {0, 10}),
    });
}

Art comb()
{
    return (box({-54, -20, 108, 16}, orange, 8) + repeated(stroke("M-50-10v28", orange, 6.5), 10, {11.1, 0}))
        .turned(-30);
}

Art hairbrush()
{
    // The inner repeat makes a row at x -9, 0 and 9, and the outer one sets four rows from y -39
    // to -9, so the bristles centre on the pad at y -24.
    Art art = layered({
        box({-7, 0, 14, 58}, pink.darker(0.15), 7),
        oval({0, -24}, {50, 66}, pink),
        oval({0, -24}, {37, 52}, cream),
        repeated(repeated(disc({-9, -39}, 2.4, ink), 3, {9, 0}), 4, {0, 10}),
    });
    return art.turned(35);
}

Art hairDryer()
{
    return layered({
        stroke("M20-4l8 46", violet.darker(), 19),
        shape("M-40-34l60-10a26 26 0 0 1 0 52l-60-10z", violet),
        box({-50, -37, 13, 38}, ink, 4),
        disc({20, -18}, 14, violet.lighter(0.55)),
        disc({20, -18}, 6, violet),
        disc({25, 24}, 4, sun),
    });
}

Art pillow()
{
    return layered({
        shape("M-48-34Q0-26 48-34q5 0 3 5Q44 0 51 29q2 5-3 5Q0 26-48 34q-5 0-3-5Q-44 0-51-29q-2-5 3-5z",
            sky.lighter(0.35)),
        repeated(fill(star(9, 5, 0.5, 2).moved({-26, -9}), white), 2, {52, 0}),
        fill(star(11, 5, 0.5, 2).moved({0, 8}), white),
    });
}

Art lamp()
{
    return layered({
        stroke("M0-10v20", brown, 7),
        shape("M-14 50q-20-30 6-44h16q26 14 6 44z", sky),
        fill(roundedPolygon({{-22, -50}, {22, -50}, {38, -4}, {-38, -4}}, 6), sun),
    });
}

Art chefHat()
{
    // The circles and the rectangle become one path before the outline is drawn; outlined one by
    // one, they would show steel lines where they overlap.
    return layered({
        outlined(unite(circle({0, -24}, 26).add(circle({-28, -10}, 22)).add(circle({28, -10}, 22)),
                     rect({-29, -10, 58, 40})),
            white, steel, 3),
        outlined(roundedRect({-31, 26, 62, 18}, 4), white, steel, 3),
        repeated(stroke("M-14 6v12", steel, 3), 3, {14, 0}),
    });
}

Art firstAidKit()
{
    return layered({
        stroke("M-16-26v-8q0-6 6-6h20q6 0 6 6v8", ink, 6),
        box({-50, -28, 100, 68}, red, 10),
        disc({0, 6}, 25, white),
        box({-5, -10, 10, 32}, leaf, 2),
        box({-16, 1, 32, 10}, leaf, 2),
    });
}

Art sprayBottle()
{
    return layered({
        stroke("M-12-36q0 12-10 18", ink, 5),
        shape("M-4-24h18q2 14 12 28q4 6 4 14v24q0 8-8 8h-34q-8 0-8-8v-22q0-8 6-16q10-12 10-28z", leaf),
        box({-6, -34, 22, 12}, sun, 2),
        shape("M-26-50h34q14 0 16 17h-50z", sky),
        box({-33, -47, 8, 11}, ink, 2),
        oval({5, 24}, {30, 26}, white),
    });
}

Art flask()
{
    // The liquid has to stay inside the glass: at its surface, y 9, the glass reaches 11 + 23 *
    // 0.6 = 24.8 to either side and the liquid 20.
    return layered({
        shape("M-11-46h22v32l30 50q7 14-9 14h-64q-16 0-9-14l30-50z", sky.lighter(0.55)),
        shape("M-20 9h40l17 29q3 7-5 7h-64q-8 0-5-7z", violet),
        box({-17, -51, 34, 9}, sky.lighter(0.25), 4),
        disc({-9, 31}, 5, violet.lighter(0.6)),
        disc({10, 22}, 3.5, violet.lighter(0.6)),
        disc({1, -6}, 4, violet),
    });
}

Art rubberDuck()
{
    return layered({
        oval({-40, -16}, {26, 13}, orange),
        shape("M-24-2Q10 6 30-2Q42-8 46-14Q62 44 6 44H-12C-48 44-48 6-24-2z", lemon),
        disc({-14, -22}, 24, lemon),
        shape("M-8 14Q10 16 28 11Q26 33 8 33Q-8 33-8 14z", sun.darker(0.05)),
        disc({-22, -27}, 4, ink),
    });
}

Art block()
{
    return layered({
        box({-50, -50, 100, 100}, leaf, 12),
        box({-38, -38, 76, 76}, leaf.lighter(0.7), 7),
        lettering("A", 50, leaf.darker()),
    });
}

Art spinningTop()
{
    Art art = layered({
        stroke("M0-48v96", brown, 9),
        shape("M-46-4Q-26 26 0 42Q26 26 46-4z", sky),
        shape("M-46-6Q-30-30 0-30T46-6z", coral),
        box({-50, -11, 100, 14}, sun, 7),
    });
    return art.turned(14);
}

Art stackingRings()
{
    // Neighbouring rings overlap by one unit, such as 8 + 21 = 29 against 28, so no background
    // shows between them.
    return layered({
        box({-50, 28, 100, 22}, violet, 11),
        box({-41, 8, 82, 21}, sky, 11),
        box({-32, -11, 64, 20}, leaf, 10),
        box({-23, -29, 46, 19}, sun, 10),
        disc({0, -39}, 12, coral),
    });
}

Art toyBoat()
{
    return layered({
        stroke("M0-50v72", brown, 5),
        fill(roundedPolygon({{5, -50}, {46, 12}, {5, 12}}, 5), sun),
        fill(roundedPolygon({{-5, -34}, {-5, 12}, {-40, 12}}, 5), sky),
        shape("M-46 19h92q5 0 3 5q-8 22-26 22h-46q-18 0-26-22q-2-5 3-5z", red),
        repeated(disc({-18, 32}, 4.5, white), 3, {18, 0}),
    });
}

Art partyHat()
{
    // The cone is kept as a path because it serves twice: as the fill, and as the clip for bands
    // that run past its edges from x -40 to 40.
    Path cone = polygon({{0, -46}, {35, 46}, {-35, 46}});
    return layered({
        fill(cone, violet),
        clipped(repeated(stroke("M-40-4l80-22", sun, 9), 3, {0, 25}), cone),
        disc({0, -44}, 9, coral),
        repeated(disc({-32, 45}, 7, coral), 7, {10.7, 0}),
    });
}

}

Drawings indoorDrawings()
{
    // A key must equal the name of its thing in the tables, hyphens included, because drawing
    // looks the picture up by that name.
    return {
        {"pot", pot()},
        {"fork", fork()},
        {"plate", plate()},
        {"cup", cup()},
        {"whisk", whisk()},
        {"rolling-pin", rollingPin()},
        {"spatula", spatula()},
        {"toothpaste", toothpaste()},
        {"towel", towel()},
        {"comb", comb()},
        {"hairbrush", hairbrush()},
        {"hair-dryer", hairDryer()},
        {"pillow", pillow()},
        {"lamp", lamp()},
        {"chef-hat", chefHat()},
        {"first-aid-kit", firstAidKit()},
        {"spray-bottle", sprayBottle()},
        {"flask", flask()},
        {"rubber-duck", rubberDuck()},
        {"block", block()},
        {"spinning-top", spinningTop()},
        {"stacking-rings", stackingRings()},
        {"toy-boat", toyBoat()},
        {"party-hat", partyHat()},
    };
}

}
