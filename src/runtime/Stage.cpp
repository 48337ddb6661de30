/*
 * Fixes the stage's size in units from the window's first shape, and maps those units to the
 * pixels of a window. It also limits the frame rate and passes named events to their listeners.
 * The size stays as it is afterwards, so a window of another shape gets bars from fitInto().
 */
#include "runtime/Stage.h"

#include "runtime/Journal.h"

#include <cmath>

namespace plinkwood {

namespace {

constexpr double slowestFrameRate = 1;
constexpr double fastestFrameRate = 120;

// Each of two bars is a whole number of pixels wide.
double barWidth(double spareLength)
{
    // Keeps a spare length that came out a hair under an even number from losing a pixel.
    constexpr double roundingSlack = 1e-6;
    return std::floor(spareLength / 2 + roundingSlack);
}

}

// 1920 by 1080 gives 1280 units across. 1280 by 1024 would give 900, is held at 960, and leaves
// bars of 32 pixels above and below. fitInto() reads m_size, which must therefore be declared
// before m_pixelsPerUnit.
Stage::Stage(Size windowPixels, const Journal& journal)
    : m_journal(journal)
    , m_size{std::clamp(std::round(unitsHigh * windowPixels.width / windowPixels.height), narrowest, widest), unitsHigh}
    , m_pixelsPerUnit(fitInto(windowPixels).a)
{
}

Matrix Stage::fitInto(Size windowPixels) const
{
    double scale = std::min(windowPixels.width / m_size.width, windowPixels.height / m_size.height);
    Point spare{windowPixels.width - m_size.width * scale, windowPixels.height - m_size.height * scale};
    return Matrix::translation({barWidth(spare.x), barWidth(spare.y)}) * Matrix::scaling(scale);
}

void Stage::setFrameRate(double framesPerSecond)
{
    // The lower limit also keeps zero out of the division in beatAfter().
    m_frameRate = std::clamp(framesPerSecond, slowestFrameRate, fastestFrameRate);
}

void Stage::dispatch(std::string_view event)
{
    // Noted first, so that events which a listener dispatches in turn come after this one in the
    // journal.
    m_journal.note({Journal::Kind::Stage, std::string(event)});
    for (auto& listener : m_eventListeners.active()) {
        if (listener->event == event)
            listener->call();
    }
}

}
