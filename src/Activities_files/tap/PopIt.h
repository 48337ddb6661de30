#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child pops every bubble of a board, by pressing one and sliding on over the others.
//
// The bubbles have "pop_" in their names and are whole on frame 1; `tapHand` shows the way at `_endPt`. If the movie's
// root is labelled "balloonpop" they are balloons, which play their burst, and the board is there from the start.
// Otherwise the board is the scene's frame 2, and on frame 1 the child first completes it by n drops, with the pieces,
// places and proxies of "DropRules.h". A child `logo` asks for the pieces in the order of their numbers.
// The scene's frame "cheer", if it has one, comes with the praise.
class PopIt final : public ActivityBase {
public:
    PopIt(Stage&, std::string voiceCode);

private:
    enum class Gesture { Press, Slide };

    void start() override;
    bool hasBalloons() const { return root().label() == "balloonpop"; }

    void startDragging();
    void lift(Clip& piece);
    void onDrop(Clip& dragged);
    void onAllDropped();

    void startBoard();
    void onPress(Clip& bubble);
    void pop(Clip& bubble, Gesture);

    PieceDrag m_drag;
    bool m_hasProxies = false;
    int m_dropped = 0;
    std::size_t m_bubblesLeft = 0;
    bool m_isSliding = false;
};

}
