/*
 * Offers one set of pieces at a time and moves on when the last piece of the set is placed.
 * `m_unplaced` drives this: offer() adds a piece with its resting scale, place() removes it, and
 * showNextSet() opens another set only when the map is empty. A held piece therefore belongs to
 * `m_set`, where putBack() returns it.
 */
#include "Activities_files/drag/DragDrop_Sets.h"

#include "Activities_files/skeleton/DropRules.h"

namespace plinkwood {

void DragDrop_Sets::start()
{
    m_panel = &scene().require("panel");
    placePanel();
    for (Clip* set : m_panel->clipsContaining("set")) {
        set->hide();
        // showNextSet() asks for "set1" up to this count by name, so the numbers must have no
        // gaps.
        ++m_totalSets;
    }
    rewindChild(scene(), "CountStar");
    rewind(scene().clipsContaining("target"));

    // A finger that leaves the stage with a piece counts as a release there.
    input().on(root(), Touch::RollOut, [this] {
        if (Clip* piece = m_drag.held()) {
            m_drag.letGo();
            onUp(*piece);
        }
    });
    startHint();
    showNextSet();
    hand().stopTween();
}

void DragDrop_Sets::placePanel()
{
    bool isUpright = m_panel->height() > m_panel->width();
    // An upright panel goes to the middle of the right edge, a flat one to the middle of the
    // bottom: on a 1000 by 600 stage, (1000, 300) or (500, 600).
    m_panel->setStagePosition(isUpright ? Point{width(), height() / 2} : Point{width() / 2, height()});
}

void DragDrop_Sets::startHint()
{
    Clip& first = m_panel->require("set1").require("o1");
    if (Clip* marker = scene().find("_startPt"))
        marker->setStagePosition(first.stagePosition());
    Point to = targetOf(first).stagePosition();
    m_hint = showTheWay(scope(), hand().pointer(), first.stagePosition(), to, 1500ms, Ease::StrongInOut);
}

void DragDrop_Sets::showNextSet()
{
    // Loops so that a set without pieces is passed over instead of stalling the game.
    while (m_unplaced.empty() && m_currentSetNo < m_totalSets) {
        m_set = &m_panel->require(numbered("set", ++m_currentSetNo));
        m_set->show();
        for (Clip* piece : clipsStartingWith(*m_set, "o"))
            offer(*piece);
    }
    if (m_unplaced.empty())
        finish({.praiseAfter = 0ms, .reportAfter = 1300ms});
}

void DragDrop_Sets::offer(Clip& piece)
{
    // The scale is read before it is zeroed for the zoom, since putBack() needs the full size.
    Waiting waiting{piece.scaleX(), piece.scaleY(), {}};
    piece.setScale(0);
    waiting.zoom = scope().tween(
        piece, {.scaleX = waiting.scaleX, .scaleY = waiting.scaleY, .duration = 200ms, .ease = Ease::Linear});
    m_unplaced[&piece] = waiting;
    piece.gotoAndStop(1);
    m_drag.arm(piece);
}

Clip& DragDrop_Sets::targetOf(const Clip& piece) const
{
    return scene().require(piece.name() + "target");
}

void DragDrop_Sets::onDown(Clip& piece)
{
    // A quick finger can catch a piece that is still zooming in.
    m_unplaced.at(&piece).zoom.cancel();
    Clip& target = targetOf(piece);
    // Out of its set the piece has the scene as its parent, so it takes its target's scale and is
    // put under the finger afresh.
    scene().add(piece);
    piece.setScale(target.scaleX(), target.scaleY());
    piece.setStagePosition(finger());
}

void DragDrop_Sets::onUp(Clip& piece)
{
    Clip& target = targetOf(piece);
    auto isTarget = [&target](const Clip& place) { return &place == &target; };
    if (placeJudged(piece, scene().clipsContaining("target"), isTarget, piece.overlaps(target) ? &target : nullptr))
        place(piece, target);
    else
        putBack(piece);
}

void DragDrop_Sets::place(Clip& piece, Clip& target)
{
    feedback().right();
    m_hint.cancel();
    hand().hide();
    m_drag.disarm(piece);
    piece.hide();
    target.nextFrame();
    stepChild(scene(), "CountStar");

    if (auto covered = secondField(target.label()); contains(target.label(), "visible") && !covered.empty())
        hideChild(scene(), covered);
    m_unplaced.erase(&piece);
    showNextSet();
}

void DragDrop_Sets::putBack(Clip& piece)
{
    feedback().wrong();
    const Waiting& waiting = m_unplaced.at(&piece);
    m_set->add(piece);
    piece.gotoAndStop(1);
    piece.setScale(waiting.scaleX, waiting.scaleY);
    m_drag.restorePosition();
}

}
