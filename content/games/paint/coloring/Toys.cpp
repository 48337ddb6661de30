/*
 * Draws the toys and other playthings of the book, one function for each, with parts listed from
 * back to front as in Things.cpp. Some shapes are made at the origin, then turned, moved or
 * mirrored into place, and the order of those steps matters. toySubjects gathers the pictures for
 * subject.
 */
#include "games/paint/coloring/Toys.h"

#include "games/paint/coloring/Features.h"
#include "kit/PathOperations.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Subject kite()
{
    // Four triangles share the corner (0, -18), where the spars would cross, and opposite ones
    // have the same colour.
    const auto quarter = [](Point from, Point to, Color color) { return fill(polygon({{0, -18}, from, to}), color); };
    const auto bow = shape("M0 0 L-7 -6 V6 Z M0 0 L7 6 V-6 Z", red);
    const auto sail = quarter({0, -50}, {-36, -18}, red) + quarter({0, -50}, {36, -18}, yellow)
        + quarter({-36, -18}, {0, 36}, yellow) + quarter({36, -18}, {0, 36}, red);
    // The sail turns by -22 degrees about the origin, which carries its lower tip from (0, 36) to
    // about (13.5, 33.4), where the tail starts. The tail itself is not turned, so a new angle
    // needs a new starting point.
    const auto parts = stroke("M14 33 Q22 52 38 42 Q48 34 60 42", yellow, 1) + sail.turned(-22)
        + bow.turned(80).moved({28, 45}) + bow.turned(90).moved({49, 38});
    return {"kite", Setting::Air, parts};
}

Subject mittens()
{
    const auto mitten = layered({
        stroke("M-6 12 L-23 -4", red, 16),
        shape("M-12 24 C-22 -10 -14 -34 5 -34 C24 -34 30 -10 20 24 Z", red),
        fill(heart(21).moved({5, -8}), yellow),
        box({-15, 20, 38, 18}, yellow, 6),
    });
    // One mitten is turned about its own middle, moved aside and only then mirrored, so that the
    // thumbs face each other and the two stay apart.
    return {"mittens", Setting::Snow, mirrored(mitten.turned(10).moved({35, 0}))};
}

Subject robot()
{
    // Leg, arm and hand of one side are mirrored together and come before the body, which covers
    // the leg's top from y 28 to 34.
    const auto parts = layered({
        stroke("M0 -42 V-50", grey, 3) + disc({0, -53}, 4.5, red),
        mirrored(box({5, 28, 17, 26}, blue, 4) + stroke("M24 2 Q40 2 42 -12", blue, 13) + disc({42, -19}, 8.5, red)),
        box({-26, -8, 52, 42}, grey, 8),
        fill(heart(22).moved({7, 13}), red),
        box({-23, -44, 46, 37}, grey, 10),
    });
    return {"robot", Setting::Space, parts, face({0, -21}, 10)};
}

Subject teapot()
{
    // Handle, spout and lid come first so that the body hides where they join it.
    const auto parts = layered({
        stroke("M30 -4 C60 -14 60 30 28 26", blue, 13),
        shape("M-28 6 Q-40 4 -44 -14 H-60 Q-58 30 -26 32 Z", blue),
        disc({0, -37}, 8, yellow),
        shape("M-23 -12 C-22 -38 22 -38 23 -12 Z", blue),
        shape("M-24 -14 H24 C46 8 38 36 22 42 H-22 C-38 36 -46 8 -24 -14 Z", red),
    });
    return {"teapot", Setting::Table, parts, face({0, 20}, 11)};
}

Subject present()
{
    // The ribbon runs from y -22 to 48, from the top of the lid to the bottom of the box, and so
    // must follow both when their heights change.
    const auto parts = layered({
        mirrored(shape("M0 -22 C8 -56 44 -54 34 -32 Q26 -20 0 -22 Z", yellow)),
        box({-36, -6, 72, 54}, red, 3),
        box({-42, -22, 84, 19}, pink, 4),
        box({-9, -22, 18, 70}, yellow),
    });
    return {"present", Setting::Table, parts};
}

