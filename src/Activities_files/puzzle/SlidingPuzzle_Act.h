#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child slides the three upright strips of a picture sideways until they stand in order.
//
// The scene's timeline is an intro, after which it returns to frame 1. It holds the row `obj` with the strips "o1" to
// "o3" at their homes, `outline`, and the finished picture `real`, whose last frame ends the game. The label
// "fixHandPos" on frame 1 asks for the fixed start.
class SlidingPuzzle_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    enum class Mode {
        Free,       // shuffled, without the hand
        FixedStart, // the first two strips have traded places, and the hand shows it
        Tutorial,   // the same, but the first strip alone moves, and trades with the second alone
    };

    struct Strip {
        Clip* clip;
        double home;

        bool isAtHome() const { return clip->x() == home; }
    };

    void start() override;
    Mode modeOfGame() const;
    // The two ways to mix the strips: the first two trade places, or all are shuffled.
    void startingPlacement();
    void placeAll();
    void startGame();
    void onDown();
    void onMove(const Clip& held);
    void onUp(Clip& held);
    void showFinishedPicture();

    Mode m_mode = Mode::Free;
    std::vector<Strip> m_strips;
    std::optional<PieceDrag> m_drag;
    // The x to which the held strip snaps when it is let go.
    double m_slot = 0;
};

}
