/*
 * Draws emblems about sorting things by colour, kind, shape, place and size, and lists them with
 * their numbers. Things are added before the tub they belong to, so the tub's rim covers their
 * lower part, and arrows show which way something goes.
 */
#include "kit/ArtOperations.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art sortByColor()
{
    return put("strawberry", 70, {-60, 15}) + tub({-60, 72}, palette::red) + put("lemon", 70, {60, 18})
        + tub({60, 72}, palette::sun) + put("red-apple", 84, {28, -78}) + arrow({-22, -88}, {-52, -76}, {-62, -42});
}

Art sortByKind()
{
    return put("grapes", 72, {-78, 12}) + put("banana", 70, {-42, 14}) + tub({-60, 72}, palette::violet)
        + put("automobile", 90, {60, 14}) + tub({60, 72}, palette::sky) + put("bus", 100, {-30, -80})
        + arrow({30, -88}, {58, -72}, {64, -36});
}

Art sortByShape()
{
    const Color hole = palette::brown.darker(0.35);
    // One path serves as hole and as loose piece, so the two match. With its point up, it reaches
    // 38 above its centre but 19 below, before rounding; set at y 69 it spans 31 to 88, level with
    // the holes centred at 60.
    const Path triangle = regularPolygon(3, 38, 7);
    return fill(roundedRect(Rect{-122, 5, 244, 110}, 22), palette::wood) + fill(circle({-76, 60}, 29), palette::coral)
        + fill(triangle.moved({0, 69}), hole) + fill(roundedRect(Rect::around({76, 60}, {54, 54}), 8), hole)
        + withRim(fill(triangle.scaled(1.4).turned(-10).moved({-35, -55}), palette::leaf), 5)
        + withRim(fill(roundedRect(Size{72, 72}, 10).turned(14).moved({70, -65}), palette::sky), 5);
}

Art whereDoesItGo()
{
    return put("bird", 110).flipped().moved({-62, -62}) + put("nest-with-eggs", 150, {45, 62})
        + arrow({10, -80}, {52, -66}, {66, -22});
}

Art smallToBig()
{
    // Standing on a shared y of 70 keeps the feet level although the sizes differ.
    return put("teddy-bear", 58).standingOn({-108, 70}) + put("teddy-bear", 100).standingOn({-36, 70})
        + put("teddy-bear", 155).standingOn({78, 70}) + arrow({-115, -15}, {-70, -65}, {-5, -95});
}

}

Emblems sortingEmblems()
{
    return {{26, sortByColor}, {41, sortByKind}, {42, sortByShape}, {43, whereDoesItGo}, {44, smallToBig}};
}

}
