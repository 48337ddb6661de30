/*
 * Lays, wraps and accompanies the scrolling strips; a game moves the strips itself and then calls
 * `wrapStrip` for each.
 */
#include "Activities_files/trace/Strips.h"

#include "core/Utilities.h"
#include "runtime/Clip.h"

#include <cmath>

namespace plinkwood {

Clip& layStrip(Clip& root, std::string_view name, double x)
{
    Clip& strip = root.require(name);
    Utilities::fillStage(strip);
    strip.setPosition({x, 0});
    return strip;
}

bool wrapStrip(Clip& strip, const Clip& other, double leftEdge, double overlap)
{
    if (strip.x() > leftEdge - strip.width())
        return false;
    // Measuring from the other strip keeps the overshoot: with widths of 1000, a strip at -1005
    // behind one at -5 moves to 995.
    strip.setX(other.x() + other.width() - overlap);
    return true;
}

void moveSkyline(Clip& root, double stripDistance)
{
    constexpr double shareOfSpeed = 0.2;
    Clip* backdrop = root.find("backdrop");
    Clip* skyline = backdrop ? backdrop->find("skyline") : nullptr;
    if (!skyline)
        return;
    double period = skyline->require("period").x();
    // `fmod` keeps the sign, so x stays between -period and 0: with period 100, x -95 and distance
    // 40 give -103, and so -3.
    if (period > 0)
        skyline->setX(std::fmod(skyline->x() - shareOfSpeed * stripDistance, period));
}

}
