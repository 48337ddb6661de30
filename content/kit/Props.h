#pragma once

#include "kit/Art.h"

// Furniture for scenes. Unless a comment says otherwise, each is centred on the origin.

namespace content {

// How far the darker edge under cards, trays and panels hangs below their `size`.
inline constexpr double lipHeight = 8;

// Any shape, raised on a darker edge.
Art raised(const Path&, Color);
// The cream shelf on which pieces wait.
Art tray(Size);
// A white board to work on.
Art panel(Size, Color = palette::white);
// A face inside a border.
Art card(Size, Color face = palette::white, Color border = palette::white);
// With the picture fitted inside its border.
Art pictureCard(const Art& picture, Size, Color face = palette::white, Color border = palette::white);
// A pale hollow with a dashed edge: something belongs here.
Art slot(const Path&, Color = palette::white);
// A coloured disc with a white number.
Art numberBadge(int number, Color = palette::coral, double radius = 28);
// Its tail ends at `tip`, which should lie outside it.
Art speechBubble(Size, Point tip);
// A trail of puffs leads to `tip`.
Art thoughtBubble(Size, Point tip);
Art soapBubble(double radius, Color tint = palette::sky);
// The string hangs below the origin, which is the middle of the balloon.
Art balloon(Color, double width = 110);
Art groundShadow(double width);
// The shadow under a thing, where it stands.
Art shadowUnder(const Art& thing);
Art sparkle(double radius, Color = palette::white);
Art plumpStar(double radius, Color = palette::sun);
// Points right.
Art arrow(double length, Color = palette::white);

}