Subject crown()
{
    const auto parts = layered({
        shape("M-40 26 L-48 -22 L-22 -2 L0 -34 L22 -2 L48 -22 L40 26 Z", yellow),
        mirrored(disc({47, -26}, 8.5, blue)),
        disc({0, -38}, 9, red),
        box({-44, 24, 88, 17}, purple, 7),
        fill(heart(22).moved({0, 8}), red),
    });
    return {"crown", Setting::Table, parts};
}

Subject drum()
{
    // The skin reaches down to y 6 in the middle, past the notch of the blue shape at y 4, so the
    // blue shows as two separate triangles.
    const auto parts = layered({
        shape("M-42 -8 V34 Q0 56 42 34 V-8 Z", red),
        shape("M-42 -8 L-22 42 L0 4 L22 42 L42 -8 Z", blue),
        oval({0, -9}, {86, 30}, beige),
        mirrored(stroke("M16 -24 L44 -46", brown, 4) + disc({13, -22}, 7.5, yellow)),
    });
    return {"drum", Setting::Table, parts};
}

Subject wateringCan()
{
    const auto parts = layered({
        stroke("M28 -8 C60 -18 60 32 30 28", orange, 12.5),
        stroke("M-16 28 L-42 -6", orange, 13),
        oval({}, {28, 16}, yellow).turned(-38).moved({-45, -11}),
        shape("M-16 -20 H30 L36 42 H-22 Z", blue),
        box({-20, -28, 54, 14}, purple, 6),
        fill(star(16, 6, 0.72, 4).moved({7, 14}), pink),
    });
    return {"watering-can", Setting::Grass, parts};
}

Subject balloons()
{
    // The knot runs from 20 to 28 units below the centre, and the balloon, 23 high on each side of
    // it, covers the upper 3.
    const auto balloon = [](Point centre, Color color) {
        return shape("M0 20 l-4 8 h8 z", color).moved(centre) + oval(centre, {38, 46}, color);
    };
    const auto parts = balloon({-17, -32}, yellow) + balloon({18, -34}, green) + balloon({-36, 0}, red)
        + balloon({36, -2}, purple) + balloon({0, 0}, blue);
    // The strings start at the knots of the three front balloons: centre y 0 gives 28, centre y -2
    // gives 26.
    return {"balloons", Setting::Air, parts, inkLine("M-36 28 Q-20 40 0 48 Q20 40 36 26 M0 28 V48 q-5 5 0 10")};
}

Subject beachBall()
{
    constexpr std::array colors{red, yellow, blue, red, yellow, blue};
    constexpr Point pole{-8, -10};
    Art parts;
    for (int index = 0; const auto color : colors) {
        // The six wedges run from 10 to 70 degrees, 70 to 130 and so on up to 370, and are cut to
        // the ball. The pole lies about 13 units off the centre, so the farthest edge is 59 away
        // and a wedge of 70 passes it everywhere.
        parts += fill(intersect(wedge(pole, 70, index * 60 + 10, index * 60 + 70), circle(46)), color);
        ++index;
    }
    return {"beach-ball", Setting::Beach, parts + disc(pole, 10, green)};
}

Subject iceLolly()
{
    const auto ice = svgPath("M-25 26 V-28 a25 25 0 0 1 50 0 V26 q0 5 -5 5 h-40 q-5 0 -5 -5 Z");
    // Cuts the ice off above the given height. Laid over the red whole, yellow from y -30 and
    // green from y 10 leave three bands; green must come after yellow, which also reaches the
    // bottom.
    const auto below = [&](double top, Color color) { return fill(intersect(ice, rect({-30, top, 60, 90})), color); };
    const auto parts = box({-7, 24, 14, 30}, beige, 7) + fill(ice, red) + below(-30, yellow) + below(10, green);
    return {"ice-lolly", Setting::Beach, parts, face({0, -3}, 9)};
}

}

std::vector<Subject> toySubjects()
{
    return {kite(), mittens(), robot(), teapot(), present(), crown(), drum(), wateringCan(), balloons(), beachBall(),
        iceLolly()};
}

}
