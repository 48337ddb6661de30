/*
 * Uncovers the pieces of a maze under the child's finger, as long as they connect to what is
 * already shown. start() hides the pieces and listens for a press; each stroke then feeds its
 * moves to showTrace(), which grows m_appleTrackArr through extendTrace(). Reaching the goal
 * clears the input and starts the character, and derived classes take over in onGoal().
 */
#include "Activities_files/trace/Maze.h"

#include "core/Utilities.h"

namespace plinkwood {

void Maze::start()
{
    Utilities::fillStage(scene());
    scene().require("tracebound").gotoAndStop(1);
    runChar().gotoAndStop(1);
    runChar().setTouchable(false);
    showCarried(carriedWhileWaiting);
    setHome();
    input().on(traces(), Touch::Press, [this] { onDown(); });
}

void Maze::setHome()
{
    traces().gotoAndStop(1);
    m_pieces = traces().children();
    // Alpha also serves as the record of what has appeared: showTrace() reads a value above 0 as
    // part of the trace.
    for (Node* piece : m_pieces)
        piece->setAlpha(0);
    m_appleTrackArr.clear();
    m_startTrace = false;
}

void Maze::showCarried(int frame)
{
    if (Clip* carried = runChar().find("obj"))
        carried->gotoAndStop(frame);
}

void Maze::onDown()
{
    hand().stopTween();
    hand().root().hide();
    m_stroke.begin([this](TouchEvent& move) { showTrace(move.point); }, [this](TouchEvent&) { m_startTrace = false; });
}

void Maze::showTrace(Point finger)
{
    for (Node* piece : m_pieces) {
        if (!piece->boxContains(finger))
            continue;
        // Lifting resets the flag, so a new stroke has to cross a visible piece or the start
        // before it can add anything. In an empty maze only "startTrace" can set it.
        m_startTrace = m_startTrace || piece->alpha() > 0 || piece->name() == "startTrace";
        if (!m_startTrace || !(m_appleTrackArr.empty() || meetsTheTrace(*piece)))
            continue;

        // One move can add several pieces, as a later one in the list may meet a piece added just
        // before it.
        extendTrace(*piece);
        if (piece->name() == "lastObj") {
            moveChar();
            return;
        }
        if (piece->name() == "lastObjWrong") {
            m_wrongSound.stop();
            m_wrongSound = feedback().wrong();
            onWrongGoal();
        }
    }
}

bool Maze::meetsTheTrace(const Node& piece) const
{
    return std::ranges::any_of(m_appleTrackArr, [&](const Node* shown) { return shown->overlaps(piece); });
}

void Maze::extendTrace(Node& piece)
{
    piece.setAlpha(1);
    // A "victoryPath" becomes visible but stays out of the list, so pieces that touch nothing else
    // are not unlocked by it. The second test keeps a piece under a lingering finger from being
    // added, and clicking, again on every move.
    if (piece.name() == "victoryPath" || std::ranges::count(m_appleTrackArr, &piece) > 0)
        return;
    if (!m_appleTrackArr.empty()) {
        m_click.stop();
        m_click = feedback().right();
    }
    m_appleTrackArr.push_back(&piece);
}

void Maze::moveChar()
{
    input().clear();
    feedback().final();
    runChar().gotoAndPlay(2);
    showCarried(carriedWhileRunning);
    onGoal();
}

void Maze::onFinishRun()
{
    finish({
        .praiseAfter = 0ms,
        .reportAfter = 2200ms,
        .buttons = Ending::Buttons::LeftAsTheyAre,
        .beforeReport = [this] { hideButtons(); },
    });
}

void Maze::stopAtEndOfRun(Callback afterwards)
{
    // With 40 frames this acts on frame 39 and leaves the character on 40.
    scope().onceAtFrame(runChar(), runChar().totalFrames() - 1, [this, afterwards = std::move(afterwards)] {
        runChar().gotoAndStop(runChar().totalFrames());
        if (afterwards)
            afterwards();
    });
}

}
