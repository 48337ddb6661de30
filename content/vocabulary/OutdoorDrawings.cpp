/*
 * Draws the outdoor half of the pictures that have no icon, under the same rules as the indoor
 * ones: coordinates centre on the origin, y grows downward and later layers cover earlier ones.
 * Tilted things such as the shovel are drawn upright and turned as a whole at the end. fiveTimes,
 * beachBall and xylophone compute their parts in loops. outdoorDrawings gathers the results by
 * name, ready to be merged into one lookup table.
 */
#include "vocabulary/Drawings.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

namespace content {

namespace {

using namespace palette;
using namespace sketch;

// Adds copies of the arm at 0, 72, 144, 216 and 288 degrees. The turn is about the origin, so the
// arm has to be drawn away from it, pointing up, to land on the points of a five-pointed star.
Art fiveTimes(const Art& arm)
{
    Art all;
    for (int index = 0; index < 5; ++index)
        all += arm.turned(72 * index);
    return all;
}

Art beachBall()
{
    constexpr Point pole{-12, -16};
    Art panels;
    double angle = 0;
    for (Color color : {red, cream, sky, sun, cream, leaf}) {
        // Both sides of a panel bend the same way: its far side uses angle + 35, which is the next
        // panel's angle - 25 once 60 has been added, so neighbours share one curve. Six colours
        // times 60 degrees close the circle.
        panels += fill(Path()
                           .moveTo(pole)
                           .quadTo(pole + polar(45, angle - 25), pole + polar(90, angle))
                           .lineTo(pole + polar(90, angle + 60))
                           .quadTo(pole + polar(45, angle + 35), pole)
                           .close(),
            color);
        angle += 60;
    }
    // The pole is 20 units off centre, so the rim is at most 70 away from it. A panel's straight
    // outer edge passes no nearer than 90 * cos 30, about 78, and therefore falls outside the
    // clip, which leaves a round rim.
    return disc({}, 50, cream) + clipped(panels, circle(50)) + disc(pole, 9, white);
}

Art xylophone()
{
    Art art = stroke("M-50-24L50-12M-50 24L50 12", brown, 6);
    Rect bar{-47, -38, 14, 76};
    for (Color color : rainbow) {
        art += box(bar, color, 5) + disc(bar.at(0.5, 0.18), 2, white) + disc(bar.at(0.5, 0.82), 2, white);
        // Each bar starts 3 lower and loses 6 in height, which keeps its middle at y 0: -38 + 76 /
        // 2, then -35 + 70 / 2. With a step of 16, the rails that end at x 50 have room for six
        // bars.
        bar = {bar.x + 16, bar.y + 3, bar.width, bar.height - 6};
    }
    return art + stroke("M-4 48L40 36", wood, 4) + disc({42, 35}, 7, red);
}

Art starfish()
{
    return layered({
        fill(star(56, 5, 0.42, 17), orange),
        fiveTimes(disc({0, -24}, 3, cream) + disc({0, -34}, 2.2, cream)),
        mirrored(disc({7, -4}, 3.2, ink)),
        stroke("M-6 5q6 7 12 0", ink, 2.5),
    });
}

Art pumpkin()
{
    // The two halves overlap around the axis, from x -8 to 8 for the inner pair, and the middle
    // oval goes on last, over that join.
    return layered({
        stroke("M0-28q-1-12 8-17", leaf.darker(), 9),
        mirrored(oval({24, 6}, {52, 70}, orange.darker(0.12)) + oval({14, 6}, {44, 74}, orange)),
        oval({0, 6}, {32, 76}, orange.lighter(0.18)),
    });
}

Art hardHat()
{
    return layered({
        shape("M-42 18C-42-44 42-44 42 18z", sun),
        box({-9, -34, 18, 42}, sun.lighter(0.4), 7),
        mirrored(stroke("M24-8v14", sun.darker(0.12), 5)),
        box({-52, 14, 104, 14}, sun.darker(0.12), 7),
    });
}

Art policeCap()
{
    return layered({
        shape("M-36 14h72q0 24-36 24t-36-24z", ink),
        shape("M0-36Q26-34 48-18q6 6-1 12L36 6H-36L-47-6q-7-6-1-12Q-26-34 0-36z", rgb(0x2f7fe0)),
        box({-37, 4, 74, 13}, rgb(0x21559e), 3),
        fill(star(14, 5, 0.55, 2).moved({0, -13}), sun),
    });
}

Art whistle()
{
    return layered({
        line(circle({42, -16}, 8), coral, 4),
        shape("M-50-22h66a28 28 0 1 1-28 24l-38-8z", steel),
        disc({16, 6}, 14, steel.lighter(0.45)),
        box({-14, -22, 14, 8}, ink, 2),
    });
}

Art shovel()
{
    Art art = layered({
        stroke("M0-40v56", wood, 8),
        stroke("M-11-58h22q0 18-11 18t-11-18z", red, 6),
        shape("M-20 10h40v22q0 18-20 28q-20-10-20-28z", steel),
        stroke("M0 10v22", steel.darker(), 6),
    });
    return art.turned(40);
}

Art rake()
{
    Art art = layered({
        stroke("M0-62v96", wood, 8),
        stroke("M-28 34h56", leaf, 9),
        repeated(stroke("M-29 34v20", leaf, 6), 5, {14.5, 0}),
    });
    return art.turned(40);
}

Art wateringCan()
{
    return layered({
        stroke("M30-12q26-2 22 22q-3 16-20 18", leaf.darker(), 7),
        stroke("M-16 24L-44-12", leaf.darker(), 10),
        shape("M-58-10l22-18q4 14-5 22q-8 6-17-4z", sun),
        shape("M-16-24h46l6 58q0 6-6 6h-46q-6 0-6-6z", leaf),
        box({-20, -28, 54, 9}, leaf.darker(), 4),
        disc({7, 10}, 11, leaf.lighter(0.55)),
    });
}

Art wheelbarrow()
{
    return layered({
        stroke("M-30 22L20 8l36-26M18 8l8 28", brown, 6),
        fill(roundedPolygon({{-50, -24}, {34, -24}, {20, 14}, {-28, 14}}, 7), red),
        box({-53, -29, 92, 9}, red.darker(), 4),
        disc({-30, 24}, 16, ink),
        disc({-30, 24}, 6, steel),
    });
}

Art hose()
{
    return layered({
        stroke("M-8 2a7 7 0 0 0-7-9a16 16 0 0 0-10 22a22 22 0 0 0 40-12a32 32 0 0 0-58-12a40 40 0 0 0 36 54Q38 40 38-8",
            red, 9),
        shape("M30-10l4-30h8l4 30z", sun),
        box({28, -13, 20, 8}, sun.darker(), 3),
    });
}

Art tennisBall()
{
    // The seams start at 38, -38, about 54 from the centre and so beyond the radius of 50, which
    // lets the clip cut them off exactly at the rim.
    return disc({}, 50, rgb(0xb5e03a)) + clipped(mirrored(stroke("M38-38Q4 0 38 38", white, 6)), circle(50));
}

Art hotAirBalloon()
{
    Path envelope = svgPath("M-13 22C-22 8-38 0-38-20C-38-62 38-62 38-20C38 0 22 8 13 22z");
    // Scaling the width alone keeps the top and bottom of the three envelopes in place, so the
    // narrower ones read as upright stripes.
    return layered({
        mirrored(stroke("M12 20l-3 18", brown, 2.5)),
        box({-12, 35, 24, 17}, wood, 4),
        fill(envelope, coral),
        fill(envelope.scaled(0.64, 1), sun),
        fill(envelope.scaled(0.24, 1), coral),
        box({-15, 19, 30, 7}, sky, 3),
    });
}

Art submarine()
{
    return layered({
        stroke("M0-24v-18h-11", steel, 6),
        box({-14, -30, 32, 20}, orange, 6),
        fill(roundedPolygon({{32, 6}, {54, -16}, {54, 28}}, 6), orange),
        oval({-4, 6}, {94, 54}, lemon),
        repeated(disc({-27, 6}, 9, orange) + disc({-27, 6}, 6.5, sky.lighter(0.4)), 3, {22, 0}),
    });
}

Art barn()
{
    return layered({
        shape("M-42 46V-8L-28-32L0-44L28-32L42-8V46z", red),
        stroke("M-47-4L-30-34L0-47L30-34L47-4", brown.darker(), 7),
        stroke("M-20 44V6h40v38zM-20 6l40 38M20 6l-40 38", white, 4),
        disc({0, -18}, 9, white),
        disc({0, -18}, 5.5, brown.darker()),
    });
}

Art doghouse()
{
    return layered({
        shape("M-38 46V-6L0-40L38-6V46z", wood),
        stroke("M-47-2L0-43L47-2", red, 12),
        shape("M-18 46V18a18 18 0 0 1 36 0V46z", brown.darker(0.5)),
        box({-10, -17, 20, 8}, white, 4),
    });
}

Art igloo()
{
    Color frost = sky.lighter(0.35);
    // The entrance comes after the brick lines so that its white fill hides those behind it.
    return layered({
        outlined(svgPath("M-50 30C-50-52 50-52 50 30z"), white, frost, 3),
        stroke("M-47 9h94M-38-12h76M-14-12v-17M14-12v-17M-27 9v-21M27 9v-21M0-12v12M-36 9v21M36 9v21", frost, 2.5),
        outlined(svgPath("M-21 30V16a21 21 0 0 1 42 0V30z"), white, frost, 3),
        shape("M-13 31V17a13 13 0 0 1 26 0V31z", sky.darker(0.45)),
    });
}

Art grass()
{
    return mirrored(
               shape("M4 40Q14 0 50-12Q32 10 30 40z", leaf.darker(0.15)) + shape("M-2 40Q0-10 28-36Q16 0 20 40z", leaf))
        + shape("M-10 40Q-12-10 0-48Q12-10 10 40z", leaf.lighter(0.25));
}

Art bamboo()
{
    return (shape("M4-18Q20-46 46-40Q30-16 4-18zM-4 14Q-18-16-46-12Q-32 14-4 14zM4 16Q24 0 44 12Q24 26 4 16z",
                leaf.darker(0.15))
        + repeated(
            box({-9, -52, 18, 34}, rgb(0x8fd447), 4) + box({-11, -21, 22, 5}, leaf.darker(0.15), 2.5), 3, {0, 34}))
        .turned(12);
}

Art acorn()
{
    Art art = layered({
        stroke("M0-32q0-12 7-16", brown.darker(), 7),
        shape("M-30-8h60q2 42-30 56q-32-14-30-56z", rgb(0xc98545)),
        shape("M-38-8C-38-44 38-44 38-8q0 6-6 6h-64q-6 0-6-6z", brown.darker(0.15)),
        stroke("M-19 8q1 14 8 22", wood.lighter(), 4),
    });
    return art.turned(20);
}

Art sandcastle()
{
    Color sand = rgb(0xf2c05c);
    // The side walls start at x -1, so the mirrored halves overlap by two units and leave no seam.
    // In the tower the steps 8 + 6 + 8 + 6 + 8 add up to its width of 36; a changed battlement has
    // to keep that sum.
    return layered({
        stroke("M0-26v-26", brown, 3),
        shape("M1-53l20 7l-20 7z", coral),
        shape("M-18 20V-30h8v7h6v-7h8v7h6v-7h8V20z", sand.darker(0.12)),
        mirrored(shape("M-1 44V10h23V-10h7v7h5v-7h7v7h5v-7h6L54 44z", sand)),
        shape("M-11 44V30a11 11 0 0 1 22 0V44z", brown),
        mirrored(box({33, 8, 8, 13}, brown, 4)),
    });
}

Art trafficCone()
{
    Path cone = roundedPolygon({{-7, -48}, {7, -48}, {34, 42}, {-34, 42}}, 5);
    return layered({
        fill(cone, orange),
        clipped(repeated(box({-40, -18, 80, 13}, white), 2, {0, 28}), cone),
        box({-46, 36, 92, 12}, orange.darker(), 5),
    });
}

}

Drawings outdoorDrawings()
{
    // drawing merges this table into the indoor one, where a name that is already present keeps
    // its indoor picture, so names must differ between the two.
    return {
        {"starfish", starfish()},
        {"pumpkin", pumpkin()},
        {"hard-hat", hardHat()},
        {"police-cap", policeCap()},
        {"whistle", whistle()},
        {"shovel", shovel()},
        {"rake", rake()},
        {"watering-can", wateringCan()},
        {"wheelbarrow", wheelbarrow()},
        {"hose", hose()},
        {"beach-ball", beachBall()},
        {"tennis-ball", tennisBall()},
        {"xylophone", xylophone()},
        {"hot-air-balloon", hotAirBalloon()},
        {"submarine", submarine()},
        {"barn", barn()},
        {"doghouse", doghouse()},
        {"igloo", igloo()},
        {"grass", grass()},
        {"bamboo", bamboo()},
        {"acorn", acorn()},
        {"sandcastle", sandcastle()},
        {"traffic-cone", trafficCone()},
    };
}

}
