/*
 * Wraps icons and props into small parts that emblems can place with a single call. Each is built
 * around the origin and moved last, so the given point is where its centre, or the finger's tip,
 * ends up.
 */
#include "screens/emblems/Marks.h"

#include "kit/ArtOperations.h"
#include "kit/Icons.h"
#include "kit/Props.h"

namespace content::marks {

Art put(std::string_view iconName, double side, Point centre, double degrees)
{
    return icon(iconName, side).turned(degrees).moved(centre);
}

Art square(Point centre, double side, Color inside, Color edge)
{
    return outlined(roundedRect(Rect::around(centre, {side, side}), side * 0.16), inside, edge, 5);
}

// The dots stop at 85% of the way to leave room for the head, which takes its direction from the
// curve at 97%, near its end.
Art arrow(Point from, Point through, Point to, Color color)
{
    const Path way = smoothCurve({from, through, to});
    const Path head = regularPolygon(3, 17, 5).turned(90 + headingAlong(way, 0.97)).moved(to);
    return line(dashed(stretch(way, 0, 0.85), 1, 14), color, 8) + fill(head, color);
}

Art finger(Point tip)
{
    const Art hand = withRim(icon("backhand-index-pointing-up", 84), 4);
    // The first move brings the fingertip to the origin, so the turn pivots on it and the last
    // move puts it exactly on tip.
    return hand.moved({8, 42}).turned(-22).moved(tip);
}

Art sparkle(Point centre, double radius, Color color)
{
    // The qualifier picks the sparkle of the outer namespace over this function of the same name.
    return content::sparkle(radius, color).moved(centre);
}

Art bubble(Point centre, double radius)
{
    return soapBubble(radius).moved(centre);
}

Art numberDot(int number, Point centre, double radius, Color color)
{
    return numberBadge(number, color, radius).moved(centre);
}

Art tub(Point centre, Color color)
{
    const Art body = fill(roundedPolygon({{-46, -30}, {46, -30}, {36, 38}, {-36, 38}}, 14), color);
    return (body + fill(roundedRect(Rect{-50, -38, 100, 20}, 10), color.darker(0.14))).moved(centre);
}

}
