/*
 * Draws a pot in two layers, so that the caller can put things inside it: back gives the shadow,
 * the opening and the liquid, front the body, the label and the near half of the rim. Both are
 * drawn about the same origin and must be used with the same liquid.
 */
#include "games/drag/potions/Pot.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;

namespace {

constexpr Size outerRim{356, 116};
constexpr Size innerRim{312, 86};

Art cauldron(Color color)
{
    // The body's upper edge sags to y = 52 in the middle, between the inner rim at 43 and the
    // outer rim at 58, so the lip hides it. The other shapes keep to this within one unit.
    return layered({
        mirrored(box({84, 186, 44, 42}, color.darker(0.25), 16) + line(circle({186, 74}, 22), color.darker(0.25), 12)),
        shape("M-160 20 C-230 130 -150 214 0 214 C150 214 230 130 160 20 Q0 84 -160 20 z", color),
        stroke("M-146 84 Q-156 140 -108 170", palette::white.withAlpha(0.35), 14),
    });
}

Art tub(Color hoops)
{
    const auto staves = svgPath("M-170 16 Q-184 110 -146 204 Q0 250 146 204 Q184 110 170 16 Q0 88 -170 16z");
    const auto joints = mirrored(
        stroke("M36 50 V230 M104 40 Q110 130 92 222 M150 24 Q160 120 130 214", palette::wood.darker(0.16), 5));
    return fill(staves, palette::wood)
        + clipped(joints + stroke("M-190 62 Q0 128 190 62 M-180 164 Q0 226 180 164", hoops, 18), staves);
}

Art glass(std::string_view outline, Color liquid)
{
    const auto walls = svgPath(outline);
    const auto shine = palette::white.withAlpha(0.6);
    return layered({
        fill(walls, rgb(0xf2fbff)),
        fill(grow(walls, -12), liquid),
        line(walls, rgb(0x8fa8c8), 6),
        stroke("M-134 76 V124 M-134 148 V156", shine, 13),
        repeated(stroke("M104 92 h34 M120 112 h18", palette::white, 6), 3, {0, 40}),
        disc({-84, 176}, 11, shine) + disc({-72, 110}, 7, shine) + disc({72, 186}, 8, shine),
    });
}

Art bodyOf(const Pot& pot, Color liquid)
{
    // Only the glass shapes use the liquid; the other two are opaque.
    switch (pot.shape) {
    case Pot::Shape::Cauldron:
        return cauldron(pot.color);
    case Pot::Shape::Tub:
        return tub(pot.color);
    case Pot::Shape::Beaker:
        return glass("M-168 16 V184 Q-168 226 0 226 Q168 226 168 184 V16 Q0 86 -168 16z", liquid);
    case Pot::Shape::Flask:
        return glass(
            "M-156 22 Q-156 70 -206 176 Q-226 226 0 226 Q226 226 206 176 Q156 70 156 22 Q0 80 -156 22z", liquid);
    }
    return {};
}

}

Art Pot::back(Color liquid) const
{
    return groundShadow(420).moved({0, 220}) + oval({}, outerRim, color.lighter(0.25))
        + oval({}, innerRim, color.darker(0.35)) + oval({0, 5}, surface, liquid);
}

Art Pot::front(Color liquid) const
{
    constexpr Point label{0, 138};
    // The ring between the two rims, cut at y = 0 to its near half. It is drawn last and covers
    // the body's upper edge.
    const auto lip = intersect(subtract(ellipse(outerRim), ellipse(innerRim)), rect({-200, 0, 400, 100}));
    return bodyOf(*this, liquid) + outlined(circle(label, 48), palette::cream, color.darker(0.12), 6)
        + emblem.fitted(62).moved(label) + fill(lip, color.lighter(0.25));
}

}
