/*
 * Arms the passengers and starts their entrances together; the first to finish halts them all on
 * their last frames. A lifted passenger drops to frame 1, and a miss replays its entrance. Each
 * seating is counted before its star plays, and the finale is tried after the star.
 */
#include "Activities_files/drag/DragDrop_Carnival_wheel_Rotation.h"

#include <cmath>
#include <utility>

namespace plinkwood {

DragDrop_Carnival_wheel_Rotation::DragDrop_Carnival_wheel_Rotation(Stage& stage, std::string voiceCode)
    : CarnivalDrag(stage, std::move(voiceCode), Look::Unchanged, {.grip = DragOptions::Grip::AtOrigin})
{
}

void DragDrop_Carnival_wheel_Rotation::setBeforeGame()
{
    emptyTargets(scene().require("MC"));
    m_objArr = scene().clipsContaining("obj_");
    m_counter = static_cast<int>(m_objArr.size());
    for (Clip* piece : m_objArr) {
        m_drag.arm(*piece);
        playEntrance(*piece);
    }
    leadHand();
}

void DragDrop_Carnival_wheel_Rotation::leadHand()
{
    constexpr Millis pass = 2s;
    Clip* start = scene().find("_startPt");
    Clip* cabin = targetOf("1");
    if (!start || !cabin)
        return;
    // The engine's own move is stopped once; from then on the hand follows the turning cabin.
    hand().stopTween();
    m_leadingHand = input().everyFrame([this, start, cabin, pass, began = now()] {
        // Wraps the elapsed time into 0 to 1, so the hand sets out again every 2 s: after 3 s,
        // 3000 / 2000 is 1.5, which wraps to 0.5, halfway through the second pass.
        double progress = std::fmod(1.0 * (now() - began).count() / pass.count(), 1);
        Point from = start->stagePosition();
        hand().pointAt(from + (cabin->stageBounds().centre() - from) * eased(Ease::QuadInOut, progress));
    });
}

void DragDrop_Carnival_wheel_Rotation::onLifted(Clip& piece)
{
    m_leadingHand.cancel();
    piece.gotoAndStop(1);
}

Clip* DragDrop_Carnival_wheel_Rotation::targetOf(const std::string& key) const
{
    return scene().require("MC").find("Target_" + key);
}

void DragDrop_Carnival_wheel_Rotation::playEntrance(Clip& piece)
{
    piece.play();
    m_entranceEnds.push_back(scope().onceAtLastFrame(piece, [this] { stopAnimation(); }));
}

void DragDrop_Carnival_wheel_Rotation::stopAnimation()
{
    // The list is emptied before the handles are cancelled, so an entrance replayed after a miss
    // starts a new one.
    for (const Handle& script : std::exchange(m_entranceEnds, {}))
        script.cancel();
    for (Clip* piece : m_objArr)
        piece->gotoAndStop(piece->totalFrames());
}

void DragDrop_Carnival_wheel_Rotation::onMissed(Clip& piece)
{
    piece.gotoAndStop(1);
    playEntrance(piece);
}

void DragDrop_Carnival_wheel_Rotation::place(const std::string& key, Clip& target)
{
    chime();
    target.gotoAndStop(2);
    ++m_CompleteCounter;
    // Without a star nothing would call back, so the check runs at once.
    if (!playStar(key, [this] { startFinaleIfFull(); }))
        startFinaleIfFull();
}

void DragDrop_Carnival_wheel_Rotation::startFinaleIfFull()
{
    if (claimEnd())
        playFinalClip(2);
}

}
