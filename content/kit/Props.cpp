/*
 * Builds props by stacking fills and lines, where what is added later lies on top. Cards, trays,
 * panels and bubbles share onLip, which puts a copy of the shape, lowered by lipHeight, beneath
 * the shape itself. Corners and borders are mostly fractions of the shorter side with a cap, so
 * small props keep their proportions and large ones do not grow bulky.
 */
#include "kit/Props.h"

#include "kit/Lettering.h"
#include "kit/PathOperations.h"

#include <algorithm>
#include <string>

namespace content {

namespace {

constexpr Color trayEdge = rgb(0xe6c98f);
constexpr Color softShade = {0x303b2f4a};

double shorterSide(Size size)
{
    return std::min(size.width, size.height);
}

Path roundedBox(Size size)
{
    return roundedRect(size, std::min(34.0, shorterSide(size) * 0.18));
}

Art onLip(const Path& shape, Color color, Color lip)
{
    return fill(shape.moved({0, lipHeight}), lip) + fill(shape, color);
}

}

Art raised(const Path& shape, Color color)
{
    return onLip(shape, color, color.darker(0.22));
}

Art tray(Size size)
{
    return onLip(roundedRect(size, std::min(40.0, shorterSide(size) * 0.3)), palette::cream, trayEdge);
}

Art panel(Size size, Color color)
{
    return onLip(roundedBox(size), color, softShade);
}

Art card(Size size, Color face, Color border)
{
    // A shorter side of 60 would give 3 and is raised to 5, 160 gives 8, and 400 would give 20 and
    // is held at 10.
    const double edge = std::clamp(shorterSide(size) * 0.05, 5.0, 10.0);
    const double radius = std::min(34.0, shorterSide(size) * 0.18);
    // The face needs a tighter corner than the border around it: with a shorter side of 160 the
    // radius falls from 28.8 to 23.2.
    return panel(size, border) + fill(roundedRect(Rect::around({}, size).grown(-edge), radius - edge * 0.7), face);
}

Art pictureCard(const Art& picture, Size size, Color face, Color border)
{
    return card(size, face, border) + picture.fittedInto(Rect::around({}, size).grown(-shorterSide(size) * 0.13));
}

Art slot(const Path& shape, Color color)
{
    return fill(shape, color.withAlpha(0.35)) + line(dashed(shape, 14, 14), color, 5);
}

Art numberBadge(int number, Color color, double radius)
{
    // Two digits need more room, so at a radius of 28 the lettering shrinks from 26.6 to 21.
    return fill(circle(radius), palette::white) + fill(circle(radius * 0.86), color)
        + lettering(std::to_string(number), radius * (number < 10 ? 0.95 : 0.75), palette::white);
}

Art speechBubble(Size size, Point tip)
{
    // This is at right angles to the direction of the tip, so the tail's foot straddles the origin
    // inside the body. Uniting the two lets the lip follow a single outline.
    const auto aside = polar(shorterSide(size) * 0.32, tip.angle() + 90);
    const auto body = roundedRect(size, shorterSide(size) * 0.32);
    return onLip(unite(body, roundedPolygon({aside, tip, -aside}, 8)), palette::white, softShade);
}

Art thoughtBubble(Size size, Point tip)
{
    constexpr int puffCount = 10;
    const double puff = shorterSide(size) * 0.22;
    // The puffs are centred on an ellipse drawn in by their own radius, so that the cloud ends at
    // the given size. For 200 by 100 a puff is 22 and the core 156 by 56.
    const Size core{size.width - 2 * puff, size.height - 2 * puff};
    Path cloud = ellipse(core);
    for (const auto centre : evenlySpaced(ellipse(core), puffCount))
        cloud.add(circle(centre, puff));
    cloud.add(circle(tip, 8)).add(circle(tip - polar(30, tip.angle()), 14));
    return onLip(cloud, palette::white, softShade);
}

Art soapBubble(double radius, Color tint)
{
    const double edge = radius * 0.07;
    // A line is painted half to each side of its path, so the circle is drawn in by half the edge
    // and the rim ends at `radius`.
    return outlined(circle(radius - edge / 2), tint.lighter(0.35).withAlpha(0.5), palette::white.withAlpha(0.9), edge)
        + line(arc({}, radius * 0.7, 200, 245), palette::white, radius * 0.13)
        + line(arc({}, radius * 0.76, 10, 80), tint.withAlpha(0.6), radius * 0.08);
}

Art balloon(Color color, double width)
{
    const auto string = line(svgPath("M0 66 q-12 18 0 34 t0 34"), palette::white, 3);
    const auto knot = fill(roundedPolygon({{0, 54}, {11, 72}, {-11, 72}}, 4), color.darker(0.15));
    const auto body = fill(svgPath("M0 -60 C30 -60 50 -38 50 -10 C50 26 22 60 0 60 C-22 60 -50 26 -50 -10 "
                                   "C-50 -38 -30 -60 0 -60 z"),
        color);
    const auto shine = fill(ellipse({16, 28}).turned(30).moved({-24, -30}), palette::white.withAlpha(0.5));
    // The shapes are drawn for a balloon 100 wide, hence the division. The string comes first so
    // that the knot and body cover its upper end.
    return (string + knot + body + shine).scaled(width / 100);
}

Art groundShadow(double width)
{
    return fill(ellipse({width, std::min(width * 0.16, 34.0)}), palette::ink.withAlpha(0.14));
}

Art shadowUnder(const Art& thing)
{
    // Half the height steps in for tall, thin things: one of 20 by 200 gets a shadow 100 wide
    // instead of 18.
    return groundShadow(std::max(thing.width() * 0.9, thing.height() * 0.5)).moved(thing.bounds().at(0.5, 0.99));
}

Art sparkle(double radius, Color color)
{
    return fill(star(radius, 4, 0.32, radius * 0.12), color);
}

Art plumpStar(double radius, Color color)
{
    return fill(star(radius, 5, 0.55, radius * 0.2), color);
}

Art arrow(double length, Color color)
{
    const Point tip{length / 2, 0};
    const double head = std::min(length * 0.38, 34.0);
    // Shaft and head form one path and are painted in one stroke, so they do not darken where they
    // meet if the colour is translucent.
    const auto way = segment(-tip, tip).add(polyline({tip + Point{-head, -head}, tip, tip + Point{-head, head}}));
    return line(way, color, head * 0.55);
}

}
