/*
 * Adds a randomly drawn prize to the maze in the carnival movies, and times the end of the run by
 * frames counted back from its last.
 */
#include "Activities_files/trace/maze_PathTracing.h"

#include "Activities_files/skeleton/CarnivalGame.h"

namespace plinkwood {

namespace {

// In frames before the end of the run.
constexpr int prizeIsWon = 23;
// In a run of 100 frames the prize is shown anew at frame 77 and the run finishes at 89.
constexpr int praiseBegins = 11;

}

void maze_PathTracing::start()
{
    if (contains(movieName(), "Carnival-games")) {
        // Drawn before the base class starts, so that `showCarried` can already tell which prize
        // to show.
        m_prize = random().range(1, carnivalGame::highest);
        carnivalGame::store(*m_prize);
    }
    Maze::start();
}

void maze_PathTracing::showCarried(int frame)
{
    if (!m_prize) {
        Maze::showCarried(frame);
        return;
    }
    for (int number = 1; number <= carnivalGame::highest; ++number) {
        Clip& prize = runChar().require(numbered("obj_", number));
        prize.setVisible(number == m_prize);
        prize.gotoAndStop(frame);
    }
}

void maze_PathTracing::onGoal()
{
    traces().gotoAndStop(2);
    int frames = runChar().totalFrames();
    // The movie may bring in fresh prizes for its last scene.
    if (m_prize)
        scope().onceAtFrame(runChar(), frames - prizeIsWon, [this] { showCarried(carriedWhileRunning); });
    scope().onceAtFrame(runChar(), frames - praiseBegins, [this] { onFinishRun(); });
    stopAtEndOfRun();
}

}
