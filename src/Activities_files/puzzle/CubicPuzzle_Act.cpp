/*
 * Turns tiles by taps and counts those that have come upright. start gives the tiles a wrong angle
 * and half their opacity; fnRotate undoes both and lets checkGame compare the count with num().
 */
#include "Activities_files/puzzle/CubicPuzzle_Act.h"

namespace plinkwood {

namespace {

constexpr double quarterTurn = 90;

bool isUpright(const Clip& tile)
{
    return tile.rotation() == 0;
}

}

void CubicPuzzle_Act::start()
{
    m_outline = &scene().require("outline");
    for (int number = 1; number <= num(); ++number) {
        Clip& tile = scene().require(numbered("p", number));
        tile.setRotation(random().range(1, 3) * quarterTurn);
        tile.setAlpha(tile.alpha() / 2);
        input().on(tile, Touch::Tap, [this, &tile] { fnRotate(tile); });
    }
}

void CubicPuzzle_Act::fnRotate(Clip& tile)
{
    // An upright tile takes no more taps, so it is counted and brightened once.
    if (isUpright(tile))
        return;
    hand().hide();
    // A tile at 270 needs one tap, and 360 must then read back as 0.
    tile.setRotation(tile.rotation() + quarterTurn);
    feedback().right();
    if (!isUpright(tile))
        return;
    tile.setAlpha(tile.alpha() * 2);
    ++m_uprightCount;
    checkGame();
}

void CubicPuzzle_Act::checkGame()
{
    if (m_uprightCount < num())
        return;
    m_outline->hide();
    finish({.praiseAfter = 0ms, .reportAfter = 2000ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
