#pragma once

#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Onlooker.h"
#include "games/tap/Flight.h"

// What the games share in which taps open one thing. The thing's origin is the middle of its foot.

namespace content {

struct Opening {
    enum class Sounds { All, OnlyTaps };

    // The steps and the surprise.
    Clip inner;
    // Where the thing stands in the scene.
    Point foot;
    // Where it can be tapped, in its own units.
    Rect touchBox;
    Sounds sounds = Sounds::All;
    // It goes when the thing opens.
    Art shadow;
    // Scenery, in the thing's units.
    Art behind;
    Art inFront;
    // Sits beside the thing until the burst, in the pet-care game.
    std::optional<Clip> dog;
    // For the class that is tapped on a `hitarea`: the frames on which its second and third taps are awaited.
    std::optional<std::pair<int, int>> stepFrames;
};

// Gives the game its movie.
void setOpening(Game&, const Opening&);

// A thing that waits for its next tap.
Clip wobbling(const Art&);
// It drops in while the game opens, and then wobbles.
Clip arriving(const Art&);

// The frames on which a gift box's inner clip waits for a tap.
struct Rests {
    int first = 35;
    int apart = 28;

    int before(int step) const { return first + step * apart; }
    // How many frames of a step are shown.
    int stepLength() const { return apart / 2; }
    // Labels that many steps and the burst, whose frame it returns.
    int label(Clip& inner, int steps) const;
};

// How long the surprise plays after the burst.
inline constexpr int surpriseFrames = 44;

// From the frame after `burstFrame`, the prize leaps up from the origin, lands on `seat` amid rays and confetti, and
// cheers. Add the front of what held it afterwards.
void addPrize(Clip& inner, const Art& prize, int burstFrame, Point seat);
// From the frame after `burstFrame`, the lid spins away to that side: -1 is left and 1 is right.
void addFlyingLid(Clip& inner, const Art& lid, int burstFrame, double side);

enum class Pattern { Dots, Stripes, Stars, Zigzags, Hearts, Flowers };
inline constexpr std::array allPatterns{
    Pattern::Dots, Pattern::Stripes, Pattern::Stars, Pattern::Zigzags, Pattern::Hearts, Pattern::Flowers};
Art patterned(const Path& area, Pattern, Color ground, Color print);

}
