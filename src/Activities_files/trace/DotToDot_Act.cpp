/*
 * Draws the lines that NumberedDots asks for, and at the last dot clears them, reveals the picture
 * and praises. The game ends when the picture is done, while the praise runs on its own timer.
 */
#include "Activities_files/trace/DotToDot_Act.h"

#include "Activities_files/trace/Ink.h"
#include "runtime/Drawing.h"

namespace plinkwood {

void DotToDot_Act::start()
{
    // The layer must exist before the first line is drawn.
    m_lines = &addInkLayer(scene());
    drawBetween(dotCount(), 1);
    startJoining({.picture = "real", .highestSpokenNumber = 11});
}

void DotToDot_Act::drawBetween(int from, int to)
{
    drawLine(*m_lines, dot(from).position(), dot(to).position(), lineWidth, white);
}

void DotToDot_Act::onLastDotReached()
{
    m_lines->clear();
    revealPicture([this] { endGame(); });
    scope().after(praiseDelay, [this] { playPraise(); });
}

}
