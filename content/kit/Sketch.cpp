/*
 * Turns path data, boxes and round forms into painted art in one call, and combines finished art
 * by stacking, mirroring or repeating it.
 */
#include "kit/Sketch.h"

namespace content::sketch {

Art layered(std::initializer_list<Art> parts)
{
    Art all;
    for (const Art& part : parts)
        all += part;
    return all;
}

Art shape(std::string_view path, Paint paint)
{
    return fill(svgPath(path), std::move(paint));
}

Art stroke(std::string_view path, Paint paint, double width)
{
    return line(svgPath(path), std::move(paint), width);
}

Art box(const Rect& place, Paint paint, double radius)
{
    return fill(roundedRect(place, radius), std::move(paint));
}

Art disc(Point centre, double radius, Paint paint)
{
    return fill(circle(centre, radius), std::move(paint));
}

Art oval(Point centre, Size size, Paint paint)
{
    return fill(ellipse(centre, size), std::move(paint));
}

Art mirrored(const Art& art)
{
    return art + art.flipped();
}

Art repeated(const Art& art, int count, Point step)
{
    Art row;
    // The first copy stays in place: three copies with a step of 34 lie at 0, 34 and 68. A count
    // of zero gives empty art.
    for (int index = 0; index < count; ++index)
        row += art.moved(step * index);
    return row;
}

}
