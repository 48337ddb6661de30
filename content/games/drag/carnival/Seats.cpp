/*
 * Draws the seats, mounts and pulling vehicles of the carnival. A seat comes in two layers around
 * a rider who sits on the origin: the back holds what the rider may cover, such as a far rim, and
 * the front what covers the rider. Within a layer, what is listed later lies on top. Wheels and
 * ripples are shared by the things that travel in a row, so that these line up.
 */
#include "games/drag/carnival/Seats.h"

#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content::fair {

using namespace palette;
using namespace sketch;

namespace {

Art wheel(double x, double radius)
{
    // The hub rises with the radius, so each wheel touches the track: a radius of 21 puts it at
    // 35, one of 36 at 20.
    const Point hub{x, trackLevel - radius};
    return disc(hub, radius, ink.lighter(0.15)) + disc(hub, radius * 0.62, cream) + disc(hub, radius * 0.26, sun);
}

Art eye(Point place, double radius)
{
    return disc(place, radius, ink) + disc(place - Point{radius, radius} * 0.3, radius * 0.35, white);
}

Art coupling()
{
    return stroke("M-100 22h40", ink.lighter(0.25), 9);
}

Art ripples()
{
    // Six arcs of 28 run from -84 to 84, bending down and up in turn.
    return stroke("M-84 54q14 10 28 0t28 0t28 0t28 0t28 0t28 0", white.withAlpha(0.85), 7);
}

}

Art pony(Color color)
{
    const auto coat = rgb(0xfffaf4);
    const auto shade = rgb(0xe9dcd6);
    // The body comes after the legs and covers their tops. Hoofs are placed by hand where the leg
    // strokes end, such as at -70, 82 for the leg that ends at -70, 80, so the two must be moved
    // together. The saddle's top lies just above the origin, where the rider sits.
    return layered({
        stroke("M54 16q34-6 26 44", color, 17),
        stroke("M-30 50l-12 24l10 18M30 50l4 22l-6 20", shade, 15),
        stroke("M-44 44l-30 12l4 24M44 46l16 22l12 18", coat, 16),
        disc({-70, 82}, 9, sun) + disc({73, 87}, 9, sun) + disc({-32, 93}, 8, sun) + disc({28, 93}, 8, sun),
        stroke("M-60-52q22 14 20 54", color, 20),
        oval({0, 26}, {128, 66}, coat),
        stroke("M-42 20L-66-34", coat, 36),
        shape("M-72-50l6-26l16 26z", coat),
        stroke("M-68-38L-94-20", coat, 32),
        oval({-98, -17}, {24, 28}, pink.lighter(0.5)),
        eye({-76, -38}, 5),
        outlined(svgPath("M-30-4h64v18q0 26-32 26t-32-26z"), color, sun, 5),
        plumpStar(11, cream).moved({2, 18}),
    });
}

Seat teacup(Color color)
{
    // The handle comes before the cup, which covers both of its ends.
    const auto front = layered({
        oval({0, 56}, {230, 36}, color.darker(0.12)),
        oval({0, 51}, {230, 32}, color.lighter(0.55)),
        stroke("M80-22q40-8 34 20t-50 26", color.darker(0.1), 13),
        shape("M-90-44q90 24 180 0q0 84-56 98h-68q-56-14-56-98z", color),
        stroke("M-88-43q88 24 176 0", white, 9),
        fill(heart(40), white).moved({0, 10}),
        mirrored(disc({52, -2}, 9, white)),
    });
    // The back is just the far rim, at the height where the cup's sides begin, so the rider seems
    // to sit inside.
    return {outlined(ellipse({0, -44}, {176, 30}), color.darker(0.25), white, 8), front};
}

Seat bumperCar(Color color)
{
    const auto back = stroke("M62-20v-150", grey, 5) + sparkle(16, sun).moved({62, -172})
        + box({18, -76, 46, 70}, color.darker(0.25), 20);
    const auto front = layered({
        stroke("M-52-36l10-20M-52-62l20 10", ink.lighter(0.2), 7),
        shape("M-82 26q-4-62 40-66q14 0 22 12h44q12-22 32-22q26 4 26 76z", color),
        disc({-68, -4}, 9, cream),
        plumpStar(17, white).moved({8, -2}),
        box({-88, 18, 176, 26}, ink.lighter(0.2), 13),
        stroke("M-72 27h144", white.withAlpha(0.3), 4),
    });
    // The shadow is centred on 44, where the bumper ends, so the car seems to rest on the floor.
    return {groundShadow(190).moved({0, 44}) + back, front};
}

