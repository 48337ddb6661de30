#pragma once

#include "kit/Sketch.h"

// What backdrops are made of. All is drawn for the widest stage, and cut to size afterwards.

namespace content::scenery {

inline constexpr Rect canvas{-880, -370, 1760, 740};

// The canvas from `top` down to `bottom`.
Art band(double top, double bottom, Paint);
// The canvas from `top` down, shading from one colour to the other by `bottom`.
Art wash(double top, Color upper, double bottom, Color lower);

struct Wave {
    double y = 0;
    double height = 0;
    double length = 0;
    // The x of one of its crests.
    double crest = 0;
};
// Everything below the wave.
Art hills(Wave, Paint);

// Spread evenly, but not in rows.
std::vector<Point> scatter(const Rect&, int count);
// Copies of one mark, as a single layer.
Art stamped(const Path& mark, const std::vector<Point>& places, Paint);
// A mark in staggered rows.
Art wallpaper(const Path& mark, const Rect&, double spacing, Paint);
Art stripes(const Rect&, double width, Paint);
Art tiles(const Rect&, Size tile, Color joint);

Art cloud(Point base, double width, Color = palette::white.withAlpha(0.9));
Art clouds(Color = palette::white.withAlpha(0.9));
Art daySky();
Art glow(Point centre, double radius, Color);
Art stars(const Rect&, int count);

Art tree(Point foot, double height, Color crown);
Art fir(Point foot, double height, Color needles);
Art palm(Point foot, double height, Color leaves);
Art bush(Point foot, double width, Color);
Art frond(Point stalk, double length, double degrees, Color);
Art flower(Point foot, double height, Color petals);
Art tufts(Color);
Art fence(double left, double right, double footY, double height, Color);
Art bunting(Point from, Point to, double sag);

}
