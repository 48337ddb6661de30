#pragma once

#include "kit/Clip.h"

// What several of the builder's models are made of.

namespace content::placing {

inline constexpr Color glass = rgb(0xc9efff);
inline constexpr Color steel = rgb(0x7d7893);
inline constexpr Color stone = rgb(0xc4c0d2);

Art plate(const std::vector<Point>& corners, Color, double rounding = 14);
Art pane(const Rect& frame);
// With a cross.
Art window(const Rect& frame);
Art porthole(Point centre, double radius, Color ring = palette::white);
// It stands on y = 0.
Art wheel(double x, double radius, Color hub);
// It stands on the origin.
Art door(Size, Color);
Art brickMarks(std::initializer_list<Point> places, Color wall);
Clip smokeFrom(Point chimney);
// A picture of the vocabulary that pops up and cheers.
Clip visitor(std::string_view name, Point feet, double side = 130);

}