Seat cabin(Color color)
{
    // The roof is part of the back, so a tall rider is drawn over it and not cut off by it.
    const auto back = layered({
        box({-62, -130, 124, 110}, white.withAlpha(0.82), 8),
        mirrored(stroke("M62-128v100", color.darker(0.15), 6)),
        shape("M-72-122q10-30 72-32q62 2 72 32z", color),
        disc(cabinHook, 9, sun),
    });
    const auto front = shape("M-68-32h136q0 48-44 48h-48q-44 0-44-48z", color)
        + box({-72, -37, 144, 12}, color.darker(0.15), 6) + plumpStar(13, white).moved({0, -5});
    return {back, front};
}

Seat wagon(Color color)
{
    const auto body = box({-74, -38, 148, 72}, color, 14) + box({-80, -44, 160, 16}, color.darker(0.15), 8);
    return {coupling(), body + mirrored(wheel(48, 21))};
}

Seat caterpillarCar(Color color)
{
    const auto body = shape("M-66-44q66 22 132 0q24 18 18 46q-8 40-84 40t-84-40q-6-28 18-46z", color)
        + mirrored(disc({56, -8}, 9, color.lighter(0.5)));
    // The wheels come before the body, which hides their tops, whereas the wagon shows its wheels
    // whole.
    return {coupling() + oval({0, -42}, {134, 30}, color.darker(0.25)), mirrored(wheel(44, 16)) + body};
}

Seat boat(Color color)
{
    const auto hull
        = shape("M-82-40q82 18 164 0q-2 94-56 94h-52q-54 0-56-94z", color) + stroke("M-80-39q80 18 160 0", white, 10);
    // The hull ends at 54, where the ripples run across it as a waterline.
    return {stroke("M-108-4q18 16 36 0", cream, 5) + oval({0, -40}, {160, 24}, color.darker(0.25)), hull + ripples()};
}

Art locomotive(Color color)
{
    return layered({
        disc({-44, -162}, 17, white) + disc({-14, -190}, 23, white) + disc({30, -208}, 17, white.withAlpha(0.8)),
        shape("M-66-60l-12-66h52l-12 66z", ink.lighter(0.2)),
        box({-84, -136, 64, 18}, sun, 9),
        disc({-4, -66}, 16, sun),
        disc({-98, -24}, 15, sun),
        box({-98, -68, 140, 92}, color, 36),
        stroke("M-52-65v86M-14-65v86", sun, 7),
        box({16, -128, 84, 156}, color.darker(0.12), 10),
        box({32, -108, 52, 52}, sky.lighter(0.7), 12),
        box({4, -144, 108, 22}, sun, 11),
        shape("M-84 12h184v22h-170l-10 16h-36z", ink.lighter(0.25)),
        wheel(-52, 21) + wheel(-6, 21) + wheel(58, 36),
    });
}

Art caterpillarHead(Color color)
{
    const auto feeler = stroke("M26-100q4-44 30-58", color.darker(0.25), 8) + disc({56, -158}, 14, coral);
    const auto face = mirrored(disc({32, -54}, 21, white) + oval({56, -14}, {28, 20}, coral.withAlpha(0.5)))
        + eye({-36, -52}, 11) + eye({28, -52}, 11) + shape("M-28-12h56q-2 32-28 32t-28-32z", ink)
        + oval({0, 12}, {26, 14}, coral);
    // Feeler and wheel are mirrored together, and the head covers their inner ends. Both shifts
    // are sideways only, so the wheels stay on the track.
    return (mirrored(feeler + wheel(46, 16)) + disc({0, -36}, 84, color) + face.moved({-6, 0})).moved({16, 0});
}

Art motherDuck(Color color)
{
    // The ripples come last, as on the boat, so that duck and boats share a waterline.
    return layered({
        shape("M-76-10q10-44 70-40q60 8 100-30q26 134-74 134h-40q-62-4-56-64z", color),
        shape("M-76-104q-42-6-46 8q10 22 50 14z", orange),
        disc({-38, -98}, 52, color),
        shape("M-16-14q40 4 74-14q0 54-44 52q-30-6-30-38z", color.darker(0.1)),
        eye({-56, -108}, 9),
        oval({-38, -80}, {24, 16}, coral.withAlpha(0.45)),
        ripples(),
    });
}

}
