/*
 * Composes a street, a building site and a fairground, each layered from the sky through distant
 * shapes and ground to the near objects, so an entry's place in the list decides what it hides.
 * House, crane, wheel and tent are drawn with the foot at the origin, which lets a scene scale
 * them and then move them to stand on its ground. Objects near the sides are often drawn once and
 * mirrored.
 */
#include "kit/backdrops/Places.h"

#include "kit/Backdrops.h"

namespace content::scenery {

using namespace palette;
using namespace sketch;

namespace {

constexpr Color foliage = rgb(0x79c97e);

Art skyline(double footY)
{
    Art art;
    for (Point place : scatter({-880, 0, 1760, 110}, 16)) {
        // The scattered y, from 0 to 110, is used as extra height, not as a position: towers are
        // 110 to 220 high and all stand on footY. The three bars end 77 below the roof, so they
        // fit the lowest tower too.
        Rect tower{place.x - 50, footY - 110 - place.y, 100, 110 + place.y};
        art += box(tower, rgb(0xc4e3f8), 6)
            + repeated(box({tower.x + 20, tower.y + 20, 60, 9}, rgb(0xd8eefc), 4), 3, {0, 24});
    }
    return art;
}

Art house(Point foot, int storeys, Color color)
{
    constexpr double storeyHeight = 66;
    // Each storey adds 66, plus 10 under the roof, so two storeys put the top at -142.
    double top = -storeys * storeyHeight - 10;
    Art pane = outlined(roundedRect({-48, top + 20, 32, 36}, 5), rgb(0xdff4ff), white, 5);
    Art art = layered({
        box({-72, top, 144, -top}, color.lighter(0.55)),
        fill(roundedPolygon({{-88, top + 4}, {0, top - 62}, {88, top + 4}}, 9), color.lighter(0.2)),
        repeated(pane, storeys, {0, storeyHeight}),
        repeated(pane.flipped(), storeys - 1, {0, storeyHeight}),
        shape("M14 0v-40a18 18 0 0 1 36 0V0z", color.lighter(0.2)),
    });
    return art.moved(foot);
}

Art crane()
{
    Color paint = rgb(0xffcf66);
    // One zigzag climbs 27 + 28 = 55 units, so six fill the 330 of the mast. Change the height and
    // the count together.
    Art mast = stroke("M-18 0v-330h36V0", paint, 7) + repeated(stroke("M-18 0l36-27l-36-28", paint, 5), 6, {0, -55});
    Art jib = stroke("M-90-300h380l-20-28h-360zM0-372l-80 44M0-372l180 44M0-372v42", paint, 6)
        + repeated(stroke("M30-300l20-28l20 28", paint, 4), 6, {40, 0});
    return layered({
        stroke("M230-298v70q14 8 6 20q-10 8-18-2", grey, 4),
        mast,
        jib,
        box({-96, -302, 44, 40}, grey.lighter(), 5),
        box({-24, -296, 58, 44}, paint, 8),
        box({4, -288, 23, 22}, rgb(0xdff4ff), 4),
    });
}

Art ferrisWheel()
{
    constexpr double radius = 150;
    constexpr Point hub{0, -205};
    Art frame = line(circle(hub, radius), white, 8) + line(circle(hub, radius * 0.55), white, 4);
    Art cabins;
    for (size_t index = 0; index < 12; ++index) {
        // The offset of 15 degrees keeps the spokes off the vertical and the horizontal.
        Point end = hub + polar(radius, 30.0 * index + 15);
        frame += line(segment(hub, end), white, 4);
        cabins
            += (shape("M-19 8h38q0 26-19 26t-19-26zM-17 2q17-22 34 0z", rainbow[index % rainbow.size()].lighter(0.35)))
                   .moved(end);
    }
    return frame + cabins + stroke("M-70 0L0-205L70 0", violet.lighter(0.5), 12) + disc(hub, 17, sun.lighter());
}

Art bigTop()
{
    Color stripe = coral.lighter(0.3);
    Path roof = svgPath("M-130-110Q-40-150 0-215Q40-150 130-110z");
    return layered({
        stroke("M0-212v-40", wood, 4),
        shape("M2-254l36 12l-36 12z", sun.lighter()),
        box({-117, -112, 234, 112}, white),
        stripes({-117, -112, 235, 112}, 26, stripe),
        shape("M-40 0Q-10-40 0-92Q10-40 40 0z", violet.lighter(0.25)),
        fill(roof, stripe),
        fill(roof.scaled(0.6, 1), white),
        fill(roof.scaled(0.2, 1), stripe),
        repeated(fill(wedge({-117, -111}, 13, 0, 180), sun.lighter()), 10, {26, 0}),
    });
}

}

Art town()
{
    Art verge = band(20, canvas.bottom(), rgb(0xaee295));
    Art street = layered({
        band(62, canvas.bottom(), rgb(0xf1eadf)),
        tiles({canvas.x, 62, canvas.width, 60}, {110, 200}, rgb(0xe3d9ca)),
        band(roadTop - 8, roadBottom + 8, rgb(0xdcd8e4)),
        band(roadTop, roadBottom, rgb(0xb2b1c6)),
        repeated(box({-875, (roadTop + roadBottom) / 2 - 4, 70, 8}, white.withAlpha(0.75), 4), 13, {140, 0}),
    });
    Art far;
    for (auto [x, color] : {std::pair{-300, sun}, {-90, leaf}, {120, coral}, {320, violet}})
        far += house({}, 1, color.lighter(0.4)).scaled(0.66).moved({x, 30})
            + bush({x + 100, 32}, 64, foliage.lighter(0.35));
    return layered({
        daySky(),
        clouds(),
        skyline(24),
        verge,
        far,
        street,
        house({-570, 64}, 3, coral),
        house({-760, 64}, 2, sun),
        house({590, 64}, 2, orange),
        house({775, 64}, 3, violet),
        mirrored(tree({470, 62}, 130, foliage)),
    });
}

Art buildingSite()
{
    Color earth = rgb(0xeed3a6);
    // Tiles taller than the hoarding leave only upright joints and a line along the top.
    Art hoarding = band(-24, 50, rgb(0xf8ecd2)) + tiles({canvas.x, -24, canvas.width, 74}, {56, 200}, rgb(0xecdbb8));
    Art scaffold = layered({
        box({510, -110, 240, 180}, rgb(0xf3b9a0)),
        tiles({510, -110, 240, 180}, {60, 30}, rgb(0xfad9c8)),
        stroke("M500 72v-250M630 72v-250M760 72v-250M500-150l130 100", grey.lighter(0.2), 6),
        repeated(box({486, -154, 290, 11}, wood, 4), 2, {0, 100}),
    });
    return layered({
        daySky(),
        clouds(),
        skyline(0),
        hoarding,
        hills({50, 4, 700, 0}, earth),
        hills({200, 14, 1300, 400}, earth.darker(0.04)),
        stamped(ellipse({16, 9}), scatter({-850, 110, 1700, 240}, 24), earth.darker(0.12)),
        crane().moved({-570, 72}),
        scaffold,
        shape("M-860 130q90-170 200 0z", rgb(0xf7dc96)),
    });
}

Art fair()
{
    return layered({
        wash(canvas.top(), rgb(0xb5cdfb), 20, rgb(0xffe9ee)),
        cloud({-260, -130}, 150, white.withAlpha(0.55)),
        cloud({280, -170}, 130, white.withAlpha(0.55)),
        hills({-6, 18, 1100, 180}, rgb(0xc9edb6)),
        bigTop().scaled(0.3).faded(0.55).moved({250, -6}),
        hills({44, 8, 1500, -480}, rgb(0xa9e290)),
        hills({150, 30, 2400, 0}, rgb(0xfbe9bd)),
        ferrisWheel().moved({-610, 74}),
        bigTop().moved({606, 84}),
        mirrored(bush({810, 100}, 140, foliage) + bunting({0, -368}, {660, -350}, 42)
            + bunting({660, -350}, {1100, -368}, 42)),
    });
}

}
