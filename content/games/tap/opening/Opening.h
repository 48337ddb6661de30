#pragma once

#include "games/Game.h"
#include "games/StockSound.h"
#include "games/tap/Flight.h"

// What the games share in which taps open one thing. The thing's origin is the middle of its foot.

namespace content {

struct Opening {
    enum class Manner { Lively, Rooted };
    enum class Sounds { All, OnlyTaps };

    /// The steps and the surprise.
    Clip inner;
    /// Where the thing stands in the scene.
    Point foot;
    /// Where it can be tapped, in its own units.
    Rect touchBox;
    /// A lively thing drops in and wobbles while it waits; a rooted one only appears.
    Manner manner = Manner::Lively;
    Sounds sounds = Sounds::All;
    /// It goes when the thing opens.
    Art shadow;
    /// Scenery, in the thing's units.
    Art behind;
    Art inFront;
    /// Sits beside the thing, in the thing's units. Only the pet-care game takes it away at the burst.
    std::optional<Clip> companion;
    /// For the class that is tapped on a `hitarea`: the frames on which its second and third taps are awaited.
    std::optional<std::pair<int, int>> stepFrames;
};

/// Gives the game its movie.
void setOpening(Game&, Opening const&);

/// The frames on which a gift box's inner clip waits for a tap.
struct Rests {
    int first = 35;
    int apart = 28;

    int before(int step) const { return first + step * apart; }
    /// How many frames of a step are shown.
    int stepLength() const { return apart / 2; }
    /// Labels that many steps and the burst, whose frame it returns.
    int label(Clip& inner, int steps) const;
};

/// How long the surprise plays after the burst.
inline constexpr int surpriseFrames = 44;

/// From the frame after `burstFrame`, the prize leaps up from `from`, lands on the origin amid rays and confetti, and
/// cheers.
void addPrize(Clip& inner, Art const& prize, int burstFrame, Point from);

enum class Pattern { Dots, Stripes, Stars, Zigzags, Hearts, Flowers };
inline constexpr std::array allPatterns{
    Pattern::Dots, Pattern::Stripes, Pattern::Stars, Pattern::Zigzags, Pattern::Hearts, Pattern::Flowers};
Art patterned(Path const& area, Pattern, Color ground, Color print);

}
