/*
 * Shows a ready-made curve clip for each joined dot, and holds the finished picture back until
 * those curves have been drawn. The base class calls connect() on each join, which puts the
 * segment on a list; watchSegments() looks at that list every frame, stops what is finished and
 * hands over to showPicture().
 */
#include "Activities_files/trace/JoinTheDots_Act.h"

namespace plinkwood {

namespace {

constexpr Rgb black = 0x000000;
constexpr auto puppyGame = "Petcare_game14_connect the dots";

int finishedFrameOf(const Clip& segment)
{
    return segment.totalFrames() - 1;
}

}

void JoinTheDots_Act::start()
{
    for (int number = 1; number < dotCount(); ++number)
        park(segment(number));
    Clip& closing = segment(dotCount());
    closing.gotoAndStop(finishedFrameOf(closing));
    closing.show();

    m_watch = scope().everyFrame([this] { watchSegments(); });
    startJoining({
        .picture = "done",
        .highestSpokenNumber = 10,
        .speaks = isEnglish(),
        .lineColor = scene().label() == "white" ? white : black,
    });
}

void JoinTheDots_Act::connect(int from)
{
    reveal(segment(from));
    m_drawingSegments.push_back(&segment(from));
}

void JoinTheDots_Act::onLift()
{
    if (isEnglish())
        feedback().wrong();
}

void JoinTheDots_Act::watchSegments()
{
    // Segments are stopped before the list is pruned, so a finished one leaves it in the same
    // frame. A clip of 20 frames stops on 19.
    for (Clip* drawn : m_drawingSegments) {
        if (drawn->currentFrame() >= finishedFrameOf(*drawn))
            drawn->gotoAndStop(finishedFrameOf(*drawn));
    }
    std::erase_if(m_drawingSegments, [](const Clip* drawn) { return !drawn->isPlaying(); });

    // The list is also empty between two joins, and the last dot is reached while its curve is
    // still being drawn, so both conditions are needed.
    if (m_drawingSegments.empty() && isComplete()) {
        m_watch.cancel();
        showPicture();
    }
}

void JoinTheDots_Act::showPicture()
{
    for (int number = 1; number <= dotCount(); ++number)
        segment(number).hide();

    if (picture().label() == "playAfter") {
        // No callback is passed here, because the end of the picture's own animation ends the
        // game, not the end of the fade.
        revealPicture({});
        playPraise();
        playToEnd(scope(), picture(), [this] { endGame(); });
        return;
    }

    revealPicture([this] { endGame(); });
    if (movieName() == puppyGame)
        playBarkAndPraise();
    else
        scope().after(praiseDelay, [this] { playPraise(); });
}

}
