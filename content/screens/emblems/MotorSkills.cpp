/*
 * Draws the emblems of the motor skill lists and maps each list number to its drawing function.
 * Many show a task in progress: a solid line for the part already done, then dots or dashes for
 * the rest, with a finger or crayon where it goes on. Fractions of a path run from 0 to 1 along
 * its length, and the same fraction must be used for the line's end and for whatever points at it.
 */
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art popIt()
{
    const std::array colors{palette::coral, palette::sun, palette::sky};
    Art art;
    for (int stripe = 0; stripe < 3; ++stripe) {
        const double y = (stripe - 1) * 70;
        // Stripes are 70 apart but 71 high; the overlap of 1 keeps a seam from showing between
        // them.
        art += fill(rect(Rect::around({0, y}, {220, 71})), colors[stripe]);
        for (Point place : row(3, {0, y}, 68)) {
            art += outlined(circle(place, 24), colors[stripe].lighter(0.3), colors[stripe].darker(0.15), 4);
            art += line(arc(place, 14, 200, 260), palette::white, 5);
        }
    }
    // Clipping the finished stripes rounds the toy's corners. The finger is added afterwards so
    // that it is not cut off.
    return clipped(art, roundedRect(Size{220, 210}, 44)) + finger({68, 62});
}

Art dotToDot()
{
    const std::vector<Point> corners{{-80, 95}, {-80, -15}, {0, -100}, {80, -15}, {80, 95}};
    // The line joins only the first four corners. Dots 1 to 4 take its coral, and dot 5 stays sky
    // as the one still to reach.
    Art art = put("house", 170, {0, 8}).faded(0.3)
        + line(polyline({corners[0], corners[1], corners[2], corners[3]}), palette::coral, 10);
    for (int dot = 0; dot < std::ssize(corners); ++dot)
        art += numberDot(dot + 1, corners[dot], 25, dot < 4 ? palette::coral : palette::sky);
    return art;
}

Art joinTheDots()
{
    const Path outline = heart(210);
    // 0.625 is five eighths of the outline, so the line covers five of the eight equal steps
    // between dots, and the finger below points at its end.
    Art art = fill(outline, palette::pink.lighter(0.5)) + line(stretch(outline, 0, 0.625), palette::coral, 11);
    for (Point dot : evenlySpaced(outline, 8))
        art += outlined(circle(dot, 13), palette::violet, palette::white, 4);
    return art + finger(pointAlong(outline, 0.625));
}

Art traceTheShape()
{
    const Path outline = star(115, 5, 0.55, 14);
    // From bottom to top: a broad white track, the dashed guide along its middle, and the traced
    // part up to 0.42, which hides the guide beneath it.
    return line(outline, palette::white, 30) + line(dashed(outline, 8, 14), palette::grey, 5)
        + line(stretch(outline, 0, 0.42), palette::leaf, 22)
        + put("crayon", 90, pointAlong(outline, 0.42) + Point{38, -38});
}

Art mazes()
{
    const Path way = polyline({{-75, -75}, {-75, 0}, {0, 0}, {0, -75}, {75, -75}, {75, 75}});
    const Path deadEnd = polyline({{0, 0}, {0, 75}, {-75, 75}});
    return fill(roundedRect(Size{230, 230}, 32), palette::leaf) + line(way, palette::cream, 46)
        + line(deadEnd, palette::cream, 46) + line(dashed(way, 1, 17), palette::orange, 8)
        + withRim(put("mouse-face", 74, {-75, -78}), 4) + withRim(put("cheese-wedge", 66, {75, 78}), 4);
}

Art drawALine()
{
    // The solid line runs from the monkey towards the banana and is done; the dashed one, from the
    // dog to the bone, is still to be drawn.
    return line(segment({-45, -45}, {45, 45}), palette::coral, 11)
        + line(dashed(segment({-40, 40}, {40, -40}), 1, 17), palette::sky, 9) + put("monkey-face", 90, {-80, -75})
        + put("dog-face", 90, {-80, 75}) + put("bone", 70, {82, -75}) + put("banana", 80, {82, 75});
}

Art balloonsAndBubbles()
{
    const Art balloon = put("balloon", 190);
    // Only the first balloon is recolored; the second keeps the icon's own color.
    return withMainColor(balloon, palette::sun).turned(-14).moved({-48, 5}) + balloon.turned(10).moved({38, -15})
        + bubble({88, 72}, 32) + bubble({-92, 88}, 22) + bubble({35, 108}, 15);
}

Art peekaboo()
{
    // The hamster shows above y 50 and, below that, only inside the hole, so the hole's front edge
    // cuts it off. The ellipse must stay equal to the one filled as the hole.
    const Path aboveGround = unite(rect(Rect{-120, -140, 240, 190}), ellipse({0, 50}, {190, 60}));
    return fill(ellipse({0, 60}, {250, 104}), palette::leaf)
        + fill(ellipse({0, 50}, {190, 60}), palette::brown.darker(0.4))
        + clipped(put("hamster", 165, {0, 10}), aboveGround) + sparkle({-92, -68}, 24) + sparkle({95, -78}, 19);
}

Art catchMe()
{
    const Path flight = smoothCurve({{-115, 95}, {-95, 35}, {-45, 45}, {-60, 80}, {-75, 20}, {-25, -15}});
    // The trail ends at {-25, -15}, within the butterfly's box, so the butterfly is added later to
    // cover that end.
    return line(dashed(flight, 1, 14), palette::violet, 7) + put("butterfly", 150, {40, -50}, 15) + finger({55, 25});
}

Art tapAndPlay()
{
    return put("drum", 175, {-25, 30}) + put("musical-notes", 72, {82, -78}) + finger({55, 35});
}

}

Emblems motorSkillEmblems()
{
    return {{55, popIt}, {23, dotToDot}, {24, joinTheDots}, {25, traceTheShape}, {27, mazes}, {28, drawALine},
        {29, balloonsAndBubbles}, {30, peekaboo}, {31, catchMe}, {32, tapAndPlay}};
}

}
