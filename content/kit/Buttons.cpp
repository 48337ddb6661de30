/*
 * Draws glyphs and button faces around the origin. Glyphs are designed in a square of 100 and
 * scaled to the side asked for; a round button is likewise composed 100 across, then scaled, and
 * its emblem laid on top. Round and pill buttons get their raised look from a darker shape that
 * shows below the face. `pressable` derives the pressed look from a finished face by shrinking it
 * within unchanged bounds.
 */
#include "kit/Buttons.h"

#include "kit/PathOperations.h"

namespace content {

namespace {

// Glyphs are drawn in a square of this side.
constexpr double glyphSide = 100;

Path gear()
{
    Path wheel = circle(37);
    // Each bar runs through the middle and sticks out at both ends, so four of them, 45 degrees
    // apart, make eight teeth.
    for (int tooth = 0; tooth < 4; ++tooth)
        wheel.add(roundedRect({22, 100}, 7).turned(45 * tooth));
    return subtract(wheel, circle(16));
}

Art speaker(Color color)
{
    return fill(roundedPolygon({{-48, -18}, {-26, -18}, {4, -44}, {4, 44}, {-26, 18}, {-48, 18}}, 7), color);
}

Art drawGlyph(Glyph kind, Color color)
{
    switch (kind) {
    case Glyph::Back:
        // Mirrored from Next, so the two arrows always match.
        return drawGlyph(Glyph::Next, color).flipped();
    case Glyph::Next:
        return line(polyline({{-14, -36}, {24, 0}, {-14, 36}}), color, 24);
    case Glyph::Play:
        return fill(roundedPolygon({{-32, -52}, {56, 0}, {-32, 52}}, 18), color);
    case Glyph::Home:
        return fill(roundedPolygon({{0, -52}, {56, 2}, {36, 2}, {36, 44}, {12, 44}, {12, 14}, {-12, 14}, {-12, 44},
                                       {-36, 44}, {-36, 2}, {-56, 2}},
                        7),
            color);
    case Glyph::Gear:
        return fill(gear(), color);
    case Glyph::Tick:
        return line(polyline({{-36, 4}, {-11, 29}, {36, -25}}), color, 23);
    case Glyph::Cross:
        return line(svgPath("M-29 -29 L29 29 M29 -29 L-29 29"), color, 23);
    case Glyph::Star:
        return fill(star(60, 5, 0.55, 11).moved({0, 2}), color);
    case Glyph::Heart:
        return fill(heart(96), color);
    case Glyph::Trophy:
        return fill(svgPath("M-30 -44 h60 v26 q0 28 -23 34 v14 h17 v16 h-48 v-16 h17 v-14 q-23 -6 -23 -34 z"), color)
            + line(svgPath("M30 -33 h15 q2 28 -22 32 M-30 -33 h-15 q-2 28 22 32"), color, 8);
    case Glyph::SoundOn:
        return speaker(color) + line(arc({}, 25, -40, 40).add(arc({}, 45, -45, 45)), color, 10);
    case Glyph::SoundOff:
        return speaker(color) + line(svgPath("M20 -14 l28 28 m0 -28 l-28 28"), color, 10);
    }
    return {};
}

}

Art glyph(Glyph kind, double side, Color color)
{
    return drawGlyph(kind, color).scaled(side / glyphSide);
}

Art roundButton(const Art& emblem, Color color, double diameter)
{
    const Point middle{0, -3};
    // The clear circle keeps the bounds 100 across and centred, as the visible discs are just 94
    // wide.
    const auto disc = fill(circle(50), palette::clear) + fill(circle(-middle, 47), color.darker(0.25))
        + fill(circle(middle, 47), palette::white) + fill(circle(middle, 41), color)
        + fill(ellipse({27, 14}).turned(-32).moved({-17, -28}), palette::white.withAlpha(0.35));
    // The emblem is not scaled, so it has to come in its final size; its shift alone follows the
    // diameter, 6 up for a diameter of 200.
    return disc.scaled(diameter / 100) + emblem.moved(middle * (diameter / 100));
}

Art roundButton(Glyph kind, Color color, double diameter)
{
    return roundButton(glyph(kind, diameter * 0.5), color, diameter);
}

Art pillButton(Size size, Color color)
{
    // At a height of 100 the edge is 7: the face is 93 high, and the dark pill, moved down by 7,
    // ends exactly at the bottom of the requested size.
    const double edge = size.height * 0.07;
    const Rect top{size.width / -2, size.height / -2, size.width, size.height - edge};
    const auto pill = [](const Rect& box) { return roundedRect(box, box.height / 2); };
    return fill(pill(top.moved({0, edge})), color.darker(0.25)) + fill(pill(top), palette::white)
        + fill(pill(top.grown(-edge)), color);
}

Button pressable(const Art& look)
{
    const auto bounds = look.bounds();
    // The clear rectangle holds the bounds of the unpressed look, so the button does not change
    // size under the finger. A look of 200 by 100 loses 5 on every side and has to fit into 190 by
    // 90.
    const auto pressed = fill(rect(bounds), palette::clear) + look.fittedInto(bounds.grown(bounds.height * -0.05));
    return {look, look, pressed};
}

}
