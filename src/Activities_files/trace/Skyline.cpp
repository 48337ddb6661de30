/*
 * Scrolls the optional far landscape at a fifth of the strips' speed, and does nothing where the
 * scene lacks it.
 */
#include "Activities_files/trace/Skyline.h"

#include "runtime/Clip.h"

#include <cmath>

namespace plinkwood {

void moveSkyline(Clip& root, double stripDistance)
{
    constexpr double shareOfSpeed = 0.2;
    Clip* backdrop = root.find("backdrop");
    Clip* skyline = backdrop ? backdrop->find("skyline") : nullptr;
    if (!skyline)
        return;
    double period = skyline->require("period").x();
    if (period > 0)
        skyline->setX(std::fmod(skyline->x() - shareOfSpeed * stripDistance, period));
}

}
