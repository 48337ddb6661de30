/*
 * Runs the scene as a chain of stops: reachCheckpoint() arms the animals, a right drop plays on to
 * the next stop, and after the last boarding the finale follows.
 */
#include "Activities_files/drag/DragDrop_TimelineAnim.h"

#include <algorithm>

namespace plinkwood {

namespace {

// By the number of animals on board.
constexpr std::array checkpoints{2, 22, 43, 62, 131};
constexpr int mostAnimals = checkpoints.size() - 1;

}

DragDrop_TimelineAnim::DragDrop_TimelineAnim(Stage& stage, std::string voiceCode)
    : CarnivalDrag(stage, std::move(voiceCode), Look::Unchanged)
{
}

void DragDrop_TimelineAnim::setBeforeGame()
{
    // There are four boarding stops, so a request for 7 becomes 4, and 0 becomes 1.
    m_counter = std::clamp(num(), 1, mostAnimals);
    hand().hide();
    scene().gotoAndStop(checkpoints.front());
    reachCheckpoint();
}

Clip* DragDrop_TimelineAnim::targetOf(const std::string& key) const
{
    // With one animal on board only key 2 has a target; another number gets none.
    return numberIn(key) == m_CompleteCounter + 1 ? scene().find("hitMC_" + key) : nullptr;
}

void DragDrop_TimelineAnim::place(const std::string&, Clip&)
{
    m_drag.disarmAll();
    // The count goes up first: the first animal plays the scene on to checkpoints[1], frame 22.
    playToFrame(scope(), scene(), checkpoints[++m_CompleteCounter], [this] { reachCheckpoint(); });
}

void DragDrop_TimelineAnim::reachCheckpoint()
{
    if (m_CompleteCounter < m_counter) {
        armPieces(scene().require("panel"), "Animal_");
        return;
    }
    chime();
    playFinalClip(checkpoints.back());
}

}
