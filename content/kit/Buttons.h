#pragma once

#include "kit/Clip.h"

namespace content {

enum class Glyph { Back, Next, Play, Home, Gear, Tick, Cross, Star, Heart, Trophy, SoundOn, SoundOff };

// Centred on the origin, about `side` across.
Art glyph(Glyph, double side, Color = palette::white);

// Both are centred on the origin and fill their size exactly.

// A glossy disc in a white ring. The emblem is drawn as it is, on the middle of the disc.
Art roundButton(const Art& emblem, Color, double diameter = 100);
Art roundButton(Glyph, Color, double diameter = 100);
// A long one, for a text field to lie on.
Art pillButton(Size, Color);

// The three looks of a button; it shrinks while it is pressed.
Button pressable(const Art&);

}
