#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps the tiles of a picture, each tap a quarter turn, until all stand upright.
//
// The scene holds the tiles "p1" to "p<n>", which turn about their origins, and `outline`, which goes at the end.
class CubicPuzzle_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    // A tap on the tile.
    void fnRotate(Clip& tile);
    // Ends the game once all tiles stand upright.
    void checkGame();

    Clip* m_outline = nullptr;
    int m_uprightCount = 0;
};

}
