/*
 * Runs two levels along the scene's timeline: it plays to a stop, waits there until the level's
 * pieces are placed, then plays on. `m_LevelCounter` picks both the stop and the level's size.
 */
#include "Activities_files/drag/DragDrop_CarnivalShadowMatching.h"

namespace plinkwood {

namespace {

// One entry shorter than `stopFrames`: at counter 2 there is still a frame to play to, 330, but no
// level, and `endAnimation` ends the game before it reads a size.
constexpr std::array levelSizes{3, 2};
// Where the scene waits for each level, and where it ends.
constexpr std::array stopFrames{91, 197, 330};

}

DragDrop_CarnivalShadowMatching::DragDrop_CarnivalShadowMatching(Stage& stage, std::string voiceCode)
    : CarnivalDrag(stage, std::move(voiceCode), Look::Unchanged)
{
}

void DragDrop_CarnivalShadowMatching::setBeforeGame()
{
    hand().hide();
    playToNextStop();
}

void DragDrop_CarnivalShadowMatching::playToNextStop()
{
    playToFrame(scope(), scene(), stopFrames[m_LevelCounter], [this] { endAnimation(); });
}

void DragDrop_CarnivalShadowMatching::endAnimation()
{
    if (m_LevelCounter == levelSizes.size()) {
        gameOverFunction();
        return;
    }
    if (m_LevelCounter == 0)
        hand().show();
    m_counter = levelSizes[m_LevelCounter];
    m_CompleteCounter = 0;
    emptyTargets(scene());
    armPieces(scene().require("panel"), "obj_");
}

void DragDrop_CarnivalShadowMatching::place(const std::string&, Clip& target)
{
    target.show();
    target.gotoAndStop(2);
    chime();
    if (++m_CompleteCounter < m_counter)
        return;
    // Keeps the pieces from being dragged while the scene plays on; the next level's stop arms
    // them afresh.
    m_drag.disarmAll();
    ++m_LevelCounter;
    playToNextStop();
}

}
