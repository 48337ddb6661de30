#include "runtime/Stage.h"

#include "runtime/Journal.h"

#include <cmath>

namespace plinkwood {

Stage::Stage(Size windowPixels, const Journal& journal)
    : m_journal(journal)
    , m_size{std::clamp(std::round(unitsHigh * windowPixels.width / windowPixels.height), narrowest, widest), unitsHigh}
    , m_pixelsPerUnit(fitInto(windowPixels).a)
{
}

Matrix Stage::fitInto(Size windowPixels) const
{
    double scale = std::min(windowPixels.width / m_size.width, windowPixels.height / m_size.height);
    Point bars{windowPixels.width - m_size.width * scale, windowPixels.height - m_size.height * scale};
    return Matrix::translation({std::floor(bars.x / 2 + 1e-6), std::floor(bars.y / 2 + 1e-6)}) * Matrix::scaling(scale);
}

void Stage::setFrameRate(double framesPerSecond)
{
    m_frameRate = std::clamp(framesPerSecond, 1.0, 120.0);
}

void Stage::dispatch(std::string_view event)
{
    m_journal.note({Journal::Kind::Stage, std::string(event)});
    for (auto& listener : m_eventListeners.active()) {
        if (listener->event == event)
            listener->call();
    }
}

}
