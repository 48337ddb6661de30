#pragma once

#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Onlooker.h"
#include "games/tap/Flight.h"

namespace content {

// The timeline of a thing that taps take through steps.
class Steps {
public:
    // The frame on which a step waits for its tap, and the one on which it ends and the next waits.
    struct Span {
        int tap;
        int end;
    };

    // Taps count anywhere in the box.
    explicit Steps(const Rect& touchBox);

    Span step(int frames);
    // Shows the look from that frame until the next call's, with a little bounce unless it is the first.
    void become(Symbol look, int frame);
    // Above the looks, while the step plays.
    Child& addDuring(Span, Symbol);
    Child& add(Symbol symbol) { return m_extras.add(std::move(symbol)); }

    int lastFrame() const { return m_end; }
    Clip clip() const;

private:
    Rect m_touchBox;
    std::vector<std::pair<int, Symbol>> m_looks;
    Clip m_extras;
    std::vector<int> m_taps;
    int m_end = 1;
};

// A thing of one frame for each look, so that it follows every tap at once, however fast they come.
Clip stepwise(const std::vector<Art>& looks, Symbol finished);

// Something that tilts above `spout` and lets `bits` fall from there by `drop`. It plays once, for `pouringFrames`.
Clip pouring(const Art& vessel, Point spout, const Art& bit, double drop);
inline constexpr int pouringFrames = 22;

struct Placed {
    Clip clip;
    Point place;

    // The onlooker, whose feet are in the scene's units, passes its taps on to this thing and cheers once it is done.
    void addOnlooker(const Onlooker&);
};

// Two pets sit before a row of three or four things, in its outer gaps.
void addFrontRow(std::vector<Placed>&, const Onlooker& left, const Onlooker& right);
inline constexpr double frontRowScale = 0.42;

// Adds the things to the scene, each with confetti for its end, points the hand at the first, and makes the game of
// it.
Game progressGame(Scene, std::vector<Placed> things, Game);

}
